#pragma once
// The frame every Global Effect page shares: the left tabs of the two channel halves, the bottom
// tabs of each half, the grouping flags as the pages read them, and the row notation of the
// group's page tables.
#include "base/page.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/hf.h"
#include "widgets/nb.h"
#include "widgets/pc.h"
#include "widgets/rows.h"
#include "widgets/st_geffect.h"
#include "widgets/vf.h"

// Left tabs "Ch1 - Ch4" and "Ch5 - Ch8"; bottom tabs of each half, and the two of the
// two-channel unit (Combiner Priority and Shadow).
extern VFDef vf_globaleffect[];
extern HFDef hf_globaleffect_ch14[], hf_globaleffect_ch58[], hf_globaleffect_ch12[];
// The empty knob column (the M/E pages define it).
extern KnobDef nb_non[];

// The combine flags of a half (0 channels 1-4, 1 channels 5-8): flag k set means channel k is
// combined with channel k-1 (c2, c3, c4 are those of channels 2-4 or 6-8).
struct GeHalf {
    int c2, c3, c4;
};
GeHalf ge_half(int half);
// The wide models 1 and 2 (the ones with a Depth mode).
inline bool ge_wide(int model) { return model == 1 || model == 2; }
// Greys each button of the list (ending at 0).
void ge_grey(const int* ids);
// Enables (1) or greys (0) each button of the list (ending at 0).
void ge_enable(const int* ids, bool on);
// The path and value of a MSG_TALLY; false for any other message or a null text.
bool ge_tally(int type, MsgArg ax, MsgArg bx, const char** path, const char** value);
// "true" exactly.
bool ge_true(const char* v);

// Rows of the Global Effect pages, one list a menu area, each ending at PAGE_END.
extern const PageRecord PageRows_GeffectStatus[], PageRows_GeffectCombiner[], PageRows_GeffectBrick[];
extern const PageRecord PageRows_GeffectShadow[], PageRows_Geffect3DMode[], PageRows_GeffectCombineGp[];

// ---- Row notation.
#define GE_G(id) BT_GRID(id)
#define GE_TOGGLE(id, caption, group, ...) BT_BUTTON(id, caption, group, BTT_TOGGLE, GE_G(id), __VA_ARGS__)
#define GE_SELECT(id, caption, group, ...) BT_BUTTON(id, caption, group, BTT_SELECT, GE_G(id), __VA_ARGS__)
#define GE_TOGGLE_K(id, caption, group, knob, ...) \
    BT_ROW(id, caption, group, BTT_TOGGLE, GE_G(id), BT_NORMAL, knob, 0, __VA_ARGS__)
#define GE_SELECT_K(id, caption, group, knob, ...) \
    BT_ROW(id, caption, group, BTT_SELECT, GE_G(id), BT_NORMAL, knob, 0, __VA_ARGS__)
#define GE_TARGET_K(id, caption, group, knob, ...) \
    BT_ROW(id, caption, group, BTT_KNOB_TARGET, GE_G(id), BT_NORMAL, knob, 0, __VA_ARGS__)
// A knob 0 to 100 with caption C on the item P C (or its own item N).
#define GE_KNOB(id, C, P) NB_ROW(id, C, NBF_2DEC, 0, 100, P C, 0)
#define GE_KNOBN(id, N, C, P) NB_ROW(id, C, NBF_2DEC, 0, 100, P N, 0)

// A page: main frame, left tab vtab, bottom tabs hf with tab htab, then the given slots.
#define GE_FRAME(vtab, hf, htab) PAGE_MAIN_FRAME(vf_globaleffect, vtab, hf, htab)
#define GE_NAMES(half, menu) PAGE_NAMES("Global Effect", half, menu)

// ---- Combiner mode flags {Auto, Mix, Depth}, kept while the program runs: sets 0 and 1 are
// combiners 1 and 2 of Ch1-Ch4, 2 and 3 those of Ch5-Ch8, 4 to 7 the pairs Ch1-Ch2, Ch3-Ch4,
// Ch5-Ch6 and Ch7-Ch8.
extern int GE_CombinerModes[8][3];
// Page state of the Shadow, 3D Mode and Combine Gp Select pages.
extern int shadow_combine_proc, shadow_combine58_proc;
extern char geff_ch[8];
extern int geff_active;
// The parallax and disparity texts of the 3D Mode list: [half][channel 0/1][0 parallax,
// 1 disparity], at most 31 characters each.
extern char GE_3DCells[2][2][2][32];
// Every kept flag and text back to its start value (tests).
void GE_ResetState();
