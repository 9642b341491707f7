#pragma once
// Video-process handlers: the one switcher block (0x1E) that holds the processors of key fills,
// the bank buses, frame memory and the aux buses, addressed by a bus and a bank byte derived
// from the path; and the aux bus list that the aux page fills its rows from.
#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

enum { QLX_EA_VIDEOPROC = 0x1E, QLX_EA_AUXBUS = 0x30 };

// Writes the bus and the bank for the request's path into msg[4] and msg[5] (msg from the
// protocol byte on: the two bytes after cmd1). 0, or -1 for an effect address without a
// video processor (logged).
int qlx_convert_busbank_info(const ClientReqData_t* req, uint8_t* msg);

int qlx_enc_videoprocess(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_videoprocess_an(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_videoprocess_default(ClientReqData_t* req, CmdData_t** out);
// "Aux/Mon@Aux Bus@List": queues the 48 aux bus lines itself while a list is due.
int qlx_dec_auxmon_videoproc_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                  int size);
