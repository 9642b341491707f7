// The Format Converter copy page: the adjustments of a block of consecutive converter inputs
// (or outputs) copied onto another block of the reference switcher. The lists name the
// switcher sources the inputs carry, or the sources the outputs show, so the page follows the
// source names, the output assignments and the two boards' formats.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/globals.h"
#include "pages/opsetup/copyswap.h"
#include "util/log.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

namespace {
// Keeps two start rows and one common length, and turns them into a Copy In or Copy Out command.
// Tallies are cached as input names, output assignments, source names and a flag for differing
// formats, so they may come in different orders. Changes mostly raise one of two redraw flags, and
// fc_proc works these off at the next MSG_TICK, the lists before the Copy button. CopyMax, the row
// count of the present mode, has to be set before fc_create_list runs, because that function tells
// Input from Output by it. Undo records whether a copy can be taken back.
const int kModule = 31;

struct FcRow {
    char number[7 + 1];
    char name[16 + 1];
};
// What one switcher output shows: the source code as text, and the table of FC_OutSource in which
// to look it up.
struct FcAssign {
    char code[3 + 1];
    int table;
};
struct FcSource {
    char code[3 + 1];
    char name[19 + 1];
};

int FC_Copy = 0;  // 0 Input mode, 1 Output mode
// The start rows count from 0, while the knobs and the commands count from 1. Both blocks share
// one length, at least 1 and at most CopyMax.
int FC_ListSel1 = 0, FC_ListSel2 = 0, FC_ListNum = 1;
// -1 while the formats are unknown, 0 when both boards agree, 1 when they differ. With both boards
// fitted and no frame delay, Copy on inputs stays disabled at -1.
int FC_ListIrregular = -1;
// Raised by tallies and by the user's choices and worked off on the tick, so that a burst of
// tallies costs one rebuild.
int FC_List_Drow = 0, FC_CopyButton_Drow = 0;
FcRow FC_SwitcherInputStatus[16];
FcRow FC_SwitcherOutputStatus[4];
// The switcher outputs, 15 to 22, that feed converter outputs 1 and 2. Converter outputs 3 and 4
// are tied to 39 and 40 in updateOutput.
int FC_OutAssign_Button[2] = {15, 16};
// The names on switcher outputs 15 to 22, at index output - 15. They are kept for all eight so
// that a new output assignment can be labelled without waiting for another tally.
FcRow FC_OutCandidateName[8];
FcAssign FC_OutAssign[48];
FcSource FC_OutSource[2][256];
int FC_OutSourceMax[2] = {0, 0};

// In these states copying, undoing and the button update do nothing, and fc_lock disables the
// page's buttons at opening.
bool pageLocked() { return SYS_RefSwrActiveLine == 6 || SYS_3DMode == 1; }
int inputRows() { return RefSwr_Qlx1444() ? 8 : 16; }
int outputRows() { return RefSwr_Qlx1444() ? 2 : 4; }

const char* myFirstSwitcher() { return DEV_MySwr[0] ? DEV_MySwr[0]->name : "SWR1"; }

void fc_create_list()
{
    // The mode is read from the row count: 2 or 4 can only be outputs, as inputs come in 8 or 16.
    // Any other count is taken as Input and replaced by the right one.
    if (CopyMax == 4 || CopyMax == 2) {
        FC_Copy = 1;
        for (int list = 1; list <= 2; ++list) {
            LS_SetHeadStr(list, 0, "FC Output");
            LS_SetHeadStr(list, 1, "Output");
        }
    } else {
        CopyMax = inputRows();
        FC_Copy = 0;
        for (int list = 1; list <= 2; ++list) {
            LS_SetHeadStr(list, 0, "Src No");
            LS_SetHeadStr(list, 1, "Source Name");
            // With frame delay, rows 9 to 16 cannot be used, so they are greyed over the state
            // that fc_refill gave them.
            if (SYS_FrameDelayMode)
                for (int r = 8; r < 16; ++r)
                    LS_SetHStatus(list, r, LST_GREY);
        }
    }
    for (int k = 1; k <= 3; ++k)
        NB_SetMinMax(k, 1, CopyMax);
    // The order matters: first starts beyond the list go to 0, then the length is limited, then
    // the starts are moved back to fit it. With CopyMax 4, start 2 and length 3 the sum is 5, so
    // the start becomes 1.
    if (FC_ListSel1 >= CopyMax)
        FC_ListSel1 = 0;
    if (FC_ListSel2 >= CopyMax)
        FC_ListSel2 = 0;
    if (FC_ListNum >= CopyMax)
        FC_ListNum = CopyMax;
    if (FC_ListNum < 1)
        FC_ListNum = 1;
    if (FC_ListSel1 + FC_ListNum > CopyMax)
        FC_ListSel1 = CopyMax - FC_ListNum;
    if (FC_ListSel2 + FC_ListNum > CopyMax)
        FC_ListSel2 = CopyMax - FC_ListNum;
    LS_SetFromN(1, FC_ListSel1, FC_ListNum, 0);
    LS_SetFromN(2, FC_ListSel2, FC_ListNum, 0);
    NB_SetVar(1, FC_ListSel1 + 1);
    NB_SetVar(2, FC_ListSel2 + 1);
    NB_SetVar(3, FC_ListNum);
    // Each rebuild of the list gives up the undo; the Undo button goes grey at the next button
    // update.
    Undo = 0;
    FC_CopyButton_Drow = 1;
}

void fc_refill()
{
    const bool input = FC_Copy == 0;
    const FcRow* rows = input ? FC_SwitcherInputStatus : FC_SwitcherOutputStatus;
    // The counts are capped at the sizes of the two arrays, 16 and 4, since CopyMax is not set by
    // this function.
    const int n = input ? (CopyMax > 16 ? 16 : CopyMax) : (CopyMax > 4 ? 4 : CopyMax);
    for (int list = 1; list <= 2; ++list) {
        for (int r = 0; r < n; ++r) {
            LS_SetData(list, 0, r, rows[r].number);
            LS_SetData(list, 1, r, rows[r].name);
            // Eight inputs or two outputs belong to a board, so input row 8, the ninth, already
            // depends on board 2. Rows of an absent board are greyed.
            const bool present = input ? isFCBoardExist(r < 8 ? 1 : 2) : isOutBoardExist(r < 2 ? 1 : 2);
            LS_SetHStatus(list, r, present ? LST_NORMAL : LST_GREY);
        }
        LS_SetNData(list, n);
        // Output mode has fewer rows, so grey left on the later rows by Input mode is taken off
        // again.
        if (!input)
            for (int r = n; r < 16; ++r)
                LS_SetHStatus(list, r, LST_NORMAL);
        LS_RedrawData(list);
    }
    // Comes after the rows are filled, so that its frame delay greying is not overwritten by the
    // status set above.
    fc_create_list();
}

// Enables or disables Copy from the two blocks, the boards and the formats.
void fc_copybutton_on2off()
{
    if (pageLocked())
        return;
    BT_SetDisable(54, Undo == 0);
    // Turned into numbers from 1 with inclusive ends: start row 2 and length 3 give 3 to 5.
    const int s1 = FC_ListSel1 + 1, s2 = FC_ListSel2 + 1;
    const int e1 = s1 + FC_ListNum - 1, e2 = s2 + FC_ListNum - 1;
    bool on;
    // Equal starts would copy a block onto itself. Blocks that merely overlap are not refused for
    // that.
    if (s1 == s2) {
        on = false;
    } else if (FC_Copy == 0) {
        const bool b1 = isFCBoardExist(1), b2 = isFCBoardExist(2);
        const bool delay = SYS_FrameDelayMode != 0;
        // With one board, both blocks must lie wholly on it, and board 2 alone is no use under
        // frame delay. With both boards and frame delay, only the starts need to be on board 1, as
        // fc_copy_sel shortens the block. If the formats differ, both blocks must stay on the same
        // board: 1 to 4 onto 5 to 8 is allowed, onto 9 to 12 or a block 7 to 9 is not.
        if (!b1 && !b2)
            on = false;
        else if (!b1)
            on = s1 > 8 && s2 > 8 && e1 > 8 && e2 > 8 && !delay;
        else if (!b2)
            on = s1 <= 8 && s2 <= 8 && e1 <= 8 && e2 <= 8;
        else if (delay)
            on = s1 <= 8 && s2 <= 8;
        else if (FC_ListIrregular == 1)
            on = (s1 > 8) == (s2 > 8) && !(s1 <= 8 && e1 > 8) && !(s2 <= 8 && e2 > 8);
        else
            on = FC_ListIrregular == 0;
    } else {
        const bool b1 = isOutBoardExist(1), b2 = isOutBoardExist(2);
        // The same board rule with the border between outputs 2 and 3. The formats play no part
        // for outputs.
        if (!b1 && !b2)
            on = false;
        else if (!b1)
            on = s1 > 2 && s2 > 2 && e1 > 2 && e2 > 2;
        else if (!b2)
            on = s1 <= 2 && s2 <= 2 && e1 <= 2 && e2 <= 2;
        else
            on = true;
    }
    BT_SetDisable(49, !on);
}

void fc_copy_sel()
{
    if (pageLocked())
        return;
    const int s1 = FC_ListSel1 + 1, s2 = FC_ListSel2 + 1, e1 = s1 + FC_ListNum - 1;
    if (FC_Copy == 1) {
        // The three numbers are the first and last row of the source block and the first row of
        // the target; the target's end follows from the length.
        Net_SendCommandFormat("put Copy/Swap@Format Converter@Copy Out#%d,%d,%d", s1, e1, s2);
    } else if (SYS_FrameDelayMode) {
        // Frame delay works on the first board only: the rows of the block that lie on it.
        int count = 0;
        // Counts the rows for which source and target are both on the first board. Starts 6 and 3
        // with length 5 give 3, so "6,8,3" is sent.
        while (count < FC_ListNum && s1 + count <= 8 && s2 + count <= 8)
            ++count;
        if (count == 0)
            return;
        Net_SendCommandFormat("put Copy/Swap@Format Converter@Copy In#%d,%d,%d", s1, s1 + count - 1, s2);
    } else {
        Net_SendCommandFormat("put Copy/Swap@Format Converter@Copy In#%d,%d,%d", s1, e1, s2);
    }
    // Makes the Undo button available at the next tick, until fc_create_list clears the flag.
    Undo = 1;
    FC_CopyButton_Drow = 1;
}

void fc_undo_sel()
{
    if (pageLocked())
        return;
    Net_SendCommandFormat("put Copy/Swap@Format Converter@Undo#%d", 255);
}

void fc_datasel_sel(const char* value)
{
    if (strcmp(value, "Input") == 0) {
        // Set before the call, because fc_create_list derives the mode from it.
        CopyMax = inputRows();
        fc_create_list();
    } else if (strcmp(value, "Output") == 0) {
        CopyMax = outputRows();
        fc_create_list();
    }
    // Empties the rows of the old mode at once; the flag below lets the next tick fill in the new
    // ones.
    for (int list = 1; list <= 2; ++list) {
        LS_ClearData(list);
        LS_SetNData(list, 0);
    }
    SendDummyTally("LOCAL@Copy/Swap@Data Select", value);
    FC_List_Drow = 1;
}

// A start row for a block of the present length, moved back so that it ends at the last row.
int fitStart(int start) { return start + FC_ListNum > CopyMax ? CopyMax - FC_ListNum : start; }

void fc_select(int type, long id, long v)
{
    if (type == LMSG_LISTSEL && (id == 1 || id == 2)) {
        if (v < 0 || v >= CopyMax)
            return;
        int& sel = id == 1 ? FC_ListSel1 : FC_ListSel2;
        // A block that would run past the end is moved back: with 16 rows and length 4, a click on
        // row 14 gives start 12, that is numbers 13 to 16. List and knob are both set to the moved
        // start.
        sel = fitStart((int)v);
        LS_SetFromN((int)id, sel, FC_ListNum, 0);
        NB_SetVar((int)id, sel + 1);
    } else if (type == LMSG_KNOBVAR && (id == 1 || id == 2)) {
        if (v < 1 || v > CopyMax)
            return;
        int& sel = id == 1 ? FC_ListSel1 : FC_ListSel2;
        sel = fitStart((int)v - 1);
        NB_SetVar((int)id, sel + 1);
        LS_SetFromN((int)id, sel, FC_ListNum, 1);
    } else if (type == LMSG_KNOBVAR && id == 3) {
        if (v < 1 || v > CopyMax)
            return;
        // A longer block may no longer fit at its start, so both starts are fitted again and both
        // knobs follow.
        FC_ListNum = (int)v;
        NB_SetVar(3, FC_ListNum);
        FC_ListSel1 = fitStart(FC_ListSel1);
        FC_ListSel2 = fitStart(FC_ListSel2);
        NB_SetVar(1, FC_ListSel1 + 1);
        NB_SetVar(2, FC_ListSel2 + 1);
        LS_SetFromN(1, FC_ListSel1, FC_ListNum, 2);
        LS_SetFromN(2, FC_ListSel2, FC_ListNum, 2);
    } else {
        // Leaves without raising the flag, since fc_proc also passes on messages that have nothing
        // to do with the selection.
        return;
    }
    FC_CopyButton_Drow = 1;
}

// ---- tallies

// Splits a tally value into exactly want fields; false (with a log line) for another count.
bool fields(const char* path, const char* value, char* buffer, size_t size, char** parts, int want)
{
    snprintf(buffer, size, "%s", value);
    // Splits into a larger array first, so that too many fields are noticed and the caller's
    // smaller array is not overrun. The parts lie in the caller's buffer and last as long as it
    // does.
    char* all[16];
    const int n = SplitVars(buffer, all, 16);
    if (n != want) {
        Log_Output(3, kModule, "Format Converter copy: [%s] of [%s] has not %d fields, dropped", value, path, want);
        return false;
    }
    for (int i = 0; i < n; ++i)
        parts[i] = all[i];
    return true;
}

// The whole text must be a number within lo and hi, both included. On failure out keeps its old
// value.
bool number(const char* text, long lo, long hi, long* out)
{
    char* end = nullptr;
    const long v = strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

void setRow(FcRow& row, const char* number, const char* name)
{
    // Names longer than 16 characters are cut to fit the row.
    snprintf(row.number, sizeof row.number, "%s", number);
    snprintf(row.name, sizeof row.name, "%s", name);
}

void redrawLists()
{
    LS_RedrawData(1);
    LS_RedrawData(2);
}

// Switcher output j (1 to 48) now shows the source called name.
void updateOutput(int j, const char* name)
{
    char text[8];
    // Separate tests rather than a chain, because converter outputs 1 and 2 may be set to the same
    // switcher output and then both need the name.
    if (j == FC_OutAssign_Button[0])
        setRow(FC_SwitcherOutputStatus[0], "1", name);
    if (j == FC_OutAssign_Button[1])
        setRow(FC_SwitcherOutputStatus[1], "2", name);
    if (j == 39)
        setRow(FC_SwitcherOutputStatus[2], "3", name);
    if (j == 40)
        setRow(FC_SwitcherOutputStatus[3], "4", name);
    if (j >= 15 && j <= 22) {
        snprintf(text, sizeof text, "%d", j);
        setRow(FC_OutCandidateName[j - 15], text, name);
    }
    redrawLists();
}

const FcSource* findSource(int table, const char* code)
{
    // Codes are compared as text, so "7" and "07" would be two different sources.
    for (int i = 0; i < FC_OutSourceMax[table]; ++i)
        if (strcmp(FC_OutSource[table][i].code, code) == 0)
            return &FC_OutSource[table][i];
    return nullptr;
}

void clearSources()
{
    // Resetting the counts is enough: findSource does not look beyond them. The output assignments
    // are kept.
    FC_OutSourceMax[0] = FC_OutSourceMax[1] = 0;
}

// The preview names of a bank set to multi program 2 carry the program number.
void sourceName(long code, const char* name, char* out, size_t size)
{
    struct Rename {
        long lo, hi;
        const char* from;
        const char* to;
        int bank;
    };
    static const Rename kRenames[] = {
        {83, 88, "M/E-1 PVW", "M/E-1 PVW1", 1},
        {91, 96, "M/E-2 PVW", "M/E-2 PVW1", 2},
        {99, 104, "M/E-3 PVW", "M/E-3 PVW1", 3},
        {108, 113, "P/P PVW", "P/P PVW1", 0},
    };
    // The code, the exact standard name and the bank's setting must all fit. Code 85 named "M/E-1
    // PVW" becomes "M/E-1 PVW1" if bank 1 is set so; a source with another name keeps it.
    for (const Rename& r : kRenames)
        if (code >= r.lo && code <= r.hi && strcmp(name, r.from) == 0 && isMP2SettingME(r.bank) == 1) {
            snprintf(out, size, "%s", r.to);
            return;
        }
    snprintf(out, size, "%s", name);
}

void sourceTally(const char* path, const char* value)
{
    // Here the value is a signal instead of a source: the lists and the source tables are emptied.
    if (strcmp(value, "KILL") == 0) {
        for (int list = 1; list <= 2; ++list) {
            LS_ClearData(list);
            LS_SetNData(list, 0);
        }
        clearSources();
        return;
    }
    char buffer[CMD_LINE_SIZE];
    char* f[3];
    if (!fields(path, value, buffer, sizeof buffer, f, 3))
        return;
    long code;
    if (!number(f[0], 0, 999, &code)) {
        Log_Output(3, kModule, "Format Converter copy: source code [%s] dropped", f[0]);
        return;
    }
    const int table = strcmp(f[2], "9") == 0 ? 1 : 0;
    char name[20];
    sourceName(code, f[1], name, sizeof name);
    // A known code is renamed in place and a new one appended. The cast is sound because the entry
    // lies in FC_OutSource, which is not const.
    FcSource* row = const_cast<FcSource*>(findSource(table, f[0]));
    if (!row) {
        if (FC_OutSourceMax[table] >= 256) {
            Log_Output(3, kModule, "Format Converter copy: source table %d full, code [%s] dropped", table, f[0]);
            return;
        }
        row = &FC_OutSource[table][FC_OutSourceMax[table]++];
        snprintf(row->code, sizeof row->code, "%s", f[0]);
    }
    snprintf(row->name, sizeof row->name, "%s", name);
    // An assignment may have arrived before its source, and one source may be on several outputs,
    // so all 48 are checked. assignTally covers the opposite order.
    for (int j = 0; j < 48; ++j)
        if (FC_OutAssign[j].table == table && strcmp(FC_OutAssign[j].code, row->code) == 0)
            updateOutput(j + 1, row->name);
}

void assignTally(const char* path, const char* value)
{
    char buffer[CMD_LINE_SIZE];
    char* f[3];
    if (!fields(path, value, buffer, sizeof buffer, f, 3))
        return;
    long out;
    if (!number(f[0], 1, 48, &out)) {
        Log_Output(3, kModule, "Format Converter copy: switcher output [%s] dropped", f[0]);
        return;
    }
    FcAssign& a = FC_OutAssign[out - 1];
    snprintf(a.code, sizeof a.code, "%s", f[1]);
    a.table = strcmp(f[2], "9") == 0 ? 1 : 0;
    // If the source is not known yet nothing is shown; sourceTally fills in the name when it
    // comes.
    if (const FcSource* s = findSource(a.table, a.code))
        updateOutput((int)out, s->name);
}

void inputListTally(const char* path, const char* value)
{
    char buffer[CMD_LINE_SIZE];
    char* f[4];
    if (!fields(path, value, buffer, sizeof buffer, f, 4))
        return;
    long n;
    if (!number(f[0], 0, 9999, &n)) {
        Log_Output(3, kModule, "Format Converter copy: source number [%s] dropped", f[0]);
        return;
    }
    if (n < 1 || n > 16)
        return;  // sources beyond the converter inputs
    char text[8];
    snprintf(text, sizeof text, "%ld", n);
    setRow(FC_SwitcherInputStatus[n - 1], text, f[2]);
    FC_List_Drow = 1;
}

void formatTally(const char* path, const char* value)
{
    char buffer[CMD_LINE_SIZE];
    char* f[6];
    if (!fields(path, value, buffer, sizeof buffer, f, 6))
        return;
    // The first three fields are compared with the last three as text, pair by pair; one
    // difference is enough to make the formats count as irregular.
    const int irregular = strcmp(f[0], f[3]) != 0 || strcmp(f[1], f[4]) != 0 || strcmp(f[2], f[5]) != 0;
    if (irregular != FC_ListIrregular) {
        FC_ListIrregular = irregular;
        FC_CopyButton_Drow = 1;
    }
}

void outAssignTally(int fcOut, const char* value)
{
    long v;
    // The value 3 selects switcher output 18. A value that is not 0 to 7 leaves the present output
    // in place.
    if (number(value, 0, 7, &v))
        FC_OutAssign_Button[fcOut] = 15 + (int)v;
    const int j = FC_OutAssign_Button[fcOut];
    // An empty number means that no name has come for this output yet; updateOutput sets the row
    // once it does.
    if (j >= 15 && j <= 22 && FC_OutCandidateName[j - 15].number[0])
        setRow(FC_SwitcherOutputStatus[fcOut], fcOut == 0 ? "1" : "2", FC_OutCandidateName[j - 15].name);
    redrawLists();
}

// Arrays rather than pointers, so that sizeof minus 1 gives the length for the prefix tests and
// for the rest of the path.
const char kFormat[] = "Copy/Swap@Format Converter@Format@";
const char kOutAssign[] = "Engineering Setup@Switcher@Output@FC Adjust@Output Assign@";

void fc_tally(const char* path, const char* value)
{
    // Local buttons and the common knobs carry no data for this page, and the dummy tally for Data
    // Select has such a path too.
    if (strstr(path, "LOCAL") || strstr(path, "Panel@Common"))
        return;
    if (strcmp(path, "Engineering Setup@Panel@Xpt Assign@Source@List") == 0) {
        inputListTally(path, value);
    } else if (strncmp(path, kFormat, sizeof kFormat - 1) == 0) {
        // Only my first switcher's boards are on this page.
        if (strcmp(path + sizeof kFormat - 1, myFirstSwitcher()) == 0)
            formatTally(path, value);
        else
            Log_Output(3, kModule, "Format Converter copy: format of [%s] dropped", path);
    } else if (strcmp(path, "Engineering Setup@Switcher@Output@Source") == 0) {
        sourceTally(path, value);
    } else if (strcmp(path, "Engineering Setup@Switcher@Output@Assign") == 0) {
        assignTally(path, value);
    } else if (strncmp(path, kOutAssign, sizeof kOutAssign - 1) == 0) {
        const char* n = path + sizeof kOutAssign - 1;
        if (strcmp(n, "0") == 0 || strcmp(n, "1") == 0)
            outAssignTally(n[0] - '0', value);
    }
}

void fc_lock()
{
    if (pageLocked())
        for (int id : {49, 51, 52, 54})
            BT_SetDisable(id, 1);
}

int fc_create(int on)
{
    if (!on) {
        // Gives back the four kinds of subscription made at opening. The source list is fetched
        // with "read", so it has no counterpart here.
        clearSources();
        Net_SendCommandFormat("remove %s%s", kFormat, myFirstSwitcher());
        Net_SendCommand("remove Engineering Setup@Switcher@Output@Source");
        Net_SendCommand("remove Engineering Setup@Switcher@Output@Assign");
        for (int i = 0; i < 2; ++i)
            Net_SendCommandFormat("remove %s%d", kOutAssign, i);
        return 1;
    }
    clearSources();
    // The format subscription answers again: until then the formats count as unknown.
    FC_ListIrregular = -1;
    for (int i = 0; i < 2; ++i)
        Net_SendCommandFormat("add %s%d", kOutAssign, i);
    Net_SendCommandFormat("add %s%s", kFormat, myFirstSwitcher());
    Net_SendCommand("read Engineering Setup@Panel@Xpt Assign@Source@List");
    Net_SendCommand("add Engineering Setup@Switcher@Output@Source");
    Net_SendCommand("add Engineering Setup@Switcher@Output@Assign");
    // Follows the remembered mode, so the page opens again in Output if it was left there.
    CopyMax = FC_Copy == 1 ? outputRows() : inputRows();
    fc_create_list();
    SendDummyTally("LOCAL@Copy/Swap@Data Select", FC_Copy == 1 ? "Output" : "Input");
    copy_draw_arrow();
    FC_List_Drow = 1;
    FC_CopyButton_Drow = 1;
    fc_lock();
    return 0;
}

int fc_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TICK) {
        // The lists come first because fc_refill ends by raising the button flag, so the Copy
        // button is brought up to date in the same tick.
        if (FC_List_Drow) {
            FC_List_Drow = 0;
            fc_refill();
        }
        if (FC_CopyButton_Drow) {
            FC_CopyButton_Drow = 0;
            fc_copybutton_on2off();
        }
    } else if (type == MSG_TALLY && ax && bx) {
        fc_tally((const char*)ax, (const char*)bx);
    } else if (type == LMSG_BTNSEL && ax) {
        const char* path = (const char*)ax;
        if (strcmp(path, "LOCAL@Copy/Swap@Copy") == 0)
            fc_copy_sel();
        else if (strcmp(path, "LOCAL@Copy/Swap@Undo") == 0)
            fc_undo_sel();
        else if (strcmp(path, "LOCAL@Copy/Swap@Data Select") == 0 && bx)
            fc_datasel_sel((const char*)bx);
    } else {
        fc_select(type, (long)ax, (long)bx);
    }
    return 0;
}
}  // namespace

#define G(id) BT_GRID(id)
ButtonDef bt_copy_fc[] = {
    BT_BUTTON(49, "Copy", nullptr, BTT_EXECUTE, G(49), "LOCAL@Copy/Swap@Copy#*"),
    BT_BUTTON(51, "Input", "Data Select", BTT_SELECT, G(51), "LOCAL@Copy/Swap@Data Select#Input"),
    BT_BUTTON(52, "Output", "Data Select", BTT_SELECT, G(52), "LOCAL@Copy/Swap@Data Select#Output"),
    BT_BUTTON(54, "Undo", nullptr, BTT_EXECUTE, G(54), "LOCAL@Copy/Swap@Undo#*"),
    BT_END,
};
#undef G
// The column titles are those of Input mode; fc_create_list replaces them when the mode changes.
ListDef ls_copy_fc_xxx[] = {
    LS_ROW(1, 2, 15, 100, 76, LS_COLS("Src No", "Source Name"), LS_COLS(80, 150), LS_COLS(1, 999), 0, 1, 0, 76, 428,
           0),
    LS_ROW(2, 2, 15, 420, 76, LS_COLS("Src No", "Source Name"), LS_COLS(80, 150), LS_COLS(1, 999), 0, 1, 0, 76, 428,
           0),
    LS_END,
};
// The upper limit 16 is the largest case; fc_create_list narrows all three knobs to CopyMax.
KnobDef nb_copy_fc_xxx[] = {
    NB_ROW(1, "Left No", NBF_INT, 1, 16, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Right No", NBF_INT, 1, 16, "Panel@Common@Knob1", 10),
    NB_ROW(3, "Num", NBF_INT, 1, 16, "Panel@Common@Knob2", 10),
    NB_END,
};
ProcDef pc_copy_fc = {fc_proc, fc_create};

// Resets the choices and flags alone; the cached names, sources and assignments stay.
void FcCopy_ResetState()
{
    FC_Copy = 0;
    FC_ListSel1 = FC_ListSel2 = 0;
    FC_ListNum = 1;
    FC_ListIrregular = -1;
    FC_List_Drow = FC_CopyButton_Drow = 0;
}
