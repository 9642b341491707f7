#pragma once
// Control-panel messages (PnlHeader_t, see headers.h): the head packer, the standard byte and
// 16-bit encoders and decoders, the special forms (common knobs, effects-unit channel
// information, top menu, IP address, version information), the byte and 16-bit conversions,
// the item readers of the list and set-up decoders, the single-item reads and the mode
// predicates.
//
// Conversions take the message from its protocol byte (message byte 1): direction 1 writes at
// the next free byte (message byte length + 4) and leaves count and length to the caller;
// direction 2 reads the record's last byte(s).
#include <cstdint>

#include "bridge/pnl_items.h"
#include "core/subscribe.h"
#include "core/tree.h"
#include "menus/fxupnl/headers.h"
#include "menus/fxupnl/pnl_values.h"

enum { PNL_CONV_TOMSG = 1, PNL_CONV_TOTEXT = 2 };

// Bytes 0-7 of a head at the node's end (host 0, protocol 4, length 4, the request's aid, the
// row's cmd1); count + 8. 0.
int pnl_pack_pnlheader(const ClientReqData_t* req, CmdData_t* node);

int pnl_enc_byte_multiple_cmd(ClientReqData_t* req, CmdData_t** out, const uint16_t* cmds,
                              int count);
int pnl_enc_short_multiple_cmd(ClientReqData_t* req, CmdData_t** out, const uint16_t* cmds,
                               int count);
int pnl_enc_byte_std(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_short_std(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_byte_std_with_numarg1(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_commonknob(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_fxurefch(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_fxuselch(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_topmenu(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_ipaddr(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_versioninfo(ClientReqData_t* req, CmdData_t** out);

int pnl_dec_byte_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_short_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_commonknob(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_fxurefch(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_fxuselch(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_topmenu(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_ipaddr(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_versioninfo(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Copies a stored framed command ([u16 count][message]) into rec (BRIDGE_MSG_MAX bytes); n
// must be count + 2. 0, or -1 (logged) when the count, the message's own length field or the
// record's room disagree.
int pnl_dec_pack_pnlcommand(int n, const uint8_t* stored, uint8_t* rec);

// The stored read of a subscription block (its first framed command) as a record from the
// panel mirror (RD_DATA). The item's flag, or -1 (logged under who) when it cannot be rebuilt.
int pnl_dec_read_record(ClientReqDataQueue_t* blk, uint8_t* rec, const char* who);

// The (aid, command) byte conversion: a table, a plain number (fmt "%u" or "%d") or none.
struct PnlByteConv_t {
    const ValEntry_t* table;  // null: plain number
    const char* fmt;
};
// The conversion of (aid, command & 0x7FFF), or null.
const PnlByteConv_t* pnl_byte_conversion(int aid, int cmd);
int pnl_convert_byte_std(uint8_t* msg, char* text, int dir, int size);
int pnl_convert_short_std(uint8_t* msg, char* text, int dir, int scvindex, int size);

// Item readers: (stored framed command, out[, size]) -> 0 changed, 1 unchanged, -1.
int pnl_dec_shotbox_attribute(const uint8_t* stored, uint8_t* out);
int pnl_dec_shotbox_label(const uint8_t* stored, char* out);
int pnl_dec_shotbox_contents(const uint8_t* stored, uint8_t* out);
int pnl_dec_ms_snapshot_register_list_attr(const uint8_t* stored, uint8_t* out);
int pnl_dec_ms_snapshot_register_list_label(const uint8_t* stored, char* out);
int pnl_dec_ms_snapshot_register_list_contents(const uint8_t* stored, uint8_t* out);
int pnl_dec_xptassign(const uint8_t* stored, uint16_t* out);
int pnl_dec_xpttableassign(const uint8_t* stored, uint8_t* out);
int pnl_dec_auxassign(const uint8_t* stored, uint16_t* out);
int pnl_dec_byte_std_setup(const uint8_t* stored, char* out, int size);
int pnl_dec_short_std_setup(const uint8_t* stored, uint16_t* out);
// The whole record of a stored read's item in rec (BRIDGE_MSG_MAX bytes; its value follows the
// keys, 16-bit values in the byte order the item reads back in).
int pnl_dec_setup_record(const uint8_t* stored, uint8_t* rec, const char* who);

// Single-item reads from the panel mirror. rec is a record from its protocol byte:
// [4][length][aid][command][keys].
int pnl_read_data1(const uint8_t* rec);
int pnl_read_data2(const uint8_t* rec);
int pnl_read_xptassign(int table, int button);
int is_xpt_inhibit(int table, int button);
int pnl_read_auxassign(int box, int delegation);
int is_aux_inhibit(int box, int delegation);
int pnl_read_framerate();
int pnl_read_procstatus(int host);
int pnl_read_nexttrans();
int is_pnl_dualprocmode();
int is_pnl_singleproc3g();

// Mirror writes of the effects-unit reference / selected channel mask (nothing is sent). 0.
int pnl_set_fxurefch(uint32_t mask);
int pnl_set_fxuselch(uint32_t mask);

// Dotted IPv4 text to four octets: exactly four decimal fields 0 to 255. true on success.
bool pnl_parse_ipv4(const char* text, uint8_t out[4]);
