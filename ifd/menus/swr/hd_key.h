#pragma once
// Key handlers whose item follows the key's current type (clean mode, key position and its
// edges), the encoders that write one value to two items and the decoder that merges two items
// into one text, key fill, the chroma key's auto start and sample cursor, and the small key
// items: blink rate, key transition direction, auto transition start and key priority.
#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

// The key's current type byte (item [ea][0x62 + 4k][5]) for the request's bank and key; -1
// when the mirror holds no value.
int qlx_get_current_keytype(const ClientReqData_t* req);
// Key index of a key command byte (0x50-0x53, 0x60/0x64/0x68/0x6C, 0x62/0x66/0x6A/0x6E); -1
// for any other command.
int qlx_get_keyid(int cmd1);

int qlx_enc_cleanmode(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_cleanmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_keyposition(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_keyposition(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_keyposition_an(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_keyposition_an_left(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                int size);
int qlx_dec_keyposition_an_right(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                 int size);
int qlx_enc_keyposition_an_new(ClientReqData_t* req, CmdData_t** out);

int qlx_enc_mainmask(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_submask(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_washmulti(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_chrcolcanpos_hphase(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_finekey_hphase(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_finekey_vphase(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_colvec_keyposition(ClientReqData_t* req, CmdData_t** out);
// Two items read as one text: equal texts give that text, different ones the second, unless
// the first is "null".
int qlx_dec_masktype(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

int qlx_enc_keyfill(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_chr_autostart(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_chr_autostart(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_chr_cursor(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_chr_cursor_x(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_chr_cursor_y(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_chr_cursor_z(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_keyblinkrate(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_keyblinkrate(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_keytransdirection(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_autotransitionstart(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_keypriority(ClientReqData_t* req, CmdData_t** out);
