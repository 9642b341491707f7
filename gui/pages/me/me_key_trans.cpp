// Key transition area of every bank and key: Transition (one type or ON and OFF types), Wipe
// Adjust with its pattern selector, FXU Wipe Adjust with its pattern selectors and Remove From
// Begin. Tables are written for M/E-1 Key1 ("~" paths, ids in their 0x1116xxxx form); the
// FXU Wipe Adjust pages edit all channels of the pattern through the channel editor.
#include "pages/me/me_key_trans.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/routes.h"
#include "pages/me/me_fxuedit.h"
#include "pages/me/me_fxuedit_rows.h"
#include "pages/me/me_key.h"
#include "pages/opkit/me_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt_special.h"
#include "widgets/dw.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"
#include "widgets/st_me.h"

// A button's place on the page is derived from its id, so renumbering a button also moves it. The
// controllers below address buttons by the same numbers, so a change in a table has to be carried
// over to them.
#define G(id) BT_GRID(id)

// ================================================================ knob sets

namespace {
// The type argument has to be a string literal, because the path is built by joining adjacent
// literals. RATE("~@ON Transition Type@Mix") gives "~@ON Transition Type@Mix@Transition Rate", so
// each transition type keeps a rate of its own.
#define RATE(type) NB_ROW(0x01, "Transition\nRate", NBF_INT, 0, 999, type "@Transition Rate", 0)
// Builds the knob sets of one direction. T is used both as text in the paths and as part of the
// array names: TYPE_KNOBS(OFF) makes nb_OFF_mix, nb_OFF_wipe and nb_OFF_fxuwipe, the names that
// TYPE_BUTTONS puts together again. Cut gets no set, so its button is a plain BT_BUTTON.
#define TYPE_KNOBS(T)                                                                             \
    KnobDef nb_##T##_mix[] = {RATE("~@" #T " Transition Type@Mix"), NB_END};                     \
    KnobDef nb_##T##_wipe[] = {RATE("~@" #T " Transition Type@Wipe"),                              \
                               NB_ROW(0x05, "Pattern", NBF_INT, 1, 24, "~@" #T " Transition Type@Wipe@Pattern", 0), \
                               NB_END};                                                           \
    KnobDef nb_##T##_fxuwipe[] = {RATE("~@" #T " Transition Type@FXU Wipe"), NB_END};
TYPE_KNOBS(ON)
TYPE_KNOBS(OFF)
#undef TYPE_KNOBS
#undef RATE
#define BLINK(name)                                                                                 \
    {                                                                                               \
        NB_ROW(0x01, "Blink\nRate", NBF_INT, 1, 100, "~@Blink@" name "@Blink Rate", 0),             \
            NB_ROW(0x02, "Duty", NBF_2DEC, 0, 100, "~@Blink@" name "@Duty", 0), NB_END,             \
    }
KnobDef nb_blink_key[] = BLINK("Key Blink");
// The rate and duty of Edge Blink lie on a branch separate from those of Key Blink, so setting one
// leaves the other as it was.
KnobDef nb_blink_edge[] = BLINK("Edge Blink");
#undef BLINK

// ---- Wipe Adjust ("~" is bank, key, Transition, Wipe Adjust).
KnobDef nb_wa_soft[] = {NB_ROW(0x01, "Soft", NBF_2DEC, 0, 100, "~@Soft@Soft", 0), NB_END};
KnobDef nb_wa_multi[] = {
    NB_ROW(0x01, "H Multi", NBF_INT, 1, 63, "~@Multi@H Multi", 0),
    NB_ROW(0x02, "V Multi", NBF_INT, 1, 63, "~@Multi@V Multi", 0),
    NB_ROW(0x03, "Invert Type", NBF_INT, 1, 4, "~@Multi@Invert Type", 0),
    NB_END,
};
KnobDef nb_wa_position[] = {
    NB_ROW(0x01, "Position H", NBF_2DEC, -200, 200, "~@Position@H Position", 0),
    NB_ROW(0x02, "Position V", NBF_2DEC, -200, 200, "~@Position@V Position", 0),
    NB_END,
};
KnobDef nb_wa_aspect[] = {NB_ROW(0x01, "Aspect", NBF_2DEC, -100, 100, "~@Aspect@Aspect", 0), NB_END};
KnobDef nb_wa_angle[] = {NB_ROW(0x01, "Angle", NBF_2DEC, -100, 100, "~@Rotation@Angle@Angle", 0), NB_END};
KnobDef nb_wa_speed[] = {NB_ROW(0x01, "Speed", NBF_2DEC, -100, 100, "~@Rotation@Speed@Speed", 0), NB_END};
// This Angle is "~@Rotation@Magnitude@Angle", a different item from the "~@Rotation@Angle@Angle"
// of the Angle button. The two keep separate values although their knobs carry the same name.
KnobDef nb_wa_magnitude[] = {
    NB_ROW(0x01, "Angle", NBF_2DEC, -100, 100, "~@Rotation@Magnitude@Angle", 0),
    NB_ROW(0x02, "Magnitude", NBF_2DEC, -200, 200, "~@Rotation@Magnitude@Magnitude", 0),
    NB_END,
};

// ---- FXU Wipe Adjust ("~" is bank, key, Transition, FXU Wipe Adjust).
KnobDef nb_fwa_position[] = {
    NB_ROW(0x01, "H", NBF_2DEC, -200, 200, "~@Position@Position@H", 0),
    NB_ROW(0x02, "V", NBF_2DEC, -200, 200, "~@Position@Position@V", 0),
    NB_END,
};
KnobDef nb_fwa_size[] = {NB_ROW(0x01, "Size", NBF_2DEC, 0, 200, "~@Size@Size", 0), NB_END};
}  // namespace

// The crop, border and soft border sets: relative steps of the panel knobs, per channel.
KnobDef nb_me_key_trans_fxuwipeadj_crop[] = {
    NB_ROW(0x01, "H", NBF_2DEC, -100, 100, "LOCAL@Panel@Common@Knob0", 10),
    NB_ROW(0x02, "V", NBF_2DEC, 100, -100, "LOCAL@Panel@Common@Knob1", 10),
    NB_ROW(0x03, "All", NBF_2DEC, -100, 100, "LOCAL@Panel@Common@Knob2", 10),
    NB_ROW(0x11, "Top", NBF_2DEC, -100, 100, "LOCAL@Panel@Common@Knob0", 10),
    NB_ROW(0x12, "Left", NBF_2DEC, -100, 100, "LOCAL@Panel@Common@Knob1", 10),
    NB_ROW(0x13, "Right", NBF_2DEC, -100, 100, "LOCAL@Panel@Common@Knob2", 10),
    NB_ROW(0x14, "Bottom", NBF_2DEC, -100, 100, "LOCAL@Panel@Common@Knob3", 10),
    NB_END,
};
// The border and soft border sets come from one macro shared with the channel editor. Soft border
// passes one more row, Inner Soft, which takes id 0x02 and panel knob 1. The trailing comma inside
// the argument is needed because the row is pasted into the initializer list.
KnobDef nb_me_key_trans_fxuwipeadj_border[] = FXUEDIT_EDGE_KNOBS();
KnobDef nb_me_key_trans_fxuwipeadj_softborder[] =
    FXUEDIT_EDGE_KNOBS(NB_ROW(0x02, "Inner Soft", NBF_2DEC, 0, 100, "LOCAL@Panel@Common@Knob1", 10), );

PtnSelectDef ps_me_key_trans_wipeadj_ptnsel = {0, "~@Pattern", nullptr, nullptr};

// ================================================================ button tables

#define TYPE_BUTTONS(first, group, T)                                                               \
    BT_ROW(first, "Mix", group, BTT_SELECT, G(first), BT_NORMAL, nb_##T##_mix, 0, "~@" #T " Transition Type#Mix"), \
        BT_ROW(first + 1, "Wipe", group, BTT_SELECT, G(first + 1), BT_NORMAL, nb_##T##_wipe, 0,                 \
               "~@" #T " Transition Type#Wipe"),                                                              \
        BT_ROW(first + 2, "FXU Wipe", group, BTT_SELECT, G(first + 2), BT_NORMAL, nb_##T##_fxuwipe, 0,          \
               "~@" #T " Transition Type#FXU Wipe"),                                                          \
        BT_BUTTON(first + 3, "Cut", group, BTT_SELECT, G(first + 3), "~@" #T " Transition Type#Cut")
// Shared by both Transition tables so that the FXU Wipe Adjust jump has id 22 in each of them:
// me_key_fxuwipeadj_grayout enables and greys that number whichever of the two pages is open.
#define ADJUST_JUMPS                                                                   \
    BT_JUMPTO(21, "Wipe\nAdjust", nullptr, G(21), "+11160001"),                        \
        BT_JUMPTO(22, "FXU Wipe\nAdjust", nullptr, G(22), "+11160003")
// Key Blink takes the id first and Edge Blink the one after it. trans_create relies on this order,
// as it is given only the id of Key Blink and reaches Edge Blink as blinkKey + 1.
#define BLINKS(first)                                                                                      \
    BT_ROW(first, "Key\nBlink", "Blink", BTT_SELECT_CLEAR, G(first), BT_NORMAL, nb_blink_key, 0, "~@Blink#Key Blink"), \
        BT_ROW(first + 1, "Edge\nBlink", "Blink", BTT_SELECT_CLEAR, G(first + 1), BT_NORMAL, nb_blink_edge, 0,        \
               "~@Blink#Edge Blink")

// One type serves both directions here, and it is stored under the ON Transition Type path;
// nothing on this page writes the OFF type. Types take 17 to 20, the jumps 21 and 22, the blinks
// 33 and 34.
ButtonDef bt_me_key_trans_same[] = {
    TYPE_BUTTONS(17, "Transition Type", ON),
    ADJUST_JUMPS,
    BLINKS(33),
    BT_END,
};
// The OFF types occupy 33 to 36, the row that holds the blinks on the other Transition page, so
// the blinks move to 49 and 50. The create function has to pass the same 49.
ButtonDef bt_me_key_trans_independ[] = {
    TYPE_BUTTONS(17, "ON Transition Type", ON),
    ADJUST_JUMPS,
    TYPE_BUTTONS(33, "OFF Transition Type", OFF),
    BLINKS(49),
    BT_END,
};
#undef TYPE_BUTTONS
#undef ADJUST_JUMPS
#undef BLINKS

// Normal and Reverse are two values of one item, while Normal/Reverse is a toggle of its own below
// "~@Direction". On the FXU Wipe Adjust page that toggle sits beside Direction instead, as
// "~@Normal/Reverse", so the rows can't be shared between the pages. Angle, Speed and Magnitude
// are values of the single Rotation item, so at most one of them is selected.
ButtonDef bt_me_key_trans_wipeadj[] = {
    BT_JUMPTO(17, "Pattern\nSelect", nullptr, G(17), "+11160002"),
    BT_BUTTON(18, "Normal", "@Direction", BTT_SELECT, G(18), "~@Direction#Normal"),
    BT_BUTTON(19, "Normal /\nReverse", "@Direction", BTT_TOGGLE, G(19), "~@Direction@Normal/Reverse#*"),
    BT_BUTTON(20, "Reverse", "@Direction", BTT_SELECT, G(20), "~@Direction#Reverse"),
    BT_ROW(21, "Soft", nullptr, BTT_TOGGLE, G(21), BT_NORMAL, nb_wa_soft, 0, "~@Soft#*"),
    BT_ROW(22, "Multi", nullptr, BTT_TOGGLE, G(22), BT_NORMAL, nb_wa_multi, 0, "~@Multi#*"),
    BT_ROW(33, "Position", nullptr, BTT_TOGGLE, G(33), BT_NORMAL, nb_wa_position, 0, "~@Position#*"),
    BT_BUTTON(34, "Auto\nCenter", nullptr, BTT_TOGGLE, G(34), "~@Auto Center#*"),
    BT_ROW(35, "Aspect", nullptr, BTT_TOGGLE, G(35), BT_NORMAL, nb_wa_aspect, 0, "~@Aspect#*"),
    BT_ROW(36, "Angle", "Rotation", BTT_SELECT_CLEAR, G(36), BT_NORMAL, nb_wa_angle, 0, "~@Rotation#Angle"),
    BT_ROW(37, "Speed", "Rotation", BTT_SELECT_CLEAR, G(37), BT_NORMAL, nb_wa_speed, 0, "~@Rotation#Speed"),
    BT_ROW(38, "Magnitude", "Rotation", BTT_SELECT_CLEAR, G(38), BT_NORMAL, nb_wa_magnitude, 0,
           "~@Rotation#Magnitude"),
    BT_END,
};

// Position and Size keep the normal select and draw functions but have tally functions of their
// own, and their rows name the selected pattern as a second path besides their own item.
#define FXUTRANS_FNS bt_sel_normal, bt_drw_normal, bt_tly_fxuwipe_trans
#define FXUSIZE_FNS bt_sel_normal, bt_drw_normal, bt_tly_fxuwipe_size
// The rows found in both FXU Wipe Adjust tables, ids 17 to 22 and 33 to 35. Center carries a
// second command text that sets Position to false besides executing the centering.
#define FXUWIPEADJ_COMMON                                                                                 \
    BT_JUMPTO(17, "1ch", "Pattern Select", G(17), "+11160004"),                                           \
        BT_JUMPTO(18, "2ch", "Pattern Select", G(18), "+11160005"),                                       \
        BT_JUMPTO(19, "3ch", "Pattern Select", G(19), "+11160006"),                                       \
        BT_BUTTON(20, "Normal", "Direction", BTT_SELECT, G(20), "~@Direction#Normal"),                    \
        BT_BUTTON(21, "Normal /\nReverse", "Direction", BTT_TOGGLE, G(21), "~@Normal/Reverse#*"),         \
        BT_BUTTON(22, "Reverse", "Direction", BTT_SELECT, G(22), "~@Direction#Reverse"),                  \
        BT_ROW(33, "Position", "Position", BTT_TOGGLE, G(33), FXUTRANS_FNS, nb_fwa_position, 0,           \
               "~@Position@Position#*", "~4@Pattern Select@Pattern#"),                                    \
        BT_BUTTON(34, "Center", "Position", BTT_EXECUTE, G(34), "~@Position@Center#*",                    \
                  "~@Position@Position#false"),                                                          \
        BT_ROW(35, "Size", "Position", BTT_TOGGLE, G(35), FXUSIZE_FNS, nb_fwa_size, 0, "~@Size#*",        \
               "~4@Pattern Select@Pattern#")
ButtonDef bt_me_key_trans_fxuwipeadj[] = {
    FXUWIPEADJ_COMMON,
    BT_END,
};
// The longer table, put in place by the page's create function when SYS_FmemV6 is set. Crop, 4:3
// Crop, Border and Soft Border have LOCAL paths: their presses are worked out in the page's
// LMSG_BTNSEL branch, which edits the channels of the pattern. Their ids have to agree with the
// btn_id_ values below.
ButtonDef bt_me_key_trans_fxuwipeadj_new[] = {
    FXUWIPEADJ_COMMON,
    BT_ROW(36, "Crop", "Crop Mode", BTT_TOGGLE, G(36), BT_NORMAL, nb_me_key_trans_fxuwipeadj_crop, 0,
           "LOCAL@FXU Wipe Adjust@Crop Mode@Crop#*"),
    BT_BUTTON(37, "4:3 Crop", "Crop Mode", BTT_EXECUTE, G(37), "LOCAL@FXU Wipe Adjust@Crop Mode@4:3 Crop#*"),
    BT_JUMPTO(38, "Remove\nFrom\nBegin", nullptr, G(38), "+11160007"),
    BT_ROW(49, "Border", "Edge", BTT_SELECT, G(49), BT_NORMAL, nb_me_key_trans_fxuwipeadj_border, 0,
           "LOCAL@FXU Wipe Adjust@Edge#Border"),
    BT_ROW(50, "Soft\nBorder", "Edge", BTT_SELECT, G(50), BT_NORMAL, nb_me_key_trans_fxuwipeadj_softborder, 0,
           "LOCAL@FXU Wipe Adjust@Edge#Soft"),
    BT_END,
};
#undef FXUWIPEADJ_COMMON
#undef FXUTRANS_FNS
#undef FXUSIZE_FNS

ButtonDef bt_me_key_trans_fxuwipeadj_removefrombigin[] = FXUEDIT_REMOVE_FROM_BEGIN_BUTTONS;

// ================================================================ controllers

namespace {
// Ids from bt_me_key_trans_fxuwipeadj_new. They are used to enable and grey the buttons and are
// also compared with BT_GetKnobAssign(), which tells whose knob set is on the knobs and so which
// editor function gets a knob message.
enum { btn_id_crop = 36, btn_id_43crop = 37, btn_id_remove_from_begin = 38, btn_id_border = 49,
       btn_id_soft_border = 50 };

// F holds the fixed paths of this family and S() the editor state. There is one state for all
// keys, shared by FXU Wipe Adjust and Remove From Begin, so its path prefix has to be set again on
// each entry to either page.
const FxuEditFamily& F = FxuEdit_KeyTrans;
FxuEditState& S() { return FxuEdit_State(FXE_KEYTRANS); }

// ---- Transition pages.

int trans_create(int on, int blinkKey)
{
    // The create functions in these controllers are called with on set when the page is entered,
    // returning 0, and with on zero when it is left, returning 1.
    if (!on)
        return 1;
    // On this model, for key values 2 and 3, Edge Blink is cut off: button 34 on the page with one
    // type, 50 on the page with ON and OFF types. Key Blink then stands alone, so its group name
    // is taken away.
    const int key = me_tree_key();
    if (RefSwr_Qlx1444() && (key == 2 || key == 3)) {
        BT_SetCutoff(blinkKey + 1, 1);
        BT_SetGroup(blinkKey, "");
    }
    // Forgets the types of the key shown before. The grayout enables button 22 while either slot
    // holds "FXU Wipe", and the page with one type only ever fills slot 0; an OFF type left in
    // slot 1 would keep the button enabled there whatever type is chosen.
    memset(TransTypeStr, 0, sizeof TransTypeStr);
    return 0;
}
int pc_me_key_trans_same_create(int on) { return trans_create(on, 33); }
int pc_me_key_trans_independ_create(int on) { return trans_create(on, 49); }

// The type item itself, not the items below it.
bool isType(const char* path, const char* name)
{
    // Tells "...@ON Transition Type" from items such as "...@ON Transition Type@Mix@Transition
    // Rate". In the second the name is followed by '@', so it is refused; otherwise a rate like
    // "30" would be kept as the transition type. A path that repeats the name further on is
    // refused too.
    const char* at = strstr(path, name);
    return at && at[strlen(name)] != '@' && !strstr(at + 1, name);
}

int pc_me_key_trans_same_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // The message type is tested before the arguments are read as texts, since other messages pass
    // plain numbers in them.
    if (type == MSG_TALLY && ax && bx && isType((const char*)ax, "@ON Transition Type"))
        me_key_fxuwipeadj_grayout(0, (const char*)bx);
    return 0;
}

int pc_me_key_trans_independ_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type != MSG_TALLY || !ax || !bx)
        return 0;
    // "@OFF Transition Type" doesn't contain "@ON Transition Type", as the '@' is part of the name
    // searched for, so a tally fits one slot at most.
    if (isType((const char*)ax, "@ON Transition Type"))
        me_key_fxuwipeadj_grayout(0, (const char*)bx);
    else if (isType((const char*)ax, "@OFF Transition Type"))
        me_key_fxuwipeadj_grayout(1, (const char*)bx);
    return 0;
}

// ---- FXU Wipe Adjust.

void setPrefix()
{
    // Bank and key names from the current menu path, joined as "bank@key". The editor's commands
    // start with this text, so it has to be set before the first command of a visit.
    snprintf(S().reg, sizeof S().reg, "%s@%s", me_tree_name(0), me_tree_name(1));
}

int pc_me_key_trans_fxuwipead_create(int on)
{
    FxuEditState& s = S();
    if (!on) {
        FxuEdit_LeaveCommon(F, s);
        // Takes back, channel by channel, what the pattern tally added. With two channels that is
        // six removes: crop, border and soft border for channels 1 and 2. An item added in
        // fxuwipead_pattern_tly needs its counterpart here, or it stays registered after the page
        // is left.
        for (int n = 1; n <= s.ptn; ++n) {
            FxuEdit_Send(F, s, "remove", "Crop Mode@Crop@%d", n);
            FxuEdit_Send(F, s, "remove", "Edge2@Border@%d", n);
            FxuEdit_Send(F, s, "remove", "Edge2@Soft Border@%d", n);
        }
        FxuEdit_Release(F, s);
        return 1;
    }
    // The table is exchanged before buttons are greyed, so that the BT_SetDisable calls below act
    // on the buttons actually shown.
    if (SYS_FmemV6)
        BT_Create(bt_me_key_trans_fxuwipeadj_new, 0);
    setPrefix();
    // Needs the prefix set just above, because the editor addresses the key through it.
    FxuEdit_EnterCommon(F, s);
    // The 3ch selector page has no object to show (kind 3 in kPages), so its jump stays greyed.
    BT_SetDisable(19, 1);
    // The top byte of a page id tells the bank; on this model the 2ch jump is greyed as well on
    // pages whose id starts with 0x14.
    if (RefSwr_Qlx1444() && (GL_NowPage >> 24) == 0x14)
        BT_SetDisable(18, 1);
    return 0;
}

// Runs on each report of the selected pattern and rebuilds the channel setup from it. A value for
// which no channel count is found returns -1 before anything is touched, so the previous setup
// stays in force.
int fxuwipead_pattern_tly(const char* value)
{
    FxuEditState& s = S();
    const int count = FxuEdit_PatternChannels(value);
    if (count < 0)
        return -1;
    // The setup of the previous pattern is let go before the new number is stored and the new
    // channels are set up.
    FxuEdit_Release(F, s);
    s.pattern = atoi(value);
    const int mapped = FxuEdit_MapPattern(s.pattern);
    // These two mapped patterns are handled without channel editing. Crop, 4:3 Crop and Remove
    // From Begin are greyed, a local tally shows Crop as off, and the return comes before any
    // channel is set up or any item added.
    if (mapped == 1701 || mapped == 1702) {
        BT_SetDisable(btn_id_crop, 1);
        BT_SetDisable(btn_id_43crop, 1);
        BT_SetDisable(btn_id_remove_from_begin, 1);
        SendDummyTally("LOCAL@FXU Wipe Adjust@Crop Mode@Crop#false");
        return 0;
    }
    BT_SetDisable(btn_id_crop, 0);
    BT_SetDisable(btn_id_remove_from_begin, 0);
    BT_SetDisable(btn_id_43crop, 1);
    // The channels have to exist before their items are asked for, and before the last two calls,
    // which work on them. BT_GetKnobAssign() hands the editor the button now holding the knobs, so
    // a pattern change in the middle of an edit goes on with the same button.
    FxuEdit_SetupChannels(s, count);
    for (int n = 1; n <= count; ++n) {
        FxuEdit_Send(F, s, "add", "Crop Mode@Crop@%d", n);
        FxuEdit_Send(F, s, "add", "Edge2@Border@%d", n);
        FxuEdit_Send(F, s, "add", "Edge2@Soft Border@%d", n);
    }
    FxuEdit_AssignOwner(F, s, BT_GetKnobAssign());
    FxuEdit_CropMask(F, s);
    return 0;
}

using routes::CONTAINS;
using routes::PathHandler;

// Panel knob movement arrives here as a tally, and the button holding the knobs decides what it
// edits. For "Knob2" k is 2, counted from 0 as in the paths of the knob sets. The result is true
// even when another button holds the knobs, so the tally counts as handled.
bool fxuwipead_knob(const char* knob, const char*, const char* value)
{
    FxuEditState& s = S();
    const int k = atoi(knob);
    switch (BT_GetKnobAssign()) {
    case btn_id_crop: FxuEdit_CropKnob(F, s, k, value); break;
    case btn_id_border: FxuEdit_EdgeKnob(F, s, 0, k, value); break;
    case btn_id_soft_border: FxuEdit_EdgeKnob(F, s, 1, k, value); break;
    default: break;
    }
    return true;
}

void fxuwipead_aspect(const char* value) { FxuEdit_AspectTally(S(), value); }

void fxuwipead_status(const char* value)
{
    // The crop mask is worked out again after the status has been stored, since it is taken from
    // the state just updated.
    FxuEditState& s = S();
    FxuEdit_StatusTally(s, value);
    FxuEdit_CropMask(F, s);
}

// An edge item the knobs show (while they hold Border or Soft Border); a Border path of no
// such item is left to the rows below.
bool fxuwipead_item(const char*, const char* path, const char* value)
{
    const int item = FxuEdit_EdgeItemOf(path);
    if (item < 0)
        return false;
    // Edge items count from 0 and knob ids from 1, hence item + 1. If another button holds the
    // knobs, the value isn't written, as it would land on a knob of the wrong set; the tally still
    // counts as handled.
    const int who = BT_GetKnobAssign();
    if (who == btn_id_border || who == btn_id_soft_border)
        NB_SetVar(item + 1, atof(value));
    return true;
}

// Soft is 0 for Border and 1 for Soft Border, the same numbers that the EdgeKnob, EdgeInput and
// EdgeDefault calls take.
template <int Soft>
bool fxuwipead_edge(const char*, const char* path, const char* value)
{
    FxuEdit_EdgeTally(F, S(), path, value, Soft);
    return true;
}

// The FXU Wipe Adjust tallies, tried in this order: a crop edge ("...Crop@") before the
// crop itself, the edge items ("Border@") before the edges.
const routes::Route<PathHandler> kFxuWipeAdjustTallies[] = {
    {"Panel@Common@Knob", CONTAINS, fxuwipead_knob},
    {"LOCAL", CONTAINS, routes::ignore},
    {"@FXU Wipe Adjust@Crop Mode@Crop@", CONTAINS, FxuEdit_CropEdgeRow<FXE_KEYTRANS>},
    {"@FXU Wipe Adjust@Crop Mode@Crop", CONTAINS, FxuEdit_CropRow<FxuEdit_KeyTrans, FXE_KEYTRANS>},
    {"@FXU Wipe Adjust@Pattern Select@Pattern", CONTAINS, routes::withValue<fxuwipead_pattern_tly>},
    {"FXU Aspect", CONTAINS, routes::withValue<fxuwipead_aspect>},
    {"FXU Status", CONTAINS, routes::withValue<fxuwipead_status>},
    {"Border@", CONTAINS, fxuwipead_item},
    {"@FXU Wipe Adjust@Edge2@Border", CONTAINS, fxuwipead_edge<0>},
    {"@FXU Wipe Adjust@Edge2@Soft Border", CONTAINS, fxuwipead_edge<1>},
};

void fxuwipead_tally(const char* path, const char* value)
{
    // The path goes in twice: once to be matched against the rows and once as the argument the
    // handlers receive. In the table the panel knob row has to stay above the "LOCAL" row, because
    // knob paths begin with LOCAL too and would otherwise be ignored.
    routes::dispatch(kFxuWipeAdjustTallies, path, path, value);
}

// Joins the messages of the page to the channel editor. The meaning of ax and bx depends on the
// message: texts for tallies and button presses, a knob number and a pointer to a double for knob
// values. Each branch therefore checks and converts them itself.
int pc_me_key_trans_fxuwipead_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    FxuEditState& s = S();
    switch (type) {
    case MSG_TALLY: {
        if (!ax || !bx || FxuEdit_ScreenAspectChanged())
            break;
        // The LOCAL states handed on meanwhile reuse one static buffer: work on copies.
        char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
        qlx_strncpy(path, (const char*)ax, sizeof path);
        qlx_strncpy(value, (const char*)bx, sizeof value);
        fxuwipead_tally(path, value);
        break;
    }
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        // The two crop buttons are recognized by their whole path. The edge buttons share one path
        // and differ in the value, "Border" or "Soft", so bx is needed only for them.
        const char* path = (const char*)ax;
        if (strcmp(path, F.local43) == 0)
            FxuEdit_Crop43Button(F, s);
        else if (strcmp(path, F.localCrop) == 0)
            FxuEdit_CropButton(F, s);
        else if (strstr(path, F.localEdge) && bx)
            FxuEdit_EdgeButton(F, s, (const char*)bx);
        break;
    }
    // With cx zero only Crop is served from here; Border and Soft Border follow the panel knobs
    // through the tally route in fxuwipead_knob. Values with cx set come through LMSG_KNOBFVAR,
    // which serves all three buttons.
    case LMSG_KNOBVAR:
        if (cx == 0 && bx && BT_GetKnobAssign() == btn_id_crop)
            FxuEdit_CropWheel(F, s, (int)ax, *(const double*)bx);
        break;
    case LMSG_KNOBFVAR:
        if (cx == 0 || !bx)
            break;
        switch (BT_GetKnobAssign()) {
        case btn_id_crop: FxuEdit_CropInput(F, s, (int)ax, *(const double*)bx); break;
        case btn_id_border: FxuEdit_EdgeInput(F, s, 0, (int)ax, *(const double*)bx); break;
        case btn_id_soft_border: FxuEdit_EdgeInput(F, s, 1, (int)ax, *(const double*)bx); break;
        default: break;
        }
        break;
    case LMSG_KNOBCREATE: FxuEdit_ReleaseOthers(F, s, (int)ax); break;
    // The message gives the knob id counted from 1 and the editor expects an item counted from 0,
    // so knob 1 resets item 0. The value branches above pass the id unchanged.
    case LMSG_KNOBDEFAULT:
        switch (BT_GetKnobAssign()) {
        case btn_id_crop: FxuEdit_CropDefault(F, s, (int)ax - 1); break;
        case btn_id_border: FxuEdit_EdgeDefault(F, s, 0, (int)ax - 1); break;
        case btn_id_soft_border: FxuEdit_EdgeDefault(F, s, 1, (int)ax - 1); break;
        default: break;
        }
        break;
    case LMSG_FXUREFCHANGE: Page_AskAgain(); break;
    default: break;
    }
    return 0;
}

// ---- Remove From Begin.

int pc_me_key_trans_fxuwipead_removefrombigin_create(int on)
{
    // Entry asks only for the pattern. The channel items are added when its tally arrives, because
    // the number of channels isn't known earlier; leaving removes the pattern and then the items
    // of s.ptn channels.
    FxuEditState& s = S();
    if (!on) {
        Net_SendCommandFormat("remove %s%s", s.reg, F.pattern);
        FxuEdit_RemoveFromBeginItems(F, s, "remove", s.ptn);
        return 1;
    }
    setPrefix();
    Net_SendCommandFormat("add %s%s", s.reg, F.pattern);
    return 0;
}

// Greys (disable 1) or enables (disable 0) the buttons first to last, both ends included.
void rfb_buttons(int first, int last, int disable)
{
    for (int id = first; id <= last; ++id)
        BT_SetDisable(id, disable);
}

int pc_me_key_trans_fxuwipead_removefrombigin_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    FxuEditState& s = S();
    // Only these two carry texts.
    if ((type != MSG_TALLY && type != LMSG_BTNSEL) || !ax || !bx)
        return 0;
    char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
    qlx_strncpy(path, (const char*)ax, sizeof path);
    qlx_strncpy(value, (const char*)bx, sizeof value);
    // LOCAL tallies are skipped because this branch sends some itself: "LOCAL@Crop Trans" contains
    // "@Crop Trans" and would be taken for a report from the device and sent on again.
    if (type == MSG_TALLY && !strstr(path, "LOCAL")) {
        if (strstr(path, "@Crop Trans")) {
            // Paths number the channels from 1 and s.ch counts from 0. Reports for channels other
            // than the one being edited are dropped, so the buttons show the edited channel only.
            if (FxuEdit_Channel(path, 7) == s.ch + 1) {
                // The 32 extra bytes leave room for the prefix in front of a value of full length;
                // the longer one, "LOCAL@Crop After Trans#", has 23 characters.
                char line[CMD_LINE_SIZE + 32];
                snprintf(line, sizeof line, "LOCAL@Crop Trans#%s", value);
                SendDummyTally(line);
                // Buttons 20 to 22 can be used only while the value is exactly "Last 5p"; any
                // other value greys them.
                rfb_buttons(20, 22, strcmp(value, "Last 5p") == 0 ? 0 : 1);
            }
        } else if (strstr(path, "@Crop After Trans")) {
            if (FxuEdit_Channel(path, 7) == s.ch + 1) {
                char line[CMD_LINE_SIZE + 32];
                snprintf(line, sizeof line, "LOCAL@Crop After Trans#%s", value);
                SendDummyTally(line);
            }
        } else if (strstr(path, "Pattern Select@Pattern")) {
            const int count = FxuEdit_PatternChannels(value);
            if (count < 0)
                return 0;
            const int mapped = FxuEdit_MapPattern(atoi(value));
            // The same two mapped patterns for which FXU Wipe Adjust greys its crop buttons. Here
            // all six buttons, 17 to 22, are greyed and no items are added.
            if (mapped == 1701 || mapped == 1702) {
                rfb_buttons(17, 22, 1);
                return 0;
            }
            // Only 17 to 19 are enabled here. Buttons 20 to 22 wait for the Crop Trans tally,
            // which follows from the items added below.
            rfb_buttons(17, 19, 0);
            FxuEdit_SetupChannels(s, count);
            FxuEdit_RemoveFromBeginItems(F, s, "add", count);
        }
    } else if (type == LMSG_BTNSEL) {
        FxuEdit_RemoveFromBeginTouch(F, s, path, value);
    }
    return 0;
}
}  // namespace

ProcDef pc_me_key_trans_same = {pc_me_key_trans_same_proc, pc_me_key_trans_same_create};
ProcDef pc_me_key_trans_independ = {pc_me_key_trans_independ_proc, pc_me_key_trans_independ_create};
ProcDef pc_me_key_trans_fxuwipead = {pc_me_key_trans_fxuwipead_proc, pc_me_key_trans_fxuwipead_create};
ProcDef pc_me_key_trans_fxuwipead_removefrombigin = {pc_me_key_trans_fxuwipead_removefrombigin_proc,
                                                     pc_me_key_trans_fxuwipead_removefrombigin_create};

// ================================================================ page rows

namespace {
// The pages of one key, in their M/E-1 Key1 form.
struct TransPage {
    // Id in the 0x1116xxxx form; transPageRow adds the offset of bank and key to it and passes the
    // same offset along with the parent.
    PageId id;
    const char* names[3];  // below bank and key
    PageId parent;         // 0 on the Transition pages
    int kind;              // object of the page: 0 buttons, 1 wipe selector, 2 FXU wipe selector, 3 none
    void* table;
    ProcDef* proc;
    bool pgmOnly;          // only on PGM/PST
};
// Names not given are null pointers, so each entry can be handed on as three names. Entries that
// share their names and parent, such as 0x11160004, 0x11160104 and 0x11160204, are variants of one
// page with different selectors.
const TransPage kPages[] = {
    {0x11160100, {"Transition"}, 0, 0, bt_me_key_trans_same, &pc_me_key_trans_same, false},
    {0x11160200, {"Transition"}, 0, 0, bt_me_key_trans_independ, &pc_me_key_trans_independ, false},
    {0x11160001, {"Transition", "Wipe Adjust"}, 0x11160000, 0, bt_me_key_trans_wipeadj, nullptr, false},
    {0x11160002, {"Transition", "Wipe Adjust", "Pattern Select"}, 0x11160001, 1, &ps_me_key_trans_wipeadj_ptnsel,
     nullptr, false},
    {0x11160003, {"Transition", "FXU Wipe Adjust"}, 0x11160000, 0, bt_me_key_trans_fxuwipeadj,
     &pc_me_key_trans_fxuwipead, false},
    {0x11160004, {"Transition", "FXU Wipe Adjust", "1ch Pattern Select"}, 0x11160003, 2,
     &dw_me_key_trans_fxuwipeadj_1ch, nullptr, false},
    {0x11160104, {"Transition", "FXU Wipe Adjust", "1ch Pattern Select"}, 0x11160003, 2,
     &dw_me_key_trans_fxuwipeadj_1ch_e, nullptr, false},
    {0x11160204, {"Transition", "FXU Wipe Adjust", "1ch Pattern Select"}, 0x11160003, 2,
     &dw_me_key_trans_fxuwipeadj_1ch_e_pp, nullptr, true},
    {0x11160005, {"Transition", "FXU Wipe Adjust", "2ch Pattern Select"}, 0x11160003, 2,
     &dw_me_key_trans_fxuwipeadj_2ch, nullptr, false},
    {0x11160006, {"Transition", "FXU Wipe Adjust", "3ch Pattern Select"}, 0x11160003, 3, nullptr, nullptr, false},
    {0x11160007, {"Transition", "FXU Wipe Adj", "Remove From Begin"}, 0x11160003, 0,
     bt_me_key_trans_fxuwipeadj_removefrombigin, &pc_me_key_trans_fxuwipead_removefrombigin, false},
};
constexpr int kPageCount = sizeof kPages / sizeof kPages[0];

// Row n of the bank-major, key-minor walk; the PGM/PST-only pages come only on bank 3. An end
// row past the last.
PageRecord transPageRow(int n)
{
    // The filter makes the walk skip the page marked pgmOnly on banks 0 to 2, so skipped cells
    // take no row number. When n is past the last accepted cell the search fails and the end row
    // is returned.
    MeCell c;
    if (!MeWalk_Find({1, ME_BANKS, ME_KEYS, kPageCount,
                      [](const MeCell& c) { return !kPages[c.family].pgmOnly || c.bank == 3; }},
                     n, &c))
        return PAGE_ROWS_END;
    const TransPage& p = kPages[c.family];
    PageRowMaker r(p.id + c.offset);
    r.name(MeBankNames[c.bank]).name(MeKeyName(c.bank, c.key)).names(p.names, 3);
    // Keys count from 0 in the walk and from 1 in the frame slot, so key 0 passes 1.
    r.base(p.parent, c.offset).slot(OBJ_VF, me_frame_vf(c.bank), c.key + 1).slot(OBJ_HF, hf_me_key, 6);
    if (p.kind == 0)
        r.slot(OBJ_BT, p.table);
    else if (p.kind == 1)
        r.slot(OBJ_PS, p.table);
    else if (p.kind == 2)
        r.slot(OBJ_DW, p.table);
    r.slot(OBJ_NB, nb_non);
    if (p.kind == 0)
        r.slot(OBJ_ST, st_me_key);
    if (p.proc)
        r.slot(OBJ_PC, p.proc);
    return r.done();
}
}  // namespace

// 16 keys of ten pages, the four DSKs' own 1ch page, and the end mark.
const PageRecord PageRows_MeKeyTrans[] = {PAGE_ROWS64(transPageRow, 0),   PAGE_ROWS64(transPageRow, 64),
                                          PAGE_ROWS16(transPageRow, 128), PAGE_ROWS16(transPageRow, 144),
                                          PAGE_ROWS4(transPageRow, 160),  transPageRow(164)};
// With 11 entries in kPages, one of them for PGM/PST only, this is 16 * 10 + 4 + 1 = 165, matching
// the blocks 64 + 64 + 16 + 16 + 4 and the end row. Another page for every key adds 16 rows: the
// blocks above then have to grow and the end row moves from 164 to 180.
static_assert(sizeof PageRows_MeKeyTrans / sizeof PageRows_MeKeyTrans[0] == 16 * (kPageCount - 1) + 4 + 1,
              "every page of every key and the end mark");
