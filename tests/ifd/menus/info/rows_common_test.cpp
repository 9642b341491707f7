// Shared rows: the panel's crosspoint button count and the All Delete of every snapshot register.
#include "menus/info/rows_common.h"

#include <gtest/gtest.h>

#include "ifd/menus/swr/swr_fixture.h"

namespace {

// The effects units' queue takes messages only while their procstatus_fxu entries are set, so
// setup marks every unit on line. Teardown clears the flags and empties the panel queue, because
// both outlive the test and would leak into the next one.
class CommonRows : public SwrQueueTest {
protected:
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        for (uint8_t& st : procstatus_fxu) st = 1;
    }
    void TearDown() override
    {
        for (uint8_t& st : procstatus_fxu) st = 0;
        remove_all_panel_sendqueue();
        SwrQueueTest::TearDown();
    }
    // Taking the messages also empties the queue, so each comparison sees only what was sent since
    // the previous call.
    static std::vector<Bytes> panel() { return TakePanelMessages(); }
    static std::vector<std::string> lines(int cid) { return TakeClientLines(cid); }
};

TEST_F(CommonRows, XptButtonCountReadsAndWritesThePanelItem)
{
    ASSERT_EQ(process_client_command("add Info@Xpt Button Count", 2), 0);
    // Host 0, panel protocol 4, length word 5 (nine bytes less the first four), aid 11, then item
    // 0x0018 and one data byte. The put below differs only in the write bit 0x80, and its empty
    // value goes out as 0.
    EXPECT_EQ(panel(), (std::vector<Bytes>{{0, 4, 0, 5, 0, 11, 0x00, 0x18, 0}}));
    process_client_command("put Info@Xpt Button Count#", 3);
    EXPECT_EQ(panel(), (std::vector<Bytes>{{0, 4, 0, 5, 0, 11, 0x80, 0x18, 0}}));
    // The panel's answer reaches the subscriber once, as a decimal number.
    uint8_t answer[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 11, 0x00, 0x18, 24};
    ASSERT_GE(pnl_access(WR_DATA, answer), 0);
    read_tallydata();
    EXPECT_EQ(lines(2), (std::vector<std::string>{"Info@Xpt Button Count#24\r\n"}));
    read_tallydata();
    EXPECT_TRUE(lines(2).empty());
    // Verbs that are no request of a client build nothing.
    ClientReqData_t req = {};
    // The encoder is called directly, since these command ids do not come from a line a client can
    // type. The null chain matters as much as the -1: the caller is left nothing to send or free.
    req.aid = 11;
    for (int id : {CMD_UNKNOWN, CMD_SUBSCRIBED, CMD_UNSUBSCRIBED, CMD_LOGOUT, CMD_RAW}) {
        CmdData_t* chain = nullptr;
        req.cmdid = id;
        EXPECT_EQ(info_enc_xptbus2button(&req, &chain), -1) << id;
        EXPECT_EQ(chain, nullptr);
    }
}

TEST_F(CommonRows, XptButtonCountDecoderRefusesABrokenCommand)
{
    ClientReqDataQueue_t blk = {};
    // Behind the first two bytes lies the panel's read message, but its length word says 9 where 5
    // bytes follow.
    const uint8_t stored[] = {0, 9, 0, 4, 0, 9, 0, 11, 0, 0x18, 0};  // length word disagrees
    memcpy(blk.cmd_array, stored, sizeof stored);
    blk.length = sizeof stored;
    // The buffer starts non-empty, so the empty string checked below proves that the decoder
    // cleared it before refusing.
    char value[16] = "x";
    EXPECT_EQ(info_dec_xptbus2button(&blk, nullptr, value, sizeof value), -1);
    EXPECT_STREQ(value, "");
}

TEST_F(CommonRows, SnapshotAllDeletePanelEffectsUnitsThenSwitchers)
{
    const Bytes panel1 = {0, 4, 0, 9, 0, 15, 0x81, 0x12, 0x00, 0, 1, 0, 99};
    const Bytes panel2 = {0, 4, 0, 8, 0, 19, 0x81, 0x12, 0, 1, 0, 99};
    std::vector<Bytes> want;
    // The third-last loop value aside, each channel byte is a map of two channels: 0x11 is
    // channels 1 and 5, 0x88 is 4 and 8. Two hosts with four maps give eight messages, the host
    // being the outer loop.
    for (uint8_t host : {3, 4})
        for (uint8_t ch : {0x11, 0x22, 0x44, 0x88})
            want.push_back({host, 8, 6, ch, 0xE8, 0x00, 0x1A, 1, 99});
    std::vector<Bytes> got;
    ASSERT_EQ(process_client_command("put Register@All Delete@Snapshot#true", 1), 0);
    EXPECT_EQ(panel(), (std::vector<Bytes>{panel1, panel2}));
    got = queued();
    // Eight effects-unit messages plus one for the switchers, which must come last. Its byte 9 is
    // the region mask: 0x0F here, 0xFF with "@MP2".
    ASSERT_EQ(got.size(), want.size() + 1);
    EXPECT_EQ(std::vector<Bytes>(got.begin(), got.end() - 1), want);
    const Bytes swr = got.back();
    ASSERT_EQ(swr.size(), 11u);
    EXPECT_EQ(swr[9], 0x0F);
    // "@MP2" takes the switchers' Sub regions too.
    process_client_command("set Register@All Delete@Snapshot@MP2#true", 1);
    EXPECT_EQ(panel().size(), 2u);
    got = queued();
    ASSERT_EQ(got.size(), want.size() + 1);
    EXPECT_EQ(got.back()[9], 0xFF);
    // Anything but a put or set of "true" deletes nothing.
    for (const char* line : {"put Register@All Delete@Snapshot#false",
                             "get Register@All Delete@Snapshot#true",
                             "put Register@All Delete@Snapshot@MP2#TRUE"}) {
        EXPECT_EQ(process_client_command(line, 1), -1) << line;
        EXPECT_TRUE(queued().empty()) << line;
        EXPECT_TRUE(panel().empty()) << line;
    }
}

TEST_F(CommonRows, EffectShotboxAndMacroAllDeleteReachThePanel)
{
    // Timeline deletes: aid 0x1000, 0xB2 and the region code, then the register range.
    auto timeline = [](int region, int from, int to) {
        return Bytes{0, 4, 0, 8, 0x10, 0x00, 0xB2, (uint8_t)region, (uint8_t)(from >> 8), (uint8_t)from,
                     (uint8_t)(to >> 8), (uint8_t)to};
    };
    // Byte 4 is the high byte of the aid, so 0x10 keeps the timeline deletes and skips the
    // register message in front, whose aid is 15.
    auto regions = [](const std::vector<Bytes>& m) {
        std::vector<int> r;
        for (const Bytes& b : m)
            if (b[4] == 0x10) r.push_back(b[7]);
        return r;
    };
    ASSERT_EQ(process_client_command("put Register@All Delete@Effect#true", 1), 0);
    std::vector<Bytes> one = panel();
    // One register message and 68 timeline deletes: 42 ranges of 1-99 at positions 1 to 42, 12
    // hundreds (four regions by three), region 69, and 13 long ranges.
    ASSERT_EQ(one.size(), 69u);
    EXPECT_EQ(one[0], (Bytes{0, 4, 0, 9, 0, 15, 0x81, 0x12, 0x01, 0, 1, 0, 99}));
    EXPECT_EQ(one[1], timeline(0, 1, 99));
    for (int r : regions(one)) EXPECT_TRUE(r < 4 || r > 7) << "region " << r << " without MP2";
    // The hundreds of regions 16, 20, 32 and 36, then 69, then the long ranges of 48-59 and 64.
    EXPECT_EQ(one[43], timeline(16, 101, 199));
    EXPECT_EQ(one[54], timeline(36, 301, 399));
    EXPECT_EQ(one[55], timeline(69, 1, 99));
    EXPECT_EQ(one[56], timeline(48, 100, 250));
    EXPECT_EQ(one.back(), timeline(64, 100, 250));
    EXPECT_TRUE(queued().empty()) << "the processors get nothing";

    ASSERT_EQ(process_client_command("put Register@All Delete@Effect@MP2#true", 1), 0);
    std::vector<Bytes> two = panel();
    // The four extra regions, 4 to 7, make 69 into 73. They are inserted at positions 5 to 8 in
    // region order, not appended, so everything after them moves by four.
    ASSERT_EQ(two.size(), 73u);
    EXPECT_EQ(std::vector<Bytes>(two.begin() + 5, two.begin() + 9),
              (std::vector<Bytes>{timeline(4, 1, 99), timeline(5, 1, 99), timeline(6, 1, 99), timeline(7, 1, 99)}));

    ASSERT_EQ(process_client_command("set Register@All Delete@Shotbox#true", 1), 0);
    EXPECT_EQ(panel(), (std::vector<Bytes>{{0, 4, 0, 8, 0, 13, 0x81, 0x12, 0, 1, 0, 99}}));
    ASSERT_EQ(process_client_command("put Register@All Delete@Macro#true", 1), 0);
    EXPECT_EQ(panel(), (std::vector<Bytes>{timeline(68, 1, 250)}));

    // The value must be exactly "true" in lower case and the verb must be a writing one; a refused
    // line returns -1 and leaves the panel queue empty.
    for (const char* line : {"put Register@All Delete@Shotbox#false", "get Register@All Delete@Effect",
                             "put Register@All Delete@Macro#1", "put Register@All Delete@Effect@MP2#True"}) {
        EXPECT_EQ(process_client_command(line, 1), -1) << line;
        EXPECT_TRUE(panel().empty()) << line;
    }
}

TEST_F(CommonRows, EffectsUnitDeletesFollowTheProcessorMode)
{
    // Dual simul (panel mode 2): the two group hosts.
    uint8_t mode[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 10, 0, 7, 2};
    ASSERT_GE(pnl_access(WR_DATA, mode), 0);
    alldelete_enc_snapshot_fxu();
    std::vector<Bytes> got = queued();
    // Two hosts by four channel maps again. Index 4 is the first message of the second host, and
    // index 7 carries the last map. The encoder is called directly, so no switcher message
    // follows.
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[0][0], 129);
    EXPECT_EQ(got[4][0], 130);
    EXPECT_EQ(got[7][3], 0x88);
}

}  // namespace
