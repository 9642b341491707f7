// The set-up lock over every set-up page of the program: a page whose set-up menu entry the
// lock page offers (a configuration variant takes its page's entry) shows the lock once that
// entry is locked, and none of its buttons that stay touchable sends a setting.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/setupmenu.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/setupkit/engsetup_frame.h"
#include "support/buttons.h"
#include "tables/pagetable.h"
#include "widgets/bt.h"

using namespace wfix;

namespace {

std::string hex(PageId id)
{
    char b[16];
    snprintf(b, sizeof b, "%08X", id);
    return b;
}

bool isSetupPage(PageId id) { return id > 0x73100000u && id <= 0x736FFFFFu; }

// Lines that change a setting in the switcher or the panel.
bool isSetting(const std::string& line)
{
    for (const char* verb : {"put ", "set ", "default "})
        if (line.rfind(verb, 0) == 0)
            return true;
    return false;
}

// Buttons that only move to another page or choose what the knobs turn.
bool onlyMoves(int type)
{
    return type == BTT_JUMP || type == BTT_TAB || type == BTT_TENKEY || type == BTT_KEYBOARD ||
           type == BTT_POPUP || type == BTT_KNOB_TARGET;
}

class SetupLockPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        PageId bad = 0;
        ASSERT_GE(PageTable_Assemble(&bad), 1) << hex(bad);
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r)
            if (r->id != 0x00110000)
                rows.push_back(*r);
        keep(SetupLock);
        install(rows);
    }
    void TearDown() override
    {
        closeAll();
        for (int k = 0; k < SetupMenu_Max; ++k)
            SetupMenu[k].locked = 0;
        PageFixture::TearDown();
    }
    static void closeAll()
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        if (GetWindow())
            CloseWindow();
    }
    // Shows the page with its entry locked and the lock on; false when the page refuses.
    bool enterLocked(PageId page, int entry)
    {
        SetupLock.enabled = 1;
        SetupMenu[entry].locked = 1;
        Net_TestReset();
        const bool shown = CreatePage(page) == 0;
        h_.pass();
        return shown;
    }
};

TEST_F(SetupLockPages, EveryLockablePageShowsTheLockAndSendsNoSettingWhileLocked)
{
    std::vector<std::string> faults;
    int pages = 0, variants = 0;
    for (const PageRecord& r : table_) {
        if (r.id == PAGE_END || !isSetupPage(r.id))
            continue;
        const int entry = SetupMenu_EntryOf(r.id);
        if (entry < 0 || !SetupMenu[entry].lockable)
            continue;
        ++pages;
        if ((r.id & 0xFFFF) > 0x99)
            ++variants;
        if (!enterLocked(r.id, entry)) {
            printf("%s refused\n", hex(r.id).c_str());
            SetupMenu[entry].locked = 0;
            continue;
        }
        if (GL_NowPage != r.id) {
            // The page sent itself back (a device page whose port is not of its type).
            SetupMenu[entry].locked = 0;
            continue;
        }
        if (!EngSetup_Locked() || SetupLock_id != entry) {
            faults.push_back(hex(r.id) + " not locked with entry " + SetupMenu[entry].number);
            SetupMenu[entry].locked = 0;
            continue;
        }
        std::vector<int> ids;
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (!onlyMoves(Button[i].type))
                ids.push_back(Button[i].id);
        for (int id : ids) {
            if (GL_NowPage != r.id || !FindButton(id))
                enterLocked(r.id, entry);
            const ButtonRecord* b = FindButton(id);
            if (!b || b->enable != BTE_ENABLED)
                continue;
            Net_TestReset();
            touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
            h_.pass(2);
            for (const std::string& line : EngSetupTest_Lines())
                if (isSetting(line))
                    faults.push_back(hex(r.id) + " button " + std::to_string(id) + ": " + line);
            closeAll();
        }
        SetupMenu[entry].locked = 0;
    }
    std::string all;
    for (const auto& f : faults)
        all += f + "\n";
    EXPECT_EQ(all, "");
    EXPECT_GT(pages, 100);
    EXPECT_GT(variants, 0);
    printf("set-up lock: %d pages, %d of them variants\n", pages, variants);
}

}  // namespace
