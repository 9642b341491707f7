// Engineering Setup > DCU > Serial Port Assign > device setting pages. One procedure runs all six:
// the member record says what differs. Nothing changes on a press: buttons and items follow the
// tallies that answer the put.
#include "pages/dcusetup/serialdev.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "widgets/rows.h"

// The button tables and the member records build their paths from the same macros because press()
// compares a pressed path with the record by exact text. A word changed in one place but not the
// other leaves the button without effect.
#define DEV_LOCAL "LOCAL@Engineering Setup@DCU@Serial Port Assign@"
#define VTR_LOCAL DEV_LOCAL "VTR Setting"
#define ZD9P_LOCAL DEV_LOCAL "DDR ZD9P Setting"
#define VDCP_LOCAL DEV_LOCAL "DDR VDCP Setting"
#define ODETICS_LOCAL DEV_LOCAL "DDR Odetics Setting"
// This path has no Engineering Setup levels, so it is spelled out in full and the Extended VTR
// record repeats its prefix as the local path.
#define EXTVTR_SET "LOCAL@Extended VTR Setting@Set"

namespace DcuSetup {

// Index 0 is DCU1 and index 1 is DCU2, matching shownDcu(). The word has to equal the device type
// name, since tally() compares that level of the path with the member's type.
#define DEV_PATHS(word) {"Engineering Setup@DCU1@Serial Port Assign@" word, "Engineering Setup@DCU2@Serial Port Assign@" word}
char SerialPortVtrPagepath[2][64] = DEV_PATHS("VTR");
char SerialPortDDRZD9PPagepath[2][64] = DEV_PATHS("DDR ZD9P");
char SerialPortDDRVDPagepath[2][64] = DEV_PATHS("DDR VDCP");
char SerialPortExtVTRPagepath[2][64] = DEV_PATHS("Extended VTR");
char SerialPortSimpleVDPagepath[2][64] = DEV_PATHS("Simple VDCP");
char SerialPortDDROdeticsPagepath[2][64] = DEV_PATHS("DDR Odetics");
#undef DEV_PATHS

// Row order is wire order: row k belongs to constant k + wireFirst, so "VTR Constant Block2 Byte1"
// in row 8 is Constant@9. Reordering the names would label the wrong constants.
char SerialPortItemlist[16][48] = {
    "VTR Constant Block1 Byte1", "VTR Constant Block1 Byte2", "VTR Constant Block1 Byte3", "VTR Constant Block1 Byte4",
    "VTR Constant Block1 Byte5", "VTR Constant Block1 Byte6", "VTR Constant Block1 Byte7", "VTR Constant Block1 Byte8",
    "VTR Constant Block2 Byte1", "VTR Constant Block2 Byte2", "VTR Constant Block2 Byte3", "VTR Constant Block2 Byte4",
    "VTR Constant Block2 Byte5", "VTR Constant Block2 Byte6", "VTR Constant Block2 Byte7", "VTR Constant Block2 Byte8",
};
char SerialPortDDRItemlist[4][48] = {"Maximum Open Delay", "Maximum Cueup Delay", "Play After Cueup Delay",
                                     "Play After Open Next Delay"};
// The order also ties each name to its entry in kVdcpLo and kVdcpHi, for example Video Port to 0
// to 127.
char SerialPortDDRVDItemlist[8][48] = {"Video Port", "Maximum Open Delay", "Maximum Cueup Delay",
                                       "Play After Cueup Delay", "Stop Delay", "Still Delay", "Continue Delay",
                                       "Idle Delay"};
char SerialPortExtVTRItemlist[4][48] = {"Maximum Open Delay", "Maximum Cueup Delay", "Play After Cueup Delay",
                                        "Stop Delay"};
// The first eight items equal those of DDR VDCP, which lets both pages share one pair of bounds
// tables; the ninth entry there serves Status Sense Interval alone.
char SerialPortSimpleVDItemlist[9][48] = {"Video Port", "Maximum Open Delay", "Maximum Cueup Delay",
                                          "Play After Cueup Delay", "Stop Delay", "Still Delay", "Continue Delay",
                                          "Idle Delay", "Status Sense Interval"};
char SerialPortDDROdeticsItemlist[12][48] = {
    "Maximum Open Delay", "Maximum Cueup Delay", "Play After Cueup Delay", "Stop Delay",
    "Still Delay", "Command Delay (Auto Mode)", "Command Delay (Out Preset)", "Command Delay (Preview In Preset)",
    "Internal Parameter (1)", "Internal Parameter (2)", "Internal Parameter (3)", "Internal Parameter (4)",
};

// The array sizes must match the items count in the member records, because every loop over a
// page's items runs to that count.
SerialDevItem SerialPortVtrItem[16], SerialPortVtrItem_Tly[16];
SerialDevItem SerialPortDDRZD9PItem[4], SerialPortDDRZD9PItem_Tly[4];
SerialDevItem SerialPortDDRVDItem[8], SerialPortDDRVDItem_Tly[8];
SerialDevItem SerialPortExtVTRItem[4], SerialPortExtVTRItem_Tly[4];
SerialDevItem SerialPortSimpleVDItem[9], SerialPortSimpleVDItem_Tly[9];
SerialDevItem SerialPortDDROdeticsItem[12], SerialPortDDROdeticsItem_Tly[12];

// The now item is a row counted from 0, while the item knob counts from 1. The now value is the
// number Set sends on pages with a setting knob.
int32_t SerialPortVTRNowItem, SerialPortVTRNowValue;
int32_t SerialPortDDRZD9PNowItem, SerialPortDDRZD9PNowValue;
int32_t SerialPortDDRVDCPNowItem, SerialPortDDRVDCPNowValue;
int32_t SerialPortExtVTRNowItem, SerialPortExtVTRNowValue;
int32_t SerialPortSimpleVDNowItem, SerialPortSimpleVDNowValue;
int32_t SerialPortDDROdeticsNowItem, SerialPortDDROdeticsNowValue;

// Ten characters hold the longest listed word, "LTC:VITC" or "Recorder" with 8, and its
// terminator. A longer word added to a list would be cut when stored.
struct {
    char tc_source[10];
} SerialPortVtrInfo;
struct {
    char ddr_type[10];
    char tc_source[10];
} SerialPortDDRZD9PInfo;
// The two VDCP pages share buttons and local paths but keep separate texts, so a report for one
// type does not show up on the other's page.
SerialPortDDRVDInfoRecord SerialPortDDRVDInfo, SerialPortSimpleVDInfo;
struct {
    char tc_sense[10];
} SerialPortDDROdeticsInfo;

namespace {

// These words are compared exactly, both with the text after # in the button commands and with the
// reported values, so spelling and case must agree in all three places.
const char* const SerialPortTcSrclist[] = {"LTC", "LTC:VITC", "VITC", "CTL"};
const char* const SerialPortRecallSetlist[] = {"Normal Play", "Program Play"};
const char* const SerialPortDDRTypelist[] = {"Player", "Recorder", "R/P"};
const char* const SerialPortDDRTcSrclist[] = {"LTC", "TIMER"};
const char* const SerialPortDDRVDTypelist[] = {"Player", "Recorder"};
const char* const SerialPortDDRVDTCSenselist[] = {"Zero", "SOM"};
const char* const SerialPortDDRVDNameModelist[] = {"Fixed8", "Variable"};

// The count and the size come from sizeof, so list and info must be real arrays; a pointer would
// yield the wrong numbers.
#define LISTED(item, list, info, sub) {item, DEVMODE_LISTED, list, (int)(sizeof list / sizeof *list), info, sizeof info, sub, 0}
#define ECHO(item) {item, DEVMODE_ECHO, nullptr, 0, nullptr, 0, true, 0}
// The button number must be the one in the page's button table, since press() reads that lamp to
// decide which value to send.
#define TOGGLE(item, button) {item, DEVMODE_TOGGLE, nullptr, 0, nullptr, 0, true, button}

// The mode shown in list 1 is chosen by index, and the record says 0, so TC Source has to stay
// first. Recall Set is neither subscribed nor stored: press() can send it, and tally() skips it.
const SerialDevMode kVtrModes[] = {
    LISTED("TC Source", SerialPortTcSrclist, SerialPortVtrInfo.tc_source, true),
    {"Recall Set", DEVMODE_LISTED, SerialPortRecallSetlist, 2, nullptr, 0, false, 0},
};
const SerialDevMode kZd9pModes[] = {
    LISTED("DDR Type", SerialPortDDRTypelist, SerialPortDDRZD9PInfo.ddr_type, true),
    LISTED("TC Source", SerialPortDDRTcSrclist, SerialPortDDRZD9PInfo.tc_source, true),
};
// A macro is used because each page needs the same six modes pointing into its own info record.
// DDR Type must stay first, as both records show mode 0 in list 1.
#define VDCP_MODES(info)                                                           \
    {                                                                              \
        LISTED("DDR Type", SerialPortDDRVDTypelist, info.ddr_type, true),          \
        LISTED("Name Mode", SerialPortDDRVDNameModelist, info.name_mode, true),    \
        LISTED("TC Sense", SerialPortDDRVDTCSenselist, info.tc_sense, true),       \
        ECHO("Frame Control Mode"), TOGGLE("Loop", 21), TOGGLE("Recue", 22),       \
    }
const SerialDevMode kVdcpModes[] = VDCP_MODES(SerialPortDDRVDInfo);
const SerialDevMode kSimpleVdcpModes[] = VDCP_MODES(SerialPortSimpleVDInfo);
const SerialDevMode kOdeticsModes[] = {
    LISTED("TC Sense", SerialPortDDRVDTCSenselist, SerialPortDDROdeticsInfo.tc_sense, true),
};

// Shown as the four settings from entry until the device's own constants are reported; they are
// not sent by themselves.
const int kZd9pPresets[] = {17, 30, 0, 0};
// Nine entries cover both VDCP pages; DDR VDCP uses the first eight. Row 0 runs from 0 to 127, row
// 8 from 1 to 10, and the rest from 0 to 255.
const int kVdcpLo[] = {0, 0, 0, 0, 0, 0, 0, 0, 1};
const int kVdcpHi[] = {127, 255, 255, 255, 255, 255, 255, 255, 10};

// Each list names button numbers of the page's own table and must end with 0, where the loop in
// devCreate() stops. On the VTR page 52 is CTL and 53 is Set, while on the other pages 52 is Set.
const int kVtrLock[] = {49, 50, 51, 52, 53, 0};
const int kSetLock[] = {52, 0};
// Used by both VDCP pages, since they show the same button table. A button added there stays
// usable on a locked page until its number is listed here.
const int kVdcpLock[] = {49, 50, 52, 37, 38, 53, 54, 5, 6, 21, 22, 0};
const int kOdeticsLock[] = {52, 53, 54, 0};

#define N(a) (int)(sizeof a / sizeof *a)

}  // namespace

// Extended VTR constants are numbered from 0 on the wire: item 1 is constant 0.
const SerialDevMember SerialDevMembers[6] = {
    {DCUSETUP_VTR_PAGE, "VTR", VTR_LOCAL, VTR_LOCAL "@Set", SerialPortVtrPagepath, SerialPortItemlist, 16, nullptr,
     nullptr, nullptr, true, 1, SerialPortVtrItem_Tly, SerialPortVtrItem, kVtrModes, N(kVtrModes), 0, kVtrLock,
     false, false, &SerialPortVTRNowItem, &SerialPortVTRNowValue},
    {DCUSETUP_DDRZD9P_PAGE, "DDR ZD9P", ZD9P_LOCAL, ZD9P_LOCAL "@Set", SerialPortDDRZD9PPagepath,
     SerialPortDDRItemlist, 4, kZd9pPresets, nullptr, nullptr, false, 1, SerialPortDDRZD9PItem_Tly,
     SerialPortDDRZD9PItem, kZd9pModes, N(kZd9pModes), 0, kSetLock, true, false, &SerialPortDDRZD9PNowItem,
     &SerialPortDDRZD9PNowValue},
    {DCUSETUP_DDRVDCP_PAGE, "DDR VDCP", VDCP_LOCAL, VDCP_LOCAL "@Set", SerialPortDDRVDPagepath,
     SerialPortDDRVDItemlist, 8, nullptr, kVdcpLo, kVdcpHi, false, 1, SerialPortDDRVDItem_Tly, SerialPortDDRVDItem,
     kVdcpModes, N(kVdcpModes), 0, kVdcpLock, true, true, &SerialPortDDRVDCPNowItem, &SerialPortDDRVDCPNowValue},
    {DCUSETUP_EXTVTR_PAGE, "Extended VTR", "LOCAL@Extended VTR Setting", EXTVTR_SET, SerialPortExtVTRPagepath,
     SerialPortExtVTRItemlist, 4, nullptr, nullptr, nullptr, false, 0, SerialPortExtVTRItem_Tly,
     SerialPortExtVTRItem, nullptr, 0, -1, kSetLock, true, false, &SerialPortExtVTRNowItem,
     &SerialPortExtVTRNowValue},
    {DCUSETUP_SIMPLEVDCP_PAGE, "Simple VDCP", VDCP_LOCAL, VDCP_LOCAL "@Set", SerialPortSimpleVDPagepath,
     SerialPortSimpleVDItemlist, 9, nullptr, kVdcpLo, kVdcpHi, false, 1, SerialPortSimpleVDItem_Tly,
     SerialPortSimpleVDItem, kSimpleVdcpModes, N(kSimpleVdcpModes), 0, kVdcpLock, true, true,
     &SerialPortSimpleVDNowItem, &SerialPortSimpleVDNowValue},
    {DCUSETUP_DDRODETICS_PAGE, "DDR Odetics", ODETICS_LOCAL, ODETICS_LOCAL "@Set", SerialPortDDROdeticsPagepath,
     SerialPortDDROdeticsItemlist, 12, nullptr, nullptr, nullptr, false, 1, SerialPortDDROdeticsItem_Tly,
     SerialPortDDROdeticsItem, kOdeticsModes, N(kOdeticsModes), -1, kOdeticsLock, true, false,
     &SerialPortDDROdeticsNowItem, &SerialPortDDROdeticsNowValue},
};

// The pointer goes into the static table, so it stays valid for the whole run and two results can
// be compared by address, as hexEntered() does.
const SerialDevMember* SerialDevMemberOf(int32_t page)
{
    for (const SerialDevMember& m : SerialDevMembers)
        if (m.page == page)
            return &m;
    return nullptr;
}

}  // namespace DcuSetup

using namespace DcuSetup;

// ---- widget tables

#define DEV_LIST1(cols, headers, widths) \
    LS_ROW(1, cols, 1, 100, 76, LS_COLS headers, LS_COLS widths, LS_COLS(999), 0, 1, 1, 0, 0, 0)
// Rows 23 pixels high under the header.
#define DEV_LIST2(rows, y) \
    LS_ROW(2, 3, rows, 100, y, LS_COLS("No", "Item", "Setting"), LS_COLS(25, 220, 100), LS_COLS(999), 0, 1, 0, y, \
           (y) + 23 * (rows) + 7, 0)
// The range is 1 to n, and n has to equal the member's items count; showItems() sets row + 1 and
// devProc() takes 1 off again.
#define DEV_ITEM_KNOB(caption, n) NB_ROW(1, caption, NBF_INT, 1, n, "Panel@Common@Knob0", 15)
// 0 to 255 is just the starting range. showItems() replaces it with the now item's own bounds each
// time it runs.
#define DEV_SETTING_KNOB NB_ROW(2, "Setting", NBF_INT, 0, 255, "Panel@Common@Knob1", 10)
// The path must be a string literal, because "#*" is joined to it at compile time.
#define DEV_SET_BUTTON(path) BT_BUTTON(52, "Set", nullptr, BTT_EXECUTE, BT_GRID(52), path "#*")

// Four TC Source buttons take up 49 to 52, which moves Set to 53. Settings here are hex bytes
// typed in a window, so there is no setting knob beside the item knob.
ButtonDef bt_engsetup_dcu_serialport_vtr[] = {
    BT_BUTTON(49, "LTC", "TC Source", BTT_SELECT, BT_GRID(49), VTR_LOCAL "@TC Source#LTC"),
    BT_BUTTON(50, "LTC:VITC", "TC Source", BTT_SELECT, BT_GRID(50), VTR_LOCAL "@TC Source#LTC:VITC"),
    BT_BUTTON(51, "VITC", "TC Source", BTT_SELECT, BT_GRID(51), VTR_LOCAL "@TC Source#VITC"),
    BT_BUTTON(52, "CTL", "TC Source", BTT_SELECT, BT_GRID(52), VTR_LOCAL "@TC Source#CTL"),
    BT_BUTTON(53, "Set", nullptr, BTT_TENKEY, BT_GRID(53), VTR_LOCAL "@Set#*"),
    BT_END,
};
// List 2 has 5 rows for 16 items. From y 130 its lower edge is computed as 130 + 23 * 5 + 7 = 252.
ListDef ls_engsetup_dcu_serialport_vtr[] = {
    DEV_LIST1(6, ("No", "Port", "Type", "Name", "SCU", "TC Source"), (23, 35, 85, 200, 30, 80)),
    DEV_LIST2(5, 130),
    LS_END,
};
// With no second knob, the member's settingKnob must be false, or showItems() would set a knob
// this table does not have.
KnobDef nb_engsetup_dcu_serialport_vtr[] = {DEV_ITEM_KNOB("Item", 16), NB_END};

ButtonDef bt_engsetup_dcu_serialport_ddrzd9p[] = {DEV_SET_BUTTON(ZD9P_LOCAL "@Set"), BT_END};
ListDef ls_engsetup_dcu_serialport_ddrzd9p[] = {
    DEV_LIST1(6, ("No", "Port", "Type", "Name", "SCU", "DDR Type"), (23, 35, 85, 200, 30, 80)),
    DEV_LIST2(4, 130),
    LS_END,
};
KnobDef nb_engsetup_dcu_serialport_ddrzd9p[] = {DEV_ITEM_KNOB("Item No", 4), DEV_SETTING_KNOB, NB_END};

// Shared by the DDR VDCP and Simple VDCP pages.
ButtonDef bt_engsetup_dcu_serialport_ddrvdcp[] = {
    BT_BUTTON(5, "Drop\nFrame", "Frame Control Mode", BTT_SELECT, BT_GRID(5),
              VDCP_LOCAL "@Frame Control Mode#Drop"),
    BT_BUTTON(6, "Non Drop\nFrame", "Frame Control Mode", BTT_SELECT, BT_GRID(6),
              VDCP_LOCAL "@Frame Control Mode#Non Drop"),
    BT_BUTTON(21, "Loop", nullptr, BTT_TOGGLE, BT_GRID(21), VDCP_LOCAL "@Loop#*"),
    BT_BUTTON(22, "Recue", nullptr, BTT_TOGGLE, BT_GRID(22), VDCP_LOCAL "@Recue#*"),
    BT_BUTTON(37, "Fixed 8\nCharacter", "Name Mode", BTT_SELECT, BT_GRID(37), VDCP_LOCAL "@Name Mode#Fixed8"),
    BT_BUTTON(38, "Variable\nLength", "Name Mode", BTT_SELECT, BT_GRID(38), VDCP_LOCAL "@Name Mode#Variable"),
    BT_BUTTON(49, "Player", "DDR Type", BTT_SELECT, BT_GRID(49), VDCP_LOCAL "@DDR Type#Player"),
    BT_BUTTON(50, "Recorder", "DDR Type", BTT_SELECT, BT_GRID(50), VDCP_LOCAL "@DDR Type#Recorder"),
    DEV_SET_BUTTON(VDCP_LOCAL "@Set"),
    BT_BUTTON(53, "Zero\nbased", "TC Sense", BTT_SELECT, BT_GRID(53), VDCP_LOCAL "@TC Sense#Zero"),
    BT_BUTTON(54, "SOM\nbased", "TC Sense", BTT_SELECT, BT_GRID(54), VDCP_LOCAL "@TC Sense#SOM"),
    BT_END,
};
// The sixth column of list 1 is left to showPort(), which writes the DDR Type text into column 5.
// A table with six columns therefore goes with a list1Mode of 0.
ListDef ls_engsetup_dcu_serialport_ddrvdcp[] = {
    DEV_LIST1(6, ("No", "Port", "Type", "Name", "SCU", "DDR Type"), (23, 35, 85, 200, 30, 80)),
    DEV_LIST2(8, 140),
    LS_END,
};
KnobDef nb_engsetup_dcu_serialport_ddrvdcp[] = {DEV_ITEM_KNOB("Item No", 8), DEV_SETTING_KNOB, NB_END};

ButtonDef bt_engsetup_dcu_serialport_extvtr[] = {DEV_SET_BUTTON(EXTVTR_SET), BT_END};
// Five columns without a mode column, matching a list1Mode of -1.
ListDef ls_engsetup_dcu_serialport_extvtr[] = {
    DEV_LIST1(5, ("No", "Port", "Type", "Name", "SCU"), (25, 37, 100, 200, 30)),
    DEV_LIST2(4, 140),
    LS_END,
};
KnobDef nb_engsetup_dcu_serialport_extvtr[] = {DEV_ITEM_KNOB("Item No", 4), DEV_SETTING_KNOB, NB_END};

// This page has its own lists and knobs for the ninth item but takes its buttons from the DDR VDCP
// table.
ListDef ls_engsetup_dcu_serialport_simplevdcp[] = {
    DEV_LIST1(6, ("No", "Port", "Type", "Name", "SCU", "DDR Type"), (23, 35, 105, 200, 30, 80)),
    DEV_LIST2(9, 140),
    LS_END,
};
KnobDef nb_engsetup_dcu_serialport_simplevdcp[] = {DEV_ITEM_KNOB("Item No", 9), DEV_SETTING_KNOB, NB_END};

// TC Sense shows on its buttons alone here: list 1 has no column for it, although its text is
// still stored.
ButtonDef bt_engsetup_dcu_serialport_ddrodetics[] = {
    DEV_SET_BUTTON(ODETICS_LOCAL "@Set"),
    BT_BUTTON(53, "Zero\nbased", "TC Sense", BTT_SELECT, BT_GRID(53), ODETICS_LOCAL "@TC Sense#Zero"),
    BT_BUTTON(54, "SOM\nbased", "TC Sense", BTT_SELECT, BT_GRID(54), ODETICS_LOCAL "@TC Sense#SOM"),
    BT_END,
};
// All 12 items have a row, so the lower edge is 140 + 23 * 12 + 7 = 423.
ListDef ls_engsetup_dcu_serialport_ddrodetics[] = {
    DEV_LIST1(5, ("No", "Port", "Type", "Name", "SCU"), (23, 35, 85, 200, 30)),
    DEV_LIST2(12, 140),
    LS_END,
};
KnobDef nb_engsetup_dcu_serialport_ddrodetics[] = {DEV_ITEM_KNOB("Item No", 12), DEV_SETTING_KNOB, NB_END};

// ---- the procedure of every member

namespace {

// Any value other than 1 counts as DCU1, so the result can index the two-entry path tables without
// a further check.
int shownDcu() { return Serial_NowDCU == 1 ? 1 : 0; }

// Whether entering found a port of the page's type (and so subscribed).
bool gSubscribed = false;
// Entered on a port of another type: the request to go back waits for the first tick, since the
// page change that runs create clears requests made during it.
bool gBack = false;
// The hex window's callback receives the number alone, so the member that opened it is remembered
// here. It is cleared on each entry.
const SerialDevMember* gHexMember = nullptr;

// The paths are built from the shown DCU and Serial_NowPortNO at the time of the call. "remove"
// cancels what "add" asked for only if both are unchanged since entry.
void subscriptions(const SerialDevMember& m, const char* verb)
{
    const char* p = m.pagepath[shownDcu()];
    for (int i = 0; i < m.nmodes; ++i)
        if (m.modes[i].subscribed)
            Net_SendCommandFormat("%s %s@%d@%s", verb, p, Serial_NowPortNO, m.modes[i].item);
    // For Extended VTR on port 7 this names Constant@0 to Constant@3; for DDR ZD9P it names
    // Constant@1 to Constant@4.
    for (int k = 0; k < m.items; ++k)
        Net_SendCommandFormat("%s %s@%d@Constant@%d#", verb, p, Serial_NowPortNO, m.wireFirst + k);
}

// The value 10 becomes "0a" on the hex page and "10" elsewhere. showItems() reads the text back in
// the same base, so both must change together.
void writeSetting(const SerialDevMember& m, char* out, size_t size, long v)
{
    snprintf(out, size, m.hex ? "%02lx" : "%ld", v);
}

void bounds(const SerialDevMember& m, int item, int* lo, int* hi)
{
    *lo = m.lo ? m.lo[item] : 0;
    *hi = m.hi ? m.hi[item] : 255;
}

// Redraws list 2 and brings the knobs in line with the now item. The now value is read again from
// the shown text, so a number turned on the knob but not yet set is replaced whenever this runs.
void showItems(const SerialDevMember& m)
{
    for (int r = 0; r < m.items; ++r) {
        LS_SetData(2, 0, r, m.shown[r].number);
        LS_SetData(2, 1, r, m.shown[r].item);
        LS_SetData(2, 2, r, m.shown[r].setting);
    }
    LS_SetNData(2, m.items);
    const int now = *m.nowItem;
    LS_SetNowLine(2, now);
    LS_RedrawData(2);
    NB_SetVar(1, now + 1);
    *m.nowValue = (int32_t)strtol(m.shown[now].setting, nullptr, m.hex ? 16 : 10);
    // The bounds belong to the item, so they are renewed along with the value: moving from Status
    // Sense Interval to Idle Delay changes 1 to 10 into 0 to 255.
    if (m.settingKnob) {
        int lo = 0, hi = 255;
        bounds(m, now, &lo, &hi);
        NB_SetMinMax(2, lo, hi);
        NB_SetVar(2, *m.nowValue);
    }
}

// ShowNowPort() fills the five port columns, and the member's mode text goes into the sixth. The
// mode chosen by list1Mode must have an info text, as it is passed on unchecked.
void showPort(const SerialDevMember& m)
{
    ShowNowPort(1);
    if (m.list1Mode >= 0) {
        LS_SetData(1, 5, 0, m.modes[m.list1Mode].info);
        LS_RedrawData(1);
    }
}

// Overwrites both copies, so settings from an earlier port are not shown for this one. The now
// item returns to the first row, and showItems() must follow to load its value and the knobs.
void presetItems(const SerialDevMember& m)
{
    for (int r = 0; r < m.items; ++r) {
        SerialDevItem& t = m.tly[r];
        snprintf(t.number, sizeof t.number, "%u", (unsigned)(unsigned char)(r + 1));
        snprintf(t.item, sizeof t.item, "%s", m.itemlist[r]);
        writeSetting(m, t.setting, sizeof t.setting, m.presets ? m.presets[r] : 0);
        m.shown[r] = t;
    }
    *m.nowItem = 0;
    *m.nowValue = 0;
}

// The modes' kept texts start blank once, then show the last report of any visit.
void blankInfos()
{
    // The flag lasts for the whole run and covers all six members at once, so entering any one
    // page blanks the texts of every page the first time.
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const SerialDevMember& m : SerialDevMembers)
        for (int i = 0; i < m.nmodes; ++i)
            if (m.modes[i].info)
                snprintf(m.modes[i].info, m.modes[i].infoSize, " ");
}

// The match is exact and case matters. A mode without values never matches, which is why callers
// test for DEVMODE_LISTED first.
bool listed(const SerialDevMode& md, const char* value)
{
    for (int i = 0; i < md.nvalues; ++i)
        if (strcmp(value, md.values[i]) == 0)
            return true;
    return false;
}

// Buttons carry local paths while reports carry DCU paths, so the report is translated: TC Source
// on the VTR page becomes the VTR_LOCAL path plus "@TC Source".
void light(const SerialDevMember& m, const char* item, const char* value)
{
    char path[160];
    snprintf(path, sizeof path, "%s@%s", m.local, item);
    EngSetup_Light(path, value);
}

// Takes a report only if it is for the shown DCU, this member's type and the now port. Local
// commands and common knob paths also arrive here and are dropped first.
void tally(const SerialDevMember& m, const char* path, const char* value)
{
    if (!path || !value || strstr(path, "LOCAL") || strstr(path, "Panel@Common"))
        return;
    const int dcu = strstr(path, "DCU1") ? 0 : strstr(path, "DCU2") ? 1 : -1;
    if (dcu != shownDcu())
        return;
    // The path is const and splitting needs a writable buffer, so a copy is cut up.
    char buf[512];
    snprintf(buf, sizeof buf, "%s", path);
    char* level[7];
    const int n = SplitCmds(buf, level, 7);
    // A mode path has 6 levels: Engineering Setup, DCU, Serial Port Assign, type, port, mode. A
    // constant adds its number as the seventh.
    if ((n != 6 && n != 7) || strcmp(level[3], m.type) != 0)
        return;
    char* end = nullptr;
    const long port = strtol(level[4], &end, 10);
    // Testing end rejects an empty level and trailing characters, so "7x" is not taken for port 7.
    if (end == level[4] || *end || port != Serial_NowPortNO)
        return;
    if (strcmp(level[5], "Constant") == 0) {
        if (n != 7)
            return;
        // Turns the wire number into a row: Constant@9 gives row 8 on Simple VDCP, and Constant@0
        // gives row 0 on Extended VTR. Numbers outside the member's items are ignored, which keeps
        // the array index in range.
        const long k = strtol(level[6], &end, 10) - m.wireFirst;
        if (end == level[6] || *end || k < 0 || k >= m.items)
            return;
        // Reports are decimal on every page, the hex one included: "255" is stored as "ff" there.
        // Text that is not a number reads as 0.
        const long v = strtol(value, nullptr, 10);
        writeSetting(m, m.tly[k].setting, sizeof m.tly[k].setting, v);
        writeSetting(m, m.shown[k].setting, sizeof m.shown[k].setting, v);
        showItems(m);
        return;
    }
    if (n != 6)
        return;
    for (int i = 0; i < m.nmodes; ++i) {
        const SerialDevMode& md = m.modes[i];
        if (!md.subscribed || strcmp(level[5], md.item) != 0)
            continue;
        // Echo and toggle modes have no list to check against and nothing to store, so the value
        // goes straight to the lamps.
        if (md.kind != DEVMODE_LISTED) {
            light(m, md.item, value);
            return;
        }
        // An unknown value blanks the stored text and leaves the lamps as they are, so the list
        // does not go on showing an outdated word.
        const bool ok = listed(md, value);
        if (md.info)
            snprintf(md.info, md.infoSize, "%s", ok ? value : " ");
        // Must come after the store above, since showPort() reads the text from info.
        if (i == m.list1Mode)
            showPort(m);
        if (ok)
            light(m, md.item, value);
        return;
    }
}

// Runs when the hex window returns a value, by which time another page may be up; the put is sent
// only if the opening member's page is still the current one.
void hexEntered(int v)
{
    const SerialDevMember* m = gHexMember;
    if (!m || SerialDevMemberOf(GL_NowPage) != m)
        return;
    // The typed hex byte goes out in decimal, so 1a is sent as 26, and the mask keeps it within 0
    // to 255. The item is the one selected now, not the one selected when the window opened.
    Net_SendCommandFormat("put %s@%d@Constant@%d#%d", m->pagepath[shownDcu()], Serial_NowPortNO,
                          m->wireFirst + *m->nowItem, v & 0xFF);
}

// Has two routes: the hex page opens a window and sends nothing until hexEntered() is called,
// while the others send the now value at once.
void set(const SerialDevMember& m)
{
    if (m.hex) {
        // Set before the window opens, because hexEntered() does nothing without it.
        gHexMember = &m;
        RefreshScreen();
        CreateWindow(WIN_HEXKEY, "Setting", (MsgArg)0, (MsgArg)0xFF, (MsgArg)hexEntered, 0);
        return;
    }
    Net_SendCommandFormat("put %s@%d@Constant@%d#%d", m.pagepath[shownDcu()], Serial_NowPortNO,
                          m.wireFirst + *m.nowItem, *m.nowValue);
}

// Turns a local button command into a put for the now port. The Set path is compared whole; any
// other path must be the member's local prefix plus a mode name.
void press(const SerialDevMember& m, const char* path, const char* value)
{
    if (strcmp(path, m.setPath) == 0) {
        set(m);
        return;
    }
    const size_t n = strlen(m.local);
    // The check for "@" makes the prefix end at a full path level, so a longer page name that
    // merely starts the same way is refused.
    if (strncmp(path, m.local, n) != 0 || path[n] != '@')
        return;
    for (int i = 0; i < m.nmodes; ++i) {
        const SerialDevMode& md = m.modes[i];
        if (strcmp(path + n + 1, md.item) != 0)
            continue;
        // Echo modes send the button's own value unchanged, such as "Drop"; listed ones send it
        // only if it is in their list.
        const char* v = value;
        if (md.kind == DEVMODE_LISTED && !listed(md, value))
            return;
        // A toggle button's command carries "*", not a usable value, so the opposite of its lamp
        // is sent: a lit Loop sends "false".
        if (md.kind == DEVMODE_TOGGLE)
            v = BT_GetOnOff(md.button) ? "false" : "true";
        Net_SendCommandFormat("put %s@%d@%s#%s", m.pagepath[shownDcu()], Serial_NowPortNO, md.item, v);
        return;
    }
}

// Both the list and the item knob come through here, and showItems() then moves the two together.
// Rows out of range are ignored, leaving the selection as it was.
void chooseItem(const SerialDevMember& m, int row)
{
    if (row < 0 || row >= m.items)
        return;
    *m.nowItem = row;
    showItems(m);
}

bool dropFrameRate()
{
    const DeviceRecord* p = DEV_MyPnl[0];
    // With no panel record the rate is unknown, and the frame buttons stay enabled.
    if (!p)
        return true;
    // The tolerance accepts 30000/1001, about 29.97003, as 29.97, yet is well below the 0.03
    // between 29.97 and 30. A rate of 25 matches none and gives false.
    for (double r : {29.97, 59.94, 30.0, 60.0})
        if (std::fabs(p->frame_rate - r) < 0.005)
            return true;
    return false;
}

// On entry, finds the now port, checks its type, subscribes, then fills and draws the page; on
// leaving, cancels the subscriptions. Every early return leaves gSubscribed false, which makes
// devProc() ignore all but ticks.
int devCreate(const SerialDevMember& m, int on)
{
    if (!on) {
        // Nothing is removed when entry stopped early, since nothing had been added.
        if (gSubscribed)
            subscriptions(m, "remove");
        gSubscribed = false;
        return 1;
    }
    gSubscribed = gBack = false;
    gHexMember = nullptr;
    blankInfos();
    const DcuSerialPortLine* l = NowPort();
    // A missing record gives port 0, which the range test below rejects together with a blank or
    // unreadable port text.
    const long port = l ? strtol(l->port, nullptr, 10) : 0;
    if (port < 1 || port > DCUSETUP_PORTS)
        return 0;
    // Has to be set before subscriptions() is called, because the paths are built from it.
    Serial_NowPortNO = (int32_t)port;
    if (strcmp(l->type, m.type) != 0) {
        gBack = true;
        return 0;
    }
    subscriptions(m, "add");
    gSubscribed = true;
    presetItems(m);
    showItems(m);
    showPort(m);
    // Comes after the page is filled, since showItems() still sets the knobs. The VTR page has no
    // setting knob, so its item knob stays for looking through the constants.
    if (EngSetup_Locked()) {
        for (const int* id = m.lockIds; *id; ++id)
            BT_SetDisable(*id, 1);
        if (m.settingKnob)
            NB_PopTable();
    }
    // Buttons 5 and 6 are the Drop and Non Drop Frame buttons of the VDCP table. The rule must
    // stay false for members with other tables.
    if (m.frameRateRule && !dropFrameRate()) {
        BT_SetDisable(5, 1);
        BT_SetDisable(6, 1);
    }
    return 0;
}

int devProc(const SerialDevMember& m, int type, MsgArg ax, MsgArg bx)
{
    // Entered without a port of the page's type: nothing to show or send for.
    if (!gSubscribed && type != MSG_TICK)
        return 0;
    switch (type) {
    case MSG_TALLY: tally(m, (const char*)ax, (const char*)bx); break;
    case MSG_TICK:
        // Cleared before the page change is requested, so the request is made once and not on
        // every tick.
        if (gBack) {
            gBack = false;
            GL_CreatePage = DCUSETUP_SERIAL_PAGE;
        }
        break;
    case LMSG_LISTSEL:
        // List 1 holds just the port row, so a selection there has no effect.
        if ((int)ax == 2)
            chooseItem(m, (int)bx);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            chooseItem(m, (int)bx - 1);
        else if ((int)ax == 2 && m.settingKnob) {
            // A value outside the now item's bounds is dropped, not clamped: with Status Sense
            // Interval selected, 0 or 11 leaves the now value as it was.
            int lo = 0, hi = 255;
            bounds(m, *m.nowItem, &lo, &hi);
            if ((int)bx >= lo && (int)bx <= hi)
                *m.nowValue = (int32_t)bx;
        }
        break;
    case LMSG_BTNSEL:
        if (ax && bx)
            press(m, (const char*)ax, (const char*)bx);
        break;
    default: break;
    }
    return 0;
}

// The procedure table takes functions that have no argument for the member, so its index is fixed
// at compile time and each page gets its own small function.
template <int M>
int memberProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    return devProc(SerialDevMembers[M], type, ax, bx);
}
template <int M>
int memberCreate(int on)
{
    return devCreate(SerialDevMembers[M], on);
}

}  // namespace

// The numbers are positions in SerialDevMembers. Reordering that table without changing these
// would run a page with another device's items and paths.
ProcDef pc_engsetup_dcu_serialport_vtr = {memberProc<0>, memberCreate<0>};
ProcDef pc_engsetup_dcu_serialport_ddrzd9p = {memberProc<1>, memberCreate<1>};
ProcDef pc_engsetup_dcu_serialport_ddrvdcp = {memberProc<2>, memberCreate<2>};
ProcDef pc_engsetup_dcu_serialport_extvtr = {memberProc<3>, memberCreate<3>};
ProcDef pc_engsetup_dcu_serialport_simplevdcp = {memberProc<4>, memberCreate<4>};
ProcDef pc_engsetup_dcu_serialport_ddrodetics = {memberProc<5>, memberCreate<5>};

// All six rows have the Serial Port Assign page as parent and differ in the last name and their
// tables.
#define DEV_PAGE_ROW(id, setting, ls, bt, nb, pc)                                                        \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Engineering Setup", "DCU", "Serial Port Assign", setting),            \
                   ENGSETUP_DCU_SUB(DCUSETUP_SERIAL_PAGE, 5), PAGE_LS(ls), PAGE_BT(bt), PAGE_NB(nb), PAGE_PC(pc))

// Simple VDCP takes the DDR VDCP buttons but its own lists, knobs and procedure. The closing row
// marks the end of the table and must stay last.
const PageRecord PageRows_DcuSerialDev[] = {
    DEV_PAGE_ROW(DCUSETUP_VTR_PAGE, "VTR Setting", ls_engsetup_dcu_serialport_vtr, bt_engsetup_dcu_serialport_vtr,
                 nb_engsetup_dcu_serialport_vtr, pc_engsetup_dcu_serialport_vtr),
    DEV_PAGE_ROW(DCUSETUP_DDRZD9P_PAGE, "DDR ZD9P Setting", ls_engsetup_dcu_serialport_ddrzd9p,
                 bt_engsetup_dcu_serialport_ddrzd9p, nb_engsetup_dcu_serialport_ddrzd9p,
                 pc_engsetup_dcu_serialport_ddrzd9p),
    DEV_PAGE_ROW(DCUSETUP_DDRVDCP_PAGE, "DDR VDCP Setting", ls_engsetup_dcu_serialport_ddrvdcp,
                 bt_engsetup_dcu_serialport_ddrvdcp, nb_engsetup_dcu_serialport_ddrvdcp,
                 pc_engsetup_dcu_serialport_ddrvdcp),
    DEV_PAGE_ROW(DCUSETUP_EXTVTR_PAGE, "Extended VTR Setting", ls_engsetup_dcu_serialport_extvtr,
                 bt_engsetup_dcu_serialport_extvtr, nb_engsetup_dcu_serialport_extvtr,
                 pc_engsetup_dcu_serialport_extvtr),
    DEV_PAGE_ROW(DCUSETUP_SIMPLEVDCP_PAGE, "Simple VDCP Setting", ls_engsetup_dcu_serialport_simplevdcp,
                 bt_engsetup_dcu_serialport_ddrvdcp, nb_engsetup_dcu_serialport_simplevdcp,
                 pc_engsetup_dcu_serialport_simplevdcp),
    DEV_PAGE_ROW(DCUSETUP_DDRODETICS_PAGE, "DDR Odetics Setting", ls_engsetup_dcu_serialport_ddrodetics,
                 bt_engsetup_dcu_serialport_ddrodetics, nb_engsetup_dcu_serialport_ddrodetics,
                 pc_engsetup_dcu_serialport_ddrodetics),
    PAGE_ROWS_END,
};
