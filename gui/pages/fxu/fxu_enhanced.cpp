// Enhanced Video Modify menu of the FXU pages: Sketch, Metal, Dim & Fade and Glow.
#include "pages/fxu/fxu_frame.h"
#include "pages/fxu/fxu_knobs.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/pc.h"

namespace {
#define SM "~@Sketch Mode@"
KnobDef nb_sketch_sketch[] = {
    FXK(1, "Mix", 0, 100, SM "Sketch@"),     FXK(2, "Clip", -100, 100, SM "Sketch@"),
    FXK(3, "Gain", -100, 100, SM "Sketch@"), FXK(4, "C Gain", -100, 100, SM "Sketch@"),
    NB_END,
};
KnobDef nb_sketch_edgecolor[] = {
    FXK(1, "Mix", 0, 100, SM "Edge Color@"),
    FXK(2, "Clip", -100, 100, SM "Edge Color@"),
    NB_END,
};
KnobDef nb_sketch_draw[] = {
    FXK(1, "Mix", 0, 100, SM "Draw@"),
    FXK(2, "Clip", -100, 100, SM "Draw@"),
    FXK(3, "Gain", -100, 100, SM "Draw@"),
    NB_END,
};
KnobDef nb_sketch_relief[] = {
    FXK(1, "Mix", 0, 100, SM "Relief@"),    FXK(2, "Offset", -100, 100, SM "Relief@"),
    FXK(3, "Gain", -100, 100, SM "Relief@"), FXK(4, "Angle", -8, 8, SM "Relief@"),
    NB_END,
};
KnobDef nb_sketch_sharp[] = {
    FXK(1, "H", 0, 100, SM "Sharp@"),   FXK(2, "V", 0, 100, SM "Sharp@"),
    FXK(3, "All", 0, 100, SM "Sharp@"), FXK(4, "Coring", 0, 100, SM "Sharp@"),
    NB_END,
};
#undef SM
KnobDef nb_sketch_edgematte[] = FX_LSH("~@Edge Matte@");
KnobDef nb_sketch_canvas[] = FX_LSH("~@Canvas Type@Matte@");
KnobDef nb_sketch_chroma[] = {
    FXKC(1, "Sat", "Saturation", 0, 100, "~@Chroma Type@Matte@"),
    FXK(2, "Hue", 359.99, 0, "~@Chroma Type@Matte@"),
    NB_END,
};
KnobDef nb_metal[] = {
    FXK(1, "Mix Ratio", 0, 100, "~@Metal@"), FXK(2, "Y Clip", 0, 100, "~@Metal@"),
    FXK(3, "Y Gain", -100, 100, "~@Metal@"), FXK(4, "Y Offset", 0, 100, "~@Metal@"),
    NB_END,
};
KnobDef nb_metal_variable[] = {
    FXKC(1, "Sat", "Saturation", 0, 100, "~@Metal Mode@Variable@"),
    FXK(2, "Hue", 359.99, 0, "~@Metal Mode@Variable@"),
    NB_END,
};
KnobDef nb_dim[] = {FXK(1, "Start", -100, 100, "~@Dim@"), FXK(2, "Gain", 0, 100, "~@Dim@"), NB_END};
KnobDef nb_dim_flat[] = FX_LSH("~@Flat Color@");
KnobDef nb_fade[] = {FXK(1, "Start", -100, 100, "~@Fade@"), FXK(2, "Gain", 0, 100, "~@Fade@"), NB_END};
KnobDef nb_glow[] = {
    FXK(1, "Clip", 0, 100, "~@Glow@"),
    FXK(2, "Gain", -100, 100, "~@Glow@"),
    FXK(3, "Soft", 0, 100, "~@Glow@"),
    NB_END,
};
KnobDef nb_glow_matte[] = FX_LSH("~@Matte@");
}  // namespace

#define MASK_JUMP JUMP(54, "Mask", "#41270000")
#define MODE(id, value, knobs) SELECT_K(id, value, "Sketch Mode", knobs, "~@Sketch Mode#" value)
ButtonDef bt_fxu_enhancedvideomodify_sketch[] = {
    TOGGLE(17, "Sketch", nullptr, "~@Sketch#*"),
    MODE(18, "Sketch", nb_sketch_sketch),
    MODE(19, "Edge Color", nb_sketch_edgecolor),
    MODE(20, "Draw", nb_sketch_draw),
    MODE(21, "Relief", nb_sketch_relief),
    MODE(22, "Sharp", nb_sketch_sharp),
    TOGGLE(33, "Nega", nullptr, "~@Nega#*", "~@Sketch Mode#Relief,Sharp"),
    TARGET_K(34, "Edge Matte", nullptr, nb_sketch_edgematte, nullptr, "~@Sketch Mode#Sketch,Relief,Sharp"),
    SELECT_K(35, "Matte", nullptr, nb_sketch_canvas, "~@Canvas Type#Matte", "~@Sketch Mode#!Draw"),
    SELECT_K(49, "Matte", "Chroma Type", nb_sketch_chroma, "~@Chroma Type#Matte", "~@Sketch Mode#!Relief"),
    SELECT(50, "Video", "Chroma Type", "~@Chroma Type#Video", "~@Sketch Mode#!Relief"),
    MASK_JUMP,
    BT_END,
};
#undef MODE

ButtonDef bt_fxu_enhancedvideomodify_metal[] = {
    TOGGLE_K(17, "Metal", nullptr, nb_metal, "~@Metal#*"),
    SELECT(18, "Gold", "Metal Mode", "~@Metal Mode#Gold"),
    SELECT(19, "Silver", "Metal Mode", "~@Metal Mode#Silver"),
    SELECT(20, "Rainbow", "Metal Mode", "~@Metal Mode#Rainbow"),
    SELECT_K(21, "Variable", "Metal Mode", nb_metal_variable, "~@Metal Mode#Variable"),
    MASK_JUMP,
    BT_END,
};

ButtonDef bt_fxu_enhancedvideomodify_dimfade[] = {
    TOGGLE_K(17, "Dim", nullptr, nb_dim, "~@Dim#*"),
    TARGET_K(18, "Flat Color", nullptr, nb_dim_flat, nullptr, "~@Dim#false"),
    TOGGLE_K(33, "Fade", nullptr, nb_fade, "~@Fade#*"),
    BT_END,
};

ButtonDef bt_fxu_enhancedvideomodify_glow[] = {
    TOGGLE_K(17, "Glow", nullptr, nb_glow, "~@Glow#*"),
    TARGET_K(18, "Matte", nullptr, nb_glow_matte, nullptr),
    TOGGLE(19, "Glow\nInvert", nullptr, "~@Glow Invert#*"),
    MASK_JUMP,
    BT_END,
};
#undef MASK_JUMP

namespace {
const FxuGreyRule kSketch = {fxu_maskless, {17, 18, 19, 20, 21, 22, 33, 34, 35, 49, 50, 54, 0}};
const FxuGreyRule kMetal = {fxu_maskless, {17, 18, 19, 20, 21, 54, 0}};
const FxuGreyRule kDimFade = {fxu_not_wide, {17, 18, 33, 0}};
const FxuGreyRule kGlow = {fxu_maskless, {17, 18, 19, 54, 0}};
FXU_GREY_CREATE(sketch_create, kSketch)
FXU_GREY_CREATE(metal_create, kMetal)
FXU_GREY_CREATE(dimfade_create, kDimFade)
FXU_GREY_CREATE(glow_create, kGlow)
FXU_REFRESH_PROC(sketch_proc, 0x41710000)
FXU_REFRESH_PROC(metal_proc, 0x41720000)
FXU_REFRESH_PROC(dimfade_proc, 0x41730000)
FXU_REFRESH_PROC(glow_proc, 0x41740000)
}  // namespace

ProcDef pc_fxu_enhancedvideomodify_sketch = {sketch_proc, sketch_create};
ProcDef pc_fxu_enhancedvideomodify_metal = {metal_proc, metal_create};
ProcDef pc_fxu_enhancedvideomodify_dimfade = {dimfade_proc, dimfade_create};
ProcDef pc_fxu_enhancedvideomodify_glow = {glow_proc, glow_create};

#define EV(name) PAGE_NAMES("FXU", "Enhanced Video Modify", name)
#define H hf_fxu_enhancedvideomodify
const PageRecord PageRows_FxuEnhanced[] = {
    FXU_PAGE(0x41710000, EV("Sketch"), 7, H, 1, bt_fxu_enhancedvideomodify_sketch, &pc_fxu_enhancedvideomodify_sketch),
    FXU_PAGE(0x41720000, EV("Metal"), 7, H, 2, bt_fxu_enhancedvideomodify_metal, &pc_fxu_enhancedvideomodify_metal),
    FXU_PAGE(0x41730000, EV("Dim & Fade"), 7, H, 3, bt_fxu_enhancedvideomodify_dimfade,
             &pc_fxu_enhancedvideomodify_dimfade),
    FXU_PAGE(0x41740000, EV("Glow"), 7, H, 4, bt_fxu_enhancedvideomodify_glow, &pc_fxu_enhancedvideomodify_glow),
    PAGE_ROWS_END,
};
#undef H
#undef EV
