// Light/Trail menu of the FXU pages: Lighting, Trail, Motion Decay, KF Strobe and Wind. "~" is
// the page's menu path ("FXU@Light/Trail@Trail").
#include <cstring>

#include "base/device.h"
#include "pages/fxu/fxu_frame.h"
#include "pages/fxu/fxu_knobs.h"
#include "pages/fxu/fxu_lighttrail.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/bt_special.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/pc.h"

// Describes five pages as static tables and adds the small controllers that grey their buttons. A
// row of PageRows_FxuLightTrail ties a page id to its bottom tab, its button table and its
// ProcDef; button rows in turn point at the knob tables above them. On entry a create function
// reads the reference once with FxuRef_Now and greys buttons through zero-terminated id lists, so
// the ids in those lists and in the button tables must change together. Afterwards the proc
// functions pass messages to the shared refresh, and only Lighting adds a reaction of its own.
#define LT "FXU@Light/Trail@"
// The number that opens a row is the tab number the page rows pass along with this table, and the
// id is that of the page. Tab 6 leads to Spot Lighting, whose rows are in PageRows_FxuSpotLight
// and not in the table at the end here.
HFDef hf_fxu_lighttrail[] = {
    HF_ROW(1, "Lighting", 0x41510000, LT "Lighting@Lighting#true"),
    HF_ROW(2, "Trail", 0x41520000, LT "Trail@Trail#true"),
    HF_ROW(3, "Motion\nDecay", 0x41530000, LT "Motion Decay@Motion Decay#true"),
    HF_ROW(4, "KF\nStrobe", 0x41540000, LT "KF Strobe@KF Strobe#true"),
    HF_ROW(5, "Wind", 0x41550000, LT "Wind@Wind#true"),
    HF_ROW(6, "Spot\nLighting", 0x41560000, LT "Spot Lighting@Spot Lighting#true"),
    HF_END,
};

// ================================================================ knob sets

namespace {
KnobDef nb_lightcolor[] = NB_HSL_KNOBS("~@Light Color@");
// FXK joins path and name as string literals, so the first knob addresses "~@Shade Modify@X". The
// trailing "@" of the path is therefore needed, and a name must be a literal.
KnobDef nb_shademodify[] = {
    FXK(1, "X", -16, 16, "~@Shade Modify@"),
    FXK(2, "Width", 0, 100, "~@Shade Modify@"),
    FXK(3, "Soft", 0, 100, "~@Shade Modify@"),
    NB_END,
};
KnobDef nb_shadecolor[] = NB_HSL_KNOBS("~@Shade Color@");
// Unlike the two colour sets above, this one addresses the short items "Lum" and "Sat" while still
// showing the long captions, so the sets cannot be swapped by changing the path alone.
KnobDef nb_bardiffuse[] = FX_LSH("~@Bar Diffuse Color@");

// Interval is an integer knob that starts at 1; the other two take decimals and may go down to 0.
KnobDef nb_trail[] = {
    FXK(1, "Decay", 0, 100, "~@Trail@"),
    FXKI(2, "Interval", 1, 255, "~@Trail@"),
    FXK(3, "Live", 0, 100, "~@Trail@"),
    NB_END,
};
// The colour sources Trail and Wind share, below each page's own source item.
#define HUE_SPEED(P) \
    {FXK(1, "Luminance", 0, 100, P), FXK(2, "Saturation", 0, 100, P), FXK(3, "Hue Speed", -12, 12, P), NB_END}
// A source's knobs lie below the source's value: the button sets "~@Trail Source#Flat Color" and
// its knobs sit under "~@Trail Source@Flat Color@". Renaming a value means changing both places.
KnobDef nb_trail_flat[] = NB_HSL_KNOBS("~@Trail Source@Flat Color@");
KnobDef nb_trail_huerotate[] = HUE_SPEED("~@Trail Source@Hue Rotate@");
KnobDef nb_trail_rainbow[] = HUE_SPEED("~@Trail Source@Rainbow@");
KnobDef nb_wind_flat[] = NB_HSL_KNOBS("~@Wind Source@Flat Color@");
KnobDef nb_wind_huerotate[] = HUE_SPEED("~@Wind Source@Hue Rotate@");
KnobDef nb_wind_rainbow[] = HUE_SPEED("~@Wind Source@Rainbow@");
#undef HUE_SPEED
// Only the first dust item carries the page's name; the other three are named alike on the four
// pages. The aspect alone is signed, from -100 to 100.
#define DUST(first)                                                                              \
    {FXK(1, first, 0, 100, "~@Dust@"), FXK(2, "Dust Soft", 0, 100, "~@Dust@"),                   \
     FXK(3, "Dust Size", 0, 100, "~@Dust@"), FXK(4, "Dust Aspect", -100, 100, "~@Dust@"), NB_END}
KnobDef nb_trail_dust[] = DUST("Trail Dust");
KnobDef nb_decay_dust[] = DUST("Decay Dust");
KnobDef nb_kfstrobe_dust[] = DUST("KF Strobe Dust");
KnobDef nb_wind_dust[] = DUST("Wind Dust");
#undef DUST
// One table serves both Trail and Wind, because "~" stands for the menu path of the page that
// shows it. The items are the single letters, the captions are separate.
KnobDef nb_defocus[] = {
    FXKC(1, "V", "Defocus V", 0, 100, "~@Defocus@"),
    FXKC(2, "K", "Defocus K", 0, 100, "~@Defocus@"),
    NB_END,
};
KnobDef nb_motiondecay[] = FX_ONE("Video Decay", 0, 100, "~@Motion Decay@");
KnobDef nb_kfstrobe[] = FX_ONE("Decay", 0, 100, "~@KF Strobe@");
// Mix is a value of Priority and also the name of the knob below it, which gives the path
// "~@Priority@Mix@Mix".
KnobDef nb_kfstrobe_mix[] = FX_ONE("Mix", 0, 100, "~@Priority@Mix@");
KnobDef nb_wind[] = {
    FXK(1, "Decay", 0, 100, "~@Wind@"),
    FXK(2, "Shift H", -100, 100, "~@Wind@"),
    FXK(3, "Shift V", -100, 100, "~@Wind@"),
    NB_END,
};
// Frequencies are signed here, whereas FX_MOD of fxu_knobs.h starts them at 0, so that macro
// cannot replace this table.
KnobDef nb_modulation[] = {
    FXK(1, "Amp H", 0, 100, "~@Modulation@"),
    FXK(2, "Freq H", -100, 100, "~@Modulation@"),
    FXK(3, "Amp V", 0, 100, "~@Modulation@"),
    FXK(4, "Freq V", -100, 100, "~@Modulation@"),
    NB_END,
};
}  // namespace

// ================================================================ button tables

#define NLTYPE "FXU@Non Linear@Type#"
// Literal pasting puts the effect list straight behind "Type#". Of the effects on the Non-Linear
// picker it leaves out Page Turn, Roll, Cylinder and Sphere, and it adds "null". A new effect has
// to be considered here too.
#define NO_SHADE \
    NLTYPE "Wave,Mosaic Glass,Flag,Twist,Ripple,Rings,Broken Glass,Flying Bars,Blind,Split,Split Slide,Mirror,Multi Mirror,Kaleidoscope,Lens,Circle,Panorama,Explosion,Swirl,Melt,Character Trail,null"
// Stands where other rows have BT_NORMAL: ordinary select and draw functions, but a tally function
// of its own for the Bar button.
#define BAR_FNS bt_sel_normal, bt_drw_normal, bt_tly_lightptnbar
// The value doubles as the caption and is pasted behind the path, so it must be a string literal.
#define BAR_MODE(id, value) \
    BT_ROW(id, value, "Bar Light Mode", BTT_SELECT_CLEAR, G(id), BT_NORMAL, 98, 0, "~@Bar Light Mode#" value, \
           "~@Lighting#false", "~@Light Pattern#!Bar")
// A plain number in the knob column is a special set index, a name is one of the tables above.
// Knob targets pass nullptr as their first path, since pressing them sets no value and only brings
// up knobs. Ids 49 to 52 are repeated in kBarMode.
ButtonDef bt_fxu_lighttrail_light[] = {
    TOGGLE(17, "Lighting", nullptr, "~@Lighting#*"),
    SELECT_K(18, "Plane", "Light Pattern", 95, "~@Light Pattern#Plane", "~@Lighting#false"),
    BT_ROW(19, "Bar", "Light Pattern", BTT_SELECT, G(19), BAR_FNS, 96, 0,
           "~@Light Pattern#Bar", "~@Lighting#", NLTYPE),
    SELECT_K(20, "Preset", "Light Pattern", 55, "~@Light Pattern#Preset", "~@Lighting#false", NLTYPE "null", NLTYPE),
    TOGGLE(21, "Light\nInvert", nullptr, "~@Light Invert#*", "~@Lighting#false", "~@Light Pattern#Plane"),
    TARGET_K(33, "Light\nModify", nullptr, 59, nullptr, "~@Lighting#false", "~@Light Pattern#Plane", NLTYPE,
             "FXU@Non Linear@Type@Blind@Mode#"),
    TARGET_K(34, "Light\nColor", nullptr, nb_lightcolor, nullptr, "~@Lighting#false"),
    TARGET_K(35, "Shade\nModify", nullptr, nb_shademodify, nullptr, "~@Lighting#false", "~@Light Pattern#!Preset",
             NO_SHADE),
    TARGET_K(36, "Shade\nColor", nullptr, nb_shadecolor, nullptr, "~@Lighting#false", "~@Light Pattern#!Preset",
             NO_SHADE),
    BAR_MODE(49, "Normal"),
    BAR_MODE(50, "Specular"),
    BAR_MODE(51, "Mat"),
    TARGET_K(52, "Bar Diffuse\nColor", nullptr, nb_bardiffuse, nullptr, "~@Lighting#false",
             "~@Bar Light Mode#Specular"),
    BT_END,
};
#undef BAR_MODE
#undef BAR_FNS
#undef NO_SHADE
#undef NLTYPE

// Trail and Wind share their source buttons, each below its own source item and switch.
#define SOURCE(id, caption, item, value, on, knob) \
    SELECT_K(id, caption, item, knob, "~@" item "#" value, "~@" on "#false")
// The caption says which way the picture flows, the value says "Post" or "Pre"; both buttons
// belong to the group "Combine Process", so one replaces the other.
#define PROCESS(id, caption, value, on) \
    SELECT(id, caption, "Combine Process", "~@Combine Process#" value, "~@" on "#false")
// Sources without knobs pass 0 in the knob column. Ids 36 to 38 and 51 to 54 are greyed by number
// in trailGrey, so moving a button to another place also means editing kTrailSources or
// kTrailProcess.
ButtonDef bt_fxu_lighttrail_trail[] = {
    TOGGLE_K(17, "Trail", nullptr, nb_trail, "~@Trail#*"),
    SELECT(18, "Over", "Priority", "~@Priority#Over"),
    SELECT(19, "Under", "Priority", "~@Priority#Under"),
    SELECT(21, "Frame", "Trail Freeze Timing", "~@Trail Freeze Timing#Frame"),
    SELECT(22, "Field", "Trail Freeze Timing", "~@Trail Freeze Timing#Field"),
    SOURCE(33, "Freeze\nVideo", "Trail Source", "Freeze Video", "Trail", 0),
    SOURCE(34, "Flat\nColor", "Trail Source", "Flat Color", "Trail", nb_trail_flat),
    SOURCE(35, "Hue\nRotate", "Trail Source", "Hue Rotate", "Trail", nb_trail_huerotate),
    SOURCE(36, "Mix Color", "Trail Source", "Mix Color", "Trail", 0),
    SOURCE(37, "Ext Video", "Trail Source", "Ext Video", "Trail", 0),
    SOURCE(38, "Rainbow", "Trail Source", "Rainbow", "Trail", nb_trail_rainbow),
    TOGGLE(49, "Trail\nEraser", nullptr, "~@Trail Eraser#*"),
    TOGGLE_K(50, "Dust", nullptr, nb_trail_dust, "~@Dust#*"),
    PROCESS(51, "Combine\n->Trail", "Post", "Trail"),
    PROCESS(52, "Trail\n->Combine", "Pre", "Trail"),
    TOGGLE_K(53, "Defocus", nullptr, nb_defocus, "~@Defocus#*", "~@Trail#false"),
    JUMP(54, "Color Mix", "#41170000", "~@Trail#false"),
    BT_END,
};

// Frame and Field keep ids 21 and 22 as on the other pages with freeze timing, which lets them
// share kTiming.
ButtonDef bt_fxu_lighttrail_motiondecay[] = {
    TOGGLE_K(17, "Motion\nDecay", nullptr, nb_motiondecay, "~@Motion Decay#*"),
    SELECT(18, "Soft", "Decay Mix Mode", "~@Decay Mix Mode#Soft"),
    SELECT(19, "Hard", "Decay Mix Mode", "~@Decay Mix Mode#Hard"),
    SELECT(21, "Frame", "Decay Freeze Timing", "~@Decay Freeze Timing#Frame"),
    SELECT(22, "Field", "Decay Freeze Timing", "~@Decay Freeze Timing#Field"),
    TOGGLE(33, "Decay\nEraser", nullptr, "~@Decay Eraser#*"),
    TOGGLE_K(34, "Dust", nullptr, nb_decay_dust, "~@Dust#*"),
    BT_END,
};

// The combine buttons sit at 49 and 50 here, not at 51 and 52 as on Trail and Wind, hence the
// separate list kKfProcess.
ButtonDef bt_fxu_lighttrail_kfstrobe[] = {
    TOGGLE_K(17, "KF Strobe", nullptr, nb_kfstrobe, "~@KF Strobe#*"),
    SELECT(18, "Over", "Priority", "~@Priority#Over"),
    SELECT(19, "Under", "Priority", "~@Priority#Under"),
    SELECT_K(20, "Mix", "Priority", nb_kfstrobe_mix, "~@Priority#Mix"),
    SELECT(21, "Frame", "KF Freeze Timing", "~@KF Freeze Timing#Frame"),
    SELECT(22, "Field", "KF Freeze Timing", "~@KF Freeze Timing#Field"),
    TOGGLE(33, "KF Strobe\nEraser", nullptr, "~@KF Strobe Eraser#*"),
    TOGGLE_K(34, "Dust", nullptr, nb_kfstrobe_dust, "~@Dust#*"),
    TOGGLE(35, "Strobe\nDisable", nullptr, "~@Strobe Disable#*"),
    PROCESS(49, "Combine\n->KF STRB", "Post", "KF Strobe"),
    PROCESS(50, "KF STRB\n->Combine", "Pre", "KF Strobe"),
    BT_END,
};

// Each id of this table also stands in kWindAll; a button added here alone would stay usable on
// models where the page is greyed whole.
ButtonDef bt_fxu_lighttrail_wind[] = {
    TOGGLE_K(17, "Wind", nullptr, nb_wind, "~@Wind#*"),
    SELECT(18, "Over", "Priority", "~@Priority#Over", "~@Wind#false"),
    SELECT(19, "Under", "Priority", "~@Priority#Under", "~@Wind#false"),
    TOGGLE_K(20, "Modulation", nullptr, nb_modulation, "~@Modulation#*", "~@Wind#false"),
    SELECT(21, "Frame", "Wind Freeze Timing", "~@Wind Freeze Timing#Frame", "~@Wind#false"),
    SELECT(22, "Field", "Wind Freeze Timing", "~@Wind Freeze Timing#Field", "~@Wind#false"),
    SOURCE(33, "Freeze\nVideo", "Wind Source", "Freeze Video", "Wind", 0),
    SOURCE(34, "Flat\nColor", "Wind Source", "Flat Color", "Wind", nb_wind_flat),
    SOURCE(35, "Hue\nRotate", "Wind Source", "Hue Rotate", "Wind", nb_wind_huerotate),
    SOURCE(36, "Mix Color", "Wind Source", "Mix Color", "Wind", 0),
    SOURCE(37, "Ext Video", "Wind Source", "Ext Video", "Wind", 0),
    SOURCE(38, "Rainbow", "Wind Source", "Rainbow", "Wind", nb_wind_rainbow),
    TOGGLE(49, "Wind\nEraser", nullptr, "~@Wind Eraser#*"),
    TOGGLE_K(50, "Dust", nullptr, nb_wind_dust, "~@Dust#*"),
    PROCESS(51, "Combine\n->Wind", "Post", "Wind"),
    PROCESS(52, "Wind\n->Combine", "Pre", "Wind"),
    TOGGLE_K(53, "Defocus", nullptr, nb_defocus, "~@Defocus#*", "~@Wind#false"),
    JUMP(54, "Color Mix", "#41170000"),
    BT_END,
};
#undef PROCESS
#undef SOURCE

// ================================================================ controllers

namespace {
// The models on which the bar modes of Lighting and the whole Wind page stay available.
bool wide(int M) { return M == 1 || M == 2; }

// Walks the list up to its closing 0, so a list without it would run on into foreign memory, and 0
// cannot serve as a button id.
void apply(const int* ids, int (*set)(int, int))
{
    for (; *ids; ++ids)
        set(*ids, 1);
}

// The Frame and Field grey-out of Trail and KF Strobe (Motion Decay adds model 5).
bool timingGreyed(const FxuRef& r, bool model5)
{
    if ((r.M == 0 || r.M == 2) && (r.L == 3 || r.L == 5))
        return true;
    if ((r.M == 4 || (model5 && r.M == 5)) && (r.L == 3 || r.L == 5 || r.L == 6))
        return true;
    return is1080P_3G_FXU() != 0;
}

const int kTiming[] = {21, 22, 0};
const int kBarMode[] = {49, 50, 51, 52, 0};
// Three of the six Trail sources: Mix Color, Ext Video and Rainbow. Freeze Video, Flat Color and
// Hue Rotate are never greyed by model.
const int kTrailSources[] = {36, 37, 38, 0};
// Besides the two combine buttons this covers Defocus and Color Mix.
const int kTrailProcess[] = {51, 52, 53, 54, 0};
const int kKfProcess[] = {49, 50, 0};
const int kWindAll[] = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54, 0};

// create(on) of a page that does nothing without a reference channel or any unit of mine:
// grey() applies its rules to the reference on entry.
int unitCreate(int on, void (*grey)(const FxuRef&))
{
    // Leaving returns 1 and entering returns 0, as in the other create functions here.
    if (!on)
        return 1;
    // Taken once, so that a page's rules all judge the same model and line.
    const FxuRef r = FxuRef_Now();
    if (r.has && SYS_MyFxuMax != 0)
        grey(r);
    return 0;
}

int pc_light_create(int on)
{
    if (!on)
        return 1;
    // Not routed through unitCreate: Lighting needs a reference channel but does not look at
    // SYS_MyFxuMax.
    const FxuRef r = FxuRef_Now();
    if (r.has && !wide(r.M))
        apply(kBarMode, BT_SetCutoff);
    return 0;
}

int pc_light_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // The refresh gets the first look; a message it reports as handled goes no further.
    if (fxu_refresh(type, 0x41510000))
        return 0;
    // Lighting off empties the knob column, whichever button had it.
    if (type == MSG_TALLY && bx && IsPath(ax, LT "Lighting@Lighting") &&
        !SameText((const char*)bx, "true")) {
        // Reached only for a value that is present and differs from "true"; the null test has to
        // precede the cast and compare. The path is spelled out through LT because "~" belongs to
        // the tables. Clearing the assignment along with the knobs keeps no button as owner of an
        // empty column.
        NB_CreateBlank();
        BT_SetKnobAssign(-1);
    }
    return 0;
}

void trailGrey(const FxuRef& r)
{
    // Sources are disabled on models 0 and 4 but cut off on model 5, while the process buttons are
    // cut off on all three. Models 1 and 2 keep both groups.
    if (r.M == 0 || r.M == 4) {
        apply(kTrailSources, BT_SetDisable);
        apply(kTrailProcess, BT_SetCutoff);
    } else if (r.M == 5) {
        apply(kTrailSources, BT_SetCutoff);
        apply(kTrailProcess, BT_SetCutoff);
    }
    // Tested apart from the model branches, since Frame and Field can be greyed on model 2 as
    // well.
    if (timingGreyed(r, false))
        apply(kTiming, BT_SetDisable);
}

void motionDecayGrey(const FxuRef& r)
{
    if (timingGreyed(r, true))
        apply(kTiming, BT_SetDisable);
}

void kfStrobeGrey(const FxuRef& r)
{
    if (r.M == 0 || r.M == 4 || r.M == 5)
        apply(kKfProcess, BT_SetCutoff);
    if (timingGreyed(r, false))
        apply(kTiming, BT_SetDisable);
}

void windGrey(const FxuRef& r)
{
    if (!wide(r.M))
        apply(kWindAll, BT_SetDisable);
    else if (r.L == 3 || r.L == 5)
        apply(kTiming, BT_SetDisable);
}

int pc_trail_create(int on) { return unitCreate(on, trailGrey); }
int pc_motiondecay_create(int on) { return unitCreate(on, motionDecayGrey); }
int pc_kfstrobe_create(int on) { return unitCreate(on, kfStrobeGrey); }
int pc_wind_create(int on) { return unitCreate(on, windGrey); }

// The id in each line must equal the id of the page row that uses the controller.
FXU_REFRESH_PROC(pc_trail_proc, 0x41520000)
FXU_REFRESH_PROC(pc_motiondecay_proc, 0x41530000)
FXU_REFRESH_PROC(pc_kfstrobe_proc, 0x41540000)
FXU_REFRESH_PROC(pc_wind_proc, 0x41550000)
}  // namespace

// The message function comes first and the create function second.
ProcDef pc_fxu_lighttrail_light = {pc_light_proc, pc_light_create};
ProcDef pc_fxu_lighttrail_trail = {pc_trail_proc, pc_trail_create};
ProcDef pc_fxu_lighttrail_motiondecay = {pc_motiondecay_proc, pc_motiondecay_create};
ProcDef pc_fxu_lighttrail_kfstrobe = {pc_kfstrobe_proc, pc_kfstrobe_create};
ProcDef pc_fxu_lighttrail_wind = {pc_wind_proc, pc_wind_create};

// ================================================================ page rows

// Motion Decay is listed a second time without its controller; a page search finds only the
// first row and a repeated id stops the start-up, so the page has the one row with it.
#define LTP(name) PAGE_NAMES("FXU", "Light/Trail", name)
// Each row repeats its tab's number and page id from hf_fxu_lighttrail, so a page that moves to
// another tab needs both tables changed.
const PageRecord PageRows_FxuLightTrail[] = {
    FXU_PAGE(0x41510000, LTP("Lighting"), 5, hf_fxu_lighttrail, 1, bt_fxu_lighttrail_light, &pc_fxu_lighttrail_light),
    FXU_PAGE(0x41520000, LTP("Trail"), 5, hf_fxu_lighttrail, 2, bt_fxu_lighttrail_trail, &pc_fxu_lighttrail_trail),
    FXU_PAGE(0x41530000, LTP("Motion Decay"), 5, hf_fxu_lighttrail, 3, bt_fxu_lighttrail_motiondecay,
             &pc_fxu_lighttrail_motiondecay),
    FXU_PAGE(0x41540000, LTP("KF Strobe"), 5, hf_fxu_lighttrail, 4, bt_fxu_lighttrail_kfstrobe,
             &pc_fxu_lighttrail_kfstrobe),
    FXU_PAGE(0x41550000, LTP("Wind"), 5, hf_fxu_lighttrail, 5, bt_fxu_lighttrail_wind, &pc_fxu_lighttrail_wind),
    PAGE_ROWS_END,
};
#undef LTP
#undef LT
