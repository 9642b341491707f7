#pragma once
// The GPI set-up of the panel's system control unit (aid 10): the action of each of its eight
// GPI inputs (0x100D) and outputs (0x100E), the format-converter action of eight ports for FC1
// and FC2 (0x105D), and the test fire of a GPI output (aid 11, 0x0005). Every put passes the GPI
// rule tables (menus/gpi_rules.h) before a message is built; a refusal logs its text at level 3
// and sends nothing. The values read back from the panel mirror as hexadecimal text.
#include "core/subscribe.h"
#include "core/tree.h"
#include "menus/gpi_rules.h"

// The refusal texts of this family, by rule.
extern const char* const scu_gpi_rule_texts[GPI_RULES];

// Input "trigger,action,register,region": put and set [port][trigger][action][register][region]
// (16-bit big-endian), assign the port with the write bit, the reads the port alone.
int pnl_enc_scu_gpiinassign(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_scu_gpiinassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Output "trigger,action,register,width,timing,region", the same way.
int pnl_enc_scu_gpioutassign(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_scu_gpioutassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Format converter "action,second" (both format codes) after [port][FC number 0 or 1].
int pnl_enc_scu_fcactionassign(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_scu_fcactionassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Test fire, put and set only: a decimal output 1 to 8 as [1][output] with the write bit.
int pnl_enc_scu_testfire(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_scu_testfire(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
