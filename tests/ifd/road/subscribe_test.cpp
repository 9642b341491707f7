// Subscriptions and the tally pass on the processor status rows of the panel: one node for a
// path several clients hold, one-shot answers, removal, a closing client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/pnl_bridge.h"
#include "core/ini.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/wiring.h"
#include "support/proc_queue.h"

namespace {
const char kPath[] = "Info@Processor Status@1";

class Subscribe : public ::testing::Test {
protected:
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        InitInfo.ReadTallyDataInterval = 0;
        initial_panel_sendqueue();
        sendpace_reset();
        subscribe_clear_all();
        panel_core_items_init();
        ifd_install_hooks();
        procstatus_pnl = 129;
        TallyMode = 0;
    }
    void TearDown() override
    {
        subscribe_clear_all();
        initial_panel_sendqueue();
        for (int i = 0; i < 32; ++i)
            remove_all_client_sendqueue(i);
        ifd_reset_hooks();
    }
    static void cmd(const std::string& line, int cid) { process_client_command(line.c_str(), cid); }
    // The panel reports processor 1's status.
    static void notice(uint8_t status)
    {
        const uint8_t m[] = {0, 4, 0, 6, 0, 11, 0x80, 2, 1, status};
        gIfdHooks.panel_msg(m, sizeof m);
    }
    static std::vector<std::string> lines(int cid)
    {
        return TakeClientLines(cid);
    }
    static const BufHead_t* item()
    {
        // The read record of the row, through the bridge's flag and counts.
        static uint8_t rec[BRIDGE_MSG_MAX];
        const uint8_t m[] = {0, 4, 0, 5, 0, 11, 0, 2, 1};
        memcpy(rec, m, sizeof m);
        static BufHead_t h;
        h.flag = (uint8_t)panel_bridgefunc_bufaccess(RD_FLAG, rec);
        return &h;
    }
};

TEST_F(Subscribe, SharedPathIsOneNodeAndEveryClientGetsTheLine)
{
    cmd(std::string("add ") + kPath, 0);
    cmd(std::string("add ") + kPath, 5);
    ASSERT_EQ(subscribe_block_count(), 1);
    ASSERT_NE(Clientdmb->strp, nullptr);
    EXPECT_EQ(Clientdmb->strp->next, nullptr);
    EXPECT_EQ(Clientdmb->strp->cid, (1u << 0) | (1u << 5));
    // The read went out once for each add.
    EXPECT_EQ(Panelsendqueue.nodes, 2);
    notice(1);
    read_tallydata();
    const std::vector<std::string> want = {std::string(kPath) + "#OK\r\n"};
    EXPECT_EQ(lines(0), want);
    EXPECT_EQ(lines(5), want);
    // Nothing new: the item is quiet until the next write.
    read_tallydata();
    EXPECT_TRUE(lines(0).empty());
    EXPECT_EQ(item()->flag & BUFHEAD_NEEDSEND, 0);
    // An unchanged value written again is still sent: the item is not one the analog poll
    // re-reads, and a panel's notice may be an event. A change goes to both.
    notice(1);
    read_tallydata();
    EXPECT_EQ(lines(5), want);
    lines(0);
    notice(0);
    read_tallydata();
    const std::vector<std::string> ng = {std::string(kPath) + "#NG\r\n"};
    EXPECT_EQ(lines(0), ng);
    EXPECT_EQ(lines(5), ng);
}

TEST_F(Subscribe, GetIsAnsweredOnce)
{
    cmd(std::string("get ") + kPath, 2);
    notice(0);
    read_tallydata();
    EXPECT_EQ(lines(2), std::vector<std::string>{std::string(kPath) + "#NG\r\n"});
    EXPECT_EQ(subscribe_block_count(), 0);
    notice(1);
    read_tallydata();
    EXPECT_TRUE(lines(2).empty());
}

TEST_F(Subscribe, GetOfAnAddedPathKeepsTheSubscription)
{
    cmd(std::string("add ") + kPath, 1);
    cmd(std::string("get ") + kPath, 1);
    EXPECT_EQ(Clientdmb->strp->oneshot, 0u);
    notice(1);
    read_tallydata();
    notice(0);
    read_tallydata();
    EXPECT_EQ(lines(1).size(), 2u);
}

TEST_F(Subscribe, RemoveStopsTheLinesAndKeepsOthersServed)
{
    cmd(std::string("add ") + kPath, 0);
    cmd(std::string("add ") + kPath, 1);
    cmd(std::string("remove ") + kPath, 0);  // still held by client 1: the node stays
    ASSERT_EQ(subscribe_block_count(), 1);
    notice(129);
    read_tallydata();
    EXPECT_TRUE(lines(0).empty());
    EXPECT_EQ(lines(1), std::vector<std::string>{std::string(kPath) + "#NG->OK\r\n"});
    cmd(std::string("remove ") + kPath, 1);
    EXPECT_EQ(subscribe_block_count(), 0);
    cmd(std::string("remove ") + kPath, 1);  // not held: logged, nothing else
    EXPECT_EQ(subscribe_block_count(), 0);
}

TEST_F(Subscribe, ClosedClientLeavesNothingBehind)
{
    static uint32_t notice_bits = 0;
    ifd_register_client_bitmap(&notice_bits);
    notice_bits = (1u << 4) | (1u << 6);
    cmd(std::string("add ") + kPath, 4);
    cmd("add Info@Processor Status@2", 4);
    cmd(std::string("add ") + kPath, 6);
    notice(1);
    read_tallydata();
    ASSERT_FALSE(Clientsendqueue[4].head == nullptr);
    gIfdHooks.client_closed(4);
    remove_all_client_sendqueue(4);  // as the socket layer does
    EXPECT_EQ(notice_bits, 1u << 6);
    EXPECT_EQ(subscribe_block_count(), 1);  // processor 2's block went with its only client
    EXPECT_EQ(Clientdmb->strp->cid, 1u << 6);
    notice(0);
    read_tallydata();
    EXPECT_TRUE(lines(4).empty());
    EXPECT_EQ(lines(6).size(), 2u);
}
}  // namespace
