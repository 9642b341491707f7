#pragma once
// The standard effects-unit row handlers: one byte, 16 bits or 32 bits under a single
// cmd1/cmd2, the same for a fixed list of cmd2 items, the Global Effect and set-up variants, and
// the knob-number pair. Encoders (request, out chain) return 0 (a 16-bit encoder 1 after a
// relative step) or -1 (the core frees the chain, nothing is sent):
//   put, set     header, converted value appended, write bit (cmd1 | 0x80; 16-bit relative
//                step + 1)
//   assign       write bit alone (16-bit: + 1, the knob sends relative steps)
//   add, remove, get, read, initread   the bare header (a read)
//   default      (cmd1 | 0x80) + 1 with one data byte 0 on a byte item, + 2 on a 16-bit or
//                32-bit item (a single byte there too)
//   anything else (raw, the core's internal ids)  refused
// Decoders (block, path node, out text, size) return 0 with the text (empty: nothing to send)
// or -1 when the block holds no routed message or the mirror has no such item.
#include "core/subscribe.h"
#include "core/tree.h"

int fxu_enc_byte_std(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_byte_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int fxu_enc_short_std(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_short_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int fxu_enc_long_std(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_long_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// The forms of a message without a value on a packed node: assign (cmd1 | 0x80) + assign_plus,
// default (cmd1 | 0x80) + default_plus with one data byte 0, the reads as they are. 0; -1 for
// put, set and every other id.
int fxu_enc_head_forms(int cmdid, CmdData_t* node, int assign_plus, int default_plus);

// One item of width 1 or 2 (cmd2 < 0: the row's) with a channel argument for the routing (the
// per-command channel rules that read one); *first (may be null) its first node. Ids other than
// the served ones are refused (-1).
int fxu_enc_std_item(int width, ClientReqData_t* req, CmdData_t** out, int cmd2, const void* charg,
                     CmdData_t** first);

// One node per cmd2 of the list (the row's cmd1), each handled as above and routed on its own.
int fxu_enc_byte_multiple_ids(ClientReqData_t* req, CmdData_t** out, const int* ids, int count);
int fxu_enc_short_multiple_ids(ClientReqData_t* req, CmdData_t** out, const int* ids, int count);

// Global Effect: encoders as the standard ones; decoders read the first stored message as the
// routing made it (its unit and channel, not the reference channel).
int fxu_enc_byte_std_geffect(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_byte_std_geffect(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int fxu_enc_short_std_geffect(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_short_std_geffect(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Set-up variants. The first two are the standard byte encoder (the rows' routing fields pick
// unit and channel); the decoder reads the first stored message with its host and channel as
// stored.
int fxu_enc_byte_std_with_cm01(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_byte_setup_chmap(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_byte_std_noconv_cm(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Unit num_arg1 addressed directly (host num_arg1 + 2, channel 1), no routing.
int fxu_enc_byte_setup(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_byte_setup_multiple_ids(ClientReqData_t* req, CmdData_t** out, const int* ids, int count);
int fxu_enc_short_setup_multiple_ids(ClientReqData_t* req, CmdData_t** out, const int* ids, int count);

// Knob numbers (pattern selections): route first, one byte per routed node.
int fxu_enc_byte_knob(ClientReqData_t* req, CmdData_t** out);
int fxu_dec_byte_knob(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Item reader of the set-up list decoders: framed [u16 count][message]. Fills text and lowers
// the item's send count; 0 when the value is to be sent (TallyMode, or need-send was set),
// 1 when unchanged, -1 when the mirror has no such item.
int fxu_dec_byte_std_setup(int framedlen, const uint8_t* framed, char* text, CmdString_t* node,
                           int size);

// Multiple-ids members (rows of the menu tree).
int fxu_enc_border_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_border_h(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_border_v(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_bordersoft_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_defocus_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_defocus_h(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_defocus_v(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_defocus_videoall(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_defocus_keyall(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_blur_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_blur_h(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_blur_v(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_blur_videoall(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_blur_keyall(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_sepia_mixall(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_poster_solar(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_contrast(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_front_vinvert(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_front_hinvert(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_back_vinvert(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_back_hinvert(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_wave_random_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_mosaicglass_random_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_ripple_random_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_beveled_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_beveled_h(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_beveled_v(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_beveledintensity_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_beveledlum_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_beveledsat_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_beveledhue_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_keyborder_width_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_sketchsharp_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_artedge_width_h(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_artedge_width_v(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_artedge_width_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_artedge_pos_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_artedge_soft_all(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_flexshadow_size_all(ClientReqData_t* req, CmdData_t** out);
