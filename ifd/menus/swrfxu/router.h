#pragma once
// How the control panel sees the router (aid 12): the matrix of each switcher, the four external
// tally boxes, the tally group and the name group, under "Engineering Setup@Router/Tally@Router"
// and "@Group Tally"; the single-item writers of the initial read and the replayed initial files
// under "Option@Setup@Tally" and "Option@Setup@Router"; and Execute Load, which replays a tally
// or aux initial file from the USB media and keeps a copy for the next panel connection.
#include <cstdint>
#include <string>

#include "core/subscribe.h"
#include "core/tree.h"
#include "menus/valentry.h"

// 131 rows: text to code takes the first row with the text, code to text the first with the code.
extern const ValEntry_t val_tallygroupassign[];

// Load ("Tally Load" num_arg1 0, "Aux Load" num_arg1 1), put and set only: the value "true"
// takes the default USB folder, any other value is a folder that must lie under the USB mount
// roots. The file is replayed through initial_read and then copied over the stored copy. The
// client gets no answer; -1 for the other verbs.
int commandsetup_enc_execload(ClientReqData_t* req, CmdData_t** out);
// The client of the last load (0: none), and whether it still replays (a finished one is
// reaped here when the daemon's reaper has not taken it).
extern int32_t gExecLoadPid;
bool execload_client_runs();
// The file of a load: the folder of the value joined to the file name (a "/" put between when
// the folder lacks one). "" (logged under who) when the folder is refused: "..", control
// characters, more than 255 characters, or a place outside /mnt/usb once links are followed.
std::string execload_source_path(const char* value, const char* file, const char* who);
// Copies src over dst whole or not at all (board paths). 0 in every case.
int backup_initfile(const char* src, const char* dst);

int sys_enc_tally_matrix(ClientReqData_t* req, CmdData_t** out);
int sys_dec_tally_matrix(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_byte_externalbox(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_short_externalbox(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_short_externalbox(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int sys_enc_tally_groupassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_tally_groupassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int commandsetup_enc_tally_byte(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_tally_short(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_rtr_xptcontrol(ClientReqData_t* req, CmdData_t** out);
