#pragma once
// Device control rows of the panel (aid 14, "Device@..."): the GPI, P-Bus and macro timelines'
// assignments, test fires and tally back, and the DDR/VTR items (tally back, time codes, speed
// fit, file names, statuses). Keys are the low bytes of num_arg1 and num_arg2; put and set
// append the value and the write bit, assign the write bit alone, the reads send head and keys.
#include "core/subscribe.h"
#include "core/tree.h"

enum { PNL_DEV_NAME = 24 };

// The common frame of the keyed panel rows: head and key bytes; put and set append the n data
// bytes with the write bit, assign sets the write bit alone, the other served ids read (head
// and keys). 0, or -1 for the ids outside it (nothing appended).
int pnl_enc_keyed_frame(ClientReqData_t* req, CmdData_t** out, const uint8_t* keys, int nkeys,
                        const uint8_t* data, int n);

// "OFF|SCU|DCU,n" after [k1]; another word empties the node (-1).
int pnl_enc_dev_gpioutputassign(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dev_gpioutputassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// "OFF|Store|Recall|Trigger,n" after [k1][k2]; k2 outside 1 to 24 or another word: -1.
int pnl_enc_dev_pbusworkbufstatus(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dev_pbusworkbufstatus(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// put, set only: [k1][k2] (test fire), [k1][k2][value 16] (rewind-action test fire).
int pnl_enc_dev_workbuftestfire(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dev_rewindactiontestfire(ClientReqData_t* req, CmdData_t** out);
// Work-buffer tally back: "true" 01 00 03, else zeros; read "true" when the first byte is set.
int pnl_enc_dev_workbuftallyconfig(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dev_workbuftallyconfig(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// DDR/VTR tally back: a 16-bit word twice ("true" 0x0FFF, "false" 0, else hexadecimal digits).
int pnl_enc_dev_vtrtallyconfig(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dev_vtrtallyconfig(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// DDR/VTR timeline tally back: five bytes ("true" 01 00 01 0F FF, "false" zeros, else five
// hexadecimal numbers separated by commas).
int pnl_enc_dev_newworkbuftallyconfig(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dev_newworkbuftallyconfig(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                      int size);
// [k1] and a 32-bit value from hexadecimal digits; read "0x%02X%02X%02X%02X" of the last four.
int pnl_enc_data4_with_numarg1(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_data4(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// [k1] and a name of 24 bytes (cut, NUL-padded); read back for the path's own device, an empty
// name as one blank.
int pnl_enc_dev_ddrvtr_filename(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dev_ddrvtr_filename(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_dev_currentfilename(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dev_currentfilename(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Rewind actions: GPI [num_arg2 16][k1], P-Bus [k1][num_arg1 16][k2], values as the assignments.
int pnl_enc_dev_gpirewindaction(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dev_gpirewindaction(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_dev_pbusrewindaction(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dev_pbusrewindaction(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// P-Bus direct command, put and set only: [k1][k2][cmd2 low][value byte].
int pnl_enc_dev_pbusdirectcommand(ClientReqData_t* req, CmdData_t** out);
// Macro timeline: "kind,number" as a byte and 16 bits; read back "%u,%u" of a sound pair only.
int pnl_enc_dev_macrotimeline(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dev_macrotimeline(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Cue-up time codes [k1][num_arg2 16] and variable speed [k1][0][0]: 32 bits from hexadecimal.
int pnl_enc_dev_timecode(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dev_variable_speed(ClientReqData_t* req, CmdData_t** out);
// Timeline rewind: file name and action (the byte conversion; an unknown word sends nothing)
// after [k1][num_arg2 16].
int pnl_enc_tlrwact_filename(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_tlrwact_filename(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_dev_tlrwact_action(ClientReqData_t* req, CmdData_t** out);
// File list, put and set only: the update demand (command by num_arg2, write bit, [k1]) and the
// open demand ([k1][k2] and the file name in 24 bytes, a first byte 0x81 sent as "#").
int pnl_enc_dev_filelistdemand(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dev_fileopendemand(ClientReqData_t* req, CmdData_t** out);
// The file notice of the path's own device: "%d,%d," of two 16-bit numbers, three groups
// "0x%02X%02X%02X%02X," and the file name.
int pnl_dec_dev_filenoticeinfo(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Speed fit: n 1 to 12 sent as n - 1; any other value sends nothing (0).
int pnl_enc_dev_variable_fit(ClientReqData_t* req, CmdData_t** out);
