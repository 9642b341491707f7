// Aux Assign (0x73230000): the delegation list on the left, the aux buses the daemon offers on
// the right; Set assigns the chosen bus to the chosen delegation number, Inhibit toggles its
// inhibit, and the shift-mode buttons are plain value buttons of the page's path.
#include "pages/pnlsetup/auxassign.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/engsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Two tables mirror what the daemon reports: the bus and inhibit of each delegation number, and
// the buses on offer in order of first arrival. auxassign_create subscribes to the three paths and
// fills the delegation numbers, which the put commands later use as their first field. After that
// auxassign_proc takes tallies into the tables and lists, keeps each list and its knob on the same
// row, and turns Set and Inhibit into commands. A button press changes neither table; the new
// state is stored when its tally arrives.
AuxAssignRow AuxAssign[AUXASSIGN_ROWS];
AuxSourceRow AuxSource[AUXSOURCE_ROWS];
int AuxSourceMax = 0, AuxAssignSelect = 0;

namespace {
// The first three are the daemon's paths, used for subscribing, for matching tallies and, for
// assign and inhibit, for put commands. The two LOCAL paths are those of buttons 52 and 53 without
// their "#*" tail, so the texts here and in the button table have to change together.
const char kAssignCmd[] = "Engineering Setup@Panel@Aux Assign@Assign";
const char kBusCmd[] = "Engineering Setup@Panel@Aux Assign@Bus";
const char kInhibitCmd[] = "Engineering Setup@Panel@Aux Assign@Inhibit";
const char kSet[] = "LOCAL@Engineering Setup@Panel@Aux Assign@Set";
const char kInhibit[] = "LOCAL@Engineering Setup@Panel@Aux Assign@Inhibit";
}  // namespace

// List 1 holds the delegations and list 2 the buses; the LS_ calls below address them by these
// numbers, with column 0 for the number and column 1 for the bus name.
ListDef ls_engsetup_panel_auxassign[] = {
    LS_ROW(1, 2, 15, 100, 76, LS_COLS("Deleg#", "Bus"), LS_COLS(60, 150), LS_COLS(1, 999), 0, 1, 0, 76, 428, 0),
    LS_ROW(2, 2, 15, 438, 76, LS_COLS("No", "Bus"), LS_COLS(60, 150), LS_COLS(1, 999), 0, 1, 0, 76, 428, 0),
    LS_END,
};
// Set and Inhibit carry LOCAL paths and are handled under LMSG_BTNSEL in auxassign_proc, while the
// Shift Mode paths have no branch there. Buttons 49 to 53 are the ones passed to
// EngSetup_LockButtons; 54 just jumps to another page.
ButtonDef bt_engsetup_panel_auxassign[] = {
    BT_BUTTON(49, "Hold", "Shift Mode", BTT_SELECT, BT_GRID(49), "~@Shift Mode#Hold"),
    BT_BUTTON(50, "Lock", "Shift Mode", BTT_SELECT, BT_GRID(50), "~@Shift Mode#Lock"),
    BT_BUTTON(51, "Off", "Shift Mode", BTT_SELECT, BT_GRID(51), "~@Shift Mode#Off"),
    BT_BUTTON(52, "Set", nullptr, BTT_EXECUTE, BT_GRID(52), "LOCAL@Engineering Setup@Panel@Aux Assign@Set#*"),
    BT_BUTTON(53, "Inhibit", nullptr, BTT_TOGGLE, BT_GRID(53), "LOCAL@Engineering Setup@Panel@Aux Assign@Inhibit#*"),
    BT_JUMPTO(54, "RTR Mode\nSetting", nullptr, BT_GRID(54), "73230001"),
    BT_END,
};
// Knob 1 spans the 128 delegations. Knob 2 starts with the range 1 to 1, since no bus is known
// yet, and busTally widens it as buses arrive.
KnobDef nb_engsetup_panel_auxassign[] = {
    NB_ROW(1, "Deleg No", NBF_INT, 1, 128, "Panel@Common@Knob0", 5),
    NB_ROW(2, "Bus No", NBF_INT, 1, 1, "Panel@Common@Knob1", 5),
    NB_END,
};

namespace {

bool type256() { return SYS_TargetSwrType == 256; }

// A bus name as the page keeps it: at most 16 characters; on switcher type 256 "… UTIL 1" is
// "… UTIL".
void pageName(char* out, size_t size, const char* name)
{
    // The cut to 16 characters comes first, so the search works on the text that is kept. With
    // "ME1 UTIL 1" the match starts at the U, and the NUL four characters on leaves "ME1 UTIL".
    // set() puts the " 1" back for the names it lists.
    snprintf(out, size, "%.16s", name);
    if (type256())
        if (char* at = strstr(out, "UTIL 1"))
            at[4] = '\0';
}

// The row and the text of a "<delegation>,<text>" tally (the delegation 1 to 128); -1 for
// another form. The text lives in buf.
int delegationTally(const char* value, char (&buf)[64], const char** text)
{
    // Room for three fields although two are wanted, so that a value with one field too many is
    // told apart from a good one.
    char* f[3];
    // The split works on a copy in the caller's buffer, because the returned text points into it;
    // buf must therefore outlive the use of text. A null value becomes an empty string and fails
    // the field count.
    snprintf(buf, sizeof buf, "%s", value ? value : "");
    if (SplitVars(buf, f, 3) != 2)
        return -1;
    char* end = nullptr;
    const long n = strtol(f[0], &end, 10);
    // The whole field has to be a number: an empty field, "12a", "0" and "129" are all refused.
    // "5,AUX1" passes and gives row 4 with the text "AUX1".
    if (end == f[0] || *end || n < 1 || n > AUXASSIGN_ROWS)
        return -1;
    *text = f[1];
    return (int)n - 1;
}

// Shows the stored inhibit of the selected delegation on the Inhibit button. It has to run after a
// change of the selection and after a tally for the selected row, or the button would show another
// row's state.
void lightInhibit() { EngSetup_Light(kInhibit, AuxAssign[AuxAssignSelect].inhibit ? "true" : "false"); }

// Disables Set while the chosen bus is marked not assignable. A row outside the known buses
// enables it, and set() itself then sends nothing. On a locked page the button is left as
// EngSetup_LockButtons put it, since enabling it here would undo the lock.
void busButtons(int row)
{
    if (!EngSetup_Locked())
        BT_SetDisable(52, row >= 0 && row < AuxSourceMax && AuxSource[row].noassign ? 1 : 0);
}

void assignTally(const char* value)
{
    char buf[64];
    const char* name;
    const int row = delegationTally(value, buf, &name);
    if (row < 0)
        return;
    // The tally's name goes through the same shortening as the bus list, so a delegation shows the
    // same text as the matching row on the right.
    pageName(AuxAssign[row].bus, sizeof AuxAssign[row].bus, name);
    LS_SetData(1, 1, row, AuxAssign[row].bus);
    LS_RedrawData(1);
}

// The aux buses the switcher offers end at AUX48.
bool beyondAux48(const char* name)
{
    // Only names that start with AUX are judged by number: "AUX49" is beyond, "AUX48" is not.
    // Without a digit after AUX, strtol leaves end where it started and the name is kept.
    if (strncmp(name, "AUX", 3) != 0)
        return false;
    char* end = nullptr;
    const long n = strtol(name + 3, &end, 10);
    return end != name + 3 && n > 48;
}

// Tells which buses are greyed on switcher type 256. Any name containing "UTIL 2" counts, while
// the names in the table must match in full. The caller passes the name after pageName has
// shortened it.
bool grey256(const char* name)
{
    static const char* const kNames[] = {"FXU3V", "FXU3K", "FXU4V", "FXU4K", "FXU UTIL1", "FXU UTIL2"};
    if (strstr(name, "UTIL 2"))
        return true;
    for (const char* n : kNames)
        if (strcmp(name, n) == 0)
            return true;
    return false;
}

// Takes one bus name per tally and either refreshes its row or appends a new one. "KILL" empties
// the list, and the names that follow are numbered from 1 again.
void busTally(const char* value)
{
    if (!value || !*value)
        return;
    if (strcmp(value, "KILL") == 0) {
        AuxSourceMax = 0;
        LS_SetNData(2, 0);
        LS_RedrawData(2);
        return;
    }
    // Tested on the name as it arrived, before shortening, and before a row is taken, so a skipped
    // bus leaves no gap in the numbering.
    if (beyondAux48(value))
        return;
    char name[20];
    pageName(name, sizeof name, value);
    // The search compares the shortened form, which is what the rows store, so a repeated name
    // finds its old row instead of adding a second one. Ending at AuxSourceMax means the name is
    // new.
    int row = 0;
    while (row < AuxSourceMax && strcmp(AuxSource[row].bus, name) != 0)
        ++row;
    if (row == AuxSourceMax) {
        // With all 256 rows in use a new name is dropped; names already listed are still
        // refreshed.
        if (AuxSourceMax >= AUXSOURCE_ROWS)
            return;
        ++AuxSourceMax;
    }
    AuxSourceRow& r = AuxSource[row];
    snprintf(r.number, sizeof r.number, "%d", row + 1);
    snprintf(r.bus, sizeof r.bus, "%s", name);
    // The row starts as assignable and not grey, and the rules below then mark it again where they
    // apply, so a refreshed row carries nothing over from its earlier state.
    r.noassign = 0;
    LS_SetData(2, 0, row, r.number);
    LS_SetData(2, 1, row, r.bus);
    LS_SetHStatus(2, row, 0);
    if (type256() && grey256(name)) {
        LS_SetHStatus(2, row, 1);
        r.noassign = 1;
    }
    // On types 512 and 1024 a monitor bus keeps its place and number but shows "--". r.bus still
    // holds the real name, which is what lets a repeat of the same tally find this row.
    if ((SYS_TargetSwrType == 512 || SYS_TargetSwrType == 1024) && strstr(name, "MON")) {
        LS_SetData(2, 1, row, "--");
        LS_SetHStatus(2, row, 1);
        r.noassign = 1;
    }
    LS_SetNData(2, AuxSourceMax);
    // The cursor is set when the first bus arrives; later arrivals leave the operator's choice
    // where it is.
    if (row == 0 && AuxSourceMax == 1)
        LS_SetNowLine(2, 0);
    // The knob can reach just the rows that exist: with three buses listed its range is 1 to 3.
    NB_SetMinMax(2, 1, AuxSourceMax);
    LS_RedrawData(2);
}

void inhibitTally(const char* value)
{
    char buf[64];
    const char* word;
    const int row = delegationTally(value, buf, &word);
    if (row < 0)
        return;
    // Just the word "true" sets the inhibit; any other second field clears it.
    AuxAssign[row].inhibit = strcmp(word, "true") == 0 ? 1 : 0;
    LS_SetHStatus(1, row, AuxAssign[row].inhibit);
    LS_RedrawData(1);
    // The button speaks for the selected delegation, so a tally for another row changes the list
    // alone.
    if (row == AuxAssignSelect)
        lightInhibit();
}

// Makes a delegation current, the one that Set and Inhibit act on. fromList says which control the
// operator moved; the other one is brought into step, and the moved one is not written back. Row 4
// corresponds to knob value 5.
void selectDelegation(int row, bool fromList)
{
    if (row < 0 || row >= AUXASSIGN_ROWS)
        return;
    AuxAssignSelect = row;
    lightInhibit();
    if (fromList) {
        NB_SetVar(1, row + 1);
    } else {
        LS_SetNowLine(1, row);
        LS_RedrawData(1);
    }
}

// Brings the bus list and knob 2 onto the same row and updates the Set button. The choice is not
// kept in a variable of its own: set() asks list 2 for its selected row when the button is
// pressed.
void chooseBus(int row, bool fromList)
{
    if (row < 0 || row >= AuxSourceMax)
        return;
    if (fromList) {
        NB_SetVar(2, row + 1);
    } else {
        LS_SetNowLine(2, row);
        LS_RedrawData(2);
    }
    busButtons(row);
}

// The first selected row of a list, or -1.
int selectedRow(int list)
{
    for (int r = 0; r < LS_GetNData(list); ++r)
        if (LS_IsSelected(list, r))
            return r;
    return -1;
}

// Sends the selected bus for the current delegation. With no selected row, or one past the known
// buses, nothing is sent.
void set()
{
    const int row = selectedRow(2);
    if (row < 0 || row >= AuxSourceMax)
        return;
    char name[24];
    // The buffer is larger than a stored name, so the " 1" added below fits: a name has at most 16
    // characters and the array holds 24.
    snprintf(name, sizeof name, "%s", AuxSource[row].bus);
    // The daemon names the first utility buses in full.
    if (type256())
        for (const char* s : {"PP UTIL", "ME1 UTIL", "ME2 UTIL", "ME3 UTIL"})
            if (strcmp(name, s) == 0)
                strcat(name, " 1");
    // With delegation 5 current and "ME1 UTIL" selected on type 256, the value sent is "5,ME1 UTIL
    // 1". The row on the left changes when the assign tally comes back.
    Net_SendCommandFormat("put %s#%s,%s", kAssignCmd, AuxAssign[AuxAssignSelect].number, name);
}

// Entry and exit of the page. Leaving removes the same three subscriptions that entering adds, so
// a path added to one branch belongs in the other too.
int auxassign_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kAssignCmd);
        Net_SendCommandFormat("remove %s", kBusCmd);
        Net_SendCommandFormat("remove %s", kInhibitCmd);
        return 1;
    }
    Net_SendCommandFormat("add %s", kAssignCmd);
    Net_SendCommandFormat("add %s", kBusCmd);
    Net_SendCommandFormat("add %s", kInhibitCmd);
    // The number texts are not just for show: set() and the Inhibit button send AuxAssign[].number
    // as the delegation. Bus names start empty until their tallies arrive.
    for (int i = 0; i < AUXASSIGN_ROWS; ++i) {
        snprintf(AuxAssign[i].number, sizeof AuxAssign[i].number, "%d", i + 1);
        AuxAssign[i].bus[0] = '\0';
        LS_SetData(1, 0, i, AuxAssign[i].number);
        LS_SetData(1, 1, i, AuxAssign[i].bus);
    }
    LS_SetNData(1, AUXASSIGN_ROWS);
    AuxAssignSelect = 0;
    // The bus table is emptied on each entry and grows again from tallies, so the row order is
    // that of the current subscription.
    AuxSourceMax = 0;
    LS_SetNData(2, 0);
    // The image is optional: with a null pointer the space between the two lists stays empty.
    if (G_hidariya)
        TDL_PutS(384, 240, G_hidariya);
    NB_SetVar(1, 1);
    NB_SetVar(2, 1);
    // The jump button 54 is not in the list, so it is not handed to the lock.
    EngSetup_LockButtons({49, 50, 51, 52, 53});
    return 0;
}

int auxassign_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // Lists report a row counted from 0 and knobs a value counted from 1, which is why the knob
    // branches subtract 1 before calling the shared functions.
    switch (type) {
    case MSG_TALLY:
        if (IsPath(ax, kAssignCmd))
            assignTally((const char*)bx);
        else if (IsPath(ax, kBusCmd))
            busTally((const char*)bx);
        else if (IsPath(ax, kInhibitCmd))
            inhibitTally((const char*)bx);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            selectDelegation((int)bx, true);
        else if ((int)ax == 2)
            chooseBus((int)bx, true);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            selectDelegation((int)bx - 1, false);
        else if ((int)ax == 2)
            chooseBus((int)bx - 1, false);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, kSet))
            set();
        // Sends the opposite of the stored inhibit. The stored value is not flipped here, so a
        // second press before the tally arrives sends the same value again.
        if (IsPath(ax, kInhibit))
            Net_SendCommandFormat("put %s#%s,%s", kInhibitCmd, AuxAssign[AuxAssignSelect].number,
                                  AuxAssign[AuxAssignSelect].inhibit ? "false" : "true");
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_panel_auxassign = {auxassign_proc, auxassign_create};

const PageRecord PageRows_AuxAssign[] = {
    PAGE_GROUP_ROW(AUXASSIGN_PAGE, PAGE_NAMES("Engineering Setup", "Panel", "Aux Assign"), ENGSETUP_PANEL_MAIN(3),
                   PAGE_LS(ls_engsetup_panel_auxassign), PAGE_BT(bt_engsetup_panel_auxassign),
                   PAGE_NB(nb_engsetup_panel_auxassign), PAGE_PC(pc_engsetup_panel_auxassign)),
    PAGE_ROWS_END,
};
