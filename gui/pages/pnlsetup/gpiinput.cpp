/*
 * Lets the user pick a trigger, a target and an action for each panel GPI input port and sends the
 * choice as one put command. Port tallies are parsed into PnlGpiIn, and load() copies the selected
 * port's row into TmpPnlGpiIn, which the buttons, knobs and lists then edit. Trigger and target
 * together choose an action table, whose shown rows become list 2. Action Set runs needs() before
 * send(), which writes the command from the edited copy and leaves the stored row alone. The
 * shared row code drives all this through the callbacks in kFamily.
 */
#include "pages/pnlsetup/gpiinput.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/window.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/devinterface.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/setupkit/gpi_family.h"
#include "pages/pagegroups.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// The rows as last reported. A trigger above 4 means that the port has no usable report yet.
PanelGpiInRow PnlGpiIn[GPIINPUT_PORTS];
// The working copy of the selected port. Edits stay here, so the stored row remains available for
// comparison and for bringing back its numbers.
PanelGpiInRow TmpPnlGpiIn;
// The table behind list 2, or null. It is compared by address to decide whether list 2 has to be
// filled again.
GpiInputAction* TmpPnlGpiInActList = nullptr;
// Filled from the front without gaps; the first entry with a null action ends the offered list.
PnlGpiInActEntry PnlGpiInAct[GPIINPUT_OFFERED];
int PnlGpiInNowLine1 = 0, PnlGpiSrcNowNum = 0;
// The knob table now on the page. It must change together with each NB_Create, because knobSet()
// and knobNumber() rely on it.
const KnobDef* PnlGpiInNowKnob = nullptr;
PnlGpiInputSrcRow PnlGpiInputSrc[GPIINPUT_SOURCES + 1];
// The index is the trigger code of the command, so "_RISING" is 2. The texts must equal the
// trigger button values, since triggerButton() finds the code by comparing them.
const char* const PnlGpiInTrigStr[5] = {"NOP", "_LEVEL", "_RISING", "_FALLING", "_ANY"};

#define GPI_LOCAL "LOCAL@Engineering Setup@Panel@Device Interface@GPI Input"

ButtonDef bt_engsetup_panel_devinterface_gpiinput[] = {
    GPI_BANK_BUTTONS("Target", GPI_LOCAL, "Common\n/Setup", "Common/Setup"),
    BT_BUTTON(38, "Action Set", nullptr, BTT_EXECUTE, BT_GRID(38), GPI_LOCAL "@Action Set#*"),
    GPI_IN_TRIGGERS(GPI_LOCAL),
    BT_BUTTON(54, "H/L Set", nullptr, BTT_JUMP, BT_GRID(54), GPI_LOCAL "@H/L Set#*"),
    BT_END,
};

ListDef ls_engsetup_panel_devinterface_gpiinput[] = {
    LS_ROW(1, 3, 8, 100, 76, LS_COLS("Port", "Action", "Trigger"), LS_COLS(70, 180, 90), LS_COLS(999), 0, 1, 0, 76,
           273, 0),
    LS_ROW(2, 2, 8, 488, 76, LS_COLS("No", "Action"), LS_COLS(25, 140), LS_COLS(999), 0, 1, 0, 76, 260, 0),
    LS_ROW(3, 2, 1, 445, 280, LS_COLS("Src No", "Source Name"), LS_COLS(50, 198), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

// Knobs 1 and 2 are the same in all four sets, so swapping sets changes just the number knobs.
#define KNOB_PORT NB_ROW(1, "Port", NBF_INT, 1, 8, "Panel@Common@Knob0", 10)
#define KNOB_ACTION NB_ROW(2, "Action", NBF_INT, 1, 10, "Panel@Common@Knob1", 10)
KnobDef nb_engsetup_panel_devinterface_gpiinput_noreg[] = {KNOB_PORT, KNOB_ACTION, NB_END};
KnobDef nb_engsetup_panel_devinterface_gpiinput_reg[] = {
    KNOB_PORT, KNOB_ACTION, NB_ROW(5, "Reg No", NBF_INT, 1, 4, "Panel@Common@Knob4", 10), NB_END};
KnobDef nb_engsetup_panel_devinterface_gpiinput_prefs[] = {
    KNOB_PORT, KNOB_ACTION, NB_ROW(5, "No", NBF_INT, 1, 16, "Panel@Common@Knob4", 10), NB_END};
// Knob 5 is the source number in this set and a register or preference number in the others.
KnobDef nb_engsetup_panel_devinterface_gpiinput_aux[] = {
    KNOB_PORT, KNOB_ACTION, NB_ROW(4, "Aux Bus No", NBF_INT, 1, 48, "Panel@Common@Knob3", 10),
    NB_ROW(5, "Src No", NBF_INT, 1, 80, "Panel@Common@Knob4", 10), NB_END};
#undef KNOB_PORT
#undef KNOB_ACTION

namespace {

const char kPortPath[] = "Engineering Setup@Panel@Device Interface@GPI Input";
const char kSourceList[] = "Engineering Setup@Panel@Xpt Assign@Source@List";
const char kFormatPath[] = "Engineering Setup@System@Format";
const char kTarget[] = GPI_LOCAL "@Target";
const char kTrigger[] = GPI_LOCAL "@Trigger Type";

// The selected row of list 2 (-1 none); its entry may be empty.
int g_list2Row = 0;

bool locked() { return EngSetup_Locked(); }

const char* prefixOf(const GpiInputAction* table)
{
    const int t = GpiAction_TargetOf(table);
    return t < 0 ? "" : GpiTargetMatrix[t].prefix;
}

// ---- lists

void list1Row(int i)
{
    PanelGpiInRow& r = PnlGpiIn[i];
    LS_SetData(1, 0, i, r.port);
    // Codes 0 to 4 are also the valid indexes of PnlGpiInTrigStr, so this test keeps the lookup in
    // range; other rows are blanked with a space.
    if (r.trigger <= 4) {
        LS_SetData(1, 1, i, r.display);
        LS_SetData(1, 2, i, PnlGpiInTrigStr[r.trigger]);
        LS_SetStatus(1, 1, i, r.trigger == 0 ? 1 : 0);
    } else {
        LS_SetData(1, 1, i, " ");
        LS_SetData(1, 2, i, " ");
    }
}

// The offered entries from the shown rows of table; with no table the entries and list 2 keep
// what they had.
void list2Fill(GpiInputAction* table) { GpiPage_OfferActions(2, table, PnlGpiInAct, GPIINPUT_OFFERED); }

int offeredCount() { return GpiPage_Offered(PnlGpiInAct, GPIINPUT_OFFERED); }

int list2Line(int code, unsigned target)
{
    // Code and target must both match, and the result is the row in list 2, not the position in
    // the action table.
    for (int i = 0; i < GPIINPUT_OFFERED && PnlGpiInAct[i].action; ++i)
        if (PnlGpiInAct[i].action->code == code && PnlGpiInAct[i].action->target == target)
            return i;
    return -1;
}

// Checks the range of the array, not the number of offered entries. After opening() the row is 0
// while its action is still null, so a valid row does not promise an action.
int list2Row() { return g_list2Row >= 0 && g_list2Row < GPIINPUT_OFFERED ? g_list2Row : -1; }

const GpiInputAction* selectedAction()
{
    const int row = list2Row();
    return row < 0 ? nullptr : PnlGpiInAct[row].action;
}

void list3Show()
{
    const GpiInputAction* a = selectedAction();
    GpiPage_ShowSource(PnlGpiInputSrc, GPIINPUT_SOURCES, PnlGpiSrcNowNum, a && a->aux);
}

void selectList2(int row)
{
    // The variable and the mark on the list are set together, because selectedAction() reads the
    // variable and not the list.
    g_list2Row = row;
    GpiPage_SelectRow(2, row);
}

// ---- buttons and knobs

void buttonDisp(unsigned trigger, const GpiInputAction* table)
{
    EngSetup_Light(kTrigger, trigger <= 4 ? PnlGpiInTrigStr[trigger] : "false");
    const int t = GpiAction_TargetOf(table);
    EngSetup_Light(kTarget, t < 0 ? "false" : GpiTargetMatrix[t].target);
    // H/L Set is open for trigger 1, _LEVEL, the one whose report carries a high and a low value.
    // As load() is the caller, this follows the stored trigger and not one just pressed.
    BT_SetDisable(54, trigger == 1 ? 0 : 1);
    EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53});
}

void greyRule()
{
    // Under the lock the state of button 38 is left alone, since the calls below could enable it.
    if (locked())
        return;
    if (SYS_TargetSwrType == 512 || SYS_TargetSwrType == 1024) {
        BT_SetDisable(38, 0);
    } else if (isDualProc_DualLink()) {
        const GpiInputAction* a = selectedAction();
        // The entries are recognised by their names, so renaming them in the action tables would
        // change when Action Set is greyed.
        const bool dual = a && (strcmp(a->name, "System Format") == 0 || strcmp(a->name, "Simul") == 0);
        BT_SetDisable(38, dual ? 1 : 0);
    }
}

void knobSet()
{
    const GpiInputAction* a = selectedAction();
    if (a && !locked()) {
        // The order matters: the preferences kind is also a nonzero regkind, so it has to be
        // tested before the general register case.
        const KnobDef* want = a->aux                         ? nb_engsetup_panel_devinterface_gpiinput_aux
                              : a->regkind == GPI_REG_PREFS ? nb_engsetup_panel_devinterface_gpiinput_prefs
                              : a->regkind                  ? nb_engsetup_panel_devinterface_gpiinput_reg
                                                            : nb_engsetup_panel_devinterface_gpiinput_noreg;
        // The knobs are created again just when the set differs, and before the ranges and values
        // below are written to them.
        if (want != PnlGpiInNowKnob) {
            NB_Create((void*)want, "");
            PnlGpiInNowKnob = want;
        }
    }
    const int n = offeredCount();
    // An empty list still gives knob 2 the range 1 to 1 rather than a maximum below its minimum.
    NB_SetMinMax(2, 1, n < 1 ? 1 : n);
    // The maximum of 4 in the knob table is replaced by the limit of the register kind.
    // Preferences keep their 1 to 16.
    if (a && !locked() && a->regkind && a->regkind != GPI_REG_PREFS)
        NB_SetMinMax(5, 1, GpiAction_RegisterMax(a->regkind));
    NB_SetVar(1, PnlGpiInNowLine1 + 1);
    const int row = list2Row();
    if (row >= 0)
        NB_SetVar(2, row + 1);
    else
        NB_InvalidVar(2);
    if (!a || locked())
        return;
    if (a->aux) {
        // Zero means not chosen yet. It lies below the knob's range, so the knob is shown as
        // invalid instead.
        TmpPnlGpiIn.auxBus > 0 ? NB_SetVar(4, TmpPnlGpiIn.auxBus) : NB_InvalidVar(4);
        TmpPnlGpiIn.source > 0 ? NB_SetVar(5, TmpPnlGpiIn.source) : NB_InvalidVar(5);
    } else if (a->regkind) {
        NB_InvalidVar(4);
        TmpPnlGpiIn.reg > 0 ? NB_SetVar(5, TmpPnlGpiIn.reg) : NB_InvalidVar(5);
    } else {
        NB_InvalidVar(4);
        NB_InvalidVar(5);
    }
}

// ---- selection

// The edited copy from the line's port; moved there by knob 1 an action list 2 does not offer
// leaves list 2 without a line.
void load(int, bool viaKnob)
{
    TmpPnlGpiIn = PnlGpiIn[PnlGpiInNowLine1];
    TmpPnlGpiInActList = GpiAction_ListFor(TmpPnlGpiIn.trigger, TmpPnlGpiIn.action, (unsigned)TmpPnlGpiIn.target);
    list2Fill(TmpPnlGpiInActList);
    int line = list2Line(TmpPnlGpiIn.action, (unsigned)TmpPnlGpiIn.target);
    // On a plain load an action that is not offered falls back to the first row; with knob 1 it
    // stays without a line.
    if (line < 0 && !viaKnob)
        line = 0;
    // This comes before the calls below because list 3, the knobs and the grey rule all look at
    // the selected row.
    selectList2(offeredCount() ? line : -1);
    PnlGpiSrcNowNum = TmpPnlGpiIn.source;
    list3Show();
    buttonDisp(TmpPnlGpiIn.trigger, TmpPnlGpiInActList);
    knobSet();
    greyRule();
}

// The edited action and target from the selected entry.
void takeEntry()
{
    // Without a selected entry the edited action and target stay as they were.
    if (const GpiInputAction* a = selectedAction()) {
        TmpPnlGpiIn.action = a->code;
        TmpPnlGpiIn.target = (int32_t)a->target;
    }
}

void selectAction(int row)
{
    if (row < 0 || row >= offeredCount())
        return;
    g_list2Row = row;
    const PanelGpiInRow& stored = PnlGpiIn[PnlGpiInNowLine1];
    // These numbers belonged to the previous action and must not be sent with the new one.
    TmpPnlGpiIn.reg = TmpPnlGpiIn.auxBus = TmpPnlGpiIn.source = 0;
    TmpPnlGpiIn.high = TmpPnlGpiIn.low = 0;
    takeEntry();
    const GpiInputAction* a = PnlGpiInAct[row].action;
    // Picking the stored action again brings its numbers back. With bus 3 and source 12 stored,
    // choosing another action clears both, and returning to the aux action restores 3 and 12.
    if (a->code == stored.action && (int32_t)a->target == stored.target) {
        if (a->aux) {
            TmpPnlGpiIn.auxBus = stored.auxBus;
            TmpPnlGpiIn.source = stored.source;
            PnlGpiSrcNowNum = stored.source;
        } else if (a->regkind) {
            TmpPnlGpiIn.reg = stored.reg;
            PnlGpiSrcNowNum = 0;
        }
    } else if (PnlGpiSrcNowNum != 0) {
        PnlGpiSrcNowNum = stored.source;
    }
    list3Show();
    knobSet();
    greyRule();
}

void targetButton(const char* b)
{
    const PanelGpiInRow& stored = PnlGpiIn[PnlGpiInNowLine1];
    const uint32_t trigger = TmpPnlGpiIn.trigger;
    // Edits start over from the stored row, but the trigger chosen so far is kept, so trigger and
    // target can be pressed in either order.
    TmpPnlGpiIn = stored;
    TmpPnlGpiIn.trigger = trigger;
    GpiAction_SetSimulShown(SYS_TargetSwrType);
    EngSetup_Light(kTarget, b);
    GpiInputAction* table = nullptr;
    for (const GpiTargetTables& t : GpiTargetMatrix)
        if (strcmp(t.target, b) == 0 && trigger <= 4)
            table = t.byTrigger[trigger];
    // With no valid trigger the table is null. A change to null leaves the offered rows in place,
    // because list2Fill() does nothing without a table.
    if (table != TmpPnlGpiInActList) {
        TmpPnlGpiInActList = table;
        list2Fill(table);
        // A stored action of 0 is not searched for; like an action missing from the table, it
        // leads to the first offered row.
        int line = stored.action == 0 ? -1 : list2Line(stored.action, (unsigned)stored.target);
        selectList2(offeredCount() ? (line < 0 ? 0 : line) : -1);
        list3Show();
    }
    takeEntry();
    knobSet();
    greyRule();
}

// The register, aux bus and source numbers of row into the edited copy.
void numbersOf(const PanelGpiInRow& row)
{
    TmpPnlGpiIn.reg = row.reg;
    TmpPnlGpiIn.auxBus = row.auxBus;
    TmpPnlGpiIn.source = row.source;
}

void triggerButton(const char* b)
{
    GpiAction_SetSimulShown(SYS_TargetSwrType);
    uint32_t trigger = GPIINPUT_NOT_REPORTED;
    for (uint32_t i = 0; i < 5; ++i)
        if (strcmp(PnlGpiInTrigStr[i], b) == 0)
            trigger = i;
    // A text that matches no trigger ends here, with the edited copy and the lights unchanged.
    if (trigger > 4)
        return;
    TmpPnlGpiIn.trigger = trigger;
    EngSetup_Light(kTrigger, b);
    // The row of the offered table in the target matrix (IN_SCU_NoAct stands for every trigger).
    GpiInputAction* table = nullptr;
    if (TmpPnlGpiInActList == IN_SCU_NoAct) {
        table = IN_SCU_NoAct;
    } else {
        // The target is derived from the table now offered, so a new trigger moves to another
        // column of the same matrix row. With no known table the result stays null.
        const int t = GpiAction_TargetOf(TmpPnlGpiInActList);
        if (t >= 0)
            table = GpiTargetMatrix[t].byTrigger[trigger];
    }
    const PanelGpiInRow& stored = PnlGpiIn[PnlGpiInNowLine1];
    if (table != TmpPnlGpiInActList) {
        // The selected action is noted before list2Fill() rewrites the entries that
        // selectedAction() reads.
        const GpiInputAction* before = selectedAction();
        const int beforeCode = before ? before->code : -1;
        const unsigned beforeTarget = before ? before->target : 0;
        const PanelGpiInRow edited = TmpPnlGpiIn;
        TmpPnlGpiIn = stored;
        TmpPnlGpiIn.trigger = trigger;
        TmpPnlGpiInActList = table;
        list2Fill(table);
        const int line = list2Line(beforeCode, beforeTarget);
        selectList2(offeredCount() ? (line < 0 ? 0 : line) : -1);
        // An action also offered under the new trigger keeps its edited numbers: register 3 stays
        // 3. Otherwise another row is selected and the old numbers are dropped.
        if (line < 0) {
            TmpPnlGpiIn.reg = TmpPnlGpiIn.auxBus = TmpPnlGpiIn.source = 0;
        } else {
            numbersOf(edited);
        }
        list3Show();
    }
    // The edited copy may just have been reset to the stored row, so action and target are taken
    // again from the selected line.
    takeEntry();
    knobSet();
    if (const GpiInputAction* a = selectedAction())
        if (a->code == stored.action && (int32_t)a->target == stored.target) {
            // When the selection equals the stored action, the stored numbers win over edited
            // ones: with 2 stored and 3 edited, the register returns to 2.
            numbersOf(stored);
            list3Show();
        }
    // Repeated because the numbers may have changed since the knobs were last set.
    knobSet();
    greyRule();
}

// List 2's row picked (knob 2 marks it first).
void pick(int row, bool viaKnob)
{
    if (viaKnob)
        selectList2(row);
    selectAction(row);
}

// Knobs 4 and 5: the Aux Bus and Src numbers of an aux action, else the register.
void knobNumber(int id, int b)
{
    // The knob set on the page decides what a number means, not the selected action, so the value
    // is read as the knob was labelled.
    const bool aux = PnlGpiInNowKnob == nb_engsetup_panel_devinterface_gpiinput_aux;
    if (id == 4 && aux) {
        TmpPnlGpiIn.auxBus = b;
    } else if (id == 5 && aux) {
        TmpPnlGpiIn.source = b;
        // List 3 shows this number, so it has to follow the edited source.
        PnlGpiSrcNowNum = b;
        list3Show();
    } else if (id == 5) {
        TmpPnlGpiIn.reg = b;
    }
    greyRule();
}

// ---- Action Set

// Nothing to set without a line on list 2.
bool needs(char* missing, int size)
{
    const int row = list2Row();
    // False means there is nothing to set at all. True means an entry can be judged, and missing
    // then names what is still to be chosen.
    if (row < 0)
        return false;
    const GpiInputAction* a = PnlGpiInAct[row].action;
    const PanelGpiInRow& t = TmpPnlGpiIn;
    auto need = [&](const char* what) { GpiAction_Need(missing, size, what); };
    if (!a)
        need("Target");
    if (t.trigger > 4)
        need("Trigger Type");
    // The words match the labels of knob 5 in the two knob sets, so the user can find the knob.
    if (a && a->regkind && t.reg == 0)
        need(a->regkind == GPI_REG_PREFS ? "No" : "Reg No");
    if (a && a->aux) {
        if (t.auxBus == 0)
            need("Aux Bus No");
        if (t.source == 0)
            need("Src No");
    }
    return true;
}

void send()
{
    const int port = PnlGpiInNowLine1 + 1;
    // Requires that needs() returned true and reported nothing missing: the row is used as an
    // index and the action is read without a further check.
    const GpiInputAction* a = PnlGpiInAct[list2Row()].action;
    const PanelGpiInRow& t = TmpPnlGpiIn;
    // Trigger, two values and target, in the order in which GpiInput_ParsePort() reads them back.
    const char* fmt = "put %s%s%d#0x%02X,0x%04X,0x%04X,0x%04X";
    unsigned second = (unsigned)t.action, third = 0, target = (unsigned)t.target;
    if (t.trigger == 2 || t.trigger == 3 || t.trigger == 0 || t.trigger == 4) {
        if (a->aux && (t.trigger == 2 || t.trigger == 3)) {
            third = (unsigned)t.source;
            // The bus number is folded into the target: bus 1 sends the target code itself, bus 5
            // sends that code plus 4.
            target = (unsigned)(t.auxBus + t.target - 1);
        } else if (a->regkind) {
            third = (unsigned)t.reg;
        }
    } else {  // LEVEL
        switch ((unsigned)t.action) {
        case GPI_ACT_FORMAT:
            // For _LEVEL the two values are the high and the low format. Unless both are set, one
            // default format is sent for both.
            if (t.high && t.low) {
                second = t.high;
                third = t.low;
            } else {
                second = third = GpiInput_DefaultFormat(t.target);
            }
            break;
        case GPI_ACT_ASPECT:
        case GPI_ACT_LEVELENABLE:
            if (t.high && t.low) {
                second = t.high;
                third = t.low;
            } else {
                const bool aspect = (unsigned)t.action == GPI_ACT_ASPECT;
                // These default pairs go out as ready text, high value first, so the common
                // command at the end must be skipped.
                Net_SendCommandFormat("put %s%s%d#0x%02X,%s,%s,0x%04X", kPortPath, "@", port, 1u,
                                      aspect ? "0x1004" : "0x1006", aspect ? "0x1003" : "0x1005", target);
                return;
            }
            break;
        case GPI_ACT_SIMUL_LOW:
        case GPI_ACT_SIMUL_HIGH:
            // Either Simul entry sends the same pair, high first and then low, so it does not
            // matter which of the two was picked.
            second = GPI_ACT_SIMUL_HIGH;
            third = GPI_ACT_SIMUL_LOW;
            target = 0;
            break;
        default:
            target = 0;
            break;
        }
    }
    Net_SendCommandFormat(fmt, kPortPath, "@", port, t.trigger, second, third, target);
}

void hlSet()
{
    const int type = SYS_TargetSwrType;
    // The stored row's name decides, so an action that has been picked but not yet reported does
    // not change which page opens.
    const bool format = strcmp(PnlGpiIn[PnlGpiInNowLine1].display, "System Format") == 0;
    // With System Format and SYS_3DMode other than 1, type 256 opens its own page and types 64 and
    // 128 share one. Every other case opens the general page.
    if ((type == 64 || type == 128 || type == 256) && format && SYS_3DMode != 1)
        GL_CreatePage = type == 256 ? GPIINPUT_HL_PAGE_256 : GPIINPUT_HL_PAGE_128;
    else
        GL_CreatePage = GPIINPUT_HL_PAGE;
}

// ---- tallies

void sourceTally(const char* value)
{
    if (GpiPage_TakeSource(PnlGpiInputSrc, GPIINPUT_SOURCES, value))
        list3Show();
}

}  // namespace

void GpiInput_FormatTally(const char* path, const char* value)
{
    // Both parts must occur in the path; other tallies are ignored.
    if (!strstr(path, kFormatPath) || !strstr(path, "@List"))
        return;
    GpiHL_KeepFormats(value);
}

// Returns the row counted from 0, or -1 when the path is not a port of this page or the value is
// refused.
int GpiInput_StorePortTally(const char* path, const char* value)
{
    if (!path || !strstr(path, kPortPath))
        return -1;
    const int port = GpiPage_PortOf(path);
    if (port < 0)
        return -1;
    // Parsing works on a copy, so a refused value leaves the stored row as it was.
    PanelGpiInRow copy = PnlGpiIn[port - 1];
    if (!GpiInput_ParsePort(value, &copy))
        return -1;
    PnlGpiIn[port - 1] = copy;
    return (int)port - 1;
}

namespace {

// The source names and the system formats; a tally reads the line of list 1 first.
bool otherTally(const char* path, const char* value)
{
    if (strcmp(path, kSourceList) == 0) {
        sourceTally(value);
        return true;
    }
    const int row = LS_GetNowLine(1);
    if (row >= 0 && row < GPIINPUT_PORTS)
        PnlGpiInNowLine1 = row;
    GpiInput_FormatTally(path, value);
    return false;
}

// ---- create and messages

void subscriptions(const char* verb)
{
    // The verb is a parameter, so the same set of paths serves whichever command the caller needs.
    for (int p = 1; p <= GPIINPUT_PORTS; ++p)
        Net_SendCommandFormat("%s %s@%d", verb, kPortPath, p);
    Net_SendCommandFormat("%s %s%s", verb, kFormatPath, "@List");
}

void resetPort(int i)
{
    if (i < 0 || i >= GPIINPUT_PORTS)
        return;
    PnlGpiIn[i] = PanelGpiInRow{};
    snprintf(PnlGpiIn[i].port, sizeof PnlGpiIn[i].port, "%d", i + 1);
    PnlGpiIn[i].trigger = GPIINPUT_NOT_REPORTED;
    snprintf(PnlGpiIn[i].display, sizeof PnlGpiIn[i].display, " ");
}

void opening()
{
    GpiAction_SetSimulShown(SYS_TargetSwrType);
    for (auto& e : PnlGpiInAct)
        e = PnlGpiInActEntry{};
    TmpPnlGpiIn = PnlGpiIn[0];
    TmpPnlGpiInActList = nullptr;
    g_list2Row = 0;
    LS_SetNData(2, 0);
    // A single space marks a format as not known; GpiInput_DefaultFormat() tests for exactly this
    // text.
    for (char* s : {SWRFrame, SWRLine, FXU1Frame, FXU1Line, FXU2Frame, FXU2Line})
        snprintf(s, 64, " ");
    PnlGpiSrcNowNum = 0;
    NB_Create(nb_engsetup_panel_devinterface_gpiinput_noreg, "");
    // Set along with the creation above, so that the comparison in knobSet() starts from the true
    // state.
    PnlGpiInNowKnob = nb_engsetup_panel_devinterface_gpiinput_noreg;
    BT_SetDisable(54, 1);
    // The line is global and keeps its value between visits, so it is checked here rather than
    // reset to 0.
    if (PnlGpiInNowLine1 < 0 || PnlGpiInNowLine1 >= GPIINPUT_PORTS)
        PnlGpiInNowLine1 = 0;
    LS_SetNowLine(1, PnlGpiInNowLine1);
    GpiPage_ResetSources(PnlGpiInputSrc, GPIINPUT_SOURCES);
    list3Show();
    NB_SetVar(1, PnlGpiInNowLine1 + 1);
    // Asked for after the source rows are reset, so the reset cannot wipe names that arrive in
    // reply.
    Net_SendCommandFormat("read %s", kSourceList);
    EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53});
    greyRule();
}

// The entries are positional and must keep the order of GpiRowFamily's fields. The lambda drops
// the button text, which hlSet() does not need.
const GpiRowFamily kFamily = {
    GPIINPUT_PORTS, &PnlGpiInNowLine1, &g_list2Row, offeredCount, GPI_LOCAL,
    {"@H/L Set", GPI_MATCH_PATH, [](const char*) { hlSet(); }}, {"@Target", GPI_MATCH_HOLDS, targetButton},
    {"Trigger", GPI_MATCH_HOLDS, triggerButton}, resetPort, list1Row, otherTally, GpiInput_StorePortTally, greyRule,
    load, pick, knobNumber, needs, send, subscriptions, opening, nullptr, "GPI Input", "Please Set", false};

int gpiinput_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return GpiRow_Proc(kFamily, type, ax, bx); }
int gpiinput_create(int on) { return GpiRow_Create(kFamily, on); }

}  // namespace

bool GpiInput_ParsePort(const char* value, PanelGpiInRow* row)
{
    long v[4];
    bool nop = false;
    // Exactly four hexadecimal fields are accepted: trigger, two values and target.
    if (!GpiPage_ParseValue(value, 4, v, &nop))
        return false;
    PanelGpiInRow r = *row;
    // nop is true for the text "0x00" alone; a zero written in another way leaves the row's
    // trigger unchanged.
    if (nop || (v[0] >= 1 && v[0] <= 4))
        r.trigger = (uint32_t)v[0];
    r.target = (int32_t)v[3];
    if (v[0] == 0 || (v[0] >= 2 && v[0] <= 4)) {
        r.action = (int32_t)v[1];
        if (r.action == GPI_ACT_AUXOVERRIDE && (v[0] == 2 || v[0] == 3)) {
            r.source = (int32_t)v[2];
            // The target field carries the bus, so 0x0605 gives bus 5. The target is then set to
            // the common aux code, which lets one table entry match whatever the bus.
            r.auxBus = (int32_t)(v[3] - 0x600);
            r.target = GPI_TGT_AUX;
            r.reg = 0;
        } else {
            r.source = r.auxBus = 0;
            r.reg = (int32_t)v[2];
        }
    } else if (v[0] == 1) {
        r.high = (uint32_t)v[1];
        r.low = (uint32_t)v[2];
        // A _LEVEL report holds two values and no action code, so the action is worked out from
        // the high value.
        r.action = GpiAction_KindOf((int)v[1]);
        r.reg = r.auxBus = r.source = 0;
    }
    GpiInputAction* table = nullptr;
    if (r.trigger <= 4) {
        table = GpiAction_ListFor(r.trigger, r.action, (unsigned)r.target);
        // An action that no table knows refuses the whole value. The caller's row is written after
        // this point and so stays intact.
        if (!table)
            return false;
    }
    *row = r;
    GpiInput_SetName(row);
    return true;
}

void GpiInput_SetName(PanelGpiInRow* row)
{
    // The prefix comes from the table and the action from its entry, so trigger, action, target
    // and numbers must be set before the name is built.
    GpiInputAction* table = GpiAction_ListFor(row->trigger, row->action, (unsigned)row->target);
    GpiAction_Name(row->display, sizeof row->display, prefixOf(table),
                   GpiAction_Find(table, row->action, (unsigned)row->target), row->reg, row->auxBus, row->source);
}

unsigned GpiInput_DefaultFormat(int target)
{
    if ((unsigned)target != GPI_TGT_SYSTEM)
        return 0x1088;
    const char* line = nullptr;
    const char* frame = nullptr;
    const char* const frames[3] = {SWRFrame, FXU1Frame, FXU2Frame};
    const char* const lines[3] = {SWRLine, FXU1Line, FXU2Line};
    // The first unit whose frame is known wins, in the order SWR, FXU1, FXU2. With SWRFrame still
    // a space and FXU1Frame filled, the FXU1 pair is used.
    for (int i = 0; i < 3 && !line; ++i)
        if (strcmp(frames[i], " ") != 0) {
            frame = frames[i];
            line = lines[i];
        }
    if (!line)
        return 0x1088;
    return GpiInput_FormatCode(line, frame);
}

int GpiPage_OfferActions(int list, GpiInputAction* table, PnlGpiInActEntry* entries, int max)
{
    // Without a table the entries and the list keep their contents, and -1 tells this apart from a
    // table that offers nothing, which gives 0.
    if (!table)
        return -1;
    int n = 0;
    // All entries are cleared first, because a leftover action behind a shorter list would count
    // as offered.
    for (int i = 0; i < max; ++i)
        entries[i].action = nullptr;
    // The table ends at code -1. Hidden rows are skipped without using a number, so the second
    // shown row is number 2 wherever it stands in the table.
    for (GpiInputAction* r = table; r->code != -1 && n < max; ++r)
        if (r->shown) {
            snprintf(entries[n].number, sizeof entries[n].number, "%d", n + 1);
            entries[n].action = r;
            LS_SetData(list, 0, n, entries[n].number);
            LS_SetData(list, 1, n, r->name);
            ++n;
        }
    LS_SetNData(list, n);
    return n;
}

int GpiPage_Offered(const PnlGpiInActEntry* entries, int max)
{
    int n = 0;
    // A completely full array has no null entry to stop at, hence the test against max.
    while (n < max && entries[n].action)
        ++n;
    return n;
}

bool GpiPage_ParseValue(const char* value, int n, long* v, bool* nop)
{
    // The value is copied because the split works on a writable buffer.
    char buf[128];
    snprintf(buf, sizeof buf, "%s", value ? value : "");
    char* f[9];
    // One field more than wanted is allowed, so surplus is noticed: with n at 4, a fifth field
    // makes the count differ and the value is refused. f has room for this up to n at 8.
    if (n < 1 || n > 8 || SplitVars(buf, f, n + 1) != n)
        return false;
    for (int i = 0; i < n; ++i)
        if (!GpiAction_ParseHex(f[i], &v[i]))
            return false;
    if (nop)
        *nop = strcmp(f[0], "0x00") == 0;
    return true;
}

int GpiPage_PortOf(const char* path)
{
    if (!path || strstr(path, "LOCAL") || strstr(path, "Panel@Common"))
        return -1;
    char buf[256];
    snprintf(buf, sizeof buf, "%s", path);
    char* level[7];
    // A port path has five levels, the last being the number: "Engineering Setup@Panel@Device
    // Interface@GPI Input@3" gives 3. The larger array lets longer paths be counted and refused.
    if (SplitCmds(buf, level, 7) != 5)
        return -1;
    char* end = nullptr;
    const long port = strtol(level[4], &end, 10);
    // Text without digits, trailing characters as in "3x", and numbers outside 1 to GPIINPUT_PORTS
    // all give -1.
    return end == level[4] || *end || port < 1 || port > GPIINPUT_PORTS ? -1 : (int)port;
}

ProcDef pc_engsetup_panel_devinterface_gpiinput = {gpiinput_proc, gpiinput_create};

// The page is registered with the knob set that opening() creates; knobSet() swaps in the others
// as actions need them.
const PageRecord PageRows_PnlGpiInput[] = {
    PAGE_GROUP_ROW(GPIINPUT_PAGE, PAGE_NAMES("Engineering Setup", "Panel", "Device Interface", "GPI Input"),
                   ENGSETUP_PANEL_SUB(DEVINTERFACE_PAGE, 5), PAGE_LS(ls_engsetup_panel_devinterface_gpiinput),
                   PAGE_BT(bt_engsetup_panel_devinterface_gpiinput),
                   PAGE_NB(nb_engsetup_panel_devinterface_gpiinput_noreg),
                   PAGE_PC(pc_engsetup_panel_devinterface_gpiinput)),
    PAGE_ROWS_END,
};
