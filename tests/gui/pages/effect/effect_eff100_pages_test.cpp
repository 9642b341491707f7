// The user FXU wipe register pages: the commands of the single-list pages over the selected
// channel groups, one two-list command per selected group, the group button's caption, and the
// pages reached from their tabs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/region.h"
#include "draw/window.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/pages/effect/effect_fxu_groups.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/effect/effect_eff100.h"
#include "pages/effect/effect_frame.h"
#include "pages/effect/effect_pages.h"
#include "services/dropdirs.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

// Opens the user FXU wipe pages with chosen channel groups and register blocks, presses their
// buttons by path and compares the commands queued for the device. Groups, family state and the
// register cache are globals, so SetUp and TearDown both reset them. A test sets dual link first,
// then the group states and the block, and enters the page after that, as the page takes its
// captions and knob values from them. The queue is reset between entering and pressing, which
// leaves just the commands of the button.
class UserFxuPages : public PageObjectTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        // Takes the page rows up to the end mark, so a page added to the table is installed here
        // without a change.
        for (const PageRecord* r = PageRows_EffectUserFxu; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        deep_.reset(new shot::BoardDepthScreen);
        groups_.reset(new effgroups::Saved);
        Effxxx_ResetState();
        EffectWOName = 0;
        Register_FreeAll();
    }
    void TearDown() override
    {
        // A test may end with the delete question still open; it is closed while the pages are
        // still installed.
        CloseWindow();
        PageObjectTest::TearDown();
        deep_.reset();
        DropDirs_Reset();
        groups_.reset();
        Effxxx_ResetState();
        EffectWOName = 0;
        Register_FreeAll();
        // Some tests switch the status report on, and it would stay on for whatever runs next.
        Register_StatusReport(0);
    }
    static void dualLink(bool on) { effgroups::dualLink(on); }
    static void states(int row, const std::vector<std::pair<int, int>>& s) { effgroups::states(row, s); }
    static void btn(const char* path) { SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg) "", 0, 0); }
    static std::vector<std::string> puts() { return queued("put Effect@Effect@"); }
    // Gives -1 when the page has no such knob, a value that no register can have.
    static int knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return (int)Knob[i].value;
        return -1;
    }
    static const char* caption(int id)
    {
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].id == id)
                return Button[i].caption;
        return nullptr;
    }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
    std::unique_ptr<effgroups::Saved> groups_;
};

TEST_F(UserFxuPages, LockOverBothGroups)
{
    dualLink(false);
    states(8, {{0x400, 2}, {0x401, 1}});
    // List rows count from 0 and the range begins at 101, so row 4 is register 105, and three
    // registers end at 107.
    Eff100Fam.ListSelC = 4;
    Eff100Fam.ListNum = 3;
    enter(0x62320000);
    EXPECT_STREQ(caption(1), "FXU 1-4ch\nFXU 5-8ch");
    EXPECT_EQ(knob(1), 105);
    Net_TestReset();
    btn("LOCAL@Effect@Lock@Lock");
    // The mask joins both groups: 00F0F000 for 1-4ch and 0F0F0000 for 5-8ch give 0FFFF000. One
    // command therefore serves both.
    EXPECT_EQ(puts(), std::vector<std::string>{"put Effect@Effect@Lock@Lock#000000000FFFF000,105,107,true"});
}

TEST_F(UserFxuPages, TwoListOperationsGoOncePerSelectedGroup)
{
    // The caption begins with the group in state 2, while the commands go in channel order. In the
    // second case the caption starts with FXU 7-8ch, yet FXU3 is sent before FXU7.
    struct Case {
        bool dual;
        PageId page;
        std::vector<std::pair<int, int>> states;
        int row;
        const char* caption;
        std::vector<std::string> sent;
    } cases[] = {
        {false, 0x62430000, {{0x400, 2}, {0x401, 1}}, 10, "FXU 1-4ch\nFXU 5-8ch",
         {"put Effect@Effect@Copy/Merge@Copy#FXU1,201,201,FXU1,210,true",
          "put Effect@Effect@Copy/Merge@Copy#FXU5,201,201,FXU5,210,true"}},
        {true, 0x62330000, {{0x701, 1}, {0x703, 2}}, 36, "FXU 7-8ch\nFXU 3-4ch",
         {"put Effect@Effect@Copy/Merge@Copy#FXU3,101,101,FXU3,110,true",
          "put Effect@Effect@Copy/Merge@Copy#FXU7,101,101,FXU7,110,true"}},
    };
    for (const Case& c : cases) {
        dualLink(c.dual);
        states(c.row, c.states);
        EffectWOName = 1;
        // Both families get the same block because the cases use a page of each. Rows 0 and 9 with
        // one register become 201 and 210 on one page, 101 and 110 on the other.
        for (EffxxxFamily* f : {&Eff100Fam, &Eff200Fam}) {
            f->ListSelA = 0;
            f->ListSelB = 9;
            f->ListNum = 1;
        }
        enter(c.page);
        EXPECT_STREQ(caption(1), c.caption);
        EXPECT_STREQ(caption(2), c.caption);
        Net_TestReset();
        btn("LOCAL@Effect@Copy@Copy");
        EXPECT_EQ(puts(), c.sent) << c.caption;
    }
}

TEST_F(UserFxuPages, ListsShowTheRangesRegisters)
{
    dualLink(false);
    states(12, {{0x401, 2}});
    Register_StatusReport(1);
    // The selected group 0x401 is the one reported as FXU5. Register 305 lands in row 4 of the
    // list, 305 - 301.
    tally("Effect@Effect@Attribute@List@FXU5", "305,,Wipe5,L,,0");
    enter(0x62560000);
    EXPECT_STREQ(LS_GetData(1, 0, 4), "305");
    EXPECT_STREQ(LS_GetData(1, 1, 4), "Wipe5");
    EXPECT_STREQ(LS_GetData(1, 4, 4), "FXU");
    Net_TestReset();
    btn("LOCAL@Effect@Delete@Delete");
    // Delete asks first, and the command is queued only after the answer. The window must be there
    // before the press below can mean anything.
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    EXPECT_STREQ(Window_Caption(), "User FXU Wipe 301-399 Delete");
    effwin::press(16);
    h_.pass(20);
    EXPECT_EQ(puts(), std::vector<std::string>{"put Effect@Effect@Delete@Delete#000000000F0F0000,301,301"});
    // Knob values outside the range are ignored.
    SendMessage(LMSG_KNOBVAR, 1, 250, 0, 0);
    // 250 lies in another range, so the selection stays at row 0. 399 is the last register and
    // gives row 98, 399 - 301.
    EXPECT_EQ(Eff300Fam.ListSelC, 0);
    SendMessage(LMSG_KNOBVAR, 1, 399, 0, 0);
    EXPECT_EQ(Eff300Fam.ListSelC, 98);
}

// The 101-199 Lock page drawn whole, compared with an image checked by eye.
TEST_F(UserFxuPages, LockPageMatchesItsReference)
{
    dualLink(false);
    states(8, {{0x400, 2}, {0x401, 1}});
    Register_StatusReport(1);
    tally("Effect@Effect@Attribute@List@FXU1", "101,,Iris,,,0");
    tally("Effect@Effect@Attribute@List@FXU1", "102,,Spiral,L,D,20");
    tally("Effect@Effect@Attribute@List@FXU5", "103,,Only 5-8,,,0");
    // Row 1 and a count of 2 mark registers 102 and 103, one known from each of the two groups.
    Eff100Fam.ListSelC = 1;
    Eff100Fam.ListNum = 2;
    // The access lamps of the title bar are whatever earlier work left lit: off for the picture.
    BA_SetUsbAccess(0);
    BA_SetFtpAccess(0);
    BA_SetHDDAccess(0);
    enter(0x62320000);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/effect/data/user_fxu_101_lock.png", 0, 0, 800, 600,
                                         "KW4_EFFECT_WRITE_REFERENCE"),
              0);
}

TEST_F(UserFxuPages, PagesAreReachedByTheirTabs)
{
    // A tab whose page has no row in the table would lead nowhere, so each tab's page is looked up
    // there.
    for (const HFDef* tabs : {hf_effect_eff100, hf_effect_eff200, hf_effect_eff300})
        for (const HFDef* t = tabs; t->id > 0; ++t) {
            bool built = false;
            for (const PageRecord* r = PageRows_EffectUserFxu; r->id != PAGE_END; ++r)
                built = built || r->id == t->page;
            EXPECT_TRUE(built) << std::hex << t->page;
        }
    // Starts from a page outside this group, so the page number checked below can only come from
    // the jump. The four digits typed are the upper half of the page id in hex.
    enter(0x00110000);
    ASSERT_EQ(effwin::jump(h_, "6233"), 0);
    EXPECT_EQ(GL_NowPage, 0x62330000u);
}

}  // namespace
