// The Still Recall page against the real daemon and procsim: the page reached by the page-jump
// number shows the stills of folder 0 as cards, a still touched with FM2 selected is recalled
// onto FM2 through the daemon to procsim, and the PROC2 pane takes the name from the echo.
#include <string>
#include <vector>

#include "core/device.h"
#include "core/netlink.h"
#include "draw/window_internal.h"
#include "e2e/road_fixture.h"
#include "gui/widgets/fm2_fixture.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_pages.h"
#include "services/fmmodel.h"
#include "widgets/fm2.h"

namespace {

constexpr PageId kRecall = 0x25110000;

class Kw4Fmem2 : public road::RoadTest {
protected:
    void SetUp() override
    {
        FM2_ResetState();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_Fmem2; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        ASSERT_NO_FATAL_FAILURE(openRoad(rows, {}));
        // The switcher reports the folder generation.
        SYS_FmemV6 = 1;
        // The model as the register reports build it (procsim's stills LOGO and BARS of
        // folder 0): its status replies do not yet meet the model's reading of them.
        model_.reset(64);
        model_.still("BARS");
        model_.still("LOGO");
        model_.still("PAIR1", 0, true, true);
    }
    void TearDown() override
    {
        road::RoadTest::TearDown();
        FM2_DestoryFileAreaALL();
        FM2_DestoryFolderAreaALL();
        model_.clear();
        FM2_ResetState();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        SYS_FmemV6 = 0;
    }
    std::string log() { return ReadFile(h_.root().at("/var/log2/Tessind.log")); }
    static FmFileList* list() { return Fm2Page.File_area ? Fm2Page.File_area->list : nullptr; }
    fm2fix::Model model_;
};

TEST_F(Kw4Fmem2, AStillTouchedAndRecalledReachesProcsimAndItsEchoNamesThePane)
{
    ASSERT_EQ(CreatePage(win_field_page_id("2511")), 0);
    h_.pass(5);
    ASSERT_EQ(GL_NowPage, kRecall);
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(list()->count, 3) << "BARS, LOGO and PAIR1 of folder 0";

    touch(110 + 132 + 20, 150 + 20);  // PROC2: FM2
    h_.pass(20);
    ASSERT_EQ(FM2_GetSelect(), 1);
    int cell = -1;
    for (int i = 0; i < list()->count; ++i)
        if (!strcmp(FM2_GetFileListName(list(), i), "LOGO"))
            cell = i;
    ASSERT_GE(cell, 0);
    touch(110 + 80 * cell + 30, 327 + 20);
    h_.pass(20);
    road::sentText().clear();
    touch(640, 480);  // Recall
    ASSERT_TRUE(pump([] { return road::RoadTest::sent("put Frame Mem@Recall@Recall Thumbnail@FM2#MLOGO"); }))
        << road::sentText();
    EXPECT_TRUE(Eventually(
        [&] { return log().find("put Frame Mem@Recall@Recall Thumbnail@FM2#MLOGO") != std::string::npos; }, 5000))
        << "the daemon received the recall";
    EXPECT_TRUE(pump([] { return !strcmp(FM2_GetOutRecord(1)->name, "MLOGO"); }, 8000))
        << "the PROC2 pane shows the name from the echo; it shows \"" << FM2_GetOutRecord(1)->name << "\"";

    // The Pair button goes to the daemon; its echo turns the pair on, the list keeps the pair
    // and the recall goes to FM1 with the main name.
    touch(640, 200);
    ASSERT_TRUE(pump([] { return FM2_IsPair() == 1; }, 8000)) << road::sentText();
    h_.pass(20);
    ASSERT_EQ(list()->count, 1);
    road::sentText().clear();
    touch(640, 480);
    EXPECT_TRUE(pump([] { return road::RoadTest::sent("put Frame Mem@Recall@Recall Thumbnail@FM1#MPAIR1"); }))
        << road::sentText();

    // Direct Recall asks the operation set-up data; the page changes only on its tally.
    road::sentText().clear();
    touch(640, 410);
    ASSERT_TRUE(pump([] { return road::RoadTest::sent("put Info@Operation Setup Data@Direct Recall#true"); }))
        << road::sentText();
}

}  // namespace
