#pragma once
// What the top pane of a frame-memory page shows, a button's state and the answer to a pane,
// for the File and External Device page tests.
#include <string>

#include "core/message.h"
#include "draw/pane.h"
#include "widgets/bt.h"

namespace fm2panes {

struct PaneView {
    int kind = 0, percent = 0;
    std::string title, text;
};

// The top pane; all empty when none is open.
inline PaneView top()
{
    PaneView v;
    const char* t = nullptr;
    const char* x = nullptr;
    if (Pane_Describe(Pane_GetActiveID(), &v.kind, &t, &x, &v.percent)) {
        v.title = t ? t : "";
        v.text = x ? x : "";
    }
    return v;
}

inline bool disabled(int id) { return BT_GetVisible(id) == BTE_DISABLED; }

// Closes the top pane as with the answer (1 Yes, OK or Cancel; 2 No); false when none is open.
inline bool answer(int reply)
{
    const int id = Pane_GetActiveID();
    if (!id)
        return false;
    Pane_Quit(id);
    SendMessage(LMSG_PANEQUIT, id, reply, 0, 0);
    return true;
}

}  // namespace fm2panes
