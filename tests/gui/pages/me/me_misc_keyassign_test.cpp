// The Key Assign page of the M/E Misc menu: its reads on entry, the output and background
// table, the sorted PGM configuration copy with its limit, the key button greying and the key
// toggle it sends, and the bad lines it ignores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/widgets/widget_fixture.h"
#include "pages/me/me_misc_keyassign.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"

using namespace wfix;

namespace {

const char kOut[] = "Engineering Setup@Switcher@Config@M/E Output Assign@List";
const char kPgm[] = "Engineering Setup@Switcher@Config@PGM Config@List";
const char kRecall[] = "Engineering Setup@Switcher@Config@Recall M/E Config";

int keyId(int pgm, int key) { return 19 + 16 * (pgm - 1) + (key - 1); }
int kx(int key) { return 350 + 98 * (key - 1); }
int ky(int pgm) { return 261 + 73 * (pgm - 1); }

class KeyAssignTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_MeMiscKeyAssign; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        KeyAssign_ResetState();
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        KeyAssign_ResetState();
    }
    // The bank in multi program 2 with the configuration recall on. The mode change builds the
    // page again (its tabs follow the mode), which reads its lists again.
    void ready(const char* bank)
    {
        tally(kRecall, "true");
        tally((std::string("Engineering Setup@Switcher@Config@M/E Config@") + bank).c_str(), "Multi Program 2");
        h_.pass(2);
        tally(kRecall, "true");
        tally((std::string("Engineering Setup@Switcher@Config@M/E Config@") + bank).c_str(), "Multi Program 2");
    }
    static bool grey(int pgm, int key) { return BT_GetVisible(keyId(pgm, key)) == BTE_DISABLED; }
    static std::vector<int> keys()
    {
        std::vector<int> v;
        for (int i = 0; i < SwcnfPgmMax; ++i)
            v.push_back(SwcnfPgm[i].key);
        return v;
    }
};

TEST_F(KeyAssignTest, EntryReadsTheConfigurationAndLeavingRemovesTheRecall)
{
    enter(0x12750000);
    const std::vector<std::string> want = {
        "add Engineering Setup@Switcher@Config@Recall M/E Config",
        "read Engineering Setup@Switcher@Config@M/E Config@M/E-1",
        "read Engineering Setup@Switcher@Config@M/E Config@M/E-2",
        "read Engineering Setup@Switcher@Config@M/E Config@M/E-3",
        "read Engineering Setup@Switcher@Config@M/E Config@P/P",
        "read Engineering Setup@Switcher@Config@M/E Output Assign@List",
        "read Engineering Setup@Switcher@Config@PGM Config@List",
    };
    const std::vector<std::string> got = queued("Engineering Setup@Switcher@Config@");
    // The status panes read the PGM list first.
    ASSERT_GE(got.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(got.end() - want.size(), got.end()), want);
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    EXPECT_EQ(queued("Recall M/E Config"), std::vector<std::string>{"remove " + std::string(kRecall)});
}

TEST_F(KeyAssignTest, OutputAssignLineOfTheBankGivesEachProgramItsOutput)
{
    enter(0x12750000);
    ready("M/E-2");
    tally(kPgm, "M/E-2 PGM1,Bkgd,Enable,Enable,Enable,Enable");
    tally(kPgm, "M/E-2 PGM2,Bkgd,Enable,Enable,Enable,Enable");
    // Another bank's line changes nothing.
    tally(kOut, "M/E-1,PGM1,PGM2,PGM3,PGM4,X,X");
    tally(kOut, "M/E-2,PGM2,PGM1,X,X,X,X");
    h_.pass();
    EXPECT_STREQ(key_assign_list_wk.out[0], "(OUT2)");
    EXPECT_STREQ(key_assign_list_wk.out[1], "(OUT1)");
    EXPECT_STREQ(key_assign_list_wk.out[2], "(N/A)");
    EXPECT_STREQ(key_assign_list_wk.out[3], "(N/A)");
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(grey(1, k)) << k;
        EXPECT_FALSE(grey(2, k)) << k;
        EXPECT_TRUE(grey(3, k)) << k;
        EXPECT_TRUE(grey(4, k)) << k;
    }
    // Lines of 6 or 8 fields are ignored.
    tally(kOut, "M/E-2,PGM1,PGM2,X,X,X");
    tally(kOut, "M/E-2,PGM1,PGM2,X,X,X,X,X");
    h_.pass();
    EXPECT_STREQ(key_assign_list_wk.out[0], "(OUT2)");
}

TEST_F(KeyAssignTest, CopyStaysSortedByBankAndProgramAndHoldsTwentyFour)
{
    enter(0x11750000);
    tally(kPgm, "M/E-1 PGM3,Bkgd,Enable,Enable,Enable,Enable");
    tally(kPgm, "M/E-1 PGM1,Bkgd,Enable,Enable,Enable,Enable");
    EXPECT_EQ(keys(), (std::vector<int>{11, 13}));
    // The same program again replaces its record.
    tally(kPgm, "M/E-1 PGM1,Utility2,Disable,Enable,Enable,Enable");
    EXPECT_EQ(keys(), (std::vector<int>{11, 13}));
    EXPECT_STREQ(SwcnfPgm[0].background, "Utility2");
    EXPECT_STREQ(SwcnfPgm[0].keys[0], "Disable");
    // Bad names, digits and field counts are ignored.
    for (const char* bad : {"Bank9 PGM1,B,Enable,Enable,Enable,Enable", "M/E-1 PGM0,B,Enable,Enable,Enable,Enable",
                            "M/E-1 PGMx,B,Enable,Enable,Enable,Enable", "M/E-1,B,Enable,Enable,Enable,Enable",
                            "M/E-1 PGM2,B,Enable,Enable,Enable", "M/E-1 PGM2,B,Enable,Enable,Enable,Enable,Enable"})
        tally(kPgm, bad);
    EXPECT_EQ(keys(), (std::vector<int>{11, 13}));
    // Fill to 24 from every bank; a 25th program is refused, an update still taken.
    tally(kPgm, "KILL");
    EXPECT_EQ(SwcnfPgmMax, 0);
    const char* banks[] = {"M/E-3", "P/P", "M/E-1", "DSK"};
    int n = 0;
    for (const char* bank : banks)
        for (int p = 1; p <= 9 && n < 24; ++p, ++n) {
            const std::string name = std::string(bank) + " PGM" + std::to_string(p);
            tally(kPgm, (name + ",Bkgd,Enable,Enable,Enable,Enable").c_str());
        }
    EXPECT_EQ(SwcnfPgmMax, 24);
    const std::vector<int> full = keys();
    for (size_t i = 1; i < full.size(); ++i)
        EXPECT_LT(full[i - 1], full[i]);
    tally(kPgm, "M/E-2 PGM5,Bkgd,Enable,Enable,Enable,Enable");
    EXPECT_EQ(keys(), full);
    tally(kPgm, "M/E-3 PGM1,Changed,Enable,Enable,Enable,Enable");
    EXPECT_EQ(keys(), full);
    bool changed = false;
    for (int i = 0; i < SwcnfPgmMax; ++i)
        changed = changed || std::string(SwcnfPgm[i].background) == "Changed";
    EXPECT_TRUE(changed);
}

TEST_F(KeyAssignTest, KeyButtonsGreyByLockRecallModeAndBackground)
{
    enter(0x11750000);
    ready("M/E-1");
    tally(kOut, "M/E-1,PGM1,PGM2,PGM3,PGM4,X,X");
    tally(kPgm, "M/E-1 PGM1,Utility2,Enable,Enable,Enable,Enable");
    tally(kPgm, "M/E-1 PGM2,Sub Clean,Enable,Enable,Enable,Enable");
    tally(kPgm, "M/E-1 PGM3,Bkgd,Enable,Enable,Enable,Enable");
    h_.pass();
    EXPECT_TRUE(grey(1, 1));
    EXPECT_TRUE(grey(2, 1));
    EXPECT_FALSE(grey(3, 1));
    for (int p = 1; p <= 4; ++p)
        for (int k = 2; k <= 4; ++k)
            EXPECT_FALSE(grey(p, k)) << p << k;
    // Recall M/E Config false: every key greyed at the next table redraw.
    tally(kRecall, "false");
    tally(kPgm, "M/E-1 PGM3,Bkgd,Enable,Enable,Enable,Enable");
    h_.pass();
    for (int p = 1; p <= 4; ++p)
        for (int k = 1; k <= 4; ++k)
            EXPECT_TRUE(grey(p, k)) << p << k;
    // The bank out of multi program 2 likewise.
    tally(kRecall, "true");
    tally("Engineering Setup@Switcher@Config@M/E Config@M/E-1", "Single Program");
    h_.pass();
    EXPECT_TRUE(grey(3, 3));
    EXPECT_EQ(key_assign_list_wk.notMp2[0], 1);
}

TEST_F(KeyAssignTest, KeyTouchSendsTheOtherStateOfTheProgramsKey)
{
    enter(0x13750000);
    ready("M/E-3");
    tally(kOut, "M/E-3,PGM1,PGM2,X,X,X,X");
    tally(kPgm, "M/E-3 PGM2,Bkgd,Enable,Disable,Enable,Disable");
    h_.pass();
    // The LOCAL states follow the line.
    EXPECT_EQ(BT_GetOnOff(keyId(2, 1)), 1);
    EXPECT_EQ(BT_GetOnOff(keyId(2, 2)), 0);
    const struct {
        int pgm, key;
        const char* line;
    } cases[] = {
        {2, 3, "put Engineering Setup@Switcher@Config@PGM Config@Key3@M/E-3 PGM2#Disable"},
        {2, 2, "put Engineering Setup@Switcher@Config@PGM Config@Key2@M/E-3 PGM2#Enable"},
        {1, 1, nullptr},  // no record of PGM1: nothing sent
    };
    for (const auto& c : cases) {
        Net_TestReset();
        h_.pass(20, 10);
        touch(kx(c.key), ky(c.pgm));
        h_.pass();
        const std::vector<std::string> sent = queued("PGM Config@Key");
        if (c.line)
            EXPECT_EQ(sent, std::vector<std::string>{c.line});
        else
            EXPECT_TRUE(sent.empty());
    }
    // Paths of keys and programs outside the table reach nothing.
    Net_TestReset();
    for (const char* bad : {"LOCAL@Misc@Key Assign@PGM2@Key0", "LOCAL@Misc@Key Assign@PGM2@Key5",
                            "LOCAL@Misc@Key Assign@PGM5@Key1"})
        SendMessage(LMSG_BTNSEL, (MsgArg)bad, (MsgArg) "*", 0, 0);
    EXPECT_TRUE(queued("PGM Config@Key").empty());
}

}  // namespace
