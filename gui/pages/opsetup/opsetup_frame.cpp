#include "pages/opsetup/opsetup_frame.h"

#include "widgets/rows.h"

VFDef vf_router[] = {
    VF_ROW(1, "Router\nControl", 0x51110000, nullptr),
    VF_END,
};

HFDef hf_router_routercontrol[] = {
    HF_ROW(1, "Router\nControl", 0x51110000),
    HF_END,
};

VFDef vf_auxmon[] = {
    VF_ROW(1, "Aux Bus", 0x23110000, nullptr),
    VF_END,
};

VFDef vf_misc[] = {
    VF_ROW(1, "Enable", 0x32110000, nullptr),
    VF_ROW(2, "Safe Title", 0x32210000, nullptr),
    VF_ROW(3, "Transition", 0x32310000, nullptr),
    VF_END,
};

HFDef hf_misc_enable[] = {
    HF_ROW(1, "Port Enable", 0x32110000),
    HF_ROW(2, "Plug-In\nEditor", 0x32120000),
    HF_ROW(3, "Side Flags", 0x32130000),
    HF_END,
};
