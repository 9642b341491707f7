#pragma once
// Engineering Setup > Switcher > Device Interface > GPI Input (0x73370002): the trigger type of
// each of the target switcher's 8 GPI inputs and the 8 numbered entries of each, with their
// target, action and register. The page edits a copy of the selected entry and sends the port's
// trigger and the entry's action on Action Set; the list shows only what the switcher reports.
// Level actions take their High and Low values on the H/L Set pages the page opens.
//
// Its H/L Set pages (0x73370003; 0x73370103 and 0x73370203 for a Format action on the switchers
// with format converters) set the High and Low of the entry's level action, the FC pages also
// the formats each format-converter group takes; every H Set or L Set is sent at once.
//
// Engineering Setup > Switcher > Device Interface > GPI Output (0x73370004): the source, trigger
// with pulse width and timing, and source event of each of the target switcher's 8 GPI outputs,
// and their test fire. The page edits a copy of the selected output and sends it on Action Set
// as the output's trigger and action; the list shows only what the switcher reports. The action
// rows are the switcher's output tables (pages/dcusetup/gpi_unit_tables.h): their three words
// are the action's arguments, the third (aux) the kind of number the action takes.
#include <cstdint>

#include "base/page.h"
#include "pages/dcusetup/gpi_unit_tables.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

enum {
    SWRGPI_INPUT_PAGE = 0x73370002, SWRGPI_HL_PAGE = 0x73370003, SWRGPI_HL_PAGE_FC = 0x73370103,
    SWRGPI_HL_PAGE_FC_E = 0x73370203, SWRGPI_OUTPUT_PAGE = 0x73370004, SWRGPI_PORTS = 8, SWRGPI_ENTRIES = 64,
    SWRGPI_IN_ACTCELLS = 92, SWRGPI_OUT_ACTCELLS = 25, SWRGPI_HL_ITEMS = 21
};

// A cell of the H/L Set pages' item list.
struct SwrGpiHLCell {
    char number[4];
    GpiFormatEntry* item;
};
// The FC values of every entry: pair ((port - 1) x 8 + (No - 1)) x 2 + (group - 1), {High, Low}
// codes, -1 none.
extern int32_t TrgtSWRFC[SWRGPI_ENTRIES * 2][2];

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

// One output as the page keeps it.
struct SwrGpiOutRecord {
    char port[3];         // "1" to "8"
    char trigger[14];     // "NOP", "Status", "_RISING", "_FALLING", "_ANY" or " "
    char source[14];      // "M/E-1", "M/E-2", "M/E-3", "P/P", "Common" or " "
    GpiInputAction* action;
    GpiInputAction* table;
    int32_t reg;          // register number, 0 none
    char width[4];        // pulse width in decimal, " " for 0
    int32_t timing;       // 0 "-", 1 "F1", 2 "F2"; 255 unknown
    char actionText[64];  // " " without a row
};
struct SwrGpiActCell {
    char number[4];
    GpiInputAction* row;
};

extern SwrGpiInRecord SwrGpiIn[SWRGPI_ENTRIES];
extern SwrGpiInRecord TmpSwrGpiIn;
extern int SwrGpiInNowLine1;
extern const KnobDef* SwrGpiInNowKnob;
extern SwrGpiOutRecord SwrGpiOut[SWRGPI_PORTS];
extern SwrGpiOutRecord TmpSwrGpiOut;
extern SwrGpiActCell SwrGpiOutAct[SWRGPI_OUT_ACTCELLS];
extern const KnobDef* SwrGpiOutNowKnob;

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

// A trigger or action tally of the input page into the records: false when it is none of the
// page's or does not read (the records unchanged then); *entry the entry it named (0-based; a
// trigger tally names its port's first entry) and *trigger whether it was a trigger type.
bool SwrGpiIn_Take(const char* path, const char* value, int* entry, bool* trigger);

// A tally of the output page into the records: false when it is none of the page's or does not
// read (the records unchanged then); *port the output it named (0-based).
bool SwrGpiOut_Take(const char* path, const char* value, int* port);

extern ButtonDef bt_engsetup_switcher_deviceinterface_gpiinput[];
extern ListDef ls_engsetup_switcher_deviceinterface_gpiinput[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpiinput_noreg[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpiinput_reg[];
extern ProcDef pc_engsetup_switcher_deviceinterface_gpiinput;
extern ButtonDef bt_engsetup_switcher_deviceinterface_gpiinput_hlset[];
extern ButtonDef bt_engsetup_switcher_deviceinterface_gpiinput_hlset_fc[];
extern ButtonDef bt_engsetup_switcher_deviceinterface_gpiinput_hlset_fc_e[];
extern ListDef ls_engsetup_switcher_deviceinterface_gpiinput_hlset[];
extern ListDef ls_engsetup_switcher_deviceinterface_gpiinput_hlset_fc[];
extern ListDef ls_engsetup_switcher_deviceinterface_gpiinput_hlset_fc_e[];
extern KnobDef nb_engsetup_switcher_devinterface_gpiinput_hlset[];
extern ProcDef pc_engsetup_switcher_deviceinterface_gpiinput_hlset;
extern ProcDef pc_engsetup_switcher_deviceinterface_gpiinput_hlset_fc;
extern ButtonDef bt_engsetup_switcher_deviceinterface_gpioutput[];
extern ListDef ls_engsetup_switcher_deviceinterface_gpioutput[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_st[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_st_reg[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_noreg[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_reg[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_any_noreg[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_any_reg[];
extern ProcDef pc_engsetup_switcher_deviceinterface_gpioutput;
