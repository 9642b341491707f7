// Command text helpers: "~" paths, the path hash, splits, conditions, page offsets, LOCAL
// tallies and number texts.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "app/page.h"
#include "support/testroot.h"
#include "util/log.h"
#include "widgets/pc.h"

namespace {

// The page on screen as the helpers see it: its id and its eight menu names.
class OnPage {
public:
    // GL_NowTree points into this object, so the page is valid only while it lives. Missing names
    // become null, and the names themselves are not copied. Objects in one scope end in reverse
    // order, so each gives back the page that was set before it.
    OnPage(PageId id, std::vector<const char*> names) : savedTree_(GL_NowTree), savedPage_(GL_NowPage)
    {
        for (size_t i = 0; i < 8; ++i)
            names_[i] = i < names.size() ? names[i] : nullptr;
        GL_NowTree = names_;
        GL_NowPage = id;
    }
    ~OnPage()
    {
        GL_NowTree = savedTree_;
        GL_NowPage = savedPage_;
    }

private:
    const char* names_[8];
    const char* const* savedTree_;
    PageId savedPage_;
};

// size is what the function is told and must not exceed the 1024 bytes of out. The X filling would
// show up behind the text if a cut left it without its end mark.
std::string decode(const char* path, int size = 1024)
{
    char out[1024];
    memset(out, 'X', sizeof out);
    EXPECT_EQ(DecodeCommand(out, path, size), 0);
    return out;
}

}  // namespace

TEST(DecodeCommand, ExpandsTildePathsAgainstThePageOnScreen)
{
    OnPage page(0x11110000, {"M/E-1", "Key1"});
    // A count after "~" limits how many menu names are put in: "~1" takes M/E-1 only, "~2" adds
    // Key1, and "~3" finds no third name and stops at two. What follows is appended unchanged, so
    // "~#Field 1" gets no "@" before its "#".
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"~@Key Type@Luminance@Gain", "M/E-1@Key1@Key Type@Luminance@Gain"},
        {"~@Key Type@Luminance@Filter", "M/E-1@Key1@Key Type@Luminance@Filter"},
        {"~#Field 1", "M/E-1@Key1#Field 1"},
        {"~1", "M/E-1"},
        {"~1@Misc@Transition@Clip Transition Type", "M/E-1@Misc@Transition@Clip Transition Type"},
        {"~2@YUV Clip/RGB Clip@YUV Clip@YUV Clip#true", "M/E-1@Key1@YUV Clip/RGB Clip@YUV Clip@YUV Clip#true"},
        {"~3@", "M/E-1@Key1@"},
        {"~@", "M/E-1@Key1@"},
        {"~", "M/E-1@Key1"},
        {"~7@Wipe", "M/E-1@Key17@Wipe"},    // 7 is no count: all names, the 7 is kept
        {"~8@Wipe", "M/E-1@Key18@Wipe"},
        {"~0@Wipe", "M/E-1@Key10@Wipe"},
        {"M/E-2@Key2@Wipe", "M/E-2@Key2@Wipe"},  // no "~": unchanged
        {"", ""},
        {"LOCAL@Grid#true", "LOCAL@Grid#true"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decode(c.in), c.out) << c.in;
    EXPECT_EQ(decode(nullptr), "");
}

TEST(DecodeCommand, SubPageMarksOnlyTheFirstName)
{
    // The top byte of the page id decides: 0x15 and 0x18 add " SUB" to the first name, 0x14 below
    // does not. The second name stays plain.
    for (PageId id : {0x15110000u, 0x18110000u}) {
        OnPage page(id, {"M/E-1", "Key1"});
        EXPECT_EQ(decode("~1@Misc@Transition@Clip Transition Type"),
                  "M/E-1 SUB@Misc@Transition@Clip Transition Type");
        EXPECT_EQ(decode("~@Key Type"), "M/E-1 SUB@Key1@Key Type");
    }
    OnPage mainPage(0x14110000, {"M/E-1", "Key1"});
    EXPECT_EQ(decode("~1"), "M/E-1");
}

TEST(DecodeCommand, PageWithoutNamesLeavesTheRestAlone)
{
    OnPage page(0x11000000, {});
    EXPECT_EQ(decode("~"), "");
    // With no names nothing is put in, and the "@" that began the rest stays in front.
    EXPECT_EQ(decode("~@Misc#1"), "@Misc#1");
    // Null names between others are skipped.
    OnPage gaps(0x11000000, {"A", nullptr, "C"});
    EXPECT_EQ(decode("~@x"), "A@C@x");
}

TEST(DecodeCommand, CutsAtTheBufferSizeAndStaysTerminated)
{
    OnPage page(0x11110000, {"M/E-1", "Key1"});
    // size 8: at most 7 characters whatever part of the expansion runs out.
    EXPECT_EQ(decode("~@Key Type", 8), "M/E-1@K");
    // The cut may fall inside a name, as here, straight after a separator, or inside the rest.
    // With size 1 only the end mark fits.
    EXPECT_EQ(decode("~1", 4), "M/E");
    EXPECT_EQ(decode("~1@abc", 7), "M/E-1@");
    EXPECT_EQ(decode("abcdef", 4), "abc");
    EXPECT_EQ(decode("~@x", 1), "");
    std::string longRest(3000, 'a');
    // 1023 characters is the full default buffer less its end mark.
    EXPECT_EQ(decode(("~" + longRest).c_str()).size(), 1023u);
}

TEST(DecodeCommandWithVar, ReplacesTheDollarOfTheRest)
{
    OnPage page(0x11110000, {"M/E-1", "Key1"});
    char out[1024];
    // The path is expanded first and the "$" replaced after it; a path without "~" gets the
    // replacement too.
    DecodeCommandWithVar(out, "~@Pattern@$@Star Rate", "Pattern1", sizeof out);
    EXPECT_STREQ(out, "M/E-1@Key1@Pattern@Pattern1@Star Rate");
    DecodeCommandWithVar(out, "Fixed@$#1", "Title", sizeof out);
    EXPECT_STREQ(out, "Fixed@Title#1");
    // Size 16 holds 15 characters: "M/E-1@Key1@" takes 11, which leaves four of Pattern1.
    DecodeCommandWithVar(out, "~@$", "Pattern1", 16);
    EXPECT_STREQ(out, "M/E-1@Key1@Patt");
}

TEST(Hash, SignedByteSum)
{
    EXPECT_EQ(Hash(""), 0);
    EXPECT_EQ(Hash(nullptr), 0);
    EXPECT_EQ(Hash("A"), 65);
    EXPECT_EQ(Hash("AB"), 65 + 66);
    // The byte 0xE9 counts as -23, not 233, so "A\xE9" gives 65 - 23 = 42.
    EXPECT_EQ(Hash("\xE9"), -23);
    EXPECT_EQ(Hash("A\xE9"), 42);
    // Different paths can share a hash, so an equal hash alone does not prove an equal path.
    EXPECT_EQ(Hash("M/E-1@Key1"), Hash("1E/M@-Key1"));  // a sum: order does not count
}

TEST(FindVarPointer, PointsAfterTheFirstHashOrAtTheEnd)
{
    char line[] = "A@B#1#2";
    EXPECT_STREQ(FindVarPointer(line), "1#2");
    char none[] = "A@B";
    char* v = FindVarPointer(none);
    // Without a "#" the result points at the end mark of the line itself, never null, so a caller
    // can read it as an empty value.
    EXPECT_EQ(v, none + 3);
    EXPECT_EQ(*v, 0);
    char empty[] = "A#";
    EXPECT_STREQ(FindVarPointer(empty), "");
}

TEST(SplitVars, CutsAtCommasAndDropsOneBlank)
{
    // Once max parts are reached the last one keeps the remaining text, commas included: "1, 2,3"
    // with max 2 gives "1" and "2,3". Only one blank after a comma is dropped, and an empty text
    // is still one empty part.
    struct Case {
        const char* in;
        int max;
        std::vector<std::string> parts;
    } cases[] = {
        {"1, 2,3", 2, {"1", "2,3"}},
        {"1, 2,3", 4, {"1", "2", "3"}},
        {"a,  b", 4, {"a", " b"}},
        {"", 4, {""}},
        {"a,", 4, {"a", ""}},
        {"a,b,c,d,e", 3, {"a", "b", "c,d,e"}},
        {"x", 1, {"x"}},
        {"a,b", 1, {"a,b"}},
    };
    for (const auto& c : cases) {
        char buf[64];
        // The split writes end marks into the text, so it needs a writable copy, and the parts
        // point into that copy.
        strcpy(buf, c.in);
        char* parts[8];
        // Junk pointers show that unused entries up to max are set to null rather than left alone.
        for (auto& p : parts)
            p = (char*)"junk";
        int n = SplitVars(buf, parts, c.max);
        // Stops here on a wrong count, since the loop below indexes the expected parts with n.
        ASSERT_EQ(n, (int)c.parts.size()) << c.in;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(parts[i], c.parts[i]) << c.in << " part " << i;
        for (int i = n; i < c.max; ++i)
            EXPECT_EQ(parts[i], nullptr) << c.in;
    }
    // A null text gives no parts, unlike an empty one, but the entries are still cleared.
    char* parts[2];
    EXPECT_EQ(SplitVars(nullptr, parts, 2), 0);
    EXPECT_EQ(parts[0], nullptr);
}

TEST(SplitCmds, CutsAtLevelsAndKeepsBlanks)
{
    char path[] = "M/E-1@Key1@ Key Type@Gain";
    char* parts[3];
    // The third part is the last allowed and so keeps its "@"; the blank before Key Type stays,
    // where SplitVars would drop it.
    EXPECT_EQ(SplitCmds(path, parts, 3), 3);
    EXPECT_STREQ(parts[0], "M/E-1");
    EXPECT_STREQ(parts[1], "Key1");
    EXPECT_STREQ(parts[2], " Key Type@Gain");
    char trailing[] = "A@";
    EXPECT_EQ(SplitCmds(trailing, parts, 3), 2);
    EXPECT_STREQ(parts[1], "");
}

TEST(IsDisableCondition, TermsOfEqualAndDiffer)
{
    // One fulfilled term is enough. A plain term needs the same text, and "!" needs a different
    // one. "!A,!B" with A is met because A differs from B, while "!On,Off" with On fails both
    // terms. Case and trailing blanks count, and an empty term equals an empty value.
    struct Case {
        const char* list;
        const char* value;
        int met;
    } cases[] = {
        {"!On,Off", "On", 0},  {"!On,Off", "Off", 1}, {"!On,Off", "Mix", 1},
        {"Off", "Off", 1},     {"Off", "off", 0},     {"Off", "Off ", 0},
        {"A,B,C", "B", 1},     {"A,B,C", "D", 0},     {"", "", 1},
        {"", "x", 0},          {"!", "x", 1},         {"!", "", 0},
        {"!A,!B", "A", 1},     {"A,", "", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDisableCondition(c.list, c.value), c.met) << c.list << " / " << c.value;
    std::string longList(2000, 'a');
    longList += ",x";  // beyond the 1023 characters worked on
    EXPECT_EQ(IsDisableCondition(longList.c_str(), "x"), 0);
}

TEST(AddPageOffset, ShiftsToTheBankAndKeyOfThePage)
{
    // The bank moves the second hex digit and the key the third. For M/E-3 and Key3, 0x11110000
    // gains 0x02000000 and 0x00200000 and becomes 0x13310000. On a SUB page another 0x04000000 is
    // added where it applies: 0x11510000 with M/E-2 gives 0x16510000, while 0x21510000 with Misc
    // is above the limit and gains only the bank step.
    struct Case {
        PageId page;
        const char* bank;
        const char* key;
        uint32_t in, out;
    } cases[] = {
        {0x11110000, "M/E-1", "Key1", 0x11110000, 0x11110000},
        {0x12110000, "M/E-2", "Key1", 0x11110000, 0x12110000},
        {0x13110000, "M/E-3", "Key3", 0x11110000, 0x13310000},
        {0x14110000, "PGM/PST", "DSK4", 0x11110000, 0x14410000},
        {0x11110000, "M/E-1", "Key2", 0x11110000, 0x11210000},
        {0x11110000, "M/E-1", "Key4", 0x11110000, 0x11410000},
        {0x11110000, "CCR", "CCR2", 0x31000000, 0x31100000},
        {0x11110000, "M/E-1", "DSK2", 0x11000000, 0x11100000},
        {0x11110000, "M/E-1", "DSK3", 0x11000000, 0x11200000},
        // SUB pages: FXU Wipe always, Misc only up to 0x14FFFFFF
        {0x16110000, "M/E-2", "Misc", 0x11510000, 0x16510000},
        {0x16110000, "M/E-2", "Misc", 0x21510000, 0x22510000},
        {0x15110000, "M/E-1", "FXU Wipe", 0x21510000, 0x25510000},
        {0x11110000, "M/E-1", "Misc", 0x11510000, 0x11510000},
        {0x11110000, "M/E-1", "FXU Wipe", 0x11510000, 0x11510000},
        // names compared whole
        {0x11110000, "M/E-2 SUB", "key2", 0x11110000, 0x11110000},
    };
    for (const auto& c : cases) {
        OnPage page(c.page, {c.bank, c.key});
        uint32_t id = c.in;
        EXPECT_EQ(AddPageOffset(&id), 0);
        EXPECT_EQ(id, c.out) << std::hex << c.in << " " << c.bank << " " << c.key;
    }
    OnPage noBank(0x12110000, {});
    uint32_t id = 0x11110000;
    AddPageOffset(&id);
    EXPECT_EQ(id, 0x11110000u);
    OnPage bankOnly(0x12110000, {"M/E-2"});
    // id is still 0x11110000 from the call before, so the result shows the bank step alone,
    // without a key.
    AddPageOffset(&id);
    EXPECT_EQ(id, 0x12110000u);
}

TEST(BoolTexts, TrueFalseAndToggle)
{
    EXPECT_STREQ(Bool(1), "true");
    // Any value other than 0 counts as true, negative ones included.
    EXPECT_STREQ(Bool(-5), "true");
    EXPECT_STREQ(Bool(0), "false");
    EXPECT_STREQ(ToggleBool(1), "false");
    EXPECT_STREQ(ToggleBool(0), "true");
    // Compares the pointers, not the letters: the same shared text must come back.
    EXPECT_EQ(Bool(1), True);
    EXPECT_EQ(Bool(0), False);
}

TEST(NumStr, SharedDecimalTexts)
{
    EXPECT_STREQ(NumStr(0), "0");
    EXPECT_STREQ(NumStr(42), "42");
    // The last number the table holds; from 11335 on the text is "--". The cast -1 becomes the
    // largest unsigned value and ends up there too, instead of indexing before the table.
    EXPECT_STREQ(NumStr(11334), "11334");
    EXPECT_STREQ(NumStr(11335), "--");
    EXPECT_STREQ(NumStr(99999), "--");
    EXPECT_STREQ(NumStr((unsigned)-1), "--");
    EXPECT_EQ(NumStr(7), NumStr(7));  // one table, not a fresh text each time
}

// ------------------------------------------------------------------ LOCAL tallies

namespace {

// Keeps copies of the texts, because the tests look at them after the sender has returned.
struct Seen {
    std::string path, value;
    int hash;
};
std::vector<Seen> g_seen;
int g_nested = 0;

// Stands in for an object on the page and records what it receives. The entry is stored before the
// nested tally is sent, so the outer one comes first in g_seen. With g_nested at 1 the outer call
// sends one more; the inner call finds 0 and sends nothing, which ends the recursion.
int tallyProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    if (type == MSG_TALLY) {
        g_seen.push_back({(const char*)ax, (const char*)bx, (int)cx});
        if (g_nested-- > 0)
            SendDummyTally("LOCAL@Inner#2");
    }
    return 0;
}
ProcDef g_proc = {tallyProc, nullptr};
// One page with a single object, enough for a tally to have a receiver. The entry with type 0 ends
// the object list and PAGE_END ends the table.
PageRecord g_table[] = {
    {0x00110000, {"Top"}, {{OBJ_PC, &g_proc, 0}, {0, nullptr, 0}}, 0},
    {PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0},
};

class LocalTally : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table has to be set before the page can be created from it. Clearing the record
        // comes last, so anything received during creation does not count.
        Page_SetTable(g_table);
        CreatePage(0x00110000);
        g_seen.clear();
        g_nested = 0;
    }
    void TearDown() override { Page_SetTable(nullptr); }
    TestRoot root_;
};

}  // namespace

TEST_F(LocalTally, DeliversPathAndValueBeforeReturning)
{
    // No message loop runs between this call and the checks, so the tally must have been delivered
    // inside it.
    EXPECT_EQ(SendDummyTally("LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#12"), 0);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].path, "LOCAL@Frame Mem@Recall@Recall Thumbnail@Select");
    EXPECT_EQ(g_seen[0].value, "12");
    // The hash covers the path alone, without "#12".
    EXPECT_EQ(g_seen[0].hash, Hash("LOCAL@Frame Mem@Recall@Recall Thumbnail@Select"));
}

TEST_F(LocalTally, LineWithoutHashIsAPathWithAnEmptyValue)
{
    SendDummyTally("LOCAL@Grid");
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].path, "LOCAL@Grid");
    EXPECT_EQ(g_seen[0].value, "");
    // A null line is refused and reaches no receiver, so the count below stays at 1.
    EXPECT_EQ(SendDummyTally(nullptr), -1);
    EXPECT_EQ(g_seen.size(), 1u);
}

TEST_F(LocalTally, PathAndValueGivenApart)
{
    SendDummyTally("LOCAL@x@Grid", "true");
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].path, "LOCAL@x@Grid");
    EXPECT_EQ(g_seen[0].value, "true");
}

TEST_F(LocalTally, FormatCharactersInTheLineStayText)
{
    root_.mkdir("/var/log2");
    Log_Init("/var/log2/kw4.log", 1000000);
    // Used as a format, this line would make "%n" write to memory; both the receiver and the log
    // must get it letter for letter.
    SendDummyTally("LOCAL@%n%s%x#%s%n");
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].path, "LOCAL@%n%s%x");
    EXPECT_EQ(g_seen[0].value, "%s%n");
    std::ifstream in(root_.at("/var/log2/kw4.log"));
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("[ 11] LOCAL: LOCAL@%n%s%x#%s%n\n"), std::string::npos) << all;
}

TEST_F(LocalTally, OverlongLineIsCutTo1023Characters)
{
    // The "#v" stands after 2006 characters, so the cut removes it and what is left counts as a
    // path with an empty value.
    std::string line = "LOCAL@" + std::string(2000, 'p') + "#v";
    SendDummyTally(line.c_str());
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].path.size(), 1023u);
    EXPECT_EQ(g_seen[0].value, "");
}

TEST_F(LocalTally, NestedTallyRunsToItsEndFirst)
{
    // Lets the receiver send one tally of its own while it is still handling the outer one.
    g_nested = 1;
    SendDummyTally("LOCAL@Outer#1");
    ASSERT_EQ(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].path, "LOCAL@Outer");
    EXPECT_EQ(g_seen[1].path, "LOCAL@Inner");
    EXPECT_EQ(g_seen[1].value, "2");
}
