// Frame Memory / File / Move, Delete and Rename: the stills and clips of a folder as thumbnails,
// several selected with the No and Num knobs, Select All or a touch, then moved into another
// folder, deleted, or (one) renamed. Nothing changes here: the switcher's notices rebuild the
// lists through the model. Also the page rows of these pages.
#include "pages/fmem/fm2_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fmem_frame.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Lets the operator pick files of a folder and sends the switcher the commands to move, delete or
// rename them. One create function and one message function serve all three pages, told apart by
// s_page. A press walks the marked entries and queues one or more command lines per file, each
// file's lines with pauses that give the switcher time. The lists are not edited here: a change
// notice sets a flag, and the next tick rebuilds them. Before that, the name and kind of the file
// to select are stored in Fm2FileSel, because indices do not survive a rebuild.
Fm2FileSelState Fm2FileSel;

// ================================================================ tables

ButtonDef bt_fmem2_file_move[] = {
    BT_BUTTON(10, "Find", nullptr, BTT_FIND, BT_RECT(602, 147, 686, 195), "LOCAL@Frame Mem@File@Delete@Find#*"),
    BT_BUTTON(22, "Select\nAll", nullptr, BTT_TOGGLE, BT_RECT(602, 208, 686, 273),
              "LOCAL@Frame Mem@File@Delete@Select All#*"),
    BT_BUTTON(54, "Move", nullptr, BTT_EXECUTE, BT_RECT(602, 448, 686, 513), "LOCAL@Frame Mem@File@Move@Move#*"),
    BT_END,
};

// Find and Select All carry the same paths here as on the Move page, so one branch in fileProc
// serves both.
ButtonDef bt_fmem2_file_delete[] = {
    BT_BUTTON(10, "Find", nullptr, BTT_FIND, BT_RECT(602, 198, 686, 246), "LOCAL@Frame Mem@File@Delete@Find#*"),
    BT_BUTTON(22, "Select\nAll", nullptr, BTT_TOGGLE, BT_RECT(602, 272, 686, 337),
              "LOCAL@Frame Mem@File@Delete@Select All#*"),
    BT_BUTTON(54, "Delete", nullptr, BTT_EXECUTE, BT_RECT(602, 448, 686, 513), "LOCAL@Frame Mem@File@Delete@Delete#*"),
    BT_END,
};

ButtonDef bt_fmem2_file_rename[] = {
    BT_BUTTON(10, "Find", nullptr, BTT_FIND, BT_RECT(602, 198, 686, 246), "LOCAL@Frame Mem@File@Delete@Find#*"),
    BT_BUTTON(54, "Rename", nullptr, BTT_KEYBOARD, BT_RECT(602, 448, 686, 513), "LOCAL@Frame Mem@File@Rename@Rename#*"),
    BT_END,
};

// Knob 5 exists on this page alone and scrolls the target area. The others work on the source
// files.
KnobDef nb_fmem2_file_move[] = {
    NB_ROW(0x01, "No", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(0x02, "Num", NBF_INT, 1, 1, "Panel@Common@Knob1", 10),
    NB_ROW(0x03, "Viewer", NBF_TIMECODE, 1, 1, "Panel@Common@Knob2", 10),
    NB_ROW(0x05, "No", NBF_INT, 1, 1, "Panel@Common@Knob4", 10),
    NB_END,
};

KnobDef nb_fmem2_file_delete[] = {
    NB_ROW(0x01, "No", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(0x02, "Num", NBF_INT, 1, 1, "Panel@Common@Knob1", 10),
    NB_ROW(0x03, "Viewer", NBF_TIMECODE, 1, 1, "Panel@Common@Knob2", 10),
    NB_END,
};

KnobDef nb_fmem2_file_rename[] = {
    NB_ROW(0x01, "No", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(0x03, "Viewer", NBF_TIMECODE, 1, 1, "Panel@Common@Knob2", 10),
    NB_END,
};

ListDef ls_fmem2_file[] = {
    LS_ROW(1, 7, 1, 109, 146, LS_COLS("No", "Name", "Pair", "Ext", "Anc", "", "Duration"),
           LS_COLS(50, 220, 32, 32, 32, 130, 65), LS_COLS(1, 1, 1, 1, 1, 1, 9999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

// ================================================================ line builders

namespace {

// Queues a pause line behind the command just sent and returns its length, so that callers can add
// up the pauses of a file.
int sendWait(int ms)
{
    Net_SendCommandFormat("KW4WAIT#%d", ms);
    return ms;
}

char clipLetter(int clip) { return FMCtrl_IsClipMain(clip) ? 'M' : 'S'; }
// Counts one side: the main frames if the clip has a main side, else the sub frames. A pair is
// therefore not counted twice in the pauses.
int clipSideFrames(int clip) { return FMCtrl_GetClipFrameNum(clip, FMCtrl_IsClipMain(clip) ? 0 : 1); }

}  // namespace

// Returns the pause in ms, or 0 with nothing sent when the clip has no name. A clip of 5 frames
// waits 101 ms, one of 250 frames 2501 ms.
int fm2_send_clip_delete(int clip, int pair)
{
    const char* name = FMCtrl_GetClipName(clip);
    if (!name)
        return 0;
    Net_SendCommandFormat("put Frame Mem@Clip@Delete#%d,%c%s", pair ? 1 : 0, clipLetter(clip), name);
    // The switcher drops a clip at about 10 ms a frame, 100 ms at least.
    return sendWait(10 * std::max(clipSideFrames(clip), 10) + 1);
}

// A still can have a main and a sub side, and each existing side gets its own command and 1 ms
// pause. The result is thus 0, 1 or 2.
int fm2_send_still_delete(int still)
{
    const char* name = FMCtrl_GetStillName(still);
    if (!name)
        return 0;
    int ms = 0;
    for (int side = 0; side < 2; ++side) {
        if (!(side ? FMCtrl_IsStillSub(still) : FMCtrl_IsStillMain(still)))
            continue;
        Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@Single#%c%s", side ? 'S' : 'M', name);
        ms += sendWait(1);
    }
    return ms;
}

// Unlike a delete, the pause has no lower limit: 5 frames wait 51 ms.
int fm2_send_clip_move(int clip, int pair, int folder)
{
    const char* name = FMCtrl_GetClipName(clip);
    if (!name)
        return 0;
    Net_SendCommandFormat("put Frame Mem@Folder@Move Clip#%d,%c%s,%d", pair ? 1 : 0, clipLetter(clip), name, folder);
    return sendWait(10 * clipSideFrames(clip) + 1);
}

// Sends one line per existing side, both with the same pair flag and target folder.
int fm2_send_still_move(int still, int pair, int folder)
{
    const char* name = FMCtrl_GetStillName(still);
    if (!name)
        return 0;
    int ms = 0;
    for (int side = 0; side < 2; ++side) {
        if (!(side ? FMCtrl_IsStillSub(still) : FMCtrl_IsStillMain(still)))
            continue;
        Net_SendCommandFormat("put Frame Mem@Folder@Move Still#%d,%c%s,%d", pair ? 1 : 0, side ? 'S' : 'M', name, folder);
        ms += sendWait(1);
    }
    return ms;
}

// A clip is renamed frame by frame, as each frame is a register of its own. Returns the summed
// pauses, or -1 when there is no clip, no new name or no frame.
int fm2_send_clip_rename(int clip, const char* newName)
{
    const FmClip* c = FMCtrl_GetClip(clip);
    if (!c || !newName || (c->main_num <= 0 && c->sub_num <= 0))
        return -1;
    int ms = 0;
    // The sequence is opened with 1 and closed with 0 around all frames. The early return stands
    // before this line, so an opened sequence is always closed.
    Net_SendCommand("put Frame Mem@Clip@Rename Sequence#1");
    for (int side = 0; side < 2; ++side) {
        const int n = side ? c->sub_num : c->main_num;
        for (int i = 0; i < n; ++i) {
            const char* reg = FMCtrl2_GetRegNameMulti(side ? c->sub[i] : c->main[i]);
            if (!reg || !reg[0])
                continue;
            // The frame index becomes four digits after the new name: frame 12 of ABC on the main
            // side turns into MABC0012. A register without a name is skipped but its number is not
            // reused, so the later frames keep their positions.
            Net_SendCommandFormat("put Frame Mem@File@Rename Thumbnail@Single#%s,%c%s%04d", reg, side ? 'S' : 'M', newName,
                                  i);
            ms += sendWait(1);
        }
    }
    Net_SendCommand("put Frame Mem@Clip@Rename Sequence#0");
    return ms;
}

// ================================================================ pause pane

namespace {
// The open pause pane, 0 when there is none.
int s_waitPane = 0;
}

// A pane that is still open is kept, even if the title differs, so a second long run does not
// stack another one on top.
void fm2_wait_pane_open(const char* title)
{
    if (s_waitPane && Pane_Exist(s_waitPane))
        return;
    s_waitPane = PaneProgress_Create(title, "Please wait...", 0);
}

// Returns 1 while command lines are still queued and closes the pane once the queue is empty. A
// pane that has gone in the meantime is just forgotten.
int fm2_wait_pane_tick()
{
    if (!s_waitPane)
        return 0;
    if (!Pane_Exist(s_waitPane)) {
        s_waitPane = 0;
        return 0;
    }
    if (Net_TextQueueCount() > 0)
        return 1;
    Pane_Quit(s_waitPane);
    s_waitPane = 0;
    return 0;
}

// ================================================================ find pane

bool fm2_find_pane_quit(MsgArg ax, MsgArg bx, void (*ok)(const char*))
{
    // Returns false when the pane that quit is not the find pane, so the caller can treat the
    // message as its own. The stored id is cleared at once, because it no longer names an open
    // pane.
    if (!GL_FM_Find_PaneID || (int)ax != GL_FM_Find_PaneID)
        return false;
    GL_FM_Find_PaneID = 0;
    if ((int)bx == PANE_BTN_FIND) {
        CreateWindow(WIN_KEYBOARD, "File Name", (MsgArg)GL_FM_Find_Str, (MsgArg)ok, 8, 0);
        // This flag makes the page's next MSG_TICK open the find pane again.
        GL_FM_Find_Window = 1;
    }
    if (Fm2Page.File_area && Fm2Page.File_area->list)
        Fm2Page.File_area->list->redraw_all = 1;
    if (Fm2Page.Folder_area)
        Fm2Page.Folder_area->redraw = 1;
    return true;
}

// ================================================================ selection

namespace {

FmFileList* list() { return Fm2Page.File_area ? Fm2Page.File_area->list : nullptr; }
int count() { return list() ? list()->count : 0; }
int current() { return list() ? list()->current : -1; }

// The range must stay valid for an empty list, hence the upper limit of 1 in that case.
void numKnobRange()
{
    const int n = count();
    NB_SetMinMax(2, 1, n > 0 ? n : 1);
    NB_SetVar(2, Fm2FileSel.Nb_num_val);
}

}  // namespace

// Name and kind are kept instead of the index, since a rebuilt list may be ordered or filled
// differently. The kind is needed because a still and a clip can bear the same name. An empty name
// means there is nothing to restore.
void remember_current_file()
{
    FmFileList* l = list();
    const int s = current();
    if (l && s >= 0 && s < l->count) {
        qlx_strncpy(Fm2FileSel.Restore_name, FM2_GetFileListName(l, s), sizeof Fm2FileSel.Restore_name);
        Fm2FileSel.Restore_file_type = l->entries[s]->kind;
    } else {
        Fm2FileSel.Restore_name[0] = 0;
        Fm2FileSel.Restore_file_type = 0;
    }
}

void remember_top_line() { Fm2FileSel.Restore_top_line = Fm2Page.File_area ? Fm2Page.File_area->top_index : 0; }

void update_select_all_button()
{
    FmFileList* l = list();
    // Select All never shows as on for a list of one file, matching select_all_button, which
    // ignores a press there.
    int all = l && l->count > 1;
    for (int i = 0; all && i < l->count; ++i)
        all = l->entries[i]->selected != 0;
    Fm2FileSel.Select_all_onoff = all ? 1 : 0;
    SendDummyTally("LOCAL@Frame Mem@File@Delete@Select All", Bool(Fm2FileSel.Select_all_onoff));
}

void init_select_all_button()
{
    Fm2FileSel.Select_all_onoff = 0;
    SendDummyTally("LOCAL@Frame Mem@File@Delete@Select All", "false");
}

// A touch on the current file toggles its pair state. Any other file becomes the start of a new
// run as long as the Num knob says: with Num at 3, index 4 asks for files 4 to 6. The pair state
// of the former current file is dropped first.
void file_thumnail_sel(int index)
{
    FmFileList* l = list();
    if (!l || index < 0 || index >= l->count)
        return;
    const int s = l->current;
    if (index == s) {
        FM2_ChangeFileListPair(l, index);
    } else {
        if (s >= 0)
            FM2_SetFileListPair(l, s, 0);
        FM2_SetFileListSelectPul(l, index, Fm2FileSel.Nb_num_val);
        // The knob takes the list's own current index rather than the one touched, so both agree
        // even if the selection call has settled on another start.
        NB_SetVar(1, l->current + 1);
    }
    manage_recall_selected_rec();
    remember_current_file();
    update_select_all_button();
}

// Changes the length of the selected run from the current file, or from the first when none is
// current. Values above the file count are cut to it.
void num_nb(int v)
{
    FmFileList* l = list();
    if (!l || l->count <= 0 || v < 1)
        return;
    if (v > l->count)
        v = l->count;
    Fm2FileSel.Nb_num_val = v;
    const int before = l->current;
    FM2_SetFileListSelectPul(l, before < 0 ? 0 : before, v);
    // The selection call may move the start of the run. In that case the old start loses its pair
    // state.
    if (l->current != before && before >= 0)
        FM2_SetFileListPair(l, before, 0);
    FmFileArea* a = Fm2Page.File_area;
    // Keeps the end of the run in view: with 10 cells from index 0, a run of 4 from index 8 ends
    // at 11, so the area scrolls.
    const int last = l->current + v - 1;
    if (last >= a->top_index + a->cells)
        FM2_MoveFileAreaLast(a, last);
    manage_recall_selected_rec();
    update_select_all_button();
}

// Switching off does not leave the page without a selection: the first file stays selected and Num
// returns to 1. Switching on sets Num to the file count, so knob and marks tell the same.
void select_all_button()
{
    FmFileList* l = list();
    if (!l || l->count < 2)
        return;
    if (Fm2FileSel.Select_all_onoff) {
        FM2_SetFileListSelectAll(l, 0, 0);
        FM2_SetFileListSelect2(l, 0, 1, 1);
        Fm2FileSel.Nb_num_val = 1;
    } else {
        FM2_SetFileListSelectAll(l, 1, 1);
        Fm2FileSel.Nb_num_val = l->count;
    }
    NB_SetVar(2, Fm2FileSel.Nb_num_val);
    manage_recall_selected_rec();
    update_select_all_button();
}

// Builds the list again and looks for the stored file by name, kind and top line. If it is not
// found, the default selection applies. Of several selected files just this one comes back, which
// is why Num starts again at 1.
void file_rebuild_keep(int kind)
{
    Fm2Page.Folder_id = init_folder_id(Fm2Page.Folder_id);
    FM2_SetFolderAreaSelect(Fm2Page.Folder_area, Fm2Page.Folder_id);
    init_recall_file_list(kind);
    Fm2FileSel.Nb_num_val = 1;
    numKnobRange();
    if (Fm2FileSel.Restore_name[0] && Fm2Page.File_area &&
        FM2_MoveFileAreaName(Fm2Page.File_area, Fm2FileSel.Restore_name, Fm2FileSel.Restore_file_type,
                             Fm2FileSel.Restore_top_line) >= 0)
        manage_recall_selected_rec();
    else
        init_selected_idx();
    init_select_all_button();
}

// ================================================================ the three pages

namespace {

enum { MOVE_PAGE, DELETE_PAGE, RENAME_PAGE };
// The page now shown. Set by createCommon before anything else is built, since fileProc decides by
// it which controls count.
int s_page = DELETE_PAGE;
// Set by change notices and cleared by the tick that does the rebuild.
int s_rebuildPending = 0;
// The keyboard window gets a pointer to this text, so it must outlive rename_button.
char s_renameText[32];

FmFileList* listTo() { return Fm2FileSel.File_area_to ? Fm2FileSel.File_area_to->list : nullptr; }

// Replaces the list of the target folder and puts area and knob back to the start. Both stills and
// clips are listed.
void fillTo()
{
    FmFileArea* a = Fm2FileSel.File_area_to;
    if (!a)
        return;
    FM2_DestoryFileList(a->list);
    a->list = FM2_CreateFileList();
    FM2_InitFileListFolder(a->list, FM2_KIND_BOTH, 0, Fm2FileSel.Folder_id_to);
    FM2_MoveFileArea(a, 0);
    const int n = a->list->count;
    Fm2FileSel.Nb_no_val_to = 1;
    // Two rows of 5 are visible, so the range grows by one for each further row: 10 files give 1,
    // 11 files give 2 and 16 give 3.
    NB_SetMinMax(5, 1, n > 10 ? std::max(1, (n - 6) / 5 + 1) : 1);
    NB_SetVar(5, 1);
}

// Moving a folder's files into the same folder is pointless, so the button is off while source and
// target agree. Call it after either folder changes.
void moveAllowed() { BT_SetDisable(54, Fm2Page.Folder_id == Fm2FileSel.Folder_id_to); }

// Draws the bar between source and target with a gap in its middle for the picture, which is left
// out when it is not loaded.
void drawSeparator()
{
    TDL_FillRect(97, 295, 702, 298, 0x45425B);
    TDL_Line(98, 294, 98 + 604, 294, 0x646464);
    TDL_Line(99, 293, 99 + 602, 293, 0x505050);
    TDL_Line(97, 299, 97 + 605, 299, 0x000000);
    TDL_Line(97, 300, 97 + 604, 300, 0x000000);
    TDL_FillRect(377, 291, 417, 303, 0x100E18);
    if (G_sitaya)
        TDL_Put(385, 285, G_sitaya);
}

// With flag 0 it tears the page down and returns 1, otherwise it builds the page and returns 0.
// The Move page gets two short areas numbered 1 and 2, the others one tall area.
int createCommon(int flag, int page)
{
    if (!flag) {
        FM2_DestoryFileAreaALL();
        FM2_DestoryFolderAreaALL();
        // The areas have just been destroyed, so these pointers must not stay behind: fileProc and
        // fillTo take a non-null pointer as a live area.
        Fm2FileSel.File_area_to = nullptr;
        Fm2FileSel.Folder_area_to = nullptr;
        fm2_leave_file_page();
        // A rebuild asked for on this page must not run on the next one.
        s_rebuildPending = 0;
        return 1;
    }
    s_page = page;
    const bool move = page == MOVE_PAGE;
    FmFileArea* a = move ? fm2_new_file_area(1, 150, 128, 2) : fm2_new_file_area(1, 198, 322, 5);
    Fm2Page.File_area = a;
    Fm2Page.Folder_id = init_folder_id(Fm2Page.Folder_id);
    if (a) {
        init_recall_file_list(FM2_KIND_BOTH);
        FM2_DispFileArea(a);
        init_selected_idx();
    }
    Fm2FileSel.Nb_num_val = 1;
    numKnobRange();
    Fm2FileSel.Select_all_onoff = 0;
    remember_current_file();
    remember_top_line();
    if (move) {
        drawSeparator();
        Fm2FileSel.File_area_to = fm2_new_file_area(2, 390, 128, 2);
        Fm2FileSel.Folder_id_to = init_folder_id(Fm2FileSel.Folder_id_to);
        if (Fm2FileSel.File_area_to) {
            fillTo();
            FM2_DispFileArea(Fm2FileSel.File_area_to);
        }
        Fm2Page.Folder_area = FM2_CreateFolderArea(80, Fm2Page.Folder_id);
        Fm2FileSel.Folder_area_to = FM2_CreateFolderArea(320, Fm2FileSel.Folder_id_to);
        moveAllowed();
    } else {
        Fm2Page.Folder_area = FM2_CreateFolderArea(80, Fm2Page.Folder_id);
    }
    init_select_all_button();
    // Without this, a request left from before would open the find pane on the first tick.
    GL_FM_Find_Window = 0;
    GL_FM_Find_Indicator = 0;
    return 0;
}

// The file to select after the rebuild: after the last one handled, else before the first.
void rememberAfter(int first, int last)
{
    FmFileList* l = list();
    // With 10 files and 3 to 4 handled, file 5 is picked. With 7 to 9 handled it is file 6. The
    // pick is never one of the handled files, as it lies outside their range. If all were handled,
    // the stored name stays as it was. The list must exist, which callers know from first being at
    // least 0.
    int pick = last + 1 < l->count ? last + 1 : first - 1;
    if (pick < 0)
        return;
    qlx_strncpy(Fm2FileSel.Restore_name, FM2_GetFileListName(l, pick), sizeof Fm2FileSel.Restore_name);
    Fm2FileSel.Restore_file_type = l->entries[pick]->kind;
}

// Calls each(index) for the selected entries in list order; the first and last handled.
template <typename F>
bool forSelected(F each, int* first, int* last)
{
    // Without a list or a marked entry both indices stay at -1 and the result is false.
    FmFileList* l = list();
    *first = *last = -1;
    for (int i = 0; l && i < l->count; ++i) {
        if (!l->entries[i]->selected)
            continue;
        if (*first < 0)
            *first = i;
        *last = i;
        each(i);
    }
    return *first >= 0;
}

// The pause a file needs (the pane opens before the lines of a long run are queued).
int plannedWait(int i, bool del)
{
    // Kind 1 is a clip, anything else is treated as a still. The figures mirror the pauses of the
    // fm2_send functions and must be changed together with them.
    const FmFileEntry* e = list()->entries[i];
    if (e->kind == 1) {
        const int f = clipSideFrames(e->id);
        return del ? 10 * std::max(f, 10) + 1 : 10 * f + 1;
    }
    return (FMCtrl_IsStillMain(e->id) ? 1 : 0) + (FMCtrl_IsStillSub(e->id) ? 1 : 0);
}

// A first pass over the selection that sends nothing and only adds up the pauses: two clips of 100
// frames make 2002 ms. The pane opens from FM2_WAIT_PANE_MS on, and fm2_wait_pane_tick closes it.
void openWaitPaneFor(bool del, const char* title)
{
    int total = 0, first, last;
    forSelected([&](int i) { total += plannedWait(i, del); }, &first, &last);
    if (total >= FM2_WAIT_PANE_MS)
        fm2_wait_pane_open(title);
}

// Checks the folders again although the button is disabled when they agree, then sends each marked
// file to the target with its own pair state.
void file_move_btn_sel()
{
    FmFileList* l = list();
    if (!l || l->count <= 0 || Fm2Page.Folder_id == Fm2FileSel.Folder_id_to)
        return;
    openWaitPaneFor(false, "Move");
    const int to = Fm2FileSel.Folder_id_to;
    int first, last;
    forSelected(
        [&](int i) {
            const FmFileEntry* e = l->entries[i];
            const int pair = FM2_IsFileListPair(l, i);
            if (e->kind == 1)
                fm2_send_clip_move(e->id, pair, to);
            else
                fm2_send_still_move(e->id, pair, to);
        },
        &first, &last);
    // Possible after the commands, because sending leaves the list untouched until a notice
    // triggers the rebuild.
    if (first >= 0)
        rememberAfter(first, last);
}

// Runs when the question of delete_button is confirmed. It fetches the list and the marks anew, as
// nothing is handed over from the button press.
void deleteCore(MsgArg)
{
    FmFileList* l = list();
    if (!l)
        return;
    openWaitPaneFor(true, "Frame Memory Delete");
    int first, last;
    forSelected(
        [&](int i) {
            const FmFileEntry* e = l->entries[i];
            if (e->kind == 1)
                fm2_send_clip_delete(e->id, FM2_IsFileListPair(l, i));
            else
                fm2_send_still_delete(e->id);
        },
        &first, &last);
    if (first >= 0)
        rememberAfter(first, last);
}

// Asks before anything is sent, and does nothing when no file is marked. A file in playback
// changes the wording of the question, not the set of files handled.
void delete_button()
{
    FmFileList* l = list();
    bool any = false, playing = false;
    for (int i = 0; l && i < l->count; ++i)
        if (l->entries[i]->selected) {
            any = true;
            playing = playing || FM2_IsFileListPlay(l, i);
        }
    if (!any)
        return;
    const char* text = playing ? "This operation will cause the data to be\ndeleted except the one currently used\n"
                                 "for playback.\n\nContinue?"
                               : "This operation will cause the data to be\ndeleted.\n\nContinue?";
    CreateWindow(WIN_MBOXYESNO, "Frame Memory Delete", 1, (MsgArg)text, (MsgArg)&deleteCore, 0);
}

bool dualLinkMode() { return isDualProc_DualLink() || isSingleProc_DualLink(); }

// The folder of another file of that kind and name, or null.
const char* existingFolder(bool clip, const char* name)
{
    // Searches all folders, not just the one shown, because the name must be free everywhere.
    // Clips are compared with clips and stills with stills, so the same name may exist once in
    // each kind.
    if (clip) {
        for (int c = 0; c < FMCtrl_GetClipNum(); ++c)
            if (!strcmp(FMCtrl_GetClipName(c), name))
                return FMCtrl_GetFolderName2(FMCtrl_GetClip(c)->folder);
        return nullptr;
    }
    for (int s = 0; s < FMCtrl_GetStillNum(); ++s)
        if (!strcmp(FMCtrl_GetStillName(s), name))
            return FMCtrl_GetFolderName2(FMCtrl_GetStill(s)->folder);
    return nullptr;
}

// Called by the keyboard with the typed text. The checks run from the text itself to its conflicts
// with other files, and a command is sent when all have passed.
void renameCore(const char* text)
{
    FmFileList* l = list();
    const int s = current();
    if (!l || s < 0)
        return;
    char name[32];
    qlx_strncpy(name, text ? text : "", sizeof name);
    // Works on the local copy and may leave nothing of the input, so the test for an empty name
    // has to follow it.
    StrRegName(name);
    if (!name[0]) {
        CreateWindow(WIN_MBOX, "Invalid Name", 2, (MsgArg) "Please input a name.", 0, 0);
        return;
    }
    if (FM2_IsFileListPlay(l, s)) {
        CreateWindow(WIN_MBOX, "Rename", 2, (MsgArg) "Files currently used for playback cannot be\nrenamed.", 0, 0);
        return;
    }
    const FmFileEntry* e = l->entries[s];
    const bool clip = e->kind == 1;
    // An unchanged name ends here without a command. This must precede the search for existing
    // names, which would otherwise find the file itself.
    if (!StrICmp(name, FM2_GetFileListName(l, s)))
        return;
    if (const char* folder = existingFolder(clip, name)) {
        // Static because the message window receives the pointer and is still showing the text
        // after this function has returned.
        static char msg[128];
        snprintf(msg, sizeof msg, "This name is already existing in\n\"%s\" folder.\nPlease enter other name.", folder);
        CreateWindow(WIN_MBOX, "Invalid Name", 2, (MsgArg)msg, 0, 0);
        return;
    }
    // Stores the new name, so that the rebuild after the notice finds the file again under it.
    qlx_strncpy(Fm2FileSel.Restore_name, name, sizeof Fm2FileSel.Restore_name);
    Fm2FileSel.Restore_file_type = e->kind;
    if (clip) {
        fm2_send_clip_rename(e->id, name);
        return;
    }
    const char *mainName = nullptr, *subName = nullptr;
    // A still is renamed per side, by the register names of its main and sub pictures. A side
    // without a register is skipped.
    FM2_GetFileListRegName(l, s, &mainName, &subName);
    if (mainName && mainName[0])
        Net_SendCommandFormat("put Frame Mem@File@Rename Thumbnail@Single#%s,M%s", mainName, name);
    if (subName && subName[0])
        Net_SendCommandFormat("put Frame Mem@File@Rename Thumbnail@Single#%s,S%s", subName, name);
}

void rename_button()
{
    FmFileList* l = list();
    const int s = current();
    if (!l || s < 0)
        return;
    const bool clip = l->entries[s]->kind == 1;
    qlx_strncpy(s_renameText, FM2_GetFileListName(l, s), sizeof s_renameText);
    // The limit is 4 characters for a clip, whose frames get four digits appended, and for a still
    // 8, or 7 in dual link mode.
    CreateWindow(WIN_KEYBOARD, "File Name", (MsgArg)s_renameText, (MsgArg)&renameCore,
                 clip ? 4 : dualLinkMode() ? 7 : 8, 0);
}

// ---- find.

void file_delete_find(int start, int forward, int exact)
{
    // Searches from the given index in either direction. A hit becomes the sole selected file, and
    // the page switches to the folder it was found in. Without a hit the selection stays as it is.
    if (!GL_FM_Find_Str[0] || !Fm2Page.File_area)
        return;
    GL_FM_Find_Indicator = 1;
    PaneFind_Indicator(1);
    // The search may exchange the list when the hit lies in another folder. The old index is then
    // meaningless, so it is used further down only if the list is still the same.
    FmFileList* before = list();
    const int old = current();
    const int r = FM2_FildFileList(Fm2Page.File_area, start, FM2_KIND_BOTH, Fm2Page.Folder_id, FM2_IsPair(),
                                   GL_FM_Find_Str, forward, exact);
    if (r >= 0) {
        FmFileList* l = list();
        const int hit = l->current;
        if (l == before && old >= 0 && old != hit)
            FM2_SetFileListSelect2(l, old, 0, 0);
        FM2_SetFileListSelectAll(l, 0, 0);
        FM2_SetFileListSelect2(l, hit, 1, 1);
        FM2_MoveFileArea(Fm2Page.File_area, hit);
        manage_recall_selected_rec();
        Fm2FileSel.Nb_num_val = 1;
        numKnobRange();
        update_select_all_button();
        // The result of the search is the folder id of the hit, so the folder area and the Move
        // button have to follow it.
        Fm2Page.Folder_id = r;
        FM2_SetFolderAreaSelect(Fm2Page.Folder_area, r);
        remember_current_file();
        if (s_page == MOVE_PAGE)
            moveAllowed();
    }
    if (GL_FM_Find_PaneID)
        Pane_Quit(GL_FM_Find_PaneID);
    // The pane is closed here and opened again by the next tick, then with the indicator off.
    GL_FM_Find_Window = 1;
    GL_FM_Find_Indicator = 0;
}

// Receives the text from the keyboard. Empty input starts no search and just brings the find pane
// back.
void findExec(const char* text)
{
    qlx_strncpy(GL_FM_Find_Str, text ? text : "", sizeof GL_FM_Find_Str);
    if (GL_FM_Find_Str[0])
        file_delete_find(0, 1, 1);
    else
        GL_FM_Find_Window = 1;
}

// On the Move page the target side is refreshed as well, since a move changes both folders.
void rebuild()
{
    file_rebuild_keep(FM2_KIND_BOTH);
    if (s_page == MOVE_PAGE) {
        Fm2FileSel.Folder_id_to = init_folder_id(Fm2FileSel.Folder_id_to);
        FM2_SetFolderAreaSelect(Fm2FileSel.Folder_area_to, Fm2FileSel.Folder_id_to);
        fillTo();
        moveAllowed();
    }
}

// Used when the operator picks another source folder. Unlike a rebuild, it does not look for the
// stored file but starts with the default selection and then stores that one.
void folderShown()
{
    init_recall_file_list(FM2_KIND_BOTH);
    Fm2FileSel.Nb_num_val = 1;
    numKnobRange();
    init_selected_idx();
    remember_current_file();
    update_select_all_button();
}

// Common message function of the three pages. Messages are ignored while no file area exists, and
// controls that one page lacks are guarded by s_page.
int fileProc(int type, MsgArg ax, MsgArg bx, MsgArg cx)
{
    FmFileArea* area = Fm2Page.File_area;
    if (!area)
        return 0;
    switch (type) {
    case MSG_PANETICK: fm2_wait_pane_tick(); break;
    case MSG_TICK:
        if (s_rebuildPending) {
            s_rebuildPending = 0;
            rebuild();
        }
        // Opening is put off to the tick, so code that has just closed the pane or opened the
        // keyboard only needs to set the flag.
        if (GL_FM_Find_Window == 1) {
            GL_FM_Find_Window = 0;
            GL_FM_Find_PaneID = PaneFind_Create(600, 376, GL_FM_Find_Indicator);
        }
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, "LOCAL@Frame Mem@File@Delete@Find"))
            GL_FM_Find_PaneID = PaneFind_Create(600, 376, GL_FM_Find_Indicator);
        else if (s_page != RENAME_PAGE && IsPath(ax, "LOCAL@Frame Mem@File@Delete@Select All"))
            select_all_button();
        else if (s_page == MOVE_PAGE && IsPath(ax, "LOCAL@Frame Mem@File@Move@Move"))
            file_move_btn_sel();
        else if (s_page == DELETE_PAGE && IsPath(ax, "LOCAL@Frame Mem@File@Delete@Delete"))
            delete_button();
        else if (s_page == RENAME_PAGE && IsPath(ax, "LOCAL@Frame Mem@File@Rename@Rename"))
            rename_button();
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1) {
            // Selects first and scrolls second, then stores the top line that results from the
            // scrolling. The knob counts from 1, the list from 0.
            file_thumnail_sel((int)bx - 1);
            FM2_MoveFileArea(area, (int)bx - 1);
            remember_top_line();
        } else if ((int)ax == 2 && s_page != RENAME_PAGE && (int)bx >= 1) {
            num_nb((int)bx);
            remember_current_file();
            remember_top_line();
        } else if ((int)ax == 3 && (int)bx >= 0) {
            NB_SetVar(3, (int)bx);
            FM2_MoveSelectedFileListFrame(area->list, (int)bx);
        } else if ((int)ax == 5 && s_page == MOVE_PAGE && (int)bx >= 1 && Fm2FileSel.File_area_to) {
            Fm2FileSel.Nb_no_val_to = (int)bx;
            NB_SetVar(5, (int)bx);
            FM2_MoveFileAreaPage(Fm2FileSel.File_area_to, (int)bx);
            if (listTo())
                listTo()->redraw_all = 1;
        }
        break;
    case LMSG_SBSEL:
        if ((int)bx == 2 && s_page == MOVE_PAGE && Fm2FileSel.File_area_to)
            NB_SetVar(5, Fm2FileSel.File_area_to->top_index / 5 + 1);
        else
            remember_top_line();
        break;
    case LMSG_FMREGSEL:
        // Touches in the target area are ignored, as files there cannot be selected.
        if ((FmFileArea*)ax == area)
            file_thumnail_sel((int)bx);
        break;
    case LMSG_FMCTRLCHANGE:
        // Many notices arrive together: one rebuild on the next tick.
        if ((int)bx == 0)
            s_rebuildPending = 1;
        else if ((int)bx == 2)
            disp_status_ls();
        break;
    case LMSG_PANEBTNSEL:
        if ((int)ax == PANE_BTN_FIND_PREV)
            file_delete_find(current() - 1, 0, 0);
        else if ((int)ax == PANE_BTN_FIND_NEXT)
            file_delete_find(current() + 1, 1, 0);
        break;
    case LMSG_PANEQUIT: fm2_find_pane_quit(ax, bx, &findExec); break;
    case LMSG_FMFOLDERCHANGE:
        if (ax == 0) {
            Page_AskAgain();
        } else if ((FmFolderArea*)ax == Fm2Page.Folder_area) {
            s_rebuildPending = 0;
            Fm2Page.Folder_id = FMCtrl_GetFolderId(Fm2Page.Folder_area->selected);
            folderShown();
            if (s_page == MOVE_PAGE)
                moveAllowed();
        } else if (s_page == MOVE_PAGE && (FmFolderArea*)ax == Fm2FileSel.Folder_area_to) {
            // Just the target side is filled again. The source files and their marks stay.
            Fm2FileSel.Folder_id_to = FMCtrl_GetFolderId(Fm2FileSel.Folder_area_to->selected);
            fillTo();
            moveAllowed();
        }
        break;
    default: break;
    }
    (void)cx;
    return 0;
}

int moveCreate(int flag) { return createCommon(flag, MOVE_PAGE); }
int deleteCreate(int flag) { return createCommon(flag, DELETE_PAGE); }
int renameCreate(int flag) { return createCommon(flag, RENAME_PAGE); }
// Fits fileProc to the signature the page records expect. The last argument is not used.
int anyProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg) { return fileProc(type, ax, bx, cx); }

}  // namespace

// Makes the two confirmed actions callable from outside, without going through the message box or
// the keyboard.
void delete_core(MsgArg a) { deleteCore(a); }
void rename_core(const char* text) { renameCore(text); }

ProcDef pc_fmem2_file_move = {anyProc, moveCreate};
ProcDef pc_fmem2_file_delete = {anyProc, deleteCreate};
ProcDef pc_fmem2_file_rename = {anyProc, renameCreate};

// Num starts at 1, not at the zero of a fresh state, since it is the length of the run a touch
// selects. An open pause pane is closed before its id is dropped.
void Fm2Files_Reset()
{
    Fm2FileSel = Fm2FileSelState{};
    Fm2FileSel.Nb_num_val = 1;
    s_rebuildPending = 0;
    if (s_waitPane && Pane_Exist(s_waitPane))
        Pane_Quit(s_waitPane);
    s_waitPane = 0;
}

// Delete and Rename differ in id, tab, buttons, knobs and functions, while the frame and the
// status list are shared.
#define FILE_PAGE_ROW(id, name, tab, bt, nb, fm, pc)                                                               \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Frame Memory", "File", name), PAGE_MAIN_FRAME(vf_fmem2, 4, hf_fmem2_file, tab), \
                   PAGE_BT(bt), PAGE_LS(ls_fmem2_file), PAGE_NB(nb), PAGE_SLOT(OBJ_FM2, fm, 0),                    \
                   PAGE_SLOT(OBJ_PC, pc, 0))

// The page rows, ended by PAGE_ROWS_END. Each ties a page id to its tables and to the create and
// message functions above.
const PageRecord PageRows_Fmem2Files[] = {
    // Move shows no status line.
    PAGE_GROUP_ROW(0x25440000, PAGE_NAMES("Frame Memory", "File", "Move"),
                   PAGE_MAIN_FRAME(vf_fmem2, 4, hf_fmem2_file, 4), PAGE_BT(bt_fmem2_file_move),
                   PAGE_NB(nb_fmem2_file_move), PAGE_SLOT(OBJ_FM2, &fm_fmem2_file_move, 0),
                   PAGE_PC(pc_fmem2_file_move)),
    FILE_PAGE_ROW(0x25450000, "Delete", 5, bt_fmem2_file_delete, nb_fmem2_file_delete, &fm_fmem2_file_delete,
                  &pc_fmem2_file_delete),
    FILE_PAGE_ROW(0x25460000, "Rename", 6, bt_fmem2_file_rename, nb_fmem2_file_rename, &fm_fmem2_file_rename,
                  &pc_fmem2_file_rename),
    PAGE_ROWS_END,
};
#undef FILE_PAGE_ROW
