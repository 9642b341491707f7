#pragma once
// The aux assignment set-up of the control panel (aid 10): which aux bus each of the 128
// delegation buttons selects, their inhibits and shift mode, the aux bus names, and the aux
// module's router mode (destination and source buttons, source tables, shift modes, level
// buttons, snapshot destination enables). The delegations and the source tables are listed from
// the daemon's caches (AuxAssign, RtrTblAssign); everything else from the panel mirror. Also the
// initial-read rows under "Option@Setup@Aux".
#include "core/subscribe.h"
#include "core/tree.h"

enum { AUXRTR_ROUTER_SOURCES = 1024, AUXRTR_PAGE_LINES = 64, AUXRTR_LIST_LINES = 65 };

int sys_enc_auxassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_auxassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
// (sys_enc_auxbus: menus/syspnl/auxbus.h)
int sys_dec_auxbus(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_auxshiftmode(ClientReqData_t* req, CmdData_t** out);
int sys_dec_auxshiftmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_auxinhibit(ClientReqData_t* req, CmdData_t** out);
int sys_dec_auxinhibit(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_auxassign_inhibit(ClientReqData_t* req, CmdData_t** out);
int sys_dec_auxassign_inhibit(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);

// Router mode (aux box from the row's num_arg1).
int sys_enc_auxassign_rtrassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_auxassign_rtrassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_auxassign_rtrdestlist(ClientReqData_t* req, CmdData_t** out);
int sys_dec_auxassign_rtrdestlist(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_auxassign_tableassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_auxassign_tableassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_auxassign_rtr_distshiftmode(ClientReqData_t* req, CmdData_t** out);
int sys_dec_auxassign_rtr_distshiftmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_auxassign_rtrxptshiftmode(ClientReqData_t* req, CmdData_t** out);
int sys_dec_auxassign_rtrxptshiftmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_auxassign_rtrexptshiftassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_auxassign_rtrexptshiftassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_auxassign_rtrtblassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_auxassign_rtrtblassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_auxassign_rtrsrclist(ClientReqData_t* req, CmdData_t** out);
int sys_dec_auxassign_rtrsrclist(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_auxassign_rtrtblassignlist(ClientReqData_t* req, CmdData_t** out);
int sys_dec_auxassign_rtrtblassignlist(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_auxassign_levelbuttonassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_auxassign_levelbuttonassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_auxassign_rtr_ssdstenable(ClientReqData_t* req, CmdData_t** out);
int sys_dec_auxassign_rtr_ssdstenable(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);

// Initial-read rows (box from num_arg1, delegation from num_arg2).
int commandsetup_enc_auxassign(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_auxshiftmode(ClientReqData_t* req, CmdData_t** out);
