/*
 * Addresses the video processor behind a path and encodes its on/off item, its scaled 16-bit items
 * and a reset to fixed values. The encoders get their messages from vproc_node, which has the
 * standard header packed and then overwrites effect address, cmd1, bus and bank; they add value
 * and marks and pass the result to host routing. A path without a processor ends in -1. The aux
 * list decoder stands apart: it queues text lines while AuxBus has a send due and leaves its value
 * text empty.
 */
#include "menus/swr/hd_vidproc.h"

#include <cstdio>
#include <cstring>

#include "core/log.h"
#include "core/subscribe.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/header.h"
#include "menus/swr/std.h"
#include "menus/syspnl/auxbus.h"
#include "menus/syspnl/setupcache.h"

using namespace swrhd;

namespace {

const int kModule = 7;

// num_arg2 of a key's fill: the bank byte then follows the key.
enum { kKeyFill = 7 };

enum { kOnOff = 0x00, kVideoGain = 0x20, kHueDelay = 0x24, kAbsolute = 0x08 };

// The header of a video-process message for req: [host][3][bc][0x1E][cmd1][bus][bank]. The
// node is appended to *out; null when the path has no video processor (the chain is then
// dropped by the caller's -1).
CmdData_t* vproc_node(ClientReqData_t* req, CmdData_t** out, uint8_t cmd1)
{
    CmdData_t* node = add_node(out);
    if (!node || qlx_enc_pack_qlxheader(req, node) != 0) return nullptr;
    // The conversion below gets data + 1, so its msg[4] and msg[5] are data[5] and data[6]. This
    // append makes the count cover data[6].
    append(node, 0);  // the bank byte
    node->data[4] = cmd1;
    if (qlx_convert_busbank_info(req, node->data + 1) != 0) return nullptr;
    node->data[3] = QLX_EA_VIDEOPROC;
    return node;
}

}  // namespace

int qlx_convert_busbank_info(const ClientReqData_t* req, uint8_t* msg)
{
    if (!req || !msg) return -1;
    int ea = req->ea, bus, bank;
    if (ea <= 7) {
        static const uint8_t kFillBank[4] = {7, 13, 9, 11};
        bus = ea;
        bank = req->num_arg2;
        if (bank == kKeyFill) {
            // The table has four entries, so a larger keyid is refused. With ea 2, num_arg2 7 and
            // keyid 1 the result is bus 2, bank 13.
            if (req->keyid > 3) return -1;
            bank = kFillBank[req->keyid];
        }
    } else if (ea == 0x14 || ea == 0x15) {
        bus = 4;
        bank = req->num_arg1 & 1;
    } else if (ea == QLX_EA_AUXBUS) {
        bus = 9;
        bank = req->num_arg1;
    } else if (ea == 0x3F) {
        bus = 7;
        bank = 0;
    } else {
        Log_Output(3, kModule,
                   "qlx_convert_busbank_info: illegal effect address [0x%02X], could not convert "
                   "to busbank.",
                   ea);
        return -1;
    }
    msg[4] = (uint8_t)bus;
    msg[5] = (uint8_t)bank;
    return 0;
}

int qlx_enc_videoprocess(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_videoprocess")) return -1;
    CmdData_t* node = vproc_node(req, out, kOnOff);
    if (!node) return -1;
    int rc = 0, id = req->cmdid;
    if (id == QLX_CMD_PUT || id == QLX_CMD_SET) {
        rc = qlx_convert_byte_std(node->data + 1, req->value, QLX_CONV_TOBYTE, 0);
        node->length++;
        node->data[2]++;
    }
    if (!is_read(id)) node->data[4] |= QLX_WRITEBIT;
    qlx_update_cmddata_host(req, *out);
    return rc;
}

int qlx_enc_videoprocess_an(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !short_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_videoprocess_an")) return -1;
    // Bit 7 of the row's cmd1 is cut off here; short_abs1_value then sets the write bit and the
    // absolute mark as the verb needs them.
    CmdData_t* node = vproc_node(req, out, (uint8_t)(req->cmdargp->cmd1 & 0x7F));
    if (!node) return -1;
    int rc = short_abs1_value(req, node);
    qlx_update_cmddata_host(req, *out);
    return rc;
}

int qlx_enc_videoprocess_default(ClientReqData_t* req, CmdData_t** out)
{
    static const uint16_t kUnity[] = {0xC000, 0xC000, 0xC000, 0x1000, 0x8000};
    if (!req || !out || !req->cmdargp) return -1;
    if (req->cmdid != QLX_CMD_PUT && req->cmdid != QLX_CMD_SET) return -1;
    // The path is tried on a scratch message first, so an address without a processor fails before
    // a node joins the chain.
    uint8_t probe[8] = {0};
    if (qlx_convert_busbank_info(req, probe) != 0) return -1;
    for (int i = 0; i < 5; ++i) {
        // cmd1 runs from 0x20 to 0x24 in step with kUnity, giving five messages. The request's
        // value text plays no part.
        CmdData_t* node = vproc_node(req, out, (uint8_t)(kVideoGain + i));
        if (!node) return -1;
        node->data[4] |= QLX_WRITEBIT | kAbsolute;
        append16(node, kUnity[i]);
        qlx_update_cmddata_host(req, node);
    }
    return 0;
}

int qlx_dec_auxmon_videoproc_list(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    copy_text(value, "", size);
    if (AuxBus.sendcount <= 0 || !node) return -1;
    int n = 0;
    char line[64];
    // The table's end may come before its 144 rows.
    for (int r = 0; r < 144 && val_auxbussource[r].text; ++r) {
        int bus = (uint16_t)val_auxbussource[r].num;
        if (bus < 1 || bus > 48) continue;
        // n counts accepted rows only, so the row number and the AUX label run on without gaps
        // when table rows are skipped.
        ++n;
        snprintf(line, sizeof line, "%d,AUX%02d,%s,--,--,--,--,--", n, n,
                 val_auxbussource[r].text);
        setup_list_line(node, line);
    }
    // The due count is lowered only after the whole list is queued.
    setup_sendcount_down(&AuxBus);
    return 1;
}
