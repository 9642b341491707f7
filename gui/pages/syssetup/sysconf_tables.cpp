// The system configuration tables of System Config and its assign pages, their tally
// handlers and their difference marking.
#include "pages/syssetup/sysconf_tables.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "base/tallyparse.h"
#include "util/runner.h"
#include "widgets/ls.h"
#include "widgets/pagekit.h"

// Each table has an edited copy and a copy of what the tallies reported; a difference between them
// is what the pages mark. Panel rows use the same index in both copies, whereas switcher rows are
// matched by name.
SysConfPnlRow SysConfPnl[SYSCONF_PNL_ROWS], SysConfPnl_tly[SYSCONF_PNL_ROWS];
SysConfSwrRow SysConfSwr[SYSCONF_SWR_ROWS], SysConfSwr_tly[SYSCONF_SWR_ROWS];
// Indexed by a flag, 0 or 1. The pages compare the port setting with these texts, so a stored
// setting should come from here.
const char* const SysConfFmDataPortStr[2] = {"--", "Enable"};

// SysConfPnlMax and SysConfSwrMax count the rows that tallies have made. SysConfSwrNext counts a
// switcher row that exists only in the edits. A selection of -1 means that no row is selected.
int SysConfPnlMax = 0;
int SysConfSwrMax = 0;
int SysConfSwrNext = 0;
int SysConfPnlSelect = -1;
int SysConfSwrSelect = -1;
int SysConf_FMDataPortChg = 0;
int SysConf9444X = 0;
int SysConfSYS_RefPnlActiveLineOld = 0, SysConfSYS_TargetSwrTypeOld = 0;

// These serve both as read commands and as the paths the handlers test. The two that end in "@"
// are followed by a device name; the assign and target paths must match as a whole.
const char SysConfPath_PanelAssign[] = "Engineering Setup@System@System Config@Panel Assign";
const char SysConfPath_SwitcherAssign[] = "Engineering Setup@System@System Config@Switcher Assign";
const char SysConfPath_OperationMode[] = "Engineering Setup@System@System Config@System Operation Mode@";
const char SysConfPath_SetupTarget[] = "Engineering Setup@System@System Config@Setup Target";
const char SysConfPath_ZBusRemote[] = "Engineering Setup@System@System Config@Z-Bus Remote";
const char SysConfPath_FMDataPort[] = "Info@System Setup Data@FM Data Port Disable@";

using tallyparse::begins;
using tallyparse::Fields;

namespace {

// The order of the three true/false fields in a panel tally, and of the names in a master text.
const char* const kRoles[3] = {"Network", "Tally", "GPI"};

template <size_t N>
void put(char (&dst)[N], const char* src)
{
    qlx_strncpy(dst, src, N);
}

// One field of both copies from a tally: the edited field follows only while the operator has
// not changed it (it equals the old tally field), the tally field always.
template <size_t N>
void tallyField(char (&edit)[N], char (&tly)[N], const char* value)
{
    // The comparison must come before the tally copy is overwritten. Edited SWR1 and reported SWR1
    // both become SWR2 on a tally of SWR2; an edited SWR2 against a reported SWR1 keeps SWR2
    // whatever arrives.
    if (strcmp(edit, tly) == 0)
        put(edit, value);
    put(tly, value);
}

// A device number of a tally field taken modulo 256; false for a field that is no number.
bool deviceNumber(const char* text, int* n)
{
    // Negative numbers wrap as well: 257 gives 1 and -1 gives 255, so the result can index a name
    // table. *n is left untouched on failure.
    int v;
    if (!tallyparse::number(text, 10, &v))
        return false;
    *n = ((v % 256) + 256) % 256;
    return true;
}

// Wraps the number again, since the public name functions below also take numbers that did not
// come through deviceNumber.
const char* nameOf(char (*table)[16], int n) { return table[((n % 256) + 256) % 256]; }

// Only rows already counted are searched, so an unused row with an empty name is not found.
int findPnlTly(const char* name)
{
    for (int r = 0; r < SysConfPnlMax && r < SYSCONF_PNL_ROWS; ++r)
        if (strcmp(SysConfPnl_tly[r].name, name) == 0)
            return r;
    return -1;
}

int findPnlEdit(const char* name)
{
    for (int r = 0; r < SysConfPnlMax && r < SYSCONF_PNL_ROWS; ++r)
        if (strcmp(SysConfPnl[r].name, name) == 0)
            return r;
    return -1;
}

// A new panel row at the end, both copies cleared; -1 when the table is full.
int addPnlRow()
{
    // Both copies start empty and therefore equal, which lets the tallyField calls that follow
    // fill the edited copy along with the reported one.
    if (SysConfPnlMax >= SYSCONF_PNL_ROWS)
        return -1;
    const int r = SysConfPnlMax++;
    memset(&SysConfPnl[r], 0, sizeof SysConfPnl[r]);
    memset(&SysConfPnl_tly[r], 0, sizeof SysConfPnl_tly[r]);
    return r;
}

// A field that reads "?" (not reported when its row was made) takes the tally's value.
template <size_t N>
void unknownTakesTally(char (&edit)[N], const char (&tly)[N])
{
    if (edit[0] == '?')
        put(edit, tly);
}

// In the four-unit layout the third and fourth unit columns have a meaning for SWR1 only. In the
// other layout every shown column counts.
bool fourUnitColumn(const SysConfSwrRow& row, int fxu) { return !SysConf9444X || fxu < 2 || strcmp(row.name, "SWR1") == 0; }
// The end of every panel tally: a row is selected once there is one, the marks follow. True.
bool panelsTaken()
{
    // Without this the assign pages would have no row to edit after the first tally, as the
    // selection starts at -1.
    if (SysConfPnlSelect < 0 && SysConfPnlMax > 0)
        SysConfPnlSelect = 0;
    SysConf_MarkPnl();
    return true;
}

// FXU fields the list of the layout shows.
int shownFxus() { return SysConf9444X ? 4 : 2; }
// The port follows the name and the unit columns: column 3 with two units, column 5 with four.
int fmColumn() { return shownFxus() + 1; }

}  // namespace

// Tells whether the four-unit layout applies: one of two switcher models, and this panel assigned
// with 0 in its second place. A panel number out of range gives 0. The pages keep the answer in
// SysConf9444X and compare it again on each tally.
int sysconf_is_9444x()
{
    if (SYS_RefSwrType != SWR_QLX9444X && SYS_RefSwrType != SWR_QLX9444XSF)
        return 0;
    return (unsigned)SYS_MyPnl < DEV_NAMES && SYS_PnlAssign[SYS_MyPnl][1] == 0 ? 1 : 0;
}

// Reported rows plus the edits-only row, held within the array so that callers may loop up to it
// without another check.
int SysConf_SwrRows()
{
    const int n = SysConfSwrNext + SysConfSwrMax;
    return n < 0 ? 0 : n > SYSCONF_SWR_ROWS ? SYSCONF_SWR_ROWS : n;
}

const char* SysConf_PnlName(int n) { return nameOf(SYS_PnlName, n); }
const char* SysConf_SwrName(int n) { return nameOf(SYS_SwrName, n); }
const char* SysConf_FxuName(int n) { return nameOf(SYS_FxuName, n); }

const char* SysConf_DerivedFmPort(const char* swrName)
{
    // Switcher ids count from 1 and the array from 0. The low seven bits decide: 0x01 gives
    // "Enable", while 0x80 alone gives "--". A name with another id gives "--".
    const int s = GetSwrID_by_Name(swrName) - 1;
    return s >= 0 && s < 2 && (GL_FMDataPortDisable[s] & 0x7F) ? SysConfFmDataPortStr[1] : SysConfFmDataPortStr[0];
}

int SysConf_FindSwrTly(const char* name)
{
    for (int r = 0; r < SysConfSwrMax && r < SYSCONF_SWR_ROWS; ++r)
        if (strcmp(SysConfSwr_tly[r].name, name) == 0)
            return r;
    return -1;
}

// Searching within the text works because no role name is part of another. Both an empty text and
// "?" hold no role.
bool SysConf_HasRole(const SysConfPnlRow& row, const char* role) { return strstr(row.master, role) != nullptr; }

// ================================================================ lists

void SysConf_ShowPnlRow(int r)
{
    if (r < 0 || r >= SYSCONF_PNL_ROWS)
        return;
    SysConfPnlRow& e = SysConfPnl[r];
    // The order of the columns. SysConf_MarkPnl counts the same fields from column 1, so the two
    // lists have to change together.
    const char* cells[6] = {e.name, e.sw1, e.sw2, e.master, e.mode, e.remote};
    for (int c = 0; c < 6; ++c)
        LS_SetData(SYSCONF_LIST_PNL, c, r, cells[c]);
}

// The number of unit columns follows SysConf9444X, so the flag must match the list created before
// this is called.
void SysConf_ShowSwrRow(int r)
{
    if (r < 0 || r >= SYSCONF_SWR_ROWS)
        return;
    SysConfSwrRow& e = SysConfSwr[r];
    LS_SetData(SYSCONF_LIST_SWR, 0, r, e.name);
    for (int f = 0; f < shownFxus(); ++f)
        LS_SetData(SYSCONF_LIST_SWR, 1 + f, r, e.fxu[f]);
    LS_SetData(SYSCONF_LIST_SWR, fmColumn(), r, e.fmport);
}

// Writes the cells only; the marks need the two Mark functions afterwards.
void SysConf_ShowLists()
{
    for (int r = 0; r < SysConfPnlMax && r < SYSCONF_PNL_ROWS; ++r)
        SysConf_ShowPnlRow(r);
    for (int r = 0; r < SysConf_SwrRows(); ++r)
        SysConf_ShowSwrRow(r);
}

// Colours each cell that differs from the tally and returns 1 when there is any difference. The
// name column is left out, as it identifies the row and is not edited.
int SysConf_MarkPnl()
{
    int any = 0;
    for (int r = 0; r < SysConfPnlMax && r < SYSCONF_PNL_ROWS; ++r) {
        const SysConfPnlRow& e = SysConfPnl[r];
        const SysConfPnlRow& t = SysConfPnl_tly[r];
        const bool differ[5] = {strcmp(e.sw1, t.sw1) != 0, strcmp(e.sw2, t.sw2) != 0, strcmp(e.master, t.master) != 0,
                                strcmp(e.mode, t.mode) != 0, strcmp(e.remote, t.remote) != 0};
        for (int c = 0; c < 5; ++c) {
            LS_SetStatus(SYSCONF_LIST_PNL, 1 + c, r, differ[c] ? LST_YELLOW : LST_NORMAL);
            any |= differ[c];
        }
    }
    return any;
}

// Marks the switcher list by comparing each edited row with the reported row of the same name, and
// returns 1 when anything differs. It also renews SysConf_FMDataPortChg, so it has to run after
// every change of a port setting.
int SysConf_MarkSwr()
{
    int any = 0, fmChange = 0;
    for (int r = 0; r < SysConf_SwrRows(); ++r) {
        const SysConfSwrRow& e = SysConfSwr[r];
        // The tally row of the same name, of the two.
        const SysConfSwrRow* t = nullptr;
        for (const SysConfSwrRow& row : SysConfSwr_tly)
            if (!t && strcmp(row.name, e.name) == 0)
                t = &row;
        for (int f = 0; f < shownFxus(); ++f) {
            // A column without meaning for this switcher stays normal even if its texts differ,
            // and does not count as a change.
            int status = LST_NORMAL;
            if (fourUnitColumn(e, f))
                status = !t || strcmp(e.fxu[f], t->fxu[f]) != 0 ? LST_YELLOW : LST_NORMAL;
            LS_SetStatus(SYSCONF_LIST_SWR, 1 + f, r, status);
            any |= status == LST_YELLOW;
        }
        const char* fmTly = t ? t->fmport : SysConf_DerivedFmPort(e.name);
        const bool fmDiffers = strcmp(e.fmport, fmTly) != 0;
        LS_SetStatus(SYSCONF_LIST_SWR, fmColumn(), r, fmDiffers ? LST_YELLOW : LST_NORMAL);
        // A switcher that was never reported counts as a change by itself, even when its port
        // equals the derived setting.
        any |= fmDiffers || !t;
        // Narrower than the mark: a row must read "Enable" without its tally saying so. Going from
        // "Enable" to "--" colours the cell but does not set the flag.
        if (strcmp(e.fmport, SysConfFmDataPortStr[1]) == 0 && (!t || strcmp(e.fmport, t->fmport) != 0))
            fmChange = 1;
    }
    SysConf_FMDataPortChg = fmChange;
    return any;
}

namespace {
int clampSelect(int* select, int rows, int list, bool show)
{
    // With no rows the selection is -1. A selection outside the rows goes to the first: 3 of 2
    // rows becomes 0, and so does -1 once there is a row.
    if (rows <= 0)
        *select = -1;
    else if (*select < 0 || *select >= rows)
        *select = 0;
    if (show)
        LS_SetNowLine(list, *select);
    return *select;
}
}  // namespace

int SysConf_ClampPnlSelect(bool show) { return clampSelect(&SysConfPnlSelect, SysConfPnlMax, SYSCONF_LIST_PNL, show); }
int SysConf_ClampSwrSelect(bool show) { return clampSelect(&SysConfSwrSelect, SysConfSwrMax, SYSCONF_LIST_SWR, show); }

// ================================================================ tally handlers

bool SysConfTly_PanelAssign(const char* path, const char* value)
{
    if (strcmp(path, SysConfPath_PanelAssign) != 0)
        return false;
    Fields v(value, 7);
    int pnl, sw1, sw2;
    if (v.n != 6 || !deviceNumber(v.f[0], &pnl) || !deviceNumber(v.f[1], &sw1) || !deviceNumber(v.f[2], &sw2))
        return false;
    // Number 0 names no panel ("--"): such a row could never be executed.
    if (pnl == 0)
        return false;
    const char* name = SysConf_PnlName(pnl);
    int r = findPnlTly(name);
    const bool created = r < 0;
    if (created && (r = addPnlRow()) < 0)
        return false;
    SysConfPnlRow& e = SysConfPnl[r];
    SysConfPnlRow& t = SysConfPnl_tly[r];
    put(t.name, name);
    tallyField(e.sw1, t.sw1, SysConf_SwrName(sw1));
    tallyField(e.sw2, t.sw2, SysConf_SwrName(sw2));
    // All three roles are read back, the GPI master too: an edit of it must clear its mark
    // once the daemon reports it.
    char master[sizeof t.master] = "";
    // Flags true, false, true give "Network, GPI". The text has the same form as the one
    // masterRole writes, otherwise an accepted edit would keep its mark.
    for (int k = 0; k < 3; ++k)
        if (strcmp(v.f[3 + k], "true") == 0) {
            if (master[0])
                qlx_strncat(master, ", ", sizeof master);
            qlx_strncat(master, kRoles[k], sizeof master);
        }
    tallyField(e.master, t.master, master);
    if (created) {
        // Mode and remote come in tallies of their own. "?" in both copies shows that they are
        // still unknown, causes no mark, and lets tallyField replace them later.
        put(e.name, name);
        put(e.mode, "?");
        put(t.mode, "?");
        put(e.remote, "?");
        put(t.remote, "?");
        SysConf_ShowPnlRow(r);
    }
    // tallyField leaves an edited field alone when it differs from the tally; these calls make
    // sure that "?" gives way to a reported value all the same.
    unknownTakesTally(e.sw1, t.sw1);
    unknownTakesTally(e.sw2, t.sw2);
    unknownTakesTally(e.master, t.master);
    return panelsTaken();
}

// Takes a switcher number and two or four unit numbers. Rows are found by name among the reported
// ones and added at the end when new.
bool SysConfTly_SwitcherAssign(const char* path, const char* value)
{
    if (strcmp(path, SysConfPath_SwitcherAssign) != 0)
        return false;
    Fields v(value, 6);
    if (v.n != 3 && v.n != 5)
        return false;
    int num[5];
    for (int i = 0; i < v.n; ++i)
        if (!deviceNumber(v.f[i], &num[i]))
            return false;
    if (num[0] == 0)
        return false;
    const char* name = SysConf_SwrName(num[0]);
    int r = SysConf_FindSwrTly(name);
    const bool created = r < 0;
    if (created) {
        if (SysConfSwrMax >= SYSCONF_SWR_ROWS)
            return false;
        r = SysConfSwrMax++;
        // A reported row takes the place of a row only the edits held.
        if (SysConfSwrNext + SysConfSwrMax > SYSCONF_SWR_ROWS)
            SysConfSwrNext = 0;
    }
    SysConfSwrRow& t = SysConfSwr_tly[r];
    put(t.name, name);
    const bool allFour = !SysConf9444X || strcmp(name, "SWR1") == 0;
    for (int f = 0; f < SYSCONF_FXUS; ++f) {
        // Must be tested before num is read, since a tally of three fields fills only num[0] to
        // num[2]. Units not given take the name of unit 0.
        const bool given = f < 2 || (allFour && v.n == 5);
        put(t.fxu[f], given ? SysConf_FxuName(num[1 + f]) : SysConf_FxuName(0));
    }
    put(t.fmport, SysConf_DerivedFmPort(name));
    // Unlike a panel, a switcher row follows as a whole: while no assign page has set
    // SYS_ConfigChange, the edits take each report. Afterwards only a newly made row is copied, so
    // that it does not start blank.
    if (SYS_ConfigChange == 0 || created) {
        SysConfSwr[r] = t;
        SysConf_ShowSwrRow(r);
    }
    if (SysConfSwrSelect < 0)
        SysConfSwrSelect = 0;
    SysConf_MarkSwr();
    return true;
}

// The panel is named in the path and the value is its mode. This tally may arrive before the panel
// assign one, so it can make the row as well.
bool SysConfTly_OperationMode(const char* path, const char* value)
{
    const char* name = tallyparse::after(path, SysConfPath_OperationMode);
    if (!name)
        return false;
    // A name too long for the field would be cut when stored and then not be found again, which
    // would add a row with each tally.
    if (!*name || strlen(name) >= sizeof SysConfPnl[0].name)
        return false;
    int r = findPnlEdit(name);
    const bool created = r < 0;
    if (created && (r = addPnlRow()) < 0)
        return false;
    SysConfPnlRow& e = SysConfPnl[r];
    SysConfPnlRow& t = SysConfPnl_tly[r];
    put(t.name, name);
    // The 3G form of single-processor mode is shown as the plain one; Execute sends it back.
    const char* mode = strcmp(value, "Single Proc 3G") == 0 ? "Single Proc" : value;
    tallyField(e.mode, t.mode, mode);
    if (created) {
        put(e.name, name);
        // The fields this tally does not carry are unknown in both copies until
        // SysConfTly_PanelAssign and SysConfTly_ZBusRemote fill them.
        for (char* f : {e.sw1, e.sw2, t.sw1, t.sw2, e.remote, t.remote})
            qlx_strncpy(f, "?", 16);
        put(e.master, "?");
        put(t.master, "?");
        SysConf_ShowPnlRow(r);
    }
    unknownTakesTally(e.mode, t.mode);
    return panelsTaken();
}

bool SysConfTly_SetupTarget(const char* path, const char* value)
{
    if (strcmp(path, SysConfPath_SetupTarget) != 0)
        return false;
    int target;
    if (!tallyparse::number(value, 10, &target))
        return false;
    // Bit 0 stands for System1 and bit 1 for System2: a value of 2 lights the second button only,
    // 3 lights both. The local tallies carry the state to the buttons, as there is no table row
    // for it.
    SYS_SetupTarget = target;
    SendDummyTally("LOCAL@Engineering Setup@System@System Config@Setup Target@System1", Bool(target & 1));
    SendDummyTally("LOCAL@Engineering Setup@System@System Config@Setup Target@System2", Bool(target & 2));
    return true;
}

bool SysConfTly_ZBusRemote(const char* path, const char* value)
{
    if (!begins(path, SysConfPath_ZBusRemote))
        return false;
    // Shortened to six bytes before it is compared and stored, the same length the Panel Assign
    // page writes, so that equal settings compare as equal.
    char remote[6];
    qlx_strncpy(remote, value, sizeof remote);
    // One value for the whole system goes to every panel row; a row whose remote status was edited
    // keeps its edit.
    for (int r = 0; r < SysConfPnlMax && r < SYSCONF_PNL_ROWS; ++r)
        tallyField(SysConfPnl[r].remote, SysConfPnl_tly[r].remote, remote);
    return panelsTaken();
}

// The path may have text before the item's name, so it is searched for and not compared from the
// start. The value must have two fields, of which the first is used.
bool SysConfTly_FMDataPort(const char* path, const char* value)
{
    const char* at = strstr(path, SysConfPath_FMDataPort);
    if (!at)
        return false;
    Fields v(value, 3);
    if (v.n != 2)
        return false;
    // The switcher is the level after the item's name.
    char name[16];
    qlx_strncpy(name, at + strlen(SysConfPath_FMDataPort), sizeof name);
    // Cuts off any deeper path levels, leaving the bare switcher name to search for.
    if (char* end = strchr(name, '@'))
        *end = 0;
    int r = SysConf_FindSwrTly(name);
    if (r < 0)
        r = SysConfSwrMax;
    if (r >= SYSCONF_SWR_ROWS)
        return false;
    int flag = 0;
    tallyparse::number(v.f[0], 10, &flag);
    // Only the reported copy changes. The edited setting stays, and the marks below show whether
    // the two now differ.
    put(SysConfSwr_tly[r].fmport, SysConfFmDataPortStr[flag != 0]);
    SysConf_MarkSwr();
    return true;
}

// ================================================================ reads, clear

void SysConf_ReadTables(bool setupTarget)
{
    Net_SendCommandFormat("read %s", SysConfPath_PanelAssign);
    Net_SendCommandFormat("read %s", SysConfPath_SwitcherAssign);
    Net_SendCommandFormat("read %s%s", SysConfPath_OperationMode, SysConf_MyPnlName());
    if (setupTarget)
        Net_SendCommandFormat("read %s", SysConfPath_SetupTarget);
    Net_SendCommandFormat("read %s", SysConfPath_ZBusRemote);
    // In the four-unit layout the port button is disabled, so its setting is not read.
    // SysConf9444X must therefore be set before the call.
    if (!SysConf9444X) {
        Net_SendCommandFormat("read %sSWR1", SysConfPath_FMDataPort);
        Net_SendCommandFormat("read %sSWR2", SysConfPath_FMDataPort);
    }
}

// Prefers the name in the device record and falls back to the name table while there is no record.
const char* SysConf_MyPnlName() { return DEV_MyPnl[0] ? DEV_MyPnl[0]->name : SysConf_PnlName(SYS_MyPnl); }

// Throws the edits away by copying the reported rows back. The copy goes by index, so switchers
// put in another order return to the reported order. The list cells are not rewritten here, only
// the marks.
void SysConf_Clear()
{
    for (int r = 0; r < SysConfPnlMax && r < SYSCONF_PNL_ROWS; ++r) {
        SysConfPnlRow& e = SysConfPnl[r];
        const SysConfPnlRow& t = SysConfPnl_tly[r];
        put(e.name, t.name);
        put(e.sw1, t.sw1);
        put(e.sw2, t.sw2);
        put(e.master, t.master);
        put(e.mode, t.mode);
        qlx_strncpy(e.remote, t.remote, 6);
    }
    for (int r = 0; r < SysConf_SwrRows(); ++r) {
        SysConfSwrRow& e = SysConfSwr[r];
        const SysConfSwrRow& t = SysConfSwr_tly[r];
        put(e.name, t.name);
        for (int f = 0; f < SYSCONF_FXUS; ++f)
            put(e.fxu[f], t.fxu[f]);
        // A row with no reported switcher has an empty name and gets an empty port text too,
        // whatever its tally slot holds.
        put(e.fmport, e.name[0] ? t.fmport : "");
    }
    SysConf_FMDataPortChg = 0;
    SysConf_MarkPnl();
    SysConf_MarkSwr();
    // Done last, because the loop and SysConf_MarkSwr above must still reach the edits-only row to
    // blank it and renew its marks.
    SysConfSwrNext = 0;
}

// Empties both copies of both tables and returns the counts, selections and flags to their
// starting values. The next tallies then make the rows anew and select the first one. The lists on
// the screen are not touched.
void SysConf_Reset()
{
    memset(SysConfPnl, 0, sizeof SysConfPnl);
    memset(SysConfPnl_tly, 0, sizeof SysConfPnl_tly);
    memset(SysConfSwr, 0, sizeof SysConfSwr);
    memset(SysConfSwr_tly, 0, sizeof SysConfSwr_tly);
    SysConfPnlMax = SysConfSwrMax = SysConfSwrNext = 0;
    SysConfPnlSelect = SysConfSwrSelect = -1;
    SysConf_FMDataPortChg = 0;
    SysConf9444X = 0;
    SysConfSYS_RefPnlActiveLineOld = SysConfSYS_TargetSwrTypeOld = 0;
}
