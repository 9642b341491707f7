// The wipe pages of every bank and SUB bank: the Invert Type panel knob of Main Modify, the
// main/sub rule on both page kinds, the small model's refused pages and hidden tabs, the SUB
// pages shown only while their bank runs multi program 2, and the page-jump window.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "app/status.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/me/me_group_rows.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/me/me_wipe.h"
#include "pages/me/me_wipess.h"
#include "widgets/nb.h"
#include "support/buttons.h"

using namespace wfix;

namespace {

class MeWipeTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(meGroupRows());
        keep(SYS_RefSwrType, GL_MEConfigType, GL_MEAssign, GL_MainSubAssign);
        SYS_RefSwrType = 64;
        WipeSS_ResetState();
    }
    void TearDown() override
    {
        leaveThenRestore();
        WipeSS_ResetState();
    }
    // Bank b (0 PGM/PST, 1 to 3 M/E-1 to M/E-3) in multi program 2, panel row 0 assigned to it
    // as main (0) or sub (1).
    static void mp2(int bank, int mainOrSub)
    {
        GL_MEConfigType[bank] = 3;
        GL_MEAssign[0] = bank;
        GL_MainSubAssign[0] = mainOrSub;
        for (int row = 1; row < 4; ++row)
            GL_MEAssign[row] = -1;
    }
    void press(int id)
    {
        ASSERT_NE(FindButton(id), nullptr) << id;
        h_.pass(14, 10);
        touch((FindButton(id)->x1 + FindButton(id)->x2) / 2, (FindButton(id)->y1 + FindButton(id)->y2) / 2);
        h_.pass();
    }
    static const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    }
    static std::vector<int> greyedOf(const std::vector<int>& ids)
    {
        std::vector<int> out;
        for (int id : ids)
            if (BT_GetVisible(id) == BTE_DISABLED)
                out.push_back(id);
        return out;
    }
    void tapTab(int id)
    {
        h_.pass(14, 10);
        touch(86 * id + 57, 560);
        h_.pass();
    }
};

TEST_F(MeWipeTest, SubMainModifySubscribesTheSubBanksInvertType)
{
    mp2(2, 1);
    enter(0x16550000);
    ASSERT_EQ(GL_NowPage, 0x16550000u);
    EXPECT_STREQ(MeWipe_Reg(), "M/E-2 SUB");
    EXPECT_EQ(queued("add M/E-2 SUB@Wipe@Main Modify@Multi@Invert Type").size(), 1u);
    // The SUB page's own paths carry the SUB bank.
    EXPECT_FALSE(queued("add M/E-2 SUB@Wipe@Main Modify@Position@Position").empty());
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    EXPECT_EQ(queued("remove M/E-2 SUB@Wipe@Main Modify@Multi@Invert Type").size(), 1u);
}

TEST_F(MeWipeTest, InvertTypePanelKnobShowsTheFirstAnswerAndPutsTurns)
{
    SYS_RefSwrType = 256;
    enter(0x14550000);
    const char* item = "PGM/PST@Wipe@Main Modify@Multi@Invert Type";
    Net_TestReset();
    press(34);
    ASSERT_EQ(BT_GetKnobAssign(), 34);
    EXPECT_EQ(queued(std::string("read ") + item).size(), 1u);
    ASSERT_NE(knob(3), nullptr);
    EXPECT_STREQ(knob(3)->path, "Panel@Common@Knob2");
    tally(item, "2");
    EXPECT_EQ(MeWipe_InvertTypeEntry(), 1);
    EXPECT_DOUBLE_EQ(knob(3)->value, 2);
    tally(item, "4");  // later answers do not move the knob
    EXPECT_DOUBLE_EQ(knob(3)->value, 2);
    Net_TestReset();
    SendMessage(LMSG_KNOBVAR, 3, 3, 0, 0);
    EXPECT_EQ(queued("put "), std::vector<std::string>{std::string("put ") + item + "#3"});
    // Another knob's value, or a type outside 1 to 4 (the knob holds 0 before its first
    // answer): nothing.
    Net_TestReset();
    SendMessage(LMSG_KNOBVAR, 1, 5, 0, 0);
    SendMessage(LMSG_KNOBVAR, 3, 0, 0, 0);
    SendMessage(LMSG_KNOBVAR, 3, 5, 0, 0);
    EXPECT_TRUE(queued("put ").empty());
}

TEST_F(MeWipeTest, MainSubRuleGreysBothPageKinds)
{
    const std::vector<int> mainEdge = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 49, 50, 51};
    const std::vector<int> subEdge = {17, 18, 19, 20, 21, 22, 33, 34, 35};
    // M/E-1 assigned to the sub program: its main page is forbidden, its SUB page is not.
    mp2(1, 1);
    enter(0x11540000);
    EXPECT_EQ(greyedOf(mainEdge), mainEdge);
    EXPECT_TRUE(me_wipe_mainsub_forbidden());
    enter(0x15540000);
    ASSERT_EQ(GL_NowPage, 0x15540000u);
    EXPECT_EQ(greyedOf(subEdge), std::vector<int>{});
    // Assigned to the main program: the other way round.
    mp2(1, 0);
    enter(0x15540000);
    EXPECT_EQ(greyedOf(subEdge), subEdge);
    enter(0x15550000);
    EXPECT_EQ(greyedOf({17, 18, 19, 20, 21, 22, 33, 34}), (std::vector<int>{17, 18, 19, 20, 21, 22, 33, 34}));
    enter(0x11540000);
    // Matte Adjust follows its own Edge Fill condition only.
    EXPECT_EQ(greyedOf(mainEdge), std::vector<int>{});
    // Without multi program 2 nothing is forbidden, and the SUB id opens the main page.
    GL_MEConfigType[1] = 0;
    enter(0x15540000);
    EXPECT_EQ(GL_NowPage, 0x11540000u);
    EXPECT_EQ(greyedOf(mainEdge), std::vector<int>{});
}

TEST_F(MeWipeTest, SmallModelRefusesFourPagesOfEveryBankAndHidesTheirTabs)
{
    SYS_RefSwrType = 256;
    for (PageId bank = 0; bank < 4; ++bank) {
        enter(0x11540000 + bank * 0x1000000);
        for (PageId low : {0x00520000u, 0x00530000u, 0x00550001u, 0x00560000u}) {
            const PageId id = 0x11000000 + bank * 0x1000000 + low;
            EXPECT_EQ(CreatePage(id), -1) << std::hex << id;
            EXPECT_EQ(GL_NowPage, 0x11540000 + bank * 0x1000000);
        }
    }
    // Edge/Direction in the model's layout.
    enter(0x11540000);
    EXPECT_EQ(BT_GetVisible(36), BTE_CUTOFF);
    EXPECT_STREQ(FindButton(49)->caption, "Utility\nBus");
    // Hidden tabs do not open their page; the others do.
    for (int tab : {2, 3, 6}) {
        tapTab(tab);
        EXPECT_EQ(GL_NowPage, 0x11540000u) << tab;
    }
    tapTab(5);
    EXPECT_EQ(GL_NowPage, 0x11550000u);
    // Main Modify hides its pairing, modulation, spring and spiral buttons there.
    for (int id : {35, 36, 37, 49, 50, 51, 52, 53})
        EXPECT_EQ(BT_GetVisible(id), BTE_CUTOFF) << id;
}

TEST_F(MeWipeTest, EveryTabOfEveryBankOpensItsPage)
{
    struct Case {
        PageId from;
        int tab;
        PageId to;
    };
    std::vector<Case> cases;
    for (PageId b = 0; b < 4; ++b) {
        const PageId o = b * 0x1000000;
        for (int tab = 1; tab <= 7; ++tab)
            cases.push_back({0x11540000 + o, tab, 0x11500000 + o + (PageId)tab * 0x10000});
        for (int tab : {1, 4, 5, 7})
            cases.push_back({0x15540000 + o, tab, 0x15500000 + o + (PageId)tab * 0x10000});
    }
    for (int b = 0; b < 4; ++b)
        mp2(b, 0);
    for (int b = 0; b < 4; ++b)
        GL_MEConfigType[b] = 3;
    for (const Case& c : cases) {
        enter(c.from);
        tapTab(c.tab);
        EXPECT_EQ(GL_NowPage, c.to) << std::hex << c.from << " tab " << c.tab;
    }
}

TEST_F(MeWipeTest, PageJumpWindowReachesTheProcessedKeyAndGridPages)
{
    GL_MEConfigType[0] = 3;
    GL_MEConfigType[1] = 3;
    const struct {
        const char* entry;
        PageId page;
    } cases[] = {{"1115", 0x11150000}, {"1557", 0x15570000}, {"1867", 0x18670000}, {"1454", 0x14540000}};
    for (const auto& c : cases) {
        enter(0x11540000);
        ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
        h_.pass();
        int x, y;
        Window_Origin(&x, &y);
        auto key = [&](int id) {
            for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
                if (k->id == id) {
                    h_.pass(14, 10);
                    touch(x + (k->x1 + k->x2) / 2, y + (k->y1 + k->y2) / 2);
                    h_.pass();
                    return;
                }
            ADD_FAILURE() << "no key " << id;
        };
        for (const char* p = c.entry; *p; ++p)
            key(16 + (*p - '0'));
        key(32);  // Enter
        h_.pass(3);
        EXPECT_EQ(GL_NowPage, c.page) << c.entry;
        EXPECT_EQ(GetWindow(), 0) << c.entry;
    }
}

}  // namespace
