/*
 * Holds the tab tables of the operation set-up pages: rows of number, caption and page code, with
 * an END row closing each table. Where a left tab has a set of bottom tabs here, its code equals
 * that of the set's first bottom tab: Copy/Swap and M/E both carry 0x31110000, Enable and Port
 * Enable both 0x32110000.
 */
#include "pages/opsetup/opsetup_frame.h"

#include "widgets/rows.h"

VFDef vf_copy[] = {
    VF_ROW(1, "Copy/Swap", 0x31110000, nullptr),
    VF_ROW(2, "Copy", 0x31210000, nullptr),
    VF_END,
};

HFDef hf_copy[] = {
    HF_ROW(1, "M/E", 0x31110000),
    HF_ROW(2, "Key", 0x31120000),
    HF_ROW(3, "Wipe", 0x31130000),
    HF_ROW(4, "FXU Wipe", 0x31140000),
    HF_ROW(5, "Matte", 0x31150000),
    HF_ROW(6, "Color", 0x31160000),
    HF_ROW(7, "FXU", 0x31170000),
    HF_END,
};

HFDef hf_copy_fc[] = {
    HF_ROW(1, "Format\nConverter", 0x31210000),
    HF_END,
};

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
