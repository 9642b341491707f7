// Engineering Setup > DCU > Serial Port Assign > P-Bus Setting. The lists are shown again after
// every tally, so a delay tally puts knob 3 back on the stored delay of the now command.
#include "pages/dcusetup/pbus.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "widgets/rows.h"

namespace DcuSetup {

int32_t Serial_NowPortNO = 0;
// 1 to 3 once a P-Bus port with an SCU has been entered. It is part of the path in each command
// sent here.
int32_t Serial_NowScuNO = 0;
char SerialPortPbusPagepath[48] = "Engineering Setup@DCU@Serial Port Assign@P-Bus";
// The position plus 1 is the command number used in the paths: "Store" is 1, "Trigger 0" is 3 and
// "Trigger 15" is 18.
char DeviceCmdlist[DCUSETUP_PBUS_COMMANDS][16] = {
    "Store",      "Recall",     "Trigger 0",  "Trigger 1",  "Trigger 2",  "Trigger 3",
    "Trigger 4",  "Trigger 5",  "Trigger 6",  "Trigger 7",  "Trigger 8",  "Trigger 9",
    "Trigger 10", "Trigger 11", "Trigger 12", "Trigger 13", "Trigger 14", "Trigger 15",
};
PbusDeviceRow SerialPortPbusDevice[DCUSETUP_PBUS_DEVICES];
PbusDelayRow SerialPortPbusDelay[DCUSETUP_PBUS_DEVICES][DCUSETUP_PBUS_COMMANDS];
// 0-based and equal to the ID shown.
int32_t SerialPortPbusNowDevice = 0;
// 0-based, while knob 2 and the Delay paths count from 1.
int32_t SerialPortPbusNowDelay = 0;
// The value on knob 3, which is not sent until Delay Set is pressed. showCommands overwrites it
// with the stored delay.
int32_t SerialPortPbusNowDelayVlaue = 0;

}  // namespace DcuSetup

using namespace DcuSetup;

// Shared by the button table and the comparisons in pbus_proc, which leave out the "#*" endings.
#define PBUS_LOCAL "LOCAL@Engineering Setup@DCU@Serial Port Assign@P-Bus Setting"

ButtonDef bt_engsetup_dcu_serialport_pbus[] = {
    BT_BUTTON(49, "Set", "Name", BTT_KEYBOARD, BT_RECT(112, 448, 196, 513), PBUS_LOCAL "@Name@Set#*"),
    BT_BUTTON(50, "Clear", "Name", BTT_EXECUTE, BT_RECT(210, 448, 294, 513), PBUS_LOCAL "@Name@Clear#*"),
    BT_BUTTON(51, "Delay Set", nullptr, BTT_EXECUTE, BT_RECT(308, 448, 392, 513), PBUS_LOCAL "@Delay Set#*"),
    BT_END,
};

ListDef ls_engsetup_dcu_serialport_pbus[] = {
    LS_ROW(1, 5, 1, 100, 76, LS_COLS("No", "Port", "Type", "Name", "SCU"), LS_COLS(23, 35, 85, 200, 30),
           LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_ROW(2, 2, 12, 100, 130, LS_COLS("ID", "Name"), LS_COLS(25, 100), LS_COLS(999), 0, 1, 0, 130, 413, 0),
    LS_ROW(3, 3, 12, 380, 130, LS_COLS("No", "Command", "Delay"), LS_COLS(25, 120, 50), LS_COLS(999), 0, 1, 0, 130,
           413, 0),
    LS_END,
};

// These limits are literal, while the handlers test against the DCUSETUP_PBUS constants, so a
// change of size must touch both.
KnobDef nb_engsetup_dcu_serialport_pbus[] = {
    NB_ROW(1, "ID", NBF_INT, 0, 23, "Panel@Common@Knob0", 10),
    NB_ROW(2, "No", NBF_INT, 1, 18, "Panel@Common@Knob1", 10),
    NB_ROW(3, "Delay", NBF_INT, 0, 60, "Panel@Common@Knob2", 10),
    NB_END,
};

namespace {

// A decimal lo to hi, digits only; -1 for anything else.
long wholeIn(const char* text, long lo, long hi)
{
    // The callers pass a lower limit of 0 or 1, so -1 cannot be mistaken for a valid result.
    if (!text || !*text)
        return -1;
    char* end = nullptr;
    const long n = strtol(text, &end, 10);
    // Trailing text such as "12a" fails on *end. A number too long for a long is clamped by strtol
    // and then fails the range test.
    return *end || n < lo || n > hi ? -1 : n;
}

void presetTables()
{
    for (int d = 0; d < DCUSETUP_PBUS_DEVICES; ++d) {
        snprintf(SerialPortPbusDevice[d].id, sizeof SerialPortPbusDevice[d].id, "%d", d);
        // A single blank stands for "no name"; nameSet turns it back into an empty text before
        // editing.
        snprintf(SerialPortPbusDevice[d].name, sizeof SerialPortPbusDevice[d].name, " ");
        for (int c = 0; c < DCUSETUP_PBUS_COMMANDS; ++c) {
            PbusDelayRow& r = SerialPortPbusDelay[d][c];
            // Command numbers start at 1, unlike the device IDs above, which start at 0.
            snprintf(r.number, sizeof r.number, "%d", c + 1);
            snprintf(r.command, sizeof r.command, "%s", DeviceCmdlist[c]);
            snprintf(r.delay, sizeof r.delay, "0");
        }
    }
    SerialPortPbusNowDevice = SerialPortPbusNowDelay = SerialPortPbusNowDelayVlaue = 0;
}

// Also puts knob 1 on the chosen device, so list and knob agree whichever of them was used.
void showDevices()
{
    for (int d = 0; d < DCUSETUP_PBUS_DEVICES; ++d) {
        LS_SetData(2, 0, d, SerialPortPbusDevice[d].id);
        LS_SetData(2, 1, d, SerialPortPbusDevice[d].name);
    }
    LS_SetNData(2, DCUSETUP_PBUS_DEVICES);
    LS_SetNowLine(2, SerialPortPbusNowDevice);
    LS_RedrawData(2);
    NB_SetVar(1, SerialPortPbusNowDevice);
}

// Shows the delays of the chosen device, so it must run again whenever the device changes.
void showCommands()
{
    const int d = SerialPortPbusNowDevice;
    for (int c = 0; c < DCUSETUP_PBUS_COMMANDS; ++c) {
        const PbusDelayRow& r = SerialPortPbusDelay[d][c];
        LS_SetData(3, 0, c, r.number);
        LS_SetData(3, 1, c, r.command);
        LS_SetData(3, 2, c, r.delay);
    }
    LS_SetNData(3, DCUSETUP_PBUS_COMMANDS);
    LS_SetNowLine(3, SerialPortPbusNowDelay);
    LS_RedrawData(3);
    NB_SetVar(2, SerialPortPbusNowDelay + 1);
    // Drops a delay that was turned but not sent, for example when another command is chosen. atoi
    // is enough, as the table holds "0" or a number that tally() has checked.
    SerialPortPbusNowDelayVlaue = atoi(SerialPortPbusDelay[d][SerialPortPbusNowDelay].delay);
    NB_SetVar(3, SerialPortPbusNowDelayVlaue);
}

// One line for the name and one per command for each device. The SCU number is part of the path,
// so "remove" matches the earlier "add" only while Serial_NowScuNO is unchanged.
void subscriptions(const char* verb)
{
    for (int d = 0; d < DCUSETUP_PBUS_DEVICES; ++d) {
        Net_SendCommandFormat("%s %s@%d@%d@Name Set", verb, SerialPortPbusPagepath, Serial_NowScuNO, d);
        for (int n = 1; n <= DCUSETUP_PBUS_COMMANDS; ++n)
            Net_SendCommandFormat("%s %s@%d@%d@Delay@%d#", verb, SerialPortPbusPagepath, Serial_NowScuNO, d, n);
    }
}

void tally(const char* path, const char* value)
{
    if (!path || !value || strstr(path, "LOCAL") || strstr(path, "Panel@Common") || !strstr(path, "DCU"))
        return;
    char buf[512];
    // The path is const, so the split works on a copy.
    snprintf(buf, sizeof buf, "%s", path);
    char* level[9];
    const int n = SplitCmds(buf, level, 9);
    // A name path has seven levels, "Engineering Setup@DCU@Serial Port Assign@P-Bus@1@5@Name Set",
    // and a delay path adds the command number as the eighth. Level 5 is the device.
    if (n != 7 && n != 8)
        return;
    // -1 for a bad device; both branches below test it before using it as an index.
    const long d = wholeIn(level[5], 0, DCUSETUP_PBUS_DEVICES - 1);
    if (strcmp(level[6], "Name Set") == 0 && n == 7) {
        if (d < 0)
            return;
        snprintf(SerialPortPbusDevice[d].name, sizeof SerialPortPbusDevice[d].name, "%.8s", value);
    } else if (strcmp(level[6], "Delay") == 0 && n == 8) {
        const long c = wholeIn(level[7], 1, DCUSETUP_PBUS_COMMANDS);
        const long v = wholeIn(value, 0, DCUSETUP_PBUS_DELAY_MAX);
        if (d < 0 || c < 0 || v < 0)
            return;
        // Command 3 goes to index 2. Writing the parsed number back also normalises it, so "05" is
        // stored as "5".
        snprintf(SerialPortPbusDelay[d][c - 1].delay, sizeof SerialPortPbusDelay[d][c - 1].delay, "%ld", v);
    }
    showDevices();
    showCommands();
}

// Called with the keyboard's text. The name goes out under the device chosen at that moment, and
// the table waits for the tally to show it.
void nameTyped(const char* typed)
{
    char name[DCUSETUP_PBUS_NAME_CHARS + 1];
    NameFilter(typed, name, DCUSETUP_PBUS_NAME_CHARS);
    Net_SendCommandFormat("put %s@%d@%s@Name Set#%s", SerialPortPbusPagepath, Serial_NowScuNO,
                          SerialPortPbusDevice[SerialPortPbusNowDevice].id, name);
}

void nameSet()
{
    // Static, because its address is handed to the keyboard window, which can outlive this call.
    static char start[DCUSETUP_PBUS_NAME_CHARS + 1];
    const char* now = SerialPortPbusDevice[SerialPortPbusNowDevice].name;
    snprintf(start, sizeof start, "%s", strcmp(now, " ") == 0 ? "" : now);
    CreateWindow(WIN_KEYBOARD, "Name", (MsgArg)start, (MsgArg)nameTyped, DCUSETUP_PBUS_NAME_CHARS, 0);
}

void nameClear()
{
    // Takes the device from the highlighted line of list 2 and makes it the chosen one. The check
    // covers a line outside the table.
    const int line = LS_GetNowLine(2);
    if (line < 0 || line >= DCUSETUP_PBUS_DEVICES)
        return;
    SerialPortPbusNowDevice = line;
    Net_SendCommandFormat("put %s@%d@%s@Name Clear#null", SerialPortPbusPagepath, Serial_NowScuNO,
                          SerialPortPbusDevice[line].id);
}

// On SCU 1, device 4 with SerialPortPbusNowDelay 2 and a value of 30 ends the path in
// "@1@4@Delay@3#30".
void delaySet()
{
    Net_SendCommandFormat("put %s@%d@%s@Delay@%d#%d", SerialPortPbusPagepath, Serial_NowScuNO,
                          SerialPortPbusDevice[SerialPortPbusNowDevice].id, SerialPortPbusNowDelay + 1,
                          SerialPortPbusNowDelayVlaue);
}

// The chosen command stays as it was, so the same command can be compared across devices; its
// delay is loaded for the new one.
void chooseDevice(int d)
{
    if (d < 0 || d >= DCUSETUP_PBUS_DEVICES)
        return;
    SerialPortPbusNowDevice = d;
    showDevices();
    showCommands();
}

// c is 0-based; callers with a knob value subtract 1 first.
void chooseCommand(int c)
{
    if (c < 0 || c >= DCUSETUP_PBUS_COMMANDS)
        return;
    SerialPortPbusNowDelay = c;
    showCommands();
}

// Whether entering found a P-Bus port with an SCU (and so subscribed).
bool gSubscribed = false;
// Entered on a port of another type: the request to go back waits for the first tick, since
// the page change that runs create clears requests made during it.
bool gBack = false;

int pbus_create(int on)
{
    const DcuSerialPortLine* l = NowPort();
    if (!on) {
        // Without a successful entry nothing was subscribed, and the SCU number could be left from
        // an earlier visit.
        if (gSubscribed)
            subscriptions("remove");
        gSubscribed = false;
        return 1;
    }
    // Cleared before the checks below, so each early return leaves the page unsubscribed, with its
    // buttons disabled and pbus_proc ignoring them.
    gSubscribed = gBack = false;
    // Usable once a P-Bus port of an SCU is found below.
    EngSetup_Disable({49, 50, 51}, 1);
    // A missing line gives -1 and returns, so l is known to be non-null from here on.
    const long port = l ? wholeIn(l->port, 1, DCUSETUP_PORTS) : -1;
    if (port < 0)
        return 0;
    Serial_NowPortNO = (int32_t)port;
    if (strcmp(l->type, "P-Bus") != 0) {
        gBack = true;
        return 0;
    }
    // The first character decides: '2' gives SCU 2, while a blank or any other character leaves
    // the page unusable.
    if (l->scu[0] < '1' || l->scu[0] > '3')
        return 0;
    Serial_NowScuNO = l->scu[0] - '0';
    subscriptions("add");
    gSubscribed = true;
    EngSetup_Disable({49, 50, 51}, 0);
    presetTables();
    showDevices();
    showCommands();
    ShowNowPort(1);
    // The image is optional. The updated rectangle is taken from its own size, so another image
    // needs no change here.
    if (G_hidariya) {
        TDL_PutS(320, 250, G_hidariya);
        TDL_UpdateRect(320, 250, 320 + G_hidariya->w, 250 + G_hidariya->h);
    }
    // Comes after the buttons were enabled above; in the other order the enabling would have the
    // last word on a locked page.
    if (EngSetup_Locked()) {
        EngSetup_LockButtons({49, 50, 51});
        NB_PopTable();
    }
    return 0;
}

int pbus_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: tally((const char*)ax, (const char*)bx); break;
    case MSG_TICK:
        if (gBack) {
            // Cleared first, so the page change is requested once and not on each tick.
            gBack = false;
            GL_CreatePage = DCUSETUP_SERIAL_PAGE;
        }
        break;
    case LMSG_LISTSEL:
        // List rows are 0-based, as the choose functions expect. List 1 is not handled, since it
        // offers no choice here.
        if ((int)ax == 2)
            chooseDevice((int)bx);
        else if ((int)ax == 3)
            chooseCommand((int)bx);
        break;
    case LMSG_KNOBVAR:
        // Knob 1 carries the device ID itself, knob 2 counts from 1. Knob 3 is just remembered,
        // within its limits, until Delay Set.
        if ((int)ax == 1)
            chooseDevice((int)bx);
        else if ((int)ax == 2)
            chooseCommand((int)bx - 1);
        else if ((int)ax == 3 && (int)bx >= 0 && (int)bx <= DCUSETUP_PBUS_DELAY_MAX)
            SerialPortPbusNowDelayVlaue = (int)bx;
        break;
    case LMSG_BTNSEL: {
        const char* path = (const char*)ax;
        // Without a P-Bus port of an SCU there is no device to address, and a locked page
        // changes nothing: its set buttons are grey then.
        if (!path || !gSubscribed || EngSetup_Locked())
            break;
        if (strcmp(path, PBUS_LOCAL "@Name@Set") == 0)
            nameSet();
        else if (strcmp(path, PBUS_LOCAL "@Name@Clear") == 0)
            nameClear();
        else if (strcmp(path, PBUS_LOCAL "@Delay Set") == 0)
            delaySet();
        break;
    }
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_dcu_serialport_pbus = {pbus_proc, pbus_create};

// Registered as a sub page of the serial port page, the same one that pbus_proc returns to when
// the port is of another type.
const PageRecord PageRows_DcuPbus[] = {
    PAGE_GROUP_ROW(DCUSETUP_PBUS_PAGE, PAGE_NAMES("Engineering Setup", "DCU", "Serial Port Assign", "P-Bus Setting"),
                   ENGSETUP_DCU_SUB(DCUSETUP_SERIAL_PAGE, 5), PAGE_LS(ls_engsetup_dcu_serialport_pbus),
                   PAGE_BT(bt_engsetup_dcu_serialport_pbus), PAGE_NB(nb_engsetup_dcu_serialport_pbus),
                   PAGE_PC(pc_engsetup_dcu_serialport_pbus)),
    PAGE_ROWS_END,
};
