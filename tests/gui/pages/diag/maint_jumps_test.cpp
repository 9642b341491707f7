// The hidden maintenance pages of the program's page table: Main's buttons open each of them,
// and the page-jump window opens every one by its number (the guarded numbers on the third
// entry within one opening).
#include <gtest/gtest.h>

#include "app/page.h"
#include "draw/window.h"
#include "gui/pages/diag/maint_fixture.h"
#include "gui/pages/page_jump.h"
#include "support/buttons.h"
#include "tables/pagetable.h"
#include "widgets/bt.h"

namespace {

constexpr PageId kMain = 0x63190000, kLatest = 0x63190001, kBoards = 0x63190002, kPsu = 0x63190003,
                 kFan = 0x63190004, kConfig = 0x63190009, kNotAvailable = 0x63191000;

class MaintJumpTest : public maintfix::MaintPageTest {
protected:
    // The number entered as often as it takes (the guarded ones open on the third entry).
    void jump(const char* number)
    {
        for (int entry = 0; entry < 3 && (entry == 0 || GetWindow() == WIN_PAGEJUMP); ++entry)
            pagejump::jump(h_, number);
        h_.pass(2);
        EXPECT_EQ(GetWindow(), 0) << number;
    }
    void touchButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        pagejump::click(h_, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
};

}  // namespace

TEST_F(MaintJumpTest, EveryMaintenancePageIsInTheTableAndOpensByItsNumber)
{
    install({16, -1, 2, 1});
    for (PageId id : {kMain, kLatest, kBoards, kPsu, kFan, kConfig, kNotAvailable}) {
        bool found = false;
        for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r)
            found = found || r->id == id;
        EXPECT_TRUE(found) << std::hex << id;
        for (const PageId* n = PageTable_NotYetBuilt; *n; ++n)
            EXPECT_NE(*n, id) << std::hex << id;
    }
    struct Case {
        const char* number;
        PageId page;
    } cases[] = {{"6319", kMain},   {"6319.1", kLatest}, {"6319.2", kBoards},
                 {"6319.3", kPsu},  {"6319.4", kFan},    {"6319.9", kConfig}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        CreatePage(0x00110000);
        h_.pass(2);
        jump(c.number);
        EXPECT_EQ(GL_NowPage, c.page);
    }
    // An installation without a maintenance model gets the variant page for Main's number.
    install({1, -1, -1, 1});
    CreatePage(0x00110000);
    h_.pass(2);
    jump("6319");
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->id, kNotAvailable);
}

TEST_F(MaintJumpTest, MainsButtonsOpenTheListsLatestErrorAndBoardConfig)
{
    install({16, -1, 2, 1});
    struct Case {
        int button;
        PageId page;
    } cases[] = {{17, kBoards}, {18, kPsu}, {19, kFan}, {53, kLatest}, {54, kConfig}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CreatePage(kMain);
        h_.pass(2);
        ASSERT_EQ(GL_NowPage, kMain);
        touchButton(c.button);
        EXPECT_EQ(GL_NowPage, c.page);
    }
}
