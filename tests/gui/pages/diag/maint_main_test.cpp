// The hidden Maintenance Main and Latest Error pages: the device buttons and the selected
// device, the page that stands in for installations without maintenance data, the summary
// rules with their comments, the latest faults, and the tables of every layout.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/page.h"
#include "app/startup.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/page.h"
#include "gui/pages/diag/diag_devices.h"
#include "gui/pages/diag/maint_fixture.h"
#include "pages/diag/maint_frame.h"
#include "support/kw4harness.h"
#include "support/screenshot.h"
#include "widgets/bt.h"

namespace {

using maintfix::MaintModels;

// Adds a writer for power supply rows to the shared maintenance fixture, so a case can put values
// straight into GL_PSU and check the summary without sending any notice.
class MaintMainTest : public maintfix::MaintPageTest {
protected:
    // Fills supply row i of device d as present and healthy. A case passes only what it is about:
    // the hours with their state, and the AC state, which is "OK" unless given.
    static void psu(int d, int i, int number, const char* hoursState, int hours, const char* ac = "OK")
    {
        PsuEntry& p = GL_PSU[d][i];
        p.number = number;
        strcpy(p.hours_state, hoursState);
        p.hours = hours;
        strcpy(p.exist, "OK");
        strcpy(p.ac, ac);
        strcpy(p.dc, "OK");
        strcpy(p.fan, "OK");
        strcpy(p.temperature, "OK");
    }
};

TEST_F(MaintMainTest, WithoutMaintenanceDataTheButtonsAreOffAndSwitcherOnesTableIsDrawn)
{
    install({0, -1, -1, 1});  // a switcher of unknown model: the page stays, nothing has data
    // A stale selection. The page has to replace it with -1 when no device has a button, and
    // starting from -1 would not show that.
    DEV_np = 3;
    CreatePage(0x63190000);
    h_.pass(2);
    ASSERT_EQ(GL_NowPage, 0x63190000u);
    for (int id : {33, 34, 35, 49, 50, 51, 52})
        EXPECT_EQ(BT_GetVisible(id), (int)BTE_DISABLED) << id;
    EXPECT_EQ(DEV_np, -1);
    // With DEV_np at -1 the row functions are asked for no device at all. They still have to
    // return the seven rows of the G layout, with "--" and no comment.
    const std::vector<MaintCell> rows = Maint_MainRows(DEV_np);
    ASSERT_EQ(rows.size(), 7u) << "the G layout";
    for (const MaintCell& r : rows) {
        EXPECT_EQ(r.a, "--") << r.name;
        EXPECT_EQ(r.b, "") << r.name;
    }
    // Both cells are joined, so one comparison proves that the fault text and its time are both
    // empty.
    for (const MaintCell& r : Maint_ErrorRows(DEV_np))
        EXPECT_EQ(r.a + r.b, "") << r.name;
}

TEST_F(MaintMainTest, InstallationsWithoutMaintenanceModelsGetTheNotAvailablePage)
{
    // The first two cases have no model with maintenance data. The other three each bring in one:
    // 4 for the unit, 512 for the panel, 64 for the switcher. One such device is enough to keep
    // the real page.
    struct Case {
        MaintModels models;
        PageId shown;
    } cases[] = {
        {{1, -1, -1, 1}, 0x63191000},
        {{2, 1, 1, 1}, 0x63191000},
        {{1, -1, 4, 1}, 0x63190000},
        {{1, -1, -1, 512}, 0x63190000},
        {{64, -1, -1, 1}, 0x63190000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.models.swr1 << "/" << c.models.fxu1 << "/" << c.models.pnl);
        install(c.models);
        CreatePage(0x63190001);
        h_.pass(2);
        ASSERT_NE(Page, nullptr);
        // The cases name only the Main page, but the test opens the Latest Error page 0x63190001.
        // A shown value of 0x63190000 therefore means that the requested page stays, and the
        // ternary turns it into 0x63190001.
        EXPECT_EQ(Page->id, c.shown == 0x63191000 ? c.shown : 0x63190001u) << "the page row shown";
        if (c.shown == 0x63191000 && c.models.swr1 == 1)
            shoot("maint_not_available.png");
    }
}

TEST_F(MaintMainTest, SummaryRulesAndTheirComments)
{
    install({64, -1, -1, 1});  // SWR1 in the G layout
    // Each fill is a lambda without captures, so it converts to a plain function pointer and can
    // touch only the global tables. The status is compared with cell a of the row and the comment
    // with cell b.
    struct Case {
        const char* what;
        void (*fill)();
        int row;  // 0, 1 boards; 2, 3 PSUs; 4 to 6 fans
        const char* status;
        const char* comment;
    } cases[] = {
        {"nothing reported", [] {}, 1, "--", ""},
        {"equal top temperatures: the first slot",
         [] {
             // A tie at 40 goes to slot 1, so a later board must be strictly hotter to replace it.
             // The PSU hours below settle a tie the other way.
             board(0, 0, 1, "OK", 0x0100, "OK", 40);
             board(0, 1, 2, "OK", 0x0300, "OK", 40);
         },
         1, "OK", "Slot 1 JN-22 (40)"},
        {"a hot board in error",
         [] {
             // Slot 2 wins the comment with 70 against 40, and its "NG" temperature state turns
             // the row to "Error".
             board(0, 0, 1, "OK", 0x0100, "OK", 40);
             board(0, 1, 2, "OK", 0x0300, "NG", 70);
         },
         1, "Error", "Slot 2 HAZ-50 (70)"},
        {"a function code", [] { board(0, 2, 3, "OK", 0x0400, "OK", 30, 0x10); }, 0, "Error", "Slot 3 QF-24"},
        {"a board no table lists", [] { board(0, 0, 5, "NG", 0x7777, "OK", 30); }, 0, "Error", "Slot 5 "},
        {"an empty slot", [] { board(0, 0, 4, "EMPTY", 0, "NG", 90); }, 1, "--", ""},
        {"equal PSU hours: the later",
         [] {
             // At 100 hours each the second supply is named, so an equal value replaces the
             // earlier one here.
             psu(0, 0, 1, "OK", 100);
             psu(0, 1, 2, "OK", 100);
         },
         3, "OK", "PowerB (100h)"},
        {"a PSU without AC",
         [] {
             // Row 2 names the failing supply without its hours; those belong to row 3.
             psu(0, 0, 1, "OK", 100);
             psu(0, 1, 2, "OK", 100, "NG");
         },
         2, "Error", "PowerB"},
        {"a removed PSU between others",
         [] {
             // The number -1 marks the middle supply as removed. Its 900 hours would be the
             // greatest and its states are "NG", yet the row reads "OK" and names supply 3 with 20
             // hours. The search has to step over the gap, not stop at it.
             psu(0, 0, 1, "OK", 10);
             psu(0, 1, -1, "NG", 900, "NG");
             psu(0, 2, 3, "OK", 20);
         },
         3, "OK", "PowerC (20h)"},
        {"stopped fans are never the fastest",
         [] {
             // A speed of 0 never becomes the maximum, so there is no fan to name: the comment
             // stays empty while the status is still "OK".
             fan(0, 0, "01", "OK", 0);
             fan(0, 1, "02", "OK", 0);
         },
         5, "OK", ""},
        {"the fastest fan",
         [] {
             // The fan id is turned into a label, here "11" into FAN-R1.
             fan(0, 0, "01", "OK", 0);
             fan(0, 1, "11", "NG(Max)", 3000);
         },
         5, "Error", "FAN-R1 (3000)"},
        {"the slowest fan",
         [] {
             // Status and comment can come from different fans. The slowest is "02" with 50, which
             // is itself "OK", while the "Error" comes from the "NG(Min)" of fan "01".
             fan(0, 0, "01", "NG(Min)", 100);
             fan(0, 1, "02", "OK", 50);
         },
         4, "Error", "FAN-L2 (50)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows are extremes over the whole table, so an entry left by the previous case could
        // win. Each case starts from unknown rows.
        Maintenance_Preset();
        c.fill();
        const std::vector<MaintCell> rows = Maint_MainRows(0);
        ASSERT_EQ(rows.size(), 7u);
        EXPECT_EQ(rows[c.row].a, c.status);
        EXPECT_EQ(rows[c.row].b, c.comment);
    }
}

TEST_F(MaintMainTest, LatestErrorsTakeTheFirstOfTheGreatestTimesAndNeverATimeOfNothing)
{
    install({64, -1, -1, 1});
    board(0, 0, 1, "OK", 0x0100, "OK", 40);
    board(0, 1, 2, "OK", 0x0300, "OK", 40);
    // Equal times in slots 1 and 2: row 0 has to name slot 1, so only a strictly later fault
    // replaces the one found.
    GL_CircuitBoard[0][0].board_error_time = 5000;
    GL_CircuitBoard[0][1].board_error_time = 5000;
    // A supply that is present but has no fault time. Row 2 must stay empty instead of showing
    // time 0 as a fault.
    psu(0, 0, 1, "OK", 1);
    std::vector<MaintCell> rows = Maint_ErrorRows(0);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].a, "Slot 1 JN-22");
    char when[32];
    // The expected text comes from TimeToStr itself, so the check holds whatever time zone or
    // format the conversion uses.
    EXPECT_EQ(rows[0].b, TimeToStr(5000, when, sizeof when));
    EXPECT_EQ(rows[1].a + rows[1].b, "") << "no temperature fault";
    EXPECT_EQ(rows[2].a + rows[2].b, "") << "a PSU that never failed";
    EXPECT_EQ(rows[4].name, "Speed (Min)");
}

TEST_F(MaintMainTest, ThePanelsBoardFunctionIgnoresACodeOnAHealthyBoard)
{
    install({64, -1, -1, 512});
    struct Case {
        const char* state;
        int function;
        const char* status;
        const char* comment;
    } cases[] = {{"OK", 0, "OK", ""}, {"OK", 4, "--", ""}, {"NG", 0, "Error", "JN-61"}};
    // Only state "OK" with code 0 reads "OK". Code 4 on an "OK" board gives "--" without a
    // comment, and "NG" gives "Error" with the board name even though the code is 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state + std::to_string(c.function));
        Maintenance_Preset();
        board(MAINT_PNL, 0, 1, c.state, 0x3000, "OK", 30, c.function);
        const std::vector<MaintCell> rows = Maint_MainRows(MAINT_PNL);
        ASSERT_EQ(rows.size(), 7u);
        EXPECT_EQ(rows[0].a, c.status);
        EXPECT_EQ(rows[0].b, c.comment);
        // The temperature row does not depend on the board's function state, so it reads the same
        // in all three cases.
        EXPECT_EQ(rows[1].b, "Front (30)");
        EXPECT_EQ(rows[3].a, "--") << "the panel's PSU hours are not summed up";
    }
}

TEST_F(MaintMainTest, SelectingADeviceRedrawsItsTableInItsLayout)
{
    struct Case {
        MaintModels models;
        const char* device;
        MaintLayout layout;
        const char* shot;
    } cases[] = {
        {{64, -1, -1, 1}, "SWR1", MAINT_LAYOUT_G, "maint_main_g.png"},
        {{16, -1, -1, 1}, "SWR1", MAINT_LAYOUT_S, "maint_main_s.png"},
        {{4, -1, 2, 1}, "SWR1", MAINT_LAYOUT_SD, "maint_main_sd.png"},
        {{256, -1, 32, 1}, "FXU1", MAINT_LAYOUT_E, "maint_main_e.png"},
        {{64, -1, -1, 512}, "PNL", MAINT_LAYOUT_P, "maint_main_p.png"},
    };
    // Every case fills the tables of the switcher, the unit (device 2) and the panel alike. What
    // differs is the installed models and the button pressed, and these decide the layout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        install(c.models);
        Maintenance_Preset();
        board(0, 0, 1, "OK", 0x1F00, "OK", 41);
        board(0, 1, 2, "NG", 0x0300, "OK", 35);
        psu(0, 0, 1, "OK", 1200);
        fan(0, 0, "01", "OK", 1500, 300);
        fan(0, 1, "11", "NG(Min)", 200, 100);
        board(2, 0, 1, "OK", 0x01FF, "OK", 44);
        board(MAINT_PNL, 0, 1, "OK", 0x3000, "OK", 33);
        CreatePage(0x63190000);
        h_.pass(2);
        ASSERT_EQ(GL_NowPage, 0x63190000u);
        // Selecting a device only sets DEV_np and raises GL_RedrawMenu6319. The table is drawn in
        // a later pass, which clears the flag, so the flag is checked on both sides of the passes.
        SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Maintenance@Main@Device", (MsgArg)c.device, 0, 0);
        EXPECT_EQ(GL_RedrawMenu6319, 1);
        EXPECT_STREQ(MaintDeviceName[DEV_np], c.device);
        EXPECT_EQ(Maint_Layout(DEV_np), c.layout);
        h_.pass(2);
        EXPECT_EQ(GL_RedrawMenu6319, 0) << "drawn on the tick";
        shoot(c.shot);
        // The same device again draws again; another value changes nothing.
        SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Maintenance@Main@Device", (MsgArg)c.device, 0, 0);
        EXPECT_EQ(GL_RedrawMenu6319, 1);
        // Clears the flag raised by the repeated selection; otherwise the check after the refused
        // "SWR3" could not tell whether that one raised it.
        h_.pass();
        const int before = DEV_np;
        SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Maintenance@Main@Device", (MsgArg) "SWR3", 0, 0);
        EXPECT_EQ(DEV_np, before);
        EXPECT_EQ(GL_RedrawMenu6319, 0);
    }
    // The panel case must stay last in the table above: its selection and its board entry are what
    // the Latest Error page is checked with here.
    GL_CircuitBoard[MAINT_PNL][0].board_error_time = 1767225600;
    GL_Fan[0][1].speed_error_time = 1767225600;
    CreatePage(0x63190001);
    h_.pass(3);
    ASSERT_EQ(GL_NowPage, 0x63190001u);
    EXPECT_EQ(Maint_ErrorRows(DEV_np)[0].a, "JN-61");
    shoot("maint_latest_error.png");
}

}  // namespace
