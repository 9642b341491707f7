#include "menus/swrfxu/dcu_reads.h"

#include "bridge/pnl_items.h"
#include "core/bytes.h"
#include "core/parser.h"
#include "menus/fxupnl/pnl_header.h"

namespace {
bool read_id(int id)
{
    return id == CMD_ADD || id == CMD_REMOVE || id == CMD_GET || id == CMD_READ ||
           id == CMD_INITREAD;
}

enum Key { kNone, kCmd2Word, kCmd2Byte, kPortByte };

int dcu_read(ClientReqData_t* req, CmdData_t** out, Key key)
{
    if (!req || !out || !req->cmdargp || !read_id(req->cmdid))
        return -1;
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    uint8_t* p = node->data;
    int n = 0;
    switch (key) {
    case kCmd2Word: put_be16(p + 8, req->cmdargp->cmd2); n = 2; break;
    case kCmd2Byte: p[8] = (uint8_t)req->cmdargp->cmd2; n = 1; break;
    case kPortByte: p[8] = (uint8_t)req->num_arg2; n = 1; break;
    case kNone: break;
    }
    put_be16(p + 2, (uint16_t)(4 + n));
    node->length = (uint16_t)(8 + n);
    return 0;
}

const PnlItemForm_t kForms[] = {
    {12, 0x2400, 2, 0, 1}, {12, 0x2410, 2, 0, 1}, {12, 0x2500, 1, 0, 12},
    {12, 0x3000, 1, 0, 1}, {12, 0x3010, 1, 0, 1}, {12, 0x3001, 1, 0, 16},
    {12, 0x3011, 1, 0, 16}, {12, 0x3002, 1, 0, 1}, {12, 0x3012, 1, 0, 1},
    {12, 0x300F, 0, 0, 30}, {12, 0x301F, 0, 0, 30}, {12, 0x3201, 1, 0, 1},
    {12, 0x3211, 1, 0, 1}, {12, 0x3302, 1, 0, 1}, {12, 0x3312, 1, 0, 1},
    {12, 0x3401, 1, 0, 1}, {12, 0x3411, 1, 0, 1}, {12, 0x3402, 1, 0, 1},
    {12, 0x3412, 1, 0, 1}, {12, 0x3403, 1, 0, 1}, {12, 0x3413, 1, 0, 1},
    {0, 0, 0, 0, 0},
};
}  // namespace

int pnl_enc_dcu_outputconf(ClientReqData_t* req, CmdData_t** out) { return dcu_read(req, out, kCmd2Word); }
int pnl_enc_dcu_gpioutassign(ClientReqData_t* req, CmdData_t** out) { return dcu_read(req, out, kCmd2Byte); }

void dcu_reads_install_forms()
{
    static bool done = false;
    if (!done)
        pnl_item_form_add(kForms);
    done = true;
}
