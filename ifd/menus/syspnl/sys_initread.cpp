#include "menus/syspnl/sys_initread.h"

#include <cstdlib>
#include <cstring>

#include "bridge/pnl_items.h"
#include "core/bytes.h"
#include "core/initread.h"
#include "core/log.h"
#include "core/parser.h"
#include "menus/fxupnl/fxu_dualproc.h"
#include "menus/fxupnl/fxu_header.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/pnl_setupmem.h"
#include "menus/swr/header.h"
#include "menus/swr/std.h"
#include "menus/syspnl/hosts.h"
#include "menus/syspnl/sysconf.h"

namespace {
enum { kModule = 1101 };

bool read_id(int id)
{
    return id == CMD_ADD || id == CMD_REMOVE || id == CMD_GET || id == CMD_READ ||
           id == CMD_INITREAD;
}

// One aid-10 read: [command][data...].
void setup_read(const ClientReqData_t* req, CmdData_t** out, uint16_t cmd, const uint8_t* data,
                int n)
{
    CmdData_t* node = cmddata_append(out);
    uint8_t* p = node->data;
    p[0] = 0;
    p[1] = 4;
    put_be16(p + 2, (uint16_t)(4 + n));
    put_be16(p + 4, 10);
    put_be16(p + 6, cmd);
    if (n)
        memcpy(p + 8, data, (size_t)n);
    node->length = (uint16_t)(8 + n);
    (void)req;
}

// The own connection with a connection id, or null after the handler's log line.
const ConnectionInfo_t* own_connection(const char* who, bool reload)
{
    const ConnectionInfo_t* ci = sys_search_my_connection();
    if (!ci) {
        Log_Output(3, kModule, "%s: sys_search_my_connection error.", who);
        if (reload)
            load_hostfile();
        return nullptr;
    }
    if (ci->conn_id == 0) {
        Log_Output(3, kModule, "%s: EXIT with error, cip->conn_id == 0.", who);
        return nullptr;
    }
    return ci;
}

int connection(int32_t* conn_id, int32_t hosts[6])
{
    const ConnectionInfo_t* ci = sys_search_my_connection();
    if (!ci)
        return -1;
    *conn_id = ci->conn_id;
    memcpy(hosts, ci->host_id, sizeof ci->host_id);
    return 0;
}

bool swr2_runs() { return is_pnl_dualsimulmode() || is_swr_dualprocmode(); }
bool fxu34_runs() { return is_pnl_dualsimulmode() || is_fxu_dualprocmode(); }
}  // namespace

int sys_enc_panelassign(ClientReqData_t* req, CmdData_t** out)
{
    if (!read_id(req->cmdid))
        return -1;  // the set-up page's writes belong to its own rows
    const ConnectionInfo_t* ci = own_connection("sys_enc_panelassign", true);
    if (!ci)
        return -1;
    uint8_t conn = (uint8_t)ci->conn_id;
    const uint8_t swr1[] = {conn, 1}, swr2[] = {conn, 2};
    setup_read(req, out, 8, swr1, 2);
    setup_read(req, out, 8, swr2, 2);
    if (req->num_arg1 == 0)
        for (uint16_t cmd = 9; cmd <= 11; ++cmd)
            setup_read(req, out, cmd, nullptr, 0);
    return 0;
}

int sys_enc_switcherassign(ClientReqData_t* req, CmdData_t** out)
{
    const ConnectionInfo_t* ci = own_connection("sys_enc_switcherassign", false);
    if (!ci || !read_id(req->cmdid))
        return -1;
    for (uint8_t dev = 17; dev <= 20; ++dev) {
        const uint8_t d[] = {(uint8_t)ci->conn_id, dev};
        setup_read(req, out, 8, d, 2);
    }
    return 0;
}

int sys_enc_sysopemode(ClientReqData_t* req, CmdData_t** out)
{
    if (!sys_search_my_connection()) {
        Log_Output(3, kModule, "sys_enc_sysopemode: sys_search_my_connection error.");
        return -1;
    }
    if (!read_id(req->cmdid))
        return -1;
    setup_read(req, out, 7, nullptr, 0);
    return 0;
}

int sys_enc_setup_datetime_host(ClientReqData_t* req, CmdData_t** out)
{
    if (req->cmdid != CMD_PUT && req->cmdid != CMD_SET)
        return -1;
    int host = req->num_arg1;
    if (host < 3 || host > 6)
        return -1;
    char* end = nullptr;
    unsigned long t = strtoul(req->value, &end, 16);
    if (end == req->value)
        return -1;
    CmdData_t* node = cmddata_append(out);
    fxu_pack_fxuheader_with_host_cm(req, node, host - 2, 0x0F);
    uint8_t* p = node->data;
    p[4] = (uint8_t)((req->cmdargp ? req->cmdargp->cmd1 : 0) | 0x80);
    put_be16(p + 5, req->cmdargp ? req->cmdargp->cmd2 : 0);
    p[7] = (uint8_t)(t >> 24);
    p[8] = (uint8_t)(t >> 16);
    p[9] = (uint8_t)(t >> 8);
    p[10] = (uint8_t)t;
    p[2] = 8;
    node->length = 11;
    return 0;
}

void sys_initread_install()
{
    InitReadHooks h{};
    h.ipaddr = pnl_enc_ipaddr;
    h.byte_std = pnl_enc_byte_std;
    h.byte_std_numarg1 = pnl_enc_byte_std_with_numarg1;
    h.sram_ope = pnl_enc_sramsetupdata_ope;
    h.sram_sys = pnl_enc_sramsetupdata_sys;
    h.panelassign = sys_enc_panelassign;
    h.sysopemode = sys_enc_sysopemode;
    h.switcherassign = sys_enc_switcherassign;
    h.fxuselch = pnl_enc_fxuselch;
    h.fxurefch = pnl_enc_fxurefch;
    h.tl_statusreport = pnl_enc_timelinestatusreport;
    h.tl_refresh = pnl_enc_timelinerefresh;
    h.swr_data4 = qlx_enc_data4;
    h.fxu_datetime = sys_enc_setup_datetime_host;
    h.resumemode = pnl_read_resumemode;
    h.startupmode = pnl_read_startupmode;
    h.sram_arrived = pnl_sram_arrived;
    h.sram_initial = pnl_sram_initial;
    h.connection = connection;
    h.swr2_runs = swr2_runs;
    h.fxu34_runs = fxu34_runs;
    gInitReadHooks = h;
    pnl_setupmem_install();
}
