// Text client queues: a peer that never reads is dropped once its queue outgrows the bound, and
// lines queued for a client that went away never reach the next client on the same id.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "core/sendq.h"
#include "daemon_fixture.h"

namespace {
class IfdClientQueue : public IfdDaemonTest {
protected:
    void TearDown() override
    {
        for (int& fd : sock_set.client_fd)
            if (fd > 0)
                net_drop_client(&sock_set, (int)(&fd - sock_set.client_fd), "test end");
        recvbuf_initialize();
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
    for (int i = 0; i <= CLIENT_SENDQ_MAX_NODES + 5000; ++i) {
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
