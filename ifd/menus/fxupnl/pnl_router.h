#pragma once
// Panel items addressed by two numbers of the menu path (bank functions, program-button
// assignments, operation inhibits) and the router-control items (crosspoint select, the
// 17-byte destination, source and source-button names), and the 10-key region default recall.
#include "core/subscribe.h"
#include "core/tree.h"

enum { PNL_ROUTER_NAME = 17 };

// [num_arg1][num_arg2] after the head; put/set append the converted byte (an unknown value
// empties the command: 0, nothing sent), assign sets the write bit, the reads send the head and
// the two bytes. -1 for raw, 9 to 11 and ids outside 2-12.
int pnl_enc_byte_std_with_numarg12(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_devctrlbtnassign(ClientReqData_t* req, CmdData_t** out);
// Router crosspoint of destination num_arg1: [0][d], put/set the converted byte.
int pnl_enc_byte_with_xpt(ClientReqData_t* req, CmdData_t** out);
// Names: [0][n] (destination or source num_arg1), [0][t][b] (table num_arg1, button num_arg2);
// put/set append the first 17 characters of the value, NUL-padded.
int pnl_enc_data17_name_with_router(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_data17_name_tbl_with_router(ClientReqData_t* req, CmdData_t** out);
// The source-button names of block num_arg2 of table num_arg1: [0][t][first][last], add only.
int pnl_enc_data17_name_block_with_router(ClientReqData_t* req, CmdData_t** out);
// The 10-key region selection back to its defaults: put/set only, the head (aid 10, cmd 0x1043)
// with the write bit and no data.
int pnl_enc_regselall_defaultrecall(ClientReqData_t* req, CmdData_t** out);
// The name in the last 17 bytes of the stored answer, up to its first NUL, in TallyMode or
// when it is to be sent; else empty. -1 when the stored read cannot be rebuilt.
int pnl_dec_data17(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
