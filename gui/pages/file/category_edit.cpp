// The category File Edit pages: list C of one category on one device and directory with a
// column per region, Rename and Delete, and above the list the detail header of the selected
// register: a mark per region that holds it, grey when the region is not selected, red when
// the register is locked on the processor.
#include "pages/file/category_edit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/files.h"
#include "base/page.h"
#include "base/globals.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "pages/file/category.h"
#include "pages/file/edit.h"
#include "pages/file/file_frame.h"
#include "pages/file/filelist.h"
#include "pages/file/transfer.h"
#include "services/filexfer.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/rows.h"
#include "widgets/pagekit.h"

// Pane ids of the open device and directory pull-downs, 0 while none is open. FileSingle_Proc
// matches them on LMSG_PANEQUIT and sets them back to 0.
int DevC_PaneID = 0, DirC_PaneID = 0;

// ---------------------------------------------------------------- widgets

#define SINGLE_COLS LS_COLS("No", "Name", "Date/Time", "", "", "", "", "", "", "", "")
#define SINGLE_WIDTHS LS_COLS(36, 94, 124, 37, 37, 37, 37, 37, 37, 37, 37)
// Columns 0 to 2 are fixed. Columns 3 to 10 hold up to eight region marks and start without heads,
// because single_init writes the heads for the region group in force.
ListDef ls_file_single[] = {
    LS_ROW(1, 11, 12, 100, 150, SINGLE_COLS, SINGLE_WIDTHS, LS_COLS(1, 1, 1, 999), 0, 0, 1, 150, 432, 1),
    LS_END,
};
#undef SINGLE_COLS
#undef SINGLE_WIDTHS

ButtonDef bt_file_single[] = {
    FILE_SINGLE_BUTTONS,
    BT_END,
};

// The 1 to 99 limits are just starting values: single_init sets the real ranges from ListMinC and
// ListMaxC. The ids 1 and 3 must stay equal to KNOB_LIST and KNOB_NUM.
KnobDef nb_file_single[] = {
    NB_ROW(1, "List", NBF_INT, 1, 99, "Panel@Common@Knob0", 7),
    NB_ROW(3, "Num", NBF_INT, 1, 99, "Panel@Common@Knob2", 7),
    NB_END,
};

// ---------------------------------------------------------------- the list

namespace {

// These ids tie the handlers below to the ls_file_single and nb_file_single rows, so change both
// sides together.
enum { LS_C = 1, KNOB_LIST = 1, KNOB_NUM = 3 };

bool model5() { return GL_FxuModel[0] == 5; }
bool dualLink() { return isDualProc_DualLink() != 0; }

// The list column (3 .. 10) of a region column of the group, -1 none; "Sub" columns of the
// wipe and FXU snapshot groups interleave with their main columns.
int listColumn(int group, int main)
{
    // Main columns 0 to 3 go to list columns 3, 5, 7 and 9, and Sub columns 4 to 7 to 4, 6, 8 and
    // 10. Region column 5, for example, gives 4 + 2 * 1 = 6, right after its main column 1 at 5.
    if (group == 30 || group == 31)
        return main < 4 ? 3 + 2 * main : 4 + 2 * (main - 4);
    // This group has two region columns, placed in the middle of the eight list columns.
    if (group == 35)
        return main == 0 ? 6 : main == 1 ? 7 : -1;
    // There are eight list columns for regions, so a region column from 8 on gets none and callers
    // must skip the -1.
    return main < 8 ? 3 + main : -1;
}

const char* columnHead(int group, int main)
{
    if ((group == 30 || group == 31) && main >= 4)
        return "Sub";
    const char* n = PaneRegion_GetGrpName(group, main);
    return n ? n : "";
}

// 1 a visible cell, -1 only hidden cells, 0 none, over every row of a region column.
int columnState(const FileListRow& r, int main)
{
    // A visible cell ends the search at once, while a hidden one is just remembered, since a later
    // row may still hold a visible cell.
    int s = 0;
    for (int sub = 0; sub < REGION_GRP_ENTRIES; sub++) {
        const int e = exist(&r, main, sub);
        if (e == 1)
            return 1;
        if (e == -1)
            s = -1;
    }
    return s;
}

// Rows from 99 on are shown just for groups 21, 23 and 35. The shown rows thus run from 0 without
// gaps, and drawAll can pass their count as the number of list rows.
bool shownRow(int row) { return row < 99 || RegionGrp == 21 || RegionGrp == 23 || RegionGrp == 35; }

void drawRow(int row)
{
    if (row < 0 || row >= ListMaxC || !shownRow(row))
        return;
    // Must run before the row is read below, so that the name, date and cells drawn are the ones
    // it leaves in ListC.
    list_setdata(ListC, row, 2);
    const FileListRow& r = ListC[row];
    LS_SetData(LS_C, 0, row, NumStr(ListMinC + row));
    LS_SetData(LS_C, 1, row, r.name);
    LS_SetData(LS_C, 2, row, r.date);
    // Blank the region columns first: the loop below writes just those the group maps, and text
    // from a former group or device would otherwise stay in the rest.
    for (int c = 3; c <= 10; c++) {
        LS_SetData(LS_C, c, row, "");
        LS_SetStatus(LS_C, c, row, LST_GREY);
    }
    for (int main = 0; main < REGION_GRP_COLUMNS; main++) {
        const int col = listColumn(RegionGrp, main);
        if (col < 0)
            continue;
        // The column head doubles as the mark in the row: normal when a cell is visible, grey when
        // its cells are all hidden, empty when there is none.
        const int st = columnState(r, main);
        LS_SetData(LS_C, col, row, st ? columnHead(RegionGrp, main) : "");
        LS_SetStatus(LS_C, col, row, st == 1 ? LST_NORMAL : LST_GREY);
    }
    LS_SetHStatus(LS_C, row, existnum(&r) ? LST_NORMAL : LST_GREY);
}

// Repaints the whole list after a change of content or region selection. The detail header is not
// drawn here but flagged for the next tick.
void drawAll()
{
    int shown = 0;
    for (int i = 0; i < ListMaxC; i++)
        if (shownRow(i)) {
            drawRow(i);
            shown++;
        }
    LS_SetNData(LS_C, shown);
    LS_RedrawData(LS_C);
    single_buttons();
    Detail_Redraw = 1;
}

// Region groups whose registers can be neither renamed nor deleted here. The test applies on the
// Register device; the same groups on a storage device keep both buttons.
bool registerGroupWithoutCommands(int g) { return g <= 3 || (g >= 20 && g <= 23) || g == 40; }

}  // namespace

// Rename looks at the first selected row alone, Delete at the whole range. With ListSelC 4 and
// ListNum 3, rows 4 to 6 are checked and one filled row is enough for Delete. Groups 24 and 25
// keep both buttons off on any device.
int single_buttons()
{
    const int g = RegionGrp;
    bool rename = false, del = false;
    if (g != 24 && g != 25 && !(DevC == FDEV_REGISTER && registerGroupWithoutCommands(g))) {
        rename = ListSelC >= 0 && ListSelC < ListMaxC && existnum(&ListC[ListSelC]) > 0;
        for (int r = ListSelC; r < ListSelC + ListNum && r < ListMaxC; r++)
            if (r >= 0 && existnum(&ListC[r]) > 0)
                del = true;
    }
    BT_SetDisable(3, !rename);
    BT_SetDisable(4, !del);
    return 0;
}

// Brings heads, knobs, selection and rows in line with the current device, directory and
// RegionGrp. Call it after list_init(2), since it fits the selection to list C as it then stands.
int single_init()
{
    BT_SetCaption(1, DevStrC);
    BT_SetCaption(2, DirC);
    // The Register device has no directories to choose from.
    BT_SetDisable(2, DevC == FDEV_REGISTER);
    for (int c = 3; c <= 10; c++)
        LS_SetHeadStr(LS_C, c, "");
    for (int main = 0; main < REGION_GRP_COLUMNS; main++) {
        const int col = listColumn(RegionGrp, main);
        if (col >= 0)
            LS_SetHeadStr(LS_C, col, columnHead(RegionGrp, main));
    }
    // The clamps build on each other, so keep their order: first the largest count, then ListNum,
    // then ListSelC. With 99 rows and ListNum 10, a start of 95 goes back to 89. An empty list
    // gives a largest count of 1 and start 0, which keeps the knob ranges valid.
    ListNumMax = std::max(1, ListMaxC);
    if (ListNum > ListNumMax)
        ListNum = ListNumMax;
    ListSelC = std::max(0, std::min(ListSelC, ListMaxC - ListNum));
    // The knob shows register numbers, not rows: ListMinC 101 with 99 rows gives 101 to 199.
    NB_SetMinMax(KNOB_LIST, ListMinC, ListMinC + std::max(ListMaxC, 1) - 1);
    NB_SetMinMax(KNOB_NUM, 1, ListNumMax);
    NB_SetVar(KNOB_LIST, ListMinC + ListSelC);
    NB_SetVar(KNOB_NUM, ListNum);
    drawAll();
    LS_SetFromN(LS_C, ListSelC, ListNum, 3);
    LS_SetALL(LS_C, ListNum >= ListNumMax);
    FromToC_Redraw = 1;
    return 0;
}

// Draws the selected range as register numbers: ListMinC 1, ListSelC 4 and ListNum 3 give "5 ...
// 7", and ListNum 1 gives "5". With an empty list the caption area is just cleared.
int single_fromto_redraw()
{
    FromToC_Redraw = 0;
    char text[32] = "";
    if (ListMaxC > 0)
        snprintf(text, sizeof text, ListNum > 1 ? "%d ... %d" : "%d", ListMinC + ListSelC,
                 ListMinC + ListSelC + ListNum - 1);
    TDL_FillRectS(100, 128, 300, 145, 0x100E18);
    TDL_SymbolS(104, 129, text, 7, 0xFFFFFF);
    TDL_UpdateRect(100, 128, 300, 145);
    return 0;
}

namespace {
// The two captions are flagged and drawn on the next tick, so a quickly turned knob does not
// repaint them for each step. The buttons follow at once.
void selectionChanged()
{
    FromToC_Redraw = 1;
    Detail_Redraw = 1;
    single_buttons();
}
}  // namespace

int single_list_sel(int row)
{
    if (row < 0 || row >= ListMaxC)
        return -1;
    // A row too near the end moves the start back so that ListNum rows still fit: with 99 rows and
    // ListNum 10, a touch on row 95 selects from row 89.
    ListSelC = std::max(0, std::min(row, ListMaxC - ListNum));
    LS_SetFromN(LS_C, ListSelC, ListNum, 0);
    NB_SetVar(KNOB_LIST, ListMinC + ListSelC);
    selectionChanged();
    return 0;
}

int single_knob_list(int value)
{
    if (value < ListMinC || value > ListMinC + ListMaxC - 1)
        return -1;
    int first = value - ListMinC;
    // The start cannot pass the last place where the whole range fits, and the knob is set back to
    // match. With ListMinC 1, 99 rows and ListNum 10, value 95 becomes row 89 and the knob shows
    // 90.
    if (first > ListMaxC - ListNum) {
        first = std::max(0, ListMaxC - ListNum);
        NB_SetVar(KNOB_LIST, ListMaxC + ListMinC - ListNum);
    }
    ListSelC = first;
    LS_SetFromN(LS_C, ListSelC, ListNum, 1);
    selectionChanged();
    return 0;
}

// A larger count near the end of the list pulls the start back, so the List knob has to be written
// again as well.
int single_knob_num(int value)
{
    if (value < 1 || value > ListNumMax)
        return -1;
    ListNum = value;
    ListSelC = std::max(0, std::min(ListSelC, ListMaxC - ListNum));
    NB_SetVar(KNOB_LIST, ListMinC + ListSelC);
    LS_SetFromN(LS_C, ListSelC, ListNum, 2);
    LS_SetALL(LS_C, 0);
    selectionChanged();
    return 0;
}

// The list's own ALL state decides. On selects from the first row to the last; off drops to a
// single row and leaves ListSelC where it is.
int single_list_all()
{
    const bool on = LS_GetALL(LS_C) > 0;
    ListNum = on ? ListNumMax : 1;
    if (on)
        ListSelC = 0;
    LS_SetALL(LS_C, on);
    LS_SetFromN(LS_C, ListSelC, ListNum, on ? 1 : 0);
    NB_SetVar(KNOB_LIST, ListMinC + ListSelC);
    NB_SetVar(KNOB_NUM, ListNum);
    selectionChanged();
    return 0;
}

namespace {
// One buffer serves both pull-downs, so filling it for one overwrites the items of the other. The
// directory items point at the names in the directory lists and hold no copies.
PaneItem gItems[BTN_SEL_MAX];

struct DirListView {
    const DirListEntry* entries;
    int count;
};
// Register and unknown devices give a count of 0, which makes both directory functions below stop
// with -1.
DirListView dirsOf(int dev)
{
    switch (dev) {
    case FDEV_HDD: return {DirListHDD, DirListHDDMax};
    case FDEV_MEMCARD: return {DirListMC, DirListMCMax};
    case FDEV_NETWORK: return {DirListNet, DirListNetMax};
    default: return {nullptr, 0};
    }
}
}  // namespace

// The item ids come back as the reason of LMSG_PANEQUIT and must match the cases of
// single_dev_change. Network is offered just while it is mounted.
int single_dev_sel()
{
    int k = 0;
    gItems[k++] = {256, "Register", 0};
    gItems[k++] = {512, "HDD", 0};
    gItems[k++] = {768, "Memory\nCard", 0};
    if (GL_NFS_Mounted)
        gItems[k++] = {1024, "Network", 0};
    gItems[k] = {-1, nullptr, 0};
    DevC_PaneID = PanePullDown_Create(gItems, 110, 130);
    return 0;
}

// Changes the device and takes up the directory last used on it; for Register, DirC is left alone.
// The lists are not refilled here: a return of 0 tells FileSingle_Proc to do so, and -1 means that
// nothing changed.
int single_dev_change(int id)
{
    const char* caption = nullptr;
    switch (id) {
    case 256: DevC = FDEV_REGISTER; caption = "Register"; break;
    case 512: DevC = FDEV_HDD; caption = "HDD"; qlx_strncpy(DirC, DirC_HDD, sizeof DirC); break;
    case 768:
        DevC = FDEV_MEMCARD;
        caption = "Memory\nCard";
        qlx_strncpy(DirC, DirC_MC, sizeof DirC);
        Usb_Auto_Scan();
        break;
    case 1024:
        // Asked again here because the mount can go away while the pull-down is open.
        if (!GL_NFS_Mounted)
            return -1;
        DevC = FDEV_NETWORK;
        caption = "Network";
        qlx_strncpy(DirC, DirC_Net, sizeof DirC);
        break;
    default: return -1;
    }
    qlx_strncpy(DevStrC, caption, sizeof DevStrC);
    return 0;
}

int single_dir_sel()
{
    const DirListView d = dirsOf(DevC);
    if (d.count <= 0)
        return -1;
    int k = 0;
    // Ids are the entry's index plus 1, which single_dir_change takes off again. The loop stops
    // one short of BTN_SEL_MAX to leave room for the end entry.
    for (; k < d.count && k < BTN_SEL_MAX - 1; k++)
        gItems[k] = {k + 1, d.entries[k].name, 0};
    gItems[k] = {-1, nullptr, 0};
    DirC_PaneID = PaneDirectory_Create(gItems, 157, 105, DirC);
    return 0;
}

int single_dir_change(int id)
{
    const DirListView d = dirsOf(DevC);
    // The directory list is looked up afresh, so the id is checked against the count of now and
    // not that of when the pane opened.
    if (id < 1 || id > d.count)
        return -1;
    qlx_strncpy(DirC, d.entries[id - 1].name, sizeof DirC);
    // Remembers the choice as the device's last directory for the next device change. Register
    // cannot get here, as its count of 0 has already returned, so the last case is Network.
    char* last = DevC == FDEV_HDD ? DirC_HDD : DevC == FDEV_MEMCARD ? DirC_MC : DirC_Net;
    // The length is written out because sizeof on this pointer would give the size of the pointer,
    // not of the buffer.
    qlx_strncpy(last, DirC, 16);
    return 0;
}

int single_list_refresh()
{
    drawAll();
    return 0;
}

// ---------------------------------------------------------------- detail headers

namespace {

// No colour may be 0: stateColour returns 0 for "no cell" and mark then draws nothing.
enum : unsigned { GREY = 0x464646, RED = 0xFF0000, WHITE = 0xFFFFFF, CAPTION = 0xE48B1B };
enum { LINE1 = 103, LINE2 = 118, LINE3 = 133, FONT = 2 };

// Where a mark's lock comes from: the effect register cache's region, the cell's lock flag,
// or none (categories without locks).
enum LockFrom { LOCK_NONE, LOCK_CELL, LOCK_EFFECT };

// Null when the list is empty or the selection lies outside it.
const FileListRow* selRow() { return ListSelC >= 0 && ListSelC < ListMaxC ? &ListC[ListSelC] : nullptr; }

// State colour of a region of the selected row, 0 when it has no cell there.
unsigned stateColour(int main, int sub, LockFrom from, int lockRegion)
{
    const FileListRow* r = selRow();
    const int e = exist(r, main, sub);
    if (e == 0)
        return 0;
    // Hidden comes before locked, so a locked region that is not selected stays grey and does not
    // turn red.
    if (e < 0)
        return GREY;
    // Locks belong to the processor's registers, so files on a storage device are not checked.
    // LOCK_EFFECT asks by effect region and row, LOCK_CELL by the cell in the row.
    if (DevC == FDEV_REGISTER) {
        if (from == LOCK_EFFECT && lockRegion >= 0 && Register_Lock_Effect(lockRegion, ListSelC) == 1)
            return RED;
        if (from == LOCK_CELL && register_lock(r, main, sub))
            return RED;
    }
    return WHITE;
}

bool mark(int x, int y, const char* text, int main, int sub, LockFrom from, int lockRegion)
{
    // The result tells callers whether something was drawn, so that a line with no marks gets no
    // caption. A grey mark counts as drawn.
    const unsigned c = stateColour(main, sub, from, lockRegion);
    if (!c)
        return false;
    TDL_SymbolS(x, y, text, FONT, c);
    return true;
}

void caption(bool drawn, int x, int y, const char* text)
{
    if (drawn)
        TDL_SymbolS(x, y, text, FONT, CAPTION);
}

struct DetailRow {
    const char* caption;
    int main, sub;
};

// The four M/E rows and their Sub rows in pairs (k even, k + 1); a pair with only the Sub cell
// draws "%sS" at the pair's other place.
void mePairs(const DetailRow* t, int y, int (*x)(int k), int (*subX)(int k), LockFrom from, int (*lockOf)(int k))
{
    // For the effect rows, k = 2 puts "ME2" at 394 and its "Sub" at 426. If just the Sub cell
    // exists, "ME2S" goes to 416 instead, since a bare "Sub" would not say which row it belongs
    // to.
    for (int k = 0; k < 8; k += 2) {
        const unsigned mainC = stateColour(t[k].main, t[k].sub, from, lockOf(k));
        if (mainC) {
            TDL_SymbolS(x(k), y, t[k].caption, FONT, mainC);
            mark(x(k + 1), y, t[k + 1].caption, t[k + 1].main, t[k + 1].sub, from, lockOf(k + 1));
        } else {
            char text[16];
            snprintf(text, sizeof text, "%sS", t[k].caption);
            mark(subX(k), y, text, t[k + 1].main, t[k + 1].sub, from, lockOf(k + 1));
        }
    }
}

// Main rows take effect regions 0 to 3 and Sub rows 4 to 7: k = 2 gives 1 and k = 3 gives 5.
int meLock(int k) { return k / 2 + (k & 1 ? 4 : 0); }
// For lock sources that do not use an effect region.
int noLock(int) { return -1; }

// Numbers 1 .. count of one region column at a 15-pixel step from x0.
bool numbers(int main, int count, int x0, int y, LockFrom from, int lockBase, int step = 15)
{
    // lockBase is one below the first lock region because n starts at 1: base 7 gives regions 8 to
    // 15. A negative base means no effect region.
    bool any = false;
    for (int n = 1; n <= count; n++) {
        char t[4];
        snprintf(t, sizeof t, "%d", n);
        // Keep the |= here: a short-circuit || would stop drawing after the first mark found.
        any |= mark(x0 + step * (n - 1), y, t, main, n - 1, from, lockBase >= 0 ? lockBase + n : -1);
    }
    return any;
}

// The user and FXU channel line of the effect and snapshot headers.
void userFxuLine(LockFrom from)
{
    // The numbers are drawn while the argument is evaluated, and their result decides on the
    // caption. In the effect header USR has lock regions 8 to 15 and FXU 16 to 23.
    caption(numbers(1, 8, 360, LINE2, from, from == LOCK_EFFECT ? 7 : -1), 330, LINE2, "USR");
    const bool fxu = numbers(2, 8, 530, LINE2, from, from == LOCK_EFFECT ? 15 : -1);
    caption(fxu, 500, LINE2, "FXU");
    caption(fxu, 645, LINE2, "ch");
}

// Device regions 1-12 of a column: one-digit numbers at 15 pixels, two-digit ones wider.
void deviceLine(int main, LockFrom from, int lockBase)
{
    bool any = false;
    for (int n = 1; n <= 12; n++) {
        char t[4];
        snprintf(t, sizeof t, "%d", n);
        // Number 9 stands at 480 and 10 at 493, then the step is 19, ending with 12 at 531. With
        // lockBase 23 the twelve devices are effect regions 24 to 35.
        const int x = n <= 9 ? 360 + 15 * (n - 1) : 322 + 19 * (n - 1);
        any |= mark(x, LINE3, t, main, n - 1, from, lockBase + n);
    }
    caption(any, 330, LINE3, "DEV");
}

// The order counts: mePairs takes the first eight as main and Sub in turn, and effectHeader picks
// PBUS, GPI and MTR by index 8 to 10.
const DetailRow kEffectRows[12] = {{"ME1", 0, 0}, {"Sub", 0, 4}, {"ME2", 0, 1}, {"Sub", 0, 5}, {"ME3", 0, 2},
                                   {"Sub", 0, 6}, {"P/P", 0, 3}, {"Sub", 0, 7}, {"PBUS", 4, 0}, {"GPI", 5, 0},
                                   {"MTR", 7, 0}, {"MCRO", 6, 0}};
// Same layout as the effect rows for the first eight entries; snapshotHeader draws entries 8 and 9
// by index.
const DetailRow kSnapshotRows[10] = {{"ME1", 0, 0}, {"Sub", 0, 4}, {"ME2", 0, 1}, {"Sub", 0, 5}, {"ME3", 0, 2},
                                     {"Sub", 0, 6}, {"P/P", 0, 3}, {"Sub", 0, 7}, {"RTR", 3, 0}, {"MTR", 4, 0}};
// Here each M/E and each Sub is a region column of its own with a single row, whereas the effect
// and snapshot groups keep the eight as rows of column 0.
const DetailRow kWipeRows[8] = {{"ME1", 0, 0}, {"Sub", 4, 0}, {"ME2", 1, 0}, {"Sub", 5, 0},
                                {"ME3", 2, 0}, {"Sub", 6, 0}, {"P/P", 3, 0}, {"Sub", 7, 0}};
const DetailRow kSetupRows[5] = {{"PNL", 2, 0}, {"GUI", 2, 1}, {"TLY", 3, 0}, {"RTR", 3, 1}, {"XLN", 3, 2}};

// Has to come last: it puts the area painted by single_detailbase_draw and the marks on the screen
// together, and clears the flag that asked for the drawing.
void finish()
{
    TDL_UpdateRect(310, 80, 697, 146);
    Detail_Redraw = 0;
}

void effectHeader()
{
    mePairs(kEffectRows, LINE1, [](int k) { return 330 + 32 * k; }, [](int k) { return 352 + 32 * k; }, LOCK_EFFECT,
            meLock);
    // Lock regions of PBUS, GPI and MTR. Region 38 is missing here because it belongs to MCRO,
    // which is drawn on the third line.
    const int lock[3] = {36, 37, 39};
    // The extra 20 pixels after PBUS make room for its fourth letter: PBUS at 586, GPI at 638, MTR
    // at 670.
    for (int k = 8; k <= 10; k++)
        mark(330 + 32 * k + (k > 8 ? 20 : 0), LINE1, kEffectRows[k].caption, kEffectRows[k].main, kEffectRows[k].sub,
             LOCK_EFFECT, lock[k - 8]);
    userFxuLine(LOCK_EFFECT);
    deviceLine(3, LOCK_EFFECT, 23);
    mark(630, LINE3, "MCRO", 6, 0, LOCK_EFFECT, 38);
}

// The devices and PBUS sit in other columns of this group than in the effect group, but they share
// the same lock regions, 24 to 35 and 36.
void effectExHeader()
{
    mark(510, LINE1, "PBUS", 1, 0, LOCK_EFFECT, 36);
    deviceLine(0, LOCK_EFFECT, 23);
}

void snapshotHeader()
{
    // The marks are 35 pixels apart and a lone Sub goes to 355 + 35 * k. The locks come from the
    // cells, so noLock just fills the parameter.
    mePairs(kSnapshotRows, LINE1, [](int k) { return 330 + 35 * k; }, [](int k) { return 355 + 35 * k; }, LOCK_CELL,
            noLock);
    for (int k = 8; k <= 9; k++)
        mark(350 + 35 * k, LINE1, kSnapshotRows[k].caption, kSnapshotRows[k].main, kSnapshotRows[k].sub, LOCK_CELL, -1);
    userFxuLine(LOCK_CELL);
}

// Serves the wipe and the FXU snapshots, whose groups share one layout. A lone Sub stands where
// the Sub of a full pair would, at 374 for the first.
void wipeHeader()
{
    mePairs(kWipeRows, LINE1, [](int k) { return 334 + 40 * k; }, [](int k) { return 374 + 40 * k; }, LOCK_CELL,
            noLock);
}

void keyHeader()
{
    struct Bank {
        const char* caption;
        int col, x, y;
    } banks[4] = {{"ME1 Key", 0, 400, LINE1}, {"ME2 Key", 1, 570, LINE1}, {"ME3 Key", 2, 400, LINE2},
                  {"P/P Key", 3, 570, LINE2}};
    // Four key numbers a bank, with the caption 70 pixels to their left when at least one of them
    // was drawn.
    for (const Bank& b : banks)
        caption(numbers(b.col, 4, b.x, b.y, LOCK_CELL, -1), b.x - 70, b.y, b.caption);
}

void fxuChannelHeader()
{
    // In dual-link mode the channels go in pairs over four region rows, otherwise in blocks over
    // two. The labels must follow the rows of the region group in force. A row without a cell
    // draws nothing.
    if (dualLink()) {
        const char* names[4] = {"FXU 1-2ch", "FXU 3-4ch", "FXU 5-6ch", "FXU 7-8ch"};
        for (int r = 0; r < 4; r++)
            mark(330 + 90 * r, LINE1, names[r], 0, r, LOCK_NONE, -1);
        return;
    }
    mark(330, LINE1, model5() ? "FXU 1-2ch" : "FXU 1-4ch", 0, 0, LOCK_NONE, -1);
    mark(420, LINE1, "FXU 5-8ch", 0, 1, LOCK_NONE, -1);
}

// The index is checked before the table is read, because callers run to 8 whatever number of
// devices there is. A missing device gives an empty name.
const char* swrName(int d) { return d < SYS_MySwrMax && DEV_MySwr[d] ? DEV_MySwr[d]->name : ""; }
const char* fxuName(int f) { return f < SYS_MyFxuMax && DEV_MyFxu[f] ? DEV_MyFxu[f]->name : ""; }

// The place follows from d, so a switcher absent from the group leaves a gap and the others keep
// their positions.
void switcherLine()
{
    for (int d = 0; d < 8; d++)
        if (PaneRegion_GetGrpID(RegionGrp, 0, d))
            mark(330 + 50 * d, LINE1, swrName(d), 0, d, LOCK_NONE, -1);
}

void fxuLine()
{
    for (int f = 0; f < 8; f++)
        if (PaneRegion_GetGrpID(RegionGrp, 1, f))
            mark(330 + 50 * f, LINE2, fxuName(f), 1, f, LOCK_NONE, -1);
}

void setupHeader()
{
    int x = 330;
    for (int d = 0; d < 8; d++) {
        const int id = PaneRegion_GetGrpID(RegionGrp, 0, d);
        // A skipped row does not move x, so the next switcher closes up, unlike in switcherLine.
        if (!id || id >= 896 + SYS_MySwrMax)
            continue;
        mark(x, LINE1, swrName(d), 0, d, LOCK_NONE, -1);
        const int type = d < SYS_MySwrMax && DEV_MySwr[d] ? DEV_MySwr[d]->model_type : 0;
        // The format converter of switcher d is row SYS_MySwrMax + d of the same region column:
        // with two switchers, rows 2 and 3. The sum can pass the end of the group, hence the check
        // against REGION_GRP_ENTRIES.
        const int fc = SYS_MySwrMax + d;
        if ((type == 64 || type == 128 || type == 256) && fc < REGION_GRP_ENTRIES &&
            PaneRegion_GetGrpID(RegionGrp, 0, fc)) {
            // The converter's name stands 50 to the right of its switcher and the pair takes 110.
            // A first switcher with a converter thus uses 330 and 380, and the next starts at 440.
            // x moves on even when the selected register has no cell there, so places stay put
            // from register to register.
            mark(x + 50, LINE1, FC_SwrName[d], 0, fc, LOCK_NONE, -1);
            x += 110;
        } else {
            x += 50;
        }
    }
    fxuLine();
    for (int k = 0; k < 5; k++)
        mark(330 + 40 * k, LINE3, kSetupRows[k].caption, kSetupRows[k].main, kSetupRows[k].sub, LOCK_NONE, -1);
}

}  // namespace

// Clears the header area and writes number, name and date. It must run before the marks, which it
// would paint over, and it leaves the screen update to finish.
int single_detailbase_draw()
{
    TDL_FillRectS(310, 80, 697, 97, 0x003241);
    TDL_FillRectS(310, 98, 697, 146, 0x081928);
    if (const FileListRow* r = selRow()) {
        char text[40];
        snprintf(text, sizeof text, "%d:  %s", ListMinC + ListSelC, r->name);
        TDL_SymbolS(316, 81, text, 3, 0xB4FFC8);
        TDL_SymbolS(520, 81, r->date, 3, 0xB4FFC8);
    }
    return 0;
}

// Fixes the order each header needs: background and title, then the marks, then finish.
#define DETAIL_DRAW(name, body)      \
    int name##detail_detail_draw()   \
    {                                \
        single_detailbase_draw();    \
        body;                        \
        finish();                    \
        return 0;                    \
    }
// A body made of several calls, as for initstat, needs its own parentheses, or the preprocessor
// would take the commas as separating macro arguments.
DETAIL_DRAW(setup, setupHeader())
DETAIL_DRAW(initstat, (switcherLine(), fxuLine(), mark(330, LINE3, "PNL", 2, 0, LOCK_NONE, -1)))
DETAIL_DRAW(keymem, switcherLine())
DETAIL_DRAW(vprocmem, switcherLine())
DETAIL_DRAW(effect, effectHeader())
DETAIL_DRAW(effxxx, fxuChannelHeader())
DETAIL_DRAW(snapshot, snapshotHeader())
DETAIL_DRAW(wipess, wipeHeader())
DETAIL_DRAW(fxuss, wipeHeader())
DETAIL_DRAW(keyss, keyHeader())
DETAIL_DRAW(shotbox, mark(330, LINE1, "PNL", 0, 0, LOCK_CELL, -1))
DETAIL_DRAW(macroatc, mark(330, LINE1, "PNL", 0, 0, LOCK_NONE, -1))
#undef DETAIL_DRAW
int eff100detail_detail_draw() { return effxxxdetail_detail_draw(); }
// The three User FXU Wipe ranges share one header, as their region groups have the same rows.
int eff200detail_detail_draw() { return effxxxdetail_detail_draw(); }
int eff300detail_detail_draw() { return effxxxdetail_detail_draw(); }
// Written out because its name does not fit the pattern of DETAIL_DRAW; the order of the steps is
// the same.
int effectdetail_detail_ex_draw()
{
    single_detailbase_draw();
    effectExHeader();
    finish();
    return 0;
}

// ---------------------------------------------------------------- change functions

namespace {
// The dual list twin keeps list C current on a File Edit page; only a list on Register takes
// register notices.
int onC(int (*tly)(int, int), int r, int i)
{
    // With the list on a storage device, a register notice must not touch its rows, so nothing is
    // done.
    if (DevC != FDEV_REGISTER)
        return -1;
    // The change function has to run before drawRow, which shows what it left in the list. Its
    // result is not used: header and buttons are brought up to date even for a region it does not
    // serve.
    tly(r, i);
    Detail_Redraw = 1;
    if (i >= 0 && i < ListMaxC)
        drawRow(i);
    single_buttons();
    return 0;
}
}  // namespace

int effectdetail_register_tly(int r, int i) { return onC(effect_register_tly, r, i); }
// Picks the change function by hundreds range; a range other than 1 or 2 is taken as 300.
int effxxxdetail_register_tly(int range, int g, int i)
{
    return onC(range == 1 ? eff100_register_tly : range == 2 ? eff200_register_tly : eff300_register_tly, g, i);
}
int eff100detail_register_tly(int g, int i) { return effxxxdetail_register_tly(1, g, i); }
int eff200detail_register_tly(int g, int i) { return effxxxdetail_register_tly(2, g, i); }
int eff300detail_register_tly(int g, int i) { return effxxxdetail_register_tly(3, g, i); }
int effectdetail_ex_register_tly(int r, int i) { return onC(effect_ex_register_tly, r, i); }
int snapshotdetail_register_tly(int r, int i) { return onC(snapshot_register_tly, r, i); }
int wipessdetail_register_tly(int r, int i) { return onC(wipess_register_tly, r, i); }
int fxussdetail_register_tly(int r, int i) { return onC(fxuss_register_tly, r, i); }
int keyssdetail_register_tly(int r, int i) { return onC(keyss_register_tly, r, i); }
int shotboxdetail_register_tly(int r, int i) { return onC(shotbox_register_tly, r, i); }

// ---------------------------------------------------------------- controllers

namespace {

// A File Edit page's own parts of its category: its register change function and its
// detail drawing (the Macro category has no File Edit page).
struct EditParts {
    // Null for a category that takes no register notices.
    int (*tly)(int, int);
    int (*draw)();
};

// Indexed by FileCategory, so the rows must keep the order of FILE_CATEGORIES. A row left out
// would shift those after it and leave the last one null without an error from the compiler. The
// Macro row is an empty place holder that keeps Macro Attachment at its index.
const EditParts kEdit[FILE_CAT_COUNT] = {
    {nullptr, setupdetail_detail_draw},
    {nullptr, initstatdetail_detail_draw},
    {nullptr, keymemdetail_detail_draw},
    {nullptr, vprocmemdetail_detail_draw},
    {effectdetail_register_tly, effectdetail_detail_draw},
    {eff100detail_register_tly, eff100detail_detail_draw},
    {eff200detail_register_tly, eff200detail_detail_draw},
    {eff300detail_register_tly, eff300detail_detail_draw},
    {effectdetail_ex_register_tly, effectdetail_detail_ex_draw},
    {snapshotdetail_register_tly, snapshotdetail_detail_draw},
    {wipessdetail_register_tly, wipessdetail_detail_draw},
    {fxussdetail_register_tly, fxussdetail_detail_draw},
    {keyssdetail_register_tly, keyssdetail_detail_draw},
    {shotboxdetail_register_tly, shotboxdetail_detail_draw},
    {nullptr, nullptr},
    {nullptr, macroatcdetail_detail_draw},
};

int editCreate(int idx, int on)
{
    const FileCategoryRow& m = FileCategories[idx];
    // Leaving the page: drop the cells of list C and stop the status reports, which were started
    // just for the STEPS_REGISTER categories.
    if (!on) {
        cell_removeall(2);
        if (m.steps == STEPS_REGISTER)
            Register_StatusReport(0);
        return 1;
    }
    // Comes before list_init because it can change DirC, and the list has to be built from the
    // final directory.
    if (m.steps == STEPS_SETUP)
        FileDir_LeavePowerOn(DevC, DirC, DirC_HDD);
    if (m.steps == STEPS_REGISTER)
        Register_StatusReport(1);
    // RegionGrp is a global shared with the other File pages. It must be set before the region
    // pane, the list and single_init, which takes its column heads from it.
    RegionGrp = m.group();
    if (m.defaultSelection)
        PaneRegion_SetDefaultSelected(RegionGrp);
    RegisterInitFunc = m.fill;
    BA_SetRegionGrp(RegionGrp);
    list_init(2);
    single_init();
    return 0;
}


// Register notices end here, passed on when their kind is that of the category. Other messages go
// to the common handler with this category's drawing and the standard Rename and Delete.
int editProc(int idx, int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    const EditParts& m = kEdit[idx];
    if (type == LMSG_REGISTER) {
        if (m.tly && (int)ax == FileCategories[idx].kind)
            m.tly((int)bx, (int)cx);
        return 0;
    }
    return FileSingle_Proc({m.draw, single_rename_sel, single_delete_sel}, type, ax, bx, cx, dx);
}

}  // namespace

// Common message handler of the File Edit pages. The caller supplies the header drawing and the
// actions of Rename and Delete; the rest works on list C alike for each page.
int FileSingle_Proc(const FileSingleOps& ops, int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    switch (type) {
    case MSG_TICK:
        if (FromToC_Redraw)
            single_fromto_redraw();
        // ops.draw has to clear Detail_Redraw itself, as finish does; otherwise the header would
        // be painted again on each tick.
        if (Detail_Redraw)
            ops.draw();
        break;
    case LMSG_LISTSEL:
        if (ax == LS_C)
            single_list_sel((int)bx);
        break;
    case LMSG_KNOBVAR:
        if (ax == KNOB_LIST)
            single_knob_list((int)bx);
        else if (ax == KNOB_NUM)
            single_knob_num((int)bx);
        break;
    case LMSG_LISTFLASH:
        if (ax == LS_C)
            single_list_all();
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, FILE_CMD "Device C"))
            single_dev_sel();
        else if (IsPath(ax, FILE_CMD "Dir C"))
            single_dir_sel();
        else if (IsPath(ax, FILE_CMD "Rename"))
            ops.rename();
        else if (IsPath(ax, FILE_CMD "Delete"))
            ops.del();
        break;
    case LMSG_PANEQUIT: {
        // The ids are 0 while no pull-down is open, so a pane id of 0 must not count as a match.
        const int pane = (int)ax, reason = (int)bx;
        int rc = -1;
        // The assignment binds tighter than the comma: rc takes the result of the change, then the
        // id is cleared, also when the choice was rejected.
        if (pane && pane == DevC_PaneID)
            rc = single_dev_change(reason), DevC_PaneID = 0;
        else if (pane && pane == DirC_PaneID)
            rc = single_dir_change(reason), DirC_PaneID = 0;
        else if (pane && pane == DetailDelete_PaneID)
            single_delete_exec(reason);
        // Just an accepted device or directory rebuilds the list. A closed delete pane leaves rc
        // at -1 and so does not.
        if (rc == 0) {
            list_init(2);
            single_init();
        }
        break;
    }
    // A change in the region pane alters which cells are visible, not the files, so repainting is
    // enough and the list is not read again.
    case LMSG_PANEREGION:
        drawAll();
        break;
    case LMSG_FILESTATUS:
        // Answers carrying another id, such as those of an earlier find for a former directory,
        // are dropped.
        if (ax == FREQ_FIND && bx && (int)bx == FileFindIDC) {
            RegisterFileInfo info{};
            if (find_tly((const char*)cx, (const char*)dx, 2) == 0) {
                char copy[XFER_PATH * 2];
                qlx_strncpy(copy, (const char*)cx, sizeof copy);
                // A name that gives no register index skips the row, but buttons and header are
                // still refreshed.
                if (name2info(copy, &info) >= 0)
                    drawRow(info.index);
                single_buttons();
                Detail_Redraw = 1;
            }
        }
        break;
    default: break;
    }
    return 0;
}

// Makes the create and proc functions of one category and the ProcDef that the page table below
// refers to; they differ just in the index.
#define FILE_EDIT_MEMBER(name, idx)                                                                    \
    int pc_file_##name##_detail_create(int on) { return editCreate(idx, on); }                         \
    int pc_file_##name##_detail_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)            \
    {                                                                                                  \
        return editProc(idx, type, ax, bx, cx, dx);                                                    \
    }                                                                                                  \
    ProcDef pc_file_##name##_detail = {pc_file_##name##_detail_proc, pc_file_##name##_detail_create};
// The last field of a FILE_CATEGORIES row picks the _1 or _0 form by token pasting. Macro has 0
// there and so gets no functions, just as FILE_EDIT_ROW_0 gives it no page row.
#define FILE_EDIT_MEMBER_1(name) FILE_EDIT_MEMBER(name, FILE_CAT_##name)
#define FILE_EDIT_MEMBER_0(name)
#define FILE_EDIT_MEMBER_OF(name, page, menu, vfTab, hf, hfTab, title, edit) FILE_EDIT_MEMBER_##edit(name)
FILE_CATEGORIES(FILE_EDIT_MEMBER_OF)
#undef FILE_EDIT_MEMBER_OF
#undef FILE_EDIT_MEMBER_0
#undef FILE_EDIT_MEMBER_1
#undef FILE_EDIT_MEMBER

// ---------------------------------------------------------------- page rows

#define FILE_EDIT_ROW_1(pc, id, menu, vfTab, hf, hfTab, name)                                               \
    PAGE_LIST_ROW(id, PAGE_NAMES("File", menu, name, "File Edit"),                                          \
        PAGE_FRAME(base_file_sub, (id) & ~1, vf_file, vfTab, hf, hfTab), ls_file_single, bt_file_single,    \
        nb_file_single, pc_file_##pc##_detail),
#define FILE_EDIT_ROW_0(...)
#define FILE_EDIT_ROW(pc, id, menu, vfTab, hf, hfTab, name, edit) \
    FILE_EDIT_ROW_##edit(pc, (id) | 1, menu, vfTab, hf, hfTab, name)

const PageRecord PageRows_FileEdit[] = {
    FILE_CATEGORIES(FILE_EDIT_ROW)
    PAGE_ROWS_END,
};
#undef FILE_EDIT_ROW
#undef FILE_EDIT_ROW_0
#undef FILE_EDIT_ROW_1
