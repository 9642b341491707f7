// K-PVW Config: lines kept in arrival order and replaced by name, the 20-line table, the grey of
// outputs the bank table does not assign, each kind of line's buttons and knobs with what the
// mode and background shut, the commands, the subscription (the jump from Config, the setup lock,
// model 256 and the pictures in config_lines_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/swrsetup/config.h"
#include "pages/swrsetup/kpvwconfig.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/buttons.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

// K extends C because the bank table is read from the Config branch while the lines of this page
// lie one level below it.
const std::string C = "Engineering Setup@Switcher@Config@";
const std::string K = C + "K-PVW Config@";
const std::string LK = "LOCAL@" + K;
using Lines = std::vector<std::string>;

class SwrKpvwConfig : public SwrConfigTest {
protected:
    void SetUp() override { installGroups({PageRows_SwrConfig, PageRows_SwrKpvwConfig, PageRows_EngSetupFrame}); }
    // The lines are kept in a global table that outlives the page. "KILL" empties it, so the next
    // test does not start with these lines.
    void TearDown() override
    {
        SwcnfKpvw_Line("KILL");
        SwrConfigTest::TearDown();
    }
    static void line(const std::string& value) { tally(K + "List", value); }
    // Names are joined in table order, and "(grey)" marks a line whose status is 0. One comparison
    // thus checks order, number and assignment.
    static std::string names()
    {
        std::string s;
        for (int r = 0; r < SwcnfKpvwMax; ++r)
            s += std::string(r ? "|" : "") + SwcnfKpvw[r].name + (SwiConfKpvwNowline_status[r] ? "" : "(grey)");
        return s;
    }
};

TEST_F(SwrKpvwConfig, EnteringReadsTheBankTableAndSubscribesTheListLeavingRemovesIt)
{
    enter(SWCNF_KPVW_PAGE);
    // The bank table is read before the list is subscribed. It is not added, so leaving removes
    // the list alone.
    EXPECT_EQ(wfix::queued(C), (Lines{"read " + C + "M/E Output Assign@List", "add " + K + "List"}));
    EXPECT_NE(FindButton(21), nullptr);  // set 1
    EXPECT_EQ(FindButton(19), nullptr);
    EXPECT_EQ(knobs(), "No (K-PVW)");
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_EQ(wfix::queued(K), (Lines{"remove " + K + "List"}));
}

TEST_F(SwrKpvwConfig, LinesKeepArrivalOrderAndANameKeepsItsLine)
{
    enter(SWCNF_KPVW_PAGE);
    // A bank line names the bank and its six outputs. M/E-1 has K-PVW1 and P/P has K-PVW2, but
    // M/E-2 is missing, so its line turns grey.
    banks({"M/E-1,PGM1,PVW,K-PVW1,N/A,N/A,N/A", "P/P,PGM1,K-PVW2,N/A,N/A,N/A,N/A"});
    line("M/E-2 K-PVW1,Video,Clean,Link,On,Off,Off");
    line("M/E-1 K-PVW1,Key,Utility2,On,On,On,On");
    line("P/P K-PVW2,Video,Clean,Link,Link,Link,Link");
    EXPECT_EQ(names(), "M/E-2 K-PVW1(grey)|M/E-1 K-PVW1|P/P K-PVW2");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "Key");
    // Mode and background come before the four keys, so column 6 is key 4.
    EXPECT_STREQ(LS_GetData(1, 6, 0), "Off");
    line("M/E-1 K-PVW1,Video,Clean,Off,On,On,On");
    // A line needs exactly seven fields, so six and eight are refused, and "KILL" works only in
    // capitals.
    for (const char* bad : {"M/E-3 K-PVW1,Video,Clean,Link,On,Off", "M/E-3 K-PVW1,Video,Clean,Link,On,Off,Off,X", "",
                            "kill"})
        line(bad);
    EXPECT_EQ(names(), "M/E-2 K-PVW1(grey)|M/E-1 K-PVW1|P/P K-PVW2");
    EXPECT_STREQ(SwcnfKpvw[1].mode, "Video");
    EXPECT_STREQ(SwcnfKpvw[1].keys[0], "Off");
    line("KILL");
    EXPECT_EQ(SwcnfKpvwMax, 0);
    EXPECT_EQ(LS_GetNData(1), 0);
}

TEST_F(SwrKpvwConfig, TheTableHoldsTwentyLinesAndTheKnobReachesEight)
{
    enter(SWCNF_KPVW_PAGE);
    // The 21st line finds the table full and is dropped; the last name kept is K-PVW20.
    for (int n = 1; n <= 21; ++n)
        line("M/E-1 K-PVW" + std::to_string(n) + ",Video,Clean,Link,On,Off,Off");
    ASSERT_EQ(SwcnfKpvwMax, 20);
    EXPECT_STREQ(SwcnfKpvw[19].name, "M/E-1 K-PVW20");
    // A known name still replaces its line when the table is full.
    line("M/E-1 K-PVW20,Key,Clean,Link,On,Off,Off");
    EXPECT_STREQ(SwcnfKpvw[19].mode, "Key");
    // Knob values 1 to 8 stand for rows 0 to 7. The value 9 changes nothing although 20 lines
    // exist, and the later rows are reached by selecting them in the list.
    SendMessage(LMSG_KNOBVAR, 1, 8, 0, 0);
    EXPECT_EQ(SwiConfKpvwNowline, 7);
    SendMessage(LMSG_KNOBVAR, 1, 9, 0, 0);
    EXPECT_EQ(SwiConfKpvwNowline, 7);
    select(19);
    EXPECT_EQ(SwiConfKpvwNowline, 19);
    // Row 20 lies one past the last line, so the now line stays at 19.
    select(20);
    EXPECT_EQ(SwiConfKpvwNowline, 19);
}

TEST_F(SwrKpvwConfig, EachKindOfLineHasItsSetAndTheModeAndBackgroundShutTheirButtons)
{
    // This table counts the banks from 1, so index 2 is M/E-2, and it is set before the page is
    // entered.
    GL_MEConfigType[2] = 3;  // M/E-2 in multi program 2
    enter(SWCNF_KPVW_PAGE);
    banks({"M/E-1,PGM1,K-PVW1,N/A,N/A,N/A,N/A", "M/E-2,PGM1,K-PVW1,N/A,N/A,N/A,N/A", "P/P,PGM1,K-PVW1,K-PVW2,N/A,N/A,N/A"});
    line("DSK K-PVW1,Video,Bkgd3,Link,On,Off,Link");
    line("DSK K-PVW2,Key,Bkgd1,Link,On,Off,Link");
    line("M/E-2 K-PVW1,Video,Sub Clean,On,On,On,On");
    line("M/E-1 K-PVW1,Key,Utility2,Off,Link,On,Off");
    line("M/E-1 K-PVW2,Video,Clean,Off,Link,On,Off");  // not assigned: grey
    ASSERT_EQ(names(), "DSK K-PVW1|DSK K-PVW2|M/E-2 K-PVW1|M/E-1 K-PVW1|M/E-1 K-PVW2(grey)");
    const std::vector<int> all = {17, 18, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54};
    // Each key has three buttons in the order Link, On, Off: 33 to 35, 36 to 38, 49 to 51 and 52
    // to 54. In row 0 Link, On, Off, Link therefore lights 33, 37, 51 and 52. Key mode shuts the
    // background buttons, and row 2 shuts the three of key 1.
    const struct {
        int row;
        std::vector<int> present, disabled, litIds;
        const char* knobs;
    } cases[] = {
        {0, {19, 20, 21, 22}, {}, {17, 21, 33, 37, 51, 52}, "No (K-PVW)|Bkgd1|Bkgd2|Bkgd3|Bkgd4"},
        {1, {19, 20, 21, 22}, {19, 20, 21, 22}, {18, 19}, "No (K-PVW)"},
        {2, {20, 21}, {33, 34, 35}, {17, 21, 34, 37, 50, 53}, "No (K-PVW)"},
        {3, {20, 21}, {20, 21}, {18, 21, 35, 36, 50, 54}, "No (K-PVW)"},
        {4, {20, 21}, all, {17, 20}, "No (K-PVW)"},
    };
    for (const auto& c : cases) {
        select(c.row);
        for (int id : c.present)
            EXPECT_NE(FindButton(id), nullptr) << c.row << " " << id;
        // These fourteen ids are checked both open and shut. The background buttons 19 to 22
        // differ by kind of line, so the loops over present and disabled cover them.
        for (int id : all) {
            const bool off = std::find(c.disabled.begin(), c.disabled.end(), id) != c.disabled.end();
            EXPECT_EQ(grey(id), off) << c.row << " " << id;
        }
        for (int id : c.disabled)
            EXPECT_TRUE(grey(id)) << c.row << " " << id;
        for (int id : c.litIds)
            EXPECT_TRUE(lit(id)) << c.row << " " << id;
        EXPECT_EQ(knobs(), c.knobs) << c.row;
    }
    select(0);
    Net_TestReset();
    press(LK + "Mode", "Key");
    press(LK + "Bkgd", "Bkgd2");
    press(LK + "Key4", "Off");
    press(LK + "Key5", "Off");
    press(LK + "Key", "Off");
    press(LK + "Key12", "Off");
    // Only keys 1 to 4 exist, so of the last four presses just "Key4" is sent. "Key5", "Key"
    // without a number and "Key12" are dropped.
    EXPECT_EQ(lines(), (Lines{"put " + K + "Mode@DSK K-PVW1#Key", "put " + K + "Bkgd@DSK K-PVW1#Bkgd2",
                              "put " + K + "Key4@DSK K-PVW1#Off"}));
    // A line arriving for the now line lights its new values and re-chooses what it shuts.
    line("DSK K-PVW1,Key,Bkgd4,Off,On,Off,Link");
    EXPECT_TRUE(lit(18));
    EXPECT_TRUE(lit(22));
    EXPECT_TRUE(grey(22));
    EXPECT_EQ(knobs(), "No (K-PVW)");
    // With the table empty there is no name to put into the path, so the press sends nothing.
    line("KILL");
    Net_TestReset();
    press(LK + "Mode", "Video");
    EXPECT_TRUE(lines().empty());
}

}  // namespace
