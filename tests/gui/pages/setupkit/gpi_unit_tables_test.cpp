// The switcher's and the effects units' GPI action tables: every table ends in "No Action", its
// words stay in the ranges the unit takes, its names carry a "?" exactly where the row takes a
// number and name the bank, sub and key its words give.
#include "pages/setupkit/gpi_unit_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

enum Family { kSwrIn, kSwrLevel, kSwrOut, kFxuIn, kFxuLevel, kFxuOut };

struct UnitTable {
    const char* name;
    GpiInputAction* rows;
    size_t count;
    Family family;
    int bank;  // -1 common rows; else the M/E number (0 P/P) the first word names
};

const UnitTable kUnitTables[] = {
    {"IN_SWR_NoAct", IN_SWR_NoAct, 1, kSwrIn, -1},
    {"IN_SWR_ME1_notLevel", IN_SWR_ME1_notLevel, 31, kSwrIn, 1},
    {"IN_SWR_ME2_notLevel", IN_SWR_ME2_notLevel, 31, kSwrIn, 2},
    {"IN_SWR_ME3_notLevel", IN_SWR_ME3_notLevel, 31, kSwrIn, 3},
    {"IN_SWR_PP_notLevel", IN_SWR_PP_notLevel, 33, kSwrIn, 0},
    {"IN_SWR_ME1_Level", IN_SWR_ME1_Level, 6, kSwrLevel, 1},
    {"IN_SWR_ME2_Level", IN_SWR_ME2_Level, 6, kSwrLevel, 2},
    {"IN_SWR_ME3_Level", IN_SWR_ME3_Level, 6, kSwrLevel, 3},
    {"IN_SWR_PP_Level", IN_SWR_PP_Level, 6, kSwrLevel, 0},
    {"IN_SWR_CMN_notLevel", IN_SWR_CMN_notLevel, 91, kSwrIn, -1},
    {"IN_SWR_CMN_Level", IN_SWR_CMN_Level, 4, kSwrLevel, -1},
    {"OUT_SWR_NoAct", OUT_SWR_NoAct, 1, kSwrOut, -1},
    {"OUT_SWR_ME1_notStatus", OUT_SWR_ME1_notStatus, 20, kSwrOut, 1},
    {"OUT_SWR_ME2_notStatus", OUT_SWR_ME2_notStatus, 20, kSwrOut, 2},
    {"OUT_SWR_ME3_notStatus", OUT_SWR_ME3_notStatus, 20, kSwrOut, 3},
    {"OUT_SWR_PP_notStatus", OUT_SWR_PP_notStatus, 22, kSwrOut, 0},
    {"OUT_SWR_ME1_Status", OUT_SWR_ME1_Status, 5, kSwrOut, 1},
    {"OUT_SWR_ME2_Status", OUT_SWR_ME2_Status, 5, kSwrOut, 2},
    {"OUT_SWR_ME3_Status", OUT_SWR_ME3_Status, 5, kSwrOut, 3},
    {"OUT_SWR_PP_Status", OUT_SWR_PP_Status, 5, kSwrOut, 0},
    {"OUT_SWR_CMN_Status", OUT_SWR_CMN_Status, 3, kSwrOut, -1},
    {"IN_FXU_NoAct", IN_FXU_NoAct, 1, kFxuIn, -1},
    {"IN_FXU_CH_notLevel", IN_FXU_CH_notLevel, 9, kFxuIn, -1},
    {"IN_FXU_CH_Level", IN_FXU_CH_Level, 2, kFxuLevel, -1},
    {"IN_FXU_PROC_Level", IN_FXU_PROC_Level, 4, kFxuLevel, -1},
    {"OUT_FXU_NoAct", OUT_FXU_NoAct, 1, kFxuOut, -1},
    {"OUT_FXU_PROC_Status", OUT_FXU_PROC_Status, 3, kFxuOut, -1},
};

// The codes each family's unit carries out, and the kinds of number it takes.
const std::set<int> kCodes[] = {
    /* kSwrIn */ {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 25, 29, 30, 31, 32, 33},
    /* kSwrLevel */ {0, 21, 24, 28, 999},
    /* kSwrOut */ {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17, 18, 19, 20},
    /* kFxuIn */ {0, 1, 2, 3, 4, 5, 6, 7, 12},
    /* kFxuLevel */ {0, 8, 11, 16},
    /* kFxuOut */ {0, 1, 2},
};
const std::set<unsigned> kRegKinds[] = {{0, 1, 2, 5}, {0}, {0, 2, 5}, {0, 1, 6}, {0}, {0}};

size_t rowsOf(const GpiInputAction* t)
{
    size_t n = 0;
    while (n < 256 && t[n].code != -1)
        ++n;
    return n;
}

// The shown flag of every row and of the end mark, table by table, as the program starts:
// pages set these flags when they are created (the switcher's GPI page hides the edge tables'
// "Sub " rows), so they are read at load, before any test has shown a page.
std::vector<std::vector<int>> shownAtStart()
{
    std::vector<std::vector<int>> all;
    for (const UnitTable& t : kUnitTables) {
        std::vector<int> flags;
        for (size_t i = 0; i <= rowsOf(t.rows); ++i)
            flags.push_back(t.rows[i].shown);
        all.push_back(flags);
    }
    return all;
}
const std::vector<std::vector<int>> kShownAtStart = shownAtStart();

int marks(const char* s, char c)
{
    int n = 0;
    for (; *s; ++s)
        n += *s == c;
    return n;
}

// The key a name begins with ("K3 ..." or "DSK3 ...": 2), or -1.
int keyOf(const std::string& name)
{
    for (const char* k : {"K", "DSK"}) {
        const size_t l = strlen(k);
        if (name.compare(0, l, k) == 0 && name.size() > l + 1 && name[l] >= '1' && name[l] <= '4' && name[l + 1] == ' ')
            return name[l] - '1';
    }
    return -1;
}

TEST(GpiUnitTables, EveryTableEndsInNoActionWithItsRowCount)
{
    for (size_t ti = 0; ti < sizeof kUnitTables / sizeof kUnitTables[0]; ++ti) {
        const UnitTable& t = kUnitTables[ti];
        const std::vector<int>& shown = kShownAtStart[ti];
        SCOPED_TRACE(t.name);
        const size_t n = rowsOf(t.rows);
        ASSERT_EQ(n, t.count);
        const GpiInputAction& last = t.rows[n - 1];
        EXPECT_STREQ(last.name, "No Action");
        EXPECT_EQ(last.code, 0);
        EXPECT_EQ(last.target | last.regkind | last.aux, 0u);
        EXPECT_EQ(shown[n], 0);
        std::set<std::tuple<int, unsigned, unsigned>> words;
        std::set<std::string> names;
        for (size_t i = 0; i < n; ++i) {
            const GpiInputAction& r = t.rows[i];
            SCOPED_TRACE(r.name);
            EXPECT_EQ(shown[i], 1);
            EXPECT_TRUE(words.insert({r.code, r.target, r.regkind}).second) << "words twice";
            EXPECT_TRUE(names.insert(r.name).second) << "name twice";
            EXPECT_EQ(i + 1 == n, r.code == 0) << "only the last row is No Action";
        }
    }
}

// Codes and number kinds of the unit; a "?" exactly on the rows taking a number; a bank's rows
// name their sub and key as the words do.
TEST(GpiUnitTables, WordsStayInTheUnitsRangesAndNamesFollowThem)
{
    for (const UnitTable& t : kUnitTables) {
        SCOPED_TRACE(t.name);
        const unsigned n = t.bank < 0 ? 0 : (unsigned)t.bank;
        const unsigned m = 1u << n;
        for (const GpiInputAction* r = t.rows; r->code != -1; ++r) {
            SCOPED_TRACE(r->name);
            const std::string name = r->name;
            EXPECT_TRUE(kCodes[t.family].count(r->code));
            EXPECT_TRUE(kRegKinds[t.family].count(r->aux));
            EXPECT_EQ(marks(r->name, '?'), r->aux ? 1 : 0);
            EXPECT_LE(strlen(r->name), 40u);
            if (t.bank < 0 || r->code == 0)
                continue;
            const bool sub = name.compare(0, 4, "Sub ") == 0;
            const int key = keyOf(name);
            const bool keyed = r->code == 3 || r->code == 4 || r->code == 5 || r->code == 8;
            EXPECT_EQ(key >= 0, keyed);
            if (t.family == kSwrLevel) {
                const unsigned want = r->code == 999 ? m : n;
                EXPECT_EQ(r->target, want);
                EXPECT_TRUE(r->regkind == 0 || r->regkind == 1 || r->regkind == 2 || r->regkind == 4 || r->regkind == 8);
                continue;
            }
            if (keyed) {
                EXPECT_EQ(r->target, n);
                EXPECT_EQ(r->regkind, (unsigned)key);
                EXPECT_EQ(name.find(t.bank == 0 ? "DSK" : "K"), 0u);
            } else if (r->code <= 7) {  // cuts, transitions, fade to black: the bank number
                EXPECT_EQ(r->target, sub ? n + 4 : n);
                EXPECT_EQ(r->regkind, 0u);
            } else {  // snapshots, effects and keyframes: the bank bit
                EXPECT_EQ(r->target, sub ? 16 * m : m);
                EXPECT_EQ(r->regkind, 0u);
            }
            if (r->code == 6 || r->code == 7) {
                EXPECT_EQ(t.bank, 0) << "fade to black on the P/P bank only";
            }
        }
    }
}

// The M/E banks offer the same rows in the same order, only their words differ.
TEST(GpiUnitTables, TheMeBanksOfferTheSameRows)
{
    const GpiInputAction* const groups[][3] = {
        {IN_SWR_ME1_notLevel, IN_SWR_ME2_notLevel, IN_SWR_ME3_notLevel},
        {IN_SWR_ME1_Level, IN_SWR_ME2_Level, IN_SWR_ME3_Level},
        {OUT_SWR_ME1_notStatus, OUT_SWR_ME2_notStatus, OUT_SWR_ME3_notStatus},
        {OUT_SWR_ME1_Status, OUT_SWR_ME2_Status, OUT_SWR_ME3_Status},
    };
    for (const auto& g : groups)
        for (int b = 1; b < 3; ++b)
            for (size_t i = 0; g[0][i].code != -1 || g[b][i].code != -1; ++i) {
                EXPECT_STREQ(g[0][i].name, g[b][i].name);
                EXPECT_EQ(g[0][i].code, g[b][i].code) << g[0][i].name;
                EXPECT_EQ(g[0][i].aux, g[b][i].aux) << g[0][i].name;
            }
}

// Rows whose words the unit's pages send as they stand.
TEST(GpiUnitTables, RowsCarryTheUnitsWords)
{
    const struct {
        const GpiInputAction* table;
        const char* name;
        int code;
        unsigned w1, w2, w3;
    } cases[] = {
        {IN_SWR_ME2_notLevel, "Sub SS ? Rcl", 13, 64, 0, 1},
        {IN_SWR_ME3_notLevel, "K4 Auto Trans", 4, 3, 3, 0},
        {IN_SWR_PP_notLevel, "FTB Auto Trans", 7, 0, 0, 0},
        {IN_SWR_PP_notLevel, "Sub Effect ? Rcl & Run", 15, 16, 0, 5},
        {IN_SWR_CMN_notLevel, "FM8 Clip Stop", 31, 7, 0, 0},
        {IN_SWR_CMN_notLevel, "FM Src2 Frame Freeze", 11, 1, 0, 0},
        {IN_SWR_CMN_notLevel, "User8 KF Rev Run", 25, 0, 128, 0},
        {IN_SWR_CMN_notLevel, "User3 Effect ? Rcl", 14, 0, 4, 5},
        {IN_SWR_CMN_Level, "Aspect", 999, 255, 255, 0},
        {IN_SWR_ME1_Level, "Sub Util 3 Side Flags", 28, 1, 8, 0},
        {OUT_SWR_PP_notStatus, "DSK2 SS ? Rcl", 5, 0, 1, 2},
        {OUT_SWR_ME2_Status, "K3 On", 8, 2, 2, 0},
        {OUT_SWR_CMN_Status, "Error Break", 20, 0, 0, 0},
        {IN_FXU_CH_notLevel, "Effect ? Rcl & Run", 3, 0, 0, 6},
        {IN_FXU_CH_notLevel, "KF Rev Run", 12, 0, 0, 0},
        {IN_FXU_PROC_Level, "Level Enable", 11, 0, 0, 0},
        {OUT_FXU_PROC_Status, "Error Make", 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GpiInputAction* r = c.table;
        while (r->code != -1 && strcmp(r->name, c.name) != 0)
            ++r;
        ASSERT_NE(r->code, -1) << "no such row";
        EXPECT_EQ(r->code, c.code);
        EXPECT_EQ(r->target, c.w1);
        EXPECT_EQ(r->regkind, c.w2);
        EXPECT_EQ(r->aux, c.w3);
    }
}

// The High/Low values: each table ends, names and codes each value once; the switcher's
// formats are the DCU's names, the effects units' the same formats in the units' own spelling.
TEST(GpiUnitTables, HighLowValuesNameEachValueOnce)
{
    const struct {
        const char* name;
        const GpiFormatEntry* t;
        size_t count, allowed;
    } cases[] = {
        {"IN_SWR_HL_Format", IN_SWR_HL_Format, 15, 12}, {"IN_SWR_HL_Aspect", IN_SWR_HL_Aspect, 2, 2},
        {"IN_SWR_HL_Set", IN_SWR_HL_Set, 2, 2},         {"IN_FXU_HL_Format", IN_FXU_HL_Format, 14, 12},
        {"IN_FXU_HL_Aspect", IN_FXU_HL_Aspect, 2, 2},   {"IN_FXU_HL_GPILevel", IN_FXU_HL_GPILevel, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> codes;
        std::set<std::string> names;
        size_t n = 0, allowed = 0;
        for (; n < 64 && c.t[n].code != -1; ++n) {
            EXPECT_GE(c.t[n].code, 0);
            EXPECT_TRUE(codes.insert(c.t[n].code).second) << c.t[n].name;
            EXPECT_TRUE(names.insert(c.t[n].name).second) << c.t[n].name;
            allowed += c.t[n].allowed == 1;
            EXPECT_TRUE(c.t[n].allowed == 0 || c.t[n].allowed == 1);
        }
        EXPECT_EQ(n, c.count);
        EXPECT_EQ(allowed, c.allowed);
    }
    std::set<std::string> dcu;
    for (const GpiFormatEntry* e = IN_SCU_Level_HL_Format; e->code != -1; ++e)
        dcu.insert(e->name);
    for (const GpiFormatEntry* e = IN_SWR_HL_Format; e->code != -1; ++e)
        EXPECT_TRUE(dcu.count(e->name)) << e->name;
    for (const GpiFormatEntry* e = IN_FXU_HL_Format; e->code != -1; ++e) {
        std::string s = e->name;
        if (s.compare(0, 4, "720p") == 0)
            s[3] = 'P';
        if (s.compare(4, 2, "sF") == 0)
            s.replace(4, 2, "PsF");
        EXPECT_TRUE(dcu.count(s)) << e->name;
    }
    for (const auto& pair : {std::make_tuple(IN_SWR_HL_Aspect, 23, 22), std::make_tuple(IN_FXU_HL_Aspect, 10, 9)}) {
        EXPECT_STREQ(std::get<0>(pair)[0].name, "4:3");
        EXPECT_EQ(std::get<0>(pair)[0].code, std::get<1>(pair));
        EXPECT_STREQ(std::get<0>(pair)[1].name, "16:9");
        EXPECT_EQ(std::get<0>(pair)[1].code, std::get<2>(pair));
    }
}

}  // namespace
