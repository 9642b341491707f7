#pragma once
// What the user FXU wipe register pages (101-199, 201-299, 301-399) share: the channel groups
// that stand in for the effect regions, their mask bits, the family's selector row, the
// caption of the group button, the list lines of a range and the block rules with the range's
// register numbers on the knobs.
#include <cstdint>

#include "pages/opkit/effect_region.h"

enum { EFFXXX_REGS = 99 };

// The channel groups outside and in dual-processor dual-link mode; each table ends with a row
// whose bit words are both 0xFFFFFFFF.
extern const EffectRegionRow Eff100Region[3], Eff200Region[3], Eff300Region[3], EffxxxRegion_DP_DL[5];

// The state of one range's pages, kept between visits.
struct EffxxxFamily {
    int base;  // 100, 200 or 300: row r shows register r + base + 1
    int kind;  // the LMSG_REGISTER kind of the range: 1, 2 or 3
    int RegionA, RegionB, RegionC;
    int ListSelA, ListSelB, ListSelC;
    int ListNum;
    int PaneIDA, PaneIDB, PaneIDC;
    int Attri_Knob;
    EffectListRow* A;
    EffectListRow* B;
    EffectListRow* C;
};
extern EffxxxFamily Eff100Fam, Eff200Fam, Eff300Fam;
extern EffectListRow Eff100A[EFFXXX_REGS], Eff100B[EFFXXX_REGS], Eff100C[EFFXXX_REGS];
extern EffectListRow Eff200A[EFFXXX_REGS], Eff200B[EFFXXX_REGS], Eff200C[EFFXXX_REGS];
extern EffectListRow Eff300A[EFFXXX_REGS], Eff300B[EFFXXX_REGS], Eff300C[EFFXXX_REGS];

// The range's region selector row: 36/37/38 in dual-link mode, 9/11/12 with an effects-unit
// model 5 in channel group 1, else 8/10/12.
int effxxx_selector_row(const EffxxxFamily& f);
// The mask text ("%08X%08X", 17 bytes) of the groups selected in the range row.
void effxxx_bitmap(const EffxxxFamily& f, char* out);
// The groups of the present mode (dual-link or not) and their count.
const EffectRegionRow* effxxx_groups(const EffxxxFamily& f, int* count);
// Whether register index j is held by a group selected in the range row.
int effxxx_family_exist(const EffxxxFamily& f, int j);
// Reads the range row: the reference group into RegionC (or into RegionA and RegionB for the
// two-list pages), `selected` byte 0 and Region_Count, and returns the group button's caption
// (a static text; "Not\nSelected" when nothing is selected).
const char* effxxx_read_groups(EffxxxFamily& f, int dual);
// A list line of the range into the table: the row index, -1 for no line or a number outside
// the range, 0 for a line with too few fields.
int effxxx_setdata(const EffxxxFamily& f, const char* value, EffectListRow* table);
// The cache's list line of (group, index) of the range; null when none arrived.
const char* effxxx_tally(const EffxxxFamily& f, int group, int j);

// Block rules with the range's numbers on knobs 1 and 2 (values outside the range ignored);
// the Num knob stays 1..99.
void effxxx_single_list_sel(EffxxxFamily& f, int r);
void effxxx_single_knob_list(EffxxxFamily& f, int v);
void effxxx_single_knob_num(EffxxxFamily& f, int v);
void effxxx_single_list_all(EffxxxFamily& f);
void effxxx_dual_list1_sel(EffxxxFamily& f, int r);
void effxxx_dual_list2_sel(EffxxxFamily& f, int r);
void effxxx_dual_knob_list1(EffxxxFamily& f, int v);
void effxxx_dual_knob_list2(EffxxxFamily& f, int v);
void effxxx_dual_knob_num(EffxxxFamily& f, int v);
void effxxx_dual_list_all(EffxxxFamily& f, int list);

// Group g of the present mode: whether it holds register index j, whether it is locked there,
// and its label ("FXU 1-4ch", model 5's "FXU 1-2ch" ...).
int effxxx_exist_in(const EffxxxFamily& f, int g, int j);
int effxxx_lock_in(const EffxxxFamily& f, int g, int j);
const char* effxxx_group_label(const EffxxxFamily& f, int g);

// The pages' knob columns, tab sets and controllers.
struct KnobDef;
struct HFDef;
struct ProcDef;
extern KnobDef nb_effect_effx00_attribute[], nb_effect_effx00_attribute_dur[];
extern HFDef hf_effect_eff100[], hf_effect_eff200[], hf_effect_eff300[];
#define EFFXXX_PROCS(n)                                                                                \
    extern ProcDef pc_effect_eff##n##_attribute, pc_effect_eff##n##_lock, pc_effect_eff##n##_copy,      \
        pc_effect_eff##n##_move, pc_effect_eff##n##_swap, pc_effect_eff##n##_delete, pc_effect_eff##n##_rename;
EFFXXX_PROCS(100)
EFFXXX_PROCS(200)
EFFXXX_PROCS(300)
#undef EFFXXX_PROCS

// Puts the three ranges back to their start (tests).
void Effxxx_ResetState();
