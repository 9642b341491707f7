#pragma once
// The panel's DCU set-up items (aid 12): the item forms (key bytes and value widths) for the
// panel item store, and the read forms of the parallel output port and GPI output items, which
// also write and live with the DCU's GPI rows (dcu_gpi.cpp). The serial port items have their
// own rows (dcu_serial.h).
#include "core/tree.h"
#include "menus/swrfxu/dcu_serial.h"

int pnl_enc_dcu_outputconf(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_gpioutassign(ClientReqData_t* req, CmdData_t** out);

void dcu_reads_install_forms();
