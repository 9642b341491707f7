// The Link/Program Button pages of the multi-function module (Mode Sel, Eff Edit on two block
// pages, Macro Edit), the menu panel's five scroll groups, and the compact key modules (module
// assign by unit and place, transition buttons of the 28 modules with Copy To All Module):
// lines, tallies (and the bad ones), the place rules and each page drawn.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "draw/scrollbar.h"
#include "gui/page_fixture.h"
#include "gui/pages/page_jump.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/pnlsetup/compactkey.h"
#include "pages/pnlsetup/menupanel.h"
#include "pages/pnlsetup/multimodule.h"
#include "pages/pnlsetup/progbutton.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

constexpr const char* kLinkModWrite = "KW4_LINKMODULES_WRITE_REFERENCE";
using Strings = std::vector<std::string>;
// kLmProg and kLmMeAssign end in "@" and take a name directly; the paths built from kLmProg do
// not, so their users add "@Set@3", "@Effect P1@12" or "@05@2" themselves.
const std::string kLmProg = "Engineering Setup@Panel@Config@Program Button@";
const std::string kLmModeSel = kLmProg + "Multi Function Module@Mode Sel Assign";
const std::string kLmEffMacro = kLmProg + "Multi Function Module@Eff Macro Edit Assign";
const std::string kLmMenu = kLmProg + "Menu Panel";
const std::string kLmTrans = kLmProg + "Compact Key Transition Module";
const std::string kLmUnitCfg = "Engineering Setup@Panel@Config@Compact Key Module Assign";
const std::string kLmMeAssign = "Engineering Setup@Panel@Config@M/E Assign@";

// Matches the low four bits of the id, so a test can say knob 1 or 3 whatever higher bits the page
// gives its knobs. The result points into the live Knob table: look it up again after a page
// change. Null means no such knob.
const KnobRecord* linkModKnob(int id)
{
    for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
        if ((Knob[i].id & 15) == id)
            return &Knob[i];
    return nullptr;
}
// A page without the knob gives -1, so a missing knob fails the comparison instead of being read
// through a null pointer.
double linkModKnobMax(int id) { return linkModKnob(id) ? linkModKnob(id)->max : -1; }
double linkModKnobValue(int id) { return linkModKnob(id) ? linkModKnob(id)->value : -1; }

class LinkModPages : public pagefix::PageFixture {
protected:
    // Joins the rows of four page tables, each read up to its PAGE_END, into the one set that is
    // installed, so the tests can jump between these pages.
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* t : {PageRows_PnlProgButton, PageRows_PnlMultiModule, PageRows_PnlMenuPanel,
                                    PageRows_PnlCompactKey})
            for (const PageRecord* r = t; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        deep_.reset(new shot::BoardDepthScreen);
        keep(SetupLock, GL_AllPageDisplayMode, GL_MP_FREE_Mode, SYS_PnlMFFP);
        // Block page, chosen function and selection are kept in globals that survive leaving a
        // page, as the tests below show. They are not among the values keep() restores, so each
        // test starts by clearing them.
        for (const ProgModule* m : {&MultiModeSelBlock, &MultiEffEditBlock, &MultiMacroEditBlock})
            *m->state = ProgModuleState{};
        Btn_MenuPanel_AssignSelect = 0;
        Compact_BankSelect_BtnSel = Compact_ModuleSelect_BtnSel = Compact_KeyTrans_ListSel = 0;
    }
    // Windows are closed while the page is still there, the base class then restores what was
    // kept, and the screen depth goes last, after the final drawing. The screen saver flag is
    // cleared as well, since a flag left on would make later tallies be ignored.
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
        deep_.reset();
        GL_ScreenSaver_Now = 0;
    }
    // Sends the message and returns without a pass of the main loop, so a check straight after it
    // sees what the handler did at once.
    static void button(const std::string& path, const char* value = "*")
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value, 0, 0);
    }
    static void tallyOf(const std::string& path, const char* value) { tally(path.c_str(), value); }
    // Five pixels in from the top left corner, so the point lies inside the button and not on its
    // edge.
    static void touchRect(const BtnRect& r) { touch(r.x1 + 5, r.y1 + 5); }
    // Takes both parts of the lock: the flag on each menu row and the switch that enables the
    // lock. The tests call it before entering, so the page comes up locked.
    void lockAll()
    {
        for (int k = 0; k < SetupMenu_Max; ++k)
            SetupMenu[k].locked = 1;
        SetupLock.enabled = 1;
    }
    void shotOf(const char* name)
    {
        const std::string ref = std::string("gui/pages/pnlsetup/data/") + name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kLinkModWrite), 0) << ref;
    }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

// ---------------------------------------------------------------- Multi Function Module

class LinkModMulti : public LinkModPages {
protected:
    // Eff Edit and Macro Edit share this path for their buttons; the page on show decides whether
    // the line sent names an effect page or "Macro".
    static std::string local(const char* what)
    {
        return "LOCAL@Engineering Setup@Panel@Config@Program Button@Multi Function Module@Eff Macro Edit Assign@" +
               std::string(what);
    }
    // This path says "Multi Function" where the tally path kLmModeSel says "Multi Function
    // Module". The two must stay different, or the presses no longer reach the page.
    static std::string modeSelLocal(const char* what)
    {
        return "LOCAL@Engineering Setup@Panel@Config@Program Button@Multi Function@Mode Sel Assign@" +
               std::string(what);
    }
    static void blockPage(const char* name) { button(local("Page"), name); }
};

TEST_F(LinkModMulti, TheHubAndPageJumpsReachEveryPage)
{
    SYS_PnlMFFP = 1;
    // Clicks the middle of a button found by its id. The ASSERT inside returns from the lambda
    // alone, so the caller wraps it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    auto tap = [&](int id) {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        pagejump::click(h_, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    };
    const struct {
        PageId from;
        int id;
        PageId page;
    } jumps[] = {{0x73210008, 20, 0x73210020}, {0x73210008, 21, 0x73210025}, {0x73210008, 37, 0x73210019},
                 {0x73210020, 17, 0x73210021}, {0x73210020, 18, 0x73210022}, {0x73210020, 19, 0x73210023}};
    for (const auto& j : jumps) {
        enter(j.from);
        ASSERT_NO_FATAL_FAILURE(tap(j.id));
        EXPECT_EQ(GL_NowPage, j.page) << j.id;
    }
    // A page number is read digit by digit as hex, the part before the dot as the upper half:
    // "7321.25" is page 0x73210025.
    const struct {
        const char* number;
        PageId page;
    } numbers[] = {{"7321.25", 0x73210025}, {"7321.21", 0x73210021}, {"7321.15", 0x73210015},
                   {"7321.19", 0x73210019}, {"7321.22", 0x73210022}, {"7321.23", 0x73210023}};
    for (const auto& n : numbers) {
        tally("Page", n.number);
        // The tally only asks for the page; the passes let the main loop carry out the change.
        h_.pass(3);
        EXPECT_EQ(GL_NowPage, n.page) << n.number;
    }
    enter(0x73210020);
    shotOf("multimodule");
}

TEST_F(LinkModMulti, ModeSelLabelsFollowTheTableAndKeepUnknownValues)
{
    enter(0x73210021);
    Strings adds = queued("add " + kLmModeSel);
    ASSERT_EQ(adds.size(), 8u);
    EXPECT_EQ(adds[0], "add " + kLmModeSel + "@Set@0");
    EXPECT_EQ(adds[7], "add " + kLmModeSel + "@Set@7");
    EXPECT_EQ(LS_GetNData(1), 9);
    EXPECT_STREQ(LS_GetData(1, 1, 5), "FXU Wipe Snapshot");
    EXPECT_EQ(linkModKnobMax(1), 9);
    const ProgModuleButton* b = MultiModeSelBlock.records;
    // The rows run in order on the same labels: button 3 keeps "MCRO" through the refused tallies
    // until the last row clears it. The text must match as a whole, so one that merely begins with
    // "Macro" is refused. The number must too: 38 and 3x are not button 3.
    const struct {
        std::string path;
        const char* value;
        int button;
        const char* label;  // of that button afterwards
    } cases[] = {
        {kLmModeSel + "@Set@3", "Macro", 3, "MCRO"},
        {kLmModeSel + "@Set@5", "FXU Wipe Snapshot", 5, "FXU\nWIPE"},
        {kLmModeSel + "@Set@3", "Effect P1", 3, "MCRO"},  // not in the table: kept
        {kLmModeSel + "@Set@3", "Macro and thirty chars of text", 3, "MCRO"},
        {kLmModeSel + "@Set@8", "Effect", 7, ""},  // no button 8
        {kLmModeSel + "@Set@38", "Effect", 7, ""},
        {kLmModeSel + "@Set@-1", "Effect", 0, ""},
        {kLmModeSel + "@Set@3x", "Effect", 3, "MCRO"},
        {kLmModeSel + "@Set@", "Effect", 0, ""},
        {kLmModeSel + "@3", "Effect", 3, "MCRO"},  // not under Set
        {kLmModeSel + "@Set@7", "Key Snapshot", 7, "KEY\n SS"},
        {kLmModeSel + "@Set@3", "NO ASSIGN", 3, ""},
    };
    for (const auto& c : cases) {
        tallyOf(c.path, c.value);
        EXPECT_STREQ(b[c.button].label, c.label) << c.path << " " << c.value;
    }
    // While the screen saver runs the page ignores its tallies, so button 0 stays empty although
    // "Effect" is a known value.
    GL_ScreenSaver_Now = 1;
    tallyOf(kLmModeSel + "@Set@0", "Effect");
    EXPECT_STREQ(b[0].label, "");
    GL_ScreenSaver_Now = 0;
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_EQ(queued("remove " + kLmModeSel).size(), 8u);
}

TEST_F(LinkModMulti, ModeSelSetsTheSelectedButtonAndDefaultGoesBackToTheFirst)
{
    enter(0x73210021);
    // The knob counts functions from 1, so 4 picks the fourth row of the list.
    SendMessage(LMSG_KNOBVAR, 1, 4, 0, 0);  // "Macro"
    touchRect(RegBtn_ModeSel_Rect[3]);
    // The touch on this page takes effect in the next pass; without it, Set would still go to the
    // button selected before.
    h_.pass(1, 20);
    Net_TestReset();
    // Set and Clear go to the selected button 3, Clear as the value "NO ASSIGN". Default names no
    // button and stands for the block as a whole.
    button(modeSelLocal("Set"));
    button(modeSelLocal("Clear"));
    button(modeSelLocal("Default"));
    EXPECT_EQ(queued("put " + kLmModeSel),
              (Strings{"put " + kLmModeSel + "@Set@3#Macro", "put " + kLmModeSel + "@Set@3#NO ASSIGN",
                       "put " + kLmModeSel + "@Set@Default#NO ASSIGN"}));
    h_.pass(1, 20);
    // The selection returns to the first button in the pass after Default.
    EXPECT_EQ(MultiModeSelBlock.state->noSet, 0);
    tallyOf(kLmModeSel + "@Set@0", "Snapshot");
    tallyOf(kLmModeSel + "@Set@2", "Shotbox");
    tallyOf(kLmModeSel + "@Set@3", "Macro");
    tallyOf(kLmModeSel + "@Set@6", "Transition Rate");
    touchRect(RegBtn_ModeSel_Rect[6]);
    h_.pass(2, 20);
    shotOf("multimodule_modesel");
}

TEST_F(LinkModMulti, EffEditPlaceTwelveIsFixedOnTheFirstBlockPageOnly)
{
    enter(0x73210022);
    // Both block pages are subscribed at once, 2 x 16 places, so tallies for the hidden one are
    // received too.
    EXPECT_EQ(queued("add " + kLmEffMacro).size(), 32u);
    EXPECT_EQ(queued("add " + kLmEffMacro + "@Effect P2@15").size(), 1u);
    EXPECT_EQ(LS_GetNData(1), 16);
    EXPECT_EQ(linkModKnobMax(1), 16);
    // A reference to the live state, so the checks that follow read the current values without
    // fetching it again.
    const ProgModuleState& s = *MultiEffEditBlock.state;
    // The selection starts at place 1 here, not at 0 as on the Mode Sel page.
    EXPECT_EQ(s.noSet, 1);
    // On "Effect P1" place 12 cannot be touched and its tally is dropped.
    touchRect(Memory_Recall_Rect[12]);
    h_.pass(1, 20);
    EXPECT_EQ(s.noSet, 1);
    // A fixed place is no hit at all, which is why the touch above left the selection alone.
    // "SHFT" is the label it keeps.
    EXPECT_EQ(ProgModule_HitTest(MultiEffEditBlock, Memory_Recall_Rect[12].x1 + 5, Memory_Recall_Rect[12].y1 + 5), -1);
    tallyOf(kLmEffMacro + "@Effect P1@12", "Undo");
    EXPECT_STREQ(ProgModule_Record(MultiEffEditBlock, 0, 12).label, "SHFT");
    // Its tally on "Effect P2" is kept for that block page.
    tallyOf(kLmEffMacro + "@Effect P2@12", "Delay");
    EXPECT_STREQ(ProgModule_Record(MultiEffEditBlock, 1, 12).label, "DLY");
    // Each block page keeps its own selection.
    touchRect(Memory_Recall_Rect[6]);
    h_.pass(1, 20);
    blockPage("Effect P2");
    h_.pass(1, 20);
    EXPECT_EQ(s.pageSel, 1);
    EXPECT_EQ(s.noSet, 1);
    touchRect(Memory_Recall_Rect[12]);
    h_.pass(1, 20);
    EXPECT_EQ(s.noSet, 12);
    // Row 11 of the list is "Delay". The chosen function is shared by the two block pages, unlike
    // the selection: the Set on "Effect P1" further down sends "Delay" without choosing it again.
    SendMessage(LMSG_LISTSEL, 1, 11, 0, 0);  // "Delay"
    Net_TestReset();
    button(local("Set"));
    button(local("Clear"));
    EXPECT_EQ(queued("put " + kLmEffMacro), (Strings{"put " + kLmEffMacro + "@Effect P2@12#Delay",
                                                     "put " + kLmEffMacro + "@Effect P2@12#NO ASSIGN"}));
    shotOf("multimodule_effedit_p2");
    blockPage("Effect P1");
    h_.pass(1, 20);
    EXPECT_EQ(s.noSet, 6);
    EXPECT_STREQ(ProgModule_Record(MultiEffEditBlock, 0, 12).label, "SHFT");
    Net_TestReset();
    button(local("Set"));
    // Default names the block page, so it resets "Effect P1" alone and takes the selection back to
    // place 1.
    button(local("Default"));
    EXPECT_EQ(queued("put " + kLmEffMacro), (Strings{"put " + kLmEffMacro + "@Effect P1@6#Delay",
                                                     "put " + kLmEffMacro + "@Effect P1@Default#NO ASSIGN"}));
    h_.pass(1, 20);
    EXPECT_EQ(s.noSet, 1);
    // The block page and the chosen function stay for the next visit; the selection does not.
    blockPage("Effect P2");
    h_.pass(1, 20);
    enter(0x73210022);
    EXPECT_EQ(s.pageSel, 1);
    EXPECT_EQ(s.assignSelect, 11);
    EXPECT_EQ(s.noSet, 1);
    // Button 54 is lit to match the second block page, which the new visit has kept.
    EXPECT_EQ(BT_GetOnOff(54), 1);
}

TEST_F(LinkModMulti, EffEditFirstBlockPageDrawn)
{
    enter(0x73210022);
    const char* values[] = {"Undo", "Pause", "Paste/Paste Before", "Key Frame Loop", "Goto Key Frame(Event)",
                            "From To", "Constant Duration", "Effect Duration"};
    // Each place takes the value of the same index above, so the two arrays must keep the same
    // eight entries in the same order. Places 3 and 7 are left without an assignment in the
    // drawing.
    const int places[] = {1, 2, 4, 5, 6, 8, 9, 10};
    for (int i = 0; i < 8; ++i)
        tallyOf(kLmEffMacro + "@Effect P1@" + std::to_string(places[i]), values[i]);
    touchRect(Memory_Recall_Rect[5]);
    h_.pass(2, 20);
    shotOf("multimodule_effedit_p1");
}

TEST_F(LinkModMulti, MacroEditTakesTalliesOnlyForItsElevenPlaces)
{
    enter(0x73210023);
    Strings adds = queued("add " + kLmEffMacro);
    // All sixteen places are subscribed although eleven can be assigned; the tallies of the fixed
    // ones are dropped on arrival.
    ASSERT_EQ(adds.size(), 16u);
    EXPECT_EQ(adds[0], "add " + kLmEffMacro + "@Macro@0");
    EXPECT_EQ(LS_GetNData(1), 11);
    std::set<int> assignable;
    // Runs on to 19 to prove that places past the sixteen are harmless. The test p < 16 comes
    // first in the condition, so no record beyond the block is read.
    for (int p = 0; p < 20; ++p) {
        tallyOf(kLmEffMacro + "@Macro@" + std::to_string(p), "Auto Insert");
        if (p < 16 && strcmp(ProgModule_Record(MultiMacroEditBlock, 0, p).label, "AUTO\nINS") == 0)
            assignable.insert(p);
    }
    EXPECT_EQ(assignable, (std::set<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 15}));
    // A fixed place keeps its own label through the tally sent to it in the loop.
    EXPECT_STREQ(ProgModule_Record(MultiMacroEditBlock, 0, 7).label, "STOR");
    tallyOf(kLmEffMacro + "@Macro@4", "Goto Key Frame(Event)");
    tallyOf(kLmEffMacro + "@Macro@6", "Key Frame Loop");  // an Eff Edit value: kept
    EXPECT_STREQ(ProgModule_Record(MultiMacroEditBlock, 0, 4).label, "GOTO\nEVNT");
    EXPECT_STREQ(ProgModule_Record(MultiMacroEditBlock, 0, 6).label, "AUTO\nINS");
    tallyOf(kLmEffMacro + "@Macro@6", "NO ASSIGN");
    EXPECT_STREQ(ProgModule_Record(MultiMacroEditBlock, 0, 6).label, "");
    touchRect(Memory_Recall_Rect[9]);
    h_.pass(2, 20);
    shotOf("multimodule_macroedit");
    Net_TestReset();
    // Knob value 11 is the last of the eleven functions.
    SendMessage(LMSG_KNOBVAR, 1, 11, 0, 0);
    button(local("Set"));
    EXPECT_EQ(queued("put " + kLmEffMacro), Strings{"put " + kLmEffMacro + "@Macro@9#Goto Key Frame(Event)"});
}

TEST_F(LinkModMulti, TheSetupLockGreysTheButtonsAndIgnoresTouches)
{
    lockAll();
    for (PageId page : {0x73210021u, 0x73210022u, 0x73210023u}) {
        enter(page);
        for (int id : {49, 50, 51})
            EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << std::hex << page << " " << id;
        // Both sets of rectangles are touched on each page, because the Mode Sel page lays its
        // buttons out differently from the other two. The selections must stay at the start
        // values: 0 for Mode Sel, 1 for the others.
        touchRect(Memory_Recall_Rect[2]);
        touchRect(RegBtn_ModeSel_Rect[2]);
        h_.pass(1, 20);
    }
    EXPECT_EQ(MultiModeSelBlock.state->noSet, 0);
    EXPECT_EQ(MultiEffEditBlock.state->noSet, 1);
    EXPECT_EQ(MultiMacroEditBlock.state->noSet, 1);
}

// ---------------------------------------------------------------- Menu Panel

class LinkModMenuPanel : public LinkModPages {
protected:
    static std::string local(const char* what)
    {
        return "LOCAL@Engineering Setup@Panel@Config@Program Button@Menu Panel@" + std::string(what);
    }
    // Kind 0 is a drag to an absolute position, 1 the up arrow and 2 the down arrow, which carry a
    // step of -1 or 1. The 0 after the kind names the page's own bar.
    static void scroll(int kind, int value) { SendMessage(LMSG_SBSEL, kind, 0, value, 0); }
};

// Every group shows its run of buttons, each at one place, and the place lookup inverts it.
TEST_F(LinkModMenuPanel, EachGroupShowsItsRunOfButtonsOnceEach)
{
    // There are 38 buttons and 22 places. Group 1 shows buttons 5 to 25, which is 21 of them, so
    // one place stays empty; groups 2 to 4 show 20 and leave two.
    const struct {
        int first, last;
        std::vector<int> empty;
    } groups[] = {{0, 21, {}}, {5, 25, {5}}, {10, 29, {0, 5}}, {14, 33, {0, 5}}, {18, 37, {0, 5}}};
    for (int g = 0; g < 5; ++g) {
        std::set<int> shown, empty;
        for (int p = 0; p < 22; ++p) {
            const int b = MenuPanel_ButtonAt(g, p);
            if (b < 0) {
                empty.insert(p);
                continue;
            }
            // insert() reports false for a button already seen, so one drawn at two places fails
            // here.
            EXPECT_TRUE(shown.insert(b).second) << g << " " << b;
            // The lookup from button to place must undo MenuPanel_ButtonAt; changing the layout in
            // one of them alone breaks this.
            EXPECT_EQ(pc_engsetup_panel_config_programbutton_meunpanel_selbutton(g, b), p) << g << " " << b;
        }
        EXPECT_EQ(*shown.begin(), groups[g].first) << g;
        EXPECT_EQ(*shown.rbegin(), groups[g].last) << g;
        // No button repeats, so a count equal to last - first + 1 also shows that the run has no
        // gap.
        EXPECT_EQ((int)shown.size(), groups[g].last - groups[g].first + 1) << g;
        EXPECT_EQ(empty, std::set<int>(groups[g].empty.begin(), groups[g].empty.end())) << g;
    }
    EXPECT_EQ(MenuPanel_ButtonAt(1, 0), 5);  // button 6 first in the top row
    EXPECT_EQ(MenuPanel_ButtonAt(5, 0), -1);
    EXPECT_EQ(MenuPanel_ButtonAt(0, 22), -1);
    // Button 30 exists but is not shown in group 0, so it has no place there.
    EXPECT_EQ(pc_engsetup_panel_config_programbutton_meunpanel_selbutton(0, 30), -1);
}

TEST_F(LinkModMenuPanel, ArrowsAndDragMoveTheGroupWithinItsFive)
{
    enter(0x73210019);
    // The buttons are subscribed whichever group is shown, so scrolling needs no new subscription.
    EXPECT_EQ(queued("add " + kLmMenu + "@Set@").size(), 38u);
    EXPECT_EQ(LS_GetNData(2), 41);
    EXPECT_STREQ(LS_GetData(2, 1, 14), "Router");
    EXPECT_EQ(linkModKnobMax(3), 41);
    EXPECT_EQ(SB_GetInfo(0).active, 1);
    // Steps add up from group 0: 0, 1, 2, a drag to 4, 4, 4, 3 and 0. After each one the scroll
    // bar holds the group and knob 1 holds the group plus 1.
    const struct {
        int kind, value, group;
    } steps[] = {
        {1, -1, 0},  // up at group 0: nothing
        {2, 1, 1},   {2, 1, 2}, {0, 4, 4},
        {2, 1, 4},   // down at group 4: nothing
        {0, 9, 4},   // a drag past the end stays at the last
        {1, -1, 3},  {0, 0, 0},
    };
    for (const auto& s : steps) {
        scroll(s.kind, s.value);
        EXPECT_EQ(Btn_MenuPanel_GroupBtnSelect, s.group) << s.kind << " " << s.value;
        EXPECT_EQ(SB_GetInfo(0).position, s.group);
        EXPECT_EQ(linkModKnobValue(1), s.group + 1);
    }
    SendMessage(LMSG_SBSEL, 2, 1, 1, 0);  // another bar
    EXPECT_EQ(Btn_MenuPanel_GroupBtnSelect, 0);
    // The knob works the other way round as well: 2 selects group 1 and moves the bar with it.
    SendMessage(LMSG_KNOBVAR, 1, 2, 0, 0);
    EXPECT_EQ(Btn_MenuPanel_GroupBtnSelect, 1);
    EXPECT_EQ(SB_GetInfo(0).position, 1);
}

TEST_F(LinkModMenuPanel, TalliesLabelHiddenButtonsForLater)
{
    enter(0x73210019);
    // Tallies carry the function's value, not its list text: "RTR" is known while "Router" is not.
    // The label can differ from both, as "TOP" shows "HOME". "NO ASSIGN" is matched by its
    // beginning, so text after it still clears the button. A number such as "3x" is no button.
    const struct {
        std::string number;
        const char* value;
        int button;
        const char* label;
    } cases[] = {
        {"14", "RTR", 14, "RTR"},
        {"14", "SPACE_1", 14, ""},
        {"14", "TOP", 14, "HOME"},
        {"14", "Router", 14, "HOME"},  // a list text, not a value: kept
        {"14", "NO ASSIGN here", 14, ""},
        {"30", "Prefs16", 30, "Prefs\n  16"},  // not shown in group 0: stored
        {"37", "SUB MENU SITE", 37, " SUB\nMENU\n SITE"},
        {"38", "TOP", 37, " SUB\nMENU\n SITE"},  // no button 38
        {"99", "TOP", 37, " SUB\nMENU\n SITE"},
        {"3x", "TOP", 3, ""},
        {"", "TOP", 0, ""},
    };
    for (const auto& c : cases) {
        tallyOf(kLmMenu + "@Set@" + c.number, c.value);
        EXPECT_STREQ(Btn_MenuPanel_No[c.button].label, c.label) << c.number << " " << c.value;
    }
    // Gives each button of group 0 the table entry of the same index, so the drawing shows 22
    // different functions.
    for (int b = 0; b < 22; ++b)
        tallyOf(kLmMenu + "@Set@" + std::to_string(b), RegName_MenuPanel_Tbl[b].value);
    h_.pass(2, 20);
    shotOf("menupanel_group0");
    // Group 4 shows buttons 18 to 37. Buttons 18 to 21 keep the labels just given, 30 and 37 those
    // from the cases above, and 31 to 36 are drawn empty.
    scroll(0, 4);
    for (int b = 22; b < 30; ++b)
        tallyOf(kLmMenu + "@Set@" + std::to_string(b), RegName_MenuPanel_Tbl[b].value);
    h_.pass(2, 20);
    shotOf("menupanel_group4");
}

TEST_F(LinkModMenuPanel, SetTargetsTheTouchedButtonAtOnce)
{
    enter(0x73210019);
    SendMessage(LMSG_LISTSEL, 2, 14, 0, 0);
    // Choosing row 14 in the list moves the knob with it; the knob counts from 1.
    EXPECT_EQ(linkModKnobValue(3), 15);
    scroll(2, 1);
    touchRect(MenuPanelBtn[0]);  // button 6 in group 1
    // No pass runs between the touch and Set, so the lines below prove that the selection counts
    // as soon as the button is touched.
    Net_TestReset();
    button(local("Set"));
    button(local("Clear"));
    button(local("Default"));
    EXPECT_EQ(queued("put " + kLmMenu), (Strings{"put " + kLmMenu + "@Set@5#RTR", "put " + kLmMenu + "@Set@5#NO ASSIGN",
                                                 "put " + kLmMenu + "@Set@Default#NO ASSIGN"}));
    // The empty place of group 1 takes no touch.
    touchRect(MenuPanelBtn[5]);
    // Unlike the module pages above, Default leaves the selection where it was, on button 5.
    EXPECT_EQ(RegBtn_MenuPanel_select, 5);
    h_.pass(1, 20);
    // Btn_MenuPanel_NoSet follows the selection in the next pass.
    EXPECT_EQ(Btn_MenuPanel_NoSet, 5);
    // Coming back starts at group 0 and button 1, with the chosen function.
    enter(0x73210019);
    EXPECT_EQ(Btn_MenuPanel_GroupBtnSelect, 0);
    EXPECT_EQ(RegBtn_MenuPanel_select, 0);
    EXPECT_EQ(LS_GetNowLine(2), 14);
    // The lock is set while the page is open, so the page is entered again to take it up. The
    // touch on place 3 must then leave button 0 selected.
    lockAll();
    enter(0x73210019);
    touchRect(MenuPanelBtn[3]);
    EXPECT_EQ(RegBtn_MenuPanel_select, 0);
    for (int id : {49, 50, 51})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
}

// ---------------------------------------------------------------- Compact Key Module Assign

class LinkModCompactAssign : public LinkModPages {
protected:
    // Units run from 0 to 6 and have four places each. A unit's value is a string of two-character
    // module codes; a place name is the unit digit followed by the place digit, so "41" is index 4
    // x 4 + 1 = 17.
    static void unit(int u, const char* value) { tallyOf(kLmUnitCfg + "@KY Unit Config@" + std::to_string(u), value); }
    static void place(const char* name, const char* value) { tallyOf(kLmUnitCfg + "@Module Assign@" + name, value); }
    static std::string local(bool ex) { return std::string("LOCAL@Engineering Setup@Panel@Config@Compact Key Trans") + (ex ? " Ex" : "") + "@Assign"; }
};

TEST_F(LinkModCompactAssign, UnitCodesGiveTheModulePlaces)
{
    // The codes "14" and "3A" count, two characters at a time. "1414143A00000000" has four of
    // them. In "3a14" the lower case code is not counted, so the answer is 1.
    const struct {
        const char* value;
        int count;
    } cases[] = {
        {"1414143A00000000", 4}, {"0000000000000000", 0}, {"3A3A3A3A3A3A3A3A", 8}, {"14", 1},
        {"141", 1},  // the half code counts for nothing
        {"", 0},     {"4131A3", 0},  // codes only at even positions
        {"0014001400140014143A143A", 4},  // past 16 digits nothing counts
        {"3a14", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompactKey_ModuleCount(c.value), c.count) << c.value;
    enter(0x73210015);
    // The third 14 is followed by 00 and then 3A, which makes four modules. The places follow the
    // count, not the position of the codes, so all four exist in spite of the gap.
    unit(1, "141414003A000000");
    for (int s = 0; s < 4; ++s)
        EXPECT_TRUE(CompactKey_PlaceExists(4 + s)) << s;
    unit(1, "1414");
    // A shorter value replaces the earlier one: with two modules unit 1 has indexes 4 and 5, and 6
    // is gone again.
    EXPECT_TRUE(CompactKey_PlaceExists(5));
    EXPECT_FALSE(CompactKey_PlaceExists(6));
    unit(7, "14141414");  // no unit 7
    unit(-1, "14141414");
    unit(2, "14141414x");
    // A stray character after the last full pair does not spoil the ones before it.
    EXPECT_EQ(CpTranslineCnt[2], 4);
    // Seven units of four places end at index 27, so 28 is the first one outside.
    EXPECT_FALSE(CompactKey_PlaceExists(28));
}

TEST_F(LinkModCompactAssign, TheSelectionSettlesOnTheLowestUnitWithModules)
{
    enter(0x73210015);
    Strings lines = queued("Engineering Setup@Panel@Config@");
    // Seven unit lines, then 28 places, then four row reads. The order puts the first place at
    // index 7 and the first read at 35.
    ASSERT_EQ(lines.size(), 7u + 28u + 4u);
    EXPECT_EQ(lines[7], "add " + kLmUnitCfg + "@Module Assign@00");
    EXPECT_EQ(lines[34], "add " + kLmUnitCfg + "@Module Assign@63");
    EXPECT_EQ(lines[35], "read " + kLmMeAssign + "1st Row");
    // Before any unit reports, the selection rests on the first place of the last unit, 6 x 4 =
    // 24.
    EXPECT_EQ(select_btn, 24);
    // Each report can only move the selection to a lower unit that has modules. Unit 5 takes it to
    // 20 and unit 2 to 8; unit 3 comes later but is higher, and unit 0 is empty, so both leave it
    // at 8. Unit 1 then takes it to 4.
    const struct {
        int unit;
        const char* value;
        int selected;
    } steps[] = {
        {6, "00000000", 24}, {5, "14140000", 20}, {2, "3A000000", 8}, {3, "14141414", 8},
        {0, "00000000", 8},  {1, "14000000", 4},  {4, "14000000", 4},
    };
    for (const auto& s : steps) {
        unit(s.unit, s.value);
        EXPECT_EQ(select_btn, s.selected) << s.unit;
    }
    h_.pass(1, 20);
    // change_btn takes over the new selection in the pass, not with the tally.
    EXPECT_EQ(change_btn, 4);
    // A touch on a place the unit lacks does nothing; on one it has, it selects it.
    touchRect(CpTransBtn[5]);
    h_.pass(1, 20);
    EXPECT_EQ(select_btn, 4);
    touchRect(CpTransBtn[13]);
    h_.pass(1, 20);
    EXPECT_EQ(select_btn, 13);
    Net_TestReset();
    CreatePage(0x00110000);
    // The 7 units and 28 places were subscriptions and are removed; the four rows were read just
    // once and need no removal.
    EXPECT_EQ(queued("remove " + kLmUnitCfg).size(), 35u);
}

TEST_F(LinkModCompactAssign, PairsLabelThePlacesInEitherOrder)
{
    enter(0x73210015);
    // Unit 0 is on the main base and unit 4 on the extension. The two accept different pairs, so
    // one of each is needed.
    unit(0, "1414");
    unit(4, "3A3A");
    // A pair must have exactly two parts, in either order, and must belong to the base of its
    // place. A place name must be two digits of an existing unit; "FF" is used when sending
    // Default but is no place to label. Refused rows expect the label set by an earlier one.
    const struct {
        const char* place;
        const char* value;
        int index;
        const char* label;
    } cases[] = {
        {"00", "PP Key2,PP Key1", 0, "DSK1,2"},
        {"00", "Key1", 0, "DSK1,2"},  // one part: ignored
        {"00", "Key1,Key2,Key3", 0, "DSK1,2"},
        {"00", "ME1 Key1,ME1 Key2", 0, "DSK1,2"},  // an extension pair on the main base: kept
        {"01", "Key4,Key3", 1, "Key3,4"},
        {"01", "No Assign,No Assign", 1, "N/A"},
        {"40", "ME2 Key3,ME2 Key4", 16, "M/E-2\nKey3,4"},
        {"41", "Key1,Key2", 17, "Key1,2"},
        {"70", "Key1,Key2", 0, "DSK1,2"},  // no unit 7
        {"0", "Key1,Key2", 0, "DSK1,2"},
        {"004", "Key1,Key2", 0, "DSK1,2"},
        {"FF", "Key1,Key2", 0, "DSK1,2"},
    };
    for (const auto& c : cases) {
        place(c.place, c.value);
        EXPECT_STREQ(CpTransBtnData[c.index], c.label) << c.place << " " << c.value;
    }
    // The last place was never named in a tally and still has its starting label.
    EXPECT_STREQ(CpTransBtnData[28 - 1], "N/A");
    h_.pass(1, 20);
    shotOf("compactkey_assign_main");
    // The extension place switches the six-by-two set in and lights its matching button.
    touchRect(CpTransBtnEx[1]);
    h_.pass(2, 20);
    EXPECT_EQ(now_posi, 1);
    EXPECT_EQ(BT_GetVisible(33), BTE_ENABLED);
    EXPECT_EQ(BT_GetOnOff(51), 1);  // "Key1,2", value 8 of the extension set
    shotOf("compactkey_assign_ext");
    Net_TestReset();
    // Values count within the set on show: 2 is an M/E-2 pair and 8 is "Key1,Key2". Value 11 is
    // Default, sent to "FF" instead of the selected place 41.
    button(local(true), "2");
    button(local(true), "8");
    button(local(true), "11");
    EXPECT_EQ(queued("put " + kLmUnitCfg),
              (Strings{"put " + kLmUnitCfg + "@Module Assign@41#ME2 Key1,ME2 Key2",
                       "put " + kLmUnitCfg + "@Module Assign@41#Key1,Key2",
                       "put " + kLmUnitCfg + "@Module Assign@FF#Default,Default"}));
    touchRect(CpTransBtn[1]);
    h_.pass(2, 20);
    EXPECT_EQ(now_posi, 0);
    // Button 33 belongs to the extension set alone and is gone, not merely grey, when the main set
    // is back.
    EXPECT_EQ(BT_GetVisible(33), -1);
    EXPECT_EQ(BT_GetOnOff(53), 1);  // "No Assign": the place shows "N/A"
    Net_TestReset();
    // The main set is shorter, so the same numbers mean other things here: 0 is the PP pair and 5
    // is already Default. The path, with or without " Ex", says which set a press belongs to.
    button(local(false), "0");
    button(local(false), "5");
    button(local(false), "6");  // no such button of the main set
    EXPECT_EQ(queued("put " + kLmUnitCfg), (Strings{"put " + kLmUnitCfg + "@Module Assign@01#PP Key1,PP Key2",
                                                    "put " + kLmUnitCfg + "@Module Assign@FF#Default,Default"}));
}

TEST_F(LinkModCompactAssign, TheSetupLockGreysBothSetsAndIgnoresTouches)
{
    lockAll();
    enter(0x73210015);
    // Both units report a module, so the extension place touched below exists and only the lock
    // can refuse it. Unit 0 comes last and settles the selection on 0.
    unit(4, "14");
    unit(0, "14");
    h_.pass(1, 20);
    for (int id : {49, 50, 51, 52, 53, 54})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
    touchRect(CpTransBtnEx[0]);
    h_.pass(1, 20);
    EXPECT_EQ(select_btn, 0);
}

// ---------------------------------------------------------------- Compact Key Transition Module

class LinkModCompactTrans : public LinkModPages {
protected:
    static std::string local(const char* what)
    {
        return "LOCAL@Engineering Setup@Panel@Config@Program Button@Compact Key Transition Module@" + std::string(what);
    }
    // The module is passed as text because its name has to be two decimal digits, "00" to "27";
    // the tests also send names that break this rule. Buttons run from 0 to 7.
    static void trans(const std::string& module, int b, const char* value)
    {
        tallyOf(kLmTrans + "@" + module + "@" + std::to_string(b), value);
    }
};

TEST_F(LinkModCompactTrans, EnteringReadsTheRowsAndSubscribesEveryButton)
{
    enter(0x73210025);
    Strings reads = queued("read Engineering Setup@Panel@Config@");
    ASSERT_EQ(reads.size(), 8u);
    EXPECT_EQ(reads[1], "read Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@1st Row");
    Strings adds = queued("add " + kLmTrans);
    // 28 modules of 8 buttons make 224 lines in module order, so index 8 is the first button of
    // module 01 and 223 the last of module 27.
    ASSERT_EQ(adds.size(), 224u);
    EXPECT_EQ(adds[8], "add " + kLmTrans + "@01@0");
    EXPECT_EQ(adds[223], "add " + kLmTrans + "@27@7");
    EXPECT_EQ(LS_GetNData(1), 5);
    EXPECT_EQ(linkModKnobMax(1), 5);
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_EQ(queued("remove " + kLmTrans).size(), 224u);
}

TEST_F(LinkModCompactTrans, SetNamesTheModuleOfBankAndPlace)
{
    enter(0x73210025);
    // The module is bank x 4 + place: bank 5, place 2 gives 22, and bank 6, place 3 gives 27, the
    // last one.
    const struct {
        int bank, place;
        const char* module;
    } cases[] = {{0, 0, "00"}, {5, 2, "22"}, {6, 3, "27"}, {3, 1, "13"}};
    SendMessage(LMSG_KNOBVAR, 1, 5, 0, 0);  // "K-SS 3/4"
    for (const auto& c : cases) {
        touchRect(Compact_BankSelect_Pos[c.bank]);
        touchRect(Compact_ModuleSelect_Pos[c.place]);
        touchRect(Compact_KeyTrans_Pos[6]);
        // Emptied for each case, so the two lines compared belong to this module. No pass has run
        // since the touches; the three selections count at once.
        Net_TestReset();
        button(local("Set"));
        button(local("Clear"));
        EXPECT_EQ(queued("put " + kLmTrans), (Strings{"put " + kLmTrans + "@" + c.module + "@6#K-SS 3/4",
                                                      "put " + kLmTrans + "@" + c.module + "@6#NO ASSIGN"}));
    }
    Net_TestReset();
    button(local("Default"));
    // Default goes to the module selected last, 13, not to all 28, and selects button 1 again.
    EXPECT_EQ(queued("put " + kLmTrans), Strings{"put " + kLmTrans + "@13@Default#NO ASSIGN"});
    EXPECT_EQ(Compact_KeyTrans_BtnSel, 0);
    // Re-entry keeps bank, place and row, and selects button 1 again.
    touchRect(Compact_KeyTrans_Pos[3]);
    enter(0x73210025);
    EXPECT_EQ(Compact_BankSelect_BtnSel, 3);
    EXPECT_EQ(Compact_ModuleSelect_BtnSel, 1);
    EXPECT_EQ(Compact_KeyTrans_ListSel, 4);
    EXPECT_EQ(LS_GetNowLine(1), 4);
    EXPECT_EQ(Compact_KeyTrans_BtnSel, 0);
}

TEST_F(LinkModCompactTrans, CopyToAllSendsEveryModuleTheShownAssignment)
{
    enter(0x73210025);
    touchRect(Compact_BankSelect_Pos[2]);
    touchRect(Compact_ModuleSelect_Pos[1]);  // module 09
    trans("09", 0, "WIPE");
    trans("09", 5, "MIX");
    trans("09", 6, "NOT A FUNCTION");  // no row: empty, copied as NO ASSIGN
    Net_TestReset();
    button(local("Copy To All Module"));
    // Labels on show are sent back as function values, and a button without one as "NO ASSIGN", so
    // the copy also clears what the other modules had there.
    const Strings lines = queued("put " + kLmTrans);
    ASSERT_EQ(lines.size(), 224u);
    for (int m = 0; m < 28; ++m)
        for (int b = 0; b < 8; ++b) {
            char want[160];
            snprintf(want, sizeof want, "put %s@%02d@%d#%s", kLmTrans.c_str(), m, b,
                     b == 0 ? "WIPE" : b == 5 ? "MIX" : "NO ASSIGN");
            EXPECT_EQ(lines[(size_t)m * 8 + b], want);
        }
    // Tallies arriving with the burst label their own module only.
    for (int m = 0; m < 28; ++m)
        trans(m < 10 ? "0" + std::to_string(m) : std::to_string(m), 1, m == 9 ? "CUT" : "FXU");
    EXPECT_STREQ(Compact_KeyTrans_BtnNo[9][1].label, "CUT");
    EXPECT_STREQ(Compact_KeyTrans_BtnNo[27][1].label, "FXU");
    // The burst touched button 1 alone, so button 0 of the source module keeps its label.
    EXPECT_STREQ(Compact_KeyTrans_BtnNo[9][0].label, "WIPE");
}

TEST_F(LinkModCompactTrans, BadModuleAndButtonNumbersAreDropped)
{
    enter(0x73210025);
    trans("05", 2, "K-SS 3/4");  // not the shown module: stored
    EXPECT_STREQ(Compact_KeyTrans_BtnNo[5][2].label, "K-SS\n  3/4");
    EXPECT_STREQ(Compact_KeyTrans_BtnNo[0][2].label, "");
    // Covers modules past 27, names that are not exactly two decimal digits, buttons outside 0 to
    // 7, and button numbers that are empty or followed by other text.
    const char* bad[] = {"28@0", "2A@0", "99@1", "5@1", "005@1", "05@8", "05@-1", "05@1x", "05@", "-5@1"};
    for (const char* b : bad) {
        tallyOf(kLmTrans + "@" + b, "WIPE");
        // The whole table is searched after each bad path, because a wrongly read number could
        // label some other module. Button 2 of module 05 is skipped, as it was labelled above.
        for (int m = 0; m < 28; ++m)
            for (int k = 0; k < 8; ++k)
                if (!(m == 5 && k == 2)) {
                    ASSERT_STREQ(Compact_KeyTrans_BtnNo[m][k].label, "") << b;
                }
    }
    trans("05", 2, "NO ASSIGN");
    EXPECT_STREQ(Compact_KeyTrans_BtnNo[5][2].label, "");
}

TEST_F(LinkModCompactTrans, BankCaptionsShowTheirMeAndRole)
{
    enter(0x73210025);
    GL_AllPageDisplayMode = 0;
    // The role letter S or M is added only with GL_MP_FREE_Mode on and a role of "Sub" or "Main".
    // A row with no M/E, or with an unknown one, shows the bank text alone, whatever its role.
    const struct {
        bool mp2;
        const char *me, *mainsub, *want;
    } cases[] = {
        {false, "M/E-1", "Sub", "1st Row\n  (M/E1)"},
        {true, "M/E-1", "Sub", "1st Row\n(M/E1 S)"},
        {true, "M/E-1", "No Assign", "1st Row\n  (M/E1)"},
        {true, "M/E-1", "Main", "1st Row\n(M/E1 M)"},
        {true, "P/P", "Main", "1st Row\n (P/P M)"},
        {false, "P/P", "Main", "1st Row\n   (P/P)"},
        {true, "No Assign", "Main", "1st Row\n"},
        {true, "M/E-4", "Main", "1st Row\n"},  // unknown: the bank text stays
    };
    for (const auto& c : cases) {
        // This flag stays on in each case, so what makes the role appear or vanish is
        // GL_MP_FREE_Mode alone.
        GL_AllPageDisplayMode = 1;
        GL_MP_FREE_Mode = c.mp2 ? 1 : 0;
        tallyOf(kLmMeAssign + "1st Row", c.me);
        tallyOf("Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@1st Row", c.mainsub);
        EXPECT_EQ(CompactKey_BankCaption(0), c.want) << c.me << " " << c.mainsub;
    }
    // Banks run from 0 to 6; one past the end gives an empty caption.
    EXPECT_EQ(CompactKey_BankCaption(7), "");
    GL_AllPageDisplayMode = GL_MP_FREE_Mode = 0;
    tallyOf(kLmMeAssign + "2nd Row", "M/E-2");
    tallyOf(kLmMeAssign + "3rd Row", "P/P");
    // Bank 5 and place 2 select module 22, so the tallies sent next are the ones the drawing
    // shows.
    touchRect(Compact_BankSelect_Pos[5]);
    touchRect(Compact_ModuleSelect_Pos[2]);
    trans("22", 0, "WIPE");
    trans("22", 1, "FXU");
    trans("22", 2, "MIX");
    trans("22", 3, "CUT");
    trans("22", 4, "K-SS 3/4");
    touchRect(Compact_KeyTrans_Pos[4]);
    h_.pass(2, 20);
    shotOf("compactkey_trans");
}

TEST_F(LinkModCompactTrans, TheSetupLockGreysSetClearDefaultAndCopy)
{
    lockAll();
    enter(0x73210025);
    for (int id : {49, 50, 51, 53})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
    // The lock also holds the bank buttons, so the selection stays at bank 0, where SetUp put it.
    touchRect(Compact_BankSelect_Pos[4]);
    EXPECT_EQ(Compact_BankSelect_BtnSel, 0);
}

}  // namespace
