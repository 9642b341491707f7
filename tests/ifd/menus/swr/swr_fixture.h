#pragma once
// Shared fixture of the switcher row tests: the parser with open switcher links, the messages it
// queued for the processors, the line a subscriber gets for a notice, and a walk over the
// leaves of a row table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bridge/access.h"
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
#include "menus/swr/hd_wipe.h"
#include "menus/swr/std.h"
#include "menus/syspnl/sysconf.h"
#include "support/proc_queue.h"

// The daemon's state for the switcher rows: every pass a tally pass, the processors' and the
// panel's queues, subscriptions and the panel mirror empty, no knob assigned, the hooks
// installed, both switcher links open. 0, or the switcher bridge's failure.
inline int swr_start_state()
{
    inifile_set_defaults(&InitInfo);
    InitInfo.ReadTallyDataInterval = 0;
    remove_all_proc_sendqueue();
    remove_all_panel_sendqueue();
    memset(Knobdmb, 0, sizeof Knobdmb);
    sendpace_reset();
    subscribe_clear_all();
    pnl_mirror_clear();
    panel_core_items_init();  // the operation mode a test set (dual mode) lives here
    menu_encdec_init();
    ifd_install_hooks();
    int r = qlx_bridgefunc_init();
    procstatus_pnl = 129;
    procstatus_qlx[0] = procstatus_qlx[1] = 1;
    return r;
}

// The messages queued for the processors (counts stripped), then the queue emptied.
inline std::vector<std::vector<uint8_t>> swr_take_proc_messages() { return TakeProcMessages(); }

// A row with a handler and its path below the table a walk started from.
struct SwrLeaf {
    std::string path;
    const CmdArg_t* row;
};
// Every row with a handler below table t, depth first, paths prefixed with prefix. A table that
// leads back to one already open on the path (the host prefixes lead back to the root) is not
// walked again.
inline void swr_collect_leaves(const CmdArg_t* t, const std::string& prefix,
                               std::vector<SwrLeaf>* out, std::vector<const CmdArg_t*>* open)
{
    for (const CmdArg_t* o : *open)
        if (o == t)
            return;
    open->push_back(t);
    for (const CmdArg_t* r = t; r && r->name; ++r) {
        std::string p = prefix + r->name;
        if (r->enc)
            out->push_back({p, r});
        if (r->sub)
            swr_collect_leaves(r->sub, p + "@", out, open);
    }
    open->pop_back();
}
inline void swr_collect_leaves(const CmdArg_t* t, const std::string& prefix,
                               std::vector<SwrLeaf>* out)
{
    std::vector<const CmdArg_t*> open;
    swr_collect_leaves(t, prefix, out, &open);
}

class SwrQueueTest : public ::testing::Test {
protected:
    using Bytes = std::vector<uint8_t>;

    void SetUp() override { ASSERT_EQ(swr_start_state(), 0); }
    void TearDown() override
    {
        subscribe_clear_all();
        remove_all_proc_sendqueue();
        procstatus_qlx[0] = procstatus_qlx[1] = 0;
        pnl_mirror_clear();
        panel_core_items_init();
        menu_encdec_init();
        for (int i = 0; i < 32; ++i) remove_all_client_sendqueue(i);
        // A test that named the switchers must not route the next test's messages.
        SysConfCount = 0;
        gPnlOwnHostId = 0;
        SetupTarget = 3;
        // The refused paths and the clients' log buckets start anew, as for a new daemon.
        parser_forget_refusals();
    }
    // Two switchers run as one system (dual simul); this panel's connection record names
    // switcher 1 and/or 2 as given. The set-up target stays for the test to choose.
    void two_switchers(bool swr1, bool swr2)
    {
        uint8_t mode[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 10, 0, 7, 2};
        ASSERT_GE(pnl_access(WR_DATA, mode), 0);
        gPnlOwnHostId = 9;
        SysConfCount = 1;
        SysConf[0].conn_id = 9;
        SysConf[0].host_id[0] = swr1 ? 1 : 0;
        SysConf[0].host_id[1] = swr2 ? 2 : 0;
    }
    // The messages queued for the processors (counts stripped), then the queue emptied.
    std::vector<Bytes> queued() { return swr_take_proc_messages(); }
    // Client cid subscribes to path, the switcher's notice echo arrives, a tally pass runs: the
    // first line queued for the client ("" when none, or when the subscription failed).
    std::string echoed_line(const std::string& path, Bytes echo, int cid)
    {
        if (process_client_command(("add " + path).c_str(), cid) != 0)
            return "";
        queued();
        echo.resize(BRIDGE_MSG_MAX);
        if (qlx_bridgefunc_bufaccess(WR_DATA, echo.data()) < 0)
            return "";
        read_tallydata();
        const SendQueueNode* n = Clientsendqueue[cid].head;
        return n ? std::string(n->data, (size_t)n->length) : std::string();
    }
    // Sends line (a read of leaf l) and checks the one message it queues: effect address ea,
    // the row's command and sub-command; a 16-bit item reads with the absolute mark (bit 3 of
    // cmd2, or of cmd1 for the rows that carry it there; clear in the row itself) and has a
    // scaling id. The sub-command sent, or -1 when no single read came.
    int read_leaf(const std::string& line, const SwrLeaf& l, uint8_t ea)
    {
        const CmdArg_t* r = l.row;
        bool is16 = r->enc == qlx_enc_short_std;
        bool abs1 = r->enc == qlx_enc_short_abscmd1;
        // Pattern numbers are 16-bit items read without a mark.
        bool bcd = r->enc == qlx_enc_wipepattern;
        EXPECT_TRUE(is16 || abs1 || bcd || r->enc == qlx_enc_byte_std) << l.path;
        process_client_command(line.c_str(), 0);
        std::vector<Bytes> sent = queued();
        if (sent.size() != 1 || sent[0].size() != 6) {
            ADD_FAILURE() << line << ": no single read";
            return -1;
        }
        EXPECT_EQ(sent[0][3], ea) << line;
        EXPECT_EQ(sent[0][4], abs1 ? (r->cmd1 | 8) : r->cmd1) << line;
        EXPECT_EQ(sent[0][5], is16 ? (r->cmd2 | 8) : r->cmd2) << line;
        if (is16 || abs1) {
            EXPECT_EQ((is16 ? r->cmd2 : r->cmd1) & 8, 0) << l.path;
            EXPECT_GE(r->scvindex, 0) << l.path;
        }
        return sent[0][5];
    }
};
