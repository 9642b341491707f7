#pragma once
// Rows that several menus share: the panel's crosspoint button count, the All Delete of every
// snapshot register (panel, effects units, switchers) and the panel's All Delete of effect,
// shotbox and macro registers.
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
// "Register@All Delete@Effect" ("@MP2": num_arg1 1, the regions of the second M/E too),
// "@Shotbox" and "@Macro": on a put or set of "true" the panel's deletes are queued and the
// chain stays empty, 0; else nothing and -1.
int alldelete_enc_effect(ClientReqData_t* req, CmdData_t** out);
int alldelete_enc_shotbox(ClientReqData_t* req, CmdData_t** out);
int alldelete_enc_macro(ClientReqData_t* req, CmdData_t** out);
