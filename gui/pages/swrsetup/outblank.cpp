// Engineering Setup > Switcher > Output > V Blank / Through.
#include "pages/swrsetup/outblank.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/tallyparse.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Shows a list of outputs with their V blank mask, F2 value and through mode, and changes every
// eligible selected row with one action. listTally stores and shows what arrives, while Default,
// Through Mode and knob 2 only send put commands through eachTarget. Tallies and selection changes
// raise OutblankButtonsRedraw, and the next tick lets buttons adjust the buttons and knobs to the
// current row.
#define VB "Engineering Setup@Switcher@Output@V Blank/Through"
#define LVB "LOCAL@" VB
#define K(n) "Panel@Common@Knob" #n

// Row r holds output r + 1; commands and tallies use the one-based number.
OutBlankRow OutBlank[SWROUT_OUTPUTS];
int SwitcherOutputVblankNowline = 0;
// Set to 1 to request one pass of buttons, which clears it again.
int OutblankButtonsRedraw = 0;

bool isLinkB_OutBlankList(int r)
{
    // The range test comes first because the row indexes OutBlank; a row outside gives false.
    return r >= 0 && r < SWROUT_OUTPUTS && SwrOut_NameLinkB(r, OutBlank[r].name, false);
}

// Gives the span that covers the mask ranges of all configured switchers. With active_line 1 (10
// to 19) and 3 (7 to 25) the result is 7 to 25. Without a device it is 6 to 41.
void SwrOutBlank_MaskRange(int* min, int* max)
{
    int lo = 0, hi = 0;
    bool any = false;
    for (int k = 0; k < SYS_MySwrMax && k < DEV_MAX; ++k) {
        const DeviceRecord* d = DEV_MySwr[k];
        if (!d) continue;
        // Stays in force for an active_line not listed below, which then widens the result to at
        // least 6 to 41.
        int a = 6, b = 41;
        switch (d->active_line) {
        case 1: a = 10, b = 19; break;
        case 2: a = 6, b = 22; break;
        case 3: a = 7, b = 25; break;
        case 4:
        case 5: a = 7, b = 20; break;
        case 6:
            if (d->function[31])
                a = 15, b = 41;
            else
                a = 7, b = 20;
            break;
        default: break;
        }
        // The any flag lets the first device set both limits; otherwise the starting 0 would
        // remain the lowest value.
        lo = any && lo < a ? lo : a;
        hi = any && hi > b ? hi : b;
        any = true;
    }
    *min = any ? lo : 6;
    *max = any ? hi : 41;
}

// ================================================================ tables

ButtonDef bt_engsetup_switcher_output_vblank[] = {
    BT_BUTTON(49, "V Blank\nMask", nullptr, BTT_KNOB_TARGET, BT_RECT(112, 448, 196, 513), LVB "@V Blank Mask#*"),
    BT_BUTTON(50, "Default", nullptr, BTT_EXECUTE, BT_RECT(210, 448, 294, 513), LVB "@Default#*"),
    BT_BUTTON(51, "Through\nMode", nullptr, BTT_TOGGLE, BT_RECT(308, 448, 392, 513), LVB "@Through Mode#*"),
    BT_END,
};
ListDef ls_engsetup_switcher_output_vblank[] = {
    LS_ROW(1, 5, 15, 100, 76, LS_COLS("Out#", "Output", "V Blank Mask", "(F2)", "Through"),
           LS_COLS(60, 150, 110, 110, 120), LS_COLS(999), 0, 0, 0, 76, 430, 0),
    LS_END,
};
KnobDef nb_engsetup_switcher_output_vblank_no[] = {
    NB_ROW(1, "Output No", NBF_INT, 1, 48, K(0), 7),
    NB_END,
};
// The 6 to 25 of knob 2 is only a starting range, replaced in maskKnobs by the one from
// SwrOutBlank_MaskRange.
KnobDef nb_engsetup_switcher_output_vblank[] = {
    NB_ROW(1, "Output No", NBF_INT, 1, 48, K(0), 7),
    NB_ROW(2, "Mask End", NBF_INT, 6, 25, K(1), 20),
    NB_END,
};

namespace {

bool validRow(int r) { return r >= 0 && r < SWROUT_OUTPUTS; }
// List 1 takes several rows: the knob names its current row, which a touch need not move.
const ListKnob kOutputLink = {1, 1, SWROUT_OUTPUTS, true, 1, true};
bool locked() { return EngSetup_Locked(); }

// Fills the cells without asking for a redraw; listTally does that after setting the row's status
// as well.
void showRow(int r)
{
    OutBlankRow& o = OutBlank[r];
    LS_SetData(1, 0, r, o.number);
    LS_SetData(1, 1, r, o.name);
    LS_SetData(1, 2, r, o.mask);
    LS_SetData(1, 3, r, o.f2);
    LS_SetData(1, 4, r, o.through);
}

// The selected row's mask on knob 2 and its through mode on the button.
void showSelected(int r)
{
    // Tallies come for any output, so a row that is not selected must not move the knob or the
    // light.
    if (!validRow(r) || !LS_IsSelected(1, r)) return;
    NB_SetDispVar(2, atof(OutBlank[r].mask));
    EngSetup_Light(LVB "@Through Mode", strcmp(OutBlank[r].through, "Enable") == 0 ? "true" : "false");
}

void listTally(const char* value)
{
    EngSetupFields f(value, 5);
    int n = 0;
    // Output numbers start at 1: n = 5 goes to row 4, and 0 or a number above SWROUT_OUTPUTS is
    // dropped.
    if (!f.ok || !tallyparse::number(f.at(0), 10, &n) || n < 1 || n > SWROUT_OUTPUTS) return;
    const int r = n - 1;
    OutBlankRow& o = OutBlank[r];
    const bool grey = SwrOut_TakeName(r, o.name, sizeof o.name, f.at(1), false);
    qlx_strncpy(o.mask, f.at(2), sizeof o.mask);
    qlx_strncpy(o.f2, f.at(3), sizeof o.f2);
    qlx_strncpy(o.through, f.at(4), sizeof o.through);
    showRow(r);
    LS_SetHStatus(1, r, grey ? LST_GREY : LST_NORMAL);
    LS_RedrawData(1);
    showSelected(r);
    // Only raises the request, so a burst of tallies between two ticks costs a single pass.
    OutblankButtonsRedraw = 1;
}

// The rows a command goes to: selected, B links skipped, up to the first output the model lacks.
template <typename F>
void eachTarget(F act)
{
    for (int r = 0; r < SWROUT_OUTPUTS; ++r) {
        // Tested before the end check, so a B link row is passed over and cannot end the loop.
        if (isLinkB_OutBlankList(r)) continue;
        if (isOutputList_e(r)) break;
        if (LS_IsSelected(1, r)) act(r);
    }
}

void maskKnobs()
{
    // Marks the mask knobs as active; buttons looks for this 49 to know whether it must take them
    // down.
    BT_SetKnobAssign(49);
    NB_Create(nb_engsetup_switcher_output_vblank, "V Blank\nMask");
    SwitcherOutputVblankNowline = LS_GetNowLine(1);
    NB_SetDispVar(1, SwitcherOutputVblankNowline + 1);
    int lo = 0, hi = 0;
    SwrOutBlank_MaskRange(&lo, &hi);
    // Follows NB_Create, because the limits and values apply to the knobs just created.
    NB_SetMinMax(2, lo, hi);
    if (validRow(SwitcherOutputVblankNowline)) NB_SetDispVar(2, atof(OutBlank[SwitcherOutputVblankNowline].mask));
}

void press(const char* path)
{
    if (IsLocalPath(path, VB "@V Blank Mask")) {
        maskKnobs();
    } else if (IsLocalPath(path, VB "@Default")) {
        eachTarget([](int r) { Net_SendCommandFormat("put %s@%d@Default#true", VB, r + 1); });
    } else if (IsLocalPath(path, VB "@Through Mode")) {
        eachTarget([](int r) {
            const char* t = OutBlank[r].through;
            // Each row flips by its own text, so a mixed selection is swapped rather than made
            // equal. A row with neither word, such as one still empty before its first tally, gets
            // no command.
            const char* to = strcmp(t, "Enable") == 0 ? "Disable" : strcmp(t, "Disable") == 0 ? "Enable" : nullptr;
            if (to) Net_SendCommandFormat("put %s@%d@Through Mode#%s", VB, r + 1, to);
        });
    }
}

void buttons()
{
    if (!OutblankButtonsRedraw) return;
    // Cleared before the checks below, so a request is used up even when the page is locked or the
    // mode needs no change.
    OutblankButtonsRedraw = 0;
    if (locked() || !(SwrOut_DualLinkState() || SYS_TargetSwrType == 256 || SYS_3DMode == 1)) return;
    const int r = LS_GetNowLine(1);
    if (isLinkB_OutBlankList(r) || isOutputList_e(r)) {
        // If the mask knobs are up for a row that cannot be changed, they give way to the output
        // number knob alone.
        if (BT_GetKnobAssign() == 49) {
            BT_SetKnobAssign(-1);
            NB_CreateBlank();
            NB_Create(nb_engsetup_switcher_output_vblank_no, "");
            NB_SetDispVar(1, r + 1);
        }
        EngSetup_Disable({49, 50, 51}, 1);
    } else {
        // Needed to bring the buttons back after the selection leaves a B link or a row the model
        // lacks.
        EngSetup_Disable({49, 50, 51}, 0);
    }
}

int blank_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s@List", VB);
        return 1;
    }
    Net_SendCommandFormat("add %s@List", VB);
    LS_SetNData(1, SWROUT_OUTPUTS);
    for (int r = 0; r < SWROUT_OUTPUTS; ++r) {
        snprintf(OutBlank[r].number, sizeof OutBlank[r].number, "%d", r + 1);
        showRow(r);
    }
    NB_SetMinMax(1, 1, SWROUT_OUTPUTS);
    // Starts on the row given by SwitcherOutputNowline, or on the first row if that is out of
    // range.
    SwitcherOutputVblankNowline = validRow(SwitcherOutputNowline) ? SwitcherOutputNowline : 0;
    ListKnob_Show(kOutputLink, SwitcherOutputVblankNowline);
    LinkB_Mask = 1;
    // Drops a request left from an earlier visit, so the first pass waits for a tally or a
    // selection.
    OutblankButtonsRedraw = 0;
    EngSetup_LockButtons({49, 50, 51});
    return 0;
}

int blank_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (bx && IsPath(ax, VB "@List")) listTally((const char*)bx);
        break;
    case MSG_TICK: buttons(); break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        // A negative result means the message was not a row choice for list 1 and knob 1; knob 2
        // is then handled below.
        if (const int r = ListKnob_Take(kOutputLink, type, ax, bx); r >= 0) {
            showSelected(r);
            SwitcherOutputVblankNowline = LS_GetNowLine(1);
            OutblankButtonsRedraw = 1;
        } else if (type == LMSG_KNOBVAR && (int)ax == 2) {
            const int v = (int)bx;
            // Turning knob 2 to 20 with outputs 1 and 3 selected sends 20 to both, provided
            // eachTarget reaches them.
            eachTarget([v](int r) { Net_SendCommandFormat("put %s@%d@V Blank Mask#%d", VB, r + 1, v); });
        }
        break;
    case LMSG_BTNSEL:
        if (ax) press((const char*)ax);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_output_vblank = {blank_proc, blank_create};

// The page opens with the output number knob only; the mask knob appears when V Blank Mask is
// pressed.
const PageRecord PageRows_SwrOutBlank[] = {
    PAGE_GROUP_ROW(SWROUT_BLANK_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Output", "V Blank / Through"),
                   ENGSETUP_SWITCHER_SUB(SWROUT_PAGE, 3), PAGE_LS(ls_engsetup_switcher_output_vblank),
                   PAGE_BT(bt_engsetup_switcher_output_vblank), PAGE_NB(nb_engsetup_switcher_output_vblank_no),
                   PAGE_PC(pc_engsetup_switcher_output_vblank)),
    PAGE_ROWS_END,
};
