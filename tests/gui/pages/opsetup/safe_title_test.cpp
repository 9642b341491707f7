// The Misc Safe Title page: its reads and the selected output's subscriptions, the summaries
// built from the engineering markers, the rows and button greyed by the enable, the model and
// the link-B outputs, the on/off it sends, and the paths it ignores.
#include <string>
#include <vector>

#include "gui/pages/opsetup/opsetup_fixture.h"

using namespace opfix;

namespace {

const char kEng[] = "Engineering Setup@Switcher@Output@Safe Title@";

class SafeTitleTest : public OpSetupTest {
protected:
    void eng(int n, const char* item, const char* value)
    {
        tally((std::string(kEng) + std::to_string(n) + item).c_str(), value);
    }
    void misc(int n, const char* value)
    {
        tally(("Misc@Safe Title@" + std::to_string(n) + "@Safe Title").c_str(), value);
    }
    void output(int n, const char* name)
    {
        tally("Engineering Setup@Switcher@Output@Safe Title@List",
              (std::to_string(n) + "," + name + ",a,b,c,d,e,false").c_str());
    }
    bool rowGrey(int row) { return status(1, 0, row) == LST_GREY; }
    bool buttonDisabled() { return BT_GetVisible(49) == BTE_DISABLED; }
};

TEST_F(SafeTitleTest, OpeningReadsTheListAndEveryOutputAndSubscribesTheSelectedOne)
{
    for (int model : {32, 64}) {
        SYS_RefSwrType = model;
        Net_TestReset();
        ASSERT_EQ(CreatePage(0x32210000), 0);
        const size_t per = model == 64 ? 6 : 5;
        std::vector<std::string> reads = lines("read Engineering Setup@Switcher@Output@Safe Title@List");
        for (const std::string& l : lines("read ")) {
            const bool mine = l.find("@Safe Title@") != std::string::npos && l.find("@List") == std::string::npos;
            if (mine)
                reads.push_back(l);
        }
        ASSERT_EQ(reads.size(), 1 + 48 * per) << model;
        EXPECT_EQ(reads[0], "read Engineering Setup@Switcher@Output@Safe Title@List");
        EXPECT_EQ(reads[1], "read Misc@Safe Title@1@Safe Title");
        EXPECT_EQ(reads[per], "read Engineering Setup@Switcher@Output@Safe Title@1@Safe Title");
        EXPECT_EQ(lines("add Misc@Safe Title@").size() + lines("add Engineering Setup@Switcher@Output@Safe Title@").size(), per);
        Net_TestReset();
        ASSERT_EQ(CreatePage(0x00110000), 0);
        EXPECT_EQ(lines("remove Misc@Safe Title@").size() + lines("remove Engineering Setup@Switcher@Output@Safe Title@").size(), per);
    }
}

TEST_F(SafeTitleTest, SummariesFollowTheMarkersAndTheEnable)
{
    SYS_RefSwrType = 64;
    enter(0x32210000);
    const struct {
        const char* box1;
        const char* box2;
        const char* cross;
        const char* grid;
        const char* enable;
        const char* summary;
    } kCases[] = {
        {"true", "false", "true", "false", "true", "Box1, Cross"},
        {"false", "false", "false", "false", "true", "All Off"},
        {"true", "true", "true", "true", "true", "Box1, Box2, Cross, Grid"},
        {"true", "true", "true", "true", "false", "Disable"},
    };
    for (const auto& c : kCases) {
        eng(3, "@Box1", c.box1);
        eng(3, "@Box2", c.box2);
        eng(3, "@Cross", c.cross);
        eng(3, "@Grid", c.grid);
        eng(3, "@Safe Title", c.enable);
        EXPECT_EQ(cell(1, 2, 2), c.summary);
    }
    // Grid's neighbours in the tree are not the marker, and Grid counts only on its models.
    eng(3, "@Safe Title", "true");
    eng(3, "@Grid", "false");
    eng(3, "@Grid Adjust", "true");
    eng(3, "@Grid Size", "true");
    EXPECT_EQ(cell(1, 2, 2), "Box1, Box2, Cross");
    SYS_RefSwrType = 32;
    eng(3, "@Grid", "true");
    EXPECT_EQ(cell(1, 2, 2), "Box1, Box2, Cross");
}

TEST_F(SafeTitleTest, TheButtonSendsTheOnOffOfAnEnabledOutputOnly)
{
    enter(0x32210000);
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);  // not enabled yet: the selection stays
    EXPECT_EQ(MisSafNowline, 0);
    eng(3, "@Safe Title", "true");
    Net_TestReset();
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
    EXPECT_EQ(MisSafNowline, 2);
    EXPECT_EQ(lines("remove Misc@Safe Title@1@").size() + lines("remove Engineering Setup@Switcher@Output@Safe Title@1@").size(), 5u);
    EXPECT_EQ(lines("add Misc@Safe Title@3@").size() + lines("add Engineering Setup@Switcher@Output@Safe Title@3@").size(), 5u);
    h_.pass();
    EXPECT_FALSE(buttonDisabled());
    Net_TestReset();
    btn("LOCAL@Misc@Safe Title@Safe Title");
    EXPECT_EQ(lines("put"), std::vector<std::string>{"put Misc@Safe Title@3@Safe Title#true"});
    misc(3, "true");
    h_.pass();
    EXPECT_EQ(BT_GetOnOff(49), 1);
    EXPECT_EQ(status(1, 2, 2), LST_NORMAL);
    // A third "@Safe Title" is ignored by the Misc handling and by the button.
    tally("Misc@Safe Title@3@Safe Title@Safe Title", "false");
    Net_TestReset();
    btn("LOCAL@Misc@Safe Title@Safe Title@Safe Title");
    EXPECT_TRUE(lines("put").empty());
    btn("LOCAL@Misc@Safe Title@Safe Title");
    EXPECT_EQ(lines("put"), std::vector<std::string>{"put Misc@Safe Title@3@Safe Title#false"});
    // Disabled by the engineering set-up: grey row, button off and greyed, nothing sent.
    eng(3, "@Safe Title", "false");
    h_.pass();
    EXPECT_TRUE(rowGrey(2));
    EXPECT_TRUE(buttonDisabled());
    EXPECT_EQ(BT_GetOnOff(49), 0);
    Net_TestReset();
    btn("LOCAL@Misc@Safe Title@Safe Title");
    EXPECT_TRUE(lines("put").empty());
}

TEST_F(SafeTitleTest, TheSmallModelAndSingleProcessorDualLinkGreyTheOutputsTheyHaveNot)
{
    SYS_RefSwrType = 256;
    enter(0x32210000);
    for (int n : {24, 25, 48}) {
        output(n, "Out");
        eng(n, "@Safe Title", "true");
    }
    EXPECT_FALSE(rowGrey(23));
    EXPECT_TRUE(rowGrey(24));
    EXPECT_TRUE(rowGrey(47));
    SendMessage(LMSG_KNOBVAR, 1, 25, 0, 0);
    h_.pass();
    EXPECT_TRUE(buttonDisabled());

    SYS_RefSwrType = 32;
    singleDualLink();
    enter(0x32210000);
    output(30, "Program");
    output(5, "M/E-3 Out 2");
    output(6, "FXU Monitor Video");
    output(7, "Aux 7");
    for (int n : {5, 6, 7, 30})
        eng(n, "@Safe Title", "true");
    EXPECT_EQ(cell(1, 1, 29), "--");
    EXPECT_TRUE(rowGrey(29));
    EXPECT_EQ(cell(1, 1, 4), "--");
    EXPECT_TRUE(rowGrey(4));
    EXPECT_EQ(cell(1, 1, 5), "FXU Monitor");
    EXPECT_FALSE(rowGrey(5));
    EXPECT_EQ(cell(1, 1, 6), "Aux 7");
    SendMessage(LMSG_KNOBVAR, 1, 5, 0, 0);
    h_.pass();
    EXPECT_TRUE(buttonDisabled());
    Net_TestReset();
    btn("LOCAL@Misc@Safe Title@Safe Title");
    EXPECT_TRUE(lines("put").empty());
}

// The daemon's line as it comes: the grid's aspect and size after the cross.
TEST_F(SafeTitleTest, TheDaemonsLineWithTheGridFieldsFillsTheRow)
{
    enter(0x32210000);
    tally("Engineering Setup@Switcher@Output@Safe Title@List", "5,PGM1,16:9,90.00,4:3,80.00,50.00,true,16:9,85.00");
    EXPECT_STREQ(MisSafStatus[4][SAF_NAME], "PGM1");
    EXPECT_STREQ(MisSafStatus[4][SAF_CROSS], "true");
}

TEST_F(SafeTitleTest, BadListLinesAndOutputNumbersAreIgnored)
{
    enter(0x32210000);
    for (const char* bad : {"0,Zero,a,b,c,d,e,f", "49,Big,a,b,c,d,e,f", "3,Short,a,b,c,d,e", "3,Long,a,b,c,d,e,f,g",
                            "3,Longer,a,b,c,d,e,f,g,h,i"})
        tally("Engineering Setup@Switcher@Output@Safe Title@List", bad);
    for (int r = 0; r < 48; ++r)
        EXPECT_EQ(cell(1, 1, r), " ") << r;
    for (const char* bad : {"0@Box1", "49@Box1", "x@Box1", "@Box1"})
        tally((std::string(kEng) + bad).c_str(), "true");
    for (int r = 0; r < 48; ++r)
        EXPECT_STREQ(MisSafStatus[r][SAF_BOX1], " ") << r;
}

}  // namespace

namespace {

TEST_F(SafeTitleTest, LeavingRemovesTheGridOnlyWhenTheOpeningAddedIt)
{
    for (int first : {32, 64}) {
        SYS_RefSwrType = first;
        Net_TestReset();
        ASSERT_EQ(CreatePage(0x32210000), 0);
        const size_t grids = lines("add Engineering Setup@Switcher@Output@Safe Title@1@Grid").size();
        EXPECT_EQ(grids, first == 64 ? 1u : 0u);
        SYS_RefSwrType = first == 64 ? 32 : 64;
        Net_TestReset();
        ASSERT_EQ(CreatePage(0x00110000), 0);
        EXPECT_EQ(lines("remove Engineering Setup@Switcher@Output@Safe Title@1@Grid").size(), grids) << first;
    }
}

}  // namespace
