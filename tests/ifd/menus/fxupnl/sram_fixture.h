#pragma once
// The daemon as the panel menu tests need it: the panel's queues and mirror empty, the hooks and
// the panel caches in place, the panel link up, and the panel's answers for a range of its
// set-up memory (aid 18) as the bridge takes them.
#include <gtest/gtest.h>

#include <cstring>

#include "bridge/pnl_bridge.h"
#include "bridge/pnl_items.h"
#include "core/ini.h"
#include "core/net.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/wiring.h"
#include "menus/fxupnl/panel_caches.h"
#include "menus/fxupnl/pnl_setupmem.h"
#include "menus/syspnl/hosts.h"
#include "menus/syspnl/setupcache.h"
#include "support/testroot.h"

class SramFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        InitInfo.ReadTallyDataInterval = 0;
        root_.mkdir("/tmp");
        initial_panel_sendqueue();
        sendpace_reset();
        subscribe_clear_all();
        pnl_mirror_clear();
        ifd_install_hooks();
        panel_core_items_init();
        menu_encdec_init();
        pnl_setupmem_install();
        panel_caches_clear();
        procstatus_pnl = 129;
        TallyMode = 0;
    }
    void TearDown() override
    {
        netconf_clear();
        subscribe_clear_all();
        initial_panel_sendqueue();
        for (int i = 0; i < 32; ++i)
            remove_all_client_sendqueue(i);
        panel_caches_clear();
        pnl_mirror_clear();
        procstatus_pnl = 0;
    }
    // What the panel answers for a range of its set-up memory (combined offset).
    static void answer(int offset, const uint8_t* bytes, int size)
    {
        uint8_t m[BRIDGE_MSG_MAX] = {0, 4, 0, 0, 0, 18, 0, 0};
        m[8] = (uint8_t)(offset >> 8);
        m[9] = (uint8_t)offset;
        m[10] = (uint8_t)(size >> 8);
        m[11] = (uint8_t)size;
        memcpy(m + 12, bytes, (size_t)size);
        m[2] = (uint8_t)((8 + size) >> 8);
        m[3] = (uint8_t)(8 + size);
        panel_bridgefunc_bufaccess(WR_DATA, m);
    }
    TestRoot root_;
};
