#include "menus/fxupnl/macro_hooks.h"

#include <cstring>

#include "bridge/pnl_macro.h"
#include "core/parser.h"
#include "core/tree.h"
#include "menus/rows.h"
#include "menus/fxupnl/panel_caches.h"
#include "menus/fxupnl/pnl_header.h"

void pnl_macro_attach_changed(int block)
{
    if (block < 0 || block >= MACRO_ATTACH_BLOCKS)
        return;
    IsMacroAttachChanged[block] = 1;
    IsMacroAttachChangedAll = 1;
}

void pnl_macro_reread()
{
    // The attachment list's row: command 1 read with the standard byte encoder.
    static const CmdArg_t kRow = MENU_ROW("", 0, 1, 0, nullptr, pnl_enc_byte_std, nullptr, 0);
    static ClientReqData_t req;
    memset(&req, 0, sizeof req);
    req.cmdargp = &kRow;
    req.cmdid = CMD_INITREAD;
    req.pid = 4;
    req.aid = 17;
    encode_command(&req);
}

void fxupnl_macro_hooks_enable(bool on)
{
    gPnlMacroHooks.attach_changed = on ? pnl_macro_attach_changed : nullptr;
    gPnlMacroHooks.reread = on ? pnl_macro_reread : nullptr;
}
