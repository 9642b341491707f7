// The Misc Enable pages: Port Enable (with its dual-processor dual-link record), Plug-In Editor
// and Side Flags.
#include "pages/opsetup/misc_enable.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "pages/opsetup/opsetup_frame.h"
#include "pages/opsetup/opsetup_text.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/hf.h"
#include "widgets/ls.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

MisPortRow MisPortSwrStatus[5];
MisPortRow MisPortFxuStatus[4][2];
int MisPortFxuInfo[4];
const char* const MisRomoteSwiParameter[5] = {"GPI", "Remote1", "Remote2", "Remote3", "Remote4"};
const char* const MisRomoteFxuParameter[2] = {"GPI", "Editor"};
const char* const SwiDevRomoteParameter[4] = {"REMOTE1", "REMOTE2", "REMOTE3", "REMOTE4"};
const char MisPortSwiPagepath[] = "Misc@Enable@Port Enable@Switcher@";
const char* const MisPortFxuPagepath[4] = {
    "Misc@Enable@Port Enable@FXU@FXU1@", "Misc@Enable@Port Enable@FXU@FXU2@",
    "Misc@Enable@Port Enable@FXU@FXU3@", "Misc@Enable@Port Enable@FXU@FXU4@"};
const char SwiDevRemotePagepath[] = "Engineering Setup@Switcher@Device Interface@Remote Assign@";

namespace {

// The buttons of each effects unit: GPI, Editor.
const int kFxuButtons[4][2] = {{33, 34}, {36, 37}, {65, 66}, {68, 69}};
const char kBlank[] = " ";

bool small() { return RefSwr_Qlx1444(); }
int units() { return isDualProc_DualLink() ? 4 : 2; }

// On the small model the switcher works with REMOTE3 and REMOTE4 only, shown as Remote1 and
// Remote2: the status rows its buttons and list lines stand for.
int rowOfButton(int b) { return small() ? (b == 0 ? 0 : b == 1 ? 3 : b == 2 ? 4 : -1) : b; }
int remoteFirst() { return small() ? 2 : 0; }

// The path cut at "@" into its levels; the count, or -1 for more than max.
int levels(const char* path, char (*out)[MIS_TEXT], int max)
{
    int n = 0;
    const char* p = path;
    for (;;) {
        const char* at = strchr(p, '@');
        const size_t len = at ? (size_t)(at - p) : strlen(p);
        if (n == max)
            return -1;
        snprintf(out[n++], MIS_TEXT, "%.*s", (int)(len < MIS_TEXT ? len : MIS_TEXT - 1), p);
        if (!at)
            return n;
        p = at + 1;
    }
}

int indexOf(const char* name, const char* const* names, int count)
{
    for (int i = 0; i < count; ++i)
        if (strcmp(name, names[i]) == 0)
            return i;
    return -1;
}

// The paths the page subscribed, so that leaving removes those whatever the model or the link
// mode says by then.
std::vector<std::string> subscribed;

void subscribe()
{
    subscribed.clear();
    for (int i = remoteFirst(); i < 4; ++i)
        subscribed.push_back(std::string(SwiDevRemotePagepath) + SwiDevRomoteParameter[i]);
    subscribed.push_back(std::string(MisPortSwiPagepath) + MisRomoteSwiParameter[0]);
    for (int i = small() ? 3 : 1; i < 5; ++i)
        subscribed.push_back(std::string(MisPortSwiPagepath) + MisRomoteSwiParameter[i]);
    for (int u = 0; u < units(); ++u)
        for (const char* port : MisRomoteFxuParameter)
            subscribed.push_back(std::string(MisPortFxuPagepath[u]) + port);
    for (const std::string& p : subscribed)
        Net_SendCommandFormat("add %s", p.c_str());
}

void unsubscribe()
{
    for (const std::string& p : subscribed)
        Net_SendCommandFormat("remove %s", p.c_str());
    subscribed.clear();
}

void findUnits()
{
    memset(MisPortFxuInfo, 0, sizeof MisPortFxuInfo);
    for (int i = 0; i < SYS_FxuMax && i < DEV_MAX; ++i) {
        const int n = Device_Number(&DEV_Fxu[i]);
        if (n >= 1 && n <= 4)
            MisPortFxuInfo[n - 1] = 1;
    }
}

void local(const char* fmt, const char* a, int unit, const char* status)
{
    char line[CMD_LINE_SIZE];
    if (unit > 0)
        snprintf(line, sizeof line, fmt, unit, a);
    else
        snprintf(line, sizeof line, fmt, a);
    strncat(line, strcmp(status, "Enable") == 0 ? "#true" : "#false", sizeof line - strlen(line) - 1);
    SendDummyTally(line);
}

void buttonStates()
{
    const int shown = small() ? 3 : 5;
    for (int b = 0; b < shown; ++b)
        local("LOCAL@Misc@Port Enable@Switcher@%s", MisRomoteSwiParameter[b], 0,
              MisPortSwrStatus[rowOfButton(b)].status);
    for (int u = 0; u < units(); ++u)
        for (int p = 0; p < 2; ++p) {
            if (!MisPortFxuInfo[u]) {
                BT_SetDisable(kFxuButtons[u][p], 1);
                qlx_strncpy(MisPortFxuStatus[u][p].status, "Disable", MIS_TEXT);
            }
            local("LOCAL@Misc@Port Enable@FXU@FXU%d@%s", MisRomoteFxuParameter[p], u + 1,
                  MisPortFxuStatus[u][p].status);
        }
}

void listDisplay()
{
    if (small()) {
        static const int kNames[3] = {0, 1, 2}, kStatus[3] = {0, 3, 4};
        for (int r = 0; r < 3; ++r) {
            LS_SetData(1, 0, r, MisPortSwrStatus[kNames[r]].name);
            LS_SetData(1, 1, r, MisPortSwrStatus[kStatus[r]].status);
        }
        LS_SetNData(1, 3);
    } else {
        for (int r = 0; r < 5; ++r) {
            LS_SetData(1, 0, r, MisPortSwrStatus[r].name);
            LS_SetData(1, 1, r, MisPortSwrStatus[r].status);
        }
        LS_SetNData(1, 5);
    }
    LS_RedrawData(1);
    // Only the normal record has lists, and they show effects units 1 and 2.
    for (int u = 0; u < 2; ++u) {
        for (int p = 0; p < 2; ++p) {
            LS_SetData(u + 2, 0, p, MisRomoteFxuParameter[p]);
            LS_SetData(u + 2, 1, p, MisPortFxuStatus[u][p].status);
            LS_SetHStatus(u + 2, p, MisPortFxuInfo[u] ? LST_NORMAL : LST_GREY);
        }
        LS_SetNData(u + 2, 2);
        LS_RedrawData(u + 2);
    }
}

void hideSideFlagsTab()
{
    if (RefSwrIs(SWR_QLX9444 | SWR_QLX9444SF | SWR_TRZ3444 | SWR_TRZ3444SF))
        HF_SetDisplay(3, 0);
}

void port_tally(const char* path, const char* value)
{
    char lv[8][MIS_TEXT];
    if (strstr(path, "Engineering Setup@Switcher@Device Interface@Remote Assign")) {
        if (levels(path, lv, 8) != 5)
            return;
        const int i = indexOf(lv[4], SwiDevRomoteParameter + remoteFirst(), 4 - remoteFirst());
        if (i < 0)
            return;
        snprintf(MisPortSwrStatus[i + 1].name, MIS_TEXT, "R%d, %.40s", i + 1, value);
    } else if (strstr(path, MisPortSwiPagepath)) {
        if (levels(path, lv, 8) != 5 || strncmp(path, MisPortSwiPagepath, strlen(MisPortSwiPagepath)) != 0)
            return;
        const int r = indexOf(lv[4], MisRomoteSwiParameter, 5);
        if (r < 0)
            return;
        qlx_strncpy(MisPortSwrStatus[r].status, value, MIS_TEXT);
        buttonStates();
    } else if (strstr(path, "Misc@Enable@Port Enable@FXU@")) {
        if (levels(path, lv, 8) != 6)
            return;
        int u = -1;
        for (int k = 0; k < 4; ++k)
            if (strncmp(path, MisPortFxuPagepath[k], strlen(MisPortFxuPagepath[k])) == 0)
                u = k;
        const int p = indexOf(lv[5], MisRomoteFxuParameter, 2);
        if (u < 0 || p < 0 || u >= units())
            return;
        qlx_strncpy(MisPortFxuStatus[u][p].status, value, MIS_TEXT);
        buttonStates();
    } else {
        return;
    }
    listDisplay();
}

void port_button(const char* path)
{
    char lv[8][MIS_TEXT];
    const int n = levels(path, lv, 8);
    if (n == 5 && strcmp(lv[3], "Switcher") == 0) {
        const int b = indexOf(lv[4], MisRomoteSwiParameter, 5);
        const int r = b < 0 ? -1 : rowOfButton(b);
        if (r < 0)
            return;
        Net_SendCommandFormat("put %s%s#%s", MisPortSwiPagepath, MisRomoteSwiParameter[r],
                              strcmp(MisPortSwrStatus[r].status, "Disable") != 0 ? "Disable" : "Enable");
    } else if (n == 6 && strcmp(lv[3], "FXU") == 0) {
        static const char* const kUnits[4] = {"FXU1", "FXU2", "FXU3", "FXU4"};
        const int u = indexOf(lv[4], kUnits, 4);
        const int p = indexOf(lv[5], MisRomoteFxuParameter, 2);
        // An absent unit's buttons are greyed: its ports are not there to switch.
        if (u < 0 || p < 0 || u >= units() || !MisPortFxuInfo[u])
            return;
        Net_SendCommandFormat("put %s%s#%s", MisPortFxuPagepath[u], MisRomoteFxuParameter[p],
                              strcmp(MisPortFxuStatus[u][p].status, "Disable") != 0 ? "Disable" : "Enable");
    }
}

int pc_misc_enable_portenable_create(int on)
{
    if (!on) {
        unsubscribe();
        return 1;
    }
    hideSideFlagsTab();
    subscribe();
    for (MisPortRow& r : MisPortSwrStatus)
        qlx_strncpy(r.name, kBlank, MIS_TEXT), qlx_strncpy(r.status, kBlank, MIS_TEXT);
    for (auto& unit : MisPortFxuStatus)
        for (MisPortRow& r : unit)
            qlx_strncpy(r.name, kBlank, MIS_TEXT), qlx_strncpy(r.status, kBlank, MIS_TEXT);
    qlx_strncpy(MisPortSwrStatus[0].name, "GPI", MIS_TEXT);
    findUnits();
    if (small()) {
        BT_SetCutoff(20, 1);
        BT_SetCutoff(21, 1);
    }
    buttonStates();
    listDisplay();
    return 0;
}

int pc_misc_enable_portenable_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
    if (type == MSG_TALLY && OpSetup_TallyCopy((const void*)ax, (const void*)bx, path, value)) {
        port_tally(path, value);
    } else if (type == LMSG_BTNSEL && ax) {
        port_button((const char*)ax);
    }
    return 0;
}

// ---------------------------------------------------------------- Plug-In Editor

const char kEditor[] = "Misc@Enable@Plug-In Editor@Editor Enable";
const char kPvw[] = "Misc@Enable@Plug-In Editor@PVW Bus Enable";
char pieStatus[2][MIS_TEXT];

int pc_misc_enable_pie_create(int on)
{
    if (!on)
        return 1;
    hideSideFlagsTab();
    static const char* const kItems[2] = {"Editor", "PVW Bus"};
    for (int r = 0; r < 2; ++r) {
        qlx_strncpy(pieStatus[r], "Disable", MIS_TEXT);
        LS_SetData(1, 0, r, kItems[r]);
        LS_SetData(1, 1, r, pieStatus[r]);
    }
    LS_SetNData(1, 2);
    return 0;
}

int pc_misc_enable_pie_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type != MSG_TALLY || !ax || !bx)
        return 0;
    const char* path = (const char*)ax;
    const bool on = SameText((const char*)bx, "true");
    if (strcmp(path, kEditor) == 0) {
        qlx_strncpy(pieStatus[0], on ? "Enable" : "Disable", MIS_TEXT);
        LS_SetHStatus(1, 1, on ? LST_GREY : LST_NORMAL);
    } else if (strcmp(path, kPvw) == 0) {
        qlx_strncpy(pieStatus[1], on ? "Enable" : "Disable", MIS_TEXT);
    } else {
        return 0;
    }
    LS_RedrawData(1);
    return 0;
}

// ---------------------------------------------------------------- Side Flags

int pc_misc_enable_sideflags_create(int on)
{
    if (!on)
        return 1;
    hideSideFlagsTab();
    static const struct {
        int bank, first;
    } kSub[4] = {{1, 19}, {2, 35}, {3, 51}, {0, 67}};
    for (const auto& s : kSub)
        if (isMP2SettingME(s.bank) != 1) {
            BT_SetCutoff(s.first, 1);
            BT_SetCutoff(s.first + 1, 1);
        }
    return 0;
}

int pc_misc_enable_sideflags_proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

}  // namespace

void MiscEnable_ResetState()
{
    memset(MisPortSwrStatus, 0, sizeof MisPortSwrStatus);
    memset(MisPortFxuStatus, 0, sizeof MisPortFxuStatus);
    memset(MisPortFxuInfo, 0, sizeof MisPortFxuInfo);
    memset(pieStatus, 0, sizeof pieStatus);
    subscribed.clear();
}

// ================================================================ tables and rows

#define X1(id) (112 + 98 * (((id)-1) % 16))
#define PORT(id, caption, group, y, path) \
    BT_BUTTON(id, caption, group, BTT_TOGGLE, BT_RECT(X1(id), y, X1(id) + 84, y + 65), path)
#define SWR(id, port, y) PORT(id, port, "Switcher", y, "LOCAL@Misc@Port Enable@Switcher@" port "#*")
#define FXU(id, unit, port, y) PORT(id, port, "FXU" #unit, y, "LOCAL@Misc@Port Enable@FXU@FXU" #unit "@" port "#*")
#define SWITCHER(y) SWR(17, "GPI", y), SWR(18, "Remote1", y), SWR(19, "Remote2", y), SWR(20, "Remote3", y), SWR(21, "Remote4", y)
#define UNIT(a, unit, y) FXU(a, unit, "GPI", y), FXU(a + 1, unit, "Editor", y)
#define OVERRIDE                                                                                       \
    PORT(49, "FXU\nOverride", "FXU Override", 448, "~@FXU Override#*"),                                \
        PORT(50, "On Air\nProtect", "FXU Override", 448, "~@On Air Protect#*"),                        \
        PORT(52, "System\nManager", nullptr, 448, "~@System Manager#*")
ButtonDef bt_misc_enable_portenable[] = {
    SWITCHER(272), UNIT(33, 1, 360), UNIT(36, 2, 360), OVERRIDE, BT_END,
};
ButtonDef bt_misc_enable_portenable_dp_dl[] = {
    SWITCHER(184), UNIT(33, 1, 272), UNIT(36, 2, 272), UNIT(65, 3, 360), UNIT(68, 4, 360), OVERRIDE, BT_END,
};

ButtonDef bt_misc_enable_pie[] = {
    PORT(49, "Editor\nEnable", "Control From Plug-In Editor", 448, "~@Editor Enable#*"),
    BT_BUTTON(50, "PVW Bus\nEnable", "Control From Plug-In Editor", BTT_TOGGLE, BT_RECT(X1(50), 448, X1(50) + 84, 513),
              "~@PVW Bus Enable#*", "~@Editor Enable#true"),
    BT_END,
};

#define FLAG(id, bank, bus, group, y) \
    PORT(id, bus, "@" bank " " group, y, "Misc@Enable@Side Flags@" bank "@" bus "#*")
#define BANK(first, bank, y)                                                                   \
    FLAG(first, bank, "Bkgd A", "Side Flags", y), FLAG(first + 1, bank, "Bkgd B", "Side Flags", y), \
        FLAG(first + 2, bank, "Util 2", "Sub Side Flags", y), FLAG(first + 3, bank, "Util 3", "Sub Side Flags", y)
ButtonDef bt_misc_enable_sideflags[] = {
    BANK(17, "M/E-1", 184),
    BANK(33, "M/E-2", 272),
    BANK(49, "M/E-3", 360),
    BANK(65, "P/P", 448),
    BT_JUMPTO(69, "Setup\n> SWER\nSide Flags", nullptr, BT_RECT(X1(69), 448, X1(69) + 84, 513), "73310007"),
    BT_JUMPTO(70, "Side Flags\nButton\nAssign", nullptr, BT_RECT(X1(70), 448, X1(70) + 84, 513), "73220010"),
    BT_END,
};
#undef BANK
#undef FLAG
#undef OVERRIDE
#undef UNIT
#undef SWITCHER
#undef FXU
#undef SWR
#undef PORT

ListDef ls_misc_enable_portenable[] = {
    LS_ROW(1, 2, 5, 100, 76, LS_COLS("Switcher Port", "Status"), LS_COLS(130, 100), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_ROW(2, 2, 2, 350, 76, LS_COLS("FXU1 Port", "Status"), LS_COLS(130, 100), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_ROW(3, 2, 2, 350, 170, LS_COLS("FXU2 Port", "Status"), LS_COLS(130, 100), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
ListDef ls_misc_enable_pie[] = {
    LS_ROW(1, 2, 2, 100, 76, LS_COLS("Item", "Status"), LS_COLS(130, 100), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

ProcDef pc_misc_enable_portenable = {pc_misc_enable_portenable_proc, pc_misc_enable_portenable_create};
ProcDef pc_misc_enable_pie = {pc_misc_enable_pie_proc, pc_misc_enable_pie_create};
ProcDef pc_misc_enable_sideflags = {pc_misc_enable_sideflags_proc, pc_misc_enable_sideflags_create};

#define ENABLE_ROW(id, name, tab, ...)                                                                       \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Misc", "Enable", name), PAGE_MAIN_FRAME(vf_misc, 1, hf_misc_enable, tab), \
                   __VA_ARGS__)
const PageRecord PageRows_MiscEnable[] = {
    ENABLE_ROW(0x32110000, "Port Enable", 1, PAGE_SLOT(OBJ_BT, bt_misc_enable_portenable, 0),
               PAGE_SLOT(OBJ_LS, ls_misc_enable_portenable, 0), PAGE_SLOT(OBJ_NB, nb_non, 0),
               PAGE_SLOT(OBJ_PC, &pc_misc_enable_portenable, 0)),
    ENABLE_ROW(0x32110100, "Port Enable", 1, PAGE_SLOT(OBJ_BT, bt_misc_enable_portenable_dp_dl, 0),
               PAGE_SLOT(OBJ_NB, nb_non, 0), PAGE_SLOT(OBJ_PC, &pc_misc_enable_portenable, 0)),
    ENABLE_ROW(0x32120000, "Plug-In Editor", 2, PAGE_SLOT(OBJ_BT, bt_misc_enable_pie, 0),
               PAGE_SLOT(OBJ_LS, ls_misc_enable_pie, 0), PAGE_SLOT(OBJ_NB, nb_non, 0),
               PAGE_SLOT(OBJ_PC, &pc_misc_enable_pie, 0)),
    ENABLE_ROW(0x32130000, "Side Flags", 3, PAGE_SLOT(OBJ_BT, bt_misc_enable_sideflags, 0),
               PAGE_SLOT(OBJ_NB, nb_non, 0), PAGE_SLOT(OBJ_PC, &pc_misc_enable_sideflags, 0)),
    PAGE_ROWS_END,
};
#undef ENABLE_ROW
#undef X1
