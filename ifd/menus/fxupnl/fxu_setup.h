#pragma once
// Effects-unit rows whose messages carry data bytes of their own in front of or instead of the
// value: GPI ports, monitor outputs, model, texture patterns, spot-light and channel
// copy/swap/undo, and the default key-frame duration the panel set-up sends.
//
// Encoders (request, out chain) return 0 (the GPI trigger rows: the conversion's result) or -1
// (logged where the value is refused; the core frees the chain, nothing is sent). Decoders
// (block, path node, out text, size) read the block's first stored message as it was stored
// (its unit, channel and index byte) and return 0 with the text (empty: nothing to send), or
// -1 when the block holds no message or the mirror has no such item.
#include "core/subscribe.h"
#include "core/tree.h"

// GPI ports: the port (num_arg2 0-7) is the first data byte of every message, reads included.
int fxu_enc_gpitrigger(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_gpitrigger(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Output action: a converted action of 3 or more is refused.
int fxu_enc_gpioutaction(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_gpioutaction(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Input action list: eight entries "target,action,arg1,arg2" (hexadecimal fields separated by
// commas or blanks; a missing field repeats the previous entry's), four bytes each.
int fxu_enc_gpiinaction(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_gpiinaction(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Monitor output "output, b, c": three bytes. The subscription calls count the four output
// items; the decoder queues one line per output to the node's text clients itself (1).
int fxu_enc_monitor_select(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_monitor_select(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Model: a 32-bit big-endian number.
int fxu_enc_model(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_model(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Model Code ID "FXUn,<code>": the code of the unit's model number (the Model item), read
// only; a model number without a code sends nothing. No processor item carries a panel's or a
// switcher's model code: their rows are refused with the reason logged.
int fxu_enc_modelcode(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_modelcode(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int fxu_enc_modelcode_unreported(ClientReqData_t* req, CmdData_t** out);

// Texture patterns: reads only (the name row sends its pattern number num_arg2 1-64).
int fxu_enc_textureexist(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_textureexist(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int fxu_enc_texturename(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_texturename(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Spot-light copy/swap "a,b" (two light numbers) and undo: put and set only, no decoder.
int fxu_enc_sptlgt_copyswap(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_sptlgt_undo(ClientReqData_t* req, CmdData_t** out);

// Channel copy (num_arg1 0), swap (1) and undo (2) "a,b" (channels 1-8): two messages, the
// second with the masks in the channels 5-8 positions, each routed by the source channel.
int fxu_enc_copyswap(ClientReqData_t* req, CmdData_t** out);

// Default key-frame duration of unit num_arg1 (channel 1, not routed), one node per cmd2 of
// ids: the frame count as BCD frames, seconds, minutes, hours at the panel's frame rate.
int fxu_enc_defkfduration(ClientReqData_t* req, CmdData_t** out, const int* ids, int count);
