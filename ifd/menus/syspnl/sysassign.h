#pragma once
// System assignments: which switchers a panel uses and which panel is network, tally and GPI
// master (Panel Assign), which effects units a panel's switchers use (Switcher Assign), the
// system operation mode with the single-simul writes it sends to the processors, the Single
// Simul rows and Execute. The panel's system set-up items are application 10, commands 7 to 12.
#include <cstdint>

#include "core/subscribe.h"
#include "core/tree.h"

// Panel Assign. Put and set: "panel,SWR1 unit,SWR2 unit[,network,tally,GPI master]" written as
// two command-8 items and commands 9 to 11 (no own connection needed). Reads: the own panel's
// command-8 items of devices 1 and 2 and (num_arg1 0) commands 9 to 11; -1 without the own
// connection (the hosts file is reloaded) or with connection id 0, and for other ids.
int sys_enc_panelassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_panelassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
// Switcher Assign: "switcher,unit,unit[,unit,unit]" to devices 17 to 20; reads of the four.
int sys_enc_switcherassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_switcherassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
// System operation mode (command 7): a write and the single-simul writes of the mode; reads.
int sys_enc_sysopemode(ClientReqData_t* req, CmdData_t** out);
int sys_dec_sysopemode(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
// Single Simul rows: the single-simul items of system 1 or 2 and the panel's mode item.
int sys_enc_singlesimul(ClientReqData_t* req, CmdData_t** out);
int sys_dec_singlesimul(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
// Execute: one command-12 write with a data byte 0 (put and set only).
int sys_enc_syscon_execute(ClientReqData_t* req, CmdData_t** out);

// One command-8 message [panel, device(, unit)] appended to *out; the write carries the unit.
// 0, or -1 for ids outside 2 to 12 or equal to 6, 9, 10, 11.
int pnl_enc_systemconfig(ClientReqData_t* req, CmdData_t** out, int pnlid, int devid, int unit);
// One message of the row's command (9, 10 or 11) appended; the write carries the panel id when
// flag is set, else 0. Results as above.
int pnl_enc_masterpanel(ClientReqData_t* req, CmdData_t** out, int pnlid, int flag);
// One framed panel message ([u16 count][message]) read from the mirror: the unit (command 8:
// third data byte; 9 to 11: first) stored, the send count lowered. 0 when pending (TallyMode or
// need-send), else -1; -1 too when the count and the message's length disagree.
int pnl_dec_systemconfig(const uint8_t* framed, uint8_t* unit);
int pnl_dec_masterpanel(const uint8_t* framed, uint8_t* unit);

// The single-simul writes to the own switcher 1 and effects units 1 and 2 ("true" when flag is
// set), and the "false" writes of a dual system to every unit of the own record. 0 or -1.
int create_command_single_proc(ClientReqData_t* req, CmdData_t** out, int flag);
int create_command_dual_simul(ClientReqData_t* req, CmdData_t** out);
