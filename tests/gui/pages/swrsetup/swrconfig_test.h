#pragma once
// The fixture of the switcher Config pages' tests: the page rows installed, the model, format,
// bank modes and setup lock kept and given back, and the steps the tests take on a page.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

class SwrConfigTest : public wfix::PageObjectTest {
protected:
    void installGroups(std::initializer_list<const PageRecord*> groups)
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* group : groups)
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        savedLock_ = SetupLock;
        memcpy(meConfig_, GL_MEConfigType, sizeof meConfig_);
        target_ = SYS_TargetSwrType;
        ref_ = SYS_RefSwrType;
        line_ = SYS_RefSwrActiveLine;
        mode3d_ = SYS_3DMode;
        swrMax_ = SYS_MySwrMax;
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
        SetupLock = savedLock_;
        memcpy(GL_MEConfigType, meConfig_, sizeof meConfig_);
        SYS_TargetSwrType = target_;
        SYS_RefSwrType = ref_;
        SYS_RefSwrActiveLine = line_;
        SYS_3DMode = mode3d_;
        SYS_MySwrMax = swrMax_;
        PageObjectTest::TearDown();
    }
    static void tally(const std::string& path, const std::string& value)
    {
        PageObjectTest::tally(path.c_str(), value.c_str());
    }
    static void press(const std::string& path, const std::string& value)
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value.c_str(), 0, 0);
    }
    static std::vector<std::string> lines() { return EngSetupTest_Lines(); }
    // Bank output lines ("<bank>,<Out1>,...,<Out6>") as the daemon sends them.
    static void banks(const std::vector<std::string>& lines)
    {
        for (const std::string& l : lines)
            tally("Engineering Setup@Switcher@Config@M/E Output Assign@List", l);
    }
    // Row of list 1 chosen as a touch chooses it.
    static void select(int row)
    {
        LS_SetNowLine(1, row);
        SendMessage(LMSG_LISTSEL, 1, row, 0, 0);
    }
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

    SetupLockRecord savedLock_;
    int meConfig_[4];
    int target_, ref_, line_, mode3d_, swrMax_;
};
