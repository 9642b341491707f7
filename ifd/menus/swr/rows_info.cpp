// The switcher rows of the Info menu: operation hours and board configuration of each switcher.
#include "core/tree.h"
#include "menus/swr/modes.h"

namespace {

#define LEAF(name, common, cmd1, cmd2, enc, dec) \
    {name, common, cmd1, cmd2, nullptr, enc, dec, -1, 0, 0, 0}
#define NODE(name, common, sub) {name, common, 0, 0, sub, nullptr, nullptr, -1, 0, 0, 0}
#define END {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0}

const CmdArg_t kHoursRows[] = {
    LEAF("PSU Operation Hours", 0, 0x1B, 0x03, selfdiag_enc_operation_hours, nullptr),
    LEAF("Fan Operation Hours", 0, 0x1B, 0x04, selfdiag_enc_operation_hours, nullptr),
    END,
};
const CmdArg_t kHoursSet[] = {
    NODE("Set", CW(CW_EA, 0x20), kHoursRows),
    END,
};
const CmdArg_t kSelfDiagRows[] = {
    NODE("SWR1", CW(CW_NUMARG1, 1), kHoursSet),
    NODE("SWR2", CW(CW_NUMARG1, 2), kHoursSet),
    END,
};

const CmdArg_t kBoardRows[] = {
    LEAF("EEPROM", CW(CW_NUMARG2, 0), 0x1B, 0x0A, qlx_enc_info_board_config,
         qlx_dec_info_board_config),
    LEAF("Auto Scan", CW(CW_NUMARG2, 1), 0x1B, 0x0A, qlx_enc_info_board_config,
         qlx_dec_info_board_config),
    END,
};
const CmdArg_t kBoardSwr[] = {
    NODE("SWR1", CW(CW_NUMARG1, 1), kBoardRows),
    NODE("SWR2", CW(CW_NUMARG1, 2), kBoardRows),
    END,
};
const CmdArg_t kBoardConfigRows[] = {
    NODE("Board Exist Set", CW(CW_EA, 0x20), kBoardSwr),
    END,
};

}  // namespace

TreeArea gSwrSelfDiagArea("Info@Self Diagnosis Notice", kSelfDiagRows);
TreeArea gSwrBoardConfigArea("Info@Board Config", kBoardConfigRows);
