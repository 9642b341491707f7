#pragma once
// Colour-corrector mask handlers: mask 2 of each item sits one command above mask 1 (num_arg1
// of the path's "Mask 1" or "Mask 2"), and the spot correction's automatic start.
#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

int qlx_enc_ccr_pattern(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_ccr_pattern(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_ccr_mask_byte(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_ccr_mask_short(ClientReqData_t* req, CmdData_t** out);
// "Pos H" (num_arg2 0) and "Pos V" (1) of the mask's 32-bit position.
int qlx_enc_ccr_position_an(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_ccr_byte_multiple_cmd2(ClientReqData_t* req, CmdData_t** out, const uint16_t* cmd2s,
                                   int count);
int qlx_enc_ccr_multi(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_ccr_autostart(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_ccr_autostart(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
