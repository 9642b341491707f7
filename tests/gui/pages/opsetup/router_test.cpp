// The Router Control pages: protect status and level texts from their tallies, the names the
// Change Xpt buttons show in each name style, the crosspoint a touch sends and the touches
// that send nothing, the source table name subscriptions and the bad lines that are dropped.
#include <string>
#include <vector>

#include "gui/pages/opsetup/opsetup_fixture.h"

using namespace opfix;

namespace {

#define RMS "Engineering Setup@Panel@Aux Assign@RTR Mode Set@"
const char kDestAssign[] = RMS "Assign";
const char kSrcAssign[] = RMS "Source Table Assign@Table Assign@Assign";
const char kTableSet[] = RMS "TableSet";
const char kLevelAssign[] = RMS "Level Button Assign@Level Assign";
#undef RMS
const char kProtect[] = "Router@Router Control@Protect Status";

// The centre of Change Xpt button i (0 to 15 destinations, 16 to 39 sources).
int cx(int i) { return (RTR_BtnRect[i].left + RTR_BtnRect[i].right) / 2; }
int cy(int i) { return (RTR_BtnRect[i].top + RTR_BtnRect[i].bottom) / 2; }

class RouterTest : public OpSetupTest {
protected:
    std::vector<int> protectedDests()
    {
        std::vector<int> v;
        for (int d = 1; d <= 64; ++d)
            if (RtrAssignDest[d - 1].protect)
                v.push_back(d);
        return v;
    }
    void tap(int i)
    {
        touch(cx(i), cy(i));
        h_.pass();
    }
};

TEST_F(RouterTest, ProtectStatusMarksTheDestinationsOfItsDigitsAndBadValuesChangeNothing)
{
    enter(0x51110000);
    const struct {
        const char* value;
        std::vector<int> dests;
    } kCases[] = {
        {"0000000000000001", {1}},
        {"8000000000000000", {64}},
        {"0001000100010001", {1, 17, 33, 49}},
        {"000000000000C000", {15, 16}},
        {"0000000000000000", {}},
    };
    for (const auto& c : kCases) {
        tally(kProtect, c.value);
        EXPECT_EQ(protectedDests(), c.dests) << c.value;
    }
    tally(kProtect, "0000000000000001");
    for (const char* bad : {"000000000000001", "00000000000000001", "ZZZZZZZZZZZZZZZZ", "", "000000000000000G"})
        tally(kProtect, bad);
    EXPECT_EQ(protectedDests(), std::vector<int>{1});
    // The list shows the lock of destination 1 on the next tick.
    h_.pass();
    EXPECT_EQ(cell(1, 1, 0), "_CL_Lock");
    EXPECT_EQ(cell(1, 1, 1), "");
}

TEST_F(RouterTest, LevelAssignShowsTheDigitsOfItsLevelsAndDropsBadLines)
{
    enter(0x51110000);
    EXPECT_EQ(cell(2, 0, 1), "2");
    EXPECT_EQ(cell(2, 1, 1), "--------");
    tally(kLevelAssign, "2,5");
    EXPECT_EQ(cell(2, 1, 1), "1-3-----");
    tally(kLevelAssign, "4,255");
    EXPECT_EQ(cell(2, 1, 3), "12345678");
    for (const char* bad : {"5,1", "0,1", "2", "2,x", "-1,3"})
        tally(kLevelAssign, bad);
    EXPECT_EQ(cell(2, 1, 1), "1-3-----");
    EXPECT_EQ(cell(2, 1, 0), "--------");
}

TEST_F(RouterTest, NamesFitEachStyle)
{
    const struct {
        const char* name;
        int style;
        const char* caption;
        int font;
    } kCases[] = {
        {"OUT|0012", 0, "OUT\n0012", 3}, {"OUT|0012", 1, "OU", 9},       {"OUT|0012", 2, "OUT", 3},
        {"ABCDEFGHIJ", 0, "ABCD\nEFGH", 3}, {"ABCDEFGHIJ", 2, "ABCD", 3}, {"AB", 0, "AB", 9},
        {"", 0, "", 9},                   {"A|B|C", 0, "A\nB", 3},        {"ABCDE|FG", 0, "ABCD\nE", 3},
        // Past 17 characters nothing is read.
        {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", 0, "AAAA\nAAAA", 3},
    };
    for (const auto& c : kCases) {
        char out[12];
        int font = -1;
        Router_FitName(c.name, c.style, out, &font);
        EXPECT_STREQ(out, c.caption) << c.name << " style " << c.style;
        EXPECT_EQ(font, c.font) << c.name << " style " << c.style;
    }
}

TEST_F(RouterTest, ADestinationAtAddressTwelveWithoutANameShowsTheDefaultName)
{
    enter(0x51110000);
    tally(kDestAssign, "3,12,false");
    // A name of 40 characters with "|" twice is kept to 17 and shown only.
    tally("Router@Router Control@Dest Name@4", "AAAA|BBBB|CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC");
    h_.pass();
    EXPECT_EQ(cell(1, 2, 2), "OUT|0012");
    EXPECT_EQ(cell(1, 2, 3), "AAAA|BBBB|CCCCCCC");
    // A destination without an address has no name.
    EXPECT_EQ(cell(1, 2, 4), "");
    EXPECT_TRUE(lines("put Router").empty());
}

TEST_F(RouterTest, ChangeXptSendsTheCrosspointOfTheChosenDestinationAndSource)
{
    for (int d = 1; d <= 4; ++d)
        tally(kDestAssign, (std::to_string(d) + "," + std::to_string(d) + ",false").c_str());
    enter(0x51110001);
    tally(kDestAssign, "2,2,false");
    Net_TestReset();
    tap(1);   // destination 2
    tap(20);  // source 5
    EXPECT_EQ(st_dest_select, 2);
    EXPECT_EQ(lines("put"), std::vector<std::string>{"put Router@Router Control@Xpt Select@2#5"});
}

TEST_F(RouterTest, TouchesThatMustSendNothing)
{
    enter(0x51110001);
    tally(kDestAssign, "1,1,false");
    tally(kDestAssign, "2,2,true");
    tally(kSrcAssign, "0,6,6,true");
    const struct {
        const char* what;
        const char* protect;
        int selectFirst;  // a destination button to touch first, -1 none
        int source;       // the source button to touch
        int sourceClass;
    } kCases[] = {
        {"a protected destination's source", "0000000000000001", -1, 20, 0},
        {"an inhibited source", "0000000000000000", -1, 21, 0},
        {"an empty position of 121-128", "0000000000000000", -1, 16 + 8, 5},
        {"after touching an inhibited destination", "0000000000000001", 1, 16, 0},
    };
    for (const auto& c : kCases) {
        st_dest_select = 1;
        tally(kProtect, c.protect);
        st_src_select_class[0] = c.sourceClass;
        Net_TestReset();
        if (c.selectFirst >= 0)
            tap(c.selectFirst);
        tap(c.source);
        EXPECT_EQ(st_dest_select, 1) << c.what;
        EXPECT_TRUE(lines("put").empty()) << c.what;
    }
    // The same source once the protection is gone.
    tally(kProtect, "0000000000000000");
    Net_TestReset();
    tap(20);
    EXPECT_EQ(lines("put"), std::vector<std::string>{"put Router@Router Control@Xpt Select@1#5"});
    // In 121-128 the first eight positions are buttons 121 to 128.
    touch(650, 300);
    h_.pass();
    Net_TestReset();
    tap(16 + 7);
    EXPECT_EQ(lines("put"), std::vector<std::string>{"put Router@Router Control@Xpt Select@1#128"});
}

TEST_F(RouterTest, ATableChangeRemovesTheOldNamesBeforeAddingTheNewAndTheSameTableSendsNothing)
{
    tally(kTableSet, "1,1");
    enter(0x51110001);
    // Opening subscribed table 1's names (in the enter's queue, already gone).
    EXPECT_EQ(RouterTblAddFlag[0], 1);
    tally(kTableSet, "2,1");
    tally(kTableSet, "3,4");
    Net_TestReset();
    tap(1);  // destination 2, table 1 as well
    EXPECT_TRUE(lines("add Router@Router Control@Src Btn Name").empty());
    EXPECT_TRUE(lines("remove Router@Router Control@Src Btn Name").empty());
    tap(2);  // destination 3, table 4
    const std::vector<std::string> sent = lines("");
    std::vector<std::string> names;
    for (const std::string& l : sent)
        if (l.find("Src Btn Name") != std::string::npos)
            names.push_back(l);
    ASSERT_EQ(names.size(), 256u);
    for (int n = 1; n <= 128; ++n) {
        EXPECT_EQ(names[n - 1], "remove Router@Router Control@Src Btn Name@TBL 1@" + std::to_string(n));
        EXPECT_EQ(names[127 + n], "add Router@Router Control@Src Btn Name@TBL 4@" + std::to_string(n));
    }
    EXPECT_EQ(RouterTblAddFlag[0], 0);
    EXPECT_EQ(RouterTblAddFlag[3], 1);
    // Leaving removes table 4's names with the rest.
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    EXPECT_EQ(lines("remove Router@Router Control@Src Btn Name@TBL 4@").size(), 128u);
}

TEST_F(RouterTest, EveryPathThePagesSubscribeIsRemovedOnLeaving)
{
    for (PageId id : {0x51110000u, 0x51110001u}) {
        enter(id);
        Net_TestReset();
        ASSERT_EQ(CreatePage(0x00110000), 0);
        const size_t removes = lines("remove Router@").size() + lines("remove Engineering Setup@Panel@").size();
        ASSERT_EQ(CreatePage(id), 0);
        const size_t adds = lines("add Router@").size() + lines("add Engineering Setup@Panel@").size();
        EXPECT_EQ(adds, removes) << std::hex << id;
        EXPECT_GE(adds, id == 0x51110000u ? 64u * 3 + 6 : 64u * 2 + 6 + 128);
        ASSERT_EQ(CreatePage(0x00110000), 0);
    }
}

TEST_F(RouterTest, BadAssignLinesAreDroppedAndTheKnobAndListFollowEachOther)
{
    enter(0x51110000);
    tally(kDestAssign, "5,7,true");
    for (const char* bad : {"129,7,false", "5,1025,false", "0,7,false", "5,7", "x,7,false"})
        tally(kDestAssign, bad);
    EXPECT_EQ(RtrAssignDest[4].address, 7);
    EXPECT_EQ(RtrAssignDest[4].inhibit, 1);
    for (const char* bad : {"5,1,7,false", "0,129,7,false", "0,1,1025,false", "-1,1,7,false", "0,1,7"})
        tally(kSrcAssign, bad);
    for (const auto& t : RtrAssignSrc)
        for (const auto& s : t)
            EXPECT_EQ(s.address, 0);
    for (const char* bad : {"1,6", "1,0", "129,1", "1"})
        tally(kTableSet, bad);
    EXPECT_EQ(RtrAssignDest[0].table, 0);
    h_.pass();
    EXPECT_EQ(status(1, 0, 4), LST_GREY);
    SendMessage(LMSG_LISTSEL, 1, 9, 0, 0);
    EXPECT_EQ(st_dest_select, 10);
    SendMessage(LMSG_KNOBVAR, 1, 20, 0, 0);
    EXPECT_EQ(st_dest_select, 20);
    EXPECT_EQ(LS_GetNowLine(1), 19);
    // A level button sends the level; the level tally lights it.
    Net_TestReset();
    btn("LOCAL@Router@Router Control@Aux Bus RTR Crtl@Level", "2");
    EXPECT_EQ(lines("put"), std::vector<std::string>{"put Router@Router Control@Level#2"});
    tally("Router@Router Control@Level", "3");
    h_.pass();
    EXPECT_EQ(LblBtnAssignLevel, 3);
    EXPECT_EQ(BT_GetOnOff(54), 1);
    tally("Router@Router Control@Level", "7");
    EXPECT_EQ(LblBtnAssignLevel, 3);
}

}  // namespace
