#pragma once
// Shared fixture of the switcher row tests: the parser with open switcher links, and the
// messages it queued for the processors.
#include <gtest/gtest.h>

#include <vector>

#include "bridge/access.h"
#include "core/ini.h"
#include "core/net.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "menus/fxupnl/pnl_items.h"
#include "menus/syspnl/sysconf.h"

class SwrQueueTest : public ::testing::Test {
protected:
    using Bytes = std::vector<uint8_t>;

    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        InitInfo.ReadTallyDataInterval = 0;  // every pass is a tally pass
        remove_all_proc_sendqueue();
        sendpace_reset();
        subscribe_clear_all();
        pnl_mirror_clear();
        menu_encdec_init();
        ASSERT_EQ(qlx_bridgefunc_init(), 0);
        procstatus_pnl = 129;
        procstatus_qlx[0] = procstatus_qlx[1] = 1;
    }
    void TearDown() override
    {
        subscribe_clear_all();
        remove_all_proc_sendqueue();
        procstatus_qlx[0] = procstatus_qlx[1] = 0;
        pnl_mirror_clear();
        menu_encdec_init();
        for (int i = 0; i < 32; ++i) remove_all_client_sendqueue(i);
    }
    // The messages queued for the processors (counts stripped), then the queue emptied.
    std::vector<Bytes> queued()
    {
        std::vector<Bytes> out;
        for (SendQueueNode* n = Procsendqueue.head; n; n = n->next) {
            const uint8_t* d = (const uint8_t*)n->data;
            for (int pos = 0; pos + 2 <= n->length;) {
                int c = d[pos] << 8 | d[pos + 1];
                out.emplace_back(d + pos + 2, d + pos + 2 + c);
                pos += 2 + c;
            }
        }
        remove_all_proc_sendqueue();
        return out;
    }
};
