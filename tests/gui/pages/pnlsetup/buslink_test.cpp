// The External Bus Link page: the link list from the link and matrix tallies and the name
// tables, the master bus numbering without MON buses, the pending matrix edit with its marks,
// the lines Link Matrix Set and Clear send, the tallies it refuses, the setup lock, the hub's
// jump and the page drawn whole.
#include "pages/pnlsetup/buslink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/busnames.h"
#include "gui/pages/page_jump.h"
#include "gui/pages/pnlsetup/pnlsetup_test.h"
#include "pages/pagegroups.h"
#include "support/buttons.h"
#include "support/screenshot.h"

namespace {

const std::string kPath = "Engineering Setup@Panel@Config@External Bus Link";
const std::string kLink = kPath + "@Ext Link Bus Assign";
const std::string kMatrix = kPath + "@Ext Link Matrix Assign";
using Lines = std::vector<std::string>;

class BusLinkPage : public PanelSetupPages {
protected:
    void SetUp() override
    {
        PanelSetupPages::SetUp();
        std::vector<PageRecord> rows;
        for (const PageRecord* group : {PageRows_PnlBusLink, PageRows_PnlProgButton, PageRows_PanelConfig,
                                        PageRows_EngSetupFrame})
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        BusNames_Create();
        BusNames_Set(BUS_ExtMaster, BUS_EXTMASTER_MAX, 0, "NOT A BUS");
        for (int i = 1; i <= 20; ++i)
            BusNames_Set(BUS_ExtMaster, BUS_EXTMASTER_MAX, i, ("AUX" + std::to_string(i)).c_str());
        for (int i = 0; i < BUS_ZBUS_MAX; ++i) {
            BusNames_Set(BUS_ZBusSrc, BUS_ZBUS_MAX, i, ("ZSRC" + std::to_string(i + 1)).c_str());
            BusNames_Set(BUS_ZBusDst, BUS_ZBUS_MAX, i, ("ZDST" + std::to_string(i + 1)).c_str());
        }
    }
    void TearDown() override
    {
        PanelSetupPages::TearDown();
        BusNames_Create();
        memset(Buslink_LinkSt, 0, sizeof Buslink_LinkSt);
        memset(Buslink_Matrix, 0, sizeof Buslink_Matrix);
        memset(Dmatrix, 0, sizeof Dmatrix);
        PanConExtNowline = 0;
    }
    static void link(const std::string& v) { tally(kLink, v); }
    static void matrix(const std::string& v) { tally(kMatrix, v); }
    static void local(const char* what) { press("LOCAL@" + kPath + "@" + what, "*"); }
    static void turn(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    static Lines pageLines() { return lines(kPath); }
    // The knob's shown value, "none" without one, "gone" when the column lacks it.
    static std::string knobShows(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if ((Knob[i].id & 15) == id)
                return Knob[i].valid ? std::to_string((int)Knob[i].value) : "none";
        return "gone";
    }
};

TEST_F(BusLinkPage, EntersWithItsLinksAndLeavesItsRows)
{
    enter(BUSLINK_PAGE);
    EXPECT_EQ(pageLines(), (Lines{"add " + kLink, "add " + kMatrix}));
    EXPECT_EQ(LS_GetNData(1), 64);
    EXPECT_EQ(cells(63, 5), "64||(null)| | ") << "nothing reported";
    EXPECT_EQ(knobShows(1), "1");
    Net_TestReset();
    enter(0x73210008);
    EXPECT_EQ(pageLines(), (Lines{"remove " + kLink, "remove " + kMatrix}));
}

// Each column of a link row from its fields and the matrix windows; the window of a matrix
// starting at 897 ends at 1024.
TEST_F(BusLinkPage, LinkRowsShowTheirBusMatrixAndDestination)
{
    enter(BUSLINK_PAGE);
    matrix("2,1,17,3");
    matrix("5,1,897,1");
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {
        {"1,2,3,4,2", "1|AUX3|2|20|ZDST20"},
        {"2,0,3,4,0", "2|AUX3|-| |Undefined"},          // no matrix
        {"3,2,0,0,2", "3|Undefined|2| |Undefined"},     // no master bus, no destination
        {"4,5,20,1,5", "4|AUX20|5|897|ZDST897"},
        {"5,5,1,128,5", "5|AUX1|5|1024|ZDST1024"},
        {"6,9,129,5,9", "6|| | | "},                  // matrix and master bus out of range
        {"7,3,1,5,3", "7|AUX1|3| |Undefined"},          // matrix 3 not reported
        {"8,2,1,129,2", "8|AUX1|2| | "},                // beyond the window
    };
    for (const auto& c : cases)
        link(c.value);
    for (int i = 0; i < (int)(sizeof cases / sizeof cases[0]); ++i)
        EXPECT_EQ(cells(i, 5), cases[i].shown) << cases[i].value;
    // Matrix 3 reported: the link using it shows its destination, others are left alone.
    matrix("3,1,100,1");
    EXPECT_EQ(cells(6, 5), "7|AUX1|3|104|ZDST104");
    // A matrix moved: every link of it follows.
    matrix("2,1,33,3");
    EXPECT_EQ(cells(0, 5), "1|AUX3|2|36|ZDST36");
    EXPECT_EQ(cells(7, 5), "8|AUX1|2| | ");
}

TEST_F(BusLinkPage, RefusedTalliesAreNotStored)
{
    enter(BUSLINK_PAGE);
    link("3,2,5,17,2");
    for (const char* v : {"65,1,1,1,1", "0,1,1,1,1", "x,1,1,1,1", "3,1,1,1", "3,1,1,1,1,1", "", "-3,1,1,1,1"})
        link(v);
    tally(kLink + "s", "3,1,1,1,1");
    tally("Foo@" + kLink, "3,1,1,1,1");
    tally("LOCAL@" + kLink, "3,1,1,1,1");
    EXPECT_EQ(cells(2, 3), "3|AUX5|2");
    EXPECT_STREQ(Buslink_LinkSt[0][1], "");
    matrix("2,1,17,3");
    for (const char* v : {"9,1,1,1", "0,1,1,1", "2,1,1", "2,1,1,1,1", "x,1,1,1"})
        matrix(v);
    EXPECT_STREQ(Buslink_Matrix[1][2], "17");
    EXPECT_STREQ(Buslink_Matrix[7][0], "");
}

TEST_F(BusLinkPage, MasterBusesWithoutMonAreNumberedWithoutGaps)
{
    BusNames_Set(BUS_ExtMaster, BUS_EXTMASTER_MAX, 3, "MON1");
    BusNames_Set(BUS_ExtMaster, BUS_EXTMASTER_MAX, 7, "MON2");
    for (int type : {64, 512, 1024}) {
        SYS_TargetSwrType = type;
        enter(BUSLINK_PAGE);
        const bool noMon = type != 64;
        EXPECT_STREQ(Buslink_MasterBusName[2].name, noMon ? "AUX4" : "MON1") << type;
        EXPECT_STREQ(Buslink_MasterBusName[2].no, "3");
        EXPECT_STREQ(Buslink_MasterBusName[5].name, noMon ? "AUX8" : "AUX6") << type;
        EXPECT_STREQ(Buslink_MasterBusName[17].name, noMon ? "AUX20" : "AUX18") << type;
        EXPECT_STREQ(Buslink_MasterBusName[127].no, "128");
        EXPECT_STREQ(Buslink_MasterBusName[127].name, "");
    }
    SYS_TargetSwrType = 512;
    BusNames_Set(BUS_ExtMaster, BUS_EXTMASTER_MAX, 127, "MON3");
    BusNames_Set(BUS_ExtMaster, BUS_EXTMASTER_MAX, 128, "LAST");
    enter(BUSLINK_PAGE);
    EXPECT_STREQ(Buslink_MasterBusName[124].name, "LAST");
    EXPECT_STREQ(Buslink_MasterBusName[125].no, "126");
    EXPECT_STREQ(Buslink_MasterBusName[125].name, "");
    EXPECT_STREQ(Buslink_MasterBusName[127].no, "128");
}

// Knob 2 chooses the current link's matrix: marked while it differs from the reported one,
// sent by Link Matrix Set in the second and fifth fields, unmarked by the answer.
TEST_F(BusLinkPage, TheMatrixKnobMarksTheRowUntilItsTallyAnswers)
{
    enter(BUSLINK_PAGE);
    matrix("2,1,17,3");
    matrix("4,1,500,1");
    link("3,2,5,4,2");
    link("4,0,0,0,0");
    select(2);
    EXPECT_EQ(PanConExtNowline, 2);
    EXPECT_EQ(knobShows(1), "3");
    EXPECT_EQ(knobShows(2), "2");
    turn(2, 4);
    EXPECT_EQ(cells(2, 5), "3|AUX5|4|503|ZDST503");
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(status(c, 2), c >= 2 ? LST_YELLOW : LST_NORMAL) << c;
    turn(2, 2);
    EXPECT_EQ(status(2, 2), LST_NORMAL) << "back to the reported matrix";
    turn(2, 4);
    Net_TestReset();
    local("Link Matrix Set");
    local("Clear");
    EXPECT_EQ(pageLines(), (Lines{"put " + kLink + "#3,4,5,4,4", "put " + kPath + "@Clear#3"}));
    // A tally of another link leaves the pending edit marked.
    link("4,1,1,1,1");
    EXPECT_EQ(status(2, 2), LST_YELLOW);
    link("3,4,5,4,4");
    for (int c = 2; c < 5; ++c)
        EXPECT_EQ(status(c, 2), LST_NORMAL) << c;
    // A row without a matrix shows none on knob 2; knob 1 moves the list.
    select(3);
    link("4,0,0,0,0");
    EXPECT_EQ(knobShows(2), "none");
    turn(1, 3);
    EXPECT_EQ(LS_GetNowLine(1), 2);
    EXPECT_EQ(knobShows(2), "4");
    // A row with nothing reported sends its zeros; the page comes back on the same link.
    select(10);
    Net_TestReset();
    local("Link Matrix Set");
    EXPECT_EQ(pageLines(), (Lines{"put " + kLink + "#11,0,0,0,0"}));
    enter(0x73210008);
    enter(BUSLINK_PAGE);
    EXPECT_EQ(LS_GetNowLine(1), 10);
    EXPECT_EQ(knobShows(1), "11");
}

TEST_F(BusLinkPage, TheSetupLockLeavesOnlyTheLinkKnobAndTheJumps)
{
    lock(BUSLINK_PAGE);
    enter(BUSLINK_PAGE);
    for (int id : {49, 54})
        EXPECT_TRUE(grey(id)) << id;
    for (int id : {50, 52})
        EXPECT_FALSE(grey(id)) << id;
    EXPECT_EQ(knobShows(1), "1");
    EXPECT_EQ(knobShows(2), "gone");
}

TEST_F(BusLinkPage, TheHubAndThePageNumberReachIt)
{
    enter(0x73210008);
    const ButtonRecord* b = FindButton(49);
    ASSERT_NE(b, nullptr);
    pagejump::click(h_, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    EXPECT_EQ(GL_NowPage, (PageId)BUSLINK_PAGE);
    enter(0x73210008);
    tally("Page", "7321.03");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)BUSLINK_PAGE);
}

// The page drawn whole, checked by eye: a pending matrix edit on the current link.
TEST_F(BusLinkPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    enter(BUSLINK_PAGE);
    matrix("1,1,1,1");
    matrix("2,1,17,3");
    matrix("3,1,897,2");
    for (const char* v : {"1,1,1,1,1", "2,2,2,4,2", "3,0,3,0,0", "4,3,4,128,3", "5,2,5,0,2", "6,1,6,12,1"})
        link(v);
    select(3);
    NB_SendValue2(2, 2);  // as the knob is turned
    h_.pass(5);
    ASSERT_STREQ(Buslink_LinkSt[3][1], "2");
    EXPECT_EQ(shot::compareWithReference("gui/pages/pnlsetup/data/buslink.png", 0, 0, 800, 600,
                                         "KW4_BUSLINK_WRITE_REFERENCE"),
              0);
}

}  // namespace
