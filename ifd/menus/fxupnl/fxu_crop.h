#pragma once
// Effects-unit rows that set several geometric items from one value with fixed signs (crop,
// corner-pin X and Y, the single split transition), the corner reset, and the non-linear type
// with its pair of commands (status and push button).
//
// Encoders (request, out chain) return the last conversion's result, -1 for a refused command
// id or a value none of the items takes; put and set send one 16-bit message per item and
// routed unit and channel, the value text cut to 19 characters and signed per item.
#include "core/subscribe.h"
#include "core/tree.h"

int fxu_enc_crop_all(ClientReqData_t* req, CmdData_t** out);  // left -, right +, top +, bottom -
int fxu_enc_crop_h(ClientReqData_t* req, CmdData_t** out);    // left -, right +
int fxu_enc_crop_v(ClientReqData_t* req, CmdData_t** out);    // top +, bottom -
int fxu_enc_short_cornpin_allposx(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_short_cornpin_allposy(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_type_mode_transitionh(ClientReqData_t* req, CmdData_t** out);  // the value unchanged
int fxu_enc_type_mode_transitionv(ClientReqData_t* req, CmdData_t** out);
// put and set: the bare head with the write bit (0); every other command id -1.
int fxu_enc_reset_corner(ClientReqData_t* req, CmdData_t** out);
// The status message (cmd1 0x34, cmd2 0xA0: the type) and the push-button message (0x32/0xA0),
// or for "null" and an empty value the push button alone (off). 0; -1 for a refused command id
// and for a type name neither table knows (logged, nothing sent).
int fxu_enc_nonlinear(ClientReqData_t* req, CmdData_t** out);
// The type name while the push button is on, else "null" (empty while neither message has a
// value to send). 0, -1 when a message is missing (logged).
int fxu_dec_nonlinear(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
