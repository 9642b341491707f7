// Switcher mirror layout and address tree: table count, every region within its size, no two
// addresses sharing bytes unless they are the same item (an echo or an absolute mark), and the
// generic decoders through the bridge.
#include "bridge/swr_mirror.h"
#include "bridge/swr_setupitems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "bridge/swr_items.h"

namespace {

struct Item {
    long off;
    long size;
    std::vector<uint8_t> addr;
    std::string table;  // the table of the last key byte
};

std::string table_name(const BridgeTblRow_t* t)
{
    for (int i = 0; i < QLX_TABLE_COUNT; ++i)
        if (swr_mirror_table(swr_mirror_table_name(i)) == t)
            return swr_mirror_table_name(i);
    return "";
}

// Every address the tree leads to, with its item offset and the room its decoder keeps.
void collect(const BridgeTblRow_t* table, long off, BridgeDecFunc dec, std::vector<uint8_t>& addr,
             std::vector<Item>* out)
{
    const std::string name = table_name(table);
    for (int k = 0; k < 256; ++k) {
        const BridgeTblRow_t& r = table[k];
        if (!r.sub && !r.dec && r.offset == 0)
            continue;
        addr.push_back((uint8_t)k);
        BridgeDecFunc d = r.dec ? r.dec : dec;
        if (r.sub) {
            collect(r.sub, off + r.offset, d, addr, out);
        } else if (d) {
            long room = swr_items_run_size((const void*)d);
            if (room > 0)
                out->push_back({off + r.offset, room, addr, name});
        }
        addr.pop_back();
    }
}

// Tables whose key byte carries the absolute mark of a 16-bit or 32-bit value in bit 3: the
// standard short encoders mark cmd2 (keys, colour backgrounds, colour correctors, the frame
// memory's pattern generator and analog levels, safe title and input video process); the
// frame-memory matte and reposition items mark their first data byte.
const std::set<std::string> kMarkedKey = {
    "QLXCMD1_Wash_tbl", "QLXCMD1_ChromaKey_tbl", "QLXCMD1_KeyType2_tbl", "QLXCMD1_KeyType1_tbl",
    "QlxFMemAnProc_tbl", "QLXFMemMatteAn_tbl", "QlxFMemCtrlPtnGen_tbl", "QlxFMemRepositionAn_tbl",
    "QlxCCRAnInputProc_tbl", "QlxCCRAnOutProc_tbl", "QlxCCRAnOuterProc_tbl", "QlxCCRAnBox1_tbl",
    "QlxCCRAnBox2_tbl", "QlxCCRAnPrimCcr_tbl", "QlxCCRAn2ndCcr_tbl", "QlxCCRAnRGBClip_tbl",
    "QlxCCRAnLumProc_tbl", "QlxCCRAnSpotCcr_tbl", "QlxCCRAnYUVClip_tbl", "QlxCCRAnPattern1_tbl",
    "QlxCCRAnPattern2_tbl", "QLXCMD1_SafeTitle_tbl", "QLXCMD1_VProcSetup_tbl",
};

// Commands that carry the absolute mark in bit 3 of cmd1 and reach the items of the plain
// command: the video process levels (ea 0x1E), the frame memory's pattern generator (cmd1
// 0x10) and the key-frame curve parameters (ea 0x21, cmd1 0x61).
bool cmd1_marked(const std::vector<uint8_t>& a)
{
    const int c = a[1] & 0x77;
    return a[0] == 0x1E || ((a[0] == 0x14 || a[0] == 0x15) && c == 0x10) ||
           (a[0] == 0x21 && c == 0x61);
}

// Two addresses that may reach one item: they differ only by the write bit of cmd1 (the echo
// of a write), by the absolute mark of a marked key or command, or they are the current
// snapshot register, whose key-wipe form (cmd1 0x53) is a notice that keeps no item.
bool same_item(const Item& a, const Item& b)
{
    if (a.size != b.size || a.addr.size() != b.addr.size() || a.table != b.table)
        return false;
    if (a.table == "QlxSnapShot_attrib_tbl" && a.addr.size() == 3 && a.addr[2] == 0x0E &&
        b.addr[2] == 0x0E)
        return true;
    const size_t last = a.addr.size() - 1;
    for (size_t i = 0; i < a.addr.size(); ++i) {
        int diff = a.addr[i] ^ b.addr[i];
        if (i == 1 && cmd1_marked(a.addr))
            diff &= ~0x08;
        if (i == 1)
            diff &= ~0x80;
        if (i == last && i >= 1 && kMarkedKey.count(a.table))
            diff &= ~0x08;
        if (diff)
            return false;
    }
    return true;
}

std::string hex(const std::vector<uint8_t>& a)
{
    std::string s;
    char b[4];
    for (uint8_t x : a) {
        snprintf(b, sizeof b, "%02X ", x);
        s += b;
    }
    return s;
}

class SwrMirror : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(swr_mirror_init(), 0);
        qlx_bridgefunc_init();
    }
};

TEST_F(SwrMirror, TreeHasAllTablesAndTheRoot)
{
    std::set<std::string> names;
    for (int i = 0; i < QLX_TABLE_COUNT; ++i) {
        ASSERT_NE(swr_mirror_table_name(i), nullptr);
        names.insert(swr_mirror_table_name(i));
    }
    EXPECT_EQ(names.size(), (size_t)QLX_TABLE_COUNT);
    EXPECT_EQ(swr_mirror_table_name(QLX_TABLE_COUNT), nullptr);
    EXPECT_EQ(QlxEA_tbl, swr_mirror_table("QlxEA_tbl"));
}

TEST_F(SwrMirror, RegionsKeepTheirSizes)
{
    struct Region { const char* table; long size; };
    const Region regions[] = {
        {"QlxME_tbl", QLX_REGION_BANK_SIZE},         {"QlxSetup_tbl", QLX_REGION_SETUP_SIZE},
        {"QlxVideoProc_tbl", QLX_REGION_VPROC_SIZE}, {"QlxFMem_tbl", QLX_REGION_FMEM_SIZE},
        {"QlxKF_XptSub_tbl", QLX_REGION_KF_SIZE},    {"QlxFxuLink_tbl", QLX_REGION_FXULINK_SIZE},
        {"QlxCCR_tbl", QLX_REGION_CCR_SIZE},         {"QlxSnapShot_tbl", QLX_MIRROR_COPY_SIZE},
    };
    for (const Region& r : regions)
        EXPECT_LE(swr_mirror_table_size(r.table), r.size) << r.table;
}

TEST_F(SwrMirror, AddressesNeverShareBytesOfDifferentItems)
{
    std::vector<Item> items;
    std::vector<uint8_t> addr;
    collect(QlxEA_tbl, 0, nullptr, addr, &items);
    ASSERT_GT(items.size(), 3000u);
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.off < b.off; });
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_LE(items[i].off + items[i].size, QLX_MIRROR_COPY_SIZE);
        // The video-process runs interleave by design; their slots are checked by the decoders.
        if (items[i].size > 20000)
            continue;
        // Addresses of one offset must be one item, reached by an echo or an absolute mark.
        size_t j = i + 1;
        for (; j < items.size() && items[j].off == items[i].off; ++j) {
            EXPECT_TRUE(same_item(items[i], items[j]))
                << hex(items[i].addr) << "and " << hex(items[j].addr) << "share the item at "
                << items[i].off << " (" << items[i].table << ", " << items[j].table << ")";
        }
        if (j < items.size() && items[j].size <= 20000) {
            EXPECT_LE(items[i].off + items[i].size, items[j].off)
                << hex(items[i].addr) << "runs into " << hex(items[j].addr);
        }
        i = j - 1;
    }
}

TEST_F(SwrMirror, RegionStartsAsLaidOut)
{
    struct Case { std::vector<uint8_t> addr; long off; };
    const Case cases[] = {
        {{0x00, 0x10}, 0},  // first bank item region start (offset inside the bank >= 0)
        {{0x21, 0x09, 0x00}, QLX_REGION_KEYSHARE},
        {{0x21, 0x00}, QLX_REGION_SSSTORE},
        {{0x21, 0x10}, QLX_REGION_SSRECALL},
        {{0x21, 0x08, 0x0E}, QLX_REGION_CURREG},
        {{0x28, 0x20}, QLX_REGION_FXULINK},
        {{0x1E, 0x00}, QLX_REGION_VPROC},
    };
    for (const Case& c : cases) {
        long off = swr_mirror_locate(c.addr.data(), (int)c.addr.size(), nullptr);
        if (c.addr[0] == 0x00)
            EXPECT_GE(off, 0);
        else
            EXPECT_EQ(off, c.off) << (int)c.addr[0] << " " << (int)c.addr[1];
    }
    // The echo of a write (bit 7) reaches the same item; so does the absolute mark (bit 3) of
    // a key that carries it (a key's clip level), but not bit 3 of a wipe level's cmd2, which
    // names another level (rotation speed 0x01, H multi 0x09: the mark is in cmd1 there).
    const uint8_t plain[] = {0x02, 0x23, 0x01};
    const uint8_t echo[] = {0x02, 0xA3, 0x01};
    const uint8_t other[] = {0x02, 0x23, 0x09};
    EXPECT_EQ(swr_mirror_locate(echo, 3, nullptr), swr_mirror_locate(plain, 3, nullptr));
    EXPECT_NE(swr_mirror_locate(other, 3, nullptr), swr_mirror_locate(plain, 3, nullptr));
    const uint8_t clip[] = {0x02, 0x62, 0x80};
    const uint8_t clip_abs[] = {0x02, 0x62, 0x88};
    EXPECT_EQ(swr_mirror_locate(clip_abs, 3, nullptr), swr_mirror_locate(clip, 3, nullptr));
    // The crosspoint buses of a bank (cmd1 0 to 15) are sixteen items.
    std::set<long> buses;
    for (uint8_t bus = 0; bus < 16; ++bus) {
        const uint8_t a[] = {0x01, bus};
        buses.insert(swr_mirror_locate(a, 2, nullptr));
    }
    EXPECT_EQ(buses.size(), 16u);
    // The banks lie one after the other.
    const uint8_t b1[] = {0x01, 0x10};
    const uint8_t b0[] = {0x00, 0x10};
    EXPECT_EQ(swr_mirror_locate(b1, 2, nullptr) - swr_mirror_locate(b0, 2, nullptr),
              QLX_REGION_BANK_SIZE);
}

// Writes a message (host first) with WR_DATA and reads its address back with host 1 or 2.
std::vector<uint8_t> write_read(std::vector<uint8_t> wr, int addr_len, uint8_t rd_host)
{
    uint8_t msg[BRIDGE_MSG_MAX] = {};
    memcpy(msg, wr.data(), wr.size());
    EXPECT_GE(qlx_bridgefunc_bufaccess(WR_DATA, msg), 0);
    uint8_t rd[BRIDGE_MSG_MAX] = {rd_host, 3, (uint8_t)addr_len};
    memcpy(rd + 3, wr.data() + 3, (size_t)addr_len);
    rd[4] &= 0x7F;
    if (qlx_bridgefunc_bufaccess(RD_DATA, rd) < 0)
        return {};
    return std::vector<uint8_t>(rd + 3 + addr_len, rd + 3 + rd[2]);
}

TEST_F(SwrMirror, GenericDecodersThroughTheBridge)
{
    uint16_t v16 = 0x1234;
    uint32_t v32 = 0x12345678;
    std::vector<uint8_t> h16(2), h32(4);
    memcpy(h16.data(), &v16, 2);
    memcpy(h32.data(), &v32, 4);
    struct Case { std::vector<uint8_t> wr; int addr; uint8_t rd_host; std::vector<uint8_t> want; };
    const Case cases[] = {
        {{1, 3, 3, 0x01, 0x90, 0x07}, 2, 1, {0x07}},                            // byte
        {{1, 3, 4, 0x02, 0x81, 0x12, 0x34}, 2, 1, h16},                         // 16-bit, host order
        {{1, 3, 7, 0x02, 0xA3, 0x21, 0x12, 0x34, 0x56, 0x78}, 3, 1, h32},       // 32-bit
        {{0x80, 3, 4, 0x03, 0x90, 0x55}, 2, 2, {0x55}},                        // both copies
        {{1, 3, 10, 0x14, 0xC0, 0x03, 1, 2, 3, 4, 5, 6, 7}, 3, 1, {1, 2, 3, 4, 5, 0, 6, 7}},
        {{1, 3, 11, 0x14, 0xC0, 0x04, 1, 2, 3, 4, 5, 6, 7, 8}, 3, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
        {{1, 3, 6, 0x28, 0xA8, 0x09, 0x42}, 2, 1, {0x42}},                     // second byte kept
        {{1, 3, 6, 0x20, 0x90, 0x06, 0x0A, 0x0B, 0x0C}, 3, 1, {0x0A, 0x0B, 0x0C}},
    };
    for (const Case& c : cases) {
        long off = swr_mirror_locate(c.wr.data() + 3, c.addr, nullptr);
        if (off + 32 > (long)QLX_COPY_SIZE)
            continue;  // MirrorCopyHoldsTheLayout reports it
        EXPECT_EQ(write_read(c.wr, c.addr, c.rd_host), c.want) << (int)c.wr[3] << " " << (int)c.wr[4];
    }
}

TEST_F(SwrMirror, MirrorCopyHoldsTheLayout)
{
    EXPECT_GE((long)QLX_COPY_SIZE, (long)QLX_MIRROR_COPY_SIZE);
}

TEST_F(SwrMirror, UnknownAddressesAndShortMessagesAreRefused)
{
    uint8_t unknown_ea[BRIDGE_MSG_MAX] = {1, 3, 3, 0x30, 0x10, 0x01};
    EXPECT_EQ(qlx_bridgefunc_bufaccess(WR_DATA, unknown_ea), -1);
    uint8_t unknown_cmd[BRIDGE_MSG_MAX] = {1, 3, 3, 0x01, 0x7F, 0x01};
    EXPECT_EQ(qlx_bridgefunc_bufaccess(WR_DATA, unknown_cmd), -1);
    // A 16-bit item written with one value byte stores nothing.
    uint8_t shortmsg[BRIDGE_MSG_MAX] = {1, 3, 3, 0x01, 0x81, 0x12};
    EXPECT_EQ(qlx_bridgefunc_bufaccess(WR_DATA, shortmsg), 0);
    uint8_t rd[BRIDGE_MSG_MAX] = {1, 3, 2, 0x01, 0x01};
    EXPECT_EQ(qlx_bridgefunc_bufaccess(RD_DATA, rd), 0);
    EXPECT_EQ(rd[5], 0);
    EXPECT_EQ(rd[6], 0);
}

TEST_F(SwrMirror, PlaceholderDecodersCanBeSupplied)
{
    uint8_t msg[BRIDGE_MSG_MAX] = {1, 3, 4, 0x20, 0xB9, 0x01, 0x02};
    ASSERT_EQ(swr_mirror_set_decoder("qlx_dec_xptsource_color", nullptr), 0);
    EXPECT_EQ(qlx_bridgefunc_bufaccess(WR_DATA, msg), -1);
    static int calls;
    calls = 0;
    ASSERT_EQ(swr_mirror_set_decoder("qlx_dec_xptsource_color",
                                     [](int, uint8_t*, long, uint8_t*, uint8_t*, int) {
                                         ++calls;
                                         return 0;
                                     }),
              0);
    EXPECT_GE(qlx_bridgefunc_bufaccess(WR_DATA, msg), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(swr_mirror_set_decoder("qlx_dec_nothing", nullptr), -1);
    swr_mirror_set_decoder("qlx_dec_xptsource_color", qlx_dec_xptsource_color);
}

}  // namespace
