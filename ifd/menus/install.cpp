/*
 * Connects the menu areas to the daemon core by filling the global tables gMenuHooks and
 * gProcNoticeHooks and running the areas' own installers. The callbacks placed there keep no
 * state: they look up the connection record, the operation modes or the hosts list on each call,
 * so their answers follow the current configuration.
 */
#include "menus/install.h"

#include <arpa/inet.h>

#include <cstring>

#include "bridge/notices_proc.h"
#include "bridge/pnl_items.h"
#include "core/menu_hooks.h"
#include "menus/fxupnl/effect_regs.h"
#include "menus/fxupnl/fxu_dualproc.h"
#include "menus/fxupnl/headers.h"
#include "menus/fxupnl/pnl_filexfer.h"
#include "menus/info/fxu_actind.h"
#include "menus/info/selfdiag.h"
#include "menus/swr/header.h"
#include "menus/syspnl/hosts.h"
#include "menus/syspnl/initloop.h"
#include "menus/syspnl/setup_reads.h"
#include "menus/syspnl/setup_tally.h"
#include "menus/syspnl/sys_initread.h"
#include "menus/syspnl/sysconf.h"

namespace {
// The second switcher (host 2) and the third and fourth effects units (5 and 6) need a dual mode
// besides a non-zero id. Without a connection record no host counts as assigned.
bool host_assigned(int host)
{
    const ConnectionInfo_t* ci = sys_search_my_connection();
    if (!ci)
        return false;
    switch (host) {
    case 1: return ci->host_id[CI_SWR1] != 0;
    case 2:
        return ci->host_id[CI_SWR2] != 0 && (is_pnl_dualsimulmode() || is_swr_dualprocmode());
    case 3: return ci->host_id[CI_FXU1] != 0;
    case 4: return ci->host_id[CI_FXU2] != 0;
    case 5: return ci->host_id[CI_FXU3] != 0 && (is_pnl_dualsimulmode() || is_fxu_dualprocmode());
    case 6: return ci->host_id[CI_FXU4] != 0 && (is_pnl_dualsimulmode() || is_fxu_dualprocmode());
    default: return false;
    }
}

// Gives -1 without a connection record, 0 for a unit out of range or without a host id, and 1 when
// found. On 1, name points into the record and size is the whole field, not the text length;
// otherwise both stay untouched.
int unit_name(int unit, const char** name, size_t* size)
{
    const ConnectionInfo_t* ci = sys_search_my_connection();
    if (!ci)
        return -1;
    if (unit < CI_SWR1 || unit > CI_FXU4 || ci->host_id[unit] == 0)
        return 0;
    *name = ci->name[CIN_SWR1 + unit];
    *size = sizeof ci->name[0];
    return 1;
}

bool fxu_passes_closed(const uint8_t* msg)
{
    return is_fxu_dualprocmode() && fxu_protcol_gui_change_check(msg) != 0;
}

// The hosts list names switchers (pid 3) and effects units (pid 8) by their control address.
bool processor_address(uint32_t addr)
{
    for (const ConfQueue_t* n = NetConf; n; n = n->next) {
        const HostInfo_t* h = (const HostInfo_t*)n->data;
        if (!h || (h->pid != 3 && h->pid != 8))
            continue;
        // One zero byte beyond the field keeps the text terminated for inet_pton even when cip is
        // filled to its end.
        char ip[sizeof h->cip + 1] = {};
        memcpy(ip, h->cip, sizeof h->cip);
        struct in_addr a;
        if (inet_pton(AF_INET, ip, &a) == 1 && ntohl(a.s_addr) == addr)
            return true;
    }
    return false;
}

void drop_panel_transfers()
{
    pnl_remove_all_paneltmb();
    pnl_remove_all_ftrmq();
}
}  // namespace

void menus_install_hooks()
{
    // The initializer is positional: the functions must stand in the member order of MenuHooks.
    gMenuHooks = MenuHooks{host_assigned, unit_name, fxu_passes_closed, drop_panel_transfers,
                           initloop_pass, processor_address};
    sys_initread_install();
    pie_encoders_install();
    setup_tally_install();
    selfdiag_install();
    fxu_actind_install();
    effect_regs_install();
    pnl_filexfer_install();
    gProcNoticeHooks = ProcNoticeHooks{is_swr_dualprocmode, is_fxu_dualprocmode,
                                       is_fxu_singleproc3g, send_selfdiagnosis};
}
