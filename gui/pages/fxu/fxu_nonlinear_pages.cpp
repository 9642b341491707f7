// Buttons of the non-linear parameter pages (one table a type) and of Corner Pinning. "~" is
// the page's menu path ("FXU@Non Linear/Corner Pin@Non Linear@Wave"). Each type's own button
// puts its name on the type (or clears it); every other button is greyed while another type is
// in force. Knob columns are the shared special sets by number, or a set of the page's own.
#include "pages/fxu/fxu_nonlinear.h"

#include "pages/fxu/fxu_knobs.h"
#include "widgets/bt_knob.h"

// The type's own button: select or null.
#define TYPE_K(id, caption, knob, ...) \
    BT_ROW(id, caption, nullptr, BTT_SELECT_CLEAR, G(id), BT_NORMAL, knob, 0, __VA_ARGS__)
// Gives 0 as the knob set, for types whose knobs hang on their mode or target buttons; a type with
// amounts of its own uses TYPE_K with a shared set number or a KnobDef table.
#define TYPE(id, caption, ...) TYPE_K(id, caption, 0, __VA_ARGS__)
// Greyed while the type in force is not T.
#define NOT(T) "FXU@Non Linear@Type#!" T
// T must be a string literal, since the path is made by joining adjacent literals: IS("Wave")
// gives "FXU@Non Linear@Type#Wave". The type has one item for all pages, outside any page's own
// menu path, so "~" can't be used here.
#define IS(T) "FXU@Non Linear@Type#" T

namespace {
// Knob sets of one page, below their own level.
KnobDef nb_form_hv[] = {FXKI(0x01, "Form H", 1, 6, "~@Form@"), FXKI(0x02, "Form V", 1, 6, "~@Form@"), NB_END};
// The single-axis form of the Flag page; Mosaic Glass and Twist take the H and V pair above.
KnobDef nb_form[] = {FXKI(0x01, "Form", 1, 6, "~@Form@"), NB_END};
// Melt's own set, because its form runs from 1 to 8 where the other form sets in this table stop
// at 6.
KnobDef nb_form8[] = {FXKI(0x01, "Form", 1, 8, "~@Form@"), NB_END};
// Mosaic Glass has three amounts, H, V and All, on one "~@Random@" level; Flag has the one-knob
// set below.
KnobDef nb_random_hv[] = {FXK(0x01, "Random H", 0, 100, "~@Random@"), FXK(0x02, "Random V", 0, 100, "~@Random@"),
                          FXK(0x03, "Random All", 0, 100, "~@Random@"), NB_END};
KnobDef nb_random[] = {FXK(0x01, "Random", 0, 100, "~@Random@"), NB_END};
// Range Envelope has one level per page, so H and V differ only in the item name under it. The set
// goes with pages whose range can be reversed in H and V separately.
KnobDef nb_envelope_hv[] = {FXK(0x01, "Envelope H", 0, 100, "~@Range Envelope@"),
                            FXK(0x02, "Envelope V", 0, 100, "~@Range Envelope@"), NB_END};
KnobDef nb_envelope[] = {FXK(0x01, "Envelope", 0, 100, "~@Range Envelope@"), NB_END};
#define A "~@Mode@Angular@"
// Hangs on Ripple's Angular mode button. The prefix names that mode, so the set can't be moved to
// another mode button without sending to the wrong level.
KnobDef nb_angular[] = {FXK(0x01, "Amp A", 0, 100, A), FXK(0x02, "Freq A", 0, 100, A),
                        FXK(0x03, "Offset A", -8, 8, A), FXK(0x04, "Speed A", -100, 100, A),
                        FXK(0x05, "Amp R", 0, 100, A), NB_END};
#undef A
// Shared by Rings, Broken Glass, Explosion, Swirl, Melt and Character Trail. This works because
// "~" becomes the path of the page that shows it, so a change of range here reaches all six.
KnobDef nb_pixel[] = {FXK(0x01, "Density", 0, 100, "~@Pixel@"), FXK(0x02, "Random", 0, 100, "~@Pixel@"), NB_END};
#define TR "~@Transition@"
// Shared by Rings and Broken Glass; the Spiral range is a narrow -1 to 1, unlike Explosion's
// Spiral, which runs from -100 to 100.
KnobDef nb_transition_spiral[] = {FXK(0x01, "Transition", 0, 100, TR), FXK(0x02, "Random", 0, 100, TR),
                                  FXK(0x03, "Spiral", -1, 1, TR), NB_END};
// Random is signed here, -100 to 100, while the other transition sets that have a Random knob
// start at 0. Keep this set apart from them.
KnobDef nb_transition_bars[] = {FXK(0x01, "Transition", 0, 100, TR), FXK(0x02, "Random", -100, 100, TR),
                                FXK(0x03, "Angle", -8, 8, TR), NB_END};
// Blind's Transition level holds Rotation and Perspective and has no transition amount, though the
// button that brings it up is still called Transition.
KnobDef nb_transition_blind[] = {FXK(0x01, "Rotation", -8, 8, TR), FXK(0x02, "Perspective", 0, 100, TR), NB_END};
KnobDef nb_transition_melt[] = {FXK(0x01, "Trans", 0, 100, TR), FXK(0x02, "Curve", 0, 100, TR),
                                FXK(0x03, "Random", 0, 100, TR), NB_END};
#undef TR
// Shared by Rings, Broken Glass and Flying Bars. Blind has a Partition button too, but takes
// shared set 54 for it.
KnobDef nb_partition[] = {FXK(0x01, "Width", 0, 100, "~@Partition@"), FXK(0x02, "Random", 0, 100, "~@Partition@"),
                          FXK(0x03, "Angle", -8, 8, "~@Partition@"), NB_END};
// The Lens shapes: magnify, curve, size, angle and aspect of one shape.
#define LENS(S)                                                                                        \
    {FXK(0x01, "Magnify H", -100, 100, "~@Mode@" S "@"), FXK(0x02, "Curve H", -100, 100, "~@Mode@" S "@"), \
     FXK(0x03, "Size H", 0, 100, "~@Mode@" S "@"), FXK(0x04, "Angle", -8, 8, "~@Mode@" S "@"),           \
     FXK(0x05, "Aspect", -100, 100, "~@Mode@" S "@"), NB_END}
// The shape name goes into the path as well as choosing the table: LENS("Circle") sends under
// "~@Mode@Circle@", so it must be spelled as in the "~@Mode#Circle" value of the button that shows
// it.
KnobDef nb_lens_circle[] = LENS("Circle");
KnobDef nb_lens_rectangle[] = LENS("Rectangle");
KnobDef nb_lens_star[] = LENS("Star");
KnobDef nb_lens_heart[] = LENS("Heart");
#undef LENS
#define LB "~@Mode@Bar@"
// Written out instead of using LENS because Bar has no Aspect knob.
KnobDef nb_lens_bar[] = {FXK(0x01, "Magnify H", -100, 100, LB), FXK(0x02, "Curve H", -100, 100, LB),
                         FXK(0x03, "Size H", 0, 100, LB), FXK(0x04, "Angle", -8, 8, LB), NB_END};
#undef LB
#define LC "~@Mode@Cross@"
// Cross has separate H and V amounts and neither Angle nor Aspect. The ids 0x01 to 0x03 carry H
// and 0x11 to 0x13 carry V, so the two rows keep the same low digit for the same amount.
KnobDef nb_lens_cross[] = {FXK(0x01, "Magnify H", -100, 100, LC), FXK(0x02, "Curve H", -100, 100, LC),
                           FXK(0x03, "Size H", 0, 100, LC),       FXK(0x11, "Magnify V", -100, 100, LC),
                           FXK(0x12, "Curve V", -100, 100, LC),   FXK(0x13, "Size V", 0, 100, LC),
                           NB_END};
#undef LC
KnobDef nb_circle[] = {FXK(0x01, "Radius", 0, 100, "~@Circle@"), NB_END};
// The back video of the page-turn family: a flat colour or a rotating hue.
KnobDef nb_back_flat[] = NB_HSL_KNOBS("~@Back Video@Flat@");
// Speed takes the place a hue would have and is signed, so the rotation can run either way or
// stand at 0.
KnobDef nb_back_hue[] = {FXK(0x01, "Luminance", 0, 100, "~@Back Video@Hue Rotation@"),
                         FXK(0x02, "Saturation", 0, 100, "~@Back Video@Hue Rotation@"),
                         FXK(0x03, "Speed", -12, 12, "~@Back Video@Hue Rotation@"), NB_END};
// P is the whole path prefix with its closing "@", unlike LENS and EXP, which take just a shape
// name and build the prefix themselves.
#define RADIUS(P) {FXK(0x01, "Radius", 0, 100, P), FXK(0x02, "MinR", 0, 100, P), FXK(0x03, "Offset", -100, 100, P), NB_END}
// Cylinder and Sphere keep their radius on a level named after the type, below a page path that
// already ends in that name: "...@Cylinder@Cylinder@Radius" for the first knob.
KnobDef nb_cylinder[] = RADIUS("~@Cylinder@");
KnobDef nb_sphere[] = RADIUS("~@Sphere@");
#undef RADIUS
// The Explosion shapes: transition and curve with the shape's own last knobs.
#define EXP(S)                                                                                         \
    {FXK(0x01, "Transition", 0, 100, "~@Mode@" S "@"), FXK(0x02, "Curve", 0, 100, "~@Mode@" S "@"),       \
     FXK(0x03, "Aspect", -100, 100, "~@Mode@" S "@"), FXK(0x04, "Angle", -8, 8, "~@Mode@" S "@"), NB_END}
// Circle can't come from EXP: its third knob is Spiral, where the other shapes have Aspect
// followed by Angle.
KnobDef nb_explosion_circle[] = {FXK(0x01, "Transition", 0, 100, "~@Mode@Circle@"),
                                 FXK(0x02, "Curve", 0, 100, "~@Mode@Circle@"),
                                 FXK(0x03, "Spiral", -100, 100, "~@Mode@Circle@"), NB_END};
KnobDef nb_explosion_rectangle[] = EXP("Rectangle");
KnobDef nb_explosion_star[] = EXP("Star");
KnobDef nb_explosion_heart[] = EXP("Heart");
KnobDef nb_explosion_ellipse[] = EXP("Ellipse");
#undef EXP
#define SW "~@Swirl@"
// Center and Outer are signed, -8 to 8, while Transition and Area are plain amounts from 0 to 100.
// The set hangs on the type's own button, since Swirl has no modes.
KnobDef nb_swirl[] = {FXK(0x01, "Transition", 0, 100, SW), FXK(0x02, "Center", -8, 8, SW),
                      FXK(0x03, "Outer", -8, 8, SW), FXK(0x04, "Area", 0, 100, SW), NB_END};
#undef SW
}  // namespace

// T is set again before most tables and cleared after each, so that IS(T) and NOT(T) follow the
// table they stand in. Without the #undef the next definition would clash. The text must equal the
// value in the type tally.
#define T "Wave"
// H&V and Size are two values of one "Mode" item, each with its own knobs. Form, Random, Range and
// Range Envelope also name "~@Mode#" without a value, next to the greying path, because their
// amounts depend on the mode.
ButtonDef bt_fxu_nonlinear_type_wave[] = {
    TYPE(17, "Wave", IS(T)),
    SELECT_K(18, "H&V", "Mode", 8, "~@Mode#H&V", NOT(T)),
    SELECT_K(19, "Size", "Mode", 9, "~@Mode#Size", NOT(T)),
    TOGGLE(20, "Lock", nullptr, "~@Lock#*", NOT(T)),
    TARGET_K(33, "Form", nullptr, 10, nullptr, "~@Mode#", NOT(T)),
    TOGGLE_K(34, "Random", nullptr, 11, "~@Random#*", "~@Mode#", NOT(T)),
    TOGGLE_K(49, "Range", nullptr, 12, "~@Range#*", "~@Mode#", NOT(T)),
    TOGGLE_K(50, "Range\nEnvelope", nullptr, 13, "~@Range Envelope#*", "~@Mode#", NOT(T)),
    TOGGLE(51, "Range\nRev H", nullptr, "~@Range Rev H#*", NOT(T)),
    TOGGLE(52, "Range\nRev V", nullptr, "~@Range Rev V#*", NOT(T)),
    BT_END,
};
#undef T

#define T "Mosaic Glass"
// The caption breaks the name with a newline, but the path value is T, "Mosaic Glass" with a
// space. Captions may be laid out freely; T may not.
ButtonDef bt_fxu_nonlinear_type_mosaicglass[] = {
    TYPE_K(17, "Mosaic\nGlass", 14, IS(T)),
    TOGGLE(18, "Lock", nullptr, "~@Lock#*", NOT(T)),
    TARGET_K(33, "Form", nullptr, nb_form_hv, nullptr, NOT(T)),
    TOGGLE_K(34, "Random", nullptr, nb_random_hv, "~@Random#*", NOT(T)),
    TOGGLE_K(49, "Range", nullptr, 15, "~@Range#*", NOT(T)),
    TOGGLE_K(50, "Range\nEnvelope", nullptr, nb_envelope_hv, "~@Range Envelope#*", NOT(T)),
    TOGGLE(51, "Range\nRev H", nullptr, "~@Range Rev H#*", NOT(T)),
    TOGGLE(52, "Range\nRev V", nullptr, "~@Range Rev V#*", NOT(T)),
    BT_END,
};
#undef T

#define T "Flag"
// Flag works along a single axis, so there is one "Range Rev" item here in place of the Rev H and
// Rev V pair of Wave and Mosaic Glass.
ButtonDef bt_fxu_nonlinear_type_flag[] = {
    TYPE_K(17, "Flag", 16, IS(T)),
    TOGGLE(18, "Lock", nullptr, "~@Lock#*", NOT(T)),
    TARGET_K(33, "Form", nullptr, nb_form, nullptr, NOT(T)),
    TOGGLE_K(34, "Random", nullptr, nb_random, "~@Random#*", NOT(T)),
    TOGGLE_K(49, "Range", nullptr, 17, "~@Range#*", NOT(T)),
    TOGGLE_K(50, "Range\nEnvelope", nullptr, nb_envelope, "~@Range Envelope#*", NOT(T)),
    TOGGLE(51, "Range\nRev", nullptr, "~@Range Rev#*", NOT(T)),
    BT_END,
};
#undef T

#define T "Twist"
ButtonDef bt_fxu_nonlinear_type_twist[] = {
    TYPE_K(17, "Twist", 51, IS(T)),
    TOGGLE(18, "Lock", nullptr, "~@Lock#*", NOT(T)),
    TARGET_K(33, "Form", nullptr, nb_form_hv, nullptr, NOT(T)),
    BT_END,
};
#undef T

#define T "Ripple"
// The four modes share the "Mode" group. Angular brings the page's own nb_angular set while the
// other three use shared sets 18 to 20. The range is reversed by R and A here, not by H and V.
ButtonDef bt_fxu_nonlinear_type_ripple[] = {
    TYPE(17, "Ripple", IS(T)),
    SELECT_K(18, "Radial", "Mode", 18, "~@Mode#Radial", NOT(T)),
    SELECT_K(19, "Angular", "Mode", nb_angular, "~@Mode#Angular", NOT(T)),
    SELECT_K(20, "Both", "Mode", 19, "~@Mode#Both", NOT(T)),
    SELECT_K(21, "Shape", "Mode", 20, "~@Mode#Shape", NOT(T)),
    TOGGLE(22, "Lock", nullptr, "~@Lock#*", NOT(T)),
    TARGET_K(33, "Form", nullptr, 21, nullptr, "~@Mode#", NOT(T)),
    TOGGLE_K(34, "Random", nullptr, 22, "~@Random#*", "~@Mode#", NOT(T)),
    TOGGLE(35, "Plus Only", nullptr, "~@Plus Only#*", NOT(T)),
    TARGET_K(36, "Position", nullptr, 23, nullptr, "~@Mode#", NOT(T)),
    TOGGLE_K(49, "Range", nullptr, 24, "~@Range#*", "~@Mode#", NOT(T)),
    TOGGLE_K(50, "Range\nEnvelope", nullptr, 25, "~@Range Envelope#*", "~@Mode#", NOT(T)),
    TOGGLE(51, "Range\nRev R", nullptr, "~@Range Rev R#*", NOT(T)),
    TOGGLE(52, "Range\nRev A", nullptr, "~@Range Rev A#*", NOT(T)),
    BT_END,
};
#undef T

#define T "Rings"
ButtonDef bt_fxu_nonlinear_type_rings[] = {
    TYPE(17, "Rings", IS(T)),
    TOGGLE_K(18, "Pixel", nullptr, nb_pixel, "~@Pixel#*", NOT(T)),
    TARGET_K(19, "Position", nullptr, 52, nullptr, NOT(T)),
    TARGET_K(33, "Transition", nullptr, nb_transition_spiral, nullptr, NOT(T)),
    TARGET_K(34, "Partition", nullptr, nb_partition, nullptr, NOT(T)),
    BT_END,
};
#undef T

#define T "Broken Glass"
// The same layout as Rings with a Direction toggle added. Position uses shared set 44 where Rings
// uses 52, so the two rows aren't interchangeable.
ButtonDef bt_fxu_nonlinear_type_brokenglass[] = {
    TYPE(17, "Broken\nGlass", IS(T)),
    TOGGLE_K(18, "Pixel", nullptr, nb_pixel, "~@Pixel#*", NOT(T)),
    TARGET_K(19, "Position", nullptr, 44, nullptr, NOT(T)),
    TARGET_K(33, "Transition", nullptr, nb_transition_spiral, nullptr, NOT(T)),
    TARGET_K(34, "Partition", nullptr, nb_partition, nullptr, NOT(T)),
    TOGGLE(35, "Direction", nullptr, "~@Direction#*", NOT(T)),
    BT_END,
};
#undef T

#define T "Flying Bars"
ButtonDef bt_fxu_nonlinear_type_flyingbars[] = {
    TYPE(17, "Flying\nBars", IS(T)),
    TARGET_K(33, "Transition", nullptr, nb_transition_bars, nullptr, NOT(T)),
    TARGET_K(34, "Partition", nullptr, nb_partition, nullptr, NOT(T)),
    BT_END,
};
#undef T

#define T "Blind"
// Position carries two greying paths: it is greyed in Bar mode as well as while another type is in
// force, which leaves it to Wedge mode.
ButtonDef bt_fxu_nonlinear_type_blind[] = {
    TYPE(17, "Blind", IS(T)),
    SELECT(18, "Bar", "Mode", "~@Mode#Bar", NOT(T)),
    SELECT(19, "Wedge", "Mode", "~@Mode#Wedge", NOT(T)),
    TARGET_K(20, "Position", nullptr, 45, nullptr, "~@Mode#Bar", NOT(T)),
    TARGET_K(33, "Transition", nullptr, nb_transition_blind, nullptr, NOT(T)),
    TARGET_K(34, "Partition", nullptr, 54, nullptr, "~@Mode#", NOT(T)),
    BT_END,
};
#undef T

#define T "Split"
// Single and Double bring different shared sets, 119 and 120, from their mode buttons, so the
// type's own button needs none.
ButtonDef bt_fxu_nonlinear_type_split[] = {
    TYPE(17, "Split", IS(T)),
    SELECT_K(18, "Single", "Mode", 119, "~@Mode#Single", NOT(T)),
    SELECT_K(19, "Double", "Mode", 120, "~@Mode#Double", NOT(T)),
    TARGET_K(20, "Position", nullptr, 46, nullptr, NOT(T)),
    BT_END,
};
#undef T

#define T "Split Slide"
ButtonDef bt_fxu_nonlinear_type_splitslide[] = {
    TYPE_K(17, "Split Slide", 121, IS(T)),
    TARGET_K(18, "Position", nullptr, 32, nullptr, NOT(T)),
    BT_END,
};
#undef T

#define T "Mirror"
// The four directions are separate toggles with an item each and no common group, so nothing in
// this table makes one switch another off.
ButtonDef bt_fxu_nonlinear_type_mirror[] = {
    TYPE(17, "Mirror", IS(T)),
    TARGET_K(18, "Position", nullptr, 47, nullptr, NOT(T)),
    TOGGLE(33, "Left to\nRight", nullptr, "~@Left to Right#*", NOT(T)),
    TOGGLE(34, "Right to\nLeft", nullptr, "~@Right to Left#*", NOT(T)),
    TOGGLE(35, "Top to\nBottom", nullptr, "~@Top to Bottom#*", NOT(T)),
    TOGGLE(36, "Bottom to\nTop", nullptr, "~@Bottom to Top#*", NOT(T)),
    BT_END,
};
#undef T

#define T "Multi Mirror"
ButtonDef bt_fxu_nonlinear_type_multimirror[] = {
    TYPE_K(17, "Multi\nMirror", 26, IS(T)),
    TARGET_K(18, "Position", nullptr, 33, nullptr, NOT(T)),
    BT_END,
};
#undef T

#define T "Kaleidoscope"
ButtonDef bt_fxu_nonlinear_type_kaleidoscope[] = {
    TYPE_K(17, "Kaleido\n-Scope", 27, IS(T)),
    TARGET_K(18, "Position", nullptr, 28, nullptr, NOT(T)),
    TOGGLE(33, "Cyclic", nullptr, "~@Cyclic#*", NOT(T)),
    TOGGLE(34, "Mirror H", nullptr, "~@Mirror H#*", NOT(T)),
    TOGGLE(35, "Mirror V", nullptr, "~@Mirror V#*", NOT(T)),
    BT_END,
};
#undef T

#define T "Lens"
// Each shape button selects the mode and brings that shape's knob set. With Star, "~@Mode#Star" is
// sent and the knobs then work under "~@Mode@Star@".
ButtonDef bt_fxu_nonlinear_type_lens[] = {
    TYPE(17, "Lens", IS(T)),
    TOGGLE(18, "Lens Only", nullptr, "~@Lens Only#*", NOT(T)),
    TARGET_K(19, "Position", nullptr, 29, nullptr, "~@Mode#", NOT(T)),
    SELECT_K(33, "Circle", "Mode", nb_lens_circle, "~@Mode#Circle", NOT(T)),
    SELECT_K(34, "Rectangle", "Mode", nb_lens_rectangle, "~@Mode#Rectangle", NOT(T)),
    SELECT_K(35, "Star", "Mode", nb_lens_star, "~@Mode#Star", NOT(T)),
    SELECT_K(36, "Heart", "Mode", nb_lens_heart, "~@Mode#Heart", NOT(T)),
    SELECT_K(37, "Bar", "Mode", nb_lens_bar, "~@Mode#Bar", NOT(T)),
    SELECT_K(38, "Cross", "Mode", nb_lens_cross, "~@Mode#Cross", NOT(T)),
    BT_END,
};
#undef T

#define T "Circle"
ButtonDef bt_fxu_nonlinear_type_circle[] = {
    TYPE_K(17, "Circle", nb_circle, IS(T)),
    TOGGLE(33, "Mod V", nullptr, "~@Mod V#*", NOT(T)),
    BT_END,
};
#undef T

// With one button and nothing to grey, the name is given to IS directly instead of through T.
ButtonDef bt_fxu_nonlinear_type_panorama[] = {
    TYPE_K(17, "Panorama", 48, IS("Panorama")),
    BT_END,
};

// Self, Flat, Hue Rotation and 2nd Ch back video of the page-turn family.
#define BACK_VIDEO(T)                                                                              \
    SELECT(33, "Self", "Back Video", "~@Back Video#Self", NOT(T)),                                 \
        SELECT_K(34, "Flat", "Back Video", nb_back_flat, "~@Back Video#Flat", NOT(T)),             \
        SELECT_K(35, "Hue\nRotation", "Back Video", nb_back_hue, "~@Back Video#Hue Rotation", NOT(T)), \
        SELECT(36, "2nd Ch", "Back Video", "~@Back Video#2nd Ch", NOT(T))
// The split modes, whose select brings up the coming mode's knobs on the type's button.
#define SPLIT(id, caption, value, T, sel)                                                   \
    {id, caption, "Split Mode", BTT_SELECT_CLEAR, G(id), sel, bt_drw_normal, bt_tly_normal, \
     {"~@Split Mode#" value, NOT(T)}, 0, 0}
// The mode text is given twice because it serves as caption and as path value. T is passed on to
// NOT as a string literal, and sel is the select handler of the page concerned.
#define SPLIT_MODES(T, sel) \
    SPLIT(18, "H&V", "H&V", T, sel), SPLIT(19, "H", "H", T, sel), SPLIT(20, "V", "V", T, sel)

// The type's button starts with shared set 43 and also names "~@Split Mode#", since its knobs
// depend on the split mode. The split rows take ids 18 to 20 and the back video rows 33 to 36, so
// new buttons must keep clear of both.
ButtonDef bt_fxu_nonlinear_type_pageturn[] = {
    TYPE_K(17, "Page Turn", 43, IS("Page Turn"), "~@Split Mode#"),
    SPLIT_MODES("Page Turn", bt_sel_pageturn_splitmode),
    BACK_VIDEO("Page Turn"),
    BT_END,
};

// Laid out as Page Turn, but with its own select handler and shared set 53; the handler must go
// with the page, as it deals with that page's knobs.
ButtonDef bt_fxu_nonlinear_type_roll[] = {
    TYPE_K(17, "Roll", 53, IS("Roll"), "~@Split Mode#"),
    SPLIT_MODES("Roll", bt_sel_roll_splitmode),
    BACK_VIDEO("Roll"),
    BT_END,
};
#undef SPLIT_MODES
#undef SPLIT

// Of the page-turn family, Cylinder and Sphere have no split modes, so their type buttons need no
// "~@Split Mode#" path and ids 18 to 20 stay free.
ButtonDef bt_fxu_nonlinear_type_cylinder[] = {
    TYPE_K(17, "Cylinder", nb_cylinder, IS("Cylinder")),
    BACK_VIDEO("Cylinder"),
    BT_END,
};

ButtonDef bt_fxu_nonlinear_type_sphere[] = {
    TYPE_K(17, "Sphere", nb_sphere, IS("Sphere")),
    BACK_VIDEO("Sphere"),
    BT_END,
};
#undef BACK_VIDEO

#define T "Explosion"
// Knobs come from the shape buttons, not from the type's button. Every shape except Circle has the
// same four knobs on a level of its own, so the amounts of one shape are apart from those of
// another.
ButtonDef bt_fxu_nonlinear_type_explosion[] = {
    TYPE(17, "Explosion", IS(T)),
    TOGGLE_K(18, "Pixel", nullptr, nb_pixel, "~@Pixel#*", NOT(T)),
    TARGET_K(19, "Position", nullptr, 49, nullptr, NOT(T)),
    SELECT_K(33, "Circle", "Mode", nb_explosion_circle, "~@Mode#Circle", NOT(T)),
    SELECT_K(34, "Rectangle", "Mode", nb_explosion_rectangle, "~@Mode#Rectangle", NOT(T)),
    SELECT_K(35, "Star", "Mode", nb_explosion_star, "~@Mode#Star", NOT(T)),
    SELECT_K(36, "Heart", "Mode", nb_explosion_heart, "~@Mode#Heart", NOT(T)),
    SELECT_K(37, "Ellipse", "Mode", nb_explosion_ellipse, "~@Mode#Ellipse", NOT(T)),
    BT_END,
};
#undef T

#define T "Swirl"
ButtonDef bt_fxu_nonlinear_type_swirl[] = {
    TYPE_K(17, "Swirl", nb_swirl, IS(T)),
    TOGGLE_K(18, "Pixel", nullptr, nb_pixel, "~@Pixel#*", NOT(T)),
    // A knob target like every other Position: its level has no item of its own to subscribe.
    TARGET_K(19, "Position", nullptr, 30, nullptr, NOT(T)),
    BT_END,
};
#undef T

#define T "Melt"
// Direction is a choice between the values Up and Down here, whereas the Direction of Broken Glass
// is an on/off item.
ButtonDef bt_fxu_nonlinear_type_melt[] = {
    TYPE(17, "Melt", IS(T)),
    SELECT(18, "Up", "Direction", "~@Direction#Up", NOT(T)),
    SELECT(19, "Down", "Direction", "~@Direction#Down", NOT(T)),
    TOGGLE_K(20, "Pixel", nullptr, nb_pixel, "~@Pixel#*", NOT(T)),
    TOGGLE(21, "Lock", nullptr, "~@Lock#*", NOT(T)),
    TARGET_K(33, "Form", nullptr, nb_form8, nullptr, NOT(T)),
    TARGET_K(34, "Transition", nullptr, nb_transition_melt, nullptr, NOT(T)),
    TARGET_K(35, "Border", nullptr, 50, nullptr, NOT(T)),
    BT_END,
};
#undef T

#define T "Character Trail"
ButtonDef bt_fxu_nonlinear_type_charatrail[] = {
    TYPE_K(17, "Character\nTrail ", 31, IS(T)),
    TOGGLE_K(18, "Pixel", nullptr, nb_pixel, "~@Pixel#*", NOT(T)),
    BT_END,
};
#undef T

// ---- Corner Pinning: the switch and the corner selects rebuild the corner's knobs.
#define CP_FNS bt_sel_normal, bt_drw_normal, bt_tly_corner_pinning
// Greys a button while pinning is off. It compares with the text "false".
#define OFF "~@Corner Pinning#false"
// The caption and the value differ: the button reads "Top Left" but the item's value is "TopLeft",
// without the space. The row uses the corner pinning tally handler, as the main switch does.
#define CORNER(id, caption, value) \
    BT_ROW(id, caption, "Corner Select", BTT_SELECT, G(id), CP_FNS, 0, 0, "~@Corner Pinning@Corner Marker Select#" value, OFF)
// Corner Pinning and Reset Corner carry no OFF path, so they aren't greyed with the rest when
// pinning is off. Zoom Enable is greyed in a second case too, while the corner select is All.
ButtonDef bt_fxu_corner_pinning[] = {
    BT_ROW(17, "Corner\nPinning", nullptr, BTT_TOGGLE, G(17), CP_FNS, 0, 0, "~@Corner Pinning#*"),
    BT_BUTTON(18, "Reset\nCorner", nullptr, BTT_EXECUTE, G(18), "~@Reset Corner#*"),
    TOGGLE(19, "Corner\nMarker", nullptr, "~@Corner Marker#*", OFF),
    TOGGLE(20, "Crop Link", nullptr, "~@Crop Link#*", OFF),
    TOGGLE(21, "Video\nThrough", nullptr, "~@Video Through#*", OFF),
    TOGGLE(22, "Zoom\nEnable", nullptr, "~@Zoom Enable#*", OFF, "~@Corner Pinning@Corner Marker Select#All"),
    CORNER(33, "Top Left", "TopLeft"),
    CORNER(34, "Top Right", "TopRight"),
    CORNER(49, "Bottom\nLeft", "BottomLeft"),
    CORNER(50, "Bottom\nRight", "BottomRight"),
    CORNER(51, "All", "All"),
    JUMP(53, "Border\n/Crop", "#41110000"),
    JUMP(54, "GLB EFF >\nCombiner\nPriority", "LOCAL@FXU@Non Linear/Corner Pin@ConerPinning@GLBEFF Combiner Priority#*"),
    BT_END,
};
#undef CORNER
#undef OFF
#undef CP_FNS
