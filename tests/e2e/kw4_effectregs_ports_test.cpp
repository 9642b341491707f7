// The effect register road with real programs: procsim's panel holds registers 10 to 12 of
// M/E-1 and User 2; kw4's register cache takes their list lines from the daemon. The Lock page,
// opened by page jump, locks registers 10 to 12 in both regions: procsim receives one timeline
// command per region, carries them out and sends its notices, the daemon's list lines reach
// kw4's cache, the rows show "L" and the Lock lamp lights. A rename travels cleaned, and the
// macro register list lists procsim's macro registers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "draw/region.h"
#include "draw/window.h"
#include "e2e/road_fixture.h"
#include "pages/opkit/effect_region.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace road;

namespace {

std::vector<PageRecord> effectRows()
{
    std::vector<PageRecord> rows;
    for (const PageRecord* r = PageRows_Effect; r->id != PAGE_END; ++r)
        rows.push_back(*r);
    return rows;
}

class Kw4EffectRegsRoad : public RoadTest {
protected:
    void SetUp() override
    {
        for (RegionCell* c = RegionBtn[26].btn; c->id >= 0; ++c)
            saved_.push_back(c->state);
        // M/E-1 the reference, User 2 also selected.
        for (RegionCell* c = RegionBtn[26].btn; c->id >= 0; ++c)
            c->state = c->id == 0x101 ? 2 : c->id == 0x111 ? 1 : 0;
        Effect_ResetState();
        Register_FreeAll();
        ASSERT_NO_FATAL_FAILURE(openRoad(effectRows(), {}));
        // kw4 knows of a switcher (read as its start does), so the selector keeps its switcher
        // regions.
        ASSERT_TRUE(readInstallation([] { return SYS_MySwrMax > 0; })) << "no switcher of mine";
        sentText().clear();
        for (int region : {1, 9})
            for (int reg : {10, 11, 12})
                ASSERT_EQ(control_.send("effect store " + std::to_string(region) + " " + std::to_string(reg) +
                                        " R" + std::to_string(reg) + "\n"),
                          "ok\n");
        for (const char* r : {"M/E-1", "User2"})
            Net_SendCommand((std::string("add Effect@Effect@Attribute@List@") + r).c_str());
        ASSERT_TRUE(pump([] { return Register_Exist_Effect(0, 11) && Register_Exist_Effect(9, 11); }, kEventWaitMs))
            << "Tessind:\n" << tessind_.output();
    }
    void TearDown() override
    {
        CloseWindow();
        RoadTest::TearDown();
        size_t k = 0;
        for (RegionCell* c = RegionBtn[26].btn; c->id >= 0; ++c)
            c->state = saved_[k++];
        Effect_ResetState();
        Register_FreeAll();
    }
    // Page jump: the pad's digit keys and Enter.
    void jump(const char* digits)
    {
        ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
        h_.pass();
        for (const char* d = digits; *d; ++d)
            press(16 + (*d - '0'));
        press(32);
        h_.pass(3);
    }
    void press(int id)
    {
        int x, y;
        Window_Origin(&x, &y);
        for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
            if (k->id == id) {
                SendMessage(MSG_DOWN, x + (k->x1 + k->x2) / 2, y + (k->y1 + k->y2) / 2, 0, 0);
                SendMessage(MSG_UP, 0, 0, 0, 0);
                h_.pass(20);
                return;
            }
        FAIL() << "no key " << id;
    }
    // The Rename button, then "A B.C" typed over the preset name and Enter.
    void btnRename()
    {
        SendMessage(MSG_DOWN, 150, 480, 0, 0);
        SendMessage(MSG_UP, 150, 480, 0, 0);
        h_.pass(3);
        ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
        for (int i = 0; i < 12; ++i)
            SendMessage(MSG_KEY, 8, 0, 0, 0);
        for (const char* c = "A B.C"; *c; ++c) {
            if (*c >= 'A' && *c <= 'Z')
                SendMessage(MSG_KEY, 304, 0, 0, 0);  // the one-shot Shift
            SendMessage(MSG_KEY, *c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c, 0, 0, 0);
        }
        SendMessage(MSG_KEY, 13, 0, 0, 0);
        h_.pass(3);
    }
    bool received(const std::vector<std::string>& want, std::string* got, int ms = kEventWaitMs)
    {
        return pump([&] {
            *got += receivedFor(20);
            for (const std::string& w : want)
                if (got->find(w) == std::string::npos)
                    return false;
            return true;
        }, ms);
    }
    std::vector<int> saved_;
};

TEST_F(Kw4EffectRegsRoad, LockReachesThePanelAndTheListsFollow)
{
    jump("6222");
    ASSERT_EQ(GL_NowPage, 0x62220000u);
    SendMessage(LMSG_KNOBVAR, 3, 3, 0, 0);
    SendMessage(LMSG_KNOBVAR, 1, 10, 0, 0);
    receivedFor(50);
    SendMessage(MSG_DOWN, 150, 480, 0, 0);
    SendMessage(MSG_UP, 150, 480, 0, 0);
    std::string got;
    EXPECT_TRUE(received({"panel 00 04 00 09 10 00 A5 01 00 0A 00 0C 01\n",
                          "panel 00 04 00 09 10 00 A5 09 00 0A 00 0C 01\n"},
                         &got))
        << got << "\nkw4 sent:\n" << sentText();
    ASSERT_TRUE(pump([] {
        return Register_Lock_Effect(0, 9) && Register_Lock_Effect(0, 11) && Register_Lock_Effect(9, 10);
    }, kEventWaitMs)) << "Tessind:\n" << tessind_.output();
    h_.pass(3);
    for (int row = 9; row <= 11; ++row)
        EXPECT_STREQ(LS_GetData(1, 2, row), "L") << row;
    EXPECT_STREQ(LS_GetData(1, 2, 12), "E");
    EXPECT_EQ(BT_GetOnOff(49), 1);

    // Rename: the blank and the full stop travel as underscores.
    jump("6227");
    ASSERT_EQ(GL_NowPage, 0x62270000u);
    btnRename();
    got.clear();
    EXPECT_TRUE(received({"panel 00 04 00 0E 10 00 A6 01 00 0A 41 5F 42 5F 43 00 00 00\n",
                          "panel 00 04 00 0E 10 00 A6 09 00 0A 41 5F 42 5F 43 00 00 00\n"},
                         &got))
        << got;
}

TEST_F(Kw4EffectRegsRoad, MacroRegisterListListsThePanelsMacros)
{
    ASSERT_EQ(control_.send("effect store 68 5 MACRO5\n"), "ok\n");
    ASSERT_GE(observer("Macro@Register@List"), 0);
    EXPECT_NE(lastLineUntil("Macro@Register@List#5,,MACRO5,,,0", 8000), "");
}

}  // namespace
