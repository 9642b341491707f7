/*
 * Encodes and decodes the colour-corrector mask items by reusing the standard switcher handlers on
 * a shifted command. Most encoders check the request with accepted, compute the mask's command
 * with mask_cmd1 and let enc_on run a standard encoder for it. The automatic start has its own
 * pair, because it writes the value 2 and knows no written "false".
 */
#include "menus/swr/hd_ccrmask.h"

#include <cstring>

#include "bridge/access.h"
#include "core/log.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/hd_wipe.h"
#include "menus/swr/header.h"
#include "menus/swr/std.h"

using namespace swrhd;

namespace {

// Must pass before mask_cmd1 runs, which reads cmdargp unchecked. The pointers are tested before
// the command id is looked at.
bool accepted(const ClientReqData_t* req, CmdData_t** out)
{
    return req && out && req->cmdargp && short_ids(req->cmdid);
}

// The row's item moved to the path's mask.
uint16_t mask_cmd1(const ClientReqData_t* req)
{
    // A row with cmd1 0x30 gives 0x30 for num_arg1 0 and 0x31 for num_arg1 1.
    return (uint16_t)(req->cmdargp->cmd1 + req->num_arg1);
}

}  // namespace

int qlx_enc_ccr_pattern(ClientReqData_t* req, CmdData_t** out)
{
    if (!accepted(req, out)) return -1;
    return enc_on(req, out, qlx_enc_wipepattern, mask_cmd1(req), req->cmdargp->cmd2);
}

int qlx_dec_ccr_pattern(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    Trace t(2062, "qlx_dec_ccr_pattern");
    return qlx_dec_wipepattern(blk, node, value, size);
}

int qlx_enc_ccr_mask_byte(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2063, "qlx_enc_ccr_mask_byte");
    if (!accepted(req, out)) return -1;
    return enc_on(req, out, qlx_enc_byte_std, mask_cmd1(req), req->cmdargp->cmd2);
}

int qlx_enc_ccr_mask_short(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2064, "qlx_enc_ccr_mask_short");
    if (!accepted(req, out)) return -1;
    return enc_on(req, out, qlx_enc_short_std, mask_cmd1(req), req->cmdargp->cmd2);
}

int qlx_enc_ccr_position_an(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2065, "qlx_enc_ccr_position_an");
    if (!accepted(req, out)) return -1;
    // The position encoder takes the axis from num_arg1; here num_arg1 is the mask.
    uint16_t mask = req->num_arg1;
    // Taken before num_arg1 is overwritten with the axis; computed later, the axis would shift the
    // command instead of the mask. The mask is put back after the call, so the caller's request
    // leaves unchanged.
    uint16_t cmd1 = mask_cmd1(req);
    req->num_arg1 = req->num_arg2;
    int rc = enc_on(req, out, qlx_enc_position_an, cmd1, req->cmdargp->cmd2);
    req->num_arg1 = mask;
    return rc;
}

int qlx_enc_ccr_byte_multiple_cmd2(ClientReqData_t* req, CmdData_t** out, const uint16_t* cmd2s,
                                   int count)
{
    Trace t(2066, "qlx_enc_ccr_byte_multiple_cmd2");
    if (!accepted(req, out)) return -1;
    return enc_multi_on(req, out, false, mask_cmd1(req), cmd2s, count);
}

int qlx_enc_ccr_multi(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2067, "qlx_enc_ccr_multi");
    // One request becomes a message for cmd2 0x22 and one for 0x23, both on the mask's command.
    static const uint16_t kHV[] = {0x22, 0x23};
    return qlx_enc_ccr_byte_multiple_cmd2(req, out, kHV, 2);
}

int qlx_enc_ccr_autostart(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2068, "qlx_enc_ccr_autostart");
    CmdData_t* node = own_node(req, out, byte_ids, "qlx_enc_ccr_autostart");
    if (!node) return -1;
    int rc = 0, id = req->cmdid;
    if (id == QLX_CMD_PUT || id == QLX_CMD_SET) {
        // Only the start is written here; the switcher stops by itself.
        if (strcmp(req->value, "true") == 0) {
            // The data byte 2 is the start. Any other text, "false" included, adds neither data
            // nor the write bit and gives -1.
            append(node, 2);
            node->data[4] |= QLX_WRITEBIT;
        } else {
            Log_Output(0, 2068, "qlx_enc_ccr_autostart: could not found [%s].", req->value);
            rc = -1;
        }
    } else if (id == QLX_CMD_ASSIGN) {
        // An assign carries the write bit but no data byte.
        node->data[4] |= QLX_WRITEBIT;
    }
    qlx_update_cmddata_host(req, *out);
    return rc;
}

int qlx_dec_ccr_autostart(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    Trace t(2069, "qlx_dec_ccr_autostart");
    static uint8_t rec[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    int flag = framed_read(blk, node, 0, rec);
    if (flag < 0) return -1;
    if (!gate(flag)) return 0;
    int b = tail8(rec);
    // The item reads 2 as "true" and 0 as "false". Another byte, such as 1, is logged and gives
    // -1, with the value left empty by the copy_text above.
    if (b != 0 && b != 2) {
        Log_Output(0, 2069, "qlx_dec_ccr_autostart: could not found [0x%02X].", b);
        return -1;
    }
    copy_text(value, b == 2 ? "true" : "false", size);
    return flag;
}
