#pragma once
// The key pages, key transition pages and FXU Wipe pages as a test page table, with the
// configuration these pages read saved and given back: model, new frame-memory generation,
// SUB enable, screen aspects, bank configuration, the bank tabs' remembered pages and the
// editor state.
#include <vector>

#include "base/device.h"
#include "app/tally.h"
#include "gui/page_fixture.h"
#include "pages/opkit/me_frame.h"
#include "pages/me/me_fxuwipe.h"
#include "pages/me/me_key.h"
#include "services/filexfer.h"
#include "pages/pagegroups.h"

class FxuWipePageTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_MeKey, PageRows_MeKeyTrans, PageRows_MeFxuWipe}));
        FxuWipe_ResetState();
        MeKey_ResetState();
        keep(SYS_RefSwrType, SYS_FmemV6, SYS_DWSubEnable, SYS_RefSwrScreenAspect, GL_MEConfigType);
        // The bank tabs remember the page last shown under them; other tests read them.
        for (int b = 0; b < 4; ++b)
            for (int i = 0; i < 8; ++i)
                keep(me_frame_vf(b)[i].page);
        SYS_FmemV6 = 1;
        SYS_RefSwrType = 0;  // whatever an earlier test left
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        // Requests the pattern pages' register lists left waiting (no daemon answers here).
        File_Reset();
        given_.restore();
        FxuWipe_ResetState();
        MeKey_ResetState();
    }
};
