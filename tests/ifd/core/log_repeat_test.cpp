// The daemon log's bound on repeated lines (a count line in place of the copies past the bound)
// and its held lines (written when the work succeeds, dropped when it does not).
#include <string>

#include "ifd/core/log_fixture.h"

namespace {
class IfdLogRepeat : public DaemonLogTest {
protected:
    std::string added() const { return log().substr(start); }
    size_t start = 0;
};
}  // namespace

// The first copies of a key are written, the rest counted; the count goes in one line once the
// period is over, and the next period writes its first copies again. Other keys, and lines the
// level does not keep, are not counted.
TEST_F(IfdLogRepeat, RepeatsOfAKeyAreWrittenUpToTheBoundThenCountedOnceAPeriod)
{
    start = log().size();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(Log_Repeat("dec_x: illegal offset", 5, 3, 40, "dec_x: illegal offset [%d].", i), i < 5 ? 0 : 3);
    EXPECT_EQ(Log_Repeat("dec_y: illegal offset", 5, 3, 40, "dec_y: illegal offset [%d].", 1), 0);
    for (int i = 0; i < 20; ++i)
        Log_Repeat("dec_z: trace", 1, 1, 40, "dec_z: trace [%d].", i);  // below the level
    std::string a = added();
    EXPECT_EQ(Count(a, "dec_x: illegal offset ["), 5u) << a;
    EXPECT_NE(a.find("dec_x: illegal offset [4]."), std::string::npos);
    EXPECT_EQ(Count(a, "dec_y: illegal offset [1]."), 1u);
    EXPECT_EQ(Count(a, "repeated"), 0u) << "no count before the period is over";

    now() += LOG_REPEAT_PERIOD_S - 1;
    Log_Output(3, 40, "%s", "a line of the period");
    EXPECT_EQ(Count(added(), "repeated"), 0u);
    now() += 1;
    Log_Output(3, 40, "%s", "a line after it");
    a = added();
    EXPECT_EQ(Count(a, "[ 40] dec_x: illegal offset ... repeated [95] times in [600] s, not logged."), 1u) << a;
    EXPECT_EQ(Count(a, "repeated"), 1u) << "dec_y had no copy past its bound, dec_z none kept" << a;
    EXPECT_LT(a.find("repeated [95]"), a.find("a line after it"));

    for (int i = 0; i < 7; ++i)
        Log_Repeat("dec_x: illegal offset", 5, 3, 40, "dec_x: illegal offset [%d].", 200 + i);
    a = added();
    EXPECT_NE(a.find("dec_x: illegal offset [204]."), std::string::npos) << "a new period writes again";
    EXPECT_EQ(a.find("dec_x: illegal offset [205]."), std::string::npos);
    now() += LOG_REPEAT_PERIOD_S;
    Log_FlushRepeats();
    EXPECT_EQ(Count(added(), "dec_x: illegal offset ... repeated [2] times in [600] s"), 1u);
    Log_FlushRepeats();
    EXPECT_EQ(Count(added(), "repeated"), 2u) << "each count once";
}

// A line the module switch leaves out is not counted, and a dump admitted as one report is
// counted as one.
TEST_F(IfdLogRepeat, AdmissionCountsOnlyWhatTheLogKeeps)
{
    Log_SetModule(41, 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(Log_RepeatAdmit("off module", 1, 3, 41));
    EXPECT_TRUE(Log_RepeatAdmit("dump", 2, 3, 40));
    EXPECT_TRUE(Log_RepeatAdmit("dump", 2, 3, 40));
    EXPECT_FALSE(Log_RepeatAdmit("dump", 2, 3, 40));
    start = log().size();
    now() += LOG_REPEAT_PERIOD_S;
    Log_FlushRepeats();
    EXPECT_EQ(Count(added(), "dump ... repeated [1] times"), 1u) << added();
    EXPECT_EQ(Count(added(), "off module"), 0u);
    Log_SetModule(41, 1);
}

// Held lines are written on release, in order and with their levels' routing; dropped when the
// scope ends without it. A serious line is never held; an inner release hands its lines to the
// outer scope; past the kept lines, a count.
TEST_F(IfdLogRepeat, HeldLinesAreWrittenOnReleaseAndDroppedOtherwise)
{
    start = log().size();
    {
        LogHoldScope hold(true);
        Log_Output(3, 40, "%s", "held one");
        Log_Output(LOG_SERIOUS, 40, "%s", "serious at once");
        Log_Output(2, 40, "%s", "held two");
        EXPECT_TRUE(Log_Keeps(2));
        EXPECT_EQ(added().find("held"), std::string::npos);
        hold.release();
        Log_Output(3, 40, "%s", "after release");
    }
    std::string a = added();
    EXPECT_LT(a.find("serious at once"), a.find("held one"));
    EXPECT_LT(a.find("held one"), a.find("held two"));
    EXPECT_LT(a.find("held two"), a.find("after release"));
    {
        LogHoldScope hold(true);
        Log_Output(3, 40, "%s", "dropped line");
    }
    EXPECT_EQ(added().find("dropped line"), std::string::npos);
    {
        LogHoldScope outer(true);
        {
            LogHoldScope inner(true);
            Log_Output(3, 40, "%s", "inner line");
            inner.release();
        }
        EXPECT_EQ(added().find("inner line"), std::string::npos) << "still held by the outer scope";
        outer.release();
    }
    EXPECT_NE(added().find("inner line"), std::string::npos);
    {
        LogHoldScope off(false);
        Log_Output(3, 40, "%s", "not held");
        EXPECT_NE(added().find("not held"), std::string::npos);
    }
    {
        LogHoldScope hold(true);
        for (int i = 0; i < LogHoldScope::kHeldMax + 6; ++i)
            Log_Output(3, 40, "many [%d]", i);
        hold.release();
    }
    a = added();
    EXPECT_EQ(Count(a, "] many ["), (size_t)LogHoldScope::kHeldMax);
    EXPECT_EQ(Count(a, "log: [6] more lines of this work not kept."), 1u) << a;
}
