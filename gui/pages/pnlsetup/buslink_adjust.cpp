// Link Matrix Adjust (0x73210004), Link Table Adjust (0x73210005) and Link Bus Adjust
// (0x73210006): sub-pages of External Bus Link that edit one matrix or one link at a time.
#include "pages/pnlsetup/buslink_adjust.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/busnames.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/engsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Three sub-pages share the link, matrix and name tables of the page group and add the crosspoint
// table of one matrix. Each create function rebuilds the names, subscribes, and sets lists and
// knobs from the stored rows; its proc then follows tallies and sends the complete row with one
// field replaced. The rows are not edited here, so a set button's effect appears with the
// returning tally. Each page keeps its own current matrix or link counted from 0, and the texts in
// tallies and commands count from 1.
BuslinkName Buslink_Xptsrc[BUSLINK_XPT];
BuslinkXptAssign Buslink_Xptassign[BUSLINK_XPT];
// State of Link Matrix Adjust. The matrix counts from 0, while the level counts from 1 because it
// is sent as it stands; it holds the knob's value until Level Set sends it.
int CurrentMatrix1 = 0, TmpMatrixLevel1 = 1;
// State of Link Table Adjust: the link taken from the main page and that link's matrix, with -1
// when the link has none.
int CurrentLink1 = 0, CurrentMatrix2 = -1;
// State of Link Bus Adjust. LinkedDestSet is 1 between sending a linked destination and the next
// tally of that link; busTally uses it to leave the internal bus list where it is.
int CurrentLink2 = 0, CurrentMatrix3 = 0, LinkedDestSet = 0;
// One flag for each internal bus, 1 for a greyed row. busInternalList rebuilds them; busSetButton
// and busSend rely on them to keep a greyed bus from being set.
int InternalBusGrayoutInf[BUSLINK_MASTERS];
// The chosen rows of lists 2 and 3 on Link Bus Adjust, counted from 0. Each path that moves a
// choice writes them, because busSend takes its values from here.
int PanConExtLinNowline2 = 0, PanConExtLinNowline3 = 0;

namespace {
const char kUndefined[] = "Undefined";
const char kBlank[] = " ";
const char kEmpty[] = "";
const char kLinkItem[] = "@Ext Link Bus Assign";
const char kMatrixItem[] = "@Ext Link Matrix Assign";
const char kXptItem[] = "@Ext Link Xpt Table Assign";

// "1" .. "128" for the No columns.
char SrcNo[BUSLINK_XPT][BUSLINK_NO_TEXT];
// The same texts as SrcNo, used for the destination list of Link Bus Adjust; both are filled by
// fillNumbers.
char MatrixNo[BUSLINK_XPT][BUSLINK_NO_TEXT];

bool digitFirst(const char* t) { return t && isdigit((unsigned char)t[0]); }
long number(const char* t) { return strtol(t, nullptr, 10); }
// The number of a text that begins with a digit and lies in lo..hi, else -1.
long inRange(const char* t, long lo, long hi)
{
    // -1 stands for "no usable number" and cannot be confused with a result, as the ranges used
    // here start at 0 or 1. With the range 1 to 8, "8" gives 8, while "0", "9", "" and null give
    // -1.
    if (!digitFirst(t))
        return -1;
    const long n = number(t);
    return n >= lo && n <= hi ? n : -1;
}

void subscribe(const char* verb, bool links, bool xpt)
{
    // The matrix item is always included, since each of these pages needs the window starts. Entry
    // and exit must pass the same flags, or a subscription would be left behind.
    if (links)
        Net_SendCommandFormat("%s %s%s", verb, PanConExtPagepath, kLinkItem);
    Net_SendCommandFormat("%s %s%s", verb, PanConExtPagepath, kMatrixItem);
    if (xpt)
        Net_SendCommandFormat("%s %s%s", verb, PanConExtPagepath, kXptItem);
}

void fillNumbers()
{
    // Has to run before the lists that show these numbers are filled.
    for (int i = 0; i < BUSLINK_XPT; ++i) {
        snprintf(SrcNo[i], sizeof SrcNo[i], "%d", i + 1);
        snprintf(MatrixNo[i], sizeof MatrixNo[i], "%d", i + 1);
    }
}

// Every row of a two-text column pair shows the same texts.
void fillColumns(int list, int column, int rows, const char* a, const char* b)
{
    // Used where a list has no window to show: all rows then read blank and "Undefined", so no
    // names of a previous matrix remain.
    for (int r = 0; r < rows; ++r) {
        LS_SetData(list, column, r, a);
        LS_SetData(list, column + 1, r, b);
    }
}

// Window rows of a Z-Bus name table from start (1 to 897) on, in two columns.
void showWindow(int list, int column, const BuslinkName* table, long start)
{
    // The caller guarantees the start. With 897 the last row read is 896 + 127 = 1023, the end of
    // the table; a higher start would read past it. With 129 the first row shows number 129.
    for (int r = 0; r < BUSLINK_WINDOW; ++r) {
        LS_SetData(list, column, r, table[start - 1 + r].no);
        LS_SetData(list, column + 1, r, table[start - 1 + r].name);
    }
}

// =============================================================== Link Matrix Adjust

const int kZbusRows = BUSLINK_START_MAX;  // a window starts at 1 to 897

// Relies on CurrentMatrix1 lying in 0 to 7: entry to the page corrects it and knob 1 accepts just
// 1 to 8.
char (&matrixRow())[BUSLINK_MATRIX_FIELDS][BUSLINK_TEXT] { return Buslink_Matrix[CurrentMatrix1]; }

// The lists and the knobs from the fields of the shown matrix.
void matrixFollow(bool showLevelAnyway)
{
    char(&f)[BUSLINK_MATRIX_FIELDS][BUSLINK_TEXT] = matrixRow();
    // A matrix whose row has not been reported yet leaves lists and knobs as they are.
    if (!digitFirst(f[0]))
        return;
    const long s = inRange(f[1], 1, BUSLINK_START_MAX), d = inRange(f[2], 1, BUSLINK_START_MAX);
    // A start that is missing, 0 or out of range puts the list on its first row and the knob on 1.
    // A start of 129 selects row 128 and knob value 129.
    LS_SetNowLine(2, s > 0 ? (int)s - 1 : 0);
    NB_SetVar(2, s > 0 ? s : 1);
    LS_SetNowLine(3, d > 0 ? (int)d - 1 : 0);
    NB_SetVar(3, d > 0 ? d : 1);
    // With showLevelAnyway a missing level resets the knob to 1, so that the level of the matrix
    // shown before is not carried over. On entry the knob already stands at 1, and false is
    // passed.
    if (digitFirst(f[3]) || showLevelAnyway) {
        const long l = inRange(f[3], 1, BUSLINK_MATRICES);
        TmpMatrixLevel1 = l > 0 ? (int)l : 1;
        NB_SetVar(4, TmpMatrixLevel1);
    }
}

// Entry and exit of Link Matrix Adjust. The general defaults are set first and the shown matrix's
// own values afterwards, so a matrix not yet reported leaves usable knobs.
int linkmatrixadj_create(int on)
{
    if (!on) {
        subscribe("remove", false, false);
        return 1;
    }
    buslink_set_busname();
    buslink_init1();
    subscribe("add", false, false);
    // The matrix is remembered between visits and is an index in all that follows, so it is
    // brought into range before its first use.
    if (CurrentMatrix1 < 0 || CurrentMatrix1 >= BUSLINK_MATRICES)
        CurrentMatrix1 = 0;
    buslink_matrix_listdisp(1, CurrentMatrix1);
    LS_SetNData(1, 1);
    // The lists end at 897 because a row stands for a window start, and a window of 128 rows from
    // there just reaches 1024.
    for (int r = 0; r < kZbusRows; ++r) {
        LS_SetData(2, 0, r, Buslink_SrcName[r].no);
        LS_SetData(2, 1, r, Buslink_SrcName[r].name);
        LS_SetData(3, 0, r, Buslink_DstName[r].no);
        LS_SetData(3, 1, r, Buslink_DstName[r].name);
    }
    LS_SetNData(2, kZbusRows);
    LS_SetNData(3, kZbusRows);
    LS_SetNowLine(2, 0);
    LS_SetNowLine(3, 0);
    // Set even when the matrix has values of its own: matrixFollow returns early for an unreported
    // row and would otherwise leave the knobs unset.
    NB_SetVar(2, 1);
    NB_SetVar(3, 1);
    NB_SetVar(4, 1);
    TmpMatrixLevel1 = 1;
    if (digitFirst(matrixRow()[0])) {
        NB_SetVar(1, number(matrixRow()[0]));
        matrixFollow(false);
    }
    if (EngSetup_Locked()) {
        EngSetup_LockButtons({49, 50, 51});
        // The Level knob is last in its table, so removing one entry takes just that knob away;
        // the others still serve for browsing.
        NB_PopTable();  // the Level knob
    }
    return 0;
}

void matrixSend(int which)
{
    char(&f)[BUSLINK_MATRIX_FIELDS][BUSLINK_TEXT] = matrixRow();
    if (!digitFirst(f[0]))
        return;
    // The source and destination are read from the list cursors when the button is pressed; row
    // 128 is start 129.
    const int src = LS_GetNowLine(2) + 1, dst = LS_GetNowLine(3) + 1;
    // One field is replaced and the other three go back as last reported. If the stored row is
    // 2,1,1,3 and source 129 is chosen, "2,129,1,3" is sent. Without a reported matrix number
    // nothing is sent, as the row would have no key.
    if (which == 0)
        Net_SendCommandFormat("put %s%s#%s,%d,%s,%s", PanConExtPagepath, kMatrixItem, f[0], src, f[2], f[3]);
    else if (which == 1)
        Net_SendCommandFormat("put %s%s#%s,%s,%d,%s", PanConExtPagepath, kMatrixItem, f[0], f[1], dst, f[3]);
    else
        Net_SendCommandFormat("put %s%s#%s,%s,%s,%d", PanConExtPagepath, kMatrixItem, f[0], f[1], f[2],
                              TmpMatrixLevel1);
}

int linkmatrixadj_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (buslink_ignored((const char*)ax))
            break;
        // The tally is stored whichever matrix it concerns, and then the shown matrix is displayed
        // again. The two large lists and the knobs stay put, so a choice in progress is not
        // disturbed.
        buslink_matrix_tally((const char*)ax, (const char*)bx);
        buslink_matrix_listdisp(1, CurrentMatrix1);
        LS_RedrawData(1);
        break;
    case LMSG_LISTSEL:
        // Lists 2 and 3 have the same numbers as their knobs, so ax serves for both; the same
        // holds in the knob branch below.
        if ((int)ax == 2 || (int)ax == 3)
            NB_SetVar((int)ax, (int)bx + 1);
        break;
    case LMSG_KNOBVAR: {
        const int v = (int)bx;
        switch ((int)ax) {
        case 1:
            if (v < 1 || v > BUSLINK_MATRICES)
                break;
            CurrentMatrix1 = v - 1;
            // Another matrix: its row is shown and the lists and knobs move to its starts. The
            // level is reset too, hence the true.
            buslink_matrix_listdisp(1, CurrentMatrix1);
            matrixFollow(true);
            LS_RedrawData(1);
            break;
        case 2:
        case 3:
            if (v >= 1 && v <= kZbusRows)
                LS_SetNowLine((int)ax, v - 1);
            break;
        case 4:
            // The level has no list, so its value is just remembered here until Level Set is
            // pressed.
            if (v >= 1 && v <= BUSLINK_MATRICES)
                TmpMatrixLevel1 = v;
            break;
        default: break;
        }
        break;
    }
    case LMSG_BTNSEL: {
        const char* path = (const char*)ax;
        if (!path || !strstr(path, "LOCAL"))
            break;
        if (strstr(path, "@Source Set"))
            matrixSend(0);
        else if (strstr(path, "@Destination Set"))
            matrixSend(1);
        else if (strstr(path, "@Level Set"))
            matrixSend(2);
        break;
    }
    default: break;
    }
    return 0;
}

// =============================================================== Link Table Adjust

char TableMatrixText[8];  // CurrentMatrix2 + 1 as text, for the window lookups

bool currentLinkValid(int link) { return link >= 0 && link < BUSLINK_LINKS; }

// CurrentMatrix2 from the link's matrix field when it holds 0 to 8.
bool takeLinkMatrix()
{
    // Without a valid link or with a field that is not 0 to 8, the matrix already chosen is kept
    // and false tells the caller that there is nothing new to show.
    if (!currentLinkValid(CurrentLink1))
        return false;
    const long m = inRange(Buslink_LinkSt[CurrentLink1][1], 0, BUSLINK_MATRICES);
    if (m < 0)
        return false;
    // Field value 0 is accepted and gives -1, which tableMatrixValid reports as no matrix; the
    // lists then read "Undefined". Value 3 gives index 2 and the text "3". Index and text are set
    // together because the window lookups take the text.
    CurrentMatrix2 = (int)m - 1;
    snprintf(TableMatrixText, sizeof TableMatrixText, "%d", CurrentMatrix2 + 1);
    return true;
}
// Must hold before CurrentMatrix2 is used as an index into Buslink_Matrix.
bool tableMatrixValid() { return CurrentMatrix2 >= 0 && CurrentMatrix2 < BUSLINK_MATRICES; }

// The main buttons' names: the key sources while the link's master bus is a key source bus of
// an M/E or the P/P, else the video sources.
void tableMainRows()
{
    // A missing master bus or 0 leaves the key test out, so the video names are shown.
    long a = currentLinkValid(CurrentLink1) ? inRange(Buslink_LinkSt[CurrentLink1][2], 0, BUSLINK_MASTERS) : -1;
    bool key = false;
    if (a >= 1) {
        const char* bus = Buslink_MasterBusName[a - 1].name;
        // The choice rests on the wording of the bus name: "Key" and "Source" must both occur,
        // together with "M/E" or "P/P". The column heading is changed with it, so the operator
        // sees which names are listed.
        key = strstr(bus, "Key") && strstr(bus, "Source") && (strstr(bus, "M/E") || strstr(bus, "P/P"));
    }
    LS_SetHeadStr(2, 1, key ? "Key" : "Video");
    for (int i = 0; i < BUSLINK_XPT; ++i) {
        const BuslinkXptAssign& x = Buslink_Xptassign[i];
        LS_SetData(2, 0, i, x.no);
        const char* name = kUndefined;
        // The assignments are indexes counted from 0 into the 128 source names: with x.video at 4
        // the row shows the name of source 5. Both indexes are checked even though one is used; if
        // either is out of range, the row reads "Undefined", as it does for an empty name.
        if (x.video >= 0 && x.video < BUSLINK_XPT && x.key >= 0 && x.key < BUSLINK_XPT) {
            name = Buslink_Xptsrc[key ? x.key : x.video].name;
            if (!*name)
                name = kUndefined;
        }
        LS_SetData(2, 1, i, name);
    }
}

void tableLinkSource(int i)
{
    if (!currentLinkValid(CurrentLink1) || i < 0 || i >= BUSLINK_XPT)
        return;
    // The stored link is a position within the matrix's window, not a source number, so its text
    // depends on the matrix shown. Position 37 in a window starting at 129 is source 165.
    const char* pos = Buslink_Xptassign[i].link;
    if (tableMatrixValid() && inRange(pos, 1, BUSLINK_WINDOW) > 0) {
        const char* no = buslink_get_srcno(pos, TableMatrixText);
        const char* name = buslink_get_srcname(pos, TableMatrixText);
        // An empty number with "Undefined" stands for a position whose matrix has no usable source
        // start; a blank with "Undefined" for a button that has no valid position or a link
        // without a matrix.
        LS_SetData(2, 2, i, no ? no : kEmpty);
        LS_SetData(2, 3, i, name ? name : kUndefined);
    } else {
        LS_SetData(2, 2, i, kBlank);
        LS_SetData(2, 3, i, kUndefined);
    }
}
void tableLinkSources()
{
    for (int i = 0; i < BUSLINK_XPT; ++i)
        tableLinkSource(i);
}

void tableSourceList()
{
    // The position numbers in column 0 do not depend on the matrix and are written in each case.
    for (int i = 0; i < BUSLINK_XPT; ++i)
        LS_SetData(3, 0, i, SrcNo[i]);
    if (!tableMatrixValid()) {
        fillColumns(3, 1, BUSLINK_XPT, kBlank, kUndefined);
        return;
    }
    char(&f)[BUSLINK_MATRIX_FIELDS][BUSLINK_TEXT] = Buslink_Matrix[CurrentMatrix2];
    // Before the matrix row is reported the two source columns are left as they are; its tally
    // calls this function again.
    if (!digitFirst(f[0]) || !digitFirst(f[1]))
        return;
    const long s = inRange(f[1], 1, BUSLINK_START_MAX);
    if (s < 0)
        fillColumns(3, 1, BUSLINK_XPT, kBlank, kUndefined);
    else
        showWindow(3, 1, Buslink_SrcName, s);
}

void tableShowLink()
{
    // List 1 has one row on this page, so the link goes into row 0 whatever its number.
    buslink_link_listdisp(1, CurrentLink1, 0);
    LS_RedrawData(1);
}

// Entry and exit of Link Table Adjust. On entry the crosspoint names and assignments are copied
// first, since the main button list is built from them.
int linktableadj_create(int on)
{
    if (!on) {
        subscribe("remove", true, true);
        return 1;
    }
    buslink_set_busname();
    buslink_init1();
    fillNumbers();
    for (int i = 0; i < BUSLINK_XPT; ++i) {
        snprintf(Buslink_Xptsrc[i].no, BUSLINK_TEXT, "%d", i + 1);
        snprintf(Buslink_Xptsrc[i].name, BUSLINK_TEXT, "%s", BUS_XptSrc[i] ? BUS_XptSrc[i] : "");
        BuslinkXptAssign& x = Buslink_Xptassign[i];
        snprintf(x.no, sizeof x.no, "%d", i + 1);
        x.video = SYS_XptAssignV[i];
        x.key = SYS_XptAssignK[i];
        // A blank is not a number, so the link columns read "Undefined" until the link table
        // tallies arrive. This also drops the entries left from the matrix shown on an earlier
        // visit.
        snprintf(x.link, sizeof x.link, "%s", kBlank);
    }
    subscribe("add", true, true);
    // The link is the one current on the main page; this page has no knob to change it.
    CurrentLink1 = PanConExtNowline;
    tableShowLink();
    LS_SetNData(1, 1);
    tableMainRows();
    // Has to come before the two calls below, as both read the matrix it sets.
    takeLinkMatrix();
    tableLinkSources();
    tableSourceList();
    LS_SetNData(2, BUSLINK_XPT);
    LS_SetNData(3, BUSLINK_XPT);
    LS_SetNowLine(2, 0);
    LS_SetNowLine(3, 0);
    NB_SetVar(1, 1);
    NB_SetVar(2, 1);
    EngSetup_LockButtons({49, 54});
    return 0;
}

// A link table entry for the shown matrix: "<matrix>,<main button>,<window position>".
void tableXptTally(const char* path, const char* value)
{
    // The path is compared in full, which keeps the link and matrix items out although they share
    // the prefix.
    char want[128];
    snprintf(want, sizeof want, "%s%s", PanConExtPagepath, kXptItem);
    if (!path || strcmp(path, want) != 0 || !value)
        return;
    char buf[3 * BUSLINK_TEXT];
    // One pointer more than the three fields, so that a value with a fourth field is refused.
    char* f[4];
    snprintf(buf, sizeof buf, "%s", value);
    if (SplitVars(buf, f, 4) != 3)
        return;
    // The table holds the entries of one matrix, so those of other matrices are dropped. Without a
    // matrix CurrentMatrix2 + 1 is 0, which no valid m equals, so nothing is taken then.
    const long m = inRange(f[0], 1, BUSLINK_MATRICES), b = inRange(f[1], 1, BUSLINK_XPT);
    if (m < 1 || m != CurrentMatrix2 + 1 || b < 1)
        return;
    // Main buttons count from 1 and rows from 0. With matrix 2 shown, "2,10,37" sets row 9 to
    // window position 37, and just that row is rebuilt before the redraw.
    BuslinkXptAssign& x = Buslink_Xptassign[b - 1];
    snprintf(x.no, sizeof x.no, "%s", f[1]);
    snprintf(x.link, sizeof x.link, "%s", f[2]);
    tableLinkSource((int)b - 1);
    LS_RedrawData(2);
}

void tableTally(const char* path, const char* value)
{
    if (buslink_ignored(path))
        return;
    // The parsers are tried in turn; each returns 0 for a path other than its own. A row of
    // another link is stored by the parser but changes nothing on the page.
    if (const int n = buslink_link_tally(path, value)) {
        if (n != CurrentLink1 + 1)
            return;
        tableShowLink();
        // A link tally can bring another matrix or master bus, so the button names, the linked
        // sources and the source window are all rebuilt. The matrix is taken first because the
        // last two depend on it.
        if (takeLinkMatrix()) {
            tableMainRows();
            tableLinkSources();
            tableSourceList();
            LS_RedrawData(2);
            LS_RedrawData(3);
        }
    } else if (const int m = buslink_matrix_tally(path, value)) {
        if (m != CurrentMatrix2 + 1)
            return;
        // The link line is refreshed as well, since a moved destination start changes its
        // destination number and name.
        tableShowLink();
        if (digitFirst(Buslink_Matrix[m - 1][0])) {
            tableLinkSources();
            tableSourceList();
            LS_RedrawData(2);
            LS_RedrawData(3);
        }
    } else {
        tableXptTally(path, value);
    }
}

// The matrix the set buttons write: the shown one, when its row has been reported.
bool tableSendable()
{
    // The matrix's own number field has to be filled, which happens with its first tally. Until
    // then neither Link Source Set nor Init Link Table does anything.
    return tableMatrixValid() && inRange(Buslink_Matrix[CurrentMatrix2][0], 1, BUSLINK_MATRICES) > 0;
}

// Passed to the confirm window together with the matrix number, so the clearing command is sent
// from here and not from the button branch. The matrix is the one shown when the button was
// pressed, counted from 1.
int clearLinkTable(MsgArg matrix)
{
    Net_SendCommandFormat("put %s%s Clear#%d", PanConExtPagepath, kXptItem, (int)matrix);
    return 0;
}

int linktableadj_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: tableTally((const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        // On this page knob and list numbers differ by one: list 2 goes with knob 1 and list 3
        // with knob 2. The knob branch adds the one back.
        if ((int)ax == 2)
            NB_SetVar(1, (int)bx + 1);
        else if ((int)ax == 3)
            NB_SetVar(2, (int)bx + 1);
        break;
    case LMSG_KNOBVAR:
        if (((int)ax == 1 || (int)ax == 2) && (int)bx >= 1 && (int)bx <= BUSLINK_XPT)
            LS_SetNowLine((int)ax + 1, (int)bx - 1);
        break;
    case LMSG_BTNSEL: {
        const char* path = (const char*)ax;
        if (!path || !strstr(path, "LOCAL") || !tableSendable())
            break;
        // Both cursors are turned into numbers from 1. Main row 9 and source row 36 with matrix 2
        // send "2,10,37", the same form that tableXptTally reads.
        const int main = LS_GetNowLine(2) + 1, pos = LS_GetNowLine(3) + 1;
        if (strstr(path, "@Link Source Set"))
            Net_SendCommandFormat("put %s%s#%d,%d,%d", PanConExtPagepath, kXptItem, CurrentMatrix2 + 1, main, pos);
        else if (strstr(path, "@Init Link Table"))
            EngSetup_ConfirmWindow("Init Link Table", "This operation will cause Link Table to be\ninitialized.\n\nContinue?",
                                   clearLinkTable, (MsgArg)(CurrentMatrix2 + 1));
        break;
    }
    default: break;
    }
    return 0;
}

// =============================================================== Link Bus Adjust

char (&busLink())[BUSLINK_LINK_FIELDS][BUSLINK_TEXT] { return Buslink_LinkSt[CurrentLink2]; }

// A rule that greys one internal bus by the multi program 2 setting of its M/E.
struct Mp2Grey {
    // Compared in full with the name in the master bus table, so a bus with any other spelling is
    // not touched by the rule.
    const char* name;
    // The number handed to isMP2SettingME: 1 to 3 for the M/Es and 0 for the P/P.
    int me;
    bool greyInMp2;  // grey while the M/E is in multi program 2 mode, else while it is not
};
// The sub program and sub preset buses are grey while the mode is off, the second utility buses
// while it is on, so for each M/E one of the two groups is grey at any time.
const Mp2Grey kMp2Grey[] = {
    {"M/E-1 Sub Program", 1, false}, {"M/E-2 Sub Program", 2, false}, {"M/E-3 Sub Program", 3, false},
    {"P/P Sub Program", 0, false},   {"M/E-1 Sub Preset", 1, false},  {"M/E-2 Sub Preset", 2, false},
    {"M/E-3 Sub Preset", 3, false},  {"P/P Sub Preset", 0, false},    {"M/E-1 Utility 2", 1, true},
    {"M/E-2 Utility 2", 2, true},    {"M/E-3 Utility 2", 3, true},    {"P/P Utility 2", 0, true},
};

void busGrey(int i)
{
    // The grey look and the flag are set together: the first is for the operator, the second is
    // what the button and busSend test.
    LS_SetHStatus(2, i, LST_GREY);
    InternalBusGrayoutInf[i] = 1;
}

void busInternalList()
{
    for (int i = 0; i < BUSLINK_MASTERS; ++i) {
        BuslinkName& b = Buslink_MasterBusName[i];
        LS_SetData(2, 0, i, b.no);
        // Each row is reset to normal before the rules are applied, so a bus greyed on an earlier
        // visit becomes usable again once its rule no longer holds.
        LS_SetHStatus(2, i, LST_NORMAL);
        InternalBusGrayoutInf[i] = 0;
        if (SYS_TargetSwrType == 256) {
            // The name is shortened in the shared table itself, from "M/E-1 Utility 1" to "M/E-1
            // Utility", so link rows displayed later show the short form as well.
            // buslink_set_busname restores the full names on each entry. Rows after index 51 are
            // not shortened.
            char* util1 = i <= 51 ? strstr(b.name, "Utility 1") : nullptr;
            if (util1) {
                util1[strlen("Utility")] = '\0';
                LS_SetData(2, 1, i, b.name);
            } else if ((strstr(b.name, "Utility 2") && i <= 52) || strstr(b.name, "FXU Utility")) {
                busGrey(i);
                LS_SetData(2, 1, i, b.name);
            } else if (strstr(b.name, "Sub Program") || strstr(b.name, "Sub Preset")) {
                // The row and its number stay, but the name cell is empty; the master bus table
                // still holds the name.
                LS_SetData(2, 1, i, kEmpty);
            } else {
                LS_SetData(2, 1, i, b.name);
            }
            // Type 256 has its own rules above, so the multi program 2 table is not applied to it.
            continue;
        }
        LS_SetData(2, 1, i, b.name);
        for (const Mp2Grey& g : kMp2Grey)
            if (strcmp(b.name, g.name) == 0 && (isMP2SettingME(g.me) != 0) == g.greyInMp2)
                busGrey(i);
    }
}

void busSetButton()
{
    if (EngSetup_Locked())
        return;
    // Must be called after each change of the chosen row or of the grey flags. A locked page is
    // left alone, because enabling the button here would undo the lock.
    const int r = PanConExtLinNowline2;
    BT_SetDisable(49, r >= 0 && r < BUSLINK_MASTERS && InternalBusGrayoutInf[r] ? 1 : 0);
}

void busDestList()
{
    // A link row without a matrix number leaves the list and CurrentMatrix3 unchanged.
    const long a = inRange(busLink()[1], 0, BUSLINK_MATRICES);
    if (a < 0)
        return;
    // Matrix 0 gives -1, and busTally then matches no matrix tally. The assignment comes before
    // the early returns so that the matrix's tally is recognised even when its start is not known
    // yet.
    CurrentMatrix3 = (int)a - 1;
    if (a == 0) {
        fillColumns(3, 1, BUSLINK_XPT, kBlank, kUndefined);
        return;
    }
    // Field 2 is the destination start. While it holds no number the list keeps its content, and
    // the matrix tally calls this function again.
    const char* d = Buslink_Matrix[a - 1][2];
    if (!digitFirst(d))
        return;
    const long start = number(d);
    if (start == 0)
        fillColumns(3, 1, BUSLINK_XPT, kBlank, kUndefined);
    else if (start <= BUSLINK_START_MAX)
        showWindow(3, 1, Buslink_DstName, start);
}

void busShowLink()
{
    buslink_link_listdisp(1, CurrentLink2, 0);
    LS_RedrawData(1);
}

void busChooseInternal(int r)
{
    // Moves the list, the remembered row and the knob together. The Set button is not updated
    // here, so callers follow with busSetButton.
    LS_SetNowLine(2, r);
    PanConExtLinNowline2 = r;
    NB_SetVar(2, r + 1);
}
void busChooseDest(int r)
{
    // The destination counterpart for list 3 and knob 3. It needs no button update, as
    // destinations are never greyed.
    LS_SetNowLine(3, r);
    PanConExtLinNowline3 = r;
    NB_SetVar(3, r + 1);
}

// Entry and exit of Link Bus Adjust. Names, lists and grey flags are built first, then the rows
// are chosen from the link, and the button state comes last because it depends on both.
int linkbusadj_create(int on)
{
    if (!on) {
        subscribe("remove", true, false);
        return 1;
    }
    buslink_set_busname();
    buslink_init1();
    fillNumbers();
    subscribe("add", true, false);
    // Starts on the main page's current link, or on the first link if that is out of range;
    // busLink() uses the value as an index without a check.
    CurrentLink2 = currentLinkValid(PanConExtNowline) ? PanConExtNowline : 0;
    char(&f)[BUSLINK_LINK_FIELDS][BUSLINK_TEXT] = busLink();
    if (digitFirst(f[0]) || f[2][0])
        buslink_link_listdisp(1, CurrentLink2, 0);
    LS_SetNData(1, 1);
    PanConExtLinNowline2 = PanConExtLinNowline3 = 0;
    // Needs the names freshly set above: it shortens some of them in place and sets the grey flags
    // anew.
    busInternalList();
    LS_SetNData(2, BUSLINK_MASTERS);
    for (int i = 0; i < BUSLINK_XPT; ++i)
        LS_SetData(3, 0, i, MatrixNo[i]);
    busDestList();
    LS_SetNData(3, BUSLINK_XPT);
    // First rows as a default, so that both lists and knobs have a defined position when the link
    // has no master bus or destination.
    busChooseInternal(0);
    busChooseDest(0);
    if (digitFirst(f[0])) {
        NB_SetVar(1, number(f[0]));
        const long m = inRange(f[2], 1, BUSLINK_MASTERS);
        if (m > 0) {
            busChooseInternal((int)m - 1);
            // The linked destination is selected just when the link also has a matrix, since a
            // position has no meaning without its window.
            const long g = inRange(f[1], 1, BUSLINK_MATRICES);
            const long l = inRange(f[3], 1, BUSLINK_WINDOW);
            if (g > 0) {
                CurrentMatrix3 = (int)g - 1;
                if (l > 0)
                    busChooseDest((int)l - 1);
            }
        }
    }
    busSetButton();
    EngSetup_LockButtons({49, 50});
    // A destination sent on an earlier visit must not affect the first tally of this one.
    LinkedDestSet = 0;
    return 0;
}

void busTally(const char* path, const char* value)
{
    if (buslink_ignored(path))
        return;
    if (const int n = buslink_link_tally(path, value)) {
        // Tallies of other links are stored by the parser and appear when knob 1 selects them.
        if (n != CurrentLink2 + 1)
            return;
        busShowLink();
        const long m = inRange(busLink()[2], 1, BUSLINK_MASTERS);
        // The internal bus list follows the reported master bus, except in the answer to a Linked
        // Dest Set: that reply repeats the old master bus and would move the cursor away from a
        // bus the operator has picked but not sent.
        if (m > 0 && !LinkedDestSet) {
            LS_SetNowLine(2, (int)m - 1);
            LS_RedrawData(2);
        }
        // The flag covers one tally of this link; the next one moves the list again.
        LinkedDestSet = 0;
    } else if (const int m = buslink_matrix_tally(path, value)) {
        // Just the matrix whose window is listed matters. Its start may have moved, which changes
        // both the link's destination text and the window in list 3.
        if (m != CurrentMatrix3 + 1)
            return;
        busShowLink();
        busDestList();
        LS_RedrawData(3);
    }
}

// Knob 1: another link, its master bus and linked destination chosen in the lists.
void busChooseLink(int v)
{
    if (v < 1 || v > BUSLINK_LINKS)
        return;
    // Set before anything else, because busShowLink, busLink and busDestList all read it. The flag
    // is dropped, as it belongs to the link left behind.
    CurrentLink2 = v - 1;
    LinkedDestSet = 0;
    busShowLink();
    char(&f)[BUSLINK_LINK_FIELDS][BUSLINK_TEXT] = busLink();
    const long m = inRange(f[2], 1, BUSLINK_MASTERS);
    busChooseInternal(m > 0 ? (int)m - 1 : 0);
    // Has to follow busChooseInternal, since it looks at the row chosen there.
    busSetButton();
    const long l = inRange(f[3], 0, BUSLINK_WINDOW), g = inRange(f[1], 0, BUSLINK_MATRICES);
    // A matrix of 0 to 8 is handled by busDestList, which shows "Undefined" for 0. A field without
    // a valid number clears the list here, because busDestList would leave the previous link's
    // window standing.
    if (g >= 0) {
        CurrentMatrix3 = (int)g - 1;
        busDestList();
    } else {
        fillColumns(3, 1, BUSLINK_XPT, kBlank, kUndefined);
    }
    // Position 7 selects row 6; position 0 and a missing one both select the first row.
    if (l > 0)
        busChooseDest((int)l - 1);
    else
        busChooseDest(0);
    LS_RedrawData(2);
    LS_RedrawData(3);
}

void busSend(bool masterBus)
{
    char(&f)[BUSLINK_LINK_FIELDS][BUSLINK_TEXT] = busLink();
    // Link and matrix must hold numbers, as both go into the command and the matrix is sent a
    // second time as fifth field.
    if (!digitFirst(f[0]) || !digitFirst(f[1]))
        return;
    if (masterBus) {
        const int r = PanConExtLinNowline2;
        // With no selected row the master bus is sent as 0, the value that the link list shows as
        // "Undefined". Otherwise the bus must have a name and must not be greyed, or nothing is
        // sent.
        if (LS_GetSelected(2) < 0) {
            Net_SendCommandFormat("put %s%s#%s,%s,0,%s,%s", PanConExtPagepath, kLinkItem, f[0], f[1], f[3], f[1]);
        } else if (r >= 0 && r < BUSLINK_MASTERS && Buslink_MasterBusName[r].name[0] && !InternalBusGrayoutInf[r]) {
            Net_SendCommandFormat("put %s%s#%s,%s,%s,%s,%s", PanConExtPagepath, kLinkItem, f[0], f[1],
                                  Buslink_MasterBusName[r].no, f[3], f[1]);
        }
        // A master bus tally should move the list to the reported bus, so the flag is cleared even
        // if a destination was sent just before.
        LinkedDestSet = 0;
        return;
    }
    // The same rule for the destination: no selection sends 0. For a link stored as 4,2,10,7,2
    // with row 19 chosen, "4,2,10,20,2" is sent, with the master bus unchanged.
    if (LS_GetSelected(3) < 0)
        Net_SendCommandFormat("put %s%s#%s,%s,%s,0,%s", PanConExtPagepath, kLinkItem, f[0], f[1], f[2], f[1]);
    else
        Net_SendCommandFormat("put %s%s#%s,%s,%s,%d,%s", PanConExtPagepath, kLinkItem, f[0], f[1], f[2],
                              PanConExtLinNowline3 + 1, f[1]);
    // Tells busTally that the next row of this link answers a destination change.
    LinkedDestSet = 1;
}

int linkbusadj_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const int v = (int)bx;
    switch (type) {
    case MSG_TALLY: busTally((const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        if ((int)ax == 2 && v >= 0 && v < BUSLINK_MASTERS) {
            // The remembered row is written before busSetButton reads it. The same order is kept
            // in the knob branch.
            PanConExtLinNowline2 = v;
            NB_SetVar(2, v + 1);
            busSetButton();
        } else if ((int)ax == 3 && v >= 0 && v < BUSLINK_XPT) {
            PanConExtLinNowline3 = v;
            NB_SetVar(3, v + 1);
        }
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1) {
            // Knob 1 changes the link and with it both lists; busChooseLink checks the range
            // itself. Knobs 2 and 3 move one list each.
            busChooseLink(v);
        } else if ((int)ax == 2 && v >= 1 && v <= BUSLINK_MASTERS) {
            LS_SetNowLine(2, v - 1);
            PanConExtLinNowline2 = v - 1;
            busSetButton();
        } else if ((int)ax == 3 && v >= 1 && v <= BUSLINK_XPT) {
            LS_SetNowLine(3, v - 1);
            PanConExtLinNowline3 = v - 1;
        }
        break;
    case LMSG_BTNSEL: {
        const char* path = (const char*)ax;
        if (!path || !strstr(path, "LOCAL"))
            break;
        // The last part of the path decides which field of the link row is replaced.
        if (strstr(path, "@Master Bus Set"))
            busSend(true);
        else if (strstr(path, "@Linked Dest Set"))
            busSend(false);
        break;
    }
    default: break;
    }
    return 0;
}

}  // namespace

// =============================================================== tables

#define BL "LOCAL@Engineering Setup@Panel@Config@External Bus Link@"

// List 1 is the single row filled by buslink_matrix_listdisp, so its six columns must keep that
// function's order. Lists 2 and 3 offer the window starts.
static ListDef ls_engsetup_panel_config_extbuslink_linkmatrixadj[] = {
    LS_ROW(1, 6, 1, 100, 76, LS_COLS("Matrix", "Source", "", "Destination", "", "Level"),
           LS_COLS(50, 90, 120, 90, 120, 60), LS_COLS(1, 2, 2, 999), 0, 1, 1, 0, 0, 0),
    LS_ROW(2, 2, 12, 100, 150, LS_COLS("Source", ""), LS_COLS(100, 100), LS_COLS(999), 0, 1, 0, 150, 436, 0),
    LS_ROW(3, 2, 12, 380, 150, LS_COLS("Destination", ""), LS_COLS(100, 100), LS_COLS(999), 0, 1, 0, 150, 436, 0),
    LS_END,
};
// The words after the last @ are what linkmatrixadj_proc searches for, so a renamed path needs the
// same change there.
static ButtonDef bt_engsetup_panel_config_extbuslink_linkmatrixadj[] = {
    BT_BUTTON(49, "Source\nSet", nullptr, BTT_EXECUTE, BT_GRID(49), BL "Link Matrix Adjust@Source Set#*"),
    BT_BUTTON(50, "Destination\nSet", nullptr, BTT_EXECUTE, BT_GRID(50), BL "Link Matrix Adjust@Destination Set#*"),
    BT_BUTTON(51, "Level Set", nullptr, BTT_EXECUTE, BT_GRID(51), BL "Link Matrix Adjust@Level Set#*"),
    BT_JUMPTO(53, "Link Table\nAdjust", nullptr, BT_GRID(53), "73210005"),
    BT_END,
};
// Knobs 2 and 3 have the numbers of their lists, which linkmatrixadj_proc relies on. Their upper
// end, 897, is the highest window start, and Level stays last so that NB_PopTable removes it on a
// locked page.
static KnobDef nb_engsetup_panel_config_extbuslink_linkmatrixadj[] = {
    NB_ROW(1, "Link Matrix", NBF_INT, 1, 8, "Panel@Common@Knob0", 15),
    NB_ROW(2, "Source", NBF_INT, 1, 897, "Panel@Common@Knob1", 10),
    NB_ROW(3, "Destination", NBF_INT, 1, 897, "Panel@Common@Knob2", 10),
    NB_ROW(4, "Level", NBF_INT, 1, 8, "Panel@Common@Knob3", 15),
    NB_END,
};

// List 1 has the five columns of buslink_link_listdisp. In list 2 the second heading is replaced
// by "Key" or "Video" as the link's master bus requires.
static ListDef ls_engsetup_panel_config_extbuslink_linktableadj[] = {
    LS_ROW(1, 5, 1, 100, 76, LS_COLS("Link", "Master Bus", "Matrix", "Linked", "Destination"),
           LS_COLS(50, 230, 60, 50, 140), LS_COLS(1, 1, 1, 999), 0, 1, 1, 0, 0, 0),
    LS_ROW(2, 4, 5, 100, 150, LS_COLS("Main", "Video", "Source", ""), LS_COLS(50, 230, 100, 100), LS_COLS(2, 999),
           0, 1, 0, 150, 282, 0),
    LS_ROW(3, 3, 5, 340, 309, LS_COLS("No", "Source", ""), LS_COLS(40, 100, 100), LS_COLS(1, 999), 0, 1, 0, 309,
           441, 0),
    LS_END,
};
static ButtonDef bt_engsetup_panel_config_extbuslink_linktableadj[] = {
    BT_BUTTON(49, "Link\nSource Set", nullptr, BTT_EXECUTE, BT_GRID(49),
              BL "Link Matrix Adjust@Link Table Adjust@Link Source Set#*"),
    BT_BUTTON(54, "Init\nLink Table", nullptr, BTT_EXECUTE, BT_GRID(54),
              BL "Link Matrix Adjust@Link Table Adjust@Init Link Table*"),
    BT_END,
};
// Knob 1 drives list 2 and knob 2 drives list 3; linktableadj_proc converts between them by adding
// one.
static KnobDef nb_engsetup_panel_config_extbuslink_linktableadj[] = {
    NB_ROW(1, "Main No", NBF_INT, 1, 128, "Panel@Common@Knob0", 15),
    NB_ROW(2, "Source No", NBF_INT, 1, 128, "Panel@Common@Knob1", 15),
    NB_END,
};

// List 2 shows the 128 master buses and list 3 the 128 positions of the link's destination window.
static ListDef ls_engsetup_panel_config_extbuslink_linkbusadj[] = {
    LS_ROW(1, 5, 1, 100, 76, LS_COLS("Link", "Master Bus", "Matrix", "Linked", "Destination"),
           LS_COLS(50, 230, 60, 50, 170), LS_COLS(1, 1, 1, 999), 0, 1, 1, 0, 0, 0),
    LS_ROW(2, 2, 11, 100, 150, LS_COLS("No", "Internal Bus"), LS_COLS(50, 160), LS_COLS(999), 0, 1, 0, 150, 414, 0),
    LS_ROW(3, 3, 11, 380, 150, LS_COLS("No", "Destination", ""), LS_COLS(50, 90, 100), LS_COLS(1, 999), 0, 1, 0,
           150, 414, 0),
    LS_END,
};
// Button 49 is also switched by busSetButton, which disables it while a greyed bus is chosen.
static ButtonDef bt_engsetup_panel_config_extbuslink_linkbusadj[] = {
    BT_BUTTON(49, "Master\nBus Set", nullptr, BTT_EXECUTE, BT_GRID(49), BL "Link Bus Adjust@Master Bus Set#*"),
    BT_BUTTON(50, "Linked\nDest Set", nullptr, BTT_EXECUTE, BT_GRID(50), BL "Link Bus Adjust@Linked Dest Set#*"),
    BT_END,
};
// Unlike the table page, knobs 2 and 3 carry the same numbers as their lists, and knob 1 selects
// the link.
static KnobDef nb_engsetup_panel_config_extbuslink_linkbusadj[] = {
    NB_ROW(1, "Link No", NBF_INT, 1, 64, "Panel@Common@Knob0", 15),
    NB_ROW(2, "Internal Bus", NBF_INT, 1, 128, "Panel@Common@Knob1", 15),
    NB_ROW(3, "Destination", NBF_INT, 1, 128, "Panel@Common@Knob2", 15),
    NB_END,
};

#undef BL

// Each pair joins a page's message handler with its function for entry and exit.
ProcDef pc_engsetup_panel_config_extbuslink_linkmatrixadj = {linkmatrixadj_proc, linkmatrixadj_create};
ProcDef pc_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj = {linktableadj_proc, linktableadj_create};
ProcDef pc_engsetup_panel_config_extbuslink_linkbusadj = {linkbusadj_proc, linkbusadj_create};

#define BUSLINK_NAMES "Engineering Setup", "Panel", "Config", "Link/Program Button", "External Bus Link"
// Link Matrix Adjust and Link Bus Adjust name the External Bus Link page as their parent, while
// Link Table Adjust names Link Matrix Adjust, whose button 53 leads to it.
const PageRecord PageRows_PnlBusLinkAdjust[] = {
    PAGE_GROUP_ROW(BUSLINK_MATRIXADJ_PAGE, PAGE_NAMES(BUSLINK_NAMES, "Link Matrix Adjust"),
                   ENGSETUP_PANEL_SUB(BUSLINK_PAGE, 1), PAGE_LS(ls_engsetup_panel_config_extbuslink_linkmatrixadj),
                   PAGE_BT(bt_engsetup_panel_config_extbuslink_linkmatrixadj),
                   PAGE_NB(nb_engsetup_panel_config_extbuslink_linkmatrixadj),
                   PAGE_PC(pc_engsetup_panel_config_extbuslink_linkmatrixadj)),
    PAGE_GROUP_ROW(BUSLINK_TABLEADJ_PAGE, PAGE_NAMES(BUSLINK_NAMES, "Link Matrix Adjust", "Link Table Adjust"),
                   ENGSETUP_PANEL_SUB(BUSLINK_MATRIXADJ_PAGE, 1),
                   PAGE_LS(ls_engsetup_panel_config_extbuslink_linktableadj),
                   PAGE_BT(bt_engsetup_panel_config_extbuslink_linktableadj),
                   PAGE_NB(nb_engsetup_panel_config_extbuslink_linktableadj),
                   PAGE_PC(pc_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj)),
    PAGE_GROUP_ROW(BUSLINK_BUSADJ_PAGE, PAGE_NAMES(BUSLINK_NAMES, "Link Bus Adjust"),
                   ENGSETUP_PANEL_SUB(BUSLINK_PAGE, 1), PAGE_LS(ls_engsetup_panel_config_extbuslink_linkbusadj),
                   PAGE_BT(bt_engsetup_panel_config_extbuslink_linkbusadj),
                   PAGE_NB(nb_engsetup_panel_config_extbuslink_linkbusadj),
                   PAGE_PC(pc_engsetup_panel_config_extbuslink_linkbusadj)),
    PAGE_ROWS_END,
};
#undef BUSLINK_NAMES
