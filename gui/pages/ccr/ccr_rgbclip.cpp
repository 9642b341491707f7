// RGB Clip section of both colour correctors (the models 512 and 1024 show it on the combined
// YUV Clip/RGB Clip page instead).
#include "pages/ccr/ccr_rows.h"

#define SEC_OFF "~@RGB Clip@RGB Clip#false"
namespace {
// Each end of the White range lies 0.01 above the same end of the Dark range, the smallest step
// two decimals can show.
KnobDef nb_ccr_rgbclip_dark[] = CCR_RGBA_KNOBS("~@RGB Clip Adjust@Dark@", -50, 149.99);
KnobDef nb_ccr_rgbclip_white[] = CCR_RGBA_KNOBS("~@RGB Clip Adjust@White@", -49.99, 150);
}  // namespace

ButtonDef bt_ccr_rgbclip[] = {
    CCR_MASTER("RGB Clip"),
    BT_BUTTON(19, "RGB\nClip", nullptr, BTT_TOGGLE, CCR_G(19), "~@RGB Clip@RGB Clip#*", CCR_OFF),
    CCR_UNITY(20, "LOCAL@RGB Clip@RGB Clip@Unity"),
    CCR_TARGET(33, "Dark", nullptr, nb_ccr_rgbclip_dark, CCR_OFF, SEC_OFF),
    CCR_TARGET(34, "White", nullptr, nb_ccr_rgbclip_white, CCR_OFF, SEC_OFF),
    BT_END,
};
#undef SEC_OFF

namespace {
// The first text must match the path of button 20 without "#true"; the null row ends the table.
const CcrUnity kUnity[] = {
    {"LOCAL@RGB Clip@RGB Clip@Unity", "put CCR@%s@RGB Clip@RGB Clip@Unity#true", CCRL_RGBCLIP},
    {nullptr, nullptr, CCRL_NONE},
};

int create(int on)
{
    if (!on)
        return 1;
    // All six buttons of the table are listed; a button added there must be added here too, or it
    // stays usable under the restriction.
    if (Ccr_Restricted())
        Ccr_Disable({17, 18, 19, 20, 33, 34});
    return 0;
}

int proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    Ccr_UnityMessage("RGB Clip", kUnity, type, ax, bx);
    return 0;
}
}  // namespace

ProcDef pc_ccr_rgbclip = {proc, create};
