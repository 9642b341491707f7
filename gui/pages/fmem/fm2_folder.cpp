// Frame Memory / Folder: lists the folders of the switcher's frame memory with their still,
// clip and extended clip counts, and creates, renames and deletes them. The folder table is the
// model's; every change comes back through it and refills the page.
#include "pages/fmem/fm2_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "pages/fmem/fm2_files.h"
#include "pages/fmem/fmem_frame.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Runs the folder page as a message-driven loop around one shared selection, a start row and a row
// count held in Fm2Folder. Touches, knobs and Select All end in folder_list_sel, which clamps the
// selection, then updates the knobs, list highlight and buttons. Keyboard and question panes lead
// to the folder_*_core functions, which check the input and only send commands. None of them edits
// the folder table, so the list changes when a change message makes folder_init read the model
// again.
Fm2FolderState Fm2Folder = {0, 1, 0};

ButtonDef bt_fmem2_folder[] = {
    BT_BUTTON(33, "New", nullptr, BTT_KEYBOARD, BT_RECT(112, 448, 196, 513), "LOCAL@Frame Mem@Folder@New#*"),
    BT_BUTTON(34, "Rename", nullptr, BTT_KEYBOARD, BT_RECT(210, 448, 294, 513), "LOCAL@Frame Mem@Folder@Rename#*"),
    BT_BUTTON(35, "Delete", nullptr, BTT_EXECUTE, BT_RECT(308, 448, 392, 513), "LOCAL@Frame Mem@Folder@Delete#*"),
    BT_END,
};

ListDef ls_fmem2_folder[] = {
    LS_ROW(1, 6, 14, 109, 80, LS_COLS("No", "Folder", "", "Still", "Clip", "Ext Clip"),
           LS_COLS(40, 178, 135, 60, 60, 60), LS_COLS(1, 1, 1, 3), 0, 0, 1, 80, 412, 0),
    LS_END,
};

KnobDef nb_fmem2_folder[] = {
    NB_ROW(0x01, "No", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(0x02, "Num", NBF_INT, 1, 1, "Panel@Common@Knob1", 10),
    NB_END,
};

// ================================================================ name rules

int fm2_folder_name_check(char* name, const char* own)
{
    // The switcher's folder name field holds 8 characters.
    name[std::min<size_t>(strlen(name), 8)] = 0;
    StrFileName(name);
    // Tested after the filtering, so a name that StrFileName leaves with nothing is refused as
    // empty too.
    if (!name[0])
        return FOLDER_NAME_EMPTY;
    // Has to come before the lookup in the folder table, where the folder's own current name would
    // otherwise count as a duplicate.
    if (own && !StrICmp(name, own))
        return FOLDER_NAME_SAME;
    for (int i = 0; InvalidFolderName[i]; ++i)
        if (!StrICmp(name, InvalidFolderName[i]))
            return FOLDER_NAME_RESERVED;
    if (FMCtrl_ExistFolderName(name))
        return FOLDER_NAME_EXISTS;
    return FOLDER_NAME_OK;
}

// FOLDER_NAME_SAME falls to the default case, so confirming an unchanged name ends without a
// message or a command.
void fm2_folder_name_refuse(int result, const char* name)
{
    // Static, so the text handed to the pane remains valid after this function returns.
    static char text[64];
    switch (result) {
    case FOLDER_NAME_EMPTY: CreateWindow(WIN_MBOX, "Invalid Name", 2, (MsgArg) "Please input a name.", 0, 0); break;
    case FOLDER_NAME_RESERVED:
        snprintf(text, sizeof text, "The name \"%s\" cannot be used.", name);
        PaneMessage_Create("Invalid Name", 2, text);
        break;
    case FOLDER_NAME_EXISTS:
        CreateWindow(WIN_MBOX, "Invalid Name", 2, (MsgArg) "This name is already existing.\n\nPlease enter other name.",
                     0, 0);
        break;
    default: break;
    }
}

// Returns the lowest id that no folder in the table uses, or -1 when all are taken. With ids 0, 1
// and 3 present it returns 2.
int fm2_folder_free_id()
{
    for (int id = 0; id < FM_FOLDERS; ++id)
        if (FMCtrl_GetIsFolderIdx(id) < 0)
            return id;
    return -1;
}

// Queues deletes for the contents of one folder and leaves the folder itself alone. The result is
// the sum of the pauses reported by the line builders, in milliseconds.
int fm2_folder_empty_lines(int folderId)
{
    int ms = 0;
    for (int c = 0; c < FMCtrl_GetClipNum(); ++c)
        if (FMCtrl_GetClip(c)->folder == folderId)
            ms += fm2_send_clip_delete(c, FMCtrl_IsClipPair(c));
    for (int s = 0; s < FMCtrl_GetStillNum(); ++s) {
        const FmStill* st = FMCtrl_GetStill(s);
        if (st->folder != folderId)
            continue;
        // Clip frames are registers of the still list too; the clip deletes take them.
        const int reg = st->main >= 0 ? st->main : st->sub;
        const char* regName = FMCtrl2_GetRegNameMulti(reg);
        if (regName && FMCtrl_GetClipIdx(regName) >= 0)
            continue;
        ms += fm2_send_still_delete(s);
    }
    return ms;
}

// ================================================================ the page

namespace {

Fm2FolderState& F = Fm2Folder;
// One row per possible folder and one column per list column. folder_init writes a row for each
// folder reported, so the model's count must stay within FM_FOLDERS.
char s_cells[FM_FOLDERS][6][12];
char s_keyText[32];

int folderCount() { return FMCtrl_GetFolderNum(); }

// Copies the text into static storage before passing it to the list, so callers may hand in
// temporary text such as the result of NumStr.
void cell(int row, int column, const char* text)
{
    qlx_strncpy(s_cells[row][column], text, sizeof s_cells[row][column]);
    LS_SetData(1, column, row, s_cells[row][column]);
}

void countCell(int row, int column, int n) { cell(row, column, n > 0 ? NumStr((unsigned)n) : ""); }

// Sets Rename and Delete from the first selected row. Folder id 0 can't be renamed, and deleting
// it means emptying it, so Delete needs something in it or further folders in the selection.
void folder_set_btn()
{
    const FmFolder* f = FMCtrl_GetFolder(F.Folder_selected_sel_idx);
    if (!f) {
        BT_SetDisable(34, 1);
        BT_SetDisable(35, 1);
        return;
    }
    if (f->id != 0) {
        BT_SetDisable(34, 0);
        BT_SetDisable(35, 0);
        return;
    }
    const int p = F.Folder_selected_sel_idx;
    const int held =
        FMCtrl_GetFolderStillNum(p) + FMCtrl_GetFolderClipNum(p) + FMCtrl_GetFolderExtClipNum(p);
    BT_SetDisable(34, 1);
    BT_SetDisable(35, !(held > 0 || F.Folder_selected_num > 1));
}

// Moves the start row up when the selection would run past the end. With 5 folders, 3 selected and
// s = 4, the start becomes 2 and rows 2 to 4 are selected. With no folders the start becomes -1,
// which takes the branch that clears the highlight.
void folder_list_sel(int s)
{
    const int n = folderCount();
    F.Folder_selected_sel_idx = s;
    if (s + F.Folder_selected_num > n)
        F.Folder_selected_sel_idx = n - F.Folder_selected_num;
    if (F.Folder_selected_sel_idx < 0) {
        NB_SetVar(1, 1);
        LS_SetFromN(1, -1, 0, 0);
    } else {
        NB_SetVar(1, F.Folder_selected_sel_idx + 1);
        LS_SetNowLine(1, F.Folder_selected_sel_idx);
        LS_SetFromN(1, F.Folder_selected_sel_idx, F.Folder_selected_num, 0);
    }
    NB_SetVar(2, F.Folder_selected_num);
    folder_set_btn();
}

// Rebuilds the list and drops the selection back to one row. The count is reset before
// folder_list_sel so that clamping works with the new size: if the last of 5 folders goes while
// start is 4, row 3 is selected.
void folder_init(int start)
{
    LS_ClearData(1);
    const int n = folderCount();
    LS_SetNData(1, n);
    for (int i = 0; i < n; ++i) {
        const FmFolder* f = FMCtrl_GetFolder(i);
        cell(i, 0, NumStr((unsigned)(i + 1)));
        cell(i, 1, f ? f->name : "");
        cell(i, 2, "");
        countCell(i, 3, FMCtrl_GetFolderStillNum(i));
        countCell(i, 4, FMCtrl_GetFolderClipNum(i));
        countCell(i, 5, FMCtrl_GetFolderExtClipNum(i));
    }
    F.Folder_selected_num = 1;
    NB_SetMinMax(1, 1, n > 0 ? n : 1);
    NB_SetMinMax(2, 1, n > 0 ? n : 1);
    folder_list_sel(start);
    // New is offered only while the table has at least one folder and still has room for another.
    BT_SetDisable(33, !(n >= 1 && n < FM_FOLDERS));
    LS_RedrawData(1);
}

// The text is copied to a static buffer because the pointer goes to the keyboard window and the
// source may be a name inside the folder table.
void keyboard(const char* text, void (*ok)(const char*))
{
    qlx_strncpy(s_keyText, text, sizeof s_keyText);
    CreateWindow(WIN_KEYBOARD, "Folder Name", (MsgArg)s_keyText, (MsgArg)ok, 8, 0);
}

int pc_fmem2_folder_create(int flag)
{
    if (!flag)
        return 1;
    if (!FMCtrl2_IsExtendedCapacity())
        LS_SetHeadStr(1, 5, "");
    F.Folder_delete_pane_id = 0;
    folder_init(0);
    return 0;
}

int pc_fmem2_folder_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case LMSG_LISTSEL:
        if ((int)ax == 1 && (int)bx >= 0)
            folder_list_sel((int)bx);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, "LOCAL@Frame Mem@Folder@New")) {
            keyboard("", &folder_new_core);
        } else if (IsPath(ax, "LOCAL@Frame Mem@Folder@Rename")) {
            if (const FmFolder* f = FMCtrl_GetFolder(F.Folder_selected_sel_idx))
                keyboard(f->name, &folder_rename_core);
        } else if (IsPath(ax, "LOCAL@Frame Mem@Folder@Delete")) {
            F.Folder_delete_pane_id = PaneYesNo_Create(
                "Delete", 1, "This operation will cause the folder and the data to be deleted.\nContinue?");
        }
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1) {
            // Knob 1 counts from 1 and rows from 0, so knob value 3 selects row 2.
            folder_list_sel((int)bx - 1);
        } else if ((int)ax == 2 && (int)bx >= 1) {
            // The count is limited to the number of folders, then folder_list_sel pulls the start
            // row up if needed. Turning Num to 4 on row 3 of 5 moves the start to row 1.
            F.Folder_selected_num = std::min((int)bx, std::max(folderCount(), 1));
            folder_list_sel(F.Folder_selected_sel_idx);
        }
        break;
    case LMSG_LISTFLASH:
        if ((int)ax == 1) {
            F.Folder_selected_num = LS_GetALL(1) ? std::max(folderCount(), 1) : 1;
            folder_list_sel(0);
        }
        break;
    case LMSG_FMCTRLCHANGE:
        if ((int)bx == 0)
            folder_init(F.Folder_selected_sel_idx);
        break;
    case LMSG_FMFOLDERCHANGE: folder_init(F.Folder_selected_sel_idx); break;
    case LMSG_PANEQUIT:
        // The nonzero test keeps 0 meaning "no question open". Other panes closing over the page
        // don't match the id and delete nothing.
        if (F.Folder_delete_pane_id && (int)ax == F.Folder_delete_pane_id) {
            F.Folder_delete_pane_id = 0;
            if ((int)bx == 1)  // Yes
                folder_delete_core();
        }
        break;
    default: break;
    }
    return 0;
}

}  // namespace

void folder_new_core(const char* text)
{
    char name[32];
    qlx_strncpy(name, text ? text : "", sizeof name);
    const int r = fm2_folder_name_check(name, nullptr);
    if (r != FOLDER_NAME_OK) {
        fm2_folder_name_refuse(r, name);
        return;
    }
    // A full table gives -1 and the request ends without a command.
    const int id = fm2_folder_free_id();
    if (id < 0)
        return;
    // A folder is created by sending the rename command for an unused id.
    Net_SendCommandFormat("put Frame Mem@Folder@Rename#%d,%s", id, name);
}

void folder_rename_core(const char* text)
{
    // The folder is looked up again when the keyboard confirms, so the rename goes to the row
    // selected at that moment.
    const FmFolder* f = FMCtrl_GetFolder(F.Folder_selected_sel_idx);
    if (!f)
        return;
    char name[32];
    qlx_strncpy(name, text ? text : "", sizeof name);
    const int r = fm2_folder_name_check(name, f->name);
    if (r != FOLDER_NAME_OK) {
        fm2_folder_name_refuse(r, name);
        return;
    }
    Net_SendCommandFormat("put Frame Mem@Folder@Rename#%d,%s", f->id, name);
}

// Works in three passes: estimate the pause, collect the ids, then queue the commands. Only folder
// id 0 adds to the estimate, since other folders go with a single command each.
void folder_delete_core()
{
    // The pause of emptying the default folder can be long: the pane is up before the lines.
    int planned = 0;
    for (int k = 0; k < F.Folder_selected_num; ++k) {
        const FmFolder* f = FMCtrl_GetFolder(F.Folder_selected_sel_idx + k);
        if (!f || f->id != 0)
            continue;
        // Each clip counts as at least 10 frames. One clip of 100 frames gives 1001 ms and opens
        // the pane; one of 5 frames gives 101 ms and doesn't.
        for (int c = 0; c < FMCtrl_GetClipNum(); ++c)
            if (FMCtrl_GetClip(c)->folder == 0)
                planned += 10 * std::max(FMCtrl_GetClipFrameNum(c, FMCtrl_IsClipMain(c) ? 0 : 1), 10) + 1;
    }
    if (planned >= FM2_WAIT_PANE_MS)
        fm2_wait_pane_open("Delete");
    // Ids first: the lines below do not change the table, but the notices may arrive between.
    int ids[FM_FOLDERS], n = 0;
    for (int k = 0; k < F.Folder_selected_num && n < FM_FOLDERS; ++k)
        if (const FmFolder* f = FMCtrl_GetFolder(F.Folder_selected_sel_idx + k))
            ids[n++] = f->id;
    for (int k = 0; k < n; ++k) {
        // Id 0 gets no folder delete command; its clips and stills are deleted one by one and the
        // folder stays.
        if (ids[k] != 0)
            Net_SendCommandFormat("put Frame Mem@Folder@Delete#%d", ids[k]);
        else
            fm2_folder_empty_lines(0);
    }
}

// The tick first lets the pause pane close itself once the queue is empty, then goes on to the
// page's handler like every other message.
ProcDef pc_fmem2_folder = {
    [](int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx) {
        if (type == MSG_PANETICK)
            fm2_wait_pane_tick();
        return pc_fmem2_folder_proc(type, ax, bx, cx, dx);
    },
    pc_fmem2_folder_create};

const PageRecord PageRows_Fmem2Folder[] = {
    PAGE_ROW(0x25510000, PAGE_NAMES("Frame Memory", "Folder"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_fmem2, 5),
                        PAGE_SLOT(OBJ_BT, bt_fmem2_folder, 0), PAGE_SLOT(OBJ_LS, ls_fmem2_folder, 0),
                        PAGE_SLOT(OBJ_NB, nb_fmem2_folder, 0), PAGE_SLOT(OBJ_PC, &pc_fmem2_folder, 0))),
    PAGE_ROWS_END,
};
