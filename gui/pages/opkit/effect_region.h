#pragma once
// What the effect register pages share: the 39 effect regions with their mask bits, the
// selection bytes of the page's region selector, the page-local register rows filled from the
// register list cache, the single and two lists with their block rules, the region rule of the
// two-list pages and the register detail panel. Two families use it: the Effect 1-99 pages
// (every region, registers 1 to 99) and the DEV/PBUS pages (the device and P-Bus regions,
// registers 1 to 250), each with its own regions, blocks and selector row.
#include <cstdint>
#include <functional>

#include "widgets/ls.h"

struct EffectRegionRow {
    uint32_t hi, lo;    // region bits; the end row has both 0xFFFFFFFF
    int32_t id;         // the region's button id in the region selector
    const char* cmd;    // the region's word in paths and command values
    const char* label;  // caption on the page
};
enum { EFFECT_REGIONS = 39, EFFECT_ROWS = 250 };
extern const EffectRegionRow EffectRegion[EFFECT_REGIONS + 1];

// Group (0-7) and bit within the group of a region index.
int effect_region_group(int index);
int effect_region_groupbit(int index);

// Regions chosen in the open page's selector, one byte a group.
extern uint8_t selected[8];
// Regions selected on the open page (shared with the macro register pages).
extern int Region_Count;

struct EffectListRow {
    char name[12];
    char state[4];     // "L", "E", "e" or ""
    char dissolve[4];  // dissolve duration text, "" without dissolve
    char grp_me[4], grp_usr[4], grp_fxu[4], grp_dev[4], grp_pbus[5], grp_gpi[4], grp_mcro[5];
    uint8_t reserved[2];
    int32_t duration;
    uint8_t presence[8];
};
static_assert(sizeof(EffectListRow) == 64, "EffectListRow layout");
extern EffectListRow EffectA[EFFECT_ROWS], EffectB[EFFECT_ROWS], EffectC[EFFECT_ROWS];

// The state of one family's pages, kept between visits.
struct EffectFamily {
    int ex;    // 0: Effect 1-99; 1: DEV/PBUS 1-250
    int regs;  // 99 or 250
    int RegionA, RegionB, RegionC;
    int ListSelA, ListSelB, ListSelC;
    int ListNum;
    int PaneIDA, PaneIDB, PaneIDC;
};
extern EffectFamily EffectFam, EffectExFam;
extern int Effect_Detail_Draw;

extern ListDef ls_effect_effect_single[], ls_effect_effect_rename[], ls_effect_effect_dual[];

// Selector row of the family: 34 for the DEV/PBUS pages; else 26, or 6 with an effects-unit
// model 5 in channel group 1.
int effect_selector_row(const EffectFamily& f);
// The region mask text ("%08X%08X") of the regions selected in the family's row (17 bytes).
void effect_bitmap(const EffectFamily& f, char* out);
// 1 when a region selected in the family's row holds register index j.
int effect_exist(const EffectFamily& f, int j);
// Fills the row of a list line value (null: none) into the table; the row index, -1 or 0 for a
// line that changes nothing.
int effect_setdata(const EffectFamily& f, const char* value, EffectListRow* table);
// A register list line (number, "E", name, "L", "D", duration) into the row of index number -
// first (0 to count - 1), the dissolve fields only with dissolve; presence(index, bytes) fills
// the row's presence and tells whether any region stores the register. As effect_setdata.
int effect_setrow(const char* value, int first, int count, EffectListRow* table, bool dissolve,
                  const std::function<bool(int, uint8_t*)>& presence);
void effect_single_init(EffectFamily& f);
void effect_dual_init(EffectFamily& f);
void effect_region_list_draw(const EffectFamily& f, int j, EffectListRow* table);
void effect_region1_check(EffectFamily& f);
void effect_region2_check(EffectFamily& f);
// Region change of a two-list page after its one-choice selector closed with the id (list 1
// or 2); the list reads sent. 0, -1 when no row has the id.
int effect_region_change(EffectFamily& f, int list, int id);
void effect_send_dual_reads(const EffectFamily& f);
void effect_detail_base_draw(int number, const char* name);
void effect_region_detail_draw(const EffectFamily& f, int i, EffectListRow* table);
// The panel of register index i with its title name: the regions that hold it, each in red
// when locked there, white, or grey when not selected on the page (never with allShown).
void effect_detail_regions_draw(int ex, int i, const char* name, int allShown);

// Block rules: the list touches, knob 1 and the Num knob (3), ALL.
void effect_single_list_sel(EffectFamily& f, int r);
void effect_single_knob_list(EffectFamily& f, int v);
void effect_single_knob_num(EffectFamily& f, int v);
void effect_single_list_all(EffectFamily& f);
void effect_dual_list1_sel(EffectFamily& f, int r);
void effect_dual_list2_sel(EffectFamily& f, int r);
void effect_dual_knob_list1(EffectFamily& f, int v);
void effect_dual_knob_list2(EffectFamily& f, int v);
void effect_dual_knob_num(EffectFamily& f, int v);
void effect_dual_list_all(EffectFamily& f, int list);
// The stored starts clamped, the blocks selected (mode 3) and ALL set, on page open.
void effect_single_open_blocks(EffectFamily& f);
void effect_dual_open_blocks(EffectFamily& f);
// LMSG_REGISTER kind 0 (region index g, register index j): 1 when the selected register of
// the shown region changed (single list).
int effect_single_list_tly(EffectFamily& f, int g, int j);
int effect_dual_list_tly(EffectFamily& f, int g, int j);

// The Rename command for the keyboard window's entry: at most 31 characters, cleaned of the
// characters register names cannot hold; nothing is sent when none is left. 1 sent, else 0.
int effect_send_rename(const char* mask, int number, const char* entry);

// Puts every family back to its start (tests).
void Effect_ResetState();
