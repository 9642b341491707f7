#pragma once
// The 99 menu macro registers in memory and their text files on the data disk
// (/mnt/data/Menu_Macro_tmp/mm_regNN.tmp, NN the register number 01 to 99).
#include <cstdint>
#include <cstdio>

#include "pages/macros/macro_hooks.h"  // mm_macro_file_load, MM_Register_FreeAll

enum {
    MM_REGISTERS = 99,
    MM_DEFAULT_INTERVAL = 500,  // ms waited after each event while a register plays
    MM_LINE_MAX = 511,          // characters a file line
    MM_PAUSE_MAX = 31,          // characters of a pause command read from a file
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
