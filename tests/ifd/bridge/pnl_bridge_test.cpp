// The panel mirror: dispatch by aid and command, the generic item family, the operation items.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bridge/pnl_bridge.h"
#include "core/bytes.h"
#include "core/initread.h"
#include "core/notices.h"
#include "core/sendpace.h"
#include "core/sendq.h"

namespace {

// Builds panel messages byte by byte, passes them to the panel mirror and checks the returned
// flags, the bytes a read appends and the globals a write changes. Msg lays out a message and
// access hands it to panel_bridgefunc_bufaccess; the last two tests call item decoders directly on
// a small mirror of their own. In the dispatched tests -1 means that no row takes the message,
// while 0 also covers a row that refuses the index or value, so many tests read the item back to
// see that nothing moved.
typedef std::vector<uint8_t> Bytes;

// A panel message [0][4][len][aid][command][data] in a buffer a read can grow into.
struct Msg {
    // Zero-filled, so a text read back into it is terminated and bytes left unwritten compare as
    // zero.
    uint8_t b[BRIDGE_MSG_MAX] = {};
    // The length field counts aid, command and data but not the first four bytes. The data must
    // fit in BRIDGE_MSG_MAX less the 8 bytes before it.
    Msg(uint16_t aid, uint16_t cmd, const Bytes& data)
    {
        put_be16(b + 2, (uint16_t)(4 + data.size()));
        b[1] = 4;
        put_be16(b + 4, aid);
        put_be16(b + 6, cmd);
        if (!data.empty())
            memcpy(b + 8, data.data(), data.size());
    }
    int len() const { return be16(b + 2); }
    // Copies n bytes, with from counted from the end of the command word; from 1 skips a leading
    // index byte.
    Bytes value(int from, int n) const { return Bytes(b + 8 + from, b + 8 + from + n); }
};

int access(int mode, Msg& m) { return panel_bridgefunc_bufaccess(mode, m.b); }

class PanelBridge : public ::testing::Test {
protected:
    // The VD count lives with the mirror's VD item: both start from zero.
    void SetUp() override
    {
        // The mirror is static state shared by the tests, so each starts from untouched items, and
        // a flag or count from the test before cannot leak in.
        panel_core_items_init();
        gPnl_VdCount = 0;
    }
    void TearDown() override
    {
        panel_core_items_init();
        gPnl_VdCount = 0;
    }
};

TEST_F(PanelBridge, MessagesTheDispatchRefuses)
{
    struct Case {
        const char* what;
        Bytes raw;
    } cases[] = {
        {"host 1", {1, 4, 0, 5, 0, 11, 0, 0, 1}},
        {"protocol 3", {0, 3, 0, 5, 0, 11, 0, 0, 1}},
        {"length 0", {0, 4, 0, 0, 0, 11, 0, 0, 1}},
        {"aid 3", {0, 4, 0, 5, 0, 3, 0, 0, 1}},
        {"aid 4, the daemon's own knob assignment", {0, 4, 0, 5, 0, 4, 0, 1, 1}},
        {"aid 23", {0, 4, 0, 5, 0, 23, 0, 0, 1}},
        {"aid 12 of length 3", {0, 4, 0, 3, 0, 12, 0x30}},
        {"aid 12 of length 2", {0, 4, 0, 2, 0, 12}},
        {"operation command without a row", {0, 4, 0, 5, 0, 11, 0, 5, 1}},
        {"operation without a command word", {0, 4, 0, 3, 0, 11, 0}},
    };
    for (const Case& c : cases) {
        // The bytes beyond the case are zero, and the same buffer serves the write and then the
        // read.
        uint8_t buf[BRIDGE_MSG_MAX] = {};
        memcpy(buf, c.raw.data(), c.raw.size());
        EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, buf), -1) << c.what;
        EXPECT_EQ(panel_bridgefunc_bufaccess(RD_DATA, buf), -1) << c.what;
    }
    // Several refused messages carry command 0 and the value 1, so one that slipped through would
    // show here as a non-zero VD byte or count.
    Msg vd(11, 0, {});
    EXPECT_EQ(access(RD_DATA, vd), 0);
    EXPECT_EQ(vd.value(0, 5), Bytes(5, 0)) << "nothing refused reached the VD item";
}

TEST_F(PanelBridge, ThreeVdMessagesRaiseTheVdCountByThree)
{
    for (uint8_t v : {0x10, 0x11, 0x12}) {
        Msg m(11, 0x8000, {v});  // with the write bit, as the panel sends it
        EXPECT_EQ(access(WR_DATA, m), BUFHEAD_NEEDSEND);
    }
    EXPECT_EQ(gPnl_VdCount, 3u) << "the item's count is the send queues' clock";
    Msg rd(11, 0, {});
    access(RD_DATA, rd);
    // The read appends the VD byte and a four-byte count.
    EXPECT_EQ(rd.len(), 4 + 5);
    uint32_t count;
    // Copied out because the count sits at an odd offset in the buffer.
    memcpy(&count, rd.b + 9, 4);
    EXPECT_EQ(rd.b[8], 0x12);
    EXPECT_EQ(count, 3u) << "the count reads in host order";
}

TEST_F(PanelBridge, ProcessorStatusStoresHostsZeroToSixAndRefusesSeven)
{
    // The command has a row, so the result is 0 and not -1; only the host number is out of range.
    // The loop then shows that no neighbouring host took the value.
    Msg bad(11, 2, {7, 0x81});
    EXPECT_EQ(access(WR_DATA, bad), 0);
    for (int host = 0; host <= 6; ++host) {
        Msg rd(11, 2, {(uint8_t)host});
        EXPECT_EQ(access(RD_DATA, rd), 0) << "host 7 touched host " << host;
        EXPECT_EQ(rd.b[9], 0);
    }
    Msg ok(11, 2, {0, 0x81});
    EXPECT_EQ(access(WR_DATA, ok), BUFHEAD_NEEDSEND);
    Msg rd(11, 2, {0});
    // A read reports the flags still held by the item: the write above has not been sent on yet.
    EXPECT_EQ(access(RD_DATA, rd), BUFHEAD_NEEDSEND);
    EXPECT_EQ(rd.len(), 5 + 1);
    EXPECT_EQ(rd.b[9], 0x81);
}

TEST_F(PanelBridge, KnobsKeepHostOrderAndReadBigEndianIdsAboveSixTouchNothing)
{
    Msg w(11, 1, {6, 0x12, 0x34});
    ASSERT_EQ(access(WR_DATA, w), BUFHEAD_NEEDSEND);
    // 7 is the first id past the end, and 255 is the largest an index byte can hold.
    for (int id : {7, 8, 255}) {
        Msg bad(11, 1, {(uint8_t)id, 0xAB, 0xCD});
        EXPECT_EQ(access(WR_DATA, bad), 0) << id;
    }
    for (int id = 0; id <= 6; ++id) {
        Msg rd(11, 1, {(uint8_t)id});
        access(RD_DATA, rd);
        EXPECT_EQ(rd.len(), 5 + 2);
        // Knobs put the high byte first in the reply, unlike the generic short item, which replies
        // in host order. Id 6 is the last valid one and the one that was written.
        EXPECT_EQ(rd.value(1, 2), id == 6 ? Bytes({0x12, 0x34}) : Bytes({0, 0})) << id;
    }
    Msg shortw(11, 1, {5, 0x12});  // value cut short: refused whole
    EXPECT_EQ(access(WR_DATA, shortw), 0);
    Msg rd(11, 1, {5});
    access(RD_DATA, rd);
    // The high byte alone was not stored either.
    EXPECT_EQ(rd.value(1, 2), Bytes({0, 0}));
}

TEST_F(PanelBridge, VersionTextReadsBackWithTheLengthRaisedByItsSize)
{
    Bytes text = {2};
    // The text is sent without a closing zero; its end follows from the message length.
    for (char c : std::string("V1.23-beta")) text.push_back((uint8_t)c);
    Msg w(11, 3, text);
    access(WR_DATA, w);
    Msg rd(11, 3, {2});
    access(RD_DATA, rd);
    // Five bytes up to and including the index, and the ten characters. The closing zero is not
    // counted.
    EXPECT_EQ(rd.len(), 5 + 10);
    EXPECT_STREQ((const char*)rd.b + 9, "V1.23-beta");
    Msg bad(11, 3, {6, 'x', 'y'});
    EXPECT_EQ(access(WR_DATA, bad), 0);
    // A text that fills the item is cut to 255 characters and its zero.
    Bytes full = {0};
    // 300 characters go in, and the read returns 255.
    full.insert(full.end(), 300, 'a');
    Msg big(11, 3, full);
    access(WR_DATA, big);
    Msg rd0(11, 3, {0});
    access(RD_DATA, rd0);
    EXPECT_EQ(rd0.len(), 5 + 255);
    EXPECT_EQ(strlen((const char*)rd0.b + 9), 255u);
}

TEST_F(PanelBridge, KeySnapshotRecallModeAndBankSelectRanges)
{
    Msg w(11, 4, {3, 2, 9});
    // Result 0 although the value is stored: it goes to KeySSRecallMode with a flag beside it in
    // IsKeySSRecallMode, so success shows in those arrays and not in the result.
    EXPECT_EQ(access(WR_DATA, w), 0);
    EXPECT_EQ(KeySSRecallMode[0][3][2], 9u);
    EXPECT_EQ(IsKeySSRecallMode[0][3][2], 1u);
    // One message has the first index at 4 and the other the second. Both dimensions end at 3, and
    // an unchecked second index of 4 would land in the next row.
    Msg badme(11, 4, {4, 0, 5});
    Msg badkey(11, 4, {0, 4, 5});
    access(WR_DATA, badme);
    access(WR_DATA, badkey);
    uint32_t zero[2][4][4] = {};
    zero[0][3][2] = 9;
    // Compares the whole table, so a stray write to any other cell is caught. This needs those
    // cells to be zero when the test starts.
    EXPECT_EQ(memcmp(KeySSRecallMode, zero, sizeof zero), 0);

    Msg bank(11, 0x11, {5, 7, 0x44});
    EXPECT_EQ(access(WR_DATA, bank), BUFHEAD_NEEDSEND);
    Msg rd(11, 0x11, {5, 7});
    access(RD_DATA, rd);
    EXPECT_EQ(rd.len(), 6 + 1);
    EXPECT_EQ(rd.b[10], 0x44);
    // The neighbour of the written bank must stay zero, which shows that both indexes select the
    // item.
    Msg other(11, 0x11, {5, 6});
    access(RD_DATA, other);
    EXPECT_EQ(other.b[10], 0);
    Msg badmod(11, 0x11, {6, 0});
    access(RD_DATA, badmod);
    EXPECT_EQ(badmod.len(), 6) << "a refused module leaves the length alone";
}

TEST_F(PanelBridge, EventRowsKeepNothingAndGpiInputReachesItsClients)
{
    PanelGPIInStatus_cid = 1u << 4;
    // Lines left over from another test would otherwise be counted as this one's.
    remove_all_client_sendqueue(4);
    Msg gpi(11, 0x19, {5});
    EXPECT_EQ(access(WR_DATA, gpi), 0);
    // Input 8 also returns 0, so the refusal shows only in the queue, which holds a single line
    // for input 5.
    Msg gpi8(11, 0x19, {8});
    EXPECT_EQ(access(WR_DATA, gpi8), 0);
    std::vector<std::string> lines;
    for (SendQueueNode* n = Clientsendqueue[4].head; n; n = n->next)
        lines.emplace_back(n->data, (size_t)n->length);
    EXPECT_EQ(lines, std::vector<std::string>({"Panel@Panel GPI IN Status#5\r\n"}));
    remove_all_client_sendqueue(4);
    PanelGPIInStatus_cid = 0;

    Msg rd(11, 0x1B, {0, 2});
    EXPECT_EQ(access(RD_DATA, rd), 0);
    EXPECT_EQ(rd.len(), 6) << "a read of an event row adds nothing";
}

TEST_F(PanelBridge, HeadModesOfAnOperationItem)
{
    Msg m(11, 0x10, {0x5A});
    // Two references stand for two send paths. A write takes the reference count as its number of
    // pending sends, so the send flag drops only after the second SUB_SENDCOUNT.
    EXPECT_EQ(access(ADD_REFCOUNT, m), 0);
    EXPECT_EQ(access(ADD_REFCOUNT, m), 0);
    EXPECT_EQ(access(WR_DATA, m), BUFHEAD_NEEDSEND);
    EXPECT_EQ(access(SUB_SENDCOUNT, m), BUFHEAD_NEEDSEND) << "one of two paths sent";
    EXPECT_EQ(access(SUB_SENDCOUNT, m), 0);
    // Three releases for two references. Had the count gone below zero, the next write would start
    // from a wrong number of pending sends.
    for (int i = 0; i < 3; ++i) access(SUB_REFCOUNT, m);
    EXPECT_EQ(access(WR_DATA, m), BUFHEAD_NEEDSEND);
    EXPECT_EQ(access(SUB_SENDCOUNT, m), 0) << "refcount stayed at 0, not below";
    EXPECT_EQ(access(WR_PIEINQUIRY_ON, m), 0) << "a plain byte takes no editor inquiry";
    Msg pie(11, 0x0E, {1});
    // This item does take an editor inquiry. From here a write that changes the value reports the
    // inquiry bit as well as the send bit, and one that repeats the value reports the send bit
    // alone.
    EXPECT_EQ(access(WR_PIEINQUIRY_ON, pie), BUFHEAD_PIEINQUIRY);
    EXPECT_EQ(access(WR_DATA, pie), BUFHEAD_PIEINQUIRY | BUFHEAD_NEEDSEND) << "changed 0 -> 1";
    EXPECT_EQ(access(WR_DATA, pie), BUFHEAD_NEEDSEND) << "unchanged: not for the editors";
    EXPECT_EQ(access(RD_PIEINQUIRY, pie), BUFHEAD_PIEINQUIRY) << "the stored flag keeps bit 7";
    Msg echo(11, 0x800F, {3});  // the write bit is ignored for the table search
    EXPECT_EQ(access(WR_DATA, echo), BUFHEAD_NEEDSEND);
}

// The generic family on a mirror of its own: one region of four items of each width.
TEST(PanelGenericDecoders, WidthsOrdersAndIndexes)
{
    struct Case {
        const char* name;
        PnlDecFunc dec;
        bool indexed;
        Bytes sent;  // value bytes as the panel sends them
        Bytes reads; // what a read puts into the message
    } cases[] = {
        {"byte", panel_dec_byte, false, {0x7F}, {0x7F}},
        {"short", panel_dec_short, false, {0x12, 0x34}, {0x34, 0x12}},
        {"long", panel_dec_long, false, {0x12, 0x34, 0x56, 0x78}, {0x78, 0x56, 0x34, 0x12}},
        {"data3", panel_dec_data3, false, {0x12, 0x34, 0x56}, {0x12, 0x34, 0x56}},
        {"data5", panel_dec_data5, false, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {"data13", panel_dec_data13, false, Bytes(13, 0xA5), Bytes(13, 0xA5)},
        {"byte[]", panel_dec_byte_with_numarg1, true, {0x42}, {0x42}},
        {"short[]", panel_dec_short_with_numarg1, true, {0xAB, 0xCD}, {0xCD, 0xAB}},
        {"data3[]", panel_dec_data3_with_numarg1, true, {7, 8, 9}, {7, 8, 9}},
        {"data4[]", panel_dec_data4_with_numarg1, true, {7, 8, 9, 10}, {7, 8, 9, 10}},
        {"data5[]", panel_dec_data5_with_numarg1, true, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {"data8[]", panel_dec_data8_with_numarg1, true, Bytes(8, 0x3C), Bytes(8, 0x3C)},
    };
    // The reads column lists short and long values as they lie in memory, low byte first, so it
    // holds for such a host only.
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "host order below is little-endian");
    for (const Case& c : cases) {
        // An item is a three-byte head and its value. The widest value is 13 bytes, so 16 bytes
        // per item hold four of any kind, with 16 to spare.
        uint8_t mirror[4 * 16 + 16] = {};
        // The region starts at offset 0 and holds four items for indexed decoders, one for the
        // others.
        PnlRegion_t rg = {0, c.indexed ? 4 : 1};
        int w = (int)c.sent.size();
        // Aid 0 (not set-up; a write reads the two aid bytes before the command), command 0x8001.
        Bytes msg = {0, 0, 0x80, 0x01};
        if (c.indexed) msg.push_back(2);
        msg.insert(msg.end(), c.sent.begin(), c.sent.end());
        uint8_t flag = 0;
        uint8_t* cmd = msg.data() + 2;
        // Counts the bytes after the command, index included: an indexed short has 1 + 2 = 3.
        int have = (int)msg.size() - 4;
        EXPECT_EQ(c.dec(WR_DATA, mirror, rg, cmd, &flag, have), w) << c.name;
        EXPECT_EQ(flag, BUFHEAD_NEEDSEND) << c.name;
        // Taken after the good write, so the comparison below catches any change made by the
        // refused ones.
        uint8_t before[sizeof mirror];
        memcpy(before, mirror, sizeof mirror);
        // Too short by one byte, and (with index) an index beyond the region: nothing moves.
        EXPECT_EQ(c.dec(WR_DATA, mirror, rg, cmd, &flag, have - 1), 0) << c.name;
        if (c.indexed) {
            Bytes out = msg;
            // Index 4 is the first one past items 0 to 3.
            out[4] = 4;
            EXPECT_EQ(c.dec(WR_DATA, mirror, rg, out.data() + 2, &flag, have), 0) << c.name;
        }
        EXPECT_EQ(memcmp(before, mirror, sizeof mirror), 0) << c.name;

        // For a read one filler byte before the command is enough; the command starts at rd + 1
        // and an index follows at rd[3].
        uint8_t rd[64] = {0, 0, 0x01};
        if (c.indexed) rd[3] = 2;
        flag = 0;
        EXPECT_EQ(c.dec(RD_DATA, mirror, rg, rd + 1, &flag, c.indexed ? 1 : 0), w) << c.name;
        EXPECT_EQ(flag, BUFHEAD_NEEDSEND) << c.name;
        // The value is appended after what the caller sent: at byte 3 behind the command, or at
        // byte 4 behind the index.
        int at = c.indexed ? 4 : 3;
        EXPECT_EQ(Bytes(rd + at, rd + at + w), c.reads) << c.name;
        if (c.indexed) {
            // Items 1 and 3 beside item 2 stay zero.
            EXPECT_EQ(mirror[1 * (3 + w)], 0) << c.name;
            uint8_t rd1[64] = {0, 0, 0x01, 1};
            c.dec(RD_DATA, mirror, rg, rd1 + 1, &flag, 1);
            EXPECT_EQ(Bytes(rd1 + 4, rd1 + 4 + w), Bytes((size_t)w, 0)) << c.name;
            uint8_t rd3[64] = {0, 0, 0x01, 3};
            c.dec(RD_DATA, mirror, rg, rd3 + 1, &flag, 1);
            EXPECT_EQ(Bytes(rd3 + 4, rd3 + 4 + w), Bytes((size_t)w, 0)) << c.name;
        }
    }
}

TEST(PanelGenericDecoders, SetupBytesTheInitialReadWaitsForMarkTheirWord)
{
    struct Case {
        uint16_t cmd;
        int word;
    } cases[] = {{9, 7}, {10, 8}, {11, 9}, {7, 10}, {1, 11}, {2, 12}};
    int32_t saved[18];
    memcpy(saved, PnlInitReadInfo, sizeof saved);
    for (const Case& c : cases) {
        uint8_t mirror[8] = {};
        PnlRegion_t rg = {0, 1};
        // Aid 10 with the write bit set in the command's high byte. The decoder gets a pointer to
        // the command and finds the aid in the two bytes before it.
        uint8_t msg[] = {0, 10, (uint8_t)(0x80 | c.cmd >> 8), (uint8_t)c.cmd, 0x33};
        uint8_t flag;
        // -1 means the initial read does not wait for this word, so an arriving byte must not mark
        // it; 0 means it does, and the same message then turns it to 1.
        PnlInitReadInfo[c.word] = -1;
        panel_dec_byte(WR_DATA, mirror, rg, msg + 2, &flag, 1);
        EXPECT_EQ(PnlInitReadInfo[c.word], -1) << "a word not awaited stays: " << c.cmd;
        PnlInitReadInfo[c.word] = 0;
        panel_dec_byte(WR_DATA, mirror, rg, msg + 2, &flag, 1);
        EXPECT_EQ(PnlInitReadInfo[c.word], 1) << c.cmd;
        // Awaited again, so an unchanged 0 after the next call is due to the other aid alone.
        PnlInitReadInfo[c.word] = 0;
        msg[1] = 11;  // the same command of another aid
        panel_dec_byte(WR_DATA, mirror, rg, msg + 2, &flag, 1);
        EXPECT_EQ(PnlInitReadInfo[c.word], 0) << c.cmd;
    }
    // The words are shared with the other tests, so their earlier values come back.
    memcpy(PnlInitReadInfo, saved, sizeof saved);
}

}  // namespace
