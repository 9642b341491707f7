// The panel's router items: snapshot registers with their index checks and the copies into the
// router snapshot cache, router control names and settings with their name-length rules.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "bridge/pnl_bridge.h"
#include "bridge/pnl_router.h"
#include "bridge/snapcache.h"
#include "pnl_setup_support.h"

using namespace pnltest;

namespace {

// Sends hand-built aid 19 and aid 22 messages through the panel bridge and judges them by the
// return value, by the bytes a later read appends and, for snapshots, by the entry in the snapshot
// cache. The items and the cache are global, so SetUp resets both before a test and the cases can
// assume zeros. The helper read() returns the bytes by which the message length grew, so a refused
// index shows as an empty vector, while a valid item that was never written shows as zeros.
class PnlRouter : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel_core_items_init();
        snapcache_init();
    }
    // Router register r (1 to 99) of the snapshot caches, and its change mark.
    static SnapShotAttrib_t& rtr(int r) { return SnapShotAttribInfo[0][SS_RGN_RTR][r - 1]; }
    // Returned by reference so that a test can clear the mark between two writes. Register r sits
    // at element r - 1, so 0 must not be passed in.
    static uint8_t& changed(int r) { return IsSnapShotAttribChanged[0][SS_RGN_RTR][r - 1].changed; }
    void TearDown() override { panel_core_items_init(); }
};

TEST_F(PnlRouter, SnapshotLabelIsStoredPaddedAndCopiedToTheCache)
{
    // The first two data bytes are the register number, high byte first. Five characters are
    // stored in an eight-byte label, so the read gives three trailing zeros.
    EXPECT_GE(write(19, 0, {0, 99, 'S', 'C', 'E', 'N', 'E'}), 0);
    EXPECT_EQ(read(19, 0, {0, 99}), (std::vector<uint8_t>{'S', 'C', 'E', 'N', 'E', 0, 0, 0}));
    EXPECT_STREQ(rtr(99).label, "SCENE");
    EXPECT_NE(changed(99), 0);

    write(19, 0, {0, 100, 'X'});
    EXPECT_EQ(read(19, 0, {0, 100}), std::vector<uint8_t>{}) << "register 100 is refused";
    EXPECT_EQ(read(19, 0, {0, 99})[0], 'S') << "the neighbour is untouched";

    // Register 0 has an item in the mirror but no cache entry. The check on rtr(1), element 0,
    // shows that the number is not passed on as a bare array index.
    write(19, 0, {0, 0, 'Z', 'E', 'R', 'O'});
    EXPECT_EQ(read(19, 0, {0, 0})[0], 'Z') << "register 0 is a mirror item";
    EXPECT_EQ(rtr(1).label[0], 0) << "but never reaches the cache";
}

TEST_F(PnlRouter, StatusFeedsBothCachesAndMarksOnlyChanges)
{
    // Going from 0x03 to 0x02 further down clears bit 0, and lock drops from 1 to 0 with it.
    write(19, 1, {0, 5, 0x03});
    EXPECT_EQ(read(19, 1, {0, 5}), std::vector<uint8_t>{0x03});
    EXPECT_EQ(rtr(5).stored, 1);
    EXPECT_EQ(rtr(5).empty, 0);
    EXPECT_EQ(rtr(5).lock, 1);
    // The first write has set the mark, so it is cleared here; otherwise the repeated write could
    // not be told from a changing one.
    changed(5) = 0;
    write(19, 1, {0, 5, 0x03});
    EXPECT_EQ(changed(5), 0) << "the same status again changes nothing";
    write(19, 1, {0, 5, 0x02});
    EXPECT_EQ(rtr(5).lock, 0);
    EXPECT_NE(changed(5), 0);
}

TEST_F(PnlRouter, CrosspointHoldChecksEveryIndex)
{
    // Index bytes are register (two bytes), aux module and destination; the value follows.
    // Destination 127 is the last one accepted and indexes xpt directly, without the minus 1 used
    // for registers.
    write(19, 7, {0, 7, 1, 127, 0x44, 0});
    EXPECT_EQ(read(19, 7, {0, 7, 1, 127}), (std::vector<uint8_t>{0x44, 0}));
    EXPECT_EQ(rtr(7).xpt[127], 0x44);
    EXPECT_EQ(read(19, 7, {0, 7, 0, 127}), (std::vector<uint8_t>{0, 0})) << "aux modules are apart";

    // The pair {1, 7} is register 263: its low byte alone would pass as register 7, so this entry
    // fails if the high byte is ignored.
    const struct { int regHi, regLo, aux, dest; } kRefused[] = {
        {0, 100, 0, 0}, {1, 7, 0, 0}, {0, 7, 2, 0}, {0, 7, 1, 128}, {0, 7, 0, 255}};
    for (const auto& c : kRefused) {
        EXPECT_EQ(write(19, 7, {c.regHi, c.regLo, c.aux, c.dest, 0x55, 0}), 0);
        EXPECT_EQ(read(19, 7, {c.regHi, c.regLo, c.aux, c.dest}), std::vector<uint8_t>{});
    }
    EXPECT_EQ(read(19, 7, {0, 7, 1, 127})[0], 0x44);
    EXPECT_EQ(write(19, 7, {0, 7, 1}), 0) << "a message short of the destination";
}

TEST_F(PnlRouter, ContentsNeedTheWholeRecord)
{
    auto m = msg(19, 0x8002, {0, 3, 1});
    std::vector<uint8_t> big(8 + 3 + RTRSS_CONTENTS, 0x5A);
    memcpy(big.data(), m.data(), 11);
    // The header copied from m still says length 7 (aid, command and three index bytes), so the
    // length is rewritten to the full size less the four bytes before the aid.
    big[2] = (uint8_t)((big.size() - 4) >> 8);
    big[3] = (uint8_t)(big.size() - 4);
    EXPECT_GE(panel_bridgefunc_bufaccess(WR_DATA, big.data()), 0);
    auto shortOne = msg(19, 0x8002, {0, 3, 1, 1, 2, 3});
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, shortOne.data()), 0);
    // The record is larger than a read record: refused, the caller's buffer left as it was.
    auto rd = msg(19, 2, {0, 3, 1});
    EXPECT_EQ(panel_bridgefunc_bufaccess(RD_DATA, rd.data()), 0);
    // Length 7 is what msg() put there, and byte 11 is where the value would have been appended.
    EXPECT_EQ(rd[3], 7);
    EXPECT_EQ(rd[11], 0);
}

TEST_F(PnlRouter, SnapshotShortIsKeptInHostOrder)
{
    write(19, 6, {0x12, 0x34});
    auto v = read(19, 6, {});
    ASSERT_EQ(v.size(), 2u);
    uint16_t w;
    // The message carries the high byte first, yet the item is read back as a native uint16_t.
    // Copying the bytes into w checks that without assuming the machine's byte order.
    memcpy(&w, v.data(), 2);
    EXPECT_EQ(w, 0x1234);
}

TEST_F(PnlRouter, RouterNamesReadBackAsSeventeenBytes)
{
    // length 10: aid, command, the unused byte, destination and four characters
    write(22, 3, {0, 64, 'A', 'B', 'C', 'D'});
    auto v = read(22, 3, {0, 64});
    std::vector<uint8_t> want(17, 0);
    memcpy(want.data(), "ABCD", 4);
    EXPECT_EQ(v, want);
    EXPECT_EQ(read(22, 4, {0, 64}), std::vector<uint8_t>(17, 0)) << "commands 3 and 4 are two tables";

    // length 24 (18 characters) and a destination outside 1 to 64 are refused
    write(22, 3, {0, 64, 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'});
    // Had the 18 characters been cut to fit instead of refused, this read would give x's rather
    // than ABCD.
    EXPECT_EQ(read(22, 3, {0, 64}), want);
    for (int dest : {0, 65}) {
        EXPECT_EQ(write(22, 3, {0, dest, 'Q'}), 0);
        EXPECT_EQ(read(22, 3, {0, dest}), std::vector<uint8_t>{});
    }
    // 17 characters (length 23) is the longest name
    write(22, 4, {0, 1, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q'});
    // A name of 17 characters fills the item to its last byte, so the value read back has no
    // terminating zero.
    EXPECT_EQ(read(22, 4, {0, 1}).back(), 'q');
    // a message short of its own name (length below 6) stores nothing
    auto m = msg(22, 0x8003, {0});
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
}

TEST_F(PnlRouter, SourceTableNamesCheckTableAndSource)
{
    write(22, 5, {0, 5, 128, 'S', 'R', 'C'});
    auto v = read(22, 5, {0, 5, 128});
    ASSERT_EQ(v.size(), 17u);
    EXPECT_EQ(std::vector<uint8_t>(v.begin(), v.begin() + 4), (std::vector<uint8_t>{'S', 'R', 'C', 0}));
    // Tables run from 1 to 5 and sources from 1 to 128; the entries lie one step outside either
    // range.
    const struct { int tbl, src; } kRefused[] = {{6, 1}, {0, 1}, {1, 0}, {1, 129}};
    for (const auto& c : kRefused) {
        EXPECT_EQ(write(22, 5, {0, c.tbl, c.src, 'N'}), 0);
        EXPECT_EQ(read(22, 5, {0, c.tbl, c.src}), std::vector<uint8_t>{});
    }
    // length 25: 18 characters
    write(22, 5, {0, 1, 1, 'y', 'y', 'y', 'y', 'y', 'y', 'y', 'y', 'y', 'y', 'y', 'y', 'y', 'y', 'y', 'y', 'y', 'y'});
    // The index is valid, so the read does answer, with 17 zeros; compare the empty vectors for
    // the refused indexes above.
    EXPECT_EQ(read(22, 5, {0, 1, 1}), std::vector<uint8_t>(17, 0));
}

TEST_F(PnlRouter, ControlBytesSitBehindTheUnusedByte)
{
    // The non-zero 0xEE shows that the unused byte is skipped and does not end up in the value.
    write(22, 1, {0xEE, 0x21});
    EXPECT_EQ(read(22, 1, {0xEE}), std::vector<uint8_t>{0x21});
    write(22, 2, {0, 10, 0x33});
    EXPECT_EQ(read(22, 2, {0, 10}), std::vector<uint8_t>{0x33});
    EXPECT_EQ(read(22, 2, {0, 11}), std::vector<uint8_t>{0});
    EXPECT_EQ(write(22, 2, {0, 65, 0x44}), 0);
    write(22, 7, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(read(22, 7, {0}), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    // A bad index gives 0, as for destination 65 above, but a command that cannot be handled gives
    // -1.
    EXPECT_EQ(write(22, 6, {0, 1}), -1) << "command 6 has no decoder";
    EXPECT_EQ(write(22, 9, {0, 1}), -1) << "no row";
}

TEST_F(PnlRouter, HeadModesReachTheItem)
{
    auto m = msg(19, 1, {0, 9});
    // The reference is counted before the write, so the item has one receiver when its value
    // changes. Taking one send count off afterwards is then enough to clear the need-send bit.
    panel_bridgefunc_bufaccess(ADD_REFCOUNT, m.data());
    write(19, 1, {0, 9, 2});
    m = msg(19, 1, {0, 9});
    EXPECT_EQ(panel_bridgefunc_bufaccess(RD_NEEDSENDBIT, m.data()), BUFHEAD_NEEDSEND);
    EXPECT_EQ(panel_bridgefunc_bufaccess(SUB_SENDCOUNT, m.data()) & BUFHEAD_NEEDSEND, 0);
}

}  // namespace
