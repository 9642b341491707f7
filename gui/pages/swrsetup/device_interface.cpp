// Engineering Setup > Switcher > Device Interface and its sub-pages: Remote Assign, AUX Control,
// FXU Type Setting, FXU SDI I/F and Editor I/F.
#include "pages/swrsetup/device_interface.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/busnames.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/tallyparse.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

#define DEV "Engineering Setup@Switcher@Device Interface"
#define RA DEV "@Remote Assign"
#define AUX DEV "@AUX Control"
#define LAUX "LOCAL@" AUX
#define FXT DEV "@FXU Type Setting"
#define SDI FXT "@FXU SDI Interface@Set@"
#define LSDI "LOCAL@FXU SDI I/F"
#define EDITOR_IF "Engineering Setup@Switcher@Config@Editor IF"
#define K(n) "Panel@Common@Knob" #n

namespace {

bool type256() { return SYS_TargetSwrType == 256; }
bool typeE() { return SYS_TargetSwrType == 256 || SYS_TargetSwrType == 512 || SYS_TargetSwrType == 1024; }
bool locked() { return EngSetup_Locked(); }

}  // namespace

// ================================================================ Device Interface, Remote Assign

const char RemoteAssignList[SWRDEV_REMOTES][16] = {"REMOTE1 Assign", "REMOTE2 Assign", "REMOTE3 Assign",
                                                   "REMOTE4 Assign"};
const char RemoteAssignCmd[SWRDEV_REMOTES][10] = {"@REMOTE1", "@REMOTE2", "@REMOTE3", "@REMOTE4"};
const char RemoteAssignSetting[5][10] = {"Editor A", "Editor B", "AUX", "FXU1", "FXU2"};
RemoteAssignRow RemoteAssignStatus[SWRDEV_REMOTES];

// The two sets differ in button 21 only: the effects-unit type page, or straight the SDI page.
#define DEVINTERFACE_BUTTONS(caption21, page21)                               \
    BT_JUMPTO(17, "Remote\nAssign", nullptr, BT_GRID(17), "73370001"),         \
        BT_JUMPTO(18, "GPI\nInput", nullptr, BT_GRID(18), "73370002"),         \
        BT_JUMPTO(19, "GPI\nOutput", nullptr, BT_GRID(19), "73370004"),        \
        BT_JUMPTO(20, "AUX\nControl", nullptr, BT_GRID(20), "73370005"),       \
        BT_JUMPTO(21, caption21, nullptr, BT_GRID(21), page21),                \
        BT_JUMPTO(22, "Editor I/F", nullptr, BT_GRID(22), "73370008"), BT_END
ButtonDef bt_engsetup_switcher_deviceinterface[] = {DEVINTERFACE_BUTTONS("FXU Type\nSetting", "73370006")};
ButtonDef bt_engsetup_switcher_deviceinterface_e[] = {DEVINTERFACE_BUTTONS("FXU SDI\nInterface", "73370007")};
#undef DEVINTERFACE_BUTTONS
ListDef ls_engsetup_switcher_deviceinterface[] = {
    LS_ROW(1, 2, 4, 100, 76, LS_COLS("Item", "Setting"), LS_COLS(150, 120), LS_COLS(999), 0, 1, 1, 76, 200, 0),
    LS_END,
};
ListDef ls_engsetup_switcher_deviceinterface_remoteassign[] = {
    LS_ROW(1, 2, 4, 100, 76, LS_COLS("Item", "Setting"), LS_COLS(150, 120), LS_COLS(999), 0, 1, 1, 76, 200, 0),
    LS_END,
};

#define RA_BUTTON(id, group, value, port) \
    BT_BUTTON(id, value, group, BTT_SELECT, BT_GRID(id), RA "@" port "#" value)
ButtonDef bt_engsetup_switcher_deviceinterface_remoteassign[] = {
    RA_BUTTON(17, "Remote1", "Editor A", "REMOTE1"), RA_BUTTON(18, "Remote1", "Editor B", "REMOTE1"),
    RA_BUTTON(19, "Remote1", "AUX", "REMOTE1"),      RA_BUTTON(20, "Remote2", "Editor A", "REMOTE2"),
    RA_BUTTON(21, "Remote2", "Editor B", "REMOTE2"), RA_BUTTON(22, "Remote2", "AUX", "REMOTE2"),
    RA_BUTTON(33, "Remote3", "Editor A", "REMOTE3"), RA_BUTTON(34, "Remote3", "Editor B", "REMOTE3"),
    RA_BUTTON(35, "Remote3", "AUX", "REMOTE3"),      RA_BUTTON(36, "Remote3", "FXU1", "REMOTE3"),
    RA_BUTTON(49, "Remote4", "Editor A", "REMOTE4"), RA_BUTTON(50, "Remote4", "Editor B", "REMOTE4"),
    RA_BUTTON(51, "Remote4", "AUX", "REMOTE4"),      RA_BUTTON(52, "Remote4", "FXU2", "REMOTE4"),
    BT_END,
};
#undef RA_BUTTON

namespace {

// The ports a page subscribes and shows, in row order: all four, or REMOTE3 and REMOTE4.
int remoteFirst() { return type256() ? 2 : 0; }

void remoteSubs(const char* verb)
{
    for (int p = remoteFirst(); p < SWRDEV_REMOTES; ++p) Net_SendCommandFormat("%s %s%s", verb, RA, RemoteAssignCmd[p]);
}

void remoteRows()
{
    const int first = remoteFirst();
    const int n = SWRDEV_REMOTES - first;
    LS_SetNData(1, n);
    for (int r = 0; r < n; ++r) {
        LS_SetData(1, 0, r, RemoteAssignList[r]);  // on type 256 REMOTE3/4 read as REMOTE1/2
        LS_SetData(1, 1, r, RemoteAssignStatus[first + r].setting);
    }
    LS_RedrawData(1);
}

void remoteReset()
{
    for (int p = 0; p < SWRDEV_REMOTES; ++p) {
        qlx_strncpy(RemoteAssignStatus[p].name, RemoteAssignList[p], sizeof RemoteAssignStatus[p].name);
        qlx_strncpy(RemoteAssignStatus[p].setting, " ", sizeof RemoteAssignStatus[p].setting);
    }
    remoteRows();
}

// A remote port's setting: one of the five, for the first port leaf the path holds.
void remoteTally(const char* path, const char* value)
{
    if (!strstr(path, RA "@") || !value) return;
    for (int p = 0; p < SWRDEV_REMOTES; ++p) {
        if (!strstr(path, RemoteAssignCmd[p])) continue;
        for (const char* s : RemoteAssignSetting)
            if (SameText(value, s)) {
                qlx_strncpy(RemoteAssignStatus[p].setting, value, sizeof RemoteAssignStatus[p].setting);
                break;
            }
        remoteRows();
        return;
    }
}

int devinterface_create(int on)
{
    if (!on) {
        remoteSubs("remove");
        return 1;
    }
    BT_Create(typeE() ? bt_engsetup_switcher_deviceinterface_e : bt_engsetup_switcher_deviceinterface, 0);
    if (!SYS_FmemV6) BT_SetCutoff(22, 1);
    remoteSubs("add");
    remoteReset();
    return 0;
}

int devinterface_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TALLY && ax && bx) remoteTally((const char*)ax, (const char*)bx);
    return 0;
}

int remoteassign_create(int on)
{
    if (!on) {
        remoteSubs("remove");
        return 1;
    }
    remoteReset();
    if (type256()) {
        for (int id = 17; id <= 22; ++id) BT_SetCutoff(id, 1);
        for (int id = 33; id <= 36; ++id) BT_SetGroup(id, "Remote1");
        for (int id = 49; id <= 52; ++id) BT_SetGroup(id, "Remote2");
    }
    EngSetup_LockButtons({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 49, 50, 51, 52});
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_devinterface = {devinterface_proc, devinterface_create};
ProcDef pc_engsetup_switcher_devinterface_remoteassign = {devinterface_proc, remoteassign_create};

// ================================================================ Editor I/F

ButtonDef bt_editor_if_menu[] = {
    BT_BUTTON(49, "All", "Key Off Mode", BTT_SELECT, BT_GRID(49), EDITOR_IF "#QLX-9444"),
    BT_BUTTON(50, "Specified", "Key Off Mode", BTT_SELECT, BT_GRID(50), EDITOR_IF "#TRZ-6444"),
    BT_END,
};

namespace {

int editorif_create(int) { return 0; }

// The lock test runs on every message that reaches the page, and nothing enables the buttons
// again while the page is up. The page has no lockable entry of its own, and the frame's rule
// takes only the page's own entry: a lock left on the last lockable page does not reach it.
int editorif_proc(int, MsgArg, MsgArg, MsgArg, MsgArg)
{
    if (locked()) EngSetup_Disable({49, 50}, 1);
    return 0;
}

}  // namespace

ProcDef pc_editor_if_menu = {editorif_proc, editorif_create};

// ================================================================ AUX Control

const char AuxControlBusName[SWRDEV_AUXBUSES][10] = {
    "EDIT PVW", "AUX1",  "AUX2",  "AUX3",  "AUX4",  "AUX5",  "AUX6",  "AUX7",  "AUX8",  "AUX9",
    "AUX10",    "AUX11", "AUX12", "AUX13", "AUX14", "AUX15", "AUX16", "AUX17", "AUX18", "AUX19",
    "AUX20",    "AUX21", "AUX22", "AUX23", "AUX24", "AUX25", "AUX26", "AUX27", "AUX28", "AUX29",
    "AUX30",    "AUX31", "AUX32", "AUX33", "AUX34", "AUX35", "AUX36", "AUX37", "AUX38", "AUX39",
    "AUX40",    "AUX41", "AUX42", "AUX43", "AUX44", "AUX45", "AUX46", "AUX47", "AUX48",
};
const char AuxControlRemoteCmd[SWRDEV_REMOTES][10] = {"Remote1", "Remote2", "Remote3", "Remote4"};
const char AuxControlMode[3][10] = {"Enable", "Disable", "Manual"};
char AuxControlRemoteButton[SWRDEV_REMOTES][8];
AuxControlRow AuxControlStatus[SWRDEV_AUXBUSES];
int SwiAuxCtrlRemoteMax = SWRDEV_REMOTES;
int SwiAuxCtrlNowline = 0;

ListDef ls_engsetup_switcher_deviceinterface_auxcontrol[] = {
    LS_ROW(1, 6, 11, 100, 76, LS_COLS("No", "Bus Name", "Remote1", "Remote2", "Remote3", "Remote4"),
           LS_COLS(35, 80, 95, 95, 95, 95), LS_COLS(999), 0, 1, 0, 76, 340, 0),
    LS_END,
};
ListDef ls_engsetup_switcher_deviceinterface_auxcontrol_e[] = {
    LS_ROW(1, 4, 11, 100, 76, LS_COLS("No", "Bus Name", "Remote1", "Remote2"), LS_COLS(35, 80, 95, 95),
           LS_COLS(999), 0, 1, 0, 76, 340, 0),
    LS_END,
};
KnobDef nb_engsetup_switcher_deviceinterface_auxcontrol[] = {
    NB_ROW(1, "No", NBF_INT, 0, 48, K(0), 10),
    NB_END,
};
ButtonDef bt_engsetup_switcher_deviceinterface_auxcontrol[] = {
    BT_BUTTON(33, "Remote1", "Control", BTT_TOGGLE, BT_GRID(33), LAUX "@Control@Remote1#*"),
    BT_BUTTON(34, "Remote2", "Control", BTT_TOGGLE, BT_GRID(34), LAUX "@Control@Remote2#*"),
    BT_BUTTON(35, "Remote3", "Control", BTT_TOGGLE, BT_GRID(35), LAUX "@Control@Remote3#*"),
    BT_BUTTON(36, "Remote4", "Control", BTT_TOGGLE, BT_GRID(36), LAUX "@Control@Remote4#*"),
    BT_BUTTON(49, "Enable", "Control Mode", BTT_SELECT, BT_GRID(49), LAUX "@Control Mode#Enable"),
    BT_BUTTON(50, "Disable", "Control Mode", BTT_SELECT, BT_GRID(50), LAUX "@Control Mode#Disable"),
    BT_BUTTON(51, "Manual", "Control Mode", BTT_SELECT, BT_GRID(51), LAUX "@Control Mode#Manual"),
    BT_END,
};

namespace {

// The port of slot j: Remote1 to Remote4, or Remote3 and Remote4 on type 256.
int auxPort(int slot) { return type256() ? slot + 2 : slot; }
bool auxMarked(int slot) { return IsTrue(AuxControlRemoteButton[slot]); }
bool auxRow(int r) { return r >= 0 && r < SWRDEV_AUXBUSES; }
// The knob counts the buses from 0, as the list's No column does.
const ListKnob kAuxLink = {1, 1, SWRDEV_AUXBUSES, true, 0};

void auxSubs(const char* verb)
{
    for (int b = 0; b < SWRDEV_AUXBUSES; ++b)
        for (int s = 0; s < SwiAuxCtrlRemoteMax; ++s)
            Net_SendCommandFormat("%s %s@%s@%s", verb, AUX, AuxControlBusName[b], AuxControlRemoteCmd[auxPort(s)]);
}

void auxCells()
{
    for (int r = 0; r < SWRDEV_AUXBUSES; ++r) {
        LS_SetData(1, 0, r, AuxControlStatus[r].number);
        LS_SetData(1, 1, r, AuxControlStatus[r].name);
        for (int s = 0; s < SwiAuxCtrlRemoteMax; ++s) LS_SetData(1, 2 + s, r, AuxControlStatus[r].mode[auxPort(s)]);
    }
    LS_RedrawData(1);
}

// Every mode a marked port holds on the now line is lit; several when the ports differ.
void auxModeLamps()
{
    for (int id = 49; id <= 51; ++id) BT_SetStatus(id, BTS_OFF);
    if (!auxRow(SwiAuxCtrlNowline)) return;
    for (int s = 0; s < SwiAuxCtrlRemoteMax; ++s) {
        if (!auxMarked(s)) continue;
        const char* mode = AuxControlStatus[SwiAuxCtrlNowline].mode[auxPort(s)];
        for (int m = 0; m < 3; ++m)
            if (SameText(mode, AuxControlMode[m])) BT_SetStatus(49 + m, BTS_ON);
    }
}

void auxLamps()
{
    char path[160];
    for (int s = 0; s < SwiAuxCtrlRemoteMax; ++s) {
        snprintf(path, sizeof path, "%s@Control@%s", LAUX, AuxControlRemoteCmd[auxPort(s)]);
        EngSetup_Light(path, auxMarked(s) ? "true" : "false");
        if (auxRow(SwiAuxCtrlNowline))
            LS_SetStatus(1, 2 + s, SwiAuxCtrlNowline, auxMarked(s) ? LST_YELLOW : LST_NORMAL);
    }
    LS_RedrawData(1);
    auxModeLamps();
}

// Row r chosen, the list and the knob already on it.
void auxSelect(int r)
{
    if (r != SwiAuxCtrlNowline && auxRow(SwiAuxCtrlNowline))
        for (int s = 0; s < SwiAuxCtrlRemoteMax; ++s) LS_SetStatus(1, 2 + s, SwiAuxCtrlNowline, LST_NORMAL);
    SwiAuxCtrlNowline = r;
    auxLamps();
}

// "<AUX>@<bus>@<port>": exactly six levels, a known bus and the port of a slot.
void auxTally(const char* path, const char* value)
{
    if (!strstr(path, AUX "@") || strstr(path, "LOCAL")) return;
    char buf[CMD_LINE_SIZE];
    snprintf(buf, sizeof buf, "%s", path);
    const char* level[7];
    int n = 0;
    for (char* l = buf; l && n < 7; ++n) {
        level[n] = l;
        if ((l = strchr(l, '@'))) *l++ = 0;
    }
    if (n != 6) return;
    int bus = -1;
    for (int b = 0; b < SWRDEV_AUXBUSES && bus < 0; ++b)
        if (SameText(level[4], AuxControlBusName[b])) bus = b;
    if (bus < 0) return;
    for (int s = 0; s < SwiAuxCtrlRemoteMax; ++s) {
        const int p = auxPort(s);
        if (!SameText(level[5], AuxControlRemoteCmd[p])) continue;
        qlx_strncpy(AuxControlStatus[bus].mode[p], value ? value : "", sizeof AuxControlStatus[bus].mode[p]);
        LS_SetStatus(1, 2 + s, bus, LST_NORMAL);
        if (bus == SwiAuxCtrlNowline) auxModeLamps();
        auxCells();
        auxLamps();
        NB_SetDispVar(1, SwiAuxCtrlNowline);
        return;
    }
}

void auxPress(const char* path, const char* value)
{
    static const char kControl[] = LAUX "@Control@";
    if (strncmp(path, kControl, sizeof kControl - 1) == 0) {
        const char* port = path + sizeof kControl - 1;
        for (int s = 0; s < SwiAuxCtrlRemoteMax; ++s)
            if (SameText(port, AuxControlRemoteCmd[auxPort(s)]))
                qlx_strncpy(AuxControlRemoteButton[s], auxMarked(s) ? "false" : "true", sizeof AuxControlRemoteButton[s]);
        auxLamps();
    } else if (SameText(path, LAUX "@Control Mode") && value && auxRow(SwiAuxCtrlNowline)) {
        bool known = false;
        for (const char* m : AuxControlMode) known = known || SameText(value, m);
        if (!known) return;
        for (int s = 0; s < SwiAuxCtrlRemoteMax; ++s)
            if (auxMarked(s))
                Net_SendCommandFormat("put %s@%s@%s#%s", AUX, AuxControlBusName[SwiAuxCtrlNowline],
                                      AuxControlRemoteCmd[auxPort(s)], value);
        auxModeLamps();
    }
}

int auxcontrol_create(int on)
{
    if (!on) {
        auxSubs("remove");
        return 1;
    }
    SwiAuxCtrlRemoteMax = type256() ? 2 : SWRDEV_REMOTES;
    LS_Create(type256() ? ls_engsetup_switcher_deviceinterface_auxcontrol_e
                        : ls_engsetup_switcher_deviceinterface_auxcontrol,
              0);
    auxSubs("add");
    for (auto& m : AuxControlRemoteButton) qlx_strncpy(m, "false", sizeof m);
    for (int r = 0; r < SWRDEV_AUXBUSES; ++r) {
        snprintf(AuxControlStatus[r].number, sizeof AuxControlStatus[r].number, "%d", r);
        qlx_strncpy(AuxControlStatus[r].name, AuxControlBusName[r], sizeof AuxControlStatus[r].name);
        for (auto& m : AuxControlStatus[r].mode) qlx_strncpy(m, " ", sizeof m);
    }
    LS_SetNData(1, SWRDEV_AUXBUSES);
    SwiAuxCtrlNowline = 0;
    ListKnob_Show(kAuxLink, 0);
    auxCells();
    if (type256()) {
        BT_SetCutoff(33, 1);
        BT_SetCutoff(34, 1);
        BT_SetCaption(35, "Remote1");
        BT_SetCaption(36, "Remote2");
        BT_SetPosition(35, 112, 360, 196, 425);
        BT_SetPosition(36, 210, 360, 294, 425);
    }
    auxLamps();
    EngSetup_LockButtons({33, 34, 35, 36, 49, 50, 51});
    return 0;
}

int auxcontrol_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax) auxTally((const char*)ax, (const char*)bx);
        break;
    case LMSG_BTNSEL:
        if (ax) auxPress((const char*)ax, (const char*)bx);
        break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        if (const int row = ListKnob_Follow(kAuxLink, type, ax, bx); row >= 0) auxSelect(row);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_devinterface_auxcontrol = {auxcontrol_proc, auxcontrol_create};

// ================================================================ FXU Type Setting

char FXU1TypeStr[16], FXU2TypeStr[16];
const char FXUAssignedKeyCmd[] = FXT "@FXU Assigned Key";

ListDef ls_engsetup_switcher_devinf_fxutypesetting[] = {
    LS_ROW(1, 2, 2, 100, 76, LS_COLS("FXU", "Type"), LS_COLS(100, 150), LS_COLS(999), 0, 1, 1, 76, 140, 0),
    LS_END,
};
ButtonDef bt_engsetup_switcher_devinf_fxutypesetting[] = {
    BT_BUTTON(17, "Dedicated", "FXU1 Type", BTT_SELECT, BT_GRID(17), "~@FXU1 Type#Dedicated"),
    BT_BUTTON(18, "SDI", "FXU1 Type", BTT_SELECT, BT_GRID(18), "~@FXU1 Type#SDI"),
    BT_BUTTON(19, "Dedicated", "FXU2 Type", BTT_SELECT, BT_GRID(19), "~@FXU2 Type#Dedicated"),
    BT_BUTTON(20, "SDI", "FXU2 Type", BTT_SELECT, BT_GRID(20), "~@FXU2 Type#SDI"),
    BT_JUMPTO(21, "FXU SDI\nInterface", nullptr, BT_GRID(21), "73370007"),
    BT_BUTTON(33, "Up to\n2 Keys", "FXU Assigned Key per M/E", BTT_SELECT, BT_GRID(33),
              "LOCAL@FXU Assigned Key per M/E#Up to 2 Keys"),
    BT_BUTTON(34, "Up to\n3 Keys", "FXU Assigned Key per M/E", BTT_SELECT, BT_GRID(34),
              "LOCAL@FXU Assigned Key per M/E#Up to 3 Keys"),
    BT_END,
};

namespace {

const char* fxuGroupName(int g)
{
    if (isDualProc_DualLink()) return g == 0 ? "FXU1/FXU2" : "FXU3/FXU4";
    return g == 0 ? "FXU1" : "FXU2";
}

void fxuTypeRows()
{
    LS_SetNData(1, 2);
    LS_SetData(1, 0, 0, fxuGroupName(0));
    LS_SetData(1, 1, 0, FXU1TypeStr);
    LS_SetData(1, 0, 1, fxuGroupName(1));
    LS_SetData(1, 1, 1, FXU2TypeStr);
    LS_RedrawData(1);
}

// The key buttons serve only a pair of one dedicated and one SDI group.
void fxuKeyButtons()
{
    if (!SYS_FmemV6 || locked()) return;
    const bool same = (FXU1TypeStr[0] == 'D' && FXU2TypeStr[0] == 'D') || (FXU1TypeStr[0] == 'S' && FXU2TypeStr[0] == 'S');
    EngSetup_Disable({33, 34}, same ? 1 : 0);
}

int fxutype_create(int on)
{
    if (!on) {
        if (SYS_FmemV6) Net_SendCommandFormat("remove %s", FXUAssignedKeyCmd);
        return 1;
    }
    if (isDualProc_DualLink()) {
        BT_SetGroup(17, "FXU1/FXU2");
        BT_SetGroup(18, "FXU1/FXU2");
        BT_SetGroup(19, "FXU3/FXU4");
        BT_SetGroup(20, "FXU3/FXU4");
    }
    if (SYS_FmemV6) {
        FXU1TypeStr[0] = FXU2TypeStr[0] = 0;
        Net_SendCommandFormat("add %s", FXUAssignedKeyCmd);
    } else {
        BT_SetCutoff(33, 1);
        BT_SetCutoff(34, 1);
    }
    fxuTypeRows();
    EngSetup_LockButtons({17, 18, 19, 20, 33, 34});
    fxuKeyButtons();
    return 0;
}

int fxutype_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const char* path = (const char*)ax;
    const char* value = (const char*)bx;
    if (type == MSG_TALLY && path && value) {
        if (SameText(path, FXT "@FXU1 Type") || SameText(path, FXT "@FXU2 Type")) {
            char* t = path[sizeof FXT "@FXU" - 1] == '1' ? FXU1TypeStr : FXU2TypeStr;
            qlx_strncpy(t, value, sizeof FXU1TypeStr);
            fxuTypeRows();
            fxuKeyButtons();
        } else if (SameText(path, FXUAssignedKeyCmd)) {
            EngSetup_Light("LOCAL@FXU Assigned Key per M/E", value);
        }
    } else if (type == LMSG_BTNSEL && value && SameText(path, "LOCAL@FXU Assigned Key per M/E")) {
        if (SameText(value, "Up to 2 Keys") || SameText(value, "Up to 3 Keys"))
            Net_SendCommandFormat("put %s#%s", FXUAssignedKeyCmd, value);
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_devinf_fxutypesetting = {fxutype_proc, fxutype_create};

// ================================================================ FXU SDI I/F

FxuSdiInfRow FxuSdiInf[SWRDEV_SDI_CHANNELS];
FxuSdiSourceRow FxuSdiAuxBus[SWRDEV_AUXBUSES];
FxuSdiSourceRow FxuSdiReEntry[SWRDEV_REENTRY_ROWS];
int FxuSdiReEntryMax = 80;
int fxusdimode = 0, fxusdisel = 0, fxusdisrcsel = 0;

ListDef ls_engsetup_switcher_devinf_fxutypesetting_fxusdiinf[] = {
    LS_ROW(1, 4, 15, 100, 76, LS_COLS("No", "FXU Ch", "Aux Bus", "Re-Entry"), LS_COLS(25, 90, 80, 80),
           LS_COLS(999), 0, 1, 0, 76, 430, 0),
    LS_ROW(2, 3, 15, 460, 76, LS_COLS("No", "Source", ""), LS_COLS(25, 80, 87), LS_COLS(999), 0, 1, 0, 76, 430, 0),
    LS_END,
};
KnobDef nb_engsetup_switcher_devinf_fxutypesetting_fxusdiinf[] = {
    NB_ROW(1, "FXU Ch No", NBF_INT, 1, 24, K(0), 10),
    NB_ROW(2, "Src No", NBF_INT, 0, 48, K(1), 10),
    NB_END,
};
ButtonDef bt_engsetup_switcher_devinf_fxutypesetting_fxusdiinf[] = {
    BT_BUTTON(49, "Aux Bus", "Select", BTT_SELECT, BT_GRID(49), LSDI "@Select#0"),
    BT_BUTTON(50, "Re-Entry", "Select", BTT_SELECT, BT_GRID(50), LSDI "@Select#1"),
    BT_BUTTON(51, "Set", nullptr, BTT_EXECUTE, BT_GRID(51), LSDI "@Set#*"),
    BT_END,
};

namespace {

const char* const kSdiKind[3] = {"Video", "Key", "Ext In"};
const char kSourceList[] = "Engineering Setup@Panel@Xpt Assign@Source@List";

bool sdiRow(int r) { return r >= 0 && r < SWRDEV_SDI_CHANNELS; }
// The channel list and its knob (channel numbers from 1); the source list and its knob, which
// counts from 0 (the "No Assign" row) over the aux buses or the re-entries of the mode.
const ListKnob kChannelLink = {1, 1, SWRDEV_SDI_CHANNELS, true};
ListKnob sourceLink() { return {2, 2, fxusdimode ? FxuSdiReEntryMax + 1 : SWRDEV_AUXBUSES, true, 0}; }
bool extIn(int r) { return r % 3 == 2; }
int sdiFlag(int g) { return GL_FxuSdiIF[g]; }
int sdiModel(int g) { return GL_FxuModel[g]; }

// Whether channel row r cannot be fed on its group's connection and model.
bool sdiGrey(int r)
{
    const int g = r / 12, model = sdiModel(g);
    if (!sdiFlag(g)) return model == 1 || model == 2 ? !extIn(r) : true;
    if (model == 2) return false;
    if (model == 4) return extIn(r);
    return true;
}

bool groupGrey(int g)
{
    for (int r = g * 12; r < g * 12 + 12; ++r)
        if (!sdiGrey(r)) return false;
    return true;
}

void sdiTables()
{
    for (int r = 0; r < SWRDEV_SDI_CHANNELS; ++r) {
        FxuSdiInfRow& c = FxuSdiInf[r];
        snprintf(c.number, sizeof c.number, "%d", r + 1);
        snprintf(c.name, sizeof c.name, "FXU%d %s", r / 3 + 1, kSdiKind[r % 3]);
    }
    for (int b = 0; b < SWRDEV_AUXBUSES; ++b) {
        snprintf(FxuSdiAuxBus[b].number, sizeof FxuSdiAuxBus[b].number, "%d", b);
        if (b == 0)
            qlx_strncpy(FxuSdiAuxBus[b].name, "No Assign", sizeof FxuSdiAuxBus[b].name);
        else
            snprintf(FxuSdiAuxBus[b].name, sizeof FxuSdiAuxBus[b].name, "Aux%d", b);
        FxuSdiAuxBus[b].source[0] = 0;
    }
    for (int n = 0; n <= FxuSdiReEntryMax && n < SWRDEV_REENTRY_ROWS; ++n) {
        FxuSdiSourceRow& e = FxuSdiReEntry[n];
        snprintf(e.number, sizeof e.number, "%d", n);
        if (n == 0) {
            qlx_strncpy(e.name, "No Assign", sizeof e.name);
            qlx_strncpy(e.source, "No Assign", sizeof e.source);
        } else {
            snprintf(e.name, sizeof e.name, "Primary%d", n);
            const char* name = n - 1 < BUS_XPTSRC_MAX ? BUS_XptSrc[n - 1] : nullptr;
            qlx_strncpy(e.source, name ? name : "", sizeof e.source);
        }
    }
}

void sdiChannelCells()
{
    LS_SetNData(1, SWRDEV_SDI_CHANNELS);
    for (int r = 0; r < SWRDEV_SDI_CHANNELS; ++r) {
        LS_SetData(1, 0, r, FxuSdiInf[r].number);
        LS_SetData(1, 1, r, FxuSdiInf[r].name);
        LS_SetData(1, 2, r, FxuSdiInf[r].auxbus);
        LS_SetData(1, 3, r, FxuSdiInf[r].reentry);
        LS_SetHStatus(1, r, sdiGrey(r) ? LST_GREY : LST_NORMAL);
    }
    LS_RedrawData(1);
}

void sdiSourceCells()
{
    LS_ClearData(2);
    if (fxusdimode == 0) {
        LS_SetNData(2, SWRDEV_AUXBUSES);
        for (int b = 0; b < SWRDEV_AUXBUSES; ++b) {
            LS_SetData(2, 0, b, FxuSdiAuxBus[b].number);
            LS_SetData(2, 1, b, FxuSdiAuxBus[b].name);
        }
        LS_SetHeadStr(2, 2, "");
        NB_SetMinMax(2, 0, SWRDEV_AUXBUSES - 1);
    } else {
        LS_SetNData(2, FxuSdiReEntryMax + 1);
        for (int n = 0; n <= FxuSdiReEntryMax; ++n) {
            LS_SetData(2, 0, n, FxuSdiReEntry[n].number);
            LS_SetData(2, 1, n, FxuSdiReEntry[n].name);
            LS_SetData(2, 2, n, FxuSdiReEntry[n].source);
        }
        LS_SetHeadStr(2, 2, "Source Name");
        NB_SetMinMax(2, 0, FxuSdiReEntryMax);
    }
    ListKnob_Show(sourceLink(), fxusdisrcsel);
    LS_RedrawData(2);
}

// The buttons a channel allows, by its group's connection, model and kind.
void sdiButtons(int r)
{
    if (locked()) return;
    const int g = r / 12, model = sdiModel(g);
    bool aux = false, reentry = false, set = false;
    if (sdiFlag(g)) {
        if ((model == 2 || model == 4) && !extIn(r))
            aux = reentry = set = true;
        else if (model == 2)
            aux = set = true;
    } else if ((model == 1 || model == 2) && extIn(r)) {
        aux = set = true;
    }
    EngSetup_Disable({49}, aux ? 0 : 1);
    EngSetup_Disable({50}, reentry ? 0 : 1);
    EngSetup_Disable({51}, set ? 0 : 1);
}

// Channel row r chosen, the list and the knob already on it.
void sdiSelect(int r)
{
    fxusdisel = r;
    sdiButtons(r);
}

void sdiMode(int mode)
{
    if (mode == fxusdimode) return;
    fxusdimode = mode;
    char v[4];
    snprintf(v, sizeof v, "%d", mode);
    EngSetup_Light(LSDI "@Select", v);
    fxusdisrcsel = 0;
    sdiSourceCells();
}

// "<SDI><mode>@<row>": the channel's aux bus or re-entry text.
void sdiTally(const char* path, const char* value)
{
    static const char kSdi[] = SDI;
    const char* p = path + sizeof kSdi - 1;
    if ((p[0] != '0' && p[0] != '1') || p[1] != '@') return;
    int r = -1, v = -1;
    if (!tallyparse::number(p + 2, 10, &r) || !sdiRow(r) || !value || !tallyparse::number(value, 10, &v)) return;
    FxuSdiInfRow& c = FxuSdiInf[r];
    if (p[0] == '0') {
        if (v < 0 || v >= SWRDEV_AUXBUSES) return;
        qlx_strncpy(c.auxbus, FxuSdiAuxBus[v].name, sizeof c.auxbus);
    } else {
        if (v < 0 || v > FxuSdiReEntryMax) return;
        if (v > 0)
            qlx_strncpy(c.reentry, FxuSdiReEntry[v].name, sizeof c.reentry);
        else
            qlx_strncpy(c.reentry, extIn(r) ? "     --" : "No Assign", sizeof c.reentry);
    }
    LS_RedrawData(1);
}

// "<n>,<?>,<name>,<?>": the crosspoint source name of re-entry n.
void sdiSourceTally(const char* value)
{
    EngSetupFields f(value, 4);
    int n = 0;
    if (!f.ok || !tallyparse::number(f.at(0), 10, &n) || n < 1 || n > FxuSdiReEntryMax) return;
    qlx_strncpy(FxuSdiReEntry[n].source, f.at(2), sizeof FxuSdiReEntry[n].source);
    LS_RedrawData(2);
}

void sdiSubs(const char* verb)
{
    for (int r = 0; r < SWRDEV_SDI_CHANNELS; ++r) {
        Net_SendCommandFormat("%s %s0@%d", verb, SDI, r);
        Net_SendCommandFormat("%s %s1@%d", verb, SDI, r);
    }
}

int fxusdi_create(int on)
{
    if (!on) {
        sdiSubs("remove");
        return 1;
    }
    sdiSubs("add");
    Net_SendCommandFormat("read %s", kSourceList);
    fxusdimode = fxusdisel = fxusdisrcsel = 0;
    FxuSdiReEntryMax = type256() ? 49 : 80;
    for (auto& c : FxuSdiInf) c.auxbus[0] = c.reentry[0] = 0;
    EngSetup_Light(LSDI "@Select", "0");
    sdiTables();
    sdiSourceCells();
    TDL_PutS(428, 240, G_hidariya);
    sdiChannelCells();
    int first = 0;
    if (groupGrey(0)) first = 12;
    if (groupGrey(1) && first == 12) first = 0;
    ListKnob_Show(kChannelLink, first);
    sdiSelect(first);
    EngSetup_LockButtons({49, 50, 51});
    return 0;
}

int fxusdi_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const char* path = (const char*)ax;
    const char* value = (const char*)bx;
    switch (type) {
    case MSG_TALLY:
        if (!path) break;
        if (strncmp(path, SDI, sizeof SDI - 1) == 0)
            sdiTally(path, value);
        else if (SameText(path, kSourceList))
            sdiSourceTally(value);
        break;
    case LMSG_BTNSEL:
        if (SameText(path, LSDI "@Select") && (SameText(value, "0") || SameText(value, "1")))
            sdiMode(value[0] - '0');
        else if (SameText(path, LSDI "@Set") && sdiRow(fxusdisel))
            Net_SendCommandFormat("put %s%d@%d#%d", SDI, fxusdimode, fxusdisel, fxusdisrcsel);
        break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        if (const int row = ListKnob_Follow(kChannelLink, type, ax, bx); row >= 0)
            sdiSelect(row);
        else if (const int src = ListKnob_Take(sourceLink(), type, ax, bx); src >= 0)
            fxusdisrcsel = src;
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_devinf_fxutypesetting_fxusdiinf = {fxusdi_proc, fxusdi_create};

// ================================================================ page rows

const PageRecord PageRows_SwrDeviceInterface[] = {
    PAGE_GROUP_ROW(SWRDEV_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Device Interface"),
                   ENGSETUP_SWITCHER_MAIN(7), PAGE_LS(ls_engsetup_switcher_deviceinterface),
                   PAGE_BT(bt_engsetup_switcher_deviceinterface), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_devinterface)),
    PAGE_GROUP_ROW(SWRDEV_REMOTEASSIGN_PAGE,
                   PAGE_NAMES("Engineering Setup", "Switcher", "Device Interface", "Remote Assign"),
                   ENGSETUP_SWITCHER_SUB(SWRDEV_PAGE, 7), PAGE_LS(ls_engsetup_switcher_deviceinterface_remoteassign),
                   PAGE_BT(bt_engsetup_switcher_deviceinterface_remoteassign), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_devinterface_remoteassign)),
    PAGE_GROUP_ROW(SWRDEV_AUXCONTROL_PAGE,
                   PAGE_NAMES("Engineering Setup", "Switcher", "Device Interface", "AUX Control"),
                   ENGSETUP_SWITCHER_SUB(SWRDEV_PAGE, 7), PAGE_LS(ls_engsetup_switcher_deviceinterface_auxcontrol),
                   PAGE_BT(bt_engsetup_switcher_deviceinterface_auxcontrol),
                   PAGE_NB(nb_engsetup_switcher_deviceinterface_auxcontrol),
                   PAGE_PC(pc_engsetup_switcher_devinterface_auxcontrol)),
    PAGE_GROUP_ROW(SWRDEV_FXUTYPE_PAGE,
                   PAGE_NAMES("Engineering Setup", "Switcher", "Device Interface", "FXU Type Setting"),
                   ENGSETUP_SWITCHER_SUB(SWRDEV_PAGE, 7), PAGE_LS(ls_engsetup_switcher_devinf_fxutypesetting),
                   PAGE_BT(bt_engsetup_switcher_devinf_fxutypesetting), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_devinf_fxutypesetting)),
    PAGE_GROUP_ROW(SWRDEV_FXUSDI_PAGE,
                   PAGE_NAMES("Engineering Setup", "Switcher", "Device Interface", "FXU Type Setting", "FXU SDI I/F"),
                   ENGSETUP_SWITCHER_SUB(SWRDEV_FXUTYPE_PAGE, 7),
                   PAGE_LS(ls_engsetup_switcher_devinf_fxutypesetting_fxusdiinf),
                   PAGE_BT(bt_engsetup_switcher_devinf_fxutypesetting_fxusdiinf),
                   PAGE_NB(nb_engsetup_switcher_devinf_fxutypesetting_fxusdiinf),
                   PAGE_PC(pc_engsetup_switcher_devinf_fxutypesetting_fxusdiinf)),
    PAGE_GROUP_ROW(SWRDEV_EDITORIF_PAGE,
                   PAGE_NAMES("Engineering Setup", "Switcher", "Device Interface", "Editor I/F"),
                   ENGSETUP_SWITCHER_SUB(SWRDEV_PAGE, 7), PAGE_BT(bt_editor_if_menu), PAGE_PC(pc_editor_if_menu)),
    PAGE_ROWS_END,
};
