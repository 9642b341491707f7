#pragma once
// Set-up rows the plug-in editor item set reads through (add, remove, get, read, initread): a
// switcher's crosspoint source name (value: the source number 1 to 128, sent as its class and
// signal number) and the crosspoint assignment of one button pair (value: the pair 1 to 128),
// both as decimal text; their writes and the other crosspoint rows are in xptassign.h. The
// panel's video format read is the format codec's (sysformat.h). -1 for a number out of range.
#include "core/tree.h"

int sys_enc_xptassign_name(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_setupxptassign(ClientReqData_t* req, CmdData_t** out);

// Fills the editor item set's encoder table.
void pie_encoders_install();
