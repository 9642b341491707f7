/*
 * Static tab tables behind navigation in the Effect and Key Frame menus. A row ties a tab position
 * and caption to a page id, and an end row closes the table because no length is stored with it.
 * The Master Timeline page rows pass the same positions to their frames, so both have to change
 * together.
 */
#include "pages/effect/effect_frame.h"

#include "widgets/rows.h"

HFDef hf_kf[] = {
    HF_ROW(1, "Time Line", 0x61110000),
    HF_ROW(3, "Path", 0x61130000),
    HF_ROW(4, "FXU User\nPGM", 0x61140000),
    HF_ROW(5, "Timeline\nAssign", 0x61150000),
    HF_ROW(7, "Region\nSelect", 0x61170000),
    HF_END,
};

// DEV/PBUS opens at 0x62620000, its Lock page, because hf_effect_dp_effect has no row at position
// 1.
VFDef vf_effect[] = {
    VF_ROW(1, "Master\nTimeline", 0x62110000, nullptr),
    VF_ROW(2, "Effect\n1-99", 0x62210000, nullptr),
    VF_ROW(3, "User FXU\nWipe Effect\n101-199", 0x62310000, nullptr),
    VF_ROW(4, "User FXU\nWipe Effect\n201-299", 0x62410000, nullptr),
    VF_ROW(5, "User FXU\nWipe Effect\n301-399", 0x62510000, nullptr),
    VF_ROW(6, "DEV/PBUS\nEffect 1-250", 0x62620000, nullptr),
    VF_END,
};

HFDef hf_effect_mastertl[] = {
    HF_ROW(1, "Store", 0x62110000),
    HF_ROW(2, "Lock", 0x62120000),
    HF_ROW(3, "Copy", 0x62130000),
    HF_ROW(4, "Move", 0x62140000),
    HF_ROW(5, "Swap", 0x62150000),
    HF_ROW(6, "Delete", 0x62160000),
    HF_ROW(7, "Rename", 0x62170000),
    HF_END,
};

HFDef hf_effect_effect[] = {
    HF_ROW(1, "Attribute", 0x62210000),
    HF_ROW(2, "Lock", 0x62220000),
    HF_ROW(3, "Copy/\nMerge", 0x62230000),
    HF_ROW(4, "Move", 0x62240000),
    HF_ROW(5, "Swap", 0x62250000),
    HF_ROW(6, "Delete", 0x62260000),
    HF_ROW(7, "Rename", 0x62270000),
    HF_END,
};

HFDef hf_effect_dp_effect[] = {
    HF_ROW(2, "Lock", 0x62620000),
    HF_ROW(3, "Copy/\nMerge", 0x62630000),
    HF_ROW(4, "Move", 0x62640000),
    HF_ROW(5, "Swap", 0x62650000),
    HF_ROW(6, "Delete", 0x62660000),
    HF_ROW(7, "Rename", 0x62670000),
    HF_END,
};
