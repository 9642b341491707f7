#pragma once
// What the Operation and Maintenance page tests share: their page groups on the set-up frame,
// the lock state they change, and the helpers for tallies, presses, the list and screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/setupmenu.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/page_fixture.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/ls.h"

class PnlOperationTest : public pagefix::PageFixture {
protected:
    void installGroups(std::initializer_list<const PageRecord*> groups)
    {
        std::vector<PageRecord> rows = pagefix::rowsOf(groups);
        for (const PageRecord& r : pagefix::rowsOf({PageRows_EngSetupFrame}))
            rows.push_back(r);
        install(rows);
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        keep(SetupLock);
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
    }
    static void press(const std::string& path, const std::string& value = "*") { PageFixture::press(path, value); }
    static std::string cell(int row, int column = 1)
    {
        const char* t = LS_GetData(1, column, row);
        return t ? t : "";
    }
    static std::vector<std::string> lines(const std::string& marker) { return wfix::queued(marker); }
    // The whole screen as a PNG under KW4_TEST_SCREENSHOT_DIR, when it is set.
    static void shoot(const std::string& name)
    {
        if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
            gen::writePng(std::string(dir) + "/" + name, 800, 600, shot::grab(0, 0, 800, 600));
    }
};
