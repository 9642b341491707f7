#pragma once
// The GPI action tables of the control panel's set-up pages: per target area and trigger kind
// the actions a GPI input can run, with the number each takes and whether the row is offered.
// One piece for every GPI page (the panel's own, and the switcher's, device control units' and
// effects units' GPI pages that share its rows), together with the lookups over them.
#include <cstdint>

// One row. A "?" in the name marks a number the port shows there; code -1 ends a table.
struct GpiInputAction {
    int32_t code;
    char name[64];
    uint32_t target;   // the area the action works on (0 none)
    uint32_t regkind;  // GPI_REG_*: the kind of number the action takes
    uint32_t aux;      // 1: the name has two "?", an aux bus and a source number
    int32_t shown;     // 1: offered and found; 0: neither
};

// A High/Low value of a level action: the code sent, its name, offered or not; code -1 ends.
struct GpiFormatEntry {
    int32_t code;
    char name[64];
    int32_t allowed;
};

// Register kinds and the largest number of each.
enum {
    GPI_REG_NONE = 0, GPI_REG_99 = 1, GPI_REG_KEYSS = 2, GPI_REG_EFFECT = 5, GPI_REG_PREFS = 9, GPI_REG_MACRO = 10
};
int GpiAction_RegisterMax(uint32_t regkind);  // 99, 4, 399, 16, 250; 0 for none

// Target codes the tables and the pages name.
enum : uint32_t {
    GPI_TGT_AUX = 0x601, GPI_TGT_SYSTEM = 0xF001,
    GPI_ACT_FORMAT = 0x10FF, GPI_ACT_ASPECT = 0x100F, GPI_ACT_LEVELENABLE = 0x1FFF,
    GPI_ACT_SIMUL_HIGH = 0x1002, GPI_ACT_SIMUL_LOW = 0x1001, GPI_ACT_AUXOVERRIDE = 29
};

extern GpiInputAction IN_SCU_ME1_notLevel_MP2[];
extern GpiInputAction IN_SCU_ME2_notLevel_MP2[];
extern GpiInputAction IN_SCU_ME3_notLevel_MP2[];
extern GpiInputAction IN_SCU_PP_notLevel_MP2[];
extern GpiInputAction IN_SCU_ME1_Level[];
extern GpiInputAction IN_SCU_ME2_Level[];
extern GpiInputAction IN_SCU_ME3_Level[];
extern GpiInputAction IN_SCU_PP_Level[];
extern GpiInputAction IN_SCU_NoAct[];
extern GpiInputAction IN_SCU_CMN_notLevel_any_nop[];
extern GpiInputAction IN_SCU_CMN_notLevel_rising_falling[];
extern GpiInputAction IN_SCU_CMN_Level[];

// The tables of one target button, by trigger (0 NOP, 1 LEVEL, 2 RISING, 3 FALLING, 4 ANY), and
// the bank prefix a port of these tables shows ("M/E-1 " ... "P/P ", "" for Common/Setup).
struct GpiTargetTables {
    const char* target;  // the button's value: "M/E-1", "M/E-2", "M/E-3", "P/P", "Common/Setup"
    const char* prefix;
    GpiInputAction* byTrigger[5];
};
enum { GPI_TARGETS = 5 };
extern const GpiTargetTables GpiTargetMatrix[GPI_TARGETS];
// The matrix row holding table in any column, or -1 (IN_SCU_NoAct and none: -1).
int GpiAction_TargetOf(const GpiInputAction* table);

// The table of a port (trigger, the action's code or for LEVEL the kind code of its high action,
// target); null when none fits.
GpiInputAction* GpiAction_ListFor(unsigned trigger, int code, unsigned target);
// 0x1003/0x1004 give the aspect kind, 0x1005/0x1006 level enable, 0x1080 to 0x1093 the format
// kind; any other code itself.
int GpiAction_KindOf(int code);
// The first shown row of table with code and target, else its end row; null for no table.
GpiInputAction* GpiAction_Find(GpiInputAction* table, int code, unsigned target);
// The text a port shows: prefix and the row's name with its "?" filled (the register, or the
// aux bus and the source); " " without a row or when a needed "?" is missing.
void GpiAction_Name(char* out, int size, const char* prefix, const GpiInputAction* row, int reg, int auxBus,
                    int source);
// The shown flag of "Simul" in IN_SCU_CMN_Level: off on switcher types 512 and 1024.
void GpiAction_SetSimulShown(int swrType);

// A hexadecimal field of a port's value ("0x" optional): false when it does not read whole.
bool GpiAction_ParseHex(const char* s, long* out);
// Adds what to the list of a "Please Set" message (joined by ", ").
void GpiAction_Need(char* list, int size, const char* what);

// ---- GPI output ports. Their rows have no aux override; every row is shown.
using GpiOutputAction = GpiInputAction;
extern GpiOutputAction OUT_SCU_NoAct[];
extern GpiOutputAction OUT_SCU_ME1_notStatus[];
extern GpiOutputAction OUT_SCU_ME1_Status[];
extern GpiOutputAction OUT_SCU_ME2_notStatus[];
extern GpiOutputAction OUT_SCU_ME2_Status[];
extern GpiOutputAction OUT_SCU_ME3_notStatus[];
extern GpiOutputAction OUT_SCU_ME3_Status[];
extern GpiOutputAction OUT_SCU_PP_notStatus[];
extern GpiOutputAction OUT_SCU_PP_Status[];
extern GpiOutputAction OUT_SCU_CMN_notStatus[];
extern GpiOutputAction OUT_SCU_CMN_Status[];

// Output triggers: 0 NOP, 1 Status, 2 RISING, 3 FALLING, 4 ANY.
enum { GPI_OUT_NOP = 0, GPI_OUT_STATUS = 1, GPI_OUT_RISING = 2, GPI_OUT_FALLING = 3, GPI_OUT_ANY = 4 };
// The tables of one Source button: Status serves the trigger Status, notStatus the others.
struct GpiSourceTables {
    const char* source;  // the button's value: "M/E-1", "M/E-2", "M/E-3", "P/P", "Common"
    const char* prefix;
    GpiOutputAction* notStatus;
    GpiOutputAction* status;
    GpiOutputAction* forTrigger(unsigned trigger) const { return trigger == GPI_OUT_STATUS ? status : notStatus; }
};
extern const GpiSourceTables GpiOutputSources[GPI_TARGETS];
// The pair holding table, or -1 (OUT_SCU_NoAct and none: -1).
int GpiAction_SourceOf(const GpiOutputAction* table);
// The table of an output port (trigger, action code, target); null when none fits.
GpiOutputAction* GpiAction_OutputListFor(unsigned trigger, int code, unsigned target);
// The first row of table with code and target; null when absent or without a table.
GpiOutputAction* GpiAction_OutputFind(GpiOutputAction* table, int code, unsigned target);
// The text an output port shows: the bank prefix of table and the row's name with its "?" the
// register ("PREFS ?" for a Prefs button); " " without a row.
void GpiAction_OutputName(char* out, int size, const GpiOutputAction* table, const GpiOutputAction* row, int reg);
