#include "pages/opsetup/device_frame.h"

#include "widgets/rows.h"

VFDef vf_device[] = {
    VF_ROW(1, "GPI\nTimeline", 0x53110000, nullptr),
    VF_ROW(2, "P-Bus\nTimeline", 0x53210000, nullptr),
    VF_ROW(3, "DDR/VTR", 0x53310000, nullptr),
    VF_END,
};

HFDef hf_device_gpitl[] = {
    HF_ROW(1, "GPI\nTimeline", 0x53110000),
    HF_END,
};
