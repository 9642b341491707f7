// The first-generation Recall Thumbnail page against the real daemon and procsim: the page
// reached by its page-jump number (and by the folder generation's number) shows the pair and
// the lone still with its placeholder; the pair FM3&4 chosen by its button comes back from the
// switcher, and a still touched there is recalled onto FM3 and named on it after the echo.
#include <string>
#include <vector>

#include "core/device.h"
#include "core/netlink.h"
#include "draw/window_internal.h"
#include "e2e/road_fixture.h"
#include "gui/widgets/fm2_fixture.h"
#include "pages/fmem/fm1_pages.h"
#include "services/fmmodel.h"
#include "widgets/fm.h"

namespace {

constexpr PageId kThumb = 0x21110000;

class Kw4Fmem1 : public road::RoadTest {
protected:
    void SetUp() override
    {
        FM_ResetState();
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_Fmem1; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        ASSERT_NO_FATAL_FAILURE(openRoad(rows, {}));
        SYS_FmemV6 = 0;  // no folders
        // The model as the register reports build it.
        model_.reset(64);
        model_.reg("Mimage001", 0);
        model_.reg("Simage001", 0);
        model_.reg("Mlogo", 0);
    }
    void TearDown() override
    {
        road::RoadTest::TearDown();
        model_.clear();
        FM_ResetState();
    }
    std::string log() { return ReadFile(h_.root().at("/var/log2/Tessind.log")); }
    fm2fix::Model model_;
};

TEST_F(Kw4Fmem1, AStillTouchedOnTheChosenPairReachesProcsimAndItsEchoNamesTheOutput)
{
    ASSERT_EQ(CreatePage(win_field_page_id("2511")), 0);
    h_.pass(5);
    ASSERT_EQ(GL_NowPage, kThumb) << "the folder generation's number without folders";
    ASSERT_EQ(CreatePage(win_field_page_id("2111")), 0);
    h_.pass(5);
    ASSERT_EQ(GL_NowPage, kThumb);
    ASSERT_EQ(FM_GetRegMax(), 4);
    EXPECT_STREQ(FM_GetRegFilename(0), "Mimage001");
    EXPECT_STREQ(FM_GetRegFilename(1), "Simage001");
    EXPECT_STREQ(FM_GetRegFilename(2), "Mlogo");
    EXPECT_EQ(FM_GetRegID(3), -1) << "the placeholder of Slogo";

    road::sentText().clear();
    touch(448, 216);  // FM3&4
    ASSERT_TRUE(pump([] { return road::RoadTest::sent("put Frame Mem@Recall@Recall Thumbnail@Select#FM3&4"); }))
        << road::sentText();
    ASSERT_TRUE(pump([] { return FM_GetSelect() == 2; }, 8000)) << "the selection comes back from the switcher";
    h_.pass(20);

    road::sentText().clear();
    touch(110 + 260 + 10 + 60, 280 + 40);  // cell 2: Mlogo
    ASSERT_TRUE(pump([] { return road::RoadTest::sent("put Frame Mem@Recall@Recall Thumbnail@FM3#Mlogo"); }))
        << road::sentText();
    EXPECT_TRUE(Eventually(
        [&] { return log().find("put Frame Mem@Recall@Recall Thumbnail@FM3#Mlogo") != std::string::npos; }, 5000))
        << "the daemon received the recall";
    EXPECT_TRUE(pump([] { return FM_GetOutFilename(2) && !strcmp(FM_GetOutFilename(2), "Mlogo"); }, 8000))
        << "FM3 shows the name from the echo";
    // A placeholder cell sends nothing.
    road::sentText().clear();
    h_.pass(20);
    touch(110 + 390 + 10 + 60, 280 + 40);
    h_.pass(20);
    EXPECT_FALSE(road::RoadTest::sent("put Frame Mem@Recall@Recall Thumbnail@FM")) << road::sentText();
}

}  // namespace
