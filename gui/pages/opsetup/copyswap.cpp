// The Copy/Swap pages: one item table shown twice (list A the source, list B the target), Copy,
// Swap and Undo sent to the switcher, which does the work. This file holds the item tables,
// the state every Copy/Swap page shares, the list builds and grey-out rules, the controllers
// of the M/E, Key, Wipe, FXU Wipe, Matte, FXU and colour corrector pages, and the page rows of
// the whole group.
#include "pages/opsetup/copyswap.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/opkit/ccr_tabs.h"
#include "pages/opsetup/opsetup_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

#define COPY_ENDROW {COPY_END, {0, 0, 0}, nullptr, 0}

// ================================================================ item tables

const CopyItem CopyME[] = {
    {0, {2, 0, 0}, "M/E-1", 0x80},
    {0, {3, 0, 0}, "M/E-2", 0x02},
    {0, {4, 0, 0}, "M/E-3", 0x01},
    {0, {1, 0, 0}, "P/P", 0x00},
    COPY_ENDROW,
};
// The three address numbers go to the switcher as they stand, after the kind. Copying "M/E-1 Key1"
// to "P/P DSK1" sends "put Copy/Swap@Copy#2,2,18,0,1,18,0".
const CopyItem CopyKey[] = {
    {2, {2, 18, 0}, "M/E-1 Key1", 0x80},
    {2, {2, 19, 0}, "M/E-1 Key2", 0x80},
    {2, {2, 20, 0}, "M/E-1 Key3", 0x80},
    {2, {2, 21, 0}, "M/E-1 Key4", 0x80},
    {2, {3, 18, 0}, "M/E-2 Key1", 0x02},
    {2, {3, 19, 0}, "M/E-2 Key2", 0x02},
    {2, {3, 20, 0}, "M/E-2 Key3", 0x02},
    {2, {3, 21, 0}, "M/E-2 Key4", 0x02},
    {2, {4, 18, 0}, "M/E-3 Key1", 0x01},
    {2, {4, 19, 0}, "M/E-3 Key2", 0x01},
    {2, {4, 20, 0}, "M/E-3 Key3", 0x01},
    {2, {4, 21, 0}, "M/E-3 Key4", 0x01},
    {2, {1, 18, 0}, "P/P DSK1", 0x00},
    {2, {1, 19, 0}, "P/P DSK2", 0x00},
    {2, {1, 20, 0}, "P/P DSK3", 0x00},
    {2, {1, 21, 0}, "P/P DSK4", 0x00},
    COPY_ENDROW,
};
// This table, CopyWipe_MP2 and CopyKeyWipe share kind 4; the address alone tells the switcher
// which wipe is meant.
const CopyItem CopyWipe[] = {
    {4, {2, 26, 0}, "M/E-1 Wipe", 0x80},
    {4, {3, 26, 0}, "M/E-2 Wipe", 0x02},
    {4, {4, 26, 0}, "M/E-3 Wipe", 0x01},
    {4, {1, 26, 0}, "P/P Wipe", 0x00},
    COPY_ENDROW,
};
// The first address number is that of the same bank in CopyWipe plus 4, for example M/E-1 with 6
// instead of 2. copy_subrow_check recognises these rows by the "Sub" after the bank name, so the
// names matter here beyond their display.
const CopyItem CopyWipe_MP2[] = {
    {4, {6, 26, 0}, "M/E-1 Sub Wipe", 0x80},
    {4, {7, 26, 0}, "M/E-2 Sub Wipe", 0x02},
    {4, {8, 26, 0}, "M/E-3 Sub Wipe", 0x01},
    {4, {5, 26, 0}, "P/P Sub Wipe", 0x00},
    COPY_ENDROW,
};
// The second address number runs from 28 to 31 for keys 1 to 4, against 18 to 21 in CopyKey and 26
// for the bank's own wipe.
const CopyItem CopyKeyWipe[] = {
    {4, {2, 28, 0}, "M/E-1 Key1 Wipe", 0x80},
    {4, {2, 29, 0}, "M/E-1 Key2 Wipe", 0x80},
    {4, {2, 30, 0}, "M/E-1 Key3 Wipe", 0x80},
    {4, {2, 31, 0}, "M/E-1 Key4 Wipe", 0x80},
    {4, {3, 28, 0}, "M/E-2 Key1 Wipe", 0x02},
    {4, {3, 29, 0}, "M/E-2 Key2 Wipe", 0x02},
    {4, {3, 30, 0}, "M/E-2 Key3 Wipe", 0x02},
    {4, {3, 31, 0}, "M/E-2 Key4 Wipe", 0x02},
    {4, {4, 28, 0}, "M/E-3 Key1 Wipe", 0x01},
    {4, {4, 29, 0}, "M/E-3 Key2 Wipe", 0x01},
    {4, {4, 30, 0}, "M/E-3 Key3 Wipe", 0x01},
    {4, {4, 31, 0}, "M/E-3 Key4 Wipe", 0x01},
    {4, {1, 28, 0}, "P/P DSK1 Wipe", 0x00},
    {4, {1, 29, 0}, "P/P DSK2 Wipe", 0x00},
    {4, {1, 30, 0}, "P/P DSK3 Wipe", 0x00},
    {4, {1, 31, 0}, "P/P DSK4 Wipe", 0x00},
    COPY_ENDROW,
};
// Same addresses as CopyWipe; the kind, 6 instead of 4, makes the difference in the command.
const CopyItem CopyFXUWipe[] = {
    {6, {2, 26, 0}, "M/E-1 FXU Wipe", 0x80},
    {6, {3, 26, 0}, "M/E-2 FXU Wipe", 0x02},
    {6, {4, 26, 0}, "M/E-3 FXU Wipe", 0x01},
    {6, {1, 26, 0}, "P/P FXU Wipe", 0x00},
    COPY_ENDROW,
};
// Same addresses as CopyKeyWipe, again with kind 6.
const CopyItem CopyKeyFXUWipe[] = {
    {6, {2, 28, 0}, "M/E-1 Key1 FXU Wipe", 0x80},
    {6, {2, 29, 0}, "M/E-1 Key2 FXU Wipe", 0x80},
    {6, {2, 30, 0}, "M/E-1 Key3 FXU Wipe", 0x80},
    {6, {2, 31, 0}, "M/E-1 Key4 FXU Wipe", 0x80},
    {6, {3, 28, 0}, "M/E-2 Key1 FXU Wipe", 0x02},
    {6, {3, 29, 0}, "M/E-2 Key2 FXU Wipe", 0x02},
    {6, {3, 30, 0}, "M/E-2 Key3 FXU Wipe", 0x02},
    {6, {3, 31, 0}, "M/E-2 Key4 FXU Wipe", 0x02},
    {6, {4, 28, 0}, "M/E-3 Key1 FXU Wipe", 0x01},
    {6, {4, 29, 0}, "M/E-3 Key2 FXU Wipe", 0x01},
    {6, {4, 30, 0}, "M/E-3 Key3 FXU Wipe", 0x01},
    {6, {4, 31, 0}, "M/E-3 Key4 FXU Wipe", 0x01},
    {6, {1, 28, 0}, "P/P DSK1 FXU Wipe", 0x00},
    {6, {1, 29, 0}, "P/P DSK2 FXU Wipe", 0x00},
    {6, {1, 30, 0}, "P/P DSK3 FXU Wipe", 0x00},
    {6, {1, 31, 0}, "P/P DSK4 FXU Wipe", 0x00},
    COPY_ENDROW,
};
// Here the third address number is in use too: it separates the Fill (202) from the Edge Fill
// (203) of the same key.
const CopyItem CopyMatte[] = {
    {8, {2, 36, 204}, "M/E-1 Wipe Border", 0x80},
    {8, {2, 18, 202}, "M/E-1 Key1 Fill", 0x80},
    {8, {2, 18, 203}, "M/E-1 Key1 Edge Fill", 0x80},
    {8, {2, 19, 202}, "M/E-1 Key2 Fill", 0x80},
    {8, {2, 19, 203}, "M/E-1 Key2 Edge Fill", 0x80},
    {8, {2, 20, 202}, "M/E-1 Key3 Fill", 0x80},
    {8, {2, 20, 203}, "M/E-1 Key3 Edge Fill", 0x90},
    {8, {2, 21, 202}, "M/E-1 Key4 Fill", 0x80},
    {8, {2, 21, 203}, "M/E-1 Key4 Edge Fill", 0x90},
    {8, {3, 36, 204}, "M/E-2 Wipe Border", 0x02},
    {8, {3, 18, 202}, "M/E-2 Key1 Fill", 0x02},
    {8, {3, 18, 203}, "M/E-2 Key1 Edge Fill", 0x02},
    {8, {3, 19, 202}, "M/E-2 Key2 Fill", 0x02},
    {8, {3, 19, 203}, "M/E-2 Key2 Edge Fill", 0x02},
    {8, {3, 20, 202}, "M/E-2 Key3 Fill", 0x02},
    {8, {3, 20, 203}, "M/E-2 Key3 Edge Fill", 0x12},
    {8, {3, 21, 202}, "M/E-2 Key4 Fill", 0x02},
    {8, {3, 21, 203}, "M/E-2 Key4 Edge Fill", 0x12},
    {8, {4, 36, 204}, "M/E-3 Wipe Border", 0x01},
    {8, {4, 18, 202}, "M/E-3 Key1 Fill", 0x01},
    {8, {4, 18, 203}, "M/E-3 Key1 Edge Fill", 0x01},
    {8, {4, 19, 202}, "M/E-3 Key2 Fill", 0x01},
    {8, {4, 19, 203}, "M/E-3 Key2 Edge Fill", 0x01},
    {8, {4, 20, 202}, "M/E-3 Key3 Fill", 0x01},
    {8, {4, 20, 203}, "M/E-3 Key3 Edge Fill", 0x11},
    {8, {4, 21, 202}, "M/E-3 Key4 Fill", 0x01},
    {8, {4, 21, 203}, "M/E-3 Key4 Edge Fill", 0x11},
    {8, {1, 36, 204}, "P/P Wipe Border", 0x00},
    {8, {1, 18, 202}, "P/P DSK1 Fill", 0x00},
    {8, {1, 18, 203}, "P/P DSK1 Edge Fill", 0x00},
    {8, {1, 19, 202}, "P/P DSK2 Fill", 0x00},
    {8, {1, 19, 203}, "P/P DSK2 Edge Fill", 0x00},
    {8, {1, 20, 202}, "P/P DSK3 Fill", 0x00},
    {8, {1, 20, 203}, "P/P DSK3 Edge Fill", 0x10},
    {8, {1, 21, 202}, "P/P DSK4 Fill", 0x00},
    {8, {1, 21, 203}, "P/P DSK4 Edge Fill", 0x10},
    {8, {5, 106, 201}, "Color Bkgd1 Matte", 0x00},
    {8, {5, 107, 201}, "Color Bkgd2 Matte", 0x10},
    COPY_ENDROW,
};
// The order counts: copyswap_grayout takes rows 0 and 1 as one pair and rows 2 and 3 as the other.
const CopyItem CopyFXU1[] = {
    {128, {1, 0, 0}, "FXU CH1", 0x00},
    {128, {2, 0, 0}, "FXU CH2", 0x00},
    {128, {3, 0, 0}, "FXU CH3", 0x04},
    {128, {4, 0, 0}, "FXU CH4", 0x04},
    COPY_ENDROW,
};
// Takes the place of CopyFXU1 when RefSwr_Qlx1444() holds. The pair rule in copyswap_grayout does
// not look at this table and does not need to, since its two rows are one pair.
const CopyItem CopyFXU1_Ch12[] = {
    {128, {1, 0, 0}, "FXU CH1", 0x00},
    {128, {2, 0, 0}, "FXU CH2", 0x00},
    COPY_ENDROW,
};
// Channels go on from 5 in the address while the rows start at 0 again, so the pair rule works as
// for CopyFXU1.
const CopyItem CopyFXU2[] = {
    {128, {5, 0, 0}, "FXU CH5", 0x00},
    {128, {6, 0, 0}, "FXU CH6", 0x00},
    {128, {7, 0, 0}, "FXU CH7", 0x08},
    {128, {8, 0, 0}, "FXU CH8", 0x08},
    COPY_ENDROW,
};
// ccrProc finds the other corrector as 1 minus the chosen row, so this table has to stay at two
// rows.
const CopyItem CopyCcr[] = {
    {12, {5, 104, 0}, "CCR1", 0x00},
    {12, {5, 105, 0}, "CCR2", 0x00},
    COPY_ENDROW,
};

// ================================================================ shared state

const CopyItem* Copy = CopyME;
// SelectA and SelectB are rows counted from 0 and survive a change of page; finishBuild puts them
// back to 0 when the new table is too short. Undo is 0 for nothing to undo, 1 after a Copy and 2
// after a Swap.
int CopyMax = 0, SelectA = 0, SelectB = 0, Undo = 0;
// The remembered Data Select choices. WipeWhich: 0 Wipe, 1 Key Wipe, 2 Sub Wipe; the other two: 0
// for the first button, 1 for the second.
int WipeWhich = 0, FXUWipeWhich = 0, FXUWhich = 0;

namespace {
// The cells of the lists point into these.
char BaseName[COPY_ROWS][9 + 1];
// The part of the name behind its first blank, by the same row number as BaseName: "M/E-1 Key1
// Fill" is kept as "M/E-1" and "Key1 Fill".
char RestName[COPY_ROWS][49 + 1];
char NumberText[COPY_ROWS][3 + 1];
// Which rows open a group of their base name (the label shows there).
uint8_t ShowBase[COPY_ROWS];
// Sub Wipe rows greyed for a bank without multi program 2.
uint8_t ListDataGray[COPY_ROWS];
// Tells which builder filled the lists. copy_layout_basename rewrites column 1 from BaseName,
// which create_list does not fill, so it must do nothing after that builder.
bool g_basename = false;

bool in(int v, std::initializer_list<int> set)
{
    for (int s : set)
        if (v == s)
            return true;
    return false;
}
}  // namespace

// Counts the rows before the end row; a null table gives 0. The limit of COPY_ROWS keeps the
// arrays of name parts, which have that many entries, from being overrun.
int Copy_Rows(const CopyItem* table)
{
    int n = 0;
    while (table && n < COPY_ROWS && table[n].kind != COPY_END)
        ++n;
    return n;
}

// Tests the type of switcher and not its link or 3D mode, so the answer can be painted into the
// lists at build time. Copy_RowUnavailable adds the conditions of the mode.
int Copy_RowGreyInList(const CopyItem& row)
{
    return ((row.flags & CPF_M256) && RefSwr_Qlx1444()) ||
           ((row.flags & CPF_M512) && in(SYS_TargetSwrType, {512, 1024}));
}

// Decides whether a row may take part in a Copy or Swap under the present mode. The row's flags
// say which conditions apply to it; a row without flags is available in every mode.
int Copy_RowUnavailable(const CopyItem& row)
{
    const uint32_t f = row.flags;
    const bool threeD = SYS_3DMode == 1;
    const bool dual = SYS_RefSwrActiveLine == 6 && isSingleProc_DualLink();
    // CPF_NO3D excuses a row from the 3D condition but not from the dual-link one. In 3D mode
    // without that dual link, a row with CPF_DUAL is off, and one with CPF_DUAL and CPF_NO3D is
    // not.
    const bool bankOff = dual || (threeD && !(f & CPF_NO3D));
    if ((f & CPF_DUAL) && bankOff)
        return 1;
    // The M/E-1 rows follow the same condition on these two switcher types, even without CPF_DUAL.
    if ((f & CPF_ME1) && bankOff && RefSwrIs(SWR_QLX9444ASF | SWR_QLX9444GSF))
        return 1;
    // Each effects unit looks at its own active-line setting, index 0 here and 1 below. In 3D mode
    // both are off, and CPF_NO3D makes no exception.
    if ((f & CPF_FXU1DUAL) && ((SYS_RefFxuActiveLine[0] == 6 && isSingleProc_DualLink_FXU()) || threeD))
        return 1;
    if ((f & CPF_FXU2DUAL) && ((SYS_RefFxuActiveLine[1] == 6 && isSingleProc_DualLink_FXU()) || threeD))
        return 1;
    return Copy_RowGreyInList(row);
}

namespace {
// Empties both lists and points Copy at the table.
void startBuild(const CopyItem* table)
{
    // Set first, because finishBuild, isWipeMp2 and the grey-out rules find the rows through Copy.
    Copy = table;
    for (int list = 1; list <= 2; ++list) {
        LS_ClearData(list);
        LS_SetNData(list, 0);
    }
}

// The remembered rows within the new table, current in the lists and on the knobs.
void finishBuild(int rows)
{
    CopyMax = rows;
    // A row remembered from a longer table falls back to the first: row 12 of CopyKey becomes 0
    // when CopyME with its four rows is built.
    if (SelectA >= CopyMax)
        SelectA = 0;
    if (SelectB >= CopyMax)
        SelectB = 0;
    for (int list = 1; list <= 2; ++list) {
        LS_SetNData(list, CopyMax);
        for (int r = 0; r < CopyMax; ++r)
            if (Copy_RowGreyInList(Copy[r]))
                LS_SetHStatus(list, r, LST_GREY);
        LS_SetNowLine(list, list == 1 ? SelectA : SelectB);
        // Knobs count from 1. An empty table still gets the valid range 1 to 1.
        NB_SetMinMax(list, 1, CopyMax > 0 ? CopyMax : 1);
    }
    NB_SetVar(1, SelectA + 1);
    NB_SetVar(2, SelectB + 1);
    // An undo belongs to the table it was made with, so building any list drops it.
    Undo = 0;
    // Must come before copyswap_grayout: it enables Copy and Swap without looking at the rows, and
    // would cancel the grey-out if it ran second.
    copy_buttons();
    copyswap_grayout();
}

// The group key of a row: its base, with the channel word for the FXU rows. chWord keeps the
// last channel word seen, for an FXU row whose rest names none.
void groupKey(int r, char* chWord, char (&key)[9 + 1])
{
    char text[9 + 3 + 1];
    qlx_strncpy(text, BaseName[r], sizeof text);
    if (strcmp(BaseName[r], "FXU") == 0) {
        // Keeps the first three characters of the rest, "Ch1" out of "Ch1 Bkgd", so the channel
        // word has to stand at its start.
        if (strstr(RestName[r], "Ch"))
            snprintf(chWord, 4, "%.3s", RestName[r]);
        strncat(text, chWord, sizeof text - strlen(text) - 1);
    }
    snprintf(key, sizeof key, "%s", text);
}

void decideLabels(int rows)
{
    char previous[9 + 1] = "", key[9 + 1], chWord[4] = "";
    for (int r = 0; r < rows; ++r) {
        groupKey(r, chWord, key);
        // A row shows its base when its group begins. In the Color list that is row 0 for "M/E-1"
        // and row 23 for "M/E-2". Rows with the base "Color" always show it.
        ShowBase[r] = r == 0 || strcmp(key, previous) != 0 || strcmp(BaseName[r], "Color") == 0;
        snprintf(previous, sizeof previous, "%s", key);
    }
}

bool isWipeMp2() { return Copy == CopyWipe_MP2; }

// "1" to "256", the text of a row's No column.
void numberText(int r) { qlx_strncpy(NumberText[r], std::to_string(r + 1).c_str(), sizeof NumberText[r]); }
}  // namespace

// Writes column 1 anew for all rows and not just the visible change, because the row that was on
// top before may have to lose its label. Reads CopyMax, which must be set already.
void copy_layout_basename(int list)
{
    if (!g_basename)
        return;
    decideLabels(CopyMax);
    // The top visible row gets its label even inside a group: with the Key list scrolled to row 2,
    // that row shows "M/E-1" though the group began at row 0.
    const int top = LS_GetTopLine(list);
    for (int r = 0; r < CopyMax; ++r)
        LS_SetData(list, 1, r, ShowBase[r] || r == top ? BaseName[r] : "");
    LS_RedrawData(list);
}

// Fills a two-column list with the number and the whole name. Pages using it need a list
// definition of that shape, ls_copy_xxx, and must pass basename as false to copy_select.
void create_list(const CopyItem* table)
{
    startBuild(table);
    g_basename = false;
    const int rows = Copy_Rows(table);
    for (int r = 0; r < rows; ++r) {
        numberText(r);
        for (int list = 1; list <= 2; ++list) {
            LS_SetData(list, 0, r, NumberText[r]);
            LS_SetData(list, 1, r, table[r].name);
        }
    }
    finishBuild(rows);
}

// Fills a three-column list: number, base, rest. Column 1 is left to copy_layout_basename, since
// its content depends on how far the list is scrolled.
void create_list_with_basename(const CopyItem* table)
{
    startBuild(table);
    g_basename = true;
    memset(ListDataGray, 0, sizeof ListDataGray);
    // Declared outside the loop because it is also the result: after a break at a name without a
    // blank, it holds the number of rows stored so far.
    int rows = 0;
    for (; rows < Copy_Rows(table); ++rows) {
        char name[59 + 1];
        // The name is cut on a copy, because the table's own text is constant.
        snprintf(name, sizeof name, "%s", table[rows].name);
        char* blank = strchr(name, ' ');
        if (!blank)
            break;  // the layout needs a base and a rest
        *blank = '\0';
        qlx_strncpy(BaseName[rows], name, sizeof BaseName[rows]);
        qlx_strncpy(RestName[rows], blank + 1, sizeof RestName[rows]);
        numberText(rows);
        for (int list = 1; list <= 2; ++list) {
            LS_SetData(list, 0, rows, NumberText[rows]);
            LS_SetData(list, 2, rows, RestName[rows]);
        }
    }
    // finishBuild sets this too, but the layout pass just below already loops up to it.
    CopyMax = rows;
    for (int list = 1; list <= 2; ++list)
        copy_layout_basename(list);
    finishBuild(rows);
    // The current rows may have scrolled the lists: their top rows keep a label.
    for (int list = 1; list <= 2; ++list)
        copy_layout_basename(list);
}

// Undo follows the last action; Copy and Swap are enabled whatever rows are selected. A caller
// that needs them greyed calls copyswap_grayout afterwards.
void copy_buttons()
{
    BT_SetDisable(54, Undo == 0);
    BT_SetDisable(49, 0);
    BT_SetDisable(50, 0);
}

// Greys Copy and Swap when one of the two selected rows is unavailable. The pair rule compares
// halves of the list: A on row 1 (CH2) and B on row 2 (CH3) lie on different sides of 2, so both
// buttons go off.
void copyswap_grayout()
{
    // Without two valid rows, as in an empty list, the buttons are left as they are.
    if (SelectA < 0 || SelectA >= CopyMax || SelectB < 0 || SelectB >= CopyMax)
        return;
    bool off = Copy_RowUnavailable(Copy[SelectA]) || Copy_RowUnavailable(Copy[SelectB]);
    // In dual-processor dual link each FXU pair works as one: copies stay inside a pair.
    if ((Copy == CopyFXU1 || Copy == CopyFXU2) && isDualProc_DualLink_FXU() && (SelectA < 2) != (SelectB < 2))
        off = true;
    BT_SetDisable(49, off);
    BT_SetDisable(50, off);
}

// For the Sub Wipe table it first greys the rows of banks not set to multi program 2; for other
// tables it is just copyswap_grayout. It has to run after the table is built, because finishBuild
// sets the grey states without knowing of the banks.
void copy_subrow_check()
{
    if (isWipeMp2()) {
        // The position is the argument of isMP2SettingME: "M/E-2 Sub Wipe" asks for 2. The texts
        // must equal the base names in the table.
        static const char* const kBanks[4] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};
        for (int r = 0; r < CopyMax; ++r) {
            if (strncmp(RestName[r], "Sub", 3) != 0)
                continue;
            int set = 1;  // a base outside the banks counts as set
            for (int b = 0; b < 4; ++b)
                if (strcmp(BaseName[r], kBanks[b]) == 0)
                    set = isMP2SettingME(b) == 1;
            ListDataGray[r] = !set;
            // Rows of a set bank are written as well, so that a row greyed earlier returns to
            // normal once its bank is set, unless the switcher type greys it anyway.
            for (int list = 1; list <= 2; ++list)
                LS_SetHStatus(list, r, set ? (Copy_RowGreyInList(Copy[r]) ? LST_GREY : LST_NORMAL) : LST_GREY);
        }
        const bool inRange = SelectA >= 0 && SelectA < CopyMax && SelectB >= 0 && SelectB < CopyMax;
        if (inRange && (ListDataGray[SelectA] || ListDataGray[SelectB])) {
            BT_SetDisable(49, 1);
            BT_SetDisable(50, 1);
            // Going on would let copyswap_grayout enable the buttons again, as it knows nothing of
            // ListDataGray.
            return;
        }
        BT_SetDisable(49, 0);
        BT_SetDisable(50, 0);
    }
    copyswap_grayout();
}

// Handles a row choice from list or knob for either side and returns the side, 1 or 2. It returns
// 0 for other messages and for values out of range, and then changes nothing, so callers can use
// the result as a filter.
int copy_select(int type, MsgArg ax, MsgArg bx, bool basename)
{
    const long side = (long)ax, v = (long)bx;
    if (side != 1 && side != 2)
        return 0;
    int& sel = side == 1 ? SelectA : SelectB;
    if (type == LMSG_LISTSEL) {
        // The list reports rows from 0 and the knob numbers from 1: touching row 2 sets the knob
        // to 3, and turning the knob to 3 selects row 2.
        if (v < 0 || v >= CopyMax)
            return 0;
        sel = (int)v;
        NB_SetVar((int)side, v + 1);
        // Current in the list as it stands: a touch does not scroll it.
        const int top = LS_GetTopLine((int)side);
        LS_SetNowLine((int)side, sel);
        LS_SetTopLine((int)side, top);
    } else if (type == LMSG_KNOBVAR) {
        if (v < 1 || v > CopyMax)
            return 0;
        sel = (int)v - 1;
        NB_SetVar((int)side, v);
        // Unlike a touch, the knob can reach a row out of view, so here the top line is not put
        // back.
        LS_SetNowLine((int)side, sel);
    } else {
        return 0;
    }
    // The top row may have changed, and with it the row that carries the extra label.
    if (basename)
        copy_layout_basename((int)side);
    LS_RedrawData((int)side);
    return (int)side;
}

void copy_draw_arrow()
{
    if (G_migiya)
        TDL_Put(385, 250, G_migiya);
}

// ================================================================ widgets

#define G(id) BT_GRID(id)
// The ids 49, 50 and 54 are the ones the enable and grey-out functions use, and the paths are
// compared as text in copy_buttonsel and in the Color page. A change here needs the same change
// there.
#define COPY_BUTTONS                                                                   \
    BT_BUTTON(49, "Copy", nullptr, BTT_EXECUTE, G(49), "LOCAL@Copy/Swap@Copy#*"),      \
        BT_BUTTON(50, "Swap", nullptr, BTT_EXECUTE, G(50), "LOCAL@Copy/Swap@Swap#*"),  \
        BT_BUTTON(54, "Undo", nullptr, BTT_EXECUTE, G(54), "LOCAL@Copy/Swap@Undo#*")
// The value must equal a key of kDataSelect to build a list. The caption is free to differ, as
// "Sub\nWipe" does from "Sub Wipe".
#define DATASEL(id, caption, value) \
    BT_BUTTON(id, caption, "Data Select", BTT_SELECT, G(id), "LOCAL@Copy/Swap@Data Select#" value)

ButtonDef bt_copy_xxx[] = {COPY_BUTTONS, BT_END};
namespace {
ButtonDef bt_copy_wipe[] = {
    COPY_BUTTONS, DATASEL(51, "Wipe", "Wipe"), DATASEL(52, "Key Wipe", "Key Wipe"), BT_END,
};
// The one set with a Sub Wipe button, which moves Key Wipe from button 52 to 53. Handlers go by
// the value and not by the id, so the move does not affect them.
ButtonDef bt_copy_wipe_mp2[] = {
    COPY_BUTTONS, DATASEL(51, "Wipe", "Wipe"), DATASEL(52, "Sub\nWipe", "Sub Wipe"),
    DATASEL(53, "Key Wipe", "Key Wipe"), BT_END,
};
ButtonDef bt_copy_fxuwipe[] = {
    COPY_BUTTONS, DATASEL(51, "FXU Wipe", "FXU Wipe"), DATASEL(52, "Key\nFXU Wipe", "Key FXU Wipe"), BT_END,
};
ButtonDef bt_copy_fxu[] = {
    COPY_BUTTONS, DATASEL(51, "FXU\nCh1-Ch4", "FXU Ch1-Ch4"), DATASEL(52, "FXU\nCh5-Ch8", "FXU Ch5-Ch8"), BT_END,
};
}  // namespace
#undef DATASEL
#undef COPY_BUTTONS

// For lists filled by create_list, which writes columns 0 and 1.
ListDef ls_copy_xxx[] = {
    LS_ROW(1, 2, 15, 100, 76, LS_COLS("No", "Name"), LS_COLS(40, 190), LS_COLS(1, 999), 0, 1, 0, 76, 428, 0),
    LS_ROW(2, 2, 15, 420, 76, LS_COLS("No", "Name"), LS_COLS(40, 190), LS_COLS(1, 999), 0, 1, 0, 76, 428, 0),
    LS_END,
};
// For lists filled by create_list_with_basename: number, base and rest in columns 0, 1 and 2. A
// page's list definition and the builder its controller calls have to match.
ListDef ls_copy_rcm_xxx[] = {
    LS_ROW(1, 3, 15, 100, 76, LS_COLS("No", "Name", nullptr), LS_COLS(35, 45, 150), LS_COLS(1, 999), 0, 1, 0, 76,
           428, 0),
    LS_ROW(2, 3, 15, 420, 76, LS_COLS("No", "Name", nullptr), LS_COLS(35, 45, 150), LS_COLS(1, 999), 0, 1, 0, 76,
           428, 0),
    LS_END,
};
// The knob ids equal the list ids, which lets copy_select use the side number for both. The real
// upper limit is set by finishBuild.
KnobDef nb_copy_xxx[] = {
    NB_ROW(1, "Left No", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Right No", NBF_INT, 1, 1, "Panel@Common@Knob1", 10),
    NB_END,
};

// ================================================================ controllers

namespace {
void selectWipe()
{
    create_list_with_basename(CopyWipe);
    WipeWhich = 0;
}
void selectKeyWipe()
{
    create_list_with_basename(CopyKeyWipe);
    WipeWhich = 1;
}
// Of the two multi program choices this one needs the bank check after the build, as its rows can
// be greyed one by one.
void selectSubWipe()
{
    WipeWhich = 2;
    create_list_with_basename(CopyWipe_MP2);
    copy_subrow_check();
}
void selectFxuWipe()
{
    FXUWipeWhich = 0;
    create_list_with_basename(CopyFXUWipe);
}
void selectKeyFxuWipe()
{
    create_list_with_basename(CopyKeyFXUWipe);
    FXUWipeWhich = 1;
}
// When RefSwr_Qlx1444() holds, the button with the value "FXU Ch1-Ch4" builds the table with two
// channels.
void selectFxu1()
{
    create_list(RefSwr_Qlx1444() ? CopyFXU1_Ch12 : CopyFXU1);
    FXUWhich = 0;
}
void selectFxu2()
{
    create_list(CopyFXU2);
    FXUWhich = 1;
}

// The Data Select choices, each with the list it builds.
using routes::call;
using routes::EXACT;
// One table serves the Data Select buttons of the Wipe, FXU Wipe and FXU pages. The create
// functions announce the same texts, so a new choice needs its text in the button, here and there.
const routes::Route<bool (*)(const char* rest)> kDataSelect[] = {
    {"Wipe", EXACT, call<selectWipe>},
    {"Key Wipe", EXACT, call<selectKeyWipe>},
    {"Sub Wipe", EXACT, call<selectSubWipe>},
    {"FXU Wipe", EXACT, call<selectFxuWipe>},
    {"Key FXU Wipe", EXACT, call<selectKeyFxuWipe>},
    {"FXU Ch1-Ch4", EXACT, call<selectFxu1>},
    {"FXU Ch5-Ch8", EXACT, call<selectFxu2>},
};

// The Data Select choice of the page: the table, the remembered choice, the build.
void datasel_sel(const char* value)
{
    if (!value)
        return;
    routes::dispatch(kDataSelect, value);
    // Announces the choice under the path the Data Select buttons carry, as the create functions
    // do when a page opens.
    SendDummyTally("LOCAL@Copy/Swap@Data Select", value);
}

// False for an empty table too, since no row is below a CopyMax of 0. It guards the reads of
// Copy[SelectA] and Copy[SelectB].
bool rowsValid() { return SelectA >= 0 && SelectA < CopyMax && SelectB >= 0 && SelectB < CopyMax; }

// Sends the kind once, from A's row, which is enough because the rows of a table share one kind.
void send_copyswap(const char* verb)
{
    if (!rowsValid())
        return;
    const CopyItem& a = Copy[SelectA];
    const CopyItem& b = Copy[SelectB];
    // Effects channels have a command of their own that takes the two channel numbers: Copy from
    // CH1 to CH3 sends "put Copy/Swap@Copy@FXU#1,3".
    if (a.kind == COPY_FXU)
        Net_SendCommandFormat("put Copy/Swap@%s@FXU#%d,%d", verb, a.address[0], b.address[0]);
    else
        Net_SendCommandFormat("put Copy/Swap@%s#%d,%d,%d,%d,%d,%d,%d", verb, a.kind, a.address[0], a.address[1],
                              a.address[2], b.address[0], b.address[1], b.address[2]);
}

void copy_sel()
{
    send_copyswap("Copy");
    // Records which action came last: undo_sel needs it to know whether one channel or two have
    // changed, and copy_buttons to enable Undo.
    Undo = 1;
    copy_buttons();
}

void swap_sel()
{
    send_copyswap("Swap");
    // 2 makes undo_sel restore both channels, where 1 restores the target alone.
    Undo = 2;
    copy_buttons();
}

void undo_sel()
{
    if (!rowsValid())
        return;
    const CopyItem& a = Copy[SelectA];
    const CopyItem& b = Copy[SelectB];
    // Apart from the effects channels, one command without an address is enough, as the switcher
    // knows what it changed last. Undo keeps its value, so the button stays enabled.
    if (a.kind != COPY_FXU) {
        Net_SendCommand("put Copy/Swap@Undo#true");
        return;
    }
    // A Swap changed both channels, a Copy only the target.
    if (Undo == 2)
        Net_SendCommandFormat("put Copy/Swap@Undo@FXU#%d", a.address[0]);
    // After a Swap of CH1 and CH2 this sends "#2" behind the "#1" above; after a Copy it is the
    // only command. The channels are those selected now, which is why listProc drops the undo when
    // a selection changes on that page.
    if (Undo == 1 || Undo == 2)
        Net_SendCommandFormat("put Copy/Swap@Undo@FXU#%d", b.address[0]);
}

// Copy, Swap, Undo and Data Select; 1 when the message was one of these.
int copy_buttonsel(int type, MsgArg ax, MsgArg bx)
{
    if (type != LMSG_BTNSEL || !ax)
        return 0;
    const char* path = (const char*)ax;
    if (strcmp(path, "LOCAL@Copy/Swap@Copy") == 0)
        copy_sel();
    else if (strcmp(path, "LOCAL@Copy/Swap@Swap") == 0)
        swap_sel();
    else if (strcmp(path, "LOCAL@Copy/Swap@Undo") == 0)
        undo_sel();
    else if (strcmp(path, "LOCAL@Copy/Swap@Data Select") == 0)
        datasel_sel((const char*)bx);
    else
        return 0;
    return 1;
}

// What follows a selection on each kind of page.
enum AfterSelect { AFTER_PAIR, AFTER_SUBROW, AFTER_FXU, AFTER_NONE };

// The common message handler of the list pages: buttons first, then row choices, then the
// follow-up the page asks for. basename has to match the builder used by the page's create
// function.
int listProc(int type, MsgArg ax, MsgArg bx, bool basename, AfterSelect after)
{
    if (copy_buttonsel(type, ax, bx))
        return 0;
    if (!copy_select(type, ax, bx, basename))
        return 0;
    switch (after) {
    case AFTER_PAIR: copyswap_grayout(); break;
    case AFTER_SUBROW: copy_subrow_check(); break;
    case AFTER_FXU:
        // Undo is possible only while the pair of the last action stays selected.
        Undo = 0;
        copy_buttons();
        // Has to follow copy_buttons, which has just enabled Copy and Swap for any pair of rows.
        copyswap_grayout();
        break;
    case AFTER_NONE: break;
    }
    return 0;
}

// As with the other create functions here, on = 0 closes the page and returns 1, with nothing to
// release; opening builds the lists and returns 0.
int me_create(int on)
{
    if (!on)
        return 1;
    create_list(CopyME);
    copyswap_grayout();
    copy_draw_arrow();
    return 0;
}
int me_proc(int t, MsgArg a, MsgArg b, MsgArg, MsgArg) { return listProc(t, a, b, false, AFTER_PAIR); }

int key_create(int on)
{
    if (!on)
        return 1;
    create_list_with_basename(CopyKey);
    copyswap_grayout();
    copy_draw_arrow();
    return 0;
}
int key_proc(int t, MsgArg a, MsgArg b, MsgArg, MsgArg) { return listProc(t, a, b, true, AFTER_PAIR); }

int wipe_create(int on)
{
    if (!on)
        return 1;
    static const char* const kValues[3] = {"Wipe", "Key Wipe", "Sub Wipe"};
    // which is a local choice: WipeWhich itself stays at 2 when the page without a Sub Wipe button
    // shows Wipe in its place.
    int which = WipeWhich >= 0 && WipeWhich <= 2 ? WipeWhich : 0;
    // The Sub Wipe choice has a button only on the multi program 2 page; the other page shows
    // Wipe and keeps the choice for the next visit there.
    if (which == 2 && GL_NowPage != 0x31130100)
        which = 0;
    // The order matches kValues and the numbers in WipeWhich, so that one index picks both the
    // table and the text to announce.
    const CopyItem* tables[3] = {CopyWipe, CopyKeyWipe, CopyWipe_MP2};
    create_list_with_basename(tables[which]);
    // Greys the rows and buttons if the Sub Wipe table was built, and for the other two applies
    // the usual rules.
    copy_subrow_check();
    SendDummyTally("LOCAL@Copy/Swap@Data Select", kValues[which]);
    copy_draw_arrow();
    return 0;
}
int wipe_proc(int t, MsgArg a, MsgArg b, MsgArg, MsgArg) { return listProc(t, a, b, true, AFTER_SUBROW); }

int fxuwipe_create(int on)
{
    if (!on)
        return 1;
    create_list_with_basename(FXUWipeWhich == 1 ? CopyKeyFXUWipe : CopyFXUWipe);
    copyswap_grayout();
    SendDummyTally("LOCAL@Copy/Swap@Data Select", FXUWipeWhich == 1 ? "Key FXU Wipe" : "FXU Wipe");
    copy_draw_arrow();
    return 0;
}
// AFTER_SUBROW comes to the same as AFTER_PAIR here, because copy_subrow_check treats just the Sub
// Wipe table differently. The Matte page does likewise.
int fxuwipe_proc(int t, MsgArg a, MsgArg b, MsgArg, MsgArg) { return listProc(t, a, b, true, AFTER_SUBROW); }

int matte_create(int on)
{
    if (!on)
        return 1;
    create_list_with_basename(CopyMatte);
    copyswap_grayout();
    copy_draw_arrow();
    return 0;
}
int matte_proc(int t, MsgArg a, MsgArg b, MsgArg, MsgArg) { return listProc(t, a, b, true, AFTER_SUBROW); }

int fxu_create(int on)
{
    if (!on)
        return 1;
    if (FXUWhich == 1) {
        create_list(CopyFXU2);
    } else {
        // Makes the same choice of table as selectFxu1, so opening the page and pressing the
        // button give the same list.
        create_list(RefSwr_Qlx1444() ? CopyFXU1_Ch12 : CopyFXU1);
        if (RefSwr_Qlx1444())
            BT_SetCaption(51, "FXU\nCh1-Ch2");
    }
    copyswap_grayout();
    SendDummyTally("LOCAL@Copy/Swap@Data Select", FXUWhich == 1 ? "FXU Ch5-Ch8" : "FXU Ch1-Ch4");
    copy_draw_arrow();
    return 0;
}
int fxu_proc(int t, MsgArg a, MsgArg b, MsgArg, MsgArg) { return listProc(t, a, b, false, AFTER_FXU); }

// ---- colour correctors: two rows, and the lists never show the same one.
bool ccrLocked() { return isSingleProc_DualLink() || SYS_3DMode == 1; }

void ccrOpen()
{
    create_list(CopyCcr);
    // The build may leave both sides on the same row, for example both at 0 after a fallback. This
    // runs after it and sets the one pair the page starts from: CCR1 on the left, CCR2 on the
    // right.
    SelectA = 0;
    SelectB = 1;
    NB_SetVar(1, 1);
    NB_SetVar(2, 2);
    LS_SetNowLine(1, 0);
    LS_SetNowLine(2, 1);
    copy_draw_arrow();
}

int ccr_create(int on)
{
    if (!on)
        return 1;
    ccrOpen();
    // Has to come after ccrOpen, whose list build enables Copy and Swap again.
    if (ccrLocked())
        for (int id : {49, 50, 54})
            BT_SetDisable(id, 1);
    return 0;
}
int ccr9444x_create(int on)
{
    if (!on)
        return 1;
    ccrOpen();
    return 0;
}

// Keeps the two lists on different rows. Both rows of CopyCcr have no flags and are thus available
// in every mode, so no grey-out follows a selection.
int ccrProc(int type, MsgArg ax, MsgArg bx, bool lockable)
{
    if (type == LMSG_BTNSEL) {
        // The lock is asked again at each press, so it also holds if the mode changed after the
        // page was opened and its buttons were set.
        if (!(lockable && ccrLocked()))
            copy_buttonsel(type, ax, bx);
        return 0;
    }
    const int side = copy_select(type, ax, bx, false);
    // Anything but a valid row choice ends here, and so does a table without exactly two rows, for
    // which the rule below would not work.
    if (!side || CopyMax != 2)
        return 0;
    int& other = side == 1 ? SelectB : SelectA;
    // copy_select has already stored the chosen row, so the other side gets the remaining one:
    // choosing row 1 on the left sets the right to row 0 and its knob to 1.
    other = 1 - (side == 1 ? SelectA : SelectB);
    const int otherSide = 3 - side;
    NB_SetVar(otherSide, other + 1);
    LS_SetNowLine(otherSide, other);
    LS_RedrawData(otherSide);
    return 0;
}
int ccr_proc(int t, MsgArg a, MsgArg b, MsgArg, MsgArg) { return ccrProc(t, a, b, true); }
// The page that uses this is not subject to ccrLocked: its buttons work in the modes where those
// of ccr_proc do not.
int ccr9444x_proc(int t, MsgArg a, MsgArg b, MsgArg, MsgArg) { return ccrProc(t, a, b, false); }
}  // namespace

// The message handler comes first and the create function second, in this and the following
// definitions.
ProcDef pc_copy_me = {me_proc, me_create};
ProcDef pc_copy_key = {key_proc, key_create};
ProcDef pc_copy_wipe = {wipe_proc, wipe_create};
ProcDef pc_copy_fxuwipe = {fxuwipe_proc, fxuwipe_create};
ProcDef pc_copy_matte = {matte_proc, matte_create};
ProcDef pc_copy_fxu = {fxu_proc, fxu_create};
ProcDef pc_copy_ccr = {ccr_proc, ccr_create};
ProcDef pc_copy_ccr_9444x = {ccr9444x_proc, ccr9444x_create};

// ================================================================ page rows

extern ButtonDef bt_copy_fc[];
extern ListDef ls_copy_fc_xxx[];
extern KnobDef nb_copy_fc_xxx[];

#define CS_NAMES(last) PAGE_NAMES("Copy/Swap", "Copy/Swap", last)
// The tab number goes to hf_copy to mark the page within the group. The list definition must suit
// the controller: ls_copy_xxx for create_list, ls_copy_rcm_xxx for create_list_with_basename.
#define CS_PAGE(id, last, tab, bt, ls, pc)                                                              \
    PAGE_ROW(id, CS_NAMES(last),                                                                         \
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_copy, 1),                 \
                        PAGE_SLOT(OBJ_HF, hf_copy, tab), PAGE_SLOT(OBJ_BT, bt, 0), PAGE_SLOT(OBJ_LS, ls, 0), \
                        PAGE_SLOT(OBJ_NB, nb_copy_xxx, 0), PAGE_SLOT(OBJ_PC, pc, 0)))
// These pages belong to the CCR group, so they use its vf_ccr frame and have no hf_copy row, while
// buttons, lists and knobs are the shared ones.
#define CCR_PAGE(id, tab, pc)                                                                         \
    PAGE_ROW(id, PAGE_NAMES("CCR", "Copy/Swap"),                                                       \
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_ccr, tab),              \
                        PAGE_SLOT(OBJ_BT, bt_copy_xxx, 0), PAGE_SLOT(OBJ_LS, ls_copy_xxx, 0),          \
                        PAGE_SLOT(OBJ_NB, nb_copy_xxx, 0), PAGE_SLOT(OBJ_PC, pc, 0)))
// Both Wipe pages use the same controller and differ in their buttons. wipe_create tells them
// apart by the page number 0x31130100, so that number must stay the same in both places.
const PageRecord PageRows_OpSetup[] = {
    CCR_PAGE(0x24310000, 3, &pc_copy_ccr),
    CCR_PAGE(0x24510000, 5, &pc_copy_ccr_9444x),
    CS_PAGE(0x31110000, "M/E", 1, bt_copy_xxx, ls_copy_xxx, &pc_copy_me),
    CS_PAGE(0x31120000, "Key", 2, bt_copy_xxx, ls_copy_rcm_xxx, &pc_copy_key),
    CS_PAGE(0x31130000, "Wipe", 3, bt_copy_wipe, ls_copy_rcm_xxx, &pc_copy_wipe),
    CS_PAGE(0x31130100, "Wipe", 3, bt_copy_wipe_mp2, ls_copy_rcm_xxx, &pc_copy_wipe),
    CS_PAGE(0x31140000, "FXU Wipe", 4, bt_copy_fxuwipe, ls_copy_rcm_xxx, &pc_copy_fxuwipe),
    CS_PAGE(0x31150000, "Matte", 5, bt_copy_xxx, ls_copy_rcm_xxx, &pc_copy_matte),
    CS_PAGE(0x31160000, "Color", 6, bt_copy_xxx, ls_copy_rcm_xxx, &pc_copy_color),
    CS_PAGE(0x31170000, "FXU", 7, bt_copy_fxu, ls_copy_xxx, &pc_copy_fxu),
    PAGE_GROUP_ROW(0x31210000, PAGE_NAMES("Copy/Swap", "Copy", "Format Converter"),
                   PAGE_MAIN_FRAME(vf_copy, 2, hf_copy_fc, 1), PAGE_BT(bt_copy_fc), PAGE_LS(ls_copy_fc_xxx),
                   PAGE_NB(nb_copy_fc_xxx), PAGE_PC(pc_copy_fc)),
    PAGE_ROWS_END,
};
#undef CCR_PAGE
#undef CS_PAGE
#undef CS_NAMES
