// Processed key pages of every key: effects-unit channel select and override, monitor, the
// resizer with its partner-key combination, Border/Crop, Resizer Process, Enhanced Effect and
// Mask. Tables are written for M/E-1 Key1 ("~" paths, ids in their 0x1115xxxx form); the
// controllers build their paths from the page's menu path.
#include "pages/me/me_prockey.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "pages/me/me_hooks.h"
#include "pages/opkit/me_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"
#include "widgets/st_me.h"

// A grid place, which need not be the button's id: Resizer has id 16 but stands at place 17 on the
// main page. Code that disables or cuts off buttons goes by id.
#define G(id) BT_GRID(id)
// The eight channel buttons share one grid row (narrower than the grid's six places).
// Eight 84-pixel faces 71 pixels apart, each drawn over the one before: a touch area is what
// shows of its face.
#define FXU_RECT(n) 112 + 71 * ((n)-1), 360, 182 + 71 * ((n)-1) + ((n) == 8 ? 13 : 0), 425
// The spelling is part of the match. The buttons and channelOf share this macro, while the command
// to the switcher is written separately in prockey_fxu_sel as "FXU Select", so the two need not be
// alike.
#define FXU_LOCAL "LOCAL@M/E-X@KeyX@Processed Key@FXU Slelect@FXU"
#define OVERRIDE_LOCAL "LOCAL@M/E-X@KeyX@Processed Key@Override"
#define MONSET_LOCAL "LOCAL@M/E-X@KeyX@Processed Key@Monitor Set"
#define ROT_ENABLE_LOCAL "LOCAL@Processed Key@Rotation@Enable"
#define ROT_X_LOCAL "LOCAL@Processed Key@X Rotation"
#define ROT_Y_LOCAL "LOCAL@Processed Key@Y Rotation"
// A number in the knob field in place of a table, as with 106 to 111 further down, for buttons
// whose knobs depend on other state.
#define RESIZER_KNOBS 105

// ================================================================ knob sets

namespace {
// Both rotation sets hold the same Perspect path, so the second knob is one value reached from
// either axis.
KnobDef nb_rotation_x[] = {
    NB_ROW(0x01, "Rotation X", NBF_4DEC, -99.9999, 99.9999, "~3@Rotation@Rotation X", 0),
    NB_ROW(0x02, "Perspective", NBF_4DEC, 0, 1, "~3@Rotation@Perspect", 0),
    NB_END,
};
KnobDef nb_rotation_y[] = {
    NB_ROW(0x01, "Rotation Y", NBF_4DEC, -99.9999, 99.9999, "~3@Rotation@Rotation Y", 0),
    NB_ROW(0x02, "Perspective", NBF_4DEC, 0, 1, "~3@Rotation@Perspect", 0),
    NB_END,
};
KnobDef nb_resproc_video_mode[] = {
    NB_ROW(0x01, "Mode", NBF_INT, 1, 4, "~@Video Field/Frame Mode@Adaptive Y/C@Mode", 0),
    NB_END,
};
KnobDef nb_resproc_video_mode_y[] = {
    NB_ROW(0x01, "Mode", NBF_INT, 1, 4, "~@Video Field/Frame Mode@Adaptive Y@Mode", 0),
    NB_END,
};
KnobDef nb_resproc_key_mode[] = {
    NB_ROW(0x01, "Mode", NBF_INT, 1, 4, "~@Key Field/Frame Mode@Adaptive@Mode", 0),
    NB_END,
};
KnobDef nb_bc_edgesoft[] = {
    NB_ROW(0x01, "Soft", NBF_2DEC, 0, 100, "~@Edge Soft@Soft", 0),
    NB_END,
};
KnobDef nb_bc_flatcolor[] = NB_HSL_KNOBS("~@Flat Color@");
KnobDef nb_bc_top[] = NB_HSL_KNOBS("~@Top@");
KnobDef nb_bc_left[] = NB_HSL_KNOBS("~@Left@");
KnobDef nb_bc_right[] = NB_HSL_KNOBS("~@Right@");
KnobDef nb_bc_bottom[] = NB_HSL_KNOBS("~@Bottom@");
KnobDef nb_bc_all[] = NB_HSL_KNOBS("~@All@");
KnobDef nb_ee_bordercolor[] = NB_HSL_KNOBS("~@Border Color@");
KnobDef nb_bc_beveled[] = {
    NB_ROW(0x01, "Top", NBF_2DEC, -100, 100, "~@Beveled Light Edge@Top", 0),
    NB_ROW(0x02, "Left", NBF_2DEC, -100, 100, "~@Beveled Light Edge@Left", 0),
    NB_ROW(0x03, "Right", NBF_2DEC, -100, 100, "~@Beveled Light Edge@Right", 0),
    NB_ROW(0x04, "Bottom", NBF_2DEC, -100, 100, "~@Beveled Light Edge@Bottom", 0),
    NB_ROW(0x05, "All", NBF_2DEC, -100, 100, "~@Beveled Light Edge@All", 0),
    NB_END,
};
KnobDef nb_ee_widekeyborder[] = {
    NB_ROW(0x01, "H", NBF_2DEC, 0, 100, "~@Wide Key Border@H", 0),
    NB_ROW(0x02, "V", NBF_2DEC, 0, 100, "~@Wide Key Border@V", 0),
    NB_ROW(0x03, "All", NBF_2DEC, 0, 100, "~@Wide Key Border@All", 0),
    NB_ROW(0x04, "Soft", NBF_2DEC, 0, 100, "~@Wide Key Border@Soft", 0),
    NB_ROW(0x05, "Density", NBF_2DEC, 0, 100, "~@Wide Key Border@Density", 0),
    NB_END,
};
// The argument is the path up to and including its last "@", to which the knob's own name is
// joined.
#define HV_ALL(below)                                                      \
    {                                                                      \
        NB_ROW(0x01, "H", NBF_2DEC, 0, 100, below "H", 0),                 \
            NB_ROW(0x02, "V", NBF_2DEC, 0, 100, below "V", 0),             \
            NB_ROW(0x03, "All", NBF_2DEC, 0, 100, below "All", 0), NB_END, \
    }
KnobDef nb_ee_edgeenhance[] = HV_ALL("~@Edge Enhance@");
KnobDef nb_ee_defocus[] = HV_ALL("~@Defocus@");
#undef HV_ALL
KnobDef nb_mask_angle[] = {
    NB_ROW(0x01, "Angle", NBF_2DEC, -8, 8, "~3@Mask@Box/Circle@Angle", 0),
    NB_END,
};
KnobDef nb_mask_speed[] = {
    NB_ROW(0x01, "Speed", NBF_2DEC, -100, 100, "~3@Mask@Box/Circle@Speed", 0),
    NB_END,
};
}  // namespace

// ================================================================ button tables

#define FXU_BUTTON(n) BT_BUTTON(n, "FXU " #n, "@FXU Select", BTT_TOGGLE, FXU_RECT(n), FXU_LOCAL #n "#*")
// (Written as the record itself: a rectangle cannot be handed on to another row macro.)
#define RESIZER_AT(rect, ...) \
    {16, "Resizer", nullptr, BTT_TOGGLE, rect, BT_NORMAL, {"~3@Resizer#*", ##__VA_ARGS__}, RESIZER_KNOBS, 0}

// Ids 1 to 8 are the channel numbers, and prockey_buttons sets the lights by them. Resizer must
// stay 16 and Dual Rszr Effect 22, because the controller passes those ids for greying by the
// partner key, and the create function cuts off 16, 17, 18, 22 and 53 by number.
ButtonDef bt_me_key_prockey[] = {
    FXU_BUTTON(1), FXU_BUTTON(2), FXU_BUTTON(3), FXU_BUTTON(4),
    FXU_BUTTON(5), FXU_BUTTON(6), FXU_BUTTON(7), FXU_BUTTON(8),
    RESIZER_AT(G(17)),
    BT_JUMPTO(17, "Resizer\nProcess", "@Resizer Effect", G(18), "+11150003"),
    BT_JUMPTO(18, "Border/\nCrop", "@Resizer Effect", G(19), "+11150002"),
    BT_JUMPTO(53, "Enhanced\nEffect", "@Resizer Effect", G(20), "+11150004"),
    BT_BUTTON(22, "Dual Rszr\nEffect", nullptr, BTT_TOGGLE, G(22), "~3@Rszr Combine#*"),
    BT_BUTTON(49, "Override", nullptr, BTT_TOGGLE, G(49), OVERRIDE_LOCAL "#*"),
    BT_JUMPTO(50, "Monitor", nullptr, G(50), "+11150001"),
    BT_BUTTON(51, "Ext\nProc Key", nullptr, BTT_TOGGLE, G(53), "~@Ext Proc Key#*"),
    BT_BUTTON(52, "FM Feed", nullptr, BTT_EXECUTE, G(54), "~@FM Feed#*"),
    BT_END,
};

// The small model: two channels, the rotation of the resizer.
#define NO_RESIZER "~3@Resizer#false"
// Runs on the same controller as the full table, so shared buttons keep their ids even where they
// stand elsewhere. Ids 19 and 20 are greyed by resizer_tly_for_rotation.
ButtonDef bt_me_key_prockey_e[] = {
    BT_BUTTON(1, "FXU 1", "@FXU Select", BTT_TOGGLE, G(17), FXU_LOCAL "1#*"),
    BT_BUTTON(2, "FXU 2", "@FXU Select", BTT_TOGGLE, G(18), FXU_LOCAL "2#*"),
    RESIZER_AT(BT_RECT(308, 272, 392, 337), "~3@Rotation#"),
    BT_BUTTON(21, "Rotation\nEnable", nullptr, BTT_TOGGLE, G(20), ROT_ENABLE_LOCAL "#*", NO_RESIZER),
    BT_ROW(19, "X", "Rotation", BTT_TOGGLE, G(21), BT_NORMAL, nb_rotation_x, 0, ROT_X_LOCAL "#*", NO_RESIZER),
    BT_ROW(20, "Y", "Rotation", BTT_TOGGLE, G(22), BT_NORMAL, nb_rotation_y, 0, ROT_Y_LOCAL "#*", NO_RESIZER),
    BT_JUMPTO(17, "Resizer\nProcess", "@Resizer Effect", G(33), "+11150003"),
    BT_JUMPTO(18, "Border/\nCrop", "@Resizer Effect", G(34), "+11150002"),
    BT_JUMPTO(53, "Enhanced\nEffect", "@Resizer Effect", G(35), "+11150004"),
    BT_BUTTON(49, "Override", nullptr, BTT_TOGGLE, G(49), OVERRIDE_LOCAL "#*"),
    BT_JUMPTO(50, "Monitor", nullptr, G(50), "+11150001"),
    BT_END,
};

// The channel buttons have the same ids and LOCAL paths as on the main page, so channelOf serves
// both. What a press does depends on which controller is running, and 49 is Monitor Set here but
// Override there.
ButtonDef bt_me_key_prockey_mon[] = {
    FXU_BUTTON(1), FXU_BUTTON(2), FXU_BUTTON(3), FXU_BUTTON(4),
    FXU_BUTTON(5), FXU_BUTTON(6), FXU_BUTTON(7), FXU_BUTTON(8),
    BT_BUTTON(49, "Monitor\nSet", nullptr, BTT_TOGGLE, G(49), MONSET_LOCAL "#*"),
    BT_END,
};
#undef FXU_BUTTON

// The id is the grid place as well, so moving a button also changes the id that the create
// function disables by.
#define VIDEO_MODE(id, caption, value, knobs)                                                       \
    BT_ROW(id, caption, "Video Field/Frame Mode", BTT_SELECT, G(id), BT_NORMAL, knobs, 0, \
           "~@Video Field/Frame Mode#" value)
#define KEY_MODE(id, caption, value, knobs) \
    BT_ROW(id, caption, "Key Field/Frame Mode", BTT_SELECT, G(id), BT_NORMAL, knobs, 0, "~@Key Field/Frame Mode#" value)
ButtonDef bt_me_key_prockey_resproc[] = {
    RESIZER_AT(G(22)),
    VIDEO_MODE(17, "Adaptive\nY/C", "Adaptive Y/C", nb_resproc_video_mode),
    VIDEO_MODE(18, "Adaptive\nY", "Adaptive Y", nb_resproc_video_mode_y),
    VIDEO_MODE(19, "Field", "Field", 0),
    VIDEO_MODE(20, "Frame", "Frame", 0),
    KEY_MODE(33, "Adaptive", "Adaptive", nb_resproc_key_mode),
    KEY_MODE(34, "Field", "Field", 0),
    KEY_MODE(35, "Frame", "Frame", 0),
    BT_JUMPTO(37, "Border/\nCrop", nullptr, G(37), "+11150002"),
    BT_JUMPTO(38, "Enhanced\nEffect", nullptr, G(38), "+11150004"),
    BT_BUTTON(49, "Multi", "Interpolation Mode", BTT_SELECT, G(49), "~@Interpolation Mode#Multi"),
    BT_BUTTON(50, "Linear", "Interpolation Mode", BTT_SELECT, G(50), "~@Interpolation Mode#Linear"),
    BT_BUTTON(51, "Mode1", "Filter Mode", BTT_SELECT, G(51), "~@Filter Mode#Mode1"),
    BT_BUTTON(52, "Mode2", "Filter Mode", BTT_SELECT, G(52), "~@Filter Mode#Mode2"),
    BT_BUTTON(54, "Mode3", "Filter Mode", BTT_SELECT, G(54), "~@Filter Mode#Mode3"),
    BT_END,
};
#undef VIDEO_MODE
#undef KEY_MODE

// Border knobs (107) read Border Mode in slot 2, Border Soft's (108) in slot 3.
#define NO_BORDER NO_RESIZER, "~@Border#false"
#define BORDER_MODE(id, caption, value, knobs)                                                        \
    BT_ROW(id, caption, "Border Mode", BTT_SELECT, G(id), BT_NORMAL, knobs, 0, "~@Border Mode#" value, \
           NO_BORDER)
#define COLOR_ADJUST(id, caption, knobs)                                                              \
    BT_ROW(id, caption, "Color Adjust", BTT_KNOB_TARGET, G(id), BT_NORMAL, knobs, 0, nullptr, NO_BORDER, \
           "~@Border Mode#!Beveled Color Edge")
// Resizer has id 17 on this page, not 16, and the controller passes 17 for it. Ids 18 and 19, Crop
// and Edge Soft, are driven by bordercrop_apply.
ButtonDef bt_me_key_prockey_bordercrop[] = {
    BT_ROW(17, "Resizer", nullptr, BTT_TOGGLE, G(17), BT_NORMAL, RESIZER_KNOBS, 0, "~3@Resizer#*"),
    BT_ROW(18, "Crop", nullptr, BTT_TOGGLE, G(18), BT_NORMAL, 106, 0, "~@Crop#*"),
    BT_ROW(19, "Edge\nSoft", nullptr, BTT_TOGGLE, G(19), BT_NORMAL, nb_bc_edgesoft, 0, "~@Edge Soft#*"),
    BT_JUMPTO(21, "Resizer\nProcess", nullptr, G(21), "+11150003"),
    BT_JUMPTO(22, "Enhanced\nEffect", nullptr, G(22), "+11150004"),
    BT_ROW(33, "Border", nullptr, BTT_TOGGLE, G(33), BT_NORMAL, 107, 0, "~@Border#*", NO_RESIZER, "~@Border Mode#"),
    BORDER_MODE(34, "Flat Color", "Flat Color", nb_bc_flatcolor),
    BORDER_MODE(35, "Beveled\nLight Edge", "Beveled Light Edge", nb_bc_beveled),
    BORDER_MODE(36, "Beveled\nColor Edge", "Beveled Color Edge", 0),
    BT_ROW(37, "Border\nSoft", nullptr, BTT_TOGGLE, G(37), BT_NORMAL, 108, 0, "~@Border Soft#*", NO_BORDER,
           "~@Border Mode#"),
    COLOR_ADJUST(49, "Top", nb_bc_top),
    COLOR_ADJUST(50, "Left", nb_bc_left),
    COLOR_ADJUST(51, "Right", nb_bc_right),
    COLOR_ADJUST(52, "Bottom", nb_bc_bottom),
    COLOR_ADJUST(53, "All", nb_bc_all),
    BT_END,
};
#undef BORDER_MODE
#undef COLOR_ADJUST
#undef NO_BORDER

// Mosaic's knobs (110) read Relief in slot 2.
#define NO_DUAL NO_RESIZER, "~3@Rszr Combine#false"
// The controller works on ids 49 to 53 here: 49 and 50 for the two Defocus buttons, 51 and 52 for
// the mode, 53 for Mask.
ButtonDef bt_me_key_prockey_enhancedeffect[] = {
    RESIZER_AT(G(17)),
    BT_BUTTON(18, "Dual Rszr\nEffect", nullptr, BTT_TOGGLE, G(18), "~3@Rszr Combine#*"),
    BT_ROW(19, "Wide Key\nBorder", nullptr, BTT_TOGGLE, G(19), BT_NORMAL, nb_ee_widekeyborder, 0,
           "~@Wide Key Border#*", NO_DUAL),
    BT_BUTTON(20, "Outline", nullptr, BTT_TOGGLE, G(20), "~@Outline#*", NO_DUAL, "~@Wide Key Border#false"),
    BT_ROW(21, "Border\nColor", nullptr, BTT_KNOB_TARGET, G(21), BT_NORMAL, nb_ee_bordercolor, 0, nullptr, NO_DUAL,
           "~@Wide Key Border#false"),
    BT_ROW(22, "Drop\nShadow", nullptr, BTT_TOGGLE, G(22), BT_NORMAL, 109, 0, "~@Drop Shadow#*", NO_DUAL),
    BT_ROW(33, "Edge\nEnhance", nullptr, BTT_TOGGLE, G(33), BT_NORMAL, nb_ee_edgeenhance, 0, "~@Edge Enhance#*",
           NO_RESIZER),
    BT_ROW(34, "Mosaic", nullptr, BTT_TOGGLE, G(34), BT_NORMAL, 110, 0, "~@Mosaic#*", NO_RESIZER, "~@Relief#"),
    BT_BUTTON(35, "Relief", nullptr, BTT_TOGGLE, G(35), "~@Relief#*", NO_RESIZER, "~@Mosaic#false"),
    BT_JUMPTO(37, "Border/\nCrop", nullptr, G(37), "+11150002"),
    BT_JUMPTO(38, "Resizer\nProcess", nullptr, G(38), "+11150003"),
    BT_ROW(49, "Defocus", nullptr, BTT_TOGGLE, G(49), BT_NORMAL, nb_ee_defocus, 0, "~@Defocus#*", NO_RESIZER),
    BT_BUTTON(50, "Clean\nDefocus", nullptr, BTT_TOGGLE, G(50), "~@Clean Defocus#*", NO_RESIZER, "~@Defocus#false"),
    BT_BUTTON(51, "Video/Key", "Mosaic/Defocus Mode", BTT_SELECT, G(51), "~@Defocus Mode#Video/Key"),
    BT_BUTTON(52, "Video", "Mosaic/Defocus Mode", BTT_SELECT, G(52), "~@Defocus Mode#Video"),
    BT_ROW(53, "Mask", nullptr, BTT_TOGGLE, G(53), BT_NORMAL, 111, 0, "~3@Mask@Mask#*"),
    BT_JUMPTO(54, "Mask Menu", nullptr, G(54), "+11150005"),
    BT_END,
};
#undef NO_DUAL

// Angle and Speed share one true or false path: Angle selects false, Speed toggles it. All of the
// second and fourth row is greyed by the controller from the state it keeps.
ButtonDef bt_me_key_prockey_mask[] = {
    RESIZER_AT(G(17)),
    BT_BUTTON(18, "Dual Rszr\nEffect", nullptr, BTT_TOGGLE, G(18), "~3@Rszr Combine#*"),
    BT_BUTTON(33, "Mask", nullptr, BTT_TOGGLE, G(33), "~@Mask#*"),
    BT_ROW(34, "Box", "Mask Source", BTT_SELECT, G(34), BT_NORMAL, 111, 0, "~@Mask Source#Box"),
    BT_ROW(35, "Circle", "Mask Source", BTT_SELECT, G(35), BT_NORMAL, 111, 0, "~@Mask Source#Circle"),
    BT_BUTTON(36, "Mask\nInvert", nullptr, BTT_TOGGLE, G(36), "~@Invert#*"),
    BT_ROW(51, "Angle", "Rotation", BTT_SELECT, G(51), BT_NORMAL, nb_mask_angle, 0, "~@Rotation#false"),
    BT_ROW(52, "Speed", "Rotation", BTT_TOGGLE, G(52), BT_NORMAL, nb_mask_speed, 0, "~@Rotation#*"),
    BT_END,
};
#undef NO_RESIZER
#undef RESIZER_AT

// ================================================================ page state and controllers

namespace {

// One state for all the processed key pages. It outlives a page change, so what one page learned
// of Resizer, Mosaic or Defocus still counts on the next; each create function clears only the
// fields its page starts afresh.
ProcKeyState S;
// Full paths of the partner key's Resizer and Rszr Combine. Empty means there is no partner, and
// each user tests for that first.
char Resizer_Cmd[1024], Cmbine_Cmd[1024];
// The aspects as they were when the page was built, to compare with on each tally.
int Old_SYS_RefSwrScreenAspect[5];
// One fixed path for every bank and key, because the text covers all eight channels of the
// switcher and not one key's share.
char FxuStatusCmd[] = "M/E-1@Key1@Processed Key@FXU Status";
const char kMonitorOutCmd[] = "Engineering Setup@FXU@Output@Monitor Output@FXU1";
const char kMonitorCmd[] = "M/E-1@Key1@Processed Key@Monitor";

// The models with a partner key to combine the resizer with.
bool combineModel() { return RefSwrIs(SWR_9444G_X); }
int channelCount() { return RefSwr_Qlx1444() ? 2 : 8; }

// The page's bank digit ("0" PGM/PST, "1" to "3" M/E-1 to M/E-3) and key digit; false outside.
bool pageDigits(char* bank, char* key)
{
    // The key digit counts from zero and the bank digit does not, except that PGM/PST is 0. M/E-2
    // Key3 has indexes 1 and 2 and so gives '2' and '2'; PGM/PST's first key gives '0' and '0'.
    const int b = me_tree_bank(), k = me_tree_key();
    if (b < 0 || k < 0)
        return false;
    *bank = b == 3 ? '0' : (char)('1' + b);
    *key = (char)('0' + k);
    return true;
}

// Sets a LOCAL button's light by feeding the page a tally that does not come from the switcher.
void localState(const char* path, int on)
{
    char line[CMD_LINE_SIZE];
    snprintf(line, sizeof line, "%s#%s", path, Bool(on));
    SendDummyTally(line);
}

// ---- shared: partner key, aspect, grey-out inputs.

void init_combine()
{
    // Cleared before the model test, so that a model or page without a partner cannot go on
    // matching the last page's paths.
    Resizer_Cmd[0] = Cmbine_Cmd[0] = 0;
    if (combineModel()) {
        // Keys pair as 1 with 2 and 3 with 4. The second row gives the names used on PGM/PST: from
        // its third key the partner is DSK4.
        static const char* const kPartner[2][4] = {{"Key2", "Key1", "Key4", "Key3"}, {"DSK2", "DSK1", "DSK4", "DSK3"}};
        const int k = me_tree_key();
        if (k >= 0) {
            const char* partner = kPartner[me_tree_bank() == 3 ? 1 : 0][k];
            snprintf(Resizer_Cmd, sizeof Resizer_Cmd, "%s@%s@Processed Key@Resizer", me_tree_name(0), partner);
            snprintf(Cmbine_Cmd, sizeof Cmbine_Cmd, "%s@%s@Processed Key@Rszr Combine", me_tree_name(0), partner);
            if (SYS_FmemV6) {
                Net_SendCommandFormat("add %s", Resizer_Cmd);
                Net_SendCommandFormat("add %s", Cmbine_Cmd);
            }
        }
    }
    // The partner counts as off until its tallies say otherwise.
    S.isResizer = S.isCombine = 0;
}

void finalize_combine()
{
    // Removes by the stored paths and not by the page's menu path, which may already be that of
    // the next page.
    for (char* path : {Resizer_Cmd, Cmbine_Cmd})
        if (path[0])
            Net_SendCommandFormat("remove %s", path);
    Resizer_Cmd[0] = Cmbine_Cmd[0] = 0;
}

void aspect_copy() { memcpy(Old_SYS_RefSwrScreenAspect, SYS_RefSwrScreenAspect, sizeof Old_SYS_RefSwrScreenAspect); }

// The bank's screen aspect changed under the page: build it again for the new knob sets.
bool aspect_changed()
{
    // A true result tells the caller to drop the tally, since the page is to be built again. The
    // stored copy is not renewed here but by aspect_copy in the create functions, so further
    // tallies before the rebuild ask again.
    if (memcmp(Old_SYS_RefSwrScreenAspect, SYS_RefSwrScreenAspect, sizeof Old_SYS_RefSwrScreenAspect) == 0)
        return false;
    Page_AskAgain();
    return true;
}

// Greys one button while the partner's Resizer is on. A button of -1 means the page has none, but
// the flag is still kept for combine_tly_for_grayout. It is freed only if the partner's combine is
// off too.
void resizer_tly_for_grayout(const char* value, int button)
{
    if (strcmp(value, "true") == 0) {
        S.isResizer = 1;
        if (button >= 0)
            BT_SetDisable(button, 1);
    } else {
        S.isResizer = 0;
        if (button >= 0 && !S.isCombine)
            BT_SetDisable(button, 0);
    }
}

// Button a depends on both partner states, button b on the combine alone. On the main page a is 22
// and b is 16: if the combine goes off while the partner's Resizer is still on, 16 is freed and 22
// stays grey.
void combine_tly_for_grayout(const char* value, int a, int b)
{
    if (strcmp(value, "true") == 0) {
        S.isCombine = 1;
        if (a >= 0)
            BT_SetDisable(a, 1);
        if (b >= 0)
            BT_SetDisable(b, 1);
    } else {
        S.isCombine = 0;
        if (a >= 0 && !S.isResizer)
            BT_SetDisable(a, 0);
        if (b >= 0)
            BT_SetDisable(b, 0);
    }
}

// The partner's tallies; true when the tally was one of them.
bool partner_tally(const char* path, const char* value, int resizerButton, int a, int b)
{
    // The whole path must be equal, and the test for an empty store keeps an absent partner from
    // matching an empty path.
    if (Resizer_Cmd[0] && strcmp(path, Resizer_Cmd) == 0) {
        resizer_tly_for_grayout(value, resizerButton);
        return true;
    }
    if (Cmbine_Cmd[0] && strcmp(path, Cmbine_Cmd) == 0) {
        combine_tly_for_grayout(value, a, b);
        return true;
    }
    return false;
}

// The path holds text and not text followed by "@".
bool names(const char* path, const char* text)
{
    // For "Enhanced Effect@Defocus", a path ending there is accepted and one going on to "@H" is
    // refused, so knob values are not taken for the on state. Only "@" refuses: "Defocus Mode"
    // also holds the text, which is why callers test that longer name first.
    const size_t n = strlen(text);
    bool found = false;
    // Goes on past the first hit, since one later occurrence followed by "@" is enough to refuse
    // the path.
    for (const char* p = strstr(path, text); p; p = strstr(p + 1, text)) {
        if (p[n] == '@')
            return false;
        found = true;
    }
    return found;
}

// Works out both grey-out flags, 1 meaning grey, from the stored inputs. The small model leaves
// Mosaic out of the test and also needs rotation to be off.
void derive_grayouts()
{
    bool on;
    if (RefSwr_Qlx1444())
        on = S.defocus && S.resizer && S.nowRotation == 0;
    else
        on = (S.mosaic || S.defocus) && S.resizer;
    S.mosaicDefocusGrayout = on ? 0 : 1;
    // Uses the flag set just above, so the order matters. With Resizer, dual and Mosaic on and the
    // mode Video, both flags are 0. Switch Mosaic off with Defocus off and both become 1; switch
    // to Video/Key instead and only the mask is greyed.
    S.maskGrayout = (!S.resizer || !S.dualRszr || S.videoKey || S.mosaicDefocusGrayout) ? 1 : 0;
}

// ---- Processed Key page.

void prockey_buttons()
{
    localState(OVERRIDE_LOCAL, S.override_);
    for (int n = 1; n <= channelCount(); ++n) {
        // The three looks follow the stored number: 0 a free channel, off; 1 one held by another
        // key, on; 2 one held by this key, the third look.
        const int f = S.fxu[n - 1];
        BT_SetStatus(n, f == 0 ? BTS_OFF : f == 2 ? BTS_THIRD : BTS_ON);
    }
}

bool hexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The switcher-wide allocation text: eight entries of two characters, "F…" free, else the
// owner's bank and key digits. A text that is too short or holds other characters changes
// nothing.
bool prockey_fxustatus_tly(const char* value)
{
    char bank, key;
    if (!pageDigits(&bank, &key) || strlen(value) < 16)
        return false;
    // Checks all eight entries before the second loop writes any, so a bad entry cannot leave the
    // table half changed.
    for (int i = 0; i < 8; ++i) {
        const char* e = value + 2 * i;
        if (e[0] != 'F' && !(hexDigit(e[0]) && hexDigit(e[1])))
            return false;
    }
    for (int i = 0; i < 8; ++i) {
        const char* e = value + 2 * i;
        // On M/E-1 Key1 the digits are '1' and '0'. The entry "10" then gives 2, "21" gives 1 and
        // "FF" gives 0.
        S.fxu[i] = e[0] == 'F' ? 0 : (e[0] == bank && e[1] == key) ? 2 : 1;
    }
    return true;
}

// The channel number after the channel buttons' LOCAL path, 1 to 8; 0 for another path.
int channelOf(const char* path)
{
    const size_t n = strlen(FXU_LOCAL);
    if (strncmp(path, FXU_LOCAL, n) != 0)
        return 0;
    // The digit must be the last character, so "FXU12" gives 0 and is not read as channel 1.
    const char* d = path + n;
    return d[0] >= '1' && d[0] <= '8' && !d[1] ? d[0] - '0' : 0;
}

void prockey_fxu_sel(int n)
{
    // A channel this key holds is given back; a free one, or one held by another key, is asked
    // for. Channel n must be at least 1 and within the model's count, which the caller checks.
    const char* value = S.fxu[n - 1] == 2 ? "false" : "true";
    Net_SendCommandFormat("put %s@%s@Processed Key@%s@FXU%d#%s", me_tree_name(0), me_tree_name(1),
                          S.override_ ? "Override" : "FXU Select", n, value);
    // Override holds for one channel press. The redraw shows it going off, while the channel
    // lights keep the old allocation until the switcher sends a new text.
    S.override_ = 0;
    prockey_buttons();
}

void resizer_tly_for_rotation()
{
    const int b = me_tree_bank(), k = me_tree_key();
    // Four keys to a bank, so the PGM/PST keys take 12 to 15. Outside the key pages the index is
    // -1 and both axis and enable count as 0, which leaves all three lights off.
    const int i = b < 0 || k < 0 ? -1 : b * 4 + k;
    const int axis = i < 0 ? 0 : GL_ProcKeyRotationInfo[i];
    const int enable = i < 0 ? 0 : GL_ProcKeyRotationEnable[i];
    localState(ROT_X_LOCAL, axis == 1);
    localState(ROT_Y_LOCAL, axis == 2);
    localState(ROT_ENABLE_LOCAL, enable);
    // The X and Y buttons can be used only with rotation enabled and Resizer, button 16, on. This
    // reads the button's light, so it must run after the light has been updated.
    const int grey = enable && BT_GetOnOff(16) ? 0 : 1;
    BT_SetDisable(19, grey);
    BT_SetDisable(20, grey);
}

void prockey_rotation_sel(const char* path, long knobOnly)
{
    const char* bank = me_tree_name(0);
    const char* key = me_tree_name(1);
    if (strcmp(path, ROT_X_LOCAL) == 0 || strcmp(path, ROT_Y_LOCAL) == 0) {
        // With knobOnly at 1 the press sends no command and the axis stays as it is.
        if (knobOnly != 1)
            Net_SendCommandFormat("put %s@%s@Processed Key@Rotation#%s", bank, key,
                                  strcmp(path, ROT_X_LOCAL) == 0 ? "X" : "Y");
        return;
    }
    const int b = me_tree_bank(), k = me_tree_key();
    const int i = b < 0 || k < 0 ? -1 : b * 4 + k;
    const int enable = i < 0 ? 0 : GL_ProcKeyRotationEnable[i];
    const int axis = i < 0 ? 0 : GL_ProcKeyRotationInfo[i];
    // Flips the enable and keeps the axis. Enabled on Y sends "Disable Y"; disabled with no axis
    // stored yet sends "X", as anything but 2 counts as X. The stored info is not changed here.
    Net_SendCommandFormat("put %s@%s@Processed Key@Rotation#%s%s", bank, key, enable ? "Disable " : "",
                          axis == 2 ? "Y" : "X");
}

int pc_me_key_prockey_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", FxuStatusCmd);
        finalize_combine();
        return 1;
    }
    Net_SendCommandFormat("add %s", FxuStatusCmd);
    // Override, the allocation and the lights start empty; the allocation text asked for above
    // fills them in.
    S.override_ = 0;
    memset(S.fxu, 0, sizeof S.fxu);
    prockey_buttons();
    // Models of neither kind have no resizer, so Resizer, its three jump buttons and the dual
    // effect are cut off.
    if (!RefSwrIs(SWR_9444G_X | SWR_QLX1444))
        for (int id : {16, 17, 18, 22, 53})
            BT_SetCutoff(id, 1);
    // Shown once now and again on the next tick through the flag, because the greying of X and Y
    // reads button 16, whose light may still change after creation.
    if (RefSwr_Qlx1444()) {
        resizer_tly_for_rotation();
        GL_ResizerTly_Rotation_up = 1;
    }
    init_combine();
    aspect_copy();
    return 0;
}

int pc_me_key_prockey_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    // Ticks are handled before the argument test, as they need no texts. Putting the rotation
    // update off to a tick lets button 16 take its new light from the Resizer tally first.
    if (type == MSG_TICK) {
        if (GL_ResizerTly_Rotation_up == 1) {
            if (RefSwr_Qlx1444())
                resizer_tly_for_rotation();
            GL_ResizerTly_Rotation_up = 0;
        }
        return 0;
    }
    if ((type != MSG_TALLY && type != LMSG_BTNSEL) || !ax || !bx)
        return 0;
    // LOCAL tallies handed on below reuse one static buffer: work on copies.
    char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
    qlx_strncpy(path, (const char*)ax, sizeof path);
    qlx_strncpy(value, (const char*)bx, sizeof value);
    if (type == MSG_TALLY) {
        // The rest of the tally is dropped, because the rebuilt page starts from fresh state.
        if (aspect_changed())
            return 0;
        if (strcmp(path, FxuStatusCmd) == 0) {
            if (prockey_fxustatus_tly(value))
                prockey_buttons();
        } else if (!partner_tally(path, value, 22, 22, 16) && RefSwr_Qlx1444() &&
                   strstr(path, "@Processed Key@Resizer")) {
            // The rotation buttons follow the Resizer they need.
            GL_ResizerTly_Rotation_up = 1;
        }
    } else if (type == LMSG_BTNSEL) {
        // Only a local flag flips and nothing is sent. The next channel press uses it to choose
        // between "Override" and "FXU Select".
        if (strcmp(path, OVERRIDE_LOCAL) == 0) {
            S.override_ = !S.override_;
            prockey_buttons();
        } else if (const int n = channelOf(path)) {
            if (n <= channelCount())
                prockey_fxu_sel(n);
        } else if (strcmp(path, ROT_ENABLE_LOCAL) == 0 || strcmp(path, ROT_X_LOCAL) == 0 ||
                   strcmp(path, ROT_Y_LOCAL) == 0) {
            prockey_rotation_sel(path, (long)cx);
        }
    }
    return 0;
}

// ---- Monitor page.

void prockeymon_buttons()
{
    bool any = false;
    // Channels in use, by whichever key, are lit, with the monitored one in the third look. They
    // can be pressed only while Monitor Set is on; free channels stay disabled either way.
    for (int n = 1; n <= channelCount(); ++n) {
        if (S.fxu[n - 1] != 0) {
            any = true;
            BT_SetStatus(n, S.monitor == n ? BTS_THIRD : BTS_ON);
            BT_SetDisable(n, S.monitorSet ? 0 : 1);
        } else {
            BT_SetStatus(n, BTS_OFF);
            BT_SetDisable(n, 1);
        }
    }
    // With no channel in use there is nothing to monitor, so Monitor Set itself is disabled.
    BT_SetDisable(49, any ? 0 : 1);
    localState(MONSET_LOCAL, S.monitorSet);
}

// "output,kind,channel" of the small model's monitor outputs.
void monitorout_tly(const char* value)
{
    int out, kind, ch;
    // Catches anything after the third number: "0,4,1" converts three items and is taken, "0,4,1x"
    // converts four and is refused.
    char extra;
    if (sscanf(value, "%d,%d,%d%c", &out, &kind, &ch, &extra) != 3)
        return;
    if (out < 0 || out > 1 || (kind != 1 && kind != 4) || ch < 0 || ch > 1)
        return;
    S.monOut[out][0] = kind;
    S.monOut[out][1] = ch;
    // The two outputs are reported one at a time, and the monitored channel moves only once they
    // agree. After "0,4,1" and "1,1,1" both name channel index 1, so the monitor becomes 2. While
    // they differ, the old channel stays.
    for (int c = 0; c < 2; ++c)
        if (S.monOut[0][0] == 4 && S.monOut[0][1] == c && S.monOut[1][0] == 1 && S.monOut[1][1] == c)
            S.monitor = c + 1;
}

int pc_me_key_prockey_mon_create(int on)
{
    // The three paths are fixed text, so the removal on leaving matches the additions whatever
    // page comes next.
    const char* verb = on ? "add" : "remove";
    Net_SendCommandFormat("%s %s", verb, FxuStatusCmd);
    Net_SendCommandFormat("%s %s", verb, kMonitorOutCmd);
    Net_SendCommandFormat("%s %s", verb, kMonitorCmd);
    if (!on)
        return 1;
    memset(S.fxu, 0, sizeof S.fxu);
    S.monitor = S.monitorSet = 0;
    if (RefSwr_Qlx1444())
        for (int id = 3; id <= 8; ++id)
            BT_SetCutoff(id, 1);
    prockeymon_buttons();
    return 0;
}

int pc_me_key_prockey_mon_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if ((type != MSG_TALLY && type != LMSG_BTNSEL) || !ax || !bx)
        return 0;
    char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
    qlx_strncpy(path, (const char*)ax, sizeof path);
    qlx_strncpy(value, (const char*)bx, sizeof value);
    if (type == MSG_TALLY) {
        if (strcmp(path, FxuStatusCmd) == 0) {
            if (prockey_fxustatus_tly(value))
                prockeymon_buttons();
        } else if (strcmp(path, kMonitorCmd) == 0 && !RefSwr_Qlx1444()) {
            char* end;
            // The whole value must be a number: an empty text leaves end at the start, and "3x"
            // leaves a character over. Both are ignored, as is anything outside 1 to 8.
            const long n = strtol(value, &end, 10);
            if (end != value && !*end && n >= 1 && n <= 8) {
                S.monitor = (int)n;
                prockeymon_buttons();
            }
        } else if (strcmp(path, kMonitorOutCmd) == 0 && RefSwr_Qlx1444()) {
            monitorout_tly(value);
            prockeymon_buttons();
        }
    } else if (type == LMSG_BTNSEL) {
        if (strcmp(path, MONSET_LOCAL) == 0) {
            S.monitorSet = !S.monitorSet;
            prockeymon_buttons();
        } else if (const int n = channelOf(path)) {
            if (!S.monitorSet || n > channelCount())
                return 0;
            if (RefSwr_Qlx1444()) {
                // Both outputs are set to the same channel, counted from zero, in the form
                // monitorout_tly expects back. Sending only one would leave the two disagreeing
                // and the shown channel unchanged.
                Net_SendCommandFormat("put %s#0,4,%d", kMonitorOutCmd, n - 1);
                Net_SendCommandFormat("put %s#1,1,%d", kMonitorOutCmd, n - 1);
            } else {
                Net_SendCommandFormat("put %s#%d", kMonitorCmd, n);
            }
            // Monitor Set holds for one choice. S.monitor is left alone, so the third look moves
            // when the switcher reports the new channel.
            S.monitorSet = 0;
            prockeymon_buttons();
        }
    }
    return 0;
}

// ---- Resizer Process page.

int pc_me_key_prockey_resproc_create(int on)
{
    if (!on) {
        finalize_combine();
        return 1;
    }
    if (SYS_MySwrMax == 0)
        return 0;
    // Disables the modes that do not go with the active line. Values 1 and 2 keep all; 3 and 5
    // keep Frame alone in both mode groups; 4 keeps Field alone, except on the small model, where
    // nothing is disabled. Value 6 is like 3 but also greys the interpolation pair. Any other
    // value disables every mode button, leaving Resizer and the two jumps.
    switch (SYS_RefSwrActiveLine) {
    case 1:
    case 2: break;
    case 3:
    case 5:
        for (int id : {17, 18, 19, 33, 34})
            BT_SetDisable(id, 1);
        break;
    case 4:
        if (!RefSwr_Qlx1444())
            for (int id : {17, 18, 20, 33, 35})
                BT_SetDisable(id, 1);
        break;
    case 6:
        for (int id : {17, 18, 19, 33, 34, 49, 50})
            BT_SetDisable(id, 1);
        break;
    default:
        for (int id : {17, 18, 19, 20, 33, 34, 35, 49, 50, 51, 52, 54})
            BT_SetDisable(id, 1);
        break;
    }
    if (RefSwr_Qlx1444()) {
        BT_SetCutoff(49, 1);
        BT_SetCutoff(50, 1);
    }
    init_combine();
    aspect_copy();
    return 0;
}

int pc_me_key_prockey_resproc_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type != MSG_TALLY || !ax || !bx)
        return 0;
    // The page has no Dual Rszr Effect button, hence the two -1; the partner's combine greys
    // Resizer alone.
    if (!aspect_changed())
        partner_tally((const char*)ax, (const char*)bx, -1, -1, 16);
    return 0;
}

// ---- Border/Crop, Enhanced Effect and Mask.

// Kept from the entry: the page leaves after the next page's path is in place.
char EnhancedCmd[CMD_LINE_SIZE];

void enhanced_subscriptions(const char* verb)
{
    // Only "add" builds the path. "remove" uses the stored one, so it must follow an "add" for the
    // same page.
    if (strcmp(verb, "add") == 0)
        snprintf(EnhancedCmd, sizeof EnhancedCmd, "%s@%s@Processed Key@Enhanced Effect@", me_tree_name(0),
                 me_tree_name(1));
    for (const char* item : {"Mosaic", "Defocus", "Defocus Mode"})
        Net_SendCommandFormat("%s %s%s", verb, EnhancedCmd, item);
}

// Also the create function of the Mask page. Neither page has Mosaic or Defocus buttons of its
// own, yet the greying depends on them, so these paths are added by hand.
int pc_me_key_prockey_bordercrop_create(int on)
{
    if (!on) {
        finalize_combine();
        enhanced_subscriptions("remove");
        return 1;
    }
    enhanced_subscriptions("add");
    init_combine();
    aspect_copy();
    return 0;
}

void bordercrop_apply()
{
    bool grey;
    // Crop needs Resizer on. On the small model Mosaic alone blocks it, while elsewhere Mosaic and
    // Defocus block it only in Video/Key mode. With Resizer and Mosaic on in Video mode, Crop is
    // thus grey on the small model and usable on the others.
    if (!S.resizer)
        grey = true;
    else if (RefSwr_Qlx1444())
        grey = S.mosaic || (S.defocus && S.videoKey);
    else
        grey = (S.mosaic && S.videoKey) || (S.defocus && S.videoKey);
    BT_SetDisable(18, grey ? 1 : 0);
    // Edge Soft needs a Crop button that is both usable and on. The state of 18 is read back, so
    // this has to follow the call that sets it.
    const bool cropOff = grey || BT_GetVisible(18) != BTE_ENABLED || !BT_GetOnOff(18);
    BT_SetDisable(19, cropOff ? 1 : 0);
}

// The common tally path of the three pages: the aspect, the partner and the grey-out inputs.
// True when the grey-out inputs changed.
bool grayout_tally(const char* path, const char* value, int resizerButton, int a, int b)
{
    if (aspect_changed())
        return false;
    // The result is not needed: a partner's path names another key, so prockey_set_grayout turns
    // it down by itself.
    partner_tally(path, value, resizerButton, a, b);
    return prockey_set_grayout(path, value) == 1;
}

int pc_me_key_prockey_bordercrop_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TALLY && ax && bx && grayout_tally((const char*)ax, (const char*)bx, -1, -1, 17))
        bordercrop_apply();
    return 0;
}

void enhanced_apply()
{
    // Writes the flags from derive_grayouts to the buttons, so it must run after them.
    BT_SetDisable(51, S.mosaicDefocusGrayout);
    BT_SetDisable(52, S.mosaicDefocusGrayout);
    if (!RefSwr_Qlx1444()) {
        // The small model has Mask cut off, so it takes the other branches, where Resizer off or
        // rotation on greys both Defocus buttons instead.
        BT_SetDisable(53, S.maskGrayout);
    } else if (!S.resizer || S.nowRotation) {
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
    } else {
        BT_SetDisable(49, 0);
        // Clean Defocus is freed only with Defocus on. With Defocus off it is not touched here,
        // and its own table row carries the Defocus condition.
        if (S.defocus)
            BT_SetDisable(50, 0);
    }
}

int pc_me_key_prockey_enhancedeffect_create(int on)
{
    if (!on) {
        finalize_combine();
        return 1;
    }
    init_combine();
    aspect_copy();
    // Cuts off what this model lacks and shortens the mode group's title. The rotation state is
    // read now so that the first tally already derives the greying from it.
    if (RefSwr_Qlx1444()) {
        for (int id : {18, 19, 20, 21, 22, 33, 35, 53, 54})
            BT_SetCutoff(id, 1);
        BT_SetGroup(51, "Defocus Mode");
        BT_SetGroup(52, "Defocus Mode");
        prockey_rotation_info();
    }
    return 0;
}

int pc_me_key_prockey_enhancedeffect_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TICK) {
        // A rotation change brings no grey-out tally, so the tick does the whole chain: read the
        // state, derive the flags, then apply them. The flag is cleared last.
        if (GL_ResizerTly_Rotation_up == 1) {
            prockey_rotation_info();
            derive_grayouts();
            enhanced_apply();
            GL_ResizerTly_Rotation_up = 0;
        }
    } else if (type == MSG_TALLY && ax && bx && grayout_tally((const char*)ax, (const char*)bx, 18, 18, 16)) {
        enhanced_apply();
    }
    return 0;
}

int pc_me_key_prockey_mask_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TALLY && ax && bx && grayout_tally((const char*)ax, (const char*)bx, 18, 18, 16)) {
        BT_SetDisable(33, S.maskGrayout);
        // Everything below the Mask button needs it both usable and on. With Resizer off, for
        // example, maskGrayout is 1 and all six buttons are grey even if the mask is on.
        const int grey = S.maskGrayout || !S.mask ? 1 : 0;
        for (int id : {34, 35, 36, 51, 52})
            BT_SetDisable(id, grey);
    }
    return 0;
}

}  // namespace

ProcDef pc_me_key_prockey = {pc_me_key_prockey_proc, pc_me_key_prockey_create};
ProcDef pc_me_key_prockey_mon = {pc_me_key_prockey_mon_proc, pc_me_key_prockey_mon_create};
ProcDef pc_me_key_prockey_resproc = {pc_me_key_prockey_resproc_proc, pc_me_key_prockey_resproc_create};
ProcDef pc_me_key_prockey_bordercrop = {pc_me_key_prockey_bordercrop_proc, pc_me_key_prockey_bordercrop_create};
ProcDef pc_me_key_prockey_enhancedeffect = {pc_me_key_prockey_enhancedeffect_proc,
                                            pc_me_key_prockey_enhancedeffect_create};
// Borrows the Border/Crop create function, which adds the three effect paths and prepares the
// partner key; the message handler is its own.
ProcDef pc_me_key_prockey_mask = {pc_me_key_prockey_mask_proc, pc_me_key_prockey_bordercrop_create};

// Copies the current key's rotation enable into the shared state, where derive_grayouts and
// enhanced_apply read it. Outside the key pages it returns -1 and leaves the old value.
int prockey_rotation_info()
{
    const int b = me_tree_bank(), k = me_tree_key();
    if (b < 0 || k < 0)
        return -1;
    S.nowRotation = GL_ProcKeyRotationEnable[b * 4 + k];
    return S.nowRotation;
}

// Takes one tally into the grey-out inputs and derives the flags anew. Returns 1 if the path was
// an input, 0 if it was null, named another bank or key, or was of no interest, so the caller
// knows whether to apply.
int prockey_set_grayout(const char* path, const char* value)
{
    if (!path || !value || !strstr(path, me_tree_name(0)) || !strstr(path, me_tree_name(1)))
        return 0;
    const int t = value[0] == 't' ? 1 : 0;
    // The order counts: "Defocus Mode" must come before "Defocus", whose text it contains. "Mask "
    // with its space keeps out paths such as Mask Source. Crop stores nothing but still gives 1,
    // because Edge Soft depends on the Crop button's light and has to be worked out again.
    if (names(path, "Resizer"))
        S.resizer = t;
    else if (names(path, "Enhanced Effect@Mosaic"))
        S.mosaic = t;
    else if (names(path, "Enhanced Effect@Defocus Mode"))
        S.videoKey = strstr(value, "Video/Key") ? 1 : 0;
    else if (names(path, "Enhanced Effect@Defocus"))
        S.defocus = t;
    else if (names(path, "Rszr Combine"))
        S.dualRszr = t;
    else if (names(path, "Mask@Mask") && !strstr(path, "Mask "))
        S.mask = t;
    else if (!names(path, "Border/Crop@Crop"))
        return 0;
    derive_grayouts();
    return 1;
}

// A reference to the live state, not a copy, so its fields change with later tallies. The two path
// getters likewise return the stored text, which is empty without a partner.
const ProcKeyState& ProcKey_State() { return S; }
const char* ProcKey_ResizerCmd() { return Resizer_Cmd; }
const char* ProcKey_CombineCmd() { return Cmbine_Cmd; }

// Forgets all that was learned, including the partner's paths, without sending any removals;
// finalize_combine is the one that unsubscribes.
void ProcKey_ResetState()
{
    S = ProcKeyState{};
    Resizer_Cmd[0] = Cmbine_Cmd[0] = 0;
    memset(Old_SYS_RefSwrScreenAspect, 0, sizeof Old_SYS_RefSwrScreenAspect);
}

// ================================================================ page rows

namespace {
// One kind of page, written for M/E-1 Key1. procKeyRow adds the offset of the bank and key to the
// id.
struct ProcKeyFamily {
    PageId id;
    const char* below;  // name below "Processed Key", null for the page itself
    ButtonDef* buttons;
    ProcDef* proc;
};
// The order fixes the place of each page within its group of seven rows. The first two are the
// same page with different tables, full and small model, which is why both have no name below and
// share a controller.
const ProcKeyFamily kFamilies[] = {
    {0x11150000, nullptr, bt_me_key_prockey, &pc_me_key_prockey},
    {0x11150100, nullptr, bt_me_key_prockey_e, &pc_me_key_prockey},
    {0x11150001, "Monitor", bt_me_key_prockey_mon, &pc_me_key_prockey_mon},
    {0x11150002, "Border/Crop", bt_me_key_prockey_bordercrop, &pc_me_key_prockey_bordercrop},
    {0x11150003, "Resizer Process", bt_me_key_prockey_resproc, &pc_me_key_prockey_resproc},
    {0x11150004, "Enhanced Effect", bt_me_key_prockey_enhancedeffect, &pc_me_key_prockey_enhancedeffect},
    {0x11150005, "Mask", bt_me_key_prockey_mask, &pc_me_key_prockey_mask},
};
constexpr int kFamilyCount = sizeof kFamilies / sizeof kFamilies[0];
// Four banks of four keys give the 16. A new family adds 16 rows, so the table at the end then
// needs one more PAGE_ROWS16 entry.
constexpr int kRowCount = 16 * kFamilyCount;

// Row n: bank n / 28, key n / 7 % 4, family n % 7.
PageRecord procKeyRow(int n)
{
    // Row 37, for example, is bank index 1, key index 1, family 2: the Monitor page of the second
    // bank's second key. An n past the last row finds no cell and gives the end mark, which the
    // table's last entry relies on.
    MeCell c;
    if (!MeWalk_Find({1, ME_BANKS, ME_KEYS, kFamilyCount, nullptr}, n, &c))
        return PAGE_ROWS_END;
    const ProcKeyFamily& f = kFamilies[c.family];
    PageRowMaker r(f.id + c.offset);
    r.name(MeBankNames[c.bank]).name(MeKeyName(c.bank, c.key)).name("Processed Key").name(f.below);
    // Pages below Processed Key name that key's main page as their base; the main page gives 0.
    // The frame slot counts keys from 1, hence the added one.
    r.base(f.below ? 0x11150000 : 0, c.offset).slot(OBJ_VF, me_frame_vf(c.bank), c.key + 1).slot(OBJ_HF, hf_me_key, 5);
    r.slot(OBJ_BT, f.buttons).slot(OBJ_NB, nb_non).slot(OBJ_ST, st_me_key).slot(OBJ_PC, f.proc);
    return r.done();
}
}  // namespace

// 112 rows and the end mark.
const PageRecord PageRows_MeProcKey[] = {
    PAGE_ROWS16(procKeyRow, 0),  PAGE_ROWS16(procKeyRow, 16), PAGE_ROWS16(procKeyRow, 32), PAGE_ROWS16(procKeyRow, 48),
    PAGE_ROWS16(procKeyRow, 64), PAGE_ROWS16(procKeyRow, 80), PAGE_ROWS16(procKeyRow, 96), procKeyRow(kRowCount)};
