#pragma once
// Switcher messages: the command header QlxHeader_t, the key-id offsets on the command byte,
// the choice of the destination switcher (1, 2 or both) from the system mode, this panel's
// connection record, the set-up target and the path's host prefix, the re-targeting and split of
// encoded chains, the turn of a stored subscription read back into a mirror read, and the small
// mirror readers other handlers use for an item's current value.
#include <cstdint>

#include "core/tree.h"

struct CmdString_t;

// The switcher message head as it travels (one byte a field, no padding). The message goes on
// with further address bytes and then the value; bc counts every byte after itself.
struct QlxHeader_t {
    uint8_t host;      // 1 switcher 1, 2 switcher 2, 0x80 both
    uint8_t protocol;  // always QLX_PROTOCOL
    uint8_t bc;
    uint8_t ea;        // bank or block
    uint8_t cmd1;      // bit 7: write
    uint8_t cmd2;      // absent in the short form
};
static_assert(sizeof(QlxHeader_t) == 6, "switcher header layout");

enum {
    QLX_HOST_SWR1 = 1,
    QLX_HOST_SWR2 = 2,
    QLX_HOST_BOTH = 0x80,
    QLX_PROTOCOL = 3,
    QLX_WRITEBIT = 0x80,
    QLX_EA_SETUP = 0x20,
};

// Routing flags of ClientReqData_t::sendhostinfo, and the host map (send host) values.
enum {
    QLX_SENDHOST_KEEP = 0x1000,         // keep the host the header packer chose
    QLX_SENDHOST_SETUPTARGET = 0x2000,  // route by the set-up target
    QLX_SENDHOST_SPLIT = 0x8000,        // one message per switcher instead of host 0x80
    QLX_HOSTMAP_SWR1 = 0x10,
    QLX_HOSTMAP_SWR2 = 0x20,
    QLX_HOSTMAP_BOTH = 0x30,
};

// Header packers: write at the start of a fresh node (length 0) and raise its length by the
// bytes written. 0, or -1 for a missing request, row or node.
int qlx_enc_pack_qlxheader(ClientReqData_t* req, CmdData_t* node);
int qlx_enc_pack_qlxheader_nocmd2(ClientReqData_t* req, CmdData_t* node);
// As qlx_enc_pack_qlxheader but byte 0 keeps what the node holds.
int qlx_enc_pack_qlxheader_nohost(ClientReqData_t* req, CmdData_t* node);

// Key-id offset on a command byte (write bit clear), in place. 0, or -1 when the command takes
// no key offset (byte unchanged).
int qlx_extract_keyid(uint8_t* cmd, int keyid);

// The host for a header or a mirror read. 0, or -1 without this panel's connection record
// (host 1 written). Where no rule decides, *host keeps its value.
int qlx_get_real_hostid(uint8_t* host, int ea, int cmd1);
// The send host (host map) of a finished chain; 0, or -1 without a connection record (0x10).
int qlx_get_real_sendhostid(uint16_t* hostmap, const ClientReqData_t* req);
// Re-targets every node of the chain by the host map and, when the request asks for a split,
// turns each host-0x80 node into a host-1 node followed by a copy for host 2. Returns the
// number of nodes counted (copies included); 0 for a missing request or chain.
int qlx_create_commands_hostmap(const ClientReqData_t* req, CmdData_t* chain, uint16_t hostmap);
// qlx_create_commands_hostmap with the request's send host; 0 for an empty chain or send host 0.
int qlx_update_cmddata_host(const ClientReqData_t* req, CmdData_t* chain);
// Moves *chain to the last node and returns the number of nodes; 0 (pointer unchanged) for a
// missing pointer or an empty chain.
int qlx_get_cmddata_end(CmdData_t** chain);

// Reference host of a subscribed item read from the mirror, from the routing the path node kept.
// 0, or -1 (host unchanged).
int qlx_get_real_refhostid(const CmdString_t* node, uint8_t* host);
// One stored framed read ([u16 big-endian length][message]) of framedlen bytes into a mirror
// read message at out (room for BRIDGE_MSG_MAX bytes), host adjusted for the path node. 0, or
// -1 when the length word disagrees or the message does not fit (nothing written).
int qlx_dec_pack_qlxcommand(int framedlen, const uint8_t* framed, uint8_t* out,
                            const CmdString_t* node);

// Wraps the node's message into the default-recall form: host, 3, bc + 4, 0x20, 0x85, 0x01,
// then the old bc byte and everything after it. 0, or -1 when the wrapped form does not fit.
int qlx_wrap_defaultrecall(CmdData_t* node);

// Mirror readers, given the message bytes from the protocol byte on (protocol, bc, address
// bytes). An item the mirror cannot read gives 0 (zero bytes copied).
// qlx_read_data1 also stores the value byte right after cmd2 (given byte 5).
int qlx_read_data1(uint8_t* given);
int qlx_read_data3(const uint8_t* given, uint8_t* dst);
int qlx_read_data4(const uint8_t* given);
int qlx_read_data6(const uint8_t* given, uint8_t* dst);
int qlx_read_data18(const uint8_t* given, uint8_t* dst);

// Switchers run as dual processors: the panel's system operation mode is Dual Proc.
int is_swr_dualprocmode();
// Dual mode of the routing: Dual Simul or dual processors.
int qlx_is_dualmode();
