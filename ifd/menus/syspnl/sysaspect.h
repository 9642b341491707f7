#pragma once
// Screen aspect of the own connection's switchers (five sections each, index 0 P/P, 1 to 3
// M/E-1 to M/E-3, 4 User) and effects units (four channels each), and the read-only list of
// every panel's switchers with their units and active line.
#include <cstdint>

#include "core/subscribe.h"
#include "core/tree.h"
#include "menus/valentry.h"

extern const ValEntry_t val_screenformat[];

// Value "switcher id, index, aspect" of switcher num_arg1: the index and aspect byte (put,
// set), the index alone (reads), the write bit alone (assign). -1 for an aspect text the table
// lacks (no message then) or an id the item does not take.
int qlx_enc_setup_switcheraspect(ClientReqData_t* req, CmdData_t** out);
// Value "unit, channel, aspect": one message to host unit + 2 with the channel's bit.
int fxu_enc_setup_fxuaspect(ClientReqData_t* req, CmdData_t** out);
// The aspect text of a stored framed read ("--" for a byte the table lacks); 0 when the item is
// pending (need-send or TallyMode), -1 otherwise or when the read cannot be made.
int qlx_dec_setup_screenformat(int framedlen, const uint8_t* framed, CmdString_t* node, char* text,
                               int size);
int fxu_dec_setup_screenformat(int framedlen, const uint8_t* framed, char* text, int size);

// The active line of switcher n (1 or 2) as the mirror holds it ("--" when unknown). 0.
int qlx_read_activeline(int n, char* text);
// The switcher's aspect of the active-line list: always "--". 0.
int qlx_read_screenaspect(int n, char* text, int size);

int sys_enc_format_switcheraspect(ClientReqData_t* req, CmdData_t** out);
int sys_dec_format_switcheraspect(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_format_fxuaspect(ClientReqData_t* req, CmdData_t** out);
int sys_dec_format_fxuaspect(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_format_activeline(ClientReqData_t* req, CmdData_t** out);
int sys_dec_format_activeline(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
