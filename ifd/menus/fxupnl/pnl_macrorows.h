#pragma once
// The panel macro rows (aid 17): the attachment list served from its cache, the on-line edit
// items of two numbers, the modify flags of the work register, the event-data inquiry and the
// clip recall of the frame-memory channels.
#include <cstdint>

#include "core/subscribe.h"
#include "core/tree.h"

// Set when the whole attachment list is to be sent (a new subscription or a read).
extern int32_t Macro_Attachment_List_Notice;

// No panel message: add, read, initread ask for the whole list; the subscription ids count the
// subscribers. The decoder queues one line a sent entry itself and returns 1.
int pnl_enc_macro_attach_list(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_macro_attach_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Two numbers "a,b" written as two 16-bit numbers; read back "%d,%d" from the stored answer.
int pnl_enc_short_x2_std(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_short_x2_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// The 104 modify flags of the work register: the head alone (put, set, assign with the write
// bit); read back as 104 characters "0"/"1".
int pnl_enc_macroregflag(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_macroregflag(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// add and remove register the client for the event lines (-1: no subscription); put, set send
// the inquiry of one event; get, assign, read, initread send nothing (0).
int pnl_enc_macro_eventdata(ClientReqData_t* req, CmdData_t** out);
// [FM] after the head; put, set add the pair flag and the first four characters of the clip
// list name.
int pnl_enc_macro_cliprecall(ClientReqData_t* req, CmdData_t** out);
