// kw4 on M/E-1 Key1's Type page with the real daemon and procsim: the daemon is killed (-9)
// and started again: the page's subscriptions and knob assigns reach the new daemon, and a key
// type changed at the switcher afterwards lights its button.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "pages/me/me_key.h"
#include "gui/pages/me/me_key_rows.h"
#include "widgets/bt.h"

using namespace road;

namespace {

const std::string kType1 = "M/E-1@Key1@Type@Key Type";

class Kw4RelinkRoad : public RoadTest {
protected:
    void SetUp() override
    {
        MeKey_ResetState();
        // Switcher 1: M/E-1 Key1 is a luminance key.
        openRoad(meKeyRows(), {"seed proc 01 03 04 01 62 05 01", "seed proc 01 03 05 01 50 8B 00 00"});
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        MeKey_ResetState();
    }
    // The "add" and "assign" lines kw4 wrote so far.
    static std::vector<std::string> subscriptions()
    {
        std::vector<std::string> out;
        const std::string& all = sentText();
        for (size_t at = 0, end; (end = all.find('\n', at)) != std::string::npos; at = end + 1) {
            const std::string line = all.substr(at, end - at);
            if (line.rfind("add ", 0) == 0 || line.rfind("assign ", 0) == 0)
                out.push_back(line);
        }
        return out;
    }
    // procsim's view of its links, "panel=1 proc=1" when both are up.
    std::string simLinks() { return control_.send("status", "\n"); }
};

TEST_F(Kw4RelinkRoad, AKilledAndRestartedDaemonServesThePageOnScreen)
{
    GL_CreatePage = 0x11110000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x11110000 && BT_GetOnOff(17) == 1; })) << "procsim:\n" << sim_.output();
    const std::vector<std::string> before = subscriptions();
    ASSERT_FALSE(before.empty());

    ASSERT_EQ(kill(tessind_.pid(), SIGKILL), 0);
    // Reaped, its shared memory and semaphore go with it (the process handle removes them).
    ASSERT_TRUE(tessind_.waitExit(5000));
    ASSERT_TRUE(pump([] { return SockFD1 == 0; }));
    ASSERT_TRUE(Eventually([&] { return simLinks().find("panel=0") != std::string::npos; }, kEventWaitMs));
    sentText().clear();

    tessind_ = Process(h_.root().path(), "Tessind", {"127.0.0.1"});
    ASSERT_EQ(control_.send("wait panel 15000\nwait proc 15000", "ok\nok\n", 32000), "ok\nok\n")
        << "Tessind:\n" << tessind_.output();
    ASSERT_NO_FATAL_FAILURE(playPanelStart(control_));
    ASSERT_TRUE(pump([] { return sent("add " + kType1); }, kEventWaitMs)) << sentText();
    EXPECT_TRUE(sent("put Info@Status Report#true"));
    // Every subscription and knob assign the page made goes to the new daemon too. They do not
    // all come at once: some follow the installation the new daemon reports.
    auto missing = [&] {
        std::vector<std::string> out;
        for (const std::string& line : before)
            if (!sent(line))
                out.push_back(line);
        return out;
    };
    EXPECT_TRUE(pump([&] { return missing().empty(); }, kEventWaitMs)) << ::testing::PrintToString(missing());

    // The switcher turns the key to a chroma key: its change notice reaches the page.
    ASSERT_EQ(control_.send("seed proc 01 03 04 01 62 05 04\nsend proc 01 03 04 01 E2 05 04", "ok\nok\n"), "ok\nok\n");
    ASSERT_TRUE(pump([] { return BT_GetOnOff(19) == 1 && BT_GetOnOff(17) == 0; }, kEventWaitMs))
        << "procsim:\n" << sim_.output();
    EXPECT_EQ(MeKey_State().type, 2);
    EXPECT_TRUE(tessind_.running());
}

}  // namespace
