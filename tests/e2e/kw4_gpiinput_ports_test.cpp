// The panel's GPI set-up with the real programs: a port's assignment reaches the GPI Input page
// from procsim's panel, an aux override changed on the page and set reaches the panel as its
// write and comes back as the port's text; a test fire reaches the panel and changes nothing;
// a put the rules refuse leaves the panel's store as it was. An output assignment set on the GPI
// Output page and a low level action set on an H/L Set page reach the panel the same way.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/devinterface.h"
#include "pages/pnlsetup/gpiinput.h"
#include "pages/pnlsetup/gpiinput_hlset.h"
#include "pages/pnlsetup/gpioutput.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

const std::string kIn = "Engineering Setup@Panel@Device Interface@GPI Input@";
const std::string kFire = "Engineering Setup@Panel@Device Interface@GPI Output@Test Fire";

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups :
         {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_PnlDevInterface, PageRows_PnlGpiInput,
          PageRows_PnlGpiInputHL, PageRows_PnlGpiOutput})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4GpiInputRoad : public RoadTest {
protected:
    // Input port 3 of procsim's panel: rising edge, aux override of bus 3 to source 7; input
    // port 4: level, the system aspect 16:9 at high and 4:3 at low; input port 5: level, the
    // system format 1080i/50 at high and 1080i/59.94 at low; output port 2: KF Run on a
    // rising edge, 60 fields wide, no timing.
    void SetUp() override
    {
        openRoad(rows(), {"seed panel 00 04 00 0C 00 0A 90 0D 03 02 00 1D 00 07 06 03",
                          "seed panel 00 04 00 0C 00 0A 90 0D 04 01 10 04 10 03 F0 01",
                          "seed panel 00 04 00 0C 00 0A 90 0D 05 01 10 87 10 88 F0 01",
                          "seed panel 00 04 00 10 00 0A 90 0E 02 02 00 09 00 00 00 3C 00 02 00 00"});
    }
    void press(int id) { tap(154 + 98 * ((id - 1) % 16), 216 + 88 * ((id - 1) / 16)); }
};

TEST_F(Kw4GpiInputRoad, AnAuxOverrideSetOnThePageReachesThePanelAndComesBack)
{
    GL_CreatePage = GPIINPUT_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == GPIINPUT_PAGE; }));
    ASSERT_TRUE(pump([] { return strcmp(PnlGpiIn[2].display, "Aux 3 O'ride Src 7") == 0; })) << PnlGpiIn[2].display;
    EXPECT_STREQ(LS_GetData(1, 2, 2), "_RISING");
    tap(150, 152);  // port 3
    ASSERT_TRUE(pump([] { return PnlGpiInNowLine1 == 2 && TmpPnlGpiIn.source == 7; }));
    NB_SendValue2(5, 12);
    ASSERT_TRUE(pump([] { return TmpPnlGpiIn.source == 12; }));
    control_.received();
    press(38);  // Action Set
    EXPECT_TRUE(sent("put " + kIn + "3#0x02,0x001D,0x000C,0x0603")) << sentText();
    const std::string want = "panel 00 04 00 0C 00 0A 90 0D 03 02 00 1D 00 0C 06 03";
    const std::string got = control_.receivedUntil(want);
    EXPECT_NE(got.find(want), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return strcmp(PnlGpiIn[2].display, "Aux 3 O'ride Src 12") == 0; })) << PnlGpiIn[2].display;
    EXPECT_STREQ(LS_GetData(1, 1, 2), "Aux 3 O'ride Src 12");
}

TEST_F(Kw4GpiInputRoad, ATestFireReachesThePanelAndARefusedPutChangesNothing)
{
    ASSERT_GE(observer(kIn + "3"), 0);
    ASSERT_NE(lastLineUntil(kIn + "3#0x02,0x001d,0x0007,0x0603"), "");
    control_.received();
    SendAll(watch_, "put " + kIn + "3#0,1,0,119\n");       // region 119: refused
    SendAll(watch_, "put " + kIn + "3#2,1D,51,601\n");     // source 81: refused
    SendAll(watch_, "put " + kFire + "#9\n");              // no output 9
    SendAll(watch_, "add " + kFire + "\n");                // no fire
    SendAll(watch_, "put " + kFire + "#8\n");
    const std::string fire = "panel 00 04 00 06 00 0B 80 05 01 08";
    const std::string got = control_.receivedUntil(fire);
    EXPECT_NE(got.find(fire), std::string::npos) << got;
    EXPECT_EQ(got.find("90 0D"), std::string::npos) << got;
    EXPECT_EQ(got.find("80 05 01 09"), std::string::npos) << got;
    EXPECT_EQ(got.find(fire), got.rfind(fire)) << got;
    // The panel still holds the port's assignment.
    SendAll(watch_, "get " + kIn + "3\n");
    EXPECT_NE(lastLineUntil(kIn + "3#0x02,0x001d,0x0007,0x0603"), "");
}

TEST_F(Kw4GpiInputRoad, AnOutputAssignmentSetOnThePageReachesThePanelAndComesBack)
{
    GL_CreatePage = GPIOUTPUT_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == GPIOUTPUT_PAGE; }));
    ASSERT_TRUE(pump([] { return strcmp(PnlGpiOut[1].display, "KF Run") == 0; })) << PnlGpiOut[1].display;
    EXPECT_STREQ(LS_GetData(1, 2, 1), "_RISING");
    EXPECT_STREQ(LS_GetData(1, 4, 1), "60");
    NB_SendValue2(1, 2);
    ASSERT_TRUE(pump([] { return PnlGpiOutNowLine1 == 1 && strcmp(TmpPnlGpiOut.width, "60") == 0; }));
    NB_SendValue2(3, 30);
    ASSERT_TRUE(pump([] { return strcmp(TmpPnlGpiOut.width, "30") == 0; }));
    control_.received();
    press(38);  // Action Set
    EXPECT_TRUE(sent("put Engineering Setup@Panel@Device Interface@GPI Output@2#0x02,0x0009,0x0000,0x001E,0x0002,0x0000"))
        << sentText();
    const std::string want = "90 0E 02 02 00 09 00 00 00 1E 00 02 00 00";
    const std::string got = control_.receivedUntil(want);
    EXPECT_NE(got.find(want), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return strcmp(PnlGpiOut[1].width, "30") == 0; })) << PnlGpiOut[1].width;
    EXPECT_STREQ(LS_GetData(1, 4, 1), "30");
}

TEST_F(Kw4GpiInputRoad, ALowLevelActionSetOnTheHLSetPageReachesThePanel)
{
    GL_CreatePage = GPIINPUT_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == GPIINPUT_PAGE; }));
    ASSERT_TRUE(pump([] { return strcmp(PnlGpiIn[3].display, "System Aspect") == 0; })) << PnlGpiIn[3].display;
    NB_SendValue2(1, 4);
    ASSERT_TRUE(pump([] { return PnlGpiInNowLine1 == 3; }));
    press(54);  // H/L Set
    ASSERT_TRUE(pump([] { return GL_NowPage == GPIINPUT_HL_PAGE; }));
    ASSERT_TRUE(pump([] { return LS_GetNData(4) == 2; }));
    EXPECT_STREQ(LS_GetData(2, 1, 0), "16:9");
    EXPECT_STREQ(LS_GetData(3, 1, 0), "4:3");
    NB_SendValue2(1, 2);  // "16:9"
    ASSERT_TRUE(pump([] { return LS_GetNowLine(4) == 1; }));
    control_.received();
    press(50);  // L Set
    EXPECT_TRUE(sent("put " + kIn + "4#0x01,0x1003,0x1004,0xF001")) << sentText();
    const std::string want = "90 0D 04 01 10 03 10 04 F0 01";
    const std::string got = control_.receivedUntil(want);
    EXPECT_NE(got.find(want), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return strcmp(LS_GetData(2, 1, 0), "4:3") == 0; })) << LS_GetData(2, 1, 0);
    EXPECT_STREQ(LS_GetData(3, 1, 0), "16:9");
}

TEST_F(Kw4GpiInputRoad, AConverterFormatSetOnTheHLSetPageReachesThePanelAndComesBack)
{
    GL_CreatePage = GPIINPUT_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == GPIINPUT_PAGE; }));
    ASSERT_TRUE(pump([] { return strcmp(PnlGpiIn[4].display, "System Format") == 0; })) << PnlGpiIn[4].display;
    NB_SendValue2(1, 5);
    ASSERT_TRUE(pump([] { return PnlGpiInNowLine1 == 4; }));
    GL_CreatePage = GPIINPUT_HL_PAGE_128;
    ASSERT_TRUE(pump([] { return GL_NowPage == GPIINPUT_HL_PAGE_128; }));
    ASSERT_TRUE(pump([] { return LS_GetNData(4) > 0 && strcmp(LS_GetData(2, 1, 0), "1080i/50") == 0; }));
    int row = -1;
    for (int i = 0; i < LS_GetNData(4); ++i)
        if (strcmp(LS_GetData(4, 1, i), "720P/50") == 0)
            row = i;
    ASSERT_GE(row, 0);
    NB_SendValue2(1, row + 1);
    ASSERT_TRUE(pump([&] { return LS_GetNowLine(4) == row; }));
    control_.received();
    press(51);  // FC Input1-8 H Set
    EXPECT_TRUE(sent("put Engineering Setup@Panel@Device Interface@FC Format Assign@FC1@5#0x1082,0x1080")) << sentText();
    const std::string want = "10 82 10 80";
    const std::string got = control_.receivedUntil(want);
    EXPECT_NE(got.find("90 5D"), std::string::npos) << got;
    EXPECT_NE(got.find(want), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return strcmp(LS_GetData(2, 1, 1), "720P/50") == 0; })) << LS_GetData(2, 1, 1);
    EXPECT_STREQ(LS_GetData(3, 1, 1), "480i/59.94");
}

}  // namespace
