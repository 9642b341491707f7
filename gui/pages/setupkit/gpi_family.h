#pragma once
// The GPI Input page of a unit family (the switcher's, the effects units'): its flow written
// once. list 1 holds the entries (8 to a port), list 2 the actions of the edited entry's table;
// knob 1 is the port, 2 the entry's number, 3 the action and 4 the register. A Target or Trigger
// Type button changes the edited copy and the table it reads from; Action Set checks the copy and
// sends it. A family names its records, paths, action tables and model rules in a GpiInFamily;
// only the flow is here.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/message.h"
#include "pages/setupkit/gpi_page.h"
#include "pages/setupkit/gpi_unit.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

// The two knob sets of a GPI Input page, without and with Reg No (1 to regMax): Port, No and
// Action (1 to actions).
#define GPI_IN_KNOB_ROWS(actions)                                                        \
    NB_ROW(1, "Port", NBF_INT, 1, 8, "Panel@Common@Knob0", 10), NB_ROW(2, "No", NBF_INT, 1, 8, "Panel@Common@Knob1", 10), \
        NB_ROW(3, "Action", NBF_INT, 1, actions, "Panel@Common@Knob2", 10)
#define GPI_IN_KNOB_SETS(noreg, reg, actions, regMax)                            \
    KnobDef noreg[] = {GPI_IN_KNOB_ROWS(actions), NB_END};                      \
    KnobDef reg[] = {GPI_IN_KNOB_ROWS(actions), NB_ROW(4, "Reg No", NBF_INT, 1, regMax, "Panel@Common@Knob3", 10), NB_END}

// list 2 shows the actions of table, its line on action (the first line without one there).
void GpiPage_ShowActions(SwrGpiActCell* cells, int max, int* actNum, int* line2, GpiInputAction* table,
                         const GpiInputAction* action);

struct GpiInFamily {
    // The records: every entry (ports x 8) and the edited copy.
    SwrGpiInRecord* entries;
    SwrGpiInRecord* edited;
    int ports;
    // list 2's cells, how many there are and how many show, the line on list 2, the line on
    // list 1 (where the family keeps it).
    SwrGpiActCell* cells;
    int maxCells;
    int* actNum;
    int* line2;
    int* (*line1)();
    // Positions on list 2 above this keep the knob set.
    int lastKnobPos;
    // The knob sets without and with Reg No, the one shown, the highest register.
    KnobDef* noReg;
    KnobDef* reg;
    const KnobDef** nowKnob;
    int regMax;

    // The paths: the page's own (tallies hold it) and its LOCAL button head.
    const char* (*root)();
    const char* (*local)();
    // How a button message's path is matched against "<local>@<button>", and what every
    // button path of the page holds (null: any path is tried).
    GpiButtonMatch match;
    const char* (*scope)();

    // The model rules: whether a target name is one of the page's, the table of a target and
    // trigger pair, a tally into the records (false when none of the page's; the entries it
    // touched: count from first, and whether it was a trigger type), the port's lines after
    // the checks of Action Set (trig the trigger's place among the five), the Action Set button
    // state, the subscriptions ("add" or "remove").
    bool (*targetKnown)(const char* name);
    GpiInputAction* (*tableFor)(const char* target, const char* trigger);
    bool (*take)(const char* path, const char* value, int* first, int* count, bool* trigger);
    void (*send)(const SwrGpiInRecord& t, int trig);
    void (*greyOut)();
    void (*subscribe)(const char* verb);

    // Steps of a family (each may be null): before the page fills its lists, once it has
    // subscribed, after a tally went into list 1 (in place of the kit's reload of the edited
    // entry when the line's entry was touched), after a Target or Trigger Type button.
    void (*prepare)();
    void (*opened)();
    void (*tallied)(int first, int count, bool affected, bool trigger, const char* value);
    void (*chosen)();
    // A button of the family's own after the kit's (suffix null: none).
    GpiPageButton extra;

    // The rules where the families differ.
    bool regShownWithRegKnob;  // Reg No shows only while the knob set with it is up
    bool regKnobChecked;       // knob 4 takes only 1 to regMax
    bool targetAfresh;         // another target starts the action afresh, the table alike
    bool greyAfterSet;         // Action Set ends with the Action Set button state
    bool greyAfterPortKnob;    // knobs 1 and 2 end with the Action Set button state
};

// The GPI pages whose records are list 1's lines one for one (the device control units' inputs
// and outputs, the panel's ports), each record with its own numbers and action cells. The kit
// runs the flow: a tally into a record redraws its line and reloads the edited copy when it is
// the line's; list 1 or knob 1 moves the line and loads its record; list 2 or knob 2 picks an
// action; the buttons go Action Set, the execute button, the target or source group, the trigger
// types; Action Set lists what is missing or sends. A family names its records, paths, action
// cells and model rules.
struct GpiRowFamily {
    int rows;     // list 1's lines, one a record
    int* line1;   // the edited record's line
    int* line2;   // list 2's line, -1 none
    int (*actions)();  // the actions list 2 shows
    // The LOCAL head of the buttons, the execute button besides Action Set (H/L Set, Test Fire),
    // the select group of the target or source and the trigger types.
    const char* local;
    GpiPageButton extra;
    GpiPageButton choice;
    GpiPageButton trigger;

    // The model rules: record i as nothing has told it and its line of list 1; the tallies
    // besides the records' (may be null; true when one was taken); a tally into a record (its index, -1 for
    // none of the page's) and, may be null, what follows one into another line's record; the
    // edited copy from the line's record (previous the line before, viaKnob when knob 1 moved
    // it); list 2's row picked (viaKnob by knob 2); a knob past 2; what Action Set misses
    // (false: it does nothing) and its lines; the subscriptions ("add" or "remove"); the rest
    // of the page's opening, once its records are reset, before it subscribes and (may be null)
    // once it has.
    void (*reset)(int i);
    void (*row)(int i);
    bool (*other)(const char* path, const char* value);
    int (*take)(const char* path, const char* value);
    void (*elsewhere)();
    void (*load)(int previous, bool viaKnob);
    void (*pick)(int row, bool viaKnob);
    void (*knobOther)(int id, int v);
    bool (*needs)(char* missing, int size);
    void (*send)();
    void (*subscribe)(const char* verb);
    void (*opening)();
    void (*opened)();

    // The rules where the families differ.
    const char* caption;  // of the "Please set" message
    const char* please;   // its first words
    bool knobSkipsLine;   // knob 1 on the line's own number does nothing
};

// One message of the family's page.
int GpiRow_Proc(const GpiRowFamily& f, int type, MsgArg ax, MsgArg bx);
// The page opened (on) or closed.
int GpiRow_Create(const GpiRowFamily& f, int on);

// One message of the family's GPI Input page.
int GpiIn_Proc(const GpiInFamily& f, int type, MsgArg ax, MsgArg bx);
// The page opened (on) or closed.
int GpiIn_Create(const GpiInFamily& f, int on);
// The edited copy of entry r (0-based) with its action list, buttons and knobs.
void GpiIn_Load(const GpiInFamily& f, int r);
// Action Set of a record: the "Please Set …" and "Reg No. Illegal." checks, then the family's lines.
void GpiIn_ActionSet(const GpiInFamily& f, const SwrGpiInRecord& t);

// The GPI Output page of a unit family: list 1 holds the outputs, list 2 the actions of the
// edited output's table; knob 1 is the output, 2 the action, the others the family's. A Source
// or Trigger Type button changes the edited copy and its table; Action Set checks the copy and
// sends it. Rec is the family's output record (port, trigger, source, action, table, reg).
template <class Rec>
struct GpiOutFamily {
    // The records (rows of list 1; the first ports of them are outputs) and the edited copy.
    Rec* records;
    Rec* edited;
    int rows;
    int ports;
    // list 2's cells, how many there are and how many show, the line on list 2.
    SwrGpiActCell* cells;
    int maxCells;
    int* actNum;
    int* line2;

    // The paths, how a button path is matched and what every button path of the page holds
    // (null: any).
    const char* (*root)();
    const char* (*local)();
    GpiButtonMatch match;
    const char* (*scope)();

    // The model rules: the page's sources and triggers, the table of a pair, a tally into the
    // records (false when none of the page's; *port the output, 0-based), what a record holds
    // after the kit's reset besides its port and blanks (may be null), a record shown on list 1, the edited copy's lights and knobs, a knob of the family's own (past
    // knob 2), what Action Set misses (appended with GpiAction_Need), its lines, the
    // subscriptions ("add" or "remove"), the page's knob set and lines as it opens.
    bool (*sourceKnown)(const char* name);
    bool (*triggerKnown)(const char* name);
    GpiInputAction* (*tableFor)(const char* source, const char* trigger);
    bool (*take)(const char* path, const char* value, int* port);
    void (*reset)(Rec& r);
    void (*row)(int i);
    void (*light)();
    void (*knobs)();
    void (*knobOther)(int id, int v);
    void (*needs)(const Rec& t, char* missing, int size);
    void (*send)(const Rec& t);
    void (*subscribe)(const char* verb);
    void (*opening)();
    // A button of the family's own after the kit's (suffix null: none).
    GpiPageButton extra;

    // The rules where the families differ.
    bool unknownClears;  // a Source or Trigger Type not the page's drops the table, nothing else
    bool pickValidOnly;  // a list 2 line without an action changes nothing
};

namespace gpiout {

template <class Rec>
void list2(const GpiOutFamily<Rec>& f, GpiInputAction* table)
{
    *f.actNum = SwrGpi_ShowActList(f.cells, f.maxCells, table);
}

template <class Rec>
void list2Line(const GpiOutFamily<Rec>& f, int n)
{
    *f.line2 = n;
    GpiPage_SelectRow(2, n);
}

template <class Rec>
void load(const GpiOutFamily<Rec>& f, int r)
{
    if (r < 0 || r >= f.ports)
        return;
    Rec& t = *f.edited;
    t = f.records[r];
    GpiPage_ShowActions(f.cells, f.maxCells, f.actNum, f.line2, t.table, t.action);
    f.light();
    f.knobs();
}

// A Source or Trigger Type button: the edited table follows the pair.
template <class Rec>
void tableChange(const GpiOutFamily<Rec>& f)
{
    Rec& t = *f.edited;
    GpiInputAction* table = f.tableFor(t.source, t.trigger);
    if (table != t.table) {
        t.table = table;
        t.reg = 0;
        list2(f, table);
        list2Line(f, 0);
        t.action = *f.actNum ? f.cells[0].row : nullptr;
    }
    f.knobs();
}

template <class Rec>
void pick(const GpiOutFamily<Rec>& f, int n)
{
    const bool valid = n >= 0 && n < *f.actNum && f.cells[n].row;
    if (f.pickValidOnly && !valid)
        return;
    Rec& t = *f.edited;
    t.reg = 0;
    if (valid)
        t.action = f.cells[n].row;
    *f.line2 = n;
    f.knobs();
}

template <class Rec>
void choice(const GpiOutFamily<Rec>& f, bool source, const char* b)
{
    Rec& t = *f.edited;
    const bool known = source ? f.sourceKnown(b) : f.triggerKnown(b);
    if (!known && f.unknownClears) {
        t.table = nullptr;
        return;
    }
    char* field = source ? t.source : t.trigger;
    snprintf(field, sizeof t.source, "%s", known ? b : " ");
    EngSetup_Light((std::string(f.local()) + (source ? "@Source" : "@Trigger Type")).c_str(), b);
    tableChange(f);
}

template <class Rec>
void actionSet(const GpiOutFamily<Rec>& f)
{
    const Rec& t = *f.edited;
    char missing[128] = "";
    f.needs(t, missing, sizeof missing);
    if (GpiPage_PleaseSet("GPI Output", missing) || !t.action)
        return;
    f.send(t);
}

template <class Rec>
void tally(const GpiOutFamily<Rec>& f, const char* path, const char* value)
{
    if (!path || !value || strstr(path, "LOCAL") || strstr(path, "Panel@Common") || !strstr(path, f.root()))
        return;
    int port = -1;
    if (!f.take(path, value, &port))
        return;
    f.row(port);
    LS_RedrawData(1);
    if (port == LS_GetNowLine(1))
        load(f, port);
}

template <class Rec>
void button(const GpiOutFamily<Rec>& f, const char* path, const char* value)
{
    const char* local = f.local();
    if (GpiPage_Matches(local, "@Action Set", f.match, path))
        actionSet(f);
    else if (f.extra.suffix && GpiPage_Matches(local, f.extra.suffix, f.extra.match, path))
        f.extra.run(value);
    else if (GpiPage_Matches(local, "@Source", f.match, path))
        choice(f, true, value);
    else if (GpiPage_Matches(local, "@Trigger Type", f.match, path))
        choice(f, false, value);
}

template <class Rec>
void knob(const GpiOutFamily<Rec>& f, int id, int v)
{
    if (id == 1) {
        if (v >= 1 && v <= f.ports && v - 1 != LS_GetNowLine(1)) {
            GpiPage_SelectRow(1, v - 1);
            load(f, v - 1);
        }
    } else if (id == 2) {
        if (v >= 1 && v <= *f.actNum && v - 1 != *f.line2) {
            GpiPage_SelectRow(2, v - 1);
            pick(f, v - 1);
        }
    } else if (f.knobOther) {
        f.knobOther(id, v);
    }
}

}  // namespace gpiout

// One message of the family's GPI Output page.
template <class Rec>
int GpiOut_Proc(const GpiOutFamily<Rec>& f, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TALLY: gpiout::tally(f, (const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        if ((int)ax == 1 && f.ports == 1) {
            // One output: list 1 stays on its first line.
            if ((int)bx != 0)
                GpiPage_SelectRow(1, 0);
        } else if ((int)ax == 1) {
            gpiout::load(f, (int)bx);
        } else if ((int)ax == 2) {
            gpiout::pick(f, (int)bx);
        }
        break;
    case LMSG_KNOBVAR: gpiout::knob(f, (int)ax, (int)bx); break;
    case LMSG_BTNSEL:
        if (ax && bx && (!f.scope || strstr((const char*)ax, f.scope())))
            gpiout::button(f, (const char*)ax, (const char*)bx);
        break;
    default: break;
    }
    return 0;
}

// The page opened (on) or closed.
template <class Rec>
int GpiOut_Create(const GpiOutFamily<Rec>& f, int on)
{
    if (!on) {
        f.subscribe("remove");
        return 1;
    }
    for (int i = 0; i < f.rows; ++i) {
        Rec& r = f.records[i];
        r = Rec{};
        snprintf(r.port, sizeof r.port, "%d", i + 1);
        snprintf(r.trigger, sizeof r.trigger, " ");
        snprintf(r.source, sizeof r.source, " ");
        snprintf(r.actionText, sizeof r.actionText, " ");
        if (f.reset)
            f.reset(r);
        f.row(i);
    }
    LS_SetNData(1, f.rows);
    SwrGpi_ActList(f.cells, f.maxCells, nullptr);
    *f.actNum = 0;
    *f.line2 = 0;
    LS_SetNData(2, 0);
    f.opening();
    LS_SetNowLine(1, 0);
    *f.edited = f.records[0];
    f.subscribe("add");
    EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54});
    return 0;
}
