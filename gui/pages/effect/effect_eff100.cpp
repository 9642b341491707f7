// Channel groups, masks, captions, list lines and block rules of the user FXU wipe register
// ranges 101-199, 201-299 and 301-399 (see effect_eff100.h).
#include "pages/effect/effect_eff100.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/cmdtext.h"
#include "base/device.h"
#include "draw/region.h"
#include "pages/effect/effect_master.h"
#include "services/regcache.h"
#include "util/runner.h"
#include "widgets/nb.h"

// The fields are the high and low mask words, the selector id, the command name and the label. The
// low words share no bits, so OR-ing them keeps the groups apart: 0x00F0F000 and 0x0F0F0000 give
// 0x0FFFF000. The last row marks the end and is left out of the count from effxxx_groups.
#define EFF_GROUPS                                              \
    {                                                           \
        {0, 0x00F0F000, 0x400, "FXU1", "FXU 1-4ch"},            \
            {0, 0x0F0F0000, 0x401, "FXU5", "FXU 5-8ch"},        \
            {0xFFFFFFFF, 0xFFFFFFFF, 0, "", ""},                \
    }
const EffectRegionRow Eff100Region[3] = EFF_GROUPS, Eff200Region[3] = EFF_GROUPS, Eff300Region[3] = EFF_GROUPS;
#undef EFF_GROUPS
// Each plain group split in two: 0x00303000 and 0x00C0C000 together make the 0x00F0F000 of FXU
// 1-4ch. The row index doubles as the group number and as the bit number in selected[0].
const EffectRegionRow EffxxxRegion_DP_DL[5] = {
    {0, 0x00303000, 0x700, "FXU1", "FXU 1-2ch"},
    {0, 0x00C0C000, 0x701, "FXU3", "FXU 3-4ch"},
    {0, 0x03030000, 0x702, "FXU5", "FXU 5-6ch"},
    {0, 0x0C0C0000, 0x703, "FXU7", "FXU 7-8ch"},
    {0xFFFFFFFF, 0xFFFFFFFF, 0, "", ""},
};

EffectListRow Eff100A[EFFXXX_REGS], Eff100B[EFFXXX_REGS], Eff100C[EFFXXX_REGS];
EffectListRow Eff200A[EFFXXX_REGS], Eff200B[EFFXXX_REGS], Eff200C[EFFXXX_REGS];
EffectListRow Eff300A[EFFXXX_REGS], Eff300B[EFFXXX_REGS], Eff300C[EFFXXX_REGS];
EffxxxFamily Eff100Fam, Eff200Fam, Eff300Fam;

namespace {

// Bases 100, 200 and 300 give 0, 1 and 2. A base still at 0 would give -1, so the families must be
// filled before a table is indexed with this.
int rangeIndex(const EffxxxFamily& f) { return f.base / 100 - 1; }

const EffectRegionRow* plainGroups(const EffxxxFamily& f)
{
    static const EffectRegionRow* const kTables[3] = {Eff100Region, Eff200Region, Eff300Region};
    return kTables[rangeIndex(f)];
}

int existIn(const EffxxxFamily& f, int g, int j)
{
    switch (f.kind) {
    case 1: return Register_Exist_Eff100(g, j);
    case 2: return Register_Exist_Eff200(g, j);
    default: return Register_Exist_Eff300(g, j);
    }
}

int existAll(const EffxxxFamily& f, int j, uint8_t* mask)
{
    switch (f.kind) {
    case 1: return Register_Exist_Eff100_AllRegion(j, mask);
    case 2: return Register_Exist_Eff200_AllRegion(j, mask);
    default: return Register_Exist_Eff300_AllRegion(j, mask);
    }
}

int lockIn(const EffxxxFamily& f, int g, int j)
{
    switch (f.kind) {
    case 1: return Register_Lock_Eff100(g, j);
    case 2: return Register_Lock_Eff200(g, j);
    default: return Register_Lock_Eff300(g, j);
    }
}

// effxxx_exist takes a plain function with no room for the family, so effxxx_family_exist leaves
// it here just before the call. The pointer is null until then, and existPredicate must not be
// called by another way.
const EffxxxFamily* gExistFamily = nullptr;
int existPredicate(int g, int j) { return existIn(*gExistFamily, g, j); }

// Label of a group for the caption: group 0 of a model-5 unit is channels 1-2, except on the
// 301-399 range.
const char* groupLabel(const EffxxxFamily& f, int g)
{
    if (isDualProc_DualLink())
        return EffxxxRegion_DP_DL[g].label;
    // Only the label changes for model 5; the mask and the command name still come from the table
    // row.
    if (g == 0 && GL_FxuModel[0] == 5 && f.base != 300)
        return "FXU 1-2ch";
    return plainGroups(f)[g].label;
}

// One buffer per range, so a caption stays readable until the same range is read again. The
// longest pair, two labels of 9 characters with a line break, takes 20 bytes with its end.
char gCaption[3][24];

// The knob shows the row's register number of the range.
void showStart(const EffxxxFamily& f, int knob, int sel) { NB_SetVar(knob, sel + f.base + 1); }

// The effect register block rules over 99 rows, on a copy of the range's starts.
template <typename Fn>
void blocks(EffxxxFamily& f, Fn fn)
{
    // The copy starts at base 0, so the shared rules work with rows 0 to 98 and register numbers 1
    // to 99, whatever the range. Only the three starts and the block length come back; the zeros
    // given for the other fields are dropped with the copy.
    EffectFamily e{0, EFFXXX_REGS, 0, 0, 0, f.ListSelA, f.ListSelB, f.ListSelC, f.ListNum, 0, 0, 0};
    fn(e);
    f.ListSelA = e.ListSelA;
    f.ListSelB = e.ListSelB;
    f.ListSelC = e.ListSelC;
    f.ListNum = e.ListNum;
}

// For base 100 this accepts 101 (row 0) to 199 (row 98) and refuses 100 and 200.
bool inRange(const EffxxxFamily& f, int v) { return v - f.base - 1 >= 0 && v - f.base - 1 < EFFXXX_REGS; }

}  // namespace

int effxxx_selector_row(const EffxxxFamily& f)
{
    static const int kDual[3] = {36, 37, 38}, kModel5[3] = {9, 11, 12}, kPlain[3] = {8, 10, 12};
    const int i = rangeIndex(f);
    // Dual link is tested first and so wins over the model 5 rows.
    if (isDualProc_DualLink())
        return kDual[i];
    return GL_FxuModel[0] == 5 ? kModel5[i] : kPlain[i];
}

const EffectRegionRow* effxxx_groups(const EffxxxFamily& f, int* count)
{
    const bool dual = isDualProc_DualLink() != 0;
    *count = dual ? 4 : 2;
    return dual ? EffxxxRegion_DP_DL : plainGroups(f);
}

void effxxx_bitmap(const EffxxxFamily& f, char* out)
{
    int n = 0;
    const EffectRegionRow* g = effxxx_groups(f, &n);
    const int row = effxxx_selector_row(f);
    uint32_t hi = 0, lo = 0;
    for (int i = 0; i < n; ++i)
        if (PaneRegion_IsSelected(row, g[i].id) != 0) {
            hi |= g[i].hi;
            lo |= g[i].lo;
        }
    // Sixteen digits and the end fill the 17 bytes of out. FXU 1-4ch alone gives 0000000000F0F000,
    // and no selection gives sixteen zeros.
    snprintf(out, 17, "%08X%08X", hi, lo);
}

int effxxx_family_exist(const EffxxxFamily& f, int j)
{
    gExistFamily = &f;
    return effxxx_exist(j, effxxx_selector_row(f), existPredicate);
}

const char* effxxx_read_groups(EffxxxFamily& f, int dual)
{
    int n = 0;
    const EffectRegionRow* g = effxxx_groups(f, &n);
    const int row = effxxx_selector_row(f);
    int state[4] = {};
    int ref = -1, count = 0;
    selected[0] = 0;
    for (int i = 0; i < n; ++i) {
        state[i] = PaneRegion_IsSelected(row, g[i].id);
        if (state[i])
            selected[0] |= (uint8_t)(1 << i), ++count;
        // State 2 marks the reference group; any other nonzero state is merely selected. Should
        // several report 2, the last one wins.
        if (state[i] == 2)
            ref = i;
    }
    const bool dualLink = n == 4;
    // Without dual link both groups count as one selection: one command carries both.
    Region_Count = dualLink ? count : count > 0 ? 1 : 0;
    // A reference into the family, so the assignments below store the group at once. Outside dual
    // link, a selection without a reference group leaves the earlier value standing.
    int& c = dual ? f.RegionA : f.RegionC;
    if (ref >= 0)
        c = ref;
    else if (dualLink || (count == 0 && !dual))
        c = 0;  // the two-list pages keep their groups while nothing is selected
    if (dual)
        f.RegionB = f.RegionA;
    char* caption = gCaption[rangeIndex(f)];
    if (count == 0) {
        snprintf(caption, sizeof gCaption[0], "Not\nSelected");
    } else if (count == 1) {
        // Outside dual link the caption takes the selected group itself, because c may still hold
        // a group from an earlier read.
        int only = 0;
        for (int i = 0; i < n; ++i)
            if (state[i])
                only = i;
        snprintf(caption, sizeof gCaption[0], "%s", groupLabel(f, dualLink ? c : only));
    } else if (count == 2) {
        // The reference group comes first in the caption, whatever its position. In dual link with
        // groups 0 and 2 selected and 2 the reference, the text is FXU 5-6ch over FXU 1-2ch.
        int other = -1;
        for (int i = 0; i < n && other < 0; ++i)
            if (state[i] && i != c)
                other = i;
        snprintf(caption, sizeof gCaption[0], "%s\n%s", groupLabel(f, c), groupLabel(f, other < 0 ? c : other));
    } else {
        snprintf(caption, 20, "%s\netc...", groupLabel(f, c));
    }
    return caption;
}

const char* effxxx_tally(const EffxxxFamily& f, int group, int j)
{
    switch (f.kind) {
    case 1: return Register_Tally_Eff100(group, j);
    case 2: return Register_Tally_Eff200(group, j);
    default: return Register_Tally_Eff300(group, j);
    }
}

int effxxx_setdata(const EffxxxFamily& f, const char* value, EffectListRow* table)
{
    // The presence bytes are cleared before existAll fills them, so bits from an earlier line of
    // the same register cannot stay behind.
    return effect_setrow(value, f.base + 1, EFFXXX_REGS, table, true, [&](int j, uint8_t* p) {
        memset(p, 0, sizeof(EffectListRow::presence));
        return existAll(f, j, p) != 0;
    });
}

int effxxx_exist_in(const EffxxxFamily& f, int g, int j) { return existIn(f, g, j); }
int effxxx_lock_in(const EffxxxFamily& f, int g, int j) { return lockIn(f, g, j); }
const char* effxxx_group_label(const EffxxxFamily& f, int g) { return groupLabel(f, g); }

// ---- block rules ------------------------------------------------------------------------------

void effxxx_single_list_sel(EffxxxFamily& f, int r)
{
    if (r < 0 || r >= EFFXXX_REGS)
        return;
    blocks(f, [&](EffectFamily& e) { effect_single_list_sel(e, r); });
    // The knob is set from the stored start and not from r, so it shows what the block rule
    // settled on.
    showStart(f, 1, f.ListSelC);
}

void effxxx_single_knob_list(EffxxxFamily& f, int v)
{
    if (!inRange(f, v))
        return;
    // The rule counts registers from 1: knob value 205 in the 201-299 range goes in as 5, which is
    // row 4.
    blocks(f, [&](EffectFamily& e) { effect_single_knob_list(e, v - f.base); });
    showStart(f, 1, f.ListSelC);
}

void effxxx_single_knob_num(EffxxxFamily& f, int v)
{
    // A block length carries no range offset, so it is checked against 1 to 99 and passed on
    // unchanged.
    if (v < 1 || v > EFFXXX_REGS)
        return;
    blocks(f, [&](EffectFamily& e) { effect_single_knob_num(e, v); });
    showStart(f, 1, f.ListSelC);
}

void effxxx_single_list_all(EffxxxFamily& f)
{
    blocks(f, [&](EffectFamily& e) { effect_single_list_all(e); });
    showStart(f, 1, f.ListSelC);
}

void effxxx_dual_list1_sel(EffxxxFamily& f, int r)
{
    if (r < 0 || r >= EFFXXX_REGS)
        return;
    blocks(f, [&](EffectFamily& e) { effect_dual_list1_sel(e, r); });
    showStart(f, 1, f.ListSelA);
}

void effxxx_dual_list2_sel(EffxxxFamily& f, int r)
{
    if (r < 0 || r >= EFFXXX_REGS)
        return;
    blocks(f, [&](EffectFamily& e) { effect_dual_list2_sel(e, r); });
    showStart(f, 2, f.ListSelB);
}

void effxxx_dual_knob_list1(EffxxxFamily& f, int v)
{
    if (!inRange(f, v))
        return;
    blocks(f, [&](EffectFamily& e) { effect_dual_knob_list1(e, v - f.base); });
    showStart(f, 1, f.ListSelA);
}

void effxxx_dual_knob_list2(EffxxxFamily& f, int v)
{
    if (!inRange(f, v))
        return;
    blocks(f, [&](EffectFamily& e) { effect_dual_knob_list2(e, v - f.base); });
    showStart(f, 2, f.ListSelB);
}

void effxxx_dual_knob_num(EffxxxFamily& f, int v)
{
    if (v < 1 || v > EFFXXX_REGS)
        return;
    blocks(f, [&](EffectFamily& e) { effect_dual_knob_num(e, v); });
    // The two lists share one block length, so a new length can move either start and both knobs
    // are shown again.
    showStart(f, 1, f.ListSelA);
    showStart(f, 2, f.ListSelB);
}

void effxxx_dual_list_all(EffxxxFamily& f, int list)
{
    blocks(f, [&](EffectFamily& e) { effect_dual_list_all(e, list); });
    showStart(f, 1, f.ListSelA);
    showStart(f, 2, f.ListSelB);
}

void Effxxx_ResetState()
{
    // The values follow the field order of EffxxxFamily. The block length starts at 1, and
    // Attri_Knob at -1, which equals neither 0 nor 1 and so makes the attribute page build its
    // knob column at first use.
    Eff100Fam = EffxxxFamily{100, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, -1, Eff100A, Eff100B, Eff100C};
    Eff200Fam = EffxxxFamily{200, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, -1, Eff200A, Eff200B, Eff200C};
    Eff300Fam = EffxxxFamily{300, 3, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, -1, Eff300A, Eff300B, Eff300C};
    // t is a pointer here, so the table size is spelled out; sizeof t would clear only a few
    // bytes.
    for (EffectListRow* t : {Eff100A, Eff100B, Eff100C, Eff200A, Eff200B, Eff200C, Eff300A, Eff300B, Eff300C})
        memset(t, 0, sizeof(EffectListRow) * EFFXXX_REGS);
    memset(gCaption, 0, sizeof gCaption);
}

namespace {
// Fills the families during static initialization, after the zeroed tables above exist. Code that
// runs in another file's static constructors cannot rely on it having happened.
struct StartState {
    StartState() { Effxxx_ResetState(); }
} gStart;
}  // namespace
