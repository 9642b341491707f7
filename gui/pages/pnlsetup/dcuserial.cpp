#include "pages/pnlsetup/dcuserial.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "pages/setupkit/dcu_serial_tally.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/devinterface.h"
#include "pages/setupkit/engsetup_frame.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

DcuSerialPortEntry DCUSerialPortInfo[DCUSERIAL_DCUS][DCUSERIAL_PORTS];
PanelSerialPortRow DCUSerialPort[DCUSERIAL_ROWS];
int DcuSerial_NowPortCount = 0, DcuSerial_NowListNo = 0, DcuSerial_NowFileList = 0;

#define DCU_LOCAL "LOCAL@Engineering Setup@Panel@Device Interface@DCU Serial Port Assign"
#define DEV_BUTTON(id, n) \
    BT_BUTTON(id, "DEV" #n, "Assign", BTT_SELECT_CLEAR, BT_GRID(id), DCU_LOCAL "@Device Assign#DEV" #n)

ButtonDef bt_engsetup_panel_dcuserialportassign[] = {
    DEV_BUTTON(17, 1), DEV_BUTTON(18, 2), DEV_BUTTON(19, 3), DEV_BUTTON(20, 4), DEV_BUTTON(21, 5), DEV_BUTTON(22, 6),
    DEV_BUTTON(33, 7), DEV_BUTTON(34, 8), DEV_BUTTON(35, 9), DEV_BUTTON(36, 10), DEV_BUTTON(37, 11),
    DEV_BUTTON(38, 12),
    BT_BUTTON(49, "Same File\nList Set", nullptr, BTT_EXECUTE, BT_GRID(49), DCU_LOCAL "@Same File List Set#*"),
    BT_BUTTON(50, "Plug-In\nEditor Enbl", nullptr, BTT_TOGGLE, BT_GRID(50), DCU_LOCAL "@Plug-in Editor#*"),
    BT_END,
};
#undef DEV_BUTTON

ListDef ls_engsetup_panel_dcuserialportassign[] = {
    LS_ROW(1, 6, 7, 100, 76, LS_COLS("No", "DCU Port", "Device Type", "Name", "Assign", "File List"),
           LS_COLS(25, 60, 95, 200, 57, 113), LS_COLS(999), 0, 1, 0, 76, 240, 0),
    LS_END,
};
ListDef ls_engsetup_panel_dcuserialportassign_A[] = {
    LS_ROW(1, 7, 7, 100, 76, LS_COLS("No", "DCU Port", "Device Type", "Name", "Assign", "Editor", "File List"),
           LS_COLS(25, 60, 95, 200, 57, 50, 63), LS_COLS(999), 0, 1, 0, 76, 240, 0),
    LS_END,
};
KnobDef nb_engsetup_panel_dcuserialportassign[] = {
    NB_ROW(1, "No", NBF_INT, 1, 60, "Panel@Common@Knob0", 10),
    NB_ROW(2, "File List", NBF_INT, 1, 12, "Panel@Common@Knob1", 10),
    NB_END,
};

namespace {

const char* const kDcuPath[DCUSERIAL_DCUS] = {"Engineering Setup@DCU1@Serial Port Assign",
                                              "Engineering Setup@DCU2@Serial Port Assign"};
const char kPanelPath[] = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign";
const char kDevLight[] = DCU_LOCAL "@Device Assign";
const char kEditorLight[] = DCU_LOCAL "@Plug-in Editor";
const char kSameFile[] = DCU_LOCAL "@Same File List Set";
const char* const kDcuItems[3] = {"SCU Select", "Device Type Set", "Name Set"};
const char* const Devicenolist[12] = {"DEV1", "DEV2", "DEV3", "DEV4", "DEV5", "DEV6",
                                      "DEV7", "DEV8", "DEV9", "DEV10", "DEV11", "DEV12"};

bool editorLayout() { return IsKRB045() != 0; }

bool oneOf(const char* type, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (strcmp(type, n) == 0)
            return true;
    return false;
}
bool noDevice(const char* type) { return oneOf(type, {"No Assign", "P-Bus", "Mixer ESAM-II"}); }
bool fileBased(const char* type)
{
    return oneOf(type, {"DDR ZD9P", "DDR VDCP", "Extended VTR", "AS ES-BUS", "Simple VDCP", "DDR Odetics"});
}

// The index of a device text among DEV1 to DEV12, -1 for none.
int deviceIndex(const char* text)
{
    for (int i = 0; i < 12; ++i)
        if (strcmp(text, Devicenolist[i]) == 0)
            return i;
    return -1;
}

// A decimal 0 to 11 as its device text, "No Assign" as " "; null for anything else.
const char* deviceText(const char* value)
{
    if (strcmp(value, "No Assign") == 0)
        return " ";
    char* end = nullptr;
    const long n = strtol(value, &end, 10);
    if (end == value || *end || n < 0 || n > 11)
        return nullptr;
    return Devicenolist[n];
}

bool listed(int row)
{
    return row >= 0 && row < DcuSerial_NowPortCount && DCUSerialPort[row].dcu >= 0 && DCUSerialPort[row].dcu <= 1 &&
           DCUSerialPort[row].port >= 0 && DCUSerialPort[row].port < DCUSERIAL_PORTS;
}
int panelPort(const PanelSerialPortRow& r) { return r.dcu * DCUSERIAL_PORTS + r.port; }

void resetInfo()
{
    for (int d = 0; d < DCUSERIAL_DCUS; ++d)
        for (int p = 0; p < DCUSERIAL_PORTS; ++p) {
            DcuSerialPortEntry& e = DCUSerialPortInfo[d][p];
            e = DcuSerialPortEntry{};
            snprintf(e.dcu, sizeof e.dcu, "%d", d);
            snprintf(e.port, sizeof e.port, "%d", p);
            snprintf(e.slotport, sizeof e.slotport, "%d-%d.%d", d + 1, p / 6 + 2, p % 6 + 1);
            snprintf(e.type, sizeof e.type, "No Assign");
            snprintf(e.scu, sizeof e.scu, "255");
            snprintf(e.assign, sizeof e.assign, " ");
            snprintf(e.filelist, sizeof e.filelist, " ");
        }
}

void emptyRow(PanelSerialPortRow& r)
{
    r = PanelSerialPortRow{};
    r.dcu = r.port = -1;
    for (char* s : {r.number, r.slotport, r.type, r.name, r.scu, r.assign, r.editor, r.filelist})
        strcpy(s, " ");
}

// ---- display

void listDisp()
{
    const bool withEditor = editorLayout();
    for (int i = 0; i < DcuSerial_NowPortCount; ++i) {
        PanelSerialPortRow& r = DCUSerialPort[i];
        LS_SetData(1, 0, i, r.number);
        LS_SetData(1, 1, i, r.slotport);
        LS_SetData(1, 2, i, r.type);
        LS_SetData(1, 3, i, r.name);
        LS_SetData(1, 4, i, r.assign);
        int last = 5;
        if (withEditor) {
            const bool mixer = strcmp(r.type, "Mixer ESAM-II") == 0;
            LS_SetData(1, 5, i, mixer ? "Enbl" : r.editor);
            LS_SetStatus(1, 5, i, mixer ? 1 : 0);
            last = 6;
        }
        LS_SetData(1, last, i, r.filelist);
    }
    LS_SetNData(1, DcuSerial_NowPortCount);
    LS_RedrawData(1);
}

void buttonDisp()
{
    const int row = DcuSerial_NowListNo;
    if (!listed(row)) {
        NB_SetVar(1, 1);
        return;
    }
    const PanelSerialPortRow& r = DCUSerialPort[row];
    EngSetup_Light(kDevLight, deviceIndex(r.assign) >= 0 ? r.assign : "null");
    const bool lock = EngSetup_Locked();
    if (!lock)
        BT_SetDisable(49, fileBased(r.type) ? 0 : 1);
    if (editorLayout()) {
        const bool takes = strcmp(r.type, "P-Bus") != 0 && strcmp(r.type, "Mixer ESAM-II") != 0;
        if (!takes)
            BT_SetDisable(50, 1);
        else if (!lock)
            BT_SetDisable(50, 0);
        EngSetup_Light(kEditorLight, strcmp(r.editor, "Enbl") == 0 ? "true" : "false");
    }
    NB_SetVar(1, row + 1);
    if (fileBased(r.type)) {
        const int f = deviceIndex(r.filelist);
        DcuSerial_NowFileList = f < 0 ? 0 : f;
        NB_SetVar(2, DcuSerial_NowFileList + 1);
    } else {
        NB_InvalidVar(2);
    }
}

void redraw()
{
    listDisp();
    buttonDisp();
}

// The listed ports: active ports handed to this panel, DCU1 ports 1 to 30, then DCU2.
void rebuild()
{
    int n = 0;
    for (int d = 0; d < DCUSERIAL_DCUS; ++d)
        for (int p = 0; p < DCUSERIAL_PORTS; ++p) {
            const DcuSerialPortEntry& e = DCUSerialPortInfo[d][p];
            if ((e.active != 1 && e.active != 255) || atoi(e.scu) != SYS_MyPnl)
                continue;
            PanelSerialPortRow& r = DCUSerialPort[n];
            snprintf(r.number, sizeof r.number, "%d", n + 1);
            r.dcu = d;
            r.port = p;
            memcpy(r.slotport, e.slotport, sizeof r.slotport);
            memcpy(r.type, e.type, sizeof r.type);
            memcpy(r.name, e.name, sizeof r.name);
            memcpy(r.scu, e.scu, sizeof r.scu);
            memcpy(r.assign, e.assign, sizeof r.assign);
            memcpy(r.editor, e.editor, sizeof r.editor);
            snprintf(r.filelist, sizeof r.filelist, "%s", fileBased(e.type) ? e.filelist : " ");
            ++n;
        }
    for (int i = n; i < DCUSERIAL_ROWS; ++i)
        emptyRow(DCUSerialPort[i]);
    DcuSerial_NowPortCount = n;
    NB_SetMinMax(1, 1, n < 1 ? 1 : n);
    if (n == 0)
        LS_SetNData(1, 0);
    if (DcuSerial_NowListNo >= n) {
        DcuSerial_NowListNo = 0;
        LS_SetNowLine(1, 0);
    }
}

// ---- tallies

void dcuTally(const char* path, const char* value)
{
    DcuSetup::DcuSerialTally t;
    if (!DcuSetup::ParseSerialTally(path, value, &t))
        return;
    if (t.status) {
        for (int k = 0; k < DCUSERIAL_PORTS; ++k)
            DCUSerialPortInfo[t.dcu][k].active = t.active[k];
    } else {
        DcuSerialPortEntry& e = DCUSerialPortInfo[t.dcu][t.port - 1];
        if (strcmp(t.item, "SCU Select") == 0) {
            const int scu = DcuSetup::ScuOfValue(value);
            if (scu >= 0)
                snprintf(e.scu, sizeof e.scu, "%d", scu ? scu : 255);
        } else if (strcmp(t.item, "Device Type Set") == 0) {
            snprintf(e.type, sizeof e.type, "%.63s", value);
        } else if (strcmp(t.item, "Name Set") == 0) {
            snprintf(e.name, sizeof e.name, "%.16s", value);
        } else {
            return;
        }
    }
    rebuild();
    redraw();
}

void panelTally(const char* path, const char* value)
{
    char buf[256];
    snprintf(buf, sizeof buf, "%s", path);
    char* level[8];
    if (SplitCmds(buf, level, 8) != 6)
        return;
    char* end = nullptr;
    const long p = strtol(level[4], &end, 10);
    if (end == level[4] || *end || p < 0 || p >= DCUSERIAL_ROWS)
        return;
    const int d = (int)p / DCUSERIAL_PORTS, port = (int)p % DCUSERIAL_PORTS;
    DcuSerialPortEntry& e = DCUSerialPortInfo[d][port];
    if (strcmp(level[5], "Device Assign") == 0) {
        const char* t = deviceText(value);
        if (!t)
            return;
        snprintf(e.assign, sizeof e.assign, "%s", t);
    } else if (strcmp(level[5], "Same File List Set") == 0) {
        if (deviceIndex(e.assign) >= 0) {
            const char* t = deviceText(value);
            if (!t)
                return;
            snprintf(e.filelist, sizeof e.filelist, "%s", t);
        } else if (strcmp(value, "No Assign") == 0) {
            snprintf(e.filelist, sizeof e.filelist, " ");
        }
    } else if (strcmp(level[5], "Plug-in Editor Enbl") == 0) {
        snprintf(e.editor, sizeof e.editor, "%s", strcmp(value, "true") == 0 ? "Enbl" : "");
    } else {
        return;
    }
    for (int i = 0; i < DcuSerial_NowPortCount; ++i) {
        PanelSerialPortRow& r = DCUSerialPort[i];
        if (r.dcu != d || r.port != port)
            continue;
        snprintf(r.assign, sizeof r.assign, "%s", noDevice(r.type) ? " " : e.assign);
        memcpy(r.editor, e.editor, sizeof r.editor);
        if (fileBased(r.type))
            memcpy(r.filelist, e.filelist, sizeof r.filelist);
    }
    redraw();
}

void tally(const char* path, const char* value)
{
    if (!path || !value || strstr(path, "LOCAL") || strstr(path, "Panel@Common"))
        return;
    if (strstr(path, "@DCU Serial Port Assign@"))
        panelTally(path, value);
    else if (strstr(path, "DCU1") || strstr(path, "DCU2"))
        dcuTally(path, value);
}

// ---- actions

void deviceAssign(const char* value)
{
    const int row = DcuSerial_NowListNo;
    const int dev = deviceIndex(value);
    if (!listed(row) || dev < 0 || noDevice(DCUSerialPort[row].type))
        return;
    const PanelSerialPortRow& r = DCUSerialPort[row];
    if (strcmp(r.assign, value) == 0)
        Net_SendCommandFormat("put %s@%d@Device Assign#%s", kPanelPath, panelPort(r), "No Assign");
    else
        Net_SendCommandFormat("put %s@%d@Device Assign#%d", kPanelPath, panelPort(r), dev);
}

void sameFileList()
{
    const int row = DcuSerial_NowListNo;
    if (!listed(row) || DcuSerial_NowFileList < 0 || DcuSerial_NowFileList > 11)
        return;
    const PanelSerialPortRow& r = DCUSerialPort[row];
    if (deviceIndex(r.assign) < 0 || !fileBased(r.type))
        return;
    Net_SendCommandFormat("put %s@%d@Same File List Set#%d", kPanelPath, panelPort(r), DcuSerial_NowFileList);
}

void pluginEditor()
{
    const int row = DcuSerial_NowListNo;
    if (!listed(row))
        return;
    const PanelSerialPortRow& r = DCUSerialPort[row];
    Net_SendCommandFormat("put %s@%d@Plug-in Editor Enbl#%s", kPanelPath, panelPort(r),
                          r.editor[0] == 'E' ? "false" : "true");
}

void selectRow(int row, bool fromList)
{
    if (row >= 0 && row < DcuSerial_NowPortCount) {
        DcuSerial_NowListNo = row;
        if (!fromList)
            LS_SetNowLine(1, row);
    } else if (fromList) {
        LS_SetNowLine(1, DcuSerial_NowListNo);
    } else {
        return;
    }
    redraw();
}

void fileKnob(int b)
{
    const int row = DcuSerial_NowListNo;
    if (listed(row) && fileBased(DCUSerialPort[row].type)) {
        if (b >= 1 && b <= 12)
            DcuSerial_NowFileList = b - 1;
    } else {
        NB_InvalidVar(2);
    }
}

void subscriptions(const char* verb)
{
    for (int k = 0; k < 3; ++k)
        for (const char* dcu : kDcuPath)
            for (int n = 1; n <= DCUSERIAL_PORTS; ++n)
                Net_SendCommandFormat("%s %s@%s@%d", verb, dcu, kDcuItems[k], n);
    for (int p = 0; p < DCUSERIAL_ROWS; ++p) {
        Net_SendCommandFormat("%s %s@%d@Device Assign", verb, kPanelPath, p);
        Net_SendCommandFormat("%s %s@%d@Same File List Set", verb, kPanelPath, p);
        Net_SendCommandFormat("%s %s@%d@Plug-in Editor Enbl", verb, kPanelPath, p);
    }
}

int dcuserial_create(int on)
{
    if (!on) {
        subscriptions("remove");
        return 1;
    }
    for (const char* dcu : kDcuPath)
        Net_SendCommandFormat("read %s@Active Status", dcu);
    if (editorLayout())
        LS_Create(ls_engsetup_panel_dcuserialportassign_A, 0);
    else
        BT_SetCutoff(50, 1);
    subscriptions("add");
    DcuSerial_NowPortCount = DcuSerial_NowListNo = DcuSerial_NowFileList = 0;
    resetInfo();
    for (PanelSerialPortRow& r : DCUSerialPort)
        emptyRow(r);
    LS_SetNData(1, 0);
    LS_SetNowLine(1, 0);
    NB_SetMinMax(1, 1, 1);
    NB_SetVar(1, 1);
    redraw();
    if (EngSetup_Locked()) {
        EngSetup_LockButtons({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49});
        if (editorLayout())
            EngSetup_LockButtons({50});
        NB_PopTable();
    }
    return 0;
}

int dcuserial_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: tally((const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            selectRow((int)bx, true);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            selectRow((int)bx - 1, false);
        else if ((int)ax == 2)
            fileKnob((int)bx);
        break;
    case LMSG_BTNSEL: {
        const char* path = (const char*)ax;
        if (!path || !bx)
            break;
        if (strstr(path, "@Device Assign"))
            deviceAssign((const char*)bx);
        else if (IsPath(ax, kSameFile))
            sameFileList();
        else if (strstr(path, "@Plug-in Editor"))
            pluginEditor();
        break;
    }
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_panel_dcuserialportassign = {dcuserial_proc, dcuserial_create};

const PageRecord PageRows_PnlDcuSerial[] = {
    PAGE_GROUP_ROW(DCUSERIAL_PAGE,
                   PAGE_NAMES("Engineering Setup", "Panel", "Device Interface", "DCU Serial Port Assign"),
                   ENGSETUP_PANEL_SUB(DEVINTERFACE_PAGE, 5), PAGE_LS(ls_engsetup_panel_dcuserialportassign),
                   PAGE_BT(bt_engsetup_panel_dcuserialportassign), PAGE_NB(nb_engsetup_panel_dcuserialportassign),
                   PAGE_PC(pc_engsetup_panel_dcuserialportassign)),
    PAGE_ROWS_END,
};
