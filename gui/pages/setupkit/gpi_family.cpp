#include "pages/setupkit/gpi_family.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "draw/window.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/pagekit.h"

namespace {

const GpiInputAction* cellRow(const GpiInFamily& f, int n) { return n >= 0 && n < *f.actNum ? f.cells[n].row : nullptr; }

void list2(const GpiInFamily& f, GpiInputAction* table) { *f.actNum = SwrGpi_ShowActList(f.cells, f.maxCells, table); }

void list2Line(const GpiInFamily& f, int n)
{
    *f.line2 = n;
    GpiPage_SelectRow(2, n);
}

void light(const GpiInFamily& f)
{
    const SwrGpiInRecord& t = *f.edited;
    const std::string local = f.local();
    EngSetup_Light((local + "@Target").c_str(), f.targetKnown(t.target) ? t.target : "false");
    EngSetup_Light((local + "@Trigger Type").c_str(), SwrGpiIn_TriggerOf(t.trigger) >= 0 ? t.trigger : "false");
    BT_SetDisable(54, SameText(t.trigger, "_LEVEL") ? 0 : 1);
}

void knobSet(const GpiInFamily& f, int n)
{
    if (n > f.lastKnobPos)
        return;
    SwrGpiIn_KnobSet(cellRow(f, n), *f.actNum, f.noReg, f.reg, f.nowKnob);
}

void knobValues(const GpiInFamily& f, int r, int pos, int reg)
{
    NB_SetVar(1, r / 8 + 1);
    NB_SetVar(2, r % 8 + 1);
    pos >= 0 ? NB_SetVar(3, pos + 1) : NB_InvalidVar(3);
    if (!EngSetup_Locked() && (!f.regShownWithRegKnob || *f.nowKnob == f.reg))
        reg >= 1 && reg <= f.regMax ? NB_SetVar(4, reg) : NB_InvalidVar(4);
}

}  // namespace

void GpiIn_Load(const GpiInFamily& f, int r)
{
    if (r < 0 || r >= f.ports * 8)
        return;
    SwrGpiInRecord& t = *f.edited;
    t = f.entries[r];
    GpiPage_ShowActions(f.cells, f.maxCells, f.actNum, f.line2, t.table, t.action);
    light(f);
    knobSet(f, *f.line2);
    knobValues(f, r, *f.line2, t.reg);
}

namespace {

void rememberLine1(const GpiInFamily& f) { *f.line1() = LS_GetNowLine(1); }

// A Target or Trigger Type button: the edited table follows the pair.
void tableChange(const GpiInFamily& f, bool afresh)
{
    SwrGpiInRecord& t = *f.edited;
    GpiInputAction* table = f.tableFor(t.target, t.trigger);
    if (table == t.table && !afresh)
        return;
    t.table = table;
    t.reg = 0;
    t.high = t.low = nullptr;
    list2(f, table);
    list2Line(f, 0);
    t.action = *f.actNum ? f.cells[0].row : nullptr;
    knobSet(f, 0);
    knobValues(f, *f.line1(), 0, 0);
}

void pickAction(const GpiInFamily& f, int n)
{
    SwrGpiInRecord& t = *f.edited;
    t.reg = 0;
    t.high = t.low = nullptr;
    if (cellRow(f, n))
        t.action = f.cells[n].row;
    *f.line2 = n;
    knobSet(f, n);
    knobValues(f, *f.line1(), n, 0);
}

void moveTo(const GpiInFamily& f, int line)
{
    if (line < 0 || line >= f.ports * 8)
        return;
    GpiPage_SelectRow(1, line);
    *f.line1() = line;
    GpiIn_Load(f, line);
    f.greyOut();
}

void knob(const GpiInFamily& f, int id, int v)
{
    const int line = *f.line1(), port = line / 8 + 1, no = line % 8 + 1;
    if (id == 1 && v >= 1 && v <= f.ports && v != port)
        moveTo(f, (v - 1) * 8 + (no - 1));
    else if (id == 2 && v >= 1 && v <= 8 && v != no)
        moveTo(f, (port - 1) * 8 + (v - 1));
    else if (id == 3 && v >= 1 && v <= *f.actNum && v - 1 != *f.line2) {
        GpiPage_SelectRow(2, v - 1);
        pickAction(f, v - 1);
    } else if (id == 4 && (!f.regKnobChecked || (v >= 1 && v <= f.regMax)))
        f.edited->reg = v;
    if (f.greyAfterPortKnob && (id == 1 || id == 2))
        f.greyOut();
}

// Knob 2 past an end: the first entry of the next port, the last of the previous one.
void portStep(const GpiInFamily& f, int dir)
{
    const int port = *f.line1() / 8 + 1;
    if (dir > 0 && port < f.ports)
        moveTo(f, port * 8);
    else if (dir < 0 && port > 1)
        moveTo(f, (port - 2) * 8 + 7);
}

void tally(const GpiInFamily& f, const char* path, const char* value)
{
    if (!path || !value || strstr(path, "LOCAL") || strstr(path, "Panel@Common") || !strstr(path, f.root()))
        return;
    rememberLine1(f);
    int first = 0, count = 0;
    bool trigger = false;
    if (!f.take(path, value, &first, &count, &trigger))
        return;
    for (int i = first; i < first + count; ++i)
        SwrGpiIn_ShowRow(f.entries[i], i);
    LS_RedrawData(1);
    // The line's entry was touched: one of the port's entries, or the one entry.
    const int line = *f.line1();
    const bool affected = count == 8 ? line / 8 == first / 8 : line == first;
    if (f.tallied) {
        f.tallied(first, count, affected, trigger, value);
    } else if (affected) {
        GpiIn_Load(f, line);
        f.greyOut();
    }
}

// A Target or Trigger Type button.
void choice(const GpiInFamily& f, bool target, const char* b)
{
    SwrGpiInRecord& t = *f.edited;
    char* field = target ? t.target : t.trigger;
    const bool afresh = f.targetAfresh && target && !SameText(field, b);
    snprintf(field, sizeof t.target, "%s", b);
    EngSetup_Light((std::string(f.local()) + (target ? "@Target" : "@Trigger Type")).c_str(), b);
    tableChange(f, afresh);
    if (f.chosen)
        f.chosen();
}

void button(const GpiInFamily& f, const char* path, const char* value)
{
    const char* local = f.local();
    if (GpiPage_Matches(local, "@Action Set", f.match, path)) {
        GpiIn_ActionSet(f, *f.edited);
        if (f.greyAfterSet)
            f.greyOut();
        return;
    }
    rememberLine1(f);
    if (GpiPage_Matches(local, "@Target", f.match, path))
        choice(f, true, value);
    else if (GpiPage_Matches(local, "@Trigger Type", f.match, path))
        choice(f, false, value);
    else if (f.extra.suffix && GpiPage_Matches(local, f.extra.suffix, f.extra.match, path))
        f.extra.run(value);
}

}  // namespace

void GpiPage_ShowActions(SwrGpiActCell* cells, int max, int* actNum, int* line2, GpiInputAction* table,
                         const GpiInputAction* action)
{
    *actNum = SwrGpi_ShowActList(cells, max, table);
    const int pos = SwrGpi_ActPosition(cells, *actNum, action);
    *line2 = pos < 0 ? 0 : pos;
    GpiPage_SelectRow(2, *line2);
}

int GpiIn_Proc(const GpiInFamily& f, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TALLY: tally(f, (const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        if ((int)ax == 1) {
            *f.line1() = (int)bx;
            GpiIn_Load(f, (int)bx);
            f.greyOut();
        } else if ((int)ax == 2) {
            rememberLine1(f);
            pickAction(f, (int)bx);
            f.greyOut();
        }
        break;
    case LMSG_KNOBVAR: knob(f, (int)ax, (int)bx); break;
    case LMSG_KNOBUPPER:
    case LMSG_KNOBLOWER:
        if ((int)ax == 2)
            portStep(f, type == LMSG_KNOBUPPER ? 1 : -1);
        break;
    case LMSG_BTNSEL:
        if (ax && bx && (!f.scope || strstr((const char*)ax, f.scope())))
            button(f, (const char*)ax, (const char*)bx);
        break;
    default: break;
    }
    return 0;
}

int GpiIn_Create(const GpiInFamily& f, int on)
{
    if (!on) {
        f.subscribe("remove");
        return 1;
    }
    if (f.prepare)
        f.prepare();
    for (int i = 0; i < f.ports * 8; ++i) {
        SwrGpiIn_Reset(f.entries[i], i);
        SwrGpiIn_ShowRow(f.entries[i], i);
    }
    LS_SetNData(1, f.ports * 8);
    SwrGpi_ActList(f.cells, f.maxCells, nullptr);
    *f.actNum = 0;
    *f.line2 = 0;
    LS_SetNData(2, 0);
    *f.edited = f.entries[0];
    *f.nowKnob = nullptr;
    BT_SetDisable(54, 1);
    f.subscribe("add");
    if (f.opened)
        f.opened();
    EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53});
    f.greyOut();
    return 0;
}

void GpiIn_ActionSet(const GpiInFamily& f, const SwrGpiInRecord& t)
{
    const int port = atoi(t.port), no = atoi(t.number);
    if (port < 1 || port > f.ports || no < 1 || no > 8)
        return;
    char missing[128] = "";
    const int trig = SwrGpiIn_TriggerOf(t.trigger);
    if (!f.targetKnown(t.target))
        GpiAction_Need(missing, sizeof missing, "Target");
    if (trig < 0)
        GpiAction_Need(missing, sizeof missing, "Trigger Type");
    bool illegal = false;
    if (t.action && SwrGpi_RegMax(t.action)) {
        if (t.reg == 0)
            GpiAction_Need(missing, sizeof missing, "Reg No");
        illegal = t.reg == 100 || t.reg == 200 || t.reg == 300;
    }
    if (missing[0] || illegal) {
        static char text[192];
        if (!missing[0])
            snprintf(text, sizeof text, "Reg No. Illegal.");
        else
            snprintf(text, sizeof text, "Please Set %s%s.", missing, illegal ? ", \nAnd Reg No. Illegal" : "");
        CreateWindow(WIN_MBOX, "GPI Input", 0, (MsgArg)text, 0, 0);
        return;
    }
    if (t.action)
        f.send(t, trig);
}

namespace {

void rowSelect(const GpiRowFamily& f, int row, bool viaKnob)
{
    if (row < 0 || row >= f.rows)
        return;
    const int previous = *f.line1;
    *f.line1 = row;
    if (viaKnob) {
        LS_SetNowLine(1, row);
        LS_RedrawData(1);
    }
    f.load(previous, viaKnob);
}

void rowTally(const GpiRowFamily& f, const char* path, const char* value)
{
    if (!path || strstr(path, "LOCAL") || strstr(path, "Panel@Common"))
        return;
    if (f.other && f.other(path, value))
        return;
    const int n = f.take(path, value);
    if (n < 0)
        return;
    f.row(n);
    LS_RedrawData(1);
    if (n == *f.line1)
        f.load(n, false);
    else if (f.elsewhere)
        f.elsewhere();
}

void rowKnob(const GpiRowFamily& f, int id, int v)
{
    if (id == 1) {
        if (v >= 1 && v <= f.rows && !(f.knobSkipsLine && v - 1 == *f.line1))
            rowSelect(f, v - 1, true);
    } else if (id == 2) {
        if (v >= 1 && v <= f.actions() && v - 1 != *f.line2)
            f.pick(v - 1, true);
    } else if (f.knobOther) {
        f.knobOther(id, v);
    }
}

void rowActionSet(const GpiRowFamily& f)
{
    char missing[160] = "";
    if (!f.needs(missing, sizeof missing))
        return;
    if (missing[0]) {
        static char text[200];
        snprintf(text, sizeof text, "%s %s.", f.please, missing);
        CreateWindow(WIN_MBOX, f.caption, 0, (MsgArg)text, 0, 0);
        return;
    }
    f.send();
}

void rowButton(const GpiRowFamily& f, const char* path, const char* value)
{
    if (GpiPage_Matches(f.local, "@Action Set", GPI_MATCH_PATH, path))
        rowActionSet(f);
    else
        for (const GpiPageButton* b : {&f.extra, &f.choice, &f.trigger})
            if (GpiPage_Matches(f.local, b->suffix, b->match, path)) {
                b->run(value);
                return;
            }
}

}  // namespace

int GpiRow_Proc(const GpiRowFamily& f, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TALLY: rowTally(f, (const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            rowSelect(f, (int)bx, false);
        else if ((int)ax == 2)
            f.pick((int)bx, false);
        break;
    case LMSG_KNOBVAR: rowKnob(f, (int)ax, (int)bx); break;
    case LMSG_BTNSEL:
        if (ax && bx)
            rowButton(f, (const char*)ax, (const char*)bx);
        break;
    default: break;
    }
    return 0;
}

int GpiRow_Create(const GpiRowFamily& f, int on)
{
    if (!on) {
        f.subscribe("remove");
        return 1;
    }
    for (int i = 0; i < f.rows; ++i) {
        f.reset(i);
        f.row(i);
    }
    LS_SetNData(1, f.rows);
    f.opening();
    f.subscribe("add");
    if (f.opened)
        f.opened();
    return 0;
}
