#pragma once
// Finding a button of the page on screen in the tests.
#include <cstring>
#include "draw/window.h"
#include "widgets/bt.h"

// The button record with this id among the page's buttons, or null.
inline ButtonRecord* FindButton(int id)
{
    for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
        if (Button[i].id == id)
            return &Button[i];
    return nullptr;
}

// The screen point at the middle of the open window's key with this caption; false when the
// window has no such key.
inline bool FindWindowKey(const char* caption, int* px, int* py)
{
    int x, y;
    Window_Origin(&x, &y);
    for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
        if (k->caption && strcmp(k->caption, caption) == 0) {
            *px = x + (k->x1 + k->x2) / 2;
            *py = y + (k->y1 + k->y2) / 2;
            return true;
        }
    return false;
}
