// Start Up and Initialize: the 21 start-up paths of entering and leaving, the tally rule of
// both copies, the greying rules, Execute sending only changed fields, both Defines with their
// waits, the power-on file load, the Initialize choices with their partners, the processors'
// lines before the panels', the menu macro registers after a panel All Clear, and the setup
// lock.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "base/setupmenu.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "services/mmregs.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/startup.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace wfix;

namespace {

// The prefix without LOCAL@ is used for tallies and for the lines expected in the queue; the
// LOCAL@ ones are what press() hands to a page as a button's path.
const std::string kSU = "Engineering Setup@System@Start Up@";
const std::string kLSU = "LOCAL@Engineering Setup@System@Start Up@";
const std::string kLIN = "LOCAL@Engineering Setup@System@Initialize@";

// Each test starts with cleared start-up tables and five devices, whose rows are 0 PNL1, 1 SWR1, 2
// SWR2, 3 FXU1 and 4 FXU2. The row numbers in the tests rely on that order. A test then opens a
// page with enter(), feeds it with report() and press(), and checks the tables, the list cells or
// the queued lines.
class StartupPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_Startup}));
        keep(SetupLock, EngSetup_InitialProgressHook, DEV_MyAll, DEV_MySwr, DEV_MyFxu, SYS_MyAllMax, SYS_MySwrMax,
             SYS_MyFxuMax, SYS_MyPnl, DEV_Swr[0].model_type, DEV_Swr[1].model_type);
        memset(Startup, 0, sizeof Startup);
        memset(Startup_tly, 0, sizeof Startup_tly);
        StartupMax = 0;
        StartupSelect = -1;
        InitializeSelect = 0;
        devices({"PNL1", "SWR1", "SWR2", "FXU1", "FXU2"});
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        leaveThenRestore();
        // The dual link flag is not among the values handed to keep(), so it is cleared by hand;
        // left set, it would tie SWR1 and SWR2 together in the next test.
        DEV_Swr[0].function[31] = 0;
    }
    // My devices in this order: PNLn, SWRn, FXUn names, numbered from their names.
    void devices(std::vector<std::string> names)
    {
        // The pointer tables are emptied before records_ is refilled, so no entry from an earlier
        // call still points at an old record.
        memset(DEV_MyAll, 0, sizeof(DeviceRecord*) * 3 * DEV_MAX);
        memset(DEV_MySwr, 0, sizeof(DeviceRecord*) * DEV_MAX);
        memset(DEV_MyFxu, 0, sizeof(DeviceRecord*) * DEV_MAX);
        // Sized once, before the loop takes addresses into it; growing it row by row could move
        // the records and leave DEV_MyAll and DEV_MyFxu dangling.
        records_.assign(names.size(), DeviceRecord{});
        SYS_MyAllMax = SYS_MySwrMax = SYS_MyFxuMax = 0;
        SYS_MyPnl = 1;
        for (size_t i = 0; i < names.size(); ++i) {
            DeviceRecord* r = &records_[i];
            const std::string& n = names[i];
            if (n.compare(0, 3, "SWR") == 0) {
                // Switchers use the global records, SWR1 being DEV_Swr[0], so a test that sets
                // DEV_Swr[0].model_type or function[31] changes the very device the page lists.
                // Only one digit is read from the name.
                r = &DEV_Swr[n[3] - '1'];
                DEV_MySwr[SYS_MySwrMax++] = r;
            } else if (n.compare(0, 3, "FXU") == 0) {
                DEV_MyFxu[SYS_MyFxuMax++] = r;
            }
            strcpy(r->name, n.c_str());
            // Three letters, a fixed middle and the number from the last character: "SWR2" gives
            // "SWR001D002".
            snprintf(r->id, sizeof r->id, "%.3s001D%03d", n.c_str(), n.back() - '0');
            DEV_MyAll[SYS_MyAllMax++] = r;
        }
    }
    // Sends the message a button would send. It carries bare pointers to the two strings, which
    // hold only as long as the caller's arguments live.
    static void press(const std::string& path, const std::string& value)
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value.c_str(), 0, 0);
    }
    // Moves the line of list 1 first and then sends the selection message, so a handler that asks
    // the list for its line finds the new row.
    static void select(int row)
    {
        LS_SetNowLine(1, row);
        SendMessage(LMSG_LISTSEL, 1, row, 0, 0);
    }
    static std::vector<std::string> sent(const std::string& marker = "Engineering Setup@System@") { return queued(marker); }
    // Joins the first columns of a row of list 1 with bars, as in "SWR1|-|-|-". Start Up is read
    // with 4 columns, Initialize with 5, the last being the choice.
    static std::string cells(int row, int columns)
    {
        std::string s;
        for (int c = 0; c < columns; ++c)
            s += std::string(c ? "|" : "") + LS_GetData(1, c, row);
        return s;
    }
    void answer(const char* caption) { EngSetupTest_Answer(h_, caption); }
    // The list number counts from 1 while List counts from 0, and the arguments are column then
    // row, the reverse of the array: status(1, 2, 0) reads List[0].status[0][2].
    static int status(int list, int column, int row) { return List[list - 1].status[row][column]; }
    // Reports all three settings of a device.
    static void report(const std::string& d, const char* mode, const char* setup, const char* init)
    {
        tally(kSU + "Resume@" + d, mode);
        tally(kSU + "Setup@" + d, setup);
        tally(kSU + "Init Status@" + d, init);
    }

    // Backs the panel and unit entries of the device tables; the slots of switchers stay blank
    // because their entries point into DEV_Swr.
    std::vector<DeviceRecord> records_;
};

TEST_F(StartupPages, EnteringAddsTheTwentyOnePathsInOrderAndLeavingRemovesThem)
{
    enter(0x73140000);
    std::vector<std::string> want;
    // FXU3 and FXU4 are not among the fixture's devices, yet their paths are expected: the set is
    // a fixed 7 devices by 3 settings, 21 paths, whereas the list has only the 5 rows of
    // StartupMax.
    for (const char* d : {"PNL1", "SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"})
        for (const char* k : {"Resume", "Setup", "Init Status"})
            want.push_back("add " + kSU + k + "@" + d);
    EXPECT_EQ(sent("add " + kSU), want);
    EXPECT_EQ(queued("read Info@Operation Setup Data@Auto Load").size(), 1u);
    // New devices show "-" until reported; the first tally sets both copies.
    EXPECT_EQ(StartupMax, 5);
    EXPECT_EQ(cells(1, 4), "SWR1|-|-|-");
    report("SWR1", "Custom", "User", "Factory");
    EXPECT_EQ(cells(1, 4), "SWR1|Custom|User|Factory");
    EXPECT_STREQ(Startup_tly[1].setup, "User");
    tally(kSU + "Resume@SWR9", "Custom");  // no such row
    tally(kSU + "Resume@PNL2", "Custom");  // not one of the 21
    Net_TestReset();
    // Opening another page is what makes Start Up leave and drop its paths.
    CreatePage(0x00110000);
    // Only the verb differs, so swapping the three letters of "add" also demands the same order on
    // removal.
    for (std::string& l : want)
        l.replace(0, 3, "remove");
    EXPECT_EQ(sent("remove " + kSU), want);
}

TEST_F(StartupPages, ResumeGreysSetupAndInitialStatusAndIsRefusedForUnitsAndSomeModels)
{
    DEV_Swr[0].model_type = 2;
    enter(0x73140000);
    report("PNL1", "Custom", "User", "User");
    select(0);
    // Checked before the press, so that the greying below is known to come from Resume.
    EXPECT_EQ(BT_GetVisible(49), BTE_ENABLED);
    press(kLSU + "Start Up Mode", "Resume");
    EXPECT_STREQ(Startup[0].mode, "Resume");
    for (int b : {49, 50, 51, 52})
        EXPECT_EQ(BT_GetVisible(b), BTE_DISABLED) << b;
    EXPECT_EQ(BT_GetVisible(33), BTE_ENABLED);
    // Row 1 is SWR1, where button 33 depends on the model: 2 allows it, 512 and 1024 do not. Row 3
    // is FXU1, a unit, which is refused even with the switcher's model back at 2.
    struct {
        int row, model, want;
    } cases[] = {{1, 2, BTE_ENABLED}, {1, 512, BTE_DISABLED}, {1, 1024, BTE_DISABLED}, {3, 2, BTE_DISABLED}};
    for (auto& c : cases) {
        DEV_Swr[0].model_type = c.model;
        // The row is selected after the model changes, so the greying is worked out with the new
        // model.
        select(c.row);
        EXPECT_EQ(BT_GetVisible(33), c.want) << c.row << " model " << c.model;
    }
}

TEST_F(StartupPages, ExecuteSendsOnlyChangedFieldsAndAlwaysAsks)
{
    enter(0x73140000);
    report("PNL1", "Custom", "User", "User");
    report("SWR1", "Resume", "User", "User");
    Net_TestReset();
    // Nothing has been edited yet: the question still appears, and Yes sends no line.
    press(kLSU + "Execute", "*");
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    answer("Yes");
    EXPECT_TRUE(sent("put ").empty());
    select(1);
    // Custom goes first because Setup is greyed while the mode is Resume.
    press(kLSU + "Start Up Mode", "Custom");
    press(kLSU + "Setup", "Factory");
    select(0);
    press(kLSU + "Initial Status", "Factory");
    Net_TestReset();
    press(kLSU + "Execute", "*");
    // No must keep the edits, since the next Execute is expected to send the same three changes.
    answer("No");
    EXPECT_TRUE(sent("put ").empty());
    press(kLSU + "Execute", "*");
    answer("Yes");
    // Lines follow the rows and not the order of editing: PNL1 was changed last but goes out
    // first. Initial Status of SWR1 was not touched, so it has no line.
    EXPECT_EQ(sent("put "), (std::vector<std::string>{"put " + kSU + "Init Status@PNL1#Factory",
                                                     "put " + kSU + "Resume@SWR1#Custom",
                                                     "put " + kSU + "Setup@SWR1#Factory"}));
    // The echoes bring the tally copy up and clear the marks; Clear takes back what is left.
    report("SWR1", "Custom", "Factory", "User");
    EXPECT_EQ(status(1, 1, 1), LST_NORMAL);
    press(kLSU + "Start Up Mode", "Resume");
    // Row 0 is still selected, so the press changed PNL1. Yellow marks a mode that differs from
    // the reported one, and Setup turns grey under Resume.
    EXPECT_EQ(status(1, 1, 0), LST_YELLOW);
    EXPECT_EQ(status(1, 2, 0), LST_GREY);
    press(kLSU + "Clear", "*");
    // Both pending edits of PNL1 are undone, the mode just set and the Initial Status that was
    // sent but never echoed, because Clear goes back to the last reported values.
    EXPECT_EQ(cells(0, 4), "PNL1|Custom|User|User");
}

TEST_F(StartupPages, DualLinkSetsBothSwitchersAndDefinesWaitOnTheClock)
{
    DEV_Swr[0].function[31] = 1;
    enter(0x73140000);
    ASSERT_TRUE(isDualProc_DualLink());
    report("SWR1", "Custom", "User", "User");
    report("SWR2", "Custom", "User", "User");
    select(1);
    press(kLSU + "Setup", "Factory");
    // Only SWR1, row 1, is selected; SWR2 in row 2 follows through the dual link.
    EXPECT_STREQ(Startup[2].setup, "Factory");
    Net_TestReset();
    const uint64_t before = FakeClock::delayed;
    press(kLSU + "Setup Define", "*");
    answer("Yes");
    EXPECT_EQ(sent("put "), (std::vector<std::string>{"put " + kSU + "Setup Define#SWR1", "put " + kSU + "Setup Define#SWR2"}));
    // The wait runs on the fake clock, so it can be checked exactly: 100 * 98 = 9800 for this
    // define to both switchers, and 50 * 98 = 4900 for the one to FXU1 below.
    EXPECT_EQ(FakeClock::delayed - before, 100u * 98u);
    select(3);
    Net_TestReset();
    const uint64_t before2 = FakeClock::delayed;
    press(kLSU + "Initial Status Define", "*");
    answer("Yes");
    EXPECT_EQ(sent("put "), (std::vector<std::string>{"put " + kSU + "Initial Status Define#FXU1"}));
    EXPECT_EQ(FakeClock::delayed - before2, 50u * 98u);
}

TEST_F(StartupPages, PowerOnFileLoadSendsTheOppositeOfTheLamp)
{
    enter(0x73140000);
    for (const char* reported : {"true", "false"}) {
        tally("Info@Operation Setup Data@Auto Load", reported);
        h_.pass();
        Net_TestReset();
        // The press carries just "*", so the value sent has to come from the last tally: a
        // reported "true" must give "false", and the reverse.
        press("LOCAL@Info@Operation Setup Data@Auto Load", "*");
        EXPECT_EQ(sent("Auto Load"),
                  (std::vector<std::string>{std::string("put Info@Operation Setup Data@Auto Load#") +
                                            (strcmp(reported, "true") == 0 ? "false" : "true")}));
    }
}

TEST_F(StartupPages, SetupLockGreysTheEditingButtons)
{
    // The menu is built with the fixture's own page table set aside; the table must be back before
    // enter() looks up a page.
    Page_SetTable(nullptr);
    setupmenu_init();
    Page_SetTable(table_.data());
    int k = 0;
    // The entry is found by its page id, and the assertion stops the test before a missing entry
    // could lead to a write past the menu's end.
    while (k < SetupMenu_Max && SetupMenu[k].id != 0x73140000u)
        ++k;
    ASSERT_LT(k, SetupMenu_Max);
    SetupMenu[k].locked = 1;
    SetupMenu[k].lockable = 1;
    SetupLock.enabled = 1;
    enter(0x73140000);
    report("PNL1", "Custom", "User", "User");
    select(0);
    for (int b : {33, 34, 35, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(BT_GetVisible(b), BTE_DISABLED) << b;
    // The lock is still on, but it works per entry: the Start Up entry is locked, so the
    // Initialize page keeps its buttons.
    enter(0x73150000);
    for (int b : {33, 34, 54})
        EXPECT_EQ(BT_GetVisible(b), BTE_ENABLED) << b;
}

// ---------------------------------------------------------------- Initialize

TEST_F(StartupPages, InitializeChoicesToggleAndPickTheirText)
{
    enter(0x73150000);
    EXPECT_EQ(InitializeMax, 5);
    report("SWR1", "Custom", "User", "Factory");
    EXPECT_EQ(cells(1, 5), "SWR1|Custom|User|Factory|");
    // Execute without a choice shows nothing.
    press(kLIN + "Execute", "*");
    // No choice means no question box, unlike Start Up, where Execute asks even with nothing
    // changed.
    EXPECT_EQ(GetWindow(), 0);
    select(1);
    press(kLIN + "Initialize", "Reset");
    EXPECT_STREQ(Initialize[1].choice, "Reset");
    EXPECT_EQ(status(1, 4, 1), LST_YELLOW);
    // Pressing the choice a row already has takes it back and clears its yellow mark; the third
    // press sets it again so that Execute has something to ask about.
    press(kLIN + "Initialize", "Reset");
    EXPECT_STREQ(Initialize[1].choice, "");
    EXPECT_EQ(status(1, 4, 1), LST_NORMAL);
    press(kLIN + "Initialize", "Reset");
    press(kLIN + "Execute", "*");
    EXPECT_STREQ(Window_BoxText(), "This operation will cause the system to\nreboot.\n\nContinue?");
    answer("No");
    select(4);
    press(kLIN + "Initialize", "All Clear");
    press(kLIN + "Execute", "*");
    // The question depends on the choice: Reset warns of a reboot, All Clear of the loss of data.
    EXPECT_STREQ(Window_BoxText(), "This operation will cause all data to be\ninitialized.\n\nContinue?");
    answer("No");
}

TEST_F(StartupPages, InitializeSendsProcessorsFirstThenPanelsAndClearsTheMacroRegisters)
{
    // The hook is a plain function pointer, so its lambda cannot capture; it can reach this
    // variable only because it is static. The value is set again below since a static outlives one
    // run of the test.
    static int g_progress = -1;
    g_progress = -1;
    strcpy(reg_data[0].name, "OLD1");
    MenuMacroEvent event{};
    // The register gets a chain made by mm_chain_copy and not the address of the local event, so
    // that clearing the register does not work on a stack object.
    reg_data[0].first = mm_chain_copy(&event);
    EngSetup_InitialProgressHook = [](int arg) { g_progress = arg; return 0; };
    enter(0x73150000);
    select(1);
    press(kLIN + "Initialize", "Reset");
    select(0);
    press(kLIN + "Initialize", "All Clear");
    Net_TestReset();
    static std::vector<std::string> g_order;
    g_order.clear();
    const uint64_t before = FakeClock::delayed;
    press(kLIN + "Execute", "*");
    answer("Yes");
    EXPECT_EQ(g_progress, 0);
    // Row order would put PNL1 first; the switcher's line has to precede it. Each line carries the
    // choice and the device name, joined by a comma.
    EXPECT_EQ(sent("put Engineering Setup@System@Initialize"),
              (std::vector<std::string>{"put Engineering Setup@System@Initialize@Initialize#Reset,SWR1",
                                        "put Engineering Setup@System@Initialize@Initialize#All Clear,PNL1"}));
    EXPECT_GE(FakeClock::delayed - before, 100u * 9u);
    // Execute uses the choices up, so a second Execute cannot repeat them.
    EXPECT_STREQ(Initialize[0].choice, "");
    EXPECT_STREQ(Initialize[1].choice, "");
    // The All Clear of PNL1 also resets the macro registers, which gives the first one its default
    // name back in place of "OLD1".
    EXPECT_STREQ(reg_data[0].name, "MMCR1");
}

TEST_F(StartupPages, InitializePartnersFollowTheChoice)
{
    // Dual link: both switchers together.
    DEV_Swr[0].function[31] = 1;
    enter(0x73150000);
    select(2);
    press(kLIN + "Initialize", "All Clear");
    // The choice was made on SWR2 in row 2 and must reach SWR1 in row 1, while FXU1 in row 3 stays
    // without one.
    EXPECT_STREQ(Initialize[1].choice, "All Clear");
    EXPECT_STREQ(Initialize[3].choice, "");
    DEV_Swr[0].function[31] = 0;

    // A type-256 switcher takes its first unit along, and the unit the switcher.
    DEV_Swr[0].model_type = 256;
    // These assignments make FXU2 the first unit of SWR1, so rows 1 and 4 become partners in both
    // directions. FXU1 and SWR2 have none, which is reported as -1.
    SYS_PnlAssign[1][0] = 1;
    SYS_PnlAssign[1][1] = 2;
    SYS_SwrAssign[1][0] = 2;
    enter(0x73150000);
    EXPECT_EQ(Initialize_Partner(1), 4);
    EXPECT_EQ(Initialize_Partner(4), 1);
    EXPECT_EQ(Initialize_Partner(3), -1);
    EXPECT_EQ(Initialize_Partner(2), -1);
    // Chosen from the unit's side this time: Reset on FXU2 must also mark SWR1, and FXU1 stays
    // clear.
    select(4);
    press(kLIN + "Initialize", "Reset");
    EXPECT_STREQ(Initialize[1].choice, "Reset");
    EXPECT_STREQ(Initialize[3].choice, "");
}

long picture(const char* name)
{
    // Below the frame's top strip: its access lamps follow what earlier tests wrote.
    return shot::compareWithReference(std::string("gui/pages/syssetup/data/") + name, 0, 70, 800, 530,
                                      "KW4_STARTUP_WRITE_REFERENCE");
}

TEST_F(StartupPages, PicturesOfBothPages)
{
    // The reports cover different looks in one picture: PNL1 gets an edited Setup, SWR1 is in
    // Resume, FXU1 has factory values, and SWR2 and FXU2 stay unreported.
    enter(0x73140000);
    report("PNL1", "Custom", "User", "User");
    report("SWR1", "Resume", "Factory", "User");
    report("FXU1", "Custom", "Factory", "Factory");
    select(0);
    press(kLSU + "Setup", "Factory");
    // The passes let the page finish drawing before the screen is compared; a result of 0 means it
    // matches the reference.
    h_.pass(5);
    EXPECT_EQ(picture("startup.png"), 0);
    enter(0x73150000);
    report("PNL1", "Custom", "User", "User");
    select(1);
    press(kLIN + "Initialize", "Reset");
    h_.pass(5);
    EXPECT_EQ(picture("initialize.png"), 0);
}

}  // namespace
