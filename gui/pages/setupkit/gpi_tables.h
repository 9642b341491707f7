#pragma once
// The GPI action tables of the device control units' GPI pages: per target (input) or source
// (output) kind and trigger kind the actions a DCU GPI can run or report, the High/Low values of
// the level actions, the device, trigger and timing identifiers, and the lookups the pages share
// (the table a pair picks, the row a tally names, the text a record shows, the numbered list).
// The rows have the panel's GPI row form (pages/setupkit/gpi_actions.h): for these tables its
// target word is the region the action works on, its register kind the kind of number the
// action takes, its aux flag the aux override's two numbers.
#include <cstdint>

#include "pages/setupkit/gpi_actions.h"

// An output row: code, name, region, register kind, shown; code -1 ends a table.
struct DcuGpiOutputAction {
    int32_t code;
    char name[64];
    uint32_t region;
    uint32_t regkind;
    int32_t shown;
};

// A hex text of the DCU's records ("0x0012") as a number, -1 when it is none.
long dcu_gpi_hex(const char* text);
// Register kinds of these tables and the largest number of each: 1 and 8 99, 2 4, 6 399, 10 250.
int dcu_gpi_regmax(uint32_t regkind);

// Level kinds: a level row's code names its kind.
enum : int32_t {
    DCU_GPI_KIND_FORMAT = 0x10FF, DCU_GPI_KIND_ASPECT = 0x100F, DCU_GPI_KIND_LEVELENABLE = 0x1FFF,
    DCU_GPI_KIND_SIMUL = 0x1002, DCU_GPI_ACT_AUXOVERRIDE = 0x1D, DCU_GPI_ACT_EDITOR = 0x1E
};

extern GpiInputAction IN_DCU_NoAct[];
extern GpiInputAction IN_SCU_notLevel_MP2[];
extern GpiInputAction IN_SCU_notLevel_rising_falling_MP2[];
extern GpiInputAction IN_SCU_Level[];
extern GpiInputAction IN_SWR_notLevel[];  // a DCU offers nothing on switchers and effects units
extern GpiInputAction IN_SWR_Level[];
extern GpiInputAction IN_FXU_notLevel[];
extern GpiInputAction IN_FXU_Level[];
extern GpiFormatEntry IN_SCU_Level_HL_Format[];
extern GpiFormatEntry IN_SCU_Level_HL_Aspect[];
extern GpiFormatEntry IN_DCU_Level_HL_Set[];
extern DcuGpiOutputAction OUT_SCU_notStatus[];
extern DcuGpiOutputAction OUT_SCU_Status[];
extern DcuGpiOutputAction OUT_DCU_notStatus[];
extern DcuGpiOutputAction OUT_DCU_Status[];
extern DcuGpiOutputAction OUT_SWR_notStatus[];
extern DcuGpiOutputAction OUT_SWR_Status[];
extern DcuGpiOutputAction OUT_FXU_notStatus[];
extern DcuGpiOutputAction OUT_FXU_Status[];

// Identifiers: the id of a text (-1 for none of the table's) and the text of an id given as hex
// text ("0x02"; null for none, and for target or source 0).
int dcu_gpiinput_get_trgtid(const char* text);
const char* dcu_gpiinput_get_trgtstr(const char* hex);
int dcu_gpiinput_get_trigid(const char* text);
const char* dcu_gpiinput_get_trigstr(const char* hex);
int dcu_gpioutput_get_srcid(const char* text);
const char* dcu_gpioutput_get_srcstr(const char* hex);
int dcu_gpioutput_get_trigid(const char* text);
const char* dcu_gpioutput_get_trigstr(const char* hex);
int dcu_gpioutput_get_timingid(const char* text);
const char* dcu_gpioutput_get_timingstr(const char* hex);

// The action table of a pair. For a target or source of none of the kinds, the "No Action"
// table when the edited record holds its row with the text "No Action", else null. The level
// table of an SCU target hides its switcher-only rows on switcher types 512 and 1024.
GpiInputAction* dcu_gpiinput_get_actlist(const char* trigger, const char* target, int swrType,
                                         const GpiInputAction* held, const char* heldText);
DcuGpiOutputAction* dcu_gpioutput_get_actlist(const char* trigger, const char* source, const char* heldText);

// The row a tally names (code and region as hex texts), or null; the table must be one of these.
GpiInputAction* dcu_gpiinput_get_actpoint(const char* code, const char* region, GpiInputAction* table);
GpiInputAction* dcu_gpiinput_get_levelactpoint(const char* region, GpiInputAction* table, int kind);
GpiFormatEntry* dcu_gpiinput_get_hlactpoint(const char* value, GpiInputAction* table, int* kind);
DcuGpiOutputAction* dcu_gpioutput_get_actpoint(const char* code, const char* region, DcuGpiOutputAction* table);

// The numbered action list of a page: "1" to "128" and the shown rows of a table.
enum { DCU_GPI_ACTCELLS = 128 };
struct DcuGpiInActCell {
    char number[4];
    GpiInputAction* row;
};
struct DcuGpiOutActCell {
    char number[4];
    DcuGpiOutputAction* row;
};
void dcu_gpiinput_actdisp_init(DcuGpiInActCell* cells);
int dcu_gpiinput_actdisp_make(DcuGpiInActCell* cells, GpiInputAction* table);  // the rows filled
DcuGpiInActCell* dcu_gpiinput_search_actdisp(DcuGpiInActCell* cells, const GpiInputAction* row);
void dcu_gpioutput_actdisp_init(DcuGpiOutActCell* cells);
int dcu_gpioutput_actdisp_make(DcuGpiOutActCell* cells, DcuGpiOutputAction* table);
DcuGpiOutActCell* dcu_gpioutput_search_actdisp(DcuGpiOutActCell* cells, const DcuGpiOutputAction* row);

// The text a record shows (size bytes at text): one blank without a row, unchanged when the
// register text is not "0x0000" but reads as 0 or a number-taking name has no "?"; else the name
// with its "?" filled in decimal (register, or aux bus and source, or for the editor output its
// GPI number in place of "??").
void dcu_gpiinput_gpiinput_status_actnameset(char* text, int size, const GpiInputAction* row, const char* reg,
                                             const char* aux, const char* src);
void dcu_gpioutput_gpioutput_status_actnameset(char* text, int size, const DcuGpiOutputAction* row, const char* reg,
                                               int gpi);
