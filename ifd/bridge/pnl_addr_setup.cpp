#include "bridge/pnl_addr_setup.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>

#include "core/bytes.h"
#include "core/ini.h"
#include "core/initread.h"
#include "core/log.h"
#include "core/qumo_link.h"
#include "core/runner.h"

int (*gPnlSramTally)(int offset, int size, const uint8_t* data) = nullptr;
BufHead_t* (*gPnlSramCacheHead)(int offset, int* end) = nullptr;
bool gPnlNetworkConfig = false;

namespace {
enum { kIpModule = 774, kSysConfModule = 787, kSramModule = 873 };
enum { kPanels = 4, kSelectors = 6 };

#pragma pack(push, 1)
struct IpItem {
    BufHead_t h;
    uint8_t addr[4];
};
struct SysConfItem {
    BufHead_t h;
    uint8_t hostid;
};
struct SramItem {
    BufHead_t h;
    uint8_t image[PNL_SRAM_SIZE];
};
#pragma pack(pop)

IpItem gIp;
SysConfItem gSysConf[kPanels][kSelectors];
SramItem gSram;

void head_op(int mode, BufHead_t* h, uint8_t* flag)
{
    bufhead_apply(mode > SUB_SENDCOUNT ? -1 : mode, h, flag, SUB_SENDCOUNT);
}

// A setting that is a dotted IPv4 address, written back in its plain form into out (16
// bytes); false for an empty or bad one (bad ones are logged), which leaves out as it was.
bool setting_address(const char* key, const char* value, char* out)
{
    if (!value[0])
        return false;
    struct in_addr a;
    if (inet_pton(AF_INET, value, &a) != 1 || !inet_ntop(AF_INET, &a, out, 16)) {
        Log_Output(3, kIpModule, "panel_dec_ipaddr: setting %s [%s] is not an IPv4 address.", key,
                   value);
        return false;
    }
    return true;
}

// The control network the panel's address belongs to: the settings, else a /24 with its
// gateway at .1. Only digits and dots ever reach the commands.
void control_network(const uint8_t a[4], char* bcast, char* mask, char* gw, size_t n)
{
    char word[16];
    snprintf(bcast, n, "%u.%u.%u.255", a[0], a[1], a[2]);
    snprintf(mask, n, "255.255.255.0");
    snprintf(gw, n, "%u.%u.%u.1", a[0], a[1], a[2]);
    if (setting_address("ControlNetBroadcast", InitInfo.ControlNetBroadcast, word))
        snprintf(bcast, n, "%s", word);
    if (setting_address("ControlNetNetmask", InitInfo.ControlNetNetmask, word))
        snprintf(mask, n, "%s", word);
    if (setting_address("ControlNetGateway", InitInfo.ControlNetGateway, word))
        snprintf(gw, n, "%s", word);
}

void configure_network(const uint8_t a[4])
{
    char addr[16], bcast[16], mask[16], gw[16];
    // Only digits and dots: the text is built from the four octets.
    snprintf(addr, sizeof addr, "%u.%u.%u.%u", a[0], a[1], a[2], a[3]);
    control_network(a, bcast, mask, gw, sizeof bcast);
    const char* line = "###############################";
    Log_Report(REPORT_STDOUT, 2, kIpModule, "%s", line);
    Log_Report(REPORT_STDOUT, 2, kIpModule, "panel_dec_ipaddr: addr_str: pnlb->data = [%s].", addr);
    const char* ifconfig[] = {"/sbin/ifconfig", "eth1", addr, "broadcast", bcast,
                              "netmask", mask, nullptr};
    int rc = ifd_run_argv(ifconfig, -1, IFD_DEFAULT_TIMEOUT);
    Log_Report(REPORT_STDOUT, 2, kIpModule, "panel_dec_ipaddr: [%s] returns [%d].",
               "/sbin/ifconfig", rc);
    const char* route[] = {"/sbin/route", "add", "default", "gw", gw, nullptr};
    rc = ifd_run_argv(route, -1, IFD_DEFAULT_TIMEOUT);
    Log_Report(REPORT_STDOUT, 2, kIpModule, "panel_dec_ipaddr: [%s] returns [%d].", "/sbin/route",
               rc);
    Log_Report(REPORT_STDOUT, 2, kIpModule, "%s", line);
}

int selector_slot(int sel)
{
    switch (sel) {
    case 1: return 0;
    case 2: return 1;
    case 17: return 2;
    case 18: return 3;
    case 19: return 4;
    case 20: return 5;
    default: return -1;
    }
}
}  // namespace

int panel_dec_ipaddr(int mode, uint8_t* msg)
{
    int length = be16(msg + 2);
    if (length < 2) {
        Log_Output(0, kIpModule, "panel_dec_ipaddr: Illegal BC = [%u].", (unsigned)length);
        return -1;
    }
    uint8_t flag = 0;
    if (mode == WR_DATA) {
        if (length <= 5) {
            Log_Output(0, kIpModule, "panel_dec_ipaddr: WR_DATA, Illegal BC = [%u].",
                       (unsigned)length);
            return -1;
        }
        bufhead_mark_written(&gIp.h);
        memcpy(gIp.addr, msg + 6, 4);
        flag = gIp.h.flag;
        if (gPnlNetworkConfig)
            configure_network(gIp.addr);
        // The data-LAN host of the panel's file transfers follows its address, whenever the
        // panel reports it: at its start, after a reconnection, or with the initial read off.
        char before[sizeof gQumoSet.datalan_name];
        memcpy(before, gQumoSet.datalan_name, sizeof before);
        ifd_set_datalan_hostinfo(gIp.addr[1] & 0x7F, gIp.addr[3]);
        if (strcmp(before, gQumoSet.datalan_name) != 0)
            Log_Output(2, kIpModule, "panel_dec_ipaddr: the panel's data-LAN host is [%s].",
                       gQumoSet.datalan_name);
        // Only the panel's own answer counts: a read of the item (any subscriber's) must not
        // release the initial read before the panel has spoken.
        if (PnlInitReadInfo[0] == 0)
            PnlInitReadInfo[0] = 1;
        return flag;
    }
    if (mode == RD_DATA) {
        memcpy(msg + 6, gIp.addr, 4);
        put_be16(msg + 2, (uint16_t)(length + 4));
        return gIp.h.flag;
    }
    head_op(mode, &gIp.h, &flag);
    return flag;
}

int panel_dec_systemconfig(int mode, uint8_t*, const PnlRegion_t&, uint8_t* cmd, uint8_t* flag,
                           int have)
{
    if (have < 2)
        return 0;
    int panel = cmd[2], sel = cmd[3];
    int slot = selector_slot(sel);
    if (slot < 0) {
        Log_Output(0, kSysConfModule, "panel_dec_systemconfig: Illegal Data for Device_ID = [0x%02X].",
                   sel);
        return -1;
    }
    // Panel numbers the mirror holds; another one touches nothing.
    if (panel < 1 || panel > kPanels) {
        Log_Output(3, kSysConfModule, "panel_dec_systemconfig: panel [%d] out of range.", panel);
        return 0;
    }
    SysConfItem* it = &gSysConf[panel - 1][slot];
    if (mode == WR_DATA) {
        if (have < 3)
            return 0;
        bool pie = (it->h.flag & BUFHEAD_PIEINQUIRY) != 0;
        bool same = it->hostid == cmd[4];
        bufhead_mark_written(&it->h);
        *flag = it->h.flag;
        if (pie && same)
            *flag = (uint8_t)(it->h.flag & ~BUFHEAD_PIEINQUIRY);
        it->hostid = cmd[4];
        int word = slot + 1;
        if (PnlInitReadInfo[word] == 0)
            PnlInitReadInfo[word] = 1;
        Log_Output(0, kSysConfModule,
                   "panel_dec_systemconfig: WR_DATA, panel [%d], device [0x%02X], host id [%d].",
                   panel, sel, it->hostid);
        return 1;
    }
    if (mode == RD_DATA) {
        *flag = it->h.flag;
        cmd[4] = it->hostid;
        return 1;
    }
    if (mode == 11 || mode == 13)
        return 1;
    bufhead_apply(mode, &it->h, flag, RD_PIEINQUIRY);
    return 1;
}

int panel_dec_sramsetupdata(int mode, uint8_t*, const PnlRegion_t&, uint8_t* cmd, uint8_t* flag,
                            int have)
{
    if (have < 4)
        return 0;
    int off = be16(cmd + 2), size = be16(cmd + 4);
    if (off + size > PNL_SRAM_SIZE) {
        Log_Output(3, kSramModule,
                   "panel_dec_sramsetupdata: illegal data offset or data size. data offset : "
                   "[0x%x], data size : [0x%x].",
                   off, size);
        return 0;
    }
    if (mode == WR_DATA) {
        if (have - 4 < size)
            return 0;  // a piece shorter than it says is not taken
        bufhead_mark_written(&gSram.h);
        *flag = gSram.h.flag;
        memcpy(gSram.image + off, cmd + 6, (size_t)size);
        if (gPnlSramTally)
            gPnlSramTally(off, size, cmd + 6);
        Log_Output(0, kSramModule,
                   "panel_dec_sramsetupdata: WR_DATA, data offset : [0x%x], data size : [0x%x].",
                   off, size);
        return size;
    }
    if (mode == RD_DATA) {
        // The record's room is bounded: the link's message buffer keeps BRIDGE_MSG_MAX free.
        if (6 + 4 + size > BRIDGE_MSG_MAX)
            return 0;
        *flag = gSram.h.flag;
        memcpy(cmd + 6, gSram.image + off, (size_t)size);
        return size;
    }
    if (mode > SUB_SENDCOUNT || mode == WR_DATA || mode == RD_DATA || mode == 11)
        return 0;
    // Head operations count on the setting caches the range covers, not on the block's head.
    int pos = off, end = off + size;
    if (off >= PNL_SRAM_SYS_SIZE) {
        if (off - PNL_SRAM_SYS_SIZE >= 7179) {
            Log_Output(3, kSramModule, "panel_dec_sramsetupdata: illegal Operate Data offset [%d].",
                       off - PNL_SRAM_SYS_SIZE);
            return 0;
        }
    } else if (off >= 730) {
        Log_Output(3, kSramModule, "panel_dec_sramsetupdata: illegal System Data offset [%d].",
                   off);
        return 0;
    }
    while (pos < end && gPnlSramCacheHead) {
        int cache_end = pos + 1;
        BufHead_t* h = gPnlSramCacheHead(pos, &cache_end);
        if (!h && cache_end < 0)
            break;  // an offset that ends the walk
        if (h)
            bufhead_apply(mode, h, flag, SUB_SENDCOUNT);
        pos = cache_end > pos ? cache_end : pos + 1;
    }
    return pos >= end ? 0 : end - pos;
}

void panel_addr_setup_clear()
{
    memset(&gIp, 0, sizeof gIp);
    memset(gSysConf, 0, sizeof gSysConf);
    memset(&gSram, 0, sizeof gSram);
}
