#pragma once
// The control panel's shotbox registers (aid 13) and multi-selection snapshot registers (aid
// 15: kind 0 master snapshots, kind 1 master effects): label, attribute byte and contents of
// each register, the shotbox's three option bytes and the current registers. Every write of a
// register raises the change mark of its whole list, which the register list menus poll.
#include <cstdint>

#include "bridge/pnl_bridge.h"

extern int32_t IsShotboxRegChangedAll;
extern int32_t IsMasterSnapshotRegChangedAll;
extern int32_t IsMasterEffectRegChangedAll;
// Register writes so far: moves with every raise of one of the three marks.
uint64_t panel_register_writes();

enum { SHOTBOX_LABEL = 8, SHOTBOX_CONTENTS = 136, MS_CONTENTS = 90, MS_REGISTERS = 100,
       SHOTBOX_REGISTERS = 99 };

// The dispatch of the two aids (panel bridge signature): the item's flag, or -1.
int panel_dec_shotbox_msg(int mode, uint8_t* msg);
int panel_dec_ms_snapshot_msg(int mode, uint8_t* msg);
// Zeroes the registers (panel_core_items_init).
void panel_shotbox_clear();

// Item decoders (PnlDecFunc): shotbox registers 1 to 99, multi-selection kind 0 or 1 and
// registers 0 to 99; anything else, or a message shorter than its index bytes, is refused
// (logged, 0, nothing stored).
int panel_dec_sblabel(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_sbbyte(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_sbcontents(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_mslabel(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_msbyte(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_mscontents(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_msshort(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
