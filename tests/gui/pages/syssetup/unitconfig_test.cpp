// Unit Config: what a switcher offers by model, the edited byte against the reported one
// (marks, undecided lamps, Clear, Execute's ORed value), the FM Data buttons that send at once,
// the other switcher's tallies and bad values ignored, no switcher, the File Auto Convert page,
// and which page each selected unit gets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/pages/syssetup/installation_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/install.h"
#include "pages/syssetup/unitconfig.h"
#include "util/runner.h"
#include "services/filexfer.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace wfix;

namespace {

// The number before the first @ names the switcher addressed: in these tests 16 goes with SWR1 and
// 32 with SWR2. Both the lines sent and the tallies coming in carry it.
const char kCcr1[] = "16@Engineering Setup@System@Install@Unit Config@CCR Config";
const char kCcr2[] = "32@Engineering Setup@System@Install@Unit Config@CCR Config";
const char kFm1[] = "16@Engineering Setup@System@Install@Unit Config@FM Data";

// Puts two switchers of model 16 in place with SWR1 selected. The tests then follow one path:
// enter() opens a page, local() plays a button, tally() plays a report from the switcher, and the
// list cells, button states and recorded lines show the outcome.
class UnitConfigPage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        // The table ends with a PAGE_END row, which is not copied.
        for (const PageRecord* r = PageRows_UnitConfig; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        keep(SYS_3DMode, SYS_DualProc, GL_Torvelin, SYS_TargetSwrType, SetupLock, EngSetup_InitialProgressHook);
        // The lambda captures nothing, so the count it raises has to be a static member. SetUp
        // zeroes it because a static outlives the test.
        EngSetup_InitialProgressHook = [](int) { return ++g_progress; };
        g_progress = 0;
        switchers(16, 16);
        SYS_3DMode = 0;
        SYS_DualProc = 0;
        select("SWR1");
        // Edited and reported values are globals. Starting all of them at 0 means no edit is
        // pending when a test begins.
        ccrAssign = ccrAssignNow = ancillaryAssign = ancillaryAssignNow = connectorAssign = connectorAssignNow = 0;
    }
    void TearDown() override
    {
        InstallTest_CloseAll();
        PageFixture::TearDown();
        InstallMax = 0;
        InstallSelect = -1;
    }
    // My switchers SWR1 and SWR2 of these model types, 1080i.
    static void switchers(int model1, int model2)
    {
        // The installation is set up first and the model types written into it afterwards. Tests
        // that need another line standard or version set it after this call.
        MyInstallation(false, 2, 0);
        DEV_Swr[0].model_type = model1;
        DEV_Swr[1].model_type = model2;
    }
    static void select(const char* name)
    {
        // Row 0 is the menu panel and row 1 the unit under test, which is the one selected.
        // Clearing the whole table first keeps names from an earlier select() out of it.
        memset(Install, 0, sizeof Install);
        qlx_strncpy(Install[0].name, "Menu", sizeof Install[0].name);
        qlx_strncpy(Install[1].name, name, sizeof Install[1].name);
        InstallMax = 2;
        InstallSelect = 1;
    }
    // Sends the message directly, whatever state the button is in, so a test can also check that
    // the page itself refuses an action whose button is grey.
    static void local(const char* path, const char* value = "*")
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg)value, 0, 0);
    }
    static std::vector<std::string> lines() { return EngSetupTest_Lines(); }
    static std::vector<std::string> sentSince(size_t from)
    {
        const std::vector<std::string> all = lines();
        return std::vector<std::string>(all.begin() + std::min(from, all.size()), all.end());
    }
    // An id with no button at all gives -1, so disabled() and hidden() are both false for it.
    static bool disabled(int id) { return BT_GetVisible(id) == BTE_DISABLED; }
    static bool hidden(int id) { return BT_GetVisible(id) == BTE_CUTOFF; }
    static std::string paneText() { return EngSetupTest_PaneText(); }
    // Execute answered Yes: the lines it sent.
    std::vector<std::string> execute()
    {
        local("LOCAL@Unit Config@Execute");
        EXPECT_EQ(paneText(), "This operation will cause the system to\nreboot.\n\nContinue?");
        // Execute itself only asks. The pane's id is copied before the pane is closed, since the
        // answer below has to name it.
        const int pane = UnitConfig_PaneID;
        Pane_Quit(pane);
        // Drops what was recorded up to here, so the result starts with the first line the answer
        // sends and callers can check sent[0].
        Net_TestReset();
        // The 1 is the answer Yes.
        SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
        std::vector<std::string> out;
        for (const std::string& l : lines())
            out.push_back(l);
        return out;
    }

    static int g_progress;
    SavedInstallation saved_;
};
int UnitConfigPage::g_progress = 0;

TEST_F(UnitConfigPage, WhatEachSwitcherModelOffers)
{
    struct Case {
        // The line values used here are 3 for 720p, 4 for 1080i and 6 for 1080p, as the notes on
        // the rows show.
        int model, line, mode3d;
        bool ccr, fm, anc;
    } cases[] = {
        {16, 4, 0, true, true, true},      // 9444A, 1080i
        {16, 3, 0, true, false, true},     // 720p: no FM data mode
        {16, 6, 0, true, false, false},    // 1080p single processor: no ancillary
        {1, 4, 0, true, false, false},     // no ancillary on this model, FM data needs 16 to 128
        {64, 4, 0, false, true, true},     // model 64: no CCR
        {128, 5, 0, false, true, true},
        {512, 4, 0, false, false, false},
        {2, 3, 1, true, true, false},      // 3D mode: FM data always
    };
    for (const Case& c : cases) {
        switchers(c.model, 16);
        DEV_Swr[0].active_line = c.line;
        SYS_3DMode = c.mode3d;
        EXPECT_EQ(unitconfig_swr_ccr(0), c.ccr) << c.model << "/" << c.line;
        EXPECT_EQ(unitconfig_swr_fmdata(0), c.fm) << c.model << "/" << c.line;
        EXPECT_EQ(unitconfig_swr_ancillary(0), c.anc) << c.model << "/" << c.line;
    }
    SYS_3DMode = 0;
    // The same model and line as the table's third row, which has no ancillary with a single
    // processor.
    SYS_DualProc = 1;
    switchers(16, 16);
    DEV_Swr[0].active_line = 6;
    EXPECT_TRUE(unitconfig_swr_ancillary(0)) << "dual processor at 1080p";
    // -1 is what UnitConfig_SwitcherIndex gives for an unknown name, and 2 is one past the last of
    // the two switchers. Such an index must answer "not offered".
    for (int bad : {-1, 2, 7})
        EXPECT_FALSE(unitconfig_swr_ccr(bad) || unitconfig_swr_fmdata(bad) || unitconfig_swr_ancillary(bad)) << bad;
    EXPECT_EQ(UnitConfig_SwitcherIndex("SWR2"), 1);
    EXPECT_EQ(UnitConfig_SwitcherIndex("SWR3"), -1);
    EXPECT_EQ(UnitConfig_SwitcherIndex(""), -1);
}

TEST_F(UnitConfigPage, EditsAreMarkedAndExecuteSendsTheOredByte)
{
    enter(0x73160108);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "SWR1");
    // Entering may send other lines too, so those of this page are picked out. The comparison also
    // fixes their order.
    std::vector<std::string> own;
    for (const std::string& l : lines())
        if (l.find("Unit Config") != std::string::npos)
            own.push_back(l);
    EXPECT_EQ(own, (std::vector<std::string>{"add 16@Engineering Setup@System@Install@Unit Config@CCR Config",
                                             "read 16@Engineering Setup@System@Install@Unit Config@FM Data"}));
    // One byte carries three settings: 1 for Secondary CCR, 4 for ancillary On and 16 for the 1-2
    // Mode. A 0 therefore reports Spot CCR, Off and 1-18 Mode.
    tally(kCcr1, "0");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Spot CCR");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "Off");
    EXPECT_STREQ(LS_GetData(1, 4, 0), "1-18 Mode");
    // 53 is Clear and 54 is Execute. Both stay grey while the edited values equal the reported
    // ones.
    EXPECT_TRUE(disabled(53));
    EXPECT_TRUE(disabled(54));

    local("LOCAL@Unit Config@CCR Config", "1");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Secondary CCR");
    EXPECT_FALSE(disabled(54));
    local("LOCAL@Unit Config@FM Ancillary");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "On");
    // 3D connector buttons work only in 3D mode.
    EXPECT_TRUE(disabled(49));
    SYS_3DMode = 1;
    // Entering again drops the unsent edits. Had the ancillary edit above survived, the toggle
    // below would turn it off and the byte sent would be 17 instead of 21.
    enter(0x73160108);
    local("LOCAL@Unit Config@CCR Config", "1");
    local("LOCAL@Unit Config@FM Ancillary");
    local("LOCAL@Unit Config@3D Connector Pair", "1");
    EXPECT_STREQ(LS_GetData(1, 4, 0), "1-2 Mode");
    // Edits alone do not start the progress display; the count reaches 1 once Execute has been
    // confirmed.
    EXPECT_EQ(g_progress, 0);
    const std::vector<std::string> sent = execute();
    ASSERT_FALSE(sent.empty());
    // Secondary CCR 1, ancillary 4 and the 1-2 Mode 16 give 1 | 4 | 16 = 21.
    EXPECT_EQ(sent[0], "put 16@Engineering Setup@System@Install@Unit Config@CCR Config#21");
    EXPECT_EQ(g_progress, 1);

    // Dual processor: every switcher of the installation gets the value.
    SYS_DualProc = 1;
    // No tally has arrived since the first Execute, so the edits still stand and the same 21 goes
    // out again, to SWR1 first and then to SWR2.
    const std::vector<std::string> both = execute();
    ASSERT_GE(both.size(), 2u);
    EXPECT_EQ(both[0], "put 16@Engineering Setup@System@Install@Unit Config@CCR Config#21");
    EXPECT_EQ(both[1], "put 32@Engineering Setup@System@Install@Unit Config@CCR Config#21");
}

TEST_F(UnitConfigPage, ToggleTwiceAndClearReturnToTheReportedValues)
{
    SYS_3DMode = 1;
    enter(0x73160108);
    tally(kCcr1, "16");  // 1-2 Mode reported
    local("LOCAL@Unit Config@FM Ancillary");
    EXPECT_FALSE(disabled(53));
    local("LOCAL@Unit Config@FM Ancillary");
    EXPECT_TRUE(disabled(53)) << "back at the reported value";
    EXPECT_TRUE(disabled(54));

    // The reported pairing is 16, so choosing 1-18 Mode is an edit here, although 0 is also the
    // value the test started from.
    local("LOCAL@Unit Config@3D Connector Pair", "0");
    EXPECT_STREQ(LS_GetData(1, 4, 0), "1-18 Mode");
    EXPECT_FALSE(disabled(54));
    local("LOCAL@Unit Config@Clear");
    EXPECT_STREQ(LS_GetData(1, 4, 0), "1-2 Mode");
    EXPECT_TRUE(disabled(54));
    // A later edit of another field sends the reported pairing.
    local("LOCAL@Unit Config@CCR Config", "1");
    const std::vector<std::string> sent = execute();
    ASSERT_FALSE(sent.empty());
    // The new CCR bit 1 joins the reported pairing 16, which gives 17. Fields left alone must go
    // out as reported, because the byte replaces all three settings at once.
    EXPECT_EQ(sent[0], "put 16@Engineering Setup@System@Install@Unit Config@CCR Config#17");
}

TEST_F(UnitConfigPage, TalliesOfTheOtherSwitcherAndBadValuesChangeNothing)
{
    enter(0x73160108);
    // 5 is 4 + 1: ancillary On and Secondary CCR.
    tally(kCcr1, "5");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Secondary CCR");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "On");
    // Text that is no number must not be taken as 0, which would turn the cells to Spot CCR and
    // Off.
    for (const char* bad : {"abc", "", "5x"})
        tally(kCcr1, bad);
    // The other switcher, a number belonging to neither switcher and a malformed prefix. Each
    // carries 0, so taking any of them for SWR1 would show in the cells.
    tally(kCcr2, "0");
    tally("48@Engineering Setup@System@Install@Unit Config@CCR Config", "0");
    tally("x16@Engineering Setup@System@Install@Unit Config@CCR Config", "0");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Secondary CCR");
    EXPECT_EQ(ccrAssign, 1);
    // The field holds its bit in place, 4 and not 1, so the fields can be ORed into the byte as
    // they are.
    EXPECT_EQ(ancillaryAssign, 4);
    // A reported ancillary On disables the FM Data buttons; Off enables them.
    EXPECT_TRUE(disabled(35));
    EXPECT_TRUE(disabled(36));
    // 1 has the ancillary bit 4 clear.
    tally(kCcr1, "1");
    EXPECT_FALSE(disabled(35));
}

TEST_F(UnitConfigPage, FmDataButtonsSendAtOnceAndFollowTheirTally)
{
    enter(0x73160108);
    // Forgets the lines sent on entering, so the exact comparison below sees the button's line
    // alone.
    Net_TestReset();
    local("LOCAL@Unit Config@FM Data", "2");
    EXPECT_EQ(lines(), std::vector<std::string>{"put 16@Engineering Setup@System@Install@Unit Config@FM Data#2"});
    EXPECT_STREQ(pane_top()->title, "FM Data");
    EXPECT_EQ(paneText(), "This change is stored in the non-volatile\nmemory, and it is not saved in the setup file.");
    // The cell is checked after the tally, since it is the switcher's report that sets it: 2 reads
    // Reverse and 0 reads Normal.
    tally(kFm1, "2");
    EXPECT_STREQ(LS_GetData(1, 2, 0), "Reverse");
    tally(kFm1, "0");
    EXPECT_STREQ(LS_GetData(1, 2, 0), "Normal");
}

TEST_F(UnitConfigPage, Model64HasNoCcrButtonsButKeepsClearAndExecute)
{
    switchers(64, 16);
    enter(0x73160108);
    EXPECT_TRUE(hidden(33));
    EXPECT_TRUE(hidden(34));
    EXPECT_FALSE(hidden(37));
    EXPECT_FALSE(hidden(53));
    EXPECT_FALSE(hidden(54));
    // The byte is still reported for this model, but its CCR bit has no cell to appear in.
    tally(kCcr1, "1");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "") << "no CCR cell";
    // A model without CCR and ancillary has no Clear and Execute either.
    switchers(512, 16);
    enter(0x73160108);
    EXPECT_TRUE(hidden(53));
    EXPECT_TRUE(hidden(54));
    EXPECT_TRUE(hidden(35));
}

TEST_F(UnitConfigPage, WithoutASwitcherNothingIsSent)
{
    select("SWR2");
    // The name stays in the Install list while the count leaves SWR1 as the only switcher of the
    // installation, so looking up SWR2 fails.
    SYS_MySwrMax = 1;  // SWR2 is not mine
    enter(0x73160108);
    EXPECT_EQ(unitType, -1);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "SWR2");
    for (const std::string& l : lines())
        EXPECT_EQ(l.find("Unit Config"), std::string::npos) << l;
    EXPECT_TRUE(disabled(35));
    EXPECT_TRUE(disabled(36));
    local("LOCAL@Unit Config@CCR Config", "1");
    EXPECT_TRUE(disabled(54)) << "no host prefix to send to";
    Net_TestReset();
    local("LOCAL@Unit Config@FM Data", "2");
    // Sent although Execute is grey: the page must refuse it by itself, opening no pane and
    // sending nothing.
    local("LOCAL@Unit Config@Execute");
    EXPECT_EQ(UnitConfig_PaneID, 0);
    EXPECT_TRUE(lines().empty());
}

// The Unit Config button's page by the selected unit: a switcher's row gets the switcher page
// whatever that switcher offers, the menu panel's row the File Auto Convert page for targets
// 1 and 2, every other unit the frame alone, with nothing on it and nothing sent. Install's
// button stays grey for each unit with nothing to set.
TEST_F(UnitConfigPage, EachUnitGetsItsPageAndOneWithNothingTheFrameAlone)
{
    const struct {
        const char* what;
        int model1;
        const char* unit;
        // mine goes into SYS_MySwrMax and target into SYS_TargetSwrType.
        int mine, target;
        PageId page;
        bool offered;
    } cases[] = {
        {"nothing selected", 16, nullptr, 2, 16, 0x73160908, false},
        {"an effects unit", 16, "FXU1", 2, 16, 0x73160908, false},
        {"the menu panel with another target", 16, "Menu", 2, 16, 0x73160908, false},
        {"a switcher not of the installation", 16, "SWR2", 1, 16, 0x73160108, false},
        {"a model without CCR, frame-memory data or ancillary", 512, "SWR1", 2, 512, 0x73160108, false},
        {"the menu panel, target 1", 16, "Menu", 2, 1, 0x73160208, true},
        {"a switcher with a CCR configuration", 16, "SWR1", 2, 16, 0x73160108, true},
    };
    for (const auto& c : cases) {
        switchers(c.model1, 16);
        // Set after switchers(), so the case's own count is the one that stands.
        SYS_MySwrMax = c.mine;
        SYS_TargetSwrType = c.target;
        select(c.unit ? c.unit : "");
        if (!c.unit)
            InstallSelect = -1;
        EXPECT_EQ(Install_UnitConfigOffered(), c.offered) << c.what;
        Net_TestReset();
        // The id asked for is the same in every case; the selection decides which page opens, and
        // Page->id tells which one it was.
        ASSERT_EQ(CreatePage(0x73160008), 0) << c.what;
        ASSERT_NE(Page, nullptr);
        EXPECT_EQ(Page->id, c.page) << c.what;
        if (c.page != 0x73160908)
            continue;
        // A null pointer means there is no list, unlike the empty string a missing cell gives on
        // the switcher page.
        EXPECT_EQ(LS_GetData(1, 0, 0), nullptr) << c.what << ": no list";
        for (int id : {33, 35, 53, 54})
            EXPECT_EQ(BT_GetVisible(id), -1) << c.what << ": no button " << id;
        for (const std::string& l : lines())
            EXPECT_EQ(l.find("Unit Config"), std::string::npos) << c.what << ": " << l;
    }
}

TEST_F(UnitConfigPage, FileAutoConvertFollowsTheSwitcherSoftware)
{
    struct Case {
        int model;
        const char* version;
        bool offered;
    } cases[] = {{1, "5.42", true}, {2, "5.9.1", true}, {1, "5.41", false}, {16, "5.50", false}, {0, "6.00", false}};
    for (const Case& c : cases) {
        switchers(c.model, 512);
        qlx_strncpy(DEV_Swr[0].version, c.version, sizeof DEV_Swr[0].version);
        qlx_strncpy(DEV_Swr[1].version, "", sizeof DEV_Swr[1].version);
        EXPECT_EQ(UnitConfig_FileConvOffered(), c.offered) << c.model << " " << c.version;
    }
    switchers(1, 512);
    qlx_strncpy(DEV_Swr[0].version, "5.50", sizeof DEV_Swr[0].version);
    GL_Torvelin = 1;
    select("Menu");
    // select() marks row 1, so the selection is moved to row 0, the menu panel's own row.
    InstallSelect = 0;
    enter(0x73160208);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "Menu");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "On");
    EXPECT_FALSE(disabled(33));
    Net_TestReset();
    local("LOCAL@Unit Config@File Conv");
    // The setting was On, so the button asks for the opposite, 0. The Define line has to follow
    // the new value, not precede it.
    EXPECT_EQ(lines(), (std::vector<std::string>{"put Info@System Setup Data@File Auto Convert#0",
                                                 "put Engineering Setup@System@Network Config@Define#true"}));
    EXPECT_STREQ(pane_top()->title, "File Auto Convert");
    EngSetupTest_CloseAll();
    // With the software now below 5.42, the next tally must show "--" and grey the button, even
    // though the value it reports is 1.
    qlx_strncpy(DEV_Swr[0].version, "5.00", sizeof DEV_Swr[0].version);
    tally("Info@System Setup Data@File Auto Convert", "1");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "--");
    EXPECT_TRUE(disabled(33));
}

}  // namespace
