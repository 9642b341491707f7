#pragma once
// Driving the windows the Effect pages open: a key of the open window, a typed keyboard entry
// and a page number through the page-jump window.
#include <string>

#include "base/message.h"
#include "draw/window.h"
#include "support/kw4harness.h"

namespace effwin {

// Touches the open window's key with this id (nothing when it has none).
inline void press(int id)
{
    int x, y;
    Window_Origin(&x, &y);
    for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
        if (k->id == id) {
            SendMessage(MSG_DOWN, x + (k->x1 + k->x2) / 2, y + (k->y1 + k->y2) / 2, 0, 0);
            SendMessage(MSG_UP, 0, 0, 0, 0);
            return;
        }
}

// Clears the open keyboard window's entry, types the text (capitals through the one-shot
// Shift) and confirms it.
inline void type(const char* text)
{
    for (int i = 0; i < 12; ++i)
        SendMessage(MSG_KEY, 8, 0, 0, 0);
    for (const char* c = text; *c; ++c) {
        if (*c >= 'A' && *c <= 'Z')
            SendMessage(MSG_KEY, 304, 0, 0, 0);
        SendMessage(MSG_KEY, *c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c, 0, 0, 0);
    }
    SendMessage(MSG_KEY, 13, 0, 0, 0);
}

// Opens the page-jump window and enters the digits (and the sub-page point). 0, or -1 when the window did not open.
inline int jump(Kw4Harness& h, const std::string& digits)
{
    if (CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0) != 0)
        return -1;
    h.pass();
    for (size_t i = 0; i <= digits.size(); ++i) {
        const char c = i < digits.size() ? digits[i] : 0;
        press(c == '.' ? 26 : c ? 16 + (c - '0') : 32);
        h.pass(20);
    }
    h.pass(3);
    return 0;
}

}  // namespace effwin
