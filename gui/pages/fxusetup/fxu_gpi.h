#pragma once
// Engineering Setup > FXU > Device Interface > FXU1 to FXU4 GPI Input (0x73440001, 0x73440004,
// 0x73440007, 0x73440010; 0x73440101 and 0x73440104 in dual-processor dual link): the trigger
// type of each of the unit's 8 GPI inputs and the 8 numbered entries of each, with their target
// (one of the unit's channels or its processor), action and register. The pages work as the
// switcher's GPI Input page (pages/swrsetup/gpi.h, both on the flow of pages/setupkit/gpi_family.h) and keep its records, but a unit takes the
// actions of a whole port in one item: 32 hexadecimal fields, four for each entry (target id,
// action id, third and fourth word).
//
// Their H/L Set pages (0x73440002, 0x73440005, 0x73440008, 0x73440011) set the High and Low of
// the level action (Format, Aspect, Level Enable) of the entry on the unit's remembered line and
// send the port again at once.
//
// The GPI Output pages (0x73440003, 0x73440006, 0x73440009, 0x73440012; 0x73440103 and
// 0x73440106) set the unit's one GPI output: source "Proc", trigger "NOP" or "Status" and the
// processor event that drives it. The channel, pulse and Test Fire buttons belong to a later
// version of the unit: they stay grey unless kw4.ini's "NextVersion" is above 1.
#include <cstdint>
#include <string>

#include "base/page.h"
#include "pages/setupkit/gpi_unit.h"
#include "widgets/bt.h"

enum {
    FXUGPI_IN_FXU1 = 0x73440001, FXUGPI_HL_FXU1 = 0x73440002, FXUGPI_OUT_FXU1 = 0x73440003,
    FXUGPI_IN_FXU2 = 0x73440004, FXUGPI_HL_FXU2 = 0x73440005, FXUGPI_OUT_FXU2 = 0x73440006,
    FXUGPI_IN_FXU3 = 0x73440007, FXUGPI_HL_FXU3 = 0x73440008, FXUGPI_OUT_FXU3 = 0x73440009,
    FXUGPI_IN_FXU4 = 0x73440010, FXUGPI_HL_FXU4 = 0x73440011, FXUGPI_OUT_FXU4 = 0x73440012,
    FXUGPI_IN_FXU1_DP = 0x73440101, FXUGPI_OUT_FXU1_DP = 0x73440103, FXUGPI_IN_FXU2_DP = 0x73440104,
    FXUGPI_OUT_FXU2_DP = 0x73440106,
    FXUGPI_UNITS = 4, FXUGPI_PORTS = 8, FXUGPI_ENTRIES = 64, FXUGPI_FIELDS = 32, FXUGPI_IN_ACTCELLS = 10,
    FXUGPI_OUT_ACTCELLS = 5, FXUGPI_HL_ITEMS = 14
};

// The input entries of the unit whose page is shown (the four units share them; every entry
// reloads them from the unit), the edited copy, and each unit's remembered list line.
extern SwrGpiInRecord FxuGpiIn[FXUGPI_ENTRIES];
extern SwrGpiInRecord TmpFxuGpiIn;
extern int FxuGpiInNowLineFxu[FXUGPI_UNITS];
extern char FxuGpiInPagepath[128];
extern const KnobDef* FxuGpiInNowKnob;

// One output as the pages keep it (only the first is used).
struct FxuGpiOutRecord {
    char port[4];         // "1" to "8"
    char trigger[14];     // "NOP", "Status" or " "
    char source[14];      // "Proc" or " "
    GpiInputAction* action;
    GpiInputAction* table;
    int32_t reg;          // kept 0, never sent
    char actionText[64];  // " " without a row
};
extern FxuGpiOutRecord FxuGpiOut[FXUGPI_PORTS];
extern FxuGpiOutRecord TmpFxuGpiOut;
extern char FxuGpiOutPagepath[256];

// Unit context of the pages: unit 1 to 4 (the names follow dual link for FXU2), the page paths
// and the five target names set; false for a unit outside 1 to 4 (nothing changed).
bool FxuGpi_SetUnit(int unit);
// The wire id of a target name of the current unit: its four channels 1, 2, 4, 8, "Proc" 255,
// anything else 0.
int FxuGpi_TargetId(const char* name);
// The current unit's name of a target id, " " for an id it has no name for.
const char* FxuGpi_TargetName(int id);

// An input tally into the records: false when it is none of the unit's or does not read (the
// records unchanged then); *port the port it named (1 to 8), *trigger whether a trigger type.
bool FxuGpiIn_Take(const char* path, const char* value, int* port, bool* trigger);
// The 32 fields of the edited record's port: its own group from edited, the other seven from the
// stored entries (zeros when exactly one of the two triggers is "_LEVEL").
std::string FxuGpiIn_PortFields(const SwrGpiInRecord& edited);
// An output tally into the records: false when it is none of the unit's or does not read.
bool FxuGpiOut_Take(const char* path, const char* value);

extern ButtonDef bt_engsetup_fxu_deviceinterface_fxu1gpiinput[];
extern ButtonDef bt_engsetup_fxu_deviceinterface_fxu1gpiinput_dp[];
extern ButtonDef bt_engsetup_fxu_deviceinterface_fxu2gpiinput[];
extern ButtonDef bt_engsetup_fxu_deviceinterface_fxu2gpiinput_dp[];
extern ButtonDef bt_engsetup_fxu_deviceinterface_fxu3gpiinput[];
extern ButtonDef bt_engsetup_fxu_deviceinterface_fxu4gpiinput[];
extern KnobDef nb_engsetup_fxu_deviceinterface_gpiinput_noreg[];
extern KnobDef nb_engsetup_fxu_deviceinterface_gpiinput_reg[];
extern ButtonDef bt_engsetup_fxu_deviceinterface_gpiinput_hlset[];
extern KnobDef nb_engsetup_fxu_devinterface_gpiinput_hlset[];
extern ButtonDef bt_engsetup_fxu_deviceinterface_fxu1gpioutput[];
extern ButtonDef bt_engsetup_fxu_deviceinterface_fxu1gpioutput_dp[];
extern ButtonDef bt_engsetup_fxu_deviceinterface_fxu2gpioutput[];
extern ButtonDef bt_engsetup_fxu_deviceinterface_fxu2gpioutput_dp[];
extern ButtonDef bt_engsetup_fxu_deviceinterface_fxu3gpioutput[];
extern ButtonDef bt_engsetup_fxu_deviceinterface_fxu4gpioutput[];
extern KnobDef nb_engsetup_fxu_deviceinterface_gpioutput[];
