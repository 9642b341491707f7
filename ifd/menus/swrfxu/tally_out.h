#pragma once
// The tally outputs of the control panel (aid 12): the parallel tally outputs of both DCUs
// (270 each: a router source or destination address and a tally type) and the serial tally of
// the five serial tally ports (DCU1 port 1 and 2, DCU2 port 1 and 2, the SCU's editor panel
// port: 128 bits with a source address each, and four tally types).
//
// "Engineering Setup@Router/Tally@Parallel Tally@…" (also under the second spelling
// "Paralell Tally") lists the parallel outputs from the daemon's cache and sets or clears one;
// "…@Serial Tally@Tally Type@<port>" reads and writes a port's types through the panel mirror;
// "…@Serial Tally@Source Assign@<DCU>@<port>@List|All Clear|Bit" lists the port's bits from the
// cache, clears them all or sets one. The "Option@Setup@ParaTally" and "@SerialTally" rows read
// and write single items for the initial read and the replayed initial files.
#include "core/tree.h"

enum {
    TALLYOUT_SLOT_FIRST = 2, TALLYOUT_SLOT_LAST = 6, TALLYOUT_SLOT_PORTS = 54, TALLYOUT_BITS = 128,
    TALLYOUT_SCU = 16
};

// The output index of DCU connector slot 2 to 6 and pin port 1 to 54, or -1 for a pair outside.
int tallyout_index(unsigned slot, unsigned port);

int sys_enc_paratally_list(ClientReqData_t* req, CmdData_t** out);
int sys_dec_paratally_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_paratally_set(ClientReqData_t* req, CmdData_t** out);
int sys_enc_paratally_clear(ClientReqData_t* req, CmdData_t** out);

int pnl_enc_serialtally_type(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_serialtally_type(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_serialtallysrc_list(ClientReqData_t* req, CmdData_t** out);
int sys_dec_serialtallysrc_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int pnl_enc_serialtally_allclear(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_serialtally_srcassign(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_serialtally_srcassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);

int commandsetup_enc_paratally_assignaddr(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_paratally_assigntype(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_serialtally_assignaddr(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_serialtally_assigntype(ClientReqData_t* req, CmdData_t** out);
int commandsetup_enc_serialtally_serialportassign(ClientReqData_t* req, CmdData_t** out);
