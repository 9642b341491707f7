#pragma once
// Global Effect handlers: which channels of an effects unit are combined, the layering order of
// the combined channels, the combiner's Auto, Mix and Depth modes and ratios, the brick effect
// over a combined group and the combine groups a unit offers. The rows name their unit and
// channel through the common word (ea is the channel group t below), so the handlers read the
// unit's combine state from the effects mirror to decide what to send and what to show.
//
// Channel group t: outside dual-processor mode 0 is the first unit of the pair and any other
// value the second; in dual-processor mode 2, 3, 4, 5 are units 1 to 4 (hosts 3 to 6).
#include "core/subscribe.h"
#include "core/tree.h"

// Mirror reads. chbit: the channel bit (1, 2, 4, 8) inside the unit; the first data byte, 0
// when the mirror holds nothing.
int fxu_read_combine_status(int chbit, int t);
int fxu_read_combine_order(int chbit, int t);
// Combine type 0 to 7 of the group from its four status bytes (7: nothing combined, or any
// form the units do not offer).
int fxu_read_combine_type(int t);
// The order values of the combined channels, smallest first, 255 for the places the grouping
// does not have (two pairs: each pair's two values in order). 0.
int fxu_read_combine_real_priority(int out[4], int t);
// The type of four status bytes c[0..3] and its priority order from four order bytes (the
// pure rule the two reads above apply).
int fxu_combine_type_of(const int c[4]);
void fxu_combine_priority_of(int type, const int order[4], int out[4]);

// Encoders (request, out chain): 0, or -1 when nothing is to be sent.
int fxu_enc_combine_status(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_combiner_priority(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_combiner_priority_1(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_combiner_priority_2(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_combiner_auto(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_combiner_mix(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_combiner_depth(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_combiner_mixratio(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_combiner_depthsoft(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_byte_brick(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_short_brick(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_short_brick_h(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_short_brick_multiple_ids(ClientReqData_t* req, CmdData_t** out, const int* ids, int count);
int fxu_enc_combine_gpselect(ClientReqData_t* req, CmdData_t** out);

// Decoders (block, path node, out text, size): 0 with the text (empty: nothing to send), -1
// when the block holds no usable message.
int fxu_dec_combine_status(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int fxu_dec_combiner_priority(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int fxu_dec_combiner_priority_1(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int fxu_dec_combiner_priority_2(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int fxu_dec_combiner_auto(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int fxu_dec_combiner_mix(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int fxu_dec_combiner_depth(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int fxu_dec_combine_gpselect(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
