// Input Process section of both colour correctors.
#include "pages/ccr/ccr_rows.h"

namespace {
KnobDef nb_ccr_inputprocess[] = CCR_VIDEO_KNOBS("~@Input Process@Input Process@");
}  // namespace

ButtonDef bt_ccr_inputprocess[] = {
    CCR_MASTER("Input Process"),
    BT_ROW(19, "Input\nProcess", nullptr, BTT_TOGGLE, CCR_G(19), BT_NORMAL, nb_ccr_inputprocess, 0,
           "~@Input Process@Input Process#*", CCR_OFF),
    CCR_UNITY(20, "LOCAL@Input Process@Input Process@Unity"),
    BT_END,
};

namespace {
const CcrUnity kUnity[] = {
    {"LOCAL@Input Process@Input Process@Unity", "put CCR@%s@Input Process@Input Process@Unity#true", CCRL_INPUT},
    {nullptr, nullptr, CCRL_NONE},
};

int create(int on)
{
    if (!on)
        return 1;
    if (Ccr_Restricted())
        Ccr_Disable({17, 18, 19, 20});
    return 0;
}

int proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    Ccr_UnityMessage("Input Process", kUnity, type, ax, bx);
    return 0;
}
}  // namespace

ProcDef pc_ccr_inputprocess = {proc, create};
