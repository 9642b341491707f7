#include "pages/pnlsetup/gpioutput.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/devinterface.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/setupkit/gpi_family.h"
#include "pages/pagegroups.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

PanelGpiOutRow PnlGpiOut[GPIOUTPUT_PORTS];
PanelGpiOutRow TmpPnlGpiOut;
PnlGpiInActEntry PnlGpiOutAct[GPIOUTPUT_OFFERED];
const KnobDef* PnlGpiOutNowKnob = nullptr;
int PnlGpiOutNowLine1 = 0;
const char* const PnlGpiOutTrigStr[5] = {"NOP", "Status", "_RISING", "_FALLING", "_ANY"};
const char* const PnlGpiOutTimingStr[3] = {"F1", "F2", "-"};

#define GPO_LOCAL "LOCAL@Engineering Setup@Panel@Device Interface@GPI Output"

ButtonDef bt_engsetup_panel_devinterface_gpioutput[] = {
    GPI_BANK_BUTTONS("Source", GPO_LOCAL, "Common", "Common"),
    BT_BUTTON(38, "Action Set", nullptr, BTT_EXECUTE, BT_GRID(38), GPO_LOCAL "@Action Set#*"),
    GPI_OUT_TRIGGERS(GPO_LOCAL),
    BT_BUTTON(54, "Test\nFire", nullptr, BTT_EXECUTE, BT_GRID(54), GPO_LOCAL "@Test Fire#*"),
    BT_END,
};

ListDef ls_engsetup_panel_devinterface_gpioutput[] = {
    LS_ROW(1, 5, 8, 100, 76, LS_COLS("Port", "Action", "Trigger", "", ""), LS_COLS(70, 170, 56, 22, 22),
           LS_COLS(999), 0, 1, 0, 76, 273, 0),
    LS_ROW(2, 2, 11, 488, 76, LS_COLS("No", "Action"), LS_COLS(25, 140), LS_COLS(999), 0, 1, 0, 76, 329, 0),
    LS_END,
};

#define KNOB_PORT NB_ROW(1, "Port", NBF_INT, 1, 8, "Panel@Common@Knob0", 10)
#define KNOB_ACTION NB_ROW(2, "Action", NBF_INT, 1, 10, "Panel@Common@Knob1", 10)
#define KNOB_WIDTH NB_ROW(3, "Pulse Width", NBF_INT, 1, 60, "Panel@Common@Knob2", 10)
#define KNOB_TIMING NB_ROW(4, "Timing", NBF_INT, 1, 3, "Panel@Common@Knob3", 10)
#define KNOB_REG NB_ROW(5, "Reg No", NBF_INT, 1, 4, "Panel@Common@Knob4", 10)
KnobDef nb_engsetup_panel_devinterface_gpioutput_noreg[] = {KNOB_PORT, KNOB_ACTION, KNOB_WIDTH, KNOB_TIMING, NB_END};
KnobDef nb_engsetup_panel_devinterface_gpioutput_reg[] = {KNOB_PORT,   KNOB_ACTION, KNOB_WIDTH,
                                                          KNOB_TIMING, KNOB_REG,    NB_END};
KnobDef nb_engsetup_panel_devinterface_gpioutput_noreg_any[] = {KNOB_PORT, KNOB_ACTION, KNOB_TIMING, NB_END};
KnobDef nb_engsetup_panel_devinterface_gpioutput_reg_any[] = {KNOB_PORT, KNOB_ACTION, KNOB_TIMING, KNOB_REG, NB_END};
KnobDef nb_engsetup_panel_devinterface_gpioutput_noreg_st[] = {KNOB_PORT, KNOB_ACTION, NB_END};
KnobDef nb_engsetup_panel_devinterface_gpioutput_reg_st[] = {KNOB_PORT, KNOB_ACTION, KNOB_REG, NB_END};
#undef KNOB_PORT
#undef KNOB_ACTION
#undef KNOB_WIDTH
#undef KNOB_TIMING
#undef KNOB_REG

namespace {

const char kPortPath[] = "Engineering Setup@Panel@Device Interface@GPI Output";
const char kSource[] = GPO_LOCAL "@Source";
const char kTrigger[] = GPO_LOCAL "@Trigger Type";

// The selected row of list 2 (-1 none).
int g_list2Row = 0;

bool edge(unsigned trigger) { return trigger == GPI_OUT_RISING || trigger == GPI_OUT_FALLING; }
bool timed(unsigned trigger) { return edge(trigger) || trigger == GPI_OUT_ANY; }
// A register kind the Reg No knob edits (a Prefs button is chosen by its list row).
bool regKnob(const GpiOutputAction* a) { return a && a->regkind != GPI_REG_NONE && a->regkind != GPI_REG_PREFS; }

void resetPort(int i)
{
    if (i < 0 || i >= GPIOUTPUT_PORTS)
        return;
    PanelGpiOutRow& r = PnlGpiOut[i];
    r = PanelGpiOutRow{};
    snprintf(r.port, sizeof r.port, "%d", i + 1);
    r.trigger = GPIINPUT_NOT_REPORTED;
    snprintf(r.width, sizeof r.width, "0");
    r.timing = GPIINPUT_NOT_REPORTED;
    snprintf(r.display, sizeof r.display, " ");
}

// ---- lists

void list1Row(int i)
{
    const PanelGpiOutRow& r = PnlGpiOut[i];
    LS_SetData(1, 0, i, r.port);
    LS_SetData(1, 1, i, r.display);
    LS_SetStatus(1, 1, i, r.trigger == GPI_OUT_NOP ? 1 : 0);
    LS_SetData(1, 2, i, r.trigger <= GPI_OUT_ANY ? PnlGpiOutTrigStr[r.trigger] : " ");
    LS_SetData(1, 3, i, timed(r.trigger) && r.timing <= 2 ? PnlGpiOutTimingStr[r.timing] : " ");
    const int width = atoi(r.width);
    LS_SetData(1, 4, i, edge(r.trigger) && width >= 1 && width <= 60 ? r.width : " ");
}

int offeredCount() { return GpiPage_Offered(PnlGpiOutAct, GPIOUTPUT_OFFERED); }

// The list 2 row of an action; a Prefs button is found by the number in its name.
int list2Line(int code, unsigned target, int reg)
{
    const int n = offeredCount();
    for (int i = 0; i < n; ++i) {
        const GpiOutputAction* a = PnlGpiOutAct[i].action;
        if (a->code != code || a->target != target)
            continue;
        if (code != 31)
            return i;
        for (int j = i; j < n && j <= i + 15; ++j)
            if (strlen(PnlGpiOutAct[j].action->name) > 6 && atoi(PnlGpiOutAct[j].action->name + 6) == reg)
                return j;
        return -1;
    }
    return -1;
}

const GpiOutputAction* selectedAction()
{
    return g_list2Row >= 0 && g_list2Row < GPIOUTPUT_OFFERED ? PnlGpiOutAct[g_list2Row].action : nullptr;
}

void selectList2(int row)
{
    g_list2Row = row;
    GpiPage_SelectRow(2, row);
}

// ---- buttons and knobs

void buttonDisp()
{
    const int s = GpiAction_SourceOf(TmpPnlGpiOut.table);
    EngSetup_Light(kSource, s < 0 ? "false" : GpiOutputSources[s].source);
    EngSetup_Light(kTrigger, TmpPnlGpiOut.trigger <= GPI_OUT_ANY ? PnlGpiOutTrigStr[TmpPnlGpiOut.trigger] : "false");
    EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54});
}

void knobSet()
{
    const GpiOutputAction* a = selectedAction();
    const bool locked = EngSetup_Locked();
    const unsigned trigger = TmpPnlGpiOut.trigger;
    if (!locked) {
        const bool reg = regKnob(a);
        const KnobDef* want = edge(trigger)                ? (reg ? nb_engsetup_panel_devinterface_gpioutput_reg
                                                                   : nb_engsetup_panel_devinterface_gpioutput_noreg)
                              : trigger == GPI_OUT_ANY ? (reg ? nb_engsetup_panel_devinterface_gpioutput_reg_any
                                                              : nb_engsetup_panel_devinterface_gpioutput_noreg_any)
                              : reg ? nb_engsetup_panel_devinterface_gpioutput_reg_st
                                    : nb_engsetup_panel_devinterface_gpioutput_noreg_st;
        if (want != PnlGpiOutNowKnob) {
            NB_Create((void*)want, "");
            PnlGpiOutNowKnob = want;
        }
    }
    const int n = offeredCount();
    NB_SetMinMax(2, 1, n < 1 ? 1 : n);
    if (!locked && regKnob(a))
        NB_SetMinMax(5, 1, GpiAction_RegisterMax(a->regkind));
    NB_SetVar(1, PnlGpiOutNowLine1 + 1);
    g_list2Row >= 0 ? NB_SetVar(2, g_list2Row + 1) : NB_InvalidVar(2);
    if (locked)
        return;
    const int width = atoi(TmpPnlGpiOut.width);
    width > 0 ? NB_SetVar(3, width) : NB_InvalidVar(3);
    TmpPnlGpiOut.timing <= 2 ? NB_SetVar(4, (int)TmpPnlGpiOut.timing + 1) : NB_InvalidVar(4);
    TmpPnlGpiOut.reg >= 1 && TmpPnlGpiOut.reg <= 399 ? NB_SetVar(5, TmpPnlGpiOut.reg) : NB_InvalidVar(5);
}

// ---- selection

// The edited copy from the line's port.
void load(int, bool)
{
    TmpPnlGpiOut = PnlGpiOut[PnlGpiOutNowLine1];
    GpiPage_OfferActions(2, TmpPnlGpiOut.table, PnlGpiOutAct, GPIOUTPUT_OFFERED);
    const GpiOutputAction* a = TmpPnlGpiOut.action;
    const int line = a ? list2Line(a->code, a->target, TmpPnlGpiOut.reg) : -1;
    selectList2(offeredCount() ? (line < 0 ? 0 : line) : -1);
    buttonDisp();
    knobSet();
}

// The list 2 row chosen (list touch or knob 2): its action edited, the register cleared.
void selectAction(int row)
{
    if (row < 0 || row >= offeredCount() || row == g_list2Row)
        return;
    selectList2(row);
    TmpPnlGpiOut.action = PnlGpiOutAct[row].action;
    TmpPnlGpiOut.reg = 0;
    knobSet();
}

// After a Source or Trigger Type press: a new table offers its rows from the first.
void takeTable(GpiOutputAction* table)
{
    if (table != TmpPnlGpiOut.table) {
        TmpPnlGpiOut.table = table;
        TmpPnlGpiOut.reg = 0;
        GpiPage_OfferActions(2, table, PnlGpiOutAct, GPIOUTPUT_OFFERED);
        selectList2(offeredCount() ? 0 : -1);
        TmpPnlGpiOut.action = offeredCount() ? PnlGpiOutAct[0].action : nullptr;
    }
    knobSet();
}

void sourceButton(const char* b)
{
    if (TmpPnlGpiOut.trigger > GPI_OUT_ANY)
        return;
    for (const GpiSourceTables& s : GpiOutputSources)
        if (strcmp(s.source, b) == 0) {
            EngSetup_Light(kSource, b);
            takeTable(s.forTrigger(TmpPnlGpiOut.trigger));
            return;
        }
}

void triggerButton(const char* b)
{
    uint32_t trigger = GPIINPUT_NOT_REPORTED;
    for (uint32_t i = 0; i < 5 && trigger > 4; ++i)
        if (strstr(b, PnlGpiOutTrigStr[i]))
            trigger = i;
    if (trigger > 4)
        return;
    TmpPnlGpiOut.trigger = trigger;
    EngSetup_Light(kTrigger, b);
    const int s = GpiAction_SourceOf(TmpPnlGpiOut.table);
    takeTable(s < 0 ? nullptr : GpiOutputSources[s].forTrigger(trigger));
}

// Knobs 3 to 5: the pulse width, its timing and the register.
void knobNumber(int id, int b)
{
    switch (id) {
    case 3: snprintf(TmpPnlGpiOut.width, sizeof TmpPnlGpiOut.width, "%d", b); return;
    case 4: TmpPnlGpiOut.timing = (uint32_t)(b - 1); return;
    case 5: TmpPnlGpiOut.reg = b; return;
    default: return;
    }
}

// ---- Action Set and Test Fire

bool needs(char* missing, int size)
{
    const PanelGpiOutRow& t = TmpPnlGpiOut;
    const GpiOutputAction* a = t.action;
    const int width = atoi(t.width);
    auto need = [&](const char* what) { GpiAction_Need(missing, size, what); };
    if (!a)
        need("Target");
    if (t.trigger > GPI_OUT_ANY)
        need("Trigger Type");
    if (edge(t.trigger) && width == 0)
        need("Pulse Width");
    if (timed(t.trigger) && t.timing > 2)
        need("Pulse Timing");
    if (regKnob(a) && t.reg == 0)
        need("Reg No");
    return true;
}

void send()
{
    PanelGpiOutRow t = TmpPnlGpiOut;
    const GpiOutputAction* a = t.action;
    const int width = atoi(t.width);
    // The rows "PREFS 1" to "PREFS 16" stand at list rows 4 to 19.
    if (a->regkind == GPI_REG_PREFS)
        t.reg = g_list2Row - 3;
    Net_SendCommandFormat("put %s@%s#0x%02X,0x%04X,0x%04X,0x%04X,0x%04X,0x%04X", kPortPath, t.port, t.trigger,
                          (unsigned)a->code, (unsigned)t.reg, edge(t.trigger) ? (unsigned)width : 0u,
                          timed(t.trigger) ? t.timing : 0u, a->target);
}

void testFire()
{
    Net_SendCommandFormat("put %s@Test Fire#%d", kPortPath, PnlGpiOutNowLine1 + 1);
}

// ---- tallies

int take(const char* path, const char* value)
{
    const int port = path && strstr(path, kPortPath) ? GpiPage_PortOf(path) : -1;
    return port >= 1 && GpiOutput_ParsePort(value, &PnlGpiOut[port - 1]) ? port - 1 : -1;
}

// ---- create and messages

void sendPorts(const char* verb)
{
    for (int p = 1; p <= GPIOUTPUT_PORTS; ++p)
        Net_SendCommandFormat("%s %s@%d", verb, kPortPath, p);
}

void opening()
{
    for (auto& e : PnlGpiOutAct)
        e = PnlGpiInActEntry{};
    LS_SetNData(2, 0);
    PnlGpiOutNowLine1 = 0;
    TmpPnlGpiOut = PnlGpiOut[0];
    g_list2Row = -1;
    PnlGpiOutNowKnob = EngSetup_Locked() ? nb_engsetup_panel_devinterface_gpioutput_noreg_st
                                         : nb_engsetup_panel_devinterface_gpioutput_noreg;
    NB_Create((void*)PnlGpiOutNowKnob, "");
    LS_SetNowLine(1, 0);
    NB_SetVar(1, 1);
    EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54});
}

const GpiRowFamily kFamily = {
    GPIOUTPUT_PORTS, &PnlGpiOutNowLine1, &g_list2Row, offeredCount, GPO_LOCAL,
    {"@Test Fire", GPI_MATCH_PATH, [](const char*) { testFire(); }}, {"@Source", GPI_MATCH_HOLDS, sourceButton},
    {"Trigger", GPI_MATCH_HOLDS, triggerButton}, resetPort, list1Row, nullptr, take, nullptr, load,
    [](int row, bool) { selectAction(row); }, knobNumber, needs, send, sendPorts, opening, nullptr, "GPI Output",
    "Please Set", true};

int gpioutput_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return GpiRow_Proc(kFamily, type, ax, bx); }
int gpioutput_create(int on) { return GpiRow_Create(kFamily, on); }

}  // namespace

bool GpiOutput_ParsePort(const char* value, PanelGpiOutRow* row)
{
    long v[6];
    bool nop = false;
    if (!GpiPage_ParseValue(value, 6, v, &nop))
        return false;
    PanelGpiOutRow& r = *row;
    if (nop || (v[0] >= 1 && v[0] <= 4))
        r.trigger = (uint32_t)v[0];
    r.table = GpiAction_OutputListFor(r.trigger, (int)v[1], (unsigned)v[5]);
    r.action = GpiAction_OutputFind(r.table, (int)v[1], (unsigned)v[5]);
    r.reg = (int32_t)v[2];
    GpiAction_OutputName(r.display, sizeof r.display, r.table, r.action, r.reg);
    snprintf(r.width, sizeof r.width, "%ld", v[3]);
    r.timing = (uint32_t)v[4];
    return true;
}

ProcDef pc_engsetup_panel_devinterface_gpioutput = {gpioutput_proc, gpioutput_create};

const PageRecord PageRows_PnlGpiOutput[] = {
    PAGE_GROUP_ROW(GPIOUTPUT_PAGE, PAGE_NAMES("Engineering Setup", "Panel", "Device Interface", "GPI Output"),
                   ENGSETUP_PANEL_SUB(DEVINTERFACE_PAGE, 5), PAGE_LS(ls_engsetup_panel_devinterface_gpioutput),
                   PAGE_BT(bt_engsetup_panel_devinterface_gpioutput),
                   PAGE_NB(nb_engsetup_panel_devinterface_gpioutput_noreg),
                   PAGE_PC(pc_engsetup_panel_devinterface_gpioutput)),
    PAGE_ROWS_END,
};
