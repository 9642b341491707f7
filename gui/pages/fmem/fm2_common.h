#pragma once
// Page-module state and file-list operations shared by the frame-memory pages with folders:
// every file-area page keeps its file area and folder area here, and the recall pages share
// the selection, direct recall and find.
#include "widgets/fm2.h"

struct Fm2PageState {
    FmFileArea* File_area;      // of the current page, null between pages
    FmFolderArea* Folder_area;  // of the current page
    int Folder_id;              // shown last; every folder page opens on it
    int Direct_recall_onoff;    // mirror of the operation set-up item
    int Sub_display_onoff;      // direct recall: pair entries show their sub side
    int Exec_FM2_MoveFileAreaProc_flag;  // the list moved onto the output's picture this visit
};
extern Fm2PageState Fm2Page;
extern const char* Bt_recall_caption;
extern const char* Bt_Sub_display_caption;

// The page kinds of the file lists: 0 clips, 1 stills, 2 clips then stills.
enum { FM2_KIND_CLIP = 0, FM2_KIND_STILL = 1, FM2_KIND_BOTH = 2 };

void set_file_area_common(FmFileArea* area);
// A new file area of the common cards in five columns from x 110 and `rows` rows from y, with
// scroll bar `bar` at (545, y), `height` high; null when none can be made.
FmFileArea* fm2_new_file_area(int bar, int y, int height, int rows);
// The id when it names a used folder, else the first used folder's id.
int init_folder_id(int folderId);
// A new list of folder Folder_id's entries of that kind for File_area.
void init_recall_file_list(int kind);
void init_selected_idx();
void manage_recall_selected_rec();
void disp_status_ls();
// The operator chose entry index (a touch or the No knob).
void recall_sel(int index);
void set_recall_data();
void move_recall_data(int output);
void recall_pair_change(int kind);
void set_direct_recall_button();
void set_sub_display_button();
void direct_recall_tly(const char* value);
void direct_recall_btn_sel();
// Sends the recall of the current still; nothing without a current entry or register.
void still_recall_btn_sel();
// 0 after a search (hit or not), -1 with an empty find text.
int still_recall_find(int start, int kind, int forward, int exact);
int still_recall_find_exec(const char* text);
// The parts of the page procedure the recall pages share: the messages of the FM2 object and
// the model, the knobs, the find pane and the tick. kind as for init_recall_file_list.
void fm2_recall_proc(int kind, int type, MsgArg ax, MsgArg bx, MsgArg cx);
// Leaves a file-area page: areas freed, find state cleared.
void fm2_leave_file_page();
