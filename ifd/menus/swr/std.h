#pragma once
// The standard switcher encoders and decoders most switcher menu rows point at, and the
// table-driven conversion between value texts and item bytes: one-byte items through the
// switcher value-name tables (chosen from the item's address), 16-bit items through the value
// scaling with the row's scaling id.
#include <cstdint>

#include "core/tree.h"
#include "menus/valentry.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

// Command ids of a request.
enum {
    QLX_CMD_ADD = 2, QLX_CMD_REMOVE = 3, QLX_CMD_PUT = 4, QLX_CMD_GET = 5, QLX_CMD_ASSIGN = 6,
    QLX_CMD_SET = 7, QLX_CMD_READ = 8, QLX_CMD_INITREAD = 12, QLX_CMD_RAW = 13,
    QLX_CMD_DEFAULT = 14,
};
// Conversion directions.
enum { QLX_CONV_TOBYTE = 1, QLX_CONV_TOTEXT = 2 };

// How a one-byte item converts: through a value-name table, or as a plain number ("%d" of the
// byte, "%d,%d" of bit 7 and bits 0-6, "%d" of the 16-bit value that ends the message, "%d" of
// the signed byte, or "%d" both ways).
enum SwrByteForm {
    SWR_CONV_NONE, SWR_CONV_TABLE, SWR_CONV_NUM, SWR_CONV_PAIR, SWR_CONV_NUM16, SWR_CONV_SIGNED,
    SWR_CONV_NUMBOTH,
};
struct SwrByteConv_t {
    SwrByteForm form;
    const ValEntry_t* table;  // SWR_CONV_TABLE only
};
// The conversion of a one-byte item (msg from the protocol byte on: protocol, bc, ea, cmd1,
// cmd2, data...). dir decides which bytes count as address.
SwrByteConv_t qlx_byte_conversion(const uint8_t* msg, int dir);
// Its value-name table; null when the address has none or the item is a plain number.
const ValEntry_t* qlx_byte_table(const uint8_t* msg, int dir);

// Direction 1: the text's byte written right after the message's last byte (the caller grows
// bc). Direction 2: the message's last byte as text. 0, or -1 (direction 2: empty text).
int qlx_convert_byte_std(uint8_t* msg, char* text, int dir, int size);
// The same for a 16-bit value: direction 1 writes the big-endian word and returns 1 for a
// "diff" step, else 0; direction 2 reads the host-order word that ends the message. Direction 1
// refuses (-1, logged) a text that is no number or lies outside the display range of the
// scaling id; a "diff" step is its whole number of raw units (refused, logged, when it has no
// number, rubbish after it or does not fit 16 bits).
int qlx_convert_short_std(uint8_t* msg, char* text, int dir, int scvindex, int size);

int qlx_enc_byte_std(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_byte_std_with_numarg1(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_byte_std_with_numarg12(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_byte_std_nocmd2(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_byte_no_cmd2_with_numarg12(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_short_std(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_short_std_with_numarg1(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_short_abscmd1(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_data4(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_kfduration(ClientReqData_t* req, CmdData_t** out);
// One message per listed cmd2, appended to *out (the first becomes the head).
int qlx_enc_byte_multiple_cmd2(ClientReqData_t* req, CmdData_t** out, const uint16_t* cmd2s,
                               int count);
int qlx_enc_short_multiple_cmd2(ClientReqData_t* req, CmdData_t** out, const uint16_t* cmd2s,
                                int count);
// Wipe pattern numbers 0 to 9999 as four BCD digits (put and set); reads as the standard rows.
// The "null" row: builds nothing.
int qlx_enc_nop(ClientReqData_t* req, CmdData_t** out);
// Default recall of a whole bank, key, wipe, colour background or colour corrector (the row's
// cmd2 says which), "default" only: one message at ea 0x20, cmd1 0x84, cmd2 of the row and the
// recalled block's address. -1 for another verb or an address the recall does not take.
int qlx_enc_defaultrecall(ClientReqData_t* req, CmdData_t** out);

int qlx_dec_byte_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_short_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// For one framed read a set-up decoder picked out of a block; these also lower the item's send
// count. 0 when the text is to be sent, 1 when not, -1 on a bad read.
int qlx_dec_byte_std_setup(int length, const uint8_t* framed, char* value, CmdString_t* node,
                           int size);
int qlx_dec_short_std_setup(int length, const uint8_t* framed, char* value, int scvindex,
                            CmdString_t* node, int size);
