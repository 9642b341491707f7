#pragma once
// The GPI action tables of the switcher's and the effects units' own GPI pages: per bank or
// channel kind and trigger kind the actions a GPI input of the unit runs, the events a GPI
// output reports, and the High/Low values of the level actions. Inputs and outputs both have
// the panel's GPI row form (pages/setupkit/gpi_actions.h); on these tables its three words are
// the unit's own argument words, all decimal:
//   target   the first word: the bank (M/E number n, 0 for P/P; n + 4 its sub) or the bank bit
//            m = 2^n (1 for P/P; 16m its sub) or, on common rows, the frame memory or source;
//   regkind  the second word: the key index 0 to 3, the user bit, or the side flag bit;
//   aux      the third word: the kind of number the action takes (0 none; 1 snapshot, 2 key
//            snapshot, 5 and 6 effect register).
// The tables are writable: the pages switch the shown and allowed flags as they build a list.
#include "pages/setupkit/gpi_tables.h"

// ---- the switcher's inputs
extern GpiInputAction IN_SWR_NoAct[];
extern GpiInputAction IN_SWR_ME1_notLevel[];
extern GpiInputAction IN_SWR_ME2_notLevel[];
extern GpiInputAction IN_SWR_ME3_notLevel[];
extern GpiInputAction IN_SWR_PP_notLevel[];
extern GpiInputAction IN_SWR_ME1_Level[];
extern GpiInputAction IN_SWR_ME2_Level[];
extern GpiInputAction IN_SWR_ME3_Level[];
extern GpiInputAction IN_SWR_PP_Level[];
extern GpiInputAction IN_SWR_CMN_notLevel[];
extern GpiInputAction IN_SWR_CMN_Level[];
// ---- the switcher's outputs
extern GpiInputAction OUT_SWR_NoAct[];
extern GpiInputAction OUT_SWR_ME1_notStatus[];
extern GpiInputAction OUT_SWR_ME2_notStatus[];
extern GpiInputAction OUT_SWR_ME3_notStatus[];
extern GpiInputAction OUT_SWR_PP_notStatus[];
extern GpiInputAction OUT_SWR_ME1_Status[];
extern GpiInputAction OUT_SWR_ME2_Status[];
extern GpiInputAction OUT_SWR_ME3_Status[];
extern GpiInputAction OUT_SWR_PP_Status[];
extern GpiInputAction OUT_SWR_CMN_Status[];
// ---- the switcher's High/Low values
extern GpiFormatEntry IN_SWR_HL_Format[];
extern GpiFormatEntry IN_SWR_HL_Aspect[];
extern GpiFormatEntry IN_SWR_HL_Set[];

// ---- the effects units' inputs and outputs
extern GpiInputAction IN_FXU_NoAct[];
extern GpiInputAction IN_FXU_CH_notLevel[];
extern GpiInputAction IN_FXU_CH_Level[];
extern GpiInputAction IN_FXU_PROC_Level[];
extern GpiInputAction OUT_FXU_NoAct[];
extern GpiInputAction OUT_FXU_PROC_Status[];
// ---- the effects units' High/Low values
extern GpiFormatEntry IN_FXU_HL_Format[];
extern GpiFormatEntry IN_FXU_HL_Aspect[];
extern GpiFormatEntry IN_FXU_HL_GPILevel[];
