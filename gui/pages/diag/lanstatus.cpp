// Diag > System Info > LAN Status (0x74310000): the menu panel, my panel, the switchers and
// effects units my panel works with and the two DCUs, joined by the control LAN (white), the
// data LAN (blue), the menu-panel link (green) and the peripheral lines (yellow). Lines in
// error blink red, lines with traffic carry a running point, and every device's VERSION.DAT
// is fetched every 15 s to test its data LAN. The Ethernet Status notices of the
// self-diagnosis keep the link flags whichever page is shown.
#include "pages/diag/lanstatus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/diag/diag_frame.h"
#include "pages/diag/versionscan.h"
#include "pages/pagegroups.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/nb.h"
#include "widgets/rows.h"

// While this is 0, touch returns at once, so the legend cannot switch the demo on and the picture
// cannot be edited by hand.
int GL_DIAG_MENU_DEMO = 0;

namespace lanstat {

// Row 0 is the menu panel's own entry and the devices follow from row 1. A version request carries
// its row number and DG_version_result writes to that row, so rows must not be reordered while
// requests are outstanding.
LanDeviceRow DeviceInfo[LAN_DEVICE_ROWS];
int DeviceInfoMax = 0;

// The index is also the device's bit in diag_LAN_mac_status_frag: 0 and 1 the two panels, 2 and 3
// the switchers, 4 to 7 the effects units, 8 and 9 the DCUs. Reordering rows would break every
// test with shown. x and y place the label, x1 to y2 bound the symbol and its touch area.
LanMacInfo diag_mac_info[LAN_MAC_ROWS] = {
    {450, 295, "PNL", 340, 315, 510, 389},  // large panel
    {433, 295, "PNL", 375, 315, 453, 389},  // small panel
    {210, 285, "SWR1", 200, 300, 263, 348}, {210, 415, "SWR2", 200, 360, 263, 408},
    {305, 230, "FXU1", 290, 245, 356, 270}, {305, 180, "FXU2", 290, 195, 356, 220},
    {305, 130, "FXU3", 290, 145, 356, 170}, {305, 80, "FXU4", 290, 95, 356, 120},
    {350, 475, "DCU1", 330, 440, 396, 465}, {440, 475, "DCU2", 420, 440, 486, 465},
};

LanLineRow diag_line_info[LAN_LINE_ROWS];
// A set bit hides the device with that number in diag_mac_info. The start value 0x0002 hides just
// the small panel.
uint16_t diag_LAN_mac_status_frag = 0x0002;
uint32_t diag_LAN_line_status_frag = 1;
// Flags 0 to 7 hold what a switcher reports of a unit, 8 to 15 what a unit reports of a switcher,
// and 16 and 20 the two DCUs; nonzero is an error. swrFxuFlag and fxuSwrFlag give the index.
int Diag_LineStatusErr[LAN_ETHER_FLAGS];
// Set to 1 once a notice for that flag has come in, and cleared on each entry to the page. It lets
// pending tell "no answer yet" from a real error.
int Diag_LineStatusConect[16];
int list_point[LAN_LINE_ROWS];
// Gate of each line's running point: 255 holds it, 0 lets it run once and then open the lines that
// follow, 1 lets it run one extra pass before that. movePoint steps the gate down, openLine sets
// it to 0.
uint8_t line_semaphore_tbl[LAN_LINE_ROWS];
uint32_t diag_LAN_line_scan_sts_ctrl = 0, diag_LAN_line_scan_sts_data = 0;
int diag_demo_disp = 0;
char diag_pnl_name_str[16] = "PNL1";

}  // namespace lanstat

using namespace lanstat;

namespace {

const unsigned kBack = 0x100E18, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF,
               kYellow = 0xFFFF00, kLabel = 0x005A6E, kGrey = 0xB4B4B4;
// Marks a point that has not started; movePoint turns it into 0 at its first call for that line.
const int kPark = 0x7FFFF;

// Rows 0 to 25 are the lines of the full picture and row 26 is an empty separator. Rows 27 to 44
// are shorter or shifted variants which Diag_line_tbl_check picks in place of rows 3, 4, 7, 0, 18
// and 19. Row numbers are written out across the code, so a new line cannot be inserted in
// between.
const LanLineRow kLines[LAN_LINE_ROWS] = {
    {0x10000, 515, 355, 560, 360, 0x00FF00, 2, 1, 2, 1},
    {0x20000, 375, 395, 380, 435, 0xFFFF00, 3, 1, 2, 1},
    {0x20001, 445, 395, 450, 435, 0xFFFF00, 3, 1, 2, 1},
    {0x30000, 410, 100, 415, 310, 0xFFFFFF, 4, 1, 3, 0},
    {0x40002, 135, 100, 140, 380, 0xFFFFFF, 4, 1, 3, 0},
    {0x50000, 615, 385, 620, 515, 0x0000FF, 3, 1, 2, 0},
    {0x50001, 105, 510, 614, 515, 0x0000FF, 2, 1, 4, 0},
    {0x50002, 105, 115, 110, 510, 0x0000FF, 4, 1, 4, 0},
    {0x30001, 360, 250, 409, 255, 0xFFFFFF, 2, 1, 2, 2},
    {0x30002, 360, 200, 409, 205, 0xFFFFFF, 2, 1, 2, 2},
    {0x30003, 360, 150, 409, 155, 0xFFFFFF, 2, 1, 2, 2},
    {0x30004, 360, 100, 409, 105, 0xFFFFFF, 2, 1, 2, 2},
    {0x40000, 141, 315, 195, 320, 0xFFFFFF, 2, 1, 2, 2},
    {0x40001, 141, 375, 195, 380, 0xFFFFFF, 2, 1, 2, 2},
    {0x40003, 141, 250, 285, 255, 0xFFFFFF, 1, 1, 2, 2},
    {0x40004, 141, 200, 285, 205, 0xFFFFFF, 1, 1, 2, 2},
    {0x40005, 141, 150, 285, 155, 0xFFFFFF, 1, 1, 2, 2},
    {0x40006, 141, 100, 285, 105, 0xFFFFFF, 1, 1, 2, 2},
    {0x60000, 270, 330, 335, 335, 0xFFFFFF, 2, 1, 2, 2},
    {0x60001, 270, 375, 335, 380, 0xFFFFFF, 2, 1, 2, 2},
    {0x50003, 111, 335, 195, 340, 0x0000FF, 1, 1, 2, 2},
    {0x50004, 111, 395, 195, 400, 0x0000FF, 1, 1, 2, 2},
    {0x50005, 111, 265, 285, 270, 0x0000FF, 1, 1, 2, 2},
    {0x50006, 111, 215, 285, 220, 0x0000FF, 1, 1, 2, 2},
    {0x50007, 111, 165, 285, 170, 0x0000FF, 1, 1, 2, 2},
    {0x50008, 111, 115, 285, 120, 0x0000FF, 1, 1, 2, 2},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x1030000, 410, 150, 415, 310, 0xFFFFFF, 4, 1, 2, 0},
    {0x2030000, 410, 200, 415, 310, 0xFFFFFF, 4, 1, 2, 0},
    {0x3030000, 410, 250, 415, 310, 0xFFFFFF, 4, 1, 2, 0},
    {0x1040002, 135, 150, 140, 380, 0xFFFFFF, 4, 1, 3, 0},
    {0x2040002, 135, 200, 140, 380, 0xFFFFFF, 4, 1, 2, 0},
    {0x3040002, 135, 250, 140, 380, 0xFFFFFF, 4, 1, 2, 0},
    {0x10040002, 135, 100, 140, 320, 0xFFFFFF, 4, 1, 2, 0},
    {0x11040002, 135, 150, 140, 320, 0xFFFFFF, 4, 1, 2, 0},
    {0x12040002, 135, 200, 140, 320, 0xFFFFFF, 4, 1, 2, 0},
    {0x13040002, 135, 250, 140, 320, 0xFFFFFF, 4, 1, 2, 0},
    {0x1050002, 105, 165, 110, 510, 0x0000FF, 4, 1, 4, 0},
    {0x2050002, 105, 215, 110, 510, 0x0000FF, 4, 1, 4, 0},
    {0x3050002, 105, 265, 110, 510, 0x0000FF, 4, 1, 4, 0},
    {0x4050002, 105, 335, 110, 510, 0x0000FF, 4, 1, 4, 0},
    {0x5050002, 105, 395, 110, 510, 0x0000FF, 4, 1, 4, 0},
    {0x1010000, 458, 355, 560, 360, 0x00FF00, 2, 1, 2, 1},
    {0x1060000, 270, 330, 370, 335, 0xFFFFFF, 2, 1, 2, 1},
    {0x1060001, 270, 375, 370, 380, 0xFFFFFF, 2, 1, 2, 1},
};

// {step, end margin} of the running point by speed.
const int point_hosei[5][2] = {{0, 0}, {3, 3}, {5, 5}, {10, 10}, {20, 20}};

// Holds the addresses of the image variables, so the surface is looked up at drawing time and a
// null one is just not drawn.
SDL_Surface** const kImages[LAN_MAC_ROWS] = {&G_wbt9k, &G_wbt3k, &G_swr, &G_swr, &G_jor_dcu,
                                             &G_jor_dcu, &G_jor_dcu, &G_jor_dcu, &G_jor_dcu, &G_jor_dcu};

const char* const val_qlx_name[2] = {"QLX1", "QLX2"};

// Program-life flags: the first entry works the lines out from scratch; the one-time ethernet
// request of the 1080p 3G mode.
int DIAG_MENU_INIT = 1;
int st_send_init = 1;

// Page state.
int g_reqRebuild = 0, g_reqDevice = 0, g_reqLine = 0;
int g_lastLink = -1;
uint32_t g_acc100 = 0, g_acc1000 = 0, g_acc15000 = 0;
int g_blink = 0, g_demoCount = 0;
uint32_t g_lastScanBits = 0;
int g_ringPhase = 0, g_ringPos = 0;

bool onPage() { return GL_NowPage == LAN_PAGE; }
bool shown(int bit) { return !(diag_LAN_mac_status_frag & (1u << bit)); }
// The bound keeps the shift within 32 bits; rows 32 to 44 read as free of error, and setError
// ignores them likewise.
bool inError(int row) { return row < 32 && (diag_LAN_line_status_frag & (1u << row)); }
void setError(int row, bool on)
{
    if (row < 0 || row >= 32)
        return;
    if (on)
        diag_LAN_line_status_frag |= 1u << row;
    else
        diag_LAN_line_status_frag &= ~(1u << row);
}
// States are 0 for a line that is not drawn, 1 for a drawn line at rest and 2 for a line with a
// running point.
void setState(int row, int v) { diag_line_info[row].state = v; }
int stateOf(int row) { return diag_line_info[row].state; }

void fill(const LanLineRow& l, unsigned colour) { TDL_FillRectS(l.x1, l.y1, l.x2, l.y2, colour); }

// Gives 0 for a number outside the name table, which callers take as "panel not known".
int myPanelNumber() { return (SYS_MyPnl > 0 && SYS_MyPnl < DEV_NAMES) ? SYS_MyPnl : 0; }
int swrNumber(int n) { return (n > 0 && n < DEV_NAMES) ? n : 0; }

// A device of my network configuration (my panel, my switchers and their units).
const DeviceRecord* myDevice(const char* name)
{
    // The name is tested in the loop condition, so a null or empty name finds nothing. The second
    // bound caps the search whatever SYS_MyAllMax says.
    for (int i = 0; name && *name && i < SYS_MyAllMax && i < 3 * DEV_MAX; ++i)
        if (DEV_MyAll[i] && strcmp(DEV_MyAll[i]->name, name) == 0)
            return DEV_MyAll[i];
    return nullptr;
}

// "SWR1"/"SWR2" -> 0/1, "FXU1" to "FXU4" -> 1 to 4, -1 for any other text.
int numberAfter(const char* text, const char* prefix, int lo, int hi)
{
    const size_t n = strlen(prefix);
    // The length test demands exactly one character after the prefix: "FXU3" gives 3, while "FXU",
    // "FXU12" and, through the range test below, "FXU5" give -1.
    if (!text || strncmp(text, prefix, n) != 0 || strlen(text) != n + 1)
        return -1;
    const int d = text[n] - '0';
    return (d >= lo && d <= hi) ? d : -1;
}
// Switchers count from 0 here but units count from 1 in fxuOfName. The flag and line formulas rely
// on this difference.
int swrOfName(const char* name)
{
    const int n = numberAfter(name, "SWR", 1, 2);
    return n < 0 ? -1 : n - 1;
}
int qlxOfName(const char* name)
{
    for (int i = 0; i < 2; ++i)
        if (name && strcmp(name, val_qlx_name[i]) == 0)
            return i;
    return -1;
}
int fxuOfName(const char* name) { return numberAfter(name, "FXU", 1, 4); }

int rowOfName(const char* name)
{
    for (int i = 0; name && i < DeviceInfoMax; ++i)
        if (strcmp(DeviceInfo[i].name, name) == 0)
            return i;
    return -1;
}

void setText(char* dst, const char* text) { qlx_strncpy(dst, text, 16); }

// ---- labels and the static picture

// A name label: the text in font 3 on its box, or the box erased (erase).
void mac_name_dsp_set(int x, int y, const char* text, unsigned back, unsigned colour, bool erase)
{
    // The box is sized from the text even when erasing, so an erase must be given the same text
    // that was drawn or part of the old label stays.
    const int w = TDL_GetSymbolWidth(text, 3);
    const int bottom = strchr(text, '\n') ? y + 24 : y + 12;
    TDL_FillRectS(x - 5, y - 5, x + w + 5, bottom, erase ? kBack : back);
    if (!erase)
        TDL_SymbolS(x, y, text, 3, colour);
}

void diag_mac_init_dsp_LINE()
{
    TDL_FillRectS(510, 100, 685, 220, 0x003241);
    TDL_RectS(510, 100, 685, 220, kGrey);
    const struct {
        int y;
        unsigned colour;
        const char* name;
    } bars[] = {{113, kWhite, "CTRL LAN"}, {143, kBlue, "DATA LAN"}, {173, kYellow, "PERIPH LAN"}};
    for (const auto& b : bars) {
        TDL_FillRectS(520, b.y, 575, b.y + 4, b.colour);
        // The longest text, ": PERIPH LAN", has 12 characters and fits with its terminator.
        char text[14];
        snprintf(text, sizeof text, ": %s", b.name);
        TDL_SymbolS(580, b.y - 3, text, 3, kWhite);
    }
    TDL_FillRectS(515, 190, 680, 191, kGrey);
    TDL_FillRectS(520, 203, 575, 207, kRed);
    TDL_SymbolS(580, 200, ": Not Connected", 3, kWhite);
}

// The device symbols; hidden ones are erased first, since the two panels share their place.
void diag_mac_init_dsp_devices()
{
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < LAN_MAC_ROWS; ++i) {
            const LanMacInfo& m = diag_mac_info[i];
            // Both panel rows show the name of the real panel instead of the table's "PNL".
            const char* name = i < 2 ? diag_pnl_name_str : m.name;
            const bool show = shown(i);
            if (pass == 0 && !show) {
                mac_name_dsp_set(m.x, m.y, name, kLabel, kWhite, true);
                TDL_FillRectS(m.x1, m.y1, m.x2, m.y2, kBack);
            } else if (pass == 1 && show) {
                mac_name_dsp_set(m.x, m.y, name, kLabel, kWhite, false);
                if (*kImages[i])
                    TDL_PutS(m.x1, m.y1, *kImages[i]);
            }
        }
}

void lanName(int x, int y, const char* text, unsigned colour, bool show, bool shadow = false)
{
    // The size packs the width in the low 16 bits and the height in the high 16 bits: 0x00180020
    // means 32 wide and 24 high. The background is cleared before the show test, so a label that
    // is no longer wanted disappears.
    const uint32_t size = TDL_GetSymbolSize(text, 3);
    TDL_FillRectS(x - 2, y - 2, x + (int)(size & 0xFFFF) + 1, y + (int)(size >> 16) + 1, kBack);
    if (!show)
        return;
    if (shadow)
        TDL_SymbolS(x - 1, y - 1, text, 3, kWhite);
    TDL_SymbolS(x, y, text, 3, colour);
}

// Labels follow the device mask. The left "CTRL LAN" needs both a switcher and a unit, since the
// trunk beside it joins those two kinds.
void Diag_str_complement()
{
    const bool anyFxu = shown(4) || shown(5) || shown(6) || shown(7);
    const bool anySwr = shown(2) || shown(3);
    const bool anyDcu = shown(8) || shown(9);
    lanName(370, 280, "CTRL\nLAN", kWhite, anyFxu);
    lanName(150, 280, "CTRL\nLAN", kWhite, anyFxu && anySwr);
    lanName(270, 350, "CTRL LAN", kWhite, anySwr);
    lanName(390, 410, "PERIPH\n   LAN", kYellow, anyDcu);
    lanName(140, 490, "DATA LAN", kBlue, anySwr || anyFxu, true);
}

// ---- the device list

void addRow(const char* name, const DeviceRecord* rec, int proc)
{
    // A full table or a missing name drops the device without notice.
    if (DeviceInfoMax >= LAN_DEVICE_ROWS || !name || !*name)
        return;
    LanDeviceRow& r = DeviceInfo[DeviceInfoMax++];
    memset(&r, 0, sizeof r);
    r.state = GL_ProcStatus[proc] ? 1 : 0;
    setText(r.state_text, r.state ? "Connected" : "Not Connected");
    // -1 marks a row without a data LAN, which is the panel's. A configured device starts at 0
    // until its version request is under way.
    r.scan_state = rec ? 0 : -1;
    qlx_strncpy(r.name, name, sizeof r.name);
    if (rec && rec->id[0])
        snprintf(r.version, sizeof r.version, "%s:VERSION.DAT", rec->id);
}

void askEthernet(const char* name) { Net_SendCommandFormat("put Info@Self Diagnosis Notice@%s@Ethernet#true", name); }

void buildDeviceInfo()
{
    DeviceInfoMax = 0;
    const char* panel = (SYS_MyPnlMax > 0 && DEV_MyPnl[0]) ? DEV_MyPnl[0]->name : diag_pnl_name_str;
    // The panel must be added first, because ctrlLine, tick and the scans treat row 0 as the
    // panel.
    addRow(panel, nullptr, 0);
    for (int n = 1; n <= 6; ++n) {
        const char* name = Diag_DeviceOfProc(n, is1080P_3G() != 0);
        const DeviceRecord* rec = myDevice(name);
        // Skips a processor whose device is not in my configuration, and a name that is already
        // listed, so that rowOfName finds one row per device.
        if (!rec || rowOfName(name) >= 0)
            continue;
        addRow(name, rec, n);
        askEthernet(name);
    }
}

void startScan(int row, bool showScan)
{
    LanDeviceRow& r = DeviceInfo[row];
    // busy stays 1 until the result comes in and keeps rescan from starting a second request for
    // the row. The row number goes along as the argument that DG_version_result gets back.
    r.busy = VersionScan_Start(r.version, r.name, DG_version_result, row) ? 1 : 0;
    // Shown as scanning on page entry only. The periodic rescan leaves the last result in place,
    // so the lines do not change look every 15 s while a fetch runs.
    if (showScan) {
        r.scan_state = 3;
        setText(r.scan_text, "Scanning");
    }
}

// The device mask from the configuration (diag_sysconf_pnllist, diag_sysconf_swrlist).
void rebuildMask()
{
    // Without the panel's link nothing is known of the rest, so bits 2 to 9 hide the switchers,
    // units and DCUs. The panel bits keep their value.
    if (!GL_ProcStatus[0]) {
        diag_LAN_mac_status_frag |= 0x03FC;
        return;
    }
    const int pnl = myPanelNumber();
    if (!pnl)
        return;
    const int type = Is_SystemInfo_PanelType();
    if (type == 1)
        diag_LAN_mac_status_frag = (diag_LAN_mac_status_frag & ~0x3u) | 0x2u;
    else if (type == 2)
        diag_LAN_mac_status_frag = (diag_LAN_mac_status_frag & ~0x3u) | 0x1u;
    // Both switchers are hidden first and then those assigned to my panel and present in the
    // configuration are uncovered: switcher 1 clears bit 2, switcher 2 clears bit 3.
    diag_LAN_mac_status_frag |= 0x000C;
    for (int k = 0; k < 2; ++k) {
        const int n = SYS_PnlAssign[pnl][k];
        if ((n == 1 || n == 2) && myDevice(SYS_SwrName[n]))
            diag_LAN_mac_status_frag &= ~(1u << (n + 1));
    }
    // The same for the units, reached through the panel's switchers: unit f clears bit f + 3. In
    // 1080p 3G mode a switcher has four unit slots instead of two. The DCU bits are left to
    // mac_ethernet_err_status.
    diag_LAN_mac_status_frag |= 0x00F0;
    const int slots = is1080P_3G() ? 4 : 2;
    for (int k = 0; k < 2; ++k) {
        const int s = swrNumber(SYS_PnlAssign[pnl][k]);
        if (!s)
            continue;
        for (int j = 0; j < slots; ++j) {
            const int f = SYS_SwrAssign[s][j];
            if (f >= 1 && f <= 4 && myDevice(SYS_FxuName[f]))
                diag_LAN_mac_status_frag &= ~(1u << (f + 3));
        }
    }
}

// ---- line states and error bits

void Diag_line_revise(int v)
{
    // Works out from the device mask which lines exist. Those that do get state v, the others 0,
    // so the mask has to be up to date before this runs. pnl_ethernet_status then lowers single
    // lines.
    const bool big = shown(0), small = shown(1), s1 = shown(2), s2 = shown(3);
    const bool f1 = shown(4), f2 = shown(5), f3 = shown(6), f4 = shown(7);
    const bool g3 = is1080P_3G() != 0;
    auto val = [v](bool on) { return on ? v : 0; };
    setState(0, val(big || small));
    setState(42, val(small));
    if (s1) {
        setState(12, val(f1 || f2 || (g3 && (f3 || f4))));
        setState(18, v), setState(20, v), setState(43, v);
    } else {
        setState(12, 0), setState(18, 0), setState(20, 0);
    }
    if (s2) {
        setState(13, val((f3 || f4) && !g3));
        setState(19, v), setState(21, v), setState(44, v);
    } else {
        setState(13, 0), setState(19, 0), setState(21, 0), setState(44, 0);
    }
    setState(22, val(f1)), setState(8, val(f1)), setState(14, val(f1 && s1));
    setState(23, val(f2)), setState(9, val(f2)), setState(15, val(f2 && s1));
    // The switcher that feeds units 3 and 4; without it their control branches 16 and 17 are not
    // drawn.
    const bool upper = g3 ? s1 : s2;
    setState(24, val(f3)), setState(10, val(f3)), setState(16, val(f3 && upper));
    setState(25, val(f4)), setState(11, val(f4)), setState(17, val(f4 && upper));
    setState(1, val(shown(8)));
    setState(2, val(shown(9)));
    // Diag_line_revise_data: the trunks.
    if (!(f1 || f2 || f3 || f4)) {
        setState(3, 0), setState(4, 0), setState(12, 0), setState(13, 0);
        const int ring = val(s1 || s2);
        setState(5, ring), setState(6, ring), setState(7, ring);
        if (!ring)
            for (int r = 22; r <= 25; ++r)
                setState(r, 0);
    } else {
        setState(3, v), setState(5, v), setState(6, v), setState(7, v), setState(4, v);
        if ((!s1 && !s2) || (!g3 && s1 && !s2 && !f1 && !f2) || (!s1 && s2 && !f3 && !f4))
            for (int r : {4, 12, 13, 14, 15, 16, 17})
                setState(r, 0);
    }
}

// The control line and data line of a device row (-1 none).
int ctrlLine(int row, const char* name)
{
    if (row == 0)
        return 0;
    const int s = swrOfName(name);
    if (s >= 0)
        return 18 + s;
    const int f = fxuOfName(name);
    return f > 0 ? 7 + f : -1;
}
int dataLine(const char* name)
{
    // SWR1 and SWR2 give 20 and 21, FXU1 to FXU4 give 22 to 25.
    const int s = swrOfName(name);
    if (s >= 0)
        return 20 + s;
    const int f = fxuOfName(name);
    return f > 0 ? 21 + f : -1;
}

void followState(int line, int value, uint32_t& scanBits)
{
    // While scanning, a line is neither good nor bad: its error is cleared, its point stops and
    // its scan bit is set. A hidden line keeps state 0. After that, any value but 1 counts as an
    // error.
    if (value == 3) {
        if (stateOf(line) > 0)
            setState(line, 1);
        setError(line, false);
        scanBits |= 1u << line;
        return;
    }
    scanBits &= ~(1u << line);
    setError(line, value != 1);
}

void stopRunning(int row)
{
    if (stateOf(row) == 2)
        setState(row, 1);
}

// Error bits from the device rows, and what a control line in error stops.
void pnl_ethernet_status()
{
    // In the demo the error bits are set by touch and must not be overwritten from the real
    // devices.
    if (diag_demo_disp)
        return;
    for (int i = 0; i < DeviceInfoMax; ++i) {
        const LanDeviceRow& r = DeviceInfo[i];
        const int ctrl = ctrlLine(i, r.name);
        if (ctrl >= 0)
            followState(ctrl, r.state, diag_LAN_line_scan_sts_ctrl);
        const int data = i == 0 ? -1 : dataLine(r.name);
        // Without the panel's link the scan results say nothing new, so the data lines keep their
        // bits.
        if (data >= 0 && GL_ProcStatus[0])
            followState(data, r.scan_state, diag_LAN_line_scan_sts_data);
    }
    const bool g3 = is1080P_3G() != 0;
    const bool f1 = shown(4), f2 = shown(5), f3 = shown(6), f4 = shown(7);
    // Nothing can run past a broken panel link, so each running line comes to rest but stays
    // drawn.
    if (inError(0))
        for (int row = 0; row < LAN_LINE_ROWS; ++row)
            stopRunning(row);
    if (inError(18)) {
        if (f1) stopRunning(14);
        if (f2) stopRunning(15);
        if (g3 && f3) stopRunning(16);
        if (g3 && f4) stopRunning(17);
    }
    if (inError(19)) {
        if (f3) stopRunning(16);
        if (f4) stopRunning(17);
    }
    if ((f1 || f2) && (!f1 || inError(8)) && (!f2 || inError(9)))
        stopRunning(12);
    if ((f3 || f4) && (!f3 || inError(10)) && (!f4 || inError(11)))
        stopRunning(g3 ? 12 : 13);
    if (!shown(2)) {
        for (int row : {12, 14, 15})
            setState(row, 0);
        if (g3)
            for (int row : {13, 16, 17})
                setState(row, 0);
    }
    if (!shown(3) && !g3)
        for (int row : {13, 16, 17})
            setState(row, 0);
}

// For switcher index 1 and unit 3 this gives 4 + 3 - 1 = 6, and fxuSwrFlag gives 8 + 4 + 1 = 13.
// The two ranges, 0 to 7 and 8 to 15, do not overlap.
int swrFxuFlag(int s, int f) { return s * 4 + f - 1; }
int fxuSwrFlag(int f, int s) { return 8 + (f - 1) * 2 + s; }

// The ethernet link flags onto the lines of the switchers, units and DCUs.
void mac_ethernet_err_status()
{
    if (diag_demo_disp)
        return;
    const int slots = is1080P_3G() ? 4 : 2;
    for (int s = 0; s < 2; ++s) {
        bool swrErr = false;
        for (int j = 0; j < slots; ++j) {
            const int f = SYS_SwrAssign[s + 1][j];
            if (f < 1 || f > 4)
                continue;
            if (Diag_LineStatusErr[swrFxuFlag(s, f)]) {
                setError(13 + f, true);
                Diag_LineStatusErr[fxuSwrFlag(f, s)] = 0;
            } else {
                setError(13 + f, false);
            }
            if (Diag_LineStatusErr[fxuSwrFlag(f, s)] || !myDevice(SYS_FxuName[f]))
                swrErr = true;
        }
        setError(12 + s, swrErr);
    }
    // A DCU in error is taken out of the picture by its mask bit, 8 or 9, and a good one is shown.
    // That is why its line needs no scan result.
    for (int n = 1; n <= 2; ++n) {
        const bool err = Diag_LineStatusErr[n == 1 ? 16 : 20] != 0;
        setError(n, err);
        if (err)
            diag_LAN_mac_status_frag |= 1u << (7 + n);
        else
            diag_LAN_mac_status_frag &= ~(1u << (7 + n));
    }
}

void eraseLines()
{
    for (int row = 0; row < LAN_LINE_ROWS; ++row)
        if (row != 26)
            fill(diag_line_info[row], kBack);
}

void parkPoints()
{
    for (int& p : list_point)
        p = kPark;
    g_ringPhase = g_ringPos = 0;
}

// The variants of the small panel's lines reach into the large panel's picture: the symbols
// are drawn again over what the erase took.
void Diag_line_redraw()
{
    // The order matters. Diag_line_revise sets the shown lines running, and pnl_ethernet_status
    // then stops those behind an error; the other way round the stops would be lost. The symbols
    // come after the erase, which cuts into them.
    Diag_line_revise(2);
    pnl_ethernet_status();
    eraseLines();
    diag_mac_init_dsp_devices();
    parkPoints();
}

void Diag_line_init()
{
    // Unlike Diag_line_redraw, this also reloads the line table and resets the gates, so the
    // points start again from the menu-panel link.
    memcpy(diag_line_info, kLines, sizeof diag_line_info);
    for (uint8_t& g : line_semaphore_tbl)
        g = 255;
    line_semaphore_tbl[0] = line_semaphore_tbl[5] = line_semaphore_tbl[42] = 1;
    Diag_line_revise(GL_ProcStatus[0] ? 2 : 1);
    pnl_ethernet_status();
    eraseLines();
    diag_mac_init_dsp_devices();
    parkPoints();
}

// ---- running points

int lengthOf(const LanLineRow& l)
{
    switch (l.direction) {
    case 1: case 2: return l.x2 - l.x1;
    case 3: case 4: return l.y2 - l.y1;
    // Directions 5 and 6 run to the far end and back, so their path is twice the line.
    case 5: return 2 * (l.x2 - l.x1);
    case 6: return 2 * (l.y2 - l.y1);
    default: return 0;
    }
}

// The 10-pixel segment (shorter near the start) at pos from the line's start.
void drawSegment(const LanLineRow& l, int direction, int pos, unsigned colour)
{
    // Keeps the piece from starting before the line: at position 4 it is 4 pixels long. With x2 =
    // 560 and direction 2, position 20 fills 540 to 550.
    const int seg = std::min(10, pos);
    switch (direction) {
    case 1: TDL_FillRectS(l.x1 + pos - seg, l.y1, l.x1 + pos, l.y2, colour); break;
    case 2: TDL_FillRectS(l.x2 - pos, l.y1, l.x2 - pos + seg, l.y2, colour); break;
    case 3: TDL_FillRectS(l.x1, l.y1 + pos - seg, l.x2, l.y1 + pos, colour); break;
    case 4: TDL_FillRectS(l.x1, l.y2 - pos, l.x2, l.y2 - pos + seg, colour); break;
    case 5: {
        // The first half of the path is drawn leftwards, the second half rightwards with the
        // position counted anew from the left end.
        const int half = l.x2 - l.x1;
        if (pos <= half)
            drawSegment(l, 2, pos, colour);
        else
            drawSegment(l, 1, pos - half, colour);
        break;
    }
    case 6: {
        const int half = l.y2 - l.y1;
        if (pos <= half)
            drawSegment(l, 4, pos, colour);
        else
            drawSegment(l, 3, pos - half, colour);
        break;
    }
    default: break;
    }
}

void openLine(int row)
{
    if (row >= 0 && row < LAN_LINE_ROWS)
        line_semaphore_tbl[row] = 0;
}

void openAtEnd(int row)
{
    const bool s1 = shown(2), s2 = shown(3);
    auto bothSwitchers = [] {
        if (!inError(13) && (shown(6) || shown(7)))
            openLine(13);
        else if (!inError(12) && (shown(4) || shown(5)))
            openLine(12);
    };
    switch (row) {
    // Both forms of the menu-panel link open the same set, variants included. Just the variant in
    // use is moved by runLine, so opening the others changes nothing on the screen.
    case 0: case 42:
        for (int r : {1, 2, 3, 18, 19, 27, 28, 29, 43, 44})
            openLine(r);
        break;
    case 18: case 43:
        if (s1 && s2)
            bothSwitchers();
        else if (s1 && !inError(12))
            openLine(12);
        break;
    case 19: case 44:
        if (s1 && s2)
            bothSwitchers();
        else if (s2 && !inError(13))
            openLine(13);
        break;
    case 12: case 13:
        openLine(4);
        for (int r = 30; r <= 36; ++r)
            openLine(r);
        break;
    default: break;
    }
}

// Thresholds along a trunk: past len * num / den - sub the point opens `opens`.
struct Threshold {
    int row, num, den, sub, opens;
};
const Threshold kThresholds[] = {
    {13, 1, 1, 15, 12},
    {3, 1, 4, 0, 8}, {3, 1, 2, 0, 9}, {3, 3, 4, 0, 10}, {3, 1, 1, 20, 11},
    {27, 1, 3, 0, 8}, {27, 2, 3, 0, 9}, {27, 1, 1, 10, 10},
    {28, 1, 2, 0, 8}, {28, 1, 1, 10, 9},
    {29, 1, 1, 10, 8},
    {4, 2, 5, 0, 14}, {4, 3, 5, 0, 15}, {4, 4, 5, 0, 16}, {4, 1, 1, 20, 17},
    {30, 1, 2, 0, 14}, {30, 3, 4, 0, 15}, {30, 1, 1, 20, 16},
    {31, 2, 3, 0, 14}, {31, 1, 1, 10, 15},
    {32, 1, 1, 10, 14},
    {33, 1, 4, 0, 14}, {33, 1, 2, 0, 15}, {33, 3, 4, 0, 16}, {33, 1, 1, 10, 17},
    {34, 1, 3, 0, 14}, {34, 2, 3, 0, 15}, {34, 1, 1, 10, 16},
    {35, 1, 2, 0, 14}, {35, 1, 1, 10, 15},
    {36, 1, 1, 10, 14},
};

// One a step: the farthest threshold passed.
void openByPosition(int row, int pos, int len)
{
    int opens = -1;
    for (const Threshold& t : kThresholds)
        if (t.row == row && pos > len * t.num / t.den - t.sub)
            opens = t.opens;
    if (opens >= 0)
        openLine(opens);
}

void movePoint(int row)
{
    const LanLineRow& l = diag_line_info[row];
    const int len = lengthOf(l);
    if (l.direction == 0 || len <= 0)
        return;
    const int step = point_hosei[l.speed][0], margin = point_hosei[l.speed][1];
    int& pos = list_point[row];
    if (pos == kPark)
        pos = 0;
    uint8_t& gate = line_semaphore_tbl[row];
    // End of a pass. A gate of 1 drops to 0 and the point runs again; a gate of 0 closes to 255
    // and hands over to the next lines. The closed line then waits until something opens it.
    if (pos > len - margin) {
        pos = 0;
        if (gate == 1) {
            gate = 0;
        } else if (gate == 0) {
            gate = 255;
            openAtEnd(row);
        }
        return;
    }
    if (gate == 255)
        return;
    pos += step;
    // The point is green, or white on the green menu-panel link where green would not be seen.
    drawSegment(l, l.direction, pos, l.colour == kGreen ? kWhite : kGreen);
    openByPosition(row, pos, len);
}

// A line of the diagram through its variant; the blink pass draws lines in error.
void runLine(int row)
{
    // State and error belong to the base row, while position, colour, gate and point belong to the
    // variant drawn for it. The state is copied over so that both agree.
    const int drawn = Diag_line_tbl_check(row);
    const int st = stateOf(row);
    LanLineRow& l = diag_line_info[drawn];
    if (drawn != row)
        l.state = st;
    if (st <= 0)
        return;
    if (drawn != row)
        fill(l, kBack);
    // Left to Diag_line_status_disp, which paints the line in its error colour. Lines of error
    // mode 0 are drawn as usual even when in error.
    if (inError(row) && l.error_mode != 0)
        return;
    fill(l, l.colour);
    if (st == 2)
        movePoint(drawn);
}

// Data thresholds up the left side of the data-LAN ring: {distance from the bottom, line}.
struct RingStep {
    int row;
    int d[6];
    int opens[6];
};
const RingStep kRing[] = {
    {7, {360, 340, 280, 240, 160, 100}, {25, 24, 23, 22, 20, 21}},
    {37, {310, 280, 240, 160, 100, 0}, {24, 23, 22, 20, 21, -1}},
    {38, {260, 240, 160, 100, 0, 0}, {23, 22, 20, 21, -1, -1}},
    {39, {210, 160, 100, 0, 0, 0}, {22, 20, 21, -1, -1, -1}},
    {40, {140, 100, 0, 0, 0, 0}, {20, 21, -1, -1, -1, -1}},
    {41, {100, 0, 0, 0, 0, 0}, {21, -1, -1, -1, -1, -1}},
};

void ringOpens(int row, int d)
{
    for (const RingStep& r : kRing) {
        if (r.row != row)
            continue;
        for (int i = 0; i < 6 && r.opens[i] >= 0; ++i)
            if (d >= r.d[i]) {
                openLine(r.opens[i]);
                return;
            }
    }
}

void Diag_line_disp_running()
{
    const int up = Diag_line_tbl_check(7);
    LanLineRow &down = diag_line_info[5], &left = diag_line_info[6], &side = diag_line_info[up];
    const int st = down.state;
    if (up != 7) {
        side.state = diag_line_info[7].state;
        fill(diag_line_info[7], kBack);
    }
    if (st <= 0) {
        fill(down, kBack), fill(left, kBack), fill(side, kBack);
        return;
    }
    fill(down, down.colour), fill(left, left.colour), fill(side, side.colour);
    if (st != 2)
        return;
    const int lengths[3] = {down.y2 - down.y1 - 20, left.x2 - left.x1 - 30, side.y2 - side.y1 - 30};
    g_ringPos += 20;
    if (g_ringPos > lengths[g_ringPhase]) {
        g_ringPhase = (g_ringPhase + 1) % 3;
        g_ringPos = 0;
        return;
    }
    switch (g_ringPhase) {
    case 0:
        drawSegment(down, 3, g_ringPos, kGreen);
        // Opens the menu-panel link again on each round of the ring. That line closes itself at
        // the end of its pass, so without this the points on the control LAN would run out and not
        // return.
        line_semaphore_tbl[0] = line_semaphore_tbl[42] = 0;
        break;
    case 1: drawSegment(left, 2, g_ringPos, kGreen); break;
    default:
        drawSegment(side, 4, g_ringPos, kGreen);
        ringOpens(up, g_ringPos);
        break;
    }
}

// Whether the ethernet state of a running switcher or unit control line is still unknown.
bool pending(int row)
{
    const bool g3 = is1080P_3G() != 0;
    // For a unit's branch the switcher's notice is the one that counts: FXU1 and FXU2 report
    // through switcher 1, the others through switcher 2, or through switcher 1 in 3G mode.
    if (row >= 14 && row <= 17) {
        const int f = row - 13;
        const int s = (f <= 2 || g3) ? 0 : 1;
        return !Diag_LineStatusConect[swrFxuFlag(s, f)];
    }
    if (row == 12 || row == 13) {
        // A switcher's line is settled by the first notice, from either side, about any of its
        // four pairs.
        const int s = row - 12;
        for (int f = 1; f <= 4; ++f)
            if (Diag_LineStatusConect[swrFxuFlag(s, f)] || Diag_LineStatusConect[fxuSwrFlag(f, s)])
                return false;
        return true;
    }
    return false;
}

// Lines in error: red, blinking with their own colour for error mode 2.
void Diag_line_status_disp()
{
    for (int row = 0; row < 26; ++row) {
        const LanLineRow& l = diag_line_info[Diag_line_tbl_check(row)];
        if (stateOf(row) <= 0 || !inError(row) || l.error_mode == 0)
            continue;
        // An error without a notice since the page was entered is only the preset value or an old
        // one, so the line is white rather than red.
        if (row >= 12 && row <= 17 && pending(row))
            fill(l, kWhite);
        else if (l.error_mode == 2)
            fill(l, g_blink ? kRed : l.colour);
        else
            fill(l, kRed);
    }
}

void updateLineRects()
{
    for (int row = 0; row < LAN_LINE_ROWS; ++row) {
        const LanLineRow& l = diag_line_info[row];
        if (row != 26)
            TDL_UpdateRect(l.x1, l.y1, l.x2, l.y2);
    }
}

void Diag_line_set()
{
    for (int row : {0, 1, 2, 18, 19, 3, 8, 9, 10, 11, 4, 12, 13, 14, 15, 16, 17})
        runLine(row);
    Diag_line_disp_running();
    for (int row = 20; row <= 25; ++row)
        runLine(row);
    Diag_line_status_disp();
    updateLineRects();
}

void scanningLabel()
{
    // Draws just when the set of scanning lines changes, and erases the label when the last bit is
    // gone.
    if (diag_LAN_line_scan_sts_data == g_lastScanBits)
        return;
    g_lastScanBits = diag_LAN_line_scan_sts_data;
    mac_name_dsp_set(510, 260, "DATA LAN Scanning .. ", kYellow, 0x000000, g_lastScanBits == 0);
    TDL_UpdateRect(500, 225, 660, 280);
}

void demoText(bool on)
{
    mac_name_dsp_set(510, 230, " D E M O ", kRed, kWhite, !on);
}

// ---- the page

void redrawDevices()
{
    Diag_str_complement();
    diag_mac_init_dsp_devices();
    TDL_UpdateRect(98, 75, 700, 525);
}

void rescan()
{
    // Passes over the panel, devices without a version path and those whose last request is still
    // outstanding.
    for (int i = 1; i < DeviceInfoMax; ++i)
        if (DeviceInfo[i].version[0] && !DeviceInfo[i].busy)
            startScan(i, false);
}

int pc_diag_system_info_lanstatus_create(int on)
{
    if (!on) {
        // The scan bits are kept when this page is still the current one, and dropped when another
        // page takes over.
        if (!onPage())
            diag_LAN_line_scan_sts_ctrl = diag_LAN_line_scan_sts_data = 0;
        return 1;
    }
    memset(Diag_LineStatusConect, 0, sizeof Diag_LineStatusConect);
    if (!GL_ProcStatus[0])
        diag_LAN_line_scan_sts_ctrl = diag_LAN_line_scan_sts_data = 0;
    buildDeviceInfo();
    for (int i = 1; i < DeviceInfoMax; ++i)
        startScan(i, true);
    g_demoCount = 0, g_blink = 0, diag_demo_disp = 0;
    g_acc100 = g_acc1000 = g_acc15000 = 0;
    g_lastScanBits = 0;
    parkPoints();

    mac_name_dsp_set(595, 310, "Menu", kLabel, kWhite, false);
    if (G_menu)
        TDL_PutS(565, 330, G_menu);
    diag_mac_init_dsp_LINE();
    diag_mac_init_dsp_devices();
    Diag_str_complement();

    // First entry, or no link to the panel: the line table is built anew and the devices stay
    // hidden until the first tick works out the mask. Otherwise the gates and error bits from
    // before are kept and the picture is just drawn again.
    if (DIAG_MENU_INIT || !GL_ProcStatus[0]) {
        DIAG_MENU_INIT = 0;
        Diag_line_init();
        diag_LAN_mac_status_frag |= 0x03FC;
        qlx_strncpy(diag_pnl_name_str, DeviceInfo[0].name, sizeof diag_pnl_name_str);
    } else {
        Diag_line_redraw();
        TDL_UpdateRect(98, 75, 700, 525);
    }
    g_lastLink = GL_ProcStatus[0];
    g_reqRebuild = 1;
    if (st_send_init) {
        st_send_init = 0;
        // Sent once in the life of the program, to the first switcher of my panel and its four
        // units. A missing switcher number ends it without sending.
        if (is1080P_3G()) {
            const int s = swrNumber(SYS_PnlAssign[myPanelNumber()][0]);
            if (s && myDevice(SYS_SwrName[s]))
                askEthernet(SYS_SwrName[s]);
            for (int j = 0; s && j < 4; ++j) {
                const int f = SYS_SwrAssign[s][j];
                if (f > 0 && f < DEV_NAMES && myDevice(SYS_FxuName[f]))
                    askEthernet(SYS_FxuName[f]);
            }
        }
    }
    return 0;
}

void tick(uint32_t elapsed)
{
    // The panel row follows the link from here, since processorStatus does not touch row 0.
    if (GL_ProcStatus[0] != g_lastLink) {
        g_lastLink = GL_ProcStatus[0];
        if (DeviceInfoMax > 0) {
            DeviceInfo[0].state = GL_ProcStatus[0] ? 1 : 0;
            setText(DeviceInfo[0].state_text, DeviceInfo[0].state ? "Connected" : "Not Connected");
        }
        g_reqRebuild = 1;
    }
    // The three requests are served in this order because a rebuild asks for both redraws, which
    // then happen in the same tick. Notices only set the flags, so several of them between two
    // ticks cost one redraw.
    if (g_reqRebuild) {
        g_reqRebuild = 0;
        rebuildMask();
        if (GL_ProcStatus[0])
            mac_ethernet_err_status();
        g_reqDevice = g_reqLine = 1;
    }
    if (g_reqDevice) {
        g_reqDevice = 0;
        redrawDevices();
    }
    if (g_reqLine) {
        g_reqLine = 0;
        Diag_line_redraw();
        Diag_line_status_disp();
        updateLineRects();
    }
    g_acc100 += elapsed;
    // The counter goes back to 0 instead of keeping the rest, so one late tick of 350 ms moves the
    // points one step, not three.
    if (g_acc100 >= 100) {
        g_acc100 = 0;
        Diag_line_set();
        scanningLabel();
    }
    g_acc1000 += elapsed;
    if (g_acc1000 >= 1000) {
        g_acc1000 = 0;
        g_blink = !g_blink;
        Diag_line_status_disp();
        updateLineRects();
    }
    g_acc15000 += elapsed;
    if (g_acc15000 >= 15000) {
        g_acc15000 = 0;
        if (!diag_demo_disp && DeviceInfoMax > 1)
            rescan();
    }
}

bool strictlyInside(const LanMacInfo& m, int x, int y) { return x > m.x1 && x < m.x2 && y > m.y1 && y < m.y2; }

void touch(int x, int y)
{
    if (!GL_DIAG_MENU_DEMO)
        return;
    if (x >= 511 && x <= 679 && y >= 101 && y <= 189) {
        // The seventh touch is the first of a new count.
        g_demoCount = g_demoCount >= 6 ? 1 : g_demoCount + 1;
        // Touches 1 to 4 on the legend leave the demo off, 5 and 6 have it on, and the seventh
        // sets the count to 1 and ends it.
        diag_demo_disp = (g_demoCount == 5 || g_demoCount == 6) ? 1 : 0;
        demoText(diag_demo_disp != 0);
        TDL_UpdateRect(98, 75, 700, 530);
        return;
    }
    // A touch elsewhere restarts the count but leaves a running demo on; the next touch on the
    // legend then counts as 1 and ends the demo.
    g_demoCount = 0;
    if (!diag_demo_disp)
        return;
    for (int i = 0; i < LAN_MAC_ROWS; ++i) {
        // The small panel's box lies inside the large panel's, so row 0 handles the touch for
        // both.
        if (i == 1 || !strictlyInside(diag_mac_info[i], x, y))
            continue;
        if (i == 0) {
            // Large panel, small panel, neither, and round again.
            const unsigned p = diag_LAN_mac_status_frag & 0x3u;
            // A set bit hides, so 0x2 shows the large panel, 0x1 the small one and 0x3 neither.
            const unsigned next = p == 0x2u ? 0x1u : p == 0x1u ? 0x3u : 0x2u;
            diag_LAN_mac_status_frag = (diag_LAN_mac_status_frag & ~0x3u) | next;
        } else {
            diag_LAN_mac_status_frag ^= 1u << i;
        }
        g_reqDevice = g_reqLine = 1;
        return;
    }
    for (int row = 0; row < 26; ++row) {
        const LanLineRow& l = diag_line_info[Diag_line_tbl_check(row)];
        // Tested against the variant on the screen, with 2 pixels more above and below. The error
        // bit changed is that of the base row.
        if (x >= l.x1 && x <= l.x2 && y >= l.y1 - 2 && y <= l.y2 + 2) {
            setError(row, !inError(row));
            g_reqLine = 1;
            return;
        }
    }
}

void processorStatus(const char* number, const char* value)
{
    const char* name = Diag_DeviceOfProc(atoi(number), is1080P_3G() != 0);
    const int row = rowOfName(name);
    // Drops an unknown or unlisted processor and the panel itself.
    if (row < 1 || !value)
        return;
    // Two texts mean connected and two mean not connected. Any other value leaves the row as it
    // was.
    const bool up = strcmp(value, "OK") == 0 || strcmp(value, "NG->OK") == 0;
    if (!up && strcmp(value, "NG") != 0 && strcmp(value, "OK->NG") != 0)
        return;
    DeviceInfo[row].state = up ? 1 : 0;
    setText(DeviceInfo[row].state_text, up ? "Connected" : "Not Connected");
    g_reqLine = 1;
}

void initialReadStatus(const char* value)
{
    // Cleared before the value is looked at, so even a notice that is not understood ends the
    // scanning marks; the next pass over the device rows sets them again where needed.
    diag_LAN_line_scan_sts_data = 0;
    const char *name = nullptr, *text = nullptr;
    if (!Diag_InitialReadStatus(value, DeviceInfoMax > 0 ? DeviceInfo[0].name : nullptr, is1080P_3G() != 0, &name,
                                &text))
        return;
    const int row = rowOfName(name);
    if (row < 0)
        return;
    setText(DeviceInfo[row].state_text, text);
    if (strcmp(text, "Connected") == 0)
        g_reqRebuild = 1;
}

int pc_diag_system_info_lanstatus_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK: tick((uint32_t)ax); break;
    case MSG_DOWN: touch((int)ax, (int)bx); break;
    case MSG_TALLY: {
        const char* path = (const char*)ax;
        static const char kProc[] = "Info@Processor Status@";
        if (!path)
            break;
        // sizeof counts the terminator, hence the - 1. What follows the prefix is the processor
        // number, such as "3" in "Info@Processor Status@3".
        if (strncmp(path, kProc, sizeof kProc - 1) == 0)
            processorStatus(path + sizeof kProc - 1, (const char*)bx);
        else if (strcmp(path, "Info@Initial Read Status") == 0)
            initialReadStatus((const char*)bx);
        break;
    }
    default: break;
    }
    return 0;
}

ProcDef pc_diag_system_info_lanstatus = {pc_diag_system_info_lanstatus_proc, pc_diag_system_info_lanstatus_create};
ButtonDef bt_non[] = {BT_END};
KnobDef nb_diag_system_info_lanstatus[] = {NB_END};

// The value of a notice cut into exactly `fields` fields, or false.
bool splitNotice(const char* value, char* buf, size_t size, char** parts, int fields)
{
    if (!value)
        return false;
    qlx_strncpy(buf, value, (int)size);
    // One field more than wanted is asked for, so that a value with too many fields is refused and
    // not cut. parts must therefore have room for fields + 1 entries.
    return SplitVars(buf, parts, fields + 1) == fields;
}

void noteFlag(int flag, const char* status)
{
    // "0000" is the one status without an error; any other text sets the flag.
    Diag_LineStatusErr[flag] = strcmp(status, "0000") != 0 ? 1 : 0;
    // The table of received notices has 16 entries; the DCU flags 16 and 20 have none and are
    // never pending.
    if (flag < 16)
        Diag_LineStatusConect[flag] = 1;
    // Done at once and not on the next tick, so the error bits and the DCU mask stay current while
    // another page is shown.
    mac_ethernet_err_status();
    g_reqLine = 1;
}

}  // namespace

namespace lanstat {

int Is_SystemInfo_PanelType()
{
    // 1 is the large panel and 2 the small one. For 0 rebuildMask leaves the panel bits as they
    // are.
    switch (SYS_RefPnlType) {
    case 1: case 2: case 512: return 1;
    case 4: case 8: case 16: case 32: return 2;
    default: return 0;
    }
}

int Diag_line_tbl_check(int row)
{
    const bool small = shown(1);
    switch (row) {
    case 0: return small ? 42 : 0;
    case 18: return small ? 43 : 18;
    case 19: return small ? 44 : 19;
    // The trunk ends at the topmost shown unit; FXU4 stands highest and FXU1 lowest. With no unit
    // shown the full line is returned.
    case 3: return shown(7) ? 3 : shown(6) ? 27 : shown(5) ? 28 : shown(4) ? 29 : 3;
    case 4: {
        const bool g3 = is1080P_3G() != 0;
        const bool s1 = shown(2), s2 = shown(3), upper = g3 ? s1 : s2;
        const bool low = s2 && !g3 && (shown(6) || shown(7));
        const int top = (shown(7) && upper) ? 0 : (shown(6) && upper) ? 1 : (shown(5) && s1) ? 2 : (shown(4) && s1) ? 3 : -1;
        if (top < 0)
            return 4;
        static const int kLow[4] = {4, 30, 31, 32}, kHigh[4] = {33, 34, 35, 36};
        return low ? kLow[top] : kHigh[top];
    }
    case 7:
        return shown(7) ? 7 : shown(6) ? 37 : shown(5) ? 38 : shown(4) ? 39 : shown(2) ? 40 : shown(3) ? 41 : 7;
    default: return row;
    }
}

int DG_version_result(int, int row, const char* status, const char*)
{
    // The page may have been left, or the list rebuilt shorter, before an answer comes. Row 0
    // makes no request and is refused too.
    if (!onPage() || row < 1 || row >= DeviceInfoMax)
        return -1;
    LanDeviceRow& r = DeviceInfo[row];
    VersionScan_Result(status, r.name, &r.busy, &r.scan_state, r.scan_text);
    g_reqLine = 1;
    return 0;
}

void LanStatus_Preset()
{
    memset(DeviceInfo, 0, sizeof DeviceInfo);
    DeviceInfoMax = 0;
    memcpy(diag_line_info, kLines, sizeof diag_line_info);
    diag_LAN_mac_status_frag = 0x0002;
    diag_LAN_line_status_frag = 1;
    for (int i = 0; i < LAN_ETHER_FLAGS; ++i)
        Diag_LineStatusErr[i] = (i < 8 || i == 16 || i == 20) ? 1 : 0;
    memset(Diag_LineStatusConect, 0, sizeof Diag_LineStatusConect);
    for (uint8_t& g : line_semaphore_tbl)
        g = 255;
    line_semaphore_tbl[0] = line_semaphore_tbl[5] = line_semaphore_tbl[42] = 1;
    for (int& p : list_point)
        p = kPark;
    diag_LAN_line_scan_sts_ctrl = diag_LAN_line_scan_sts_data = 0;
    diag_demo_disp = 0;
    qlx_strncpy(diag_pnl_name_str, "PNL1", sizeof diag_pnl_name_str);
    DIAG_MENU_INIT = 1;
    st_send_init = 1;
    g_reqRebuild = g_reqDevice = g_reqLine = 0;
    g_lastLink = -1;
    g_demoCount = g_blink = 0;
}

}  // namespace lanstat

// A process starts with the tables of program start.
[[maybe_unused]] static const int g_preset = (lanstat::LanStatus_Preset(), 0);

// "<switcher>,<unit>,<status>" (fromSwitcher) or "<unit>,<switcher>,<status>".
static int pairNotice(const char* value, bool fromSwitcher)
{
    char buf[128];
    char* parts[4];
    if (!splitNotice(value, buf, sizeof buf, parts, 3))
        return 0;
    // A switcher's notice names switchers "SWR1" and "SWR2", a unit's notice "QLX1" and "QLX2".
    // "SWR2,FXU3,0001" sets flag 6, and "FXU3,QLX2,0000" clears flag 13. An unknown name drops the
    // notice.
    const int s = fromSwitcher ? swrOfName(parts[0]) : qlxOfName(parts[1]);
    const int f = fxuOfName(parts[fromSwitcher ? 1 : 0]);
    if (s >= 0 && f >= 0)
        noteFlag(fromSwitcher ? swrFxuFlag(s, f) : fxuSwrFlag(f, s), parts[2]);
    return 0;
}

int MAC_Swr_ethernet_status(const char* value) { return pairNotice(value, true); }

int MAC_Fxu_ethernet_status(const char* value) { return pairNotice(value, false); }

int MAC_Pnl_ethernet_status(const char* value)
{
    char buf[128];
    char* parts[3];
    if (!splitNotice(value, buf, sizeof buf, parts, 2))
        return 0;
    const int n = numberAfter(parts[0], "DCU", 1, 2);
    if (n < 0)
        return 0;
    // "DCU2,0000" clears flag 20, which also uncovers the DCU in the mask.
    noteFlag(n == 1 ? 16 : 20, parts[1]);
    // The mask may have changed, so the symbol and the "PERIPH LAN" label must be redrawn, not
    // just the lines.
    g_reqDevice = 1;
    return 0;
}

const PageRecord PageRows_DiagLanStatus[] = {
    PAGE_GROUP_ROW(0x74310000, PAGE_NAMES("Diag", "System Info", "LAN Status"),
                   PAGE_MAIN_FRAME(vf_diag, 3, hf_diag_system_info_lanstatus, 1), PAGE_BT(bt_non),
                   PAGE_NB(nb_diag_system_info_lanstatus), PAGE_PC(pc_diag_system_info_lanstatus)),
    PAGE_ROWS_END,
};
