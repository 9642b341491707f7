// The panel's GPI set-up with the real programs: a port's assignment reaches the GPI Input page
// from procsim's panel, an aux override changed on the page and set reaches the panel as its
// write and comes back as the port's text; a test fire reaches the panel and changes nothing;
// a put the rules refuse leaves the panel's store as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/devinterface.h"
#include "pages/pnlsetup/gpiinput.h"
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
         {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_PnlDevInterface, PageRows_PnlGpiInput})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4GpiInputRoad : public RoadTest {
protected:
    // Port 3 of procsim's panel: rising edge, aux override of bus 3 to source 7.
    void SetUp() override { openRoad(rows(), {"seed panel 00 04 00 0C 00 0A 90 0D 03 02 00 1D 00 07 06 03"}); }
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

}  // namespace
