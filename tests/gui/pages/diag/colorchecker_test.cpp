// The display test page 7777: its page row, the buttons that flip the test looks and the font,
// the knobs that set the look of every pane, the hand-back on entering, the test images loaded
// at every create, and the page compared with reference images checked by eye.
#include <gtest/gtest.h>

#include <cstring>

#include "app/page.h"
#include "draw/graphics.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/diag/colorchecker.h"
#include "pages/pagegroups.h"
#include "widgets/nb.h"
#include "widgets/st_draw.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_ST_WRITE_REFERENCE";
constexpr uint32_t kBack = 0x45425B;

// Button centres.
constexpr int kBgColorX = 154, kInvertX = 252, kGrayoutX = 350, kFontX = 546, kButtonY = 304;

class ColorCheckerTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        install({PageRows_ColorChecker[0]});
        ST_ResetState();
        ColorChecker_Reset();
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        ST_ResetState();
        ColorChecker_Reset();
    }
    const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    }
    void press(int x)
    {
        touch(x, kButtonY);
        h_.pass();
    }
    static int panes()
    {
        int n = 0;
        while (n < ST_MAX && Status[n].id > 0)
            ++n;
        return n;
    }
    static void redrawAll()
    {
        for (int i = 0; i < panes(); ++i)
            Status[i].dirty = 1;
    }
};

TEST_F(ColorCheckerTest, PageRowStaysOutOfTheHistories)
{
    const PageRecord& r = PageRows_ColorChecker[0];
    EXPECT_EQ(r.id, 0x77770000u);
    EXPECT_STREQ(r.names[0], "Background Color Checker");
    const int types[] = {OBJ_BA, OBJ_BT, OBJ_NB, OBJ_ST, OBJ_PC};
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(r.slots[s].type, types[s]) << s;
    EXPECT_EQ(r.slots[5].type, 0);
    EXPECT_EQ(PageRows_ColorChecker[1].id, PAGE_END);
    EXPECT_EQ(IsUserPages(0x77770000), 0);
    enter(0x77770000);
    EXPECT_EQ(GL_NowPage, 0x77770000u);
    EXPECT_EQ(panes(), 12);
    // No pane subscribes anything and none is drawn before the first change.
    for (int i = 0; i < panes(); ++i) {
        EXPECT_EQ(Status[i].dirty, 0) << i;
        EXPECT_EQ(Status[i].hash[0], -1) << i;
        EXPECT_EQ(Status[i].jump, 0u) << i;
    }
}

TEST_F(ColorCheckerTest, EnteringLightsTheButtonsAndSetsTheKnobsFromTheSettings)
{
    bgcen = 1, gryen = 1, s_font = 1;
    bgc_red = 12, bgc_blue = 34, gry_rat = 99, dbpost_x = -3, dbpost_y = 7;
    enter(0x77770000);
    EXPECT_EQ(BT_GetOnOff(17), 1);
    EXPECT_EQ(BT_GetOnOff(18), 0);
    EXPECT_EQ(BT_GetOnOff(19), 1);
    EXPECT_EQ(BT_GetOnOff(21), 1);
    const struct {
        int id;
        double value;
    } knobs[] = {{0x01, 12}, {0x02, 0}, {0x03, 34}, {0x04, 99}, {0x11, -3}, {0x12, 7}};
    for (const auto& k : knobs) {
        const KnobRecord* r = knob(k.id);
        ASSERT_NE(r, nullptr) << k.id;
        EXPECT_EQ(r->value, k.value) << k.id;
        EXPECT_EQ(r->valid, 1);
    }
    EXPECT_STREQ(knob(0x01)->path, "Panel@Common@Knob0");
    EXPECT_EQ(knob(0x01)->knob_scale, 10);
}

TEST_F(ColorCheckerTest, ButtonsFlipTheirFlagAndRedrawEveryPane)
{
    enter(0x77770000);
    struct Case {
        int x, id;
        int* flag;
    } cases[] = {{kBgColorX, 17, &bgcen}, {kInvertX, 18, &inven}, {kGrayoutX, 19, &gryen}, {kFontX, 21, &s_font}};
    for (const Case& c : cases) {
        for (int on : {1, 0}) {
            press(c.x);
            EXPECT_EQ(*c.flag, on) << c.id;
            EXPECT_EQ(BT_GetOnOff(c.id), on) << c.id;
        }
    }
    // After a change every pane has been drawn: the BG Color look frames them in orange.
    press(kBgColorX);
    for (int i = 0; i < panes(); ++i)
        EXPECT_EQ(screen(Status[i].x1 + 2, Status[i].y1 + 40), rgb(ST_COL_HIGHLIGHT)) << i;
}

TEST_F(ColorCheckerTest, KnobsSetTheLookOfEveryPane)
{
    enter(0x77770000);
    press(kBgColorX);
    SendMessage(LMSG_KNOBVAR, 0x01, 255, 0, 0);
    EXPECT_EQ(bgc_red, 255);
    for (int i = 0; i < panes(); ++i)
        EXPECT_EQ(Status[i].dirty, 1) << i;
    h_.pass();
    for (int i = 0; i < panes(); ++i)  // the test panes have a red ground
        EXPECT_EQ(screen(Status[i].x1 + 4, Status[i].y2 - 4), rgb(0xFF0000)) << i;
    const struct {
        int id, value;
        int* setting;
    } cases[] = {{0x02, 40, &bgc_green}, {0x03, 50, &bgc_blue}, {0x04, 60, &gry_rat},
                 {0x11, 10, &dbpost_x},  {0x12, -10, &dbpost_y}};
    for (const auto& c : cases) {
        SendMessage(LMSG_KNOBVAR, c.id, c.value, 0, 0);
        EXPECT_EQ(*c.setting, c.value) << c.id;
    }
    // Another knob id changes nothing and redraws nothing.
    h_.pass();
    SendMessage(LMSG_KNOBVAR, 0x05, 77, 0, 0);
    for (int i = 0; i < panes(); ++i)
        EXPECT_EQ(Status[i].dirty, 0) << i;
    // The offsets move the pane icons 10 right and 10 up.
    ASSERT_NE(tst_bmp_pattern1, nullptr);
    bgcen = 0;
    redrawAll();
    h_.pass();
    EXPECT_EQ(screen(400 + 30, 75 + 10), pixel(tst_bmp_pattern1, 0, 0));
    EXPECT_EQ(screen(400 + 30 + 20, 75 + 10 + 20), pixel(tst_bmp_pattern1, 20, 20));
}

// Every create loads the four test images again: an image held from before is replaced by the
// file's on entering and on leaving.
TEST_F(ColorCheckerTest, TestImagesAreLoadedAtEveryCreate)
{
    SDL_Surface** const slots[4] = {&tst_bmp, &tst_bmp_pattern1, &tst_bmp_pattern2, &tst_bmp_pattern3};
    enter(0x77770000);
    int w[4];
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(*slots[k], nullptr) << k;
        w[k] = (*slots[k])->w;
        ASSERT_GT(w[k], 1) << k;
    }
    EXPECT_EQ(tst_bmp_pattern2->w, G_WipePtn[1005] ? G_WipePtn[1005]->w : tst_bmp_pattern2->w);
    auto plant = [&] {
        for (SDL_Surface** s : slots) {
            SDL_FreeSurface(*s);
            *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0xff0000, 0xff00, 0xff, 0);
        }
    };
    plant();
    enter(0x00110000);  // leaving the page is a create too
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ((*slots[k])->w, w[k]) << "on leaving, " << k;
    plant();
    enter(0x77770000);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ((*slots[k])->w, w[k]) << "on entering, " << k;
}

TEST_F(ColorCheckerTest, PageLooksAsChecked)
{
    enter(0x77770000);
    redrawAll();
    h_.pass();
    expectScreenMatches("colorchecker_page", 0, 0, 800, 600, kWrite);
    // Highlighted in a dark red, inverted, greyed out and in the small font.
    press(kBgColorX);
    press(kInvertX);
    press(kGrayoutX);
    press(kFontX);
    SendMessage(LMSG_KNOBVAR, 0x01, 128, 0, 0);
    h_.pass();
    expectScreenMatches("colorchecker_looks", 100, 75, 600, 180, kWrite);
}

}  // namespace
