// The banks' M/E configuration with the real programs: kw4's start-up reads each bank's setting
// from switcher 1 through the daemon, and only a bank in Multi Program 2 keeps its SUB pages; a
// SUB page of any other bank shows that bank's main page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/startup.h"
#include "base/device.h"
#include "base/globals.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"

using namespace road;

namespace {

class Kw4BankSetting : public RoadTest {
protected:
    void SetUp() override
    {
        resetBanks();
        // Switcher 1's banks (set-up item 0x12/0x0A, bank P/P 0 to M/E-3 3): P/P DSK, M/E-1
        // Multi Program 2, M/E-2 Multi Program, M/E-3 Standard.
        openRoad({{0x32120000, {"Misc"}, {{OBJ_PC, &wfix::recorder(), 0}, {0, nullptr, 0}}, 0}},
                 {"seed proc 01 03 05 20 92 0A 00 03", "seed proc 01 03 05 20 92 0A 01 04",
                  "seed proc 01 03 05 20 92 0A 02 01", "seed proc 01 03 05 20 92 0A 03 00"});
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        resetBanks();
    }
    static void resetBanks()
    {
        memset(GL_MEConfigType, 0, sizeof GL_MEConfigType);
        memset(GL_MEConfigMP2, 0, sizeof GL_MEConfigMP2);
    }
    // The program's start: the installation read (my switcher known), then its start-up sets
    // with the banks' M/E Config among them; passes until `read` holds.
    bool startUp(const std::function<bool()>& read)
    {
        if (!readInstallation([] { return SYS_MySwrMax > 0; }))
            return false;
        InitialCommand1();
        return pump(read);
    }
    static std::string types()
    {
        std::string s;
        for (int t : GL_MEConfigType) s += std::to_string(t) + " ";
        return s;
    }
};

TEST_F(Kw4BankSetting, TheStartUpReadsEachBankAndOnlyAMultiProgram2BankKeepsItsSubPages)
{
    // kw4's banks: P/P 0, M/E-1 to M/E-3 1 to 3; types 1 Standard, 2 Multi Program, 3 Multi
    // Program 2, 4 DSK.
    ASSERT_TRUE(startUp([] {
        return GL_MEConfigType[0] == 4 && GL_MEConfigType[1] == 3 && GL_MEConfigType[2] == 2 &&
               GL_MEConfigType[3] == 1;
    })) << types() << "\n" << sentText();
    for (const char* bank : {"P/P", "M/E-1", "M/E-2", "M/E-3"})
        EXPECT_TRUE(sent(std::string("add Engineering Setup@Switcher@Config@M/E Config@") + bank)) << bank;

    // The SUB page asked for (Wipe Snapshot of the SUB banks, groups 0x15 to 0x18: M/E-1 to
    // M/E-3, P/P) and the page shown.
    const struct {
        int bank;
        PageId asked, shown;
    } cases[] = {
        {1, 0x15570000, 0x15570000},
        {2, 0x16570000, 0x12570000},
        {3, 0x17570000, 0x13570000},
        {0, 0x18570000, 0x14570000},
        {1, 0x15650001, 0x15650001},  // a sub-page of the SUB bank's FXU Wipe Modify
        {0, 0x18670000, 0x14670000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isMP2SettingME(c.bank), c.shown == c.asked ? 1 : 0) << c.bank;
        EXPECT_EQ(Me_PageRuleBanks(c.asked), c.shown) << std::hex << c.asked;
    }
}

TEST_F(Kw4BankSetting, ABankSetLaterReachesKw4AndOpensItsSubPages)
{
    ASSERT_TRUE(startUp([] { return GL_MEConfigType[3] == 1; })) << types();
    EXPECT_EQ(Me_PageRuleBanks(0x17570000), 0x13570000u);
    // The switcher reports M/E-3 in Multi Program 2 (another client's write, as procsim echoes it).
    ASSERT_GE(observer("Engineering Setup@Switcher@Config@M/E Config@M/E-3"), 0);
    SendAll(watch_, "put Engineering Setup@Switcher@Config@M/E Config@M/E-3#Multi Program 2\n");
    EXPECT_TRUE(pump([] { return GL_MEConfigType[3] == 3; })) << types() << "\nprocsim:\n" << sim_.output();
    EXPECT_EQ(Me_PageRuleBanks(0x17570000), 0x17570000u);
}

}  // namespace
