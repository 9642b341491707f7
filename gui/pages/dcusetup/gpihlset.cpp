/*
 * Shows the high and low values of one level-triggered GPI input and sends a changed pair to the
 * device. Opening binds TrgtGPI to the record that DcuGpiNowline1 selects in GPIInput, subscribes
 * to its tallies and fills the lists through inputShow. Touches, knob turns and tallies then
 * arrive through GpiHL_Proc and the callbacks in kHLPage. A set button takes the entry selected in
 * list 4, writes it to the shared record, redraws and sends; a tally goes through DcuGpiIn_Take
 * into the same record and redraws from there.
 */
#include "pages/dcusetup/gpihlset.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/tdl.h"
#include "pages/dcusetup/portconf_kit.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/gpi_hlset.h"
#include "pages/setupkit/gpi_page.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// The rows behind list 4. A cell points at an entry of the shared value tables instead of copying
// it, which is why high and low can be compared by pointer.
DcuGpiHLCell DcuGPIHLactdisp[DCUGPIHL_CELLS];
// The selected line is zero-based and -1 means nothing is selected; selectedValue checks it
// against the count before using it.
int DcuHLActNowNum = 0, DcuHLActNowline = -1;
int32_t TrgtDCUFC[DCUGPIIN_INPUTS][DCUGPIHL_FCWORDS];

#define DCU_HL_LOCAL "LOCAL@Engineering Setup@DCU@GPI Input Assign@H/L Set"
// Set buttons come in pairs from the id given: 49 and 50 for the main values, then 51 and 53 start
// the converter groups. lastButton relies on this numbering.
ButtonDef bt_engsetup_dcu_gpiinputassign_hlset[] = {GPIHL_SET_BUTTONS(49, nullptr, DCU_HL_LOCAL), BT_END};
#define HL_FC_BUTTONS \
    GPIHL_SET_BUTTONS(49, "@Item", DCU_HL_LOCAL), GPIHL_SET_BUTTONS(51, "@FC Input1-8", DCU_HL_LOCAL "@FC1")
ButtonDef bt_engsetup_dcu_gpiinputassign_hlset_fc[] = {
    HL_FC_BUTTONS, GPIHL_SET_BUTTONS(53, "@FC Input9-16", DCU_HL_LOCAL "@FC2"), BT_END};
ButtonDef bt_engsetup_dcu_gpiinputassign_hlset_fc_e[] = {HL_FC_BUTTONS, BT_END};
#undef HL_FC_BUTTONS

#define HL_INPUT_LIST                                                                                  \
    LS_ROW(1, 4, 1, 100, 76, LS_COLS("No", "Port", "Trgt", "Action"), LS_COLS(35, 45, 45, 170), LS_COLS(999), \
           0, 1, 1, 0, 0, 0)
ListDef ls_engsetup_dcu_gpiinputassign_hlset[] = {
    HL_INPUT_LIST, GPIHL_SIDE_LIST(2, 150), GPIHL_SIDE_LIST(3, 224), GPIHL_VALUE_LIST, LS_END};
ListDef ls_engsetup_dcu_gpiinputassign_hlset_fc[] = {
    HL_INPUT_LIST, GPIHL_FC_LIST(2, 3, 150), GPIHL_FC_LIST(3, 3, 250), GPIHL_VALUE_LIST, LS_END};
ListDef ls_engsetup_dcu_gpiinputassign_hlset_fc_e[] = {
    HL_INPUT_LIST, GPIHL_FC_LIST(2, 2, 150), GPIHL_FC_LIST(3, 2, 250), GPIHL_VALUE_LIST, LS_END};
#undef HL_INPUT_LIST

// The upper limit of 21 matches DCUGPIHL_CELLS. list4Build narrows it to the number of rows really
// listed.
KnobDef nb_engsetup_dcu_gpiinputassign_hlset_v[] = {NB_ROW(1, "No", NBF_INT, 1, 21, "Panel@Common@Knob0", 10), NB_END};
KnobDef nb_engsetup_dcu_gpiinputassign_hlset_asp[] = {NB_ROW(1, "No", NBF_INT, 1, 2, "Panel@Common@Knob0", 10), NB_END};
KnobDef nb_engsetup_dcu_gpiinputassign_hlset_gpi_level[] = {
    NB_ROW(1, "No", NBF_INT, 1, 2, "Panel@Common@Knob0", 10), NB_END};

namespace {

const char kInputPath[] = "Engineering Setup@DCU@GPI Input Assign";
const char kFcPath[] = "Engineering Setup@DCU@FC Format Assign";
const char kFormatList[] = "Engineering Setup@System@Format@List";
const char kMainButtons[] = DCU_HL_LOCAL "@";
// Prefixes by group; fcButton adds "H Set" to tell the two buttons of a group apart.
const char kFcButtons[2][64] = {DCU_HL_LOCAL "@FC1@", DCU_HL_LOCAL "@FC2@"};
const char kUnset[] = " ----- ";

// False while the GPI Input Assign page's selection names none of the 50: the page is inert.
bool g_live = false;
// 0 the plain page; else the format-converter groups of the page (2, or 1 on type 256).
int g_groups = 0;
// Points into GPIInput, not at a copy, so a set button here changes the record the GPI Input
// Assign page shows too. createAs assigns it once the selection has proved usable.
DcuGpiInRecord* TrgtGPI = nullptr;

bool locked() { return EngSetup_Locked(); }
int type() { return SYS_TargetSwrType; }
// The difference is an index as long as TrgtGPI points into GPIInput; fcShow, fcSet and the
// tallies use it to find the input's own row.
int input() { return (int)(TrgtGPI - GPIInput); }
int kindOf(const DcuGpiInRecord& r) { return r.action ? r.action->code : 0; }
// The three kinds that have a value table in tableOf and a knob set in knobsOf. A new kind has to
// be added in all three places.
bool levelKind(int k) { return k == DCU_GPI_KIND_FORMAT || k == DCU_GPI_KIND_ASPECT || k == DCU_GPI_KIND_LEVELENABLE; }
bool fcDelayType() { return GpiHL_FrameDelayType(); }
// Two buttons for the main values and two more per group: 50 with none, 52 with one, 54 with two.
int lastButton() { return g_groups == 0 ? 50 : g_groups == 1 ? 52 : 54; }

GpiFormatEntry* tableOf(int kind)
{
    switch (kind) {
    case DCU_GPI_KIND_FORMAT: return IN_SCU_Level_HL_Format;
    case DCU_GPI_KIND_ASPECT: return IN_SCU_Level_HL_Aspect;
    case DCU_GPI_KIND_LEVELENABLE: return IN_DCU_Level_HL_Set;
    default: return nullptr;
    }
}

const KnobDef* knobsOf(int kind)
{
    switch (kind) {
    case DCU_GPI_KIND_FORMAT: return nb_engsetup_dcu_gpiinputassign_hlset_v;
    case DCU_GPI_KIND_ASPECT: return nb_engsetup_dcu_gpiinputassign_hlset_asp;
    case DCU_GPI_KIND_LEVELENABLE: return nb_engsetup_dcu_gpiinputassign_hlset_gpi_level;
    default: return nullptr;
    }
}

GpiFormatEntry* selectedValue()
{
    return DcuHLActNowline >= 0 && DcuHLActNowline < DcuHLActNowNum ? DcuGPIHLactdisp[DcuHLActNowline].row : nullptr;
}

// ---- lists

void list1Show()
{
    const DcuGpiInRecord& r = *TrgtGPI;
    LS_SetData(1, 0, 0, r.number);
    LS_SetData(1, 1, 0, r.portText);
    LS_SetData(1, 2, 0, r.target);
    LS_SetData(1, 3, 0, r.actionText);
    LS_SetNData(1, 1);
    LS_RedrawData(1);
}

void rowLabels()
{
    if (g_groups == 0) {
        LS_SetData(2, 0, 0, "H");
        LS_SetData(3, 0, 0, "L");
        LS_SetNData(2, 1);
        LS_SetNData(3, 1);
        return;
    }
    // Row 0 is the main value and the following rows are the converter groups, so two groups give
    // three rows and one group gives two. The loop stops at g_groups, leaving the third name
    // unused with one group.
    const char* const names[3] = {SameText(TrgtGPI->actionText, "SWR Format") ? "SWR" : "System", "FC Input1-8",
                                  "FC Input9-16"};
    for (int l = 2; l <= 3; ++l) {
        for (int row = 0; row <= g_groups; ++row)
            LS_SetData(l, 0, row, names[row]);
        LS_SetNData(l, g_groups + 1);
    }
}

void list4Build()
{
    // The count has to be refreshed before the list, the knob range and the selection, which
    // depend on it.
    DcuHLActNowNum = dcu_gpiinput_hlactdisp_make(DcuGPIHLactdisp, *TrgtGPI);
    LS_ClearData(4);
    for (int i = 0; i < DcuHLActNowNum; ++i) {
        LS_SetData(4, 0, i, DcuGPIHLactdisp[i].number);
        LS_SetData(4, 1, i, DcuGPIHLactdisp[i].row->name);
    }
    LS_SetNData(4, DcuHLActNowNum);
    const KnobDef* set = knobsOf(kindOf(*TrgtGPI));
    // A kind without a knob set, or an empty list, gets a blank knob, since a range from 1 to 0
    // would make no sense.
    if (!set || !DcuHLActNowNum) {
        NB_CreateBlank();
        return;
    }
    NB_Create((void*)set, "");
    NB_SetMinMax(1, 1, DcuHLActNowNum);
}

void selectValue(int row)
{
    // A row outside the list becomes -1, which clears the selection. The knob counts from 1, so
    // row 0 is shown as 1, and without a selection it keeps its value.
    DcuHLActNowline = row >= 0 && row < DcuHLActNowNum ? row : -1;
    GpiPage_SelectRow(4, DcuHLActNowline);
    if (DcuHLActNowline >= 0)
        NB_SetVar(1, DcuHLActNowline + 1);
}

// The main values in row 0 of lists 2 and 3, red when both name one entry.
void valuesShow()
{
    const DcuGpiInRecord& r = *TrgtGPI;
    LS_SetData(2, 1, 0, r.high ? r.high->name : " ");
    LS_SetData(3, 1, 0, r.low ? r.low->name : " ");
    // Testing high for null first keeps two unset values from being marked as a clash.
    const int st = r.high && r.high == r.low ? LST_RED : LST_NORMAL;
    LS_SetStatus(2, 1, 0, st);
    LS_SetStatus(3, 1, 0, st);
    LS_RedrawData(2);
    LS_RedrawData(3);
}

// The format-converter groups of the input in rows 1 and 2, red where high and low are one code.
void fcShow()
{
    const int32_t* fc = TrgtDCUFC[input()];
    for (int g = 0; g < g_groups; ++g) {
        for (int side = 0; side < 2; ++side) {
            // Words are stored by group and then side: group 1, side 1 is word 3, the low value of
            // FC2, and it appears in list 3 at row 2. A code of 0, or one the format table does
            // not hold, shows as unset.
            const int32_t code = fc[2 * g + side];
            const GpiFormatEntry* e = code ? GpiHL_Find(IN_SCU_Level_HL_Format, code) : nullptr;
            LS_SetData(2 + side, 1, g + 1, e ? e->name : kUnset);
            LS_SetStatus(2 + side, 1, g + 1, fc[2 * g] == fc[2 * g + 1] ? LST_RED : LST_NORMAL);
        }
    }
    LS_RedrawData(2);
    LS_RedrawData(3);
}

// ---- buttons

void enableButtons(bool on)
{
    // The lock wins over the request, so a locked page keeps these buttons disabled whatever
    // action the input has.
    for (int id = 49; id <= lastButton(); ++id)
        BT_SetDisable(id, on && !locked() ? 0 : 1);
}

// The format-converter pages by the selected value: Frame Delay only on the second group, and
// only while the main value on that side is a 1080i format.
void valueButtons()
{
    const GpiFormatEntry* e = selectedValue();
    // Both main values must be present because their codes are read in the call below.
    if (g_groups == 0 || !e || locked() || !fcDelayType() || !TrgtGPI->high || !TrgtGPI->low)
        return;
    GpiHL_FrameDelayButtons(e->code == GPIHL_FRAME_DELAY, lastButton(), TrgtGPI->high->code, TrgtGPI->low->code);
}

// ---- H Set and L Set

// The entry of a two-entry table that is not e.
GpiFormatEntry* otherOf(GpiFormatEntry* table, const GpiFormatEntry* e)
{
    // The table ends at code -1. Comparing the pointer and the code skips e itself and also a row
    // that repeats its code.
    for (GpiFormatEntry* t = table; t->code != -1; ++t)
        if (t != e && t->code != e->code)
            return t;
    return nullptr;
}

void mainSet(bool high)
{
    GpiFormatEntry* e = selectedValue();
    DcuGpiInRecord& r = *TrgtGPI;
    const int kind = kindOf(r);
    if (!e || !levelKind(kind))
        return;
    (high ? r.high : r.low) = e;
    // Aspect and Level Enable offer two values, so choosing one for a side gives the opposite side
    // the other. A Format keeps its sides independent, and the two may be equal.
    if (kind != DCU_GPI_KIND_FORMAT)
        (high ? r.low : r.high) = otherOf(tableOf(kind), e);
    valuesShow();
    // A Format input with one side still unset has nothing complete to send. The choice stays in
    // the record and goes out together with the second one.
    if (!r.high || !r.low)
        return;
    // The fields are trigger, target, high code, low code and the action's region, the order in
    // which DcuGpiIn_Take reads them back. The masks hold the ids to two digits; a negative id
    // such as -1 would print as 0xFF.
    Net_SendCommandFormat("put %s@%s#0x%02X,0x%02X,0x%04X,0x%04X,0x%04X", kInputPath, r.number,
                          dcu_gpiinput_get_trigid(r.trigger) & 0xFF, dcu_gpiinput_get_trgtid(r.target) & 0xFF,
                          (unsigned)r.high->code, (unsigned)r.low->code, r.action->target);
}

void fcSet(int g, bool high)
{
    const GpiFormatEntry* e = selectedValue();
    if (!e || g >= g_groups)
        return;
    // The main value of the same side goes along with the converter's code, as 0 when that side is
    // unset. The pointer passed is the input's own pair of words, and fcShow serves as the redraw.
    const GpiFormatEntry* main = high ? TrgtGPI->high : TrgtGPI->low;
    GpiHL_FcSet(kFcPath, g, input(), high, e->code, main ? main->code : 0, &TrgtDCUFC[input()][2 * g], fcShow);
}

// A format converter's H Set or L Set (g 0 or 1); nothing on the plain page.
void fcButton(int g, const char* path)
{
    // Under the group's prefix, a path that is not "H Set" counts as the low side. fcSet drops a
    // group that the page does not have.
    if (g_groups)
        fcSet(g, IsPath((MsgArg)path, (std::string(kFcButtons[g]) + "H Set").c_str()));
}
void fc1Button(const char* path) { fcButton(0, path); }
void fc2Button(const char* path) { fcButton(1, path); }
void highButton(const char*) { mainSet(true); }
void lowButton(const char*) { mainSet(false); }

// ---- the selected input

// Lists 2 to 4, knob and buttons for the input's action; keep the value row when the action
// row stayed.
void inputShow(bool keepRow)
{
    list1Show();
    const int kind = kindOf(*TrgtGPI);
    // Another kind of action has no high and low values, so the lists, count, selection, knob and
    // buttons are cleared together. Leaving the old count in place would let knobTurned select
    // from a list no longer shown.
    if (!levelKind(kind)) {
        for (int l = 2; l <= 4; ++l) {
            LS_ClearData(l);
            LS_SetNData(l, 0);
        }
        DcuHLActNowNum = 0;
        DcuHLActNowline = -1;
        enableButtons(false);
        NB_CreateBlank();
        if (g_groups) {
            rowLabels();
            HLDraw = 1;
        }
        return;
    }
    // Saved before selectValue overwrites it, and checked against the new count, as the rebuilt
    // list may be shorter. If it no longer fits, row 0 is taken; with an empty list selectValue
    // turns that into -1.
    const int kept = DcuHLActNowline;
    rowLabels();
    list4Build();
    selectValue(keepRow && kept >= 0 && kept < DcuHLActNowNum ? kept : 0);
    valuesShow();
    enableButtons(true);
    if (g_groups) {
        fcShow();
        HLDraw = 1;
        // Has to follow enableButtons, which switches the whole range on; the Frame Delay limits
        // are then applied on top.
        valueButtons();
    }
}

// ---- tallies

bool fcTally(const char* path, const char* value)
{
    // Returns true once the path belongs to a converter group, even if the value is unusable, so
    // that tally stops looking. FC1 fills words 0 and 1 of the input, FC2 words 2 and 3.
    for (int g = 0; g < 2; ++g) {
        char prefix[64];
        snprintf(prefix, sizeof prefix, "%s@FC%d@", kFcPath, g + 1);
        int n = 0;
        if (!EngSetup_IndexedPath(path, prefix, DCUGPIIN_INPUTS, nullptr, &n))
            continue;
        EngSetupFields f(value, 2);
        long v[2];
        for (int i = 0; i < 2; ++i) {
            char* end = nullptr;
            v[i] = f.ok ? strtol(f.at(i), &end, 16) : -1;
            // Both fields must be complete hexadecimal numbers from 0 to 0xFFFF. Nothing is stored
            // until the two have passed, so a bad second field cannot leave half a pair behind.
            if (!f.ok || !end || end == f.at(i) || *end || v[i] < 0 || v[i] > 0xFFFF)
                return true;
        }
        TrgtDCUFC[n][2 * g] = (int32_t)v[0];
        TrgtDCUFC[n][2 * g + 1] = (int32_t)v[1];
        if (n == input() && g < g_groups)
            fcShow();
        return true;
    }
    return false;
}

void tally(const char* path, const char* value)
{
    // Messages from the page's own buttons and from the knobs are not device state and are handled
    // elsewhere.
    if (!path || strstr(path, "LOCAL") || strstr(path, "Panel@Common"))
        return;
    if (SameText(path, kFormatList)) {
        GpiHL_KeepFormats(value);
        return;
    }
    if (g_groups && fcTally(path, value))
        return;
    char prefix[64];
    snprintf(prefix, sizeof prefix, "%s@", kInputPath);
    int n = 0;
    if (!EngSetup_IndexedPath(path, prefix, DCUGPIIN_INPUTS, nullptr, &n))
        return;
    // Remembered before DcuGpiIn_Take replaces it. If the action is the same afterwards, inputShow
    // keeps the selected value row, so an echo of a set does not move the selection.
    const GpiInputAction* before = GPIInput[n].action;
    // A tally for another input is still stored in its record; it just causes no redraw here.
    if (!DcuGpiIn_Take(n, value) || n != input())
        return;
    inputShow(TrgtGPI->action == before);
}

// ---- create and messages

void subscriptions(const char* verb)
{
    Net_SendCommandFormat("%s %s", verb, kFormatList);
    // The path is built from the number in TrgtGPI, so the remove must run while that still points
    // at the input the add was sent for.
    Net_SendCommandFormat("%s %s@%s", verb, kInputPath, TrgtGPI->number);
}

void fcSubscriptions(const char* verb)
{
    // Both groups are subscribed even when the page shows one, and fcTally stores both. Add and
    // remove thus cover the same paths.
    for (int g = 1; g <= 2; ++g) {
        char path[64];
        snprintf(path, sizeof path, "%s@FC%d", kFcPath, g);
        DcuPortConf_SubscribeRows(verb, path, DCUGPIIN_INPUTS);
    }
}

int createAs(int on, int groups)
{
    if (!on) {
        // An opening that ended inert subscribed to nothing, so there is nothing to remove.
        // g_groups still holds the value from that opening, which selects the matching converter
        // paths.
        if (g_live) {
            subscriptions("remove");
            if (g_groups)
                fcSubscriptions("remove");
        }
        g_live = false;
        return 1;
    }
    g_groups = groups;
    // Done ahead of the selection test so that an inert page is left with its set buttons
    // disabled. inputShow enables them later for a level action.
    enableButtons(false);
    // An input the GPI Input Assign page has not laid out yet (this page reached by its page
    // number first) has no number to name it by: the page stays inert.
    g_live = DcuGpiNowline1 >= 0 && DcuGpiNowline1 < DCUGPIIN_INPUTS && GPIInput[DcuGpiNowline1].number[0];
    if (!g_live)
        return 0;
    TrgtGPI = &GPIInput[DcuGpiNowline1];
    DcuHLActNowNum = 0;
    DcuHLActNowline = -1;
    if (g_groups) {
        // Cleared before subscribing, so words from an earlier visit are not shown as current
        // while the tallies are awaited.
        memset(TrgtDCUFC, 0, sizeof TrgtDCUFC);
        fcSubscriptions("add");
        GpiHL_SetLabelGeometry(g_groups == 1);
        GpiHL_DrawLabels();
    }
    subscriptions("add");
    inputShow(false);
    return 0;
}

int create(int on) { return createAs(on, 0); }
int createFc(int on) { return createAs(on, type() == 256 ? 1 : 2); }

bool live() { return g_live; }

void tick() { GpiHL_LabelsTick(g_groups != 0); }

void listTouched(int list, int row)
{
    if (list == 4) {
        selectValue(row);
        valueButtons();
    }
}

void knobTurned(int v)
{
    if (DcuHLActNowNum <= 0)
        return;
    // With 12 values listed, a knob value of 15 is pulled back to 12 and selects row 11.
    if (v > DcuHLActNowNum) {
        v = DcuHLActNowNum;
        NB_SetVar(1, v);
    }
    selectValue(v - 1);
    valueButtons();
}

// The set buttons are grey while the page is locked; a touch that reaches here all the same
// changes nothing.
const GpiHLKind kHLPage = {DCU_HL_LOCAL, live, tick, tally, listTouched, knobTurned, kMainButtons, locked,
                           {{"@FC1@", GPI_MATCH_BEGINS, fc1Button},
                            {"@FC2@", GPI_MATCH_BEGINS, fc2Button},
                            {"@H Set", GPI_MATCH_PATH, highButton},
                            {"@L Set", GPI_MATCH_PATH, lowButton}}};

int proc(int kind, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return GpiHL_Proc(kHLPage, kind, ax, bx); }

}  // namespace

int dcu_gpiinput_hlactdisp_make(DcuGpiHLCell* cells, const DcuGpiInRecord& r)
{
    // The cells are all numbered and emptied first, so those beyond the returned count hold a null
    // row and not one from an earlier list.
    for (int i = 0; i < DCUGPIHL_CELLS; ++i) {
        snprintf(cells[i].number, sizeof cells[i].number, "%d", i + 1);
        cells[i].row = nullptr;
    }
    const int target = dcu_gpiinput_get_trgtid(r.target);
    GpiFormatEntry* table = target >= 1 && target <= 3 ? tableOf(kindOf(r)) : nullptr;
    // The flags must be set for the current switcher type before the loop, which takes its rows by
    // them.
    if (table == IN_SCU_Level_HL_Format)
        GpiHL_SetFormatFlagsOf(table, SYS_TargetSwrType, true);
    int n = 0;
    // Stops at the end mark or when the cells are full. The numbers follow the place in the
    // filtered list, so a format that is not allowed leaves no gap.
    for (GpiFormatEntry* e = table; e && e->code != -1 && n < DCUGPIHL_CELLS; ++e)
        if (e->allowed)
            cells[n++].row = e;
    return n;
}

ProcDef pc_engsetup_dcu_gpiinputassign_hlset = {proc, create};
ProcDef pc_engsetup_dcu_gpiinputassign_hlset_fc = {proc, createFc};

#define HL_NAMES PAGE_NAMES("Engineering Setup", "DCU", "GPI Input Assign", "H/L Set")
// The two converter pages share one ProcDef, and createFc picks the group count from the switcher
// type. The page opened must therefore suit the type: the FC_E lists and buttons have room for one
// group.
const PageRecord PageRows_DcuGpiInputHL[] = {
    PAGE_GROUP_ROW(DCUGPIIN_HL_PAGE, HL_NAMES, ENGSETUP_DCU_SUB(DCUGPIIN_PAGE, 2),
                   PAGE_LS(ls_engsetup_dcu_gpiinputassign_hlset), PAGE_BT(bt_engsetup_dcu_gpiinputassign_hlset),
                   PAGE_NB(nb_non), PAGE_PC(pc_engsetup_dcu_gpiinputassign_hlset)),
    PAGE_GROUP_ROW(DCUGPIIN_HL_PAGE_FC, HL_NAMES, ENGSETUP_DCU_SUB(DCUGPIIN_PAGE, 2),
                   PAGE_LS(ls_engsetup_dcu_gpiinputassign_hlset_fc), PAGE_BT(bt_engsetup_dcu_gpiinputassign_hlset_fc),
                   PAGE_NB(nb_non), PAGE_PC(pc_engsetup_dcu_gpiinputassign_hlset_fc)),
    PAGE_GROUP_ROW(DCUGPIIN_HL_PAGE_FC_E, HL_NAMES, ENGSETUP_DCU_SUB(DCUGPIIN_PAGE, 2),
                   PAGE_LS(ls_engsetup_dcu_gpiinputassign_hlset_fc_e),
                   PAGE_BT(bt_engsetup_dcu_gpiinputassign_hlset_fc_e), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_dcu_gpiinputassign_hlset_fc)),
    PAGE_ROWS_END,
};
#undef HL_NAMES
