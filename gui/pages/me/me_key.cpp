// Key menu of every bank and key: Type (with Chroma Adjust and Matte Adjust), Edge (with Edge
// Matte Adjust, Mix Ptn Select, Zabton Adjust and Key Delay Mode), Main Mask (with Mask Ptn
// Select), Sub Mask and Video Process. Tables are written for M/E-1 Key1 ("~" paths, ids in
// their 0x111xxxxx form); the controllers build their paths from the page's menu path.
#include "pages/me/me_key.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "pages/opkit/me_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt_special.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"
#include "widgets/st_me.h"

#define G(id) BT_GRID(id)
// These macros expand to the three functions of a BT_ROW, for select, draw and tally. MODIFIERS
// pastes its first argument onto _FNS, so NORMAL and EDGEADJ work only while the names keep that
// ending.
#define EDGE_FNS bt_sel_normal, bt_drw_normal, bt_tly_edge
// Goes with KEYDROP_COND. Normal greys Key Drop only together with Soft Edge, so the four slots
// cannot be judged one by one, and these rows take bt_tly_keydrop in place of the plain tally.
#define KEYDROP_FNS bt_sel_normal, bt_drw_normal, bt_tly_keydrop
#define EDGEADJ_FNS bt_sel_normal, bt_drw_normal, bt_tly_edgeadj
#define KEYPRI_FNS bt_sel_jmptokeypriority, bt_drw_normal, bt_tly_normal
#define NORMAL_FNS BT_NORMAL
#define SUBPTN_FNS bt_sel_submask_ptnsel, bt_drw_normal, bt_tly_normal

// ================================================================ knob sets

namespace {
// The two limits of a row may run either way: the clips pass the high one first, Black Level the
// low one. Keep each row's own order when changing a range.
const double kClipHi = 109.59, kClipLo = -7.31;

#define KT "~@Key Type@"
// Each type's knob set hangs on that type's Key Type button. KT ends in @ so that joining the
// literals makes the path: KT with Luminance@Clip is ~@Key Type@Luminance@Clip.
KnobDef nb_me_key_type_luminance[] = {
    NB_ROW(0x01, "Clip", NBF_2DEC, kClipHi, kClipLo, KT "Luminance@Clip", 0),
    NB_ROW(0x02, "Gain", NBF_2DEC, -100, 100, KT "Luminance@Gain", 0),
    NB_ROW(0x03, "Density", NBF_2DEC, 0, 100, KT "Luminance@Density", 0),
    NB_ROW(0x04, "Filter", NBF_INT, 1, 9, KT "Luminance@Filter", 0),
    NB_END,
};
KnobDef nb_me_key_type_linear[] = {
    NB_ROW(0x01, "Clip", NBF_2DEC, kClipHi, kClipLo, KT "Linear@Clip", 0),
    NB_ROW(0x02, "Gain", NBF_2DEC, -100, 100, KT "Linear@Gain", 0),
    NB_ROW(0x03, "Density", NBF_2DEC, 0, 100, KT "Linear@Density", 0),
    NB_ROW(0x04, "Filter", NBF_INT, 1, 9, KT "Linear@Filter", 0),
    NB_END,
};
// Only the density stands here; the chroma key's clip, gain and hue are in the Key Active set of
// Chroma Adjust.
KnobDef nb_me_key_type_chroma[] = {
    NB_ROW(0x03, "Density", NBF_2DEC, 0, 100, KT "Chroma@Density", 0),
    NB_END,
};
KnobDef nb_me_key_type_colorvector[] = {
    NB_ROW(0x01, "Y Clip", NBF_2DEC, kClipHi, kClipLo, KT "Color Vector@Y Clip", 0),
    NB_ROW(0x02, "Y Gain", NBF_2DEC, -100, 100, KT "Color Vector@Y Gain", 0),
    NB_ROW(0x03, "C Clip", NBF_2DEC, 100, 0, KT "Color Vector@C Clip", 0),
    NB_ROW(0x04, "C Gain", NBF_2DEC, -100, 100, KT "Color Vector@C Gain", 0),
    NB_ROW(0x05, "Density", NBF_2DEC, 0, 100, KT "Color Vector@Density", 0),
    NB_ROW(0x11, "Y Filter", NBF_INT, 1, 9, KT "Color Vector@Y Filter", 0),
    NB_ROW(0x12, "C Filter", NBF_INT, 1, 9, KT "Color Vector@C Filter", 0),
    NB_END,
};
// The argument must be a string literal ending in @, since it is joined to the item names as text:
// ~@Zabton@ gives ~@Zabton@Size, ~@Zabton@Soft and ~@Zabton@Density. The braces and NB_END belong
// to the macro, so a set made with it cannot take further rows.
#define SIZE_SOFT_DENSITY(below)                                  \
    {                                                             \
        NB_ROW(0x01, "Size", NBF_2DEC, 0, 100, below "Size", 0),  \
            NB_ROW(0x02, "Soft", NBF_2DEC, 0, 100, below "Soft", 0), \
            NB_ROW(0x03, "Density", NBF_2DEC, 0, 100, below "Density", 0), NB_END, \
    }
KnobDef nb_me_key_type_wipepattern[] = SIZE_SOFT_DENSITY(KT "Wipe Pattern@");
KnobDef nb_me_key_type_keywipepattern[] = SIZE_SOFT_DENSITY(KT "Key Wipe Pattern@");
#undef KT
KnobDef nb_me_key_type_keyfill_matte[] = NB_HSL_KNOBS("~@Key Fill@Matte@");
// Bound to the page's own paths until the page rebinds them to the current type's items.
KnobDef nb_me_key_type_keyposition[] = {
    NB_ROW(0x02, "Left", NBF_2DEC, -4, 4, "LOCAL", 0),
    NB_ROW(0x03, "Right", NBF_2DEC, -4, 4, "LOCAL", 0),
    NB_ROW(0x01, "H Phase", NBF_2DEC, -4, 4, "LOCAL", 0),
    NB_END,
};

// ---- Chroma Adjust ("~" is bank, key, Type, Chroma Adjust).
KnobDef nb_crk_samplemark[] = {
    NB_ROW(0x01, "Position H", NBF_2DEC, -100, 100, "~@Auto@Sample Mark@H Position", 0),
    NB_ROW(0x02, "Position V", NBF_2DEC, -100, 100, "~@Auto@Sample Mark@V Position", 0),
    NB_ROW(0x03, "Size", NBF_2DEC, 1, 100, "~@Auto@Sample Mark@Size", 0),
    NB_END,
};
// Hue ends at 359.99 because 360 would be the same angle as 0.
KnobDef nb_crk_keyactive[] = {
    NB_ROW(0x01, "Clip", NBF_2DEC, 0, 100, "~@Key Active@Clip", 0),
    NB_ROW(0x02, "Gain", NBF_2DEC, -100, 100, "~@Key Active@Gain", 0),
    NB_ROW(0x03, "Hue", NBF_2DEC, 359.99, 0, "~@Key Active@Hue", 0),
    NB_ROW(0x04, "Density", NBF_2DEC, 0, 100, "~@Key Active@Density", 0),
    NB_ROW(0x05, "Filter", NBF_INT, 1, 9, "~@Key Active@Filter", 0),
    NB_END,
};
#define CROP_ANGLE(below)                                                 \
    {                                                                     \
        NB_ROW(0x01, "Crop", NBF_2DEC, 100, 0, below "Crop", 0),          \
            NB_ROW(0x02, "Angle", NBF_2DEC, 180, 0, below "Angle", 0), NB_END, \
    }
KnobDef nb_crk_window[] = CROP_ANGLE("~@Window@");
KnobDef nb_crk_ybalance[] = {
    NB_ROW(0x01, "Clip", NBF_2DEC, 0, 100, "~@Y Balance@Clip", 0),
    NB_ROW(0x02, "Gain", NBF_2DEC, -100, 100, "~@Y Balance@Gain", 0),
    NB_ROW(0x03, "Luminance", NBF_2DEC, 0, 100, "~@Y Balance@Luminance", 0),
    NB_END,
};
KnobDef nb_crk_shadow[] = {
    NB_ROW(0x01, "Luminance", NBF_2DEC, 0, 100, "~@Shadow@Luminance", 0),
    NB_ROW(0x02, "Gain", NBF_2DEC, -100, 100, "~@Shadow@Gain", 0),
    NB_ROW(0x03, "Density", NBF_2DEC, 0, 100, "~@Shadow@Density", 0),
    NB_ROW(0x04, "Soft", NBF_2DEC, 0, 100, "~@Shadow@Soft", 0),
    NB_END,
};
// The name stands twice in some paths: the first Color Cancel is the group, the second the
// function inside it. So the hue knob's path starts with ~@Color Cancel@Color Cancel@, while the
// cancel key's clip is ~@Color Cancel@Cancel Key@Clip.
#define CC "~@Color Cancel@"
KnobDef nb_crk_colorcancel[] = {
    NB_HSL_ROWS(0x01, CC "Color Cancel@"),
    NB_ROW(0x04, "Filter", NBF_INT, 1, 9, CC "Color Cancel@Filter", 0),
    NB_END,
};
KnobDef nb_crk_cancelkey[] = {
    NB_ROW(0x01, "Clip", NBF_2DEC, 0, 100, CC "Cancel Key@Clip", 0),
    NB_ROW(0x02, "Gain", NBF_2DEC, -100, 100, CC "Cancel Key@Gain", 0),
    NB_END,
};
// Not the Key Position of the Type page: these are fixed paths under Color Cancel with a range of
// 3 either way, while that set has a range of 4 and is bound to paths for the current key type.
KnobDef nb_crk_keyposition[] = {
    NB_ROW(0x01, "Left", NBF_2DEC, -3, 3, CC "Key Position@Left", 0),
    NB_ROW(0x02, "Right", NBF_2DEC, -3, 3, CC "Key Position@Right", 0),
    NB_ROW(0x03, "H Phase", NBF_2DEC, -3, 3, CC "Key Position@H Phase", 0),
    NB_END,
};
KnobDef nb_crk_cancelwindow[] = CROP_ANGLE(CC "Window@");
KnobDef nb_crk_cancelybalance[] = {
    NB_ROW(0x01, "Mixture", NBF_2DEC, 0, 100, CC "Y Balance@Mixture", 0),
    NB_END,
};
#undef CC
KnobDef nb_crk_frgdccr[] = {
    NB_ROW(0x01, "Video Gain", NBF_2DEC, -100, 100, "~@FRGD CCR@Video Gain", 0),
    NB_ROW(0x02, "Y Gain", NBF_2DEC, -100, 100, "~@FRGD CCR@Y Gain", 0),
    NB_ROW(0x03, "C Gain", NBF_2DEC, -100, 100, "~@FRGD CCR@C Gain", 0),
    NB_ROW(0x04, "Hue", NBF_2DEC, -180, 180, "~@FRGD CCR@Hue", 0),
    NB_END,
};
KnobDef nb_crk_plane[] = {
    NB_ROW(0x01, "Luminance", NBF_2DEC, 0, 100, "~@Plane@Luminance", 0),
    NB_END,
};

// ---- Matte generators: Type Matte Adjust and Edge Matte Adjust.
KnobDef nb_fill_flat[] = NB_HSL_KNOBS("~@Fill Matte@Flat Color@");
KnobDef nb_fill_mix[] = {
    NB_ROW(0x01, "Size", NBF_2DEC, 0, 100, "~@Fill Matte@Mix Color@Size", 0),
    NB_ROW(0x02, "Soft", NBF_2DEC, 0, 100, "~@Fill Matte@Mix Color@Soft", 0),
    NB_END,
};
// Both Matte Adjust pages use these two sets. The ~ stands for the path of the page on screen, so
// the same row edits the fill matte's Color 1 below Type and the edge matte's below Edge.
KnobDef nb_color1[] = NB_HSL_KNOBS("~@Color 1@");
KnobDef nb_color2[] = NB_HSL_KNOBS("~@Color 2@");
KnobDef nb_edgematte_flat[] = NB_HSL_KNOBS("~@Edge Matte@Flat Color@");
KnobDef nb_edgematte_mix[] = {
    NB_ROW(0x01, "Size", NBF_2DEC, 0, 100, "~@Edge Matte@Mix Color@Size", 0),
    NB_ROW(0x02, "Soft", NBF_2DEC, 0, 100, "~@Edge Matte@Mix Color@Soft", 0),
    NB_ROW(0x03, "Pattern", NBF_INT, 1, 24, "~@Edge Matte@Mix Color@Pattern", 0),
    NB_END,
};
// The pattern modifiers of the edge matte and the main mask.
KnobDef nb_mod_position[] = {
    NB_ROW(0x01, "Position H", NBF_2DEC, -200, 200, "~@Position@H Position", 0),
    NB_ROW(0x02, "Position V", NBF_2DEC, -200, 200, "~@Position@V Position", 0),
    NB_END,
};
KnobDef nb_mod_multi[] = {
    NB_ROW(0x01, "H Multi", NBF_INT, 1, 63, "~@Multi@H Multi", 0),
    NB_ROW(0x02, "V Multi", NBF_INT, 1, 63, "~@Multi@V Multi", 0),
    NB_ROW(0x03, "Invert Type", NBF_INT, 1, 4, "~@Multi@Invert Type", 0),
    NB_END,
};
KnobDef nb_mod_aspect[] = {
    NB_ROW(0x01, "Aspect", NBF_2DEC, -100, 100, "~@Aspect@Aspect", 0),
    NB_END,
};
KnobDef nb_mod_angle[] = {
    NB_ROW(0x01, "Angle", NBF_2DEC, -100, 100, "~@Rotation@Angle@Angle", 0),
    NB_END,
};
KnobDef nb_mod_speed[] = {
    NB_ROW(0x01, "Speed", NBF_2DEC, -100, 100, "~@Rotation@Speed@Speed", 0),
    NB_END,
};

// ---- Edge ("~" is bank, key, Edge).
KnobDef nb_edge_emboss[] = {
    NB_ROW(0x01, "Width", NBF_2DEC, 0, 4, "~@Edge@Emboss@Width", 0),
    NB_ROW(0x02, "Position", NBF_2DEC, 359.99, 0, "~@Edge@Emboss@Position", 0),
    NB_ROW(0x03, "Density", NBF_2DEC, 0, 100, "~@Edge@Emboss@Density", 0),
    NB_END,
};
KnobDef nb_edge_softedge[] = {
    NB_ROW(0x01, "Soft", NBF_2DEC, 0, 100, "~@Soft Edge@Soft", 0),
    NB_END,
};
KnobDef nb_edge_finekey[] = {
    NB_ROW(0x01, "Top", NBF_2DEC, -2, 2, "~@Fine Key@Top", 0),
    NB_ROW(0x02, "Left", NBF_2DEC, -2, 2, "~@Fine Key@Left", 0),
    NB_ROW(0x03, "Right", NBF_2DEC, -2, 2, "~@Fine Key@Right", 0),
    NB_ROW(0x04, "Bottom", NBF_2DEC, -2, 2, "~@Fine Key@Bottom", 0),
    NB_ROW(0x11, "H Phase", NBF_2DEC, -2, 2, "~@Fine Key@H Phase", 0),
    NB_ROW(0x12, "V Phase", NBF_2DEC, -2, 2, "~@Fine Key@V Phase", 0),
    NB_END,
};
KnobDef nb_edge_fillmatte[] = NB_HSL_KNOBS("~@Edge Fill@Matte@");
KnobDef nb_edge_matte1[] = NB_HSL_KNOBS("~@Emboss@Matte1@");
KnobDef nb_edge_matte2[] = NB_HSL_KNOBS("~@Emboss@Matte2@");
KnobDef nb_edge_zabton[] = SIZE_SOFT_DENSITY("~@Zabton@");
KnobDef nb_zabton_color[] = {
    NB_HSL_ROWS(0x01, "~@Zabton Color@"),
    NB_ROW(0x04, "Density", NBF_2DEC, 0, 100, "~@Zabton Color@Density", 0),
    NB_END,
};

// ---- Masks and video process.
KnobDef nb_mainmask_box[] = {
    NB_ROW(0x01, "Top", NBF_2DEC, -100, 100, "~@Mask Source@Box@Top", 0),
    NB_ROW(0x02, "Left", NBF_2DEC, -100, 100, "~@Mask Source@Box@Left", 0),
    NB_ROW(0x03, "Right", NBF_2DEC, -100, 100, "~@Mask Source@Box@Right", 0),
    NB_ROW(0x04, "Bottom", NBF_2DEC, -100, 100, "~@Mask Source@Box@Bottom", 0),
    NB_ROW(0x05, "Soft", NBF_2DEC, 0, 100, "~@Mask Source@Box@Soft", 0),
    NB_END,
};
KnobDef nb_mainmask_pattern[] = {
    NB_ROW(0x01, "Size", NBF_2DEC, 0, 100, "~@Mask Source@Pattern@Size", 0),
    NB_ROW(0x02, "Soft", NBF_2DEC, 0, 100, "~@Mask Source@Pattern@Soft", 0),
    NB_ROW(0x03, "Pattern", NBF_INT, 1, 24, "~@Mask Source@Pattern@Pattern", 0),
    NB_END,
};
KnobDef nb_submask_wipe[] = {
    NB_ROW(0x01, "Size", NBF_2DEC, 0, 100, "~@Mask Source@Wipe@Size", 0),
    NB_ROW(0x02, "Soft", NBF_2DEC, 0, 100, "~@Mask Source@Wipe@Soft", 0),
    NB_END,
};
KnobDef nb_submask_utility[] = {
    NB_ROW(0x01, "Clip", NBF_2DEC, kClipHi, kClipLo, "~@Mask Source@Utility1 Bus@Clip", 0),
    NB_ROW(0x02, "Gain", NBF_2DEC, -100, 100, "~@Mask Source@Utility1 Bus@Gain", 0),
    NB_END,
};
KnobDef nb_videoproc[] = {
    NB_ROW(0x01, "Video Gain", NBF_2DEC, -200, 200, "~@Video Process@Video Gain", 0),
    NB_ROW(0x02, "Y Gain", NBF_2DEC, -200, 200, "~@Video Process@Y Gain", 0),
    NB_ROW(0x03, "C Gain", NBF_2DEC, -200, 200, "~@Video Process@C Gain", 0),
    NB_ROW(0x04, "Hue Delay", NBF_2DEC, -180, 180, "~@Video Process@Hue Delay", 0),
    NB_ROW(0x05, "Black Level", NBF_2DEC, kClipLo, kClipHi, "~@Video Process@Black Level", 0),
    NB_END,
};
#undef SIZE_SOFT_DENSITY
#undef CROP_ANGLE
}  // namespace

// The selectors' own knobs: the mix colour of the edge matte, the main mask's pattern.
KnobDef nb_me_key_edge_matteadj_mixptnsel[] = {
    NB_ROW(0x01, "Size", NBF_2DEC, 0, 100, "~4@Edge Matte@Mix Color@Size", 0),
    NB_ROW(0x02, "Soft", NBF_2DEC, 0, 100, "~4@Edge Matte@Mix Color@Soft", 0),
    NB_END,
};
// A number after ~ keeps that many names of the page's path. This page is bank, key, Main Mask,
// Mask Ptn Select, so ~3 drops the last name and reaches the Main Mask items; the edge selector
// lies one level deeper and needs ~4.
KnobDef nb_me_key_mainmask_maskptnsel[] = {
    NB_ROW(0x01, "Size", NBF_2DEC, 0, 100, "~3@Mask Source@Pattern@Size", 0),
    NB_ROW(0x02, "Soft", NBF_2DEC, 0, 100, "~3@Mask Source@Pattern@Soft", 0),
    NB_END,
};
PtnSelectDef ps_me_key_edge_matteadj_mixptnsel = {0, "~@Pattern", nb_me_key_edge_matteadj_mixptnsel, "Mix Color"};
PtnSelectDef ps_me_key_mainmask_maskptnsel = {0, "~@Pattern", nb_me_key_mainmask_maskptnsel, "Pattern"};

// ================================================================ button tables

#define KEYTYPE(id, caption, value, knobs) \
    BT_ROW(id, caption, "Key Type", BTT_SELECT, G(id), BT_NORMAL, knobs, 0, "~@Key Type#" value)

// The strings after a row's command grey the button: a plain list greys it for those values, a
// leading ! for all others. Chroma Adjust with ~@Key Type#!Chroma can thus be touched only on
// Chroma, while Clean Mode greys on Chroma and both pattern types. The lists of Clean Mode and Key
// Position must agree with hasCleanMode and hasKeyPosition. The LOCAL commands are carried out by
// keytype_local.
ButtonDef bt_me_key_type[] = {
    KEYTYPE(17, "Luminance", "Luminance", nb_me_key_type_luminance),
    KEYTYPE(18, "Linear", "Linear", nb_me_key_type_linear),
    KEYTYPE(19, "Chroma", "Chroma", nb_me_key_type_chroma),
    KEYTYPE(20, "Color\nVector", "Color Vector", nb_me_key_type_colorvector),
    KEYTYPE(21, "Wipe\nPattern", "Wipe Pattern", nb_me_key_type_wipepattern),
    KEYTYPE(22, "Key Wipe\nPattern", "Key Wipe Pattern", nb_me_key_type_keywipepattern),
    BT_BUTTON(33, "Clean\nMode", nullptr, BTT_TOGGLE, G(33), "LOCAL@M/E@Key@Type@Clean Mode#*",
              "~@Key Type#Chroma,Wipe Pattern,Key Wipe Pattern"),
    BT_BUTTON(34, "Key Invert", nullptr, BTT_TOGGLE, G(34), "~@Key Invert#*"),
    BT_ROW(35, "Key\nPosition", nullptr, BTT_TOGGLE, G(35), BT_NORMAL, nb_me_key_type_keyposition, 0,
           "LOCAL@M/E@Key@Type@Key Position#*", "~@Key Type#Wipe Pattern,Key Wipe Pattern"),
    BT_BUTTON(36, "Chroma\nAdjust", nullptr, BTT_JUMP, G(36), "#+11110001", "~@Key Type#!Chroma"),
    BT_ROW(37, "Key\nPriority", nullptr, BTT_JUMP, G(37), KEYPRI_FNS, 0, 0, "#11730000"),
    BT_BUTTON(38, "Pattern\nSelect", nullptr, BTT_JUMP, G(38), "LOCAL@M/E@Key@Type@Pattern Select#true"),
    BT_BUTTON(49, "Key Bus", "Key Fill", BTT_SELECT, G(49), "~@Key Fill#Key Bus"),
    BT_ROW(50, "Matte", "Key Fill", BTT_SELECT, G(50), BT_NORMAL, nb_me_key_type_keyfill_matte, 0,
           "~@Key Fill#Matte"),
    BT_BUTTON(51, "Signal\nSelect", nullptr, BTT_JUMP, G(51), "LOCAL@M/E@Key@Key Fill@Adjust#true"),
    BT_BUTTON(52, "Self", "Key Source", BTT_SELECT, G(52), "~@Key Source#Self"),
    BT_BUTTON(53, "Auto\nSelect", "Key Source", BTT_SELECT, G(53), "~@Key Source#Auto Select"),
    BT_BUTTON(54, "Split", "Key Source", BTT_SELECT, G(54), "~@Key Source#Split"),
    BT_END,
};
#undef KEYTYPE

// Greys the four functions below Color Cancel while Color Cancel itself is off.
#define CC_OFF "~@Color Cancel@Color Cancel#false"
// Some buttons wait for another: Auto Start for Sample Mark, the cancel functions for Color
// Cancel, and Plane for Additive Mix.
ButtonDef bt_me_key_type_crkadj[] = {
    BT_ROW(17, "Sample\nMark", "Auto", BTT_TOGGLE, G(17), BT_NORMAL, nb_crk_samplemark, 0, "~@Auto@Sample Mark#*"),
    BT_BUTTON(18, "Auto Start", "Auto", BTT_EXECUTE_STATE, G(18), "~@Auto@Auto Start#*",
              "~@Auto@Sample Mark#false"),
    BT_ROW(19, "Key Active", nullptr, BTT_TOGGLE, G(19), BT_NORMAL, nb_crk_keyactive, 0, "~@Key Active#*"),
    BT_ROW(20, "Window", nullptr, BTT_TOGGLE, G(20), BT_NORMAL, nb_crk_window, 0, "~@Window#*"),
    BT_ROW(21, "Y Balance", nullptr, BTT_TOGGLE, G(21), BT_NORMAL, nb_crk_ybalance, 0, "~@Y Balance#*"),
    BT_ROW(22, "Shadow", nullptr, BTT_TOGGLE, G(22), BT_NORMAL, nb_crk_shadow, 0, "~@Shadow#*"),
    BT_ROW(33, "Color\nCancel", "Color Cancel", BTT_TOGGLE, G(33), BT_NORMAL, nb_crk_colorcancel, 0,
           "~@Color Cancel@Color Cancel#*"),
    BT_ROW(34, "Cancel\nKey", "Color Cancel", BTT_TOGGLE, G(34), BT_NORMAL, nb_crk_cancelkey, 0,
           "~@Color Cancel@Cancel Key#*", CC_OFF),
    BT_ROW(35, "Key\nPosition", "Color Cancel", BTT_TOGGLE, G(35), BT_NORMAL, nb_crk_keyposition, 0,
           "~@Color Cancel@Key Position#*", CC_OFF),
    BT_ROW(36, "Window", "Color Cancel", BTT_TOGGLE, G(36), BT_NORMAL, nb_crk_cancelwindow, 0,
           "~@Color Cancel@Window#*", CC_OFF),
    BT_ROW(37, "Y Balance", "Color Cancel", BTT_TOGGLE, G(37), BT_NORMAL, nb_crk_cancelybalance, 0,
           "~@Color Cancel@Y Balance#*", CC_OFF),
    BT_ROW(38, "FRGD CCR", nullptr, BTT_TOGGLE, G(38), BT_NORMAL, nb_crk_frgdccr, 0, "~@FRGD CCR#*"),
    BT_BUTTON(49, "Normal\nMix", "Mix Mode", BTT_SELECT, G(49), "~@Mix Mode#Normal Mix"),
    BT_BUTTON(50, "Additive\nMix", "Mix Mode", BTT_SELECT, G(50), "~@Mix Mode#Additive Mix"),
    BT_ROW(51, "Plane", nullptr, BTT_TOGGLE, G(51), BT_NORMAL, nb_crk_plane, 0, "~@Plane#*",
           "~@Mix Mode#!Additive Mix"),
    BT_END,
};
#undef CC_OFF

// Colour 1 and 2, the invert and the mix pattern matter only when two colours are mixed, so they
// grey with Flat Color. The name is defined again for the edge matte page with another path; the
// #undef between keeps the two apart.
#define NOT_MIX "~@Fill Matte#!Mix Color"
ButtonDef bt_me_key_type_matteadj[] = {
    BT_ROW(17, "Flat Color", "Fill Matte", BTT_SELECT, G(17), BT_NORMAL, nb_fill_flat, 0, "~@Fill Matte#Flat Color"),
    BT_ROW(18, "Mix Color", "Fill Matte", BTT_SELECT, G(18), BT_NORMAL, nb_fill_mix, 0, "~@Fill Matte#Mix Color"),
    BT_BUTTON(19, "Color\nInvert", nullptr, BTT_TOGGLE, G(19), "~@Color Invert#*", NOT_MIX),
    BT_ROW(20, "Color 1", nullptr, BTT_KNOB_TARGET, G(20), BT_NORMAL, nb_color1, 0, nullptr, NOT_MIX),
    BT_ROW(21, "Color 2", nullptr, BTT_KNOB_TARGET, G(21), BT_NORMAL, nb_color2, 0, nullptr, NOT_MIX),
    BT_BUTTON(33, "Key Wipe", "Mix Pattern", BTT_SELECT, G(33), "~@Mix Pattern#Key Wipe", NOT_MIX),
    BT_BUTTON(34, "Key Edge\nPattern", "Mix Pattern", BTT_SELECT, G(34), "~@Mix Pattern#Edge Pattern", NOT_MIX),
    BT_BUTTON(35, "Pattern\nSelect", nullptr, BTT_JUMP, G(35), "LOCAL@M/E@Key@Type@Matte Adjust@Pattern Select#*",
              NOT_MIX),
    BT_BUTTON(36, "Pattern\nAdjust", nullptr, BTT_JUMP, G(36), "LOCAL@M/E@Key@Type@Matte Adjust@Pattern Adjust#*",
              NOT_MIX),
    BT_END,
};
#undef NOT_MIX

// The edge buttons watch the chroma shadow and the key type (their grey-out) and the inputs of
// their knob choice (special knob sets 1 to 4).
#define EDGE_COND "~2@Type@Chroma Adjust@Shadow#", "~2@Type@Key Type#"
// Border and Outline look at Separate Edge, Drop Border and Shadow at Key Drop; both groups look
// at 8H Mode and Fine Key. A slot that ends in # names no value: it is there to be watched by
// bt_tly_edge.
#define EDGE_SIDES EDGE_COND, "~@Separate Edge#", "~@8H Mode#", "~@Fine Key#"
#define EDGE_DROP EDGE_COND, "~@8H Mode#", "~@Fine Key#", "~@Key Drop#"
// The rows both edge layouts share; the layouts differ only in what follows, button 49 and, in the
// first, button 50. The numbers 1 to 4 in the knob place pick a special set instead of a table.
#define EDGE_TYPES                                                                             \
    BT_ROW(17, "Normal", "Edge", BTT_SELECT, G(17), EDGE_FNS, 0, 0, "~@Edge#Normal", EDGE_COND),     \
        BT_ROW(18, "Border", "Edge", BTT_SELECT, G(18), EDGE_FNS, 1, 0, "~@Edge#Border", EDGE_SIDES), \
        BT_ROW(19, "Drop\nBorder", "Edge", BTT_SELECT, G(19), EDGE_FNS, 2, 0, "~@Edge#Drop Border", EDGE_DROP), \
        BT_ROW(20, "Shadow", "Edge", BTT_SELECT, G(20), EDGE_FNS, 3, 0, "~@Edge#Shadow", EDGE_DROP),  \
        BT_ROW(21, "Outline", "Edge", BTT_SELECT, G(21), EDGE_FNS, 4, 0, "~@Edge#Outline", EDGE_SIDES), \
        BT_ROW(22, "Emboss", "Edge", BTT_SELECT, G(22), EDGE_FNS, nb_edge_emboss, 0, "~@Edge#Emboss", EDGE_COND), \
        BT_ROW(33, "Soft Edge", nullptr, BTT_TOGGLE, G(33), EDGE_FNS, nb_edge_softedge, 0, "~@Soft Edge#*", EDGE_COND), \
        BT_BUTTON(34, "Separate\nEdge", nullptr, BTT_TOGGLE, G(34), "~@Separate Edge#*",             \
                  "~@Edge#Normal,Drop Border,Shadow,Emboss"),                                     \
        BT_ROW(35, "Fine Key", nullptr, BTT_TOGGLE, G(35), BT_NORMAL, nb_edge_finekey, 0, "~@Fine Key#*", \
               "~@Edge#Emboss", "~2@Type@Key Type#Wipe Pattern,Key Wipe Pattern"),                \
        BT_BUTTON(36, "Utility1\nBus", "Edge Fill", BTT_SELECT, G(36), "~@Edge Fill#Utility1 Bus"),  \
        BT_ROW(37, "Matte", "Edge Fill", BTT_SELECT, G(37), BT_NORMAL, nb_edge_fillmatte, 0, "~@Edge Fill#Matte"), \
        BT_BUTTON(38, "Matte\nAdjust", nullptr, BTT_JUMP, G(38), "#+11120001", "~@Edge Fill#!Matte"), \
        BT_ROW(51, "Matte 1", "Emboss Fill", BTT_KNOB_TARGET, G(51), BT_NORMAL, nb_edge_matte1, 0, nullptr), \
        BT_ROW(52, "Matte 2", "Emboss Fill", BTT_KNOB_TARGET, G(52), BT_NORMAL, nb_edge_matte2, 0, nullptr), \
        BT_ROW(53, "Zabton", nullptr, BTT_TOGGLE, G(53), BT_NORMAL, nb_edge_zabton, 0, "~@Zabton#*", "~@Edge#Emboss"), \
        BT_BUTTON(54, "Zabton\nAdjust", nullptr, BTT_JUMP, G(54), "#+11120003", "~@Zabton#false")
// Key Drop greys on Border, Outline or Emboss, on Normal with Soft Edge, and with Fine Key.
#define KEYDROP_COND(p) p "@Edge#Border,Outline,Emboss", p "@Edge#Normal", p "@Soft Edge#true", p "@Fine Key#true"

ButtonDef bt_me_key_edge[] = {
    EDGE_TYPES,
    BT_ROW(49, "Key Drop", nullptr, BTT_TOGGLE, G(49), KEYDROP_FNS, 0, 0, "~@Key Drop#*", KEYDROP_COND("~")),
    BT_BUTTON(50, "8H Mode", nullptr, BTT_TOGGLE, G(50), "~@8H Mode#*"),
    BT_END,
};
// Key Drop and 8H Mode move to the Key Delay Mode page, together with Frame Delay.
// pc_me_key_edge_create picks this table for the models that edge2Model names.
ButtonDef bt_me_key_edge2[] = {
    EDGE_TYPES,
    BT_JUMPTO(49, "Key Delay\nMode", nullptr, G(49), "+11120004"),
    BT_END,
};
#undef EDGE_TYPES
#undef EDGE_SIDES
#undef EDGE_DROP
#undef EDGE_COND

// These are the Edge page's own items seen from one page below: ~3 is bank, key, Edge, so ~3@Key
// Drop here and ~@Key Drop on the Edge page are the same path, M/E-1@Key1@Edge@Key Drop for the
// first key.
ButtonDef bt_me_key_edge_keydelaymode[] = {
    BT_ROW(49, "Key Drop", "Key Delay Mode", BTT_TOGGLE, G(49), KEYDROP_FNS, 0, 0, "~3@Key Drop#*",
           KEYDROP_COND("~3")),
    BT_BUTTON(50, "Frame\nDelay", "Key Delay Mode", BTT_TOGGLE, G(50), "~3@Frame Delay#*"),
    BT_BUTTON(51, "8H Mode", nullptr, BTT_TOGGLE, G(51), "~3@8H Mode#*"),
    BT_END,
};
#undef KEYDROP_COND

// The pattern modifiers of a mask or matte page: buttons 33 to 37 with their grey-out slots.
#define MODIFIERS(F, ...)                                                                     \
    BT_ROW(33, "Position", nullptr, BTT_TOGGLE, G(33), F##_FNS, nb_mod_position, 0, "~@Position#*", __VA_ARGS__), \
        BT_ROW(34, "Multi", nullptr, BTT_TOGGLE, G(34), F##_FNS, nb_mod_multi, 0, "~@Multi#*", __VA_ARGS__),  \
        BT_ROW(35, "Aspect", nullptr, BTT_TOGGLE, G(35), F##_FNS, nb_mod_aspect, 0, "~@Aspect#*", __VA_ARGS__), \
        BT_ROW(36, "Angle", "Rotation", BTT_SELECT_CLEAR, G(36), F##_FNS, nb_mod_angle, 0, "~@Rotation#Angle", __VA_ARGS__), \
        BT_ROW(37, "Speed", "Rotation", BTT_SELECT_CLEAR, G(37), F##_FNS, nb_mod_speed, 0, "~@Rotation#Speed", __VA_ARGS__)

// The edge pattern is in use when the edge matte, the fill matte's mix pattern or the zabton
// pattern takes it.
#define EDGE_PTN_UNUSED                                                                      \
    "~@Edge Matte#!Mix Color", "~2@Type@Matte Adjust@Fill Matte#!Mix Color",                 \
        "~2@Type@Matte Adjust@Mix Pattern#!Edge Pattern", "~2@Edge@Zabton#false",             \
        "~2@Edge@Zabton Adjust@Zabton Pattern#!Edge Pattern"
#define NOT_MIX "~@Edge Matte#!Mix Color"
// With the edge matte on Flat Color the two colours grey, yet Mix Pattern Select and the modifiers
// may stay live: the fill matte or the zabton can be using the same edge pattern. Since that takes
// several slots together, these rows use bt_tly_edgeadj.
ButtonDef bt_me_key_edge_matteadj[] = {
    BT_ROW(17, "Flat Color", "Edge Matte", BTT_SELECT, G(17), BT_NORMAL, nb_edgematte_flat, 0, "~@Edge Matte#Flat Color"),
    BT_ROW(18, "Mix Color", "Edge Matte", BTT_SELECT, G(18), BT_NORMAL, nb_edgematte_mix, 0, "~@Edge Matte#Mix Color"),
    BT_BUTTON(19, "Color\nInvert", nullptr, BTT_TOGGLE, G(19), "~@Color Invert#*", NOT_MIX),
    BT_ROW(20, "Color 1", nullptr, BTT_KNOB_TARGET, G(20), BT_NORMAL, nb_color1, 0, nullptr, NOT_MIX),
    BT_ROW(21, "Color 2", nullptr, BTT_KNOB_TARGET, G(21), BT_NORMAL, nb_color2, 0, nullptr, NOT_MIX),
    BT_ROW(22, "Mix Pattern\nSelect", nullptr, BTT_JUMP, G(22), EDGEADJ_FNS, 0, 0, "#+11120002", EDGE_PTN_UNUSED),
    MODIFIERS(EDGEADJ, EDGE_PTN_UNUSED),
    BT_END,
};
#undef NOT_MIX
#undef EDGE_PTN_UNUSED

// Pattern Adjust greys on Mask Pattern; Pattern Select stays, and then leads to the Main Mask
// page.
ButtonDef bt_me_key_edge_zabtonadj[] = {
    BT_BUTTON(17, "Key Wipe", "Zabton Pattern", BTT_SELECT, G(17), "~@Zabton Pattern#Key Wipe"),
    BT_BUTTON(18, "Key Edge\nPattern", "Zabton Pattern", BTT_SELECT, G(18), "~@Zabton Pattern#Edge Pattern"),
    BT_BUTTON(19, "Mask\nPattern", "Zabton Pattern", BTT_SELECT, G(19), "~@Zabton Pattern#Mask Pattern"),
    BT_ROW(20, "Zabton\nColor", nullptr, BTT_KNOB_TARGET, G(20), BT_NORMAL, nb_zabton_color, 0, nullptr),
    BT_BUTTON(21, "Pattern\nSelect", nullptr, BTT_JUMP, G(21), "LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Select#*"),
    BT_BUTTON(22, "Pattern\nAdjust", nullptr, BTT_JUMP, G(22), "LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Adjust#*",
              "~@Zabton Pattern#Mask Pattern"),
    BT_END,
};

#define MASK_TYPE(...)                                                                               \
    BT_BUTTON(17, "Key Mask", "Mask Type", BTT_SELECT_CLEAR, G(17), "~@Mask Type#Key Mask"),         \
        BT_BUTTON(18, "Bkgd Mask", "Mask Type", BTT_SELECT_CLEAR, G(18), "~@Mask Type#Bkgd Mask")
// A box needs no pattern, so the pattern choice and its modifiers grey while it is the source.
#define BOX "~@Mask Source#Box"
ButtonDef bt_me_key_mainmask[] = {
    MASK_TYPE(),
    BT_ROW(19, "Box", "Mask Source", BTT_SELECT, G(19), BT_NORMAL, nb_mainmask_box, 0, "~@Mask Source#Box"),
    BT_ROW(20, "Pattern", "Mask Source", BTT_SELECT, G(20), BT_NORMAL, nb_mainmask_pattern, 0, "~@Mask Source#Pattern"),
    BT_BUTTON(21, "Mask\nInvert", nullptr, BTT_TOGGLE, G(21), "~@Mask Invert#*"),
    BT_BUTTON(22, "Mask Ptn\nSelect", nullptr, BTT_JUMP, G(22), "#+11130001", BOX),
    MODIFIERS(NORMAL, BOX),
    BT_END,
};
#undef BOX
#undef MODIFIERS

#define NO_TYPE "~@Mask Type#null"
// The source and invert buttons grey while Mask Type is null, that is with neither Key Mask nor
// Bkgd Mask chosen; the main mask has no such rule. Pattern Select greys for the utility bus
// instead, which takes no pattern.
ButtonDef bt_me_key_submask[] = {
    MASK_TYPE(),
    BT_ROW(19, "Wipe", "Mask Source", BTT_SELECT, G(19), BT_NORMAL, nb_submask_wipe, 0, "~@Mask Source#Wipe", NO_TYPE),
    BT_ROW(20, "Utility1\nBus", "Mask Source", BTT_SELECT, G(20), BT_NORMAL, nb_submask_utility, 0,
           "~@Mask Source#Utility1 Bus", NO_TYPE),
    BT_BUTTON(21, "Mask\nInvert", nullptr, BTT_TOGGLE, G(21), "~@Mask Invert#*", NO_TYPE),
    // The sub mask uses the bank's wipe pattern: the jump adds the bank offset only.
    BT_ROW(22, "Pattern\nSelect", nullptr, BTT_JUMP, G(22), SUBPTN_FNS, 0, 0, "#11510000",
           "~@Mask Source#Utility1 Bus"),
    BT_END,
};
#undef NO_TYPE
#undef MASK_TYPE

ButtonDef bt_me_key_videoproc[] = {
    BT_ROW(17, "Video\nProcess", nullptr, BTT_TOGGLE, G(17), BT_NORMAL, nb_videoproc, 0, "~@Video Process#*"),
    BT_BUTTON(18, "Unity", nullptr, BTT_EXECUTE, G(18), "~@Unity#*"),
    BT_END,
};

// ================================================================ page state and controllers

const char* const KeyType_TypeStr[6] = {"Luminance", "Linear", "Chroma", "Color Vector", "Wipe Pattern",
                                        "Key Wipe Pattern"};
// Last transition type reported for each of the two slots. Both are kept, because a report names
// one slot and the decision in me_key_fxuwipeadj_grayout needs the other as well.
char TransTypeStr[2][16];

namespace {
// The values are positions in KeyType_TypeStr and indexes into S.clean and S.position, and
// hasKeyPosition tests them as a range. A new type or a new order must be made in all of these
// places together.
enum { kLuminance = 0, kLinear = 1, kChroma = 2, kColorVector = 3, kWipePattern = 4, kKeyWipePattern = 5 };

// The key types whose clean mode and key position the switcher keeps: the Clean Mode and Key
// Position buttons grey for the others. From a page entry until the key's type tally the type
// is still the one last reported (another key's, maybe), and the buttons are not greyed yet:
// a touch or the knob column taken over then sends nothing for a type without the item.
bool hasCleanMode(int type) { return type == kLuminance || type == kLinear || type == kColorVector; }
bool hasKeyPosition(int type) { return type >= kLuminance && type <= kColorVector; }
// The position in these lists is the stored value: S.mixptn 1 is Edge Pattern, S.zabtonptn 2 is
// Mask Pattern, and the button handlers choose the target page by these numbers.
const char* const MatteAdj_MixPtnStr[2] = {"Key Wipe", "Edge Pattern"};
const char* const ZabtonAdj_ZabtonPtnStr[3] = {"Key Wipe", "Edge Pattern", "Mask Pattern"};

// One copy for all the key pages, not one per key. It outlives a page change, so each value holds
// the last tally until the new key reports its own.
MeKeyState S;
// Built by keyPath when a page is entered and then compared with each tally. The Clean Mode and
// Key Position paths end in @ and serve as prefixes for the type name; the others must match
// whole.
char KeyType_TypeCmd[CMD_LINE_SIZE], KeyType_CleanModeCmd[CMD_LINE_SIZE];
char KeyType_PositionCmd[CMD_LINE_SIZE], KeyFill_TypeCmd[CMD_LINE_SIZE];
char MatteAdj_MixPtnCmd[CMD_LINE_SIZE], ZabtonAdj_ZabtonPtnCmd[CMD_LINE_SIZE];
char EdgeEdgeCmd[CMD_LINE_SIZE], EdgeFineKeyCmd[CMD_LINE_SIZE];

// A page path from the page's bank and key names (whatever they are: an unknown name makes a
// path the daemon drops).
void keyPath(char* out, const char* below)
{
    // The size cannot be taken from a bare pointer, so each buffer passed in must hold
    // CMD_LINE_SIZE characters.
    snprintf(out, CMD_LINE_SIZE, "%s@%s@%s", me_tree_name(0), me_tree_name(1), below);
}

int indexOf(const char* const* names, int n, const char* text)
{
    for (int i = 0; i < n; ++i)
        if (strcmp(names[i], text) == 0)
            return i;
    // Callers take -1 as an unknown name and keep the last value, so what they store in S stays
    // usable as an index.
    return -1;
}

bool startsWith(const char* text, const char* head) { return strncmp(text, head, strlen(head)) == 0; }

// A page of the bank and key on screen.
void request(PageId id)
{
    // The ids in this code are in M/E-1 Key1 form; AddPageOffset changes the local copy to the
    // bank and key on screen before it is posted.
    AddPageOffset(&id);
    GL_CreatePage = id;
}

// A page of the bank on screen, whatever the key.
void requestOfBank(PageId id)
{
    // The key part of the id must stay as it is, so only the bank digit moves: 0x11510000 on M/E-3
    // (bank 2) becomes 0x13510000. Without a known bank the id is used unchanged, which is the
    // M/E-1 page.
    static const PageId kBankOffset[4] = {0, 0x1000000, 0x2000000, 0x3000000};
    const int bank = me_tree_bank();
    GL_CreatePage = id + (bank >= 0 ? kBankOffset[bank] : 0);
}

// ---- Type page.

void keytype_buttons()
{
    // The switcher keeps a Clean Mode and a Key Position for each type, but the page has a single
    // button for either. The stored values of the current type are therefore played back as LOCAL
    // tallies, the paths those two buttons listen to.
    char line[CMD_LINE_SIZE];
    snprintf(line, sizeof line, "LOCAL@M/E@Key@Type@Clean Mode#%s", Bool(S.clean[S.type]));
    SendDummyTally(line);
    snprintf(line, sizeof line, "LOCAL@M/E@Key@Type@Key Position#%s", Bool(S.position[S.type]));
    SendDummyTally(line);
}

// Binds the three knobs to the current type's items; with Linear on M/E-1 Key1, knob 1 gets
// M/E-1@Key1@Type@Key Position@H Phase@Linear. The numbers are the row ids, not the order in the
// table, where H Phase comes last with id 1. The pattern types have no such items and leave the
// knobs as they are.
void keytype_knob_assign()
{
    if (!hasKeyPosition(S.type))
        return;
    // The extra room is for the tail after the prefix; the longest, H Phase@Color Vector, has 20
    // characters.
    char path[CMD_LINE_SIZE + 32];
    const char* type = KeyType_TypeStr[S.type];
    snprintf(path, sizeof path, "%sH Phase@%s", KeyType_PositionCmd, type);
    NB_SetCommand(1, path);
    snprintf(path, sizeof path, "%sLeft@%s", KeyType_PositionCmd, type);
    NB_SetCommand(2, path);
    snprintf(path, sizeof path, "%sRight@%s", KeyType_PositionCmd, type);
    NB_SetCommand(3, path);
}

// All six types are subscribed at once, 12 commands each way, since the type may change while the
// page is up and its stored values must then be at hand. On leaving, the buffers still hold the
// paths built on entry, so the same items are removed that were added.
void keytype_subscriptions(const char* verb)
{
    for (const char* type : KeyType_TypeStr) {
        Net_SendCommandFormat("%s %s%s", verb, KeyType_CleanModeCmd, type);
        Net_SendCommandFormat("%s %s%s", verb, KeyType_PositionCmd, type);
    }
}

int pc_me_key_type_create(int on)
{
    if (!on) {
        keytype_subscriptions("remove");
        return 1;
    }
    // Entry lasts until the first Key Position tally of the current type. Meanwhile a type tally
    // does not play back the stored values, which may still belong to the key shown before; each
    // arriving tally shows its own value instead.
    S.entry = 1;
    keyPath(KeyType_TypeCmd, "Type@Key Type");
    keyPath(KeyType_CleanModeCmd, "Type@Clean Mode@");
    keyPath(KeyType_PositionCmd, "Type@Key Position@");
    keyPath(KeyFill_TypeCmd, "Type@Key Fill");
    keytype_subscriptions("add");
    // On this model the Wipe Pattern button is cut and Key Wipe Pattern is set to a fixed
    // rectangle.
    if (RefSwr_Qlx1444()) {
        BT_SetCutoff(21, 1);
        BT_SetPosition(22, 504, 272, 588, 337);
    }
    return 0;
}

void keytype_button38()
{
    // The caption follows what keytype_local does with a touch: a pattern page for the two pattern
    // types, else page 0x11110003. Where RefSwr_Qlx1444 is true the caption stays and the button
    // greys for the other types.
    const bool pattern = S.type == kWipePattern || S.type == kKeyWipePattern;
    if (RefSwr_Qlx1444()) {
        BT_SetCaption(38, "Pattern\nSelect");
        BT_SetDisable(38, pattern ? 0 : 1);
    } else {
        BT_SetCaption(38, pattern ? "Pattern\nSelect" : "Signal\nSelect");
    }
}

void keytype_tally(const char* path, const char* value)
{
    if (strcmp(path, KeyType_TypeCmd) == 0) {
        const int t = indexOf(KeyType_TypeStr, 6, value);
        if (t >= 0) {
            S.type = t;
            if (!S.entry)
                keytype_buttons();
        }
        // Runs for an unknown value too, and then uses the type kept so far.
        keytype_button38();
    }
    if (startsWith(path, KeyType_CleanModeCmd)) {
        const int t = indexOf(KeyType_TypeStr, 6, path + strlen(KeyType_CleanModeCmd));
        if (t >= 0) {
            // Values of all types are stored, but only the current type's reaches the button. Just
            // the first letter is tested: true sets the flag, anything else clears it.
            S.clean[t] = value[0] == 't' ? 1 : 0;
            if (t == S.type) {
                char line[CMD_LINE_SIZE];
                snprintf(line, sizeof line, "LOCAL@M/E@Key@Type@Clean Mode#%s", Bool(S.clean[t]));
                SendDummyTally(line);
            }
        }
    }
    if (startsWith(path, KeyType_PositionCmd)) {
        // What is left after the prefix must be exactly a type name. The knobs' own paths share
        // this prefix, but H Phase@Linear matches no name and gives -1, so a knob value cannot be
        // taken for the on/off state.
        const int t = indexOf(KeyType_TypeStr, 6, path + strlen(KeyType_PositionCmd));
        if (t >= 0) {
            S.position[t] = value[0] == 't' ? 1 : 0;
            if (t == S.type) {
                char line[CMD_LINE_SIZE];
                snprintf(line, sizeof line, "LOCAL@M/E@Key@Type@Key Position#%s", Bool(S.position[t]));
                SendDummyTally(line);
                // When the page opens with Key Position already holding the knobs, no touch comes
                // to bind them, so the first tally does it, provided the position is on.
                if (S.entry && S.position[t] && BT_GetKnobAssign() == 35)
                    keytype_knob_assign();
                // Cleared also when the position is off: from now on a change of type plays back
                // the stored pair.
                S.entry = 0;
            }
        }
    }
    if (strcmp(path, KeyFill_TypeCmd) == 0) {
        if (strcmp(value, "Key Bus") == 0)
            S.fill = 0;
        else if (strcmp(value, "Matte") == 0)
            S.fill = 1;
        else
            return;
        if (RefSwr_Qlx1444()) {
            BT_SetCaption(51, "Matte\nAdjust");
            BT_SetDisable(51, S.fill ? 0 : 1);
        } else {
            BT_SetCaption(51, S.fill ? "Matte\nAdjust" : "Signal\nSelect");
        }
    }
}

// A touch never changes S. It sends the opposite of the stored value, and the button follows when
// the tally comes back: with Clean Mode on for Linear, the command is put M/E-1@Key1@Type@Clean
// Mode@Linear#false, and the tally then sets S.clean[1] to 0.
void keytype_local(const char* path, long knobOnly)
{
    if (strcmp(path, "LOCAL@M/E@Key@Type@Clean Mode") == 0) {
        if (hasCleanMode(S.type))
            Net_SendCommandFormat("put %s%s#%s", KeyType_CleanModeCmd, KeyType_TypeStr[S.type],
                                  ToggleBool(S.clean[S.type]));
    } else if (strcmp(path, "LOCAL@M/E@Key@Type@Key Position") == 0) {
        // With knobOnly 1 the touch takes over the knobs without switching: no command goes out,
        // but the binding below is done in either case.
        if (knobOnly != 1 && hasKeyPosition(S.type))
            Net_SendCommandFormat("put %s%s#%s", KeyType_PositionCmd, KeyType_TypeStr[S.type],
                                  ToggleBool(S.position[S.type]));
        keytype_knob_assign();
    } else if (strcmp(path, "LOCAL@M/E@Key@Type@Pattern Select") == 0) {
        // The wipe pattern belongs to the bank, so its id gets no key offset; the key wipe pattern
        // belongs to the key on screen.
        if (S.type == kWipePattern)
            requestOfBank(0x11510000);
        else if (S.type == kKeyWipePattern)
            request(0x11160002);
        else
            request(0x11110003);
    } else if (strcmp(path, "LOCAL@M/E@Key@Key Fill@Adjust") == 0) {
        // Goes with the caption of button 51: Matte leads to Matte Adjust, Key Bus to page
        // 0x11110003.
        request(S.fill ? 0x11110002 : 0x11110003);
    }
}

int pc_me_key_type_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        if (!ax || !bx)
            break;
        // The LOCAL tallies handed on below reuse one static buffer: work on copies.
        char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
        qlx_strncpy(path, (const char*)ax, sizeof path);
        qlx_strncpy(value, (const char*)bx, sizeof value);
        keytype_tally(path, value);
        break;
    }
    case LMSG_BTNSEL:
        if (ax)
            keytype_local((const char*)ax, (long)cx);
        break;
    // A new knob column for button 35 starts with the table's LOCAL rows, so it has to be bound
    // again before the knobs can reach the current type's items.
    case LMSG_KNOBCREATE:
        if ((long)ax == 35)
            keytype_knob_assign();
        break;
    default: break;
    }
    return 0;
}

// ---- Chroma Adjust and Matte Adjust.

int pc_me_key_type_crkadj_create(int on)
{
    if (!on)
        return 1;
    if (RefSwr_Qlx1444())
        BT_SetCutoff(22, 1);
    return 0;
}

// For pages that need work only on entry.
int pc_none_proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

int pc_me_key_type_matteadj_create(int on)
{
    if (!on)
        return 1;
    keyPath(MatteAdj_MixPtnCmd, "Type@Matte Adjust@Mix Pattern");
    if (RefSwr_Qlx1444()) {
        // Only the two choice buttons go. Pattern Select and Pattern Adjust stay, and still follow
        // the last Mix Pattern tallied.
        BT_SetCutoff(33, 1);
        BT_SetCutoff(34, 1);
    }
    return 0;
}

int pc_me_key_type_matteadj_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (!ax || !bx)
        return 0;
    const char* path = (const char*)ax;
    if (type == MSG_TALLY && strcmp(path, MatteAdj_MixPtnCmd) == 0) {
        const int p = indexOf(MatteAdj_MixPtnStr, 2, (const char*)bx);
        if (p >= 0)
            S.mixptn = p;
    } else if (type == LMSG_BTNSEL) {
        // Edge Pattern (1) leads to the edge matte pages, 0x11120002 to select and 0x11120001 to
        // adjust; Key Wipe (0) leads to 0x11160002 and 0x11160001. S.mixptn follows the tally
        // alone, so a touch uses what was last reported.
        if (strcmp(path, "LOCAL@M/E@Key@Type@Matte Adjust@Pattern Select") == 0)
            request(S.mixptn == 1 ? 0x11120002 : 0x11160002);
        else if (strcmp(path, "LOCAL@M/E@Key@Type@Matte Adjust@Pattern Adjust") == 0)
            request(S.mixptn == 1 ? 0x11120001 : 0x11160001);
    }
    return 0;
}

// ---- Edge and its sub-pages.

bool edge2Model()
{
    return RefSwrIs(SWR_9444G_X | SWR_QLX1444);
}

int pc_me_key_edge_create(int on)
{
    if (!on)
        return 1;
    keyPath(EdgeEdgeCmd, "Edge@Edge");
    keyPath(EdgeFineKeyCmd, "Edge@Fine Key");
    // The page row names bt_me_key_edge for every model, so the right layout is set here at run
    // time. It must come before the calls below, which change single buttons of the layout on
    // screen by id.
    BT_Create(edge2Model() ? bt_me_key_edge2 : bt_me_key_edge, 0);
    if (RefSwr_Qlx1444()) {
        // With Utility1 Bus cut there is no edge fill left to choose, so the group and caption of
        // the Matte button are changed to suit a lone button.
        BT_SetCutoff(36, 1);
        BT_SetGroup(37, "");
        BT_SetCaption(37, "Edge Matte");
    }
    return 0;
}

int pc_me_key_edge_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // Other models rely on the table's grey-out slots alone; here Fine Key must grey Zabton as
    // well, which row 53 does not watch.
    if (type != MSG_TALLY || !RefSwr_Qlx1444() || !ax || !bx)
        return 0;
    const char* path = (const char*)ax;
    const char* value = (const char*)bx;
    // Zabton is missing while the key runs Fine Key or Emboss.
    if (strcmp(path, EdgeFineKeyCmd) == 0) {
        if (strcmp(value, "true") == 0) {
            BT_SetDisable(53, 1);
            S.FineKeyActive = 1;
        } else {
            // Fine Key and Emboss can each hold Zabton back, so the end of one frees it only if
            // the other is off. With both on, Fine Key going false leaves button 53 grey until
            // Edge leaves Emboss.
            S.FineKeyActive = 0;
            if (!S.EmbossActive)
                BT_SetDisable(53, 0);
        }
    } else if (strcmp(path, EdgeEdgeCmd) == 0) {
        if (strcmp(value, "Emboss") == 0) {
            // The button is not greyed from here, as row 53 has Emboss as its own grey value. The
            // flag is for the Fine Key branch.
            S.EmbossActive = 1;
        } else {
            S.EmbossActive = 0;
            if (!S.FineKeyActive)
                BT_SetDisable(53, 0);
        }
    }
    return 0;
}

int pc_me_key_edge_matteadj_create(int on)
{
    if (!on)
        return 1;
    const int key = me_tree_key();
    // Key indexes 2 and 3 are Key3 and Key4. They keep only the pattern here: both matte types,
    // the invert and the two colours are cut, and button 22 is named Pattern Select. The modifiers
    // 33 to 37 stay.
    if (RefSwr_Qlx1444() && (key == 2 || key == 3)) {
        for (int id = 17; id <= 21; ++id)
            BT_SetCutoff(id, 1);
        BT_SetCaption(22, "Pattern\nSelect");
    }
    return 0;
}

int pc_me_key_edge_zabtonadj_create(int on)
{
    if (!on)
        return 1;
    keyPath(ZabtonAdj_ZabtonPtnCmd, "Edge@Zabton Adjust@Zabton Pattern");
    return 0;
}

int pc_me_key_edge_zabtonadj_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (!ax || !bx)
        return 0;
    const char* path = (const char*)ax;
    // Indexed by S.zabtonptn, 0 to 2; an unknown name is dropped below before it is stored. Mask
    // Pattern has the same target in both tables, the Main Mask page, where the pattern and its
    // modifiers stand together.
    static const PageId kSelect[3] = {0x11160002, 0x11120002, 0x11130000};
    static const PageId kAdjust[3] = {0x11160001, 0x11120001, 0x11130000};
    if (type == MSG_TALLY && strcmp(path, ZabtonAdj_ZabtonPtnCmd) == 0) {
        const int p = indexOf(ZabtonAdj_ZabtonPtnStr, 3, (const char*)bx);
        if (p >= 0)
            S.zabtonptn = p;
    } else if (type == LMSG_BTNSEL) {
        if (strcmp(path, "LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Select") == 0)
            request(kSelect[S.zabtonptn]);
        else if (strcmp(path, "LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Adjust") == 0)
            request(kAdjust[S.zabtonptn]);
    }
    return 0;
}
}  // namespace

ProcDef pc_me_key_type = {pc_me_key_type_proc, pc_me_key_type_create};
ProcDef pc_me_key_type_crkadj = {pc_none_proc, pc_me_key_type_crkadj_create};
ProcDef pc_me_key_type_matteadj = {pc_me_key_type_matteadj_proc, pc_me_key_type_matteadj_create};
ProcDef pc_me_key_edge = {pc_me_key_edge_proc, pc_me_key_edge_create};
ProcDef pc_me_key_edge_matteadj = {pc_none_proc, pc_me_key_edge_matteadj_create};
ProcDef pc_me_key_edge_zabtonadj = {pc_me_key_edge_zabtonadj_proc, pc_me_key_edge_zabtonadj_create};

const MeKeyState& MeKey_State() { return S; }

void MeKey_ResetState()
{
    S = MeKeyState{};
    // The transition types lie outside the struct and have to be cleared on their own.
    memset(TransTypeStr, 0, sizeof TransTypeStr);
}

// Button 22 of the page on screen is live while either slot holds FXU Wipe. With FXU Wipe in slot
// 0 and another type in slot 1 it is on; a later report of another type for slot 0 greys it. On
// the models and keys turned away first, the button is left alone and nothing is stored.
void me_key_fxuwipeadj_grayout(int slot, const char* type)
{
    if (RefSwrIs(SWR_9444G_X))
        return;
    if (RefSwr_Qlx1444() && (me_tree_key() == 0 || me_tree_key() == 1))
        return;
    if (slot < 0 || slot > 1 || !type)
        return;
    qlx_strncpy(TransTypeStr[slot], type, sizeof TransTypeStr[slot]);
    const bool fxu = strcmp(TransTypeStr[0], "FXU Wipe") == 0 || strcmp(TransTypeStr[1], "FXU Wipe") == 0;
    BT_SetDisable(22, fxu ? 0 : 1);
}

// ================================================================ page rows

namespace {
// The twelve pages of one key, in their M/E-1 Key1 form.
struct KeyPageFamily {
    // The id for M/E-1 Key1; keyPageRow adds the offset of the bank and key.
    PageId id;
    const char* names[3];  // below bank and key
    int tab;               // lit bottom tab
    PageId parent;         // 0 on a main page
    void* buttons;         // null: a pattern selector page
    // Must be set where buttons is null, since keyPageRow then passes it on without a test.
    PtnSelectDef* selector;
    // Null when the page needs no controller; the row then gets no OBJ_PC slot.
    ProcDef* proc;
};
const KeyPageFamily kFamilies[] = {
    {0x11110000, {"Type"}, 1, 0, bt_me_key_type, nullptr, &pc_me_key_type},
    {0x11110001, {"Type", "Chroma Adjust"}, 1, 0x11110000, bt_me_key_type_crkadj, nullptr, &pc_me_key_type_crkadj},
    {0x11110002, {"Type", "Matte Adjust"}, 1, 0x11110000, bt_me_key_type_matteadj, nullptr, &pc_me_key_type_matteadj},
    {0x11120000, {"Edge"}, 2, 0, bt_me_key_edge, nullptr, &pc_me_key_edge},
    {0x11120001, {"Edge", "Matte Adjust"}, 2, 0x11120000, bt_me_key_edge_matteadj, nullptr, &pc_me_key_edge_matteadj},
    {0x11120002, {"Edge", "Matte Adjust", "Mix Ptn Select"}, 2, 0x11120001, nullptr,
     &ps_me_key_edge_matteadj_mixptnsel, nullptr},
    {0x11120003, {"Edge", "Zabton Adjust"}, 2, 0x11120000, bt_me_key_edge_zabtonadj, nullptr, &pc_me_key_edge_zabtonadj},
    {0x11120004, {"Edge", "Key Delay Mode"}, 2, 0x11120000, bt_me_key_edge_keydelaymode, nullptr, nullptr},
    {0x11130000, {"Main Mask"}, 3, 0, bt_me_key_mainmask, nullptr, nullptr},
    {0x11130001, {"Main Mask", "Mask Ptn Select"}, 3, 0x11130000, nullptr, &ps_me_key_mainmask_maskptnsel, nullptr},
    {0x11140000, {"Sub Mask"}, 4, 0, bt_me_key_submask, nullptr, nullptr},
    {0x11170000, {"Video Process"}, 7, 0, bt_me_key_videoproc, nullptr, nullptr},
};
constexpr int kFamilyCount = sizeof kFamilies / sizeof kFamilies[0];

// 4 banks, 4 keys and 12 families give 192, which is exactly the three blocks of 64 at the end. A
// thirteenth family would give 208: the array then needs 16 more rows before the end mark, else
// the last ones are left out.
constexpr int kRowCount = ME_BANKS * ME_KEYS * kFamilyCount;

// Row n: bank n / 48, key n / 12 % 4, family n % 12.
PageRecord keyPageRow(int n)
{
    // Row 61 is bank 61 / 48 = 1, key 61 / 12 % 4 = 1 and family 61 % 12 = 1: Chroma Adjust of
    // M/E-2 Key2. A number past the last row is not found and gives the end mark, which is how
    // keyPageRow(kRowCount) closes the table.
    MeCell c;
    if (!MeWalk_Find({1, ME_BANKS, ME_KEYS, kFamilyCount, nullptr}, n, &c))
        return PAGE_ROWS_END;
    const KeyPageFamily& f = kFamilies[c.family];
    PageRowMaker r(f.id + c.offset);
    r.name(MeBankNames[c.bank]).name(MeKeyName(c.bank, c.key)).names(f.names, 3);
    // The parent is passed in M/E-1 Key1 form with the cell's offset beside it. The key index
    // counts from 0 but its frame slot from 1, hence the added 1; the family's tab already counts
    // from 1.
    r.base(f.parent, c.offset).slot(OBJ_VF, me_frame_vf(c.bank), c.key + 1).slot(OBJ_HF, hf_me_key, f.tab);
    if (f.buttons)
        r.slot(OBJ_BT, f.buttons);
    else
        r.slot(OBJ_PS, f.selector);
    r.slot(OBJ_NB, nb_non);
    // A selector page has neither a button table nor the key status slot.
    if (f.buttons)
        r.slot(OBJ_ST, st_me_key);
    if (f.proc)
        r.slot(OBJ_PC, f.proc);
    return r.done();
}
}  // namespace

// 192 rows and the end mark.
const PageRecord PageRows_MeKey[] = {PAGE_ROWS64(keyPageRow, 0), PAGE_ROWS64(keyPageRow, 64),
                                     PAGE_ROWS64(keyPageRow, 128), keyPageRow(kRowCount)};
