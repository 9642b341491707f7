#pragma once
// "Engineering Setup@Panel@Prefs/Utility": the panel's preference, utility module and
// key-to-bus buttons (an action type and value each, and short labels), the shortcut selection
// and the panel's answer to it; "Engineering Setup@Panel@Operation@Effect Mode": effect auto
// save and the default key-frame duration of the switchers ("QLX") and effects units ("FXU").
#include "core/subscribe.h"
#include "core/tree.h"

// Assignments: index byte, action type byte (0 to 4), 32-bit big-endian value. Text "%d,%d",
// for type 1 (a menu page) "1,0x%02X%02X%02X%02X".
int pnl_enc_prefsassign(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_prefsassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_utlassign(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_utlassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_key2busassign(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_key2busassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Labels: index byte and 8 (utility) or 4 (key-to-bus) characters, NUL-padded.
int pnl_enc_utllabel(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_utllabel(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_key2buslabel(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_key2buslabel(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// Shortcut selection "mode,number" (two bytes): put and set only.
int pnl_enc_menushortcut(ClientReqData_t* req, CmdData_t** out);
// The panel's choice "mode,button": a byte and a 16-bit big-endian number.
int pnl_enc_panelselect(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_panelselect(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Effect mode rows: num_arg1 0 the switchers, else the four effects units.
int sys_enc_effectautosave(ClientReqData_t* req, CmdData_t** out);
int sys_dec_effectautosave(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int sys_enc_kfduration(ClientReqData_t* req, CmdData_t** out);
int sys_dec_kfduration(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
