#pragma once
// The external bus link set-up of the control panel: the master buses a link can tie, the
// routing matrix's source and destination names, and the panel's three link tables (aid 12):
// the 64 link buses, the 8 link matrices and the 8 link crosspoint tables of 128 pairs, which
// the daemon lists from its own caches (filled by sys_dec_buslink_extlink_tally).
#include "core/subscribe.h"
#include "core/tree.h"

enum { BUSLINK_MASTER_BUSES = 122, BUSLINK_LAST_START = 897 };

// The master bus names, index 0 to 121 (listed as 1 to 122), then an empty end text.
extern const char* const val_extbuslinkmasterbussource[BUSLINK_MASTER_BUSES + 1];

int sys_enc_buslink_masterbuslist(ClientReqData_t* req, CmdData_t** out);
int sys_dec_buslink_masterbuslist(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_buslink_zbussrcnamelist(ClientReqData_t* req, CmdData_t** out);
int sys_dec_buslink_zbussrcnamelist(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_buslink_zbusdstnamelist(ClientReqData_t* req, CmdData_t** out);
int sys_dec_buslink_zbusdstnamelist(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_buslink_extlinkbusassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_buslink_extlinkbusassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_buslink_extlinkclear(ClientReqData_t* req, CmdData_t** out);
int sys_enc_buslink_extlinkmatrixassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_buslink_extlinkmatrixassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_buslink_extlinkxpttableassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_buslink_extlinkxpttableassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_buslink_extlinkxpttableassignclear(ClientReqData_t* req, CmdData_t** out);
