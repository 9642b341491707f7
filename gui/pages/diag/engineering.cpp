// Page 9999, the hidden engineering menu: the builds of the menu program, the daemon and the
// kernel, the devices of this panel with their control LAN, data LAN and frame-memory data
// port states, and the maintenance buttons. The debug object (type 14) draws the build lines
// and runs the maintenance scripts; the page procedure keeps the device table.
#include "pages/diag/engineering.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "common/boardfs.h"
#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/files.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/routes.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/diag/diag_hooks.h"
#include "pages/diag/versionscan.h"
#include "pages/pagegroups.h"
#include "services/filexfer.h"
#include "services/fmdataport.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

KW4_HOOK(Engineering_BuildStampHook, const char* (*)(int which));
KW4_HOOK(Engineering_DetailInfoHook, int (*)());

EngDeviceRow DeviceInfo[ENG_DEVICE_ROWS];
int DeviceInfoMax = 0;

namespace {

const char kLogSampling[] = "LOCAL@Zelk Engineering Menu@Log Sampling";
const char kLogExtension[] = "LOCAL@Zelk Engineering Menu@Log Extension";
const char kDataRecovery[] = "LOCAL@Zelk Engineering Menu@Data Recovery";
const char kRestoreData[] = "LOCAL@Zelk Engineering Menu@Restore Data";
const char kHddFormat[] = "LOCAL@Zelk Engineering Menu@HDD Format";
const char kConfReboot[] = "LOCAL@Zelk Engineering Menu@Conf Reboot";
const char kQuit[] = "LOCAL@Zelk Engineering Menu@Quit";
const char kReboot[] = "LOCAL@Zelk Engineering Menu@Reboot";
const unsigned kWhite = 0xFFFFFF;

ButtonDef bt_zelk_engineering_menu[] = {
    BT_BUTTON(33, "Log\nSampling", "", BTT_EXECUTE, BT_GRID(33), "LOCAL@Zelk Engineering Menu@Log Sampling#*"),
    BT_BUTTON(34, "Log\nExtension", "", BTT_TOGGLE, BT_GRID(34), "LOCAL@Zelk Engineering Menu@Log Extension#*"),
    BT_BUTTON(37, "Data\nRecovery\nby force", "", BTT_EXECUTE, BT_GRID(37), "LOCAL@Zelk Engineering Menu@Data Recovery#*"),
    BT_BUTTON(38, "Restore\nData\non HDD", "", BTT_EXECUTE, BT_GRID(38), "LOCAL@Zelk Engineering Menu@Restore Data#*"),
    BT_BUTTON(49, "HDD Fmt\nby force", "", BTT_EXECUTE, BT_GRID(49), "LOCAL@Zelk Engineering Menu@HDD Format#*"),
    BT_BUTTON(54, "Reboot\nPanel", "", BTT_EXECUTE, BT_GRID(54), "LOCAL@Zelk Engineering Menu@Conf Reboot#*"),
    BT_END,
};

ListDef ls_zelk_engineering_menu[] = {
    LS_ROW(1, 5, 6, 100, 175, LS_COLS("No", "Target", "Control LAN Status", "Data LAN Status", "FM Data Port Status"),
           LS_COLS(30, 60, 150, 150, 150), LS_COLS(1, 1, 1, 1, 1), 0, 1, 0, 175, 355, 0),
    LS_END,
};

KnobDef nb_zelk_engineering_menu[] = {NB_END};

uint32_t g_scanElapsed = 0;
int g_rebootPane = 0;

bool onPage() { return GL_NowPage == ENG_PAGE; }

void setText(char* dst, const char* text) { qlx_strncpy(dst, text, 16); }

int rowOfName(const char* name)
{
    for (int i = 0; i < DeviceInfoMax; ++i)
        if (strcmp(DeviceInfo[i].name, name) == 0)
            return i;
    return -1;
}

void addRow(const char* name, const char* id, int procStatus, const char* lan, const char* port)
{
    if (DeviceInfoMax >= ENG_DEVICE_ROWS || !name || !*name)
        return;
    EngDeviceRow& r = DeviceInfo[DeviceInfoMax++];
    memset(&r, 0, sizeof r);
    r.ctrl_state = GL_ProcStatus[procStatus] ? 1 : 0;
    setText(r.ctrl_text, r.ctrl_state ? "Connected" : "Not Connected");
    r.lan_state = id ? 0 : -1;
    setText(r.lan_text, lan);
    r.port_state = 0;
    setText(r.port_text, port);
    qlx_strncpy(r.name, name, sizeof r.name);
    if (id && *id)
        snprintf(r.version, sizeof r.version, "%s:VERSION.DAT", id);
}

const char* swrName(int n) { return (n > 0 && n < DEV_NAMES) ? SYS_SwrName[n] : ""; }

void buildRows()
{
    DeviceInfoMax = 0;
    char id[16];
    if (SYS_MyPnlMax > 0 && DEV_MyPnl[0]) {
        addRow(DEV_MyPnl[0]->name, nullptr, 0, "", " -- ");
    }
    const int pnl = (SYS_MyPnl > 0 && SYS_MyPnl < DEV_NAMES) ? SYS_MyPnl : 0;
    const int s1 = SYS_PnlAssign[pnl][0], s2 = SYS_PnlAssign[pnl][1];
    if (*swrName(s1))
        addRow(swrName(s1), GetSWRNameToID(swrName(s1), id, sizeof id), 1, "Not Connected", "");
    if (SYS_DualProc == 1 && *swrName(s2))
        addRow(swrName(s2), GetSWRNameToID(swrName(s2), id, sizeof id), 2, "Not Connected", "");
    for (int n = 3; n <= 6; ++n) {
        if (n >= 5 && !is1080P_3G_FXU() && SYS_DualProc != 1)
            break;
        const char* name = Diag_DeviceOfProc(n, is1080P_3G_FXU());
        if (name && *name)
            addRow(name, GetFXUNameToID(name, id, sizeof id), n, "Not Connected", " -- ");
    }
}

void fillList()
{
    LS_ClearData(1);
    int n = 0;
    for (int i = 0; i < DeviceInfoMax && n < LS_ROWS; ++i, ++n) {
        const EngDeviceRow& r = DeviceInfo[i];
        LS_SetData(1, 0, n, NumStr((unsigned)n + 1));
        LS_SetData(1, 1, n, r.name);
        LS_SetData(1, 2, n, r.ctrl_text);
        LS_SetData(1, 3, n, r.lan_text);
        LS_SetData(1, 4, n, r.port_text);
    }
    LS_SetNData(1, n);
    LS_RedrawData(1);
}

void askVersion(int row, bool showScan)
{
    EngDeviceRow& r = DeviceInfo[row];
    if (!VersionScan_NameOk(r.name)) {
        Log_Output(5, 24, "engineering menu: device name unfit for a file name, not scanned");
        return;
    }
    r.busy = VersionScan_Start(r.version, r.name, version_result, row) ? 1 : 0;
    if (showScan) {
        r.lan_state = 3;
        setText(r.lan_text, "Scanning");
    }
}

void scan(bool first)
{
    for (int i = 1; i < DeviceInfoMax; ++i) {
        EngDeviceRow& r = DeviceInfo[i];
        if (!r.version[0] || (!first && r.busy))
            continue;
        const bool isSwr = first ? (strcmp(r.name, "SWR1") == 0 || strcmp(r.name, "SWR2") == 0)
                                 : strstr(r.name, "SWR") != nullptr;
        if (isSwr) {
            if (first) {
                r.port_state = 3;
                setText(r.port_text, "Scanning");
            }
            File_StatusFMDataPort(r.name, fmdataport_result, i);
        }
        askVersion(i, first);
    }
}

int pc_zelk_engineering_menu_create(int on)
{
    if (!on)
        return 1;
    Net_SendCommand("read Info@System Setup Data@FM Data Port Disable@SWR1");
    Net_SendCommand("read Info@System Setup Data@FM Data Port Disable@SWR2");
    buildRows();
    g_scanElapsed = 0;
    scan(true);
    fillList();
    return 0;
}

void processorStatus(const char* path, const char* value)
{
    const int n = atoi(path);
    const char* name = Diag_DeviceOfProc(n, is1080P_3G_FXU());
    if (!name || !*name)
        return;
    const int row = rowOfName(name);
    if (row < 1)
        return;
    const int up = value && (strcmp(value, "OK") == 0 || strcmp(value, "NG->OK") == 0);
    DeviceInfo[row].ctrl_state = up;
    setText(DeviceInfo[row].ctrl_text, up ? "Connected" : "Not Connected");
    fillList();
}

void initialReadStatus(const char* value)
{
    const char *name = nullptr, *text = nullptr;
    if (!Diag_InitialReadStatus(value, DeviceInfoMax > 0 ? DeviceInfo[0].name : nullptr, is1080P_3G_FXU(), &name,
                                &text))
        return;
    const int row = rowOfName(name);
    if (row < 0)
        return;
    setText(DeviceInfo[row].ctrl_text, text);
    fillList();
}

int pc_zelk_engineering_menu_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        g_scanElapsed += (uint32_t)ax;
        if (g_scanElapsed > 14999) {
            g_scanElapsed = 0;
            scan(false);
        }
        break;
    case MSG_TALLY: {
        const char* path = (const char*)ax;
        if (!path)
            break;
        static const char kProc[] = "Info@Processor Status@";
        if (strncmp(path, kProc, sizeof kProc - 1) == 0)
            processorStatus(path + sizeof kProc - 1, (const char*)bx);
        else if (strcmp(path, "Info@Initial Read Status") == 0)
            initialReadStatus((const char*)bx);
        break;
    }
    case LMSG_BTNSEL:
        if (IsPath(ax, kConfReboot))
            g_rebootPane = PaneYesNo_Create("Reboot Panel", 1, "Are you sure you want to reboot\nthe panel and menu?");
        break;
    case LMSG_PANEQUIT:
        if (g_rebootPane && (int)ax == g_rebootPane) {
            g_rebootPane = 0;
            if ((int)bx == 1)
                Debug_Proc(LMSG_BTNSEL, (MsgArg)kReboot, 0, 0, 0);
        }
        break;
    default: break;
    }
    return 0;
}

ProcDef pc_zelk_engineering_menu = {pc_zelk_engineering_menu_proc, pc_zelk_engineering_menu_create};

// ---- The debug object's maintenance operations

int exitCode(int status) { return status < 0 ? -1 : (status >> 8) & 0xFF; }

// The panel reboots first; its command must leave before the board goes down.
void rebootSequence(int module)
{
    Net_SendCommand("put File@Download@ControlPanel@Reboot#true");
    for (int i = 0; i < 300; ++i) {
        Net_SendCommandQueue();
        Kw4_Delay(9);
    }
    const char* argv[] = {"/sbin/reboot", "-f", nullptr};
    Log_Output(9, module, "Execute: %s", "/sbin/reboot -f");
    qlx_systemv(argv);
}

// The import path and a sub-path joined with exactly one "/".
std::string importJoin(const char* sub)
{
    std::string p = GL_ImportDataPath;
    if (p.empty() || p.back() != '/')
        p += '/';
    return p + sub;
}

void logSampling()
{
    Usb_Auto_Scan();
    Net_SendCommandFormat("put File@Upload@ControlPanel#1007,00,%s", importJoin("log/KEYLOG.PKL").c_str());
    HW_Clock_Stamp();
    const std::string dir = importJoin("log/");
    const char* argv[] = {"/usr/sbin/tirvask", dir.c_str(), nullptr};
    Log_Output(9, 16, "Execute: %s %s", argv[0], argv[1]);
    const int code = exitCode(qlx_systemv(argv));
    if (code != 0) {
        static char text[64];
        snprintf(text, sizeof text, "Error occurred!! [code = %d]", code);
        CreateWindow(WIN_MBOX, "Log Sampling", 2, (MsgArg)text, 0, 0);
    }
}

bool largeLog() { return strncmp(Log_GetFileName(), "/var", 4) != 0; }

void showLogExtension()
{
    SendDummyTally(largeLog() ? "LOCAL@Zelk Engineering Menu@Log Extension#true"
                              : "LOCAL@Zelk Engineering Menu@Log Extension#false");
}

void logExtension()
{
    if (largeLog())
        Log_Init("/var/log2/kw4.log", 1000000);
    else
        Log_Init("/mnt/data/log/kw4.log", 10000000);
    showLogExtension();
}

int hddFormatFinish(MsgArg)
{
    rebootSequence(10);
    return 0;
}

// A maintenance script behind its waiting window: the wait status.
int runMaintenance(const char* title, const char* waiting, const char* name, const char* path)
{
    CreateWindow(WIN_MBOX, title, 0, (MsgArg)waiting, 0, 0);
    Log_Output(5, 10, "Execute Command: %s", name);
    const char* argv[] = {path, nullptr};
    const int status = qlx_systemv(argv);
    Log_Output(5, 10, "Returned Value: [%d]", status);
    CloseWindow();
    return status;
}

int hddFormatYes(MsgArg)
{
    const int status = runMaintenance("HDD Format", "Formatting...", "morsket", "/usr/sbin/morsket");
    if (status == 0) {
        CreateWindow(WIN_MBOX, "HDD Format", 0, (MsgArg) "Success!!\n\nSystem will be restarted.",
                     (MsgArg)hddFormatFinish, 0);
    } else {
        Log_Output(5, 10, "Execute Command: skavoln");
        CreateWindow(WIN_MBOX, "HDD Format", 2,
                     (MsgArg) "Failure.\n\nHDD device is busy.\nIn order to complete HDD format,\nSystem needs to be "
                              "restarted and formatted\nagain.\nSystem will be restarted, then please \nexecute HDD "
                              "format again.",
                     (MsgArg)hddFormatFinish, 0);
        const char* erase[] = {"/usr/sbin/skavoln", nullptr};
        qlx_systemv(erase);
    }
    KW4_CALL(Engineering_DetailInfoHook, 0);
    return 0;
}

int dataRecoveryYes(MsgArg)
{
    // The marker tells the recovery script that the operator started it.
    const char* touch[] = {"/bin/touch", "/var/tmp/.RECOVERYSTART", nullptr};
    qlx_systemv(touch);
    const int status =
        runMaintenance("Data Recovery", "Recovering...", "zanthiru", "/usr/local/lib/selfdiag/wuldemar/zanthiru");
    if (status == 0)
        CreateWindow(WIN_MBOX, "Data Recovery", 0, (MsgArg) "Success!!", 0, 0);
    else
        PaneMessage_Create("Data Recovery", 2, "Failure.\n\nRecovering system disk hasn't finished.");
    return 0;
}

int restoreDataYes(MsgArg)
{
    const int status = runMaintenance("Restore Data", "Restoring...", "brenthal", "/usr/sbin/brenthal");
    if (status == 0)
        CreateWindow(WIN_MBOX, "Restore Data", 0, (MsgArg) "Success!!", 0, 0);
    else if (status == 512)
        CreateWindow(WIN_MBOX, "Restore Data", 0,
                     (MsgArg) "Recovery binary on the USB storage device\n is not found.", 0, 0);
    else
        PaneMessage_Create("Restore Data", 2, "Failure.\n\nCopying recovery data hasn't finished.");
    return 0;
}

// The first line of /proc/version up to its "(", then from its "#" on; whole without either.
std::string kernelLine()
{
    FILE* f = board_fopen_read(PanelPath("/proc/version"));
    if (!f)
        return "";
    char line[256] = "";
    if (!fgets(line, sizeof line, f))
        line[0] = 0;
    fclose(f);
    line[strcspn(line, "\n")] = 0;
    const char* open = strchr(line, '(');
    const char* hash = strchr(line, '#');
    if (!open || !hash)
        return line;
    return std::string(line, open - line) + hash;
}

}  // namespace

int version_result(int, int row, const char* status, const char*)
{
    if (!onPage() || row < 1 || row >= DeviceInfoMax)
        return -1;
    EngDeviceRow& r = DeviceInfo[row];
    VersionScan_Result(status, r.name, &r.busy, &r.lan_state, r.lan_text);
    fillList();
    return 0;
}

int fmdataport_result(const char* path, const char* value, int)
{
    if (!onPage() || !path || !value)
        return -1;
    char p[256], v[64];
    qlx_strncpy(p, path, sizeof p);
    qlx_strncpy(v, value, sizeof v);
    char* parts[4] = {};
    const int n = SplitCmds(p, parts, 4);
    char* vals[2] = {};
    if (n != 4 || SplitVars(v, vals, 2) != 2)
        return -1;
    const char* name = parts[3];
    for (int i = 0; i < SYS_SwrMax && i < DEV_MAX; ++i)
        if (strcmp(DEV_Swr[i].name, name) == 0) {
            if (i < 2)
                GL_FMDataPortStatus[i] = atoi(vals[1]);
            break;
        }
    const int row = rowOfName(name);
    if (row >= 0) {
        EngDeviceRow& r = DeviceInfo[row];
        if (strcmp(vals[1], "0") == 0) {
            r.port_state = 4;
            setText(r.port_text, "Not Supported");
        } else if (strcmp(vals[1], "1") == 0) {
            r.port_state = 1;
            setText(r.port_text, "Connected");
        } else if (strcmp(vals[1], "2") == 0) {
            r.port_state = 0;
            setText(r.port_text, "Not Connected");
        }
    }
    fillList();
    return 0;
}

char* GetSWRNameToID(const char* name, char* buffer, int size)
{
    if (size > 0)
        buffer[0] = 0;
    for (int i = 0; name && i < SYS_MySwrMax && i < DEV_MAX; ++i)
        if (DEV_MySwr[i] && strcmp(DEV_MySwr[i]->name, name) == 0) {
            qlx_strncpy(buffer, DEV_MySwr[i]->id, size);
            break;
        }
    return buffer;
}

char* GetFXUNameToID(const char* name, char* buffer, int size)
{
    if (size > 0)
        buffer[0] = 0;
    for (int i = 0; name && i < SYS_MyFxuMax && i < DEV_MAX; ++i)
        if (DEV_MyFxu[i] && strcmp(DEV_MyFxu[i]->name, name) == 0) {
            qlx_strncpy(buffer, DEV_MyFxu[i]->id, size);
            break;
        }
    return buffer;
}

int GetMySWRDevToTypeNo(int index, int* out)
{
    if (SYS_MySwrMax <= 0 || index < 0 || index > 1)
        return -1;
    const char* want = index == 0 ? "SWR1" : "SWR2";
    for (int i = 0; i < SYS_MySwrMax && i < DEV_MAX; ++i)
        if (DEV_MySwr[i] && strcmp(DEV_MySwr[i]->name, want) == 0) {
            if (out)
                *out = DEV_MySwr[i]->model_type;
            return DEV_MySwr[i]->model_type;
        }
    return -1;
}

int Debug_Create()
{
    char line[160];
    snprintf(line, sizeof line, "Morvane :  %s / %s", KW4_CALL(Engineering_BuildStampHook, "", 0),
             KW4_CALL(Engineering_BuildStampHook, "", 1));
    TDL_SymbolS(110, 100, line, 8, kWhite);
    struct stat st;
    if (stat(PanelPath("/usr/local/sbin/Tessind").c_str(), &st) == 0) {
        char when[32];
        const time_t t = st.st_mtime;
        ctime_r(&t, when);
        when[strcspn(when, "\n")] = 0;
        snprintf(line, sizeof line, "Tessind :  %s", when);
    } else {
        snprintf(line, sizeof line, "Tessind :  ???");
    }
    TDL_SymbolS(110, 125, line, 8, kWhite);
    TDL_SymbolS(110, 150, kernelLine().c_str(), 6, kWhite);
    const int os = GL_Krb045_OsMode, boot = GL_Krb045_BootMode;
    BT_SetDisable(37, !(os != 0 && boot != 0));
    BT_SetDisable(38, !(os != 0 && boot != 1));
    BT_SetDisable(49, os == 1 && boot == 1);
    showLogExtension();
    return 0;
}

namespace {
// The main loop's own quit path ends the program with exit code 0.
void quit()
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}
void askHddFormat()
{
    CreateWindow(WIN_MBOXYESNO, "HDD Initialize", 1,
                 (MsgArg) "This operation will cause all data to be\nerased in the HDD,\nand System must be "
                          "rebooted after the \ncompletion of HDD format.\n\nContinue?",
                 (MsgArg)hddFormatYes, 0);
}
void askDataRecovery()
{
    CreateWindow(WIN_MBOXYESNO, "Data Recovery by force", 1,
                 (MsgArg) "This operation will recover system disk.\n\nContinue?", (MsgArg)dataRecoveryYes, 0);
}
void askRestoreData()
{
    CreateWindow(WIN_MBOXYESNO, "Restore Data on HDD", 1,
                 (MsgArg) "This operation will copy recovery data \nfrom USB storage device to the HDD.\n\nContinue?",
                 (MsgArg)restoreDataYes, 0);
}

using routes::call;
using routes::callWith;
using routes::EXACT;
const routes::Route<bool (*)(const char* rest)> kButtons[] = {
    {kLogSampling, EXACT, call<logSampling>},
    {kLogExtension, EXACT, call<logExtension>},
    {kQuit, EXACT, call<quit>},
    {kReboot, EXACT, callWith<rebootSequence, 16>},
    {kHddFormat, EXACT, call<askHddFormat>},
    {kDataRecovery, EXACT, call<askDataRecovery>},
    {kRestoreData, EXACT, call<askRestoreData>},
};
}  // namespace

int Debug_Proc(int type, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    if (type != LMSG_BTNSEL)
        return 0;
    routes::dispatchArg(kButtons, ax);
    return 0;
}

const PageRecord PageRows_DiagEngineering[] = {
    PAGE_ROW(0x99990000, PAGE_NAMES("Zelk Engineering Menu"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_BT(bt_zelk_engineering_menu),
                        PAGE_LS(ls_zelk_engineering_menu), PAGE_NB(nb_zelk_engineering_menu),
                        PAGE_PC(pc_zelk_engineering_menu), PAGE_SLOT(OBJ_DEBUG, nullptr, 0))),
    PAGE_ROWS_END,
};
