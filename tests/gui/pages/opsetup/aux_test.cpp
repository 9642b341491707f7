// The Aux Bus page: its reads and the one bus it subscribes, the move of the subscription to
// another bus, the list and item tallies and the bad ones it ignores, the knob column that
// follows the process state and the commands of the buttons and knobs.
#include <string>
#include <vector>

#include "gui/pages/opsetup/opsetup_fixture.h"

using namespace opfix;

namespace {

const char* const kItems[7] = {"@Video Gain", "@Y Gain", "@C Gain", "@Hue Delay", "@Black Level", "@Video Process", "@Unity"};

std::vector<std::string> itemLines(const char* verb, int bus)
{
    std::vector<std::string> v;
    for (const char* item : kItems)
        v.push_back(std::string(verb) + " Aux/Mon@Aux Bus@" + std::to_string(bus) + item);
    return v;
}

class AuxTest : public OpSetupTest {
protected:
    void open()
    {
        Net_TestReset();
        ASSERT_EQ(CreatePage(0x23110000), 0);
    }
};

TEST_F(AuxTest, OpeningReadsEveryBusAndSubscribesTheSelectedOne)
{
    open();
    const std::vector<std::string> reads = lines("read Aux/Mon@Aux Bus");
    ASSERT_EQ(reads.size(), 1u + 336u);
    EXPECT_EQ(reads[0], "read Aux/Mon@Aux Bus@List");
    for (int b = 1; b <= 48; ++b)
        EXPECT_EQ(std::vector<std::string>(reads.begin() + 1 + 7 * (b - 1), reads.begin() + 1 + 7 * b), itemLines("read", b));
    EXPECT_EQ(lines("add Aux/Mon@Aux Bus"), itemLines("add", 1));
    h_.pass();
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    // The list was read only: leaving removes the selected bus's items and nothing else.
    EXPECT_EQ(lines("remove Aux/Mon@Aux Bus"), itemLines("remove", 1));
}

TEST_F(AuxTest, TurningTheBusKnobFromThreeToFourMovesTheSubscription)
{
    open();
    SendMessage(LMSG_KNOBVAR, 0x11, 3, 0, 0);
    Net_TestReset();
    SendMessage(LMSG_KNOBVAR, 0x11, 4, 0, 0);
    std::vector<std::string> want = itemLines("remove", 3);
    for (const std::string& l : itemLines("add", 4))
        want.push_back(l);
    EXPECT_EQ(lines("remove Aux/Mon"), itemLines("remove", 3));
    EXPECT_EQ(lines("add Aux/Mon"), itemLines("add", 4));
    EXPECT_EQ(AuxAuxNowline, 3);
    EXPECT_EQ(LS_GetNowLine(1), 3);
    // Bus numbers 0 and 49 are not buses.
    Net_TestReset();
    SendMessage(LMSG_KNOBVAR, 0x11, 0, 0, 0);
    SendMessage(LMSG_KNOBVAR, 0x11, 49, 0, 0);
    EXPECT_TRUE(lines("").empty());
    // A row touch moves it too.
    LS_SetNowLine(1, 9);
    SendMessage(LMSG_LISTSEL, 1, 9, 0, 0);
    EXPECT_EQ(lines("remove Aux/Mon"), itemLines("remove", 4));
    EXPECT_EQ(lines("add Aux/Mon"), itemLines("add", 10));
}

TEST_F(AuxTest, ListAndItemTalliesFillTheRowsAndBadOnesAreIgnored)
{
    open();
    h_.pass();
    tally("Aux/Mon@Aux Bus@List", "4,x,Aux 4,1.00,2.00,3.00,4.00,5.00");
    EXPECT_EQ(cell(1, 1, 3), "Aux 4");
    EXPECT_EQ(cell(1, 3, 3), "1.00");
    EXPECT_EQ(cell(1, 7, 3), "5.00");
    EXPECT_EQ(cell(1, 2, 3), "");
    for (const char* bad : {"0,x,Zero,1,2,3,4,5", "49,x,Big,1,2,3,4,5", "5,x,Short,1,2,3,4", "5,x,Long,1,2,3,4,5,6",
                            ",x,Empty,1,2,3,4,5"})
        tally("Aux/Mon@Aux Bus@List", bad);
    for (int r = 0; r < 48; ++r)
        if (r != 3)
            EXPECT_EQ(cell(1, 1, r), " ") << r;
    tally("Aux/Mon@Aux Bus@7@Hue Delay", "12.50");
    EXPECT_EQ(cell(1, 6, 6), "12.50");
    for (const char* bad : {"Aux/Mon@Aux Bus@0@Hue Delay", "Aux/Mon@Aux Bus@49@Hue Delay", "Aux/Mon@Aux Bus@@Hue Delay",
                            "Aux/Mon@Aux Bus@7@Sharpness"})
        tally(bad, "99.00");
    EXPECT_EQ(cell(1, 6, 6), "12.50");
    // Every row is grey until its process is reported on.
    EXPECT_EQ(status(1, 0, 6), LST_GREY);
    tally("Aux/Mon@Aux Bus@7@Video Process", "true");
    EXPECT_EQ(status(1, 0, 6), LST_NORMAL);
}

TEST_F(AuxTest, TheValueKnobsComeOnlyWhileTheSelectedBusProcessIsOn)
{
    open();
    SendMessage(LMSG_KNOBVAR, 0x11, 4, 0, 0);
    LS_SetNowLine(1, 3);
    SendMessage(LMSG_LISTSEL, 1, 3, 0, 0);
    EXPECT_EQ(knobIds(), std::vector<int>{0x11});
    tally("Aux/Mon@Aux Bus@4@Video Gain", "12.50");
    tally("Aux/Mon@Aux Bus@4@Video Process", "true");
    EXPECT_EQ(knobIds(), (std::vector<int>{1, 2, 3, 4, 5, 0x11}));
    ASSERT_NE(knob(1), nullptr);
    EXPECT_DOUBLE_EQ(knob(1)->shown, 12.5);
    h_.pass();
    EXPECT_EQ(BT_GetOnOff(50), 1);
    // Another bus's process leaves the column as it is.
    tally("Aux/Mon@Aux Bus@5@Video Process", "false");
    EXPECT_EQ(knobIds().size(), 6u);
    Net_TestReset();
    double v = 12.5;
    SendMessage(LMSG_KNOBFVAR, 1, (MsgArg)&v, 0, 0);
    SendMessage(LMSG_KNOBDEFAULT, 5, 0, 0, 0);
    btn("LOCAL@Aux/Mon@Aux Bus@Video Process");
    btn("LOCAL@Aux/Mon@Aux Bus@Unity");
    EXPECT_EQ(lines(""), (std::vector<std::string>{"put Aux/Mon@Aux Bus@4@Video Gain#12.50",
                                                    "default Aux/Mon@Aux Bus@4@Black Level",
                                                    "put Aux/Mon@Aux Bus@4@Video Process#false",
                                                    "put Aux/Mon@Aux Bus@4@Unity#true"}));
    tally("Aux/Mon@Aux Bus@4@Video Process", "false");
    EXPECT_EQ(knobIds(), std::vector<int>{0x11});
    h_.pass();
    EXPECT_EQ(BT_GetOnOff(50), 0);
}

}  // namespace
