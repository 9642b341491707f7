#pragma once
// Engineering Setup > Panel > Config > Link/Program Button > Transition Module (0x73210009):
// the transition module of each bank (M/E-1, M/E-2, M/E-3, P/P), whose buttons follow from the
// kind of key unit fitted for the bank: standard (type, direction and limit groups), compact
// (type and direction) or simple (four type buttons).
#include <cstdint>

#include "base/page.h"

// Per bank (page order M/E-1, M/E-2, M/E-3, P/P): bytes 0..5 the type buttons' function
// (0..10, 11 none), byte 6 the limit group's (0..3), byte 7 the direction group's (0..3).
extern uint8_t TransMod[4][8];
// The bank each panel bank row controls (0..3, 4 none) and each key unit's kind (0 none,
// 1 standard, 2 compact, 3 simple); units 0..3 sit on the rows, 4..6 on M/E-1..M/E-3.
extern int TransModAssign[4];
extern int TransKeyUnitConfig[7];
extern int region_select, mode_btn_select, mode_type_select, NowList_sel_point;
extern char tr_bt_name[12][24];

extern const char* const TransModTranstype[12];
extern const char* const TransModNorm[4];
extern const char* const TransModLimit[4];

// The kind of a bank's module (the smallest non-zero kind of its units); 0 none.
int transmod_is_region(int bank);
// The kind a unit configuration value gives: eight two-character codes.
int transmod_key_unit_kind(const char* value);
// The daemon's number of a bank: P/P is 0.
int transmod_daemon_bank(int bank);

extern const PageRecord PageRows_PnlTransModule[];
