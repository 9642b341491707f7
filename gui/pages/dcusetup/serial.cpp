// Engineering Setup > DCU > Serial Port Assign. The page never changes its tables when it sends:
// every change shows when the tally comes back.
#include "pages/dcusetup/serial.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "widgets/rows.h"

namespace DcuSetup {

int32_t Serial_NowDCU = 0;
int32_t Serial_NowPortAssign[DCUSETUP_DCUS] = {0, 0};
int32_t Serial_NowListCount[DCUSETUP_DCUS] = {0, 0};
int32_t Serial_NowDeviceType = 0;
char SerialPortPagepath[DCUSETUP_DCUS][42] = {"Engineering Setup@DCU1@Serial Port Assign",
                                              "Engineering Setup@DCU2@Serial Port Assign"};
char Sculist[3][2] = {"1", "2", "3"};
char DeviceTypelist[DCUSETUP_TYPES][64] = {"No Assign",   "P-Bus",        "VTR",         "DDR ZD9P",
                                           "DDR VDCP",    "Simple VDCP",  "DDR Odetics", "Extended VTR",
                                           "Mixer ESAM-II", "AS ES-BUS"};
DeviceTypeCell DeviceType[DCUSETUP_TYPES];
DcuSerialPortEntry DCUSerialPort_Tly[DCUSETUP_DCUS][DCUSETUP_PORTS];
DcuSerialPortLine DCUSerialPort[DCUSETUP_DCUS][DCUSETUP_PORTS];

int32_t DeviceTypePage(const char* type, bool hasScu)
{
    static const struct {
        const char* type;
        int32_t page;
    } kPages[] = {
        {"P-Bus", 0x73550001},       {"VTR", 0x73550002},         {"DDR ZD9P", 0x73550003},
        {"DDR VDCP", 0x73550004},    {"Extended VTR", 0x73550005}, {"Simple VDCP", 0x73550006},
        {"DDR Odetics", 0x73550007},
    };
    for (const auto& p : kPages)
        if (type && strcmp(type, p.type) == 0)
            return p.page == 0x73550001 && !hasScu ? 0 : p.page;
    return 0;
}

const DcuSerialPortLine* NowPort()
{
    const int d = Serial_NowDCU == 1 ? 1 : 0;
    const int line = Serial_NowPortAssign[d];
    if (line < 0 || line >= Serial_NowListCount[d])
        return nullptr;
    return &DCUSerialPort[d][line];
}

void ShowNowPort(int list)
{
    const DcuSerialPortLine* l = NowPort();
    const char* cells[5] = {" ", " ", " ", " ", " "};
    if (l) {
        cells[0] = l->number;
        cells[1] = l->slotport;
        cells[2] = l->type;
        cells[3] = l->name;
        cells[4] = l->scu;
    }
    for (int c = 0; c < 5; ++c)
        LS_SetData(list, c, 0, cells[c]);
    LS_SetNData(list, 1);
    LS_RedrawData(list);
}

}  // namespace DcuSetup

using namespace DcuSetup;

#define SPA_LOCAL "LOCAL@Engineering Setup@DCU@Serial Port Assign"

ButtonDef bt_engsetup_dcu_serialportassign[] = {
    BT_BUTTON(33, "DCU1", "DCU Select", BTT_SELECT, BT_RECT(112, 360, 196, 425), SPA_LOCAL "@DCU Select#DCU1"),
    BT_BUTTON(34, "DCU2", "DCU Select", BTT_SELECT, BT_RECT(210, 360, 294, 425), SPA_LOCAL "@DCU Select#DCU2"),
    BT_BUTTON(35, "SCU1", "SCU Select", BTT_SELECT_CLEAR, BT_RECT(308, 360, 392, 425), SPA_LOCAL "@SCU Select#SCU1"),
    BT_BUTTON(36, "SCU2", "SCU Select", BTT_SELECT_CLEAR, BT_RECT(406, 360, 490, 425), SPA_LOCAL "@SCU Select#SCU2"),
    BT_BUTTON(37, "SCU3", "SCU Select", BTT_SELECT_CLEAR, BT_RECT(504, 360, 588, 425), SPA_LOCAL "@SCU Select#SCU3"),
    BT_BUTTON(49, "Device\nType Set", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513), SPA_LOCAL "@Device Type Set#*"),
    BT_BUTTON(50, "Set", "Name", BTT_KEYBOARD, BT_RECT(210, 448, 294, 513), SPA_LOCAL "@Name@Set#*"),
    BT_BUTTON(51, "Clear", "Name", BTT_EXECUTE, BT_RECT(308, 448, 392, 513), SPA_LOCAL "@Name@Clear#*"),
    BT_BUTTON(52, "Port\nSetting", nullptr, BTT_JUMP, BT_RECT(406, 448, 490, 513), SPA_LOCAL "@Port Setting#*"),
    BT_BUTTON(54, "Clear", nullptr, BTT_EXECUTE, BT_RECT(602, 448, 686, 513), SPA_LOCAL "@Clear#*"),
    BT_END,
};

ListDef ls_engsetup_dcu_serialportassign[] = {
    LS_ROW(1, 5, 11, 100, 76, LS_COLS("No", "Port", "Device Type", "Name", "SCU"), LS_COLS(23, 34, 95, 178, 29),
           LS_COLS(999), 0, 1, 0, 76, 336, 0),
    LS_ROW(2, 2, 10, 535, 76, LS_COLS("No", "Device Type"), LS_COLS(23, 95), LS_COLS(999), 0, 1, 0, 76, 312, 0),
    LS_END,
};

KnobDef nb_engsetup_dcu_serialportassign[] = {
    NB_ROW(1, "Port No", NBF_INT, 1, 30, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Device Type", NBF_INT, 1, 10, "Panel@Common@Knob1", 15),
    NB_END,
};

namespace {

const char* const kItems[3] = {"SCU Select", "Device Type Set", "Name Set"};

int shown() { return Serial_NowDCU == 1 ? 1 : 0; }

void resetTally()
{
    for (int d = 0; d < DCUSETUP_DCUS; ++d)
        for (int p = 0; p < DCUSETUP_PORTS; ++p) {
            DcuSerialPortEntry& e = DCUSerialPort_Tly[d][p];
            e = DcuSerialPortEntry{};
            snprintf(e.port, sizeof e.port, "%d", p + 1);
            snprintf(e.slotport, sizeof e.slotport, "%d-%d", p / 6 + 2, p % 6 + 1);
            snprintf(e.type, sizeof e.type, "No Assign");
            snprintf(e.name, sizeof e.name, " ");
            snprintf(e.scu, sizeof e.scu, " ");
        }
    for (int i = 0; i < DCUSETUP_TYPES; ++i) {
        snprintf(DeviceType[i].number, sizeof DeviceType[i].number, "%d", i + 1);
        snprintf(DeviceType[i].name, sizeof DeviceType[i].name, "%s", DeviceTypelist[i]);
    }
}

void blankLine(DcuSerialPortLine& l)
{
    for (char* s : {l.number, l.port, l.slotport, l.type, l.name, l.scu})
        strcpy(s, " ");
}

void rebuild(int d)
{
    int n = 0;
    for (int p = 0; p < DCUSETUP_PORTS; ++p) {
        const DcuSerialPortEntry& e = DCUSerialPort_Tly[d][p];
        if (e.active != 1 && e.active != 255)
            continue;
        DcuSerialPortLine& l = DCUSerialPort[d][n];
        snprintf(l.number, sizeof l.number, "%d", n + 1);
        memcpy(l.port, e.port, sizeof l.port);
        memcpy(l.slotport, e.slotport, sizeof l.slotport);
        memcpy(l.type, e.type, sizeof l.type);
        memcpy(l.name, e.name, sizeof l.name);
        memcpy(l.scu, e.scu, sizeof l.scu);
        ++n;
    }
    for (int i = n; i < DCUSETUP_PORTS; ++i)
        blankLine(DCUSerialPort[d][i]);
    Serial_NowListCount[d] = n;
    if (Serial_NowPortAssign[d] >= n)
        Serial_NowPortAssign[d] = 0;
}

// The index of the last (or first) type name equal to the now port's type; -1 for none.
int typeIndex(bool last)
{
    const DcuSerialPortLine* l = NowPort();
    if (!l)
        return -1;
    int found = -1;
    for (int i = 0; i < DCUSETUP_TYPES; ++i)
        if (strcmp(l->type, DeviceTypelist[i]) == 0) {
            found = i;
            if (!last)
                break;
        }
    return found;
}

void showList1()
{
    const int d = shown();
    for (int r = 0; r < DCUSETUP_PORTS; ++r) {
        const DcuSerialPortLine& l = DCUSerialPort[d][r];
        LS_SetData(1, 0, r, l.number);
        LS_SetData(1, 1, r, l.slotport);
        LS_SetData(1, 2, r, l.type);
        LS_SetData(1, 3, r, l.name);
        LS_SetData(1, 4, r, l.scu);
    }
    LS_SetNData(1, DCUSETUP_PORTS);
    LS_RedrawData(1);
}

void showList2()
{
    for (int r = 0; r < DCUSETUP_TYPES; ++r) {
        LS_SetData(2, 0, r, DeviceType[r].number);
        LS_SetData(2, 1, r, DeviceType[r].name);
    }
    LS_SetNData(2, DCUSETUP_TYPES);
    LS_RedrawData(2);
}

void portSetting()
{
    const DcuSerialPortLine* l = NowPort();
    static const char* const kTyped[] = {"P-Bus", "VTR", "DDR ZD9P", "DDR VDCP", "Simple VDCP", "DDR Odetics",
                                         "Extended VTR"};
    bool on = false;
    for (const char* t : kTyped)
        on = on || (l && strcmp(l->type, t) == 0);
    BT_SetDisable(52, on ? 0 : 1);
}

void lightDcu() { EngSetup_Light(SPA_LOCAL "@DCU Select", Serial_NowDCU == 1 ? "DCU2" : "DCU1"); }

void lightScu()
{
    const DcuSerialPortLine* l = NowPort();
    const char* v = "null";
    if (l && strcmp(l->scu, "1") == 0)
        v = "SCU1";
    else if (l && strcmp(l->scu, "2") == 0)
        v = "SCU2";
    else if (l && strcmp(l->scu, "3") == 0)
        v = "SCU3";
    EngSetup_Light(SPA_LOCAL "@SCU Select", v);
}

void nowType(int index, bool setKnob)
{
    if (index < 0 || index >= DCUSETUP_TYPES)
        return;
    Serial_NowDeviceType = index;
    LS_SetNowLine(2, index);
    if (setKnob)
        NB_SetVar(2, index + 1);
}

// The unit, port and type the device type list last took from the now port. A tally that
// leaves all three as they were (another port's, a name, the page's own reads answered) keeps
// the type chosen in the list since, which Device Type Set sends.
struct TypeSource {
    int dcu;
    char port[sizeof DcuSerialPortLine::port];
    char type[sizeof DcuSerialPortLine::type];
};
TypeSource g_typeSource = {-1, "", ""};

void followPortType(bool last)
{
    const DcuSerialPortLine* l = NowPort();
    g_typeSource.dcu = shown();
    snprintf(g_typeSource.port, sizeof g_typeSource.port, "%s", l ? l->port : "");
    snprintf(g_typeSource.type, sizeof g_typeSource.type, "%s", l ? l->type : "");
    nowType(typeIndex(last), true);
}

bool portTypeChanged()
{
    const DcuSerialPortLine* l = NowPort();
    return g_typeSource.dcu != shown() || strcmp(g_typeSource.port, l ? l->port : "") != 0 ||
           strcmp(g_typeSource.type, l ? l->type : "") != 0;
}

// Knob 1 and list 1 on the shown DCU's now line (no value when nothing is listed).
void followNowLine()
{
    const int d = shown();
    const int n = Serial_NowListCount[d];
    if (n > 0) {
        NB_SetMinMax(1, 1, n);
        LS_SetNowLine(1, Serial_NowPortAssign[d]);
        NB_SetVar(1, Serial_NowPortAssign[d] + 1);
    } else {
        NB_SetMinMax(1, 0, 0);
        LS_SetNowLine(1, Serial_NowPortAssign[d]);
        NB_InvalidVar(1);
    }
}

// Everything from the tables; with keepChoice the type chosen in the list stays while the now
// port and its type are unchanged.
void redrawAll(bool keepChoice)
{
    followNowLine();
    if (!keepChoice || portTypeChanged())
        followPortType(true);
    else
        nowType(Serial_NowDeviceType, true);
    showList1();
    showList2();
    portSetting();
    lightDcu();
    lightScu();
}

// ---- tallies

void tally(const char* path, const char* value)
{
    if (!path || !value || strstr(path, "LOCAL") || strstr(path, "Panel@Common"))
        return;
    DcuSerialTally t;
    if (!ParseSerialTally(path, value, &t))
        return;
    if (t.status) {
        for (int k = 0; k < DCUSETUP_PORTS; ++k)
            DCUSerialPort_Tly[t.dcu][k].active = t.active[k];
    } else {
        DcuSerialPortEntry& e = DCUSerialPort_Tly[t.dcu][t.port - 1];
        if (strcmp(t.item, "SCU Select") == 0) {
            const int scu = ScuOfValue(value);
            if (scu >= 0)
                snprintf(e.scu, sizeof e.scu, "%s", scu ? Sculist[scu - 1] : " ");
        } else if (strcmp(t.item, "Device Type Set") == 0) {
            snprintf(e.type, sizeof e.type, "%.63s", value);
        } else if (strcmp(t.item, "Name Set") == 0) {
            snprintf(e.name, sizeof e.name, "%.16s", value);
        }
    }
    rebuild(t.dcu);
    if (t.dcu == shown())
        redrawAll(true);
}

// ---- selections

void selectDcu(const char* value)
{
    if (strcmp(value, "DCU1") == 0)
        Serial_NowDCU = 0;
    else if (strcmp(value, "DCU2") == 0)
        Serial_NowDCU = 1;
    else
        return;
    redrawAll(false);
}

void selectLine(int row, bool fromList)
{
    const int d = shown();
    if (row < 0 || row >= DCUSETUP_PORTS)
        return;
    if (row >= Serial_NowListCount[d]) {
        if (fromList) {
            LS_SetNowLine(1, Serial_NowPortAssign[d]);
            if (Serial_NowListCount[d] > 0)
                NB_SetVar(1, Serial_NowPortAssign[d] + 1);
        }
        return;
    }
    Serial_NowPortAssign[d] = row;
    LS_SetNowLine(1, row);
    NB_SetVar(1, row + 1);
    followPortType(false);
    LS_RedrawData(2);
    if (fromList)
        LS_RedrawData(1);
    portSetting();
    lightDcu();
    lightScu();
}

// ---- buttons

const DcuSerialPortLine* actedPort(int* port)
{
    const int d = shown();
    const int line = LS_GetNowLine(1);
    if (line < 0 || line >= Serial_NowListCount[d])
        return nullptr;
    Serial_NowPortAssign[d] = line;
    const DcuSerialPortLine& l = DCUSerialPort[d][line];
    char* end = nullptr;
    const long n = strtol(l.port, &end, 10);
    if (end == l.port || *end || n < 1 || n > DCUSETUP_PORTS)
        return nullptr;
    *port = (int)n;
    return &l;
}

void scuSelect(const char* value)
{
    int port = 0;
    const DcuSerialPortLine* l = actedPort(&port);
    if (!l || (strcmp(value, "SCU1") && strcmp(value, "SCU2") && strcmp(value, "SCU3")))
        return;
    const bool same = l->scu[0] == value[3] && l->scu[1] == '\0';
    Net_SendCommandFormat("put %s@SCU Select@%d#%s", SerialPortPagepath[shown()], port, same ? "No Assign" : value);
}

void typeSet()
{
    int port = 0;
    if (!actedPort(&port) || Serial_NowDeviceType < 0 || Serial_NowDeviceType >= DCUSETUP_TYPES)
        return;
    Net_SendCommandFormat("put %s@Device Type Set@%d#%s", SerialPortPagepath[shown()], port,
                          DeviceTypelist[Serial_NowDeviceType]);
}

int gNamePort = 0, gNameDcu = 0;

void nameTyped(const char* typed)
{
    if (gNamePort < 1 || gNamePort > DCUSETUP_PORTS)
        return;
    char name[DCUSETUP_NAME_CHARS + 1];
    NameFilter(typed, name, DCUSETUP_NAME_CHARS);
    Net_SendCommandFormat("put %s@Name Set@%d#%s", SerialPortPagepath[gNameDcu], gNamePort, name);
}

void nameSet()
{
    const int d = shown();
    const int line = LS_GetNowLine(1);
    if (line < 0 || line >= DCUSETUP_PORTS)
        return;
    const DcuSerialPortLine& l = DCUSerialPort[d][line];
    const long n = strtol(l.port, nullptr, 10);
    if (n < 1 || n > DCUSETUP_PORTS)
        return;
    gNamePort = (int)n;
    gNameDcu = d;
    static char start[DCUSETUP_NAME_CHARS + 1];
    snprintf(start, sizeof start, "%s", strcmp(l.name, " ") == 0 ? "" : l.name);
    CreateWindow(WIN_KEYBOARD, "Name", (MsgArg)start, (MsgArg)nameTyped, DCUSETUP_NAME_CHARS, 0);
}

void nameClear()
{
    int port = 0;
    if (actedPort(&port))
        Net_SendCommandFormat("put %s@Name Clear#%d", SerialPortPagepath[shown()], port);
}

void portJump()
{
    int port = 0;
    const DcuSerialPortLine* l = actedPort(&port);
    if (!l)
        return;
    const int32_t page = DeviceTypePage(l->type, strcmp(l->scu, " ") != 0);
    if (page)
        GL_CreatePage = page;
}

void clearPort()
{
    int port = 0;
    if (!actedPort(&port))
        return;
    const char* p = SerialPortPagepath[shown()];
    Net_SendCommandFormat("put %s@Device Type Set@%d#%s", p, port, "No Assign");
    Net_SendCommandFormat("put %s@SCU Select@%d#%s", p, port, "No Assign");
    Net_SendCommandFormat("put %s@Name Clear#%d", p, port);
}

using routes::call;
using routes::EXACT;
using routes::withValue;
const routes::Route<routes::ValueHandler> kButtons[] = {
    {SPA_LOCAL "@DCU Select", EXACT, withValue<selectDcu>},
    {SPA_LOCAL "@SCU Select", EXACT, withValue<scuSelect>},
    {SPA_LOCAL "@Device Type Set", EXACT, call<typeSet>},
    {SPA_LOCAL "@Name@Set", EXACT, call<nameSet>},
    {SPA_LOCAL "@Name@Clear", EXACT, call<nameClear>},
    {SPA_LOCAL "@Port Setting", EXACT, call<portJump>},
    {SPA_LOCAL "@Clear", EXACT, call<clearPort>},
};

void press(const char* path, const char* value) { routes::dispatch(kButtons, path, value); }

void subscriptions(const char* verb)
{
    for (const char* item : kItems)
        for (int d = 0; d < DCUSETUP_DCUS; ++d)
            for (int n = 1; n <= DCUSETUP_PORTS; ++n)
                Net_SendCommandFormat("%s %s@%s@%d", verb, SerialPortPagepath[d], item, n);
}

int serial_create(int on)
{
    if (!on) {
        subscriptions("remove");
        return 1;
    }
    for (int d = 0; d < DCUSETUP_DCUS; ++d)
        Net_SendCommandFormat("read %s@Active Status", SerialPortPagepath[d]);
    subscriptions("add");
    resetTally();
    redrawAll(false);
    if (G_hidariya) {
        TDL_PutS(507, 150, G_hidariya);
        TDL_UpdateRect(507, 150, 507 + G_hidariya->w, 150 + G_hidariya->h);
    }
    EngSetup_LockButtons({35, 36, 37, 49, 50, 51, 54});
    return 0;
}

int serial_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: tally((const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            selectLine((int)bx, true);
        else if ((int)ax == 2 && (int)bx >= 0 && (int)bx < DCUSETUP_TYPES) {
            nowType((int)bx, true);
            LS_RedrawData(2);
        }
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1 && (int)bx <= Serial_NowListCount[shown()])
            selectLine((int)bx - 1, false);
        else if ((int)ax == 2 && (int)bx >= 1 && (int)bx <= DCUSETUP_TYPES)
            nowType((int)bx - 1, false);
        break;
    case LMSG_BTNSEL:
        if (ax && bx)
            press((const char*)ax, (const char*)bx);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_dcu_serialportassign = {serial_proc, serial_create};

const PageRecord PageRows_DcuSerial[] = {
    PAGE_GROUP_ROW(DCUSETUP_SERIAL_PAGE, PAGE_NAMES("Engineering Setup", "DCU", "Serial Port Assign"),
                   ENGSETUP_DCU_MAIN(5), PAGE_LS(ls_engsetup_dcu_serialportassign),
                   PAGE_BT(bt_engsetup_dcu_serialportassign), PAGE_NB(nb_engsetup_dcu_serialportassign),
                   PAGE_PC(pc_engsetup_dcu_serialportassign)),
    PAGE_ROWS_END,
};
