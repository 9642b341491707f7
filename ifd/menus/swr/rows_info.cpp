// The rows of the Info menu under the self-diagnosis notices (registration, operation hours)
// and the board configuration of each switcher and effects unit.
#include "menus/info/fxu_boardconfig.h"
#include "menus/info/selfdiag.h"
#include "menus/swr/modes.h"
#include "menus/swr/rows.h"

namespace {

const CmdArg_t kHoursRows[] = {
    SWR_ROW("PSU Operation Hours", 0, 0x1B, 0x03, selfdiag_enc_operation_hours, nullptr, -1),
    SWR_ROW("Fan Operation Hours", 0, 0x1B, 0x04, selfdiag_enc_operation_hours, nullptr, -1),
    SWR_END,
};
// The preset rows of an effects unit's counters; under a switcher or the panel no unit
// matches and they are refused.
const CmdArg_t kFxuHoursRows[] = {
    SWR_ROW("PSU Operation Hours", 0, 0x70, 0x17, fxu_selfdiag_enc_operation_hours, nullptr, -1),
    SWR_ROW("Fan Operation Hours", 0, 0x70, 0x18, fxu_selfdiag_enc_operation_hours, nullptr, -1),
    SWR_END,
};
const CmdArg_t kPnlHoursRows[] = {
    SWR_ROW("PSU Operation Hours", 0, 0x1B, 0x03, pnl_selfdiag_enc_operation_hours, nullptr, -1),
    SWR_ROW("Fan Operation Hours", 0, 0x1B, 0x04, pnl_selfdiag_enc_operation_hours, nullptr, -1),
    SWR_END,
};
const CmdArg_t kFxuSet[] = {
    SWR_NODE("FXU Set", 0, kFxuHoursRows),
    SWR_END,
};
// Each switcher's and effects unit's registration row also takes the request of its Ethernet
// report, which the LAN status page sends for every switcher and unit it lists.
const CmdArg_t kFxuUnitRows[] = {
    SWR_NODE("FXU Set", 0, kFxuHoursRows),
    SWR_ROW("Ethernet", 0, 0, 0, info_enc_self_diag_ether, nullptr, -1),
    SWR_END,
};
const CmdArg_t kSwr2Rows[] = {
    SWR_NODE("Set", CW(CW_EA, 0x20), kHoursRows),
    SWR_ROW("Ethernet", 0, 0, 0, info_enc_self_diag_ether, nullptr, -1),
    SWR_NODE("FXU Set", 0, kFxuHoursRows),
    SWR_END,
};
const CmdArg_t kSwr1Rows[] = {
    SWR_NODE("Set", CW(CW_EA, 0x20), kHoursRows),
    SWR_ROW("Ethernet", 0, 0, 0, info_enc_self_diag_ether, nullptr, -1),
    SWR_NODE("FXU Set", 0, kFxuHoursRows),
    SWR_NODE("PNL Set", CW(CW_AID, 11), kPnlHoursRows),
    SWR_END,
};
// Each unit's row registers its clients and carries its sub-rows.
#define SELFDIAG_UNIT(name, unit, sub) \
    MENU_ROW(name, CW(CW_NUMARG1, unit), 0, 0, sub, info_enc_self_diagnosis, nullptr, -1)
const CmdArg_t kSelfDiagRows[] = {
    SELFDIAG_UNIT("PNL", 0, kFxuSet),      SELFDIAG_UNIT("SWR1", 1, kSwr1Rows),
    SELFDIAG_UNIT("SWR2", 2, kSwr2Rows),   SELFDIAG_UNIT("FXU1", 3, kFxuUnitRows),
    SELFDIAG_UNIT("FXU2", 4, kFxuUnitRows), SELFDIAG_UNIT("FXU3", 5, kFxuUnitRows),
    SELFDIAG_UNIT("FXU4", 6, kFxuUnitRows), SWR_END,
};
#undef SELFDIAG_UNIT

const CmdArg_t kBoardRows[] = {
    SWR_ROW("EEPROM", CW(CW_NUMARG2, 0), 0x1B, 0x0A, qlx_enc_info_board_config,
            qlx_dec_info_board_config, -1),
    SWR_ROW("Auto Scan", CW(CW_NUMARG2, 1), 0x1B, 0x0A, qlx_enc_info_board_config,
            qlx_dec_info_board_config, -1),
    SWR_END,
};
#define FXU_BOARD(name, unit)                                                           \
    SWR_ROW(name, CW(CW_NUMARG1, unit), 0x70, 0x36, fxu_enc_info_board_config, \
            fxu_dec_info_board_config, -1)
const CmdArg_t kBoardSwr[] = {
    SWR_NODE("SWR1", CW(CW_NUMARG1, 1), kBoardRows),
    SWR_NODE("SWR2", CW(CW_NUMARG1, 2), kBoardRows),
    FXU_BOARD("FXU1", 1), FXU_BOARD("FXU2", 2), FXU_BOARD("FXU3", 3), FXU_BOARD("FXU4", 4),
    SWR_END,
};
#undef FXU_BOARD
const CmdArg_t kBoardConfigRows[] = {
    SWR_NODE("Board Exist Set", CW(CW_EA, 0x20), kBoardSwr),
    SWR_END,
};

}  // namespace

TreeArea gSwrSelfDiagArea("Info@Self Diagnosis Notice", kSelfDiagRows);
TreeArea gSwrBoardConfigArea("Info@Board Config", kBoardConfigRows);
