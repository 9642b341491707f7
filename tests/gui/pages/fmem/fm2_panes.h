#pragma once
// What the top pane of a frame-memory page shows, a button's state and the answer to a pane,
// for the File and External Device page tests.
#include <string>

#include "base/device.h"
#include "base/message.h"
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

// For its lifetime the reference switcher's type, line and format and the processor mode
// read as a plain single-processor installation (other tests leave them set); then they are
// put back.
class PlainConfig {
public:
    PlainConfig()
        : type_(SYS_RefSwrType), line_(SYS_RefSwrActiveLine), format_(SYS_RefSwrSignalFormat), dual_(SYS_DualProc)
    {
        SYS_RefSwrType = SYS_RefSwrActiveLine = SYS_RefSwrSignalFormat = SYS_DualProc = 0;
    }
    ~PlainConfig()
    {
        SYS_RefSwrType = type_;
        SYS_RefSwrActiveLine = line_;
        SYS_RefSwrSignalFormat = format_;
        SYS_DualProc = dual_;
    }

private:
    int type_, line_, format_, dual_;
};

}  // namespace fm2panes
