// Page-module state and the file-list operations of the frame-memory pages with folders.
#include "pages/fmem/fm2_common.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/timecode.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

// Drives the recall list of the frame-memory pages from one shared state, Fm2Page. Messages enter
// through fm2_recall_proc: touches and knob 1 go to recall_sel, output changes to move_recall_data
// and set_recall_data, and model changes merely mark a rebuild for the next tick. The handlers
// change the list's current entry and then call manage_recall_selected_rec, which brings the knobs
// and the status line back in step with it. A page must set File_area before these messages have
// any effect, and fm2_leave_file_page clears it again.
Fm2PageState Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
const char* Bt_recall_caption = "Recall";
const char* Bt_Sub_display_caption = "Sub\nDisplay";

namespace {

constexpr int kStatusList = 1;
constexpr int kFindX = 600, kFindY = 376;

// A register stored, renamed or moved posts one change a register; a whole refresh of the
// model would rebuild the list as often. The rebuild waits for the next tick and runs once.
bool s_rebuildPending = false;

// Without a file area or a list this is null, current() is -1 and count() is 0, so callers can
// test one number and need no pointer checks.
FmFileList* list() { return Fm2Page.File_area ? Fm2Page.File_area->list : nullptr; }
int current() { return list() ? list()->current : -1; }
int count() { return list() ? list()->count : 0; }
bool direct() { return Fm2Page.Direct_recall_onoff != 0; }

// The status line cells: the list keeps the pointers, so each column has its own text.
char s_cell[7][24];

void cell(int column, const char* text)
{
    qlx_strncpy(s_cell[column], text, sizeof s_cell[column]);
    LS_SetData(kStatusList, column, 0, s_cell[column]);
}

// The current entry selected and current again (after selections were set from the output).
void reselectCurrent()
{
    const int s = current();
    if (s >= 0)
        FM2_SetFileListSelect2(list(), s, 1, 1);
}

void commonTail()
{
    // Runs on a freshly made list, so the pair mode and the sub sides are applied again before an
    // entry is selected.
    FM2_ChangeFileListPairMode(list(), FM2_IsPair());
    if (Fm2Page.Sub_display_onoff)
        FM2_SetFileListPairAll(list(), 1);
    init_selected_idx();
}

void rebuildFromModel(int kind)
{
    // The folder shown may have gone from the model, so its id is checked before the list is
    // filled from it.
    Fm2Page.Folder_id = init_folder_id(Fm2Page.Folder_id);
    FM2_SetFolderAreaSelect(Fm2Page.Folder_area, Fm2Page.Folder_id);
    init_recall_file_list(kind);
    commonTail();
}

void findExecCallback(const char* text) { still_recall_find_exec(text); }

void openFindPane() { GL_FM_Find_PaneID = PaneFind_Create(kFindX, kFindY, GL_FM_Find_Indicator); }

}  // namespace

void set_file_area_common(FmFileArea* a)
{
    // Cards of 68 by 56 on a pitch of 80 by 66 leave gaps of 12 across and 10 down. The picture
    // ends at y 35 (3 + 32), above the name at y 40.
    a->card_w = 68;
    a->card_h = 56;
    a->pitch_x = 80;
    a->pitch_y = 66;
    a->pic_w = 56;
    a->pic_h = 32;
    a->pic_x = 5;
    a->pic_y = 3;
    a->name_x = 5;
    a->name_y = 40;
    a->pair_x = 6;
    a->pair_y = 4;
    a->frame = 2;
}

FmFileArea* fm2_new_file_area(int bar, int y, int height, int rows)
{
    FmFileArea* a = FM2_CreateFileArea();
    if (!a)
        return nullptr;
    set_file_area_common(a);
    a->sb = bar;
    a->sb_x = 545;
    a->sb_y = y;
    a->sb_h = height;
    // With left 110 and pitch 80 the fifth card starts at 430 and ends at 498, clear of the scroll
    // bar at 545. Another column would run into the bar.
    a->columns = 5;
    a->rows = rows;
    a->left = 110;
    a->top = y;
    return a;
}

int init_folder_id(int folderId)
{
    return FMCtrl_GetIsFolderIdx(folderId) >= 0 ? folderId : FMCtrl_GetIsFolderId(0);
}

void init_recall_file_list(int kind)
{
    FmFileArea* a = Fm2Page.File_area;
    if (!a)
        return;
    // The area's list is replaced here, so a list pointer taken before this call must be fetched
    // again through list().
    FM2_DestoryFileList(a->list);
    a->list = FM2_CreateFileList();
    FM2_InitFileListFolder(a->list, kind, 0, Fm2Page.Folder_id);
    // The top index must fit the new list.
    FM2_MoveFileArea(a, a->top_index);
}

void init_selected_idx()
{
    if (count() > 0)
        FM2_SetFileListSelect(list(), 0, 1, 1);
    // An empty list leaves no current entry; the move then goes to 0 instead of -1.
    if (Fm2Page.File_area)
        FM2_MoveFileArea(Fm2Page.File_area, current() >= 0 ? current() : 0);
    manage_recall_selected_rec();
}

void manage_recall_selected_rec()
{
    const int n = count(), s = current();
    // Knob 1 counts from 1 while the list counts from 0: with 12 entries and current 4 it runs
    // from 1 to 12 and shows 5. An empty list gives the range 1 to 1.
    NB_SetMinMax(1, 1, n > 0 ? n : 1);
    NB_SetVar(1, s >= 0 ? s + 1 : 1);
    const FmFileEntry* e = s >= 0 ? list()->entries[s] : nullptr;
    if (e && e->kind == 1) {
        NB_SetStrVar(3, nullptr);
        // Frame numbers start at 0, so a clip of 30 frames gives the range 0 to 29.
        NB_SetMinMax(3, 0, FM2_GetFileListFrameNum(list(), s) - 1);
        NB_SetVar(3, FM2_GetFileListFrameNo(list(), s));
    } else {
        // A still or no entry pins the knob at -1, a value the LMSG_KNOBVAR case ignores because
        // it asks for 0 or more.
        NB_SetMinMax(3, -1, -1);
        NB_SetVar(3, -1);
        NB_SetStrVar(3, e ? "Still" : "");
    }
    disp_status_ls();
}

void disp_status_ls()
{
    if (!FMCtrl2_IsExtendedCapacity())
        LS_SetHeadStr(kStatusList, 3, "");
    if (isSingleProc_DualLink()) {
        LS_SetHeadStr(kStatusList, 3, "");
        LS_SetHeadStr(kStatusList, 4, "");
    }
    LS_SetNData(kStatusList, 1);
    const int s = current();
    const FmFileEntry* e = s >= 0 ? list()->entries[s] : nullptr;
    if (!e) {
        // Column 6 holds a clip's length or the word Still, 3 the extended mark and 4 the
        // ancillary mark. Column 5 is not written in either branch.
        for (int c : {0, 1, 2, 6, 3, 4})
            cell(c, " ");
    } else {
        cell(0, NumStr((unsigned)(s + 1)));
        cell(1, FM2_GetFileListName2(list(), s));
        cell(2, FM2_IsFileListPair(list(), s) ? "P" : " ");
        if (e->kind == 1) {
            cell(3, FMCtrl_IsClipExtended(e->id) ? "E" : " ");
            cell(6, Frame2TC(FM2_GetFileListFrameNum(list(), s), 3));
            cell(4, FMCtrl_GetClipAncillary(e->id) == 1 ? "A" : " ");
        } else {
            cell(3, " ");
            cell(6, "Still");
            cell(4, " ");
        }
    }
    LS_RedrawData(kStatusList);
}

void recall_sel(int index)
{
    FmFileList* l = list();
    if (!l || index < 0 || index >= l->count)
        return;
    const int s = l->current;
    // In direct recall the marks also show what the output plays, so they are set from the output
    // after the old selection is dropped and before the new one is made. Choosing the current
    // entry again changes no selection here.
    if (direct()) {
        if (index != s) {
            FM2_SetFileListSelect(l, s, 0, 0);
            FM2_SetFileAreaProc(Fm2Page.File_area);
            FM2_SetFileListSelect2(l, index, 1, 1);
            NB_SetVar(1, index + 1);
        }
    } else if (index == s) {
        // Without direct recall a second choice of the current entry switches its pair mark
        // instead; choosing another entry drops both the old selection and its pair mark.
        FM2_ChangeFileListPair(l, index);
    } else {
        FM2_SetFileListSelect(l, s, 0, 0);
        FM2_SetFileListPair(l, s, 0);
        FM2_SetFileListSelect2(l, index, 1, 1);
        NB_SetVar(1, index + 1);
    }
    manage_recall_selected_rec();
}

void set_recall_data()
{
    if (!direct() || !Fm2Page.File_area)
        return;
    FM2_SetFileAreaProc(Fm2Page.File_area);
    reselectCurrent();
}

void move_recall_data(int output)
{
    // The flag lets the list jump to the output's picture once; later output changes then leave
    // the operator's scroll position alone. Messages about an output other than the selected one
    // are ignored.
    if (Fm2Page.Exec_FM2_MoveFileAreaProc_flag || output != FM2_GetSelect() || !Fm2Page.File_area)
        return;
    Fm2Page.Exec_FM2_MoveFileAreaProc_flag = 1;
    FM2_MoveFileAreaProc(Fm2Page.File_area);
    manage_recall_selected_rec();
}

void recall_pair_change(int kind)
{
    if (!Fm2Page.File_area)
        return;
    // The name is kept, not the index, because init_selected_idx below makes the first entry
    // current. The name then finds the register again in the new pair mode; an empty list leaves
    // it empty and the search is skipped.
    char name[13] = "";
    if (current() >= 0)
        qlx_strncpy(name, FM2_GetFileListName(list(), current()), sizeof name);
    FM2_ChangeFileListPairMode(list(), FM2_IsPair());
    init_selected_idx();
    if (direct()) {
        FM2_SetFileAreaProc(Fm2Page.File_area);
        reselectCurrent();
        set_sub_display_button();
    }
    if (name[0])
        FM2_MoveFileAreaName(Fm2Page.File_area, name, kind, -1);
    manage_recall_selected_rec();
}

void set_direct_recall_button()
{
    // Read before the selections are cleared or set from the output, so the same entry can be
    // selected again at the end.
    const int s = current();
    SendDummyTally("LOCAL@Frame Mem@Recall@Direct Recall", Bool(direct()));
    // Button 12 has two roles: a Sub Display toggle in direct recall and an execute button for
    // Recall otherwise. Caption, type and lamp must change together.
    if (direct()) {
        BT_SetCaption(12, Bt_Sub_display_caption);
        BT_SetType(12, BTT_TOGGLE);
        FM2_SetFileAreaProc(Fm2Page.File_area);
    } else {
        SendDummyTally("LOCAL@Frame Mem@Recall@Recall", "false");
        BT_SetCaption(12, Bt_recall_caption);
        BT_SetType(12, BTT_EXECUTE);
        FM2_SetFileListPairAll(list(), 0);
        FM2_SetFileListSelectAll(list(), 0, 0);
    }
    FM2_SetFileListSelect2(list(), s, 1, 1);
    set_sub_display_button();
}

void set_sub_display_button()
{
    if (!direct())
        return;
    SendDummyTally("LOCAL@Frame Mem@Recall@Recall", Bool(Fm2Page.Sub_display_onoff));
    FM2_SetFileListPairAll(list(), Fm2Page.Sub_display_onoff);
    manage_recall_selected_rec();
}

void direct_recall_tly(const char* value)
{
    // The first letter decides: "true" gives 1, while "false", an empty text and null give 0.
    Fm2Page.Direct_recall_onoff = value && value[0] == 't';
    set_direct_recall_button();
}

void direct_recall_btn_sel()
{
    // Sends the opposite state and changes nothing locally; Direct_recall_onoff follows in
    // direct_recall_tly.
    Net_SendCommandFormat("put Info@Operation Setup Data@Direct Recall#%s", Bool(!direct()));
}

void still_recall_btn_sel()
{
    FmFileList* l = list();
    if (!l || l->current < 0)
        return;
    const int o = FM2_GetSelect();
    const bool pair = FM2_IsPair() != 0;
    const char* name = pair ? FM2_GetFileListSelectedRegNameMain(l) : FM2_GetFileListSelectedRegName(l);
    if (!name || !name[0])
        return;
    // Outputs are numbered from 1 in the command, and a pair is addressed by its first output: o =
    // 3 gives FM3 with pairs and FM4 without.
    Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@FM%d#%s", pair ? (o & ~1) + 1 : o + 1, name);
}

int still_recall_find(int start, int kind, int forward, int exact)
{
    if (!GL_FM_Find_Str[0] || !Fm2Page.File_area)
        return -1;
    GL_FM_Find_Indicator = 1;
    PaneFind_Indicator(1);
    // The search can change the current entry and the list itself, so the old index is saved first
    // and the list is fetched again after a hit.
    const int before = current();
    const int r = FM2_FildFileList(Fm2Page.File_area, start, kind, Fm2Page.Folder_id, FM2_IsPair(), GL_FM_Find_Str,
                                   forward, exact);
    if (r >= 0) {
        FmFileList* l = list();
        const int hit = l->current;
        // The result is the folder of the hit. The old index means something just in the same
        // folder's list, so Folder_id must keep its old value until this test is done.
        if (r == Fm2Page.Folder_id && before >= 0 && before != hit)
            FM2_SetFileListSelect2(l, before, 0, 0);
        if (direct()) {
            FM2_SetFileAreaProc(Fm2Page.File_area);
            if (Fm2Page.Sub_display_onoff)
                FM2_SetFileListPairAll(l, 1);
        }
        FM2_SetFileListSelect2(l, hit, 1, 1);
        FM2_MoveFileArea(Fm2Page.File_area, hit);
        manage_recall_selected_rec();
        Fm2Page.Folder_id = r;
        FM2_SetFolderAreaSelect(Fm2Page.Folder_area, r);
    }
    if (GL_FM_Find_PaneID)
        Pane_Quit(GL_FM_Find_PaneID);
    // The pane was closed above; this flag makes the next tick open it again, after a hit and
    // after a miss.
    GL_FM_Find_Window = 1;
    GL_FM_Find_Indicator = 0;
    return 0;
}

int still_recall_find_exec(const char* text)
{
    qlx_strncpy(GL_FM_Find_Str, text ? text : "", sizeof GL_FM_Find_Str);
    if (GL_FM_Find_Str[0]) {
        still_recall_find(0, FM2_KIND_STILL, 1, 1);
        return 0;
    }
    GL_FM_Find_Window = 1;
    return -1;
}

void fm2_recall_proc(int kind, int type, MsgArg ax, MsgArg bx, MsgArg)
{
    FmFileArea* area = Fm2Page.File_area;
    if (!area)
        return;
    // Entry kinds run opposite to page kinds: the clip page (0) looks for entries of kind 1, and
    // other page kinds pass 0.
    const int entryKind = kind == FM2_KIND_CLIP ? 1 : 0;
    switch (type) {
    case MSG_TICK:
        if (s_rebuildPending) {
            s_rebuildPending = false;
            rebuildFromModel(kind);
        }
        if (GL_FM_Find_Window == 1) {
            GL_FM_Find_Window = 0;
            openFindPane();
        }
        break;
    case LMSG_FMREGSEL:
        if ((FmFileArea*)ax != area)
            break;
        recall_sel((int)bx);
        // Sent after recall_sel, because the command takes its register from the current entry.
        // Turning knob 1 moves the selection without sending a recall.
        if (direct())
            still_recall_btn_sel();
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1) {
            recall_sel((int)bx - 1);
            FM2_MoveFileArea(area, (int)bx - 1);
        } else if ((int)ax == 3 && (int)bx >= 0) {
            NB_SetVar(3, (int)bx);
            FM2_MoveSelectedFileListFrame(area->list, (int)bx);
        }
        break;
    case LMSG_FMSELCHANGE:
        set_recall_data();
        break;
    case LMSG_FMOUTCHANGE:
        move_recall_data((int)ax);
        set_recall_data();
        break;
    case LMSG_FMPAIRCHANGE:
        recall_pair_change(entryKind);
        break;
    case LMSG_FMCTRLCHANGE:
        if ((int)bx == 0)
            s_rebuildPending = true;
        break;
    case LMSG_FMFOLDERCHANGE:
        if (ax == 0) {
            Page_AskAgain();
        } else if ((FmFolderArea*)ax == Fm2Page.Folder_area) {
            // The list made below already reflects the model, so a waiting rebuild would repeat
            // the work.
            s_rebuildPending = false;
            Fm2Page.Folder_id = FMCtrl_GetFolderId(Fm2Page.Folder_area->selected);
            init_recall_file_list(kind);
            commonTail();
        }
        break;
    case LMSG_PANEBTNSEL:
        if ((int)ax == PANE_BTN_FIND_PREV)
            still_recall_find(current() - 1, kind, 0, 0);
        else if ((int)ax == PANE_BTN_FIND_NEXT)
            still_recall_find(current() + 1, kind, 1, 0);
        break;
    case LMSG_PANEQUIT:
        // Id 0 means no find pane, so it is ruled out before the comparison.
        if (!GL_FM_Find_PaneID || (int)ax != GL_FM_Find_PaneID)
            break;
        GL_FM_Find_PaneID = 0;
        if ((int)bx == PANE_BTN_FIND) {
            CreateWindow(WIN_KEYBOARD, "File Name", (MsgArg)GL_FM_Find_Str, (MsgArg)&findExecCallback, 8, 0);
            GL_FM_Find_Window = 1;
            GL_FM_Find_Indicator = 0;
        }
        if (area->list)
            area->list->redraw_all = 1;
        if (Fm2Page.Folder_area)
            Fm2Page.Folder_area->redraw = 1;
        break;
    default:
        break;
    }
}

void fm2_leave_file_page()
{
    FM2_DestoryFileAreaALL();
    FM2_DestoryFolderAreaALL();
    // With the pointers null, list() gives null and fm2_recall_proc drops later messages at its
    // first test. Folder_id stays for the next page.
    Fm2Page.File_area = nullptr;
    Fm2Page.Folder_area = nullptr;
    s_rebuildPending = false;
    GL_FM_Find_Window = 0;
    GL_FM_Find_Indicator = 0;
}
