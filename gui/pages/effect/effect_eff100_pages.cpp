// Effect > User FXU Wipe Effect 101-199, 201-299 and 301-399 (0x6231xxxx to 0x6257xxxx): the
// effect register pages with the effects-unit channel groups in place of the regions. One set
// of controllers serves the three ranges; every operation is one "put" (the two-list ones one
// per selected group), and the lists follow the register list cache.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/effect/effect_eff100.h"
#include "pages/effect/effect_frame.h"
#include "pages/effect/effect_pages.h"
#include "services/regcache.h"
#include "widgets/file_inhibit.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/nb.h"
#include "widgets/regops.h"
#include "widgets/rows.h"

// The limits 101 to 199 are those of the first range; knobRanges replaces them for the family on
// show.
KnobDef nb_effect_effx00_attribute[] = {
    NB_ROW(1, "Register", NBF_INT, 101, 199, "Panel@Common@Knob0", 7),
    NB_ROW(3, "Num", NBF_INT, 1, 99, "Panel@Common@Knob2", 7),
    NB_END,
};
// The same column with the duration knob added, used while the first register of the block has its
// dissolve on.
KnobDef nb_effect_effx00_attribute_dur[] = {
    NB_ROW(1, "Register", NBF_INT, 101, 199, "Panel@Common@Knob0", 7),
    NB_ROW(3, "Num", NBF_INT, 1, 99, "Panel@Common@Knob2", 7),
    NB_ROW(4, "Eff Diss\nDuration", NBF_INT, 1, 999, "Panel@Common@Knob3", 7),
    NB_END,
};

namespace {

// Copy and merge share one menu, so the menu part of a copy command differs from its operation
// word. The other operations use the same word for both.
const char* menuWord(int op) { return op == REGOP_COPY ? "Copy/Merge" : RegOp_Word(op); }

void knobRanges(const EffxxxFamily& f, bool two)
{
    // For base 200 the limits become 201 and 299. This has to be repeated after the column is
    // created anew, since the knob tables bring the limits of the first range.
    NB_SetMinMax(1, f.base + 1, f.base + EFFXXX_REGS);
    if (two)
        NB_SetMinMax(2, f.base + 1, f.base + EFFXXX_REGS);
}

void setCells(int list, int j, EffectListRow& r, int columns)
{
    LS_SetData(list, 1, j, r.name);
    LS_SetData(list, 2, j, r.state);
    LS_SetData(list, 3, j, r.dissolve);
    // Only the single list has the FXU column. The two-list pages pass 4 and stop after the
    // dissolve cell.
    if (columns > 4)
        LS_SetData(list, 4, j, r.grp_fxu);
}

void setNumber(const EffxxxFamily& f, int list, int j)
{
    LS_SetData(list, 0, j, NumStr((unsigned)(j + f.base + 1)));
}

void refreshSingleRow(EffxxxFamily& f, int j)
{
    // The line comes from the cache of the reference group, so effxxx_read_groups must have set
    // RegionC before. The table row is filled first because the cells, the FXU mark and the
    // presence test below read it.
    effxxx_setdata(f, effxxx_tally(f, f.RegionC, j), f.C);
    EffectListRow& r = f.C[j];
    snprintf(r.grp_fxu, sizeof r.grp_fxu, "%s", r.presence[0] ? "FXU" : "");
    setCells(1, j, r, 11);
    setNumber(f, 1, j);
    // Judged over all selected groups, not just the one whose line is shown: a register missing in
    // the reference group stays normal if another selected group holds it.
    LS_SetHStatus(1, j, effxxx_family_exist(f, j) ? LST_NORMAL : LST_GREY);
    // With no group selected, the FXU cell is greyed on its own as well, after the status of the
    // whole row.
    if (!selected[0])
        LS_SetStatus(1, 4, j, LST_GREY);
}

void refreshDualRow(EffxxxFamily& f, int list, int j)
{
    EffectListRow* table = list == 1 ? f.A : f.B;
    // List 1 shows RegionA from table A and list 2 shows RegionB from table B, so the same
    // register can be held twice without one list overwriting the other.
    effxxx_setdata(f, effxxx_tally(f, list == 1 ? f.RegionA : f.RegionB, j), table);
    setCells(list, j, table[j], 4);
    setNumber(f, list, j);
    LS_SetHStatus(list, j, effxxx_family_exist(f, j) ? LST_NORMAL : LST_GREY);
}

void singleInit(EffxxxFamily& f)
{
    // Must come first: it sets RegionC and selected[0], which the row refreshes below depend on.
    BT_SetCaption(1, effxxx_read_groups(f, 0));
    LS_SetHeadStr(1, 4, "FXU");
    // The list definition is shared with other effect pages and has more columns than are used
    // here, so the headings after FXU are blanked.
    for (int c = 5; c <= 10; ++c)
        LS_SetHeadStr(1, c, "");
    LS_SetNData(1, EFFXXX_REGS);
    for (int j = 0; j < EFFXXX_REGS; ++j)
        refreshSingleRow(f, j);
    Effect_Detail_Draw = 1;
}

void dualInit(EffxxxFamily& f)
{
    const char* caption = effxxx_read_groups(f, 1);
    // Both group buttons take the same text, because reading the groups for the two-list pages
    // sets RegionB equal to RegionA.
    BT_SetCaption(1, caption);
    BT_SetCaption(2, caption);
    for (int list = 1; list <= 2; ++list) {
        LS_SetNData(list, EFFXXX_REGS);
        for (int j = 0; j < EFFXXX_REGS; ++j)
            refreshDualRow(f, list, j);
    }
}

// The detail panel: which groups hold the register, red where it is locked.
void detailDraw(EffxxxFamily& f)
{
    const int i = f.ListSelC;
    if (i < 0 || i >= EFFXXX_REGS)
        return;
    effect_detail_base_draw(i + f.base + 1, f.C[i].name);
    int n = 0;
    effxxx_groups(f, &n);
    for (int g = 0; g < n; ++g) {
        // A group that does not hold the register leaves its place empty; the others keep their
        // positions.
        if (!effxxx_exist_in(f, g, i))
            continue;
        // Bit g of selected[0] belongs to group g: a value of 2 means that only the second group
        // is selected.
        const bool sel = (selected[0] >> g & 1) != 0;
        // Selection is tested before the lock, so a locked register in an unselected group is
        // drawn grey and not red.
        const unsigned colour = !sel ? 0x464646 : effxxx_lock_in(f, g, i) ? 0xFF0000 : 0xFFFFFF;
        // Dual link places its four labels at 330, 420, 510 and 600. The two plain groups use the
        // first two of these places.
        const int x = n == 4 ? 330 + 90 * g : g == 0 ? 330 : 420;
        TDL_Symbol(x, 103, effxxx_group_label(f, g), 2, colour);
    }
    TDL_UpdateRect(310, 80, 697, 146);
}

void sendLock(EffxxxFamily& f)
{
    char mask[17];
    effxxx_bitmap(f, mask);
    // The first register of the block decides for the whole block: if it is locked, all are sent
    // the unlock, even those with another state.
    const bool locked = strcmp(f.C[f.ListSelC].state, "L") == 0;
    // First and last register, both included. With base 100, ListSelC 4 and ListNum 3 the command
    // names 105 and 107.
    Net_SendCommandFormat("put Effect@Effect@Lock@Lock#%s,%d,%d,%s", mask, f.ListSelC + f.base + 1,
                          f.ListSelC + f.ListNum + f.base, Bool(!locked));
}

void sendDissolve(EffxxxFamily& f, bool toggle, int duration)
{
    char mask[17];
    effxxx_bitmap(f, mask);
    // As with the lock, the first register speaks for the block. Without toggle, its present on or
    // off state is sent again, so that only the duration changes.
    const bool on = f.C[f.ListSelC].dissolve[0] != 0;
    Net_SendCommandFormat("put Effect@Effect@Attribute@Effect Dissolve#%s,%d,%d,%s,%d", mask,
                          f.ListSelC + f.base + 1, f.ListSelC + f.ListNum + f.base, Bool(toggle ? !on : on),
                          duration);
}

void sendDelete(EffxxxFamily& f)
{
    // The mask is read from the selector when the command is sent, so one command covers all
    // groups selected at that moment.
    char mask[17];
    effxxx_bitmap(f, mask);
    Net_SendCommandFormat("put Effect@Effect@Delete@Delete#%s,%d,%d", mask, f.ListSelC + f.base + 1,
                          f.ListSelC + f.ListNum + f.base);
}

void sendRename(EffxxxFamily& f, const char* text)
{
    char mask[17];
    effxxx_bitmap(f, mask);
    // Only the first register of the block is renamed; ListNum plays no part.
    effect_send_rename(mask, f.ListSelC + f.base + 1, text);
}

void attributeButtons(EffxxxFamily& f)
{
    const int on = f.C[f.ListSelC].dissolve[0] ? 1 : 0;
    // Sent before the early return below, so the button follows the first register even when the
    // knob column stays as it is.
    SendDummyTally("LOCAL@Effect@Attribute@Effect Dissolve", Bool(on));
    // The column is built again only when the dissolve state differs from the one it was built
    // for.
    if (on == f.Attri_Knob)
        return;
    NB_Create(on ? nb_effect_effx00_attribute_dur : nb_effect_effx00_attribute, "");
    // Limits come before values: a start of 205 lies outside the 101 to 199 that the new column
    // declares.
    knobRanges(f, false);
    NB_SetVar(1, f.ListSelC + f.base + 1);
    NB_SetVar(3, f.ListNum);
    NB_SetVar(4, f.C[f.ListSelC].duration);
    f.Attri_Knob = on;
}

// The counterpart of the Register_StatusReport(1) in singleOpen and dualOpen. It takes an
// operation it does not use so that it fits both table places.
void statusOff(EffxxxFamily&, int) { Register_StatusReport(0); }

void singleOpen(EffxxxFamily& f, int)
{
    singleInit(f);
    Register_StatusReport(1);
    knobRanges(f, false);
}

void singleBlocks(EffxxxFamily& f, int op)
{
    // Here only the start is taken back from the copy, unlike blocks() in the range code;
    // f.ListNum keeps its value whatever the rule does to e.
    EffectFamily e{0, EFFXXX_REGS, 0, 0, 0, 0, 0, f.ListSelC, f.ListNum, 0, 0, 0};
    effect_single_open_blocks(e);
    f.ListSelC = e.ListSelC;
    NB_SetVar(1, f.ListSelC + f.base + 1);
    NB_SetVar(3, f.ListNum);
    // The page opens with the column that has no duration knob. Forgetting the last state makes
    // attributeButtons build the column that fits the register.
    if (op == REGOP_ATTRIBUTE)
        f.Attri_Knob = -1;
}

void singleSel(EffxxxFamily& f, int row)
{
    effxxx_single_list_sel(f, row);
    // Set even if the row was refused; the panel is then drawn again with the old start.
    Effect_Detail_Draw = 1;
}

void singleKnob(EffxxxFamily& f, int v)
{
    effxxx_single_knob_list(f, v);
    Effect_Detail_Draw = 1;
}

void singleRegion(EffxxxFamily& f, int) { singleInit(f); }

bool singleRegister(EffxxxFamily& f, MsgArg ax, MsgArg bx, MsgArg cx)
{
    // Reports for another range carry another kind, and an index outside 0 to 98 would run past
    // the table.
    if (ax != f.kind || cx < 0 || cx >= EFFXXX_REGS)
        return false;
    // Done for a report from any group, since the grey status and the detail panel take in groups
    // other than the reference one.
    refreshSingleRow(f, (int)cx);
    Effect_Detail_Draw = 1;
    // True only when the report concerns the register the block starts at, in the group on show.
    return bx == f.RegionC && cx == f.ListSelC;
}

// One line per selected group, each group its own source and destination.
void sendDualOp(EffxxxFamily& f, int op, bool merge)
{
    int n = 0;
    const EffectRegionRow* g = effxxx_groups(f, &n);
    const int row = effxxx_selector_row(f);
    for (int i = 0; i < n; ++i) {
        if (!PaneRegion_IsSelected(row, g[i].id))
            continue;
        // The same group name stands as source and as destination, so an operation stays inside
        // its group.
        const char* c = g[i].cmd;
        // Merge works on one register pair: it sends no block end and no name flag, and ListNum is
        // not used.
        if (merge)
            Net_SendCommandFormat("put Effect@Effect@Copy/Merge@Merge#%s,%d,%s,%d", c, f.ListSelA + f.base + 1, c,
                                  f.ListSelB + f.base + 1);
        else
            Net_SendCommandFormat("put Effect@Effect@%s@%s#%s,%d,%d,%s,%d,%s", menuWord(op), RegOp_Word(op), c,
                                  f.ListSelA + f.base + 1, f.ListSelA + f.ListNum + f.base, c,
                                  f.ListSelB + f.base + 1, Bool(EffectWOName));
    }
}

void dualOpen(EffxxxFamily& f, int)
{
    dualInit(f);
    Register_StatusReport(1);
    knobRanges(f, true);
    // RegionC has no part on these pages, so its start goes in as 0. Only the starts of the two
    // lists are taken back, not the block length.
    EffectFamily e{0, EFFXXX_REGS, 0, 0, 0, f.ListSelA, f.ListSelB, 0, f.ListNum, 0, 0, 0};
    effect_dual_open_blocks(e);
    f.ListSelA = e.ListSelA;
    f.ListSelB = e.ListSelB;
}

// The change may alter the caption, the shown group and the grey rows together, so everything is
// read anew.
void dualRegion(EffxxxFamily& f, int, MsgArg) { dualInit(f); }

void dualRegister(EffxxxFamily& f, MsgArg ax, MsgArg bx, MsgArg cx)
{
    if (ax != f.kind || cx < 0 || cx >= EFFXXX_REGS)
        return;
    // Two separate tests, not an else: RegionA and RegionB are normally the same group, and then
    // one report must refresh both lists.
    if (bx == f.RegionA)
        refreshDualRow(f, 1, (int)cx);
    if (bx == f.RegionB)
        refreshDualRow(f, 2, (int)cx);
}

const char* deleteTitle(const EffxxxFamily& f)
{
    return f.base == 100   ? "User FXU Wipe 101-199 Delete"
           : f.base == 200 ? "User FXU Wipe 201-299 Delete"
                           : "User FXU Wipe 301-399 Delete";
}

// The single-list pages keep their lines in table C, so the name, lock, dissolve and duration
// readers below serve those pages only.
const EffectListRow& row(const EffxxxFamily& f, int j) { return f.C[j]; }

// The entries are matched by position. sendLock and sendDelete, for example, have the same
// signature, so swapping them would still compile and make one button do the work of the other.
const RegOpsFamily<EffxxxFamily> kEffxxxOps = {
    "LOCAL@Effect", &Effect_Detail_Draw, [](const EffxxxFamily&) { return (int)EFFXXX_REGS; },
    [](const EffxxxFamily& f) { return f.base + 1; }, effxxx_selector_row, 0,
    [](EffxxxFamily&) { return &EffectWOName; }, deleteTitle,
    [](const EffxxxFamily& f, int j) { return (const char*)row(f, j).name; },
    [](const EffxxxFamily& f, int j) { return strcmp(row(f, j).state, "L") == 0; },
    [](const EffxxxFamily& f, int j) { return row(f, j).dissolve[0] != 0; },
    [](const EffxxxFamily& f, int j) { return row(f, j).duration; },
    sendLock, sendDissolve, sendDelete, sendRename, sendDualOp,
    statusOff, singleOpen, singleBlocks, singleSel, singleKnob, effxxx_single_knob_num, effxxx_single_list_all,
    attributeButtons, singleRegion, singleRegister, nullptr, nullptr, detailDraw,
    statusOff, dualOpen, nullptr, {effxxx_dual_list1_sel, effxxx_dual_list2_sel},
    {effxxx_dual_knob_list1, effxxx_dual_knob_list2}, effxxx_dual_knob_num, effxxx_dual_list_all,
    nullptr, dualRegion, dualRegister, nullptr, nullptr,
};

// The page templates take functions as arguments. These return references to the shared objects,
// so all seven pages of a range work on one family and keep its starts and block length between
// them.
const RegOpsFamily<EffxxxFamily>& ops() { return kEffxxxOps; }
EffxxxFamily& fam100() { return Eff100Fam; }
EffxxxFamily& fam200() { return Eff200Fam; }
EffxxxFamily& fam300() { return Eff300Fam; }

}  // namespace

// The family and the operation are fixed at compile time, which gives each page its own pair of
// functions without a lookup at run time.
#define PROC(F, Op) \
    ProcDef { RegOps_PageProc<EffxxxFamily, ops, F, Op>, RegOps_PageCreate<EffxxxFamily, ops, F, Op> }
// One declaration with seven definitions, closed by its own semicolon, so the uses below need
// none. The pasted names must match those declared by EFFXXX_PROCS in the header.
#define FAMILY_PROCS(n)                                                                                    \
    ProcDef pc_effect_eff##n##_attribute = PROC(fam##n, REGOP_ATTRIBUTE),                                  \
            pc_effect_eff##n##_lock = PROC(fam##n, REGOP_LOCK), pc_effect_eff##n##_copy = PROC(fam##n, REGOP_COPY), \
            pc_effect_eff##n##_move = PROC(fam##n, REGOP_MOVE), pc_effect_eff##n##_swap = PROC(fam##n, REGOP_SWAP), \
            pc_effect_eff##n##_delete = PROC(fam##n, REGOP_DELETE),                                        \
            pc_effect_eff##n##_rename = PROC(fam##n, REGOP_RENAME);
FAMILY_PROCS(100)
FAMILY_PROCS(200)
FAMILY_PROCS(300)
#undef FAMILY_PROCS
#undef PROC

HFDef hf_effect_eff100[] = {
    HF_ROW(1, "Attribute", 0x62310000), HF_ROW(2, "Lock", 0x62320000), HF_ROW(3, "Copy/\nMerge", 0x62330000),
    HF_ROW(4, "Move", 0x62340000),      HF_ROW(5, "Swap", 0x62350000), HF_ROW(6, "Delete", 0x62360000),
    HF_ROW(7, "Rename", 0x62370000),    HF_END,
};
// These page numbers must equal the ones FAMILY_ROWS builds for the range, or a tab would lead to
// a page that is not in the table.
HFDef hf_effect_eff200[] = {
    HF_ROW(1, "Attribute", 0x62410000), HF_ROW(2, "Lock", 0x62420000), HF_ROW(3, "Copy/\nMerge", 0x62430000),
    HF_ROW(4, "Move", 0x62440000),      HF_ROW(5, "Swap", 0x62450000), HF_ROW(6, "Delete", 0x62460000),
    HF_ROW(7, "Rename", 0x62470000),    HF_END,
};
HFDef hf_effect_eff300[] = {
    HF_ROW(1, "Attribute", 0x62510000), HF_ROW(2, "Lock", 0x62520000), HF_ROW(3, "Copy/\nMerge", 0x62530000),
    HF_ROW(4, "Move", 0x62540000),      HF_ROW(5, "Swap", 0x62550000), HF_ROW(6, "Delete", 0x62560000),
    HF_ROW(7, "Rename", 0x62570000),    HF_END,
};

// Supplies what the operation pages have in common; tab is the number of the page's own entry in
// the hf table.
#define EFX(id, group, vf, hf, tab, name, ls, bt, nb, pc)                                           \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Effect", group, name), PAGE_MAIN_FRAME(vf_effect, vf, hf, tab), PAGE_BT(bt), \
        PAGE_LS(ls), PAGE_NB(nb), PAGE_PC(pc))
// The page number is pasted together from text: 0x623 and 30000 give 0x62330000, the Copy/Merge
// page. So hi must be a bare hexadecimal literal of three digits. The first row is the group page
// itself, with tab 0 and no list, buttons or knobs of its own.
#define FAMILY_ROWS(n, hi, group, vf)                                                                     \
    PAGE_GROUP_ROW(hi##00000, PAGE_NAMES("Effect", group), PAGE_MAIN_FRAME(vf_effect, vf, hf_effect_eff##n, 0), \
        PAGE_PC(pc_file_bkgdfiletransfer)),                                                                \
        EFX(hi##10000, group, vf, hf_effect_eff##n, 1, "Attribute", ls_effect_effect_single,                  \
            bt_effect_effect_attribute, nb_effect_effx00_attribute, pc_effect_eff##n##_attribute),           \
        EFX(hi##20000, group, vf, hf_effect_eff##n, 2, "Lock", ls_effect_effect_single, bt_effect_effect_lock, \
            nb_effect_effect_lock, pc_effect_eff##n##_lock),                                                 \
        EFX(hi##30000, group, vf, hf_effect_eff##n, 3, "Copy/Merge", ls_effect_effect_dual, bt_effect_effect_copy, \
            nb_effect_effect_copy, pc_effect_eff##n##_copy),                                                 \
        EFX(hi##40000, group, vf, hf_effect_eff##n, 4, "Move", ls_effect_effect_dual, bt_effect_effect_move,  \
            nb_effect_effect_move, pc_effect_eff##n##_move),                                                 \
        EFX(hi##50000, group, vf, hf_effect_eff##n, 5, "Swap", ls_effect_effect_dual, bt_effect_effect_swap,  \
            nb_effect_effect_swap, pc_effect_eff##n##_swap),                                                 \
        EFX(hi##60000, group, vf, hf_effect_eff##n, 6, "Delete", ls_effect_effect_single, bt_effect_effect_delete, \
            nb_effect_effect_delete, pc_effect_eff##n##_delete),                                             \
        EFX(hi##70000, group, vf, hf_effect_eff##n, 7, "Rename", ls_effect_effect_rename, bt_effect_effect_rename, \
            nb_effect_effect_rename, pc_effect_eff##n##_rename)

// The three ranges differ only in page number, title, menu entry and the tables chosen by n. A new
// operation needs its row in FAMILY_ROWS, its controller in FAMILY_PROCS and a tab in all three hf
// tables.
const PageRecord PageRows_EffectUserFxu[] = {
    FAMILY_ROWS(100, 0x623, "User FXU Wipe 101-199", 3),
    FAMILY_ROWS(200, 0x624, "User FXU Wipe 201-299", 4),
    FAMILY_ROWS(300, 0x625, "User FXU Wipe 301-399", 5),
    PAGE_ROWS_END,
};
#undef FAMILY_ROWS
#undef EFX
