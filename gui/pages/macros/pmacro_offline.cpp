// File > Shotbox, Macro > Macro > Off Line Edit (0x71420003): one panel macro edited as a list
// of entries without the panel taking part. The work file is read on opening, written on
// Store, and sent back to the register by the register page the operator returns to.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "common/boardfs.h"
#include "base/device.h"
#include "base/page.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/groupcalls/macro_hooks.h"
#include "pages/macros/pmacro.h"
#include "pages/opkit/pmr.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"
#include "widgets/rows.h"

// Edits a doubly linked list of macro entries through two scroll lists, ten group buttons, knobs
// and six operation buttons, with the shared state held in E. offlineCreate loads the list and
// picks a current entry; offlineProc turns messages into calls such as chooseRow, selectGroup and
// set. After an edit the usual order is rebuildA, captions, selectGroup, because a group can be
// selected only when its caption is filled. Keyboard, number and timecode windows answer later
// through callbacks, which find their target in E, gTextParam or gTimecode. Storing runs from
// askStore to macro_offline_store_sel, which also sets the page to go to.
#define LOCAL_OFF "LOCAL@File@Macro@Off Line Edit@"
// Buttons are 84 wide on a pitch of 98, so column 2 spans x 308 to 392.
#define OP_RECT(col) BT_RECT(112 + 98 * (col), 448, 196 + 98 * (col), 513)
// The ids 49 to 54 are used as plain numbers in buttonStates and openFailed, and offlineProc
// compares the word between LOCAL_OFF and "#". Change them together.
ButtonDef bt_macro_offline_edit[] = {
    BT_BUTTON(49, "Insert\nBefore", "Edit", BTT_EXECUTE, OP_RECT(0), LOCAL_OFF "InsertBefore#*"),
    BT_BUTTON(50, "Append", "Edit", BTT_EXECUTE, OP_RECT(1), LOCAL_OFF "Append#*"),
    BT_BUTTON(51, "Delete", "Edit", BTT_EXECUTE, OP_RECT(2), LOCAL_OFF "Delete#*"),
    BT_BUTTON(52, "Set", nullptr, BTT_EXECUTE, OP_RECT(3), LOCAL_OFF "Set#*"),
    BT_BUTTON(53, "Store", nullptr, BTT_EXECUTE, OP_RECT(4), LOCAL_OFF "Store#*"),
    BT_BUTTON(54, "Exit", nullptr, BTT_EXECUTE, OP_RECT(5), LOCAL_OFF "Exit#*"),
    BT_END,
};
#undef OP_RECT

// Knob 1 follows the row of list 1 and knob 3 the row of list 2. The knobs count from 1 and the
// lists from 0, hence the +1 and -1 wherever one updates the other.
KnobDef nb_macro_offline_edit[] = {
    NB_ROW(1, "No", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(3, "Contents No", NBF_INT, 1, 3, "Panel@Common@Knob2", 10),
    NB_END,
};
// Pushed over the page's knob table by showV4 while the selected word asks for a number; caption
// and range are set right after the push.
KnobDef nb_macro_offline_edit_V4[] = {
    NB_ROW(4, "No", NBF_INT, 1, 1, "Panel@Common@Knob3", 10),
    NB_END,
};

// The column order is the one rebuildA and fillB use as the second argument of LS_SetData: 0 to 3
// for list 1, 0 and 1 for list 2.
ListDef ls_macro_offline_edit[] = {
    LS_ROW(1, 4, 6, 100, 100, LS_COLS("No", "Contents", "Symbol", "Data"), LS_COLS(40, 70, 175, 265),
           LS_COLS(1, 1, 1, 999), 0, 1, 0, 100, 257, 0),
    LS_ROW(2, 2, 4, 100, 314, LS_COLS("No", "Contents"), LS_COLS(40, 173), LS_COLS(1, 999), 0, 1, 0, 314, 427, 0),
    LS_END,
};

// The kind list: "#" offered only for a file that does not come from a panel register.
PmrWord CONT[] = {{0, "Contents", 1}, {1, "Event", 1}, {2, "Continue", 1}, {3, "#", 1}, {-1, nullptr, 0}};

namespace {

// cur points into list and ListASel is the index of the same entry, so code that moves one has to
// move the other. GroupButtonIdx 0 edits the kind, 1 the symbol, and from 2 on the value at
// GroupButtonIdx - 2; button 4 therefore edits values[2].
struct Ed {
    PmrList list;
    PanelMacroEvent* cur = nullptr;
    int ListASel = 0, ListBSel = 0, GroupButtonIdx = 0;
    int InputNo = 1, InputNoMin = 1, InputNoMax = 0;  // InputNoMax 0: no number entry
    bool V4_Enable = false;
    // MacroOffLine_RegisterNo counts from 0. MacroOffLine_PaneQuit is 1 when the store follows the
    // leave question. MacroOffLine_StoreModel holds a message for the next tick: 1 for a locked
    // register, 2 for a failed write, 0 for none.
    int MacroOffLine_RegisterNo = 0, MacroOffLine_PaneQuit = 0, MacroOffLine_StoreModel = 0;
    // Once IsStored is set, offlineProc ignores operator input and the work file is kept when the
    // page closes.
    bool IsStored = false, IsDrawGroupButton = false, open = false;
    bool recreating = false;  // the page is being drawn again, not left
    int Create_PaneID = 0;
    char Caption[10][PMR_TEXT];
    char V3Caption[64], KnobV4Caption[32];
    // List B: the words shown and their header.
    std::vector<const char*> bWords;
    std::vector<int> bEnabled;
    const char* bHeader = "";
    // List A cells.
    struct Row {
        char no[12], contents[24];
        std::string data;
    };
    // Sized in one go by rebuildA, so the cell addresses handed to list 1 stay valid until the
    // next rebuild.
    std::vector<Row> rows;
    std::vector<std::string> bNo;
    char storePreset[12];
    char keyText[PMR_TEXT];
} E;

// Continue entries are not counted: they carry no event number of their own. The limits of 98 and
// 99 in buttonStates and fillB rest on this count.
int events(const PmrList& l)
{
    int n = 0;
    for (PanelMacroEvent* e = l.head; e; e = e->next)
        n += strcmp(e->kind, "Event") == 0;
    return n;
}

// Past the end gives null; zero or less gives the head.
PanelMacroEvent* nth(int i)
{
    PanelMacroEvent* e = E.list.head;
    while (e && i-- > 0)
        e = e->next;
    return e;
}

// Gives -1 for null or for an entry that is not in the list.
int indexOf(const PanelMacroEvent* t)
{
    int i = 0;
    for (PanelMacroEvent* e = E.list.head; e; e = e->next, i++)
        if (e == t)
            return i;
    return -1;
}

// Null gives false, so callers can pass a missing neighbour without testing it first.
bool isKind(const PanelMacroEvent* e, const char* k) { return e && strcmp(e->kind, k) == 0; }
// Continue here is the table of symbols that may be continued, not the entry kind of the same
// name.
bool continuable(const char* symbol)
{
    for (const char* s : Continue)
        if (strcmp(s, symbol) == 0)
            return true;
    return false;
}

// An entry the file can hold: a comment with text, or an event with a known symbol and every
// value set. strictComment: a comment of "-" is not complete either (Store).
bool complete(const PanelMacroEvent* e, bool strictComment)
{
    if (isKind(e, "#")) {
        const char* t = e->values[0];
        while (*t == ' ' || *t == '\t')
            t++;
        if (!*t || *t == '\n' || *t == '\r')
            return false;
        return !(strictComment && strcmp(e->values[0], "-") == 0);
    }
    if (!isKind(e, "Event") && !isKind(e, "Continue"))
        return false;
    // A negative count marks a symbol that is not in the table. A symbol with no parameters passes
    // the loop at once and is complete.
    const int n = get_param_count(e->symbol);
    if (n < 0)
        return false;
    for (int p = 0; p < n; p++)
        if (strcmp(e->values[p], "-") == 0)
            return false;
    return true;
}

bool allComplete(bool strict)
{
    for (PanelMacroEvent* e = E.list.head; e; e = e->next)
        if (!complete(e, strict))
            return false;
    return true;
}

// An empty list B gives "" rather than null, so the result can go straight into strcmp.
const char* chosenWord()
{
    return E.ListBSel >= 0 && E.ListBSel < int(E.bWords.size()) ? E.bWords[size_t(E.ListBSel)] : "";
}

// A Continue repeats the symbol of the entry above it. It is refused for the first entry, below a
// comment, and below a symbol that is unknown or not in the Continue table.
bool continueRefused()
{
    PanelMacroEvent* above = E.cur ? E.cur->prev : nullptr;
    return !above || isKind(above, "#") || pmr_symbol_row(above->symbol) < 0 || !continuable(above->symbol);
}

// Has to run after the current entry, the group or the list B row has changed, since Set depends
// on all three.
void buttonStates()
{
    const bool full = E.list.count >= PMR_ENTRIES_MAX;
    // A comment still at "-" does not stop further entries here, but it does stop Store below,
    // which uses the strict test.
    const bool canAdd = !full && allComplete(false);
    BT_SetDisable(49, canAdd ? 0 : 1);
    BT_SetDisable(50, canAdd ? 0 : 1);
    // Delete on a single entry merely blanks it, so there is nothing left to do once that entry is
    // blank.
    BT_SetDisable(51, E.list.count == 1 && E.list.head && !E.list.head->kind[0] ? 1 : 0);
    const int ev = events(E.list);
    const char* word = chosenWord();
    PanelMacroEvent* below = E.cur ? E.cur->next : nullptr;
    bool setOff = false;
    // Setting the kind to Event with 99 events present would make a hundredth.
    if (ev >= 99 && E.GroupButtonIdx == 0 && strcmp(word, "Event") == 0)
        setOff = true;
    // A new symbol turns the Continue below into an Event, which also adds one to the count.
    if (ev >= 99 && E.GroupButtonIdx == 1 && isKind(below, "Continue"))
        setOff = true;
    // Here two entries become events at once, the current one and the Continue below it: 98 + 2 =
    // 100, so the limit is one lower.
    if (ev >= 98 && E.GroupButtonIdx == 0 && strcmp(word, "Event") == 0 && isKind(E.cur, "Continue") &&
        isKind(below, "Continue"))
        setOff = true;
    // The symbol of a Continue is taken from the entry above and cannot be chosen on its own.
    if (E.GroupButtonIdx == 1 && isKind(E.cur, "Continue"))
        setOff = true;
    if (E.GroupButtonIdx == 0 && strcmp(word, "Continue") == 0 && continueRefused())
        setOff = true;
    if (E.cur && strlen(E.cur->symbol) > 1 && pmr_symbol_row(E.cur->symbol) < 0)
        setOff = true;
    BT_SetDisable(52, setOff ? 1 : 0);
    bool anyEvent = false;
    for (PanelMacroEvent* e = E.list.head; e; e = e->next)
        anyEvent = anyEvent || isKind(e, "Event") || isKind(e, "Continue");
    BT_SetDisable(53, anyEvent && allComplete(true) ? 0 : 1);
}

// Works in two passes: the cells are completed in E.rows first and then handed to the list. It
// also renumbers the labels, so after an insert or delete "Event 3" may become "Event 4" or "Event
// 2".
void rebuildA()
{
    E.rows.assign(size_t(E.list.count), Ed::Row{});
    int i = 0, event = 0;
    for (PanelMacroEvent* e = E.list.head; e; e = e->next, i++) {
        Ed::Row& r = E.rows[size_t(i)];
        snprintf(r.no, sizeof r.no, "%d", i + 1);
        if (isKind(e, "Event")) {
            // The modulo keeps the number to four digits, which bounds the length of the label.
            snprintf(e->label, sizeof e->label, "Event %u", unsigned(++event) % 10000u);
            snprintf(r.contents, sizeof r.contents, "%s", e->label);
        } else {
            snprintf(r.contents, sizeof r.contents, "%s", e->kind);
        }
        if (isKind(e, "#")) {
            r.data = e->values[0];
        } else {
            // Stops at the first empty value. clearValues writes "-" to the values in use and
            // leaves the rest empty, so unset values still show as "-".
            for (int p = 0; p < PMR_PARAMS && e->values[p][0]; p++)
                r.data += std::string(e->values[p]) + " ";
        }
    }
    LS_ClearData(1);
    i = 0;
    for (PanelMacroEvent* e = E.list.head; e; e = e->next, i++) {
        LS_SetData(1, 0, i, E.rows[size_t(i)].no);
        LS_SetData(1, 1, i, E.rows[size_t(i)].contents);
        LS_SetData(1, 2, i, e->symbol);
        LS_SetData(1, 3, i, E.rows[size_t(i)].data.c_str());
    }
    LS_SetNData(1, E.list.count);
    LS_SetNowLine(1, E.ListASel);
    LS_RedrawData(1);
    NB_SetMinMax(1, 1, E.list.count > 0 ? E.list.count : 1);
    NB_SetVar(1, E.ListASel + 1);
}

// Captions of the group buttons from the current entry.
void captions()
{
    // An empty caption means the button does not exist for this entry: drawGroupButtons paints it
    // out and selectGroup refuses it. All ten are cleared first so that none survives from an
    // entry with more parameters.
    for (auto& c : E.Caption)
        c[0] = '\0';
    strcpy(E.Caption[0], "Cont\nents");
    if (!E.cur)
        return;
    if (isKind(E.cur, "Event"))
        strcpy(E.Caption[1], "EVNT");
    else if (isKind(E.cur, "Continue"))
        strcpy(E.Caption[1], "Cont\ninue");
    else if (isKind(E.cur, "#"))
        strcpy(E.Caption[1], "#");
    const int row = pmr_symbol_row(E.cur->symbol);
    // Buttons 2 and up stand for the parameters of the symbol, so a symbol with three parameters
    // fills captions 2, 3 and 4.
    if (row >= 0 && !isKind(E.cur, "#"))
        for (int p = 0; p < get_param_count(E.cur->symbol); p++)
            qlx_strncpy(E.Caption[2 + p], SymbolParamTable[row][p].caption, PMR_TEXT);
    // The drawing itself is left to the next MSG_TICK.
    E.IsDrawGroupButton = true;
}

// The result is either a fixed text or the shared buffer E.V3Caption, which the next call
// overwrites. A header outside the table just gets " No" added: "Wipe" gives "Wipe No".
const char* v3Caption(const char* header)
{
    static const struct {
        const char *header, *caption;
    } kOwn[] = {
        {"Timecode", "Timecode\nNo"},
        {"TransitionType", "Transition\nType No"},
        {"KeyPriority", "KeyPriority\nNo"},
        {"UtilityModule", "Utility\nModule No"},
        {"KeyTransitionType", "KeyTransi\ntionType No"},
        {"UtilityStatus", "UtilityStatus\nNo"},
        {"DestinationButton", "Dest Button\nNo"},
        {"FMLoopMode", "FMLoop\nMode No"},
        {"KeyBusButton", "Button No"},
    };
    for (const auto& o : kOwn)
        if (strcmp(o.header, header) == 0)
            return o.caption;
    snprintf(E.V3Caption, sizeof E.V3Caption, "%s No", header);
    return E.V3Caption;
}

// Null when there is no current entry, the symbol is unknown or it has no parameter p.
PmrWord* paramList(int p)
{
    const int row = E.cur ? pmr_symbol_row(E.cur->symbol) : -1;
    return row >= 0 && p < get_param_count(E.cur->symbol) ? SymbolParamTable[row][p].list : nullptr;
}

// The number entries of the list B words, tried in this order (a word of a list headed
// "Button" before the same word of other lists): caption, range, or the function giving the top.
struct NumberEntry {
    const char* word;
    const char* header;  // the list's header the row needs, null for any
    const char* caption;
    int lo, hi;
    int (*max)();
};
// Uses E.cur without a test; numberEntry returns before this point when there is no current entry.
int registerMax()
{
    const std::string s = E.cur->symbol;
    return s == "WipeSnapshot" || s == "FXUWipeSnapshot" ? 10 : s == "KeySnapshot" ? 4 : s == "TimelineRecall" ? 399 : 99;
}
// The top depends on the first value of the entry, which is why set clears the second value of a
// UtilityButton when the first one changes.
int buttonMax() { return strstr(E.cur->values[0], "UtilityBox") ? 96 : 8; }
// A row with a max function has 0 as hi, and numberEntry then takes the function's result. The
// "Input Button No" row for the "Button" list has to stay before the general one, because the
// search stops at the first match.
const NumberEntry kNumberEntries[] = {
    {"Input Xpt No", nullptr, "Xpt No", 1, 128, nullptr},
    {"Input Frame", nullptr, "Frame", 0, 999, nullptr},
    {"Input Register No", nullptr, "Register No", 1, 0, registerMax},
    {"Input Button No", "Button", "Button No", 1, 0, buttonMax},
    {"Input Dest Button No", nullptr, "Dest Button\nNo", 1, 128, nullptr},
    {"Input Button No", nullptr, "Button No", 1, 32, nullptr},
    {"Input Source No", nullptr, "Source No", 1, 1024, nullptr},
};

// The number entry of the selected list B row, if any: caption, range.
void numberEntry()
{
    // Cleared first, so that each early return below means no number entry.
    E.InputNoMax = 0;
    if (E.GroupButtonIdx < 2 || !E.cur)
        return;
    const int p = E.GroupButtonIdx - 2;
    const PmrWord* list = paramList(p);
    const char* w = chosenWord();
    if (!list)
        return;
    const std::string header = list[0].word;
    const NumberEntry* e = nullptr;
    for (const NumberEntry& r : kNumberEntries)
        if (strcmp(w, r.word) == 0 && (!r.header || header == r.header)) {
            e = &r;
            break;
        }
    if (!e)
        return;
    const int lo = e->lo, hi = e->max ? e->max() : e->hi;
    const char* cap = e->caption;
    E.InputNoMin = lo;
    E.InputNoMax = hi;
    snprintf(E.KnobV4Caption, sizeof E.KnobV4Caption, "%s", cap);
    const char* v = E.cur->values[p];
    char* end = nullptr;
    const long n = strtol(v, &end, 10);
    // The knob starts at the stored value when that is a whole number in range, else at the
    // lowest. For the range 1 to 128, "12" starts at 12, while "-", "Current", "12a" and "200"
    // start at 1.
    E.InputNo = strcmp(v, "-") == 0 || strcmp(v, "Current") == 0 || !v[0] || *end ? lo : int(n);
    if (E.InputNo < lo || E.InputNo > hi)
        E.InputNo = lo;
}

// The old table is popped before a new one is pushed, and V4_Enable records whether one is pushed.
// Without that pairing, moving through list B would stack up tables.
void showV4()
{
    if (E.V4_Enable) {
        NB_PopTable2(nb_macro_offline_edit_V4);
        E.V4_Enable = false;
    }
    numberEntry();
    if (E.InputNoMax) {
        NB_PushTable2(nb_macro_offline_edit_V4);
        NB_SetCaption(4, E.KnobV4Caption);
        NB_SetMinMax(4, E.InputNoMin, E.InputNoMax);
        NB_SetVar(4, E.InputNo);
        E.V4_Enable = true;
    }
}

// List B for the selected group button.
void fillB()
{
    E.bWords.clear();
    E.bEnabled.clear();
    const PmrWord* list = nullptr;
    // The lists for Event and Continue are built on first use and kept. Element 0 is the header
    // and -1 ends the list, so kCont needs 27 places: the header, 25 symbols and the end mark.
    static PmrWord kEvnt[PMR_SYMBOLS + 2], kCont[27], kSharp[] = {{0, "#", 1}, {1, "#", 1}, {-1, nullptr, 0}};
    if (!kEvnt[0].word) {
        kEvnt[0] = {0, "Event", 1};
        for (int i = 0; i < PMR_SYMBOLS; i++)
            kEvnt[i + 1] = {i + 1, EVNT[i], 1};
        kEvnt[PMR_SYMBOLS + 1] = {-1, nullptr, 0};
        kCont[0] = {0, "Continue", 1};
        for (int i = 0; i < 25; i++)
            kCont[i + 1] = {i + 1, Continue[i], 1};
        kCont[26] = {-1, nullptr, 0};
    }
    const char* current = "";
    if (E.GroupButtonIdx == 0) {
        list = CONT;
        current = E.cur ? E.cur->kind : "";
    } else if (E.GroupButtonIdx == 1) {
        list = isKind(E.cur, "Event") ? kEvnt : isKind(E.cur, "Continue") ? kCont : isKind(E.cur, "#") ? kSharp : nullptr;
        current = E.cur ? E.cur->symbol : "";
    } else {
        list = paramList(E.GroupButtonIdx - 2);
        current = E.cur ? E.cur->values[E.GroupButtonIdx - 2] : "";
    }
    E.bHeader = list ? list[0].word : "";
    // Starts at the second element, because the first is the header shown above the column.
    for (const PmrWord* w = list ? list + 1 : nullptr; w && w->number != -1; ++w)
        if (w->enabled) {
            E.bWords.push_back(w->word);
            E.bEnabled.push_back(1);
        }
    // Row 0 stays selected when the current text is not among the words, as with an unset "-" or a
    // typed number.
    E.ListBSel = 0;
    for (size_t i = 0; i < E.bWords.size(); i++)
        if (strcmp(E.bWords[i], current) == 0)
            E.ListBSel = int(i);
    LS_ClearData(2);
    LS_SetHeadStr(2, 1, E.bHeader);
    // Sized before the loop so that the strings do not move while their addresses are passed to
    // the list.
    E.bNo.assign(E.bWords.size(), "");
    const int ev = events(E.list);
    for (size_t i = 0; i < E.bWords.size(); i++) {
        E.bNo[i] = std::to_string(i + 1);
        LS_SetData(2, 0, int(i), E.bNo[i].c_str());
        LS_SetData(2, 1, int(i), E.bWords[i]);
        // Grey is only the look of the row; buttonStates applies the same limits to the Set
        // button.
        bool grey = false;
        if (E.GroupButtonIdx == 0 && strcmp(E.bWords[i], "Continue") == 0)
            grey = continueRefused();
        if (E.GroupButtonIdx == 0 && strcmp(E.bWords[i], "Event") == 0)
            grey = ev >= 99;
        LS_SetHStatus(2, int(i), grey ? LST_GREY : LST_NORMAL);
    }
    LS_SetNData(2, int(E.bWords.size()));
    LS_SetNowLine(2, E.ListBSel);
    LS_RedrawData(2);
    NB_SetCaption(3, v3Caption(E.bHeader));
    NB_SetMinMax(3, 1, E.bWords.empty() ? 1 : double(E.bWords.size()));
    NB_SetVar(3, E.ListBSel + 1);
    // showV4 reads the selected word, so bWords and ListBSel have to be final by now.
    showV4();
    buttonStates();
}

void drawGroupButtons()
{
    for (int i = 0; i < 10; i++) {
        // Nine buttons stand in a row and the tenth sits below button 4, whose x is also 100 + 67
        // * 4 = 368. MSG_DOWN repeats these rectangles for its hit test, so both places must
        // change together.
        const int x1 = i < 9 ? 100 + 67 * i : 368, y1 = i < 9 ? 260 : 312;
        const int x2 = i < 9 ? 159 + 67 * i : 427, y2 = i < 9 ? 305 : 357;
        if (!E.Caption[i][0]) {
            TDL_FillRectS(x1, y1, x2, y2, 0x232328);
            continue;
        }
        const bool on = i == E.GroupButtonIdx;
        SDL_Surface* img = on ? G_PSELm_on : G_PSELm_off;
        if (img)
            TDL_PutS(x1, y1, img);
        else
            TDL_FillRectS(x1, y1, x2, y2, on ? 0xC8C8C8 : 0x505058);
        const int tx = i < 9 ? 105 + 67 * i + (on ? 1 : 0) : 375 + (on ? 1 : 0);
        const int ty = i < 9 ? 270 + (on ? 1 : 0) : 322;
        TDL_SymbolS(tx, ty, E.Caption[i], 4, on ? 0x000000 : 0xFFFFFF);
    }
    E.IsDrawGroupButton = false;
}

void drawTitle()
{
    TDL_FillRectS(100, 76, 400, 100, 0x100E18);
    char t[96];
    snprintf(t, sizeof t, "%.84s", GL_MacroEditNoName);
    TDL_SymbolS(100, 80, t, 3, 0xFFFFFF);
}

// A button with an empty caption is ignored, so captions has to be up to date before this call. It
// refills list B and sets the knobs and button states again.
void selectGroup(int i)
{
    if (i < 0 || i > 9 || !E.Caption[i][0])
        return;
    E.GroupButtonIdx = i;
    E.IsDrawGroupButton = true;
    fillB();
}

// Takes an entry out of the list and frees it.
void unlinkEntry(PanelMacroEvent* e)
{
    (e->prev ? e->prev->next : E.list.head) = e->next;
    (e->next ? e->next->prev : E.list.tail) = e->prev;
    // E.cur and E.ListASel are not touched here; deleteCurrent and chooseRow set them afterwards.
    GDL_Free(e);
    E.list.count--;
}

// Entries without a kind go (never the last one), then row r is current.
void chooseRow(int r)
{
    for (PanelMacroEvent* e = E.list.head; e && E.list.count > 1;) {
        // Read before the entry is freed.
        PanelMacroEvent* next = e->next;
        if (!e->kind[0] && indexOf(e) != r) {
            const int at = indexOf(e);
            // Removing a row above the target moves the target up. With a blank entry at row 1 and
            // r = 3, the wanted entry ends at row 2.
            unlinkEntry(e);
            if (at < r)
                r--;
        }
        e = next;
    }
    // A row out of range falls back to the last one.
    if (r < 0 || r >= E.list.count)
        r = E.list.count - 1;
    E.ListASel = r;
    E.cur = nth(r);
    rebuildA();
    captions();
    selectGroup(0);
}

// A Continue depends on the symbol above it. When that entry changes or goes, the Continue is made
// an Event of its own with its symbol and values kept. Only the direct neighbour needs this, as
// later ones then continue the new Event.
void continuationBelowBecomesEvent(PanelMacroEvent* e)
{
    if (e && e->next && isKind(e->next, "Continue"))
        strcpy(e->next->kind, "Event");
}

// "-" means a value still to be set, and complete looks for it. Places beyond the parameters of
// the symbol stay empty. The symbol has to be written before this call, since it gives the count.
void clearValues(PanelMacroEvent* e)
{
    memset(e->values, 0, sizeof e->values);
    for (int p = 0; p < get_param_count(e->symbol); p++)
        strcpy(e->values[p], "-");
}

// Moves on to the next button that has a caption, so repeated Set presses walk through the entry.
// After kind Continue it goes from 0 to 2, skipping the fixed symbol; on the last parameter it
// stays where it is.
void afterSet(int button)
{
    rebuildA();
    captions();
    int next = button;
    if (button < 9) {
        for (next = button + 1; next <= 9; next++) {
            if (next == 1 && isKind(E.cur, "Continue"))
                continue;
            if (E.Caption[next][0])
                break;
        }
        if (next > 9)
            next = button;
    }
    selectGroup(E.Caption[next][0] ? next : 0);
}

// A keyboard entry into value p of the current entry: leading blanks go, "-" when nothing is
// left; then the next group button (button is the one Set was pressed on).
void keyEntered(const char* text, int p, unsigned size, int button)
{
    if (!E.cur)
        return;
    const char* t = text ? text : "";
    while (*t == ' ')
        t++;
    qlx_strncpy(E.cur->values[p], *t ? t : "-", size);
    afterSet(button);
}

// Button 1 is the comment text button. A comment has no parameter captions, so the selection stays
// on it.
void commentEntered(const char* text) { keyEntered(text, 0, PMR_COMMENT + 1, 1); }

// The keyboard callback receives just the text, so set leaves the parameter index here before
// opening the window.
int gTextParam = 0;
void textEntered(const char* text) { keyEntered(text, gTextParam, PMR_TEXT, gTextParam + 2); }

// The timecode window's entry for a value already set to "Current": the entry and parameter
// it was opened for, and whether the parameter before it names a frame-memory device.
struct TimecodeEntry {
    PanelMacroEvent* entry;
    int param;
    bool frameMemory;
} gTimecode = {nullptr, 0, false};

void timecodeEntered(const char* text)
{
    PanelMacroEvent* e = gTimecode.entry;
    // Cleared before the checks, so one opening of the window can change the entry at most once.
    gTimecode.entry = nullptr;
    // The window is modal, so the entry is still the current one; anything else is stale.
    if (!e || e != E.cur || !text || !text[0])
        return;
    char tc[PMR_TEXT];
    qlx_strncpy(tc, text, sizeof tc);
    // A frame-memory device counts its clips' timecodes from hour 01.
    if (gTimecode.frameMemory && strlen(tc) >= 2)
        memcpy(tc, "01", 2);
    qlx_strncpy(e->values[gTimecode.param], tc, PMR_TEXT);
    // No afterSet here: set already moved the selection on when it wrote "Current".
    rebuildA();
    captions();
}

// A value as "hh:mm:ss:ff".
bool isTimecode(const char* v)
{
    if (strlen(v) != 11)
        return false;
    for (int i = 0; i < 11; ++i)
        if (i % 3 == 2 ? v[i] != ':' : (v[i] < '0' || v[i] > '9'))
            return false;
    return true;
}

// The window starts at the timecode the value held before (a frame-memory hour 01 shown as
// 00, so that the entry stays within the window's range), else at zero.
void openTimecode(PanelMacroEvent* e, int p, const char* before)
{
    gTimecode = {e, p, p > 0 && strncmp(e->values[p - 1], "FrameMemory", 11) == 0};
    qlx_strncpy(GL_KnobSetVar, isTimecode(before) ? before : "00:00:00:00", sizeof GL_KnobSetVar);
    if (gTimecode.frameMemory)
        memcpy(GL_KnobSetVar, "00", 2);
    // Static, because the window is given its address and this function returns after opening it.
    static char maxText[16];
    snprintf(maxText, sizeof maxText, "%d", gTimecode.frameMemory ? 107970 : 2591999);
    CreateWindow(WIN_NUMINPUT, "Timecode", (MsgArg) "0", (MsgArg)maxText, 1, (MsgArg)&timecodeEntered);
}

// Writes the selected word or number into the part of the current entry that the group button
// stands for. Entries that need a window return early and leave the rest to their callback; the
// others end in afterSet.
void set()
{
    PanelMacroEvent* e = E.cur;
    if (!e)
        return;
    const char* word = chosenWord();
    const int b = E.GroupButtonIdx;
    if (b == 0) {
        if (strcmp(word, e->kind) == 0)
            return;
        const bool wasEmpty = !e->kind[0];
        qlx_strncpy(e->kind, word, sizeof e->kind);
        if (strcmp(word, "#") == 0) {
            // A comment has no symbol and keeps its text in values[0]; "-" marks it as not yet
            // entered.
            e->symbol[0] = '\0';
            memset(e->values, 0, sizeof e->values);
            strcpy(e->values[0], "-");
        } else if (strcmp(word, "Continue") == 0 && e->prev && strcmp(e->prev->symbol, e->symbol) != 0) {
            // With a different symbol above, the old values no longer fit and are cleared. With
            // the same symbol they are kept.
            qlx_strncpy(e->symbol, e->prev->symbol, PMR_TEXT);
            clearValues(e);
        } else if (wasEmpty || isKind(e, "#")) {
            // keep
        }
        // Without a symbol, old values mean nothing; this also removes the text when a comment is
        // turned into an event.
        if (strcmp(word, "Event") == 0 && !e->symbol[0])
            memset(e->values, 0, sizeof e->values);
        // Reached for each change of kind, since what the entry below continued is no longer the
        // same.
        continuationBelowBecomesEvent(e);
    } else if (b == 1) {
        if (isKind(e, "#")) {
            // An unset comment opens an empty field instead of one holding "-".
            qlx_strncpy(E.keyText, strcmp(e->values[0], "-") == 0 ? "" : e->values[0], sizeof E.keyText);
            CreateWindow(WIN_KEYBOARD, "Input Comment String", (MsgArg)E.keyText, (MsgArg)&commentEntered, 16, 0);
            return;
        }
        // Choosing the same symbol again keeps the values and just moves on.
        if (strcmp(word, e->symbol) != 0) {
            qlx_strncpy(e->symbol, word, PMR_TEXT);
            clearValues(e);
            continuationBelowBecomesEvent(e);
        }
    } else {
        const int p = b - 2;
        const PmrWord* list = paramList(p);
        if (!list)
            return;
        // InputNoMax is above 0 when the selected word has a number entry; the knob value is then
        // stored as text in place of the word.
        if (E.InputNoMax) {
            if (E.InputNo < E.InputNoMin || E.InputNo > E.InputNoMax)
                return;
            snprintf(e->values[p], PMR_TEXT, "%d", E.InputNo);
        } else if (strcmp(word, "Input Filename") == 0 || strcmp(word, "Input Clipname") == 0) {
            // Character 6 is the first letter after "Input ", F for the file name and C for the
            // clip name.
            const bool file = word[6] == 'F';
            const char* v = e->values[p];
            qlx_strncpy(E.keyText, strcmp(v, "-") == 0 || (file && strcmp(v, "Current") == 0) ? "" : v,
                        sizeof E.keyText);
            gTextParam = p;
            CreateWindow(WIN_KEYBOARD, file ? "Input Filename" : "Input Clipname", (MsgArg)E.keyText,
                         (MsgArg)&textEntered, file ? 16 : 4, 0);
            return;
        } else if (strcmp(word, "Input Timecode") == 0) {
            // "Current" at once; the timecode window's entry replaces it.
            char before[PMR_TEXT];
            // Saved first, because the next line overwrites the value that the window is to start
            // from.
            qlx_strncpy(before, e->values[p], sizeof before);
            strcpy(e->values[p], "Current");
            afterSet(b);
            openTimecode(e, p, before);
            return;
        } else {
            const bool changed = strcmp(e->values[p], word) != 0;
            qlx_strncpy(e->values[p], word, PMR_TEXT);
            const std::string s = e->symbol;
            // The second value depends on the first for these symbols. A button number up to 96
            // entered for a UtilityBox could exceed the limit of 8 after a change, so it has to be
            // set again.
            if (changed && ((s == "Cue" && p == 0) || (s == "UtilityButton" && p == 0)) && p + 1 < PMR_PARAMS)
                strcpy(e->values[p + 1], "-");
        }
    }
    afterSet(b);
}

// The new entry is blank and becomes current. If another row is chosen while it has no kind,
// chooseRow removes it again.
void insertEmpty(bool append)
{
    PanelMacroEvent* n = pmr_new_event();
    if (!n)
        return;
    // Without a current entry there is no place to insert before, so the new one goes to the end.
    if (append || !E.cur) {
        pmr_append(E.list, n);
        E.ListASel = E.list.count - 1;
    } else {
        n->next = E.cur;
        n->prev = E.cur->prev;
        (E.cur->prev ? E.cur->prev->next : E.list.head) = n;
        E.cur->prev = n;
        E.list.count++;
    }
    E.cur = n;
    E.ListASel = indexOf(n);
    rebuildA();
    captions();
    selectGroup(0);
}

void deleteCurrent()
{
    PanelMacroEvent* e = E.cur;
    if (!e)
        return;
    if (E.list.count == 1) {
        // Clears the fields up to prev and so keeps the links. This relies on prev coming after
        // the data fields in PanelMacroEvent. The list keeps at least this one entry.
        memset(e, 0, offsetof(PanelMacroEvent, prev));
    } else {
        // A deleted Event would leave its Continue without a start. Deleting a Continue needs no
        // such step.
        if (isKind(e, "Event"))
            continuationBelowBecomesEvent(e);
        // The entry below becomes current, or the one above when the last was deleted. It is read
        // before the entry is freed.
        PanelMacroEvent* next = e->next ? e->next : e->prev;
        unlinkEntry(e);
        E.cur = next;
    }
    E.ListASel = indexOf(E.cur);
    rebuildA();
    captions();
    selectGroup(0);
}

// Three pages are returned to directly; from elsewhere the return goes to 0x71420001.
PageId returnPage()
{
    const PageId p = GL_PrevPage;
    return p == 0x54120000 || p == 0x54160000 || p == 0x54170000 ? p : 0x71420001;
}

// The leave question's store: the first incomplete entry goes first.
bool dropFirstIncomplete()
{
    for (PanelMacroEvent* e = E.list.head; e; e = e->next) {
        bool bad;
        if (isKind(e, "#"))
            bad = !e->values[0][0] || e->values[0][0] == '-';
        else {
            bad = !e->kind[0] || !e->symbol[0] || pmr_symbol_row(e->symbol) < 0;
            for (int p = 0; !bad && p < get_param_count(e->symbol); p++)
                bad = e->values[p][0] == '-';
        }
        if (!bad)
            continue;
        if (isKind(e, "Event"))
            continuationBelowBecomesEvent(e);
        unlinkEntry(e);
        return true;
    }
    return false;
}

}  // namespace

// Takes the register number from 1; numbers out of range are ignored. On a refusal or failure the
// loaded register number is put back, so the next Store window offers it again.
void macro_offline_store_sel(int n)
{
    if (n < 1 || n > PMACRO_REGISTERS)
        return;
    const PageId back = returnPage();
    const int loaded = E.MacroOffLine_RegisterNo;
    E.MacroOffLine_RegisterNo = n - 1;
    // The message is left for MSG_TICK through MacroOffLine_StoreModel, and the page stays open.
    if (Register_Lock_Macro(0, n - 1)) {
        E.MacroOffLine_StoreModel = 1;
        E.MacroOffLine_RegisterNo = loaded;
        return;
    }
    PageId next = back;
    if (E.MacroOffLine_PaneQuit) {
        const bool removed = dropFirstIncomplete();
        bool anyEvent = false;
        // When an entry was removed, one Event or Continue is enough; otherwise at least one of
        // them has to be complete.
        for (PanelMacroEvent* e = E.list.head; e; e = e->next)
            anyEvent = anyEvent || ((isKind(e, "Event") || isKind(e, "Continue")) && (removed || complete(e, true)));
        // Nothing worth storing is left, so the page changes without a write. Two entries with one
        // removed leave a count of 1 and end here, while a single complete entry with nothing
        // removed is stored.
        if ((removed && E.list.count <= 1) || !anyEvent) {
            GL_Macro_Offline_Store = 0;
            E.MacroOffLine_RegisterNo = loaded;
            GL_CreatePage = GL_Macro_Offline_ChangePageID;
            return;
        }
    }
    // The call needs both the new register and the one edited so far, so
    // GL_Macro_Offline_MacroRegNo is updated only after it has succeeded.
    if (event_store_listA_process(E.list, E.MacroOffLine_RegisterNo, GL_Macro_Offline_MacroRegNo) != 0) {
        E.MacroOffLine_StoreModel = 2;
        E.MacroOffLine_RegisterNo = loaded;
        return;
    }
    if (E.MacroOffLine_PaneQuit) {
        GL_Macro_Offline_StoreSel = 1;
        next = OmoteChange ? GL_Macro_Offline_ChangePageID : back;
    } else {
        GL_Macro_Offline_StoreSel = 0;
    }
    // Storing to another register replaces the original name: index 11 gives "MCRO12".
    if (E.MacroOffLine_RegisterNo != GL_Macro_Offline_MacroRegNo)
        snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "MCRO%d",
                 E.MacroOffLine_RegisterNo + 1);
    GL_Macro_Offline_MacroRegNo = E.MacroOffLine_RegisterNo;
    // Stops further input and keeps offlineCreate from deleting the work file.
    E.IsStored = true;
    GL_Macro_Offline_Store = 0;
    GL_CreatePage = next;
}

namespace {

void storeSel(double* v)
{
    // Adding 0.5 rounds to the nearest number, so 11.9999 gives 12 and not 11.
    if (v)
        macro_offline_store_sel(int(*v + 0.5));
}

void askStore(int paneQuit)
{
    // Kept in E because the window's callback receives nothing but the number.
    E.MacroOffLine_PaneQuit = paneQuit;
    snprintf(E.storePreset, sizeof E.storePreset, "%d", E.MacroOffLine_RegisterNo + 1);
    // The preset has to be in GL_KnobSetVar before the window opens.
    qlx_strncpy(GL_KnobSetVar, E.storePreset, sizeof GL_KnobSetVar);
    CreateWindow(WIN_NUMINPUT, "Store", (MsgArg) "1", (MsgArg) "250", 0, (MsgArg)&storeSel);
}

void openFailed()
{
    pmr_free(E.list);
    E.cur = nullptr;
    for (int id = 49; id <= 54; id++)
        BT_SetDisable(id, 1);
    Err_Clear();
    Err_Add("Macro file open failure!");
    GL_CreatePage = 0x99000000;
}

// Called with 0 when the page closes and with another value when it opens. A redraw arrives as
// such a pair too, and E.recreating carries the list and selection across it.
int offlineCreate(int on)
{
    if (!on && E.open && GL_CreatePage == 0x71420003) {
        // Drawn again (a status change): the list and the work file stay.
        E.recreating = true;
        // Makes showV4 push its table anew after the redraw instead of popping one first.
        E.V4_Enable = false;
        return 0;
    }
    if (on && E.recreating) {
        E.recreating = false;
        rebuildA();
        captions();
        selectGroup(E.GroupButtonIdx);
        drawTitle();
        return 0;
    }
    if (!on) {
        LS_ClearData(1);
        LS_ClearData(2);
        pmr_free(E.list);
        E.cur = nullptr;
        gTimecode.entry = nullptr;
        // The work file outlives the page only after a successful store.
        if (!E.IsStored)
            board_remove(PanelPath(MacroEditFile));
        E.IsStored = false;
        E.open = false;
        E.V4_Enable = false;
        // Reset on leaving, so it has to be set again before an opening that should offer "#".
        MacroOffline_isHDDorMC = 0;
        return 0;
    }
    pmr_bind_lists(SYS_RefSwrType);
    CONT[3].enabled = MacroOffline_isHDDorMC ? 1 : 0;
    GL_Macro_Offline_Store = 0;
    GL_Macro_Offline_StoreSel = 0;
    E.GroupButtonIdx = 0;
    E.V4_Enable = false;
    E.IsStored = false;
    E.MacroOffLine_StoreModel = 0;
    E.open = true;
    OsType = -1;
    // The name begins with the register number: "012" gives 12 and so index 11. The length limit
    // also covers names shorter than three characters.
    E.MacroOffLine_RegisterNo = atoi(std::string(GL_MacroEditNoName, strnlen(GL_MacroEditNoName, 3)).c_str()) - 1;
    const int fd = pmr_open_work_file();
    const int n = fd < 0 ? -1 : read_macro_file(fd, E.list);
    if (fd >= 0)
        close(fd);
    if (n < 0) {
        openFailed();
        return 0;
    }
    // An empty file still gets one blank entry, so that there is a current entry to edit.
    if (E.list.count == 0)
        pmr_append(E.list, pmr_new_event());
    // The first entry that is not a comment is selected; if the list holds comments only, the last
    // one stays selected.
    int sel = E.list.count - 1;
    for (PanelMacroEvent* e = E.list.head; e; e = e->next)
        if (!isKind(e, "#")) {
            sel = indexOf(e);
            break;
        }
    E.ListASel = sel;
    E.cur = nth(sel);
    rebuildA();
    captions();
    selectGroup(0);
    drawTitle();
    if (MacroFileDropped) {
        static char text[128];
        snprintf(text, sizeof text, "The file holds more than %d entries:\n%d entries were not read.",
                 PMR_ENTRIES_MAX, MacroFileDropped);
        PaneMessage_Create("Macro", 1, text);
    }
    return 0;
}

int offlineProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (!E.open)
        return 0;
    switch (type) {
    case MSG_TICK:
        // Group buttons are drawn here, so several changes between two ticks cost one drawing.
        if (E.IsDrawGroupButton)
            drawGroupButtons();
        if (E.MacroOffLine_StoreModel == 1)
            CreateWindow(WIN_MBOX, "Macro", 1, (MsgArg) "[Store]\ncannot be executed.\nMacro register is locked.", 0, 0);
        else if (E.MacroOffLine_StoreModel == 2)
            CreateWindow(WIN_MBOX, "Store", 2, (MsgArg) "It was not possible to make a file.", 0, 0);
        // Cleared at once so that the message appears a single time.
        E.MacroOffLine_StoreModel = 0;
        return 0;
    case MSG_DOWN: {
        if (E.IsStored)
            return 0;
        const int x = (int)ax, y = (int)bx;
        for (int i = 0; i < 10; i++) {
            const int x1 = i < 9 ? 100 + 67 * i : 368, y1 = i < 9 ? 260 : 312;
            const int x2 = i < 9 ? 159 + 67 * i : 427, y2 = i < 9 ? 305 : 357;
            if (x >= x1 && x <= x2 && y >= y1 && y <= y2)
                selectGroup(i);
        }
        return 0;
    }
    case LMSG_LISTSEL:
        if (E.IsStored)
            return 0;
        if (ax == 1 && bx >= 0 && bx < E.list.count)
            chooseRow((int)bx);
        else if (ax == 2 && bx >= 0 && bx < int(E.bWords.size())) {
            E.ListBSel = (int)bx;
            NB_SetVar(3, E.ListBSel + 1);
            // The knob entry depends on the selected word, so it is renewed before the button
            // states. The knob 3 case below does the same and moves the list line instead.
            showV4();
            buttonStates();
        }
        return 0;
    case LMSG_KNOBVAR:
        if (E.IsStored)
            return 0;
        if (ax == 1 && bx >= 1 && bx <= E.list.count)
            chooseRow((int)bx - 1);
        else if (ax == 3 && bx >= 1 && bx <= int(E.bWords.size())) {
            E.ListBSel = (int)bx - 1;
            LS_SetNowLine(2, E.ListBSel);
            showV4();
            // Knob 4 below changes E.InputNo alone; the entry gets the number when Set is pressed.
            buttonStates();
        } else if (ax == 4 && E.InputNoMax && bx >= E.InputNoMin && bx <= E.InputNoMax)
            E.InputNo = (int)bx;
        return 0;
    case LMSG_BTNSEL: {
        if (E.IsStored || !ax)
            return 0;
        const std::string path = (const char*)ax;
        const std::string local = LOCAL_OFF;
        if (path.compare(0, local.size(), local) != 0)
            return 0;
        const std::string b = path.substr(local.size());
        if (b == "Exit") {
            // Exit drops the edits without a question: the flag is cleared, the list freed and the
            // work file deleted before the page changes.
            GL_Macro_Offline_Store = 0;
            pmr_free(E.list);
            E.cur = nullptr;
            board_remove(PanelPath(MacroEditFile));
            GL_CreatePage = GL_PrevPage;
            return 0;
        }
        // Raised for every button but Exit; a successful store or Exit clears it.
        GL_Macro_Offline_Store = 1;
        if (b == "InsertBefore")
            insertEmpty(false);
        else if (b == "Append")
            insertEmpty(true);
        else if (b == "Delete")
            deleteCurrent();
        else if (b == "Set")
            set();
        else if (b == "Store")
            askStore(0);
        return 0;
    }
    // The requested page is remembered while the operator is asked. Further requests are ignored
    // until the question is answered, because Create_PaneID stays set.
    case LMSG_PAGECHANGEREQ:
        // The page itself asked for again (a status change) is no leaving.
        if ((PageId)ax == 0x71420003 || E.Create_PaneID)
            return 0;
        GL_Macro_Offline_ChangePageID = (PageId)ax;
        E.Create_PaneID = PaneYesNo_Create("Off Line Edit", 1,
                                           "Do you want to store the current macro and\nto change the menu?");
        return 0;
    case LMSG_PANEQUIT:
        // Answers to other panes are ignored. 1 means yes and opens the Store window, with
        // PaneQuit set so that incomplete entries are handled.
        if (E.Create_PaneID && ax == E.Create_PaneID) {
            E.Create_PaneID = 0;
            if (bx == 1) {
                askStore(1);
            } else if (OmoteChange) {
                OmoteFlag = !OmoteFlag;
                OmoteChange = 0;
            }
        }
        return 0;
    default: return 0;
    }
}

}  // namespace

int MacroOffline_Entries() { return E.list.count; }
// The pointer belongs to the page's list and is no longer valid once that entry is deleted or the
// page closes.
const PanelMacroEvent* MacroOffline_Entry(int i) { return nth(i); }
int MacroOffline_Group() { return E.GroupButtonIdx; }

ProcDef pc_macro_offline_edit = {offlineProc, offlineCreate};

// Ties the button, list and knob tables and the two handlers to the page; offlineProc finds its
// widgets by the ids in those tables.
const PageRecord PageRows_MacroOffline[] = {
    PAGE_ROW(0x71420003, PAGE_NAMES("File", "Shotbox, Macro", "Macro", "File Edit", "Off Line Edit"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_file_sub, 0x71420000), PAGE_SLOT(OBJ_BT, bt_macro_offline_edit, 0),
                        PAGE_SLOT(OBJ_LS, ls_macro_offline_edit, 0), PAGE_SLOT(OBJ_NB, nb_macro_offline_edit, 0),
                        PAGE_SLOT(OBJ_PC, &pc_macro_offline_edit, 0))),
    PAGE_ROWS_END,
};
