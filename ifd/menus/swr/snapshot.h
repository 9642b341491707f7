#pragma once
// The snapshot menus: the register lists of the switcher family (snapshot, key, wipe, effects
// unit wipe, pattern attribute and clip event lists), which read the snapshot caches and queue
// one line a changed register to the subscribed clients, and the register commands (store,
// recall, lock, copy, move, swap, rename, delete, attributes), which become switcher,
// effects-unit and panel messages. The processors' notices refresh the lists.
//
// Paths: num_arg2 is the snapshot kind (0 wipe, 1 effects-unit wipe, 2 to 5 key 1 to 4,
// 6 snapshot), num_arg1 the region number (1 P/P, 2-4 M/E-1..3, 5-12 User1..8, 13-20 FXU1..8,
// 21 RTR, 22 P/P Sub, 23-25 M/E-1..3 Sub).
#include <cstdint>

#include "core/subscribe.h"
#include "core/tree.h"

enum {
    SS_KIND_WIPE = 0, SS_KIND_FXU = 1, SS_KIND_KEY1 = 2, SS_KIND_KEY4 = 5, SS_KIND_SNAPSHOT = 6,
};
enum { SS_REGION_COUNT = 25, SS_REGION_FXU1 = 13, SS_REGION_RTR = 21, SS_REGION_PP_SUB = 22 };

// The menu word of region number 1-25, or null.
const char* ss_region_word(int region);
// The switcher's region code of a region number (1-12, 13-16 for the Sub regions); 0 for the
// effects-unit and router regions and numbers out of range.
int ss_region_code(int region);
// The two region bitmap bytes of a region number (0, 0 for none).
void ss_region_bitmap(int region, uint8_t* a, uint8_t* b);
// Wipe and effects-unit wipe list index (0-7) of a region number; -1 when the kind has none.
int ss_wipe_list(int region);

// Register list handlers.
int qlx_enc_ss_list(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_wipe_ss_list(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fxu_ss_list(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_key_ss_list(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_ss_wipe_patternattr(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_ss_clip_event_list(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_ss_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_wipe_ss_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_fxu_ss_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_key_ss_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_ss_wipe_patternattr(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                int size);
int qlx_dec_ss_clip_event_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                               int size);

// Parses a hexadecimal region mask into 32-bit words (least significant first). d digits need
// d / 8 + 1 words; more than count words, more than 80 digits or a count above 10 give 0 and
// leave the words unchanged. Else the number of the lowest set bit plus 1; 0 when none is set.
int get_ss_main_region(const char* text, uint32_t* words, int count);

// Register commands.
int qlx_enc_ss_register(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_sub_ss_register(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_ss_keystorerecall(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_ss_wipestorerecall(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_ss_storerecall(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_sub_ss_currrentreg(ClientReqData_t* req, CmdData_t** out);
// The read of the 16 current registers (the item is read only: the processors set it).
int qlx_enc_ss_current_register(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_ss_attribute(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_key_ss_attribute(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_ss_clip_attribute(ClientReqData_t* req, CmdData_t** out);
// The stored register of the path's region ("%d"), the 16 current registers of the switcher
// regions 1 to 16 (comma list), both only while the item is marked (or TallyMode); the command
// rows' decoder (sends nothing, 1).
int qlx_dec_ss_storerecall(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_ss_current_register(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                int size);
int qlx_dec_ss_command(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// The common start of the encoders: -1 without a request or chain, 0 (nothing to send) for a
// path outside the snapshot address (ea 0x21), 1 to go on.
int ss_start(const ClientReqData_t* req, CmdData_t** out);

// Message builders shared by the lists and the commands. Each appends one node to *chain.
// Switcher: host by the request's routing, then ea 0x21, cmd1, cmd2 and the data.
CmdData_t* ss_swr_msg(ClientReqData_t* req, CmdData_t** chain, int cmd1, int cmd2,
                      const uint8_t* data, int n);
// Effects unit of region 13-20 (FXU1-4 unit 1, FXU5-8 unit 2; channel by the region): cmd1
// and the 16-bit cmd2.
CmdData_t* ss_fxu_msg(CmdData_t** chain, int region, int cmd1, int cmd2, const uint8_t* data,
                      int n);
// Panel: aid and 16-bit command (the write bit in the command).
CmdData_t* ss_pnl_msg(CmdData_t** chain, int aid, int cmd, const uint8_t* data, int n);
// The channel byte of an effects-unit region's header.
uint8_t ss_fxu_channel(int region);
