#pragma once
// Snapshot > Snapshot > Attribute > Xpt Hold: the cross-point hold of every bus of the reference
// region for one snapshot register, and its encoders, one a region kind.
#include <cstdint>
#include <string>

enum { XPTHOLD_MAX = 1024 };
struct XptHoldEntry {
    char name[16];
    char state[4];  // "ON" or ""
};
extern XptHoldEntry XptHold[XPTHOLD_MAX];
extern int XptHold_Max, XptHold_Reg_redraw;
// Bit n: router level n + 1 selected; kept while the program runs. The level pane's id.
extern int SnapshotRTRLvl, SnapshotRTRLvlID;

// The bus layouts: main M/E (9 entries), main M/E of configuration type 3 (8), main M/E on a
// reference switcher of type 256 (9, "Util" and "Util 2"), Sub (7), user with monitors (60) and
// without (52), an effects-unit channel (1), the router (128 destinations x 8 levels).
enum XptLayout { XPT_ME, XPT_ME3, XPT_ME256, XPT_SUB, XPT_USER60, XPT_USER52, XPT_FXU, XPT_ROUTER };
extern int XptHoldLayout;

// The hold string of the entries' states (one flag an entry, in the page's entry order).
std::string xpthold_encode(int layout, const uint8_t* entries);
