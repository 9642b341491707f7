#pragma once
// Diag > System Info > LAN Status (0x74310000): the installation drawn as a live diagram of its
// control, data, panel and peripheral lines, with the reachability test over the data LAN.
// The state lives for the whole program; the page rebuilds the device list on each entry.
#include <cstdint>

#include "pages/diag/diag_hooks.h"

#define LAN_PAGE 0x74310000u
enum { LAN_DEVICE_ROWS = 7, LAN_MAC_ROWS = 10, LAN_LINE_ROWS = 45, LAN_ETHER_FLAGS = 24 };

// One device of the diagram.
struct LanDeviceRow {
    int32_t state;        // control LAN: 1 connected, 0 not
    int32_t scan_state;   // data LAN: -1 my panel, 3 testing, 1 reachable, 0 not reachable
    char state_text[16];  // "Connected", "Not Connected" or "Initializing"
    char scan_text[16];   // "Scanning", "Connected" or "Not Connected"
    char name[80];
    char version[80];     // "<id>:VERSION.DAT", empty for my panel
    int32_t busy;         // 1 while a version-file transfer is under way
};
static_assert(sizeof(LanDeviceRow) == 204, "LanDeviceRow layout");

// A device symbol: its name label at (x, y), its picture at (x1, y1) within x1, y1 to x2, y2.
struct LanMacInfo {
    int32_t x, y;
    char name[8];
    int32_t x1, y1, x2, y2;
};

// A line of the diagram. id: bits 16 to 23 the group, 0 to 15 the line, 24 to 31 a variant.
// direction: 0 a dot, 1 right, 2 left, 3 down, 4 up, 5 left then right, 6 up then down.
// state: 0 hidden, 1 shown, 2 shown with a running point. speed: index of point_hosei.
// error_mode: 1 red while in error, 2 blinks red while in error.
struct LanLineRow {
    uint32_t id;
    int32_t x1, y1, x2, y2;
    uint32_t colour;
    int32_t direction, state, speed, error_mode;
};
static_assert(sizeof(LanLineRow) == 40, "LanLineRow layout");

// The demonstration switch of the All Page Display page: while on, five touches of the legend
// box switch the demonstration display on.
extern int GL_DIAG_MENU_DEMO;

namespace lanstat {

extern LanDeviceRow DeviceInfo[LAN_DEVICE_ROWS];
extern int DeviceInfoMax;
extern LanMacInfo diag_mac_info[LAN_MAC_ROWS];
extern LanLineRow diag_line_info[LAN_LINE_ROWS];
// Bit set: device hidden (0 large panel, 1 small panel, 2 SWR1, 3 SWR2, 4-7 FXU1-4, 8-9 DCU1-2).
extern uint16_t diag_LAN_mac_status_frag;
// Bit i: line row i in error.
extern uint32_t diag_LAN_line_status_frag;
// Ethernet link flags (set: error): switcher s x unit f at s * 4 + f - 1, unit f x switcher s
// at 8 + (f - 1) * 2 + s, DCU1 at 16, DCU2 at 20.
extern int Diag_LineStatusErr[LAN_ETHER_FLAGS];
// The pairs of Diag_LineStatusErr 0 to 15 reported since the page was entered.
extern int Diag_LineStatusConect[16];
extern int list_point[LAN_LINE_ROWS];
// Start gates: 255 waits, 0 runs once, 1 runs freely.
extern uint8_t line_semaphore_tbl[LAN_LINE_ROWS];
extern uint32_t diag_LAN_line_scan_sts_ctrl, diag_LAN_line_scan_sts_data;
extern int diag_demo_disp;  // the demonstration display is on
extern char diag_pnl_name_str[16];

// 1 for the large panel models, 2 for the small ones, 0 otherwise (reference panel type).
int Is_SystemInfo_PanelType();
// The row drawn in place of row (a shorter or longer variant for the devices shown).
int Diag_line_tbl_check(int row);
// Transfer callback of the version-file fetch of DeviceInfo row `row`.
int DG_version_result(int label, int row, const char* status, const char* extra);
// Puts everything back to its state at program start (first entry still to come).
void LanStatus_Preset();

}  // namespace lanstat
