// The Config tab's sub-pages: the region table by model, the user tallies into both copies with
// unknown codes and the frame-memory processor codes, the edit marks, Clear and Execute; the
// logical M/E cases; the effects-unit channel cells and their subscriptions by model; the side
// flags block, the aspect per pair, the width steps; the switching timing by active line; the 3D
// menu; the setup lock and pictures at 800 x 600.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/busnames.h"
#include "base/device.h"
#include "base/globals.h"
#include "gui/pages/page_jump.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/swrsetup/config.h"
#include "pages/swrsetup/config_sub.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/buttons.h"
#include "support/screenshot.h"
#include "pages/swrsetup/config_3d.h"
#include "pages/swrsetup/keywipe.h"
#include "tables/pagetable.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

// Drives the Config tab's sub-pages through the message and network test helpers and checks what
// they show and what they send. A test usually sets the model or mode globals, enters a page,
// feeds it tally lines or button presses, then reads list cells, button states and the queued
// network lines. The globals must be set before the page is entered, because row counts,
// subscriptions and greyed buttons are checked as entering leaves them. Net_TestReset cuts the
// queue, so the lines read afterwards belong to the last action alone. Selections and model
// settings live in program globals, so a test that changes them depends on the teardown or on its
// own restoring.
const std::string C = "Engineering Setup@Switcher@Config@";
const std::string U = C + "User1-8 Config@";
const std::string LU = "LOCAL@" + C + "User1-8 Config";
const std::string SF = C + "Side Flags@";
using Lines = std::vector<std::string>;

// Fixture for the sub-pages. It installs the Config rows as well as the sub-page rows, since some
// tests start on the Config page and go on from there.
class SwrConfigSubPages : public SwrConfigTest {
protected:
    void SetUp() override { installGroups({PageRows_SwrConfig, PageRows_SwrConfigSub, PageRows_EngSetupFrame}); }
    // The side flag block and the chosen effects-unit row are globals that outlive a page. They go
    // back to the first row and a block of one before the base teardown runs, so the next test
    // starts from a known selection.
    void TearDown() override
    {
        SideFlags_ListSel = 0;
        SideFlags_ListNum = 1;
        SwiCnfFXUNowline = 0;
        SwrConfigTest::TearDown();
    }
    // Finds a row by its region text, because the same region has another index on another model.
    // It reads the table of the page last entered, so call it after enter. It returns -1 when the
    // model lacks the region, which the table test uses to check that Color Bkgd2 is absent on
    // 256.
    static int row(const char* region)
    {
        for (int r = 0; r < SwiUserConfRegionMax; ++r)
            if (strcmp(SwiUserConf[r].region, region) == 0)
                return r;
        return -1;
    }
    // Joins the edited copy and the tallied copy of a row's user, in that order: "User5/User2" is
    // a row edited to User5 while the last tally still says User2. The index is not checked, so
    // pass a row that was found.
    static std::string users(int r) { return std::string(SwiUserConf[r].user) + "/" + SwiUserConf_tly[r].user; }
};

// ---------------------------------------------------------------- User1-8 Config

TEST_F(SwrConfigSubPages, TheRegionTableHasItsRowsByModelWithContiguousNumbers)
{
    // Type 64 is the longest table with 69 rows. On 1024 and 512 AUX48 is followed directly by
    // Frame Memory Proc, and 256 has one row fewer than 64 because Color Bkgd2 is missing.
    const struct {
        int type;
        int rows;
        const char* after48;  // the row after AUX48
        bool bkgd2;
    } cases[] = {{64, 69, "Monitor1", true}, {1024, 61, "Frame Memory Proc", true}, {512, 61, "Frame Memory Proc", true},
                 {256, 68, "Monitor1", false}};
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        enter(SWUSER_PAGE);
        ASSERT_EQ(SwiUserConfRegionMax, c.rows) << c.type;
        EXPECT_EQ(LS_GetNData(1), c.rows) << c.type;
        // Looked up again on each pass, as the rows move with the model. The ASSERT keeps the
        // aux48 + 1 below from working on a failed lookup.
        const int aux48 = row("AUX48");
        ASSERT_GE(aux48, 0);
        EXPECT_STREQ(SwiUserConf[aux48 + 1].region, c.after48) << c.type;
        EXPECT_EQ(row("Color Bkgd2") >= 0, c.bkgd2) << c.type;
        // The number column must run 1, 2, 3 with no gap even where a model leaves regions out, so
        // index r carries the text r + 1.
        for (int r = 0; r < c.rows; ++r)
            EXPECT_EQ(atoi(SwiUserConf[r].no), r + 1) << c.type;
        // A worked number: on 1024 the processor row is numbered 51, which puts AUX48 at 50,
        // although the network code for the processor row stays 102 or 103. Row numbers and codes
        // are separate.
        if (c.type == 1024) {
            EXPECT_STREQ(LS_GetData(1, 0, row("Frame Memory Proc")), "51");
        }
        // One subscription for each of the eight users, whatever the number of rows.
        EXPECT_EQ(wfix::queued("add " + U).size(), 8u);
    }
}

// A tally lists the region codes that belong to one user. The page writes the user into both
// copies, so a tallied row never looks like an open edit. Codes are not row numbers: 46 and 47 are
// AUX1 and AUX2, 105 is CCR 2, and both 102 and 103 mean Frame Memory Proc.
TEST_F(SwrConfigSubPages, UserTalliesAssignInBothCopiesAndStopAtAnUnknownCode)
{
    enter(SWUSER_PAGE);
    const int aux1 = row("AUX1"), aux2 = row("AUX2"), fmp = row("Frame Memory Proc"), ccr2 = row("CCR 2");
    tally(U + "User3", "46,47");
    EXPECT_EQ(users(aux1), "User3/User3");
    EXPECT_EQ(users(aux2), "User3/User3");
    // A new tally of the user clears its rows first; code 103 means the processor row.
    tally(U + "User3", "103");
    EXPECT_EQ(users(aux1), "No Assign/No Assign");
    EXPECT_EQ(users(fmp), "User3/User3");
    // These run in order on one page, and each starts by taking User3 off its rows. In "105,0,102"
    // CCR 2 is assigned, the 0 ends the list and 102 is never reached. In "102,999,105" the
    // processor row keeps what it got before the unknown 999, and CCR 2 gets nothing.
    const struct {
        std::string value;
        const char* fmp;
        const char* ccr2;
    } cases[] = {
        {"0", "No Assign/No Assign", "No Assign/No Assign"},
        {"0,0", "No Assign/No Assign", "No Assign/No Assign"},
        {"", "No Assign/No Assign", "No Assign/No Assign"},
        {"105,0,102", "No Assign/No Assign", "User3/User3"},  // stops at the 0
        {"102,999,105", "User3/User3", "No Assign/No Assign"},  // abandoned at the unknown code
    };
    for (const auto& c : cases) {
        tally(U + "User3", c.value);
        EXPECT_EQ(users(fmp), c.fmp) << c.value;
        EXPECT_EQ(users(ccr2), c.ccr2) << c.value;
    }
    // 72 codes: only 69 fields are read, the rest ignored.
    std::string many;
    // The codes run from 46 to 93 and then start again at 46, so they stay within the AUX codes
    // and the last 24 are repeats. Field 1 is AUX1, the row checked below.
    for (int i = 0; i < 72; ++i)
        many += (i ? "," : "") + std::to_string(46 + (i % 48));
    tally(U + "User5", many);
    EXPECT_EQ(users(aux1), "User5/User5");
    tally("LOCAL@" + U + "User5", "0");  // the page's own lines are no tallies
    EXPECT_EQ(users(aux1), "User5/User5");
}

// Follows an edit through its life: a press changes the edited copy alone, Clear puts the tallied
// user back, and Execute sends the whole edited table. The row texts, the yellow cell and the
// button's undecided mark must agree at each stage.
TEST_F(SwrConfigSubPages, AnEditIsMarkedUndecidedUntilClearAndExecuteSendsEveryUser)
{
    enter(SWUSER_PAGE);
    const int aux2 = row("AUX2"), fmp = row("Frame Memory Proc");
    tally(U + "User2", "47");
    select(aux2);
    EXPECT_TRUE(lit(34));
    press(LU, "USER5");
    EXPECT_EQ(users(aux2), "User5/User2");
    EXPECT_EQ(listStatus(1, 2, aux2), LST_YELLOW);
    EXPECT_TRUE(lit(49));
    // The User5 button is lit as the chosen value but still marked undecided, since no tally has
    // confirmed it.
    EXPECT_NE(FindButton(49)->undecided, 0);
    press(LU + "@Clear", "*");
    EXPECT_EQ(users(aux2), "User2/User2");
    EXPECT_EQ(listStatus(1, 2, aux2), LST_NORMAL);
    EXPECT_TRUE(lit(34));

    select(fmp);
    press(LU, "USER3");
    select(0);
    press(LU, "No Assign");
    // Drops the lines of entering the page so that the comparison below sees what Execute sent and
    // nothing else.
    Net_TestReset();
    press(LU + "@Execute", "*");
    // One line for each user in order, changed or not. A user without rows is sent as 0, which
    // clears it at the receiver. The one processor row goes out as both of its codes, 102 and 103,
    // and AUX2 is back at User2 because the earlier edit was cleared.
    EXPECT_EQ(lines(), (Lines{"put " + U + "User1#0", "put " + U + "User2#47", "put " + U + "User3#102,103",
                              "put " + U + "User4#0", "put " + U + "User5#0", "put " + U + "User6#0",
                              "put " + U + "User7#0", "put " + U + "User8#0"}));
    // The knob counts from 1 and the now line from 0, hence aux2 + 1. The value 70 lies beyond the
    // 69 rows of even the longest model table, so the now line must stay where it was.
    SendMessage(LMSG_KNOBVAR, 1, aux2 + 1, 0, 0);
    EXPECT_EQ(SwiUserConfNowline, aux2);
    SendMessage(LMSG_KNOBVAR, 1, 70, 0, 0);
    EXPECT_EQ(SwiUserConfNowline, aux2);
}

// The assignment arrives as a case name, and the page turns it into four list rows. The page is
// then entered again in 3D mode, where the four case buttons and the third row go grey.
TEST_F(SwrConfigSubPages, LogicalMeAssignShowsTheCaseAndIgnoresOtherValues)
{
    enter(SWLOGME_PAGE);
    // The page's own subscription beside the buttons' (which light themselves from it).
    EXPECT_GE(wfix::queued("add " + C + "Logical M/E Assign").size(), 1u);
    // The order matters: case4 is not a known name, so its expected cells repeat those of the
    // default line just before it. Moved elsewhere in the table, it would need other values.
    const struct {
        const char* value;
        const char* logical[4];
    } cases[] = {
        {"case2", {"M/E-2", "M/E-1", "-", "M/E-3"}},
        {"default", {"-", "M/E-1", "M/E-2", "M/E-3"}},
        {"case4", {"-", "M/E-1", "M/E-2", "M/E-3"}},  // ignored: the last stays
        {"case1", {"M/E-1", "-", "M/E-2", "M/E-3"}},
    };
    for (const auto& c : cases) {
        tally(C + "Logical M/E Assign", c.value);
        for (int r = 0; r < 4; ++r)
            EXPECT_STREQ(LS_GetData(1, 1, r), c.logical[r]) << c.value << " " << r;
    }
    SYS_3DMode = 1;
    enter(SWLOGME_PAGE);
    for (int id : {49, 50, 51, 52})
        EXPECT_TRUE(grey(id));
    EXPECT_EQ(listStatus(1, 0, 2), LST_GREY);
}

// ---------------------------------------------------------------- FXU Config

TEST_F(SwrConfigSubPages, FxuChannelsFollowTheModelAndACellFlipsAtOnce)
{
    // Type 64 subscribes to four banks of eight channels, 32 paths. Type 256 has its own page id
    // and takes 8 paths. P/P channel 2 must be there once in both.
    const struct {
        int type;
        PageId page;
        size_t subs;
    } models[] = {{64, SWFXU_PAGE, 32}, {256, SWFXU_E_PAGE, 8}};
    for (const auto& m : models) {
        SYS_TargetSwrType = m.type;
        enter(m.page);
        EXPECT_EQ(wfix::queued("add " + C + "FXU Config@").size(), m.subs) << m.type;
        EXPECT_EQ(wfix::queued("add " + C + "FXU Config@P/P@2#").size(), 1u) << m.type;
    }
    SYS_TargetSwrType = 64;
    enter(SWFXU_PAGE);
    tally(C + "FXU Config@M/E-2@3", "true");
    tally(C + "FXU Config@M/E-2@9", "true");  // no such channel
    // Channel 9 and the bank name "Bank" must be dropped before they are used as a column or a
    // row. The checks below then find channel 3 on for M/E-2 and still blank for M/E-1.
    tally(C + "FXU Config@Bank@3", "true");   // no bank
    EXPECT_STREQ(LS_GetData(1, 3, 1), "On");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "  ");
    select(1);
    EXPECT_TRUE(lit(19));
    Net_TestReset();
    // The cell was On, so the press blanks it and sends false. The row comes from the select
    // above, as the pressed path names a channel and no bank.
    press("LOCAL@" + C + "FXU Config@Ch3", "*");
    EXPECT_STREQ(LS_GetData(1, 3, 1), "  ");
    EXPECT_EQ(lines(), (Lines{"put " + C + "FXU Config@M/E-2@3#false"}));
    press("LOCAL@" + C + "FXU Config@Ch8", "*");
    // Without a channel number nothing may be sent, so the last line is still that of channel 8
    // and the count stays at 2.
    press("LOCAL@" + C + "FXU Config@Ch", "*");
    EXPECT_EQ(lines().back(), "put " + C + "FXU Config@M/E-2@8#true");
    EXPECT_EQ(lines().size(), 2u);
}

// ---------------------------------------------------------------- Side Flags

TEST_F(SwrConfigSubPages, TheSideFlagBlockStaysWithinTheHundredAndTwentyEightPairs)
{
    // A name takes two steps: pair 1 is assigned source 4 through SYS_XptAssignV, and source 4 is
    // named "VTR 5". Both are in place before the page is entered.
    BusNames_Create();
    BusNames_Set(BUS_XptSrc, BUS_XPTSRC_MAX, 4, "VTR 5");
    SYS_XptAssignV[0] = 4;
    enter(SWSIDE_PAGE);
    EXPECT_EQ(LS_GetNData(1), 128);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "VTR 5");
    EXPECT_STREQ(LS_GetData(1, 0, 127), "128");
    // Start 120 with length 20 would end at 140, so the start is pulled back to 128 - 20 = 108 and
    // the length is kept. The block covers rows 108 to 127, and the first knob shows 109 because
    // it counts from 1.
    SendMessage(LMSG_LISTSEL, 1, 120, 0, 0);
    SendMessage(LMSG_KNOBVAR, 2, 20, 0, 0);
    EXPECT_EQ(SideFlags_ListSel, 108);
    EXPECT_EQ(SideFlags_ListNum, 20);
    EXPECT_EQ(Knob[0].value, 109);
    EXPECT_TRUE(LS_IsSelected(1, 108) && LS_IsSelected(1, 127) && !LS_IsSelected(1, 107));
    // A length of 128 leaves 0 as the one possible start and turns on the list's ALL state.
    SendMessage(LMSG_KNOBVAR, 2, 128, 0, 0);
    EXPECT_EQ(SideFlags_ListSel, 0);
    EXPECT_TRUE(LS_GetALL(1));
    // With ALL switched off in the list, the flash message must bring the length down from 128 to
    // 1.
    LS_SetALL(1, 0);
    SendMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
    EXPECT_EQ(SideFlags_ListNum, 1);
    // A source name not received (no entry at all) shows as an empty cell.
    BusNames_Free();
    enter(SWSIDE_PAGE);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "");
    // Puts the shared assignment and the name table back. Without this, later tests in the program
    // would run without a name table.
    SYS_XptAssignV[0] = 0;
    BusNames_Create();
}

TEST_F(SwrConfigSubPages, AspectGoesToEverySelectedPairAndWidthStepsAreReadBack)
{
    enter(SWSIDE_PAGE);
    EXPECT_EQ(wfix::queued("add " + SF + "Aspect").size(), 1u);
    EXPECT_EQ(wfix::queued("add " + SF + "Width@").size(), 3u);
    // Row 4 with a length of 3 is pairs 5, 6 and 7. The network counts pairs from 1, and each pair
    // goes out as a line of its own.
    SendMessage(LMSG_LISTSEL, 1, 4, 0, 0);
    SendMessage(LMSG_KNOBVAR, 2, 3, 0, 0);
    Net_TestReset();
    press("LOCAL@" + SF + "Aspect", "4:3");
    EXPECT_EQ(lines(), (Lines{"put " + SF + "Aspect#5,4:3", "put " + SF + "Aspect#6,4:3", "put " + SF + "Aspect#7,4:3"}));
    // In turn: a pair above 128, a missing value, a third field, a pair that is no number, and a
    // pair below 1. Row 4 must stay empty after all of them, which also shows that the press above
    // filled no cell: the list waits for the tally.
    for (const char* bad : {"129,4:3", "5", "5,4:3,x", "x,4:3", "0,16:9"})
        tally(SF + "Aspect", bad);
    EXPECT_STREQ(LS_GetData(1, 2, 4), "");
    tally(SF + "Aspect", "5,4:3");
    EXPECT_STREQ(LS_GetData(1, 2, 4), "4:3");
    EXPECT_TRUE(lit(34));
    tally(SF + "Aspect", "6,16:9 wide");  // cut to seven characters
    EXPECT_STREQ(LS_GetData(1, 2, 5), "16:9 wi");

    const ButtonRecord* w = FindButton(49);
    ASSERT_NE(w, nullptr);
    Net_TestReset();
    // Touching the Width button replaces the knob set and asks for the three widths. The passes
    // give the page time to do so before the knobs are read.
    touch((w->x1 + w->x2) / 2, (w->y1 + w->y2) / 2);
    h_.pass(2);
    EXPECT_EQ(knobs(), "V/K Pair No|Num|Left|Right|All");
    EXPECT_EQ(wfix::queued("read " + SF + "Width@").size(), 3u);
    Net_TestReset();
    // The message carries the address of the step, not its value, so the variable must live until
    // the message has been handled. Knob 3 is Left, and turning it sends a relative "diff0.50"
    // followed by a read to learn the resulting width.
    double step = 0.5;
    SendMessage(LMSG_KNOBDIFF, 3, (MsgArg)&step, 0, 0);
    EXPECT_EQ(lines(), (Lines{"put " + SF + "Width@Left#diff0.50", "read " + SF + "Width@Left"}));
    Net_TestReset();
    // A typed value is sent as it stands, without the diff prefix, and is read back in the same
    // way.
    NB_SendValue2(5, -20.5);  // typed in the knob window
    EXPECT_EQ(lines(), (Lines{"put " + SF + "Width@All#-20.50", "read " + SF + "Width@All"}));
    tally(SF + "Width@Left", "12.25");
    tally(SF + "Width@Right", "wide");  // no digits: the knob keeps its value
    // Messages number the knobs from 1 and the Knob array from 0, so Left is knob 3 in the message
    // above and Knob[2] here.
    EXPECT_DOUBLE_EQ(Knob[2].value, 12.25);
    EXPECT_DOUBLE_EQ(Knob[3].value, 0);
}

// ---------------------------------------------------------------- Switching Timing, 3D Config

TEST_F(SwrConfigSubPages, SwitchingTimingShutsFieldsByActiveLineAnd3DConfigNeeds3DMode)
{
    // Copies of the record and the pointer, put back after the loop. Both are shared by the whole
    // program.
    DeviceRecord saved = DEV_Swr[0];
    DeviceRecord* savedMy = DEV_MySwr[0];
    DEV_MySwr[0] = &DEV_Swr[0];
    const struct {
        int line;
        std::vector<int> off;
    } cases[] = {{4, {}}, {5, {17, 19}}, {3, {17, 19}}};
    // Button 18 is checked in all three cases although it is never in the off list: it has to stay
    // usable where 17 and 19 are shut.
    for (const auto& c : cases) {
        DEV_Swr[0].active_line = c.line;
        enter(SWTIMING_PAGE);
        for (int id : {17, 18, 19}) {
            bool off = false;
            for (int o : c.off)
                off |= o == id;
            EXPECT_EQ(grey(id), off) << c.line << " " << id;
        }
    }
    DEV_Swr[0] = saved;
    DEV_MySwr[0] = savedMy;
    tally(C + "Switching Timing", "Field 1");
    EXPECT_TRUE(lit(18));
    for (int mode : {0, 1}) {
        SYS_3DMode = mode;
        enter(SW3D_PAGE);
        EXPECT_EQ(grey(17), !mode);
        EXPECT_EQ(grey(19), !mode);
    }
}

// The lock is set before the page is entered, so the buttons are checked in the state the page
// gives them on opening.
TEST_F(SwrConfigSubPages, ALockedPageShutsItsButtons)
{
    const struct {
        PageId page;
        std::vector<int> ids;
    } cases[] = {
        {SWUSER_PAGE, {33, 36, 38, 49, 53, 54}},
        {SWLOGME_PAGE, {49, 50, 51, 52}},
        {SWFXU_PAGE, {17, 20, 33, 36}},
        {SWTIMING_PAGE, {17, 18, 19}},
    };
    for (const auto& c : cases) {
        lock(c.page);
        enter(c.page);
        for (int id : c.ids)
            EXPECT_TRUE(grey(id)) << std::hex << c.page << std::dec << " " << id;
    }
}

TEST_F(SwrConfigSubPages, TheConfigPageLeadsToEverySubPage)
{
    const struct {
        int button;
        PageId page;
    } cases[] = {{22, SWUSER_PAGE}, {52, SWLOGME_PAGE}, {21, SWFXU_PAGE}, {53, SWSIDE_PAGE},
                 {18, SWTIMING_PAGE}};
    // 3D mode greys button 52 on the Config page, and a click on it would then not reach the
    // logical M/E page.
    SYS_3DMode = 0;
    // A click leaves Config, so Config is entered anew for each button. The click goes to the
    // middle of the button's own record and so follows a change of layout.
    for (const auto& c : cases) {
        enter(SWCNF_PAGE);
        const ButtonRecord* b = FindButton(c.button);
        ASSERT_NE(b, nullptr) << c.button;
        pagejump::click(h_, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
        EXPECT_EQ(GL_NowPage, c.page) << c.button;
    }
    enter(SWCNF_PAGE);
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7331.4"));
    EXPECT_EQ(GL_NowPage, (PageId)SWUSER_PAGE);
}

// The twelve rows of these pages stand in the program's table on the switcher set-up frame, are
// off the list of pages not built, and the model rules pick or refuse them.
TEST_F(SwrConfigSubPages, TheTwelveRowsAreInTheProgramTableAndTheModelRulesApply)
{
    // On failure the call stores the id of the offending page here, and the ASSERT prints it.
    PageId bad = 0;
    const int rows = PageTable_Assemble(&bad);
    ASSERT_GE(rows, 1) << std::hex << bad;
    const PageId ids[] = {SWUSER_PAGE, SWLOGME_PAGE, SWFXU_PAGE, SWFXU_E_PAGE, SWSIDE_PAGE, SWTIMING_PAGE,
                          SW3D_PAGE, SW3D_INPUT_PAGE, SW3D_FMOUT_PAGE, SWKW_PAGE, SWKW_SHOWKEY_PAGE,
                          SWKW_AUTODROP_PAGE};
    for (PageId id : ids) {
        const PageRecord* found = nullptr;
        for (int i = 0; i < rows; ++i)
            if (PageTable[i].id == id)
                found = &PageTable[i];
        ASSERT_NE(found, nullptr) << std::hex << id;
        EXPECT_STREQ(found->names[1], "Switcher") << std::hex << id;
        // The list of unbuilt pages ends with a zero id.
        for (const PageId* n = PageTable_NotYetBuilt; *n; ++n)
            EXPECT_NE(*n, id) << std::hex << id;
    }
    const struct {
        int type;
        PageId asked, shown;
    } cases[] = {
        {256, SWFXU_PAGE, SWFXU_E_PAGE}, {64, SWFXU_PAGE, SWFXU_PAGE}, {64, SWSIDE_PAGE, SWSIDE_PAGE},
        {1, SWSIDE_PAGE, SWCNF_PAGE},    {8, SWSIDE_PAGE, SWCNF_PAGE},
    };
    // Config is opened first so that a refused page has a known page to show. Type 256 answers
    // SWFXU_PAGE with its own row, and types 1 and 8 refuse SWSIDE_PAGE, which leaves Config on
    // display.
    for (const auto& c : cases) {
        SYS_TargetSwrType = SYS_RefSwrType = c.type;
        enter(SWCNF_PAGE);
        GL_CreatePage = c.asked;
        h_.pass(3);
        // The page keeps the id asked for; the row shown is the model's.
        ASSERT_NE(Page, nullptr);
        EXPECT_EQ(Page->id, c.shown) << c.type << " " << std::hex << c.asked;
    }
}

// Compares the 800 x 600 screen with a reference picture and gives 0 when they match. The unnamed
// namespace lets another test source have its own function of this name.
long picture(const char* name)
{
    return shot::compareWithReference(std::string("gui/pages/swrsetup/data/") + name, 0, 0, 800, 600,
                                      "KW4_SWRSETUP_WRITE_REFERENCE");
}

// The pictures share one run, so the model is set before each enter and what is fed in stays small
// and fixed. The passes before a shot let the page finish drawing.
TEST_F(SwrConfigSubPages, PicturesOfTheSubPages)
{
    enter(SWUSER_PAGE);
    tally(U + "User1", "106,46,47");
    tally(U + "User2", "48");
    select(2);
    // Leaves an open edit on the third row, so that the picture includes the marks of an undecided
    // value.
    press(LU, "USER4");
    h_.pass(5);
    EXPECT_EQ(picture("user18config.png"), 0);
    SYS_TargetSwrType = 1024;
    enter(SWUSER_PAGE);
    // Row 52, counted from 1, lies just after the processor row 51 on this model, which brings the
    // part that differs from type 64 into the picture.
    SendMessage(LMSG_KNOBVAR, 1, 52, 0, 0);
    h_.pass(5);
    EXPECT_EQ(picture("user18config_1024.png"), 0);
    SYS_TargetSwrType = 64;
    enter(SWLOGME_PAGE);
    tally(C + "Logical M/E Assign", "case2");
    h_.pass(5);
    EXPECT_EQ(picture("logicalme.png"), 0);
    enter(SWFXU_PAGE);
    tally(C + "FXU Config@M/E-1@1", "true");
    tally(C + "FXU Config@P/P@8", "true");
    h_.pass(5);
    EXPECT_EQ(picture("fxuconfig.png"), 0);
    SYS_TargetSwrType = 256;
    enter(SWFXU_E_PAGE);
    h_.pass(5);
    EXPECT_EQ(picture("fxuconfig_256.png"), 0);
    SYS_TargetSwrType = 64;
    enter(SWSIDE_PAGE);
    tally(SF + "Aspect", "1,16:9");
    tally(SF + "Aspect", "2,4:3");
    // Pairs 1 to 3 are selected while two of them have an aspect, so the picture shows filled and
    // empty cells within the block.
    SendMessage(LMSG_KNOBVAR, 2, 3, 0, 0);
    h_.pass(5);
    EXPECT_EQ(picture("sideflags.png"), 0);
    enter(SWTIMING_PAGE);
    h_.pass(5);
    EXPECT_EQ(picture("swrtiming.png"), 0);
}

}  // namespace
