#pragma once
// The router tally tables of the control panel (aid 12): the wiring of router sources to
// destinations per level, the 128 tally enable start points and the 1024 tally copy sets.
// The menu program's "Engineering Setup@Router/Tally@…" paths list them from the daemon's
// caches (filled by the panel's reports through tallycache.h) and edit them with writes to the
// panel; the "Option@Setup@Tally@…" rows read and write single entries for the initial read and
// the replayed tally initial file.
//
// Lists: a change of a cache (or a new subscriber) sends "KILL" and then a line for every entry
// in use; an unchanged cache sends nothing.
// Editors (put and set only): a refused value is logged and sends nothing (-1).
#include "core/subscribe.h"
#include "core/tree.h"
#include "menus/valentry.h"

// "Off" 0, "R1" 1, "G1" 2 … "R8" 15, "G8" 16.
extern const ValEntry_t val_tallytype[];
// "Disable" 0, "Enable" 1, "Tally Input" 2.
extern const ValEntry_t val_tallyenabletype[];

enum { TALLY_NEW_MAX_SPAN = 256 };  // a New takes at most 257 sources

int sys_enc_tally_wiring_list(ClientReqData_t* req, CmdData_t** out);
int sys_dec_tally_wiring_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_tally_wiring_new(ClientReqData_t* req, CmdData_t** out);
int sys_enc_tally_wiring_modify(ClientReqData_t* req, CmdData_t** out);
int sys_enc_tally_wiring_delete(ClientReqData_t* req, CmdData_t** out);

int sys_enc_tally_enable_list(ClientReqData_t* req, CmdData_t** out);
int sys_dec_tally_enable_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_tally_enable_new(ClientReqData_t* req, CmdData_t** out);
int sys_enc_tally_enable_modify(ClientReqData_t* req, CmdData_t** out);
int sys_enc_tally_enable_delete(ClientReqData_t* req, CmdData_t** out);

int sys_enc_tally_copy_list(ClientReqData_t* req, CmdData_t** out);
int sys_dec_tally_copy_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_tally_copy_new(ClientReqData_t* req, CmdData_t** out);
int sys_enc_tally_copy_modify(ClientReqData_t* req, CmdData_t** out);
int sys_enc_tally_copy_delete(ClientReqData_t* req, CmdData_t** out);

// "Option@Setup@Tally@Wiring" (value: source, source level[, destination, destination level]),
// "@StartPointAddr" (start point 0 to 127[, destination, level]), "@StartPointType" (start
// point[, type]), "@StartPointEnbl" (start point[, enable, input port, DCU]), "@Copy" (set 0 to
// 1023[, from, to]): 4 and 7 write, 6 the write head alone, 2, 3, 5, 8 and 12 read the key (12
// also gives the initial read's loop count).
int commandsetup_enc_tally_wiresetup(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_tally_startpointaddr(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_tally_startpointtype(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_tally_startpointenbl(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_tally_datacopy(ClientReqData_t* req, CmdData_t** out);
