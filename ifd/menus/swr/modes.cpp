/*
 * Reads switcher set-up values, queues the self-diagnosis reads, and converts the operation-hours
 * and board-configuration rows. The direct readers ask the mirror and return a value at once,
 * while the queue functions only post framed reads and return before any answer. Both encoders
 * look up the row's switcher number in this panel's connection record, and a number found there
 * decides the host byte in place of the general routing. The board decoder turns a stored framed
 * read into hex text of the form the board encoder accepts.
 */
#include "menus/swr/modes.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/log.h"
#include "core/sendpace.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/info/selfdiag.h"
#include "menus/swr/header.h"
#include "menus/swr/std.h"
#include "menus/syspnl/sysconf.h"

namespace {

const int kModule = 7;
enum { kPnlModeSingle3G = 4, kMeConfigDsk = 3, kSelfDiagItem = 0x1B, kBoardConfig = 0x0A };

// Reads a set-up item of the given host; the byte at value_at of the answered message, 0 when
// the mirror holds nothing.
int read_setup_byte(int host, const uint8_t* addr, int n, int value_at)
{
    static uint8_t buf[BRIDGE_MSG_MAX];
    memset(buf, 0, sizeof buf);
    buf[0] = (uint8_t)host;
    buf[1] = QLX_PROTOCOL;
    buf[2] = (uint8_t)n;
    memcpy(buf + 3, addr, (size_t)n);
    // An unchanged bc means that the bridge appended no value. When it did, the value follows the
    // address, so value_at is 3 + n: 6 for three address bytes, 7 for four.
    if (qlx_bridgefunc_bufaccess(RD_DATA, buf) < 0 || buf[2] == n)
        return 0;
    return buf[value_at];
}

// Posts one framed read: a length word, then the message. With a sub the word is 7, bc is 4 and 9
// bytes go out; a negative sub selects the short form with word 6, bc 3 and 8 bytes, which leaves
// the sub byte off the end.
void queue_read(int host, int item, int sub)
{
    uint8_t f[9] = {0, 7, (uint8_t)host, QLX_PROTOCOL, 4, QLX_EA_SETUP, kSelfDiagItem,
                    (uint8_t)item, (uint8_t)sub};
    if (sub < 0) {
        f[1] = 6;
        f[4] = 3;
    }
    add_to_sendqueue(sub < 0 ? 8 : 9, f, 1);
}

void queue_range(int host, int item, int lo, int hi)
{
    for (int s = lo; s <= hi; s++) queue_read(host, item, s);
}

// The commands that carry no value and so are sent as a bare address.
bool read_id(ClientReqData_t* req)
{
    int id = req->cmdid;
    return id == QLX_CMD_ADD || id == QLX_CMD_REMOVE || id == QLX_CMD_GET || id == QLX_CMD_READ ||
           id == QLX_CMD_INITREAD;
}

// A whole hexadecimal number of up to 32 bits.
bool parse_hex32(const char* t, uint32_t* v)
{
    // Testing the first character keeps out the leading blanks and signs that strtoull would
    // accept. A 0x prefix still passes.
    if (!t || !*t || !isxdigit((unsigned char)*t)) return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long n = strtoull(t, &end, 16);
    // FFFFFFFF is the largest value taken; 100000000, trailing characters and a number too long
    // for strtoull are refused.
    if (errno || *end || n > 0xFFFFFFFFULL) return false;
    *v = (uint32_t)n;
    return true;
}

// Keeps length and bc in step. The header must be packed first, because byte 2 is the bc it wrote.
void append(CmdData_t* node, uint8_t b)
{
    node->data[node->length++] = b;
    node->data[2]++;
}

// Highest byte first: 0x12345678 goes out as 12 34 56 78.
void append32(CmdData_t* node, uint32_t v)
{
    for (int sh = 24; sh >= 0; sh -= 8) append(node, (uint8_t)(v >> sh));
}

// Host byte of the switcher numbered n in this panel's connection record: 1, 2, or 0 when the
// record does not list it.
int host_of(const ConnectionInfo_t* c, int n)
{
    // Zero is excluded because an empty slot in the record holds 0 and would otherwise match.
    if (n != 0 && n == c->host_id[CI_SWR1]) return QLX_HOST_SWR1;
    if (n != 0 && n == c->host_id[CI_SWR2]) return QLX_HOST_SWR2;
    return 0;
}

}  // namespace

int is_swr_singleproc3g() { return pnl_read_simulmode() == kPnlModeSingle3G ? 1 : 0; }

int qlx_read_videoformat(int host)
{
    const uint8_t a[] = {QLX_EA_SETUP, 0x10, 0x06};
    return read_setup_byte(host, a, 3, 6);
}

int qlx_read_aspect(int host, int index)
{
    const uint8_t a[] = {QLX_EA_SETUP, 0x10, 0x07, (uint8_t)index};
    return read_setup_byte(host, a, 4, 7);
}

// Asks switcher 1 whatever the routing says. An item the mirror cannot read counts as 0, so the
// answer is then "not DSK".
int is_meconfig_dskmode(int me)
{
    const uint8_t a[] = {QLX_EA_SETUP, 0x12, 10, (uint8_t)me};
    return read_setup_byte(QLX_HOST_SWR1, a, 4, 7) == kMeConfigDsk ? 1 : 0;
}

// Queues 161 reads in one call, so the values reach the mirror later; the 0 returned says nothing
// about the switcher's answers.
int swr_read_self_diagnosis(int host)
{
    for (int item = 0x00; item <= 0x0D; item++) {
        switch (item) {
        case 0x00: case 0x02: case 0x05: queue_range(host, item, 0, 31); break;
        case 0x01:
            queue_range(host, item, 0x01, 0x03);
            queue_range(host, item, 0x11, 0x13);
            // Five blocks of five subs, starting at 0x41, 0x51, 0x61, 0x71 and 0x81.
            for (int b = 0x41; b <= 0x81; b += 0x10) queue_range(host, item, b, b + 4);
            break;
        case 0x03: case 0x06: case 0x0B: case 0x0D: queue_range(host, item, 1, 4); break;
        case 0x04:
            queue_range(host, item, 0x01, 0x03);
            queue_range(host, item, 0x11, 0x13);
            queue_range(host, item, 0x21, 0x25);
            break;
        // These items have no sub address, so the short form of the read is used.
        case 0x07: case 0x08: case 0x09: queue_read(host, item, -1); break;
        case 0x0C: queue_range(host, item, 0, 3); break;
        default: break;  // 0x0A, the board configuration, is not read here
        }
    }
    return 0;
}

int swr_read_self_diag_ether(int host)
{
    queue_range(host, 0x0B, 1, 4);
    return 0;
}

// A write carries the unit, a zero byte and the hours in four bytes, which brings bc to 9 and the
// length to 12; a read is the bare header. Once the node exists *out is set, even when a bad value
// or an unknown command then gives -1, so the caller holds a node in that case too.
int selfdiag_enc_operation_hours(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp) return -1;
    const ConnectionInfo_t* c = sys_search_my_connection();
    if (!c) return -1;
    CmdData_t* node = (CmdData_t*)ifd_calloc(1, sizeof(CmdData_t));
    if (!node) return -1;
    *out = node;
    qlx_enc_pack_qlxheader(req, node);
    int h = host_of(c, req->num_arg1);
    if (h) node->data[0] = (uint8_t)h;
    int rc = 0;
    if (req->cmdid == QLX_CMD_PUT || req->cmdid == QLX_CMD_SET) {
        uint32_t unit = 0, hours = 0;
        if (!selfdiag_split_hours(req->value, &unit, &hours)) rc = -1;
        append(node, (uint8_t)unit);
        append(node, 0);
        append32(node, hours);
        // Set only after the header is packed, because the key offset is matched on a command byte
        // with this bit clear.
        node->data[4] |= QLX_WRITEBIT;
    } else if (!read_id(req)) {
        rc = -1;
    }
    // This may overwrite the host byte by the general routing, which is why the row's own host is
    // written again below. A number the record does not list (h is 0) keeps the routed host.
    qlx_update_cmddata_host(req, *out);
    if (h) node->data[0] = (uint8_t)h;  // the row names its switcher
    return rc;
}

// All checks come before the allocation, so *out is untouched whenever -1 is returned. The chain
// is not passed to qlx_update_cmddata_host, so the host from the record stands.
int qlx_enc_info_board_config(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp) return -1;
    const ConnectionInfo_t* c = sys_search_my_connection();
    if (!c) {
        Log_Output(3, kModule, "qlx_enc_info_board_config: sys_search_my_connection error.");
        return -1;
    }
    int n = req->num_arg1 & 0x0F;
    int h = host_of(c, n);
    if (!h) {
        Log_Output(3, kModule, "qlx_enc_info_board_config: target SWR%d is not available.", n);
        return -1;
    }
    bool put = req->cmdid == QLX_CMD_PUT || req->cmdid == QLX_CMD_SET;
    if (!put && !read_id(req)) return -1;
    uint32_t v = 0;
    if (put && !parse_hex32(req->value, &v)) return -1;
    CmdData_t* node = (CmdData_t*)ifd_calloc(1, sizeof(CmdData_t));
    if (!node) return -1;
    *out = node;
    qlx_enc_pack_qlxheader(req, node);
    node->data[0] = (uint8_t)h;
    // The read form ends here with bc 4; a write adds the four bitmap bytes and reaches bc 8.
    append(node, (uint8_t)req->num_arg2);
    if (put) {
        append32(node, v);
        node->data[4] |= QLX_WRITEBIT;
    }
    return 0;
}

int qlx_dec_info_board_config(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                              int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    if (value && size > 0) value[0] = 0;
    if (!blk || !node || blk->length < 2) return -1;
    // Only the first framed read of the block is used. Its length word does not count its own two
    // bytes, hence the + 2, and the sum must stay within the block.
    int n = (blk->cmd_array[0] << 8 | blk->cmd_array[1]) + 2;
    if (n > blk->length || qlx_dec_pack_qlxcommand(n, blk->cmd_array, rec, node) != 0) return -1;
    const ConnectionInfo_t* c = sys_search_my_connection();
    if (!c) {
        Log_Output(3, kModule, "qlx_dec_info_board_config: sys_search_my_connection error.");
        return -1;
    }
    int sw = node->num_arg1 & 0x0F;
    int h = host_of(c, sw);
    if (!h) {
        Log_Output(3, kModule, "qlx_dec_info_board_config: target SWR%d is not available.", sw);
        return -1;
    }
    // The item the read holds (its host is the one the record gave when the row was subscribed),
    // so that the pass may wait on that item's marks.
    rec[0] = blk->cmd_array[2];
    // Kept from before the read, because the bridge raises rec[2] by the size of the value.
    int bc = rec[2];
    int flag = qlx_bridgefunc_bufaccess(RD_DATA, rec);
    if (flag < 0) return -1;
    // With TallyMode off an item without the need-send mark is reported as 0, and the value text
    // stays empty as cleared at the start.
    if (!TallyMode && !(flag & BUFHEAD_NEEDSEND)) return 0;
    if (rec[2] <= bc) return -1;
    // The bitmap is the last four bytes the read counts.
    const uint8_t* d = rec + 3 + rec[2] - 4;
    char buf[16];
    // Two digits a byte with leading zeros: the bytes 00 00 01 2F give "0000012F", which
    // parse_hex32 reads back as the same number.
    snprintf(buf, sizeof buf, "%02X%02X%02X%02X", d[0], d[1], d[2], d[3]);
    if (value && size > 0) snprintf(value, (size_t)size, "%s", buf);
    return flag;
}

namespace {
// The decoder named here is one that returns 0 for an unmarked item while TallyMode is off.
const TallyGatedDecoders kBoardConfigGated{qlx_dec_info_board_config};
}  // namespace
