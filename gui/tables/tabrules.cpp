// The tab tables whose tabs follow the installation: each page group lists its configured
// bottom and left tab tables here, with the rule that hides their tabs.
#include "tables/pagetable.h"
#include "widgets/hf.h"
#include "widgets/vf.h"
#include "pages/effect/effect_frame.h"
#include "pages/fmem/fmem_frame.h"
#include "pages/fxu/fxu_frame.h"
#include "pages/geffect/geffect_frame.h"
#include "pages/opkit/ccr_tabs.h"
#include "pages/opkit/me_frame.h"
#include "pages/opsetup/opsetup_frame.h"

const HFTableRule HF_TableRules[] = {
    {hf_me_key, HFR_ME_KEY},
    {hf_me_misc, HFR_ME_MISC},
    {hf_me_misc_sub, HFR_ME_MISC_SUB},
    {hf_ccr, HFR_CCR},
    {hf_fmem2_clip, HFR_FMEM2_CLIP},
    {hf_fmem2_file, HFR_FMEM2_FILE},
    {hf_fxu_edge, HFR_FXU_EDGE},
    {hf_fxu_videomodify, HFR_FXU_VIDEOMODIFY},
    {hf_fxu_enhancedvideomodify, HFR_FXU_ENHANCEDVIDEOMODIFY},
    {hf_me_wipe, HFR_ME_WIPE},
    {hf_me_fxuwipe, HFR_ME_FXUWIPE},
    {hf_globaleffect_ch14, HFR_GLOBALEFFECT_CH14},
    {hf_globaleffect_ch58, HFR_GLOBALEFFECT_CH58},
    {nullptr, 0},
};

const VFTableRule VF_TableRules[] = {
    {vf_pp, VFR_PP},
    {vf_ccr, VFR_CCR},
    {vf_copy, VFR_COPY},
    {vf_effect, VFR_EFFECT},
    {vf_fxu, VFR_FXU},
    {vf_globaleffect, VFR_GLOBALEFFECT},
    {nullptr, 0},
};
