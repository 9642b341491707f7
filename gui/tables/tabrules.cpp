// The tab tables whose tabs follow the installation: each page group lists its configured
// bottom and left tab tables here, with the rule that hides their tabs.
#include "widgets/hf.h"
#include "widgets/vf.h"

const HFTableRule HF_TableRules[] = {
    {nullptr, 0},
};

const VFTableRule VF_TableRules[] = {
    {nullptr, 0},
};
