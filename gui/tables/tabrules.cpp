// The tab tables whose tabs follow the installation: each page group lists its configured
// bottom and left tab tables here, with the rule that hides their tabs.
#include "widgets/hf.h"
#include "widgets/vf.h"
#include "pages/me/me_frame.h"

const HFTableRule HF_TableRules[] = {
    {hf_me_key, HFR_ME_KEY},
    {hf_me_wipe, HFR_ME_WIPE},
    {hf_me_fxuwipe, HFR_ME_FXUWIPE},
    {nullptr, 0},
};

const VFTableRule VF_TableRules[] = {
    {vf_pp, VFR_PP},
    {nullptr, 0},
};
