// The DCU GPI Input H/L Set pages: the page the GPI Input Assign page opens, what each page
// subscribes and gives back, the value list by action and switcher type, the lines H Set and
// L Set send for the main values and the format converters, the tallies they follow, and the
// three pages drawn whole.
#include "pages/dcusetup/gpihlset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/pages/pnlsetup/gpipage_fixture.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"

namespace {

using gpipage::Lines;
const std::string kInput = "Engineering Setup@DCU@GPI Input Assign@";
const std::string kLocal = "LOCAL@Engineering Setup@DCU@GPI Input Assign@H/L Set@";
const std::string kFc = "Engineering Setup@DCU@FC Format Assign@";

class DcuGpiHLPage : public gpipage::GpiPageTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_DcuGpiInput, PageRows_DcuGpiInputHL});
        SYS_TargetSwrType = 128;
        DcuGpiNowline1 = 0;
    }
    void TearDown() override
    {
        GpiPageTest::TearDown();
        DcuGpiNowline1 = 0;
        for (DcuGpiInRecord& r : GPIInput)
            r = DcuGpiInRecord{};
    }
    // Input n selected on GPI Input Assign with value, then page opened.
    void open(PageId page, int n, const char* value)
    {
        enter(DCUGPIIN_PAGE);
        knob(1, n);
        tally((kInput + std::to_string(n)).c_str(), value);
        enter(page);
    }
    static void press(const std::string& suffix) { pressPath(kLocal + suffix, "*"); }
    static int valueRow(const char* name)
    {
        for (int i = 0; i < DcuHLActNowNum; ++i)
            if (cell(4, 1, i) == name)
                return i;
        return -1;
    }
    static void choose(const char* name)
    {
        const int r = valueRow(name);
        ASSERT_GE(r, 0) << name;
        touch(4, r);
    }
    static Lines inputPuts() { return putsUnder(kInput); }
};

// H/L Set opens the page the action and the switcher type ask for.
TEST_F(DcuGpiHLPage, TheInputPageOpensTheVariantOfItsAction)
{
    const struct {
        int type, mode3d;
        const char* value;
        PageId want;
    } cases[] = {
        {128, 0, "0x01,0x01,0x1087,0x1088,0xF001", DCUGPIIN_HL_PAGE_FC},    // System Format
        {64, 0, "0x01,0x02,0x1087,0x1088,0xF000", DCUGPIIN_HL_PAGE_FC},     // SWR Format
        {256, 0, "0x01,0x01,0x1087,0x1088,0xF001", DCUGPIIN_HL_PAGE_FC_E},
        {128, 1, "0x01,0x01,0x1087,0x1088,0xF001", DCUGPIIN_HL_PAGE},
        {512, 0, "0x01,0x01,0x1087,0x1088,0xF001", DCUGPIIN_HL_PAGE},
        {128, 0, "0x01,0x01,0x1004,0x1003,0x0200", DCUGPIIN_HL_PAGE},       // M/E1 Aspect
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value + std::string(" type ") + std::to_string(c.type));
        SYS_TargetSwrType = c.type;
        SYS_3DMode = c.mode3d;
        enter(DCUGPIIN_PAGE);
        knob(1, 2);
        tally((kInput + "2").c_str(), c.value);
        pressPath("LOCAL@Engineering Setup@DCU@GPI Input Assign@H/L Set", "*");
        h_.pass(3);
        EXPECT_EQ(GL_NowPage, c.want);
    }
}

// The plain page adds the format list and its input; the format-converter pages the 100
// converter rows first. Leaving removes them all.
TEST_F(DcuGpiHLPage, SubscribesAndGivesBackItsPaths)
{
    for (PageId page : {DCUGPIIN_HL_PAGE, DCUGPIIN_HL_PAGE_FC}) {
        SCOPED_TRACE(page);
        open(page, 3, "0x01,0x01,0x1087,0x1088,0xF001");
        Lines in;
        for (const std::string& l : EngSetupTest_Lines())
            if (l.rfind("add ", 0) == 0 && l.find("LOCAL") == std::string::npos && l.find("Panel@") == std::string::npos)
                in.push_back(l.substr(4));
        const size_t fc = page == DCUGPIIN_HL_PAGE ? 0 : 100;
        ASSERT_EQ(in.size(), fc + 2);
        if (fc) {
            EXPECT_EQ(in[0], kFc + "FC1@1");
            EXPECT_EQ(in[50], kFc + "FC2@1");
            EXPECT_EQ(in[99], kFc + "FC2@50");
        }
        EXPECT_EQ(in[fc], "Engineering Setup@System@Format@List");
        EXPECT_EQ(in[fc + 1], kInput + "3");
        Net_TestReset();
        ASSERT_EQ(CreatePage(0x00110000), 0);
        h_.pass();
        Lines out;
        for (const std::string& l : EngSetupTest_Lines())
            if (l.rfind("remove ", 0) == 0 && l.find("LOCAL") == std::string::npos && l.find("Panel@") == std::string::npos)
                out.push_back(l.substr(7));
        ASSERT_EQ(out.size(), fc + 2);
        EXPECT_EQ(out[0], in[fc]);
        EXPECT_EQ(out[1], in[fc + 1]);
        if (fc) {
            EXPECT_EQ(out[2], in[0]);
        }
    }
}

// Reached by its page number before GPI Input Assign has laid out its inputs, a page has no
// input to name: it subscribes no input (an empty number would be a path no row serves).
TEST_F(DcuGpiHLPage, ReachedBeforeTheInputPageItSubscribesNoInput)
{
    for (PageId page : {DCUGPIIN_HL_PAGE, DCUGPIIN_HL_PAGE_FC}) {
        SCOPED_TRACE(page);
        Net_TestReset();
        enter(page);
        for (const std::string& l : EngSetupTest_Lines())
            EXPECT_EQ(l.find(kInput), std::string::npos) << l;
        ASSERT_EQ(CreatePage(0x00110000), 0);
        h_.pass();
    }
}

// The value list by the action and the switcher type; the knob stops at its last row.
TEST_F(DcuGpiHLPage, TheValueListFollowsTheActionAndType)
{
    const struct {
        int type;
        const char* value;
        int rows;
        const char* first;
    } cases[] = {
        {128, "0x01,0x01,0x1087,0x1088,0xF001", 14, "480i/59.94"},
        {1024, "0x01,0x01,0x1087,0x1088,0xF001", 7, "720P/50"},
        {128, "0x01,0x02,0x1004,0x1003,0x0300", 2, "4:3"},
        {128, "0x01,0x03,0x1006,0x1005,0xF001", 2, "Disable"},
        {128, "0x02,0x01,0x0002,0x0000,0x0210", 0, nullptr},  // an edge action
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value + std::string(" type ") + std::to_string(c.type));
        SYS_TargetSwrType = c.type;
        open(DCUGPIIN_HL_PAGE, 1, c.value);
        EXPECT_EQ(DcuHLActNowNum, c.rows);
        if (!c.first) {
            EXPECT_TRUE(grey(49));
            EXPECT_TRUE(grey(50));
            continue;
        }
        EXPECT_EQ(cell(4, 1, 0), c.first);
        EXPECT_EQ(knobMax(1), c.rows);
        knob(1, 15);
        EXPECT_EQ(DcuHLActNowline, c.rows - 1);
        EXPECT_EQ(knobValue(1), c.rows);
        EXPECT_FALSE(grey(49));
    }
}

// H Set and L Set send the input with both values; an aspect or level enable side takes the
// opposite value on the other side.
TEST_F(DcuGpiHLPage, MainValuesGoOutWithTheInput)
{
    const struct {
        const char* value;
        const char* button;
        const char* choice;
        const char* want;
        const char* high;
        const char* low;
    } cases[] = {
        {"0x01,0x01,0x1004,0x1003,0x0200", "L Set", "16:9", "0x01,0x01,0x1003,0x1004,0x0200", "4:3", "16:9"},
        {"0x01,0x01,0x1004,0x1003,0x0200", "H Set", "4:3", "0x01,0x01,0x1003,0x1004,0x0200", "4:3", "16:9"},
        {"0x01,0x02,0x1003,0x1004,0x0200", "H Set", "16:9", "0x01,0x02,0x1004,0x1003,0x0200", "16:9", "4:3"},
        {"0x01,0x03,0x1006,0x1005,0xF001", "L Set", "Disable", "0x01,0x03,0x1005,0x1006,0xF001", "Enable", "Disable"},
        {"0x01,0x01,0x1087,0x1088,0xF001", "H Set", "720P/50", "0x01,0x01,0x1082,0x1088,0xF001", "720P/50",
         "1080i/59.94"},
        {"0x01,0x01,0x1087,0x1088,0xF000", "L Set", "1080i/50", "0x01,0x01,0x1087,0x1087,0xF000", "1080i/50",
         "1080i/50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.button + " " + c.choice);
        SYS_3DMode = 1;  // the plain page for the formats too
        open(DCUGPIIN_HL_PAGE, 5, c.value);
        choose(c.choice);
        Net_TestReset();
        press(c.button);
        EXPECT_EQ(inputPuts(), (Lines{"5#" + std::string(c.want)}));
        EXPECT_EQ(cell(2, 1, 0), c.high);
        EXPECT_EQ(cell(3, 1, 0), c.low);
        const int red = std::string(c.high) == c.low ? LST_RED : LST_NORMAL;
        EXPECT_EQ(cellStatus(2, 1, 0), red);
        EXPECT_EQ(cellStatus(3, 1, 0), red);
    }
}

// The converter groups: their tallies fill rows 1 and 2 (red where both sides are one code,
// unset included), H Set and L Set send the pair with an unset side as the first format.
TEST_F(DcuGpiHLPage, ConverterGroupsFollowTalliesAndSendTheirPair)
{
    open(DCUGPIIN_HL_PAGE_FC, 4, "0x01,0x01,0x1087,0x1088,0xF001");
    EXPECT_EQ(cell(2, 0, 0), "System");
    EXPECT_EQ(cell(2, 0, 2), "FC Input9-16");
    EXPECT_EQ(cell(2, 1, 1), " ----- ");
    EXPECT_EQ(cellStatus(2, 1, 1), LST_RED);
    choose("720P/50");
    Net_TestReset();
    press("FC1@H Set");
    EXPECT_EQ(putsUnder(kFc), (Lines{"FC1@4#0x1082,0x1080"}));
    EXPECT_EQ(cell(2, 1, 1), "720P/50");
    EXPECT_EQ(cell(3, 1, 1), " ----- ");
    EXPECT_EQ(cellStatus(2, 1, 1), LST_NORMAL);

    tally((kFc + "FC2@4").c_str(), "0x1087,0x1087");
    EXPECT_EQ(cell(2, 1, 2), "1080i/50");
    EXPECT_EQ(cell(3, 1, 2), "1080i/50");
    EXPECT_EQ(cellStatus(3, 1, 2), LST_RED);
    choose("1080PsF/25");
    press("FC2@L Set");
    EXPECT_EQ(putsUnder(kFc), (Lines{"FC2@4#0x1087,0x108F"}));

    // Values that do not read and other inputs leave the rows.
    for (const char* bad : {"0x1082", "0x1082,0x1083,0x1084", "0xZZ,0x1082", "0x,0x1082", "1082,"}) {
        tally((kFc + "FC2@4").c_str(), bad);
        EXPECT_EQ(cell(3, 1, 2), "1080PsF/25") << bad;
    }
    for (const char* path : {"FC2@5", "FC2@0", "FC2@51", "FC3@4"}) {
        tally((kFc + path).c_str(), "0x1082,0x1082");
        EXPECT_EQ(cell(3, 1, 2), "1080PsF/25") << path;
    }
}

// A tally that gives the selected input an edge action empties the lists and greys the buttons.
TEST_F(DcuGpiHLPage, AnEdgeActionByTallyEmptiesThePage)
{
    open(DCUGPIIN_HL_PAGE_FC, 6, "0x01,0x01,0x1087,0x1088,0xF001");
    ASSERT_GT(DcuHLActNowNum, 0);
    tally((kInput + "6").c_str(), "0x02,0x01,0x0002,0x0000,0x0210");
    EXPECT_EQ(DcuHLActNowNum, 0);
    EXPECT_EQ(cell(1, 3, 0), "M/E1 Cut");
    for (int id = 49; id <= 54; ++id)
        EXPECT_TRUE(grey(id)) << id;
    Net_TestReset();
    press("H Set");
    press("FC1@L Set");
    EXPECT_EQ(EngSetupTest_Lines(), Lines{});
}

// The three variants share one set-up menu entry: locked, each keeps its Set buttons grey, also
// after a tally of its input and a value chosen, and a Set that reaches it sends nothing.
TEST_F(DcuGpiHLPage, TheLockKeepsTheSetButtonsOfEveryVariantGreyAndSilent)
{
    const struct {
        int type;
        PageId page;
        int last;  // the last Set button
    } cases[] = {
        {128, DCUGPIIN_HL_PAGE, 50},
        {128, DCUGPIIN_HL_PAGE_FC, 54},
        {256, DCUGPIIN_HL_PAGE_FC_E, 52},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        lockPage(DCUGPIIN_HL_PAGE);
        open(c.page, 2, "0x01,0x01,0x1087,0x1088,0xF001");
        ASSERT_EQ(GL_NowPage, c.page);
        ASSERT_TRUE(EngSetup_Locked()) << std::hex << c.page;
        ASSERT_GT(DcuHLActNowNum, 0);
        tally((kInput + "2").c_str(), "0x01,0x01,0x1082,0x1088,0xF001");
        choose("720P/50");
        expectLockedSets(c.page, c.last, kLocal);
    }
}

// The three pages drawn whole, checked by eye.
TEST_F(DcuGpiHLPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    const struct {
        int type;
        PageId page;
        const char* value;
        const char* file;
    } cases[] = {
        {128, DCUGPIIN_HL_PAGE, "0x01,0x02,0x1004,0x1003,0x0300", "gpihlset"},
        {128, DCUGPIIN_HL_PAGE_FC, "0x01,0x01,0x1087,0x1088,0xF001", "gpihlset_fc"},
        {256, DCUGPIIN_HL_PAGE_FC_E, "0x01,0x03,0x1087,0x1087,0xF000", "gpihlset_fc_e"},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        open(c.page, 2, c.value);
        if (c.page != DCUGPIIN_HL_PAGE) {
            tally((kFc + "FC1@2").c_str(), "0x1082,0x1088");
        }
        h_.pass(5);
        const std::string ref = std::string("gui/pages/dcusetup/data/") + c.file + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, "KW4_DCUGPIHL_WRITE_REFERENCE"), 0) << ref;
    }
}

}  // namespace
