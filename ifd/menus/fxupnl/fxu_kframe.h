#pragma once
// Effects-unit key-frame path and user program handlers. Path bytes: the older rows keep one
// byte an item (curve items cmd1 0x53 cmd2 0x80nn, hue items 0x81nn, 3D groups cmd1 0x43); the
// effects-unit rows keep the curve code in the low nibble and the hue code in the high nibble
// of one byte a parameter group (num_arg2 3 writes the curve half, 2 the hue half). Spline
// parameters (cmd1 0x48) OR 1 Tens, 2 Bias, 3 Cont into the group. The user program transition
// mode (cmd1 0x70 cmd2 0x0C) carries the register code as four BCD digits ahead of the mode.
// Encoders (request, out chain) return 0 or -1 (nothing is sent); decoders 0 with the text
// (empty: nothing to send) or -1.
#include "core/subscribe.h"
#include "core/tree.h"

int fxu_enc_byte_keyframe_path(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_3dtrans_curve_param(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_byte_Fxu_kf_path(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_byte_Fxu_kf_path(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int fxu_enc_fxuwipemode(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_fxuwipemode(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Pattern-modify items (no menu row uses them): [0x00][current effects-wipe pattern of the
// request's keyer, 16 bits][0x03] ahead of the one-byte or 16-bit value; -1 when the switcher
// mirror has no pattern. The decoders read the first stored message as stored.
int fxu_enc_patternmodify_byte(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_patternmodify_short(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_patternmodify_byte(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int fxu_dec_patternmodify_short(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// put/set only: cmd2 0 and 1, each with the pattern prefix and the 16-bit value 0.
int fxu_enc_fxuwipeposcenter(ClientReqData_t* req, CmdData_t** out);
// The decimal value as four BCD digits; the decoder shows them as a decimal number.
int fxu_enc_maskpattern(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_maskpattern(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Four BCD digits of n (0 to 9999) in two bytes, and back (-1 for a nibble above 9).
void fxu_bcd4(int n, uint8_t out[2]);
int fxu_bcd4_value(const uint8_t in[2]);
