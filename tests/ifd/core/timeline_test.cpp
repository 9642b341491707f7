// The binary timeline link: client frames subscribe, unsubscribe and become panel timeline
// messages; the panel's timeline messages reach each subscriber as a frame of its own; bad
// frames are logged and dropped without reading or writing past their bytes. Also the plug-in
// editors' pass-through in both directions.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/pnl_bridge.h"
#include "core/editor.h"
#include "core/mirror_hooks.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/timeline.h"
#include "core/wiring.h"
#include "daemon_fixture.h"

namespace {
using Bytes = std::vector<uint8_t>;

// A client frame: count LE, command, 0xAA (or id1), 0, id, 0, data, and the trailer unless the
// count is 5.
Bytes clientFrame(int command, int id, const Bytes& data, int id1 = 0xAA, bool trailer = true)
{
    Bytes f = {0, 0, (uint8_t)command, (uint8_t)id1, 0, (uint8_t)id, 0};
    f.insert(f.end(), data.begin(), data.end());
    // The flag alone does not add a trailer: with empty data it is left off even when trailer is
    // true, so such a frame is always the seven header bytes.
    if (trailer && !data.empty()) {
        f.push_back(0xFF);
        f.push_back(0xFF);
    }
    // The count leaves out its own two bytes. Seven header bytes without data give 5; with data
    // {0xD1, 0xD2} and the trailer the frame is 11 bytes and the count 9. It can only be filled in
    // once the data and trailer are appended.
    int count = (int)f.size() - 2;
    f[0] = (uint8_t)count;
    f[1] = (uint8_t)(count >> 8);
    return f;
}

Bytes nodeBytes(const SendQueueNode* n) { return Bytes(n->data, n->data + n->length); }

// Empties the queue as it reads it: the bytes are copied out before the nodes are freed, so the
// result stays valid and a second call returns only what was queued in between.
std::vector<Bytes> take(SendQueue& q)
{
    std::vector<Bytes> out;
    for (SendQueueNode* n = q.head; n; n = n->next)
        out.push_back(nodeBytes(n));
    sendq_free_all(&q);
    return out;
}

// The subscriptions, send queues, editor bitmap and socket table are globals of the daemon, so the
// fixture clears them on both sides of a test; a leftover bit or queued item would change the
// exact counts checked below.
class IfdTimeline : public IfdDaemonTest {
protected:
    void SetUp() override
    {
        IfdDaemonTest::SetUp();
        log_set_loglevel(0);
        timeline_reset();
        PIEbitmap = 0;
        procstatus_pnl = 129;
        remove_all_panel_sendqueue();
    }
    void TearDown() override
    {
        // net_drop_bin_client takes the slot number, not the descriptor, so the slot is worked out
        // from the address of the element. This works only because fd is a reference into the
        // array. A slot of 0 holds no client.
        for (int& fd : sock_set.bin_client_fd)
            if (fd > 0)
                net_drop_bin_client(&sock_set, (int)(&fd - sock_set.bin_client_fd), "test end");
        for (int cid = 0; cid < 32; ++cid) {
            remove_all_binclient_sendqueue(cid);
            remove_all_pie_sendqueue(cid);
        }
        for (int fd : peers_)
            close(fd);
        remove_all_panel_sendqueue();
        timeline_reset();
        PIEbitmap = 0;
        procstatus_pnl = 128;
        recvbuf_initialize();
        // Reset last, so that the clients dropped above are still closed under the hooks their
        // test installed.
        ifd_reset_hooks();
    }
    // Reads the whole log again on each call, so a search also finds lines written by earlier
    // steps of the same test.
    std::string log() const
    {
        std::ifstream in(root.at("/var/log2/Tessind.log"));
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Only the address and the client number go in. The length of the frame is known to
    // process_bin_command just from the count in its first two bytes.
    int process(const Bytes& f, int cid) { return process_bin_command(f.data(), cid); }
    // A panel timeline message from its host byte.
    static Bytes panelMsg(int id, const Bytes& data)
    {
        // This count is big-endian, unlike the client's, and covers 0x10, 0x00 and the id as well
        // as the data: four data bytes give 7. The leading host byte is outside it, which is why
        // calls to read_timeline_command pass data() + 1 and size() - 1.
        int count = (int)data.size() + 3;
        Bytes m = {0, 4, (uint8_t)(count >> 8), (uint8_t)count, 0x10, 0x00, (uint8_t)id};
        m.insert(m.end(), data.begin(), data.end());
        return m;
    }
    // A socket pair; the daemon's end is returned, the peer end kept for closing.
    int pair()
    {
        // The check is an EXPECT because gtest's ASSERT macros return without a value and do not
        // compile in a function that returns int.
        int sv[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, sv), 0);
        peers_.push_back(sv[1]);
        return sv[0];
    }
    // TearDown closes whatever is listed here. A test that closes a peer itself has to take it off
    // the list, or the number would be closed twice and might by then belong to another
    // descriptor.
    std::vector<int> peers_;
};
}  // namespace

TEST_F(IfdTimeline, CountFiveSubscribesAndUnsubscribes)
{
    EXPECT_EQ(process(clientFrame(1, 0x11, {}), 3), 0);
    EXPECT_EQ(process(clientFrame(1, 0x11, {}), 4), 0);
    // Bindmb has a mask for each timeline id with one bit per client: clients 3 and 4 give 8 + 16
    // = 24, and the unsubscription of client 3 leaves 16.
    EXPECT_EQ(Bindmb[0x11], (1u << 3) | (1u << 4));
    EXPECT_EQ(process(clientFrame(2, 0x11, {}), 3), 0);
    EXPECT_EQ(Bindmb[0x11], 1u << 4);
    // Nothing goes to the panel for a subscription.
    EXPECT_EQ(Panelsendqueue.head, nullptr);
}

TEST_F(IfdTimeline, CommandFrameBecomesThePanelItem)
{
    EXPECT_EQ(process(clientFrame(0, 0x82, {0xD1, 0xD2}), 0), 0);
    auto items = take(Panelsendqueue);
    ASSERT_EQ(items.size(), 1u);
    // The first two bytes hold the big-endian length of what follows, here 9. The second count, 5,
    // covers 0x10, 0x00, the id and the two data bytes. The client's 0xFFFF trailer is not passed
    // on.
    EXPECT_EQ(items[0], (Bytes{0x00, 0x09, 0x00, 0x04, 0x00, 0x05, 0x10, 0x00, 0x82, 0xD1, 0xD2}));

    // Command 4 the same; without data the item is 9 bytes; the menu program's 4-byte request.
    EXPECT_EQ(process(clientFrame(4, 0x81, {}, 0xAA, true), 0), 0);
    Bytes region = clientFrame(4, 0x82, {1, 16, 1, 0});
    EXPECT_EQ(process(region, 0), 0);
    // Taken after both commands, so the order of the items is checked as well as their bytes.
    items = take(Panelsendqueue);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], (Bytes{0x00, 0x07, 0x00, 0x04, 0x00, 0x03, 0x10, 0x00, 0x81}));
    EXPECT_EQ(items[1],
              (Bytes{0x00, 0x0B, 0x00, 0x04, 0x00, 0x07, 0x10, 0x00, 0x82, 1, 16, 1, 0}));
}

TEST_F(IfdTimeline, IllegalFramesAreLoggedAndDropped)
{
    // The hand-written frames hold exactly the bytes their count names plus the count itself, so a
    // read past the count is also a read past the vector. Client 32 is the first number without a
    // bit in a 32-bit mask.
    struct Case {
        Bytes frame;
        int cid;
        int result;
        const char* logged;
    } cases[] = {
        // Counts 0 to 3 hold no timeline id: nothing is read beyond them.
        {{0x00, 0x00}, 0, -1, "process_bin_command: Illegal BC = [0x00]."},
        {{0x01, 0x00, 0x01}, 0, -1, "process_bin_command: Illegal BC = [0x01]."},
        {{0x02, 0x00, 0x01, 0xAA}, 0, -1, "process_bin_command: Illegal BC = [0x02]."},
        {{0x03, 0x00, 0x01, 0xAA, 0x00}, 0, -1, "process_bin_command: Illegal BC = [0x03]."},
        // Count 4 is logged and processed: a subscription works, a command is too short.
        {{0x04, 0x00, 0x01, 0xAA, 0x00, 0x21}, 0, 0, "process_bin_command: Illegal BC = [0x04]."},
        {{0x04, 0x00, 0x00, 0xAA, 0x00, 0x22}, 0, -1,
         "create_timeline_command: Illegal be has been specified, bc = 2."},
        {clientFrame(1, 0x23, {}), 32, -1, "add_to_bindmb: Illegal cid = 0x20]."},
        {clientFrame(2, 0x23, {}), 32, -1, "remove_from_bindmb: Illegal cid = 0x20]."},
        {clientFrame(7, 0x23, {}), 0, -1, "process_bin_command: Not Supported command = [0x07]."},
        {clientFrame(3, 0x23, {}), 0, -1, "process_timeline_command: Not Supported command = [0x03]."},
        {clientFrame(1, 0x23, {}, 0xAB), 0, -1, "process_bin_command: Not Supported id1 = [0xAB]."},
    };
    // The rows run in order on shared state, and the checks after the loop look at what all of
    // them together left behind.
    for (const Case& c : cases) {
        EXPECT_EQ(process(c.frame, c.cid), c.result) << c.logged;
        EXPECT_NE(log().find(c.logged), std::string::npos) << c.logged;
    }
    // Bit 0 comes from the count 4 subscription of client 0. Id 0x23 stays 0 because every row
    // that names it is refused.
    EXPECT_EQ(Bindmb[0x21], 1u);
    EXPECT_EQ(Bindmb[0x23], 0u);
    EXPECT_EQ(Panelsendqueue.head, nullptr);

    // A wrong trailer is noted and the frame still goes to the panel, as a right one does.
    EXPECT_EQ(process(clientFrame(0, 0x31, {0x56}), 0), 0);
    Bytes f = clientFrame(0, 0x30, {0x55});
    // Only the last byte is spoilt: the frame ends in 0xFF 0x00 and its count still matches its
    // size.
    f[f.size() - 1] = 0x00;
    EXPECT_EQ(process(f, 0), 0);
    EXPECT_NE(log().find("Trailer is NOT 0xFFFF, might be illegal packet, though IGNORE."),
              std::string::npos);
    EXPECT_NE(log().find("process_bin_command: Trailer is 0xFFFF, correct packet."),
              std::string::npos);
    EXPECT_EQ(take(Panelsendqueue).size(), 2u);
}

TEST_F(IfdTimeline, CommandDataIsBoundByTheWorkBuffer)
{
    EXPECT_EQ(process(clientFrame(4, 0x82, Bytes(TIMELINE_CMD_DATA_MAX, 0x5A)), 0), 0);
    auto items = take(Panelsendqueue);
    ASSERT_EQ(items.size(), 1u);
    // Nine bytes precede the data: the item length, 0x00 0x04, the second count, then 0x10, 0x00
    // and the id, as in the shorter items above. The last byte being 0x5A shows that the data
    // arrived whole and the trailer was cut off.
    EXPECT_EQ(items[0].size(), 9u + TIMELINE_CMD_DATA_MAX);
    EXPECT_EQ(items[0].back(), 0x5A);
    // One byte over the limit refuses the whole command; it is not shortened to fit, and nothing
    // is queued.
    EXPECT_EQ(process(clientFrame(4, 0x82, Bytes(TIMELINE_CMD_DATA_MAX + 1, 0x5A)), 0), -1);
    EXPECT_EQ(Panelsendqueue.head, nullptr);
}

TEST_F(IfdTimeline, PanelMessageReachesEverySubscriberOnce)
{
    Bytes m = panelMsg(0x10, {0x01, 0x00, 0x00, 0x81});
    // Without subscribers: a trace line, nothing queued.
    EXPECT_EQ(read_timeline_command(m.data() + 1, (int)m.size() - 1), 0);
    EXPECT_NE(log().find("read_timeline_command: no client needs cmd[0x10]."), std::string::npos);

    process(clientFrame(1, 0x10, {}), 2);
    process(clientFrame(1, 0x10, {}), 5);
    process(clientFrame(1, 0x11, {}), 6);
    EXPECT_EQ(read_timeline_command(m.data() + 1, (int)m.size() - 1), 0);
    // The frame's count is little-endian again: five header bytes after the count and four data
    // bytes give 9. Frames to a client carry command 0x84 and no trailer.
    const Bytes want = {0x09, 0x00, 0x84, 0xAA, 0x00, 0x10, 0x00, 0x01, 0x00, 0x00, 0x81};
    for (int cid : {2, 5}) {
        auto frames = take(BinClientsendqueue[cid]);
        ASSERT_EQ(frames.size(), 1u) << cid;
        EXPECT_EQ(frames[0], want) << cid;
    }
    // Client 6 subscribed to 0x11 only, so a message for 0x10 must pass it by.
    EXPECT_EQ(BinClientsendqueue[6].head, nullptr);
}

TEST_F(IfdTimeline, PanelDataOverTheLimitOrBeyondTheMessageIsRefused)
{
    process(clientFrame(1, 0x11, {}), 0);
    Bytes most = panelMsg(0x11, Bytes(TIMELINE_MSG_DATA_MAX, 7));
    EXPECT_EQ(read_timeline_command(most.data() + 1, (int)most.size() - 1), 0);
    auto frames = take(BinClientsendqueue[0]);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].size(), 7u + TIMELINE_MSG_DATA_MAX);
    Bytes over = panelMsg(0x11, Bytes(TIMELINE_MSG_DATA_MAX + 1, 7));
    EXPECT_EQ(read_timeline_command(over.data() + 1, (int)over.size() - 1), -1);
    // The logged number is the length of the data, without the three header bytes. It is written
    // out here, so this text has to follow any change of TIMELINE_MSG_DATA_MAX.
    EXPECT_NE(log().find("read_timeline_command: illegal data length = 2049."), std::string::npos);
    // A count claiming more than arrived is not read past.
    Bytes cut = panelMsg(0x11, {1, 2, 3});
    // Without the host byte the message is 9 bytes long, but 8 are declared: its count of 6 then
    // claims one byte more than arrived.
    EXPECT_EQ(read_timeline_command(cut.data() + 1, (int)cut.size() - 2), -1);
    EXPECT_EQ(BinClientsendqueue[0].head, nullptr);
}

TEST_F(IfdTimeline, PanelAidGoesToTheTimelineClients)
{
    ifd_install_hooks();
    process(clientFrame(1, 0x02, {}), 1);
    Bytes m = panelMsg(0x02, {1, 2, 0, 0, 0, 0, 0});
    // The buffer access is given no length, so the message is padded with zeros to leave room for
    // a full-size read. The expected frame shows that the message's own count, not the buffer,
    // sets how much is sent on.
    m.resize(m.size() + BRIDGE_MSG_MAX);
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    auto frames = take(BinClientsendqueue[1]);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], (Bytes{0x0C, 0x00, 0x84, 0xAA, 0x00, 0x02, 0x00, 1, 2, 0, 0, 0, 0, 0}));
    // Reads of the aid keep nothing and send nothing.
    EXPECT_EQ(panel_bridgefunc_bufaccess(RD_DATA, m.data()), -1);
    EXPECT_EQ(BinClientsendqueue[1].head, nullptr);
}

TEST_F(IfdTimeline, FramesFromTheSocketAndAClosedClientForgetsItsTimelines)
{
    ifd_install_hooks();
    int fd = pair();
    // The slot is filled by hand, as no connection is accepted here. Slot and client number must
    // agree, since the drop below works by slot.
    sock_set.bin_client_fd[7] = fd;
    Bytes a = clientFrame(1, 0x10, {}), b = clientFrame(1, 0x11, {});
    Bytes both = a;
    both.insert(both.end(), b.begin(), b.end());
    // Both 7-byte frames arrive in one write, so a single receive call has to split the 14 bytes
    // by their counts and process each frame.
    ASSERT_EQ(write(peers_.back(), both.data(), both.size()), (ssize_t)both.size());
    EXPECT_EQ(recv_bin_command(fd, 7), 0);
    EXPECT_EQ(Bindmb[0x10], 1u << 7);
    EXPECT_EQ(Bindmb[0x11], 1u << 7);
    net_drop_bin_client(&sock_set, 7, "test");
    EXPECT_EQ(Bindmb[0x10], 0u);
    EXPECT_EQ(Bindmb[0x11], 0u);
}

TEST_F(IfdTimeline, EditorMessagesPassToThePanelUnchanged)
{
    procstatus_pnl = 128;  // not checked for editors
    const Bytes msg = {0x00, 0x04, 0x00, 0x03, 0xF0, 0x00, 0x42};
    EXPECT_EQ(process_pie_command((int)msg.size(), msg.data()), 0);
    // A length of zero succeeds but queues nothing, and the oversized message is refused, which is
    // why one item is expected below.
    EXPECT_EQ(process_pie_command(0, msg.data()), 0);
    Bytes big(PIE_MSG_MAX + 1, 0);
    EXPECT_EQ(process_pie_command((int)big.size(), big.data()), -1);
    auto items = take(Panelsendqueue);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], (Bytes{0x00, 0x07, 0x00, 0x04, 0x00, 0x03, 0xF0, 0x00, 0x42}));

    // From the socket, two items in one read, then the peer closes.
    int fd = pair();
    // Each item on the wire is a length of 5 followed by five bytes. They are queued with that
    // length still in front, so the second one equals the last seven bytes written.
    const Bytes wire = {0x00, 0x05, 0x00, 0x04, 0x00, 0x01, 0x01, 0x00, 0x05, 0x00, 0x04, 0x00, 0x01, 0x02};
    ASSERT_EQ(write(peers_.back(), wire.data(), wire.size()), (ssize_t)wire.size());
    EXPECT_EQ(recv_pie_command(fd, 0), 0);
    items = take(Panelsendqueue);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1], (Bytes{0x00, 0x05, 0x00, 0x04, 0x00, 0x01, 0x02}));
    close(peers_.back());
    peers_.pop_back();
    // A closed peer is reported by a return value of its own, 10001, apart from 0 for data handled
    // and -1 for a refused message.
    EXPECT_EQ(recv_pie_command(fd, 0), 10001);
    close(fd);
}

TEST_F(IfdTimeline, PanelMessageForEditorsReachesEachConnectedEditor)
{
    // Bit n stands for editor n, so this mask connects editors 0 and 9 and no other.
    PIEbitmap = (1u << 0) | (1u << 9);
    const Bytes msg = {0x00, 0x04, 0x00, 0x03, 0xF0, 0x00, 0x77};
    EXPECT_EQ(read_pie_command(msg.data()), 0);
    for (int pie : {0, 9}) {
        auto items = take(PIEsendqueue[pie]);
        ASSERT_EQ(items.size(), 1u) << pie;
        EXPECT_EQ(items[0], (Bytes{0x00, 0x07, 0x00, 0x04, 0x00, 0x03, 0xF0, 0x00, 0x77}));
    }
    EXPECT_EQ(PIEsendqueue[1].head, nullptr);
    Bytes big(PIE_MSG_MAX + 1, 0);
    // read_pie_command gets no length and must go by the count in bytes 2 and 3. Four bytes
    // precede the counted part, so a count of PIE_MSG_MAX - 3 makes a message of PIE_MSG_MAX + 1,
    // just over the limit and exactly the size of the buffer.
    big[2] = (uint8_t)((PIE_MSG_MAX - 3) >> 8);
    big[3] = (uint8_t)(PIE_MSG_MAX - 3);
    EXPECT_EQ(read_pie_command(big.data()), -1);
    EXPECT_EQ(PIEsendqueue[0].head, nullptr);
}
