#pragma once
// Fixture of the switcher set-up row tests that list from the set-up caches: switcher 1 as this
// panel's and the set-up target, the switcher's reports written into the mirror, and the lines a
// tally pass sends a client.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ifd/menus/swr/swr_fixture.h"
#include "menus/syspnl/sysconf.h"
#include "support/proc_queue.h"

class SwrListTest : public SwrQueueTest {
protected:
    using Lines = std::vector<std::string>;

    void SetUp() override
    {
        SwrQueueTest::SetUp();
        two_switchers(true, false);
        SetupTarget = 1;
    }
    // Each line sent queues exactly the messages given (none for a refused one).
    void expectSent(const std::vector<std::pair<std::string, std::vector<Bytes>>>& cases)
    {
        for (const auto& c : cases) {
            process_client_command(c.first.c_str(), 0);
            EXPECT_EQ(queued(), c.second) << c.first;
        }
    }
    // The switcher's report of an item (host 1 or 2).
    static void report(Bytes m)
    {
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }
    // The client's lines without their line ends.
    static Lines take(int cid)
    {
        Lines out = TakeClientLines(cid);
        for (std::string& l : out)
            if (l.size() >= 2 && l.compare(l.size() - 2, 2, "\r\n") == 0)
                l.resize(l.size() - 2);
        return out;
    }
    static Lines pass(int cid)
    {
        read_tallydata();
        return take(cid);
    }
};
