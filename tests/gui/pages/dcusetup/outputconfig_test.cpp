// The DCU Output Config page: its 540 port paths, the port tallies and what they do to the GPI
// outputs' ports, the slot/port range with its four knobs, GPI mode and the lines they send.
#include "pages/dcusetup/outputconfig.h"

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

const std::string kLocal = "LOCAL@Engineering Setup@DCU@Output Config@";
const std::string kDcu1 = "Engineering Setup@DCU1@Output Config@", kDcu2 = "Engineering Setup@DCU2@Output Config@";
using namespace dcuportconf_test;

void dcuOutConfResetState()
{
    NowDCUOut = 1;
    GPIOutListSt = 1;
    for (int d = 0; d < 2; ++d) {
        DcuOutFromSlot[d] = DcuOutToSlot[d] = DcuOutSlot[d] = 2;
        DcuOutFromPort[d] = DcuOutToPort[d] = DcuOutPort[d] = 1;
    }
    DcuGPIOut = 0;
}

class DcuOutConfPage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_DcuOutputConfig}));
        dcuOutConfResetState();
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
        dcuOutConfResetState();
    }
    static void press(const std::string& suffix, const std::string& value) { PageFixture::press(kLocal + suffix, value); }
    // The selected rows of list 1 (0-based), first to last.
    static std::vector<int> selected()
    {
        std::vector<int> out;
        for (int r = 0; r < DCUGPIOUT_PORTS; ++r)
            if (LS_IsSelected(1, r))
                out.push_back(r);
        return out;
    }
};

// Entering adds the 270 ports of each DCU; leaving removes the same 540 paths. Every list row
// names the slot and port its row number stands for.
TEST_F(DcuOutConfPage, SubscribesThePortsOfBothDcusRowByRow)
{
    enter(DCUOUTCONF_PAGE);
    const Lines adds = sent("add");
    ASSERT_EQ(adds.size(), 540u);
    EXPECT_EQ(adds[0], kDcu1 + "1");
    EXPECT_EQ(adds[539], kDcu2 + "270");
    ASSERT_EQ(LS_GetNData(1), DCUGPIOUT_PORTS);
    for (int slot = 2; slot <= 6; ++slot)
        for (int port = 1; port <= 54; ++port) {
            const int r = DcuOutConf_Row(slot, port) - 1;
            ASSERT_EQ(cell(1, 0, r), std::to_string(slot)) << r;
            ASSERT_EQ(cell(1, 1, r), std::to_string(port)) << r;
        }
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    h_.pass();
    EXPECT_EQ(sent("remove"), adds);
}

// A port's tally: its text in list 1 and the GPI output it carries. An output loses its port as
// soon as a port it was on moves away, even while another port still holds it. Ports and values
// that do not read are ignored.
TEST_F(DcuOutConfPage, PortTalliesMoveTheGpiOutputsPorts)
{
    enter(DCUOUTCONF_PAGE);
    const struct {
        std::string path;
        const char* value;
        int row;               // list 1 row of DCU1 to look at, -1 none
        const char* text;      // its text
        const char* gpi4Port;  // GPI output 4's port text afterwards
    } steps[] = {
        {kDcu1 + "55", "0x04", 54, "GPI Output 4", "1-3.1"},
        {kDcu2 + "270", "0x04", 54, "GPI Output 4", "2-6.54"},
        {kDcu1 + "55", "0xFF", 54, "No Assign", " - "},  // no search of the other ports
        {kDcu1 + "1", "0x80", 0, "Tally Output", " - "},
        {kDcu1 + "2", "0x81", 1, "Tally Output (Ext Box)", " - "},
        {kDcu1 + "2", "0xZZ", 1, "Tally Output (Ext Box)", " - "},
        {kDcu1 + "2", "0x", 1, "Tally Output (Ext Box)", " - "},
        {kDcu1 + "2", "0x33", 1, "Tally Output (Ext Box)", " - "},  // no text for it: the cell stays
        {kDcu1 + "271", "0x04", -1, nullptr, " - "},
        {kDcu1 + "0", "0x04", -1, nullptr, " - "},
        {kDcu1 + "54", "0x04", 53, "GPI Output 4", "1-2.54"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.path + "#" + s.value);
        tally(s.path.c_str(), s.value);
        if (s.row >= 0) {
            EXPECT_EQ(cell(1, 2, s.row), s.text);
        }
        EXPECT_STREQ(GPIOutput[3].portText, s.gpi4Port);
    }
    EXPECT_EQ(DCUOutput[0][1].assignment, 0x33);
}

// The range's ends follow each other: a start knob past the end pulls the end along, an end knob
// before the start pulls the start back; No Assign clears the rows of the range in order.
TEST_F(DcuOutConfPage, RangeKnobsKeepTheRangeInOrder)
{
    enter(DCUOUTCONF_PAGE);
    const struct {
        int knob, value;
        int from, to;  // 0-based rows of the range afterwards
    } turns[] = {
        {1, 3, 54, 54},      // from slot 3 port 1 is row 55: the end follows
        {4, 3, 54, 56},      // to port 3
        {3, 2, 2, 2},        // to slot 2 (row 3) before the start: the start takes the end
        {3, 6, 2, 218},      // to slot 6 port 3
        {2, 54, 53, 218},    // from slot 2 port 54
        {1, 9, 53, 218},     // no slot 9: ignored
        {2, 0, 53, 218},     // no port 0: ignored
    };
    for (const auto& t : turns) {
        SCOPED_TRACE("knob " + std::to_string(t.knob) + " at " + std::to_string(t.value));
        turn(t.knob, t.value);
        const std::vector<int> sel = selected();
        ASSERT_FALSE(sel.empty());
        EXPECT_EQ(sel.front(), t.from);
        EXPECT_EQ(sel.back(), t.to);
        EXPECT_EQ(sel.size(), (size_t)(t.to - t.from + 1));
        EXPECT_EQ(LS_GetNowLine(1), t.from);
    }
    turn(1, 3);  // slot 3 port 1 to slot 3 port 3: rows 55 to 57
    turn(2, 1);
    turn(3, 3);
    Net_TestReset();
    press("Parallel Output Assign@No Assign", "*");
    EXPECT_EQ(puts(), (Lines{kDcu1 + "55#0xFF", kDcu1 + "56#0xFF", kDcu1 + "57#0xFF"}));
    press("GPI Output Set", "*");  // not in range mode
    EXPECT_EQ(puts(), Lines{});
}

// DCU Select in range mode shows the new DCU's own range; a list touch sets both ends; GPI mode
// binds one port of the DCU shown to the selected output.
TEST_F(DcuOutConfPage, DcuSelectAndGpiModeSendTheirLines)
{
    enter(DCUOUTCONF_PAGE);
    turn(1, 4);
    turn(3, 4);
    turn(4, 2);  // DCU1 rows 109 to 110
    press("DCU Select", "DCU2");
    EXPECT_EQ(selected(), (std::vector<int>{0}));
    SendMessage(LMSG_LISTSEL, 1, 60, 0, 0);  // slot 3 port 7
    EXPECT_EQ(selected(), (std::vector<int>{60}));
    press("DCU Select", "DCU1");
    EXPECT_EQ(selected(), (std::vector<int>{108, 109}));
    press("DCU Select", "DCU2");
    press("Parallel Output Assign@GPI Output", "*");
    ASSERT_EQ(GPIOutListSt, 0);
    EXPECT_EQ(LS_GetNData(2), DCUGPIOUT_OUTPUTS);
    turn(5, 12);
    Net_TestReset();
    press("GPI Output Set", "*");
    EXPECT_EQ(puts(), (Lines{kDcu2 + "61#0x0C"}));
    turn(1, 6);
    turn(2, 54);
    SendMessage(LMSG_LISTSEL, 2, 49, 0, 0);
    press("GPI Output Set", "*");
    press("Parallel Output Assign@No Assign", "*");  // not in GPI mode
    EXPECT_EQ(puts(), (Lines{kDcu2 + "270#0x32"}));
    press("Parallel Output Assign@GPI Output", "*");  // back: the range is the GPI-mode port
    EXPECT_EQ(selected(), (std::vector<int>{269}));
}

// The page drawn whole, checked by eye: GPI mode with ports carrying outputs and tallies.
TEST_F(DcuOutConfPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    enter(DCUOUTCONF_PAGE);
    press("Parallel Output Assign@GPI Output", "*");
    tally((kDcu1 + "1").c_str(), "0x01");
    tally((kDcu1 + "2").c_str(), "0x80");
    tally((kDcu1 + "3").c_str(), "0x81");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/dcusetup/data/outputconfig.png", 0, 0, 800, 600,
                                         "KW4_DCUOUTCONF_WRITE_REFERENCE"),
              0);
}

}  // namespace
