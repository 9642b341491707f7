// Knob sets of the M/E key, processed-key, wipe, FXU wipe, misc and colour corrector buttons.
// Paths follow the daemon's menu rows; ranges are the display ranges of the items' scalings.
#include "widgets/nb_tables.h"

// Supplies the rows that describe a button's knobs: an id, a label, two display limits, the path
// of the edited item and some further numbers. It is plain data with nothing to run. Several sets
// often cover the same paths with other limits or fewer rows, so the choice of set is what fits
// the knobs to the current scaling. The arrays carry no count: a reader handed a bare pointer has
// only the closing row of zeros and null pointers to stop at, so that row must stay last in any
// edit.
const KnobDef nb_me_key_edge_edge_border1[] = {
    {0x01, "Width", 2, 0, 4, "~@Edge@Border@Width", 0},
    {0x02, "Density", 2, 0, 100, "~@Edge@Border@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Edits the same two items as the previous set, but Width runs to 8 instead of 4. Swapping the
// sets changes the span of the knob, not what it edits. A Width of 6 fits here and is out of range
// there, so the choice has to match the scaling in force.
const KnobDef nb_me_key_edge_edge_border1h[] = {
    {0x01, "Width", 2, 0, 8, "~@Edge@Border@Width", 0},
    {0x02, "Density", 2, 0, 100, "~@Edge@Border@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The single Width is split into four sides with a path of their own, and Density moves from id
// 0x02 to 0x05. An id has a meaning only together with its set: 0x02 is Left here and Density in
// the sets with one Width.
const KnobDef nb_me_key_edge_edge_border2[] = {
    {0x01, "Top", 2, 0, 4, "~@Edge@Border@Top", 0},
    {0x02, "Left", 2, 0, 4, "~@Edge@Border@Left", 0},
    {0x03, "Right", 2, 0, 4, "~@Edge@Border@Right", 0},
    {0x04, "Bottom", 2, 0, 4, "~@Edge@Border@Bottom", 0},
    {0x05, "Density", 2, 0, 100, "~@Edge@Border@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The four side limits double from 4 to 8, while Density keeps 0 to 100. A change to an id, label
// or path in the 4-wide set has to be repeated here, because both describe the same items.
const KnobDef nb_me_key_edge_edge_border2h[] = {
    {0x01, "Top", 2, 0, 8, "~@Edge@Border@Top", 0},
    {0x02, "Left", 2, 0, 8, "~@Edge@Border@Left", 0},
    {0x03, "Right", 2, 0, 8, "~@Edge@Border@Right", 0},
    {0x04, "Bottom", 2, 0, 8, "~@Edge@Border@Bottom", 0},
    {0x05, "Density", 2, 0, 100, "~@Edge@Border@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Width runs to 100 on the very path that the earlier sets limit to 4 or 8. A displayed 4 is full
// travel in the first set but only a twenty-fifth of the travel here, so displayed numbers cannot
// be carried from one set to another.
const KnobDef nb_me_key_edge_edge_border3[] = {
    {0x01, "Width", 2, 0, 100, "~@Edge@Border@Width", 0},
    {0x02, "Density", 2, 0, 100, "~@Edge@Border@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The outline sets match the border sets row for row, with Outline in place of Border in the path.
// Ids, labels and limits are the same, so the path alone tells which of the two a knob edits.
const KnobDef nb_me_key_edge_edge_outline1[] = {
    {0x01, "Width", 2, 0, 4, "~@Edge@Outline@Width", 0},
    {0x02, "Density", 2, 0, 100, "~@Edge@Outline@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_edge_edge_outline1h[] = {
    {0x01, "Width", 2, 0, 8, "~@Edge@Outline@Width", 0},
    {0x02, "Density", 2, 0, 100, "~@Edge@Outline@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The sides run Top, Left, Right, Bottom on ids 0x01 to 0x04, the same order as in the four-sided
// border sets, so a side stays on its knob when the user goes from border to outline.
const KnobDef nb_me_key_edge_edge_outline2[] = {
    {0x01, "Top", 2, 0, 4, "~@Edge@Outline@Top", 0},
    {0x02, "Left", 2, 0, 4, "~@Edge@Outline@Left", 0},
    {0x03, "Right", 2, 0, 4, "~@Edge@Outline@Right", 0},
    {0x04, "Bottom", 2, 0, 4, "~@Edge@Outline@Bottom", 0},
    {0x05, "Density", 2, 0, 100, "~@Edge@Outline@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_edge_edge_outline2h[] = {
    {0x01, "Top", 2, 0, 8, "~@Edge@Outline@Top", 0},
    {0x02, "Left", 2, 0, 8, "~@Edge@Outline@Left", 0},
    {0x03, "Right", 2, 0, 8, "~@Edge@Outline@Right", 0},
    {0x04, "Bottom", 2, 0, 8, "~@Edge@Outline@Bottom", 0},
    {0x05, "Density", 2, 0, 100, "~@Edge@Outline@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_edge_edge_outline3[] = {
    {0x01, "Width", 2, 0, 100, "~@Edge@Outline@Width", 0},
    {0x02, "Density", 2, 0, 100, "~@Edge@Outline@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Position stores its limits from high to low, 359.99 first and 180 second, so the first limit is
// not a minimum. A clamp written as max(first, min(second, v)) would fail: for 270 it takes
// min(180, 270) = 180 and then max(359.99, 180) = 359.99. Order the two limits before clamping.
const KnobDef nb_me_key_edge_edge_dropborder1[] = {
    {0x01, "Width", 2, 0, 4, "~@Edge@Drop Border@Width", 0},
    {0x02, "Position", 2, 359.99, 180, "~@Edge@Drop Border@Position", 0},
    {0x03, "Density", 2, 0, 100, "~@Edge@Drop Border@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_edge_edge_dropborder1h[] = {
    {0x01, "Width", 2, 0, 8, "~@Edge@Drop Border@Width", 0},
    {0x02, "Position", 2, 359.99, 180, "~@Edge@Drop Border@Position", 0},
    {0x03, "Density", 2, 0, 100, "~@Edge@Drop Border@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Position ends at 0 here instead of 180, which widens the span from 179.99 to 359.99 on the same
// path. A Position of 90 can be reached with this set but lies outside the one that ends at 180.
const KnobDef nb_me_key_edge_edge_dropborder2[] = {
    {0x01, "Width", 2, 0, 4, "~@Edge@Drop Border@Width", 0},
    {0x02, "Position", 2, 359.99, 0, "~@Edge@Drop Border@Position", 0},
    {0x03, "Density", 2, 0, 100, "~@Edge@Drop Border@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The four drop border sets combine two independent choices: Width up to 4 or 8, and Position
// ending at 180 or 0. This one is the pair 8 and 0.
const KnobDef nb_me_key_edge_edge_dropborder2h[] = {
    {0x01, "Width", 2, 0, 8, "~@Edge@Drop Border@Width", 0},
    {0x02, "Position", 2, 359.99, 0, "~@Edge@Drop Border@Position", 0},
    {0x03, "Density", 2, 0, 100, "~@Edge@Drop Border@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The shadow sets go through the same four combinations of Width and Position limits as the drop
// border sets, with Shadow in the path. A new limit for one effect does not reach the other, as
// the rows are separate copies.
const KnobDef nb_me_key_edge_edge_shadow1[] = {
    {0x01, "Width", 2, 0, 4, "~@Edge@Shadow@Width", 0},
    {0x02, "Position", 2, 359.99, 180, "~@Edge@Shadow@Position", 0},
    {0x03, "Density", 2, 0, 100, "~@Edge@Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_edge_edge_shadow1h[] = {
    {0x01, "Width", 2, 0, 8, "~@Edge@Shadow@Width", 0},
    {0x02, "Position", 2, 359.99, 180, "~@Edge@Shadow@Position", 0},
    {0x03, "Density", 2, 0, 100, "~@Edge@Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_edge_edge_shadow2[] = {
    {0x01, "Width", 2, 0, 4, "~@Edge@Shadow@Width", 0},
    {0x02, "Position", 2, 359.99, 0, "~@Edge@Shadow@Position", 0},
    {0x03, "Density", 2, 0, 100, "~@Edge@Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_edge_edge_shadow2h[] = {
    {0x01, "Width", 2, 0, 8, "~@Edge@Shadow@Width", 0},
    {0x02, "Position", 2, 359.99, 0, "~@Edge@Shadow@Position", 0},
    {0x03, "Density", 2, 0, 100, "~@Edge@Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The ids jump from 0x03 to 0x11, so an id is not the row index plus one: Aspect X sits at index 3
// and has id 0x11, which is 17. Find rows by id, and keep ids unique within a set. The limit
// 99.9999 is the largest value below 100 with four decimals.
const KnobDef nb_me_key_prockey_resizer_hd[] = {
    {0x01, "Location X", 4, -99.9999, 99.9999, "~3@Resizer@Location X", 0},
    {0x02, "Location Y", 4, -99.9999, 99.9999, "~3@Resizer@Location Y", 0},
    {0x03, "Size", 4, 0, 99.9999, "~3@Resizer@Size", 0},
    {0x11, "Aspect X", 4, 0, 99.9999, "~3@Resizer@Aspect X", 0},
    {0x12, "Aspect Y", 4, 0, 99.9999, "~3@Resizer@Aspect Y", 0},
    {0x13, "Aspect Ratio", 4, 0, 2, "~3@Resizer@Aspect Ratio", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Uses the paths of the first three rows of the full set, without the aspect rows. Location X
// keeps its limits, but Location Y narrows to 9 either way and Size ends at 1, so a Size of 50
// from the full set has no place here.
const KnobDef nb_me_key_prockey_resizer_hd_ex[] = {
    {0x01, "Location X", 4, -99.9999, 99.9999, "~3@Resizer@Location X", 0},
    {0x02, "Location Y", 4, -9, 9, "~3@Resizer@Location Y", 0},
    {0x03, "Size", 4, 0, 1, "~3@Resizer@Size", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Both location limits are a quarter of those in the hd set: 99.9999 / 4 = 24.999975, cut to
// 24.9999. Rounding to four decimals would give 25 instead. Size and the aspect rows do not
// change.
const KnobDef nb_me_key_prockey_resizer_sd16_9[] = {
    {0x01, "Location X", 4, -24.9999, 24.9999, "~3@Resizer@Location X", 0},
    {0x02, "Location Y", 4, -24.9999, 24.9999, "~3@Resizer@Location Y", 0},
    {0x03, "Size", 4, 0, 99.9999, "~3@Resizer@Size", 0},
    {0x11, "Aspect X", 4, 0, 99.9999, "~3@Resizer@Aspect X", 0},
    {0x12, "Aspect Y", 4, 0, 99.9999, "~3@Resizer@Aspect Y", 0},
    {0x13, "Aspect Ratio", 4, 0, 2, "~3@Resizer@Aspect Ratio", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Location Y is a quarter of the 9 in the hd_ex set, 9 / 4 = 2.25, in step with the quarter taken
// for Location X.
const KnobDef nb_me_key_prockey_resizer_sd16_9_ex[] = {
    {0x01, "Location X", 4, -24.9999, 24.9999, "~3@Resizer@Location X", 0},
    {0x02, "Location Y", 4, -2.25, 2.25, "~3@Resizer@Location Y", 0},
    {0x03, "Size", 4, 0, 1, "~3@Resizer@Size", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The location limits are a third of the hd ones, 99.9999 / 3 = 33.3333, and apply to X and Y
// alike. The other four rows are the same as in the hd set.
const KnobDef nb_me_key_prockey_resizer_sd4_3[] = {
    {0x01, "Location X", 4, -33.3333, 33.3333, "~3@Resizer@Location X", 0},
    {0x02, "Location Y", 4, -33.3333, 33.3333, "~3@Resizer@Location Y", 0},
    {0x03, "Size", 4, 0, 99.9999, "~3@Resizer@Size", 0},
    {0x11, "Aspect X", 4, 0, 99.9999, "~3@Resizer@Aspect X", 0},
    {0x12, "Aspect Y", 4, 0, 99.9999, "~3@Resizer@Aspect Y", 0},
    {0x13, "Aspect Ratio", 4, 0, 2, "~3@Resizer@Aspect Ratio", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Location Y follows the same third as X: 9 / 3 = 3. Size again ends at 1, as in the other two _ex
// sets.
const KnobDef nb_me_key_prockey_resizer_sd4_3_ex[] = {
    {0x01, "Location X", 4, -33.3333, 33.3333, "~3@Resizer@Location X", 0},
    {0x02, "Location Y", 4, -3, 3, "~3@Resizer@Location Y", 0},
    {0x03, "Size", 4, 0, 1, "~3@Resizer@Size", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// V goes from 3 down to -3 while the other rows go upwards. Mapping travel t as first + t *
// (second - first) handles both directions: for V, t = 0.25 gives 3 + 0.25 * -6 = 1.5. Limits
// follow a 4 by 3 shape, so Left and Right reach 4 while Top and Bottom reach 3.
const KnobDef nb_me_key_prockey_bordercrop_crop1[] = {
    {0x01, "H", 2, -4, 4, "~@Crop@H", 0},
    {0x02, "V", 2, 3, -3, "~@Crop@V", 0},
    {0x03, "All", 2, -4, 4, "~@Crop@All", 0},
    {0x11, "Top", 2, -3, 3, "~@Crop@Top", 0},
    {0x12, "Left", 2, -4, 4, "~@Crop@Left", 0},
    {0x13, "Right", 2, -4, 4, "~@Crop@Right", 0},
    {0x14, "Bottom", 2, -3, 3, "~@Crop@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Border values start at 0, whereas crop values are signed. All takes the wider limit of H, so its
// top value of 4 lies above the 3 that V allows; a number read from All cannot be assumed to fit
// V.
const KnobDef nb_me_key_prockey_bordercrop_border_sd4_3[] = {
    {0x01, "H", 2, 0, 4, "~@Border@H", 0},
    {0x02, "V", 2, 0, 3, "~@Border@V", 0},
    {0x03, "All", 2, 0, 4, "~@Border@All", 0},
    {0x04, "Density", 2, 0, 100, "~@Border@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Leaves out Density and keeps ids, paths and limits of the other three rows, so H, V and All stay
// on their knobs when Density is not offered.
const KnobDef nb_me_key_prockey_bordercrop_border_sd4_3_2[] = {
    {0x01, "H", 2, 0, 4, "~@Border@H", 0},
    {0x02, "V", 2, 0, 3, "~@Border@V", 0},
    {0x03, "All", 2, 0, 4, "~@Border@All", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H stays at 4 and the vertical limit shrinks to the 16:9 shape: 4 * 9 / 16 = 2.25. Top and Bottom
// follow it, and V is again listed from high to low.
const KnobDef nb_me_key_prockey_bordercrop_crop2[] = {
    {0x01, "H", 2, -4, 4, "~@Crop@H", 0},
    {0x02, "V", 2, 2.25, -2.25, "~@Crop@V", 0},
    {0x03, "All", 2, -4, 4, "~@Crop@All", 0},
    {0x11, "Top", 2, -2.25, 2.25, "~@Crop@Top", 0},
    {0x12, "Left", 2, -4, 4, "~@Crop@Left", 0},
    {0x13, "Right", 2, -4, 4, "~@Crop@Right", 0},
    {0x14, "Bottom", 2, -2.25, 2.25, "~@Crop@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_prockey_bordercrop_border_sd16_9[] = {
    {0x01, "H", 2, 0, 4, "~@Border@H", 0},
    {0x02, "V", 2, 0, 2.25, "~@Border@V", 0},
    {0x03, "All", 2, 0, 4, "~@Border@All", 0},
    {0x04, "Density", 2, 0, 100, "~@Border@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_prockey_bordercrop_border_sd16_9_2[] = {
    {0x01, "H", 2, 0, 4, "~@Border@H", 0},
    {0x02, "V", 2, 0, 2.25, "~@Border@V", 0},
    {0x03, "All", 2, 0, 4, "~@Border@All", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The limits are three times those of the first crop set, 4 * 3 = 12 and 3 * 3 = 9, which keeps
// the 4:3 ratio.
const KnobDef nb_me_key_prockey_bordercrop_crop3[] = {
    {0x01, "H", 2, -12, 12, "~@Crop@H", 0},
    {0x02, "V", 2, 9, -9, "~@Crop@V", 0},
    {0x03, "All", 2, -12, 12, "~@Crop@All", 0},
    {0x11, "Top", 2, -9, 9, "~@Crop@Top", 0},
    {0x12, "Left", 2, -12, 12, "~@Crop@Left", 0},
    {0x13, "Right", 2, -12, 12, "~@Crop@Right", 0},
    {0x14, "Bottom", 2, -9, 9, "~@Crop@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_prockey_bordercrop_border_hd4_3[] = {
    {0x01, "H", 2, 0, 12, "~@Border@H", 0},
    {0x02, "V", 2, 0, 9, "~@Border@V", 0},
    {0x03, "All", 2, 0, 12, "~@Border@All", 0},
    {0x04, "Density", 2, 0, 100, "~@Border@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_prockey_bordercrop_border_hd4_3_2[] = {
    {0x01, "H", 2, 0, 12, "~@Border@H", 0},
    {0x02, "V", 2, 0, 9, "~@Border@V", 0},
    {0x03, "All", 2, 0, 12, "~@Border@All", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The vertical limit stays at 9 as in the previous crop set, and the horizontal one grows from 12
// to 16. Against the 4 by 2.25 set, both are four times as large.
const KnobDef nb_me_key_prockey_bordercrop_crop4[] = {
    {0x01, "H", 2, -16, 16, "~@Crop@H", 0},
    {0x02, "V", 2, 9, -9, "~@Crop@V", 0},
    {0x03, "All", 2, -16, 16, "~@Crop@All", 0},
    {0x11, "Top", 2, -9, 9, "~@Crop@Top", 0},
    {0x12, "Left", 2, -16, 16, "~@Crop@Left", 0},
    {0x13, "Right", 2, -16, 16, "~@Crop@Right", 0},
    {0x14, "Bottom", 2, -9, 9, "~@Crop@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_prockey_bordercrop_border_hd16_9[] = {
    {0x01, "H", 2, 0, 16, "~@Border@H", 0},
    {0x02, "V", 2, 0, 9, "~@Border@V", 0},
    {0x03, "All", 2, 0, 16, "~@Border@All", 0},
    {0x04, "Density", 2, 0, 100, "~@Border@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H, V and All have to stay in step with the four-row set before it, since both sets edit the same
// items and differ only in the Density row.
const KnobDef nb_me_key_prockey_bordercrop_border_hd16_9_2[] = {
    {0x01, "H", 2, 0, 16, "~@Border@H", 0},
    {0x02, "V", 2, 0, 9, "~@Border@V", 0},
    {0x03, "All", 2, 0, 16, "~@Border@All", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The offsets reach twice the crop limits of the same shape: 2 * 4 = 8 for H and 2 * 3 = 6 for V.
// The other three drop shadow sets keep this factor.
const KnobDef nb_me_key_prockey_enhancedeffect_dropshadow_sd4_3[] = {
    {0x01, "H", 2, -8, 8, "~@Drop Shadow@H", 0},
    {0x02, "V", 2, -6, 6, "~@Drop Shadow@V", 0},
    {0x03, "Size", 2, 0, 2, "~@Drop Shadow@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Drop Shadow@Soft", 0},
    {0x05, "Density", 2, 0, 100, "~@Drop Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H and V have the limits of the drop shadow set of the same shape, but the later rows differ:
// Size runs to 100 instead of 2, and id 0x05 is a signed Aspect instead of Density.
const KnobDef nb_me_key_prockey_mask_boxcircle_sd4_3[] = {
    {0x01, "H", 2, -8, 8, "~3@Mask@Box/Circle@H", 0},
    {0x02, "V", 2, -6, 6, "~3@Mask@Box/Circle@V", 0},
    {0x03, "Size", 2, 0, 100, "~3@Mask@Box/Circle@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~3@Mask@Box/Circle@Soft", 0},
    {0x05, "Aspect", 2, -100, 100, "~3@Mask@Box/Circle@Aspect", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// V narrows to 8 * 9 / 16 = 4.5, and the remaining rows equal those of the 4:3 set.
const KnobDef nb_me_key_prockey_enhancedeffect_dropshadow_sd16_9[] = {
    {0x01, "H", 2, -8, 8, "~@Drop Shadow@H", 0},
    {0x02, "V", 2, -4.5, 4.5, "~@Drop Shadow@V", 0},
    {0x03, "Size", 2, 0, 2, "~@Drop Shadow@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Drop Shadow@Soft", 0},
    {0x05, "Density", 2, 0, 100, "~@Drop Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_prockey_mask_boxcircle_sd16_9[] = {
    {0x01, "H", 2, -8, 8, "~3@Mask@Box/Circle@H", 0},
    {0x02, "V", 2, -4.5, 4.5, "~3@Mask@Box/Circle@V", 0},
    {0x03, "Size", 2, 0, 100, "~3@Mask@Box/Circle@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~3@Mask@Box/Circle@Soft", 0},
    {0x05, "Aspect", 2, -100, 100, "~3@Mask@Box/Circle@Aspect", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_prockey_enhancedeffect_dropshadow_hd4_3[] = {
    {0x01, "H", 2, -24, 24, "~@Drop Shadow@H", 0},
    {0x02, "V", 2, -18, 18, "~@Drop Shadow@V", 0},
    {0x03, "Size", 2, 0, 2, "~@Drop Shadow@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Drop Shadow@Soft", 0},
    {0x05, "Density", 2, 0, 100, "~@Drop Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_prockey_mask_boxcircle_hd4_3[] = {
    {0x01, "H", 2, -24, 24, "~3@Mask@Box/Circle@H", 0},
    {0x02, "V", 2, -18, 18, "~3@Mask@Box/Circle@V", 0},
    {0x03, "Size", 2, 0, 100, "~3@Mask@Box/Circle@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~3@Mask@Box/Circle@Soft", 0},
    {0x05, "Aspect", 2, -100, 100, "~3@Mask@Box/Circle@Aspect", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// V has the same 18 as in the hd4_3 set, so the step from 4:3 to 16:9 shows only in H, from 24 to
// 32.
const KnobDef nb_me_key_prockey_enhancedeffect_dropshadow_hd16_9[] = {
    {0x01, "H", 2, -32, 32, "~@Drop Shadow@H", 0},
    {0x02, "V", 2, -18, 18, "~@Drop Shadow@V", 0},
    {0x03, "Size", 2, 0, 2, "~@Drop Shadow@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~@Drop Shadow@Soft", 0},
    {0x05, "Density", 2, 0, 100, "~@Drop Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Across the four mask sets only the H and V limits change: 8 by 6, 8 by 4.5, 24 by 18 and 32 by
// 18. A change to Size, Soft or Aspect therefore has to be made four times.
const KnobDef nb_me_key_prockey_mask_boxcircle_hd16_9[] = {
    {0x01, "H", 2, -32, 32, "~3@Mask@Box/Circle@H", 0},
    {0x02, "V", 2, -18, 18, "~3@Mask@Box/Circle@V", 0},
    {0x03, "Size", 2, 0, 100, "~3@Mask@Box/Circle@Size", 0},
    {0x04, "Soft", 2, 0, 100, "~3@Mask@Box/Circle@Soft", 0},
    {0x05, "Aspect", 2, -100, 100, "~3@Mask@Box/Circle@Aspect", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_prockey_bordercrop_bordersoft1[] = {
    {0x01, "Inner Soft", 2, 0, 100, "~@Border Soft@Inner Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Adds Bound Soft as a second row and leaves Inner Soft on id 0x01, so going between the two sets
// does not move the first knob.
const KnobDef nb_me_key_prockey_bordercrop_bordersoft2[] = {
    {0x01, "Inner Soft", 2, 0, 100, "~@Border Soft@Inner Soft", 0},
    {0x02, "Bound Soft", 2, 0, 100, "~@Border Soft@Bound Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_prockey_enhancedeffect_releif[] = {
    {0x01, "Size", 2, 0, 100, "~@Mosaic@Size", 0},
    {0x02, "Aspect", 2, -100, 100, "~@Mosaic@Aspect", 0},
    {0x03, "Gain", 2, 0, 100, "~@Mosaic@Gain", 0},
    {0x04, "Angle", 2, -8, 8, "~@Mosaic@Angle", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_key_prockey_enhancedeffect_mosaic[] = {
    {0x01, "Size", 2, 0, 100, "~@Mosaic@Size", 0},
    {0x02, "Aspect", 2, -100, 100, "~@Mosaic@Aspect", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Ids and paths are tied here: the number after Knob is the id less one, so 0x04 goes with Knob3.
// Id 0x03 and Knob2 are left out together, and closing that gap would break the match. The
// relative rows span 400 either way, twice the 200 of H and V.
const KnobDef nb_me_fxuwipe_modify_position_position[] = {
    {0x01, "H", 2, -200, 200, "LOCAL@Panel@Common@Knob0", 10},
    {0x02, "V", 2, -200, 200, "LOCAL@Panel@Common@Knob1", 10},
    {0x04, "Relative H", 2, -400, 400, "LOCAL@Panel@Common@Knob3", 10},
    {0x05, "Relative V", 2, -400, 400, "LOCAL@Panel@Common@Knob4", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// V keeps id 0x02 although it is the only row, because its path ends in Knob1. A set need not
// begin at id 0x01.
const KnobDef nb_me_fxuwipe_modify_position_position2[] = {
    {0x02, "V", 2, -200, 200, "LOCAL@Panel@Common@Knob1", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Both counts start at 1, so 0 is out of range and cannot serve as a reset value. Shift is signed,
// with 0 in the middle of its travel.
const KnobDef nb_me_wipe_mainmodify_multi[] = {
    {0x01, "H Multi", 16, 1, 63, "~@Multi@H Multi", 0},
    {0x02, "V Multi", 16, 1, 63, "~@Multi@V Multi", 0},
    {0x03, "Shift", 2, -100, 100, "~@Multi@Shift", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Id 0x03 changes from Shift to Invert Type, a choice from 1 to 4. This row has a panel path and a
// last field of 15, while the rows above it keep a menu path and 0, so handling has to be decided
// per row and not per set.
const KnobDef nb_me_wipe_mainmodify_multi_e[] = {
    {0x01, "H Multi", 16, 1, 63, "~@Multi@H Multi", 0},
    {0x02, "V Multi", 16, 1, 63, "~@Multi@V Multi", 0},
    {0x03, "Invert Type", 16, 1, 4, "Panel@Common@Knob2", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Pattern counts from 1 to 24, so a lookup in an array that starts at 0 has to subtract one:
// pattern 24 is at index 23.
const KnobDef nb_me_wipe_edgedir_matteadj_edgematte_mixcolor1[] = {
    {0x01, "Size", 2, 0, 100, "~@Mix Color@Size", 0},
    {0x02, "Soft", 2, 0, 100, "~@Mix Color@Soft", 0},
    {0x03, "Pattern", 16, 1, 24, "~@Mix Color@Pattern", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The same Size and Soft rows without Pattern, which was the last row, so the remaining ids do not
// shift.
const KnobDef nb_me_wipe_edgedir_matteadj_edgematte_mixcolor2[] = {
    {0x01, "Size", 2, 0, 100, "~@Mix Color@Size", 0},
    {0x02, "Soft", 2, 0, 100, "~@Mix Color@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The first label contains a line break and its path a space in the same place, so a path cannot
// be built from the label text. Hue is listed from 359.99 down to 0.
const KnobDef nb_me_misc_trans_transtype_presetcolormix[] = {
    {0x01, "Transition\nRate", 16, 0, 999, "~@Transition Type@Preset Color Mix@Transition Rate", 0},
    {0x02, "Luminance", 2, 0, 100, "~@Transition Type@Preset Color Mix@Luminance", 0},
    {0x03, "Saturation", 2, 0, 100, "~@Transition Type@Preset Color Mix@Saturation", 0},
    {0x04, "Hue", 2, 359.99, 0, "~@Transition Type@Preset Color Mix@Hue", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_misc_trans_transtype_presetcolormix_rate[] = {
    {0x01, "Transition\nRate", 16, 0, 999, "~@Transition Type@Preset Color Mix@Transition Rate", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The sets for Mask 1 and Mask 2 share ids, labels and limits. The mask number in the path is what
// keeps their values apart, so check that part first when copying rows.
const KnobDef nb_ccr_primaryccr_masksrcbox1[] = {
    {0x01, "Top", 2, -100, 100, "~2@Primary CCR@Primary Mask@Mask 1@Box@Top", 0},
    {0x02, "Left", 2, -100, 100, "~2@Primary CCR@Primary Mask@Mask 1@Box@Left", 0},
    {0x03, "Right", 2, -100, 100, "~2@Primary CCR@Primary Mask@Mask 1@Box@Right", 0},
    {0x04, "Bottom", 2, -100, 100, "~2@Primary CCR@Primary Mask@Mask 1@Box@Bottom", 0},
    {0x05, "Soft", 2, 0, 100, "~2@Primary CCR@Primary Mask@Mask 1@Box@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_ccr_primaryccr_masksrcptn1[] = {
    {0x01, "Size", 2, 0, 100, "~2@Primary CCR@Primary Mask@Mask 1@Pattern@Size", 0},
    {0x02, "Soft", 2, 0, 100, "~2@Primary CCR@Primary Mask@Mask 1@Pattern@Soft", 0},
    {0x03, "Pattern", 16, 1, 24, "~2@Primary CCR@Primary Mask@Mask 1@Pattern@Pattern", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_ccr_primaryccr_masksrcbox2[] = {
    {0x01, "Top", 2, -100, 100, "~2@Primary CCR@Primary Mask@Mask 2@Box@Top", 0},
    {0x02, "Left", 2, -100, 100, "~2@Primary CCR@Primary Mask@Mask 2@Box@Left", 0},
    {0x03, "Right", 2, -100, 100, "~2@Primary CCR@Primary Mask@Mask 2@Box@Right", 0},
    {0x04, "Bottom", 2, -100, 100, "~2@Primary CCR@Primary Mask@Mask 2@Box@Bottom", 0},
    {0x05, "Soft", 2, 0, 100, "~2@Primary CCR@Primary Mask@Mask 2@Box@Soft", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_ccr_primaryccr_masksrcptn2[] = {
    {0x01, "Size", 2, 0, 100, "~2@Primary CCR@Primary Mask@Mask 2@Pattern@Size", 0},
    {0x02, "Soft", 2, 0, 100, "~2@Primary CCR@Primary Mask@Mask 2@Pattern@Soft", 0},
    {0x03, "Pattern", 16, 1, 24, "~2@Primary CCR@Primary Mask@Mask 2@Pattern@Pattern", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Labels and paths part ways here: Luminance leads to Tint Lum and Saturation to Sat. Changing a
// label does not touch the edited item, but changing the last part of a path does.
const KnobDef nb_ccr_lumproc_lumprocadj_darktint[] = {
    {0x01, "Luminance", 2, -100, 100, "~@Lum Proc Adj@Dark@Tint Lum", 0},
    {0x02, "Saturation", 2, 0, 100, "~@Lum Proc Adj@Dark@Sat", 0},
    {0x03, "Hue", 2, 359.99, 0, "~@Lum Proc Adj@Dark@Hue", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Luminance here edits Col Lum, not the Tint Lum of the tint set, although label, id and limits
// are equal. C Gain runs to 200, with 100 at half travel. Hue Delay goes upwards from -180 to 180,
// unlike the falling Hue rows.
const KnobDef nb_ccr_lumproc_lumprocadj_darkcmod[] = {
    {0x01, "Luminance", 2, -100, 100, "~@Lum Proc Adj@Dark@Col Lum", 0},
    {0x02, "C Gain", 2, 0, 200, "~@Lum Proc Adj@Dark@C Gain", 0},
    {0x03, "Hue Delay", 2, -180, 180, "~@Lum Proc Adj@Dark@Hue Delay", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_ccr_lumproc_lumprocadj_midtint[] = {
    {0x01, "Luminance", 2, -100, 100, "~@Lum Proc Adj@Mid@Tint Lum", 0},
    {0x02, "Saturation", 2, 0, 100, "~@Lum Proc Adj@Mid@Sat", 0},
    {0x03, "Hue", 2, 359.99, 0, "~@Lum Proc Adj@Mid@Hue", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_ccr_lumproc_lumprocadj_midcmod[] = {
    {0x01, "Luminance", 2, -100, 100, "~@Lum Proc Adj@Mid@Col Lum", 0},
    {0x02, "C Gain", 2, 0, 200, "~@Lum Proc Adj@Mid@C Gain", 0},
    {0x03, "Hue Delay", 2, -180, 180, "~@Lum Proc Adj@Mid@Hue Delay", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Dark, Mid and Bright have the same tint and cmod rows and differ in one part of the path, so a
// limit changed for one band has to be changed in the other two to keep them alike.
const KnobDef nb_ccr_lumproc_lumprocadj_brighttint[] = {
    {0x01, "Luminance", 2, -100, 100, "~@Lum Proc Adj@Bright@Tint Lum", 0},
    {0x02, "Saturation", 2, 0, 100, "~@Lum Proc Adj@Bright@Sat", 0},
    {0x03, "Hue", 2, 359.99, 0, "~@Lum Proc Adj@Bright@Hue", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_ccr_lumproc_lumprocadj_brightcmod[] = {
    {0x01, "Luminance", 2, -100, 100, "~@Lum Proc Adj@Bright@Col Lum", 0},
    {0x02, "C Gain", 2, 0, 200, "~@Lum Proc Adj@Bright@C Gain", 0},
    {0x03, "Hue Delay", 2, -180, 180, "~@Lum Proc Adj@Bright@Hue Delay", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
