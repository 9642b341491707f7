#pragma once
// Processed-key resizer handlers (one-byte, 16-bit and 32-bit floating-point items of the key's
// resizer block 0x58 + key, the crop edges and the "All" rows that write one value to several
// items), the format converter's copy, signal format, edge-crop and letter-box positions, and
// the clip transition's direction, time-code points and times, and the re-entry assignment.
#include <cstdint>

#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

int qlx_enc_resizer_byte(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_resizer_short(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_resizer_long(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_resizer_long(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// The resizer's floating-point items (msg from the protocol byte on, D0 the item code).
// Direction 1 writes the big-endian single-precision value after the last byte; a text that is
// no finite number is refused (-1). Direction 2 reads the host-order value that ends the
// message. Location X and Y are scaled by the screen's width in the 4:3-based formats.
int qlx_convert_long_std(uint8_t* msg, char* text, int dir, int size);

int qlx_enc_crop_all(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_crop_h(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_crop_v(ClientReqData_t* req, CmdData_t** out);
// One 16-bit resizer message per item code, the same value to each, in list order.
int qlx_enc_resizer_short_multiple(ClientReqData_t* req, CmdData_t** out, const uint8_t* codes,
                                   int count);
int qlx_enc_resizer_border_all(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_resizer_belvedlightedge_all(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_resizer_coloradjust_all_luminance(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_resizer_coloradjust_all_saturation(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_resizer_coloradjust_all_hue(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_resizer_widekeyborder_all(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_resizer_edgeenhance_all(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_resizer_defocus_all(ClientReqData_t* req, CmdData_t** out);

// Copy In, Copy Out and Undo of the format converters' settings.
int qlx_enc_format_converter(ClientReqData_t* req, CmdData_t** out);
// The nine signal-format bytes S0 to S8 as the mirror holds them; 0.
int is_fcsignal_format(uint8_t* out9);
// The aspect type (D1) of format converter index; no caller needs it yet.
int is_fc_aspecttype(int index);
int qlx_enc_fcsignalformat(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fcsignalformat(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fcec_position(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fcec_position(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fclb_position(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fclb_position(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

int qlx_enc_clip_trans_direction(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_clip_trans_direction(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                 int size);
int qlx_enc_clip_trans_set_tc(ClientReqData_t* req, CmdData_t** out);
// A 16-bit plain number without the absolute mark (the clip transition's times).
int qlx_enc_short_std_digital(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_reenty_assign(ClientReqData_t* req, CmdData_t** out);
