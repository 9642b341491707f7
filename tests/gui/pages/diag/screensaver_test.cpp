// The screen saver set-up page: knobs at the settings, the source list and its editing, the
// picture folder and the preview switch.
#include <gtest/gtest.h>

#include <string>

#include "app/saver.h"
#include "draw/window.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/diag/screensaver.h"
#include "pages/pagegroups.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

// Both resets run before and after each test, because the saver settings, names and selected row
// are globals that would otherwise carry over into the next test.
class SvcSaverSetupTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        install({PageRows_DiagScreenSaver[0]});
        Saver_Reset();
        ScreenSaverSetup_Reset();
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT can leave its keyboard window open, so it is closed
        // here before the fixture is torn down.
        if (GetWindow())
            CloseWindow();
        PageObjectTest::TearDown();
        Saver_Reset();
        ScreenSaverSetup_Reset();
    }
    // The knob table ends at the first id that is not positive. An id that is not found gives -1,
    // which no expected setting equals.
    static double knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return Knob[i].value;
        return -1;
    }
    // The item name must match the page's spelling exactly, "Sever" included. The joined string is
    // a temporary that lives only until SendMessage returns.
    static void button(const char* item)
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)(std::string("LOCAL@Screen Sever@Setup@") + item).c_str(), (MsgArg) "*", 0, 0);
    }
    static void pick(int row) { SendMessage(LMSG_LISTSEL, 1, row, 0, 0); }
};

}  // namespace

TEST_F(SvcSaverSetupTest, KnobsShowTheSettingsAndSetThem)
{
    GL_ScreenSaverPTN_Mode = 4;
    GL_ScreenSaverVariable_speed = 0;
    GL_ScreenSaverPath_Time = 30;
    enter(PAGE_SCREENSAVER_SETUP);
    EXPECT_EQ(knob(1), 4);
    EXPECT_EQ(knob(2), 1) << "the speed shows its index + 1";
    EXPECT_EQ(knob(3), 30);
    // The order matters, since each case starts from what the last one stored. Knob 1 ignores 40
    // and keeps the 17 set before it. Knob 2 stores its value less one, so 10 gives 9. Knob 3
    // turns -3 into 0 although 999 was stored, so it limits the value instead of ignoring it.
    struct Case {
        int id, value;
        int* global;
        int stored;
    } cases[] = {
        {1, 17, &GL_ScreenSaverPTN_Mode, 17}, {1, 40, &GL_ScreenSaverPTN_Mode, 17},
        {2, 10, &GL_ScreenSaverVariable_speed, 9}, {2, 1, &GL_ScreenSaverVariable_speed, 0},
        {2, 0, &GL_ScreenSaverVariable_speed, 0}, {3, 999, &GL_ScreenSaverPath_Time, 999},
        {3, -3, &GL_ScreenSaverPath_Time, 0},
    };
    for (const Case& c : cases) {
        SendMessage(LMSG_KNOBVAR, c.id, c.value, 1, 0);
        EXPECT_EQ(*c.global, c.stored) << c.id << " " << c.value;
    }
}

TEST_F(SvcSaverSetupTest, ListRowsShowTheTenNamesAndTheSelectedOneIsEdited)
{
    snprintf(GL_Scr_disp_name[3], sizeof GL_Scr_disp_name[3], "%s", "CAM 4");
    memset(GL_Scr_disp_name[9], 'z', sizeof GL_Scr_disp_name[9]);  // full, no terminator
    enter(PAGE_SCREENSAVER_SETUP);
    ASSERT_EQ(LS_GetNData(1), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(std::string(LS_GetData(1, 0, i)), std::to_string(i + 1));
        // Row 9 has no terminator, so the expected text is cut at 63 characters, and the list must
        // show no more than that.
        EXPECT_EQ(std::string(LS_GetData(1, 1, i)), std::string(GL_Scr_disp_name[i], strnlen(GL_Scr_disp_name[i], 63)));
    }
    EXPECT_EQ(LS_GetNowLine(1), 0);

    // Rows count from 0, so this selects the line numbered 4, whose name the keyboard then offers
    // for editing.
    pick(3);
    EXPECT_EQ(src_select_idx, 3);
    EXPECT_EQ(LS_GetNowLine(1), 3);
    button("Rename");
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    EXPECT_STREQ(Window_Caption(), "ReName");
    EXPECT_STREQ(Window_Input(), "CAM 4");
    CloseWindow();

    // An empty name is stored as one space, and 80 characters are cut to 63. The list cell has to
    // follow the stored name each time.
    struct Case {
        std::string typed, stored;
    } cases[] = {{"Studio A", "Studio A"}, {"", " "}, {std::string(80, 'q'), std::string(63, 'q')}};
    for (const Case& c : cases) {
        src_rename_set_exec(c.typed.c_str());
        EXPECT_EQ(std::string(GL_Scr_disp_name[3]), c.stored);
        EXPECT_EQ(std::string(LS_GetData(1, 1, 3)), c.stored);
    }
    button("Default");
    EXPECT_STREQ(GL_Scr_disp_name[3], "QLX-1444");
    EXPECT_STREQ(LS_GetData(1, 1, 3), "QLX-1444");
    EXPECT_STREQ(GL_Scr_disp_name[4], "") << "only the selected row changes";
    pick(12);
    EXPECT_EQ(src_select_idx, 3) << "no row 13";
}

TEST_F(SvcSaverSetupTest, PathBoxRedrawsOnTheTickAfterANewFolder)
{
    enter(PAGE_SCREENSAVER_SETUP);
    EXPECT_EQ(screen(445, 137), rgb(0x003241));
    button("Path");
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    EXPECT_STREQ(Window_Caption(), "Image File Path");
    EXPECT_STREQ(Window_Input(), "/mnt/data/SSrc");
    CloseWindow();
    // Paints the box black, so the colour found later can only come from a new drawing.
    TDL_FillRect(440, 135, 695, 180, 0x000000);
    // Setting the folder only raises ssrc_disp_draw_f; the next pass draws the box and clears it.
    // An empty path is stored as one space, like an empty name.
    src_imagepath_set_exec("");
    EXPECT_STREQ(GL_Scr_disp_ImagePath, " ");
    EXPECT_EQ(ssrc_disp_draw_f, 1);
    h_.pass();
    EXPECT_EQ(ssrc_disp_draw_f, 0);
    EXPECT_EQ(screen(445, 137), rgb(0x003241));
    src_imagepath_set_exec("/mnt/data/Pictures");
    h_.pass();
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/screen_saver_setup.png", 800, 600, shot::grab(0, 0, 800, 600));
}

TEST_F(SvcSaverSetupTest, PreviewStartsTheSaverAtOnce)
{
    enter(PAGE_SCREENSAVER_SETUP);
    // The button only leaves a request in GL_SSver_PVW; the saver starts in the next pass and sets
    // it back to 0.
    button("Push START");
    EXPECT_EQ(GL_SSver_PVW, 1);
    h_.pass();
    EXPECT_EQ(GL_SSver_PVW, 0) << "the saver took the request";
    EXPECT_EQ(IsSaver(), 1);
    // Stops the running saver before the page is torn down.
    EndScreenSaver();
}
