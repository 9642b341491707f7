#pragma once
// The panel macro pages of the Macro menu (register pages, timeline actions) and the macro
// editors' hand-over: what the pages and their tests share.
#include <cstdint>

#include "core/page.h"
#include "widgets/hf.h"

// ---- Hand-over to the editors (written by the launchers, the editors and the send-back).
extern char GL_MacroEditNoName[128];          // "%d  Name: %s": register from 1, its name
extern int GL_Macro_Offline_MacroRegNo;       // register the file came from (0-based)
extern char GL_Macro_Offline_OriginalName[128];
extern int GL_Macro_Offline_RegStore;         // 1 when opened from the register pages
extern int MacroOffline_isHDDorMC;            // 1 when the File page took it from a disk or card
extern int GL_Macro_Offline_StoreSel;         // 1: the store was made on leaving
extern PageId GL_Macro_Offline_ChangePageID;  // the page asked for when leaving
extern int GL_Macro_Online_MacroRegNo;        // from 1; 0 none
extern char GL_Macro_Online_MacroRegName[99][64];
extern int GL_Macro_Online_EditModeEnable;

// ---- Register pages (pmacro_regs.cpp).
#define PMACRO_REGISTERS 250
struct MacroRow {
    char name[12];
    char state[4];  // "L", "E" or ""
};
extern MacroRow MacroC[PMACRO_REGISTERS], MacroA[PMACRO_REGISTERS], MacroB[PMACRO_REGISTERS];
extern int MacroListSelC, MacroListSelA, MacroListSelB, MacroListNum, MacroWOName;
// Decodes a register list line into rows (exactly six fields, register 1-250); the register
// index, -1 and nothing changed otherwise.
int macro_setdata(const char* line, MacroRow* rows);
// Off Line Edit on a register page: the selected register's file fetched (or made, for an
// empty register) into the work file, then the editor. -1 when nothing could start.
int macro_offline_edit_sel();
// Each register page on entry: a stored macro's work file is sent back to its register.
int macro_offline_store_result();
void macro_set_offlineeditbutton_grayout();
int macro_online_edit_sel();
void macro_set_onlineeditbutton_grayout();
// Program start and tests: the shared selection and the editors' hand-over.
void MacroPages_Reset();

// ---- The off-line editor (pmacro_offline.cpp).
// The Store window's number (1-250): the list written into the work file for that register.
void macro_offline_store_sel(int number);
struct PanelMacroEvent;
int MacroOffline_Entries();
const PanelMacroEvent* MacroOffline_Entry(int i);
int MacroOffline_Group();
// The on-line editor (pmacro_online.cpp): rows of list A and how many are selected.
int MacroOnline_Rows();
int MacroOnline_SelectedRows();

// ---- Timeline actions (pmacro_timeline.cpp).
struct MacroTimelineAction {
    int32_t type;  // -1 ends the table
    char text[12];
    char format[12];
    int32_t number;
    char caption[12];
};
extern MacroTimelineAction MACRO_TIMELINE_Act[], MACRO_TIMELINE_REWIND_Act[];
extern int MacroTimeline_sel, RewindSel_list;
extern char MacroAction[12], MacroRewindAction[12];
// An action tally "index,number" into the assigned text: 0, or -1 ignored (text untouched).
int macro_timeline_tally(MacroTimelineAction* acts, const int* type2cmd, const char* value, char* assigned);
extern const int Action_Type2Cmd[4], Rewind_Type2Cmd[4];
void MacroTimeline_Reset();

extern HFDef hf_macro_register[], hf_macro_timeline[];
