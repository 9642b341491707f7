// The Device Interface page: its jumps and value buttons, the editor port buttons only on the
// newer menu CPU board, the setup lock on the value buttons alone, and the page drawn whole.
#include "pages/pnlsetup/devinterface.h"

#include <gtest/gtest.h>

#include <string>

#include "base/device.h"
#include "base/setupmenu.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"

using namespace wfix;

namespace {

class PnlDevInterfacePage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_PnlDevInterface; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        keep(SetupLock, SYS_RefPnlType);
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
    }
};

TEST_F(PnlDevInterfacePage, EditorPortButtonsOnlyOnTheNewerBoard)
{
    const struct {
        int panelType;
        bool shown;
    } cases[] = {{1, false}, {4, false}, {8, false}, {2, true}, {16, true}};
    for (const auto& c : cases) {
        SYS_RefPnlType = c.panelType;
        enter(DEVINTERFACE_PAGE);
        for (int id : {35, 36})
            EXPECT_EQ(BT_GetVisible(id) == BTE_CUTOFF, !c.shown) << c.panelType << " " << id;
        for (int id : {17, 18, 19, 33, 34, 37, 38})
            EXPECT_EQ(BT_GetVisible(id), BTE_ENABLED) << c.panelType << " " << id;
    }
}

TEST_F(PnlDevInterfacePage, SetupLockGreysTheValueButtonsButNotTheJumps)
{
    for (int panelType : {1, 2}) {
        SYS_RefPnlType = panelType;
        EngSetupTest_LockPage(DEVINTERFACE_PAGE);
        enter(DEVINTERFACE_PAGE);
        for (int id : {33, 34, 37, 38})
            EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
        for (int id : {35, 36})
            EXPECT_EQ(BT_GetVisible(id), panelType == 1 ? BTE_CUTOFF : BTE_DISABLED) << id;
        for (int id : {17, 18, 19})
            EXPECT_EQ(BT_GetVisible(id), BTE_ENABLED) << id;
    }
}

// The page drawn whole, checked by eye: the newer board with a lit value in each group.
TEST_F(PnlDevInterfacePage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    SYS_RefPnlType = 2;
    enter(DEVINTERFACE_PAGE);
    const std::string base = "Engineering Setup@Panel@Device Interface@";
    tally((base + "P-Bus Control").c_str(), "Timeline");
    tally((base + "Editor Port Assign").c_str(), "Serial Tally");
    tally((base + "Aux Bus Override Mode").c_str(), "Latch");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/pnlsetup/data/devinterface.png", 0, 0, 800, 600,
                                         "KW4_DEVIF_WRITE_REFERENCE"),
              0);
}

}  // namespace
