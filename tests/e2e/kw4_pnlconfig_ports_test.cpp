// Panel Config with the real programs: kw4's start-up subscriptions of the bank rows reach
// their rows; a bank row touched and "M/E2" pressed reaches procsim's panel as the M/E assign
// write, and its echo lights the button; the knob moves the buttons to another row; on Key
// Trans Link a key pressed reaches procsim as the link write and the echo marks the row.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/config.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

const std::string PC = "Engineering Setup@Panel@Config@";

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_PanelConfig})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4PanelConfigRoad : public RoadTest {
protected:
    void SetUp() override { openRoad(rows(), {}); }
    // The centre of a button of the work area's grid, and of a row of list 1.
    void press(int id) { tap(154 + 98 * ((id - 1) % 16), 216 + 88 * ((id - 1) / 16)); }
    void row(int r) { tap(130, 109 + 22 * r); }
    std::string log() { return ReadRotatedLog(h_.root().at("/var/log2/Tessind.log")); }
};

TEST_F(Kw4PanelConfigRoad, StartUpRowsAreServedAndAnMeAssignReachesThePanel)
{
    // The start-up sets subscribe the bank rows: none of their lines is refused.
    InitialCommand1();
    const std::string marker = "read " + PC + "No Such Item";
    Net_SendCommand(marker.c_str());
    ASSERT_TRUE(pump([&] { return sent(marker); }));
    std::string text;
    auto markerRefused = [&](const std::string& l) { return l.find(marker) != std::string::npos; };
    ASSERT_TRUE(Eventually([&] {
        text = log();
        return refusedLines(text, markerRefused) != "";
    }, 30000));
    EXPECT_EQ(refusedLines(text,
                           [](const std::string& l) {
                               return l.find("@Config@M/E Assign@") != std::string::npos ||
                                      l.find("@Config@M/E Operation@") != std::string::npos ||
                                      l.find("@Config@MP2 Main/Sub Assign@") != std::string::npos;
                           }),
              "");

    GL_CreatePage = PANELCONFIG_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == PANELCONFIG_PAGE; }));
    pumpFor(200);
    control_.received();
    row(0);
    EXPECT_EQ(PanelConfigNowline, 1);
    press(18);  // M/E2
    // procsim's panel receives the M/E assign write (0x9010) of row 0 with M/E-2 (2).
    const std::string got = control_.receivedUntil("panel 00 04 00 06 00 0A 90 10 00 02");
    EXPECT_NE(got.find("panel 00 04 00 06 00 0A 90 10 00 02"), std::string::npos) << got << sentText();
    EXPECT_TRUE(sent("put " + PC + "M/E Assign@1st Row#M/E-2"));
    // The echo comes back as the row's tally and lights M/E2.
    EXPECT_TRUE(pump([] { return strcmp(PanelConfigStatus[0][1], "M/E2") == 0 && BT_GetOnOff(18) == 1; }))
        << PanelConfigStatus[0][1];
    EXPECT_STREQ(LS_GetData(1, 1, 0), "M/E2");

    // Knob 1 to 3: the buttons follow row 3, which has no M/E.
    NB_SendValue2(1, 3);
    EXPECT_TRUE(pump([] { return PanelConfigNowline == 3; }));
    EXPECT_EQ(LS_GetNowLine(1), 2);
    EXPECT_EQ(BT_GetOnOff(18), 0);
    EXPECT_EQ(BT_GetVisible(21), BTE_DISABLED);
}

TEST_F(Kw4PanelConfigRoad, AKeyTransLinkPressReachesThePanelAndTheEchoMarksTheRow)
{
    KeyTransLinkSelect = 0;
    GL_CreatePage = PANELCONFIG_KEYTRANSLINK_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == PANELCONFIG_KEYTRANSLINK_PAGE; }));
    pumpFor(200);
    control_.received();
    row(4);  // M/E-2 Key1
    EXPECT_EQ(KeyTransLinkSelect, 4);
    press(51);  // Key3
    EXPECT_TRUE(sent("put " + PC + "Key Trans Link@Key Select@5#4")) << sentText();
    const std::string got = control_.receivedUntil("00 0A 90 09");
    EXPECT_NE(got.find("00 0A 90 09"), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return strcmp(KeyTransLink[4][4], "Link") == 0; })) << KeyTransLink[4][4];
    EXPECT_STREQ(KeyTransLink[4][2], "--");
    EXPECT_EQ(BT_GetOnOff(51), 1);
}

}  // namespace
