// The menu macro pages and the favourites pages in a running kw4: the operations of Lock,
// Copy and the ranges, the edit page's 256-row window and store refusal, the favourites
// buttons, the way to each page, and the pages drawn whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/mainloop.h"
#include "app/status.h"
#include "draw/window.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/macros/favourites.h"
#include "pages/macros/favpages.h"
#include "pages/macros/macros_frame.h"
#include "pages/macros/mmpages.h"
#include "pages/macros/mmrecord.h"
#include "pages/pagegroups.h"
#include "util/alloc.h"
#include "widgets/ba.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

constexpr PageId kRun = 0x54310000, kLock = 0x54320000, kCopy = 0x54330000, kDelete = 0x54360000,
                 kRename = 0x54370000, kSetup = 0x70460036, kEdit = 0x71440002, kShortcut = 0x00210000,
                 kGroupEdit = 0x00220000, kButtonEdit = 0x00230000, kMacroSet = 0x00230001;

// A register of n events of per commands each, command texts telling register and place.
void fill(int number, int n, int per, const char* tag = "R")
{
    mm_register_release(number - 1);
    MenuMacroEvent* last = nullptr;
    for (int e = 0; e < n; e++) {
        std::string text;
        for (int c = 0; c < per; c++) {
            const std::string cmd = "put " + std::string(tag) + std::to_string(number) + "@E" + std::to_string(e) +
                                    "#" + std::to_string(c) + "\n";
            text.append(cmd.c_str(), cmd.size() + 1);
        }
        MenuMacroEvent* ev = (MenuMacroEvent*)GDL_Calloc(1, sizeof *ev);
        ev->text = (char*)GDL_Malloc(text.size());
        memcpy(ev->text, text.data(), text.size());
        ev->length = uint16_t(text.size());
        ev->count = uint16_t(per);
        ev->prev = last;
        (last ? last->next : reg_data[number - 1].first) = ev;
        last = ev;
    }
    reg_data[number - 1].count = n * per;
    snprintf(reg_data[number - 1].name, sizeof reg_data[number - 1].name, "%s%d", tag, number);
}

std::string firstCommand(int number)
{
    const MenuMacroEvent* e = reg_data[number - 1].first;
    return e && e->text ? e->text : "";
}

class MacroPages : public PageObjectTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* group : {PageRows_Favourites, PageRows_MenuMacroRegister, PageRows_MenuMacroEdit})
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        deep_.reset(new shot::BoardDepthScreen);
        clear();
        root().write("/mnt/data/Menu_Macro_tmp/.folder", "");
        GL_SRAM_12K_Extension = 1;  // a panel with the extended set-up area: no message
    }
    void TearDown() override
    {
        GL_SRAM_12K_Extension = 0;
        CloseWindow();
        PageObjectTest::TearDown();
        deep_.reset();
        clear();
    }
    void clear()
    {
        MM_Macros_Reset();
        Favourites_Reset();
        Favourites_PagesReset();
    }
    TestRoot& root() { return h_.root(); }
    static void btn(const char* path, const char* value = "")
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg)value, 0, 0);
    }
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    static void row(int list, int r) { SendMessage(LMSG_LISTSEL, list, r, 0, 0); }
    void yes()
    {
        ASSERT_EQ(WIN_MBOXYESNO, GetWindow());
        effwin::press(16);
        h_.pass(20);
    }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(MacroPages, LockSkipsEmptyRegistersOfTheRange)
{
    for (int n : {5, 6, 8, 9})
        fill(n, 1, 1);
    enter(kLock);
    knob(1, 5);
    knob(3, 5);
    btn("LOCAL@Menu Macro@Register@Lock@Lock");
    for (int n : {5, 6, 8, 9})
        EXPECT_EQ(1, reg_data[n - 1].lock) << n;
    EXPECT_EQ(0, reg_data[6].lock);
    EXPECT_EQ(1, MM_macro_data_enpty(7));
    EXPECT_STREQ("L", LS_GetData(1, 2, 4));
    EXPECT_STREQ("E", LS_GetData(1, 2, 6));
    // The range stays inside the 99: 97 with five becomes 95 to 99.
    knob(1, 97);
    EXPECT_EQ(95, register_list1);
    for (int r = 0; r < MM_REGISTERS; r++)
        EXPECT_EQ(r >= 94 ? 1 : 0, LS_IsSelected(1, r)) << r;
}

TEST_F(MacroPages, CopyOfOverlappingRangesCopiesAwayFromTheOverlap)
{
    struct Case {
        const char* what;
        int locked;                      // a locked destination, 0 none
        std::vector<std::string> after;  // registers 1 to 4 afterwards, first commands
    } cases[] = {
        {"plain", 0, {"put R1@E0#0\n", "put R1@E0#0\n", "put R2@E0#0\n", "put R3@E0#0\n"}},
        {"register 3 locked", 3, {"put R1@E0#0\n", "put R1@E0#0\n", "put R3@E0#0\n", "put R3@E0#0\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        for (int n = 1; n <= 3; n++)
            fill(n, 1, 1);
        if (c.locked)
            reg_data[c.locked - 1].lock = 1;
        enter(kCopy);
        knob(3, 3);
        knob(1, 1);
        knob(2, 2);
        btn("LOCAL@Menu Macro@Register@Copy@Copy");
        yes();  // destinations in use: asked first
        for (int n = 1; n <= 4; n++)
            EXPECT_EQ(c.after[n - 1], firstCommand(n)) << n;
        // Leaving the page writes the register files.
        enter(kLock);
        EXPECT_TRUE(root().exists("/mnt/data/Menu_Macro_tmp/mm_reg04.tmp"));
    }
}

TEST_F(MacroPages, DeleteSkipsLockedRegistersAndKeepsTheWorkingCopy)
{
    fill(2, 1, 1);
    fill(3, 1, 1);
    reg_data[2].lock = 1;
    register_list1 = 2;
    mm_edit_start(kRun);  // register 2 is being edited
    enter(kDelete);
    knob(1, 2);
    knob(3, 2);
    btn("LOCAL@Menu Macro@Register@Delete@Delete");
    yes();
    EXPECT_EQ(1, MM_macro_data_enpty(2));
    EXPECT_EQ(0, MM_macro_data_enpty(3));
    EXPECT_STREQ("MMCR2", reg_data[1].name);
    EXPECT_EQ(1, mm_current_protcol_sum(0));  // the working copy stays
}

TEST_F(MacroPages, EditPageHoldsA256RowWindowAroundTheSelectedLine)
{
    fill(4, 4, 250);
    register_list1 = 4;
    enter(0x71440102);
    ASSERT_EQ(1, GL_MenuMacro_Edit);
    ASSERT_EQ(1000, mm_current_protcol_sum(0));
    knob(1, 900);
    EXPECT_EQ(900, sel_list_point);
    EXPECT_EQ(4, sel_event_no);
    EXPECT_EQ(nullptr, LS_GetData(1, 2, 743));
    ASSERT_NE(nullptr, LS_GetData(1, 2, 744));
    EXPECT_STREQ(" 745", LS_GetData(1, 0, 744));
    ASSERT_NE(nullptr, LS_GetData(1, 2, 999));
    EXPECT_STREQ("R4@E3#249", LS_GetData(1, 2, 999));
    struct Case {
        int s, n, offset;
    } cases[] = {{1, 1000, 0}, {128, 1000, 0}, {129, 1000, 1}, {871, 1000, 743}, {900, 1000, 744},
                 {1000, 1000, 744}, {200, 256, 0}, {250, 100, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.offset, mm_edit_block_offset(c.s, c.n)) << c.s << "/" << c.n;
}

TEST_F(MacroPages, EditPageShowsCommandsAndRefusesStoreIntoALockedRegister)
{
    fill(6, 1, 1);
    fill(7, 1, 1);
    reg_data[6].lock = 1;
    register_list1 = 6;
    enter(0x71440102);
    MenuMacro_TouchCount++;
    Net_SendCommand("default M/E-1@Key1@Clip@Gain");
    h_.pass();
    EXPECT_STREQ("M/E-1@Key1@Clip@Gain#default", LS_GetData(2, 0, 0));
    ASSERT_NE(nullptr, LS_GetData(1, 2, 1));  // auto insert put it after the selected event
    EXPECT_STREQ("M/E-1@Key1@Clip@Gain#default", LS_GetData(1, 2, 1));
    EXPECT_EQ(-1, mm_register_store(7));
    h_.pass();
    EXPECT_EQ(WIN_MBOX, GetWindow());
    EXPECT_STREQ("Menu Macro", Window_Caption());
    CloseWindow();
    // Exit after a change asks first.
    btn("LOCAL@Menu Macro@Reg@Exit");
    EXPECT_EQ(WIN_MBOXYESNO, GetWindow());
    yes();
    EXPECT_EQ(0, GL_MenuMacro_Edit);
}

// An interval change counts as unsaved; a working copy above 7900 commands cannot be stored.
TEST_F(MacroPages, EditPageIntervalIsAChangeAndStoreStopsAtTheRegisterLimit)
{
    fill(2, 1, 1);
    register_list1 = 2;
    enter(0x71440102);
    EXPECT_EQ(0, GL_MenuMacro_Store);
    double seconds = 0.3;
    SendMessage(LMSG_KNOBFVAR, 5, (MsgArg)&seconds, 0, 0);
    EXPECT_EQ(300, CurrentDataWait);
    btn("LOCAL@Menu Macro@Reg@Exit");
    EXPECT_EQ(WIN_MBOXYESNO, GetWindow());
    yes();
    EXPECT_EQ(0, GL_MenuMacro_Edit);
    h_.pass(2);

    struct Case {
        int events, per;
        bool offered;
    } cases[] = {{20, 395, true}, {32, 250, false}};  // 7900 and 8000 commands
    for (const Case& c : cases) {
        fill(3, c.events, c.per);
        register_list1 = 3;
        enter(0x71440102);
        EXPECT_EQ(c.offered ? BTE_ENABLED : BTE_DISABLED, BT_GetVisible(53)) << c.events * c.per;
        mm_current_register_exit();
        h_.pass(2);
    }
}

TEST_F(MacroPages, FavouritesMacroButtonRunsItsRegister)
{
    ASSERT_EQ(0, shortcut_menu_data_tally(3, "4,1,00000023,0,X"));
    EXPECT_STREQ("MMCR 23", util_pages[2][3].label);
    ASSERT_EQ(0, shortcut_menu_data_tally(3, "5,1,00000000,0,Zero"));   // cleared
    ASSERT_EQ(0, shortcut_menu_data_tally(3, "6,1,000000A0,0,Big"));    // reads as no register
    enter(kShortcut);
    touch(310 + 5, 105 + 5);  // the third group field
    EXPECT_EQ(2, unit_groups_idx);
    EXPECT_EQ(BTE_DISABLED, BT_GetVisible(4));  // register 23 is empty
    fill(23, 2, 1);
    tally("Info@Operation Setup Data@Shortcut Name@3", "4,1,00000023,0,X");
    EXPECT_NE(BTE_DISABLED, BT_GetVisible(4));
    // Values that name no register, and tallies for no group or button, do nothing.
    ASSERT_EQ(0, shortcut_menu_data_tally(3, "7,1,12345678,0,Eight"));
    for (const char* bad : {"0,1,00000023,0,X", "16,1,00000023,0,X"})
        EXPECT_EQ(-1, shortcut_menu_data_tally(3, bad)) << bad;
    EXPECT_EQ(-1, shortcut_menu_data_tally(0, "1,1,00000023,0,X"));
    EXPECT_EQ(-1, shortcut_menu_data_tally(11, "1,1,00000023,0,X"));
    for (int i : {4, 5, 6})
        fav_shortcut_press(i);  // buttons 5, 6 and 7
    EXPECT_EQ(0, GL_MenuMacro_Run);
    btn("LOCAL@Utility@Menu Shortcut@Shortcut@Jump", "4");
    EXPECT_EQ(1, GL_MenuMacro_Run);
    EXPECT_EQ(23, GL_MenuMacro_Current_No);
    h_.pass();
    EXPECT_EQ(BTE_DISABLED, BT_GetVisible(4));  // while a macro runs
    btn("LOCAL@MenuMacro@Stop");
    h_.pass(3);
    EXPECT_EQ(0, GL_MenuMacro_Run);
}

TEST_F(MacroPages, GroupClearQuestionFitsTheNameToTheWindow)
{
    const std::string shortText = fav_group_clear_text("News");
    EXPECT_EQ("This operation will cause all data of the \n\"News\" group to be cleared.\n\nContinue?", shortText);
    const std::string mid = fav_group_clear_text("ABCDEFGHMMMMMMMM|QRS");
    EXPECT_NE(std::string::npos, mid.find("\"ABCDEFGHMMMMMMMM QRS\""));
    EXPECT_NE(std::string::npos, mid.find("\ngroup to be cleared."));
    const std::string wide = fav_group_clear_text("WWWWWWWWWWWWWWWWWWWWWWWW");
    // Broken inside the name; every line narrower than the window's text area.
    size_t start = wide.find('\n') + 1;
    const std::string lineOne = wide.substr(start, wide.find('\n', start) - start);
    EXPECT_LT(TDL_GetSymbolWidth(lineOne.c_str(), 4), 280);
    EXPECT_EQ(std::string::npos, lineOne.find("group"));
}

TEST_F(MacroPages, PagesAreReachedByTheirTabsAndByPageJump)
{
    auto built = [](PageId id) {
        for (const PageRecord* g : {PageRows_Favourites, PageRows_MenuMacroRegister, PageRows_MenuMacroEdit})
            for (const PageRecord* r = g; r->id != PAGE_END; ++r)
                if (r->id == id)
                    return true;
        return false;
    };
    EXPECT_TRUE(built(vf_macro[2].page));
    for (const HFDef* tabs : {hf_menu_macro, hf_favourites})
        for (const HFDef* t = tabs; t->id > 0; ++t) {
            EXPECT_TRUE(built(t->page)) << std::hex << t->page;
            enter(t->page);
            EXPECT_EQ(t->page, GL_NowPage);
        }
    struct Jump {
        const char* digits;
        PageId page;
    } jumps[] = {{"5431", kRun}, {"5437", kRename}, {"0022", kGroupEdit}, {"0023.1", kMacroSet}};
    for (const Jump& j : jumps) {
        enter(kShortcut);
        ASSERT_EQ(0, effwin::jump(h_, j.digits));
        EXPECT_EQ(j.page, GL_NowPage) << j.digits;
    }
    // The hidden set-up page: only through the page-jump window's gate (its number refused
    // twice), and it stays out of the history.
    enter(kLock);
    ASSERT_EQ(0, CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0));
    h_.pass();
    for (int attempt = 0; attempt < 3; attempt++) {
        EXPECT_EQ(attempt < 3 ? kLock : kSetup, GL_NowPage) << attempt;
        for (const char* c = "7046.36";; ++c) {
            effwin::press(*c == '.' ? 26 : *c ? 16 + (*c - '0') : 32);
            h_.pass(20);
            if (!*c)
                break;
        }
        h_.pass(3);
    }
    EXPECT_EQ(kSetup, GL_NowPage);
    for (int i = 0; i <= Omote_History_MaxPtr; i++)
        EXPECT_NE(kSetup, Omote_History[i]) << i;
    // The editor's buttons lead to the edit page, which starts editing the selected register.
    fill(12, 1, 1);
    enter(kRun);
    knob(1, 12);
    h_.pass(2);
    SendMessage(MSG_DOWN, 602 + 20, 184 + 20, 0, 0);  // "Menu Macro Edit"
    SendMessage(MSG_UP, 602 + 20, 184 + 20, 0, 0);
    h_.pass(3);
    EXPECT_EQ(kEdit, GL_NowPage);
    EXPECT_EQ(1, GL_MenuMacro_Edit);
    EXPECT_EQ(12, GL_MenuMacro_Current_No);
    EXPECT_EQ(kRun, mm_exit_menu_no);
    btn("LOCAL@Menu Macro@Reg@Exit");  // nothing changed: no question
    h_.pass(2);
    EXPECT_EQ(0, GL_MenuMacro_Edit);
    EXPECT_EQ(kRun, GL_NowPage);
}

TEST_F(MacroPages, SetupPageSwitchesTheRecorderAndPlayerOptions)
{
    enter(kSetup);
    btn("LOCAL@Menu Macro@Reg@Recycle");
    EXPECT_EQ(1, SL_Reg_Recycle);
    btn("LOCAL@Menu Macro@Reg@Recycle");
    EXPECT_EQ(0, SL_Reg_Recycle);
    btn("LOCAL@Menu Macro@Reg@Event", "1");
    EXPECT_EQ(1, SL_Reg_Event);
    btn("LOCAL@Menu Macro@Reg@Pause Time");
    EXPECT_EQ(1, SL_Reg_PauseTime);
    // Run Recycle switched on and off again records nothing while a macro plays.
    GL_MenuMacro_Run = 1;
    MenuMacro_TouchCount++;
    Net_SendCommand("put Z@Y#1");
    EXPECT_EQ(nullptr, current_event_data.text ? strstr(current_event_data.text, "Z@Y") : nullptr);
    GL_MenuMacro_Run = 0;
}

// The pages drawn whole, compared with images checked by eye.
TEST_F(MacroPages, PagesMatchTheirReferences)
{
    BA_SetUsbAccess(0);
    BA_SetFtpAccess(0);
    BA_SetHDDAccess(0);
    fill(1, 3, 2);
    fill(2, 1, 1);
    reg_data[1].lock = 1;
    RegDataWaitList[0] = 1000;

    // Copy with a range of two from register 1 onto 3.
    enter(kCopy);
    knob(3, 2);
    knob(2, 3);
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/macros/data/mm_copy.png", 0, 0, 800, 600,
                                         "KW4_MACRO_WRITE_REFERENCE"),
              0);

    // Recall & Run during a run: the step's row lit.
    enter(kRun);
    btn("LOCAL@Menu Macro@Register@Exec@Recall_Run");
    h_.pass(60);
    ASSERT_EQ(1, GL_MenuMacro_Run);
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/macros/data/mm_recall_run.png", 0, 0, 800, 600,
                                         "KW4_MACRO_WRITE_REFERENCE"),
              0);
    mm_current_macro_stop();
    h_.pass(120);

    // The edit page with the title area.
    register_list1 = 1;
    enter(0x71440102);
    MenuMacro_TouchCount++;
    Net_SendCommand("put M/E-1@Key1@Position#1.5");
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/macros/data/mm_edit.png", 0, 0, 800, 600,
                                         "KW4_MACRO_WRITE_REFERENCE"),
              0);
    mm_current_register_exit();
    h_.pass(2);  // back on the page editing began from

    // Shortcut and Button Edit with a page button, a macro button and a named group.
    shortcut_menu_group_name_tally(1, "Studio|One");
    shortcut_menu_data_tally(1, "1,0,54310000,2,Recall|Run");
    shortcut_menu_data_tally(1, "2,1,00000001,0,Opening");
    shortcut_menu_data_tally(1, "7,0,71440002,5,Edit");
    enter(kShortcut);
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/macros/data/fav_shortcut.png", 0, 0, 800, 600,
                                         "KW4_MACRO_WRITE_REFERENCE"),
              0);
    enter(kButtonEdit);
    touch(112 + 98 + 10, 130 + 10);
    h_.pass(3);
    EXPECT_EQ(1, page_select_idx);
    EXPECT_EQ(shot::compareWithReference("gui/pages/macros/data/fav_button_edit.png", 0, 0, 800, 600,
                                         "KW4_MACRO_WRITE_REFERENCE"),
              0);
}

// Without the panel's extended set-up area the favourites pages say so once a run, whichever
// of them is opened first.
TEST_F(MacroPages, PanelSoftwareMessageOnceARun)
{
    GL_SRAM_12K_Extension = 0;
    enter(kGroupEdit);
    ASSERT_NE(0, Pane_GetActiveID());
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
    for (PageId p : {kShortcut, kButtonEdit, kGroupEdit}) {
        enter(p);
        EXPECT_EQ(0, Pane_GetActiveID()) << std::hex << p;
    }
}

}  // namespace
