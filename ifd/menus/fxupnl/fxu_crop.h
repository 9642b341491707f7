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
// Initial crop of an input (unit in num_arg1, aspect in num_arg2: 0 16:9, 1 4:3, whose items are
// cmd2 + 4). Every message carries 00 01 00 80 before the value. put and set append the value
// by the row's scaling (cmd1 0x8D; a "diff" step 0x8E, result 1); assign sends 0x8E alone; the
// reads the four bytes alone. -1 for ids 9 to 11 and outside 2 to 12, a value the scaling
// refuses, or no routed unit (logged "create command error.").
int fxu_enc_setup_initialcrop(ClientReqData_t* req, CmdData_t** out);
// The crop value the mirror holds for a subscription of these rows (its read carries the four
// lead bytes, of which the mirror takes the first two as the item's index).
int fxu_dec_setup_initialcrop(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Unity, put and set only: the four items of the aspect written with their unity values.
int fxu_enc_setup_initialcrop_unity(ClientReqData_t* req, CmdData_t** out);
// The status message (cmd1 0x34, cmd2 0xA0: the type) and the push-button message (0x32/0xA0),
// or for "null" and an empty value the push button alone (off). 0; -1 for a refused command id
// and for a type name neither table knows (logged, nothing sent).
int fxu_enc_nonlinear(ClientReqData_t* req, CmdData_t** out);
// The type name while the push button is on, else "null" (empty while neither message has a
// value to send). 0, -1 when a message is missing (logged).
int fxu_dec_nonlinear(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
