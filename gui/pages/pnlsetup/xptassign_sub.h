#pragma once
// The Xpt Assign sub-pages (their rows in PageRows_XptAssignSub): Src Name/LCD Color
// (0x73220006), Table Copy (0x73220008), Name Export (0x73220009) and Side Flags Button Assign
// (0x73220010).
#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

struct SubTableRow {
    char number[3];
    char name[8];
};

extern int XptSourceNum;
extern int XptUPDNameColor;
extern const SubTableRow SubTableSrc[15];
extern const SubTableRow SubTableDst[14];
extern int SubTableSrcSelect, SubTableDstSelect;
extern int SubTable_Copy_PaneID;
extern const char XptTableCopyCmd[];
extern int StationID;
extern char statidbuf[4];

// The names a run of count sources starting at first gets from the typed text (already
// cleaned): a last digit counts up from source to source and wraps from 9 to 0; any other text
// is given to all. Each name into names[i] (17 bytes a name).
void XptName_Run(const char* text, int count, char (*names)[17]);

// The keyboard's text for the selected source or run: cut to 16 characters, cleaned (a comma
// becomes "_", a control character ends it) and sent as each source's name.
void XptNameColor_Typed(const char* typed);

extern ProcDef pc_engsetup_panel_xptassign_namecolor;
extern ProcDef pc_engsetup_panel_xptassign_copy;
extern ProcDef pc_engsetup_panel_xptassign_nameexport;
extern ProcDef pc_engsetup_panel_xptassign_sideflagsassign;
