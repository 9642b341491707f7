#pragma once
// What the set-up page tests share: answering a window by its key's caption, and what they
// close after each test (panes, the open window and the menu locks).
#include <string>
#include <vector>

#include "base/netlink.h"
#include "base/setupmenu.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/window.h"
#include "support/buttons.h"
#include "support/kw4harness.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/netlink.h"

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

// The queued text lines, without their line ends.
inline std::vector<std::string> EngSetupTest_Lines()
{
    std::vector<std::string> out;
    for (auto l : Net_PeekTextQueue()) {
        l.pop_back();
        out.push_back(l);
    }
    return out;
}

// The text of the pane on top, "" without one.
inline std::string EngSetupTest_PaneText()
{
    return pane_top() && pane_top()->data[BOX_TEXT] ? (const char*)pane_top()->data[BOX_TEXT] : "";
}

// Locks the set-up page's row and switches the lock on.
inline void EngSetupTest_LockPage(uint32_t page)
{
    int row = -1;
    for (int k = 0; k < SetupMenu_Max; ++k)
        if (SetupMenu[k].id == page)
            row = k;
    ASSERT_GE(row, 0);
    SetupMenu[row].locked = 1;
    SetupLock.enabled = 1;
}
