#pragma once
// The panel's set-up memory (aid 18) as the panel menus keep it: the reads and default writes
// of its system and operation images, the piece-by-piece copy of what the panel sends, the
// setting caches a range of the block covers, and the timeline requests and start-up readers
// the panel's initial read uses.
#include <cstdint>

#include "core/tree.h"

// Command ids add, remove, get, read, initread: one read a 128-byte block of the image; put,
// set: the image's blocks (num_arg1 0: the defaults, else the image held) queued at once, the
// chain left empty. -1 for other ids.
int pnl_enc_sramsetupdata_sys(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramsetupdata_ope(ClientReqData_t* req, CmdData_t** out);
// Timeline requests (aid 0x1000): the bare head for reads; put, set: refresh [0x81], status
// report [0x82 0x01 value 0x01 0x00]. -1 for ids outside 2 to 12 and 9 to 11.
int pnl_enc_timelinestatusreport(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_timelinerefresh(ClientReqData_t* req, CmdData_t** out);
// A stored piece of the block (offset 0 to 16255): copied into the system or operation image,
// its 128-byte blocks marked changed. 0, or -1 for a range outside the block.
int pnl_dec_sramsetupdata_tally(int offset, int size, const uint8_t* data);
// Resume mode (aid 10 command 1) and start-up mode (command 2) from the panel mirror.
int pnl_read_resumemode();
int pnl_read_startupmode();
// Image 0 operation, 1 system: arrived (first block changed); still the panel's initial
// content (operation: first 8 bytes 0xFF; system: first byte 0xFF).
bool pnl_sram_arrived(int image);
bool pnl_sram_initial(int image);
// Hands the bridge the piece copy and the setting caches.
void pnl_setupmem_install();
