#pragma once
// Reads of the panel's DCU set-up items (aid 12) for the verbs that read (add, remove, get,
// read, initread): one panel message with the row's command, which already names the DCU, and
// the item's key: the parallel output port (cmd2, 16-bit), the GPI output port (cmd2, one byte)
// or the serial port (num_arg2, one byte); the serial status has none. -1 for another verb.
#include "core/tree.h"

int pnl_enc_dcu_outputconf(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_gpioutassign(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialscu(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialtype(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialname(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialvtrtcsrc(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrzd9ptcsrc(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrzd9ptype(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialstatus(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrvdcptype(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrvdcptcsense(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrvdcpnamemode(ClientReqData_t* req, CmdData_t** out);

// The item forms of these reads (key bytes and value widths), for the panel item store.
void dcu_reads_install_forms();
