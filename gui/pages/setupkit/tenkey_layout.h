#pragma once
// What the panel set-up group's 10 Key Region Assign page shares with the key-frame Region
// Select page: the panel's 10-key layout, the region name tables, the button rows that both
// pages fill from their reads of "Engineering Setup@Panel@Config@10 Key Region Assign@Set@%d",
// the button rectangles of every layout and the caption strips above the buttons.
#include <cstdint>

// The 10-key layout: 0 9444 (22 buttons), 1 3444 (12), 2 9444E (Region Sel 7, Memory Recall 15).
extern int GL_WBT_Mode;

// One region a name table row: full name, short name (the button caption, "\n" between lines)
// and the 10-key region code (255 none).
struct RegNameRow {
    char name[16];
    char short_name[16];
    int32_t code;
};
extern const RegNameRow RegNameTbl_MP2[43];     // with "MASTER"
extern const RegNameRow RegName3444Tbl_MP2[42];  // without it
extern const RegNameRow* SL_RegNameTbl;
extern const RegNameRow* SL_RegName3444Tbl;
extern int SL_btnassignmax, SL_btnassign3444max;
// The 10 Key Region Assign page's count of region list rows (set by Def_Tbl_seting).
extern int RegBtn_Knob_Max;

// One panel 10-key button (196 bytes): what the set-up page and the Region Select page read.
struct BtnNoRow {
    char label[4];
    char short_name[4][16];
    int32_t mark;  // the set-up page's All Select mark
    char name[4][16];
    int32_t count;  // entries whose code is not 255
    int32_t code[4];
    int32_t slot_mark[4];  // the set-up page's per-slot marks
    int32_t compact[4];    // codes other than 255, packed to the front, then 255
    int32_t kf_word;
    uint8_t enabled[4];  // per compact code: selected in the key-frame status (255 not yet known)
};
static_assert(sizeof(BtnNoRow) == 196, "BtnNo row layout");
extern BtnNoRow BtnNo[23];

// A button rectangle: a point hits when x1 <= x < x2 and y1 <= y < y2.
struct BtnRect {
    int32_t y1, x1, x2, y2;
};
extern const BtnRect RegBtnRect[23], RegBtnRect_3444[13], RegBtnRect_9444E_RegSel[8], RegBtnRect_9444E_MemRcl[15];

// The panel's layout (1 for the WBT panel models 4, 8, 16, 32; else 2 with the multi-function
// work pad; else 0). Changes nothing.
int system_type_cheak_10key();
// Selects the name tables for GL_WBT_Mode and their searched rows (41 with MASTER in layout 2,
// else 40; 40 for the 3444 table) and RegBtn_Knob_Max (2 less with the target switcher type
// 256, which has no FXU3 and FXU4). 0.
int Def_Tbl_seting();
// The 10 Key Region Assign page's area of layout 2: 0 Region Sel, 1 Memory Recall.
extern int TenKey_WorkPadSel;
// Caption strips above the buttons of the layout in GL_WBT_Mode from BtnNo (layout 2: the
// area workpad, by default the set-up page's): the button label in white, the assigned count
// in brackets in orange. 0.
int RegBtnSel_assign_disp(int workpad = TenKey_WorkPadSel);
// The region buttons of a layout and area, its rectangles (the All Select area last where it
// has one) and its highest valid region code.
int RegBtn_LayoutMax(int workpad);
const BtnRect* RegBtn_LayoutRects(int workpad);
int RegBtn_HighestCode();
// An assignment tally's value applied to one button: four comma-separated full names (exactly
// four, or the first four of more), matched against the layout's region table through its
// "No Assign" row. When not all four match, slots holding a code outside
// 0..RegBtn_HighestCode() are emptied and the others keep their contents. false (the row
// untouched) when the value has too few or too many fields; *all says whether every field
// matched.
bool RegBtn_ApplyAssignment(BtnNoRow& row, const char* value, bool* all, bool exactlyFour);
// The caption strips of the first n buttons of a table, one screen update a row of buttons. 0.
int RegBtnSel_strips(const BtnRect* rects, int n);
// One button's caption strip (no screen update).
void RegBtnSel_caption(const BtnRect& r, const BtnNoRow& row);
// The first name-table row with this code (the 3444 table in layout 1), or null.
const RegNameRow* RegName_byCode(int code);
