// System Maintenance (0x73170000). Every host tool runs through the runner with an argument
// vector; values that reach a command (the date text, a device) are built here and checked.
#include "pages/syssetup/maintenance.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/boardfs.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/globals.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/setupkit/engsetup_frame.h"
#include "services/filexfer.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

struct tm TimeCurrent, TimeSet;
char TimeCurrentStr[32], TimeSetStr[32];
DiskFormatRow DiskFormat[DISK_FORMAT_ROWS];
int DiskFormatMax = 0;
char HDD_Size[16], HDD_Used[16], HDD_Free[16], NFS_Size[16], NFS_Used[16], NFS_Free[16];
int USB_Timeout = 0, USB_Timeout_refresh = 0;
int Pro_id = 0, PaneID_975 = 0, can_label = 0;
time_t (*Maintenance_Now)() = [] { return time(nullptr); };

namespace {
int F_ReloadUSB = 0, F_RefreshUSB = 0;
XferNode* USB_FilexferList = nullptr;

#define MT "LOCAL@Engineering Setup@System@Maintenance@"
const char kSetTime[] = MT "SetTime";
const char kRefresh[] = MT "Refresh";
const char kPrimary[] = MT "Primary";
const char kFormat[] = MT "Format";
const char kReload[] = MT "Reload USB Driver";
const char kHddFormat[] = MT "HDD Format";
const char kDataDiskError[] = "/var/log/.datadiskerror";
const char kTmpDiskError[] = "/var/log/.tmpdiskerror";
const char kWait[] = "Just a moment, please...";
}  // namespace

// ================================================================ tables

ListDef ls_engsetup_system_maintenance[] = {
    LS_ROW(1, 2, 2, 100, 76, LS_COLS("", "Date, Time (UTC)"), LS_COLS(100, 300), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_ROW(2, 6, 5, 100, 162, LS_COLS("Mount Point", "Pr.", "Size (KB)", "Used (KB)", "Free (KB)", "Device"),
           LS_COLS(130, 50, 90, 90, 90, 100), LS_COLS(1, 1, 1, 1, 1, 999), 0, 1, 0, 162, 276, 0),
    LS_ROW(3, 4, 2, 210, 448, LS_COLS("", "Size (MB)", "Used (MB)", "Free (MB)"), LS_COLS(70, 100, 100, 100),
           LS_COLS(1, 1, 1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
// Set Date/Time's grid place lies under list 2 and the Refresh notice, and no grid place is
// free: it stands in the grid's last column beside the clock list it sets.
#define SET_TIME_RECT 602, 76, 686, 141
ButtonDef bt_engsetup_system_maintenance[] = {
    BT_BUTTON(17, "Set\nDate/Time", nullptr, BTT_EXECUTE, SET_TIME_RECT, MT "SetTime#*"),
    BT_BUTTON(33, "Refresh", "USB Storage Device", BTT_EXECUTE, BT_GRID(33), MT "Refresh#*"),
    BT_BUTTON(34, "Set\nPrimary", "USB Storage Device", BTT_EXECUTE, BT_GRID(34), MT "Primary#*"),
    BT_BUTTON(35, "Format", "USB Storage Device", BTT_EXECUTE, BT_GRID(35), MT "Format#*"),
    BT_BUTTON(36, "Auto\nDetect", "USB Storage Device", BTT_TOGGLE, BT_GRID(36),
              "Info@Operation Setup Data@Usb Auto Scan#*"),
    BT_BUTTON(37, "Reload\nUSB Driver", nullptr, BTT_EXECUTE, BT_GRID(37), MT "Reload USB Driver#*"),
    BT_JUMPTO(38, "File Load\nLock", nullptr, BT_GRID(38), "73170002"),
    BT_BUTTON(49, "HDD\nFormat", "HDD", BTT_EXECUTE, BT_GRID(49), MT "HDD Format#*"),
    BT_JUMPTO(54, "Setup\nOperation\nLock", nullptr, BT_GRID(54), "73170001"),
    BT_END,
};
#undef SET_TIME_RECT
// Made by the page: the clock knobs only while the page may be edited.
KnobDef nb_engsetup_system_maintenance[] = {
    NB_ROW(1, "Hour", NBF_INT, 0, 23, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Min", NBF_INT, 0, 59, "Panel@Common@Knob1", 10),
    NB_ROW(3, "Sec", NBF_INT, 0, 59, "Panel@Common@Knob2", 10),
    NB_ROW(5, "Mount Point", NBF_INT, 0, 0, "Panel@Common@Knob4", 10),
    NB_ROW(0x11, "Month", NBF_INT, 1, 12, "Panel@Common@Knob0", 10),
    NB_ROW(0x12, "Day", NBF_INT, 1, 31, "Panel@Common@Knob1", 10),
    NB_ROW(0x13, "Year", NBF_INT, 2000, 2037, "Panel@Common@Knob2", 8),
    NB_ROW(0x15, "Mount Point", NBF_INT, 0, 0, "Panel@Common@Knob4", 10),
    NB_END,
};
// The page's knob slot: the column exists, the page fills it.
KnobDef nb_engsetup_system_maintenance_none[] = {NB_END};
KnobDef nb_engsetup_system_maintenance_locked[] = {
    NB_ROW(5, "Mount Point", NBF_INT, 0, 0, "Panel@Common@Knob4", 10),
    NB_END,
};

// ================================================================ pure helpers

void Maintenance_DateText(const struct tm& t, char* out, unsigned size)
{
    static const char kMonths[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* mon = t.tm_mon >= 0 && t.tm_mon < 12 ? kMonths[t.tm_mon] : "???";
    // The C library's date text without its weekday: "Mmm dd hh:mm:ss yyyy".
    snprintf(out, size, "%.3s%3d %.2d:%.2d:%.2d %d", mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec,
             1900 + t.tm_year);
}

bool Maintenance_DateValid(const struct tm& t)
{
    struct tm n = t;
    n.tm_isdst = 0;
    if (timegm(&n) == (time_t)-1)
        return false;
    return n.tm_mday == t.tm_mday && n.tm_mon == t.tm_mon && n.tm_year == t.tm_year && n.tm_hour == t.tm_hour &&
           n.tm_min == t.tm_min && n.tm_sec == t.tm_sec;
}

int Maintenance_DfFigures(const char* output, char* size, char* used, char* free)
{
    char* outs[3] = {size, used, free};
    for (char* o : outs)
        strcpy(o, "--");
    const char* nl = output ? strchr(output, '\n') : nullptr;
    if (!nl || !nl[1])
        return 0;
    char line[80];
    qlx_strncpy(line, nl + 1, sizeof line);
    // Fields are runs of characters above the blank; the first is the file system.
    std::vector<std::string> fields;
    for (const char* p = line; *p;) {
        while (*p && (unsigned char)*p <= ' ')
            ++p;
        const char* s = p;
        while ((unsigned char)*p > ' ')
            ++p;
        if (p > s)
            fields.emplace_back(s, std::min<size_t>(size_t(p - s), 15));
    }
    if (fields.size() < 4)
        return 0;
    for (int i = 0; i < 3; ++i)
        qlx_strncpy(outs[i], fields[size_t(i) + 1].c_str(), 16);
    return 1;
}

int Maintenance_RefreshLine(const char* line)
{
    if (!line)
        return -1;
    char text[512];
    qlx_strncpy(text, line, sizeof text);
    char* f[7];
    int n = 0;
    for (char* p = text; n < 7;) {
        f[n++] = p;
        char* c = strchr(p, ',');
        if (!c)
            break;
        *c = 0;
        p = c + 1;
    }
    if (n != 6)
        return -1;
    char* end = nullptr;
    const long index = strtol(f[0], &end, 10);
    if (end == f[0] || *end || index < 0 || index >= DISK_FORMAT_ROWS)
        return -1;
    DiskFormatRow& r = DiskFormat[index];
    memset(&r, 0, sizeof r);
    qlx_strncpy(r.device, f[1], sizeof r.device);
    // Figures in KB as the device table holds them (32-bit).
    auto kb = [](const char* t) {
        const long long v = atoll(t);
        return int(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
    };
    const int sz = kb(f[2]), us = kb(f[3]), fr = kb(f[4]);
    if (sz > 0) {
        snprintf(r.size, sizeof r.size, "%d", sz);
        snprintf(r.used, sizeof r.used, "%d", us);
        snprintf(r.free, sizeof r.free, "%d", fr);
    }
    // The mount point ends at the line's end.
    for (char* p = f[5]; *p; ++p)
        if (iscntrl((unsigned char)*p)) {
            *p = 0;
            break;
        }
    qlx_strncpy(r.mount, f[5], sizeof r.mount);
    Log_Output(6, 10, "%d: D=%s S=%d U=%d F=%d M=%s", (int)index, r.device, sz, us, fr, r.mount);
    if (r.mount[0] && DiskFormatMax < index + 1)
        DiskFormatMax = int(index) + 1;
    return int(index);
}

const char* Maintenance_FormatDevice(int row)
{
    if (row < 0 || row >= DiskFormatMax || !DiskFormat[row].mount[0])
        return nullptr;
    const char* d = DiskFormat[row].device;
    if (strncmp(d, "/dev/sd", 7) != 0 || !d[7])
        return nullptr;
    for (const char* p = d + 7; *p; ++p)
        if (!isalnum((unsigned char)*p))
            return nullptr;
    return d;
}

namespace {

// ================================================================ clock

void showTimes()
{
    Maintenance_DateText(TimeCurrent, TimeCurrentStr, sizeof TimeCurrentStr);
    Maintenance_DateText(TimeSet, TimeSetStr, sizeof TimeSetStr);
    LS_SetData(1, 0, 0, "Current");
    LS_SetData(1, 1, 0, TimeCurrentStr);
    LS_SetData(1, 0, 1, "Set");
    LS_SetData(1, 1, 1, TimeSetStr);
    LS_RedrawData(1);
}

struct tm utcNow()
{
    const time_t now = Maintenance_Now();
    struct tm t;
    gmtime_r(&now, &t);
    return t;
}

void setKnobsFromTime()
{
    NB_SetVar(1, TimeSet.tm_hour);
    NB_SetVar(2, TimeSet.tm_min);
    NB_SetVar(3, TimeSet.tm_sec);
    NB_SetVar(0x11, TimeSet.tm_mon + 1);
    NB_SetVar(0x12, TimeSet.tm_mday);
    NB_SetVar(0x13, TimeSet.tm_year + 1900);
}

int runLogged(const char* const* argv)
{
    std::string line;
    for (const char* const* a = argv; *a; ++a)
        line += (line.empty() ? "" : " ") + std::string(*a);
    Log_Output(5, 10, "Execute: %s", line.c_str());
    return qlx_systemv(argv);
}

void setTime()
{
    char text[32];
    Maintenance_DateText(TimeSet, text, sizeof text);
    // The date command would take a day past the month's end as the next month's: such a
    // date is refused here, before anything runs.
    int rc = -1;
    if (Maintenance_DateValid(TimeSet)) {
        const std::string arg = std::string(text) + " UTC";
        const char* date[] = {"/bin/date", "-u", "-s", arg.c_str(), nullptr};
        rc = runLogged(date);
    }
    Net_SendCommandFormat("put Engineering Setup@System@Maintenance@DateTime#%lX", (unsigned long)Maintenance_Now());
    const char* hwclock[] = {"/sbin/hwclock", "--systohc", nullptr};
    runLogged(hwclock);
    if (rc != 0)
        CreateWindow(WIN_MBOX, "Set Time/Date", 2, (MsgArg) "Error: Wrong Format.", 0, 0);
    TimeCurrent = utcNow();
    showTimes();
}

// ================================================================ disks

void dfRow(const char* mountPoint, char* size, char* used, char* free)
{
    std::string out;
    const std::string cmd = std::string("/bin/df -m ") + mountPoint;
    if (qlx_system_and_redirect(cmd.c_str(), GL_TempFile) == 0) {
        if (FILE* f = board_fopen_read(PanelPath(GL_TempFile))) {
            char b[512];
            size_t n;
            while (out.size() < 4096 && (n = fread(b, 1, sizeof b, f)) > 0)
                out.append(b, n);
            fclose(f);
        }
    }
    board_remove(PanelPath(GL_TempFile));
    Maintenance_DfFigures(out.empty() ? nullptr : out.c_str(), size, used, free);
}

void showDisks()
{
    if (FileExist(kDataDiskError)) {
        for (char* o : {HDD_Size, HDD_Used, HDD_Free})
            strcpy(o, "--");
    } else {
        dfRow("/mnt/data", HDD_Size, HDD_Used, HDD_Free);
    }
    LS_ClearData(3);
    const char* hdd[] = {"HDD", HDD_Size, HDD_Used, HDD_Free};
    for (int c = 0; c < 4; ++c)
        LS_SetData(3, c, 0, hdd[c]);
    if (GL_NFS_Mounted) {
        dfRow("/var/nfs", NFS_Size, NFS_Used, NFS_Free);
        const char* nfs[] = {"Network", NFS_Size, NFS_Used, NFS_Free};
        for (int c = 0; c < 4; ++c)
            LS_SetData(3, c, 1, nfs[c]);
    }
    LS_RedrawData(3);
}

// ================================================================ USB list

bool isPrimary(const DiskFormatRow& r) { return r.mount[0] && (std::string(r.mount) + "/") == GL_ImportDataPath; }

void setUsbButtons()
{
    if (EngSetup_Locked())
        return;
    EngSetup_Disable({34, 35}, DiskFormatMax ? 0 : 1);
}

void setUsbKnobs()
{
    for (int id : {5, 0x15}) {
        if (DiskFormatMax) {
            NB_SetMinMax(id, 1, DiskFormatMax);
            NB_SetVar(id, 1);
        } else {
            NB_SetMinMax(id, 0, 0);
            NB_InvalidVar(id);
        }
    }
}

void showUsbList(bool figures)
{
    LS_ClearData(2);
    for (int r = 0; r < DiskFormatMax; ++r) {
        const DiskFormatRow& d = DiskFormat[r];
        if (!d.mount[0])
            continue;
        LS_SetData(2, 0, r, d.mount);
        LS_SetData(2, 1, r, isPrimary(d) ? "Pr." : "");
        if (figures) {
            LS_SetData(2, 2, r, d.size);
            LS_SetData(2, 3, r, d.used);
            LS_SetData(2, 4, r, d.free);
            LS_SetData(2, 5, r, d.device);
        }
    }
    if (DiskFormatMax)
        LS_SetNowLine(2, 0);
    LS_RedrawData(2);
    setUsbKnobs();
    setUsbButtons();
}

void loadMountPoints()
{
    memset(DiskFormat, 0, sizeof DiskFormat);
    DiskFormatMax = 0;
    const USBMountPointInfo* info = GetUSBMountPointInfo();
    for (int i = 0; info && i < USB_INFO_MAX && i < DISK_FORMAT_ROWS; ++i) {
        if (!info[i].mount_point[0])
            continue;
        qlx_strncpy(DiskFormat[i].mount, info[i].mount_point, sizeof DiskFormat[i].mount);
        DiskFormatMax = i + 1;
    }
}

void setPrimary()
{
    const int row = LS_GetNowLine(2);
    if (!DiskFormatMax || row < 0 || row >= DiskFormatMax || !DiskFormat[row].mount[0])
        return;
    for (int r = 0; r < DiskFormatMax; ++r)
        LS_SetData(2, 1, r, "");
    LS_SetData(2, 1, row, "Pr.");
    LS_RedrawData(2);
    snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s/", DiskFormat[row].mount);
    Net_SendCommandFormat("put Info@Operation Setup Data@Import Path#%s", GL_ImportDataPath);
}

// ================================================================ USB requests

void endRequest()
{
    USB_Timeout = USB_Timeout_refresh = 0;
    File_XferList_RemoveAll(&USB_FilexferList);
    const int pane = Pro_id;
    Pro_id = 0;
    can_label = 0;
    if (pane)
        Pane_Quit(pane);
}

bool okLine(const char* text) { return text && strncmp(text, "OK", 2) == 0; }

int reloadResult(const char* text)
{
    F_ReloadUSB = 1;
    if (okLine(text))
        endRequest();
    return 0;
}

int refreshResult(const char* text)
{
    const int index = Maintenance_RefreshLine(text);
    if (index >= 0) {
        if (Pro_id)
            PaneProgress_SetProg(Pro_id, (index + 1) * 100 / DISK_FORMAT_ROWS, kWait);
        F_RefreshUSB = 1;
    } else if (okLine(text)) {
        endRequest();
    }
    return 0;
}

void startRefresh()
{
    RefreshScreen();
    Pro_id = PaneProgress_Create("USB Refresh", "Scanning USB storage device...", 1);
    PaneProgress_SetProg(Pro_id, 0, kWait);
    can_label = File_ExecUSBRefresh(&USB_FilexferList, refreshResult, 0);
    USB_Timeout = 0;
    USB_Timeout_refresh = MAINT_USB_WAIT_MS;
}

int refreshAfterFormat(MsgArg)
{
    startRefresh();
    return 0;
}

void startReload()
{
    RefreshScreen();
    can_label = File_ExecUSBReload(&USB_FilexferList, reloadResult, 0);
    Pro_id = PaneProgress_Create("USB ReLoad", "ReLoad USB storage device...", 1);
    PaneProgress_SetProg(Pro_id, 0, kWait);
    USB_Timeout_refresh = 0;
    USB_Timeout = MAINT_USB_WAIT_MS;
}

void countDown(int ms)
{
    int* left = USB_Timeout ? &USB_Timeout : USB_Timeout_refresh ? &USB_Timeout_refresh : nullptr;
    if (!left || ms <= 0)
        return;
    *left -= ms;
    if (*left > 0)
        return;
    const bool reload = left == &USB_Timeout;
    File_ExecUSBReload_cancel(can_label);
    endRequest();
    PaneMessage_Create(reload ? "USB ReLoad" : "USB Refresh", 2, "Time out.");
}

void rebuildAfterRefresh()
{
    Usb_Auto_Scan();
    // The highest row with a mount point decides the rows in use.
    DiskFormatMax = 0;
    for (int r = 0; r < DISK_FORMAT_ROWS; ++r)
        if (DiskFormat[r].mount[0])
            DiskFormatMax = r + 1;
    showUsbList(true);
}

// ================================================================ formats

void formatCard(MsgArg)
{
    const int row = LS_GetNowLine(2);
    const char* device = Maintenance_FormatDevice(row);
    std::vector<std::string> words;
    {
        char buf[QLX_CMDLINE_MAX + 1];
        char* argv[QLX_ARGV_MAX];
        if (GL_FormatCommand[0] && qlx_splitargs(GL_FormatCommand, buf, argv) > 0)
            for (char** a = argv; *a; ++a)
                words.emplace_back(*a);
    }
    int rc = -1;
    // Only a device the refresh reported for this row, and only with a format command set.
    if (device && !words.empty() && words[0][0] == '/') {
        CreateWindow(WIN_MBOX, "Disk Format", 0, (MsgArg) "Formatting...", 0, 0);
        RefreshScreen();
        std::vector<const char*> argv;
        std::string line;
        for (const std::string& w : words) {
            argv.push_back(w.c_str());
            line += w + " ";
        }
        argv.push_back(device);
        argv.push_back(nullptr);
        line += device;
        Log_Output(5, 10, "Execute Command: [%s]", line.c_str());
        rc = qlx_systemv(argv.data());
        Log_Output(5, 10, "Returned Value: [%d]", rc);
        CloseWindow();
    } else {
        Log_Output(5, 10, "Format refused: row %d device [%s] command [%s]", row, device ? device : "",
                   GL_FormatCommand);
    }
    if (rc != 0)
        CreateWindow(WIN_MBOX, "Disk Format", 2, (MsgArg) "Failure.\n\nMake sure of the memory card.", 0, 0);
    else
        CreateWindow(WIN_MBOX, "Disk Format", 0, (MsgArg) "Success!!", (MsgArg)refreshAfterFormat, 0);
}

int rebootAfterFormat(MsgArg)
{
    Net_SendCommand("put File@Download@ControlPanel@Reboot#true");
    for (int i = 0; i < 300; ++i) {
        Net_SendCommandQueue();
        Kw4_Delay(9);
    }
    UsbSync();
    const char* reboot[] = {"/sbin/reboot", "-f", nullptr};
    Log_Output(9, 10, "Execute: %s", "/sbin/reboot -f");
    qlx_systemv(reboot);
    return 0;
}

int runScript(const char* path)
{
    Log_Output(5, 10, "Execute: %s", path);
    const char* argv[] = {path, nullptr};
    const int rc = qlx_systemv(argv);
    Log_Output(5, 10, "ret = %d", rc);
    return rc;
}

void formatHdd(MsgArg)
{
    CreateWindow(WIN_MBOX, "HDD Format", 0, (MsgArg) "Formatting...", 0, 0);
    RefreshScreen();
    int rc = 777;
    if (FileExist(kTmpDiskError))
        rc = runScript("/usr/sbin/quorrel");
    if (FileExist(kDataDiskError))
        rc = runScript("/usr/sbin/velbrin");
    CloseWindow();
    if (rc != 0)
        CreateWindow(WIN_MBOX, "HDD Format", 2, (MsgArg) "Failure.\n\nHDD device is busy.", 0, 0);
    else
        CreateWindow(WIN_MBOX, "HDD Format", 0, (MsgArg) "Success!!\n\nSystem will be restarted.",
                     (MsgArg)rebootAfterFormat, 0);
}

int askFormat(MsgArg a)
{
    formatCard(a);
    return 0;
}
int askHdd(MsgArg a)
{
    formatHdd(a);
    return 0;
}

// ================================================================ page

void drawNotice()
{
    TDL_Rect(110, 297, 375, 337, 0xFFC864);
    TDL_Symbol(120, 302, "For displaying device information,\n   press [Refresh] button.", 3, 0xFFC864);
    TDL_UpdateRect(110, 297, 375, 337);
}

void selectUsbRow(int row)
{
    LS_SetNowLine(2, row);
    LS_RedrawData(2);
    NB_SetVar(5, row + 1);
    NB_SetVar(0x15, row + 1);
}

int maintenance_create(int on)
{
    if (!on)
        return 1;
    TimeCurrent = utcNow();
    TimeSet = TimeCurrent;
    TimeSet.tm_sec = 0;
    showTimes();
    const bool locked = EngSetup_Locked();
    if (locked) {
        EngSetup_Disable({17, 33, 34, 35, 36, 37, 49}, 1);
        NB_Create(nb_engsetup_system_maintenance_locked, "");
    } else {
        NB_Create(nb_engsetup_system_maintenance, "Time/Date");
        setKnobsFromTime();
    }
    loadMountPoints();
    showUsbList(false);
    drawNotice();
    showDisks();
    if (!locked) {
        const char* sfdisk[] = {"/sbin/sfdisk", "-l", "/dev/hdc", nullptr};
        const bool disk = qlx_systemv(sfdisk) == 0 && (FileExist(kTmpDiskError) || FileExist(kDataDiskError));
        BT_SetDisable(49, disk ? 0 : 1);
    }
    return 0;
}

void knob(int id, int v)
{
    switch (id) {
    case 1: TimeSet.tm_hour = v; break;
    case 2: TimeSet.tm_min = v; break;
    case 3: TimeSet.tm_sec = v; break;
    case 0x11: TimeSet.tm_mon = v - 1; break;
    case 0x12: TimeSet.tm_mday = v; break;
    case 0x13: TimeSet.tm_year = v - 1900; break;
    case 5:
    case 0x15:
        if (v >= 1 && v <= DiskFormatMax)
            selectUsbRow(v - 1);
        return;
    default: return;
    }
    showTimes();
}

void askFormatConfirm()
{
    EngSetup_ConfirmWindow("Disk Format", "This operation will cause all data to be\nerased in the memory card.\n\nContinue?",
                           askFormat);
}
void askReloadConfirm()
{
    PaneID_975 = EngSetup_ConfirmPane("Reload USB Driver", "Are you sure you want to reload\nUSB Driver?");
}
void askHddConfirm()
{
    EngSetup_ConfirmWindow("HDD Initialize",
                           "This operation will cause all data to be\nerased in the HDD,\nand System must be "
                           "rebooted after the \ncompletion of HDD format.\n\nContinue?",
                           askHdd);
}

using routes::call;
using routes::EXACT;
const routes::Route<bool (*)(const char* rest)> kButtons[] = {
    {kSetTime, EXACT, call<setTime>},    {kRefresh, EXACT, call<startRefresh>},
    {kPrimary, EXACT, call<setPrimary>}, {kFormat, EXACT, call<askFormatConfirm>},
    {kReload, EXACT, call<askReloadConfirm>}, {kHddFormat, EXACT, call<askHddConfirm>},
};

int maintenance_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK: {
        const struct tm now = utcNow();
        if (now.tm_sec != TimeCurrent.tm_sec || now.tm_min != TimeCurrent.tm_min) {
            TimeCurrent = now;
            showTimes();
        }
        if (F_ReloadUSB)
            F_ReloadUSB = 0;
        if (F_RefreshUSB) {
            F_RefreshUSB = 0;
            rebuildAfterRefresh();
        }
        break;
    }
    case MSG_PANETICK: countDown((int)ax); break;
    case LMSG_LISTSEL:
        if ((int)ax == 2 && (int)bx >= 0 && (int)bx < DiskFormatMax)
            selectUsbRow((int)bx);
        break;
    case LMSG_KNOBVAR: knob((int)ax, (int)bx); break;
    case LMSG_BTNSEL:
        routes::dispatchArg(kButtons, ax);
        break;
    case LMSG_PANEQUIT:
        if (EngSetup_PaneYes(ax, bx, &PaneID_975)) {
            startReload();
        } else if (Pro_id && (int)ax == Pro_id) {
            // Cancel of the progress pane withdraws the request.
            File_ExecUSBReload_cancel(can_label);
            Pro_id = 0;
            endRequest();
        }
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_system_maintenance = {maintenance_proc, maintenance_create};

const PageRecord PageRows_Maintenance[] = {
    PAGE_GROUP_ROW(0x73170000, PAGE_NAMES("Engineering Setup", "System", "Maintenance"), ENGSETUP_SYSTEM_MAIN(7),
                   PAGE_LS(ls_engsetup_system_maintenance), PAGE_BT(bt_engsetup_system_maintenance),
                   PAGE_NB(nb_engsetup_system_maintenance_none), PAGE_PC(pc_engsetup_system_maintenance)),
    PAGE_ROWS_END,
};
