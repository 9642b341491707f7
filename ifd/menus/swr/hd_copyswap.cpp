/*
 * Builds switcher messages whose layout the standard encoders do not cover, and decodes the
 * answers of two of them. The encoders add nodes to the request's chain and set the target host
 * before they return, while the all-delete handlers build no chain and put framed messages
 * straight on the processor queue through queue_delete. Regions and keys share one numbering
 * across the file: bank regions count from 0x41 and keys from 0x12.
 */
#include "menus/swr/hd_copyswap.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bridge/access.h"
#include "core/alldelete.h"
#include "core/log.h"
#include "core/sendpace.h"
#include "core/subscribe.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/header.h"
#include "menus/swr/snapshot.h"
#include "menus/swr/std.h"
#include "menus/syspnl/sysconf.h"

using namespace swrhd;


namespace {

const int kModule = 7;



// The host-less message without cmd2 ([0][3][2][ea][cmd1]) in a fresh node.
CmdData_t* short_node(ClientReqData_t* req, CmdData_t** out)
{
    CmdData_t* node = add_node(out);
    if (!node) return nullptr;
    // The count byte 2 covers ea and cmd1. With no cmd2 in between, the first appended data byte
    // comes directly after cmd1.
    const uint8_t head[] = {0, QLX_PROTOCOL, 2, req->ea, (uint8_t)req->cmdargp->cmd1};
    memcpy(node->data, head, sizeof head);
    node->length = sizeof head;
    return node;
}

// Sets the host on the chain and passes rc through, so a refused request leaves by the same path
// as an accepted one.
int retarget(ClientReqData_t* req, CmdData_t** out, int rc)
{
    qlx_update_cmddata_host(req, *out);
    return rc;
}

// One framed all-delete message (13 bytes) on the processor queue.
void queue_delete(const uint8_t* body)
{
    // The count 11 is the host byte plus the ten bytes of body; with the two bytes before the host
    // this makes 13. In dual mode one message addresses both switchers.
    uint8_t framed[13] = {0, 11, (uint8_t)(qlx_is_dualmode() ? QLX_HOST_BOTH : QLX_HOST_SWR1)};
    memcpy(framed + 3, body, 10);
    add_to_sendqueue((int)sizeof framed, framed, SENDQUE_MODE_NORMAL1);
}

// Registers 1 to `last` of the bank regions (and their Sub regions with sub) for item `item`.
void delete_regions(uint8_t last, bool sub, uint8_t item)
{
    // The first pass names regions 0x41 to 0x44, the second, for Sub, 0x4D to 0x50: four messages
    // without sub, eight with it. The 8 in the body counts the bytes that follow it.
    for (int pass = 0; pass < (sub ? 2 : 1); ++pass)
        for (uint8_t r = 0; r < 4; ++r) {
            const uint8_t body[10] = {QLX_PROTOCOL, 8, 0x21, 0xD3, 0x89, 1, last, 0,
                                      (uint8_t)((pass ? 0x4D : 0x41) + r), item};
            queue_delete(body);
        }
}


}  // namespace

// Accepts put and set only. The value is "op,p1,...,p6"; the operation goes into cmd2 and the
// parameters it uses follow as data bytes.
int qlx_enc_copyswap(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp) return -1;
    if (!put_or_set(req->cmdid)) return retarget(req, out, -1);
    CmdData_t* node = add_node(out);
    if (!node) return -1;
    qlx_enc_pack_qlxheader(req, node);
    node->data[3] = QLX_EA_SETUP;
    // op and p1 to p6; a missing field reads 0.
    long f[7] = {0, 0, 0, 0, 0, 0, 0};
    const char* p = req->value;
    for (int i = 0; i < 7 && p; ++i) {
        // strtol stops at the comma, so an empty field reads 0 and fields after the seventh are
        // ignored. "8,1,2" gives op 8, p1 1, p2 2 and 0 for the rest.
        f[i] = strtol(p, nullptr, 10);
        p = strchr(p, ',');
        if (p) ++p;
    }
    uint8_t cmd2 = (uint8_t)f[0];
    // num_arg1 1 selects the operation one above the text's: op 2 is sent as 3. num_arg1 2 fixes
    // 0xFF whatever the text says.
    if (req->num_arg1 == 1) cmd2 = (uint8_t)(f[0] + 1);
    else if (req->num_arg1 == 2) cmd2 = 0xFF;
    node->data[5] = cmd2;
    // Read as signed, 0xFF becomes -1, the operation without parameters. Accepted are -1 to 9, 12
    // and 13.
    int op = (int8_t)cmd2;
    if (op == 10 || op == 11 || op >= 14 || op <= -2) {
        Log_Output(3, kModule, "qlx_enc_copyswap: no copy/swap operation [%d].", op);
        return retarget(req, out, -1);
    }
    static const int kTwo[] = {1, 4}, kFour[] = {1, 2, 4, 5}, kSix[] = {1, 2, 3, 4, 5, 6};
    const int* params = kFour;
    int count = 4;
    // Operations 0 and 1 send p1 and p4, 8 and 9 send all six, -1 sends none, and the rest send
    // p1, p2, p4 and p5. So "3,1,2,0,5,6" sends 1, 2, 5, 6 and skips p3.
    if (op == 0 || op == 1) params = kTwo, count = 2;
    else if (op == 8 || op == 9) params = kSix, count = 6;
    else if (op == -1) count = 0;
    for (int i = 0; i < count; ++i) append(node, (uint8_t)f[params[i]]);
    node->data[4] |= QLX_WRITEBIT;
    return retarget(req, out, 0);
}

int qlx_enc_byte_miscgpienable(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    CmdData_t* node = short_node(req, out);
    if (!node) return -1;
    int rc = 0, id = req->cmdid;
    if (put_or_set(id)) {
        rc = put_byte(node, req->value);
    } else if (id == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
    }
    return retarget(req, out, rc);
}

// A put or set is a read-modify-write of one shared byte: the current byte is read from the
// switcher's item, the bit in num_arg1 is changed, and the whole byte is written back.
int qlx_enc_byte_miscremoteenable(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    CmdData_t* node = short_node(req, out);
    if (!node) return -1;
    int rc = 0, id = req->cmdid;
    if (put_or_set(id)) {
        // Each remote port is one bit of the switcher's enable byte: keep the others.
        uint8_t host = QLX_HOST_SWR1, rec[BRIDGE_MSG_MAX];
        qlx_get_real_hostid(&host, req->ea, node->data[4]);
        // The address uses the command before the write bit is set further down, so it names the
        // item as a read does.
        const uint8_t a[] = {req->ea, node->data[4]};
        int cur = read_item(host, a, 2, rec) > 0 ? tail8(rec) : 0;
        // With the byte at 0x05, "Enable" for bit 0x02 gives 0x07 and "Disable" for bit 0x04 gives
        // 0x01. Another text returns -1.
        if (strcmp(req->value, "Enable") == 0) cur |= req->num_arg1;
        else if (strcmp(req->value, "Disable") == 0) cur &= ~req->num_arg1;
        else rc = -1;
        append(node, (uint8_t)cur);
    }
    if (put_or_set(id) || id == QLX_CMD_ASSIGN) node->data[4] |= QLX_WRITEBIT;
    return retarget(req, out, rc);
}

int qlx_dec_byte_miscremoteenable(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                  int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    int flag = framed_read(blk, node, 0, rec);
    if (flag < 0 || !node) return -1;
    // num_arg1 is the same bit mask that the encoder changes, so each port's row picks its own bit
    // out of the shared byte.
    if (gate(flag))
        copy_text(value, (tail8(rec) & node->num_arg1) ? "Enable" : "Disable", size);
    return flag;
}

int qlx_enc_default(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !put_or_set(req->cmdid)) return -1;
    uint32_t regions = 0;
    get_ss_main_region(req->value, &regions, 1);
    for (int b = 0; b < 16; ++b) {
        // Each set bit of the bitmap is one key, four to a bank. Bit 6 is bank 6 / 4 = 1 and key 6
        // % 4 = 2, sent as 0x42 and 0x14. With no bit set nothing is built and the result is 0.
        if (!(regions >> b & 1)) continue;
        CmdData_t* node = add_node(out);
        if (!node) return -1;
        qlx_enc_pack_qlxheader(req, node);
        node->data[3] = QLX_EA_SETUP;
        node->data[4] |= QLX_WRITEBIT;
        append(node, (uint8_t)((b / 4 + 1) | 0x40));  // region code of the bank
        append(node, (uint8_t)(b % 4 + 18));          // its key
        // Works on this node rather than on the head of the chain, so that each message of the
        // loop gets its host.
        qlx_update_cmddata_host(req, node);
    }
    return 0;
}

int qlx_enc_xpt_assign_short(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp) return -1;
    CmdData_t* node = short_node(req, out);
    if (!node) return -1;
    int id = req->cmdid, rc = 0;
    // An assign is refused here, as are ids outside byte_ids and reads that refused_read turns
    // down.
    if (id == QLX_CMD_ASSIGN || !byte_ids(id) || refused_read(req, "qlx_enc_xpt_assign_short"))
        return retarget(req, out, -1);
    if (put_or_set(id)) {
        // "<n>" a source, "<n>,KeySrc" (or "<n>KeySrc") a key source; nothing else.
        std::string v = req->value;
        size_t digits = 0;
        while (digits < v.size() && isdigit((unsigned char)v[digits])) ++digits;
        std::string rest = v.substr(digits);
        bool key = rest == "KeySrc" || rest == ",KeySrc";
        long n = 0;
        // Refuses text without leading digits, any suffix but the two key-source forms, and
        // numbers above 0x3FFF, which would run into the bits that mark a key source.
        if (!digits || (!rest.empty() && !key) ||
            !plain_number(v.substr(0, digits).c_str(), &n) || n > 0x3FFF) {
            Log_Output(3, kModule, "qlx_enc_xpt_assign_short: no source [%s].", req->value);
            return retarget(req, out, -1);
        }
        // Subtracting 0x8000 sets the top bit of the 16-bit word: "12,KeySrc" becomes 12 - 32768,
        // sent as 0x800C. The decoder turns this back into "12,KeySrc".
        if (key) n -= 0x8000;
        append16(node, (uint16_t)n);
        node->data[4] |= QLX_WRITEBIT;
    }
    return retarget(req, out, rc);
}

int qlx_dec_xpt_assign_short(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    int flag = framed_read(blk, node, 0, rec);
    if (flag < 0) return -1;
    if (!gate(flag)) return 0;
    uint16_t w = tail16(rec);
    char buf[32];
    // The top bit chooses the suffix and the low 14 bits are the source number; bit 14 is not
    // shown.
    snprintf(buf, sizeof buf, (w & 0x8000) ? "%d,KeySrc" : "%d", w & 0x3FFF);
    copy_text(value, buf, size);
    return 0;
}

int alldelete_enc_snapshot_swr(ClientReqData_t* req)
{
    // Registers 1 to 99 of the bank regions, with their Sub regions when asked.
    uint8_t regions = req && req->num_arg1 ? 0xFF : 0x0F;
    // One message covers registers 1 to 0x63 (99) for all regions at once, because the region byte
    // is a bitmap here: 0x0F is the four banks, 0xFF adds the Sub regions. A null request means
    // the banks alone.
    const uint8_t body[10] = {QLX_PROTOCOL, 8, 0x21, 0x88, 0x89, 1, 0x63, 0, regions, 0xFF};
    queue_delete(body);
    return 0;
}

int alldelete_enc_wipesnapshot(ClientReqData_t* req, CmdData_t**)
{
    if (!alldelete_isputtrue(req)) return -1;
    // Registers 1 to 10 of item 0x24; the effects-unit wipe handler below differs only in using
    // item 0x25.
    delete_regions(0x0A, req->num_arg1 != 0, 0x24);
    return 0;
}

int alldelete_enc_fxuwipesnapshot(ClientReqData_t* req, CmdData_t**)
{
    if (!alldelete_isputtrue(req)) return -1;
    delete_regions(0x0A, req->num_arg1 != 0, 0x25);
    return 0;
}

int alldelete_enc_keysnapshot(ClientReqData_t* req, CmdData_t**)
{
    if (!alldelete_isputtrue(req)) return -1;
    // Four banks times four keys give sixteen messages, each clearing registers 1 to 4 of one key,
    // from 0x41/0x12 to 0x44/0x15.
    for (uint8_t r = 0; r < 4; ++r)
        for (uint8_t k = 0; k < 4; ++k) {
            const uint8_t body[10] = {QLX_PROTOCOL, 8, 0x21, 0xD3, 0x89, 1, 4, 0,
                                      (uint8_t)(0x41 + r), (uint8_t)(0x12 + k)};
            queue_delete(body);
        }
    return 0;
}


// The crosspoint assignment answers only for its marked item.
static TallyGatedDecoders gXptAssignGated({qlx_dec_xpt_assign_short});
