#pragma once
// Panel key, transition and ten-key rows whose values the standard byte conversion cannot
// carry: the DSK fader button assignment, the compact key module assignment, the key
// transition link, the default key-frame duration of each device timeline, the next-transition
// flags, the ten-key region assignment (per button, the layout's default, the layout mode), the
// effects-unit 3D transition mode status, and the key-frame Region Select rows. Encoders follow
// the keyed panel frame (pnl_enc_keyed_frame); decoders give an empty text when there is
// nothing to send or the item is not the path's.
#include <cstdint>

#include "core/subscribe.h"
#include "core/tree.h"

// The ten-key layout the default assignment uses (0 9444, 1 3444, 2 9444E Region Sel, 3 9444E
// Memory Recall); 0 at start, changed by the Wbt row only.
extern int gl_WBT_Mode;

// (n mod 10) + 16 (n div 10), and back.
uint8_t pnl_bintobcd(int n);
int pnl_bcdtobin(uint8_t b);

int pnl_enc_dskfaderbtnassign(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_dskfaderbtnassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_ky_assign_data2_with_numarg1(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_ky_assign_data2_with_numarg1(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
// The first 8 characters of the value, zero-filled, after [k1]; read back as 16 hex digits.
int pnl_enc_data8_with_numarg1(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_data8(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_keytranslink(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_keytranslink(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_kfduration(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_kfduration(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_nexttransall(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_nexttransall(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_10keybuttonassign(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_10keybuttonassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_enc_10keybutton_default(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_10keybutton_wbt(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_3dtran_mode_status(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_3dtran_mode_status(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Commands of the key-frame Region Select rows (aid 11): a region's enable flag, indexed by
// its ten-key region code, and the reference region (index 0, the value a region name).
enum : uint16_t { PNL_CMD_KF_REGION_ENABLE = 0x0016, PNL_CMD_KF_REF_REGION = 0x0015 };
