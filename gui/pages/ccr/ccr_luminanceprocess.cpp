// Luminance Process section of both colour correctors: the boundary levels and softness, the
// mode with its Y modify knobs, the tint or colour modify knobs of the three tone ranges
// (knob words 62 to 64, chosen by the mode) and the masks.
#include "pages/ccr/ccr_rows.h"

// Grey condition for the rows that work only with the section on: it matches while the switch
// behind button 19 reads false. Buttons 19 and 20 do not carry it, so the section can still be
// switched on from its own page.
#define SEC_OFF "~@Lum Proc@Lum Proc#false"
// The same text as the value button 35 sets. On Level and Soft it is a grey condition, so both go
// grey once Y Modify is chosen.
#define Y_MODIFY "~@Mode#Y Modify"
namespace {
KnobDef nb_ccr_lumproc_level[] = {
    NB_ROW(0x01, "Over B\nLevel", NBF_2DEC, 50, 150, "~@Bound@Level@Over B", 0),
    NB_ROW(0x02, "Mid B\nLevel", NBF_2DEC, 10, 120, "~@Bound@Level@Mid B", 0),
    NB_ROW(0x03, "Dark Mid\nLevel", NBF_2DEC, -20, 90, "~@Bound@Level@Dark Mid", 0),
    NB_ROW(0x04, "Under D\nLevel", NBF_2DEC, -50, 50, "~@Bound@Level@Under D", 0),
    NB_END,
};
KnobDef nb_ccr_lumproc_soft[] = {
    NB_ROW(0x01, "Over B Soft", NBF_2DEC, 15, 70, "~@Bound@Soft@Over B", 0),
    NB_ROW(0x02, "Mid B Soft", NBF_2DEC, 15, 42.5, "~@Bound@Soft@Mid B", 0),
    NB_ROW(0x03, "Dark Mid\nSoft", NBF_2DEC, 15, 42.5, "~@Bound@Soft@Dark Mid", 0),
    NB_ROW(0x04, "Under D\nSoft", NBF_2DEC, 15, 70, "~@Bound@Soft@Under D", 0),
    NB_END,
};
KnobDef nb_ccr_lumproc_ymodify[] = {
    NB_ROW(0x01, "White", NBF_2DEC, 0, 200, "~@Mode@Y Modify@White", 0),
    NB_ROW(0x02, "Black", NBF_2DEC, -100, 100, "~@Mode@Y Modify@Black", 0),
    NB_ROW(0x03, "Y Lift", NBF_2DEC, -100, 100, "~@Mode@Y Modify@Y Lift", 0),
    NB_ROW(0x04, "Y Dark", NBF_2DEC, -7.31, 109.59, "~@Mode@Y Modify@Y Dark", 0),
    NB_END,
};
}  // namespace

// The tone buttons: knob words 62 to 64 read the mode from slot 4.
#define TONE(id, caption, word) \
    BT_ROW(id, caption, nullptr, BTT_KNOB_TARGET, CCR_G(id), BT_NORMAL, word, 0, nullptr, CCR_OFF, SEC_OFF, nullptr, Y_MODIFY)
// The mask choice reads null while neither Mask 1 nor Mask 2 is selected. Buttons 51 to 53 are
// grey then, as there is no chosen mask to invert or adjust.
#define NO_MASK "~@Lum Mask#null"
// TONE passes nullptr as its third condition so that Y_MODIFY lands in slot 4; without that filler
// it would move to slot 3 and the knob words would not find the mode. CCR_MASKSEL fills slot 3
// itself: button 49 gets knob word 59 + 1 = 60 and the source path of Mask 1.
ButtonDef bt_ccr_luminanceprocess[] = {
    CCR_MASTER("Lum Proc"),
    BT_BUTTON(19, "Luminance\nProcess", nullptr, BTT_TOGGLE, CCR_G(19), "~@Lum Proc@Lum Proc#*", CCR_OFF),
    CCR_UNITY(20, "LOCAL@Lum Proc@Lum Proc@Unity"),
    CCR_TARGET(21, "Level", "Bound", nb_ccr_lumproc_level, CCR_OFF, SEC_OFF, Y_MODIFY),
    CCR_TARGET(22, "Soft", "Bound", nb_ccr_lumproc_soft, CCR_OFF, SEC_OFF, Y_MODIFY),
    BT_BUTTON(33, "Tint", "Mode", BTT_SELECT, CCR_G(33), "~@Mode#Tint", CCR_OFF, SEC_OFF),
    BT_BUTTON(34, "Color\nModify", "Mode", BTT_SELECT, CCR_G(34), "~@Mode#Color Modify", CCR_OFF, SEC_OFF),
    BT_ROW(35, "Y Modify", "Mode", BTT_SELECT, CCR_G(35), BT_NORMAL, nb_ccr_lumproc_ymodify, 0, "~@Mode#Y Modify",
           CCR_OFF, SEC_OFF),
    TONE(36, "Dark", 62),
    TONE(37, "Mid", 63),
    TONE(38, "Bright", 64),
    CCR_MASKSEL(49, 1, "Lum Mask", "~@Lum Mask", CCR_OFF, SEC_OFF),
    CCR_MASKSEL(50, 2, "Lum Mask", "~@Lum Mask", CCR_OFF, SEC_OFF),
    BT_BUTTON(51, "Mask\nInvert", nullptr, BTT_TOGGLE, CCR_G(51), "~@Mask Invert#*", CCR_OFF, SEC_OFF, NO_MASK),
    CCR_JUMP(52, "Mask 1\nAdjust", "24120001", CCR_OFF, SEC_OFF, NO_MASK),
    CCR_JUMP(53, "Mask 2\nAdjust", "24120003", CCR_OFF, SEC_OFF, NO_MASK),
    BT_END,
};
#undef NO_MASK
#undef TONE
#undef Y_MODIFY
#undef SEC_OFF

namespace {
// The first text must equal the path of button 20 without its "#true". The command names the
// section "Luminance Process", unlike the shorter local word, and its %s leaves room for the
// corrector. The null row ends the table.
const CcrUnity kUnity[] = {
    {"LOCAL@Lum Proc@Lum Proc@Unity", "put CCR@%s@Luminance Process@Lum Proc@Unity#true", CCRL_LUMPROC},
    {nullptr, nullptr, CCRL_NONE},
};

int create(int on)
{
    if (!on)
        return 1;
    // These models have no mask on the luminance process.
    if (Ccr_Model9444x())
        for (int id = 49; id <= 53; ++id)
            BT_SetCutoff(id, 1);
    if (Ccr_Restricted()) {
        Ccr_Disable({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38});
        // Where the mask buttons were cut off above, they are left out of the greying.
        if (!Ccr_Model9444x())
            Ccr_Disable({49, 50, 51, 52, 53});
    }
    return 0;
}

int proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    Ccr_UnityMessage("Lum Proc", kUnity, type, ax, bx);
    return 0;
}
}  // namespace

ProcDef pc_ccr_luminanceprocess = {proc, create};
