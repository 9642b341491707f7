// The DCU serial ports with the real programs: the Serial Port Assign page lists the ports
// procsim's panel reports active, a device type and an SCU chosen for a DCU2 port reach the
// panel as their writes and the list shows them once the echo is back; a P-Bus device name set
// on the P-Bus page of a port of my panel's SCU reaches the panel and shows on the P-Bus
// Timeline page; Port Setting opens the port's device page, whose constant set there reaches the
// panel and shows once its echo is back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "base/device.h"
#include "draw/window.h"
#include "pages/dcusetup/pbus.h"
#include "pages/dcusetup/serial.h"
#include "pages/dcusetup/serialdev.h"
#include "base/message.h"
#include "pages/opsetup/device_pbus_timeline.h"
#include "pages/pagegroups.h"
#include "widgets/ls.h"

using namespace road;
using namespace DcuSetup;

namespace {

const std::string kDcu2 = "Engineering Setup@DCU2@Serial Port Assign@";

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_DcuSerial, PageRows_DcuPbus,
                                      PageRows_DcuSerialDev, PageRows_DevicePbusTimeline})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4DcuSerialRoad : public RoadTest {
protected:
    // DCU2's active status: ports 4 and 9 active.
    void SetUp() override
    {
        std::string status = "seed panel 00 04 00 22 00 0C B0 1F";
        for (int p = 1; p <= 30; ++p)
            status += p == 4 || p == 9 ? " 01" : " 00";
        openRoad(rows(), {status});
    }
    // The Serial Port Assign page showing DCU2's two active ports.
    void showDcu2()
    {
        Serial_NowDCU = 0;
        GL_CreatePage = DCUSETUP_SERIAL_PAGE;
        ASSERT_TRUE(pump([] { return GL_NowPage == DCUSETUP_SERIAL_PAGE; }));
        tap(252, 392);  // DCU2
        ASSERT_TRUE(pump([] { return Serial_NowDCU == 1 && Serial_NowListCount[1] == 2; }))
            << Serial_NowListCount[1];
    }
    // Row `type` of the device type list touched, then Device Type Set, with what procsim
    // received until then forgotten.
    void setType(int type)
    {
        tap(590, 109 + 22 * type);
        ASSERT_TRUE(pump([type] { return Serial_NowDeviceType == type; })) << Serial_NowDeviceType;
        control_.received();
        tap(154, 480);
    }
    static std::string cell(int column, int row)
    {
        const char* t = LS_GetData(1, column, row);
        return t ? t : "";
    }
};

TEST_F(Kw4DcuSerialRoad, ATypeAndAnScuChosenOnThePageReachThePanelAndComeBack)
{
    ASSERT_NO_FATAL_FAILURE(showDcu2());
    EXPECT_EQ(cell(1, 0), "2-4");
    EXPECT_EQ(cell(1, 1), "3-3");
    ASSERT_NO_FATAL_FAILURE(setType(3));  // "DDR ZD9P"
    ASSERT_TRUE(pump([] { return sent("put " + kDcu2 + "Device Type Set@4#DDR ZD9P"); })) << sentText();
    const std::string type = "panel 00 04 00 06 00 0C B0 10 04 03";
    std::string got = control_.receivedUntil(type);
    EXPECT_NE(got.find(type), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return cell(2, 0) == "DDR ZD9P"; })) << cell(2, 0);
    tap(448, 392);  // SCU2
    const std::string scu = "panel 00 04 00 06 00 0C B0 12 04 02";
    got = control_.receivedUntil(scu);
    EXPECT_NE(got.find(scu), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return cell(4, 0) == "2"; })) << cell(4, 0);
    Serial_NowDCU = 0;
}

TEST_F(Kw4DcuSerialRoad, PortSettingOpensTheDevicePageWhoseConstantReachesThePanelAndComesBack)
{
    ASSERT_NO_FATAL_FAILURE(showDcu2());
    ASSERT_NO_FATAL_FAILURE(setType(3));  // "DDR ZD9P"
    ASSERT_TRUE(pump([] { return cell(2, 0) == "DDR ZD9P"; })) << cell(2, 0);
    tap(448, 480);  // Port Setting
    ASSERT_TRUE(pump([] { return GL_NowPage == DCUSETUP_DDRZD9P_PAGE; })) << std::hex << GL_NowPage;
    ASSERT_TRUE(pump([] { return sent("add " + kDcu2 + "DDR ZD9P@4@Constant@4#"); })) << sentText();
    control_.received();
    SendMessage(LMSG_KNOBVAR, 2, 42, 0, 0);  // the Setting knob on item 1
    tap(448, 480);                           // Set
    ASSERT_TRUE(pump([] { return sent("put " + kDcu2 + "DDR ZD9P@4@Constant@1#42"); })) << sentText();
    const std::string constant = "panel 00 04 00 07 00 0C B3 10 04 01 2A";
    const std::string got = control_.receivedUntil(constant);
    EXPECT_NE(got.find(constant), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return std::string(LS_GetData(2, 2, 0) ? LS_GetData(2, 2, 0) : "") == "42"; }));
    Serial_NowDCU = 0;
}

TEST_F(Kw4DcuSerialRoad, APbusNameSetOnThePbusPageReachesThePanelAndShowsOnTheTimeline)
{
    // DCU2 port 9 made a P-Bus port of SCU 1, my panel's.
    ASSERT_NO_FATAL_FAILURE(showDcu2());
    tap(150, 131);  // list 1: "3-3", port 9
    ASSERT_TRUE(pump([] { return Serial_NowPortAssign[1] == 1; })) << Serial_NowPortAssign[1];
    ASSERT_NO_FATAL_FAILURE(setType(1));  // "P-Bus"
    const std::string type = "panel 00 04 00 06 00 0C B0 10 09 01";
    std::string got = control_.receivedUntil(type);
    EXPECT_NE(got.find(type), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return cell(2, 1) == "P-Bus"; })) << cell(2, 1);
    tap(350, 392);  // SCU1
    const std::string scu = "panel 00 04 00 06 00 0C B0 12 09 01";
    got = control_.receivedUntil(scu);
    EXPECT_NE(got.find(scu), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return cell(4, 1) == "1"; })) << cell(4, 1);
    tap(448, 480);  // Port Setting
    ASSERT_TRUE(pump([] { return GL_NowPage == DCUSETUP_PBUS_PAGE; })) << std::hex << GL_NowPage;

    // Device 5 named on the P-Bus page.
    const std::string name = "Engineering Setup@DCU@Serial Port Assign@P-Bus@1@5@Name Set";
    ASSERT_TRUE(pump([&] { return sent("add " + name); })) << sentText();
    SendMessage(LMSG_LISTSEL, 2, 5, 0, 0);
    ASSERT_EQ(SerialPortPbusNowDevice, 5);
    control_.received();
    tap(154, 480);  // Name Set
    ASSERT_TRUE(pump([] { return GetWindow() == WIN_KEYBOARD; }));
    WindowProc(MSG_KEY, 12, 0, 0, 0);  // Clear
    for (const char* c = "cam 5"; *c; ++c)
        WindowProc(MSG_KEY, *c, 0, 0, 0);
    WindowProc(MSG_KEY, 13, 0, 0, 0);
    ASSERT_TRUE(pump([&] { return sent("put " + name + "#cam 5"); })) << sentText();
    const std::string want = "panel 00 04 00 0E 00 0C B1 01 01 05 63 61 6D 20 35 00 00 00";
    got = control_.receivedUntil(want);
    EXPECT_NE(got.find(want), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return strcmp(SerialPortPbusDevice[5].name, "cam 5") == 0; }))
        << SerialPortPbusDevice[5].name;

    // The P-Bus Timeline page of my panel reads the name its SCU holds.
    ASSERT_EQ(SYS_MyPnl, 1);
    GL_CreatePage = 0x53210000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x53210000 && strcmp(PbusTL_Dev[5].name, "cam 5") == 0; }))
        << std::hex << GL_NowPage << " [" << PbusTL_Dev[5].name << "]";
    EXPECT_EQ(cell(1, 5), "cam 5");
    Serial_NowDCU = 0;
}

}  // namespace
