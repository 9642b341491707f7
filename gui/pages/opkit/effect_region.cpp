// Effect regions, register rows, lists, block rules and the detail panel of the effect
// register pages (see effect_region.h).
#include "pages/opkit/effect_region.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "services/regcache.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/nb.h"
#include "widgets/rows.h"

// User 1 to 8 take bits 4 to 11 of the low word and ids 0x110 to 0x117.
#define ROW_USER(k) {0, 1u << ((k) + 3), 0x10F + (k), "User" #k, "User " #k}
// Each FXU region carries two bits eight apart: FXU1 has bits 12 and 20, together 0x00101000.
#define ROW_FXU(k) {0, (1u << ((k) + 11)) | (1u << ((k) + 19)), 0x11F + (k), "FXU" #k, "FXU " #k "ch"}
// The device bits run across the word border: Dev4 is bit 31 of lo, Dev5 bit 0 of hi. The
// conditions keep the shift count within 0 to 31, since a shift outside that range is undefined.
#define ROW_DEV(k) \
    {(k) + 27 >= 32 ? 1u << ((k) + 27 - 32) : 0, (k) + 27 < 32 ? 1u << ((k) + 27) : 0, 0x12F + (k), "Dev" #k, "DEV" #k}

// The row order is a contract, because the index is the region number used throughout: 0 to 3 the
// banks, 4 to 7 their Subs, 8 to 15 user, 16 to 23 FXU, 24 to 35 devices, 36 P-Bus, 37 GPI, 38
// macro. The last row ends effect_bitmap's loop by its negative hi, so no region may use the top
// bit of hi.
const EffectRegionRow EffectRegion[EFFECT_REGIONS + 1] = {
    {0, 0x00000002, 0x101, "M/E-1", "M/E-1"},
    {0, 0x00000004, 0x102, "M/E-2", "M/E-2"},
    {0, 0x00000008, 0x103, "M/E-3", "M/E-3"},
    {0, 0x00000001, 0x100, "P/P", "P/P"},
    {0x00004000, 0, 0x105, "M/E-1 Sub", "M/E-1 Sub"},
    {0x00008000, 0, 0x106, "M/E-2 Sub", "M/E-2 Sub"},
    {0x00010000, 0, 0x107, "M/E-3 Sub", "M/E-3 Sub"},
    {0x00002000, 0, 0x104, "P/P Sub", "P/P Sub"},
    ROW_USER(1), ROW_USER(2), ROW_USER(3), ROW_USER(4),
    ROW_USER(5), ROW_USER(6), ROW_USER(7), ROW_USER(8),
    ROW_FXU(1), ROW_FXU(2), ROW_FXU(3), ROW_FXU(4),
    ROW_FXU(5), ROW_FXU(6), ROW_FXU(7), ROW_FXU(8),
    ROW_DEV(1), ROW_DEV(2), ROW_DEV(3), ROW_DEV(4), ROW_DEV(5), ROW_DEV(6),
    ROW_DEV(7), ROW_DEV(8), ROW_DEV(9), ROW_DEV(10), ROW_DEV(11), ROW_DEV(12),
    {0x00000100, 0, 0x140, "P-Bus", "P-Bus"},
    {0x00000200, 0, 0x150, "GPI", "GPI"},
    {0x00020000, 0, 0x170, "MACRO", "MCRO"},
    {0xFFFFFFFF, 0xFFFFFFFF, 0, "", ""},
};
#undef ROW_USER
#undef ROW_FXU
#undef ROW_DEV

// One byte per region group with one bit per member, the same layout as the presence masks.
// effect_single_init fills it; the row and detail drawing read it.
uint8_t selected[8];
int Region_Count = 0;
// Rows of dual list 1, dual list 2 and the single list. Both families share them, so EFFECT_ROWS
// must cover the larger one, 250.
EffectListRow EffectA[EFFECT_ROWS], EffectB[EFFECT_ROWS], EffectC[EFFECT_ROWS];
EffectFamily EffectFam, EffectExFam;
// Raised when the register or the data behind the detail panel may have changed.
int Effect_Detail_Draw = 0;

// The seven blank headings are columns 4 to 10, which effect_single_init names by region group.
ListDef ls_effect_effect_single[] = {
    LS_ROW(1, 11, 12, 100, 150,
           LS_COLS("No", "Name", "L/E", "Eff Diss", "", "", "", "", "", "", ""),
           LS_COLS(35, 110, 40, 60, 40, 40, 40, 40, 45, 50, 50), LS_COLS(1, 1, 1, 1, 999), 0, 0, 1,
           150, 436, 1),
    LS_END,
};
ListDef ls_effect_effect_rename[] = {
    LS_ROW(1, 11, 12, 100, 150,
           LS_COLS("No", "Name", "L/E", "Eff Diss", "", "", "", "", "", "", ""),
           LS_COLS(35, 110, 40, 60, 40, 40, 40, 40, 45, 50, 50), LS_COLS(1, 1, 1, 1, 999), 0, 1, 0,
           150, 436, 0),
    LS_END,
};
// Lists 1 and 2 show RegionA and RegionB, with just the four columns that refreshDualRow fills.
ListDef ls_effect_effect_dual[] = {
    LS_ROW(1, 4, 11, 100, 130, LS_COLS("No", "Name", "L/E", "Eff Diss"), LS_COLS(35, 110, 30, 55),
           LS_COLS(1, 1, 1, 999), 0, 0, 1, 130, 394, 1),
    LS_ROW(2, 4, 11, 420, 130, LS_COLS("No", "Name", "L/E", "Eff Diss"), LS_COLS(35, 110, 30, 55),
           LS_COLS(1, 1, 1, 999), 0, 0, 1, 130, 394, 1),
    LS_END,
};

namespace {

const char* const kGroupHeader[7] = {"M/E", "USR", "FXU", "DEV", "PBUS", "GPI", "MCRO"};

char* groupText(EffectListRow& r, int g)
{
    char* const t[7] = {r.grp_me, r.grp_usr, r.grp_fxu, r.grp_dev, r.grp_pbus, r.grp_gpi, r.grp_mcro};
    return t[g];
}

// Presence byte of a group column (DEV: the two device groups).
bool groupPresent(const uint8_t* p, int g)
{
    // Seven columns stand for eight mask bytes: column 3 joins bytes 3 and 4, so columns 4 to 6
    // read bytes 5 to 7.
    return g < 3 ? p[g] != 0 : g == 3 ? (p[3] | p[4]) != 0 : p[g + 1] != 0;
}

bool regionSelected(int index)
{
    return selected[effect_region_group(index)] >> effect_region_groupbit(index) & 1;
}

void presence(const EffectFamily& f, int j, uint8_t* mask)
{
    if (f.ex)
        Register_Exist_Effect_EX_AllRegion(j, mask);
    else
        Register_Exist_Effect_AllRegion(j, mask);
}

void setCells(int list, int j, EffectListRow& r, int columns)
{
    LS_SetData(list, 0, j, NumStr((unsigned)j + 1));
    LS_SetData(list, 1, j, r.name);
    LS_SetData(list, 2, j, r.state);
    LS_SetData(list, 3, j, r.dissolve);
    for (int g = 0; g + 4 < columns; ++g)
        LS_SetData(list, 4 + g, j, groupText(r, g));
}

// Name and state come from the reference region RegionC, while the row's grey comes from
// effect_exist over all selected regions. effect_setdata finds its row by the number inside the
// text, not by j.
void refreshSingleRow(EffectFamily& f, int j)
{
    effect_setdata(f, Register_Tally_Effect(f.RegionC, j), EffectC);
    setCells(1, j, EffectC[j], 11);
    LS_SetHStatus(1, j, effect_exist(f, j) ? LST_NORMAL : LST_GREY);
    effect_region_list_draw(f, j, EffectC);
}

// Grey depends on the list's own region alone, unlike in the single list.
void refreshDualRow(EffectFamily& f, int list, int j)
{
    const int region = list == 1 ? f.RegionA : f.RegionB;
    EffectListRow* table = list == 1 ? EffectA : EffectB;
    effect_setdata(f, Register_Tally_Effect(region, j), table);
    setCells(list, j, table[j], 4);
    LS_SetHStatus(list, j, Register_Exist_Effect(region, j) ? LST_NORMAL : LST_GREY);
}

// The start of a block clamped so that the block ends at the last register.
int clampStart(const EffectFamily& f, int start) { return start + f.ListNum > f.regs ? f.regs - f.ListNum : start; }

// Compatibility of the other region with the fixed one (Effect 1-99 pages).
bool fits(int fixed, int other)
{
    auto in = [](int v, int a, int b) { return v >= a && v <= b; };
    if (in(fixed, 0, 7))
        return in(other, 0, 7);
    if (in(fixed, 16, 23)) {
        // FXU regions pair only within their half, 16 to 19 or 20 to 23. With dual link they must
        // also share a pair: 17 against 18 gives (17-16)/2 = 0 and (18-16)/2 = 1, so it is
        // refused.
        const int a = fixed < 20 ? 16 : 20;
        if (!in(other, a, a + 3))
            return false;
        return !isDualProc_DualLink() || (other - 16) / 2 == (fixed - 16) / 2;
    }
    if (in(fixed, 24, 35))
        return in(other, 24, 35);
    return other == fixed;  // user regions, P-Bus, GPI, macro
}

// Only devices mix here. P-Bus, index 36, fails even against itself, but the callers then just
// copy an equal index.
bool fitsEx(int fixed, int other) { return fixed >= 24 && fixed <= 35 && other >= 24 && other <= 35; }

// The first index of both caption arrays is the family's ex, so ex must stay 0 or 1.
char gCaption[2][24];
char gDualCaption[2][2][16];

}  // namespace

// Devices fill two groups because a mask byte holds eight members: Dev1 to Dev8 are group 3, Dev9
// to Dev12 group 4. An index outside the table gives -1.
int effect_region_group(int index)
{
    static const int kGroupOf[EFFECT_REGIONS] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2,
                                                 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 6, 7};
    return index >= 0 && index < EFFECT_REGIONS ? kGroupOf[index] : -1;
}

// Subtracts the group's first index: region 33 lies in group 4, which starts at 32, so its bit is
// 1. Callers shift by the result and must therefore pass a valid index.
int effect_region_groupbit(int index)
{
    static const int kBase[8] = {0, 8, 16, 24, 32, 36, 37, 38};
    const int g = effect_region_group(index);
    return g < 0 ? -1 : index - kBase[g];
}

// effect_bitmap, effect_exist and effect_single_init all take the row from here, which keeps them
// on the same selector.
int effect_selector_row(const EffectFamily& f)
{
    if (f.ex)
        return 34;
    return GL_FxuModel[0] == 5 ? 6 : 26;
}

// Joins the masks of the selected regions into 16 hex digits, high word first, so out needs 17
// bytes. M/E-1 with FXU1 gives 0x2 | 0x00101000, written as 0000000000101002; no selection gives
// 16 zeros.
void effect_bitmap(const EffectFamily& f, char* out)
{
    const int row = effect_selector_row(f);
    uint32_t hi = 0, lo = 0;
    for (const EffectRegionRow* r = EffectRegion; (int32_t)r->hi >= 0; ++r)
        if (PaneRegion_IsSelected(row, r->id) != 0) {
            hi |= r->hi;
            lo |= r->lo;
        }
    snprintf(out, 17, "%08X%08X", hi, lo);
}

// One selected region holding register j is enough; with none selected the result is 0.
int effect_exist(const EffectFamily& f, int j)
{
    const int row = effect_selector_row(f);
    for (int i = 0; i < EFFECT_REGIONS; ++i)
        if (PaneRegion_IsSelected(row, EffectRegion[i].id) != 0 && Register_Exist_Effect(i, j))
            return 1;
    return 0;
}

// Takes one register's report into its table row. The text must split into six fields: number, E
// for empty, name, L for locked, D for dissolve, duration. Returns the row, 0 for too few fields,
// and -1 for null or a number outside the table. With first 1, the fields 5, U, X, L, D, 30 give
// row 4 the state L and the dissolve 30.
int effect_setrow(const char* value, int first, int count, EffectListRow* table, bool dissolve,
                  const std::function<bool(int, uint8_t*)>& presence)
{
    if (!value)
        return -1;
    char copy[128];
    qlx_strncpy(copy, value, sizeof copy);
    char* v[6];
    if (SplitVars(copy, v, 6) < 6)
        return 0;
    const int j = atoi(v[0]) - first;
    if (j < 0 || j >= count)
        return -1;
    EffectListRow& r = table[j];
    // Called before the state is chosen, as it fills the row's mask and tells whether the register
    // is stored in some region.
    const bool stored = presence(j, r.presence);
    qlx_strncpy(r.name, v[2], sizeof r.name);
    r.state[0] = 0;
    if (v[3][0] == 'L')
        snprintf(r.state, sizeof r.state, "L");
    // Tested after the lock, so that empty wins over L. The small e marks a register that is empty
    // in the reported region but stored in some region, while regions are selected.
    if (v[1][0] == 'E')
        snprintf(r.state, sizeof r.state, "%s", Region_Count > 0 && stored ? "e" : "E");
    r.dissolve[0] = 0;
    // Without dissolve the row keeps its old duration.
    if (dissolve) {
        r.duration = atoi(v[5]);
        if (v[4][0] == 'D')
            snprintf(r.dissolve, sizeof r.dissolve, "%d", r.duration);
    }
    return j;
}

// Register numbers count from 1, and the extended family gets no dissolve text. The callback
// stores the mask and folds its eight bytes into one stored flag.
int effect_setdata(const EffectFamily& f, const char* value, EffectListRow* table)
{
    return effect_setrow(value, 1, f.regs, table, !f.ex, [&](int j, uint8_t* p) {
        presence(f, j, p);
        bool stored = false;
        for (int k = 0; k < 8; ++k)
            stored = stored || p[k];
        return stored;
    });
}

// Rebuilds the single page from the region selector. The selection bits, Region_Count and RegionC
// must be ready before the row loop, because the row functions read all three.
void effect_single_init(EffectFamily& f)
{
    Region_Count = 0;
    const int row = effect_selector_row(f);
    PaneRegion_SetDefaultSelected(row);
    memset(selected, 0, sizeof selected);
    int count = 0;
    int ref = -1;
    for (int i = 0; i < EFFECT_REGIONS; ++i) {
        // Value 2 marks the reference region, whose text the list shows; another non-zero value
        // means merely selected. If regions are selected but none is 2, RegionC keeps its former
        // value.
        const int s = PaneRegion_IsSelected(row, EffectRegion[i].id);
        if (!s)
            continue;
        selected[effect_region_group(i)] |= (uint8_t)(1 << effect_region_groupbit(i));
        ++count;
        if (s == 2)
            ref = i;
    }
    if (ref >= 0)
        f.RegionC = ref;
    Region_Count = count;
    char* caption = gCaption[f.ex];
    if (count == 0) {
        // The DEV/PBUS lists show a region of their own family.
        f.RegionC = f.ex ? 24 : 0;
        snprintf(caption, sizeof gCaption[0], "Not\nSelected");
    } else if (count == 1) {
        snprintf(caption, sizeof gCaption[0], "%s", EffectRegion[f.RegionC].label);
    } else {
        snprintf(caption, 16, "%s\netc...", EffectRegion[f.RegionC].label);
    }
    BT_SetCaption(1, caption);
    // The extended family names only the device and P-Bus columns, and blanks column 3 below
    // because its rows carry no dissolve.
    for (int g = 0; g < 7; ++g)
        LS_SetHeadStr(1, 4 + g, f.ex ? (g == 3 ? "DEV" : g == 4 ? "PBUS" : "") : kGroupHeader[g]);
    if (f.ex)
        LS_SetHeadStr(1, 3, "");
    LS_SetNData(1, f.regs);
    for (int j = 0; j < f.regs; ++j)
        refreshSingleRow(f, j);
    Effect_Detail_Draw = 1;
}

// Writes the group names where the mask has a member and greys the cells of groups without a
// selected region. The limit of 5 fits the longest names, PBUS and MCRO, with their terminator.
void effect_region_list_draw(const EffectFamily& f, int j, EffectListRow* table)
{
    if (j < 0 || j >= f.regs)
        return;
    EffectListRow& r = table[j];
    for (int g = 0; g < 7; ++g) {
        const bool shown = f.ex ? (g == 3 || g == 4) : true;
        char* t = groupText(r, g);
        t[0] = 0;
        if (shown && groupPresent(r.presence, g))
            snprintf(t, 5, "%s", kGroupHeader[g]);
        bool anySelected = g == 3 ? (selected[3] | selected[4]) != 0 : selected[g < 3 ? g : g + 1] != 0;
        if (shown && !anySelected)
            LS_SetStatus(1, 4 + g, j, LST_GREY);
    }
}

// Replaces regions the page cannot offer before they serve as table indexes. The extended family
// accepts 24 to 36 and otherwise puts both lists on 24; the other family moves both to 16 when
// SYS_MySwrMax is not positive and RegionA is a bank, Sub or user region.
void effect_dual_init(EffectFamily& f)
{
    if (f.ex) {
        if (f.RegionA < 24 || f.RegionA > 36 || f.RegionB < 24 || f.RegionB > 36)
            f.RegionA = f.RegionB = 24;
    } else if (SYS_MySwrMax <= 0 && f.RegionA <= 15) {
        f.RegionA = f.RegionB = 16;
    }
    snprintf(gDualCaption[f.ex][0], sizeof gDualCaption[0][0], "%s", EffectRegion[f.RegionA].label);
    snprintf(gDualCaption[f.ex][1], sizeof gDualCaption[0][1], "%s", EffectRegion[f.RegionB].label);
    BT_SetCaption(1, gDualCaption[f.ex][0]);
    BT_SetCaption(2, gDualCaption[f.ex][1]);
    for (int list = 1; list <= 2; ++list) {
        LS_SetNData(list, f.regs);
        for (int j = 0; j < f.regs; ++j)
            refreshDualRow(f, list, j);
    }
}

// RegionA is the fixed side: a RegionB that does not fit it becomes its copy.
void effect_region2_check(EffectFamily& f)
{
    if (!(f.ex ? fitsEx(f.RegionA, f.RegionB) : fits(f.RegionA, f.RegionB)))
        f.RegionB = f.RegionA;
}

// The reverse of effect_region2_check: RegionB stays and RegionA gives way.
void effect_region1_check(EffectFamily& f)
{
    if (!(f.ex ? fitsEx(f.RegionB, f.RegionA) : fits(f.RegionB, f.RegionA)))
        f.RegionA = f.RegionB;
}

void effect_send_dual_reads(const EffectFamily& f)
{
    Net_SendCommandFormat("read Effect@Effect@Attribute@List@%s", EffectRegion[f.RegionA].cmd);
    Net_SendCommandFormat("read Effect@Effect@Attribute@List@%s", EffectRegion[f.RegionB].cmd);
}

// The changed list keeps its new region and the other follows if the pair is not allowed: index 18
// chosen in list 1 while list 2 has 22 moves list 2 to 18. An unknown id, or one outside 24 to 36
// for the extended family, returns -1 with nothing changed.
int effect_region_change(EffectFamily& f, int list, int id)
{
    int index = -1;
    for (int i = 0; i < EFFECT_REGIONS; ++i)
        if (EffectRegion[i].id == id)
            index = i;
    if (index < 0 || (f.ex && (index < 24 || index > 36)))
        return -1;
    if (list == 1) {
        f.RegionA = index;
        effect_region2_check(f);
    } else {
        f.RegionB = index;
        effect_region1_check(f);
    }
    // Runs after the pair is settled, so that the captions, the rows and the read commands all use
    // the final regions.
    effect_dual_init(f);
    effect_send_dual_reads(f);
    return 0;
}

// ---- detail panel -----------------------------------------------------------------------------

void effect_detail_base_draw(int number, const char* name)
{
    // Filling both rectangles wipes the marks of the former register, so this has to come before
    // the other drawing.
    TDL_FillRect(310, 80, 697, 96, 0x003241);
    TDL_FillRect(310, 97, 697, 146, 0x081928);
    char title[48];
    snprintf(title, sizeof title, "%d:  %s", number, name ? name : "");
    TDL_Symbol(320, 84, title, 3, 0xB4FFC8);
}

void effect_region_detail_draw(const EffectFamily& f, int i, EffectListRow* table)
{
    if (i < 0 || i >= f.regs)
        return;
    effect_detail_regions_draw(f.ex, i, table[i].name, 0);
}

// The index i counts from 0 and must be in range, which effect_region_detail_draw checks first. A
// non-zero allShown ignores the selection when choosing colours.
void effect_detail_regions_draw(int ex, int i, const char* name, int allShown)
{
    effect_detail_base_draw(i + 1, name);
    uint8_t p[8];
    if (ex)
        Register_Exist_Effect_EX_AllRegion(i, p);
    else
        Register_Exist_Effect_AllRegion(i, p);
    auto holds = [&](int index) {
        return (p[effect_region_group(index)] >> effect_region_groupbit(index) & 1) != 0;
    };
    // Being unselected outranks a lock: dim grey first, then red for locked, white otherwise.
    auto colour = [&](int index) -> unsigned {
        if (!allShown && !regionSelected(index))
            return 0x464646;
        return Register_Lock_Effect(index, i) ? 0xFF0000 : 0xFFFFFF;
    };
    const unsigned caption = 0xE48B1B;
    if (!ex) {
        static const char* const kBank[4] = {"ME1", "ME2", "ME3", "P/P"};
        for (int k = 0; k < 4; ++k) {
            const int x = 330 + 68 * k;
            if (holds(k)) {
                TDL_Symbol(x, 103, kBank[k], 2, colour(k));
                if (holds(k + 4))
                    TDL_Symbol(x + 34, 103, "Sub", 2, colour(k + 4));
            } else if (holds(k + 4)) {
                // A Sub held without its bank gets one joined mark, such as ME1S.
                char s[8];
                snprintf(s, sizeof s, "%sS", kBank[k]);
                TDL_Symbol(x + 24, 103, s, 2, colour(k + 4));
            }
        }
        if (holds(37))
            TDL_Symbol(668, 103, "GPI", 2, colour(37));
        // The caption appears only if at least one of the eight regions holds the register.
        bool any = false;
        for (int k = 1; k <= 8; ++k)
            any = any || holds(7 + k);
        if (any) {
            TDL_Symbol(330, 118, "USR", 2, caption);
            for (int k = 1; k <= 8; ++k)
                if (holds(7 + k))
                    TDL_Symbol(360 + 15 * (k - 1), 118, NumStr((unsigned)k), 2, colour(7 + k));
        }
        any = false;
        for (int k = 1; k <= 8; ++k)
            any = any || holds(15 + k);
        if (any) {
            TDL_Symbol(500, 118, "FXU", 2, caption);
            for (int k = 1; k <= 8; ++k)
                if (holds(15 + k))
                    TDL_Symbol(530 + 15 * (k - 1), 118, NumStr((unsigned)k), 2, colour(15 + k));
            TDL_Symbol(675, 118, "ch", 2, caption);
        }
        if (holds(38))
            TDL_Symbol(640, 133, "MCRO", 2, colour(38));
    }
    if (holds(36))
        TDL_Symbol(616, 103, "PBUS", 2, colour(36));
    bool dev = false;
    for (int k = 1; k <= 12; ++k)
        dev = dev || holds(23 + k);
    if (dev) {
        TDL_Symbol(340, 133, "DEV", 2, caption);
        // Two-digit numbers need more room: Dev1 to Dev8 stand 15 apart from 375, Dev9 to Dev12 20
        // apart from 495, so Dev10 is at 515.
        for (int k = 1; k <= 12; ++k)
            if (holds(23 + k))
                TDL_Symbol(k <= 8 ? 375 + 15 * (k - 1) : 495 + 20 * (k - 9), 133, NumStr((unsigned)k), 2,
                           colour(23 + k));
    }
    TDL_UpdateRect(310, 80, 697, 146);
}

// ---- block rules ------------------------------------------------------------------------------

void effect_single_list_sel(EffectFamily& f, int r)
{
    if (r < 0 || r >= f.regs)
        return;
    // A touch near the end moves the block back to fit: row 95 with a block of 10 in 99 registers
    // starts at 89. Knob 1 counts from 1 and shows 90.
    f.ListSelC = clampStart(f, r);
    // The last argument differs by source: 0 for touch or ALL, 1 for a start knob, 2 for the count
    // knob, 3 when the open functions restore a block.
    LS_SetFromN(1, f.ListSelC, f.ListNum, 0);
    NB_SetVar(1, f.ListSelC + 1);
    Effect_Detail_Draw = 1;
}

// The value v counts from 1. The knob is written back only when the block had to be clamped.
void effect_single_knob_list(EffectFamily& f, int v)
{
    if (v - 1 < 0 || v - 1 >= f.regs)
        return;
    f.ListSelC = v - 1;
    if (v - 1 + f.ListNum > f.regs) {
        f.ListSelC = f.regs - f.ListNum;
        NB_SetVar(1, f.regs + 1 - f.ListNum);
    }
    LS_SetFromN(1, f.ListSelC, f.ListNum, 1);
    Effect_Detail_Draw = 1;
}

// Growing the block past the end pulls its start back: start 89 with a count of 20 in 99 registers
// becomes 79, shown as 80. Setting a count by knob also switches ALL off.
void effect_single_knob_num(EffectFamily& f, int v)
{
    if (v < 1 || v > f.regs)
        return;
    f.ListNum = v;
    if (v + f.ListSelC > f.regs) {
        f.ListSelC = f.regs - v;
        NB_SetVar(1, f.regs + 1 - v);
    }
    LS_SetFromN(1, f.ListSelC, f.ListNum, 2);
    LS_SetALL(1, 0);
}

// On covers every register from the first; off shrinks the block to one register at the current
// start.
void effect_single_list_all(EffectFamily& f)
{
    if (LS_GetALL(1)) {
        f.ListNum = f.regs;
        f.ListSelC = 0;
        NB_SetVar(1, 1);
    } else {
        f.ListNum = 1;
    }
    LS_SetFromN(1, f.ListSelC, f.ListNum, 0);
    NB_SetVar(3, f.ListNum);
    Effect_Detail_Draw = 1;
}

// The dual lists share one ListNum but keep their own starts, so a touch moves this list only.
void effect_dual_list1_sel(EffectFamily& f, int r)
{
    if (r < 0 || r >= f.regs)
        return;
    f.ListSelA = clampStart(f, r);
    LS_SetFromN(1, f.ListSelA, f.ListNum, 0);
    NB_SetVar(1, f.ListSelA + 1);
}

void effect_dual_list2_sel(EffectFamily& f, int r)
{
    if (r < 0 || r >= f.regs)
        return;
    f.ListSelB = clampStart(f, r);
    LS_SetFromN(2, f.ListSelB, f.ListNum, 0);
    NB_SetVar(2, f.ListSelB + 1);
}

namespace {
// The list number serves as the knob number too: knobs 1 and 2 hold the starts, knob 3 the count.
void dualKnob(EffectFamily& f, int list, int v)
{
    if (v - 1 < 0 || v - 1 >= f.regs)
        return;
    int& sel = list == 1 ? f.ListSelA : f.ListSelB;
    sel = v - 1;
    if (v - 1 + f.ListNum > f.regs) {
        sel = f.regs - f.ListNum;
        NB_SetVar(list, f.regs + 1 - f.ListNum);
    }
    LS_SetFromN(list, sel, f.ListNum, 1);
}
}  // namespace

void effect_dual_knob_list1(EffectFamily& f, int v) { dualKnob(f, 1, v); }
void effect_dual_knob_list2(EffectFamily& f, int v) { dualKnob(f, 2, v); }

// The shared count has to fit after both starts, so each is pulled back on its own: 30 of 99
// leaves a start of 10 alone and moves 80 to 69.
void effect_dual_knob_num(EffectFamily& f, int v)
{
    if (v < 1 || v > f.regs)
        return;
    f.ListNum = v;
    if (v + f.ListSelA > f.regs) {
        f.ListSelA = f.regs - v;
        NB_SetVar(1, f.regs + 1 - v);
    }
    if (v + f.ListSelB > f.regs) {
        f.ListSelB = f.regs - v;
        NB_SetVar(2, f.regs + 1 - v);
    }
    LS_SetFromN(1, f.ListSelA, f.ListNum, 2);
    LS_SetFromN(2, f.ListSelB, f.ListNum, 2);
    LS_SetALL(1, 0);
    LS_SetALL(2, 0);
}

// The ALL state of the given list is copied to both, because the shared count cannot be ALL in one
// list alone.
void effect_dual_list_all(EffectFamily& f, int list)
{
    if (LS_GetALL(list)) {
        LS_SetALL(1, 1);
        LS_SetALL(2, 1);
        f.ListNum = f.regs;
        f.ListSelA = f.ListSelB = 0;
        NB_SetVar(1, 1);
        NB_SetVar(2, 1);
    } else {
        f.ListNum = 1;
        LS_SetALL(1, 0);
        LS_SetALL(2, 0);
    }
    LS_SetFromN(1, f.ListSelA, f.ListNum, 0);
    LS_SetFromN(2, f.ListSelB, f.ListNum, 0);
    NB_SetVar(3, f.ListNum);
}

// Puts the kept block back into the list and lights ALL when it spans every register.
void effect_single_open_blocks(EffectFamily& f)
{
    f.ListSelC = clampStart(f, f.ListSelC);
    LS_SetFromN(1, f.ListSelC, f.ListNum, 3);
    if (f.ListNum >= f.regs)
        LS_SetALL(1, 1);
}

void effect_dual_open_blocks(EffectFamily& f)
{
    f.ListSelA = clampStart(f, f.ListSelA);
    f.ListSelB = clampStart(f, f.ListSelB);
    LS_SetFromN(1, f.ListSelA, f.ListNum, 3);
    LS_SetFromN(2, f.ListSelB, f.ListNum, 3);
    if (f.ListNum >= f.regs) {
        LS_SetALL(1, 1);
        LS_SetALL(2, 1);
    }
}

// ---- notifications ----------------------------------------------------------------------------

int effect_single_list_tly(EffectFamily& f, int g, int j)
{
    if (j < 0 || j >= f.regs)
        return 0;
    // The row is redrawn whichever region reported, since its presence columns and grey do not
    // depend on RegionC alone.
    refreshSingleRow(f, j);
    Effect_Detail_Draw = 1;
    // Gives 1 only for the first register of the block in the reference region.
    return g == f.RegionC && j == f.ListSelC ? 1 : 0;
}

// The two tests are separate because both lists may show the same region, and then both need the
// row.
int effect_dual_list_tly(EffectFamily& f, int g, int j)
{
    if (j < 0 || j >= f.regs)
        return 0;
    if (g == f.RegionA)
        refreshDualRow(f, 1, j);
    if (g == f.RegionB)
        refreshDualRow(f, 2, j);
    return 0;
}

// Works on a copy of at most 31 characters. A null entry, or a name that is empty after
// StrRegName, sends nothing and returns 0.
int effect_send_rename(const char* mask, int number, const char* entry)
{
    char name[32];
    qlx_strncpy(name, entry ? entry : "", sizeof name);
    StrRegName(name);
    if (!name[0])
        return 0;
    Net_SendCommandFormat("put Effect@Effect@Rename@Rename#%s,%d,%s", mask, number, name);
    return 1;
}

// The families start with 99 and 250 registers. Region 0 is outside the extended family's range,
// and effect_dual_init moves it to 24.
void Effect_ResetState()
{
    EffectFam = EffectFamily{0, 99, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    EffectExFam = EffectFamily{1, 250, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    memset(EffectA, 0, sizeof EffectA);
    memset(EffectB, 0, sizeof EffectB);
    memset(EffectC, 0, sizeof EffectC);
    memset(selected, 0, sizeof selected);
    Region_Count = 0;
    Effect_Detail_Draw = 0;
}

namespace {
// Runs the reset during static initialisation, so the families have their sizes before the pages
// use them. It stands below the variables because objects of one source file are initialised in
// order of definition.
struct StartState {
    StartState() { Effect_ResetState(); }
} gStart;
}  // namespace
