// kw4's bound on repeated lines and reports: the first copies of a period are written, the rest
// counted in one line; a report that changed is always written. With a fixed clock and the log
// below a temporary board root, through the code that logs each bounded line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "app/page.h"
#include "app/status.h"
#include "app/tally.h"
#include "base/device.h"
#include "base/netlink.h"
#include "support/procs.h"
#include "support/testroot.h"
#include "util/log.h"

namespace {

time_t g_now;
time_t fakeClock() { return g_now; }

class LogRepeat : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("KW4LOGLEVEL");
        g_now = 1614762245;
        Log_SetClock(fakeClock);
        Log_SetLevel(0);
        GL_DebugMode = 0;
        root_.mkdir("/var/log2");
        root_.mkdir("/mnt/data/log");
        root_.installTool("/bin/mkdir");
        Log_Init("/var/log2/kw4.log", 100000000);
        root_.remove("/var/log2/kw4.log");
        Net_TestReset();
        Net_TestSetAutoConnect(false);
        Device_Preset();
        Device_ResetMemory();
        Status_Reset();
        Page_ResetState();
        GlobalTally_Reset();
    }
    void TearDown() override
    {
        Log_Init(nullptr, 1000000);
        Log_SetClock(nullptr);
        Device_Preset();
        Device_ResetMemory();
        Status_Reset();
        Page_ResetState();
        GlobalTally_Reset();
        Net_TestReset();
    }
    std::string log() const { return ReadFile(root_.at("/var/log2/kw4.log")); }
    TestRoot root_;
};

}  // namespace

TEST_F(LogRepeat, RepeatsOfAKeyAreWrittenUpToTheBoundThenCountedOnceAPeriod)
{
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Log_Repeat("Odd value", 4, 3, 16, "Odd value: %d", i), i < 4 ? 0 : 3);
    Log_SetLevel(3);
    for (int i = 0; i < 9; ++i)
        Log_Repeat("Trace value", 1, 2, 16, "Trace value: %d", i);  // below the level: not counted
    std::string a = log();
    EXPECT_EQ(Count(a, "] Odd value: "), 4u) << a;
    EXPECT_EQ(Count(a, "repeated"), 0u);
    g_now += LOG_REPEAT_PERIOD_S - 1;
    Log_Output(3, 1, "%s", "inside the period");
    EXPECT_EQ(Count(log(), "repeated"), 0u);
    g_now += 1;
    Log_Output(3, 1, "%s", "after the period");
    a = log();
    EXPECT_EQ(Count(a, "[ 16] Odd value ... repeated [46] times in [600] s, not logged.\n"), 1u) << a;
    EXPECT_EQ(Count(a, "repeated"), 1u) << a;
    EXPECT_LT(a.find("repeated [46]"), a.find("after the period"));
    EXPECT_EQ(Log_Repeat("Odd value", 4, 3, 16, "Odd value: %d", 99), 0) << "a new period";
}

// A report (a block of lines) the same as the last is written a few times a period and then
// counted; a changed one is written at once, after the count of the copies before it.
TEST_F(LogRepeat, AReportIsWrittenWhenItChangesAndItsCopiesAreBounded)
{
    auto report = [](int value) {
        LogRepeatBlock block("Report", 2);
        Log_Output(3, 11, "%s", "Report called.");
        Log_Output(3, 11, "Value = %d", value);
    };
    for (int i = 0; i < 10; ++i)
        report(1);
    std::string a = log();
    EXPECT_EQ(Count(a, "Report called."), 2u) << a;
    EXPECT_EQ(Count(a, "Value = 1"), 2u);
    report(2);
    a = log();
    EXPECT_EQ(Count(a, "[ 11] Report ... repeated [8] times in [0] s, not logged.\n"), 1u) << a;
    EXPECT_EQ(Count(a, "Value = 2"), 1u);
    EXPECT_LT(a.find("repeated [8]"), a.find("Value = 2"));
    // The lines keep their order, and a block inside a block is part of it.
    {
        LogRepeatBlock outer("Outer", 1);
        Log_Output(3, 11, "%s", "outer first");
        {
            LogRepeatBlock inner("Inner", 1);
            Log_Output(3, 11, "%s", "inner");
        }
        EXPECT_EQ(log().find("inner"), std::string::npos) << "held until the outer block ends";
        Log_Output(3, 11, "%s", "outer last");
    }
    a = log();
    EXPECT_LT(a.find("outer first"), a.find("inner"));
    EXPECT_LT(a.find("inner"), a.find("outer last"));
}

// kw4's bounded lines through the code that logs them: the DeviceStructure report (its
// STATUS.DAT lines included) and the tallies ignored.
TEST_F(LogRepeat, EachBoundedLineOfKw4)
{
    snprintf(DEV_Pnl[0].name, 16, "PNL1");
    snprintf(DEV_Swr[0].name, 16, "SWR1");
    DEV_Swr[0].function[16] = 1;
    struct Case {
        const char* line;
        const char* key;
        int bound;
        int countLines;  // count lines written for kTimes copies
        std::function<void(int)> once;
    } cases[] = {
        {"DeviceStructure() called.", "DeviceStructure", kDeviceReportsLogged, 1, [](int) { DeviceStructure(); }},
        {"SWR1: STATUS.DAT is NOT USED.", "DeviceStructure", kDeviceReportsLogged, 1,
         [](int) { DeviceStructure(); }},
        {"Tally ignored: Page#", "Tally ignored", kTallyIgnoredLogged, 1,
         [](int i) { GlobalTally_Proc("Page", ("Z" + std::to_string(i)).c_str(), 0); }},
    };
    const int kTimes = 120;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Log_ForgetRepeats();
        const size_t before = log().size();
        for (int i = 0; i < kTimes; ++i)
            c.once(i);
        std::string a = log().substr(before);
        EXPECT_EQ(Count(a, c.line), (size_t)c.bound) << a.substr(0, 3000);
        g_now += LOG_REPEAT_PERIOD_S;
        Log_FlushRepeats();
        a = log().substr(before);
        const std::string count =
            std::string(c.key) + " ... repeated [" + std::to_string(kTimes - c.bound) + "] times in [600] s";
        EXPECT_EQ(Count(a, count), (size_t)c.countLines) << a.substr(a.size() > 2000 ? a.size() - 2000 : 0);
    }
    // A change of the installation shows at once.
    const size_t before = log().size();
    DeviceStructure();
    EXPECT_EQ(Count(log().substr(before), "DeviceStructure() called."), 1u) << "a new period";
    for (int i = 0; i < 10; ++i)
        DeviceStructure();
    DEV_Fxu[0].function[3] = 1;
    snprintf(DEV_Fxu[0].name, 16, "FXU1");
    DeviceStructure();
    const std::string a = log().substr(before);
    EXPECT_EQ(Count(a, "FXU1: STATUS.DAT is NOT USED."), 1u) << a;
    EXPECT_EQ(Count(a, "DeviceStructure ... repeated [8] times"), 1u) << a;
}
