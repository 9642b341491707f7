// Macro > Timeline: the action that the macro timeline's key frames trigger (0x54410000) and
// its action on rewind (0x54410001), as the daemon reports them, and the choice sent back.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/macros/macros_frame.h"
#include "pages/macros/pmacro.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/pc.h"
#include "widgets/rows.h"

// Runs two pages of one design from two TimelinePage records, gTimeline with four actions and
// gRewind with two, through the shared tlCreate() and tlProc(). List 1 shows the action the device
// reports as assigned; list 2 offers the choices, picked by list or knob. Picking changes local
// state, the Set button sends it, and list 1 follows when a tally comes back through
// macro_timeline_tally(). A tally or a new number sets a redraw flag, and the next tick does the
// drawing. Selections and numbers outlive the page and return to their defaults in
// MacroTimeline_Reset().
#define OP_RECT(col) BT_RECT(112 + 98 * (col), 448, 196 + 98 * (col), 513)
ButtonDef bt_macro_timeline[] = {
    BT_BUTTON(49, "Set", nullptr, BTT_EXECUTE, OP_RECT(0), "LOCAL@Macro@Timeline@Set#*"),
    BT_JUMPTO(51, "Rewind\nAction", nullptr, OP_RECT(2), "54410001"),
    BT_END,
};
ButtonDef bt_macro_tl_rewind_action[] = {
    BT_BUTTON(49, "Set", nullptr, BTT_EXECUTE, OP_RECT(0), "LOCAL@Macro@TL@Rewind Action@Set#*"),
    BT_END,
};
#undef OP_RECT

KnobDef nb_macro_timeline[] = {
    NB_ROW(1, "Action No", NBF_INT, 1, 4, "Panel@Common@Knob0", 7),
    NB_ROW(3, "Recall No", NBF_INT, 1, 250, "Panel@Common@Knob2", 7),
    NB_END,
};
// The knob set without "Recall No", for rows that carry no number, such as "Take All";
// chooseKnobs() switches between the two sets.
KnobDef nb_macro_timeline2[] = {
    NB_ROW(1, "Action No", NBF_INT, 1, 4, "Panel@Common@Knob0", 7),
    NB_END,
};
KnobDef nb_macro_tl_rewind_action[] = {
    NB_ROW(1, "Action No", NBF_INT, 1, 2, "Panel@Common@Knob0", 7),
    NB_ROW(3, "Recall No", NBF_INT, 1, 250, "Panel@Common@Knob2", 7),
    NB_END,
};
KnobDef nb_macro_tl_rewind_action2[] = {
    NB_ROW(1, "Action No", NBF_INT, 1, 2, "Panel@Common@Knob0", 7),
    NB_END,
};

// List 1 is the single "Action" cell, list 2 the choices; rows must agree with the rows count in
// the page's TimelinePage.
#define TL_LISTS(rows)                                                                                              \
    LS_ROW(1, 1, 1, 100, 96, LS_COLS("Action"), LS_COLS(250), LS_COLS(999), 0, 1, 1, 0, 0, 0),                  \
        LS_ROW(2, 2, rows, 400, 96, LS_COLS("No", "Action"), LS_COLS(40, 210), LS_COLS(1, 999), 0, 1, 0, 96, 206, \
               0),                                                                                                 \
        LS_END
ListDef ls_macro_timeline[] = {TL_LISTS(4)};
ListDef ls_macro_timeline_rewind[] = {TL_LISTS(2)};
#undef TL_LISTS

// Rows stand in display order, not in command order: "No Action" is row 4 here but command 0. The
// type links a row to its command. The knob edits number in place, and the -1 row ends the search
// in macro_timeline_tally().
MacroTimelineAction MACRO_TIMELINE_Act[] = {
    {1, "", "Recall-%d", 1, "Recall No"},
    {2, "", "Take-%d", 1, "Take No"},
    {3, "Take All", "", 0, ""},
    {0, "No Action", "", 0, ""},
    {-1, "", "", 0, ""},
};
MacroTimelineAction MACRO_TIMELINE_REWIND_Act[] = {
    {5, "", "Recall-%d", 1, "Recall No"},
    {4, "No Action", "", 0, ""},
    {-1, "", "", 0, ""},
};
// Command index to action type.
const int Action_Type2Cmd[4] = {0, 1, 2, 3};
// Command 0 is type 4, "No Action", and command 1 is type 5, a recall. Types 6 and 7 have no row
// in the rewind table, so a tally with command 2 or 3 is accepted but leaves the assigned text
// empty.
const int Rewind_Type2Cmd[4] = {4, 5, 6, 7};

int MacroTimeline_sel = 0, RewindSel_list = 0;
// macro_timeline_tally() writes up to 12 bytes here; the longest text, "Recall-250", takes 11 with
// its terminator.
char MacroAction[12], MacroRewindAction[12];

namespace {

// What differs between the two pages, plus the state of each. It points at the action table,
// selection and assigned text instead of owning them.
struct TimelinePage {
    MacroTimelineAction* acts;
    const int* type2cmd;
    int rows;
    // Zero-based row; the "Action No" knob shows it plus one.
    int* sel;
    char* assigned;
    const char* path;  // "Device@MACRO Timeline@<path>"
    const char* setPath;
    KnobDef* two;
    KnobDef* one;
    // The knob set now in place, null while the page is closed; chooseKnobs() compares against it.
    KnobDef* shown;
    bool redraw1, redraw2;
    char cells[4][2][16];
};

TimelinePage gTimeline = {MACRO_TIMELINE_Act, Action_Type2Cmd, 4, &MacroTimeline_sel, MacroAction,
                          "Action Assign", "LOCAL@Macro@Timeline@Set", nb_macro_timeline, nb_macro_timeline2,
                          nullptr, false, false, {}};
TimelinePage gRewind = {MACRO_TIMELINE_REWIND_Act, Rewind_Type2Cmd, 2, &RewindSel_list, MacroRewindAction,
                        "Rewind Action", "LOCAL@Macro@TL@Rewind Action@Set", nb_macro_tl_rewind_action,
                        nb_macro_tl_rewind_action2, nullptr, false, false, {}};

// Types whose text is built from a number: 1 and 2 on the timeline page, 5 and 6 on the rewind
// page.
bool numbered(int type) { return type == 1 || type == 2 || type == 5 || type == 6; }

void actionText(const MacroTimelineAction& a, char* out, size_t size)
{
    if (numbered(a.type))
        snprintf(out, size, a.format, a.number);
    else
        snprintf(out, size, "%s", a.text);
}

void fillList2(TimelinePage& p)
{
    for (int r = 0; r < p.rows; r++) {
        snprintf(p.cells[r][0], sizeof p.cells[r][0], "%d", r + 1);
        actionText(p.acts[r], p.cells[r][1], sizeof p.cells[r][1]);
        LS_SetData(2, 0, r, p.cells[r][0]);
        LS_SetData(2, 1, r, p.cells[r][1]);
    }
    LS_SetNData(2, p.rows);
    LS_SetNowLine(2, *p.sel);
    LS_RedrawData(2);
}

void fillList1(TimelinePage& p)
{
    LS_SetData(1, 0, 0, p.assigned);
    LS_SetNData(1, 1);
    LS_RedrawData(1);
}

// The knob set of the selected row, swapped only when it changes.
void chooseKnobs(TimelinePage& p)
{
    // The selection must already be a valid row, which select() checks before storing it.
    const MacroTimelineAction& a = p.acts[*p.sel];
    KnobDef* want = numbered(a.type) ? p.two : p.one;
    if (want != p.shown) {
        NB_Create(want, "");
        p.shown = want;
    }
    NB_SetVar(1, *p.sel + 1);
    // Row 3 exists in the two-knob set alone. Its caption follows the action, so the same knob
    // reads "Recall No" or "Take No".
    if (want == p.two) {
        NB_SetCaption(3, a.caption);
        NB_SetVar(3, a.number);
    }
}

void select(TimelinePage& p, int r)
{
    // Knob and list values outside the table are dropped, leaving the selection as it was.
    if (r < 0 || r >= p.rows)
        return;
    *p.sel = r;
    LS_SetNowLine(2, r);
    chooseKnobs(p);
}

}  // namespace

// Parses "index,number" and writes the matching text to assigned. "1,25" gives "Recall-25" on the
// timeline page, "3,0" gives "Take All". It returns -1 for a malformed value and leaves assigned
// unchanged, as all checks come before the first write.
int macro_timeline_tally(MacroTimelineAction* acts, const int* type2cmd, const char* value, char* assigned)
{
    if (!value)
        return -1;
    char copy[64];
    snprintf(copy, sizeof copy, "%s", value);
    char* comma = strchr(copy, ',');
    // Exactly one comma is accepted.
    if (!comma || strchr(comma + 1, ','))
        return -1;
    *comma = '\0';
    char *e1 = nullptr, *e2 = nullptr;
    const long index = strtol(copy, &e1, 10), number = strtol(comma + 1, &e2, 10);
    // An empty part or trailing characters fail. Commands 1 and 2 need a number from 1 to 250; for
    // 0 and 3 it may be any non-negative value and is not shown.
    if (!copy[0] || *e1 || !comma[1] || *e2 || index < 0 || index > 3 || number < 0 ||
        ((index == 1 || index == 2) && (number < 1 || number > 250)))
        return -1;
    assigned[0] = '\0';
    const int type = type2cmd[index];
    for (MacroTimelineAction* a = acts; a->type != -1; ++a)
        if (a->type == type) {
            if (numbered(type))
                snprintf(assigned, 12, a->format, int(number));
            else
                snprintf(assigned, 12, "%s", a->text);
        }
    return 0;
}

namespace {

int tlCreate(TimelinePage& p, int on)
{
    if (!on) {
        Net_SendCommand("put Device@MACRO Timeline@Tally Back#false");
        Net_SendCommandFormat("remove Device@MACRO Timeline@%s", p.path);
        p.shown = nullptr;
        return 0;
    }
    Net_SendCommand("put Device@MACRO Timeline@Tally Back#true");
    Net_SendCommandFormat("add Device@MACRO Timeline@%s", p.path);
    if (G_hidariya)
        TDL_PutS(360, 120, G_hidariya);
    // The page row opens with the two-knob set, so it counts as shown; select() below then swaps
    // it if the kept selection has no number.
    p.shown = p.two;  // the slot's set
    fillList1(p);
    fillList2(p);
    select(p, *p.sel);
    return 0;
}

int tlProc(TimelinePage& p, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TICK:
        // fillList2() rebuilds the texts from the table, so a number turned by knob appears in its
        // row here.
        if (p.redraw2)
            fillList2(p);
        if (p.redraw1)
            fillList1(p);
        p.redraw1 = p.redraw2 = false;
        return 0;
    case MSG_TALLY: {
        char want[96];
        snprintf(want, sizeof want, "Device@MACRO Timeline@%s", p.path);
        // A rejected value returns -1 and asks for no redraw, so the last good assignment stays on
        // display.
        if (IsPath(ax, want) &&
            macro_timeline_tally(p.acts, p.type2cmd, (const char*)bx, p.assigned) == 0)
            p.redraw1 = true;
        return 0;
    }
    case LMSG_LISTSEL:
        if (ax == 2)
            select(p, (int)bx);
        return 0;
    case LMSG_KNOBVAR:
        // The knob counts from 1, the rows from 0.
        if (ax == 1)
            select(p, (int)bx - 1);
        else if (ax == 3 && numbered(p.acts[*p.sel].type) && bx >= 1 && bx <= 250) {
            p.acts[*p.sel].number = (int)bx;
            NB_SetVar(3, (int)bx);
            p.redraw2 = true;
        }
        return 0;
    case LMSG_BTNSEL:
        if (IsPath(ax, p.setPath)) {
            const MacroTimelineAction& a = p.acts[*p.sel];
            // Turns the type back into its command index. Row 2 of the timeline page with number 7
            // is type 2, so the line ends in "Action Assign#2,7"; an action without a number sends
            // 0.
            for (int i = 0; i < 4; i++)
                if (p.type2cmd[i] == a.type)
                    Net_SendCommandFormat("put Device@MACRO Timeline@%s#%d,%d", p.path, i, a.number);
        }
        return 0;
    default: return 0;
    }
}

// Binds a page record at compile time, giving each page plain functions that fit ProcDef.
template <TimelinePage* P>
int proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    return tlProc(*P, type, ax, bx);
}
template <TimelinePage* P>
int create(int on)
{
    return tlCreate(*P, on);
}

}  // namespace

void MacroTimeline_Reset()
{
    // The two recall rows and the take row go back to number 1; the other rows keep the 0 they
    // were built with.
    MACRO_TIMELINE_Act[0].number = MACRO_TIMELINE_Act[1].number = MACRO_TIMELINE_REWIND_Act[0].number = 1;
    MacroTimeline_sel = RewindSel_list = 0;
    MacroAction[0] = MacroRewindAction[0] = '\0';
}

ProcDef pc_macro_timeline = {proc<&gTimeline>, create<&gTimeline>};
ProcDef pc_macro_tl_rewind_action = {proc<&gRewind>, create<&gRewind>};

HFDef hf_macro_timeline[] = {
    HF_ROW(1, "Timeline", 0x54410000),
    HF_END,
};

const PageRecord PageRows_MacroTimeline[] = {
    PAGE_GROUP_ROW(0x54410000, PAGE_NAMES("Macro", "Timeline", "Timeline"),
                   PAGE_MAIN_FRAME(vf_macro, 4, hf_macro_timeline, 1), PAGE_BT(bt_macro_timeline),
                   PAGE_LS(ls_macro_timeline), PAGE_NB(nb_macro_timeline), PAGE_PC(pc_macro_timeline)),
    PAGE_GROUP_ROW(0x54410001, PAGE_NAMES("Macro", "Timeline", "Timeline", "Rewind Action"),
                   PAGE_MAIN_FRAME(vf_macro, 4, hf_macro_timeline, 1), PAGE_BT(bt_macro_tl_rewind_action),
                   PAGE_LS(ls_macro_timeline_rewind), PAGE_NB(nb_macro_tl_rewind_action),
                   PAGE_PC(pc_macro_tl_rewind_action)),
    PAGE_ROWS_END,
};
