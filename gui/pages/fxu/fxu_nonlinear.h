#pragma once
// The Non-Linear/Corner Pin menu of the FXU pages: the picker of the non-linear effect type,
// the parameter pages of each type and Corner Pinning.
#include <SDL.h>

#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/hf.h"

// One tile of the picker, in grid order (six columns, five rows).
struct NonLinearTile {
    const char* caption;  // under the picture; "" for a blank tile
    int x1, y1, x2, y2;   // worked out on the first entry
    SDL_Surface* picture;
    const char* picture_name;  // graphics/nonlinear/<name>.png; "" for none
    const char* value;         // sent and compared with the type tally
    PageId page;               // opened once the unit confirms the type
    int selected;
    int redraw;
    int press;  // milliseconds of pressed look left
    int flags;  // bit 0: unavailable on model code 5
};
constexpr int NONLINEAR_TILES = 30;
extern NonLinearTile NonLinear[NONLINEAR_TILES];
// The value touched last and not yet confirmed by a tally; "" when none.
extern char NonLinearSelected[32];

// A tile or parameter page with these flags cannot be used on the reference channel: model
// code 5 with flag bit 0, or reference byte 2 in HD.
bool NonLinear_Unavailable(int flags);
// Frees the pictures; the next picker entry loads them again (and logs missing files again).
void NonLinear_FreePictures();

extern HFDef hf_fxu_nonlinear[];
extern const PageRecord PageRows_FxuNonLinear[];

// The buttons of the parameter pages, one table a type, and of Corner Pinning.
extern ButtonDef bt_fxu_nonlinear_type_wave[], bt_fxu_nonlinear_type_mosaicglass[], bt_fxu_nonlinear_type_flag[],
    bt_fxu_nonlinear_type_twist[], bt_fxu_nonlinear_type_ripple[], bt_fxu_nonlinear_type_rings[],
    bt_fxu_nonlinear_type_brokenglass[], bt_fxu_nonlinear_type_flyingbars[], bt_fxu_nonlinear_type_blind[],
    bt_fxu_nonlinear_type_split[], bt_fxu_nonlinear_type_splitslide[], bt_fxu_nonlinear_type_mirror[],
    bt_fxu_nonlinear_type_multimirror[], bt_fxu_nonlinear_type_kaleidoscope[], bt_fxu_nonlinear_type_lens[],
    bt_fxu_nonlinear_type_circle[], bt_fxu_nonlinear_type_panorama[], bt_fxu_nonlinear_type_pageturn[],
    bt_fxu_nonlinear_type_roll[], bt_fxu_nonlinear_type_cylinder[], bt_fxu_nonlinear_type_sphere[],
    bt_fxu_nonlinear_type_explosion[], bt_fxu_nonlinear_type_swirl[], bt_fxu_nonlinear_type_melt[],
    bt_fxu_nonlinear_type_charatrail[], bt_fxu_corner_pinning[];
