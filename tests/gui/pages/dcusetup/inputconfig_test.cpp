// The DCU Input Config page: its 204 port paths, the port tallies and what they do to the GPI
// inputs' ports, the range and GPI modes with their knobs and the lines they send.
#include "pages/dcusetup/inputconfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/pages/dcusetup/portconf_test.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

const std::string kLocal = "LOCAL@Engineering Setup@DCU@Input Config@";
const std::string kDcu1 = "Engineering Setup@DCU1@Input Config@", kDcu2 = "Engineering Setup@DCU2@Input Config@";
using namespace dcuportconf_test;

class DcuInConfPage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_DcuInputConfig}));
        NowDCU = 1;
        GPIListSt = 1;
        DcuFrom[0] = DcuTo[0] = DcuPort[0] = DcuFrom[1] = DcuTo[1] = DcuPort[1] = DcuGPIIn = 0;
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
        NowDCU = 1;
        GPIListSt = 1;
    }
    static void press(const std::string& suffix, const std::string& value) { PageFixture::press(kLocal + suffix, value); }
};

// Entering adds the 102 ports of each DCU; leaving removes the same 204 paths.
TEST_F(DcuInConfPage, SubscribesTheportsOfBothDcus)
{
    enter(DCUINCONF_PAGE);
    const Lines adds = sent("add");
    ASSERT_EQ(adds.size(), 204u);
    EXPECT_EQ(adds[0], kDcu1 + "1");
    EXPECT_EQ(adds[203], kDcu2 + "102");
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    h_.pass();
    EXPECT_EQ(sent("remove"), adds);
}

// A port's tally: its text in list 1, and the GPI input it feeds; an input keeps its port while
// another port still holds it. Ports and values that do not read are ignored.
TEST_F(DcuInConfPage, PortTalliesMoveTheGpiInputsPorts)
{
    enter(DCUINCONF_PAGE);
    const struct {
        std::string path;
        const char* value;
        int row;               // list 1 row of DCU1 to look at, -1 none
        const char* text;      // its text
        const char* gpi3Port;  // GPI input 3's port text afterwards
    } steps[] = {
        {kDcu1 + "4", "0x03", 3, "GPI Input 3", "1-4"},
        {kDcu2 + "9", "0x03", 3, "GPI Input 3", "2-9"},
        {kDcu1 + "4", "0xFF", 3, "No Assign", "2-9"},  // DCU2 port 9 still holds it
        {kDcu2 + "9", "0x80", -1, nullptr, " - "},
        {kDcu1 + "5", "0x81", 4, "Tally Input (Ext Box)", " - "},
        {kDcu1 + "5", "0xZZ", 4, "Tally Input (Ext Box)", " - "},
        {kDcu1 + "103", "0x03", -1, nullptr, " - "},
        {kDcu1 + "0", "0x03", -1, nullptr, " - "},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.path + "#" + s.value);
        tally(s.path.c_str(), s.value);
        if (s.row >= 0) {
            EXPECT_EQ(cell(1, 1, s.row), s.text);
        }
        EXPECT_STREQ(GPIInput[2].portText, s.gpi3Port);
    }
}

// Range mode clears the ports of the range one line each; GPI mode binds one port of the DCU
// shown to the selected input.
TEST_F(DcuInConfPage, RangeAndGpiModesSendTheirLines)
{
    enter(DCUINCONF_PAGE);
    turn(1, 10);
    turn(2, 12);
    Net_TestReset();
    press("Parallel Input Assign@No Assign", "*");
    EXPECT_EQ(puts(), (Lines{kDcu1 + "10#0xFF", kDcu1 + "11#0xFF", kDcu1 + "12#0xFF"}));
    turn(1, 20);  // the start passes the end: the end follows
    EXPECT_EQ(DcuTo[0], 19);
    press("Parallel Input Assign@GPI Input", "*");
    ASSERT_EQ(GPIListSt, 0);
    EXPECT_EQ(LS_GetNData(2), 50);
    press("DCU Select", "DCU2");
    turn(1, 5);
    turn(3, 7);
    Net_TestReset();
    press("GPI Input Set", "*");
    EXPECT_EQ(puts(), (Lines{kDcu2 + "5#0x07"}));
    press("Parallel Input Assign@No Assign", "*");  // not in GPI mode
    EXPECT_EQ(puts(), Lines{});
}

// The page drawn whole, checked by eye: GPI mode with a port fed.
TEST_F(DcuInConfPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    enter(DCUINCONF_PAGE);
    press("Parallel Input Assign@GPI Input", "*");
    tally((kDcu1 + "1").c_str(), "0x01");
    tally((kDcu1 + "2").c_str(), "0x80");
    tally((kDcu1 + "3").c_str(), "0x81");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/dcusetup/data/inputconfig.png", 0, 0, 800, 600,
                                         "KW4_DCUINCONF_WRITE_REFERENCE"),
              0);
}

}  // namespace
