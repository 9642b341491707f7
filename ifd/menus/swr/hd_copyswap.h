#pragma once
// Switcher commands whose messages take shapes of their own: copy/swap/undo of the Copy Swap
// page, the switcher port enables, the keyer defaults, the crosspoint assignment of a bank's
// status page, the all-delete messages of switcher snapshot registers, and the auto-load
// requests with the client bitmaps their notices go to.
#include <cstdint>

#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

int qlx_enc_copyswap(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_byte_miscgpienable(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_byte_miscremoteenable(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_byte_miscremoteenable(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                  int size);
// Keyer default and keyer modify clear: one message per key the region bitmap names.
int qlx_enc_default(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_xpt_assign_short(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_xpt_assign_short(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// All delete: the messages go straight on the processor queue; the row handlers build no
// chain. 0 when queued, -1 when the request is not a put or set of "true".
int alldelete_enc_snapshot_swr(ClientReqData_t* req);
int alldelete_enc_wipesnapshot(ClientReqData_t* req, CmdData_t** out);
int alldelete_enc_fxuwipesnapshot(ClientReqData_t* req, CmdData_t** out);
int alldelete_enc_keysnapshot(ClientReqData_t* req, CmdData_t** out);

// Text clients (bit n client n) that asked for the switchers' auto-load notices. A closing
// client's bit is cleared.
extern uint32_t AutoLoadExist_SWR1_cid, AutoLoadExist_SWR2_cid;
extern uint32_t AutoLoadStart_SWR1_cid, AutoLoadStart_SWR2_cid;
int qlx_enc_autoload_exist(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_autoload_start(ClientReqData_t* req, CmdData_t** out);
