// Menu rows the daemon core serves itself: the memory count of the Debug options and the
// status report and notice registrations.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/log.h"
#include "core/notices.h"
#include "core/parser.h"
#include "core/sendq.h"
#include "core/util.h"

namespace {

int debug_enc_memcount(ClientReqData_t* req, CmdData_t**)
{
    if (req->cmdid != CMD_PUT)
        return -1;
    char line[REQ_ARG_SIZE + 32];
    int n = snprintf(line, sizeof line, "%s%ld\r\n", req->arg, (long)ifd_get_memalloccnt());
    if (n < 0)
        return -1;
    if (n >= (int)sizeof line)
        n = (int)sizeof line - 1;
    ifd_queue_client_text(req->cid, line, n);
    return 0;
}

// The notice registrations: the row's verb and value to the registration of its kind.
template <int (*Register)(int, const char*, const char*)>
int notice_register_row(ClientReqData_t* req, CmdData_t**)
{
    const char* verb = req->cmdid == CMD_PUT ? "put" : req->cmdid == CMD_SET ? "set" : "";
    return Register(req->cid, verb, req->value) == 0 ? 0 : -1;
}

const CmdArg_t kDebugRows[] = {
    MENU_LEAF("Memory count", 0, 0, 0, debug_enc_memcount, nullptr),
    CMDARG_END,
};
const CmdArg_t kInfoRows[] = {
    MENU_LEAF("Status Report", 0, 0, 0, notice_register_row<info_enc_statusreport>, nullptr),
    MENU_LEAF("Initial Read Status", 0, 0, 0, notice_register_row<info_enc_initreadnotify>, nullptr),
    CMDARG_END,
};
const CmdArg_t kMenuMacroRows[] = {
    MENU_LEAF("Report", 0, 0, 0, notice_register_row<info_enc_menumacroreport>, nullptr),
    CMDARG_END,
};
const CmdArg_t kPanelRows[] = {
    MENU_LEAF("Panel GPI IN Status", 0, 0, 0, notice_register_row<pnl_enc_panelgpiinstatus>, nullptr),
    CMDARG_END,
};

TreeArea gDebugArea("Option@Debug", kDebugRows);
TreeArea gInfoArea("Info", kInfoRows);
TreeArea gMenuMacroArea("Info@Menu Macro", kMenuMacroRows);
TreeArea gPanelNoticeArea("Panel", kPanelRows);
}  // namespace
