// The list windows (pull-down, select box, path selectors), the page-get pad's results and the
// retargeting of an open knob input window.
#include "window_fixture.h"

using namespace panetest;
using namespace windowtest;

namespace {

class WindowListTest : public WindowTest {
protected:
    static WindowKey* key(int id)
    {
        for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
            if (k->id == id)
                return k;
        return nullptr;
    }
};

const char* const kItems[] = {"Off", "Slow", "Fast", "", "Auto", "Manual"};

TEST_F(WindowListTest, PullDownLightsTheCurrentItemAndPostsTheChoiceAfterThePressedLook)
{
    const Shot page = snapshot();
    ASSERT_EQ(CreateWindow(WIN_SELECT, "Speed", 3, 2, (MsgArg)kItems, (MsgArg) "Fast"), 0);
    EXPECT_EQ(GetWindow(), WIN_SELECT);
    int x, y;
    Window_Origin(&x, &y);
    EXPECT_EQ(x, (800 - 89 * 3) / 2);
    EXPECT_EQ(y, (600 - 40 * 2) / 2);
    ASSERT_NE(key(6), nullptr);
    EXPECT_EQ(key(7), nullptr);  // six items, then the end mark
    EXPECT_EQ(key(3)->state, 1);
    EXPECT_EQ(key(1)->state, 0);
    EXPECT_EQ(key(5)->x1, 89);
    EXPECT_EQ(key(5)->y2, 40 + 39);
    tick();
    savePng("window_pulldown");
    EXPECT_EQ(differsFromReference("window_pulldown", 250, 240, 300, 120), 0);

    press(2);  // touch, then the pressed look runs out and the window closes
    EXPECT_EQ(GetWindow(), 0);
    const std::vector<Msg> sel = of(LMSG_PULLDOWNSEL);
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_EQ(sel[0].textA, "Speed");
    EXPECT_EQ(sel[0].textB, "Slow");
    EXPECT_EQ(differing(page, snapshot()), 0);
}

TEST_F(WindowListTest, PullDownClosesWithoutAChoice)
{
    struct Case {
        const char* what;
        void (*act)();
    } cases[] = {
        {"the dark area", []() { down(120, 90); }},
        {"an empty item", []() { press(4); }},
        {"a forced close", []() { CloseWindow(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        msgs().clear();
        ASSERT_EQ(CreateWindow(WIN_SELECT, "Speed", 3, 2, (MsgArg)kItems, 0), 0);
        tick();
        c.act();
        wait();
        EXPECT_EQ(GetWindow(), 0);
        EXPECT_TRUE(of(LMSG_PULLDOWNSEL).empty());
    }
    // Nothing to place the keys by: nothing opens and the page stays usable.
    EXPECT_EQ(CreateWindow(WIN_SELECT, "Speed", 0, 2, (MsgArg)kItems, 0), -1);
    EXPECT_EQ(GetWindow(), 0);
}

TEST_F(WindowListTest, SelectBoxTogglesTheCallersFlagsAndPostsOnEveryClose)
{
    // Five items in a box of six places: the null ends them.
    static const char* const names[] = {"Key 1", "Key 2", "Key 3", "Key 4", "Key 5", nullptr};
    int32_t flags[5] = {0, 1, 0, 0, 1};
    int32_t* ptrs[5] = {&flags[0], &flags[1], &flags[2], &flags[3], &flags[4]};
    ASSERT_EQ(CreateWindow(WIN_MULTISELECT, "Keys", 3, 2, (MsgArg)names, (MsgArg)ptrs), 0);
    int x, y;
    Window_Origin(&x, &y);
    EXPECT_EQ(x, (800 - 94 * 3) / 2);
    EXPECT_EQ(y, (600 - 45 * 2) / 2);
    ASSERT_NE(key(9999), nullptr);  // OK under the last item
    EXPECT_EQ(key(9999)->x1, 94);
    EXPECT_EQ(key(9999)->y1, 45 + 60);
    EXPECT_EQ(key(2)->state, 1);
    EXPECT_EQ(key(1)->state, 0);
    tick();
    press(1);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(key(1)->state, 1);
    savePng("window_selectbox");
    EXPECT_EQ(differsFromReference("window_selectbox", 250, 200, 300, 210), 0);
    press(2);
    press(2);  // twice: the flag is as it was
    EXPECT_EQ(flags[1], 1);
    down(110, 80);  // beside the keys: nothing
    EXPECT_EQ(GetWindow(), WIN_MULTISELECT);
    EXPECT_TRUE(of(LMSG_SELECTBOX).empty());
    press(9999);
    EXPECT_EQ(GetWindow(), 0);
    ASSERT_EQ(of(LMSG_SELECTBOX).size(), 1u);
    EXPECT_EQ(of(LMSG_SELECTBOX)[0].a, 0);

    // A forced close posts it too: the page reads the flags whatever closed the box.
    msgs().clear();
    CreateWindow(WIN_MULTISELECT, "Keys", 3, 2, (MsgArg)names, (MsgArg)ptrs);
    CloseWindow();
    EXPECT_EQ(of(LMSG_SELECTBOX).size(), 1u);
}

TEST_F(WindowListTest, PathSelectorsPostTheirChoice)
{
    struct Case {
        int selector, id;
        long index;  // b of the message
    } cases[] = {{0, 2, 1}, {1, 5, 4}, {1, 3, 2}, {2, 5, 4}, {3, 4, 3}, {4, 3, 2}, {5, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector * 100 + c.id);
        msgs().clear();
        ASSERT_EQ(CreateWindow(WIN_KFSELECT, "", 300, 200, c.selector, -1), 0);
        tick();
        press(c.id);
        EXPECT_EQ(GetWindow(), 0);
        const std::vector<Msg> sel = of(LMSG_PATHSELSEL);
        ASSERT_EQ(sel.size(), 1u);
        EXPECT_EQ(sel[0].a, c.selector);
        EXPECT_EQ(sel[0].b, c.index);
    }
}

TEST_F(WindowListTest, PathSelectorLightsItsKeyAndClosesQuietlyBesideIt)
{
    const Shot page = snapshot();
    ASSERT_EQ(CreateWindow(WIN_KFSELECT, "", 300, 200, 1, 2), 0);  // hue, "long" lit
    EXPECT_EQ(key(5)->state, 1);
    EXPECT_EQ(key(3)->state, 0);
    tick();
    savePng("window_pathsel");
    EXPECT_EQ(differsFromReference("window_pathsel", 300, 200, 221, 171), 0);
    press(4);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(differing(page, snapshot()), 0);

    for (int forced = 0; forced < 2; ++forced) {
        msgs().clear();
        CreateWindow(WIN_KFSELECT, "", 300, 200, 0, -1);
        if (forced)
            EXPECT_EQ(CloseWindow(), 0);
        else
            EXPECT_EQ(WindowProc(MSG_DOWN, 100, 100, 0, 0), 1);
        EXPECT_EQ(GetWindow(), 0);
        EXPECT_TRUE(of(LMSG_PATHSELSEL).empty());
    }
    EXPECT_EQ(CreateWindow(WIN_KFSELECT, "", 300, 200, 6, -1), -1);
    EXPECT_EQ(GetWindow(), 0);
}

TEST_F(WindowListTest, PageGetStoresAPageOrAMenuMacro)
{
    struct Case {
        const char* entry;
        uint32_t page, macro;  // both 0: refused
    } cases[] = {
        {"7321", 0x73210000, 0}, {"0.99", 0, 0x99}, {".12", 0, 0x12}, {"0.100", 0, 0},
        {"5827", 0, 0},  // the page may not be a favourite
        {"4444", 0, 0},  // no such page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        g_shortcutPages.clear();
        g_shortcutMacros.clear();
        ASSERT_EQ(CreateWindow(WIN_PAGEGET, "Page", 0, 0, 0, 0), 0);
        enter(c.entry);
        const bool stored = c.page || c.macro;
        EXPECT_EQ(GetWindow(), stored ? 0 : WIN_PAGEGET);
        EXPECT_EQ(g_shortcutPages, c.page ? std::vector<uint32_t>{c.page} : std::vector<uint32_t>{});
        EXPECT_EQ(g_shortcutMacros, c.macro ? std::vector<uint32_t>{c.macro} : std::vector<uint32_t>{});
        if (!stored) {
            EXPECT_EQ(Window_Refused(), 1);
        }
        CloseWindow();
    }
    EXPECT_TRUE(g_shortcutPages.empty());  // the forced closes stored nothing
}

TEST_F(WindowListTest, ChangeWindowRetargetsTheKnobPad)
{
    EXPECT_EQ(ChangeWindow("Gain", "0", "10", 0, nullptr), -1);  // no window
    static double got;
    got = -1;
    void (*fn)(double*) = [](double* v) { got = *v; };
    CreateWindow(WIN_NUMINPUT2, "Level", (MsgArg) "0", (MsgArg) "100", 0, (MsgArg)fn);
    EXPECT_EQ(ChangeWindow("Gain", "0", "500", 0, nullptr), 0);
    EXPECT_STREQ(Window_Caption(), "Gain");
    enter("300");  // past the old range, inside the new one
    EXPECT_EQ(got, 300);

    // A timecode knob chosen beside a number pad turns the pad to timecode entry.
    CreateWindow(WIN_NUMINPUT2, "Level", (MsgArg) "0", (MsgArg) "100", 0, 0);
    EXPECT_EQ(key(96)->disabled, 1);  // "TC" of the number pad
    EXPECT_EQ(ChangeWindow("Duration", "00:00:00:00", "00:10:00:00", 2, "00:00:01:00"), 0);
    EXPECT_EQ(key(96)->disabled, 0);
    EXPECT_EQ(key(96)->state, 1);
    EXPECT_STREQ(Window_Input(), "00:00:01:00");
    CloseWindow();

    // Other windows keep their caption.
    CreateWindow(WIN_MBOX, "Note", 0, (MsgArg) "Hello", 0, 0);
    EXPECT_EQ(ChangeWindow("Gain", "0", "10", 0, nullptr), 0);
    EXPECT_STREQ(Window_Caption(), "Note");
}

}  // namespace
