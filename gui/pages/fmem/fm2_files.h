#pragma once
// Frame Memory / File / Move, Delete and Rename, and the selection they share with the
// Ancillary Enable page: the No and Num knobs, Select All, touch, the remembered file. The line
// builders of a clip or still delete and move are here for every page that deletes or moves.
#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/fm2.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

extern ButtonDef bt_fmem2_file_move[], bt_fmem2_file_delete[], bt_fmem2_file_rename[];
extern KnobDef nb_fmem2_file_move[], nb_fmem2_file_delete[], nb_fmem2_file_rename[];
// The status line of the current file at (109, 146).
extern ListDef ls_fmem2_file[];
extern ProcDef pc_fmem2_file_move, pc_fmem2_file_delete, pc_fmem2_file_rename;

struct Fm2FileSelState {
    int Nb_num_val;       // files selected from the current one on
    int Nb_no_val_to;     // Move: top row of the destination area
    int Select_all_onoff;
    char Restore_name[13];
    int Restore_file_type;  // 0 still, 1 clip
    int Restore_top_line;
    FmFileArea* File_area_to;
    FmFolderArea* Folder_area_to;
    int Folder_id_to;
};
extern Fm2FileSelState Fm2FileSel;

// ---- selection (the page's File_area of Fm2Page).
// A touch or knob 1 on entry index.
void file_thumnail_sel(int index);
// Knob 2: v files selected from the current one.
void num_nb(int v);
void select_all_button();
void init_select_all_button();
// Sets Select_all_onoff from the list and lights the button.
void update_select_all_button();
void remember_current_file();
void remember_top_line();
// The list rebuilt after a model change: the remembered file selected again, or the first.
void file_rebuild_keep(int kind);

// Yes of the Delete page's question: the deletes of the selected files.
void delete_core(MsgArg);
// OK of the Rename page's keyboard: checks the name and renames the current file.
void rename_core(const char* text);

// ---- line builders. Each appends its lines and its pauses to the send queue; they return
// the milliseconds of pause queued.
// "put Frame Mem@Clip@Delete#%d,%c%s" and its pause of 10 x max(frames, 10) + 1 ms.
int fm2_send_clip_delete(int clip, int pair);
// The thumbnail deletes of a still's main and sub registers, each with "KW4WAIT#1".
int fm2_send_still_delete(int still);
// "put Frame Mem@Folder@Move Clip#%d,%c%s,%d" and its pause of 10 x frames + 1 ms.
int fm2_send_clip_move(int clip, int pair, int folder);
// "put Frame Mem@Folder@Move Still#%d,%s,%d" for the main and the sub register, each with
// "KW4WAIT#1".
int fm2_send_still_move(int still, int pair, int folder);
// The frame-by-frame rename of a clip inside the rename sequence marks; -1 without frames.
int fm2_send_clip_rename(int clip, const char* newName);

// A pause pane over the page while queued pauses of at least this long are sent: the send
// step sleeps through them and the screen would look frozen.
enum { FM2_WAIT_PANE_MS = 1000 };
// Opens the pause pane (when none is open); it closes itself once the send queue is empty.
void fm2_wait_pane_open(const char* title);
// The page tick under the pause pane (MSG_PANETICK): closes it when every queued line has
// gone. 1 while it is open.
int fm2_wait_pane_tick();

// The find pane closed (ax the pane, bx the reason): its Find key opens the keyboard "File
// Name" with the find text and ok; the areas are redrawn. False for another pane.
bool fm2_find_pane_quit(MsgArg ax, MsgArg bx, void (*ok)(const char*));

void Fm2Files_Reset();

extern const PageRecord PageRows_Fmem2Files[];
