#pragma once
// Object type FM: frame memory (first generation, no folders).
//
// One widget state per program: the eight outputs FM1..FM8 as the tallies report them, the two
// processors, the pair mode and the selected output, the register list (stored stills as
// main/sub pairs, a placeholder standing for a missing side) and the animation list built from
// it. The flags of the definition choose the panes a page shows; touches reach the page as
// local messages, and the pages read and mark the lists through the accessors below.
#include <cstdint>

#include "base/message.h"

// ---- definition record: six flags, 0 off.
enum {
    FMF_OUTPANE = 0,     // PROC output panes, processor state panes, Repos and Lock panes
    FMF_RECALLTHUMB = 1, // register list as 2 rows of 4 thumbnails below the band
    FMF_FILETHUMB = 2,   // register list as 3 rows of 4 thumbnails in the upper area
    FMF_PAIRFILTER = 3,  // in pair mode the list holds complete pairs only
    FMF_ANIMLIST = 4,    // animation list
    FMF_FIELDTHUMB = 5,  // file thumbnails with the current-register frame
};
struct FmemDef {
    int32_t flag[6];
};
extern FmemDef fm_fmem_recall_thumbnail, fm_fmem_recall_list, fm_fmem_recall_fieldinvert, fm_fmem_edit_freeze,
    fm_fmem_edit_composite, fm_fmem_edit_composite_inputadj, fm_fmem_reposlock_repos, fm_fmem_reposlock_lock,
    fm_fmem_file_delthumb, fm_fmem_file_renamethumb, fm_fmem_file_dellist, fm_fmem_file_renamelist, fm_file,
    fm_fmem_animation_record, fm_fmem_animation_createkeyframe;

// Null definition destroys. Returns 0 on create, 1 on destroy.
int FM_Create(void* definition, int argument);
// Never consumes a message: 0.
int FM_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// 1 and the point moved onto the scroll arrow when over the widget's scrolling area; else 0.
int FM_ConvPosForWheel(int16_t* x, int16_t* y, int button);
// Non-zero while the frame memory runs as a pair.
int FM_IsPair();
// One frame-memory output FM1..FM8 as the widget shows it.
struct FmOutRecord {
    char name[12];  // register name on the output, empty for none
    char state[4];  // "Blk", "Thr", "Frz", "Com", "Fil" or "Rec"
    int32_t reposition;
    int32_t lock;
};
enum { FM_OUTPUTS = 8, FM_REG_POSITIONS = 2048, FM_ANI_LINES = 1024, FM_REG_MAX = 1024 };

// One frame-memory processor.
struct FmProcRecord {
    char foreground[4];  // "Col" colour, "FMS" frame memory
    char background[4];  // "Blk" black, "Stl" still
    int32_t freeze_enable;
    int32_t edit_enable;
    int32_t record_ready;
};

// Empties the names of the 8 output records and sets them to "Blk"; reposition and lock stay
// (the model calls it on a new register count).
void FM_ClearOutSelect();
// Empties the names of 8 records and sets their state to "Blk" (both widgets' records).
void FmOut_Clear(FmOutRecord* records);
// Output record 0..7, null outside.
FmOutRecord* FM_GetOutRecord(int output);
// Processor record 0..1, null outside.
const FmProcRecord* FM_GetProcRecord(int proc);

// ---- accessors the pages read.
int FM_GetSelect();
// Name of output k when it shows a register ("Fil"), else null.
const char* FM_GetOutFilename(int k);
int FM_GetRegMax();
// Register index of position i, -1 for a placeholder, -999 outside the list.
int FM_GetRegID(int i);
// Name of position i; null for a placeholder or outside.
const char* FM_GetRegFilename(int i);
// The name of position i, placeholders included (their M/S name); null outside.
const char* FM_GetRegName(int i);
int FM_GetRegSelect(int i);
// i < 0: every mark; else the mark of i. 0, or -1 when i is beyond the list.
int FM_SetRegSelect(int i, int v);
void FM_SetRegFIRedraw();
int FM_GetAniSelect();
int FM_SetAniSelect(int line, int side, int v);
int FM_GetAniMax(int line);
int FM_AnimationViewSel(int step);
int FM_AnimationViewInput(int n);

// ---- animation list (pages and tests).
struct FmAniFrame {
    int32_t number;
    int32_t main_reg, sub_reg;
    char main_name[12], sub_name[12];
};
struct FmAniLine {
    int32_t count, current;
    int32_t main_mark, sub_mark, main_press, sub_press, redraw;
    char name[12];
    FmAniFrame* frames;
};
int FM_GetAniLines();
// Line 0..lines (the last one the blank line), null outside.
const FmAniLine* FM_GetAniLine(int line);
int FM_GetAniLineID();

// Current register of the Field Invert page (-1 none) and its name.
extern int FISelID;
extern char FIRegName[12];

// Program-start state of the widget (tests).
void FM_ResetState();
