// The hidden Circuit Board, PSU and Fan lists: the rows of every layout with their grey rows
// and yellow cells, the Set Operation Hours button, the redraw after a notice, and the reset
// through the number window and the confirmation pane with the line it queues for the daemon.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/page.h"
#include "app/startup.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "gui/pages/diag/diag_devices.h"
#include "gui/pages/diag/maint_fixture.h"
#include "gui/pages/effect/effect_windows.h"
#include "pages/diag/maint_frame.h"
#include "pages/diag/maint_lists.h"
#include "support/kw4harness.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

namespace {

constexpr PageId kBoards = 0x63190002, kPsu = 0x63190003, kFan = 0x63190004;
// These are the sources given with LMSG_BTNSEL when a device is picked. The PSU and Fan pages
// share one, while the board page has its own.
const char* const kPsuFanDevice = "LOCAL@Maintenance@PSU & Fan@Device";
const char* const kBoardDevice = "LOCAL@Maintenance@Circuit Board@Device";

// SWR1, FXU1 (-1: not mine) and the panel; SWR2 is not mine.
struct ListModels {
    int swr1, fxu1, pnl;
};

// Adds PSU entries, list reading and the reset dialogue to the fixture. Tests look at lists as
// joined strings and cell colours, and drive the page with the messages its widgets would send.
class MaintListsTest : public maintfix::MaintPageTest {
protected:
    void install(const ListModels& m) { MaintPageTest::install({m.swr1, -1, m.fxu1, m.pnl}); }
    static void psu(int d, int i, int number, const char* exist = "OK", const char* ac = "OK", int hours = 100)
    {
        // Here d picks the device as in the board and fan tables: the tests use 0 for SWR1, 2 for
        // FXU1 and 6 for the panel. A number of -1 stands for a removed supply.
        PsuEntry& p = GL_PSU[d][i];
        p.number = number;
        strcpy(p.hours_state, "OK");
        p.hours = hours;
        strcpy(p.exist, exist);
        strcpy(p.ac, ac);
        strcpy(p.dc, "OK");
        strcpy(p.fan, "OK");
        strcpy(p.temperature, "OK");
    }
    // Opens the page on the device and lets it draw.
    void open(PageId page, const char* device)
    {
        CreatePage(page);
        h_.pass(2);
        ASSERT_EQ(GL_NowPage, page);
        // The page alone does not choose a device, as DEV_np starts at -1. The message selects it,
        // and the passes after it let the list fill, which the cleared redraw flag confirms.
        SendMessage(LMSG_BTNSEL, (MsgArg)(page == kBoards ? kBoardDevice : kPsuFanDevice), (MsgArg)device, 0, 0);
        h_.pass(2);
        ASSERT_STREQ(MaintDeviceName[DEV_np], device);
        ASSERT_EQ(GL_RedrawMenu6319, 0);
    }
    // The rows of a list as "cell|cell|..." of its first n columns, up to its last filled row.
    static std::vector<std::string> rows(int list, int columns)
    {
        std::vector<std::string> out;
        for (int r = 0; r < LS_GetNData(list); ++r) {
            std::string line;
            for (int c = 0; c < columns; ++c) {
                const char* t = LS_GetData(list, c, r);
                // A cell without text may come back as null, and it is joined as an empty string
                // so that the column count stays right.
                line += std::string(c ? "|" : "") + (t ? t : "");
            }
            out.push_back(line);
        }
        // A blank row of n columns is n - 1 bars, such as "||||" for five. Only trailing blank
        // rows go; one between filled rows stays, so a row's index in the result is its index in
        // the list.
        while (!out.empty() && out.back() == std::string(columns - 1, '|'))
            out.pop_back();
        return out;
    }
    static int status(int list, int column, int row)
    {
        // The records end at the first id that is not positive. Status is indexed by row first,
        // the other way round from this helper's arguments.
        for (ListRecord* l = List; l->id > 0; ++l)
            if (l->id == list)
                return l->status[row][column];
        // No such list gives -1, so a wrong id shows up as a failed comparison.
        return -1;
    }
    static void choose(int list, int row)
    {
        // Setting the line does not by itself tell the page, so the selection message follows, and
        // the page then decides whether the hours button is enabled.
        LS_SetNowLine(list, row);
        SendMessage(LMSG_LISTSEL, list, row, 0, 0);
    }
    static bool setHoursOn() { return BT_GetVisible(49) == BTE_ENABLED; }
    void key(int id)
    {
        effwin::press(id);
        h_.pass(20);
    }
    void typeHours(const char* digits)
    {
        // The digit keys have consecutive ids from 16 for 0, so '7' presses 23.
        for (const char* c = digits; *c; ++c)
            key(16 + (*c - '0'));
        key(32);  // Enter
    }
    static std::vector<std::string> resets()
    {
        std::vector<std::string> out;
        // Each line is taken by value because its line ending is stripped here, which lets the
        // expected commands be written without one.
        for (std::string l : diagfix::queued("Operation Hours")) {
            while (!l.empty() && (l.back() == '\n' || l.back() == '\r'))
                l.pop_back();
            out.push_back(l);
        }
        return out;
    }
};

TEST_F(MaintListsTest, BoardRowsOfEveryLayout)
{
    char t[32];
    // The text is copied into a string, so it does not depend on the buffer t afterwards.
    const std::string when = TimeToStr(7000, t, sizeof t);
    struct Row {
        std::string cells;
        bool grey;
        bool yellowTemp;
    };
    struct Case {
        const char* what;
        ListModels models;
        const char* device;
        // A plain function pointer takes only lambdas without captures, which is enough because
        // board is static and writes global tables.
        void (*fill)();
        std::vector<Row> rows;
    } cases[] = {
        {"G: empty slots, an unknown NG board, a hot one, a fault time",
         {64, -1, 1}, "SWR1",
         [] {
             // Two times are set on this board, and the row is expected to show 7000, not 5000.
             board(0, 0, 1, "OK", 0x0100);
             GL_CircuitBoard[0][0].board_error_time = 5000;
             GL_CircuitBoard[0][0].temp_error_time = 7000;
             // An empty slot with board id 0 gives no row, while the next one, empty but with a
             // known id, gives a grey row with its name and no state or temperature, even though
             // its temperature state is NG.
             board(0, 1, 2, "EMPTY", 0);
             board(0, 2, 3, "EMPTY", 0x0300, "NG");
             board(0, 3, 4, "NG", 0x7777);
             board(0, 4, 5, "OK", 0x0400, "NG", 75);
             GL_CircuitBoard[0][4].function = 4;
         },
         {{"1|JN-22|OK|40|" + when, false, false},
          {"3|HAZ-50|||", true, false},
          {"4|???|Error||", false, false},
          {"5|QF-24|Error|75|", false, true}}},
        {"S: only CPU boards have a sensor",
         {16, -1, 1}, "SWR1",
         [] {
             // Both boards report a bad temperature. The first shows 50 in yellow; the second has
             // no sensor here, so its 60 is replaced by dashes and the cell is not marked.
             board(0, 0, 1, "OK", 0x1F00, "NG", 50);
             board(0, 1, 2, "OK", 0x0300, "NG", 60);
         },
         {{"1|JN-82|OK|50|", false, true}, {"2|HAZ-50|OK|----|", false, false}}},
        {"SD without its unit: the unit's two boards stand greyed, the switcher from slot index 2",
         {4, -1, 1}, "SWR1",
         [] {
             // The entry at index 0 must not appear: the two greyed rows take the place of the
             // unit's boards, and the switcher's own rows begin with index 2, the board in slot 3.
             board(0, 0, 1, "OK", 0x0300);
             board(0, 2, 3, "OK", 0x0100, "OK", 33);
         },
         {{"2|LKZ-52|||", true, false}, {"3|JN-22|||", true, false}, {"3|JN-22|OK|33|", false, false}}},
        {"E: the unit's boards keep rows 3 and 6",
         {256, 32, 1}, "FXU1",
         [] {
             // Six switcher boards and two unit boards are merged by row index. The unit's first
             // board takes index 3 and pushes slots 4 and 5 to indexes 4 and 5, its second takes
             // index 6, and slot 6 ends at index 7. That is why 7 stands before 6 in the slot
             // column.
             for (int i = 0; i < 6; ++i)
                 board(0, i, i + 1, "OK", 0x0300);
             board(2, 0, 4, "OK", 0x04FD);
             board(2, 1, 7, "OK", 0x04FF, "OK", 45);
         },
         {{"1|HAZ-50|OK|40|", false, false}, {"2|HAZ-50|OK|40|", false, false}, {"3|HAZ-50|OK|40|", false, false},
          {"4|LKZ-23|OK|----|", false, false}, {"4|HAZ-50|OK|40|", false, false}, {"5|HAZ-50|OK|40|", false, false},
          {"7|JN-82CF|OK|45|", false, false}, {"6|HAZ-50|OK|40|", false, false}}},
        {"E without its unit", {256, -1, 1}, "SWR1", [] { board(0, 0, 1, "OK", 0x0300); },
         {{"1|HAZ-50|OK|40|", false, false}, {"", false, false}, {"", false, false}, {"|LKZ-23|||", true, false},
          {"", false, false}, {"", false, false}, {"|JN-82CF|||", true, false}}},
        {"G of the 512 switcher: a board without a sensor is still marked",
         {512, -1, 1}, "SWR1", [] { board(0, 0, 1, "OK", 0x3030, "NG", 20); },
         {{"1|RZB-05|OK|----|", false, true}}},
        {"P: the panel's sensors by board id",
         {64, -1, 512}, "PNL",
         [] {
             // The state "EP" reads as Error and turns the cell yellow. The entry with board id 0
             // is dropped although its state is OK, so two rows remain of three.
             board(6, 0, 1, "OK", 2, "EP", 0);
             board(6, 1, 2, "OK", 0);
             board(6, 2, 3, "OK", 4, "OK", 38);
         },
         {{"2|Rear||Error|", false, true}, {"4|FPGA#2||38|", false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Installing again for each case empties the tables, so a fill does not see the boards of
        // the case before it.
        install(c.models);
        c.fill();
        open(kBoards, c.device);
        const std::vector<std::string> got = rows(1, 5);
        ASSERT_EQ(got.size(), c.rows.size());
        for (size_t r = 0; r < got.size(); ++r) {
            // An empty string in the table is short for a blank row of five columns.
            const std::string want = c.rows[r].cells.empty() ? "||||" : c.rows[r].cells;
            EXPECT_EQ(got[r], want) << r;
            EXPECT_EQ(status(1, 0, (int)r), c.rows[r].grey ? LST_GREY : LST_NORMAL) << r;
            // Comparing with yellow as a yes or no lets a grey row count as not yellow. Dashes do
            // not decide it: the 512 case expects a yellow cell under "----", the S case a plain
            // one.
            EXPECT_EQ(status(1, 3, (int)r) == LST_YELLOW, c.rows[r].yellowTemp) << r;
        }
        EXPECT_EQ(LS_GetNData(1), 18) << "the list shows the first 18 rows";
        if (std::string(c.device) == "PNL") {
            EXPECT_STREQ(List[0].header[1], "JN-61 Board");
            shoot("maint_boards_p.png");
        } else if (c.models.swr1 == 64) {
            EXPECT_STREQ(List[0].header[1], "Board Name");
            shoot("maint_boards_g.png");
        } else if (c.models.swr1 == 256 && c.models.fxu1 >= 0) {
            shoot("maint_boards_e.png");
        }
    }
}

TEST_F(MaintListsTest, PsuRowsAndWhenTheyCanBeReset)
{
    install({64, 4, 512});
    psu(0, 0, 1);
    psu(0, 1, -1, "NG", "NG", 900);  // a removed supply leaves no gap
    // The first column is a running number while the name follows the supply's number, so supply 3
    // shows as "2|PowerC" once the removed one is skipped. Being NG, it keeps its row but is grey
    // and has no values.
    psu(0, 2, 3, "NG");
    psu(0, 3, 4, "OK", "NG", 2500);
    // The helper stores the hours state as OK, so the fault and its time are set afterwards.
    strcpy(GL_PSU[0][3].hours_state, "NG");
    GL_PSU[0][3].hours_error_time = 9000;
    open(kPsu, "SWR1");
    char t[32];
    const std::vector<std::string> want = {"1|PowerA|OK|OK|OK|100|", "2|PowerC|||||",
                                           std::string("3|PowerD|Error|OK|OK|2500|") + TimeToStr(9000, t, sizeof t)};
    EXPECT_EQ(rows(1, 7), want);
    EXPECT_EQ(status(1, 0, 1), LST_GREY);
    EXPECT_EQ(status(1, 2, 2), LST_YELLOW) << "AC";
    EXPECT_EQ(status(1, 5, 2), LST_YELLOW) << "hours";
    EXPECT_EQ(status(1, 3, 2), LST_NORMAL);
    shoot("maint_psu.png");
    // Row 1 is the grey supply and row 3 lies past the last filled row, and neither may be reset.
    // A fault does not prevent it: row 2 has bad AC and overdue hours and still enables the
    // button.
    const struct {
        int row;
        bool on;
    } picks[] = {{0, true}, {1, false}, {2, true}, {3, false}};
    for (const auto& p : picks) {
        choose(1, p.row);
        EXPECT_EQ(setHoursOn(), p.on) << p.row;
    }
    // The panel's supplies are listed but never reset.
    psu(6, 0, 1);
    SendMessage(LMSG_BTNSEL, (MsgArg)kPsuFanDevice, (MsgArg) "PNL", 0, 0);
    // Checked before the next pass, so the line has to be reset while the message is handled and
    // not by the later redraw.
    EXPECT_EQ(LS_GetNowLine(1), 0) << "a device change goes back to the first row";
    h_.pass(2);
    EXPECT_EQ(rows(1, 7), std::vector<std::string>{"1|PowerA|OK|OK|OK|---|"});
    choose(1, 0);
    EXPECT_FALSE(setHoursOn());
    // A unit's supplies: its own names and the plain list.
    psu(2, 0, 2);
    SendMessage(LMSG_BTNSEL, (MsgArg)kPsuFanDevice, (MsgArg) "FXU1", 0, 0);
    h_.pass(2);
    EXPECT_EQ(rows(1, 7), std::vector<std::string>{"1|PowerB|OK|OK|OK|100|"});
    // No row is chosen here: after the device change the button already has to match the first
    // row.
    EXPECT_TRUE(setHoursOn());
}

TEST_F(MaintListsTest, The512SwitchersListsTakeTheWideFormsAndDashedCellsCannotBeReset)
{
    install({512, -1, 1});
    psu(0, 0, 2);
    strcpy(GL_PSU[0][0].temperature, "NG");
    open(kPsu, "SWR1");
    EXPECT_EQ(List[0].columns, 8);
    // The wide form has a temperature column between the fan and the hours, so hours move from
    // column 5 to column 6 and the dashes stand at column 4.
    EXPECT_EQ(rows(1, 8), std::vector<std::string>{"1|PowerB|OK|OK|---|Error|100|"});
    EXPECT_EQ(status(1, 5, 0), LST_YELLOW) << "temperature";
    fan(0, 0, "41", "OK", 0, 1234);
    fan(0, 1, "42", "NG(Min)", 90, 0);
    // No device message is sent this time. The fan page goes on with the SWR1 chosen on the PSU
    // page, and the raised flag asks for a redraw.
    GL_RedrawMenu6319 = 1;
    CreatePage(kFan);
    h_.pass(2);
    std::vector<std::string> got = rows(2, 5);
    ASSERT_GE(got.size(), 2u);
    // Ids "41" and "42" split one fan over two rows: the first shows its hours and dashes for the
    // speed, the second its speed and dashes for the hours. The values 0 in the entries are not
    // printed.
    EXPECT_EQ(got[0], "1|FAN-A|---|1234|");
    EXPECT_EQ(got[1], "2|FAN-A2|90|---|");
    EXPECT_EQ(status(2, 2, 1), LST_YELLOW);
    EXPECT_EQ(LS_GetNData(2), 25) << "the fan rows the switcher has";
    choose(2, 0);
    EXPECT_TRUE(setHoursOn());
    choose(2, 1);
    EXPECT_FALSE(setHoursOn()) << "a speed row has no hours";
}

TEST_F(MaintListsTest, FanLayoutsAndTheFanZ1Row)
{
    struct Case {
        const char* what;
        ListModels models;
        const char* device;
        std::vector<std::string> rows;
        const char* heading;
    } cases[] = {
        {"G", {64, -1, 1}, "SWR1", {"1|FAN-L1|1500|300|", "2|FAN-R1|200|300|"}, "Fan Speed"},
        {"S", {16, -1, 1}, "SWR1", {"1|FAN-L1|OK|300|", "2|FAN-R1|Error|300|"}, "Function"},
        {"S of a unit: the unit's names", {16, 8, 1}, "FXU1", {"1|FAN-L|OK|300|", "2|FAN-R|Error|300|"}, "Function"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        install(c.models);
        // The table index has to match the device being opened: 2 is FXU1 and 0 is SWR1.
        const int d = std::string(c.device) == "FXU1" ? 2 : 0;
        fan(d, 0, "01");
        // The same fault reads differently by layout: G prints the speed of 200, S prints Error,
        // and both mark the cell yellow.
        fan(d, 2, "11", "NG(Min)", 200);  // entry 1 has no id: no gap
        open(kFan, c.device);
        std::vector<std::string> got = rows(2, 5);
        // Cuts the result to the rows under test. A list that is too short is padded with empty
        // strings and so still fails the comparison.
        got.resize(c.rows.size());
        EXPECT_EQ(got, c.rows);
        EXPECT_STREQ(List[0].header[2], c.heading);
        EXPECT_EQ(status(2, 2, 1), LST_YELLOW);
        if (c.models.swr1 == 64)
            shoot("maint_fan_g.png");
        choose(2, 0);
        EXPECT_TRUE(setHoursOn());
    }
}

TEST_F(MaintListsTest, TheFanZ1RowFollowsItsBoardAndCannotBeReset)
{
    // Model 128 lists two fan rows: with one fan the FAN-Z1 row is the second.
    struct Case {
        // The shown word comes from the board's id, state and function together. No board gives
        // "--"; function 0x8000 gives Error although the state is OK, and so does state NG with
        // function 0.
        int boardId, function;
        const char* state;
        const char* shown;
    } cases[] = {{0, 0, "OK", "--"}, {0x2200, 0, "OK", "OK"}, {0x2201, 0x8000, "OK", "Error"}, {0x2200, 0, "NG", "Error"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        install({128, -1, 1});
        fan(0, 0, "01");
        if (c.boardId) {
            // The row follows the board entry at index 5, in slot 6, so that is the one filled.
            board(0, 5, 6, c.state, c.boardId);
            GL_CircuitBoard[0][5].function = c.function;
            GL_CircuitBoard[0][5].board_error_time = 4000;
        }
        open(kFan, "SWR1");
        ASSERT_EQ(LS_GetNData(2), 2);
        char t[32];
        // Without a board the time cell is empty; with one it shows the board's error time of
        // 4000.
        EXPECT_EQ(rows(2, 5)[1], std::string("2|FAN-Z1|") + c.shown + "|--|" + (c.boardId ? TimeToStr(4000, t, sizeof t) : ""));
        choose(2, 1);
        EXPECT_FALSE(setHoursOn());
        // Going back to the real fan must enable the button again, so the refusal belongs to the
        // row and does not stick.
        choose(2, 0);
        EXPECT_TRUE(setHoursOn());
    }
}

TEST_F(MaintListsTest, ResetSendsTheShownRowsCommandOnlyOnYes)
{
    // The sent text holds the supply number or fan id, then the hours as eight hexadecimal digits:
    // 1000 becomes 000003E8 and 99999 becomes 0001869F. An empty list means that nothing may be
    // queued.
    struct Case {
        const char* what;
        ListModels models;
        PageId page;
        const char* device;
        const char* hours;  // typed; null: the window is not used
        int answer;         // 1 yes, 2 no
        int storedHours;    // >= 0: the pane finds these hours stored
        std::vector<std::string> sent;
    } cases[] = {
        {"SWR1 PSU 1, 1000 h", {64, -1, 1}, kPsu, "SWR1", "1000", 1, -1,
         {"put Info@Self Diagnosis Notice@SWR1@Set@PSU Operation Hours#01,000003E8"}},
        {"0 h", {64, -1, 1}, kPsu, "SWR1", "0", 1, -1,
         {"put Info@Self Diagnosis Notice@SWR1@Set@PSU Operation Hours#01,00000000"}},
        {"No", {64, -1, 1}, kPsu, "SWR1", "1000", 2, -1, {}},
        {"hours above the limit", {64, -1, 1}, kPsu, "SWR1", "5", 1, 100000, {}},
        {"a unit's PSU", {16, 4, 1}, kPsu, "FXU1", "99999", 1, -1,
         {"put Info@Self Diagnosis Notice@FXU1@FXU Set@PSU Operation Hours#02,0001869F"}},
        {"a switcher's fan", {64, -1, 1}, kFan, "SWR1", "16", 1, -1,
         {"put Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours#11,00000010"}},
        {"a unit's fan", {16, 4, 1}, kFan, "FXU1", "1", 1, -1,
         {"put Info@Self Diagnosis Notice@FXU1@FXU Set@Fan Operation Hours#11,00000001"}},
        {"the 512 switcher's fan: its hours id", {512, -1, 1}, kFan, "SWR1", "2", 1, -1,
         {"put Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours#21,00000002"}},
        // The unit's list shows its switcher's supplies and fans: the reset goes there too.
        {"a paired unit's PSU", {256, 32, 1}, kPsu, "FXU1", "7", 1, -1,
         {"put Info@Self Diagnosis Notice@SWR1@Set@PSU Operation Hours#01,00000007"}},
        {"a paired unit's fan", {256, 32, 1}, kFan, "FXU1", "7", 1, -1,
         {"put Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours#11,00000007"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        install(c.models);
        // The switcher's supply is number 1 and the unit's is number 2, so the command shows whose
        // entry was used: 02 for a unit on its own, 01 for a paired unit whose list shows the
        // switcher's supplies.
        psu(0, 0, 1);
        psu(2, 0, 2);
        // The 512 switcher's hours row has id "41", yet the command is expected to carry 21; the
        // other fans go out under the id stored here.
        fan(0, 0, c.models.swr1 == 512 ? "41" : "11");
        fan(2, 0, "11");
        open(c.page, c.device);
        choose(c.page == kFan ? 2 : 1, 0);
        ASSERT_TRUE(setHoursOn());
        // Empties the queue after the page has opened, so that resets sees only what the dialogue
        // queues.
        Net_TestReset();
        SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Maintenance@PSU & Fan@Set Operation Hours",
                    (MsgArg)(c.page == kFan ? "Fan" : "PSU"), 0, 0);
        h_.pass();
        ASSERT_EQ(GetWindow(), WIN_NUMINPUT);
        // 1 means a fan reset is under way, 0 a PSU reset and -1 none.
        EXPECT_EQ(SetOperationHour, c.page == kFan ? 1 : 0);
        typeHours(c.hours);
        ASSERT_EQ(GetWindow(), 0);
        ASSERT_NE(SelfDiag_PaneID, 0);
        ASSERT_EQ(Pane_GetActiveID(), SelfDiag_PaneID);
        // The number window would refuse such a value, so it is put in behind the window to reach
        // the check made when the pane is answered.
        if (c.storedHours >= 0)
            Send_Hour = c.storedHours;
        if (c.page == kPsu && c.models.swr1 == 64 && c.answer == 1 && c.storedHours < 0 && std::string(c.hours) == "1000")
            shoot("maint_reset_pane.png");
        // Another pane's answer is not this one's.
        SendMessage(LMSG_PANEQUIT, SelfDiag_PaneID + 100, 1, 0, 0);
        EXPECT_TRUE(resets().empty());
        // The id is copied first because the page's own variable may change once the pane is
        // closed and answered.
        const int pane = SelfDiag_PaneID;
        Pane_Quit(pane);
        SendMessage(LMSG_PANEQUIT, pane, c.answer, 0, 0);
        EXPECT_EQ(resets(), c.sent);
        // After No, or hours over the limit, the kind of reset stays set, so the value expected
        // then is the one checked when the window opened.
        EXPECT_EQ(SetOperationHour, c.sent.empty() ? (c.page == kFan ? 1 : 0) : -1)
            << "cleared only after a sent command";
    }
}

TEST_F(MaintListsTest, TheWindowRefusesHoursAboveItsLimitAndADeviceThatLeftGetsNothing)
{
    install({64, -1, 1});
    psu(0, 0, 1);
    open(kPsu, "SWR1");
    choose(1, 0);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Maintenance@PSU & Fan@Set Operation Hours", (MsgArg) "PSU", 0, 0);
    h_.pass();
    ASSERT_EQ(GetWindow(), WIN_NUMINPUT);
    // One above 99999, the highest value another case here gets accepted. The window has to stay
    // open and no pane may appear.
    typeHours("100000");
    EXPECT_EQ(GetWindow(), WIN_NUMINPUT) << "refused";
    EXPECT_EQ(SelfDiag_PaneID, 0);
    // The refused digits are cleared first, so that 12 is not added to them.
    key(64);  // Clear
    typeHours("12");
    ASSERT_NE(SelfDiag_PaneID, 0);
    EXPECT_EQ(Send_Hour, 12);
    // The switcher goes away while the pane is open.
    DEV_Swr[0].model_type = 0;
    // Emptied after the device is gone, so any reset line found below could only come from the
    // Yes.
    Net_TestReset();
    const int pane = SelfDiag_PaneID;
    Pane_Quit(pane);
    SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
    EXPECT_TRUE(resets().empty());
}

TEST_F(MaintListsTest, ANoticeRefillsTheOpenListOnTheNextTickKeepingItsLine)
{
    install({64, -1, 1});
    psu(0, 0, 1);
    psu(0, 1, 2);
    open(kPsu, "SWR1");
    choose(1, 1);
    // The notice names the device and the supply number, then its states. Supply 2 gets NG as the
    // second state, which is the AC cell, column 2 of the row at index 1.
    SD_SWR_MaintenanceInfo("PSU Status", "SWR1,2,OK,NG,OK,OK");
    // The notice only raises the flag; the list is refilled by the pass that follows, which lowers
    // it again.
    EXPECT_EQ(GL_RedrawMenu6319, 1);
    h_.pass();
    EXPECT_EQ(GL_RedrawMenu6319, 0);
    EXPECT_EQ(LS_GetData(1, 2, 1), std::string("Error"));
    // The refill must keep the chosen row and the button state, or a notice arriving while someone
    // works would move the selection to another supply.
    EXPECT_EQ(LS_GetNowLine(1), 1);
    EXPECT_TRUE(setHoursOn());
}

}  // namespace
