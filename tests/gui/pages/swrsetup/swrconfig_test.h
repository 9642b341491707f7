#pragma once
// The fixture of the switcher Config pages' tests: the page rows installed, the model, format,
// bank modes and setup lock kept and given back, and the steps the tests take on a page.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

class SwrConfigTest : public pagefix::PageFixture {
protected:
    void installGroups(std::initializer_list<const PageRecord*> groups)
    {
        install(pagefix::rowsOf(groups));
        keep(SetupLock, GL_MEConfigType, SYS_TargetSwrType, SYS_RefSwrType, SYS_RefSwrActiveLine, SYS_3DMode,
             SYS_MySwrMax);
        SYS_TargetSwrType = SYS_RefSwrType = 64;
        SYS_RefSwrActiveLine = 1;
        SYS_3DMode = 0;
        SYS_MySwrMax = 1;
        for (int& t : GL_MEConfigType)
            t = 0;
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
    }
    static std::vector<std::string> lines() { return EngSetupTest_Lines(); }
    // Bank output lines ("<bank>,<Out1>,...,<Out6>") as the daemon sends them.
    static void banks(const std::vector<std::string>& lines)
    {
        for (const std::string& l : lines)
            tally("Engineering Setup@Switcher@Config@M/E Output Assign@List", l);
    }
    // Row of list 1 chosen as a touch chooses it.
    static void select(int row) { touchRow(1, row); }
    // The captions of the knobs shown, "|" between.
    static std::string knobs()
    {
        std::string s;
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            s += std::string(i ? "|" : "") + (Knob[i].caption ? Knob[i].caption : "");
        return s;
    }
    // The status of a cell of list id (-1 without the list).
    static int listStatus(int id, int column, int row)
    {
        for (int i = 0; i < LS_MAX && List[i].id > 0; ++i)
            if (List[i].id == id)
                return List[i].status[row][column];
        return -1;
    }
    static bool grey(int id) { return BT_GetVisible(id) == BTE_DISABLED; }
    static bool cut(int id) { return BT_GetVisible(id) == BTE_CUTOFF; }
    static bool lit(int id) { return BT_GetOnOff(id) == 1; }
    // The setup lock on, with the page's entry locked.
    static void lock(PageId id) { EngSetupTest_LockPage(id); }
};
