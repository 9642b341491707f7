#pragma once
// What the tests of the panel's GPI pages share: the pages installed, the switcher type, 3D
// mode and setup lock kept and put back, and the page's messages sent as the widgets would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "base/setupmenu.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/gpi_actions.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace gpipage {

using Lines = std::vector<std::string>;

class GpiPageTest : public pagefix::PageFixture {
protected:
    void installGroups(std::initializer_list<const PageRecord*> groups)
    {
        install(pagefix::rowsOf(groups));
        keep(SetupLock, SYS_TargetSwrType, SYS_3DMode);
        SYS_TargetSwrType = 64;
        SYS_3DMode = 0;
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        leaveThenRestore();
        GpiAction_SetSimulShown(SYS_TargetSwrType);
    }
    // The set-up menu built from the installed pages, and the row of page locked.
    void lockPage(PageId page)
    {
        Page_SetTable(nullptr);
        setupmenu_init();
        Page_SetTable(table_.data());
        int k = 0;
        while (k < SetupMenu_Max && SetupMenu[k].id != page)
            ++k;
        ASSERT_LT(k, SetupMenu_Max);
        ASSERT_EQ(SetupMenu[k].lockable, 1);
        SetupMenu[k].locked = 1;
        SetupLock.enabled = 1;
    }
    static void pressPath(const std::string& path, const char* value) { press(path, value); }
    static void touch(int list, int row) { touchRow(list, row); }
    static void knob(int id, int v) { turn(id, v); }
    static std::string cell(int list, int column, int row)
    {
        const char* t = LS_GetData(list, column, row);
        return t ? t : "(null)";
    }
    static int cellStatus(int list, int column, int row) { return List[list - 1].status[row][column]; }
    static bool grey(int id) { return BT_GetVisible(id) == BTE_DISABLED; }
    // An H/L Set page held by the setup lock: its Set buttons 49 to last are grey, and the
    // six Sets under localPrefix, pressed all the same, send nothing.
    static void expectLockedSets(PageId page, int last, const std::string& localPrefix)
    {
        for (int id = 49; id <= last; ++id)
            EXPECT_TRUE(grey(id)) << std::hex << page << std::dec << " " << id;
        Net_TestReset();
        for (const char* set : {"H Set", "L Set", "FC1@H Set", "FC1@L Set", "FC2@H Set", "FC2@L Set"})
            pressPath(localPrefix + set, "*");
        EXPECT_EQ(EngSetupTest_Lines(), Lines{}) << std::hex << page;
        EngSetupTest_CloseAll();
    }
    // The put lines under prefix sent since the queue was last looked at, without "put prefix".
    static Lines putsUnder(const std::string& prefix)
    {
        Lines out;
        for (const std::string& l : EngSetupTest_Lines())
            if (l.rfind("put " + prefix, 0) == 0)
                out.push_back(l.substr(4 + prefix.size()));
        Net_TestReset();
        return out;
    }
    static double knobValue(int id)
    {
        for (int i = 0; Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return Knob[i].valid ? Knob[i].value : -1;
        return -2;
    }
    static double knobMax(int id)
    {
        for (int i = 0; Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return Knob[i].max;
        return -2;
    }
};

}  // namespace gpipage
