// The All Page Display page: every switch hands its state back and flips its flag, the mode
// buttons keep one mode, the effects-unit choice, the knobs, and a walk started from the page
// through the main loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "draw/window.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/diag/allpage.h"
#include "pages/diag/lanstatus.h"
#include "pages/diag/screensaver.h"
#include "pages/pagegroups.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

// Drives the page with the messages its buttons and knobs send, then checks the globals and button
// lights that follow. Each test enters the page first and presses by path through button(). The
// page keeps its state in globals that outlast a test, so the fixture resets or restores them
// before and after. The last test hooks the end of every main-loop pass, to record which pages a
// walk asks for and under which switcher type, until the walk ends on this page.
const char kPrefix[] = "LOCAL@All Page Display Mode@";

class SvcAllPageMenuTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        // These two rows and page 0x00110000, which the walk visits as well, are the three pages
        // counted in the last test.
        install({PageRows_DiagAllPageMenu[0], PageRows_DiagScreenSaver[0]});
        AllPage_Reset();
        GL_DIAG_MENU_DEMO = GL_MenuMacro_EditCursor = GL_MenuMacro_EditGrid = GL_TOP_MENU_EXP = 0;
        // Kept in the order panel, switcher, effects unit; TearDown reads them back by the same
        // indexes.
        saved_[0] = SYS_RefPnlType, saved_[1] = SYS_RefSwrType, saved_[2] = SYS_RefFxuType;
    }
    void TearDown() override
    {
        // The walk's hook refers to locals of the test body, which are gone by now, so it is
        // dropped before anything below can make a pass.
        h_.afterPass = nullptr;
        AllPage_Reset();
        GL_DIAG_MENU_DEMO = GL_MenuMacro_EditCursor = GL_MenuMacro_EditGrid = GL_TOP_MENU_EXP = 0;
        SYS_RefPnlType = saved_[0], SYS_RefSwrType = saved_[1], SYS_RefFxuType = saved_[2];
        PageObjectTest::TearDown();
    }
    static void button(const std::string& path, const char* value = "*")
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value, 0, 0);
    }
    // Searches the knob table up to the first entry whose id is not positive. A knob that is not
    // there gives -1, a value no test expects, so the comparison fails.
    static double knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return Knob[i].value;
        return -1;
    }
    int saved_[3];
};

}  // namespace

TEST_F(SvcAllPageMenuTest, TogglesFlipTheirFlagAndLightTheirButton)
{
    enter(ALLPAGE_PAGE);
    struct Case {
        int id;
        const char* path;
        int* flag;
        // True where a press must also ask for the page to be built again; for the others the
        // request must stay 0.
        bool remade;
    } cases[] = {
        {19, "LOCAL@Menu7431@Mode@Demo", &GL_DIAG_MENU_DEMO, false},
        {20, "LOCAL@Edit Menu@Mode@Corsor", &GL_MenuMacro_EditCursor, true},
        {21, "LOCAL@Edit Menu@Mode@Disp", &GL_MenuMacro_EditGrid, true},
        {22, "LOCAL@Top Menu@Mode", &GL_TOP_MENU_EXP, false},
        {38, "LOCAL@All Page Display Mode@Endless Loop", &ST_EndlessLoop, false},
    };
    for (const Case& c : cases) {
        // The flag has to start at 0: the first press must give 1 and the second 0.
        for (int want : {1, 0}) {
            // Cleared before each press, so that a request seen afterwards comes from this press
            // alone.
            GL_CreatePage = 0;
            button(c.path);
            EXPECT_EQ(*c.flag, want) << c.path;
            EXPECT_EQ(BT_GetOnOff(c.id), want) << c.path;
            EXPECT_EQ(GL_CreatePage, c.remade ? ALLPAGE_PAGE : 0u) << c.path;
        }
    }
    GL_CreatePage = 0;
}

TEST_F(SvcAllPageMenuTest, EnteringShowsTheStateOfEverySwitchAndBothKnobs)
{
    GL_DIAG_MENU_DEMO = 1;
    ST_EndlessLoop = 1;
    // Mode m has bit 1 << m and button 33 + m, so 2 | 8 lights 34 and 36.
    GL_AllPageDisplaySelect = 2 | 8;
    // An index counted from 0: 2 lights the third button of the group, 51.
    ST_fxu_sel_info = 2;
    GL_AllPageDisplayMsec = 45;
    GL_AllPageDisplayLoop = 7;
    enter(ALLPAGE_PAGE);
    const struct {
        int id, on;
    } lit[] = {{19, 1}, {20, 0}, {21, 0}, {22, 0}, {38, 1}, {33, 0}, {34, 1}, {35, 0}, {36, 1},
               {49, 0}, {50, 0}, {51, 1}, {52, 0}};
    for (const auto& l : lit)
        EXPECT_EQ(BT_GetOnOff(l.id), l.on) << l.id;
    EXPECT_EQ(knob(1), 45);
    EXPECT_EQ(knob(2), 7);
    // Both values lie outside the knobs' ranges: 1200 is held to 999, and 0 is raised to 1.
    SendMessage(LMSG_KNOBVAR, 1, 1200, 1, 0);
    SendMessage(LMSG_KNOBVAR, 2, 0, 1, 0);
    EXPECT_EQ(GL_AllPageDisplayMsec, 999);
    EXPECT_EQ(GL_AllPageDisplayLoop, 1);
}

TEST_F(SvcAllPageMenuTest, TheLastSelectedModeCannotBeCleared)
{
    enter(ALLPAGE_PAGE);
    // The mask starts with all four modes set, 15; taking off 1, 2 and 4 leaves 8.
    for (int m : {0, 1, 2})
        button(std::string(kPrefix) + "select@" + std::to_string(m));
    EXPECT_EQ(GL_AllPageDisplaySelect, 8);
    button(std::string(kPrefix) + "select@3");
    EXPECT_EQ(GL_AllPageDisplaySelect, 8) << "refused";
    EXPECT_EQ(BT_GetOnOff(36), 1);
    button(std::string(kPrefix) + "select@1");
    EXPECT_EQ(GL_AllPageDisplaySelect, 10);
    button(std::string(kPrefix) + "select@7");
    EXPECT_EQ(GL_AllPageDisplaySelect, 10) << "no such mode";
}

TEST_F(SvcAllPageMenuTest, EffectsUnitChoiceIsARadioGroup)
{
    enter(ALLPAGE_PAGE);
    for (int n = 1; n <= 4; ++n) {
        button(std::string(kPrefix) + "FXU", std::to_string(n).c_str());
        // The choice is stored as an index into a table of single bits: the value "3" gives index
        // 2, whose entry is 4.
        EXPECT_EQ(ST_fxu_sel_tbl[ST_fxu_sel_info], 1 << (n - 1));
        for (int id = 49; id <= 52; ++id)
            EXPECT_EQ(BT_GetOnOff(id), id - 48 == n) << n << " " << id;
    }
    button(std::string(kPrefix) + "FXU", "9");
    EXPECT_EQ(ST_fxu_sel_info, 3) << "kept";
}

TEST_F(SvcAllPageMenuTest, WalkStartedHereShowsEveryPageInTwoModesTwiceAndComesBack)
{
    // None of these equals the switcher types 1 and 4 seen during the walk, so finding them again
    // at the end shows that they were put back.
    SYS_RefPnlType = 0x40, SYS_RefSwrType = 0x80, SYS_RefFxuType = 0x10;
    enter(ALLPAGE_PAGE);
    GL_AllPageDisplaySelect = 1 | 4;
    GL_AllPageDisplayMsec = 1;
    GL_AllPageDisplayLoop = 2;
    button(std::string(kPrefix) + "FXU", "2");
    // Each page the walk asks for at the end of a pass, with the switcher type it is shown under.
    std::vector<std::pair<PageId, int>> shown;
    bool taken = false;
    h_.afterPass = [&] {
        // Requests made once the mode flag has dropped are left out, so the return to this page is
        // not counted as part of the walk.
        if (GL_AllPageDisplayMode && GL_CreatePage)
            shown.push_back({GL_CreatePage, SYS_RefSwrType});
        if (GL_AllPageDisplayMode && GL_NowPage == ALLPAGE_PAGE && shown.size() > 2 && !taken) {
            if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
                gen::writePng(std::string(dir) + "/all_page_walk.png", 800, 600, shot::grab(0, 0, 800, 600));
            taken = true;
        }
    };
    button(std::string(kPrefix) + "Push START");
    EXPECT_EQ(GL_AllPageDisplayMode, 1);
    EXPECT_EQ(GL_AllPageDisplayBtn, ALLPAGE_RUN);
    int guard = 0;
    // The limit of 500 passes turns a walk that never ends into a failed check instead of a hang.
    while (GL_AllPageDisplayMode && guard++ < 500)
        h_.pass();
    h_.pass(2);
    h_.afterPass = nullptr;
    EXPECT_EQ(GL_AllPageDisplayMode, 0);
    EXPECT_EQ(GL_NowPage, ALLPAGE_PAGE);
    EXPECT_EQ(SYS_RefPnlType, 0x40);
    EXPECT_EQ(SYS_RefSwrType, 0x80);
    EXPECT_EQ(SYS_RefFxuType, 0x10);
    // Every table row twice a loop, as "9444" (switcher type 1) and as "3444" (type 4).
    std::vector<int> times(3, 0);
    const PageId rows[3] = {ALLPAGE_PAGE, PAGE_SCREENSAVER_SETUP, 0x00110000};
    for (const auto& s : shown)
        for (int r = 0; r < 3; ++r)
            if (s.first == rows[r] && (s.second == 1 || s.second == 4))
                ++times[r];
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(times[r], 4) << std::hex << rows[r];
    // Three pages in two modes over two loops make 3 * 2 * 2 = 12, so no request falls outside the
    // rows counted above.
    EXPECT_EQ(shown.size(), 12u);
}
