// Engineering Setup > Router/Tally > Wiring, Tally Enable and Tally Copy with their New and
// Modify sub-pages.
#include "pages/rttlysetup/tables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/message.h"
#include "base/netlink.h"
#include "base/tallyparse.h"
#include "pages/rttlysetup/rttly_shared.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/rows.h"
#include "widgets/pagekit.h"

// Shows three tables that arrive line by line over a subscription (wirings, tally enables and
// tally copies) and sends the operator's changes back as "put" commands. On a list page the proc
// hands a line to its RtTly_...Line parser, which finds or claims a row by key, fills it, points
// the list's cells at it and calls stored(). New and Modify edit records of their own, so a table
// changes only through list lines and Sort, not through Execute or Delete. The selection lives
// beside its table and outlasts the list page, which is how a Modify page knows its row.
#define RT "Engineering Setup@Router/Tally"
#define WIRING RT "@Wiring"
#define ENBL RT "@Tally Enable"
#define COPY RT "@Tally Copy"

WiringRecord Wiring[RTTLY_WIRING_ROWS];
// g_wiring works on these two through pointers. Setting WiringMax here without clearing
// g_wiring.index would leave keys that point at rows no longer in use.
int WiringMax = 0, WiringSelect = 0;
// Row 0 is the destination and row 1 the source, here and in WiringModify.
WiringNewRow WiringNew[2];
WiringModifyRow WiringModify[2];

TallyEnableRecord TlyEnbl[RTTLY_ENABLE_ROWS];
int TlyEnblMax = 0, TlyEnblSelect = 0;
// The address of TlyEnblNew also tells the pages apart: enableEdit compares its record pointer
// with it to choose the command.
TallyEnableRecord TlyEnblNew, TlyEnblModify;

TallyCopyRecord TlyCopy[RTTLY_COPY_ROWS];
int TlyCopyMax = 0, TlyCopySelect = 0;
// Row 0 is the block or address copied from, row 1 the one copied to, here and in TlyCopyModify.
TallyCopyNewRow TlyCopyNew[2];
TallyCopyModifyRow TlyCopyModify[2];

// ================================================================ tables

// Headers and widths come as parenthesised lists.
#define RTTLY_LIST(columns, headers, widths) \
    LS_ROW(1, columns, 15, 100, 76, LS_COLS headers, LS_COLS widths, LS_COLS(1, 999), 0, 1, 0, 76, 428, 0)
#define RTTLY_EDIT(columns, rows, headers, widths) \
    LS_ROW(1, columns, rows, 100, 76, LS_COLS headers, LS_COLS widths, LS_COLS(1, 999), 0, 1, 1, 0, 0, 0)
#define RTTLY_NEW(page) BT_JUMPTO(49, "New", nullptr, BT_RECT(112, 448, 196, 513), page)
#define RTTLY_MODIFY(page) BT_JUMPTO(50, "Modify", nullptr, BT_RECT(210, 448, 294, 513), page)
// "#*" is joined on by literal concatenation, so path has to be a string literal or a macro that
// yields one.
#define RTTLY_DELETE(path) BT_BUTTON(51, "Delete", nullptr, BTT_EXECUTE, BT_RECT(308, 448, 392, 513), path "#*")
// The sub-pages' create functions grey and disable Execute by its id 54, so the id must stay the
// same on all of them.
#define RTTLY_EXECUTE(path) BT_BUTTON(54, "Execute", nullptr, BTT_EXECUTE, BT_RECT(602, 448, 686, 513), path "#*")
// Knob ids 1 to 5 sit on the panel's knobs 0 to 4.
#define RTTLY_KNOB_AT(id, place, caption, max) NB_ROW(id, caption, NBF_INT, 1, max, "Panel@Common@Knob" #place, 10)

ListDef ls_engsetup_rttly_wiring[] = {
    RTTLY_LIST(5, ("Wiring #", "Destination", "Level", "Source", "Level"), (80, 150, 85, 150, 85)),
    LS_END,
};
ButtonDef bt_engsetup_rttly_wiring[] = {
    RTTLY_NEW("73630001"),
    RTTLY_MODIFY("73630002"),
    RTTLY_DELETE("LOCAL@" WIRING "@Delete"),
    BT_BUTTON(52, "Sort", nullptr, BTT_EXECUTE, BT_RECT(406, 448, 490, 513), "LOCAL@" WIRING "@Sort#*"),
    BT_END,
};
// The maximum of 1 is only a start: listEntered sets the range to the rows in use and stored()
// widens it as lines arrive.
KnobDef nb_engsetup_rttly_wiring[] = {
    RTTLY_KNOB_AT(1, 0, "Wiring No", 1),
    NB_END,
};

ListDef ls_engsetup_rttly_wiring_new[] = {
    RTTLY_EDIT(4, 2, ("", "From", "To", "Level"), (150, 80, 80, 80)),
    LS_END,
};
ButtonDef bt_engsetup_rttly_wiring_new[] = {
    RTTLY_EXECUTE("LOCAL@" WIRING "@New@Execute"),
    BT_END,
};
// There is no knob for the source's last address: the source block takes its length from the
// destination block.
KnobDef nb_engsetup_rttly_wiring_new[] = {
    RTTLY_KNOB_AT(1, 0, "Destination\n(From)", 1024),
    RTTLY_KNOB_AT(2, 1, "Destination\n(To)", 1024),
    RTTLY_KNOB_AT(3, 2, "Destination\n(Level)", 8),
    RTTLY_KNOB_AT(4, 3, "Source\n(From)", 1024),
    RTTLY_KNOB_AT(5, 4, "Source\n(Level)", 8),
    NB_END,
};

ListDef ls_engsetup_rttly_wiring_modify[] = {
    RTTLY_EDIT(3, 2, ("", "Address", "Level"), (150, 100, 80)),
    LS_END,
};
ButtonDef bt_engsetup_rttly_wiring_modify[] = {
    RTTLY_EXECUTE("LOCAL@" WIRING "@Modify@Execute"),
    BT_END,
};
KnobDef nb_engsetup_rttly_wiring_modify[] = {
    RTTLY_KNOB_AT(1, 0, "Destination\n(Address)", 1024),
    RTTLY_KNOB_AT(2, 1, "Destination\n(Level)", 8),
    RTTLY_KNOB_AT(3, 2, "Source\n(Address)", 1024),
    RTTLY_KNOB_AT(4, 3, "Source\n(Level)", 8),
    NB_END,
};

ListDef ls_engsetup_rttly_tlyenbl[] = {
    RTTLY_LIST(6, ("Enbl #", "Destination", "Level", "Tally Type", "Enable", "Input #"), (80, 120, 80, 80, 110, 80)),
    LS_END,
};
ButtonDef bt_engsetup_rttly_tlyenbl[] = {
    RTTLY_NEW("73640001"),
    RTTLY_MODIFY("73640002"),
    RTTLY_DELETE("LOCAL@" ENBL "@Delete"),
    BT_END,
};
KnobDef nb_engsetup_rttly_tlyenbl[] = {
    RTTLY_KNOB_AT(1, 0, "Enable No", 1),
    NB_END,
};

#define ENBL_EDIT_LIST                                                                                   \
    RTTLY_EDIT(5, 1, ("Address", "Level", "Tally Type", "Enable", "Input #"), (120, 100, 100, 120, 100)), LS_END
// prefix has to be the same text as the prefix of the page's EnableEditor, since enableEdit
// recognises a press by comparing the path with it.
#define ENBL_EDIT_BUTTONS(prefix)                                                                                 \
    BT_BUTTON(33, "Enable", "Tally Enable", BTT_SELECT, BT_RECT(112, 360, 196, 425), prefix "@Tally Enable#Enable"), \
        BT_BUTTON(34, "Disable", "Tally Enable", BTT_SELECT, BT_RECT(210, 360, 294, 425),                       \
                  prefix "@Tally Enable#Disable"),                                                              \
        BT_BUTTON(35, "Tally Input", "Tally Enable", BTT_SELECT, BT_RECT(308, 360, 392, 425),                   \
                  prefix "@Tally Enable#Tally Input"),                                                          \
        BT_BUTTON(49, "DCU1", "Tally Input", BTT_SELECT, BT_RECT(112, 448, 196, 513), prefix "@Tally Input#DCU1"),  \
        BT_BUTTON(50, "DCU2", "Tally Input", BTT_SELECT, BT_RECT(210, 448, 294, 513), prefix "@Tally Input#DCU2"),  \
        RTTLY_EXECUTE(prefix "@Execute"), BT_END
// Id 4 and its place are left out, so the input port is knob 5. enableEdit and the create
// functions rely on the ids 1, 2, 3 and 5.
#define ENBL_EDIT_KNOBS                                                                            \
    RTTLY_KNOB_AT(1, 0, "Destination\nAddress", 1024), RTTLY_KNOB_AT(2, 1, "Destination\nLevel", 8), \
        RTTLY_KNOB_AT(3, 2, "Tally Type", 16), RTTLY_KNOB_AT(5, 4, "Input Port", 102), NB_END

ListDef ls_engsetup_rttly_tlyenbl_new[] = {ENBL_EDIT_LIST};
ButtonDef bt_engsetup_rttly_tlyenbl_new[] = {ENBL_EDIT_BUTTONS("LOCAL@" ENBL "@New")};
KnobDef nb_engsetup_rttly_tlyenbl_new[] = {ENBL_EDIT_KNOBS};
ListDef ls_engsetup_rttly_tlyenbl_modify[] = {ENBL_EDIT_LIST};
ButtonDef bt_engsetup_rttly_tlyenbl_modify[] = {ENBL_EDIT_BUTTONS("LOCAL@" ENBL "@Modify")};
KnobDef nb_engsetup_rttly_tlyenbl_modify[] = {ENBL_EDIT_KNOBS};
#undef ENBL_EDIT_KNOBS
#undef ENBL_EDIT_BUTTONS
#undef ENBL_EDIT_LIST

ListDef ls_engsetup_rttly_tlycopy[] = {
    RTTLY_LIST(3, ("Copy #", "From Source", "To Source"), (100, 150, 150)),
    LS_END,
};
ButtonDef bt_engsetup_rttly_tlycopy[] = {
    RTTLY_NEW("73650001"),
    RTTLY_MODIFY("73650002"),
    RTTLY_DELETE("LOCAL@" COPY "@Delete"),
    BT_END,
};
KnobDef nb_engsetup_rttly_tlycopy[] = {
    RTTLY_KNOB_AT(1, 0, "Copy No", 1),
    NB_END,
};
ListDef ls_engsetup_rttly_tlycopy_new[] = {
    RTTLY_EDIT(3, 2, ("", "From", "To"), (150, 100, 100)),
    LS_END,
};
ButtonDef bt_engsetup_rttly_tlycopy_new[] = {
    RTTLY_EXECUTE("LOCAL@" COPY "@New@Execute"),
    BT_END,
};
KnobDef nb_engsetup_rttly_tlycopy_new[] = {
    RTTLY_KNOB_AT(1, 0, "Copy From\n(From)", 1024),
    RTTLY_KNOB_AT(2, 1, "Copy From\n(To)", 1024),
    RTTLY_KNOB_AT(3, 2, "Copy To\n(From)", 1024),
    RTTLY_KNOB_AT(4, 3, "Copy To\n(To)", 1024),
    NB_END,
};
ListDef ls_engsetup_rttly_tlycopy_modify[] = {
    RTTLY_EDIT(2, 2, ("", "Address"), (150, 150)),
    LS_END,
};
ButtonDef bt_engsetup_rttly_tlycopy_modify[] = {
    RTTLY_EXECUTE("LOCAL@" COPY "@Modify@Execute"),
    BT_END,
};
KnobDef nb_engsetup_rttly_tlycopy_modify[] = {
    RTTLY_KNOB_AT(1, 0, "Copy From", 1024),
    RTTLY_KNOB_AT(2, 1, "Copy To", 1024),
    NB_END,
};
#undef RTTLY_KNOB_AT
#undef RTTLY_EXECUTE
#undef RTTLY_DELETE
#undef RTTLY_MODIFY
#undef RTTLY_NEW
#undef RTTLY_EDIT
#undef RTTLY_LIST

// ================================================================ shared steps

namespace {

// The third value has to be the row count of the table itself, because place() hands out row
// numbers up to it and the parsers write there without a further check.
RtTlyRows g_wiring{&WiringMax, &WiringSelect, RTTLY_WIRING_ROWS, {}};
RtTlyRows g_enable{&TlyEnblMax, &TlyEnblSelect, RTTLY_ENABLE_ROWS, {}};
RtTlyRows g_copy{&TlyCopyMax, &TlyCopySelect, RTTLY_COPY_ROWS, {}};
// Shared by the three list pages. Leaving one drops whatever is subscribed here, so a page has to
// be left before the next one subscribes.
EngSetupSubs g_subs;

// The size comes from the field's type, so a plain pointer does not compile here. Null text is
// stored as an empty field.
template <size_t N>
void put(char (&field)[N], const char* text)
{
    qlx_strncpy(field, text ? text : "", N);
}
template <size_t N>
void putNumber(char (&field)[N], int v)
{
    put(field, std::to_string(v).c_str());
}
// Empty or non-numeric text gives 0, which is what a Modify page without a row passes to its
// knobs.
int num(const char* text) { return text ? atoi(text) : 0; }

bool isKill(const char* value) { return value && strcmp(value, "KILL") == 0; }

// A wiring is identified by its source side. The comma keeps pairs apart: without it address 1
// with level "23" and address 12 with level "3" would both give "123". The level is compared as
// text, so "1" and "01" are different keys.
std::string wiringKey(int address, const char* level) { return std::to_string(address) + "," + level; }


// The knobs of a locked sub-page leave the knob column, one pop a knob.
void lockKnobs(int count)
{
    if (!EngSetup_Locked())
        return;
    // count has to equal the rows of the page's knob table, for instance 5 in Wiring New and 2 in
    // Tally Copy Modify.
    for (int i = 0; i < count; ++i)
        NB_PopTable();
}

// A list page's handling of the list's and the knob's selection. True when it took the message.
bool selection(RtTlyRows& rows, int type, MsgArg ax, MsgArg bx)
{
    // List and knob both have id 1, so the message type tells them apart. bx is a row from 0 for
    // the list but a value from 1 for the knob.
    if (type == LMSG_LISTSEL && (int)ax == 1) {
        rows.listSelect((int)bx);
        return true;
    }
    if (type == LMSG_KNOBVAR && (int)ax == 1) {
        rows.knobSelect((int)bx);
        return true;
    }
    return false;
}

// Delete: the list's now line becomes the selection; the command for a row in use, else nothing.
int deleteRow(RtTlyRows& rows)
{
    *rows.select = LS_GetNowLine(1);
    // Gives -1 when the now line is no row in use, so callers must test the result before indexing
    // the table.
    return rows.current();
}

// The list's cells of one row pointed at the table's fields.
void pointCells(int row, std::initializer_list<const char*> fields)
{
    // The first field lands in column 0, so the fields must be given in the order of the list's
    // headers.
    int c = 0;
    for (const char* f : fields)
        LS_SetData(1, c++, row, f);
}

// Entering a list page: the rows kept from the last visit shown (the daemon's "KILL" and full
// list replace them), the knob over them and on the selected row, the edits greyed while locked,
// the list subscribed.
void listEntered(RtTlyRows& rows, void (*cells)(int row), std::initializer_list<int> locked, const char* path)
{
    for (int r = 0; r < *rows.max; ++r)
        cells(r);
    LS_SetNData(1, *rows.max);
    // An empty table gets the range 1 to 1 rather than 1 to 0.
    NB_SetMinMax(1, 1, *rows.max > 0 ? *rows.max : 1);
    // The selection can be -1 after a knob turn on an empty table, or lie past the end of a
    // shorter list. Then neither the now line nor the knob is set.
    if (rows.current() >= 0) {
        LS_SetNowLine(1, *rows.select);
        NB_SetVar(1, *rows.select + 1);
    }
    EngSetup_LockButtons(locked);
    // Subscribing comes last, when the old rows, the range and the selection are in place for the
    // first new line to replace. The path goes through "%s" so that it is not itself read as a
    // format.
    g_subs.add("%s", path);
}

}  // namespace

// ================================================================ Wiring

namespace {
void wiringCells(int r)
{
    const WiringRecord& w = Wiring[r];
    // The destination is shown before the source, although the record is keyed by its source and
    // the incoming line puts the source first.
    pointCells(r, {w.number, w.destination_name, w.destination_level, w.source_name, w.source_level});
}
}  // namespace

// Takes six fields: source address, name and level, then destination address, name and level. With
// source address 12 and level "1" the key is "12,1": a later line with that key overwrites the
// same row, a new key takes the next free one. Returns the row, or -1 for "KILL", a null or short
// line, and a new key in a full table.
int RtTly_WiringLine(const char* value)
{
    if (isKill(value)) {
        g_wiring.kill();
        return -1;
    }
    // The parser is given an empty text in place of null, so the null test can wait until the next
    // statement.
    tallyparse::Fields f(value ? value : "", 6);
    if (!value || f.n < 6)
        return -1;
    const int source = atoi(f.f[0]);
    // The level is cut to the record's field size before the key is made. A key made from the
    // uncut text could differ from the one that reindex() builds from the stored record after a
    // sort, and the same wiring would then take a second row.
    char level[sizeof Wiring[0].source_level];
    put(level, f.f[2]);
    bool fresh = false;
    const int r = g_wiring.place(wiringKey(source, level), &fresh);
    if (r < 0)
        return -1;
    WiringRecord& w = Wiring[r];
    // The number shown is the row's position plus one; the line itself carries none.
    putNumber(w.number, r + 1);
    w.source_address = source;
    put(w.source_name, f.f[1]);
    put(w.source_level, level);
    w.destination_address = atoi(f.f[3]);
    put(w.destination_name, f.f[4]);
    put(w.destination_level, f.f[5]);
    wiringCells(r);
    // Comes after the fields and cells are set, because it redraws the list and may put the now
    // line on this row.
    g_wiring.stored(r);
    return r;
}

// Orders the rows by destination level and then destination address. Row numbers are sorted first
// and the records are then copied through a second table, so Wiring is not overwritten while it is
// still being read. Both tables are static, so two calls must not overlap.
void RtTly_WiringSort()
{
    // A fixed order table and copy: the sort needs no allocation, so it cannot stop half way.
    static int order[RTTLY_WIRING_ROWS];
    static WiringRecord sorted[RTTLY_WIRING_ROWS];
    const int n = WiringMax;
    // One number for both criteria: level 2 with address 5 gives 1 * 1024 + 4 = 1028, after all
    // 1024 addresses of level 1. The limits keep an odd value inside its level's span: address
    // 3000 counts as 1023, and an empty level sorts as level 1.
    auto key = [](const WiringRecord& w) {
        const int level = std::min(std::max(atoi(w.destination_level) - 1, 0), 7);
        const int address = std::min(std::max(w.destination_address - 1, 0), 1023);
        return level * 1024 + address;
    };
    for (int i = 0; i < n; ++i)
        order[i] = i;
    // Stable, so rows with the same level and address keep the order they had.
    std::stable_sort(order, order + n, [&](int a, int b) { return key(Wiring[a]) < key(Wiring[b]); });
    for (int i = 0; i < n; ++i)
        sorted[i] = Wiring[order[i]];
    memcpy(Wiring, sorted, sizeof(WiringRecord) * (size_t)n);
    // The index still maps the keys to the rows before the sort. Without this step the next line
    // for a wiring would overwrite whichever record now sits in its former row.
    g_wiring.reindex([](int r) { return wiringKey(Wiring[r].source_address, Wiring[r].source_level); });
}

namespace {

int wiring_create(int on)
{
    // Leaving drops the subscription but keeps the rows, which listEntered shows again on the next
    // visit.
    if (!on)
        return g_subs.removeAll();
    // Only Delete (51) and Sort (52) are greyed while locked. New and Modify still open, and their
    // own pages lock Execute.
    listEntered(g_wiring, wiringCells, {51, 52}, WIRING "@List");
    return 0;
}

int wiring_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (selection(g_wiring, type, ax, bx))
        return 0;
    if (type == MSG_TALLY && IsPath(ax, WIRING "@List")) {
        RtTly_WiringLine((const char*)bx);
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" WIRING "@Delete")) {
        // The row is not removed here: the command names the wiring by its key, and the table
        // changes when list lines arrive.
        const int r = deleteRow(g_wiring);
        if (r >= 0)
            Net_SendCommandFormat("put " WIRING "@Delete#%d,%s", Wiring[r].source_address, Wiring[r].source_level);
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" WIRING "@Sort")) {
        // Redraws waiting are served first.
        SendMessage(MSG_TICK, 0, 0, 0, 0);
        RtTly_WiringSort();
        // The cells still point at the same rows of Wiring, whose contents have changed places, so
        // a redraw is enough.
        LS_RedrawData(1);
    }
    return 0;
}

// ---- New ----

void wiringNewShow()
{
    // The cells point at the edit texts themselves, so a knob turn only has to rewrite the texts
    // and redraw.
    for (int r = 0; r < 2; ++r) {
        LS_SetData(1, 0, r, WiringNew[r].caption);
        LS_SetData(1, 1, r, WiringNew[r].From);
        LS_SetData(1, 2, r, WiringNew[r].To);
        LS_SetData(1, 3, r, WiringNew[r].Level);
    }
    LS_SetNData(1, 2);
    LS_RedrawData(1);
}

int wiringnew_create(int on)
{
    if (!on)
        return 0;
    // The record is filled anew on each entry, so edits left from an earlier visit are not carried
    // over.
    put(WiringNew[0].caption, "Destination");
    put(WiringNew[1].caption, "Source");
    for (auto& row : WiringNew) {
        put(row.From, "1");
        put(row.To, "1");
        put(row.Level, "1");
    }
    wiringNewShow();
    // Matches the "1" just put in the fields. There are five knobs for six numbers, as the
    // source's last address has none.
    for (int k = 1; k <= 5; ++k)
        NB_SetVar(k, 1);
    EngSetup_LockButtons({54});
    lockKnobs(5);
    return 0;
}

// The texts on show are the only state: they are read as numbers, changed and written back. Both
// blocks keep the same length. With the destination at 1-1 and the source at 1020, knob 2 turned
// to 10 makes the destination 1-10; the source would reach 1029 and is pushed back to 1015-1024.
void wiringnew_knobvar(int knob, int v)
{
    int df = num(WiringNew[0].From), dt = num(WiringNew[0].To), dl = num(WiringNew[0].Level);
    int sf = num(WiringNew[1].From), st = num(WiringNew[1].To), sl = num(WiringNew[1].Level);
    switch (knob) {
    case 1: df = v; break;
    case 2: dt = v; break;
    case 3: dl = v; break;
    // The source block moves as a whole, so its length still matches the destination's and the
    // latter needs no change.
    case 4: RtTly_BlockMove(&sf, &st, v); break;
    case 5: sl = v; break;
    default: return;
    }
    // Knob 3 passes through here too, but without effect: the ends are in order and the lengths
    // already agree.
    if (knob <= 3)
        RtTly_BlockFollow(&df, &dt, v, &sf, &st);
    putNumber(WiringNew[0].From, df);
    putNumber(WiringNew[0].To, dt);
    putNumber(WiringNew[0].Level, dl);
    putNumber(WiringNew[1].From, sf);
    putNumber(WiringNew[1].To, st);
    putNumber(WiringNew[1].Level, sl);
    LS_RedrawData(1);
    // Entry 0 is a filler, so that the knob id can be the index.
    const int values[6] = {0, df, dt, dl, sf, sl};
    // The knob being turned is left alone. The others are set because one turn can change several
    // numbers, as when knob 1 passes the destination's end or pushes the source start back.
    for (int k = 1; k <= 5; ++k)
        if (k != knob)
            NB_SetVar(k, values[k]);
}

int wiringnew_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == LMSG_KNOBVAR) {
        wiringnew_knobvar((int)ax, (int)bx);
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" WIRING "@New@Execute")) {
        // The source goes first, then the destination without its last address, which follows from
        // the equal lengths. Source 11-14 to destination 1-4, both on level 1, sends
        // "11,14,1,1,1".
        Net_SendCommandFormat("put " WIRING "@New#%s,%s,%s,%s,%s", WiringNew[1].From, WiringNew[1].To,
                              WiringNew[1].Level, WiringNew[0].From, WiringNew[0].Level);
        GL_CreatePage = RTTLY_WIRING_PAGE;
    }
    return 0;
}

// ---- Modify ----

int wiringmodify_create(int on)
{
    // Nothing to undo on leaving, as the sub-pages subscribe to nothing.
    if (!on)
        return 0;
    put(WiringModify[0].caption, "Destination");
    put(WiringModify[1].caption, "Source");
    // The row selected on the list page, or -1 when the selection is not on a row in use. Its
    // values are copied, so knob turns leave the table untouched.
    const int r = g_wiring.current();
    if (r >= 0) {
        putNumber(WiringModify[0].Address, Wiring[r].destination_address);
        put(WiringModify[0].Level, Wiring[r].destination_level);
        putNumber(WiringModify[1].Address, Wiring[r].source_address);
        put(WiringModify[1].Level, Wiring[r].source_level);
    } else {
        // No row to modify: nothing shown, nothing to send.
        for (auto& row : WiringModify) {
            put(row.Address, "");
            put(row.Level, "");
        }
    }
    for (int i = 0; i < 2; ++i) {
        LS_SetData(1, 0, i, WiringModify[i].caption);
        LS_SetData(1, 1, i, WiringModify[i].Address);
        LS_SetData(1, 2, i, WiringModify[i].Level);
    }
    LS_SetNData(1, 2);
    LS_RedrawData(1);
    NB_SetVar(1, num(WiringModify[0].Address));
    NB_SetVar(2, num(WiringModify[0].Level));
    NB_SetVar(3, num(WiringModify[1].Address));
    NB_SetVar(4, num(WiringModify[1].Level));
    // The page still opens without a row, but with Execute off.
    if (r < 0)
        BT_SetDisable(54, 1);
    EngSetup_LockButtons({54});
    lockKnobs(4);
    return 0;
}

int wiringmodify_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == LMSG_KNOBVAR) {
        // The four values are independent here: single addresses, so no block has to follow
        // another.
        const int knob = (int)ax, v = (int)bx;
        if (knob == 1)
            putNumber(WiringModify[0].Address, v);
        else if (knob == 2)
            putNumber(WiringModify[0].Level, v);
        else if (knob == 3)
            putNumber(WiringModify[1].Address, v);
        else if (knob == 4)
            putNumber(WiringModify[1].Level, v);
        LS_RedrawData(1);
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" WIRING "@Modify@Execute")) {
        // The knobs never write an empty text, so an empty source address means that the page
        // opened without a row.
        if (!*WiringModify[1].Address)
            return 0;
        // Source address and level go first, the same pair that keys the rows, then the
        // destination's.
        Net_SendCommandFormat("put " WIRING "@Modify#%s,%s,%s,%s", WiringModify[1].Address, WiringModify[1].Level,
                              WiringModify[0].Address, WiringModify[0].Level);
        GL_CreatePage = RTTLY_WIRING_PAGE;
    }
    return 0;
}

}  // namespace

// ================================================================ Tally Enable

namespace {

// Joins unit and port for display, "1" and "25" giving "1-25". It has to run after a change of
// either part, because the lists show only the joined text.
void enableInputText(TallyEnableRecord& e)
{
    const std::string text = std::string(e.input_dcu) + "-" + e.input_port;
    put(e.input, text.c_str());
}

void enableCells(int r)
{
    const TallyEnableRecord& e = TlyEnbl[r];
    // The list shows the destination's name, whereas the edit pages show its address.
    pointCells(r, {e.number, e.destination_name, e.level, e.tally_type, e.enable, e.input});
}

}  // namespace

// Takes eight fields: number, destination address, name and level, tally type, enable state, input
// unit and input port. The key is the number, so a line that gives an entry another destination
// updates its row instead of adding one. Returns the row or -1, as for a wiring line.
int RtTly_EnableLine(const char* value)
{
    if (isKill(value)) {
        g_enable.kill();
        return -1;
    }
    tallyparse::Fields f(value ? value : "", 8);
    if (!value || f.n < 8)
        return -1;
    // The number is cut to its field size before it serves as the key, so key and stored number
    // agree.
    char number[sizeof TlyEnbl[0].number];
    put(number, f.f[0]);
    bool fresh = false;
    const int r = g_enable.place(number, &fresh);
    if (r < 0)
        return -1;
    TallyEnableRecord& e = TlyEnbl[r];
    put(e.number, number);
    put(e.destination_address, f.f[1]);
    put(e.destination_name, f.f[2]);
    put(e.level, f.f[3]);
    put(e.tally_type, f.f[4]);
    put(e.enable, f.f[5]);
    put(e.input_dcu, f.f[6]);
    put(e.input_port, f.f[7]);
    enableInputText(e);
    enableCells(r);
    g_enable.stored(r);
    return r;
}

namespace {

int tlyenbl_create(int on)
{
    if (!on)
        return g_subs.removeAll();
    listEntered(g_enable, enableCells, {51}, ENBL "@List");
    return 0;
}

int tlyenbl_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (selection(g_enable, type, ax, bx))
        return 0;
    if (type == MSG_TALLY && IsPath(ax, ENBL "@List")) {
        RtTly_EnableLine((const char*)bx);
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" ENBL "@Delete")) {
        const int r = deleteRow(g_enable);
        // The number alone names the entry, and it is the one received in the line, not the row's
        // position.
        if (r >= 0)
            Net_SendCommandFormat("put " ENBL "@Delete#%s", TlyEnbl[r].number);
    }
    return 0;
}

// The New and Modify pages differ in their path's word, their record and what Execute sends.
struct EnableEditor {
    TallyEnableRecord* record;
    // Joined with a leaf by sub() to give the paths of the page's buttons.
    const char* prefix;  // "LOCAL@…@New" or "LOCAL@…@Modify"
};
const EnableEditor kEnableNew = {&TlyEnblNew, "LOCAL@" ENBL "@New"};
const EnableEditor kEnableModify = {&TlyEnblModify, "LOCAL@" ENBL "@Modify"};

// Returns a temporary, so its c_str() may be used only within the calling expression, as is done
// below.
std::string sub(const EnableEditor& ed, const char* leaf) { return std::string(ed.prefix) + "@" + leaf; }

void enableShow(const EnableEditor& ed)
{
    TallyEnableRecord& e = *ed.record;
    pointCells(0, {e.destination_address, e.level, e.tally_type, e.enable, e.input});
    LS_SetNData(1, 1);
    LS_RedrawData(1);
}

void enableLight(const EnableEditor& ed)
{
    EngSetup_Light(sub(ed, "Tally Enable").c_str(), ed.record->enable);
    // The stored unit is only the digit part, while the buttons carry "DCU1" and "DCU2", so the
    // prefix is put back for the comparison.
    const std::string dcu = std::string("DCU") + ed.record->input_dcu;
    EngSetup_Light(sub(ed, "Tally Input").c_str(), dcu.c_str());
}

// Shared last step of both create functions; the record has to be filled before it. row is false
// when there is nothing to modify, and Execute is then switched off.
void enableEntered(const EnableEditor& ed, bool row)
{
    enableShow(ed);
    enableLight(ed);
    if (!row)
        BT_SetDisable(54, 1);
    EngSetup_LockButtons({33, 34, 35, 49, 50, 54});
    // Four knobs, although their ids run up to 5.
    lockKnobs(4);
}

// Handles knobs and buttons for New and Modify alike; the editor supplies the record and the
// paths.
int enableEdit(const EnableEditor& ed, int type, MsgArg ax, MsgArg bx)
{
    TallyEnableRecord& e = *ed.record;
    if (type == LMSG_KNOBVAR) {
        const int knob = (int)ax, v = (int)bx;
        if (knob == 1)
            putNumber(e.destination_address, v);
        else if (knob == 2)
            putNumber(e.level, v);
        else if (knob == 3)
            put(e.tally_type, tlygroup_getname(v));
        else if (knob == 5)
            putNumber(e.input_port, v);
        else
            return 0;
        // Needed only after knob 5, harmless after the others, where it gives the same text.
        enableInputText(e);
        LS_RedrawData(1);
        return 0;
    }
    // bx is a plain number in a knob message but a pointer to the button's text here, so it is
    // tested for null and cast only past this point.
    if (type != LMSG_BTNSEL || !ax || !bx)
        return 0;
    const char* value = (const char*)bx;
    if (IsPath(ax, sub(ed, "Tally Enable").c_str())) {
        // The button's text, "Enable", "Disable" or "Tally Input", is stored as it stands and sent
        // in that form by Execute.
        put(e.enable, value);
        LS_RedrawData(1);
        EngSetup_Light(sub(ed, "Tally Enable").c_str(), value);
    } else if (IsPath(ax, sub(ed, "Tally Input").c_str())) {
        // Drops the three letters, so "DCU2" is stored as "2". A text of three characters or fewer
        // leaves the unit unchanged.
        if (strlen(value) > 3) {
            put(e.input_dcu, value + 3);
            enableInputText(e);
        }
        LS_RedrawData(1);
        EngSetup_Light(sub(ed, "Tally Input").c_str(), value);
    } else if (IsPath(ax, sub(ed, "Execute").c_str())) {
        // New sends six values and no number; Modify sends the same six with the entry's number in
        // front.
        if (ed.record == &TlyEnblNew) {
            Net_SendCommandFormat("put " ENBL "@New#%s,%s,%s,%s,%s,%s", e.destination_address, e.level, e.tally_type,
                                  e.enable, e.input_dcu, e.input_port);
        } else {
            // No control on the page edits the number, so an empty one means that there was no row
            // to modify. Nothing is sent and the page stays.
            if (!*e.number)
                return 0;
            Net_SendCommandFormat("put " ENBL "@Modify#%s,%s,%s,%s,%s,%s,%s", e.number, e.destination_address,
                                  e.level, e.tally_type, e.enable, e.input_dcu, e.input_port);
        }
        GL_CreatePage = RTTLY_ENABLE_PAGE;
    }
    return 0;
}

int tlyenblnew_create(int on)
{
    if (!on)
        return 0;
    TallyEnableRecord& e = TlyEnblNew;
    // Clears the number and the destination name too, which the lines below do not set.
    e = TallyEnableRecord{};
    put(e.destination_address, "1");
    put(e.level, "1");
    put(e.tally_type, "R1");
    put(e.enable, "Tally Input");
    put(e.input_dcu, "1");
    put(e.input_port, "1");
    enableInputText(e);
    // Knob 4 does not exist on this page. For the tally type, 1 stands for the "R1" set above.
    for (int k : {1, 2, 3, 5})
        NB_SetVar(k, 1);
    enableEntered(kEnableNew, true);
    return 0;
}

int tlyenblnew_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return enableEdit(kEnableNew, type, ax, bx); }

int tlyenblmodify_create(int on)
{
    if (!on)
        return 0;
    const int r = g_enable.current();
    TallyEnableRecord& e = TlyEnblModify;
    // No row to modify: an empty record, Execute off.
    e = r >= 0 ? TlyEnbl[r] : TallyEnableRecord{};
    // Skipped for an empty record, which would otherwise show a lone "-" as its input.
    if (r >= 0)
        enableInputText(e);
    NB_SetVar(1, num(e.destination_address));
    NB_SetVar(2, num(e.level));
    // The knob works on the type's index, so the name is turned back into it; a name that is none
    // of the sixteen gives 0.
    NB_SetVar(3, tlygroup_getnum(e.tally_type));
    NB_SetVar(5, num(e.input_port));
    enableEntered(kEnableModify, r >= 0);
    return 0;
}

int tlyenblmodify_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    return enableEdit(kEnableModify, type, ax, bx);
}

}  // namespace

// ================================================================ Tally Copy

namespace {
// The cells show names only; the addresses are kept in the record for the Modify page.
void copyCells(int r) { pointCells(r, {TlyCopy[r].number, TlyCopy[r].from_name, TlyCopy[r].to_name}); }
}  // namespace

// Takes five fields: number, then address and name of the source copied from, then address and
// name of the one copied to. Rows are keyed by the number, as in the Tally Enable table, and the
// return value follows the same rule.
int RtTly_CopyLine(const char* value)
{
    if (isKill(value)) {
        g_copy.kill();
        return -1;
    }
    tallyparse::Fields f(value ? value : "", 5);
    if (!value || f.n < 5)
        return -1;
    char number[sizeof TlyCopy[0].number];
    put(number, f.f[0]);
    bool fresh = false;
    const int r = g_copy.place(number, &fresh);
    if (r < 0)
        return -1;
    TallyCopyRecord& c = TlyCopy[r];
    put(c.number, number);
    put(c.from_address, f.f[1]);
    put(c.from_name, f.f[2]);
    put(c.to_address, f.f[3]);
    put(c.to_name, f.f[4]);
    copyCells(r);
    // Also moves the knob and the now line here if this is the selected row, which restores the
    // selection after "KILL" and a full list.
    g_copy.stored(r);
    return r;
}

namespace {

int tlycopy_create(int on)
{
    if (!on)
        return g_subs.removeAll();
    listEntered(g_copy, copyCells, {51}, COPY "@List");
    return 0;
}

int tlycopy_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (selection(g_copy, type, ax, bx))
        return 0;
    if (type == MSG_TALLY && IsPath(ax, COPY "@List")) {
        RtTly_CopyLine((const char*)bx);
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" COPY "@Delete")) {
        const int r = deleteRow(g_copy);
        if (r >= 0)
            Net_SendCommandFormat("put " COPY "@Delete#%s", TlyCopy[r].number);
    }
    return 0;
}

// ---- New ----

int tlycopynew_create(int on)
{
    if (!on)
        return 0;
    put(TlyCopyNew[0].caption, "Copy From");
    put(TlyCopyNew[1].caption, "Copy To");
    // Both blocks start as the single address 1, so they have equal length from the outset, which
    // tlycopynew_knobvar then keeps.
    for (int r = 0; r < 2; ++r) {
        put(TlyCopyNew[r].From, "1");
        put(TlyCopyNew[r].To, "1");
        LS_SetData(1, 0, r, TlyCopyNew[r].caption);
        LS_SetData(1, 1, r, TlyCopyNew[r].From);
        LS_SetData(1, 2, r, TlyCopyNew[r].To);
    }
    LS_SetNData(1, 2);
    LS_RedrawData(1);
    for (int k = 1; k <= 4; ++k)
        NB_SetVar(k, 1);
    EngSetup_LockButtons({54});
    lockKnobs(4);
    return 0;
}

// Keeps both blocks the same length, whichever is edited. Knobs 1 and 2 set the ends of the first
// block and the second follows; knob 3 moves the second as a whole; knob 4 sets its end and the
// first follows. From 1-1 and 1-1, knob 4 turned to 5 gives 1-5 for both.
void tlycopynew_knobvar(int knob, int v)
{
    int ff = num(TlyCopyNew[0].From), ft = num(TlyCopyNew[0].To);
    int tf = num(TlyCopyNew[1].From), tt = num(TlyCopyNew[1].To);
    switch (knob) {
    case 1: ff = v; break;
    case 2: ft = v; break;
    case 3:
        // The end moves by the same distance as the start, and has to be computed before tf is
        // overwritten.
        tt += v - tf;
        tf = v;
        break;
    case 4: tt = v; break;
    default: return;
    }
    if (knob <= 2) {
        RtTly_BlockFollow(&ff, &ft, v, &tf, &tt);
    } else {
        // Has to come before the follow step, which limits only the block it adjusts. A block 1-5
        // moved to 1022 would end at 1026 and becomes 1020-1024.
        if (tt > RTTLY_ADDRS) {
            tf += RTTLY_ADDRS - tt;
            tt = RTTLY_ADDRS;
        }
        // The roles are swapped, so the first block takes the second one's length. After knob 3
        // the lengths already agree; after knob 4 turned below the start, the second block becomes
        // the one address v and the first shrinks to its own start.
        RtTly_BlockFollow(&tf, &tt, v, &ff, &ft);
    }
    putNumber(TlyCopyNew[0].From, ff);
    putNumber(TlyCopyNew[0].To, ft);
    putNumber(TlyCopyNew[1].From, tf);
    putNumber(TlyCopyNew[1].To, tt);
    LS_RedrawData(1);
    const int values[5] = {0, ff, ft, tf, tt};
    for (int k = 1; k <= 4; ++k)
        if (k != knob)
            NB_SetVar(k, values[k]);
}

int tlycopynew_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == LMSG_KNOBVAR) {
        tlycopynew_knobvar((int)ax, (int)bx);
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" COPY "@New@Execute")) {
        // Both ends of both blocks are sent, unlike the Wiring command, which leaves out the
        // destination's last address.
        Net_SendCommandFormat("put " COPY "@New#%s,%s,%s,%s", TlyCopyNew[0].From, TlyCopyNew[0].To,
                              TlyCopyNew[1].From, TlyCopyNew[1].To);
        GL_CreatePage = RTTLY_COPY_PAGE;
    }
    return 0;
}

// ---- Modify ----

int tlycopymodify_create(int on)
{
    if (!on)
        return 0;
    put(TlyCopyModify[0].caption, "Copy From");
    put(TlyCopyModify[1].caption, "Copy To");
    const int r = g_copy.current();
    // The addresses' first five characters; no row to modify: nothing shown, Execute off.
    put(TlyCopyModify[0].Address, r >= 0 ? TlyCopy[r].from_address : "");
    put(TlyCopyModify[1].Address, r >= 0 ? TlyCopy[r].to_address : "");
    for (int i = 0; i < 2; ++i) {
        LS_SetData(1, 0, i, TlyCopyModify[i].caption);
        LS_SetData(1, 1, i, TlyCopyModify[i].Address);
    }
    LS_SetNData(1, 2);
    LS_RedrawData(1);
    NB_SetVar(1, num(TlyCopyModify[0].Address));
    NB_SetVar(2, num(TlyCopyModify[1].Address));
    if (r < 0)
        BT_SetDisable(54, 1);
    EngSetup_LockButtons({54});
    lockKnobs(2);
    return 0;
}

int tlycopymodify_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == LMSG_KNOBVAR) {
        const int knob = (int)ax;
        if (knob == 1 || knob == 2) {
            // Knob 1 edits row 0 and knob 2 row 1.
            putNumber(TlyCopyModify[knob - 1].Address, (int)bx);
            LS_RedrawData(1);
        }
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" COPY "@Modify@Execute")) {
        // The edit record holds no number, so the row is looked up again for it. Without a row in
        // use nothing is sent and the page stays.
        const int r = g_copy.current();
        if (r < 0)
            return 0;
        Net_SendCommandFormat("put " COPY "@Modify#%s,%s,%s", TlyCopy[r].number, TlyCopyModify[0].Address,
                              TlyCopyModify[1].Address);
        GL_CreatePage = RTTLY_COPY_PAGE;
    }
    return 0;
}

}  // namespace

// The records keep their contents; a count of 0 is what marks them unused. The indexes have to be
// emptied along with the counts, or place() would return old rows beyond the count as if they were
// in use.
void RtTly_Reset()
{
    WiringMax = TlyEnblMax = TlyCopyMax = 0;
    WiringSelect = TlyEnblSelect = TlyCopySelect = 0;
    g_wiring.index.clear();
    g_enable.index.clear();
    g_copy.index.clear();
}

// ================================================================ pages

ProcDef pc_engsetup_rttly_wiring = {wiring_proc, wiring_create};
// Sub-pages follow the same pattern as the list pages: the message handler first, then the
// function called with 1 on entry and 0 on leaving.
ProcDef pc_engsetup_rttly_wiring_new = {wiringnew_proc, wiringnew_create};
ProcDef pc_engsetup_rttly_wiring_modify = {wiringmodify_proc, wiringmodify_create};
ProcDef pc_engsetup_rttly_tlyenbl = {tlyenbl_proc, tlyenbl_create};
ProcDef pc_engsetup_rttly_tlyenbl_new = {tlyenblnew_proc, tlyenblnew_create};
ProcDef pc_engsetup_rttly_tlyenbl_modify = {tlyenblmodify_proc, tlyenblmodify_create};
ProcDef pc_engsetup_rttly_tlycopy = {tlycopy_proc, tlycopy_create};
ProcDef pc_engsetup_rttly_tlycopy_new = {tlycopynew_proc, tlycopynew_create};
ProcDef pc_engsetup_rttly_tlycopy_modify = {tlycopymodify_proc, tlycopymodify_create};

// name is pasted onto four prefixes, so wiring_new needs ls_, bt_, nb_ and
// pc_engsetup_rttly_wiring_new to exist. The remaining arguments complete the page's names after
// "Router/Tally".
#define RTTLY_ROW(id, frame, name, ...)                                                                           \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Engineering Setup", "Router/Tally", __VA_ARGS__), frame,                       \
                   PAGE_LS(ls_engsetup_rttly_##name), PAGE_BT(bt_engsetup_rttly_##name), PAGE_NB(nb_engsetup_rttly_##name), \
                   PAGE_PC(pc_engsetup_rttly_##name))

// A sub-page names its list page as parent and repeats that page's number, 3, 4 or 5. New rows
// have to go before PAGE_ROWS_END.
const PageRecord PageRows_RtTlyTables[] = {
    RTTLY_ROW(RTTLY_WIRING_PAGE, ENGSETUP_RTTLY_MAIN(3), wiring, "Wiring"),
    RTTLY_ROW(RTTLY_WIRING_NEW_PAGE, ENGSETUP_RTTLY_SUB(RTTLY_WIRING_PAGE, 3), wiring_new, "Wiring", "New"),
    RTTLY_ROW(RTTLY_WIRING_MODIFY_PAGE, ENGSETUP_RTTLY_SUB(RTTLY_WIRING_PAGE, 3), wiring_modify, "Wiring", "Modify"),
    RTTLY_ROW(RTTLY_ENABLE_PAGE, ENGSETUP_RTTLY_MAIN(4), tlyenbl, "Tally Enable"),
    RTTLY_ROW(RTTLY_ENABLE_NEW_PAGE, ENGSETUP_RTTLY_SUB(RTTLY_ENABLE_PAGE, 4), tlyenbl_new, "Tally Enable", "New"),
    RTTLY_ROW(RTTLY_ENABLE_MODIFY_PAGE, ENGSETUP_RTTLY_SUB(RTTLY_ENABLE_PAGE, 4), tlyenbl_modify, "Tally Enable",
              "Modify"),
    RTTLY_ROW(RTTLY_COPY_PAGE, ENGSETUP_RTTLY_MAIN(5), tlycopy, "Tally Copy"),
    RTTLY_ROW(RTTLY_COPY_NEW_PAGE, ENGSETUP_RTTLY_SUB(RTTLY_COPY_PAGE, 5), tlycopy_new, "Tally Copy", "New"),
    RTTLY_ROW(RTTLY_COPY_MODIFY_PAGE, ENGSETUP_RTTLY_SUB(RTTLY_COPY_PAGE, 5), tlycopy_modify, "Tally Copy", "Modify"),
    PAGE_ROWS_END,
};
#undef RTTLY_ROW
