// The switcher rows of the Info menu: operation hours and board configuration of each switcher.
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
const CmdArg_t kSelfDiagRows[] = {
    SWR_NODE("SWR1", CW(CW_NUMARG1, 1), kHoursSet),
    SWR_NODE("SWR2", CW(CW_NUMARG1, 2), kHoursSet),
    SWR_END,
};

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
