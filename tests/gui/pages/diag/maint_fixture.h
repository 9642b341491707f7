/*
 * Runs the maintenance pages inside a started harness and lets a test describe the installation by
 * writing straight into the device globals. SetUp empties the maintenance tables and leaves no
 * device selected; a test then calls install, fills the board and fan tables through the static
 * helpers, and opens a page. Those helpers write the same global tables that Maintenance_Preset
 * clears, so entries have to be filled in after install, not before it. TearDown goes to another
 * page before it empties the tables and puts the kept values back.
 */
#pragma once
// A kw4 in-process for the hidden maintenance pages: an installation of chosen model types,
// the maintenance tables emptied around each test, board entries, and screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/page.h"
#include "app/startup.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "gui/pages/diag/diag_devices.h"
#include "pages/diag/maint_frame.h"
#include "pages/diag/maint_lists.h"
#include "support/kw4harness.h"
#include "support/screenshot.h"

namespace maintfix {

struct MaintModels {
    int swr1, swr2, fxu1, pnl;  // model types, 0 unknown; -1 not mine
};

class MaintPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h_.start();
        GL_InitProgress = 0;
        diagfix::closeAll();
        h_.pass();
        Maintenance_Preset();
        MaintLists_Reset();
        // The selected device is kept before it is overwritten, so that TearDown can put back the
        // value from before the test.
        kept_.keep(DEV_np);
        DEV_np = -1;
    }
    void TearDown() override
    {
        diagfix::closeAll();
        CreatePage(0x00110000);
        h_.pass();
        Maintenance_Preset();
        MaintLists_Reset();
        Net_TestReset();
        kept_.restore();
    }
    // PNL1 mine, with SWR1, SWR2 and FXU1 where their model is not -1; the tables emptied.
    void install(const MaintModels& m)
    {
        using diagfix::setDevice;
        // A panel model of -1 becomes 1, so every installation has a panel that is mine.
        setDevice(DEV_Pnl[0], "PNL1", "PNL001D001", m.pnl < 0 ? 1 : m.pnl);
        setDevice(DEV_Swr[0], "SWR1", "SWR001D001", m.swr1);
        setDevice(DEV_Swr[1], "SWR2", "SWR002D001", m.swr2 < 0 ? 0 : m.swr2);
        setDevice(DEV_Fxu[0], "FXU1", "FXU001D001", m.fxu1 < 0 ? 0 : m.fxu1);
        SYS_PnlMax = 1, SYS_SwrMax = 2, SYS_FxuMax = 1;
        memset(DEV_MyPnl, 0, sizeof DEV_MyPnl);
        memset(DEV_MySwr, 0, sizeof DEV_MySwr);
        memset(DEV_MyFxu, 0, sizeof DEV_MyFxu);
        DEV_MyPnl[0] = &DEV_Pnl[0];
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MyPnlMax = 1, SYS_MySwrMax = 1, SYS_MyFxuMax = 0;
        // The count is also the next free index, so the list of my devices has no gaps: with swr2
        // at 0 or more, SWR2 lands at index 1 and the count becomes 2.
        if (m.swr2 >= 0)
            DEV_MySwr[SYS_MySwrMax++] = &DEV_Swr[1];
        if (m.fxu1 >= 0)
            DEV_MyFxu[SYS_MyFxuMax++] = &DEV_Fxu[0];
        // Both calls come after the device tables are written. A test may call install once for
        // each case in a loop, and the preset drops the rows of the case before.
        Maintenance_ResetModels();
        Maintenance_Preset();
    }
    static void board(int d, int i, int slot, const char* state, int id, const char* temp = "OK", int degrees = 40,
                      int function = 0)
    {
        // The error times are left alone, so a test that wants one sets it after this call.
        CircuitBoardEntry& b = GL_CircuitBoard[d][i];
        b.slot = slot;
        strcpy(b.state, state);
        b.board_id = id;
        strcpy(b.temp_state, temp);
        b.temperature = degrees;
        b.function = function;
    }
    static void fan(int d, int i, const char* id, const char* state = "OK", int speed = 1500, int hours = 300)
    {
        FanEntry& f = GL_Fan[d][i];
        strcpy(f.id, id);
        strcpy(f.speed_state, state);
        f.speed = speed;
        strcpy(f.hours_state, "OK");
        f.hours = hours;
    }
    static void shoot(const std::string& name)
    {
        // Without the environment variable nothing is written, so a plain run leaves no pictures
        // behind.
        if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
            gen::writePng(std::string(dir) + "/" + name, 800, 600, shot::grab(0, 0, 800, 600));
    }

    Kw4Harness h_;
    diagfix::SavedDevices saved_;
    pagefix::Kept kept_;
};

}  // namespace maintfix
