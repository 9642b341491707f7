// A processor's status as the panel reports it: only processors this panel controls count, a
// change of the open bit starts or stops the host's initial read, and a processor that closes
// loses its queued messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/pnl_bridge.h"
#include "core/initread.h"
#include "core/notices.h"
#include "core/sendq.h"
#include "core/parser.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

class ProcStatusTally : public SwrQueueTest {
protected:
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        procstatus_qlx[0] = procstatus_qlx[1] = 0;
        for (int32_t& c : gInitReadCount_qlx) c = -1;
    }
    void TearDown() override
    {
        SysConfCount = 0;
        gPnlOwnHostId = 0;
        for (int32_t& c : gInitReadCount_qlx) c = -2;
        SwrQueueTest::TearDown();
    }
    // This panel (host 9) controls switcher 1 and, when asked, switcher 2.
    void own_record(bool swr2)
    {
        gPnlOwnHostId = 9;
        SysConfCount = 1;
        SysConf[0] = ConnectionInfo_t{};
        SysConf[0].conn_id = 9;
        SysConf[0].host_id[CI_SWR1] = 1;
        SysConf[0].host_id[CI_SWR2] = swr2 ? 2 : 0;
    }
    // The panel's processor-status report through the panel bridge.
    void panel_reports(int host, uint8_t status)
    {
        uint8_t msg[BRIDGE_MSG_MAX] = {0, 4, 0, 6, 0, 11, 0x80, 2, (uint8_t)host, status};
        ASSERT_GE(panel_bridgefunc_bufaccess(WR_DATA, msg), 0);
    }
};

TEST_F(ProcStatusTally, WithoutOwnRecordNothingOpens)
{
    EXPECT_EQ(pnl_dec_procstatus_tally(1, 0x81), -1);
    EXPECT_EQ(procstatus_qlx[0], 0);
    EXPECT_EQ(gInitReadCount_qlx[0], -1);
    process_client_command("put M/E-1@Key1@Type@Key Type#Chroma", 0);
    EXPECT_TRUE(queued().empty()) << "a switcher that never reported open gets nothing";
}

TEST_F(ProcStatusTally, OpenStartsTheReadAndLetsMessagesThroughCloseDropsThem)
{
    own_record(false);
    panel_reports(1, 0x01);
    EXPECT_EQ(procstatus_qlx[0], 0x01);
    EXPECT_EQ(gInitReadCount_qlx[0], 0) << "InitialRead on: the read starts on the next wake-up";

    // Same open bit, below 128: stored, nothing restarts.
    gInitReadCount_qlx[0] = 7;
    EXPECT_EQ(pnl_dec_procstatus_tally(1, 0x03), -1);
    EXPECT_EQ(procstatus_qlx[0], 0x03);
    EXPECT_EQ(gInitReadCount_qlx[0], 7);
    // 128 and more always counts.
    EXPECT_EQ(pnl_dec_procstatus_tally(1, 0x81), 0);
    EXPECT_EQ(gInitReadCount_qlx[0], 0);

    process_client_command("put M/E-1@Key1@Type@Key Type#Chroma", 0);
    process_client_command("put M/E-1@Key1@Type@Key Type#Linear", 0);
    ASSERT_NE(Procsendqueue.head, nullptr);
    EXPECT_EQ(pnl_dec_procstatus_tally(1, 0x80), 0);
    EXPECT_EQ(gInitReadCount_qlx[0], -1);
    EXPECT_TRUE(queued().empty()) << "messages queued for a closed switcher are dropped";
    process_client_command("put M/E-1@Key1@Type@Key Type#Chroma", 0);
    EXPECT_TRUE(queued().empty());

    InitInfo.InitialRead = 0;
    EXPECT_EQ(pnl_dec_procstatus_tally(1, 0x01), 0);
    EXPECT_EQ(gInitReadCount_qlx[0], -2) << "no initial read configured";
}

TEST_F(ProcStatusTally, HostsThisPanelDoesNotControlAreRefused)
{
    own_record(true);
    struct {
        int host;
        int result;
    } cases[] = {{0, -1}, {2, -1} /* single mode: no second switcher */, {3, -1} /* no FXU1 */,
                 {7, -1}, {1, 0}};
    for (auto& c : cases)
        EXPECT_EQ(pnl_dec_procstatus_tally(c.host, 0x01), c.result) << "host " << c.host;
    EXPECT_EQ(procstatus_qlx[1], 0);
    // Dual simul: the second switcher counts.
    uint8_t mode[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 10, 0, 7, 2};
    ASSERT_GE(panel_bridgefunc_bufaccess(WR_DATA, mode), 0);
    EXPECT_EQ(pnl_dec_procstatus_tally(2, 0x01), 0);
    EXPECT_EQ(procstatus_qlx[1], 0x01);
}

TEST_F(ProcStatusTally, AProcessorThatClosesEndsItsInitialReadNotice)
{
    own_record(false);
    InitreadNotify_cid = 1u << 6;
    remove_all_client_sendqueue(6);
    panel_reports(1, 0x01);
    InitreadNotify_status[1] = 2;  // its read running
    panel_reports(1, 0x00);
    std::vector<std::string> lines;
    for (SendQueueNode* n = Clientsendqueue[6].head; n; n = n->next)
        lines.emplace_back(n->data, (size_t)n->length);
    EXPECT_EQ(lines, std::vector<std::string>({"Info@Initial Read Status#1,end\r\n"}));
    EXPECT_EQ(InitreadNotify_status[1], 0);
    remove_all_client_sendqueue(6);
    InitreadNotify_cid = 0;
}

}  // namespace
