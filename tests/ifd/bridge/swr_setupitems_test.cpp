// Switcher set-up items through the bridge into the set-up caches: the source slots, the
// refusals of bad numbers and the bounds of the bus-link items.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "bridge/swr_mirror.h"
#include "bridge/swr_setupitems.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/syspnl/setup_tally.h"
#include "menus/syspnl/setupcache.h"

// The cache entries are packed: their numbers reach the checks as copies (+entry.field), since
// a check binds its arguments by reference and a packed field may sit at any address.
namespace {

using Bytes = std::vector<uint8_t>;

class SwrSetupItems : public SwrQueueTest {
protected:
    // A switcher set-up message (ea 0x20): host, protocol, bc, address, data.
    static Bytes msg(uint8_t host, Bytes addr, Bytes data)
    {
        Bytes m = {host, 3, (uint8_t)(addr.size() + data.size())};
        m.insert(m.end(), addr.begin(), addr.end());
        m.insert(m.end(), data.begin(), data.end());
        m.resize(BRIDGE_MSG_MAX);
        return m;
    }
    // The decoder the address reaches, called as the bridge calls it on copy 0 (the value
    // after addr); its result.
    static int call(int mode, Bytes m, int naddr, uint8_t* flag = nullptr, Bytes* back = nullptr)
    {
        BridgeDecFunc dec = nullptr;
        long off = swr_mirror_locate(m.data() + 3, naddr, &dec);
        EXPECT_GE(off, 0);
        if (off < 0 || !dec)
            return -99;
        uint8_t f = 0;
        int avail = mode == RD_DATA ? BRIDGE_MSG_MAX - 3 - naddr : m[2] - naddr;
        int r = dec(mode, QlxBuf[0], off, m.data() + 3 + naddr, &f, avail);
        if (flag)
            *flag = f;
        if (back)
            *back = m;
        return r;
    }
    static Bytes name_data(int signal, const char* name)
    {
        Bytes d = {1, (uint8_t)(signal >> 8), (uint8_t)signal};
        char n[16] = {};
        memcpy(n, name, strlen(name));
        d.insert(d.end(), n, n + 16);
        return d;
    }
};

TEST_F(SwrSetupItems, EverySlotHasExactlyOneSignal)
{
    std::set<int> slots;
    int used = 0;
    for (int s = 0; s < 200; ++s)
        if (sigconvert_tbl[s]) {
            ++used;
            slots.insert(sigconvert_tbl[s]);
        }
    EXPECT_EQ(used, 128);
    EXPECT_EQ(slots.size(), 128u);
    EXPECT_EQ(*slots.begin(), 1);
    EXPECT_EQ(*slots.rbegin(), 128);
    struct { int signal, slot; } spots[] = {{0, 1},    {79, 80},   {80, 103},  {81, 104},
                                            {82, 84},  {83, 97},   {88, 102},  {89, 111},
                                            {96, 110}, {98, 120},  {104, 118}, {106, 128},
                                            {107, 83}, {113, 126}, {114, 85},  {125, 96},
                                            {126, 0},  {192, 0},   {193, 81},  {194, 82},
                                            {195, 0},  {199, 0},   {200, 0},   {-1, 0}};
    for (auto& s : spots)
        EXPECT_EQ(sigconvert_slot(s.signal), s.slot) << s.signal;
}

TEST_F(SwrSetupItems, SourceNamesLandInTheirSlot)
{
    EXPECT_EQ(call(WR_DATA, msg(1, {0x20, 0x35}, name_data(82, "CAM,1\r")), 2), 0);
    EXPECT_STREQ(XptSource[0][83].name, "CAM_1|");
    EXPECT_TRUE(XptSource[0][83].h.flag & BUFHEAD_NEEDSEND);
    // The processor's echo (bit 7) from switcher 2 goes to the second switcher's cache.
    qlx_bridgefunc_bufaccess(WR_DATA, msg(2, {0x20, 0xB5}, name_data(0, "VTR")).data());
    EXPECT_STREQ(XptSource[1][0].name, "VTR");
    EXPECT_STREQ(XptSource[0][0].name, "");
    // Refusals: no slot, no signal number of the switcher, a message cut short.
    EXPECT_EQ(call(WR_DATA, msg(1, {0x20, 0x35}, name_data(150, "X")), 2), -1);
    EXPECT_EQ(call(WR_DATA, msg(1, {0x20, 0x35}, name_data(200, "X")), 2), 0);
    EXPECT_EQ(call(WR_DATA, msg(1, {0x20, 0x35}, name_data(255, "X")), 2), 0);
    EXPECT_EQ(call(WR_DATA, msg(1, {0x20, 0x35}, {1, 0, 5, 'A'}), 2), -1);
    for (int s = 1; s < 128; ++s) {
        if (s != 83) {
            EXPECT_STREQ(XptSource[0][s].name, "") << s;
        }
    }
    // A read gives the stored value and the name's length.
    Bytes back;
    EXPECT_EQ(call(RD_DATA, msg(1, {0x20, 0x35}, {1, 0, 82}), 2, nullptr, &back), 6);
    EXPECT_EQ(std::string((char*)back.data() + 8, 6), "CAM,1\r");
}

TEST_F(SwrSetupItems, AnUnchangedNameIsNotForwardedToTheEditors)
{
    Bytes m = msg(1, {0x20, 0x35}, name_data(5, "KEY"));
    call(WR_DATA, m, 2);
    ASSERT_EQ(call(WR_PIEINQUIRY_ON, m, 2), 0);
    uint8_t flag = 0;
    call(WR_DATA, m, 2, &flag);
    EXPECT_EQ(flag & BUFHEAD_PIEINQUIRY, 0);
    call(WR_DATA, msg(1, {0x20, 0x35}, name_data(5, "KEY2")), 2, &flag);
    EXPECT_NE(flag & BUFHEAD_PIEINQUIRY, 0);
}

TEST_F(SwrSetupItems, CrosspointAssignmentsStopAtPair128)
{
    // [sub][first pair][count] then [video class][key class][video source][key source] each
    Bytes d = {0, 0, 127, 0, 3};
    for (int i = 0; i < 3; ++i)
        d.insert(d.end(), {(uint8_t)(2 + i), 3, 0, (uint8_t)(10 + i), 0, (uint8_t)(20 + i)});
    EXPECT_EQ(call(WR_DATA, msg(1, {0x20, 0x30}, d), 2), 0);
    EXPECT_EQ(+XptAssign[0][126].video_src, 10);
    EXPECT_EQ(XptAssign[0][126].video_cls, 2);
    EXPECT_EQ(+XptAssign[0][126].key_src, 20);
    EXPECT_EQ(XptAssign[0][126].key_cls, 3);
    EXPECT_EQ(+XptAssign[0][127].video_src, 11);
    EXPECT_EQ(+XptAssign[0][0].video_src, 0);  // nothing wrapped round
    // A count past what the message holds handles only the records it carries.
    Bytes d2 = {0, 0, 1, 0, 200, 1, 1, 0, 7, 0, 8};
    EXPECT_EQ(call(WR_DATA, msg(1, {0x20, 0x30}, d2), 2), 0);
    EXPECT_EQ(+XptAssign[0][0].video_src, 7);
    EXPECT_EQ(+XptAssign[0][1].video_src, 0);
    for (int p : {0, 129}) {
        Bytes bad = {0, 0, (uint8_t)p, 0, 1, 1, 1, 0, 9, 0, 9};
        EXPECT_EQ(call(WR_DATA, msg(1, {0x20, 0x30}, bad), 2), 0) << p;
    }
    EXPECT_EQ(+XptAssign[0][0].video_src, 7);
}

TEST_F(SwrSetupItems, OutputAssignmentsByClass)
{
    struct {
        Bytes addr, data;
        int result, port, cls, signal;
    } cases[] = {
        {{0x20, 0xB4}, {3, 8, 44}, 0, 3, 9, 71},  // class 8: signal 0 passed, kept as 9/71
        {{0x20, 0xB4}, {4, 7, 44}, 0, 4, 9, 70},
        {{0x20, 0xB4}, {5, 9, 44}, 0, 5, 9, 44},
        {{0x20, 0xB4}, {6, 6, 44}, -1, 6, 0, 0},  // class 6 refused
        {{0x20, 0xB3}, {7, 12}, 0, 7, 1, 12},     // re-entry: class 1
        {{0x20, 0xB3}, {48, 12}, -1, 48, -1, -1}, // no such output
    };
    for (auto& c : cases) {
        EXPECT_EQ(call(WR_DATA, msg(1, c.addr, c.data), 2), c.result) << c.port;
        if (c.port < SETUP_OUTPORTS) {
            EXPECT_EQ(SwrOutAssign[0][c.port].cls, c.cls) << c.port;
            EXPECT_EQ(+SwrOutAssign[0][c.port].signal, c.signal) << c.port;
        }
    }
}

TEST_F(SwrSetupItems, BusLinksAreBoundedByTheCaches)
{
    // Internal bus link [i][7 bytes]: cmd1 0x11, cmd2 0x2A.
    EXPECT_EQ(call(WR_DATA, msg(1, {0x20, 0x11, 0x2A}, {63, 1, 2, 0, 3, 2, 5, 6}), 3), 7);
    // [enable][master bank][1][slave bank][master bus][slave bus][table]: masters 0x0202 "M/E-2
    // Utility 2" (list place 33) and 0x0305 "M/E-3 FXU External" (51), table 7.
    EXPECT_EQ(IntLinkBusAssign[0][63].master, 33);
    EXPECT_EQ(IntLinkBusAssign[0][63].slave, 51);
    EXPECT_EQ(IntLinkBusAssign[0][63].table, 7);
    EXPECT_EQ(IsIntLinkBusAssignChanged, 1);
    EXPECT_EQ(call(WR_DATA, msg(1, {0x20, 0x11, 0x2A}, {63, 0, 2, 0, 3, 4, 5, 6}), 3), 7);
    EXPECT_EQ(IntLinkBusAssign[0][63].master, 0);  // byte 1 of 0 clears the link
    EXPECT_EQ(IntLinkBusAssign[0][63].slave, 0);
    EXPECT_EQ(IntLinkBusAssign[0][63].table, 0);
    EXPECT_EQ(call(WR_DATA, msg(1, {0x20, 0x11, 0x2A}, {64, 1, 2, 0, 3, 4, 5, 6}), 3), -1);
    // Bus-link tables [t][entry, 16-bit][..][value, 16-bit] (slave form) and
    // [t][..][entry, 16-bit][value, 16-bit].
    EXPECT_EQ(call(WR_DATA, msg(2, {0x20, 0x31}, {7, 0, 128, 0, 0, 0x12, 0x34}), 2), 6);
    EXPECT_EQ(+IntLinkTableAssign[1][7][127].entry, 128);
    EXPECT_EQ(+IntLinkTableAssign[1][7][127].value, 0x1234);
    EXPECT_EQ(call(WR_DATA, msg(1, {0x20, 0xB2}, {0, 0, 0, 0, 1, 0, 9}), 2), 6);
    EXPECT_EQ(+IntLinkTableAssign[0][0][0].value, 9);
    IntLinkTableAssign[0][0][0].value = 0;
    struct { Bytes addr, data; } bad[] = {
        {{0x20, 0x31}, {8, 0, 129, 0, 0, 0, 1}}, {{0x20, 0x31}, {8, 0, 1, 0, 0, 0, 1}},
        {{0x20, 0x31}, {0, 0, 0, 0, 0, 0, 1}},   {{0x20, 0x31}, {0, 0, 129, 0, 0, 0, 1}},
        {{0x20, 0xB2}, {0, 0, 0, 0, 0, 0, 1}},   {{0x20, 0xB2}, {255, 0, 0, 0, 1, 0, 1}},
    };
    for (auto& b : bad)
        EXPECT_EQ(call(WR_DATA, msg(1, b.addr, b.data), 2), -1) << (int)b.data[0];
    for (int t = 0; t < SETUP_INTLINK_TABLES; ++t)
        for (int n = 0; n < SETUP_TABLE_ENTRIES; ++n) {
            if (!(t == 7 && n == 127)) {
                EXPECT_EQ(+IntLinkTableAssign[0][t][n].value, 0) << t << " " << n;
            }
        }
    // A read gives the stored bytes back.
    Bytes back;
    EXPECT_EQ(call(RD_DATA, msg(2, {0x20, 0x31}, {7, 0, 128}), 2, nullptr, &back), 6);
    EXPECT_EQ(back[10], 0x12);
    EXPECT_EQ(back[11], 0x34);
}

TEST_F(SwrSetupItems, HooksRefuseWhatTheirCachesCannotHold)
{
    EXPECT_EQ(sys_dec_xptsourcenametally(2, 1, "X"), -1);
    EXPECT_EQ(sys_dec_xptsourcenametally(0, 150, "X"), -1);
    EXPECT_EQ(sys_dec_xptsourcecolortally(0, 82, 5), 0);
    EXPECT_EQ(XptSource[0][83].color, 5);
    EXPECT_EQ(sys_dec_xptassigntally(0, 0, 1, 1, 1, 1), -1);
    EXPECT_EQ(sys_dec_xptassigntally(0, 129, 1, 1, 1, 1), -1);
    EXPECT_EQ(sys_dec_swroutassigntally(0, 0, 1, -1), -1);
    EXPECT_EQ(qlx_dec_buslink_intlink_tally(43, 0, 0, 0, 0, 0, 0, 0, 0), -1);
    EXPECT_EQ(qlx_dec_buslink_intlink_tally(178, 0, 8, 1, 0, 0, 0, 0, 0), -1);
    EXPECT_EQ(qlx_dec_buslink_intlink_tally(178, 2, 0, 1, 0, 0, 0, 0, 0), -1);
}

}  // namespace
