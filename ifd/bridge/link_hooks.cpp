#include "bridge/link_hooks.h"

#include <cstring>

#include "bridge/access.h"
#include "bridge/pnl_bridge.h"
#include "core/mirror_hooks.h"
#include "core/net.h"

namespace {
// A bridge works on the message in place (RD_DATA grows it): the link's bytes are copied out.
uint8_t gLinkMsg[0x10000 + 8];
const int kPanelMax = (int)sizeof gLinkMsg - BRIDGE_MSG_MAX;
const int kProcMax = 258;  // a processor message: host, protocol, bc and at most 255 bytes

// The link's message written into a mirror; -1 for an empty one or one longer than max.
int write_to(MirrorAccessFunc bridge, const uint8_t* msg, int len, int max)
{
    if (len <= 0 || len > max)
        return -1;
    memcpy(gLinkMsg, msg, (size_t)len);
    bridge(WR_DATA, gLinkMsg);
    return 0;
}

int link_panel(const uint8_t* msg, int len)
{
    return write_to(panel_bridgefunc_bufaccess, msg, len, kPanelMax);
}

int link_swr(const uint8_t* msg, int len)
{
    return write_to(qlx_bridgefunc_bufaccess, msg, len, kProcMax);
}

int link_fxu(const uint8_t* msg, int len)
{
    return write_to(fxu_bridgefunc_bufaccess, msg, len, kProcMax);
}
}  // namespace

void bridge_install_hooks()
{
    gIfdHooks.panel_msg = link_panel;
    gIfdHooks.swr_msg = link_swr;
    gIfdHooks.fxu_msg = link_fxu;
    gMirrorHooks.panel = panel_bridgefunc_bufaccess;
    gMirrorHooks.swr = qlx_bridgefunc_bufaccess;
    gMirrorHooks.fxu = fxu_bridgefunc_bufaccess;
}
