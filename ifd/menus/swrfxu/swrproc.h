#pragma once
// The switcher's input and output processing as tables below "Engineering Setup@Switcher":
// the input list (phase, through mode), the input video process list, the output video clip,
// V blank / through and safe title lists; the resets of one input's video process ("Unity") and
// of one output's clip levels and V blank mask ("Default"); the reference output phase.
// Set-up items of the switcher (effect address 0x20), sent to the set-up target switcher(s).
//
// Lines name inputs by the source names and outputs by the signal names of the set-up target
// switcher; a name or value not known prints "--".
#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

// The list encoders: the chain of reads of every item of the list, or -1 (nothing built) for a
// command id the list does not take or without this panel's connection record (logged).
// Input, video process, video clip and safe title lists take "read" only; the V blank list add,
// remove, read and initread.
int qlx_enc_setup_input_list(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_setup_videoproc_list(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_setup_videoclip_list(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_setup_vblankmask_list(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_setup_safetitle_list(ClientReqData_t* req, CmdData_t** out);

// The list decoders send their lines themselves (1); -1 without the connection record or
// without a set-up target. The V blank list sends only outputs with an item due; the others
// send every line once an item of theirs is due (a read waits for the switcher's answers).
int qlx_dec_setup_input_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_setup_videoproc_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_setup_videoclip_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_setup_vblankmask_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_setup_safetitle_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Resets of the input or output whose index is the low byte of num_arg1 (put and set only; the
// value is ignored): Unity writes the five video process values, video clip Default the three
// clip levels, V blank Default through mode "Disable" and the mask the switcher's video
// format calls for.
int qlx_enc_setup_videoproc_default(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_setup_videoclip_default(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_setup_vblankmask_default(ClientReqData_t* req, CmdData_t** out);
// The mask V blank Default writes for a video format.
int swrproc_vblank_default_mask(int format, bool singleproc3g);

// The reference output phase: one 3-byte item, the line (signed byte) and the time (16 bits).
// A put of one keeps the other as the mirror holds it.
int qlx_enc_setup_refoutput_line(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_setup_refoutput_time(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_setup_refoutput_line(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_setup_refoutput_time(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
