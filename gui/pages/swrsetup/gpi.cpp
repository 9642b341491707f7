#include "pages/swrsetup/gpi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/netlink.h"
#include "base/tallyparse.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/gpiinput.h"
#include "pages/swrsetup/swrsetup_frame.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

SwrGpiOutRecord SwrGpiOut[SWRGPI_PORTS];
SwrGpiOutRecord TmpSwrGpiOut;
SwrGpiActCell SwrGpiOutAct[SWRGPI_OUT_ACTCELLS];
const KnobDef* SwrGpiOutNowKnob = nullptr;

#define SWR_GPIOUT "Engineering Setup@Switcher@Device Interface@GPI Output"
#define SWR_GPIOUT_LOCAL "LOCAL@" SWR_GPIOUT
// A button of the page's own places: 84 by 65 from its top left corner.
#define AT(x, y) BT_RECT(x, y, (x) + 84, (y) + 65)

ButtonDef bt_engsetup_switcher_deviceinterface_gpioutput[] = {
    BT_BUTTON(33, "M/E-1", "Source", BTT_SELECT, AT(112, 360), SWR_GPIOUT_LOCAL "@Source#M/E-1"),
    BT_BUTTON(34, "M/E-2", "Source", BTT_SELECT, AT(210, 360), SWR_GPIOUT_LOCAL "@Source#M/E-2"),
    BT_BUTTON(35, "M/E-3", "Source", BTT_SELECT, AT(308, 360), SWR_GPIOUT_LOCAL "@Source#M/E-3"),
    BT_BUTTON(36, "P/P", "Source", BTT_SELECT, AT(406, 360), SWR_GPIOUT_LOCAL "@Source#P/P"),
    BT_BUTTON(37, "Common", "Source", BTT_SELECT, AT(504, 360), SWR_GPIOUT_LOCAL "@Source#Common"),
    BT_BUTTON(38, "Action Set", nullptr, BTT_EXECUTE, AT(602, 360), SWR_GPIOUT_LOCAL "@Action Set#*"),
    BT_BUTTON(49, "_RISING", "Trigger Type", BTT_SELECT, AT(112, 448), SWR_GPIOUT_LOCAL "@Trigger Type#_RISING"),
    BT_BUTTON(50, "_FALLING", "Trigger Type", BTT_SELECT, AT(210, 448), SWR_GPIOUT_LOCAL "@Trigger Type#_FALLING"),
    BT_BUTTON(51, "_ANY", "Trigger Type", BTT_SELECT, AT(308, 448), SWR_GPIOUT_LOCAL "@Trigger Type#_ANY"),
    BT_BUTTON(52, "Status", "Trigger Type", BTT_SELECT, AT(406, 448), SWR_GPIOUT_LOCAL "@Trigger Type#Status"),
    BT_BUTTON(53, "No\nOperation", "Trigger Type", BTT_SELECT, AT(504, 448), SWR_GPIOUT_LOCAL "@Trigger Type#NOP"),
    BT_BUTTON(54, "Test\nFire", nullptr, BTT_EXECUTE, AT(602, 448), SWR_GPIOUT_LOCAL "@Test Fire#*"),
    BT_END,
};
#undef AT

ListDef ls_engsetup_switcher_deviceinterface_gpioutput[] = {
    LS_ROW(1, 5, 8, 100, 76, LS_COLS("Port", "Action", "Trigger", "", ""), LS_COLS(70, 170, 56, 22, 22),
           LS_COLS(999), 0, 1, 0, 0, 0, 0),
    LS_ROW(2, 2, 11, 488, 76, LS_COLS("No", "Action"), LS_COLS(25, 140), LS_COLS(999), 0, 1, 0, 76, 340, 0),
    LS_END,
};

#define KNOB_PORT NB_ROW(1, "Port", NBF_INT, 1, SWRGPI_PORTS, "Panel@Common@Knob0", 10)
#define KNOB_ACTION NB_ROW(2, "Action", NBF_INT, 1, SWRGPI_OUT_ACTCELLS, "Panel@Common@Knob1", 10)
#define KNOB_WIDTH NB_ROW(3, "Pulse Width", NBF_INT, 1, 60, "Panel@Common@Knob2", 10)
#define KNOB_TIMING NB_ROW(4, "Timing", NBF_INT, 1, 3, "Panel@Common@Knob3", 10)
#define KNOB_REG NB_ROW(5, "Reg No", NBF_INT, 1, 99, "Panel@Common@Knob4", 10)
KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_st[] = {KNOB_PORT, KNOB_ACTION, NB_END};
KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_st_reg[] = {KNOB_PORT, KNOB_ACTION, KNOB_REG, NB_END};
KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_noreg[] = {KNOB_PORT, KNOB_ACTION, KNOB_WIDTH, KNOB_TIMING,
                                                                   NB_END};
KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_reg[] = {KNOB_PORT, KNOB_ACTION, KNOB_WIDTH, KNOB_TIMING,
                                                                 KNOB_REG, NB_END};
KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_any_noreg[] = {KNOB_PORT, KNOB_ACTION, KNOB_TIMING, NB_END};
KnobDef nb_engsetup_switcher_deviceinterface_gpioutput_any_reg[] = {KNOB_PORT, KNOB_ACTION, KNOB_TIMING, KNOB_REG,
                                                                     NB_END};
#undef KNOB_PORT
#undef KNOB_ACTION
#undef KNOB_WIDTH
#undef KNOB_TIMING
#undef KNOB_REG

// ================================================================ shared pieces

int SwrGpi_RegMax(const GpiInputAction* row)
{
    if (!row)
        return 0;
    return row->aux == 2 ? 4 : row->aux == 1 || row->aux == 5 ? 99 : 0;
}

void SwrGpi_ActionName(char* out, int size, const char* source, const GpiInputAction* row, int reg)
{
    if (!row) {
        snprintf(out, (size_t)size, " ");
        return;
    }
    const bool common = !source || strncmp(source, "Common", 6) == 0 || strcmp(source, " ") == 0;
    char prefix[16] = "";
    if (!common)
        snprintf(prefix, sizeof prefix, "%s ", source);
    const char* q = strchr(row->name, '?');
    if (!SwrGpi_RegMax(row)) {
        snprintf(out, (size_t)size, "%s%s", prefix, row->name);
    } else if (!q) {
        snprintf(out, (size_t)size, " ");
    } else {
        snprintf(out, (size_t)size, "%s%.*s%d%s", prefix, (int)(q - row->name), row->name, reg, q + 1);
    }
}

int SwrGpi_ActList(SwrGpiActCell* cells, int max, GpiInputAction* table)
{
    for (int i = 0; i < max; ++i) {
        snprintf(cells[i].number, sizeof cells[i].number, "%d", i + 1);
        cells[i].row = nullptr;
    }
    int n = 0;
    for (GpiInputAction* r = table; r && r->code != -1 && n < max; ++r)
        if (r->shown == 1)
            cells[n++].row = r;
    return n;
}

int SwrGpi_ActPosition(const SwrGpiActCell* cells, int count, const GpiInputAction* row)
{
    if (!row)
        return -1;
    for (int i = 0; i < count; ++i)
        if (cells[i].row && cells[i].row->code == row->code && cells[i].row->target == row->target &&
            cells[i].row->regkind == row->regkind)
            return i;
    return -1;
}

namespace {

bool is(const char* a, const char* b) { return a && b && strcmp(a, b) == 0; }
bool locked() { return EngSetup_Locked(); }

// The "@" fields of a path.
int pathFields(const char* path)
{
    int n = 1;
    for (const char* p = path; *p; ++p)
        n += *p == '@';
    return n;
}

// The whole decimal number after prefix, or -1.
int numberAfter(const char* path, const char* prefix)
{
    const char* rest = tallyparse::after(path, prefix);
    int v = -1;
    return rest && tallyparse::number(rest, 10, &v) ? v : -1;
}

// ================================================================ GPI Output

const char kOutRoot[] = SWR_GPIOUT;
const char kOutSource[] = SWR_GPIOUT_LOCAL "@Source";
const char kOutTrigger[] = SWR_GPIOUT_LOCAL "@Trigger Type";
const char kOutActionSet[] = SWR_GPIOUT_LOCAL "@Action Set";
const char kOutTestFire[] = SWR_GPIOUT_LOCAL "@Test Fire";
const char* const kTimingText[3] = {"-", "F1", "F2"};

struct OutTrigger {
    const char* local;
    const char* wire;
};
const OutTrigger kOutTriggers[5] = {
    {"NOP", "No Operation"}, {"Status", "Tally"}, {"_RISING", "Positive Pulse"},
    {"_FALLING", "Negative Pulse"}, {"_ANY", "Toggle"},
};
struct OutSource {
    const char* name;
    GpiInputAction* edge;
    GpiInputAction* status;
};
const OutSource kOutSources[5] = {
    {"M/E-1", OUT_SWR_ME1_notStatus, OUT_SWR_ME1_Status}, {"M/E-2", OUT_SWR_ME2_notStatus, OUT_SWR_ME2_Status},
    {"M/E-3", OUT_SWR_ME3_notStatus, OUT_SWR_ME3_Status}, {"P/P", OUT_SWR_PP_notStatus, OUT_SWR_PP_Status},
    {"Common", OUT_SWR_NoAct, OUT_SWR_CMN_Status},
};

int outTriggerOf(const char* local)
{
    for (int i = 0; i < 5; ++i)
        if (is(local, kOutTriggers[i].local))
            return i;
    return -1;
}
int outSourceOf(const char* name)
{
    for (int i = 0; i < 5; ++i)
        if (is(name, kOutSources[i].name))
            return i;
    return -1;
}
bool pulse(const char* trigger) { return is(trigger, "_RISING") || is(trigger, "_FALLING") || is(trigger, "_ANY"); }
bool edge(const char* trigger) { return is(trigger, "_RISING") || is(trigger, "_FALLING"); }

// The table of a source for a trigger: none when either is not one of the page's.
GpiInputAction* outTableFor(const char* source, const char* trigger)
{
    const int s = outSourceOf(source), t = outTriggerOf(trigger);
    if (s < 0 || t < 0)
        return nullptr;
    return t == 1 ? kOutSources[s].status : kOutSources[s].edge;
}

// The table an action tally names with the record's trigger.
GpiInputAction* outTallyTable(const char* trigger, int code, int word2)
{
    const int t = outTriggerOf(trigger);
    if (t < 0)
        return nullptr;
    auto bank = [](int w, bool status) -> GpiInputAction* {
        const int s = w == 0 ? 3 : w >= 1 && w <= 3 ? w - 1 : -1;
        return s < 0 ? nullptr : status ? kOutSources[s].status : kOutSources[s].edge;
    };
    auto bit = [](int w) -> GpiInputAction* {
        const int s = w == 1 ? 3 : w == 2 ? 0 : w == 4 ? 1 : w == 8 ? 2 : -1;
        return s < 0 ? nullptr : kOutSources[s].edge;
    };
    if (code == 0)
        return OUT_SWR_NoAct;
    if (t == 1) {
        if (code == 8)
            return bank(word2, true);
        return (code == 19 || code == 20) && word2 == 0 ? OUT_SWR_CMN_Status : nullptr;
    }
    if (code >= 1 && code <= 5)
        return bank(word2, false);
    if (code == 6 || code == 7)
        return word2 == 0 ? OUT_SWR_PP_notStatus : nullptr;
    if (code >= 14 && code <= 18)
        return bit(word2);
    return nullptr;
}

const char* outSourceText(const GpiInputAction* table)
{
    for (const OutSource& s : kOutSources)
        if (table && table != OUT_SWR_NoAct && (table == s.edge || table == s.status))
            return s.name;
    return " ";
}

void resetOut(int i)
{
    SwrGpiOutRecord& r = SwrGpiOut[i];
    r = SwrGpiOutRecord{};
    snprintf(r.port, sizeof r.port, "%d", i + 1);
    snprintf(r.trigger, sizeof r.trigger, " ");
    snprintf(r.source, sizeof r.source, " ");
    snprintf(r.width, sizeof r.width, "0");
    r.timing = 255;
    snprintf(r.actionText, sizeof r.actionText, " ");
}

int SwrGpiOutNowLine2 = 0, SwrGpiOutActNum = 0;

void outRow(int i)
{
    const SwrGpiOutRecord& r = SwrGpiOut[i];
    LS_SetData(1, 0, i, r.port);
    LS_SetData(1, 1, i, r.actionText);
    const bool known = outTriggerOf(r.trigger) >= 0;
    LS_SetData(1, 2, i, known ? r.trigger : " ");
    LS_SetData(1, 3, i, known && pulse(r.trigger) && r.timing >= 0 && r.timing <= 2 ? kTimingText[r.timing] : " ");
    LS_SetData(1, 4, i, known && edge(r.trigger) ? r.width : " ");
    LS_SetStatus(1, 1, i, is(r.trigger, "NOP") ? 1 : 0);
}

void outList2(GpiInputAction* table)
{
    LS_ClearData(2);
    SwrGpiOutActNum = SwrGpi_ActList(SwrGpiOutAct, SWRGPI_OUT_ACTCELLS, table);
    for (int i = 0; i < SwrGpiOutActNum; ++i) {
        LS_SetData(2, 0, i, SwrGpiOutAct[i].number);
        LS_SetData(2, 1, i, SwrGpiOutAct[i].row->name);
    }
    LS_SetNData(2, SwrGpiOutActNum);
}

void outList2Line(int n)
{
    SwrGpiOutNowLine2 = n;
    GpiPage_SelectRow(2, n);
}

void outLight()
{
    EngSetup_Light(kOutSource, TmpSwrGpiOut.source);
    EngSetup_Light(kOutTrigger, TmpSwrGpiOut.trigger);
}

void outShowKnob(const KnobDef* set)
{
    if (set != SwrGpiOutNowKnob) {
        NB_Create((void*)set, "");
        SwrGpiOutNowKnob = set;
    }
}

void outKnobSet(int n)
{
    if (n > SWRGPI_OUT_ACTCELLS - 1)
        return;
    if (!locked()) {
        const GpiInputAction* row = n >= 0 && n < SwrGpiOutActNum ? SwrGpiOutAct[n].row : nullptr;
        const bool reg = SwrGpi_RegMax(row) > 0;
        const char* t = TmpSwrGpiOut.trigger;
        if (!row)
            outShowKnob(nb_engsetup_switcher_deviceinterface_gpioutput_noreg);
        else if (edge(t))
            outShowKnob(reg ? nb_engsetup_switcher_deviceinterface_gpioutput_reg
                            : nb_engsetup_switcher_deviceinterface_gpioutput_noreg);
        else if (is(t, "_ANY"))
            outShowKnob(reg ? nb_engsetup_switcher_deviceinterface_gpioutput_any_reg
                            : nb_engsetup_switcher_deviceinterface_gpioutput_any_noreg);
        else
            outShowKnob(is(t, "NOP") && reg ? nb_engsetup_switcher_deviceinterface_gpioutput_st_reg
                                            : nb_engsetup_switcher_deviceinterface_gpioutput_st);
        if (reg)
            NB_SetMinMax(5, 1, SwrGpi_RegMax(row));
    }
    NB_SetMinMax(2, 1, SwrGpiOutActNum > 0 ? SwrGpiOutActNum : 1);
}

int outNowLine1() { return LS_GetNowLine(1); }

void outKnobValues()
{
    const int line = outNowLine1();
    NB_SetVar(1, line + 1);
    SwrGpiOutNowLine2 >= 0 ? NB_SetVar(2, SwrGpiOutNowLine2 + 1) : NB_InvalidVar(2);
    if (locked())
        return;
    const int width = atoi(TmpSwrGpiOut.width);
    width > 0 ? NB_SetVar(3, width) : NB_InvalidVar(3);
    const int t = TmpSwrGpiOut.timing;
    if (t == 1 || t == 2)
        NB_SetVar(4, t);
    else if (t == 0)
        NB_SetVar(4, 3);
    else
        NB_InvalidVar(4);
    const int reg = TmpSwrGpiOut.reg;
    reg >= 1 && reg <= 99 ? NB_SetVar(5, reg) : NB_InvalidVar(5);
}

void outLoad(int r)
{
    if (r < 0 || r >= SWRGPI_PORTS)
        return;
    TmpSwrGpiOut = SwrGpiOut[r];
    outList2(TmpSwrGpiOut.table);
    const int pos = SwrGpi_ActPosition(SwrGpiOutAct, SwrGpiOutActNum, TmpSwrGpiOut.action);
    outList2Line(TmpSwrGpiOut.action ? pos : 0);
    outLight();
    outKnobSet(SwrGpiOutNowLine2);
    outKnobValues();
}

bool outTrigTally(const char* path, const char* value, int* port)
{
    if (pathFields(path) != 6)
        return false;
    const int p = numberAfter(path, SWR_GPIOUT "@Trigger Type@");
    EngSetupFields f(value, 3);
    if (p < 1 || p > SWRGPI_PORTS || !f.ok)
        return false;
    long width = 0, timing = 0;
    if (!GpiAction_ParseHex(f.at(1), &width) || !GpiAction_ParseHex(f.at(2), &timing))
        return false;
    SwrGpiOutRecord& r = SwrGpiOut[p - 1];
    for (const OutTrigger& t : kOutTriggers)
        if (is(f.at(0), t.wire))
            snprintf(r.trigger, sizeof r.trigger, "%s", t.local);
    if (width == 0)
        snprintf(r.width, sizeof r.width, " ");
    else
        snprintf(r.width, sizeof r.width, "%ld", width & 0xFF);
    r.timing = (int32_t)(timing & 0xFF);
    *port = p - 1;
    return true;
}

bool outActTally(const char* path, const char* value, int* port)
{
    if (pathFields(path) != 7)
        return false;
    const char* rest = tallyparse::after(path, SWR_GPIOUT "@Action Type@");
    EngSetupFields f(value, 4);
    if (!rest || !f.ok)
        return false;
    int p = 0, slot = 0;
    char pbuf[8] = "", sbuf[8] = "";
    if (sscanf(rest, "%7[0-9]@%7[0-9]", pbuf, sbuf) != 2 || !tallyparse::number(pbuf, 10, &p) ||
        !tallyparse::number(sbuf, 10, &slot) || strlen(pbuf) + strlen(sbuf) + 1 != strlen(rest))
        return false;
    int w[4];
    for (int i = 0; i < 4; ++i)
        if (!tallyparse::number(f.at(i), 10, &w[i]))
            return false;
    if (p < 1 || p > SWRGPI_PORTS || slot < 1 || slot > 8)
        return false;
    if (w[0] == 0)
        w[1] = w[2] = w[3] = 0;
    SwrGpiOutRecord& r = SwrGpiOut[p - 1];
    r.table = outTallyTable(r.trigger, w[0], w[1]);
    r.action = nullptr;
    for (GpiInputAction* a = r.table; a && a->code != -1; ++a)
        if (a->code == w[0] && (int)a->target == w[1] && (int)a->regkind == w[2] && a->shown == 1) {
            r.action = a;
            break;
        }
    r.reg = w[3];
    snprintf(r.source, sizeof r.source, "%s", outSourceText(r.table));
    SwrGpi_ActionName(r.actionText, sizeof r.actionText, r.source, r.action, r.reg);
    *port = p - 1;
    return true;
}

void outActionSet()
{
    const SwrGpiOutRecord& t = TmpSwrGpiOut;
    char missing[128] = "";
    const int trig = outTriggerOf(t.trigger);
    if (outSourceOf(t.source) < 0)
        GpiAction_Need(missing, sizeof missing, "Target");
    if (trig < 0)
        GpiAction_Need(missing, sizeof missing, "Trigger Type");
    int width = 0, timing = 0;
    if (edge(t.trigger)) {
        width = atoi(t.width);
        if (width == 0)
            GpiAction_Need(missing, sizeof missing, "Pulse Width");
    }
    if (pulse(t.trigger)) {
        timing = t.timing;
        if (timing > 2 || timing < 0)
            GpiAction_Need(missing, sizeof missing, "Pulse Timing");
    }
    if (t.action && SwrGpi_RegMax(t.action) && t.reg == 0)
        GpiAction_Need(missing, sizeof missing, "Reg No");
    if (GpiPage_PleaseSet("GPI Output", missing) || !t.action)
        return;
    Net_SendCommandFormat("put %s@Trigger Type@%s#%s,0x%02X,0x%02X", kOutRoot, t.port, kOutTriggers[trig].wire,
                          (unsigned)width & 0xFF, (unsigned)timing & 0xFF);
    Net_SendCommandFormat("put %s@Action Type@%s@%d#%d,%d,%d,%d", kOutRoot, t.port, 1, t.action->code,
                          (int)t.action->target, (int)t.action->regkind, t.reg);
}

// A Source or Trigger Type button: the edited table follows the pair.
void outTableChange()
{
    GpiInputAction* table = outTableFor(TmpSwrGpiOut.source, TmpSwrGpiOut.trigger);
    if (table != TmpSwrGpiOut.table) {
        TmpSwrGpiOut.table = table;
        TmpSwrGpiOut.reg = 0;
        outList2(table);
        outList2Line(0);
        TmpSwrGpiOut.action = SwrGpiOutActNum ? SwrGpiOutAct[0].row : nullptr;
    }
    outKnobSet(SwrGpiOutNowLine2);
    outKnobValues();
}

void outPickAction(int n)
{
    TmpSwrGpiOut.reg = 0;
    if (n >= 0 && n < SwrGpiOutActNum && SwrGpiOutAct[n].row)
        TmpSwrGpiOut.action = SwrGpiOutAct[n].row;
    SwrGpiOutNowLine2 = n;
    outKnobSet(n);
    outKnobValues();
}

void outKnob(int id, int v)
{
    switch (id) {
    case 1:
        if (v >= 1 && v <= SWRGPI_PORTS && v - 1 != outNowLine1()) {
            GpiPage_SelectRow(1, v - 1);
            outLoad(v - 1);
        }
        break;
    case 2:
        if (v >= 1 && v <= SwrGpiOutActNum && v - 1 != SwrGpiOutNowLine2) {
            GpiPage_SelectRow(2, v - 1);
            outPickAction(v - 1);
        }
        break;
    case 3: snprintf(TmpSwrGpiOut.width, sizeof TmpSwrGpiOut.width, "%d", v < 0 ? 0 : v % 1000); break;
    case 4: TmpSwrGpiOut.timing = v == 1 ? 1 : v == 2 ? 2 : v == 3 ? 0 : TmpSwrGpiOut.timing; break;
    case 5: TmpSwrGpiOut.reg = v; break;
    default: break;
    }
}

void outSubscriptions(const char* verb)
{
    for (int p = 1; p <= SWRGPI_PORTS; ++p)
        Net_SendCommandFormat("%s %s@Trigger Type@%d", verb, kOutRoot, p);
    for (int p = 1; p <= SWRGPI_PORTS; ++p)
        Net_SendCommandFormat("%s %s@Action Type@%d@%d", verb, kOutRoot, p, 1);
}

int outCreate(int on)
{
    if (!on) {
        outSubscriptions("remove");
        return 1;
    }
    for (int i = 0; i < SWRGPI_PORTS; ++i) {
        resetOut(i);
        outRow(i);
    }
    LS_SetNData(1, SWRGPI_PORTS);
    SwrGpi_ActList(SwrGpiOutAct, SWRGPI_OUT_ACTCELLS, nullptr);
    SwrGpiOutActNum = 0;
    SwrGpiOutNowLine2 = 0;
    LS_SetNData(2, 0);
    SwrGpiOutNowKnob = nullptr;
    outShowKnob(nb_engsetup_switcher_deviceinterface_gpioutput_st);
    LS_SetNowLine(1, 0);
    TmpSwrGpiOut = SwrGpiOut[0];
    outSubscriptions("add");
    EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54});
    return 0;
}

void outTally(const char* path, const char* value)
{
    if (!path || !value || strstr(path, "LOCAL") || strstr(path, "Panel@Common") || !strstr(path, kOutRoot))
        return;
    int port = -1;
    if (!SwrGpiOut_Take(path, value, &port))
        return;
    outRow(port);
    LS_RedrawData(1);
    if (port == outNowLine1())
        outLoad(port);
}

void outButton(MsgArg ax, const char* b)
{
    if (IsPath(ax, kOutActionSet)) {
        outActionSet();
    } else if (IsPath(ax, kOutTestFire)) {
        Net_SendCommandFormat("put %s@Test Fire@%d#", kOutRoot, outNowLine1() + 1);
    } else if (IsPath(ax, kOutSource)) {
        snprintf(TmpSwrGpiOut.source, sizeof TmpSwrGpiOut.source, "%s", outSourceOf(b) >= 0 ? b : " ");
        EngSetup_Light(kOutSource, b);
        outTableChange();
    } else if (IsPath(ax, kOutTrigger)) {
        snprintf(TmpSwrGpiOut.trigger, sizeof TmpSwrGpiOut.trigger, "%s", outTriggerOf(b) >= 0 ? b : " ");
        EngSetup_Light(kOutTrigger, b);
        outTableChange();
    }
}

int outProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: outTally((const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            outLoad((int)bx);
        else if ((int)ax == 2)
            outPickAction((int)bx);
        break;
    case LMSG_KNOBVAR: outKnob((int)ax, (int)bx); break;
    case LMSG_BTNSEL:
        if (ax && bx && strstr((const char*)ax, SWR_GPIOUT))
            outButton(ax, (const char*)bx);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

bool SwrGpiOut_Take(const char* path, const char* value, int* port)
{
    if (!path || !value)
        return false;
    if (tallyparse::begins(path, SWR_GPIOUT "@Trigger Type@"))
        return outTrigTally(path, value, port);
    if (tallyparse::begins(path, SWR_GPIOUT "@Action Type@"))
        return outActTally(path, value, port);
    return false;
}

ProcDef pc_engsetup_switcher_deviceinterface_gpioutput = {outProc, outCreate};

const PageRecord PageRows_SwrGpi[] = {
    PAGE_GROUP_ROW(SWRGPI_OUTPUT_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Device Interface", "GPI Output"),
                   ENGSETUP_SWITCHER_SUB(0x73370000, 7), PAGE_LS(ls_engsetup_switcher_deviceinterface_gpioutput),
                   PAGE_BT(bt_engsetup_switcher_deviceinterface_gpioutput), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_deviceinterface_gpioutput)),
    PAGE_ROWS_END,
};
