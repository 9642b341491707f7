// Switcher header packing, key offsets and host routing, as byte tables.
#include "menus/swr/header.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/syspnl/sysconf.h"

namespace {

// Checks the six-byte message header, the shift of the command byte by key, and the choice of the
// switcher a message goes to, calling the functions directly without the parser. Routing depends
// on shared state as well as on the request: the panel mode, the connection record and
// SetupTarget, which the helpers set before each case. encode() follows the usual path, packing a
// header, adding a value byte and then routing, which may turn one node into two. Host 1 or 2
// means one switcher, and 0x80 means both with a single message.
enum Mode { kSingleProc = 0, kSingleSimul = 1, kDualSimul = 2, kDualProc = 3, kSingle3G = 4 };

// Writes the mode into the panel mirror and reads it back, so a message laid out wrongly fails
// here and not later as a puzzling routing result.
void set_panel_mode(int mode)
{
    uint8_t msg[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 10, 0, 7, (uint8_t)mode};
    ASSERT_GE(pnl_access(WR_DATA, msg), 0);
    ASSERT_EQ(pnl_read_simulmode(), mode);
}

// swr: bit 0 switcher 1 assigned, bit 1 switcher 2; -1 no record at all.
void set_connection(int swr)
{
    // Clears the old record first; returning right after this is what makes the "no record" case.
    menu_encdec_init();
    if (swr < 0)
        return;
    // The record's conn_id has to equal the panel's own host id for the record to count as this
    // panel's.
    gPnlOwnHostId = 9;
    SysConfCount = 1;
    SysConf[0].conn_id = 9;
    // A zero host id means that switcher is not connected. With swr at 0 the record exists but
    // names neither, which differs from having no record.
    SysConf[0].host_id[0] = (swr & 1) ? 1 : 0;
    SysConf[0].host_id[1] = (swr & 2) ? 2 : 0;
}

class SwrHeader : public ::testing::Test {
protected:
    // The mirror is cleared before the mode is written, since clearing it afterwards would wipe
    // the mode again.
    void SetUp() override
    {
        pnl_mirror_clear();
        set_panel_mode(kSingleProc);
        set_connection(3);
        SetupTarget = 3;
    }
    // Mirror and record are global, so they are cleared to keep later tests from seeing them.
    void TearDown() override
    {
        pnl_mirror_clear();
        menu_encdec_init();
    }

    // The request points at row_ and does not own a row, so a second call changes the row under a
    // request made earlier.
    ClientReqData_t request(uint8_t ea, uint16_t cmd1, uint16_t cmd2)
    {
        row_ = CmdArg_t{};
        row_.name = "Row";
        row_.cmd1 = cmd1;
        row_.cmd2 = cmd2;
        ClientReqData_t req{};
        req.cmdargp = &row_;
        req.ea = ea;
        return req;
    }

    // Packs the header plus a value byte, routes the chain and gives back each node's bytes.
    std::vector<std::vector<uint8_t>> encode(ClientReqData_t& req)
    {
        // The node comes from the heap because routing can chain further nodes to it, and all of
        // them are freed the same way below.
        CmdData_t* chain = (CmdData_t*)ifd_malloc(sizeof(CmdData_t));
        qlx_enc_pack_qlxheader(&req, chain);
        chain->data[4] |= QLX_WRITEBIT;
        // The value byte has to be counted twice, in the node's length and in the message's own
        // count byte, which goes from 3 to 4.
        chain->data[chain->length++] = 0x5A;
        chain->data[2]++;
        qlx_update_cmddata_host(&req, chain);
        std::vector<std::vector<uint8_t>> out;
        for (CmdData_t* n = chain; n;) {
            out.emplace_back(n->data, n->data + n->length);
            // The next pointer is taken before the node is freed.
            CmdData_t* next = n->next;
            ifd_free(n);
            n = next;
        }
        return out;
    }

    CmdArg_t row_{};
};

// The struct lies directly over the message bytes, so any padding or reordering would shift each
// field on the wire.
TEST_F(SwrHeader, LayoutIsSixBytesInWireOrder)
{
    EXPECT_EQ(sizeof(QlxHeader_t), 6u);
    EXPECT_EQ(offsetof(QlxHeader_t, host), 0u);
    EXPECT_EQ(offsetof(QlxHeader_t, protocol), 1u);
    EXPECT_EQ(offsetof(QlxHeader_t, bc), 2u);
    EXPECT_EQ(offsetof(QlxHeader_t, ea), 3u);
    EXPECT_EQ(offsetof(QlxHeader_t, cmd1), 4u);
    EXPECT_EQ(offsetof(QlxHeader_t, cmd2), 5u);
}

// The count byte covers what follows it: 3 with cmd2, 2 without. The variant without a host leaves
// byte 0 alone, shown by the 0x77, yet still reports a length of 6.
TEST_F(SwrHeader, PackersWriteTheirBytesAtTheNodeStart)
{
    ClientReqData_t req = request(2, 0x1B, 0x80);
    CmdData_t n{};
    ASSERT_EQ(qlx_enc_pack_qlxheader(&req, &n), 0);
    const uint8_t full[] = {1, 3, 3, 2, 0x1B, 0x80};
    ASSERT_EQ(n.length, 6);
    EXPECT_EQ(memcmp(n.data, full, 6), 0);

    CmdData_t s{};
    ASSERT_EQ(qlx_enc_pack_qlxheader_nocmd2(&req, &s), 0);
    const uint8_t shrt[] = {1, 3, 2, 2, 0x1B};
    ASSERT_EQ(s.length, 5);
    EXPECT_EQ(memcmp(s.data, shrt, 5), 0);

    CmdData_t h{};
    h.data[0] = 0x77;
    ASSERT_EQ(qlx_enc_pack_qlxheader_nohost(&req, &h), 0);
    EXPECT_EQ(h.data[0], 0x77);
    EXPECT_EQ(h.length, 6);
    EXPECT_EQ(h.data[4], 0x1B);

    EXPECT_EQ(qlx_enc_pack_qlxheader(nullptr, &n), -1);
}

// The step per key depends on the command range: 0x30 and 0x35 move by 8 (0x35 with key 2 gives
// 0x45), 0x60 and 0x62 by 4 (0x62 with key 3 gives 0x6E), and 0x50 by 1. Commands that do not
// belong to a key return -1 and keep their byte.
TEST_F(SwrHeader, KeyIdOffsets)
{
    struct Case { uint8_t cmd; int keyid; uint8_t want; int rc; };
    const Case cases[] = {
        {0x62, 3, 0x6E, 0}, {0x51, 3, 0x51, -1}, {0x30, 1, 0x38, 0}, {0x35, 2, 0x45, 0},
        {0x50, 3, 0x53, 0}, {0x60, 2, 0x68, 0},  {0x1B, 1, 0x1B, -1}, {0x36, 1, 0x36, -1},
    };
    for (const Case& c : cases) {
        uint8_t b = c.cmd;
        EXPECT_EQ(qlx_extract_keyid(&b, c.keyid), c.rc) << std::hex << (int)c.cmd;
        EXPECT_EQ(b, c.want) << std::hex << (int)c.cmd;
    }
    // The header packer applies the same shift by itself when the request has a keyid.
    ClientReqData_t req = request(1, 0x62, 0x10);
    req.keyid = 3;
    CmdData_t n{};
    qlx_enc_pack_qlxheader(&req, &n);
    EXPECT_EQ(n.data[4], 0x6E);
}

// One routing case: panel mode, connection, set-up target, request routing, and the hosts of
// the nodes that leave (the message bytes after the host must stay the same).
struct RouteCase {
    const char* name;
    int mode;
    int swr;  // connection bits, -1 no record
    // 2 sends set-up messages to switcher 2, 3 to both.
    uint8_t target;
    uint8_t ea;
    uint8_t cmd1;
    // Flags: 0x8000 makes the prefix in hostinfo count and splits a message for both into two,
    // 0x2000 routes by the set-up target, and 0x1000 keeps the host already packed.
    uint16_t sendhostinfo;
    // The prefix bits: 0x10 is switcher 1, 0x20 switcher 2, and 0x30 both. Lower bits do not
    // select a switcher.
    uint16_t hostinfo;
    // One entry per node in chain order: {0x80} is one message for both, {1, 2} is two copies.
    std::vector<uint8_t> hosts;
};

// Dual modes send to both connected switchers and the others to switcher 1, but an explicit prefix
// wins even in a single mode: 0x8000 with 0x20 gives host 2. A 0x8000 flag without a switcher bit
// does not narrow the choice, it only splits it.
TEST_F(SwrHeader, RoutingTable)
{
    const RouteCase cases[] = {
        {"single: always switcher 1", kSingleProc, 3, 3, 1, 0x1B, 0, 0, {1}},
        {"single: setup target ignored", kSingleSimul, 3, 2, 0x20, 0x12, 0x2000, 0, {1}},
        {"single: prefix 32 still wins", kSingleProc, 3, 3, 1, 0x1B, 0x8000, 0x20, {2}},
        {"dual simul both: host 0x80", kDualSimul, 3, 3, 1, 0x1B, 0, 0, {0x80}},
        {"dual simul, prefix 48 splits", kDualSimul, 3, 3, 1, 0x1B, 0x8000, 0x30, {1, 2}},
        {"dual simul, prefix 32", kDualSimul, 3, 3, 1, 0x1B, 0x8000, 0x20, {2}},
        {"dual simul, prefix 16", kDualSimul, 3, 3, 1, 0x1B, 0x8000, 0x10, {1}},
        {"dual simul, only swr2 connected", kDualSimul, 2, 3, 1, 0x1B, 0, 0, {2}},
        {"dual proc counts as dual", kDualProc, 3, 3, 0, 0x00, 0, 0, {0x80}},
        {"single 3G is not dual", kSingle3G, 3, 3, 0, 0x00, 0, 0, {1}},
        {"setup target 2 by flag", kDualSimul, 3, 2, 0x20, 0x12, 0x2000, 0, {2}},
        {"setup target 3 split flag", kDualSimul, 3, 3, 0x20, 0x12, 0xA000, 0, {1, 2}},
        {"ea 0x20 header uses target", kDualSimul, 1, 2, 0x20, 0x12, 0x1000, 0, {2}},
        {"ea 0x20 cmd 0x10 left to send host", kDualSimul, 3, 2, 0x20, 0x10, 0x2000, 0, {2}},
        {"keep flag keeps packed host", kDualSimul, 2, 3, 1, 0x1B, 0x1000, 0, {2}},
        {"no record: switcher 1", kDualSimul, -1, 3, 1, 0x1B, 0, 0, {1}},
        {"effects-unit prefix bits ignored", kDualSimul, 3, 3, 1, 0x1B, 0x8000, 0x03, {1, 2}},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        set_panel_mode(c.mode);
        set_connection(c.swr);
        SetupTarget = c.target;
        ClientReqData_t req = request(c.ea, c.cmd1, 0x04);
        req.sendhostinfo = c.sendhostinfo;
        req.hostinfo = c.hostinfo;
        auto nodes = encode(req);
        // ASSERT stops here on a wrong number of nodes, as the loop indexes c.hosts by node.
        ASSERT_EQ(nodes.size(), c.hosts.size());
        for (size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(nodes[i][0], c.hosts[i]) << "node " << i;
            // The bytes after the host must be the same in each copy; count 4 covers address,
            // command, cmd2 and the value.
            const std::vector<uint8_t> rest = {3, 4, c.ea, (uint8_t)(c.cmd1 | 0x80), 0x04, 0x5A};
            EXPECT_EQ(std::vector<uint8_t>(nodes[i].begin() + 1, nodes[i].end()), rest);
        }
    }
}

// Without a record both calls report -1 but still fill in switcher 1 (map 0x10, host 1), so a
// caller that ignores the result has a usable host. The odd start values show that the output was
// really written.
TEST_F(SwrHeader, SendHostAndMissingRecord)
{
    set_panel_mode(kDualSimul);
    set_connection(-1);
    ClientReqData_t req = request(1, 0x1B, 0);
    uint16_t map = 0xFFFF;
    EXPECT_EQ(qlx_get_real_sendhostid(&map, &req), -1);
    EXPECT_EQ(map, 0x10);
    uint8_t host = 0x55;
    EXPECT_EQ(qlx_get_real_hostid(&host, 1, 0x1B), -1);
    EXPECT_EQ(host, 1);
    // Set-up target 0 leaves the send host open: the packed hosts stay.
    set_connection(3);
    SetupTarget = 0;
    req.sendhostinfo = 0x2000;
    // A result of 0 with an empty map is not an error; it means that no host was chosen.
    EXPECT_EQ(qlx_get_real_sendhostid(&map, &req), 0);
    EXPECT_EQ(map, 0);
}

// The two messages have different lengths, 6 and 7, so a copy has to take the length of its own
// node. Each copy goes right behind its original, which gives hosts 1, 2, 1, 2 and keeps the order
// of the messages for both switchers.
TEST_F(SwrHeader, SplitCopiesEveryBothNodeOfALongerChain)
{
    ClientReqData_t req = request(1, 0x1B, 0);
    req.sendhostinfo = 0x8000;
    CmdData_t* a = (CmdData_t*)ifd_malloc(sizeof(CmdData_t));
    CmdData_t* b = (CmdData_t*)ifd_malloc(sizeof(CmdData_t));
    const uint8_t m1[] = {0x80, 3, 3, 1, 0x9B, 0x00};
    const uint8_t m2[] = {0x80, 3, 4, 1, 0x9B, 0x01, 7};
    memcpy(a->data, m1, sizeof m1);
    a->length = sizeof m1;
    memcpy(b->data, m2, sizeof m2);
    b->length = sizeof m2;
    a->next = b;
    EXPECT_EQ(qlx_create_commands_hostmap(&req, a, 0), 4);
    CmdData_t* end = a;
    // The argument goes in as the head and comes out as the last node, while the return value is
    // the number of nodes. A copy of the pointer is passed so that the head is not lost.
    EXPECT_EQ(qlx_get_cmddata_end(&end), 4);
    const uint8_t hosts[] = {1, 2, 1, 2};
    int i = 0;
    for (CmdData_t* n = a; n; n = n->next, ++i) {
        EXPECT_EQ(n->data[0], hosts[i]);
        // Host bytes differ by design, so the comparison starts at byte 1; the first two nodes
        // stem from m1 and the others from m2.
        EXPECT_EQ(memcmp(n->data + 1, (i < 2 ? m1 : m2) + 1, n->length - 1), 0);
    }
    EXPECT_EQ(end->length, sizeof m2);
    for (CmdData_t* n = a; n;) {
        CmdData_t* nx = n->next;
        ifd_free(n);
        n = nx;
    }
}

// An empty chain, a null chain pointer and a null request each count as zero nodes and are not
// errors.
TEST_F(SwrHeader, ChainEndOfEmptyChain)
{
    CmdData_t* chain = nullptr;
    EXPECT_EQ(qlx_get_cmddata_end(&chain), 0);
    EXPECT_EQ(chain, nullptr);
    EXPECT_EQ(qlx_get_cmddata_end(nullptr), 0);
    ClientReqData_t req = request(1, 0x1B, 0);
    EXPECT_EQ(qlx_update_cmddata_host(&req, nullptr), 0);
    EXPECT_EQ(qlx_create_commands_hostmap(nullptr, nullptr, 0x30), 0);
}

// Here the host already stored is the starting point, and it stays when routing gives no answer.
// Without a record the result is -1 and the stored 2 remains, unlike qlx_get_real_hostid(), which
// falls back to switcher 1. With the keep flag a stored 2 is accepted, but 7 is no known host and
// is refused.
TEST_F(SwrHeader, ReferenceHostTable)
{
    struct Case {
        int mode; int swr; uint8_t target; uint16_t shi; uint16_t hi; uint8_t stored;
        int rc; uint8_t want;
    };
    const Case cases[] = {
        {kSingleProc, 3, 3, 0, 0, 0x80, 0, 1},
        {kSingleProc, 3, 3, 0x8000, 0x20, 1, 0, 2},
        {kDualSimul, 3, 3, 0, 0, 1, 0, 0x80},
        {kDualSimul, 2, 3, 0, 0, 1, 0, 2},
        {kDualSimul, 0, 3, 0, 0, 2, 0, 2},       // nothing connected: stays as stored
        {kDualSimul, 3, 2, 0x2000, 0, 1, 0, 2},
        {kDualSimul, 3, 0, 0x2000, 0, 0x80, 0, 0x80},
        {kDualSimul, 3, 3, 0x1000, 0, 2, 0, 2},
        {kDualSimul, 3, 3, 0x1000, 0, 7, -1, 7},  // keep with an unknown stored host
        {kDualSimul, -1, 3, 0, 0, 2, -1, 2},
        {kDualSimul, 3, 3, 0x8000, 0x10, 0x80, 0, 1},
    };
    for (const Case& c : cases) {
        set_panel_mode(c.mode);
        set_connection(c.swr);
        SetupTarget = c.target;
        CmdString_t node{};
        node.sendhostinfo = c.shi;
        node.hostinfo = c.hi;
        uint8_t host = c.stored;
        EXPECT_EQ(qlx_get_real_refhostid(&node, &host), c.rc);
        EXPECT_EQ(host, c.want) << "mode " << c.mode << " swr " << c.swr << " shi " << c.shi;
    }
}

// The stored form starts with a two-byte length, high byte first, that counts the bytes after it;
// the output is the message without it. Six bytes follow, so 6 is accepted and 7 is refused.
TEST_F(SwrHeader, ReadRepackChecksTheLengthWord)
{
    CmdString_t node{};
    const uint8_t framed[] = {0, 6, 1, 3, 3, 1, 0x1B, 0x04};
    uint8_t out[BRIDGE_MSG_MAX] = {};
    ASSERT_EQ(qlx_dec_pack_qlxcommand(sizeof framed, framed, out, &node), 0);
    const uint8_t want[] = {1, 3, 3, 1, 0x1B, 0x04};
    EXPECT_EQ(memcmp(out, want, sizeof want), 0);

    const uint8_t bad[] = {0, 7, 1, 3, 3, 1, 0x1B, 0x04};
    uint8_t untouched[BRIDGE_MSG_MAX] = {};
    EXPECT_EQ(qlx_dec_pack_qlxcommand(sizeof bad, bad, untouched, &node), -1);
    // A refused message must not leave part of itself in the output.
    EXPECT_EQ(untouched[0], 0);
    // A message whose own bc reaches past the stored bytes is refused as well.
    const uint8_t overlong[] = {0, 6, 1, 3, 9, 1, 0x1B, 0x04};
    EXPECT_EQ(qlx_dec_pack_qlxcommand(sizeof overlong, overlong, untouched, &node), -1);
}

// The wrapper puts 0x20, 0x85 and 0x01 in front of the old count byte and keeps that byte inside
// the message. Four bytes are added, so the count goes from 5 to 9 and the length from 8 to 12.
TEST_F(SwrHeader, DefaultRecallWrapper)
{
    CmdData_t n{};
    const uint8_t m[] = {1, 3, 5, 2, 0x9B, 0x10, 0x12, 0x34};
    memcpy(n.data, m, sizeof m);
    n.length = sizeof m;
    ASSERT_EQ(qlx_wrap_defaultrecall(&n), 0);
    const uint8_t want[] = {1, 3, 9, 0x20, 0x85, 0x01, 5, 2, 0x9B, 0x10, 0x12, 0x34};
    ASSERT_EQ(n.length, sizeof want);
    EXPECT_EQ(memcmp(n.data, want, sizeof want), 0);

    CmdData_t big{};
    // 252 + 4 = 256 does not fit in the one-byte count, so the wrapper refuses instead of wrapping
    // round to 0.
    big.data[2] = 252;
    big.length = 255;
    EXPECT_EQ(qlx_wrap_defaultrecall(&big), -1);
}

}  // namespace
