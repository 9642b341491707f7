// The Misc pages with real programs: kw4 on the daemon and the switcher procsim plays. A
// snapshot stored from M/E-1's pad reaches the switcher and its list line comes back to the pad;
// a recall reaches the switcher too. "Wipe" on M/E-2's Transition page writes the next
// transition type and the echo lights it. The M/E-1 rate knob of Misc Transition writes the
// rate and the table shows the echo. Every path the pages send or subscribe reaches a row of
// the daemon, and leaving them removes every subscription again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "base/device.h"
#include "e2e/road_fixture.h"
#include "gui/pages/me/me_misc_fixture.h"
#include "pages/me/me_misc.h"
#include "pages/opsetup/misc_transition.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/nb.h"

using namespace road;

namespace {

class Kw4MeMiscRoad : public RoadTest {
protected:
    void SetUp() override
    {
        MeMisc_ResetState();
        MiscTransition_ResetState();
        Register_FreeAll();
        std::vector<PageRecord> rows;
        for (const PageRecord* t : {PageRows_MeMisc, PageRows_MiscTransition})
            for (const PageRecord* r = t; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        // The daemon at its trace level: the walk finds its marker among the lines it received.
        openRoad(rows, {}, "LogInitLevel=0\n");
        state_.reset(new MiscInstallState);
        // The register lists as kw4 subscribes them at its start.
        Register_InitCommand();
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        state_.reset();
        MeMisc_ResetState();
        MiscTransition_ResetState();
        Register_FreeAll();
    }
    void open(PageId id, const std::string& sub)
    {
        GL_CreatePage = id;
        ASSERT_TRUE(pump([&] { return GL_NowPage == id && sent("add " + sub); })) << std::hex << id;
        pumpFor(200);
    }
    void press(int x, int y)
    {
        h_.pass(20, 10);
        Kw4Harness::mouseDown(x, y);
        Kw4Harness::mouseUp(x, y);
        h_.pass(20, 10);
    }
    void pressButton(int id)
    {
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].id == id) {
                press((Button[i].x1 + Button[i].x2) / 2, (Button[i].y1 + Button[i].y2) / 2);
                return;
            }
        ADD_FAILURE() << "no button " << id;
    }
    void pressPad(int index)
    {
        const SnapshotRect& p = SnapshotRegPos[index];
        press((p.left + p.right) / 2, (p.top + p.bottom) / 2);
    }
    static const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    }
    std::unique_ptr<MiscInstallState> state_;
};

// The switcher's frames: delete registers 5 to 5, store 5 and recall 5, each for M/E-1 (region
// bits 0x0002); M/E-2's next transition type Wipe; M/E-1's mix rate 45.
const char kDelete5[] = "proc 01 03 08 21 88 81 05 05 00 02 00\n";
const char kStore5[] = "proc 01 03 05 21 80 05 02 00\n";
const char kRecall5[] = "proc 01 03 05 21 90 05 02 00\n";
const char kMe2Wipe[] = "proc 01 03 05 02 91 00 00 04\n";
const char kMe1Rate45[] = "proc 01 03 06 01 98 00 00 00 45\n";

TEST_F(Kw4MeMiscRoad, PadStoresRegisterFiveAndItsListLineComesBackThenRecalls)
{
    // The page the page-jump window's "1177" opens.
    open(0x11770000, "Snapshot@Snapshot@Current Register");
    ASSERT_FALSE(SnapshotRegInfo[4].stored);
    pressButton(49);
    pressPad(4);
    ASSERT_TRUE(pump([] { return sent("put Snapshot@Snapshot@Misc@M/E-1@Store#5"); }));
    const std::string got = control_.receivedUntil(kStore5, kEventWaitMs);
    ASSERT_NE(got.find(kStore5), std::string::npos) << got;
    // The register is emptied first, then stored.
    EXPECT_NE(got.find(kDelete5), std::string::npos) << got;
    EXPECT_LT(got.find(kDelete5), got.find(kStore5));
    // The switcher's notice comes back as the register's list line: the pad shows it stored.
    ASSERT_TRUE(pump([] { return SnapshotRegInfo[4].stored != 0; }, kEventWaitMs));
    pumpFor(100);
    const SnapshotRect& p = SnapshotRegPos[4];
    const uint32_t face = wfix::screen(p.left + 3, p.top + 3);
    EXPECT_TRUE(face == wfix::rgb(0xE48B1B) || face == wfix::rgb(0x33FF66)) << std::hex << face;

    pumpFor(300);  // clear of the pressed look
    pressPad(4);
    ASSERT_TRUE(pump([] { return sent("put Snapshot@Snapshot@Misc@M/E-1@Recall#5"); }));
    const std::string recall = control_.receivedUntil(kRecall5, kEventWaitMs);
    EXPECT_NE(recall.find(kRecall5), std::string::npos) << recall;
}

TEST_F(Kw4MeMiscRoad, WipeOnMe2WritesTheTypeAndTheEchoLightsIt)
{
    open(0x12710000, "M/E-2@Misc@Transition@Next Transition");
    EXPECT_EQ(BT_GetOnOff(21), 0);
    pressButton(21);
    ASSERT_TRUE(pump([] { return sent("put M/E-2@Misc@Transition@Transition Type@Wipe#true"); }));
    const std::string got = control_.receivedUntil(kMe2Wipe, kEventWaitMs);
    EXPECT_NE(got.find(kMe2Wipe), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return BT_GetOnOff(21) == 1; }, kEventWaitMs));
    EXPECT_EQ(TransTypeBtn[4], 1);
}

TEST_F(Kw4MeMiscRoad, RateKnobOfMe1WritesTheRateAndTheCellShowsTheEcho)
{
    open(0x32310000, "M/E-1@Misc@Transition@Transition Type@Mix@Transition Rate");
    pressButton(17);
    ASSERT_TRUE(pump([] { return BT_GetKnobAssign() == 17 && knob(1); }));
    EXPECT_STREQ(knob(1)->path, "M/E-1@Misc@Transition@Transition Type@Mix@Transition Rate");
    NB_SetSelect(1);
    NB_SendValue(45);
    ASSERT_TRUE(pump([] {
        return sentText().find("put M/E-1@Misc@Transition@Transition Type@Mix@Transition Rate#45") != std::string::npos;
    }));
    const std::string got = control_.receivedUntil(kMe1Rate45, kEventWaitMs);
    EXPECT_NE(got.find(kMe1Rate45), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return strcmp(Misc_TransRateTbl[0][1], "45") == 0; }, kEventWaitMs)) << Misc_TransRateTbl[0][1];
}

// Every button of every Misc page touched once (greyed ones too, page jumps and ten-key entries
// left out): the daemon's log names no refused line of the pages' own paths.
TEST_F(Kw4MeMiscRoad, EveryPageSendsOnlyPathsTheDaemonServes)
{
    ASSERT_NO_FATAL_FAILURE(readBankTypes(3));  // the Sub pages show
    std::vector<PageId> ids;
    for (const PageRecord* t : {PageRows_MeMisc, PageRows_MiscTransition})
        for (const PageRecord* r = t; r->id != PAGE_END; ++r)
            ids.push_back(r->id);
    for (PageId id : ids) {
        ASSERT_EQ(CreatePage(id), 0) << std::hex << id;
        h_.pass(3);
        // A clip transition in use, so that the clip page's buttons are live.
        wfix::PageObjectTest::tally("M/E-1@Misc@Transition@Clip Transition Type", "FM1&2");
        std::vector<int> at;
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].type != BTT_JUMP && Button[i].type != BTT_TENKEY)
                at.push_back(i);
        for (int i : at) {
            if (GL_NowPage != id) {
                ASSERT_EQ(CreatePage(id), 0);
                h_.pass();
            }
            ButtonRecord& b = Button[i];
            if (b.enable == BTE_DISABLED) {
                for (ButtonSlot& slot : b.slot)
                    slot.cond = 0;
                b.enable = BTE_ENABLED;
            }
            press((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
        }
        // The pad's recall buttons and hold buttons as well.
        for (int k = 0; k < 10 && id == 0x11770000; ++k)
            pressPad(k);
    }
    pumpFor(300);
    ASSERT_EQ(CreatePage(0x00110000), 0);
    const std::string marker = "read M/E-1@Misc@No Such Item";
    Net_SendCommand(marker.c_str());
    ASSERT_TRUE(pump([&] { return sent(marker); }, kEventWaitMs));
    std::string log;
    ASSERT_TRUE(Eventually([&] {
        log = ReadRotatedLog(h_.root().at("/var/log2/Tessind.log"));
        return log.find(marker) != std::string::npos;
    }, 120000));
    EXPECT_EQ(refusedLines(log, [&](const std::string& l) {
                  if (l.find(marker) != std::string::npos)
                      return false;
                  // Known gaps of the daemon's tree: no row serves the FTB rate yet, and the
                  // unity rows are written only (their put is served, their subscription not).
                  if (l.find("PGM/PST@Misc@Transition@FTB@Transition Rate]") != std::string::npos ||
                      (l.find("[add ") != std::string::npos && l.find("@Unity]") != std::string::npos))
                      return false;
                  for (const char* root : {"M/E-1", "M/E-2", "M/E-3", "PGM/PST", "Snapshot@", "Panel@Bank"})
                      if (l.find(std::string("[") + "add " + root) != std::string::npos ||
                          l.find(std::string("[") + "put " + root) != std::string::npos ||
                          l.find(std::string("[") + "read " + root) != std::string::npos ||
                          l.find(std::string("[") + "default " + root) != std::string::npos ||
                          l.find("#" + std::string(root)) != std::string::npos)
                          return true;
                  return false;
              }),
              "");
    ASSERT_TRUE(stayOnTopMenu());
    EXPECT_EQ(unbalancedSubscriptions([](const std::string& path) {
                  return path.find("@Misc@") != std::string::npos || path.rfind("Snapshot@Snapshot@Current", 0) == 0 ||
                         path.rfind("Panel@Bank@Snapshot", 0) == 0;
              }),
              "");
}

}  // namespace
