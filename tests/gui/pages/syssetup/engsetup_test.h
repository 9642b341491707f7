#pragma once
// What the set-up page tests share: answering a window by its key's caption, and what they
// close after each test (panes, the open window and the menu locks).
#include "base/setupmenu.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "support/buttons.h"
#include "support/kw4harness.h"
#include <gtest/gtest.h>

inline void EngSetupTest_CloseAll()
{
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
    if (GetWindow())
        CloseWindow();
    for (int k = 0; k < SetupMenu_Max; ++k)
        SetupMenu[k].locked = 0;
}

// Touches the open window's key with this caption, with a few passes before and after.
inline void EngSetupTest_Answer(Kw4Harness& h, const char* caption)
{
    int x, y;
    if (!FindWindowKey(caption, &x, &y)) {
        ADD_FAILURE() << "no key " << caption;
        return;
    }
    h.pass(20, 10);
    Kw4Harness::mouseDown(x, y);
    Kw4Harness::mouseUp(x, y);
    h.pass(30, 10);
}
