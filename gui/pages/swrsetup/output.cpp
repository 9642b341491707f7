// Engineering Setup > Switcher > Output and Output Assign.
#include "pages/swrsetup/output.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Keeps the tables of switcher outputs and their sources, and runs the Output and Output Assign
// pages on them. Source and assignment tallies may come in either order: each stores its part, and
// a row gets its name once both are there. The exported SwrOut functions let other pages use the
// same tables, B-link rules and tallies. Output remembers the chosen row and its class, and Output
// Assign opens with them. Button presses send commands and the tables follow the tallies; both
// pages empty the source counts when they open.
OutAssignRow OutAssign[SWROUT_OUTPUTS];
// The first index is the class: 0 for re-entry sources, 1 for aux. Just the first
// OutSourceMax[class] entries count; what lies beyond may be left from before.
OutSourceEntry OutSource[2][SWROUT_SOURCES];
int OutSourceMax[2];
int OutClass = 0, OutAssignSelect = 0, SwitcherOutputNowline = 0;
// Offsets 0 to 7 from output 15, or -1 until a tally has come.
int FCOutSelect[4] = {-1, -1, -1, -1};
char SwitcherOutputSettingLine[16], SwitcherOutputSettingTime[16];
const char SwitcherOutputItem[] = "Ref Output Phase";

// The flag is a set of bits tested against LinkB_Mask. With the mask at 1, as the pages set it, a
// flag of 5 or 1 matches and a flag of 2 does not. The first eight rows must stay in front,
// because tableSearch skips them in 3D mode.
const SwrOutLinkBRow SwrOutLinkB_Table[SWROUT_LINKB_ROWS] = {
    {"114", 5}, {"115", 5}, {"116", 5}, {"117", 5}, {"118", 5}, {"119", 5}, {"120", 5}, {"121", 5}, {"123", 1},
    {"125", 1}, {"89", 2},  {"90", 2},  {"91", 2},  {"92", 2},  {"93", 2},  {"94", 2},  {"95", 2},  {"96", 2},
    {"97", 1},  {"98", 1},  {"99", 1},  {"100", 1}, {"101", 1}, {"102", 1}, {"103", 1}, {"104", 1},
};
// The same rules by name, in the same order and with the same flags, row for row, as the number
// table above.
const SwrOutLinkBRow SwrOutLinkBName_Table[SWROUT_LINKB_ROWS] = {
    {"Frame Memory 1", 5},   {"Frame Memory 2", 5},   {"Frame Memory 3", 5},   {"Frame Memory 4", 5},
    {"Frame Memory 5", 5},   {"Frame Memory 6", 5},   {"Frame Memory 7", 5},   {"Frame Memory 8", 5},
    {"Color Corrector 2", 1}, {"FXU Monitor Key", 1},  {"M/E-2 Proc Video", 2}, {"M/E-2 Proc Key", 2},
    {"M/E-2 Out 1", 2},      {"M/E-2 Out 2", 2},      {"M/E-2 Out 3", 2},      {"M/E-2 Out 4", 2},
    {"M/E-2 Out 5", 2},      {"M/E-2 Out 6", 2},      {"M/E-3 Proc Video", 1}, {"M/E-3 Proc Key", 1},
    {"M/E-3 Out 1", 1},      {"M/E-3 Out 2", 1},      {"M/E-3 Out 3", 1},      {"M/E-3 Out 4", 1},
    {"M/E-3 Out 5", 1},      {"M/E-3 Out 6", 1},
};

#define OUT "Engineering Setup@Switcher@Output"
#define LOUT "LOCAL@" OUT
#define K(n) "Panel@Common@Knob" #n

// ================================================================ tables

ButtonDef bt_engsetup_switcher_output[] = {
    BT_JUMPTO(49, "Output\nAssign", nullptr, BT_RECT(112, 448, 196, 513), "73330001"),
    BT_JUMPTO(50, "Video Clip", nullptr, BT_RECT(210, 448, 294, 513), "73330002"),
    BT_JUMPTO(51, "V Blank\n/Through", nullptr, BT_RECT(308, 448, 392, 513), "73330003"),
    BT_JUMPTO(52, "Safe Title", nullptr, BT_RECT(406, 448, 490, 513), "73330004"),
    BT_JUMPTO(53, "4:3 Crop", nullptr, BT_RECT(504, 448, 588, 513), "73330005"),
    BT_END,
};
ButtonDef bt_engsetup_switcher_output2[] = {
    BT_JUMPTO(49, "Output\nAssign", nullptr, BT_RECT(112, 448, 196, 513), "73330001"),
    BT_JUMPTO(50, "Video Clip", nullptr, BT_RECT(210, 448, 294, 513), "73330002"),
    BT_JUMPTO(51, "V Blank\n/Through", nullptr, BT_RECT(308, 448, 392, 513), "73330003"),
    BT_JUMPTO(52, "Safe Title", nullptr, BT_RECT(406, 448, 490, 513), "73330004"),
    BT_JUMPTO(53, "4:3 Crop", nullptr, BT_RECT(504, 448, 588, 513), "73330005"),
    BT_JUMPTO(54, "FC Adjust", nullptr, BT_RECT(602, 448, 686, 513), "73330006"),
    BT_END,
};

// The entries shared by the three button sets. The last one has no comma, so each table adds its
// own.
#define ASSIGN_BUTTONS                                                                                          \
    BT_BUTTON(49, "Re-Entry\nSource", "Output Assign", BTT_SELECT, BT_RECT(112, 448, 196, 513),                 \
              LOUT "@Output Assign#Re-Entry"),                                                                  \
        BT_BUTTON(50, "Aux Bus", "Output Assign", BTT_SELECT, BT_RECT(210, 448, 294, 513), LOUT "@Output Assign#Aux"), \
        BT_BUTTON(51, "Set", nullptr, BTT_EXECUTE, BT_RECT(308, 448, 392, 513), LOUT "@Set#*"),                 \
        BT_BUTTON(52, "Inhibit", nullptr, BTT_TOGGLE, BT_RECT(406, 448, 490, 513), LOUT "@Inhibit#*")
ButtonDef bt_engsetup_switcher_output_assign[] = {
    ASSIGN_BUTTONS,
    BT_END,
};
ButtonDef bt_engsetup_switcher_output_assign2[] = {
    ASSIGN_BUTTONS,
    BT_JUMPTO(53, "FC Output\nAssign", nullptr, BT_RECT(504, 448, 588, 513), "73330007"),
    BT_END,
};
ButtonDef bt_engsetup_switcher_output_assign3[] = {
    ASSIGN_BUTTONS,
    BT_JUMPTO(53, "Simple P/P\nRe-Entry\nAssign", nullptr, BT_RECT(504, 448, 588, 513), "73330008"),
    BT_END,
};
#undef ASSIGN_BUTTONS

ListDef ls_engsetup_switcher_output[] = {
    LS_ROW(1, 2, 15, 100, 76, LS_COLS("Out#", "Output"), LS_COLS(60, 150), LS_COLS(999), 0, 1, 0, 76, 430, 0),
    // Its two rows are always all shown: no scroll bar, which stood in the knob column's title.
    LS_ROW(2, 2, 2, 370, 76, LS_COLS("Item", "Setting"), LS_COLS(160, 160), LS_COLS(999), 0, 1, 0, 0, 0, 0),
    LS_END,
};
// The number column is wider here because fcTally writes labels such as "15 (FC Output1)" into it.
ListDef ls_engsetup_switcher_output2[] = {
    LS_ROW(1, 2, 15, 100, 76, LS_COLS("Out#", "Output"), LS_COLS(120, 150), LS_COLS(999), 0, 1, 0, 76, 430, 0),
    LS_END,
};
ListDef ls_engsetup_switcher_output3[] = {
    LS_ROW(1, 3, 15, 100, 76, LS_COLS("Out#", "Output", "Re-Entry"), LS_COLS(60, 135, 75), LS_COLS(999), 0, 1, 0, 76,
           430, 0),
    LS_END,
};
ListDef ls_engsetup_switcher_output_assign[] = {
    LS_ROW(1, 2, 15, 100, 76, LS_COLS("Out#", "Output"), LS_COLS(60, 140), LS_COLS(999), 0, 1, 0, 76, 430, 0),
    LS_ROW(2, 2, 15, 451, 76, LS_COLS("Src#", "Source"), LS_COLS(60, 140), LS_COLS(999), 0, 1, 0, 76, 430, 0),
    LS_END,
};
ListDef ls_engsetup_switcher_output_assign2[] = {
    LS_ROW(1, 2, 15, 100, 76, LS_COLS("Out#", "Output"), LS_COLS(105, 130), LS_COLS(999), 0, 1, 0, 76, 430, 0),
    LS_ROW(2, 2, 15, 418, 76, LS_COLS("Src#", "Source"), LS_COLS(105, 130), LS_COLS(999), 0, 1, 0, 76, 430, 0),
    LS_END,
};
ListDef ls_engsetup_switcher_output_assign3[] = {
    LS_ROW(1, 3, 15, 100, 76, LS_COLS("Out#", "Output", "Re-Entry"), LS_COLS(60, 135, 75), LS_COLS(999), 0, 1, 0, 76,
           430, 0),
    LS_ROW(2, 2, 15, 455, 76, LS_COLS("Src#", "Source"), LS_COLS(60, 135), LS_COLS(999), 0, 1, 0, 76, 430, 0),
    LS_END,
};

// Line is a whole number and arrives as LMSG_KNOBVAR; Time has decimals and arrives as
// LMSG_KNOBFVAR, so output_proc handles them in two places.
KnobDef nb_engsetup_switcher_output[] = {
    NB_ROW(1, "Output No", NBF_INT, 1, 48, K(0), 7),
    NB_ROW(2, "Line", NBF_INT, -90, 90, K(1), 20),
    NB_ROW(3, "Time", NBF_2DEC, -32, 96, K(2), 20),
    NB_END,
};
KnobDef nb_engsetup_switcher_output2[] = {
    NB_ROW(1, "Output No", NBF_INT, 1, 48, K(0), 7),
    NB_END,
};
// The source knob starts with a range of 1 to 1; classChange and SwrOut_SourceTally widen it to
// the number of sources held.
KnobDef nb_engsetup_switcher_output_assign[] = {
    NB_ROW(1, "Output No", NBF_INT, 1, 48, K(0), 7),
    NB_ROW(2, "Source No", NBF_INT, 1, 1, K(1), 7),
    NB_END,
};

// ================================================================ B-link rules

namespace {

bool typeIn(std::initializer_list<int> types)
{
    for (int t : types)
        if (SYS_TargetSwrType == t)
            return true;
    return false;
}
// The adds of FC Outputs 1 and 2's output assignments.
void SwrOut_AddFcPaths(EngSetupSubs& subs)
{
    subs.add("%s@%s@%d", OUT "@FC Adjust", "Output Assign", 0);
    subs.add("%s@%s@%d", OUT "@FC Adjust", "Output Assign", 1);
}
// The types with format-converter outputs.
bool fcTypes() { return typeIn({64, 128, 256, 512, 1024}); }

// The first row with the text decides, by its flag; a text not in the table is no B link. Null is
// accepted and gives false.
bool tableSearch(const SwrOutLinkBRow* table, const char* text)
{
    if (!text)
        return false;
    for (int i = SYS_3DMode == 1 ? 8 : 0; i < SWROUT_LINKB_ROWS; ++i)
        if (strcmp(table[i].text, text) == 0)
            return (table[i].flag & LinkB_Mask) != 0;
    return false;
}

}  // namespace

// True with active line setting 6 on a single-processor dual link, or in 3D mode. Outside this
// state the B-link tests below give false.
bool SwrOut_DualLinkState() { return (SYS_RefSwrActiveLine == 6 && isSingleProc_DualLink()) || SYS_3DMode == 1; }
bool SwrOut_PairState() { return SYS_3DMode == 1 && SYS_ConnectorPair == 1; }
// With connector pairs the odd rows are the B links, so output 2 (row 1) is one. Otherwise it is
// the upper half, rows 24 to 47. pairAlways lets the pair setting count without 3D mode.
bool SwrOut_BLinkRow(int r, bool pairAlways)
{
    if (!SwrOut_DualLinkState())
        return false;
    return SwrOut_PairState() || (pairAlways && SYS_ConnectorPair == 1) ? r % 2 == 1 : r > 23;
}
// On type 256 outputs 25 to 48 are ruled out whatever the link state.
bool isOutputList_e(int r) { return SYS_TargetSwrType == 256 && r > 23; }
bool SwrOut_LinkBNumber(const char* number) { return tableSearch(SwrOutLinkB_Table, number); }
bool SwrOut_LinkBName(const char* name) { return tableSearch(SwrOutLinkBName_Table, name); }

// Cuts "FXU Monitor Video" after its 11th character, leaving "FXU Monitor"; other names stay
// whole. The text is changed in place.
void SwrOut_Shorten(char* name)
{
    if (SwrOut_DualLinkState() && strcmp(name, "FXU Monitor Video") == 0)
        name[11] = 0;
}

// The row's position decides first: by parity with connector pairs, else rows above 23. The
// signal's name is looked at just for rows 0 to 23 without pairs.
bool SwrOut_NameLinkB(int r, const char* name, bool pairAlways)
{
    if (!SwrOut_DualLinkState() || r < 0 || r >= SWROUT_OUTPUTS)
        return false;
    if (SwrOut_PairState() || (pairAlways && SYS_ConnectorPair == 1))
        return r % 2 == 1;
    if (r > 23)
        return true;
    return SwrOut_LinkBName(name);
}

// Stores the name and returns whether the row is to be grey. A row that is a B link by position
// shows "--", while one that is grey for its signal keeps the signal's name.
bool SwrOut_TakeName(int r, char* name, size_t size, const char* text, bool pairAlways)
{
    qlx_strncpy(name, text, size);
    bool grey = false;
    if (SwrOut_DualLinkState()) {
        SwrOut_Shorten(name);
        if (SwrOut_NameLinkB(r, name, pairAlways)) {
            if (SwrOut_BLinkRow(r))
                qlx_strncpy(name, "--", size);
            grey = true;
        }
    }
    return grey || isOutputList_e(r);
}

bool isLinkB_SourceList(int s)
{
    if (!SwrOut_DualLinkState() || s < 0 || s >= SWROUT_SOURCES)
        return false;
    // The entry of class 0 is read, so callers must ask this for re-entry sources only.
    return SwrOut_LinkBNumber(OutSource[0][s].number);
}

// Like SwrOut_NameLinkB but by the assigned source number, which the tables hold even before the
// name is known. An aux assignment is not looked up, as the table's numbers are tested for class 0
// alone.
bool isLinkB_AssignList(int r)
{
    if (!SwrOut_DualLinkState() || r < 0 || r >= SWROUT_OUTPUTS)
        return false;
    if (SwrOut_PairState())
        return r % 2 == 1;
    if (r > 23)
        return true;
    return OutAssign[r].cls == 0 && SwrOut_LinkBNumber(OutAssign[r].number);
}

// ================================================================ shared by both pages

namespace {

enum { kColLabel = 0, kColName = 1, kColReEntry = 2 };
const char kBarStr[] = "--";
const char kNAStr[] = "No Assign";
const char kSourcePath[] = OUT "@Source";
const char kAssignPath[] = OUT "@Assign";
const char kInhibitPath[] = OUT "@Inhibit";
const char kFcPrefix[] = OUT "@FC Adjust@Output Assign@";
const char kReEntryPrefix[] = OUT "@ReEntryAssign@";
const char kLinePath[] = OUT "@Ref Output Phase@Line";
const char kTimePath[] = OUT "@Ref Output Phase@Time";
const char kClassPath[] = LOUT "@Output Assign";

// Sources type 256 cannot assign as re-entry.
bool unassignable256(const char* number)
{
    // Compared as text, in the form in which source numbers are stored.
    static const char* const kNumbers[] = {"82", "87", "88", "95", "96", "103", "104", "112", "113"};
    for (const char* n : kNumbers)
        if (strcmp(n, number) == 0)
            return true;
    return false;
}

// The mask drops the byte that tells the model variants apart: 0x73330101, 0x73330201 and
// 0x73330301 all become 0x73330001.
bool isAssignPage() { return (GL_NowPage & 0xFFFF00FFu) == SWROUT_ASSIGN_PAGE; }

// Shared by both pages, so the page being left must remove its paths before the next one adds its
// own.
EngSetupSubs g_subs;

// Rows 24 to 47 of model 256 have no re-entry assignment.
void resetRows()
{
    // Clears the source number of each row, so no old assignment is matched until its tally comes.
    // The class and the inhibit state are kept.
    for (int r = 0; r < SWROUT_OUTPUTS; ++r) {
        OutAssignRow& o = OutAssign[r];
        snprintf(o.label, sizeof o.label, "%d", r + 1);
        qlx_strncpy(o.number, "0", sizeof o.number);
        LS_SetData(1, kColLabel, r, o.label);
        if (SYS_TargetSwrType == 256 && r > 23) {
            qlx_strncpy(o.reentry, kNAStr, sizeof o.reentry);
            LS_SetData(1, kColReEntry, r, o.reentry);
        }
    }
    LS_SetNData(1, SWROUT_OUTPUTS);
}

void subscribeCommon(bool inhibit)
{
    g_subs.add("%s", kSourcePath);
    g_subs.add("%s", kAssignPath);
    if (inhibit)
        g_subs.add("%s", kInhibitPath);
    if (fcTypes())
        SwrOut_AddFcPaths(g_subs);
}

void subscribeReEntry()
{
    if (SYS_TargetSwrType != 256)
        return;
    // The index in these paths counts from 0 and is the row itself, unlike the 1 to 48 of the list
    // lines.
    for (int i = 0; i < 24; ++i)
        g_subs.add("%s%d", kReEntryPrefix, i);
}

// An inhibited output is greyed on Output Assign only; the Output page greys by link and model.
int rowGrey(int r)
{
    if (isAssignPage() && OutAssign[r].inhibit)
        return 1;
    return isLinkB_AssignList(r) || isOutputList_e(r);
}

void showRowStatus(int r, int grey)
{
    // Type 256 has the Re-Entry column as a third one to colour.
    const int columns = SYS_TargetSwrType == 256 ? 3 : 2;
    for (int c = 0; c < columns; ++c)
        LS_SetStatus(1, c, r, grey ? LST_GREY : LST_NORMAL);
}

// The source entry of class cls with the number, -1 for none.
int sourceOf(int cls, const char* number)
{
    for (int i = 0; i < OutSourceMax[cls]; ++i)
        if (strcmp(OutSource[cls][i].number, number) == 0)
            return i;
    return -1;
}

// The name a bank's preview gets in multi program 2.
void mp2Name(char* name, size_t size, long number)
{
    static const struct {
        long first, last;
        int bank;
        const char* from;
        const char* to;
    } kBanks[] = {
        {83, 88, 1, "M/E-1 PVW", "M/E-1 PVW1"},
        {91, 96, 2, "M/E-2 PVW", "M/E-2 PVW1"},
        {99, 104, 3, "M/E-3 PVW", "M/E-3 PVW1"},
        {108, 113, 0, "P/P PVW", "P/P PVW1"},
    };
    // The number must lie in the bank's range and the name must still be the plain one, so a name
    // given by a user is left alone. Source 93 named "M/E-2 PVW" becomes "M/E-2 PVW1" when bank 2
    // is in that mode.
    for (const auto& b : kBanks)
        if (number >= b.first && number <= b.last && isMP2SettingME(b.bank) && strcmp(name, b.from) == 0)
            qlx_strncpy(name, b.to, size);
}

void shorten(char* name) { SwrOut_Shorten(name); }

// ---- Output Assign's list 2 and buttons

void showSourceRow(int cls, int i)
{
    const OutSourceEntry& e = OutSource[cls][i];
    LS_SetData(2, 0, i, e.ordinal);
    LS_SetData(2, 1, i, e.name);
    // Aux sources are not greyed: the link test and the type 256 list both speak of re-entry
    // numbers.
    const bool grey = cls == 0 && (isLinkB_SourceList(i) || (SYS_TargetSwrType == 256 && unassignable256(e.number)));
    LS_SetStatus(2, 0, i, grey ? LST_GREY : LST_NORMAL);
    LS_SetStatus(2, 1, i, grey ? LST_GREY : LST_NORMAL);
}

// Sets the Set and Inhibit buttons from the chosen output and the now line of the source list, so
// it must run again after either moves. A locked page is left alone.
void assignButtons()
{
    if (EngSetup_Locked())
        return;
    const int out = OutAssignSelect;
    const int src = LS_GetNowLine(2);
    const bool aux = OutClass == 1;
    if (SYS_TargetSwrType == 256) {
        // Type 256 is settled here without the link rules: its upper outputs lose both buttons,
        // and the others lose Set when the source cannot be assigned.
        if (isOutputList_e(out)) {
            EngSetup_Disable({51, 52}, 1);
            return;
        }
        EngSetup_Disable({52}, 0);
        const bool bad = !aux && src >= 0 && src < OutSourceMax[0] && unassignable256(OutSource[0][src].number);
        EngSetup_Disable({51}, bad ? 1 : 0);
        return;
    }
    // Outside the dual-link state no row or source is ruled out, and the buttons stay as they are.
    if (!SwrOut_DualLinkState())
        return;
    const bool a = isLinkB_AssignList(out);
    const bool s = !aux && isLinkB_SourceList(src);
    if (s && a) {
        EngSetup_Disable({51, 52}, 1);
    } else if (s) {
        EngSetup_Disable({51}, 1);
        EngSetup_Disable({52}, 0);
    } else if (a) {
        // An output below row 24 keeps Set although it counts as a B link, so another source can
        // still be put on it; Inhibit is off in either case.
        EngSetup_Disable({51}, out < 24 ? 0 : 1);
        EngSetup_Disable({52}, 1);
    } else {
        EngSetup_Disable({51, 52}, 0);
    }
}

// List 1 and knob 1 name the output; on Output Assign list 2 and knob 2 the source, of the rows
// the shown class holds.
const ListKnob kOutputLink = {1, 1, SWROUT_OUTPUTS, false};
// Built anew on each call because the class and its number of sources change while the page is up.
ListKnob sourceLink() { return {2, 2, OutSourceMax[OutClass], false}; }

void selectSource(int s) { ListKnob_Show(sourceLink(), s); }

// The chosen output's source entry in the shown class, or the first.
void sourceToAssigned()
{
    // An output assigned in the other class has no entry in the list shown, so the first row is
    // taken instead.
    const OutAssignRow& o = OutAssign[OutAssignSelect];
    const int s = o.cls == OutClass ? sourceOf(OutClass, o.number) : -1;
    selectSource(s >= 0 ? s : 0);
}

// "Aux" gives class 1; another text or null gives re-entry.
void classChange(const char* value)
{
    OutClass = value && strcmp(value, "Aux") == 0 ? 1 : 0;
    EngSetup_Light(kClassPath, OutClass ? "Aux" : "Re-Entry");
    // The classes differ in length, so rows of the longer one would stay behind without the
    // clearing.
    LS_ClearData(2);
    for (int i = 0; i < OutSourceMax[OutClass]; ++i)
        showSourceRow(OutClass, i);
    LS_SetNData(2, OutSourceMax[OutClass]);
    LS_RedrawData(2);
    // The range has to be right before sourceToAssigned puts the knob on a row of this class.
    NB_SetMinMax(2, 1, OutSourceMax[OutClass]);
    sourceToAssigned();
    assignButtons();
}

void lightInhibit() { EngSetup_Light(LOUT "@Inhibit", OutAssign[OutAssignSelect].inhibit ? "true" : "false"); }

// ---- tallies of both pages

// The output row of a list line's first field (1 to 48), -1 for another.
int outputRow(const EngSetupFields& f)
{
    char* end = nullptr;
    // The whole field must be a number: "12" gives row 11, while "12a", "0", "49" and an empty
    // field give -1.
    const long n = strtol(f.at(0), &end, 10);
    return end != f.at(0) && *end == 0 && n >= 1 && n <= SWROUT_OUTPUTS ? (int)n - 1 : -1;
}

}  // namespace

// True when the value was "KILL", which callers must not parse further. Setting the counts to 0 is
// enough, as lookups stop at the count.
bool SwrOut_KillSources(const char* value)
{
    if (!value || strcmp(value, "KILL") != 0)
        return false;
    OutSourceMax[0] = OutSourceMax[1] = 0;
    return true;
}

void SwrOut_AddSignalPaths(EngSetupSubs& subs, bool fcOutputs)
{
    subs.add("%s", kSourcePath);
    subs.add("%s", kAssignPath);
    if (fcOutputs)
        SwrOut_AddFcPaths(subs);
}

// The class is checked because it is used as an index into the tables.
int SwrOut_SourceOf(int cls, const char* number) { return cls == 0 || cls == 1 ? sourceOf(cls, number) : -1; }

// Stores one source line (number, name, class) and returns its index, or -1 for a bad line or a
// full table. The class is written to clsOut on success only.
int SwrOut_StoreSource(const char* value, bool rename, int* clsOut)
{
    EngSetupFields f(value, 3);
    if (!f.ok)
        return -1;
    const int cls = strcmp(f.at(2), "9") == 0 ? 1 : 0;
    int i = 0;
    // A known number is overwritten in its place; a new one ends the search at the count and is
    // appended there.
    while (i < OutSourceMax[cls] && strcmp(OutSource[cls][i].number, f.at(0)) != 0)
        ++i;
    if (i >= SWROUT_SOURCES)
        return -1;
    if (OutSourceMax[cls] < i + 1)
        OutSourceMax[cls] = i + 1;
    OutSourceEntry& e = OutSource[cls][i];
    // The Src# shown is the position in the table, not the source's own number: the first entry is
    // "1" whatever its number.
    snprintf(e.ordinal, sizeof e.ordinal, "%d", i + 1);
    qlx_strncpy(e.number, f.at(0), sizeof e.number);
    qlx_strncpy(e.name, f.at(1), sizeof e.name);
    if (rename)
        mp2Name(e.name, sizeof e.name, strtol(e.number, nullptr, 10));
    *clsOut = cls;
    return i;
}

// Stores the number and class of one assignment line and returns its row. A row at or beyond
// outputs is refused and nothing is stored.
int SwrOut_StoreAssign(const char* value, int outputs)
{
    EngSetupFields f(value, 3);
    const int r = f.ok ? outputRow(f) : -1;
    if (r < 0 || r >= outputs)
        return -1;
    OutAssignRow& o = OutAssign[r];
    qlx_strncpy(o.number, f.at(1), sizeof o.number);
    o.cls = strcmp(f.at(2), "9") == 0 ? 1 : 0;
    return r;
}

void SwrOut_SourceTally(const char* value)
{
    if (SwrOut_KillSources(value)) {
        // Only Output Assign has the source list; on other pages list 2, where there is one, holds
        // something else.
        if (isAssignPage()) {
            LS_ClearData(2);
            LS_SetNData(2, 0);
            LS_RedrawData(2);
        }
        return;
    }
    int cls = 0;
    const int i = SwrOut_StoreSource(value, true, &cls);
    if (i < 0)
        return;
    OutSourceEntry& e = OutSource[cls][i];
    // Shortened before it is shown, so both lists get the same text.
    if (cls == 0)
        shorten(e.name);
    if (isAssignPage() && cls == OutClass) {
        showSourceRow(cls, i);
        LS_SetNData(2, OutSourceMax[cls]);
        LS_RedrawData(2);
        NB_SetMinMax(2, 1, OutSourceMax[cls]);
        // If the chosen output carries this source, its assignment came first; the list and knob
        // now move to the entry that has just appeared.
        const OutAssignRow& o = OutAssign[OutAssignSelect];
        if (o.cls == cls && strcmp(o.number, e.number) == 0) {
            selectSource(i);
            assignButtons();
        }
    }
    // Names the rows whose assignment is already known; for the others SwrOut_AssignTally does it
    // when the assignment comes. A B-link row keeps "--".
    for (int r = 0; r < SWROUT_OUTPUTS; ++r)
        if (OutAssign[r].cls == cls && strcmp(OutAssign[r].number, e.number) == 0)
            LS_SetData(1, kColName, r, SwrOut_BLinkRow(r) ? kBarStr : e.name);
    LS_RedrawData(1);
}

void SwrOut_AssignTally(const char* value, bool pairAlways, bool keepClass)
{
    const int r = SwrOut_StoreAssign(value, SWROUT_OUTPUTS);
    if (r < 0)
        return;
    OutAssignRow& o = OutAssign[r];
    // Off Output Assign the class follows the output last chosen, ready for when that page opens.
    // On the page itself the class buttons rule, so a tally must not switch the list.
    if (!keepClass && !isAssignPage() && r == SwitcherOutputNowline)
        OutClass = o.cls;
    if (SwrOut_BLinkRow(r, pairAlways)) {
        // The number goes back to the "0" of resetRows, so the row is not tied to the source named
        // in the tally.
        qlx_strncpy(o.number, "0", sizeof o.number);
        LS_SetData(1, kColName, r, kBarStr);
        showRowStatus(r, 1);
        LS_RedrawData(1);
        return;
    }
    showRowStatus(r, rowGrey(r));
    const int s = sourceOf(o.cls, o.number);
    // With the source not yet known the old text stays; SwrOut_SourceTally fills in the name
    // later.
    if (s >= 0)
        LS_SetData(1, kColName, r, OutSource[o.cls][s].name);
    LS_RedrawData(1);
}

namespace {

void inhibitTally(const char* value)
{
    EngSetupFields f(value, 2);
    const int r = f.ok ? outputRow(f) : -1;
    if (r < 0)
        return;
    OutAssign[r].inhibit = strcmp(f.at(1), "true") == 0 ? 1 : 0;
    showRowStatus(r, rowGrey(r));
    LS_RedrawData(1);
    // The lamp shows the chosen output alone.
    if (r == OutAssignSelect)
        lightInhibit();
}

void fcTally(const char* path, const char* value)
{
    // Relies on commonTally having matched the prefix; without that the pointer could run past the
    // end of the path.
    const char* p = path + strlen(kFcPrefix);
    char* end = nullptr;
    const long index = strtol(p, &end, 10);
    if (end == p || *end || index < 0 || index > 3)
        return;
    const long v = value ? strtol(value, &end, 10) : -1;
    if (!value || end == value || *end || v < 0 || v > 7)
        return;
    FCOutSelect[index] = (int)v;
    // Puts outputs 15 to 22 back to plain numbers first, since a converter output may have left
    // one of them.
    for (int r = 14; r <= 21; ++r) {
        snprintf(OutAssign[r].label, sizeof OutAssign[r].label, "%d", r + 1);
        showRowStatus(r, isAssignPage() ? OutAssign[r].inhibit || isLinkB_AssignList(r) : 0);
    }
    // Labels need both the converter board and its output board. Offset 2 for converter output 1
    // marks row 16 as "17 (FC Output1)", or "17 (FC1)" on type 256.
    if (isFCBoardExist(1) && isOutBoardExist(1))
        for (int fc = 0; fc < 2; ++fc)
            if (FCOutSelect[fc] >= 0)
                snprintf(OutAssign[14 + FCOutSelect[fc]].label, sizeof OutAssign[0].label,
                         SYS_TargetSwrType == 256 ? "%d (FC%d)" : "%d (FC Output%d)", FCOutSelect[fc] + 15, fc + 1);
    // Converter outputs 3 and 4 have fixed places, rows 38 and 39, so their labels depend on the
    // second pair of boards and not on a tally's value.
    if (SYS_TargetSwrType != 256) {
        const bool second = isFCBoardExist(2) && isOutBoardExist(2);
        qlx_strncpy(OutAssign[38].label, second ? "39 (FC Output3)" : "39", sizeof OutAssign[38].label);
        qlx_strncpy(OutAssign[39].label, second ? "40 (FC Output4)" : "40", sizeof OutAssign[39].label);
    }
    for (int r = 0; r < SWROUT_OUTPUTS; ++r)
        LS_SetData(1, kColLabel, r, OutAssign[r].label);
    LS_RedrawData(1);
}

void reEntryTally(const char* path, const char* value)
{
    if (SYS_TargetSwrType != 256)
        return;
    const char* p = path + strlen(kReEntryPrefix);
    char* end = nullptr;
    const long i = strtol(p, &end, 10);
    // Here the index is the row itself, 0 to 23.
    if (end == p || *end || i < 0 || i > 23)
        return;
    const long v = value ? strtol(value, &end, 10) : -1;
    if (!value || end == value || *end || v < 0 || v > 49)
        return;
    OutAssignRow& o = OutAssign[i];
    // 0 means no re-entry; 1 to 49 are shown as "Primary 1" to "Primary 49".
    if (v == 0)
        qlx_strncpy(o.reentry, kNAStr, sizeof o.reentry);
    else
        snprintf(o.reentry, sizeof o.reentry, "Primary %ld", v);
    LS_SetData(1, kColReEntry, (int)i, o.reentry);
    LS_RedrawData(1);
}

void phaseTally(const char* path, const char* value)
{
    // Types with converter outputs have neither the phase list nor knobs 2 and 3.
    if (!value || fcTypes())
        return;
    const bool line = SameText(path, kLinePath);
    NB_SetDispVar(line ? 2 : 3, atof(value));
    char* setting = line ? SwitcherOutputSettingLine : SwitcherOutputSettingTime;
    // The cuts fit the 16-byte buffers: 13 characters and " H", or 12 and " us", each make 15 and
    // the terminator. Both buffers have the same size, so one sizeof serves.
    snprintf(setting, sizeof SwitcherOutputSettingLine, line ? "%.13s H" : "%.12s us", value);
    LS_SetData(2, 1, line ? 0 : 1, setting);
    LS_RedrawData(2);
}

// True when the tally was one of the tables both pages keep.
bool commonTally(const char* path, const char* value)
{
    // Sources and assignments are matched as whole paths; the other two carry an index after the
    // prefix.
    if (SameText(path, kSourcePath))
        SwrOut_SourceTally(value);
    else if (SameText(path, kAssignPath))
        SwrOut_AssignTally(value, false, false);
    else if (strncmp(path, kFcPrefix, strlen(kFcPrefix)) == 0)
        fcTally(path, value);
    else if (strncmp(path, kReEntryPrefix, strlen(kReEntryPrefix)) == 0)
        reEntryTally(path, value);
    else
        return false;
    return true;
}

// ================================================================ Output

void outputSelect(int r)
{
    if (r < 0 || r >= SWROUT_OUTPUTS)
        return;
    // Other pages open on this row.
    SwitcherOutputNowline = r;
    ListKnob_Show(kOutputLink, r);
    // Output Assign starts with the class of this output's signal.
    OutClass = OutAssign[r].cls;
}

// Adds the paths, resets the shared tables, then sets up what differs by type. The tables must be
// empty before the first tallies are handled.
int output_create(int on)
{
    if (!on) {
        g_subs.removeAll();
        return 1;
    }
    subscribeCommon(false);
    if (!fcTypes()) {
        g_subs.add("%s", kLinePath);
        g_subs.add("%s", kTimePath);
    }
    resetRows();
    OutAssignSelect = 0;
    OutSourceMax[0] = OutSourceMax[1] = 0;
    LinkB_Mask = 1;
    subscribeReEntry();
    // The FC Adjust button stays in place on these types but is disabled with active line setting
    // 6, without the first converter board or in 3D mode.
    if (typeIn({64, 128, 256})) {
        if (SYS_RefSwrActiveLine == 6 || !isFCBoardExist(1) || SYS_3DMode == 1)
            BT_SetDisable(54, 1);
    } else if (typeIn({512, 1024})) {
        BT_SetCutoff(54, 1);
    } else {
        // The page row gives no knobs for this case, so they are built here; a locked page gets
        // the output knob alone, without Line and Time.
        NB_Create(EngSetup_Locked() ? nb_engsetup_switcher_output2 : nb_engsetup_switcher_output, "Ref Output\nPhase");
        LS_SetData(2, 0, 0, SwitcherOutputItem);
        LS_SetData(2, 0, 1, " ");
        LS_SetData(2, 1, 0, SwitcherOutputSettingLine);
        LS_SetData(2, 1, 1, SwitcherOutputSettingTime);
        LS_SetNData(2, 2);
        LS_RedrawData(2);
    }
    if (SwitcherOutputNowline > 47 || SwitcherOutputNowline < 0)
        SwitcherOutputNowline = 0;
    NB_SetMinMax(1, 1, SWROUT_OUTPUTS);
    LS_RedrawData(1);
    outputSelect(SwitcherOutputNowline);
    return 0;
}

int output_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (!ax)
            break;
        // commonTally goes first and tells whether it took the path; what it leaves can be one of
        // the two phase paths.
        if (!commonTally((const char*)ax, (const char*)bx) &&
            (IsPath(ax, kLinePath) || IsPath(ax, kTimePath)))
            phaseTally((const char*)ax, (const char*)bx);
        break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        // A negative row means the message was not for list 1 or knob 1, so it may be the Line
        // knob.
        if (const int r = ListKnob_Take(kOutputLink, type, ax, bx); r >= 0)
            outputSelect(r);
        else if (type == LMSG_KNOBVAR && (int)ax == 2 && !fcTypes())
            Net_SendCommandFormat("put %s#%d", kLinePath, (int)bx);
        break;
    case LMSG_KNOBFVAR:
        if ((int)ax == 3 && bx && !fcTypes())
            Net_SendCommandFormat("put %s#%.2f", kTimePath, *(const double*)bx);
        break;
    default: break;
    }
    return 0;
}

// ================================================================ Output Assign

void assignSelect(int r)
{
    OutAssignSelect = r;
    LS_SetNowLine(1, r);  // a touched row too: the list centres the chosen output
    // Switches list 2 to the class of the new output's source and puts its cursor there.
    classChange(OutAssign[r].cls ? "Aux" : "Re-Entry");
    lightInhibit();
    assignButtons();
}

void assignPress(const char* path, const char* value)
{
    if (SameText(path, kClassPath)) {
        classChange(value);
        return;
    }
    if (IsLocalPath(path, OUT "@Set")) {
        const int s = LS_GetNowLine(2);
        // The list may be empty or its now line may lie past the sources held; nothing is sent
        // then.
        if (s < 0 || s >= OutSourceMax[OutClass])
            return;
        // Class 1 goes out as 9, the same code SwrOut_StoreAssign reads back; re-entry goes out as
        // 1. Row 4 with aux source "12" sends "5,12,9".
        Net_SendCommandFormat("put %s#%d,%s,%d", kAssignPath, OutAssignSelect + 1, OutSource[OutClass][s].number,
                              OutClass ? 9 : 1);
        return;
    }
    if (IsLocalPath(path, OUT "@Inhibit"))
        Net_SendCommandFormat("put %s#%d,%s", kInhibitPath, OutAssignSelect + 1,
                              OutAssign[OutAssignSelect].inhibit ? "false" : "true");
}

// Opens on the Output page's row and with its class. List 2 is not filled here: the source tallies
// add its rows one by one.
int assign_create(int on)
{
    if (!on) {
        g_subs.removeAll();
        return 1;
    }
    subscribeCommon(true);
    EngSetup_Light(kClassPath, OutClass ? "Aux" : "Re-Entry");
    resetRows();
    for (auto& table : OutSource)
        for (int i = 0; i < SWROUT_SOURCES; ++i)
            snprintf(table[i].ordinal, sizeof table[i].ordinal, "%d", i + 1);
    if (SwitcherOutputNowline < 0 || SwitcherOutputNowline > 47)
        SwitcherOutputNowline = 0;
    OutAssignSelect = SwitcherOutputNowline;
    OutSourceMax[0] = OutSourceMax[1] = 0;
    subscribeReEntry();
    const int arrowX = SYS_TargetSwrType == 256 ? 423 : 387;
    if (G_hidariya) {
        TDL_PutS(arrowX, 240, G_hidariya);
        TDL_UpdateRect(arrowX, 240, arrowX + G_hidariya->w, 240 + G_hidariya->h);
    }
    NB_SetMinMax(1, 1, SWROUT_OUTPUTS);
    LS_RedrawData(1);
    ListKnob_Show(kOutputLink, OutAssignSelect);
    NB_SetVar(2, 1);
    LinkB_Mask = 1;
    // Types 64 and 128 keep the FC Output Assign button, disabled when the converter cannot be
    // used. Type 256 has another button in this place and keeps it; the remaining types lose it.
    if (typeIn({64, 128})) {
        if (SYS_RefSwrActiveLine == 6 || !isFCBoardExist(1) || SYS_3DMode == 1)
            BT_SetDisable(53, 1);
    } else if (SYS_TargetSwrType != 256) {
        BT_SetCutoff(53, 1);
    }
    assignButtons();
    // Comes after assignButtons, which leaves the buttons alone on a locked page.
    EngSetup_LockButtons({49, 50, 51, 52});
    return 0;
}

int assign_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (!ax)
            break;
        if (!commonTally((const char*)ax, (const char*)bx) && IsPath(ax, kInhibitPath))
            inhibitTally((const char*)bx);
        break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        if (const int r = ListKnob_Take(kOutputLink, type, ax, bx); r >= 0)
            assignSelect(r);
        else if (ListKnob_Take(sourceLink(), type, ax, bx) >= 0)
            assignButtons();
        break;
    case LMSG_BTNSEL:
        if (ax && bx)
            assignPress((const char*)ax, (const char*)bx);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_output = {output_proc, output_create};
ProcDef pc_engsetup_switcher_output_assign = {assign_proc, assign_create};

#define OUTPUT_ROW(id, ls, bt, nb)                                                                            \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Engineering Setup", "Switcher", "Output"), ENGSETUP_SWITCHER_MAIN(3),     \
                   PAGE_LS(ls), PAGE_BT(bt), PAGE_NB(nb), PAGE_PC(pc_engsetup_switcher_output))
#define ASSIGN_ROW(id, ls, bt)                                                                                 \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Engineering Setup", "Switcher", "Output", "Output Assign"),                \
                   ENGSETUP_SWITCHER_SUB(SWROUT_PAGE, 3), PAGE_LS(ls), PAGE_BT(bt),                           \
                   PAGE_NB(nb_engsetup_switcher_output_assign), PAGE_PC(pc_engsetup_switcher_output_assign))
// Both pages come in three variants that share their code and differ in lists and buttons. The
// first Output row takes nb_non because output_create builds its knobs. The variant sits in the
// second-lowest byte of the id, the one isAssignPage masks out.
const PageRecord PageRows_SwrOutput[] = {
    OUTPUT_ROW(0x73330100, ls_engsetup_switcher_output, bt_engsetup_switcher_output, nb_non),
    OUTPUT_ROW(0x73330200, ls_engsetup_switcher_output2, bt_engsetup_switcher_output2, nb_engsetup_switcher_output2),
    OUTPUT_ROW(0x73330300, ls_engsetup_switcher_output3, bt_engsetup_switcher_output2, nb_engsetup_switcher_output2),
    ASSIGN_ROW(0x73330101, ls_engsetup_switcher_output_assign, bt_engsetup_switcher_output_assign),
    ASSIGN_ROW(0x73330201, ls_engsetup_switcher_output_assign2, bt_engsetup_switcher_output_assign2),
    ASSIGN_ROW(0x73330301, ls_engsetup_switcher_output_assign3, bt_engsetup_switcher_output_assign3),
    PAGE_ROWS_END,
};
