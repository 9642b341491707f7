// The Safe Title page of the Misc menu. The engineering markers are only shown here; the page
// switches the safe title of the selected output.
#include "pages/opsetup/safe_title.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "pages/opsetup/opsetup_frame.h"
#include "pages/opsetup/opsetup_text.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Keeps a table of text fields for 48 outputs, fills it from incoming tallies and redraws list
// rows and the toggle button from it. Opening the page blanks most fields, reads every output once
// and subscribes to the selected one alone. Picking a row or turning the knob moves that
// subscription, so removes and adds must stay paired around each change of the selected row. A
// button press only sends a command; the table changes when the tally for it arrives.
char MisSafStatus[SAF_OUTPUTS][SAF_FIELDS][SAF_TEXT];
int MisSafNowline = 0;
// Same order as SAF_BOX1 to SAF_GRID and as the names in MisSaf_Summary. The grid must stay last,
// because paths() sends the first three unconditionally and the fourth only where there is a grid.
const char* const MisSafParameter[4] = {"@Box1", "@Box2", "@Cross", "@Grid"};
const char MisSafPagepath[] = "Misc@Safe Title";
const char SwiOutSafPagepath[] = "Engineering Setup@Switcher@Output@Safe Title";
// Ends with nullptr, which stops the search. The eight frame memory names must stay in front: in
// 3D mode isLinkB_MiscList starts at index 8 to pass over them.
const char* const LinkBMisc_Table[] = {
    "Frame Memory 1", "Frame Memory 2", "Frame Memory 3", "Frame Memory 4", "Frame Memory 5",
    "Frame Memory 6", "Frame Memory 7", "Frame Memory 8", "Color Corrector 2", "FXU Monitor Key",
    "M/E-3 Proc Video", "M/E-3 Proc Key", "M/E-3 Out 1", "M/E-3 Out 2", "M/E-3 Out 3",
    "M/E-3 Out 4", "M/E-3 Out 5", "M/E-3 Out 6", nullptr,
};

namespace {

const char kTitle[] = "@Safe Title";
const char kLocalButton[] = "LOCAL@Misc@Safe Title@Safe Title";
// Set from each output's list line and kept, because the name it was judged by may be replaced in
// the table by "--".
bool linkB[SAF_OUTPUTS];

bool dualOr3D() { return isSingleProc_DualLink() || SYS_3DMode == 1; }
bool hasGrid() { return RefSwrIs(SWR_9444G_X | SWR_QLX1444); }
bool isTrue(const char* s) { return strcmp(s, "true") == 0; }
char* field(int row, int f) { return MisSafStatus[row][f]; }

// "@Safe Title" in the path: 0, 1, 2, or 3 for more.
int titles(const char* path)
{
    int n = 0;
    // Steps one character past each match and stops at three. Both page paths already hold the
    // title once, so a count of 2 means the item itself is a title, as in "Misc@Safe Title@5@Safe
    // Title".
    for (const char* p = strstr(path, kTitle); p && n < 3; p = strstr(p + 1, kTitle))
        ++n;
    return n;
}

int numberBefore(const char* path, const char* at) { return OpSetup_NumberBefore(path, at, SAF_OUTPUTS); }

// The output of a path holding "@Safe Title" twice (the level before the second).
int outputOfTitle(const char* path)
{
    // The path must hold the title at least once, or the inner search yields null; callers check
    // for a count of exactly 2 first. In "Misc@Safe Title@5@Safe Title" the number before the
    // second title is 5, which is row 4.
    const char* second = strstr(strstr(path, kTitle) + 1, kTitle);
    return numberBefore(path, second);
}

bool refused(int row) { return linkB[row] || isMiscList_e(row); }

// One rule for every redisplay: a row that cannot be set or whose engineering enable is not on
// is grey whole; else only its Safe Title cell is grey while the safe title is off.
void showRow(int row)
{
    // Columns 0 to 2 are the first three SafField values: number, name and summary.
    for (int c = 0; c < 3; ++c)
        LS_SetData(1, c, row, field(row, c));
    if (refused(row) || !isTrue(field(row, SAF_ENABLE))) {
        LS_SetHStatus(1, row, LST_GREY);
    } else {
        LS_SetHStatus(1, row, LST_NORMAL);
        LS_SetStatus(1, 2, row, isTrue(field(row, SAF_ONOFF)) ? LST_NORMAL : LST_GREY);
    }
    LS_RedrawData(1);
}

// Sets the toggle from the selected row by a local tally on the button's own path, which carries
// no output number. It therefore has to run after each change of the selected row or of that row's
// enable or on/off field.
void buttonUpdate()
{
    const int row = MisSafNowline;
    const bool on = isTrue(field(row, SAF_ENABLE)) && isTrue(field(row, SAF_ONOFF));
    char line[CMD_LINE_SIZE];
    snprintf(line, sizeof line, "LOCAL@%s%s#%s", MisSafPagepath, kTitle, on ? "true" : "false");
    SendDummyTally(line);
    const bool disabled = !isTrue(field(row, SAF_ENABLE)) || (dualOr3D() && linkB[row]) || isMiscList_e(row);
    BT_SetDisable(49, disabled ? 1 : 0);
}

// Whether the subscribed output's Grid was added: its remove follows the add, whatever the
// model says by then.
bool gridAdded = false;

// Sends one verb for everything the page follows of output n, counted from 1: the operator's
// on/off, the markers and the engineering enable. A "read" leaves gridAdded alone, so it can go
// out between an add and its remove.
void paths(const char* verb, int n)
{
    Net_SendCommandFormat("%s %s@%d%s", verb, MisSafPagepath, n, kTitle);
    for (int m = 0; m < 3; ++m)
        Net_SendCommandFormat("%s %s@%d%s", verb, SwiOutSafPagepath, n, MisSafParameter[m]);
    bool grid = hasGrid();
    if (strcmp(verb, "add") == 0)
        gridAdded = grid;
    else if (strcmp(verb, "remove") == 0)
        grid = gridAdded;
    if (grid)
        Net_SendCommandFormat("%s %s@%d%s", verb, SwiOutSafPagepath, n, MisSafParameter[3]);
    Net_SendCommandFormat("%s %s@%d%s", verb, SwiOutSafPagepath, n, kTitle);
}

void select(int row)
{
    // The remove must go out before MisSafNowline changes, since that is the only record of which
    // output is subscribed.
    paths("remove", MisSafNowline + 1);
    MisSafNowline = row;
    paths("add", MisSafNowline + 1);
}

// The daemon's line carries the grid's two fields after the cross (ten fields); the page reads
// the first eight, so a line of either length is taken.
std::string withoutGrid(const char* value)
{
    std::string v = value ? value : "";
    size_t at = 0;
    int commas = 0;
    // Remembers where the eighth comma is. Ten fields have nine commas, so the cut there keeps
    // fields one to eight; with any other count the line passes unchanged.
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == ',' && ++commas == 8)
            at = i;
    return commas == 9 ? v.substr(0, at) : v;
}

void outputList(const char* value)
{
    char copy[CMD_LINE_SIZE];
    char* f[8];
    const int n = OpSetup_ListLine(withoutGrid(value).c_str(), copy, f, SAF_OUTPUTS);
    if (n < 0)
        return;
    const int row = n - 1;
    // Judged by the name in the line, not the stored one, which may become "--" just below.
    linkB[row] = isLinkB_MiscList(row, f[1]);
    if (linkB[row])
        qlx_strncpy(field(row, SAF_NAME), "--", SAF_TEXT);
    else if (dualOr3D() && strcmp(f[1], "FXU Monitor Video") == 0)
        qlx_strncpy(field(row, SAF_NAME), "FXU Monitor", SAF_TEXT);
    else
        qlx_strncpy(field(row, SAF_NAME), f[1], SAF_TEXT);
    qlx_strncpy(field(row, SAF_CROSS), f[7], SAF_TEXT);
    showRow(row);
}

void engineering(const char* path, const char* value)
{
    // Stays -1 for a path that matches no case below, and the check before the store then drops
    // the tally.
    int n = -1, f = -1;
    const char* at;
    if (titles(path) == 2) {
        n = outputOfTitle(path), f = SAF_ENABLE;
    } else if (titles(path) > 2) {
        // "@Box1@" marks a deeper item under the box, whose value is not the on/off state and must
        // not overwrite it. The grid case shuts out its adjust and size items likewise.
        return;
    } else if ((at = strstr(path, "@Box1")) && !strstr(path, "@Box1@")) {
        n = numberBefore(path, at), f = SAF_BOX1;
    } else if ((at = strstr(path, "@Box2")) && !strstr(path, "@Box2@")) {
        n = numberBefore(path, at), f = SAF_BOX2;
    } else if ((at = strstr(path, "@Cross"))) {
        n = numberBefore(path, at), f = SAF_CROSS;
    } else if ((at = strstr(path, "@Grid")) && !strstr(path, "@Grid Adjust") && !strstr(path, "@Grid Size")) {
        n = numberBefore(path, at), f = SAF_GRID;
    }
    if (n < 0)
        return;
    qlx_strncpy(field(n - 1, f), value, SAF_TEXT);
    // Comes after the store, as the summary is built from the stored fields, and before showRow,
    // which displays it.
    MisSaf_Summary(n - 1, field(n - 1, SAF_SUMMARY), SAF_TEXT);
    showRow(n - 1);
}

void tally(const char* path, const char* value)
{
    if (strstr(path, SwiOutSafPagepath)) {
        // Stepping back five characters stays inside the string, because the path is already known
        // to contain the much longer page path.
        if (strcmp(path + strlen(path) - 5, "@List") == 0 && strstr(path, "@List")) {
            outputList(value);
            return;
        }
        engineering(path, value);
    } else if (strncmp(path, MisSafPagepath, sizeof MisSafPagepath - 1) == 0) {
        if (titles(path) != 2)
            return;
        const int n = outputOfTitle(path);
        if (n < 0)
            return;
        qlx_strncpy(field(n - 1, SAF_ONOFF), value, SAF_TEXT);
        showRow(n - 1);
    } else {
        return;
    }
    // Only the enable and on/off tallies have two titles, and those are the fields that decide the
    // button. A marker tally leaves it as it is.
    if (titles(path) == 2)
        buttonUpdate();
}

int pc_misc_safetitle_create(int on)
{
    if (!on) {
        // MisSafNowline is kept on closing, so the next opening comes back to the same output.
        paths("remove", MisSafNowline + 1);
        return 1;
    }
    for (int r = 0; r < SAF_OUTPUTS; ++r) {
        snprintf(field(r, SAF_NUMBER), SAF_TEXT, "%d", r + 1);
        // A blank is not "true", so every row starts grey and the button disabled until the
        // enables arrive. The summary is left out and keeps its text until an engineering tally
        // rebuilds it.
        for (int f = SAF_NAME; f < SAF_FIELDS; ++f)
            if (f != SAF_SUMMARY)
                snprintf(field(r, f), SAF_TEXT, " ");
    }
    Net_SendCommandFormat("read %s@List", SwiOutSafPagepath);
    for (int n = 1; n <= SAF_OUTPUTS; ++n)
        paths("read", n);
    // Every opening builds the list anew, so every opening writes its rows.
    for (int r = 0; r < SAF_OUTPUTS; ++r)
        showRow(r);
    LS_SetNData(1, SAF_OUTPUTS);
    LS_SetNowLine(1, MisSafNowline);
    paths("add", MisSafNowline + 1);
    NB_SetVar(1, MisSafNowline + 1);
    buttonUpdate();
    return 0;
}

int pc_misc_safetitle_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
        if (OpSetup_TallyCopy((const void*)ax, (const void*)bx, path, value))
            tally(path, value);
        break;
    }
    case LMSG_LISTSEL: {
        const int row = LS_GetNowLine(1);
        if (ax != 1 || row < 0 || row >= SAF_OUTPUTS)
            break;
        // Unlike the knob, the list may select a row that is not enabled; buttonUpdate then
        // disables the button for it.
        select(row);
        buttonUpdate();
        NB_SetVar(1, row + 1);
        break;
    }
    case LMSG_BTNSEL: {
        if (!ax || titles((const char*)ax) != 2 || !IsPath(ax, kLocalButton))
            break;
        const int row = MisSafNowline;
        // A row the button is greyed for sends nothing, however the touch came.
        if (!isTrue(field(row, SAF_ENABLE)) || refused(row))
            break;
        // Sends the opposite of the last tallied state, so a blank or unknown state asks for
        // "true". Nothing is stored here; the row changes with the tally.
        Net_SendCommandFormat("put %s@%d%s#%s", MisSafPagepath, row + 1, kTitle,
                              isTrue(field(row, SAF_ONOFF)) ? "false" : "true");
        break;
    }
    case LMSG_KNOBVAR:
        if (ax != 1)
            break;
        // The range check must come first, as bx - 1 indexes the table. Knob value 5 selects row
        // 4, but only if that output is enabled; otherwise the selection stays where it was.
        if (bx >= 1 && bx <= SAF_OUTPUTS && isTrue(field((int)bx - 1, SAF_ENABLE))) {
            LS_SetNowLine(1, (int)bx - 1);
            LS_RedrawData(1);
            select((int)bx - 1);
        }
        buttonUpdate();
        break;
    default: break;
    }
    return 0;
}

struct SafeStart {
    SafeStart() { SafeTitle_ResetState(); }
} gSafeStart;

}  // namespace

// Outside both modes no row is link B. In 3D with SYS_ConnectorPair at 1 the odd rows are, so
// outputs 2, 4, 6 and on; otherwise rows from 24, outputs 25 to 48. Rows not caught by position
// are then compared by name, and a null name matches nothing.
bool isLinkB_MiscList(int row, const char* name)
{
    const bool dual = isSingleProc_DualLink();
    const bool three = SYS_3DMode == 1;
    if (!dual && !three)
        return false;
    if (three && SYS_ConnectorPair == 1) {
        if (row % 2 == 1)
            return true;
    } else if (row >= 24) {
        return true;
    }
    for (int i = three ? 8 : 0; name && LinkBMisc_Table[i]; ++i)
        if (strcmp(name, LinkBMisc_Table[i]) == 0)
            return true;
    return false;
}

// On this model only rows 0 to 23, outputs 1 to 24, are there.
bool isMiscList_e(int row) { return RefSwr_Qlx1444() && row >= 24; }

void MisSaf_Summary(int row, char* out, int size)
{
    // Only an explicit "false" gives "Disable"; an enable still blank falls through to the
    // markers. With Box1 and Cross on, the result is "Box1, Cross".
    if (strcmp(field(row, SAF_ENABLE), "false") == 0) {
        qlx_strncpy(out, "Disable", size);
        return;
    }
    static const char* const kNames[4] = {"Box1", "Box2", "Cross", "Grid"};
    std::string s;
    for (int m = 0; m < 4; ++m) {
        if (m == 3 && !hasGrid())
            break;
        if (isTrue(field(row, SAF_BOX1 + m)))
            s += (s.empty() ? "" : ", ") + std::string(kNames[m]);
    }
    qlx_strncpy(out, s.empty() ? "All Off" : s.c_str(), size);
}

void SafeTitle_ResetState()
{
    memset(MisSafStatus, 0, sizeof MisSafStatus);
    memset(linkB, 0, sizeof linkB);
    MisSafNowline = 0;
    gridAdded = false;
}

// ================================================================ tables and rows

ButtonDef bt_misc_safetitle[] = {
    BT_BUTTON(49, "Safe Title", nullptr, BTT_TOGGLE, BT_RECT(112, 448, 196, 513), "LOCAL@Misc@Safe Title@Safe Title#*"),
    BT_END,
};

// The three columns are the ones showRow fills, and the leading 1 is the list number used in the
// LS_ calls and checked in LMSG_LISTSEL.
ListDef ls_misc_safetitle[] = {
    LS_ROW(1, 3, 15, 100, 76, LS_COLS("No", "Output Name", "Safe Title"), LS_COLS(60, 150, 300), LS_COLS(999), 0, 1,
           0, 76, 428, 0),
    LS_END,
};

// The range 1 to 48 has to agree with SAF_OUTPUTS. Knob values are output numbers, one more than
// the row.
KnobDef nb_misc_safetitle[] = {
    NB_ROW(1, "Output", NBF_INT, 1, 48, "Panel@Common@Knob0", 7),
    NB_END,
};

ProcDef pc_misc_safetitle = {pc_misc_safetitle_proc, pc_misc_safetitle_create};

const PageRecord PageRows_MiscSafeTitle[] = {
    PAGE_ROW(0x32210000, PAGE_NAMES("Misc", "Safe Title"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_misc, 2),
                        PAGE_SLOT(OBJ_BT, bt_misc_safetitle, 0), PAGE_SLOT(OBJ_LS, ls_misc_safetitle, 0),
                        PAGE_SLOT(OBJ_NB, nb_misc_safetitle, 0), PAGE_SLOT(OBJ_PC, &pc_misc_safetitle, 0))),
    PAGE_ROWS_END,
};
