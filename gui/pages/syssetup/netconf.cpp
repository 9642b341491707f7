// Network Config (0x73110000) and NFS Config (0x73110098). Neither keeps an edited copy: the
// network table only shows what the daemon sends, and each NFS setting is sent when typed and
// shown only when its tally comes back (a value the daemon refuses never shows).
#include "pages/syssetup/netconf.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/files.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/setupkit/engsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Shows the daemon's device table and the NFS share's settings, and turns button touches into
// commands for the daemon. A list tally goes through NetConf_Update into NetConf and from there to
// list 1, while the NFS texts are read straight from the GL_NFS globals whenever one of their
// tallies arrives. Buttons that need consent open a pane first, and the command goes out only when
// the pane's answer comes back to the page's proc. Both pages share the typed-text senders and the
// Define steps, so they also share one Define pane id and one changed flag.
NetConfRow NetConf[NETCONF_ROWS];
const char NetConfCmd[] = "Engineering Setup@System@Network Config@List";
// Ids of the open confirm panes. EngSetup_PaneYes gets their addresses, so each answer is matched
// to the question that was asked.
int NetConfAutoConf_PaneID = 0, NetConfDefine_PaneID = 0;
int NetConfChanged = 0;

namespace {
// These must equal the button table texts without the closing "#*", because the procs recognise a
// touched button by comparing its path with them.
const char kAutoConfig[] = "LOCAL@Engineering Setup@System@Network Config@Auto Config";
const char kDefine[] = "LOCAL@Engineering Setup@System@Network Config@Define";
const char kNfsServer[] = "LOCAL@Engineering Setup@System@Network Config@NFS Server";
const char kNfsMount[] = "LOCAL@Engineering Setup@System@Network Config@NFS Mount";
const char kCfgServer[] = "LOCAL@Engineering Setup@System@Network Config@NFS Config@Server";
const char kCfgMountPoint[] = "LOCAL@Engineering Setup@System@Network Config@NFS Config@Mount Point";
const char kCfgMountOption[] = "LOCAL@Engineering Setup@System@Network Config@NFS Config@Mount Option";
const char kCfgDefault[] = "LOCAL@Engineering Setup@System@Network Config@NFS Config@Default";
const char kCfgDefine[] = "LOCAL@Engineering Setup@System@Network Config@NFS Config@Define";

// One path per setting serves three uses: the read on entry, the put of a typed value, and the
// match of the tally that shows it.
const char kServerPath[] = "Info@System Setup Data@NFS Server";
const char kMountPointPath[] = "Info@System Setup Data@NFS Mount Point";
const char kMountOptionPath[] = "Info@System Setup Data@NFS Mount Option";

// Sent by the Default button together with GL_NFS_DefaultServer. These two are fixed here, while
// the server address comes from a global.
const char kDefaultMountPoint[] = "/qlxfiles";
const char kDefaultMountOption[] = "retrans=5,soft,tcp";
}  // namespace

// ================================================================ tables

ListDef ls_engsetup_system_netconf[] = {
    LS_ROW(1, 5, 11, 100, 76, LS_COLS("Device ID", "Name", "Control LAN", "Data LAN", "Periph LAN"),
           LS_COLS(130, 120, 100, 100, 100), LS_COLS(1, 1, 1, 1, 999), 0, 1, 1, 76, 340, 0),
    LS_ROW(2, 1, 1, 506, 448, LS_COLS("NFS Server Address"), LS_COLS(190), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
// The numbers 33, 38, 51 and 52 are used again in netconf_create and showNfsState to lock or
// disable these buttons, so they have to change together.
ButtonDef bt_engsetup_system_netconf[] = {
    BT_BUTTON(33, "Auto\nConfig", nullptr, BTT_EXECUTE, BT_GRID(33),
              "LOCAL@Engineering Setup@System@Network Config@Auto Config#*"),
    BT_BUTTON(38, "Define", nullptr, BTT_EXECUTE, BT_GRID(38), "LOCAL@Engineering Setup@System@Network Config@Define#*"),
    BT_BUTTON(51, "NFS\nServer", nullptr, BTT_KEYBOARD, BT_GRID(51),
              "LOCAL@Engineering Setup@System@Network Config@NFS Server#*"),
    BT_BUTTON(52, "NFS\nMount", nullptr, BTT_TOGGLE, BT_GRID(52),
              "LOCAL@Engineering Setup@System@Network Config@NFS Mount#*"),
    BT_END,
};

// This list is number 1, as the network table is on the other page. LS calls for list 1 therefore
// mean different tables, and each page's proc must only fill its own.
ListDef ls_engsetup_system_netconf_nfsconf[] = {
    LS_ROW(1, 2, 5, 100, 76, LS_COLS("Item", "Setting"), LS_COLS(180, 419), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
ButtonDef bt_engsetup_system_netconf_nfsconf[] = {
    BT_BUTTON(17, "Server\nAddress", nullptr, BTT_KEYBOARD, BT_GRID(17),
              "LOCAL@Engineering Setup@System@Network Config@NFS Config@Server#*"),
    BT_BUTTON(18, "Shared\nDirectory", nullptr, BTT_KEYBOARD, BT_GRID(18),
              "LOCAL@Engineering Setup@System@Network Config@NFS Config@Mount Point#*"),
    BT_BUTTON(19, "Mount\nOption", nullptr, BTT_KEYBOARD, BT_GRID(19),
              "LOCAL@Engineering Setup@System@Network Config@NFS Config@Mount Option#*"),
    BT_BUTTON(36, "Default", nullptr, BTT_EXECUTE, BT_GRID(36),
              "LOCAL@Engineering Setup@System@Network Config@NFS Config@Default#*"),
    BT_BUTTON(38, "Define", nullptr, BTT_EXECUTE, BT_GRID(38),
              "LOCAL@Engineering Setup@System@Network Config@NFS Config@Define#*"),
    BT_END,
};

// ================================================================ the network table

int NetConf_Update(const char* value)
{
    // The checks run before the first write to the table, so a refused value leaves each row as it
    // was.
    if (!value)
        return -1;
    // The daemon's word for a list that has ended. Zeroing the whole table also makes row 0 free
    // again, which the search below relies on.
    if (strcmp(value, "KILL") == 0) {
        memset(NetConf, 0, sizeof NetConf);
        return -2;
    }
    // The value is const, so the fields are split in a local copy.
    char text[CMD_LINE_SIZE];
    qlx_strncpy(text, value, sizeof text);
    // Six places, so that a value with a sixth field is seen as one and refused rather than
    // kept in the last address.
    char* f[6];
    if (SplitVars(text, f, 6) != 5)
        return -1;
    // The id is cut to the stored width before it is compared. A longer id compared in full would
    // never equal its own cut copy, and each tally for it would take another row.
    char id[sizeof NetConf[0].id];
    qlx_strncpy(id, f[0], sizeof id);
    // An empty id marks a free row, so storing one would hide the rows after it from the search.
    if (!id[0])
        return -1;
    // Stops at the row with this id or at the first free one, which works because used rows have
    // no gaps. With ids "1" and "2" stored, "2" gives row 1 and a new "5" gives row 2.
    int row = 0;
    while (row < NETCONF_ROWS && NetConf[row].id[0] && strcmp(NetConf[row].id, id) != 0)
        ++row;
    // Reached only when all rows are used and none has this id; a known device is still updated in
    // a full table.
    if (row == NETCONF_ROWS)
        return -1;
    NetConfRow& r = NetConf[row];
    qlx_strncpy(r.id, id, sizeof r.id);
    qlx_strncpy(r.name, f[1], sizeof r.name);
    qlx_strncpy(r.control, f[2], sizeof r.control);
    qlx_strncpy(r.data, f[3], sizeof r.data);
    qlx_strncpy(r.peripheral, f[4], sizeof r.peripheral);
    return row;
}

// A null text gives an empty string, and a null or zero-sized buffer is left alone.
void NetConf_TypedText(const char* typed, char* out, unsigned size)
{
    if (!out || size == 0)
        return;
    // One place is kept for the end mark: a size of 32 or more gives 31 characters, a size of 8
    // gives 7.
    const unsigned room = size - 1 < 31 ? size - 1 : 31;
    unsigned n = 0;
    // Dropped characters do not count against the room. The cast is needed because iscntrl is
    // undefined for negative values, which a plain char can hold.
    for (const char* p = typed ? typed : ""; *p && n < room; ++p)
        if (!iscntrl((unsigned char)*p))
            out[n++] = *p;
    out[n] = 0;
}

namespace {

// ================================================================ shared steps

void putTyped(const char* path, const char* typed)
{
    // The 32 bytes match the 31-character limit of NetConf_TypedText. Nothing is stored or redrawn
    // here; the new text appears when the tally calls the page's show function.
    char value[32];
    NetConf_TypedText(typed, value, sizeof value);
    Net_SendCommandFormat("put %s#%s", path, value);
}
void typedServer(const char* text) { putTyped(kServerPath, text); }
void typedMountPoint(const char* text) { putTyped(kMountPointPath, text); }
void typedMountOption(const char* text) { putTyped(kMountOptionPath, text); }

// Used by both pages; the answer arrives in whichever proc is running and leads to runDefine.
void askDefine() { NetConfDefine_PaneID = EngSetup_ConfirmPane("Define", EngSetup_FlashText); }

// The flag is set as soon as the command is sent, without waiting for a result, and netconf_create
// acts on it when the page is left.
void runDefine()
{
    Net_SendCommand("put Engineering Setup@System@Network Config@Define#true");
    NetConfChanged = 1;
    EngSetup_ProgressWindow({"Define", "Wait a moment, please.", 50, 98, 2, nullptr, nullptr});
}

// ================================================================ Network Config

void showRow(int row)
{
    // The cells follow the column order of list 1, and the table row number is also the list line.
    NetConfRow& r = NetConf[row];
    const char* cells[] = {r.id, r.name, r.control, r.data, r.peripheral};
    for (int c = 0; c < 5; ++c)
        LS_SetData(1, c, row, cells[c]);
}

// Called on entry, on a server tally and after a mount or unmount, so the light and the button
// follow GL_NFS_Mounted. The Server button is disabled while the share is mounted or the page is
// locked, so the address cannot be typed under a live mount.
void showNfsState()
{
    LS_SetData(2, 0, 0, GL_NFS_Server);
    LS_RedrawData(2);
    EngSetup_Light(kNfsMount, Bool(GL_NFS_Mounted));
    BT_SetDisable(51, GL_NFS_Mounted || EngSetup_Locked() ? 1 : 0);
}

void runAutoConfig()
{
    Net_SendCommand("put Engineering Setup@System@Network Config@Network Auto Config#true");
    Net_SendCommand("read Engineering Setup@Switcher@SDI I/F@FXU1");
    Net_SendCommand("read Engineering Setup@Switcher@SDI I/F@FXU2");
    EngSetup_ProgressWindow({"Auto Config", "Configuring now...", 100, 30, 1, nullptr, nullptr});
    // Built again, so that the list is subscribed afresh.
    GL_CreatePage = 0x73110000;
}

// The direction comes from the mount state, not from the button's light. The closing showNfsState
// reads that state again, so a failed mount does not leave the light on.
void nfsMount()
{
    RefreshScreen();
    if (GL_NFS_Mounted) {
        NFS_UnMount();
    } else if (NFS_Mount() != 0) {
        PaneMessage_Create("Error", 2, "It failed.\nPlease confirm the server address.");
    }
    showNfsState();
}

int netconf_create(int on)
{
    // Leaving clears the table, so the next visit does not start with rows from this one.
    if (!on) {
        memset(NetConf, 0, sizeof NetConf);
        if (NetConfChanged)
            KW4_CALL(EngSetup_DeviceTypeHook, 0);
        return 1;
    }
    // The remove comes first so that the add starts a new subscription even when an earlier one is
    // still there.
    Net_SendCommandFormat("remove %s", NetConfCmd);
    Net_SendCommandFormat("add %s", NetConfCmd);
    Net_SendCommandFormat("read %s", kServerPath);
    showNfsState();
    EngSetup_LockButtons({33, 38, 51, 52});
    NetConfChanged = 0;
    return 0;
}

int netconf_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (IsPath(ax, NetConfCmd)) {
            // A result of -1 falls through both branches: a refused value leaves the list as it
            // is.
            const int row = NetConf_Update((const char*)bx);
            if (row == -2)
                LS_ClearData(1);
            else if (row >= 0)
                showRow(row);
        }
        if (IsPath(ax, kServerPath))
            showNfsState();
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, kAutoConfig))
            NetConfAutoConf_PaneID = EngSetup_ConfirmPane("Auto Config", EngSetup_SureText);
        else if (IsPath(ax, kDefine))
            askDefine();
        else if (IsPath(ax, kNfsServer))
            CreateWindow(WIN_KEYBOARD, "Server Address", (MsgArg)GL_NFS_Server, (MsgArg)typedServer, 16, 0);
        else if (IsPath(ax, kNfsMount))
            nfsMount();
        break;
    case LMSG_PANEQUIT:
        // Each call compares the answer with one pane id, so at most one of the two actions runs.
        if (EngSetup_PaneYes(ax, bx, &NetConfAutoConf_PaneID))
            runAutoConfig();
        else if (EngSetup_PaneYes(ax, bx, &NetConfDefine_PaneID))
            runDefine();
        break;
    default: break;
    }
    return 0;
}

// ================================================================ NFS Config

void showNfsSettings()
{
    // All three lines are rewritten on any of the three tallies, which keeps the labels and values
    // in step without tracking which one changed.
    static const char* const kItems[] = {"Server Address", "Shared Directory", "Mount Option"};
    const char* values[] = {GL_NFS_Server, GL_NFS_MountPoint, GL_NFS_MountOption};
    for (int r = 0; r < 3; ++r) {
        LS_SetData(1, 0, r, kItems[r]);
        LS_SetData(1, 1, r, values[r]);
    }
    LS_RedrawData(1);
}

int nfsconf_create(int on)
{
    if (!on)
        return 1;
    // Asks for current values first and shows the known ones at once; the tallies then refresh the
    // list.
    Net_SendCommandFormat("read %s", kServerPath);
    Net_SendCommandFormat("read %s", kMountPointPath);
    Net_SendCommandFormat("read %s", kMountOptionPath);
    showNfsSettings();
    EngSetup_LockButtons({17, 18, 19, 36, 38});
    return 0;
}

int nfsconf_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (IsPath(ax, kServerPath) || IsPath(ax, kMountPointPath) || IsPath(ax, kMountOptionPath))
            showNfsSettings();
        break;
    case LMSG_BTNSEL:
        // Its buttons are grey while the page is locked; a touch that reaches here changes
        // nothing.
        if (EngSetup_Locked())
            break;
        if (IsPath(ax, kCfgServer)) {
            CreateWindow(WIN_KEYBOARD, "Server Address", (MsgArg)GL_NFS_Server, (MsgArg)typedServer, 16, 0);
        } else if (IsPath(ax, kCfgMountPoint)) {
            CreateWindow(WIN_KEYBOARD, "Shared Directory", (MsgArg)GL_NFS_MountPoint, (MsgArg)typedMountPoint, 31,
                         0);
        } else if (IsPath(ax, kCfgMountOption)) {
            CreateWindow(WIN_KEYBOARD, "Mount Option", (MsgArg)GL_NFS_MountOption, (MsgArg)typedMountOption, 31,
                         0);
        } else if (IsPath(ax, kCfgDefault)) {
            // Replaces all three settings at once and without a question. Define is not sent
            // along; it stays a separate button.
            Net_SendCommandFormat("put %s#%s", kServerPath, GL_NFS_DefaultServer);
            Net_SendCommandFormat("put %s#%s", kMountPointPath, kDefaultMountPoint);
            Net_SendCommandFormat("put %s#%s", kMountOptionPath, kDefaultMountOption);
        } else if (IsPath(ax, kCfgDefine)) {
            askDefine();
        }
        break;
    case LMSG_PANEQUIT:
        if (EngSetup_PaneYes(ax, bx, &NetConfDefine_PaneID))
            runDefine();
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_system_netconf = {netconf_proc, netconf_create};
ProcDef pc_engsetup_system_netconf_nfsconf = {nfsconf_proc, nfsconf_create};

// The second row names 0x73110000 as its parent page, the same number runAutoConfig uses to
// rebuild the main page.
const PageRecord PageRows_NetConf[] = {
    PAGE_GROUP_ROW(0x73110000, PAGE_NAMES("Engineering Setup", "System", "Network Config"), ENGSETUP_SYSTEM_MAIN(1),
                   PAGE_LS(ls_engsetup_system_netconf), PAGE_BT(bt_engsetup_system_netconf),
                   PAGE_PC(pc_engsetup_system_netconf)),
    PAGE_GROUP_ROW(0x73110098, PAGE_NAMES("Engineering Setup", "System", "Network Config", "NFS Config"),
                   ENGSETUP_SYSTEM_SUB(0x73110000, 1), PAGE_LS(ls_engsetup_system_netconf_nfsconf),
                   PAGE_BT(bt_engsetup_system_netconf_nfsconf), PAGE_PC(pc_engsetup_system_netconf_nfsconf)),
    PAGE_ROWS_END,
};
