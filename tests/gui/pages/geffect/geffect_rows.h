#pragma once
// The Global Effect pages' rows as a test page table (without its end mark), and the
// installation they follow, saved and put back by the tests.
#include <vector>

#include "base/device.h"
#include "app/tally.h"
#include "gui/pages/fxu/fxu_rows.h"
#include "pages/geffect/geffect_frame.h"

inline std::vector<PageRecord> geffectRows()
{
    std::vector<PageRecord> rows;
    for (const PageRecord* g : {PageRows_GeffectStatus, PageRows_GeffectCombiner, PageRows_GeffectBrick,
                                PageRows_GeffectShadow, PageRows_Geffect3DMode, PageRows_GeffectCombineGp})
        for (const PageRecord* r = g; r->id != PAGE_END; ++r)
            rows.push_back(*r);
    return rows;
}

// The effects-unit installation plus the grouping and modes the Global Effect pages read.
struct GeInstallation {
    FxuInstallation fxu;
    int d3, combineCh[8], combine[8], combineDP[4][2], modelDP[4], sdiDP[4], mySwrMax;
    DeviceRecord* mySwr[DEV_MAX];
    DeviceRecord swr0;
    static GeInstallation now()
    {
        GeInstallation s;
        s.fxu = FxuInstallation::now();
        s.d3 = SYS_3DMode;
        pagefix::copyInto(s.combineCh, SYS_CombineCh);
        pagefix::copyInto(s.combine, SYS_Combine);
        pagefix::copyInto(s.combineDP, SYS_CombineDP);
        pagefix::copyInto(s.modelDP, GL_FxuModelDP);
        pagefix::copyInto(s.sdiDP, GL_FxuSdiIFDP);
        s.mySwrMax = SYS_MySwrMax;
        pagefix::copyInto(s.mySwr, DEV_MySwr);
        s.swr0 = DEV_Swr[0];
        return s;
    }
    void restore() const
    {
        fxu.restore();
        SYS_3DMode = d3;
        pagefix::copyInto(SYS_CombineCh, combineCh);
        pagefix::copyInto(SYS_Combine, combine);
        pagefix::copyInto(SYS_CombineDP, combineDP);
        pagefix::copyInto(GL_FxuModelDP, modelDP);
        pagefix::copyInto(GL_FxuSdiIFDP, sdiDP);
        SYS_MySwrMax = mySwrMax;
        pagefix::copyInto(DEV_MySwr, mySwr);
        DEV_Swr[0] = swr0;
    }
};

// Two effects units of my switcher with these model types, the two channel groups' models,
// no grouping and no 3D mode; dualLink: the switcher runs 1080p 3G (dual-link).
inline void geInstall(int type1, int type2, int model1, int model2, bool dualLink)
{
    Device_Preset();
    SYS_SwrMax = 1;
    SYS_FxuMax = 2;
    for (int i = 0; i < 2; ++i) {
        snprintf(DEV_Fxu[i].name, 16, "FXU%d", i + 1);
        snprintf(DEV_Fxu[i].id, 16, "FXU001D00%d", i + 1);
    }
    SYS_PnlAssign[1][0] = 1;
    SYS_SwrAssign[1][0] = type1 ? 1 : 0;
    SYS_SwrAssign[1][1] = type2 ? 2 : 0;
    DeviceStructure();
    DEV_Fxu[0].model_type = type1;
    DEV_Fxu[1].model_type = type2;
    GL_FxuModel[0] = model1;
    GL_FxuModel[1] = model2;
    GL_FxuSdiIF[0] = GL_FxuSdiIF[1] = 0;
    memset(GL_FxuModelDP, 0, sizeof GL_FxuModelDP);
    memset(GL_FxuSdiIFDP, 0, sizeof GL_FxuSdiIFDP);
    SYS_3DMode = 0;
    memset(SYS_CombineCh, 0, sizeof SYS_CombineCh);
    memset(SYS_Combine, 0, sizeof SYS_Combine);
    memset(SYS_CombineDP, 0, sizeof SYS_CombineDP);
    if (SYS_MySwrMax < 1) {
        SYS_MySwrMax = 1;
        DEV_MySwr[0] = &DEV_Swr[0];
    }
    DEV_MySwr[0]->function[31] = dualLink ? 1 : 0;
}
