#pragma once
// Key Signal Select: the fill and key-source crosspoints of a key of M/E-1 to M/E-3 (Key1 to
// Key4) and PGM/PST (DSK1 to DSK4), chosen from the crosspoint table. Two layouts for every key,
// their 32 rows in PageRows_MeFillSource: A (0x1mn00000, main frame) touches a row of the main
// table; B (0x1mn10003, below the key's Type page) shows the table the bank uses and applies the
// selected row with Set Xpt. The key is taken from the page's menu path.
#include <cstdint>

#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

extern int KeySelID;  // 0 to 3; -1 while the path names no key
extern char KeyFillCmd[1024], KeySourceCmd[1024], KeySourceModeCmd[1024];
extern char KeySourceMode[20];
extern int FillSoueceOrg[2];  // rows of the current fill and key source, 0 not reported
extern int FillSoueceSelect, FillSoueceSelect_sel;
extern int VideoMode;                  // layout A: 1 the key source takes the pair's video
extern int GL_FillSourceTGAssignMode;  // layout B: 1 the key source takes the pair's video, 0 its key
extern int XptTableAssignInfo;         // layout B: 0 main table, 1 to 14 sub table
extern int Xpt_Assign_tbl_init_read_f, Xpt_Assign_tbl_draw_f;
extern char XptSubTableAssignCmd[1024];
extern int ST_SourceTGAssignDraw;
struct XptTabAssignRow {
    char button[4];
    char pair[4];
    char name[16];
};
extern XptTabAssignRow XptTabAssignList[2];

extern ProcDef pc_me_key_fillsource, pc_me_key_fillsource_new;
