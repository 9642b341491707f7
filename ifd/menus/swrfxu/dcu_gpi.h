#pragma once
// The parallel inputs, outputs and GPI actions of the two device control units, held by the
// control panel (aid 12): the port configuration of each DCU's inputs 1 to 102 (0x2000, DCU2
// 0x2010) and outputs 1 to 270 (0x2400, DCU2 0x2410), the action of each of the 50 GPI inputs
// (0x2100) and outputs (0x2500), the format-converter action of each of the 50 inputs for FC1
// and FC2 (0x2101), and the test fire of a GPI output (aid 11, 0x8005). A put passes the DCU's
// rule tables before a message is built; a refusal logs its text at level 3 and sends nothing.
// The values read back from the panel mirror as hexadecimal text.
//
// The "Option@Setup@DCU..." writers replay the same items from the initial files unchecked.
#include "core/subscribe.h"
#include "core/tree.h"

// The refusal text of a GPI input or output action, or null when the unit takes it. The fields
// are the put's values as the rows read them (8-bit trigger and target, 16-bit words).
struct DcuGpiInput {
    unsigned trigger, target, action, reg, region;
};
struct DcuGpiOutput {
    unsigned trigger, target, action, reg, width, timing, region;
};
const char* dcu_gpi_input_refusal(const DcuGpiInput& p);
const char* dcu_gpi_output_refusal(const DcuGpiOutput& p);
// The same for a format converter's action and second code.
const char* dcu_fc_action_refusal(unsigned action, unsigned second);

// Port configuration: one hexadecimal assignment code (GPI 0x01 to 0x32, 0xFF none); the DCU
// from num_arg1 (1 or 2), the port from the row's cmd2.
int pnl_enc_dcu_inputconf(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dcu_inputconf(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_dcu_outputconf(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// GPI input "trigger,target,action,register,region", the GPI from the row's cmd2.
int pnl_enc_dcu_gpiinassign(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dcu_gpiinassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// GPI output "trigger,target,action,register,width,timing,region".
int pnl_dec_dcu_gpioutassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Format converter "action,second" after [port][FC number] (FC number in num_arg1).
int pnl_enc_dcu_fcactionassign(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dcu_fcactionassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Test fire, put and set only: a decimal GPI output 1 to 50 as [2][output].
int pnl_enc_dcu_testfire(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dcu_testfire(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// The initial-file writers, put and set only, on the row's own command word.
int commandsetup_enc_dcu_inputconfig(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_dcu_outputconfig(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_dcu_inputaction(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_dcu_outputaction(ClientReqData_t* req, CmdData_t** out);

// The item forms of the port configuration inputs and the action items, for the panel mirror.
void dcu_gpi_install_forms();
