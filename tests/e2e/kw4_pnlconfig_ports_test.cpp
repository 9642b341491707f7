// Panel Config with the real programs: kw4's start-up subscriptions of the bank rows reach
// their rows; a bank row touched and "M/E2" pressed reaches procsim's panel as the M/E assign
// write, and its echo lights the button; the knob moves the buttons to another row; on Key
// Trans Link a key pressed reaches procsim as the link write and the echo marks the row; DSK
// Fader Assign shows and writes the assignments of all four modules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "support/screenshot.h"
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

// DSK Fader Assign: the assignments procsim's panel holds for the 2nd to 4th modules show in
// their cells (a fader that follows Key2 shows the module's Key2 cell); the page's 20 lines are
// all served; a press on a 4th module cell and on a fader button reach the panel as their
// writes, and the echoes show in the list.
TEST_F(Kw4PanelConfigRoad, DskFaderModulesShowTheirAssignmentsAndPressesReachThePanel)
{
    for (const char* seed : {
             "seed panel 00 04 00 08 00 0A 90 12 01 00 02 02",  // 2nd Module Key1: M/E-2,Key3
             "seed panel 00 04 00 08 00 0A 90 12 02 03 01 00",  // 3rd Module Key4: M/E-1,Key1
             "seed panel 00 04 00 08 00 0A 90 12 03 01 00 03",  // 4th Module Key2: P/P,Key4
             "seed panel 00 04 00 06 00 0A 90 1C 01 FF",        // 2nd Module fader: Disable
             "seed panel 00 04 00 06 00 0A 90 1C 03 01",        // 4th Module fader: Key2
         })
        ASSERT_EQ(control_.send(seed), "ok\n") << seed;
    GL_CreatePage = PANELCONFIG_DSK_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == PANELCONFIG_DSK_PAGE; }));
    const struct {
        int column, row;
        const char* text;
    } cells[] = {
        {1, 1, "M/E2 Key3"}, {4, 2, "M/E1 Key1"}, {2, 3, "P/P Key4"}, {5, 1, "Disable"}, {5, 3, "P/P Key4"},
    };
    for (const auto& c : cells)
        EXPECT_TRUE(pump([&] { return strcmp(LS_GetData(1, c.column, c.row), c.text) == 0; }))
            << "column " << c.column << " row " << c.row << ": " << LS_GetData(1, c.column, c.row);
    const std::string marker = PC + "DSK Fader Assign@No Such Item";
    Net_SendCommand(("read " + marker).c_str());
    std::string text;
    ASSERT_TRUE(pump([&] {
        text = daemonLog();
        return refusedLines(text, [&](const std::string& l) { return l.find(marker) != std::string::npos; }) != "";
    }));
    EXPECT_EQ(refusedLines(text,
                           [&](const std::string& l) {
                               return l.find("@DSK Fader Assign@") != std::string::npos &&
                                      l.find(marker) == std::string::npos;
                           }),
              "");

    pumpFor(200);
    control_.received();
    tap(332, 109 + 22 * 3);  // 4th Module, Key2 Assign
    EXPECT_EQ(PanConDskNowline, 3);
    EXPECT_EQ(PanConDskNowcell, 2);
    press(18);  // M/E2: the cell's key stays Key4
    std::string got = control_.receivedUntil("panel 00 04 00 08 00 0A 90 12 03 01 02 03");
    EXPECT_NE(got.find("panel 00 04 00 08 00 0A 90 12 03 01 02 03"), std::string::npos) << got << sentText();
    EXPECT_TRUE(pump([] { return strcmp(LS_GetData(1, 2, 3), "M/E2 Key4") == 0; })) << LS_GetData(1, 2, 3);
    press(49);  // Fader Assign: All
    got = control_.receivedUntil("panel 00 04 00 06 00 0A 90 1C 03 FE");
    EXPECT_NE(got.find("panel 00 04 00 06 00 0A 90 1C 03 FE"), std::string::npos) << got << sentText();
    EXPECT_TRUE(pump([] { return strcmp(LS_GetData(1, 5, 3), "All") == 0; })) << LS_GetData(1, 5, 3);
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/dsk_fader_assign_road.png", 800, 600, shot::grab(0, 0, 800, 600));
}

}  // namespace
