// Install/Unit Config (0x73160000), Detail Information (0x73160001) and Install (0x73160005).
// Unit names become file names below /var/tmp/version: only names fit for that are fetched.
#include "pages/syssetup/install.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "common/boardfs.h"
#include "base/device.h"
#include "base/files.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "base/netlink.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/unitconfig.h"
#include "services/filexfer.h"
#include "services/installer.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

InstallDevice Install[INSTALL_ROWS];
int InstallMax = 0;
int InstallSelect = -1;
DetailInfoRow DetailInfo[DETAIL_INFO_ROWS];
int DetailInfoMax = 0;
PackageRow Package[PACKAGE_ROWS];
int PackageMax = 0;

KW4_HOOK(Install_MenuDetailHook, const char* (*)(int));
KW4_HOOK(Install_MenuVersionHook, const char* (*)());
KW4_HOOK(Install_DeviceVersionHook, int (*)());
KW4_HOOK(Install_AnalyzeCfgHook, int (*)(FILE*, char**, char**));
KW4_HOOK(Install_NameUsableHook, int (*)(const char*));

const char* const HNQ9474ANormal[13] = {
    "HNQ9474A-MENU-GUI",          "HNQ9474A-MENU-IF",          "HNQ9474A-MENU-FCV",
    "HNQ9474A-MENU-PIE",          "HNQ9474A-MENU-GUI-RECOVERY", "HNQ9474A-MENU-IF-RECOVERY",
    "HNQ9474A-MENU-FCV-RECOVERY", "HNQ9474A-MENU-PIE-RECOVERY", "HNQ9474A-MENU-GUI-RESTORE",
    "HNQ9474A-MENU-IF-RESTORE",   "HNQ9474A-MENU-FCV-RESTORE",  "HNQ9474A-MENU-PIE-RESTORE",
    "HNQ9474A-MENU-KERNEL",
};
const char* const HNQ9474ARecovery[13] = {
    "HNQ9474A-MENU-GUI",        "HNQ9474A-MENU-IF",        "HNQ9474A-MENU-FCV",
    "HNQ9474A-MENU-PIE",        "HNQ9474A-MENU-GUI-NORMAL", "HNQ9474A-MENU-IF-NORMAL",
    "HNQ9474A-MENU-FCV-NORMAL", "HNQ9474A-MENU-PIE-NORMAL", "HNQ9474A-MENU-GUI-RESTORE",
    "HNQ9474A-MENU-IF-RESTORE", "HNQ9474A-MENU-FCV-RESTORE", "HNQ9474A-MENU-PIE-RESTORE",
    "HNQ9474A-MENU-KERNEL",
};

const char* Install_SelectedName()
{
    if (InstallSelect < 0 || InstallSelect >= InstallMax || InstallSelect >= INSTALL_ROWS)
        return "";
    return Install[InstallSelect].name;
}

namespace {
const char kVersionDir[] = "/var/tmp/version";
const char kDetailName[] = "_detail_";
const char kExecute[] = "LOCAL@Engineering Setup@System@Install@Install@Execute";

bool nameUsable(const char* name) { return KW4_CALL(Install_NameUsableHook, 0, name) == 1; }

}  // namespace

int Install_ResetFolder(const char* boardPath)
{
    RemoveTree(boardPath);
    return board_mkdir(PanelPath(boardPath), 0700) == 0 ? 0 : -1;
}

namespace {
FILE* openFetched(const char* folder, const char* name)
{
    if (!nameUsable(name) && strcmp(name, kDetailName) != 0)
        return nullptr;
    // A plain file only: never through a link, never waiting on a FIFO.
    return board_fopen_read(PanelPath(std::string(folder) + "/" + name));
}

void cutLine(char* s)
{
    for (char* p = s; *p; ++p)
        if (*p == '\n' || *p == '\r') {
            *p = 0;
            return;
        }
}

// A line of at most 254 characters; the rest of a longer line is dropped.
bool readLine(FILE* f, char* out, unsigned size)
{
    char line[256];
    if (!fgets(line, sizeof line - 1, f))
        return false;
    if (!strchr(line, '\n')) {
        int c;
        while ((c = fgetc(f)) != EOF && c != '\n') {
        }
    }
    qlx_strncpy(out, line, size);
    return true;
}
}  // namespace

bool Install_ReadFirstLine(const char* folder, const char* name, char* out, unsigned size)
{
    FILE* f = openFetched(folder, name);
    if (!f)
        return false;
    out[0] = 0;
    readLine(f, out, size);
    fclose(f);
    cutLine(out);
    return true;
}

bool Install_DetailLine(const char* line, char* name, unsigned nameSize, char* value, unsigned valueSize)
{
    unsigned n = 0;
    const char* p = line;
    for (; *p && *p != ':'; ++p)
        if ((unsigned char)*p > ' ' && n + 1 < nameSize)
            name[n++] = *p;
    name[n] = 0;
    while (*p && ((unsigned char)*p <= ' ' || *p == ':'))
        ++p;
    qlx_strncpy(value, p, valueSize);
    return n > 0;
}

int Install_ReadDetail(FILE* f, const char* unit)
{
    char line[256];
    int added = 0;
    if (!readLine(f, line, sizeof line))
        return 0;  // the version line of the first page
    while (readLine(f, line, sizeof line)) {
        if (DetailInfoMax >= DETAIL_INFO_ROWS) {
            Log_Output(5, 10, "Detail information: more than %d lines, the rest dropped", DETAIL_INFO_ROWS);
            break;
        }
        DetailInfoRow& r = DetailInfo[DetailInfoMax];
        if (!Install_DetailLine(line, r.name, sizeof r.name, r.info, sizeof r.info))
            continue;
        qlx_strncpy(r.unit, unit, sizeof r.unit);
        ++DetailInfoMax;
        ++added;
    }
    return added;
}

int Install_ReadPackage(const char* path, PackageRow* row)
{
    FILE* f = FileOpen(path, "r");
    if (!f)
        return -1;
    memset(row, 0, sizeof *row);
    qlx_strncpy(row->path, path, sizeof row->path);
    char *word = nullptr, *rest = nullptr;
    while (Install_AnalyzeCfgHook && Install_AnalyzeCfgHook(f, &word, &rest)) {
        Log_Output(1, 10, "%s: [%s] [%s]", path, word, rest);
        if (StrICmp(word, "TITLE") == 0)
            qlx_strncpy(row->title, rest, sizeof row->title);
        else if (StrICmp(word, "VERSION") == 0)
            qlx_strncpy(row->version, rest, sizeof row->version);
        else if (StrICmp(word, "TARGET") == 0)
            qlx_strncpy(row->target, rest, sizeof row->target);
    }
    FileClose(f);
    return 0;
}

int Install_PackageKind(const char* target)
{
    static const struct {
        const char* name;
        int kind;
    } kKinds[] = {{"MENU", 0}, {"SWR", 1}, {"QLX", 1}, {"FXU", 2}, {"JOR", 2}, {"CTRL", 3}, {"DCU", 4}};
    for (const auto& k : kKinds)
        if (target && StrICmp(target, k.name) == 0)
            return k.kind;
    return -1;
}

// ================================================================ tables

ListDef ls_install[] = {
    LS_ROW(1, 2, 11, 100, 76, LS_COLS("Device", "Current Information"), LS_COLS(100, 450), LS_COLS(1, 999), 0, 1, 0,
           76, 340, 0),
    LS_END,
};
ButtonDef bt_install[] = {
    BT_JUMPTO(33, "Detail\nInformation", nullptr, BT_GRID(33), "73160001"),
    BT_JUMPTO(35, "Unit\nConfig", nullptr, BT_GRID(35), "73160008"),
    BT_JUMPTO(36, "Texture\nPackage", nullptr, BT_GRID(36), "73160009"),
    BT_JUMPTO(54, "Install", nullptr, BT_GRID(54), "73160010"),
    BT_END,
};
KnobDef nb_install[] = {
    NB_ROW(1, "Device", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_END,
};
ListDef ls_install_detail[] = {
    LS_ROW(1, 3, 19, 100, 76, LS_COLS("Device", "Software/Firmware Name", "Current Information"),
           LS_COLS(60, 260, 230), LS_COLS(1, 1, 999), 0, 1, 1, 76, 450, 0),
    LS_END,
};
ListDef ls_install_package[] = {
    LS_ROW(1, 3, 11, 100, 76, LS_COLS("Target", "Version", "Title"), LS_COLS(60, 200, 290), LS_COLS(1, 1, 999), 0, 0,
           0, 76, 340, 0),
    LS_END,
};
ButtonDef bt_install_package[] = {
    BT_BUTTON(54, "Execute", nullptr, BTT_EXECUTE, BT_GRID(54),
              "LOCAL@Engineering Setup@System@Install@Install@Execute#*"),
    BT_END,
};

namespace {

// ================================================================ Install/Unit Config

void addRow(const char* name, const char* id, const char* file)
{
    if (InstallMax >= INSTALL_ROWS)
        return;
    InstallDevice& r = Install[InstallMax++];
    memset(&r, 0, sizeof r);
    r.label = -1;
    qlx_strncpy(r.name, name, sizeof r.name);
    if (id && file)
        snprintf(r.file, sizeof r.file, "%s:%s", id, file);
}

}  // namespace

bool Install_UnitConfigOffered()
{
    const char* name = Install_SelectedName();
    if (strncmp(name, "SWR", 3) == 0) {
        const int i = UnitConfig_SwitcherIndex(name);
        return i >= 0 && (unitconfig_swr_ccr(i) || unitconfig_swr_fmdata(i) || unitconfig_swr_ancillary(i));
    }
    return strcmp(name, "Menu") == 0 && (SYS_TargetSwrType == 1 || SYS_TargetSwrType == 2);
}

namespace {

void setButtons()
{
    const char* name = Install_SelectedName();
    const bool unitConfig = Install_UnitConfigOffered();
    bool texture = false;
    if (strncmp(name, "FXU", 3) == 0)
        for (int i = 0; i < SYS_MyFxuMax && i < DEV_MAX; ++i)
            if (DEV_MyFxu[i] && strcmp(DEV_MyFxu[i]->name, name) == 0)
                texture = GL_FxuModel[i % 2] == 1 || GL_FxuModel[i % 2] == 2;
    BT_SetDisable(35, unitConfig ? 0 : 1);
    BT_SetDisable(36, texture ? 0 : 1);
}

void selectRow(int row)
{
    InstallSelect = row;
    LS_SetNowLine(1, row);
    LS_RedrawData(1);
    NB_SetVar(1, row + 1);
    setButtons();
}

void showRows()
{
    LS_ClearData(1);
    for (int r = 0; r < InstallMax; ++r) {
        LS_SetData(1, 0, r, Install[r].name);
        LS_SetData(1, 1, r, Install[r].info);
    }
    LS_RedrawData(1);
}

int install_create(int on)
{
    if (!on)
        return 1;
    Install_ResetFolder(kVersionDir);
    InstallMax = 0;
    addRow("Menu", nullptr, nullptr);
    const char* menu = KW4_CALL(Install_MenuDetailHook, nullptr, 0);
    qlx_strncpy(Install[0].info, menu ? menu : "--", sizeof Install[0].info);
    if (SYS_MyPnlMax > 0 && DEV_MyPnl[0]) {
        const DeviceRecord* p = DEV_MyPnl[0];
        addRow(p->name, p->id, "VERSION.SCU");
        addRow("DCU1", p->id, "VERSION.DC1");
        addRow("DCU2", p->id, "VERSION.DC2");
    }
    for (int i = 0; i < SYS_MySwrMax && i < DEV_MAX; ++i)
        if (DEV_MySwr[i])
            addRow(DEV_MySwr[i]->name, DEV_MySwr[i]->id, "VERSION.DAT");
    for (int i = 0; i < SYS_MyFxuMax && i < DEV_MAX; ++i)
        if (DEV_MyFxu[i])
            addRow(DEV_MyFxu[i]->name, DEV_MyFxu[i]->id, "VERSION.DAT");
    showRows();
    for (int r = 1; r < InstallMax; ++r) {
        InstallDevice& d = Install[r];
        d.label = -1;
        if (!d.file[0])
            continue;
        // The name becomes the fetched file's name: a name unfit for that is not fetched.
        if (!nameUsable(d.name)) {
            Log_Output(7, 10, "Can't get version file: %s", d.name);
            continue;
        }
        const std::string dst = std::string("MYHOST:") + kVersionDir + "/" + d.name;
        d.label = File_ExecTransfer(d.file, dst.c_str(), install_versionresult, 0);
    }
    if (InstallSelect < 0 || InstallSelect >= InstallMax)
        InstallSelect = 0;
    NB_SetMinMax(1, 1, InstallMax);
    selectRow(InstallSelect);
    KW4_CALL(Install_DeviceVersionHook, 0);
    return 0;
}

int install_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case LMSG_LISTSEL:
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx < InstallMax)
            selectRow((int)bx);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1 && (int)bx <= InstallMax)
            selectRow((int)bx - 1);
        break;
    default: break;
    }
    return 0;
}

// ================================================================ Detail Information

void showDetail()
{
    LS_ClearData(1);
    for (int r = 0; r < DetailInfoMax; ++r) {
        LS_SetData(1, 0, r, DetailInfo[r].unit);
        LS_SetData(1, 1, r, DetailInfo[r].name);
        LS_SetData(1, 2, r, DetailInfo[r].info);
    }
    LS_RedrawData(1);
}

int detail_create(int on)
{
    if (!on)
        return 1;
    board_remove(PanelPath(std::string(kVersionDir) + "/" + kDetailName));
    memset(DetailInfo, 0, sizeof DetailInfo);
    DetailInfoMax = 0;
    if (InstallSelect == 0 && InstallMax > 0) {
        const char* const* names = GL_Krb045_BootMode == 0 ? HNQ9474ANormal : HNQ9474ARecovery;
        // The editor program is installed (a program, which may be a link: not a board file).
        const bool editor = access(PanelPath("/usr/local/bin/Ombrel").c_str(), F_OK) == 0;
        for (int i = 0; i < 13; ++i) {
            if ((i == 3 || i == 7 || i == 11) && !editor)
                continue;
            DetailInfoRow& r = DetailInfo[DetailInfoMax++];
            qlx_strncpy(r.unit, "Menu", sizeof r.unit);
            qlx_strncpy(r.name, names[i], sizeof r.name);
            const char* text = KW4_CALL(Install_MenuDetailHook, nullptr, i);
            qlx_strncpy(r.info, text ? text : "", sizeof r.info);
        }
        showDetail();
    } else if (InstallSelect > 0 && InstallSelect < InstallMax && Install[InstallSelect].file[0]) {
        board_mkdir(PanelPath(kVersionDir), 0700);
        const std::string dst = std::string("MYHOST:") + kVersionDir + "/" + kDetailName;
        Install[InstallSelect].label =
            File_ExecTransfer(Install[InstallSelect].file, dst.c_str(), detailinfo_versionresult, 0);
    }
    return 0;
}

int detail_proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

// ================================================================ Install (packages)

void scanPackages()
{
    PackageMax = 0;
    memset(Package, 0, sizeof Package);
    // The import path is one argument of find: never one that find could take as an option.
    if (!GL_ImportDataPath[0] || GL_ImportDataPath[0] == '-') {
        Log_Output(5, 10, "Execute: find refused for [%s]", GL_ImportDataPath);
        return;
    }
    const char* argv[] = {"/usr/bin/find", GL_ImportDataPath, "-iname", "install.cfg", nullptr};
    Log_Output(5, 10, "Execute: %s %s -iname install.cfg", argv[0], GL_ImportDataPath);
    FILE* out = qlx_popenv(argv, "r");
    if (!out)
        return;
    char line[512];
    while (fgets(line, sizeof line, out)) {
        for (char* p = line; *p; ++p)
            if (iscntrl((unsigned char)*p)) {
                *p = 0;
                break;
            }
        if (!line[0] || line[0] != '/')
            continue;
        if (PackageMax >= PACKAGE_ROWS) {
            Log_Output(5, 10, "Install: more than %d packages, [%s] not listed", PACKAGE_ROWS, line);
            continue;
        }
        if (Install_ReadPackage(line, &Package[PackageMax]) == 0)
            ++PackageMax;
    }
    if (qlx_pclose(out) != 0)
        PackageMax = 0;  // a failed search finds nothing
}

int package_create(int on)
{
    if (!on)
        return 1;
    Net_SendCommand("read Engineering Setup@System@Network Config@List");
    RefreshScreen();
    // A report of the mounted file systems before the search; its output is not used.
    const char* df[] = {"/bin/df", nullptr};
    qlx_systemv(df);
    CreateWindow(WIN_MBOX, "Install", 0, (MsgArg) "Scanning software packages\non the removable disk.\n", 0, 0);
    scanPackages();
    CloseWindow();
    LS_ClearData(1);
    for (int r = 0; r < PackageMax; ++r) {
        LS_SetData(1, 0, r, Package[r].target);
        LS_SetData(1, 1, r, Package[r].version);
        LS_SetData(1, 2, r, Package[r].title);
    }
    LS_RedrawData(1);
    if (PackageMax == 0)
        CreateWindow(WIN_MBOX, "Install", 1,
                     (MsgArg) "Not Found.\n\nThe software package does not exist\non the removable disk.", 0, 0);
    EngSetup_LockButtons({54});
    return 0;
}

int toErrorPage(MsgArg)
{
    GL_CreatePage = 0x99000000;
    return 0;
}

// Every unit of a kind installed one after the other, the start-up reads stopped meanwhile.
int installUnits(const char* path, int kind, DeviceRecord* const* units, int count, int* last)
{
    int failed = 0;
    KW4_CALL(EngSetup_DeathCommand1Hook, 0);
    for (int i = 0; i < count && i < DEV_MAX; ++i)
        if (units[i] && (*last = SystemInstall(path, kind, units[i]->id)) != 0)
            failed = 1;
    KW4_CALL(EngSetup_InitialCommand1Hook, 0);
    return failed;
}

int package_execute_core(MsgArg)
{
    Err_Clear();
    int selected = 0, installed = 0, failed = 0, last = 0;
    for (int r = 0; r < PackageMax; ++r) {
        if (!LS_IsSelected(1, r))
            continue;
        ++selected;
        const int kind = Install_PackageKind(Package[r].target);
        const char* path = Package[r].path;
        if (kind < 0 || path[0] != '/')
            continue;
        ++installed;
        FileCounterUp();
        if (kind == 1)
            failed |= installUnits(path, 1, DEV_MySwr, SYS_MySwrMax, &last);
        else if (kind == 2)
            failed |= installUnits(path, 2, DEV_MyFxu, SYS_MyFxuMax, &last);
        else if ((last = SystemInstall(path, kind, nullptr)) != 0)
            failed = 1;
        UsbSync();
        FileCounterDown();
    }
    // The installer's own box of a failure gives way to the outcome.
    if (GetWindow())
        CloseWindow();
    if (selected == 0 || installed == 0) {
        CreateWindow(WIN_MBOX, "Install", 2, (MsgArg) "No Task.\n\nSelect a package on the list.", 0, 0);
    } else if (last == -2) {
        CreateWindow(WIN_MBOX, "Install", 1, (MsgArg) "Please select the HNQ-9474A package\non the list.", 0, 0);
    } else if (failed) {
        CreateWindow(WIN_MBOX, "Install", 1,
                     (MsgArg) "An error occured during the install process.\n\nFor more details, see Page 9900.",
                     (MsgArg)toErrorPage, 0);
    } else if (Err_GetMax() > 0) {
        CreateWindow(WIN_MBOX, "Install", 1, (MsgArg) "Some files are skipped.", (MsgArg)toErrorPage, 0);
    } else {
        CreateWindow(WIN_MBOX, "Install", 0, (MsgArg) "All processes have succeeded.", 0, 0);
    }
    return 0;
}

int package_proc(int type, MsgArg ax, MsgArg, MsgArg, MsgArg)
{
    if (type == LMSG_BTNSEL && IsPath(ax, kExecute) && PackageMax > 0)
        EngSetup_ConfirmWindow("Install",
                               "This operation will cause the software to\nbe installed.\nIt will take "
                               "approximately XX minutes.\n\nContinue?",
                               package_execute_core);
    return 0;
}

}  // namespace

// ================================================================ transfer results

int install_versionresult(int label, int, const char* text, const char*)
{
    if (GL_NowPage != 0x73160000)
        return 0;
    for (int r = 1; r < InstallMax; ++r) {
        InstallDevice& d = Install[r];
        if (d.label != label || label < 0)
            continue;
        if (!text || strncmp(text, "OK", 2) != 0) {
            d.info[0] = 0;
            Log_Output(7, 10, "Can't get version file: %s", d.name);
        } else {
            char line[256];
            if (!Install_ReadFirstLine(kVersionDir, d.name, line, sizeof line))
                strcpy(line, "--");
            qlx_strncpy(d.info, line, sizeof d.info);
            Log_Output(3, 10, "Version Information: %s = %s", d.name, d.info);
        }
        LS_SetData(1, 1, r, d.info);
        LS_RedrawData(1);
        return 0;
    }
    return 0;
}

int detailinfo_versionresult(int, int, const char* text, const char*)
{
    if (GL_NowPage != 0x73160001)
        return 0;
    const char* unit = Install_SelectedName();
    if (!text || strncmp(text, "OK", 2) != 0) {
        Log_Output(7, 10, "Can't get (detail) version file: %s", unit);
        return 0;
    }
    if (FILE* f = openFetched(kVersionDir, kDetailName)) {
        Install_ReadDetail(f, unit);
        fclose(f);
    }
    showDetail();
    return 0;
}

ProcDef pc_install = {install_proc, install_create};
ProcDef pc_install_detail = {detail_proc, detail_create};
ProcDef pc_install_package = {package_proc, package_create};

#define INSTALL_NAMES(...) PAGE_NAMES("Engineering Setup", "System", "Install/Unit Config", ##__VA_ARGS__)
const PageRecord PageRows_Install[] = {
    PAGE_GROUP_ROW(0x73160000, INSTALL_NAMES(), ENGSETUP_SYSTEM_MAIN(6), PAGE_LS(ls_install), PAGE_BT(bt_install),
                   PAGE_NB(nb_install), PAGE_PC(pc_install)),
    PAGE_GROUP_ROW(0x73160001, INSTALL_NAMES("Detail Information"), ENGSETUP_SYSTEM_SUB(0x73160000, 6),
                   PAGE_LS(ls_install_detail), PAGE_PC(pc_install_detail)),
    PAGE_GROUP_ROW(0x73160005, INSTALL_NAMES("Install"), ENGSETUP_SYSTEM_SUB(0x73160000, 6),
                   PAGE_LS(ls_install_package), PAGE_BT(bt_install_package), PAGE_PC(pc_install_package)),
    PAGE_ROWS_END,
};
