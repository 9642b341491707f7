// Xpt Assign (0x73220000): which crosspoint table each panel bank or bus uses and which bus the
// audio follows; Table Button Assign (0x73220001): the buttons of the fourteen sub tables,
// assigned, inserted, deleted, inhibited and defaulted. Neither keeps an edited copy: each
// change is sent at once and shown only when the daemon reports it.
#include "pages/pnlsetup/xptassign.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/xptmodel.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/pagekit.h"
#include "widgets/nb.h"
#include "widgets/rows.h"

// Number, bus, table and audio texts, then flags: 1 lets Audio Follow be used, 2 bars a table on
// switcher type 256, and 4 bars it on types 512 and 1024. The bus text is also the name exchanged
// with the daemon, apart from the UTIL names that XptTable_RewriteNames shortens. Table and audio
// start empty and are filled by tallies.
XptTableRow XptTable[XPT_TABLE_ROWS] = {
    {"1", "M/E-1", "", "", 1, 0}, {"2", "M/E-2", "", "", 1, 0}, {"3", "M/E-3", "", "", 1, 0},
    {"4", "P/P", "", "", 1, 0}, {"5", "EDPVW", "", "", 0, 0}, {"6", "AUX1", "", "", 1, 0},
    {"7", "AUX2", "", "", 1, 0}, {"8", "AUX3", "", "", 1, 0}, {"9", "AUX4", "", "", 1, 0},
    {"10", "AUX5", "", "", 1, 0}, {"11", "AUX6", "", "", 1, 0}, {"12", "AUX7", "", "", 1, 0},
    {"13", "AUX8", "", "", 1, 0}, {"14", "AUX9", "", "", 1, 0}, {"15", "AUX10", "", "", 1, 0},
    {"16", "AUX11", "", "", 1, 0}, {"17", "AUX12", "", "", 1, 0}, {"18", "AUX13", "", "", 1, 0},
    {"19", "AUX14", "", "", 1, 0}, {"20", "AUX15", "", "", 1, 0}, {"21", "AUX16", "", "", 1, 0},
    {"22", "AUX17", "", "", 1, 0}, {"23", "AUX18", "", "", 1, 0}, {"24", "AUX19", "", "", 1, 0},
    {"25", "AUX20", "", "", 1, 0}, {"26", "AUX21", "", "", 1, 0}, {"27", "AUX22", "", "", 1, 0},
    {"28", "AUX23", "", "", 1, 0}, {"29", "AUX24", "", "", 1, 0}, {"30", "AUX25", "", "", 1, 0},
    {"31", "AUX26", "", "", 1, 0}, {"32", "AUX27", "", "", 1, 0}, {"33", "AUX28", "", "", 1, 0},
    {"34", "AUX29", "", "", 1, 0}, {"35", "AUX30", "", "", 1, 0}, {"36", "AUX31", "", "", 1, 0},
    {"37", "AUX32", "", "", 1, 0}, {"38", "AUX33", "", "", 1, 0}, {"39", "AUX34", "", "", 1, 0},
    {"40", "AUX35", "", "", 1, 0}, {"41", "AUX36", "", "", 1, 0}, {"42", "AUX37", "", "", 1, 0},
    {"43", "AUX38", "", "", 1, 0}, {"44", "AUX39", "", "", 1, 0}, {"45", "AUX40", "", "", 1, 0},
    {"46", "AUX41", "", "", 1, 0}, {"47", "AUX42", "", "", 1, 0}, {"48", "AUX43", "", "", 1, 0},
    {"49", "AUX44", "", "", 1, 0}, {"50", "AUX45", "", "", 1, 0}, {"51", "AUX46", "", "", 1, 0},
    {"52", "AUX47", "", "", 1, 0}, {"53", "AUX48", "", "", 1, 0}, {"54", "MON1", "", "", 4, 0},
    {"55", "MON2", "", "", 4, 0}, {"56", "MON3", "", "", 4, 0}, {"57", "MON4", "", "", 4, 0},
    {"58", "MON5", "", "", 4, 0}, {"59", "MON6", "", "", 4, 0}, {"60", "MON7", "", "", 4, 0},
    {"61", "MON8", "", "", 4, 0}, {"62", "FM", "", "", 0, 0}, {"63", "FXU1", "", "", 0, 0},
    {"64", "FXU2", "", "", 0, 0}, {"65", "FXU3", "", "", 2, 0}, {"66", "FXU4", "", "", 2, 0},
    {"67", "FXU5", "", "", 0, 0}, {"68", "FXU6", "", "", 0, 0}, {"69", "FXU7", "", "", 0, 0},
    {"70", "FXU8", "", "", 0, 0}, {"71", "PP UTIL 1", "", "", 0, 0}, {"72", "PP UTIL 2", "", "", 2, 0},
    {"73", "ME1 UTIL 1", "", "", 0, 0}, {"74", "ME1 UTIL 2", "", "", 2, 0},
    {"75", "ME2 UTIL 1", "", "", 0, 0}, {"76", "ME2 UTIL 2", "", "", 2, 0},
    {"77", "ME3 UTIL 1", "", "", 0, 0}, {"78", "ME3 UTIL 2", "", "", 2, 0}, {"79", "DSK1", "", "", 0, 0},
    {"80", "DSK2", "", "", 0, 0}, {"81", "DSK3", "", "", 0, 0}, {"82", "DSK4", "", "", 0, 0},
    {"83", "ME1 KEY1", "", "", 0, 0}, {"84", "ME1 KEY2", "", "", 0, 0}, {"85", "ME1 KEY3", "", "", 0, 0},
    {"86", "ME1 KEY4", "", "", 0, 0}, {"87", "ME2 KEY1", "", "", 0, 0}, {"88", "ME2 KEY2", "", "", 0, 0},
    {"89", "ME2 KEY3", "", "", 0, 0}, {"90", "ME2 KEY4", "", "", 0, 0}, {"91", "ME3 KEY1", "", "", 0, 0},
    {"92", "ME3 KEY2", "", "", 0, 0}, {"93", "ME3 KEY3", "", "", 0, 0}, {"94", "ME3 KEY4", "", "", 0, 0},
    {"95", "PP EXT FXU", "", "", 0, 0}, {"96", "ME1 EXT FXU", "", "", 0, 0},
    {"97", "ME2 EXT FXU", "", "", 0, 0}, {"98", "ME3 EXT FXU", "", "", 0, 0},
    {"99", "FXU UTIL1", "", "", 2, 0}, {"100", "FXU UTIL2", "", "", 2, 0}, {"101", "CCR1", "", "", 0, 0},
    {"102", "CCR2", "", "", 0, 0}, {"103", "M/E1 SUB", "", "", 1, 0}, {"104", "M/E2 SUB", "", "", 1, 0},
    {"105", "M/E3 SUB", "", "", 1, 0}, {"106", "P/P SUB", "", "", 1, 0},
};
// Row 0 is Main and row n is "Table" n, so a sub table's number is also its row; tableAssignTally
// relies on this.
const XptTableAssignRow XptTableAssign[XPT_TABLE_ASSIGN_ROWS] = {
    {"1", "Main"},     {"2", "Table1"},   {"3", "Table2"},   {"4", "Table3"},   {"5", "Table4"},
    {"6", "Table5"},   {"7", "Table6"},   {"8", "Table7"},   {"9", "Table8"},   {"10", "Table9"},
    {"11", "Table10"}, {"12", "Table11"}, {"13", "Table12"}, {"14", "Table13"}, {"15", "Table14"},
};
int XptTableBankMax = XPT_TABLE_ROWS;
// The selected run of banks: its first row, counted from 0, and its length. First row plus length
// must never pass XptTableBankMax, which selectBank, bankKnob and numKnob ensure by moving the
// start back.
int XptTableBankSelect = 0, XptTableBankNum = 1, XptTableAssignSelect = 0;
const char AudioFollowCmd[] = "Engineering Setup@Panel@Xpt Assign@Audio Follow";

namespace {
const char kTableAssignCmd[] = "Engineering Setup@Panel@Xpt Assign@Table Assign";
// The LOCAL paths name this file's own buttons and lights; what goes to the daemon uses the
// "Engineering Setup" paths.
const char kTableAssignSet[] = "LOCAL@Xpt Assign@Table Assign Set";
const char kAudioFollow[] = "LOCAL@Xpt Assign@Audio Follow";
const char kSubOverwrite[] = "LOCAL@Sub@Editing Xpt Assign@Overwrite";
const char kSubInsert[] = "LOCAL@Sub@Editing Xpt Assign@Insert";
const char kSubDelete[] = "LOCAL@Sub@Editing Xpt Assign@Delete";
const char kSubDefault[] = "LOCAL@Sub@Editing Xpt Assign@Default";
const char kSubInhibit[] = "LOCAL@Sub@Inhibit";
const char kSubShift[] = "LOCAL@Sub@Xpt Shift Mode";
const char kSubDisplay[] = "LOCAL@Sub@Shift Mode";
const unsigned kCaptionColour = 0xB4FFC8;
}  // namespace

// ================================================================ tables

ListDef ls_engsetup_panel_xptassign[] = {
    LS_ROW(1, 4, 10, 100, 76, LS_COLS("No", "Bank/Bus", "Table", "Audio Follow"), LS_COLS(33, 110, 80, 95),
           LS_COLS(1, 1, 1, 999), 0, 0, 0, 76, 318, 1),
    LS_ROW(2, 2, 10, 500, 76, LS_COLS("No", "Table Assign"), LS_COLS(40, 110), LS_COLS(1, 999), 0, 1, 0, 76, 318,
           0),
    LS_END,
};
ButtonDef bt_engsetup_panel_xptassign[] = {
    BT_JUMPTO(33, "Table\nButton\nAssign", nullptr, BT_GRID(33), "73220001"),
    BT_JUMPTO(34, "Main,\nV/K Pair\nAssign", nullptr, BT_GRID(34), "73220005"),
    BT_BUTTON(36, "Table\nAssign Set", nullptr, BTT_EXECUTE, BT_GRID(36), "LOCAL@Xpt Assign@Table Assign Set#*"),
    BT_JUMPTO(37, "Mixer\nXpt\nAssign", nullptr, BT_GRID(37), "73220011"),
    BT_BUTTON(38, "Audio\nFollow", nullptr, BTT_TOGGLE, BT_GRID(38), "LOCAL@Xpt Assign@Audio Follow#*"),
    BT_JUMPTO(49, "Src Name/\nLCD Color", nullptr, BT_GRID(49), "73220006"),
    BT_JUMPTO(50, "Table\nCopy", nullptr, BT_GRID(50), "73220008"),
    BT_JUMPTO(51, "Name\nExport", nullptr, BT_GRID(51), "73220009"),
    BT_JUMPTO(52, "Side Flags\nButton\nAssign", nullptr, BT_GRID(52), "73220010"),
    BT_END,
};
// xptassign_create replaces the ranges of the first two knobs with 1 to XPT_TABLE_ROWS.
KnobDef nb_engsetup_panel_xptassign[] = {
    NB_ROW(1, "Bank/Bus No", NBF_INT, 1, 102, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Num", NBF_INT, 1, 106, "Panel@Common@Knob1", 10),
    NB_ROW(3, "Table No", NBF_INT, 1, 15, "Panel@Common@Knob2", 10),
    NB_END,
};

// List 1 holds the buttons of the shown sub table, list 2 the V/K pairs that can be put on them,
// and list 3 a single row with the table's number and name.
ListDef ls_engsetup_panel_xptassign_sub[] = {
    LS_ROW(1, 6, 8, 100, 138, LS_COLS("Btn", "V/K", "Video", "Src#", "Key", "Src#"), LS_COLS(33, 33, 76, 33, 76, 33),
           LS_COLS(1, 1, 1, 1, 1, 999), 0, 1, 0, 138, 336, 0),
    LS_ROW(2, 3, 8, 463, 138, LS_COLS("V/K", "Video", "Key"), LS_COLS(33, 76, 76), LS_COLS(1, 1, 999), 0, 1, 0, 138,
           336, 0),
    LS_ROW(3, 2, 1, 100, 76, LS_COLS("No", "Table"), LS_COLS(50, 234), LS_COLS(1, 999), 0, 1, 1, 76, 118, 0),
    LS_END,
};
ButtonDef bt_engsetup_panel_xptassign_sub[] = {
    BT_JUMPTO(33, "Main,\nV/K Pair\nAssign", nullptr, BT_GRID(33), "73220005"),
    BT_JUMPTO(34, "Src Name/\nLCD Color", nullptr, BT_GRID(34), "73220006"),
    XPT_TABLE_EDIT_BUTTONS("Sub", "Button Assign"),
    BT_END,
};
KnobDef nb_engsetup_panel_xptassign_sub[] = {
    NB_ROW(1, "Table No", NBF_INT, 1, 14, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Button No", NBF_INT, 1, 128, "Panel@Common@Knob1", 10),
    NB_ROW(3, "V/K Pair No", NBF_INT, 1, 128, "Panel@Common@Knob2", 10),
    NB_END,
};

// ================================================================ Xpt Assign

void XptTable_RewriteNames(int swrType)
{
    // Works in both directions and can be repeated: type 256 cuts "PP UTIL 1" to "PP UTIL", and
    // other types put the " 1" back. "FXU UTIL1" has no blank before its digit and is left alone.
    static const char* const kShort[4] = {"PP UTIL", "ME1 UTIL", "ME2 UTIL", "ME3 UTIL"};
    for (XptTableRow& r : XptTable) {
        if (swrType == 256) {
            if (char* at = strstr(r.bus, "UTIL 1"))
                at[4] = '\0';
            continue;
        }
        for (const char* s : kShort)
            if (strcmp(r.bus, s) == 0)
                snprintf(r.bus, sizeof r.bus, "%s 1", s);
    }
}

namespace {

bool isType(std::initializer_list<int> types)
{
    for (int t : types)
        if (SYS_TargetSwrType == t)
            return true;
    return false;
}

// Picks out the buses that xptassign_create marks with status 1 on type 256. They are the same
// rows that carry flag 2 in XptTable, so the two have to be kept in step.
bool fxuOnly256(const char* name)
{
    return strstr(name, "UTIL 2") || strcmp(name, "FXU3") == 0 || strcmp(name, "FXU4") == 0 ||
           strcmp(name, "FXU UTIL1") == 0 || strcmp(name, "FXU UTIL2") == 0;
}

XptTableRow& firstBank() { return XptTable[XptTableBankSelect]; }

// Follows the first bank of the run alone, even when the run is longer. On a locked page the
// buttons stay as they are, but the Audio Follow light is still brought up to date.
void buttonState()
{
    const XptTableRow& r = firstBank();
    if (!EngSetup_Locked()) {
        BT_SetDisable(38, (r.flags & 1) ? 0 : 1);
        // A MON row (flag 4) loses Table Assign Set on types 512 and 1024, and a flag 2 row loses
        // it on type 256.
        const bool noTable = (isType({512, 1024}) && (r.flags & 4)) || (SYS_TargetSwrType == 256 && (r.flags & 2));
        BT_SetDisable(36, noTable ? 1 : 0);
    }
    EngSetup_Light(kAudioFollow, r.audio[0] == 'E' ? "true" : "false");
}

// setKnob is false when knob 3 itself caused the change and already holds the value. Rows outside
// the list are ignored.
void selectTable(int row, bool setKnob)
{
    if (row < 0 || row >= XPT_TABLE_ASSIGN_ROWS)
        return;
    XptTableAssignSelect = row;
    LS_SetNowLine(2, row);
    LS_RedrawData(2);
    if (setKnob)
        NB_SetVar(3, row + 1);
}

// Moves list 2 to the table of the run's first bank. A bank whose table has not been reported
// keeps the earlier selection.
void tableHighlight()
{
    for (int i = 0; i < XPT_TABLE_ASSIGN_ROWS; ++i)
        if (firstBank().table[0] && strcmp(XptTableAssign[i].name, firstBank().table) == 0) {
            selectTable(i, true);
            return;
        }
}

// mode tells the list what moved the run: 0 for a list action, 1 for the bank knob, 2 for the
// count knob.
void showRun(int mode)
{
    LS_SetFromN(1, XptTableBankSelect, XptTableBankNum, mode);
    LS_RedrawData(1);
}

// Starts the run at row r, or earlier if it would pass the end: with 106 rows and a run of 10, row
// 100 becomes 96 and the knob shows 97.
void selectBank(int r)
{
    if (r < 0 || r >= XptTableBankMax)
        return;
    XptTableBankSelect = r;
    if (XptTableBankSelect + XptTableBankNum > XptTableBankMax)
        XptTableBankSelect = XptTableBankMax - XptTableBankNum;
    showRun(0);
    NB_SetVar(1, XptTableBankSelect + 1);
    tableHighlight();
    buttonState();
}

void bankKnob(int v)
{
    if (v < 1 || v > XptTableBankMax)
        return;
    XptTableBankSelect = v - 1;
    // v counts from 1, hence the - 1: with 106 rows and a run of 10, v = 97 ends exactly on row
    // 106 and still fits, while 98 is pulled back to 97.
    if (v + XptTableBankNum - 1 > XptTableBankMax)
        XptTableBankSelect = XptTableBankMax - XptTableBankNum;
    NB_SetVar(1, XptTableBankSelect + 1);
    showRun(1);
    tableHighlight();
    buttonState();
}

// Changes the length of the run and keeps its start if the longer run still fits. The ALL mark is
// lit just when the run covers every row.
void numKnob(int n)
{
    if (n < 1 || n > XptTableBankMax)
        return;
    XptTableBankNum = n;
    if (XptTableBankSelect + n > XptTableBankMax) {
        XptTableBankSelect = XptTableBankMax - n;
        // The knob counts from 1, so this is the new start plus one: 106 rows and a run of 10 give
        // 97.
        NB_SetVar(1, XptTableBankMax + 1 - n);
    }
    showRun(2);
    LS_SetALL(1, n == XptTableBankMax ? 1 : 0);
    buttonState();
}

// Acts on the ALL state the list now has. Turning it on selects the whole table from row 0;
// turning it off shrinks the run to one bank and leaves its start where it was.
void allToggled()
{
    if (LS_GetALL(1)) {
        XptTableBankNum = XptTableBankMax;
        LS_SetALL(1, 1);
        XptTableBankSelect = 0;
        NB_SetVar(1, 1);
    } else {
        XptTableBankNum = 1;
        LS_SetALL(1, 0);
    }
    NB_SetVar(2, XptTableBankNum);
    showRun(0);
    tableHighlight();
    buttonState();
}

// Sends one put line for each bank of the run that can take a table. The Table column is not
// touched here; tableAssignTally fills it when the daemon answers.
void tableAssignSet()
{
    const char* sel = XptTableAssign[XptTableAssignSelect].name;
    char word[8];
    // The daemon says "Sub 12" where the list says "Table12": the number starts after the five
    // letters of "Table".
    if (strcmp(sel, "Main") == 0)
        snprintf(word, sizeof word, "Main");
    else
        snprintf(word, sizeof word, "Sub %.2s", sel + 5);
    for (int i = XptTableBankSelect; i < XptTableBankSelect + XptTableBankNum && i < XptTableBankMax; ++i) {
        char bus[24];
        // Cutting the name to 15 characters leaves room in the 24 bytes for the " 1" appended
        // below.
        snprintf(bus, sizeof bus, "%.15s", XptTable[i].bus);
        // On type 256 the table holds the shortened UTIL names, so the daemon's " 1" is put back
        // before sending. The buses that are barred on this type are passed over, while the rest
        // of the run is still sent.
        if (SYS_TargetSwrType == 256) {
            if (strcmp(bus, "PP UTIL") == 0 || strcmp(bus, "ME1 UTIL") == 0 || strcmp(bus, "ME2 UTIL") == 0 ||
                strcmp(bus, "ME3 UTIL") == 0)
                strcat(bus, " 1");
            else if (strcmp(bus, "FXU3") == 0 || strcmp(bus, "FXU4") == 0 || strstr(bus, "UTIL 2") ||
                     strstr(bus, "FXU UTIL"))
                continue;
        }
        if (isType({512, 1024}) && strstr(bus, "MON"))
            continue;
        Net_SendCommandFormat("put %s#%s,%s", kTableAssignCmd, bus, word);
    }
}

// Takes whole names only, so "AUX1" does not find "AUX10"; -1 when no row has the name.
int findBus(const char* name)
{
    for (int i = 0; i < XptTableBankMax; ++i)
        if (strcmp(XptTable[i].bus, name) == 0)
            return i;
    return -1;
}

// Takes a report of bus and table. "M/E-1,Sub 3" writes "Table3" into the M/E-1 row; any other
// table word is kept as it is, cut to seven characters. A report without exactly two fields, or
// for an unknown bus, is ignored.
void tableAssignTally(const char* value)
{
    char buf[64];
    char* f[3];
    snprintf(buf, sizeof buf, "%s", value ? value : "");
    if (SplitVars(buf, f, 3) != 2)
        return;
    char bus[16];
    snprintf(bus, sizeof bus, "%.15s", f[0]);
    // Shortens the name just as XptTable_RewriteNames did; otherwise findBus would not find "PP
    // UTIL 1" on type 256.
    if (SYS_TargetSwrType == 256)
        if (char* at = strstr(bus, "UTIL 1"))
            at[4] = '\0';
    const int row = findBus(bus);
    if (row < 0)
        return;
    XptTableRow& r = XptTable[row];
    int sub = 0;
    if (strncmp(f[1], "Sub", 3) == 0) {
        sub = atoi(f[1] + 3);
        snprintf(r.table, sizeof r.table, "Table%d", sub);
    } else {
        snprintf(r.table, sizeof r.table, "%.7s", f[1]);
    }
    LS_SetData(1, 2, row, r.table);
    LS_RedrawData(1);
    // Only a report for the first bank of the run moves list 2. sub is still 0 for Main, which is
    // Main's row.
    if (row == XptTableBankSelect) {
        NB_SetVar(1, row + 1);
        selectTable(sub, true);
    }
    buttonState();
}

// Audio follows one bus at most, so the old mark is removed before the new one is set. As this is
// the only place that sets a mark, the search can stop at the first. A value that names no bus,
// such as "No Assign", leaves no row marked.
void audioFollowTally(const char* value)
{
    for (XptTableRow& r : XptTable)
        if (r.audio[0] == 'E') {
            r.audio[0] = '\0';
            break;
        }
    const int row = value ? findBus(value) : -1;
    if (row >= 0)
        snprintf(XptTable[row].audio, sizeof XptTable[row].audio, "Enable");
    LS_RedrawData(1);
    buttonState();
}

int xptassign_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kTableAssignCmd);
        Net_SendCommandFormat("remove %s", AudioFollowCmd);
        return 1;
    }
    Net_SendCommandFormat("add %s", kTableAssignCmd);
    Net_SendCommandFormat("add %s", AudioFollowCmd);
    XptAssignMenu = 0;
    // Must come before the rows are filled and before table reports are handled, as both use the
    // bus names in the form for this switcher type.
    XptTable_RewriteNames(SYS_TargetSwrType);
    for (int i = 0; i < XPT_TABLE_ROWS; ++i) {
        XptTableRow& r = XptTable[i];
        LS_SetData(1, 0, i, r.number);
        int status = 0;
        if (SYS_TargetSwrType == 256 && fxuOnly256(r.bus))
            status = 1;
        // Monitor buses keep their row on types 512 and 1024 but show "--" for a name, so row
        // numbers stay the same on all types.
        if (isType({512, 1024}) && strstr(r.bus, "MON")) {
            LS_SetData(1, 1, i, "--");
            status = 1;
        } else {
            LS_SetData(1, 1, i, r.bus);
        }
        LS_SetData(1, 2, i, r.table);
        LS_SetData(1, 3, i, r.audio);
        LS_SetHStatus(1, i, status);
    }
    LS_SetNData(1, XPT_TABLE_ROWS);
    if (G_hidariya)
        TDL_PutS(470, 184, G_hidariya);
    for (int i = 0; i < XPT_TABLE_ASSIGN_ROWS; ++i) {
        LS_SetData(2, 0, i, XptTableAssign[i].number);
        LS_SetData(2, 1, i, XptTableAssign[i].name);
    }
    LS_SetNData(2, XPT_TABLE_ASSIGN_ROWS);
    // The run goes back to one bank before selectBank is called below; a longer run left from an
    // earlier visit could otherwise move the remembered bank.
    XptTableBankNum = 1;
    NB_SetMinMax(1, 1, XPT_TABLE_ROWS);
    NB_SetMinMax(2, 1, XPT_TABLE_ROWS);
    NB_SetVar(2, 1);
    // The remembered table is shown first; selectBank then replaces it with the bank's own table
    // if one is known.
    selectTable(XptTableAssignSelect, true);
    selectBank(XptTableBankSelect);
    if (isType({1, 2, 4, 8}))
        BT_SetCutoffEx(52, 1);
    EngSetup_LockButtons({36, 38});
    return 0;
}

// Audio Follow on the first bank of the run: its bus, or none when it has it already.
void audioFollowPressed()
{
    // The mark in the row is the daemon's last report, so the press toggles against that and not
    // against an earlier press still unanswered.
    if (firstBank().audio[0] == 'E')
        Net_SendCommandFormat("put %s#No Assign", AudioFollowCmd);
    else
        Net_SendCommandFormat("put %s#%s", AudioFollowCmd, firstBank().bus);
}

using routes::EXACT;
using routes::call;
using routes::withValue;

const routes::Route<routes::ValueHandler> kTallies[] = {
    {kTableAssignCmd, EXACT, withValue<tableAssignTally>},
    {AudioFollowCmd, EXACT, withValue<audioFollowTally>},
};
const routes::Route<routes::ValueHandler> kButtons[] = {
    {kTableAssignSet, EXACT, call<tableAssignSet>},
    {kAudioFollow, EXACT, call<audioFollowPressed>},
};

// Hands tallies and button presses to the route tables, and list and knob moves to the selection
// functions. Lists count rows from 0 and knobs from 1, which is why knob 3 is reduced by one.
int xptassign_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: routes::dispatchArg(kTallies, ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            selectBank((int)bx);
        else if ((int)ax == 2)
            selectTable((int)bx, true);
        break;
    case LMSG_LISTFLASH:
        if ((int)ax == 1)
            allToggled();
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            bankKnob((int)bx);
        else if ((int)ax == 2)
            numKnob((int)bx);
        else if ((int)ax == 3)
            selectTable((int)bx - 1, false);
        break;
    case LMSG_BTNSEL: routes::dispatchArg(kButtons, ax, (const char*)bx); break;
    default: break;
    }
    return 0;
}

// ================================================================ Table Button Assign

SubXptAssignEntry& button(int b) { return SubXptAssign[SubXptTableNo - 1][b]; }
// Button numbers run from 1 to 128 and index the table directly, with entry 0 not used as a
// button. A selection outside that range is read as button 1, so button() can be called with the
// result.
int selectedButton() { return SubXptAssignSelect >= 1 && SubXptAssignSelect <= 128 ? SubXptAssignSelect : 1; }

// Rebuilds the six cells of one button from the button's pair and the pair's video and key
// sources. It must run again when any of the three changes.
void fillButtonRow(int b)
{
    SubXptAssignEntry& e = button(b);
    // A pair number out of range counts as pair 0, for which the four source cells stay blank.
    const int p = e.pair >= 0 && e.pair <= 128 ? e.pair : 0;
    const XptAssignEntry& a = XptAssign[p];
    // Source numbers out of range become 0, so the lookups below stay inside XptSource.
    const int v = a.video >= 0 && a.video <= 128 ? a.video : 0, k = a.key >= 0 && a.key <= 128 ? a.key : 0;
    const char* cells[6] = {e.buttonText, e.pairText, p ? XptSource[v].name : "", p ? a.videoText : "",
                            p ? XptSource[k].name : "", p ? a.keyText : ""};
    for (int c = 0; c < 6; ++c)
        LS_SetData(1, c, b - 1, cells[c]);
    // A row is marked when the button is inhibited or when its pair is marked.
    const bool bad = e.inhibit || (!e.inhibit && Xpt_PairMarked(p));
    LS_SetHStatus(1, b - 1, Xpt_RowStatus(b, bad));
}

// Pair p, from 1 to 128, goes to list row p - 1.
void fillPairRow(int p)
{
    const XptAssignEntry& a = XptAssign[p];
    const int v = a.video >= 0 && a.video <= 128 ? a.video : 0, k = a.key >= 0 && a.key <= 128 ? a.key : 0;
    LS_SetData(2, 0, p - 1, a.number);
    LS_SetData(2, 1, p - 1, XptSource[v].name);
    LS_SetData(2, 2, p - 1, XptSource[k].name);
}

// Insert and Delete work for buttons up to 120 and are disabled from 121 on. On a locked page they
// keep the state the lock gave them.
void insertDeleteState()
{
    if (!EngSetup_Locked())
        EngSetup_Disable({36, 37}, selectedButton() > 120 ? 1 : 0);
}

// Makes b the button that the editing commands act on, and brings the knob, the Inhibit light and
// the Insert and Delete buttons in line with it. When the list caused the change its line is
// already right, so it is moved only for other callers.
void selectButton(int b, bool fromList)
{
    if (b < 1 || b > 128)
        return;
    SubXptAssignSelect = b;
    if (fromList) {
        NB_SetVar(2, b);
    } else {
        NB_SetVar(2, b);
        LS_SetNowLine(1, b - 1);
        LS_RedrawData(1);
    }
    EngSetup_Light(kSubInhibit, button(b).inhibit ? "true" : "false");
    insertDeleteState();
}

// Updates the side that did not cause the change: the knob after a list choice, the list
// otherwise. A caller that passes false and is not the knob has to set knob 3 itself, as
// xptassign_sub_create does.
void selectPair(int p, bool fromList)
{
    if (p < 1 || p > 128)
        return;
    XptAssignSelect = p;
    if (fromList) {
        NB_SetVar(3, p);
    } else {
        LS_SetNowLine(2, p - 1);
        LS_RedrawData(2);
    }
}

void showTableRow()
{
    // Static, so the text given to the list outlives this call.
    static char number[8];
    snprintf(number, sizeof number, "%d", SubXptTableNo);
    LS_SetData(3, 0, 0, number);
    LS_SetData(3, 1, 0, TableName);
    LS_SetNData(3, 1);
    LS_RedrawData(3);
}

// Asks for the shift modes and subscribes to the shown table. The paths are built from
// SubXptTableNo, so that has to be set first, and the add must follow Xpt_BuildSubCmds or it would
// name the previous table.
void tablePaths()
{
    Net_SendCommandFormat("read %s", XptShiftModeCmd);
    Net_SendCommandFormat("read %s", DisplayShiftModeCmd);
    Xpt_BuildSubCmds(SubXptTableNo);
    Net_SendCommandFormat("add %s", SubAssignInhibitCmd);
}

// Switches the page to another sub table. The current number is ignored, which avoids dropping and
// renewing the same subscription.
void changeTable(int v)
{
    if (v < 1 || v > XPT_SUBTABLES || v == SubXptTableNo)
        return;
    // Must come before the number changes: tablePaths overwrites the path, and the old
    // subscription could then no longer be named.
    Net_SendCommandFormat("remove %s", SubAssignInhibitCmd);
    SubXptTableNo = v;
    XptAssignSelect = selectedButton();
    tablePaths();
    showTableRow();
    // Shows what is already held for the new table at once; rows are corrected one by one as its
    // tallies arrive.
    for (int b = 1; b <= 128; ++b) {
        snprintf(button(b).buttonText, sizeof button(b).buttonText, "%d", b);
        fillButtonRow(b);
    }
    LS_RedrawData(1);
    selectPair(XptAssignSelect >= 1 ? XptAssignSelect : 1, false);
    selectButton(selectedButton(), false);
}

void drawCaptions()
{
    TDL_FillRectS(100, 120, 260, 136, 0x000000);
    TDL_FillRectS(463, 120, 590, 136, 0x000000);
    TDL_SymbolWS(104, 122, 150, "Table Button Assign", 3, kCaptionColour);
    TDL_SymbolWS(467, 122, 110, "V/K Pair", 3, kCaptionColour);
    if (G_hidariya)
        TDL_PutS(435, 208, G_hidariya);
}

}  // namespace

int XptAssign_ShiftTally(const char* value, bool xptShift, const char* table, const char* display,
                         const char* shift)
{
    // Takes the table word and the light paths as arguments, so it is not tied to the sub table
    // page. Returns 1 when the crosspoint shift mode was taken over and the caller has to read its
    // table again, and 0 when there is nothing more to do.
    char mode[32];
    if (!Xpt_ShiftFields(value, table, mode, sizeof mode))
        return 0;
    // The display shift mode only moves its light; it does not change which buttons are being
    // edited.
    if (!xptShift) {
        EngSetup_Light(display, mode);
        return 0;
    }
    EngSetup_Light(shift, mode);
    // A locked page shows the reported mode but takes over nothing else.
    if (EngSetup_Locked())
        return 0;
    // Every mode but "Off" counts as shifted (255). "Hold" also disables buttons 53 and 54, and
    // any other mode enables them again.
    XptShiftMode_XptShiftMode = strcmp(mode, "Off") == 0 ? 0 : 255;
    EngSetup_Disable({53, 54}, strcmp(mode, "Hold") == 0 ? 1 : 0);
    return 1;
}

namespace {

// Table 3 is "Sub 3" in the shift reports. After a crosspoint shift change the paths are built
// again first, so that the read asks for the table under the new mode.
void shiftTally(const char* value, bool xptShift)
{
    char word[16];
    snprintf(word, sizeof word, "Sub %d", SubXptTableNo);
    if (!XptAssign_ShiftTally(value, xptShift, word, kSubDisplay, kSubShift))
        return;
    Xpt_BuildSubCmds(SubXptTableNo);
    Net_SendCommandFormat("read %s", SubAssignInhibitCmd);
}

void outputAssignTally(const char* value)
{
    if (Xpt_OutputAssignTally(value) < 0)
        return;
    // Output marks affect how button rows are shown, and one report can concern many of them, so
    // all 128 are filled again. That is done only while this page, which sets XptAssignMenu to 1,
    // is the current one.
    if (XptAssignMenu == 1)
        for (int b = 1; b <= 128; ++b)
            fillButtonRow(b);
    LS_RedrawData(2);
    LS_RedrawData(1);
}

// Xpt_SubTableTally stores the report and gives the button it was for, or a negative number when
// there is nothing to show.
void subTally(const char* value)
{
    const int b = Xpt_SubTableTally(SubXptTableNo, value);
    if (b < 0)
        return;
    fillButtonRow(b);
    LS_RedrawData(1);
    // The Inhibit light belongs to the selected button, so a report for another button must not
    // change it.
    if (b == SubXptAssignSelect) {
        NB_SetVar(2, b);
        EngSetup_Light(kSubInhibit, button(b).inhibit ? "true" : "false");
    }
}

// Leaving drops the subscriptions and switches Button Enable off again, which entering had
// switched on; the two must stay paired. Entering sends the requests, fills the lists from what is
// already held and then restores the selections.
int xptassign_sub_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", XptSideFlagsCmd);
        Net_SendCommandFormat("remove %s", XptShiftModeCmd);
        Net_SendCommandFormat("remove %s", DisplayShiftModeCmd);
        Net_SendCommand("put Engineering Setup@Panel@Xpt Assign@Button Enable#false");
        Net_SendCommandFormat("remove %s", SubAssignInhibitCmd);
        XptAssignSelect = selectedButton();
        return 1;
    }
    XptAssignMenu = 1;
    Xpt_SetShiftBtn();
    Net_SendCommandFormat("add %s", XptSideFlagsCmd);
    Net_SendCommandFormat("add %s", XptShiftModeCmd);
    Net_SendCommandFormat("read %s", XptSourceCmd);
    Net_SendCommandFormat("read %s", XptAssignCmd);
    Net_SendCommandFormat("read %s", XptOutputAssignCmd);
    Net_SendCommandFormat("add %s", DisplayShiftModeCmd);
    Net_SendCommand("put Engineering Setup@Panel@Xpt Assign@Button Enable#true");
    tablePaths();
    // This loop has to finish before the rows are filled: a button may use any pair and any
    // source, so its row can depend on entries with higher numbers than its own.
    for (int n = 1; n <= 128; ++n) {
        snprintf(button(n).buttonText, sizeof button(n).buttonText, "%d", n);
        XptSource[n].outputMark = 0;
        snprintf(XptAssign[n].number, sizeof XptAssign[n].number, "%d", n);
    }
    for (int n = 1; n <= 128; ++n) {
        fillButtonRow(n);
        fillPairRow(n);
    }
    LS_SetNData(1, 128);
    LS_SetNData(2, 128);
    drawCaptions();
    showTableRow();
    NB_SetVar(1, SubXptTableNo);
    selectPair(XptAssignSelect >= 1 && XptAssignSelect <= 128 ? XptAssignSelect : 1, false);
    // selectPair with false moves only the list, so the knob is set here.
    NB_SetVar(3, XptAssignSelect);
    selectButton(selectedButton(), false);
    EngSetup_LockButtons({35, 36, 37, 38, 49, 50, 51, 52, 53, 54});
    return 0;
}

// Xpt_AssignTally gives the pair that was changed; zero or less means there is no row to refresh.
void pairTally(const char* value)
{
    const int p = Xpt_AssignTally(value);
    if (p > 0) {
        fillPairRow(p);
        LS_RedrawData(2);
    }
}

void sourceTally(const char* value)
{
    // Source names appear in both lists, so both are redrawn.
    if (Xpt_SourceTally(value, 0, false) >= 0) {
        LS_RedrawData(2);
        LS_RedrawData(1);
    }
}

// Route handlers take the value alone, so these two supply the flag that tells the shift modes
// apart.
void xptShiftTally(const char* value) { shiftTally(value, true); }
void displayShiftTally(const char* value) { shiftTally(value, false); }

// The panel's Button No line (0 to 127) selects that button.
void buttonNoTally(const char* value)
{
    char* end = nullptr;
    const long n = value ? strtol(value, &end, 10) : -1;
    // The whole text must be a number: "127" selects button 128, while an empty text, "12x" and
    // "128" are ignored.
    if (value && end != value && !*end && n >= 0 && n <= 127)
        selectButton((int)n + 1, false);
}

// The editing buttons act on the selected button of the shown table.
void subOverwrite() { Net_SendCommandFormat("put %s#%d,%d", SubAssignCmd, selectedButton(), XptAssignSelect); }
void subInsert() { Net_SendCommandFormat("put %s#%d,%d", SubAssignInsertCmd, selectedButton(), XptAssignSelect); }
void subDelete() { Net_SendCommandFormat("put %s#%d,1", SubAssignDeleteCmd, selectedButton()); }
// Only opens the question. The command is sent from xptassign_sub_proc when the pane with this ID
// is closed with Yes.
void subDefault()
{
    Sub_Default_PaneID = PaneYesNo_Create("Default", 1, "Are you sure you want to Default the Button Table?");
}
void subInhibit()
{
    // Sends the opposite of the last reported state; the row and the light change when the tally
    // comes back.
    const int b = selectedButton();
    Net_SendCommandFormat("put %s#%d,%s", SubInhibitCmd, b, ToggleBool(button(b).inhibit));
}
// The shift mode buttons send the mode they name for the shown table.
template <const char* Cmd>
void subShift(const char* mode)
{
    // The command is a template argument, so each use is a plain function of the mode that fits
    // the route table, and both buttons share this body.
    char table[16];
    snprintf(table, sizeof table, "Sub %d", SubXptTableNo);
    Xpt_PutShiftMode(Cmd, table, mode);
}

const routes::Route<routes::ValueHandler> kSubTallies[] = {
    {XptAssignCmd, EXACT, withValue<pairTally>},
    {XptSourceCmd, EXACT, withValue<sourceTally>},
    {SubAssignInhibitCmd, EXACT, withValue<subTally>},
    {XptOutputAssignCmd, EXACT, withValue<outputAssignTally>},
    {XptShiftModeCmd, EXACT, withValue<xptShiftTally>},
    {DisplayShiftModeCmd, EXACT, withValue<displayShiftTally>},
    {XptSideFlagsCmd, EXACT, withValue<Xpt_SideFlagsTally>},
    {XptButtonNoCmd, EXACT, withValue<buttonNoTally>},
};
const routes::Route<routes::ValueHandler> kSubButtons[] = {
    {kSubOverwrite, EXACT, call<subOverwrite>},
    {kSubInsert, EXACT, call<subInsert>},
    {kSubDelete, EXACT, call<subDelete>},
    {kSubDefault, EXACT, call<subDefault>},
    {kSubInhibit, EXACT, call<subInhibit>},
    {kSubShift, EXACT, withValue<subShift<XptShiftModeCmd>>},
    {kSubDisplay, EXACT, withValue<subShift<DisplayShiftModeCmd>>},
};

// Lists count from 0 and buttons and pairs from 1, so list rows gain one here, while knob values
// are used as they are. The flag tells the selection functions whether the list caused the change.
int xptassign_sub_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: routes::dispatchArg(kSubTallies, ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            selectButton((int)bx + 1, true);
        else if ((int)ax == 2)
            selectPair((int)bx + 1, true);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            changeTable((int)bx);
        else if ((int)ax == 2)
            selectButton((int)bx, false);
        else if ((int)ax == 3)
            selectPair((int)bx, false);
        break;
    case LMSG_BTNSEL: routes::dispatchArg(kSubButtons, ax, (const char*)bx); break;
    case LMSG_PANEQUIT:
        // Checks the pane's ID as well as the answer, so another pane that closes does not reset
        // the table. The table shown at that moment is the one that gets its defaults.
        if (EngSetup_PaneYes(ax, bx, &Sub_Default_PaneID))
            Net_SendCommandFormat("put Engineering Setup@Panel@Xpt Assign@Sub Default Recall#%d", SubXptTableNo);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_panel_xptassign = {xptassign_proc, xptassign_create};
ProcDef pc_engsetup_panel_xptassign_sub = {xptassign_sub_proc, xptassign_sub_create};

// The second record's number is the target that the Table Button Assign jump button names in
// bt_engsetup_panel_xptassign.
const PageRecord PageRows_XptAssign[] = {
    PAGE_GROUP_ROW(0x73220000, PAGE_NAMES("Engineering Setup", "Panel", "Xpt Assign"), ENGSETUP_PANEL_MAIN(2),
                   PAGE_LS(ls_engsetup_panel_xptassign), PAGE_BT(bt_engsetup_panel_xptassign),
                   PAGE_NB(nb_engsetup_panel_xptassign), PAGE_PC(pc_engsetup_panel_xptassign)),
    PAGE_GROUP_ROW(0x73220001, PAGE_NAMES("Engineering Setup", "Panel", "Xpt Assign", "Table Button Assign"),
                   ENGSETUP_PANEL_SUB(0x73220000, 2), PAGE_LS(ls_engsetup_panel_xptassign_sub),
                   PAGE_BT(bt_engsetup_panel_xptassign_sub), PAGE_NB(nb_engsetup_panel_xptassign_sub),
                   PAGE_PC(pc_engsetup_panel_xptassign_sub)),
    PAGE_ROWS_END,
};
