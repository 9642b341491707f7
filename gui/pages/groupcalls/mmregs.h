#pragma once
// The 99 menu macro registers in memory and their text files on the data disk
// (/mnt/data/Menu_Macro_tmp/mm_regNN.tmp, NN the register number 01 to 99). Built by the macro
// pages (pages/macros/mmregs.cpp); the File menu's menu macro pages and the system initialise
// use them too.
#include <cstdint>
#include <cstdio>

#include "pages/groupcalls/macro_hooks.h"  // mm_macro_file_load, MM_Register_FreeAll

enum {
    MM_REGISTERS = 99,
    MM_DEFAULT_INTERVAL = 500,  // ms waited after each event while a register plays
    // Characters a file line: a "Contnue:" line holds a whole command of up to 1023 characters.
    MM_LINE_MAX = 1100,
    MM_PAUSE_MAX = 31,          // characters of a pause command read from a file
    MM_EVENTS_MAX = 10000,      // commands of all registers together
    MM_REG_EVENTS_MAX = 7900,   // commands of one register the editor still adds to
    MM_REG_STEPS_MAX = 99,      // events of one register the editor still adds to
    MM_EVENT_SPLIT = 255,       // recorded commands that close an event
};

#define MM_REG_DIR "/mnt/data/Menu_Macro_tmp"

// One recorded step: its commands one after another, each a whole command line with its line
// feed and its own terminator.
struct MenuMacroEvent {
    MenuMacroEvent* prev;
    MenuMacroEvent* next;
    uint32_t fxu_reference;  // SYS_FXUReference when recorded
    uint32_t fxu_select;     // SYS_FXUChannel when recorded
    uint16_t count;          // commands in text
    uint16_t length;         // bytes of text
    char* text;
};

struct MenuMacroRegister {
    int32_t count;  // commands of all events, as stored
    char name[9];
    uint8_t lock;
    MenuMacroEvent* first;  // null: the register is empty
};

extern MenuMacroRegister reg_data[MM_REGISTERS];
extern int32_t RegDataWaitList[MM_REGISTERS];

// Writes the register file of a used register (an empty name first becomes the default);
// creates the folder when the first open fails. Nothing for an empty register. The file is
// replaced whole or not at all: 0 written (or nothing to write); -1 not written (logged), the
// old file left as it was.
int mm_macro_file_save(int index);
// Reads an open register file into register index; a non-empty name overrides the file's.
// 1 when the file holds text but no Header line (no register the writer made), else 0; -1 for
// no file or a bad index.
int mm_hdd_bk2register_file(FILE* file, int index, const char* name);
// Writes register index to an open file in the register file format.
int mm_register2hdd_bk_file(FILE* file, int index);

// 1 when register number (1 to 99) holds no events (also out of range).
int MM_macro_data_enpty(int number);
// The register's name, or "MMCR<n>" when it has none. Returns buffer.
char* MM_macro_data_name(int number, char* buffer, int size);
int MM_Register_Lock_Macro(int index);
// Commands of register number summed over its events; 0 out of range.
int mm_current_protcol_sum(int number);

// Releases the events of one register (the first-event pointer becomes null).
void mm_register_release(int index);

// The display copy of the register heads that the pages and the title area read.
struct MenuMacroHead {
    int32_t count;
    char name[9];
    uint8_t lock;
    uint8_t empty;  // 1: no events
};
extern MenuMacroHead mm_regster_tbl[MM_REGISTERS];
void mm_register_data_disp_tbl_set();

// Releases a chain from its head; null is no chain.
void mm_chain_release(MenuMacroEvent* first);
// A fresh copy of a chain (masks, counts and texts); null for none or when out of memory.
MenuMacroEvent* mm_chain_copy(const MenuMacroEvent* first);
// Commands of a chain, summed over its events.
int mm_chain_count(const MenuMacroEvent* first);
// Events of a chain.
int mm_chain_events(const MenuMacroEvent* first);
// The i-th (from 1) command of an event's text, null past its end.
const char* mm_event_command(const MenuMacroEvent* e, int i);

// Resets register index to its default: name "MMCR<n>", unlocked, no commands, no events.
void mm_register_default(int index);
// System initialise: every used register back to its default, the editor's working copy
// released, the register folder removed.
void MM_Register_Data_All_Clear();
// Every register with an empty name or no events back to its default.
void mm_register_data_default_check();

// Commands of all registers as stored, register number (1 to 99) counted by the editor's
// working copy instead when it is not 0; mm_real_time_event_cnt uses GL_MenuMacro_Current_No.
int mm_real_time_store_event_cnt(int number);
int mm_real_time_event_cnt();

// 1 when number is 1 to 99 and the register recorded, played or edited.
int MM_Register_Eidt_line2now_line(int number);
// Selects register number on the register pages and the editor (outside 1 to 99: 1).
int MM_Register_Edit_line(int number);
// From the File pages: the Rename page's keyboard for register index + 1, and the Delete
// page's confirmation for count registers from index + 1.
int MM_set_rename_button(int index);
int MM_set_del_button(int index, int count);
// The rename the Rename page does: the register holds events, is not locked and the text is a
// register name. 0 renamed and saved, -1 nothing changed.
int mm_register_rename(int index, const char* text);

// Removes from register index every command the recorder's filter would refuse (logged); an
// event left without commands goes too. The number of commands removed.
int mm_register_filter(int index);
