#pragma once
// What the hidden maintenance pages share: the selected device, the layout by model
// selector, the board, fan, PSU and sensor names, the time text, the switcher and unit
// pairing, and the table cells they draw.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "pages/diag/maintenance.h"

// Device index of every maintenance page: 0 SWR1, 1 SWR2, 2 to 5 FXU1 to FXU4, 6 my panel.
enum { MAINT_SWR1 = 0, MAINT_SWR2 = 1, MAINT_FXU1 = 2, MAINT_PNL = 6 };
extern const char* const MaintDeviceName[MAINT_DEVICES];
// The index of a device name, -1 for a name no device has (or null).
int Maint_DeviceOfName(const char* name);

// The device buttons of the Main, Latest Error and Circuit Board pages on a page's path.
#define MAINT_DEVICE_BUTTONS(path)                                                                          \
    BT_BUTTON(33, "SWR1", "Device", BTT_SELECT, BT_RECT(112, 360, 196, 425), path "#SWR1"),              \
        BT_BUTTON(34, "SWR2", "Device", BTT_SELECT, BT_RECT(210, 360, 294, 425), path "#SWR2"),          \
        BT_BUTTON(35, "PNL", "Device", BTT_SELECT, BT_RECT(308, 360, 392, 425), path "#PNL"),            \
        BT_BUTTON(49, "FXU1", "Device", BTT_SELECT, BT_RECT(112, 448, 196, 513), path "#FXU1"),          \
        BT_BUTTON(50, "FXU2", "Device", BTT_SELECT, BT_RECT(210, 448, 294, 513), path "#FXU2"),          \
        BT_BUTTON(51, "FXU3", "Device", BTT_SELECT, BT_RECT(308, 448, 392, 513), path "#FXU3"),          \
        BT_BUTTON(52, "FXU4", "Device", BTT_SELECT, BT_RECT(406, 448, 490, 513), path "#FXU4")

// The selected device, -1 none; kept while the program runs.
extern int32_t DEV_np;

// Table layouts: G and S the switcher and unit layouts, SD and E a switcher with its unit,
// P the panel.
enum MaintLayout { MAINT_LAYOUT_G, MAINT_LAYOUT_S, MAINT_LAYOUT_SD, MAINT_LAYOUT_E, MAINT_LAYOUT_P };
MaintLayout Maint_Layout(int device);

struct CardName {
    int32_t id;
    const char* name;
};
extern const CardName CardTable[];      // ended by the id 0xFFFF
extern const CardName FXU_CardTable[];
struct FanName {
    const char* id;
    const char* name;
};
extern const FanName FanTbl_PNL[], FanTbl_9444E[], FanTbl_Normal[], FanTbl_X[];  // ended by ""
extern const char* const pnl_tmp_sensorname[4];

// Every name routine empties dst first, copies at most size - 1 characters and returns dst;
// an id no table lists leaves it empty.
char* GetCardName2CardID(int id, char* dst, int size);
char* GetFXU_CardName2CardID(int id, char* dst, int size);
char* getFanNameToID(int device, const char* id, char* dst, int size);
char* getFXU_FanNameToID(int device, const char* id, char* dst, int size);
char* getPSUNameToID(int number, char* dst, int size);
char* getFXU_PSUNameToID(int device, int number, char* dst, int size);
// A CPU board: its name begins "JN-".
bool Maint_IsCpuBoard(const char* name);
// Local time as "Jan.05.2026 13:04:05".
char* TimeToStr(time_t t, char* dst, int size);
// The switcher (out) and unit (out2) of a device's pair, -1 where there is none; 0.
int GetMAC_Target_Board(int device, int* out, int* out2);
// The first board entry of the device holding the FAN-Z1 board (id 0x2200 or 0x2201), or -1.
int GetIndexFANZ1(int device);
// Enables the device buttons of the devices with maintenance data (row 0: the buttons at
// y 360 and 448; row 1: those of the PSU and fan pages) and corrects DEV_np; 0.
int MaintenanceMenuSelButton(int row);
// The heading of n columns (at most 3) and a data row of three cells, from (100 + x, 76 + y),
// without a screen update.
void draw_header(int n, int x, int y, const int width[3], const char* const text[3], unsigned colour);
void draw_line(int x, int y, const int width[3], const char* const text[3], unsigned colour);
// The summary (Main: name, status, comment) and latest-fault (Latest Error: name, item, time)
// rows of a device (-1: SWR1's) in its layout; none when the layout does not draw for it.
struct MaintCell {
    std::string name, a, b;
};
std::vector<MaintCell> Maint_MainRows(int device);
std::vector<MaintCell> Maint_ErrorRows(int device);
// Those rows drawn as the page's table.
void draw_main(int device);
void draw_error(int device);
