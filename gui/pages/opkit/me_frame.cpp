#include "pages/opkit/me_frame.h"

#include <cstring>

#include "base/page.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// The tab of menu m of the bank byte leads first to 0xBm110000.
#define ME_VF(B, k1, k2, k3, k4)                                                           \
    {                                                                                      \
        VF_ROW(1, k1, B##110000, nullptr), VF_ROW(2, k2, B##210000, nullptr),              \
            VF_ROW(3, k3, B##310000, nullptr), VF_ROW(4, k4, B##410000, nullptr),          \
            VF_ROW(5, "Wipe", B##510000, nullptr), VF_ROW(6, "FXU Wipe", B##610000, nullptr), \
            VF_ROW(7, "Misc", B##710000, nullptr), VF_END,                                 \
    }

VFDef vf_me1[] = ME_VF(0x11, "Key1", "Key2", "Key3", "Key4");
VFDef vf_me2[] = ME_VF(0x12, "Key1", "Key2", "Key3", "Key4");
VFDef vf_me3[] = ME_VF(0x13, "Key1", "Key2", "Key3", "Key4");
VFDef vf_pp[] = ME_VF(0x14, "DSK1", "DSK2", "DSK3", "DSK4");
#undef ME_VF

VFDef* me_frame_vf(int bank)
{
    static VFDef* const kTabs[4] = {vf_me1, vf_me2, vf_me3, vf_pp};
    return bank >= 0 && bank < 4 ? kTabs[bank] : nullptr;
}

HFDef hf_me_key[] = {
    HF_ROW(1, "Type", 0x11110000),
    HF_ROW(2, "Edge", 0x11120000),
    HF_ROW(3, "Main Mask", 0x11130000),
    HF_ROW(4, "Sub Mask", 0x11140000),
    HF_ROW(5, "Processed\nKey", 0x11150000),
    HF_ROW(6, "Transition", 0x11160000),
    HF_ROW(7, "Video\nProcess", 0x11170000),
    HF_END,
};

HFDef hf_me_misc[] = {
    HF_ROW(1, "Transition", 0x11710000),
    HF_ROW(2, "Video\nProcess", 0x11720000),
    HF_ROW(3, "Key Priority", 0x11730000),
    HF_ROW(4, "Next\nKey Priority", 0x11740000),
    HF_ROW(5, "Key Assign", 0x11750000),
    HF_ROW(6, "Clip\nTransition", 0x11760000),
    HF_ROW(7, "Snapshot", 0x11770000),
    HF_END,
};

HFDef hf_me_misc_sub[] = {
    HF_ROW(1, "Transition", 0x15710000),
    HF_ROW(6, "Clip\nTransition", 0x15760000),
    HF_ROW(7, "Snapshot", 0x15770000),
    HF_END,
};

// Bottom tabs of the wipe pages and of the SUB bank's wipe pages (written for M/E-1).
HFDef hf_me_wipe[] = {
    HF_ROW(1, "Main\nPattern", 0x11510000),
    HF_ROW(2, "Pattern Mix", 0x11520000),
    HF_ROW(3, "Sub\nPattern", 0x11530000),
    HF_ROW(4, "Edge\n/Direction", 0x11540000),
    HF_ROW(5, "Main Modify", 0x11550000),
    HF_ROW(6, "Sub Modify", 0x11560000),
    HF_ROW(7, "Wipe\nSnapshot", 0x11570000),
    HF_END,
};
HFDef hf_me_wipe_sub[] = {
    HF_ROW(1, "Pattern", 0x15510000),
    HF_ROW(4, "Edge\n/Direction", 0x15540000),
    HF_ROW(5, "Modify", 0x15550000),
    HF_ROW(7, "Wipe\nSnapshot", 0x15570000),
    HF_END,
};

// Bottom tabs of the FXU wipe pages (written for M/E-1; a SUB page adds the SUB offset).
HFDef hf_me_fxuwipe[] = {
    HF_ROW(1, "1ch", 0x11610000),
    HF_ROW(2, "2ch", 0x11620000),
    HF_ROW(3, "3ch", 0x11630000),
    HF_ROW(4, "Edge\n/Direction", 0x11640000),
    HF_ROW(5, "Modify", 0x11650000),
    HF_ROW(7, "FXU Wipe\nSnapshot", 0x11670000),
    HF_END,
};

const char* me_tree_name(int level)
{
    return GL_NowTree && level >= 0 && level < 8 && GL_NowTree[level] ? GL_NowTree[level] : "";
}

int me_tree_bank() { return MeBankOf(me_tree_name(0)); }

int me_tree_key() { return MeKeyOf(me_tree_name(1)); }
