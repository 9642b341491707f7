// The loop while nothing changes: the start-up's progress pane is drawn when its figure moves,
// an idle page draws and sends nothing, and the loop then waits on the daemon's links instead of
// passing every 10 ms; bytes on a link end that quiet at once.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/mainloop.h"
#include "base/netlink.h"
#include "app/startup.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/tdl.h"
#include "support/kw4harness.h"
#include "support/procs.h"
#include "support/screenshot.h"

namespace {

struct Rect {
    int x, y, w, h;
    bool meets(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};
std::vector<Rect> g_updates;
void recordUpdate(int x, int y, int w, int h) { g_updates.push_back({x, y, w, h}); }

// Records every screen update while it lives.
struct UpdateLog {
    UpdateLog()
    {
        g_updates.clear();
        TDL_SetUpdateHook(recordUpdate);
    }
    ~UpdateLog() { TDL_SetUpdateHook(nullptr); }
    size_t count() const { return g_updates.size(); }
    size_t meeting(const Rect& r) const
    {
        size_t n = 0;
        for (const Rect& u : g_updates)
            n += u.meets(r);
        return n;
    }
};

// Bytes waiting on a socket, taken.
std::string drain(int fd)
{
    std::string got;
    char buf[65536];
    for (ssize_t n; (n = recv(fd, buf, sizeof buf, MSG_DONTWAIT)) > 0;)
        got.append(buf, (size_t)n);
    return got;
}

class IdleLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Net_TestReset();
        Net_TestSetAutoConnect(false);
    }
    void TearDown() override
    {
        Net_TestReset();
        if (daemon_ >= 0)
            close(daemon_);
    }
    // The text link up on a socket pair (after the start, whose set-up closes the links); the
    // test holds the daemon's end.
    void attachTextLink()
    {
        int sv[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
        Net_TestAttach(NET_TEXT, sv[0]);
        daemon_ = sv[1];
    }
    // Passes that take no time of their own, as on the board: each waits out its 10 ms (or
    // what the idle wait asks) itself.
    void passFor(uint32_t ms)
    {
        const uint32_t end = FakeClock::now + ms;
        while ((int32_t)(FakeClock::now - end) < 0)
            ASSERT_TRUE(h_.pass(1, 0));
    }
    Kw4Harness h_;
    int daemon_ = -1;
};

// The start-up sets its progress every pass and the figure moves every 55th: the bar and its
// figure are drawn only when the figure moved, and what stays on the screen is what a full
// redraw of the pane gives.
TEST_F(IdleLoopTest, StartupProgressIsDrawnOnlyWhenItsFigureMoves)
{
    h_.start();
    PaneRecord* p = pane_find(GL_InitProgress_PaneID);
    ASSERT_NE(p, nullptr);
    const Rect bar = {p->x + 30, p->y + 70, 341, 41};
    h_.pass();  // the pane's first drawing
    UpdateLog log;
    int moves = 0, passes = 0;
    for (long last = p->data[PROG_PERCENT]; GL_InitProgress && passes < 2000; ++passes) {
        h_.pass();
        const long now = p->data[PROG_PERCENT];
        moves += now != last;
        last = now;
    }
    ASSERT_GT(moves, 30);
    // A move is set at the end of a pass and drawn on the next: the last may still wait.
    EXPECT_GE(log.meeting(bar), (size_t)moves - 1);
    EXPECT_LE(log.meeting(bar), (size_t)moves);
    h_.pass();
    // The pane itself (its translucent shadow darkens again with each full drawing).
    const auto shown = shot::grab(p->x, p->y, p->w + 1, p->h + 1);
    Pane_RedrawAll();
    EXPECT_EQ(shot::grab(p->x, p->y, p->w + 1, p->h + 1), shown);
}

// Setting a figure again, or the same text from another buffer, marks nothing; a new text in the
// same buffer, a new figure or one that shows differently once held to 0 to 100 does.
TEST_F(IdleLoopTest, ProgressRedrawIsMarkedOnlyForWhatShowsDifferently)
{
    h_.start();
    const int id = GL_InitProgress_PaneID;
    PaneRecord* p = pane_find(id);
    ASSERT_NE(p, nullptr);
    GL_InitProgress = 0;  // the start-up no longer sets it
    char buffer[32] = "copying";
    char other[32] = "copying";
    PaneProgress_SetProg(id, 40, buffer);
    h_.pass();
    ASSERT_EQ(p->data[PROG_REDRAW], 0);
    struct Case {
        const char* what;
        int percent;
        const char* text;  // written into the buffer first (null: left)
        char* message;
        bool marked;
    } cases[] = {
        {"the same again", 40, nullptr, buffer, false},
        {"the same text from another buffer", 40, nullptr, other, false},
        {"a new text in the same buffer", 40, "moving", buffer, true},
        {"a new figure", 41, nullptr, buffer, true},
        {"above 100 after 100", 100, nullptr, buffer, true},
        {"held to the same 100", 150, nullptr, buffer, false},
        {"a second line, not shown", 150, "moving\nmore", buffer, false},
        {"below 0", -5, nullptr, buffer, true},
        {"held to the same 0", 0, nullptr, buffer, false},
    };
    for (const Case& c : cases) {
        if (c.text)
            strcpy(c.message, c.text);
        ASSERT_EQ(PaneProgress_SetProg(id, c.percent, c.message), 0);
        EXPECT_EQ(p->data[PROG_REDRAW] != 0, c.marked) << c.what;
        h_.pass();
        ASSERT_EQ(p->data[PROG_REDRAW], 0) << c.what;
    }
}

// On the top menu with the link up and nothing arriving: after a second without anything
// happening, no update and no byte sent, and the loop waits on the link's descriptor for longer
// than a pass instead of passing every 10 ms. A line from the daemon is taken in the pass whose
// wait it ended; after a touch the next second passes every 10 ms again.
TEST_F(IdleLoopTest, AnIdlePageDrawsAndSendsNothingAndWaitsOnTheLink)
{
    h_.start();  // its link set-up comes first
    ASSERT_NO_FATAL_FAILURE(attachTextLink());
    h_.finishStartup();
    // The page settles and the start-up's lines go out, read as the daemon would read them.
    for (int i = 0; i < 100 && (Net_TextQueueCount() || i < 20); ++i) {
        passFor(100);
        drain(daemon_);
    }
    ASSERT_EQ(Net_TextQueueCount(), 0);

    // The waits move the clock as a wait that nothing ends would.
    std::vector<uint32_t> waitsAt;
    FakeClock::onWait = [&](pollfd*, int, uint32_t ms) {
        waitsAt.push_back(FakeClock::now);
        FakeClock::now += ms;
    };
    const uint32_t waitsBefore = FakeClock::waitCalls;
    {
        UpdateLog log;
        passFor(3000);
        EXPECT_EQ(log.count(), 0u);
    }
    EXPECT_EQ(drain(daemon_), "");
    ASSERT_GT(FakeClock::waitCalls, waitsBefore);
    EXPECT_EQ(FakeClock::lastWaitFds, 1);  // the text link; the binary link is down
    EXPECT_GT(FakeClock::lastWaitMs, 10u);
    EXPECT_LE(FakeClock::lastWaitMs, 200u);
    // A wait every pass once quiet, a few dozen passes instead of 300.
    EXPECT_LT(waitsAt.size(), 60u);

    // A line arrives during a wait: the wait ends as poll would and the pass takes the line (an
    // unknown item: logged and dropped). It changed nothing, so the next pass waits again.
    FakeClock::onWait = [&](pollfd* fds, int n, uint32_t) {
        ASSERT_EQ(n, 1);
        EXPECT_EQ(fds[0].events & POLLIN, POLLIN);
        SendAll(daemon_, "Nowhere@Item#1\r\n");
        FakeClock::now += 1;
    };
    const uint32_t activity = Net_Activity();
    const uint32_t waits = FakeClock::waitCalls;
    ASSERT_TRUE(h_.pass(1, 0));
    EXPECT_EQ(FakeClock::waitCalls, waits + 1);
    EXPECT_NE(Net_Activity(), activity);
    EXPECT_EQ(drain(daemon_), "");
    FakeClock::onWait = nullptr;
    ASSERT_TRUE(h_.pass(1, 0));
    EXPECT_EQ(FakeClock::waitCalls, waits + 2);

    // A touch is something happening: the passes of the next second are 10 ms apart again.
    Kw4Harness::mouseDown(5, 595);
    Kw4Harness::mouseUp(5, 595);
    ASSERT_TRUE(h_.pass(1, 0));
    const uint32_t touched = FakeClock::waitCalls;
    passFor(900);
    EXPECT_EQ(FakeClock::waitCalls, touched);
}

// A link that is down and lines waiting for it keep no pass busy: the loop still waits (for a
// while shorter than the link's connect retry) and the lines stay queued.
TEST_F(IdleLoopTest, LinesQueuedForALinkThatIsDownDoNotHoldTheLoopBusy)
{
    h_.start();
    h_.finishStartup();
    passFor(1500);
    ASSERT_GT(Net_TextQueueCount(), 0);
    const int queued = Net_TextQueueCount();
    const uint32_t waits = FakeClock::waitCalls;
    passFor(1000);
    EXPECT_GT(FakeClock::waitCalls, waits);
    EXPECT_EQ(FakeClock::lastWaitFds, 0);
    EXPECT_LE(FakeClock::lastWaitMs, (uint32_t)NET_RETRY_MS);
    EXPECT_EQ(Net_TextQueueCount(), queued);
}

}  // namespace
