#pragma once
// Engineering Setup > DCU > GPI Input Assign > H/L Set: the High and Low values of the level
// action of the GPI input the GPI Input Assign page has selected. 0x73520001 sets a Format,
// Aspect or Level Enable input's two values; 0x73520101 and 0x73520201 (switcher types 64 and
// 128, and 256) set a System or SWR Format input's values and those of the format converters'
// input groups (two, or one). Each H Set or L Set is sent at once.
#include <cstdint>

#include "pages/dcusetup/gpiinassign.h"

enum { DCUGPIHL_CELLS = 21, DCUGPIHL_FCWORDS = 4 };

struct DcuGpiHLCell {
    char number[4];  // "1" to "21"
    GpiFormatEntry* row;
};

extern DcuGpiHLCell DcuGPIHLactdisp[DCUGPIHL_CELLS];
extern int DcuHLActNowNum, DcuHLActNowline;
// Per GPI input {FC1 high, FC1 low, FC2 high, FC2 low}, 0 unset.
extern int32_t TrgtDCUFC[DCUGPIIN_INPUTS][DCUGPIHL_FCWORDS];

// The value list of a level action of input r: the allowed rows of its kind's table, or none
// (an input whose target is not an SCU, or an action without High/Low values). The count.
int dcu_gpiinput_hlactdisp_make(DcuGpiHLCell* cells, const DcuGpiInRecord& r);

extern ButtonDef bt_engsetup_dcu_gpiinputassign_hlset[];
extern ButtonDef bt_engsetup_dcu_gpiinputassign_hlset_fc[];
extern ButtonDef bt_engsetup_dcu_gpiinputassign_hlset_fc_e[];
extern ListDef ls_engsetup_dcu_gpiinputassign_hlset[];
extern ListDef ls_engsetup_dcu_gpiinputassign_hlset_fc[];
extern ListDef ls_engsetup_dcu_gpiinputassign_hlset_fc_e[];
extern KnobDef nb_engsetup_dcu_gpiinputassign_hlset_v[];
extern KnobDef nb_engsetup_dcu_gpiinputassign_hlset_asp[];
extern KnobDef nb_engsetup_dcu_gpiinputassign_hlset_gpi_level[];
extern ProcDef pc_engsetup_dcu_gpiinputassign_hlset;
extern ProcDef pc_engsetup_dcu_gpiinputassign_hlset_fc;
extern const PageRecord PageRows_DcuGpiInputHL[];
