// Knob sets of the Global Effect brick, shadow and 3D mode buttons.
// Paths follow the daemon's menu rows; ranges are the display ranges of the items' scalings.
#include "widgets/nb_tables.h"

// Constant tables that describe sets of adjustment knobs, one row per knob, with an id, a label,
// lower and upper limits and an "@"-separated menu path. There is no logic here: families of
// tables repeat the same knobs with different limits, so choosing a table is what chooses the
// range. Paths that begin with "~" do not say which channel group they belong to, while the _dp
// and 3D mode tables spell the path out from "Global Effect". Ids restart at 0x01 in each table,
// and a row with null label and path closes it, so new knobs go before that row.
const KnobDef nb_globaleffect_ch14_brick_brick1[] = {
    {0x01, "Height", 2, 0, 8, "~@Brick@Height", 0},
    {0x02, "Front Over Lap", 2, 0, 100, "~@Brick@Front Over Lap", 0},
    {0x03, "Side H Over Lap", 2, 0, 100, "~@Brick@Side H Over Lap", 0},
    {0x04, "Side V Over Lap", 2, 0, 100, "~@Brick@Side V Over Lap", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Differs from brick1 only in the Height limit, 32 instead of 8, a factor of four. The three
// overlap knobs keep 0 to 100 in both, so a change to an overlap row has to be made in both tables
// to keep them in step.
const KnobDef nb_globaleffect_ch14_brick_brick2[] = {
    {0x01, "Height", 2, 0, 32, "~@Brick@Height", 0},
    {0x02, "Front Over Lap", 2, 0, 100, "~@Brick@Front Over Lap", 0},
    {0x03, "Side H Over Lap", 2, 0, 100, "~@Brick@Side H Over Lap", 0},
    {0x04, "Side V Over Lap", 2, 0, 100, "~@Brick@Side V Over Lap", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The H and V limits follow a 4:3 shape: 4 / 3 is about 1.33. Crop variants 1 to 4 share ids,
// labels and paths and differ only in these limits, so a row shown from the wrong variant would
// still address the same menu item but offer the wrong span.
const KnobDef nb_globaleffect_ch14_brick_sideh_crop1[] = {
    {0x01, "H", 2, -4, 4, "~@Side H@Crop@H", 0},
    {0x02, "V", 2, -3, 3, "~@Side H@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Limits go by axis: Top and Bottom take the V limit of the crop table with the same number (3),
// Left and Right take its H limit (4). Ids are local to a table: 0x01 is Top here but H in the
// crop table, so an id means nothing without knowing which table it came from.
const KnobDef nb_globaleffect_ch14_brick_sideh_compress1[] = {
    {0x01, "Top", 2, -3, 3, "~@Side H@Compress@Top", 0},
    {0x02, "Left", 2, -4, 4, "~@Side H@Compress@Left", 0},
    {0x03, "Right", 2, -4, 4, "~@Side H@Compress@Right", 0},
    {0x04, "Bottom", 2, -3, 3, "~@Side H@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Same horizontal span as crop1 with a 16:9 shape: 4 / 2.25 is about 1.78, so only V shrinks, from
// 3 to 2.25. The fractional limit means the range fields must be of a floating type, since brace
// initialization rejects narrowing 2.25 to an integer.
const KnobDef nb_globaleffect_ch14_brick_sideh_crop2[] = {
    {0x01, "H", 2, -4, 4, "~@Side H@Crop@H", 0},
    {0x02, "V", 2, -2.25, 2.25, "~@Side H@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Top and Bottom carry the 2.25 limit of crop2, while Left and Right stay at 4 as in compress1.
// Changing the vertical limit means editing three rows across the two tables: V in crop2 and both
// Top and Bottom here.
const KnobDef nb_globaleffect_ch14_brick_sideh_compress2[] = {
    {0x01, "Top", 2, -2.25, 2.25, "~@Side H@Compress@Top", 0},
    {0x02, "Left", 2, -4, 4, "~@Side H@Compress@Left", 0},
    {0x03, "Right", 2, -4, 4, "~@Side H@Compress@Right", 0},
    {0x04, "Bottom", 2, -2.25, 2.25, "~@Side H@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Three times the crop1 limits on both axes: 4 * 3 = 12 and 3 * 3 = 9, which keeps the 4:3 shape.
const KnobDef nb_globaleffect_ch14_brick_sideh_crop3[] = {
    {0x01, "H", 2, -12, 12, "~@Side H@Crop@H", 0},
    {0x02, "V", 2, -9, 9, "~@Side H@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Pairs with crop3: 9 for the two vertical edges, 12 for the two horizontal ones. The rows run
// Top, Left, Right, Bottom, so the two edges of the vertical axis are not adjacent and are easy to
// miss when editing limits.
const KnobDef nb_globaleffect_ch14_brick_sideh_compress3[] = {
    {0x01, "Top", 2, -9, 9, "~@Side H@Compress@Top", 0},
    {0x02, "Left", 2, -12, 12, "~@Side H@Compress@Left", 0},
    {0x03, "Right", 2, -12, 12, "~@Side H@Compress@Right", 0},
    {0x04, "Bottom", 2, -9, 9, "~@Side H@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Four times the crop2 limits: 4 * 4 = 16 and 2.25 * 4 = 9, which keeps the 16:9 shape. V ends up
// equal to crop3, so H is the only value that tells the two tables apart.
const KnobDef nb_globaleffect_ch14_brick_sideh_crop4[] = {
    {0x01, "H", 2, -16, 16, "~@Side H@Crop@H", 0},
    {0x02, "V", 2, -9, 9, "~@Side H@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Only Left and Right differ from compress3, 16 against 12; the Top and Bottom limits are 9 in
// both.
const KnobDef nb_globaleffect_ch14_brick_sideh_compress4[] = {
    {0x01, "Top", 2, -9, 9, "~@Side H@Compress@Top", 0},
    {0x02, "Left", 2, -16, 16, "~@Side H@Compress@Left", 0},
    {0x03, "Right", 2, -16, 16, "~@Side H@Compress@Right", 0},
    {0x04, "Bottom", 2, -9, 9, "~@Side H@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The Side V tables mirror the Side H ones limit for limit, and only the second path segment
// changes. Labels are the same as well, so the path is the only thing in a row that shows which
// side it adjusts.
const KnobDef nb_globaleffect_ch14_brick_sidev_crop1[] = {
    {0x01, "H", 2, -4, 4, "~@Side V@Crop@H", 0},
    {0x02, "V", 2, -3, 3, "~@Side V@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H and V inside a Side V table still mean the two axes of the crop, not the side. That is why the
// edge limits here are again 3 for Top and Bottom and 4 for Left and Right, as in the Side H
// counterpart.
const KnobDef nb_globaleffect_ch14_brick_sidev_compress1[] = {
    {0x01, "Top", 2, -3, 3, "~@Side V@Compress@Top", 0},
    {0x02, "Left", 2, -4, 4, "~@Side V@Compress@Left", 0},
    {0x03, "Right", 2, -4, 4, "~@Side V@Compress@Right", 0},
    {0x04, "Bottom", 2, -3, 3, "~@Side V@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// V is cut to 2.25 to match the 16:9 shape, just as in the Side H version; the two sides are meant
// to be read with the same variant number to have equal ranges.
const KnobDef nb_globaleffect_ch14_brick_sidev_crop2[] = {
    {0x01, "H", 2, -4, 4, "~@Side V@Crop@H", 0},
    {0x02, "V", 2, -2.25, 2.25, "~@Side V@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch14_brick_sidev_compress2[] = {
    {0x01, "Top", 2, -2.25, 2.25, "~@Side V@Compress@Top", 0},
    {0x02, "Left", 2, -4, 4, "~@Side V@Compress@Left", 0},
    {0x03, "Right", 2, -4, 4, "~@Side V@Compress@Right", 0},
    {0x04, "Bottom", 2, -2.25, 2.25, "~@Side V@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The 4:3 shape at three times the span of variant 1, so a value such as H = 10 fits here but lies
// outside the limits of variants 1 and 2.
const KnobDef nb_globaleffect_ch14_brick_sidev_crop3[] = {
    {0x01, "H", 2, -12, 12, "~@Side V@Crop@H", 0},
    {0x02, "V", 2, -9, 9, "~@Side V@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch14_brick_sidev_compress3[] = {
    {0x01, "Top", 2, -9, 9, "~@Side V@Compress@Top", 0},
    {0x02, "Left", 2, -12, 12, "~@Side V@Compress@Left", 0},
    {0x03, "Right", 2, -12, 12, "~@Side V@Compress@Right", 0},
    {0x04, "Bottom", 2, -9, 9, "~@Side V@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The widest H range of the Side V crop tables, 16, with V at 9 as in variant 3.
const KnobDef nb_globaleffect_ch14_brick_sidev_crop4[] = {
    {0x01, "H", 2, -16, 16, "~@Side V@Crop@H", 0},
    {0x02, "V", 2, -9, 9, "~@Side V@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch14_brick_sidev_compress4[] = {
    {0x01, "Top", 2, -9, 9, "~@Side V@Compress@Top", 0},
    {0x02, "Left", 2, -16, 16, "~@Side V@Compress@Left", 0},
    {0x03, "Right", 2, -16, 16, "~@Side V@Compress@Right", 0},
    {0x04, "Bottom", 2, -9, 9, "~@Side V@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// From here the brick tables repeat for the second channel group. The rows are identical to the
// ch14 ones, including the "~" paths, so nothing inside a row tells the groups apart; the group
// has to be known from the table chosen or from the context in which the path is resolved.
const KnobDef nb_globaleffect_ch58_brick_brick1[] = {
    {0x01, "Height", 2, 0, 8, "~@Brick@Height", 0},
    {0x02, "Front Over Lap", 2, 0, 100, "~@Brick@Front Over Lap", 0},
    {0x03, "Side H Over Lap", 2, 0, 100, "~@Brick@Side H Over Lap", 0},
    {0x04, "Side V Over Lap", 2, 0, 100, "~@Brick@Side V Over Lap", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Copy of the ch14 brick2 rows, with Height up to 32. The two groups are separate arrays, so a
// range edited in one does not carry over to the other.
const KnobDef nb_globaleffect_ch58_brick_brick2[] = {
    {0x01, "Height", 2, 0, 32, "~@Brick@Height", 0},
    {0x02, "Front Over Lap", 2, 0, 100, "~@Brick@Front Over Lap", 0},
    {0x03, "Side H Over Lap", 2, 0, 100, "~@Brick@Side H Over Lap", 0},
    {0x04, "Side V Over Lap", 2, 0, 100, "~@Brick@Side V Over Lap", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Variant numbers mean the same as in the ch14 group: 1 and 3 have the 4:3 shape, 2 and 4 the 16:9
// shape, and 3 and 4 cover the larger spans.
const KnobDef nb_globaleffect_ch58_brick_sideh_crop1[] = {
    {0x01, "H", 2, -4, 4, "~@Side H@Crop@H", 0},
    {0x02, "V", 2, -3, 3, "~@Side H@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_brick_sideh_compress1[] = {
    {0x01, "Top", 2, -3, 3, "~@Side H@Compress@Top", 0},
    {0x02, "Left", 2, -4, 4, "~@Side H@Compress@Left", 0},
    {0x03, "Right", 2, -4, 4, "~@Side H@Compress@Right", 0},
    {0x04, "Bottom", 2, -3, 3, "~@Side H@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_brick_sideh_crop2[] = {
    {0x01, "H", 2, -4, 4, "~@Side H@Crop@H", 0},
    {0x02, "V", 2, -2.25, 2.25, "~@Side H@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Vertical edges use 2.25 and horizontal edges 4, matching the crop2 table of this group.
const KnobDef nb_globaleffect_ch58_brick_sideh_compress2[] = {
    {0x01, "Top", 2, -2.25, 2.25, "~@Side H@Compress@Top", 0},
    {0x02, "Left", 2, -4, 4, "~@Side H@Compress@Left", 0},
    {0x03, "Right", 2, -4, 4, "~@Side H@Compress@Right", 0},
    {0x04, "Bottom", 2, -2.25, 2.25, "~@Side H@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_brick_sideh_crop3[] = {
    {0x01, "H", 2, -12, 12, "~@Side H@Crop@H", 0},
    {0x02, "V", 2, -9, 9, "~@Side H@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_brick_sideh_compress3[] = {
    {0x01, "Top", 2, -9, 9, "~@Side H@Compress@Top", 0},
    {0x02, "Left", 2, -12, 12, "~@Side H@Compress@Left", 0},
    {0x03, "Right", 2, -12, 12, "~@Side H@Compress@Right", 0},
    {0x04, "Bottom", 2, -9, 9, "~@Side H@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H of 16 goes with V of 9; swapping in the crop3 rows would stop the H knob at 12 and leave V
// unchanged.
const KnobDef nb_globaleffect_ch58_brick_sideh_crop4[] = {
    {0x01, "H", 2, -16, 16, "~@Side H@Crop@H", 0},
    {0x02, "V", 2, -9, 9, "~@Side H@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_brick_sideh_compress4[] = {
    {0x01, "Top", 2, -9, 9, "~@Side H@Compress@Top", 0},
    {0x02, "Left", 2, -16, 16, "~@Side H@Compress@Left", 0},
    {0x03, "Right", 2, -16, 16, "~@Side H@Compress@Right", 0},
    {0x04, "Bottom", 2, -9, 9, "~@Side H@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Side V rows of the second group. Compared with Side H above, the limits are the same and the
// path segment "Side V" is the only change, so a copied row with an unedited path would silently
// address the other side.
const KnobDef nb_globaleffect_ch58_brick_sidev_crop1[] = {
    {0x01, "H", 2, -4, 4, "~@Side V@Crop@H", 0},
    {0x02, "V", 2, -3, 3, "~@Side V@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_brick_sidev_compress1[] = {
    {0x01, "Top", 2, -3, 3, "~@Side V@Compress@Top", 0},
    {0x02, "Left", 2, -4, 4, "~@Side V@Compress@Left", 0},
    {0x03, "Right", 2, -4, 4, "~@Side V@Compress@Right", 0},
    {0x04, "Bottom", 2, -3, 3, "~@Side V@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_brick_sidev_crop2[] = {
    {0x01, "H", 2, -4, 4, "~@Side V@Crop@H", 0},
    {0x02, "V", 2, -2.25, 2.25, "~@Side V@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The negative limits mirror the positive ones, as in the other crop and compress tables, so zero
// sits in the middle of the range. The overlap and height knobs differ in this: they start at
// zero.
const KnobDef nb_globaleffect_ch58_brick_sidev_compress2[] = {
    {0x01, "Top", 2, -2.25, 2.25, "~@Side V@Compress@Top", 0},
    {0x02, "Left", 2, -4, 4, "~@Side V@Compress@Left", 0},
    {0x03, "Right", 2, -4, 4, "~@Side V@Compress@Right", 0},
    {0x04, "Bottom", 2, -2.25, 2.25, "~@Side V@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_brick_sidev_crop3[] = {
    {0x01, "H", 2, -12, 12, "~@Side V@Crop@H", 0},
    {0x02, "V", 2, -9, 9, "~@Side V@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_brick_sidev_compress3[] = {
    {0x01, "Top", 2, -9, 9, "~@Side V@Compress@Top", 0},
    {0x02, "Left", 2, -12, 12, "~@Side V@Compress@Left", 0},
    {0x03, "Right", 2, -12, 12, "~@Side V@Compress@Right", 0},
    {0x04, "Bottom", 2, -9, 9, "~@Side V@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_brick_sidev_crop4[] = {
    {0x01, "H", 2, -16, 16, "~@Side V@Crop@H", 0},
    {0x02, "V", 2, -9, 9, "~@Side V@Crop@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Last of the brick tables; its edges reuse the crop4 limits, 9 vertically and 16 horizontally.
const KnobDef nb_globaleffect_ch58_brick_sidev_compress4[] = {
    {0x01, "Top", 2, -9, 9, "~@Side V@Compress@Top", 0},
    {0x02, "Left", 2, -16, 16, "~@Side V@Compress@Left", 0},
    {0x03, "Right", 2, -16, 16, "~@Side V@Compress@Right", 0},
    {0x04, "Bottom", 2, -9, 9, "~@Side V@Compress@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Shadow tables come in three sizes per channel, and only the position limits scale: 8 for sd, 24
// (8 * 3) for hd_4_3 and 32 (8 * 4) for hd_16_9. Density stays at 0 to 100 in all three. Unlike
// the crop tables, Position H and Position V share one limit, so the picture shape does not show
// in the ratio of the two.
const KnobDef nb_globaleffect_ch14_shadow_ch1shadow_sd[] = {
    {0x01, "Position H", 2, -8, 8, "~@Ch1 Shadow@Position H", 0},
    {0x02, "Position V", 2, -8, 8, "~@Ch1 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch1 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch14_shadow_ch1shadow_hd_4_3[] = {
    {0x01, "Position H", 2, -24, 24, "~@Ch1 Shadow@Position H", 0},
    {0x02, "Position V", 2, -24, 24, "~@Ch1 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch1 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// A position of 30 is within range here but beyond the 24 allowed by the hd_4_3 table, so a value
// kept across a change of table may fall outside the new limits.
const KnobDef nb_globaleffect_ch14_shadow_ch1shadow_hd_16_9[] = {
    {0x01, "Position H", 2, -32, 32, "~@Ch1 Shadow@Position H", 0},
    {0x02, "Position V", 2, -32, 32, "~@Ch1 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch1 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Here the channel is part of the relative path ("Ch2 Shadow"), so the tables of different
// channels cannot stand in for one another even though their labels and limits agree.
const KnobDef nb_globaleffect_ch14_shadow_ch2shadow_sd[] = {
    {0x01, "Position H", 2, -8, 8, "~@Ch2 Shadow@Position H", 0},
    {0x02, "Position V", 2, -8, 8, "~@Ch2 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch2 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch14_shadow_ch2shadow_hd_4_3[] = {
    {0x01, "Position H", 2, -24, 24, "~@Ch2 Shadow@Position H", 0},
    {0x02, "Position V", 2, -24, 24, "~@Ch2 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch2 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch14_shadow_ch2shadow_hd_16_9[] = {
    {0x01, "Position H", 2, -32, 32, "~@Ch2 Shadow@Position H", 0},
    {0x02, "Position V", 2, -32, 32, "~@Ch2 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch2 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Labels do not name the channel; a knob reads "Position H" for Ch1, Ch2 and Ch3 alike, and only
// the path separates them.
const KnobDef nb_globaleffect_ch14_shadow_ch3shadow_sd[] = {
    {0x01, "Position H", 2, -8, 8, "~@Ch3 Shadow@Position H", 0},
    {0x02, "Position V", 2, -8, 8, "~@Ch3 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch3 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch14_shadow_ch3shadow_hd_4_3[] = {
    {0x01, "Position H", 2, -24, 24, "~@Ch3 Shadow@Position H", 0},
    {0x02, "Position V", 2, -24, 24, "~@Ch3 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch3 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch14_shadow_ch3shadow_hd_16_9[] = {
    {0x01, "Position H", 2, -32, 32, "~@Ch3 Shadow@Position H", 0},
    {0x02, "Position V", 2, -32, 32, "~@Ch3 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch3 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Second group of shadow tables. In contrast to the brick tables, these paths do differ from the
// ch14 ones, because the segment carries the channel's own number, Ch5 to Ch7, rather than
// restarting at Ch1.
const KnobDef nb_globaleffect_ch58_shadow_ch5shadow_sd[] = {
    {0x01, "Position H", 2, -8, 8, "~@Ch5 Shadow@Position H", 0},
    {0x02, "Position V", 2, -8, 8, "~@Ch5 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch5 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_shadow_ch5shadow_hd_4_3[] = {
    {0x01, "Position H", 2, -24, 24, "~@Ch5 Shadow@Position H", 0},
    {0x02, "Position V", 2, -24, 24, "~@Ch5 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch5 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_shadow_ch5shadow_hd_16_9[] = {
    {0x01, "Position H", 2, -32, 32, "~@Ch5 Shadow@Position H", 0},
    {0x02, "Position V", 2, -32, 32, "~@Ch5 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch5 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Same three-size pattern as Ch5: 8, 24 and 32 for the positions, with Density untouched.
const KnobDef nb_globaleffect_ch58_shadow_ch6shadow_sd[] = {
    {0x01, "Position H", 2, -8, 8, "~@Ch6 Shadow@Position H", 0},
    {0x02, "Position V", 2, -8, 8, "~@Ch6 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch6 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_shadow_ch6shadow_hd_4_3[] = {
    {0x01, "Position H", 2, -24, 24, "~@Ch6 Shadow@Position H", 0},
    {0x02, "Position V", 2, -24, 24, "~@Ch6 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch6 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_shadow_ch6shadow_hd_16_9[] = {
    {0x01, "Position H", 2, -32, 32, "~@Ch6 Shadow@Position H", 0},
    {0x02, "Position V", 2, -32, 32, "~@Ch6 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch6 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_shadow_ch7shadow_sd[] = {
    {0x01, "Position H", 2, -8, 8, "~@Ch7 Shadow@Position H", 0},
    {0x02, "Position V", 2, -8, 8, "~@Ch7 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch7 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch58_shadow_ch7shadow_hd_4_3[] = {
    {0x01, "Position H", 2, -24, 24, "~@Ch7 Shadow@Position H", 0},
    {0x02, "Position V", 2, -24, 24, "~@Ch7 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch7 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Last of the shadow tables with relative paths; the ones that follow carry the full path instead.
const KnobDef nb_globaleffect_ch58_shadow_ch7shadow_hd_16_9[] = {
    {0x01, "Position H", 2, -32, 32, "~@Ch7 Shadow@Position H", 0},
    {0x02, "Position V", 2, -32, 32, "~@Ch7 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "~@Ch7 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The _dp tables hold absolute paths, so the channel pair is fixed in the string and needs no
// context to resolve. Knobs, ids and limits match the relative Ch1 sd table; what changes is the
// path, which runs through "Ch1-Ch2" and then "Shadow".
const KnobDef nb_globaleffect_ch12_shadow_ch1shadow_sd_dp[] = {
    {0x01, "Position H", 2, -8, 8, "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow@Position H", 0},
    {0x02, "Position V", 2, -8, 8, "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch12_shadow_ch1shadow_hd_4_3_dp[] = {
    {0x01, "Position H", 2, -24, 24, "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow@Position H", 0},
    {0x02, "Position V", 2, -24, 24, "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch12_shadow_ch1shadow_hd_16_9_dp[] = {
    {0x01, "Position H", 2, -32, 32, "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow@Position H", 0},
    {0x02, "Position V", 2, -32, 32, "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The pair segment moves to "Ch3-Ch4" but the shadow segment stays "Ch1 Shadow", as it does in the
// _dp tables of the other pairs. The number in that segment therefore does not identify the pair;
// "Ch3-Ch4" does, and it must agree across the three rows.
const KnobDef nb_globaleffect_ch34_shadow_ch1shadow_sd_dp[] = {
    {0x01, "Position H", 2, -8, 8, "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow@Position H", 0},
    {0x02, "Position V", 2, -8, 8, "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch34_shadow_ch1shadow_hd_4_3_dp[] = {
    {0x01, "Position H", 2, -24, 24, "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow@Position H", 0},
    {0x02, "Position V", 2, -24, 24, "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch34_shadow_ch1shadow_hd_16_9_dp[] = {
    {0x01, "Position H", 2, -32, 32, "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow@Position H", 0},
    {0x02, "Position V", 2, -32, 32, "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Only the pair segment separates these rows from the Ch1-Ch2 and Ch3-Ch4 ones, so a new pair is
// added by copying all three size variants and changing that one segment in each path.
const KnobDef nb_globaleffect_ch56_shadow_ch1shadow_sd_dp[] = {
    {0x01, "Position H", 2, -8, 8, "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow@Position H", 0},
    {0x02, "Position V", 2, -8, 8, "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch56_shadow_ch1shadow_hd_4_3_dp[] = {
    {0x01, "Position H", 2, -24, 24, "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow@Position H", 0},
    {0x02, "Position V", 2, -24, 24, "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch56_shadow_ch1shadow_hd_16_9_dp[] = {
    {0x01, "Position H", 2, -32, 32, "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow@Position H", 0},
    {0x02, "Position V", 2, -32, 32, "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// With the pair "Ch7-Ch8" the positions again go 8, 24, 32 over the three sizes, the same steps as
// in the relative shadow tables.
const KnobDef nb_globaleffect_ch78_shadow_ch1shadow_sd_dp[] = {
    {0x01, "Position H", 2, -8, 8, "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow@Position H", 0},
    {0x02, "Position V", 2, -8, 8, "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch78_shadow_ch1shadow_hd_4_3_dp[] = {
    {0x01, "Position H", 2, -24, 24, "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow@Position H", 0},
    {0x02, "Position V", 2, -24, 24, "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_globaleffect_ch78_shadow_ch1shadow_hd_16_9_dp[] = {
    {0x01, "Position H", 2, -32, 32, "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow@Position H", 0},
    {0x02, "Position V", 2, -32, 32, "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow@Position V", 0},
    {0x03, "Density", 2, 0, 100, "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The table name says ch12 while the path goes through "Ch1-Ch4"; the two knobs are for channels 1
// and 2, which the labels spell out. The limits run from -100 to 100, and there are no size
// variants for the 3D mode tables.
const KnobDef nb_globaleffect_ch12_3Dmode_parallax[] = {
    {0x01, "1ch Parallax", 2, -100, 100, "Global Effect@Ch1-Ch4@3D Mode@Parallax@1ch Parallax", 0},
    {0x02, "2ch Parallax", 2, -100, 100, "Global Effect@Ch1-Ch4@3D Mode@Parallax@2ch Parallax", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Same channels, ids and range as the parallax table, but under the "Disparity" branch. Id 0x01 is
// channel 1 in both, so the id alone does not tell parallax from disparity.
const KnobDef nb_globaleffect_ch12_3Dmode_disparity[] = {
    {0x01, "1ch Disparity", 2, -100, 100, "Global Effect@Ch1-Ch4@3D Mode@Disparity@1ch Disparity", 0},
    {0x02, "2ch Disparity", 2, -100, 100, "Global Effect@Ch1-Ch4@3D Mode@Disparity@2ch Disparity", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The first knob is channel 5 but its id is 0x01, since ids count rows within the table and not
// channels. The path runs through "Ch5-Ch8", although the table name says ch56.
const KnobDef nb_globaleffect_ch56_3Dmode_parallax[] = {
    {0x01, "5ch Parallax", 2, -100, 100, "Global Effect@Ch5-Ch8@3D Mode@Parallax@5ch Parallax", 0},
    {0x02, "6ch Parallax", 2, -100, 100, "Global Effect@Ch5-Ch8@3D Mode@Parallax@6ch Parallax", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The channel number appears in both the label and the last path segment ("5ch Disparity"), so the
// two strings have to be edited together.
const KnobDef nb_globaleffect_ch56_3Dmode_disparity[] = {
    {0x01, "5ch Disparity", 2, -100, 100, "Global Effect@Ch5-Ch8@3D Mode@Disparity@5ch Disparity", 0},
    {0x02, "6ch Disparity", 2, -100, 100, "Global Effect@Ch5-Ch8@3D Mode@Disparity@6ch Disparity", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
