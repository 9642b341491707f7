// Pane tables of the M/E key, wipe and misc pages. "~1@" is the page's bank, "~2@" its bank
// and key; jumps are given for M/E-1 / Key1 and moved to the page shown when the set is built.
#include "widgets/rows.h"
#include "widgets/st_me.h"

// Cells are 100 by 90 pixels and both corners are inclusive, so neighbours touch without
// overlapping: CELL(2, 1) covers 300, 165 to 399, 254.
#define CELL(col, row) ST_RECT(100 + (col) * 100, 75 + (row) * 90, 199 + (col) * 100, 164 + (row) * 90)

// These prefixes work by joining adjacent string literals, so what follows them must be a literal
// too, and the closing "@" belongs to the prefix.
#define G1 "Global Effect@Ch1-Ch4@"
#define G2 "Global Effect@Ch5-Ch8@"
#define CP "Combiner Priority@"
// Written out in full, without the "~" marks for bank and key that most names in these tables
// carry.
#define FXU_STATUS "M/E-1@Key1@Processed Key@FXU Status"

// Slots 1 to 20 of one effects-unit channel group.
#define PROCKEY_GROUP(g)                                                                          \
    g "Brick@Brick", g CP "Auto", g CP "Mix", g CP "Depth", g CP "Priority1", g CP "Priority2",   \
        g CP "Priority3", g CP "Combiner1 Auto", g CP "Combiner1 Mix", g CP "Combiner1 Depth",    \
        g CP "Combiner1 Priority1", g CP "Combiner1 Priority2", g CP "Combiner2 Auto",            \
        g CP "Combiner2 Mix", g CP "Combiner2 Depth", g CP "Combiner2 Priority1",                 \
        g CP "Combiner2 Priority2", g "Shadow@Ch1 Shadow", g "Shadow@Ch2 Shadow", g "Shadow@Ch3 Shadow"

// Slots of one processor pair in dual-link mode.
#define PROCKEY_PAIR(g) g CP "Auto", g CP "Mix", g CP "Depth", g CP "Priority1", g CP "Priority2", g "Shadow@Ch1 Shadow"

// Fills seven slots: type, wipe pattern, FXU pattern, the three rates (Mix, Wipe, FXU Wipe) and
// the rate display mode. dir must be a string literal, "ON" or "OFF"; the FXU pattern and the
// display mode do not depend on it, so both panes read the same item there.
#define TRANS(dir)                                                                                 \
    "~2@Transition@" dir " Transition Type", "~2@Transition@" dir " Transition Type@Wipe@Pattern", \
        "~2@Transition@FXU Wipe Adjust@Pattern Select@Pattern",                                    \
        "~2@Transition@" dir " Transition Type@Mix@Transition Rate",                               \
        "~2@Transition@" dir " Transition Type@Wipe@Transition Rate",                              \
        "~2@Transition@" dir " Transition Type@FXU Wipe@Transition Rate",                          \
        "Engineering Setup@Panel@Operation@Trans Rate Display"

#define KT "~2@Type@Key Type@"

// A row gives its condition, rectangle, drawer, jump page and then the names whose values the
// drawer receives. The first name becomes value[0], so inserting or reordering names shifts every
// later slot and the drawer has to change with it. CELL(2, 1) has two rows with opposite dual-link
// conditions. In the first, the two channel groups fill slots 1 to 20 and 21 to 40, with the extra
// priorities, shadows and the resizer behind them; in the second, four pairs of six slots start at
// slot 2.
const StatusDef st_me_key[] = {
    ST_ROW(1, CELL(0, 0), st_drw_me_key_type1, 0x11110000, "~2@Type@Key Type", "~2@Type@Clean Mode@Luminance",
           "~2@Type@Chroma Adjust@Mix Mode", "~2@Type@Key Invert", "~1@Wipe@Main Pattern@Pattern",
           "~2@Transition@Wipe Adjust@Pattern Select@Pattern", "~2@Type@Clean Mode@Linear",
           "~2@Type@Clean Mode@Color Vector"),
    ST_ROW(1, CELL(1, 0), st_drw_me_key_type2, 0x11110000, "~2@Type@Key Type", KT "Luminance@Clip",
           KT "Luminance@Gain", KT "Luminance@Density", KT "Linear@Clip", KT "Linear@Gain", KT "Linear@Density",
           KT "Chroma@Clip", KT "Chroma@Gain", KT "Chroma@Density", KT "Chroma@Hue", KT "Color Vector@Y Clip",
           KT "Color Vector@Y Gain", KT "Color Vector@C Clip", KT "Color Vector@C Gain", KT "Wipe Pattern@Size",
           KT "Wipe Pattern@Soft", KT "Wipe Pattern@Density", KT "Key Wipe Pattern@Size",
           KT "Key Wipe Pattern@Soft", KT "Key Wipe Pattern@Density"),
    ST_ROW(1, CELL(2, 0), st_drw_me_key_edge, 0x11120000, "~2@Edge@Edge", "~2@Edge@Edge Fill", "~2@Edge@8H Mode",
           "~2@Edge@Edge@Drop Border@Position", "~2@Edge@Edge@Shadow@Position", "~2@Edge@Edge@Emboss@Position",
           "~2@Edge@Key Drop", "~2@Edge@Frame Delay"),
    ST_ROW(1, CELL(3, 0), st_drw_me_key_mainmask, 0x11130000, "~2@Main Mask@Mask Type",
           "~2@Main Mask@Mask Source", "~2@Main Mask@Mask Invert", "~2@Main Mask@Mask Ptn Select@Pattern",
           "~2@Main Mask@Mask Source@Box@Top", "~2@Main Mask@Mask Source@Box@Left",
           "~2@Main Mask@Mask Source@Box@Right", "~2@Main Mask@Mask Source@Box@Bottom"),
    ST_ROW(1, CELL(4, 0), st_drw_me_key_submask, 0x11140000, "~2@Sub Mask@Mask Type", "~2@Sub Mask@Mask Source",
           "~2@Sub Mask@Mask Invert", "~1@Wipe@Main Pattern@Pattern", "~1@Status@Xpt Assign@UTIL1"),
    ST_ROW(1, CELL(5, 0), st_drw_me_key_videoproc, 0x11170000, "~2@Video Process@Video Process"),
    ST_ROW(1, CELL(0, 1), st_drw_me_key_type_keyfill, 0x11110003, "~2@Type@Key Fill",
           "~2@Type@Matte Adjust@Fill Matte", "~1@Status@Xpt Assign@K1F", "~1@Status@Xpt Assign@K2F",
           "~1@Status@Xpt Assign@K3F", "~1@Status@Xpt Assign@K4F"),
    ST_ROW(1, CELL(1, 1), st_drw_me_key_type_source, 0x11110003, "~2@Type@Key Source",
           "~1@Status@Xpt Assign@K1S", "~1@Status@Xpt Assign@K2S", "~1@Status@Xpt Assign@K3S",
           "~1@Status@Xpt Assign@K4S"),
    ST_ROW(STID_DUAL_LINK, CELL(2, 1), st_drw_me_key_prockey, 0x11150000, FXU_STATUS, PROCKEY_GROUP(G1),
           PROCKEY_GROUP(G2), G1 CP "Priority4", G2 CP "Priority4", G1 "Shadow@Ch1+Ch2 Shadow",
           G1 "Shadow@Ch2+Ch3 Shadow", G2 "Shadow@Ch5+Ch6 Shadow", G2 "Shadow@Ch6+Ch7 Shadow",
           "~2@Processed Key@Resizer"),
    ST_ROW(STID_NOT_DUAL_LINK, CELL(2, 1), st_drw_me_key_prockey_dpdl, 0x11150000, FXU_STATUS,
           "~2@Processed Key@Resizer", PROCKEY_PAIR("Global Effect@Ch1-Ch2@"),
           PROCKEY_PAIR("Global Effect@Ch3-Ch4@"), PROCKEY_PAIR("Global Effect@Ch5-Ch6@"),
           PROCKEY_PAIR("Global Effect@Ch7-Ch8@")),
    ST_ROW(1, CELL(3, 1), st_drw_me_key_ontrans, 0x11160000, TRANS("ON")),
    ST_ROW(STID_DUMMY, CELL(4, 1), st_drw_me_key_offtrans, 0x11160000, TRANS("OFF")),
    ST_ROW(STID_DUMMY, CELL(5, 1), st_drw_me_key_priority, 0x11730000, "~1@Misc@Key Priority"),
    ST_END,
};

// ---- Wipe pages.

#define POSITION(mod)                                                                             \
    "~1@Wipe@" mod "@Position@Position", "~1@Wipe@" mod "@Position@Position@H Position",          \
        "~1@Wipe@" mod "@Position@Position@V Position", "~1@Wipe@" mod "@Position@Auto Center"
// Four slots: Rotation, Aspect, Multi and Pairing. mod is "Main Modify" or "Sub Modify", so one
// list serves the drawers of both patterns.
#define MODIFY(mod) \
    "~1@Wipe@" mod "@Rotation", "~1@Wipe@" mod "@Aspect", "~1@Wipe@" mod "@Multi", "~1@Wipe@" mod "@Pairing"
// Five more slots of the same page, shown in a second pane: the three modulation values, then
// Spring and Spiral. That pane jumps to the same page as the MODIFY one.
#define MODIFY2(mod)                                                                                  \
    "~1@Wipe@" mod "@Modulation@H", "~1@Wipe@" mod "@Modulation@V", "~1@Wipe@" mod "@Modulation@Fringe", \
        "~1@Wipe@" mod "@Spring", "~1@Wipe@" mod "@Spiral"
// Four slots, the three direction flags first and Pattern Limit last. The main and SUB tables
// share the list, so a change to its order reaches both.
#define DIRECTION                                                                           \
    "~1@Wipe@Edge/Direction@Direction@Normal", "~1@Wipe@Edge/Direction@Direction@Reverse", \
        "~1@Wipe@Edge/Direction@Direction@Normal/Reverse", "~1@Wipe@Edge/Direction@Pattern Limit"
// Two slots, Edge and Split. The second edge pane does not use this macro: it lists Edge again as
// its own slot 0, because a drawer sees just the values of its own row.
#define EDGE "~1@Wipe@Edge/Direction@Edge", "~1@Wipe@Edge/Direction@Split"

// All twelve cells are filled. Main pattern panes stand to the left and sub pattern panes to the
// right, with main modify panes jumping to 0x11550000 and sub modify panes to 0x11560000. The sub
// pattern pane also takes the Pattern Mix value, as its slot 1.
const StatusDef st_me_wipe[] = {
    ST_ROW(1, CELL(0, 0), st_drw_me_wipe_main_pattern, 0x11510000, "~1@Wipe@Main Pattern@Pattern"),
    ST_ROW(1, CELL(1, 0), st_drw_me_wipe_main_position, 0x11550000, POSITION("Main Modify")),
    ST_ROW(1, CELL(2, 0), st_drw_me_wipe_direction, 0x11540000, DIRECTION),
    ST_ROW(1, CELL(3, 0), st_drw_me_wipe_pattern_mix, 0x11520000, "~1@Wipe@Pattern Mix@Pattern Mix",
           "~1@Wipe@Pattern Mix@Dust Mix", "~1@Wipe@Pattern Mix@Main/Sub Link"),
    ST_ROW(1, CELL(4, 0), st_drw_me_wipe_sub_pattern, 0x11530000, "~1@Wipe@Sub Pattern@Pattern",
           "~1@Wipe@Pattern Mix@Pattern Mix"),
    ST_ROW(1, CELL(5, 0), st_drw_me_wipe_sub_position, 0x11560000, POSITION("Sub Modify")),
    ST_ROW(1, CELL(0, 1), st_drw_me_wipe_main_modify, 0x11550000, MODIFY("Main Modify")),
    ST_ROW(1, CELL(1, 1), st_drw_me_wipe_main_modify_2, 0x11550000, MODIFY2("Main Modify")),
    ST_ROW(1, CELL(2, 1), st_drw_me_wipe_edge, 0x11540000, EDGE),
    ST_ROW(1, CELL(3, 1), st_drw_me_wipe_edge_2, 0x11540000, "~1@Wipe@Edge/Direction@Edge",
           "~1@Wipe@Edge/Direction@Edge Fill", "~1@Wipe@Edge/Direction@Matte Adjust@Edge Matte",
           "~1@Status@Xpt Assign@UTIL2", "~1@Status@Xpt Assign@UTIL1"),
    ST_ROW(1, CELL(4, 1), st_drw_me_wipe_sub_modify, 0x11560000, MODIFY("Sub Modify")),
    ST_ROW(1, CELL(5, 1), st_drw_me_wipe_sub_modify_2, 0x11560000, MODIFY2("Sub Modify")),
    ST_END,
};

// The SUB page has five panes and no sub pattern ones. Four of them repeat rows of st_me_wipe with
// the same drawers and slots; the modify pane has its own drawer and lists Rotation, Aspect and
// Multi without Pairing. CELL(1, 1) stays empty.
const StatusDef st_me_wipe_sub[] = {
    ST_ROW(1, CELL(0, 0), st_drw_me_wipe_main_pattern, 0x11510000, "~1@Wipe@Main Pattern@Pattern"),
    ST_ROW(1, CELL(1, 0), st_drw_me_wipe_main_position, 0x11550000, POSITION("Main Modify")),
    ST_ROW(1, CELL(2, 0), st_drw_me_wipe_direction, 0x11540000, DIRECTION),
    ST_ROW(1, CELL(0, 1), st_drw_me_wipe_mp2sub_modify, 0x11550000, "~1@Wipe@Main Modify@Rotation",
           "~1@Wipe@Main Modify@Aspect", "~1@Wipe@Main Modify@Multi"),
    ST_ROW(1, CELL(2, 1), st_drw_me_wipe_edge, 0x11540000, EDGE),
    ST_END,
};

// ---- Misc and clip-transition pages.

#define TT "~1@Misc@Transition@Transition Type@"
// st_drw_me_misc_transition depends on this order: six type flags in slots 0 to 5, their rates in
// 6 to 11 in the same sequence, the Wipe and FXU Wipe patterns in 12 and 13, the rate display in
// 14 and the clip transition type in 15. It finds a rate by adding 6 to the type, so a new type
// would need both a flag and a rate and would move everything behind them. Both misc tables use
// the macro and so stay in step.
#define TRANSITION_PANE                                                                              \
    ST_ROW(1, CELL(0, 0), st_drw_me_misc_transition, 0x11710000, TT "Mix", TT "Nam", TT "Super Mix",   \
           TT "Preset Color Mix", TT "Wipe", TT "FXU Wipe", TT "Mix@Transition Rate",                  \
           TT "Nam@Transition Rate", TT "Super Mix@Transition Rate", TT "Preset Color Mix@Transition Rate", \
           TT "Wipe@Transition Rate", TT "FXU Wipe@Transition Rate", "~1@Wipe@Main Pattern@Pattern",   \
           "~1@FXU Wipe@Pattern Select@Pattern", "Engineering Setup@Panel@Operation@Trans Rate Display", \
           "~1@Misc@Transition@Clip Transition Type")
#define VP "~1@Misc@Video Process@"
#define FM "Frame Mem@Recall@Recall Thumbnail@"
// The order FM1 to FM8 must stay unbroken, because the clip transition drawers compute the slot of
// a pair's first channel as the first FM slot plus twice the pair index. For "FM7&8", pair 3, that
// is slot 7 in the clip row and slot 11 in the indicator row.
#define FM_ALL FM "FM1", FM "FM2", FM "FM3", FM "FM4", FM "FM5", FM "FM6", FM "FM7", FM "FM8"

// The five Video Process names match the bit table in st_drw_me_misc_video_proc: two backgrounds,
// then three utilities. The Key Assign row passes a single list, which its drawer splits into
// fields itself; its condition differs from the 1 used by the other rows.
const StatusDef st_me_misc[] = {
    TRANSITION_PANE,
    ST_ROW(1, CELL(1, 0), st_drw_me_misc_video_proc, 0x11720000, VP "Bkgd-A@Video Process",
           VP "Bkgd-B@Video Process", VP "Utility1@Video Process", VP "Utility2@Video Process",
           VP "Utility3@Video Process"),
    ST_ROW(1, CELL(2, 0), st_drw_me_misc_key_priority, 0x11730000, "~1@Misc@Key Priority"),
    ST_ROW(1, CELL(3, 0), st_drw_me_misc_next_key_priority, 0x11740000, "~1@Misc@Next Key Priority"),
    ST_ROW(STID_MP2_READ, CELL(4, 0), st_drw_me_misc_key_assign, 0x11750000,
           "Engineering Setup@Switcher@Config@PGM Config@List"),
    ST_END,
};

// The SUB page shows the transition pane alone. Its drawer highlights it there as well, since the
// page test ignores the bank digit.
const StatusDef st_me_misc_sub[] = {
    TRANSITION_PANE,
    ST_END,
};

// These panes are placed by explicit rectangles and have a jump of 0. The background pane stands
// above the clip pane and the indicator fills the height of both to their right, with gaps of a
// few pixels. The three rows order their names differently, so a slot number is valid for one
// drawer only: the clip transition type is slot 9 in the first row and slot 0 in the others, and
// the BKGD Start TC is slot 6 in the first and slot 2 in the indicator.
const StatusDef st_me_misc_cliptrans[] = {
    ST_ROW(1, ST_RECT(112, 81, 304, 160), st_drw_me_misc_cliptrans_bkgd, 0, TT "Mix", TT "Nam", TT "Super Mix",
           TT "Preset Color Mix", TT "Wipe", TT "FXU Wipe", "~1@Misc@Clip Transition@BKGD Start TC",
           "~1@Wipe@Main Pattern@Pattern", "~1@FXU Wipe@Pattern Select@Pattern",
           "~1@Misc@Transition@Clip Transition Type", "~1@Wipe@Edge/Direction@Direction@Reverse",
           "~1@FXU Wipe@Edge/Direction@Direction@Reverse", "~1@Wipe@Edge/Direction@Direction@Normal/Reverse",
           "~1@FXU Wipe@Edge/Direction@Direction@Normal/Reverse", "~1@Misc@Clip Transition@BKGD Stop TC"),
    ST_ROW(1, ST_RECT(112, 164, 304, 246), st_drw_me_misc_cliptrans_clip, 0,
           "~1@Misc@Transition@Clip Transition Type", FM_ALL, "~1@Misc@Clip Transition@Clip Direction@Reverse",
           "~1@Misc@Clip Transition@Clip Direction@Normal/Reverse"),
    ST_ROW(1, ST_RECT(308, 81, 684, 246), st_drw_me_misc_cliptrans_indicator, 0,
           "~1@Misc@Transition@Clip Transition Type", "~1@Misc@Clip Transition@Start TC",
           "~1@Misc@Clip Transition@BKGD Start TC", "~1@Misc@Clip Transition@BKGD Stop TC",
           "~1@Misc@Clip Transition@Current", FM_ALL, TT "Wipe", TT "FXU Wipe",
           "~1@Misc@Clip Transition@Clip Direction@Reverse", "~1@Wipe@Edge/Direction@Direction@Reverse",
           "~1@FXU Wipe@Edge/Direction@Direction@Reverse", TT "Mix@Transition Rate",
           "~1@Wipe@Edge/Direction@Direction@Normal/Reverse", "~1@FXU Wipe@Edge/Direction@Direction@Normal/Reverse",
           "~1@Misc@Clip Transition@Clip Direction@Normal/Reverse"),
    ST_END,
};
