// The switcher's Device Interface pages with the real programs: AUX Control reached through the
// page-jump window sends one write for each marked port and shows procsim's echoes; a channel's
// aux bus set on FXU SDI I/F reaches procsim's store and comes back in the row; a port set on
// Remote Assign reaches procsim and the Device Interface list follows it; a GPI output set on the
// GPI Output page reaches procsim and its row follows the echo, and its Test Fire fires once.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/device.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/swrsetup/device_interface.h"
#include "pages/swrsetup/gpi.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups :
         {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_SwrDeviceInterface, PageRows_SwrGpi})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4SwrDeviceRoad : public RoadTest {
protected:
    void SetUp() override
    {
        // procsim's effects units: model 2 on SDI (read once a test plays the units).
        openRoad(rows(), fxuUnitSeeds(2, 1));
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(1));
        InitialCommand1();
    }
    void touchButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
    // A row of list 1 touched (rows 22 pixels high below the header).
    void touchRow(int row) { tap(160, 107 + 22 * row); }
    void jump(PageId page)
    {
        GL_CreatePage = page;
        ASSERT_TRUE(pump([page] { return GL_NowPage == page; })) << std::hex << GL_NowPage;
    }
};

TEST_F(Kw4SwrDeviceRoad, AuxControlWritesEveryMarkedPortAndShowsTheEchoes)
{
    ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
    h_.pass();
    // The window takes the sub-page without a leading 0 ("7337.5").
    for (char c : std::string("7337.5"))
        pressKey(c == '.' ? 26 : 16 + (c - '0'));
    pressKey(32);  // Enter
    ASSERT_TRUE(pump([] { return GL_NowPage == SWRDEV_AUXCONTROL_PAGE; })) << std::hex << GL_NowPage;
    ASSERT_TRUE(pump([] { return sent("add Engineering Setup@Switcher@Device Interface@AUX Control@AUX48@Remote4"); }));
    touchRow(5);
    ASSERT_TRUE(pump([] { return SwiAuxCtrlNowline == 5; })) << SwiAuxCtrlNowline;
    ASSERT_NO_FATAL_FAILURE(touchButton(33));
    ASSERT_NO_FATAL_FAILURE(touchButton(35));
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(51));  // Manual
    const std::string aux = "Engineering Setup@Switcher@Device Interface@AUX Control@AUX5@";
    EXPECT_TRUE(sent("put " + aux + "Remote1#Manual")) << sentText();
    EXPECT_TRUE(sent("put " + aux + "Remote3#Manual")) << sentText();
    EXPECT_FALSE(sent("put " + aux + "Remote2#Manual"));
    // Ports 0 and 2, bus 5, mode 0.
    const std::string got = control_.receivedUntil("20 8B 02 05 00", kEventWaitMs);
    EXPECT_NE(got.find("20 8B 00 05 00"), std::string::npos) << got;
    EXPECT_TRUE(pump([] {
        return strcmp(AuxControlStatus[5].mode[0], "Manual") == 0 && strcmp(AuxControlStatus[5].mode[2], "Manual") == 0;
    })) << AuxControlStatus[5].mode[0] << "|" << AuxControlStatus[5].mode[2];
    EXPECT_STREQ(LS_GetData(1, 2, 5), "Manual");
    EXPECT_STREQ(LS_GetData(1, 4, 5), "Manual");
    EXPECT_EQ(BT_GetStatus(51), BTS_ON);

    jump(0x00110000);
    pumpFor(300);  // the removes go out with the next passes
    EXPECT_EQ(unbalancedSubscriptions([](const std::string& p) { return p.find("@AUX Control@") != std::string::npos; }),
              "");
}

TEST_F(Kw4SwrDeviceRoad, AChannelsAuxBusReachesProcsimAndComesBackInItsRow)
{
    // Both groups on SDI with model 2 units: every channel can be fed.
    ASSERT_NO_FATAL_FAILURE(readFxuUnits(2, 1));
    jump(SWRDEV_FXUSDI_PAGE);
    touchRow(12);  // channel 13, "FXU5 Video"
    ASSERT_TRUE(pump([] { return fxusdisel == 12; })) << fxusdisel;
    ASSERT_FALSE(BT_GetVisible(51) == BTE_DISABLED);
    // Aux bus 7 with the Src No knob: the knob's value reaches the page as the knob column gives it.
    SendMessage(LMSG_KNOBVAR, 2, 7, 0, 0);
    ASSERT_TRUE(pump([] { return fxusdisrcsel == 7 && LS_GetNowLine(2) == 7; })) << fxusdisrcsel;
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(51));
    const std::string put =
        "put Engineering Setup@Switcher@Device Interface@FXU Type Setting@FXU SDI Interface@Set@0@12#7";
    EXPECT_TRUE(sent(put)) << sentText();
    // Channel 12, aux bus mode, bus 7.
    const std::string got = control_.receivedUntil("20 D1 0C 00 07", kEventWaitMs);
    EXPECT_NE(got.find("20 D1 0C 00 07"), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return strcmp(FxuSdiInf[12].auxbus, "Aux7") == 0; })) << FxuSdiInf[12].auxbus;
}

TEST_F(Kw4SwrDeviceRoad, RemoteAssignAndAGpiOutputReachProcsimAndThePagesFollow)
{
    jump(SWRDEV_REMOTEASSIGN_PAGE);
    ASSERT_TRUE(pump([] { return sent("add Engineering Setup@Switcher@Device Interface@Remote Assign@REMOTE1"); }));
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(19));  // REMOTE1: AUX
    EXPECT_TRUE(sent("put Engineering Setup@Switcher@Device Interface@Remote Assign@REMOTE1#AUX")) << sentText();
    // Port 0, setting 2.
    const std::string got = control_.receivedUntil("20 8A 00 02", kEventWaitMs);
    EXPECT_NE(got.find("20 8A 00 02"), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return strcmp(RemoteAssignStatus[0].setting, "AUX") == 0; })) << RemoteAssignStatus[0].setting;
    EXPECT_EQ(BT_GetOnOff(19), 1);
    jump(SWRDEV_PAGE);
    ASSERT_TRUE(pump([] { return strcmp(RemoteAssignStatus[0].setting, "AUX") == 0; })) << RemoteAssignStatus[0].setting;
    EXPECT_STREQ(LS_GetData(1, 1, 0), "AUX");

    // The GPI Output page by its page-jump number; entering it fires nothing.
    const std::string out = "Engineering Setup@Switcher@Device Interface@GPI Output@";
    control_.received();
    ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
    h_.pass();
    for (char c : std::string("7337.4"))
        pressKey(c == '.' ? 26 : 16 + (c - '0'));
    pressKey(32);  // Enter
    ASSERT_TRUE(pump([] { return GL_NowPage == SWRGPI_OUTPUT_PAGE; })) << std::hex << GL_NowPage;
    ASSERT_TRUE(pump([out] { return sent("add " + out + "Action Type@8@1"); }));
    touchRow(2);  // output 3
    ASSERT_TRUE(pump([] { return LS_GetNowLine(1) == 2; }));
    ASSERT_NO_FATAL_FAILURE(touchButton(33));  // M/E-1
    ASSERT_NO_FATAL_FAILURE(touchButton(50));  // _FALLING
    SendMessage(LMSG_KNOBVAR, 3, 12, 0, 0);    // pulse width 12
    SendMessage(LMSG_KNOBVAR, 4, 2, 0, 0);     // F2
    ASSERT_NO_FATAL_FAILURE(touchButton(38));  // Action Set
    EXPECT_TRUE(sent("put " + out + "Trigger Type@3#Negative Pulse,0x0C,0x02")) << sentText();
    // The trigger (kind 2) and the action (kind 3, slot 1) of GPI bit 4.
    const std::string gpi = control_.receivedUntil("20 97 03 04 01 01 01 00 00", kEventWaitMs);
    EXPECT_NE(gpi.find("20 97 02 04 02 0C 02"), std::string::npos) << gpi;
    EXPECT_EQ(gpi.find("23 80"), std::string::npos) << gpi;
    EXPECT_TRUE(pump([] { return strcmp(SwrGpiOut[2].trigger, "_FALLING") == 0 && strcmp(SwrGpiOut[2].width, "12") == 0; }))
        << SwrGpiOut[2].trigger << "|" << SwrGpiOut[2].width;
    EXPECT_TRUE(pump([] { return strcmp(SwrGpiOut[2].actionText, "M/E-1 Cut") == 0; })) << SwrGpiOut[2].actionText;
    EXPECT_STREQ(LS_GetData(1, 3, 2), "F2");

    // Test Fire on line 4 (output 5): one fire in procsim's log.
    touchRow(4);
    ASSERT_TRUE(pump([] { return LS_GetNowLine(1) == 4; }));
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(54));
    EXPECT_TRUE(sent("put " + out + "Test Fire@5#")) << sentText();
    // Output 3 set again: what procsim receives up to its action holds every fire sent before.
    touchRow(2);
    ASSERT_TRUE(pump([] { return LS_GetNowLine(1) == 2; }));
    ASSERT_NO_FATAL_FAILURE(touchButton(38));
    const std::string fired = control_.receivedUntil("20 97 03 04 01 01 01 00 00", kEventWaitMs);
    size_t fires = 0;
    for (size_t at = fired.find("03 03 23 80 05"); at != std::string::npos; at = fired.find("03 03 23 80 05", at + 1))
        ++fires;
    EXPECT_EQ(fires, 1u) << fired;
}

}  // namespace
