// Knob sets of the effects-unit non-linear and corner pinning buttons.
// Paths follow the daemon's menu rows; ranges are the display ranges of the items' scalings.
#include "widgets/nb_tables.h"

// Describes the knobs of the non-linear effects and of corner pinning as tables of ids, labels,
// limits and paths, with no code to run. Many effects have two tables over the same paths, the
// second with wider positions or offsets, often by a factor of four. Neither that factor nor the
// number at the end of a name is a firm rule, since some numbers mark a set with fewer rows. After
// the fifth row the ids go on at 0x11, and a row of zeros and null pointers ends each set.
const KnobDef nb_fxu_nonlinear_type_wave_mode_hv1[] = {
    {0x01, "Amp H", 2, 0, 100, "~@Mode@H&V@Amp H", 0},
    {0x02, "Freq H", 2, 0, 100, "~@Mode@H&V@Freq H", 0},
    {0x03, "Offset H", 2, -16, 16, "~@Mode@H&V@Offset H", 0},
    {0x04, "Speed H", 2, -100, 100, "~@Mode@H&V@Speed H", 0},
    {0x05, "Amp V", 2, 0, 100, "~@Mode@H&V@Amp V", 0},
    {0x11, "Freq V", 2, 0, 100, "~@Mode@H&V@Freq V", 0},
    {0x12, "Offset V", 2, -16, 16, "~@Mode@H&V@Offset V", 0},
    {0x13, "Speed V", 2, -100, 100, "~@Mode@H&V@Speed V", 0},
    {0x14, "Slant", 2, -8, 8, "~@Mode@H&V@Slant", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Only Offset H and Offset V differ from the first set, 64 instead of 16. The other seven rows are
// copies and have to be kept equal by hand.
const KnobDef nb_fxu_nonlinear_type_wave_mode_hv2[] = {
    {0x01, "Amp H", 2, 0, 100, "~@Mode@H&V@Amp H", 0},
    {0x02, "Freq H", 2, 0, 100, "~@Mode@H&V@Freq H", 0},
    {0x03, "Offset H", 2, -64, 64, "~@Mode@H&V@Offset H", 0},
    {0x04, "Speed H", 2, -100, 100, "~@Mode@H&V@Speed H", 0},
    {0x05, "Amp V", 2, 0, 100, "~@Mode@H&V@Amp V", 0},
    {0x11, "Freq V", 2, 0, 100, "~@Mode@H&V@Freq V", 0},
    {0x12, "Offset V", 2, -64, 64, "~@Mode@H&V@Offset V", 0},
    {0x13, "Speed V", 2, -100, 100, "~@Mode@H&V@Speed V", 0},
    {0x14, "Slant", 2, -8, 8, "~@Mode@H&V@Slant", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Slant is on id 0x05 here but on 0x14 in the H&V sets, where 0x05 is Amp V. The mode is part of
// the path, so Amp H under Size and Amp H under H&V are separate items.
const KnobDef nb_fxu_nonlinear_type_wave_mode_size1[] = {
    {0x01, "Amp H", 2, 0, 100, "~@Mode@Size@Amp H", 0},
    {0x02, "Freq H", 2, 0, 100, "~@Mode@Size@Freq H", 0},
    {0x03, "Offset H", 2, -16, 16, "~@Mode@Size@Offset H", 0},
    {0x04, "Speed H", 2, -100, 100, "~@Mode@Size@Speed H", 0},
    {0x05, "Slant", 2, -8, 8, "~@Mode@Size@Slant", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Offset H widens to 64, as it does in the second H&V set, while Slant stays at 8 either way.
const KnobDef nb_fxu_nonlinear_type_wave_mode_size2[] = {
    {0x01, "Amp H", 2, 0, 100, "~@Mode@Size@Amp H", 0},
    {0x02, "Freq H", 2, 0, 100, "~@Mode@Size@Freq H", 0},
    {0x03, "Offset H", 2, -64, 64, "~@Mode@Size@Offset H", 0},
    {0x04, "Speed H", 2, -100, 100, "~@Mode@Size@Speed H", 0},
    {0x05, "Slant", 2, -8, 8, "~@Mode@Size@Slant", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The form numbers run from 1 to 6, so 0 is outside the limits and cannot stand for an unset form.
const KnobDef nb_fxu_nonlinear_type_wave_form1[] = {
    {0x01, "Form H", 16, 1, 6, "~@Form@Form H", 0},
    {0x02, "Form V", 16, 1, 6, "~@Form@Form V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Form has a path of its own and is not Form H under a shorter label, so a value set here does not
// touch the two-axis items through these rows.
const KnobDef nb_fxu_nonlinear_type_wave_form2[] = {
    {0x01, "Form", 16, 1, 6, "~@Form@Form", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Random All is a separate item beside Random H and Random V. Nothing in the table links them, so
// moving one knob implies no new limits for the others.
const KnobDef nb_fxu_nonlinear_type_wave_random1[] = {
    {0x01, "Random H", 2, 0, 100, "~@Random@Random H", 0},
    {0x02, "Random V", 2, 0, 100, "~@Random@Random V", 0},
    {0x03, "Random All", 2, 0, 100, "~@Random@Random All", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_wave_random2[] = {
    {0x01, "Random", 2, 0, 100, "~@Random@Random", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Offsets reach 8, half of the 16 that the matching wave mode allows. The path does not name the
// effect: the same Range paths occur for the mosaic glass, so a path alone does not identify a
// set.
const KnobDef nb_fxu_nonlinear_type_wave_range1[] = {
    {0x01, "Size H", 2, 0, 100, "~@Range@Size H", 0},
    {0x02, "Offset H", 2, -8, 8, "~@Range@Offset H", 0},
    {0x03, "Size V", 2, 0, 100, "~@Range@Size V", 0},
    {0x04, "Offset V", 2, -8, 8, "~@Range@Offset V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Offsets widen to 32, again half of the wide wave offset of 64, and both sizes stay at 0 to 100.
const KnobDef nb_fxu_nonlinear_type_wave_range2[] = {
    {0x01, "Size H", 2, 0, 100, "~@Range@Size H", 0},
    {0x02, "Offset H", 2, -32, 32, "~@Range@Offset H", 0},
    {0x03, "Size V", 2, 0, 100, "~@Range@Size V", 0},
    {0x04, "Offset V", 2, -32, 32, "~@Range@Offset V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// One-axis form of the range, with paths that have no H or V. Numbers 3 and 4 pair up as 1 and 2
// do: offsets of 8 here and 32 in the next set.
const KnobDef nb_fxu_nonlinear_type_wave_range3[] = {
    {0x01, "Size", 2, 0, 100, "~@Range@Size", 0},
    {0x02, "Offset", 2, -8, 8, "~@Range@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_wave_range4[] = {
    {0x01, "Size", 2, 0, 100, "~@Range@Size", 0},
    {0x02, "Offset", 2, -32, 32, "~@Range@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_wave_rangeenvelope1[] = {
    {0x01, "Envelope H", 2, 0, 100, "~@Range Envelope@Envelope H", 0},
    {0x02, "Envelope V", 2, 0, 100, "~@Range Envelope@Envelope V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Uses one Envelope item in place of the H and V pair. Its limits are the same, so the path is the
// only sign that another item is edited.
const KnobDef nb_fxu_nonlinear_type_wave_rangeenvelope2[] = {
    {0x01, "Envelope", 2, 0, 100, "~@Range Envelope@Envelope", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Rows, ids and limits equal those of the first H&V wave set, but the path has no mode part. Code
// that expects a mode in the path would not find one here.
const KnobDef nb_fxu_nonlinear_type_mosaicglass_mosaicglass1[] = {
    {0x01, "Amp H", 2, 0, 100, "~@Mosaic Glass@Amp H", 0},
    {0x02, "Freq H", 2, 0, 100, "~@Mosaic Glass@Freq H", 0},
    {0x03, "Offset H", 2, -16, 16, "~@Mosaic Glass@Offset H", 0},
    {0x04, "Speed H", 2, -100, 100, "~@Mosaic Glass@Speed H", 0},
    {0x05, "Amp V", 2, 0, 100, "~@Mosaic Glass@Amp V", 0},
    {0x11, "Freq V", 2, 0, 100, "~@Mosaic Glass@Freq V", 0},
    {0x12, "Offset V", 2, -16, 16, "~@Mosaic Glass@Offset V", 0},
    {0x13, "Speed V", 2, -100, 100, "~@Mosaic Glass@Speed V", 0},
    {0x14, "Slant", 2, -8, 8, "~@Mosaic Glass@Slant", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_mosaicglass_mosaicglass2[] = {
    {0x01, "Amp H", 2, 0, 100, "~@Mosaic Glass@Amp H", 0},
    {0x02, "Freq H", 2, 0, 100, "~@Mosaic Glass@Freq H", 0},
    {0x03, "Offset H", 2, -64, 64, "~@Mosaic Glass@Offset H", 0},
    {0x04, "Speed H", 2, -100, 100, "~@Mosaic Glass@Speed H", 0},
    {0x05, "Amp V", 2, 0, 100, "~@Mosaic Glass@Amp V", 0},
    {0x11, "Freq V", 2, 0, 100, "~@Mosaic Glass@Freq V", 0},
    {0x12, "Offset V", 2, -64, 64, "~@Mosaic Glass@Offset V", 0},
    {0x13, "Speed V", 2, -100, 100, "~@Mosaic Glass@Speed V", 0},
    {0x14, "Slant", 2, -8, 8, "~@Mosaic Glass@Slant", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Holds the same rows as the first two-axis wave range. The arrays are still separate, so an edit
// for the mosaic glass leaves the wave as it was.
const KnobDef nb_fxu_nonlinear_type_mosaicglass_range1[] = {
    {0x01, "Size H", 2, 0, 100, "~@Range@Size H", 0},
    {0x02, "Offset H", 2, -8, 8, "~@Range@Offset H", 0},
    {0x03, "Size V", 2, 0, 100, "~@Range@Size V", 0},
    {0x04, "Offset V", 2, -8, 8, "~@Range@Offset V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_mosaicglass_range2[] = {
    {0x01, "Size H", 2, 0, 100, "~@Range@Size H", 0},
    {0x02, "Offset H", 2, -32, 32, "~@Range@Offset H", 0},
    {0x03, "Size V", 2, 0, 100, "~@Range@Size V", 0},
    {0x04, "Offset V", 2, -32, 32, "~@Range@Offset V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The five rows have the limits of the first wave Size set, and the labels carry no axis. Slant is
// on 0x05 in both.
const KnobDef nb_fxu_nonlinear_type_flag_flag1[] = {
    {0x01, "Amp", 2, 0, 100, "~@Flag@Amp", 0},
    {0x02, "Freq", 2, 0, 100, "~@Flag@Freq", 0},
    {0x03, "Offset", 2, -16, 16, "~@Flag@Offset", 0},
    {0x04, "Speed", 2, -100, 100, "~@Flag@Speed", 0},
    {0x05, "Slant", 2, -8, 8, "~@Flag@Slant", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Offset is the one row that widens, from 16 to 64. Speed and Slant are no positions and keep
// their limits.
const KnobDef nb_fxu_nonlinear_type_flag_flag2[] = {
    {0x01, "Amp", 2, 0, 100, "~@Flag@Amp", 0},
    {0x02, "Freq", 2, 0, 100, "~@Flag@Freq", 0},
    {0x03, "Offset", 2, -64, 64, "~@Flag@Offset", 0},
    {0x04, "Speed", 2, -100, 100, "~@Flag@Speed", 0},
    {0x05, "Slant", 2, -8, 8, "~@Flag@Slant", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_flag_range1[] = {
    {0x01, "Size", 2, 0, 100, "~@Range@Size", 0},
    {0x02, "Offset", 2, -8, 8, "~@Range@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_flag_range2[] = {
    {0x01, "Size", 2, 0, 100, "~@Range@Size", 0},
    {0x02, "Offset", 2, -32, 32, "~@Range@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The first four rows belong to R and the fifth, Amp A, to A. The other A rows are found in the
// Both sets, so an A frequency or speed cannot be changed from here.
const KnobDef nb_fxu_nonlinear_type_ripple_mode_radial1[] = {
    {0x01, "Amp R", 2, 0, 100, "~@Mode@Radial@Amp R", 0},
    {0x02, "Freq R", 2, 0, 100, "~@Mode@Radial@Freq R", 0},
    {0x03, "Offset R", 2, -8, 8, "~@Mode@Radial@Offset R", 0},
    {0x04, "Speed R", 2, -100, 100, "~@Mode@Radial@Speed R", 0},
    {0x05, "Amp A", 2, 0, 100, "~@Mode@Radial@Amp A", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_ripple_mode_radial2[] = {
    {0x01, "Amp R", 2, 0, 100, "~@Mode@Radial@Amp R", 0},
    {0x02, "Freq R", 2, 0, 100, "~@Mode@Radial@Freq R", 0},
    {0x03, "Offset R", 2, -32, 32, "~@Mode@Radial@Offset R", 0},
    {0x04, "Speed R", 2, -100, 100, "~@Mode@Radial@Speed R", 0},
    {0x05, "Amp A", 2, 0, 100, "~@Mode@Radial@Amp A", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Extends the radial rows with Freq A, Offset A and Speed A. As Amp A already takes 0x05, the A
// group is split over 0x05 and 0x11 to 0x13.
const KnobDef nb_fxu_nonlinear_type_ripple_mode_both1[] = {
    {0x01, "Amp R", 2, 0, 100, "~@Mode@Both@Amp R", 0},
    {0x02, "Freq R", 2, 0, 100, "~@Mode@Both@Freq R", 0},
    {0x03, "Offset R", 2, -8, 8, "~@Mode@Both@Offset R", 0},
    {0x04, "Speed R", 2, -100, 100, "~@Mode@Both@Speed R", 0},
    {0x05, "Amp A", 2, 0, 100, "~@Mode@Both@Amp A", 0},
    {0x11, "Freq A", 2, 0, 100, "~@Mode@Both@Freq A", 0},
    {0x12, "Offset A", 2, -8, 8, "~@Mode@Both@Offset A", 0},
    {0x13, "Speed A", 2, -100, 100, "~@Mode@Both@Speed A", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Only Offset R grows to 32; Offset A stays at 8 either way. Widening both offsets, as the wave
// sets do, would give A the wrong limits.
const KnobDef nb_fxu_nonlinear_type_ripple_mode_both2[] = {
    {0x01, "Amp R", 2, 0, 100, "~@Mode@Both@Amp R", 0},
    {0x02, "Freq R", 2, 0, 100, "~@Mode@Both@Freq R", 0},
    {0x03, "Offset R", 2, -32, 32, "~@Mode@Both@Offset R", 0},
    {0x04, "Speed R", 2, -100, 100, "~@Mode@Both@Speed R", 0},
    {0x05, "Amp A", 2, 0, 100, "~@Mode@Both@Amp A", 0},
    {0x11, "Freq A", 2, 0, 100, "~@Mode@Both@Freq A", 0},
    {0x12, "Offset A", 2, -8, 8, "~@Mode@Both@Offset A", 0},
    {0x13, "Speed A", 2, -100, 100, "~@Mode@Both@Speed A", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Id 0x05 is Aspect here, not the Amp A of the other ripple modes. It runs from 0 to 100 and has
// no negative half.
const KnobDef nb_fxu_nonlinear_type_ripple_mode_shape1[] = {
    {0x01, "Amp R", 2, 0, 100, "~@Mode@Shape@Amp R", 0},
    {0x02, "Freq R", 2, 0, 100, "~@Mode@Shape@Freq R", 0},
    {0x03, "Offset R", 2, -8, 8, "~@Mode@Shape@Offset R", 0},
    {0x04, "Speed R", 2, -100, 100, "~@Mode@Shape@Speed R", 0},
    {0x05, "Aspect", 2, 0, 100, "~@Mode@Shape@Aspect", 0},
    {0x11, "Angle", 2, -8, 8, "~@Mode@Shape@Angle", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Offset R widens to 32 while Angle keeps 8 either way, the same limits as in the first set.
const KnobDef nb_fxu_nonlinear_type_ripple_mode_shape2[] = {
    {0x01, "Amp R", 2, 0, 100, "~@Mode@Shape@Amp R", 0},
    {0x02, "Freq R", 2, 0, 100, "~@Mode@Shape@Freq R", 0},
    {0x03, "Offset R", 2, -32, 32, "~@Mode@Shape@Offset R", 0},
    {0x04, "Speed R", 2, -100, 100, "~@Mode@Shape@Speed R", 0},
    {0x05, "Aspect", 2, 0, 100, "~@Mode@Shape@Aspect", 0},
    {0x11, "Angle", 2, -8, 8, "~@Mode@Shape@Angle", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Form A has id 0x02 beside Form R but 0x01 when it is shown alone. A handler must therefore read
// the path from the active set and not tie 0x01 to R.
const KnobDef nb_fxu_nonlinear_type_ripple_form1[] = {
    {0x01, "Form R", 16, 1, 6, "~@Form@Form R", 0},
    {0x02, "Form A", 16, 1, 6, "~@Form@Form A", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_ripple_form2[] = {
    {0x01, "Form R", 16, 1, 6, "~@Form@Form R", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_ripple_form3[] = {
    {0x01, "Form A", 16, 1, 6, "~@Form@Form A", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Three sets of rows exist for R and A, but Random has only this one and an R-only one. Random All
// goes away together with Random A.
const KnobDef nb_fxu_nonlinear_type_ripple_random1[] = {
    {0x01, "Random R", 2, 0, 100, "~@Random@Random R", 0},
    {0x02, "Random A", 2, 0, 100, "~@Random@Random A", 0},
    {0x03, "Random All", 2, 0, 100, "~@Random@Random All", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_ripple_random2[] = {
    {0x01, "Random R", 2, 0, 100, "~@Random@Random R", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Offsets of 8 by 6 have a 4:3 shape. The second set has 32 by 18, which is 16:9, so H grows four
// times and V three times.
const KnobDef nb_fxu_nonlinear_type_ripple_position1[] = {
    {0x01, "H", 2, -8, 8, "~@Position@H", 0},
    {0x02, "V", 2, -6, 6, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_ripple_position2[] = {
    {0x01, "H", 2, -32, 32, "~@Position@H", 0},
    {0x02, "V", 2, -18, 18, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The third and fourth position sets repeat the limits and paths of the first and second.
// Correcting a limit in one of them means looking at its twin as well.
const KnobDef nb_fxu_nonlinear_type_ripple_position3[] = {
    {0x01, "H", 2, -8, 8, "~@Position@H", 0},
    {0x02, "V", 2, -6, 6, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_ripple_position4[] = {
    {0x01, "H", 2, -32, 32, "~@Position@H", 0},
    {0x02, "V", 2, -18, 18, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_ripple_range1[] = {
    {0x01, "Size R", 2, 0, 100, "~@Range@Size R", 0},
    {0x02, "Offset R", 2, -8, 8, "~@Range@Offset R", 0},
    {0x03, "Size A", 2, 0, 100, "~@Range@Size A", 0},
    {0x04, "Offset A", 2, -8, 8, "~@Range@Offset A", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Offset R goes from 8 to 32 and Offset A does not, as in the Both sets of the ripple.
const KnobDef nb_fxu_nonlinear_type_ripple_range2[] = {
    {0x01, "Size R", 2, 0, 100, "~@Range@Size R", 0},
    {0x02, "Offset R", 2, -32, 32, "~@Range@Offset R", 0},
    {0x03, "Size A", 2, 0, 100, "~@Range@Size A", 0},
    {0x04, "Offset A", 2, -8, 8, "~@Range@Offset A", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_ripple_range3[] = {
    {0x01, "Size R", 2, 0, 100, "~@Range@Size R", 0},
    {0x02, "Offset R", 2, -8, 8, "~@Range@Offset R", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_ripple_range4[] = {
    {0x01, "Size R", 2, 0, 100, "~@Range@Size R", 0},
    {0x02, "Offset R", 2, -32, 32, "~@Range@Offset R", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Size A and Offset A move from ids 0x03 and 0x04 to 0x01 and 0x02 when R is absent. One A-only
// set is enough, because the A limits are the same in the narrow and wide sets.
const KnobDef nb_fxu_nonlinear_type_ripple_range5[] = {
    {0x01, "Size A", 2, 0, 100, "~@Range@Size A", 0},
    {0x02, "Offset A", 2, -8, 8, "~@Range@Offset A", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_ripple_rangeenvelope1[] = {
    {0x01, "Envelope R", 2, 0, 100, "~@Range Envelope@Envelope R", 0},
    {0x02, "Envelope A", 2, 0, 100, "~@Range Envelope@Envelope A", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_ripple_rangeenvelope2[] = {
    {0x01, "Envelope R", 2, 0, 100, "~@Range Envelope@Envelope R", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Envelope A takes id 0x01 here and 0x02 in the two-row set, the same shift as for the forms and
// ranges of A.
const KnobDef nb_fxu_nonlinear_type_ripple_rangeenvelope3[] = {
    {0x01, "Envelope A", 2, 0, 100, "~@Range Envelope@Envelope A", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Intervals start at 0 and offsets are signed. In the second set both groups grow four times, from
// 10 to 40 and from 4 to 16, and Angle does not change.
const KnobDef nb_fxu_nonlinear_type_multimirror_multimirror1[] = {
    {0x01, "Interval H", 2, 0, 10, "~@Multi Mirror@Interval H", 0},
    {0x02, "Offset H", 2, -4, 4, "~@Multi Mirror@Offset H", 0},
    {0x03, "Interval V", 2, 0, 10, "~@Multi Mirror@Interval V", 0},
    {0x04, "Offset V", 2, -4, 4, "~@Multi Mirror@Offset V", 0},
    {0x05, "Angle", 2, -8, 8, "~@Multi Mirror@Angle", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_multimirror_multimirror2[] = {
    {0x01, "Interval H", 2, 0, 40, "~@Multi Mirror@Interval H", 0},
    {0x02, "Offset H", 2, -16, 16, "~@Multi Mirror@Offset H", 0},
    {0x03, "Interval V", 2, 0, 40, "~@Multi Mirror@Interval V", 0},
    {0x04, "Offset V", 2, -16, 16, "~@Multi Mirror@Offset V", 0},
    {0x05, "Angle", 2, -8, 8, "~@Multi Mirror@Angle", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H and V have equal limits here, unlike the 4:3 or 16:9 pairs of the ripple position. The wide
// set keeps them equal at 16.
const KnobDef nb_fxu_nonlinear_type_multimirror_position1[] = {
    {0x01, "H", 2, -4, 4, "~@Position@H", 0},
    {0x02, "V", 2, -4, 4, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_multimirror_position2[] = {
    {0x01, "H", 2, -16, 16, "~@Position@H", 0},
    {0x02, "V", 2, -16, 16, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Number is set up like the rows around it, with limits of 0 to 100 and the same 2 in its third
// field as Phase, and not like the Form rows that run from 1 to 6.
const KnobDef nb_fxu_nonlinear_type_kaleidoscope_kaleidoscope1[] = {
    {0x01, "Number", 2, 0, 100, "~@Kaleidoscope@Number", 0},
    {0x02, "Phase", 2, -8, 8, "~@Kaleidoscope@Phase", 0},
    {0x03, "Offset H", 2, -4, 4, "~@Kaleidoscope@Offset H", 0},
    {0x04, "Offset V", 2, -3, 3, "~@Kaleidoscope@Offset V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Both offsets grow by four, 4 to 16 and 3 to 12, so the 4:3 ratio is kept, unlike the ripple
// positions.
const KnobDef nb_fxu_nonlinear_type_kaleidoscope_kaleidoscope2[] = {
    {0x01, "Number", 2, 0, 100, "~@Kaleidoscope@Number", 0},
    {0x02, "Phase", 2, -8, 8, "~@Kaleidoscope@Phase", 0},
    {0x03, "Offset H", 2, -16, 16, "~@Kaleidoscope@Offset H", 0},
    {0x04, "Offset V", 2, -12, 12, "~@Kaleidoscope@Offset V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The position is one-sided and starts at 0, so 0 is the end of the travel and not its middle. A
// negative value, fine in the Offset rows of the same effect, is out of range here.
const KnobDef nb_fxu_nonlinear_type_kaleidoscope_position1[] = {
    {0x01, "H", 2, 0, 4, "~@Position@H", 0},
    {0x02, "V", 2, 0, 3, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_kaleidoscope_position2[] = {
    {0x01, "H", 2, 0, 16, "~@Position@H", 0},
    {0x02, "V", 2, 0, 12, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H reaches 5 and V reaches 4. In the wide set they become 20 and 12, so H grows by four but V by
// three.
const KnobDef nb_fxu_nonlinear_type_lens_position1[] = {
    {0x01, "H", 2, -5, 5, "~@Position@H", 0},
    {0x02, "V", 2, -4, 4, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Drops H and leaves V on id 0x02, so V stays on the same knob whether or not H is shown. Giving
// it 0x01 would break that.
const KnobDef nb_fxu_nonlinear_type_lens_position1_h[] = {
    {0x02, "V", 2, -4, 4, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_lens_position2[] = {
    {0x01, "H", 2, -20, 20, "~@Position@H", 0},
    {0x02, "V", 2, -12, 12, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Has to follow the V limits of the wide lens position, 12 either way, as both edit the same path.
const KnobDef nb_fxu_nonlinear_type_lens_position2_h[] = {
    {0x02, "V", 2, -12, 12, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_swirl_position1[] = {
    {0x01, "H", 2, -8, 8, "~@Position@H", 0},
    {0x02, "V", 2, -6, 6, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_swirl_position2[] = {
    {0x01, "H", 2, -32, 32, "~@Position@H", 0},
    {0x02, "V", 2, -18, 18, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The two angles have different limits: Trans Angle reaches 8 either way and Trail Angle 100. Do
// not bring them into line because of their names.
const KnobDef nb_fxu_nonlinear_type_charatrail_charatrail1[] = {
    {0x01, "Transition", 2, -8, 8, "~@Character Trail@Transition", 0},
    {0x02, "Expand", 2, 0, 100, "~@Character Trail@Expand", 0},
    {0x03, "Trans Angle", 2, -8, 8, "~@Character Trail@Trans Angle", 0},
    {0x04, "Trail Angle", 2, -100, 100, "~@Character Trail@Trail Angle", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Transition alone widens, from 8 to 32.
const KnobDef nb_fxu_nonlinear_type_charatrail_charatrail2[] = {
    {0x01, "Transition", 2, -32, 32, "~@Character Trail@Transition", 0},
    {0x02, "Expand", 2, 0, 100, "~@Character Trail@Expand", 0},
    {0x03, "Trans Angle", 2, -8, 8, "~@Character Trail@Trans Angle", 0},
    {0x04, "Trail Angle", 2, -100, 100, "~@Character Trail@Trail Angle", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// H and V share the limit 5, and 20 in the wide set, so this effect has no picture ratio in its
// position limits.
const KnobDef nb_fxu_nonlinear_type_splitslide_position1[] = {
    {0x01, "H", 2, -5, 5, "~@Position@H", 0},
    {0x02, "V", 2, -5, 5, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_splitslide_position2[] = {
    {0x01, "H", 2, -20, 20, "~@Position@H", 0},
    {0x02, "V", 2, -20, 20, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The first three page turn sets hold equal rows, and the fourth adds Angle. A change to Radius or
// Offset has to go into all four arrays to keep them alike.
const KnobDef nb_fxu_nonlinear_type_pageturn_pageturn1[] = {
    {0x01, "Radius", 2, 0, 100, "~@Page Turn@Radius", 0},
    {0x02, "Offset", 2, -100, 100, "~@Page Turn@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_pageturn_pageturn2[] = {
    {0x01, "Radius", 2, 0, 100, "~@Page Turn@Radius", 0},
    {0x02, "Offset", 2, -100, 100, "~@Page Turn@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_pageturn_pageturn3[] = {
    {0x01, "Radius", 2, 0, 100, "~@Page Turn@Radius", 0},
    {0x02, "Offset", 2, -100, 100, "~@Page Turn@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_pageturn_pageturn4[] = {
    {0x01, "Radius", 2, 0, 100, "~@Page Turn@Radius", 0},
    {0x02, "Offset", 2, -100, 100, "~@Page Turn@Offset", 0},
    {0x03, "Angle", 2, -8, 8, "~@Page Turn@Angle", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Follows the page turn pattern with Roll in the path: three equal sets and a fourth with Angle as
// its third row.
const KnobDef nb_fxu_nonlinear_type_roll_roll1[] = {
    {0x01, "Radius", 2, 0, 100, "~@Roll@Radius", 0},
    {0x02, "Offset", 2, -100, 100, "~@Roll@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_roll_roll2[] = {
    {0x01, "Radius", 2, 0, 100, "~@Roll@Radius", 0},
    {0x02, "Offset", 2, -100, 100, "~@Roll@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_roll_roll3[] = {
    {0x01, "Radius", 2, 0, 100, "~@Roll@Radius", 0},
    {0x02, "Offset", 2, -100, 100, "~@Roll@Offset", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Angle comes last, on id 0x03, so Radius and Offset keep their knobs when it appears.
const KnobDef nb_fxu_nonlinear_type_roll_roll4[] = {
    {0x01, "Radius", 2, 0, 100, "~@Roll@Radius", 0},
    {0x02, "Offset", 2, -100, 100, "~@Roll@Offset", 0},
    {0x03, "Angle", 2, -8, 8, "~@Roll@Angle", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Starts at 5 by 4 like the lens position, but the wide set is 20 by 16 and not 20 by 12. The wide
// V limit therefore cannot be worked out from the narrow one.
const KnobDef nb_fxu_nonlinear_type_brokenglass_position1[] = {
    {0x01, "H", 2, -5, 5, "~@Position@H", 0},
    {0x02, "V", 2, -4, 4, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_brokenglass_position2[] = {
    {0x01, "H", 2, -20, 20, "~@Position@H", 0},
    {0x02, "V", 2, -16, 16, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_blind_position1[] = {
    {0x01, "H", 2, -8, 8, "~@Position@H", 0},
    {0x02, "V", 2, -6, 6, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Goes from 8 by 6 to 32 by 18, as the ripple and swirl positions do.
const KnobDef nb_fxu_nonlinear_type_blind_position2[] = {
    {0x01, "H", 2, -32, 32, "~@Position@H", 0},
    {0x02, "V", 2, -18, 18, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_split_position1[] = {
    {0x01, "H", 2, -4, 4, "~@Position@H", 0},
    {0x02, "V", 2, -3, 3, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Goes from 4 by 3 to 16 by 12, four times on both axes.
const KnobDef nb_fxu_nonlinear_type_split_position2[] = {
    {0x01, "H", 2, -16, 16, "~@Position@H", 0},
    {0x02, "V", 2, -12, 12, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_mirror_position1[] = {
    {0x01, "H", 2, -8, 8, "~@Position@H", 0},
    {0x02, "V", 2, -6, 6, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// V reaches 24, four times the narrow 6, while the blind position with the same narrow limits
// stops at 18. Sharing one wide set between the two effects would change the travel of one of
// them.
const KnobDef nb_fxu_nonlinear_type_mirror_position2[] = {
    {0x01, "H", 2, -32, 32, "~@Position@H", 0},
    {0x02, "V", 2, -24, 24, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Curves and positions share one set. Only the position rows change in the second set, from 4 by 3
// to 16 by 12.
const KnobDef nb_fxu_nonlinear_type_panorama_panorama1[] = {
    {0x01, "Curve H", 2, 0, 100, "~@Panorama@Curve H", 0},
    {0x02, "Curve V", 2, 0, 100, "~@Panorama@Curve V", 0},
    {0x03, "Position H", 2, -4, 4, "~@Panorama@Position H", 0},
    {0x04, "Position V", 2, -3, 3, "~@Panorama@Position V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_panorama_panorama2[] = {
    {0x01, "Curve H", 2, 0, 100, "~@Panorama@Curve H", 0},
    {0x02, "Curve V", 2, 0, 100, "~@Panorama@Curve V", 0},
    {0x03, "Position H", 2, -16, 16, "~@Panorama@Position H", 0},
    {0x04, "Position V", 2, -12, 12, "~@Panorama@Position V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The limits match those of the broken glass position, 5 by 4 here and 20 by 16 in the wide set.
const KnobDef nb_fxu_nonlinear_type_explosion_position1[] = {
    {0x01, "H", 2, -5, 5, "~@Position@H", 0},
    {0x02, "V", 2, -4, 4, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_explosion_position2[] = {
    {0x01, "H", 2, -20, 20, "~@Position@H", 0},
    {0x02, "V", 2, -16, 16, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Slant runs to 100 either way, although the wave, mosaic glass, flag and twist sets limit their
// Slant to 8. Rows copied from those sets need this limit changed.
const KnobDef nb_fxu_nonlinear_type_melt_border1[] = {
    {0x01, "Amp", 2, 0, 100, "~@Border@Amp", 0},
    {0x02, "Freq", 2, 0, 100, "~@Border@Freq", 0},
    {0x03, "Offset", 2, -16, 16, "~@Border@Offset", 0},
    {0x04, "Speed", 2, -100, 100, "~@Border@Speed", 0},
    {0x05, "Slant", 2, -100, 100, "~@Border@Slant", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_melt_border2[] = {
    {0x01, "Amp", 2, 0, 100, "~@Border@Amp", 0},
    {0x02, "Freq", 2, 0, 100, "~@Border@Freq", 0},
    {0x03, "Offset", 2, -64, 64, "~@Border@Offset", 0},
    {0x04, "Speed", 2, -100, 100, "~@Border@Speed", 0},
    {0x05, "Slant", 2, -100, 100, "~@Border@Slant", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The two offsets have different scales: Offset H reaches 100 and Offset V 16. H also has no
// frequency or speed row, so the H and V groups do not line up knob for knob.
const KnobDef nb_fxu_nonlinear_type_twist_twist1[] = {
    {0x01, "Amp H", 2, 0, 100, "~@Twist@Amp H", 0},
    {0x02, "Offset H", 2, -100, 100, "~@Twist@Offset H", 0},
    {0x03, "Slant", 2, -8, 8, "~@Twist@Slant", 0},
    {0x04, "Amp V", 2, 0, 100, "~@Twist@Amp V", 0},
    {0x05, "Freq V", 2, 0, 100, "~@Twist@Freq V", 0},
    {0x11, "Offset V", 2, -16, 16, "~@Twist@Offset V", 0},
    {0x12, "Speed V", 2, -100, 100, "~@Twist@Speed V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Only Offset V widens, to 64. Offset H stays at 100 either way, so not each row called Offset
// follows the wide scaling.
const KnobDef nb_fxu_nonlinear_type_twist_twist2[] = {
    {0x01, "Amp H", 2, 0, 100, "~@Twist@Amp H", 0},
    {0x02, "Offset H", 2, -100, 100, "~@Twist@Offset H", 0},
    {0x03, "Slant", 2, -8, 8, "~@Twist@Slant", 0},
    {0x04, "Amp V", 2, 0, 100, "~@Twist@Amp V", 0},
    {0x05, "Freq V", 2, 0, 100, "~@Twist@Freq V", 0},
    {0x11, "Offset V", 2, -64, 64, "~@Twist@Offset V", 0},
    {0x12, "Speed V", 2, -100, 100, "~@Twist@Speed V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_rings_position1[] = {
    {0x01, "H", 2, -5, 5, "~@Position@H", 0},
    {0x02, "V", 2, -4, 4, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_rings_position2[] = {
    {0x01, "H", 2, -20, 20, "~@Position@H", 0},
    {0x02, "V", 2, -16, 16, "~@Position@V", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Offset is the row whose limits vary, 5 here and 20 in the third set, so the third set and not
// the second is the wide form of this one.
const KnobDef nb_fxu_nonlinear_type_blind_partition1[] = {
    {0x01, "Width", 2, 0, 100, "~@Partition@Width", 0},
    {0x02, "Offset", 2, -5, 5, "~@Partition@Offset", 0},
    {0x03, "Angle", 2, -8, 8, "~@Partition@Angle", 0},
    {0x04, "No", 2, 0, 100, "~@Partition@No", 0},
    {0x05, "Phase", 2, -8, 8, "~@Partition@Phase", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Without Offset and Angle, No moves from 0x04 to 0x02 and Phase from 0x05 to 0x03. The ids close
// up here, while the lens set without H keeps its gap. No wide form is needed, since none of these
// limits vary.
const KnobDef nb_fxu_nonlinear_type_blind_partition2[] = {
    {0x01, "Width", 2, 0, 100, "~@Partition@Width", 0},
    {0x02, "No", 2, 0, 100, "~@Partition@No", 0},
    {0x03, "Phase", 2, -8, 8, "~@Partition@Phase", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_type_blind_partition3[] = {
    {0x01, "Width", 2, 0, 100, "~@Partition@Width", 0},
    {0x02, "Offset", 2, -20, 20, "~@Partition@Offset", 0},
    {0x03, "Angle", 2, -8, 8, "~@Partition@Angle", 0},
    {0x04, "No", 2, 0, 100, "~@Partition@No", 0},
    {0x05, "Phase", 2, -8, 8, "~@Partition@Phase", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The sides run Left, Top, Right, Bottom, with Bottom as the sixth row on id 0x11. The box masks
// of the colour corrector start with Top, so side ids cannot be shared between the two.
const KnobDef nb_fxu_nonlinear_type_split_mode_single[] = {
    {0x01, "Transition H", 2, -100, 100, "~@Mode@Single@Transition H", 0},
    {0x02, "Transition V", 2, -100, 100, "~@Mode@Single@Transition V", 0},
    {0x03, "Left", 2, -100, 100, "~@Mode@Single@Left", 0},
    {0x04, "Top", 2, -100, 100, "~@Mode@Single@Top", 0},
    {0x05, "Right", 2, -100, 100, "~@Mode@Single@Right", 0},
    {0x11, "Bottom", 2, -100, 100, "~@Mode@Single@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Same ids and limits as for Single, but with Double in the path, so each mode has its own six
// values.
const KnobDef nb_fxu_nonlinear_type_split_mode_double[] = {
    {0x01, "Transition H", 2, -100, 100, "~@Mode@Double@Transition H", 0},
    {0x02, "Transition V", 2, -100, 100, "~@Mode@Double@Transition V", 0},
    {0x03, "Left", 2, -100, 100, "~@Mode@Double@Left", 0},
    {0x04, "Top", 2, -100, 100, "~@Mode@Double@Top", 0},
    {0x05, "Right", 2, -100, 100, "~@Mode@Double@Right", 0},
    {0x11, "Bottom", 2, -100, 100, "~@Mode@Double@Bottom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The H group fills 0x01 to 0x04 and the V group begins on 0x05 and goes on at 0x11. Transitions
// are signed, while Random, Skew and Width start at 0.
const KnobDef nb_fxu_nonlinear_type_splitslide_splitslide[] = {
    {0x01, "Transition H", 2, -100, 100, "~@Split Slide@Transition H", 0},
    {0x02, "Random H", 2, 0, 100, "~@Split Slide@Random H", 0},
    {0x03, "Skew H", 2, 0, 100, "~@Split Slide@Skew H", 0},
    {0x04, "Width H", 2, 0, 100, "~@Split Slide@Width H", 0},
    {0x05, "Transition V", 2, -100, 100, "~@Split Slide@Transition V", 0},
    {0x11, "Random V", 2, 0, 100, "~@Split Slide@Random V", 0},
    {0x12, "Skew V", 2, 0, 100, "~@Split Slide@Skew V", 0},
    {0x13, "Width V", 2, 0, 100, "~@Split Slide@Width V", 0},
    {0x14, "Angle", 2, -8, 8, "~@Split Slide@Angle", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The last path part joins corner and axis, as in TopLeftPosX, while the labels read Position X
// and Position Y in each of the corner sets. The knob text does not say which corner is being
// moved; the chosen set does.
const KnobDef nb_fxu_nonlinear_cornerpin_topleft[] = {
    {0x01, "Position X", 2, -32, 32, "~@Corner Pinning@Corner Marker Select@TopLeftPosX", 0},
    {0x02, "Position Y", 2, -18, 18, "~@Corner Pinning@Corner Marker Select@TopLeftPosY", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_cornerpin_topright[] = {
    {0x01, "Position X", 2, -32, 32, "~@Corner Pinning@Corner Marker Select@TopRightPosX", 0},
    {0x02, "Position Y", 2, -18, 18, "~@Corner Pinning@Corner Marker Select@TopRightPosY", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_cornerpin_bottomleft[] = {
    {0x01, "Position X", 2, -32, 32, "~@Corner Pinning@Corner Marker Select@BottomLeftPosX", 0},
    {0x02, "Position Y", 2, -18, 18, "~@Corner Pinning@Corner Marker Select@BottomLeftPosY", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_fxu_nonlinear_cornerpin_bottomright[] = {
    {0x01, "Position X", 2, -32, 32, "~@Corner Pinning@Corner Marker Select@BottomRightPosX", 0},
    {0x02, "Position Y", 2, -18, 18, "~@Corner Pinning@Corner Marker Select@BottomRightPosY", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Leads to items of its own, AllPosX and AllPosY. The rows do not mention the four corner items,
// so this table says nothing about how those change.
const KnobDef nb_fxu_nonlinear_cornerpin_all[] = {
    {0x01, "Position X", 2, -32, 32, "~@Corner Pinning@Corner Marker Select@AllPosX", 0},
    {0x02, "Position Y", 2, -18, 18, "~@Corner Pinning@Corner Marker Select@AllPosY", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Takes id 0x03, which the corner sets leave free, so this row can be told from Position X and
// Position Y by id alone.
const KnobDef nb_fxu_nonlinear_cornerpin_density[] = {
    {0x03, "Density", 2, 0, 100, "~@Video Through@Density", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Id 0x04 follows on from the Density row and clashes with none of the corner pinning sets. The
// lower limit is 1, so a Zoom of 0 is out of range and a default of zero would not fit.
const KnobDef nb_fxu_nonlinear_cornerpin_zoom[] = {
    {0x04, "Zoom", 2, 1, 16, "~@Zoom Enable@Zoom", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
