#pragma once
// Small switcher services: the single-processor 3G mode query, the readers of the switcher's
// video format and bank aspect, the self-diagnosis read requests, and the Info rows that set
// operation hours and the board configuration of each switcher.
#include <cstdint>

#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

// The panel's system operation mode is Single Proc 3G.
int is_swr_singleproc3g();

// The switcher's video format code as the mirror holds it for host (0 when it holds nothing).
int qlx_read_videoformat(int host);
// A bank's aspect code (index 0 to 3) for host.
int qlx_read_aspect(int host, int index);
// 1 when the given M/E configuration runs in DSK mode (the M/E config item reads "DSK").
int is_meconfig_dskmode(int me);

// Queues the self-diagnosis read list (161 requests) for switcher host 1 or 2; 0.
int swr_read_self_diagnosis(int host);
// Queues the four ethernet reads; 0.
int swr_read_self_diag_ether(int host);

int selfdiag_enc_operation_hours(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_info_board_config(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_info_board_config(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                              int size);
