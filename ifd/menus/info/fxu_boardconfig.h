#pragma once
// The board existence word of an effects unit ("Info@Board Config@Board Exist Set@FXUn",
// num_arg1 the unit number of this panel's connection record): a read addressed to the unit's
// host on channel 1, shown as four upper-case hexadecimal digits.
#include "core/subscribe.h"
#include "core/tree.h"

// add, remove, get, read, initread: the unit's read. -1 for any other id, without a
// connection record, or for a unit the record does not hold.
int fxu_enc_info_board_config(ClientReqData_t* req, CmdData_t** out);
// The stored read at the unit's host: its 16-bit value as "%04X" in TallyMode or when it is to
// be sent, else empty. -1 when the block holds no routed read or the mirror has none.
int fxu_dec_info_board_config(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
