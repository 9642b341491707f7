#pragma once
// Message heads of the panel and effects-unit protocols, byte for byte as they travel
// (multi-byte fields big-endian), and the panel file-transfer queues the links drop.
#include <cstdint>

#include "core/bytes.h"

// Protocol bytes: the panel's and the effects units'.
enum { PID_PANEL = 4, PID_FXUV2 = 8 };

// Panel message head: host 0, protocol 4, count of the bytes after byte 3, aid, command.
struct PnlHeader_t {
    uint8_t host;
    uint8_t pid;
    uint8_t count[2];  // big-endian
    uint8_t aid[2];    // big-endian
    uint8_t cmd[2];    // big-endian; bit 15 the write flag
};
static_assert(sizeof(PnlHeader_t) == 8, "panel head layout");

// Effects-unit message head: host, protocol 8, count of the bytes after byte 2, channel bitmap,
// cmd1 (bit 7 write), cmd2.
struct FxuHeader_t {
    uint8_t host;
    uint8_t pid;
    uint8_t count;
    uint8_t chmap;
    uint8_t cmd1;
    uint8_t cmd2[2];  // big-endian
};
static_assert(sizeof(FxuHeader_t) == 7, "effects-unit head layout");

// Drop the panel file-transfer contexts and the request queue, reporting pending transfers as
// failed to the clients; 0.
int pnl_remove_all_paneltmb();
int pnl_remove_all_ftrmq();
