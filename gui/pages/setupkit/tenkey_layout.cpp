/*
 * Turns assignment values into BtnNo rows and draws the caption strips above the 10-key buttons,
 * for whichever layout GL_WBT_Mode names. Def_Tbl_seting sets the table pointers and search limits
 * for that layout. RegBtn_ApplyAssignment looks field names up in the region table and writes
 * short name, full name and code into a row; RegBtnSel_assign_disp then draws the labels and
 * counts over the matching rectangles. BtnNo and GL_WBT_Mode are the shared state, and a button
 * has the same index in BtnNo as in the rectangle table.
 */
#include "pages/setupkit/tenkey_layout.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "draw/tdl.h"

// The layout functions below read it at call time, but SL_btnassignmax and RegBtn_Knob_Max are
// computed from it, so Def_Tbl_seting has to run again after it changes.
int GL_WBT_Mode = 0;

#define RN(name, sname, code) {name, sname, code}
// The 40 rows common to both tables, so that an index below 40 means the same region in either. A
// row added here moves "No Assign" down and so changes the array sizes, the 40 and 41 in
// Def_Tbl_seting and the row counts in RegBtn_ApplyAssignment.
#define REGION_ROWS                                                                                              \
    RN("M/E1", "M/E\n  1", 1), RN("M/E1 SUB", "M/E\n  1\nSUB", 13), RN("M/E2", "M/E\n  2", 2),                  \
        RN("M/E2 SUB", "M/E\n  2\nSUB", 14), RN("M/E3", "M/E\n  3", 3), RN("M/E3 SUB", "M/E\n  3\nSUB", 15),    \
        RN("P/P", "P/P", 0), RN("P/P SUB", "P/P\nSUB", 12), RN("USER1", "USER\n    1", 4),                     \
        RN("USER2", "USER\n    2", 5), RN("USER3", "USER\n    3", 6), RN("USER4", "USER\n    4", 7),           \
        RN("USER5", "USER\n    5", 8), RN("USER6", "USER\n    6", 9), RN("USER7", "USER\n    7", 10),          \
        RN("USER8", "USER\n    8", 11), RN("FXU1", "FXU\n   1", 32), RN("FXU2", "FXU\n   2", 33),              \
        RN("FXU3", "FXU\n   3", 34), RN("FXU4", "FXU\n   4", 35), RN("FXU5", "FXU\n   5", 36),                 \
        RN("FXU6", "FXU\n   6", 37), RN("FXU7", "FXU\n   7", 38), RN("FXU8", "FXU\n   8", 39),                 \
        RN("DEV1", "DEV\n  1", 96), RN("DEV2", "DEV\n  2", 97), RN("DEV3", "DEV\n  3", 98),                    \
        RN("DEV4", "DEV\n  4", 99), RN("DEV5", "DEV\n  5", 100), RN("DEV6", "DEV\n  6", 101),                  \
        RN("DEV7", "DEV\n  7", 102), RN("DEV8", "DEV\n  8", 103), RN("DEV9", "DEV\n  9", 104),                 \
        RN("DEV10", "DEV\n 10", 105), RN("DEV11", "DEV\n 11", 106), RN("DEV12", "DEV\n 12", 107),              \
        RN("P-BUS", "P-BUS", 64), RN("GPI", "GPI", 65), RN("RTR", "RTR", 67), RN("MACRO", "MCRO", 69)

// Rows 0 to 39 are the regions, 40 is MASTER, 41 "No Assign" and 42 the empty end row.
const RegNameRow RegNameTbl_MP2[43] = {
    REGION_ROWS, RN("MASTER", "MSTR", 128), RN("No Assign", "", 255), RN("", "", 255),
};
// Without MASTER, "No Assign" is row 40 and the empty end row 41.
const RegNameRow RegName3444Tbl_MP2[42] = {
    REGION_ROWS, RN("No Assign", "", 255), RN("", "", 255),
};
#undef REGION_ROWS
#undef RN

const RegNameRow* SL_RegNameTbl = RegNameTbl_MP2;
const RegNameRow* SL_RegName3444Tbl = RegName3444Tbl_MP2;
int SL_btnassignmax = 40, SL_btnassign3444max = 40;
int RegBtn_Knob_Max = 0;

BtnNoRow BtnNo[23];

// Rows are {top, left, right, bottom}.
const BtnRect RegBtnRect[23] = {
    {167, 112, 158, 213}, {167, 170, 216, 213}, {167, 228, 274, 213}, {167, 286, 332, 213}, {167, 344, 390, 213},
    {240, 112, 158, 286}, {240, 170, 216, 286}, {240, 228, 274, 286}, {240, 286, 332, 286}, {240, 344, 390, 286},
    {313, 112, 158, 359}, {313, 170, 216, 359}, {313, 228, 274, 359}, {313, 286, 332, 359}, {313, 344, 390, 359},
    {386, 112, 158, 432}, {386, 170, 216, 432}, {386, 228, 274, 432}, {386, 286, 332, 432}, {386, 344, 390, 432},
    {94, 286, 332, 140},  {94, 344, 390, 140},  {94, 199, 245, 140},
};
const BtnRect RegBtnRect_3444[13] = {
    {167, 141, 187, 213}, {167, 199, 245, 213}, {167, 257, 303, 213}, {167, 315, 361, 213}, {240, 141, 187, 286},
    {240, 199, 245, 286}, {240, 257, 303, 286}, {240, 315, 361, 286}, {313, 141, 187, 359}, {313, 199, 245, 359},
    {313, 257, 303, 359}, {313, 315, 361, 359}, {94, 228, 274, 140},
};
const BtnRect RegBtnRect_9444E_RegSel[8] = {
    {94, 170, 216, 140},  {94, 228, 274, 140},  {167, 112, 158, 213}, {167, 170, 216, 213},
    {167, 228, 274, 213}, {240, 112, 158, 286}, {240, 170, 216, 286}, {94, 112, 158, 140},
};
const BtnRect RegBtnRect_9444E_MemRcl[15] = {
    {110, 174, 230, 166}, {110, 238, 294, 166}, {110, 302, 358, 166}, {196, 110, 166, 252}, {196, 174, 230, 252},
    {196, 238, 294, 252}, {196, 302, 358, 252}, {282, 110, 166, 338}, {282, 174, 230, 338}, {282, 238, 294, 338},
    {282, 302, 358, 338}, {368, 110, 166, 424}, {368, 174, 230, 424}, {368, 238, 294, 424}, {368, 302, 358, 424},
};

namespace {
const unsigned kBackground = 0x100E18, kWhite = 0xFFFFFF, kOrange = 0xE48B1B;
const char* const wk_assignno_tbl[5] = {"0", "1", "2", "3", "4"};
}  // namespace

int system_type_cheak_10key()
{
    // Tested first, so these panel types give 1 even when SYS_PnlMFFP is set.
    if (SYS_RefPnlType == 4 || SYS_RefPnlType == 8 || SYS_RefPnlType == 16 || SYS_RefPnlType == 32)
        return 1;
    return SYS_PnlMFFP ? 2 : 0;
}

int Def_Tbl_seting()
{
    SL_RegNameTbl = RegNameTbl_MP2;
    SL_RegName3444Tbl = RegName3444Tbl_MP2;
    SL_btnassignmax = GL_WBT_Mode == 2 ? 41 : 40;
    SL_btnassign3444max = 40;
    // Layout 2 with switcher type 256 gives 41 - 2 = 39; layout 1 with another type gives 40.
    RegBtn_Knob_Max = (GL_WBT_Mode == 1 ? SL_btnassign3444max : SL_btnassignmax) - (SYS_TargetSwrType == 256 ? 2 : 0);
    return 0;
}

void RegBtnSel_caption(const BtnRect& r, const BtnNoRow& row)
{
    // The strip above the button is cleared first, since text drawn over an older label or digit
    // would leave both showing.
    TDL_FillRectS(r.x1, r.y1 - 14, r.x2, r.y1 - 1, kBackground);
    TDL_SymbolCS(r.x1, r.y1 - 14, r.x2 - 25, r.y1, row.label, 3, kWhite);
    // The count indexes the five-entry digit table, so a value outside 0 to 4 is drawn as 0
    // instead of reading past it.
    const int n = row.count >= 0 && row.count <= 4 ? row.count : 0;
    TDL_SymbolCS(r.x1, r.y1 - 14, r.x2 + 20, r.y1, "(   )", 3, kOrange);
    TDL_SymbolCS(r.x1, r.y1 - 14, r.x2 + 20, r.y1, wk_assignno_tbl[n], 3, kOrange);
}

int RegBtnSel_strips(const BtnRect* rects, int n)
{
    for (int i = 0; i < n; ++i)
        RegBtnSel_caption(rects[i], BtnNo[i]);
    // One strip a row of buttons.
    int lastY = -1;
    // Buttons of one row stand together in the rectangle tables and share y1, so a new y1 marks a
    // new row. The 22 buttons of layout 0 run through 167, 240, 313, 386 and 94: five updates.
    for (int i = 0; i < n; ++i)
        if (rects[i].y1 != lastY) {
            lastY = rects[i].y1;
            TDL_UpdateRect(100, lastY - 14, 400, lastY);
        }
    return 0;
}

int TenKey_WorkPadSel = 0;

int RegBtn_LayoutMax(int workpad)
{
    // The count leaves out the last rectangle of three tables (12 of 13, 7 of 8, 22 of 23), so no
    // caption is drawn for it; Memory Recall uses all 15.
    switch (GL_WBT_Mode) {
    case 1: return 12;
    case 2: return workpad == 1 ? 15 : 7;
    default: return 22;
    }
}

const BtnRect* RegBtn_LayoutRects(int workpad)
{
    switch (GL_WBT_Mode) {
    case 1: return RegBtnRect_3444;
    case 2: return workpad == 1 ? RegBtnRect_9444E_MemRcl : RegBtnRect_9444E_RegSel;
    default: return RegBtnRect;
    }
}

int RegBtn_HighestCode() { return GL_WBT_Mode == 2 ? 129 : 108; }

int RegBtnSel_assign_disp(int workpad)
{
    return RegBtnSel_strips(RegBtn_LayoutRects(workpad), RegBtn_LayoutMax(workpad));
}

bool RegBtn_ApplyAssignment(BtnNoRow& row, const char* value, bool* all, bool exactlyFour)
{
    if (all)
        *all = false;
    if (!value)
        return false;
    // The splitter gets a writable copy because value is const; text beyond 255 characters is cut
    // off.
    char copy[256];
    snprintf(copy, sizeof copy, "%s", value);
    // With five places a fifth field shows as one and the value is refused.
    char* f[5];
    const int n = SplitVars(copy, f, exactlyFour ? 5 : 4);
    if (exactlyFour ? n != 4 : n < 4)
        return false;
    const RegNameRow* t = GL_WBT_Mode == 1 ? SL_RegName3444Tbl : SL_RegNameTbl;
    // Through "No Assign": MASTER is known in layouts 0 and 2, the empty end row never matches.
    const int rows = GL_WBT_Mode == 1 ? 41 : 42;
    int matched = 0, assigned = 0;
    // Names are unique in the searched rows, so a field matches at most once and four matches end
    // the search. The inner loop still tries all four fields, so one region named in two slots
    // fills both. "M/E1,USER1,No Assign,No Assign" gives matched 4 and assigned 2.
    for (int r = 0; r < rows && matched < 4; ++r)
        for (int j = 0; j < 4; ++j)
            if (strcmp(f[j], t[r].name) == 0) {
                snprintf(row.short_name[j], sizeof row.short_name[j], "%s", t[r].short_name);
                snprintf(row.name[j], sizeof row.name[j], "%s", t[r].name);
                row.code[j] = t[r].code;
                ++matched;
                assigned += t[r].code != 255;
            }
    // A field without a match has written nothing, so its slot still holds the earlier region.
    // That region stays only if its code is valid in this layout: 128 is emptied in layout 0,
    // where the limit is 108, and stays in layout 2, where it is 129.
    if (matched < 4)
        for (int j = 0; j < 4; ++j)
            if (row.code[j] < 0 || row.code[j] > RegBtn_HighestCode()) {
                row.short_name[j][0] = '\0';
                snprintf(row.name[j], sizeof row.name[j], "%s", "No Assign");
                row.code[j] = 255;
            }
    row.count = assigned;
    if (all)
        *all = matched == 4;
    return true;
}

const RegNameRow* RegName_byCode(int code)
{
    const RegNameRow* t = GL_WBT_Mode == 1 ? SL_RegName3444Tbl : SL_RegNameTbl;
    const int last = GL_WBT_Mode == 1 ? SL_btnassign3444max : SL_btnassignmax;
    // Going one past the limit takes in "No Assign" in every layout. In layouts 1 and 2 it also
    // reaches the empty end row, whose code is 255 too; the name test skips that row, so 255 finds
    // "No Assign".
    for (int i = 0; i <= last + 1; ++i)
        if (t[i].code == code && t[i].name[0])
            return &t[i];
    return nullptr;
}
