#pragma once
// Small pieces the switcher handlers with their own encoders and decoders share: command-id
// classes, node building, the standard encoder applied to another item of a row, walking the
// framed reads of a subscription block, direct mirror reads and the BCD numbers of rates and
// pattern numbers.
#include <cstdint>

#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

namespace swrhd {

// Reads (add, remove, get, read, initread).
bool is_read(int cmdid);
// Writes (put, set).
bool put_or_set(int cmdid);
// Ids 2 to 12 without 9 to 11 (the byte handlers).
bool byte_ids(int cmdid);
// Ids 2 to 14 without 9 to 11 and 13 (the 16-bit handlers, default included).
bool short_ids(int cmdid);

// A fresh zeroed node appended at the end of *out (the head when *out is empty); null when no
// memory.
CmdData_t* add_node(CmdData_t** out);
// Appends a byte or a big-endian word to the node's message (bc and length grow).
void append(CmdData_t* node, uint8_t b);
void append16(CmdData_t* node, uint16_t w);
// A read of a row without a decoder (a written-only copy): refused, logged under who.
bool refused_read(const ClientReqData_t* req, const char* who);

// The standard encoder enc (a qlx_enc_* of the standard set) run for req on the row's item
// cmd1/cmd2 instead of its own; the key offset of the request still applies.
int enc_on(ClientReqData_t* req, CmdData_t** out, CmdEncFunc enc, uint16_t cmd1, uint16_t cmd2);
// The same with one message per listed cmd2 (byte or 16-bit form).
int enc_multi_on(ClientReqData_t* req, CmdData_t** out, bool is16, uint16_t cmd1,
                 const uint16_t* cmd2s, int count);

// Trace lines (": ENTER", ": EXIT") of a handler on its own log module.
struct Trace {
    int module;
    const char* fn;
    Trace(int m, const char* f);
    ~Trace();
};
// The node of a handler that builds one message: null when the request is missing, its id is
// not one ids() accepts, or it reads a row without a decoder (logged under who); else a fresh
// node at the end of *out with the packed header.
CmdData_t* own_node(ClientReqData_t* req, CmdData_t** out, bool (*ids)(int), const char* who);
// Appends the value text as the item's byte (or 16-bit word with scaling id scv) by the
// standard conversion and sets the write bit; the conversion's result.
int put_byte(CmdData_t* node, const char* text);
int put_short(CmdData_t* node, const char* text, int scv);
// The rest of a 16-bit message whose absolute mark is bit 3 of cmd1, after its address: reads
// set the mark, assign the write bit, default both and the default-recall wrapper; put and set
// append the value scaled with the row's id (a "diff" step without the mark) and set the write
// bit. The conversion's result, or -1.
int short_abs1_value(ClientReqData_t* req, CmdData_t* node);

// Number of framed reads the block holds.
int framed_count(const ClientReqDataQueue_t* blk);
// The i-th framed read of the block (0 first), repacked for the path node into rec (a mirror
// read message of BRIDGE_MSG_MAX bytes) and read from the mirror. The item's flag, or -1 when
// the block has no such read or it does not repack.
int framed_read(const ClientReqDataQueue_t* blk, CmdString_t* node, int i, uint8_t* rec);
// The i-th framed read repacked only (not read); 0 or -1.
int framed_repack(const ClientReqDataQueue_t* blk, CmdString_t* node, int i, uint8_t* rec);
// The block's first read into rec, value emptied: 1 when its value is due (gate), 0 when not,
// -1 when the read does not repack.
int due_read(const ClientReqDataQueue_t* blk, CmdString_t* node, uint8_t* rec, char* value,
             int size);
// A value is due: TallyMode, or the item's need-send mark.
bool gate(int flag);

// Reads the item at the n address bytes addr (ea first) for host into rec; the number of value
// bytes the mirror added (0 when it holds none), or -1 when it has no such item; the item's
// flag into *flag when given.
int read_item(uint8_t host, const uint8_t* addr, int n, uint8_t* rec, int* flag = nullptr);
// The host-order 16-bit value that ends a mirror read message (host byte first).
uint16_t tail16(const uint8_t* rec);
// The last byte of a mirror read message.
uint8_t tail8(const uint8_t* rec);

void copy_text(char* dst, const char* src, int size);
// A whole decimal number without sign or blanks.
bool plain_number(const char* text, long* v);
// The BCD word of a decimal text 0 to 9999; -1 for any other text (nothing written).
int bcd_from_text(const char* text, uint16_t* bcd);
// A BCD word as its number.
int bcd_value(uint16_t bcd);

}  // namespace swrhd
