#pragma once
// The panel macro file (.PMR): a header line naming the register's file, then one entry a line
// ("Event?", "Continue?" or "#?" and their fields). The menu program never interprets a macro:
// it reads the file into an event list, lets the operator change it, and writes it back. The
// Macro menu's editors (pages/macros/) and the File menu's macro pages (pages/file/) use it.
#include <cstdint>
#include <string>

#define PMR_PARAMS 8
#define PMR_TEXT 129         // a symbol or a value: 128 characters
#define PMR_COMMENT 16       // a comment keeps 16 characters
#define PMR_LINE_MAX 1023    // a longer line refuses the file
#define PMR_ENTRIES_MAX 1024 // entries read; the rest of the file is dropped (and counted)
#define PMR_SYMBOLS 41

// The editor's work file (board path; the File pages and the page lookup name it too).
#define MacroEditDir "/tmp/MacroEdit"
#define MacroEditFile "/tmp/MacroEdit/MacroEdit.PMR"

// One entry of a macro: a node of the editor's doubly linked list.
struct PanelMacroEvent {
    char kind[10];                       // "Event", "Continue", "#", or "" for a new line
    char symbol[PMR_TEXT];
    char values[PMR_PARAMS][PMR_TEXT];   // "-" for a value not set; a comment: its text in 0
    PanelMacroEvent* prev;
    PanelMacroEvent* next;
    char label[16];                      // "Event %d" of an Event entry (the editor's)
};

// A row of a value list: row 0 is the header, number -1 ends the list.
struct PmrWord {
    int32_t number;
    const char* word;
    int32_t enabled;
};

// One parameter record of a symbol; a row's unused records have an empty name.
struct PmrParam {
    const char* symbol;
    const char* caption;  // the editor's group button ("\n" a line break)
    const char* name;     // the name in the file (followed by "?")
    PmrWord* list;
    int32_t inuse;
};

extern PmrParam SymbolParamTable[PMR_SYMBOLS][PMR_PARAMS];
// The 41 symbols in order, the 25 that may stand in a continuation line, and the 16 others.
extern const char* const EVNT[PMR_SYMBOLS];
extern const char* const Continue[25];
extern const char* const Continue_Gray[16];
extern const char* const LineEndChr[3];

// The header line as read (written back when the macro goes to the register it came from)
// and the line-end kind: 0 LF, 1 CR, 2 CR LF, -1 unknown.
extern char MacroFileName[1024];
extern int OsType;
// Entries found after the 1024th on the last read (dropped; the editor tells the operator).
extern int MacroFileDropped;

#include "pages/opkit/pmr_lists.h"

// The editor's list: head, tail and count.
struct PmrList {
    PanelMacroEvent* head = nullptr;
    PanelMacroEvent* tail = nullptr;
    int count = 0;
};
PanelMacroEvent* pmr_new_event();
void pmr_append(PmrList& list, PanelMacroEvent* e);
void pmr_free(PmrList& list);

// Cuts text at the first character of the separator set, skips the separator characters that
// follow and sets rest after them: 1 when the cut character is the first of the set, 0 for
// another, -1 for none (rest then points at the end of the text).
int split_word(const char* separators, char* text, char** rest);

// Row of a symbol in SymbolParamTable, -1 for an empty or unknown one.
int pmr_symbol_row(const char* symbol);
int get_param_count(const char* symbol);
// Parameter file names of the symbol into names; the count, -1 for an unknown symbol.
int get_param_name(const char* symbol, char names[PMR_PARAMS][PMR_TEXT]);
// The entry's values up to the first empty one; how many.
int get_param_value(const PanelMacroEvent* e, char values[PMR_PARAMS][PMR_TEXT]);
// The header check of a line (columns 0-2 "PNL", 8-11 "PNL_", 16-19 ".PMR"): 0 passes, -1 not.
int check_macrofilename(const char* line);

// Reads the whole file open on fd into list (emptied first): the entries read (0 for a header
// alone) or -1 when the file is refused (empty, a line over 1023 characters, no or a bad header).
int read_macro_file(int fd, PmrList& list);
// Reads a file's text the same way (tests, the fuzz target).
int read_macro_text(const char* text, long size, PmrList& list);

// The file text of the list: the header as read when storeReg (0-based) is the register the
// file came from, else the header of register storeReg + 1 named "MCRO<n>"; each entry a line
// ended by the line end read (LF when unknown). False, and text untouched, when an entry is not
// writable (no kind, an unknown symbol) or the list is empty.
bool pmr_format(const PmrList& list, int storeReg, int fromReg, std::string* text);
// Writes the list over the work file: the whole text first into a new file beside it, renamed
// over the old one only when complete, so a refused or failed write keeps the old file. The
// work file must exist. 0, -1 on failure.
int event_store_listA_process(const PmrList& list, int storeReg, int fromReg);

// The work folder: made owner-only if missing, closed to others if open; refused when it is a
// link or not ours. 0, -1 refused.
int pmr_work_dir();
// Opens the work file read-only without following a link; -1 on failure.
int pmr_open_work_file();
// Creates the work file of an empty register n (1-based): "PNL 0001PNL_%04d.PMRMCRO%d" and LF.
int pmr_create_new_file(int n);
// Rebinds the value lists by the reference switcher type (512 or 1024: Aux buses without the
// monitors) and to the second program's lists.
void pmr_bind_lists(int refSwrType);
