#pragma once
// The Xpt Assign page and the Table Button Assign page (their rows in PageRows_XptAssign).
#include <cstdint>

#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

// The editing and shift-mode buttons the main and the sub table pages share: Set, Insert,
// Delete (group), Default Recall, Inhibit and the two shift modes, on "LOCAL@<table>@...".
#define XPT_TABLE_EDIT_BUTTONS(table, group)                                                               \
    BT_BUTTON(35, "Set", group, BTT_EXECUTE, BT_GRID(35), "LOCAL@" table "@Editing Xpt Assign@Overwrite#*"), \
        BT_BUTTON(36, "Insert", group, BTT_EXECUTE, BT_GRID(36), "LOCAL@" table "@Editing Xpt Assign@Insert#*"), \
        BT_BUTTON(37, "Delete", group, BTT_EXECUTE, BT_GRID(37), "LOCAL@" table "@Editing Xpt Assign@Delete#*"), \
        BT_BUTTON(38, "Default\nRecall", nullptr, BTT_EXECUTE, BT_GRID(38),                                  \
                  "LOCAL@" table "@Editing Xpt Assign@Default#*"),                                           \
        BT_BUTTON(49, "Inhibit", nullptr, BTT_TOGGLE, BT_GRID(49), "LOCAL@" table "@Inhibit#*"),               \
        BT_BUTTON(50, "Hold", "Xpt Shift Mode", BTT_SELECT, BT_GRID(50), "LOCAL@" table "@Xpt Shift Mode#Hold"), \
        BT_BUTTON(51, "Lock", "Xpt Shift Mode", BTT_SELECT, BT_GRID(51), "LOCAL@" table "@Xpt Shift Mode#Lock"), \
        BT_BUTTON(52, "Off", "Xpt Shift Mode", BTT_SELECT, BT_GRID(52), "LOCAL@" table "@Xpt Shift Mode#Off"),   \
        BT_BUTTON(53, "Display", "Display Shift Mode", BTT_SELECT, BT_GRID(53),                               \
                  "LOCAL@" table "@Shift Mode#Display"),                                                     \
        BT_BUTTON(54, "Shift\nAll Bus", "Display Shift Mode", BTT_SELECT, BT_GRID(54),                       \
                  "LOCAL@" table "@Shift Mode#Shift All Bus")

enum { XPT_TABLE_ROWS = 106, XPT_TABLE_ASSIGN_ROWS = 15 };

// One panel bank or bus and the table it uses. flags: bit 0 Audio Follow may be set; bit 1 no
// table on switcher type 256; bit 2 a monitor bus, no table on switcher types 512 and 1024.
struct XptTableRow {
    char number[4];
    char bus[16];
    char table[8];
    char audio[8];
    uint8_t flags;
    uint8_t spare;
};
struct XptTableAssignRow {
    char number[3];
    char name[8];
};

extern XptTableRow XptTable[XPT_TABLE_ROWS];
extern const XptTableAssignRow XptTableAssign[XPT_TABLE_ASSIGN_ROWS];
extern int XptTableBankMax;
extern int XptTableBankSelect, XptTableBankNum, XptTableAssignSelect;
extern const char AudioFollowCmd[];

extern ListDef ls_engsetup_panel_xptassign[];
extern ButtonDef bt_engsetup_panel_xptassign[];
extern KnobDef nb_engsetup_panel_xptassign[];
extern ProcDef pc_engsetup_panel_xptassign;
extern ListDef ls_engsetup_panel_xptassign_sub[];
extern ButtonDef bt_engsetup_panel_xptassign_sub[];
extern KnobDef nb_engsetup_panel_xptassign_sub[];
extern ProcDef pc_engsetup_panel_xptassign_sub;

// The bus names of XptTable for switcher type swrType: on type 256 "… UTIL 1" reads "… UTIL";
// on every other type the short names get " 1" again.
void XptTable_RewriteNames(int swrType);

// A shift mode tally of crosspoint table `table` ("Main", "Sub n"): the display mode lights
// `display`; the crosspoint shift mode lights `shift` and, while the page is not locked, sets
// XptShiftMode_XptShiftMode and the Hold buttons. Returns 1 when the shift mode was taken, so
// the page reads its inhibits again.
int XptAssign_ShiftTally(const char* value, bool xptShift, const char* table, const char* display,
                         const char* shift);
