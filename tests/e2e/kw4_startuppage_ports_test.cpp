// Start Up, Initialize and the setup lock with the real programs, on a Single Proc installation
// (switcher 1, two effects units) and on a Dual Simul one (both switchers, four units, read as
// kw4 reads its installation): a start-up change of switcher 1 executed on 7314 reaches procsim
// as that switcher's writes and the echoes clear the marks; a Reset of the first effects unit on
// 7315 reaches procsim's panel with the unit's device bit; Start Up made a lock item and locked
// on 7317.1 shows its buttons grey on return.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/device.h"
#include "base/setupmenu.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/syssetup/lock.h"
#include "pages/syssetup/startup.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_Startup, PageRows_SetupLock})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

// An installation the road runs on: procsim's seed beside the effects units' (or null), its
// lines after the panel's start, and what kw4 reads of it (my switchers and effects units).
struct Installation {
    const char* name;
    const char* seed;
    const char* lines;
    const char* answer;
    int switchers, units;
};
const Installation kSingleProc = {"SingleProc", nullptr, kFxuRoadUnits, kFxuRoadUnitsAnswer, 1, 2};
const Installation kDualSimul = {"DualSimul", kDualSimulSeed, kDualSimulRoadUnits, kDualSimulRoadUnitsAnswer, 2, 4};

class Kw4StartUpPageRoad : public RoadTest, public ::testing::WithParamInterface<Installation> {
protected:
    void SetUp() override
    {
        savedLock_ = SetupLock;
        const Installation& in = GetParam();
        std::vector<std::string> seeds = fxuUnitSeeds(2);
        if (in.seed)
            seeds.push_back(in.seed);
        for (const std::string& s : panelSeedsOf(in.lines))
            seeds.push_back(s);
        ASSERT_NO_FATAL_FAILURE(openRoad(rows(), seeds));
        ASSERT_EQ(control_.send(in.lines, in.answer), in.answer);
        control_.receivedUntil("\n\n", 300);
        ASSERT_TRUE(readInstallation([&in] { return SYS_MySwrMax == in.switchers && SYS_MyFxuMax == in.units; }))
            << "switchers " << SYS_MySwrMax << " of " << SYS_SwrMax << ", units " << SYS_MyFxuMax << " of "
            << SYS_FxuMax << ", dual " << SYS_DualProc << ", panel " << SYS_MyPnl << " assigned "
            << SYS_PnlAssign[SYS_MyPnl][0] << "," << SYS_PnlAssign[SYS_MyPnl][1];
        memset(Startup, 0, sizeof Startup);
        memset(Startup_tly, 0, sizeof Startup_tly);
        StartupMax = 0;
        StartupSelect = -1;
    }
    void TearDown() override
    {
        if (GetWindow())
            CloseWindow();
        for (int k = 0; k < SetupMenu_Max; ++k)
            SetupMenu[k].locked = 0;
        RoadTest::TearDown();
        SetupLock = savedLock_;
    }
    void open(PageId id)
    {
        GL_CreatePage = id;
        ASSERT_TRUE(pump([id] { return GL_NowPage == id; }));
        h_.pass(3);
    }
    static void press(const std::string& path, const std::string& value)
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value.c_str(), 0, 0);
    }
    static void select(int row)
    {
        LS_SetNowLine(1, row);
        SendMessage(LMSG_LISTSEL, 1, row, 0, 0);
    }
    static int row(const char* prefix)
    {
        for (int r = 0; r < StartupMax; ++r)
            if (strncmp(Startup[r].name, prefix, strlen(prefix)) == 0)
                return r;
        return -1;
    }
    void answer(const char* caption) { answerKey(caption); }
    void enterEmptyCode()
    {
        ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
        Kw4Harness::key(SDLK_RETURN);
        h_.pass(30, 10);
    }
    void executeOnSwitcher(int n);
    void resetUnit(int n);
    SetupLockRecord savedLock_;
};

// A start-up change of one of my switchers executed on 7314: its writes reach that switcher's
// host, and its echoes clear the marks.
void Kw4StartUpPageRoad::executeOnSwitcher(int n)
{
    open(0x73140000);
    const std::string name = "SWR" + std::to_string(n);
    const int swr = row(name.c_str());
    ASSERT_GE(swr, 0) << "devices " << StartupMax;
    select(swr);
    press("LOCAL@Engineering Setup@System@Start Up@Start Up Mode", "Custom");
    press("LOCAL@Engineering Setup@System@Start Up@Initial Status", "User");
    EXPECT_EQ(List[0].status[swr][1], LST_YELLOW);
    control_.received();
    press("LOCAL@Engineering Setup@System@Start Up@Execute", "*");
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    answer("Yes");
    ASSERT_TRUE(sent("put Engineering Setup@System@Start Up@Resume@" + name + "#Custom")) << sentText();
    const std::string host = n == 1 ? "01" : "02";
    const std::string got = control_.receivedUntil("proc " + host + " 03 04 20 90 03 01\n");
    EXPECT_NE(got.find("proc " + host + " 03 04 20 90 01 00\n"), std::string::npos) << got;
    EXPECT_NE(got.find("proc " + host + " 03 04 20 90 03 01\n"), std::string::npos) << got << "\n" << sentText();
    // procsim's echoes come back as the daemon's tallies: the tally copy follows, the marks go.
    EXPECT_TRUE(pump([swr] {
        return strcmp(Startup_tly[swr].mode, "Custom") == 0 && strcmp(Startup_tly[swr].init, "User") == 0;
    })) << Startup_tly[swr].mode << " " << Startup_tly[swr].init;
    h_.pass(3);
    EXPECT_EQ(List[0].status[swr][1], LST_NORMAL);
    EXPECT_EQ(List[0].status[swr][3], LST_NORMAL);
}

TEST_P(Kw4StartUpPageRoad, ExecutedSettingsReachTheSwitcherAndTheEchoesClearTheMarks)
{
    executeOnSwitcher(1);
}

TEST_P(Kw4StartUpPageRoad, ExecutedSettingsOfTheSecondSwitcherReachItsHost)
{
    if (GetParam().switchers < 2)
        GTEST_SKIP() << "one switcher";
    executeOnSwitcher(2);
}

// A Reset of my n-th effects unit executed on 7315: the panel receives the Initialize write with
// that unit's device bit (effects unit 1 is 0x04, each next unit the next bit).
void Kw4StartUpPageRoad::resetUnit(int n)
{
    int fxu = -1;
    for (int r = 0; r < InitializeMax && fxu < 0; ++r)
        if (DEV_MyFxu[n] && strcmp(Initialize[r].name, DEV_MyFxu[n]->name) == 0)
            fxu = r;
    ASSERT_GE(fxu, 0);
    select(fxu);
    press("LOCAL@Engineering Setup@System@Initialize@Initialize", "Reset");
    control_.received();
    press("LOCAL@Engineering Setup@System@Initialize@Execute", "*");
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    answer("Yes");
    char want[64];
    snprintf(want, sizeof want, "panel 00 04 00 06 00 0A 80 0E %02X 00\n", 0x04 << n);
    const std::string got = control_.receivedUntil(want);
    EXPECT_NE(got.find(want), std::string::npos) << got << "\n" << sentText();
}

TEST_P(Kw4StartUpPageRoad, ResetOfTheFirstUnitReachesThePanelWithItsDeviceBit)
{
    open(0x73150000);
    resetUnit(0);
}

// Executed one after the other, each Reset sends its own unit, not the one executed before.
TEST_P(Kw4StartUpPageRoad, ResetsExecutedInTurnReachThePanelEachWithItsUnit)
{
    open(0x73150000);
    ASSERT_NO_FATAL_FAILURE(resetUnit(0));
    // The first Execute restarts the start-up reads under "Initializing now...": the engineer
    // waits for it to close.
    ASSERT_TRUE(pump([] { return !GL_InitProgress && !Pane_GetActiveID(); }));
    h_.pass(3);
    if (GL_NowPage != 0x73150000u)
        open(0x73150000);
    resetUnit(1);
}

TEST_P(Kw4StartUpPageRoad, StartUpLockedOnTheLockPageIsGreyOnReturn)
{
    open(0x73170001);
    ASSERT_EQ(SetupLock.enabled, 1);  // no lock file in the root: lock on, empty code
    press("LOCAL@SetupOpeLock@Lock", "*");
    enterEmptyCode();
    ASSERT_EQ(SetupLock.enabled, 0);
    int r = 0;
    while (r < LockitemListMax && SetupOpeLock[r].id != 0x73140000u)
        ++r;
    ASSERT_LT(r, LockitemListMax);
    select(r);
    press("LOCAL@SetupOpeLock@Lock Item Select", "*");
    press("LOCAL@SetupOpeLock@Lock", "*");
    enterEmptyCode();
    ASSERT_EQ(SetupLock.enabled, 1);
    open(0x73140000);
    for (int b : {33, 34, 35, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(BT_GetVisible(b), BTE_DISABLED) << b;
}

INSTANTIATE_TEST_SUITE_P(Installations, Kw4StartUpPageRoad, ::testing::Values(kSingleProc, kDualSimul),
                         [](const ::testing::TestParamInfo<Installation>& i) { return std::string(i.param.name); });

}  // namespace
