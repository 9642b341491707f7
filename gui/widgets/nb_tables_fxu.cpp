// Knob sets of the effects-unit Edge, Video Modify, Input/Output and Light/Trail buttons.
// Paths follow the daemon's menu rows; ranges are the display ranges of the items' scalings.
#include "widgets/nb_tables.h"

// Describes the knob column for pages of effects-unit buttons: constant tables with one row per
// knob, holding place, caption, format, range and value path. A page hands the table that fits its
// current state to NB_Create, which replaces the whole column. Most sets exist in several variants
// with the same paths, and the variants differ in their ranges or in a knob that is left out.
// Every table stays within the ten knobs of NB_MAX and closes with a row of id 0; without that row
// the reader would run on into other memory.
const KnobDef nb_fxu_edge_bordercrop_border1[] = {
    {0x01, "H", 2, -8, 8, "~@Border@H", 0},
    {0x02, "V", 2, -6, 6, "~@Border@V", 0},
    {0x03, "All", 2, -8, 8, "~@Border@All", 0},
    {0x04, "Density", 2, 0, 100, "~@Border@Density", 0},
    {0x11, "Top", 2, -6, 6, "~@Border@Top", 0},
    {0x12, "Left", 2, -8, 8, "~@Border@Left", 0},
    {0x13, "Right", 2, -8, 8, "~@Border@Right", 0},
    {0x14, "Bottom", 2, -6, 6, "~@Border@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Same rows as border1, with the vertical limits cut from 6 to 4.5. 8 to 6 is 4:3 and 8 to 4.5 is
// 16:9, the pairs that the sd43 and sd169 drop shadow tables carry by name. V, Top and Bottom must
// change together, because all three are vertical.
const KnobDef nb_fxu_edge_bordercrop_border2[] = {
    {0x01, "H", 2, -8, 8, "~@Border@H", 0},
    {0x02, "V", 2, -4.5, 4.5, "~@Border@V", 0},
    {0x03, "All", 2, -8, 8, "~@Border@All", 0},
    {0x04, "Density", 2, 0, 100, "~@Border@Density", 0},
    {0x11, "Top", 2, -4.5, 4.5, "~@Border@Top", 0},
    {0x12, "Left", 2, -8, 8, "~@Border@Left", 0},
    {0x13, "Right", 2, -8, 8, "~@Border@Right", 0},
    {0x14, "Bottom", 2, -4.5, 4.5, "~@Border@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The wide 4:3 variant: 24 to 18, three times the limits of border1. Density is a percentage and
// keeps 0 to 100 in all four variants.
const KnobDef nb_fxu_edge_bordercrop_border3[] = {
    {0x01, "H", 2, -24, 24, "~@Border@H", 0},
    {0x02, "V", 2, -18, 18, "~@Border@V", 0},
    {0x03, "All", 2, -24, 24, "~@Border@All", 0},
    {0x04, "Density", 2, 0, 100, "~@Border@Density", 0},
    {0x11, "Top", 2, -18, 18, "~@Border@Top", 0},
    {0x12, "Left", 2, -24, 24, "~@Border@Left", 0},
    {0x13, "Right", 2, -24, 24, "~@Border@Right", 0},
    {0x14, "Bottom", 2, -18, 18, "~@Border@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The wide 16:9 variant: 32 to 18. The vertical limit equals border3, so the two differ in H, All,
// Left and Right alone. All follows the horizontal range and can therefore be turned further than
// V.
const KnobDef nb_fxu_edge_bordercrop_border4[] = {
    {0x01, "H", 2, -32, 32, "~@Border@H", 0},
    {0x02, "V", 2, -18, 18, "~@Border@V", 0},
    {0x03, "All", 2, -32, 32, "~@Border@All", 0},
    {0x04, "Density", 2, 0, 100, "~@Border@Density", 0},
    {0x11, "Top", 2, -18, 18, "~@Border@Top", 0},
    {0x12, "Left", 2, -32, 32, "~@Border@Left", 0},
    {0x13, "Right", 2, -32, 32, "~@Border@Right", 0},
    {0x14, "Bottom", 2, -18, 18, "~@Border@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Limits are half those of the border set: 4 and 3 against 8 and 6. There is no Density knob, so
// places 4 and 5 of the first layer stay empty. The side knobs still start at 0x11, which is layer
// 1, place 1 (0x11 >> 4 = 1, 0x11 & 15 = 1), and so appear when the title steps to the second
// layer.
const KnobDef nb_fxu_edge_bordercrop_crop1[] = {
    {0x01, "H", 2, -4, 4, "~@Crop@H", 0},
    {0x02, "V", 2, -3, 3, "~@Crop@V", 0},
    {0x03, "All", 2, -4, 4, "~@Crop@All", 0},
    {0x11, "Top", 2, -3, 3, "~@Crop@Top", 0},
    {0x12, "Left", 2, -4, 4, "~@Crop@Left", 0},
    {0x13, "Right", 2, -4, 4, "~@Crop@Right", 0},
    {0x14, "Bottom", 2, -3, 3, "~@Crop@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// 16:9 form of crop1: the vertical limit is 4 * 9 / 16 = 2.25. Format 2 shows two decimals, so
// this limit can be displayed without rounding.
const KnobDef nb_fxu_edge_bordercrop_crop2[] = {
    {0x01, "H", 2, -4, 4, "~@Crop@H", 0},
    {0x02, "V", 2, -2.25, 2.25, "~@Crop@V", 0},
    {0x03, "All", 2, -4, 4, "~@Crop@All", 0},
    {0x11, "Top", 2, -2.25, 2.25, "~@Crop@Top", 0},
    {0x12, "Left", 2, -4, 4, "~@Crop@Left", 0},
    {0x13, "Right", 2, -4, 4, "~@Crop@Right", 0},
    {0x14, "Bottom", 2, -2.25, 2.25, "~@Crop@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Three times crop1: 12 across and 9 down, again 4:3.
const KnobDef nb_fxu_edge_bordercrop_crop3[] = {
    {0x01, "H", 2, -12, 12, "~@Crop@H", 0},
    {0x02, "V", 2, -9, 9, "~@Crop@V", 0},
    {0x03, "All", 2, -12, 12, "~@Crop@All", 0},
    {0x11, "Top", 2, -9, 9, "~@Crop@Top", 0},
    {0x12, "Left", 2, -12, 12, "~@Crop@Left", 0},
    {0x13, "Right", 2, -12, 12, "~@Crop@Right", 0},
    {0x14, "Bottom", 2, -9, 9, "~@Crop@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// 16 across and 9 down. Only the horizontal knobs and All differ from crop3.
const KnobDef nb_fxu_edge_bordercrop_crop4[] = {
    {0x01, "H", 2, -16, 16, "~@Crop@H", 0},
    {0x02, "V", 2, -9, 9, "~@Crop@V", 0},
    {0x03, "All", 2, -16, 16, "~@Crop@All", 0},
    {0x11, "Top", 2, -9, 9, "~@Crop@Top", 0},
    {0x12, "Left", 2, -16, 16, "~@Crop@Left", 0},
    {0x13, "Right", 2, -16, 16, "~@Crop@Right", 0},
    {0x14, "Bottom", 2, -9, 9, "~@Crop@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Only the two centre knobs depend on the picture shape; Size and Aspect keep their percentage
// ranges in all four variants. Aspect runs to both sides of 0, while Size starts at 0. The centre
// limits are those of the crop tables with the same number.
const KnobDef nb_fxu_vidmod_multimove_multimove1[] = {
    {0x01, "Center X", 2, -4, 4, "~@Multi Move@Center X", 0},
    {0x02, "Center Y", 2, -3, 3, "~@Multi Move@Center Y", 0},
    {0x03, "Size", 2, 0, 100, "~@Multi Move@Size", 0},
    {0x04, "Aspect", 2, -100, 100, "~@Multi Move@Aspect", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Center Y is limited to 2.25 for the 16:9 shape. The other three rows equal multimove1, so a
// change to one of them belongs in all four tables.
const KnobDef nb_fxu_vidmod_multimove_multimove2[] = {
    {0x01, "Center X", 2, -4, 4, "~@Multi Move@Center X", 0},
    {0x02, "Center Y", 2, -2.25, 2.25, "~@Multi Move@Center Y", 0},
    {0x03, "Size", 2, 0, 100, "~@Multi Move@Size", 0},
    {0x04, "Aspect", 2, -100, 100, "~@Multi Move@Aspect", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Centre limits of 12 and 9, the wide 4:3 shape.
const KnobDef nb_fxu_vidmod_multimove_multimove3[] = {
    {0x01, "Center X", 2, -12, 12, "~@Multi Move@Center X", 0},
    {0x02, "Center Y", 2, -9, 9, "~@Multi Move@Center Y", 0},
    {0x03, "Size", 2, 0, 100, "~@Multi Move@Size", 0},
    {0x04, "Aspect", 2, -100, 100, "~@Multi Move@Aspect", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Centre limits of 16 and 9, the wide 16:9 shape.
const KnobDef nb_fxu_vidmod_multimove_multimove4[] = {
    {0x01, "Center X", 2, -16, 16, "~@Multi Move@Center X", 0},
    {0x02, "Center Y", 2, -9, 9, "~@Multi Move@Center Y", 0},
    {0x03, "Size", 2, 0, 100, "~@Multi Move@Size", 0},
    {0x04, "Aspect", 2, -100, 100, "~@Multi Move@Aspect", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Here the table names spell out the picture format that other sets only number: sd4_3, sd16_9,
// hd4_3 and hd16_9 correspond to the endings 1, 2, 3 and 4 of the crop tables, with the same H and
// V limits. The set has no side knobs and fits in one layer.
const KnobDef nb_fxu_edge_bevelededge_sd4_3[] = {
    {0x01, "H", 2, -4, 4, "~@Beveled Edge@H", 0},
    {0x02, "V", 2, -3, 3, "~@Beveled Edge@V", 0},
    {0x03, "All", 2, -4, 4, "~@Beveled Edge@All", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// V stops at 2.25 where the 4:3 table allows 3; H and All are unchanged, since both SD shapes
// share the horizontal extent of 4.
const KnobDef nb_fxu_edge_bevelededge_sd16_9[] = {
    {0x01, "H", 2, -4, 4, "~@Beveled Edge@H", 0},
    {0x02, "V", 2, -2.25, 2.25, "~@Beveled Edge@V", 0},
    {0x03, "All", 2, -4, 4, "~@Beveled Edge@All", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// HD extents are three times the SD ones at 4:3: 4 * 3 = 12 and 3 * 3 = 9.
const KnobDef nb_fxu_edge_bevelededge_hd4_3[] = {
    {0x01, "H", 2, -12, 12, "~@Beveled Edge@H", 0},
    {0x02, "V", 2, -9, 9, "~@Beveled Edge@V", 0},
    {0x03, "All", 2, -12, 12, "~@Beveled Edge@All", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// At 16:9 the HD extents are four times the SD ones: 4 * 4 = 16 and 2.25 * 4 = 9. The factor
// differs from the 4:3 pair, so one table can't be derived from another with a single scale.
const KnobDef nb_fxu_edge_bevelededge_hd16_9[] = {
    {0x01, "H", 2, -16, 16, "~@Beveled Edge@H", 0},
    {0x02, "V", 2, -9, 9, "~@Beveled Edge@V", 0},
    {0x03, "All", 2, -16, 16, "~@Beveled Edge@All", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The places are those of the border set, but all ranges begin at 0, so these knobs can't go
// negative. The upper limits equal those of border1. Ids 0x11 to 0x14 put the four sides in the
// second layer, apart from the combined knobs.
const KnobDef nb_fxu_edge_artedge1[] = {
    {0x01, "H", 2, 0, 8, "~@Art Edge@H", 0},
    {0x02, "V", 2, 0, 6, "~@Art Edge@V", 0},
    {0x03, "All", 2, 0, 8, "~@Art Edge@All", 0},
    {0x04, "Density", 2, 0, 100, "~@Art Edge@Density", 0},
    {0x11, "Top", 2, 0, 6, "~@Art Edge@Top", 0},
    {0x12, "Left", 2, 0, 8, "~@Art Edge@Left", 0},
    {0x13, "Right", 2, 0, 8, "~@Art Edge@Right", 0},
    {0x14, "Bottom", 2, 0, 6, "~@Art Edge@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Vertical knobs end at 4.5; the rest equals artedge1.
const KnobDef nb_fxu_edge_artedge2[] = {
    {0x01, "H", 2, 0, 8, "~@Art Edge@H", 0},
    {0x02, "V", 2, 0, 4.5, "~@Art Edge@V", 0},
    {0x03, "All", 2, 0, 8, "~@Art Edge@All", 0},
    {0x04, "Density", 2, 0, 100, "~@Art Edge@Density", 0},
    {0x11, "Top", 2, 0, 4.5, "~@Art Edge@Top", 0},
    {0x12, "Left", 2, 0, 8, "~@Art Edge@Left", 0},
    {0x13, "Right", 2, 0, 8, "~@Art Edge@Right", 0},
    {0x14, "Bottom", 2, 0, 4.5, "~@Art Edge@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Upper limits of 24 and 18, as in border3.
const KnobDef nb_fxu_edge_artedge3[] = {
    {0x01, "H", 2, 0, 24, "~@Art Edge@H", 0},
    {0x02, "V", 2, 0, 18, "~@Art Edge@V", 0},
    {0x03, "All", 2, 0, 24, "~@Art Edge@All", 0},
    {0x04, "Density", 2, 0, 100, "~@Art Edge@Density", 0},
    {0x11, "Top", 2, 0, 18, "~@Art Edge@Top", 0},
    {0x12, "Left", 2, 0, 24, "~@Art Edge@Left", 0},
    {0x13, "Right", 2, 0, 24, "~@Art Edge@Right", 0},
    {0x14, "Bottom", 2, 0, 18, "~@Art Edge@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Upper limits of 32 and 18, as in border4. Rows for V, Top and Bottom are the same as in
// artedge3.
const KnobDef nb_fxu_edge_artedge4[] = {
    {0x01, "H", 2, 0, 32, "~@Art Edge@H", 0},
    {0x02, "V", 2, 0, 18, "~@Art Edge@V", 0},
    {0x03, "All", 2, 0, 32, "~@Art Edge@All", 0},
    {0x04, "Density", 2, 0, 100, "~@Art Edge@Density", 0},
    {0x11, "Top", 2, 0, 18, "~@Art Edge@Top", 0},
    {0x12, "Left", 2, 0, 32, "~@Art Edge@Left", 0},
    {0x13, "Right", 2, 0, 32, "~@Art Edge@Right", 0},
    {0x14, "Bottom", 2, 0, 18, "~@Art Edge@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The four sides and All fill places 1 to 5 of a single layer, so no second layer is needed. Ids
// therefore mean something else than in the Art Edge tables: 0x01 is Top here and H there. Code
// that sets a knob by id has to know which table is live. These ranges are signed, and their
// limits are half the Art Edge maxima.
const KnobDef nb_fxu_edge_artedge_position1[] = {
    {0x01, "Top", 2, -3, 3, "~@Edge Position@Top", 0},
    {0x02, "Left", 2, -4, 4, "~@Edge Position@Left", 0},
    {0x03, "Right", 2, -4, 4, "~@Edge Position@Right", 0},
    {0x04, "Bottom", 2, -3, 3, "~@Edge Position@Bottom", 0},
    {0x05, "All", 2, -4, 4, "~@Edge Position@All", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Top and Bottom are limited to 2.25; Left, Right and All keep the 4 of the first variant.
const KnobDef nb_fxu_edge_artedge_position2[] = {
    {0x01, "Top", 2, -2.25, 2.25, "~@Edge Position@Top", 0},
    {0x02, "Left", 2, -4, 4, "~@Edge Position@Left", 0},
    {0x03, "Right", 2, -4, 4, "~@Edge Position@Right", 0},
    {0x04, "Bottom", 2, -2.25, 2.25, "~@Edge Position@Bottom", 0},
    {0x05, "All", 2, -4, 4, "~@Edge Position@All", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// 9 for Top and Bottom, 12 for Left, Right and All.
const KnobDef nb_fxu_edge_artedge_position3[] = {
    {0x01, "Top", 2, -9, 9, "~@Edge Position@Top", 0},
    {0x02, "Left", 2, -12, 12, "~@Edge Position@Left", 0},
    {0x03, "Right", 2, -12, 12, "~@Edge Position@Right", 0},
    {0x04, "Bottom", 2, -9, 9, "~@Edge Position@Bottom", 0},
    {0x05, "All", 2, -12, 12, "~@Edge Position@All", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// 9 for Top and Bottom as in position3, 16 for Left, Right and All.
const KnobDef nb_fxu_edge_artedge_position4[] = {
    {0x01, "Top", 2, -9, 9, "~@Edge Position@Top", 0},
    {0x02, "Left", 2, -16, 16, "~@Edge Position@Left", 0},
    {0x03, "Right", 2, -16, 16, "~@Edge Position@Right", 0},
    {0x04, "Bottom", 2, -9, 9, "~@Edge Position@Bottom", 0},
    {0x05, "All", 2, -16, 16, "~@Edge Position@All", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The paths have one more step than those of the plain edge sets: the source name follows "Art
// Edge Source". H and V use the limits of the border tables with the same number. Soft is a
// percentage in every variant.
const KnobDef nb_fxu_edge_artedge_source_gradationmatte1[] = {
    {0x01, "H", 2, -8, 8, "~@Art Edge Source@Gradation Matte@H", 0},
    {0x02, "V", 2, -6, 6, "~@Art Edge Source@Gradation Matte@V", 0},
    {0x03, "Soft", 2, 0, 100, "~@Art Edge Source@Gradation Matte@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// 16:9 variant, V limited to 4.5.
const KnobDef nb_fxu_edge_artedge_source_gradationmatte2[] = {
    {0x01, "H", 2, -8, 8, "~@Art Edge Source@Gradation Matte@H", 0},
    {0x02, "V", 2, -4.5, 4.5, "~@Art Edge Source@Gradation Matte@V", 0},
    {0x03, "Soft", 2, 0, 100, "~@Art Edge Source@Gradation Matte@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide 4:3 variant, three times the first on H and V.
const KnobDef nb_fxu_edge_artedge_source_gradationmatte3[] = {
    {0x01, "H", 2, -24, 24, "~@Art Edge Source@Gradation Matte@H", 0},
    {0x02, "V", 2, -18, 18, "~@Art Edge Source@Gradation Matte@V", 0},
    {0x03, "Soft", 2, 0, 100, "~@Art Edge Source@Gradation Matte@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide 16:9 variant; H alone differs from gradationmatte3.
const KnobDef nb_fxu_edge_artedge_source_gradationmatte4[] = {
    {0x01, "H", 2, -32, 32, "~@Art Edge Source@Gradation Matte@H", 0},
    {0x02, "V", 2, -18, 18, "~@Art Edge Source@Gradation Matte@V", 0},
    {0x03, "Soft", 2, 0, 100, "~@Art Edge Source@Gradation Matte@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// This source has two softness values, so the single Soft knob of the gradation matte set is
// replaced by RBW Soft at place 3 and GRD Soft at place 4. The paths end in the same words as the
// captions; changing a caption changes only the display, while changing a path addresses another
// value.
const KnobDef nb_fxu_edge_artedge_source_rainbowgradation1[] = {
    {0x01, "H", 2, -8, 8, "~@Art Edge Source@Rainbow Gradation@H", 0},
    {0x02, "V", 2, -6, 6, "~@Art Edge Source@Rainbow Gradation@V", 0},
    {0x03, "RBW Soft", 2, 0, 100, "~@Art Edge Source@Rainbow Gradation@RBW Soft", 0},
    {0x04, "GRD Soft", 2, 0, 100, "~@Art Edge Source@Rainbow Gradation@GRD Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// V limited to 4.5, both softness rows as before.
const KnobDef nb_fxu_edge_artedge_source_rainbowgradation2[] = {
    {0x01, "H", 2, -8, 8, "~@Art Edge Source@Rainbow Gradation@H", 0},
    {0x02, "V", 2, -4.5, 4.5, "~@Art Edge Source@Rainbow Gradation@V", 0},
    {0x03, "RBW Soft", 2, 0, 100, "~@Art Edge Source@Rainbow Gradation@RBW Soft", 0},
    {0x04, "GRD Soft", 2, 0, 100, "~@Art Edge Source@Rainbow Gradation@GRD Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H and V limits of 24 and 18; the softness knobs are percentages and don't scale.
const KnobDef nb_fxu_edge_artedge_source_rainbowgradation3[] = {
    {0x01, "H", 2, -24, 24, "~@Art Edge Source@Rainbow Gradation@H", 0},
    {0x02, "V", 2, -18, 18, "~@Art Edge Source@Rainbow Gradation@V", 0},
    {0x03, "RBW Soft", 2, 0, 100, "~@Art Edge Source@Rainbow Gradation@RBW Soft", 0},
    {0x04, "GRD Soft", 2, 0, 100, "~@Art Edge Source@Rainbow Gradation@GRD Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H and V limits of 32 and 18.
const KnobDef nb_fxu_edge_artedge_source_rainbowgradation4[] = {
    {0x01, "H", 2, -32, 32, "~@Art Edge Source@Rainbow Gradation@H", 0},
    {0x02, "V", 2, -18, 18, "~@Art Edge Source@Rainbow Gradation@V", 0},
    {0x03, "RBW Soft", 2, 0, 100, "~@Art Edge Source@Rainbow Gradation@RBW Soft", 0},
    {0x04, "GRD Soft", 2, 0, 100, "~@Art Edge Source@Rainbow Gradation@GRD Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Variants 1 to 4 include Size All, variants 5 to 8 leave it out. Size All is a factor from 0 to
// 2, not a percentage, so 1.00 lies in the middle of its range. With it the set fills all five
// places of one layer.
const KnobDef nb_fxu_edge_flexshadow1[] = {
    {0x01, "H", 2, -8, 8, "~@Flex Shadow@H", 0},
    {0x02, "V", 2, -6, 6, "~@Flex Shadow@V", 0},
    {0x03, "Size All", 2, 0, 2, "~@Flex Shadow@Size All", 0},
    {0x04, "Soft", 2, 0, 100, "~@Flex Shadow@Soft", 0},
    {0x05, "Density", 2, 0, 100, "~@Flex Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// V limited to 4.5; with Size All.
const KnobDef nb_fxu_edge_flexshadow2[] = {
    {0x01, "H", 2, -8, 8, "~@Flex Shadow@H", 0},
    {0x02, "V", 2, -4.5, 4.5, "~@Flex Shadow@V", 0},
    {0x03, "Size All", 2, 0, 2, "~@Flex Shadow@Size All", 0},
    {0x04, "Soft", 2, 0, 100, "~@Flex Shadow@Soft", 0},
    {0x05, "Density", 2, 0, 100, "~@Flex Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H and V limits of 24 and 18; Size All stays at 0 to 2, because a factor doesn't depend on the
// picture size.
const KnobDef nb_fxu_edge_flexshadow3[] = {
    {0x01, "H", 2, -24, 24, "~@Flex Shadow@H", 0},
    {0x02, "V", 2, -18, 18, "~@Flex Shadow@V", 0},
    {0x03, "Size All", 2, 0, 2, "~@Flex Shadow@Size All", 0},
    {0x04, "Soft", 2, 0, 100, "~@Flex Shadow@Soft", 0},
    {0x05, "Density", 2, 0, 100, "~@Flex Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H and V limits of 32 and 18; the last variant with Size All.
const KnobDef nb_fxu_edge_flexshadow4[] = {
    {0x01, "H", 2, -32, 32, "~@Flex Shadow@H", 0},
    {0x02, "V", 2, -18, 18, "~@Flex Shadow@V", 0},
    {0x03, "Size All", 2, 0, 2, "~@Flex Shadow@Size All", 0},
    {0x04, "Soft", 2, 0, 100, "~@Flex Shadow@Soft", 0},
    {0x05, "Density", 2, 0, 100, "~@Flex Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Ranges of flexshadow1 without Size All. Soft and Density move up to close the gap: Soft is 0x03
// here and 0x04 there, Density 0x04 instead of 0x05. A call such as NB_SetVar(0x03, ...) would
// reach Size All in the first group and Soft in this one.
const KnobDef nb_fxu_edge_flexshadow5[] = {
    {0x01, "H", 2, -8, 8, "~@Flex Shadow@H", 0},
    {0x02, "V", 2, -6, 6, "~@Flex Shadow@V", 0},
    {0x03, "Soft", 2, 0, 100, "~@Flex Shadow@Soft", 0},
    {0x04, "Density", 2, 0, 100, "~@Flex Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// flexshadow2 without Size All.
const KnobDef nb_fxu_edge_flexshadow6[] = {
    {0x01, "H", 2, -8, 8, "~@Flex Shadow@H", 0},
    {0x02, "V", 2, -4.5, 4.5, "~@Flex Shadow@V", 0},
    {0x03, "Soft", 2, 0, 100, "~@Flex Shadow@Soft", 0},
    {0x04, "Density", 2, 0, 100, "~@Flex Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// flexshadow3 without Size All.
const KnobDef nb_fxu_edge_flexshadow7[] = {
    {0x01, "H", 2, -24, 24, "~@Flex Shadow@H", 0},
    {0x02, "V", 2, -18, 18, "~@Flex Shadow@V", 0},
    {0x03, "Soft", 2, 0, 100, "~@Flex Shadow@Soft", 0},
    {0x04, "Density", 2, 0, 100, "~@Flex Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// flexshadow4 without Size All. A range change in one of the tables 1 to 4 has to be repeated in
// the table numbered four higher.
const KnobDef nb_fxu_edge_flexshadow8[] = {
    {0x01, "H", 2, -32, 32, "~@Flex Shadow@H", 0},
    {0x02, "V", 2, -18, 18, "~@Flex Shadow@V", 0},
    {0x03, "Soft", 2, 0, 100, "~@Flex Shadow@Soft", 0},
    {0x04, "Density", 2, 0, 100, "~@Flex Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The captions carry the full "Axis Loc H" because the path item is named so as well; the step
// before it is "Axis Loc" again. The limits match the shadow's own H and V in the table with the
// same number.
const KnobDef nb_fxu_edge_flexshadow_axisloc1[] = {
    {0x01, "Axis Loc H", 2, -8, 8, "~@Axis Loc@Axis Loc H", 0},
    {0x02, "Axis Loc V", 2, -6, 6, "~@Axis Loc@Axis Loc V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Vertical limit of 4.5 for 16:9.
const KnobDef nb_fxu_edge_flexshadow_axisloc2[] = {
    {0x01, "Axis Loc H", 2, -8, 8, "~@Axis Loc@Axis Loc H", 0},
    {0x02, "Axis Loc V", 2, -4.5, 4.5, "~@Axis Loc@Axis Loc V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Limits of 24 and 18.
const KnobDef nb_fxu_edge_flexshadow_axisloc3[] = {
    {0x01, "Axis Loc H", 2, -24, 24, "~@Axis Loc@Axis Loc H", 0},
    {0x02, "Axis Loc V", 2, -18, 18, "~@Axis Loc@Axis Loc V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Limits of 32 and 18.
const KnobDef nb_fxu_edge_flexshadow_axisloc4[] = {
    {0x01, "Axis Loc H", 2, -32, 32, "~@Axis Loc@Axis Loc H", 0},
    {0x02, "Axis Loc V", 2, -18, 18, "~@Axis Loc@Axis Loc V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Sizes are factors and the other two rows percentages, so nothing here depends on the picture
// format and there is no set of four. Soft and Density go through "~@Size@", a different path from
// the knobs of the same caption in the Flex Shadow tables.
const KnobDef nb_fxu_edge_flexshadow_size1[] = {
    {0x01, "Size H", 2, 0, 2, "~@Size@Size H", 0},
    {0x02, "Size V", 2, 0, 2, "~@Size@Size V", 0},
    {0x03, "Size All", 2, 0, 2, "~@Size@Size All", 0},
    {0x04, "Soft", 2, 0, 100, "~@Size@Soft", 0},
    {0x05, "Density", 2, 0, 100, "~@Size@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Only the combined size is offered, without Size H and Size V. All three ids shift by two: Size
// All is 0x01 instead of 0x03, Soft 0x02 instead of 0x04, Density 0x03 instead of 0x05.
const KnobDef nb_fxu_edge_flexshadow_size2[] = {
    {0x01, "Size All", 2, 0, 2, "~@Size@Size All", 0},
    {0x02, "Soft", 2, 0, 100, "~@Size@Soft", 0},
    {0x03, "Density", 2, 0, 100, "~@Size@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The table name contains flexshadow, but the paths lead to "Drop Shadow", a separate menu row.
// There is no Soft knob in this set. The names state the format, which also shows how to read the
// numbered sets with limits of 8 and 6.
const KnobDef nb_fxu_edge_flexshadow_dropshadow_sd43[] = {
    {0x01, "H", 2, -8, 8, "~@Drop Shadow@H", 0},
    {0x02, "V", 2, -6, 6, "~@Drop Shadow@V", 0},
    {0x03, "Density", 2, 0, 100, "~@Drop Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// SD 16:9: 8 * 9 / 16 = 4.5 for V.
const KnobDef nb_fxu_edge_flexshadow_dropshadow_sd169[] = {
    {0x01, "H", 2, -8, 8, "~@Drop Shadow@H", 0},
    {0x02, "V", 2, -4.5, 4.5, "~@Drop Shadow@V", 0},
    {0x03, "Density", 2, 0, 100, "~@Drop Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// HD 4:3: 24 * 3 / 4 = 18 for V.
const KnobDef nb_fxu_edge_flexshadow_dropshadow_hd43[] = {
    {0x01, "H", 2, -24, 24, "~@Drop Shadow@H", 0},
    {0x02, "V", 2, -18, 18, "~@Drop Shadow@V", 0},
    {0x03, "Density", 2, 0, 100, "~@Drop Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// HD 16:9: 32 * 9 / 16 = 18, the same V limit as the 4:3 table, which leaves H as the only
// difference.
const KnobDef nb_fxu_edge_flexshadow_dropshadow_hd169[] = {
    {0x01, "H", 2, -32, 32, "~@Drop Shadow@H", 0},
    {0x02, "V", 2, -18, 18, "~@Drop Shadow@V", 0},
    {0x03, "Density", 2, 0, 100, "~@Drop Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Pattern differs from its neighbours: its path names a panel knob, so the value is kept in the
// column and the page receives it as LMSG_KNOBVAR instead of the daemon. It sits at place 5 to
// match Knob4, which counts from 0, and place 4 stays empty. The scale of 20 means twenty detents
// per pattern, so the span from 1 to 304 takes 303 * 20 = 6060 detents. Format 16 shows whole
// numbers.
const KnobDef nb_fxu_edge_wipecrop_positionsize1[] = {
    {0x01, "H", 2, -8, 8, "~@Position/Size@H", 0},
    {0x02, "V", 2, -6, 6, "~@Position/Size@V", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x05, "Pattern", 16, 1, 304, "Panel@Common@Knob4", 20},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// V limited to 4.5. The Pattern row has to stay equal in all four variants, or the choice of
// patterns would change with the picture format.
const KnobDef nb_fxu_edge_wipecrop_positionsize2[] = {
    {0x01, "H", 2, -8, 8, "~@Position/Size@H", 0},
    {0x02, "V", 2, -4.5, 4.5, "~@Position/Size@V", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x05, "Pattern", 16, 1, 304, "Panel@Common@Knob4", 20},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H and V limits of 24 and 18.
const KnobDef nb_fxu_edge_wipecrop_positionsize3[] = {
    {0x01, "H", 2, -24, 24, "~@Position/Size@H", 0},
    {0x02, "V", 2, -18, 18, "~@Position/Size@V", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x05, "Pattern", 16, 1, 304, "Panel@Common@Knob4", 20},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H and V limits of 32 and 18.
const KnobDef nb_fxu_edge_wipecrop_positionsize4[] = {
    {0x01, "H", 2, -32, 32, "~@Position/Size@H", 0},
    {0x02, "V", 2, -18, 18, "~@Position/Size@V", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x05, "Pattern", 16, 1, 304, "Panel@Common@Knob4", 20},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Looks like the wipe crop set but handles Pattern differently: the path starts with "~", so the
// value belongs to the daemon and the page gets no LMSG_KNOBVAR for it. The scale is 0 because it
// applies to panel knob paths only. The range ends at 24 instead of 304, and Soft takes the place
// that is free in the wipe crop set.
const KnobDef nb_fxu_edge_colormix_positionsize1[] = {
    {0x01, "H", 2, -8, 8, "~@Position/Size@H", 0},
    {0x02, "V", 2, -6, 6, "~@Position/Size@V", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Position/Size@Soft", 0},
    {0x05, "Pattern", 16, 1, 24, "~@Position/Size@Pattern", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// V limited to 4.5; Pattern remains 1 to 24.
const KnobDef nb_fxu_edge_colormix_positionsize2[] = {
    {0x01, "H", 2, -8, 8, "~@Position/Size@H", 0},
    {0x02, "V", 2, -4.5, 4.5, "~@Position/Size@V", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Position/Size@Soft", 0},
    {0x05, "Pattern", 16, 1, 24, "~@Position/Size@Pattern", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H and V limits of 24 and 18.
const KnobDef nb_fxu_edge_colormix_positionsize3[] = {
    {0x01, "H", 2, -24, 24, "~@Position/Size@H", 0},
    {0x02, "V", 2, -18, 18, "~@Position/Size@V", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Position/Size@Soft", 0},
    {0x05, "Pattern", 16, 1, 24, "~@Position/Size@Pattern", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H and V limits of 32 and 18.
const KnobDef nb_fxu_edge_colormix_positionsize4[] = {
    {0x01, "H", 2, -32, 32, "~@Position/Size@H", 0},
    {0x02, "V", 2, -18, 18, "~@Position/Size@V", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Position/Size@Soft", 0},
    {0x05, "Pattern", 16, 1, 24, "~@Position/Size@Pattern", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The captions say H and V, but the paths end in X and Y, unlike the other Position/Size sets.
// NB_GetKnob_info searches by caption, so it needs "H" to find the path ending in X. Pattern is
// held by the column at 30 detents per step. It starts at 21 in variants 1 to 4 and at 1 in
// variants 5 to 8; the span here is 283 * 30 = 8490 detents.
const KnobDef nb_fxu_videomodify_mask_positionsize1[] = {
    {0x01, "H", 2, -8, 8, "~@Position/Size@X", 0},
    {0x02, "V", 2, -6, 6, "~@Position/Size@Y", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Position/Size@Soft", 0},
    {0x05, "Pattern", 16, 21, 304, "Panel@Common@Knob4", 30},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// V limited to 4.5, Pattern from 21.
const KnobDef nb_fxu_videomodify_mask_positionsize2[] = {
    {0x01, "H", 2, -8, 8, "~@Position/Size@X", 0},
    {0x02, "V", 2, -4.5, 4.5, "~@Position/Size@Y", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Position/Size@Soft", 0},
    {0x05, "Pattern", 16, 21, 304, "Panel@Common@Knob4", 30},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H and V limits of 24 and 18, Pattern from 21.
const KnobDef nb_fxu_videomodify_mask_positionsize3[] = {
    {0x01, "H", 2, -24, 24, "~@Position/Size@X", 0},
    {0x02, "V", 2, -18, 18, "~@Position/Size@Y", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Position/Size@Soft", 0},
    {0x05, "Pattern", 16, 21, 304, "Panel@Common@Knob4", 30},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H and V limits of 32 and 18, Pattern from 21.
const KnobDef nb_fxu_videomodify_mask_positionsize4[] = {
    {0x01, "H", 2, -32, 32, "~@Position/Size@X", 0},
    {0x02, "V", 2, -18, 18, "~@Position/Size@Y", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Position/Size@Soft", 0},
    {0x05, "Pattern", 16, 21, 304, "Panel@Common@Knob4", 30},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Equal to positionsize1 except that Pattern starts at 1. The page has to pick between the two
// groups by the patterns it can accept, since the range is what keeps 1 to 20 out of reach in the
// first group.
const KnobDef nb_fxu_videomodify_mask_positionsize5[] = {
    {0x01, "H", 2, -8, 8, "~@Position/Size@X", 0},
    {0x02, "V", 2, -6, 6, "~@Position/Size@Y", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Position/Size@Soft", 0},
    {0x05, "Pattern", 16, 1, 304, "Panel@Common@Knob4", 30},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// positionsize2 with Pattern from 1.
const KnobDef nb_fxu_videomodify_mask_positionsize6[] = {
    {0x01, "H", 2, -8, 8, "~@Position/Size@X", 0},
    {0x02, "V", 2, -4.5, 4.5, "~@Position/Size@Y", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Position/Size@Soft", 0},
    {0x05, "Pattern", 16, 1, 304, "Panel@Common@Knob4", 30},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// positionsize3 with Pattern from 1.
const KnobDef nb_fxu_videomodify_mask_positionsize7[] = {
    {0x01, "H", 2, -24, 24, "~@Position/Size@X", 0},
    {0x02, "V", 2, -18, 18, "~@Position/Size@Y", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Position/Size@Soft", 0},
    {0x05, "Pattern", 16, 1, 304, "Panel@Common@Knob4", 30},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// positionsize4 with Pattern from 1. Lowering the minimum lengthens the full travel to 303 * 30 =
// 9090 detents.
const KnobDef nb_fxu_videomodify_mask_positionsize8[] = {
    {0x01, "H", 2, -32, 32, "~@Position/Size@X", 0},
    {0x02, "V", 2, -18, 18, "~@Position/Size@Y", 0},
    {0x03, "Size", 2, 0, 100, "~@Position/Size@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Position/Size@Soft", 0},
    {0x05, "Pattern", 16, 1, 304, "Panel@Common@Knob4", 30},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The Clip range isn't symmetric and its limits have decimals, so both ends need format 2 to be
// shown exactly. The picture format plays no part, and one table is enough.
const KnobDef nb_fxu_inout_videokey_frontkey[] = {
    {0x01, "Clip", 2, -7.3, 109.58, "~@Front Key@Ext Key@Clip", 0},
    {0x02, "Gain", 2, -100, 100, "~@Front Key@Ext Key@Gain", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Same ranges as the front key; the first step after the menu path is what separates the two keys.
// Both tables use the same ids and captions, so neither tells which key is shown.
const KnobDef nb_fxu_inout_videokey_backkey[] = {
    {0x01, "Clip", 2, -7.3, 109.58, "~@Back Key@Ext Key@Clip", 0},
    {0x02, "Gain", 2, -100, 100, "~@Back Key@Ext Key@Gain", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The light pattern sets come with and without Total Ambient; this is the one without. The pattern
// name is part of the path, so Light under "Plane" is addressed separately from Light under "Bar"
// or "Preset", though the ranges are the same.
const KnobDef nb_fxu_lighttrail_lighting_lightptn_plane1[] = {
    {0x01, "Light", 2, 0, 100, "~@Light Pattern@Plane@Light", 0},
    {0x02, "Ambient", 2, 0, 100, "~@Light Pattern@Plane@Ambient", 0},
    {0x03, "Shade", 2, 0, 100, "~@Light Pattern@Plane@Shade", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Adds Total Ambient at place 4 and leaves ids 0x01 to 0x03 as in plane1, so code that sets those
// knobs works with either table.
const KnobDef nb_fxu_lighttrail_lighting_lightptn_plane2[] = {
    {0x01, "Light", 2, 0, 100, "~@Light Pattern@Plane@Light", 0},
    {0x02, "Ambient", 2, 0, 100, "~@Light Pattern@Plane@Ambient", 0},
    {0x03, "Shade", 2, 0, 100, "~@Light Pattern@Plane@Shade", 0},
    {0x04, "Total Ambient", 2, 0, 100, "~@Light Pattern@Plane@Total Ambient", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Rows of plane1 under the "Bar" path.
const KnobDef nb_fxu_lighttrail_lighting_lightptn_bar1[] = {
    {0x01, "Light", 2, 0, 100, "~@Light Pattern@Bar@Light", 0},
    {0x02, "Ambient", 2, 0, 100, "~@Light Pattern@Bar@Ambient", 0},
    {0x03, "Shade", 2, 0, 100, "~@Light Pattern@Bar@Shade", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Rows of plane2 under the "Bar" path, with Total Ambient.
const KnobDef nb_fxu_lighttrail_lighting_lightptn_bar2[] = {
    {0x01, "Light", 2, 0, 100, "~@Light Pattern@Bar@Light", 0},
    {0x02, "Ambient", 2, 0, 100, "~@Light Pattern@Bar@Ambient", 0},
    {0x03, "Shade", 2, 0, 100, "~@Light Pattern@Bar@Shade", 0},
    {0x04, "Total Ambient", 2, 0, 100, "~@Light Pattern@Bar@Total Ambient", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The preset pattern has four tables instead of two, because Shade can be left out as well as
// Total Ambient. This one has Shade and no Total Ambient.
const KnobDef nb_fxu_lighttrail_lighting_lightptn_preset1[] = {
    {0x01, "Light", 2, 0, 100, "~@Light Pattern@Preset@Light", 0},
    {0x02, "Ambient", 2, 0, 100, "~@Light Pattern@Preset@Ambient", 0},
    {0x03, "Shade", 2, 0, 100, "~@Light Pattern@Preset@Shade", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Neither Shade nor Total Ambient.
const KnobDef nb_fxu_lighttrail_lighting_lightptn_preset2[] = {
    {0x01, "Light", 2, 0, 100, "~@Light Pattern@Preset@Light", 0},
    {0x02, "Ambient", 2, 0, 100, "~@Light Pattern@Preset@Ambient", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Both Shade at place 3 and Total Ambient at place 4.
const KnobDef nb_fxu_lighttrail_lighting_lightptn_preset3[] = {
    {0x01, "Light", 2, 0, 100, "~@Light Pattern@Preset@Light", 0},
    {0x02, "Ambient", 2, 0, 100, "~@Light Pattern@Preset@Ambient", 0},
    {0x03, "Shade", 2, 0, 100, "~@Light Pattern@Preset@Shade", 0},
    {0x04, "Total Ambient", 2, 0, 100, "~@Light Pattern@Preset@Total Ambient", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Total Ambient without Shade. It moves up to 0x03, the id that Shade has in preset1 and preset3,
// so the id alone doesn't tell which value a knob changes.
const KnobDef nb_fxu_lighttrail_lighting_lightptn_preset4[] = {
    {0x01, "Light", 2, 0, 100, "~@Light Pattern@Preset@Light", 0},
    {0x02, "Ambient", 2, 0, 100, "~@Light Pattern@Preset@Ambient", 0},
    {0x03, "Total Ambient", 2, 0, 100, "~@Light Pattern@Preset@Total Ambient", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Only Offset depends on the picture format; its limits follow the horizontal extents 4, 4, 12 and
// 16. Intensity, Width and Soft are percentages throughout.
const KnobDef nb_fxu_lighttrail_lighting_barlightmode1[] = {
    {0x01, "Intensity", 2, 0, 100, "~@Bar Light Mode@Intensity", 0},
    {0x02, "Offset", 2, -4, 4, "~@Bar Light Mode@Offset", 0},
    {0x03, "Width", 2, 0, 100, "~@Bar Light Mode@Width", 0},
    {0x04, "Soft", 2, 0, 100, "~@Bar Light Mode@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Equal to barlightmode1 row by row: both SD shapes share a horizontal extent of 4, and the set
// has no vertical knob. The copy keeps the numbering 1 to 4 in step with the other sets, so a
// change to one has to be made in the other.
const KnobDef nb_fxu_lighttrail_lighting_barlightmode2[] = {
    {0x01, "Intensity", 2, 0, 100, "~@Bar Light Mode@Intensity", 0},
    {0x02, "Offset", 2, -4, 4, "~@Bar Light Mode@Offset", 0},
    {0x03, "Width", 2, 0, 100, "~@Bar Light Mode@Width", 0},
    {0x04, "Soft", 2, 0, 100, "~@Bar Light Mode@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Offset up to 12, the horizontal extent of HD 4:3.
const KnobDef nb_fxu_lighttrail_lighting_barlightmode3[] = {
    {0x01, "Intensity", 2, 0, 100, "~@Bar Light Mode@Intensity", 0},
    {0x02, "Offset", 2, -12, 12, "~@Bar Light Mode@Offset", 0},
    {0x03, "Width", 2, 0, 100, "~@Bar Light Mode@Width", 0},
    {0x04, "Soft", 2, 0, 100, "~@Bar Light Mode@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Offset up to 16, the horizontal extent of HD 16:9.
const KnobDef nb_fxu_lighttrail_lighting_barlightmode4[] = {
    {0x01, "Intensity", 2, 0, 100, "~@Bar Light Mode@Intensity", 0},
    {0x02, "Offset", 2, -16, 16, "~@Bar Light Mode@Offset", 0},
    {0x03, "Width", 2, 0, 100, "~@Bar Light Mode@Width", 0},
    {0x04, "Soft", 2, 0, 100, "~@Bar Light Mode@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The numbering runs the other way here: variant 1 has the HD 16:9 extents (16 and 9) and variant
// 4 the SD 4:3 ones (4 and 3). An index that selects among the edge tables would pick the wrong
// range if it were used for this set. Angle has the same limits in all seven variants.
const KnobDef nb_fxu_light_lighting1[] = {
    {0x01, "X", 2, -16, 16, "~@Light Modify@X", 0},
    {0x02, "Y", 2, -9, 9, "~@Light Modify@Y", 0},
    {0x03, "Angle", 2, -8, 8, "~@Light Modify@Angle", 0},
    {0x04, "Width", 2, 0, 100, "~@Light Modify@Width", 0},
    {0x05, "Soft", 2, 0, 100, "~@Light Modify@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Extents of 12 and 9, which the beveled edge set calls hd4_3.
const KnobDef nb_fxu_light_lighting2[] = {
    {0x01, "X", 2, -12, 12, "~@Light Modify@X", 0},
    {0x02, "Y", 2, -9, 9, "~@Light Modify@Y", 0},
    {0x03, "Angle", 2, -8, 8, "~@Light Modify@Angle", 0},
    {0x04, "Width", 2, 0, 100, "~@Light Modify@Width", 0},
    {0x05, "Soft", 2, 0, 100, "~@Light Modify@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Extents of 4 and 2.25, which the beveled edge set calls sd16_9.
const KnobDef nb_fxu_light_lighting3[] = {
    {0x01, "X", 2, -4, 4, "~@Light Modify@X", 0},
    {0x02, "Y", 2, -2.25, 2.25, "~@Light Modify@Y", 0},
    {0x03, "Angle", 2, -8, 8, "~@Light Modify@Angle", 0},
    {0x04, "Width", 2, 0, 100, "~@Light Modify@Width", 0},
    {0x05, "Soft", 2, 0, 100, "~@Light Modify@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Extents of 4 and 3, which the beveled edge set calls sd4_3.
const KnobDef nb_fxu_light_lighting4[] = {
    {0x01, "X", 2, -4, 4, "~@Light Modify@X", 0},
    {0x02, "Y", 2, -3, 3, "~@Light Modify@Y", 0},
    {0x03, "Angle", 2, -8, 8, "~@Light Modify@Angle", 0},
    {0x04, "Width", 2, 0, 100, "~@Light Modify@Width", 0},
    {0x05, "Soft", 2, 0, 100, "~@Light Modify@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Variants 5 to 7 have no Y knob. The rest moves up one place: Angle is 0x02 here and 0x03 in
// variants 1 to 4. Without Y the shape matters only through X, so three tables cover the extents
// 16, 12 and 4.
const KnobDef nb_fxu_light_lighting5[] = {
    {0x01, "X", 2, -16, 16, "~@Light Modify@X", 0},
    {0x02, "Angle", 2, -8, 8, "~@Light Modify@Angle", 0},
    {0x03, "Width", 2, 0, 100, "~@Light Modify@Width", 0},
    {0x04, "Soft", 2, 0, 100, "~@Light Modify@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// X up to 12, without Y.
const KnobDef nb_fxu_light_lighting6[] = {
    {0x01, "X", 2, -12, 12, "~@Light Modify@X", 0},
    {0x02, "Angle", 2, -8, 8, "~@Light Modify@Angle", 0},
    {0x03, "Width", 2, 0, 100, "~@Light Modify@Width", 0},
    {0x04, "Soft", 2, 0, 100, "~@Light Modify@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// X up to 4, without Y; it fits both SD shapes, since they differ only vertically.
const KnobDef nb_fxu_light_lighting7[] = {
    {0x01, "X", 2, -4, 4, "~@Light Modify@X", 0},
    {0x02, "Angle", 2, -8, 8, "~@Light Modify@Angle", 0},
    {0x03, "Width", 2, 0, 100, "~@Light Modify@Width", 0},
    {0x04, "Soft", 2, 0, 100, "~@Light Modify@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Position has two ranges, this one and one four times as large in texture2. Size X and Size Y
// start at 0.5, so a size of zero can't be dialled in. Amp is signed.
const KnobDef nb_fxu_lighttrail_spotlighting_surfaceselect_texture1[] = {
    {0x01, "Pos X", 2, -8, 8, "~@Surface Select@Texture@Pos X", 0},
    {0x02, "Pos Y", 2, -6, 6, "~@Surface Select@Texture@Pos Y", 0},
    {0x03, "Size X", 2, 0.5, 16, "~@Surface Select@Texture@Size X", 0},
    {0x04, "Size Y", 2, 0.5, 16, "~@Surface Select@Texture@Size Y", 0},
    {0x05, "Amp", 2, -100, 100, "~@Surface Select@Texture@Amp", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Four times the position range: 8 * 4 = 32 and 6 * 4 = 24. Both tables keep 4:3, so the vertical
// limit is 24 and not the 18 of the other wide sets. Size and Amp are unchanged.
const KnobDef nb_fxu_lighttrail_spotlighting_surfaceselect_texture2[] = {
    {0x01, "Pos X", 2, -32, 32, "~@Surface Select@Texture@Pos X", 0},
    {0x02, "Pos Y", 2, -24, 24, "~@Surface Select@Texture@Pos Y", 0},
    {0x03, "Size X", 2, 0.5, 16, "~@Surface Select@Texture@Size X", 0},
    {0x04, "Size Y", 2, 0.5, 16, "~@Surface Select@Texture@Size Y", 0},
    {0x05, "Amp", 2, -100, 100, "~@Surface Select@Texture@Amp", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The spot light sets have two scales: 6 in this group and 24, four times as much, in the tables
// with wide ranges. X, Y and Z share one limit, so the picture shape has no influence. The path
// doesn't name the light; the menu path that replaces "~" has to tell the lights apart.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_spotmode_point1[] = {
    {0x01, "X", 2, -6, 6, "~@Spot Mode@Point@X", 0},
    {0x02, "Y", 2, -6, 6, "~@Spot Mode@Point@Y", 0},
    {0x03, "Z", 2, -6, 6, "~@Spot Mode@Point@Z", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The point set plus Longitude, under the "Line" path. Longitude keeps its limits of 8 in the wide
// variant too, as it isn't a distance.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_spotmode_line1[] = {
    {0x01, "X", 2, -6, 6, "~@Spot Mode@Line@X", 0},
    {0x02, "Y", 2, -6, 6, "~@Spot Mode@Line@Y", 0},
    {0x03, "Z", 2, -6, 6, "~@Spot Mode@Line@Z", 0},
    {0x04, "Longitude", 2, -8, 8, "~@Spot Mode@Line@Longitude", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Shape Ptn is held by the column and reaches the page as LMSG_KNOBVAR. Place 1 goes with Knob0,
// as place 5 goes with Knob4 in the pattern sets. With a range of 1 to 2 and one detent per unit,
// a single detent switches between the two shapes. The other four knobs use the daemon's paths.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_shape_angle1[] = {
    {0x01, "Shape Ptn", 16, 1, 2, "Panel@Common@Knob0", 1},
    {0x02, "Angle", 2, -8, 8, "~@Shape@Angle@Angle", 0},
    {0x03, "Size", 2, 0, 6, "~@Shape@Angle@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Shape@Angle@Soft", 0},
    {0x05, "Deform", 2, 0, 100, "~@Shape@Angle@Deform", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Speed takes the place of Angle and has the signed percentage range. Size, Soft and Deform look
// the same as in the angle table but go through "~@Shape@Speed@", so the two modes are addressed
// separately.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_shape_speed1[] = {
    {0x01, "Shape Ptn", 16, 1, 2, "Panel@Common@Knob0", 1},
    {0x02, "Speed", 2, -100, 100, "~@Shape@Speed@Speed", 0},
    {0x03, "Size", 2, 0, 6, "~@Shape@Speed@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Shape@Speed@Soft", 0},
    {0x05, "Deform", 2, 0, 100, "~@Shape@Speed@Deform", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// In the ring sets the ending gives both scale and content: 1 and 3 have the limit 6, 2 and 4 the
// limit 24, and only 1 and 2 have Radius. Offset is signed, while Radius begins at 0.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_ring_angle1[] = {
    {0x01, "Angle", 2, -8, 8, "~@Ring@Angle@Angle", 0},
    {0x02, "Offset", 2, -6, 6, "~@Ring@Angle@Offset", 0},
    {0x03, "Radius", 2, 0, 6, "~@Ring@Angle@Radius", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// ring_angle1 without Radius. As Radius is the last row, the ids of Angle and Offset stay the
// same.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_ring_angle3[] = {
    {0x01, "Angle", 2, -8, 8, "~@Ring@Angle@Angle", 0},
    {0x02, "Offset", 2, -6, 6, "~@Ring@Angle@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The ring set for speed mode: place 1 holds a signed Speed instead of Angle, and Offset and
// Radius go through the "Speed" path.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_ring_speed1[] = {
    {0x01, "Speed", 2, -100, 100, "~@Ring@Speed@Speed", 0},
    {0x02, "Offset", 2, -6, 6, "~@Ring@Speed@Offset", 0},
    {0x03, "Radius", 2, 0, 6, "~@Ring@Speed@Radius", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// ring_speed1 without Radius.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_ring_speed3[] = {
    {0x01, "Speed", 2, -100, 100, "~@Ring@Speed@Speed", 0},
    {0x02, "Offset", 2, -6, 6, "~@Ring@Speed@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide scale of the point set: 6 * 4 = 24 on all three axes.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_spotmode_point2[] = {
    {0x01, "X", 2, -24, 24, "~@Spot Mode@Point@X", 0},
    {0x02, "Y", 2, -24, 24, "~@Spot Mode@Point@Y", 0},
    {0x03, "Z", 2, -24, 24, "~@Spot Mode@Point@Z", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide scale of the line set. X, Y and Z grow to 24, Longitude does not.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_spotmode_line2[] = {
    {0x01, "X", 2, -24, 24, "~@Spot Mode@Line@X", 0},
    {0x02, "Y", 2, -24, 24, "~@Spot Mode@Line@Y", 0},
    {0x03, "Z", 2, -24, 24, "~@Spot Mode@Line@Z", 0},
    {0x04, "Longitude", 2, -8, 8, "~@Spot Mode@Line@Longitude", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide scale of shape_angle1; Size is the only row that differs, ending at 24 instead of 6.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_shape_angle2[] = {
    {0x01, "Shape Ptn", 16, 1, 2, "Panel@Common@Knob0", 1},
    {0x02, "Angle", 2, -8, 8, "~@Shape@Angle@Angle", 0},
    {0x03, "Size", 2, 0, 24, "~@Shape@Angle@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Shape@Angle@Soft", 0},
    {0x05, "Deform", 2, 0, 100, "~@Shape@Angle@Deform", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide scale of shape_speed1, again with Size as the only changed row.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_shape_speed2[] = {
    {0x01, "Shape Ptn", 16, 1, 2, "Panel@Common@Knob0", 1},
    {0x02, "Speed", 2, -100, 100, "~@Shape@Speed@Speed", 0},
    {0x03, "Size", 2, 0, 24, "~@Shape@Speed@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Shape@Speed@Soft", 0},
    {0x05, "Deform", 2, 0, 100, "~@Shape@Speed@Deform", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide scale with Radius: Offset and Radius reach 24, Angle is unchanged.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_ring_angle2[] = {
    {0x01, "Angle", 2, -8, 8, "~@Ring@Angle@Angle", 0},
    {0x02, "Offset", 2, -24, 24, "~@Ring@Angle@Offset", 0},
    {0x03, "Radius", 2, 0, 24, "~@Ring@Angle@Radius", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide scale without Radius.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_ring_angle4[] = {
    {0x01, "Angle", 2, -8, 8, "~@Ring@Angle@Angle", 0},
    {0x02, "Offset", 2, -24, 24, "~@Ring@Angle@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide scale with Radius in speed mode. Speed is a percentage and keeps its 100.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_ring_speed2[] = {
    {0x01, "Speed", 2, -100, 100, "~@Ring@Speed@Speed", 0},
    {0x02, "Offset", 2, -24, 24, "~@Ring@Speed@Offset", 0},
    {0x03, "Radius", 2, 0, 24, "~@Ring@Speed@Radius", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide scale without Radius in speed mode.
const KnobDef nb_fxu_lighttrail_spotlighting_light1_ring_speed4[] = {
    {0x01, "Speed", 2, -100, 100, "~@Ring@Speed@Speed", 0},
    {0x02, "Offset", 2, -24, 24, "~@Ring@Speed@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The tables for light 2 repeat those for light 1 row by row, paths included. Which light a knob
// changes therefore depends on the page's menu path and not on the table. A new range or caption
// has to be entered for all three lights, or the same knob would behave differently from light to
// light.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_spotmode_point1[] = {
    {0x01, "X", 2, -6, 6, "~@Spot Mode@Point@X", 0},
    {0x02, "Y", 2, -6, 6, "~@Spot Mode@Point@Y", 0},
    {0x03, "Z", 2, -6, 6, "~@Spot Mode@Point@Z", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Same rows as the line set of light 1, limit 6 on the axes.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_spotmode_line1[] = {
    {0x01, "X", 2, -6, 6, "~@Spot Mode@Line@X", 0},
    {0x02, "Y", 2, -6, 6, "~@Spot Mode@Line@Y", 0},
    {0x03, "Z", 2, -6, 6, "~@Spot Mode@Line@Z", 0},
    {0x04, "Longitude", 2, -8, 8, "~@Spot Mode@Line@Longitude", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Shape Ptn uses Knob0 for each light. The column holds one working value, so the page has to set
// the knob again with this light's shape when the table changes.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_shape_angle1[] = {
    {0x01, "Shape Ptn", 16, 1, 2, "Panel@Common@Knob0", 1},
    {0x02, "Angle", 2, -8, 8, "~@Shape@Angle@Angle", 0},
    {0x03, "Size", 2, 0, 6, "~@Shape@Angle@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Shape@Angle@Soft", 0},
    {0x05, "Deform", 2, 0, 100, "~@Shape@Angle@Deform", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Speed mode for light 2, Size up to 6.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_shape_speed1[] = {
    {0x01, "Shape Ptn", 16, 1, 2, "Panel@Common@Knob0", 1},
    {0x02, "Speed", 2, -100, 100, "~@Shape@Speed@Speed", 0},
    {0x03, "Size", 2, 0, 6, "~@Shape@Speed@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Shape@Speed@Soft", 0},
    {0x05, "Deform", 2, 0, 100, "~@Shape@Speed@Deform", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Ring in angle mode, small scale, with Radius.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_ring_angle1[] = {
    {0x01, "Angle", 2, -8, 8, "~@Ring@Angle@Angle", 0},
    {0x02, "Offset", 2, -6, 6, "~@Ring@Angle@Offset", 0},
    {0x03, "Radius", 2, 0, 6, "~@Ring@Angle@Radius", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Ring in angle mode, small scale; Radius is left out.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_ring_angle3[] = {
    {0x01, "Angle", 2, -8, 8, "~@Ring@Angle@Angle", 0},
    {0x02, "Offset", 2, -6, 6, "~@Ring@Angle@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Ring in speed mode, small scale, with Radius.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_ring_speed1[] = {
    {0x01, "Speed", 2, -100, 100, "~@Ring@Speed@Speed", 0},
    {0x02, "Offset", 2, -6, 6, "~@Ring@Speed@Offset", 0},
    {0x03, "Radius", 2, 0, 6, "~@Ring@Speed@Radius", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Ring in speed mode, small scale; Radius is left out.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_ring_speed3[] = {
    {0x01, "Speed", 2, -100, 100, "~@Ring@Speed@Speed", 0},
    {0x02, "Offset", 2, -6, 6, "~@Ring@Speed@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// From here on the tables of light 2 use the wide scale of 24.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_spotmode_point2[] = {
    {0x01, "X", 2, -24, 24, "~@Spot Mode@Point@X", 0},
    {0x02, "Y", 2, -24, 24, "~@Spot Mode@Point@Y", 0},
    {0x03, "Z", 2, -24, 24, "~@Spot Mode@Point@Z", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Axes up to 24, Longitude still within 8.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_spotmode_line2[] = {
    {0x01, "X", 2, -24, 24, "~@Spot Mode@Line@X", 0},
    {0x02, "Y", 2, -24, 24, "~@Spot Mode@Line@Y", 0},
    {0x03, "Z", 2, -24, 24, "~@Spot Mode@Line@Z", 0},
    {0x04, "Longitude", 2, -8, 8, "~@Spot Mode@Line@Longitude", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Size up to 24; the column-held Shape Ptn row doesn't change with the scale.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_shape_angle2[] = {
    {0x01, "Shape Ptn", 16, 1, 2, "Panel@Common@Knob0", 1},
    {0x02, "Angle", 2, -8, 8, "~@Shape@Angle@Angle", 0},
    {0x03, "Size", 2, 0, 24, "~@Shape@Angle@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Shape@Angle@Soft", 0},
    {0x05, "Deform", 2, 0, 100, "~@Shape@Angle@Deform", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Size up to 24 in speed mode.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_shape_speed2[] = {
    {0x01, "Shape Ptn", 16, 1, 2, "Panel@Common@Knob0", 1},
    {0x02, "Speed", 2, -100, 100, "~@Shape@Speed@Speed", 0},
    {0x03, "Size", 2, 0, 24, "~@Shape@Speed@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Shape@Speed@Soft", 0},
    {0x05, "Deform", 2, 0, 100, "~@Shape@Speed@Deform", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Offset and Radius up to 24.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_ring_angle2[] = {
    {0x01, "Angle", 2, -8, 8, "~@Ring@Angle@Angle", 0},
    {0x02, "Offset", 2, -24, 24, "~@Ring@Angle@Offset", 0},
    {0x03, "Radius", 2, 0, 24, "~@Ring@Angle@Radius", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Offset up to 24, no Radius.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_ring_angle4[] = {
    {0x01, "Angle", 2, -8, 8, "~@Ring@Angle@Angle", 0},
    {0x02, "Offset", 2, -24, 24, "~@Ring@Angle@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Speed mode with Offset and Radius up to 24.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_ring_speed2[] = {
    {0x01, "Speed", 2, -100, 100, "~@Ring@Speed@Speed", 0},
    {0x02, "Offset", 2, -24, 24, "~@Ring@Speed@Offset", 0},
    {0x03, "Radius", 2, 0, 24, "~@Ring@Speed@Radius", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Speed mode with Offset up to 24, no Radius.
const KnobDef nb_fxu_lighttrail_spotlighting_light2_ring_speed4[] = {
    {0x01, "Speed", 2, -100, 100, "~@Ring@Speed@Speed", 0},
    {0x02, "Offset", 2, -24, 24, "~@Ring@Speed@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Light 3 uses the same rows and order of tables as lights 1 and 2: first the small scale of 6,
// then the wide scale of 24.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_spotmode_point1[] = {
    {0x01, "X", 2, -6, 6, "~@Spot Mode@Point@X", 0},
    {0x02, "Y", 2, -6, 6, "~@Spot Mode@Point@Y", 0},
    {0x03, "Z", 2, -6, 6, "~@Spot Mode@Point@Z", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Small scale with Longitude at place 4.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_spotmode_line1[] = {
    {0x01, "X", 2, -6, 6, "~@Spot Mode@Line@X", 0},
    {0x02, "Y", 2, -6, 6, "~@Spot Mode@Line@Y", 0},
    {0x03, "Z", 2, -6, 6, "~@Spot Mode@Line@Z", 0},
    {0x04, "Longitude", 2, -8, 8, "~@Spot Mode@Line@Longitude", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Small scale in angle mode; Size ends at 6 and Shape Ptn again goes to the page rather than the
// daemon.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_shape_angle1[] = {
    {0x01, "Shape Ptn", 16, 1, 2, "Panel@Common@Knob0", 1},
    {0x02, "Angle", 2, -8, 8, "~@Shape@Angle@Angle", 0},
    {0x03, "Size", 2, 0, 6, "~@Shape@Angle@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Shape@Angle@Soft", 0},
    {0x05, "Deform", 2, 0, 100, "~@Shape@Angle@Deform", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Small scale in speed mode.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_shape_speed1[] = {
    {0x01, "Shape Ptn", 16, 1, 2, "Panel@Common@Knob0", 1},
    {0x02, "Speed", 2, -100, 100, "~@Shape@Speed@Speed", 0},
    {0x03, "Size", 2, 0, 6, "~@Shape@Speed@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Shape@Speed@Soft", 0},
    {0x05, "Deform", 2, 0, 100, "~@Shape@Speed@Deform", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Small scale with Radius, angle mode.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_ring_angle1[] = {
    {0x01, "Angle", 2, -8, 8, "~@Ring@Angle@Angle", 0},
    {0x02, "Offset", 2, -6, 6, "~@Ring@Angle@Offset", 0},
    {0x03, "Radius", 2, 0, 6, "~@Ring@Angle@Radius", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Small scale without Radius, angle mode.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_ring_angle3[] = {
    {0x01, "Angle", 2, -8, 8, "~@Ring@Angle@Angle", 0},
    {0x02, "Offset", 2, -6, 6, "~@Ring@Angle@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Small scale with Radius, speed mode.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_ring_speed1[] = {
    {0x01, "Speed", 2, -100, 100, "~@Ring@Speed@Speed", 0},
    {0x02, "Offset", 2, -6, 6, "~@Ring@Speed@Offset", 0},
    {0x03, "Radius", 2, 0, 6, "~@Ring@Speed@Radius", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Small scale without Radius, speed mode.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_ring_speed3[] = {
    {0x01, "Speed", 2, -100, 100, "~@Ring@Speed@Speed", 0},
    {0x02, "Offset", 2, -6, 6, "~@Ring@Speed@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Start of the wide scale for light 3.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_spotmode_point2[] = {
    {0x01, "X", 2, -24, 24, "~@Spot Mode@Point@X", 0},
    {0x02, "Y", 2, -24, 24, "~@Spot Mode@Point@Y", 0},
    {0x03, "Z", 2, -24, 24, "~@Spot Mode@Point@Z", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide axes; Longitude as in the small scale.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_spotmode_line2[] = {
    {0x01, "X", 2, -24, 24, "~@Spot Mode@Line@X", 0},
    {0x02, "Y", 2, -24, 24, "~@Spot Mode@Line@Y", 0},
    {0x03, "Z", 2, -24, 24, "~@Spot Mode@Line@Z", 0},
    {0x04, "Longitude", 2, -8, 8, "~@Spot Mode@Line@Longitude", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide Size range, angle mode.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_shape_angle2[] = {
    {0x01, "Shape Ptn", 16, 1, 2, "Panel@Common@Knob0", 1},
    {0x02, "Angle", 2, -8, 8, "~@Shape@Angle@Angle", 0},
    {0x03, "Size", 2, 0, 24, "~@Shape@Angle@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Shape@Angle@Soft", 0},
    {0x05, "Deform", 2, 0, 100, "~@Shape@Angle@Deform", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide Size range, speed mode.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_shape_speed2[] = {
    {0x01, "Shape Ptn", 16, 1, 2, "Panel@Common@Knob0", 1},
    {0x02, "Speed", 2, -100, 100, "~@Shape@Speed@Speed", 0},
    {0x03, "Size", 2, 0, 24, "~@Shape@Speed@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Shape@Speed@Soft", 0},
    {0x05, "Deform", 2, 0, 100, "~@Shape@Speed@Deform", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide scale with Radius, angle mode.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_ring_angle2[] = {
    {0x01, "Angle", 2, -8, 8, "~@Ring@Angle@Angle", 0},
    {0x02, "Offset", 2, -24, 24, "~@Ring@Angle@Offset", 0},
    {0x03, "Radius", 2, 0, 24, "~@Ring@Angle@Radius", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide scale without Radius, angle mode.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_ring_angle4[] = {
    {0x01, "Angle", 2, -8, 8, "~@Ring@Angle@Angle", 0},
    {0x02, "Offset", 2, -24, 24, "~@Ring@Angle@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide scale with Radius, speed mode.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_ring_speed2[] = {
    {0x01, "Speed", 2, -100, 100, "~@Ring@Speed@Speed", 0},
    {0x02, "Offset", 2, -24, 24, "~@Ring@Speed@Offset", 0},
    {0x03, "Radius", 2, 0, 24, "~@Ring@Speed@Radius", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Wide scale without Radius, speed mode. With only two knobs, the closing row of id 0 comes third
// and leaves places 3 to 5 empty.
const KnobDef nb_fxu_lighttrail_spotlighting_light3_ring_speed4[] = {
    {0x01, "Speed", 2, -100, 100, "~@Ring@Speed@Speed", 0},
    {0x02, "Offset", 2, -24, 24, "~@Ring@Speed@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
