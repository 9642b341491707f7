#pragma once
// The switcher's GPI ports below "Engineering Setup@Switcher@Device Interface": the trigger type
// of its 8 GPI inputs and 8 outputs (outputs with pulse width and timing), the up to 8 actions of
// each port, the test fire of an output and the format-converter format assignment of each
// input action. Set-up items of the switcher (effect address 0x20, cmd1 0x17, the item kind in
// the cmd2 place: 0 input trigger, 1 input action, 2 output trigger, 3 output action, 4 FC
// format), addressed by the port's bit (1, 2, 4 ... 128 for GPI 1 to 8), the action slot 1 to 8
// and the converter 0 or 1. Every put passes the item's rule table before a message is built;
// a refusal logs its text at level 3 and sends nothing.
#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

// The refusal text of an action (kind 1 input, 3 output) with its three arguments, without the
// handler's name, or null when the switcher takes it: "Illegal Reg No.(Input Action)".
const char* swr_gpi_action_refusal(int kind, unsigned action, unsigned arg1, unsigned arg2, unsigned arg3);
// The refusal of an output trigger with its pulse width and timing, or null.
const char* swr_gpi_outtrigger_refusal(unsigned trigger, unsigned width, unsigned timing);

// Trigger type: kind in num_arg1, GPI bit in num_arg2. Input put: a name of val_gpi_intrigger;
// output put: "name,width,timing" (width and timing hexadecimal, absent 0). The decoder shows
// the name, for an output with ",0x%02X,0x%02x" of width and timing.
int qlx_enc_swr_gpitriggertype(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_swr_gpitriggertype(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Action: kind in num_arg1, GPI bit in num_arg2, slot in the row's cmd2. Put: action code and
// three arguments in decimal, separated by commas or blanks (absent 0). Shown "%d,%d,%d,%d".
int qlx_enc_swr_gpiactiontype(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_swr_gpiactiontype(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Test fire of output n (cmd2), effect address 0x23, cmd1 0x80: the read and the write message
// would be the same, so only put and set send it; every other id is refused. Nothing is shown.
int qlx_enc_swr_gpitestfire(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_swr_gpitestfire(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// FC format assignment: converter in num_arg1, GPI bit in num_arg2, slot in the row's cmd2. Put:
// "vfmt_c,vfmt_o" in decimal, each 0 to 11. Shown "%d,%d".
int qlx_enc_swr_fcoptionassign(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_swr_fcoptionassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
