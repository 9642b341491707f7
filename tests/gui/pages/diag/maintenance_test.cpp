// Maintenance tables preset and the all-page display walk.
#include <gtest/gtest.h>

#include <cstring>

#include "base/device.h"
#include "app/page.h"
#include "app/startup.h"
#include "pages/diag/allpage.h"
#include "pages/diag/maintenance.h"
#include "support/devicefacts.h"

TEST(MaintenanceTest, PresetMarksEveryRowOfEveryDeviceUnknown)
{
    // Every byte becomes non-zero, so a field that the preset skips cannot pass for an expected 0,
    // empty string or "NG".
    memset(GL_CircuitBoard, 0x7F, sizeof GL_CircuitBoard);
    memset(GL_Fan, 0x7F, sizeof GL_Fan);
    memset(GL_PSU, 0x7F, sizeof GL_PSU);
    Maintenance_Preset();
    for (int d = 0; d < MAINT_DEVICES; d++) {
        for (const CircuitBoardEntry& b : GL_CircuitBoard[d]) {
            EXPECT_STREQ("NG", b.state);
            EXPECT_STREQ("NG", b.temp_state);
            EXPECT_EQ(0, b.slot);
            EXPECT_EQ(0, b.board_error_time);
        }
        for (const FanEntry& f : GL_Fan[d]) {
            EXPECT_STREQ("", f.id);
            EXPECT_STREQ("NG", f.speed_state);
            EXPECT_STREQ("NG", f.hours_state);
            EXPECT_EQ(0, f.speed);
        }
        for (const PsuEntry& p : GL_PSU[d]) {
            // An unknown supply is numbered -1, whereas an unknown board has slot 0 and an unknown
            // fan an empty id.
            EXPECT_EQ(-1, p.number);
            EXPECT_STREQ("NG", p.hours_state);
            EXPECT_STREQ("NG", p.ac);
            EXPECT_STREQ("NG", p.temperature);
        }
    }
}

TEST(MaintenanceTest, TouchBoxesOfTheWalk)
{
    // The boxes form two rows, 7 to 31 and 35 to 59, with columns 51 apart; the upper row has no
    // box in the first column.
    const MemBtnRectRow want[5] = {
        {7, 700, 746, 31}, {7, 751, 797, 31}, {35, 649, 695, 59}, {35, 700, 746, 59}, {35, 751, 797, 59}};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(want[i].y1, MemBtnRect[i].y1);
        EXPECT_EQ(want[i].x1, MemBtnRect[i].x1);
        EXPECT_EQ(want[i].x2, MemBtnRect[i].x2);
        EXPECT_EQ(want[i].y2, MemBtnRect[i].y2);
    }
}

namespace {
// Two pages and the end mark are just enough to show a step forward, a step back and the end of a
// loop.
PageRecord g_pages[] = {
    {0x00110000, {"A"}, {{0, nullptr, 0}}, 0},
    {0x00120000, {"B"}, {{0, nullptr, 0}}, 0},
    {PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0},
};

// Runs the walk over g_pages without opening a page: a step only leaves its request in
// GL_CreatePage, where the tests read it.
class AllPageWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Page_SetTable(g_pages);
        AllPage_Reset();
        GL_CreatePage = 0;
        // None of the three types is one that the walk sets below (1 and 4), so finding them again
        // afterwards proves that they were restored.
        SYS_RefPnlType = 0x40;
        SYS_RefSwrType = 0x80;
        SYS_RefFxuType = 0x10;
        GL_AllPageDisplayMsec = 1;  // a step every pass
        GL_AllPageDisplayMode = 1;
        GL_AllPageDisplayBtn = ALLPAGE_RUN;
    }
    void TearDown() override
    {
        AllPage_Reset();
        Page_SetTable(nullptr);
    }
    // A walk stopped before its end keeps the walk's model types, as the program does until the
    // walk ends; they and the ones set above go back when the test ends.
    DeviceFactsKeeper facts_;
    // Clears the request first, so the result belongs to this step alone; 0 means that the walk
    // asked for no page.
    PageId step()
    {
        GL_CreatePage = 0;
        GL_AllPageSet();
        return GL_CreatePage;
    }
};
}  // namespace

TEST_F(AllPageWalkTest, TwoModesShowEachPageTwiceThenEndAndRestoreTypes)
{
    // Each page is requested once per selected mode before the walk moves on: page A with switcher
    // type 1, then with 4, then page B twice. The fifth step meets PAGE_END.
    GL_AllPageDisplaySelect = 1 | 4;  // "9444" and "3444"
    GL_AllPageDisplayLoop = 1;
    EXPECT_EQ(0x00110000u, step());
    EXPECT_EQ(1, SYS_RefSwrType);
    EXPECT_EQ(0x00110000u, step());
    EXPECT_EQ(4, SYS_RefSwrType);
    EXPECT_EQ(0x00120000u, step());
    EXPECT_EQ(0x00120000u, step());
    step();  // end of the table: last loop done
    EXPECT_EQ(ALLPAGE_PAGE, GL_CreatePage);
    EXPECT_EQ(0, GL_AllPageDisplayMode);
    EXPECT_EQ(0, GL_AllPageDisplayBtn);
    EXPECT_EQ(0x40, SYS_RefPnlType);
    EXPECT_EQ(0x80, SYS_RefSwrType);
    EXPECT_EQ(0x10, SYS_RefFxuType);
}

TEST_F(AllPageWalkTest, StoppedWalkMovesOnlyOnRequest)
{
    GL_AllPageDisplaySelect = 1;
    EXPECT_EQ(0x00110000u, step());
    // Nothing opens the requested page here, so the current page is set by hand; a requested move
    // in the stopped state starts from it.
    GL_NowPage = 0x00110000;
    GL_AllPageDisplayBtn = ALLPAGE_STOP;
    EXPECT_EQ(0u, step());
    GL_AllPageDisplayBtn = ALLPAGE_STOP | ALLPAGE_FF;
    EXPECT_EQ(0x00120000u, step());
    // The request bit is used up by the step and the stop bit stays, so one press moves one page.
    EXPECT_EQ(ALLPAGE_STOP, GL_AllPageDisplayBtn);
    GL_NowPage = 0x00120000;
    GL_AllPageDisplayBtn = ALLPAGE_STOP | ALLPAGE_RW;
    EXPECT_EQ(0x00110000u, step());
}

TEST_F(AllPageWalkTest, RunningFastForwardLengthensTheIntervalUpTo995)
{
    GL_AllPageDisplayMsec = 990;
    GL_AllPageDisplayBtn = ALLPAGE_RUN | ALLPAGE_FF;
    GL_AllPageSet();
    EXPECT_EQ(995, GL_AllPageDisplayMsec);
    EXPECT_EQ(ALLPAGE_RUN, GL_AllPageDisplayBtn);
    // The first call used up the fast-forward bit, so it is set again. The interval is already 995
    // and must stay there.
    GL_AllPageDisplayBtn = ALLPAGE_RUN | ALLPAGE_FF;
    GL_AllPageSet();
    EXPECT_EQ(995, GL_AllPageDisplayMsec);
}

TEST_F(AllPageWalkTest, MemoryCountAnswerIsStored)
{
    ifd_memcnt_info("123");
    EXPECT_EQ(123, ST_ifd_used_memory);
}
