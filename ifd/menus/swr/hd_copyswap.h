#pragma once
// Switcher commands whose messages take shapes of their own: copy/swap/undo of the Copy Swap
// page, the switcher port enables, the keyer defaults, the crosspoint assignment of a bank's
// status page and the all-delete messages of switcher snapshot registers. The auto-load
// requests and the client bitmaps of their notices live with the processor notices.
#include <cstdint>

#include "bridge/notices_proc.h"
#include "core/tree.h"
#include "menus/swr/rows_master.h"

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

