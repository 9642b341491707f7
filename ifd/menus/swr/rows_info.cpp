// The switcher rows of the Info menu: operation hours and board configuration of each switcher.
#include "menus/info/selfdiag.h"
#include "menus/swr/modes.h"
#include "menus/swr/rows.h"

namespace {

const CmdArg_t kHoursRows[] = {
    SWR_ROW("PSU Operation Hours", 0, 0x1B, 0x03, selfdiag_enc_operation_hours, nullptr, -1),
    SWR_ROW("Fan Operation Hours", 0, 0x1B, 0x04, selfdiag_enc_operation_hours, nullptr, -1),
    SWR_END,
};
const CmdArg_t kHoursSet[] = {
    SWR_NODE("Set", CW(CW_EA, 0x20), kHoursRows),
    SWR_END,
};
const CmdArg_t kSwr1Rows[] = {
    SWR_NODE("Set", CW(CW_EA, 0x20), kHoursRows),
    SWR_ROW("Ethernet", 0, 0, 0, info_enc_self_diag_ether, nullptr, -1),
    SWR_END,
};
// Each unit's row registers its clients; the switchers' rows also carry their sub-rows.
#define SELFDIAG_UNIT(name, unit, sub) \
    {name, CW(CW_NUMARG1, unit), 0, 0, sub, info_enc_self_diagnosis, nullptr, -1, 0, 0, 0}
const CmdArg_t kSelfDiagRows[] = {
    SELFDIAG_UNIT("PNL", 0, nullptr),      SELFDIAG_UNIT("SWR1", 1, kSwr1Rows),
    SELFDIAG_UNIT("SWR2", 2, kHoursSet),   SELFDIAG_UNIT("FXU1", 3, nullptr),
    SELFDIAG_UNIT("FXU2", 4, nullptr),     SELFDIAG_UNIT("FXU3", 5, nullptr),
    SELFDIAG_UNIT("FXU4", 6, nullptr),     SWR_END,
};
#undef SELFDIAG_UNIT

const CmdArg_t kBoardRows[] = {
    SWR_ROW("EEPROM", CW(CW_NUMARG2, 0), 0x1B, 0x0A, qlx_enc_info_board_config,
            qlx_dec_info_board_config, -1),
    SWR_ROW("Auto Scan", CW(CW_NUMARG2, 1), 0x1B, 0x0A, qlx_enc_info_board_config,
            qlx_dec_info_board_config, -1),
    SWR_END,
};
const CmdArg_t kBoardSwr[] = {
    SWR_NODE("SWR1", CW(CW_NUMARG1, 1), kBoardRows),
    SWR_NODE("SWR2", CW(CW_NUMARG1, 2), kBoardRows),
    SWR_END,
};
const CmdArg_t kBoardConfigRows[] = {
    SWR_NODE("Board Exist Set", CW(CW_EA, 0x20), kBoardSwr),
    SWR_END,
};

}  // namespace

TreeArea gSwrSelfDiagArea("Info@Self Diagnosis Notice", kSelfDiagRows);
TreeArea gSwrBoardConfigArea("Info@Board Config", kBoardConfigRows);
