// kw4 idle on M/E-1 Key1's Type page with the real daemon and procsim: once the page has settled
// it draws nothing and sends nothing, and its loop waits on the two links (a real poll here)
// instead of passing every 10 ms; the switcher's change notice ends such a wait, and the page
// shows the change in the pass after it.
#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <string>

#include "base/netlink.h"
#include "draw/tdl.h"
#include "e2e/road_fixture.h"
#include "gui/pages/me/me_key_rows.h"
#include "pages/me/me_key.h"
#include "widgets/bt.h"

using namespace road;

namespace {

using Steady = std::chrono::steady_clock;

class Kw4IdleRoad : public RoadTest {
protected:
    void SetUp() override
    {
        MeKey_ResetState();
        // Switcher 1: M/E-1 Key1 is a luminance key.
        openRoad(meKeyRows(), {"seed proc 01 03 04 01 62 05 01", "seed proc 01 03 05 01 50 8B 00 00"});
    }
    void TearDown() override
    {
        FakeClock::onWait = nullptr;
        RoadTest::TearDown();
        MeKey_ResetState();
    }
    // Passes that take no time of their own (each waits out its 10 ms, or its idle wait) until
    // `ms` of kw4's clock have gone by.
    void passFor(uint32_t ms)
    {
        const uint32_t end = FakeClock::now + ms;
        while ((int32_t)(FakeClock::now - end) < 0) {
            ASSERT_TRUE(h_.pass(1, 0));
            passes_++;
        }
    }
    int passes_ = 0;
};

TEST_F(Kw4IdleRoad, ASettledPageIsQuietUntilTheSwitcherChangesAndThenShowsItAtOnce)
{
    GL_CreatePage = 0x11110000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x11110000 && BT_GetOnOff(17) == 1; })) << sentText();

    // Its waits poll the links for real, the clock moved by the time they took.
    uint32_t waits = 0, lastFds = 0;
    bool lastReady = false;
    FakeClock::onWait = [&](pollfd* fds, int n, uint32_t ms) {
        const auto t0 = Steady::now();
        const int r = poll(fds, (nfds_t)n, (int)ms);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - t0).count();
        FakeClock::now += (uint32_t)std::min<long long>(took, ms);
        waits++;
        lastFds = (uint32_t)n;
        lastReady = r > 0;
    };
    // Settled: three seconds of kw4's clock in which it shows and sends nothing (its reads
    // answered, some twice, its knob assigns done), within 30 s. The daemon keeps polling the
    // knob's item meanwhile, and its answers carry the value kw4 holds.
    const auto until = Steady::now() + std::chrono::seconds(30);
    for (;;) {
        const size_t sent = sentText().size();
        const uint32_t updates = TDL_UpdateCount();
        ASSERT_NO_FATAL_FAILURE(passFor(3000));
        if (sentText().size() == sent && TDL_UpdateCount() == updates)
            break;
        ASSERT_LT(Steady::now(), until) << "the page never settled";
    }

    waits = 0;
    passes_ = 0;
    const size_t sent = sentText().size();
    const uint32_t updates = TDL_UpdateCount();
    const uint32_t activity = Net_Activity();
    ASSERT_NO_FATAL_FAILURE(passFor(3000));
    EXPECT_EQ(TDL_UpdateCount(), updates);
    EXPECT_EQ(sentText().substr(sent), "");
    EXPECT_LT(passes_, 100);  // 300 without the waits
    EXPECT_GT(waits, 5u);
    EXPECT_EQ(lastFds, 2u);  // both links
    EXPECT_EQ(Net_Activity(), activity) << "a value came again while nothing changed";

    // The switcher turns the key to a chroma key. Each time the text link is readable, one
    // pass: a wait in it ends at once, and the pass that takes the notice lights Chroma and
    // draws it.
    ASSERT_EQ(control_.send("seed proc 01 03 04 01 62 05 04\nsend proc 01 03 04 01 E2 05 04", "ok\nok\n"),
              "ok\nok\n");
    bool lit = false;
    for (int i = 0; i < 100 && !lit; ++i) {
        pollfd p = {SockFD1, POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, kEventWaitMs), 1) << "no line came";
        const uint32_t w = waits, upd = TDL_UpdateCount();
        ASSERT_TRUE(h_.pass(1, 0));
        if (waits != w)
            EXPECT_TRUE(lastReady) << "a wait went on with a line to read";
        lit = BT_GetOnOff(19) == 1;
        if (lit)
            EXPECT_GT(TDL_UpdateCount(), upd);
    }
    ASSERT_TRUE(lit);
    EXPECT_EQ(BT_GetOnOff(17), 0);
}

}  // namespace
