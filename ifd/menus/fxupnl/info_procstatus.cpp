// The processors' link status as the panel reports it ("Info@Processor Status@1" to "@6":
// aid 11, command 2, the processor as index byte), on the standard panel byte codec.
#include "core/tree.h"
#include "menus/rows.h"
#include "menus/fxupnl/pnl_header.h"

namespace {
#define PROC_ROW(name, n)                                                                      \
    MENU_LEAF_READ(name, CW(CW_NUMARG1, n), 2, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std, 0x0001)
const CmdArg_t kProcStatusRows[] = {
    PROC_ROW("1", 1), PROC_ROW("2", 2), PROC_ROW("3", 3),
    PROC_ROW("4", 4), PROC_ROW("5", 5), PROC_ROW("6", 6),
    CMDARG_END,
};
#undef PROC_ROW
const CmdArg_t kInfoPanelRows[] = {
    MENU_NODE_WALK("Processor Status", CW(CW_AID, 11), kProcStatusRows, 0x0001),
    CMDARG_END,
};
TreeArea gInfoPanelArea("Info", kInfoPanelRows);
}  // namespace
