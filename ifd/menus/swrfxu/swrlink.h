#pragma once
// The switcher's transition, show-key and link set-up items with handlers of their own: the bus
// toggle of every bank, the show-key hold time, the internal bus links (the master bus list, the
// 64 link slots and the 8 link tables kept in the caches IntLinkBusAssign and
// IntLinkTableAssign), the GPI links (a link list, a delay and the 122 linked buses of every GPI
// input) and the M/E and key link sets. Set-up items of the switcher (effect address 0x20), sent
// to the set-up target switcher(s).
#include <cstdint>

#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

enum { SWRLINK_MASTER_BUSES = 202, SWRLINK_LINK_BUSES = 122, SWRLINK_BUS_BYTES = 18, SWRLINK_NO_BIT = 0xFF };

// The master bus list: names 1 to 202 (index 0 to 201), then a null end; the bus id of each
// (bank in the high byte, bus code in the low byte).
extern const char* const val_intbuslinkmasterbussource[SWRLINK_MASTER_BUSES + 1];
extern const uint16_t val_buslink_busbank_id[SWRLINK_MASTER_BUSES];
// The bit of the 18-byte bus set of GPI link buses 1 to 122 (index 0 to 121): byte offset / 8,
// bit offset % 8; SWRLINK_NO_BIT for a bus without a bit (its puts are refused, it lists as
// "Disable").
extern const uint8_t val_buslink_linkbusselect_bitoffset[SWRLINK_LINK_BUSES];
// 1 + the position of a bus id in the master bus list, 0 when it is not there.
int swrlink_master_index(uint16_t id);

// Bus toggle of a bank (address: bank code in num_arg1): "true" on, anything else off; the
// decoder "true" / "false".
int qlx_enc_setup_bustoggle(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_setup_bustoggle(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Show key hold time 0 to 9999, four BCD digits on the wire.
int qlx_enc_setup_showkeyholdtime(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_setup_showkeyholdtime(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Master bus list: nothing travels; the decoder sends the 202 lines "n,name" when due.
int qlx_enc_buslink_masterbuslist(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_buslink_masterbuslist(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Link Bus Assign: put "slot,master,slave,table" (1-64, 0-202, 0-202, 0-8) writes a slot; the
// initial read reads the 64 slots; the decoder lists "slot-1,master,slave,table" of every slot
// of the set-up target's switcher that is due.
int qlx_enc_buslink_linkbusassign(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_buslink_linkbusassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Clear: put "slot" writes the slot empty.
int qlx_enc_buslink_linkclear(ClientReqData_t* req, CmdData_t** out);
// Link Table Assign: put "table,entry,value" (1-8, 1-128, 0-255); the initial read reads the
// 1024 entries; the decoder lists "table,entry,value" of every entry due.
int qlx_enc_buslink_linktableassign(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_buslink_linktableassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// GPI link of a GPI input (address: its bit in num_arg1): the eight numbers of the link list,
// the delay, and the linked buses ("bus,Enable" or "bus,Disable" writes one bit, the rest kept
// from the mirror; the decoder lists the 122 buses). All Enable writes every bit set.
int qlx_enc_gpilink_linklist(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_gpilink_linklist(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_gpilink_delay(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_gpilink_delay(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_gpilink_linkbusselect(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_gpilink_linkbusselect(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_gpilink_linkbusallenable(ClientReqData_t* req, CmdData_t** out);

// M/E link and key link sets (address: the set in num_arg1): three numbers 0 to 255.
int qlx_enc_melink(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_melink(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
