// The Aux Assign page: the subscriptions, the lists its tallies fill (one row a bus name in
// the order of first arrival, the switcher types' names and grey rows), the lines Set and
// Inhibit send, the Inhibit button following the chosen delegation, the setup lock, and the page
// drawn whole.
#include "pages/pnlsetup/auxassign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

const std::string kAux = "Engineering Setup@Panel@Aux Assign@";
using Lines = std::vector<std::string>;

class AuxAssignPage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* group : {PageRows_AuxAssign, PageRows_XptAssign})
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        keep(SetupLock, SYS_TargetSwrType);
        SYS_TargetSwrType = 64;
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
        memset(AuxAssign, 0, sizeof AuxAssign);
        memset(AuxSource, 0, sizeof AuxSource);
        AuxSourceMax = 0;
    }
    static void local(const char* what)
    {
        const std::string path = "LOCAL@" + kAux + what;
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg) "*", 0, 0);
    }
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    static void touch(int list, int row)
    {
        LS_SetNowLine(list, row);
        SendMessage(LMSG_LISTSEL, list, row, 0, 0);
    }
    static void bus(const char* name) { tally((kAux + "Bus").c_str(), name); }
    static Lines lines() { return EngSetupTest_Lines(); }
    // The page's own lines: those from its first subscription on.
    static Lines pageLines()
    {
        Lines all = lines(), out;
        for (const std::string& l : all)
            if (l.find(kAux) != std::string::npos && l.find("Shift Mode") == std::string::npos)
                out.push_back(l);
        return out;
    }
    static std::string cell(int list, int column, int row)
    {
        const char* t = LS_GetData(list, column, row);
        return t ? t : "(null)";
    }
    static bool grey(int id) { return BT_GetVisible(id) == BTE_DISABLED; }
};

TEST_F(AuxAssignPage, EntersAndLeavesWithItsThreeLists)
{
    enter(AUXASSIGN_PAGE);
    EXPECT_EQ(pageLines(), (Lines{"add " + kAux + "Assign", "add " + kAux + "Bus", "add " + kAux + "Inhibit"}));
    EXPECT_EQ(LS_GetNData(1), 128);
    EXPECT_EQ(cell(1, 0, 127), "128");
    EXPECT_EQ(LS_GetNData(2), 0);
    Net_TestReset();
    enter(0x73220000);  // the next tab
    EXPECT_EQ(pageLines(),
              (Lines{"remove " + kAux + "Assign", "remove " + kAux + "Bus", "remove " + kAux + "Inhibit"}));
}

TEST_F(AuxAssignPage, BusListKeepsOneRowANameNumberedOnFirstArrival)
{
    enter(AUXASSIGN_PAGE);
    for (const char* n : {"KILL", "EDPVW", "AUX1", "AUX48", "AUX49", "", "AUX1", "EDPVW"})
        bus(n);
    EXPECT_EQ(AuxSourceMax, 3);
    EXPECT_EQ(cell(2, 0, 1), "2");
    EXPECT_EQ(cell(2, 1, 1), "AUX1");
    EXPECT_EQ(cell(2, 1, 2), "AUX48");
    // A new list numbers its names afresh.
    for (const char* n : {"KILL", "AUX2", "EDPVW"})
        bus(n);
    EXPECT_EQ(AuxSourceMax, 2);
    EXPECT_EQ(LS_GetNData(2), 2);
    EXPECT_EQ(cell(2, 1, 0), "AUX2");
    EXPECT_EQ(cell(2, 0, 1), "2");
    // A 257th name is left out.
    for (int i = 0; i < 300; ++i)
        bus(("X" + std::to_string(i)).c_str());
    EXPECT_EQ(AuxSourceMax, 256);
}

TEST_F(AuxAssignPage, DelegationAndInhibitTalliesFillTheLeftList)
{
    enter(AUXASSIGN_PAGE);
    for (const char* v : {"5,ME1 KEY1 FILL", "128,CCR2", "129,AUX1", "0,AUX1", "x,AUX1", "7", "3,A VERY LONG BUS NAME XX"})
        tally((kAux + "Assign").c_str(), v);
    EXPECT_EQ(cell(1, 1, 4), "ME1 KEY1 FILL");
    EXPECT_EQ(cell(1, 1, 127), "CCR2");
    EXPECT_EQ(cell(1, 1, 2), "A VERY LONG BUS ");
    EXPECT_EQ(cell(1, 1, 0), "");
    tally((kAux + "Inhibit").c_str(), "5,true");
    tally((kAux + "Inhibit").c_str(), "6,yes");
    EXPECT_EQ(AuxAssign[4].inhibit, 1);
    EXPECT_EQ(AuxAssign[5].inhibit, 0);
    EXPECT_EQ(List[0].status[4][0], 1);
}

// Set sends the chosen bus for the chosen delegation; Inhibit asks the daemon and waits for the
// tally; the Inhibit button follows the row chosen, without a line.
TEST_F(AuxAssignPage, SetAndInhibitSendTheirLines)
{
    enter(AUXASSIGN_PAGE);
    for (const char* n : {"EDPVW", "AUX1", "ME1 KEY1 FILL"})
        bus(n);
    tally((kAux + "Inhibit").c_str(), "9,true");
    touch(1, 4);
    touch(2, 2);
    Net_TestReset();
    local("Set");
    local("Inhibit");
    local("Inhibit");
    EXPECT_EQ(lines(), (Lines{"put " + kAux + "Assign#5,ME1 KEY1 FILL", "put " + kAux + "Inhibit#5,true",
                              "put " + kAux + "Inhibit#5,true"}));
    Net_TestReset();
    knob(1, 9);
    EXPECT_EQ(AuxAssignSelect, 8);
    EXPECT_EQ(BT_GetOnOff(53), 1) << "lit from the row";
    local("Inhibit");
    knob(1, 10);
    EXPECT_EQ(BT_GetOnOff(53), 0);
    EXPECT_EQ(lines(), (Lines{"put " + kAux + "Inhibit#9,false"}));
    // Knob 2 reaches the last bus only.
    double max = -1;
    for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
        if ((Knob[i].id & 15) == 2)
            max = Knob[i].max;
    EXPECT_EQ(max, 3);
}

TEST_F(AuxAssignPage, SwitcherTypesNameAndGreyTheirBuses)
{
    SYS_TargetSwrType = 256;
    enter(AUXASSIGN_PAGE);
    for (const char* n : {"PP UTIL 1", "PP UTIL 2", "FXU UTIL1", "FXU3V", "FXU2V", "MON1"})
        bus(n);
    tally((kAux + "Assign").c_str(), "1,PP UTIL 1");
    EXPECT_EQ(cell(1, 1, 0), "PP UTIL");
    EXPECT_EQ(cell(2, 1, 0), "PP UTIL");
    const int greys[] = {0, 1, 1, 1, 0, 0};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(AuxSource[r].noassign, greys[r]) << r;
    touch(2, 1);
    EXPECT_TRUE(grey(52));
    touch(2, 0);
    EXPECT_FALSE(grey(52));
    touch(1, 2);
    Net_TestReset();
    local("Set");
    EXPECT_EQ(lines(), (Lines{"put " + kAux + "Assign#3,PP UTIL 1"}));

    SYS_TargetSwrType = 512;
    enter(AUXASSIGN_PAGE);
    bus("MON1");
    bus("AUX1");
    EXPECT_EQ(cell(2, 1, 0), "--");
    EXPECT_STREQ(AuxSource[0].bus, "MON1");
    EXPECT_EQ(AuxSource[0].noassign, 1);
    touch(2, 0);
    EXPECT_TRUE(grey(52));
}

TEST_F(AuxAssignPage, SetupLockGreysTheEditingButtons)
{
    EngSetupTest_LockPage(AUXASSIGN_PAGE);
    enter(AUXASSIGN_PAGE);
    bus("AUX1");
    touch(2, 0);
    for (int id : {49, 50, 51, 52, 53})
        EXPECT_TRUE(grey(id)) << id;
    EXPECT_FALSE(grey(54));
}

// The page drawn whole, checked by eye: normal, and switcher type 256 with its grey rows.
TEST_F(AuxAssignPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    for (int type : {64, 256}) {
        SYS_TargetSwrType = type;
        enter(AUXASSIGN_PAGE);
        for (const char* n : {"KILL", "EDPVW", "AUX1", "AUX2", "AUX3", "MON1", "PP UTIL 1", "PP UTIL 2", "ME1 UTIL 1",
                              "ME1 UTIL 2", "FXU3V", "FXU UTIL1", "ME1 KEY1 FILL", "CCR1"})
            bus(n);
        tally((kAux + "Assign").c_str(), "1,AUX1");
        tally((kAux + "Assign").c_str(), "2,PP UTIL 1");
        tally((kAux + "Assign").c_str(), "3,ME1 KEY1 FILL");
        tally((kAux + "Inhibit").c_str(), "2,true");
        tally((kAux + "Shift Mode").c_str(), "Lock");
        touch(1, 2);
        touch(2, 2);
        h_.pass(5);
        const std::string ref = std::string("gui/pages/pnlsetup/data/auxassign") + (type == 256 ? "_256" : "") + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, "KW4_AUX_WRITE_REFERENCE"), 0) << ref;
    }
}

}  // namespace
