// Main, V/K Pair Assign: the lines Set, Insert and Delete send for each Assign setting, the
// Video and Key buttons' next setting, the sources the link modes bar, the 3D exchange field,
// the tallies that fill and colour the rows, bad values, the setup lock, and the page drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "draw/pane_internal.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "gui/pages/pnlsetup/xptassign_test.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/xptassign_main.h"
#include "pages/setupkit/xptmodel.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace wfix;

namespace {

const std::string kXpt = "Engineering Setup@Panel@Xpt Assign@";
const std::string kSetting = "Info@Operation Setup Data@V/K Pair Assign";
const PageId kPage = 0x73220005;

// Each test drives the entered page through two inputs: tallies handed over with t(), and the
// operator's knobs, list touches and LOCAL button messages. It then checks the lines sent, the
// assignment image, and the list and button states.
class XptMainPage : public XptPageTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_XptAssign, PageRows_XptAssignMain});
        // These are the globals that the link and 3D tests write. A new test that writes another
        // one has to add it here.
        keep(SYS_3DMode, SYS_ConnectorPair, SYS_RefPnlActiveLine, SYS_RefSwrActiveLine, SYS_MySwrMax, DEV_MySwr[0],
             DEV_Swr[0].function[26]);
        XptAssignSelect = 1;
        XptSourceSelect = 1;
        // Both halves start off, the state before a V/K Pair Assign tally, so a test that needs
        // Set to send something must turn a half on first.
        VideoAssign = KeyAssign = 0;
    }
    void TearDown() override
    {
        XptPageTest::TearDown();
        VideoAssign = KeyAssign = 0;
        // LinkB_Mask is worked out when the page is entered, so a test that ends in a dual-link
        // setup leaves it non-zero unless it is cleared here.
        LinkB_Mask = 0;
    }
    static bool grey(int id) { return BT_GetVisible(id) == BTE_DISABLED; }
    // Lists are numbered from 1 but the List array from 0, while rows count from 0. status(1, 6)
    // is therefore pair 7 of the left list, read from its first column.
    static int status(int list, int row) { return List[list - 1].status[row][0]; }
    // Puts one switcher in place with both active lines at 6. This has to come before enter(),
    // which then sets LinkB_Mask to 1.
    static void dualLink()
    {
        DEV_Swr[0].function[26] = 0;
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
        SYS_RefSwrActiveLine = 6;
        SYS_RefPnlActiveLine = 6;
    }
};

TEST_F(XptMainPage, EntersAndLeavesWithItsSubscriptions)
{
    SYS_3DMode = 0;
    enter(kPage);
    std::vector<std::string> in = lines();
    // Drops the lines sent ahead of the page's first subscription. If that subscription is
    // missing, find returns end, everything is erased and the comparison below fails on an empty
    // list.
    in.erase(in.begin(), std::find(in.begin(), in.end(), "add " + kXpt + "Side Flags Button Assign"));
    EXPECT_EQ(in, (std::vector<std::string>{
                      "add " + kXpt + "Side Flags Button Assign", "add " + kXpt + "Xpt Shift Mode",
                      "read " + kXpt + "Source@List", "read " + kXpt + "Assign",
                      "read Engineering Setup@Switcher@Config@M/E Output Assign@List",
                      "add " + kXpt + "Display Shift Mode", "add " + kXpt + "Mixer Xpt Assign",
                      "put " + kXpt + "Button Enable#true", "add " + kXpt + "Inhibit", "read " + kSetting}));
    EXPECT_EQ(XptAssignMenu, 5);
    // Pair 9 is selected before the lines are reset. The selection is handed on when the page is
    // left, which the last check of this part reads.
    knob(1, 9);
    Net_TestReset();
    CreatePage(0x00110000);
    const std::vector<std::string> out = lines();
    // Only the presence of these lines is checked, so neither their order nor what else the page
    // change sends matters.
    for (const std::string& want : {"remove " + kXpt + "Inhibit", "remove " + kXpt + "Mixer Xpt Assign",
                                   "put " + kXpt + "Button Enable#false"})
        EXPECT_NE(std::find(out.begin(), out.end(), want), out.end()) << want;
    EXPECT_EQ(SubXptAssignSelect, 9) << "Table Button Assign starts at the pair";

    // In 3D mode the 80 inputs' exchange settings are subscribed and the source is announced.
    SYS_3DMode = 1;
    Net_TestReset();
    enter(kPage);
    in = lines();
    // rfind with position 0 matches only at the start of the line, so this counts subscriptions to
    // 3D settings and not lines that merely contain the path.
    EXPECT_EQ(std::count_if(in.begin(), in.end(),
                            [](const std::string& l) { return l.rfind("add Engineering Setup@Switcher@Config@3D", 0) == 0; }),
              80);
    EXPECT_NE(std::find(in.begin(), in.end(), "put " + kXpt + "Source@Name#95,FXU|MON"), in.end());
}

// Set sends both halves of the pair, and a half that the setting does not name goes out with its
// present value. Pair 5 holds 12,3 and source 40 is chosen: setting 1 gives 5,40,3, setting 2
// gives 5,12,40 and setting 3 gives 5,40,40. Insert and Delete also send a Main Assign line when
// video is on. Setting 7 acts as 1.
TEST_F(XptMainPage, SetInsertAndDeleteChangeTheHalvesTheSettingNames)
{
    struct {
        const char* setting;
        std::vector<std::string> want;
    } cases[] = {
        {"1",
         {"Assign#5,40,3", "Insert V#5,40,3", "Insert@Main@Assign#5,5", "Delete V#5", "Delete@Main@Assign#5,5"}},
        {"2", {"Assign#5,12,40", "Insert K#5,12,40", "Delete K#5"}},
        {"3",
         {"Assign#5,40,40", "Insert VK#5,40,40", "Insert@Main@Assign#5,5", "Delete VK#5", "Delete@Main@Assign#5,5"}},
        {"7", {"Assign#5,40,3", "Insert V#5,40,3", "Insert@Main@Assign#5,5", "Delete V#5", "Delete@Main@Assign#5,5"}},
    };
    enter(kPage);
    t(kXpt + "Assign", "5,12,3");
    // Row 4 is pair 5, the pair filled by the tally above.
    listTouch(1, 4);
    knob(3, 40);
    for (const auto& c : cases) {
        t(kSetting, c.setting);
        // The presses leave the image alone and only a tally changes it. That is why the second
        // case still sends video 12 after the first one has sent 40.
        Net_TestReset();
        local("LOCAL@Main@Editing Xpt Assign@Overwrite");
        local("LOCAL@Main@Editing Xpt Assign@Insert");
        local("LOCAL@Main@Editing Xpt Assign@Delete");
        std::vector<std::string> want;
        for (const std::string& w : c.want)
            want.push_back("put " + kXpt + w);
        EXPECT_EQ(lines(), want) << c.setting;
    }
    // Neither half on (before the setting is known): nothing is sent.
    VideoAssign = KeyAssign = 0;
    Net_TestReset();
    local("LOCAL@Main@Editing Xpt Assign@Overwrite");
    local("LOCAL@Main@Editing Xpt Assign@Insert");
    local("LOCAL@Main@Editing Xpt Assign@Delete");
    EXPECT_TRUE(lines().empty());
}

// The settings are 1 for video, 2 for key and 3 for both. A press toggles its own half, except
// where that would leave neither on: with video alone, pressing Video asks for 2, the key half,
// instead of nothing.
TEST_F(XptMainPage, VideoAndKeyButtonsNeverAskForNeither)
{
    struct {
        int video, key;
        const char *videoPress, *keyPress;
    } cases[] = {{1, 0, "2", "3"}, {0, 1, "3", "1"}, {1, 1, "2", "1"}, {0, 0, "1", "2"}};
    enter(kPage);
    for (const auto& c : cases) {
        // The state is written directly and serves both presses. A press only sends its request,
        // so with video alone the Key press still asks for 3 after the Video press has asked for
        // 2.
        VideoAssign = c.video;
        KeyAssign = c.key;
        Net_TestReset();
        local("LOCAL@Main@Assign@Video");
        local("LOCAL@Main@Assign@Key");
        EXPECT_EQ(lines(), (std::vector<std::string>{"put " + kSetting + "#" + c.videoPress,
                                                     "put " + kSetting + "#" + c.keyPress}))
            << c.video << c.key;
    }
    // The lamps follow the tally, not the press: 33 is lit by the video half and 34 by the key
    // half.
    t(kSetting, "2");
    EXPECT_EQ(BT_GetOnOff(33), 0);
    EXPECT_EQ(BT_GetOnOff(34), 1);
    t(kSetting, "3");
    EXPECT_EQ(BT_GetOnOff(33), 1);
    EXPECT_EQ(BT_GetOnOff(34), 1);
}

TEST_F(XptMainPage, LinkModesBarTheirSourcesAndTheLastPairsCannotMove)
{
    dualLink();
    SYS_3DMode = 0;
    enter(kPage);
    EXPECT_EQ(LinkB_Mask, 1);
    EXPECT_EQ(status(2, 17), LST_GREY) << "source 18";
    EXPECT_EQ(status(2, 16), LST_NORMAL) << "source 17";
    // A barred source greys the two buttons that would put it into a pair, 35 and 36. Button 37
    // stays usable because deleting a pair needs no source.
    knob(3, 18);
    EXPECT_TRUE(grey(35));
    EXPECT_TRUE(grey(36));
    EXPECT_FALSE(grey(37));
    listTouch(2, 16);
    EXPECT_FALSE(grey(35));
    EXPECT_FALSE(grey(36));
    // Pair 120 is the last one that may be shifted, so 121 greys Insert and Delete while 120
    // enables them again.
    knob(1, 121);
    EXPECT_TRUE(grey(36));
    EXPECT_TRUE(grey(37));
    knob(1, 120);
    EXPECT_FALSE(grey(37));

    // 3D: the first pairing bars bit 3, the other bit 0, never a source with bit 2.
    SYS_RefPnlActiveLine = 0;
    SYS_3DMode = 1;
    // Sources 2 and 19 are the partners of 1 and 18 under pairing 1, and 18 is the partner of 1
    // under pairing 0; each is barred there. Source 85 stays open under pairing 0 although it is
    // the partner of 68.
    struct {
        int pairing, source;
        bool barred;
    } cases[] = {{1, 2, true}, {1, 18, false}, {0, 18, true}, {0, 2, false}, {0, 85, false}, {1, 19, true}};
    for (const auto& c : cases) {
        SYS_ConnectorPair = c.pairing;
        // The page is entered anew for each pairing so that its list is built under it. The rule
        // and the list row must then agree.
        enter(kPage);
        EXPECT_EQ(XptMain_SourceBarred(c.source), c.barred) << c.pairing << "/" << c.source;
        EXPECT_EQ(status(2, c.source - 1), c.barred ? LST_GREY : LST_NORMAL) << c.pairing << "/" << c.source;
    }
    SYS_3DMode = 0;
    // With no switcher counted the dual-link bar is lifted, even though both active lines are
    // still 6.
    SYS_MySwrMax = 0;
    enter(kPage);
    EXPECT_EQ(LinkB_Mask, 0);
    knob(3, 18);
    EXPECT_FALSE(grey(35));
}

// A partner is either the next input or the one 17 further on, and -1 means there is none. Under
// pairing 1, input 1 gives 2 and 17 gives 34; under pairing 0, input 1 gives 18 and 69 gives 70.
TEST_F(XptMainPage, ExchangePartnersAndTheField)
{
    struct {
        int pairing, input, partner;
    } cases[] = {{1, 1, 2},   {1, 16, -1}, {1, 17, 34},  {1, 18, 19}, {1, 33, -1}, {1, 32, 33}, {1, 34, -1}, {1, 51, 68},
                 {1, 80, -1}, {1, 79, 80}, {0, 1, 18},   {0, 68, 85}, {0, 69, 70}, {0, 80, 81}, {0, 81, -1}};
    for (const auto& c : cases) {
        SYS_ConnectorPair = c.pairing;
        EXPECT_EQ(XptMain_TriDPartner(c.input), c.partner) << c.pairing << "/" << c.input;
    }
    shot::BoardDepthScreen deep;
    SYS_3DMode = 1;
    SYS_ConnectorPair = 1;
    enter(kPage);
    const std::string ex = "Engineering Setup@Switcher@Config@3D Config@Input Link@L/R Input Exchange@";
    // Of these three lines only the first counts: 81 lies past the 80 inputs, and x17 is not a
    // number.
    t(ex + "17", "true");
    t(ex + "81", "true");
    t(ex + "x17", "true");
    EXPECT_EQ(XptSource[17].exchangeMark, 1);
    EXPECT_EQ(XptSource[81].exchangeMark, 0);
    t(kXpt + "Source@List", "17,Primary 17,IN17,Orange");
    EXPECT_EQ(XptSource[17].exchangeMark, 0) << "a source name resets the mark";
    // Source 90 is not one of the 80 inputs, so its line sets the mark to -1 and not to 0.
    t(kXpt + "Source@List", "90,Primary 90,IN90,Orange");
    EXPECT_EQ(XptSource[90].exchangeMark, -1);
    // Sent again because the source line above has reset the mark, and the picture is to show
    // source 17 with it set.
    t(ex + "17", "true");
    knob(3, 17);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/pnlsetup/data/xptassign_main_3d.png", 0, 0, 800, 600,
                                         "KW4_XPT_WRITE_REFERENCE"),
              0);
}

TEST_F(XptMainPage, TalliesFillAndColourThePairs)
{
    // With 24 shift buttons, shift mode 255 and side flags 0, the dark second layer covers rows 24
    // to 46. Row 30 below is therefore dark, and rows 5, 7 and 9 are not.
    Shift_Btn = 24;
    XptShiftMode_XptShiftMode = 255;
    SideFlagsAssign_SideFlagsAssign = 0;
    enter(kPage);
    // Set once more after entry, so that the rows coloured below work with 24 whatever the entry
    // left there.
    Shift_Btn = 24;
    t(kXpt + "Source@List", "12,Primary 12,CAM12,Orange");
    t(kXpt + "Assign", "5,12,3");
    EXPECT_STREQ(LS_GetData(1, 1, 4), "CAM12");
    EXPECT_STREQ(LS_GetData(1, 2, 4), "12");
    EXPECT_STREQ(LS_GetData(2, 1, 11), "CAM12");
    // An output of unknown signal marks its source; the pairs using it grey.
    t(kXpt + "Assign", "7,108,0");
    t(kXpt + "Assign", "30,1,108");
    // The outputs of M/E-2 start at source 105, so the unknown XYZ in fourth place marks source
    // 108. Pair 7 uses it as video and pair 30 as key, and either half is enough to grey the row.
    t("Engineering Setup@Switcher@Config@M/E Output Assign@List", "M/E-2,PGM1,PVW,CLEAN,XYZ,K-PVW1,SUB CLEAN");
    EXPECT_STREQ(XptSource[108].source, "M/E-2 Out 4");
    EXPECT_EQ(status(1, 6), LST_GREY);
    EXPECT_EQ(status(1, 29), 5) << "grey on the dark second layer";
    EXPECT_EQ(status(1, 4), LST_NORMAL);
    // Before any Set a pair tally keeps the inhibit's colour; after a Set it colours the row.
    t(kXpt + "Inhibit", "9,true");
    EXPECT_EQ(status(1, 8), LST_GREY);
    // Pair 7 no longer uses the marked source, yet its row stays grey because Set has not been
    // pressed on the page.
    t(kXpt + "Assign", "7,1,0");
    EXPECT_EQ(status(1, 6), LST_GREY);
    // Set needs a half to send. The pair selected for it is 1, but the press lets the tallies of
    // other pairs colour their rows too.
    VideoAssign = 1;
    local("LOCAL@Main@Editing Xpt Assign@Overwrite");
    t(kXpt + "Assign", "7,1,0");
    EXPECT_EQ(status(1, 6), LST_NORMAL);
    t(kXpt + "Assign", "9,1,0");
    EXPECT_EQ(status(1, 8), LST_GREY) << "an inhibited pair stays grey";
    t(kXpt + "Assign", "7,108,0");
    EXPECT_EQ(status(1, 6), LST_GREY);
    // The mixer column; -1 empties it.
    t(kXpt + "Mixer Xpt Assign", "5,17");
    EXPECT_STREQ(LS_GetData(1, 5, 4), "17");
    // A value of -1 is kept in the image as it is, and only the list shows it as an empty text.
    t(kXpt + "Mixer Xpt Assign", "5,-1");
    EXPECT_STREQ(LS_GetData(1, 5, 4), "");
    EXPECT_EQ(XptAssign[5].mixer, -1);
    // The inhibit of the selected pair lights Inhibit; Inhibit asks for the other state.
    listTouch(1, 8);
    EXPECT_EQ(BT_GetOnOff(49), 1);
    Net_TestReset();
    // Pair 9 is inhibited, so the button asks for false.
    local("LOCAL@Main@Inhibit");
    local("LOCAL@Main@Xpt Shift Mode", "Lock");
    local("LOCAL@Main@Shift Mode", "Display");
    EXPECT_EQ(lines(), (std::vector<std::string>{"put " + kXpt + "Inhibit#9,false",
                                                 "put " + kXpt + "Xpt Shift Mode#Main,Lock",
                                                 "put " + kXpt + "Display Shift Mode#Main,Display"}));
    // Shift modes of the main table only; Off works the rows out again.
    Net_TestReset();
    // A tally for another table must neither change the mode nor cause a read.
    t(kXpt + "Xpt Shift Mode", "Sub 1,Off");
    EXPECT_TRUE(lines().empty());
    t(kXpt + "Xpt Shift Mode", "Main,Off");
    EXPECT_EQ(XptShiftMode_XptShiftMode, 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"read " + kXpt + "Inhibit"}));
    t(kXpt + "Xpt Shift Mode", "Main,Hold");
    EXPECT_EQ(XptShiftMode_XptShiftMode, 255);
    EXPECT_TRUE(grey(53));
    // Default Recall asks first.
    Net_TestReset();
    local("LOCAL@Main@Editing Xpt Assign@Default");
    ASSERT_GT(Main_Default_PaneID, 0);
    // The id is copied before the pane is closed, so that the message carries the same id whatever
    // closing does to the global.
    const int pane = Main_Default_PaneID;
    Pane_Quit(pane);
    // The 1 is the confirming answer, which sends the recall for the main table and for the sub
    // tables.
    SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"put " + kXpt + "Main Default Recall#true",
                                                 "put " + kXpt + "Sub Default Recall#0"}));
}

TEST_F(XptMainPage, BadNumbersChangeNothing)
{
    enter(kPage);
    knob(1, 7);
    knob(3, 9);
    // 0 and 129 lie just outside the valid 1 to 128, so both selections must stay where they were.
    for (int bad : {0, 129}) {
        knob(1, bad);
        knob(3, bad);
    }
    // Button No counts from 0, so 127 selects pair 128 and 128 is out of range. In 5x the trailing
    // letter spoils the whole value, and the leading 5 is not used.
    t(kXpt + "Button No", "128");
    t(kXpt + "Button No", "-1");
    t(kXpt + "Button No", "5x");
    EXPECT_EQ(XptAssignSelect, 7);
    EXPECT_EQ(XptSourceSelect, 9);
    t(kXpt + "Button No", "127");
    EXPECT_EQ(XptAssignSelect, 128);
    // These lines fail on the pair number or on the field count: two fields are needed, neither
    // one nor three.
    for (const char* bad : {"129,true", "0,true", "5", "5,true,x"})
        t(kXpt + "Inhibit", bad);
    // Mixer numbers end at 255, so 256 is refused, as is a number followed by a letter.
    for (const char* bad : {"129,4", "5,256", "5,4x", "5", "0,1"})
        t(kXpt + "Mixer Xpt Assign", bad);
    for (const char* bad : {"129,1,1", "0,1,1", "5,129,1"})
        t(kXpt + "Assign", bad);
    // The loop starts at the unused entry 0, which would show a line for pair 0 that had been let
    // through.
    for (int n = 0; n <= 128; ++n) {
        EXPECT_EQ(XptAssign[n].inhibit, 0) << n;
        EXPECT_EQ(XptAssign[n].mixer, 0) << n;
        EXPECT_EQ(XptAssign[n].video, 0) << n;
    }
}

// A selection and the shift mode Off tally both make the page work out its buttons again, and the
// lock has to hold through that as well as on entry.
TEST_F(XptMainPage, SetupLockGreysEveryEditingButton)
{
    lockPage(kPage);
    enter(kPage);
    const int ids[] = {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54};
    for (int id : ids)
        EXPECT_TRUE(grey(id)) << id;
    listTouch(2, 3);
    knob(1, 3);
    t(kXpt + "Xpt Shift Mode", "Main,Off");
    for (int id : ids)
        EXPECT_TRUE(grey(id)) << id;
}

// The page drawn whole, checked by eye: Video only and Key only.
TEST_F(XptMainPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    enter(kPage);
    const char* names[] = {"CAM1", "CAM2", "CAM3", "VTR1", "VTR2", "CG", "BLK", "BARS"};
    for (int n = 1; n <= 8; ++n) {
        t(kXpt + "Source@List", std::to_string(n) + ",Primary " + std::to_string(n) + "," + names[n - 1] + ",Orange");
        // The key runs against the video: pair 1 gets sources 1 and 8, pair 8 gets 8 and 1, so
        // swapped columns would show in the picture.
        t(kXpt + "Assign", std::to_string(n) + "," + std::to_string(n) + "," + std::to_string(9 - n));
    }
    t(kXpt + "Mixer Xpt Assign", "2,12");
    t(kXpt + "Inhibit", "4,true");
    t(kXpt + "Xpt Shift Mode", "Main,Lock");
    t(kXpt + "Display Shift Mode", "Main,Display");
    struct {
        const char* setting;
        const char* name;
    } shots[] = {{"1", "xptassign_main_video"}, {"2", "xptassign_main_key"}};
    for (const auto& s : shots) {
        // The setting comes first, then pair 3 and source 5 are selected, so both pictures differ
        // in the setting alone.
        t(kSetting, s.setting);
        knob(1, 3);
        knob(3, 5);
        h_.pass(5);
        const std::string ref = std::string("gui/pages/pnlsetup/data/") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, "KW4_XPT_WRITE_REFERENCE"), 0) << ref;
    }
}

}  // namespace
