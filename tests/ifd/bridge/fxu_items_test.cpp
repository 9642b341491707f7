// The effects-unit items beyond a plain store: where every item of the tree lies in a channel
// (no two overlap, none leaves the channel), the indexed items (GPI ports, crop table, texture
// names, wipe-mode data), the pattern-modify items, the combine status and its follow-up read,
// and the after-write hooks.
#include "bridge/fxu_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/fxu_mirror.h"
#include "core/net.h"
#include "core/sendpace.h"
#include "core/sendq.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Counts hook runs. The hook takes no arguments, so a global carries the count; a test sets it to
// zero before the writes it counts.
int gEdgeRuns = 0;
void count_edge() { ++gEdgeRuns; }

// Runs each test on a freshly initialised mirror and puts the shared globals back afterwards. A
// message holds the unit byte, 0x08, the count of bytes after that count, a channel mask, a
// three-byte path and then any index and value. Unit byte 0x03 reaches FxuBuf[0] and 0x04
// FxuBuf[1]. Setting 0x80 in the first path byte makes the write form, as in 0x32 and 0xB2.
class FxuItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the init calls, so that TearDown can put back the table pointer found here.
        saved_ = FxuCmd_tbl;
        fxu_bridgefunc_init();
        ASSERT_EQ(fxu_mirror_init(), 0);
        remove_all_proc_sendqueue();
        sendpace_reset();
        for (uint8_t& s : procstatus_fxu) s = 1;
        saved_pnl_ = procstatus_pnl;
        procstatus_pnl = 129;
    }
    void TearDown() override
    {
        // The hook outlives the test object, so it is removed here; otherwise later writes would
        // go on counting.
        fxu_mirror_set_hook("fxu_dec_vf_fxu_edge", nullptr);
        fxu_bridgefunc_init();
        // Restored after the init call, so that the saved pointer is what remains whatever init
        // sets.
        FxuCmd_tbl = saved_;
        remove_all_proc_sendqueue();
        sendpace_reset();
        for (uint8_t& s : procstatus_fxu) s = 0;
        procstatus_pnl = saved_pnl_;
    }
    static int access(int mode, Bytes m)
    {
        // The message is a copy, padded with zeros to the full buffer size, so short literals can
        // be passed and the caller's bytes stay as they are.
        m.resize(BRIDGE_MSG_MAX);
        return fxu_bridgefunc_bufaccess(mode, m.data());
    }
    // Reads the value of an item: the read message, the value bytes that come back.
    static Bytes read(Bytes m, int n)
    {
        // The value comes back right behind the request, so the request's length before padding is
        // where it starts. A refused read gives an empty vector.
        size_t at = m.size();
        m.resize(BRIDGE_MSG_MAX);
        if (fxu_bridgefunc_bufaccess(RD_DATA, m.data()) < 0) return {};
        return Bytes(m.begin() + (long)at, m.begin() + (long)at + n);
    }
    // Points at the start of an item: three header bytes, with the needs-send mark in byte 2, then
    // the value from byte 3.
    static const uint8_t* item(int unit, int ch, long off) { return FxuBuf[unit] + ch * FXU_CH_SIZE + off; }
    const BridgeTblRow_t* saved_ = nullptr;
    uint8_t saved_pnl_ = 0;
};

TEST_F(FxuItems, EveryItemOfTheTreeHasItsOwnBytesInsideTheChannel)
{
    // A half-open byte range within one channel, so one item may start exactly where the previous
    // one ends.
    struct Span {
        long from, to;
        std::string where;
    };
    std::vector<Span> spans;
    for (int t = 0; t < FXU_TABLE_COUNT; ++t) {
        const char* name = fxu_mirror_table_name(t);
        ASSERT_NE(name, nullptr);
        const BridgeTblRow_t* rows = fxu_mirror_table(name);
        for (int k = 0; k < 256; ++k) {
            const BridgeTblRow_t& r = rows[k];
            // A row with a sub-table only leads on to other rows, and one without a decoder stores
            // nothing; neither has bytes to check.
            if (r.sub || !r.dec) continue;
            long n = fxu_items_span(r.dec);
            ASSERT_GE(n, 0) << name << " " << k << ": a decoder the layout does not know";
            if (n == 0) continue;
            spans.push_back({r.offset, r.offset + n, std::string(name) + " " + std::to_string(k)});
        }
    }
    // Guards against an empty pass: with few or no spans collected, the checks below would prove
    // nothing.
    ASSERT_GT(spans.size(), 900u);
    // Once sorted by start, comparing neighbours is enough to rule out an overlap between any two
    // spans.
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    for (size_t i = 0; i < spans.size(); ++i) {
        EXPECT_GE(spans[i].from, 0) << spans[i].where;
        EXPECT_LE(spans[i].to, FXU_CH_SIZE) << spans[i].where;
        if (i > 0) {
            EXPECT_LE(spans[i - 1].to, spans[i].from) << spans[i - 1].where << " overlaps " << spans[i].where;
        }
    }
    // The texture names lie behind the wipe-mode items; the GPI actions keep their place.
    BridgeDecFunc d;
    // 14481 is the end of the wipe-mode items: 13281 + 300 * 4. The path is given here without
    // unit, count and mask.
    EXPECT_GE(fxu_mirror_locate(Bytes{0x70, 0x00, 0x24}.data(), 3, &d), 14481);
    EXPECT_EQ(d, fxu_dec_data8_name);
    EXPECT_EQ(fxu_mirror_locate(Bytes{0x02, 0x00, 0x11}.data(), 3, &d), 13001);
    EXPECT_EQ(fxu_mirror_locate(Bytes{0x02, 0x00, 0x10}.data(), 3, &d), 1512);
    EXPECT_EQ(d, fxu_dec_gpiinout);
}

TEST_F(FxuItems, AWriteToTwoChannelsStoresInBothAndRunsTheHookForEach)
{
    ASSERT_EQ(fxu_mirror_set_hook("fxu_dec_vf_fxu_edge", count_edge), 0);
    gEdgeRuns = 0;
    // Mask 0x03 names channels 0 and 1, so channel 2 must stay untouched.
    EXPECT_EQ(access(WR_DATA, {0x03, 0x08, 0x05, 0x03, 0xB2, 0x00, 0x12, 0x07}), BUFHEAD_NEEDSEND);
    EXPECT_EQ(item(0, 0, 240)[3], 7);
    EXPECT_EQ(item(0, 1, 240)[3], 7);
    EXPECT_EQ(item(0, 2, 240)[3], 0);
    EXPECT_EQ(gEdgeRuns, 2);
    // The same value again still marks the item.
    access(WR_NEEDSENDBIT_OFF, {0x03, 0x08, 0x04, 0x01, 0x32, 0x00, 0x12});
    // The mark was cleared on channel 0 just before. The mask ignores any other bits the write may
    // return.
    EXPECT_EQ(access(WR_DATA, {0x03, 0x08, 0x05, 0x01, 0xB2, 0x00, 0x12, 0x07}) & BUFHEAD_NEEDSEND,
              BUFHEAD_NEEDSEND);
}

TEST_F(FxuItems, ARowThatLeadsNowhereIsRefused)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(access(WR_DATA, {0x03, 0x08, 0x04, 0x01, 0x01, 0x00, 0x00}), -1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("fxu_bridgefunc_bufaccess: No function exist for decode [0x01]."), std::string::npos)
        << out;
}

TEST_F(FxuItems, WipeModeDataIsAddressedByGroupAndBcdNumber)
{
    // The group's high digit less one gives the hundreds and the BCD number the rest: 0x29, 0x15
    // is 100 + 15 = item 115, at 13281 + 460 = 13741.
    EXPECT_GE(access(WR_DATA, {0x03, 0x08, 0x07, 0x01, 0xF0, 0x00, 0x0C, 0x29, 0x15, 0x01}), 0);
    EXPECT_EQ(item(0, 0, 13281 + 115 * 4)[3], 1);
    EXPECT_EQ(item(0, 0, 13281 + 115 * 4)[2], BUFHEAD_NEEDSEND);
    EXPECT_EQ(read({0x03, 0x08, 0x06, 0x01, 0x70, 0x00, 0x0C, 0x29, 0x15}, 1), Bytes{1});
    struct {
        uint8_t group, number;
        long item;  // -1: nothing stored
    } cases[] = {{0x19, 0x00, 0}, {0x39, 0x99, 299}, {0x49, 0x01, -1}, {0x19, 0x1A, -1}, {0x29, 0xA0, -1}};
    // The cases cover both ends of the 300 items, a group past the last, and a non-decimal digit
    // in either half of the number.
    for (auto& c : cases) {
        // Starts each case from a fresh buffer, so that a 0x55 from the case before cannot be
        // counted.
        fxu_bridgefunc_init();
        access(WR_DATA, {0x03, 0x08, 0x07, 0x01, 0xF0, 0x00, 0x0C, c.group, c.number, 0x55});
        int found = 0;
        for (long i = 0; i < 300; ++i)
            if (item(0, 0, 13281 + i * 4)[3] == 0x55) {
                ++found;
                EXPECT_EQ(i, c.item) << std::hex << (int)c.group << " " << (int)c.number;
            }
        EXPECT_EQ(found, c.item < 0 ? 0 : 1) << std::hex << (int)c.group << " " << (int)c.number;
    }
}

TEST_F(FxuItems, GpiItemsAreIndexedByPortAndConvertTheirValuesByKind)
{
    // Port 7 is the last one: 1512 + 7 * 4 = 1540.
    EXPECT_GE(access(WR_DATA, {0x03, 0x08, 0x06, 0x01, 0x82, 0x00, 0x10, 0x07, 0x01}), 0);
    EXPECT_EQ(item(0, 0, 1512 + 7 * 4)[3], 1);
    // Port 8 stores nothing.
    fxu_bridgefunc_init();
    access(WR_DATA, {0x03, 0x08, 0x06, 0x01, 0x82, 0x00, 0x10, 0x08, 0x01});
    for (long off = 1500; off < 1620; ++off) EXPECT_EQ(item(0, 0, off)[0], 0) << off;
    // Actions: kinds 1 to 3 carry a 16-bit value, others two bytes as they come.
    Bytes w = {0x03, 0x08, 0, 0x01, 0x82, 0x00, 0x11, 0x02};
    Bytes actions(32, 0);
    // The second byte of an action is its kind: 1 here for the 16-bit value 0x1234, 5 for two
    // plain bytes.
    const uint8_t a0[4] = {0x10, 0x01, 0x12, 0x34}, a1[4] = {0x20, 0x05, 0x56, 0x78};
    memcpy(actions.data(), a0, 4);
    memcpy(actions.data() + 4, a1, 4);
    w.insert(w.end(), actions.begin(), actions.end());
    w[2] = (uint8_t)(w.size() - 3);
    EXPECT_GE(access(WR_DATA, w), 0);
    // A port's actions take 35 bytes, 3 of header and 32 of data, so port 2 starts at 13001 + 70 =
    // 13071.
    const uint8_t* v = item(0, 0, 13001 + 2 * 35) + 3;
    uint16_t host;
    // Copied out because the value may lie at an odd address.
    memcpy(&host, v + 2, 2);
    EXPECT_EQ(host, 0x1234);
    EXPECT_EQ(v[6], 0x56);
    EXPECT_EQ(v[7], 0x78);
    Bytes back = read({0x03, 0x08, 0x05, 0x01, 0x02, 0x00, 0x11, 0x02}, 32);
    // A read returns the stored form, so the 16-bit value comes back in host order and not as it
    // was sent.
    EXPECT_EQ(Bytes(back.begin(), back.begin() + 8), Bytes(v, v + 8));
    // Port 8 of the actions stores nothing either.
    w[7] = 8;
    fxu_bridgefunc_init();
    access(WR_DATA, w);
    // Covers the whole area of eight ports, 8 * 35 = 280 bytes, headers included.
    for (long off = 13001; off < 13281; ++off) EXPECT_EQ(item(0, 0, off)[0], 0) << off;
}

TEST_F(FxuItems, CropTableTextureNamesAndPatternModifyItems)
{
    // Table 2, entry 5. An entry is 7 bytes, 3 of header and two 16-bit words, and a table has 128
    // entries, hence the step of 896.
    EXPECT_GE(access(WR_DATA, {0x03, 0x08, 0x0A, 0x01, 0x8D, 0x00, 0x02, 0x00, 0x05, 0x01, 0x02, 0x03, 0x04}), 0);
    Bytes back = read({0x03, 0x08, 0x06, 0x01, 0x0D, 0x00, 0x02, 0x00, 0x05}, 4);
    uint16_t w0, w1;
    memcpy(&w0, back.data(), 2);
    memcpy(&w1, back.data() + 2, 2);
    EXPECT_EQ(w0, 0x0102);
    EXPECT_EQ(w1, 0x0304);
    EXPECT_EQ(item(0, 0, 5054 + 2 * 896 + 5 * 7)[2], BUFHEAD_NEEDSEND);
    // Crop index 128 is outside the table.
    EXPECT_GE(access(WR_DATA, {0x03, 0x08, 0x0A, 0x01, 0x8D, 0x00, 0x07, 0x00, 0x80, 0x09, 0x09, 0x09, 0x09}), 0);
    EXPECT_EQ(item(0, 0, 5054 + 8 * 896)[2], 0);  // the first byte after the table

    Bytes name = {0x03, 0x08, 0, 0x01, 0xF0, 0x00, 0x24, 92, 'T', 'E', 'X', 'T', 'U', 'R', 'E', '1'};
    name[2] = (uint8_t)(name.size() - 3);
    EXPECT_GE(access(WR_DATA, name), 0);
    // A name is 8 characters with no terminator, so the length is passed explicitly; with the
    // header an entry takes 11 bytes.
    EXPECT_EQ(std::string((const char*)item(0, 0, 14484 + 92 * 11) + 3, 8), "TEXTURE1");
    name[7] = 93;
    fxu_bridgefunc_init();
    access(WR_DATA, name);
    // Index 92 is the last. The range scanned reaches past 93 * 11 = 1023, where an entry 93 would
    // begin.
    for (long off = 14484; off < 14484 + 1040; ++off) ASSERT_EQ(item(0, 0, off)[0], 0) << off;

    // The value follows four more bytes, 1 to 4 here, which must not end up as the stored value.
    EXPECT_GE(access(WR_DATA, {0x03, 0x08, 0x09, 0x01, 0xE2, 0x00, 0x00, 1, 2, 3, 4, 0x42}), 0);
    EXPECT_EQ(item(0, 0, 1504)[3], 0x42);
    EXPECT_GE(access(WR_DATA, {0x03, 0x08, 0x0A, 0x01, 0xE5, 0x00, 0x01, 1, 2, 3, 4, 0xAB, 0xCD}), 0);
    uint16_t p;
    memcpy(&p, item(0, 0, 4732) + 3, 2);
    EXPECT_EQ(p, 0xABCD);
}

TEST_F(FxuItems, ACombineStatusAsksTheUnitForTheRestOfItsCombineState)
{
    EXPECT_GE(access(WR_DATA, {0x04, 0x08, 0x05, 0x01, 0xB2, 0x00, 0x50, 0x03}), 0);
    EXPECT_EQ(FxuBuf[1][352 + 3], 3);
    // The queued data opens with a two-byte length, 7, followed by the read request. It asks with
    // mask 0x0F although the status came with 0x01.
    Bytes want = {0x00, 0x07, 0x04, 0x08, 0x04, 0x0F, 0x34, 0x00, 0x50};
    ASSERT_NE(Procsendqueue.head, nullptr);
    const SendQueueNode* n = Procsendqueue.head;
    EXPECT_EQ(Bytes((const uint8_t*)n->data, (const uint8_t*)n->data + n->length), want);
    // The combine state's answer is a plain item and asks for nothing more.
    remove_all_proc_sendqueue();
    // The queue was emptied first, so a null head shows that this write queued nothing.
    EXPECT_GE(access(WR_DATA, {0x04, 0x08, 0x05, 0x0F, 0xB4, 0x00, 0x50, 0x01}), 0);
    EXPECT_EQ(Procsendqueue.head, nullptr);
}

}  // namespace
