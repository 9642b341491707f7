// The daemon and procsim as real processes, at the level of the links: both processor-side
// links come up, the client tables hold 31 each, the emergency port ends the daemon, a link
// loss is reported and mended, the item and line framing holds across and within writes, a
// second processor connection replaces the first, a client that never reads holds no one up,
// and the command line answers --version and refuses extra arguments.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "support/procs.h"
#include "support/testroot.h"

namespace {

// The panel's report of processor n's link status: 01 OK, 00 NG.
std::string StatusMsg(int n, const char* value)
{
    return "00 04 00 06 00 0B 80 02 0" + std::to_string(n) + " " + value;
}
// The same as one framed item, count included (for raw writes).
std::string StatusItem(int n, const char* value) { return "00 0A " + StatusMsg(n, value); }
std::string StatusLine(int n, const char* text)
{
    return "Info@Processor Status@" + std::to_string(n) + "#" + text + "\r\n";
}

class TessindLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.layOutBoard();
        // Every log line, so that the tests can see what the daemon did.
        root_.write("/usr/local/lib/Tessind/Tessind.ini", "LogInitLevel=0\nInitialRead=0\n");
        sim_ = Proc(root_.path(), "procsim", RoadSimArgs({"--no-tick"}));
        ASSERT_TRUE(ctl_.open());
        tessind_ = Proc(root_.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(ctl_.send("wait panel 15000\nwait proc 15000\ntick on", "ok\nok\nok\n", 32000),
                  "ok\nok\nok\n");
        // Reads of processor 1 are answered (NG), so that a client can wait for its line.
        ctl_.send("seed panel " + StatusMsg(1, "00"));
    }

    std::string log() const { return ReadFile(root_.at("/var/log2/Tessind.log")); }
    bool logHas(const std::string& text, int ms = kEventWaitMs) const
    {
        return Eventually([&] { return log().find(text) != std::string::npos; }, ms);
    }

    // A text client the daemon has taken: its first command has been answered.
    Fd client(const std::string& lines = "")
    {
        Fd fd(ConnectPort(10001));
        EXPECT_GE(fd.get(), 0);
        if (fd.get() >= 0)
            sync(fd, lines);
        return fd;
    }
    // Sends lines, then a read that is answered after them: once the answer is back, the daemon
    // has executed the lines.
    void sync(int fd, const std::string& lines = "")
    {
        SendAll(fd, lines + "get Info@Processor Status@1\n");
        std::string got = ReadUntil(fd, StatusLine(1, "NG"), kEventWaitMs);
        EXPECT_NE(got.find(StatusLine(1, "NG")), std::string::npos) << got << log();
    }

    TestRoot root_;
    Proc sim_, tessind_;
    SimControl ctl_;
};

TEST_F(TessindLink, BothLinksComeUpAndEachClientTableHoldsThirtyOne)
{
    EXPECT_TRUE(logHas("restore_panel_connection, panel_fd == ")) << log();
    EXPECT_TRUE(logHas("accept_proc_connection: proc_fd == ")) << log();
    EXPECT_EQ(ctl_.send("status", "\n"), "ok panel=1 proc=1\n");

    struct Case {
        int port;
        const char* last_taken;
        const char* refused;
    } cases[] = {
        {10001, "accept_inet_client: client_fd[30] == ",
         "accept_inet_client: cannot establish connection anymore on client_listen_fd."},
        {10000, "accept_inet_bin_client: bin_client_fd[30] == ",
         "accept_bin_inet_bin_client: cannot establish connection anymore on bin_client_listen_fd."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        std::vector<Fd> taken;
        for (int i = 0; i < 31; ++i) {
            taken.emplace_back(ConnectPort(c.port));
            ASSERT_GE(taken.back().get(), 0);
        }
        EXPECT_TRUE(logHas(c.last_taken)) << log();
        Fd extra(ConnectPort(c.port));
        ASSERT_GE(extra.get(), 0);
        EXPECT_TRUE(ClosedWithin(extra, kEventWaitMs));
        EXPECT_TRUE(logHas(c.refused)) << log();
        // The 31 stay: the first and the last are still served.
        if (c.port == 10001) {
            sync(taken.front());
            sync(taken.back());
        }
        EXPECT_FALSE(ClosedWithin(taken.front(), 100));
        EXPECT_FALSE(ClosedWithin(taken.back(), 100));
        // A freed entry is taken again by the next client.
        taken.front().reset();
        EXPECT_TRUE(Eventually([&] {
            Fd again(ConnectPort(c.port));
            return again.get() >= 0 && !ClosedWithin(again, 200);
        }));
    }
    EXPECT_TRUE(tessind_.running());
}

TEST_F(TessindLink, EmergencyConnectionEndsTheDaemonAndClosesEverything)
{
    Fd text = client();
    Fd bin(ConnectPort(10000));
    ASSERT_GE(bin.get(), 0);
    EXPECT_TRUE(logHas("accept_inet_bin_client: bin_client_fd[0] == "));
    Fd emerg(ConnectPort(9999));
    ASSERT_GE(emerg.get(), 0);
    ASSERT_TRUE(tessind_.waitExit(10000));
    EXPECT_TRUE(WIFEXITED(tessind_.status()));
    EXPECT_EQ(WEXITSTATUS(tessind_.status()), 0);
    EXPECT_TRUE(ClosedWithin(text, kEventWaitMs));
    EXPECT_TRUE(ClosedWithin(bin, kEventWaitMs));
    EXPECT_TRUE(ClosedWithin(emerg, kEventWaitMs));
    EXPECT_NE(tessind_.output().find("Tessind: Emergency request arrived to emerg_listen_fd == ["),
              std::string::npos);
    EXPECT_TRUE(logHas("accept_emerg_connection: EXIT")) << log();
    EXPECT_TRUE(logHas("close_all_socket: EXIT"));
    EXPECT_TRUE(Eventually([&] { return ctl_.send("status", "\n") == "ok panel=0 proc=0\n"; }));
    // Nothing listens any more.
    EXPECT_LT(ConnectPort(10001, 1), 0);
}

// Either link going down is reported to the clients that asked for status reports, both links
// close, and the daemon takes them up again once the peer is back.
TEST_F(TessindLink, LinkLossIsReportedAndTheLinksComeBack)
{
    for (const char* link : {"proc", "panel"}) {
        SCOPED_TRACE(link);
        Fd a = client("put Info@Status Report#true\n");
        Fd b = client("put Info@Status Report#true\n");
        Fd quiet = client();
        EXPECT_EQ(ctl_.send(std::string("drop ") + link), "ok\n");
        // The loss is reported at once; the procsim end of the other link may come back and be
        // closed again before this read, and that close is reported too: "NG" lines only.
        const std::string ng = "CONNECT@Status#NG\r\n";
        for (int fd : {a.get(), b.get()}) {
            std::string got = ReadUntil(fd, "\r\n", 5000);
            ASSERT_GE(got.size(), ng.size()) << got;
            for (size_t at = 0; at < got.size(); at += ng.size())
                EXPECT_EQ(got.substr(at, ng.size()), ng) << got;
        }
        EXPECT_TRUE(Eventually([&] {
            std::string s = ctl_.send("status", "\n");
            return s.find(std::string(link) + "=0") != std::string::npos;
        }));
        EXPECT_EQ(ctl_.send(std::string("restore ") + link), "ok\n");
        EXPECT_EQ(ctl_.send("wait panel 15000\nwait proc 15000", "ok\nok\n", 32000), "ok\nok\n");
        // While one link is still down the other may open and close again, and each close is
        // reported: only "NG" lines may come before the "OK".
        for (int fd : {a.get(), b.get()}) {
            std::string got = ReadUntil(fd, "CONNECT@Status#OK\r\n", kEventWaitMs);
            const std::string ok = "CONNECT@Status#OK\r\n";
            ASSERT_GE(got.size(), ok.size()) << got;
            EXPECT_EQ(got.substr(got.size() - ok.size()), ok) << got;
            std::string before = got.substr(0, got.size() - ok.size());
            for (size_t at = 0; at < before.size(); at += ng.size())
                EXPECT_EQ(before.substr(at, ng.size()), ng) << got;
        }
        // The clients stay connected through the loss, and the one that did not ask heard
        // nothing of it.
        sync(a);
        std::string q = ReadFor(quiet, 100);
        EXPECT_EQ(q.find("CONNECT@"), std::string::npos) << q;
        sync(quiet);
    }
    EXPECT_TRUE(tessind_.running());
}

// Items from the panel link, in writes cut and joined in every way: each good item reaches a
// subscriber of the processor status rows, a bad one is logged as an error packet, and the link
// stays up.
TEST_F(TessindLink, LinkItemsAreFramedAcrossAndWithinWrites)
{
    Fd sub = client("add Info@Processor Status@2\nadd Info@Processor Status@3\n");
    const std::string oversize = "4E 20 " + [] {
        std::string s;
        for (int i = 0; i < 20000; ++i)
            s += "00 ";
        return s;
    }();
    struct Case {
        const char* name;
        std::string lines;     // control lines for procsim
        const char* wanted;    // value line of processor 2 that must arrive (OK or NG, alternating)
        const char* logged;    // daemon log text, or ""
    } cases[] = {
        {"split after one byte", "split panel 1 " + StatusMsg(2, "01"), "OK", ""},
        {"split inside the head", "split panel 7 " + StatusMsg(2, "00"), "NG",
         "this must be sequential packet"},
        {"split in the count", "raw panel 00\nraw panel 0A " + StatusMsg(2, "01"), "OK",
         ""},
        {"two items in one write", "raw panel " + StatusItem(3, "01") + " " + StatusItem(2, "00"),
         "NG", ""},
        {"count 0 before an item", "raw panel 00 00 " + StatusItem(2, "01"), "OK", ""},
        {"host 7 is an error packet",
         "raw panel 00 04 07 00 01 00 " + StatusItem(3, "00") + "\nsend panel " + StatusMsg(2, "00"),
         "NG", "##### ERROR PACKET #####"},
        {"host message count 0", "raw panel 00 03 01 00 00 " + StatusItem(3, "00") +
                                     "\nsend panel " + StatusMsg(2, "01"),
         "OK", "recv_panel_command: process_proc_command returns -1, ignore this packet."},
        {"an item larger than any slot is skipped",
         "raw panel " + oversize + " " + StatusItem(2, "00"), "NG",
         "exceeds the receive slot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string oks;
        for (long i = 0; i <= std::count(c.lines.begin(), c.lines.end(), '\n'); ++i)
            oks += "ok\n";
        EXPECT_EQ(ctl_.send(c.lines, oks), oks);
        std::string want = StatusLine(2, c.wanted);
        std::string got = ReadUntil(sub, want, kEventWaitMs);
        EXPECT_NE(got.find(want), std::string::npos) << got;
        if (*c.logged) {
            EXPECT_TRUE(logHas(c.logged)) << log();
        }
    }
    EXPECT_EQ(ctl_.send("status", "\n"), "ok panel=1 proc=1\n");
    EXPECT_TRUE(tessind_.running());
}

// The processor link uses the same framing: a message for an unknown host is an error packet
// of that link, and the daemon carries on.
TEST_F(TessindLink, UnknownHostOnTheProcessorLinkIsAnErrorPacket)
{
    EXPECT_EQ(ctl_.send("raw proc 00 04 07 00 01 00"), "ok\n");
    EXPECT_TRUE(logHas("recv_proc_command: process_proc_command returns -1, ignore this packet."))
        << log();
    EXPECT_TRUE(logHas("##### ERROR PACKET #####"));
    EXPECT_EQ(ctl_.send("split proc 1 01 00 03 00 01 02"), "ok\n");
    EXPECT_EQ(ctl_.send("status", "\n"), "ok panel=1 proc=1\n");
    Fd a = client();
    EXPECT_TRUE(tessind_.running());
}

TEST_F(TessindLink, TextLinesAreCutAtCrAndLf)
{
    // CR LF and bare LF mixed, several lines in one write, a line split over two writes.
    Fd a(ConnectPort(10001));
    ASSERT_GE(a.get(), 0);
    SendAll(a, "add Info@Processor Status@2\r\nadd Info@Processor Status@3\n\n\r\nget Info@Proc");
    ReadFor(a, 100);
    SendAll(a, "essor Status@1\r\n");
    EXPECT_EQ(ReadUntil(a, "\r\n", 5000), StatusLine(1, "NG"));
    ctl_.send("send panel " + StatusMsg(2, "01") + "\nsend panel " + StatusMsg(3, "01"), "ok\nok\n");
    std::string got = ReadUntil(a, StatusLine(3, "OK"), kEventWaitMs);
    EXPECT_NE(got.find(StatusLine(2, "OK")), std::string::npos) << got;
    EXPECT_NE(got.find(StatusLine(3, "OK")), std::string::npos) << got;

    // A long line that fits the slot is taken as a line; the client goes on being served.
    sync(a, std::string(16000, 'x') + "\n");

    // A line that outgrows the slot without CR or LF: that client is closed, the others and
    // the daemon go on.
    Fd big = client();
    std::string flood(17000, 'y');
    SendAll(big, flood);
    EXPECT_TRUE(ClosedWithin(big, kEventWaitMs));
    sync(a);
    Fd after = client();
    EXPECT_TRUE(tessind_.running());
}

TEST_F(TessindLink, SecondProcessorConnectionReplacesTheFirst)
{
    Fd a = client("put Info@Status Report#true\nadd Info@Processor Status@2\n");
    Fd other(ConnectPort(9800));
    ASSERT_GE(other.get(), 0);
    EXPECT_TRUE(logHas("must be the invalid socket, should be closed.")) << log();
    // procsim lost its link, connects again, and so replaces the newcomer in turn.
    EXPECT_TRUE(ClosedWithin(other, kEventWaitMs));
    EXPECT_EQ(ctl_.send("wait panel 15000\nwait proc 15000", "ok\nok\n", 32000), "ok\nok\n");
    std::string got = ReadUntil(a, "CONNECT@Status#OK\r\n", kEventWaitMs);
    EXPECT_NE(got.find("CONNECT@Status#OK\r\n"), std::string::npos) << got;
    // The replaced link takes the panel link down and up once more; an item sent across that
    // restart is lost with the connection, so it is sent again until it comes through.
    got.clear();
    // Short tries, again until one comes through.
    Eventually([&] {
        ctl_.send("send panel " + StatusMsg(2, "01"));
        got += ReadUntil(a, StatusLine(2, "OK"), 1000);
        return got.find(StatusLine(2, "OK")) != std::string::npos;
    });
    EXPECT_NE(got.find(StatusLine(2, "OK")), std::string::npos) << got;
}

TEST_F(TessindLink, ClientThatNeverReadsHoldsNoOneUp)
{
    // The sleeper takes a small receive buffer and never reads; lines for it pile up.
    int small = 2048;
    Fd sleeper(ConnectPort(10001));
    ASSERT_GE(sleeper.get(), 0);
    setsockopt(sleeper, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    std::string gets;
    for (int i = 0; i < 200; ++i)
        gets += "get Info@Processor Status@1\n";
    SendAll(sleeper, "add Info@Processor Status@2\n" + gets);
    Fd reader = client("add Info@Processor Status@2\n");
    for (int i = 0; i < 40; ++i) {
        const char* v = i % 2 ? "00" : "01";
        ctl_.send("send panel " + StatusMsg(2, v));
        std::string want = StatusLine(2, i % 2 ? "NG" : "OK");
        std::string got = ReadUntil(reader, want, kEventWaitMs);
        ASSERT_NE(got.find(want), std::string::npos) << "change " << i << ": " << got;
    }
    EXPECT_TRUE(tessind_.running());
}

TEST(TessindCommandLine, VersionAndUsage)
{
    TestRoot root;
    RunResult v = RunToEnd(root.path(), "Tessind", {"--version"});
    EXPECT_EQ(v.exitCode, 0);
    EXPECT_TRUE(std::regex_search(v.output, std::regex(R"(Tessind \[[^\]\n]+\], built on \[[^\]\n]+\]\n)")))
        << v.output;
    for (std::vector<std::string> args : {std::vector<std::string>{"127.0.0.1", "extra"},
                                          std::vector<std::string>{"--version", "a", "b"}}) {
        RunResult u = RunToEnd(root.path(), "Tessind", args);
        EXPECT_EQ(u.exitCode, 0);
        EXPECT_NE(u.output.find("usage: Tessind [SRV_ADDR (hostname or IP)]\n"), std::string::npos)
            << u.output;
        EXPECT_EQ(u.output.find("built on"), std::string::npos) << u.output;
    }
}
}  // namespace
