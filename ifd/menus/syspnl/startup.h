#pragma once
// Start-up settings of every unit (panel, switchers, effects units): how it starts (Resume),
// which set-up and initial status it loads (Setup, Init Status), the combined list of all
// units, and the two commands that store the current state as the unit's own (Setup Define,
// Initial Status Define). Each value lives in the unit; a row addresses only the units that
// this panel's connection record names. Slot SWR2 is addressed only in Dual Simul or with
// dual-processor switchers; slots FXU3 and FXU4 only in Dual Simul or with dual-processor
// effects units.
#include <cstdint>

#include "core/subscribe.h"
#include "core/tree.h"

// One item of a unit slot, appended to *out: switcher slot (CI_SWR1, CI_SWR2) at address
// 0x20, command 1 0x10 and the given command 2, to host 1 or 2; effects-unit slot (CI_FXU1 to
// CI_FXU4) set-up item cmd2 to host slot + 2, the unit's number as num_arg1. base gives the
// command id and value. 0, or -1 (nothing appended) when the encoder refuses.
int sys_unit_setup_item(const ClientReqData_t* base, CmdData_t** out, int slot, int unitid,
                        uint16_t cmd2);
// Whether slot SWR2 / FXU3 and FXU4 are addressed in the current mode.
bool sys_swr2_addressed();
bool sys_fxu34_addressed();

// The nine per-unit rows: Resume, Setup, Init Status for PNL1-4, SWR1-2, FXU1-4 (the unit in
// num_arg1's low four bits).
int sys_enc_startup_resume_panel(ClientReqData_t* req, CmdData_t** out);
int sys_enc_startup_resume_switcher(ClientReqData_t* req, CmdData_t** out);
int sys_enc_startup_resume_fxu(ClientReqData_t* req, CmdData_t** out);
int sys_enc_startup_setup_panel(ClientReqData_t* req, CmdData_t** out);
int sys_enc_startup_setup_switcher(ClientReqData_t* req, CmdData_t** out);
int sys_enc_startup_setup_fxu(ClientReqData_t* req, CmdData_t** out);
int sys_enc_startup_initstatus_panel(ClientReqData_t* req, CmdData_t** out);
int sys_enc_startup_initstatus_switcher(ClientReqData_t* req, CmdData_t** out);
int sys_enc_startup_initstatus_fxu(ClientReqData_t* req, CmdData_t** out);
int sys_dec_startup_resume_panel(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_dec_startup_resume_switcher(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_dec_startup_resume_fxu(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_dec_startup_setup_panel(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_dec_startup_setup_switcher(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_dec_startup_setup_fxu(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_dec_startup_initstatus_panel(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_dec_startup_initstatus_switcher(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_dec_startup_initstatus_fxu(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);

// The list of every unit: reads of the three items of each unit; a put "name,Setup,Resume,Init
// Status" (commas or blanks) writes Resume, Setup, Init Status of the named unit. The decoder
// queues one line "name,Resume,Setup,Init Status" ("--" for a value not read in the pass) to
// the path's clients after each message of a changed unit, and returns 1.
int sys_enc_startup_list(ClientReqData_t* req, CmdData_t** out);
int sys_dec_startup_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);

// Setup Define / Initial Status Define of the named unit (put and set): one write "true".
int sys_enc_setup_define(ClientReqData_t* req, CmdData_t** out);
int sys_dec_setup_define(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_initialstatus_define(ClientReqData_t* req, CmdData_t** out);
int sys_dec_initialstatus_define(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);

// Initialize (put and set): "Reset,<unit>" or "All Clear,<unit>", one panel command-14 write
// with the unit's device bit (own panel 64, SWR1 1, SWR2 2, FXU1 4, FXU2 8, FXU3 16, FXU4 32).
int sys_enc_initialize_exec(ClientReqData_t* req, CmdData_t** out);
int sys_dec_initialize_exec(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
// Unit Config CCR Config / FM Data: a 16-bit switcher item; puts take a decimal number 0 to
// 65535 (anything else is refused and logged).
int sys_enc_unitconfig(ClientReqData_t* req, CmdData_t** out);
int sys_dec_unitconfig(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
// Date and time (put and set, up to eight hexadecimal digits) to SWR1, FXU1, FXU2, then SWR2,
// FXU3, FXU4 as the mode addresses them.
int sys_enc_setup_datetime(ClientReqData_t* req, CmdData_t** out);
