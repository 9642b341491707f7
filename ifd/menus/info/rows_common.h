#pragma once
// Rows that several menus share: the panel's crosspoint button count and the All Delete of
// every snapshot register (panel, effects units, switchers).
#include "core/tree.h"

int info_enc_xptbus2button(ClientReqData_t* req, CmdData_t** out);
int info_dec_xptbus2button(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// The panel's two deletes of snapshot registers 1 to 99, queued. 0.
int alldelete_enc_snapshot_pnl();
// The effects units' deletes of snapshot registers 1 to 99, each unit of the processor mode,
// channel pairs 1/5 to 4/8, queued. 0.
int alldelete_enc_snapshot_fxu();
// "Register@All Delete@Snapshot" ("@MP2": num_arg1 1): on a put or set of "true" the panel,
// effects-unit and switcher deletes in that order, 0; else nothing and -1.
int alldelete_enc_snapshot(ClientReqData_t* req, CmdData_t** out);
