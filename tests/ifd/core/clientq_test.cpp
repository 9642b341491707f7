// Text client queues: a peer that never reads is dropped once its queue outgrows its bounds,
// lines queued for a client that went away never reach the next client on the same id, and the
// queues' node memory is reused and given back.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/sendq.h"
#include "core/util.h"
#include "daemon_fixture.h"
#include "support/procs.h"

namespace {
class IfdClientQueue : public IfdDaemonTest {
protected:
    void TearDown() override
    {
        for (int& fd : sock_set.client_fd)
            if (fd > 0)
                net_drop_client(&sock_set, (int)(&fd - sock_set.client_fd), "test end");
        recvbuf_initialize();
        sendq_set_clock(nullptr);
    }
    // A client on cid whose peer end is returned.
    int attach(int cid)
    {
        int sv[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, sv), 0);
        int small = 4096;
        setsockopt(sv[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
        sock_set.client_fd[cid] = sv[0];
        FD_SET(sv[0], &sock_set.readfds);
        if (sv[0] > sock_set.maxfd)
            sock_set.maxfd = sv[0];
        return sv[1];
    }
};
}  // namespace

TEST_F(IfdClientQueue, PeerThatNeverReadsIsDropped)
{
    int peer = attach(2);
    int reader = attach(3);
    const std::string line = "Some@Path#value\r\n";
    for (int i = 0; i <= CLIENT_SENDQ_HARD_NODES + 5000; ++i) {
        ifd_queue_client_text(2, line.data(), (int)line.size());
        if (i < 3)
            ifd_queue_client_text(3, line.data(), (int)line.size());
    }
    send_client_command(&sock_set);
    EXPECT_EQ(sock_set.client_fd[2], 0);
    EXPECT_EQ(Clientsendqueue[2].nodes, 0);
    EXPECT_NE(sock_set.client_fd[3], 0);  // the other client is served as usual
    char buf[256];
    EXPECT_EQ(read(reader, buf, sizeof buf), (ssize_t)(3 * line.size()));
    // The dropped peer sees its connection end after the bytes that did fit.
    ssize_t n;
    while ((n = read(peer, buf, sizeof buf)) > 0) {
    }
    EXPECT_EQ(n, 0);
    close(peer);
    close(reader);
}

namespace {
long long gFakeNow = 1000;
long long fakeNow() { return gFakeNow; }
}  // namespace

// Over the soft bound a client may stay while it keeps taking bytes, up to its time; one that
// takes nothing goes after the stall time; one back under the bound starts its time afresh.
// The log line says which rule dropped it and how far behind it was.
TEST_F(IfdClientQueue, OverTheSoftBoundAClientGetsItsTime)
{
    sendq_set_clock(fakeNow);
    gFakeNow = 1000;
    const int slow = attach(4);
    const int stopped = attach(5);
    const std::string line = "Some@Path#value\r\n";
    for (int i = 0; i < CLIENT_SENDQ_SOFT_NODES + 30000; ++i) {
        ifd_queue_client_text(4, line.data(), (int)line.size());
        ifd_queue_client_text(5, line.data(), (int)line.size());
    }
    send_client_command(&sock_set);
    ASSERT_NE(sock_set.client_fd[4], 0);
    ASSERT_NE(sock_set.client_fd[5], 0);
    char buf[4096];
    // The slow reader takes a little every pass; the stopped one nothing.
    long long t = 0;
    for (; t < CLIENT_SENDQ_SOFT_MS - 100; t += 100) {
        gFakeNow = 1000 + t;
        ASSERT_GT(read(slow, buf, sizeof buf), 0);
        send_client_command(&sock_set);
        if (t + 100 < CLIENT_SENDQ_STALL_MS)
            EXPECT_NE(sock_set.client_fd[5], 0) << t;
    }
    EXPECT_EQ(sock_set.client_fd[5], 0);  // gone after the stall time
    EXPECT_NE(sock_set.client_fd[4], 0);  // still reading, still within its time
    ASSERT_GT(Clientsendqueue[4].nodes, CLIENT_SENDQ_SOFT_NODES);
    gFakeNow = 1000 + CLIENT_SENDQ_SOFT_MS;
    ASSERT_GT(read(slow, buf, sizeof buf), 0);
    send_client_command(&sock_set);
    EXPECT_EQ(sock_set.client_fd[4], 0);  // still over at the end of its time
    std::ifstream in(root.at("/var/log2/Tessind.log"));
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("client_fd[5] == ["), std::string::npos) << log;
    EXPECT_NE(log.find("the peer takes nothing, its send queue over the soft bound for 2000 ms, ["),
              std::string::npos) << log;
    EXPECT_NE(log.find("its send queue stayed over the soft bound for 10000 ms, ["), std::string::npos)
        << log;
    close(slow);
    close(stopped);

    // Back under the bound, a client's time over it starts again.
    const int burst = attach(6);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < CLIENT_SENDQ_SOFT_NODES + 10; ++i)
            ifd_queue_client_text(6, line.data(), (int)line.size());
        gFakeNow += CLIENT_SENDQ_SOFT_MS / 2;
        send_client_command(&sock_set);
        ASSERT_NE(sock_set.client_fd[6], 0) << round;
        gFakeNow += CLIENT_SENDQ_STALL_MS / 2;
        while (Clientsendqueue[6].nodes > 0) {
            while (read(burst, buf, sizeof buf) > 0) {
            }
            send_client_command(&sock_set);
        }
        ASSERT_NE(sock_set.client_fd[6], 0) << round;
    }
    close(burst);
}

// A client whose socket was full at its pass is watched for room; one with nothing queued is not.
TEST_F(IfdClientQueue, FullSocketsAreWatchedForRoom)
{
    const int full = attach(9);
    const int idle = attach(10);
    const std::string big(200000, 'z');
    ifd_queue_client_text(9, big.data(), (int)big.size());
    send_client_command(&sock_set);
    ASSERT_GT(Clientsendqueue[9].nodes, 0);
    fd_set wr;
    FD_ZERO(&wr);
    const int maxfd = sendq_watch_full_sockets(&sock_set, &wr, 0);
    EXPECT_TRUE(FD_ISSET(sock_set.client_fd[9], &wr));
    EXPECT_FALSE(FD_ISSET(sock_set.client_fd[10], &wr));
    EXPECT_EQ(maxfd, sock_set.client_fd[9]);
    close(full);
    close(idle);
}

TEST_F(IfdClientQueue, SlowPeerKeepsItsRest)
{
    int peer = attach(1);
    std::string big(200000, 'x');
    ifd_queue_client_text(1, big.data(), (int)big.size());
    send_client_command(&sock_set);
    ASSERT_EQ(Clientsendqueue[1].nodes, 1);
    int left = Clientsendqueue[1].head->length;
    EXPECT_GT(left, 0);
    EXPECT_LT(left, (int)big.size());
    size_t got = 0;
    char buf[65536];
    for (int i = 0; i < 1000 && got < big.size(); ++i) {
        ssize_t n = read(peer, buf, sizeof buf);
        if (n > 0)
            got += (size_t)n;
        send_client_command(&sock_set);
    }
    EXPECT_EQ(got, big.size());
    EXPECT_EQ(Clientsendqueue[1].nodes, 0);
    close(peer);
}

TEST_F(IfdClientQueue, QueuedLinesDoNotOutliveTheirClient)
{
    int peer = attach(3);
    ifd_queue_client_text(3, "Old@Line#1\r\n", 12);
    net_drop_client(&sock_set, 3, "test");
    close(peer);
    int next = attach(3);  // the next client takes the same id
    send_client_command(&sock_set);
    char buf[64];
    EXPECT_EQ(read(next, buf, sizeof buf), -1);  // nothing was sent to it
    close(next);
}

namespace {
std::string numbered(int i) { return "Slow@Line@" + std::to_string(i) + "#" + std::to_string(i * 7) + "\r\n"; }

// Everything readable on fd now, in chunks of at most `chunk` bytes.
std::string drain(int fd, size_t chunk)
{
    std::string got;
    std::vector<char> buf(chunk);
    ssize_t n;
    while ((n = read(fd, buf.data(), buf.size())) > 0)
        got.append(buf.data(), (size_t)n);
    return got;
}
}  // namespace

TEST_F(IfdClientQueue, SlowReaderGetsEveryLineInOrder)
{
    // Shared lines (one copy for both clients) and lines of their own, interleaved: a line cut
    // by the slow client's short write must still reach the other client whole. Every third
    // line of its own gives nodes of a line each (copied together into one write); every 500th
    // gives long runs of shared lines between them, that leave as segments of their own.
    for (int own : {3, 500}) {
        SCOPED_TRACE(own);
        int slow = attach(1);
        int fast = attach(2);
        int small = 2048;
        setsockopt(slow, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        std::string want1, want2;
        for (int i = 0; i < 3000; ++i) {
            std::string l = numbered(i);
            if (i % own == 0) {
                ifd_queue_client_text(1, l.data(), (int)l.size());
                want1 += l;
            } else {
                const SendLine s = sendq_line_make(l.data(), (int)l.size());
                if (own == 3) {
                    ifd_queue_client_line(1, s);
                    ifd_queue_client_line(2, s);
                } else {
                    ifd_queue_clients_line(1u << 1 | 1u << 2, s);
                }
                want1 += l;
                want2 += l;
            }
        }
        std::string got1, got2;
        for (int pass = 0; pass < 20000 && got1.size() < want1.size(); ++pass) {
            send_client_command(&sock_set);
            got2 += drain(fast, 65536);
            char buf[97];  // a reader that takes a little at a time
            ssize_t n = read(slow, buf, sizeof buf);
            if (n > 0)
                got1.append(buf, (size_t)n);
        }
        EXPECT_EQ(got1, want1);
        EXPECT_EQ(got2, want2);
        EXPECT_EQ(Clientsendqueue[1].nodes, 0);
        EXPECT_EQ(Clientsendqueue[1].bytes, 0);
        EXPECT_NE(sock_set.client_fd[1], 0);
        close(slow);
        close(fast);
        for (int cid : {1, 2})
            net_drop_client(&sock_set, cid, "case end");
    }
}

TEST_F(IfdClientQueue, FullSocketForManyPassesDoesNotDelayOthers)
{
    int stuck = attach(4);
    int live = attach(5);
    std::string wantStuck;
    for (int pass = 0; pass < 200; ++pass) {
        std::string mine;
        for (int k = 0; k < 20; ++k) {
            std::string l = numbered(pass * 20 + k);
            const SendLine s = sendq_line_make(l.data(), (int)l.size());
            ifd_queue_client_line(4, s);
            ifd_queue_client_line(5, s);
            wantStuck += l;
            mine += l;
        }
        send_client_command(&sock_set);
        // The reading client has this pass's lines at once, whatever waits for the other; the
        // waiting lines are the stuck client's own, no chunk the others' lines are in.
        ASSERT_EQ(drain(live, 65536), mine) << "pass " << pass;
        ASSERT_EQ(Clientsendqueue[4].shared_nodes, 0) << "pass " << pass;
    }
    // The stuck client is under its bounds: kept, with its lines waiting in order.
    ASSERT_NE(sock_set.client_fd[4], 0);
    EXPECT_GT(Clientsendqueue[4].nodes, 0);
    std::string got;
    for (int i = 0; i < 10000 && got.size() < wantStuck.size(); ++i) {
        got += drain(stuck, 65536);
        send_client_command(&sock_set);
    }
    EXPECT_EQ(got, wantStuck);
    close(stuck);
    close(live);
}

// The lines of a pass that lie together in a chunk share one node and leave in one write; each
// still counts as a line toward the client's bound.
TEST_F(IfdClientQueue, SharedLinesOfAPassAreOneNodeAndCountEach)
{
    int reader = attach(7);
    int peer = attach(8);
    std::string want;
    for (int i = 0; i < 50; ++i) {
        std::string l = numbered(i);
        const SendLine s = sendq_line_make(l.data(), (int)l.size());
        ifd_queue_client_line(7, s);
        if (i == 20)
            ifd_queue_client_text(7, "Own@Line#1\r\n", 12);  // a line of its own ends the run
        want += l;
        if (i == 20)
            want += "Own@Line#1\r\n";
    }
    EXPECT_EQ(Clientsendqueue[7].nodes, 51);
    ASSERT_NE(Clientsendqueue[7].head, nullptr);
    EXPECT_EQ(Clientsendqueue[7].head->lines, 21);
    send_client_command(&sock_set);
    EXPECT_EQ(drain(reader, 65536), want);
    EXPECT_EQ(Clientsendqueue[7].nodes, 0);
    // A peer that never reads is over the soft bound by its lines, though its runs are few nodes;
    // the hard bound counts the nodes and bytes it holds, so it is not dropped at once but after
    // the stall time. Lines that come one to a node are dropped at once at the hard node bound
    // (PeerThatNeverReadsIsDropped).
    sendq_set_clock(fakeNow);
    gFakeNow = 1000;
    for (int i = 0; i <= CLIENT_SENDQ_HARD_NODES + 5000; ++i) {
        const std::string l = numbered(i);
        ifd_queue_client_line(8, sendq_line_make(l.data(), (int)l.size()));
    }
    EXPECT_GT(Clientsendqueue[8].nodes, CLIENT_SENDQ_HARD_NODES);
    EXPECT_LT(Clientsendqueue[8].linked, 1000);
    send_client_command(&sock_set);
    EXPECT_NE(sock_set.client_fd[8], 0) << "dropped at once for lines that lie in few nodes";
    gFakeNow += CLIENT_SENDQ_STALL_MS;
    send_client_command(&sock_set);
    EXPECT_EQ(sock_set.client_fd[8], 0) << "a peer that takes nothing stays";
    EXPECT_EQ(Clientsendqueue[8].nodes, 0);
    EXPECT_EQ(Clientsendqueue[8].linked, 0);
    sendq_set_clock(nullptr);
    close(reader);
    close(peer);
}

// A pass of many lines takes chunks beyond the kept one; once every client has its lines, none
// of them is left (the daemon keeps no pass's worth of text between passes).
TEST_F(IfdClientQueue, LargePassLeavesNoChunkBehind)
{
    int big = 1 << 20;
    int a = attach(3), b = attach(4);
    for (int fd : {a, b})
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
    for (int cid : {3, 4})
        setsockopt(sock_set.client_fd[cid], SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
    // A first small pass: what stays from it is kept whatever the size of the passes after it.
    ifd_queue_clients_line(1u << 3 | 1u << 4, sendq_line_make("First@Line#1\r\n", 14));
    send_client_command(&sock_set);
    std::string want = "First@Line#1\r\n";
    EXPECT_EQ(drain(a, 65536), want);
    EXPECT_EQ(drain(b, 65536), want);
    const int before = ifd_get_memalloccnt();
    want.clear();
    for (int i = 0; i < 4000; ++i) {
        const std::string l = numbered(i);
        ifd_queue_clients_line(1u << 3 | 1u << 4, sendq_line_make(l.data(), (int)l.size()));
        want += l;
    }
    ASSERT_GT(want.size(), (size_t)(64 << 10));  // more than one large chunk
    std::string gotA, gotB;
    for (int i = 0; i < 100 && (Clientsendqueue[3].nodes || Clientsendqueue[4].nodes); ++i) {
        send_client_command(&sock_set);
        gotA += drain(a, 65536);
        gotB += drain(b, 65536);
    }
    gotA += drain(a, 65536);
    gotB += drain(b, 65536);
    EXPECT_EQ(gotA, want);
    EXPECT_EQ(gotB, want);
    EXPECT_EQ(ifd_get_memalloccnt(), before);
    close(a);
    close(b);
}

TEST_F(IfdClientQueue, PeerOverTheByteBoundIsDropped)
{
    int peer = attach(6);
    // Few nodes, many bytes: the byte bound drops it as the node bound would.
    std::string big(CLIENT_SENDQ_HARD_BYTES / 4 + 1, 'y');
    for (int i = 0; i < 5; ++i)
        ifd_queue_client_text(6, big.data(), (int)big.size());
    EXPECT_LT(Clientsendqueue[6].nodes, CLIENT_SENDQ_HARD_NODES);
    send_client_command(&sock_set);
    EXPECT_EQ(sock_set.client_fd[6], 0);
    EXPECT_EQ(Clientsendqueue[6].nodes, 0);
    EXPECT_EQ(Clientsendqueue[6].bytes, 0);
    close(peer);
}

namespace {
std::vector<std::string> queued_texts(int cid)
{
    std::vector<std::string> out;
    for (const SendQueueNode* n = Clientsendqueue[cid].head; n; n = n->next)
        out.emplace_back(n->data, (size_t)n->length);
    return out;
}
}  // namespace

TEST_F(IfdClientQueue, NodeMemoryIsReusedAndGivenBack)
{
    int peer = attach(7);
    int big = 1 << 20;
    setsockopt(peer, SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
    const int before = ifd_get_memalloccnt();
    const int lines = 20 * SENDQ_SLAB_NODES + 5;
    std::string want;
    for (int i = 0; i < lines; ++i) {
        std::string l = numbered(i);
        ifd_queue_client_text(7, l.data(), (int)l.size());
        want += l;
    }
    // Every node and its text count as blocks, as separate heap nodes did.
    EXPECT_EQ(ifd_get_memalloccnt(), before + 2 * lines);
    // A small first slab, then full ones.
    EXPECT_EQ(Clientsendqueue[7].nslabs,
              1 + (lines - SENDQ_FIRST_SLAB_NODES + SENDQ_SLAB_NODES - 1) / SENDQ_SLAB_NODES);
    std::string got;
    for (int i = 0; i < 1000 && Clientsendqueue[7].nodes > 0; ++i) {
        send_client_command(&sock_set);
        got += drain(peer, 65536);
    }
    got += drain(peer, 65536);
    EXPECT_EQ(got, want);
    // Emptied: the slabs beyond the kept ones are gone, the next lines reuse the rest.
    EXPECT_EQ(ifd_get_memalloccnt(), before);
    EXPECT_EQ(Clientsendqueue[7].nslabs, (int)SENDQ_KEEP_SLABS);
    for (int i = 0; i < 3; ++i)
        ifd_queue_client_text(7, numbered(i).data(), (int)numbered(i).size());
    EXPECT_EQ(Clientsendqueue[7].nslabs, (int)SENDQ_KEEP_SLABS);
    // A dropped queue keeps none.
    remove_all_client_sendqueue(7);
    EXPECT_EQ(Clientsendqueue[7].nslabs, 0);
    EXPECT_EQ(ifd_get_memalloccnt(), before);
    close(peer);
}

TEST_F(IfdClientQueue, NodesFreedFromTheMiddleAreReusedInOrder)
{
    // No socket: the queue is only filled and taken apart here.
    for (int i = 0; i < 6; ++i)
        ifd_queue_client_text(8, numbered(i).data(), (int)numbered(i).size());
    SendQueue* q = &Clientsendqueue[8];
    sendq_unlink_free(q, q->head->next);        // line 1
    sendq_unlink_free(q, q->tail->prev->prev);  // line 3
    for (int i = 6; i < 9; ++i)
        ifd_queue_client_text(8, numbered(i).data(), (int)numbered(i).size());
    std::vector<std::string> want;
    for (int i : {0, 2, 4, 5, 6, 7, 8})
        want.push_back(numbered(i));
    EXPECT_EQ(queued_texts(8), want);
    EXPECT_EQ(q->nodes, 7);
    EXPECT_EQ(q->tail->next, nullptr);
    EXPECT_EQ(q->head->prev, nullptr);
    remove_all_client_sendqueue(8);
    EXPECT_EQ(q->head, nullptr);
    EXPECT_EQ(q->tail, nullptr);
}

// A client whose socket stays full is said once in the log, not on every pass; once it takes
// lines again, a later full socket is said again.
TEST_F(IfdClientQueue, FullSocketIsLoggedOncePerStall)
{
    int stuck = attach(4);
    const std::string log = root.at("/var/log2/Tessind.log");
    const char* said = "send_client_command: ERROR on send() returns";
    const int before = CountInFile(log, said);
    auto fill = [&](int from) {
        for (int pass = 0; pass < 50; ++pass) {
            for (int k = 0; k < 20; ++k) {
                std::string l = numbered(from + pass * 20 + k);
                ifd_queue_client_text(4, l.data(), (int)l.size());
            }
            send_client_command(&sock_set);
        }
    };
    fill(0);
    ASSERT_NE(sock_set.client_fd[4], 0);
    EXPECT_EQ(CountInFile(log, said), before + 1);
    for (int i = 0; i < 10000 && Clientsendqueue[4].nodes > 0; ++i) {
        drain(stuck, 65536);
        send_client_command(&sock_set);
    }
    fill(1000);
    EXPECT_EQ(CountInFile(log, said), before + 2);
    close(stuck);
}

// What held a client's lines past their pass: each line that waits for a full socket is counted
// the first pass it waits, however many passes it waits; the lines that go with a client dropped
// over its queue bound are counted as dropped; a client that takes everything adds nothing.
TEST_F(IfdClientQueue, LinesHeldPastTheirPassAreCountedOnceEach)
{
    const std::string line = "Held@Line#1234\r\n";
    auto queue = [&](int cid, int n) {
        for (int i = 0; i < n; ++i)
            ifd_queue_client_text(cid, line.data(), (int)line.size());
    };
    const SendHeldLines start = sendq_held_lines();
    auto waited = [&] { return sendq_held_lines().waited - start.waited; };
    auto dropped = [&] { return sendq_held_lines().dropped - start.dropped; };

    int reader = attach(2);
    queue(2, 50);
    send_client_command(&sock_set);
    EXPECT_EQ(drain(reader, 65536).size(), 50 * line.size());
    EXPECT_EQ(waited(), 0u) << "every line went in its pass";

    int slow = attach(1);
    int small = 2048;
    setsockopt(slow, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    queue(1, 2000);
    send_client_command(&sock_set);
    const uint64_t kept = (uint64_t)Clientsendqueue[1].nodes;
    ASSERT_GT(kept, 0u) << "the socket took everything: nothing to count";
    EXPECT_EQ(waited(), kept);
    send_client_command(&sock_set);
    send_client_command(&sock_set);
    EXPECT_EQ(waited(), kept) << "a line that waits again is not counted again";
    queue(1, 5);
    send_client_command(&sock_set);
    EXPECT_EQ(waited(), kept + 5);
    std::string got;
    for (int pass = 0; pass < 20000 && Clientsendqueue[1].nodes > 0; ++pass) {
        got += drain(slow, 65536);
        send_client_command(&sock_set);
    }
    got += drain(slow, 65536);
    EXPECT_EQ(got.size(), 2005 * line.size());
    EXPECT_EQ(waited(), kept + 5) << "lines that waited and then went are not counted again";
    EXPECT_EQ(dropped(), 0u);

    int stuck = attach(3);
    const int total = CLIENT_SENDQ_HARD_NODES + 5000;
    queue(3, total);
    const uint64_t before = waited();
    send_client_command(&sock_set);
    ASSERT_EQ(sock_set.client_fd[3], 0) << "not dropped";
    std::string taken;
    char buf[65536];
    ssize_t n;
    while ((n = read(stuck, buf, sizeof buf)) > 0)
        taken.append(buf, (size_t)n);
    // A line cut by the last write did not reach the client whole: it went with the client.
    const uint64_t unsent = (uint64_t)total - taken.size() / line.size();
    EXPECT_EQ(dropped(), unsent);
    EXPECT_EQ(waited() - before, unsent) << "the dropped lines had waited in that pass";
    close(stuck);
    close(slow);
    close(reader);
}

// Lines queued for several clients at once gather into runs; whatever comes between them (a line
// for other clients, a text of a client's own, a chunk that fills, a client that goes) must leave
// every client with exactly its own lines in the order they were made, counted line by line.
TEST_F(IfdClientQueue, LinesForSeveralClientsKeepEachClientsOrder)
{
    struct Case {
        const char* name;
        std::vector<uint32_t> masks;  // the clients of each line, round and round
        int ownEvery;                 // every n-th line a text of client 1's own (0: none)
        int bigEvery;                 // every n-th line long enough to fill a chunk soon (0: none)
        int dropAt;                   // client 3 goes after this many lines (-1: stays)
    };
    const Case cases[] = {
        {"one set of clients", {0x1e}, 0, 0, -1},
        {"sets that alternate", {0x1e, 0x06, 0x1e, 0x10}, 0, 0, -1},
        {"own texts between", {0x1e, 0x0a}, 7, 0, -1},
        {"chunks that fill", {0x1e, 0x1e, 0x0c}, 0, 5, -1},
        {"a client that goes", {0x1e, 0x08, 0x1e}, 11, 9, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int peer[5] = {-1, -1, -1, -1, -1};
        for (int cid = 1; cid <= 4; ++cid)
            peer[cid] = attach(cid);
        std::string want[5];
        int lines[5] = {};
        for (int i = 0; i < 400; ++i) {
            if (i == c.dropAt) {
                net_drop_client(&sock_set, 3, "test");
                want[3].clear();
                lines[3] = 0;
            }
            std::string l = numbered(i);
            if (c.bigEvery && i % c.bigEvery == 0)
                l.insert(0, std::string(9000, 'b'));
            const uint32_t to = c.masks[(size_t)i % c.masks.size()] &
                                ~(sock_set.client_fd[3] ? 0u : 1u << 3);
            ifd_queue_clients_line(to, sendq_line_make(l.data(), (int)l.size()));
            for (int cid = 1; cid <= 4; ++cid)
                if (to & (1u << cid)) {
                    want[cid] += l;
                    ++lines[cid];
                }
            if (c.ownEvery && i % c.ownEvery == 0) {
                const std::string own = "Own@Line#" + std::to_string(i) + "\r\n";
                ifd_queue_client_text(1, own.data(), (int)own.size());
                want[1] += own;
                ++lines[1];
            }
        }
        sendq_lines_flush();
        for (int cid = 1; cid <= 4; ++cid) {
            EXPECT_EQ(Clientsendqueue[cid].nodes, lines[cid]) << "client " << cid;
            EXPECT_EQ(Clientsendqueue[cid].bytes, (int64_t)want[cid].size()) << "client " << cid;
        }
        std::string got[5];
        for (int pass = 0; pass < 10000; ++pass) {
            send_client_command(&sock_set);
            bool all = true;
            for (int cid = 1; cid <= 4; ++cid) {
                got[cid] += drain(peer[cid], 65536);
                all = all && got[cid].size() >= want[cid].size();
            }
            if (all)
                break;
        }
        for (int cid = 1; cid <= 4; ++cid) {
            EXPECT_EQ(got[cid], want[cid]) << "client " << cid;
            EXPECT_EQ(Clientsendqueue[cid].nodes, 0) << "client " << cid;
            EXPECT_EQ(Clientsendqueue[cid].shared_nodes, 0) << "client " << cid;
        }
        TearDown();
        for (int fd : peer)
            if (fd >= 0)
                close(fd);
    }
}

// A write pass looks only at the queues that hold something: with every queue empty it writes
// from none, and with one client's line waiting from that queue alone; the line still arrives.
TEST_F(IfdClientQueue, WritePassPassesOverEmptyQueues)
{
    const int peer = attach(5);
    attach(6);
    send_command(&sock_set);
    const uint64_t before = sendq_queues_written();
    send_command(&sock_set);
    EXPECT_EQ(sendq_queues_written(), before);
    const std::string line = "Quiet@Pass#1\r\n";
    ifd_queue_client_text(5, line.data(), (int)line.size());
    send_command(&sock_set);
    EXPECT_EQ(sendq_queues_written(), before + 1);
    char buf[64];
    EXPECT_EQ(read(peer, buf, sizeof buf), (ssize_t)line.size());
    send_command(&sock_set);
    EXPECT_EQ(sendq_queues_written(), before + 1);
}
