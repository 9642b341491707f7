// PGM Config: the sort keys of program output names, the sorted table with its bad and surplus
// lines, the grey of outputs the bank table does not assign, the button and knob sets of each
// kind of line, the commands, both page ids (the jump from Config, the setup lock,
// model 256 and the pictures in config_lines_test.cpp).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/swrsetup/config.h"
#include "pages/swrsetup/pgmconfig.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/buttons.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

const std::string C = "Engineering Setup@Switcher@Config@";
const std::string P = C + "PGM Config@";
const std::string LP = "LOCAL@" + P;
using Lines = std::vector<std::string>;

class SwrPgmConfig : public SwrConfigTest {
protected:
    void SetUp() override { installGroups({PageRows_SwrConfig, PageRows_SwrPgmConfig, PageRows_EngSetupFrame}); }
    void TearDown() override
    {
        SwcnfPgm_Kill();
        SwrConfigTest::TearDown();
    }
    static void line(const std::string& value) { tally(P + "List", value); }
    static std::string names()
    {
        std::string s;
        for (int r = 0; r < SwcnfPgmMax; ++r)
            s += std::string(r ? "|" : "") + SwcnfPgm[r].name + (SwiConfPgmNowline_status[r] ? "" : "(grey)");
        return s;
    }
};

TEST(SwrPgmSortKey, NamesGiveTheirBankAndOutputNumber)
{
    const struct {
        const char* name;
        int key;
    } cases[] = {
        {"P/P PGM1", 1},      {"DSK PGM4", 4},      {"M/E-1 PGM1", 11},  {"M/E-2 PGM3", 23},
        {"M/E-3 PGM9", 39},   {"P/P PGM0", -1},     {"P/P PGMx", -1},    {"M/E-1 PGMx", -1},
        {"M/E-4 PGM1", -1},   {"P/P PGM", -1},      {"M/E-1 PGM", -1},   {"", -1},
        {"PGM1 P/P", -1},     {"m/e-1 PGM1", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SwcnfPgm_SortKey(c.name), c.key) << c.name;
    EXPECT_EQ(SwcnfPgm_SortKey(nullptr), -1);
}

TEST_F(SwrPgmConfig, EnteringReadsBothListsAndLeavingSendsNothing)
{
    enter(SWCNF_PGM_PAGE);
    EXPECT_EQ(wfix::queued(C), (Lines{"read " + C + "M/E Output Assign@List", "read " + P + "List"}));
    EXPECT_NE(FindButton(34), nullptr);  // set 1: no bank in multi program 2
    EXPECT_EQ(FindButton(17), nullptr);
    EXPECT_EQ(knobs(), "No (PGM)");
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_TRUE(wfix::queued(P).empty());
}

TEST_F(SwrPgmConfig, LinesAreSortedByBankAndNumberAndRatedByTheBankTable)
{
    enter(SWCNF_PGM_PAGE);
    banks({"M/E-1,PGM1,PVW,CLEAN,N/A,N/A,N/A", "M/E-2,PGM2,PVW,CLEAN,N/A,N/A,N/A", "P/P,PGM1,PGM2,PVW,N/A,N/A,N/A"});
    line("KILL");
    line("M/E-2 PGM1,Clean,Enable,Enable,Disable,Disable");
    line("M/E-1 PGM1,Clean,Enable,Enable,Enable,Enable");
    EXPECT_EQ(names(), "M/E-1 PGM1|M/E-2 PGM1(grey)");
    line("M/E-2 PGM2,Utility2,Enable,Disable,Disable,Disable");
    line("P/P PGM2,Clean,Enable,Disable,Disable,Disable");
    EXPECT_EQ(names(), "P/P PGM2|M/E-1 PGM1|M/E-2 PGM1(grey)|M/E-2 PGM2");
    // The list shows the table, greyed lines with grey cells.
    EXPECT_STREQ(LS_GetData(1, 0, 0), "P/P PGM2");
    EXPECT_STREQ(LS_GetData(1, 1, 3), "Utility2");
    // The same name again replaces its line; bad lines change nothing.
    line("M/E-1 PGM1,Utility2,Disable,Enable,Enable,Enable");
    for (const char* bad : {"M/E-1 PGM2,Clean,Enable,Enable,Enable", "M/E-1 PGM2,Clean,Enable,Enable,Enable,Enable,X",
                            "M/E-1 PGMx,Clean,Enable,Enable,Enable,Enable", "P/P PGMx,Clean,Enable,Enable,Enable,Enable",
                            "M/E-4 PGM1,Clean,Enable,Enable,Enable,Enable", "", "kill"})
        line(bad);
    EXPECT_EQ(names(), "P/P PGM2|M/E-1 PGM1|M/E-2 PGM1(grey)|M/E-2 PGM2");
    EXPECT_STREQ(SwcnfPgm[1].background, "Utility2");
    EXPECT_STREQ(SwcnfPgm[1].keys[0], "Disable");
    // The line's enabled state moves with it.
    line("DSK PGM1,Bkgd1,Enable,Enable,Enable,Enable");
    EXPECT_EQ(names(), "DSK PGM1|P/P PGM2|M/E-1 PGM1|M/E-2 PGM1(grey)|M/E-2 PGM2");
    line("KILL");
    EXPECT_EQ(SwcnfPgmMax, 0);
    EXPECT_EQ(LS_GetNData(1), 0);
}

TEST_F(SwrPgmConfig, TheTableHoldsTwentyFourLines)
{
    enter(SWCNF_PGM_PAGE);
    // Keys 1 to 9, 11 to 19 but 15, 21 to 27: 24 lines.
    std::vector<std::string> all;
    for (int n = 1; n <= 9; ++n)
        all.push_back("P/P PGM" + std::to_string(n));
    for (int n = 1; n <= 9; ++n)
        if (n != 5)
            all.push_back("M/E-1 PGM" + std::to_string(n));
    for (int n = 1; n <= 7; ++n)
        all.push_back("M/E-2 PGM" + std::to_string(n));
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        line(*it + ",Clean,Enable,Enable,Enable,Enable");
    ASSERT_EQ(SwcnfPgmMax, 24);
    EXPECT_STREQ(SwcnfPgm[0].name, "P/P PGM1");
    EXPECT_STREQ(SwcnfPgm[23].name, "M/E-2 PGM7");
    // A 25th line, before the end or after it, is ignored; a known one still replaces its line.
    line("M/E-1 PGM9,Utility2,Enable,Enable,Enable,Enable");
    line("M/E-1 PGM5,Clean,Enable,Enable,Enable,Enable");
    line("M/E-3 PGM1,Clean,Enable,Enable,Enable,Enable");
    EXPECT_EQ(SwcnfPgmMax, 24);
    EXPECT_STREQ(SwcnfPgm[13].name, "M/E-1 PGM6");
    EXPECT_STREQ(SwcnfPgm[23].name, "M/E-2 PGM7");
    EXPECT_STREQ(SwcnfPgm[16].background, "Utility2");
    // The knob reaches the first 16 lines only.
    SendMessage(LMSG_KNOBVAR, 1, 16, 0, 0);
    EXPECT_EQ(SwiConfPgmNowline, 15);
    SendMessage(LMSG_KNOBVAR, 1, 17, 0, 0);
    EXPECT_EQ(SwiConfPgmNowline, 15);
    select(20);
    EXPECT_EQ(SwiConfPgmNowline, 20);
    select(24);
    EXPECT_EQ(SwiConfPgmNowline, 20);
}

TEST_F(SwrPgmConfig, EachKindOfLineHasItsSetAndSendsItsCommands)
{
    GL_MEConfigType[2] = 3;  // M/E-2 in multi program 2
    enter(SWCNF_PGM_PAGE);
    EXPECT_NE(FindButton(17), nullptr);  // set 3: a bank runs multi program 2
    banks({"M/E-1,PGM1,PVW,CLEAN,N/A,N/A,N/A", "M/E-2,PGM1,PVW,PVW2,N/A,N/A,N/A", "P/P,PGM1,PVW,N/A,N/A,N/A,N/A"});
    line("DSK PGM1,Bkgd3,Enable,Disable,Enable,Disable");
    line("M/E-1 PGM1,Utility2,Disable,Enable,Enable,Enable");
    line("M/E-2 PGM1,Sub Clean,Enable,Enable,Enable,Enable");
    line("M/E-1 PGM2,Clean,Enable,Enable,Enable,Enable");  // not assigned: grey
    ASSERT_EQ(names(), "DSK PGM1|M/E-1 PGM1|M/E-1 PGM2(grey)|M/E-2 PGM1");
    const struct {
        int row;
        std::vector<int> present, usable, disabled, litIds;
        const char* knobs;
    } cases[] = {
        {0, {33, 34, 35, 36}, {33, 34, 35, 36, 37, 38, 49, 54}, {}, {35, 37, 50, 51, 54}, "No (PGM)|Bkgd1|Bkgd2|Bkgd3|Bkgd4"},
        {1, {33, 34}, {33, 34, 37, 38, 49, 54}, {}, {34, 38, 49, 51, 53}, "No (PGM)"},
        {2, {33, 34}, {}, {33, 34, 37, 38, 49, 50, 51, 52, 53, 54}, {33, 37}, "No (PGM)"},
        {3, {17, 18, 19, 20, 21, 22}, {17, 22, 49, 54}, {37, 38}, {18, 37, 49}, "No (PGM)"},
    };
    for (const auto& c : cases) {
        select(c.row);
        for (int id : c.present)
            EXPECT_NE(FindButton(id), nullptr) << c.row << " " << id;
        for (int id : c.usable)
            EXPECT_FALSE(grey(id)) << c.row << " " << id;
        for (int id : c.disabled)
            EXPECT_TRUE(grey(id)) << c.row << " " << id;
        for (int id : c.litIds)
            EXPECT_TRUE(lit(id)) << c.row << " " << id;
        EXPECT_EQ(knobs(), c.knobs) << c.row;
    }
    select(0);
    Net_TestReset();
    press(LP + "Bkgd", "Bkgd2");
    press(LP + "Key3", "Disable");
    press(LP + "Key5", "Disable");
    press(LP + "Key", "Disable");
    press(LP + "Key12", "Disable");
    EXPECT_EQ(lines(), (Lines{"put " + P + "Bkgd@DSK PGM1#Bkgd2", "put " + P + "Key3@DSK PGM1#Disable"}));
    // A line arriving for the now line lights its new values.
    line("DSK PGM1,Bkgd4,Disable,Disable,Enable,Disable");
    EXPECT_TRUE(lit(36));
    EXPECT_TRUE(lit(38));
    // With no line there is nothing to send.
    line("KILL");
    Net_TestReset();
    press(LP + "Bkgd", "Bkgd1");
    EXPECT_TRUE(lines().empty());
}

// Reached from Config as K-PVW Config is (config_lines_test.cpp); the multi program 2 id too.
TEST_F(SwrPgmConfig, ThePageServesBothIds)
{
    enter(SWCNF_PGM_MP2_PAGE);
    EXPECT_EQ(GL_NowPage, (PageId)SWCNF_PGM_MP2_PAGE);
    EXPECT_EQ(wfix::queued(P), (Lines{"read " + P + "List"}));
}

}  // namespace
