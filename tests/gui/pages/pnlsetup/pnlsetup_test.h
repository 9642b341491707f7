#pragma once
// What the panel set-up page tests share: the pages of the group on the set-up frame, the
// bank rows as the list shows them, and the M/E configuration and lock state they change.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "gui/pages/page_jump.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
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

class PanelSetupPages : public wfix::PageObjectTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* group : {PageRows_PanelConfig, PageRows_PanelModules, PageRows_PanelInhibit,
                                        PageRows_EngSetupFrame})
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        savedLock_ = SetupLock;
        memcpy(meConfig_, GL_MEConfigType, sizeof meConfig_);
        // The bank rows' tallies reach the program's own M/E state too.
        memcpy(meOperation_, SYS_MEOperation, sizeof meOperation_);
        memcpy(meAssign_, GL_MEAssign, sizeof meAssign_);
        memcpy(mainSub_, GL_MainSubAssign, sizeof mainSub_);
        refSwr_ = SYS_RefSwrType;
        targetSwr_ = SYS_TargetSwrType;
        refPnl_ = SYS_RefPnlType;
        mffp_ = SYS_PnlMFFP;
        allPages_ = GL_AllPageDisplayMode;
        GL_AllPageDisplayMode = 0;
        SYS_RefSwrType = 64;
        SYS_TargetSwrType = 64;
        for (int& t : GL_MEConfigType)
            t = 0;
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        SetupLock = savedLock_;
        memcpy(GL_MEConfigType, meConfig_, sizeof meConfig_);
        memcpy(SYS_MEOperation, meOperation_, sizeof meOperation_);
        memcpy(GL_MEAssign, meAssign_, sizeof meAssign_);
        memcpy(GL_MainSubAssign, mainSub_, sizeof mainSub_);
        SYS_RefSwrType = refSwr_;
        SYS_TargetSwrType = targetSwr_;
        SYS_RefPnlType = refPnl_;
        SYS_PnlMFFP = mffp_;
        GL_AllPageDisplayMode = allPages_;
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
    // A row touch as the list reports it (the list marks the row first).
    static void select(int row, int column = 0)
    {
        LS_SetNowLine(1, row);
        SendMessage(LMSG_LISTSEL, 1, row, column, 0);
    }
    static void knob(int value) { SendMessage(LMSG_KNOBVAR, 1, value, 0, 0); }
    static void turn(int id, int value) { SendMessage(LMSG_KNOBVAR, id, value, 0, 0); }
    // A touch on a row of any list, as the list reports it.
    static void touch(int list, int row)
    {
        LS_SetNowLine(list, row);
        SendMessage(LMSG_LISTSEL, list, row, 0, 0);
    }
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

    SetupLockRecord savedLock_;
    int meConfig_[4], meOperation_[4], meAssign_[4], mainSub_[4];
    int refSwr_, targetSwr_, refPnl_, mffp_, allPages_;
};
