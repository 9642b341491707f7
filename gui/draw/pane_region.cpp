// The region pane (kind 5): the grid of a RegionBtn row, its run-time switcher and effects-unit
// cells, the touch rules of single and multiple mode, and the accessors over the button and
// group tables through which the pages read and change the selection.
#include <algorithm>
#include <cstring>
#include <string>

#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "util/log.h"
#include "util/runner.h"

namespace {

// Holds callbacks to the device model. It starts with null pointers, and each use tests its
// pointer first, so before Region_SetEnv the pane behaves as if there were no switchers and no
// effects units.
RegionEnv g_env{};

// SWR_FIRST and FXU_FIRST are the ids of the first switcher and the first effects unit; later
// units count up from there. MAX_UNITS bounds the label buffers below, not the number of units the
// device model may report.
enum { SWR_FIRST = 896, FXU_FIRST = 1152, NAME_SIZE = 16, MAX_UNITS = 8 };
// The order must match the {row, single, n} list that PaneRegion_Create passes when it opens the
// pane.
enum { REG_ROW = 0, REG_SINGLE = 1, REG_COUNT = 2 };  // kind words of the pane record
constexpr int kAcross = 64, kDown = 44, kMargin = 15, kLabelColumn = 100, kStrip = 50;
const char kFxu1ch[] = "FXU\n1ch";

// Labels of the run-time cells: names held to 15 characters, so that a long or unterminated
// name from the device model never reaches the drawing.
char SwrName[MAX_UNITS][NAME_SIZE];
// Grid cells keep pointers into these buffers, so they have static storage. The entries follow the
// switcher index, as in SwrName, not the cell position.
char FC_SwrName[MAX_UNITS][NAME_SIZE];
char FxuName[MAX_UNITS][NAME_SIZE];

// A missing callback and a negative answer both count as zero, so callers can use the result as a
// loop bound.
int swrMax()
{
    const int n = g_env.swrMax ? g_env.swrMax() : 0;
    return n < 0 ? 0 : n;
}
int fxuMax()
{
    const int n = g_env.fxuMax ? g_env.fxuMax() : 0;
    return n < 0 ? 0 : n;
}
bool dualLink() { return g_env.dualProcDualLink && g_env.dualProcDualLink(); }

// Reads at most 15 characters of src and then ends dst itself, so src needs no terminator within
// that length. A null src gives an empty name; the "" stands in because memcpy must not get a null
// pointer even for length 0.
void copyName(char* dst, const char* src)
{
    size_t n = 0;
    while (src && n < NAME_SIZE - 1 && src[n])
        ++n;
    memcpy(dst, src ? src : "", n);
    dst[n] = 0;
}

bool badRow(int row) { return row < 0 || row >= REGION_ROWS; }
bool badEntry(int column, int index)
{
    return column < 0 || column >= REGION_GRP_COLUMNS || index < 0 || index >= REGION_GRP_ENTRIES;
}

// Records of the row's table that the grid shows (the table's own length bounds it).
int cellCount(int row)
{
    // Stops at columns * rows or at the end record, whichever comes first. Cells with id 0 are
    // counted, because they hold a place in the grid.
    const RegionGroup& g = RegionBtn[row];
    const int want = g.columns * g.rows;
    int n = 0;
    while (n < want && g.btn[n].id >= 0)
        ++n;
    return n;
}

bool begins(const char* s, const char* prefix) { return s && strncmp(s, prefix, strlen(prefix)) == 0; }

// A cell of the switcher: an M/E bank, P/P or a user region.
bool IsSwitcherBtn(const char* label)
{
    // Prefixes are compared, so "ME1\nSub" and "PP\nSub" count as switcher cells too. Run-time
    // labels that begin with "SWR" do not.
    if (begins(label, "ME1") || begins(label, "ME2") || begins(label, "ME3") || begins(label, "PP"))
        return true;
    // Reading label[3] stays inside the string: the three matched characters are followed at least
    // by the terminator.
    return begins(label, "USR") && label[3] >= '1' && label[3] <= '8';
}

// Index of the "FXU\n1ch" cell among the first n labels, -1 when none.
template <class Label>
int fxu1chIndex(int n, Label label)
{
    // Labels come through a callable, so the same search serves both pane buttons and table cells.
    // The match is exact: "FXU\n1-2ch" is not found.
    for (int k = 0; k < n; ++k)
        if (label(k) && strcmp(label(k), kFxu1ch) == 0)
            return k;
    return -1;
}

// Without a switcher, the switcher-side cells before the "FXU\n1ch" cell cannot be chosen.
template <class Label>
bool IsInvalidBtn(int n, Label label, int k)
{
    // In row 4 "FXU\n1ch" has index 16, so without a switcher ME1 at index 0 is refused. A grid
    // without that cell gives -1, which is never greater than k, so its M/E cells stay choosable.
    if (swrMax() >= 1 || !IsSwitcherBtn(label(k)))
        return false;
    return fxu1chIndex(n, label) > k;
}

// The name followed by "\n   FC", 15 characters at most in all.
void fcLabel(char* dst, const char* name)
{
    // The suffix takes 6 characters, so a name of up to 9 fits whole: "SWR1" gives 10 characters.
    // With a name of 10 the sum is 16 and the last character is cut. The copy of size + 1 bytes
    // includes the terminator and fits NAME_SIZE.
    std::string s = std::string(name) + "\n   FC";
    s.resize(std::min<size_t>(s.size(), NAME_SIZE - 1));
    memcpy(dst, s.c_str(), s.size() + 1);
}

bool fcModel(int type) { return type == 64 || type == 128 || type == 256; }

// The state is left alone on purpose of the table's contract: refilling ids and labels keeps the
// selection of that cell position.
void setCell(RegionCell& c, int id, const char* label)
{
    c.id = id;
    c.label = label;
}

// Switcher cells of a row; row 0 also gets the FC cells of the models that have them.
void switcherCells(int row, int N)
{
    // Example for row 0 with N = 2 and an FC model as the first switcher: the cells become 896,
    // 898 (896 + 2 + 0), 897 and 0, while the group column holds 896, 897, 898, 0. FC ids start
    // after the N switcher ids, so they shift when N changes.
    RegionCell* btn = RegionBtn[row].btn;
    RegionGrpColumn& col = RegionBtn[row].grp[0];
    const int cells = row <= 1 ? 4 : 2;
    const bool fc = row == 0 && !dualLink();
    int k = 0, lost = 0;
    for (int i = 0; i < N; ++i) {
        const char* name = g_env.swrName ? g_env.swrName(i) : "";
        const int type = g_env.swrModelType ? g_env.swrModelType(i) : 0;
        if (i < MAX_UNITS)
            copyName(SwrName[i], name);
        // The label points into SwrName, so a switcher past MAX_UNITS gets no cell even if one is
        // free.
        if (k < cells && i < MAX_UNITS)
            setCell(btn[k++], SWR_FIRST + i, SwrName[i]);
        else
            ++lost;
        if (fc && fcModel(type)) {
            if (i < MAX_UNITS)
                fcLabel(FC_SwrName[i], SwrName[i]);
            if (k < cells && i < MAX_UNITS)
                setCell(btn[k++], SWR_FIRST + N + i, FC_SwrName[i]);
            else
                ++lost;
        }
    }
    // Clears cells left from an earlier fill with more switchers; id 0 makes them unselectable.
    for (; k < cells; ++k)
        setCell(btn[k], 0, nullptr);

    // The group column: the switchers, then (row 0) their FC entries at N + i.
    int ids = 0;
    // Here ids is one past the last entry written, so that the final loop knows where to start
    // clearing.
    for (int i = 0; i < N; ++i) {
        if (i < REGION_GRP_ENTRIES) {
            col.ids[i] = SWR_FIRST + i;
            if (row == 0)
                col.fiExt[i] = "SST";
            ids = std::max(ids, i + 1);
        }
        if (row != 0)
            continue;
        const int type = g_env.swrModelType ? g_env.swrModelType(i) : 0;
        const bool withFc = fc && fcModel(type);
        if (N + i < REGION_GRP_ENTRIES) {
            // An entry without FC gets id 0 but keeps its place, so the FC entry of switcher i is
            // found at N + i whatever the other models are.
            col.ids[N + i] = withFc ? SWR_FIRST + N + i : 0;
            col.fiExt[N + i] = withFc ? "ZFS" : "SST";
            ids = std::max(ids, N + i + 1);
        } else if (withFc) {
            ++lost;
        }
    }
    if (N > REGION_GRP_ENTRIES)
        lost += N - REGION_GRP_ENTRIES;
    // Stale ids would still be found by PaneRegion_GetGrpMainSub, and in row 0 a stale "ZFS"
    // extension would remain, so both are reset.
    for (int i = ids; i < REGION_GRP_ENTRIES; ++i) {
        col.ids[i] = 0;
        if (row == 0)
            col.fiExt[i] = "SST";
    }
    if (lost)
        Log_Output(3, 12, "Region %d: %d switcher entries left out (%d switchers)", row, lost, N);
}

// Effects units take cells 4 to 7, the second grid line of rows 0 and 1, and group column 1. The
// grid shows four units; the column takes as many as it has entries.
void fxuCells(int row, int M)
{
    RegionCell* btn = RegionBtn[row].btn;
    RegionGrpColumn& col = RegionBtn[row].grp[1];
    for (int j = 0; j < 4; ++j) {
        if (j < M) {
            copyName(FxuName[j], g_env.fxuName ? g_env.fxuName(j) : "");
            setCell(btn[4 + j], FXU_FIRST + j, FxuName[j]);
        } else {
            setCell(btn[4 + j], 0, nullptr);
        }
    }
    for (int j = 0; j < REGION_GRP_ENTRIES; ++j)
        col.ids[j] = j < M ? FXU_FIRST + j : 0;
    if (M > 4)
        Log_Output(3, 12, "Region %d: %d effects units left out of the grid", row, M - 4);
}

// Run-time cells of a row from the device model.
void region_setid(int row)
{
    // These are the rows whose group tables have run-time columns; the other rows keep their fixed
    // ids.
    switch (row) {
    case 0: case 1: case 2: case 3: case 23: case 32: case 39: case 40:
        switcherCells(row, swrMax());
        break;
    default: return;
    }
    if (row <= 1)
        fxuCells(row, fxuMax());
}

// ---------------------------------------------------------------- the pane
PaneButton* cells(PaneRecord* p) { return p->buttons; }
int count(const PaneRecord* p) { return (int)p->data[REG_COUNT]; }
int rowOf(const PaneRecord* p) { return (int)p->data[REG_ROW]; }

bool invalidCell(PaneRecord* p, int k)
{
    PaneButton* c = cells(p);
    return IsInvalidBtn(count(p), [c](int i) { return c[i].label; }, k);
}

// Cells with id 0 are ignored, so loops over the whole grid need no test of their own. An
// unchanged state asks for no redraw. The states are 0 not selected, 1 selected and 2 reference.
void setState(PaneButton& b, int state)
{
    if (b.id <= 0 || b.selected == state)
        return;
    b.selected = state;
    b.redraw = 1;
}

// The first cell with state 1 becomes the reference.
void firstSelectedToRef(PaneRecord* p)
{
    for (int k = 0; k < count(p); ++k)
        if (cells(p)[k].id > 0 && cells(p)[k].selected == 1) {
            setState(cells(p)[k], 2);
            return;
        }
}

// The cells are recognised by label, which comes from the device model's name, so the grouping
// depends on names that start with "SWR".
void switcherGroup(PaneRecord* p, int state)
{
    for (int k = 0; k < count(p); ++k)
        if (begins(cells(p)[k].label, "SWR"))
            setState(cells(p)[k], state);
}

// Example: with ME1 = 2 and ME2 = 1, a touch on ME2 gives ME1 = 1 and ME2 = 2. A second touch on
// ME2 sets it to 0 and ME1 becomes the reference again.
void cellTouch(PaneRecord* p, int k)
{
    PaneButton* c = cells(p);
    const int n = count(p), row = rowOf(p);
    if (invalidCell(p, k))
        return;
    // Single mode closes the pane with the cell id as its result and leaves the kept states
    // untouched.
    if (p->data[REG_SINGLE]) {
        p->quit = c[k].id;
        return;
    }
    const bool swrGroup = dualLink() && begins(c[k].label, "SWR");
    if (row == 32) {  // one choice only
        for (int i = 0; i < n; ++i)
            setState(c[i], 0);
        setState(c[k], 2);
    } else if (c[k].selected != 2) {
        // The old reference stays selected but gives up its rank, so that there is one reference
        // at a time.
        for (int i = 0; i < n; ++i)
            if (c[i].selected == 2)
                setState(c[i], 1);
        // This must come before the touched cell is set to 2, because it sets the whole switcher
        // group to 1.
        if (swrGroup)
            switcherGroup(p, 1);
        // Unit and group copy have no reference, so a touch simply toggles between 0 and 1.
        if (row == 24 || row == 25)
            setState(c[k], c[k].selected ? 0 : 1);
        else
            setState(c[k], 2);
    } else if (row != 39) {
        // The touched cell was the reference. It is cleared before the search for a successor,
        // which takes the first cell still at 1; with none left, the grid has no reference. Row 39
        // skips this, so there a touch on the reference changes nothing.
        setState(c[k], 0);
        if (swrGroup)
            switcherGroup(p, 0);
        firstSelectedToRef(p);
    }
}

bool anySelected(PaneRecord* p, bool (*in)(const PaneButton&, int row))
{
    for (int k = 0; k < count(p); ++k)
        if (cells(p)[k].id > 0 && cells(p)[k].selected && in(cells(p)[k], rowOf(p)))
            return true;
    return false;
}

// Works as a toggle: if anything is selected, all is cleared; otherwise each choosable cell is set
// to 1 and one of them becomes the reference.
void allTouch(PaneRecord* p)
{
    const int n = count(p), row = rowOf(p);
    PaneButton* c = cells(p);
    auto every = [](const PaneButton&, int) { return true; };
    if (anySelected(p, every)) {
        for (int k = 0; k < n; ++k)
            setState(c[k], 0);
        return;
    }
    for (int k = 0; k < n; ++k)
        if (!invalidCell(p, k))
            setState(c[k], 1);
    if (row == 24 || row == 25)
        return;
    // In rows 34 and 35 PBUS comes before DEV1 in the grid, so taking the first selected cell
    // would make PBUS the reference; index 8 names DEV1 directly. Without a switcher the reference
    // goes to "FXU\n1ch" if the grid has it.
    int ref = -1;
    if (row == 34 || row == 35)
        ref = 8;  // "DEV1"
    else if (swrMax() < 1)
        ref = fxu1chIndex(n, [c](int i) { return c[i].label; });
    if (ref < 0 || ref >= n || c[ref].id <= 0)
        firstSelectedToRef(p);
    else
        setState(c[ref], 2);
}

// Unit and group copy: the switcher entries are the ids up to the row's limit, the rest the
// effects-unit entries.
int copyLimit(int row) { return row == 24 ? 1295 : 1551; }
// The lower bound keeps out empty cells with id 0. In row 24 the switcher ids run from 1280 to
// 1290 and the effects-unit ids start at 1296, so the limit 1295 parts them.
bool copySwr(const PaneButton& b, int row) { return b.id >= 1 && b.id <= copyLimit(row); }
bool copyFxu(const PaneButton& b, int row) { return b.id > copyLimit(row); }

// Toggles one side and leaves the other as it is. No cell becomes the reference, as these rows
// have none.
void copyAll(PaneRecord* p, bool (*in)(const PaneButton&, int row))
{
    const int state = anySelected(p, in) ? 0 : 1;
    for (int k = 0; k < count(p); ++k)
        if (in(cells(p)[k], rowOf(p)))
            setState(cells(p)[k], state);
}

// SWR ALL of the effect and snapshot rows: the M/E, sub and user cells together.
bool switcherSide(const PaneButton& b, int) { return IsSwitcherBtn(b.label); }

// Example in row 4 with DEV1 alone as reference: the M/E, P/P and USR cells become 1, DEV1 drops
// to 1 and ME1 becomes 2. A further call clears the switcher side and, as ME1 was the reference,
// hands that rank to the first cell still selected.
void swrAll(PaneRecord* p)
{
    if (swrMax() < 1)
        return;
    PaneButton* c = cells(p);
    const int n = count(p);
    if (!anySelected(p, switcherSide)) {
        int first = -1;
        for (int k = 0; k < n; ++k)
            if (c[k].id > 0 && switcherSide(c[k], 0)) {
                setState(c[k], 1);
                if (first < 0)
                    first = k;
            }
        for (int k = 0; k < n; ++k)
            if (c[k].selected == 2 && !switcherSide(c[k], 0)) {
                setState(c[k], 1);
                break;
            }
        if (first >= 0)
            setState(c[first], 2);
        return;
    }
    // The loop has to finish before a new reference is picked, or a switcher cell about to be
    // cleared could be chosen.
    bool refGone = false;
    for (int k = 0; k < n; ++k)
        if (c[k].id > 0 && switcherSide(c[k], 0)) {
            refGone = refGone || c[k].selected == 2;
            setState(c[k], 0);
        }
    if (refGone)
        firstSelectedToRef(p);
}

void chosen(PaneRecord* p, MsgArg button)
{
    const int i = choice_index(p, button);
    if (i < 0)
        return;
    // The first count(p) buttons are the grid cells, with the same index as in the row's table; OK
    // and the ALL buttons follow them.
    if (i < count(p)) {
        cellTouch(p, i);
        return;
    }
    switch (p->buttons[i].id) {
    case REGION_BTN_OK: {
        // Touches change the pane's copy alone until OK writes them back here. Closing the pane in
        // another way leaves the kept selection as it was.
        RegionCell* btn = RegionBtn[rowOf(p)].btn;
        for (int k = 0; k < count(p); ++k)
            if (btn[k].id > 0)
                btn[k].state = cells(p)[k].selected;
        p->quit = 1;
        break;
    }
    case REGION_BTN_ALL: allTouch(p); break;
    case REGION_BTN_UNIT_SWR_ALL: copyAll(p, copySwr); break;
    case REGION_BTN_UNIT_FXU_ALL: copyAll(p, copyFxu); break;
    case REGION_BTN_SWR_ALL: swrAll(p); break;
    default: break;
    }
}

bool wideRow(int row) { return row == 24 || row == 25; }

int region_draw(PaneRecord* p)
{
    pane_darkframe(p, p->data[REG_SINGLE] ? 0 : kStrip);
    if (wideRow(rowOf(p))) {
        // The labels stand in the extra column at the left. The second is at 15 + 3 * 44 = 147,
        // the top of the fourth grid line, where the effects-unit cells begin.
        TDL_SymbolS(p->x + 15, p->y + 15, "SWR", 7, 0xFFFFFF);
        TDL_SymbolS(p->x + 15, p->y + 147, "FXU", 7, 0xFFFFFF);
    }
    pane_darkframe_done(p);
    return 0;
}

int region_proc(PaneRecord* p, int type, MsgArg a, MsgArg b, MsgArg, MsgArg)
{
    // A touch beside the cells cancels in single mode only; multiple mode ignores it and waits for
    // a button.
    if (type == MSG_TICK)
        choice_tick(p, region_draw);
    else if (type == MSG_DOWN && p->data[REG_SINGLE] && !choice_hit(p, (int)a, (int)b))
        p->quit = PANE_QUIT_CANCEL;
    else if (type == LMSG_PANEBTNSEL)
        chosen(p, b);
    return 0;
}

}  // namespace

const PaneKindProcs PaneKind_Region = {region_draw, region_proc, choice_quit, nullptr, nullptr};

void Region_SetEnv(const RegionEnv& env) { g_env = env; }

// Returns the pane id, or 0 when the row is bad or the pane cannot be opened.
int PaneRegion_Create(int row, int single)
{
    if (badRow(row)) {
        Log_Output(3, 12, "PaneRegion_Create: no region row %d", row);
        return 0;
    }
    single = single ? 1 : 0;
    // Must run before the buttons are built, because they take over the ids and label pointers.
    region_setid(row);
    const RegionGroup& g = RegionBtn[row];
    const int n = cellCount(row);
    const bool wide = wideRow(row);
    const bool effectRow = (row >= 4 && row <= 7) || (row >= 13 && row <= 16) || (row >= 26 && row <= 29);
    // Row 4 in multiple mode gives 8 * 64 + 26 = 538 by 5 * 44 + 76 = 296; the 76 includes the 50
    // pixels of the button strip.
    const int w = g.columns * kAcross + 26 + (wide ? 150 : 0);
    const int h = g.rows * kDown + (single ? 26 : 76);

    // Four is the most that follows the cells: OK, the two copy buttons and ALL.
    PaneButton* t = choice_table(n + 4);
    if (!t)
        return 0;
    const int left = wide ? kMargin + kLabelColumn : kMargin;
    for (int k = 0; k < n; ++k)
        t[k] = PaneButton{g.btn[k].id > 0 ? g.btn[k].id : 0, g.btn[k].label ? g.btn[k].label : "", 4,
                          left + kAcross * (k % g.columns), kMargin + kDown * (k / g.columns)};
    int m = n;
    if (!single) {
        t[m++] = PaneButton{REGION_BTN_OK, "OK", 5, w / 2 - 30, h - 50};
        if (g.columns >= 4) {
            if (wide) {
                t[m++] = PaneButton{REGION_BTN_UNIT_SWR_ALL, "SWR\nALL", 5, w - 205, h - 50};
                t[m++] = PaneButton{REGION_BTN_UNIT_FXU_ALL, "FXU\nALL", 5, w - 140, h - 50};
            } else if (effectRow) {
                t[m++] = PaneButton{REGION_BTN_SWR_ALL, "SWR\nALL", 5, w - 140, h - 50};
            }
            t[m++] = PaneButton{REGION_BTN_ALL, "ALL", 5, w - 75, h - 50};
        }
    }
    t[m].id = -1;

    PaneRecord* p = choice_open_centred(PANE_REGION, "Region", t, w, h, 400, single ? 220 : 300, {row, single, n});
    if (!p)
        return 0;
    // Single mode starts with nothing marked; multiple mode shows the states kept in the table.
    for (int k = 0; k < n; ++k)
        t[k].selected = single || t[k].id <= 0 ? 0 : g.btn[k].state;
    return p->id;
}

// Fills the run-time ids of a row without opening a pane, so that the group accessors can be used
// first.
int PaneRegion_InitID(int row)
{
    if (badRow(row))
        return -1;
    region_setid(row);
    return 0;
}

int PaneRegion_GetGrpID(int row, int column, int index)
{
    if (badRow(row) || badEntry(column, index))
        return 0;
    return RegionBtn[row].grp[column].ids[index];
}

// A bad row, column or index gives null; a valid place with no text gives "".
const char* PaneRegion_GetGrpFIRegion(int row, int column, int index)
{
    if (badRow(row) || badEntry(column, index))
        return nullptr;
    const char* s = RegionBtn[row].grp[column].fiRegion[index];
    return s ? s : "";
}

// For the FXU column the entries fold onto the first two: index 2, normally "CH3", gives "CH1",
// and index 5 gives "CH2".
const char* PaneRegion_GetGrpFIRegion_DualProc(int row, int column, int index)
{
    if (badRow(row) || badEntry(column, index))
        return nullptr;
    const char* name = RegionBtn[row].grp[column].name;
    if (name && strcmp(name, "FXU") == 0)
        index %= 2;
    return PaneRegion_GetGrpFIRegion(row, column, index);
}

const char* PaneRegion_GetGrpFIExt(int row, int column, int index)
{
    if (badRow(row) || badEntry(column, index))
        return nullptr;
    const char* s = RegionBtn[row].grp[column].fiExt[index];
    return s ? s : "";
}

// An id that is not found gives column 0 and index 0, the same as the first entry. If an id occurs
// twice, the last place wins. Either output pointer may be null.
int PaneRegion_GetGrpMainSub(int row, int id, int* column, int* index)
{
    int c = 0, i = 0;
    if (!badRow(row) && id > 0)
        for (int cc = 0; cc < REGION_GRP_COLUMNS; ++cc)
            for (int ii = 0; ii < REGION_GRP_ENTRIES; ++ii)
                if (RegionBtn[row].grp[cc].ids[ii] == id) {
                    c = cc;
                    i = ii;
                }
    if (column)
        *column = c;
    if (index)
        *index = i;
    return 0;
}

const char* PaneRegion_GetGrpName(int row, int column)
{
    if (badRow(row) || badEntry(column, 0))
        return nullptr;
    const char* s = RegionBtn[row].grp[column].name;
    return s ? s : "";
}

int PaneRegion_GetGrpPos(int row, int column)
{
    if (badRow(row) || badEntry(column, 0))
        return 0;
    return RegionBtn[row].grp[column].pos;
}

const char* PaneRegion_GetGrpCategoryStr(int row) { return badRow(row) ? nullptr : RegionBtn[row].category; }

// The reference in any entry decides at once; otherwise one selected entry is enough for 1. Ids
// that the row's grid does not show count as not selected.
int PaneRegion_GetGrpState(int row, int column)
{
    if (badRow(row) || badEntry(column, 0))
        return 0;
    int state = 0;
    for (int id : RegionBtn[row].grp[column].ids) {
        const int s = id > 0 ? PaneRegion_IsSelected(row, id) : 0;
        if (s == 2)
            return 2;
        if (s)
            state = 1;
    }
    return state;
}

// Applies the no-switcher rule to the kept states: the switcher cells before "FXU\n1ch" are
// cleared, and that cell inherits the reference if one of them had it. In row 4 at its start
// values, ME1 goes from 2 to 0 and "FXU\n1ch" from 1 to 2.
int PaneRegion_SetDefaultSelected(int row)
{
    if (badRow(row) || swrMax() >= 1)
        return 0;
    RegionCell* btn = RegionBtn[row].btn;
    const int n = cellCount(row);
    const int fxu = fxu1chIndex(n, [btn](int i) { return btn[i].label; });
    if (fxu < 0)
        return 0;
    bool hadRef = false;
    for (int k = 0; k < fxu; ++k)
        if (btn[k].id > 0 && IsSwitcherBtn(btn[k].label)) {
            hadRef = hadRef || btn[k].state == 2;
            btn[k].state = 0;
        }
    if (hadRef)
        btn[fxu].state = 2;
    return 0;
}

// Returns the state 0, 1 or 2, not just yes or no, and gives the grid position through index, or
// -1 when the id is not in the grid.
int PaneRegion_IsSelected(int row, int id, int* index)
{
    if (index)
        *index = -1;
    if (badRow(row) || id <= 0)
        return 0;
    const RegionCell* btn = RegionBtn[row].btn;
    for (int k = 0; k < cellCount(row); ++k)
        if (btn[k].id == id) {
            if (index)
                *index = k;
            return btn[k].state;
        }
    return 0;
}

int PaneRegion_GetRef(int row)
{
    if (badRow(row))
        return 0;
    const RegionCell* btn = RegionBtn[row].btn;
    for (int k = 0; k < cellCount(row); ++k)
        if (btn[k].state == 2 && btn[k].id > 0)
            return btn[k].id;
    return 0;
}
