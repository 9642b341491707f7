// kw4 for `make run`: the menu program as it is, shown on a small page of its own
// (demo_page.cpp): toggles on switcher on/off items and a knob on a switcher level item, so the
// road from a touch to the switcher and back can be watched. The start-up progress is cut short
// so the page comes up after the program's own start (about three seconds).
//
//   kw4demo [--touch-after MS] [daemon address]
//
// --touch-after MS: MS milliseconds after the page is shown, once its first toggle shows the
// daemon's answer and no pane or window covers the page, one touch on that toggle is queued as the board's touch panel would report it
// (used by the headless check of run-demo).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/clock.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "app/mainloop.h"
#include "base/page.h"
#include "app/startup.h"
#include "app/status.h"
#include "demo_page.h"
#include "touch.h"
#include "draw/tdl.h"
#include "pages/pagegroups.h"
#include "tables/pagetable.h"
#include "widgets/bt.h"

namespace {

// The demo's own table: the top menu the program starts on, then the demo page.
PageRecord demoPages[3];

// The staged start-up ends when the pass counter reaches this; the demo starts just below it.
constexpr int kStartupEndCount = 5500;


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

    static const PageRecord* const kGroups[] = {PageRows_TopMenu, PageRows_Demo};
    PageId bad = 0;
    if (PageTable_AssembleInto(demoPages, 2, kGroups, 2, &bad) < 0) {
        fprintf(stderr, "kw4demo: page %Xh twice in the demo table\n", bad);
        return 1;
    }
    Page_SetTable(demoPages);
    GL_InitialPage = DEMO_PAGE;
    Kw4_Start((int)args.size() - 1, args.data());
    // The daemon answers the top menu's "set TopMenu" and "add TopMenu" with TopMenu tallies;
    // they must come while the progress pane still holds them off, or the panel's menu
    // selection takes the program back to the top menu once the demo page is shown.
    for (const uint32_t settle = Kw4_GetTicks() + 1000; Kw4_GetTicks() < settle;)
        if (Kw4_Pass()) {
            Kw4_End();
            return 0;
        }
    if (GL_MainCounter < kStartupEndCount)
        GL_MainCounter = kStartupEndCount;
    // The start-up text goes; the demo page writes its own heading.
    TDL_FillRect(0, 0, 799, 599, 0x000000);
    TDL_UpdateScreen();

    uint32_t shownAt = 0;
    while (!Kw4_Pass()) {
        if (touchAfter < 0 || GL_NowPage != DEMO_PAGE)
            continue;
        if (!shownAt)
            shownAt = Kw4_GetTicks();
        // The toggle must show the state procsim holds first: touched before its answer came
        // (a loaded machine), it would send the other state. Nor may a pane or window cover the
        // page (the initial read's progress while the daemon still reads the installation): it
        // would take the touch.
        if (Kw4_GetTicks() - shownAt >= (uint32_t)touchAfter && Button[0].slot[0].tally[0] &&
            !Pane_GetActiveID() && !GetWindow()) {
            Demo_QueueTouch(Button[0]);  // the first toggle, as shown
            touchAfter = -1;
        }
    }
    Kw4_End();
    return 0;
}
