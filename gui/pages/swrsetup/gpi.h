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
// rows are the switcher's output tables (pages/setupkit/gpi_unit_tables.h): their three words
// are the action's arguments, the third (aux) the kind of number the action takes.
#include <cstdint>

#include "base/page.h"
#include "pages/setupkit/gpi_unit.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

enum {
    SWRGPI_INPUT_PAGE = 0x73370002, SWRGPI_HL_PAGE = 0x73370003, SWRGPI_HL_PAGE_FC = 0x73370103,
    SWRGPI_HL_PAGE_FC_E = 0x73370203, SWRGPI_OUTPUT_PAGE = 0x73370004, SWRGPI_PORTS = 8, SWRGPI_ENTRIES = 64,
    SWRGPI_IN_ACTCELLS = 92, SWRGPI_OUT_ACTCELLS = 25, SWRGPI_HL_ITEMS = 21
};

// The FC values of every entry: pair ((port - 1) x 8 + (No - 1)) x 2 + (group - 1), {High, Low}
// codes, -1 none.
extern int32_t TrgtSWRFC[SWRGPI_ENTRIES * 2][2];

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
extern SwrGpiInRecord SwrGpiIn[SWRGPI_ENTRIES];
extern SwrGpiInRecord TmpSwrGpiIn;
extern int SwrGpiInNowLine1;
extern const KnobDef* SwrGpiInNowKnob;
extern SwrGpiOutRecord SwrGpiOut[SWRGPI_PORTS];
extern SwrGpiOutRecord TmpSwrGpiOut;
extern SwrGpiActCell SwrGpiOutAct[SWRGPI_OUT_ACTCELLS];
extern const KnobDef* SwrGpiOutNowKnob;

// A trigger or action tally of the input page into the records: false when it is none of the
// page's or does not read (the records unchanged then); *entry the entry it named (0-based; a
// trigger tally names its port's first entry) and *trigger whether it was a trigger type.
bool SwrGpiIn_Take(const char* path, const char* value, int* entry, bool* trigger);

// A tally of the output page into the records: false when it is none of the page's or does not
// read (the records unchanged then); *port the output it named (0-based).
bool SwrGpiOut_Take(const char* path, const char* value, int* port);

extern ButtonDef bt_engsetup_switcher_deviceinterface_gpiinput[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpiinput_noreg[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpiinput_reg[];
extern ProcDef pc_engsetup_switcher_deviceinterface_gpiinput;
extern ButtonDef bt_engsetup_switcher_deviceinterface_gpiinput_hlset[];
extern ButtonDef bt_engsetup_switcher_deviceinterface_gpiinput_hlset_fc[];
extern ButtonDef bt_engsetup_switcher_deviceinterface_gpiinput_hlset_fc_e[];
extern KnobDef nb_engsetup_switcher_devinterface_gpiinput_hlset[];
extern ProcDef pc_engsetup_switcher_deviceinterface_gpiinput_hlset;
extern ProcDef pc_engsetup_switcher_deviceinterface_gpiinput_hlset_fc;
extern ButtonDef bt_engsetup_switcher_deviceinterface_gpioutput[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_st[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_st_reg[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_noreg[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_reg[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_any_noreg[];
extern KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_any_reg[];
extern ProcDef pc_engsetup_switcher_deviceinterface_gpioutput;
