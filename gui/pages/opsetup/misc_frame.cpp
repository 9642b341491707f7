#include "pages/opsetup/misc_frame.h"

#include "widgets/rows.h"

VFDef vf_misc[] = {
    VF_ROW(1, "Enable", 0x32110000, nullptr),
    VF_ROW(2, "Safe Title", 0x32210000, nullptr),
    VF_ROW(3, "Transition", 0x32310000, nullptr),
    VF_END,
};
