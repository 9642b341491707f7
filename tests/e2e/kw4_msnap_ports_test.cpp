// The master snapshot, shotbox and Xpt Hold pages with real programs. procsim's panel holds
// shotbox register 5 "INTRO": the Rename page renames it to "OUTRO" through the keyboard window,
// the panel gets the rename and the page's list follows the daemon's new line. The master Edit
// page stores register 7 and the list line brings the stored cells back. The Xpt Hold page puts
// a hold on M/E-1 register 5 and the Attribute page's Xpt Hold column follows.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "e2e/road_fixture.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/pages/macros/snapshot_rows.h"
#include "gui/pages/register_pages.h"
#include "pages/macros/masterss.h"
#include "pages/macros/shotbox.h"
#include "pages/macros/snapshot.h"
#include "pages/macros/xpthold.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> out = snapshotRows();
    for (const PageRecord* g : {PageRows_SnapshotMasterSS, PageRows_ShotboxRegister, PageRows_SnapshotXptHold})
        for (const PageRecord* r = g; r->id != PAGE_END; ++r)
            out.push_back(*r);
    return out;
}

class Kw4MsnapRoad : public RoadTest {
protected:
    void SetUp() override
    {
        kept_.reset(new regpages::RegionRowsKept({27}));
        Snapshot_ResetState();
        masterss::ResetState();
        shotbox::ResetState();
        Register_FreeAll();
        openRoad(rows(),
                 {
                     // shotbox register 5 "INTRO", locked, snapshot 5 in its first slot
                     "seed panel 00 04 00 0E 00 0D 80 00 00 05 49 4E 54 52 4F 00 00 00",
                     "seed panel 00 04 00 0A 00 0D 80 02 00 05 00 01 00 05",
                     "seed panel 00 04 00 07 00 0D 80 01 00 05 03",
                     // M/E-1 snapshot register 5 "OPEN"
                     "seed proc 01 03 05 21 80 05 02 00",
                     "seed proc 01 03 0E 21 88 0D 05 02 00 4F 50 45 4E 00 00 00 00",
                 });
        // kw4 reads the installation as its start does: switcher 1 is its own.
        ASSERT_TRUE(readInstallation([] { return SYS_MySwrMax > 0; })) << "no switcher of mine";
        sentText().clear();
    }
    void TearDown() override
    {
        CloseWindow();
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        RoadTest::TearDown();
        kept_.reset();
        Snapshot_ResetState();
        masterss::ResetState();
        shotbox::ResetState();
        Register_FreeAll();
    }
    void touch(int id)
    {
        ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        h_.pass(14, 10);  // clear of the chattering time
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
    // What procsim receives until the text arrived (or ms passed); true when it did.
    bool receives(const std::string& text, int ms, std::string* got)
    {
        return pump([&] {
            *got += receivedFor(20);
            return got->find(text) != std::string::npos;
        }, ms);
    }
    std::unique_ptr<regpages::RegionRowsKept> kept_;
};

TEST_F(Kw4MsnapRoad, ShotboxRenameReachesThePanelAndTheListFollows)
{
    Net_SendCommand("add Shotbox@Register@Store/Recall@List");  // as the register cache at start-up
    ASSERT_EQ(effwin::jump(h_, "6417"), 0);
    ASSERT_EQ(GL_NowPage, 0x64170000u);
    ASSERT_TRUE(pump([] { return strcmp(shotbox::Shotbox[4].name, "INTRO") == 0; }, kEventWaitMs))
        << "[" << shotbox::Shotbox[4].name << "]\nsent:\n" << sentText();
    SendMessage(LMSG_LISTSEL, 1, 4, 0, 0);
    receivedFor(50);
    touch(49);
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    effwin::type("OUTRO");
    std::string got;
    EXPECT_TRUE(receives("panel 00 04 00 0E 00 0D 80 00 00 05 4F 55 54 52 4F 00 00 00\n", 5000, &got))
        << got << "\nsent:\n" << sentText();
    EXPECT_TRUE(pump([] { return strcmp(shotbox::Shotbox[4].name, "OUTRO") == 0; }, kEventWaitMs));
    EXPECT_STREQ(LS_GetData(1, 1, 4), "OUTRO");
}

TEST_F(Kw4MsnapRoad, MasterStoreFromTheEditPageComesBackAsAListLine)
{
    Net_SendCommand("add Snapshot@Master Snapshot@Store/Recall@List");
    ASSERT_EQ(effwin::jump(h_, "6311"), 0);
    ASSERT_EQ(GL_NowPage, 0x63110000u);
    SendMessage(LMSG_LISTSEL, 1, 6, 0, 0);
    touch(49);  // Edit
    ASSERT_EQ(GL_NowPage, 0x63110001u);
    masterss::mtredit_data_sel(0, 0);  // M/E-1
    masterss::mtredit_data_sel(2, 2);  // User 3
    masterss::mtredit_assign_sel();     // both had none: 1
    SendMessage(LMSG_KNOBVAR, 3, 12, 0, 0);
    receivedFor(50);
    ASSERT_EQ(BT_GetVisible(52), BTE_ENABLED);
    touch(52);  // Store
    ASSERT_TRUE(sent("put Snapshot@Master Snapshot@Store/Recall@Edit@Store#7,12,,,,,,12,,,,,,,,,,,,,,,,,,"))
        << sentText();
    std::string got;
    EXPECT_TRUE(receives("00 0F 80 03 00 00 07", 5000, &got)) << got;
    EXPECT_TRUE(pump([] { return masterss::Master[6].number[0] == 12 && masterss::Master[6].number[6] == 12; },
                     kEventWaitMs))
        << "cache [" << (Register_Tally_Snapshot(SNAPSHOT_REGIONS, 6) ? Register_Tally_Snapshot(SNAPSHOT_REGIONS, 6) : "")
        << "]";
}

TEST_F(Kw4MsnapRoad, XptHoldOnMe1ReachesTheSwitcherAndTheAttributeColumnFollows)
{
    regpages::select(27, {257});
    Net_SendCommand("add Snapshot@Snapshot@Attribute@M/E-1@List");
    ASSERT_EQ(effwin::jump(h_, "6321"), 0);
    ASSERT_EQ(GL_NowPage, 0x63210000u);
    SendMessage(LMSG_KNOBVAR, 1, 5, 0, 0);
    ASSERT_TRUE(pump([] { return strcmp(Snapshot1[4].name, "OPEN") == 0; }, kEventWaitMs)) << sentText();
    touch(49);  // Xpt Hold
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x63210001u; }, kEventWaitMs));
    ASSERT_EQ(XptHold_Max, 9);
    LS_SetSelected(1, 0, 0);
    LS_SetSelected(1, 4, 1);  // Key 3
    SendMessage(LMSG_LISTSEL, 1, 4, 0, 0);
    receivedFor(50);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold", (MsgArg) "ON", 0, 0);
    ASSERT_TRUE(pump([] { return sent("put Snapshot@Snapshot@Attribute@Xpt Hold#2,5,5,3"); }, kEventWaitMs)) << sentText();
    std::string got;
    EXPECT_TRUE(receives("proc 01 03", 5000, &got)) << got;
    EXPECT_TRUE(pump([] { return strcmp(XptHold[4].state, "ON") == 0; }, kEventWaitMs))
        << "hold [" << Snapshot1[4].hold << "]\nreceived:\n" << got;
    // Back on the attribute page its Xpt Hold column shows the new hold.
    ASSERT_EQ(CreatePage(0x63210000), 0);
    EXPECT_TRUE(pump([] { return strstr(Snapshot1[4].summary, "3") != nullptr; }, kEventWaitMs))
        << "summary [" << Snapshot1[4].summary << "] hold [" << Snapshot1[4].hold << "] cache ["
        << (Register_Tally_Snapshot(0, 4) ? Register_Tally_Snapshot(0, 4) : "") << "]";
}

}  // namespace
