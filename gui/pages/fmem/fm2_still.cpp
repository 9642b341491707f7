// Frame Memory / Still / Recall: the stills of a folder as thumbnails; the operator picks a
// folder and a still (touch, No knob or find) and recalls it onto the selected output,
// directly or with Recall. Also the page rows of the group.
#include <cstring>

#include "base/netlink.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_pages.h"
#include "pages/fmem/fmem_frame.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "draw/pane.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Shows the stills of one folder and recalls the chosen one. Entry builds the file area, fills its
// list and adds the folder area, all kept in the shared Fm2Page. The proc then handles the page's
// own buttons and the Direct Recall tally, and hands each message on to fm2_recall_proc for the
// work shared with other file pages. The Direct Recall state decides what the Recall button does.
// The page rows at the end also cover the other pages of the group, whose tables and handlers are
// only referred to here.
ButtonDef bt_fmem2_still_recall[] = {
    BT_ROW(1, "Pair", nullptr, BTT_TOGGLE, BT_RECT(602, 169, 686, 234), BT_NORMAL, 0, 1,
           "Frame Mem@Recall@Recall Thumbnail@Pair#*"),
    BT_BUTTON(10, "Find", nullptr, BTT_FIND, BT_RECT(602, 323, 686, 371), "LOCAL@Frame Mem@Recall@Find#*"),
    BT_BUTTON(11, "Direct\nRecall", nullptr, BTT_TOGGLE, BT_RECT(602, 377, 686, 442),
              "LOCAL@Frame Mem@Recall@Direct Recall#*"),
    BT_BUTTON(12, "Recall", nullptr, BTT_EXECUTE, BT_RECT(602, 448, 686, 513), "LOCAL@Frame Mem@Recall@Recall#*"),
    BT_END,
};

// The status line of the current entry.
ListDef ls_fmem2_clip_recall[] = {
    LS_ROW(1, 7, 1, 109, 272, LS_COLS("No", "Name", "Pair", "Ext", "Anc", "", "Duration"),
           LS_COLS(50, 220, 32, 32, 32, 130, 65), LS_COLS(1, 1, 1, 1, 1, 1, 9999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

// A single knob, which steps through the entry numbers. Its range here is just 1 to 1, a starting
// value rather than the size of a list.
KnobDef nb_fmem2_still_recall[] = {
    NB_ROW(0x01, "No", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_END,
};

namespace {

// Returns 0 after setting up and 1 after leaving. The subscription to Direct Recall is added and
// removed here as a pair, so a change to one path must be made to the other.
int pc_fmem2_still_recall_create(int flag)
{
    if (!flag) {
        fm2_leave_file_page();
        Net_SendCommand("remove Info@Operation Setup Data@Direct Recall");
        return 1;
    }
    Net_SendCommand("add Info@Operation Setup Data@Direct Recall");
    FmFileArea* a = fm2_new_file_area(1, 327, 190, 3);
    Fm2Page.File_area = a;
    // The steps inside depend on each other: the folder is settled first, then the list is filled,
    // drawn, matched to the pair mode and given its selection. If there is no file area they are
    // all skipped, and the page opens with the folder area alone.
    if (a) {
        Fm2Page.Folder_id = init_folder_id(Fm2Page.Folder_id);
        init_recall_file_list(FM2_KIND_STILL);
        FM2_DispFileArea(a);
        // Applies the pair mode already in force, since a change made before the page opened
        // brings no message now.
        FM2_ChangeFileListPairMode(a->list, FM2_IsPair());
        init_selected_idx();
        Fm2Page.Exec_FM2_MoveFileAreaProc_flag = 0;
        // Brings the button in line with the direct recall state known at this point; the tally
        // asked for above can still change it.
        set_direct_recall_button();
    }
    // Uses the folder chosen above, so the folder area and the file list agree.
    Fm2Page.Folder_area = FM2_CreateFolderArea(80, Fm2Page.Folder_id);
    // Forgets a find begun earlier, so the page starts without one.
    GL_FM_Find_Window = 0;
    GL_FM_Find_Indicator = 0;
    // Stills carry no ancillary data.
    LS_SetHeadStr(1, 4, "");
    return 0;
}

// The page's own handling comes first and does not end the call: tallies and button presses also
// reach fm2_recall_proc at the end.
int pc_fmem2_still_recall_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    // The 39 characters are the whole path, so one that continues after it, for example with "#",
    // matches too. A tally without a value is skipped here.
    if (type == MSG_TALLY && ax && bx && !strncmp((const char*)ax, "Info@Operation Setup Data@Direct Recall", 39)) {
        direct_recall_tly((const char*)bx);
    } else if (type == LMSG_BTNSEL) {
        if (IsPath(ax, "LOCAL@Frame Mem@Recall@Find")) {
            // A search starts from the beginning, so the indicator is cleared before the pane
            // opens. The pane's ID is kept in a global, where code outside this function can find
            // it.
            GL_FM_Find_Indicator = 0;
            GL_FM_Find_PaneID = PaneFind_Create(600, 376, 0);
        } else if (IsPath(ax, "LOCAL@Frame Mem@Recall@Direct Recall")) {
            direct_recall_btn_sel();
        } else if (IsPath(ax, "LOCAL@Frame Mem@Recall@Recall")) {
            // With direct recall on, choosing a still already recalls it, so this button has
            // another job: each press flips the sub display and redraws the button to match. With
            // direct recall off it recalls the selected still.
            if (Fm2Page.Direct_recall_onoff) {
                Fm2Page.Sub_display_onoff = !Fm2Page.Sub_display_onoff;
                set_sub_display_button();
            } else {
                still_recall_btn_sel();
            }
        }
    }
    // Given the still kind, as the list was on entry; the two must agree, or the shared code would
    // work with another kind of file than the one on show.
    fm2_recall_proc(FM2_KIND_STILL, type, ax, bx, cx);
    return 0;
}

}  // namespace

// The proc comes first and the create function second.
ProcDef pc_fmem2_still_recall = {pc_fmem2_still_recall_proc, pc_fmem2_still_recall_create};

// Ties each page number of the group to its frame, tables and handlers, and must end with
// PAGE_ROWS_END. Pages below another one use base_sub and give the number of the page above: Input
// Adjust and Pattern Adjust name 0x25130000, the Composite page, while Pattern Select names
// 0x25130002, which is Pattern Adjust. If a page number changes, the rows that name it must change
// too, and so must jump buttons, which hold the number as text, such as "25110000" for Still
// Recall.
const PageRecord PageRows_Fmem2[] = {
    PAGE_ROW(0x25000000, PAGE_NAMES("Frame Memory", "Status"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_fmem2, 0),
                        PAGE_SLOT(OBJ_BT, bt_fmem2_status, 0), PAGE_SLOT(OBJ_PC, &pc_fmem2_status, 0))),
    PAGE_GROUP_ROW(0x25110000, PAGE_NAMES("Frame Memory", "Still", "Recall"),
                   PAGE_MAIN_FRAME(vf_fmem2, 1, hf_fmem2_still, 1), PAGE_BT(bt_fmem2_still_recall),
                   PAGE_LS(ls_fmem2_clip_recall), PAGE_NB(nb_fmem2_still_recall),
                   PAGE_SLOT(OBJ_FM2, &fm_fmem2_still_recall, 0), PAGE_PC(pc_fmem2_still_recall)),
    PAGE_GROUP_ROW(0x25120000, PAGE_NAMES("Frame Memory", "Still", "Freeze/Store"),
                   PAGE_MAIN_FRAME(vf_fmem2, 1, hf_fmem2_still, 2), PAGE_BT(bt_fmem2_still_freeze),
                   PAGE_SLOT(OBJ_FM2, &fm_fmem2_still_freeze, 0), PAGE_NB(nb_non), PAGE_PC(pc_fmem2_still_freeze)),
    PAGE_GROUP_ROW(0x25130000, PAGE_NAMES("Frame Memory", "Still", "Composite"),
                   PAGE_MAIN_FRAME(vf_fmem2, 1, hf_fmem2_still, 3), PAGE_BT(bt_fmem2_still_composite),
                   PAGE_SLOT(OBJ_FM2, &fm_fmem2_still_composite, 0), PAGE_NB(nb_non),
                   PAGE_PC(pc_fmem2_still_composite)),
    PAGE_GROUP_ROW(0x25130001, PAGE_NAMES("Frame Memory", "Still", "Composite", "Input Adjust"),
                   PAGE_FRAME(base_sub, 0x25130000, vf_fmem2, 1, hf_fmem2_still, 3),
                   PAGE_BT(bt_fmem2_still_composite_inputadj),
                   PAGE_SLOT(OBJ_FM2, &fm_fmem2_still_composite_inputadj, 0), PAGE_NB(nb_non),
                   PAGE_PC(pc_fmem2_still_composite_inputadj)),
    PAGE_GROUP_ROW(0x25130002, PAGE_NAMES("Frame Memory", "Still", "Composite", "Pattern Adjust"),
                   PAGE_FRAME(base_sub, 0x25130000, vf_fmem2, 1, hf_fmem2_still, 3),
                   PAGE_BT(bt_fmem2_still_composite_ptrnadj), PAGE_NB(nb_non)),
    PAGE_GROUP_ROW(0x25130003, PAGE_NAMES("Frame Memory", "Still", "Composite", "Pattern Select"),
                   PAGE_FRAME(base_sub, 0x25130002, vf_fmem2, 1, hf_fmem2_still, 3),
                   PAGE_SLOT(OBJ_PS, &ps_fmem_edit_composite_ptrnadj_ptrnsel, 0), PAGE_NB(nb_non)),
    PAGE_GROUP_ROW(0x25140000, PAGE_NAMES("Frame Memory", "Still", "Animation Record"),
                   PAGE_MAIN_FRAME(vf_fmem2, 1, hf_fmem2_still, 4), PAGE_BT(bt_fmem2_still_animationrecord),
                   PAGE_SLOT(OBJ_FM2, &fm_fmem2_still_animationrecord, 0), PAGE_NB(nb_non),
                   PAGE_PC(pc_fmem2_still_animationrecord)),
    PAGE_GROUP_ROW(0x25150000, PAGE_NAMES("Frame Memory", "Still", "Create Key Frame"),
                   PAGE_MAIN_FRAME(vf_fmem2, 1, hf_fmem2_still, 5), PAGE_BT(bt_fmem2_still_createkeyframe),
                   PAGE_NB(nb_fmem2_still_createkeyframe), PAGE_SLOT(OBJ_FM2, &fm_fmem2_still_createkeyframe, 0),
                   PAGE_PC(pc_fmem2_still_createkeyframe)),
    PAGE_GROUP_ROW(0x25170000, PAGE_NAMES("Frame Memory", "Still", "Field Invert"),
                   PAGE_MAIN_FRAME(vf_fmem2, 1, hf_fmem2_still, 7), PAGE_BT(bt_fmem2_still_fieldinvert),
                   PAGE_LS(ls_fmem2_still_fieldinvert), PAGE_NB(nb_fmem2_still_fieldinvert),
                   PAGE_SLOT(OBJ_FM2, &fm_fmem2_still_fieldinvert, 0), PAGE_PC(pc_fmem2_still_fieldinvert)),
    PAGE_GROUP_ROW(0x25310000, PAGE_NAMES("Frame Memory", "Repos/Lock", "Reposition"),
                   PAGE_MAIN_FRAME(vf_fmem2, 3, hf_fmem2_repositionlock, 1),
                   PAGE_BT(bt_fmem2_repositionlock_reposition),
                   PAGE_SLOT(OBJ_FM2, &fm_fmem2_repositionlock_reposition, 0), PAGE_NB(nb_non),
                   PAGE_PC(pc_fmem2_repositionlock_reposition)),
    PAGE_GROUP_ROW(0x25320000, PAGE_NAMES("Frame Memory", "Reposition/Lock", "Lock"),
                   PAGE_MAIN_FRAME(vf_fmem2, 3, hf_fmem2_repositionlock, 2), PAGE_BT(bt_fmem2_repositionlock_lock),
                   PAGE_SLOT(OBJ_FM2, &fm_fmem2_repositionlock_lock, 0), PAGE_NB(nb_non),
                   PAGE_PC(pc_fmem2_repositionlock_lock)),
    PAGE_ROWS_END,
};
