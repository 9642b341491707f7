#pragma once
// Crosspoint assignment of the control panel. On the switchers: which sources feed each V/K
// pair, the sources' names and LCD colours (mirrored in the set-up caches XptAssign and
// XptSource through the switcher bridge's hooks). On the panel: the pair of each crosspoint
// button of the Main table and the fourteen sub tables with its inhibit, the table each button
// row (block) uses, the shift modes, default recall, copy, insert and delete, the mixer
// crosspoints and the tally name export. Also the initial-read rows under "Option@Setup@Xpt".
#include <cstdint>

#include "core/subscribe.h"
#include "core/tree.h"
#include "menus/valentry.h"

// A source row of the menus: its text, the switcher's signal number and class.
struct InputSignal_t {
    const char* text;  // null ends the table
    int32_t signal;
    int32_t cls;
};
enum { XPT_INPUTSIGNAL_NEW_ROWS = 178, XPT_INPUTSIGNAL_ROWS = 118, XPT_BLOCKS = 122 };
// Rows 1 to 178 at index 0 to 177 (source number n is index n - 1), then the end row.
extern const InputSignal_t val_inputsignal_new[XPT_INPUTSIGNAL_NEW_ROWS + 1];
// The short names of the old select row.
extern const InputSignal_t val_inputsignal[XPT_INPUTSIGNAL_ROWS + 1];
// "Main", "Sub 1" to "Sub 14" (index = table number), "" at 15, then the end row.
extern const char* const val_xptassign_table_list[17];
// Block names, index = block number 0 to 121, then the end row.
extern const char* const val_xptassign_block_list[XPT_BLOCKS + 1];
// The bus that audio follows: the block names by block number and "No Assign" (255).
extern const ValEntry_t* const val_xptaudiofollow;

// Switcher side.
int sys_enc_xptassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_xptassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_xptsource(ClientReqData_t* req, CmdData_t** out);
int sys_dec_xptsource(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_xptassign_color(ClientReqData_t* req, CmdData_t** out);
int sys_enc_xptassign_control(ClientReqData_t* req, CmdData_t** out);
// (sys_enc_xptassign_name and qlx_enc_setupxptassign: menus/syspnl/setup_reads.h)

// Panel side (aid 10; the name export aid 12).
int sys_enc_xptinhibit(ClientReqData_t* req, CmdData_t** out);
int sys_dec_xptinhibit(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_subxptassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_subxptassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_subxptassign_inhibit(ClientReqData_t* req, CmdData_t** out);
int sys_dec_subxptassign_inhibit(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_subxptassign_edit(ClientReqData_t* req, CmdData_t** out);
int sys_enc_xpttableselect(ClientReqData_t* req, CmdData_t** out);
int sys_dec_xpttableselect(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_xptshiftmode(ClientReqData_t* req, CmdData_t** out);
int sys_dec_xptshiftmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_xptshiftallbusmode(ClientReqData_t* req, CmdData_t** out);
int sys_dec_xptshiftallbusmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_xptdefaultrecall(ClientReqData_t* req, CmdData_t** out);
int sys_enc_xpttablecopy(ClientReqData_t* req, CmdData_t** out);
int sys_enc_mixerxptassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_mixerxptassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int pnl_enc_tally_nameexport(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_tally_nameexport(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);

// Initial-read rows (table and button or block from the row's num_arg1 and num_arg2).
int commandsetup_enc_xptassign(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_xptshiftmode(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_xpttblassign(ClientReqData_t* req, CmdData_t** out);
