// The router mode pages of Aux Assign: RTR Mode Setting, Source Table Assign, Table Assign and
// Level Button Assign.
#include "pages/pnlsetup/rtrmode.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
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

// Destination rows, indexed from 0, while tallies and commands number them from 1. dest is an
// index into RtrDest, or -1 for none.
RtrAssignRow RtrAssign[RTR_DEST_ROWS];
RtrNameRow RtrDest[RTR_NAMES];
RtrSrcTblRow RtrSrcTbl[RTR_TABLES];
// The first index is the source table and the second the button. source is an index into
// RtrSource, or -1 for none.
TblAssignRow TblAssign[RTR_TABLES][RTR_SOURCE_BUTTONS];
RtrNameRow RtrSource[RTR_NAMES];
RtrLvlBtnRow RtrLvlBtnAssign[RTR_LEVEL_BUTTONS];

// The selections and RtrSrcTblValue count from 0; RtrDestMax is the number of names received so
// far. RtrKnobNum is 3 while the source table knob is in place and 2 while it is taken away.
int RtrAssignListSel = 0, RtrDestListSel = 0, RtrSrcTblValue = 0, RtrDestMax = 0, RtrKnobNum = 3;
int RtrSrcTblSelNo = 0;
int TblAssignListSel = 0, RtrSourceListSel = 0, RtrSrcTblSelect = 0, RtrSourceMax = 0;
int LblBtnAssignListSel = 0;

// A destination row or a source button not reported yet points at no router destination or
// source, so that the first name to arrive is not taken for all of them.
[[maybe_unused]] static const bool g_rtrUnassigned = [] {
    // Objects in one source file are initialised in the order they are defined, so this has to
    // stay below the arrays it writes to.
    for (RtrAssignRow& a : RtrAssign)
        a.dest = -1;
    for (auto& table : TblAssign)
        for (TblAssignRow& b : table)
            b.source = -1;
    return true;
}();

// These macros are joined with neighbouring string literals at compile time, so the paths below
// and the button tables near the end are built from the same text. They are undefined after the
// last table.
#define RM "Engineering Setup@Panel@Aux Assign@RTR Mode Set"
#define ST RM "@Source Table Assign"
#define TA ST "@Table Assign"
#define LB RM "@Level Button Assign"

namespace {
const char kDestList[] = RM "@List";
const char kDestAssign[] = RM "@Assign";
const char kTableSet[] = RM "@TableSet";
const char kSsEnable[] = RM "@SS Enable";
const char kInhibitLocal[] = "LOCAL@" RM "@Inhibit";
const char kSsLocal[] = "LOCAL@" RM "@SS Enable";
const char kXptShift[] = ST "@Xpt Shift Mode";
const char kExXptShift[] = ST "@Ex Xpt Shift Mode";
const char kTableLocal[] = "LOCAL@" ST "@Table";
const char kXptLocal[] = "LOCAL@" ST "@Xpt Shift Mode";
const char kExLocal[] = "LOCAL@" ST "@Ex Xpt Shift Mode";
const char kSrcAList[] = TA "@A-List";
const char kSrcList[] = TA "@List";
const char kSrcAssign[] = TA "@Assign";
const char kTaTableLocal[] = "LOCAL@" TA "@Table";
const char kTaInhibitLocal[] = "LOCAL@" TA "@Inhibit";
const char kLevelAssign[] = LB "@Level Assign";
const char kLvlBtnLocal[] = "LOCAL@" LB "@LvlBtn";

// A whole decimal number of lo..hi, else -1.
long number(const char* t, long lo, long hi)
{
    // Null and empty text both give -1, so callers can pass a field or a button value without
    // checking it first.
    if (!t || !*t)
        return -1;
    char* end = nullptr;
    const long n = strtol(t, &end, 10);
    // Trailing text rejects the number: "12x" gives -1. An overflowing number is clamped by strtol
    // to a limit outside the ranges used here, so it gives -1 too.
    return *end || n < lo || n > hi ? -1 : n;
}

// The value cut into at least need fields (the last keeps the rest); false with fewer.
struct Fields {
    // The pointers in f point into buf, so the fields last only as long as this object, and a copy
    // of it would still point into the first one.
    char buf[128];
    char* f[6];
    bool split(const char* value, int need)
    {
        // A null value is treated as empty text. The copy is needed because the fields are cut in
        // place. need may not exceed the six pointers of f.
        snprintf(buf, sizeof buf, "%s", value ? value : "");
        return SplitVars(buf, f, need) >= need;
    }
};

// Any text other than exactly "true", null included, counts as false.
bool isTrue(const char* t) { return t && strcmp(t, "true") == 0; }
const char* boolText(bool on) { return on ? "true" : "false"; }

void lightValue(const char* path, int n)
{
    char v[8];
    snprintf(v, sizeof v, "%d", n);
    EngSetup_Light(path, v);
}

void drawArrow(int x, int y)
{
    if (G_hidariya)
        TDL_PutS(x, y, G_hidariya);
}

// List rows start with none selected: the set buttons send nothing until the operator picks.
void noSelection(int list)
{
    // Walks the rows the list currently has, so LS_SetNData must have been called before.
    for (int r = 0; r < LS_GetNData(list); ++r)
        LS_SetSelected(list, r, 0);
}
}  // namespace

// Adds a router name to a table and its list, or finds the row it already has, and returns that
// row; -1 means the callers have nothing to update. Rows are numbered in order of arrival: with
// two names known, a new third one gets row 2, number text "3", and widens the knob to 1..3.
int RtrMode_NameTally(RtrNameRow* rows, int* count, int list, int knob, const char* value)
{
    if (!value)
        return -1;
    // "KILL" empties the list but leaves the assignment rows alone, which keep their indices and
    // names until new tallies arrive.
    if (strcmp(value, "KILL") == 0) {
        *count = 0;
        LS_SetNData(list, 0);
        LS_RedrawData(list);
        return -1;
    }
    // Cut to the stored length before comparing; otherwise a long name would never equal its own
    // stored copy and would be added again each time.
    char name[RTR_NAME_CHARS + 1];
    snprintf(name, sizeof name, "%s", value);
    int row = 0;
    while (row < *count && strcmp(rows[row].name, name) != 0)
        ++row;
    if (row == *count) {
        // A full table drops further names instead of writing past its end.
        if (*count >= RTR_NAMES)
            return -1;
        ++*count;
    }
    snprintf(rows[row].no, sizeof rows[row].no, "%d", (unsigned short)(row + 1));
    snprintf(rows[row].name, sizeof rows[row].name, "%s", name);
    LS_SetData(list, 0, row, rows[row].no);
    LS_SetData(list, 1, row, rows[row].name);
    LS_SetNData(list, *count);
    // The knob may only reach rows that hold a name, so its upper limit grows with the count.
    NB_SetMinMax(knob, 1, *count);
    LS_RedrawData(list);
    return row;
}

// =============================================================== RTR Mode Setting

KnobDef nb_engsetup_panel_auxassign_rtrmodeset_sourcetable[] = {
    NB_ROW(3, "Source\nTable", NBF_INT, 1, 5, "Panel@Common@Knob2", 5),
    NB_END,
};

namespace {

bool editableRow(int r) { return r >= 0 && r < RTR_TABLE_ROWS; }

// The look of a destination row from its inhibit: rows 65 to 128 keep theirs when free.
void destRowLook(int r)
{
    // The later rows have their table column greyed by rtrmodeset_create. Setting such a row to
    // normal would lose that, so it is left as it is.
    if (RtrAssign[r].inhibit)
        LS_SetHStatus(1, r, LST_GREY);
    else if (editableRow(r))
        LS_SetHStatus(1, r, LST_NORMAL);
}

void lightDestRow(int r)
{
    if (r < 0 || r >= RTR_DEST_ROWS)
        return;
    // Both toggles show the state of one row, so this has to be called whenever another row is
    // chosen.
    EngSetup_Light(kInhibitLocal, boolText(RtrAssign[r].inhibit));
    EngSetup_Light(kSsLocal, boolText(strcmp(RtrAssign[r].ss, "Enbl") == 0));
}

void auxassign_rtrdestlist(const char* value)
{
    const int row = RtrMode_NameTally(RtrDest, &RtrDestMax, 2, 2, value);
    if (row < 0)
        return;
    // No early exit, because several rows may point at the same destination. A row assigned before
    // its name was known gets it here: after "5,3,false" with one name listed, row 5 stays blank
    // until the third name arrives.
    for (int r = 0; r < RTR_DEST_ROWS; ++r)
        if (RtrAssign[r].dest == row) {
            snprintf(RtrAssign[r].name, sizeof RtrAssign[r].name, "%s", RtrDest[row].name);
            LS_SetData(1, 1, r, RtrAssign[r].name);
            destRowLook(r);
        }
    LS_RedrawData(1);
}

void auxassign_rtrdestassign(const char* value)
{
    Fields v;
    if (!v.split(value, 3))
        return;
    // Both numbers count from 1 in the tally; the array indices and dest are one less.
    const long r = number(v.f[0], 1, RTR_DEST_ROWS), d = number(v.f[1], 1, RTR_NAMES);
    if (r < 0 || d < 0)
        return;
    RtrAssignRow& a = RtrAssign[r - 1];
    a.dest = (int32_t)d - 1;
    // The index is kept even when the name is not known yet; auxassign_rtrdestlist fills the text
    // in later.
    snprintf(a.name, sizeof a.name, "%s", a.dest < RtrDestMax ? RtrDest[a.dest].name : "");
    a.inhibit = isTrue(v.f[2]);
    destRowLook((int)r - 1);
    LS_SetData(1, 1, (int)r - 1, a.name);
    LS_RedrawData(1);
    // The toggle belongs to the selected row, so a tally for another row must not change it.
    if (LS_IsSelected(1, (int)r - 1))
        EngSetup_Light(kInhibitLocal, boolText(RtrAssign[LS_GetSelected(1)].inhibit));
}

void auxassign_rtrsrctable_tly(const char* value)
{
    Fields v;
    if (!v.split(value, 2))
        return;
    const long r = number(v.f[0], 1, RTR_DEST_ROWS), t = number(v.f[1], 1, RTR_TABLES);
    if (r < 0 || t < 0)
        return;
    // Kept as text because the list shows it directly. The table number here counts from 1, unlike
    // in the Source Table Assign tallies, which count from 0.
    snprintf(RtrAssign[r - 1].table, sizeof RtrAssign[r - 1].table, "%ld", t);
    LS_SetData(1, 2, (int)r - 1, RtrAssign[r - 1].table);
    LS_RedrawData(1);
}

void auxassign_rtrssenable_tly(const char* value)
{
    Fields v;
    if (!v.split(value, 2))
        return;
    const long r = number(v.f[0], 1, RTR_DEST_ROWS);
    if (r < 0)
        return;
    const bool on = isTrue(v.f[1]);
    // This text is also the stored state: lightDestRow and rtrassign_rtrssenable_set compare it
    // with "Enbl", so the word must be the same in all three places.
    snprintf(RtrAssign[r - 1].ss, sizeof RtrAssign[r - 1].ss, "%s", on ? "Enbl" : "Dsbl");
    LS_SetData(1, 3, (int)r - 1, RtrAssign[r - 1].ss);
    LS_RedrawData(1);
    if (LS_IsSelected(1, (int)r - 1))
        EngSetup_Light(kSsLocal, boolText(on));
}

// The selected destination row, -1 without one.
int selectedDest()
{
    // The list's answer is checked against the array size, so callers can index RtrAssign with any
    // result that is not negative.
    const int r = LS_GetSelected(1);
    return r >= 0 && r < RTR_DEST_ROWS ? r : -1;
}

void sendDestAssign(int r, int dest, bool inhibit)
{
    // The command carries destination and inhibit together, so a caller changing one passes the
    // other unchanged. Row 4, destination 2 and true give "#5,3,true".
    Net_SendCommandFormat("put %s#%d,%d,%s", kDestAssign, r + 1, dest + 1, boolText(inhibit));
}

void rtrassign_destassign_set()
{
    const int r = selectedDest(), d = LS_GetSelected(2);
    // A selected line beyond the names received has no destination behind it, so nothing is sent.
    if (r < 0 || d < 0 || d >= RtrDestMax)
        return;
    RtrAssignListSel = r;
    RtrDestListSel = d;
    // RtrAssign is not changed here; the row follows when the tally reaches
    // auxassign_rtrdestassign.
    sendDestAssign(r, d, RtrAssign[r].inhibit);
}

void rtrassign_destinhibit_set()
{
    const int r = selectedDest();
    // A row without a destination would send destination 0, which is outside the 1-based range, so
    // it is skipped.
    if (r >= 0 && RtrAssign[r].dest >= 0)
        sendDestAssign(r, RtrAssign[r].dest, !RtrAssign[r].inhibit);
}

void rtrassign_srctable_set()
{
    const int r = selectedDest();
    // RtrSrcTblValue counts from 0 and the command from 1: knob position 3 is stored as 2 and sent
    // as 3.
    if (r >= 0)
        Net_SendCommandFormat("put %s#%d,%d", kTableSet, r + 1, RtrSrcTblValue + 1);
}

void rtrassign_rtrssenable_set()
{
    const int r = selectedDest();
    // Sends the opposite of the shown state. A row whose state is still blank is not "Enbl", so it
    // sends "true".
    if (r >= 0)
        Net_SendCommandFormat("put %s#%d,%s", kSsEnable, r + 1, strcmp(RtrAssign[r].ss, "Enbl") == 0 ? "false" : "true");
}

// Rows 65 to 128 take no source table and no inhibit: their buttons grey and the table knob
// leaves the column until a row 1 to 64 is chosen again.
void chooseDestRow(int r)
{
    if (r < 0 || r >= RTR_DEST_ROWS)
        return;
    RtrAssignListSel = r;
    if (!editableRow(r)) {
        BT_SetDisable(34, 1);
        BT_SetDisable(35, 1);
        // RtrKnobNum keeps pops and pushes in pairs. Going from row 64 to row 65 pops once, going
        // on to row 66 pops nothing, and returning to row 10 pushes the table back once.
        if (RtrKnobNum == 3) {
            NB_PopTable();
            RtrKnobNum = 2;
        }
    } else if (!EngSetup_Locked()) {
        // Reached only when the page is not locked, so choosing a row never enables buttons that
        // the lock has disabled.
        BT_SetDisable(34, 0);
        BT_SetDisable(35, 0);
        if (RtrKnobNum == 2) {
            NB_PushTable(nb_engsetup_panel_auxassign_rtrmodeset_sourcetable);
            // The knob table just pushed needs the remembered choice written back, since
            // RtrSrcTblValue is what Table Set sends.
            NB_SetVar(3, RtrSrcTblValue + 1);
            RtrKnobNum = 3;
        }
    }
    lightDestRow(r);
}

void rtrassign_destassignlistsel(int r)
{
    // List and knob mirror each other: a list choice moves the knob here, and
    // rtrassign_knob_destassign moves the list line.
    NB_SetVar(1, r + 1);
    chooseDestRow(r);
}
void rtrassign_knob_destassign(int v)
{
    if (v < 1 || v > RTR_DEST_ROWS)
        return;
    LS_SetNowLine(1, v - 1);
    chooseDestRow(v - 1);
}
void rtrassign_rtrdestlistsel(int r)
{
    // Lines past the names received are ignored, so RtrDestListSel stays on a known destination.
    if (r < 0 || r >= RtrDestMax)
        return;
    NB_SetVar(2, r + 1);
    RtrDestListSel = r;
}
void rtrassign_knob_rtrbusdest(int v)
{
    if (v < 1 || v > RtrDestMax)
        return;
    RtrDestListSel = v - 1;
    LS_SetNowLine(2, v - 1);
}
void rtrassign_knob_srctable(int v)
{
    // Turning the knob only remembers the table; nothing is sent until the Table Set button is
    // pressed.
    if (v >= 1 && v <= RTR_TABLES)
        RtrSrcTblValue = v - 1;
}

void rtrmodeSubscribe(const char* verb)
{
    // The same list of paths serves "add" and "remove", so what is subscribed on opening is
    // dropped again on leaving.
    for (const char* item : {kTableSet, kDestList, kDestAssign, kSsEnable})
        Net_SendCommandFormat("%s %s", verb, item);
}

// Opens the page when on is set and returns 0; otherwise drops the subscriptions and returns 1.
// The rows themselves outlive the page, so their table and SS Enable texts from the last visit are
// shown until tallies replace them.
int rtrmodeset_create(int on)
{
    if (!on) {
        rtrmodeSubscribe("remove");
        return 1;
    }
    rtrmodeSubscribe("add");
    for (int r = 0; r < RTR_DEST_ROWS; ++r) {
        RtrAssignRow& a = RtrAssign[r];
        snprintf(a.no, sizeof a.no, "%d", r + 1);
        // Only the name is blanked. dest survives from the last visit, so auxassign_rtrdestlist
        // can fill the name in again as the names arrive.
        a.name[0] = '\0';
        LS_SetData(1, 0, r, a.no);
        LS_SetData(1, 1, r, a.name);
        LS_SetData(1, 2, r, a.table);
        LS_SetData(1, 3, r, a.ss);
    }
    LS_SetNData(1, RTR_DEST_ROWS);
    LS_SetNData(2, 0);
    // With RtrDestMax back at 0 the first name to arrive takes row 0 again.
    RtrAssignListSel = RtrDestListSel = RtrSrcTblValue = RtrDestMax = 0;
    RtrKnobNum = 3;
    drawArrow(444, 190);
    if (EngSetup_Locked()) {
        EngSetup_LockButtons({33, 34, 35, 36, 49, 50, 51});
        // When locked, the table knob is taken away and RtrKnobNum is set to match, so the loop
        // below does not touch knob 3 and chooseDestRow does not pop a second time.
        NB_PopTable();
        RtrKnobNum = 2;
    }
    for (int k = 1; k <= RtrKnobNum; ++k)
        NB_SetVar(k, 1);
    // These rows take no source table, so that column stays grey for them.
    for (int r = RTR_TABLE_ROWS; r < RTR_DEST_ROWS; ++r)
        LS_SetStatus(1, 2, r, LST_GREY);
    // Has to follow LS_SetNData, because noSelection walks the rows the list has.
    noSelection(1);
    return 0;
}

int rtrmodeset_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // bx holds text for tallies and buttons but a row or position for lists and knobs, so value
    // may only be used in the first two cases.
    const char* value = (const char*)bx;
    switch (type) {
    case MSG_TALLY:
        if (IsPath(ax, kDestList))
            auxassign_rtrdestlist(value);
        else if (IsPath(ax, kDestAssign))
            auxassign_rtrdestassign(value);
        else if (IsPath(ax, kTableSet))
            auxassign_rtrsrctable_tly(value);
        else if (IsPath(ax, kSsEnable))
            auxassign_rtrssenable_tly(value);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            rtrassign_destassignlistsel((int)bx);
        else if ((int)ax == 2)
            rtrassign_rtrdestlistsel((int)bx);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            rtrassign_knob_destassign((int)bx);
        else if ((int)ax == 2)
            rtrassign_knob_rtrbusdest((int)bx);
        else if ((int)ax == 3)
            rtrassign_knob_srctable((int)bx);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, "LOCAL@" RM "@Set"))
            rtrassign_destassign_set();
        if (IsPath(ax, "LOCAL@" RM "@TableSet"))
            rtrassign_srctable_set();
        if (IsPath(ax, kInhibitLocal))
            rtrassign_destinhibit_set();
        if (IsPath(ax, kSsLocal))
            rtrassign_rtrssenable_set();
        break;
    default: break;
    }
    return 0;
}

// =============================================================== Source Table Assign

void lightXpt(const char* text)
{
    // Any text other than "Off" and "Lock" lights Hold, including the empty text a row has before
    // its first tally.
    EngSetup_Light(kXptLocal, strcmp(text, "Off") == 0 ? "Off" : strcmp(text, "Lock") == 0 ? "Lock" : "Hold");
}
void lightEx(const char* text)
{
    // Like lightXpt, this has a default: unknown or empty text lights "No Assign".
    EngSetup_Light(kExLocal, strcmp(text, "Key Button") == 0 ? "Key Button" : "No Assign");
}

// "<table 0 to 4>,<text>" into field of the table's row and list column column.
void shiftTally(const char* value, bool ex)
{
    Fields v;
    if (!v.split(value, 2))
        return;
    // The table number counts from 0 here: "2,Lock" goes to row index 2, shown as table 3.
    const long t = number(v.f[0], 0, RTR_TABLES - 1);
    if (t < 0)
        return;
    RtrSrcTblRow& row = RtrSrcTbl[t];
    char* text = ex ? row.expand : row.xpt;
    snprintf(text, sizeof row.xpt, "%s", v.f[1]);
    LS_SetData(1, ex ? 2 : 1, (int)t, text);
    LS_RedrawData(1);
    // The shift buttons show the selected table alone; a tally for another table changes just its
    // list row.
    if (t == RtrSrcTblSelNo)
        ex ? lightEx(text) : lightXpt(text);
}

void rtrassign_srctblsel(int n)
{
    // n counts from 1. The -1 that number gives for unreadable button text is dropped here as
    // well.
    if (n < 1 || n > RTR_TABLES)
        return;
    // Lights change only when another table is chosen, but the list line below is set in either
    // case, so list and buttons agree.
    if (n != RtrSrcTblSelNo + 1) {
        RtrSrcTblSelNo = n - 1;
        lightValue(kTableLocal, n);
        lightXpt(RtrSrcTbl[n - 1].xpt);
        lightEx(RtrSrcTbl[n - 1].expand);
    }
    LS_SetNowLine(1, RtrSrcTblSelNo);
}

void rtrassign_shiftset(const char* item, const char* value)
{
    const int r = LS_GetSelected(1);
    // r is sent as it is, counting from 0, to match what shiftTally reads. value is the text after
    // '#' in the pressed button's path.
    if (r >= 0 && r < RTR_TABLES && value)
        Net_SendCommandFormat("put %s#%d,%s", item, r, value);
}

int sourcetable_create(int on)
{
    const char* verb = on ? "add" : "remove";
    Net_SendCommandFormat("%s %s", verb, kExXptShift);
    Net_SendCommandFormat("%s %s", verb, kXptShift);
    if (!on)
        return 1;
    for (int r = 0; r < RTR_TABLES; ++r) {
        RtrSrcTblRow& t = RtrSrcTbl[r];
        snprintf(t.no, sizeof t.no, "%d", r + 1);
        // Cleared on every opening, so that texts from an earlier visit are not taken for current
        // ones before the tallies come.
        t.xpt[0] = t.expand[0] = '\0';
        LS_SetData(1, 0, r, t.no);
        LS_SetData(1, 1, r, t.xpt);
        LS_SetData(1, 2, r, t.expand);
    }
    LS_SetNData(1, RTR_TABLES);
    RtrSrcTblSelNo = 0;
    lightValue(kTableLocal, 1);
    LS_SetNowLine(1, 0);
    EngSetup_LockButtons({33, 34, 35, 36, 37, 49, 50, 51, 52, 53});
    return 0;
}

int sourcetable_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const char* value = (const char*)bx;
    switch (type) {
    case MSG_TALLY:
        if (IsPath(ax, kExXptShift))
            shiftTally(value, true);
        else if (IsPath(ax, kXptShift))
            shiftTally(value, false);
        break;
    case LMSG_LISTSEL:
        // The list counts rows from 0 and rtrassign_srctblsel counts tables from 1.
        if ((int)ax == 1)
            rtrassign_srctblsel((int)bx + 1);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, kTableLocal))
            rtrassign_srctblsel((int)number(value, 1, RTR_TABLES));
        if (IsPath(ax, kXptLocal))
            rtrassign_shiftset(kXptShift, value);
        if (IsPath(ax, kExLocal))
            rtrassign_shiftset(kExXptShift, value);
        break;
    default: break;
    }
    return 0;
}

// =============================================================== Table Assign

TblAssignRow* shownTable() { return TblAssign[RtrSrcTblSelect]; }

void lightSrcInhibit()
{
    // Reads the remembered row, not the list's selection, so TblAssignListSel must be set before
    // this is called.
    const int r = TblAssignListSel;
    if (r >= 0 && r < RTR_SOURCE_BUTTONS)
        EngSetup_Light(kTaInhibitLocal, boolText(shownTable()[r].inhibit));
}

void showSrcRow(int b)
{
    // Fills the list cells without redrawing, so that a caller can change many rows and then call
    // LS_RedrawData once.
    const TblAssignRow& row = shownTable()[b];
    LS_SetData(1, 0, b, row.no);
    LS_SetData(1, 1, b, row.name);
    LS_SetHStatus(1, b, row.inhibit ? LST_GREY : LST_NORMAL);
}

void auxassign_rtrsrclist(const char* value)
{
    const int row = RtrMode_NameTally(RtrSource, &RtrSourceMax, 2, 2, value);
    if (row < 0)
        return;
    for (int t = 0; t < RTR_TABLES; ++t)
        for (int b = 0; b < RTR_SOURCE_BUTTONS; ++b)
            if (TblAssign[t][b].source == row) {
                // The name goes into every table that uses this source, shown or not, so switching
                // tables later needs no new tally.
                snprintf(TblAssign[t][b].name, sizeof TblAssign[t][b].name, "%s", RtrSource[row].name);
                if (t == RtrSrcTblSelect)
                    showSrcRow(b);
            }
    LS_RedrawData(1);
}

// What an Assign or an A-List tally changed, shown when it is of the table on screen.
void srcAssigned(int t, int b)
{
    // The record is already stored by now; a table that is not shown needs no drawing, since
    // rtrassign_srctblsel_2 fills the list from the records.
    if (t != RtrSrcTblSelect)
        return;
    showSrcRow(b);
    LS_RedrawData(1);
    if (LS_IsSelected(1, b))
        lightSrcInhibit();
}

void auxassign_rtrsrcassign(const char* value)
{
    Fields v;
    if (!v.split(value, 4))
        return;
    // The table counts from 0, button and source from 1: "0,12,5,false" is table index 0, button
    // index 11 and source index 4.
    const long t = number(v.f[0], 0, RTR_TABLES - 1), b = number(v.f[1], 1, RTR_SOURCE_BUTTONS),
               s = number(v.f[2], 1, RTR_NAMES);
    if (t < 0 || b < 0 || s < 0)
        return;
    TblAssignRow& row = TblAssign[t][b - 1];
    // With the same source and a name already present the name is kept. Otherwise an Assign tally
    // could replace the name an A-List tally brought with a blank while the source list is still
    // incomplete.
    if (s != row.source + 1 || !row.name[0]) {
        row.source = (int32_t)s - 1;
        snprintf(row.name, sizeof row.name, "%s", row.source < RtrSourceMax ? RtrSource[row.source].name : "");
    }
    // Outside the condition above, because the inhibit can change while the source stays the same.
    row.inhibit = isTrue(v.f[3]);
    srcAssigned((int)t, (int)b - 1);
}

// The router source an A-List name stands for: the number after its first three characters
// ("SRC0005" is source 5, row 4); -1 when that is no source 1 to 1024.
long aListSource(const char* name)
{
    // Without a fourth character there is no number to read; the test also keeps name + 3 inside
    // the text.
    if (strlen(name) < 4)
        return -1;
    // Read in base 10, so leading zeros do not matter: "0005" is 5.
    const long n = number(name + 3, 1, RTR_NAMES);
    return n < 0 ? -1 : n - 1;
}

void auxassign_rtrsrcassinlist(const char* value)
{
    Fields v;
    if (!v.split(value, 4))
        return;
    const long t = number(v.f[0], 0, RTR_TABLES - 1), b = number(v.f[1], 1, RTR_SOURCE_BUTTONS);
    const long s = aListSource(v.f[2]);
    if (t < 0 || b < 0 || s < 0)
        return;
    TblAssignRow& row = TblAssign[t][b - 1];
    // The name comes with the tally itself, so unlike an Assign tally this needs no entry in
    // RtrSource. It is cut to 16 characters.
    snprintf(row.name, sizeof row.name, "%.16s", v.f[2]);
    row.source = (int32_t)s;
    row.inhibit = isTrue(v.f[3]);
    srcAssigned((int)t, (int)b - 1);
}

void chooseSrcButton(int r)
{
    if (r < 0 || r >= RTR_SOURCE_BUTTONS)
        return;
    // Set first, because lightSrcInhibit reads it.
    TblAssignListSel = r;
    lightSrcInhibit();
}

void rtrassign_srctblsel_2(int n)
{
    // Choosing the table already shown does nothing, which keeps the selected row; otherwise the
    // selection would jump back to row 1.
    if (n < 1 || n > RTR_TABLES || n == RtrSrcTblSelect + 1)
        return;
    // Must change before the rows are filled and the toggle is lit, since both go through
    // shownTable.
    RtrSrcTblSelect = n - 1;
    TblAssignListSel = 0;
    NB_SetVar(1, 1);
    for (int b = 0; b < RTR_SOURCE_BUTTONS; ++b)
        showSrcRow(b);
    LS_SetNowLine(1, 0);
    LS_RedrawData(1);
    lightValue(kTaTableLocal, n);
    lightSrcInhibit();
}

void sendSrcAssign(int b, int source, bool inhibit)
{
    // The table is sent counting from 0, button and source from 1, the same form
    // auxassign_rtrsrcassign reads. Table 0, button index 11 and source index 4 give
    // "#0,12,5,false".
    Net_SendCommandFormat("put %s#%d,%d,%d,%s", kSrcAssign, RtrSrcTblSelect, b + 1, source + 1, boolText(inhibit));
}

void rtrassign_srcassign_set()
{
    const int b = LS_GetSelected(1), s = LS_GetSelected(2);
    if (b < 0 || b >= RTR_SOURCE_BUTTONS || s < 0 || s >= RtrSourceMax)
        return;
    // The button's present inhibit is sent along, so that setting a source does not change it.
    sendSrcAssign(b, s, shownTable()[b].inhibit);
}

void rtrassign_srcinhibit_set()
{
    const int b = LS_GetSelected(1);
    // Without a source the command would carry source 0, which is outside the 1-based range, so
    // nothing is sent.
    if (b >= 0 && b < RTR_SOURCE_BUTTONS && shownTable()[b].source >= 0)
        sendSrcAssign(b, shownTable()[b].source, !shownTable()[b].inhibit);
}

void tableAssignSubscribe(const char* verb)
{
    for (const char* item : {kSrcAList, kSrcList, kSrcAssign})
        Net_SendCommandFormat("%s %s", verb, item);
}

int tableassign_create(int on)
{
    if (!on) {
        tableAssignSubscribe("remove");
        return 1;
    }
    tableAssignSubscribe("add");
    for (int t = 0; t < RTR_TABLES; ++t)
        for (int b = 0; b < RTR_SOURCE_BUTTONS; ++b) {
            snprintf(TblAssign[t][b].no, sizeof TblAssign[t][b].no, "%d", b + 1);
            // The source index is kept, so names can be filled in again as they arrive. A blank
            // name also makes the next Assign tally look the name up even when the source has not
            // changed.
            TblAssign[t][b].name[0] = '\0';
        }
    // Comes before the rows are filled, because showSrcRow reads the table that RtrSrcTblSelect
    // names.
    TblAssignListSel = RtrSourceListSel = RtrSrcTblSelect = RtrSourceMax = 0;
    for (int b = 0; b < RTR_SOURCE_BUTTONS; ++b)
        showSrcRow(b);
    LS_SetNData(1, RTR_SOURCE_BUTTONS);
    LS_SetNData(2, 0);
    drawArrow(384, 190);
    NB_SetVar(1, 1);
    NB_SetVar(2, 1);
    lightValue(kTaTableLocal, 1);
    LS_SetNowLine(1, 0);
    EngSetup_LockButtons({33, 34, 35, 36, 37, 49, 50});
    return 0;
}

int tableassign_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const char* value = (const char*)bx;
    // Meaningful only for list and knob messages; for tallies and buttons bx is a text pointer and
    // value is used instead.
    const int v = (int)bx;
    switch (type) {
    case MSG_TALLY:
        if (IsPath(ax, kSrcList))
            auxassign_rtrsrclist(value);
        else if (IsPath(ax, kSrcAssign))
            auxassign_rtrsrcassign(value);
        else if (IsPath(ax, kSrcAList))
            auxassign_rtrsrcassinlist(value);
        break;
    case LMSG_LISTSEL:
        // The range is checked here so that neither the knob nor the selection is moved by a row
        // outside the table.
        if ((int)ax == 1 && v >= 0 && v < RTR_SOURCE_BUTTONS) {
            NB_SetVar(1, v + 1);
            chooseSrcButton(v);
        } else if ((int)ax == 2 && v >= 0 && v < RtrSourceMax) {
            NB_SetVar(2, v + 1);
            RtrSourceListSel = v;
        }
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && v >= 1 && v <= RTR_SOURCE_BUTTONS) {
            LS_SetNowLine(1, v - 1);
            // chooseSrcButton relights the inhibit toggle, so turning the knob has the same effect
            // as touching the list row.
            chooseSrcButton(v - 1);
        } else if ((int)ax == 2 && v >= 1 && v <= RtrSourceMax) {
            RtrSourceListSel = v - 1;
            LS_SetNowLine(2, v - 1);
        }
        break;
    case LMSG_BTNSEL:
        // Unreadable text becomes -1, which rtrassign_srctblsel_2 rejects.
        if (IsPath(ax, kTaTableLocal))
            rtrassign_srctblsel_2((int)number(value, 1, RTR_TABLES));
        if (IsPath(ax, "LOCAL@" TA "@Set"))
            rtrassign_srcassign_set();
        if (IsPath(ax, kTaInhibitLocal))
            rtrassign_srcinhibit_set();
        break;
    default: break;
    }
    return 0;
}

// =============================================================== Level Button Assign

void auxassign_rtrlvlbtn_sel(int n)
{
    // n counts from 1 and is not checked here; the callers pass a valid button. The index is set
    // before the refresh at the end, which lights the level toggles of this button.
    LblBtnAssignListSel = n - 1;
    LS_SetNowLine(1, n - 1);
    lightValue(kLvlBtnLocal, n);
    auxassign_levelbuttonassign_list();
}

void auxassign_rtrlevel_set(int k)
{
    const int r = LS_GetSelected(1);
    if (r < 0 || r >= RTR_LEVEL_BUTTONS)
        return;
    // XOR flips one level and leaves the others: mask 5 (levels 1 and 3) with k 2 sends 7, and
    // pressing again after the tally sends 5. The stored mask is not changed here.
    Net_SendCommandFormat("put %s#%d,%d", kLevelAssign, r + 1, RtrLvlBtnAssign[r].mask ^ (1 << (k - 1)));
}

void auxassign_lvlbtnassign_try(const char* value)
{
    Fields v;
    if (!v.split(value, 2))
        return;
    // Bits above the levels shown are accepted and kept, and auxassign_rtrlevel_set sends them
    // back unchanged.
    const long n = number(v.f[0], 1, RTR_LEVEL_BUTTONS), mask = number(v.f[1], 0, 0xFFFF);
    if (n < 0 || mask < 0)
        return;
    RtrLvlBtnAssign[n - 1].mask = (int32_t)mask;
    // Refreshes the list and also the toggles, since the tally may be for the button now selected.
    auxassign_levelbuttonassign_list();
}

// The level toggle of a button path "LOCAL@…@Level<k>": k, else 0.
int levelToggle(MsgArg ax)
{
    static const char head[] = "LOCAL@" LB "@Level";
    const char* path = (const char*)ax;
    // sizeof counts the closing zero, hence the - 1. The "@LvlBtn" paths differ from this head
    // after the "L", so a button selection is not taken for a level toggle.
    if (!path || strncmp(path, head, sizeof head - 1) != 0)
        return 0;
    const long k = number(path + sizeof head - 1, 1, RTR_LEVELS);
    return k > 0 ? (int)k : 0;
}

int lvlbtnassign_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kLevelAssign);
        return 1;
    }
    Net_SendCommandFormat("add %s", kLevelAssign);
    for (int r = 0; r < RTR_LEVEL_BUTTONS; ++r) {
        RtrLvlBtnRow& b = RtrLvlBtnAssign[r];
        snprintf(b.no, sizeof b.no, "%d", r + 1);
        // Starts with no level set, so the row is grey until its tally arrives.
        b.mask = 0;
        LS_SetData(1, 0, r, b.no);
        // Column 0 holds the button number, so level k + 1 sits in column k + 1 with its number as
        // text. The texts never change; only their grey or normal look shows the mask.
        for (int k = 0; k < RTR_LEVELS; ++k) {
            snprintf(b.level[k], sizeof b.level[k], "%d", k + 1);
            LS_SetData(1, k + 1, r, b.level[k]);
        }
    }
    LS_SetNData(1, RTR_LEVEL_BUTTONS);
    // Needs the masks and rows set up above, because it also greys the columns and lights the
    // toggles.
    auxassign_rtrlvlbtn_sel(1);
    EngSetup_LockButtons({17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52});
    return 0;
}

int lvlbtnassign_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (IsPath(ax, kLevelAssign))
            auxassign_lvlbtnassign_try((const char*)bx);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx < RTR_LEVEL_BUTTONS)
            auxassign_rtrlvlbtn_sel((int)bx + 1);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, kLvlBtnLocal)) {
            const long n = number((const char*)bx, 1, RTR_LEVEL_BUTTONS);
            // A press on the level button already selected is ignored. Unreadable text gives -1
            // and is dropped by the first test.
            if (n > 0 && n != LblBtnAssignListSel + 1)
                auxassign_rtrlvlbtn_sel((int)n);
        }
        // 0 means the path is no level toggle, so other buttons pass without effect.
        if (const int k = levelToggle(ax))
            auxassign_rtrlevel_set(k);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

// Shows the masks in two places: each level column of the list is normal or grey, and the toggles
// show the selected button. Mask 5 has bits 0 and 2 set, so levels 1 and 3 are normal and the
// others grey.
void auxassign_levelbuttonassign_list()
{
    for (int r = 0; r < RTR_LEVEL_BUTTONS; ++r)
        for (int k = 0; k < RTR_LEVELS; ++k)
            LS_SetStatus(1, k + 1, r, RtrLvlBtnAssign[r].mask & (1 << k) ? LST_NORMAL : LST_GREY);
    LS_RedrawData(1);
    const int r = LblBtnAssignListSel;
    if (r < 0 || r >= RTR_LEVEL_BUTTONS)
        return;
    // Counts from 1 because the paths end in the level number; the matching bit is k - 1.
    for (int k = 1; k <= RTR_LEVELS; ++k) {
        char path[128];
        snprintf(path, sizeof path, "LOCAL@" LB "@Level%d", k);
        EngSetup_Light(path, boolText(RtrLvlBtnAssign[r].mask & (1 << (k - 1))));
    }
}

// =============================================================== tables

static ListDef ls_engsetup_panel_auxassign_rtrmodeset[] = {
    LS_ROW(1, 4, 11, 100, 76, LS_COLS("Dest No", "Destination", "Table", "SS Enable"), LS_COLS(60, 100, 40, 80),
           LS_COLS(1, 999), 0, 1, 0, 76, 340, 0),
    LS_ROW(2, 2, 11, 488, 76, LS_COLS("No", "Destination"), LS_COLS(60, 100), LS_COLS(1, 999), 0, 1, 0, 76, 340, 0),
    LS_END,
};
// The text before '#' has to stay equal to the paths rtrmodeset_proc compares with. Numbers 34 and
// 35 are also used by chooseDestRow, which greys them for the later rows, so renumbering must be
// done in both places.
static ButtonDef bt_engsetup_panel_auxassign_rtrmodeset[] = {
    BT_BUTTON(33, "Dest\nSet", nullptr, BTT_EXECUTE, BT_GRID(33), "LOCAL@" RM "@Set#*"),
    BT_BUTTON(34, "Source\nTable Set", nullptr, BTT_EXECUTE, BT_GRID(34), "LOCAL@" RM "@TableSet#*"),
    BT_BUTTON(35, "Inhibit", nullptr, BTT_TOGGLE, BT_GRID(35), "LOCAL@" RM "@Inhibit#*"),
    BT_BUTTON(36, "SS Enable", nullptr, BTT_TOGGLE, BT_GRID(36), "LOCAL@" RM "@SS Enable#*"),
    BT_BUTTON(49, "Hold", "Dest Shift Mode", BTT_SELECT, BT_GRID(49), "~@Dest Shift Mode#Hold"),
    BT_BUTTON(50, "Lock", "Dest Shift Mode", BTT_SELECT, BT_GRID(50), "~@Dest Shift Mode#Lock"),
    BT_BUTTON(51, "Off", "Dest Shift Mode", BTT_SELECT, BT_GRID(51), "~@Dest Shift Mode#Off"),
    BT_JUMPTO(52, "Source\nTable\nAssign", nullptr, BT_GRID(52), "73230002"),
    BT_JUMPTO(53, "Level\nButton\nAssign", nullptr, BT_GRID(53), "73230004"),
    BT_END,
};
// Knob 2 starts with the range 1 to 1 and is widened by RtrMode_NameTally as names arrive. Row 3
// is the same as the table chooseDestRow pushes, so the two should be changed together.
static KnobDef nb_engsetup_panel_auxassign_rtrmodeset[] = {
    NB_ROW(1, "Dest No", NBF_INT, 1, 128, "Panel@Common@Knob0", 5),
    NB_ROW(2, "No", NBF_INT, 1, 1, "Panel@Common@Knob1", 5),
    NB_ROW(3, "Source\nTable", NBF_INT, 1, 5, "Panel@Common@Knob2", 5),
    NB_END,
};

static ListDef ls_engsetup_panel_auxassign_rtrmodeset_sourcetableassign[] = {
    LS_ROW(1, 3, 5, 100, 76, LS_COLS("Source Table No", "Xpt Shift Mode", "Expand Xpt Shift Assign"),
           LS_COLS(180, 180, 239), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
// #n turns the number into text for both the label and the value, while head is one of the path
// macros: n 3 with ST ends in "@Source Table Assign@Table#3".
#define TABLE_BUTTON(id, n, head) \
    BT_BUTTON(id, "Source\nTable " #n, "Source Table Select", BTT_SELECT, BT_GRID(id), "LOCAL@" head "@Table#" #n)
// The values after '#' are sent as they stand and compared in lightXpt and lightEx. "Key Button"
// is therefore written with a blank there, though its label breaks the line.
static ButtonDef bt_engsetup_panel_auxassign_rtrmodeset_sourcetableassign[] = {
    TABLE_BUTTON(33, 1, ST), TABLE_BUTTON(34, 2, ST), TABLE_BUTTON(35, 3, ST), TABLE_BUTTON(36, 4, ST),
    TABLE_BUTTON(37, 5, ST),
    BT_JUMPTO(38, "Table\nAssign", nullptr, BT_GRID(38), "73230003"),
    BT_BUTTON(49, "Hold", "Xpt Shift Mode", BTT_SELECT, BT_GRID(49), "LOCAL@" ST "@Xpt Shift Mode#Hold"),
    BT_BUTTON(50, "Lock", "Xpt Shift Mode", BTT_SELECT, BT_GRID(50), "LOCAL@" ST "@Xpt Shift Mode#Lock"),
    BT_BUTTON(51, "Off", "Xpt Shift Mode", BTT_SELECT, BT_GRID(51), "LOCAL@" ST "@Xpt Shift Mode#Off"),
    BT_BUTTON(52, "No Assign", "Expand Xpt Shift Assign", BTT_SELECT, BT_GRID(52),
              "LOCAL@" ST "@Ex Xpt Shift Mode#No Assign"),
    BT_BUTTON(53, "Key\nButton", "Expand Xpt Shift Assign", BTT_SELECT, BT_GRID(53),
              "LOCAL@" ST "@Ex Xpt Shift Mode#Key Button"),
    BT_END,
};
// Holds no knobs; shared by the Source Table Assign and Level Button Assign pages.
static KnobDef nb_engsetup_panel_auxassign_rtrmodeset_none[] = {NB_END};

static ListDef ls_engsetup_panel_auxassign_rtrmodeset_tableassign[] = {
    LS_ROW(1, 2, 11, 100, 76, LS_COLS("Source No", "Source"), LS_COLS(75, 135), LS_COLS(1, 999), 0, 1, 0, 76, 340, 0),
    LS_ROW(2, 2, 11, 438, 76, LS_COLS("No", "Source"), LS_COLS(75, 135), LS_COLS(1, 999), 0, 1, 0, 76, 340, 0),
    LS_END,
};
// Built with the same macro as the page before but with TA as head, so that the presses match
// kTaTableLocal.
static ButtonDef bt_engsetup_panel_auxassign_rtrmodeset_tableassign[] = {
    TABLE_BUTTON(33, 1, TA), TABLE_BUTTON(34, 2, TA), TABLE_BUTTON(35, 3, TA), TABLE_BUTTON(36, 4, TA),
    TABLE_BUTTON(37, 5, TA),
    BT_BUTTON(49, "Source\nSet", nullptr, BTT_EXECUTE, BT_GRID(49), "LOCAL@" TA "@Set#*"),
    BT_BUTTON(50, "Inhibit", nullptr, BTT_TOGGLE, BT_GRID(50), "LOCAL@" TA "@Inhibit#*"),
    BT_END,
};
#undef TABLE_BUTTON
// Knob 2 begins with one position and grows with the source names, as on the RTR Mode Setting
// page.
static KnobDef nb_engsetup_panel_auxassign_rtrmodeset_tableassign[] = {
    NB_ROW(1, "Source No", NBF_INT, 1, 128, "Panel@Common@Knob0", 5),
    NB_ROW(2, "No", NBF_INT, 1, 1, "Panel@Common@Knob1", 5),
    NB_END,
};

// Nine columns: the button number and one for each of the eight levels, which lvlbtnassign_create
// fills and auxassign_levelbuttonassign_list greys.
static ListDef ls_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign[] = {
    LS_ROW(1, 9, 4, 100, 76, LS_COLS("Level Button No", "Level", "Assign", " ", " ", " ", " ", " ", " "),
           LS_COLS(175, 53, 53, 53, 53, 53, 53, 53, 53), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
#define LEVEL_SELECT(id, n) \
    BT_BUTTON(id, "Level " #n, "Level Button Select", BTT_SELECT, BT_GRID(id), "LOCAL@" LB "@LvlBtn#" #n)
// Puts the level number directly after "@Level", where levelToggle reads it: k 3 ends in
// "@Level3#*".
#define LEVEL_TOGGLE(id, k) BT_BUTTON(id, #k, "Level Assign", BTT_TOGGLE, BT_GRID(id), "LOCAL@" LB "@Level" #k "#*")
// Levels 1 to 4 are buttons 33 to 36 and levels 5 to 8 are buttons 49 to 52; lvlbtnassign_create
// passes the same numbers to EngSetup_LockButtons.
static ButtonDef bt_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign[] = {
    LEVEL_SELECT(17, 1), LEVEL_SELECT(18, 2), LEVEL_SELECT(19, 3), LEVEL_SELECT(20, 4),
    LEVEL_TOGGLE(33, 1), LEVEL_TOGGLE(34, 2), LEVEL_TOGGLE(35, 3), LEVEL_TOGGLE(36, 4),
    LEVEL_TOGGLE(49, 5), LEVEL_TOGGLE(50, 6), LEVEL_TOGGLE(51, 7), LEVEL_TOGGLE(52, 8),
    BT_END,
};
#undef LEVEL_TOGGLE
#undef LEVEL_SELECT

// Each entry pairs a page's message handler with its open and close function, in that order.
ProcDef pc_engsetup_panel_auxassign_rtrmodeset = {rtrmodeset_proc, rtrmodeset_create};
ProcDef pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign = {sourcetable_proc, sourcetable_create};
ProcDef pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign = {tableassign_proc, tableassign_create};
ProcDef pc_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign = {lvlbtnassign_proc, lvlbtnassign_create};

// Expands to four separate names, the common start of each page's name list; deeper pages add
// their own after it.
#define RTR_NAMES_OF "Engineering Setup", "Panel", "Aux Assign", "RTR Mode Setting"
// Ties each page number to its names, lists, buttons, knobs and procedures. The tables of one row
// belong together, since the handlers rely on the list, knob and button numbers defined in them.
const PageRecord PageRows_PnlRtrMode[] = {
    PAGE_GROUP_ROW(RTRMODE_PAGE, PAGE_NAMES(RTR_NAMES_OF), ENGSETUP_PANEL_MAIN(3),
                   PAGE_LS(ls_engsetup_panel_auxassign_rtrmodeset), PAGE_BT(bt_engsetup_panel_auxassign_rtrmodeset),
                   PAGE_NB(nb_engsetup_panel_auxassign_rtrmodeset), PAGE_PC(pc_engsetup_panel_auxassign_rtrmodeset)),
    PAGE_GROUP_ROW(RTRMODE_SOURCETABLE_PAGE, PAGE_NAMES(RTR_NAMES_OF, "Source Table Assign"), ENGSETUP_PANEL_MAIN(3),
                   PAGE_LS(ls_engsetup_panel_auxassign_rtrmodeset_sourcetableassign),
                   PAGE_BT(bt_engsetup_panel_auxassign_rtrmodeset_sourcetableassign),
                   PAGE_NB(nb_engsetup_panel_auxassign_rtrmodeset_none),
                   PAGE_PC(pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign)),
    PAGE_GROUP_ROW(RTRMODE_TABLEASSIGN_PAGE, PAGE_NAMES(RTR_NAMES_OF, "Source Table Assign", "Table Assign"),
                   ENGSETUP_PANEL_MAIN(3), PAGE_LS(ls_engsetup_panel_auxassign_rtrmodeset_tableassign),
                   PAGE_BT(bt_engsetup_panel_auxassign_rtrmodeset_tableassign),
                   PAGE_NB(nb_engsetup_panel_auxassign_rtrmodeset_tableassign),
                   PAGE_PC(pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign)),
    PAGE_GROUP_ROW(RTRMODE_LEVEL_PAGE, PAGE_NAMES(RTR_NAMES_OF, "Level Button Assign"), ENGSETUP_PANEL_MAIN(3),
                   PAGE_LS(ls_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign),
                   PAGE_BT(bt_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign),
                   PAGE_NB(nb_engsetup_panel_auxassign_rtrmodeset_none),
                   PAGE_PC(pc_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign)),
    PAGE_ROWS_END,
};
#undef RTR_NAMES_OF
#undef LB
#undef TA
#undef ST
#undef RM
