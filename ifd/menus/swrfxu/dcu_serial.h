#pragma once
// The DCU serial ports (aid 12): per DCU and port 1 to 30 the device type, SCU, name and the
// settings of each device kind, the ports' active status, and the P-Bus device table of each
// SCU (names and command delays), below "Engineering Setup@DCU1@Serial Port Assign",
// "...@DCU2@..." and "Engineering Setup@DCU@Serial Port Assign@P-Bus".
//
// The DCU encoders take the DCU from num_arg1 (1 or 2, else -1) and send the DCU1 command or the
// one 0x10 above it for DCU2, whatever the row's own command; the port (num_arg2) is the first
// key byte. Verbs: put and set append the value and the write bit, assign sends the keys with
// the write bit, add, remove, get, read and initread read with the keys, any other -1.
// A coded text its table lacks sends nothing and still gives 0; a number out of range, an
// empty name or a name holding control characters gives -1 and sends nothing.
#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

// Coded items: key [port], the value through the item's value table.
int pnl_enc_dcu_serialtype(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialscu(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialvtrtcsrc(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrzd9ptype(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrzd9ptcsrc(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrvdcptype(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrvdcptcsense(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrvdcpnamemode(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrvdcp_framectrmode(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrvdcp_loop(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrvdcp_recue(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrodeticstcsense(ClientReqData_t* req, CmdData_t** out);

// Constants: key [port][constant number = the row's cmd2], a decimal value 0 to 255. Constant
// numbers taken: VTR 0-16, DDR ZD9P and DDR VDCP 0-9, extended VTR 0-4, DDR Odetics 1-12.
int pnl_enc_dcu_serialvtrconstant(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrzd9pconstant(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrvdcpconstant(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialdveousconstant(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_serialddrodeticsconstant(ClientReqData_t* req, CmdData_t** out);

// Port name: key [port], the first 16 characters NUL-padded to 16 bytes. Name clear: the value
// is the port 1 to 30, sent as that port's name of 16 zero bytes.
int pnl_enc_dcu_serialname(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dcu_serialname(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_dcu_serialnameclear(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dcu_serialnameclear(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Active status of the 30 ports (read only): "s1,s2,...,s30".
int pnl_enc_dcu_serialstatus(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dcu_serialstatus(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// P-Bus devices of an SCU (num_arg1) 0 to 23 (num_arg2): the name (8 characters), its clear
// (the value "null" only) and the delay 0 to 60 of command 1 to 18 (the row's cmd2).
int pnl_enc_dcu_serialpbusname(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dcu_serialpbusname(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_dcu_serialpbusnameclear(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dcu_serialpbusnameclear(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_dcu_serialpbusdelay(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dcu_serialpbusdelay(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
