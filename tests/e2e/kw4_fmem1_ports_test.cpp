// The first-generation Recall Thumbnail page against the real daemon and procsim: the page
// reached by its page-jump number (and by the folder generation's number) shows the pair and
// the lone still with its placeholder; the pair FM3&4 chosen by its button comes back from the
// switcher, and a still touched there is recalled onto FM3 and named on it after the echo. A
// frozen picture stored as "my pic" reaches procsim as the thumbnail delete, then the store.
#include <sstream>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "app/startup.h"
#include "app/tally.h"
#include "draw/window.h"
#include "draw/window_internal.h"
#include "gui/pages/effect/effect_windows.h"
#include "e2e/road_fixture.h"
#include "pages/fmem/fm1_pages.h"
#include "services/fmmodel.h"
#include "widgets/bt.h"
#include "widgets/fm.h"

namespace {

constexpr PageId kThumb = 0x21110000;

class Kw4Fmem1 : public road::RoadTest {
protected:
    void SetUp() override
    {
        FM_ResetState();
        // kw4 starts without a frame-memory table: the start's reads below build it.
        FMCtrl_Quit();
        FMCtrl_InitClipStillList();
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_Fmem1; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        // The daemon at its trace level: the tests read the lines it received in its log.
        savedStoreFree_ = SYS_StoreFree;
        ASSERT_NO_FATAL_FAILURE(openRoad(rows, {}, "LogInitLevel=0\n"));
        // The switcher's frame memory: the pair image001 (main and key) in registers 0 and 1,
        // the lone main still logo in register 2.
        for (const char* line : {"fmem clear", "fmem still 0 Mimage001", "fmem still 1 Simage001", "fmem still 2 Mlogo"})
            ASSERT_EQ(control_.send(line), "ok\n") << line;
        // My switcher of the first generation: no folders. Its start reads the register count
        // first, then subscribes the register statuses, whose stored registers kw4 asks the
        // names of.
        ASSERT_NO_FATAL_FAILURE(readFrameMemoryGeneration(false));
        ASSERT_TRUE(pump([] { return SYS_FmemRegMax == 200; })) << "registers " << SYS_FmemRegMax;
        InitialCommand1();
        ASSERT_TRUE(pump([] { return holds({"Mimage001", "Simage001", "Mlogo"}); }))
            << "registers " << SYS_FmemRegMax << " stills " << Still_num << "\n" << road::sentText();
    }
    void TearDown() override
    {
        road::RoadTest::TearDown();
        SYS_StoreFree = savedStoreFree_;
        // The table the start built goes with this road.
        FMCtrl_InitClipStillList();
        FMCtrl_Quit();
        FM_ResetState();
    }
    // kw4's table holds these stored registers from register 0 on, and no other.
    static bool holds(std::vector<std::string> names)
    {
        if (!FmemReg)
            return false;
        for (int i = 0; i < SYS_FmemRegMax; ++i) {
            const bool want = i < (int)names.size();
            if (FmemReg[i].stored != (want ? 1 : 0) || (want && names[i] != FmemReg[i].name))
                return false;
        }
        return true;
    }
    std::string log() { return ReadFile(h_.root().at("/var/log2/Tessind.log")); }
    int savedStoreFree_ = 0;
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
    ASSERT_TRUE(pump([] { return FM_GetSelect() == 2; }, kEventWaitMs)) << "the selection comes back from the switcher";
    h_.pass(20);

    road::sentText().clear();
    touch(110 + 260 + 10 + 60, 280 + 40);  // cell 2: Mlogo
    ASSERT_TRUE(pump([] { return road::RoadTest::sent("put Frame Mem@Recall@Recall Thumbnail@FM3#Mlogo"); }))
        << road::sentText();
    EXPECT_TRUE(Eventually(
        [&] { return log().find("put Frame Mem@Recall@Recall Thumbnail@FM3#Mlogo") != std::string::npos; }, kEventWaitMs))
        << "the daemon received the recall";
    EXPECT_TRUE(pump([] { return FM_GetOutFilename(2) && !strcmp(FM_GetOutFilename(2), "Mlogo"); }, kEventWaitMs))
        << "FM3 shows the name from the echo";
    // A placeholder cell sends nothing.
    road::sentText().clear();
    h_.pass(20);
    touch(110 + 390 + 10 + 60, 280 + 40);
    h_.pass(20);
    EXPECT_FALSE(road::RoadTest::sent("put Frame Mem@Recall@Recall Thumbnail@FM")) << road::sentText();
}

TEST_F(Kw4Fmem1, AFreezeStoredAsMyPicReachesProcsimAsTheDeleteThenTheStore)
{
    ASSERT_EQ(effwin::jump(h_, "2121"), 0);
    ASSERT_EQ(GL_NowPage, 0x21210000u);
    pumpFor(300);
    // The free registers come from the switcher's status tally the program's start subscribed:
    // its 200 registers less the three stills it holds.
    ASSERT_TRUE(pump([] { return SYS_StoreFree == 197; })) << "free registers " << SYS_StoreFree;
    // Freeze Enable, then Frame: each waits for its echo through the daemon.
    touch(150, 300);
    ASSERT_TRUE(pump([] { return BT_GetVisible(49) == BTE_ENABLED; }, kEventWaitMs)) << road::sentText();
    touch(150, 480);
    ASSERT_TRUE(pump([] { return BT_GetVisible(53) == BTE_ENABLED; }, kEventWaitMs)) << road::sentText();
    control_.receivedUntil("\n\n", 50);
    road::sentText().clear();
    touch(540, 480);  // Store
    h_.pass(3);
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    effwin::type("my pic");
    ASSERT_TRUE(pump([] { return road::RoadTest::sent("put Frame Mem@Edit@Freeze@StoreV3#Mmy_pic,0,0"); }))
        << road::sentText();
    const std::string& t = road::sentText();
    ASSERT_NE(t.find("put Frame Mem@File@Delete Thumbnail@Single#Mmy_pic\n"), std::string::npos) << t;
    EXPECT_LT(t.find("put Frame Mem@File@Delete Thumbnail@Single#Mmy_pic\n"),
              t.find("put Frame Mem@Edit@Freeze@StoreV3#Mmy_pic,0,0\n"))
        << t;
    EXPECT_EQ(t.find("KW4WAIT"), std::string::npos) << "the pause between them is kw4's own: " << t;
    // procsim gets both writes with the name's bytes: the delete first, then the store.
    std::string got;
    const std::string name = "4D 6D 79 5F 70 69 63";
    auto writes = [&] {
        std::vector<std::string> out;
        std::istringstream in(got);
        for (std::string l; std::getline(in, l);)
            if (l.find(name) != std::string::npos)
                out.push_back(l);
        return out;
    };
    EXPECT_TRUE(pump([&] {
        got += control_.receivedUntil("\n\n", 20);
        return writes().size() >= 2;
    })) << got;
    const std::vector<std::string> w = writes();
    ASSERT_GE(w.size(), 2u) << got;
    EXPECT_EQ(w[0].find(" 81 81 "), std::string::npos) << "the delete first: " << w[0];
    EXPECT_NE(w[1].find(" 81 81 00 " + name), std::string::npos) << "then the store: " << w[1];
}

}  // namespace
