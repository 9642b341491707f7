#pragma once
// Touches and page jumps as the operator makes them, for the page tests that reach their pages
// by tabs and by the page-jump window.
#include <gtest/gtest.h>

#include "draw/window.h"
#include "support/kw4harness.h"

namespace pagejump {

// Touch down and up at a point, clear of the chattering time.
inline void click(Kw4Harness& h, int x, int y)
{
    h.pass(20, 10);
    Kw4Harness::mouseDown(x, y);
    Kw4Harness::mouseUp(x, y);
    h.pass(3, 10);
}

// Types the page number (digits and ".") into the page-jump window (opened unless open) and confirms it.
inline void jump(Kw4Harness& h, const char* digits)
{
    if (!GetWindow()) {
        ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
    }
    h.pass();
    auto key = [&](int id) {
        int x, y;
        Window_Origin(&x, &y);
        for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
            if (k->id == id) {
                click(h, x + (k->x1 + k->x2) / 2, y + (k->y1 + k->y2) / 2);
                return;
            }
        FAIL() << "no key " << id;
    };
    for (const char* c = digits; *c; ++c)
        key(*c == '.' ? 26 : 16 + (*c - '0'));
    key(32);
    h.pass(3, 10);
}

}  // namespace pagejump
