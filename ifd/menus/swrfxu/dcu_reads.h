#pragma once
// Reads of the panel's DCU set-up items (aid 12) for the verbs that read (add, remove, get,
// read, initread): one panel message with the row's command, which already names the DCU, and
// the item's key: the parallel output port (cmd2, 16-bit) or the GPI output port (cmd2, one
// byte). -1 for another verb. The serial port items have their own rows (dcu_serial.h).
#include "core/tree.h"
#include "menus/swrfxu/dcu_serial.h"

int pnl_enc_dcu_outputconf(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_dcu_gpioutassign(ClientReqData_t* req, CmdData_t** out);

// The item forms of these reads (key bytes and value widths), for the panel item store.
void dcu_reads_install_forms();
