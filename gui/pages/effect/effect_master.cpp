// The master timeline registers, layer views, layer selector and block rules shared by the
// master timeline pages (see effect_master.h).
#include "pages/effect/effect_master.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "draw/graphics.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "pages/opkit/effect_region.h"
#include "util/runner.h"
#include "widgets/nb.h"
#include "widgets/rows.h"

MasterRecord Master[MASTER_REGS];

#define NONE {-1, ""}
#define USR(k) {3 + (k), "USR" #k}
#define FXU(k) {11 + (k), "FXU" #k}
#define DEV(k) {21 + (k), "DEV" #k}
// The number in an entry is an index into MasterRecord::effect. USR(1) gives slot 4, FXU(8) slot
// 19 and DEV(12) slot 33. Rows 1 to 4 match the layer numbers directly, while the Misc layer is
// gathered from rows 0 and 5 by columnSlot.
const LayerView LayerTblOrg = {
    {{0, "ME1"}, {1, "ME2"}, {2, "ME3"}, {3, "P/P"}, NONE, {20, "PBUS"}, {21, "GPI"}, NONE},
    {USR(1), USR(2), USR(3), USR(4), USR(5), USR(6), USR(7), USR(8)},
    {FXU(1), FXU(2), FXU(3), FXU(4), FXU(5), FXU(6), FXU(7), FXU(8)},
    {DEV(1), DEV(2), DEV(3), DEV(4), DEV(5), DEV(6), DEV(7), DEV(8)},
    {DEV(9), DEV(10), DEV(11), DEV(12), NONE, NONE, NONE, NONE},
    {NONE, NONE, NONE, NONE, NONE, {38, "MCRO"}, NONE, NONE},
};
// Adds the Sub slots 34 to 37 as row 1, so slots 0 to 38 appear here once each. The extra row
// shifts the others: USR is row 2 here but row 1 in LayerTblOrg, so a layer number can't index
// this table.
const LayerView MP2LayerTblOrg = {
    {{0, "ME1"}, {1, "ME2"}, {2, "ME3"}, {3, "P/P"}, NONE, {20, "PBUS"}, {21, "GPI"}, NONE},
    {{34, "ME1 Sub"}, {35, "ME2 Sub"}, {36, "ME3 Sub"}, {37, "P/P Sub"}, NONE, NONE, NONE, NONE},
    {USR(1), USR(2), USR(3), USR(4), USR(5), USR(6), USR(7), USR(8)},
    {FXU(1), FXU(2), FXU(3), FXU(4), FXU(5), FXU(6), FXU(7), FXU(8)},
    {DEV(1), DEV(2), DEV(3), DEV(4), DEV(5), DEV(6), DEV(7), DEV(8)},
    {DEV(9), DEV(10), DEV(11), DEV(12), NONE, {38, "MCRO"}, NONE, NONE},
};
#undef NONE
#undef USR
#undef FXU
#undef DEV
// Zeroed until Master_ResetState copies the pristine tables in. A zeroed entry would mean slot 0,
// a real slot, and not an empty column.
LayerView LayerTbl, MP2LayerTbl;

namespace {
// The block rules are those of the effect register lists over 99 registers; the family keeps
// the master pages' own starts and block size.
EffectFamily gFam;
}  // namespace

// These names are aliases of fields in gFam, so a page that assigns MasterListSel also changes
// what the effect_* block rules work on.
int& MasterListSel = gFam.ListSelC;
int& MasterListSel1 = gFam.ListSelA;
int& MasterListSel2 = gFam.ListSelB;
int& MasterListNum = gFam.ListNum;
int Layer = 0, Layer_redraw = 1;
int MasterWOName = 0;

const char* const MasterListPath = "Effect@Master Timeline@Store/Recall@List";

#define MASTER_COLS_11 LS_COLS("No", "Name", "L/E", "", "", "", "", "", "", "", "")
#define MASTER_WIDTHS_11 LS_COLS(30, 110, 50, 45, 45, 45, 45, 45, 45, 45, 45)
ListDef ls_effect_mastertl_store[] = {
    LS_ROW(1, 11, 12, 100, 76, MASTER_COLS_11, MASTER_WIDTHS_11, LS_COLS(1, 1, 1, 999), 0, 1, 0, 76, 363, 0),
    LS_END,
};
// The "AR" heading is replaced when master_single_init writes the headings of columns 3 to 10 for
// the shown layer.
ListDef ls_effect_mastertl_single[] = {
    LS_ROW(1, 11, 12, 100, 76, LS_COLS("No", "Name", "L/E", "AR", "", "", "", "", "", "", ""),
           MASTER_WIDTHS_11, LS_COLS(1, 1, 1, 999), 0, 0, 1, 76, 363, 1),
    LS_END,
};
ListDef ls_effect_mastertl_rename[] = {
    LS_ROW(1, 11, 12, 100, 76, MASTER_COLS_11, MASTER_WIDTHS_11, LS_COLS(1, 1, 1, 999), 0, 1, 0, 76, 363, 0),
    LS_END,
};
ListDef ls_effect_mastertl_dual[] = {
    LS_ROW(1, 3, 12, 100, 86, LS_COLS("No", "Name", "L/E"), LS_COLS(30, 110, 90), LS_COLS(1, 1, 999), 0, 0, 1,
           86, 373, 1),
    LS_ROW(2, 3, 12, 420, 86, LS_COLS("No", "Name", "L/E"), LS_COLS(30, 110, 90), LS_COLS(1, 1, 999), 0, 0, 1,
           86, 373, 1),
    LS_END,
};
#undef MASTER_COLS_11
#undef MASTER_WIDTHS_11

namespace {

const int kRegionCols = 8;  // columns 3 to 10 of the single list
// Text of the region cells. master_list_tly rewrites these buffers in place and then asks for a
// redraw without passing the pointers to the list again.
char gCell[MASTER_REGS][kRegionCols][12];

// Master slot shown in region column c (0-7) at the shown layer; -1 for an empty column.
int columnSlot(int c)
{
    // Main and Sub alternate: c % 2 picks the table row and c / 2 the entry. Column 5 gives row 1,
    // entry 2, which is slot 36, "ME3 Sub".
    if (Layer == 0)
        return MP2LayerTbl[c % 2][c / 2].slot;
    if (Layer >= 1 && Layer <= 4)
        return LayerTbl[Layer][c].slot;
    // Misc has three columns from two table rows: PBUS (slot 20), GPI (slot 21) and MCRO (slot
    // 38). Columns 3 to 7 fall through to -1.
    if (Layer == 5) {
        if (c < 2)
            return LayerTbl[0][5 + c].slot;
        if (c == 2)
            return LayerTbl[5][5].slot;
    }
    return -1;
}

const char* columnHeader(int c)
{
    static const char* const kLayer0[kRegionCols] = {"ME1", "Sub", "ME2", "Sub", "ME3", "Sub", "P/P", "Sub"};
    static const char* const kLayer5[kRegionCols] = {"PBUS", "GPI", "MCRO", "", "", "", "", ""};
    if (Layer == 0)
        return kLayer0[c];
    if (Layer == 5)
        return kLayer5[c];
    // A page that sets a slot to -1 in LayerTbl blanks the heading here and the cells in
    // fillRegionCells, even though the label is still in the table.
    const LayerEntry& e = LayerTbl[Layer][c];
    return e.slot < 0 ? "" : e.label;
}

void fillRegionCells(int r)
{
    for (int c = 0; c < kRegionCols; ++c) {
        const int slot = columnSlot(c);
        gCell[r][c][0] = 0;
        // The text is cleared first, so a slot without a number shows blank. Negative numbers,
        // which the edit page keeps for re-assignment, stay blank too.
        if (slot >= 0 && slot < MASTER_SLOTS && Master[r].effect[slot] >= 1)
            snprintf(gCell[r][c], sizeof gCell[r][c], "%d", (int)Master[r].effect[slot]);
    }
}

void setNameCells(int list, int r)
{
    LS_SetData(list, 0, r, NumStr((unsigned)r + 1));
    LS_SetData(list, 1, r, Master[r].name);
    LS_SetData(list, 2, r, Master[r].status);
}

void showKnob(int id, int v) { NB_SetVar(id, v); }

}  // namespace

void master_set_exist(int r)
{
    if (r < 0 || r >= MASTER_REGS)
        return;
    const int status = Master[r].status[0] == 'E' ? LST_GREY : LST_NORMAL;
    LS_SetHStatus(1, r, status);
    LS_SetHStatus(2, r, status);
}

void master_single_init()
{
    for (int c = 0; c < kRegionCols; ++c)
        LS_SetHeadStr(1, 3 + c, columnHeader(c));
    // List columns 5 and 6 are region columns 2 and 3, which are FXU3 and FXU4 on layer 2. The
    // calls are made for other layers as well, with 0, so that leaving the FXU layer enables the
    // headings again.
    const int grey = GL_FxuModel[0] == 5 && Layer == 2;
    LS_HeaderDisable(1, 5, grey);
    LS_HeaderDisable(1, 6, grey);
    LS_SetNData(1, MASTER_REGS);
    for (int r = 0; r < MASTER_REGS; ++r) {
        setNameCells(1, r);
        fillRegionCells(r);
        for (int c = 0; c < kRegionCols; ++c)
            LS_SetData(1, 3 + c, r, gCell[r][c]);
        master_set_exist(r);
    }
    Layer_redraw = 1;
}

void master_dual_init()
{
    for (int list = 1; list <= 2; ++list) {
        LS_SetNData(list, MASTER_REGS);
        for (int r = 0; r < MASTER_REGS; ++r)
            setNameCells(list, r);
    }
    for (int r = 0; r < MASTER_REGS; ++r)
        master_set_exist(r);
}

int master_list_tly(const char* value)
{
    // A line has 43 fields: register number, name, two status fields and 39 effect numbers in slot
    // order. A shorter line is dropped before Master is touched.
    if (!value)
        return -1;
    char copy[512];
    // SplitVars takes a writable buffer and value is const, so it works on a copy.
    qlx_strncpy(copy, value, sizeof copy);
    char* v[4 + MASTER_SLOTS];
    if (SplitVars(copy, v, 4 + MASTER_SLOTS) < 4 + MASTER_SLOTS)
        return -1;
    const int n = atoi(v[0]);
    if (n < 1 || n > MASTER_REGS)
        return -1;
    MasterRecord& m = Master[n - 1];
    qlx_strncpy(m.name, v[1], sizeof m.name);
    qlx_strncpy(m.status, v[2], sizeof m.status);
    // A non-empty fourth field overrides the third. With "E" then "L" the status ends as "L", so
    // the row counts as locked and is not greyed.
    if (v[3][0])
        qlx_strncpy(m.status, v[3], sizeof m.status);
    for (int k = 0; k < MASTER_SLOTS; ++k)
        m.effect[k] = atoi(v[4 + k]);
    // Only the cells of the shown layer are rebuilt. The other layers are formatted from Master
    // when master_layer_sel switches to them.
    fillRegionCells(n - 1);
    master_set_exist(n - 1);
    // Both lists are redrawn because single-list and two-list pages share this function.
    LS_RedrawData(1);
    LS_RedrawData(2);
    return n - 1;
}

// ---- layer selector ---------------------------------------------------------------------------

void master_layer_draw()
{
    if (!Layer_redraw)
        return;
    static const char* const kCaption[MASTER_LAYERS] = {"M/E,\nP/P", "User", "FXU", "DEV\n  1-8", "DEV\n  9-12",
                                                        "Misc"};
    // Buttons are 70 pixels apart. The shown one gets a dark caption moved one pixel right and
    // down, which makes it look pressed.
    for (int i = 0; i < MASTER_LAYERS; ++i) {
        const bool shown = i == Layer;
        TDL_Put(130 + 70 * i, 370, shown ? G_PSELm_on : G_PSELm_off);
        if (shown)
            TDL_Symbol(138 + 70 * i, 381, kCaption[i], 4, 0x000000);
        else
            TDL_Symbol(137 + 70 * i, 380, kCaption[i], 4, 0xFFFFFF);
    }
    TDL_UpdateRect(130, 370, 130 + 70 * (MASTER_LAYERS - 1) + 60, 415);
    Layer_redraw = 0;
}

void master_layer_sel(int layer)
{
    if (layer < 0 || layer >= MASTER_LAYERS)
        return;
    // Layer has to be set before the refill, since columnSlot and columnHeader read it.
    Layer = layer;
    Layer_redraw = 1;
    master_single_init();
}

int master_layer_touch(int x, int y)
{
    if (y < 370 || y > 415)
        return 0;
    // A button takes touches over 60 pixels and leaves a gap of 10: x = 189 selects layer 0, x =
    // 195 nothing and x = 200 layer 1.
    for (int i = 0; i < MASTER_LAYERS; ++i)
        if (x >= 130 + 70 * i && x < 190 + 70 * i) {
            master_layer_sel(i);
            return 1;
        }
    return 0;
}

// ---- block rules ------------------------------------------------------------------------------

void master_single_list_sel(int r) { effect_single_list_sel(gFam, r); }
void master_single_knob_list(int v) { effect_single_knob_list(gFam, v); }
void master_single_knob_num(int v) { effect_single_knob_num(gFam, v); }
void master_single_list_all() { effect_single_list_all(gFam); }
void master_dual_list1_sel(int r) { effect_dual_list1_sel(gFam, r); }
void master_dual_list2_sel(int r) { effect_dual_list2_sel(gFam, r); }
void master_dual_knob_list1(int v) { effect_dual_knob_list1(gFam, v); }
void master_dual_knob_list2(int v) { effect_dual_knob_list2(gFam, v); }
void master_dual_knob_num(int v) { effect_dual_knob_num(gFam, v); }
void master_dual_list_all(int list) { effect_dual_list_all(gFam, list); }

void master_single_open_blocks()
{
    // The start value -1 means no row has been chosen yet. A block needs a real first row, so it
    // becomes row 0 before the block rules run.
    if (MasterListSel < 0)
        MasterListSel = 0;
    effect_single_open_blocks(gFam);
    showKnob(1, MasterListSel + 1);
    showKnob(3, MasterListNum);
    // A block of 99 rows covers the whole list, and that is when ALL is shown as set.
    LS_SetALL(1, MasterListNum > 98);
}

void master_dual_open_blocks()
{
    effect_dual_open_blocks(gFam);
    showKnob(1, MasterListSel1 + 1);
    showKnob(2, MasterListSel2 + 1);
    showKnob(3, MasterListNum);
    LS_SetALL(1, MasterListNum > 98);
    LS_SetALL(2, MasterListNum > 98);
}

// ---- user FXU wipe ranges ---------------------------------------------------------------------

int effxxx_exist(int j, int paneRow, int (*exists)(int group, int index))
{
    // The position of an id in its table is also the group number given to exists, so the order
    // matters. Dual link checks four groups, otherwise two are checked.
    static const int kDualLink[4] = {0x700, 0x701, 0x702, 0x703};
    static const int kSingle[2] = {0x400, 0x401};
    const bool dual = isDualProc_DualLink() != 0;
    const int* ids = dual ? kDualLink : kSingle;
    const int n = dual ? 4 : 2;
    for (int g = 0; g < n; ++g) {
        const int s = PaneRegion_IsSelected(paneRow, ids[g]);
        // One selected group that holds the register is enough, and the search stops there.
        if ((s == 1 || s == 2) && exists(g, j))
            return 1;
    }
    return 0;
}

void Master_ResetState()
{
    memset(Master, 0, sizeof Master);
    memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
    memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
    // The values are positional, so they must follow the field order of EffectFamily. A field
    // added in the middle would shift the later ones.
    gFam = EffectFamily{0, MASTER_REGS, 0, 0, 0, 0, 0, -1, 1, 0, 0, 0};
    Layer = 0;
    Layer_redraw = 1;
    MasterWOName = 0;
    memset(gCell, 0, sizeof gCell);
    MasterEdit_ResetState();
}

namespace {
// Defined last so that its constructor runs after the objects above it in this file are
// initialised. It runs before main and also calls MasterEdit_ResetState, so the state reset there
// must not depend on initialisers that run later in another file.
struct StartState {
    StartState() { Master_ResetState(); }
} gStart;
}  // namespace
