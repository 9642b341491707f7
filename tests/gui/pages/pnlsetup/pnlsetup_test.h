#pragma once
// What the panel set-up page tests share: the pages of the group on the set-up frame, the
// bank rows as the list shows them, and the M/E configuration and lock state they change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "gui/page_fixture.h"
#include "gui/pages/page_jump.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "pages/pnlsetup/config.h"
#include "pages/pnlsetup/inhibit.h"
#include "pages/pnlsetup/modules_xpt.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/buttons.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

class PanelSetupPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_PanelConfig, PageRows_PanelModules, PageRows_PanelInhibit,
                                        PageRows_EngSetupFrame}));
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        // The bank rows' tallies reach the program's own M/E state too.
        keep(SetupLock, GL_MEConfigType, SYS_MEOperation, GL_MEAssign, GL_MainSubAssign, SYS_RefSwrType,
             SYS_TargetSwrType, SYS_RefPnlType, SYS_PnlMFFP, GL_AllPageDisplayMode);
        GL_AllPageDisplayMode = 0;
        SYS_RefSwrType = 64;
        SYS_TargetSwrType = 64;
        for (int& t : GL_MEConfigType)
            t = 0;
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
    }
    // A row touch as the list reports it (the list marks the row first).
    static void select(int row, int column = 0) { touchRow(1, row, column); }
    static void knob(int value) { turn(1, value); }
    static void touch(int list, int row) { touchRow(list, row); }
    static std::string cell(int list, int column, int row)
    {
        const char* t = LS_GetData(list, column, row);
        return t ? t : "(null)";
    }
    // The first columns of a row of any list, "|" between them.
    static std::string row(int list, int r, int columns)
    {
        std::string s;
        for (int c = 0; c < columns; ++c)
            s += (c ? "|" : "") + cell(list, c, r);
        return s;
    }
    // The live knob with this place, null when the column lacks it.
    static const KnobRecord* knobOf(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if ((Knob[i].id & 15) == id)
                return &Knob[i];
        return nullptr;
    }
    static std::string cells(int row, int columns)
    {
        std::string s;
        for (int c = 0; c < columns; ++c) {
            const char* t = LS_GetData(1, c, row);
            s += std::string(c ? "|" : "") + (t ? t : "(null)");
        }
        return s;
    }
    static int status(int column, int row) { return List[0].status[row][column]; }
    static std::vector<std::string> lines(const std::string& marker) { return wfix::queued(marker); }
    static void lock(PageId id)
    {
        SetupLock.enabled = 1;
        for (int k = 0; k < SetupMenu_Max; ++k)
            if (SetupMenu[k].id == id)
                SetupMenu[k].locked = 1;
    }
    static bool grey(int id) { return BT_GetVisible(id) == BTE_DISABLED; }
    // Each page locked and entered: the buttons that grey and those that stay.
    struct LockCase {
        PageId page;
        std::vector<int> grey, free;
    };
    void expectLocked(const std::vector<LockCase>& cases)
    {
        for (const LockCase& c : cases) {
            lock(c.page);
            enter(c.page);
            for (int id : c.grey)
                EXPECT_TRUE(grey(id)) << std::hex << c.page << std::dec << " " << id;
            for (int id : c.free)
                EXPECT_FALSE(grey(id)) << std::hex << c.page << std::dec << " " << id;
        }
    }
    // The whole screen after a few passes against the reference data/<name>.png (written anew
    // with writeEnv set): the pixels that differ.
    long drawnLike(const std::string& name, const char* writeEnv)
    {
        h_.pass(5);
        return shot::compareWithReference("gui/pages/pnlsetup/data/" + name + ".png", 0, 0, 800, 600, writeEnv);
    }
    // A touch on a jump button of a page reaches its target.
    struct JumpCase {
        PageId from;
        int button;
        PageId to;
    };
    void expectJumps(const std::vector<JumpCase>& cases)
    {
        for (const JumpCase& c : cases) {
            enter(c.from);
            const ButtonRecord* b = FindButton(c.button);
            ASSERT_NE(b, nullptr) << c.button;
            pagejump::click(h_, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
            EXPECT_EQ(GL_NowPage, c.to) << std::hex << c.from;
        }
    }
};
