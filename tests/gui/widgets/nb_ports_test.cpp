// Knob column against the fake daemon: the page's subscriptions and panel knob assigns, a
// layer switch, wheel clicks from the SDL queue, and a panel knob's detents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "base/ini.h"
#include "knob_fixture.h"
#include "support/fake_daemon.h"

using namespace wfix;
using namespace kfix;

namespace {

KnobDef nb_ports[] = {
    {0x01, "Level", NBF_2DEC, 0, 100, "Test@Level", 0},
    {0x02, "Panel", NBF_2DEC, 0, 100, "Panel@Common@Knob0", 10},
    {0x11, "Second", NBF_2DEC, 0, 100, "Test@Second", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

constexpr PageId kPage = 0x32710000;

using Lines = std::vector<std::string>;

class KnobPortsTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        install({{kPage, {"Misc"}, {{OBJ_NB, nb_ports, 0}, {OBJ_PC, &knobRecorder(), 0}, {0, nullptr, 0}}, 0}});
        ASSERT_TRUE(daemon_.start());
        strcpy(saved_, GL_ServerAddress);
        strcpy(GL_ServerAddress, "127.0.0.1");
        Net_TestReset();
        ASSERT_TRUE(until([&] { return daemon_.textClients() == 1; }));
        freshClock();
        h_.pass(20, 10);  // clear of the chattering time
        GL_CreatePage = kPage;
        ASSERT_TRUE(until([&] { return hasAssign(); }));
        knobMessages().clear();
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        Net_TestReset();
        strcpy(GL_ServerAddress, saved_);
        daemon_.stop();
    }
    bool until(const std::function<bool()>& cond)
    {
        return daemon_.pollUntil(cond, 5000, [&] { h_.pass(); });
    }
    bool hasAssign()
    {
        for (const auto& l : knobLines())
            if (l.rfind("assign Knob0#Test@", 0) == 0)
                return true;
        return false;
    }
    // What the daemon got about the test paths and the panel knobs, without line ends.
    Lines knobLines()
    {
        Lines out;
        for (auto l : daemon_.lines()) {
            if (!l.empty() && l.back() == '\r')
                l.pop_back();
            if (l.find("Test@") != std::string::npos || l.find("Knob") != std::string::npos)
                out.push_back(l);
        }
        return out;
    }

    FakeDaemon daemon_;
    char saved_[sizeof GL_ServerAddress];
};

TEST_F(KnobPortsTest, PageAddsEveryKnobThenAssignsAndALayerSwitchReassigns)
{
    EXPECT_EQ(knobLines(), (Lines{"add Test@Level", "add Panel@Common@Knob0", "add Test@Second",
                                  "assign Knob0#Test@Level", "assign Knob1#Panel@Common@Knob0"}));
    daemon_.clearRecords();
    Kw4Harness::mouseDown(750, 100);
    Kw4Harness::mouseUp(750, 100);
    ASSERT_TRUE(until([&] { return knobLines().size() >= 3; }));
    EXPECT_EQ(knobLines(), (Lines{"assign Knob0#null", "assign Knob1#null", "assign Knob0#Test@Second"}));

    // And back: the first layer again, as the other tests expect it.
    daemon_.clearRecords();
    h_.pass(20, 10);
    Kw4Harness::mouseDown(750, 100);
    Kw4Harness::mouseUp(750, 100);
    ASSERT_TRUE(until([&] { return knobLines().size() >= 3; }));
    EXPECT_EQ(knobLines(), (Lines{"assign Knob0#null", "assign Knob0#Test@Level", "assign Knob1#Panel@Common@Knob0"}));
}

TEST_F(KnobPortsTest, TwoWheelClicksTenMillisecondsApartPutThenRead)
{
    daemon_.sendTally("Test@Level", "50");
    ASSERT_TRUE(until([&] { return Knob[0].valid == 1; }));
    daemon_.clearRecords();
    // One pass takes 10 ms; each pass takes one event from the SDL queue.
    Kw4Harness::mouseDown(kKnobX, placeTop(1) + 10, 5);
    h_.pass(1, 0);
    Kw4Harness::mouseDown(kKnobX, placeTop(1) + 10, 5);
    h_.pass(1, 0);
    ASSERT_TRUE(until([&] { return knobLines().size() >= 4; }));
    EXPECT_EQ(knobLines(), (Lines{"put Test@Level#50.01", "read Test@Level", "put Test@Level#51.01", "read Test@Level"}));

    // The echo comes back as the tally and is shown once the hold is over.
    daemon_.sendTally("Test@Level", "51");
    ASSERT_TRUE(until([&] { return Knob[0].editing == 0; }));
    EXPECT_DOUBLE_EQ(shown("Level"), 51);
}

TEST_F(KnobPortsTest, PanelKnobDetentsAddByScale)
{
    daemon_.sendTally("Panel@Common@Knob0", "3");
    ASSERT_TRUE(until([&] { return !knobOf(LMSG_KNOBFVAR).empty(); }));
    EXPECT_NEAR(knobOf(LMSG_KNOBFVAR)[0].value, 0.3, 1e-9);
    EXPECT_NEAR(shown("Panel"), 0.3, 1e-9);
    daemon_.sendTally("Panel@Common@Knob0", "-1");
    ASSERT_TRUE(until([&] { return knobOf(LMSG_KNOBFVAR).size() == 2; }));
    EXPECT_NEAR(shown("Panel"), 0.2, 1e-9);
    // The page sends what the value stands for; the column itself sends nothing.
    const Lines all = daemon_.lines();
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const std::string& l) { return l.find("put Panel@") == 0; }));
}

}  // namespace
