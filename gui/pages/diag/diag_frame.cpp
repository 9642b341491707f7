#include "pages/diag/diag_frame.h"

#include "widgets/rows.h"

VFDef vf_diag[] = {
    VF_ROW(1, "Error\nInfo", 0x74110000, nullptr),
    VF_ROW(2, "Online\nManual", 0x74210000, nullptr),
    VF_ROW(3, "System\nInfo", 0x74310000, nullptr),
    VF_END,
};

HFDef hf_diag_errorinfo[] = {
    HF_ROW(1, "Error\nStatus", 0x74110000),
    HF_ROW(2, "Error\nLog", 0x74120000),
    HF_END,
};

HFDef hf_diag_online_manual[] = {
    HF_ROW(1, "Online\nManual", 0x74210000),
    HF_END,
};

HFDef hf_diag_system_info_lanstatus[] = {
    HF_ROW(1, "LAN\nStatus", 0x74310000),
    HF_END,
};
