// The sub-pages of System Config: Panel Assign (0x73120001) chooses each panel's switchers,
// master roles and the Z-Bus remote status; Switcher Assign (0x73120002) each switcher's
// effects units and FM data port. Both edit only the edited copies; System Config executes.
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/ini.h"
#include "draw/pane.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/sysconf.h"
#include "pages/syssetup/sysconf_tables.h"
#include "util/runner.h"
#include "widgets/bt_special.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Each button's path is this prefix joined by the preprocessor to "item#value". The kPa and kSa
// constants below are built from the same prefixes, and the procs compare incoming paths with
// them, so a changed text has to change in both places.
#define PA "LOCAL@Engineering Setup@System@System Config@Panel Assign@"
#define SA "LOCAL@Engineering Setup@System@System Config@Switcher Assign@"
#define BT_NEXTVER bt_sel_normal_nextver, bt_drw_normal_nextver, bt_tly_normal
#define BT_ZBUS bt_sel_normal, bt_drw_zbus_remote, bt_tly_normal

// ================================================================ tables

ButtonDef bt_engsetup_system_sysconf_pnlassign[] = {
    BT_BUTTON(33, "SWR1", "1st Switcher", BTT_SELECT, BT_GRID(33), PA "1st Switcher#SWR1"),
    BT_BUTTON(34, "SWR2", "1st Switcher", BTT_SELECT, BT_GRID(34), PA "1st Switcher#SWR2"),
    BT_BUTTON(35, "Network\nMaster", nullptr, BTT_TOGGLE, BT_GRID(35), PA "Network Master#*"),
    BT_BUTTON(36, "Tally\nMaster", nullptr, BTT_TOGGLE, BT_GRID(36), PA "Tally Master#*"),
    BT_ROW(37, "GPI\nMaster", nullptr, BTT_TOGGLE, BT_GRID(37), BT_NEXTVER, 0, 0, PA "GPI Master#*"),
    BT_BUTTON(49, "SWR1", "2nd Switcher", BTT_SELECT, BT_GRID(49), PA "2nd Switcher#SWR1"),
    BT_BUTTON(50, "SWR2", "2nd Switcher", BTT_SELECT, BT_GRID(50), PA "2nd Switcher#SWR2"),
    BT_ROW(51, "Mode1", "Z-Bus Remote Sw'er Status", BTT_SELECT, BT_GRID(51), BT_ZBUS, 0, 0, PA "ZBusRemote#Mode1"),
    BT_ROW(52, "Mode2", "Z-Bus Remote Sw'er Status", BTT_SELECT, BT_GRID(52), BT_ZBUS, 0, 0, PA "ZBusRemote#Mode2"),
    BT_END,
};

// Two groups of exclusive choices: ids 33 to 36 pick the 1st unit, 49 to 52 the 2nd. The ids come
// back as plain numbers in the disable lists of setSwitcherButtonsNormal, so renumbering a button
// here means changing those lists too.
ButtonDef bt_engsetup_system_sysconf_swrassign[] = {
    BT_BUTTON(33, "FXU1", "1st FXU", BTT_SELECT_CLEAR, BT_GRID(33), SA "1st FXU#FXU1"),
    BT_BUTTON(34, "FXU2", "1st FXU", BTT_SELECT_CLEAR, BT_GRID(34), SA "1st FXU#FXU2"),
    BT_BUTTON(35, "FXU3", "1st FXU", BTT_SELECT_CLEAR, BT_GRID(35), SA "1st FXU#FXU3"),
    BT_BUTTON(36, "FXU4", "1st FXU", BTT_SELECT_CLEAR, BT_GRID(36), SA "1st FXU#FXU4"),
    BT_BUTTON(49, "FXU1", "2nd FXU", BTT_SELECT_CLEAR, BT_GRID(49), SA "2nd FXU#FXU1"),
    BT_BUTTON(50, "FXU2", "2nd FXU", BTT_SELECT_CLEAR, BT_GRID(50), SA "2nd FXU#FXU2"),
    BT_BUTTON(51, "FXU3", "2nd FXU", BTT_SELECT_CLEAR, BT_GRID(51), SA "2nd FXU#FXU3"),
    BT_BUTTON(52, "FXU4", "2nd FXU", BTT_SELECT_CLEAR, BT_GRID(52), SA "2nd FXU#FXU4"),
    BT_BUTTON(53, "FM Data\nPort Enbl", nullptr, BTT_TOGGLE, BT_GRID(53), SA "FM Data Port Enable#*"),
    BT_END,
};

// One toggle per unit instead of two groups. The ids 33 to 36 must stay consecutive and in unit
// order, because toggleUnit4 finds the button of unit n as 33 + n.
ButtonDef bt_engsetup_system_sysconf_swrassign_4fxu[] = {
    BT_BUTTON(33, "FXU1\n(1st FXU)", "FXU", BTT_TOGGLE, BT_GRID(33), SA "FXU1#*"),
    BT_BUTTON(34, "FXU2\n(2nd FXU)", "FXU", BTT_TOGGLE, BT_GRID(34), SA "FXU2#*"),
    BT_BUTTON(35, "FXU3\n(3rd FXU)", "FXU", BTT_TOGGLE, BT_GRID(35), SA "FXU3#*"),
    BT_BUTTON(36, "FXU4\n(4th FXU)", "FXU", BTT_TOGGLE, BT_GRID(36), SA "FXU4#*"),
    BT_BUTTON(53, "FM Data\nPort Enbl", nullptr, BTT_TOGGLE, BT_GRID(53), SA "FM Data Port Enable#*"),
    BT_END,
};

// The range starts as 1 to 1; swrassign_proc widens it once the number of reported switchers is
// known.
KnobDef nb_engsetup_system_sysconf_swrassign[] = {
    NB_ROW(1, "Switcher", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_END,
};

namespace {

// The text that stands for "no switcher" and "no unit" in the tables. It is compared as text, so
// it has to match what the tallies give for number 0.
const char* const kNone = "--";


// The size comes from the array type, so this takes a real array field and not a char pointer.
// Loops that walk rows through a char* therefore call qlx_strncpy with the size written out.
template <size_t N>
void put(char (&dst)[N], const char* src)
{
    qlx_strncpy(dst, src, N);
}

// The selected panel row, null when none.
SysConfPnlRow* selectedPanel()
{
    // The selection is -1 while there is no row, and the row count is checked against the array
    // size as well. The edit functions below rely on the null result to do nothing.
    const int p = SysConfPnlSelect;
    return p >= 0 && p < SysConfPnlMax && p < SYSCONF_PNL_ROWS ? &SysConfPnl[p] : nullptr;
}

// The switcher list shows every edited row in use.
void showSwitchers()
{
    // Covers the reported rows and a row that exists only in the edits. The line count is set
    // afterwards, so the list also gets shorter when secondSwitcher drops its extra row.
    for (int r = 0; r < SysConf_SwrRows(); ++r)
        SysConf_ShowSwrRow(r);
    LS_SetNData(SYSCONF_LIST_SWR, SysConf_SwrRows());
}

// An edit of a panel's switchers can change both tables, so both lists have their difference marks
// worked out again.
void markBoth()
{
    SysConf_MarkPnl();
    SysConf_MarkSwr();
}

// ================================================================ Panel Assign

const char kPaSw1[] = PA "1st Switcher";
const char kPaSw2[] = PA "2nd Switcher";
const char kPaRemote[] = PA "ZBusRemote";
// The order is shared with kRoles: index k means the same role in both, and masterRole takes that
// index.
const char* const kPaRolePaths[3] = {PA "Network Master", PA "Tally Master", PA "GPI Master"};
const char* const kRoles[3] = {"Network", "Tally", "GPI"};

// A switcher row of no tally: no units, the FM data port as GL_FMDataPortDisable has it.
SysConfSwrRow fresh(const char* name)
{
    // Zeroed first, so the bytes after the short texts are defined; then the units are set to
    // "--". As the row has no tally of its own name, the pages mark its units as changed.
    SysConfSwrRow r = {};
    put(r.name, name);
    for (char* f : r.fxu)
        qlx_strncpy(f, kNone, 16);
    put(r.fmport, SysConf_DerivedFmPort(name));
    return r;
}

// Any name but "SWR1" gives "SWR1", so "--" does too.
const char* other(const char* name) { return SameText(name, "SWR1") ? "SWR2" : "SWR1"; }

// Lights the buttons from the edited row and shows a value as undecided while it differs from the
// tally. It has to run after a selection change, an edit or a panel tally, since the buttons do
// not follow the table by themselves.
void setPanelButtons()
{
    SysConfPnlRow* p = selectedPanel();
    if (!p)
        return;
    // Panel rows stand at the same index in both copies, so no search by name is needed here,
    // unlike for the switcher rows.
    const SysConfPnlRow& t = SysConfPnl_tly[SysConfPnlSelect];
    EngSetup_Undecided(kPaSw1, p->sw1, !SameText(p->sw1, t.sw1));
    EngSetup_Undecided(kPaSw2, p->sw2, !SameText(p->sw2, t.sw2));
    // The whole master text is compared, not the single role. With "Network, Tally" edited against
    // a reported "Network", all three role buttons turn undecided, Network included.
    for (int k = 0; k < 3; ++k)
        EngSetup_Undecided(kPaRolePaths[k], Bool(SysConf_HasRole(*p, kRoles[k])), !SameText(p->master, t.master));
    // The Z-Bus status can be chosen only while the selected panel holds the Tally role in the
    // edits, so taking that role away greys the two buttons at once.
    EngSetup_Disable({51, 52}, !SysConf_HasRole(*p, "Tally") || EngSetup_Locked());
}

// Kept apart from setPanelButtons because the remote status has its own tally; the proc refreshes
// just the group whose handler took the tally.
void setRemoteButtons()
{
    SysConfPnlRow* p = selectedPanel();
    if (!p)
        return;
    EngSetup_Undecided(kPaRemote, p->remote, !SameText(p->remote, SysConfPnl_tly[SysConfPnlSelect].remote));
}

void afterPanelEdit()
{
    markBoth();
    setPanelButtons();
}

// Sets the selected panel's 1st switcher and makes row 0 of the switcher table match. Pressing the
// present value changes nothing, so a 1st switcher cannot be cleared.
void firstSwitcher(const char* v)
{
    SysConfPnlRow* p = selectedPanel();
    if (!p || SameText(p->sw1, v))
        return;
    // Choosing the present 2nd switcher swaps the two: SWR1 and SWR2 become SWR2 and SWR1. sw2
    // must be written first, while sw1 still holds the old name. The switcher rows stay as they
    // are, since the same two are in use.
    if (SameText(p->sw2, v)) {
        put(p->sw2, p->sw1);
        put(p->sw1, v);
    } else {
        const int n = SysConfSwrMax;
        // With one switcher reported, the row is taken from the tally if it is the chosen one and
        // otherwise made new. With more, the reported row of that name is used, and row 0 stays
        // unchanged when there is none.
        if (n == 1)
            SysConfSwr[0] = SameText(SysConfSwr_tly[0].name, v) ? SysConfSwr_tly[0] : fresh(v);
        else if (const int j = SysConf_FindSwrTly(v); j >= 0)
            SysConfSwr[0] = SysConfSwr_tly[j];
        put(p->sw1, v);
    }
    showSwitchers();
    afterPanelEdit();
}

// Sets, moves or clears the selected panel's 2nd switcher. Besides the panel's text it keeps the
// switcher table in step: a row may be brought in from the tally, made new, or blanked, depending
// on how many switchers are reported (n) and whether the edits already hold an extra row
// (SysConfSwrNext).
void secondSwitcher(const char* v)
{
    SysConfPnlRow* p = selectedPanel();
    if (!p)
        return;
    SysConfSwrRow& e0 = SysConfSwr[0];
    SysConfSwrRow& e1 = SysConfSwr[1];
    const int n = SysConfSwrMax;
    if (SameText(p->sw2, v)) {
        // Pressed again: no 2nd switcher, and its row goes.
        put(p->sw2, kNone);
        // The row to drop may be row 0, after the switchers have changed places. Then row 1 is
        // moved up first, so that the remaining switcher ends in row 0 and the blank in row 1.
        if (!SameText(e1.name, v))
            e0 = e1;
        e1 = SysConfSwrRow{};
        // With one switcher reported this shortens the list to one line. With two reported the
        // count stays 2 and the second line is shown empty.
        SysConfSwrNext = 0;
    } else {
        // The same switcher cannot be both 1st and 2nd. With SWR1 and SWR2, pressing SWR1 as 2nd
        // moves SWR2 to 1st. With SWR1 and "--", the 1st becomes SWR2 through other().
        if (SameText(p->sw1, v))
            put(p->sw1, !SameText(p->sw2, kNone) ? p->sw2 : other(v));
        // Two switchers are reported and the panel used one: the second row comes back from the
        // tally. sw2 is tested here before it is written, since its old value decides the case.
        if (n == 2 && SameText(p->sw2, kNone)) {
            put(p->sw2, v);
            const int j = SysConf_FindSwrTly(v);
            if (j >= 0) {
                e1 = SysConfSwr_tly[j];
                // firstSwitcher may have put this same switcher in row 0. Row 0 then takes the
                // other reported row: j 0 gives row 1, j 1 gives row 0.
                if (SameText(e1.name, e0.name))
                    e0 = SysConfSwr_tly[j == 0 ? 1 : 0];
            }
            // A unit serves one switcher only.
            for (char* f1 : e1.fxu)
                for (const char* f0 : e0.fxu)
                    if (SameText(f1, f0))
                        qlx_strncpy(f1, kNone, 16);
        } else {
            // From here the panel already had a 2nd switcher, or the number reported is not two.
            put(p->sw2, v);
            // Row 1 must become the switcher that row 0 is not. Reported SWR1 with SWR1 in row 0:
            // pressing SWR2 gives false and false, so a new SWR2 row is made. Reported SWR1 with
            // SWR2 in row 0: pressing SWR1 gives true and false, so the reported SWR1 row is used.
            if (n == 1 && SysConfSwrNext == 0) {
                const bool t0 = SameText(SysConfSwr_tly[0].name, v), own = SameText(e0.name, v);
                e1 = t0 != own ? SysConfSwr_tly[0] : fresh(other(e0.name));
                // Counts the row that exists only in the edits, so that SysConf_SwrRows gives 2
                // and the lists, marks and selection reach it.
                SysConfSwrNext = 1;
            } else if (n != 1) {
                if (e1.name[0]) {
                    SysConfSwrNext = 0;
                } else {
                    // Row 1 is blank and is filled from the tally: the row named v, or, when row 0
                    // already holds v, the first reported row with another name.
                    int j = -1;
                    for (int r = 0; r < n && j < 0; ++r)
                        if (SameText(e0.name, v) ? !SameText(SysConfSwr_tly[r].name, v) : SameText(SysConfSwr_tly[r].name, v))
                            j = r;
                    if (j >= 0)
                        e1 = SysConfSwr_tly[j];
                }
            }
        }
    }
    // The cells are written before the marks, which afterPanelEdit works out from the changed
    // rows.
    showSwitchers();
    afterPanelEdit();
}

// Gives role kind to the selected panel, or takes it away when that panel has it. The holders of
// all three roles are read from the master texts, one entry is changed, and the texts of all rows
// are written anew, so a role ends with one panel at most.
void masterRole(int kind)
{
    SysConfPnlRow* p = selectedPanel();
    if (!p)
        return;
    int holder[3];
    for (int k = 0; k < 3; ++k) {
        holder[k] = -1;
        for (int r = 0; r < SysConfPnlMax && r < SYSCONF_PNL_ROWS; ++r)
            if (SysConf_HasRole(SysConfPnl[r], kRoles[k]))
                holder[k] = r;
    }
    // A press on the panel that holds the role leaves the role with no panel.
    if (holder[kind] == SysConfPnlSelect) {
        holder[kind] = -1;
    } else {
        // Refused before any master text is touched, so the table and the buttons stay as they
        // were.
        if (kind == 1 && SameText(p->name, "PNL4")) {
            PaneMessage_Create("Refused", 2, "PNL4 cannot be set to Tally Master.");
            return;
        }
        holder[kind] = SysConfPnlSelect;
    }
    // Example: row 0 has "Network, Tally" and Tally is pressed for row 1; row 0 becomes "Network"
    // and row 1 "Tally". The role order and the ", " must match what SysConfTly_PanelAssign
    // builds, because the two texts are compared as a whole.
    for (int r = 0; r < SysConfPnlMax && r < SYSCONF_PNL_ROWS; ++r) {
        char* m = SysConfPnl[r].master;
        m[0] = 0;
        for (int k = 0; k < 3; ++k)
            if (holder[k] == r) {
                if (m[0])
                    qlx_strncat(m, ", ", sizeof SysConfPnl[r].master);
                qlx_strncat(m, kRoles[k], sizeof SysConfPnl[r].master);
            }
    }
    SysConf_MarkPnl();
    setPanelButtons();
}

// The status is one setting for the whole system: a selected panel is required, but the value goes
// into every panel row. The size 6 holds "Mode1" and its end, as in the tally handler.
void remoteStatus(const char* v)
{
    if (!selectedPanel())
        return;
    for (int r = 0; r < SysConfPnlMax && r < SYSCONF_PNL_ROWS; ++r)
        qlx_strncpy(SysConfPnl[r].remote, v, 6);
    SysConf_MarkPnl();
    setRemoteButtons();
}

// Builds the page when on is set; otherwise there is nothing to undo and it returns 1. It shows
// what the tables already hold, while the answers to the reads arrive later as tallies in
// pnlassign_proc.
int pnlassign_create(int on)
{
    if (!on)
        return 1;
    // Must be set before the rest: it picks the list layout, the columns that are written and
    // marked, and whether the FM data port is read.
    SysConf9444X = sysconf_is_9444x();
    LS_Create(SysConf9444X ? ls_engsetup_system_sysconf_pnlassign_4fxu : ls_engsetup_system_sysconf_pnlassign, 0);
    SysConf_ReadTables(false);
    SysConf_ShowLists();
    markBoth();
    SysConf_ClampPnlSelect(true);
    setPanelButtons();
    setRemoteButtons();
    // From now on a switcher tally no longer replaces the edited row of a known switcher, so the
    // operator's changes survive the answers to the reads above.
    SYS_ConfigChange = 1;
    if (SysConf9444X) {
        EngSetup_Disable({49, 50}, 1);
        // The unsigned cast turns a negative panel number into a large one, so one comparison
        // guards both ends of the index.
        if (is1080P_3G() && (unsigned)SYS_MyPnl < DEV_NAMES && SYS_PnlAssign[SYS_MyPnl][0] == 1)
            EngSetup_Disable({33, 34}, 1);
    } else if (isDualProc_DualLink()) {
        EngSetup_Disable({33, 34, 49, 50}, 1);
    }
    EngSetup_LockButtons({33, 34, 35, 36, 37, 49, 50, 51, 52});
    return 0;
}

// The tally handlers of the three pages but the setup target; true when the tally was one
// of them (pnl: the panel assign one, remote: the remote one, swr: the switcher assign one).
struct TallyRan {
    bool pnl, swr, remote;
};
// Offers the tally to each handler in turn; a handler checks the path itself and returns false for
// one that is not its own. The results are stored separately so that no call is skipped by a short
// circuit.
TallyRan sharedTallies(const char* path, const char* value)
{
    TallyRan ran;
    ran.pnl = SysConfTly_PanelAssign(path, value);
    ran.swr = SysConfTly_SwitcherAssign(path, value);
    SysConfTly_OperationMode(path, value);
    ran.remote = SysConfTly_ZBusRemote(path, value);
    SysConfTly_FMDataPort(path, value);
    return ran;
}

// Tallies update the tables first and then only the affected buttons. List and button messages
// edit through the functions above, and a click on the switcher list leads to the other assign
// page.
int pnlassign_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx) {
            const TallyRan ran = sharedTallies((const char*)ax, (const char*)bx);
            if (ran.pnl)
                setPanelButtons();
            if (ran.remote)
                setRemoteButtons();
            // A tally may have changed what decides the layout. The lists were made for the old
            // one, so the page is asked for again rather than patched.
            if (sysconf_is_9444x() != SysConf9444X)
                Page_AskAgain();
        }
        return 0;
    case LMSG_LISTSEL:
        // A selection outside the reported rows is ignored and the earlier one stays.
        if ((int)ax == SYSCONF_LIST_PNL && (int)bx >= 0 && (int)bx < SysConfPnlMax) {
            SysConfPnlSelect = (int)bx;
            setPanelButtons();
            setRemoteButtons();
        }
        return 0;
    case LMSG_LISTAREASEL:
        if ((int)ax == SYSCONF_LIST_SWR)
            GL_CreatePage = SYSCONF_SWRASSIGN_PAGE;
        return 0;
    case LMSG_BTNSEL: {
        // The edit functions compare and copy this text, so a missing value becomes an empty one.
        const char* v = bx ? (const char*)bx : "";
        if (IsPath(ax, kPaSw1))
            firstSwitcher(v);
        else if (IsPath(ax, kPaSw2))
            secondSwitcher(v);
        else if (IsPath(ax, kPaRemote))
            remoteStatus(v);
        for (int k = 0; k < 3; ++k)
            // The GPI role is offered only from the next version of the panel's set-up on.
            if (IsPath(ax, kPaRolePaths[k]) && (k != 2 || GL_NextVersion > 1))
                masterRole(k);
        return 0;
    }
    default:
        return 0;
    }
}

// ================================================================ Switcher Assign

const char kSa1st[] = SA "1st FXU";
const char kSa2nd[] = SA "2nd FXU";
const char kSaFm[] = SA "FM Data Port Enable";
// Index n is the unit of button 33 + n, in the same order as kFxuNames.
const char* const kSaFxu[4] = {SA "FXU1", SA "FXU2", SA "FXU3", SA "FXU4"};
const char* const kFxuNames[4] = {"FXU1", "FXU2", "FXU3", "FXU4"};

// Uses the count with the edits-only row, so a second switcher not yet reported can be edited as
// well.
SysConfSwrRow* selectedSwitcher()
{
    const int s = SysConfSwrSelect;
    return s >= 0 && s < SysConf_SwrRows() ? &SysConfSwr[s] : nullptr;
}

// The tally row with the selected switcher's name, among the reported rows.
const SysConfSwrRow* tallyOf(const SysConfSwrRow& s)
{
    // Found by name, because the edits of Panel Assign can put the switchers in another order than
    // the reported one.
    const int r = SysConf_FindSwrTly(s.name);
    return r >= 0 ? &SysConfSwr_tly[r] : nullptr;
}

// A switcher with no reported row counts as different in every unit.
bool fxuDiffers(const SysConfSwrRow& s, const SysConfSwrRow* t, int f) { return !t || !SameText(s.fxu[f], t->fxu[f]); }

// Buttons of the four-unit layout. SWR1 uses its fields 0 to 3 on the four buttons. Any other
// switcher has just two units, kept in fields 0 and 1 but shown on the FXU3 and FXU4 buttons, so
// the captions and the field numbers shift by two.
void setSwitcherButtons4()
{
    SysConfSwrRow* s = selectedSwitcher();
    if (!s)
        return;
    const SysConfSwrRow* t = tallyOf(*s);
    EngSetup_Disable({53}, 1);
    const bool swr1 = SameText(s->name, "SWR1");
    if (swr1) {
        BT_SetCaption(35, "FXU3\n(3rd FXU)");
        BT_SetCaption(36, "FXU4\n(4th FXU)");
        for (int n = 0; n < 4; ++n)
            EngSetup_Undecided(kSaFxu[n], Bool(SameText(s->fxu[n], kFxuNames[n])), fxuDiffers(*s, t, n));
    } else {
        BT_SetCaption(35, "FXU3\n(1st FXU)");
        BT_SetCaption(36, "FXU4\n(2nd FXU)");
        // The first two units cannot belong to this switcher, so they are shown off and without a
        // difference.
        EngSetup_Undecided(kSaFxu[0], False, false);
        EngSetup_Undecided(kSaFxu[1], False, false);
        EngSetup_Undecided(kSaFxu[2], Bool(SameText(s->fxu[0], "FXU3")), fxuDiffers(*s, t, 0));
        EngSetup_Undecided(kSaFxu[3], Bool(SameText(s->fxu[1], "FXU4")), fxuDiffers(*s, t, 1));
    }
    // Returns early, because the calls below would enable buttons again in spite of the setup
    // lock.
    if (EngSetup_Locked()) {
        EngSetup_Disable({33, 34, 35, 36}, 1);
        return;
    }
    EngSetup_Disable({33, 34}, !swr1);
    EngSetup_Disable({35, 36}, 0);
}

// Buttons of the two-unit layout: the chosen units, the FM data port, and then which units this
// switcher may take under the present system set-up.
void setSwitcherButtonsNormal()
{
    SysConfSwrRow* s = selectedSwitcher();
    if (!s)
        return;
    const SysConfSwrRow* t = tallyOf(*s);
    EngSetup_Undecided(kSa1st, s->fxu[0], fxuDiffers(*s, t, 0));
    EngSetup_Undecided(kSa2nd, s->fxu[1], fxuDiffers(*s, t, 1));
    // These models take no FM data port setting: the reported one stays.
    bool fmFixed = false;
    if (t) {
        const DeviceRecord* d = Device_Find(DEVKIND_SWR, s->name);
        if (d && (d->model_type == SWR_QLX9444X || d->model_type == SWR_QLX9444XSF)) {
            put(s->fmport, t->fmport);
            // Only the marks are redone. Calling afterSwitcherEdit here would come back into this
            // function without end.
            SysConf_MarkSwr();
            fmFixed = true;
        }
    }
    const bool fmOn = SameText(s->fmport, SysConfFmDataPortStr[1]);
    // Without a reported row the comparison is with the derived setting, the same rule as in
    // SysConf_MarkSwr, so button and list agree.
    EngSetup_Undecided(kSaFm, Bool(fmOn), !SameText(s->fmport, t ? t->fmport : SysConf_DerivedFmPort(s->name)));
    if (EngSetup_Locked()) {
        EngSetup_Disable({33, 34, 35, 36, 49, 50, 51, 52, 53}, 1);
        return;
    }
    if (isDualProc_DualLink()) {
        EngSetup_Disable({33, 34, 35, 36, 49, 50, 51, 52}, 1);
    } else if (SameText(s->name, SYS_SwrName[1])) {
        EngSetup_Disable({34, 35, 36, 49, 51, 52}, 1);
        EngSetup_Disable({33, 50}, 0);
    } else if (SameText(s->name, "SWR2")) {
        EngSetup_Disable({33, 34, 36, 49, 50, 51}, 1);
        EngSetup_Disable({35, 52}, 0);
    } else {
        EngSetup_Disable({33, 34, 35, 36, 49, 50, 51, 52}, 0);
    }
    EngSetup_Disable({53}, fmFixed);
}

void setSwitcherButtons()
{
    if (!selectedSwitcher()) {
        // Nothing to light; the setup lock still greys the editing buttons.
        if (EngSetup_Locked())
            EngSetup_Disable({33, 34, 35, 36, 49, 50, 51, 52, 53}, 1);
        return;
    }
    if (SysConf9444X)
        setSwitcherButtons4();
    else
        setSwitcherButtonsNormal();
}

// The marks come first, then the buttons, after every change of a switcher row on this page.
void afterSwitcherEdit()
{
    SysConf_MarkSwr();
    setSwitcherButtons();
}

// 1st (f 0) or 2nd (f 1) unit u of the selected switcher: a unit taken from another place
// leaves the old unit there.
void chooseUnit(int f, const char* u)
{
    SysConfSwrRow* s = selectedSwitcher();
    if (!s)
        return;
    // Pressing the chosen unit again clears the field to the name of unit 0.
    if (SameText(s->fxu[f], u)) {
        put(s->fxu[f], SysConf_FxuName(0));
    } else {
        char old[16];
        put(old, s->fxu[f]);
        // Example: SWR1 has FXU1 and FXU2, SWR2 has FXU3 and FXU4. FXU3 as 1st unit of SWR1 puts
        // FXU1 into SWR2's 1st field. The selected row is searched too: FXU2 as its 1st unit gives
        // FXU2 and FXU1.
        for (int r = 0; r < SysConf_SwrRows(); ++r)
            for (int g = 0; g < 2; ++g)
                if (SameText(SysConfSwr[r].fxu[g], u))
                    put(SysConfSwr[r].fxu[g], old);
        put(s->fxu[f], u);
    }
    afterSwitcherEdit();
}

// Switches unit n of the four-unit layout on or off for the selected switcher.
void toggleUnit4(int n)
{
    SysConfSwrRow* s = selectedSwitcher();
    if (!s)
        return;
    int f = n;
    if (!SameText(s->name, "SWR1")) {
        // For a switcher other than SWR1, buttons 0 and 1 do nothing, and buttons 2 and 3 write
        // fields 0 and 1, the mapping that setSwitcherButtons4 shows.
        if (n < 2)
            return;
        f = n - 2;
    }
    // The state of the button decides: on writes "--", off writes the unit's name.
    put(s->fxu[f], BT_GetOnOff(33 + n) ? kNone : kFxuNames[n]);
    afterSwitcherEdit();
}

void toggleFmPort()
{
    SysConfSwrRow* s = selectedSwitcher();
    if (!s)
        return;
    // The comparison gives the index: "Enable" gives 0 and so "--"; any other text gives 1 and so
    // "Enable".
    put(s->fmport, SysConfFmDataPortStr[!SameText(s->fmport, SysConfFmDataPortStr[1])]);
    // In dual link the two switchers must have the same port setting, so the other row gets a
    // copy.
    if (isDualProc_DualLink() && SysConfSwrMax > 1)
        put(SysConfSwr[s == &SysConfSwr[0] ? 1 : 0].fmport, s->fmport);
    afterSwitcherEdit();
}

// With two switchers reported and the selected panel on one only, row 0 stays selected.
bool onlyFirstSwitcher()
{
    const SysConfPnlRow* p = selectedPanel();
    return SysConfSwrMax == 2 && p && SameText(p->sw2, kNone);
}

// The common end of a list click and a knob turn. A row out of range leaves the selection alone,
// but the list line and the knob are still set back to it, so all three controls agree. The knob
// counts from 1: row 1 is shown as 2.
void selectSwitcher(int row)
{
    if (onlyFirstSwitcher())
        SysConfSwrSelect = 0;
    else if (row >= 0 && row < SysConf_SwrRows())
        SysConfSwrSelect = row;
    LS_SetNowLine(SYSCONF_LIST_SWR, SysConfSwrSelect);
    setSwitcherButtons();
    NB_SetVar(1, SysConfSwrSelect + 1);
}

int swrassign_create(int on)
{
    if (!on)
        return 1;
    SysConf9444X = sysconf_is_9444x();
    LS_Create(SysConf9444X ? ls_engsetup_system_sysconf_swrassign_4fxu : ls_engsetup_system_sysconf_swrassign, 0);
    // The buttons are made here and not from a fixed table, since their set depends on the layout
    // found above.
    BT_Create(SysConf9444X ? bt_engsetup_system_sysconf_swrassign_4fxu : bt_engsetup_system_sysconf_swrassign, 0);
    SysConf_ReadTables(false);
    SysConf_ShowLists();
    markBoth();
    // The list line is not moved yet, because the next test may still force row 0. The clamp
    // counts reported rows, so a selected row that exists only in the edits falls back to row 0.
    SysConf_ClampSwrSelect(false);
    if (onlyFirstSwitcher())
        SysConfSwrSelect = 0;
    LS_SetNowLine(SYSCONF_LIST_SWR, SysConfSwrSelect);
    setSwitcherButtons();
    // The range is set before the value; the first tally corrects the upper end.
    NB_SetMinMax(1, 1, 1);
    NB_SetVar(1, SysConfSwrSelect + 1);
    SYS_ConfigChange = 1;
    return 0;
}

// Same division as pnlassign_proc. The list and the knob both end in selectSwitcher, and the
// button paths are accepted only for the layout in use.
int swrassign_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx) {
            if (sharedTallies((const char*)ax, (const char*)bx).swr)
                setSwitcherButtons();
            // Done on every tally, since any of them may have added a switcher; the upper end
            // stays at least 1.
            NB_SetMinMax(1, 1, SysConfSwrMax > 1 ? SysConfSwrMax : 1);
            if (sysconf_is_9444x() != SysConf9444X)
                Page_AskAgain();
        }
        return 0;
    case LMSG_LISTSEL:
        if ((int)ax == SYSCONF_LIST_SWR)
            selectSwitcher((int)bx);
        return 0;
    case LMSG_KNOBVAR:
        if ((int)ax == 1) {
            const int k = (int)bx;
            // Knob 2 selects row 1. A value outside the rows becomes -1, which selectSwitcher
            // answers by putting the controls back.
            selectSwitcher(k >= 1 && k <= SysConf_SwrRows() ? k - 1 : -1);
        }
        return 0;
    case LMSG_LISTAREASEL:
        if ((int)ax == SYSCONF_LIST_PNL)
            GL_CreatePage = SYSCONF_PNLASSIGN_PAGE;
        return 0;
    case LMSG_BTNSEL: {
        const char* v = bx ? (const char*)bx : "";
        if (!SysConf9444X && IsPath(ax, kSa1st))
            chooseUnit(0, v);
        else if (!SysConf9444X && IsPath(ax, kSa2nd))
            chooseUnit(1, v);
        else if (IsPath(ax, kSaFm))
            toggleFmPort();
        for (int n = 0; n < 4; ++n)
            if (SysConf9444X && IsPath(ax, kSaFxu[n]))
                toggleUnit4(n);
        return 0;
    }
    default:
        return 0;
    }
}

}  // namespace

ProcDef pc_engsetup_system_sysconf_pnlassign = {pnlassign_proc, pnlassign_create};
ProcDef pc_engsetup_system_sysconf_swrassign = {swrassign_proc, swrassign_create};
