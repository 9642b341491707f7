// The daemon links without a daemon: receive framing through the feed seam, the send queues
// over socket pairs, the pause line, short and failing writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "base/page.h"
#include "pages/macros/mmrecord.h"
#include "support/testroot.h"
#include "util/alloc.h"
#include "util/log.h"

namespace {

// Time as the link code sees it; it moves only when a test or fakeDelay changes it.
uint32_t g_now = 1000;
std::vector<uint32_t> g_delays;
int g_peer = -1;                   // the daemon's end of the text socket pair
std::vector<std::string> g_onWire;  // what the peer had received when each delay began

// Takes whatever has arrived without waiting: with MSG_DONTWAIT an empty socket gives -1, and a
// closed one 0, and both end the loop.
std::string drainPeer(int fd)
{
    std::string s;
    char buf[65536];
    ssize_t n;
    while ((n = recv(fd, buf, sizeof buf, MSG_DONTWAIT)) > 0)
        s.append(buf, n);
    return s;
}

uint32_t fakeTicks() { return g_now; }
void fakeDelay(uint32_t ms)
{
    g_delays.push_back(ms);
    // One entry for each delay, empty when no peer is set, so g_onWire and g_delays have matching
    // indexes.
    g_onWire.push_back(g_peer >= 0 ? drainPeer(g_peer) : "");
    g_now += ms;
}

// Tests the link code with no daemon. Bytes come in through Net_TestFeed or through one end of a
// socket pair, and queued output is looked at in the queue or read at the other end. The clock is
// faked, and the allocation count taken in SetUp lets tests check that sent messages give their
// memory back.
class NetlinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Net_TestReset();
        // With this off, a link that is down stays down until attach(), so no test here reaches
        // for a daemon on the real ports.
        Net_TestSetAutoConnect(false);
        Kw4_SetClock(fakeTicks, fakeDelay);
        g_delays.clear();
        g_onWire.clear();
        g_peer = -1;
        // The menu macro recorder keeps the last touch's lines in one block of its own, taken
        // at the first line sent: taken here, so that the count below is the link's alone.
        MM_Recorder_Reset();
        mm_protcol_get("put NetlinkTest@Prime#1\n");
        // The baseline for the memory checks: once the queues are empty, UsedMemPtr has to be back
        // at this value.
        mem_ = UsedMemPtr;
    }
    void TearDown() override
    {
        Net_TestReset();
        MM_Recorder_Reset();
        Kw4_SetClock(nullptr, nullptr);
        // Closes the daemon's ends. A test that closes one itself must also clear peers_, or the
        // same descriptor number would be closed twice.
        for (int fd : peers_)
            close(fd);
        g_peer = -1;
    }
    // Connects the link to a fresh socket pair; returns the daemon's end.
    int attach(int link)
    {
        int sv[2];
        EXPECT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, sv));
        Net_TestAttach(link, sv[0]);
        peers_.push_back(sv[1]);
        return sv[1];
    }
    // Asks 200 times, which also limits it to 200 lines; a test with more needs a loop of its own.
    static std::vector<std::string> lines()
    {
        std::vector<std::string> out;
        // Null only says "nothing now": a dropped line also gives null, so keep asking.
        for (int i = 0; i < 200; ++i)
            if (char* l = Net_ReceiveCommand())
                out.push_back(l);
        return out;
    }
    static std::vector<std::string> frames()
    {
        std::vector<std::string> out;
        // The length field does not count its own two bytes. For the bytes 08 00 the frame is 8 +
        // 2 = 10 bytes long.
        for (int i = 0; i < 200; ++i)
            if (unsigned char* f = Net_ReceiveBinCommand())
                out.emplace_back((char*)f, (f[0] | (f[1] << 8)) + 2);
        return out;
    }
    int mem_ = 0;
    std::vector<int> peers_;
};

// ---------------------------------------------------------------- text receive

struct TextCase {
    const char* name;
    std::vector<std::string> reads;     // each fed, then every complete line taken
    std::vector<std::string> expected;  // all lines handed out, in order
};

std::string big(size_t n, char c = 'x') { return std::string(n, c); }

// 1023 characters are the longest line delivered. At 1024 the line is dropped up to its line end,
// even if that comes reads later: "tail" goes too, and the "\r" before OK#1 ends the dropped part.
// In the last row the literal is split after \0 because "\01" would be read as one octal escape;
// the 5 bytes are A, #, NUL, 1 and LF.
const TextCase kTextCases[] = {
    {"CrLfRunsBetweenLines", {"A#1\r\n\r\nB#2\n"}, {"A#1", "B#2"}},
    {"TwoLinesOneRead", {"A#1\r\nB#2\r\n"}, {"A#1", "B#2"}},
    {"LineSplitOverReads", {"Swit", "cher@X#1", "2\r\n"}, {"Switcher@X#12"}},
    {"CrLfSplitOverReadsMakesNoEmptyLine", {"A#1\r", "\nB#2\r", "\n"}, {"A#1", "B#2"}},
    {"CrAloneEndsLine", {"A#1\rB#2\r"}, {"A#1", "B#2"}},
    {"LeadingLineEndsSkipped", {"\r\n\n\r", "Page\n"}, {"Page"}},
    {"NoLineEndStaysPending", {"A#1"}, {}},
    {"LineOf1023Delivered", {big(1023) + "\n"}, {big(1023)}},
    {"LineOf1023SplitDelivered", {big(600), big(423) + "\r\nB#2\r\n"}, {big(1023), "B#2"}},
    {"Over1023DroppedThenNextLine", {big(1024), "\nOK#1\n"}, {"OK#1"}},
    {"RestOfDroppedLineDroppedToo", {big(1024), "tail", "\rOK#1\n"}, {"OK#1"}},
    {"TailOfLongLineIsNoLine", {big(1500) + "\nOK#1\n"}, {"OK#1"}},
    {"NulBytesDropped", {std::string("A#\0" "1\n", 5)}, {"A#1"}},
};

// GoogleTest finds this by the argument's type and prints the name on a failure, not the long raw
// data.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextReceive : public NetlinkTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextReceive, Lines)
{
    std::vector<std::string> got;
    for (const std::string& r : GetParam().reads) {
        // All complete lines are taken after each feed, so a line split over two reads has to
        // survive in the link's buffer while nothing can be delivered.
        Net_TestFeed(NET_TEXT, r.data(), r.size());
        for (const std::string& l : lines())
            got.push_back(l);
    }
    EXPECT_EQ(GetParam().expected, got);
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Framing, TextReceive, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetlinkTest, ManyLinesInOneFeedComeOutOneACall)
{
    std::string all;
    for (int i = 0; i < 300; ++i)
        all += "P@" + std::to_string(i) + "#v\r\n";
    Net_TestFeed(NET_TEXT, all.data(), all.size());
    int n = 0;
    // Stopping at the first null is right here: no line in this feed is dropped, so null can only
    // mean that none is left.
    while (char* l = Net_ReceiveCommand()) {
        EXPECT_EQ("P@" + std::to_string(n) + "#v", std::string(l));
        ++n;
    }
    EXPECT_EQ(300, n);
}

// ---------------------------------------------------------------- binary receive

std::string frame(uint8_t cmd, uint32_t value, const std::string& payload)
{
    // The command byte and the four value bytes are counted with the payload: "abc" gives 3 + 5 =
    // 8.
    size_t length = payload.size() + 5;
    std::string f;
    f += (char)(length & 0xFF);
    f += (char)(length >> 8);
    f += (char)cmd;
    // Lowest byte first, so 0x200AA becomes AA 00 02 00.
    for (int i = 0; i < 4; ++i)
        f += (char)(value >> (8 * i));
    return f + payload;
}

// Puts a length of the caller's choice before any bytes, so that the two can disagree.
std::string rawLength(int length, const std::string& rest)
{
    return std::string(1, (char)(length & 0xFF)) + std::string(1, (char)(length >> 8)) + rest;
}

struct BinCase {
    const char* name;
    std::vector<std::string> reads;
    std::vector<std::string> expected;
};

// F1 is 10 bytes in all. F2, with no payload, is the shortest frame: length 5, 7 bytes.
const std::string F1 = frame(0x84, 0x200AA, "abc");
const std::string F2 = frame(0x84, 0x1000AA, "");
// 1034 + 5 = 1039, the longest length that is still delivered.
const std::string F1039 = frame(0x84, 0x200AA, big(1034, 'p'));

// In the 1040 row the first read holds 20 filler bytes and F1, 30 of the 1040 announced. F1 is
// therefore swallowed as content, the next 1010 bytes complete the dropped frame, and F2 after
// them arrives. Lengths below 5 cannot hold a header: just that frame is skipped, and what follows
// it in the same read is still taken.
const BinCase kBinCases[] = {
    {"OneFrame", {F1}, {F1}},
    {"TwoFramesOneRead", {F1 + F2}, {F1, F2}},
    {"LengthFieldSplit", {F1.substr(0, 1), F1.substr(1)}, {F1}},
    {"SplitAfterHeader", {F1.substr(0, 7), F1.substr(7) + F2.substr(0, 3), F2.substr(3)}, {F1, F2}},
    {"Length1039Delivered", {F1039}, {F1039}},
    // A frame the daemon can send (its data at most 2048 bytes) but too long to take: what is
    // pending goes, the rest of it is dropped as it comes, and the frames after it arrive.
    {"Length1040DropsAllPending", {rawLength(1040, big(20)) + F1, big(1040 - 20 - F1.size()) + F2}, {F2}},
    {"Length2053RestSkipped", {rawLength(2053, big(1000)), big(1053) + F1}, {F1}},
    // A length no daemon frame has is noise: the next read starts afresh.
    {"NoiseLengthNextReadFresh", {rawLength(0xFFFF, big(20)) + F1, F2}, {F2}},
    {"ShorterThanHeaderDropped", {rawLength(4, "abcd") + F1}, {F1}},
    {"EmptyFrameDropped", {rawLength(0, "") + rawLength(1, "z") + F2}, {F2}},
};

void PrintTo(const BinCase& c, std::ostream* os) { *os << c.name; }

class BinReceive : public NetlinkTest, public ::testing::WithParamInterface<BinCase> {};

TEST_P(BinReceive, Frames)
{
    std::vector<std::string> got;
    for (const std::string& r : GetParam().reads) {
        Net_TestFeed(NET_BIN, r.data(), r.size());
        for (const std::string& f : frames())
            got.push_back(f);
    }
    EXPECT_EQ(GetParam().expected, got);
}

INSTANTIATE_TEST_SUITE_P(Framing, BinReceive, ::testing::ValuesIn(kBinCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetlinkTest, MoreFramesThanTheBufferHoldsAllArrive)
{
    std::string all;
    for (int i = 0; i < 12; ++i)
        all += F1039;  // 12 * 1041 bytes, more than the 8192-byte buffer
    // The feed has to take in all 12492 bytes although the frames are fetched only afterwards.
    Net_TestFeed(NET_BIN, all.data(), all.size());
    EXPECT_EQ(12u, frames().size());
}

// ---------------------------------------------------------------- peer closes

TEST_F(NetlinkTest, PeerClosingMidLineDropsOnlyTheUnfinishedLine)
{
    int peer = attach(NET_TEXT);
    ASSERT_EQ(7, write(peer, "A#1\nB#2", 7));
    EXPECT_EQ(std::vector<std::string>{"A#1"}, lines());
    close(peer);
    // This end is closed already, so it must not stay in the list for TearDown.
    peers_.clear();
    // Reading is what notices the close; it drops the pending "B#2" and sets the descriptor to 0.
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(0, SockFD1);
    peer = attach(NET_TEXT);
    ASSERT_EQ(4, write(peer, "C#3\n", 4));
    // Had the old rest been kept, this would read "B#2C#3".
    EXPECT_EQ(std::vector<std::string>{"C#3"}, lines());
}

TEST_F(NetlinkTest, PeerClosingMidFrameDropsOnlyTheUnfinishedFrame)
{
    int peer = attach(NET_BIN);
    // A whole frame and 4 of the 7 bytes of the next: the length is known, but the frame is
    // incomplete.
    std::string bytes = F1 + F2.substr(0, 4);
    ASSERT_EQ((ssize_t)bytes.size(), write(peer, bytes.data(), bytes.size()));
    EXPECT_EQ(std::vector<std::string>{F1}, frames());
    close(peer);
    peers_.clear();
    EXPECT_TRUE(frames().empty());
    EXPECT_EQ(0, SockFD2);
    peer = attach(NET_BIN);
    // A full F2 has to be read from its first byte. With the 4 old bytes still pending, the
    // framing would be out of step.
    ASSERT_EQ((ssize_t)F2.size(), write(peer, F2.data(), F2.size()));
    EXPECT_EQ(std::vector<std::string>{F2}, frames());
}

// ---------------------------------------------------------------- queueing

TEST_F(NetlinkTest, SendCommandQueuesTheLineWithItsLf)
{
    Net_SendCommand("add Switcher@ME1");
    Net_SendCommandFormat("put %s#%d", "Switcher@ME1@Key1", 3);
    EXPECT_EQ((std::vector<std::string>{"add Switcher@ME1\n", "put Switcher@ME1@Key1#3\n"}),
              Net_PeekTextQueue());
    EXPECT_EQ(2, Net_TextQueueCount());
}

TEST_F(NetlinkTest, LongTextIsCutSoTheLfFits)
{
    std::string text = "put X#" + big(2000);
    // The text is 2006 characters long. 1022 of them are kept and the LF makes 1023, so a cut
    // command is still a complete line.
    Net_SendCommand(text.c_str());
    std::string q = Net_PeekTextQueue().at(0);
    EXPECT_EQ(1023u, q.size());
    EXPECT_EQ(text.substr(0, 1022) + "\n", q);
    // The formatting variant has the same limit.
    Net_SendCommandFormat("put X#%s", big(1500).c_str());
    EXPECT_EQ(1023u, Net_PeekTextQueue().at(1).size());
}

TEST_F(NetlinkTest, LineBreakInsideTextEndsTheCommand)
{
    // What follows the first line break is thrown away, not sent as a second command: "remove B"
    // does not appear in the queue. A "\r\n" at the end leaves just the one LF.
    Net_SendCommand("put A#1\nremove B");
    Net_SendCommand("put C#2\r\n");
    EXPECT_EQ((std::vector<std::string>{"put A#1\n", "put C#2\n"}), Net_PeekTextQueue());
}

// `store` is the mode set before sending, and `exec` is whether the text must set the mark.
struct FreezeCase {
    int store;
    const char* text;
    int exec;
};

TEST_F(NetlinkTest, FreezeCommandsInFreezeStoreModeMarkTheStore)
{
    const FreezeCase cases[] = {
        {1, "put Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true", 1},
        {1, "put Frame Mem@Edit@Freeze@Freeze@Field@PROC2#true", 1},
        {1, "put Frame Mem@Edit@Freeze@Freeze@Frame@PRO", 0},
        {1, "put Frame Mem@Edit@Freeze@StoreV3#M0001,0,0", 0},
        {0, "put Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true", 0},
    };
    for (const FreezeCase& c : cases) {
        GL_FreezeStore = c.store;
        // Cleared for each row, so that a mark from the row before cannot pass for this one's.
        GL_FreezeStore_Exec = 0;
        Net_SendCommand(c.text);
        EXPECT_EQ(c.exec, GL_FreezeStore_Exec) << c.text;
    }
    GL_FreezeStore = GL_FreezeStore_Exec = 0;
}

TEST_F(NetlinkTest, BinaryFrameLayout)
{
    const unsigned char payload[4] = {1, 2, 3, 4};
    // Length 0x0B is 11: command 1, value 4, payload 4 and the closing FF FF 2. The value 0x8100AA
    // goes out as AA 00 81 00.
    EXPECT_EQ(0, Net_SendBinCommand(4, 0x8100AA, payload, 4));
    const unsigned char want[] = {0x0B, 0x00, 0x04, 0xAA, 0x00, 0x81, 0x00, 1, 2, 3, 4, 0xFF, 0xFF};
    EXPECT_EQ(std::string((const char*)want, sizeof want), Net_PeekBinQueue().at(0));
    EXPECT_EQ(0, Net_SendBinCommand(1, 0x200AA, nullptr, 0));
    EXPECT_EQ(std::string("\x07\x00\x01\xAA\x00\x02\x00\xFF\xFF", 9), Net_PeekBinQueue().at(1));
}

TEST_F(NetlinkTest, BinaryPayloadLimits)
{
    // One byte longer than the limit, so that the refused call with 1025 also points at enough
    // data.
    std::string p(1025, 'p');
    EXPECT_EQ(0, Net_SendBinCommand(4, 0x8100AA, p.data(), 1024));
    // 2 length bytes, 5 of header, 1024 of payload and 2 closing bytes make 1033.
    EXPECT_EQ(1033u, Net_PeekBinQueue().at(0).size());
    EXPECT_EQ(-1, Net_SendBinCommand(4, 0x8100AA, p.data(), 1025));
    EXPECT_EQ(-1, Net_SendBinCommand(4, 0x8100AA, p.data(), -1));
    // The refused calls must leave nothing behind in the queue.
    EXPECT_EQ(1, Net_BinQueueCount());
}

// ---------------------------------------------------------------- writing the queues

TEST_F(NetlinkTest, DownLinkKeepsTheQueues)
{
    Net_SendCommand("put A#1");
    Net_SendBinCommand(1, 0x200AA, nullptr, 0);
    // No link is attached and connecting is off. Sending reports -1 and the messages wait for a
    // later connection.
    EXPECT_EQ(-1, Net_SendCommandQueue());
    EXPECT_EQ(-1, Net_SendBinCommandQueue());
    EXPECT_EQ(1, Net_TextQueueCount());
    EXPECT_EQ(1, Net_BinQueueCount());
    EXPECT_EQ(nullptr, Net_ReceiveCommand());
    EXPECT_EQ(nullptr, Net_ReceiveBinCommand());
}

TEST_F(NetlinkTest, FortyLinesLeaveAsThirtyThreeThenSeven)
{
    int peer = attach(NET_TEXT);
    std::string want;
    for (int i = 0; i < 40; ++i) {
        Net_SendCommandFormat("put L#%d", i);
        want += "put L#" + std::to_string(i) + "\n";
    }
    // One call takes at most 33 lines; the other 7 stay for the next one, which is not an error.
    EXPECT_EQ(0, Net_SendCommandQueue());
    std::string first = drainPeer(peer);
    EXPECT_EQ(33, std::count(first.begin(), first.end(), '\n'));
    EXPECT_EQ(7, Net_TextQueueCount());
    EXPECT_EQ(0, Net_SendCommandQueue());
    // Both passes joined must equal the queued text, which checks order and completeness together.
    EXPECT_EQ(want, first + drainPeer(peer));
    EXPECT_EQ(0, Net_TextQueueCount());
    EXPECT_EQ(mem_, UsedMemPtr);
}

TEST_F(NetlinkTest, AllFramesLeaveInOnePass)
{
    int peer = attach(NET_BIN);
    for (int i = 0; i < 100; ++i)
        Net_SendBinCommand(4, 0x8200AA, &i, 1);
    // Unlike text lines, frames have no limit of 33 a pass.
    EXPECT_EQ(0, Net_SendBinCommandQueue());
    // 2 length bytes, 5 of header, 1 of payload and 2 closing bytes.
    EXPECT_EQ(1000u, drainPeer(peer).size());  // 10 bytes a frame
    EXPECT_EQ(0, Net_BinQueueCount());
    EXPECT_EQ(mem_, UsedMemPtr);
}

TEST_F(NetlinkTest, WaitLineSleepsAndNeverReachesTheWire)
{
    // Setting g_peer makes fakeDelay record what had reached the daemon when the pause began.
    g_peer = attach(NET_TEXT);
    Net_SendCommand("put A#1");
    Net_SendCommand("KW4WAIT#2000");
    Net_SendCommand("put B#2");
    EXPECT_EQ(0, Net_SendCommandQueue());
    ASSERT_EQ(std::vector<uint32_t>{2000}, g_delays);
    EXPECT_EQ("put A#1\n", g_onWire.at(0));  // the second line waited
    EXPECT_EQ("put B#2\n", drainPeer(g_peer));
    EXPECT_EQ(0, Net_TextQueueCount());
}

TEST_F(NetlinkTest, WaitLineCountsAsOneOfTheLinesOfAPass)
{
    g_peer = attach(NET_TEXT);
    for (int i = 0; i < 32; ++i)
        Net_SendCommand("put A#1");
    Net_SendCommand("KW4WAIT#1");
    Net_SendCommand("put B#2");
    // 32 lines and the pause make 33, so the pass is full and "put B#2" stays queued.
    EXPECT_EQ(0, Net_SendCommandQueue());
    EXPECT_EQ(1, Net_TextQueueCount());
    EXPECT_EQ(std::vector<uint32_t>{1}, g_delays);
}

TEST_F(NetlinkTest, NegativeWaitDoesNotSleep)
{
    g_peer = attach(NET_TEXT);
    Net_SendCommand("KW4WAIT#-5");
    EXPECT_EQ(0, Net_SendCommandQueue());
    // The delay is asked for with 0. Passed on unchanged as an unsigned value, -5 would be a wait
    // of more than four billion milliseconds.
    EXPECT_EQ(std::vector<uint32_t>{0}, g_delays);
}

// A writer that lets `g_limit` bytes through on its next call, then everything; -1 fails.
long g_limit = 0;
std::string g_written;
// Stands in for the link's write call. The limit holds for one call and is then 0, meaning no
// limit: with g_limit 3 and 8 bytes offered, 3 are written, and the next call takes everything. -1
// fails once without writing. What is let through is noted in g_written and really sent when there
// is a socket.
long limitedWriter(int, int fd, const void* data, size_t n)
{
    if (g_limit < 0) {
        g_limit = 0;
        return -1;
    }
    size_t take = g_limit > 0 && (size_t)g_limit < n ? (size_t)g_limit : n;
    g_limit = 0;
    g_written.append((const char*)data, take);
    return fd >= 0 ? (long)send(fd, data, take, MSG_NOSIGNAL | MSG_DONTWAIT) : (long)take;
}

TEST_F(NetlinkTest, ShortWriteSendsTheRestFirstNextPass)
{
    attach(NET_TEXT);
    // g_written is a global and would still hold the output of an earlier test.
    g_written.clear();
    Net_TestSetWriter(limitedWriter);
    Net_SendCommand("put A#1");
    Net_SendCommand("put B#2");
    g_limit = 3;
    EXPECT_EQ(0, Net_SendCommandQueue());
    // A short write ends the pass: the second line is not tried, although the writer would now
    // take it. Otherwise it would land in the middle of the first one.
    EXPECT_EQ("put", g_written);
    // The first node now holds only its unsent rest and stays at the head. The result is still 0,
    // as a short write is no failure.
    EXPECT_EQ((std::vector<std::string>{" A#1\n", "put B#2\n"}), Net_PeekTextQueue());
    EXPECT_EQ(0, Net_SendCommandQueue());
    EXPECT_EQ("put A#1\nput B#2\n", g_written);
    EXPECT_EQ(mem_, UsedMemPtr);
}

TEST_F(NetlinkTest, ShortWriteOfAFrameSendsTheRestFirst)
{
    int peer = attach(NET_BIN);
    g_written.clear();
    Net_TestSetWriter(limitedWriter);
    Net_SendBinCommand(1, 0x200AA, nullptr, 0);
    Net_SendBinCommand(2, 0x200AA, nullptr, 0);
    g_limit = 5;
    EXPECT_EQ(0, Net_SendBinCommandQueue());
    // The frame cut after 5 of its 9 bytes still counts as queued until its last 4 have gone.
    EXPECT_EQ(2, Net_BinQueueCount());
    EXPECT_EQ(0, Net_SendBinCommandQueue());
    EXPECT_EQ(std::string("\x07\x00\x01\xAA\x00\x02\x00\xFF\xFF\x07\x00\x02\xAA\x00\x02\x00\xFF\xFF", 18),
              drainPeer(peer));
}

TEST_F(NetlinkTest, FailedWriteKeepsTheNode)
{
    attach(NET_TEXT);
    g_written.clear();
    Net_TestSetWriter(limitedWriter);
    Net_SendCommand("put A#1");
    g_limit = -1;
    // A failed write returns -1 and must leave the line whole, since none of it went out.
    EXPECT_EQ(-1, Net_SendCommandQueue());
    EXPECT_EQ(std::vector<std::string>{"put A#1\n"}, Net_PeekTextQueue());
    EXPECT_EQ(0, Net_SendCommandQueue());
    EXPECT_EQ("put A#1\n", g_written);
}

TEST_F(NetlinkTest, LineCutByAClosedConnectionGoesWholeOnTheNext)
{
    int peer = attach(NET_TEXT);
    Net_TestSetWriter(limitedWriter);
    Net_SendCommand("put A#1");
    Net_SendCommand("put B#2");
    g_limit = 3;
    EXPECT_EQ(0, Net_SendCommandQueue());
    EXPECT_EQ("put", drainPeer(peer));
    close(peer);
    peers_.clear();
    // This read has to come before the new attach: noticing the close is the moment when the cut
    // line has to be made whole again.
    EXPECT_EQ(nullptr, Net_ReceiveCommand());  // sees the close
    peer = attach(NET_TEXT);
    EXPECT_EQ(0, Net_SendCommandQueue());
    // The new connection has not seen the "put" sent earlier, so it must get the full line and not
    // just " A#1".
    EXPECT_EQ("put A#1\nput B#2\n", drainPeer(peer));
}

TEST_F(NetlinkTest, PeerThatNeverReadsDoesNotHoldThePass)
{
    int sv[2];
    ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, sv));
    // Small buffers fill after a few lines. They are set before the link gets the socket, which is
    // why attach() is not used here.
    int small = 4096;
    setsockopt(sv[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    setsockopt(sv[1], SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    Net_TestAttach(NET_TEXT, sv[0]);
    peers_.push_back(sv[1]);
    std::string line = "put X#" + big(900);
    int result = 0;
    // Stops at the first -1; the bound of 200 only keeps a failing test from running on.
    for (int pass = 0; pass < 200 && result == 0; ++pass) {
        for (int i = 0; i < 33; ++i)
            Net_SendCommand(line.c_str());
        result = Net_SendCommandQueue();
    }
    EXPECT_EQ(-1, result);
    int queued = Net_TextQueueCount();
    EXPECT_GT(queued, 0);
    // Once the peer reads again, the lines go on in order, the cut one first.
    std::string got;
    // Sending and draining take turns, since each drain makes room for only a few more lines.
    for (int pass = 0; pass < 10000 && Net_TextQueueCount() > 0; ++pass) {
        Net_SendCommandQueue();
        got += drainPeer(sv[1]);
    }
    got += drainPeer(sv[1]);
    EXPECT_EQ(0, Net_TextQueueCount());
    // A line is 907 bytes with its LF. A total that divides evenly shows that the line cut by the
    // full buffer was completed and not sent again from its start.
    EXPECT_EQ(0u, got.size() % (line.size() + 1));
    EXPECT_EQ(line + "\n", got.substr(got.size() - line.size() - 1));
}

TEST_F(NetlinkTest, RefusedConnectGivesZero)
{
    // Nothing listens on this loopback address, so no other test's daemon gets a client.
    EXPECT_EQ(0, create_inet_connection("127.0.0.2", NET_TEXT_PORT));
    // An empty address gives 0 as well, the same "no connection" value as a refused one.
    EXPECT_EQ(0, create_inet_connection("", NET_TEXT_PORT));
}

TEST_F(NetlinkTest, ShutdownGivesEveryNodeBack)
{
    for (int i = 0; i < 10; ++i) {
        Net_SendCommand("put A#1");
        Net_SendBinCommand(1, 0x200AA, nullptr, 0);
    }
    // 20 messages are queued, and the count rises by two for each of them.
    EXPECT_EQ(mem_ + 40, UsedMemPtr);
    Net_Shutdown();
    EXPECT_EQ(mem_, UsedMemPtr);
    EXPECT_EQ(0, Net_TextQueueCount());
    EXPECT_EQ(0, Net_BinQueueCount());
}

}  // namespace

// ---------------------------------------------------------------- daemon address

// An address that cannot be used is said once on standard output (and in the log), however
// often the links retry; another bad address is said again, and so is having none at all.
TEST_F(NetlinkTest, UnusableDaemonAddressIsSaidOnce)
{
    std::string saved = GL_ServerAddress;
    // Each round moves the clock just past the retry time, so both links are due for another
    // attempt on all six.
    auto retry = [] {
        for (int i = 0; i < 6; ++i) {
            g_now += NET_RETRY_MS + 1;
            Net_ReceiveCommand();
            Net_ReceiveBinCommand();
        }
    };
    // Counts how often a text occurs, so that a message printed twice is noticed and not just
    // found.
    auto count = [](const std::string& out, const std::string& what) {
        size_t n = 0;
        for (size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + 1))
            ++n;
        return n;
    };
    // The fixture switches this off, but here the attempts themselves are what is tested.
    Net_TestSetAutoConnect(true);
    snprintf(GL_ServerAddress, sizeof GL_ServerAddress, "no-such-host.invalid");
    testing::internal::CaptureStdout();
    Net_Init();
    retry();
    snprintf(GL_ServerAddress, sizeof GL_ServerAddress, "%s", "");
    retry();
    std::string out = testing::internal::GetCapturedStdout();
    // Two in total, one for each kind of bad address, over twelve rounds and two links. The
    // searches below tie each one to its text.
    EXPECT_EQ(count(out, "Net: cannot connect to the daemon: "), 2u) << out;
    EXPECT_EQ(count(out, "the daemon address [no-such-host.invalid] (kw4.ini \"I/FAddress\" or "
                         "the command line) is neither an IPv4 address nor a host name that "
                         "resolves ("),
              1u)
        << out;
    EXPECT_EQ(count(out, "no daemon address (kw4.ini \"I/FAddress\" is empty and none was given "
                         "on the command line)."),
              1u)
        << out;
    EXPECT_EQ(Net_TextQueueCount(), 0);
    // TearDown in this fixture does not restore the address, so the test does.
    snprintf(GL_ServerAddress, sizeof GL_ServerAddress, "%s", saved.c_str());
}

// ---------------------------------------------------------------- receive log

// Every value the daemon sends is a line: at the level a setting gives (0 and up) none of them
// reaches kw4.log, on a Frame Memory page or any other; at the trace level each one does.
TEST_F(NetlinkTest, ReceivedLinesAreLoggedOnlyAtTheTraceLevel)
{
    TestRoot root;
    root.mkdir("/var/log2");
    root.mkdir("/mnt/data/log");
    root.installTool("/bin/mkdir");
    unsetenv("KW4LOGLEVEL");
    const int savedDebug = GL_DebugMode, savedLevel = Log_GetLevel();
    const PageId savedPage = GL_NowPage;
    GL_DebugMode = 0;
    Log_Init("/var/log2/kw4.log", 1000000);
    // Removes whatever opening the log wrote, so that only lines logged from here on are compared.
    root.remove("/var/log2/kw4.log");
    auto logged = [&] {
        // A file that does not exist reads as an empty string, so "nothing logged" holds whether
        // or not the file was made again.
        std::ifstream in(root.at("/var/log2/kw4.log"), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    Log_SetLevel(0);
    for (PageId page : {(PageId)0x41110200u, (PageId)0x21000000u}) {
        GL_NowPage = page;
        Net_TestFeed(NET_TEXT, "FXU@Edge#0.03\r\n", 15);
        // The line must still be delivered: the level affects the log, not the receiving.
        EXPECT_EQ(lines(), std::vector<std::string>{"FXU@Edge#0.03"});
    }
    EXPECT_EQ(logged(), "");
    Log_SetLevel(LOG_LEVEL_TRACE);
    Net_TestFeed(NET_TEXT, "FXU@Edge#0.05\r\n", 15);
    EXPECT_EQ(lines(), std::vector<std::string>{"FXU@Edge#0.05"});
    // A different value from the one above, so a late entry for an earlier line would show. The
    // logged line ends in LF, without the CR that was received.
    EXPECT_EQ(logged(), "FXU@Edge#0.05\n");
    Log_Init(nullptr, 1000000);
    Log_SetLevel(savedLevel);
    GL_DebugMode = savedDebug;
    GL_NowPage = savedPage;
}
