/*
 * Lets an operator give each DCU GPI output a source device, trigger and action, and fire it as a
 * test. Tallies arrive through portTally() and take(), which update GPIOutput and list 1; load()
 * copies the selected output into TmpGPIOutput, and buttons, list 2 and knobs change that copy
 * alone. send() turns the copy into one "put" and leaves GPIOutput as it is, so list 1 changes
 * when a tally reports the new setting. List 2 and the knob set depend on the copy's source and
 * trigger, so the list is rebuilt first, then a row is taken, then the knobs are refreshed.
 */
#include "pages/dcusetup/gpioutassign.h"

#include "pages/dcusetup/portconf_kit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "draw/window.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/gpi_family.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Indexed from 0, while the output numbers in paths, tallies and knob 1 count from 1.
DcuGpiOutRecord GPIOutput[DCUGPIOUT_OUTPUTS];
// Copied whole from a record, so its action pointer refers to the same action row as the record's.
DcuGpiOutRecord TmpGPIOutput;
// Both lines count from 0, so knobColumn() adds 1 for the knobs. DcuOutActNowNum is how many cells
// of DcuGPIOutAct are in use; a row index is valid only below it.
int DcuGpiOutNowline1 = 0, DcuGpiOutNowline2 = 0, DcuOutActNowNum = 0;
DcuGpiOutActCell DcuGPIOutAct[DCU_GPI_ACTCELLS];
// The set last handed to NB_Create(), compared by address; null makes the next knobColumn() create
// one.
const KnobDef* DcuGpiOutNowKnob = nullptr;

#define DCU_GPIOUT "Engineering Setup@DCU@GPI Output Assign"
#define DCU_GPIOUT_LOCAL "LOCAL@" DCU_GPIOUT

// opening() repeats these ids in its lock list, so a new button that must follow the page lock
// needs its id there as well.
ButtonDef bt_engsetup_dcu_gpioutputassign[] = {
    BT_BUTTON(17, "SCU1", "Source Device", BTT_SELECT, BT_GRID(17), DCU_GPIOUT_LOCAL "@Source Device#SCU1"),
    BT_BUTTON(18, "SCU2", "Source Device", BTT_SELECT, BT_GRID(18), DCU_GPIOUT_LOCAL "@Source Device#SCU2"),
    BT_BUTTON(19, "SCU3", "Source Device", BTT_SELECT, BT_GRID(19), DCU_GPIOUT_LOCAL "@Source Device#SCU3"),
    BT_BUTTON(20, "DCU1", "Source Device", BTT_SELECT, BT_GRID(20), DCU_GPIOUT_LOCAL "@Source Device#DCU1"),
    BT_BUTTON(21, "DCU2", "Source Device", BTT_SELECT, BT_GRID(21), DCU_GPIOUT_LOCAL "@Source Device#DCU2"),
    BT_BUTTON(38, "Action Set", nullptr, BTT_EXECUTE, BT_GRID(38), DCU_GPIOUT_LOCAL "@Action Set#*"),
    GPI_OUT_TRIGGERS(DCU_GPIOUT_LOCAL),
    BT_BUTTON(54, "Test Fire", nullptr, BTT_EXECUTE, BT_GRID(54), DCU_GPIOUT_LOCAL "@Test Fire#*"),
    BT_END,
};

// The column order is the one list1Row() fills by index; the two unnamed columns of list 1 hold
// the timing and the pulse width.
ListDef ls_engsetup_dcu_gpioutputassign[] = {
    LS_ROW(1, 7, 7, 100, 76, LS_COLS("No", "Port", "Src", "Action", "Trigger", "", ""),
           LS_COLS(23, 45, 40, 140, 50, 21, 21), LS_COLS(999), 0, 1, 0, 76, 252, 0),
    LS_ROW(2, 2, 7, 488, 76, LS_COLS("No", "Action"), LS_COLS(25, 140), LS_COLS(999), 0, 1, 0, 76, 252, 0),
    LS_END,
};

#define KNOB_NO NB_ROW(1, "No", NBF_INT, 1, DCUGPIOUT_OUTPUTS, "Panel@Common@Knob0", 10)
// The upper limit of 38 is a starting value: knobColumn() narrows it to the rows list 2 really
// has.
#define KNOB_ACTION NB_ROW(2, "Action", NBF_INT, 1, 38, "Panel@Common@Knob1", 10)
#define KNOB_WIDTH NB_ROW(3, "Pulse Width", NBF_INT, 1, 60, "Panel@Common@Knob2", 10)
#define KNOB_TIMING NB_ROW(4, "Timing", NBF_INT, 1, 3, "Panel@Common@Knob3", 10)
#define KNOB_REG NB_ROW(5, "Reg No", NBF_INT, 1, 4, "Panel@Common@Knob4", 10)
// Shares id 5 with Reg No, since both edit the copy's value field; a set may therefore hold one of
// them, not both.
#define KNOB_GPI NB_ROW(5, "GPI No", NBF_INT, 1, 32, "Panel@Common@Knob4", 10)
// knobSet() picks among these sets. Knob ids keep their meaning from set to set, so knobNumber()
// needs no knowledge of which set is up.
KnobDef nb_engsetup_dcu_gpioutputassign_scu_notst[] = {KNOB_NO, KNOB_ACTION, KNOB_WIDTH, KNOB_TIMING, NB_END};
KnobDef nb_engsetup_dcu_gpioutputassign_scu_notst_ss[] = {KNOB_NO,     KNOB_ACTION, KNOB_WIDTH,
                                                          KNOB_TIMING, KNOB_REG,    NB_END};
KnobDef nb_engsetup_dcu_gpioutputassign_scu_notst_gpi[] = {KNOB_NO,     KNOB_ACTION, KNOB_WIDTH,
                                                           KNOB_TIMING, KNOB_GPI,    NB_END};
KnobDef nb_engsetup_dcu_gpioutputassign_scu_st[] = {KNOB_NO, KNOB_ACTION, NB_END};
KnobDef nb_engsetup_dcu_gpioutputassign_scu_st_reg[] = {KNOB_NO, KNOB_ACTION, KNOB_REG, NB_END};
KnobDef nb_engsetup_dcu_gpioutputassign_scu_st_gpi[] = {KNOB_NO, KNOB_ACTION, KNOB_GPI, NB_END};
KnobDef nb_engsetup_dcu_gpioutputassign_dcu_notst[] = {KNOB_NO, KNOB_ACTION, KNOB_WIDTH, KNOB_TIMING, NB_END};
KnobDef nb_engsetup_dcu_gpioutputassign_dcu_st[] = {KNOB_NO, KNOB_ACTION, NB_END};
KnobDef nb_engsetup_dcu_gpioutputassign_any[] = {KNOB_NO, KNOB_ACTION, KNOB_TIMING, NB_END};
KnobDef nb_engsetup_dcu_gpioutputassign_any_reg[] = {KNOB_NO, KNOB_ACTION, KNOB_TIMING, KNOB_REG, NB_END};
KnobDef nb_engsetup_dcu_gpioutputassign_any_gpi[] = {KNOB_NO, KNOB_ACTION, KNOB_TIMING, KNOB_GPI, NB_END};
#undef KNOB_NO
#undef KNOB_ACTION
#undef KNOB_WIDTH
#undef KNOB_TIMING
#undef KNOB_REG
#undef KNOB_GPI

namespace {

const char kPath[] = DCU_GPIOUT;
// Index 0 is DCU 1, which is why portTally() adds 1 to the index it gets.
const char* const kPortPaths[2] = {"Engineering Setup@DCU1@Output Config", "Engineering Setup@DCU2@Output Config"};
const char kSource[] = DCU_GPIOUT_LOCAL "@Source Device";
const char kTrigger[] = DCU_GPIOUT_LOCAL "@Trigger Type";
// Stands for "no number chosen": needs() asks for a number again and knob 5 shows no value.
const char kNone[] = "0x0000";
// The order is the Timing knob's order: position 1 is "F1", position 3 is "-". timingOf() and
// knobNumber() both rely on it.
const char* const kTimingTexts[3] = {"F1", "F2", "-"};

bool has(const char* s, const char* part) { return s && strstr(s, part) != nullptr; }
// Only the two edge triggers use a pulse width; "_ANY" uses a timing but no width.
bool edge(const char* trigger) { return SameText(trigger, "_RISING") || SameText(trigger, "_FALLING"); }
bool timed(const char* trigger) { return edge(trigger) || SameText(trigger, "_ANY"); }
int widthOf(const char* s)
{
    // The whole text must be a decimal number from 1 to 60: "12" gives 12, while "12x", "61", a
    // blank or null gives 0, which callers take as not set.
    char* end = nullptr;
    const long v = s ? strtol(s, &end, 10) : 0;
    return end && end != s && !*end && v >= 1 && v <= 60 ? (int)v : 0;
}
// The timing knob's position 1 to 3, 0 for none of the three.
int timingOf(const char* s)
{
    for (int i = 0; i < 3; ++i)
        if (SameText(s, kTimingTexts[i]))
            return i + 1;
    return 0;
}

// ---- lists

void list1Row(int i)
{
    const DcuGpiOutRecord& r = GPIOutput[i];
    LS_SetData(1, 0, i, r.number);
    LS_SetData(1, 1, i, r.portText);
    LS_SetData(1, 2, i, r.source);
    // Without an action row the cell is blank, except for "No Action", which DcuGpiOut_Take()
    // writes on purpose.
    LS_SetData(1, 3, i, !r.action && !SameText(r.actionText, "No Action") ? " " : r.actionText);
    LS_SetData(1, 4, i, r.trigger);
    // The record can still hold a timing or width from an earlier trigger, so the current trigger
    // decides whether they are shown.
    LS_SetData(1, 5, i, timed(r.trigger) ? r.timing : " ");
    LS_SetData(1, 6, i, edge(r.trigger) ? r.pulseWidth : " ");
    const int grey = SameText(r.trigger, "NOP") ? 1 : 0;
    LS_SetStatus(1, 2, i, grey);
    LS_SetStatus(1, 3, i, grey);
}

void list2Build()
{
    // Replaces all cells, so earlier row indexes now mean other actions. It leaves the copy's
    // action alone; the caller has to choose or mark a row afterwards.
    DcuGpiOutputAction* table =
        dcu_gpioutput_get_actlist(TmpGPIOutput.trigger, TmpGPIOutput.source, TmpGPIOutput.actionText);
    dcu_gpioutput_actdisp_init(DcuGPIOutAct);
    DcuOutActNowNum = dcu_gpioutput_actdisp_make(DcuGPIOutAct, table);
    DcuGpi_ShowActions(DcuGPIOutAct, DcuOutActNowNum);
}

void list2Select(int row) { DcuGpi_MarkAction(&DcuGpiOutNowline2, DcuOutActNowNum, row); }

int list2Of(const DcuGpiOutputAction* row)
{
    // The cell's distance from the start of the array is its row in list 2; -1 means the action is
    // not listed under the current source and trigger.
    const DcuGpiOutActCell* c = dcu_gpioutput_search_actdisp(DcuGPIOutAct, row);
    return c ? (int)(c - DcuGPIOutAct) : -1;
}

// ---- buttons and knobs

void lightButtons()
{
    // An unknown source is passed as "false", a text that none of the source buttons bears.
    EngSetup_Light(kSource, dcu_gpioutput_get_srcid(TmpGPIOutput.source) >= 0 ? TmpGPIOutput.source : "false");
    EngSetup_Light(kTrigger, dcu_gpioutput_get_trigid(TmpGPIOutput.trigger) >= 0 ? TmpGPIOutput.trigger : "false");
}

// The knob set the edited copy's source, trigger and action ask for.
const KnobDef* knobSet()
{
    // While the page is locked every path ends in a set with just No and Action. Unlocked, the
    // trigger decides on width and timing, then the action on knob 5: "_ANY" with an SCU source
    // and the DCU_GPI_ACT_EDITOR action gives the timing knob plus GPI No.
    const DcuGpiOutRecord& t = TmpGPIOutput;
    const DcuGpiOutputAction* a = t.action;
    const bool lock = EngSetup_Locked(), scu = has(t.source, "SCU");
    const bool reg = a && a->regkind, gpi = a && a->code == DCU_GPI_ACT_EDITOR;
    // These triggers send no pulse, so their sets have neither Pulse Width nor Timing.
    if (has(t.trigger, "Status") || has(t.trigger, "NOP")) {
        if (!scu)
            return nb_engsetup_dcu_gpioutputassign_dcu_st;
        if (lock)
            return nb_engsetup_dcu_gpioutputassign_scu_st;
        return reg ? nb_engsetup_dcu_gpioutputassign_scu_st_reg
                   : gpi ? nb_engsetup_dcu_gpioutputassign_scu_st_gpi : nb_engsetup_dcu_gpioutputassign_scu_st;
    }
    if (has(t.trigger, "_ANY")) {
        if (lock)
            return nb_engsetup_dcu_gpioutputassign_scu_st;
        return reg ? nb_engsetup_dcu_gpioutputassign_any_reg
                   : gpi && scu ? nb_engsetup_dcu_gpioutputassign_any_gpi : nb_engsetup_dcu_gpioutputassign_any;
    }
    if (lock)
        return nb_engsetup_dcu_gpioutputassign_scu_st;
    if (!scu)
        return nb_engsetup_dcu_gpioutputassign_dcu_notst;
    if (reg)
        return a->regkind == 2 ? nb_engsetup_dcu_gpioutputassign_scu_notst_ss : nb_engsetup_dcu_gpioutputassign_scu_notst;
    return gpi ? nb_engsetup_dcu_gpioutputassign_scu_notst_gpi : nb_engsetup_dcu_gpioutputassign_scu_notst;
}

void knobColumn()
{
    const KnobDef* set = knobSet();
    // Knobs are created again only when the set differs; otherwise just their values are refreshed
    // below.
    if (set != DcuGpiOutNowKnob) {
        NB_Create((void*)set, "");
        DcuGpiOutNowKnob = set;
    }
    // An empty list would give a range of 1 to 0, so the old limits stay then.
    if (DcuOutActNowNum > 0)
        NB_SetMinMax(2, 1, DcuOutActNowNum);
    NB_SetVar(1, DcuGpiOutNowline1 + 1);
    if (TmpGPIOutput.action && DcuGpiOutNowline2 >= 0)
        NB_SetVar(2, DcuGpiOutNowline2 + 1);
    else
        NB_InvalidVar(2);
}

// Knobs 3 to 5 from the edited copy; none while the page is locked.
void knobNumbers(bool number)
{
    // The sets used under lock have no knobs 3 to 5 to write to.
    if (EngSetup_Locked())
        return;
    const int width = widthOf(TmpGPIOutput.pulseWidth), timing = timingOf(TmpGPIOutput.timing);
    if (width > 0)
        NB_SetVar(3, width);
    if (timing > 0)
        NB_SetVar(4, timing);
    // False leaves knob 5 untouched, for callers whose number has not changed.
    if (!number)
        return;
    const long v = dcu_gpi_hex(TmpGPIOutput.value);
    v > 0 ? NB_SetVar(5, (int)v) : NB_InvalidVar(5);
}

// ---- the edited copy

void reload(bool rebuild)
{
    // Overwrites the copy, so edits not yet sent are lost here.
    TmpGPIOutput = GPIOutput[DcuGpiOutNowline1];
    lightButtons();
    if (rebuild)
        list2Build();
    const int line = list2Of(TmpGPIOutput.action);
    // Falling back to the first row moves only the mark; the copy's action stays what the record
    // held. An empty list gets no mark.
    list2Select(DcuOutActNowNum ? (line < 0 ? 0 : line) : -1);
    knobColumn();
    knobNumbers(true);
}

// The edited copy from the line's output; moved there by knob 1 it rebuilds list 2 only for
// another source or trigger.
void load(int previous, bool viaKnob)
{
    // previous indexes the records directly, so it must be a valid output index.
    const DcuGpiOutRecord &before = GPIOutput[previous], &now = GPIOutput[DcuGpiOutNowline1];
    reload(!viaKnob || !SameText(before.source, now.source) || !SameText(before.trigger, now.trigger));
}

// The row at index becomes the edited copy's action; no row there, no action.
void takeRow(int index)
{
    // Unlike the marking in reload(), this really changes the copy's action. An index past the end
    // of the new list leaves the copy without an action.
    const bool row = index >= 0 && index < DcuOutActNowNum;
    TmpGPIOutput.action = row ? DcuGPIOutAct[index].row : nullptr;
    list2Select(row ? index : -1);
}

void sourceButton(const char* b)
{
    // Pressing the source already chosen returns here, which keeps the action and number entered
    // so far.
    if (dcu_gpioutput_get_srcid(b) < 0 || SameText(b, TmpGPIOutput.source))
        return;
    // The first three letters tell SCU from DCU: SCU1 to SCU2 keeps the row, SCU1 to DCU1 starts
    // again at the first row.
    const bool family = strncmp(b, TmpGPIOutput.source, 3) != 0;
    snprintf(TmpGPIOutput.source, sizeof TmpGPIOutput.source, "%.4s", b);
    // The number was chosen for the old source, so it has to be entered again.
    snprintf(TmpGPIOutput.value, sizeof TmpGPIOutput.value, "%s", kNone);
    // What is kept is the row's position, not its action: row 4 of the old list becomes row 4 of
    // the new one.
    const int keep = DcuGpiOutNowline2;
    list2Build();
    lightButtons();
    takeRow(family || has(TmpGPIOutput.trigger, "Status") ? 0 : keep);
    knobColumn();
    knobNumbers(true);
}

void triggerButton(const char* b)
{
    if (dcu_gpioutput_get_trigid(b) < 0 || SameText(b, TmpGPIOutput.trigger))
        return;
    // Must be worked out before the copy's trigger is overwritten. Going into or out of "Status"
    // starts at the first row; other changes keep the position.
    const bool status = SameText(b, "Status") || SameText(TmpGPIOutput.trigger, "Status");
    snprintf(TmpGPIOutput.trigger, sizeof TmpGPIOutput.trigger, "%.63s", b);
    const int keep = DcuGpiOutNowline2;
    list2Build();
    lightButtons();
    takeRow(status ? 0 : keep);
    knobColumn();
    knobNumbers(true);
}

void selectAction(int row)
{
    if (row < 0 || row >= DcuOutActNowNum)
        return;
    DcuGpiOutputAction* a = DcuGPIOutAct[row].row;
    // Compared before the assignment below; picking the same action again keeps its register or
    // GPI number.
    const bool changed = a != TmpGPIOutput.action;
    TmpGPIOutput.action = a;
    DcuGpiOutNowline2 = row;
    // A number entered for one action is not carried over to another.
    if (changed)
        snprintf(TmpGPIOutput.value, sizeof TmpGPIOutput.value, "%s", kNone);
    knobColumn();
    knobNumbers(changed);
    if (changed)
        NB_InvalidVar(5);
}

// List 2's row picked (knob 2 marks it first).
void pick(int row, bool viaKnob)
{
    if (viaKnob)
        list2Select(row);
    selectAction(row);
}

// Knobs 3 to 5: the pulse width, its timing and the register or GPI number.
void knobNumber(int id, int v)
{
    switch (id) {
    case 3:
        // The same range as widthOf() accepts, so a width stored here always reads back.
        if (v >= 1 && v <= 60)
            snprintf(TmpGPIOutput.pulseWidth, sizeof TmpGPIOutput.pulseWidth, "%d", v);
        break;
    case 4:
        if (v >= 1 && v <= 3)
            snprintf(TmpGPIOutput.timing, sizeof TmpGPIOutput.timing, "%s", kTimingTexts[v - 1]);
        break;
    case 5:
        // The limit keeps the text to four hex digits: 18 is stored as "0x0012". Zero is refused
        // because it means no number.
        if (v >= 1 && v <= 0xFFFF)
            snprintf(TmpGPIOutput.value, sizeof TmpGPIOutput.value, "0x%04X", (unsigned)v);
        break;
    default: break;
    }
}

// ---- Action Set and Test Fire

bool needs(char* missing, int size)
{
    // missing must already be a terminated string, since items are appended to it. With no source,
    // trigger or action in the copy it becomes "Source, Trigger Type".
    const DcuGpiOutRecord& t = TmpGPIOutput;
    const DcuGpiOutputAction* a = t.action;
    const long number = dcu_gpi_hex(t.value);
    int items = 0;
    // The third item starts a line of the message.
    auto need = [&](const char* what) {
        const size_t used = strlen(missing);
        // The separator goes by the items already added: none, a comma, a comma with a line break,
        // then commas again. Text that does not fit in size is cut.
        snprintf(missing + used, (size_t)size - used, "%s%s", !items ? "" : items == 2 ? ", \n" : ", ", what);
        ++items;
    };
    if (dcu_gpioutput_get_srcid(t.source) < 0)
        need("Source");
    if (dcu_gpioutput_get_trigid(t.trigger) < 0)
        need("Trigger Type");
    if (edge(t.trigger) && widthOf(t.pulseWidth) == 0)
        need("Pulse Width");
    if (timed(t.trigger) && dcu_gpioutput_get_timingid(t.timing) < 0)
        need("Pulse Timing");
    if (a && a->regkind && number <= 0)
        need("Reg No");
    if (a && a->code == DCU_GPI_ACT_EDITOR && number <= 0)
        need("GPI No");
    return true;
}

void send()
{
    const DcuGpiOutRecord& t = TmpGPIOutput;
    const DcuGpiOutputAction* a = t.action;
    // Without an action there is no code or region to put into the command.
    if (!a)
        return;
    const int source = dcu_gpioutput_get_srcid(t.source), trigger = dcu_gpioutput_get_trigid(t.trigger);
    const int timing = dcu_gpioutput_get_timingid(t.timing), width = widthOf(t.pulseWidth);
    const long number = dcu_gpi_hex(t.value);
    // The field order is trigger, source, action code, number, width, timing, region, the same as
    // DcuGpiOut_Take() reads back. Values the trigger does not use go out as 0: "_ANY" sends its
    // timing but width 0.
    Net_SendCommandFormat("put %s@%s#0x%02X,0x%02X,0x%04X,0x%04X,0x%02X,0x%02X,0x%04X", kPath, t.number, trigger,
                          source, (unsigned)a->code, (unsigned)(number < 0 ? 0 : number & 0xFFFF),
                          edge(t.trigger) ? width : 0, timed(t.trigger) ? timing : 0, a->region);
}

// Carries only the output's number, so unsent edits in the copy have no part in it.
void testFire() { Net_SendCommandFormat("put %s@Test Fire#%s", kPath, TmpGPIOutput.number); }

// ---- tallies

bool portTally(const char* path, const char* value)
{
    int d = 0, row = 0;
    // False means the path is not a port's; true means it was handled here, even when the value is
    // then ignored as unreadable.
    if (!DcuPortConf_PortOf(kPortPaths, DCUGPIOUT_PORTS, path, &d, &row))
        return false;
    const long v = dcu_gpi_hex(value);
    if (v < 0 || v > 0xFF)
        return true;
    // A port carries one output: whatever it carried before lets go of it.
    for (int i = 0; i < DCUGPIOUT_OUTPUTS; ++i) {
        const DcuGpiOutRecord& r = GPIOutput[i];
        const bool here = r.portDcu == d + 1 && r.portRow == row + 1;
        // The value is an output number from 1, and 0 frees the port. With 5, index 4 takes the
        // port unless it already has it, and any other output holding that port is cleared. Rows
        // that do not change are skipped.
        if (i == v - 1 ? !here : here) {
            DcuGpiOut_SetPort(i, i == v - 1 ? d + 1 : 0, row + 1);
            list1Row(i);
        }
    }
    LS_RedrawData(1);
    return true;
}

int take(const char* path, const char* value)
{
    int n = 0;
    char prefix[64];
    snprintf(prefix, sizeof prefix, "%s@", kPath);
    // Gives the index of the output updated, or -1 if the path is not one of this page's outputs
    // or the value does not read.
    return EngSetup_IndexedPath(path, prefix, DCUGPIOUT_OUTPUTS, nullptr, &n) && DcuGpiOut_Take(n, value) ? n : -1;
}

// ---- create and messages

void subscriptions(const char* verb)
{
    // The port rows are needed besides the outputs' own, because the Port column is filled from
    // them. verb is passed on unchanged, so every verb covers the same rows.
    for (const char* p : kPortPaths)
        DcuPortConf_SubscribeRows(verb, p, DCUGPIOUT_PORTS);
    DcuPortConf_SubscribeRows(verb, kPath, DCUGPIOUT_OUTPUTS);
}

void opening()
{
    // Clears the cells and list 2 left from an earlier visit before reload() fills them.
    dcu_gpioutput_actdisp_init(DcuGPIOutAct);
    DcuOutActNowNum = 0;
    LS_SetNData(2, 0);
    // The selected line outlives the page, so a valid one is kept when the page opens again.
    if (DcuGpiOutNowline1 < 0 || DcuGpiOutNowline1 >= DCUGPIOUT_OUTPUTS)
        DcuGpiOutNowline1 = 0;
    LS_SetNowLine(1, DcuGpiOutNowline1);
    DcuGpiOutNowKnob = nullptr;  // the first refresh creates the set the output needs
    reload(true);
    EngSetup_LockButtons({17, 18, 19, 20, 21, 38, 49, 50, 51, 52, 53, 54});
}

// The entries are matched by position, so their order must follow GpiRowFamily. The family code
// drives the page through them; the line variables go in as pointers, so both sides share one
// selection.
const GpiRowFamily kFamily = {
    DCUGPIOUT_OUTPUTS, &DcuGpiOutNowline1, &DcuGpiOutNowline2, [] { return DcuOutActNowNum; }, DCU_GPIOUT_LOCAL,
    {"@Test Fire", GPI_MATCH_PATH, [](const char*) { testFire(); }}, {"@Source Device", GPI_MATCH_PATH, sourceButton},
    {"@Trigger Type", GPI_MATCH_PATH, triggerButton}, DcuGpiOut_Reset, list1Row, portTally, take, nullptr, load, pick,
    knobNumber, needs, send, subscriptions, opening, nullptr, "GPI Output", "Please set", true};

int proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return GpiRow_Proc(kFamily, type, ax, bx); }
int create(int on) { return GpiRow_Create(kFamily, on); }

}  // namespace

void DcuGpiOut_Reset(int n)
{
    if (n < 0 || n >= DCUGPIOUT_OUTPUTS)
        return;
    DcuGpiOutRecord& r = GPIOutput[n];
    // The mask keeps the number to two digits and leaves 1 to 63 unchanged.
    snprintf(r.number, sizeof r.number, "%d", (n + 1) & 0x3F);
    snprintf(r.title, sizeof r.title, "GPI Output %d", n + 1);
    DcuGpiOut_SetPort(n, 0, 0);
    r.action = nullptr;
    snprintf(r.actionText, sizeof r.actionText, " ");
    snprintf(r.pulseWidth, sizeof r.pulseWidth, " ");
    snprintf(r.timing, sizeof r.timing, " ");
}

void DcuGpiOut_SetPort(int n, int d, int r)
{
    if (n < 0 || n >= DCUGPIOUT_OUTPUTS)
        return;
    DcuGpiOutRecord& g = GPIOutput[n];
    // Any DCU other than 1 or 2, or a row out of range, means no port; Reset and portTally() pass
    // 0 to clear it.
    if ((d != 1 && d != 2) || r < 1 || r > DCUGPIOUT_PORTS) {
        g.portDcu = g.portRow = 0;
        snprintf(g.portText, sizeof g.portText, " - ");
        return;
    }
    g.portDcu = d;
    g.portRow = r;
    // The row is split into a slot, counted from 2, and a port within it, counted from 1: row 1 on
    // DCU 1 reads "1-2.1", and the first row past a full slot reads "1-3.1". The remainders only
    // bound the text's length.
    snprintf(g.portText, sizeof g.portText, "%d-%d.%d", d, ((r - 1) / DCUGPIOUT_SLOTPORTS + 2) % 10,
             ((r - 1) % DCUGPIOUT_SLOTPORTS + 1) % 100);
}

bool DcuGpiOut_Take(int n, const char* value)
{
    if (n < 0 || n >= DCUGPIOUT_OUTPUTS)
        return false;
    EngSetupFields f(value, 7);
    long w[7];
    // All seven fields are checked before the record is touched, so a bad value leaves it whole.
    if (!DcuGpi_HexFields(f, 7, w))
        return false;
    DcuGpiOutRecord& r = GPIOutput[n];
    // An unknown trigger code keeps the previous trigger, whereas an unknown source below becomes
    // blank. Both must be set before the action table is looked up, as they select it.
    if (const char* t = dcu_gpioutput_get_trigstr(f.at(0)))
        snprintf(r.trigger, sizeof r.trigger, "%s", t);
    const char* source = dcu_gpioutput_get_srcstr(f.at(1));
    snprintf(r.source, sizeof r.source, "%s", source ? source : " ");
    DcuGpiOutputAction* table = dcu_gpioutput_get_actlist(r.trigger, r.source, r.actionText);
    // The action is found by code and region together, within the table for this trigger and
    // source.
    r.action = dcu_gpioutput_get_actpoint(f.at(2), f.at(6), table);
    snprintf(r.value, sizeof r.value, "%.6s", f.at(3));
    dcu_gpioutput_gpioutput_status_actnameset(r.actionText, sizeof r.actionText, r.action, r.value, (int)w[3]);
    // Comes after the naming call because it replaces that text; list1Row() looks for exactly
    // these words.
    if (!table && w[2] == 0)
        snprintf(r.actionText, sizeof r.actionText, "No Action");
    // "Status" has no pulse, so an older width and timing are blanked rather than kept.
    if (SameText(r.trigger, "Status")) {
        snprintf(r.pulseWidth, sizeof r.pulseWidth, " ");
        snprintf(r.timing, sizeof r.timing, " ");
        return true;
    }
    // A width of 0 leaves the previous one in the record; the remainder keeps the text to three
    // digits.
    if (w[4] > 0)
        snprintf(r.pulseWidth, sizeof r.pulseWidth, "%d", (int)(w[4] % 1000));
    if (const char* t = dcu_gpioutput_get_timingstr(f.at(5)))
        snprintf(r.timing, sizeof r.timing, "%s", t);
    return true;
}

ProcDef pc_engsetup_dcu_gpioutputassign = {proc, create};

// The knob set named here is just the page's starting one; knobColumn() swaps it to suit the
// selected output.
const PageRecord PageRows_DcuGpiOutput[] = {
    PAGE_GROUP_ROW(DCUGPIOUT_PAGE, PAGE_NAMES("Engineering Setup", "DCU", "GPI Output Assign"), ENGSETUP_DCU_MAIN(4),
                   PAGE_LS(ls_engsetup_dcu_gpioutputassign), PAGE_BT(bt_engsetup_dcu_gpioutputassign),
                   PAGE_NB(nb_engsetup_dcu_gpioutputassign_scu_notst), PAGE_PC(pc_engsetup_dcu_gpioutputassign)),
    PAGE_ROWS_END,
};
