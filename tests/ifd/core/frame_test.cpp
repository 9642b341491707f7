// Receive framing: text lines, byte-count items joined across reads, the host split, and the
// receive functions over socket pairs.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/frame.h"
#include "core/ini.h"
#include "core/log.h"
#include "core/util.h"
#include "core/net.h"
#include "support/testroot.h"

namespace {
using Bytes = std::vector<uint8_t>;

// Filled by record_line. It outlives a test, so SetUp empties it, and the line test also clears it
// before each case.
std::vector<std::string> g_lines;
// The strlen check proves two things about each delivered line: it is NUL-terminated exactly at
// len, and it holds no NUL inside. The text is copied, so the record does not depend on the slot's
// buffer after the return.
int record_line(void*, char* line, int len)
{
    EXPECT_EQ((int)strlen(line), len);
    g_lines.emplace_back(line, (size_t)len);
    return 0;
}

// Messages without their two count bytes, in order of delivery, refused ones included.
std::vector<Bytes> g_items;
int g_fail_host = -1;  // an item whose first message byte is this is refused
// The pointer is to the count bytes, so the message starts at item + 2, while count covers the
// message alone. The item is stored before the refusal is decided, which is why tests with
// g_fail_host set still count the refused one. Testing count first keeps item[2] from being read
// for an item of count 0.
int record_item(void*, const uint8_t* item, int count)
{
    g_items.emplace_back(item + 2, item + 2 + count);
    return (count > 0 && item[2] == g_fail_host) ? -1 : 0;
}

struct Recorded {
    char who;  // 'p' panel, 's' switcher, 'f' effects unit
    Bytes msg;
};
// One list shared by the three recorders below, so the order between different kinds of unit can
// be checked as well as the content.
std::vector<Recorded> g_msgs;
int rec_panel(const uint8_t* m, int n) { g_msgs.push_back({'p', Bytes(m, m + n)}); return 0; }
int rec_swr(const uint8_t* m, int n) { g_msgs.push_back({'s', Bytes(m, m + n)}); return 0; }
int rec_fxu(const uint8_t* m, int n) { g_msgs.push_back({'f', Bytes(m, m + n)}); return 0; }

// Each line is paired with the client index it was delivered for, so a line credited to the wrong
// client shows up.
std::vector<std::pair<int, std::string>> g_client_lines;
int rec_client_line(int cid, char* line, int len)
{
    g_client_lines.emplace_back(cid, std::string(line, (size_t)len));
    return 0;
}

// Stands in for a socket read: the bytes go in behind the unfinished rest at cur, then
// lineslot_take is told how many came. There is no check for room, so a chunk must fit in what is
// left of the slot.
void feed_lines(LineSlot* s, const std::string& chunk)
{
    memcpy(s->buf + s->cur, chunk.data(), chunk.size());
    lineslot_take(s, (int)chunk.size(), record_line, nullptr);
}

// Like feed_lines, but a chunk may be larger than the slot. It is handed over in pieces, and the
// room is asked for again on each pass because itemslot_take changes what the slot holds. The loop
// only ends if there is room whenever bytes remain.
void feed_items(ItemSlot* s, const Bytes& chunk, ItemLinkKind kind)
{
    size_t at = 0;
    while (at < chunk.size()) {
        size_t n = std::min(chunk.size() - at, (size_t)itemslot_room(s));
        memcpy(s->buf + s->cur, chunk.data() + at, n);
        itemslot_take(s, (int)n, kind, record_item, nullptr);
        at += n;
    }
}

Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

class IfdFrame : public ::testing::Test {
protected:
    // The board layout comes before log_initialize, as the log is read back from under this root.
    // The hooks are reset first and the four recorders set afterwards; the other way round the
    // reset would remove them.
    void SetUp() override
    {
        root.layOutBoard();
        inifile_set_defaults(&InitInfo);
        log_initialize();
        g_lines.clear();
        g_items.clear();
        g_msgs.clear();
        g_client_lines.clear();
        g_fail_host = -1;
        ifd_reset_hooks();
        gIfdHooks.panel_msg = rec_panel;
        gIfdHooks.swr_msg = rec_swr;
        gIfdHooks.fxu_msg = rec_fxu;
        gIfdHooks.client_line = rec_client_line;
    }
    void TearDown() override { ifd_reset_hooks(); }
    // Reads the whole file anew on each call, so text from earlier in the same test is still in
    // the result. A file that cannot be opened gives an empty string.
    std::string log() const
    {
        std::ifstream in(root.at("/var/log2/Tessind.log"));
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    TestRoot root;
};
}  // namespace

// CR and LF each end a line, and empty lines are not delivered. That is why "a\r" followed by
// "\nb\n" gives just "a" and "b": the LF left over from the split pair ends an empty line.
TEST_F(IfdFrame, TextLinesAcrossReads)
{
    struct Case {
        std::vector<std::string> reads;
        std::vector<std::string> lines;
        // Bytes still waiting in the slot after the last read, for example 1 for the "z" of
        // "x\ry\rz".
        int rest;
    } cases[] = {
        {{"put A#1\nput B#2\r\n"}, {"put A#1", "put B#2"}, 0},
        {{"put A", "#1\n"}, {"put A#1"}, 0},
        {{"a\r", "\nb\n"}, {"a", "b"}, 0},
        {{"\n\r\n\r"}, {}, 0},
        {{"a\n\n\r\nb"}, {"a"}, 1},
        {{"x\ry\rz"}, {"x", "y"}, 1},
    };
    for (const Case& c : cases) {
        LineSlot s;
        lineslot_reset(&s);
        g_lines.clear();
        for (const std::string& r : c.reads)
            feed_lines(&s, r);
        EXPECT_EQ(g_lines, c.lines) << c.reads[0];
        EXPECT_EQ(s.cur, c.rest) << c.reads[0];
    }
}

// The answer is the smaller of the wanted size and RECV_SLOT_SIZE - 1 - cur, so one byte of the
// slot is never asked for. With cur at RECV_SLOT_SIZE - 100, a wish for 2048 becomes 99.
TEST_F(IfdFrame, LineAskStopsAtAFullSlot)
{
    LineSlot s;
    lineslot_reset(&s);
    EXPECT_EQ(lineslot_ask(&s, 2048), 2048);
    EXPECT_EQ(lineslot_ask(&s, 16368), RECV_SLOT_SIZE - 1);
    s.cur = RECV_SLOT_SIZE - 100;
    EXPECT_EQ(lineslot_ask(&s, 2048), 99);
    s.cur = RECV_SLOT_SIZE - 1;  // 16367 bytes without a line end
    EXPECT_EQ(lineslot_ask(&s, 2048), 0);
}

// The count is two bytes, high byte first, and does not include itself: 00 05 announces five
// message bytes, seven in all. A count of 0 is still delivered, as an empty item. In the last case
// b is consumed and five bytes of a stay: its count and three of its five message bytes.
TEST_F(IfdFrame, ItemsJoinedAndSplit)
{
    Bytes a = {0x00, 0x05, 0x01, 0x02, 0x03, 0x04, 0x05};
    Bytes b = {0x00, 0x03, 0x09, 0x08, 0x07};
    Bytes zero = {0x00, 0x00};
    struct Case {
        const char* name;
        std::vector<Bytes> reads;
        std::vector<Bytes> items;
        int rest;
    } cases[] = {
        {"two in one read", {cat({a, b})}, {Bytes(a.begin() + 2, a.end()), Bytes(b.begin() + 2, b.end())}, 0},
        {"split after the first byte", {Bytes(a.begin(), a.begin() + 1), Bytes(a.begin() + 1, a.end())}, {Bytes(a.begin() + 2, a.end())}, 0},
        {"split inside the message", {Bytes(a.begin(), a.begin() + 4), Bytes(a.begin() + 4, a.end())}, {Bytes(a.begin() + 2, a.end())}, 0},
        {"byte by byte", {{0x00}, {0x03}, {0x09}, {0x08}, {0x07}}, {Bytes(b.begin() + 2, b.end())}, 0},
        {"count 0 then an item", {cat({zero, b})}, {Bytes(), Bytes(b.begin() + 2, b.end())}, 0},
        {"incomplete rest waits", {cat({b, Bytes(a.begin(), a.begin() + 5)})}, {Bytes(b.begin() + 2, b.end())}, 5},
    };
    for (const Case& c : cases) {
        ItemSlot s;
        itemslot_reset(&s);
        g_items.clear();
        for (const Bytes& r : c.reads)
            feed_items(&s, r, LINK_PROC);
        EXPECT_EQ(g_items, c.items) << c.name;
        EXPECT_EQ(s.cur, c.rest) << c.name;
    }
}

// The big item takes 65537 bytes against a slot of 16368, so it passes through in several pieces.
// If the skip ended early, the zeros left over would be delivered as empty items and the size
// check of 2 would fail.
TEST_F(IfdFrame, OversizeItemIsSkippedWhole)
{
    Bytes big = {0xFF, 0xFF};
    big.resize(2 + 0xFFFF, 0x00);  // its middle would read as counts 0
    Bytes good = {0x00, 0x03, 0x01, 0x01, 0x22};
    ItemSlot s;
    itemslot_reset(&s);
    feed_items(&s, cat({good, big, good}), LINK_PANEL);
    ASSERT_EQ(g_items.size(), 2u);
    EXPECT_EQ(g_items[1], Bytes(good.begin() + 2, good.end()));
    EXPECT_EQ(s.cur, 0);
    EXPECT_EQ(s.skip, 0);
    EXPECT_NE(log().find("exceeds the receive slot"), std::string::npos);
}

TEST_F(IfdFrame, LargestItemThatFits)
{
    // 0x3FEE is 16366, and with the two count bytes that makes 16368, the slot size. One more byte
    // would no longer fit.
    Bytes item = {0x3F, 0xEE};  // 16366 bytes of message: item of exactly one slot
    item.resize(RECV_SLOT_SIZE, 0x5A);
    ItemSlot s;
    itemslot_reset(&s);
    feed_items(&s, item, LINK_PROC);
    ASSERT_EQ(g_items.size(), 1u);
    EXPECT_EQ(g_items[0].size(), 16366u);
}

TEST_F(IfdFrame, BadMessageDropsOnlyItsItem)
{
    g_fail_host = 7;
    Bytes bad = {0x00, 0x03, 0x07, 0x01, 0x02};
    Bytes good = {0x00, 0x03, 0x01, 0x01, 0x22};
    ItemSlot s;
    itemslot_reset(&s);
    // The bad item is followed in the same receive by good ones and the start of another.
    feed_items(&s, cat({good, bad, good, Bytes(good.begin(), good.begin() + 2)}), LINK_PROC);
    // Three, because record_item stores the refused item too. The count bytes of the fourth are
    // what remains in the slot.
    EXPECT_EQ(g_items.size(), 3u);
    EXPECT_EQ(s.cur, 2);
    feed_items(&s, Bytes(good.begin() + 2, good.end()), LINK_PROC);  // still in step
    ASSERT_EQ(g_items.size(), 4u);
    EXPECT_EQ(g_items[3], Bytes(good.begin() + 2, good.end()));
    EXPECT_NE(log().find("##### ERROR PACKET #####"), std::string::npos);
}

// The count here has its low byte first: 05 00 is 5. Read the other way it would be 1280, and the
// 14 bytes fed would complete no item at all.
TEST_F(IfdFrame, BinaryFramesAreLittleEndian)
{
    g_fail_host = 1;  // a refused binary frame does not stop the others
    Bytes f1 = {0x05, 0x00, 0x01, 0xAA, 0x00, 0x07, 0x00};
    Bytes f2 = {0x05, 0x00, 0x02, 0xAA, 0x00, 0x07, 0x00};
    ItemSlot s;
    itemslot_reset(&s);
    feed_items(&s, cat({f1, f2}), LINK_BIN);
    EXPECT_EQ(g_items.size(), 2u);
}

// Host 0 is followed by a second byte, a two-byte count and the data; the switcher and effects
// messages have a one-byte count as their third byte. The split stops with -1 at the first bad
// message, but those before it have already been delivered. A rest too short to hold a header, as
// in the last case, is dropped without an error.
TEST_F(IfdFrame, HostSplit)
{
    Bytes pnl = {0x00, 0x04, 0x00, 0x02, 0xAA, 0xBB};
    Bytes swr1 = {0x01, 0x03, 0x02, 0x10, 0x11};
    Bytes swr128 = {0x80, 0x03, 0x01, 0x10};
    Bytes fxu = {0x03, 0x08, 0x02, 0x0F, 0x34};
    Bytes fxu130 = {0x82, 0x08, 0x01, 0x0F};
    struct Case {
        const char* name;
        Bytes msg;
        int rc;
        std::string who;
    } cases[] = {
        {"panel", pnl, 0, "p"},
        {"all kinds in a row", cat({pnl, swr1, fxu, swr128, fxu130}), 0, "psfsf"},
        {"host 7", cat({swr1, {0x07, 0x01, 0x01, 0x00}}), -1, "s"},
        {"count 0", cat({swr1, {0x02, 0x03, 0x00}}), -1, "s"},
        {"panel count 0", {0x00, 0x04, 0x00, 0x00}, -1, ""},
        {"overrun", cat({fxu, {0x04, 0x08, 0x09, 0x0F}}), -1, "f"},
        {"panel overrun", {0x00, 0x04, 0x00, 0x09, 0x01}, -1, ""},
        {"two bytes left", cat({swr1, {0x01, 0x03}}), 0, "s"},
    };
    for (const Case& c : cases) {
        g_msgs.clear();
        EXPECT_EQ(process_proc_command((int)c.msg.size(), c.msg.data()), c.rc) << c.name;
        std::string who;
        for (const Recorded& r : g_msgs)
            who += r.who;
        EXPECT_EQ(who, c.who) << c.name;
    }
    // Each hook gets its message whole, header included, not just the data after the count.
    g_msgs.clear();
    Bytes all = cat({pnl, swr1});
    process_proc_command((int)all.size(), all.data());
    ASSERT_EQ(g_msgs.size(), 2u);
    EXPECT_EQ(g_msgs[0].msg, pnl);
    EXPECT_EQ(g_msgs[1].msg, swr1);
}

TEST_F(IfdFrame, ReceiveFunctionsOverSocketPairs)
{
    int sv[2];
    // Non-blocking, so that a receive with nothing to read returns at once instead of hanging the
    // test.
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, sv), 0);
    itemslot_reset(&Panelbuf);
    EXPECT_EQ(recv_panel_command(sv[0]), 0);  // nothing there yet
    Bytes vd = {0x00, 0x09, 0x00, 0x04, 0x00, 0x05, 0x00, 0x0B, 0x80, 0x00, 0x01};
    Bytes item = {0x00, 0x06, 0x00, 0x04, 0x00, 0x02, 0xAB, 0xCD};
    Bytes both = cat({vd, item});
    ASSERT_EQ(write(sv[1], both.data(), both.size()), (ssize_t)both.size());
    EXPECT_EQ(recv_panel_command(sv[0]), 0);
    ASSERT_EQ(g_msgs.size(), 2u);
    EXPECT_EQ(g_msgs[1].msg, Bytes(item.begin() + 2, item.end()));
    // An item a line is a trace: none at the default level, each at the trace level.
    EXPECT_EQ(log().find("recv_panel_command: data =="), std::string::npos) << log();
    // Raised only after the check above, since the log keeps growing and a trace line written
    // earlier would stay in it.
    log_set_loglevel(LOG_TRACE);
    ASSERT_EQ(write(sv[1], both.data(), both.size()), (ssize_t)both.size());
    EXPECT_EQ(recv_panel_command(sv[0]), 0);
    std::string l = log();
    EXPECT_NE(l.find("recv_panel_command: data == [00 04 00 02 AB CD ]."), std::string::npos);
    EXPECT_EQ(l.find("[00 04 00 05 00 0B 80 00"), std::string::npos);  // no VD dumps
    log_set_loglevel(2);
    close(sv[1]);
    // End of file on the socket is told apart from an empty one, which gave 0 at the start.
    EXPECT_EQ(recv_panel_command(sv[0]), ERR_CONN_CLOSED);
    close(sv[0]);
}

TEST_F(IfdFrame, ClientReceiveAndOverlongLine)
{
    int sv[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, sv), 0);
    // One socket pair serves as two clients: what is written to sv[1] is read as client 4 on
    // sv[0], and the reverse for client 5.
    sock_set.client_fd[4] = sv[0];
    sock_set.client_fd[5] = sv[1];
    client_rest_reset(&Clientbuf[4]);
    // Two clients' receives in turn: each one's unfinished line waits for its own next receive.
    struct Step {
        int from;  // the client written to and read (4 on sv[0], 5 on sv[1])
        const char* bytes;
        std::vector<std::pair<int, std::string>> lines;
        const char* rest;
    } steps[] = {
        {4, "put A#1\nput B#2\r\nput C", {{4, "put A#1"}, {4, "put B#2"}}, "put C"},
        {5, "get D\nget", {{5, "get D"}}, "get"},
        {4, "#3\r\nput E", {{4, "put C#3"}}, "put E"},  // a rest as long as before, new bytes
        {5, " F\n", {{5, "get F"}}, ""},
        {4, "#4\n", {{4, "put E#4"}}, ""},
    };
    for (const Step& st : steps) {
        g_client_lines.clear();
        // The end opposite to the one the client is read from.
        const int fd = st.from == 4 ? sv[1] : sv[0];
        ASSERT_EQ(write(fd, st.bytes, strlen(st.bytes)), (ssize_t)strlen(st.bytes));
        EXPECT_EQ(recv_client_command(st.from == 4 ? sv[0] : sv[1], st.from), 0) << st.bytes;
        EXPECT_EQ(g_client_lines, st.lines) << st.bytes;
        const ClientRest& r = Clientbuf[st.from];
        // The rest may have no buffer at all when nothing is held, so a null text is compared as
        // an empty string. The length comes from cur.
        EXPECT_EQ(std::string(r.text ? r.text : "", (size_t)r.cur), st.rest) << st.bytes;
    }
    sock_set.client_fd[5] = 0;

    // 16367 bytes without CR or LF fill the slot; the client is then treated as closed.
    client_rest_reset(&Clientbuf[4]);
    std::string chunk(1000, 'x');
    int rc = 0, rounds = 0;
    // At 1000 bytes a round the slot is full after about 17 rounds. The limit of 40 ends the loop
    // if the receive never reports a close.
    while (rc == 0 && rounds++ < 40) {
        // A failed write is tolerated, as the socket is non-blocking and the receive below still
        // runs.
        if (write(sv[1], chunk.data(), chunk.size()) < 0) {
        }
        rc = recv_client_command(sv[0], 4);
    }
    EXPECT_EQ(rc, ERR_CONN_CLOSED);
    // The held bytes are still there after the close is reported, so the reset that follows has to
    // clear them.
    EXPECT_EQ(Clientbuf[4].cur, RECV_SLOT_SIZE - 1);
    client_rest_reset(&Clientbuf[4]);
    sock_set.client_fd[4] = 0;
    close(sv[0]);
    close(sv[1]);
}

TEST_F(IfdFrame, InitializeEmptiesEveryUsedSlot)
{
    // Unused slots are left as they are (never written, never resident); used ones, whatever
    // they hold, come back empty.
    Clientbuf[3].text = (char*)ifd_malloc_raw(5);
    Clientbuf[3].cur = 5;
    // The used slots differ in table, index and field, cur in some and skip in another, so a reset
    // that misses one of these is noticed.
    BinClientbuf[2].skip = 7;
    BinClientbuf[30].cur = 11;
    PIEbuf[4].cur = 9;
    recvbuf_initialize();
    // Goes over the whole tables, so the slots that were never touched must read as empty too.
    for (int i = 0; i < CLIENT_TABLE; ++i) {
        EXPECT_EQ(Clientbuf[i].cur, 0) << i;
        EXPECT_EQ(Clientbuf[i].text, nullptr) << i;
        // The OR is 0 only when both fields are 0.
        EXPECT_EQ(BinClientbuf[i].cur | BinClientbuf[i].skip, 0) << i;
        EXPECT_EQ(PIEbuf[i].cur | PIEbuf[i].skip, 0) << i;
    }
}
