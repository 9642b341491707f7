#pragma once
// Engineering Setup > Router/Tally > Router (0x73610000) with its External Box Assign sub-page
// (0x73610001), and Group Tally (0x73620000): the router matrix of each switcher, the alias name
// group and the tally load from the USB medium; the four external tally boxes; the eight tally
// groups in two halves and the Z-Bus tally switch.
#include <string>

#include "base/page.h"

enum {
    RTTLY_ROUTER_PAGE = 0x73610000, RTTLY_EXTBOX_PAGE = 0x73610001, RTTLY_GROUP_PAGE = 0x73620000,
};

// ---- Router
struct RouterMatrixRecord {
    char name[17];
    char matrix_size[8];
    char source[10];
    char destination[10];
    char level[4];
};
extern RouterMatrixRecord RouterMatrix[2];  // SWR1, SWR2
extern int RouterMatrixSelect;              // 0 SWR1, 1 SWR2
extern int RouterZbusNameGp;                // 0 to 7

// The range a knob turned to v sends on a matrix of that size: knob 1 (source) or 2
// (destination), the range's width 136 / 138 on "136x138" and 128 on any other size, held to
// addresses 1 to 1024. "%d-%d".
std::string RtTly_MatrixRange(const char* size, int knob, int v);

// ---- External Box Assign
enum { RTTLY_EXT_ROWS = 6, RTTLY_EXT_FIELDS = 9, RTTLY_EXT_TEXT = 64 };
enum {
    RTTLY_EXT_NO, RTTLY_EXT_DEVICE, RTTLY_EXT_SIZE, RTTLY_EXT_SRCW, RTTLY_EXT_DSTW, RTTLY_EXT_ENABLE,
    RTTLY_EXT_SOURCE, RTTLY_EXT_DEST, RTTLY_EXT_LEVEL,
};
// Rows 0 and 1 the switchers, 2 to 5 the boxes 1 to 4.
extern char RouRouExtStatus[RTTLY_EXT_ROWS][RTTLY_EXT_FIELDS][RTTLY_EXT_TEXT];
extern int RouRouExtNowline;

// ---- Group Tally
extern int wk_dsp_bit;         // bit 0 group 1 … bit 7 group 8, as the daemon last reported
extern int wk_GroupTall_Full;  // 1 while All Group Enable is on

// A half (0 groups 1-4, 1 groups 5-8) of the groups in bits: its count with the first and last
// group (1-8) of its range; 0 for an empty half, -1 when its groups are not one range.
int grouptally_assign_info(int bits, int half, int* first, int* last);
// The group value of bits: "Gp0", or "Gp" with the part of each half ("3", "1-3"); a half that
// is not one range counts as empty.
std::string RtTly_GroupValue(int bits);
// What a press of group g (1-8) makes of bits, the other half kept when full.
int RtTly_GroupPress(int bits, int g, bool full);

// Every record as before the first visit (tests).
void RtTly_RouterReset();

extern const PageRecord PageRows_RtTlyRouter[];
