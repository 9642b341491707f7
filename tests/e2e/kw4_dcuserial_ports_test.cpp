// The DCU serial ports with the real programs: the Serial Port Assign page lists the ports
// procsim's panel reports active, a device type and an SCU chosen for a DCU2 port reach the
// panel as their writes and the list shows them once the echo is back; a P-Bus device name set
// by a client reaches the panel and its echo; Port Setting opens the port's device page, whose
// constant set there reaches the panel and shows once its echo is back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "pages/dcusetup/serial.h"
#include "pages/dcusetup/serialdev.h"
#include "base/message.h"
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
                                      PageRows_DcuSerialDev})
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
    static std::string cell(int column, int row)
    {
        const char* t = LS_GetData(1, column, row);
        return t ? t : "";
    }
};

TEST_F(Kw4DcuSerialRoad, ATypeAndAnScuChosenOnThePageReachThePanelAndComeBack)
{
    Serial_NowDCU = 0;
    GL_CreatePage = DCUSETUP_SERIAL_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == DCUSETUP_SERIAL_PAGE; }));
    tap(252, 392);  // DCU2
    ASSERT_TRUE(pump([] { return Serial_NowDCU == 1 && Serial_NowListCount[1] == 2; })) << Serial_NowListCount[1];
    EXPECT_EQ(cell(1, 0), "2-4");
    EXPECT_EQ(cell(1, 1), "3-3");
    tap(590, 173);  // list 2: "DDR ZD9P"
    ASSERT_TRUE(pump([] { return Serial_NowDeviceType == 3; })) << Serial_NowDeviceType;
    control_.received();
    tap(154, 480);  // Device Type Set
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
    Serial_NowDCU = 0;
    GL_CreatePage = DCUSETUP_SERIAL_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == DCUSETUP_SERIAL_PAGE; }));
    tap(252, 392);  // DCU2
    ASSERT_TRUE(pump([] { return Serial_NowDCU == 1 && Serial_NowListCount[1] == 2; })) << Serial_NowListCount[1];
    tap(590, 173);  // list 2: "DDR ZD9P"
    ASSERT_TRUE(pump([] { return Serial_NowDeviceType == 3; })) << Serial_NowDeviceType;
    tap(154, 480);  // Device Type Set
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

TEST_F(Kw4DcuSerialRoad, APbusNameSetByAClientReachesThePanelAndComesBack)
{
    const std::string name = "Engineering Setup@DCU@Serial Port Assign@P-Bus@2@5@Name Set";
    ASSERT_GE(observer(name), 0);
    control_.received();
    SendAll(watch_, "put " + name + "#CAM 5\n");
    const std::string want = "panel 00 04 00 0E 00 0C B1 01 02 05 43 41 4D 20 35 00 00 00";
    const std::string got = control_.receivedUntil(want);
    EXPECT_NE(got.find(want), std::string::npos) << got;
    EXPECT_NE(lastLineUntil(name + "#CAM 5"), "");
}

}  // namespace
