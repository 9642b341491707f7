// The panel's shotbox and multi-selection snapshot registers through the panel bridge: what a
// write stores, what a read gives back, the change marks and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "bridge/pnl_bridge.h"
#include "bridge/pnl_items.h"
#include "bridge/pnl_shotbox.h"
#include "core/bytes.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Sends aid 13 and aid 15 messages through the panel bridge and checks the stored values, the
// three global change marks and the flags a write returns. It has its own send() and read()
// helpers: send() can hand back the whole message, and read() cuts the value out from behind the
// index bytes. That read() demands an exact value size, so refused writes are checked through
// valid neighbours and the marks, not by reading the refused index. The items are reset before and
// after a test because they are global.
class PnlShotbox : public ::testing::Test {
protected:
    void SetUp() override { panel_core_items_init(); }
    void TearDown() override { panel_core_items_init(); }
    // A panel message [0][4][length][aid][cmd][data]; the bridge's result.
    static int send(int mode, uint16_t aid, uint16_t cmd, Bytes data, Bytes* back = nullptr)
    {
        Bytes m(BRIDGE_MSG_MAX, 0);
        m[1] = 4;
        put_be16(m.data() + 2, (uint16_t)(4 + data.size()));
        put_be16(m.data() + 4, aid);
        put_be16(m.data() + 6, cmd);
        std::copy(data.begin(), data.end(), m.begin() + 8);  // data may be empty
        int r = panel_bridgefunc_bufaccess(mode, m.data());
        if (back)
            *back = m;
        return r;
    }
    // The value a read of aid/cmd with the index bytes gives: n bytes after the index.
    static Bytes read(uint16_t aid, uint16_t cmd, Bytes index, int n)
    {
        Bytes m;
        send(RD_DATA, aid, cmd, index, &m);
        int length = m[2] << 8 | m[3];
        // A read raises the length by the size of its value: with two index bytes and n = 8 it
        // must end at 14. A refused read would leave it at 6 and fail here. ASSERT_EQ cannot stand
        // here because the function returns a value.
        EXPECT_EQ(length, 4 + (int)index.size() + n);
        return Bytes(m.begin() + 8 + (long)index.size(), m.begin() + 8 + (long)index.size() + n);
    }
    static Bytes zeros(int n) { return Bytes((size_t)n, 0); }
};

TEST_F(PnlShotbox, ShortValuesAreZeroFilledLongOnesCut)
{
    send(WR_DATA, 13, 0x8000, {0, 5, 'A', 'B'});  // length 8
    EXPECT_EQ(read(13, 0, {0, 5}, 8), (Bytes{'A', 'B', 0, 0, 0, 0, 0, 0}));
    // 100 value bytes go into a 136-byte item, so the read must give 100 sevens and then 36 zeros.
    Bytes c(100, 7);
    Bytes d(2 + c.size(), 7);
    d[0] = 0;
    d[1] = 5;
    send(WR_DATA, 13, 0x8002, d);
    Bytes want = c;
    want.resize(136, 0);
    EXPECT_EQ(read(13, 2, {0, 5}, 136), want);
    Bytes big = {0, 6};
    // Now 200 value bytes follow the register number. The read gives exactly 136, so the last 64
    // are dropped and the write is not refused.
    big.resize(2 + 200, 9);
    send(WR_DATA, 13, 0x8002, big);
    EXPECT_EQ(read(13, 2, {0, 6}, 136), Bytes(136, 9));
    send(WR_DATA, 13, 0x8001, {0, 5, 3});
    EXPECT_EQ(read(13, 1, {0, 5}, 1), Bytes{3});
    // For aid 15 the kind comes before the two-byte register number: kind 0, register 42. Ten
    // bytes are sent and the remaining 80 of 90 read as zeros.
    Bytes ms = {0, 0, 42};
    ms.resize(3 + 10, 4);
    send(WR_DATA, 15, 0x8003, ms);
    Bytes msw(10, 4);
    msw.resize(90, 0);
    EXPECT_EQ(read(15, 3, {0, 0, 42}, 90), msw);
    EXPECT_EQ(read(15, 3, {1, 0, 42}, 90), zeros(90));  // the kinds are apart
}

TEST_F(PnlShotbox, BadRegistersKindsAndShortMessagesStoreNothing)
{
    // The marks are cleared first, since a refused write must leave them at 0 as well as store
    // nothing.
    IsShotboxRegChangedAll = IsMasterSnapshotRegChangedAll = IsMasterEffectRegChangedAll = 0;
    send(WR_DATA, 13, 0x8000, {0, 0, 'X'});    // register 0
    send(WR_DATA, 13, 0x8000, {0, 100, 'X'});  // register 100
    send(WR_DATA, 13, 0x8002, {0});            // shorter than its register number
    send(WR_DATA, 15, 0x8003, {2, 0, 1, 5});   // kind 2
    send(WR_DATA, 15, 0x8000, {0, 0, 100, 'X'});
    send(WR_DATA, 15, 0x8001, {0, 0});
    send(WR_DATA, 15, 0x8006, {2, 0, 9});
    EXPECT_EQ(IsShotboxRegChangedAll, 0);
    EXPECT_EQ(IsMasterSnapshotRegChangedAll, 0);
    EXPECT_EQ(IsMasterEffectRegChangedAll, 0);
    // Register 99 is the last valid one; it would hold X if register 100 had been clamped to it.
    EXPECT_EQ(read(13, 0, {0, 99}, 8), zeros(8));
    EXPECT_EQ(read(15, 6, {0}, 2), zeros(2));
}

TEST_F(PnlShotbox, EachKindHasItsMarkAndCurrentRegister)
{
    IsShotboxRegChangedAll = IsMasterSnapshotRegChangedAll = IsMasterEffectRegChangedAll = 0;
    // Kind 1 sets the effect mark and leaves the other two alone. The marks are not cleared again
    // before the shotbox write below, which is checked on its own mark.
    send(WR_DATA, 15, 0x8000, {1, 0, 3, 'F', 'X'});
    EXPECT_EQ(IsMasterEffectRegChangedAll, 1);
    EXPECT_EQ(IsMasterSnapshotRegChangedAll, 0);
    EXPECT_EQ(IsShotboxRegChangedAll, 0);
    send(WR_DATA, 13, 0x8001, {0, 1, 1});
    EXPECT_EQ(IsShotboxRegChangedAll, 1);
    // After the kind byte the register number is sent high byte first, so 0x01, 0x02 must come
    // back as the native number 0x0102.
    send(WR_DATA, 15, 0x8006, {0, 0x01, 0x02});
    send(WR_DATA, 15, 0x8006, {1, 0x00, 0x07});
    uint16_t v0, v1;
    Bytes r0 = read(15, 6, {0}, 2), r1 = read(15, 6, {1}, 2);
    memcpy(&v0, r0.data(), 2);
    memcpy(&v1, r1.data(), 2);
    EXPECT_EQ(v0, 0x0102);  // host order
    EXPECT_EQ(v1, 7);
    send(WR_DATA, 13, 0x8006, {0x00, 0x2A});
    uint16_t sb;
    Bytes rs = read(13, 6, {}, 2);
    memcpy(&sb, rs.data(), 2);
    EXPECT_EQ(sb, 42);
    // The option bytes 3 to 5 are three items.
    send(WR_DATA, 13, 0x8003, {1});
    // Option 4 is never written, so its 0 below shows that neither neighbour spills into it.
    send(WR_DATA, 13, 0x8005, {2});
    EXPECT_EQ(read(13, 3, {}, 1), Bytes{1});
    EXPECT_EQ(read(13, 4, {}, 1), Bytes{0});
    EXPECT_EQ(read(13, 5, {}, 1), Bytes{2});
}

TEST_F(PnlShotbox, WritesAreNotForwardedToTheEditors)
{
    Bytes m;
    // The inquiry is raised on the item first and the write then brings a new value, yet the
    // result must come back without the inquiry bit.
    send(WR_PIEINQUIRY_ON, 13, 0, {0, 4});
    int flag = send(WR_DATA, 13, 0x8000, {0, 4, 'Z'});
    EXPECT_GE(flag, 0);
    EXPECT_EQ(flag & BUFHEAD_PIEINQUIRY, 0);
}

}  // namespace
