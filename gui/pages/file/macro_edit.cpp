// File > Shotbox, Macro > Macro > File Edit (0x71420001): the panel macros of list C with the
// hand-over to the macro editors. The off-line editor and this page exchange one macro through
// the local edit file; the page manager opens the editor only while that file exists, and this
// page writes a stored file back on every entry.
#include "pages/file/macro_edit.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/boardfs.h"
#include "base/files.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "pages/file/category.h"
#include "pages/file/category_edit.h"
#include "pages/file/edit.h"
#include "pages/file/file_frame.h"
#include "pages/file/filelist.h"
#include "pages/file/transfer.h"
#include "pages/groupcalls/macro_hooks.h"
#include "pages/opkit/pmr.h"
#include "services/filexfer.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

int f_is_register = 0;

ButtonDef bt_file_macro_detail[] = {
    FILE_SINGLE_BUTTONS,
    BT_BUTTON(5, "On Line\nEdit", nullptr, BTT_EXECUTE, BT_RECT(312, 448, 396, 512), FILE_CMD "OnlineEdit#*"),
    BT_BUTTON(6, "Off Line\nEdit", nullptr, BTT_EXECUTE, BT_RECT(412, 448, 496, 512),
              "LOCAL@File@Macro@Detail@Off Line Edit#*"),
    BT_END,
};

int macro_is_register_button() { return DevC == FDEV_REGISTER ? 1 : 0; }

unsigned FileDetail_PanelMarkDraw(const char* text)
{
    enum : unsigned { GREY = 0x464646, RED = 0xFF0000, WHITE = 0xFFFFFF };
    single_detailbase_draw();
    unsigned colour = 0;
    if (ListSelC >= 0 && ListSelC < ListMaxC) {
        const FileListRow* r = &ListC[ListSelC];
        const int e = exist(r, 0, 0);
        if (e < 0)
            colour = GREY;
        else if (e > 0)
            colour = DevC == FDEV_REGISTER && register_lock(r, 0, 0) ? RED : WHITE;
    }
    if (colour)
        TDL_SymbolS(330, 103, text, 2, colour);
    TDL_UpdateRect(310, 80, 697, 146);
    Detail_Redraw = 0;
    return colour;
}

namespace filemacro {

int StoreError_PaneID = 0;

namespace {

enum {
    LOG_MODULE = 20,
    LS_C = 1,
    MACRO_GROUP = 21,
    MACROS = 250,
    ONLINE_REGISTERS = 99,
    REGISTER_ITEM = 256,
    BT_ONLINE = 5,
    BT_OFFLINE = 6,
};
constexpr PageId kPage = 0x71420001, kOnline = 0x71420002, kOffline = 0x71420003;
#define ONLINE_PATH "Macro@Reg@On Line Edit@"
const char kEditMode[] = ONLINE_PATH "Macro Edit Mode";
const char kRecall[] = ONLINE_PATH "Recall";

// The page's own transfer list (one copy at a time); the engine frees it after the callback.
XferNode* gXfer = nullptr;

// The editor opened from here: a file device's macro is stored back there.
void openEditor()
{
    GL_CreatePage = kOffline;
    GL_Macro_Offline_RegStore = 0;
    MacroOffline_isHDDorMC = DevC != FDEV_REGISTER ? 1 : 0;
}

// The edit file as this page may use it: a regular file of ours. A link planted at its place
// is removed (it holds nothing of ours), a file of someone else is left alone; both refused.
enum EditFile { EDIT_NONE, EDIT_OURS, EDIT_REFUSED };
EditFile editFile()
{
    const std::string path = PanelPath(MacroEditFile);
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return EDIT_NONE;
    if (S_ISLNK(st.st_mode)) {
        Log_Output(1, LOG_MODULE, "macro edit file refused: a link; removed");
        board_remove(path);
        return EDIT_REFUSED;
    }
    if (!S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
        Log_Output(1, LOG_MODULE, "macro edit file refused: not a file of ours");
        return EDIT_REFUSED;
    }
    return EDIT_OURS;
}

// A stored edit file is a macro: a header line and entries the reader takes.
bool editFileReadable()
{
    const int fd = pmr_open_work_file();
    if (fd < 0)
        return false;
    PmrList list;
    const int n = read_macro_file(fd, list);
    close(fd);
    pmr_free(list);
    return n >= 0;
}

// The panel has entered or moved its on-line edit: list C follows it.
void followPanel()
{
    single_list_sel(GL_Macro_Online_MacroRegNo - 1);
    single_knob_list(GL_Macro_Online_MacroRegNo);
}

void storeFailed()
{
    StoreError_PaneID = PaneMessage_Create("Error", 2, "It was not possible to make a file.");
}

void leaveIfStoredOnLeaving()
{
    if (GL_Macro_Offline_StoreSel) {
        GL_Macro_Offline_StoreSel = 0;
        GL_CreatePage = GL_Macro_Offline_ChangePageID;
    }
}

bool startCopy(const char* source, const char* destination, FileCallback done)
{
    if (File_XferList_Add(&gXfer, source, destination) != 0)
        return false;
    const int label = DevC == FDEV_REGISTER ? File_ExecTransferList(&gXfer, done, 0) : File_ExecCopyList(&gXfer, done, 0);
    if (label < 0) {
        File_XferList_RemoveAll(&gXfer);
        return false;
    }
    return true;
}

bool lastOk() { return gXfer && gXfer->state == XFER_OK; }

// A slot of a directory holds one macro: once the stored one is written, the register's other
// files beside it ("<name>.PNL_0009.PMR" of another name) go, as a save from the dual list page
// replaces its destination slot. Only local files, never through a link out of the tree.
void removeOtherFilesOfSlot(const char* destination)
{
    const char* base = strrchr(destination, '/');
    const char* suffix = base ? strchr(base + 1, '.') : nullptr;
    if (strncmp(destination, "MYHOST:", 7) != 0 || !suffix)
        return;
    const std::string dir(destination, base + 1);
    DIR* d = board_opendir(PanelPath(dir.c_str() + 7));
    if (!d)
        return;
    const std::string root = FileName_Root(DevC);
    while (const dirent* e = readdir(d)) {
        const char* dot = strchr(e->d_name, '.');
        if (dot && strcmp(dot, suffix) == 0 && strcmp(e->d_name, base + 1) != 0)
            FileXfer_RemoveLocal((dir + e->d_name).c_str(), root.c_str());
    }
    closedir(d);
}

}  // namespace

void macro_set_onlineeditbutton_grayout()
{
    const int r = ListSelC;
    const bool on = f_is_register && r >= 0 && r < ONLINE_REGISTERS && Register_Lock_Macro(0, r) == 0 &&
                    (!GL_Macro_Online_EditModeEnable || GL_Macro_Online_MacroRegNo == r + 1);
    BT_SetDisable(BT_ONLINE, on ? 0 : 1);
}

int macro_online_edit_sel()
{
    const int r = ListSelC;
    if (!f_is_register || r < 0 || r >= ONLINE_REGISTERS || Register_Lock_Macro(0, r) != 0 ||
        (GL_Macro_Online_EditModeEnable && GL_Macro_Online_MacroRegNo != r + 1))
        return -1;
    GL_Macro_Online_MacroRegNo = r + 1;
    for (int i = 0; i < ONLINE_REGISTERS; i++) {
        const char* name = LS_GetData(LS_C, 1, i);
        snprintf(GL_Macro_Online_MacroRegName[i], sizeof GL_Macro_Online_MacroRegName[i], "%.63s", name ? name : "");
    }
    GL_Macro_Online_TrueOrFalse = 1;
    GL_CreatePage = kOnline;
    return 0;
}

int macro_proc_tally(const char* path, const char* value)
{
    if (!path || !value)
        return -1;
    if (strcmp(path, kEditMode) == 0) {
        if (strcmp(value, "false") == 0) {
            GL_Macro_Online_EditModeEnable = 0;
        } else if (strcmp(value, "true") == 0) {
            GL_Macro_Online_EditModeEnable = 1;
            if (f_is_register)
                followPanel();
        }
        macro_set_onlineeditbutton_grayout();
        return 0;
    }
    if (strcmp(path, kRecall) == 0) {
        char* end = nullptr;
        errno = 0;
        const long n = strtol(value, &end, 10);
        if (!value[0] || *end || errno || n < 0 || n > MACROS) {
            Log_Output(2, LOG_MODULE, "on-line edit register dropped: \"%.20s\"", value);
            return -1;
        }
        GL_Macro_Online_MacroRegNo = (int)n;
        if (GL_Macro_Online_EditModeEnable && f_is_register)
            followPanel();
        macro_set_onlineeditbutton_grayout();
        return 0;
    }
    return -1;
}

int macrodetail_offedit_sel()
{
    const int n = ListSelC;
    if (gXfer || n < 0 || n >= ListMaxC || n >= MACROS)
        return -1;
    board_remove(PanelPath(MacroEditFile));
    GL_Macro_Offline_MacroRegNo = n;
    if (const FileListCell* c = ListC[n].cells) {
        snprintf(GL_MacroEditNoName, sizeof GL_MacroEditNoName, "%d  Name: %s", n + 1, c->name);
        snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "%s", c->name);
        RegisterFileInfo info{};
        info.index = n;
        info.main = c->main;
        info.sub = c->sub;
        info.device = c->device;
        qlx_strncpy(info.name, c->name, sizeof info.name);
        char source[XFER_PATH * 2];
        // The copy lands in the work folder: made (owner-only) before, never through a link.
        if (info2name(&info, source, DevC, DirC, sizeof source) != 0 || pmr_work_dir() != 0 ||
            !startCopy(source, "MYHOST:" MacroEditFile, macrodetail_offedit_sel_result)) {
            Log_Output(2, LOG_MODULE, "off-line edit of macro %d not started", n + 1);
            return -1;
        }
        return 0;
    }
    snprintf(GL_MacroEditNoName, sizeof GL_MacroEditNoName, "%d  Name: MCRO%d", n + 1, n + 1);
    snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "MCRO%d", n + 1);
    if (pmr_create_new_file(n + 1) != 0)
        return -1;  // as the operator sees it: the button does nothing
    openEditor();
    return 0;
}

int macrodetail_offedit_sel_result(int, int, const char* text, const char*)
{
    if (text)
        return 0;  // a node's progress, not the end
    if (lastOk() && editFile() == EDIT_OURS)
        openEditor();
    else
        PaneMessage_Create("Error", 2, "The file was not able to be read.");
    return 0;
}

int macrodetail_offedit_storecheck()
{
    const EditFile f = editFile();
    if (f == EDIT_NONE)
        return 0;
    if (f == EDIT_REFUSED || gXfer)
        return -1;
    const int reg = GL_Macro_Offline_MacroRegNo;
    RegisterFileInfo info{};
    info.index = reg;
    qlx_strncpy(info.name, GL_Macro_Offline_OriginalName, sizeof info.name);
    char destination[XFER_PATH * 2];
    // A register outside the macros, or a file that is no macro (empty, no header), is not sent:
    // the file stays for the editor and the operator is told.
    if (reg < 0 || reg >= MACROS || !editFileReadable() ||
        info2name(&info, destination, DevC, DirC, sizeof destination) != 0) {
        Log_Output(1, LOG_MODULE, "macro edit file of register %d not written back", reg + 1);
        storeFailed();
        return -1;
    }
    RefreshScreen();
    if (!startCopy("MYHOST:" MacroEditFile, destination, macrodetail_offedit_store_result)) {
        storeFailed();
        return -1;
    }
    return 0;
}

int macrodetail_offedit_store_result(int, int, const char* text, const char*)
{
    if (text)
        return 0;
    if (lastOk()) {
        const char* source = gXfer->source;
        if (strncmp(source, "MYHOST:", 7) == 0)
            board_remove(PanelPath(source + 7));
        if (DevC != FDEV_REGISTER)
            removeOtherFilesOfSlot(gXfer->destination);
        if (!GL_Macro_Offline_StoreSel) {
            if (GL_NowPage == kPage) {
                list_init(2);
                single_init();
            }
        } else {
            leaveIfStoredOnLeaving();
        }
        return 0;
    }
    storeFailed();
    leaveIfStoredOnLeaving();
    return 0;
}

int macrodetail_detail_draw()
{
    const unsigned colour = FileDetail_PanelMarkDraw("PNL");
    // A macro that is grey (region not selected) or red (locked) cannot be edited off line.
    BT_SetDisable(BT_OFFLINE, colour && colour != 0xFFFFFF ? 1 : 0);
    return 0;
}

int macrodetail_register_tly(int index)
{
    if (DevC != FDEV_REGISTER || index < 0 || index >= MACROS)
        return -1;
    macro_register_tly(0, index);  // on a File Edit page it keeps list C
    single_list_refresh();
    macro_set_onlineeditbutton_grayout();
    return 0;
}

int pc_file_macro_detail_create(int on)
{
    if (!on) {
        cell_removeall(2);
        Net_SendCommand("remove " ONLINE_PATH "Recall");
        Net_SendCommand("remove " ONLINE_PATH "Macro Edit Mode");
        Register_StatusReport(0);
        return 1;
    }
    Register_StatusReport(1);
    RegionGrp = MACRO_GROUP;
    RegisterInitFunc = macro_register_init;
    BA_SetRegionGrp(MACRO_GROUP);
    if (GL_Macro_Offline_RegStore)
        single_dev_change(REGISTER_ITEM);
    list_init(2);
    single_init();
    macrodetail_offedit_storecheck();
    GL_Macro_Offline_RegStore = 0;
    f_is_register = macro_is_register_button();
    GL_Macro_Online_MacroRegNo = 0;
    GL_Macro_Online_TrueOrFalse = 0;
    Net_SendCommand("add " ONLINE_PATH "Macro Edit Mode");
    Net_SendCommand("add " ONLINE_PATH "Recall");
    macro_set_onlineeditbutton_grayout();
    return 0;
}

int pc_file_macro_detail_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    const FileSingleOps ops{macrodetail_detail_draw, single_rename_sel, single_delete_sel};
    switch (type) {
    case MSG_TALLY:
        macro_proc_tally((const char*)ax, (const char*)bx);
        return 0;
    case LMSG_BTNSEL:
        if (IsPath(ax, "LOCAL@File@Macro@Detail@Off Line Edit"))
            macrodetail_offedit_sel();
        else if (IsPath(ax, FILE_CMD "OnlineEdit"))
            macro_online_edit_sel();
        else
            FileSingle_Proc(ops, type, ax, bx, cx, dx);
        return 0;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
    case LMSG_LISTFLASH:
        FileSingle_Proc(ops, type, ax, bx, cx, dx);
        if (ax == LS_C)
            macro_set_onlineeditbutton_grayout();
        return 0;
    case LMSG_PANEQUIT: {
        const int pane = (int)ax, item = (int)bx;
        if (pane && pane == StoreError_PaneID) {
            StoreError_PaneID = 0;
            openEditor();
            return 0;
        }
        if (!pane || pane != DevC_PaneID)
            return FileSingle_Proc(ops, type, ax, bx, cx, dx);
        DevC_PaneID = 0;
        if (single_dev_change(item) != 0)
            return 0;
        // Back on Register while the panel edits: the list opens on the register it edits.
        const int r = GL_Macro_Online_MacroRegNo - 1;
        if (item == REGISTER_ITEM && GL_Macro_Online_EditModeEnable && r >= 0 && r < MACROS)
            ListSelC = r;
        list_init(2);
        f_is_register = macro_is_register_button();
        single_init();
        macro_set_onlineeditbutton_grayout();
        return 0;
    }
    case LMSG_REGISTER:
        if ((int)ax == 9)
            macrodetail_register_tly((int)cx);
        return 0;
    default: return FileSingle_Proc(ops, type, ax, bx, cx, dx);
    }
}

}  // namespace filemacro

ProcDef pc_file_macro_detail = {filemacro::pc_file_macro_detail_proc, filemacro::pc_file_macro_detail_create};

const PageRecord PageRows_FileMacroEdit[] = {
    PAGE_LIST_ROW(0x71420001, PAGE_NAMES("File", "Shotbox, Macro", "Macro", "File Edit"),
                  PAGE_FRAME(base_file_sub, 0x71420000, vf_file, 4, hf_file_shotbox, 2), ls_file_single,
                  bt_file_macro_detail, nb_file_single, pc_file_macro_detail),
    PAGE_ROWS_END,
};
