// Device > DDR/VTR > Timeline and its Rewind Action page: one row per device with the register
// and key-frame position of its DEV region and the action it takes on the timeline, two panes
// of the selected device's serial port, state and settings; the action, time-code and speed
// commands. The port table follows the DCU serial-port set-up and the panel's device
// assignment. Both pages run on one controller over their own state.
#include "pages/opsetup/device_ddr_timeline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "base/timecode.h"
#include "pages/opsetup/device_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/kf.h"
#include "widgets/rows.h"

// Runs two pages, the timeline and its rewind actions, with one set of functions that take a
// TlPage naming the page's records, ports and command items. Opening a page subscribes its lines
// and clears its state; tallies then fill the serial-port table and the device records, from which
// the rows, panes and buttons are redrawn. Buttons and the keypad send commands without touching
// the records, so a change shows when its tally comes back. The highlighted line of list 1 decides
// the selected device, and it has to be moved before the buttons are refreshed.
VtrTimelineRecord VtrTimeline[12], VtrTimelineRwact[12];
SerialPortRecord SerialPortInfo[60], SerialPortInfoRwact[60];
int VtrTimelineSelect, VtrTimelineRwactSelect;
// The speed as a command word, in the form VtrTimeline_SpeedWord returns. It is what Set sends,
// and it follows both the knob and the selected device.
int VtrTimelineVariable, VtrTimelineRwactVariable;
// Entry 0 is what a row shows when the device has no action. The rewind table below differs just
// in that entry.
const char ActionList[4][16] = {"-", "Cueup", "Start", "Stop"};
const char RwActionList[4][16] = {"Off", "Cueup", "Start", "Stop"};
const char* const ListItem1[4] = {"Port Name", "Current File", "Current TC", "Status"};
const char* const ListItem2[4] = {"File Name", "Start TC ", "Stop TC", "Variable"};

// Speed travels in tenths of a percent, with bit 0x800000 as the sign in place of two's
// complement. So 100 gives 1000, which is 3E8, and -50 gives 500 with the bit set, which is
// 8001F4.
int VtrTimeline_SpeedWord(int percent)
{
    return percent >= 0 ? 10 * percent : (10 * -percent) | 0x800000;
}

void VtrTimeline_SpeedText(int word, char* text, int size)
{
    // The word with all bits set stands for no speed. It has the sign bit set as well, so it must
    // be caught before the number is taken apart.
    if (word == -1) {
        text[0] = 0;
        return;
    }
    // The division drops tenths: 1005 is shown as " 100%". The blank in the place of the minus
    // sign does not disturb atoi in speedKnob.
    snprintf(text, size, "%s%d%%", (word & 0x800000) ? "-" : " ", (word & ~0x800000) / 10);
}

namespace {

constexpr int kDevices = 12, kPorts = 60;
constexpr const char* kPortItems[3] = {"SCU Select", "Device Type Set", "Name Set"};
constexpr const char* kAssign = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@";

KnobDef nb_device_ddrvtr_timeline[] = {
    NB_ROW(0x01, "DEV", NBF_INT, 1, 12, "Panel@Common@Knob0", 10),
    NB_ROW(0x02, "Variable", NBF_INT, -100, 200, "Panel@Common@Knob1", 10),
    NB_END,
};
KnobDef nb_device_ddrvtr_timeline_rwact[] = {
    NB_ROW(0x01, "DEV", NBF_INT, 1, 12, "Panel@Common@Knob0", 10),
    NB_ROW(0x02, "Variable", NBF_INT, -100, 200, "Panel@Common@Knob1", 10),
    NB_END,
};

// Lists 2 and 3 are the same on both pages and are filled by the same showPanes, so they are
// described once.
#define TL_PANES                                                                                                  \
    LS_ROW(2, 2, 4, 100, 215, LS_COLS("Item", "Setting"), LS_COLS(80, 216), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),  \
        LS_ROW(3, 2, 4, 400, 215, LS_COLS("Item", "Setting"), LS_COLS(80, 216), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0)
ListDef ls_device_ddrvtr_timeline[] = {
    LS_ROW(1, 8, 5, 100, 76, LS_COLS("DEV", "Reg", "KF No", "Action", "", "", "", ""),
           LS_COLS(35, 35, 75, 80, 80, 80, 80, 70), LS_COLS(1, 1, 1, 1, 999), 0, 1, 0, 76, 208, 0),
    TL_PANES,
    LS_END,
};
// The third column has no width but keeps its place, so showRow can use the same column numbers on
// both pages; Mode follows as a ninth column.
ListDef ls_device_ddrvtr_timeline_rwact[] = {
    LS_ROW(1, 9, 5, 100, 76, LS_COLS("DEV", "Reg", "", "Rewind", "Action", "", "", "", "Mode"),
           LS_COLS(40, 40, 0, 80, 80, 85, 80, 75, 70), LS_COLS(1, 1, 1, 1, 4, 999), 0, 1, 0, 76, 208, 0),
    TL_PANES,
    LS_END,
};
#undef TL_PANES

#define TL "LOCAL@Device@VTR@Timeline@"
#define RW "LOCAL@Device@VTR@Timeline@Rewind Action@"
ButtonDef bt_device_ddrvtr_timeline[] = {
    BT_BUTTON(33, "Cueup", "@Action", BTT_SELECT_CLEAR, BT_GRID(33), TL "Action#Cueup"),
    BT_BUTTON(34, "Start", "@Action", BTT_SELECT_CLEAR, BT_GRID(34), TL "Action#Start"),
    BT_BUTTON(35, "Stop", "@Action", BTT_SELECT_CLEAR, BT_GRID(35), TL "Action#Stop"),
    BT_BUTTON(36, "Set", "@Variable Speed", BTT_EXECUTE, BT_GRID(36), TL "Timecode Set@Variable Set#*"),
    BT_BUTTON(37, "Fit", "@Variable Speed", BTT_EXECUTE, BT_GRID(37), TL "Fit@Variable Set#*"),
    BT_BUTTON(38, "Clear", "@Variable Speed", BTT_EXECUTE, BT_GRID(38), TL "Timecode Clear@Variable Set#*"),
    BT_BUTTON(49, "Set", "@Start TC", BTT_TENKEY, BT_GRID(49), TL "Timecode Set@Start TC#*"),
    BT_BUTTON(50, "Clear", "@Start TC", BTT_EXECUTE, BT_GRID(50), TL "Timecode Clear@Start TC#*"),
    BT_BUTTON(51, "Set", "@Stop TC", BTT_TENKEY, BT_GRID(51), TL "Timecode Set@Stop TC#*"),
    BT_BUTTON(52, "Clear", "@Stop TC", BTT_EXECUTE, BT_GRID(52), TL "Timecode Clear@Stop TC#*"),
    BT_JUMPTO(53, "Rewind\nAction", "", BT_GRID(53), "53320001"),
    BT_BUTTON(54, "Test Fire", "", BTT_EXECUTE, BT_GRID(54), TL "Test Fire@Test Fire#*"),
    BT_END,
};
// Button 37 clears the speed here but is Fit on the timeline page, which is why refreshButtons
// leaves it alone on this page.
ButtonDef bt_device_ddrvtr_timeline_rwact[] = {
    BT_BUTTON(33, "Cueup", "@Rewind Action", BTT_SELECT_CLEAR, BT_GRID(33), RW "Action#Cueup"),
    BT_BUTTON(34, "Start", "@Rewind Action", BTT_SELECT_CLEAR, BT_GRID(34), RW "Action#Start"),
    BT_BUTTON(35, "Stop", "@Rewind Action", BTT_SELECT_CLEAR, BT_GRID(35), RW "Action#Stop"),
    BT_BUTTON(36, "Rewind\nAction Set", "@Variable Speed", BTT_EXECUTE, BT_GRID(36), RW "Timecode Set@Variable Set#*"),
    BT_BUTTON(37, "Clear", "@Variable Speed", BTT_EXECUTE, BT_GRID(37), RW "Timecode Clear@Variable Set#*"),
    BT_BUTTON(49, "Rewind\nAction Set", "@Start TC", BTT_TENKEY, BT_GRID(49), RW "Timecode Set@Start TC#*"),
    BT_BUTTON(50, "Clear", "@Start TC", BTT_EXECUTE, BT_GRID(50), RW "Timecode Clear@Start TC#*"),
    BT_BUTTON(51, "Rewind\nAction Set", "@Stop TC", BTT_TENKEY, BT_GRID(51), RW "Timecode Set@Stop TC#*"),
    BT_BUTTON(52, "Clear", "@Stop TC", BTT_EXECUTE, BT_GRID(52), RW "Timecode Clear@Stop TC#*"),
    BT_BUTTON(53, "File Set", "", BTT_EXECUTE, BT_GRID(53), RW "File Set#*"),
    BT_BUTTON(54, "Test Fire", "", BTT_EXECUTE, BT_GRID(54), RW "Test Fire#*"),
    BT_END,
};
#undef TL
#undef RW

// What tells the two pages apart.
struct TlPage {
    VtrTimelineRecord* rec;
    // Each page has its own port table, so opening one does not clear what the other has stored.
    SerialPortRecord* ports;
    int* select;
    int* variable;
    bool rwact;
    // Points to the first of four names; entry 0 replaces "No Assign" in the row.
    const char (*actions)[16];
    const char* local;        // prefix of the page's LOCAL buttons
    const char* actionItem;   // the action's item, the device number follows
    const char* startItem;
    const char* stopItem;
    const char* speedItem;
    const char* fileItem;     // file name
    const char* currentItem;  // current file
    const char* testFire;     // "%d" the device
    const char* const* state; // the items subscribed per device, null-ended
};
const char* const kMainState[] = {"Device@DDR/VTR@Cueup&Play@Current Status@", "Device@DDR/VTR@Cueup&Play@Current Time@",
                                  "Device@DDR/VTR@Timeline@Current File@", "Device@DDR/VTR@Timeline@File Name@",
                                  "Device@DDR/VTR@Timeline@Action@", "Device@DDR/VTR@Timeline@Start TC@",
                                  "Device@DDR/VTR@Timeline@Stop TC@", "Device@DDR/VTR@Timeline@Speed@", nullptr};
// Start, stop, speed and mode are taken from Cueup&Play here, while file names and the action have
// items of their own under Rewind.
const char* const kRwState[] = {"Device@DDR/VTR@Cueup&Play@Current Status@", "Device@DDR/VTR@Cueup&Play@Current Time@",
                                "Device@DDR/VTR@Cueup&Play@Start TC@", "Device@DDR/VTR@Cueup&Play@Stop TC@",
                                "Device@DDR/VTR@Cueup&Play@Speed@", "Device@DDR/VTR@Cueup&Play@Mode@",
                                "Device@DDR/VTR@Timeline@Rewind@File Name@", "Device@DDR/VTR@Timeline@Rewind@Current File@",
                                "Device@DDR/VTR@Timeline@Rewind@Action@", "Device@DDR/VTR@Timeline@Rewind@File Set@", nullptr};
const TlPage kMain = {VtrTimeline, SerialPortInfo, &VtrTimelineSelect, &VtrTimelineVariable, false, ActionList,
                      "LOCAL@Device@VTR@Timeline@", "Device@DDR/VTR@Timeline@Action@",
                      "Device@DDR/VTR@Timeline@Start TC@", "Device@DDR/VTR@Timeline@Stop TC@",
                      "Device@DDR/VTR@Timeline@Speed@", "Device@DDR/VTR@Timeline@File Name@",
                      "Device@DDR/VTR@Timeline@Current File@", "put Device@DDR/VTR@Timeline@Test Fire@VTR/DDR@%d#true",
                      kMainState};
// The items named here must also stand in kRwState, otherwise a command would be sent but its
// tally would not come back to update the row.
const TlPage kRwact = {VtrTimelineRwact, SerialPortInfoRwact, &VtrTimelineRwactSelect, &VtrTimelineRwactVariable, true,
                       RwActionList, "LOCAL@Device@VTR@Timeline@Rewind Action@",
                       "Device@DDR/VTR@Timeline@Rewind@Action@", "Device@DDR/VTR@Cueup&Play@Start TC@",
                       "Device@DDR/VTR@Cueup&Play@Stop TC@", "Device@DDR/VTR@Cueup&Play@Speed@",
                       "Device@DDR/VTR@Timeline@Rewind@File Name@", "Device@DDR/VTR@Timeline@Rewind@Current File@",
                       "put Device@DDR/VTR@Timeline@Rewind@Test Fire@VTR/DDR@%d#0", kRwState};

// The page whose keypad is open, and the column it enters (0 start, 1 stop).
const TlPage* gPad = nullptr;
int gPadColumn = 0;

// The DCU lines count ports from 1 to 30 on each unit, the assignment lines from 0 to 59 over
// both. The tally functions bring the two to the same index.
void portLines(const char* verb)
{
    for (const char* item : kPortItems)
        for (int dcu = 1; dcu <= 2; ++dcu)
            for (int port = 1; port <= 30; ++port)
                Net_SendCommandFormat("%s Engineering Setup@DCU%d@Serial Port Assign@%s@%d", verb, dcu, item, port);
    for (int i = 0; i < kPorts; ++i)
        Net_SendCommandFormat("%s %s%d@Device Assign", verb, kAssign, i);
}

// The verb is "add" or "remove". The timeline's own Tally Back line is left out on the rewind
// page, which asks for the Cueup&Play one alone.
void stateLines(const TlPage& p, const char* verb)
{
    if (!p.rwact)
        Net_SendCommandFormat("%s Device@DDR/VTR@Timeline@Tally Back", verb);
    Net_SendCommandFormat("%s Device@DDR/VTR@Cueup&Play@Tally Back", verb);
    for (int d = 1; d <= kDevices; ++d)
        for (const char* const* s = p.state; *s; ++s)
            Net_SendCommandFormat("%s %s%d", verb, *s, d);
}

bool hasCode(const char* text) { return text[0] != 0; }

// The order of the calls is the column order of list 1. The row is written but not drawn, so that
// a caller filling several rows can redraw once at the end.
void showRow(const TlPage& p, int i)
{
    VtrTimelineRecord& r = p.rec[i];
    int c = 0;
    LS_SetData(1, c++, i, r.device);
    LS_SetData(1, c++, i, r.reg);
    LS_SetData(1, c++, i, p.rwact ? "" : r.keyFrame);
    LS_SetData(1, c++, i, r.action);
    for (int k = 0; k < 4; ++k)
        LS_SetData(1, c++, i, r.detail[k]);
    if (p.rwact)
        LS_SetData(1, c++, i, r.mode);
}

// Shows the selected device's record, whatever changed in it. The status is row 3 of the first
// pane and turns red while the device reports "Rec".
void showPanes(const TlPage& p)
{
    VtrTimelineRecord& r = p.rec[*p.select];
    const char* v2[4] = {r.portName, r.currentFile, r.currentTC, r.status};
    const char* v3[4] = {r.fileName, r.startTC, r.stopTC, r.speed};
    for (int k = 0; k < 4; ++k) {
        LS_SetData(2, 0, k, ListItem1[k]);
        LS_SetData(2, 1, k, v2[k]);
        LS_SetData(3, 0, k, ListItem2[k]);
        LS_SetData(3, 1, k, v3[k]);
    }
    LS_SetNData(2, 4);
    LS_SetNData(3, 4);
    LS_SetStatus(2, 1, 3, strcmp(r.status, "Rec") == 0 ? LST_RED : LST_NORMAL);
    LS_RedrawData(2);
    LS_RedrawData(3);
}

// Rows of regions the panel has not selected are grey.
void rowMarks(const TlPage& p)
{
    // Returning here also skips the redraw, so a caller that has changed a row on the rewind page
    // must redraw list 1 itself.
    if (p.rwact)
        return;
    for (int i = 0; i < kDevices; ++i)
        LS_SetHStatus(1, i, KF_IsRegionSelected(p.rec[i].region) ? 0 : 1);
    LS_RedrawData(1);
}

// Knob 2 shows the speed of the device; Set sends that speed until the knob turns.
void speedKnob(const TlPage& p)
{
    // The stored text is turned back into a number: "-50%" gives -50, and an empty speed gives 0.
    const int percent = atoi(p.rec[*p.select].speed);
    *p.variable = VtrTimeline_SpeedWord(percent);
    NB_SetVar(2, percent);
}

void refreshButtons(const TlPage& p)
{
    // The list's highlighted line overrides the stored selection. Without the range check a list
    // that has no valid line would push the index outside the twelve records.
    const int row = LS_GetNowLine(1);
    if (row >= 0 && row < kDevices)
        *p.select = row;
    VtrTimelineRecord& r = p.rec[*p.select];
    const bool start = hasCode(r.startTC), stop = hasCode(r.stopTC);
    // Fit works a speed out from both codes, so it is off until both are there; Cueup below needs
    // the start code alone.
    if (!p.rwact)
        BT_SetDisable(37, !(start && stop));
    BT_SetDisable(33, !start);
    char line[96];
    // The Action buttons follow the stored action through a local tally. "null" matches none of
    // the three, so a device without an action gets no lit button.
    const bool lit = !strcmp(r.action, "Cueup") || !strcmp(r.action, "Start") || !strcmp(r.action, "Stop");
    snprintf(line, sizeof line, "%sAction#%s", p.local, lit ? r.action : "null");
    SendDummyTally(line);
    speedKnob(p);
}

// Builds the four detail columns from the action. Cueup shows the start code; Start adds the
// speed, or "Stop" and the stop code when no speed is set; Stop and no action leave them blank. It
// has to run after each change of action, code or speed.
void rebuildRow(const TlPage& p, int i)
{
    VtrTimelineRecord& r = p.rec[i];
    const char* d[4] = {"", "", "", ""};
    if (!strcmp(r.action, "Cueup")) {
        d[0] = r.startTC;
    } else if (!strcmp(r.action, "Start")) {
        d[0] = r.startTC;
        // Speed takes precedence: with start, stop and speed all set, the row shows the start code
        // and the speed, and the stop code appears just in the pane.
        if (hasCode(r.speed)) {
            d[3] = r.speed;
        } else if (hasCode(r.stopTC)) {
            d[1] = "Stop";
            d[2] = r.stopTC;
        }
    } else if (strcmp(r.action, p.actions[0]) != 0 && strcmp(r.action, "Stop") != 0) {
        d[0] = nullptr;  // an action the page does not know: the row stays as it was
    }
    if (d[0])
        for (int k = 0; k < 4; ++k)
            qlx_strncpy(r.detail[k], d[k], sizeof r.detail[k]);
    showRow(p, i);
    rowMarks(p);
    LS_RedrawData(1);
    if (i == *p.select)
        refreshButtons(p);
}

void selectDevice(const TlPage& p, int row)
{
    *p.select = row;
    showPanes(p);
    refreshButtons(p);
}

// Copies the port's data into the device record, because the panes read the record and not the
// port table. It has to be called again when either the port or its assignment changes.
void copyPort(const TlPage& p, int device, int port)
{
    VtrTimelineRecord& r = p.rec[device];
    const SerialPortRecord& s = p.ports[port];
    r.scuSelect = s.scuSelect;
    qlx_strncpy(r.deviceType, s.deviceType, sizeof r.deviceType);
    qlx_strncpy(r.portName, s.portName, sizeof r.portName);
    if (device == *p.select)
        showPanes(p);
}

// Refuses text that is empty or has something after the number. A negative number also comes
// through as it is, which the callers' range checks turn away.
long wholeNumber(const char* text)
{
    char* end = nullptr;
    const long n = strtol(text, &end, 10);
    return end == text || *end ? -1 : n;
}

// "Engineering Setup@DCUn@Serial Port Assign@<item>@<port 1 to 30>".
bool dcuTally(const TlPage& p, const char* path, const char* value)
{
    const bool dcu1 = strstr(path, "Engineering Setup@DCU1@Serial Port Assign") != nullptr;
    if (!dcu1 && !strstr(path, "Engineering Setup@DCU2@Serial Port Assign"))
        return false;
    char buf[128];
    qlx_strncpy(buf, path, sizeof buf);
    char* lv[6] = {};
    if (SplitCmds(buf, lv, 6) != 5)
        return true;
    const long port = wholeNumber(lv[4]);
    if (port < 1 || port > 30)
        return true;
    // DCU1 ports 1 to 30 become 0 to 29 and DCU2 ports 1 to 30 become 30 to 59.
    const int index = dcu1 ? port - 1 : port + 29;
    SerialPortRecord& s = p.ports[index];
    if (!strcmp(lv[3], "SCU Select")) {
        const char* const scu[4] = {"No Assign", "SCU1", "SCU2", "SCU3"};
        for (int k = 0; k < 4; ++k)
            if (!strcmp(value, scu[k]))
                s.scuSelect = k;
    } else if (!strcmp(lv[3], "Device Type Set")) {
        const bool known = !strcmp(value, "VTR") || !strcmp(value, "DDR ZD9P") || !strcmp(value, "AS ES-BUS");
        // Types the page does not know are stored as a single blank.
        qlx_strncpy(s.deviceType, known ? value : " ", sizeof s.deviceType);
    } else if (!strcmp(lv[3], "Name Set")) {
        qlx_strncpy(s.portName, value, sizeof s.portName);
    } else {
        return true;
    }
    // Port and device must point at each other. Several ports can name the same device, and just
    // the one assigned last may overwrite its name and type.
    if (s.device >= 1 && s.device <= kDevices && p.rec[s.device - 1].port == index)
        copyPort(p, s.device - 1, index);
    return true;
}

// "...@DCU Serial Port Assign@<port 0 to 59>@Device Assign": "No Assign" or the device index.
bool assignTally(const TlPage& p, const char* path, const char* value)
{
    if (!strstr(path, "@DCU Serial Port Assign@"))
        return false;
    char buf[128];
    qlx_strncpy(buf, path, sizeof buf);
    char* lv[7] = {};
    if (SplitCmds(buf, lv, 7) != 6 || strcmp(lv[5], "Device Assign") != 0)
        return true;
    const long port = wholeNumber(lv[4]);
    if (port < 0 || port >= kPorts)
        return true;
    if (!strcmp(value, "No Assign")) {
        p.ports[port].device = 255;
        return true;
    }
    // The value counts devices from 0, but the port entry stores them from 1. A value of "4" on
    // port 35 sets that port's device to 5 and the port of record 4 to 35.
    const long b = wholeNumber(value);
    if (b < 0 || b >= kDevices)
        return true;
    p.ports[port].device = b + 1;
    p.rec[b].port = port;
    copyPort(p, b, port);
    return true;
}

// The device 0 to 11 of a path made of the prefix and a device number 1 to 12; -1 otherwise
// (-2 when the prefix does not match).
int deviceOf(const char* path, const char* prefix)
{
    const size_t n = strlen(prefix);
    if (strncmp(path, prefix, n) != 0)
        return -2;
    const long d = wholeNumber(path + n);
    // Both negative results fail the ">= 0" tests in tally, so the chain moves on to the next
    // item. A path ending in "12" gives 11.
    return d >= 1 && d <= kDevices ? d - 1 : -1;
}

void timeText(const char* value, char* text)
{
    int word;
    if (!DevVtr_ReadWord(value, &word))
        return;  // not a time-code word: the text stays
    // A "--" is stored as empty text because hasCode, and with it the buttons and the detail
    // columns, takes a non-empty text for a code.
    const char* tc = BTC2TC(word, 4);
    qlx_strncpy(text, strcmp(tc, "--") == 0 ? "" : tc, 16);
}

void fileText(const char* value, char* text)
{
    qlx_strncpy(text, strcmp(value, " ") == 0 ? "" : value, 32);
}

// Tries the port set-up first, then the device items one after another. Changes to action, codes
// or speed rebuild the row and so refresh the buttons too, while status, current time and file
// names reach just the panes.
void tally(const TlPage& p, const char* path, const char* value)
{
    if (dcuTally(p, path, value) || assignTally(p, path, value))
        return;
    int d;
    if ((d = deviceOf(path, "Device@DDR/VTR@Cueup&Play@Current Status@")) >= 0) {
        qlx_strncpy(p.rec[d].status, value, sizeof p.rec[d].status);
    } else if ((d = deviceOf(path, "Device@DDR/VTR@Cueup&Play@Current Time@")) >= 0) {
        timeText(value, p.rec[d].currentTC);
    } else if ((d = deviceOf(path, p.currentItem)) >= 0) {
        fileText(value, p.rec[d].currentFile);
    } else if ((d = deviceOf(path, p.fileItem)) >= 0) {
        fileText(value, p.rec[d].fileName);
    } else if ((d = deviceOf(path, p.actionItem)) >= 0) {
        // The two pages show a missing action differently, so the first entry of the page's own
        // table is stored and later compared in rebuildRow.
        qlx_strncpy(p.rec[d].action, strcmp(value, "No Assign") == 0 ? p.actions[0] : value, sizeof p.rec[d].action);
        rebuildRow(p, d);
    } else if ((d = deviceOf(path, p.startItem)) >= 0) {
        timeText(value, p.rec[d].startTC);
        rebuildRow(p, d);
    } else if ((d = deviceOf(path, p.stopItem)) >= 0) {
        timeText(value, p.rec[d].stopTC);
        rebuildRow(p, d);
    } else if ((d = deviceOf(path, p.speedItem)) >= 0) {
        int word;
        if (!DevVtr_ReadWord(value, &word))
            return;
        // A word of -1 empties the speed, after which a Start row shows its stop code again.
        VtrTimeline_SpeedText(word, p.rec[d].speed, sizeof p.rec[d].speed);
        rebuildRow(p, d);
    } else if (p.rwact && (d = deviceOf(path, "Device@DDR/VTR@Cueup&Play@Mode@")) >= 0) {
        const char* m = DevVtr_ModeName(value);
        qlx_strncpy(p.rec[d].mode, strcmp(m, "Normal") == 0 ? "" : m, sizeof p.rec[d].mode);
        showRow(p, d);
        LS_RedrawData(1);
    } else {
        // None of the items matched, so d is negative and must not reach the comparison below.
        return;
    }
    if (d == *p.select)
        showPanes(p);
}

// Takes the register and key-frame position from a panel region. Regions that belong to no device
// are skipped, so the caller may pass whichever region it has; drawing is left to the caller.
void regionStatus(const TlPage& p, const KFRegion* region)
{
    const int d = DevVtr_RegionDevice(region);
    if (d < 0)
        return;
    snprintf(p.rec[d].reg, sizeof p.rec[d].reg, "%d", region->effect_no);
    if (!p.rwact)
        snprintf(p.rec[d].keyFrame, sizeof p.rec[d].keyFrame, "%d/%d", region->now_kf, region->kf_count);
    showRow(p, d);
}

void timecodeEntered(const char* text)
{
    const TlPage* p = gPad;
    // The page is taken and forgotten at once, so one opened keypad gives at most one command, and
    // a text arriving after the page has closed finds null and is dropped.
    gPad = nullptr;
    if (!p)
        return;
    VtrTimelineRecord& r = p->rec[*p->select];
    int word;
    // The present code is handed over along with the typed text, and nothing is sent when no word
    // results. The cast is there because %X expects an unsigned value.
    if (DevVtr_EnteredWord(text, gPadColumn ? r.stopTC : r.startTC, 2591999, &word))
        Net_SendCommandFormat("put %s%d#%X", gPadColumn ? p->stopItem : p->startItem, *p->select + 1, (unsigned)word);
}

// The page's buttons: what follows the page's LOCAL prefix, the page and the button's value.
using Button = bool (*)(const char* rest, const TlPage& p, const char* value);

// Commands count devices from 1, the records from 0.
int device(const TlPage& p) { return *p.select + 1; }

bool action(const char*, const TlPage& p, const char* a)
{
    if (!a)
        return false;
    if (strcmp(a, "Cueup") != 0 && strcmp(a, "Start") != 0 && strcmp(a, "Stop") != 0)
        return true;
    const VtrTimelineRecord& r = p.rec[*p.select];
    // Pressing the action the device already has takes it away: "Start" on a row that shows Start
    // sends "No Assign". The record itself changes when the tally returns.
    Net_SendCommandFormat("put %s%d#%s", p.actionItem, device(p), strcmp(a, r.action) == 0 ? "No Assign" : a);
    return true;
}

template <int Stop>
bool timecodeSet(const char*, const TlPage& p, const char*)
{
    // The page and the column are noted before the keypad opens, because the callback is given
    // nothing but the typed text.
    gPad = &p;
    gPadColumn = Stop;
    DevVtr_OpenTimecodePad(Stop ? "Stop TC" : "Start TC", "2591999", &timecodeEntered);
    return true;
}

// Clears the item of the page's member (startItem, stopItem, speedItem) for the device.
template <const char* TlPage::*Item>
bool timecodeClear(const char*, const TlPage& p, const char*)
{
    Net_SendCommandFormat("put %s%d#FFFFFFFF", p.*Item, device(p));
    return true;
}

// Sends the prepared word and not the knob's percentage, so -50 goes out as 8001F4.
bool variableSet(const char*, const TlPage& p, const char*)
{
    Net_SendCommandFormat("put %s%d#%X", p.speedItem, device(p), (unsigned)*p.variable);
    return true;
}

// The rewind page has no Fit and reports the press as not handled. Here the device number is the
// command's value and not the end of its path, unlike the other commands.
bool speedFit(const char*, const TlPage& p, const char*)
{
    if (p.rwact)
        return false;
    const VtrTimelineRecord& r = p.rec[*p.select];
    if (hasCode(r.startTC) && hasCode(r.stopTC))
        Net_SendCommandFormat("put Device@DDR/VTR@Timeline@Speed Fit#%d", device(p));
    return true;
}

bool testFire(const char*, const TlPage& p, const char*)
{
    // The page's string is the format itself and must hold exactly one %d for the device number.
    Net_SendCommandFormat(p.testFire, device(p));
    return true;
}

// The rewind page's Test Fire and File Set buttons.
bool rwTestFire(const char* rest, const TlPage& p, const char* value) { return p.rwact && testFire(rest, p, value); }

// Makes the file now loaded in the device its rewind file, by sending the current file's name as
// the Rewind file name.
bool rwFileSet(const char*, const TlPage& p, const char*)
{
    if (!p.rwact)
        return false;
    Net_SendCommandFormat("put Device@DDR/VTR@Timeline@Rewind@File Name@%d#%s", device(p), p.rec[*p.select].currentFile);
    return true;
}

using routes::EXACT;
// One table serves both pages, with exact matching of what follows the page's prefix. The two Test
// Fire entries differ because the timeline page repeats the words in its path and the rewind page
// does not.
const routes::Route<Button> kButtons[] = {
    {"Action", EXACT, action},
    {"Timecode Set@Start TC", EXACT, timecodeSet<0>},
    {"Timecode Set@Stop TC", EXACT, timecodeSet<1>},
    {"Timecode Clear@Start TC", EXACT, timecodeClear<&TlPage::startItem>},
    {"Timecode Clear@Stop TC", EXACT, timecodeClear<&TlPage::stopItem>},
    {"Timecode Set@Variable Set", EXACT, variableSet},
    {"Timecode Clear@Variable Set", EXACT, timecodeClear<&TlPage::speedItem>},
    {"Fit@Variable Set", EXACT, speedFit},
    {"Test Fire@Test Fire", EXACT, testFire},
    {"Test Fire", EXACT, rwTestFire},
    {"File Set", EXACT, rwFileSet},
};

void pressed(const TlPage& p, MsgArg ax, MsgArg bx)
{
    // The timeline page's prefix also fits the rewind page's paths, but what is left then starts
    // with "Rewind Action@" and equals no entry in the table.
    if (const char* rest = ax ? tallyparse::after((const char*)ax, p.local) : nullptr)
        routes::dispatch(kButtons, rest, p, (const char*)bx);
}

int create(const TlPage& p, int on)
{
    if (!on) {
        portLines("remove");
        if (!p.rwact)
            Net_SendCommand("put Device@DDR/VTR@Timeline@Tally Back#false");
        Net_SendCommand("put Device@DDR/VTR@Cueup&Play@Tally Back#false");
        stateLines(p, "remove");
        // Hands the selected device to the page opened next; the file list page reads the same
        // variable when it opens.
        SelectDevNo = *p.select;
        gPad = nullptr;
        return 1;
    }
    portLines("add");
    stateLines(p, "add");
    if (!p.rwact)
        Net_SendCommand("put Device@DDR/VTR@Timeline@Tally Back#true");
    Net_SendCommand("put Device@DDR/VTR@Cueup&Play@Tally Back#true");
    if (p.rwact)
        for (int d = 1; d <= kDevices; ++d)
            Net_SendCommandFormat("read Device@DDR/VTR@Cueup&Play@Mode@%d", d);
    for (int i = 0; i < kPorts; ++i) {
        memset(&p.ports[i], 0, sizeof p.ports[i]);
        // 255 marks a port without a device, and below a device without a port. A zero left by the
        // clearing would stand for port 0 in the device record.
        p.ports[i].device = 255;
    }
    for (int i = 0; i < kDevices; ++i) {
        VtrTimelineRecord& r = p.rec[i];
        memset(&r, 0, sizeof r);
        snprintf(r.device, sizeof r.device, "%d", i + 1);
        // The devices use consecutive regions, DEV1 region 28 and DEV12 region 39; rowMarks asks
        // with this number whether the row is grey.
        r.region = 28 + i;
        r.port = 255;
        showRow(p, i);
    }
    LS_SetNData(1, kDevices);
    for (int k = 0; k < KF_REGIONS; ++k)
        regionStatus(p, &Region[k]);
    *p.select = DevVtr_OpeningDevice();
    // The line is set before refreshButtons runs at the end, because that function takes the
    // selection back from the list.
    LS_SetNowLine(1, *p.select);
    NB_SetVar(1, *p.select + 1);
    showPanes(p);
    *p.variable = 0;
    NB_SetVar(2, 0);
    rowMarks(p);
    LS_RedrawData(1);
    refreshButtons(p);
    return 0;
}

int proc(const TlPage& p, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx)
            tally(p, (const char*)ax, (const char*)bx);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx < kDevices) {
            NB_SetVar(1, (int)bx + 1);
            selectDevice(p, (int)bx);
        }
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1 && (int)bx <= kDevices) {
            // The list line moves before selectDevice is called. In the other order refreshButtons
            // would read the old line and undo the knob's choice.
            LS_SetNowLine(1, (int)bx - 1);
            LS_RedrawData(1);
            selectDevice(p, (int)bx - 1);
        } else if ((int)ax == 2 && (int)bx >= -100 && (int)bx <= 200) {
            *p.variable = VtrTimeline_SpeedWord((int)bx);
        }
        break;
    case LMSG_REGIONSTATUS:
        if (ax) {
            regionStatus(p, (const KFRegion*)ax);
            LS_RedrawData(1);
        }
        break;
    // Selecting or releasing a region on the panel changes the grey marks of the rows and no
    // stored data.
    case LMSG_REGSELCHANGE: rowMarks(p); break;
    case LMSG_BTNSEL: pressed(p, ax, bx); break;
    default: break;
    }
    return 0;
}

// The page tables take plain functions, so each page gets a thin pair that binds its TlPage to the
// shared create and proc.
int pc_device_ddrvtr_timeline_create(int on) { return create(kMain, on); }
int pc_device_ddrvtr_timeline_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return proc(kMain, type, ax, bx); }
int pc_device_ddrvtr_timeline_rwact_create(int on) { return create(kRwact, on); }
int pc_device_ddrvtr_timeline_rwact_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return proc(kRwact, type, ax, bx); }

ProcDef pc_device_ddrvtr_timeline = {pc_device_ddrvtr_timeline_proc, pc_device_ddrvtr_timeline_create};
ProcDef pc_device_ddrvtr_timeline_rwact = {pc_device_ddrvtr_timeline_rwact_proc, pc_device_ddrvtr_timeline_rwact_create};

}  // namespace

void VtrTimeline_ResetState()
{
    // The sizes are spelled out from the element type because the members are pointers, whose
    // sizeof would clear just a few bytes.
    for (const TlPage* p : {&kMain, &kRwact}) {
        memset(p->rec, 0, sizeof(VtrTimelineRecord) * kDevices);
        memset(p->ports, 0, sizeof(SerialPortRecord) * kPorts);
        *p->select = *p->variable = 0;
    }
    gPad = nullptr;
}

// The second page number is the one the timeline page's Rewind Action button jumps to, and it
// names the first page as its parent; the two have to be kept in step.
const PageRecord PageRows_DeviceDdrTimeline[] = {
    PAGE_LIST_ROW(0x53320000, PAGE_NAMES("Device", "DDR/VTR", "Timeline"),
                  PAGE_MAIN_FRAME(vf_device, 3, hf_device_vtr, 2), ls_device_ddrvtr_timeline, bt_device_ddrvtr_timeline,
                  nb_device_ddrvtr_timeline, pc_device_ddrvtr_timeline),
    PAGE_LIST_ROW(0x53320001, PAGE_NAMES("Device", "DDR/VTR", "Timeline", "Rewind Action"),
                  PAGE_FRAME(base_sub, 0x53320000, vf_device, 3, hf_device_vtr, 2), ls_device_ddrvtr_timeline_rwact,
                  bt_device_ddrvtr_timeline_rwact, nb_device_ddrvtr_timeline_rwact, pc_device_ddrvtr_timeline_rwact),
    PAGE_ROWS_END,
};
