#pragma once
// What the Operation and Maintenance page tests share: their page groups on the set-up frame,
// the lock state they change, and the helpers for tallies, presses, the list and screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/setupmenu.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/ls.h"

class PnlOperationTest : public wfix::PageObjectTest {
protected:
    void installGroups(std::initializer_list<const PageRecord*> groups)
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* group : groups)
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        for (const PageRecord* r = PageRows_EngSetupFrame; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        savedLock_ = SetupLock;
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        SetupLock = savedLock_;
        PageObjectTest::TearDown();
    }
    static void tally(const std::string& path, const std::string& value)
    {
        PageObjectTest::tally(path.c_str(), value.c_str());
    }
    static void press(const std::string& path, const std::string& value = "*")
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value.c_str(), 0, 0);
    }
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

    SetupLockRecord savedLock_;
};
