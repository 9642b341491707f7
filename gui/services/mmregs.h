#pragma once
// The menu macro registers: the 99 registers in memory, their text files on the data disk
// (/mnt/data/Menu_Macro_tmp/mm_regNN.tmp, NN the register number 01 to 99) and in the transfer
// staging area, the editor's working copy, and the register heads the pages show. The macro
// pages record, edit and play them; the File menu's pages, the system initialise, the file
// transfers and the drop folders read and write them here.
#include <cstdint>
#include <cstdio>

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

// The editor's working copy: the events of the register being edited, their number, and the
// register (1 to 99; 0 none) it is stored back into.
extern MenuMacroEvent* current_register_data;
extern int register_event_max;
extern int GL_MenuMacro_Current_No;
// Releases the working copy.
void mm_current_register_all_dele();

// The recorder's filter on one command line (the macro pages' recorder fills it): 1 a pause
// line, 0 recordable, -1 refused. Empty, every line is kept.
extern int (*MM_LineCheckHook)(const char* line);

// Loads the register file of index (0 to 98) when it exists. Returns 0.
int mm_macro_file_load(int index);
// Releases every register's events (program end, tests).
void MM_Register_FreeAll();
// Removes the register file of index (0 to 98) through the runner; -1 and nothing removed on
// a RAM disk, else 0.
int mm_macro_file_del(int index);
// The all-clear of the file interface: every used register, locked or not, is emptied (its
// default name, unlocked, no commands) and its register file deleted.
void MM_Register_Data_All_Delete();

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
// The rename the Rename page does: the register holds events, is not locked and the text is a
// register name. 0 renamed and saved, -1 nothing changed.
int mm_register_rename(int index, const char* text);

// Removes from register index every command the recorder's filter would refuse (logged); an
// event left without commands goes too. The number of commands removed.
int mm_register_filter(int index);

// ---- Menu macro files of transfers (/var/tmp/MenuMacro/mm_regNN.tmp, NN the two digits
// after "mm_reg" in the node's ".tmp" path).
struct XferNode;
// Before a transfer: writes the register named by the node's source to its file; nothing for
// an empty register or a source naming none. 0; -1 when the file could not be written whole
// (logged; the file is left as it was).
int mm_macro_tmpfile_save(const XferNode* node);
// After a transfer: loads the file named by the destination into its register. Non-zero, and
// nothing loaded, when the file cannot be read or its events and all other registers' events
// would exceed 10000; else 0.
int mm_macro_tmpfile_load(const XferNode* node, const char* destination);
// Removes the file of register index (0 to 98). 0.
int mm_macro_tmpfile_del(int index);
