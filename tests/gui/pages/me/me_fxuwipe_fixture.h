#pragma once
// The key pages, key transition pages and FXU Wipe pages as a test page table, with the
// configuration these pages read saved and given back: model, new frame-memory generation,
// SUB enable, screen aspects, bank configuration, the bank tabs' remembered pages and the
// editor state.
#include <cstring>
#include <vector>

#include "base/device.h"
#include "app/tally.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/opkit/me_frame.h"
#include "pages/me/me_fxuwipe.h"
#include "pages/me/me_key.h"
#include "services/filexfer.h"
#include "pages/pagegroups.h"

class FxuWipePageTest : public wfix::PageObjectTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* group : {PageRows_MeKey, PageRows_MeKeyTrans, PageRows_MeFxuWipe})
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        FxuWipe_ResetState();
        MeKey_ResetState();
        saved_[0] = SYS_RefSwrType;
        saved_[1] = SYS_FmemV6;
        saved_[2] = SYS_DWSubEnable;
        memcpy(aspect_, SYS_RefSwrScreenAspect, sizeof aspect_);
        memcpy(config_, GL_MEConfigType, sizeof config_);
        // The bank tabs remember the page last shown under them; other tests read them.
        for (int b = 0; b < 4; ++b)
            for (int i = 0; i < 8; ++i)
                tabs_[b][i] = me_frame_vf(b)[i].page;
        SYS_FmemV6 = 1;
        SYS_RefSwrType = 0;  // whatever an earlier test left
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        // Requests the pattern pages' register lists left waiting (no daemon answers here).
        File_Reset();
        SYS_RefSwrType = saved_[0];
        SYS_FmemV6 = saved_[1];
        SYS_DWSubEnable = saved_[2];
        memcpy(SYS_RefSwrScreenAspect, aspect_, sizeof aspect_);
        memcpy(GL_MEConfigType, config_, sizeof config_);
        for (int b = 0; b < 4; ++b)
            for (int i = 0; i < 8; ++i)
                me_frame_vf(b)[i].page = tabs_[b][i];
        FxuWipe_ResetState();
        MeKey_ResetState();
    }
    int saved_[3] = {};
    int aspect_[5] = {};
    int config_[4] = {};
    PageId tabs_[4][8] = {};
};
