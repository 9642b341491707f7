// The External File page: frame-memory stills and clips exchanged with image files of the
// memory card or the network share (widgets, controller, lists, export and import).
#include "pages/file/external.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/boardfs.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/files.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/routes.h"
#include "base/globals.h"
#include "services/fmdataport.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "pages/file/file_frame.h"
#include "pages/file/fm_lists.h"
#include "pages/file/fm_pages.h"
#include "pages/file/fm_transfer.h"
#include "pages/file/transfer.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"

// Copies frame-memory registers from the left list to image files on a memory card or network
// share in the right list, and back again. xportCreate prepares the page, and xportProc then
// routes ticks, touches, buttons, knobs, pane answers and find results to the xport functions.
// Directory listings and file finds are asynchronous: the request returns at once, the rows arrive
// one by one, and the exec ids tell this page's finds from others. Export and import share
// FileXferList, start only while it is empty, and end in a result3 callback that shows the outcome
// and clears the background state.
#define XPORT_CMD "LOCAL@File@XPort@"

// The order is shared with XportTypeStr and XportTypeItems and indexed by XportType, so a new type
// must go in the same place in all three.
const char* const XportExt[XPORT_TYPES] = {"TIF", "BMP", "TGA", "PNG"};
const char* const XportTypeStr[XPORT_TYPES] = {"Frame Memory (.TIF)", "Frame Memory (.BMP)", "Frame Memory (.TGA)",
                                               "Frame Memory (.PNG)"};
const char XportNetworkPath[] = "/var/nfs/user/root/";
int XportType = 0, XportDevB = FDEV_MEMCARD;
// XportDirB is the directory in use. The other two remember the last choice on each device, so
// going to the network and back returns to the same folder.
char XportDevStrB[16] = "Memory\nCard", XportDirB[16] = "/(root)", XportDirB_MC[16] = "/(root)",
     XportDirB_Net[16] = "/(root)";
// Starts empty and is tied to list widget 2 and knob 4, the numbers that xport_listB_sel and
// xport_knobB_sel use directly.
XportFileList XportFiles = {nullptr, 0, 0, 2, 4};
// An id of 0 means no find of that kind is expected. The counter tells how many of the two finds
// of a refill have ended.
int XportFind_ExecID = 0, XportFind_ExecID2 = 0, XportFinedEndCounter = 0;
namespace {
// The right list's finds of one refill that failed have been told (both finds of a missing
// folder fail alike: one message).
bool gFindFailTold = false;
// The folder of the current finds without its "MYHOST:" prefix, kept for the failure message.
char gFindDir[XFER_PATH] = "";
}  // namespace
int XportType_PaneID = 0, XportImport_PaneID = 0;
// The ids are the type index plus one, which xport_type_change takes off again; the row with -1
// ends the table.
const PaneItem XportTypeItems[XPORT_TYPES + 1] = {
    {1, "FrameMem\n(.TIF)", 0}, {2, "FrameMem\n(.BMP)", 0}, {3, "FrameMem\n(.TGA)", 0}, {4, "FrameMem\n(.PNG)", 0},
    {-1, nullptr, 0}};

namespace {

enum { LOG_MODULE = 20, REGION_SWR = 896, PAGE_COLOUR = 0x100E18, TYPE_Y = 76 };
enum { BT_TYPE = 1, BT_DEVA = 2, BT_DIRA = 3, BT_FOLA = 4, BT_DEVB = 5, BT_DIRB = 6, BT_EXPORT = 7, BT_IMPORT = 8 };
const char kRoot[] = "/(root)";

ListDef ls_file2_xport[] = {
    LS_ROW(1, 2, 13, 100, 170, LS_COLS("No", "Name"), LS_COLS(35, 105), LS_COLS(1, 999), 0, 0, 1, 170, 478, 1),
    XPORT_LIST_B,
    LS_END,
};
// The command texts must agree with kXportButtons, which leads each press to its function. Device
// A and Dir A have no row there, as the left side is fixed to the registers.
ButtonDef bt_file2_xport[] = {
    BT_BUTTON(BT_TYPE, "Frame Memory (.TIF)", nullptr, BTT_PULLDOWN_WIDE, BT_RECT(392, 80, 571, 119),
              XPORT_CMD "File Type#*"),
    BT_BUTTON(BT_DEVA, "Register", nullptr, BTT_PULLDOWN, BT_RECT(100, 125, 188, 164), XPORT_CMD "Device A#*"),
    BT_BUTTON(BT_DIRA, "", nullptr, BTT_PULLDOWN, BT_RECT(200, 125, 288, 164), XPORT_CMD "Dir A#*"),
    BT_BUTTON(BT_FOLA, "DEFAULT", nullptr, BTT_PULLDOWN, BT_RECT(300, 125, 388, 164), XPORT_CMD "Fol A#*"),
    BT_BUTTON(BT_DEVB, "Memory\nCard", nullptr, BTT_PULLDOWN, BT_RECT(392, 125, 480, 164), XPORT_CMD "Device B#*"),
    BT_BUTTON(BT_DIRB, "/(root)", nullptr, BTT_PULLDOWN, BT_RECT(492, 125, 580, 164), XPORT_CMD "Dir B#*"),
    XPORT_ARROWS(BT_EXPORT, BT_IMPORT, XPORT_CMD),
    BT_END,
};
// The knob numbers are the ones the LMSG_KNOBVAR case tests: 1 the start of the left range, 2 its
// length, 4 the right row.
KnobDef nb_file2_xport[] = {
    NB_ROW(1, "List L", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Num", NBF_INT, 1, 1, "Panel@Common@Knob1", 10),
    NB_ROW(4, "List R", NBF_INT, 1, 1, "Panel@Common@Knob3", 10),
    NB_END,
};

// Each table has one place beyond its entries for the -1 row that ends it; for DevItems that is
// two devices and the end.
PaneItem DevItems[3];
PaneItem DirItems[DIRLIST_NET_MAX + 1];
PaneItem FolItems[FOLDER_LIST_MAX + 1];
int FolA_PaneID = 0;
// Rows refused at the import question: listed again after the engine's result clears the list.
std::vector<std::string> RefusedImports;

// Eight characters take in the terminator of the seven-character "/(root)", so a longer name
// beginning the same way does not match.
bool isRoot(const char* dir) { return strncmp(dir, kRoot, 8) == 0; }
const char* topDir(int dev) { return dev == FDEV_NETWORK ? XportNetworkPath : GL_ImportDataPath; }

// ---------------------------------------------------------------- image-file records

void setRow(const XportFileList* l, int row, const XportFileRecord* r)
{
    LS_SetData(l->ls, 0, row, r->name);
    LS_SetData(l->ls, 1, row, r->date);
}

// An empty list gets the range 0 to 0. A selection outside the list blanks the knob's value
// instead of showing a wrong row.
void showCurrent(const XportFileList* l)
{
    NB_SetMinMax(l->knob, l->max ? 1 : 0, l->max);
    if (l->sel >= 0 && l->sel < l->max) {
        LS_SetNowLine(l->ls, l->sel);
        NB_SetVar(l->knob, l->sel + 1);
    } else {
        NB_InvalidVar(l->knob);
    }
}

}  // namespace

// Returns null for a negative row and for one past the end, so callers need not check the count
// first.
const XportFileRecord* xport_list_record(const XportFileList* l, int row)
{
    const XportFileRecord* r = l->head;
    for (int i = 0; r && i < row; i++)
        r = r->next;
    return row >= 0 ? r : nullptr;
}

// Takes over the record, which xport_list_file_removeall later deletes. Adding "B" to "A", "C"
// puts it at row 1, and "C" is redrawn at row 2.
int xport_list_file_add(XportFileList* l, XportFileRecord* r)
{
    int at = 0;
    XportFileRecord** link = &l->head;
    if (l->head && strcmp(r->name, l->head->name) < 0) {
        at = 0;
    } else {
        // Between the first pair of neighbours it lies strictly between, else at the end.
        XportFileRecord* p = l->head;
        // An empty list inserts at the head, row 0. Otherwise the search starts behind the head,
        // at row 1, as the case before the head was dealt with above.
        at = p ? 1 : 0;
        link = p ? &p->next : &l->head;
        while (p && p->next && !(strcmp(p->name, r->name) < 0 && strcmp(r->name, p->next->name) < 0)) {
            p = p->next;
            link = &p->next;
            at++;
        }
    }
    r->next = *link;
    *link = r;
    l->max++;
    // Rows from the insertion down have each moved by one and are written again. Records beyond
    // LS_ROWS stay in the list but are not drawn.
    int row = at;
    for (const XportFileRecord* q = r; q && row < LS_ROWS; q = q->next)
        setRow(l, row++, q);
    LS_SetNData(l->ls, std::min(l->max, (int)LS_ROWS));
    LS_RedrawData(l->ls);
    showCurrent(l);
    return 0;
}

// The name shown is what follows the last slash, while the full path is kept for the import.
// Returns -1 for a null path and -2 for one without a slash.
int xport_list_find_tly(XportFileList* l, const char* path, const char* date)
{
    if (!path)
        return -1;
    const char* slash = strrchr(path, '/');
    if (!slash)
        return -2;
    XportFileRecord* r = new XportFileRecord{};
    qlx_strncpy(r->name, slash + 1, sizeof r->name);
    qlx_strncpy(r->date, date ? date : "", sizeof r->date);
    qlx_strncpy(r->path, path, sizeof r->path);
    return xport_list_file_add(l, r);
}

// The next pointer is read before its record is deleted. The selection is left alone on purpose of
// the refill: xport_find_end_tly restores it once the new rows are in.
int xport_list_file_removeall(XportFileList* l)
{
    for (XportFileRecord* r = l->head; r;) {
        XportFileRecord* next = r->next;
        delete r;
        r = next;
    }
    l->head = nullptr;
    l->max = 0;
    LS_ClearData(l->ls);
    LS_SetNData(l->ls, 0);
    return 0;
}

// ---------------------------------------------------------------- import rules

namespace {

// Removes a tree without following links: a link is removed itself, never what it names.
bool removeTree(const std::string& at) { return board_remove_tree(at) == 0; }

}  // namespace

int xport_remove_workdir()
{
    // The engine converts into /var/tmp/XPORT whatever the disk: that folder goes too.
    bool ok = true;
    // A RAM disk makes both entries the same folder. A failed removal is logged and the loop goes
    // on, so one bad folder does not keep the other.
    for (const char* top : {GL_IsRamDisk ? "/var/tmp" : "/mnt/data", "/var/tmp"}) {
        const std::string dir = PanelPath(std::string(top) + "/XPORT");
        if (!removeTree(dir)) {
            Log_Output(2, LOG_MODULE, "import work folder %s not removed", dir.c_str());
            ok = false;
        }
    }
    qlx_system("/bin/sync");
    qlx_system("/bin/sync");
    return ok ? 0 : -1;
}

// A comma would split the fields of a command such as Move Still, so it is refused along with
// control characters and "..". Slashes pass, because whole paths are checked here too; the cast
// lets bytes from 0x80 up through.
int xport_name_ok(const char* name)
{
    if (!name || !name[0] || strstr(name, ".."))
        return 0;
    for (const char* p = name; *p; p++)
        if (*p == ',' || (unsigned char)*p < 0x20 || *p == 0x7F)
            return 0;
    return 1;
}

// Returns the number of entries queued, one for each file and selected switcher: 3 files to 2
// switchers give 6 when every add succeeds. The caller must empty the list if it does not go on,
// since entries may have been queued before a duplicate turned up.
int xport_import_build(const XportFileList* l, int area, int reserve, XferNode** list, int* dups, int* refused)
{
    *dups = 0;
    if (refused)
        *refused = 0;
    // Register names met so far in this pass, so that two files giving the same register name are
    // caught even though neither is stored yet.
    std::vector<std::string> names;
    int queued = 0, slot = 0, next = 0;
    int row = 0;
    for (const XportFileRecord* r = l->head; r; r = r->next, row++) {
        if (LS_IsSelected(l->ls, row) <= 0)
            continue;
        if (!xport_name_ok(r->name) || !xport_name_ok(r->path)) {
            Log_Output(2, LOG_MODULE, "import of \"%.40s\" refused: its name cannot travel", r->name);
            if (refused)
                (*refused)++;
            RefusedImports.push_back(std::string(r->name) + ": refused (name)");
            continue;
        }
        char reg[XPORT_NAME];
        xport_importfname(reg, r->name, sizeof reg);
        const bool dup = std::find(names.begin(), names.end(), reg) != names.end() || FMCtrl2_ExistRegName(reg);
        names.push_back(reg);
        if (dup) {
            (*dups)++;
            continue;
        }
        // After the first duplicate nothing more is queued, but the loop runs on to complete the
        // count, which decides the wording in xport_duplicate_text.
        if (*dups)
            continue;
        const std::string source = std::string("MYHOST:") + r->path;
        for (int s = 0; s < SYS_MySwrMax && s < DEV_MAX; s++) {
            if (!DEV_MySwr[s] || PaneRegion_IsSelected(FM_GROUP, REGION_SWR + s) <= 0)
                continue;
            if (File_XferList_ImportAdd(list, source.c_str(), DEV_MySwr[s]->id, area) == 0)
                queued++;
        }
        if (!reserve)
            continue;
        // Two register numbers are set aside for each file, as an image with a 2nd channel makes
        // two memories. The first file takes slots 0 and 1, the next 2 and 3, whatever the number
        // of switchers.
        for (int k = 0; k < 2; k++) {
            int no = area ? FMCtrl2_EmptyRegNo(next) : FMCtrl_EmptyRegNo(next);
            if (no < 0) {
                Log_Output(2, LOG_MODULE, "import: no free register left, register %d given to slot %d", XPORT_NOREG,
                           slot);
                // The slot is filled even without a free register, so the slots of later files
                // keep their places.
                no = XPORT_NOREG;
            } else {
                // The search must go on behind the number just given: that register is still empty
                // and would be found again.
                next = no + 1;
            }
            File_ExecFmImportRegNoSet(no, slot++);
        }
    }
    return queued;
}

// Null means there was no duplicate and the import may go on. The texts are literals and must not
// be freed.
const char* xport_duplicate_text(int dups)
{
    if (dups == 1)
        return "Following operation is not permitted.\n  - Loading to WORK AREA.\n  - Loading that will cause "
               "duplicate\n    register name.";
    if (dups > 1)
        return "Some requests are skipped. \nFollowing operation is not permitted.\n  - Loading to WORK AREA.\n  - "
               "Loading that will cause duplicate\n    register name.";
    return nullptr;
}

// ---------------------------------------------------------------- the page

namespace {

// At least 1, so that the number knob has a valid range when the list is empty.
int knobNumMax() { return std::max(1, ListMaxA); }

// The mode is 0 after a touch on the list, 1 or 2 after the start or number knob, and 3 after a
// refill. The caption is only flagged here and drawn on the next tick.
void rangeA(int mode)
{
    LS_SetFromN(1, ListSelA, std::min(ListNum, std::max(ListMaxA, 1)), mode);
    NB_SetVar(1, ListSelA + 1);
    FromToA_Redraw = 1;
}

// Moves the start back so the whole range fits: with 10 rows and a range of 4, a start of 8
// becomes 6. A range longer than the list starts at 0.
int pullBack(int sel) { return std::max(0, std::min(sel, ListMaxA - ListNum)); }

// The left list's rows from the model (folder and type of the page).
void showA()
{
    // Holds the full number of rows, while the widget below is given no more than LS_ROWS of them.
    const FmList& l = fm_list(0);
    ListMaxA = (int)l.rows.size();
    LS_ClearData(1);
    for (int r = 0; r < ListMaxA && r < LS_ROWS; r++) {
        LS_SetData(1, 0, r, NumStr(r + 1));
        LS_SetData(1, 1, r, l.rows[r].name);
        LS_SetHStatus(1, r, fm_existnum(l.rows[r]) ? 0 : LST_GREY);
    }
    LS_SetNData(1, std::min(ListMaxA, (int)LS_ROWS));
    LS_RedrawData(1);
    ListNumMax = knobNumMax();
    // The length is limited before the start, because pullBack works with ListNum.
    ListNum = std::max(1, std::min(ListNum, ListNumMax));
    ListSelA = pullBack(std::min(ListSelA, std::max(0, ListMaxA - 1)));
    NB_SetMinMax(1, 1, std::max(ListMaxA, 1));
    NB_SetMinMax(2, 1, ListNumMax);
    NB_SetVar(2, ListNum);
    LS_SetALL(1, ListNum >= ListNumMax && ListMaxA > 1);
    rangeA(3);
}

// The full refill, used on entering the page, on a folder choice and on a region change. A change
// of type or of the frame memory goes through refillTypeA.
void fillA()
{
    fm_list_init(0);
    showA();
}

void refillTypeA()
{
    fm_list_type_init(0);
    showA();
}

void connectors()
{
    // Short lines in the gaps between the device, directory and folder buttons. The one at 289
    // leads to the folder button, which is cut off without SYS_FmemV6.
    for (int x : {189, 482, 289}) {
        if (x == 289 && !SYS_FmemV6)
            continue;
        TDL_Line(x, 144, x + 10, 144, 0xFFFFFF);
    }
}

int fromToA()
{
    FromToA_Redraw = 0;
    char text[32];
    // A start index of 2 with 3 rows reads "3 ... 5". With a single row the format takes only the
    // first number, and the spare argument is ignored.
    snprintf(text, sizeof text, ListNum <= 1 ? "%d" : "%d ... %d", ListSelA + 1, ListSelA + std::min(ListNum, ListMaxA));
    // The area is wiped first so that a shorter text leaves nothing of the old one. An empty list
    // leaves it blank.
    TDL_FillRectS(120, 106, 220, 121, PAGE_COLOUR);
    if (ListMaxA > 0)
        TDL_SymbolS(120, 106, text, 7, 0xFFFFFF);
    TDL_UpdateRect(120, 106, 220, 121);
    return 0;
}

// The switcher whose region button is the reference, -1 none.
int refSwitcher()
{
    const int ref = PaneRegion_GetRef(FM_GROUP);
    // The twelve ids from REGION_SWR on map to switchers 0 to 11; a reference on another button
    // gives -1, and no export starts.
    return ref >= REGION_SWR && ref < REGION_SWR + 12 ? ref - REGION_SWR : -1;
}

// One register of an export: its source name and the image file it becomes.
int exportRegister(const FmCell& c, int id, int side, const char* name, const char* dir)
{
    // Ids from FM_EXT_BASE up belong to the extended area, and the number sent is counted from
    // that base. The test on area below needs FM_AREA_NORMAL to be zero.
    const int area = id >= FM_EXT_BASE ? FM_AREA_EXTENDED : FM_AREA_NORMAL;
    FmFileInfo info = c.info;
    info.number = id - (area ? FM_EXT_BASE : 0);
    info.area = area;
    info.ancillary = 0;
    snprintf(info.name, sizeof info.name, "%s%.11s", RegTypeStr[side], name);
    char source[XFER_PATH], file[16], dest[XFER_PATH];
    if (info2name(&info, source, FDEV_REGISTER, "", 0, sizeof source) != 0)
        return -1;
    // Only the name of the image file is converted; the register's source name above keeps its own
    // characters.
    snprintf(file, sizeof file, "%.11s", name);
    StrFileName(file);
    // The folder must end in a slash, as xport_dir makes it. "LOGO" as PNG gives LOGO.PNG for side
    // 0 and LOGO.PNG.SUB for side 1; a path that does not fit is not queued.
    if (snprintf(dest, sizeof dest, "%s%s.%s%s", dir, file, XportExt[XportType], side ? ".SUB" : "") >= (int)sizeof dest)
        return -1;
    return File_XferList_Add(&FileXferList, source, dest);
}

int exportCell(const FmCell& c, const char* dir)
{
    const int t = fm_filetype();
    if (t == FMTYPE_CLIP || t == FMTYPE_EXTCLIP) {
        const int clip = c.info.index;
        // The frames are counted on the main side if the clip has one, else on the other side.
        const int frames = FMCtrl_GetClipFrameNum(clip, FMCtrl_IsClipMain(clip) ? 0 : 1);
        for (int f = 0; f < frames; f++)
            for (int s = 0; s < 2; s++) {
                const int id = FMCtrl_GetClipRegId(clip, s, f);
                const char* n = id >= 0 ? FMCtrl2_GetRegNameMulti(id) : nullptr;
                // The first character is skipped because exportRegister puts the side's own prefix
                // in front. Still names below are passed whole.
                if (id >= 0 && n && n[0])
                    exportRegister(c, id, s, n + 1, dir);
            }
        return 0;
    }
    const int still = c.info.index;
    const bool has[2] = {FMCtrl_IsStillMain(still) != 0, FMCtrl_IsStillSub(still) != 0};
    const char* n = FMCtrl_GetStillName(still);
    for (int s = 0; s < 2; s++) {
        // A side the still does not have gets -1 and is left out, so a still with only a main side
        // makes one file.
        const int id = has[s] ? FMCtrl_GetStillRegId(still, s) : -1;
        if (id >= 0 && n)
            exportRegister(c, id, s, n, dir);
    }
    return 0;
}

void clearBackground()
{
    if (BkgdFileTransfer_Check(0)) {
        BkgdFileTransfer_Set(0, 0);
        PaneProgress_RestoreQuit();
    }
}

}  // namespace

// Copies the state variables to the buttons, so it has to run after they were changed.
int xport_set_all_btn_caption()
{
    BT_SetCaption(BT_TYPE, XportTypeStr[XportType]);
    BT_SetCaption(BT_DEVA, DevStrA);
    BT_SetCaption(BT_FOLA, FolA);
    BT_SetCaption(BT_DEVB, XportDevStrB);
    BT_SetCaption(BT_DIRB, XportDirB);
    return 0;
}

// ---- left list

int xport_filetype_sel(int type)
{
    // The type already active is refused as well, which saves a needless refill. On a real change
    // all four buttons are flagged, since the old one must also be drawn again.
    if (type < 0 || type >= FMTYPE_ALL || FileType[type] || !fmem_type_offered(type))
        return -1;
    fm_set_filetype(type);
    for (int i = 0; i < 4; i++)
        FileType_Redraw[i] = 1;
    refillTypeA();
    return 0;
}

int xport_listA_sel(int row)
{
    if (row < 0 || row >= ListMaxA)
        return -1;
    ListSelA = pullBack(row);
    rangeA(0);
    return 0;
}

int xport_knobA_sel(int value)
{
    if (value < 1 || value > ListMaxA)
        return -1;
    ListSelA = pullBack(value - 1);
    rangeA(1);
    return 0;
}

int xport_knobANum_sel(int value)
{
    if (value < 1 || value > ListMaxA)
        return -1;
    ListNum = value;
    // A longer range can push the start back: with 10 rows and the start at index 8, a length of 4
    // moves it to 6.
    ListSelA = pullBack(ListSelA);
    LS_SetALL(1, 0);
    rangeA(2);
    return 0;
}

int xport_list_allA()
{
    // Turned on, the range covers the list from its first row; turned off, it shrinks to one row
    // and the start stays.
    if (LS_GetALL(1) > 0) {
        ListNum = ListNumMax;
        ListSelA = 0;
    } else {
        ListNum = 1;
    }
    NB_SetVar(2, ListNum);
    rangeA(0);
    return 0;
}

int xport_folA_sel()
{
    int* count;
    DirListEntry* list = fm_follist(0, &count);
    if (*count <= 0)
        return -1;
    int n = 0;
    // The labels point into the folder list itself and are not copied here.
    for (; n < *count && n < FOLDER_LIST_MAX; n++)
        FolItems[n] = {n + 1, list[n].name, 0};
    FolItems[n] = {-1, nullptr, 0};
    FolA_PaneID = PanePullDown_Create(FolItems, 310, 175);
    return 0;
}

int xport_folA_change(int id)
{
    int* count;
    DirListEntry* list = fm_follist(0, &count);
    // The count is read anew and checked when the answer comes, as the folder list may have
    // changed while the pane was open.
    if (id < 1 || id > *count)
        return -1;
    qlx_strncpy(FolA, list[id - 1].name, sizeof FolA);
    fillA();
    xport_set_all_btn_caption();
    return 0;
}

// ---- right list: kind, device, directory

int xport_type_sel()
{
    XportType_PaneID = PanePullDown_Create(XportTypeItems, 400, 130);
    return 0;
}

// The right list is filled again because its search patterns come from the type.
int xport_type_change(int id)
{
    if (id < 1 || id > XPORT_TYPES)
        return -1;
    Usb_Auto_Scan();
    XportType = id - 1;
    xport_listB_init();
    xport_set_all_btn_caption();
    return 0;
}

int xport_devB_sel()
{
    int n = 0;
    // The ids 768 and 1024 are the values xport_devB_change tests, not positions, so they hold
    // whether or not the network is offered. The network appears only while it is mounted.
    DevItems[n++] = {768, "Memory\nCard", 0};
    if (GL_NFS_Mounted)
        DevItems[n++] = {1024, "Network", 0};
    DevItems[n] = {-1, nullptr, 0};
    DevB_PaneID = PanePullDown_Create(DevItems, 400, 170);
    return 0;
}

int xport_devB_change(int id)
{
    if (id == 768) {
        XportDevB = FDEV_MEMCARD;
        qlx_strncpy(XportDevStrB, "Memory\nCard", sizeof XportDevStrB);
        qlx_strncpy(XportDirB, XportDirB_MC, sizeof XportDirB);
        Usb_Auto_Scan();
    } else if (id == 1024) {
        XportDevB = FDEV_NETWORK;
        qlx_strncpy(XportDevStrB, "Network", sizeof XportDevStrB);
        qlx_strncpy(XportDirB, XportDirB_Net, sizeof XportDirB);
    } else {
        return -1;
    }
    // The directory list and the file list are requested separately, and both read XportDevB, so
    // the device has to be set before.
    xport_dirB_init();
    xport_listB_init();
    xport_set_all_btn_caption();
    return 0;
}

int xport_dirB_sel()
{
    const bool net = XportDevB == FDEV_NETWORK;
    const DirListEntry* list = net ? DirListNet : DirListMC;
    const int count = net ? DirListNetMax : DirListMCMax;
    if (count <= 0)
        return -1;
    int n = 0;
    for (; n < count && n < DIRLIST_NET_MAX; n++)
        DirItems[n] = {n + 1, list[n].name, 0};
    DirItems[n] = {-1, nullptr, 0};
    DirB_PaneID = PaneDirectory_Create(DirItems, 210, 130, net ? XportDirB_Net : XportDirB_MC);
    return 0;
}

int xport_dirB_change(int id)
{
    const bool net = XportDevB == FDEV_NETWORK;
    const DirListEntry* list = net ? DirListNet : DirListMC;
    const int count = net ? DirListNetMax : DirListMCMax;
    if (id < 1 || id > count)
        return -1;
    qlx_strncpy(XportDirB, list[id - 1].name, sizeof XportDirB);
    // The choice is also noted for its device, which is where xport_devB_change finds it again.
    qlx_strncpy(net ? XportDirB_Net : XportDirB_MC, XportDirB, sizeof XportDirB);
    xport_listB_init();
    xport_set_all_btn_caption();
    return 0;
}

int xport_dirB_init() { return XportDevB == FDEV_NETWORK ? xport_get_dirlist_net() : xport_get_dirlist_mc(); }

namespace {

// The count and busy flag are references, so changes made through this view reach the globals of
// the device.
struct XDirList {
    DirListEntry* entries;
    int& count;
    int& busy;
    int capacity;
    const char* top;
};
XDirList xdir(bool net)
{
    return net ? XDirList{DirListNet, DirListNetMax, GettingDirListNet, DIRLIST_NET_MAX, XportNetworkPath}
               : XDirList{DirListMC, DirListMCMax, GettingDirListMC, DIRLIST_MC_MAX, GL_ImportDataPath};
}

int getDirList(bool net)
{
    XDirList d = xdir(net);
    // A second request is refused while one runs, as the answers of both would be mixed in one
    // list.
    if (d.busy)
        return -1;
    // The root entry is put in first, so the list can be opened even if the request fails or finds
    // nothing.
    d.count = 1;
    qlx_strncpy(d.entries[0].name, kRoot, sizeof d.entries[0].name);
    d.entries[0].date[0] = 0;
    const std::string dir = std::string("MYHOST:") + d.top;
    if (File_ExecListDir(dir.c_str(), net ? xport_get_dirlist_net_result : xport_get_dirlist_mc_result, 0) < 0)
        return -1;
    // Set only once the request was taken; otherwise no end would come to release it.
    d.busy = 1;
    return 0;
}

int dirListResult(bool net, const char* path, const char* date)
{
    XDirList d = xdir(net);
    // A null path marks the end of the listing and frees the device for the next request.
    if (!path) {
        d.busy = 0;
        return 0;
    }
    if (strncmp(path, "MYHOST:", 7) == 0)
        path += 7;
    const size_t top = strlen(d.top), len = strlen(path);
    // Keeps only entries below the top that end in a slash, meaning directories. With the
    // 19-character network top, "/var/nfs/user/root/LOGOS/" has 25 characters, and 25 - 19 - 1 = 5
    // gives "LOGOS".
    if (strncmp(path, d.top, top) != 0 || len <= top + 1 || path[len - 1] != '/')
        return -1;
    std::string name(path + top, len - top - 1);
    if (!FileName_ComponentOk(name.c_str())) {
        Log_Output(2, LOG_MODULE, "directory \"%.40s\" of the image list skipped", name.c_str());
        return -1;
    }
    // The search starts at 1 so the root stays first; the others are sorted without regard to
    // case.
    int at = 1;
    while (at < d.count && StrICmp(d.entries[at].name, name.c_str()) <= 0)
        at++;
    if (at >= d.capacity)
        return -1;
    // In a full list the last entry drops out to make room. A name that would sort behind all of
    // them was turned away above.
    for (int i = std::min(d.count, d.capacity - 1); i > at; i--)
        d.entries[i] = d.entries[i - 1];
    qlx_strncpy(d.entries[at].name, name.c_str(), sizeof d.entries[at].name);
    qlx_strncpy(d.entries[at].date, date ? date : "", sizeof d.entries[at].date);
    d.count = std::min(d.count + 1, d.capacity);
    return 0;
}

}  // namespace

int xport_get_dirlist_mc() { return getDirList(false); }
int xport_get_dirlist_net() { return getDirList(true); }
// Each device has its own callback, so a late answer goes to the right list even if the operator
// has changed the device.
int xport_get_dirlist_mc_result(int, int, const char* path, const char* date) { return dirListResult(false, path, date); }
int xport_get_dirlist_net_result(int, int, const char* path, const char* date) { return dirListResult(true, path, date); }

// ---- right list: files

int xport_dir(char* out, int size)
{
    // The result ends in a slash, such as "MYHOST:/var/nfs/user/root/LOGOS/". On failure it is an
    // empty string and -1.
    out[0] = 0;
    if (XportDevB != FDEV_MEMCARD && XportDevB != FDEV_NETWORK)
        return -1;
    const char* top = topDir(XportDevB);
    const char* slash = top[0] && top[strlen(top) - 1] == '/' ? "" : "/";
    int len;
    if (isRoot(XportDirB))
        len = snprintf(out, size, "MYHOST:%s%s", top, slash);
    else if (FileName_ComponentOk(XportDirB))
        len = snprintf(out, size, "MYHOST:%s%s%s/", top, slash, XportDirB);
    else
        len = size;
    // A refused directory name sets len to size above and so shares this exit with a path that is
    // too long.
    if (len >= size) {
        out[0] = 0;
        return -1;
    }
    return 0;
}

int xport_listB_init()
{
    // Clearing the ids first makes ours() reject rows still arriving from the previous finds,
    // which belong to another folder or type.
    XportFind_ExecID = XportFind_ExecID2 = 0;
    gFindFailTold = false;
    char dir[XFER_PATH];
    if (xport_dir(dir, sizeof dir) == 0) {
        snprintf(gFindDir, sizeof gFindDir, "%s", dir + strlen("MYHOST:"));
        char pattern[16], sub[20];
        // Two finds are needed, as "*.TGA" does not match the second-channel files ending in
        // ".TGA.SUB".
        snprintf(pattern, sizeof pattern, "*.%s", XportExt[XportType]);
        snprintf(sub, sizeof sub, "*.%s.SUB", XportExt[XportType]);
        const bool top = isRoot(XportDirB);
        const int a = top ? File_ExecFind2(dir, 1, pattern, nullptr, 0) : File_ExecFind(dir, pattern, nullptr, 0);
        const int b = top ? File_ExecFind2(dir, 1, sub, nullptr, 0) : File_ExecFind(dir, sub, nullptr, 0);
        // A find that did not start is stored as 0, which ours() does not accept.
        XportFind_ExecID = a > 0 ? a : 0;
        XportFind_ExecID2 = b > 0 ? b : 0;
    }
    xport_file_removeall();
    NB_SetMinMax(4, 0, 0);
    NB_InvalidVar(4);
    XportFinedEndCounter = 0;
    return 0;
}

int xport_find_tly(const char* path, const char* date) { return xport_list_find_tly(&XportFiles, path, date); }

int xport_find_end_tly()
{
    // The selection is settled only after both finds have ended, when the count is final: row 7 of
    // a list that now has 5 files becomes row 4.
    if (++XportFinedEndCounter >= 2 && XportFiles.max > 0) {
        XportFiles.sel = std::max(0, std::min(XportFiles.sel, XportFiles.max - 1));
        showCurrent(&XportFiles);
    }
    return 0;
}

// A find of the right list that the helper could not run (its folder is not there): the list
// stays empty, and the folder and the helper's answer are shown once, as a transfer's failed
// file would be.
int xport_find_failed(const char* answer)
{
    // A null answer is the normal end of a find. The flag lets one message through for each refill
    // and is reset by xport_listB_init.
    if (!answer || gFindFailTold)
        return -1;
    gFindFailTold = true;
    char text[XFER_PATH + 64];
    snprintf(text, sizeof text, "%s: %s", gFindDir, answer);
    Log_Output(2, LOG_MODULE, "find failed: %s", text);
    PaneMessage_Create("External File", 2, text);
    return 0;
}

int xport_file_removeall() { return xport_list_file_removeall(&XportFiles); }

// A touch sets the knob and the knob sets the list line, each updating only the other widget.
int xport_listB_sel(int row)
{
    if (row < 0 || row >= XportFiles.max)
        return -1;
    XportFiles.sel = row;
    NB_SetVar(4, row + 1);
    return 0;
}

int xport_knobB_sel(int value)
{
    if (value < 1 || value > XportFiles.max)
        return -1;
    XportFiles.sel = value - 1;
    LS_SetNowLine(2, XportFiles.sel);
    return 0;
}

// ---- export

int xport_export_sel()
{
    char dir[XFER_PATH];
    // A list that is not empty belongs to another transfer, and adding to it would mix the two.
    if (xport_dir(dir, sizeof dir) != 0 || FileXferList)
        return -1;
    const int swr = refSwitcher();
    if (swr < 0)
        return -1;
    const FmList& l = fm_list(0);
    for (int r = 0; r < (int)l.rows.size(); r++) {
        if (LS_IsSelected(1, r) <= 0)
            continue;
        // Only cells of the reference switcher are exported, found by the low byte of their
        // switcher number. Hidden cells are left out.
        for (const FmCell& c : l.rows[r].cells)
            if (!c.hidden && (c.info.switcher & 0xFF) == swr)
                exportCell(c, dir);
    }
    if (!FileXferList)
        return -1;
    BkgdFileTransfer_Set(GL_NowPage, 1);
    return File_ExecFmExportList(&FileXferList, xport_export_result3, 0) < 0 ? -1 : 0;
}

int xport_export_result3(int, int, const char*, const char*)
{
    // The operator may have left the page while the transfer ran, so its list is filled again only
    // if it is still shown.
    if (GL_NowPage == 0x71620000)
        xport_listB_init();
    fm_xferlist_result_display(FileXferList, 0);
    clearBackground();
    return 0;
}

// ---- import

int xport_import_ask(const XportFileList* l, int* pane)
{
    if (l->max <= 0)
        return -1;
    // Leftovers of an earlier conversion are removed before the question, so they cannot mix with
    // the new import.
    xport_remove_workdir();
    *pane = PaneYesNo_Create("Import", 1,
                             "If the image file includes 2nd channel, two \nframe memory images will be created.");
    return 0;
}

int xport_import_sel() { return xport_import_ask(&XportFiles, &XportImport_PaneID); }

int xport_import_exec(int answer)
{
    if (answer != 1 || SYS_MySwrMax < 1 || FileXferList)
        return -1;
    const int t = fm_filetype();
    const int area = t == FMTYPE_EXTCLIP ? FM_AREA_EXTENDED : FM_AREA_NORMAL;
    RefusedImports.clear();
    int dups = 0, refused = 0;
    const int queued = xport_import_build(&XportFiles, area, 1, &FileXferList, &dups, &refused);
    const char* message = xport_duplicate_text(dups);
    // A clip needs at least two queued entries, or four when isClipSkip() holds; fewer stop the
    // import with a message.
    if (!message && queued > 0 && (t == FMTYPE_CLIP || t == FMTYPE_EXTCLIP) && queued < (isClipSkip() ? 4 : 2))
        message = "Cannot create the clip file, because the\nnumber of selected files is insufficient.";
    if (message || queued == 0) {
        if (message)
            PaneMessage_Create("Import", 2, message);
        // Entries may have been queued before the import was turned down, so the shared list has
        // to be emptied here.
        File_XferList_RemoveAll(&FileXferList);
        // With no message to show and some rows refused, the reasons go to the error page instead.
        if (!message && refused > 0) {
            Err_Clear();
            for (const std::string& s : RefusedImports)
                Err_Add("%s", s.c_str());
            GL_CreatePage = 0x99000000;
        }
        return -1;
    }
    File_ExecFmImportStartRegNoSet(1);
    BkgdFileTransfer_Set(GL_NowPage, 1);
    return File_ExecFmImportList(&FileXferList, xport_import_result3, 0) < 0 ? -1 : 0;
}

int xport_import_result3(int, int, const char*, const char*)
{
    // The converted stills are stored: nothing of the work folder is kept.
    xport_remove_workdir();
    // The error list is started afresh with the rows refused before the start, and the engine's
    // failures follow, so one page shows both.
    Err_Clear();
    for (const std::string& s : RefusedImports)
        Err_Add("%s", s.c_str());
    RefusedImports.clear();
    for (const XferNode* n = FileXferList; n; n = n->next) {
        if (n->state == XFER_NG) {
            Err_Add("%s", n->result);
            continue;
        }
        // Only stored files are moved, and only when a folder is set; a FolderID below 1 needs no
        // move.
        if (n->state != XFER_OK || FolderID < 1)
            continue;
        const char* slash = strrchr(n->source, '/');
        char reg[XPORT_NAME];
        // The register name is derived again with the function the import used, so it matches what
        // was stored. Its first character is dropped below because the commands supply S or M
        // themselves.
        xport_importfname(reg, slash ? slash + 1 : n->source, sizeof reg);
        // The same checks as any name that goes into a command line.
        if (!FileName_ComponentOk(reg + 1)) {
            Log_Output(2, LOG_MODULE, "folder move of \"%.40s\" skipped", reg + 1);
            continue;
        }
        const int folder = FMCtrl_GetFolderId(FolderID);
        Net_SendCommandFormat("put Frame Mem@Folder@Move Still#0,S%s,%d", reg + 1, folder);
        Net_SendCommandFormat("put Frame Mem@Folder@Move Still#0,M%s,%d", reg + 1, folder);
    }
    // Errors come first. Without any, a page other than this one is asked again if the transfer
    // ran in the background.
    if (Err_GetMax() > 0)
        GL_CreatePage = 0x99000000;
    else if (BkgdFileTransfer_Check(0) && GL_NowPage != 0x71620000)
        Page_AskAgain();
    clearBackground();
    return 0;
}

// ---------------------------------------------------------------- controller

namespace {

int xportCreate(int on)
{
    // On leaving, both lists are freed and the refresh hook is cleared, so nothing calls back into
    // this page's data.
    if (!on) {
        fm_list_clear(0);
        xport_file_removeall();
        FmPageRefresh = nullptr;
        return 1;
    }
    // Without folders and type buttons the page is held to stills of the DEFAULT folder. This has
    // to be set before fillA, which reads both.
    if (!SYS_FmemV6) {
        fm_set_filetype(FMTYPE_STILL);
        qlx_strncpy(FolA, "DEFAULT", sizeof FolA);
        BT_SetCutoff(BT_FOLA, 1);
    }
    BT_SetDisable(BT_EXPORT, isDualProc_DualLink() ? 1 : 0);
    Get_FMDataPortStatus();
    RegionGrp = FM_GROUP;
    BA_SetRegionGrp(RegionGrp);
    FmRegisterInitFunc = fmem_register_init;
    FmPageRefresh = nullptr;
    DevA = FDEV_REGISTER;
    qlx_strncpy(DevStrA, "Register", sizeof DevStrA);
    // The left side is fixed to the registers, so a shared right device left on the registers is
    // moved to the HDD. This page's own right device is XportDevB.
    if (DevB == FDEV_REGISTER) {
        DevB = FDEV_HDD;
        qlx_strncpy(DevStrB, "HDD", sizeof DevStrB);
        qlx_strncpy(DirB, DirB_HDD, sizeof DirB);
    }
    connectors();
    BT_SetDisable(BT_DIRA, 1);
    fillA();
    xport_dirB_init();
    xport_listB_init();
    xport_set_all_btn_caption();
    fmem_extended_capacity();
    bkgdfiletransfer_progressbar_restore();
    FileTypeX = 100;
    for (int i = 0; i < 4; i++)
        FileType_Redraw[i] = 1;
    return 0;
}

// The type buttons Still, Clip and Ext Clip above list A (All is never drawn here), only with
// the second frame-memory generation.
int typeDraw(int i)
{
    // Cleared before the early return, or each tick would call again for a button that is not
    // drawn.
    FileType_Redraw[i] = 0;
    if (!SYS_FmemV6 || i == FMTYPE_ALL)
        return 0;
    const int x = FileTypeX + 69 * i;
    if (!fmem_type_offered(i)) {
        // A type not offered is painted over in the page colour, which also removes a button drawn
        // earlier.
        TDL_FillRect(x - 1, TYPE_Y - 1, x + 61, TYPE_Y + 47, PAGE_COLOUR);
    } else {
        TDL_Put(x, TYPE_Y, FileType[i] ? G_PSELm_on : G_PSELm_off);
        TDL_Symbol(x + 5, TYPE_Y + 10, FileTypeStr[i], 3, FileType[i] ? 0x000000 : 0xFFFFFF);
    }
    TDL_UpdateRect(x - 1, TYPE_Y - 1, x + 61, TYPE_Y + 47);
    return 0;
}

// A label of 0 is refused first, since 0 is also the idle value of both ids.
bool ours(MsgArg label) { return label && ((int)label == XportFind_ExecID || (int)label == XportFind_ExecID2); }

using routes::EXACT;
using routes::call;
const routes::Route<bool (*)(const char* rest)> kXportButtons[] = {
    {XPORT_CMD "File Type", EXACT, call<xport_type_sel>},
    {XPORT_CMD "Fol A", EXACT, call<xport_folA_sel>},
    {XPORT_CMD "Device B", EXACT, call<xport_devB_sel>},
    {XPORT_CMD "Dir B", EXACT, call<xport_dirB_sel>},
    {XPORT_CMD "Export", EXACT, call<xport_export_sel>},
    {XPORT_CMD "Import", EXACT, call<xport_import_sel>},
};

int xportProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    switch (type) {
    // Drawing is done here from flags, so several changes between two ticks cost one redraw.
    case MSG_TICK:
        if (FromToA_Redraw)
            fromToA();
        for (int i = 0; i < 4; i++)
            if (FileType_Redraw[i])
                typeDraw(i);
        break;
    case MSG_DOWN: {
        const int x = (int)ax, y = (int)bx;
        // Buttons are 60 wide at a pitch of 69. With FileTypeX 100 the second takes x from 169 to
        // 228, and the gap behind it does nothing.
        for (int i = 0; i < 4; i++)
            if (x >= FileTypeX + 69 * i && x < FileTypeX + 69 * i + 60 && y >= TYPE_Y && y <= 121)
                xport_filetype_sel(i);
        break;
    }
    case LMSG_LISTSEL:
        if (ax == 1)
            xport_listA_sel((int)bx);
        else if (ax == 2)
            xport_listB_sel((int)bx);
        break;
    case LMSG_LISTFLASH:
        if (ax == 1)
            xport_list_allA();
        break;
    case LMSG_BTNSEL: routes::dispatchArg(kXportButtons, ax); break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            xport_knobA_sel((int)bx);
        else if (ax == 2)
            xport_knobANum_sel((int)bx);
        else if (ax == 4)
            xport_knobB_sel((int)bx);
        break;
    case LMSG_PANEQUIT: {
        const int pane = (int)ax, answer = (int)bx;
        // Closed panes have the id 0, so an answer with pane 0 would match the first closed one.
        if (!pane)
            break;
        // Each id is cleared before its handler runs, so an answer is acted on once.
        if (pane == XportType_PaneID)
            XportType_PaneID = 0, xport_type_change(answer);
        else if (pane == FolA_PaneID)
            FolA_PaneID = 0, xport_folA_change(answer);
        else if (pane == DevB_PaneID)
            DevB_PaneID = 0, xport_devB_change(answer);
        else if (pane == DirB_PaneID)
            DirB_PaneID = 0, xport_dirB_change(answer);
        else if (pane == XportImport_PaneID)
            XportImport_PaneID = 0, xport_import_exec(answer);
        break;
    }
    case LMSG_PANEREGION:
        fillA();
        xport_set_all_btn_caption();
        break;
    case LMSG_FMCTRLCHANGE:
        refillTypeA();
        break;
    case LMSG_FMFOLDERCHANGE:
        refillTypeA();
        xport_set_all_btn_caption();
        fmem_extended_capacity();
        FileTypeX = 100;
        break;
    case LMSG_FILESTATUS:
        // Other finds arrive under the same request kind, and the label tells whether a row
        // belongs to this list.
        if (ax == FREQ_FIND && ours(bx))
            xport_find_tly((const char*)cx, (const char*)dx);
        break;
    case LMSG_FINDSTATUS:
        if (ax == FREQ_FIND && ours(bx)) {
            // A failed find still counts as one of the two ends; the second call shows its message
            // if there is one.
            xport_find_end_tly();
            xport_find_failed((const char*)cx);
        }
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_file2_xport = {xportProc, xportCreate};

// The page number must agree with the one both result callbacks and xport_export_result3 compare
// with GL_NowPage.
const PageRecord PageRows_FileXport[] = {
    PAGE_LIST_ROW(0x71620000, PAGE_NAMES("File", "All, External File", "Import / Export"),
        PAGE_FRAME(base_file_main, 0, vf_file, 6, hf_file_all, 2), ls_file2_xport, bt_file2_xport, nb_file2_xport,
        pc_file2_xport),
    PAGE_ROWS_END,
};

int Xport_Reset()
{
    xport_file_removeall();
    XportType = 0;
    XportDevB = FDEV_MEMCARD;
    qlx_strncpy(XportDevStrB, "Memory\nCard", sizeof XportDevStrB);
    // The size is written out because d is a pointer here and sizeof would give the size of the
    // pointer, not of the 16-byte array.
    for (char* d : {XportDirB, XportDirB_MC, XportDirB_Net})
        qlx_strncpy(d, kRoot, 16);
    XportFiles.sel = 0;
    XportFind_ExecID = XportFind_ExecID2 = XportFinedEndCounter = 0;
    gFindFailTold = false;
    gFindDir[0] = 0;
    XportType_PaneID = XportImport_PaneID = FolA_PaneID = 0;
    RefusedImports.clear();
    return 0;
}
