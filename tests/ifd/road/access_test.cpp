// Item heads, access modes and the switcher and effects-unit access walks over small trees.
#include <gtest/gtest.h>

#include <cstring>

#include "bridge/access.h"

namespace {
struct HeadCase {
    int mode;
    BufHead_t before;
    BufHead_t after;
    int flag;  // -1: flag untouched
};

TEST(BufHead, ModesTable)
{
    const HeadCase cases[] = {
        {WR_INQUIREBIT_ON, {1, 0, 0x02}, {1, 0, 0x03}, 0x03},
        {WR_INQUIREBIT_OFF, {1, 0, 0x03}, {1, 0, 0x02}, 0x02},
        {RD_INQUIREBIT, {1, 0, 0x83}, {1, 0, 0x83}, 0x01},
        {WR_NEEDSENDBIT_ON, {3, 0, 0x00}, {3, 3, 0x02}, 0x02},
        {WR_NEEDSENDBIT_OFF, {3, 3, 0x03}, {3, 3, 0x01}, 0x01},
        {RD_NEEDSENDBIT, {3, 3, 0x83}, {3, 3, 0x83}, 0x02},
        {RD_FLAG, {0, 0, 0x81}, {0, 0, 0x81}, 0x81},
        {ADD_REFCOUNT, {2, 0, 0}, {3, 0, 0}, 0},
        {ADD_REFCOUNT, {127, 0, 0}, {127, 0, 0}, 0},
        {SUB_REFCOUNT, {2, 0, 0}, {1, 0, 0}, 0},
        {SUB_REFCOUNT, {0, 0, 0}, {0, 0, 0}, 0},
        {SUB_SENDCOUNT, {2, 2, 0x02}, {2, 1, 0x02}, 0x02},
        {SUB_SENDCOUNT, {2, 1, 0x02}, {2, 0, 0x00}, 0x00},
        {SUB_SENDCOUNT, {2, 0, 0x02}, {2, 0, 0x00}, 0x00},
        {WR_PIEINQUIRY_ON, {0, 0, 0x02}, {0, 0, 0x82}, 0x82},
        {WR_PIEINQUIRY_OFF, {0, 0, 0x82}, {0, 0, 0x02}, 0x02},
        {RD_PIEINQUIRY, {0, 0, 0x82}, {0, 0, 0x82}, 0x80},
        {11, {1, 1, 0x02}, {1, 1, 0x02}, -1},
        {13, {1, 1, 0x02}, {1, 1, 0x02}, -1},
    };
    for (const HeadCase& c : cases) {
        uint8_t item[3] = {(uint8_t)c.before.refcount, (uint8_t)c.before.sendcount, c.before.flag};
        uint8_t flag = 0xEE;
        qlx_dec_qlxbhead(c.mode, item, nullptr, &flag);
        EXPECT_EQ((int8_t)item[0], c.after.refcount) << "mode " << c.mode;
        EXPECT_EQ((int8_t)item[1], c.after.sendcount) << "mode " << c.mode;
        EXPECT_EQ(item[2], c.after.flag) << "mode " << c.mode;
        EXPECT_EQ(flag, c.flag < 0 ? 0xEE : c.flag) << "mode " << c.mode;
    }
}

TEST(BufHead, EffectsHeadIgnoresEditorModes)
{
    uint8_t item[3] = {0, 0, 0x02};
    uint8_t flag = 0;
    fxu_dec_fxubhead(WR_PIEINQUIRY_ON, item, nullptr, &flag);
    EXPECT_EQ(item[2], 0x02);
}

// Switcher tree: ea 0x01, cmd1 0x10 or its write echo 0x90, cmd2 0x05 -> a byte item at 0x100.
BridgeTblRow_t gQlxRoot[256], gQlxCmd1[256], gQlxCmd2[256];
// Effects tree: cmd1 0x20 (or 0xA0) skips cmd2's high byte, cmd2 low 0x05 -> a byte at 0x40.
BridgeTblRow_t gFxuRoot[256], gFxuCmd2[256];

class Bridges : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The bridge start clears the mirrors and installs the real trees; the small trees of
        // these cases replace them afterwards.
        qlx_bridgefunc_init();
        fxu_bridgefunc_init();
        memset(gQlxRoot, 0, sizeof gQlxRoot);
        memset(gQlxCmd1, 0, sizeof gQlxCmd1);
        memset(gQlxCmd2, 0, sizeof gQlxCmd2);
        gQlxRoot[0x01].sub = gQlxCmd1;
        gQlxCmd1[0x10].sub = gQlxCmd2;
        gQlxCmd1[0x90].sub = gQlxCmd2;
        gQlxCmd2[0x05].dec = qlx_dec_byte;
        gQlxCmd2[0x05].offset = 0x100;
        gQlxCmd2[0x06].dec = qlx_dec_short;
        gQlxCmd2[0x06].offset = 0x110;
        QlxEA_tbl = gQlxRoot;
        memset(gFxuRoot, 0, sizeof gFxuRoot);
        memset(gFxuCmd2, 0, sizeof gFxuCmd2);
        gFxuRoot[0x20].sub = gFxuCmd2;
        gFxuRoot[0x20].extra = 1;
        gFxuRoot[0xA0] = gFxuRoot[0x20];
        gFxuCmd2[0x05].dec = fxu_dec_byte;
        gFxuCmd2[0x05].offset = 0x40;
        FxuCmd_tbl = gFxuRoot;
    }
    int qlx(int mode, std::initializer_list<uint8_t> bytes, uint8_t* out = nullptr)
    {
        uint8_t m[BRIDGE_MSG_MAX] = {};
        std::copy(bytes.begin(), bytes.end(), m);
        int r = qlx_bridgefunc_bufaccess(mode, m);
        if (out)
            memcpy(out, m, 16);
        return r;
    }
    int fxu(int mode, std::initializer_list<uint8_t> bytes, uint8_t* out = nullptr)
    {
        uint8_t m[BRIDGE_MSG_MAX] = {};
        std::copy(bytes.begin(), bytes.end(), m);
        int r = fxu_bridgefunc_bufaccess(mode, m);
        if (out)
            memcpy(out, m, 16);
        return r;
    }
    static const BufHead_t& qhead(int copy) { return *(BufHead_t*)&QlxBuf[copy][0x100]; }
    static uint8_t qval(int copy) { return QlxBuf[copy][0x103]; }
    static uint8_t fval(int unit, int ch) { return FxuBuf[unit][ch * FXU_CH_SIZE + 0x43]; }
};

TEST_F(Bridges, Host128WritesBothCopiesAndReadsCopy0)
{
    EXPECT_GE(qlx(WR_DATA, {128, 3, 4, 0x01, 0x90, 0x05, 0x2A}), 0);
    EXPECT_EQ(qval(0), 0x2A);
    EXPECT_EQ(qval(1), 0x2A);
    qlx(WR_DATA, {2, 3, 4, 0x01, 0x90, 0x05, 0x07});
    uint8_t out[16];
    qlx(RD_DATA, {128, 3, 3, 0x01, 0x10, 0x05}, out);
    EXPECT_EQ(out[2], 4);  // bc raised by the value's byte
    EXPECT_EQ(out[6], 0x2A);
    qlx(RD_DATA, {2, 3, 3, 0x01, 0x10, 0x05}, out);
    EXPECT_EQ(out[6], 0x07);
}

TEST_F(Bridges, CountingModesActOnBothCopies)
{
    qlx(ADD_REFCOUNT, {1, 3, 3, 0x01, 0x10, 0x05});
    EXPECT_EQ(qhead(0).refcount, 1);
    EXPECT_EQ(qhead(1).refcount, 1);
    qlx(WR_DATA, {1, 3, 4, 0x01, 0x90, 0x05, 0x01});
    EXPECT_EQ(qhead(0).sendcount, 1);
    EXPECT_EQ(qhead(1).sendcount, 0);  // the write went to switcher 1 only
    qlx(SUB_SENDCOUNT, {1, 3, 3, 0x01, 0x10, 0x05});
    EXPECT_EQ(qhead(0).flag & BUFHEAD_NEEDSEND, 0);
    qlx(SUB_SENDCOUNT, {1, 3, 3, 0x01, 0x10, 0x05});
    EXPECT_EQ(qhead(0).sendcount, 0);
}

TEST_F(Bridges, UnchangedWriteStillMarksNeedSend)
{
    qlx(ADD_REFCOUNT, {1, 3, 3, 0x01, 0x10, 0x05});
    qlx(ADD_REFCOUNT, {1, 3, 3, 0x01, 0x10, 0x05});
    qlx(WR_DATA, {1, 3, 4, 0x01, 0x90, 0x05, 0x09});
    qlx(SUB_SENDCOUNT, {1, 3, 3, 0x01, 0x10, 0x05});
    qlx(SUB_SENDCOUNT, {1, 3, 3, 0x01, 0x10, 0x05});
    EXPECT_EQ(qhead(0).flag & BUFHEAD_NEEDSEND, 0);
    int flag = qlx(WR_DATA, {1, 3, 4, 0x01, 0x90, 0x05, 0x09});
    EXPECT_EQ(flag & BUFHEAD_NEEDSEND, BUFHEAD_NEEDSEND);
    EXPECT_EQ(qhead(0).sendcount, 2);
}

TEST_F(Bridges, RefusalsChangeNothing)
{
    EXPECT_EQ(qlx(WR_DATA, {3, 3, 4, 0x01, 0x90, 0x05, 0x09}), -1);  // not a switcher host
    EXPECT_EQ(qlx(WR_DATA, {1, 4, 4, 0x01, 0x90, 0x05, 0x09}), -1);  // protocol
    EXPECT_EQ(qlx(WR_DATA, {1, 3, 0}), -1);                           // bc 0
    EXPECT_EQ(qlx(WR_DATA, {1, 3, 4, 0x02, 0x90, 0x05, 0x09}), -1);  // no decoder on the path
    // A 16-bit item written with one value byte: refused, nothing stored.
    qlx(WR_DATA, {1, 3, 4, 0x01, 0x90, 0x06, 0x12});
    EXPECT_EQ(QlxBuf[0][0x112], 0);
    EXPECT_EQ(QlxBuf[0][0x113], 0);
    EXPECT_EQ(qval(0), 0);
    qlx(WR_DATA, {1, 3, 5, 0x01, 0x90, 0x06, 0x12, 0x34});
    uint16_t v;
    memcpy(&v, &QlxBuf[0][0x113], 2);
    EXPECT_EQ(v, 0x1234);  // host order in the mirror
}

TEST_F(Bridges, EffectsGroupHostsAndChannels)
{
    // Units 1 and 3 (host 129) get 0x11, units 2 and 4 (host 130) 0x22, channel 1.
    fxu(WR_DATA, {129, 8, 5, 0x01, 0xA0, 0x00, 0x05, 0x11});
    fxu(WR_DATA, {130, 8, 5, 0x01, 0xA0, 0x00, 0x05, 0x22});
    EXPECT_EQ(fval(0, 0), 0x11);
    EXPECT_EQ(fval(2, 0), 0x11);
    EXPECT_EQ(fval(1, 0), 0x22);
    EXPECT_EQ(fval(3, 0), 0x22);
    FxuBuf[2][0x43] = 0x33;  // unit 3 differs from unit 1
    uint8_t out[16];
    fxu(RD_DATA, {129, 8, 4, 0x01, 0x20, 0x00, 0x05}, out);
    EXPECT_EQ(out[7], 0x11);  // unit 1
    fxu(RD_DATA, {130, 8, 4, 0x01, 0x20, 0x00, 0x05}, out);
    EXPECT_EQ(out[7], 0x22);  // unit 2
    fxu(RD_DATA, {131, 8, 4, 0x01, 0x20, 0x00, 0x05}, out);
    EXPECT_EQ(out[7], 0x22);  // units 1 and 2, the last one reports
    EXPECT_EQ(fxu(RD_DATA, {136, 8, 4, 0x01, 0x20, 0x00, 0x05}), -1);
    EXPECT_EQ(fxu(RD_DATA, {137, 8, 4, 0x01, 0x20, 0x00, 0x05}), -1);
    // Channels 2 and 3 (bitmap 0x06) are written; a read answers from channel 2.
    fxu(WR_DATA, {3, 8, 5, 0x06, 0xA0, 0x00, 0x05, 0x44});
    EXPECT_EQ(fval(0, 1), 0x44);
    EXPECT_EQ(fval(0, 2), 0x44);
    FxuBuf[0][2 * FXU_CH_SIZE + 0x43] = 0x55;
    fxu(RD_DATA, {3, 8, 4, 0x06, 0x20, 0x00, 0x05}, out);
    EXPECT_EQ(out[7], 0x44);
    // A subscription counts on every unit and channel, whatever the host and the bitmap.
    fxu(ADD_REFCOUNT, {3, 8, 4, 0x01, 0x20, 0x00, 0x05});
    EXPECT_EQ((int8_t)FxuBuf[3][7 * FXU_CH_SIZE + 0x40], 1);
}
}  // namespace
