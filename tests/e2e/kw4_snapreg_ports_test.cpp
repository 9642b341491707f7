// The Snapshot menu's register pages with real programs: procsim's switcher holds M/E-1
// register 5 "OPEN", locked. The Lock page, reached through the page-jump window, lists it from
// the daemon's lines and unlocks it; the Rename page renames it, and the rows follow the
// daemon's new lines. Then every page of the four families is opened and every button touched
// (windows answered, panes closed), and the daemon refuses none of their paths.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include "base/device.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/window.h"
#include "e2e/road_fixture.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/pages/macros/snapshot_rows.h"
#include "gui/pages/register_pages.h"
#include "pages/macros/snapshot.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

// The daemon's whole log, its rotated files oldest first.
std::string wholeLog(const TestRoot& root)
{
    std::string all;
    for (int k = 9; k >= -1; --k) {
        const std::string name = "/var/log2/Tessind.log" + (k >= 0 ? "." + std::to_string(k) : std::string());
        std::ifstream in(root.at(name));
        std::stringstream s;
        s << in.rdbuf();
        all += s.str();
    }
    return all;
}

class Kw4SnapshotPages : public RoadTest {
protected:
    void SetUp() override
    {
        kept_.reset(new regpages::RegionRowsKept({27}));
        Snapshot_ResetState();
        Register_FreeAll();
        // kw4 has a switcher of its own, from the daemon: without one the pages move to the
        // effects-unit regions.
        openRoad(snapshotRows(),
                 {
                     // store register 5 of M/E-1, name it, lock it
                     "seed proc 01 03 05 21 80 05 02 00",
                     "seed proc 01 03 0E 21 88 0D 05 02 00 4F 50 45 4E 00 00 00 00",
                     "seed proc 01 03 08 21 88 86 05 05 00 02 00",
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
        Register_FreeAll();
    }
    void touch(const ButtonRecord& b)
    {
        const int x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
        h_.pass(14, 10);
        Kw4Harness::mouseDown(x, y);
        Kw4Harness::mouseUp(x, y);
        h_.pass();
    }
    std::unique_ptr<regpages::RegionRowsKept> kept_;
};

TEST_F(Kw4SnapshotPages, LockPageUnlocksAndRenamePageRenamesThroughTheDaemon)
{
    const std::string list = "Snapshot@Snapshot@Attribute@M/E-1@List";
    // Only M/E-1 selected, M/E-1 the reference.
    regpages::select(27, {257});
    ASSERT_EQ(effwin::jump(h_, "6322"), 0);
    ASSERT_EQ(GL_NowPage, 0x63220000u);
    SendMessage(LMSG_KNOBVAR, 1, 5, 0, 0);
    ASSERT_TRUE(pump([] { return strcmp(Snapshot1[4].name, "OPEN") == 0 && strcmp(Snapshot1[4].le, "L") == 0; }, kEventWaitMs))
        << "row [" << Snapshot1[4].name << "] [" << Snapshot1[4].le << "] region " << SnapshotList.Region1
        << " switchers " << SYS_MySwrMax << " cache ["
        << (Register_Tally_Snapshot(0, 4) ? Register_Tally_Snapshot(0, 4) : "none") << "]\nsent:\n" << sentText();
    EXPECT_STREQ(LS_GetData(1, 1, 4), "OPEN");
    EXPECT_STREQ(LS_GetData(1, 2, 4), "L");
    // The page's list read came from an empty cache; the changes come by the subscription.
    EXPECT_TRUE(sent("read " + list));
    Net_SendCommand(("add " + list).c_str());
    h_.pass(3);
    EXPECT_EQ(BT_GetOnOff(49), 1);

    receivedFor(50);  // what the reads sent so far
    ASSERT_NE(FindButton(49), nullptr);
    touch(*FindButton(49));
    ASSERT_TRUE(pump([] { return sent("put Snapshot@Snapshot@UnLock#2,5,5"); }, kEventWaitMs)) << sentText();
    std::string got;
    EXPECT_TRUE(pump([&] {
        got += receivedFor(20);
        return got.find("21 88 87 05 05") != std::string::npos;
    }, kEventWaitMs)) << got;
    EXPECT_TRUE(pump([] { return Snapshot1[4].le[0] == 0; }, kEventWaitMs)) << "L/E [" << Snapshot1[4].le << "]";
    h_.pass(3);
    EXPECT_EQ(BT_GetOnOff(49), 0);

    // Rename on 6327: the keyboard window, "CLOSE", the bytes of the switcher's rename.
    ASSERT_EQ(effwin::jump(h_, "6327"), 0);
    ASSERT_EQ(GL_NowPage, 0x63270000u);
    ASSERT_NE(FindButton(49), nullptr);
    receivedFor(50);
    touch(*FindButton(49));
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    effwin::type("CLOSE");
    const std::string rename = "proc 01 03 0E 21 88 0D 05 02 00 43 4C 4F 53 45 00 00 00\n";
    got.clear();
    EXPECT_TRUE(pump([&] {
        got += receivedFor(20);
        return got.find(rename) != std::string::npos;
    }, kEventWaitMs)) << got << "\nsent:\n" << sentText() << "\ncache ["
                << (Register_Tally_Snapshot(0, 4) ? Register_Tally_Snapshot(0, 4) : "none") << "]";
    EXPECT_TRUE(pump([] { return strcmp(Snapshot1[4].name, "CLOSE") == 0; }, kEventWaitMs)) << Snapshot1[4].name;
    EXPECT_STREQ(LS_GetData(1, 1, 4), "CLOSE");
}

TEST_F(Kw4SnapshotPages, EveryPageSendsOnlyPathsTheDaemonServes)
{
    int shown = 0;
    for (const PageRecord* g : kSnapshotGroups)
        for (const PageRecord* r = g; r->id != PAGE_END; ++r) {
            ASSERT_EQ(CreatePage(r->id), 0) << std::hex << r->id;
            h_.pass(3);
            ++shown;
            std::vector<int> ids;
            for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
                if (Button[i].type != BTT_JUMP)
                    ids.push_back(Button[i].id);
            for (int id : ids) {
                if (GL_NowPage != r->id) {
                    ASSERT_EQ(CreatePage(r->id), 0);
                    h_.pass();
                }
                ButtonRecord* b = FindButton(id);
                if (!b)
                    continue;
                b->enable = BTE_ENABLED;  // greyed buttons name paths as well
                touch(*b);
                if (GetWindow() == WIN_MBOXYESNO)
                    effwin::press(16);
                else if (GetWindow() == WIN_KEYBOARD)
                    effwin::type("Walk");
                h_.pass(20);
                while (int pane = Pane_GetActiveID())
                    Pane_Quit(pane);
            }
            // The attribute knobs of the snapshot Attribute page.
            if (r->id == 0x63210000)
                for (int k : {3, 4, 5})
                    SendMessage(LMSG_KNOBVAR, k, 2, 0, 0);
        }
    EXPECT_EQ(shown, 26);
    ASSERT_EQ(CreatePage(0x00110000), 0);
    const std::string marker = "read Snapshot@Snapshot@No Such Item";
    Net_SendCommand(marker.c_str());
    ASSERT_TRUE(pump([&] { return sent(marker); }, kEventWaitMs));
    std::string log;
    ASSERT_TRUE(Eventually([&] {
        log = wholeLog(h_.root());
        return log.find("No Such Item") != std::string::npos;
    }, 60000));
    std::string refused;
    std::istringstream in(log);
    for (std::string l; std::getline(in, l);)
        if ((l.find("path not walked") != std::string::npos || l.find("refused by the row") != std::string::npos) &&
            l.find("Snapshot@") != std::string::npos && l.find("No Such Item") == std::string::npos)
            refused += l + "\n";
    EXPECT_EQ(refused, "");
    // Every line the pages sent went out, puts of every family among them.
    for (const char* want : {"put Snapshot@Snapshot@Lock#", "put Snapshot@Snapshot@Copy#", "put Snapshot@Wipe Snapshot@Swap#",
                             "put Snapshot@FXU Snapshot@Delete#", "put Snapshot@Key Snapshot@Rename#",
                             "put Snapshot@Key Snapshot@Attribute@Recall Mode#10,", "put Snapshot@Snapshot@Attribute@GPI#",
                             "put Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration#2", "put Snapshot@Snapshot@MP2 Auto Correct#"})
        EXPECT_NE(sentText().find(want), std::string::npos) << want;
    // Back on the top menu every subscription the pages made has been removed again.
    EXPECT_EQ(unbalancedSubscriptions([](const std::string& path) { return path.rfind("Snapshot@", 0) == 0; }), "");
}

}  // namespace
