#pragma once
// The FXU pages' rows as a test page table (without its end mark), and the reference channel
// and installation the pages follow, saved and put back by the tests.
#include <set>
#include <vector>

#include "base/device.h"
#include "gui/page_fixture.h"
#include "pages/fxu/fxu_frame.h"
#include "pages/fxu/fxu_lighttrail.h"
#include "widgets/bt.h"

inline std::vector<PageRecord> fxuRows()
{
    std::vector<PageRecord> rows;
    for (const PageRecord* g : {PageRows_FxuStatus, PageRows_FxuEdge, PageRows_FxuVidmod, PageRows_FxuFreeze,
                                PageRows_FxuLightTrail, PageRows_FxuSpotLight, PageRows_FxuInout,
                                PageRows_FxuEnhanced})
        for (const PageRecord* r = g; r->id != PAGE_END; ++r)
            rows.push_back(*r);
    return rows;
}

// Everything of the device model the FXU pages read, and the sub-pages the left tabs remember.
struct FxuInstallation {
    int reference, model[2], sdi[2], line[4], fxuMax, swrMax, procStatus[7];
    PageId tabs[8];
    DeviceRecord* myFxu[DEV_MAX];
    DeviceRecord fxu[DEV_MAX];
    static FxuInstallation now()
    {
        FxuInstallation s;
        s.reference = SYS_FXUReference;
        pagefix::copyInto(s.model, GL_FxuModel);
        pagefix::copyInto(s.sdi, GL_FxuSdiIF);
        pagefix::copyInto(s.line, SYS_RefFxuActiveLine);
        s.fxuMax = SYS_MyFxuMax;
        s.swrMax = SYS_MySwrMax;
        pagefix::copyInto(s.procStatus, GL_ProcStatus);
        pagefix::copyInto(s.myFxu, DEV_MyFxu);
        pagefix::copyInto(s.fxu, DEV_Fxu);
        for (int i = 0; i < 8; ++i)
            s.tabs[i] = vf_fxu[i].id > 0 ? vf_fxu[i].page : 0;
        return s;
    }
    void restore() const
    {
        SYS_FXUReference = reference;
        pagefix::copyInto(GL_FxuModel, model);
        pagefix::copyInto(GL_FxuSdiIF, sdi);
        pagefix::copyInto(SYS_RefFxuActiveLine, line);
        SYS_MyFxuMax = fxuMax;
        SYS_MySwrMax = swrMax;
        pagefix::copyInto(GL_ProcStatus, procStatus);
        pagefix::copyInto(DEV_MyFxu, myFxu);
        pagefix::copyInto(DEV_Fxu, fxu);
        for (int i = 0; i < 8 && vf_fxu[i].id > 0; ++i)
            vf_fxu[i].page = tabs[i];
    }
};

// A reference channel byte with both groups' models and active lines; one unit of mine.
inline void fxuReference(int reference, int model1, int model2 = 0, int line = 4)
{
    SYS_FXUReference = reference;
    GL_FxuModel[0] = model1;
    GL_FxuModel[1] = model2;
    SYS_RefFxuActiveLine[0] = SYS_RefFxuActiveLine[1] = line;
    GL_FxuSdiIF[0] = GL_FxuSdiIF[1] = 0;
    SYS_MyFxuMax = 1;
    DEV_MyFxu[0] = &DEV_Fxu[0];
    DEV_Fxu[0].function[130] = 0;  // not 1080p 3G
}

// The ids of the live buttons, all of them or those in one enable state.
inline std::set<int> fxuButtons(int enable = -1)
{
    std::set<int> out;
    for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
        if (enable < 0 || Button[i].enable == enable)
            out.insert(Button[i].id);
    return out;
}
