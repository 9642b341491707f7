#pragma once
// The Misc pages of every bank and its Sub program: Transition (the next transition type),
// Video Process, Clip Transition and the Snapshot pad. One controller a page kind serves all
// banks; each learns its bank from the page on screen.
#include <cstdint>

#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

// ---- Transition and Clip Transition pages.

// The page's prefix, "M/E-2@Misc@Transition@" or "PGM/PST SUB@Misc@Transition@".
extern char TransTypeCmdHeader[1024];
// The tallied state of Mix, Nam, Super Mix, Preset Color Mix, Wipe and FXU Wipe.
extern int32_t TransTypeBtn[6];
// 33 to 36: the clip transition in use; 0 none.
extern int32_t ClipTransTypeBtnId;
extern const char* const TransTypeCmd[6];      // the six type names (buttons 17 to 22)
extern const char* const ClipTransTypeCmdVal[4];  // "FM1&2" to "FM7&8" (buttons 33 to 36)

// Button tables of the Transition pages: of M/E-1 to M/E-3, of PGM/PST and of the Sub
// programs, each with clip transitions and without (the _noclip tables).
extern ButtonDef bt_me_misc_trans[], bt_me_misc_trans_noclip[];
extern ButtonDef bt_pp_misc_trans[], bt_pp_misc_trans_noclip[];
extern ButtonDef bt_pp_misc_trans_sub[], bt_pp_misc_trans_sub_noclip[];
extern ButtonDef bt_me_misc_videoproc[];
extern ProcDef pc_me_misc_trans, pc_me_misc_trans_sub, pc_me_misc_videoproc;

// Clip Transition page.
extern char ClipTransCmdHeader[1024];  // "M/E-1@Misc@Clip Transition@"
extern char CmdHeader[16];             // "M/E-1" or "M/E-1 SUB"
extern char Clip_trans_type[10];       // "Off", "FM1&2", ...
extern int32_t Wipe_direction[3], FXUWipe_direction[3];  // Normal, Normal/Reverse, Reverse
extern int32_t Mainsub_status_check;   // 1 on main pages, 0 on Sub pages
// The part (33 BKGD Transition, 34 Clip) chosen last per bank and program: M/E-1 to PGM/PST,
// then their Sub programs. Kept for the life of the program.
extern int32_t Select_btn_id[8];
extern int32_t Select_btn_id_idx;
extern const char* const Dir_str[3];
extern ButtonDef bt_me_misc_cliptrans[];
extern ProcDef pc_me_misc_cliptrans;

// ---- Snapshot pad.

struct SnapshotRegEntry {
    int32_t regno;   // bank*10 + 1 + index
    char name[16];
    int32_t press;   // ms of press look left
    uint8_t locked, stored;
};
extern SnapshotRegEntry SnapshotRegInfo[10];

struct SnapshotRect {
    int32_t top, left, right, bottom;
};
// 0 to 9 the recall buttons of registers 1 to 10 of the bank, 10 and 11 blank plates.
extern const SnapshotRect SnapshotRegPos[12];

struct SnapshotHoldButton {
    char caption[16];
    int32_t x1, y1, x2, y2;  // inclusive
    int32_t press, on, disabled, redraw;
};
// BKGD A, BKGD B, Key 1 to Key 4, FXU 2nd Video, Util 1 to Util 3.
extern SnapshotHoldButton SnapshotXptHoldBtn[10];

extern char Snapshot_RegionName[16];
extern int32_t Snapshot_region, Snapshot_bank, Snapshot_current_regno;
extern char Snapshot_current_regname[16];
extern int32_t Snapshot_effdiss;  // frames, -1 off
extern uint8_t Snapshot_autotrans, Snapshot_gpi;  // gpi 255 off
extern int32_t Snapshot_Knob;
extern int32_t SnapshotStore_OnOff, SnapshotDelete_OnOff, SnapshotRename_OnOff;
extern int32_t Snapshot_rename_regno, Snapshot_grayout, Snapshot_Is_No_Display;
extern int32_t SnapshotRecallBtn_Redraw;

// The caption of a recall button: the lines as drawn (upper-cased), and 1 when it is one line
// in the large font.
void Snapshot_Caption(const char* text, char* line1, char* line2, int size, int* large);

extern ButtonDef bt_me_misc_snapshot[];
extern ListDef ls_me_misc_snapshot[];
extern ProcDef pc_me_misc_snapshot;

// Back to the start values (tests).
void MeMisc_ResetState();
