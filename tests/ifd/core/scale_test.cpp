#include "core/scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include <string>

namespace {

std::string to_text(uint16_t w, int id)
{
    char buf[64] = "untouched";
    if (!scv_para2asc(&w, buf, id, sizeof buf)) return "<none>";
    return buf;
}

int to_word(const char* text, int id)
{
    uint16_t w = 0x1234;
    if (!scv_asc2para(&w, text, id)) return -1;
    return w;
}

struct WordCase {
    int id;
    uint16_t word;
    const char* text;
};

TEST(ScaleTest, WordsBecomeTexts)
{
    const WordCase cases[] = {
        {0, 32768, "   4.00"},      {0, 0, "   0.00"},         {0, 65535, "   8.00"},
        {19, 32768, "   0.00"},     {19, 65535, "+100.00"},     {19, 0, " -100.00"},
        {18, 0, " -100.00"},         {18, 65535, " 100.00"},     {17, 16384, " -25.00"},
        {15, 24576, "  -1.00"},     {15, 32000, "  -0.09"},     {21, 49152, " +90.00"},
        {21, 36000, " +17.76"},     {19, 30000, "  -8.45"},     {19, 32600, "  -0.51"},
        {7, 999, " 999"},           {7, 5, "   5"},             {7, 0, "   0"},
        {68, 16384, " 270.0"},      {56, 0, "   0.00"},         {56, 0xC000, " -50.00"},
        {81, 32768, "0.00"},        {81, 16384, "90.00"},       {81, 49152, "270.00"},
        {127, 0x3FFF, "1"},         {127, 0x4000, "2"},         {127, 0xFFFF, "4"},
        {128, 0xFFFF, "63"},        {128, 0, "1"},              {129, 0xFFFF, "128"},
        {132, 0xFFFF, "18"},        {132, 3855, "3"},           {133, 0xFFFF, "36"},
        {69, 0, "0.00"},            {69, 16384, "100.01"},      {80, 0xC000, "-100.14"},
        {-1, 1, "<none>"},          {136, 1, "<none>"},         {200, 1, "<none>"},
    };
    for (const WordCase& c : cases)
        EXPECT_EQ(to_text(c.word, c.id), c.text) << "id " << c.id << " word " << c.word;
}

struct TextCase {
    int id;
    const char* text;
    int word;
};

TEST(ScaleTest, TextsBecomeWords)
{
    const TextCase cases[] = {
        {0, "4", 32768},      {0, "   4.00", 32768}, {0, "8", 65535},     {0, "0", 0},
        {19, "0", 32768},     {19, "-100", 0},      {19, "+100", 65535},  {81, "270", 49152},
        {81, "0", 32768},     {81, "90", 16384},    {128, "63", 0xF800},  {128, "1", 0},
        {127, "4", 0xC000},   {129, "2", 512},      {132, "18", 61680},   {133, "3", 1872},
        {22, "-100", 0x4000}, {22, "0", 0x8000},    {22, "100.0", 0xC000}, {22, "50", 40959},
        {56, "-100", 32769},  {56, "50", 16383},    {7, "999", 999},      {7, "abc", 0},
        {69, "100.01", 16384}, {69, "-10", 63900}, {-1, "5", -1},        {200, "5", -1},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(to_word(c.text, c.id), c.word) << "id " << c.id << " text " << c.text;
}

TEST(ScaleTest, TextsSaturateWhenTooLong)
{
    struct {
        const char* text;
        int32_t micro;
    } cases[] = {
        {"1000", 999999999},   {"-1000", -999999999}, {"+1000", 999999999},
        {"999", 999000000},    {"-999", -999000000},  {"1000.0", 1000000000},
        {"12345.6", 999999999}, {"-12345.6", -999999999}, {"9999.9", 999999999},
        {"12.5", 12500000},    {"0.0000019", 1},      {"-0.5", -500000},
        {"  7.25", 7250000},   {"x", 0},              {"", 0},
        {"123456789012345678901234567890", 999999999},
    };
    for (auto& c : cases) {
        int32_t v = 42;
        EXPECT_EQ(SCV_String2Long(c.text, &v), 1);
        EXPECT_EQ(v, c.micro) << c.text;
    }
}

TEST(ScaleTest, LongToStringRoundsInPlaceAndRefusesOutOfRange)
{
    int32_t v = 9999000;  // 9.999 shows as 10.00 with the width of a value below 10
    char buf[32];
    EXPECT_EQ(SCV_Long2String(&v, buf, 0x82, sizeof buf), 1);
    EXPECT_STREQ(buf, "   10.00");
    EXPECT_EQ(v, 10004000);

    v = 1000000000;
    EXPECT_EQ(SCV_Long2String(&v, buf, 0x82, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    v = -1000000000;
    EXPECT_EQ(SCV_Long2String(&v, buf, 0x02, sizeof buf), 0);

    v = 0;
    SCV_Long2String(&v, buf, 0x80, sizeof buf);
    EXPECT_STREQ(buf, "   0");
    v = 0;
    SCV_Long2String(&v, buf, 0x83, sizeof buf);
    EXPECT_STREQ(buf, "   0.000");
    v = -300000;
    SCV_Long2String(&v, buf, 0x81, sizeof buf);
    EXPECT_STREQ(buf, "  -0.3");

    v = 5000000;  // a small buffer is cut, never overrun
    char small[4];
    SCV_Long2String(&v, small, 0x82, sizeof small);
    EXPECT_STREQ(small, "   ");
}

// After its pad of blanks every text is the rounded value as the C formatter writes it: the
// whole number ("%d", "%+d" with the sign; "-0" for a negative value above -1), a dot and the
// decimals ("%0*d"); a smaller buffer takes the same text cut. Values over the whole range and
// at the rounding and width edges, every decimal count, with and without the sign.
TEST(ScaleTest, LongToStringWritesTheRoundedValueAsTheFormatterWould)
{
    std::vector<int32_t> values = {1, -1, 4, -4, 5, -5, 499999, 500000, -500000, 999999, 1000000, -1000000,
                                   9999999, 10000000, -9999999, -10000000, 99999999, 100000000, -99999999,
                                   -100000000, SCV_SATURATE, -SCV_SATURATE, 123456789, -123456789, 45, 450,
                                   4500, 45000, 450000, -450000};
    uint32_t x = 12345;
    for (int i = 0; i < 2000; ++i) {
        x = x * 1103515245u + 12345u;
        values.push_back((int32_t)(x % (2u * SCV_SATURATE + 1)) - SCV_SATURATE);
    }
    for (int32_t value : values)
        for (int32_t format = 0; format <= 0x87; format += (format & 0x0F) == 7 ? 0x79 : 1) {
            SCOPED_TRACE(testing::Message() << value << " format 0x" << std::hex << format);
            int32_t v = value;
            char full[32];
            ASSERT_EQ(SCV_Long2String(&v, full, format, sizeof full), 1);
            const int e = (format & 0x0F) > 6 ? 6 : format & 0x0F;
            const int32_t I = v / 1000000, D = std::abs(v % 1000000) / (int32_t)std::pow(10, 6 - e);
            char number[32];
            const char* sign = v < 0 && I == 0 && D ? "-" : (format & 0x80) || (I == 0 && D == 0) ? "" : I >= 0 ? "+" : "";
            if (e)
                snprintf(number, sizeof number, "%s%d.%0*d", sign, I, e, D);
            else
                snprintf(number, sizeof number, "%s%d", sign, I);
            const std::string text = full;
            const size_t start = text.find_first_not_of(' ');
            ASSERT_NE(start, std::string::npos);
            EXPECT_EQ(text.substr(start), number);
            for (int size : {9, 5, 2, 1}) {
                char cut[32];
                memset(cut, 'x', sizeof cut);
                int32_t again = value;
                SCV_Long2String(&again, cut, format, size);
                EXPECT_EQ(std::string(cut), text.substr(0, (size_t)size - 1)) << "size " << size;
                EXPECT_EQ(cut[size], 'x') << "written past a buffer of " << size;
            }
        }
}

TEST(ScaleTest, UnknownIdsLeaveTheValueUntouched)
{
    for (int id : {-1, 136, 200, -5}) {
        uint16_t w = 0xBEEF;
        EXPECT_EQ(scv_asc2para(&w, "12", id), 0);
        EXPECT_EQ(w, 0xBEEF);
        char buf[8] = "keep";
        EXPECT_EQ(scv_para2asc(&w, buf, id, sizeof buf), 0);
        EXPECT_STREQ(buf, "keep");
    }
}

TEST(ScaleTest, TableHoldsEveryIdWithSaneRows)
{
    for (int id = 0; id <= SCV_ID_MAX; id++) {
        const ScvEntry_t& r = scvLib_db[id];
        EXPECT_LT(r.dmin, r.dmax) << id;
        EXPECT_NE(r.wmin, r.wmax) << id;
        EXPECT_GE(r.type, 0) << id;
        EXPECT_LE(r.type, 3) << id;
        EXPECT_LE(r.format & 0x0F, 2) << id;
    }
    EXPECT_EQ(scvLib_db[40].dmin, -999990000);
    EXPECT_EQ(scvLib_db[81].wmin, 32767);
    EXPECT_EQ(scvLib_db[135].type, 3);
    EXPECT_EQ(scvLib_db[68].format, 0x81);
}

// Every row's ends survive a word -> text -> word trip (within one unit of the word).
TEST(ScaleTest, RowEndsRoundTrip)
{
    for (int id = 0; id <= SCV_ID_MAX; id++) {
        if (id == 22 || id == 69 || id == 80 || id == 81 || (id >= 127 && id <= 129) || id == 132 ||
            id == 133)
            continue;
        const ScvEntry_t& r = scvLib_db[id];
        for (int32_t end : {r.wmin, r.wmax}) {
            uint16_t w = (uint16_t)end, back = 0;
            char buf[32];
            ASSERT_EQ(scv_para2asc(&w, buf, id, sizeof buf), 1);
            ASSERT_EQ(scv_asc2para(&back, buf, id), 1);
            int32_t span = r.wmax - r.wmin;
            int32_t decimals = r.format & 0x0F;
            // Two decimals over a wide word range lose a few words; allow what one shown digit
            // covers.
            double step = (double)span / ((double)(r.dmax - r.dmin) / 1e6) / (decimals ? 100 : 1);
            int32_t got = (r.type == 0 || r.type == 2) ? (int16_t)back : back;
            int32_t want = (r.type == 0 || r.type == 2) ? (int16_t)w : w;
            EXPECT_LE(std::abs(got - want), (int)(std::abs(step)) + 1) << "id " << id << " " << buf;
        }
    }
}

// Texts from a client: refused outside the row's display range, which also takes the texts the
// row shows for the ends of its word range.
TEST(ScaleTest, CheckedTextsOutsideTheRangeAreRefused)
{
    struct {
        int id;
        const char* text;
        int rc;
        int word;  // the word written, or 0x1234 when untouched
    } cases[] = {
        // 0 to 16: inside, both edges, just and far outside, negative
        {1, "8", 1, 0x8000},       {1, "0", 1, 0},            {1, "16", 1, 0xFFFF},
        {1, "16.00", 1, 0xFFFF},   {1, "16.001", -1, 0x1234}, {1, "16.01", -1, 0x1234},
        {1, "-0.01", -1, 0x1234},  {1, "99", -1, 0x1234},     {1, "1000", -1, 0x1234},
        {1, "-3", -1, 0x1234},     {1, "-1000", -1, 0x1234},
        // no digits read as 0 here (the switcher rows refuse such texts before)
        {1, "abc", 1, 0},          {18, "abc", 1, 32768},
        // -100 to 100 over the whole word
        {18, "-100", 1, 0},        {18, "100", 1, 65535},     {18, "-100.01", -1, 0x1234},
        // from 0.000001, shown as 0 at its first word: 0 is that word
        {8, "0", 1, 1},            {8, "4", 1, 4},            {8, "4.5", -1, 0x1234},
        {8, "-1", -1, 0x1234},
        // signed words
        {56, "-100", 1, 32769},    {56, "-101", -1, 0x1234},
        // special conversions keep their own rules inside the range
        {22, "-100", 1, 0x4000},   {22, "200.01", -1, 0x1234}, {81, "270", 1, 49152},
        {81, "360", -1, 0x1234},   {81, "-1", -1, 0x1234},    {128, "63", 1, 0xF800},
        {128, "64", -1, 0x1234},   {128, "0", -1, 0x1234},    {69, "-7.31", 1, 0xFB54},
        {69, "-7.4", -1, 0x1234},
        // no row: nothing done
        {-1, "5", 0, 0x1234},      {136, "5", 0, 0x1234},
    };
    for (const auto& c : cases) {
        uint16_t w = 0x1234;
        EXPECT_EQ(scv_asc2para_checked(&w, c.text, c.id), c.rc) << "id " << c.id << " " << c.text;
        EXPECT_EQ(w, c.word) << "id " << c.id << " " << c.text;
    }
}

TEST(ScaleTest, EveryShownTextIsTakenBack)
{
    for (int id = 0; id <= SCV_ID_MAX; ++id) {
        const ScvEntry_t& r = scvLib_db[id];
        bool sgn = r.type == 0 || r.type == 2;
        int32_t a = sgn ? (int16_t)r.wmin : r.wmin, b = sgn ? (int16_t)r.wmax : r.wmax;
        if (id == 81) a = -32768, b = 32767;  // the angle runs down over every word
        for (int64_t x = a; x <= b; x += 97) {
            for (int64_t w0 : {x, (int64_t)b}) {
                uint16_t w = (uint16_t)w0, back = 0;
                char buf[64];
                ASSERT_EQ(scv_para2asc(&w, buf, id, sizeof buf), 1);
                EXPECT_EQ(scv_asc2para_checked(&back, buf, id), 1) << "id " << id << " [" << buf << "]";
            }
        }
    }
}

}  // namespace

namespace {

// A relative step reads its number as a value text does (truncated toward zero) and keeps the
// whole part; everything that is not "diff" and one number is refused, never read as 0.
TEST(ScaleTest, RelativeStepsReadTheirWholeNumber)
{
    struct {
        const char* text;
        int result;
        int32_t step;
    } cases[] = {
        {"diff-8.00", SCV_STEP_OK, -8},     {"diff-8", SCV_STEP_OK, -8},
        {"diff2.75", SCV_STEP_OK, 2},       {"diff-2.75", SCV_STEP_OK, -2},
        {"diff0.50", SCV_STEP_OK, 0},       {"diff-0.5", SCV_STEP_OK, 0},
        {"diff+7", SCV_STEP_OK, 7},         {"diff 5.00 ", SCV_STEP_OK, 5},
        {"diff5.\r\n", SCV_STEP_OK, 5},     {"diff.9", SCV_STEP_OK, 0},
        {"diff32767.99", SCV_STEP_OK, 32767}, {"diff-32768.99", SCV_STEP_OK, -32768},
        {"diff32768", SCV_STEP_REFUSED, 0}, {"diff99999", SCV_STEP_REFUSED, 0},
        {"diff-32769", SCV_STEP_REFUSED, 0}, {"diff99999999999999999999", SCV_STEP_REFUSED, 0},
        {"diff", SCV_STEP_REFUSED, 0},      {"diff-", SCV_STEP_REFUSED, 0},
        {"diff.", SCV_STEP_REFUSED, 0},     {"diff 5 6", SCV_STEP_REFUSED, 0},
        {"diff-5x", SCV_STEP_REFUSED, 0},   {"diff1e3", SCV_STEP_REFUSED, 0},
        {"diff0x10", SCV_STEP_REFUSED, 0},  {"diffinf", SCV_STEP_REFUSED, 0},
        {"diff--5", SCV_STEP_REFUSED, 0},   {"diff5.0.0", SCV_STEP_REFUSED, 0},
        {"5", SCV_STEP_NONE, 0},            {"Diff5", SCV_STEP_NONE, 0},
        {"", SCV_STEP_NONE, 0},
    };
    for (const auto& c : cases) {
        int32_t step = 12345;
        EXPECT_EQ(scv_diff_step(c.text, SCV_STEP16_MIN, SCV_STEP16_MAX, &step), c.result) << c.text;
        EXPECT_EQ(step, c.result == SCV_STEP_OK ? c.step : 12345) << c.text;
        EXPECT_EQ(scv_is_step(c.text), c.result != SCV_STEP_NONE) << c.text;
    }
    // The range is the caller's: a 32-bit item takes what a 16-bit one refuses.
    int32_t step = 0;
    EXPECT_EQ(scv_diff_step("diff99999.5", INT32_MIN, INT32_MAX, &step), SCV_STEP_OK);
    EXPECT_EQ(step, 99999);
    EXPECT_EQ(scv_diff_step("diff-2147483648", INT32_MIN, INT32_MAX, &step), SCV_STEP_OK);
    EXPECT_EQ(step, INT32_MIN);
    EXPECT_EQ(scv_diff_step("diff2147483648", INT32_MIN, INT32_MAX, &step), SCV_STEP_REFUSED);
}

}  // namespace
