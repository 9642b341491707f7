// 10 Key Region Assign with the real programs: the page opened by its page number, button 3
// touched, "M/E2" picked and Set: procsim's panel receives the ten-key write of button 3 with
// its four region bytes, and its echo captions the button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "base/device.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/tenkey.h"
#include "widgets/bt.h"

using namespace road;

namespace {

constexpr const char* kWrite = "KW4_TENKEY_WRITE_REFERENCE";

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_PnlTenKey})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4TenKeyRoad : public RoadTest {
protected:
    void SetUp() override
    {
        TenKey_Reset();
        memset(BtnNo, 0, sizeof BtnNo);
        openRoad(rows(), {});
        deep_.reset(new shot::BoardDepthScreen);
    }
    void TearDown() override
    {
        deep_.reset();
        RoadTest::TearDown();
        TenKey_Reset();
        memset(BtnNo, 0, sizeof BtnNo);
        GL_WBT_Mode = 0;
    }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(Kw4TenKeyRoad, ASetReachesThePanelAndItsEchoCaptionsTheButton)
{
    const std::string path = "Engineering Setup@Panel@Config@10 Key Region Assign@Set@";
    // The start-up keeps the buttons' items subscribed.
    for (int n = 1; n <= 22; ++n)
        Net_SendCommandFormat("add %s%d", path.c_str(), n);
    // A panel of model type 1 whose compact key units hold no multi-function work pad: the ten
    // keys of the standard layout.
    ASSERT_NO_FATAL_FAILURE(readPanelModel(1));
    ASSERT_NO_FATAL_FAILURE(readKeyUnits());
    SendDummyTally("Page#7321.07");
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73210007u; })) << std::hex << GL_NowPage;
    EXPECT_TRUE(pump([&] { return sentText().find("read " + path + "22\n") != std::string::npos; })) << sentText();
    EXPECT_NE(sentText().find("put Engineering Setup@Panel@Config@10 Key Region Assign@Wbt#false\n"), std::string::npos);
    control_.received();

    const BtnRect& b3 = RegBtnRect[2];
    tap(b3.x1 + 10, b3.y1 + 10);
    ASSERT_TRUE(pump([] { return BtnNoSet == 2; }));
    SendMessage(LMSG_LISTSEL, 2, 2, 0, 0);  // "M/E2"
    tap(154, 216 + 88 * 3);                  // Set (button 49)
    ASSERT_NE(sentText().find("put " + path + "3#M/E2,No Assign,No Assign,No Assign\n"), std::string::npos)
        << sentText();
    // Aid 10, command 0x1030 with the write bit, button 3, then M/E2 (2) and three "No Assign".
    const std::string got = control_.receivedUntil("panel 00 04 00 09 00 0A 90 30 03 02 FF FF FF");
    EXPECT_NE(got.find("panel 00 04 00 09 00 0A 90 30 03 02 FF FF FF"), std::string::npos) << got;

    ASSERT_TRUE(pump([] { return BtnNo[2].code[0] == 2; })) << sentText();
    EXPECT_STREQ(BtnNo[2].short_name[0], "M/E\n  2");
    EXPECT_EQ(BtnNo[2].count, 1);
    h_.pass(3, 20);
    EXPECT_EQ(shot::compareWithReference("gui/pages/pnlsetup/data/tenkey_road.png", 0, 0, 800, 600, kWrite), 0);
}

}  // namespace
