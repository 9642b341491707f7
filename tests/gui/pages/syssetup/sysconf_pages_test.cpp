// System Config and its Panel Assign and Switcher Assign sub-pages on the real page rows: the
// reads on entry, the lists, the editing rules of the buttons, the greying by configuration
// and by the setup lock, Clear, and Execute's lines and timed wait on the fake clock.
#include <gtest/gtest.h>
#include "support/buttons.h"
#include "gui/page_fixture.h"
#include "gui/pages/page_jump.h"
#include "gui/pages/syssetup/engsetup_test.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/ini.h"
#include "base/setupmenu.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/window.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "pages/syssetup/sysconf.h"
#include "pages/syssetup/sysconf_tables.h"
#include "widgets/ba.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

// Path prefix shared by the tallies the tests feed in and the read and put lines they expect. The
// closing "@" lets an item name be appended directly.
const std::string SC = "Engineering Setup@System@System Config@";
// The same path under "LOCAL@", as the buttons send it. A press with it normally changes only the
// edited copy, so tests can count the "put " + SC lines to prove that nothing was sent.
const std::string LSC = "LOCAL@" + SC;
// A switcher name completes this path. Despite "Disable" in it, a first number of 1 goes with the
// port shown as "Enable": Execute writes "SWR2#1,1" for an enabled port and "SWR1#0,1" for one
// that is off.
const std::string FM = "Info@System Setup Data@FM Data Port Disable@";

// Runs the three pages on their real rows without a daemon. A test feeds reports in with tally(),
// sends the messages of buttons and lists with press() and select(), then reads the tables, the
// list cells, the button states and the queued lines. Nearly all of this state is global, so SetUp
// and TearDown both reset it, and a test that changes another global has to see to its return.
class SysConfPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        // Each row table ends at its PAGE_END entry. The two are joined without these end markers,
        // so that no marker stands in the middle of the installed list.
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_SysConf; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        for (const PageRecord* r = PageRows_EngSetupFrame; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        // The access lamps are drawn in the pictures; a file count another test left open
        // must not light them here.
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        SysConf_Reset();
        // Tests write these globals directly and TearDown below has no line of its own for them,
        // so they are handed over here, before a test body can change one.
        keep(SetupLock, SYS_RefSwrType, DEV_Swr[0].model_type, SYS_TargetSwrType, SYS_DualProc, SYS_RefSwrActiveLine,
             GL_NextVersion);
        // Both affect how later switcher tallies are taken: a new switcher row gets its FM port
        // from this array, and with SYS_ConfigChange at 1 edited switcher fields are not
        // overwritten.
        memset(GL_FMDataPortDisable, 0, sizeof GL_FMDataPortDisable);
        SYS_ConfigChange = 0;
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        singleSwitcher();
        SysConf_Reset();
        SYS_ConfigChange = 0;
        memset(GL_FMDataPortDisable, 0, sizeof GL_FMDataPortDisable);
        // The hooks go back to the values the members took when the fixture object was made, which
        // is before the test body could replace them.
        EngSetup_InitialCommand0Hook = ic0_;
        EngSetup_InitialCommand1Hook = ic1_;
        SysConf_InitialCommand2Hook = ic2_;
        // A delay callback may hold references to locals of the test that set it. It must not
        // outlive that test, even when the test ends early.
        FakeClock::onDelay = nullptr;
        PageFixture::TearDown();
    }

    // My first switcher SWR1; with dualLink its dual-processor dual-link flag (function 31).
    static void singleSwitcher(bool dualLink = false)
    {
        // Pointer, count and flag change together, so the count never covers a null entry. Without
        // dualLink the entry is null and the count 0, which is why TearDown can use the plain call
        // as its reset.
        DEV_MySwr[0] = dualLink ? &DEV_Swr[0] : nullptr;
        SYS_MySwrMax = dualLink ? 1 : 0;
        DEV_Swr[0].function[31] = dualLink ? 1 : 0;
    }
    // The 4-unit layout: the reference switcher a 512 model, my panel without a 2nd switcher.
    static void fourUnits()
    {
        // Both conditions are needed: model 512 with a 2nd switcher on my panel does not give this
        // layout. Tests call this before enter(), because the layout is chosen on entry.
        SYS_RefSwrType = 512;
        DEV_Swr[0].model_type = 512;  // stays so when a panel tally makes the device model anew
        SYS_PnlAssign[SYS_MyPnl][1] = 0;
    }
    static void press(const std::string& path, const std::string& value)
    {
        // The pointers are good only for the length of this call, since callers mostly pass
        // temporaries such as LSC + "Execute". The message has to be handled before SendMessage
        // returns.
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value.c_str(), 0, 0);
    }
    // A row touch as the list reports it (the list marks the row first).
    static void select(int list, int row)
    {
        LS_SetNowLine(list, row);
        // Lists count from 1 (1 panels, 2 switchers) and rows from 0. The page may still refuse
        // the row: with one switcher on the panel, select(2, 1) leaves row 0 selected.
        SendMessage(LMSG_LISTSEL, list, row, 0, 0);
    }
    // Two panels and two switchers as the daemon reports them.
    static void twoByTwo()
    {
        // The fields are panel, 1st switcher, 2nd switcher, then the Network, Tally and GPI master
        // flags. This line therefore gives PNL1 with SWR1, no 2nd switcher (0 shows as "--") and
        // the roles "Network, Tally".
        tally(SC + "Panel Assign", "1,1,0,true,true,false");
        tally(SC + "Panel Assign", "2,2,0,false,false,false");
        // Modes and remote status follow the panels. A mode for a panel not yet known would add a
        // row by itself, and the remote status is meant to reach both rows.
        tally(SC + "System Operation Mode@PNL1", "Single Proc");
        tally(SC + "System Operation Mode@PNL2", "Single Proc");
        tally(SC + "Z-Bus Remote", "Mode1");
        // Switcher number first, then its units: "1,1,2" is SWR1 with FXU1 and FXU2, and the next
        // line gives SWR2 FXU3 and FXU4.
        tally(SC + "Switcher Assign", "1,1,2");
        tally(SC + "Switcher Assign", "2,3,4");
    }
    // PNL1 with the switchers of its panel assign value; SWR1 and SWR2 with two units each.
    static void panelOnTwoSwitchers(const std::string& assign)
    {
        // No mode or remote status is reported here, so tests using this helper can check only the
        // assignments and roles.
        tally(SC + "Panel Assign", assign);
        tally(SC + "Switcher Assign", "1,1,2");
        tally(SC + "Switcher Assign", "2,3,4");
    }
    // The marker may match in the middle of a line. As "#" stands between path and value, "Setup
    // Target#" finds the puts but not the reads, and an empty marker gives the whole queue in
    // order.
    static std::vector<std::string> lines(const std::string& marker) { return queued(marker); }
    static std::string cells(int list, int row, int columns)
    {
        std::string s;
        for (int c = 0; c < columns; ++c) {
            // LS_GetData takes the column before the row. A missing cell becomes "(null)", which
            // keeps it apart from an empty one and avoids building a string from a null pointer.
            const char* t = LS_GetData(list, c, row);
            s += std::string(c ? "|" : "") + (t ? t : "(null)");
        }
        return s;
    }
    // List is indexed from 0 while list numbers start at 1, and its status array has the row
    // first. status(1, 4, 1) reads List[0].status[1][4], the mode column of the second panel.
    static int status(int list, int column, int row) { return List[list - 1].status[row][column]; }
    static const ButtonRecord* button(int id)
    {
        // The table ends at the first id that is not positive. Most callers use the result without
        // a null check, so they must ask for an id the current page has.
        for (const ButtonRecord* b = Button; b->id > 0; ++b)
            if (b->id == id)
                return b;
        return nullptr;
    }
    static int lockRow(PageId id)
    {
        // The result is -1 when the page has no row in the setup menu, so it has to be checked
        // before it is used as an index.
        for (int k = 0; k < SetupMenu_Max; ++k)
            if (SetupMenu[k].id == id)
                return k;
        return -1;
    }
    void answer(const char* caption) { EngSetupTest_Answer(h_, caption); }

    // Taken while the fixture object is constructed. gtest makes a new object for each test, so
    // this happens before SetUp and before the body.
    int (*ic0_)() = EngSetup_InitialCommand0Hook;
    int (*ic1_)() = EngSetup_InitialCommand1Hook;
    int (*ic2_)() = SysConf_InitialCommand2Hook;
};

// ---------------------------------------------------------------- System Config

TEST_F(SysConfPages, EntryReadsTheTablesAndTheLayoutChoosesTheList)
{
    enter(SYSCONF_PAGE);
    // Only reads from the two configuration trees are kept, so others made on entry do not matter.
    // The comparison below checks the order as well as the content.
    std::vector<std::string> reads;
    for (const std::string& l : lines("read "))
        if (l.find("System Config") != std::string::npos || l.find(FM) != std::string::npos)
            reads.push_back(l);
    EXPECT_EQ(reads,
              (std::vector<std::string>{"read " + SC + "Panel Assign", "read " + SC + "Switcher Assign",
                                        "read " + SC + "System Operation Mode@PNL1", "read " + SC + "Setup Target",
                                        "read " + SC + "Z-Bus Remote", "read " + FM + "SWR1", "read " + FM + "SWR2"}));
    // List[1] is list 2, the switchers: name, two units and the FM data port make 4 columns. The
    // four-unit layout needs 6.
    EXPECT_EQ(List[1].columns, 4);
    EXPECT_EQ(SysConfPnlSelect, -1);  // no panel reported: no selection
    // Button 34 is Dual Proc. It is grey here because no dual link is set;
    // AModeButtonEditsTheSelectedPanelAndMarksIt has the same button enabled after
    // singleSwitcher(true).
    EXPECT_EQ(BT_GetVisible(34), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(35), BTE_ENABLED);

    fourUnits();
    enter(SYSCONF_PAGE);
    EXPECT_EQ(lines(FM).size(), 0u);
    EXPECT_EQ(List[1].columns, 6);
    EXPECT_EQ(BT_GetVisible(34), BTE_DISABLED);
    // Cut off is a state of its own, not the grey of button 34 above, so the two must not be
    // exchanged in this check.
    for (int id : {35, 36, 37, 38})
        EXPECT_EQ(BT_GetVisible(id), BTE_CUTOFF) << id;
}

TEST_F(SysConfPages, APanelAssignTallyShowsNamesAndRoles)
{
    enter(SYSCONF_PAGE);
    tally(SC + "Panel Assign", "1,1,2,true,true,false");
    EXPECT_EQ(cells(1, 0, 4), "PNL1|SWR1|SWR2|Network, Tally");
    EXPECT_EQ(LS_GetNData(1), 1);
    // Malformed tallies and a fifth panel change nothing.
    tally(SC + "Panel Assign", "2,1,2,true,true");
    // The five-field tally above added no PNL2, so the loop does it. Panels 2 to 4 bring the table
    // to its four rows and p = 5 finds no room.
    for (int p = 2; p <= 5; ++p)
        tally(SC + "Panel Assign", std::to_string(p) + ",1,0,false,false,false");
    EXPECT_EQ(LS_GetNData(1), 4);
    EXPECT_EQ(cells(1, 3, 1), "PNL4");
    // A mode for an unknown panel when the table is full: ignored too.
    tally(SC + "System Operation Mode@PNL9", "Dual Proc");
    EXPECT_EQ(LS_GetNData(1), 4);
}

TEST_F(SysConfPages, AModeButtonEditsTheSelectedPanelAndMarksIt)
{
    singleSwitcher(true);  // dual-processor dual link: Dual Proc is usable
    enter(SYSCONF_PAGE);
    twoByTwo();
    EXPECT_EQ(BT_GetVisible(34), BTE_ENABLED);
    // Button 33 is Single Proc, lit for the panel selected so far. select() below moves the
    // selection to row 1, PNL2, whose mode the buttons then edit.
    EXPECT_EQ(BT_GetOnOff(33), 1);
    select(1, 1);
    press(LSC + "System Operation Mode", "Dual Proc");
    // The edited copy has changed and the tally copy has not. This difference is what colours the
    // cell yellow and sets "undecided" on the button.
    EXPECT_STREQ(SysConfPnl[1].mode, "Dual Proc");
    EXPECT_STREQ(SysConfPnl_tly[1].mode, "Single Proc");
    EXPECT_EQ(status(1, 4, 1), LST_YELLOW);
    EXPECT_EQ(status(1, 4, 0), LST_NORMAL);
    EXPECT_EQ(BT_GetOnOff(34), 1);
    EXPECT_EQ(button(34)->undecided, 1);
    // The daemon's echo clears the mark; nothing was sent.
    EXPECT_EQ(lines("put " + SC).size(), 0u);
    // The report brings the tally copy level with the edit, so the cell and the button lose their
    // marks without the edited value changing.
    tally(SC + "System Operation Mode@PNL2", "Dual Proc");
    EXPECT_EQ(status(1, 4, 1), LST_NORMAL);
    EXPECT_EQ(button(34)->undecided, 0);
}

TEST_F(SysConfPages, SetupTargetSwitchesOneBitAndKeepsTheLastOne)
{
    SYS_DualProc = 1;
    enter(SYSCONF_PAGE);
    // The value is a bit mask, System1 being 1 and System2 being 2. Here only System1 is set.
    tally(SC + "Setup Target", "1");
    EXPECT_EQ(BT_GetOnOff(37), 1);
    EXPECT_EQ(BT_GetOnOff(38), 0);
    EXPECT_EQ(BT_GetVisible(37), BTE_ENABLED);
    // Taking System1 away would leave 1 - 1 = 0, no target at all, so the press is ignored and no
    // line is queued.
    press(LSC + "Setup Target@System1", "*");
    EXPECT_EQ(lines("Setup Target#").size(), 0u);
    // Adding System2 gives 1 + 2 = 3. Unlike the panel edits, this is sent at once and does not
    // wait for Execute.
    press(LSC + "Setup Target@System2", "*");
    EXPECT_EQ(lines("Setup Target#"), (std::vector<std::string>{"put " + SC + "Setup Target#3"}));
    // Without dual processors both stay grey.
    SYS_DualProc = 0;
    // The page is entered again because this is where the changed SYS_DualProc takes effect on the
    // two buttons.
    enter(SYSCONF_PAGE);
    EXPECT_EQ(BT_GetVisible(37), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(38), BTE_DISABLED);
}

TEST_F(SysConfPages, AChangedConfigurationRebuildsThePage)
{
    enter(SYSCONF_PAGE);
    // Cleared after entry, so that a value found later can only come from the tallies below.
    GL_CreatePage = 0;
    tally(SC + "Z-Bus Remote", "Mode1");
    EXPECT_EQ(GL_CreatePage, 0u);
    // Picks a type that surely differs from the present one: 256 becomes 64, anything else becomes
    // 256.
    SYS_TargetSwrType = SYS_TargetSwrType == 256 ? 64 : 256;
    // The change is noticed when the next tally arrives, even though its value is the same as
    // before. The tally only asks for the rebuild through GL_CreatePage.
    tally(SC + "Z-Bus Remote", "Mode1");
    EXPECT_EQ(GL_CreatePage, SYSCONF_PAGE);
    // The passes carry out the rebuild. The remembered type must then equal the current one, or
    // each later tally would ask for another.
    h_.pass(3);
    EXPECT_EQ(SysConfSYS_TargetSwrTypeOld, SYS_TargetSwrType);
}

TEST_F(SysConfPages, ListTouchesOpenTheAssignPages)
{
    enter(SYSCONF_PAGE);
    twoByTwo();
    select(1, 1);
    SendMessage(LMSG_LISTAREASEL, 1, 0, 0, 0);
    EXPECT_EQ(SysConfPnlSelect, 1);
    // This is only a request. No pass follows, so System Config is still the page that gets the
    // next message, which makes the second check possible.
    EXPECT_EQ(GL_CreatePage, SYSCONF_PNLASSIGN_PAGE);
    SendMessage(LMSG_LISTAREASEL, 2, 0, 0, 0);
    EXPECT_EQ(GL_CreatePage, SYSCONF_SWRASSIGN_PAGE);
}

TEST_F(SysConfPages, NoInTheConfirmationSendsNothing)
{
    enter(SYSCONF_PAGE);
    twoByTwo();
    // Drops the lines queued by entry, so that the counts below cover only the confirmation.
    Net_TestReset();
    press(LSC + "Execute", "*");
    // Fatal on failure, because the text check and the answer below need the box to be open.
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    EXPECT_STREQ(Window_BoxText(), "This operation will cause the system to\nreboot.\n\nContinue?");
    answer("No");
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(lines("put " + SC).size(), 0u);
    // An FM data port switched on in the edits only asks with the long text; after Clear the
    // short one.
    strcpy(SysConfSwr[0].fmport, "Enable");
    // Writing the field directly does not register as a change. Marking compares the copies and
    // finds the port that is on only in the edits.
    SysConf_MarkSwr();
    press(LSC + "Execute", "*");
    // rfind with position 0 tests for a beginning, so the rest of the long text is left unchecked.
    EXPECT_EQ(std::string(Window_BoxText()).rfind("Please confirm no other client(PNL, System\nManager)", 0), 0u);
    answer("No");
    // Clear copies the tally rows back over the edits. The FM port is off again, and with it the
    // reason for the long text.
    press(LSC + "Clear", "*");
    press(LSC + "Execute", "*");
    EXPECT_STREQ(Window_BoxText(), "This operation will cause the system to\nreboot.\n\nContinue?");
    answer("No");
    EXPECT_EQ(lines("put " + SC).size(), 0u);
}

// Execute on the fake clock: the lines in their order, the start-up sets at steps 200 and 400,
// the 3G mode of the 4-unit rule, and the wait's length.
TEST_F(SysConfPages, ExecuteSendsInOrderAndWaitsOnTheClock)
{
    // The hooks are plain function pointers, so their lambdas cannot capture and need static
    // storage. It keeps its content when the test is repeated in one process, hence the clear().
    static std::vector<std::string> g_calls;
    g_calls.clear();
    // Each entry holds the hook's number and the delay count at its call. "0@" followed by the
    // starting count + 200 means the first hook ran after 200 delays.
    EngSetup_InitialCommand0Hook = [] { g_calls.push_back("0@" + std::to_string(FakeClock::delayCalls)); return 0; };
    EngSetup_InitialCommand1Hook = [] { g_calls.push_back("1@" + std::to_string(FakeClock::delayCalls)); return 0; };
    SysConf_InitialCommand2Hook = [] { g_calls.push_back("2@" + std::to_string(FakeClock::delayCalls)); return 0; };
    // Set before entry, so that the page takes the four-unit layout and the switcher tally below
    // keeps all four units.
    fourUnits();
    enter(SYSCONF_PAGE);
    tally(SC + "Panel Assign", "1,1,0,true,true,false");
    tally(SC + "Panel Assign", "2,2,0,false,false,true");
    tally(SC + "System Operation Mode@PNL1", "Single Proc 3G");
    tally(SC + "System Operation Mode@PNL2", "Single Proc");
    tally(SC + "Z-Bus Remote", "Mode2");
    tally(SC + "Switcher Assign", "1,1,2,3,4");
    // "3G" is cut off when the mode is stored. The "Single Proc 3G" sent for PNL1 further down is
    // therefore not a copy of the reported text.
    EXPECT_EQ(cells(1, 0, 5), "PNL1|SWR1|--|Network, Tally|Single Proc");
    Net_TestReset();
    const int popup = GL_InitialReadPopupDisable;
    SYS_RefSwrActiveLine = 6;  // after the tallies: my panel's assignment makes the device model anew
    // The clock's counters run on from earlier activity, so both are noted here and only the
    // differences are checked.
    const uint32_t calls = FakeClock::delayCalls;
    const uint64_t delayed = FakeClock::delayed;
    SysConf_Execute();
    // 550 * 98 + 100 * 9 = 53900 + 900 = 54800 on the fake clock. The hooks are checked by number
    // of delay calls instead: 200, 400 and 550 after the start.
    EXPECT_EQ(FakeClock::delayed - delayed, 550u * 98u + 100u * 9u);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"0@" + std::to_string(calls + 200), "1@" + std::to_string(calls + 400),
                                                 "2@" + std::to_string(calls + 550)}));
    EXPECT_EQ(Pane_GetActiveID(), 0);
    std::vector<std::string> sent;
    // The wait queues other lines too, so only those of the two configurations and the FM data
    // ports are compared.
    for (const std::string& l : lines(""))
        if (l.find("System Config") != std::string::npos || l.find("Network Config") != std::string::npos ||
            l.find("FM Data Port") != std::string::npos)
            sent.push_back(l);
    // The order is part of the check. Panels, remote status and switchers go out before
    // "Execute#true"; the modes and the Setup Target follow it, with my panel's mode first. No FM
    // data port is put in this layout; those ports are only read again. The reads and the removal
    // at the end fetch the configuration anew.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "put Engineering Setup@System@Network Config@Define#true",
                        "put " + SC + "Panel Assign#1,1,0,true,true,false",
                        "put " + SC + "Panel Assign#2,2,0,false,false,true",
                        "put " + SC + "Z-Bus Remote#Mode2",
                        "put " + SC + "Switcher Assign#1,1,2,3,4",
                        "put " + SC + "Execute#true",
                        "put " + SC + "System Operation Mode@PNL1#Single Proc 3G",
                        "put " + SC + "Setup Target#1",
                        "put " + SC + "System Operation Mode@PNL2#Single Proc",
                        "read " + FM + "SWR1",
                        "read " + FM + "SWR2",
                        "read " + SC + "Panel Assign",
                        "read " + SC + "Switcher Assign",
                        "read " + SC + "System Operation Mode@PNL1",
                        "remove " + SC + "Z-Bus Remote",
                    }));
    // The tally switcher rows wait for the daemon; the edited row stays marked until then.
    EXPECT_EQ(SysConfSwrMax, 0);
    // At 0, the next switcher tallies replace the edited fields too, so the daemon's answer is
    // taken over.
    EXPECT_EQ(SYS_ConfigChange, 0);
    EXPECT_EQ(GL_InitialReadPopupDisable, popup);
}

TEST_F(SysConfPages, ExecuteWritesTheFmDataPortsOutsideTheFourUnitLayout)
{
    enter(SYSCONF_PAGE);
    twoByTwo();
    // Only SWR2 is switched on, which gives the two puts below different first numbers.
    strcpy(SysConfSwr[1].fmport, "Enable");
    // Execute accepts null hooks. Without them, no start-up set runs during the wait.
    EngSetup_InitialCommand0Hook = nullptr;
    EngSetup_InitialCommand1Hook = nullptr;
    SysConf_InitialCommand2Hook = nullptr;
    Net_TestReset();
    SysConf_Execute();
    const std::vector<std::string> fm = lines("put " + FM);
    // "--" is sent as 0 and "Enable" as 1. Both switchers are written, not just the changed one.
    EXPECT_EQ(fm, (std::vector<std::string>{"put " + FM + "SWR1#0,1", "put " + FM + "SWR2#1,1"}));
    EXPECT_EQ(lines("Switcher Assign#"),
              (std::vector<std::string>{"put " + SC + "Switcher Assign#1,1,2", "put " + SC + "Switcher Assign#2,3,4"}));
    // The whole queue is taken to compare positions: the last FM data port line has to come before
    // the Network Config line, which leads the sequence in the four-unit test.
    const std::vector<std::string> all = lines("");
    EXPECT_LT(std::find(all.begin(), all.end(), fm.back()) - all.begin(),
              std::find(all.begin(), all.end(), "put Engineering Setup@System@Network Config@Define#true") - all.begin());
}

TEST_F(SysConfPages, ThePagesAreReachedByPageNumberAndByTheTab)
{
    enter(SYSCONF_PAGE);
    tally("Page", "7312.01");
    // The tally only asks for the page. The change takes place during the passes, so GL_NowPage
    // must not be checked earlier.
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, SYSCONF_PNLASSIGN_PAGE);
    tally("Page", "7312.02");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, SYSCONF_SWRASSIGN_PAGE);
    // The lit bottom tab "System Config" leads back to the main page.
    h_.pass(20, 10);
    Kw4Harness::mouseDown(228, 565);
    Kw4Harness::mouseUp(228, 565);
    h_.pass(5, 10);
    EXPECT_EQ(GL_NowPage, SYSCONF_PAGE);
    // The page-jump pad: the main page by its number, the sub-pages as the page box shows them.
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7312.1"));
    EXPECT_EQ(GL_NowPage, SYSCONF_PNLASSIGN_PAGE);
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7312.2"));
    EXPECT_EQ(GL_NowPage, SYSCONF_SWRASSIGN_PAGE);
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7312"));
    EXPECT_EQ(GL_NowPage, SYSCONF_PAGE);
}

// ---------------------------------------------------------------- setup lock

TEST_F(SysConfPages, TheSetupLockGreysEditingButtonsOnAllThreePages)
{
    // The ids listed differ from page to page. The empty usable lists mean only that nothing is
    // claimed there, not that the whole page is grey.
    struct Case {
        PageId page;
        std::vector<int> grey, usable;
    } cases[] = {
        {SYSCONF_PAGE, {33, 34, 35, 36, 37, 38, 53, 54}, {49, 50}},
        {SYSCONF_PNLASSIGN_PAGE, {33, 34, 35, 36, 37, 49, 50, 51, 52}, {}},
        {SYSCONF_SWRASSIGN_PAGE, {33, 34, 35, 36, 49, 50, 51, 52, 53}, {}},
    };
    // Without dual processors, buttons 37 and 38 would be grey anyway and say nothing about the
    // lock.
    SYS_DualProc = 1;
    SetupLock.enabled = 1;
    for (const Case& c : cases) {
        // Checked before use, since -1 would write in front of the table. All three rows are
        // locked before the first page is entered.
        const int row = lockRow(c.page);
        ASSERT_GE(row, 0) << std::hex << c.page;
        SetupMenu[row].locked = 1;
    }
    for (const Case& c : cases) {
        enter(c.page);
        twoByTwo();
        // Selecting works out the button states again. Doing it after the tallies shows that the
        // lock still holds then.
        select(1, 1);
        select(2, 1);
        for (int id : c.grey)
            EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << std::hex << c.page << std::dec << " " << id;
        for (int id : c.usable)
            EXPECT_EQ(BT_GetVisible(id), BTE_ENABLED) << std::hex << c.page << std::dec << " " << id;
    }
    // Jumps still work.
    enter(SYSCONF_PAGE);
    GL_CreatePage = SYSCONF_PNLASSIGN_PAGE;
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, SYSCONF_PNLASSIGN_PAGE);
}

// ---------------------------------------------------------------- Panel Assign

TEST_F(SysConfPages, FirstSwitcherSwapsWithTheSecond)
{
    enter(SYSCONF_PNLASSIGN_PAGE);
    // Entering an assign page sets this flag, and from then on switcher tallies leave differing
    // edits alone.
    EXPECT_EQ(SYS_ConfigChange, 1);
    panelOnTwoSwitchers("1,1,2,false,false,false");
    // SWR2 is already the 2nd switcher, so the two change places: SWR1, SWR2 becomes SWR2, SWR1.
    // The panel never holds one switcher twice.
    press(LSC + "Panel Assign@1st Switcher", "SWR2");
    EXPECT_STREQ(SysConfPnl[0].sw1, "SWR2");
    EXPECT_STREQ(SysConfPnl[0].sw2, "SWR1");
    EXPECT_EQ(BT_GetOnOff(34), 1);
    EXPECT_EQ(BT_GetOnOff(49), 1);
    EXPECT_EQ(button(34)->undecided, 1);
    // Pressing the present 1st switcher again does nothing. It is not a toggle like the 2nd,
    // because a panel needs a 1st switcher.
    press(LSC + "Panel Assign@1st Switcher", "SWR2");
    EXPECT_STREQ(SysConfPnl[0].sw1, "SWR2");
    EXPECT_STREQ(SysConfPnl[0].sw2, "SWR1");
    EXPECT_EQ(lines("put " + SC).size(), 0u);
}

TEST_F(SysConfPages, SecondSwitcherPressedAgainEmptiesItsRow)
{
    enter(SYSCONF_PNLASSIGN_PAGE);
    panelOnTwoSwitchers("1,1,2,false,false,false");
    // A press on the present 2nd switcher takes it away. Its row in the edited switcher table
    // loses its name as well, which leaves a blank line in list 2.
    press(LSC + "Panel Assign@2nd Switcher", "SWR2");
    EXPECT_STREQ(SysConfPnl[0].sw2, "--");
    EXPECT_STREQ(SysConfSwr[1].name, "");
    EXPECT_EQ(cells(2, 1, 1), "");
    // The tally copy still has SWR2 here, so the emptied cell is marked until the edit matches it
    // again.
    EXPECT_EQ(status(1, 2, 0), LST_YELLOW);
    // Chosen again: row 1 takes the tally row of SWR2, without the units SWR1 has.
    press(LSC + "Panel Assign@2nd Switcher", "SWR2");
    EXPECT_STREQ(SysConfPnl[0].sw2, "SWR2");
    EXPECT_EQ(cells(2, 1, 4), "SWR2|FXU3|FXU4|--");
    EXPECT_EQ(status(1, 2, 0), LST_NORMAL);
}

TEST_F(SysConfPages, ASecondSwitcherRowIsAddedOnceWhenOneIsReported)
{
    enter(SYSCONF_PNLASSIGN_PAGE);
    tally(SC + "Panel Assign", "1,1,0,false,false,false");
    tally(SC + "Switcher Assign", "1,1,2");
    EXPECT_EQ(LS_GetNData(2), 1);
    press(LSC + "Panel Assign@2nd Switcher", "SWR2");
    // Counts the row added by editing, apart from the reported ones in SysConfSwrMax. The list
    // shows the sum, 1 + 1 = 2.
    EXPECT_EQ(SysConfSwrNext, 1);
    EXPECT_EQ(LS_GetNData(2), 2);
    EXPECT_EQ(cells(2, 1, 4), "SWR2|--|--|--");
    EXPECT_EQ(status(2, 1, 1), LST_YELLOW);  // no tally row yet
    // Pressing the other switcher as 2nd (after swapping it out of the 1st) adds no third row.
    press(LSC + "Panel Assign@2nd Switcher", "SWR1");
    EXPECT_EQ(SysConfSwrNext, 1);
    EXPECT_EQ(SysConf_SwrRows(), 2);
    EXPECT_STREQ(SysConfPnl[0].sw1, "SWR2");
    // A second reported switcher takes the place of the added row.
    tally(SC + "Switcher Assign", "2,3,4");
    // The sum stays at 2, now as 2 reported + 0 added. Without the reset to 0, the list would show
    // a third row.
    EXPECT_EQ(SysConfSwrMax, 2);
    EXPECT_EQ(SysConfSwrNext, 0);
    EXPECT_EQ(cells(2, 1, 4), "SWR2|FXU3|FXU4|--");
    // Clear forgets the added row.
    enter(SYSCONF_PAGE);
    press(LSC + "Clear", "*");
    EXPECT_EQ(SysConfSwrNext, 0);
    // The single "|" makes both marking calls run, where "||" would skip the second after a
    // difference in the first.
    EXPECT_EQ(SysConf_MarkPnl() | SysConf_MarkSwr(), 0);
}

TEST_F(SysConfPages, MasterRolesMoveBetweenPanelsAndPnl4IsNoTallyMaster)
{
    // The GPI role is offered at 2 and not at 1, so this must be in place before the GPI press
    // below.
    GL_NextVersion = 2;
    enter(SYSCONF_PNLASSIGN_PAGE);
    // PNL1 starts with "Network, Tally" and the other three with no role, so each role has one
    // holder at most.
    for (int p = 1; p <= 4; ++p)
        tally(SC + "Panel Assign", std::to_string(p) + ",1,0," + (p == 1 ? "true,true" : "false,false") + ",false");
    select(1, 1);
    // One panel holds a role at a time. Giving Tally to PNL2 takes it from PNL1, which keeps
    // "Network".
    press(LSC + "Panel Assign@Tally Master", "*");
    EXPECT_STREQ(SysConfPnl[0].master, "Network");
    EXPECT_STREQ(SysConfPnl[1].master, "Tally");
    EXPECT_EQ(BT_GetOnOff(36), 1);
    EXPECT_EQ(BT_GetVisible(51), BTE_ENABLED);  // the remote status follows the tally master
    press(LSC + "Panel Assign@Tally Master", "*");  // on the holder: taken away
    EXPECT_STREQ(SysConfPnl[1].master, "");
    EXPECT_EQ(BT_GetVisible(51), BTE_DISABLED);
    select(1, 3);
    press(LSC + "Panel Assign@Tally Master", "*");
    // Fatal on failure, as the lines below look into the top pane.
    ASSERT_GT(Pane_GetActiveID(), 0);
    EXPECT_STREQ(pane_top()->title, "Refused");
    EXPECT_STREQ((const char*)pane_top()->data[BOX_TEXT], "PNL4 cannot be set to Tally Master.");
    EXPECT_STREQ(SysConfPnl[3].master, "");
    Pane_Quit(Pane_GetActiveID());
    // Network and GPI can go to PNL4, and move there from PNL1 in one step.
    press(LSC + "Panel Assign@Network Master", "*");
    press(LSC + "Panel Assign@GPI Master", "*");
    EXPECT_STREQ(SysConfPnl[0].master, "");
    EXPECT_STREQ(SysConfPnl[3].master, "Network, GPI");
    EXPECT_EQ(lines("put " + SC).size(), 0u);
    // Without the next version the GPI role is not offered.
    GL_NextVersion = 1;
    // PNL4 holds GPI, so a working press would take it away. The unchanged text proves that the
    // press was ignored.
    press(LSC + "Panel Assign@GPI Master", "*");
    EXPECT_STREQ(SysConfPnl[3].master, "Network, GPI");
}

TEST_F(SysConfPages, RemoteStatusIsSystemWide)
{
    enter(SYSCONF_PNLASSIGN_PAGE);
    twoByTwo();
    // No row is selected first. The value goes into each panel's edited row, whichever panel is
    // current.
    press(LSC + "Panel Assign@ZBusRemote", "Mode2");
    EXPECT_STREQ(SysConfPnl[0].remote, "Mode2");
    EXPECT_STREQ(SysConfPnl[1].remote, "Mode2");
    EXPECT_EQ(BT_GetOnOff(52), 1);
    // Undecided because the tallies still say Mode1.
    EXPECT_EQ(button(52)->undecided, 1);
}

TEST_F(SysConfPages, DualLinkGreysTheSwitcherChoice)
{
    singleSwitcher(true);
    enter(SYSCONF_PNLASSIGN_PAGE);
    for (int id : {33, 34, 49, 50})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
    // Dual link is taken back first, since it would grey button 33 as well and hide the rule for
    // four units, where only the 2nd switcher is fixed.
    singleSwitcher(false);
    fourUnits();
    enter(SYSCONF_PNLASSIGN_PAGE);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(33), BTE_ENABLED);
}

// ---------------------------------------------------------------- Switcher Assign

TEST_F(SysConfPages, EachSwitcherSwitchesOnlyItsOwnUnits)
{
    enter(SYSCONF_SWRASSIGN_PAGE);
    panelOnTwoSwitchers("1,1,2,false,false,false");
    // Buttons 33 to 36 choose FXU1 to FXU4 as 1st unit, 49 to 52 as 2nd. SWR1 can take FXU1 (33)
    // and FXU2 (50); SWR2 can take FXU3 (35) and FXU4 (52).
    struct Case {
        int row;
        std::vector<int> usable;
    } cases[] = {{0, {33, 50}}, {1, {35, 52}}};
    // A third switcher row is ignored.
    tally(SC + "Switcher Assign", "3,1,2");
    EXPECT_EQ(LS_GetNData(2), 2);
    for (const Case& c : cases) {
        select(2, c.row);
        EXPECT_EQ(SysConfSwrSelect, c.row);
        for (int id : {33, 34, 35, 36, 49, 50, 51, 52}) {
            const bool usable = std::find(c.usable.begin(), c.usable.end(), id) != c.usable.end();
            EXPECT_EQ(BT_GetVisible(id), usable ? BTE_ENABLED : BTE_DISABLED) << c.row << " " << id;
        }
    }
    // SWR2's 1st unit off, then on again.
    press(LSC + "Switcher Assign@1st FXU", "FXU3");
    // A press on the unit already in that place empties it, as with the 2nd switcher of a panel.
    // The second press puts it back and the mark goes.
    EXPECT_STREQ(SysConfSwr[1].fxu[0], "--");
    EXPECT_EQ(status(2, 1, 1), LST_YELLOW);
    press(LSC + "Switcher Assign@1st FXU", "FXU3");
    EXPECT_STREQ(SysConfSwr[1].fxu[0], "FXU3");
    EXPECT_EQ(status(2, 1, 1), LST_NORMAL);
}

TEST_F(SysConfPages, AUnitTakenFromAnotherSwitcherLeavesTheOldOneThere)
{
    enter(SYSCONF_SWRASSIGN_PAGE);
    panelOnTwoSwitchers("1,1,2,false,false,false");
    select(2, 0);
    // press() sends the message whatever the button's state, so FXU3 reaches the handler although
    // its button is grey for SWR1. The units are exchanged: SWR1 gets FXU3 and SWR2 the FXU1 that
    // was there.
    press(LSC + "Switcher Assign@1st FXU", "FXU3");
    EXPECT_STREQ(SysConfSwr[0].fxu[0], "FXU3");
    EXPECT_STREQ(SysConfSwr[1].fxu[0], "FXU1");
    // The unit's own 2nd place swaps with the 1st.
    press(LSC + "Switcher Assign@1st FXU", "FXU2");
    EXPECT_STREQ(SysConfSwr[0].fxu[0], "FXU2");
    EXPECT_STREQ(SysConfSwr[0].fxu[1], "FXU3");
}

TEST_F(SysConfPages, WithOneSwitcherPerPanelOnlyRowZeroIsSelectable)
{
    enter(SYSCONF_SWRASSIGN_PAGE);
    panelOnTwoSwitchers("1,1,0,false,false,false");
    select(2, 1);
    // SWR2 is reported but is not on this panel, so the touch on its row falls back to row 0.
    EXPECT_EQ(SysConfSwrSelect, 0);
    // The knob value counts rows from 1: 2 asks for row 1, and 3 further down lies past the last
    // row.
    SendMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
    EXPECT_EQ(SysConfSwrSelect, 0);
    EXPECT_EQ(LS_GetNowLine(2), 0);
    // With both switchers on the panel the knob selects and the buttons follow.
    tally(SC + "Panel Assign", "1,1,2,false,false,false");
    SendMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
    EXPECT_EQ(SysConfSwrSelect, 1);
    EXPECT_EQ(LS_GetNowLine(2), 1);
    EXPECT_EQ(BT_GetOnOff(35), 1);  // SWR2's 1st unit FXU3
    EXPECT_EQ(BT_GetVisible(35), BTE_ENABLED);
    SendMessage(LMSG_KNOBVAR, 1, 3, 1, 0);  // out of the rows
    EXPECT_EQ(SysConfSwrSelect, 1);
}

TEST_F(SysConfPages, InDualLinkTheFmDataPortGoesToBothSwitchers)
{
    singleSwitcher(true);
    enter(SYSCONF_SWRASSIGN_PAGE);
    panelOnTwoSwitchers("1,1,2,false,false,false");
    // One press without a selection sets both rows. In dual link the switchers share this setting,
    // while the unit buttons stay grey.
    press(LSC + "Switcher Assign@FM Data Port Enable", "*");
    EXPECT_STREQ(SysConfSwr[0].fmport, "Enable");
    EXPECT_STREQ(SysConfSwr[1].fmport, "Enable");
    EXPECT_EQ(SysConf_FMDataPortChg, 1);
    EXPECT_EQ(BT_GetOnOff(53), 1);
    for (int id : {33, 34, 35, 36, 49, 50, 51, 52})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
}

TEST_F(SysConfPages, FourUnitButtonsToggleTheUnitFields)
{
    fourUnits();
    enter(SYSCONF_SWRASSIGN_PAGE);
    tally(SC + "Panel Assign", "1,1,2,false,false,false");
    // Four units by position, 0 meaning none: SWR1 has FXU1 to FXU3 and an empty fourth field.
    // SWR2 below has only its second field filled, with FXU4.
    tally(SC + "Switcher Assign", "1,1,2,3,0");
    tally(SC + "Switcher Assign", "2,0,4,0,0");
    EXPECT_EQ(BT_GetVisible(53), BTE_DISABLED);
    select(2, 0);
    EXPECT_EQ(BT_GetOnOff(35), 1);
    EXPECT_EQ(BT_GetOnOff(36), 0);
    // In this layout each button switches the field of its own unit on or off; nothing is
    // exchanged with the other switcher.
    press(LSC + "Switcher Assign@FXU4", "*");
    EXPECT_STREQ(SysConfSwr[0].fxu[3], "FXU4");
    press(LSC + "Switcher Assign@FXU1", "*");
    EXPECT_STREQ(SysConfSwr[0].fxu[0], "--");
    select(2, 1);
    // SWR2 has just two places, so its FXU3 belongs in field 0 and not in field 2. The caption
    // changes with the selected row to say so.
    EXPECT_STREQ(button(35)->caption, "FXU3\n(1st FXU)");
    EXPECT_EQ(BT_GetVisible(33), BTE_DISABLED);
    press(LSC + "Switcher Assign@FXU3", "*");
    EXPECT_STREQ(SysConfSwr[1].fxu[0], "FXU3");
    press(LSC + "Switcher Assign@FXU1", "*");  // not SWR2's
    EXPECT_STREQ(SysConfSwr[1].fxu[0], "FXU3");
}

}  // namespace

// ---------------------------------------------------------------- pictures (checked by eye)

namespace {
long picture(const char* name)
{
    // Compares the full 800 by 600 screen. Callers accept only 0, so one stray lamp or leftover
    // pane is enough to fail.
    return shot::compareWithReference(std::string("gui/pages/syssetup/data/") + name, 0, 0, 800, 600,
                                      "KW4_SYSCONF_WRITE_REFERENCE");
}
}  // namespace

TEST_F(SysConfPages, PicturesOfThePagesAndTheExecuteWait)
{
    SYS_DualProc = 1;
    enter(SYSCONF_PAGE);
    twoByTwo();
    tally(SC + "System Operation Mode@PNL1", "Dual Proc");  // my panel on two processors
    tally(SC + "Setup Target", "1");
    // The edit is written straight into the table, so SysConf_MarkPnl() has to follow for the cell
    // to be drawn as changed.
    strcpy(SysConfPnl[1].mode, "Single Simul");
    SysConf_MarkPnl();
    select(1, 1);
    h_.pass(5);
    EXPECT_EQ(picture("sysconf.png"), 0);

    // The tallies are not repeated. The tables are shared by the three pages, so the rows and
    // edits made above are shown here too.
    enter(SYSCONF_PNLASSIGN_PAGE);
    select(1, 0);
    press(LSC + "Panel Assign@2nd Switcher", "SWR2");
    h_.pass(5);
    EXPECT_EQ(picture("sysconf_pnlassign.png"), 0);

    enter(SYSCONF_SWRASSIGN_PAGE);
    select(2, 1);
    press(LSC + "Switcher Assign@FM Data Port Enable", "*");
    h_.pass(5);
    EXPECT_EQ(picture("sysconf_swrassign.png"), 0);

    // The wait's pane part way through (the screen is taken at the delay of step 300).
    enter(SYSCONF_PAGE);
    EngSetup_InitialCommand0Hook = nullptr;
    EngSetup_InitialCommand1Hook = nullptr;
    SysConf_InitialCommand2Hook = nullptr;
    // Neither a match nor a result of the comparison so far: if the wait never reached step 300,
    // the check for 0 would fail.
    long executeDiffer = -2;
    const uint32_t first = FakeClock::delayCalls;
    // Runs inside SysConf_Execute() on each delay. Step 300 lies between the start-up sets at 200
    // and 400, with the pane still open.
    FakeClock::onDelay = [&](uint32_t) {
        if (FakeClock::delayCalls - first == 300)
            executeDiffer = picture("sysconf_execute.png");
    };
    SysConf_Execute();
    // The lambda refers to locals of this test, so it is removed as soon as Execute returns.
    FakeClock::onDelay = nullptr;
    EXPECT_EQ(executeDiffer, 0);

    // Empties the tables, so that rows and edits of the two-unit pictures do not show up in the
    // four-unit one.
    SysConf_Reset();
    fourUnits();
    enter(SYSCONF_PAGE);
    tally(SC + "Panel Assign", "1,1,0,true,true,false");
    tally(SC + "System Operation Mode@PNL1", "Single Proc");
    tally(SC + "Z-Bus Remote", "Mode1");
    tally(SC + "Switcher Assign", "1,1,2,3,4");
    h_.pass(5);
    // Entry has worked out the layout from the model and my panel. Checked first, so that a wrong
    // layout is told apart from a drawing difference.
    EXPECT_EQ(SysConf9444X, 1);
    EXPECT_EQ(picture("sysconf_4fxu.png"), 0);
}
