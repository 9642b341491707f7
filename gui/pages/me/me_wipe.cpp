// Background wipe menu of every bank and its SUB bank: the pattern selectors, Pattern Mix,
// Edge/Direction with its Matte Adjust, Main and Sub Modify with Multi Adjust. Tables are
// written for M/E-1 ("~" paths, ids in their 0x115xxxxx form); SUB pages carry the main bank's
// menu path and the "~" expansion names the SUB bank.
#include "pages/me/me_wipe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "pages/me/me_wipess.h"
#include "pages/opkit/me_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/nb.h"
#include "widgets/nb_tables.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"
#include "widgets/st_me.h"

// Builds the wipe menu from shared tables: knob sets hang on buttons, button tables hang on page
// families, and wipePageRow turns each family into one page record per bank. Most editing runs
// through the paths in the tables, where "~" is the menu path of the page on screen. Code steps in
// on Edge/Direction and Main Modify, whose create functions disable or cut off buttons on entry.
// Main Modify also carries Invert Type between the network and knob 3; its path and flag are
// static and set up on entry, so create has to run before proc handles a message.
#define G(id) BT_GRID(id)

// ================================================================ knob sets

namespace {
// ---- Pattern Mix ("~" is bank, Wipe, Pattern Mix).
KnobDef nb_ptnmix_mix[] = NB_ONE_KNOB("Mix Ratio", NBF_2DEC, 0, 100, "~@Pattern Mix@Mix@Mix Ratio");
// Mix, + Nam and - Nam look alike but edit three separate values, each under its own node. On
// M/E-1 this path expands to M/E-1@Wipe@Pattern Mix@Pattern Mix@+ Nam@Mix Ratio: the first
// "Pattern Mix" is the page, the second the node.
KnobDef nb_ptnmix_pnam[] = NB_ONE_KNOB("Mix Ratio", NBF_2DEC, 0, 100, "~@Pattern Mix@+ Nam@Mix Ratio");
KnobDef nb_ptnmix_mnam[] = NB_ONE_KNOB("Mix Ratio", NBF_2DEC, 0, 100, "~@Pattern Mix@- Nam@Mix Ratio");
// Start and End may run 50 past either end of the 0 to 100 range that the mix ratios use.
KnobDef nb_ptnmix_morphing[] = {
    NB_ROW(0x01, "Start", NBF_2DEC, -50, 150, "~@Pattern Mix@Morphing@Start", 0),
    NB_ROW(0x02, "End", NBF_2DEC, -50, 150, "~@Pattern Mix@Morphing@End", 0),
    NB_END,
};
// Dust Mix is a node beside Pattern Mix and not one of its values, so it has its own toggle and
// can be on together with any of the mixes.
KnobDef nb_ptnmix_dust[] = {
    NB_ROW(0x01, "Mix Ratio", NBF_2DEC, 0, 100, "~@Dust Mix@Mix Ratio", 0),
    NB_ROW(0x02, "H Size", NBF_2DEC, 0, 100, "~@Dust Mix@H Size", 0),
    NB_ROW(0x03, "V Size", NBF_2DEC, 0, 100, "~@Dust Mix@V Size", 0),
    NB_ROW(0x04, "Flash Rate", NBF_2DEC, 0, 100, "~@Dust Mix@Flash Rate", 0),
    NB_END,
};
// ---- Edge/Direction ("~" is bank, Wipe, Edge/Direction).
KnobDef nb_ed_limit[] = NB_ONE_KNOB("Pattern\nLimit", NBF_2DEC, 0, 100, "~@Pattern Limit@Pattern Limit");
// Whole numbers up to 999, unlike the two-decimal percentages around it. The value lies under
// Independ, so it belongs to button 22; Auto (button 21) has no knob.
KnobDef nb_ed_rate[] =
    NB_ONE_KNOB("Transition\nRate", NBF_INT, 0, 999, "~@Pattern Limit Release@Independ@Transition Rate");
KnobDef nb_ed_border[] = NB_ONE_KNOB("Width", NBF_2DEC, 0, 100, "~@Edge@Border@Width");
KnobDef nb_ed_soft[] = NB_ONE_KNOB("Soft", NBF_2DEC, 0, 100, "~@Edge@Soft@Soft");
KnobDef nb_ed_softborder[] = {
    NB_ROW(0x01, "Width", NBF_2DEC, 0, 100, "~@Edge@Soft Border@Width", 0),
    NB_ROW(0x02, "Inner Soft", NBF_2DEC, 0, 100, "~@Edge@Soft Border@Inner Soft", 0),
    NB_ROW(0x03, "Outer Soft", NBF_2DEC, 0, 100, "~@Edge@Soft Border@Outer Soft", 0),
    NB_END,
};
KnobDef nb_ed_split[] = {
    NB_ROW(0x01, "Split No", NBF_INT, 1, 4, "~@Split@Split No.", 0),
    NB_ROW(0x02, "Spacing", NBF_2DEC, 0, 100, "~@Split@Spacing", 0),
    NB_END,
};
// NB_HSL_KNOBS takes a path prefix, so the closing "@" has to stay. Both Matte on the main page
// and Edge Color on the SUB page use this set.
KnobDef nb_ed_matte[] = NB_HSL_KNOBS("~@Edge Fill@Matte@");
// ---- Edge/Direction Matte Adjust ("~" is bank, Wipe, Edge/Direction, Matte Adjust).
KnobDef nb_ma_flat[] = NB_HSL_KNOBS("~@Edge Matte@Flat Color@");
KnobDef nb_ma_color1[] = NB_HSL_KNOBS("~@Color 1@");
KnobDef nb_ma_color2[] = NB_HSL_KNOBS("~@Color 2@");
// Same rows as nb_mm_position, but on this page "~" also contains Edge/Direction and Matte Adjust,
// so they edit the position of the edge matte and not of the wipe.
KnobDef nb_ma_position[] = {
    NB_ROW(0x01, "Position H", NBF_2DEC, -200, 200, "~@Position@H Position", 0),
    NB_ROW(0x02, "Position V", NBF_2DEC, -200, 200, "~@Position@V Position", 0),
    NB_END,
};
// Invert Type is an ordinary table row here, bound to its own path. On Main Modify the same
// setting goes through pc_me_wipe_mainmodify_proc instead.
KnobDef nb_ma_multi[] = {
    NB_ROW(0x01, "H Multi", NBF_INT, 1, 63, "~@Multi@H Multi", 0),
    NB_ROW(0x02, "V Multi", NBF_INT, 1, 63, "~@Multi@V Multi", 0),
    NB_ROW(0x03, "Invert Type", NBF_INT, 1, 4, "~@Multi@Invert Type", 0),
    NB_END,
};
KnobDef nb_ma_aspect[] = NB_ONE_KNOB("Aspect", NBF_2DEC, -100, 100, "~@Aspect@Aspect");
KnobDef nb_ma_angle[] = NB_ONE_KNOB("Angle", NBF_2DEC, -100, 100, "~@Rotation@Angle@Angle");
KnobDef nb_ma_speed[] = NB_ONE_KNOB("Speed", NBF_2DEC, -100, 100, "~@Rotation@Speed@Speed");
// ---- Main and Sub Modify ("~" is bank, Wipe, Main Modify or Sub Modify).
KnobDef nb_mm_position[] = {
    NB_ROW(0x01, "Position H", NBF_2DEC, -200, 200, "~@Position@H Position", 0),
    NB_ROW(0x02, "Position V", NBF_2DEC, -200, 200, "~@Position@V Position", 0),
    NB_END,
};
KnobDef nb_mm_angle[] = NB_ONE_KNOB("Angle", NBF_2DEC, -100, 100, "~@Rotation@Angle@Angle");
KnobDef nb_mm_speed[] = NB_ONE_KNOB("Speed", NBF_2DEC, -100, 100, "~@Rotation@Speed@Speed");
// This Angle is a separate value from the one in nb_mm_angle: it lies under Rotation@Magnitude,
// the other under Rotation@Angle.
KnobDef nb_mm_magnitude[] = {
    NB_ROW(0x01, "Angle", NBF_2DEC, -100, 100, "~@Rotation@Magnitude@Angle", 0),
    NB_ROW(0x02, "Magnitude", NBF_2DEC, -200, 200, "~@Rotation@Magnitude@Magnitude", 0),
    NB_END,
};
KnobDef nb_mm_aspect[] = NB_ONE_KNOB("Aspect", NBF_2DEC, -100, 100, "~@Aspect@Aspect");
// The axis has to be a string literal, because it is pasted into the paths by literal joining:
// PAIRING("H") gives "~@Pairing@H@Width". The braces are part of the macro, so it stands as a
// whole initializer.
#define PAIRING(axis)                                                                    \
    {                                                                                    \
        NB_ROW(0x01, "Width", NBF_INT, 1, 128, "~@Pairing@" axis "@Width", 0),           \
            NB_ROW(0x02, "H Offset", NBF_2DEC, -100, 100, "~@Pairing@" axis "@H Offset", 0), \
            NB_ROW(0x03, "V Offset", NBF_2DEC, -100, 100, "~@Pairing@" axis "@V Offset", 0), NB_END, \
    }
KnobDef nb_mm_pairing_h[] = PAIRING("H");
KnobDef nb_mm_pairing_v[] = PAIRING("V");
#undef PAIRING
// Works like PAIRING. "Fringe" is passed as a third axis and gets the same four knobs under
// ~@Modulation@Fringe.
#define MODULATION(axis)                                                                       \
    {                                                                                          \
        NB_ROW(0x01, "Amplitude", NBF_2DEC, 0, 100, "~@Modulation@" axis "@Amplitude", 0),     \
            NB_ROW(0x02, "Frequency", NBF_2DEC, 0, 100, "~@Modulation@" axis "@Frequency", 0), \
            NB_ROW(0x03, "Speed", NBF_2DEC, -100, 100, "~@Modulation@" axis "@Speed", 0),      \
            NB_ROW(0x04, "Shape", NBF_INT, 1, 3, "~@Modulation@" axis "@Shape", 0), NB_END,    \
    }
KnobDef nb_mm_mod_h[] = MODULATION("H");
KnobDef nb_mm_mod_v[] = MODULATION("V");
KnobDef nb_mm_mod_fringe[] = MODULATION("Fringe");
#undef MODULATION
KnobDef nb_mm_spring[] = NB_ONE_KNOB("Gain", NBF_2DEC, -100, 100, "~@Spring@Gain");
KnobDef nb_mm_spiral[] = {
    NB_ROW(0x01, "Magnitude", NBF_2DEC, -100, 100, "~@Spiral@Magnitude", 0),
    NB_ROW(0x02, "Wave Speed", NBF_2DEC, -100, 100, "~@Spiral@Wave Speed", 0),
    NB_END,
};
// The third knob is Shift here, not Invert Type. Sub Modify has no controller, so this set works
// through its table paths alone.
KnobDef nb_sm_multi[] = {
    NB_ROW(0x01, "H Multi", NBF_INT, 1, 63, "~@Multi@H Multi", 0),
    NB_ROW(0x02, "V Multi", NBF_INT, 1, 63, "~@Multi@V Multi", 0),
    NB_ROW(0x03, "Shift", NBF_2DEC, -100, 100, "~@Multi@Shift", 0),
    NB_END,
};
// Used on the Multi Adjust pages, where "~" ends in Multi Adjust: on M/E-1 the first row is
// M/E-1@Wipe@Main Modify@Multi Adjust@Position@H Position.
KnobDef nb_mm_multiadj_position[] = {
    NB_ROW(0x01, "Position H", NBF_2DEC, -200, 200, "~@Position@H Position", 0),
    NB_ROW(0x02, "Position V", NBF_2DEC, -200, 200, "~@Position@V Position", 0),
    NB_END,
};
}  // namespace

// ================================================================ pattern selectors

PtnSelectDef ps_me_wipe_mainptn = {1, "~@Pattern", nullptr, nullptr};
// Has the same path text as the main selector; the two differ on the network because "~" ends in
// Sub Pattern here and in Main Pattern there.
PtnSelectDef ps_me_wipe_subptn = {1, "~@Pattern", nullptr, nullptr};
PtnSelectDef ps_me_wipe_edgedir_mattadj_mixptnsel = {0, "~@Pattern", nullptr, nullptr};

// ================================================================ button tables

#define PTNMIX(id, caption, value, knobs) \
    BT_ROW(id, caption, "Pattern Mix", BTT_SELECT_CLEAR, G(id), BT_NORMAL, knobs, 0, "~@Pattern Mix#" value)
// The four mixes are values of one node, so choosing one replaces another. Full and Semi are
// values of a different node, Main/Sub Link, and carry the path of an unset Pattern Mix as their
// last argument.
ButtonDef bt_me_wipe_ptnmix[] = {
    PTNMIX(17, "Mix", "Mix", nb_ptnmix_mix),
    PTNMIX(18, "+ Nam", "+ Nam", nb_ptnmix_pnam),
    PTNMIX(19, "- Nam", "- Nam", nb_ptnmix_mnam),
    PTNMIX(20, "Morphing", "Morphing", nb_ptnmix_morphing),
    BT_ROW(21, "Dust Mix", nullptr, BTT_TOGGLE, G(21), BT_NORMAL, nb_ptnmix_dust, 0, "~@Dust Mix#*"),
    BT_BUTTON(33, "Full", "Main/Sub Link", BTT_SELECT_CLEAR, G(33), "~@Main/Sub Link#Full", "~@Pattern Mix#null"),
    BT_BUTTON(34, "Semi", "Main/Sub Link", BTT_SELECT_CLEAR, G(34), "~@Main/Sub Link#Semi", "~@Pattern Mix#null"),
    BT_END,
};
#undef PTNMIX

// Shared by the main and the SUB table so that their common buttons stay in step. A group name
// with a leading "@" holds buttons that each have a node of their own, as Direction does; a group
// without it, such as Edge, is one node whose value the buttons choose. The macro has no closing
// comma, so the table adds it.
#define EDGEDIR_DIRECTION                                                                              \
    BT_BUTTON(17, "Normal", "@Direction", BTT_TOGGLE, G(17), "~@Direction@Normal#*"),                  \
        BT_BUTTON(18, "Normal/\nReverse", "@Direction", BTT_TOGGLE, G(18), "~@Direction@Normal/Reverse#*"), \
        BT_BUTTON(19, "Reverse", "@Direction", BTT_TOGGLE, G(19), "~@Direction@Reverse#*"),            \
        BT_ROW(20, "Pattern\nLimit", nullptr, BTT_TOGGLE, G(20), BT_NORMAL, nb_ed_limit, 0, "~@Pattern Limit#*"), \
        BT_BUTTON(21, "Auto Trans\nRate", "Pattern Limit Release", BTT_SELECT, G(21),                   \
                  "~@Pattern Limit Release#Auto"),                                                     \
        BT_ROW(22, "Independ\nTrans Rate", "Pattern Limit Release", BTT_SELECT, G(22), BT_NORMAL, nb_ed_rate, 0, \
               "~@Pattern Limit Release#Independ"),                                                    \
        BT_ROW(33, "Border", "Edge", BTT_SELECT_CLEAR, G(33), BT_NORMAL, nb_ed_border, 0, "~@Edge#Border"), \
        BT_ROW(34, "Soft", "Edge", BTT_SELECT_CLEAR, G(34), BT_NORMAL, nb_ed_soft, 0, "~@Edge#Soft"),  \
        BT_ROW(35, "Soft\nBorder", "Edge", BTT_SELECT_CLEAR, G(35), BT_NORMAL, nb_ed_softborder, 0,    \
               "~@Edge#Soft Border")
// Button 51 opens 0x11540001, the Matte Adjust family of kMain. The id is written for M/E-1, and
// its condition ties the button to Edge Fill being Matte.
ButtonDef bt_me_wipe_edgedir[] = {
    EDGEDIR_DIRECTION,
    BT_ROW(36, "Split", nullptr, BTT_TOGGLE, G(36), BT_NORMAL, nb_ed_split, 0, "~@Split#*"),
    BT_BUTTON(49, "Utility2\nBus", "Edge Fill", BTT_SELECT, G(49), "~@Edge Fill#Utility2 Bus"),
    BT_ROW(50, "Matte", "Edge Fill", BTT_SELECT, G(50), BT_NORMAL, nb_ed_matte, 0, "~@Edge Fill#Matte"),
    BT_BUTTON(51, "Matte\nAdjust", nullptr, BTT_JUMP, G(51), "#+11540001", "~@Edge Fill#!Matte"),
    BT_END,
};
// The SUB page has no Edge Fill choice, so button 50 has no path of its own: it only brings up the
// matte knobs.
ButtonDef bt_me_wipe_edgedir_sub[] = {
    EDGEDIR_DIRECTION,
    BT_ROW(50, "Edge\nColor", nullptr, BTT_KNOB_TARGET, G(50), BT_NORMAL, nb_ed_matte, 0, nullptr),
    BT_END,
};
#undef EDGEDIR_DIRECTION

// Condition on Edge Matte being something other than Mix Color. It stands on every button of the
// table except 17 and 18, which set Edge Matte themselves and must stay usable to get back to Mix
// Color.
#define NOT_MIX "~@Edge Matte#!Mix Color"
ButtonDef bt_me_wipe_edgedir_matteadj[] = {
    BT_ROW(17, "Flat Color", "Edge Matte", BTT_SELECT, G(17), BT_NORMAL, nb_ma_flat, 0, "~@Edge Matte#Flat Color"),
    BT_ROW(18, "Mix Color", "Edge Matte", BTT_SELECT, G(18), BT_NORMAL, 57, 0, "~@Edge Matte#Mix Color",
           "~@Mix Pattern#"),
    BT_BUTTON(19, "Color\nInvert", nullptr, BTT_TOGGLE, G(19), "~@Color Invert#*", NOT_MIX),
    BT_ROW(20, "Color 1", nullptr, BTT_KNOB_TARGET, G(20), BT_NORMAL, nb_ma_color1, 0, nullptr, NOT_MIX),
    BT_ROW(21, "Color 2", nullptr, BTT_KNOB_TARGET, G(21), BT_NORMAL, nb_ma_color2, 0, nullptr, NOT_MIX),
    BT_ROW(33, "Position", nullptr, BTT_TOGGLE, G(33), BT_NORMAL, nb_ma_position, 0, "~@Position#*", NOT_MIX),
    BT_ROW(34, "Multi", nullptr, BTT_TOGGLE, G(34), BT_NORMAL, nb_ma_multi, 0, "~@Multi#*", NOT_MIX),
    BT_ROW(35, "Aspect", nullptr, BTT_TOGGLE, G(35), BT_NORMAL, nb_ma_aspect, 0, "~@Aspect#*", NOT_MIX),
    BT_ROW(36, "Angle", "Rotation", BTT_SELECT_CLEAR, G(36), BT_NORMAL, nb_ma_angle, 0, "~@Rotation#Angle", NOT_MIX),
    BT_ROW(37, "Speed", "Rotation", BTT_SELECT_CLEAR, G(37), BT_NORMAL, nb_ma_speed, 0, "~@Rotation#Speed", NOT_MIX),
    BT_BUTTON(49, "Wipe", "Mix Pattern", BTT_SELECT, G(49), "~@Mix Pattern#Wipe", NOT_MIX),
    BT_BUTTON(50, "Pattern", "Mix Pattern", BTT_SELECT, G(50), "~@Mix Pattern#Pattern", NOT_MIX),
    BT_BUTTON(51, "Mix Pattern\nSelect", nullptr, BTT_JUMP, G(51), "#+11540002", NOT_MIX, "~@Mix Pattern#!Pattern"),
    BT_END,
};
#undef NOT_MIX

// Buttons 17 to 22 and 33 of both Modify pages and of the SUB page.
#define MODIFY_FIRST                                                                                     \
    BT_ROW(17, "Position", "@Position", BTT_TOGGLE, G(17), BT_NORMAL, nb_mm_position, 0, "~@Position@Position#*"), \
        BT_BUTTON(18, "Center", "@Position", BTT_EXECUTE, G(18), "~@Position@Center#true"),            \
        BT_BUTTON(19, "Auto\nCenter", "@Position", BTT_TOGGLE, G(19), "~@Position@Auto Center#*"),     \
        BT_ROW(20, "Angle", "Rotation", BTT_SELECT_CLEAR, G(20), BT_NORMAL, nb_mm_angle, 0, "~@Rotation#Angle"), \
        BT_ROW(21, "Speed", "Rotation", BTT_SELECT_CLEAR, G(21), BT_NORMAL, nb_mm_speed, 0, "~@Rotation#Speed"), \
        BT_ROW(22, "Magnitude", "Rotation", BTT_SELECT_CLEAR, G(22), BT_NORMAL, nb_mm_magnitude, 0,   \
               "~@Rotation#Magnitude"),                                                               \
        BT_ROW(33, "Aspect", nullptr, BTT_TOGGLE, G(33), BT_NORMAL, nb_mm_aspect, 0, "~@Aspect#*")
// The part of the Modify pages that the SUB page lacks. Together with button 35 these are exactly
// the buttons cut off for RefSwr_Qlx1444, so a button added here probably needs adding to that
// list too.
#define MODIFY_REST                                                                                       \
    BT_ROW(36, "H", "Pairing", BTT_SELECT_CLEAR, G(36), BT_NORMAL, nb_mm_pairing_h, 0, "~@Pairing#H"),      \
        BT_ROW(37, "V", "Pairing", BTT_SELECT_CLEAR, G(37), BT_NORMAL, nb_mm_pairing_v, 0, "~@Pairing#V"),  \
        BT_ROW(49, "H", "@Modulation", BTT_TOGGLE, G(49), BT_NORMAL, nb_mm_mod_h, 0, "~@Modulation@H#*"),   \
        BT_ROW(50, "V", "@Modulation", BTT_TOGGLE, G(50), BT_NORMAL, nb_mm_mod_v, 0, "~@Modulation@V#*"),   \
        BT_ROW(51, "Fringe", "@Modulation", BTT_TOGGLE, G(51), BT_NORMAL, nb_mm_mod_fringe, 0,             \
               "~@Modulation@Fringe#*"),                                                                  \
        BT_ROW(52, "Spring", nullptr, BTT_TOGGLE, G(52), BT_NORMAL, nb_mm_spring, 0, "~@Spring#*"),         \
        BT_ROW(53, "Spiral", nullptr, BTT_TOGGLE, G(53), BT_NORMAL, nb_mm_spiral, 0, "~@Spiral#*")
// Button 34 matters to the controller: pc_me_wipe_mainmodify_proc recognises the Multi knobs by
// this id, so renumbering it means changing the proc as well.
ButtonDef bt_me_wipe_mainmodify[] = {
    MODIFY_FIRST,
    BT_ROW(34, "Multi", nullptr, BTT_TOGGLE, G(34), BT_NORMAL, 113, 0, "~@Multi#*"),
    BT_BUTTON(35, "Multi\nAdjust", nullptr, BTT_JUMP, G(35), "#+11550001", "~@Multi#false"),
    MODIFY_REST,
    BT_END,
};
// Multi keeps id 34 here too, since this page shares the controller of the main page. The table
// ends after it: no Multi Adjust, Pairing, Modulation, Spring or Spiral.
ButtonDef bt_me_wipe_mainmodify_sub[] = {
    MODIFY_FIRST,
    BT_ROW(34, "Multi", nullptr, BTT_TOGGLE, G(34), BT_NORMAL, nb_me_wipe_mainmodify_multi_e, 0, "~@Multi#*"),
    BT_END,
};
// Differs from the Main Modify table in the Multi knobs and in the jump target, 0x11560001 instead
// of 0x11550001.
ButtonDef bt_me_wipe_submodify[] = {
    MODIFY_FIRST,
    BT_ROW(34, "Multi", nullptr, BTT_TOGGLE, G(34), BT_NORMAL, nb_sm_multi, 0, "~@Multi#*"),
    BT_BUTTON(35, "Multi\nAdjust", nullptr, BTT_JUMP, G(35), "#+11560001", "~@Multi#false"),
    MODIFY_REST,
    BT_END,
};
#undef MODIFY_FIRST
#undef MODIFY_REST

// Serves the Multi Adjust page of both Main Modify and Sub Modify; the "~" of the page decides
// which of the two is edited.
ButtonDef bt_me_wipe_mainmodify_multiadj[] = {
    BT_BUTTON(17, "H Invert", nullptr, BTT_TOGGLE, G(17), "~@H Invert#*"),
    BT_BUTTON(18, "V Invert", nullptr, BTT_TOGGLE, G(18), "~@V Invert#*"),
    BT_BUTTON(19, "Non-Mask", nullptr, BTT_TOGGLE, G(19), "~@Non-Mask#*"),
    BT_ROW(20, "Position", nullptr, BTT_TOGGLE, G(20), BT_NORMAL, nb_mm_multiadj_position, 0, "~@Position#*"),
    BT_END,
};

// ================================================================ controllers

namespace {

// Sixteen bytes hold the longest name built here: "PGM/PST SUB" takes 11 and its end mark.
char WipeReg[16];
int InvertTypeEntry = 0;
// Full path of Invert Type for the bank the page was entered on. It is kept because leaving must
// remove the very path that entry added, whatever page is current by then.
char InvertTypeCmd[CMD_LINE_SIZE];

// Follows the return convention of the other create functions here: 0 on entry, 1 on leaving.
int pc_none_create(int on) { return on ? 0 : 1; }
int pc_none_proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

int pc_me_wipe_edgedir_create(int on)
{
    if (!on)
        return 1;
    // The whole page is disabled, not just part of it. The list is that of the main table; the SUB
    // table has no 36, 49 or 51.
    if (me_wipe_mainsub_forbidden())
        for (int id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 49, 50, 51})
            BT_SetDisable(id, 1);
    // For this switcher, button 36 (Split) is cut off and button 49 shows "Utility Bus" without
    // the 2. Only the caption changes; the button still sends Utility2 Bus.
    if (RefSwr_Qlx1444()) {
        BT_SetCutoff(36, 1);
        BT_SetCaption(49, "Utility\nBus");
    }
    return 0;
}

// Entry builds the Invert Type path from the bank on screen, subscribes to it and then sets the
// button states. The proc function relies on the path built here.
int pc_me_wipe_mainmodify_create(int on)
{
    if (!on) {
        // Uses the path stored on entry; building it afresh could name the bank of the next page.
        Net_SendCommandFormat("remove %s", InvertTypeCmd);
        return 1;
    }
    qlx_strncpy(WipeReg, me_tree_name(0), sizeof WipeReg);
    // isNowPageME gives 2 on a SUB page. The length test leaves room for four characters and the
    // end mark: "M/E-1" has 5, and 5 + 4 is below 16, giving "M/E-1 SUB".
    if (isNowPageME(0) == 2 && strlen(WipeReg) + 4 < sizeof WipeReg)
        strcat(WipeReg, " SUB");
    snprintf(InvertTypeCmd, sizeof InvertTypeCmd, "%s@Wipe@Main Modify@Multi@Invert Type", WipeReg);
    Net_SendCommandFormat("add %s", InvertTypeCmd);
    // A new visit starts unfilled, so the next answer is allowed to set the knob.
    InvertTypeEntry = 0;
    if (me_wipe_mainsub_forbidden())
        for (int id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 49, 50, 51, 52, 53})
            BT_SetDisable(id, 1);
    // Cuts off Multi Adjust, Pairing, Modulation, Spring and Spiral. What stays on the main page
    // is the button set of the SUB page: 17 to 22, 33 and 34.
    if (RefSwr_Qlx1444())
        for (int id : {35, 36, 37, 49, 50, 51, 52, 53})
            BT_SetCutoff(id, 1);
    return 0;
}

// Carries Invert Type by hand in three steps. Creating the Multi knobs asks for the value, the
// first answer fills knob 3, and from then on turning the knob sends the value back.
int pc_me_wipe_mainmodify_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case LMSG_KNOBCREATE:
        // The knobs are new and hold no value yet, so the flag is cleared before the read goes
        // out. Without that, the answer would be ignored on a second opening of Multi.
        if ((long)ax == 34) {
            InvertTypeEntry = 0;
            Net_SendCommandFormat("read %s", InvertTypeCmd);
        }
        break;
    case MSG_TALLY:
        // Only the first answer after the knobs were created is taken, so an echo of a value just
        // sent can't pull the knob back while it is being turned. The assign test keeps the value
        // out of knob 3 of another button's set.
        if (ax && bx && strstr((const char*)ax, "Invert Type") && BT_GetKnobAssign() == 34 && !InvertTypeEntry) {
            char* end;
            const double v = strtod((const char*)bx, &end);
            // strtod leaves end at the start when there is no number. Such text is skipped and the
            // flag stays 0, so a later answer can still fill the knob.
            if (end != (const char*)bx) {
                NB_SetVar(3, v);
                InvertTypeEntry = 1;
            }
        }
        break;
    case LMSG_KNOBVAR:
        // The knob holds 0 until the first answer fills it: only a type 1 to 4 is sent.
        if ((long)ax == 3 && BT_GetKnobAssign() == 34 && (long)bx >= 1 && (long)bx <= 4)
            Net_SendCommandFormat("put %s#%d", InvertTypeCmd, (int)(long)bx);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

// The proc function comes first and the create function second. Main Pattern needs neither to do
// anything; its selector does the work.
ProcDef pc_me_wipe_mainpattern = {pc_none_proc, pc_none_create};
ProcDef pc_me_wipe_edgedir = {pc_none_proc, pc_me_wipe_edgedir_create};
// Shared by the main and the SUB page, which tell themselves apart through isNowPageME. Sub Modify
// has no controller.
ProcDef pc_me_wipe_mainmodify = {pc_me_wipe_mainmodify_proc, pc_me_wipe_mainmodify_create};

// Points to the static buffer, so the text changes on the next entry to Main Modify. It is empty
// before the first entry and keeps its last bank after leaving.
const char* MeWipe_Reg() { return WipeReg; }
int MeWipe_InvertTypeEntry() { return InvertTypeEntry; }

// The state is asked for on each call and not stored. Kind 1 with check 1 gives true, kind 1 with
// check 0 gives false; a check other than 0 or 1 forbids neither kind of page.
bool me_wipe_mainsub_forbidden()
{
    const int kind = isNowPageME(0);
    const int check = MainSubAssign_StatusCheck();
    return (kind == 1 && check == 1) || (kind == 2 && check == 0);
}

// ================================================================ page rows

namespace {
// One page in its M/E-1 form, which wipePageRow repeats for each bank. Exactly one of buttons and
// selector is set: a null buttons makes the row use selector.
struct WipePageFamily {
    PageId id;              // M/E-1 form; SUB pages 0x155xxxxx
    const char* names[3];   // below bank and "Wipe"
    PageId parent;          // 0 on a main page
    int tab;                // lit bottom tab
    ButtonDef* buttons;     // null: a pattern selector page
    PtnSelectDef* selector;
    bool status;            // with the wipe status panes
    ProcDef* proc;
};
// The order fixes the row numbers, ten to a bank. A child page repeats the tab of its parent, so
// the bottom tab stays lit while going deeper.
const WipePageFamily kMain[] = {
    {0x11510000, {"Main Pattern"}, 0, 1, nullptr, &ps_me_wipe_mainptn, false, &pc_me_wipe_mainpattern},
    {0x11520000, {"Pattern Mix"}, 0, 2, bt_me_wipe_ptnmix, nullptr, true, nullptr},
    {0x11530000, {"Sub Pattern"}, 0, 3, nullptr, &ps_me_wipe_subptn, false, nullptr},
    {0x11540000, {"Edge/Direction"}, 0, 4, bt_me_wipe_edgedir, nullptr, true, &pc_me_wipe_edgedir},
    {0x11540001, {"Edge/Direction", "Matte Adjust"}, 0x11540000, 4, bt_me_wipe_edgedir_matteadj, nullptr, true,
     nullptr},
    {0x11540002, {"Edge/Direction", "Matte Adjust", "Mix Ptn Select"}, 0x11540001, 4, nullptr,
     &ps_me_wipe_edgedir_mattadj_mixptnsel, false, nullptr},
    {0x11550000, {"Main Modify"}, 0, 5, bt_me_wipe_mainmodify, nullptr, true, &pc_me_wipe_mainmodify},
    {0x11550001, {"Main Modify", "Multi Adjust"}, 0x11550000, 5, bt_me_wipe_mainmodify_multiadj, nullptr, true,
     nullptr},
    {0x11560000, {"Sub Modify"}, 0, 6, bt_me_wipe_submodify, nullptr, true, nullptr},
    {0x11560001, {"Sub Modify", "Multi Adjust"}, 0x11560000, 6, bt_me_wipe_mainmodify_multiadj, nullptr, true,
     nullptr},
};
// SUB pages have only three of the menus but keep the tab numbers of the main ones, 1, 4 and 5.
// They reuse the main selector and controllers.
const WipePageFamily kSub[] = {
    {0x15510000, {"Main Pattern"}, 0, 1, nullptr, &ps_me_wipe_mainptn, false, &pc_me_wipe_mainpattern},
    {0x15540000, {"Edge/Direction"}, 0, 4, bt_me_wipe_edgedir_sub, nullptr, true, &pc_me_wipe_edgedir},
    {0x15550000, {"Main Modify"}, 0, 5, bt_me_wipe_mainmodify_sub, nullptr, true, &pc_me_wipe_mainmodify},
};
constexpr int kMainCount = sizeof kMain / sizeof kMain[0];
constexpr int kSubCount = sizeof kSub / sizeof kSub[0];
// 4 banks times 13 families is 52. The table at the end lists its rows by hand in blocks of four,
// so a new family needs one more block there, or the last rows would be left out.
constexpr int kRowCount = 4 * (kMainCount + kSubCount);

// The main families, then the SUB ones, as one family list of the walk.
const WipePageFamily& family(int n) { return n < kMainCount ? kMain[n] : kSub[n - kMainCount]; }

// Rows 0 to 39 the main pages (bank n / 10), then the SUB pages (bank (n - 40) / 3).
PageRecord wipePageRow(int n)
{
    MeCell c;
    // The walk goes over both kinds, all banks and all families; the filter keeps a family only
    // with its own kind, so main families don't appear as SUB pages or the reverse. Past the last
    // match the end mark is returned.
    if (!MeWalk_Find({2, ME_BANKS, 1, kMainCount + kSubCount,
                      [](const MeCell& c) { return (c.family >= kMainCount) == (c.sub == 1); }},
                     n, &c))
        return PAGE_ROWS_END;
    const WipePageFamily& f = family(c.family);
    const bool sub = c.sub;
    // The family id is that of the first bank and the offset moves it to bank c.bank. Row 41 is
    // the second SUB family on the first bank, 0x15540000.
    PageRowMaker r(f.id + c.offset);
    // A SUB page gets the plain bank name as well, so names alone don't tell it from a main page;
    // the id does.
    r.name(MeBankNames[c.bank]).name("Wipe").names(f.names, 3);
    r.base(f.parent, c.offset).slot(OBJ_VF, me_frame_vf(c.bank), 5);
    r.slot(OBJ_HF, sub ? hf_me_wipe_sub : hf_me_wipe, f.tab);
    // A page shows either a button table or a pattern selector, taken from the one that the family
    // sets.
    if (f.buttons)
        r.slot(OBJ_BT, f.buttons);
    else
        r.slot(OBJ_PS, f.selector);
    r.slot(OBJ_NB, nb_non);
    if (f.status)
        r.slot(OBJ_ST, sub ? st_me_wipe_sub : st_me_wipe);
    // Families without a controller get no such slot at all.
    if (f.proc)
        r.slot(OBJ_PC, f.proc);
    return r.done();
}
}  // namespace

// 52 rows and the end mark.
const PageRecord PageRows_MeWipe[] = {
    PAGE_ROWS4(wipePageRow, 0),  PAGE_ROWS4(wipePageRow, 4),  PAGE_ROWS4(wipePageRow, 8),  PAGE_ROWS4(wipePageRow, 12),
    PAGE_ROWS4(wipePageRow, 16), PAGE_ROWS4(wipePageRow, 20), PAGE_ROWS4(wipePageRow, 24), PAGE_ROWS4(wipePageRow, 28),
    PAGE_ROWS4(wipePageRow, 32), PAGE_ROWS4(wipePageRow, 36), PAGE_ROWS4(wipePageRow, 40), PAGE_ROWS4(wipePageRow, 44),
    PAGE_ROWS4(wipePageRow, 48), wipePageRow(kRowCount)};
