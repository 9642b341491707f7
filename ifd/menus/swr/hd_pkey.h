#pragma once
// Processed-key handlers: a key's use of the eight effects channels at the switcher's
// effects-link block (0x28): the channel selection (with override), the monitor channel, the
// external processed key, the allocation status of all channels and the frame-memory feed.
#include <cstdint>

#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

enum { QLX_EA_FXULINK = 0x28 };

// The owner code of a key id: keys 0 to 3 give 6 to 9, 4 to 7 give 2 to 5, 8 gives 1; -1 for
// any other.
int qlx_fxul_keycode(int keyid);
// Copies the eight allocation bytes (channel 1 first) of item [0x28][0x20] into out; 0.
int is_fxul_allocinfo(uint8_t* out);
// The status text of eight allocation bytes: "%02X" a channel (owner's bank bits and key index,
// FF free), "_" and the on-air bitmap in decimal.
void qlx_fxul_status_text(const uint8_t* alloc, char* text, int size);

int qlx_enc_fxul_fxuselect(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fxul_monitor(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fxul_monitor(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fxul_extprockey(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fxul_extprockey(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fxul_allocinfo(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fxul_allocinfo(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fxul_prockeyFmFeed(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fxul_prockeyFmFeed(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                               int size);
