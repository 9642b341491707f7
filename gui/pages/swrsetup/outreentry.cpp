// Engineering Setup > Switcher > Output > Output Assign > Simple P/P Re-Entry Assign.
#include "pages/swrsetup/outreentry.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/tallyparse.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Lets the user feed an output's re-entry from a numbered primary input, or take that feed away.
// Creating the page subscribes to the signal tables and to one re-entry path per output, then
// fills both lists with defaults. Tallies afterwards supply the names, the current primaries and
// which outputs may be assigned. List and knob events move the selected output, and the buttons
// send a put command for it. A press changes no list text itself; the re-entry column follows the
// tally.
#define OUT "Engineering Setup@Switcher@Output"
#define K(n) "Panel@Common@Knob" #n

// List text by primary number, with entry 0 meaning none. Twelve bytes hold "Primary " plus three
// digits and the terminator.
char OutPortAssign[SWROUT_REENTRY_PORTS][12];
// 1 once the output's signal is known to be one of the OutSourceStr names; it decides whether Set
// and Clear are enabled.
uint8_t OutAssignEnable[SWROUT_REENTRY_OUTPUTS];
// 1 while the output has a nonzero primary; Clear sends nothing otherwise.
int32_t ReEntryAssignClear[SWROUT_REENTRY_OUTPUTS];
// Zero-based output row. It indexes the per-output arrays without a check, so it must stay below
// SWROUT_REENTRY_OUTPUTS.
int ReEntryAssignSelect = 0;
const char* const OutSourceStr[8] = {"P/P PGM1", "P/P PGM2", "P/P PGM3",   "P/P PGM4",
                                     "P/P PVW",  "P/P CLEAN", "P/P K-PVW1", "P/P K-PVW2"};

// The whole name must match, case included; a null name counts as not assignable.
bool isOutAssignEnable(const char* name)
{
    if (!name)
        return false;
    for (const char* s : OutSourceStr)
        if (strcmp(s, name) == 0)
            return true;
    return false;
}

// ================================================================ tables

ButtonDef bt_engsetup_switcher_output_reentryassign[] = {
    BT_BUTTON(51, "Set", nullptr, BTT_EXECUTE, BT_RECT(308, 448, 392, 513), "LOCAL@ReEntry Assign@Set#*"),
    BT_BUTTON(52, "Clear", nullptr, BTT_EXECUTE, BT_RECT(406, 448, 490, 513), "LOCAL@ReEntry Assign@Clear#*"),
    BT_END,
};
ListDef ls_engsetup_switcher_output_reentryassign[] = {
    LS_ROW(1, 3, 15, 100, 76, LS_COLS("Out#", "Output", "Re-Entry"), LS_COLS(60, 135, 75), LS_COLS(999), 0, 1, 0, 76,
           430, 0),
    LS_ROW(2, 2, 15, 455, 76, LS_COLS("Src#", "Source"), LS_COLS(60, 135), LS_COLS(999), 0, 1, 0, 76, 430, 0),
    LS_END,
};
// The knob limits are literals, separate from SWROUT_REENTRY_OUTPUTS and SWROUT_REENTRY_PORTS, so
// a change to either count has to be carried over here.
KnobDef nb_engsetup_switcher_output_reentryassign[] = {
    NB_ROW(1, "Output No", NBF_INT, 1, 24, K(0), 7),
    NB_ROW(2, "Source No", NBF_INT, 0, 49, K(1), 7),
    NB_END,
};

namespace {

const char kSourcePath[] = OUT "@Source";
const char kAssignPath[] = OUT "@Assign";
const char kFcPrefix[] = OUT "@FC Adjust@Output Assign@";
const char kReEntryPrefix[] = OUT "@ReEntryAssign@";
const char kSetPath[] = "LOCAL@ReEntry Assign@Set";
const char kClearPath[] = "LOCAL@ReEntry Assign@Clear";

EngSetupSubs g_subs;

bool validRow(int r) { return r >= 0 && r < SWROUT_REENTRY_OUTPUTS; }
// List 1 and knob 1 choose the output.
const ListKnob kOutputLink = {1, 1, SWROUT_REENTRY_OUTPUTS, false};

void buttons()
{
    if (EngSetup_Locked())
        return;
    EngSetup_Disable({51, 52}, OutAssignEnable[ReEntryAssignSelect] ? 0 : 1);
}

void choose(int r)
{
    ReEntryAssignSelect = r;
    buttons();
}

// The number after prefix (digits only) within 0..max, and a value within 0..maxValue.
bool indexed(const char* path, const char* prefix, int max, const char* value, int maxValue, int* index, int* v)
{
    // The index is parsed before the value and both outputs are written along the way, so use them
    // only on true. With kReEntryPrefix, a path ending in "@3" and value "7" give index 3 and v 7.
    const char* p = tallyparse::after(path, prefix);
    return p && tallyparse::number(p, 10, index) && *index >= 0 && *index <= max && value &&
           tallyparse::number(value, 10, v) && *v >= 0 && *v <= maxValue;
}

void fcLabels()
{
    // Plain numbers go back first, so an output that a converter has left loses its suffix.
    for (int r = 14; r <= 21; ++r) {
        snprintf(OutAssign[r].label, sizeof OutAssign[r].label, "%d", r + 1);
        LS_SetData(1, 0, r, OutAssign[r].label);
    }
    // Only the first two converters are labelled. An offset of 2 in FCOutSelect[0] is row 16 and
    // reads "17 (FC1)"; if both converters name the same output, the second one's label stays.
    if (isFCBoardExist(1) && isOutBoardExist(1))
        for (int fc = 0; fc < 2; ++fc)
            if (FCOutSelect[fc] >= 0)
                snprintf(OutAssign[14 + FCOutSelect[fc]].label, sizeof OutAssign[0].label, "%d (FC%d)",
                         FCOutSelect[fc] + 15, fc + 1);
    LS_RedrawData(1);
}

void tally(const char* path, const char* value)
{
    int i = 0, v = 0;
    if (strcmp(path, kAssignPath) == 0) {
        const int r = SwrOut_StoreAssign(value, SWROUT_REENTRY_OUTPUTS);
        if (r < 0)
            return;
        // The source line may not have arrived yet. The name is then left alone, and the source
        // branch below fills it in when the line comes.
        const int s = SwrOut_SourceOf(OutAssign[r].cls, OutAssign[r].number);
        if (s >= 0)
            LS_SetData(1, 1, r, OutSource[OutAssign[r].cls][s].name);
        LS_RedrawData(1);
    } else if (strcmp(path, kSourcePath) == 0) {
        if (SwrOut_KillSources(value))
            return;
        int cls = 0;
        // Renaming is off, so the permission test below sees the name as the tally gave it.
        const int s = SwrOut_StoreSource(value, false, &cls);
        if (s < 0)
            return;
        const OutSourceEntry& e = OutSource[cls][s];
        // One source can feed several outputs, so the search goes through all rows. Class is
        // compared as well as number because re-entry and aux-bus sources have separate tables.
        for (int r = 0; r < SWROUT_REENTRY_OUTPUTS; ++r) {
            if (OutAssign[r].cls != cls || strcmp(OutAssign[r].number, e.number) != 0)
                continue;
            LS_SetData(1, 1, r, e.name);
            if (isOutAssignEnable(e.name)) {
                LS_SetHStatus(1, r, LST_NORMAL);
                OutAssignEnable[r] = 1;
            }
        }
        LS_RedrawData(1);
        buttons();
    } else if (indexed(path, kReEntryPrefix, SWROUT_REENTRY_OUTPUTS - 1, value, SWROUT_REENTRY_PORTS - 1, &i, &v)) {
        // For index 3 and value 7, the fourth output shows "Primary 7" and becomes clearable;
        // value 0 shows "No Assign" and ends that.
        LS_SetData(1, 2, i, OutPortAssign[v]);
        ReEntryAssignClear[i] = v != 0;
        LS_RedrawData(1);
        if (i == ReEntryAssignSelect)
            buttons();
    } else if (indexed(path, kFcPrefix, 3, value, 7, &i, &v)) {
        FCOutSelect[i] = v;
        fcLabels();
    }
}

void press(const char* path)
{
    // Selecting row 0, "No Assign", and pressing Set sends the same command as Clear.
    if (strcmp(path, kSetPath) == 0) {
        // No row or a multiple selection chooses no primary input.
        const int s = LS_GetSelected(2);
        if (s >= 0 && s < SWROUT_REENTRY_PORTS)
            Net_SendCommandFormat("put %s%d#%d", kReEntryPrefix, ReEntryAssignSelect, s);
    } else if (strcmp(path, kClearPath) == 0 && ReEntryAssignClear[ReEntryAssignSelect]) {
        Net_SendCommandFormat("put %s%d#0", kReEntryPrefix, ReEntryAssignSelect);
    }
}

int reentry_create(int on)
{
    if (!on) {
        g_subs.removeAll();
        return 1;
    }
    SwrOut_AddSignalPaths(g_subs, true);
    for (int r = 0; r < SWROUT_REENTRY_OUTPUTS; ++r)
        g_subs.add("%s%d", kReEntryPrefix, r);
    for (int r = 0; r < SWROUT_REENTRY_OUTPUTS; ++r) {
        OutAssignRow& o = OutAssign[r];
        snprintf(o.label, sizeof o.label, "%d", r + 1);
        // OutAssign is shared with other pages and outlives them. Resetting the number keeps a
        // leftover assignment from matching incoming source lines before this page's own
        // assignment arrives.
        qlx_strncpy(o.number, "0", sizeof o.number);
        LS_SetData(1, 0, r, o.label);
        // Rows start grey and not assignable; a source tally with a matching name lifts both.
        LS_SetHStatus(1, r, LST_GREY);
        OutAssignEnable[r] = 0;
        ReEntryAssignClear[r] = 0;
    }
    for (int n = 0; n < SWROUT_REENTRY_PORTS; ++n) {
        if (n == 0)
            qlx_strncpy(OutPortAssign[n], "No Assign", sizeof OutPortAssign[n]);
        else
            snprintf(OutPortAssign[n], sizeof OutPortAssign[n], "Primary %d", n);
        LS_SetData(2, 0, n, NumStr((unsigned)n));
        LS_SetData(2, 1, n, OutPortAssign[n]);
    }
    LS_SetNData(1, SWROUT_REENTRY_OUTPUTS);
    LS_SetNData(2, SWROUT_REENTRY_PORTS);
    if (G_hidariya) {
        TDL_PutS(423, 240, G_hidariya);
        TDL_UpdateRect(423, 240, 423 + G_hidariya->w, 240 + G_hidariya->h);
    }
    // Opens on the output chosen in the shared OutAssignSelect. That table has 48 rows, so an
    // index beyond this page's range falls back to the first output.
    ReEntryAssignSelect = validRow(OutAssignSelect) ? OutAssignSelect : 0;
    ListKnob_Show(kOutputLink, ReEntryAssignSelect);
    NB_SetVar(2, 0);
    LS_RedrawData(1);
    LS_RedrawData(2);
    buttons();
    EngSetup_LockButtons({51, 52});
    return 0;
}

int reentry_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        const char* a = (const char*)ax;
        // Local button paths and panel knob paths are not switcher state and are dropped before
        // the path matching.
        if (!a || strncmp(a, "LOCAL", 5) == 0 || strstr(a, "Panel@Common"))
            break;
        tally(a, (const char*)bx);
        break;
    }
    case LMSG_LISTSEL:
        // List 1 and knob 1 act as a linked pair and yield a row, negative when the event is not
        // theirs. List 2 and knob 2 are tied together by hand in the branches below.
        if (const int row = ListKnob_Take(kOutputLink, type, ax, bx); row >= 0) {
            choose(row);
        } else if ((int)ax == 2 && (int)bx >= 0 && (int)bx < SWROUT_REENTRY_PORTS) {
            NB_SetVar(2, (int)bx);
        }
        break;
    case LMSG_KNOBVAR:
        if (const int row = ListKnob_Take(kOutputLink, type, ax, bx); row >= 0) {
            choose(row);
        } else if ((int)ax == 2) {
            const int v = (int)bx;
            // Clamps to the list's rows: -1 goes to row 0, and a value past the end goes to the
            // last primary.
            LS_SetNowLine(2, v < 0 ? 0 : v >= SWROUT_REENTRY_PORTS ? SWROUT_REENTRY_PORTS - 1 : v);
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            press((const char*)ax);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_output_reentryassign = {reentry_proc, reentry_create};

const PageRecord PageRows_SwrOutReEntry[] = {
    PAGE_GROUP_ROW(SWROUT_REENTRY_PAGE,
                   PAGE_NAMES("Engineering Setup", "Switcher", "Output", "Output Assign", "Simple P/P Re-Entry Assign"),
                   ENGSETUP_SWITCHER_SUB(SWROUT_ASSIGN_PAGE, 3), PAGE_LS(ls_engsetup_switcher_output_reentryassign),
                   PAGE_BT(bt_engsetup_switcher_output_reentryassign),
                   PAGE_NB(nb_engsetup_switcher_output_reentryassign),
                   PAGE_PC(pc_engsetup_switcher_output_reentryassign)),
    PAGE_ROWS_END,
};
