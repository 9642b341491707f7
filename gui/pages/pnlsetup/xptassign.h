#pragma once
// The Xpt Assign page and the Table Button Assign page (their rows in PageRows_XptAssign).
#include <cstdint>

#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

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
