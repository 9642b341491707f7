// Primary CCR section of both colour correctors: black, white, gamma and knee per colour and
// the two masks (on the models 512 and 1024 one mask switch for both corrections).
#include "pages/ccr/ccr_rows.h"

// Needed until the second button table is complete: PRIMARY_HEAD is expanded where it is used, and
// SEC_OFF inside it is looked up only then.
#define SEC_OFF "~@Primary CCR@Primary CCR#false"
namespace {
// The path must end in "@", as the macro appends the colour directly: "~@Primary CCR
// Adjust@Black@" becomes "~@Primary CCR Adjust@Black@Red" for the first knob.
KnobDef nb_ccr_primary_black[] = CCR_RGBA_KNOBS("~@Primary CCR Adjust@Black@", -100, 100);
KnobDef nb_ccr_primary_white[] = CCR_RGBA_KNOBS("~@Primary CCR Adjust@White@", 0, 200);
KnobDef nb_ccr_primary_gamma[] = CCR_RGBA_KNOBS("~@Primary CCR Adjust@Gamma@", -100, 100);
KnobDef nb_ccr_primary_knee[] = CCR_RGBA_KNOBS("~@Primary CCR Adjust@Knee@", 20, 75);
}  // namespace

// The rows both tables begin with, so that ids 17 to 20 and 33 to 36 mean the same on all models.
// The last row has no comma; the table adds it.
#define PRIMARY_HEAD                                                                                    \
    CCR_MASTER("Primary CCR"),                                                                          \
        BT_BUTTON(19, "Primary\nCCR", nullptr, BTT_TOGGLE, CCR_G(19), "~@Primary CCR@Primary CCR#*", CCR_OFF), \
        CCR_UNITY(20, "LOCAL@Primary CCR@Primary CCR@Unity"),                                           \
        CCR_TARGET(33, "Black", nullptr, nb_ccr_primary_black, CCR_OFF, SEC_OFF),                        \
        CCR_TARGET(34, "White", nullptr, nb_ccr_primary_white, CCR_OFF, SEC_OFF),                        \
        CCR_TARGET(35, "Gamma", nullptr, nb_ccr_primary_gamma, CCR_OFF, SEC_OFF),                        \
        CCR_TARGET(36, "Knee", nullptr, nb_ccr_primary_knee, CCR_OFF, SEC_OFF)

#define NO_MASK "~@Primary Mask#null"
ButtonDef bt_ccr_primaryccr[] = {
    PRIMARY_HEAD,
    CCR_MASKSEL(49, 1, "Primary Mask", "~@Primary Mask", CCR_OFF, SEC_OFF),
    CCR_MASKSEL(50, 2, "Primary Mask", "~@Primary Mask", CCR_OFF, SEC_OFF),
    BT_BUTTON(51, "Mask\nInvert", nullptr, BTT_TOGGLE, CCR_G(51), "~@Mask Invert#*", CCR_OFF, SEC_OFF, NO_MASK),
    CCR_JUMP(52, "Mask 1\nAdjust", "24120001", CCR_OFF, SEC_OFF, NO_MASK),
    CCR_JUMP(53, "Mask 2\nAdjust", "24120003", CCR_OFF, SEC_OFF, NO_MASK),
    BT_END,
};
#undef NO_MASK

#define MASK_OFF "~@Mask#false"
// The extra Mask switch takes id 49 and moves the other mask buttons up by one: Mask 1 goes from
// 49 to 50 and the last jump from 53 to 54. The mask buttons are grey while that switch is false,
// not while the choice is null.
ButtonDef bt_ccr_primaryccr_9444x[] = {
    PRIMARY_HEAD,
    BT_BUTTON(49, "Mask", nullptr, BTT_TOGGLE, CCR_G(49), "~@Mask#*", CCR_OFF, SEC_OFF),
    CCR_MASKSEL(50, 1, "Primary/Secondary Mask", "~@Primary/Secondary Mask", CCR_OFF, SEC_OFF, MASK_OFF),
    CCR_MASKSEL(51, 2, "Primary/Secondary Mask", "~@Primary/Secondary Mask", CCR_OFF, SEC_OFF, MASK_OFF),
    BT_BUTTON(52, "Pri/Sec\nMask Invrt", nullptr, BTT_TOGGLE, CCR_G(52), "~@Mask Invert#*", CCR_OFF, SEC_OFF,
              MASK_OFF),
    CCR_JUMP(53, "Mask 1\nAdjust", "24120001", CCR_OFF, SEC_OFF, MASK_OFF),
    CCR_JUMP(54, "Mask 2\nAdjust", "24120003", CCR_OFF, SEC_OFF, MASK_OFF),
    BT_END,
};
#undef MASK_OFF
#undef PRIMARY_HEAD
#undef SEC_OFF

namespace {
// The first text must stay equal to the path of button 20 without "#true".
const CcrUnity kUnity[] = {
    {"LOCAL@Primary CCR@Primary CCR@Unity", "put CCR@%s@Primary CCR@Primary CCR@Unity#true", CCRL_PRIMARY},
    {nullptr, nullptr, CCRL_NONE},
};

int create(int on)
{
    if (!on)
        return 1;
    // The page row built the common table first: its group frames go with it.
    if (Ccr_Model9444x()) {
        BT_Create(bt_ccr_primaryccr_9444x, 0);
        redraw_all(1);
    }
    // Greying comes after the table is exchanged, so that it acts on the buttons that stay on the
    // page. Button 54 exists only in the 9444x table and is added separately.
    if (Ccr_Restricted()) {
        Ccr_Disable({17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52, 53});
        if (Ccr_Model9444x())
            Ccr_Disable({54});
    }
    return 0;
}

int proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // The word is the one CCR_MASTER puts into button 18's path, "LOCAL@Primary CCR@CCR@Unity";
    // change both together.
    Ccr_UnityMessage("Primary CCR", kUnity, type, ax, bx);
    return 0;
}
}  // namespace

ProcDef pc_ccr_primaryccr = {proc, create};
