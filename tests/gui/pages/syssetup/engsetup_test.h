#pragma once
// What the set-up page tests close after each test: panes, the open window and the menu locks.
#include "base/setupmenu.h"
#include "draw/pane.h"
#include "draw/window.h"

inline void EngSetupTest_CloseAll()
{
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
    if (GetWindow())
        CloseWindow();
    for (int k = 0; k < SetupMenu_Max; ++k)
        SetupMenu[k].locked = 0;
}
