// Connection records: the hook, the Common Area table read back from the real segment, the
// own-panel search, the Panel/Switcher/DCU lists and the set-up target.
#include "menus/syspnl/sysconf.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/commonarea.h"
#include "core/parser.h"
#include "menus/syspnl/pnl_hooks.h"
#include "menus/syspnl/setupcache.h"
#include "support/testroot.h"
#include "syspnl_support.h"

namespace {

class SysConfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The records are made here by hand: the panel item hooks a daemon test may have left
        // on would make one for every address written.
        syspnl_panel_hooks_enable(false);
        gPnlOwnHostId = 0;  // the own host id comes from the panel's address here
        pnl_mirror_clear();
        menu_encdec_init();
        root_.write("/bin/Tessind", "program");
        key_ = root_.at("/bin/Tessind");
        ASSERT_EQ(commonarea_create(key_.c_str(), "localhost"), 0);
    }
    void TearDown() override
    {
        commonarea_release(1);
        gPnlOwnHostId = 0;
        menu_encdec_init();
        pnl_mirror_clear();
        for (int c = 0; c < 32; ++c)
            remove_all_client_sendqueue(c);
    }
    // The table as the helper sees it: its own attachment of the segment.
    std::vector<uint8_t> segment()
    {
        int id = shmget(ftok(key_.c_str(), 1), 0, 0);
        EXPECT_GE(id, 0);
        const uint8_t* b = static_cast<const uint8_t*>(shmat(id, nullptr, SHM_RDONLY));
        std::vector<uint8_t> out(b, b + COMMONAREA_SIZE);
        shmdt(b);
        return out;
    }
    static int32_t word(const std::vector<uint8_t>& s, int at)
    {
        int32_t v;
        memcpy(&v, &s[at], 4);
        return v;
    }
    TestRoot root_;
    std::string key_;
};

TEST_F(SysConfTest, HookWritesTheRecordIntoTheSegment)
{
    ASSERT_EQ(sys_dec_syscon_tally(1, 1, 2), 0);
    std::vector<uint8_t> s = segment();
    EXPECT_EQ(word(s, 16636), 1);
    std::vector<uint8_t> want(140, 0);
    want[0] = 1;             // conn_id
    want[4] = 2;             // SWR1
    memcpy(&want[28], "PNL1", 4);
    memcpy(&want[44], "SWR2", 4);
    EXPECT_EQ(std::vector<uint8_t>(s.begin() + 16640, s.begin() + 16780), want);
    EXPECT_EQ(word(s, 16780), 0);  // no second record

    // An update rewrites the same slot.
    ASSERT_EQ(sys_dec_syscon_tally(1, 17, 3), 0);
    s = segment();
    EXPECT_EQ(word(s, 16636), 1);
    EXPECT_EQ(word(s, 16640 + 12), 3);  // FXU1
    EXPECT_STREQ(reinterpret_cast<const char*>(&s[16640 + 28 + 3 * 16]), "FXU3");
}

TEST_F(SysConfTest, FifthPanelNeverReachesTheSegment)
{
    for (int p = 1; p <= 5; ++p)
        ASSERT_EQ(sys_dec_syscon_tally(p, 1, 1), 0);
    EXPECT_EQ(SysConfCount, 5);
    std::vector<uint8_t> s = segment();
    EXPECT_EQ(word(s, 16636), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(word(s, 16640 + 140 * i), i + 1);
    EXPECT_EQ(word(s, 17200), 0);
    ConnectionInfo_t extra = SysConf[4];
    EXPECT_EQ(pnl_add_sysconf(&extra), nullptr);
}

TEST_F(SysConfTest, DeviceSlots)
{
    ASSERT_EQ(sys_dec_syscon_tally(2, 2, 2), 0);
    ASSERT_EQ(sys_dec_syscon_tally(2, 19, 5), 0);
    ASSERT_EQ(sys_dec_syscon_tally(2, 20, 6), 0);
    EXPECT_STREQ(SysConf[0].name[CIN_FXU4], "FXU6");
    ASSERT_EQ(sys_dec_syscon_tally(2, 2, 0), 0);  // the second switcher goes with its units
    EXPECT_EQ(SysConf[0].host_id[CI_SWR2], 0);
    EXPECT_EQ(SysConf[0].host_id[CI_FXU3], 0);
    EXPECT_EQ(SysConf[0].host_id[CI_FXU4], 0);
    EXPECT_STREQ(SysConf[0].name[CIN_FXU3], "");
    ConnectionInfo_t before = SysConf[0];
    EXPECT_EQ(sys_dec_syscon_tally(2, 3, 9), 0);  // no such slot: nothing changes
    EXPECT_EQ(memcmp(&before, &SysConf[0], sizeof before), 0);
    EXPECT_EQ(sys_dec_syscon_tally(256, 1, 1), -1);
    EXPECT_EQ(sys_dec_syscon_tally(2, 1, 300), -1);
    EXPECT_EQ(SysConfCount, 1);
}

TEST_F(SysConfTest, OwnPanelFromTheMirror)
{
    EXPECT_EQ(sys_search_my_connection(), nullptr);
    create_syscon_tbl(4);
    create_syscon_tbl(7);
    EXPECT_EQ(SysConfCount, 2);
    create_syscon_tbl(7);
    EXPECT_EQ(SysConfCount, 2);
    EXPECT_EQ(word(segment(), 16636), 0);  // creating a record shares nothing yet
    set_panel_address(10, 5, 1, 7);
    ASSERT_NE(sys_search_my_connection(), nullptr);
    EXPECT_EQ(sys_search_my_connection()->conn_id, 7);
    set_panel_address(10, 5, 1, 9);
    EXPECT_EQ(sys_search_my_connection(), nullptr);
}

TEST_F(SysConfTest, ListsSendKillThenEveryRecord)
{
    PathNode panel("Engineering Setup@System@System Config@Panel", 1u << 2 | 1u << 6);
    ClientReqData_t req = {};
    char text[512] = "stale";
    EXPECT_EQ(sys_dec_syscon_panel(nullptr, &panel.node, text, sizeof text), -1);
    EXPECT_STREQ(text, "");

    sys_dec_syscon_tally(1, 1, 1);
    sys_dec_syscon_tally(1, 17, 1);
    sys_dec_syscon_tally(2, 1, 0);
    req.cmdid = CMD_SUBSCRIBED;
    ASSERT_EQ(sys_enc_syscon(&req, nullptr), 0);
    ASSERT_EQ(sys_dec_syscon_panel(nullptr, &panel.node, text, sizeof text), 1);
    const std::string p = "Engineering Setup@System@System Config@Panel#";
    std::vector<std::string> want = {p + "KILL\r\n", p + "PNL1,SWR1,--,--\r\n",
                                     p + "PNL2,--,--,--\r\n"};
    EXPECT_EQ(take_lines(2), want);
    EXPECT_EQ(take_lines(6), want);
    EXPECT_STREQ(text, "PNL2,--,--,--");
    // Nothing pending: no line at all.
    EXPECT_EQ(sys_dec_syscon_panel(nullptr, &panel.node, text, sizeof text), 1);
    EXPECT_TRUE(take_lines(2).empty());

    // A changed record sends the whole list again.
    sys_dec_syscon_tally(2, 1, 2);
    sys_dec_syscon_panel(nullptr, &panel.node, text, sizeof text);
    want = {p + "KILL\r\n", p + "PNL1,SWR1,--,--\r\n", p + "PNL2,SWR2,--,--\r\n"};
    EXPECT_EQ(take_lines(2), want);
    take_lines(6);

    PathNode swr("Engineering Setup@System@System Config@Switcher", 1u);
    PathNode dcu("Engineering Setup@System@System Config@DCU", 1u);
    req.cmdid = CMD_READ;
    sys_enc_syscon(&req, nullptr);
    sys_dec_syscon_switcher(nullptr, &swr.node, text, sizeof text);
    const std::string s = "Engineering Setup@System@System Config@Switcher#";
    EXPECT_EQ(take_lines(0), (std::vector<std::string>{s + "KILL\r\n", s + "SWR1,FXU1,--,--\r\n",
                                                        s + "SWR2,--,--,--\r\n"}));
    sys_enc_syscon(&req, nullptr);
    sys_dec_syscon_dcu(nullptr, &dcu.node, text, sizeof text);
    const std::string d = "Engineering Setup@System@System Config@DCU#";
    EXPECT_EQ(take_lines(0),
              (std::vector<std::string>{d + "KILL\r\n", d + "--,--\r\n", d + "--,--\r\n"}));
}

TEST_F(SysConfTest, SwitcherLineForms)
{
    struct Case {
        int swr, f1, f2;
        const char* line;
    } cases[] = {
        {0, 3, 4, "--,--,--,--"},      {1, 3, 4, "SWR1,FXU3,FXU4,--"},
        {1, 3, 0, "SWR1,FXU3,--,--"},  {1, 0, 4, "SWR1,--,FXU4,--"},
        {2, 0, 0, "SWR2,--,--,--"},
    };
    PathNode swr("S", 1u);
    for (const Case& c : cases) {
        menu_encdec_init();
        sys_dec_syscon_tally(1, 1, c.swr);
        sys_dec_syscon_tally(1, 17, c.f1);
        sys_dec_syscon_tally(1, 18, c.f2);
        SysConfHead[0].sendcount = 1;
        char text[512];
        sys_dec_syscon_switcher(nullptr, &swr.node, text, sizeof text);
        EXPECT_STREQ(text, c.line);
        take_lines(0);
    }
}

TEST_F(SysConfTest, ListEncoderCountsAndRefuses)
{
    create_syscon_tbl(1);
    ClientReqData_t req = {};
    for (int id : {CMD_PUT, CMD_GET, CMD_ASSIGN, CMD_SET, CMD_INITREAD, CMD_RAW, CMD_DEFAULT}) {
        req.cmdid = id;
        EXPECT_EQ(sys_enc_syscon(&req, nullptr), -1) << id;
    }
    req.cmdid = CMD_UNSUBSCRIBED;
    SysConfHead[0].refcount = 0;
    EXPECT_EQ(sys_enc_syscon(&req, nullptr), 0);
    EXPECT_EQ(SysConfHead[0].refcount, 0);  // no underflow
    req.cmdid = CMD_SUBSCRIBED;
    sys_enc_syscon(&req, nullptr);
    sys_enc_syscon(&req, nullptr);
    EXPECT_EQ(SysConfHead[0].refcount, 2);
    EXPECT_EQ(SysConfHead[0].sendcount, 2);
}

TEST_F(SysConfTest, SetupTargetValue)
{
    ClientReqData_t req = {};
    CmdData_t* chain = nullptr;
    EXPECT_EQ(sys_read_setuptarget(nullptr), 3);
    struct Case {
        const char* value;
        int rc, stored;
    } cases[] = {{"3", 0, 3}, {"1", 0, 1}, {"A", 0, 0}, {"2", 0, 2}, {"10", 0, 0},
                 {"zz", -1, 0}, {"", -1, 0}, {"-1", -1, 0}};
    for (const Case& c : cases) {
        sys_set_setuptarget(c.rc == 0 ? 3 : 0);
        req.cmdid = CMD_PUT;
        strcpy(req.value, c.value);
        EXPECT_EQ(sys_enc_setuptarget(&req, &chain), c.rc) << c.value;
        int out = -1;
        EXPECT_EQ(sys_read_setuptarget(&out), c.stored) << c.value;
        EXPECT_EQ(out, c.stored);
        EXPECT_EQ(chain, nullptr);
    }
    req.cmdid = CMD_GET;
    EXPECT_EQ(sys_enc_setuptarget(&req, &chain), -1);

    // One path: 10 counts it, the decoder answers once.
    req.cmdid = CMD_SUBSCRIBED;
    EXPECT_EQ(sys_enc_setuptarget(&req, &chain), 0);
    req.cmdid = CMD_PUT;
    strcpy(req.value, "1");
    sys_enc_setuptarget(&req, &chain);
    char text[512];
    EXPECT_EQ(sys_dec_setuptarget(nullptr, nullptr, text, sizeof text), 0);
    EXPECT_STREQ(text, "1");
    EXPECT_EQ(sys_dec_setuptarget(nullptr, nullptr, text, sizeof text), 1);
    EXPECT_STREQ(text, "");
    req.cmdid = CMD_UNSUBSCRIBED;
    sys_enc_setuptarget(&req, &chain);
    sys_enc_setuptarget(&req, &chain);
    EXPECT_EQ(SetupTargetHead.refcount, 0);
}

TEST(SysConfModes, SingleSimulFromTheSwitcherMirror)
{
    EXPECT_EQ(is_singlesimulmode(3), 0);
    EXPECT_EQ(is_singlesimulmode(1), 0);
}

}  // namespace
