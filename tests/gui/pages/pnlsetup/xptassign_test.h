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
#include "gui/page_fixture.h"
#include "pages/setupkit/xptmodel.h"
#include "widgets/ls.h"

class XptPageTest : public pagefix::PageFixture {
protected:
    void installGroups(std::initializer_list<const PageRecord*> groups)
    {
        install(pagefix::rowsOf(groups));
        keep(SetupLock);
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        leaveThenRestore();
        memset(SubXptAssign, 0, sizeof SubXptAssign);
        memset(XptSource, 0, sizeof XptSource);
        memset(XptAssign, 0, sizeof XptAssign);
    }
    static void t(const std::string& path, const std::string& value) { tally(path, value); }
    static void local(const char* path, const char* value = "*") { press(path, value); }
    static void knob(int id, int v) { turn(id, v); }
    static void listTouch(int list, int row) { touchRow(list, row); }
    static std::vector<std::string> lines() { return EngSetupTest_Lines(); }
    static void lockPage(PageId id) { EngSetupTest_LockPage(id); }
};
