#include "menus/info/rows_common.h"

#include <cstdio>
#include <cstring>

#include "bridge/pnl_items.h"
#include "core/alldelete.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/subscribe.h"
#include "menus/fxupnl/fxu_dualproc.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/rows.h"
#include "menus/swr/hd_copyswap.h"

namespace {

enum { kModule = 2045, kPanelOperation = 11, kXptButtonCount = 0x18 };
enum { kDelete = 0x8112, kFirst = 1, kLast = 99 };
enum { kTimeline = 0x1000, kTimelineDelete = 0xB200, kEffectAid = 15, kShotboxAid = 13,
       kMacroRegion = 68, kMacroLast = 250 };

// A panel message [host 0][protocol 4][length][aid][command][data], framed and queued.
void queue_panel(uint16_t aid, const uint8_t* data, int n, uint16_t cmd = kDelete)
{
    uint8_t f[32] = {};
    int len = 4 + n;
    f[0] = 0;
    f[1] = (uint8_t)(len + 4);
    f[3] = 4;
    f[4] = (uint8_t)(len >> 8);
    f[5] = (uint8_t)len;
    f[6] = (uint8_t)(aid >> 8);
    f[7] = (uint8_t)aid;
    f[8] = (uint8_t)(cmd >> 8);
    f[9] = (uint8_t)cmd;
    memcpy(f + 10, data, (size_t)n);
    add_to_sendqueue(10 + n, f, SENDQUE_MODE_NORMAL1);
}

// The timeline delete of registers from to `to` of region code `region`.
void queue_timeline_delete(int region, int from, int to)
{
    const uint8_t range[] = {(uint8_t)(from >> 8), (uint8_t)from, (uint8_t)(to >> 8), (uint8_t)to};
    queue_panel(kTimeline, range, (int)sizeof range, (uint16_t)(kTimelineDelete | region));
}
void queue_timeline_regions(int lo, int hi, int from, int to)
{
    for (int region = lo; region <= hi; ++region)
        queue_timeline_delete(region, from, to);
}

}  // namespace

int info_enc_xptbus2button(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || req->cmdid < CMD_ADD || req->cmdid > CMD_INITREAD || req->cmdid == CMD_UNKNOWN ||
        req->cmdid == CMD_SUBSCRIBED || req->cmdid == CMD_UNSUBSCRIBED)
        return -1;
    CmdData_t* node = cmddata_append(out);
    memset(node->data, 0, sizeof node->data);
    node->length = 0;
    node->next = nullptr;
    pnl_pack_pnlheader(req, node);
    node->data[8] = (uint8_t)req->num_arg1;
    node->data[3] = 5;  // the length covers the byte after the command word
    node->length = (uint16_t)(node->length + 1);
    if (req->cmdid == CMD_PUT || req->cmdid == CMD_ASSIGN || req->cmdid == CMD_SET)
        node->data[6] |= 0x80;
    return 0;
}

int info_dec_xptbus2button(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    if (value && size > 0)
        value[0] = '\0';
    int n = blk && blk->length >= 2 ? (blk->cmd_array[0] << 8 | blk->cmd_array[1]) + 2 : -1;
    if (n < 0 || n > blk->length || pnl_dec_pack_pnlcommand(n, blk->cmd_array, rec) != 0) {
        Log_Output(3, kModule, "info_dec_xptbus2button: pnl_dec_pack_pnlcommand returns -1, EXIT");
        return -1;
    }
    int flag = pnl_access(RD_DATA, rec);
    if (flag < 0)
        return -1;
    if ((TallyMode || (flag & BUFHEAD_NEEDSEND)) && value && size > 0)
        snprintf(value, (size_t)size, "%d", rec[8]);
    return 0;
}

namespace {
// The button count reads its block's one panel item.
const TallyGatedDecoders kXptButtonsGated{info_dec_xptbus2button};
}  // namespace

int alldelete_enc_snapshot_pnl()
{
    const uint8_t snapshot[] = {0x00, 0, kFirst, 0, kLast};
    queue_panel(15, snapshot, (int)sizeof snapshot);
    const uint8_t router[] = {0, kFirst, 0, kLast};
    queue_panel(19, router, (int)sizeof router);
    return 0;
}

int alldelete_enc_snapshot_fxu()
{
    static const uint8_t kDual[] = {3, 4, 5, 6}, kSimul[] = {129, 130}, kSingle[] = {3, 4};
    const uint8_t* hosts = kSingle;
    int count = 2;
    if (is_fxu_dualprocmode()) {
        hosts = kDual;
        count = 4;
    } else if (is_pnl_dualsimulmode()) {
        hosts = kSimul;
    }
    for (int h = 0; h < count; ++h)
        for (uint8_t ch : {0x11, 0x22, 0x44, 0x88}) {
            const uint8_t f[] = {0x00, 0x09, hosts[h], 0x08, 0x06, ch, 0xE8, 0x00, 0x1A, kFirst, kLast};
            add_to_sendqueue((int)sizeof f, f, SENDQUE_MODE_NORMAL1);
        }
    return 0;
}

int alldelete_enc_snapshot(ClientReqData_t* req, CmdData_t**)
{
    if (!alldelete_isputtrue(req))
        return -1;
    alldelete_enc_snapshot_pnl();
    alldelete_enc_snapshot_fxu();
    alldelete_enc_snapshot_swr(req);
    return 0;
}

int alldelete_enc_effect(ClientReqData_t* req, CmdData_t**)
{
    if (!alldelete_isputtrue(req))
        return -1;
    const uint8_t effects[] = {0x01, 0, kFirst, 0, kLast};
    queue_panel(kEffectAid, effects, (int)sizeof effects);
    queue_timeline_regions(0, 3, kFirst, kLast);
    if (req->num_arg1)
        queue_timeline_regions(4, 7, kFirst, kLast);  // the second M/E of an MP2 panel
    queue_timeline_regions(8, 15, kFirst, kLast);
    queue_timeline_regions(16, 23, kFirst, kLast);
    queue_timeline_regions(32, 39, kFirst, kLast);
    queue_timeline_regions(48, 59, kFirst, kLast);
    queue_timeline_regions(64, 65, kFirst, kLast);
    for (int hundred = 100; hundred <= 300; hundred += 100)
        for (int region : {16, 20, 32, 36})
            queue_timeline_delete(region, hundred + 1, hundred + 99);
    queue_timeline_delete(69, kFirst, kLast);
    queue_timeline_regions(48, 59, 100, 250);
    queue_timeline_delete(64, 100, 250);
    return 0;
}

int alldelete_enc_shotbox(ClientReqData_t* req, CmdData_t**)
{
    if (!alldelete_isputtrue(req))
        return -1;
    const uint8_t range[] = {0, kFirst, 0, kLast};
    queue_panel(kShotboxAid, range, (int)sizeof range);
    return 0;
}

int alldelete_enc_macro(ClientReqData_t* req, CmdData_t**)
{
    if (!alldelete_isputtrue(req))
        return -1;
    queue_timeline_delete(kMacroRegion, kFirst, kMacroLast);
    return 0;
}

namespace {

const CmdArg_t kXptRows[] = {
    MENU_LEAF("Xpt Button Count", CW(CW_AID, kPanelOperation), kXptButtonCount, 0, info_enc_xptbus2button,
              info_dec_xptbus2button),
    CMDARG_END,
};
const CmdArg_t kSnapshotMp2[] = {
    MENU_LEAF("MP2", CW(CW_NUMARG1, 1), 0, 0, alldelete_enc_snapshot, nullptr),
    CMDARG_END,
};
const CmdArg_t kEffectMp2[] = {
    MENU_LEAF("MP2", CW(CW_NUMARG1, 1), 0, 0, alldelete_enc_effect, nullptr),
    CMDARG_END,
};
const CmdArg_t kAllDeleteRows[] = {
    MENU_ROW("Snapshot", 0, 0, 0, kSnapshotMp2, alldelete_enc_snapshot, nullptr, -1),
    MENU_ROW("Effect", 0, 0, 0, kEffectMp2, alldelete_enc_effect, nullptr, -1),
    MENU_LEAF("Shotbox", 0, 0, 0, alldelete_enc_shotbox, nullptr),
    MENU_LEAF("Macro", 0, 0, 0, alldelete_enc_macro, nullptr),
    CMDARG_END,
};

TreeArea gXptButtonArea("Info", kXptRows);
TreeArea gSnapshotDeleteArea("Register@All Delete", kAllDeleteRows);

}  // namespace
