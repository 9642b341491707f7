// A daemon that goes away and comes back (the fake daemon restarted under a running kw4): the
// start-up sets, the binary link's requests and the page's subscriptions with its knob column
// reach the new daemon once; a "CONNECT@Status#OK" after that repeats nothing; the first
// connection and the staged start-up stay as they were; the frame-memory generation is kept.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "app/page.h"
#include "app/startup.h"
#include "draw/pane.h"
#include "support/fake_daemon.h"
#include "support/kw4harness.h"
#include "widgets/nb.h"

namespace {

using Lines = std::vector<std::string>;

KnobDef kKnobs[] = {
    {0x01, "Level", NBF_2DEC, 0, 100, "Test@Level", 0},
    {0x02, "Gain", NBF_2DEC, 0, 100, "Test@Gain", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

constexpr PageId kPage = 0x32710000;

// What InitialCommand0 and InitialCommand1 queue, as the start-up test pins it, without the
// pause lines (they never leave kw4).
Lines startupSets()
{
    std::ifstream in(std::string(PANEL_SOURCE_DIR) + "/tests/gui/app/data/startup_sets.golden");
    Lines out;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("KW4WAIT#", 0) != 0)
            out.push_back(line);
    return out;
}

class RelinkPortsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rows_ = {{kPage, {"Misc"}, {{OBJ_NB, kKnobs, 0}, {0, nullptr, 0}}, 0},
                 {0x00110000, {"Top"}, {{0, nullptr, 0}}, 0},
                 {PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0}};
        Page_SetTable(rows_.data());
        h_.start();
        ASSERT_TRUE(daemon_.start());
        strcpy(saved_, GL_ServerAddress);
        strcpy(GL_ServerAddress, "127.0.0.1");
        // main links first and then queues the first set; here the link comes up on the pass.
        Net_TestReset();
        InitialCommand0();
    }
    void TearDown() override
    {
        CreatePage(0x00110000);
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        Page_SetTable(nullptr);
        Net_TestReset();
        strcpy(GL_ServerAddress, saved_);
        daemon_.stop();
    }
    bool until(const std::function<bool()>& cond)
    {
        return daemon_.pollUntil(cond, 5000, [&] { h_.pass(); });
    }
    // Passes until everything queued has reached the daemon.
    bool drained()
    {
        if (!until([] { return SockFD1 > 0 && SockFD2 > 0 && GL_CreatePage == 0 && Net_TextQueueCount() == 0 && Net_BinQueueCount() == 0; }))
            return false;
        daemon_.pollUntil([] { return false; }, 50);  // what is still on its way
        return true;
    }
    // The start-up to its end, the test page on screen, everything delivered.
    void runToPage()
    {
        h_.finishStartup();
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        GL_CreatePage = kPage;
        ASSERT_TRUE(until([] { return GL_NowPage == kPage; }));
        ASSERT_TRUE(drained());
    }
    // The daemon ends and a new one listens at once; kw4 finds out on its next receive.
    void restartDaemon()
    {
        ASSERT_TRUE(daemon_.restart());
        daemon_.clearRecords();
    }
    // The file service's own requests (its list searches, asked again when the link is lost)
    // are left out.
    static bool ours(const std::string& line) { return line.rfind("put File@Access@", 0) != 0; }
    Lines lines() const
    {
        Lines out;
        for (auto l : daemon_.lines()) {
            if (!l.empty() && l.back() == '\r')
                l.pop_back();
            if (ours(l))
                out.push_back(l);
        }
        return out;
    }
    static int queuedOfOurs()
    {
        int n = 0;
        for (const auto& l : Net_PeekTextQueue())
            n += ours(l);
        return n;
    }
    int count(const std::string& line) const
    {
        const Lines all = lines();
        return (int)std::count(all.begin(), all.end(), line);
    }
    // What the page sends when it subscribes again on a daemon that knows it: recorded on the
    // live link.
    Lines pageSubscription()
    {
        daemon_.clearRecords();
        Page_Resubscribe();
        EXPECT_TRUE(drained());
        return lines();
    }

    Kw4Harness h_;
    FakeDaemon daemon_;
    std::vector<PageRecord> rows_;
    char saved_[sizeof GL_ServerAddress];
};

TEST_F(RelinkPortsTest, ARestartedDaemonGetsTheSetsThePageAndItsKnobsOnce)
{
    runToPage();
    const std::vector<std::string> startFrames = daemon_.frames();
    ASSERT_FALSE(startFrames.empty());
    const Lines page = pageSubscription();
    ASSERT_NE(std::find(page.begin(), page.end(), "assign Knob0#Test@Level"), page.end());
    ASSERT_NE(std::find(page.begin(), page.end(), "assign Knob1#Test@Gain"), page.end());
    ASSERT_NE(std::find(page.begin(), page.end(), "add Test@Level"), page.end());
    ASSERT_NE(std::find(page.begin(), page.end(), "set TopMenu#Misc"), page.end());

    restartDaemon();
    ASSERT_TRUE(until([&] { return daemon_.textClients() == 1 && daemon_.binClients() == 1; }));
    ASSERT_TRUE(drained());
    Lines want = startupSets();
    want.insert(want.end(), page.begin(), page.end());
    EXPECT_EQ(lines(), want);
    // The binary link's subscriptions and key-frame requests, as at start-up.
    EXPECT_EQ(daemon_.frames(), startFrames);
    EXPECT_EQ(GL_NowPage, kPage);

    // The processors' link state that follows on the new connection repeats nothing; a later
    // loss and return of that link queues the sets as before.
    daemon_.clearRecords();
    daemon_.sendTally("CONNECT@Status", "OK");
    ASSERT_TRUE(until([] { return GL_ProcStatus[0] == 1; }));
    h_.pass(20);
    ASSERT_TRUE(drained());
    EXPECT_EQ(lines(), Lines{});
    EXPECT_EQ(daemon_.frames().size(), 0u);
    daemon_.sendTally("CONNECT@Status", "NG");
    daemon_.sendTally("CONNECT@Status", "OK");
    ASSERT_TRUE(until([&] { return count("put Info@Menu Macro@Report#true") == 1; }));
    ASSERT_TRUE(drained());
    EXPECT_EQ(lines(), startupSets());
    EXPECT_EQ(daemon_.frames(), startFrames);
}

// Start-up as it was: the first connection takes the queued set and nothing more; a daemon
// that comes back before the second set gets the first again and the second once, when due.
TEST_F(RelinkPortsTest, StagedStartUpIsKeptAndARestartInItOwesOnlyWhatWasSent)
{
    ASSERT_TRUE(until([] { return Net_TextQueueCount() == 0; }));
    ASSERT_TRUE(drained());
    const Lines sets = startupSets();
    const Lines set0(sets.begin(), std::find(sets.begin(), sets.end(), "add Info@Processor Status@1"));
    EXPECT_EQ(lines(), set0);
    ASSERT_LT(GL_MainCounter, 400);

    restartDaemon();
    ASSERT_TRUE(until([&] { return count("put Info@Initial Read Status#true") == 1; }));
    EXPECT_EQ(lines(), set0);
    EXPECT_EQ(daemon_.frames().size(), 0u);  // the timelines are asked for with the second set
    ASSERT_LT(GL_MainCounter, 500);

    h_.finishStartup();
    ASSERT_TRUE(drained());
    for (const char* l : {"put Info@Status Report#true", "put Info@Menu Macro@Report#true",
                                 "add Macro@Attachment@All Clear", "add Info@Auto Load@Start@SWR1"})
        EXPECT_EQ(count(l), 1) << l;
    int subscribes = 0;
    for (const auto& f : daemon_.frames())
        subscribes += f.size() == 9 && f[2] == 1;
    EXPECT_EQ(subscribes, 3);
}

// A resend that never left kw4 goes whole to the next connection and is not queued again, so
// a daemon that keeps closing at once cannot pile sets up in the queue.
TEST_F(RelinkPortsTest, AResendThatNeverLeftIsNotQueuedAgain)
{
    runToPage();
    const Lines page = pageSubscription();
    Net_TestSetWriter([](int link, int fd, const void* data, size_t n) -> long {
        return link == NET_TEXT ? -1 : (long)send(fd, data, n, MSG_NOSIGNAL | MSG_DONTWAIT);
    });
    restartDaemon();
    ASSERT_TRUE(until([&] { return daemon_.textClients() == 1 && Net_TextQueueCount() > 300 && GL_CreatePage == 0; }));
    const int queued = queuedOfOurs();
    for (int i = 0; i < 3; ++i) {
        restartDaemon();
        ASSERT_TRUE(until([&] { return daemon_.textClients() == 1; }));
        h_.pass(5);
        EXPECT_EQ(queuedOfOurs(), queued) << i;
    }
    Net_TestSetWriter(nullptr);
    ASSERT_TRUE(drained());
    Lines want = startupSets();
    want.insert(want.end(), page.begin(), page.end());
    EXPECT_EQ(lines(), want);
}

}  // namespace

// On the new frame memory the page stays in its generation: its set goes to the new daemon at
// once, not after the next device report.
TEST_F(RelinkPortsTest, TheNewFrameMemoryGenerationIsKeptAndItsSetSent)
{
    runToPage();
    SYS_FmemV6 = 1;
    restartDaemon();
    ASSERT_TRUE(until([&] { return daemon_.textClients() == 1; }));
    ASSERT_TRUE(drained());
    EXPECT_EQ(SYS_FmemV6, 1);
    EXPECT_EQ(count("add Frame Mem@Status@Extended Capacity"), 1);
    EXPECT_EQ(count("put Info@Status Report#true"), 1);
    SYS_FmemV6 = 0;
}
