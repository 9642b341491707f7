/*
 * Assigns a target, a trigger and an action to each GPI input. GPIInput holds what the device has
 * reported, while TmpGPIInput is the copy being edited: selecting a line loads it, and the target,
 * trigger, action and number controls change it alone. Action Set passes through needs and send,
 * and the result comes back as a tally that DcuGpiIn_Take decodes into GPIInput. GpiRow_Proc and
 * GpiRow_Create drive this through the callbacks in kFamily. The H/L Set page works on the same
 * GPIInput records, at the line kept in DcuGpiNowline1.
 */
#include "pages/dcusetup/gpiinassign.h"

#include "pages/dcusetup/portconf_kit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/window.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/gpi_hlset.h"
#include "pages/setupkit/gpi_actions.h"
#include "pages/setupkit/gpi_family.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

DcuGpiInRecord GPIInput[DCUGPIIN_INPUTS];
// Edits live here until Action Set, and reload overwrites them with the stored record.
DcuGpiInRecord TmpGPIInput;
// The two lines are zero-based, and -1 in the second means that no action row is chosen. The
// source number counts from 1, with 0 for none.
int DcuGpiNowline1 = 0, DcuGpiNowline2 = 0, DcuActNowNum = 0, DcuSrcNowNum = 0, DcuAuxNowNum = 0;
// The knob set now on screen, compared by address so that it is created again only on a change.
// knobNumber also reads it to tell what knob 5 stands for.
const KnobDef* DcuGpiInNowKnob = nullptr;
DcuGpiInActCell DcuGPIInAct[DCU_GPI_ACTCELLS];
DcuGpiInputSrcRow DcuGpiInputSrc[DCUGPIIN_SOURCES + 1];

#define DCU_GPIIN "Engineering Setup@DCU@GPI Input Assign"
#define DCU_GPIIN_LOCAL "LOCAL@" DCU_GPIIN

// The target devices keep the ids 17 to 19 and sit in the places of 33 to 35.
ButtonDef bt_engsetup_dcu_gpiinputassign[] = {
    BT_BUTTON(17, "SCU1", "Target Device", BTT_SELECT, BT_GRID(33), DCU_GPIIN_LOCAL "@Target Device#SCU1"),
    BT_BUTTON(18, "SCU2", "Target Device", BTT_SELECT, BT_GRID(34), DCU_GPIIN_LOCAL "@Target Device#SCU2"),
    BT_BUTTON(19, "SCU3", "Target Device", BTT_SELECT, BT_GRID(35), DCU_GPIIN_LOCAL "@Target Device#SCU3"),
    BT_JUMPTO(37, "Panel >\nDevice I/F", nullptr, BT_GRID(37), "73250000"),
    BT_BUTTON(38, "Action Set", nullptr, BTT_EXECUTE, BT_GRID(38), DCU_GPIIN_LOCAL "@Action Set#*"),
    GPI_IN_TRIGGERS(DCU_GPIIN_LOCAL),
    BT_BUTTON(54, "H/L Set", nullptr, BTT_JUMP, BT_GRID(54), DCU_GPIIN_LOCAL "@H/L Set#*"),
    BT_END,
};

ListDef ls_engsetup_dcu_gpiinputassign[] = {
    LS_ROW(1, 5, 8, 100, 76, LS_COLS("No", "Port", "Trgt", "Action", "Trigger"), LS_COLS(25, 45, 40, 140, 80),
           LS_COLS(999), 0, 1, 0, 76, 273, 0),
    LS_ROW(2, 2, 8, 480, 76, LS_COLS("No", "Action"), LS_COLS(30, 143), LS_COLS(999), 0, 1, 0, 76, 260, 0),
    LS_ROW(3, 2, 1, 445, 280, LS_COLS("Src No", "Source Name"), LS_COLS(50, 198), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

#define KNOB_NO NB_ROW(1, "No", NBF_INT, 1, DCUGPIIN_INPUTS, "Panel@Common@Knob0", 10)
// 113 is the largest count actionRange returns; knobColumn lowers the limit to suit the trigger.
#define KNOB_ACTION NB_ROW(2, "Action", NBF_INT, 1, 113, "Panel@Common@Knob1", 10)
KnobDef nb_engsetup_dcu_gpiinputassign[] = {KNOB_NO, KNOB_ACTION, NB_END};
// Knob 5 is Reg No in this set but Src No in the aux set below, so code that handles it must know
// which set is showing.
KnobDef nb_engsetup_dcu_gpiinputassign_reg[] = {
    KNOB_NO, KNOB_ACTION, NB_ROW(5, "Reg No", NBF_INT, 1, 99, "Panel@Common@Knob4", 10), NB_END};
KnobDef nb_engsetup_dcu_gpiinputassign_aux[] = {
    KNOB_NO, KNOB_ACTION, NB_ROW(4, "Aux Bus No", NBF_INT, 1, 48, "Panel@Common@Knob3", 10),
    NB_ROW(5, "Src No", NBF_INT, 1, DCUGPIIN_SOURCES, "Panel@Common@Knob4", 10), NB_END};
#undef KNOB_NO
#undef KNOB_ACTION

namespace {

const char kPath[] = DCU_GPIIN;
const char kSourceList[] = "Engineering Setup@Panel@Xpt Assign@Source@List";
const char kFormat[] = "Engineering Setup@System@Format";
const char* const kPortPaths[2] = {"Engineering Setup@DCU1@Input Config", "Engineering Setup@DCU2@Input Config"};
const char kTarget[] = DCU_GPIIN_LOCAL "@Target Device";
const char kTrigger[] = DCU_GPIIN_LOCAL "@Trigger Type";
const char kNone[] = "0x0000";

bool locked() { return EngSetup_Locked(); }
bool smallSwitcher() { return SYS_TargetSwrType == 512 || SYS_TargetSwrType == 1024; }
// Writes six characters and the terminator, so the buffer needs at least 7 bytes. The mask keeps
// the number to four digits: 5 becomes 0x0005.
void text4(char* out, long v) { snprintf(out, 7, "0x%04X", (unsigned)(v & 0xFFFF)); }

void resetRecord(int i)
{
    if (i < 0 || i >= DCUGPIIN_INPUTS)
        return;
    DcuGpiInRecord& r = GPIInput[i];
    // Assigning a fresh record drops the action and the high and low pointers before the texts are
    // filled in. A single blank stands for a field not yet known, and the numbers start at 0x0000,
    // which knobNumbers and needs treat as unset.
    r = DcuGpiInRecord{};
    snprintf(r.number, sizeof r.number, "%d", i + 1);
    snprintf(r.title, sizeof r.title, "GPI Input %d", i + 1);
    snprintf(r.portText, sizeof r.portText, " - ");
    snprintf(r.target, sizeof r.target, " ");
    snprintf(r.trigger, sizeof r.trigger, " ");
    snprintf(r.actionText, sizeof r.actionText, " ");
    for (char* s : {r.reg, r.aux, r.src})
        snprintf(s, 7, "%s", kNone);
}

// ---- lists

void list1Row(int i)
{
    const DcuGpiInRecord& r = GPIInput[i];
    LS_SetData(1, 0, i, r.number);
    LS_SetData(1, 1, i, r.portText);
    LS_SetData(1, 2, i, r.target);
    // Text without a resolved action is hidden, apart from "No Action", which is valid on its own.
    LS_SetData(1, 3, i, !r.action && !SameText(r.actionText, "No Action") ? " " : r.actionText);
    LS_SetData(1, 4, i, r.trigger);
    // An input whose trigger is NOP shows its target and action greyed; the number, port and
    // trigger stay normal.
    const int grey = SameText(r.trigger, "NOP") ? 1 : 0;
    LS_SetStatus(1, 2, i, grey);
    LS_SetStatus(1, 3, i, grey);
}

// The action list of the edited copy's pair.
void list2Build()
{
    // The list depends on trigger, target and switcher type, so a change of any of these makes old
    // row numbers meaningless. Callers must choose a row again after this, by action through
    // list2Of or by position.
    GpiInputAction* table = dcu_gpiinput_get_actlist(TmpGPIInput.trigger, TmpGPIInput.target, SYS_TargetSwrType,
                                                     TmpGPIInput.action, TmpGPIInput.actionText);
    dcu_gpiinput_actdisp_init(DcuGPIInAct);
    DcuActNowNum = dcu_gpiinput_actdisp_make(DcuGPIInAct, table);
    DcuGpi_ShowActions(DcuGPIInAct, DcuActNowNum);
}

int list2Of(const GpiInputAction* row)
{
    // The cell found lies inside DcuGPIInAct, so the difference is its row; -1 means the action is
    // not in the current list.
    const DcuGpiInActCell* c = dcu_gpiinput_search_actdisp(DcuGPIInAct, row);
    return c ? (int)(c - DcuGPIInAct) : -1;
}

void list2Select(int row) { DcuGpi_MarkAction(&DcuGpiNowline2, DcuActNowNum, row); }

const GpiInputAction* selected()
{
    return DcuGpiNowline2 >= 0 && DcuGpiNowline2 < DcuActNowNum ? DcuGPIInAct[DcuGpiNowline2].row : nullptr;
}

void list3Show()
{
    const GpiInputAction* a = selected();
    GpiPage_ShowSource(DcuGpiInputSrc, DCUGPIIN_SOURCES, DcuSrcNowNum, a && a->aux);
}

// ---- buttons and knobs

void lightButtons()
{
    // A name that is not a known target or trigger is replaced by "false", so a blank record does
    // not light a button by its text.
    EngSetup_Light(kTarget, dcu_gpiinput_get_trgtid(TmpGPIInput.target) >= 0 ? TmpGPIInput.target : "false");
    EngSetup_Light(kTrigger, dcu_gpiinput_get_trigid(TmpGPIInput.trigger) >= 0 ? TmpGPIInput.trigger : "false");
    // High and low values exist for the level trigger alone, and the edited trigger decides here,
    // even before it has been sent.
    BT_SetDisable(54, SameText(TmpGPIInput.trigger, "_LEVEL") ? 0 : 1);
}

void actionSetEnable()
{
    // Leaves the disabled state set by EngSetup_LockButtons as it is.
    if (locked())
        return;
    if (smallSwitcher()) {
        BT_SetDisable(38, 0);
    } else if (isDualProc_DualLink()) {
        // With dual link, the actions named here cannot be set from this page. For a larger
        // switcher without dual link the button is left as it was.
        const GpiInputAction* a = selected();
        bool off = false;
        for (const char* n : {"Simul", "System Format", "SWR Format", "FXU Ch1-Ch4 Format", "FXU Ch5-Ch8 Format"})
            off = off || (a && SameText(a->name, n));
        BT_SetDisable(38, off ? 1 : 0);
    }
}

int actionRange()
{
    const GpiInputAction* a = TmpGPIInput.action;
    // The No Action table has a single row, so knob 2 has nowhere to go.
    if (a == &IN_DCU_NoAct[0])
        return 1;
    // Otherwise the limit follows the trigger. A level trigger on type 512 allows 16 rows, on type
    // 64 it allows 33.
    if (SameText(TmpGPIInput.trigger, "_LEVEL"))
        return smallSwitcher() ? 16 : 33;
    if (SameText(TmpGPIInput.trigger, "_RISING") || SameText(TmpGPIInput.trigger, "_FALLING"))
        return 113;
    return SameText(TmpGPIInput.trigger, "_ANY") || SameText(TmpGPIInput.trigger, "NOP") ? 112 : 104;
}

void showKnob(const KnobDef* set)
{
    if (set != DcuGpiInNowKnob) {
        NB_Create((void*)set, "");
        DcuGpiInNowKnob = set;
    }
}

void knobColumn()
{
    const GpiInputAction* a = TmpGPIInput.action;
    const bool level = SameText(TmpGPIInput.trigger, "_LEVEL");
    // The plain set is used when there is no number to turn: no action, a level trigger, a locked
    // page, or an action that takes neither a bus nor a register.
    if (!a || level || locked() || !(a->aux || a->regkind))
        showKnob(nb_engsetup_dcu_gpiinputassign);
    else
        showKnob(a->aux ? nb_engsetup_dcu_gpiinputassign_aux : nb_engsetup_dcu_gpiinputassign_reg);
    if (a) {
        NB_SetMinMax(2, 1, actionRange());
        // The same condition that picked the register set above. In the aux set knob 5 is the
        // source number, and its range must not be overwritten with the register's.
        if (!level && !locked() && !a->aux && a->regkind)
            NB_SetMinMax(5, 1, dcu_gpi_regmax(a->regkind));
    }
    // Values go in after the set has been chosen, because showKnob may just have created it. The
    // knobs count from 1, the lines from 0.
    NB_SetVar(1, DcuGpiNowline1 + 1);
    if (a && DcuGpiNowline2 >= 0)
        NB_SetVar(2, DcuGpiNowline2 + 1);
    else
        NB_InvalidVar(2);
}

// Knobs 4 and 5 from the edited copy's numbers; a zero leaves its knob without a value.
void knobNumbers()
{
    const GpiInputAction* a = TmpGPIInput.action;
    auto show = [](int id, const char* text) {
        const long v = dcu_gpi_hex(text);
        v > 0 ? NB_SetVar(id, (int)v) : NB_InvalidVar(id);
    };
    // In these cases knobColumn shows the plain set, which has no knobs 4 and 5 to write to.
    if (!a || locked() || SameText(TmpGPIInput.trigger, "_LEVEL"))
        return;
    if (a->aux) {
        show(4, TmpGPIInput.aux);
        show(5, TmpGPIInput.src);
    } else if (a->regkind) {
        show(5, TmpGPIInput.reg);
    }
}

// ---- the edited copy

void reload(bool rebuild)
{
    TmpGPIInput = GPIInput[DcuGpiNowline1];
    if (rebuild)
        list2Build();
    // The action is looked up again because the list may have been rebuilt. If it is not there,
    // the mark goes to the first row, or to none when the list is empty.
    const int line = list2Of(TmpGPIInput.action);
    list2Select(DcuActNowNum ? (line < 0 ? 0 : line) : -1);
    lightButtons();
    knobColumn();
    const long src = dcu_gpi_hex(TmpGPIInput.src);
    // Must be set before list3Show, which shows the source by this number.
    DcuSrcNowNum = src > 0 ? (int)src : 0;
    list3Show();
    knobNumbers();
    actionSetEnable();
}

// The edited copy from the line's input; moved there by knob 1 it rebuilds list 2 only for
// another target or trigger.
void load(int previous, bool viaKnob)
{
    const DcuGpiInRecord &before = GPIInput[previous], &now = GPIInput[DcuGpiNowline1];
    // Moving by knob from one _RISING input on SCU1 to another leaves list 2 as it is; if the next
    // input is on SCU2, the list is built again. A move made without the knob rebuilds in either
    // case.
    reload(!viaKnob || !SameText(before.trigger, now.trigger) || !SameText(before.target, now.target));
}

// The numbers the input holds, when the edited action is the one it holds.
void keepStored(const GpiInputAction* a)
{
    const DcuGpiInRecord& stored = GPIInput[DcuGpiNowline1];
    // Compared by code and not by address, so the same action counts as equal even when it comes
    // from another table.
    if (a && stored.actionCode == a->code) {
        snprintf(TmpGPIInput.reg, 7, "%s", stored.reg);
        snprintf(TmpGPIInput.aux, 7, "%s", stored.aux);
        snprintf(TmpGPIInput.src, 7, "%s", stored.src);
    }
}

void restoreNumbers(const GpiInputAction* a)
{
    // Zeroed first, so that numbers typed for the previous action do not carry over to one with
    // another meaning. They come back only if the chosen action is the one the input already
    // holds.
    for (char* s : {TmpGPIInput.reg, TmpGPIInput.aux, TmpGPIInput.src})
        snprintf(s, 7, "%s", kNone);
    keepStored(a);
}

// After a Target Device or Trigger Type button: the lights, knobs, source and Action Set.
void chosen()
{
    lightButtons();
    knobColumn();
    knobNumbers();
    list3Show();
    actionSetEnable();
}

void selectAction(int row)
{
    if (row < 0 || row >= DcuActNowNum)
        return;
    GpiInputAction* a = DcuGPIInAct[row].row;
    const GpiInputAction* before = TmpGPIInput.action;
    const bool changed = row != DcuGpiNowline2;
    // The values belong to the old action's table. Once they are dropped, send falls back to the
    // defaults of the new kind.
    if (!before || before->code != a->code)
        TmpGPIInput.high = TmpGPIInput.low = nullptr;
    TmpGPIInput.action = a;
    DcuGpiNowline2 = row;
    // Selecting the same row again keeps the numbers already turned in. pick clears the line
    // beforehand when it wants the full refresh.
    if (changed) {
        // The knob set has to be in place before knobNumbers writes to knobs 4 and 5.
        knobColumn();
        restoreNumbers(a);
        const long src = dcu_gpi_hex(TmpGPIInput.src);
        // An action without an aux bus has no source, so the source list is emptied for it even if
        // a number is stored.
        DcuSrcNowNum = a->aux && src > 0 ? (int)src : 0;
        knobNumbers();
    }
    list3Show();
    actionSetEnable();
}

void targetButton(const char* b)
{
    if (dcu_gpiinput_get_trgtid(b) < 0 || SameText(b, TmpGPIInput.target))
        return;
    snprintf(TmpGPIInput.target, sizeof TmpGPIInput.target, "%.4s", b);
    // The position is kept, not the action: row 5 chosen for SCU1 becomes row 5 of the SCU2 list,
    // provided that list is long enough.
    const int keep = DcuGpiNowline2;
    list2Build();
    if (keep >= 0 && keep < DcuActNowNum)
        TmpGPIInput.action = DcuGPIInAct[keep].row;
    list2Select(keep < DcuActNowNum ? keep : (DcuActNowNum ? 0 : -1));
    chosen();
}

void triggerButton(const char* b)
{
    if (dcu_gpiinput_get_trigid(b) < 0 || SameText(b, TmpGPIInput.trigger))
        return;
    // Worked out before the trigger is overwritten, because it must know whether the change goes
    // to or from the level trigger.
    const bool level = SameText(b, "_LEVEL") || SameText(TmpGPIInput.trigger, "_LEVEL");
    snprintf(TmpGPIInput.trigger, sizeof TmpGPIInput.trigger, "%.63s", b);
    const GpiInputAction* current = TmpGPIInput.action;
    list2Build();
    // Unlike a change of target, a change of trigger follows the action itself to its new row. If
    // the new list lacks it, the first row is taken.
    int line = list2Of(current);
    if (line < 0) {
        line = DcuActNowNum ? 0 : -1;
        // Going to or from the level trigger with another action leaves the old register number
        // without meaning. Between the other triggers it is kept.
        if (level)
            snprintf(TmpGPIInput.reg, sizeof TmpGPIInput.reg, "%s", kNone);
    }
    list2Select(line);
    if (line >= 0) {
        // The entry is taken from the rebuilt list, and if it matches the stored action its stored
        // numbers replace the edited ones.
        TmpGPIInput.action = DcuGPIInAct[line].row;
        keepStored(TmpGPIInput.action);
    }
    chosen();
}

// Knobs 4 and 5: the Aux Bus and Src numbers of an aux action, else the register.
void knobNumber(int id, int v)
{
    // Knob 5 exists in two sets, so the set on screen decides whether its value is a source or a
    // register. Knob 4 counts only in the aux set.
    const bool aux = DcuGpiInNowKnob == nb_engsetup_dcu_gpiinputassign_aux;
    if (id == 4 && aux) {
        text4(TmpGPIInput.aux, v);
        DcuAuxNowNum = v;
    } else if (id == 5 && aux) {
        text4(TmpGPIInput.src, v);
        DcuSrcNowNum = v;
        list3Show();
    } else if (id == 5) {
        text4(TmpGPIInput.reg, v);
    }
}

// ---- Action Set

unsigned formatOf(const char* line, const char* frame) { return GpiInput_FormatCode(line, frame); }

bool needs(char* missing, int size)
{
    const DcuGpiInRecord& t = TmpGPIInput;
    const GpiInputAction* a = t.action;
    // Each missing field is added to the text, so the operator sees the whole list at once and not
    // just the first gap.
    auto need = [&](const char* what) { GpiAction_Need(missing, size, what); };
    const long reg = dcu_gpi_hex(t.reg), aux = dcu_gpi_hex(t.aux), src = dcu_gpi_hex(t.src);
    if (dcu_gpiinput_get_trgtid(t.target) < 0 || !a)
        need("Target");
    if (dcu_gpiinput_get_trigid(t.trigger) < 0)
        need("Trigger Type");
    // Zero means unset here, and unreadable text gives a negative number, so both are reported.
    // Level actions pass through the same test.
    if (a && !a->aux && a->regkind && reg <= 0)
        need("Reg No");
    if (a && a->aux) {
        if (aux <= 0)
            need("Aux Bus No");
        if (src <= 0)
            need("Src No");
    }
    return true;
}

void send()
{
    const DcuGpiInRecord& t = TmpGPIInput;
    // Dereferenced below without a check, so an action must have been chosen; needs reports its
    // absence as a missing Target.
    const GpiInputAction* a = t.action;
    const int target = dcu_gpiinput_get_trgtid(t.target), trigger = dcu_gpiinput_get_trigid(t.trigger);
    const long reg = dcu_gpi_hex(t.reg), aux = dcu_gpi_hex(t.aux), src = dcu_gpi_hex(t.src);
    const int n = DcuGpiNowline1 + 1;
    if (trigger != 1) {
        // For triggers 2 and 3 an aux action sends the source in the fourth field and the bus in
        // the fifth. Bus 5 goes out as 0x601 + 5 - 1 = 0x605, and DcuGpiIn_Take subtracts 0x600 to
        // get 5 back.
        const bool auxRow = a->aux && (trigger == 2 || trigger == 3);
        Net_SendCommandFormat("put %s@%d#0x%02X,0x%02X,0x%04X,0x%04X,0x%04X", kPath, n, trigger, target,
                              (unsigned)a->code, (unsigned)(auxRow ? src : reg),
                              auxRow ? (unsigned)(0x601 + aux - 1) : a->target);
        return;
    }
    // From here on the trigger is 1, and the third and fourth fields carry the high and low codes
    // in place of an action and a register.
    unsigned high = 0, low = 0;
    switch (a->code) {
    case DCU_GPI_KIND_FORMAT: {
        const unsigned def = DcuGpiIn_DefaultFormat(a->target);
        high = t.high ? (unsigned)t.high->code : def;
        low = t.low ? (unsigned)t.low->code : def;
        // A default of 0 means the current format is not known yet. Nothing is sent then, as a
        // zero code would name no format.
        if (!high || !low)
            return;
        break;
    }
    // Aspect and Level Enable have fixed defaults for a side not chosen on the H/L Set page, so
    // they can be sent at once.
    case DCU_GPI_KIND_ASPECT:
        high = t.high ? (unsigned)t.high->code : 0x1004;
        low = t.low ? (unsigned)t.low->code : 0x1003;
        break;
    case DCU_GPI_KIND_LEVELENABLE:
        high = t.high ? (unsigned)t.high->code : 0x1006;
        low = t.low ? (unsigned)t.low->code : 0x1005;
        break;
    // Simul has no value table and therefore no choice on the H/L Set page; its pair is fixed.
    case DCU_GPI_KIND_SIMUL:
        high = 0x1002;
        low = 0x1001;
        break;
    // Other level actions send their own code as the high value and 0 as the low one.
    default:
        high = (unsigned)a->code;
        break;
    }
    Net_SendCommandFormat("put %s@%d#0x%02X,0x%02X,0x%04X,0x%04X,0x%04X", kPath, n, 1, target, high, low, a->target);
}

void hlSet()
{
    const int type = SYS_TargetSwrType;
    // The stored record decides, not the edited copy, because the H/L Set page works on the stored
    // record.
    const char* text = GPIInput[DcuGpiNowline1].actionText;
    const bool format = SameText(text, "System Format") || SameText(text, "SWR Format");
    // The converter pages open for the two format actions on types 64, 128 and 256, unless
    // SYS_3DMode is 1. Other cases use the plain page.
    if ((type == 64 || type == 128 || type == 256) && format && SYS_3DMode != 1)
        GL_CreatePage = type == 256 ? DCUGPIIN_HL_PAGE_FC_E : DCUGPIIN_HL_PAGE_FC;
    else
        GL_CreatePage = DCUGPIIN_HL_PAGE;
}

// ---- tallies

void sourceTally(const char* value)
{
    if (GpiPage_TakeSource(DcuGpiInputSrc, DCUGPIIN_SOURCES, value))
        list3Show();
}

bool portTally(const char* path, const char* value)
{
    int d = 0, port = 0;
    // False means the path is not a port's. Once it is, the answer is true even for an unreadable
    // value, which changes nothing.
    if (!DcuPortConf_PortOf(kPortPaths, DCUGPIIN_PORTS, path, &d, &port))
        return false;
    const long v = dcu_gpi_hex(value);
    if (v < 0)
        return true;
    for (int i = 0; i < DCUGPIIN_INPUTS; ++i) {
        DcuGpiInRecord& r = GPIInput[i];
        // A value within the input range picks that one input. A value outside it, such as 0,
        // picks the inputs now fed by this port, so that they are released.
        if (v >= 1 && v <= DCUGPIIN_INPUTS ? i == v - 1 : (r.portDcu == d + 1 && r.portNo == port + 1)) {
            const bool set = v >= 1 && v <= DCUGPIIN_INPUTS;
            // With d 1 and port 2, a value of 12 gives input 12 the text "2-3". A later 0 from the
            // same port finds it by these two numbers and sets it back to " - ".
            r.portDcu = set ? d + 1 : 0;
            r.portNo = set ? port + 1 : 0;
            if (set)
                snprintf(r.portText, sizeof r.portText, "%d-%d", (d + 1) & 3, (port + 1) & 0x7F);
            else
                snprintf(r.portText, sizeof r.portText, " - ");
            list1Row(i);
        }
    }
    LS_RedrawData(1);
    return true;
}

int take(const char* path, const char* value)
{
    // -1 covers both a path that is not an input's and a value that DcuGpiIn_Take rejects.
    int n = 0;
    return EngSetup_IndexedPath(path, DCU_GPIIN "@", DCUGPIIN_INPUTS, nullptr, &n) && DcuGpiIn_Take(n, value) ? n
                                                                                                           : -1;
}

// The source names, the system formats and the input ports feeding the inputs.
bool otherTally(const char* path, const char* value)
{
    if (SameText(path, kSourceList)) {
        sourceTally(value);
        return true;
    }
    char formatList[64];
    snprintf(formatList, sizeof formatList, "%s@List", kFormat);
    if (SameText(path, formatList)) {
        GpiHL_KeepFormats(value);
        return true;
    }
    return portTally(path, value);
}

// ---- create and messages

void subscriptions(const char* verb)
{
    // One routine builds the paths for add and remove, which keeps the two in step.
    Net_SendCommandFormat("%s %s%s", verb, kFormat, "@List");
    for (const char* p : kPortPaths)
        DcuPortConf_SubscribeRows(verb, p, DCUGPIIN_PORTS);
    DcuPortConf_SubscribeRows(verb, kPath, DCUGPIIN_INPUTS);
}

void opening()
{
    dcu_gpiinput_actdisp_init(DcuGPIInAct);
    DcuActNowNum = 0;
    LS_SetNData(2, 0);
    // The single blank is what DcuGpiIn_DefaultFormat tests for to see that a format has not
    // arrived. Each buffer must hold 64 characters.
    for (char* s : {SWRFrame, SWRLine, FXU1Frame, FXU1Line, FXU2Frame, FXU2Line})
        snprintf(s, 64, " ");
    // The source names are read once per opening, while the formats, ports and inputs are
    // subscribed to.
    Net_SendCommandFormat("read %s", kSourceList);
}

// Once subscribed: the line kept, the level formats the switcher shows, the source names blank,
// and the edited copy with the knob set its action needs.
void opened()
{
    // The line survives leaving the page and is reset only when it is out of range.
    if (DcuGpiNowline1 < 0 || DcuGpiNowline1 >= DCUGPIIN_INPUTS)
        DcuGpiNowline1 = 0;
    LS_SetNowLine(1, DcuGpiNowline1);
    const bool small = smallSwitcher();
    const bool p3g = small ? is1080P_3G() : (isSingleProc_DualLink() || isSingleProc_DualLink_FXU());
    // The flags are written into the shared format table, so they last beyond this page. Both
    // 1080P rows follow the link mode; the seven formats named in the inner loop are left out on
    // types 512 and 1024.
    for (GpiFormatEntry* e = IN_SCU_Level_HL_Format; e->code != -1; ++e) {
        if (SameText(e->name, "1080P/50") || SameText(e->name, "1080P/59.94"))
            e->allowed = p3g ? 1 : 0;
        for (const char* n : {"480i/59.94", "576i/50", "1080i/60", "1080PsF/24", "1080PsF/25", "1080PsF/29.97",
                              "1080PsF/30"})
            if (SameText(e->name, n))
                e->allowed = small ? 0 : 1;
    }
    DcuSrcNowNum = DcuAuxNowNum = 0;
    GpiPage_ResetSources(DcuGpiInputSrc, DCUGPIIN_SOURCES);
    DcuGpiInNowKnob = nullptr;  // the first refresh creates the set the action needs
    // Comes after the sources and the knob set are reset, since it fills both from the selected
    // input.
    reload(true);
    EngSetup_LockButtons({17, 18, 19, 38, 49, 50, 51, 52, 53});
}

// List 2's row picked on a line other than the chosen one (knob 2 marks it first).
void pick(int row, bool viaKnob)
{
    if (viaKnob)
        list2Select(row);
    else if (row == DcuGpiNowline2)
        return;
    // Clearing the line makes selectAction see a change. Without it, a row already marked by the
    // knob would look unchanged, and its knobs and numbers would not be refreshed.
    DcuGpiNowline2 = -1;
    selectAction(row);
}

// The entries are matched by position, and several neighbours have the same signature: resetRecord
// and list1Row, load and pick, opening and opened. Swapping such a pair would still compile, so
// check the order when editing.
const GpiRowFamily kFamily = {
    DCUGPIIN_INPUTS, &DcuGpiNowline1, &DcuGpiNowline2, [] { return DcuActNowNum; }, DCU_GPIIN_LOCAL,
    {"@H/L Set", GPI_MATCH_PATH, [](const char*) { hlSet(); }}, {"@Target Device", GPI_MATCH_PATH, targetButton},
    {"@Trigger Type", GPI_MATCH_PATH, triggerButton}, resetRecord, list1Row, otherTally, take, nullptr, load, pick,
    knobNumber, needs, send, subscriptions, opening, opened, "GPI Input", "Please set", false};

int proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return GpiRow_Proc(kFamily, type, ax, bx); }
int create(int on) { return GpiRow_Create(kFamily, on); }

}  // namespace

bool DcuGpiIn_Take(int n, const char* value)
{
    if (n < 0 || n >= DCUGPIIN_INPUTS)
        return false;
    EngSetupFields f(value, 5);
    long w[5];
    // The five fields must all be readable before the record is touched, so a malformed tally
    // leaves it as it was.
    if (!DcuGpi_HexFields(f, 5, w))
        return false;
    DcuGpiInRecord& r = GPIInput[n];
    // An unknown trigger id keeps the previous trigger, whereas an unknown target is shown blank.
    if (const char* t = dcu_gpiinput_get_trigstr(f.at(0)))
        snprintf(r.trigger, sizeof r.trigger, "%s", t);
    const char* target = dcu_gpiinput_get_trgtstr(f.at(1));
    snprintf(r.target, sizeof r.target, "%s", target ? target : " ");
    // The table is looked up by trigger and target, so both must already hold the new values.
    GpiInputAction* table = dcu_gpiinput_get_actlist(r.trigger, r.target, SYS_TargetSwrType, r.action, r.actionText);
    r.action = nullptr;
    r.actionCode = 0;
    snprintf(r.actionText, sizeof r.actionText, " ");
    int kindHigh = 0, kindLow = 0;
    const bool level = SameText(r.trigger, "_LEVEL");
    GpiFormatEntry* high = level ? dcu_gpiinput_get_hlactpoint(f.at(2), table, &kindHigh) : nullptr;
    GpiFormatEntry* low = level ? dcu_gpiinput_get_hlactpoint(f.at(3), table, &kindLow) : nullptr;
    // High and low count as a pair only when both codes are found and belong to the same kind.
    // Otherwise the third field is read as an ordinary action code.
    if (high && low && kindHigh == kindLow) {
        r.action = dcu_gpiinput_get_levelactpoint(f.at(4), table, kindHigh);
        r.high = high;
        r.low = low;
        for (char* s : {r.reg, r.aux, r.src})
            snprintf(s, 7, "%s", kNone);
    } else {
        r.action = dcu_gpiinput_get_actpoint(f.at(2), f.at(4), table);
        r.high = r.low = nullptr;
        if (r.action && r.action->aux && !SameText(r.trigger, "_LEVEL")) {
            snprintf(r.src, sizeof r.src, "%.6s", f.at(3));
            // Undoes the offset that send adds: 0x605 gives bus 5, stored as 0x0005. The source
            // comes from the fourth field, which for other actions is the register.
            snprintf(r.aux, sizeof r.aux, "0x%04x", (unsigned)((w[4] - 0x600) & 0xFFFF));
            snprintf(r.reg, sizeof r.reg, "%s", kNone);
        } else {
            snprintf(r.reg, sizeof r.reg, "%.6s", f.at(3));
            snprintf(r.aux, sizeof r.aux, "%s", kNone);
            snprintf(r.src, sizeof r.src, "%s", kNone);
        }
    }
    if (r.action) {
        r.actionCode = r.action->code;
        // A level pair shows the plain action name; other actions get a text built with their
        // register, bus or source numbers.
        if (r.high)
            snprintf(r.actionText, sizeof r.actionText, "%s", r.action->name);
        else
            dcu_gpiinput_gpiinput_status_actnameset(r.actionText, sizeof r.actionText, r.action, r.reg, r.aux, r.src);
    }
    // Target 0 with code 0 stands for no action. This comes last so that it overrides whatever the
    // lookups found.
    if (w[1] == 0 && w[2] == 0) {
        snprintf(r.actionText, sizeof r.actionText, "No Action");
        r.action = IN_DCU_NoAct;
    }
    return true;
}

unsigned DcuGpiIn_DefaultFormat(unsigned region)
{
    const struct {
        unsigned region;
        const char* frame;
        const char* line;
    } sources[] = {{0xF000, SWRFrame, SWRLine}, {0x100F, FXU1Frame, FXU1Line}, {0x10F0, FXU2Frame, FXU2Line}};
    // A region tied to one source gives that source's format, or 0 while its frame text is still
    // blank, and send then holds the command back.
    for (const auto& s : sources)
        if (region == s.region)
            return SameText(s.frame, " ") ? 0 : formatOf(s.line, s.frame);
    if (region != 0xF001)
        return 0;
    // Region 0xF001 takes the first source whose format is known, in the order of the table:
    // switcher, FXU1, FXU2. If none is known it still gets a code, 0x1088, so send is not held
    // back for this region.
    for (const auto& s : sources)
        if (!SameText(s.frame, " "))
            return formatOf(s.line, s.frame);
    return 0x1088;
}

ProcDef pc_engsetup_dcu_gpiinputassign = {proc, create};

const PageRecord PageRows_DcuGpiInput[] = {
    PAGE_GROUP_ROW(DCUGPIIN_PAGE, PAGE_NAMES("Engineering Setup", "DCU", "GPI Input Assign"), ENGSETUP_DCU_MAIN(2),
                   PAGE_LS(ls_engsetup_dcu_gpiinputassign), PAGE_BT(bt_engsetup_dcu_gpiinputassign),
                   PAGE_NB(nb_engsetup_dcu_gpiinputassign), PAGE_PC(pc_engsetup_dcu_gpiinputassign)),
    PAGE_ROWS_END,
};
