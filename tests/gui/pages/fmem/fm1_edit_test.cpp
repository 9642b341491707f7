// Frame Memory / Edit / Freeze of the first generation: the processor numbers bound into the
// buttons by pair mode and mask link, the buttons rule with the field freeze of SD lines, and
// the store with its cleaned name and its refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "app/tally.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/pages/fmem/fm1_fixture.h"
#include "pages/fmem/fm1_pages.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/nb.h"
#include "support/buttons.h"

using namespace fmfix;

namespace {

constexpr PageId kFreeze = 0x21210000;

// Gives "?" when the current page has no such button, so a failed comparison prints a readable
// value and does not dereference null.
std::string path(int id) { return FindButton(id) ? FindButton(id)->slot[0].path : "?"; }

// Each test brings up a page, feeds it tallies and touches, and then reads back what it did: the
// path or enable state in a button record, the open window, or the lines sent on the link. The
// selected processor, pair mode and mask link outlive a page change, so tests that loop over cases
// call FM_ResetState before each one.
class Fm1Freeze : public fm1fix::Fm1PageTest {
protected:
    void SetUp() override
    {
        // Opens with four registers and takes the place of the base SetUp. The globals given to
        // keep are ones that tests below overwrite.
        open({}, 4);
        keep(SYS_StoreFree, DEV_MySwr[0], SYS_MySwrMax);
    }
    void TearDown() override
    {
        Fm1PageTest::TearDown();
    }
    // Hides the base show(PageId), so tests that need another page must write Fm1PageTest::show.
    void show() { Fm1PageTest::show(kFreeze); }
};

TEST_F(Fm1Freeze, PairModeDrivesThePairThroughProc1ButKeepsTheSelectedProcessorsVideoProcess)
{
    show();
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "true");
    // The pair name selects its first register: "FM5&6" makes FM_GetSelect return 5.
    tally("Frame Mem@Recall@Recall Thumbnail@Select", "FM5&6");
    touch(150, 84 + 88 + 20);  // PROC2
    h_.pass(20);
    ASSERT_EQ(FM_GetSelect(), 5);
    EXPECT_EQ(path(17), "Frame Mem@Edit@Freeze@Freeze Enable@PROC1");
    EXPECT_EQ(path(49), "Frame Mem@Edit@Freeze@Freeze@Frame@PROC1");
    EXPECT_EQ(path(52), "Frame Mem@Edit@Freeze@Freeze@Undo@PROC1");
    EXPECT_EQ(path(33), "Frame Mem@Edit@Freeze@Video Process@PROC2");
    EXPECT_EQ(path(35), "Frame Mem@Edit@Freeze@Box Mask@PROC2");
    tally("Frame Mem@Edit@Freeze@Mask Link", "true");
    EXPECT_EQ(path(35), "Frame Mem@Edit@Freeze@Box Mask@PROC1") << "the mask link takes PROC1";
    // No new touch is made here. Button 17 goes back to PROC2 because that processor stayed
    // selected while pair mode was sending its path to PROC1.
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "false");
    EXPECT_EQ(path(17), "Frame Mem@Edit@Freeze@Freeze Enable@PROC2");
}

TEST_F(Fm1Freeze, ButtonsRuleDisablesFieldFreezeOnLineCodes3And5)
{
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = 1;
    // Free registers are available, so the disabled store button 53 further down can only be due
    // to nothing being frozen.
    SYS_StoreFree = 5;
    show();
    for (int line : {1, 3, 4, 5}) {
        DEV_MySwr[0]->active_line = line;
        // Writing active_line tells the page nothing. This tally makes it apply the buttons rule
        // again with the new line code.
        tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "true");
        EXPECT_EQ(FindButton(49)->enable, BTE_ENABLED) << line;
        EXPECT_EQ(FindButton(50)->enable, line == 3 || line == 5 ? BTE_DISABLED : BTE_ENABLED) << line;
    }
    EXPECT_EQ(FindButton(53)->enable, BTE_DISABLED) << "nothing frozen";
    tally("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1", "true");
    EXPECT_EQ(FindButton(53)->enable, BTE_ENABLED);
    // Taken as PROC1's state, this false would disable button 53 again.
    tally("Frame Mem@Edit@Freeze@Freeze@Frame@PROC3", "false");
    EXPECT_EQ(FindButton(53)->enable, BTE_ENABLED) << "PROC3 ignored";
    tally("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1", "false");
    EXPECT_EQ(FindButton(53)->enable, BTE_DISABLED);
}

// A typed name becomes a register name by cleaning it and putting M in front: "my pic" gives
// Mmy_pic. Pair mode also uses the S name, so it needs two empty registers: with 2 of 4 stored it
// goes ahead, with 3 of 4 it is refused. A good store first deletes the thumbnail of every name it
// will write, with a wait after each, and then sends one StoreV3 that carries the M name only.
TEST_F(Fm1Freeze, StoreCleansTheNameAndRefusesFullOrExisting)
{
    const struct {
        bool pair;
        int proc;
        int stored;  // registers already stored (of 4)
        const char* typed;
        std::vector<std::string> want;
    } cases[] = {
        {false, 0, 0, "my pic",
         {"put Frame Mem@File@Delete Thumbnail@Single#Mmy_pic", "KW4WAIT#1", "put Frame Mem@Edit@Freeze@StoreV3#Mmy_pic,0,0"}},
        {false, 1, 0, "x", {"put Frame Mem@File@Delete Thumbnail@Single#Mx", "KW4WAIT#1", "put Frame Mem@Edit@Freeze@StoreV3#Mx,,0"}},
        {true, 0, 2, "my pic",
         {"put Frame Mem@File@Delete Thumbnail@Single#Mmy_pic", "KW4WAIT#1",
          "put Frame Mem@File@Delete Thumbnail@Single#Smy_pic", "KW4WAIT#1", "put Frame Mem@Edit@Freeze@StoreV3#Mmy_pic,0,0"}},
        {true, 0, 3, "my pic", {}},   // one empty register: full
        {false, 0, 4, "my pic", {}},  // none
        {false, 0, 1, "r0", {}},      // exists already
        {false, 0, 0, "**", {}},      // empty after cleaning
    };
    for (auto& c : cases) {
        model_.reset(4);
        char n[16];
        // Stored registers are named Mr0, Mr1 and so on. The case that types "r0" with one stored
        // therefore collides with Mr0.
        for (int r = 0; r < c.stored; ++r) {
            snprintf(n, sizeof n, "Mr%d", r);
            model_.reg(n, 0);
        }
        FM_ResetState();
        show();
        tally("Frame Mem@Recall@Recall Thumbnail@Pair", c.pair ? "true" : "false");
        if (c.proc)
            touch(150, 84 + 88 + 20);
        h_.pass(20);
        // Drops what opening the page and selecting the processor sent, so that got holds only the
        // lines of the store itself.
        takeLines();
        btn("LOCAL@Frame Memory@Edit@Freeze@Store");
        ASSERT_EQ(GetWindow(), WIN_KEYBOARD) << "case " << (&c - cases);
        effwin::type(c.typed);
        h_.pass(3);
        std::vector<std::string> got;
        // The waits are kept along with the commands because the comparison covers order: each
        // delete must be followed by its wait before the next command.
        for (auto& l : takeLines())
            if (l.find("StoreV3") != std::string::npos || l.find("Delete Thumbnail") != std::string::npos ||
                l.rfind("KW4WAIT", 0) == 0)
                got.push_back(l);
        EXPECT_EQ(got, c.want) << "case " << (&c - cases);
        if (c.want.empty()) {
            EXPECT_EQ(GetWindow(), WIN_MBOX) << "case " << (&c - cases);
        }
        // Closes the message box of a refused case, so the next case starts without a window.
        CloseWindow();
    }
}


// Composite and Input Adjust: which processor each control addresses, pair and mask link.
TEST_F(Fm1Freeze, CompositeRoutesEachControlToItsProcessor)
{
    // With PROC2 selected, pair mode moves Edit Enable, Bkgd Black, Type and Undo to PROC1, while
    // Frgd Color and Mix Rate stay on PROC2. Without pair mode they follow the selection, as Type
    // does in the fifth row. The pattern key's Size has no processor in its path. The mask link
    // moves Box Mask on the Freeze page only; on Input Adjust it stays on PROC2.
    const struct {
        PageId page;
        bool pair;
        bool link;
        // Read only in rows whose knobOwner is 0.
        int id;
        int knobOwner;  // 0: the button's own path is checked
        std::string want;
    } cases[] = {
        {0x21220000, true, false, 17, 0, "Frame Mem@Edit@Composite@Edit Enable@PROC1"},
        {0x21220000, true, false, 19, 0, "Frame Mem@Edit@Composite@Frgd Color@PROC2"},
        {0x21220000, true, false, 20, 0, "Frame Mem@Edit@Composite@Bkgd Black@PROC1"},
        {0x21220000, true, false, 33, 0, "Frame Mem@Edit@Composite@Type@PROC1"},
        {0x21220000, false, false, 36, 0, "Frame Mem@Edit@Composite@Type@PROC2"},
        {0x21220000, true, false, 52, 0, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC1"},
        {0x21220000, true, false, 19, 19, "Frame Mem@Edit@Composite@Frgd Color@Lum@PROC2"},
        {0x21220000, true, false, 35, 35, "Frame Mem@Edit@Composite@Type@Mix@Mix Rate@PROC2"},
        {0x21220000, true, false, 33, 33, "Frame Mem@Edit@Composite@Type@Ptrn Key@Size"},
        {0x21220001, true, true, 35, 0, "Frame Mem@Edit@Freeze@Box Mask@PROC2"},
        {0x21220001, true, true, 35, 35, "Frame Mem@Edit@Freeze@Box Mask@Top@PROC2"},
        {0x21220001, true, false, 33, 33, "Frame Mem@Edit@Freeze@Video Process@Video Gain@PROC2"},
        {0x21220001, false, false, 17, 0, "Frame Mem@Edit@Composite@Edit Enable@PROC2"},
        {0x21210000, true, true, 35, 35, "Frame Mem@Edit@Freeze@Box Mask@Top@PROC1"},
    };
    for (const auto& c : cases) {
        FM_ResetState();
        Fm1PageTest::show(0x21210000);
        tally("Frame Mem@Edit@Freeze@Mask Link", c.link ? "true" : "false");
        Fm1PageTest::show(c.page);
        tally("Frame Mem@Recall@Recall Thumbnail@Pair", c.pair ? "true" : "false");
        tally("Frame Mem@Recall@Recall Thumbnail@Select", "FM5&6");
        touch(150, 84 + 88 + 20);  // PROC2
        h_.pass(20);
        // An enabled edit: the rule would grey Frgd Color otherwise.
        tally("Frame Mem@Edit@Composite@Edit Enable@PROC1", "true");
        tally("Frame Mem@Edit@Composite@Edit Enable@PROC2", "true");
        const char* state = c.knobOwner ? "knob" : "button";
        if (c.knobOwner) {
            const ButtonRecord* b = FindButton(c.knobOwner);
            ASSERT_TRUE(b);
            // Touching the middle of a button hands the knobs to it. This has to follow the edit
            // enable tallies, since a greyed button would not take them.
            touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
            h_.pass(20);
            ASSERT_EQ(BT_GetKnobAssign(), c.knobOwner) << "case " << (&c - cases);
            EXPECT_STREQ(Knob[0].path, c.want.c_str()) << "case " << (&c - cases) << " " << state;
        } else {
            EXPECT_EQ(path(c.id), c.want) << "case " << (&c - cases) << " " << state;
        }
        tally("Frame Mem@Edit@Freeze@Mask Link", "false");
    }
}

TEST_F(Fm1Freeze, CompositeButtonsRuleAndStore)
{
    // With no free register, button 53 stays disabled on the Composite page even though PROC1 has
    // a frozen frame.
    SYS_StoreFree = 0;
    Fm1PageTest::show(0x21220000);
    tally("Frame Mem@Edit@Composite@Edit Enable@PROC1", "true");
    tally("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1", "true");
    EXPECT_EQ(FindButton(19)->enable, BTE_ENABLED);
    EXPECT_EQ(FindButton(34)->enable, BTE_DISABLED) << "Ext Key needs pair mode";
    EXPECT_EQ(FindButton(53)->enable, BTE_DISABLED) << "no free register";
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "true");
    EXPECT_EQ(FindButton(34)->enable, BTE_ENABLED);
    // The Freeze page's own enable is another record.
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "false");
    EXPECT_EQ(FindButton(49)->enable, BTE_ENABLED);
    // Input Adjust stores whatever the free count says.
    Fm1PageTest::show(0x21220001);
    tally("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1", "true");
    EXPECT_EQ(FindButton(53)->enable, BTE_ENABLED);
    // Both store labels are tried on the same page: the Freeze page's must open nothing, and the
    // Composite one must open the keyboard.
    btn("LOCAL@Frame Memory@Edit@Freeze@Store");
    EXPECT_EQ(GetWindow(), 0) << "the Freeze page's store is not this page's";
    btn("LOCAL@Frame Memory@Edit@Composite@Store");
    EXPECT_EQ(GetWindow(), WIN_KEYBOARD);
    CloseWindow();
}

TEST_F(Fm1Freeze, CompositeSubPagesAreReachedByTheirButtons)
{
    Fm1PageTest::show(0x21220000);
    for (auto [id, want] : {std::pair<int, PageId>{21, 0x21220001}, {22, 0x21220002}}) {
        // The previous round's touch left the Composite page, so every round has to start from it
        // again.
        Fm1PageTest::show(0x21220000);
        const ButtonRecord* b = FindButton(id);
        ASSERT_TRUE(b);
        touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
        h_.pass(20);
        EXPECT_EQ(GL_NowPage, want) << id;
    }
    // The loop ended on page 0x21220002, so this button 17 is that page's Pattern Select and not
    // the Edit Enable of the Composite page.
    const ButtonRecord* b = FindButton(17);
    ASSERT_TRUE(b);
    touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    h_.pass(20);
    EXPECT_EQ(GL_NowPage, 0x21220003u) << "Pattern Select";
    // From a sub-page, the tab leads back to the main Composite page.
    touch(230, 560);  // bottom tab 2, Composite
    h_.pass(20);
    EXPECT_EQ(GL_NowPage, 0x21220000u);
}

TEST_F(Fm1Freeze, CompositeMatchesItsReference)
{
    shot::BoardDepthScreen deep;
    Fm1PageTest::show(0x21220000);
    fm2fix::outTally(1, "Edit");
    tally("Frame Mem@Edit@Composite@Edit Enable@PROC1", "true");
    tally("Frame Mem@Edit@Composite@Frgd Color@PROC1", "true");
    tally("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1", "true");
    // Gives the page time to draw the tallied states before the whole 800 by 600 screen is
    // compared; 0 means a match.
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem1_edit_composite.png", 0, 0, 800, 600,
                                         "KW4_FMEM_WRITE_REFERENCE"),
              0);
}
}  // namespace
