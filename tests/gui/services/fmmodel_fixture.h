#pragma once
// The frame-memory model in a started kw4 with the File fixture's recorded lines: every test
// starts from an empty model of the given register count and the start-up flags.
#include <gtest/gtest.h>

#include "app/status.h"
#include "gui/services/filexfer_fixture.h"
#include "services/fmmodel.h"

namespace fmfix {

class FmFileTest : public fxfix::FileTest {
protected:
    explicit FmFileTest(const char* registers) : registers_(registers) {}
    void SetUp() override
    {
        FileTest::SetUp();
        clean();
        reply("16@Frame Mem@Status@Max Register", registers_);
        take();
    }
    void TearDown() override
    {
        clean();
        FileTest::TearDown();
    }
    static void clean()
    {
        FMCtrl_Quit();
        FMCtrl_InitClipStillList();
        FMCtrl_ResetMemory();
        SYS_FmemV6 = 0;
        Extended_Capacity = 0;
        GL_UnnecessaryThumb = 0;
        GL_FMThumbnailGetAfter = 0;
        GL_FileProcessing = 0;
    }
    const char* registers_;
};

}  // namespace fmfix
