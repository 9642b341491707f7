#pragma once
// Video format, reference input and 3D mode of the own connection's panel, switchers and
// effects units: the video-format codec of the three device kinds (rate and line texts to the
// item's line, rate and scan bytes and back) and the per-device rows, which pick their device
// by its name in the own connection record and by the system operation mode.
#include <cstdint>

#include "core/subscribe.h"
#include "core/tree.h"
#include "menus/valentry.h"

extern const ValEntry_t val_framerate[];
extern const ValEntry_t val_activeline[];

// Text "rate,line" to the three bytes (put, set), the bare header (reads) or the write bit
// alone (assign). Switcher: host num_arg1; effects unit: unit num_arg1, channel 1. -1 for a
// text the tables lack, the bare "1080", or an id the item does not take.
int qlx_enc_setup_videoformat(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_setup_videoformat(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_setup_videoformat(ClientReqData_t* req, CmdData_t** out);
// A stored framed read to "rate,line" (empty when the item is not pending); the send count is
// lowered. 0, or -1 when the read cannot be made.
int qlx_dec_setup_videoformat(int framedlen, const uint8_t* framed, char* text, int size,
                              CmdString_t* node);
int pnl_dec_setup_videoformat(int framedlen, const uint8_t* framed, char* text, int size);
int fxu_dec_setup_videoformat(int framedlen, const uint8_t* framed, char* text, int size);
// The built message as "*cmddata = " and its bytes, when the log level is 0 or lower.
void sys_format_dump(const CmdData_t* node);
// The stored framed messages of a block ([u16 count][message] each), at most max: their
// starts and framed lengths; the count.
int sys_format_stored_messages(const ClientReqDataQueue_t* blk, const uint8_t* at[], int lens[],
                               int max);
// The active-line text of the line and scan bytes ("--" for a code the table lacks).
const char* sys_format_line_text(uint8_t line, uint8_t scan);
// The three bytes as "rate,line" ("--" for a code the tables lack).
void sys_format_videoformat_text(const uint8_t bytes[3], char* text, int size);

int sys_enc_format_panel_format(ClientReqData_t* req, CmdData_t** out);
int sys_dec_format_panel_format(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_format_switcher_format(ClientReqData_t* req, CmdData_t** out);
int sys_dec_format_switcher_format(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_format_fxu_format(ClientReqData_t* req, CmdData_t** out);
int sys_dec_format_fxu_format(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_format_switcher_reference(ClientReqData_t* req, CmdData_t** out);
int sys_dec_format_switcher_reference(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_format_fxu_reference(ClientReqData_t* req, CmdData_t** out);
int sys_dec_format_fxu_reference(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_format_switcher_3dmode(ClientReqData_t* req, CmdData_t** out);
int sys_dec_format_switcher_3dmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_format_fxu_3dmode(ClientReqData_t* req, CmdData_t** out);
int sys_dec_format_fxu_3dmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
// "List": every device's format and reference read at once, one line per device; a put writes
// one device's reference and format.
int sys_enc_format_list(ClientReqData_t* req, CmdData_t** out);
int sys_dec_format_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
// "FC Format": the six format-converter bytes of switcher num_arg1.
int sys_enc_format_fcformat(ClientReqData_t* req, CmdData_t** out);
int sys_dec_format_fcformat(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
