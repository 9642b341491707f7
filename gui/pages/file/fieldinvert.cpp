// The field-invert controller: list D of found frame-memory still files, their flags, the
// device and directory choice, Refresh and Field Invert.
#include "pages/file/fieldinvert.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/files.h"
#include "base/ini.h"
#include "base/page.h"
#include "base/globals.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "pages/file/filenames.h"
#include "pages/file/transfer.h"
#include "services/filexfer.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Keeps, for each register row, a chain of cells built from the lines a file search reports, and
// lets the user pick a range of rows whose files are then field inverted. Refresh or a region
// change empties the rows and starts a search; fiProc passes its status lines to
// fieldinvert_find_tly, which parses them and files cells through fieldinvert_cell_add. Selection
// changes end in knobsAndRange, which leaves the text drawing to the next tick through two redraw
// flags. The Field Invert button queues paths in the shared FileXferList, and a yes/no pane
// decides whether they run. A device or directory change drops the cells, so a new search is
// needed before anything can be inverted.
#define FI_CMD "LOCAL@File@Field Invert@"

int DevD = FDEV_HDD;
// DirD is the directory in use; the other three remember the last choice for each device, so
// switching devices brings that choice back through lastDirOf.
char DevStrD[16] = "HDD", DirD[16] = "SYSTEM", DirD_HDD[16] = "SYSTEM", DirD_MC[16] = "SYSTEM", DirD_Net[16] = "SYSTEM";
// Each row owns its chain of cells, released by freeCells. The array has a fixed size, but only
// the first ListMaxD rows are shown and accept new cells.
FieldInvertRow ListD[FIELDINVERT_ROWS];
// ListSelD counts from 0 while the knobs and the drawn text count from 1. The chosen range is
// ListSelD up to ListSelD + ListDNum - 1.
int ListMaxD = 1, ListSelD = 0, ListDNum = 1, ListDNumMax = 1;
// FileFindIDD is the label of the running search, and the others are ids of open panes. Zero
// stands for none, so handlers must rule out zero before comparing.
int FileFindIDD = 0, FileFI_PaneID = 0, FieldInvert_PaneID = 0, DevD_PaneID = 0, DirD_PaneID = 0;
int FromToD_Redraw = 0, DetailD_Redraw = 0;

enum { BT_DEV = 1, BT_DIR = 2, BT_REFRESH = 3, BT_INVERT = 4 };

// Column 0 holds the row number and is filled apart from the rest; columns 1 to 4 are written by
// fieldinvert_list_setdata.
ListDef ls_file_fieldinvert[] = {
    LS_ROW(1, 5, 12, 100, 150, LS_COLS("No", "Name", "Date/Time", "Invert", "Check"), LS_COLS(35, 105, 130, 130, 150),
           LS_COLS(1, 999), 0, 0, 1, 150, 436, 1),
    LS_END,
};
ButtonDef bt_file_fieldinvert[] = {
    BT_BUTTON(BT_DEV, "HDD", nullptr, BTT_PULLDOWN, BT_RECT(100, 80, 188, 119), FI_CMD "Device D#*"),
    BT_BUTTON(BT_DIR, "SYSTEM", nullptr, BTT_PULLDOWN, BT_RECT(200, 80, 288, 119), FI_CMD "Dir D#*"),
    BT_BUTTON(BT_REFRESH, "Refresh", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 512), FI_CMD "Refresh#*"),
    BT_BUTTON(BT_INVERT, "Field\nInvert", nullptr, BTT_EXECUTE, BT_RECT(210, 448, 294, 494), FI_CMD "Field Invert#*"),
    BT_END,
};
// Knob 1 moves the start of the range and knob 3 sets its length; fiProc tells them apart by these
// ids.
KnobDef nb_file_fieldinvert[] = {
    NB_ROW(1, "List", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(3, "Num", NBF_INT, 1, 1, "Panel@Common@Knob2", 10),
    NB_END,
};

namespace {

enum { LOG_MODULE = 10, FM_GROUP_D = 23, PAGE_COLOUR = 0x100E18, HINT_COLOUR = 0xFFC864 };
const char kMark[] = "_ROUNDCHECK";
PaneItem DevItems[4];
// One element more than the largest number of directories offered, for the closing -1 item.
PaneItem DirItems[DIRLIST_HDD_MAX + 1];

// Splits device ids into two classes at 256; fieldinvert_cell_add uses the class to decide which
// of two files for the same main and sub gives way.
bool fullId(int device) { return device >= 256; }
char* lastDirOf(int dev) { return dev == FDEV_MEMCARD ? DirD_MC : dev == FDEV_NETWORK ? DirD_Net : DirD_HDD; }

// The next pointer is read before the cell is deleted. The row's texts are cleared as well, but
// the list widget keeps what it shows until it is cleared or set again.
void freeCells(FieldInvertRow& r)
{
    for (FieldInvertCell* c = r.cells; c;) {
        FieldInvertCell* next = c->next;
        delete c;
        c = next;
    }
    r.cells = nullptr;
    r.name[0] = r.date[0] = r.invert[0] = r.check[0] = 0;
}

void freeAll()
{
    for (FieldInvertRow& r : ListD)
        freeCells(r);
}

// The rows in use: the frame-memory register count, held to the rows list D has.
int rowCount() { return std::max(1, std::min(register_num(FM_GROUP_D), (int)FIELDINVERT_ROWS)); }

// A cell counts when its region is selected (not hidden) and no cell with a device id below 256
// stands for the same main and sub (not shadowed).
bool visible(const FieldInvertCell& c) { return !c.hidden && !c.shadowed; }

// Brings knobs, list highlight, ALL flag and the Invert button in line with ListSelD and ListDNum,
// so call it after both have their final values. The mode goes straight to LS_SetFromN and differs
// by caller: 0 for list and ALL, 1 for the start knob, 2 for the length knob, 3 for a reset.
void knobsAndRange(int mode)
{
    NB_SetVar(1, ListSelD + 1);
    NB_SetVar(3, ListDNum);
    LS_SetFromN(1, ListSelD, ListDNum, mode);
    LS_SetALL(1, ListDNum >= ListDNumMax);
    FromToD_Redraw = DetailD_Redraw = 1;
    fieldinvert_buttons();
}

// Moves a start row back so that the whole range fits. With ListMaxD 10 and ListDNum 4, a start of
// 8 becomes min(8, 6) = 6 and the range covers rows 6 to 9.
int pullBack(int sel) { return std::max(0, std::min(sel, ListMaxD - ListDNum)); }

// "Mon Dec 28 08:21:05 2026" as "Dec.28.2026 08:21"; other texts are kept as they are.
std::string shortDate(const char* text)
{
    // The widths in the sscanf format are one less than each buffer, which leaves room for the
    // terminator. "%.5s" below cuts "08:21:05" to "08:21".
    char wd[8], mon[8], day[8], hms[16], year[8];
    if (sscanf(text, "%7s %7s %7s %15s %7s", wd, mon, day, hms, year) != 5)
        return text;
    char out[40];
    snprintf(out, sizeof out, "%s.%s.%s %.5s", mon, day, year, hms);
    return out;
}

// A status line as the engine hands it: its seven fields split in place. Joined again with
// commas (a blank the split dropped after a comma is skipped).
std::string joinedFields(const char* first)
{
    std::string line;
    // The walk relies on seven terminated strings lying one after the other, since each step goes
    // just past the terminator of the current one. The last field is exempt from the skip because
    // an empty one may be the end of the text.
    const char* p = first;
    for (int i = 0; i < 7; i++) {
        if (i) {
            line += ',';
            if (!*p && i < 6)
                p++;
        }
        line += p;
        p += strlen(p) + 1;
    }
    return line;
}

void drawHint()
{
    TDL_Rect(368, 448, 588, 492, HINT_COLOUR);
    TDL_Symbol(378, 455, "To display file information,\npress [Refresh] button.", 6, HINT_COLOUR);
    TDL_UpdateRect(368, 448, 588, 492);
}

}  // namespace

int fieldinvert_existnum(int row)
{
    // Rows outside the array count as empty, so callers can add an offset to ListSelD without
    // testing the sum first.
    if (row < 0 || row >= FIELDINVERT_ROWS)
        return 0;
    int n = 0;
    for (const FieldInvertCell* c = ListD[row].cells; c; c = c->next)
        n += visible(*c) ? 1 : 0;
    return n;
}

// Returns 1 when a selected region has the file, -1 when only hidden cells match, and 0 when none
// does. The search goes on after a hidden match because a later cell may still be visible.
int fieldinvert_exist(int row, int main, int sub)
{
    if (row < 0 || row >= FIELDINVERT_ROWS)
        return 0;
    int found = 0;
    for (const FieldInvertCell* c = ListD[row].cells; c; c = c->next) {
        if (c->main != main || c->sub != sub || c->shadowed)
            continue;
        if (!c->hidden)
            return 1;
        found = -1;
    }
    return found;
}

// Works out afresh which cells are hidden from the current region selection, then fills the row's
// texts and its list line. Run it again after a change of cells or regions, or the grey state and
// the Invert button will be out of date.
int fieldinvert_list_setdata(FieldInvertRow* rows, int row)
{
    if (row < 0 || row >= FIELDINVERT_ROWS)
        return -1;
    FieldInvertRow& r = rows[row];
    r.name[0] = r.date[0] = r.invert[0] = r.check[0] = 0;
    bool named = false;
    for (FieldInvertCell* c = r.cells; c; c = c->next) {
        if (c->shadowed)
            continue;
        // A main and sub without a region id count as hidden, and the selection is not asked for
        // id 0.
        const int id = PaneRegion_GetGrpID(FM_GROUP_D, c->main, c->sub);
        c->hidden = id && PaneRegion_IsSelected(FM_GROUP_D, id) > 0 ? 0 : 1;
        // The texts come from the first unshadowed cell whose region answers 2. A row whose
        // regions answer only 1 is therefore not greyed, yet its texts stay empty.
        if (!named && !c->hidden && PaneRegion_IsSelected(FM_GROUP_D, id) == 2) {
            named = true;
            qlx_strncpy(r.name, c->name, sizeof r.name);
            qlx_strncpy(r.date, c->date, sizeof r.date);
            qlx_strncpy(r.invert, c->invert ? kMark : "", sizeof r.invert);
            qlx_strncpy(r.check, c->check ? kMark : "", sizeof r.check);
        }
    }
    LS_SetData(1, 1, row, r.name);
    LS_SetData(1, 2, row, r.date);
    LS_SetData(1, 3, row, r.invert);
    LS_SetData(1, 4, row, r.check);
    // The grey state is counted from ListD, so the rows passed in have to be ListD itself.
    LS_SetHStatus(1, row, fieldinvert_existnum(row) ? 0 : LST_GREY);
    fieldinvert_buttons();
    return 0;
}

// One visible cell anywhere in the chosen range is enough to enable the button.
int fieldinvert_buttons()
{
    bool any = false;
    for (int i = 0; i < ListDNum && !any; i++)
        any = fieldinvert_existnum(ListSelD + i) > 0;
    BT_SetDisable(BT_INVERT, any ? 0 : 1);
    return 0;
}

int fieldinvert_init()
{
    BT_SetCaption(BT_DEV, DevStrD);
    BT_SetCaption(BT_DIR, DirD);
    for (int i = 0; i < ListMaxD; i++) {
        LS_SetData(1, 0, i, NumStr(i + 1));
        fieldinvert_list_setdata(ListD, i);
    }
    LS_SetNData(1, ListMaxD);
    LS_RedrawData(1);
    knobsAndRange(3);
    return 0;
}

int fieldinvert_init_set()
{
    ListSelD = 0;
    ListDNum = 1;
    knobsAndRange(3);
    return 0;
}

// Adds or updates the cell for one found file. Returns 0, -1 without info, -5 for a row beyond
// ListMaxD, or -2 when main and sub have no region.
int fieldinvert_cell_add(const RegisterFileInfo* info, const char* date, int w1, int w2, int f1, int check, int invert)
{
    if (!info)
        return -1;
    const int row = info->index;
    if (row < 0 || row >= ListMaxD)
        return -5;
    if (PaneRegion_GetGrpID(FM_GROUP_D, info->main, info->sub) == 0)
        return -2;
    FieldInvertRow& r = ListD[row];
    // When two files share main and sub, the one with a device id below 256 wins, whichever
    // arrives first. If device 2 is listed and 300 comes, the new cell is shadowed; if 300 is
    // listed and 2 comes, the old cell is shadowed.
    int shadowed = 0;
    for (FieldInvertCell* c = r.cells; c; c = c->next) {
        if (c->main != info->main || c->sub != info->sub)
            continue;
        if (fullId(info->device) && !fullId(c->device))
            shadowed = 1;
        else if (!fullId(info->device) && fullId(c->device))
            c->shadowed = 1;
    }
    // The same main, sub and device again means the same cell, which is overwritten and not
    // doubled.
    FieldInvertCell* cell = nullptr;
    for (FieldInvertCell* c = r.cells; c; c = c->next)
        if (c->main == info->main && c->sub == info->sub && c->device == info->device)
            cell = c;
    if (!cell) {
        cell = new FieldInvertCell{};
        FieldInvertCell** tail = &r.cells;
        // New cells go to the end. The order matters because fieldinvert_list_setdata takes the
        // row's texts from the first cell that fits.
        while (*tail)
            tail = &(*tail)->next;
        *tail = cell;
        Log_Output(0, LOG_MODULE, "cell add (no=%d main=%d sub=%d dev=%d)", row, info->main, info->sub, info->device);
    }
    cell->main = info->main, cell->sub = info->sub, cell->device = info->device;
    qlx_strncpy(cell->name, info->name, sizeof cell->name);
    qlx_strncpy(cell->date, date ? date : "", sizeof cell->date);
    // This hidden value is provisional; the fieldinvert_list_setdata call below replaces it for an
    // unshadowed cell.
    cell->hidden = 0, cell->lock = info->lock, cell->shadowed = shadowed;
    cell->w1 = w1, cell->w2 = w2, cell->f1 = f1, cell->check = check, cell->invert = invert;
    fieldinvert_list_setdata(ListD, row);
    return 0;
}

// Parses one status line of seven comma fields: name, date, a field that must be zero, a field
// that must be 3, a stored number, the check flag and the invert flag. Returns 0, -1 for no line
// or another field count, -2 or -3 when the third or fourth field differs, -4 for a name or cell
// that is refused, and -5 for a row out of range.
int fieldinvert_find_tly(const char* line)
{
    if (!line)
        return -1;
    char buf[FILE_CMD_SIZE];
    qlx_strncpy(buf, line, sizeof buf);
    std::vector<char*> f;
    for (char* p = buf;;) {
        f.push_back(p);
        char* comma = strchr(p, ',');
        if (!comma)
            break;
        *comma = 0;
        p = comma + 1;
    }
    // A comma inside the name or date also changes the count, so such a line is dropped whole.
    if (f.size() != 7)
        return -1;
    // atoi alone would take text such as "abc" as 0, so the field may hold nothing but blanks and
    // zeros. " 0" passes and "0x" does not.
    if (atoi(f[2]) != 0 || f[2][strspn(f[2], " 0")] != 0)
        return -2;
    // Leading blanks are ignored but trailing ones are not: " 3" matches, "3 " does not.
    if (strcmp(f[3] + strspn(f[3], " "), "3") != 0)
        return -3;
    RegisterFileInfo info{};
    if (name2info_grp(f[0], &info, FM_GROUP_D) != 0)
        return -4;
    const std::string date = shortDate(f[1]);
    const int rc = fieldinvert_cell_add(&info, date.c_str(), 0, 3, atoi(f[4]), atoi(f[5]) ? 1 : 0, atoi(f[6]) ? 1 : 0);
    // Other refusals by fieldinvert_cell_add are folded into -4, since its own -2 would read here
    // as a bad third field.
    return rc == 0 ? 0 : rc == -5 ? -5 : -4;
}

int fieldinvert_findzfm_result(int label, int, const char* text, const char*)
{
    // Only a call without text and with the current label ends the search. An answer to an earlier
    // search is ignored because fieldinvert_list_init has since replaced the label.
    if (text || label != FileFindIDD)
        return 0;
    if (FileFI_PaneID) {
        PaneProgress_SetProg(FileFI_PaneID, 100, "");
        Pane_Quit(FileFI_PaneID);
        FileFI_PaneID = 0;
    }
    FileFindIDD = 0;
    // The cells arrived one by one during the search; the range now goes back to the first row and
    // the button is set to match.
    fieldinvert_init_set();
    return 0;
}

// Empties the list and starts a search for "*.ZFM" in the chosen directory. Returns -1, with only
// the row numbers shown, when no path can be built or the search does not start.
int fieldinvert_list_init()
{
    freeAll();
    LS_ClearData(1);
    // Dropping the label first makes fiProc ignore status lines that still come in from an earlier
    // search, which would otherwise land in the emptied rows.
    FileFindIDD = 0;
    const char* category = PaneRegion_GetGrpCategoryStr(FM_GROUP_D);
    char dir[XFER_PATH] = "";
    int len = 0;
    // The directory name becomes part of the path, so it must pass the component test first. An
    // unknown device leaves the path empty, which ends in -1 below.
    if (FileName_ComponentOk(DirD) && category) {
        if (DevD == FDEV_HDD)
            len = snprintf(dir, sizeof dir, "MYHOST:%suser/root/%s/%s/", GL_RegistDataPath, DirD, category);
        else if (DevD == FDEV_MEMCARD)
            len = snprintf(dir, sizeof dir, "MYHOST:%s%s/%s/", GL_ImportDataPath, DirD, category);
        else if (DevD == FDEV_NETWORK)
            len = snprintf(dir, sizeof dir, "MYHOST:/var/nfs/user/root/%s/%s/", DirD, category);
    }
    // snprintf returns the length it needed, so a value of at least the buffer size means the path
    // was cut. A cut path could name another directory and is discarded.
    if (len >= (int)sizeof dir)
        dir[0] = 0;  // a directory the line could not carry
    for (int i = 0; i < ListMaxD; i++)
        LS_SetData(1, 0, i, NumStr(i + 1));
    LS_SetNData(1, ListMaxD);
    if (!dir[0])
        return -1;
    const int label = File_ExecFindZFM(dir, "*.ZFM", fieldinvert_findzfm_result, 0);
    if (label <= 0)
        return -1;
    FileFindIDD = label;
    FileFI_PaneID = PaneProgress_Create("Field Invert", "", 0);
    PaneProgress_SetProg(FileFI_PaneID, 0, "Finding now...");
    return 0;
}

int fieldinvert_refresh_sel() { return fieldinvert_list_init(); }

// Drops the cells of the old place, asks for the directory list of the current device and resets
// the range. No search starts here, so the rows stay empty until one is run.
int fieldinvert_dir_init()
{
    freeAll();
    LS_ClearData(1);
    switch (DevD) {
    case FDEV_HDD: get_dirlist_hdd(); break;
    case FDEV_MEMCARD: get_dirlist_mc(); break;
    case FDEV_NETWORK: get_dirlist_net(); break;
    default: break;
    }
    ListSelD = 0;
    ListDNum = 1;
    return fieldinvert_init();
}

// ---- selection

int fieldinvert_list_sel(int row)
{
    if (row < 0 || row >= ListMaxD)
        return -1;
    // The range keeps its length, so a row picked near the end becomes part of the range and not
    // its start.
    ListSelD = pullBack(row);
    knobsAndRange(0);
    return 0;
}

int fieldinvert_knob_list(int value)
{
    if (value < 1 || value > ListMaxD)
        return -1;
    ListSelD = pullBack(value - 1);
    knobsAndRange(1);
    return 0;
}

int fieldinvert_knob_num(int value)
{
    if (value < 1 || value > ListDNumMax)
        return -1;
    ListDNum = value;
    // A longer range may no longer fit at the old start. With 10 rows, start 8 and a new length of
    // 5, the start moves to 5.
    ListSelD = pullBack(ListSelD);
    knobsAndRange(2);
    // Has to follow knobsAndRange, which turns ALL on when the length reaches the maximum; a full
    // range set by the knob thus leaves ALL off.
    LS_SetALL(1, 0);
    return 0;
}

// Reads the flag the widget holds. ALL on takes every row from the first; ALL off shrinks the
// range to one row at the current start.
int fieldinvert_list_all()
{
    if (LS_GetALL(1) > 0) {
        ListDNum = ListDNumMax;
        ListSelD = 0;
    } else {
        ListDNum = 1;
    }
    knobsAndRange(0);
    return 0;
}

// ---- drawing

int fieldinvert_fromto_redraw()
{
    FromToD_Redraw = 0;
    char text[32];
    // Start index 2 with a length of 4 is drawn as "3 ... 6"; a single row shows just its number.
    if (ListDNum == 1)
        snprintf(text, sizeof text, "%d", ListSelD + 1);
    else
        snprintf(text, sizeof text, "%d ... %d", ListSelD + 1, ListSelD + ListDNum);
    TDL_FillRectS(120, 130, 220, 149, PAGE_COLOUR);
    TDL_SymbolS(120, 130, text, 7, 0xFFFFFF);
    TDL_UpdateRect(120, 130, 220, 149);
    return 0;
}

int fieldinvert_detailbase_draw()
{
    TDL_FillRect(310, 80, 697, 96, 0x3241);
    TDL_FillRect(310, 97, 697, 146, 0x081928);
    return 0;
}

// Shows the first row of the range only, even when several rows are chosen.
int fieldinvert_detail_draw()
{
    DetailD_Redraw = 0;
    fieldinvert_detailbase_draw();
    const FieldInvertRow& r = ListD[std::max(0, std::min(ListSelD, FIELDINVERT_ROWS - 1))];
    char head[40];
    snprintf(head, sizeof head, "%d:  %.15s", ListSelD + 1, r.name);
    TDL_Symbol(320, 84, head, 3, 0xB4FFC8);
    TDL_Symbol(450, 84, r.date, 3, 0xB4FFC8);
    for (int slot = 0; slot < 8; slot++) {
        if (!PaneRegion_GetGrpID(FM_GROUP_D, 0, slot))
            continue;
        // White marks a file in a selected region and dark grey one whose region is not selected;
        // with no file the slot stays blank. Slots lie 50 pixels apart, so slot 3 is drawn at x =
        // 480.
        const int state = fieldinvert_exist(ListSelD, 0, slot);
        // The slot number can exceed the switchers configured, so both the limit and the pointer
        // are tested before the name is read.
        const char* name = slot < SYS_MySwrMax && DEV_MySwr[slot] ? DEV_MySwr[slot]->name : nullptr;
        if (state && name)
            TDL_Symbol(330 + 50 * slot, 103, name, 2, state > 0 ? 0xFFFFFF : 0x464646);
    }
    TDL_UpdateRect(310, 80, 697, 146);
    return 0;
}

// ---- device and directory

int fieldinvert_dev_sel()
{
    int n = 0;
    DevItems[n++] = {512, "HDD", 0};
    DevItems[n++] = {768, "Memory\nCard", 0};
    if (GL_NFS_Mounted)
        DevItems[n++] = {1024, "Network", 0};
    // With the network mounted, three items and this closing one fill DevItems exactly; another
    // device needs a larger array.
    DevItems[n] = {-1, nullptr, 0};
    DevD_PaneID = PanePullDown_Create(DevItems, 110, 130);
    return 0;
}

// Takes an item id from the device pull-down. Any other id returns -1 and changes nothing, and
// fiProc then leaves the list as it is.
int fieldinvert_dev_change(int id)
{
    const int dev = id == 512 ? FDEV_HDD : id == 768 ? FDEV_MEMCARD : id == 1024 ? FDEV_NETWORK : -1;
    if (dev < 0)
        return -1;
    DevD = dev;
    qlx_strncpy(DevStrD, dev == FDEV_HDD ? "HDD" : dev == FDEV_MEMCARD ? "Memory\nCard" : "Network", sizeof DevStrD);
    qlx_strncpy(DirD, lastDirOf(dev), sizeof DirD);
    if (dev == FDEV_MEMCARD)
        Usb_Auto_Scan();
    return 0;
}

namespace {
// Picks the directory list that belongs to DevD, with the hard disk as the fallback. The menu and
// the handler of its answer both use it, so an item id refers to the same list in each.
const DirListEntry* dirList(int* count)
{
    *count = DevD == FDEV_MEMCARD ? DirListMCMax : DevD == FDEV_NETWORK ? DirListNetMax : DirListHDDMax;
    return DevD == FDEV_MEMCARD ? DirListMC : DevD == FDEV_NETWORK ? DirListNet : DirListHDD;
}
}  // namespace

int fieldinvert_dir_sel()
{
    int count = 0;
    const DirListEntry* list = dirList(&count);
    if (count <= 0)
        return -1;
    int n = 0;
    for (; n < count && n < DIRLIST_HDD_MAX; n++)
        DirItems[n] = {n + 1, list[n].name, 0};
    DirItems[n] = {-1, nullptr, 0};
    DirD_PaneID = PaneDirectory_Create(DirItems, 210, 130, DirD);
    return 0;
}

int fieldinvert_dir_change(int id)
{
    int count = 0;
    const DirListEntry* list = dirList(&count);
    // The id is tested against the count as it stands when the pane closes, not as it was when the
    // menu was built.
    if (id < 1 || id > count)
        return -1;
    qlx_strncpy(DirD, list[id - 1].name, sizeof DirD);
    qlx_strncpy(lastDirOf(DevD), DirD, sizeof DirD);
    return 0;
}

// ---- Field Invert

int fieldinvert_fieldinvert_sel()
{
    // FileXferList is shared, so a list that is still present blocks a new one; adding to it would
    // mix two jobs.
    if (FileXferList)
        return -1;
    for (int i = 0; i < ListDNum; i++) {
        const int row = ListSelD + i;
        if (row < 0 || row >= ListMaxD)
            continue;
        for (const FieldInvertCell* c = ListD[row].cells; c; c = c->next) {
            if (c->hidden)
                continue;
            RegisterFileInfo info{};
            info.index = row;
            info.main = c->main, info.sub = c->sub, info.device = c->device;
            qlx_strncpy(info.name, c->name, sizeof info.name);
            char path[XFER_PATH];
            // Paths are rebuilt from the cell and the current device and directory. These still
            // fit the cells because fiProc follows a change of either with fieldinvert_dir_init,
            // which frees them. A cell whose path cannot be built is left out.
            if (info2name_grp(&info, path, DevD, DirD, sizeof path, FM_GROUP_D) == 0)
                File_XferList_Add(&FileXferList, path, "");
        }
    }
    // With nothing queued no question is asked.
    if (!FileXferList)
        return -1;
    FieldInvert_PaneID =
        PaneYesNo_Create("Field Invert", 1, "This operation will starts field invert on the files.\n\nContinue?");
    return 0;
}

int fieldinvert_fieldinvert_exec(int answer)
{
    // A refusal must empty the queue, or the test at the start of fieldinvert_fieldinvert_sel
    // would block the next press.
    if (answer != 1) {
        File_XferList_RemoveAll(&FileXferList);
        return -1;
    }
    return File_ExecFieldInvert(&FileXferList, fieldinvert_fieldinvert_result, 0) < 0 ? -1 : 0;
}

int fieldinvert_fieldinvert_result(int, int, const char*, const char*)
{
    xferlist_result_display();
    return 0;
}

// ---- controller

namespace {

// Leaving the page frees the cells but keeps device, directory and range in the statics, so the
// page opens again with those choices and an empty list.
int fiCreate(int on)
{
    if (!on) {
        freeAll();
        return 1;
    }
    RegionGrp = FM_GROUP_D;
    BA_SetRegionGrp(RegionGrp);
    // The row count is read first because the limits below depend on it. It is at least 1, so the
    // start index cannot fall below 0; a kept start of 7 with 5 rows becomes 4.
    ListMaxD = rowCount();
    ListDNumMax = ListMaxD;
    ListSelD = std::min(ListSelD, ListMaxD - 1);
    ListDNum = std::max(1, std::min(ListDNum, ListDNumMax));
    NB_SetMinMax(1, 1, ListMaxD);
    NB_SetMinMax(3, 1, ListMaxD);
    TDL_Line(189, 99, 199, 99, 0xFFFFFF);
    drawHint();
    fieldinvert_init();
    return 0;
}

int fiProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        // Several changes between two ticks lead to a single redraw, since each draw function
        // clears its own flag.
        if (FromToD_Redraw)
            fieldinvert_fromto_redraw();
        if (DetailD_Redraw)
            fieldinvert_detail_draw();
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            fieldinvert_list_sel((int)bx);
        break;
    case LMSG_LISTFLASH:
        if (ax == 1)
            fieldinvert_list_all();
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            fieldinvert_knob_list((int)bx);
        else if (ax == 3)
            fieldinvert_knob_num((int)bx);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, FI_CMD "Device D"))
            fieldinvert_dev_sel();
        else if (IsPath(ax, FI_CMD "Dir D"))
            fieldinvert_dir_sel();
        else if (IsPath(ax, FI_CMD "Refresh"))
            fieldinvert_refresh_sel();
        else if (IsPath(ax, FI_CMD "Field Invert"))
            fieldinvert_fieldinvert_sel();
        break;
    case LMSG_PANEQUIT: {
        const int pane = (int)ax, answer = (int)bx;
        // Pane ids rest at 0, so without this test a message for pane 0 would match the first idle
        // id.
        if (!pane)
            break;
        if (pane == DevD_PaneID) {
            DevD_PaneID = 0;
            // The directory list is loaded again only when the change was accepted, so closing the
            // menu without a valid choice keeps the found files.
            if (fieldinvert_dev_change(answer) == 0)
                fieldinvert_dir_init();
        } else if (pane == DirD_PaneID) {
            DirD_PaneID = 0;
            if (fieldinvert_dir_change(answer) == 0)
                fieldinvert_dir_init();
        } else if (pane == FieldInvert_PaneID) {
            FieldInvert_PaneID = 0;
            fieldinvert_fieldinvert_exec(answer);
        }
        break;
    }
    // A changed region selection starts a full new search, not just a new look at the cells
    // already held.
    case LMSG_PANEREGION: fieldinvert_list_init(); break;
    case LMSG_FILESTATUS:
        // Only lines carrying the label of the running search are used, and bx must not be 0
        // because that is the label's idle value.
        if (ax == FREQ_FINDZFM && bx && (int)bx == FileFindIDD && cx)
            fieldinvert_find_tly(joinedFields((const char*)cx).c_str());
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_file_fieldinvert = {fiProc, fiCreate};

int FieldInvert_Reset()
{
    freeAll();
    DevD = FDEV_HDD;
    for (char* d : {DevStrD})
        qlx_strncpy(d, "HDD", 16);
    // The size is written as 16 because d is a plain pointer here and sizeof would give the
    // pointer's size. It must stay in step with the array declarations.
    for (char* d : {DirD, DirD_HDD, DirD_MC, DirD_Net})
        qlx_strncpy(d, "SYSTEM", 16);
    ListMaxD = ListDNumMax = ListDNum = 1;
    ListSelD = 0;
    FileFindIDD = FileFI_PaneID = FieldInvert_PaneID = DevD_PaneID = DirD_PaneID = 0;
    FromToD_Redraw = DetailD_Redraw = 0;
    return 0;
}
