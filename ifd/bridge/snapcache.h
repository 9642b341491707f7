#pragma once
// The snapshot attribute caches: one record a register of every snapshot kind (bank and user
// snapshots of 25 regions, wipe, effects-unit wipe and key snapshots, clip events of the user
// regions), a change record a register, and the flags the register lists keep. The processors'
// attribute notices do not become mirror items: the decoders below unpack them into these
// caches and raise the register's changed byte; the register list handlers read and lower it.
// Every cache is indexed by switcher first (0 switcher 1, 1 switcher 2) and starts zeroed.
#include <cstddef>
#include <cstdint>

#include "bridge/access.h"

enum {
    SS_SWITCHERS = 2,
    SS_REGIONS = 25,        // P/P, M/E-1..3, User1..8, FXU1..8, RTR, the four Sub banks
    SS_REGISTERS = 99,
    SS_WIPE_REGIONS = 8,    // P/P, M/E-1..3, then their Sub banks
    SS_WIPE_REGISTERS = 10,
    SS_KEYS = 16,           // 4 banks x 4 keys
    SS_KEY_REGISTERS = 4,
    SS_USERS = 8,
    SS_FMS = 8,
};
// Cache region indexes.
enum {
    SS_RGN_PP = 0, SS_RGN_USER1 = 4, SS_RGN_FXU1 = 12, SS_RGN_FXU5 = 16, SS_RGN_RTR = 20,
    SS_RGN_PP_SUB = 21,
};

// Change record of a register: pending sends, subscribers, changed (0 none, 1 a notice changed
// the register, 2 a list subscription asks for it).
struct SSChange_t {
    int8_t pending;
    int8_t subscribers;
    uint8_t changed;
};
static_assert(sizeof(SSChange_t) == 3, "change record layout");
enum { SS_CHANGED_NOTICE = 1, SS_CHANGED_LIST = 2 };

// One bank, user, effects-unit or router register (170 bytes).
struct SnapShotAttrib_t {
    char label[32];       // NUL-terminated when shorter
    uint16_t duration;    // 0-999, host order
    uint8_t xpt[128];     // crosspoint hold h0-h9 (h10 of the user regions at [10]); router:
                          // one byte a destination 0-127
    uint8_t dissolve;     // 162
    uint8_t unused163;
    uint8_t autotrans;    // 164
    uint8_t gpi;          // 165
    uint8_t lock;         // 166
    uint8_t empty;        // 167
    uint8_t stored;       // 168
    uint8_t unused169;
};
static_assert(sizeof(SnapShotAttrib_t) == 170, "snapshot record layout");
static_assert(offsetof(SnapShotAttrib_t, xpt) == 34 && offsetof(SnapShotAttrib_t, dissolve) == 162 &&
                  offsetof(SnapShotAttrib_t, autotrans) == 164 &&
                  offsetof(SnapShotAttrib_t, stored) == 168,
              "snapshot record fields");

// One wipe, effects-unit wipe or key snapshot register (35 bytes).
struct SSSubAttrib_t {
    char label[32];
    uint8_t lock;
    uint8_t empty;
    uint8_t stored;
};
static_assert(sizeof(SSSubAttrib_t) == 35, "sub snapshot record layout");

// One clip event register of a user region and frame-memory output (41 bytes). The time codes:
// byte 0 non-zero when present, bytes 1-2 the 16-bit big-endian value.
struct SSClipAttrib_t {
    uint8_t event;
    uint8_t autoplay;
    uint8_t loop;
    char name[32];
    uint8_t start_tc[3];
    uint8_t stop_tc[3];
};
static_assert(sizeof(SSClipAttrib_t) == 41, "clip event record layout");

extern SnapShotAttrib_t SnapShotAttribInfo[SS_SWITCHERS][SS_REGIONS][SS_REGISTERS];
extern SSChange_t IsSnapShotAttribChanged[SS_SWITCHERS][SS_REGIONS][SS_REGISTERS];
extern uint16_t SnapShotTempDuration[SS_SWITCHERS][SS_REGIONS];
extern uint32_t IsSnapShotTempDuration[SS_SWITCHERS][SS_REGIONS];
extern SSSubAttrib_t WipeSSAttribInfo[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
extern SSSubAttrib_t FxuSSAttribInfo[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
extern SSSubAttrib_t KeySSAttribInfo[SS_SWITCHERS][SS_KEYS][SS_KEY_REGISTERS];
extern SSChange_t IsWipeSSAttribChanged[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
extern SSChange_t IsFxuSSAttribChanged[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
extern SSChange_t IsKeySSAttribChanged[SS_SWITCHERS][SS_KEYS][SS_KEY_REGISTERS];
extern uint16_t WipeSSPtnInfo[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
extern uint16_t FXUWipeSSPtnInfo[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
extern SSChange_t IsWipeSSPtnChanged[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
extern SSChange_t IsFXUWipeSSPtnChanged[SS_SWITCHERS][SS_WIPE_REGIONS][SS_WIPE_REGISTERS];
extern SSClipAttrib_t SSClipAttribInfo[SS_SWITCHERS][SS_USERS][SS_FMS][SS_REGISTERS];
extern SSChange_t IsSSClipAttribChanged[SS_SWITCHERS][SS_USERS][SS_FMS][SS_REGISTERS];
// Kill flags of the lists (a word a switcher, a bit a list), written by the list handlers.
extern uint32_t SnapShotKillFlag[SS_SWITCHERS];
extern uint32_t WipeSSKillFlag[SS_SWITCHERS];
extern uint32_t FxuSSKillFlag[SS_SWITCHERS];
extern uint32_t KeySSKillFlag[SS_SWITCHERS];
extern uint32_t WipeSSPtnKillFlag[SS_SWITCHERS];
extern uint32_t FXUWipeSSPtnKillFlag[SS_SWITCHERS];
// Key snapshot recall mode of bank 0-3 (P/P, M/E-1..3), key 0-3, as the panel reports it, and
// its change marks.
extern uint32_t KeySSRecallMode[SS_SWITCHERS][4][4];
extern uint32_t IsKeySSRecallMode[SS_SWITCHERS][4][4];

// Zeroes every cache, change record and flag. 0.
int snapcache_init();
// Every writer of a change record, a kill flag, a temporary-duration or a recall-mode flag says
// so here: the count lets the tally pass leave the lists' decoders alone while it stands still.
void snapcache_changed();
uint64_t snapcache_changes();

// Region naming of the switcher's notices. A region code (low five bits) to the cache region:
// 1-12 -> 0-11, 13-16 -> 21-24; -1 for 0 and codes above 16.
int ss_region_of_code(int code);
// The cache region of bit b (0-15) of a two-byte region bitmap (byte 0 bits 0-3 -> 0-3, bits 4-7
// -> 21-24, byte 1 -> 4-11).
int ss_region_of_bitmap_bit(int b);
// The region one bitmap names: the lowest set bit in that order; -1 when none is set.
int ss_region_of_bitmap(uint8_t a, uint8_t b);
// Wipe list index (0-7) of a key-wipe region byte (bits 0-4 the bank); -1 when it names none.
int ss_wipe_index(int region_byte);
// Key list index (0-15) of a region byte and kind (0x12-0x15); -1 when they name none.
int ss_key_index(int region_byte, int kind);

// Raises the pattern changed flag of a wipe (kind 0x24) or effects-unit wipe (0x25) register
// 1-10 (with bit 5 of the region byte also of the Sub bank's). The current-register notice in
// the key-wipe form ends here.
void ss_raise_pattern_changed(int sw, int region_byte, int kind, int reg);

// Switcher snapshot decoders (QlxSnapShot_attrib_tbl and QlxSnapShot_ptno_tbl): WR_DATA only,
// every other mode does nothing; 1.
int qlx_dec_ss_empty_sense(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_lock_attrib(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_dissolve_attrib(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_gpi_attrib(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_at_attrib(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_xpt_attrib(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_duration_attrib(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_reg_label(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_register_status(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_sub_lock_attrib(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_lock_status(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_pattern_no(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_clip_event_attrib(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_autoplay_attrib(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_loop_attrib(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_name_attrib(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_start_tc_attrib(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int qlx_dec_ss_stop_tc_attrib(int, uint8_t*, long, uint8_t*, uint8_t*, int);
// Effects-unit snapshot decoders (FxuSnapShot_tbl, FxuSnapShot_Tally_tbl), likewise.
int fxu_dec_ss_attribute(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int fxu_dec_ss_list(int, uint8_t*, long, uint8_t*, uint8_t*, int);
int fxu_dec_ss_tally(int, uint8_t*, long, uint8_t*, uint8_t*, int);

// The router (RTR) region's writers, called for the panel's router snapshot items. Register
// 1-99 (anything else: nothing); the register's changed byte is raised when something new is
// stored. 0.
int pnl_rtr_ss_xpt_attrib(int reg, int aux, int dest, int value);
int pnl_rtr_ss_lock_attrib(int reg, int status);
int pnl_rtr_ss_register_status(int reg, int status);
int pnl_rtr_ss_reg_label(int reg, const char* text);
