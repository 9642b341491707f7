// kw4 for `make run`: the menu program as it is, shown on a small page of its own: toggles on
// switcher on/off items and a knob on a switcher level item, so the road from a touch to the
// switcher and back can be watched. The start-up progress is cut short so the page comes up
// after the program's own start (about three seconds).
//
//   kw4demo [--touch-after MS] [daemon address]
//
// --touch-after MS: MS milliseconds after the page is shown, one touch on its first toggle is
// queued as the board's touch panel would report it (used by the headless check of run-demo).
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/clock.h"
#include "core/mainloop.h"
#include "core/page.h"
#include "core/startup.h"
#include "core/status.h"
#include "draw/tdl.h"
#include "widgets/bt.h"
#include "widgets/nb.h"

namespace {

#define N6 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr
#define NORMAL bt_sel_normal, bt_drw_normal, bt_tly_normal

ButtonDef bt_demo[] = {
    {1, "M/E-1\nKey1", "Key Invert", BTT_TOGGLE, 40, 120, 123, 177, NORMAL,
     {"M/E-1@Key1@Type@Key Invert#", N6, nullptr}, 0, 0},
    {2, "M/E-1\nKey2", "Key Invert", BTT_TOGGLE, 140, 120, 223, 177, NORMAL,
     {"M/E-1@Key2@Type@Key Invert#", N6, nullptr}, 0, 0},
    {3, "M/E-2\nKey1", "Key Invert", BTT_TOGGLE, 240, 120, 323, 177, NORMAL,
     {"M/E-2@Key1@Type@Key Invert#", N6, nullptr}, 0, 0},
    {4, "M/E-2\nKey2", "Key Invert", BTT_TOGGLE, 340, 120, 423, 177, NORMAL,
     {"M/E-2@Key2@Type@Key Invert#", N6, nullptr}, 0, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {nullptr}, 0, 0},
};

KnobDef nb_demo[] = {
    {0x01, "Border\nWidth", NBF_2DEC, 0, 16, "M/E-1@Key1@Edge@Edge@Border@Width", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

constexpr PageId kDemoPage = 0x3F010000;

PageRecord demoPages[] = {
    {0x00110000, {"Top"}, {{0, nullptr, 0}}, 0},
    {kDemoPage, {"Demo"}, {{OBJ_BT, bt_demo, 0}, {OBJ_NB, nb_demo, 0}, {0, nullptr, 0}}, 0},
    {PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0},
};

// The staged start-up ends when the pass counter reaches this; the demo starts just below it.
constexpr int kStartupEndCount = 5500;

void queueTouch(const ButtonDef& b)
{
    const int x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
    for (Uint8 type : {(Uint8)SDL_MOUSEBUTTONDOWN, (Uint8)SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.type = type;
        e.button.button = 1;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = (Uint16)x;
        e.button.y = (Uint16)y;
        SDL_PushEvent(&e);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    long touchAfter = -1;
    std::vector<char*> args = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--touch-after") == 0 && i + 1 < argc)
            touchAfter = strtol(argv[++i], nullptr, 10);
        else
            args.push_back(argv[i]);
    }
    args.push_back(nullptr);

    Page_SetTable(demoPages);
    GL_InitialPage = kDemoPage;
    Kw4_Start((int)args.size() - 1, args.data());
    if (GL_MainCounter < kStartupEndCount)
        GL_MainCounter = kStartupEndCount;
    // The page draws only its objects: the start-up text goes, a heading says what is shown.
    TDL_FillRect(0, 0, 799, 599, 0x000000);
    TDL_Symbol(20, 20, "Demo: switcher 1 through Tessind and procsim", 8, 0xFFFFFF);
    TDL_UpdateScreen();

    uint32_t shownAt = 0;
    while (!Kw4_Pass()) {
        if (touchAfter < 0 || GL_NowPage != kDemoPage)
            continue;
        if (!shownAt)
            shownAt = Kw4_GetTicks();
        if (Kw4_GetTicks() - shownAt >= (uint32_t)touchAfter) {
            queueTouch(bt_demo[0]);
            touchAfter = -1;
        }
    }
    Kw4_End();
    return 0;
}
