#pragma once
// Key-frame path handlers: per key-frame region (aid 1 to 16) and parameter (num_arg1) the
// path-type bytes of the switcher's key-frame block (0x21), where the crosspoint path has a
// byte of its own (cmd1 0x43) and hue and curve share one (cmd1 0x41: hue in the high nibble,
// curve in the low one), and the spline's tension, bias and continuity (cmd1 0x61/0x69).
#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

enum { QLX_EA_KEYFRAME = 0x21 };

int qlx_enc_byte_keyframe_path(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_byte_keyframe_path(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// The path-type byte of req->value written after the message's last byte (msg from the
// protocol byte on); 0, or -1 for a text the parameter's table lacks or a message not at 0x21.
int qlx_enc_convert_kf_pathtype(uint8_t* msg, const ClientReqData_t* req);
// The path-type byte that ends msg as text, by the path node's command and halves; 0 or -1.
int qlx_dec_convert_kf_pathtype(const uint8_t* msg, char* text, const CmdString_t* node, int size);
// The current path-type byte of the message's region and parameter under command cmd1 (msg from
// the protocol byte on: [3][bc][0x21][cmd1][aid][parameter]); 0 when the mirror has none.
int qlx_read_kfPathType(const uint8_t* msg, int cmd1);

int qlx_enc_keyframe_curve_param(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_keyframe_curve_param(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                 int size);
// Direction 1: the text as a word after the message's last byte (1 for a "diff" step, 0 for a
// scaled value, -1 refused); direction 2: the host-order word that ends the message as text.
int qlx_convert_kf_short(uint8_t* msg, char* text, int direction, int scvindex, int size);
