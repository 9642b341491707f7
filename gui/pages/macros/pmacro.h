#pragma once
// The panel macro pages of the Macro menu (register pages, attachments, timeline actions): what
// the pages and their tests share. The hand-over to the macro editors, which the File pages
// launch too, is in groupcalls/macro_hooks.h.
#include <cstdint>

#include "base/page.h"
#include "pages/groupcalls/macro_hooks.h"
#include "widgets/hf.h"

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

// The register pages' rows from the cache (the attachment page takes its names from them).
void macro_rows_fill();
void macro_rows_update(int index);

// ---- Attachments (pmacro_attach.cpp).
#define ATTACH_RECORDS 999
struct AttachBlock {
    int32_t code;    // the block code of the attachment lines
    int32_t number;  // selects the group: 0-15 P/P, 16-31 M/E-1 ... 64-79 Aux, 80 up Others
    int32_t kind;    // 0 no button name, 1 crosspoint, 2 transition, 3 key frame, 4 joystick,
                     // 5 utility, 6 ten-key pad
    const char* name;
};
struct AttachName {
    int32_t code;  // -1 ends a table
    const char* name;
};
struct AttachName2 {
    int32_t code;
    const char* first;   // a DSK bus, or a P/P block
    const char* second;  // the others
};
struct AttachRecord {
    uint8_t block_code, block_number;
    char block_name[20];
    uint16_t code1, code2;
    char button_name[48];
    uint8_t reg;  // 1-250; 0 a free record
    char name[10];
    char mode[7];
};
extern const AttachBlock BlockTable[54];
extern AttachRecord* AttachCode;
extern AttachRecord** AttachPtr;
extern int AttachListN, AttachListSel;
extern int N_PP, N_ME1, N_ME2, N_ME3, N_AUX, N_OTHERS;
// Names the record's button from its codes: 0, -1 when a code has no row.
int attach_set_name(AttachRecord* r);
// One attachment line (block code, button code 1, button code 2, register, mode): kept,
// overwritten or removed (register 0). 0, -1 when the line is ignored.
int attach_list_tly(const char* value);
extern HFDef hf_macro_attach[];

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
