// File > Shotbox, Macro > Macro > On Line Edit (0x71420002): follows and steers the control
// panel while it edits one of its macro registers. The macro stays in the panel: the page
// shows the events the panel reports and sends it edit requests; nothing is stored here.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/routes.h"
#include "base/tallyparse.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/groupcalls/macro_hooks.h"
#include "pages/macros/pmacro.h"
#include "pages/opkit/pmr.h"
#include "pages/pagegroups.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/pc.h"
#include "widgets/rows.h"

// Mirrors one macro register of the panel in two lists and turns button presses into requests to
// it. On entry onlineCreate subscribes the daemon paths; the reports then reach tally through
// onlineProc, which updates the shared state O and redraws the lists, info line, knob and buttons.
// A button press changes nothing in the model by itself: it sends a put, and the lists follow when
// the panel reports back. Within an update the order matters, because rebuild fills the rows that
// the selection step marks, and the knob and button steps read the results of both.
#define LOCAL_ON "LOCAL@Macro@Reg@On Line Edit@"
// ONLINE prefixes the paths exchanged with the daemon, while LOCAL_ON marks button actions that
// onlineProc resolves inside the page.
#define ONLINE "Macro@Reg@On Line Edit@"
// Buttons are 84 wide and start every 98, so column 2 spans 308 to 392.
#define OP_RECT(col) BT_RECT(112 + 98 * (col), 448, 196 + 98 * (col), 513)
// The numbers 49 to 54 are the ones buttons() enables and disables, and the word before "#*" must
// match a leaf in kButtons.
ButtonDef bt_macro_online_edit[] = {
    BT_BUTTON(49, "Insert\nBefore", nullptr, BTT_EXECUTE, OP_RECT(0), LOCAL_ON "Before#*"),
    BT_BUTTON(50, "Insert\nAfter", nullptr, BTT_EXECUTE, OP_RECT(1), LOCAL_ON "After#*"),
    BT_BUTTON(51, "Delete", nullptr, BTT_EXECUTE, OP_RECT(2), LOCAL_ON "Delete#*"),
    BT_BUTTON(52, "Modify", nullptr, BTT_EXECUTE, OP_RECT(3), LOCAL_ON "Modify#*"),
    BT_BUTTON(53, "<Prev", nullptr, BTT_EXECUTE, OP_RECT(4), LOCAL_ON "Previous#*"),
    BT_BUTTON(54, ">Next", nullptr, BTT_EXECUTE, OP_RECT(5), LOCAL_ON "Next#*"),
    BT_END,
};
#undef OP_RECT

// The knob shows the top line of list 1 counted from 1; knob() replaces the limits given here as
// rows come and go.
KnobDef nb_macro_online_edit[] = {
    NB_ROW(1, "No", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_END,
};

// List 1 holds the register's events and list 2 the work event. The column order must match the
// column indexes used in rebuild.
ListDef ls_macro_online_edit[] = {
    LS_ROW(1, 4, 6, 100, 105, LS_COLS("No", "Contents", "Symbol", "Data"), LS_COLS(45, 70, 170, 265),
           LS_COLS(1, 1, 1, 999), 0, 0, 1, 105, 263, 1),
    LS_ROW(2, 3, 4, 100, 315, LS_COLS("Contents", "Symbol", "Data"), LS_COLS(110, 175, 265), LS_COLS(1, 1, 999), 0,
           1, 0, 315, 428, 0),
    LS_END,
};

// The daemon paths, in the order the page subscribes them.
const char* const OnlineEditCmd[] = {
    ONLINE "Macro Edit Mode",          ONLINE "Remain Macro Event Cell",
    ONLINE "Current Macro Register Info", ONLINE "Macro Event Edit Range",
    ONLINE "Macro Insert Mode",        ONLINE "Insert Enable Flag",
    ONLINE "Current Work Register Event Data", ONLINE "Current Work Register Modify Flag",
};

namespace {

struct Line {
    int row, event, line;
    char kind[10];
    char symbol[30];
    char data[256];
};

// The page's whole state, reset by assigning On{}. It survives a redraw of the same page but not
// leaving it.
struct On {
    std::map<int, std::vector<Line>> units;  // by event number, event 0 the work event
    // ListASel is the first selected row of list 1, or -1 for none; the other two count rows, not
    // events.
    int ListASel = -1, ListAMax = 0, f_selline_count = 0;
    int f_event_no = 0, f_event_count = 0, f_event_range_begin = 0, f_event_range_end = 0;
    int f_remain_cell = 0, f_macro_insert_mode = 0, f_macro_insert_flag = 0, f_listb = 0;
    char f_macro_modifyflag[105] = {};
    bool open = false, anyLine = false;
    bool recreating = false;  // the page is being drawn again, not left
    std::vector<std::string> aNo;
    // Points into the vectors in units, so the pointers hold only until those change; rebuild
    // renews them.
    std::vector<const Line*> aRows;
} O;

bool rangeIsCurrent() { return O.f_event_range_begin == O.f_event_no && O.f_event_range_end == O.f_event_no; }
// True for the range 0,0 and for one that starts past the last event, such as 13 to 15 with 12
// events.
bool rangeNone() { return (O.f_event_range_begin == 0 && O.f_event_range_end == 0) || O.f_event_range_begin > O.f_event_count; }

void infoLine()
{
    // The text is painted straight onto the page area, so it is skipped while a pane is active.
    if (Pane_GetActiveID())
        return;
    TDL_FillRectS(100, 86, 700, 102, 0x100E18);
    char t[160];
    const int reg = GL_Macro_Online_MacroRegNo;
    snprintf(t, sizeof t, "%-3d   Name: %s", reg, reg >= 1 && reg <= 99 ? GL_Macro_Online_MacroRegName[reg - 1] : "");
    TDL_SymbolS(100, 88, t, 3, 0xFFFFFF);
    // Outside edit mode the range is not shown, even if the panel reports one.
    if (rangeIsCurrent() || !GL_Macro_Online_EditModeEnable)
        snprintf(t, sizeof t, "Current Event No: %d", O.f_event_no);
    else
        snprintf(t, sizeof t, "From: %3d   To: %3d", O.f_event_range_begin, O.f_event_range_end);
    TDL_SymbolS(310, 88, t, 3, 0xFFFFFF);
    // 5000 cells count as 100%, so 1250 remaining cells show as 25.0%.
    snprintf(t, sizeof t, "Remaining Memory: %4.1f%%", O.f_remain_cell * 100.0 / 5000.0);
    TDL_SymbolS(520, 88, t, 3, 0xFFFFFF);
    TDL_FillRectS(100, 298, 400, 314, 0x100E18);
    TDL_SymbolS(100, 300, "Event", 3, 0xFFFFFF);
}

// Derives all six button states from O and the edit mode, so it has to run after any change to the
// counts, range, selection or work event.
void buttons()
{
    const bool edit = GL_Macro_Online_EditModeEnable != 0;
    const bool sel = O.f_selline_count > 0;
    const bool work = O.f_listb != 0;
    // Event numbers stop at 99, so inserting is still possible with 98 events but not with 99.
    bool ins = edit && O.f_macro_insert_mode && O.f_macro_insert_flag && O.f_event_count <= 98 && O.f_remain_cell > 0 && work;
    bool del = edit && sel;
    bool mod = edit && O.f_macro_insert_mode && sel && work;
    bool prev = edit && O.f_event_no > 1, next = edit && O.f_event_no < O.f_event_count;
    // With a range other than just the current event, Delete is the only button that can stay
    // enabled.
    if (!rangeIsCurrent())
        ins = mod = prev = next = false;
    if (rangeNone())
        ins = del = mod = false;
    BT_SetDisable(49, !ins);
    BT_SetDisable(50, !ins);
    BT_SetDisable(51, !del);
    BT_SetDisable(52, !mod);
    BT_SetDisable(53, !prev);
    BT_SetDisable(54, !next);
}

void knob()
{
    // With 20 rows the limit is 15, which puts row index 14 on top and leaves six rows from there
    // to the end. Five rows or fewer pin the knob at 1.
    NB_SetMinMax(1, 1, O.ListAMax > 5 ? O.ListAMax - 5 : 1);
    NB_SetVar(1, LS_GetTopLine(1) + 1);
}

// Fills both lists from units. The map is sorted by event number, so list 1 comes out in event
// order whatever order the events were replaced in.
void rebuild()
{
    LS_ClearData(1);
    LS_ClearData(2);
    O.aRows.clear();
    int b = 0;
    // Set again below only if event 0 has a line; buttons() needs it for Insert and Modify.
    O.f_listb = 0;
    for (auto& u : O.units) {
        for (Line& l : u.second) {
            if (u.first == 0) {
                LS_SetData(2, 0, b, l.kind);
                LS_SetData(2, 1, b, l.symbol);
                LS_SetData(2, 2, b, l.data);
                b++;
                O.f_listb = 1;
            } else {
                l.row = int(O.aRows.size());
                O.aRows.push_back(&l);
            }
        }
    }
    // Sized in full before the loop, so the strings do not move while pointers to their text are
    // being handed out.
    O.aNo.assign(O.aRows.size(), "");
    for (size_t r = 0; r < O.aRows.size(); r++) {
        O.aNo[r] = std::to_string(r + 1);
        LS_SetData(1, 0, int(r), O.aNo[r].c_str());
        LS_SetData(1, 1, int(r), O.aRows[r]->kind);
        LS_SetData(1, 2, int(r), O.aRows[r]->symbol);
        LS_SetData(1, 3, int(r), O.aRows[r]->data);
    }
    O.ListAMax = int(O.aRows.size());
    LS_SetNData(1, O.ListAMax);
    LS_SetNData(2, b);
    LS_SetTopLine(2, 0);
    LS_RedrawData(1);
    LS_RedrawData(2);
}

// Selects the rows of events first to last (their continuation lines with them).
void selectEvents(int first, int last)
{
    for (int r = 0; r < O.ListAMax; r++) {
        LS_SetSelected(1, r, 0);
        LS_SetHStatus(1, r, LST_NORMAL);
    }
    // Both values are recomputed from the rows, so a range that matches no event ends with no
    // selection and leaves the top line alone.
    O.f_selline_count = 0;
    O.ListASel = -1;
    for (int r = 0; r < O.ListAMax; r++) {
        const Line* l = O.aRows[size_t(r)];
        if (l->event < first || l->event > last)
            continue;
        LS_SetSelected(1, r, 1);
        LS_SetHStatus(1, r, GL_Macro_Online_EditModeEnable ? 3 : 1);
        if (O.ListASel < 0)
            O.ListASel = r;
        O.f_selline_count++;
    }
    // Keeps two rows of context above the selection: first selected row 7 puts row 5 on top.
    if (O.ListASel >= 0)
        LS_SetTopLine(1, O.ListASel > 2 ? O.ListASel - 2 : 0);
    // ALL lights only when the reported range covers every event and there is more than one.
    LS_SetALL(1, O.f_event_range_begin == 1 && O.f_event_range_end == O.f_event_count && O.f_event_count > 1);
    LS_RedrawData(1);
}

void selection()
{
    // A reported range is cut to the events that exist: 0 to 99 with 12 events selects 1 to 12.
    // Otherwise just the current event is selected.
    if (GL_Macro_Online_EditModeEnable && !rangeIsCurrent())
        selectEvents(O.f_event_range_begin < 1 ? 1 : O.f_event_range_begin,
                     O.f_event_range_end > O.f_event_count ? O.f_event_count : O.f_event_range_end);
    else
        selectEvents(O.f_event_no, O.f_event_no);
}

void dropModel()
{
    O.units.clear();
    O.anyLine = false;
    O.aRows.clear();
    LS_ClearData(1);
    LS_ClearData(2);
    O.ListAMax = 0;
    O.f_selline_count = 0;
}

// Accepts exactly two numbers with a comma between: "3,12" gives 3 and 12, while "3" and "3,12x"
// fail and leave both outputs untouched.
bool twoNumbers(const char* v, int* a, int* b)
{
    char* e = nullptr;
    const long x = strtol(v, &e, 10);
    if (e == v || *e != ',')
        return false;
    const char* s = e + 1;
    const long y = strtol(s, &e, 10);
    if (e == s || *e)
        return false;
    *a = int(x), *b = int(y);
    return true;
}

// One event line of the panel into the model; false when it cannot be placed.
bool eventLine(const char* value)
{
    char buf[1024];
    qlx_strncpy(buf, value, sizeof buf);
    char* f[20];
    int n = 0;
    char* rest = buf;
    while (n < 20 && *rest) {
        f[n++] = rest;
        if (split_word(",", rest, &rest) < 0)
            break;
    }
    if (n < 2) {
        printf("Split words error!\n");
        return false;
    }
    char *e1, *e2;
    const long ev = strtol(f[0], &e1, 10), ln = strtol(f[1], &e2, 10);
    // Both fields must be numeric to their end, and the event must lie in 0 to 99.
    if (*e1 || *e2 || ev < 0 || ev > 99 || ln < 0) {
        Log_Output(3, 0, "on-line edit: event line with event %ld line %ld dropped", ev, ln);
        return false;
    }
    if (!O.anyLine && !(ev == 0 && ln == 0))
        return false;
    Line l{};
    l.event = int(ev);
    l.line = int(ln);
    if (n > 2) {
        const size_t k = strlen(f[2]);
        qlx_strncpy(l.kind, f[2], unsigned(k > 0 && k <= sizeof l.kind ? k : sizeof l.kind));
    }
    // Only the opening line carries the event number: kind "Abc" of event 7 becomes "Abc 7", cut
    // to fit the field.
    if (ev >= 1 && ln == 0) {
        char label[24];
        snprintf(label, sizeof label, "%s %d", l.kind, int(ev));
        qlx_strncpy(l.kind, label, sizeof l.kind);
    }
    if (n > 3)
        qlx_strncpy(l.symbol, f[3], sizeof l.symbol);
    std::string data;
    // Shown values are every second field from index 5, joined by spaces: with fields 5 and 7
    // being "10" and "20" the text is "10 20".
    for (int i = 5; i < n; i += 2) {
        std::string v = f[i];
        // For this symbol the second value is shown as the change to come, so "On" reads "ToOff";
        // other words pass unchanged.
        if (n > 3 && strcmp(f[3], "PatternLimit") == 0 && i == 7)
            v = v == "On" ? "ToOff" : v == "Off" ? "ToOn" : v;
        data += (data.empty() ? "" : " ") + v;
    }
    qlx_strncpy(l.data, data.c_str(), sizeof l.data);
    if (ln == 0) {
        // Events must arrive without gaps: event 3 is refused until event 2 is present.
        if (ev >= 1 && !O.units.count(int(ev) - 1))
            return false;
        O.units[int(ev)] = {l};
    } else {
        auto u = O.units.find(int(ev));
        if (u == O.units.end())
            return false;
        // Continuation lines are kept in order of arrival; their line number is not used for
        // sorting.
        u->second.push_back(l);
    }
    O.anyLine = true;
    return true;
}

// Character j of the value is the flag of event j, with 0 for the work event. Each flagged event
// is requested by number, and its data comes back through eventLine.
void modifyFlags(const char* v)
{
    char kept[105] = {};
    const size_t len = strnlen(v, 104);
    if (len < 104)
        Log_Output(3, 0, "on-line edit: %zu modify flags (104 expected), the missing ones are 0", len);
    if (len > 0 && v[0] == '1')
        Net_SendCommandFormat("put " ONLINE "Current Work Register Event Data#%d", 0);
    bool any = false;
    for (size_t i = 1; i < len && i < 104; i++)
        any = any || v[i] == '1';
    // Copying at most 104 characters into 105 zeroed bytes keeps the end terminated, and flags
    // missing from a short report read as not set.
    if (any)
        memcpy(kept, v, len);
    Net_SendCommand("add " ONLINE "Current Macro Register Info");
    Net_SendCommand("add " ONLINE "Macro Event Edit Range");
    if (kept[0] == '1')
        Net_SendCommandFormat("put " ONLINE "Current Work Register Event Data#%d", 0);
    // With flags "0010" only event 2 is requested.
    for (int j = 1; j <= 99; j++)
        if (kept[j] == '1')
            Net_SendCommandFormat("put " ONLINE "Current Work Register Event Data#%d", j);
    memset(O.f_macro_modifyflag, 0, sizeof O.f_macro_modifyflag);
}

void tally(const char* p, const char* v)
{
    if (!p || !v || strncmp(p, ONLINE, strlen(ONLINE)) != 0)
        return;
    const std::string key = p + strlen(ONLINE);
    int a = 0, b = 0;
    if (key == "Macro Edit Mode") {
        const bool on = strcmp(v, "true") == 0;
        // Only the change from off to on discards the model; a repeated "true" keeps the lists.
        if (on && !GL_Macro_Online_EditModeEnable) {
            dropModel();
            Net_SendCommand("add " ONLINE "Recall");
        }
        GL_Macro_Online_EditModeEnable = on;
        selection();
        infoLine();
    } else if (key == "Recall") {
        const int reg = atoi(v);
        // A report of the register already shown is ignored, so it does not empty the lists.
        if (reg != GL_Macro_Online_MacroRegNo && reg >= 1 && reg <= PMACRO_REGISTERS) {
            dropModel();
            Net_SendCommand("add " ONLINE "Macro Edit Mode");
            GL_Macro_Online_MacroRegNo = reg;
            infoLine();
        }
    } else if (key == "Current Work Register Modify Flag") {
        modifyFlags(v);
    } else if (key == "Current Macro Register Info" && twoNumbers(v, &a, &b)) {
        // The count is limited to 99 like the event numbers; a report outside the limits changes
        // nothing.
        if (a < 0 || b < 0 || b > 99)
            return;
        O.f_event_no = a;
        const bool changed = b != O.f_event_count;
        O.f_event_count = b;
        // Events beyond the new count are dropped; erase returns the next iterator, so the walk
        // stays valid.
        for (auto it = O.units.begin(); it != O.units.end();)
            it = it->first > b ? O.units.erase(it) : std::next(it);
        if (changed)
            rebuild();
        if (rangeIsCurrent())
            selectEvents(a, a);
        buttons();
        knob();
    } else if (key == "Remain Macro Event Cell") {
        O.f_remain_cell = atoi(v);
        infoLine();
    } else if (key == "Macro Event Edit Range" && twoNumbers(v, &a, &b)) {
        O.f_event_range_begin = a;
        O.f_event_range_end = b;
        infoLine();
        if (GL_Macro_Online_EditModeEnable) {
            // With 12 events, 3,20 selects 3 to 12, while 15,20 or 0,0 goes to the other branch,
            // where -1 matches no row and clears the selection.
            if (!(a == 0 && b == 0) && a <= O.f_event_count)
                selectEvents(a, b > O.f_event_count ? O.f_event_count : b);
            else
                selectEvents(-1, -1);
        }
        knob();
        buttons();
    } else if (key == "Macro Insert Mode") {
        O.f_macro_insert_mode = strcmp(v, "Edit Insert") == 0;
        buttons();
    } else if (key == "Insert Enable Flag") {
        O.f_macro_insert_flag = strcmp(v, "true") == 0;
        buttons();
    } else if (key == "Current Work Register Event Data") {
        if (!eventLine(v))
            return;
        // rebuild comes first because selection works on its rows; buttons comes last because it
        // needs the selected row count and the work event flag.
        rebuild();
        selection();
        knob();
        buttons();
    }
}

int onlineCreate(int on)
{
    if (on) {
        if (O.recreating) {
            // The same page drawn again (a status change, a new daemon link): the panel's edit
            // and the subscriptions go on, only the lists are filled again.
            O.recreating = false;
            rebuild();
            selection();
            knob();
            buttons();
            infoLine();
            return 0;
        }
        // Without this flag the page does not open and sends the user to page 0x71420001 instead,
        // before anything is subscribed.
        if (GL_Macro_Online_TrueOrFalse == 0) {
            GL_CreatePage = 0x71420001;
            return 0;
        }
        // Resetting O also clears the open flag, so it is set right after; onlineProc ignores
        // messages without it.
        O = On{};
        O.open = true;
        dropModel();
        for (const char* c : OnlineEditCmd)
            Net_SendCommandFormat("add %s", c);
        // If edit mode is already on, the page follows the register the panel reports; otherwise
        // it asks the panel to recall its own.
        if (GL_Macro_Online_EditModeEnable)
            Net_SendCommand("add " ONLINE "Recall");
        else
            Net_SendCommandFormat("put " ONLINE "Recall#%d", GL_Macro_Online_MacroRegNo);
        buttons();
        infoLine();
        return 0;
    }
    if (!O.open)
        return 0;
    // The page to be created next is this one, so it is a redraw: model and subscriptions are kept
    // for the branch above.
    if (GL_CreatePage == 0x71420002) {
        O.recreating = true;
        return 0;
    }
    GL_Macro_Online_TrueOrFalse = 0;
    dropModel();
    // This clears open, so messages that still arrive after leaving are ignored.
    O = On{};
    GL_Macro_Online_MacroRegNo = 0;
    GL_Macro_Online_EditModeEnable = 0;
    memset(GL_Macro_Online_MacroRegName, 0, sizeof GL_Macro_Online_MacroRegName);
    // The panel leaves its edit mode before the page stops listening.
    Net_SendCommand("put " ONLINE "Macro Edit Mode#false");
    Net_SendCommand("remove " ONLINE "Recall");
    for (const char* c : OnlineEditCmd)
        Net_SendCommandFormat("remove %s", c);
    return 0;
}

// Before and After insert there, Previous and Next run there: the button's name is the put's value.
bool insertAt(const char*, const char* leaf, const char*)
{
    // The Before button sends "Insert#Before" under the ONLINE prefix.
    Net_SendCommandFormat("put %s#%s", ONLINE "Insert", leaf);
    return true;
}
bool runTo(const char*, const char* leaf, const char*)
{
    Net_SendCommandFormat("put %s#%s", ONLINE "Run", leaf);
    return true;
}
// Uses the range last reported by the panel, not the rows marked in the list: 3 to 7 sends "3,7".
void deleteRange() { Net_SendCommandFormat("put %s#%d,%d", ONLINE "Delete", O.f_event_range_begin, O.f_event_range_end); }
void modifySelected()
{
    // Rows and event numbers differ once an event has continuation lines, so the event is looked
    // up through the row. Without a valid row -1 is sent.
    const int ev = O.ListASel >= 0 && O.ListASel < O.ListAMax ? O.aRows[size_t(O.ListASel)]->event : -1;
    Net_SendCommandFormat("put %s#%d,%d", ONLINE "Modify", ev, ev);
}

// The buttons by what follows the page's LOCAL prefix.
using routes::call;
using routes::EXACT;
const routes::Route<routes::PathHandler> kButtons[] = {
    {"Before", EXACT, insertAt},      {"After", EXACT, insertAt},
    {"Delete", EXACT, call<deleteRange>}, {"Modify", EXACT, call<modifySelected>},
    {"Previous", EXACT, runTo},       {"Next", EXACT, runTo},
};

int onlineProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (!O.open)
        return 0;
    switch (type) {
    case MSG_TALLY:
        // Reports arriving while the screen saver flag is set are discarded, not queued.
        if (!GL_ScreenSaver_Now)
            tally((const char*)ax, (const char*)bx);
        return 0;
    case LMSG_KNOBVAR:
        // Knob value 5 puts row index 4 on top. The knob has no effect while ALL is set.
        if (ax == 1 && !LS_GetALL(1) && bx >= 1) {
            LS_SetTopLine(1, (int)bx - 1);
            LS_RedrawData(1);
        }
        return 0;
    case LMSG_SBSEL:
        // Scrolling the list carries the knob along, so both show the same top line.
        if (ax == 0 || ax == 1)
            NB_SetVar(1, LS_GetTopLine(1) + 1);
        return 0;
    case LMSG_LISTFLASH:
        if (ax != 1)
            return 0;
        // In edit mode ALL marks every row at once and asks for range 1 to 99; the panel's range
        // report then sets the selection anew. Outside edit mode ALL is switched off again.
        if (LS_GetALL(1)) {
            if (GL_Macro_Online_EditModeEnable) {
                for (int r = 0; r < O.ListAMax; r++)
                    LS_SetSelected(1, r, 1);
                NB_SetVar(1, 1);
                Net_SendCommandFormat("put " ONLINE "Macro Event Edit Range#%d,%d", 1, 99);
            } else {
                LS_SetALL(1, 0);
            }
        } else if (GL_Macro_Online_EditModeEnable) {
            // Without ALL, event 1 is marked locally while the panel is asked to drop its range
            // with 0,0.
            selectEvents(1, 1);
            Net_SendCommandFormat("put " ONLINE "Macro Event Edit Range#%d,%d", 0, 0);
        }
        buttons();
        return 0;
    case LMSG_BTNSEL:
        // A null path or one without the LOCAL prefix yields no leaf and is ignored.
        if (const char* leaf = ax ? tallyparse::after((const char*)ax, LOCAL_ON) : nullptr)
            routes::dispatch(kButtons, leaf, leaf, (const char*)bx);
        return 0;
    default: return 0;
    }
}

}  // namespace

// Continuation lines count too: 12 events, two of them with one extra line, give 14.
int MacroOnline_Rows() { return O.ListAMax; }
int MacroOnline_SelectedRows() { return O.f_selline_count; }

ProcDef pc_macro_online_edit = {onlineProc, onlineCreate};

// onlineCreate compares GL_CreatePage with this same page number to tell a redraw from leaving, so
// the two must change together.
const PageRecord PageRows_MacroOnline[] = {
    PAGE_ROW(0x71420002, PAGE_NAMES("File", "Shotbox, Macro", "Macro", "File Edit", "On Line Edit"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_file_sub, 0x71420000), PAGE_SLOT(OBJ_BT, bt_macro_online_edit, 0),
                        PAGE_SLOT(OBJ_LS, ls_macro_online_edit, 0), PAGE_SLOT(OBJ_NB, nb_macro_online_edit, 0),
                        PAGE_SLOT(OBJ_PC, &pc_macro_online_edit, 0))),
    PAGE_ROWS_END,
};
