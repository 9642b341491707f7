#pragma once
// Engineering Setup > Panel > Config > 10 Key Region Assign (0x73210007): the panel's 10-key
// region buttons drawn in the panel's layout; a touched button's four slots are assigned one
// region at a time and sent whole. All Select mode selects and deselects a button's regions on
// the panel instead. The page keeps no edited copy: it shows what the tallies report.
#include "base/page.h"
#include "pages/setupkit/tenkey_layout.h"

extern const char PanelConfig10KeyRegionAssignPath[];

// List 1: the selected button's slots; list 2: the assignable regions (TenKey_BtnAssign: the
// start-up keeps its own BtnAssign).
struct TenKeyListRow {
    char number[4];
    char name[16];
};
extern TenKeyListRow BtnRegAssi[4];
extern TenKeyListRow TenKey_BtnAssign[41];

extern int BtnNoSet, RegBtn_select, RegBtn_change, BtnRegionAssignSel, BtnAssignSelect;
extern int TenKey_RegBtnMax, RegAllSelect, Allsel_pushed;
extern int RegBtn_redraw, RegBtn_try_redraw, Allsel_redraw;

// The daemon number of button row i in the current layout and area (Memory Recall from 8).
int TenKey_DaemonNumber(int i);
// The button row of daemon number n in the current layout and area; -1 when it has none.
int TenKey_ButtonOf(long n);
// The first rectangle (region buttons, then the All Select area where the area has one) that
// holds (x, y): left <= x < right, top <= y < bottom; -1 when none.
int TenKey_HitTest(int x, int y);
// Back to the state at program start (tests).
void TenKey_Reset();

extern const PageRecord PageRows_PnlTenKey[];
