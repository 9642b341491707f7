#pragma once
// The fixture of the set-up row tests that need the own panel's connection record: the
// processors' and the panel's mirrors fresh, the queues empty, and the record built from the
// panel's system-config items.
#include <gtest/gtest.h>

#include <vector>

#include "bridge/fxu_mirror.h"
#include "menus/syspnl/sysconf.h"
#include "menus/syspnl/tallycache.h"
#include "../swr/swr_fixture.h"
#include "syspnl_support.h"

class SysPnlTest : public ::testing::Test {
protected:
    using Bytes = std::vector<uint8_t>;
    void SetUp() override
    {
        ASSERT_EQ(swr_start_state(), 0);
        ASSERT_EQ(fxu_bridgefunc_init(), 0);
        ASSERT_EQ(fxu_mirror_init(), 0);
        initial_panel_sendqueue();
        for (int i = 0; i < 4; ++i)
            procstatus_fxu[i] = 1;
    }
    void TearDown() override
    {
        TallyMode = 0;
        subscribe_clear_all();
        initial_panel_sendqueue();
        remove_all_proc_sendqueue();
        for (int i = 0; i < 32; ++i)
            remove_all_client_sendqueue(i);
        menu_encdec_init();
        pnl_mirror_clear();
    }
    // Own panel 1 with the given units (SWR1, SWR2, FXU1 to FXU4) and system mode.
    static void own_panel(std::vector<int> units, int mode) { set_own_panel(units, mode); }
    // The panel's system operation mode item (0 Single Proc, 2 Dual Simul, 3 Dual Proc).
    static void set_mode(int mode)
    {
        Bytes m = {0, 4, 0, 5, 0, 10, 0x80, 7, (uint8_t)mode};
        m.resize(BRIDGE_MSG_MAX);
        pnl_access(WR_DATA, m.data());
    }
    // A processor's or the panel's report of an item, stored in its mirror.
    static void echo(Bytes m, int (*access)(int, uint8_t*))
    {
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(access(WR_DATA, m.data()), 0);
    }
    static std::vector<Bytes> panel() { return TakePanelMessages(); }
};

// A message of the panel: application id, command word and data, its length filled in.
inline std::vector<uint8_t> pnl_message(uint8_t aid, uint16_t cmd, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> m = {0, 4, 0, (uint8_t)(4 + data.size()), 0, aid, (uint8_t)(cmd >> 8), (uint8_t)cmd};
    m.insert(m.end(), data.begin(), data.end());
    return m;
}

// The fixture of the panel's set-up row tests: the switchers' and the panel's mirrors fresh and
// the queues empty; with tallyHooks the set-up caches follow the panel's reports.
class PanelSetupRowsTest : public ::testing::Test {
protected:
    using Bytes = std::vector<uint8_t>;
    explicit PanelSetupRowsTest(bool tallyHooks = false) : tallyHooks_(tallyHooks) {}
    void SetUp() override
    {
        ASSERT_EQ(swr_start_state(), 0);
        initial_panel_sendqueue();
        for (int i = 0; i < 32; ++i)
            remove_all_client_sendqueue(i);
        if (tallyHooks_)
            syspnl_tally_hooks_enable(true);
    }
    void TearDown() override
    {
        if (tallyHooks_)
            syspnl_tally_hooks_enable(false);
        subscribe_clear_all();
        initial_panel_sendqueue();
        remove_all_proc_sendqueue();
        for (int i = 0; i < 32; ++i)
            remove_all_client_sendqueue(i);
        menu_encdec_init();
        pnl_mirror_clear();
        TallyMode = 0;
    }
    static std::vector<Bytes> panel() { return TakePanelMessages(); }

private:
    bool tallyHooks_;
};
