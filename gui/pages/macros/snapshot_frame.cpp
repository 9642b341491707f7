/*
 * Static tab tables for the Snapshot and Shotbox menus; nothing here runs. Each row pairs a tab
 * number and caption with a page id, and each table closes with VF_END or HF_END. In the ids the
 * third hexadecimal digit follows the left tab and the fourth the bottom tab, so 0x63240000 is
 * left tab 2, bottom tab 4.
 */
#include "pages/macros/snapshot_frame.h"

#include "widgets/rows.h"

// Wipe and FXU lead to the id of bottom tab 2, Lock, because their bottom tables have no tab 1.
VFDef vf_snapshot[] = {
    VF_ROW(1, "Master\nSnapshot", 0x63110000, nullptr),
    VF_ROW(2, "Snapshot", 0x63210000, nullptr),
    VF_ROW(3, "Wipe\nSnapshot", 0x63320000, nullptr),
    VF_ROW(4, "FXU\nSnapshot", 0x63420000, nullptr),
    VF_ROW(5, "Key\nSnapshot", 0x63510000, nullptr),
    VF_END,
};

HFDef hf_snapshot_snapshot[] = {
    HF_ROW(1, "Attribute", 0x63210000),
    HF_ROW(2, "Lock", 0x63220000),
    HF_ROW(3, "Copy", 0x63230000),
    HF_ROW(4, "Move", 0x63240000),
    HF_ROW(5, "Swap", 0x63250000),
    HF_ROW(6, "Delete", 0x63260000),
    HF_ROW(7, "Rename", 0x63270000),
    HF_END,
};

// Pastes g in as the third digit, so SS_TABS(3) makes Lock 0x63320000. It starts at tab 2; the key
// table puts its own Attribute row in front as tab 1.
#define SS_TABS(g)                                                                               \
    HF_ROW(2, "Lock", 0x63##g##20000), HF_ROW(3, "Copy", 0x63##g##30000),                        \
        HF_ROW(4, "Move", 0x63##g##40000), HF_ROW(5, "Swap", 0x63##g##50000),                    \
        HF_ROW(6, "Delete", 0x63##g##60000), HF_ROW(7, "Rename", 0x63##g##70000)
HFDef hf_snapshot_wipess[] = {SS_TABS(3), HF_END};
HFDef hf_snapshot_fxuss[] = {SS_TABS(4), HF_END};
HFDef hf_snapshot_keyss[] = {HF_ROW(1, "Attribute", 0x63510000), SS_TABS(5), HF_END};
#undef SS_TABS

HFDef hf_snapshot_masterss[] = {
    HF_ROW(1, "Store", 0x63110000),  HF_ROW(2, "Lock", 0x63120000),  HF_ROW(3, "Copy", 0x63130000),
    HF_ROW(4, "Move", 0x63140000),   HF_ROW(5, "Swap", 0x63150000),  HF_ROW(6, "Delete", 0x63160000),
    HF_ROW(7, "Rename", 0x63170000), HF_END,
};

VFDef vf_shotbox[] = {
    VF_ROW(1, "Register", 0x64110000, nullptr),
    VF_END,
};

HFDef hf_shotbox_register[] = {
    HF_ROW(1, "Store/Recall", 0x64110000), HF_ROW(2, "Lock", 0x64120000),  HF_ROW(3, "Copy", 0x64130000),
    HF_ROW(4, "Move", 0x64140000),         HF_ROW(5, "Swap", 0x64150000),  HF_ROW(6, "Delete", 0x64160000),
    HF_ROW(7, "Rename", 0x64170000),       HF_END,
};
