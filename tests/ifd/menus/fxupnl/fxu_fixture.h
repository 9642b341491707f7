#pragma once
// Shared fixture of the effects-unit row tests: the parser with open effects-unit links, the
// panel's operation mode and channel choices, this panel's connection record, the messages the
// parser queued for the processors, and the line a subscriber gets after a unit's notice.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "bridge/fxu_mirror.h"
#include "bridge/pnl_bridge.h"
#include "bridge/pnl_items.h"
#include "core/ini.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/tree.h"
#include "core/wiring.h"
#include "menus/fxupnl/fxu_route.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/syspnl/sysconf.h"
#include "support/proc_queue.h"

class FxuQueueTest : public ::testing::Test {
protected:
    using Bytes = std::vector<uint8_t>;
    enum { kSingleProc = 0, kSingleSimul = 1, kDualSimul = 2, kDualProc = 3, kSingle3G = 4 };

    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        InitInfo.ReadTallyDataInterval = 0;
        remove_all_proc_sendqueue();
        remove_all_panel_sendqueue();  // what another test left for the panel
        sendpace_reset();
        subscribe_clear_all();
        pnl_mirror_clear();
        panel_core_items_init();  // the panel items outside the mirror (modes, channels)
        // No knob keeps another test's assignment: a channel change sends each one again.
        memset(Knobdmb, 0, sizeof Knobdmb);
        menu_encdec_init();
        ifd_install_hooks();
        fxu_bridgefunc_init();
        fxu_forget_unselected_paths();
        saved_tree_ = FxuCmd_tbl;
        ASSERT_EQ(fxu_mirror_init(), 0);
        TallyMode = 0;
        procstatus_pnl = 129;
        for (uint8_t& s : procstatus_fxu) s = 1;
    }
    void TearDown() override
    {
        subscribe_clear_all();
        remove_all_proc_sendqueue();
        remove_all_panel_sendqueue();
        for (uint8_t& s : procstatus_fxu) s = 0;
        procstatus_pnl = 0;
        TallyMode = 0;
        pnl_mirror_clear();
        panel_core_items_init();  // the panel items outside the mirror (modes, channels)
        menu_encdec_init();
        fxu_bridgefunc_init();
        if (saved_tree_) FxuCmd_tbl = saved_tree_;
        for (int i = 0; i < 32; ++i) remove_all_client_sendqueue(i);
    }
    const BridgeTblRow_t* saved_tree_ = nullptr;

    static void mode(int m)
    {
        uint8_t msg[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 10, 0, 7, (uint8_t)m};
        ASSERT_GE(pnl_access(WR_DATA, msg), 0);
    }
    // This panel's connection record with effects units 1 and/or 3 (units 2 and 4 with them).
    static void connection(bool fxu1, bool fxu3)
    {
        gPnlOwnHostId = 9;
        SysConfCount = 1;
        SysConf[0].conn_id = 9;
        SysConf[0].host_id[CI_FXU1] = fxu1 ? 3 : 0;
        SysConf[0].host_id[CI_FXU2] = fxu1 ? 4 : 0;
        SysConf[0].host_id[CI_FXU3] = fxu3 ? 5 : 0;
        SysConf[0].host_id[CI_FXU4] = fxu3 ? 6 : 0;
    }
    // Channel choices of the panel, one nibble a unit: bits 0-3 unit 1 ... for channels 1-4,
    // the same in the high word for channels 5-8.
    static void selected(uint32_t mask) { pnl_set_fxuselch(mask); }
    static void reference(uint32_t mask) { pnl_set_fxurefch(mask); }

    // The messages queued for the processors (counts stripped), then the queue emptied.
    static std::vector<Bytes> queued() { return TakeProcMessages(); }
    // What one client line queues for the processors.
    static std::vector<Bytes> send(const std::string& line, int cid = 0)
    {
        process_client_command(line.c_str(), cid);
        return queued();
    }
    // A unit's change notice (from its host byte) into the effects mirror.
    static void unit_notice(Bytes m)
    {
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(fxu_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }
    // The lines queued for text client cid, then its queue emptied.
    static std::vector<std::string> lines(int cid = 0)
    {
        std::vector<std::string> out;
        for (SendQueueNode* n = Clientsendqueue[cid].head; n; n = n->next)
            out.emplace_back(n->data, (size_t)n->length);
        remove_all_client_sendqueue(cid);
        return out;
    }
};
