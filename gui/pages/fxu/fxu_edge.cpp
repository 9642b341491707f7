// Edge menu of the FXU pages: Border/Crop (two variants), Beveled Edge, Key Border, Art Edge,
// Flex/Drop Shadow, Wipe Crop and Color Mix with their pattern selectors. "~" is the page's
// menu path ("FXU@Edge@Border/Crop" on the Border/Crop page).
#include <cstdlib>
#include <cstring>

#include "base/netlink.h"
#include "pages/fxu/fxu_frame.h"
#include "pages/fxu/fxu_knobs.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/pagekit.h"
#include "widgets/pc.h"
#include "widgets/ps.h"

// ================================================================ knob sets

namespace {
// The "~" is resolved for the page that is up, so one set can serve several pages. The path
// prefixes end in "@", ready for a knob's own name.
KnobDef nb_bordercolor[] = NB_HSL_KNOBS("~@Border Color@");
// Shared by the Flat Color buttons of the second Border/Crop table and of Wipe Crop: the same text
// means "FXU@Edge@Border/Crop@Border Fill@Flat Color@" on one page and "FXU@Edge@Wipe Crop@Border
// Fill@Flat Color@" on the other.
KnobDef nb_borderfill_flat[] = NB_HSL_KNOBS("~@Border Fill@Flat Color@");
KnobDef nb_bordersoft[] = FX_ONE("Soft", 0, 100, "~@Border Soft@");
KnobDef nb_edgesoft[] = FX_ONE("Soft", 0, 100, "~@Edge Soft@");

// These knobs come with the Light button, whereas the density and colour sets below come with the
// Color Adjust buttons, which are greyed while the mode is Light.
KnobDef nb_beveled_light[] = {
    FXK(1, "Top", -100, 100, "~@Edge Mode@Light@"),    FXK(2, "Left", -100, 100, "~@Edge Mode@Light@"),
    FXK(3, "Right", -100, 100, "~@Edge Mode@Light@"),  FXK(4, "Bottom", -100, 100, "~@Edge Mode@Light@"),
    FXK(5, "All", -100, 100, "~@Edge Mode@Light@"),    NB_END,
};
KnobDef nb_beveled_edgesoft[] = {
    FXK(1, "Inner Soft", 0, 100, "~@Edge Soft@"),
    FXK(2, "Bound Soft", 0, 100, "~@Edge Soft@"),
    NB_END,
};
KnobDef nb_beveled_density[] = FX_ONE("Density", 0, 100, "~@Color Adjust@");
KnobDef nb_beveled_top[] = FX_LSH("~@Color Adjust@Top@");
KnobDef nb_beveled_left[] = FX_LSH("~@Color Adjust@Left@");
KnobDef nb_beveled_right[] = FX_LSH("~@Color Adjust@Right@");
KnobDef nb_beveled_bottom[] = FX_LSH("~@Color Adjust@Bottom@");
KnobDef nb_beveled_all[] = FX_LSH("~@Color Adjust@All@");

KnobDef nb_keyborder[] = {
    FXK(1, "H", 0, 100, "~@Key Border@"),    FXK(2, "V", 0, 100, "~@Key Border@"),
    FXK(3, "All", 0, 100, "~@Key Border@"),  FXK(4, "Soft", 0, 100, "~@Key Border@"),
    FXK(5, "Density", 0, 100, "~@Key Border@"), NB_END,
};
KnobDef nb_keyborder_flat[] = FX_LSH("~@Key Border Fill@Flat Color@");

KnobDef nb_artedge_soft[] = {
    FXK(1, "Inner H", 0, 100, "~@Soft@"), FXK(2, "Inner V", 0, 100, "~@Soft@"),
    FXK(3, "Outer H", 0, 100, "~@Soft@"), FXK(4, "Outer V", 0, 100, "~@Soft@"),
    FXK(5, "All", 0, 100, "~@Soft@"),     NB_END,
};
KnobDef nb_artedge_flat[] = FX_LSH("~@Art Edge Source@Flat Color@");
KnobDef nb_artedge_radial[] = FX_ONE("Soft", 0, 100, "~@Art Edge Source@Radial Gradation@");
KnobDef nb_artedge_color1[] = FX_LSH("~@Color Adjust@Color 1@");
// Colours 2 and 3 take a hue offset of -540 to 540 where Color 1 uses the FX_LSH set. P must be a
// string literal ending in "@", because the compiler joins it to "Hue Ofst": Color 2 gives
// "~@Color Adjust@Color 2@Hue Ofst". That path name is spelled differently from the caption "Hue
// Offset", so the two must be edited separately.
#define HUE_OFFSET(P)                                                                          \
    {FXKC(1, "Lum", "Luminance", 0, 100, P), FXKC(2, "Sat", "Saturation", 0, 100, P),          \
     NB_ROW(3, "Hue Offset", NBF_1DEC, -540, 540, P "Hue Ofst", 0), NB_END}
KnobDef nb_artedge_color2[] = HUE_OFFSET("~@Color Adjust@Color 2@");
KnobDef nb_artedge_color3[] = HUE_OFFSET("~@Color Adjust@Color 3@");
#undef HUE_OFFSET

KnobDef nb_flexshadow_flat[] = NB_HSL_KNOBS("~@Flex Shadow Fill@Flat Color@");
KnobDef nb_flexshadow_skew[] = {
    FXK(1, "Skew H", -100, 100, "~@Skew@"),
    FXK(2, "Skew V", -100, 100, "~@Skew@"),
    NB_END,
};
KnobDef nb_flexshadow_perspective[] = {
    FXK(1, "Perspective H", -100, 100, "~@Perspective@"),
    FXK(2, "Perspective V", -100, 100, "~@Perspective@"),
    NB_END,
};
KnobDef nb_dropshadow_color[] = NB_HSL_KNOBS("~@Drop Shadow Color@");
KnobDef nb_combineshadow[] = FX_ONE("Density", 0, 100, "~@Combine Shadow@");

// The Multi and modulation sets serve both Wipe Crop and Color Mix, so a changed range applies to
// both pages.
KnobDef nb_multi[] = FX_MULTI("~@Multi@");
KnobDef nb_hmod[] = FX_MOD("H", "~@H Mod@");
KnobDef nb_vmod[] = FX_MOD("V", "~@V Mod@");
KnobDef nb_wipecrop_border[] = FX_ONE("Width", 0, 100, "~@Edge@Border@");
KnobDef nb_wipecrop_soft[] = FX_ONE("Soft", 0, 100, "~@Edge@Soft@");
KnobDef nb_wipecrop_softborder[] = {
    FXK(1, "Width", 0, 100, "~@Edge@Soft Border@"),
    FXK(2, "Inner Soft", 0, 100, "~@Edge@Soft Border@"),
    FXK(3, "Outer Soft", 0, 100, "~@Edge@Soft Border@"),
    NB_END,
};
KnobDef nb_color1[] = NB_HSL_KNOBS("~@Color1@");
KnobDef nb_color2[] = NB_HSL_KNOBS("~@Color2@");
}  // namespace

// These knobs belong to the selector pages, not to the pages that open them. They are handed over
// in the selector definitions below, while the knob slot of those page rows holds nb_non.
KnobDef nb_fxu_edge_wipecrop_ptnsel[] = {FXK(1, "Size", 0, 100, "~@"), NB_END};
KnobDef nb_fxu_edge_colormix_ptnsel[] = {FXK(1, "Size", 0, 100, "~@"), FXK(2, "Soft", 0, 100, "~@"), NB_END};
// On the selector page "~" is "FXU@Edge@Wipe Crop@Pattern Select", from the names in its page row.
// "~@Pattern" is therefore the path in kWipeCropSelectPattern, which pc_wipecrop_create adds and
// removes; renaming the page means changing both.
PtnSelectDef ps_fxu_edge_wipecrop_ptnsel = {0, "~@Pattern", nb_fxu_edge_wipecrop_ptnsel, "Pattern\nSelect"};
PtnSelectDef ps_fxu_edge_colormix_ptnsel = {0, "~@Pattern", nb_fxu_edge_colormix_ptnsel, "Mix\nPattern\nSelect"};

// ================================================================ button tables

#define INVERT_CROP                                                                              \
    SELECT(49, "Crop\n->Invert", "Invert/Crop Process", "~@Invert/Crop Process#Crop"),           \
        SELECT(50, "Invert\n->Crop", "Invert/Crop Process", "~@Invert/Crop Process#Invert")
// INVERT_CROP is expanded where CROP_BUTTONS is used, not here, so both macros have to stay
// defined until after the second Border/Crop table.
#define CROP_BUTTONS                                                                             \
    TOGGLE_K(33, "Crop", nullptr, 6, "~@Crop#*"),                                                \
        TOGGLE_K(34, "Edge\nSoft", nullptr, nb_edgesoft, "~@Edge Soft#*", "~@Crop#false"), INVERT_CROP

// Table of page 0x41110100, where the border takes a single colour; the table of 0x41110200 offers
// three fills instead.
ButtonDef bt_fxu_edge_bordercrop[] = {
    TOGGLE_K(17, "Border", nullptr, 5, "~@Border#*"),
    TARGET_K(18, "Border\nColor", nullptr, nb_bordercolor, nullptr, "~@Border#false"),
    TOGGLE_K(19, "Border\nSoft", nullptr, nb_bordersoft, "~@Border Soft#*"),
    CROP_BUTTONS,
    BT_END,
};

// The three fill buttons give one path different values and so form a single choice. Color Mix has
// two conditions and is greyed if either holds: border off, or a fill other than Mix Color. With
// Ext Video chosen it is grey even though the border is on. Its target is the Color Mix row of
// PageRows_FxuEdge.
ButtonDef bt_fxu_edge_bordercrop2[] = {
    TOGGLE_K(17, "Border", nullptr, 5, "~@Border#*"),
    SELECT_K(18, "Flat Color", "Border Fill", nb_borderfill_flat, "~@Border Fill#Flat Color", "~@Border#false"),
    SELECT(19, "Mix Color", "Border Fill", "~@Border Fill#Mix Color", "~@Border#false"),
    SELECT(20, "Ext Video", "Border Fill", "~@Border Fill#Ext Video", "~@Border#false"),
    TOGGLE_K(21, "Border\nSoft", nullptr, nb_bordersoft, "~@Border Soft#*"),
    JUMP(22, "Color Mix", "#41170000", "~@Border#false", "~@Border Fill#!Mix Color"),
    CROP_BUTTONS,
    BT_END,
};
#undef CROP_BUTTONS
#undef INVERT_CROP

// The path that "~" stands for on this page, written out. It has to be a literal, since it is
// joined to the text after it, and has to match the names in the page row.
#define BEV "FXU@Edge@Beveled Edge@"
// name is both the caption and the value in the path: "Top" gives "FXU@Edge@Beveled Edge@Color
// Adjust#Top". A line break put in for the caption would change the path too. The condition greys
// the button while the mode is Light.
#define COLOR_ADJUST(id, name, knobs) \
    TARGET_K(id, name, "Color Adjust", knobs, BEV "Color Adjust#" name, "~@Edge Mode#Light")
// This page has no controller, its row being FXU_PAGE_NOPC, so the conditions in the table are all
// the greying this file gives it.
ButtonDef bt_fxu_edge_bevelededge[] = {
    TOGGLE_K(17, "Beveled\nEdge", nullptr, 58, "~@Beveled Edge#*"),
    SELECT_K(18, "Light", "Edge Mode", nb_beveled_light, BEV "Edge Mode#Light"),
    SELECT(19, "Color", "Edge Mode", BEV "Edge Mode#Color"),
    TOGGLE_K(20, "Edge\nSoft", nullptr, nb_beveled_edgesoft, "~@Edge Soft#*"),
    COLOR_ADJUST(33, "Density", nb_beveled_density),
    COLOR_ADJUST(34, "Top", nb_beveled_top),
    COLOR_ADJUST(35, "Left", nb_beveled_left),
    COLOR_ADJUST(36, "Right", nb_beveled_right),
    COLOR_ADJUST(37, "Bottom", nb_beveled_bottom),
    COLOR_ADJUST(38, "All", nb_beveled_all),
    BT_END,
};
#undef COLOR_ADJUST
#undef BEV

// Outline and Flat Color are greyed while Key Border is off. kKeyBorder lists all three buttons by
// number, so a button added here needs its number there as well.
ButtonDef bt_fxu_edge_keyborder[] = {
    TOGGLE_K(17, "Key Border", nullptr, nb_keyborder, "~@Key Border#*"),
    TOGGLE(18, "Outline", nullptr, "~@Outline#*", "~@Key Border#false"),
    SELECT_K(19, "Flat Color", nullptr, nb_keyborder_flat, "~@Key Border Fill#Flat Color", "~@Key Border#false"),
    BT_END,
};

#define AE_OFF "~@Art Edge#false"
// Greys the two rotation buttons for these three sources, which leaves them for Gradation Matte,
// Rainbow Matte and Rainbow Gradation. A new source that cannot be turned has to be added to the
// list.
#define AE_UNTURNED "~@Art Edge Source#Flat Color,Radial Gradation,Radial Rainbow"
// Caption and value are separate because a caption may hold a line break that the path must not
// have: "Gradation\nMatte" is shown, "Gradation Matte" is sent.
#define SOURCE(id, caption, value, knobs) \
    SELECT_K(id, caption, "Art Edge Source", knobs, "~@Art Edge Source#" value, AE_OFF)
// Color 1 asks just for Art Edge to be on, Color 2 is also greyed for Flat Color, and Color 3 for
// every source but Rainbow Gradation. With Rainbow Matte, then, colours 1 and 2 are open and 3 is
// grey.
ButtonDef bt_fxu_edge_artedge[] = {
    TOGGLE_K(17, "Art Edge", nullptr, 77, "~@Art Edge#*"),
    TARGET_K(18, "Edge\nPosition", nullptr, 78, nullptr, AE_OFF),
    TOGGLE_K(19, "Soft", nullptr, nb_artedge_soft, "~@Soft#*", AE_OFF),
    TOGGLE(20, "Round\nCorner", nullptr, "~@Round Corner#*", AE_OFF),
    SELECT_K(21, "Angle", "Rotation", nb_fxu_angle, "~@Rotation#false", AE_UNTURNED),
    TOGGLE_K(22, "Speed", "Rotation", nb_fxu_speed, "~@Rotation#*", AE_UNTURNED),
    SOURCE(33, "Flat Color", "Flat Color", nb_artedge_flat),
    SOURCE(34, "Gradation\nMatte", "Gradation Matte", 79),
    SOURCE(35, "Rainbow\nMatte", "Rainbow Matte", 79),
    SOURCE(36, "Radial\nGradation", "Radial Gradation", nb_artedge_radial),
    SOURCE(37, "Radial\nRainbow", "Radial Rainbow", nb_artedge_radial),
    SOURCE(38, "Rainbow\nGradation", "Rainbow Gradation", 80),
    TARGET_K(49, "Color 1", "Color Adjust", nb_artedge_color1, nullptr, AE_OFF),
    TARGET_K(50, "Color 2", "Color Adjust", nb_artedge_color2, nullptr, AE_OFF, "~@Art Edge Source#Flat Color"),
    TARGET_K(51, "Color 3", "Color Adjust", nb_artedge_color3, nullptr, AE_OFF,
             "~@Art Edge Source#!Rainbow Gradation"),
    BT_END,
};
#undef SOURCE
#undef AE_UNTURNED
#undef AE_OFF

#define FS_OFF "~@Flex Shadow#false"
// Two shadows share the page. The source pair and the three fills are separate choices, each on
// its own path. Color and Soft of the drop shadow follow the Drop Shadow switch, while Combine
// Shadow follows the flex shadow, although its number stands among theirs.
ButtonDef bt_fxu_edge_flexshadow[] = {
    TOGGLE_K(17, "Flex\nShadow", nullptr, 81, "~@Flex Shadow#*", "~@Flex Shadow Source#"),
    SELECT(18, "External", "Flex Shadow Source", "~@Flex Shadow Source#External", FS_OFF),
    SELECT(19, "Internal", "Flex Shadow Source", "~@Flex Shadow Source#Internal", FS_OFF),
    SELECT_K(20, "Flat Color", "Flex Shadow Fill", nb_flexshadow_flat, "~@Flex Shadow Fill#Flat Color", FS_OFF),
    SELECT(21, "Mix Color", "Flex Shadow Fill", "~@Flex Shadow Fill#Mix Color", FS_OFF),
    SELECT(22, "Ext Video", "Flex Shadow Fill", "~@Flex Shadow Fill#Ext Video", FS_OFF),
    TARGET_K(33, "Size", nullptr, 97, nullptr, FS_OFF, "~@Flex Shadow Source#"),
    TARGET_K(34, "Axis Loc", nullptr, 82, nullptr, FS_OFF),
    TARGET_K(35, "Skew", nullptr, nb_flexshadow_skew, nullptr, FS_OFF),
    TARGET_K(36, "Perspective", nullptr, nb_flexshadow_perspective, nullptr),
    TOGGLE(37, "H", "Invert", "~@Invert@H#*", FS_OFF),
    TOGGLE(38, "V", "Invert", "~@Invert@V#*", FS_OFF),
    TOGGLE_K(49, "Drop\nShadow", nullptr, 114, "~@Drop Shadow#*"),
    TARGET_K(50, "Drop Shdw\nColor", nullptr, nb_dropshadow_color, nullptr, "~@Drop Shadow#false"),
    TOGGLE(51, "Drop Shdw\nSoft", nullptr, "~@Drop Shadow Soft#*", "~@Drop Shadow#false"),
    TOGGLE_K(54, "Combine\nShadow", nullptr, nb_combineshadow, "~@Combine Shadow#*", FS_OFF),
    BT_END,
};
#undef FS_OFF

// The pattern-modifier buttons the Wipe Crop and Color Mix pages share; C the condition (the
// Wipe Crop page greys them while the crop is off, the Color Mix page has none).
#define MODIFIERS(possize, C)                                                                  \
    TARGET_K(33, "Position/\nSize", nullptr, possize, "LOCAL@PosSize#*" C),                    \
        TARGET_K(34, "Aspect", nullptr, nb_fxu_aspect, nullptr C),                                 \
        SELECT_K(35, "Angle", "Rotation", nb_fxu_angle, "~@Rotation#false" C),                     \
        TOGGLE_K(36, "Speed", "Rotation", nb_fxu_speed, "~@Rotation#*" C),                         \
        TOGGLE_K(37, "H", "Modulation", nb_hmod, "~@H Mod#*" C),                               \
        TOGGLE_K(38, "V", "Modulation", nb_vmod, "~@V Mod#*" C)
// The comma is part of the macro, so that with the empty NO_COND the condition disappears together
// with its separator and leaves no empty argument. Passing WC_OFF to MODIFIERS still counts as one
// argument, because arguments are split before they are expanded.
#define WC_OFF , "~@Wipe Crop#false"
#define NO_COND
// Every button but Wipe Crop itself carries WC_OFF, so while the crop is off that switch is the
// one left to use. Button numbers are repeated in kWipeCropAll and have to be kept in step.
ButtonDef bt_fxu_edge_wipecrop[] = {
    TOGGLE(17, "Wipe Crop", nullptr, "~@Wipe Crop#*"),
    TOGGLE(19, "Invert", nullptr, "~@Invert#*" WC_OFF),
    TOGGLE_K(21, "Multi", nullptr, nb_multi, "~@Multi#*" WC_OFF),
    JUMP(22, "Pattern\nSelect", "#41160001" WC_OFF),
    MODIFIERS(99, WC_OFF),
    TOGGLE_K(49, "Border", "Edge", nb_wipecrop_border, "~@Edge@Border#*" WC_OFF),
    TOGGLE_K(50, "Soft", "Edge", nb_wipecrop_soft, "~@Edge@Soft#*" WC_OFF),
    TOGGLE_K(51, "Soft\nBorder", "Edge", nb_wipecrop_softborder, "~@Edge@Soft Border#*" WC_OFF),
    SELECT_K(52, "Flat Color", "Border Fill", nb_borderfill_flat, "~@Border Fill#Flat Color" WC_OFF),
    SELECT(53, "Mix Color", "Border Fill", "~@Border Fill#Mix Color" WC_OFF),
    SELECT(54, "Ext Video", "Border Fill", "~@Border Fill#Ext Video" WC_OFF),
    BT_END,
};

// There is no on/off switch on this page, hence no conditions. MODIFIERS gets 100 as its
// Position/Size knobs where Wipe Crop gives 99.
ButtonDef bt_fxu_edge_colormix[] = {
    TARGET_K(17, "Color1", nullptr, nb_color1, nullptr),
    TARGET_K(18, "Color2", nullptr, nb_color2, nullptr),
    TOGGLE(19, "Color\nInvert", nullptr, "~@Color Invert#*"),
    TOGGLE_K(21, "Multi", nullptr, nb_multi, "~@Multi#*"),
    JUMP(22, "Mix\nPattern\nSelect", "#41170001"),
    MODIFIERS(100, NO_COND),
    BT_END,
};
#undef NO_COND
#undef WC_OFF
#undef MODIFIERS

// ================================================================ controllers

namespace {
// The commands and comparisons of the controller use the full path, not the "~" form of the
// tables, so a renamed page has to be changed here too.
#define WIPECROP "FXU@Edge@Wipe Crop@"
const char* const kWipeCropPattern = WIPECROP "Position/Size@Pattern";
const char* const kWipeCropSelectPattern = WIPECROP "Pattern Select@Pattern";

// Each rule joins a test with the numbers of the buttons to grey, ended by 0. The lists of these
// three rules cover their button tables completely, so a button missing from its list would stay
// usable when the rest are grey.
const FxuGreyRule kKeyBorder = {fxu_not_wide, {17, 18, 19, 0}};
const FxuGreyRule kArtEdge = {fxu_not_wide, {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 0}};
const FxuGreyRule kColorMix = {fxu_not_wide, {17, 18, 19, 21, 22, 33, 34, 35, 36, 37, 38, 0}};
const int kWipeCropAll[] = {17, 19, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54, 0};

// Border/Crop greys nothing on any model.
int pc_bordercrop_create(int on) { return on ? 0 : 1; }
// Both Border/Crop variants, 0x41110100 and 0x41110200, share this procedure, which is why it is
// given their common base number and not the id of a row.
FXU_REFRESH_PROC(pc_bordercrop_proc, 0x41110000)
FXU_GREY_CREATE(pc_keyborder_create, kKeyBorder)
FXU_REFRESH_PROC(pc_keyborder_proc, 0x41130000)
FXU_GREY_CREATE(pc_artedge_create, kArtEdge)
FXU_REFRESH_PROC(pc_artedge_proc, 0x41140000)
FXU_GREY_CREATE(pc_colormix_create, kColorMix)
FXU_REFRESH_PROC(pc_colormix_proc, 0x41170000)

int pc_flexshadow_create(int on)
{
    if (!on)
        return 1;
    const FxuRef r = FxuRef_Now();
    // Without a reference nothing is greyed, yet the result is the same 0 as for a normal opening.
    if (!r.has)
        return 0;
    // Together the two lists hold every button of the table. Combine Shadow, 54, goes with the
    // flex group, as its condition does.
    static const int kFlex[] = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 54, 0};
    static const int kDrop[] = {49, 50, 51, 0};
    // The order matters: with M equal to 5 just the flex group is greyed, even if FxuRef_Wide
    // would hold as well. Otherwise a wide reference loses the drop shadow, and any other loses
    // the whole page.
    if (r.M == 5) {
        fxu_grey(kFlex);
    } else if (FxuRef_Wide(r)) {
        fxu_grey(kDrop);
    } else {
        fxu_grey(kFlex);
        fxu_grey(kDrop);
    }
    return 0;
}
FXU_REFRESH_PROC(pc_flexshadow_proc, 0x41150000)

int pc_wipecrop_create(int on)
{
    if (!on) {
        // Also when nothing was added: the daemon leaves a path it does not hold alone.
        Net_SendCommandFormat("remove %s", kWipeCropPattern);
        // The removes mirror the two adds below; a path added there needs its remove here, or it
        // would stay on after the page is left.
        Net_SendCommandFormat("remove %s", kWipeCropSelectPattern);
        return 1;
    }
    const FxuRef r = FxuRef_Now();
    if (!r.has)
        return 0;
    // Greying does not end the function: the paths are added on such a model too, and the closing
    // call removes them in either case.
    if (!FxuRef_Wide(r))
        fxu_grey(kWipeCropAll);
    // The first path brings the tallies that pc_wipecrop_proc follows; the second is the one the
    // Pattern Select page uses.
    Net_SendCommandFormat("add %s", kWipeCropPattern);
    Net_SendCommandFormat("add %s", kWipeCropSelectPattern);
    return 0;
}
int pc_wipecrop_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // A nonzero result from either helper means the message is dealt with. The blank test is not
    // run when the refresh has already taken it.
    if (fxu_refresh(type, 0x41160000) || fxu_blank_on_false(type, ax, bx, WIPECROP "Wipe Crop"))
        return 0;
    // The type is tested first because ax is a path in a tally but a knob number in LMSG_KNOBVAR.
    // A null bx is kept away from atoi.
    if (type == MSG_TALLY && bx && IsPath(ax, kWipeCropPattern)) {
        // The tallied number is remembered as well as shown, since the next knob turn is worked
        // out against it.
        OldPatternNo = atoi((const char*)bx);
        NB_SetVar(5, OldPatternNo);
    } else if (type == LMSG_KNOBVAR && (long)ax == 5) {
        // Knob variable 5 is the one NB_SetVar fills above. Its new value and the last tallied
        // number together give the pattern to send; this branch assigns nothing itself, so
        // OldPatternNo follows when the tally comes back.
        Net_SendCommandFormat("put %s#%d", kWipeCropPattern, fxu_wipecrop_pattern((int)(long)bx, OldPatternNo));
    }
    return 0;
}
#undef WIPECROP
}  // namespace

// Each definition pairs the message procedure with the function run on opening and leaving. The
// two Border/Crop variants have their own objects but the same functions.
ProcDef pc_fxu_edge_bordercrop = {pc_bordercrop_proc, pc_bordercrop_create};
ProcDef pc_fxu_edge_bordercrop2 = {pc_bordercrop_proc, pc_bordercrop_create};
ProcDef pc_fxu_edge_keyborder = {pc_keyborder_proc, pc_keyborder_create};
ProcDef pc_fxu_edge_artedge = {pc_artedge_proc, pc_artedge_create};
ProcDef pc_fxu_edge_flexshadow = {pc_flexshadow_proc, pc_flexshadow_create};
ProcDef pc_fxu_edge_wipecrop = {pc_wipecrop_proc, pc_wipecrop_create};
ProcDef pc_fxu_edge_colormix = {pc_colormix_proc, pc_colormix_create};

// ================================================================ page rows

#define EDGE(...) PAGE_NAMES("FXU", "Edge", __VA_ARGS__)
// A selector row has a pattern selector in place of a button table and has no controller slot.
// parent is the page the selector belongs to, and tab repeats that page's bottom tab, 6 for Wipe
// Crop and 7 for Color Mix.
#define SELECTOR(id, names, tab, parent, ps, arg)                                                      \
    {id, names,                                                                                        \
     PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_sub, parent), PAGE_SLOT(OBJ_VF, vf_fxu, 1),                     \
                PAGE_SLOT(OBJ_HF, hf_fxu_edge, tab), PAGE_SLOT(OBJ_PS, &ps, arg), PAGE_SLOT(OBJ_NB, nb_non, 0)), \
     0}
// The ids are also written as text in the JUMP buttons, such as "#41160001" for the Wipe Crop
// selector, and as numbers in the refresh procedures, so a changed id has to be followed in those
// places. PAGE_ROWS_END must stay last.
const PageRecord PageRows_FxuEdge[] = {
    FXU_PAGE(0x41110100, EDGE("Border/Crop"), 1, hf_fxu_edge, 1, bt_fxu_edge_bordercrop, &pc_fxu_edge_bordercrop),
    FXU_PAGE(0x41110200, EDGE("Border/Crop"), 1, hf_fxu_edge, 1, bt_fxu_edge_bordercrop2, &pc_fxu_edge_bordercrop2),
    FXU_PAGE_NOPC(0x41120000, EDGE("Beveled Edge"), 1, hf_fxu_edge, 2, bt_fxu_edge_bevelededge),
    FXU_PAGE(0x41130000, EDGE("Key Border"), 1, hf_fxu_edge, 3, bt_fxu_edge_keyborder, &pc_fxu_edge_keyborder),
    FXU_PAGE(0x41140000, EDGE("Art Edge"), 1, hf_fxu_edge, 4, bt_fxu_edge_artedge, &pc_fxu_edge_artedge),
    FXU_PAGE(0x41150000, EDGE("Flex/Drop Shadow"), 1, hf_fxu_edge, 5, bt_fxu_edge_flexshadow, &pc_fxu_edge_flexshadow),
    FXU_PAGE(0x41160000, EDGE("Wipe Crop"), 1, hf_fxu_edge, 6, bt_fxu_edge_wipecrop, &pc_fxu_edge_wipecrop),
    SELECTOR(0x41160001, EDGE("Wipe Crop", "Pattern Select"), 6, 0x41160000, ps_fxu_edge_wipecrop_ptnsel, PS_ARG_25),
    FXU_PAGE(0x41170000, EDGE("Color Mix"), 1, hf_fxu_edge, 7, bt_fxu_edge_colormix, &pc_fxu_edge_colormix),
    SELECTOR(0x41170001, EDGE("Color Mix", "Mix Pattern Select"), 7, 0x41170000, ps_fxu_edge_colormix_ptnsel, 0),
    PAGE_ROWS_END,
};
#undef SELECTOR
#undef EDGE
