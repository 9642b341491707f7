// Auto-load, error, progress and self-diagnosis notices of the processors through the bridges:
// who gets which line, the no-data answer, and the notices that are dropped.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bridge/notices_proc.h"
#include "bridge/fxu_mirror.h"
#include "bridge/swr_mirror.h"
#include "core/initread.h"
#include "core/notices.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

class ProcNotices : public SwrQueueTest {
protected:
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        ASSERT_EQ(fxu_mirror_init(), 0);
        clear();
        saved_ = gProcNoticeHooks;
    }
    void TearDown() override
    {
        clear();
        gProcNoticeHooks = saved_;
        SysConfCount = 0;
        memset(&SysConf[0], 0, sizeof SysConf[0]);
        SwrQueueTest::TearDown();
    }
    static void clear()
    {
        for (uint32_t* b : {&AutoLoadExist_SWR1_cid, &AutoLoadExist_SWR2_cid, &AutoLoadStart_SWR1_cid,
                            &AutoLoadStart_SWR2_cid, &AutoLoadExist_FXU1_cid, &AutoLoadExist_FXU2_cid,
                            &AutoLoadExist_FXU3_cid, &AutoLoadExist_FXU4_cid,
                            &AutoLoadStart_FXU1_cid, &AutoLoadStart_FXU2_cid,
                            &AutoLoadStart_FXU3_cid, &AutoLoadStart_FXU4_cid, &StatusReport_cid})
            *b = 0;
        InitreadNotify_status[0] = 0;
        memset(PnlInitReadInfo, 0, sizeof PnlInitReadInfo);
    }
    // The panel's operation mode (0 Single Proc ... 4 Single Proc 3G) and this panel's record:
    // hosts of SWR1, SWR2, FXU1 to FXU4 (0 not configured), named as the daemon names them.
    void record(int opmode, std::vector<int> hosts)
    {
        uint8_t mode[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 10, 0, 7, (uint8_t)opmode};
        ASSERT_GE(pnl_access(WR_DATA, mode), 0);
        static const char* const kNames[] = {"SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"};
        gPnlOwnHostId = 9;
        SysConfCount = 1;
        memset(&SysConf[0], 0, sizeof SysConf[0]);
        SysConf[0].conn_id = 9;
        for (size_t u = 0; u < hosts.size(); ++u) {
            SysConf[0].host_id[u] = hosts[u];
            if (hosts[u])
                strcpy(SysConf[0].name[1 + u], kNames[u]);
        }
    }
    static int swr(Bytes m)
    {
        m.resize(BRIDGE_MSG_MAX);
        return qlx_bridgefunc_bufaccess(WR_DATA, m.data());
    }
    static int fxu(Bytes m)
    {
        m.resize(BRIDGE_MSG_MAX);
        return fxu_bridgefunc_bufaccess(WR_DATA, m.data());
    }
    std::vector<std::string> lines(int cid) { return TakeClientLines(cid); }
    using Lines = std::vector<std::string>;
    ProcNoticeHooks saved_;
};

TEST_F(ProcNotices, ExistFromAnUnconfiguredSwitcherIsAnsweredNoData)
{
    record(2, {1, 0});
    AutoLoadExist_SWR2_cid = AutoLoadExist_SWR1_cid = 1u << 4;
    swr({2, 3, 4, 0x20, 0x90, 0x0B, 0x01});
    EXPECT_EQ(queued(), (std::vector<Bytes>{{0x02, 0x03, 0x04, 0x20, 0x90, 0x0B, 0x00}}));
    EXPECT_EQ(lines(4), Lines{});
    // The configured first switcher: its clients get the line, the value is not used.
    swr({1, 3, 4, 0x20, 0x90, 0x0B, 0x01});
    EXPECT_EQ(queued(), std::vector<Bytes>{});
    EXPECT_EQ(lines(4), Lines{"Info@Auto Load@Data Exist@SWR1#\r\n"});
    // The second switcher in single-processor mode is not run by this panel.
    record(0, {1, 2});
    swr({2, 3, 4, 0x20, 0x10, 0x0B, 0x01});
    EXPECT_EQ(queued().size(), 1u);
    record(2, {1, 2});
    swr({2, 3, 4, 0x20, 0x10, 0x0B, 0x01});
    EXPECT_EQ(lines(4), Lines{"Info@Auto Load@Data Exist@SWR2#\r\n"});
}

TEST_F(ProcNotices, ExistIsDroppedWithoutRecordOrReadyPanel)
{
    AutoLoadExist_SWR1_cid = 1u << 2;
    Bytes exist = {1, 3, 4, 0x20, 0x90, 0x0B, 0x01};
    exist.resize(BRIDGE_MSG_MAX);
    BridgeDecFunc dec = nullptr;
    long off = swr_mirror_locate(exist.data() + 3, 3, &dec);
    ASSERT_EQ(dec, qlx_dec_autoload_exist);
    auto call = [&](const Bytes& m) {
        Bytes c = m;
        uint8_t f = 0;
        return qlx_dec_autoload_exist(WR_DATA, QlxBuf[0], off, c.data() + 6, &f, 1);
    };
    EXPECT_EQ(call(exist), -1);  // no connection record
    record(2, {1, 2});
    procstatus_pnl = 128;        // panel link down
    EXPECT_EQ(call(exist), -1);
    procstatus_pnl = 129;
    InitreadNotify_status[0] = 1;  // initial read running: words 1, 2 and 10 must be in
    PnlInitReadInfo[10] = 0;
    PnlInitReadInfo[1] = PnlInitReadInfo[2] = 1;
    EXPECT_EQ(call(exist), -1);
    PnlInitReadInfo[10] = 1;
    EXPECT_EQ(call(exist), 1);
    EXPECT_EQ(queued(), std::vector<Bytes>{});  // no no-data answer for the dropped ones
    EXPECT_EQ(lines(2), Lines{"Info@Auto Load@Data Exist@SWR1#\r\n"});
    EXPECT_EQ(qlx_send_autoload_exist_force(3), -1);
    EXPECT_EQ(fxu_send_autoload_exist_force(2), -1);
    EXPECT_EQ(fxu_send_autoload_exist_force(7), -1);
}

TEST_F(ProcNotices, EffectsUnitExistFollowsTheProcessorMode)
{
    AutoLoadExist_FXU3_cid = 1u << 6;
    // Single Proc 3G, SWR1 and FXU3 configured: the third unit serves the first switcher.
    record(4, {1, 0, 0, 0, 5, 0});
    fxu({5, 8, 5, 0x01, 0xF0, 0x01, 0x11, 0x01});
    EXPECT_EQ(lines(6), Lines{"Info@Auto Load@Data Exist@FXU3#\r\n"});
    EXPECT_EQ(queued(), std::vector<Bytes>{});
    // Dual simul needs SWR2 for the third unit: without it, the no-data answer.
    record(2, {1, 0, 0, 0, 5, 0});
    fxu({5, 8, 5, 0x01, 0xF0, 0x01, 0x11, 0x01});
    EXPECT_EQ(lines(6), Lines{});
    EXPECT_EQ(queued(),
              (std::vector<Bytes>{{0x05, 0x08, 0x05, 0x01, 0xF0, 0x01, 0x11, 0x00}}));
    // Units 1 and 2 only need their own entry; a message to several channels is one notice.
    AutoLoadExist_FXU1_cid = 1u << 6;
    record(0, {1, 0, 3, 0, 0, 0});
    fxu({3, 8, 5, 0x0F, 0x70, 0x01, 0x11, 0x01});
    EXPECT_EQ(lines(6), Lines{"Info@Auto Load@Data Exist@FXU1#\r\n"});
    fxu({4, 8, 5, 0x01, 0x70, 0x01, 0x11, 0x01});
    EXPECT_EQ(queued().size(), 1u);
}

TEST_F(ProcNotices, StartNoticesCarryTheirText)
{
    record(2, {1, 0, 3});
    AutoLoadStart_SWR1_cid = AutoLoadStart_SWR2_cid = AutoLoadStart_FXU1_cid = 1u;
    swr({1, 3, 4, 0x20, 0x90, 0x0C, 2});
    swr({1, 3, 4, 0x20, 0x90, 0x0C, 7});
    swr({1, 3, 4, 0x20, 0x90, 0x0C, 0});
    swr({2, 3, 4, 0x20, 0x90, 0x0C, 1});  // need not be configured
    fxu({3, 8, 5, 0x01, 0xF0, 0x01, 0x12, 1});
    EXPECT_EQ(lines(0), (Lines{"Info@Auto Load@Start@SWR1#false\r\n", "Info@Auto Load@Start@SWR1#\r\n",
                               "Info@Auto Load@Start@SWR1#none\r\n", "Info@Auto Load@Start@SWR2#true\r\n",
                               "Info@Auto Load@Start@FXU1#true\r\n"}));
}

TEST_F(ProcNotices, ErrorsAndProgressBecomeStatusReports)
{
    record(2, {1, 2, 3});
    StatusReport_cid = 1u << 1;
    swr({2, 3, 3, 0x20, 0xFE, 0x01});
    swr({1, 3, 7, 0x20, 0x10, 0x40, 0x00, 0x2A, 0x12, 0x34});
    fxu({3, 8, 4, 0x01, 0x70, 0x00, 0x0D});
    fxu({3, 8, 8, 0x01, 0x70, 0x00, 0x13, 0x00, 0x0B, 0xFF, 0xFF});
    EXPECT_EQ(lines(1), (Lines{"WARNING@Switcher Error Status#SWR2\r\n",
                               "INFORMATION@SWR File Process Progress#SWR1,002A,1234\r\n",
                               "WARNING@FXU Error Status#FXU1\r\n",
                               "INFORMATION@FXU File Process Progress#FXU1,000B,FFFF\r\n"}));
}

struct Diag {
    int type, host;
};
std::vector<Diag> gDiags;

TEST_F(ProcNotices, SelfDiagnosisTypeByKeyAndLength)
{
    gDiags.clear();
    gProcNoticeHooks.selfdiagnosis = [](int type, int host, const uint8_t*, int) {
        gDiags.push_back({type, host});
        return 0;
    };
    struct { uint8_t key; int len; int type; } cases[] = {
        {0x14, 1, 11}, {0x15, 1, 18}, {0x16, 1, 20}, {0x17, 1, 21}, {0x18, 1, 22},
        {0x37, 3, 23}, {0x37, 4, 24}, {0x37, 6, 25}, {0x37, 5, 0},  {0x37, 8, 0},
    };
    for (auto& c : cases) {
        gDiags.clear();
        Bytes m = {4, 8, (uint8_t)(4 + c.len), 0x01, 0x70, 0x00, c.key};
        m.resize(7 + c.len, 1);
        fxu(m);
        if (c.type == 0) {
            EXPECT_TRUE(gDiags.empty()) << (int)c.key << "/" << c.len;
            continue;
        }
        ASSERT_EQ(gDiags.size(), 1u) << (int)c.key << "/" << c.len;
        EXPECT_EQ(gDiags[0].type, c.type);
        EXPECT_EQ(gDiags[0].host, 4);
    }
}

}  // namespace
