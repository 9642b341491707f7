/*
 * Builds the head of switcher messages, decides which switcher each one goes to, and reads current
 * item values back from the mirror. An encoder packs a header into a fresh node, appends its
 * address and value bytes, then can hand the chain to qlx_update_cmddata_host, which may overwrite
 * the host byte and split a message for both switchers into two. Send host and reference host
 * share one set of routing rules, so a subscribed read follows the same routing as the row's
 * messages. The mirror readers go through one lookup and each keep a static buffer, so none of
 * them is reentrant.
 */
#include "menus/swr/header.h"

#include <cstring>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/log.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/syspnl/sysconf.h"

namespace {

const int kModule = 7;

// Both values count as dual for routing in qlx_is_dualmode, while is_swr_dualprocmode accepts 3
// alone.
enum { kPnlModeDualSimul = 2, kPnlModeDualProc = 3 };

uint8_t row_cmd1(const ClientReqData_t* req) { return (uint8_t)(req->cmdargp->cmd1 & 0xFF); }
uint8_t row_cmd2(const ClientReqData_t* req) { return (uint8_t)(req->cmdargp->cmd2 & 0xFF); }

bool packable(const ClientReqData_t* req, const CmdData_t* node)
{
    return req && req->cmdargp && node;
}

// Command byte of the row with the request's key offset.
uint8_t keyed_cmd1(const ClientReqData_t* req)
{
    uint8_t c = row_cmd1(req);
    // A -1 here only means that the command takes no key offset; the byte then goes out as the row
    // has it.
    if (req->keyid != 0)
        qlx_extract_keyid(&c, req->keyid);
    return c;
}

// The header host. A host that no rule decides starts as switcher 1: a fresh node's 0 would
// be the panel's host and send a switcher message down the panel link.
uint8_t header_host(const ClientReqData_t* req)
{
    uint8_t host = QLX_HOST_SWR1;
    qlx_get_real_hostid(&host, req->ea, row_cmd1(req));
    return host;
}

// Connection record to a host map (0x10 SWR1, 0x20 SWR2). false without a record.
bool connection_map(uint16_t* map)
{
    const ConnectionInfo_t* c = sys_search_my_connection();
    if (!c)
        return false;
    *map = (uint16_t)((c->host_id[0] ? QLX_HOSTMAP_SWR1 : 0) | (c->host_id[1] ? QLX_HOSTMAP_SWR2 : 0));
    // A record with both ids zero still returns true, with map 0, so callers must handle a map
    // that names no switcher.
    return true;
}

uint16_t target_map()
{
    switch (sys_read_setuptarget(nullptr)) {
    case 1: return QLX_HOSTMAP_SWR1;
    case 2: return QLX_HOSTMAP_SWR2;
    case 3: return QLX_HOSTMAP_BOTH;
    // With 0 the chain's host bytes are left alone, unless the path's host prefix replaces the
    // map.
    default: return 0;
    }
}

// The routing rules shared by the send host and the reference host (steps 2 and 3 of both).
// false when the connection record is missing (*map untouched).
bool routed_map(uint16_t sendhostinfo, uint16_t* map)
{
    if (!qlx_is_dualmode()) {
        *map = QLX_HOSTMAP_SWR1;
        return true;
    }
    // The two flag bits are compared together: a value with both 0x1000 and 0x2000 set matches
    // neither rule and falls through to the connection record.
    if ((sendhostinfo & 0x3000) == QLX_SENDHOST_SETUPTARGET) {
        *map = target_map();
        return true;
    }
    return connection_map(map);
}

// The host prefix of the path, bits 4-5 (the effects-unit bits do not route switchers).
uint16_t prefix_map(uint16_t hostinfo) { return (uint16_t)(hostinfo & QLX_HOSTMAP_BOTH); }

}  // namespace

int is_swr_dualprocmode() { return pnl_read_simulmode() == kPnlModeDualProc ? 1 : 0; }

// Asked for by every switcher decode: the panel's mode is read once.
int qlx_is_dualmode()
{
    const int mode = pnl_read_simulmode();
    return mode == kPnlModeDualSimul || mode == kPnlModeDualProc ? 1 : 0;
}

// The step between keys depends on the command group. With keyid 2, 0x31 becomes 0x41 (8 a key),
// 0x50 becomes 0x52 (1 a key) and 0x62 becomes 0x6A (4 a key). The ranges are tested without the
// write bit, so the offset must be applied before that bit is set.
int qlx_extract_keyid(uint8_t* cmd, int keyid)
{
    uint8_t c = *cmd;
    if (c >= 0x30 && c <= 0x35)
        *cmd = (uint8_t)(c + 8 * keyid);
    else if (c == 0x50)
        *cmd = (uint8_t)(c + keyid);
    else if (c == 0x60 || c == 0x62)
        *cmd = (uint8_t)(c + 4 * keyid);
    else
        return -1;
    return 0;
}

int qlx_get_real_hostid(uint8_t* host, int ea, int cmd1)
{
    if (!qlx_is_dualmode()) {
        *host = QLX_HOST_SWR1;
        return 0;
    }
    if (ea == QLX_EA_SETUP) {
        // The mask makes 0x10 and 0x90 alike. The set-up target does not apply to them and *host
        // keeps the caller's value, which is switcher 1 from both header_host and mirror_read.
        if ((cmd1 & 0x7F) == 0x10)
            return 0;
        switch (sys_read_setuptarget(nullptr)) {
        case 1: *host = QLX_HOST_SWR1; break;
        case 2: *host = QLX_HOST_SWR2; break;
        case 3: *host = QLX_HOST_BOTH; break;
        default: break;
        }
        return 0;
    }
    uint16_t map = 0;
    if (!connection_map(&map)) {
        Log_Output(3, kModule, "sys_enc_singlesimul: sys_search_my_connection error.");
        *host = QLX_HOST_SWR1;
        return -1;
    }
    // A map of 0 matches no branch, so *host stays as the caller set it.
    if (map == QLX_HOSTMAP_SWR1)
        *host = QLX_HOST_SWR1;
    else if (map == QLX_HOSTMAP_SWR2)
        *host = QLX_HOST_SWR2;
    else if (map == QLX_HOSTMAP_BOTH)
        *host = QLX_HOST_BOTH;
    return 0;
}

int qlx_enc_pack_qlxheader(ClientReqData_t* req, CmdData_t* node)
{
    if (!packable(req, node))
        return -1;
    node->data[0] = header_host(req);
    // This call adds all 6 bytes to the length, byte 0 included, so the length must not be raised
    // here as well.
    return qlx_enc_pack_qlxheader_nohost(req, node);
}

int qlx_enc_pack_qlxheader_nohost(ClientReqData_t* req, CmdData_t* node)
{
    if (!packable(req, node))
        return -1;
    uint8_t* p = node->data;
    p[1] = QLX_PROTOCOL;
    // Counts ea, cmd1 and cmd2. Code that appends bytes later must raise both this count and the
    // node's length, which stays bc + 3.
    p[2] = 3;
    p[3] = req->ea;
    p[4] = keyed_cmd1(req);
    p[5] = row_cmd2(req);
    node->length = (uint16_t)(node->length + 6);
    return 0;
}

int qlx_enc_pack_qlxheader_nocmd2(ClientReqData_t* req, CmdData_t* node)
{
    if (!packable(req, node))
        return -1;
    uint8_t* p = node->data;
    p[0] = header_host(req);
    p[1] = QLX_PROTOCOL;
    p[2] = 2;
    p[3] = req->ea;
    p[4] = keyed_cmd1(req);
    node->length = (uint16_t)(node->length + 5);
    return 0;
}

int qlx_get_real_sendhostid(uint16_t* hostmap, const ClientReqData_t* req)
{
    *hostmap = 0;
    // The map stays 0, which qlx_update_cmddata_host reads as "do not touch the chain".
    if ((req->sendhostinfo & 0x3000) == QLX_SENDHOST_KEEP)
        return 0;
    int rc = 0;
    uint16_t map = 0;
    if (!routed_map(req->sendhostinfo, &map)) {
        Log_Output(3, kModule, "qlx_get_real_sendhostid: sys_search_my_connection error.");
        map = QLX_HOSTMAP_SWR1;
        rc = -1;
    }
    // The path's prefix has the last word, even outside dual mode: a routed map of 0x30 with
    // prefix 0x10 gives 0x10, and a single-mode 0x10 with prefix 0x20 gives 0x20.
    uint16_t prefix = prefix_map(req->hostinfo);
    if (prefix != 0 && prefix != map)
        map = prefix;
    *hostmap = map;
    return rc;
}

int qlx_create_commands_hostmap(const ClientReqData_t* req, CmdData_t* chain, uint16_t hostmap)
{
    if (!req || !chain)
        return 0;
    int count = 0;
    for (CmdData_t* n = chain; n; n = n->next) {
        ++count;
        // An empty node has no host byte to set, but it is still counted.
        if (n->length == 0)
            continue;
        switch (hostmap & QLX_HOSTMAP_BOTH) {
        case QLX_HOSTMAP_BOTH: n->data[0] = QLX_HOST_BOTH; break;
        case QLX_HOSTMAP_SWR2: n->data[0] = QLX_HOST_SWR2; break;
        case QLX_HOSTMAP_SWR1: n->data[0] = QLX_HOST_SWR1; break;
        default: break;
        }
    }
    if (!(req->sendhostinfo & QLX_SENDHOST_SPLIT))
        return count;
    // The split runs after the re-targeting because it looks for the host byte 0x80 written above.
    // One node with map 0x30 thus ends as two nodes, host 1 then host 2, and the count is 2.
    for (CmdData_t* n = chain; n; n = n->next) {
        if (n->length == 0 || n->data[0] != QLX_HOST_BOTH)
            continue;
        n->data[0] = QLX_HOST_SWR1;
        CmdData_t* copy = (CmdData_t*)ifd_malloc(sizeof(CmdData_t));
        copy->length = n->length;
        memcpy(copy->data, n->data, n->length);
        copy->data[0] = QLX_HOST_SWR2;
        copy->next = n->next;
        n->next = copy;
        n = copy;  // the copy is host 2 already; go on after it
        ++count;
    }
    return count;
}

int qlx_update_cmddata_host(const ClientReqData_t* req, CmdData_t* chain)
{
    if (!req || !chain)
        return 0;
    uint16_t map = 0;
    // The return code can be ignored: without a connection record the map is already set to the
    // switcher 1 fallback or to the path's prefix.
    qlx_get_real_sendhostid(&map, req);
    if (map == 0)
        return 0;
    return qlx_create_commands_hostmap(req, chain, map);
}

// The caller's own pointer is moved, so the head of the chain must be kept elsewhere.
int qlx_get_cmddata_end(CmdData_t** chain)
{
    if (!chain || !*chain)
        return 0;
    int count = 1;
    while ((*chain)->next) {
        *chain = (*chain)->next;
        ++count;
    }
    return count;
}

int qlx_get_real_refhostid(const CmdString_t* node, uint8_t* host)
{
    if (!node || !host)
        return -1;
    uint16_t map = QLX_HOSTMAP_SWR1;
    // Here *host is input too: the host byte stored with the read is turned into a map, so that
    // the path's prefix can still override it.
    if ((node->sendhostinfo & 0x3000) == QLX_SENDHOST_KEEP) {
        switch (*host) {
        case QLX_HOST_SWR1: map = QLX_HOSTMAP_SWR1; break;
        case QLX_HOST_SWR2: map = QLX_HOSTMAP_SWR2; break;
        case QLX_HOST_BOTH: map = QLX_HOSTMAP_BOTH; break;
        default: return -1;
        }
    } else if (!routed_map(node->sendhostinfo, &map)) {
        Log_Output(3, kModule, "qlx_get_real_refhostid: sys_search_my_connection error.");
        return -1;
    }
    uint16_t prefix = prefix_map(node->hostinfo);
    if (prefix != 0 && prefix != map)
        map = prefix;
    // The tests run from the largest map down because each one is a lower bound. A map of 0 passes
    // none of them and leaves *host unchanged.
    if (map >= QLX_HOSTMAP_BOTH)
        *host = QLX_HOST_BOTH;
    else if (map >= QLX_HOSTMAP_SWR2)
        *host = QLX_HOST_SWR2;
    else if (map >= QLX_HOSTMAP_SWR1)
        *host = QLX_HOST_SWR1;
    return 0;
}

int qlx_dec_pack_qlxcommand(int framedlen, const uint8_t* framed, uint8_t* out,
                            const CmdString_t* node)
{
    if (!framed || !out || framedlen < 2)
        return -1;
    // The length word does not count itself. The 9 bytes 00 07 01 03 04 20 1B 00 05 give word 7,
    // equal to 9 - 2, and the message's bc of 4 fits since 3 + 4 is 7.
    int word = framed[0] << 8 | framed[1];
    if (word != framedlen - 2) {
        Log_Output(3, kModule,
                   "qlx_dec_pack_qlxcommand: bc [%d] != length [%d], might be analyzed by another "
                   "function.",
                   word, framedlen - 2);
        return -1;
    }
    // A message needs host, protocol and bc, and the read must leave room for the value the
    // bridge appends.
    if (word < 3 || word > BRIDGE_MSG_MAX - 64 || 3 + framed[4] > word)
        return -1;
    out[0] = framed[2];
    // If no reference host can be found, the stored host byte stays in place and the read goes on
    // with it.
    qlx_get_real_refhostid(node, &out[0]);
    memcpy(out + 1, framed + 3, (size_t)(word - 1));
    return 0;
}

// A 6-byte message host, 3, 3, ea, cmd1, cmd2 becomes the 10 bytes host, 3, 7, 0x20, 0x85, 0x01,
// 3, ea, cmd1, cmd2. The tail has to move first, since the new bytes land on its old place.
int qlx_wrap_defaultrecall(CmdData_t* node)
{
    if (!node || node->length < 3)
        return -1;
    uint8_t* p = node->data;
    int bc = p[2];
    // The new bc must fit in one byte, the node must really hold all the bytes its bc claims, and
    // the longer message must fit in the node.
    if (bc + 4 > 0xFF || 3 + bc > node->length || node->length + 4 > CMDDATA_SIZE)
        return -1;
    // The old bc byte and what follows move up by four.
    memmove(p + 6, p + 2, (size_t)(node->length - 2));
    p[1] = QLX_PROTOCOL;
    p[2] = (uint8_t)(bc + 4);
    p[3] = QLX_EA_SETUP;
    p[4] = 0x85;
    p[5] = 0x01;
    node->length = (uint16_t)(node->length + 4);
    return 0;
}

namespace {

// Reads the item the given bytes address from the mirror; the value lands at the returned
// pointer (null when the bridge cannot read it). buf is the reader's own static buffer.
const uint8_t* mirror_read(const uint8_t* given, uint8_t* buf)
{
    int bc = given[1];
    memset(buf, 0, BRIDGE_MSG_MAX);
    buf[0] = QLX_HOST_SWR1;
    // The host rules need ea and cmd1, which are present only from two address bytes on; a shorter
    // address is read from switcher 1.
    if (bc >= 2)
        qlx_get_real_hostid(&buf[0], given[2], given[3]);
    memcpy(buf + 1, given, (size_t)(2 + bc));
    // The bridge appends the value and raises bc by its size, so an unchanged bc means that no
    // value came back. The value starts right after the address, at 3 + the old bc.
    if (qlx_bridgefunc_bufaccess(RD_DATA, buf) < 0 || buf[2] == bc)
        return nullptr;
    return buf + 3 + bc;
}

// The buffer is cleared before each read, so bytes the bridge does not write are copied as 0.
void read_bytes(const uint8_t* given, uint8_t* buf, uint8_t* dst, int n)
{
    const uint8_t* v = mirror_read(given, buf);
    if (v)
        memcpy(dst, v, (size_t)n);
    else
        memset(dst, 0, (size_t)n);
}

}  // namespace

// The given array needs room for at least 6 bytes. Byte 5 is written on a failed read too, as 0.
int qlx_read_data1(uint8_t* given)
{
    static uint8_t buf[BRIDGE_MSG_MAX];
    const uint8_t* v = mirror_read(given, buf);
    uint8_t b = v ? v[0] : 0;
    given[5] = b;
    return b;
}

int qlx_read_data3(const uint8_t* given, uint8_t* dst)
{
    static uint8_t buf[BRIDGE_MSG_MAX];
    read_bytes(given, buf, dst, 3);
    return 0;
}

// A result of 0 can mean a stored 0 or a failed read; the caller cannot tell them apart.
int qlx_read_data4(const uint8_t* given)
{
    static uint8_t buf[BRIDGE_MSG_MAX];
    const uint8_t* v = mirror_read(given, buf);
    if (!v)
        return 0;
    // The value may start at an odd address in the buffer, so it is copied out and not read
    // through an int pointer.
    int32_t x;
    memcpy(&x, v, 4);  // host order, as the mirror holds it
    return x;
}

int qlx_read_data6(const uint8_t* given, uint8_t* dst)
{
    static uint8_t buf[BRIDGE_MSG_MAX];
    read_bytes(given, buf, dst, 6);
    return 0;
}

int qlx_read_data18(const uint8_t* given, uint8_t* dst)
{
    static uint8_t buf[BRIDGE_MSG_MAX];
    read_bytes(given, buf, dst, 18);
    return 0;
}
