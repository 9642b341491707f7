#include "bridge/pnl_bridge.h"

#include <cstdio>
#include <cstring>

#include "bridge/pnl_items.h"
#include "core/initread.h"
#include "core/log.h"
#include "core/sendpace.h"

namespace {
enum { PNLBUF_SIZE = 0x100 };
uint8_t PnlBuf[PNLBUF_SIZE];

typedef int (*PnlDecFunc)(int mode, uint8_t* mirror, long region, uint8_t* cmd, uint8_t* flag,
                          int avail);
struct PnlTblRow_t {
    uint16_t command;
    PnlDecFunc dec;
    long region;
};
int panel_dec_vd(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int panel_dec_procstatus(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int panel_dec_pnlbhead(int mode, uint8_t* item, uint8_t*, uint8_t* flag);

enum { kPanelBridgeModule = 769, kVdModule = 799, kProcStatusModule = 801 };

// Regions of the operation items (aid 11).
enum : long {
    kRegionVd = 0x0000,          // head, VD byte, 32-bit count
    kRegionProcStatus = 0x0010,  // 7 items of head and status byte (hosts 0 to 6)
};
enum { kProcStatusItems = 7, kProcStatusItemSize = 4 };

// Aid 11 (operation). The remaining rows join with the operation items.
const PnlTblRow_t Pnltbl_Operation[] = {
    {0x0000, panel_dec_vd, kRegionVd},
    {0x0002, panel_dec_procstatus, kRegionProcStatus},
};

int dispatch(int mode, uint8_t* msg, const PnlTblRow_t* rows, int n)
{
    int length = msg[2] << 8 | msg[3];
    if (length < 4)
        return -1;
    uint16_t cmd = (uint16_t)((msg[6] << 8 | msg[7]) & 0x7FFF);
    for (int i = 0; i < n; ++i) {
        if (rows[i].command != cmd)
            continue;
        if (!rows[i].dec)
            return -1;
        uint8_t flag = 0;
        int avail = mode == RD_DATA ? BRIDGE_MSG_MAX - 8 : length - 4;
        int r = rows[i].dec(mode, PnlBuf, rows[i].region, msg + 6, &flag, avail);
        if (mode == RD_DATA && r > 0) {
            int nl = length + r;
            msg[2] = (uint8_t)(nl >> 8);
            msg[3] = (uint8_t)nl;
        }
        // A write that a plug-in editor asked for (flag bit 7) goes on to the editors once
        // their link exists.
        return flag;
    }
    return pnl_items_bufaccess(mode, msg);
}
int panel_dec_pnlbhead(int mode, uint8_t* item, uint8_t*, uint8_t* flag)
{
    bufhead_apply(mode, (BufHead_t*)item, flag, 16);
    return 0;
}
}  // namespace

void (*gPanelItemHook)(int mode, const uint8_t* msg, int result) = nullptr;

int panel_core_items_init()
{
    memset(PnlBuf, 0, sizeof PnlBuf);
    return 0;
}

bool panel_note_vd(const uint8_t* msg, int len)
{
    if (len < 8 || msg[0] != 0 || msg[1] != 4 || (msg[4] << 8 | msg[5]) != 11 ||
        ((msg[6] << 8 | msg[7]) & 0x7FFF) != 0)
        return false;
    ++gPnl_VdCount;
    return true;
}

__attribute__((weak)) int panel_bridgefunc_bufaccess(int mode, uint8_t* msg)
{
    int length = msg[2] << 8 | msg[3];
    if (log_get_loglevel() <= 0) {
        printf("panel_bridgefunc_bufaccess: mode = %d, incomming data = [", mode);
        for (int i = 0; i < length + 4; ++i)
            printf("%02X ", msg[i]);
        printf("].\n");
    }
    if (msg[0] != 0) {
        printf("panel_bridgefunc_bufaccess: Illegal Host ID [%02X].\n", msg[0]);
        return -1;
    }
    if (msg[1] != 4) {
        printf("panel_bridgefunc_bufaccess: Illegal ProtocolID [%02X].\n", msg[1]);
        return -1;
    }
    if (length == 0) {
        for (int i = 0; i < 3; ++i)
            Log_Output(3, kPanelBridgeModule, "#####");
        Log_Report(REPORT_STDOUT, 3, kPanelBridgeModule,
                   "panel_bridgefunc_bufaccess: bc == 0, can not continue analyze.");
        for (int i = 0; i < 3; ++i)
            Log_Output(3, kPanelBridgeModule, "#####");
        fflush(stdout);
        return -1;
    }
    if (length < 2)
        return -1;
    int aid = msg[4] << 8 | msg[5];
    switch (aid) {
    case 11:
        return dispatch(mode, msg, Pnltbl_Operation,
                        (int)(sizeof Pnltbl_Operation / sizeof Pnltbl_Operation[0]));
    default: {
        int r = pnl_items_bufaccess(mode, msg);  // the items of the panel menus
        if (gPanelItemHook)
            gPanelItemHook(mode, msg, r);  // then the set-up caches that mirror them
        return r;
    }
    }
}

namespace {
int panel_dec_vd(int mode, uint8_t* mirror, long region, uint8_t* cmd, uint8_t* flag, int avail)
{
    BufHead_t* h = (BufHead_t*)(mirror + region);
    uint8_t* data = mirror + region + sizeof(BufHead_t);
    if (mode == WR_DATA) {
        if (avail < 1)
            return 0;
        bufhead_mark_written(h);
        *flag = h->flag;
        data[0] = cmd[2];
        uint32_t count;
        memcpy(&count, data + 1, 4);
        ++count;
        memcpy(data + 1, &count, 4);
        Log_Output(0, kVdModule,
                   "panel_dec_vd: WR_DATA, base = [%p], offset == [0x%08lX], flag == %u,\t\t\t\t "
                   "refcount = %d, data = 0x%02X, vdcount = %lu.",
                   (void*)mirror, (unsigned long)region, h->flag, h->refcount, data[0],
                   (unsigned long)count);
        return 5;
    }
    if (mode == RD_DATA) {
        if (avail < 5)
            return 0;
        memcpy(cmd + 2, data, 5);
        *flag = h->flag;
        return 5;
    }
    panel_dec_pnlbhead(mode, (uint8_t*)h, nullptr, flag);
    return 5;
}

int panel_dec_procstatus(int mode, uint8_t* mirror, long region, uint8_t* cmd, uint8_t* flag,
                         int avail)
{
    if (avail < 1)
        return 0;
    int id = cmd[2];
    if (id >= kProcStatusItems) {
        Log_Output(3, kProcStatusModule,
                   "panel_dec_procstatus: illegal proc No. = [%d] > HOST_MAX.", id);
        return 0;
    }
    uint8_t* item = mirror + region + (long)id * kProcStatusItemSize;
    BufHead_t* h = (BufHead_t*)item;
    if (mode == WR_DATA) {
        if (avail < 2)
            return 0;
        bufhead_mark_written(h);
        *flag = h->flag;
        item[3] = cmd[3];
        pnl_dec_procstatus_tally(id, item[3]);
        Log_Output(0, kProcStatusModule,
                   "panel_dec_procstatus: WR_DATA, base = [%p], offset == [0x%08lX], flag == %u, "
                   "refcount = %d, data = 0x%02X.",
                   (void*)mirror, (unsigned long)(region + id * kProcStatusItemSize), h->flag,
                   h->refcount, item[3]);
        return 1;
    }
    if (mode == RD_DATA) {
        if (avail < 2)
            return 0;
        cmd[3] = item[3];
        *flag = h->flag;
        return 1;
    }
    panel_dec_pnlbhead(mode, item, nullptr, flag);
    return 1;
}
}  // namespace
