// System Config with the real programs: the page shows what the daemon reads from procsim's
// panel, a Dual Proc chosen for PNL1 and executed on the fake clock reaches procsim as the panel
// assignment, the Execute write and then the mode write; kw4 subscribes its start-up sets again
// during the wait, and the row shows the echoed mode unmarked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/syssetup/sysconf.h"
#include "pages/syssetup/sysconf_tables.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_SysConf})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4SysConfRoad : public RoadTest {
protected:
    void SetUp() override
    {
        SysConf_Reset();
        openRoad(rows(), {});
        // SWR1 has the dual-processor dual-link function (its function flags, a kw4.ini setting
        // no processor line carries): Dual Proc is offered.
        ASSERT_NO_FATAL_FAILURE(installationSetting("SWR1Functions=31\n"));
    }
    void TearDown() override
    {
        FakeClock::onDelay = nullptr;
        if (GetWindow())
            CloseWindow();
        RoadTest::TearDown();
        SysConf_Reset();
    }
    void touch(int x, int y)
    {
        h_.pass(20, 10);
        Kw4Harness::mouseDown(x, y);
        Kw4Harness::mouseUp(x, y);
        h_.pass(3, 10);
    }
    // The centre of a button of the work area's grid.
    void press(int id) { touch(154 + 98 * ((id - 1) % 16), 216 + 88 * ((id - 1) / 16)); }
    void answer(const char* caption)
    {
        int x, y;
        Window_Origin(&x, &y);
        for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
            if (k->caption && strcmp(k->caption, caption) == 0) {
                touch(x + (k->x1 + k->x2) / 2, y + (k->y1 + k->y2) / 2);
                h_.pass(30, 10);  // the key's pressed look ends before it acts
                return;
            }
        ADD_FAILURE() << "no key " << caption;
    }
    static size_t sentAt(const std::string& line, size_t from = 0) { return sentText().find(line + "\n", from); }
};

TEST_F(Kw4SysConfRoad, DualProcExecutedReachesProcsimInOrderAndComesBackUnmarked)
{
    const std::string SC = "Engineering Setup@System@System Config@";
    GL_CreatePage = SYSCONF_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SYSCONF_PAGE; }));
    // The daemon's answers to the page's reads fill PNL1's row.
    ASSERT_TRUE(pump([] { return SysConfPnlMax >= 1 && SysConfPnl_tly[0].mode[0] && SysConfPnl_tly[0].mode[0] != '?' &&
                                 SysConfPnl_tly[0].sw1[0] != '?'; }))
        << "rows " << SysConfPnlMax << "\n" << sentText();
    EXPECT_STREQ(SysConfPnl[0].name, "PNL1");
    EXPECT_STREQ(SysConfPnl[0].sw1, "SWR1");
    ASSERT_EQ(SysConfPnlSelect, 0);
    ASSERT_STRNE(SysConfPnl_tly[0].mode, "Dual Proc");
    control_.received();  // what the start and the reads sent

    // The page as the installation now stands (the device model came with the start).
    GL_CreatePage = SYSCONF_PAGE;
    h_.pass(3);
    ASSERT_TRUE(pump([] { return BT_GetVisible(34) == BTE_ENABLED; }))
        << "Dual Proc stays grey: dual link " << isDualProc_DualLink() << ", my switchers " << SYS_MySwrMax;
    press(34);
    EXPECT_STREQ(SysConfPnl[0].mode, "Dual Proc");
    EXPECT_EQ(List[0].status[0][4], LST_YELLOW);

    // The wait runs on kw4's fake clock; each of its steps gives the programs a little real
    // time, so that their answers arrive during it as they would.
    FakeClock::onDelay = [](uint32_t ms) {
        if (ms == SYSCONF_EXEC_DELAY_MS || ms == SYSCONF_EXEC_TAIL_DELAY_MS)
            usleep(2000);
    };
    const size_t before = sentText().size();
    press(54);
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    answer("Yes");
    ASSERT_EQ(GetWindow(), 0);
    FakeClock::onDelay = nullptr;
    EXPECT_EQ(Pane_GetActiveID(), 0);

    // What kw4 wrote: the assignment and Execute, the start-up sets again (InitialCommand0 at
    // step 200, InitialCommand1 at 400), then the mode and the setup target.
    const size_t assign = sentText().find("put " + SC + "Panel Assign#1,1,", before);
    const size_t execute = sentAt("put " + SC + "Execute#true", before);
    const size_t set0 = sentAt("put Info@Status Report#true", before);
    const size_t set1 = sentAt("put Info@Menu Macro@Report#true", before);
    const size_t mode = sentAt("put " + SC + "System Operation Mode@PNL1#Dual Proc", before);
    const size_t target = sentAt("put " + SC + "Setup Target#3", before);
    ASSERT_NE(assign, std::string::npos) << sentText().substr(before);
    ASSERT_NE(mode, std::string::npos) << sentText().substr(before);
    EXPECT_LT(assign, execute);
    EXPECT_LT(execute, set0);
    EXPECT_LT(set0, set1);
    EXPECT_LT(set1, mode);
    EXPECT_LT(mode, target);
    EXPECT_NE(sentAt("remove " + SC + "Z-Bus Remote", mode), std::string::npos);

    // procsim saw the panel assignment (command 8, panel 1, unit 1 = SWR1), the Execute write
    // (command 12) and then the mode write (command 7, 3 = Dual Proc), in that order.
    const std::string got = control_.receivedUntil("panel 00 04 00 05 00 0A 80 07 03");
    const size_t pAssign = got.find("panel 00 04 00 07 00 0A 80 08 01 01 01");
    const size_t pExecute = got.find("panel 00 04 00 05 00 0A 80 0C 00");
    const size_t pMode = got.find("panel 00 04 00 05 00 0A 80 07 03");
    ASSERT_NE(pAssign, std::string::npos) << got;
    ASSERT_NE(pExecute, std::string::npos) << got;
    ASSERT_NE(pMode, std::string::npos) << got;
    EXPECT_LT(pAssign, pExecute);
    EXPECT_LT(pExecute, pMode);

    // The echoed mode reaches the tally copy: the row shows it unmarked.
    EXPECT_TRUE(pump([] { return strcmp(SysConfPnl_tly[0].mode, "Dual Proc") == 0; })) << SysConfPnl_tly[0].mode;
    h_.pass(3);
    EXPECT_STREQ(SysConfPnl[0].mode, "Dual Proc");
    EXPECT_EQ(List[0].status[0][4], LST_NORMAL);
    EXPECT_STREQ(LS_GetData(1, 4, 0), "Dual Proc");
}

}  // namespace
