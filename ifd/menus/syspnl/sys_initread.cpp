/*
 * Fills the table of callbacks that the panel's initial read works through, and supplies those
 * that belong to no other menu area. Most entries point straight at encoders and readers of the
 * panel, switcher, effects-unit and system menus; the helpers here add the own connection's ids,
 * tests for the second set of processors and a self-diagnosis dispatcher. sys_initread_install
 * sets up a local table, copies it whole into the global gInitReadHooks and then installs the
 * set-up memory hooks.
 */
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
#include "menus/info/selfdiag.h"
#include "menus/swr/header.h"
#include "menus/swr/modes.h"
#include "menus/swr/std.h"
#include "menus/syspnl/hosts.h"
#include "menus/syspnl/sysconf.h"

namespace {
// On -1 neither output is written, so the caller must not use conn_id or hosts then.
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

int sys_enc_setup_datetime_host(ClientReqData_t* req, CmdData_t** out)
{
    if (req->cmdid != CMD_PUT && req->cmdid != CMD_SET)
        return -1;
    int host = req->num_arg1;
    // Hosts 3 to 6 are effects units 1 to 4, hence host - 2 in the header call below.
    if (host < 3 || host > 6)
        return -1;
    char* end = nullptr;
    unsigned long t = strtoul(req->value, &end, 16);
    // No hexadecimal digit at all is refused before a node is appended, so a failure leaves the
    // chain unchanged. The value "5F3A0010" goes out as the bytes 5F 3A 00 10, high byte first.
    if (end == req->value)
        return -1;
    CmdData_t* node = cmddata_append(out);
    // Channel byte 1 as for every set-up message to a unit; the initial read's own step (its
    // request carries send-channel bit 8) keeps addressing all four channels.
    const uint8_t channel = (req->fxu_sendcm & 0x100) ? 0x0F : 0x01;
    fxu_pack_fxuheader_with_host_cm(req, node, host - 2, channel);
    uint8_t* p = node->data;
    p[4] = (uint8_t)((req->cmdargp ? req->cmdargp->cmd1 : 0) | 0x80);
    put_be16(p + 5, req->cmdargp ? req->cmdargp->cmd2 : 0);
    p[7] = (uint8_t)(t >> 24);
    p[8] = (uint8_t)(t >> 16);
    p[9] = (uint8_t)(t >> 8);
    p[10] = (uint8_t)t;
    // Byte 2 counts what follows it: p[3] to p[10] are 8 bytes, which with the first three give
    // the length of 11.
    p[2] = 8;
    node->length = 11;
    return 0;
}

// The initial read's self-diagnosis steps: the panel (0), a switcher (1, 2) or an effects unit
// (3 to 6) is asked for a fresh report, as a registration for its notices asks.
static void read_self_diagnosis(int host)
{
    if (host == 0)
        pnl_read_self_diagnosis(0);
    else if (host <= 2)
        swr_read_self_diagnosis(host);
    else
        fxu_read_self_diagnosis(host);
}

void sys_initread_install()
{
    // Value-initialised, so a hook that gets no assignment below is null rather than garbage.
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
    h.self_diagnosis = read_self_diagnosis;
    gInitReadHooks = h;
    pnl_setupmem_install();
}
