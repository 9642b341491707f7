#pragma once
// The operation set-up pages in-process: their rows installed, their module state reset
// around each test, and the small readers the page tests share.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/device.h"
#include "gui/pages/register_pages.h"
#include "gui/page_fixture.h"
#include "pages/opsetup/aux.h"
#include "pages/opsetup/misc_enable.h"
#include "pages/opsetup/router.h"
#include "pages/opsetup/safe_title.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace opfix {

inline std::vector<PageRecord> opsetupRows()
{
    return pagefix::rowsOf({PageRows_AuxBus, PageRows_MiscEnable, PageRows_MiscSafeTitle, PageRows_RouterControl});
}

inline void resetAll()
{
    Router_ResetState();
    AuxBus_ResetState();
    MiscEnable_ResetState();
    SafeTitle_ResetState();
}

class OpSetupTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        keep(SYS_RefSwrType, SYS_3DMode, SYS_DualProc, SYS_FxuMax, SYS_MySwrMax, SYS_RefSwrActiveLine, DEV_Swr, DEV_Fxu,
             DEV_MySwr[0], GL_MEConfigType, GL_AllPageDisplayMode);
        // The reference switcher as a fresh start has it (another test may have left a model
        // that refuses pages of this menu).
        SYS_RefSwrType = SYS_3DMode = SYS_DualProc = SYS_RefSwrActiveLine = 0;
        // No bank in multi program 2 and no all-page display unless a test says so.
        for (int& t : GL_MEConfigType)
            t = 1;
        GL_AllPageDisplayMode = 0;
        resetAll();
        install(opsetupRows());
    }
    void TearDown() override
    {
        leaveThenRestore();
        resetAll();
    }
    static const ListRecord* list(int id)
    {
        for (int i = 0; i < LS_MAX && List[i].id > 0; ++i)
            if (List[i].id == id)
                return &List[i];
        return nullptr;
    }
    static std::string cell(int id, int column, int row)
    {
        const char* t = LS_GetData(id, column, row);
        return t ? t : "";
    }
    static int status(int id, int column, int row)
    {
        const ListRecord* l = list(id);
        return l ? l->status[row][column] : -1;
    }
    static const KnobRecord* knob(int id) { return regpages::knobRec(id); }
    static std::vector<int> knobIds()
    {
        std::vector<int> v;
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            v.push_back(Knob[i].id);
        return v;
    }
    static void btn(const char* path, const char* value = "") { press(path, value); }
    // The queued lines that start with the prefix, less the top menu's own (its sub-menu site
    // follows the pages shown and is no page's line).
    static std::vector<std::string> lines(const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& l : wfix::queued(""))
            if (l.rfind(prefix, 0) == 0 && l.find("TopMenu@") == std::string::npos)
                out.push_back(l);
        return out;
    }
    // Single-processor dual link: 1080p on a switcher without the dual-processor function.
    static void singleDualLink()
    {
        DEV_Swr[0].function[26] = 0;
        DEV_Swr[0].function[31] = 0;
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
        SYS_RefSwrActiveLine = 6;
    }
    // Dual-processor dual link (3G 1080p).
    static void dualProcDualLink()
    {
        DEV_Swr[0].function[31] = 1;
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
    }
    // Exactly these effects units present.
    static void units(std::initializer_list<int> numbers)
    {
        SYS_FxuMax = 0;
        for (int n : numbers) {
            DeviceRecord& r = DEV_Fxu[SYS_FxuMax++];
            snprintf(r.name, sizeof r.name, "FXU%d", n);
            snprintf(r.id, sizeof r.id, "FXU001D%03d", n);
        }
    }
};

}  // namespace opfix
