// The DCU GPI set-up with the real programs: the page opened by its page-jump number shows the
// port procsim's panel assigns to a GPI input; an aux override set on the page reaches the panel
// as its write and comes back as the input's text; so does an output's key snapshot event set on
// GPI Output Assign, whose Test Fire reaches the panel as the DCU's fire; puts the rules refuse
// leave the panel's store as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "draw/window_internal.h"
#include "e2e/road_fixture.h"
#include "pages/dcusetup/gpiinassign.h"
#include "pages/dcusetup/gpioutassign.h"
#include "pages/pagegroups.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

const std::string kIn = "Engineering Setup@DCU@GPI Input Assign@";
const std::string kOut = "Engineering Setup@DCU@GPI Output Assign@";
const std::string kFire = "Engineering Setup@DCU@GPI Output Assign@Test Fire";
const std::string kPort = "Engineering Setup@DCU2@Input Config@";

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_DcuGpiInput, PageRows_DcuGpiOutput})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4DcuGpiInRoad : public RoadTest {
protected:
    // Port 7 of DCU2 feeds GPI input 3; GPI input 4 is a falling-edge key snapshot recall.
    void SetUp() override
    {
        openRoad(rows(), {"seed panel 00 04 00 06 00 0C A0 10 07 03",
                          "seed panel 00 04 00 0D 00 0C A1 00 04 03 01 00 11 00 02 03 13"});
    }
    // A button of the page's own places by its top left corner.
    void press(int x, int y) { tap(x + 42, y + 32); }
};

TEST_F(Kw4DcuGpiInRoad, AnAuxOverrideSetOnThePageReachesThePanelAndComesBack)
{
    GL_CreatePage = win_field_page_id("7352.00");
    ASSERT_TRUE(pump([] { return GL_NowPage == DCUGPIIN_PAGE; }));
    ASSERT_TRUE(pump([] { return strcmp(GPIInput[2].portText, "2-7") == 0; })) << GPIInput[2].portText;
    ASSERT_TRUE(pump([] { return strcmp(GPIInput[3].actionText, "M/E2 K3 SS 2 Rcl") == 0; }))
        << GPIInput[3].actionText;
    tap(150, 152);  // GPI input 3
    ASSERT_TRUE(pump([] { return DcuGpiNowline1 == 2; }));
    press(210, 360);  // SCU2
    press(112, 448);  // _RISING
    ASSERT_TRUE(pump([] { return strcmp(TmpGPIInput.target, "SCU2") == 0 && DcuActNowNum == 113; }));
    NB_SendValue2(2, 112);  // "Aux ? O'ride Src ?"
    ASSERT_TRUE(pump([] { return DcuGpiInNowKnob == nb_engsetup_dcu_gpiinputassign_aux; }));
    NB_SendValue2(4, 5);
    NB_SendValue2(5, 17);
    ASSERT_TRUE(pump([] { return strcmp(TmpGPIInput.src, "0x0011") == 0 && strcmp(TmpGPIInput.aux, "0x0005") == 0; }));
    control_.received();
    press(602, 360);  // Action Set
    EXPECT_TRUE(pump([] { return sent("put " + kIn + "3#0x02,0x02,0x001D,0x0011,0x0605"); })) << sentText();
    const std::string want = "panel 00 04 00 0D 00 0C A1 00 03 02 02 00 1D 00 11 06 05";
    const std::string got = control_.receivedUntil(want);
    EXPECT_NE(got.find(want), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return strcmp(GPIInput[2].actionText, "Aux 5 O'ride Src 17") == 0; }))
        << GPIInput[2].actionText;
    EXPECT_STREQ(LS_GetData(1, 3, 2), "Aux 5 O'ride Src 17");
    EXPECT_STREQ(LS_GetData(1, 2, 2), "SCU2");

    // Output 4: SCU1's M/E2 K3 snapshot recall 2 on a rising edge, 10 frames wide at F2.
    GL_CreatePage = win_field_page_id("7354.00");
    ASSERT_TRUE(pump([] { return GL_NowPage == DCUGPIOUT_PAGE; }));
    NB_SendValue2(1, 4);
    ASSERT_TRUE(pump([] { return DcuGpiOutNowline1 == 3; }));
    press(112, 272);  // SCU1
    press(112, 448);  // _RISING
    ASSERT_TRUE(pump([] { return strcmp(TmpGPIOutput.source, "SCU1") == 0 && DcuOutActNowNum == 18; }));
    NB_SendValue2(2, 7);  // "M/E2 K3 SS ? Rcl"
    ASSERT_TRUE(pump([] { return DcuGpiOutNowKnob == nb_engsetup_dcu_gpioutputassign_scu_notst_ss; }));
    NB_SendValue2(3, 10);
    NB_SendValue2(4, 2);
    NB_SendValue2(5, 2);
    ASSERT_TRUE(pump([] { return strcmp(TmpGPIOutput.value, "0x0002") == 0 && strcmp(TmpGPIOutput.timing, "F2") == 0; }));
    control_.received();
    press(602, 360);  // Action Set
    EXPECT_TRUE(pump([] { return sent("put " + kOut + "4#0x02,0x01,0x0011,0x0002,0x0A,0x01,0x0313"); }))
        << sentText();
    const std::string set = "00 0C A5 00 04 02 01 00 11 00 02 00 0A 00 01 03 13";
    const std::string wrote = control_.receivedUntil(set);
    EXPECT_NE(wrote.find(set), std::string::npos) << wrote;
    EXPECT_TRUE(pump([] { return strcmp(GPIOutput[3].actionText, "M/E2 K3 SS 2 Rcl") == 0; }))
        << GPIOutput[3].actionText;
    EXPECT_STREQ(LS_GetData(1, 4, 3), "_RISING");
    EXPECT_STREQ(LS_GetData(1, 5, 3), "F2");
    EXPECT_STREQ(LS_GetData(1, 6, 3), "10");
    control_.received();
    press(602, 448);  // Test Fire
    const std::string fire = "panel 00 04 00 06 00 0B 80 05 02 04";
    const std::string fired = control_.receivedUntil(fire);
    EXPECT_NE(fired.find(fire), std::string::npos) << fired;
}

TEST_F(Kw4DcuGpiInRoad, ATestFireReachesThePanelAndRefusedPutsChangeNothing)
{
    ASSERT_GE(observer(kIn + "4"), 0);
    ASSERT_NE(lastLineUntil(kIn + "4#0x03,0x01,0x0011,0x0002,0x0313"), "");
    control_.received();
    SendAll(watch_, "put " + kIn + "4#2,0,1,0,0\n");      // region 0: refused
    SendAll(watch_, "put " + kIn + "4#3,5,11,2,313\n");   // target 5: refused
    SendAll(watch_, "put " + kPort + "7#0x80\n");         // the panel's own code
    SendAll(watch_, "put " + kFire + "#51\n");            // no output 51
    SendAll(watch_, "put " + kFire + "#7\n");
    const std::string fire = "panel 00 04 00 06 00 0B 80 05 02 07";
    const std::string got = control_.receivedUntil(fire);
    EXPECT_NE(got.find(fire), std::string::npos) << got;
    EXPECT_EQ(got.find("A1 00"), std::string::npos) << got;
    EXPECT_EQ(got.find("A0 10"), std::string::npos) << got;
    EXPECT_EQ(got.find("80 05 02 33"), std::string::npos) << got;
    // The panel still holds both items.
    SendAll(watch_, "get " + kIn + "4\n");
    EXPECT_NE(lastLineUntil(kIn + "4#0x03,0x01,0x0011,0x0002,0x0313"), "");
    ASSERT_GE(observer(kPort + "7"), 0);
    EXPECT_NE(lastLineUntil(kPort + "7#0x03"), "");
}

}  // namespace
