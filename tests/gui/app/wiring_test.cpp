// The composition root: every hook a lower floor calls through is filled, the dispatcher's
// receivers stand in the program's order, and a hook nothing filled is named in the log.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/wiring.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "base/message.h"
#include "base/page.h"
#include "support/testroot.h"
#include "util/log.h"

namespace {

std::vector<std::string> missing()
{
    const char* names[64];
    const int n = Hooks_Missing(names, 64);
    return std::vector<std::string>(names, names + (n < 64 ? n : 64));
}

int filledHook() { return 1; }
// A hook of this test, recorded once and filled but while the report test runs.
int (*g_testHook)() = filledHook;

}  // namespace

TEST(Kw4Wiring, EveryRecordedHookIsFilled)
{
    Kw4_Wire();
    EXPECT_EQ(missing(), std::vector<std::string>{});
    for (const void* hook : {(const void*)Page_SearchHook, (const void*)ScreenSaver_EndHook})
        EXPECT_NE(hook, nullptr);
}

TEST(Kw4Wiring, ReceiversStandInTheProgramsOrder)
{
    Kw4_Wire();
    DispatchReceiver r[DISPATCH_RECEIVERS_MAX];
    const int n = Dispatch_Receivers(r, DISPATCH_RECEIVERS_MAX);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i)
        names.push_back(r[i].name);
    EXPECT_EQ(names, (std::vector<std::string>{"tally", "RegisterProc", "FileProc", "FMCtrlProc", "InfoProc",
                                               "PaneProc", "WindowProc", "ScrollBarProc", "FindWindow"}));
    ASSERT_EQ(n, 9);
    EXPECT_EQ(r[0].kind, DISPATCH_TALLY_FIRST);
    EXPECT_EQ(r[5].kind, DISPATCH_CONSUME);
    EXPECT_EQ(r[6].kind, DISPATCH_CONSUME);
    EXPECT_EQ(r[7].maskIndex, OBJ_BA);
    EXPECT_EQ(r[8].kind, DISPATCH_GATE);
    // Every object type a page can hold has its functions.
    for (int t = 1; t <= OBJ_TYPE_MAX; ++t)
        EXPECT_TRUE(Object_Funcs(t) && Object_Funcs(t)->create && Object_Funcs(t)->proc) << t;
    // Putting the program's chain back after a test's own gives the same chain.
    Dispatch_ClearReceivers();
    EXPECT_EQ(Dispatch_Receivers(r, DISPATCH_RECEIVERS_MAX), 0);
    Kw4_WireDispatch();
    EXPECT_EQ(Dispatch_Receivers(r, DISPATCH_RECEIVERS_MAX), 9);
}

TEST(Kw4Wiring, AHookNothingFilledIsNamedInTheLog)
{
    static const int recorded = Hook_Record("Kw4Wiring_TestHook", [] { return g_testHook != nullptr; });
    (void)recorded;
    TestRoot root;
    root.mkdir("/var/log2");
    Log_SetLevel(0);
    Log_Init("/var/log2/kw4.log", 1000000);
    g_testHook = nullptr;
    EXPECT_EQ(missing(), std::vector<std::string>{"Kw4Wiring_TestHook"});
    EXPECT_EQ(Hooks_ReportMissing(), 1);
    g_testHook = filledHook;
    EXPECT_EQ(Hooks_ReportMissing(), 0);
    Log_Init(nullptr, 1000000);
    std::ifstream in(root.at("/var/log2/kw4.log"));
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("hook Kw4Wiring_TestHook: nothing registered"), std::string::npos) << log;
    EXPECT_EQ(log.find("hook Kw4Wiring_TestHook: nothing registered"),
              log.rfind("hook Kw4Wiring_TestHook: nothing registered"));
}
