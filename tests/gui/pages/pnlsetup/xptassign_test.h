#pragma once
// What the crosspoint page tests share: the pages of the given groups on the set-up frame, the
// page's buttons, knobs and list touches as messages, the lines sent, the setup lock, and the
// crosspoint image and lock put back afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/setupmenu.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/setupkit/xptmodel.h"
#include "widgets/ls.h"

class XptPageTest : public wfix::PageObjectTest {
protected:
    void installGroups(std::initializer_list<const PageRecord*> groups)
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* g : groups)
            for (const PageRecord* r = g; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        savedLock_ = SetupLock;
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        PageObjectTest::TearDown();
        SetupLock = savedLock_;
        memset(SubXptAssign, 0, sizeof SubXptAssign);
        memset(XptSource, 0, sizeof XptSource);
        memset(XptAssign, 0, sizeof XptAssign);
    }
    static void t(const std::string& path, const std::string& value) { tally(path.c_str(), value.c_str()); }
    static void local(const char* path, const char* value = "*")
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg)value, 0, 0);
    }
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    // A row touch as the list reports it (the list marks the row first).
    static void listTouch(int list, int row)
    {
        LS_SetNowLine(list, row);
        SendMessage(LMSG_LISTSEL, list, row, 0, 0);
    }
    static std::vector<std::string> lines() { return EngSetupTest_Lines(); }
    static void lockPage(PageId id) { EngSetupTest_LockPage(id); }
    SetupLockRecord savedLock_;
};
