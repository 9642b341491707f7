// Every path the processed key, wipe and snapshot grid pages send or subscribe resolves in the
// real daemon's menu tree: kw4 opens each page of every bank, SUB bank and key, touches each of
// its buttons, greyed ones too (so every knob column is built and subscribed), and the daemon's
// log names no refused line of theirs; back on the top menu every subscription is removed again.
// (The daemon's walk takes names past a row's last level as that row's: the check is that every
// path reaches a row.)
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/device.h"
#include "e2e/road_fixture.h"
#include "gui/pages/me/me_group_rows.h"
#include "pages/me/me_key.h"
#include "pages/me/me_prockey.h"
#include "pages/me/me_wipess.h"
#include "widgets/bt.h"

using namespace road;

namespace {

class Kw4MePaths : public RoadTest {
protected:
    void SetUp() override
    {
        MeKey_ResetState();
        ProcKey_ResetState();
        WipeSS_ResetState();
        // The board's VD: the walk touches button after button a few passes apart, and at a
        // faster one the switcher's echo of a key type touched on one page reaches the next,
        // which then names that type's items the switcher does not keep.
        openRoad(meGroupRows(), {}, "", kBoardTickMs);
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        MeKey_ResetState();
        ProcKey_ResetState();
        WipeSS_ResetState();
    }
    // Every button of the page on screen touched once (page jumps left out), clear of the
    // chattering time; the page is entered again when a touch left it.
    void touchAll(PageId id)
    {
        std::vector<int> ids;
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].type != BTT_JUMP && Button[i].type != BTT_TENKEY)
                ids.push_back(i);
        for (int i : ids) {
            if (GL_NowPage != id) {
                ASSERT_EQ(CreatePage(id), 0);
                h_.pass();
            }
            // Greyed buttons are touched too: their knob columns name paths as well.
            ButtonRecord& b = Button[i];
            if (b.enable == BTE_DISABLED) {
                for (ButtonSlot& slot : b.slot)
                    slot.cond = 0;
                b.enable = BTE_ENABLED;
            }
            const int x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
            h_.pass(14, 10);
            Kw4Harness::mouseDown(x, y);
            Kw4Harness::mouseUp(x, y);
            h_.pass();
        }
    }
    // My switcher of this model type read as the program reads its installation, every bank in
    // Multi Program 2 (so that its SUB pages show) and of the second frame-memory generation (the
    // resizer items are served on it only), from the top menu. Each read sends the program's
    // start-up reads again, and with them its own start-up subscriptions (the SUB banks'
    // register lists among them): those are not the pages' business, so what the read sent is
    // cut from the record again once it is all out. (A page the panel's late echo brings back
    // meanwhile is left again before the cut, so its adds and removes go together.)
    void readInstallationOf(int model)
    {
        ASSERT_TRUE(stayOnTopMenu());
        ASSERT_TRUE(pump([] { return Net_TextQueueCount() == 0; }));
        const size_t before = sentText().size();
        ASSERT_NO_FATAL_FAILURE(readBankTypes(3));
        ASSERT_NO_FATAL_FAILURE(readSecondGeneration());
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(model));
        ASSERT_EQ(SYS_FmemV6, 1) << model;
        for (int t : GL_MEConfigType)
            ASSERT_EQ(t, 3) << model;
        ASSERT_TRUE(stayOnTopMenu());
        ASSERT_TRUE(pump([] { return Net_TextQueueCount() == 0; }));
        sentText().resize(before);
    }
};

// A refused line of the daemon's log that names a path below a bank or "Snapshot@": the
// pages' own paths. (The start-up sets and the panel set-up items the pages read are served by
// rows of their own menus.)
bool pagesOwn(const std::string& l)
{
    static const char* const kRoots[] = {"PGM/PST@", "P/P@", "M/E-1", "M/E-2", "M/E-3", "Snapshot@"};
    // The path follows the verb of the logged line ("line [add M/E-1@…]"); a knob's assign
    // names it after the knob ("line [assign Knob1#M/E-1@…]").
    size_t at = l.find("line [");
    if (at == std::string::npos)
        return false;
    std::string path = l.substr(at + 6);
    path = path.substr(path.find(' ') + 1);
    if (path.rfind("Knob", 0) == 0)
        path = path.substr(path.find('#') + 1);
    // The key Type page subscribes the clean mode and key position of all six key types; the
    // switcher keeps them for some types only and the daemon refuses the others.
    for (const char* item : {"@Type@Clean Mode@", "@Type@Key Position@"})
        for (const char* type : {"Chroma]", "Wipe Pattern]", "Key Wipe Pattern]"})
            if (path.find(std::string(item) + type) != std::string::npos)
                return false;
    for (const char* root : kRoots)
        if (path.rfind(root, 0) == 0)
            return true;
    return false;
}

TEST_F(Kw4MePaths, EveryPageOfEveryBankSubBankAndKeySendsOnlyPathsTheDaemonServes)
{
    const std::vector<PageId> ids = meWipeAndProcKeyIds();
    int shown = 0;
    for (int model : {64, 256, 1024}) {
        ASSERT_NO_FATAL_FAILURE(readInstallationOf(model));
        for (PageId id : ids) {
            // The small model refuses the pages it has not got (checked on their own).
            if (CreatePage(id) != 0) {
                EXPECT_EQ(model, 256) << std::hex << id;
                continue;
            }
            ++shown;
            h_.pass(3);
            ASSERT_NO_FATAL_FAILURE(touchAll(id)) << std::hex << id;
        }
    }
    EXPECT_GT(shown, 480);
    // A page a touch asked for comes first, so that the top menu is the last page shown.
    pumpFor(300);
    ASSERT_EQ(CreatePage(0x00110000), 0);
    // A path no row serves, sent last, shows that the log is read after the pages' lines.
    const std::string marker = "read M/E-1@Wipe@No Such Item";
    Net_SendCommand(marker.c_str());
    ASSERT_TRUE(pump([&] { return sent(marker); }, kEventWaitMs));
    pumpFor(300);
    std::string log;
    ASSERT_TRUE(Eventually([&] {
        log = ReadRotatedLog(h_.root().at("/var/log2/Tessind.log"));
        return log.find(marker) != std::string::npos;
    }, 120000));  // the daemon works through the whole walk's lines first (slow under the checks)
    EXPECT_EQ(refusedLines(log, [&](const std::string& l) { return l.find(marker) == std::string::npos && pagesOwn(l); }),
              "");

    // Back on the top menu every subscription the pages made has been removed again.
    ASSERT_TRUE(stayOnTopMenu());
    EXPECT_EQ(unbalancedSubscriptions([](const std::string& path) {
                  return path.find("Processed Key") != std::string::npos || path.find("Wipe") != std::string::npos ||
                         path.rfind("Snapshot@", 0) == 0;
              }),
              "");
}

}  // namespace
