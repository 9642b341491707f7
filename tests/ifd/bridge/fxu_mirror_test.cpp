// The effects-unit mirror's address tree: where items land in a channel, the echo keys of the
// write commands, and what a unit's notice does to the items of the channels it names.
#include "bridge/fxu_mirror.h"
#include "bridge/notices_proc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

class FxuMirror : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = FxuCmd_tbl;
        fxu_bridgefunc_init();
        ASSERT_EQ(fxu_mirror_init(), 0);
    }
    void TearDown() override
    {
        fxu_bridgefunc_init();
        FxuCmd_tbl = saved_;
    }
    static long at(Bytes addr, BridgeDecFunc* dec = nullptr)
    {
        BridgeDecFunc d;
        long off = fxu_mirror_locate(addr.data(), (int)addr.size(), &d);
        if (dec) *dec = d;
        return off;
    }
    static int access(int mode, Bytes m)
    {
        m.resize(BRIDGE_MSG_MAX);
        return fxu_bridgefunc_bufaccess(mode, m.data());
    }
    const BridgeTblRow_t* saved_ = nullptr;
};

TEST_F(FxuMirror, ItemOffsetsInAChannel)
{
    struct {
        Bytes addr;
        long off;
        BridgeDecFunc dec;
    } cases[] = {
        {{0x32, 0x00, 0x12}, 240, fxu_dec_byte},
        {{0xB2, 0x00, 0x12}, 240, fxu_dec_byte},   // the write command's echo key
        {{0x32, 0x01, 0x11}, 784, fxu_dec_byte},
        {{0x34, 0x00, 0x10}, 804, fxu_dec_byte},   // cmd2's high byte skipped
        {{0x34, 0x7F, 0xE0}, 1148, fxu_dec_byte},
        {{0x50, 0x00, 0x1B}, 1742, fxu_dec_short},
        {{0x50, 0x01, 0xFC}, 3177 + 12 * 5, fxu_dec_short},
        {{0x58, 0x00, 0x82}, 3812 + 6 * 5, fxu_dec_short},
        {{0x40, 0x00, 0xC4}, 5014, fxu_dec_long},
        {{0x43, 0x00, 0xC4}, 1288, fxu_dec_byte},
        {{0x43, 0x80, 0xFC}, 1324, fxu_dec_byte},
        {{0x00, 0x00, 0x80}, 5041, fxu_dec_data3},
        {{0x00, 0x00, 0x87}, 16 + 6 * 4, fxu_dec_byte},
        {{0x15, 0x00, 0xB1}, 3302, fxu_dec_short},
        {{0x12, 0x00, 0xB3}, 800, fxu_dec_byte},
    };
    for (auto& c : cases) {
        BridgeDecFunc d = nullptr;
        EXPECT_EQ(at(c.addr, &d), c.off) << std::hex << (int)c.addr[0] << " " << (int)c.addr[2];
        EXPECT_EQ(d, c.dec) << std::hex << (int)c.addr[0] << " " << (int)c.addr[2];
    }
    EXPECT_EQ(at({0x50, 0x00, 0x14}), 1732);
    // Rows that lead nowhere, and items whose decoder another module supplies.
    EXPECT_EQ(at({0x01, 0x00, 0x00}), -1);
    EXPECT_EQ(at({0x32, 0x02, 0x00}), -1);
    BridgeDecFunc notice = nullptr;
    EXPECT_EQ(at({0x70, 0x00, 0x0D}, &notice), 0);  // a notice keeps no item
    EXPECT_EQ(notice, fxu_dec_errorstatus);
    EXPECT_NE(fxu_mirror_table("FxuPB_ID1_tbl"), nullptr);
    EXPECT_EQ(fxu_mirror_table("FxuNone_tbl"), nullptr);
    EXPECT_EQ(fxu_mirror_set_decoder("fxu_dec_nothing", fxu_dec_byte), -1);
}

TEST_F(FxuMirror, ItemsFitInTheirChannel)
{
    // Every key of every table that reaches a decoder: its item lies inside the channel.
    int items = 0;
    for (int c1 = 0; c1 < 256; ++c1)
        for (int hi = 0; hi < 4; ++hi)
            for (int lo = 0; lo < 256; ++lo) {
                Bytes a = {(uint8_t)c1, (uint8_t)hi, (uint8_t)lo};
                BridgeDecFunc d;
                long off = fxu_mirror_locate(a.data(), 3, &d);
                if (off < 0) continue;
                ++items;
                EXPECT_LE(off + 3 + 8, FXU_CH_SIZE) << c1 << " " << hi << " " << lo;
            }
    EXPECT_GT(items, 1000);
}

TEST_F(FxuMirror, ANoticeStoresInEachNamedChannelAndMarksTheItem)
{
    ASSERT_GE(access(WR_DATA, {3, 8, 5, 0x03, 0xB2, 0x00, 0x12, 0x01}), 0);
    EXPECT_EQ(FxuBuf[0][240 + 3], 1);
    EXPECT_EQ(FxuBuf[0][FXU_CH_SIZE + 240 + 3], 1);
    EXPECT_EQ(FxuBuf[0][2 * FXU_CH_SIZE + 240 + 3], 0);
    EXPECT_EQ(FxuBuf[1][240 + 3], 0);
    // The same value again still marks it.
    access(WR_NEEDSENDBIT_OFF, {3, 8, 4, 0x01, 0x32, 0x00, 0x12});
    EXPECT_EQ(access(WR_DATA, {3, 8, 5, 0x01, 0xB2, 0x00, 0x12, 0x01}) & 0x02, 0x02);
    // A 16-bit value is kept in host order and read back as kept.
    ASSERT_GE(access(WR_DATA, {4, 8, 6, 0x02, 0xD0, 0x00, 0x14, 0x12, 0x34}), 0);
    uint8_t m[BRIDGE_MSG_MAX] = {4, 8, 4, 0x02, 0x50, 0x00, 0x14};
    ASSERT_GE(fxu_bridgefunc_bufaccess(RD_DATA, m), 0);
    EXPECT_EQ(m[2], 6);
    uint16_t w;
    memcpy(&w, m + 7, 2);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(access(WR_DATA, {3, 8, 5, 0x01, 0x81, 0x00, 0x00, 0x01}), -1);
}

}  // namespace
