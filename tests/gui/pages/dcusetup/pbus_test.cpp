// The P-Bus Setting page: opened from a P-Bus port of the Serial Port Assign page, the SCU's
// device names and delays it subscribes and edits, the tallies it ignores, the pending delay a
// tally puts back, and the page drawn whole.
#include "pages/dcusetup/pbus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "base/setupmenu.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;
using namespace DcuSetup;

namespace {

// Drives the page with button, list and knob messages, feeds it tallies, and checks list cells,
// the knob value and the recorded network lines. Tests reach the page through openFrom, which
// fills the Serial Port Assign page for DCU2 and follows its Port Setting button. That sets the
// port and SCU globals, and the SCU number then starts the page's own paths, so "SCU2" gives paths
// beginning with "2@". Lines pile up until Net_TestReset, so they are cleared before a step that
// is to be judged alone.
const std::string kDcu1 = "Engineering Setup@DCU1@Serial Port Assign@";
const std::string kDcu2 = "Engineering Setup@DCU2@Serial Port Assign@";
const std::string kPbus = "Engineering Setup@DCU@Serial Port Assign@P-Bus@";
const std::string kLocal = "LOCAL@Engineering Setup@DCU@Serial Port Assign@";
using Lines = std::vector<std::string>;

class DcuPbusPage : public PageObjectTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        // Both groups are needed: openFrom starts on the Serial Port Assign page, and the P-Bus
        // page it leads to must be installed too. PAGE_END closes each group and is not copied.
        for (const PageRecord* group : {PageRows_DcuSerial, PageRows_DcuPbus})
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        Serial_NowDCU = 0;
        Serial_NowPortAssign[0] = Serial_NowPortAssign[1] = 0;
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        PageObjectTest::TearDown();
        Serial_NowDCU = 0;
    }
    static void tally(const std::string& path, const std::string& value) { PageObjectTest::tally(path.c_str(), value.c_str()); }
    static void press(const std::string& suffix)
    {
        const std::string path = kLocal + suffix;
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg) "*", 0, 0);
    }
    static void touch(int list, int row)
    {
        LS_SetNowLine(list, row);
        SendMessage(LMSG_LISTSEL, list, row, 0, 0);
    }
    static void turn(int knob, int value) { SendMessage(LMSG_KNOBVAR, knob, value, 0, 0); }
    // Matches the low four bits of the id and stops at the first record whose id is not positive.
    // A knob that is not found reads as -1.
    static double knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if ((Knob[i].id & 15) == id)
                return Knob[i].value;
        return -1;
    }
    static int knobs()
    {
        int n = 0;
        while (n < NB_MAX && Knob[n].id > 0)
            ++n;
        return n;
    }
    // Clears every recorded line, not just those returned, so lines with another prefix are lost
    // after this call.
    static Lines sent(const std::string& prefix)
    {
        Lines out;
        for (const std::string& l : EngSetupTest_Lines())
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        Net_TestReset();
        return out;
    }
    // The Serial Port Assign page with ports 1 (type, SCU) and 2 of DCU2 listed, line 0 chosen,
    // then Port Setting pressed; true when the P-Bus page came up.
    bool openFrom(const char* type, const char* scu)
    {
        if (CreatePage(DCUSETUP_SERIAL_PAGE) != 0)
            return false;
        h_.pass();
        tally(kDcu2 + "Active Status", "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
        tally(kDcu2 + "Device Type Set@1", type);
        tally(kDcu2 + "SCU Select@1", scu);
        tally(kDcu2 + "Name Set@1", "PBUS A");
        std::string path = kLocal + "DCU Select";
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg) "DCU2", 0, 0);
        touch(1, 0);
        Net_TestReset();
        // Zeroed so that a non-zero value after the press can only be the page Port Setting asked
        // for. The test then creates that page itself.
        GL_CreatePage = 0;
        press("Port Setting");
        if (GL_CreatePage == 0)
            return false;
        CreatePage(GL_CreatePage);
        GL_CreatePage = 0;
        h_.pass();
        return GL_NowPage == DCUSETUP_PBUS_PAGE;
    }
};

TEST_F(DcuPbusPage, SubscribesTheScusTableAndRemovesItOnLeaving)
{
    ASSERT_TRUE(openFrom("P-Bus", "SCU2"));
    EXPECT_EQ(Serial_NowPortNO, 1);
    EXPECT_EQ(Serial_NowScuNO, 2);
    const Lines adds = sent("add " + kPbus);
    // 24 devices with 19 lines each, one Name Set and 18 delays, make 456. Devices count from 0
    // and delays from 1, so the last path is 2@23@Delay@18#.
    ASSERT_EQ(adds.size(), 24u * 19);
    EXPECT_EQ(adds[0], "add " + kPbus + "2@0@Name Set");
    EXPECT_EQ(adds[1], "add " + kPbus + "2@0@Delay@1#");
    EXPECT_EQ(adds.back(), "add " + kPbus + "2@23@Delay@18#");
    ASSERT_EQ(CreatePage(DCUSETUP_SERIAL_PAGE), 0);
    h_.pass();
    Lines removes = sent("remove " + kPbus);
    ASSERT_EQ(removes.size(), adds.size());
    for (size_t i = 0; i < adds.size(); ++i)
        EXPECT_EQ(removes[i], "remove " + adds[i].substr(4));
}

TEST_F(DcuPbusPage, DelaySetSendsThePendingDelayUntilATallyPutsItBack)
{
    ASSERT_TRUE(openFrom("P-Bus", "SCU2"));
    Net_TestReset();
    tally(kPbus + "2@5@Delay@6", "7");
    tally(kPbus + "2@5@Name Set", "CAMERA 5 LONG");
    // The device row is the device number itself, but row 5 of the delay list is Delay@6, because
    // delays count from 1. Selecting it loads the tallied 7 into knob 3.
    touch(2, 5);
    touch(3, 5);  // "Trigger 3"
    EXPECT_STREQ(LS_GetData(3, 1, 5), "Trigger 3");
    EXPECT_EQ(knob(3), 7);
    // The cell holds the first eight of the 13 characters tallied.
    EXPECT_STREQ(LS_GetData(2, 1, 5), "CAMERA 5");
    turn(3, 12);
    press("P-Bus Setting@Delay Set");
    EXPECT_EQ(sent("put "), Lines{"put " + kPbus + "2@5@Delay@6#12"});
    // A tally before the next Set puts the knob back on the stored delay.
    turn(3, 30);
    tally(kPbus + "2@5@Delay@6", "9");
    EXPECT_EQ(knob(3), 9);
    press("P-Bus Setting@Delay Set");
    EXPECT_EQ(sent("put "), Lines{"put " + kPbus + "2@5@Delay@6#9"});
    press("P-Bus Setting@Name@Clear");
    EXPECT_EQ(sent("put "), Lines{"put " + kPbus + "2@5@Name Clear#null"});
    // Tallies out of range change nothing.
    for (const auto& [path, value] : std::vector<std::pair<std::string, std::string>>{
             {kPbus + "2@5@Delay@6", "61"},
             {kPbus + "2@24@Delay@6", "1"},
             {kPbus + "2@5@Delay@19", "1"},
             {kPbus + "2@5@Delay@0", "1"},
         }) {
        // Refused are a delay of 61, device 24 where 23 is the last, and delays 19 and 0 around
        // the range 1 to 18. The cell must keep the 9 from the last good tally.
        tally(path, value);
        EXPECT_STREQ(LS_GetData(3, 2, 5), "9") << path;
    }
}

TEST_F(DcuPbusPage, APortOfAnotherKindGoesBackAndOneWithoutScuStaysEmpty)
{
    // A P-Bus port without an SCU: Port Setting opens nothing.
    EXPECT_FALSE(openFrom("P-Bus", "No Assign"));
    // The page entered on a VTR port sends the operator back.
    ASSERT_EQ(CreatePage(DCUSETUP_SERIAL_PAGE), 0);
    h_.pass();
    tally(kDcu2 + "Active Status", "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    tally(kDcu2 + "Device Type Set@1", "VTR");
    Net_TestReset();
    // Created directly, because Port Setting would not lead a VTR port here. DCU2 is still the
    // chosen unit from openFrom, so the page finds port 1 to be a VTR. The extra passes let the
    // return to the other page take place.
    CreatePage(DCUSETUP_PBUS_PAGE);
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)DCUSETUP_SERIAL_PAGE);
    EXPECT_EQ(sent("add " + kPbus), Lines{});
}

TEST_F(DcuPbusPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    ASSERT_TRUE(openFrom("P-Bus", "SCU2"));
    tally(kPbus + "2@0@Name Set", "CAM 1");
    tally(kPbus + "2@1@Name Set", "VTR 2");
    tally(kPbus + "2@1@Delay@3", "12");
    // Row 1 is selected so that the picture includes the 12 tallied for that device's third delay.
    touch(2, 1);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/dcusetup/data/pbus.png", 0, 0, 800, 600,
                                         "KW4_DCUSETUP_WRITE_REFERENCE"),
              0);
}

}  // namespace
