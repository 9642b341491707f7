// Engineering Setup > System > System Config (0x73120000): the operation mode of each panel and
// the set-up target; Clear and Execute of everything the assign pages edited.
#include "pages/syssetup/sysconf.h"

#include <cstdio>
#include <cstring>

#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "base/ini.h"
#include "base/message.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/sysconf_tables.h"
#include "util/runner.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Controls the System Config page and applies its edits together with those of the assign pages.
// Entering the page fills the shared SysConf tables and greys the buttons the configuration rules
// out; tallies then update the tables, and a change of the underlying configuration makes the page
// be asked for again. Mode buttons alter only the edited panel rows, while the set-up target
// buttons send at once. After a confirmation SysConf_Execute sends the assignments, waits behind a
// progress pane while the processors restart, and only then sends the operation modes and asks for
// the values afresh.
KW4_HOOK(SysConf_InitialCommand2Hook, int (*)());

// Kept as a macro so the paths below are joined at compile time; the same literals serve the
// button table and the comparisons in sysconf_proc, which must agree.
#define SC "LOCAL@Engineering Setup@System@System Config@"

namespace {
const char kModePath[] = SC "System Operation Mode";
const char kSystem1[] = SC "Setup Target@System1";
const char kSystem2[] = SC "Setup Target@System2";
const char kClear[] = SC "Clear";
const char kExecute[] = SC "Execute";

// Asked in place of the usual reboot question when SysConf_FMDataPortChg is set.
const char kFmRebootText[] =
    "Please confirm no other client(PNL, System\nManager) is connecting to FM Data Port.\nMultiple access will "
    "cause a serious problem\non Frame Memory transfer.\n\nThis operation will cause the system to\nreboot.\n\n"
    "Continue?";
}  // namespace

// ================================================================ tables

// The panel list (list 1) is the same on the three pages; the switcher list (list 2) has two
// FXU columns, or four in the 4-unit layout.
#define SYSCONF_PNL_LIST(report)                                                                                 \
    LS_ROW(1, 6, 4, 100, 84, LS_COLS("Panel", "1st Sw'er", "2nd Sw'er", "Master Panel", "Operation Mode",        \
                                     "Z-Bus Remote"),                                                           \
           LS_COLS(50, 70, 70, 145, 115, 100), LS_COLS(999), 0, 1, report, 0, 0, 0)
#define SYSCONF_SWR_LIST(report)                                                                                 \
    LS_ROW(2, 4, 2, 100, 214, LS_COLS("Switcher", "1st FXU", "2nd FXU", "FM Data Port"), LS_COLS(90, 90, 100, 270), \
           LS_COLS(999), 0, 1, report, 0, 0, 0)
#define SYSCONF_SWR_LIST_4FXU(report)                                                                          \
    LS_ROW(2, 6, 2, 100, 214, LS_COLS("Switcher", "1st FXU", "2nd FXU", "3rd FXU", "4th FXU", "FM Data Port"), \
           LS_COLS(90, 90, 90, 90, 90, 100), LS_COLS(999), 0, 1, report, 0, 0, 0)

// The page rows name an empty list table, and sysconf_create picks between this one and the 4-unit
// one. The argument marks which list has the report flag set: the switcher list here and on Panel
// Assign, the panel list on Switcher Assign.
ListDef ls_engsetup_system_sysconf[] = {SYSCONF_PNL_LIST(0), SYSCONF_SWR_LIST(1), LS_END};
ListDef ls_engsetup_system_sysconf_4fxu[] = {SYSCONF_PNL_LIST(0), SYSCONF_SWR_LIST_4FXU(1), LS_END};
ListDef ls_engsetup_system_sysconf_pnlassign[] = {SYSCONF_PNL_LIST(0), SYSCONF_SWR_LIST(1), LS_END};
ListDef ls_engsetup_system_sysconf_pnlassign_4fxu[] = {SYSCONF_PNL_LIST(0), SYSCONF_SWR_LIST_4FXU(1), LS_END};
ListDef ls_engsetup_system_sysconf_swrassign[] = {SYSCONF_PNL_LIST(1), SYSCONF_SWR_LIST(0), LS_END};
ListDef ls_engsetup_system_sysconf_swrassign_4fxu[] = {SYSCONF_PNL_LIST(1), SYSCONF_SWR_LIST_4FXU(0), LS_END};

ButtonDef bt_engsetup_system_sysconf_none[] = {BT_END};

// Buttons 49 and 50 lead to the assign pages and are missing from lockButtons, so that list does
// not affect them. The other numbers are repeated in the greying functions below and have to be
// kept in step.
ButtonDef bt_engsetup_system_sysconf[] = {
    BT_BUTTON(33, "Single\nProc", "Operation Mode", BTT_SELECT, BT_GRID(33), SC "System Operation Mode#Single Proc"),
    BT_BUTTON(34, "Dual\nProc", "Operation Mode", BTT_SELECT, BT_GRID(34), SC "System Operation Mode#Dual Proc"),
    BT_BUTTON(35, "Single\nSimul", "Operation Mode", BTT_SELECT, BT_GRID(35), SC "System Operation Mode#Single Simul"),
    BT_BUTTON(36, "Dual\nSimul", "Operation Mode", BTT_SELECT, BT_GRID(36), SC "System Operation Mode#Dual Simul"),
    BT_BUTTON(37, "System1", "@Setup Target", BTT_TOGGLE, BT_GRID(37), SC "Setup Target@System1#*"),
    BT_BUTTON(38, "System2", "@Setup Target", BTT_TOGGLE, BT_GRID(38), SC "Setup Target@System2#*"),
    BT_JUMPTO(49, "Panel\nAssign", nullptr, BT_GRID(49), "73120001"),
    BT_JUMPTO(50, "Switcher\nAssign", nullptr, BT_GRID(50), "73120002"),
    BT_BUTTON(53, "Clear", nullptr, BTT_EXECUTE, BT_GRID(53), SC "Clear#*"),
    BT_BUTTON(54, "Execute", nullptr, BTT_EXECUTE, BT_GRID(54), SC "Execute#*"),
    BT_END,
};

// ================================================================ buttons

namespace {

void setButtons()
{
    const int sel = SysConfPnlSelect;
    if (sel >= 0 && sel < SysConfPnlMax) {
        // The mode group shows the edited mode of the selected panel, flagged while it differs
        // from the reported one. Without a valid selection the group is left as it was.
        const SysConfPnlRow& e = SysConfPnl[sel];
        EngSetup_Undecided(kModePath, e.mode, strcmp(e.mode, SysConfPnl_tly[sel].mode) != 0);
    }
    // The set-up target can be picked only with two processors that are not linked as a dual pair.
    // The 4-unit layout is left out because sysconf_create cuts these two buttons off there.
    if (!SysConf9444X && !EngSetup_Locked())
        EngSetup_Disable({37, 38}, SYS_DualProc == 0 || isDualProc_DualLink());
}

// What the configuration rules out, first matching rule.
void greyByConfiguration()
{
    // The order matters, as several conditions can hold together. A dual-processor link leaves
    // only Dual Proc; a single-processor link or 3D mode leaves only Single Proc; target type 256
    // leaves Single Proc and Dual Simul; otherwise just Dual Proc is ruled out. The function runs
    // once, when the page is created.
    if (SysConf9444X)
        EngSetup_Disable({34}, 1);
    else if (isDualProc_DualLink())
        EngSetup_Disable({33, 35, 36}, 1);
    else if (isSingleProc_DualLink() || SYS_3DMode == 1)
        EngSetup_Disable({34, 35, 36}, 1);
    else if (SYS_TargetSwrType == 256)
        EngSetup_Disable({34, 35}, 1);
    else
        EngSetup_Disable({34}, 1);
}

void lockButtons() { EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 53, 54}); }

void pressSetupTarget(int n)
{
    // The target is a pair of bits, 1 for System1 and 2 for System2, and a press flips one of
    // them. With target 3, pressing System1 sends 1 ^ 3 = 2; with target 2 it sends 3. Pressing
    // the one system still selected would give 0, so that press is ignored and at least one stays
    // chosen.
    if (SYS_SetupTarget == n)
        return;
    Net_SendCommandFormat("put %s#%d", SysConfPath_SetupTarget, n ^ SYS_SetupTarget);
}

void clear()
{
    SysConf_Clear();
    setButtons();
}

bool configurationMoved()
{
    // Compares with the values sysconf_create remembered. The lists, the greying and the cut-off
    // buttons were chosen from them, so a difference calls for building the page again and not
    // just a redraw.
    return SYS_RefPnlActiveLine != SysConfSYS_RefPnlActiveLineOld || SYS_TargetSwrType != SysConfSYS_TargetSwrTypeOld ||
           sysconf_is_9444x() != SysConf9444X;
}

// ================================================================ Execute

// The wait's own requests: the start-up sets again once the processors are back, the
// answers read from step 201 on.
void executePump(int step, void*)
{
    // Called for the steps of the progress pane. The first two branches each fire at a single step
    // to repeat a start-up set; on the other steps after the first set, incoming answers are
    // processed, so the tables can fill while the pane is still open.
    if (step == SYSCONF_EXEC_INITIAL0_STEP)
        KW4_CALL(EngSetup_InitialCommand0Hook, 0);
    else if (step == SYSCONF_EXEC_INITIAL1_STEP)
        KW4_CALL(EngSetup_InitialCommand1Hook, 0);
    else if (step > SYSCONF_EXEC_INITIAL0_STEP)
        ReceiveCommand_Management();
}

int executeYes(MsgArg) { return SysConf_Execute(); }

void askExecute()
{
    EngSetup_ConfirmWindow("System Config", SysConf_FMDataPortChg ? kFmRebootText : EngSetup_RebootText, executeYes);
}

}  // namespace

int SysConf_Execute()
{
    // The row count is taken before the tally rows and SysConfSwrMax are reset further down, so
    // both switcher loops cover the same rows.
    const int swrRows = SysConf_SwrRows();
    if (!SysConf9444X) {
        // The reported ports are blanked first, and the reads at the end ask for them again. In
        // the 4-unit layout this whole block is skipped and no port is sent.
        for (SysConfSwrRow& t : SysConfSwr_tly)
            t.fmport[0] = 0;
        for (int r = 0; r < swrRows; ++r)
            Net_SendCommandFormat("put %sSWR%d#%d,1", SysConfPath_FMDataPort, GetSwrID_by_Name(SysConfSwr[r].name),
                                  strcmp(SysConfSwr[r].fmport, SysConfFmDataPortStr[1]) == 0 ? 1 : 0);
    }
    Net_SendCommand("put Engineering Setup@System@Network Config@Define#true");
    // Flushes the queue so that the network definition leaves before the assignments are queued.
    Net_SendCommandQueue();
    for (int r = 0; r < SysConfPnlMax && r < SYSCONF_PNL_ROWS; ++r) {
        const SysConfPnlRow& e = SysConfPnl[r];
        // One line per panel: its number, its two switcher numbers, then the Network, Tally and
        // GPI roles as separate booleans.
        Net_SendCommandFormat("put %s#%d,%d,%d,%s,%s,%s", SysConfPath_PanelAssign, GetPnlID_by_Name(e.name),
                              GetSwrID_by_Name(e.sw1), GetSwrID_by_Name(e.sw2), Bool(SysConf_HasRole(e, "Network")),
                              Bool(SysConf_HasRole(e, "Tally")), Bool(SysConf_HasRole(e, "GPI")));
    }
    const int sel = SysConfPnlSelect;
    // The remote setting comes from the selected panel row alone, and is sent only if its text
    // contains "Mode".
    if (sel >= 0 && sel < SysConfPnlMax && strstr(SysConfPnl[sel].remote, "Mode"))
        Net_SendCommandFormat("put %s#%s", SysConfPath_ZBusRemote, SysConfPnl[sel].remote);
    // The reported switcher rows are emptied, as the assignments sent next make them out of date.
    // The edited rows in SysConfSwr remain untouched, and the loop below reads from those.
    for (SysConfSwrRow& t : SysConfSwr_tly) {
        t.name[0] = 0;
        for (char* f : t.fxu)
            f[0] = 0;
    }
    SysConfSwrMax = 0;
    SYS_ConfigChange = 0;
    for (int r = 0; r < swrRows; ++r) {
        const SysConfSwrRow& e = SysConfSwr[r];
        const int s = GetSwrID_by_Name(e.name);
        int fxu[SYSCONF_FXUS];
        for (int f = 0; f < SYSCONF_FXUS; ++f)
            fxu[f] = GetFxuID_by_Name(e.fxu[f]);
        // The 4-unit layout sends five numbers for every switcher: SWR1 with up to four effects
        // units, the others with two and 0,0 as filler. The normal layout sends three. With units
        // 1 and 2 on switcher 2, the value is 2,1,2,0,0 in the first case and 2,1,2 in the second.
        if (SysConf9444X && strcmp(e.name, "SWR1") == 0)
            Net_SendCommandFormat("put %s#%d,%d,%d,%d,%d", SysConfPath_SwitcherAssign, s, fxu[0], fxu[1], fxu[2], fxu[3]);
        else if (SysConf9444X)
            Net_SendCommandFormat("put %s#%d,%d,%d,0,0", SysConfPath_SwitcherAssign, s, fxu[0], fxu[1]);
        else
            Net_SendCommandFormat("put %s#%d,%d,%d", SysConfPath_SwitcherAssign, s, fxu[0], fxu[1]);
    }
    SysConfSwrNext = 0;
    Net_SendCommand("put Engineering Setup@System@System Config@Execute#true");

    // The "Initial Read" pane stays closed while the processors restart.
    const int popupDisable = GL_InitialReadPopupDisable;
    GL_InitialReadPopupDisable = 1;
    EngSetupProgress wait = {};
    wait.title = "System Config";
    wait.text = "Configuring now...";
    wait.steps = SYSCONF_EXEC_STEPS;
    wait.delayMs = SYSCONF_EXEC_DELAY_MS;
    // Multiplier and divisor together give fractions of a percent per step: step 110 shows 110 * 2
    // / 11 = 20 percent, and 100 is reached at step 550. Both need adjusting if SYSCONF_EXEC_STEPS
    // changes.
    wait.percentPerStep = 2;  // step / 5.5
    wait.percentDivisor = 11;
    wait.stepText = "";
    wait.pump = executePump;
    // The pane runs the whole wait, calling executePump along the way. What follows relies on the
    // wait being over, since the operation modes are meant for processors that have restarted.
    EngSetup_ProgressPane(wait);
    KW4_CALL(SysConf_InitialCommand2Hook, 0);

    const char* mine = SysConf_MyPnlName();
    for (int r = 0; r < SysConfPnlMax && r < SYSCONF_PNL_ROWS; ++r) {
        const SysConfPnlRow& e = SysConfPnl[r];
        const bool threeG = SysConf9444X && strcmp(e.sw1, "SWR1") == 0 && SYS_RefSwrActiveLine == 6 &&
                            strcmp(e.mode, "Single Proc") == 0;
        Net_SendCommandFormat("put %s%s#%s", SysConfPath_OperationMode, e.name, threeG ? "Single Proc 3G" : e.mode);
        // The set-up target is sent for my own panel only: 3, both systems, for Dual Proc and Dual
        // Simul, and 1 for the single modes.
        if (strcmp(SysConfPnl_tly[r].name, mine) == 0)
            Net_SendCommandFormat("put %s#%d", SysConfPath_SetupTarget, strstr(e.mode, "Dual") ? 3 : 1);
    }
    // Goes on receiving and flushing for a while, so the mode commands get out and their first
    // answers are handled while the popup is still suppressed.
    for (int s = 0; s < SYSCONF_EXEC_TAIL_STEPS; ++s) {
        ReceiveCommand_Management();
        Net_SendCommandQueue();
        Kw4_Delay(SYSCONF_EXEC_TAIL_DELAY_MS);
    }
    // Puts back the saved value and not a plain 0, so a popup that was already disabled stays
    // disabled. An early return added between the two assignments would leave it switched off.
    GL_InitialReadPopupDisable = popupDisable;

    Net_SendCommandFormat("read %sSWR1", SysConfPath_FMDataPort);
    Net_SendCommandFormat("read %sSWR2", SysConfPath_FMDataPort);
    Net_SendCommandFormat("read %s", SysConfPath_PanelAssign);
    Net_SendCommandFormat("read %s", SysConfPath_SwitcherAssign);
    Net_SendCommandFormat("read %s%s", SysConfPath_OperationMode, mine);
    // The start-up set of the wait subscribed the remote status a second time.
    Net_SendCommandFormat("remove %s", SysConfPath_ZBusRemote);
    return 0;
}

// ================================================================ controller

namespace {

int sysconf_create(int on)
{
    if (!on)
        return 1;
    // The layout flag comes first, because the choice of list table, the greying and the cut-offs
    // below all read it. The tables must likewise be read before the lists are shown and marked.
    SysConf9444X = sysconf_is_9444x();
    LS_Create(SysConf9444X ? ls_engsetup_system_sysconf_4fxu : ls_engsetup_system_sysconf, 0);
    SysConf_ReadTables(true);
    SysConf_ShowLists();
    SysConf_MarkPnl();
    SysConf_MarkSwr();
    SysConf_ClampPnlSelect(true);
    setButtons();
    greyByConfiguration();
    // Remembered for configurationMoved, which compares each later tally against these two and the
    // layout flag.
    SysConfSYS_RefPnlActiveLineOld = SYS_RefPnlActiveLine;
    SysConfSYS_TargetSwrTypeOld = SYS_TargetSwrType;
    lockButtons();
    // The 4-unit layout offers neither the simul modes nor a set-up target, so those four buttons
    // are cut off instead of greyed.
    if (SysConf9444X)
        for (int id : {35, 36, 37, 38})
            BT_SetCutoff(id, 1);
    return 0;
}

int sysconf_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        const char* path = (const char*)ax;
        const char* value = (const char*)bx;
        if (!path || !value)
            return 0;
        // Each tally is offered to all six handlers in turn. Only the operation mode handler's
        // result is used here, because the mode buttons depend on the reported mode as well as on
        // the edited one.
        SysConfTly_PanelAssign(path, value);
        SysConfTly_SwitcherAssign(path, value);
        if (SysConfTly_OperationMode(path, value))
            setButtons();
        SysConfTly_SetupTarget(path, value);
        SysConfTly_ZBusRemote(path, value);
        SysConfTly_FMDataPort(path, value);
        if (configurationMoved())
            Page_AskAgain();
        return 0;
    }
    case LMSG_LISTSEL:
        if ((int)ax == SYSCONF_LIST_PNL && (int)bx >= 0 && (int)bx < SysConfPnlMax) {
            SysConfPnlSelect = (int)bx;
            setButtons();
        }
        return 0;
    case LMSG_LISTAREASEL:
        // Touching a list area leads to the page that edits it: the panel list to Panel Assign,
        // the switcher list to Switcher Assign.
        if ((int)ax == SYSCONF_LIST_PNL)
            GL_CreatePage = SYSCONF_PNLASSIGN_PAGE;
        else if ((int)ax == SYSCONF_LIST_SWR)
            GL_CreatePage = SYSCONF_SWRASSIGN_PAGE;
        return 0;
    case LMSG_BTNSEL:
        if (IsPath(ax, kModePath)) {
            const int sel = SysConfPnlSelect;
            if (sel >= 0 && sel < SysConfPnlMax && bx) {
                // Changes the edited row only. The new mode is marked against the reported one and
                // goes out with SysConf_Execute.
                qlx_strncpy(SysConfPnl[sel].mode, (const char*)bx, sizeof SysConfPnl[sel].mode);
                SysConf_MarkPnl();
                setButtons();
            }
        } else if (IsPath(ax, kSystem1)) {
            pressSetupTarget(1);
        } else if (IsPath(ax, kSystem2)) {
            pressSetupTarget(2);
        } else if (IsPath(ax, kClear)) {
            clear();
        } else if (IsPath(ax, kExecute)) {
            askExecute();
        }
        (void)cx;
        return 0;
    default:
        return 0;
    }
}

}  // namespace

ProcDef pc_engsetup_system_sysconf = {sysconf_proc, sysconf_create};

// ================================================================ page rows

const PageRecord PageRows_SysConf[] = {
    PAGE_GROUP_ROW(SYSCONF_PAGE, PAGE_NAMES("Engineering Setup", "System", "System Config"), ENGSETUP_SYSTEM_MAIN(2),
                   PAGE_LS(ls_non), PAGE_BT(bt_engsetup_system_sysconf), PAGE_PC(pc_engsetup_system_sysconf)),
    PAGE_GROUP_ROW(SYSCONF_PNLASSIGN_PAGE, PAGE_NAMES("Engineering Setup", "System", "System Config", "Panel Assign"),
                   ENGSETUP_SYSTEM_SUB(SYSCONF_PAGE, 2), PAGE_LS(ls_non), PAGE_BT(bt_engsetup_system_sysconf_pnlassign),
                   PAGE_PC(pc_engsetup_system_sysconf_pnlassign)),
    // Its buttons follow the layout: the page makes them itself over the empty table.
    PAGE_GROUP_ROW(SYSCONF_SWRASSIGN_PAGE,
                   PAGE_NAMES("Engineering Setup", "System", "System Config", "Switcher Assign"),
                   ENGSETUP_SYSTEM_SUB(SYSCONF_PAGE, 2), PAGE_LS(ls_non), PAGE_BT(bt_engsetup_system_sysconf_none),
                   PAGE_NB(nb_engsetup_system_sysconf_swrassign),
                   PAGE_PC(pc_engsetup_system_sysconf_swrassign)),
    PAGE_ROWS_END,
};
