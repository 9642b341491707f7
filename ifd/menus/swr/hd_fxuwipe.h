#pragma once
// Effects-unit wipe handlers: the bank's own FXU wipe (key id 4) and each key's (key ids 0 to
// 3) live in groups of 16 sub-commands of the FXU wipe blocks; per-channel items take the
// channel into the sub-command and the row's item code as one more address byte.
#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

// The current pattern word of the request's FXU wipe (item [ea][0x1C][group]); -1 for a key
// id above 4 or when the mirror holds no value (logged).
int qlx_get_current_fxuwipepattern(const ClientReqData_t* req);

int qlx_enc_fxuwipe_wipepattern(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fxuwipe_byte_std(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fxuwipe_short_abscmd1(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fxuwipe_edge(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fxuwipe_ch_byte_std(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fxuwipe_ch_short_std(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fxuwipeposcenter(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fxuwipechancenter(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fxuwipe_43crop(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fxuwipe_ptnmodifier(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fxuwipe_direction_phase2(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fxuwipe_direction_phase2(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                     int size);
int qlx_enc_fxuwipe_dirmode_phase2(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fxuwipe_dirmode_phase2(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                   int size);
