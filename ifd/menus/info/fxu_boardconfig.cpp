#include "menus/info/fxu_boardconfig.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/mirror_hooks.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "menus/fxupnl/fxu_header.h"
#include "menus/fxupnl/fxu_route.h"
#include "menus/syspnl/sysconf.h"

namespace {

enum { kModule = 2043, kHost = 0, kBc = 2, kCmd1 = 4 };

// The host of the unit num_arg1 names; 0 (logged under who) when there is none.
int unit_host(int num_arg1, const char* who)
{
    const ConnectionInfo_t* c = sys_search_my_connection();
    if (!c) {
        Log_Output(3, kModule, "%s: sys_search_my_connection error.", who);
        return 0;
    }
    int n = num_arg1 & 0x0F;
    int host = sys_fxu_host_of_unit(c, n);
    if (!host)
        Log_Output(3, kModule, "%s: target FXU%d is not available.", who, n);
    return host;
}

}  // namespace

int fxu_enc_info_board_config(ClientReqData_t* req, CmdData_t** out)
{
    const char* who = "fxu_enc_info_board_config";
    Log_Output(0, kModule, "%s: ENTER", who);
    if (!req || !out || !req->cmdargp)
        return -1;
    int host = unit_host(req->num_arg1, who);
    if (!host)
        return -1;
    switch (req->cmdid) {
    case CMD_ADD:
    case CMD_REMOVE:
    case CMD_GET:
    case CMD_READ:
    case CMD_INITREAD: break;
    default: return -1;
    }
    CmdData_t* node = cmddata_append(out);
    if (fxu_pack_fxuheader_with_host_cm(req, node, host - 2, 0x01) < 0)
        return -1;
    Log_Output(0, kModule, "%s: EXIT", who);
    return 0;
}

int fxu_dec_info_board_config(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    const char* who = "fxu_dec_info_board_config";
    if (value && size > 0)
        value[0] = '\0';
    if (!blk || !node)
        return -1;
    const uint8_t* m = nullptr;
    if (fxu_skip_command_nohostcm(blk->cmd_array, blk->length, &m) < 0) {
        Log_Output(0, kModule, "%s: fxu_skip_command_nohostcm returns -1, EXIT", who);
        return -1;
    }
    uint8_t buf[BRIDGE_MSG_MAX] = {};
    const uint8_t* framed = m - 2;
    if (fxu_dec_pack_fxucommand_refch(be16(framed) + 2, framed, buf, node) < 0) {
        Log_Output(0, kModule, "%s: fxu_dec_pack_fxucommand_refch returns -1, EXIT", who);
        return -1;
    }
    int host = unit_host(node->num_arg1, who);
    if (!host)
        return -1;
    // The unit the read holds (the one the record named when the row was subscribed), so that
    // the pass may wait on that item's marks.
    buf[kHost] = m[kHost];
    buf[kCmd1] &= 0x7F;
    int flag = fxu_bridgefunc_bufaccess(RD_DATA, buf);
    if (flag < 0)
        return -1;
    // The word is the read's last two bytes, kept in host order by the mirror; a mirror that
    // holds fewer shows nothing.
    int bc = buf[kBc];
    if ((TallyMode || (flag & BUFHEAD_NEEDSEND)) && bc >= 6 && value && size > 0) {
        uint16_t w;
        memcpy(&w, buf + bc + 1, sizeof w);
        snprintf(value, (size_t)size, "%04X", (unsigned)w);
    }
    return 0;
}

namespace {
const TallyGatedDecoders kBoardConfigGated{fxu_dec_info_board_config};
}  // namespace
