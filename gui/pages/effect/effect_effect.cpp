// Effect > Effect 1-99 (Attribute, Lock, Copy/Merge, Move, Swap, Delete, Rename; 0x6221xxxx to
// 0x6227xxxx) and Effect > DEV/PBUS Effect 1-250 (Lock to Rename, 0x6262xxxx to 0x6267xxxx),
// with the Status page's row. One set of controllers serves both families: the single-list
// pages act on a block of registers in every region chosen in the selector, the two-list pages
// between two regions. Every operation is one "put"; the lists follow the register list cache.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/effect/effect_frame.h"
#include "pages/effect/effect_pages.h"
#include "pages/opkit/effect_region.h"
#include "services/regcache.h"
#include "widgets/file_inhibit.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/regops.h"
#include "widgets/rows.h"
#include "widgets/pagekit.h"

// Builds the Effect register pages from static button, knob and page tables, and plugs their
// behaviour into the shared RegOps page code through one callback table, kEffectOps. When a page
// opens, it reads its lists and, on some pages, adds a daemon path that must be removed again on
// close. Operator actions become put commands built from the zero-based selection in the
// EffectFamily object, sent as one-based register numbers. Tallies coming back update the lamps,
// knobs and globals below, which both families share, as they do the register table EffectC.
int EffectWOName = 0;
// Starts on. mp2Button flips it ahead of the daemon's answer, and mp2Tally then overwrites it with
// the reported state, so the daemon has the last word.
int EffectMP2AutoCorrect = 1;
// Which knob row the Attribute page has built: 0 without the dissolve duration, 1 with it, -1 for
// none yet. Setting it to -1 forces effattri_buttons to create the row again.
int EffAttri_Knob = -1;
// Last temporary duration reported for the chosen region, or -1 while none has arrived. Zero is a
// real value, so tests must compare against -1 or use >= 0.
int EffAttri_TempDur = -1;

// ================================================================ tables

#define OP_RECT BT_RECT(112, 448, 196, 513)
// The button ids are fixed across these tables because the controllers address buttons by number:
// 49 is the page's own operation, 50 W/o Name, 51 Merge and 52 MP2 Auto Correct.
#define REGION_BTN(page) \
    BT_BUTTON(1, "", nullptr, BTT_TAB, BT_RECT(100, 105, 200, 150), "LOCAL@Effect@" page "@Region#*")
#define DUAL_REGIONS(page)                                                                       \
    BT_BUTTON(1, "", nullptr, BTT_TAB, BT_RECT(100, 85, 200, 130), "LOCAL@Effect@" page "@Region 1#*"), \
        BT_BUTTON(2, "", nullptr, BTT_TAB, BT_RECT(420, 85, 520, 130), "LOCAL@Effect@" page "@Region 2#*")
#define WONAME(page) \
    BT_BUTTON(50, "W/o Name", page, BTT_TOGGLE, BT_RECT(210, 448, 294, 513), "LOCAL@Effect@" page "@W/o Name#*")
#define MP2(page)                                                                           \
    BT_BUTTON(52, "MP2 Auto\nCorrect", nullptr, BTT_TOGGLE, BT_RECT(406, 448, 490, 513), \
              "LOCAL@Effect@" page "@MP2 Auto Correct#*")
#define MERGE BT_BUTTON(51, "Merge", nullptr, BTT_EXECUTE, BT_RECT(308, 448, 392, 513), "LOCAL@Effect@Copy@Merge#*")

// Button 49 is the one effattri_init greys out for regions that take no effect dissolve.
ButtonDef bt_effect_effect_attribute[] = {
    REGION_BTN("Attribute"),
    BT_BUTTON(49, "Effect\nDissolve", nullptr, BTT_TOGGLE, OP_RECT, "LOCAL@Effect@Attribute@Effect Dissolve#*"),
    BT_END,
};
// Lock, Delete and Rename use the same button table in both families; only their knob tables
// differ, by the highest register number.
ButtonDef bt_effect_effect_lock[] = {
    REGION_BTN("Lock"),
    BT_BUTTON(49, "Lock", nullptr, BTT_TOGGLE, OP_RECT, "LOCAL@Effect@Lock@Lock#*"),
    BT_END,
};
ButtonDef bt_effect_effect_delete[] = {
    REGION_BTN("Delete"),
    BT_BUTTON(49, "Delete", nullptr, BTT_EXECUTE, OP_RECT, "LOCAL@Effect@Delete@Delete#*"),
    BT_END,
};
ButtonDef bt_effect_effect_rename[] = {
    REGION_BTN("Rename"),
    BT_BUTTON(49, "Rename", nullptr, BTT_KEYBOARD, OP_RECT, "LOCAL@Effect@Rename@Rename#*"),
    BT_END,
};
ButtonDef bt_effect_effect_copy[] = {
    DUAL_REGIONS("Copy"),
    BT_BUTTON(49, "Copy", "Copy", BTT_EXECUTE, OP_RECT, "LOCAL@Effect@Copy@Copy#*"),
    WONAME("Copy"), MERGE,
    BT_END,
};
// The tables ending in 1 add the MP2 button to the plain ones. The page rows name the plain
// tables, and dualOpen puts these in place for the Effect 1-99 family.
ButtonDef bt_effect_effect_copy1[] = {
    DUAL_REGIONS("Copy"),
    BT_BUTTON(49, "Copy", "Copy", BTT_EXECUTE, OP_RECT, "LOCAL@Effect@Copy@Copy#*"),
    WONAME("Copy"), MERGE, MP2("Copy"),
    BT_END,
};
ButtonDef bt_effect_effect_move[] = {
    DUAL_REGIONS("Move"),
    BT_BUTTON(49, "Move", nullptr, BTT_EXECUTE, OP_RECT, "LOCAL@Effect@Move@Move#*"),
    WONAME("Move"),
    BT_END,
};
ButtonDef bt_effect_effect_move1[] = {
    DUAL_REGIONS("Move"),
    BT_BUTTON(49, "Move", nullptr, BTT_EXECUTE, OP_RECT, "LOCAL@Effect@Move@Move#*"),
    WONAME("Move"), MP2("Move"),
    BT_END,
};
ButtonDef bt_effect_effect_swap[] = {
    DUAL_REGIONS("Swap"),
    BT_BUTTON(49, "Swap", nullptr, BTT_EXECUTE, OP_RECT, "LOCAL@Effect@Swap@Swap#*"),
    WONAME("Swap"),
    BT_END,
};
ButtonDef bt_effect_effect_swap1[] = {
    DUAL_REGIONS("Swap"),
    BT_BUTTON(49, "Swap", nullptr, BTT_EXECUTE, OP_RECT, "LOCAL@Effect@Swap@Swap#*"),
    WONAME("Swap"), MP2("Swap"),
    BT_END,
};
#undef OP_RECT
#undef REGION_BTN
#undef DUAL_REGIONS
#undef WONAME
#undef MP2
#undef MERGE

#define K(id, caption, max) NB_ROW(id, caption, NBF_INT, 1, max, "Panel@Common@Knob" #id, 7)
// The panel path counts knobs from zero while the row ids count from one, so row 3 is bound to
// Knob2.
#define K0(id) "Panel@Common@Knob" #id
// Row ids keep their meaning across all the tables: 1 and 2 are registers, 3 is the count, 4 the
// dissolve duration and 5 the temporary duration. A table that lacks one leaves a gap rather than
// renumbering, since the controllers set values by id.
KnobDef nb_effect_effect_attribute[] = {
    NB_ROW(1, "Register", NBF_INT, 1, 99, K0(0), 7),
    NB_ROW(3, "Num", NBF_INT, 1, 99, K0(2), 7),
    NB_ROW(5, "Temp Dur", NBF_INT, 0, 999, K0(4), 2),
    NB_END,
};
// Used in place of the table above while the selected register has a dissolve. The duration in row
// 4 starts at 1, whereas the temporary duration in row 5 may be 0.
KnobDef nb_effect_effect_attribute_dur[] = {
    NB_ROW(1, "Register", NBF_INT, 1, 99, K0(0), 7),
    NB_ROW(3, "Num", NBF_INT, 1, 99, K0(2), 7),
    NB_ROW(4, "Eff Diss\nDuration", NBF_INT, 1, 999, K0(3), 7),
    NB_ROW(5, "Temp Dur", NBF_INT, 0, 999, K0(4), 2),
    NB_END,
};
// This macro and FROM_TO already end with NB_END, so a table built from them must not add rows
// after it.
#define REG_NUM(max) \
    NB_ROW(1, "Register", NBF_INT, 1, max, K0(0), 7), NB_ROW(3, "Num", NBF_INT, 1, max, K0(2), 7), NB_END
#define FROM_TO(a, b, max)                                                                   \
    NB_ROW(1, a, NBF_INT, 1, max, K0(0), 7), NB_ROW(2, b, NBF_INT, 1, max, K0(1), 7),     \
        NB_ROW(3, "Num", NBF_INT, 1, max, K0(2), 7), NB_END
KnobDef nb_effect_effect_lock[] = {REG_NUM(99)};
KnobDef nb_effect_effect_delete[] = {REG_NUM(99)};
KnobDef nb_effect_effect_copy[] = {FROM_TO("From Reg", "To Reg", 99)};
KnobDef nb_effect_effect_move[] = {FROM_TO("From Reg", "To Reg", 99)};
KnobDef nb_effect_effect_swap[] = {FROM_TO("Left Reg", "Right Reg", 99)};
KnobDef nb_effect_effect_rename[] = {NB_ROW(1, "Register", NBF_INT, 1, 99, K0(0), 7), NB_END};
KnobDef nb_effect_dp_effect_lock[] = {REG_NUM(250)};
KnobDef nb_effect_dp_effect_delete[] = {REG_NUM(250)};
KnobDef nb_effect_dp_effect_copy[] = {FROM_TO("From Reg", "To Reg", 250)};
KnobDef nb_effect_dp_effect_move[] = {FROM_TO("From Reg", "To Reg", 250)};
KnobDef nb_effect_dp_effect_swap[] = {FROM_TO("Left Reg", "Right Reg", 250)};
KnobDef nb_effect_dp_effect_rename[] = {NB_ROW(1, "Register", NBF_INT, 1, 250, K0(0), 7), NB_END};
#undef REG_NUM
#undef FROM_TO
#undef K
#undef K0

// ================================================================ controllers

namespace {

// The daemon's menu word of the two-list operations (and of their MP2 Auto Correct paths).
const char* menuWord(int op) { return op == REGOP_COPY ? "Copy/Merge" : RegOp_Word(op); }

void sendListRead(int region) { Net_SendCommandFormat("read Effect@Effect@Attribute@List@%s", EffectRegion[region].cmd); }

// ---- single-list pages

void sendLock(EffectFamily& f)
{
    char mask[17];
    effect_bitmap(f, mask);
    const bool locked = strcmp(EffectC[f.ListSelC].state, "L") == 0;
    Net_SendCommandFormat("put Effect@Effect@Lock@Lock#%s,%d,%d,%s", mask, f.ListSelC + 1,
                          f.ListSelC + f.ListNum, Bool(!locked));
}

// Serves two cases. With toggle set, the first register's dissolve state is inverted; without it
// the state is sent unchanged, so that only the duration changes. The command carries both values
// either way.
void sendDissolve(EffectFamily& f, bool toggle, int duration)
{
    char mask[17];
    effect_bitmap(f, mask);
    const bool on = EffectC[f.ListSelC].dissolve[0] != 0;
    Net_SendCommandFormat("put Effect@Effect@Attribute@Effect Dissolve#%s,%d,%d,%s,%d", mask,
                          f.ListSelC + 1, f.ListSelC + f.ListNum, Bool(toggle ? !on : on), duration);
}

void sendDelete(EffectFamily& f)
{
    char mask[17];
    effect_bitmap(f, mask);
    Net_SendCommandFormat("put Effect@Effect@Delete@Delete#%s,%d,%d", mask, f.ListSelC + 1, f.ListSelC + f.ListNum);
}

// Names the first selected register only; ListNum plays no part, which matches the Rename knob
// tables having no Num row.
void sendRename(EffectFamily& f, const char* text)
{
    char mask[17];
    effect_bitmap(f, mask);
    effect_send_rename(mask, f.ListSelC + 1, text);
}

// Reacts only to knob 5 of the Attribute page. The region is part of this path, so there is no
// mask to send and each region chosen in the selector gets its own put.
void sendTempDurations(EffectFamily& f, int op, int knob, int v)
{
    if (knob != 5 || op != REGOP_ATTRIBUTE)
        return;
    const int row = effect_selector_row(f);
    for (int i = 0; i < EFFECT_REGIONS; ++i)
        if (PaneRegion_IsSelected(row, EffectRegion[i].id))
            Net_SendCommandFormat("put Effect@Effect@Attribute@Temporary Duration@%s#%d", EffectRegion[i].cmd, v);
}

// The verb is add or remove. Each add needs a later remove for the same region, so callers must
// send the remove while RegionC still names the region that was added.
void tempDurationLine(const char* verb, int region)
{
    Net_SendCommandFormat("%s Effect@Effect@Attribute@Temporary Duration@%s", verb, EffectRegion[region].cmd);
}

// For region indexes above 23 the dissolve button and the third header column of the list are
// disabled. Index 23 still has them, 24 does not. It has to run again whenever RegionC changes.
void effattri_init(EffectFamily& f)
{
    const bool off = f.RegionC > 23;
    BT_SetDisable(49, off ? 1 : 0);
    LS_HeaderDisable(1, 3, off ? 1 : 0);
}

// Shows the selected register's dissolve state on the lamp and switches the knob row to match. The
// lamp is refreshed on each call, but the row is rebuilt only when the state differs from the one
// it was built for.
void effattri_buttons(EffectFamily& f)
{
    const int on = EffectC[f.ListSelC].dissolve[0] ? 1 : 0;
    SendDummyTally("LOCAL@Effect@Attribute@Effect Dissolve", Bool(on));
    if (on == EffAttri_Knob)
        return;
    NB_Create(on ? nb_effect_effect_attribute_dur : nb_effect_effect_attribute, "");
    // A newly created row has to be given its values again, from the selection and the register
    // table.
    NB_SetVar(1, f.ListSelC + 1);
    NB_SetVar(3, f.ListNum);
    NB_SetVar(4, EffectC[f.ListSelC].duration);
    // Skipped while no temporary duration is known; singleTally fills the knob when the first
    // value comes in.
    if (EffAttri_TempDur >= 0)
        NB_SetVar(5, EffAttri_TempDur);
    EffAttri_Knob = on;
}

void singleClose(EffectFamily& f, int op)
{
    Register_StatusReport(0);
    if (op == REGOP_ATTRIBUTE)
        tempDurationLine("remove", f.RegionC);
}

// effect_single_init comes first, because the steps after it work from RegionC: the disabling of
// the dissolve controls, the list read and the added path. singleClose undoes the status report
// and the path.
void singleOpen(EffectFamily& f, int op)
{
    effect_single_init(f);
    if (op == REGOP_ATTRIBUTE)
        effattri_init(f);
    Register_StatusReport(1);
    sendListRead(f.RegionC);
    if (op == REGOP_ATTRIBUTE)
        tempDurationLine("add", f.RegionC);
}

// The Attribute page sets no knobs here. It resets both markers instead, so the next
// effattri_buttons call builds the knob row that suits the selected register and sets its values.
void singleBlocks(EffectFamily& f, int op)
{
    effect_single_open_blocks(f);
    if (op != REGOP_ATTRIBUTE) {
        NB_SetVar(1, f.ListSelC + 1);
        NB_SetVar(3, f.ListNum);
    } else {
        EffAttri_Knob = -1;
        EffAttri_TempDur = -1;
    }
}

// Moves the page to another region. The remove goes out before effect_single_init and so names the
// region held on entry, while the read and the add after it use the region held from then on.
void singleRegion(EffectFamily& f, int op)
{
    if (op == REGOP_ATTRIBUTE)
        tempDurationLine("remove", f.RegionC);
    effect_single_init(f);
    if (op == REGOP_ATTRIBUTE)
        effattri_init(f);
    sendListRead(f.RegionC);
    if (op == REGOP_ATTRIBUTE) {
        tempDurationLine("add", f.RegionC);
        // The old region's duration is not valid for the new one. The knob is blanked and the
        // marker reset, so that the new region's first tally is shown.
        NB_InvalidVar(5);
        EffAttri_TempDur = -1;
    }
}

// A nonzero ax is not handled here and gives false; otherwise the result is that of
// effect_single_list_tly.
bool singleRegister(EffectFamily& f, MsgArg ax, MsgArg bx, MsgArg cx)
{
    return ax == 0 && effect_single_list_tly(f, (int)bx, (int)cx);
}

// The Attribute page's temporary duration of the chosen region (it leaves the selection as it is).
bool singleTally(EffectFamily& f, int op, MsgArg ax, MsgArg bx)
{
    static const char kTemp[] = "Effect@Effect@Attribute@Temporary Duration@";
    const char* path = (const char*)ax;
    if (op != REGOP_ATTRIBUTE || !path || !bx || strncmp(path, kTemp, sizeof kTemp - 1) != 0)
        return false;
    // sizeof counts the terminating null, hence the minus one both here and in the prefix
    // comparison.
    const char* word = path + sizeof kTemp - 1;
    if (strcmp(word, EffectRegion[f.RegionC].cmd) != 0)
        return false;
    const int v = atoi((const char*)bx);
    // Only the first value after a reset is written to the knob. If 30 arrives and then 45, the
    // knob is set to 30 and 45 is stored, to be used when effattri_buttons next rebuilds the row.
    if (EffAttri_TempDur == -1)
        NB_SetVar(5, v);
    EffAttri_TempDur = v;
    return false;
}

void detail(EffectFamily& f) { effect_region_detail_draw(f, f.ListSelC, EffectC); }

// ---- two-list pages

ButtonDef* dualButtons(int ex, int op)
{
    if (ex)
        return op == REGOP_COPY ? bt_effect_effect_copy : op == REGOP_MOVE ? bt_effect_effect_move : bt_effect_effect_swap;
    return op == REGOP_COPY ? bt_effect_effect_copy1 : op == REGOP_MOVE ? bt_effect_effect_move1 : bt_effect_effect_swap1;
}

// MP2 Auto Correct is enabled only when exactly one of the two regions has an index from 4 to 7.
// Regions 5 and 0 enable it; 4 and 6, or 0 and 1, disable it. The 250 family returns early because
// its tables have no button 52.
void eff_sub_region_check(EffectFamily& f)
{
    if (f.ex)
        return;
    const bool a = f.RegionA >= 4 && f.RegionA <= 7, b = f.RegionB >= 4 && f.RegionB <= 7;
    BT_SetDisable(52, a != b ? 0 : 1);
}

// Merge sends just a start register on each side, without a count or the W/o Name flag. The other
// operations send a range for region A and a start for region B: ListSelA 4, ListNum 3 and
// ListSelB 9 give registers 5 to 7 and start register 10.
void sendDualOp(EffectFamily& f, int op, bool merge)
{
    const char* a = EffectRegion[f.RegionA].cmd;
    const char* b = EffectRegion[f.RegionB].cmd;
    if (merge) {
        Net_SendCommandFormat("put Effect@Effect@Copy/Merge@Merge#%s,%d,%s,%d", a, f.ListSelA + 1, b, f.ListSelB + 1);
        return;
    }
    Net_SendCommandFormat("put Effect@Effect@%s@%s#%s,%d,%d,%s,%d,%s", menuWord(op), RegOp_Word(op), a,
                          f.ListSelA + 1, f.ListSelA + f.ListNum, b, f.ListSelB + 1, Bool(EffectWOName));
}

// Removes the MP2 path under the same condition and the same menu word as dualOpen added it, so
// the two must be changed together.
void dualClose(EffectFamily& f, int op)
{
    Register_StatusReport(0);
    if (!f.ex)
        Net_SendCommandFormat("remove Effect@Effect@%s@MP2 Auto Correct", menuWord(op));
}

// Creates the button set for the family first, replacing the one from the page row. The regions
// are checked before effect_dual_init and before the reads, which depend on the chosen pair.
void dualOpen(EffectFamily& f, int op)
{
    BT_Create(dualButtons(f.ex, op), 0);
    if (!f.ex)
        Net_SendCommandFormat("add Effect@Effect@%s@MP2 Auto Correct", menuWord(op));
    effect_region2_check(f);
    effect_dual_init(f);
    Register_StatusReport(1);
    effect_send_dual_reads(f);
    effect_dual_open_blocks(f);
}

// Blanks the third column heading of both lists for the 250 family.
void dualShown(EffectFamily& f, int)
{
    if (f.ex) {
        LS_SetHeadStr(1, 3, "");
        LS_SetHeadStr(2, 3, "");
    }
}

// A zero id carries no region and is ignored, leaving both lists as they are.
void dualRegion(EffectFamily& f, int list, MsgArg id)
{
    if (id)
        effect_region_change(f, list, (int)id);
}

void dualRegister(EffectFamily& f, MsgArg ax, MsgArg bx, MsgArg cx)
{
    if (ax == 0)
        effect_dual_list_tly(f, (int)bx, (int)cx);
}

// Flips the flag at once and sends the new state. The lamp is not touched here; it is set when the
// daemon's tally reaches mp2Tally.
void mp2Button(EffectFamily& f, int op, MsgArg ax)
{
    if (f.ex || !RegOp_IsButton(ax, "LOCAL@Effect", op, "MP2 Auto Correct"))
        return;
    EffectMP2AutoCorrect = !EffectMP2AutoCorrect;
    Net_SendCommandFormat("put Effect@Effect@%s@MP2 Auto Correct#%s", menuWord(op), Bool(EffectMP2AutoCorrect));
}

// The incoming path uses the daemon's menu word and the lamp path the plain operation word, so for
// Copy the tally arrives under Copy/Merge and lights the button under Copy.
void mp2Tally(EffectFamily& f, int op, MsgArg ax, MsgArg bx)
{
    char want[64];
    snprintf(want, sizeof want, "Effect@Effect@%s@MP2 Auto Correct", menuWord(op));
    if (f.ex || !bx || !IsPath(ax, want))
        return;
    EffectMP2AutoCorrect = IsTrue((const char*)bx) ? 1 : 0;
    char lamp[64];
    snprintf(lamp, sizeof lamp, "LOCAL@Effect@%s@MP2 Auto Correct", RegOp_Word(op));
    SendDummyTally(lamp, Bool(EffectMP2AutoCorrect));
}

// The entries are matched to the members of RegOpsFamily by position, so their order must follow
// that type. Neighbours with the same signature, such as the knob handlers, could be exchanged
// without a compile error. W/o Name is given as a pointer to the one global, so its setting
// carries over between Copy, Move and Swap and between the two families.
const RegOpsFamily<EffectFamily> kEffectOps = {
    "LOCAL@Effect", &Effect_Detail_Draw, [](const EffectFamily& f) { return f.regs; },
    [](const EffectFamily&) { return 1; }, effect_selector_row, 1, [](EffectFamily&) { return &EffectWOName; },
    [](const EffectFamily& f) { return f.ex ? "Effect 1-250 Delete" : "Effect 1-99 Delete"; },
    // the selected register's texts: the one table of the family
    [](const EffectFamily&, int j) { return (const char*)EffectC[j].name; },
    [](const EffectFamily&, int j) { return strcmp(EffectC[j].state, "L") == 0; },
    [](const EffectFamily&, int j) { return EffectC[j].dissolve[0] != 0; },
    [](const EffectFamily&, int j) { return EffectC[j].duration; },
    sendLock, sendDissolve, sendDelete, sendRename, sendDualOp,
    singleClose, singleOpen, singleBlocks, effect_single_list_sel, effect_single_knob_list, effect_single_knob_num,
    effect_single_list_all, effattri_buttons, singleRegion, singleRegister, sendTempDurations, singleTally, detail,
    dualClose, dualOpen, dualShown, {effect_dual_list1_sel, effect_dual_list2_sel},
    {effect_dual_knob_list1, effect_dual_knob_list2}, effect_dual_knob_num, effect_dual_list_all,
    eff_sub_region_check, dualRegion, dualRegister, mp2Button, mp2Tally,
};

// These functions exist to be template arguments in PROC. Each page gets its own instantiation
// that fetches its callbacks and family by calling them, so ProcDef needs no extra data pointer.
const RegOpsFamily<EffectFamily>& ops() { return kEffectOps; }
EffectFamily& fam99() { return EffectFam; }
EffectFamily& fam250() { return EffectExFam; }

}  // namespace

// Pairs the page's message procedure with its create function, both instantiated for the same
// family and operation.
#define PROC(F, Op) \
    ProcDef { RegOps_PageProc<EffectFamily, ops, F, Op>, RegOps_PageCreate<EffectFamily, ops, F, Op> }
ProcDef pc_effect_effect_attribute = PROC(fam99, REGOP_ATTRIBUTE), pc_effect_effect_lock = PROC(fam99, REGOP_LOCK),
        pc_effect_effect_copy = PROC(fam99, REGOP_COPY), pc_effect_effect_move = PROC(fam99, REGOP_MOVE),
        pc_effect_effect_swap = PROC(fam99, REGOP_SWAP), pc_effect_effect_delete = PROC(fam99, REGOP_DELETE),
        pc_effect_effect_rename = PROC(fam99, REGOP_RENAME);
// There is no Attribute controller for this family, which is why its pages start at Lock.
ProcDef pc_effect_dp_effect_lock = PROC(fam250, REGOP_LOCK), pc_effect_dp_effect_copy = PROC(fam250, REGOP_COPY),
        pc_effect_dp_effect_move = PROC(fam250, REGOP_MOVE), pc_effect_dp_effect_swap = PROC(fam250, REGOP_SWAP),
        pc_effect_dp_effect_delete = PROC(fam250, REGOP_DELETE),
        pc_effect_dp_effect_rename = PROC(fam250, REGOP_RENAME);
#undef PROC

// ================================================================ page rows

#define E99(id, tab, name, ls, bt, nb, pc)                                                         \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Effect", "Effect 1-99", name),                                                 \
        PAGE_MAIN_FRAME(vf_effect, 2, hf_effect_effect, tab), PAGE_BT(bt), PAGE_LS(ls), PAGE_NB(nb), PAGE_PC(pc))
// Same as E99 but with frame entry 6 and the other sub-menu. In both, the entry and tab numbers
// repeat digits of the page id: 0x62630000 is entry 6, tab 3.
#define E250(id, tab, name, ls, bt, nb, pc)                                                        \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Effect", "DEV/PBUS Effect 1-250", name),                                          \
        PAGE_MAIN_FRAME(vf_effect, 6, hf_effect_dp_effect, tab), PAGE_BT(bt), PAGE_LS(ls), PAGE_NB(nb), PAGE_PC(pc))

// The two group rows use tab 0 and the file transfer controller, with no buttons, list or knobs of
// their own. The 250 family keeps the tab numbers of the first one, so its tabs run from 2 to 7.
// PAGE_ROWS_END must stay last.
const PageRecord PageRows_Effect[] = {
    PAGE_ROW(0x62000000, PAGE_NAMES("Effect", "Status"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_effect, 0),
                        PAGE_SLOT(OBJ_BT, bt_effect_status, 0), PAGE_SLOT(OBJ_NB, nb_effect_status, 0),
                        PAGE_SLOT(OBJ_PC, &pc_effect_status, 0))),
    PAGE_GROUP_ROW(0x62200000, PAGE_NAMES("Effect", "Effect 1-99"),
        PAGE_MAIN_FRAME(vf_effect, 2, hf_effect_effect, 0), PAGE_PC(pc_file_bkgdfiletransfer)),
    E99(0x62210000, 1, "Attribute", ls_effect_effect_single, bt_effect_effect_attribute,
        nb_effect_effect_attribute, pc_effect_effect_attribute),
    E99(0x62220000, 2, "Lock", ls_effect_effect_single, bt_effect_effect_lock, nb_effect_effect_lock,
        pc_effect_effect_lock),
    E99(0x62230000, 3, "Copy/Merge", ls_effect_effect_dual, bt_effect_effect_copy, nb_effect_effect_copy,
        pc_effect_effect_copy),
    E99(0x62240000, 4, "Move", ls_effect_effect_dual, bt_effect_effect_move, nb_effect_effect_move,
        pc_effect_effect_move),
    E99(0x62250000, 5, "Swap", ls_effect_effect_dual, bt_effect_effect_swap, nb_effect_effect_swap,
        pc_effect_effect_swap),
    E99(0x62260000, 6, "Delete", ls_effect_effect_single, bt_effect_effect_delete, nb_effect_effect_delete,
        pc_effect_effect_delete),
    E99(0x62270000, 7, "Rename", ls_effect_effect_rename, bt_effect_effect_rename, nb_effect_effect_rename,
        pc_effect_effect_rename),
    PAGE_GROUP_ROW(0x62600000, PAGE_NAMES("Effect", "DEV/PBUS Effect 1-250"),
        PAGE_MAIN_FRAME(vf_effect, 6, hf_effect_dp_effect, 0), PAGE_PC(pc_file_bkgdfiletransfer)),
    E250(0x62620000, 2, "Lock", ls_effect_effect_single, bt_effect_effect_lock, nb_effect_dp_effect_lock,
         pc_effect_dp_effect_lock),
    E250(0x62630000, 3, "Copy/Merge", ls_effect_effect_dual, bt_effect_effect_copy, nb_effect_dp_effect_copy,
         pc_effect_dp_effect_copy),
    E250(0x62640000, 4, "Move", ls_effect_effect_dual, bt_effect_effect_move, nb_effect_dp_effect_move,
         pc_effect_dp_effect_move),
    E250(0x62650000, 5, "Swap", ls_effect_effect_dual, bt_effect_effect_swap, nb_effect_dp_effect_swap,
         pc_effect_dp_effect_swap),
    E250(0x62660000, 6, "Delete", ls_effect_effect_single, bt_effect_effect_delete, nb_effect_dp_effect_delete,
         pc_effect_dp_effect_delete),
    E250(0x62670000, 7, "Rename", ls_effect_effect_rename, bt_effect_effect_rename, nb_effect_dp_effect_rename,
         pc_effect_dp_effect_rename),
    PAGE_ROWS_END,
};
#undef E99
#undef E250
