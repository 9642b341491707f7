// Shotbox > Register: the Store/Recall page with its Edit page, and the Lock, Copy, Move, Swap,
// Delete and Rename pages of the shotbox registers (see shotbox.h). The panel stores each
// register whole, so Copy, Move, Swap and Delete are built here from the held copy as Store and
// Rename lines, all queued before any list line can change that copy.
#include "pages/macros/shotbox.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/tdl.h"
#include "pages/macros/snapshot_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/editundo.h"
#include "widgets/rows.h"
#include "widgets/pagekit.h"

namespace shotbox {

// Holds the shotbox registers as the panel last reported them and builds the command lines that
// change them. Answers to the list path enter through shotbox_list_tly(), which fills Shotbox and
// redraws the lists. The list pages run through gFamily, whose callbacks turn the selection in
// Blocks into Store, Rename and Lock lines. The Edit page works on ShotboxEdit, a copy taken by
// edit_init(), and kEdit connects it to the shared store and undo code. Indexes into Shotbox start
// at 0, while register numbers in commands and on screen start at 1.
ShotboxRecord Shotbox[REGS];
ShotboxRecord ShotboxEdit, ShotboxUndo;

// Field index, caption, snapshot allowed, effect allowed.
#define NONE {-1, "", 0, 0}
#define BOTH(i, c) {i, c, 1, 1}
#define EFF(i, c) {i, c, 0, 1}
#define ROW0 BOTH(0, "ME1"), BOTH(1, "ME2"), BOTH(2, "ME3"), BOTH(3, "P/P"), NONE, EFF(20, "PBUS"), EFF(21, "GPI"), \
             {22, "RTR", 1, 0}
#define SUB BOTH(35, "ME1 Sub"), BOTH(36, "ME2 Sub"), BOTH(37, "ME3 Sub"), BOTH(38, "P/P Sub"), NONE, NONE, NONE, NONE
#define USR BOTH(4, "USR1"), BOTH(5, "USR2"), BOTH(6, "USR3"), BOTH(7, "USR4"), BOTH(8, "USR5"), BOTH(9, "USR6"), \
            BOTH(10, "USR7"), BOTH(11, "USR8")
#define FXU BOTH(12, "FXU1"), BOTH(13, "FXU2"), BOTH(14, "FXU3"), BOTH(15, "FXU4"), BOTH(16, "FXU5"), \
            BOTH(17, "FXU6"), BOTH(18, "FXU7"), BOTH(19, "FXU8")
#define DEV18 EFF(23, "DEV1"), EFF(24, "DEV2"), EFF(25, "DEV3"), EFF(26, "DEV4"), EFF(27, "DEV5"), EFF(28, "DEV6"), \
              EFF(29, "DEV7"), EFF(30, "DEV8")
#define DEV912 EFF(31, "DEV9"), EFF(32, "DEV10"), EFF(33, "DEV11"), EFF(34, "DEV12")
// The Edit grid, row by row, and the source for the list columns too. The first number of an entry
// indexes ShotboxRecord::field; -1 marks a cell with nothing behind it. The two flags decide which
// of Snapshot and Effect may be assigned: "GPI" takes effects only, "RTR" snapshots only.
const LayerView MP2LayerTblOrg = {{ROW0}, {SUB}, {USR}, {FXU}, {DEV18}, {DEV912, NONE, EFF(39, "MCRO"), NONE, NONE}};
const LayerView LayerTblOrg = {{ROW0},
                               {USR},
                               {FXU},
                               {DEV18},
                               {DEV912, NONE, NONE, NONE, NONE},
                               {NONE, NONE, NONE, NONE, NONE, EFF(39, "MCRO"), NONE, NONE}};
#undef NONE
#undef BOTH
#undef EFF
#undef ROW0
#undef SUB
#undef USR
#undef FXU
#undef DEV18
#undef DEV912
// Working copies, refilled by restoreTables(). reduceGrid() blanks entries in MP2LayerTbl, so
// readers must go through the copy and not the original.
LayerView LayerTbl, MP2LayerTbl;

EffectFamily Blocks = msnap_blocks();
int ShotboxWOName = 0, Layer = 0, Layer_redraw = 1;
// Select is nonzero for a chosen cell. Pushed is drawn as pressed while above 0, and
// msnap_grid_run_down() is given the elapsed time through gGrid on each tick.
int EditData_Select[EDIT_ROWS][ENTRIES], EditData_Pushed[EDIT_ROWS][ENTRIES];
int EditData_SwrAllPushed = 0, EditData_AllPushed = 0;
// EditRef is the field index of the reference cell, -1 for none. EditKnob tells which knob table
// is pushed: 0 none, 1 snapshot, 2 effect.
int EditRef = -1, EditKnob = 0, EditUndoEnable = 0, EditRegister_Redraw = 0, EditData_Redraw = 0;

namespace {

const char* const kListPath = "Shotbox@Register@Store/Recall@List";
const char* const kCurrentPath = "Shotbox@Register@Store/Recall@Current Register";
// One caption for each value of Layer, in the order that columnEntry() switches on.
const char* const kLayerCaption[LAYERS] = {"M/E,\nP/P", "User", "FXU", "DEV\n  1-8", "DEV\n  9-12", "Misc"};
const char kEmpty[1] = "";

// A shotbox field: empty, a snapshot register "S001" to "S099" or an effect "E001" to "E399".
bool shotboxField(const char* s)
{
    if (!s[0])
        return true;
    // The length test comes first, so the loop below can read three digits without passing the
    // end.
    if (strlen(s) != 4 || (s[0] != 'S' && s[0] != 'E'))
        return false;
    for (int i = 1; i < 4; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    // Number 0 is refused for both kinds: "S099" and "E399" pass, "S000", "S100" and "E400" do
    // not.
    const int v = atoi(s + 1);
    return v >= 1 && v <= (s[0] == 'S' ? 99 : 399);
}

// The list's layer columns: MP2LayerTbl entries (row, entry) of column c on each layer.
const LayerEntry* columnEntry(int c)
{
    static const LayerEntry kNone = {-1, "", 0, 0};
    switch (Layer) {
    // Layer 0 interleaves the first two rows so each program stands beside its Sub. Column 2 is
    // row 0, entry 1, "ME2"; column 3 is row 1, entry 1, "ME2 Sub".
    case 0: return &MP2LayerTbl[c % 2][c / 2];
    case 1:
    case 2:
    // Layers 1 to 3 are grid rows 2 to 4, because the Sub row has no layer of its own.
    case 3: return &MP2LayerTbl[Layer + 1][c];
    case 4: return c < 4 ? &MP2LayerTbl[5][c] : &kNone;
    // "Misc" gathers PBUS, GPI and RTR from the end of row 0, then MCRO from row 5; columns 4 to 7
    // stay empty.
    case 5: return c < 3 ? &MP2LayerTbl[0][5 + c] : c == 3 ? &MP2LayerTbl[5][5] : &kNone;
    default: return &kNone;
    }
}

const char* columnHeader(int c)
{
    static const char* const kLayer0[8] = {"ME1", "Sub", "ME2", "Sub", "ME3", "Sub", "P/P", "Sub"};
    // Layer 0 needs its own captions, since the table's "ME1 Sub" is shortened to "Sub" there.
    return Layer == 0 ? kLayer0[c] : columnEntry(c)->caption;
}

void bindCells(int r)
{
    for (int c = 0; c < 8; ++c) {
        const int f = columnEntry(c)->field;
        // Columns 0 to 3 belong to nameCells(), so the layer's eight columns begin at 4.
        LS_SetData(1, 4 + c, r, f >= 0 ? Shotbox[r].field[f] : kEmpty);
    }
}

void nameCells(int list, int r)
{
    LS_SetData(list, 0, r, NumStr((unsigned)r + 1));
    LS_SetData(list, 1, r, Shotbox[r].name);
    LS_SetData(list, 2, r, Shotbox[r].state);
    LS_SetData(list, 3, r, Shotbox[r].autorun);
}

// A register whose 40 fields are all empty is shown "E" and greyed, locked or not.
void shotbox_set_exist(int r)
{
    bool any = false;
    for (auto& f : Shotbox[r].field)
        any = any || f[0];
    if (!any)
        snprintf(Shotbox[r].state, sizeof Shotbox[r].state, "E");
    // Both lists get the status, whichever page is open, so callers need not know how many lists
    // are shown.
    LS_SetHStatus(1, r, any ? LST_NORMAL : LST_GREY);
    LS_SetHStatus(2, r, any ? LST_NORMAL : LST_GREY);
}

}  // namespace

int shotbox_list_tly(const char* value)
{
    char copy[512];
    char* f[LINE_FIELDS];
    // The line has four leading parts (register, name, state, auto run) and then the fields, which
    // shotboxField() checks. A negative result leaves the held copy untouched.
    const int r = msnap_split("Shotbox", value, copy, sizeof copy, f, LINE_FIELDS, false, 4, shotboxField);
    if (r < 0)
        return -1;
    ShotboxRecord& s = Shotbox[r];
    qlx_strncpy(s.name, f[1], sizeof s.name);
    qlx_strncpy(s.state, f[2], sizeof s.state);
    qlx_strncpy(s.autorun, f[3], sizeof s.autorun);
    for (int k = 0; k < FIELDS; ++k)
        qlx_strncpy(s.field[k], f[4 + k], sizeof s.field[k]);
    // Must follow the copying: it judges the new fields and may replace the state just stored with
    // "E".
    shotbox_set_exist(r);
    LS_RedrawData(1);
    LS_RedrawData(2);
    return r;
}

// Prepares the one-list pages for the current Layer. The headers and the bound cells both come
// from columnEntry(), so a layer change has to run this again to keep them in step.
void shotbox_single_init()
{
    for (int c = 0; c < 8; ++c)
        LS_SetHeadStr(1, 4 + c, "");
    for (int c = 0; c < 8; ++c)
        LS_SetHeadStr(1, 4 + c, columnHeader(c));
    // The call is made on every layer, with 0 away from layer 2, so headers disabled on the FXU
    // layer are enabled again elsewhere.
    if (GL_FxuModel[0] == 5) {
        LS_HeaderDisable(1, 6, Layer == 2);
        LS_HeaderDisable(1, 7, Layer == 2);
    }
    LS_SetNData(1, REGS);
    for (int r = 0; r < REGS; ++r) {
        nameCells(1, r);
        bindCells(r);
        shotbox_set_exist(r);
    }
    Layer_redraw = 1;
}

// Prepares the two-list pages, where both lists show the same registers through the four name
// columns and no layer columns.
void shotbox_dual_init()
{
    for (int list = 1; list <= 2; ++list) {
        LS_SetNData(list, REGS);
        for (int r = 0; r < REGS; ++r)
            nameCells(list, r);
    }
    for (int r = 0; r < REGS; ++r)
        shotbox_set_exist(r);
}

namespace {

// The list comes from the panel's answer to the read line alone: no cached line is shown.
void readList() { Net_SendCommandFormat("read %s", kListPath); }

// The Store line of register n from a record; null clears it (no auto run, 40 empty fields).
void storeLine(int n, const ShotboxRecord* from)
{
    // Carries the register number, the auto run flag and the fields, each after a comma. Name and
    // lock state are not part of it, which is why callers that change a name add a Rename line.
    std::string line = "put Shotbox@Register@Store/Recall@Edit@Store#" + std::to_string(n) + "," +
                       Bool(from && from->autorun[0] == 'A');
    for (int k = 0; k < FIELDS; ++k) {
        line += ",";
        // The comma is added even for an empty field, since a field is known by its position.
        if (from)
            line += from->field[k];
    }
    Net_SendCommand(line.c_str());
}

void renameLine(int n, const char* name) { Net_SendCommandFormat("put Shotbox@Register@Rename@Rename#%d,%s", n, name); }

void clearAndNumber(int n)
{
    // With W/o Name on, the register is emptied but its name is left alone; otherwise register 7
    // is renamed to its own number.
    storeLine(n, nullptr);
    if (!ShotboxWOName)
        renameLine(n, NumStr((unsigned)n));
}

// ================================================================ edit page

#define LOCAL_EDIT "LOCAL@Shotbox@Register@Store/Recall@Edit@"

// The last row gives up cells 6 and 7 to SWR ALL and ALL. With cells 70 wide from x 120, those two
// start at 540 and 610, the positions used in drawGrid().
int columns(int r) { return r == EDIT_ROWS - 1 ? 6 : ENTRIES; }
const LayerEntry& entry(int r, int k) { return MP2LayerTbl[r][k]; }
// Gives -1 for a place past the row's end as well as for an entry without a field, so callers have
// one test for "no cell".
int cellField(int r, int k) { return k < columns(r) ? entry(r, k).field : -1; }
bool editLocked() { return ShotboxEdit.state[0] == 'L'; }
// No selection, a negative ListSelC, counts as the first register, so the index is usable at once.
int current() { return Blocks.ListSelC < 0 ? 0 : Blocks.ListSelC; }
// SWR ALL: the M/E and P/P cells, their Sub programs and the user regions.
bool switcherCell(int r, int k) { return r == 0 ? k <= 4 : r == 1 || r == 2; }

void refresh() { edit_buttons(); }
// Hands the shared grid code this page's selection arrays, flags and callbacks; refresh() leads
// back to edit_buttons().
MsnapGrid gGrid = {EDIT_ROWS,        EditData_Select, EditData_Pushed, &EditData_SwrAllPushed, &EditData_AllPushed,
                   &EditData_Redraw, cellField,       switcherCell,    refresh,                370};

void drawStrip()
{
    msnap_strip_draw(current() + 1, ShotboxEdit.name, editLocked());
    // The caption is drawn in both states, white when auto run is on and black when it is off.
    TDL_Symbol(600, 90, "Auto Run", 4, ShotboxEdit.autorun[0] == 'A' ? 0xFFFFFF : 0x000000);
    TDL_UpdateRect(600, 80, 680, 110);
}

void drawCell(int r, int k)
{
    // Cells are 70 apart across and 50 down: row 2, cell 3 ("USR4") starts at 330, 220.
    const int x = 120 + 70 * k, y = 120 + 50 * r;
    const int f = cellField(r, k);
    if (f < 0) {
        msnap_cell_blank(x, y);
        return;
    }
    char caption[16];
    // Plain captions get a colon before the value, as in "ME1:"; the longer Sub captions go
    // without it.
    snprintf(caption, sizeof caption, strstr(entry(r, k).caption, "Sub") ? "%s" : "%s:", entry(r, k).caption);
    msnap_cell_draw(x, y, EditData_Select[r][k] != 0, EditData_Pushed[r][k] > 0, caption, ShotboxEdit.field[f], 4);
}

void drawGrid()
{
    for (int r = 0; r < EDIT_ROWS; ++r)
        for (int k = 0; k < columns(r); ++k)
            drawCell(r, k);
    msnap_all_draw(540, 370, EditData_SwrAllPushed > 0, "SWR\nALL", 554, 378);
    msnap_all_draw(610, 370, EditData_AllPushed > 0, "ALL", 627, 385);
    EditData_Redraw = 0;
}

void tick(int ms)
{
    // Drawing comes before the run-down, so a newly pushed cell is drawn with its count still as
    // set.
    if (EditRegister_Redraw) {
        EditRegister_Redraw = 0;
        drawStrip();
    }
    if (EditData_Redraw)
        drawGrid();
    msnap_grid_run_down(gGrid, ms);
}

bool isEdit(MsgArg ax, const char* last)
{
    return IsPath(ax, (std::string(LOCAL_EDIT) + last).c_str());
}

void restoreTables()
{
    memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
    memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
}

void reduceGrid()
{
    // Starts again from the full table, so repeated calls do not add up. A cell set to -1 is drawn
    // blank and has no field for cellField() to return.
    memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
    msnap_reduce_grid([](int r, int k) { MP2LayerTbl[r][k].field = -1; });
}

// Calls fn(entry, field text) for every selected cell with a field.
template <typename F>
void eachSelected(F fn)
{
    // The text passed to fn is the field inside ShotboxEdit itself, so callbacks edit the working
    // copy in place and Shotbox stays as reported.
    msnap_grid_each(gGrid, [&](int r, int k, int f) { fn(entry(r, k), ShotboxEdit.field[f]); });
}

}  // namespace

// Both edit tables use row 3 and the same panel knob, so edit_buttons() can set the value without
// asking which one is pushed.
KnobDef nb_shotbox_register_store_edit_snapshot[] = {
    NB_ROW(3, "Snapshot", NBF_INT, 1, 99, "Panel@Common@Knob2", 7),
    NB_END,
};
KnobDef nb_shotbox_register_store_edit_effect[] = {
    NB_ROW(3, "Effect", NBF_INT, 1, 399, "Panel@Common@Knob2", 7),
    NB_END,
};

void edit_init()
{
    // Drops unsaved edits, because the working copy is overwritten with the held register.
    // Clearing the grid also matters, as a selection refers to the former contents.
    ShotboxEdit = Shotbox[current()];
    msnap_grid_clear(gGrid);
    EditUndoEnable = 0;
    EditRegister_Redraw = EditData_Redraw = 1;
}

// Brings buttons, lamps and knob in line with the selection and the working copy. It has to run
// after each change to either, since EditRef and EditKnob, which the assign functions rely on, are
// set here.
void edit_buttons()
{
    bool snapshot = false, effect = false;
    // One selected cell that allows a kind is enough to enable its button; cells that do not allow
    // it are skipped when assigning.
    eachSelected([&](const LayerEntry& e, char*) {
        snapshot = snapshot || e.snapshot;
        effect = effect || e.effect;
    });
    BT_SetDisable(49, snapshot ? 0 : 1);
    BT_SetDisable(50, effect ? 0 : 1);
    EditRef = msnap_grid_ref(gGrid);
    // The reference cell alone decides the lit button and the knob kind, even if other selected
    // cells differ.
    const char kind = EditRef >= 0 ? ShotboxEdit.field[EditRef][0] : 0;
    const int wanted = kind == 'S' ? 1 : kind == 'E' ? 2 : 0;
    SendDummyTally(LOCAL_EDIT "Assign", wanted == 1 ? "Snapshot" : wanted == 2 ? "Effect" : "null");
    // The old table is popped before a new one is pushed, so no more than one is on top of the
    // page's own. Staying on the same kind touches neither.
    if (wanted != EditKnob) {
        if (EditKnob)
            NB_PopTable();
        if (wanted)
            NB_PushTable(wanted == 1 ? nb_shotbox_register_store_edit_snapshot : nb_shotbox_register_store_edit_effect);
        EditKnob = wanted;
    }
    // A nonzero EditKnob implies a valid EditRef, as both come from the same reference; "E120"
    // sets the knob to 120.
    if (EditKnob)
        NB_SetVar(3, atoi(ShotboxEdit.field[EditRef] + 1));
    SendDummyTally(LOCAL_EDIT "Auto Run", Bool(ShotboxEdit.autorun[0] == 'A'));
    BT_SetDisable(53, EditUndoEnable ? 0 : 1);
}

void edit_data_sel(int r, int k) { msnap_grid_cell(gGrid, r, k); }
void edit_swrall_sel() { msnap_grid_swrall(gGrid); }
void edit_all_sel() { msnap_grid_all(gGrid); }

// Acts as a toggle on the reference cell's kind: choosing the kind it already has clears every
// selected cell, and choosing the other kind fills the cells that allow it with number 1.
void edit_assign_sel(const char* kind)
{
    if (!kind)
        return;
    const bool snapshot = strcmp(kind, "Snapshot") == 0;
    if (!snapshot && strcmp(kind, "Effect") != 0)
        return;
    // A locked register gives a warning here, but the change to the working copy goes on.
    if (editLocked())
        msnap_locked_warning();
    const char ref = EditRef >= 0 ? ShotboxEdit.field[EditRef][0] : 0;
    if (ref != 'S' && snapshot) {
        // With the reference at "E005", Snapshot turns it into "S001" if allowed. A selected cell
        // already holding "S012" keeps its number.
        eachSelected([](const LayerEntry& e, char* f) {
            if (e.snapshot && f[0] != 'S')
                snprintf(f, 5, "S001");
        });
    } else if (ref == 'E' || snapshot) {
        // Reached when reference and request agree, "S" with Snapshot or "E" with Effect; fields
        // of the other kind are emptied too.
        eachSelected([](const LayerEntry&, char* f) { f[0] = 0; });
    } else {
        eachSelected([](const LayerEntry& e, char* f) {
            if (e.effect && f[0] != 'E')
                snprintf(f, 5, "E001");
        });
    }
    EditData_Redraw = 1;
    edit_buttons();
}

void edit_knob_assign(int v)
{
    // The limit follows the pushed table, matching the ranges that shotboxField() accepts.
    if (EditKnob == 0 || v < 1 || v > (EditKnob == 1 ? 99 : 399))
        return;
    const char kind = EditKnob == 1 ? 'S' : 'E';
    eachSelected([&](const LayerEntry& e, char* f) {
        // Changes selected fields already of the knob's kind, leaving empty ones and the other
        // kind alone. Value 7 on the snapshot knob writes "S007", and the remainder keeps the
        // number within the three digits the field has room for.
        if ((kind == 'S' ? e.snapshot : e.effect) && f[0] == kind)
            snprintf(f, 5, "%c%03u", kind, (unsigned)v % 1000u);
    });
    EditData_Redraw = 1;
}

void edit_autorun_sel()
{
    // The first letter is what counts later: drawStrip(), edit_buttons() and storeLine() all test
    // for "A".
    snprintf(ShotboxEdit.autorun, sizeof ShotboxEdit.autorun, "%s", ShotboxEdit.autorun[0] == 'A' ? "" : "AR");
    EditRegister_Redraw = 1;
    edit_buttons();
}

// Sends only the register number, so edits not yet stored are not part of the recall.
void edit_recall_sel() { Net_SendCommandFormat("put Shotbox@Register@Store/Recall@Edit@Recall#%d", current() + 1); }

namespace {

void otherButton(MsgArg ax, MsgArg)
{
    if (isEdit(ax, "Auto Run"))
        edit_autorun_sel();
    else if (isEdit(ax, "Recall"))
        edit_recall_sel();
}

// Filled by position, so the order must match EditUndoPage. It names the working and undo copies,
// the way to reach the held register, and the callbacks for locking, storing, drawing and input.
const EditUndoPage<ShotboxRecord> kEdit = {
    &ShotboxEdit, &ShotboxUndo, []() -> ShotboxRecord& { return Shotbox[current()]; }, EDITUNDO_FLAGS,
    &Blocks.ListSelC, REGS, kListPath, editLocked, msnap_locked_error,
    [](const ShotboxRecord& r) { storeLine(current() + 1, &r); }, edit_init, edit_buttons, restoreTables,
    reduceGrid, tick, [](int x, int y) { msnap_grid_touch(gGrid, x, y); },
    [](const char* value) { shotbox_list_tly(value); }, isEdit,
    [](MsgArg kind) { edit_assign_sel((const char*)kind); }, edit_knob_assign, otherButton,
};

int editCreate(int on) { return EditUndo_Create(kEdit, on); }
int editProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return EditUndo_Proc(kEdit, type, ax, bx); }

}  // namespace

void edit_store_sel() { EditUndo_Store(kEdit); }
void edit_undo_sel() { EditUndo_Undo(kEdit); }

namespace {

// ================================================================ list pages

bool locked(int r) { return r >= 0 && r < REGS && Shotbox[r].state[0] == 'L'; }
const char* nameOf(int r) { return Shotbox[r].name; }
void noModel5(bool) {}

// ListSelC is an index and ListNum a count: index 4 with count 3 sends lines for registers 5, 6
// and 7, and a count of 0 sends none.
void lockLines(const char* value)
{
    for (int n = Blocks.ListSelC + 1; n <= Blocks.ListSelC + Blocks.ListNum; ++n)
        Net_SendCommandFormat("put Shotbox@Register@Lock@%d#%s", n, value);
}

// Delete renames every register to its number, whatever W/o Name says.
void deleteLines()
{
    for (int n = Blocks.ListSelC + 1; n <= Blocks.ListSelC + Blocks.ListNum; ++n) {
        storeLine(n, nullptr);
        renameLine(n, NumStr((unsigned)n));
    }
}

void renameSelected(const char* name) { renameLine(Blocks.ListSelC + 1, name); }

// Store (and unless W/o Name, Rename) register d from the held copy of register index s.
void storeFrom(int d, int s)
{
    // Mind the two bases: d is a register number from 1, s an index from 0. The name goes in a
    // second line, left out when W/o Name is on.
    storeLine(d, &Shotbox[s]);
    if (!ShotboxWOName)
        renameLine(d, Shotbox[s].name);
}

void dualLines(int op)
{
    const int a = Blocks.ListSelA, b = Blocks.ListSelB, n = Blocks.ListNum;
    if (op == MSOP_COPY) {
        for (int i = 0; i < n; ++i)
            storeFrom(b + 1 + i, a + i);
    } else if (op == MSOP_MOVE) {
        // Every source is cleared first; the destinations come from the held copy, which no
        // list line changes before the whole sequence is queued, so overlapping ranges move.
        for (int i = 0; i < n; ++i)
            clearAndNumber(a + 1 + i);
        // Moving two registers from 1 to 2 first clears 1 and 2, then writes old 1 to 2 and old 2
        // to 3. Clearing afterwards would wipe the new register 2.
        for (int i = 0; i < n; ++i)
            storeFrom(b + 1 + i, a + i);
    } else if (op == MSOP_SWAP) {
        // No temporary is needed: both lines of a pair read the held copy, which the first line
        // does not alter.
        for (int i = 0; i < n; ++i) {
            storeFrom(a + 1 + i, b + i);
            storeFrom(b + 1 + i, a + i);
        }
    }
}

// The callbacks and state for the shared list page code, again by position; the two init functions
// serve the one-list and two-list pages.
MsnapFamily gFamily = {"LOCAL@Shotbox@Register@", kListPath, kCurrentPath, "Store/Recall", "Shotbox Delete", LAYERS,
                       kLayerCaption, &Blocks, &ShotboxWOName, &Layer, &Layer_redraw, shotbox_list_tly,
                       shotbox_single_init, shotbox_dual_init, readList, noModel5, nameOf, locked, lockLines,
                       deleteLines, renameSelected, dualLines};

}  // namespace

// Puts held data, layer tables, selection and flags back to their starting values. It sends
// nothing to the panel, so the registers stay blank until list lines arrive.
void ResetState()
{
    memset(Shotbox, 0, sizeof Shotbox);
    memset(&ShotboxEdit, 0, sizeof ShotboxEdit);
    memset(&ShotboxUndo, 0, sizeof ShotboxUndo);
    restoreTables();
    Blocks = msnap_blocks();
    ShotboxWOName = Layer = 0;
    Layer_redraw = 1;
    msnap_grid_clear(gGrid);
    EditRef = -1;
    EditKnob = EditUndoEnable = EditRegister_Redraw = EditData_Redraw = 0;
}

namespace {
struct StartState {
    // Runs during static initialisation. Being defined last in the namespace, it finds Blocks and
    // gGrid already set up.
    StartState() { ResetState(); }
} gStart;
}  // namespace

}  // namespace shotbox

// ================================================================ tables and page rows

MsnapFamily& shotbox_family() { return shotbox::gFamily; }

#define LOCAL_SB "LOCAL@Shotbox@Register@"
#define OP_RECT BT_RECT(112, 448, 196, 513)
// page is joined to the path at compile time, so it has to be a string literal; each page thereby
// gets its own W/o Name path.
#define WONAME(page) \
    BT_BUTTON(50, "W/o Name", nullptr, BTT_TOGGLE, BT_RECT(210, 448, 294, 513), LOCAL_SB page "@W/o Name#*")
ButtonDef bt_shotbox_register_store[] = {BT_JUMPTO(49, "Edit", nullptr, OP_RECT, "64110001"), BT_END};
// edit_buttons() enables and disables 49, 50 and 53 by number, and isEdit() matches the endings
// "Auto Run" and "Recall", so change these together.
ButtonDef bt_shotbox_register_store_edit[] = {
    BT_BUTTON(49, "Snapshot", "Assign", BTT_SELECT_CLEAR, OP_RECT, LOCAL_EDIT "Assign#Snapshot"),
    BT_BUTTON(50, "Effect", "Assign", BTT_SELECT_CLEAR, BT_RECT(210, 448, 294, 513), LOCAL_EDIT "Assign#Effect"),
    BT_BUTTON(51, "Auto Run", nullptr, BTT_TOGGLE, BT_RECT(308, 448, 392, 513), LOCAL_EDIT "Auto Run#*"),
    BT_BUTTON(52, "Store", "@Store", BTT_EXECUTE, BT_RECT(406, 448, 490, 513), LOCAL_EDIT "Store@Store#*"),
    BT_BUTTON(53, "Undo", "@Store", BTT_EXECUTE, BT_RECT(504, 448, 588, 513), LOCAL_EDIT "Store@Undo#*"),
    BT_BUTTON(54, "Recall", nullptr, BTT_EXECUTE, BT_RECT(602, 448, 686, 513), LOCAL_EDIT "Recall#*"),
    BT_END,
};
ButtonDef bt_shotbox_register_lock[] = {BT_BUTTON(49, "Lock", nullptr, BTT_TOGGLE, OP_RECT, LOCAL_SB "Lock@Lock#*"),
                                        BT_END};
ButtonDef bt_shotbox_register_copy[] = {BT_BUTTON(49, "Copy", nullptr, BTT_EXECUTE, OP_RECT, LOCAL_SB "Copy@Copy#*"),
                                        WONAME("Copy"), BT_END};
ButtonDef bt_shotbox_register_move[] = {BT_BUTTON(49, "Move", nullptr, BTT_EXECUTE, OP_RECT, LOCAL_SB "Move@Move#*"),
                                        WONAME("Move"), BT_END};
ButtonDef bt_shotbox_register_swap[] = {BT_BUTTON(49, "Swap", nullptr, BTT_EXECUTE, OP_RECT, LOCAL_SB "Swap@Swap#*"),
                                        WONAME("Swap"), BT_END};
ButtonDef bt_shotbox_register_delete[] = {
    BT_BUTTON(49, "Delete", nullptr, BTT_EXECUTE, OP_RECT, LOCAL_SB "Delete@Delete#*"), BT_END};
ButtonDef bt_shotbox_register_rename[] = {
    BT_BUTTON(49, "Rename", nullptr, BTT_KEYBOARD, OP_RECT, LOCAL_SB "Rename@Rename#*"), BT_END};
#undef WONAME
#undef OP_RECT

// id names the panel knob and sets the row one higher: K(2, "Num") is row 3 on Knob2.
#define K(id, caption) NB_ROW(id + 1, caption, NBF_INT, 1, 99, "Panel@Common@Knob" #id, 7)
KnobDef nb_shotbox_register_store[] = {K(0, "Shotbox Reg"), NB_END};
KnobDef nb_shotbox_register_lock[] = {K(0, "Shotbox Reg"), K(2, "Num"), NB_END};
// Also used by the Move page; likewise the Lock table serves Delete, and the single-knob table
// serves Rename and Edit.
KnobDef nb_shotbox_register_copy[] = {K(0, "From Reg"), K(1, "To Reg"), K(2, "Num"), NB_END};
KnobDef nb_shotbox_register_swap[] = {K(0, "Left Reg"), K(1, "Right Reg"), K(2, "Num"), NB_END};
#undef K

// The last eight captions are blank because shotbox_single_init() fills them for the current
// layer.
#define SB_COLS LS_COLS("No", "Name", "L/E", "AR", "", "", "", "", "", "", "", "")
#define SB_WIDTHS LS_COLS(30, 100, 30, 30, 45, 45, 45, 45, 45, 45, 45, 45)
// Its four columns are the ones nameCells() fills; the two lists differ only in id and x position.
#define SB_DUAL(id, x) \
    LS_ROW(id, 4, 12, x, 86, LS_COLS("No", "Name", "L/E", "AR"), LS_COLS(30, 110, 30, 60), LS_COLS(1, 1, 999), 0, 0, \
           1, 86, 373, 1)
ListDef ls_shotbox_register_store[] = {
    LS_ROW(1, 12, 12, 100, 76, SB_COLS, SB_WIDTHS, LS_COLS(1, 1, 1, 1, 999), 0, 1, 0, 76, 363, 0), LS_END};
ListDef ls_shotbox_register_single[] = {
    LS_ROW(1, 12, 12, 100, 76, SB_COLS, SB_WIDTHS, LS_COLS(1, 1, 1, 1, 999), 0, 0, 1, 76, 363, 1), LS_END};
ListDef ls_shotbox_register_rename[] = {
    LS_ROW(1, 12, 12, 100, 76, SB_COLS, SB_WIDTHS, LS_COLS(1, 1, 1, 1, 999), 0, 1, 0, 76, 363, 0), LS_END};
ListDef ls_shotbox_register_dual[] = {SB_DUAL(1, 100), SB_DUAL(2, 420), LS_END};
#undef SB_COLS
#undef SB_WIDTHS
#undef SB_DUAL

// The list pages share one family and differ in the operation code; Edit has its own pair of
// functions.
ProcDef pc_shotbox_register_store = MSNAP_PROC(shotbox_family, MSOP_STORE),
        pc_shotbox_register_store_edit = {shotbox::editProc, shotbox::editCreate},
        pc_shotbox_register_lock = MSNAP_PROC(shotbox_family, MSOP_LOCK),
        pc_shotbox_register_copy = MSNAP_PROC(shotbox_family, MSOP_COPY),
        pc_shotbox_register_move = MSNAP_PROC(shotbox_family, MSOP_MOVE),
        pc_shotbox_register_swap = MSNAP_PROC(shotbox_family, MSOP_SWAP),
        pc_shotbox_register_delete = MSNAP_PROC(shotbox_family, MSOP_DELETE),
        pc_shotbox_register_rename = MSNAP_PROC(shotbox_family, MSOP_RENAME);

#define SB_ROW(id, tab, name, ls, bt, nb, pc)                                                             \
    PAGE_LIST_ROW(id, PAGE_NAMES("Shotbox", "Register", name),                                            \
        PAGE_MAIN_FRAME(vf_shotbox, 1, hf_shotbox_register, tab), ls, bt, nb, pc)
// Edit is a sub page of 0x64110000 and keeps tab 1 lit. It has no list, and its knob table is the
// base on which edit_buttons() pushes the snapshot or effect table.
const PageRecord PageRows_ShotboxRegister[] = {
    SB_ROW(0x64110000, 1, "Store/Recall", ls_shotbox_register_store, bt_shotbox_register_store,
           nb_shotbox_register_store, pc_shotbox_register_store),
    PAGE_GROUP_ROW(0x64110001, PAGE_NAMES("Shotbox", "Register", "Store/Recall", "Edit"),
        PAGE_FRAME(base_sub, 0x64110000, vf_shotbox, 1, hf_shotbox_register, 1),
        PAGE_BT(bt_shotbox_register_store_edit), PAGE_NB(nb_shotbox_register_store),
        PAGE_PC(pc_shotbox_register_store_edit)),
    SB_ROW(0x64120000, 2, "Lock", ls_shotbox_register_single, bt_shotbox_register_lock, nb_shotbox_register_lock,
           pc_shotbox_register_lock),
    SB_ROW(0x64130000, 3, "Copy", ls_shotbox_register_dual, bt_shotbox_register_copy, nb_shotbox_register_copy,
           pc_shotbox_register_copy),
    SB_ROW(0x64140000, 4, "Move", ls_shotbox_register_dual, bt_shotbox_register_move, nb_shotbox_register_copy,
           pc_shotbox_register_move),
    SB_ROW(0x64150000, 5, "Swap", ls_shotbox_register_dual, bt_shotbox_register_swap, nb_shotbox_register_swap,
           pc_shotbox_register_swap),
    SB_ROW(0x64160000, 6, "Delete", ls_shotbox_register_single, bt_shotbox_register_delete, nb_shotbox_register_lock,
           pc_shotbox_register_delete),
    SB_ROW(0x64170000, 7, "Rename", ls_shotbox_register_rename, bt_shotbox_register_rename, nb_shotbox_register_store,
           pc_shotbox_register_rename),
    PAGE_ROWS_END,
};
#undef SB_ROW
#undef LOCAL_SB
#undef LOCAL_EDIT
