// Prefs/Utility with the real programs: button 3 given Macro Recall 5 reaches procsim's panel
// as the preference write and its echo captions the row; an armed shortcut and a panel button
// reported while the top menu is up bring the page back with that button and the menu page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/prefsutility.h"
#include "widgets/ls.h"

using namespace road;

namespace {

const std::string kPrefs = "Engineering Setup@Panel@Prefs/Utility@";

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_PnlPrefsUtility})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4PrefsUtilityRoad : public RoadTest {
protected:
    void SetUp() override
    {
        ActionMode = MenuShortCutSelect = 0;
        GL_SelectButtonID = GL_ShortCutMenu = 0;
        openRoad(rows(), {});
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        ActionMode = MenuShortCutSelect = 0;
        GL_SelectButtonID = GL_ShortCutMenu = 0;
    }
    static void local(const std::string& what, const char* value = "*")
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)("LOCAL@" + kPrefs + what).c_str(), (MsgArg)value, 0, 0);
    }
    static void listTouch(int list, int row)
    {
        LS_SetNowLine(list, row);
        SendMessage(LMSG_LISTSEL, list, row, 0, 0);
    }
};

TEST_F(Kw4PrefsUtilityRoad, AMacroRecallReachesThePanelAndAReportedButtonComesBack)
{
    SendDummyTally("Page#7324.00");
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73240000u; })) << std::hex << GL_NowPage;
    ASSERT_TRUE(pump([&] { return sent("add " + kPrefs + "Set@15"); })) << sentText();
    pumpFor(300);
    control_.received();

    listTouch(1, 3);
    local("Action", "Macro Recall");
    listTouch(2, 4);
    local("Set");
    ASSERT_TRUE(pump([&] { return sent("put " + kPrefs + "Set@3#3,5"); })) << sentText();
    // Aid 10, command 0x1035 with the write bit: button 3, type 3, register 5.
    const std::string want = "panel 00 04 00 0A 00 0A 90 35 03 03 00 00 00 05";
    EXPECT_NE(control_.receivedUntil(want).find(want), std::string::npos);
    ASSERT_TRUE(pump([] { return std::string(LS_GetData(1, 1, 3)) == "Macro 5 Recall"; })) << sentText();

    // Armed, the operator goes to the top menu and presses a panel button there.
    local("Action", "Menu Shortcut");
    ASSERT_TRUE(pump([&] { return sent("add " + kPrefs + "Panel Select"); })) << sentText();
    ASSERT_TRUE(sent("put " + kPrefs + "Short Cut#1,0")) << sentText();
    const std::string arm = "panel 00 04 00 06 00 0B 80 06 01 00";
    EXPECT_NE(control_.receivedUntil(arm).find(arm), std::string::npos);
    pumpFor(200);
    ASSERT_EQ(CreatePage(0x00110000), 0);
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x00110000u; }));
    ASSERT_EQ(control_.send("send panel 00 04 00 07 00 0B 80 07 00 00 05"), "ok\n");
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73240000u; })) << std::hex << GL_NowPage;
    ASSERT_TRUE(pump([&] { return sent("put " + kPrefs + "Set@5#1,0x00110000"); })) << sentText();
    EXPECT_EQ(PrefsAssignSelect, 5);
    const std::string hand = "panel 00 04 00 0A 00 0A 90 35 05 01 00 11 00 00";
    EXPECT_NE(control_.receivedUntil(hand).find(hand), std::string::npos);
    EXPECT_TRUE(pump([] { return std::string(LS_GetData(1, 1, 5)) == "Menu Page0011"; })) << sentText();
}

}  // namespace
