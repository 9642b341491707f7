#include "menus/fxupnl/fxu_values.h"

// Rows in the order the units' documentation lists them: where a text or number repeats, the
// first row is the one that counts.

const ValEntry_t fxuval_onoff[] = {
    {"true", 1},
    {"false", 0},
    {nullptr, 0},
};

const ValEntry_t fxuval_bkgdfill[] = {
    {"Flat Color", 0},
    {"Mix Color", 1},
    {"Ext Video", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_freezedelegation[] = {
    {"Video/Key", 0},
    {"Video", 1},
    {"Key", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_defocusmode[] = {
    {"Video/Key", 0},
    {"Video", 1},
    {"Key", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_blurmode[] = {
    {"Video/Key", 0},
    {"Video", 1},
    {"Key", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_freezevideotiming[] = {
    {"Field1", 0},
    {"Field2", 1},
    {"Frame", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_freezekeytiming[] = {
    {"Field1", 0},
    {"Field2", 1},
    {"Frame", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_trailpriority[] = {
    {"Over", 0},
    {"Under", 1},
    {"Mix", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_trailsource[] = {
    {"Freeze Video", 0},
    {"Flat Color", 1},
    {"Hue Rotate", 2},
    {"Mix Color", 3},
    {"Ext Video", 4},
    {"Rainbow", 5},
    {"CH1", 6},
    {"CH2", 7},
    {"CH3", 8},
    {"CH4", 9},
    {"Combine 1", 10},
    {"Combine 2", 11},
    {nullptr, 0},
};

const ValEntry_t fxuval_combineorder[] = {
    {nullptr, 0},
};

const ValEntry_t fxuval_combinepriority[] = {
    {nullptr, 0},
};

const ValEntry_t fxuval_lightsource[] = {
    {nullptr, 0},
};

const ValEntry_t fxuval_shadesource[] = {
    {nullptr, 0},
};

const ValEntry_t fxuval_sepiasource[] = {
    {"Flat Color", 0},
    {"Hue Rotation", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_fillsource[] = {
    {"Flat Color", 0},
    {"Hue Rotation", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_frontkeymode[] = {
    {"Int Key", 0},
    {"Ext Key", 1},
    {"Lum Key", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_backkeymode[] = {
    {"Int Key", 0},
    {"Ext Key", 1},
    {"Lum Key", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_lightpattern[] = {
    {"Plane", 0},
    {"Bar", 1},
    {"Preset", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_nonlinearpushbutton[] = {
    {"null", 0},
    {"false", 0},
    {"true", 1},
    {"Flag", 1},
    {"Wave", 1},
    {"Mosaic Glass", 1},
    {"Ripple", 1},
    {"Swirl", 1},
    {"Page Turn", 1},
    {"Roll", 1},
    {"Cylinder", 1},
    {"Sphere", 1},
    {"Character Trail", 1},
    {"Twist", 1},
    {"Circle", 1},
    {"Panorama", 1},
    {"Lens", 1},
    {"Explosion", 1},
    {"Melt", 1},
    {"Mirror", 1},
    {"Multi Mirror", 1},
    {"Kaleidoscope", 1},
    {"Split", 1},
    {"Split Slide", 1},
    {"Rings", 1},
    {"Broken Glass", 1},
    {"Flying Bars", 1},
    {"Blind", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_nonlinearstatus[] = {
    {"Flag", 0},
    {"Wave", 1},
    {"Mosaic Glass", 2},
    {"Ripple", 3},
    {"Swirl", 4},
    {"Page Turn", 5},
    {"Roll", 6},
    {"Cylinder", 7},
    {"Sphere", 8},
    {"Character Trail", 9},
    {"Twist", 10},
    {"Circle", 11},
    {"Panorama", 12},
    {"Lens", 13},
    {"Explosion", 14},
    {"Melt", 15},
    {"Mirror", 16},
    {"Multi Mirror", 17},
    {"Kaleidoscope", 18},
    {"Split", 19},
    {"Split Slide", 20},
    {"Rings", 21},
    {"Broken Glass", 22},
    {"Flying Bars", 23},
    {"Blind", 24},
    {nullptr, 0},
};

constexpr auto fxuval_nonlinearformsel_rows = valentry_build<6>({val_numbers(1, 6, 0)});
const ValEntry_t* const fxuval_nonlinearformsel = fxuval_nonlinearformsel_rows.data();

constexpr auto fxuval_nonlinearptnsel_rows = valentry_build<4>({val_numbers(1, 4, 0)});
const ValEntry_t* const fxuval_nonlinearptnsel = fxuval_nonlinearptnsel_rows.data();

constexpr auto fxuval_Meltformsel_rows = valentry_build<8>({val_numbers(1, 8, 0)});
const ValEntry_t* const fxuval_Meltformsel = fxuval_Meltformsel_rows.data();

constexpr auto fxuval_adaptivemode_rows = valentry_build<4>({val_numbers(1, 4, 0)});
const ValEntry_t* const fxuval_adaptivemode = fxuval_adaptivemode_rows.data();

const ValEntry_t fxuval_wavemodesel[] = {
    {"H&V", 0},
    {"Size", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_ripplemodesel[] = {
    {"Radial", 0},
    {"Angular", 1},
    {"Both", 2},
    {"Shape", 3},
    {nullptr, 0},
};

const ValEntry_t fxuval_lensmodesel[] = {
    {"Circle", 0},
    {"Rectangle", 1},
    {"Star", 2},
    {"Heart", 3},
    {"Bar", 4},
    {"Cross", 5},
    {nullptr, 0},
};

const ValEntry_t fxuval_pturnsplitmodesel[] = {
    {"null", 0},
    {"H", 1},
    {"V", 2},
    {"H&V", 3},
    {nullptr, 0},
};

const ValEntry_t fxuval_pturnbkvidsel[] = {
    {"Self", 0},
    {"Flat", 1},
    {"Hue Rotation", 2},
    {"2nd Ch", 3},
    {nullptr, 0},
};

const ValEntry_t fxuval_RollBkVidsel[] = {
    {"Self", 0},
    {"Flat", 1},
    {"Hue Rotation", 2},
    {"2nd Ch", 3},
    {nullptr, 0},
};

const ValEntry_t fxuval_blindmodesel[] = {
    {"Bar", 0},
    {"Wedge", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_Splitmodesel[] = {
    {"Single", 0},
    {"Double", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_Explosionmodesel[] = {
    {"Circle", 0},
    {"Rectangle", 1},
    {"Star", 2},
    {"Heart", 3},
    {"Ellipse", 4},
    {nullptr, 0},
};

const ValEntry_t fxuval_MeltDirsel[] = {
    {"Down", 0},
    {"Up", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_reset[] = {
    {"Reset", 0},
    {"All Clear", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_resume[] = {
    {"Resume", 1},
    {"Custom", 0},
    {nullptr, 0},
};

const ValEntry_t fxuval_startup[] = {
    {"Factory", 0},
    {"User", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_store[] = {
    {"true", 0},
    {"true", 1},
    {"false", 2},
    {nullptr, 0},
};

constexpr auto fxuval_js_pathtype_rows = valentry_build<17>({
    val_numbers(0, 4, 1),
    val_numbers(0, 4, 129),
    val_row("Default", 128),
    val_row("Default", 0),
    val_row("Off", 1),
    val_row("Step", 2),
    val_row("Linear", 3),
    val_row("S-Curve", 4),
    val_row("Spline", 5),
});
const ValEntry_t* const fxuval_js_pathtype = fxuval_js_pathtype_rows.data();

const ValEntry_t fxuval_as_pathtype[] = {
    {"0", 1},
    {"1", 2},
    {"2", 19},
    {"3", 35},
    {"4", 51},
    {"5", 67},
    {"0", 129},
    {"1", 130},
    {"2", 147},
    {"3", 163},
    {"4", 179},
    {"5", 195},
    {"Off", 1},
    {"Step", 2},
    {"CW", 19},
    {"CCW", 35},
    {"Long", 51},
    {"Short", 67},
    {nullptr, 0},
};

const ValEntry_t fxuval_js_Fxupathtype[] = {
    {"Default", 128},
    {"Default", 0},
    {"Off", 1},
    {"Step", 2},
    {"Linear", 3},
    {"S-Curve", 4},
    {"Spline", 5},
    {"Off", 129},
    {"Step", 130},
    {"Linear", 131},
    {"S-Curve", 132},
    {"Spline", 133},
    {nullptr, 0},
};

const ValEntry_t fxuval_js_Fxupathtype_nospline[] = {
    {"Default", 128},
    {"Default", 0},
    {"Off", 1},
    {"Step", 2},
    {"Linear", 3},
    {"S-Curve", 4},
    {"Off", 129},
    {"Step", 130},
    {"Linear", 131},
    {"S-Curve", 132},
    {nullptr, 0},
};

const ValEntry_t fxuval_as_Fxupathtype[] = {
    {"CW", 16},
    {"CCW", 32},
    {"Long", 48},
    {"Short", 64},
    {"CW", 144},
    {"CCW", 160},
    {"Long", 176},
    {"Short", 192},
    {"CW", 0},
    {"CW", 128},
    {nullptr, 0},
};

const ValEntry_t fxuval_pb_pathtype_Xpt[] = {
    {"Enable", 0},
    {"Disable", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_referenceinput[] = {
    {"BB", 1},
    {"Tri Sync", 0},
    {nullptr, 0},
};

const ValEntry_t fxuval_3dmode[] = {
    {"3D", 1},
    {"2D", 0},
    {nullptr, 0},
};

const ValEntry_t fxuval_fieldframemodevideo[] = {
    {"Adaptive Y/C", 0},
    {"Adaptive Y", 3},
    {"Field", 1},
    {"Frame", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_fieldframemodekey[] = {
    {"Adaptive", 0},
    {"Field", 1},
    {"Frame", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_interpolationmode[] = {
    {"Multi", 0},
    {"Linear", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_filtermode[] = {
    {"Mode1", 0},
    {"Mode2", 1},
    {"Mode3", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_antimoiremode[] = {
    {"Off", 0},
    {"Low", 1},
    {"High", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_shadowsource[] = {
    {"Flat Color", 0},
    {"Hue Rotation", 1},
    {"Video", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_brickmode[] = {
    {"Crop", 0},
    {"Compress", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_brickrotation[] = {
    {"0", 0},
    {"90", 1},
    {"180", 2},
    {"270", 3},
    {nullptr, 0},
};

const ValEntry_t fxuval_editorenable[] = {
    {"Disable", 0},
    {"Enable", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_gpienable[] = {
    {"Disable", 0},
    {"Enable", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_editorprotocol[] = {
    {"FXU", 0},
    {"VTR", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_editorportassignmode[] = {
    {"Common", 0},
    {"Independ", 1},
    {"Custom", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_gpiintrriger[] = {
    {"No Operation", 0},
    {"Rising Edge", 2},
    {"Falling Edge", 1},
    {"Any Edge", 3},
    {"Level", 4},
    {nullptr, 0},
};

const ValEntry_t fxuval_gpiouttrriger[] = {
    {"No Operation", 0},
    {"Status", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_gpioutaction[] = {
    {"0x00", 0},
    {"0x01", 1},
    {"0x02", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_tbccenter[] = {
    {"0H", 0},
    {"0.5H", 1},
    {"1H", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_edgemode[] = {
    {"Light", 0},
    {"Color", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_decayfrztiming[] = {
    {"Frame", 0},
    {"Field", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_decaymixmode[] = {
    {"Soft", 0},
    {"Hard", 1},
    {nullptr, 0},
};

constexpr auto fxuval_monitoroutput_rows = valentry_build<12>({val_numbers(0, 11, 0)});
const ValEntry_t* const fxuval_monitoroutput = fxuval_monitoroutput_rows.data();

const ValEntry_t fxuval_cnrpinmarkerselect[] = {
    {"TopLeft", 1},
    {"TopRight", 2},
    {"BottomLeft", 4},
    {"BottomRight", 8},
    {"All", 15},
    {nullptr, 0},
};

const ValEntry_t fxuval_keyborderfillmode[] = {
    {"Flat Color", 0},
    {"Random", 1},
    {"Mix Color", 2},
    {"Frame Memory", 3},
    {nullptr, 0},
};

const ValEntry_t fxuval_sketchmode[] = {
    {"Sketch", 0},
    {"Edge Color", 1},
    {"Draw", 2},
    {"Relief", 3},
    {"Sharp", 4},
    {nullptr, 0},
};

const ValEntry_t fxuval_canvastype[] = {
    {"Matte", 0},
    {"Frame Memory", 1},
    {"Ext Video", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_chromatype[] = {
    {"Matte", 0},
    {"Video", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_metalmode[] = {
    {"Gold", 0},
    {"Silver", 1},
    {"Variable", 2},
    {"Rainbow", 3},
    {nullptr, 0},
};

const ValEntry_t fxuval_artedgesource[] = {
    {"Flat Color", 0},
    {"Gradation Matte", 1},
    {"Rainbow Matte", 2},
    {"Radial Gradation", 3},
    {"Radial Rainbow", 4},
    {"Rainbow Gradation", 5},
    {nullptr, 0},
};

const ValEntry_t fxuval_flxshdwmode[] = {
    {"External", 0},
    {"Internal", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_surfaceselect[] = {
    {"Flat", 0},
    {"Texture", 1},
    {"Non Linear", 2},
    {"Sphere", 3},
    {nullptr, 0},
};

const ValEntry_t fxuval_surfaceaxis[] = {
    {"Move", 0},
    {"Fix", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_spotmode[] = {
    {"Parallel", 0},
    {"Point", 1},
    {"Line", 2},
    {"Whole", 3},
    {nullptr, 0},
};

const ValEntry_t fxuval_areaselect[] = {
    {"Frgd", 0},
    {"Bkgd", 1},
    {"Both", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_fillblendingmode[] = {
    {"Mix", 0},
    {"Multiply", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_axisselect[] = {
    {"Source", 0},
    {"Target", 1},
    {nullptr, 0},
};

constexpr auto fxuval_shapepatternsel_rows = valentry_build<16>({val_numbers(0, 15, 0)});
const ValEntry_t* const fxuval_shapepatternsel = fxuval_shapepatternsel_rows.data();

const ValEntry_t fxuval_combineproc[] = {
    {"Pre", 0},
    {"Post", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_bardiffmode[] = {
    {"null", 0},
    {"Normal", 1},
    {"Specular", 2},
    {"Mat", 3},
    {nullptr, 0},
};

constexpr auto fxuval_cmixptnsel_rows = valentry_build<24>({val_numbers(1, 24, 1)});
const ValEntry_t* const fxuval_cmixptnsel = fxuval_cmixptnsel_rows.data();

constexpr auto fxuval_inverttype_rows = valentry_build<4>({val_numbers(1, 4, 1)});
const ValEntry_t* const fxuval_inverttype = fxuval_inverttype_rows.data();

const ValEntry_t fxuval_actualproc[] = {
    {"Off", 0},
    {"Pre", 1},
    {"Post", 2},
    {nullptr, 0},
};

const ValEntry_t fxuval_InvertCropProcess[] = {
    {"Invert", 0},
    {"Crop", 1},
    {nullptr, 0},
};

const ValEntry_t fxuval_sp_ptnsel[] = {
    {"304", 91},
    {nullptr, 0},
};

const ValEntry_t fxuval_autoload_start[] = {
    {"none", 0},
    {"true", 1},
    {"false", 2},
    {nullptr, 0},
};
