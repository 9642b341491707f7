#pragma once
// The GPI pieces of the units with GPI ports of their own, the switcher and the effects units:
// their input entries (8 numbered entries on each of 8 ports), the numbered action list, the
// triggers, the row of list 1, and the H/L Set pages' entry, item and High/Low lists. The rows
// are those of the units' tables (pages/setupkit/gpi_unit_tables.h): their three words are the
// action's arguments, the third (aux) the kind of number the action takes.
#include <cstdint>

#include "pages/setupkit/gpi_unit_tables.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

enum { GPI_UNIT_PORTS = 8 };

// A cell of the H/L Set pages' item list.
struct SwrGpiHLCell {
    char number[4];
    GpiFormatEntry* item;
};
// One input entry (port, No) as the page keeps it.
struct SwrGpiInRecord {
    char port[3];         // "1" to "8"
    char number[4];       // "1" to "8"
    char trigger[14];     // "NOP", "_LEVEL", "_RISING", "_FALLING", "_ANY" or " "
    char target[14];      // "M/E-1", "M/E-2", "M/E-3", "P/P", "Common/Setup" or " "
    GpiInputAction* action;
    GpiInputAction* table;
    int32_t reg;          // register number, 0 none
    GpiFormatEntry* high;  // High and Low of a level action, or none
    GpiFormatEntry* low;
    char actionText[64];  // " " without a row
};

struct SwrGpiActCell {
    char number[4];
    GpiInputAction* row;
};

// The largest register of a row's number kind (1 and 5: 99, 2: 4, 6: 399), 0 for a row without one.
int SwrGpi_RegMax(const GpiInputAction* row);
// The text a record shows: " " without a row; else the source prefix ("M/E-2 ", none for the
// common source) and the row's name with its first "?" the register; " " for a row that takes a
// number but has no "?".
void SwrGpi_ActionName(char* out, int size, const char* source, const GpiInputAction* row, int reg);
// The numbered list of a table's shown rows (at most max): the cells filled.
int SwrGpi_ActList(SwrGpiActCell* cells, int max, GpiInputAction* table);
// The first cell whose row has the code and the two first words of row, or -1.
int SwrGpi_ActPosition(const SwrGpiActCell* cells, int count, const GpiInputAction* row);

// The knobs of an input page for row, the action of list 2's line: the set with the register knob
// (4, up to the row's largest register) when the page is not locked and the row takes one, else
// the set without; made anew only when it is not the set shown (*now). The action knob (3) runs
// over the count rows of list 2, at least one.
void SwrGpiIn_KnobSet(const GpiInputAction* row, int count, const KnobDef* noreg, const KnobDef* reg,
                      const KnobDef** now);

// The input triggers: local names ("NOP", "_LEVEL", "_RISING", "_FALLING", "_ANY") and the
// names on the wire; the place of a local name, -1 for none of them.
struct SwrGpiTrigger {
    const char* local;
    const char* wire;
};
extern const SwrGpiTrigger SwrGpiInTriggers[5];
int SwrGpiIn_TriggerOf(const char* local);
// The "@" fields of a tally path, and the whole decimal number after prefix in it (-1 for none).
int SwrGpi_PathFields(const char* path);
int SwrGpi_NumberAfter(const char* path, const char* prefix);
// A port's trigger tally "<root>@Trigger Type@<port>" into that port's eight entries of entries
// (a value that names none of the triggers leaves them): the port, 0 for a path of no port.
int SwrGpiIn_TakeTrigger(SwrGpiInRecord* entries, const char* root, const char* path, const char* value);
// List 2 of an input or output page: the numbered shown rows of table; the cells filled.
int SwrGpi_ShowActList(SwrGpiActCell* cells, int max, GpiInputAction* table);
// Entry i (port i / 8 + 1, No i % 8 + 1) as nothing has told it, and its row of list 1.
void SwrGpiIn_Reset(SwrGpiInRecord& r, int i);
void SwrGpiIn_ShowRow(const SwrGpiInRecord& r, int i);
// The High and Low cells of an H/L Set page (lists 2 and 3), both red for the same entry.
void SwrGpiHL_ShowCells(const GpiFormatEntry* high, const GpiFormatEntry* low);

// List 1 of an H/L Set page: the entry's port, No and action.
void SwrGpiHL_ShowEntry(const SwrGpiInRecord& r);
// List 4 of an H/L Set page: the shown items of table (none for null) numbered from 1 into cells,
// at most max; the count.
int SwrGpiHL_ShowItems(SwrGpiHLCell* cells, int max, GpiFormatEntry* table);
// List 4's line r selected, and the knob on it while the list has items.
void SwrGpiHL_SelectItem(int r, int count);
// Lists 2 to 4 of an H/L Set page emptied.
void SwrGpiHL_ClearLists();

// The first item of table with code (only a shown one with allowedOnly), or null.
GpiFormatEntry* SwrGpiHL_Entry(GpiFormatEntry* table, int code, bool allowedOnly);

// When a Format item of an H/L Set page shows: only on the switchers other than types 512 and
// 1024, always, or (Frame Delay) only with the second format converter on types 64 and 128.
enum SwrGpiHLShow { SWRGPI_HL_NOT_SMALL, SWRGPI_HL_ALWAYS, SWRGPI_HL_WITH_FC2 };
struct SwrGpiHLRule {
    const char* name;  // null ends a list of rules
    SwrGpiHLShow when;
};
// The item tables of a page's level actions, the action codes that choose them, and the rules of
// the Format items whose showing follows the switcher (the other items keep their flag).
struct SwrGpiHLTables {
    int formatCode, aspectCode, levelEnableCode;
    GpiFormatEntry* format;
    GpiFormatEntry* aspect;
    GpiFormatEntry* levelEnable;
    const SwrGpiHLRule* formatRules;
};
// The item table of an action code, null for none of the three level actions; the Format table's
// flags are set for the target switcher first.
GpiFormatEntry* SwrGpiHL_Table(const SwrGpiHLTables& tables, int code);

// The lists of the switcher's GPI Input, H/L Set (plain, two and one converter groups) and GPI
// Output pages; the effects units' GPI pages show the same.
extern ListDef ls_engsetup_switcher_deviceinterface_gpiinput[];
extern ListDef ls_engsetup_switcher_deviceinterface_gpiinput_hlset[];
extern ListDef ls_engsetup_switcher_deviceinterface_gpiinput_hlset_fc[];
extern ListDef ls_engsetup_switcher_deviceinterface_gpiinput_hlset_fc_e[];
extern ListDef ls_engsetup_switcher_deviceinterface_gpioutput[];
