// The Misc Enable pages: Port Enable's subscriptions, rows and toggles with the small model's
// remote ports and the absent effects units, the Plug-In Editor rows and their greying, and the
// Side Flags buttons of banks without multi program 2.
#include <string>
#include <vector>

#include "gui/pages/opsetup/opsetup_fixture.h"

using namespace opfix;

namespace {

// Both prefixes end in @, so a port name can be appended directly. The spelling differs between
// them: the port states use "Remote2", the assigned devices "REMOTE2".
const char kSwr[] = "Misc@Enable@Port Enable@Switcher@";
const char kRemote[] = "Engineering Setup@Switcher@Device Interface@Remote Assign@";

// Adds two button readers to the shared fixture. The tests feed states in with tally, press with
// btn, and read the answer from the cells, the buttons and the queued "put" lines.
class MiscEnableTest : public OpSetupTest {
protected:
    // A disabled button is greyed but still on the page, while a cut one is not shown. Both
    // compare the same single value, so a button is never both.
    bool disabled(int id) { return BT_GetVisible(id) == BTE_DISABLED; }
    bool cut(int id) { return BT_GetVisible(id) == BTE_CUTOFF; }
};

TEST_F(MiscEnableTest, PortEnableSubscribesTheRemoteAssignsAndPortsOfTheModel)
{
    // The last three columns are expected counts: remote assigns, switcher ports (GPI plus the
    // remotes) and effects units. The dual link case stands last because its device settings stay
    // in force until the teardown.
    const struct {
        int model;
        bool dpdl;
        size_t remotes, switcher, units;
    } kCases[] = {{32, false, 4, 5, 2}, {256, false, 2, 3, 2}, {32, true, 4, 5, 4}};
    for (const auto& c : kCases) {
        SYS_RefSwrType = c.model;
        if (c.dpdl)
            dualProcDualLink();
        // Empties the queue so that only the lines of this opening are counted.
        Net_TestReset();
        ASSERT_EQ(CreatePage(0x32110000), 0);
        // The page asked for is the same in each case; in dual link the variant 0x32110100 opens
        // instead.
        EXPECT_EQ(Page->id, c.dpdl ? 0x32110100u : 0x32110000u);
        EXPECT_EQ(lines(std::string("add ") + kRemote).size(), c.remotes) << c.model;
        EXPECT_EQ(lines(std::string("add ") + kSwr).size(), c.switcher) << c.model;
        // Each unit has two ports, GPI and Editor, hence twice the number of units.
        EXPECT_EQ(lines("add Misc@Enable@Port Enable@FXU@").size(), 2 * c.units) << c.model;
        // The small model has only two remotes, and they start at REMOTE3, not REMOTE1.
        if (c.model == 256)
            EXPECT_EQ(lines(std::string("add ") + kRemote)[0], std::string("add ") + kRemote + "REMOTE3");
        Net_TestReset();
        ASSERT_EQ(CreatePage(0x00110000), 0);
        // Leaving must remove as many lines as opening added: 4 + 5 + 4 = 13 for model 32, 2 + 3 +
        // 4 = 9 for model 256 and 4 + 5 + 8 = 17 in dual link.
        EXPECT_EQ(lines(std::string("remove ") + kRemote).size() + lines(std::string("remove ") + kSwr).size() +
                      lines("remove Misc@Enable@Port Enable@FXU@").size(),
                  c.remotes + c.switcher + 2 * c.units);
    }
}

TEST_F(MiscEnableTest, PortTogglesSendTheOtherStateAndABlankOneIsSwitchedOff)
{
    units({1, 2});
    enter(0x32110000);
    tally((std::string(kSwr) + "Remote2").c_str(), "Enable");
    tally((std::string(kSwr) + "Remote3").c_str(), "Disable");
    // Neither "Enable" nor "Disable", so the port counts as blank: its button stays off, yet a
    // press below sends "Disable".
    tally((std::string(kSwr) + "Remote4").c_str(), "Maybe");
    tally((std::string(kRemote) + "REMOTE2").c_str(), "VTR");
    h_.pass();
    // Rows count from 0 with GPI on top, so row 2 is Remote2; its label joins the port and the
    // device assigned to it.
    EXPECT_EQ(cell(1, 0, 2), "R2, VTR");
    EXPECT_EQ(cell(1, 1, 2), "Enable");
    EXPECT_EQ(BT_GetOnOff(19), 1);
    EXPECT_EQ(BT_GetOnOff(21), 0);
    Net_TestReset();
    for (const char* b : {"GPI", "Remote2", "Remote3", "Remote4"})
        btn(("LOCAL@Misc@Port Enable@Switcher@" + std::string(b)).c_str());
    btn("LOCAL@Misc@Port Enable@FXU@FXU2@Editor");
    // Remote2 was on and goes off, Remote3 was off and goes on. GPI and the FXU2 Editor had no
    // tally and Remote4 an unknown one, so all three are sent "Disable".
    EXPECT_EQ(lines("put"), (std::vector<std::string>{
                                "put Misc@Enable@Port Enable@Switcher@GPI#Disable",
                                "put Misc@Enable@Port Enable@Switcher@Remote2#Disable",
                                "put Misc@Enable@Port Enable@Switcher@Remote3#Enable",
                                "put Misc@Enable@Port Enable@Switcher@Remote4#Disable",
                                "put Misc@Enable@Port Enable@FXU@FXU2@Editor#Disable",
                            }));
    // Paths of another shape change nothing.
    Net_TestReset();
    // An unknown remote, one path part too many, a unit beyond the fourth and an unknown port
    // name.
    for (const char* bad : {"LOCAL@Misc@Port Enable@Switcher@Remote9", "LOCAL@Misc@Port Enable@Switcher@GPI@X",
                            "LOCAL@Misc@Port Enable@FXU@FXU5@GPI", "LOCAL@Misc@Port Enable@FXU@FXU1@Tally"})
        btn(bad);
    EXPECT_TRUE(lines("put").empty());
}

TEST_F(MiscEnableTest, TheSmallModelShowsAndSwitchesRemoteThreeAndFourAsOneAndTwo)
{
    SYS_RefSwrType = 256;
    enter(0x32110000);
    tally((std::string(kRemote) + "REMOTE3").c_str(), "Edit A");
    tally((std::string(kRemote) + "REMOTE4").c_str(), "Edit B");
    tally((std::string(kSwr) + "Remote3").c_str(), "Enable");
    h_.pass();
    // GPI and two remotes are left. The labels count from 1, so R1 shows what was tallied for
    // REMOTE3 and R2 what was tallied for REMOTE4.
    EXPECT_EQ(LS_GetNData(1), 3);
    EXPECT_EQ(cell(1, 0, 0), "GPI");
    EXPECT_EQ(cell(1, 0, 1), "R1, Edit A");
    EXPECT_EQ(cell(1, 0, 2), "R2, Edit B");
    EXPECT_EQ(cell(1, 1, 1), "Enable");
    EXPECT_EQ(BT_GetOnOff(18), 1);
    EXPECT_TRUE(cut(20));
    EXPECT_TRUE(cut(21));
    Net_TestReset();
    // A press on Remote1 goes out as Remote3, which was on, so "Disable" is sent. The press on
    // Remote3 itself sends nothing, which is why a single line is expected.
    btn("LOCAL@Misc@Port Enable@Switcher@Remote1");
    btn("LOCAL@Misc@Port Enable@Switcher@Remote3");
    EXPECT_EQ(lines("put"), std::vector<std::string>{"put Misc@Enable@Port Enable@Switcher@Remote3#Disable"});
}

TEST_F(MiscEnableTest, AbsentUnitsAreGreyedAndOffInDualLink)
{
    dualProcDualLink();
    units({1, 3});
    enter(0x32110000);
    ASSERT_EQ(Page->id, 0x32110100u);
    // All four units are reported enabled, so a button that is off below is off because its unit
    // is absent, not for want of a tally.
    for (int u : {1, 2, 3, 4})
        for (const char* p : {"GPI", "Editor"})
            tally(("Misc@Enable@Port Enable@FXU@FXU" + std::to_string(u) + "@" + p).c_str(), "Enable");
    h_.pass();
    for (int id : {36, 37, 68, 69}) {
        EXPECT_TRUE(disabled(id)) << id;
        EXPECT_EQ(BT_GetOnOff(id), 0) << id;
    }
    for (int id : {33, 34, 65, 66}) {
        EXPECT_FALSE(disabled(id)) << id;
        EXPECT_EQ(BT_GetOnOff(id), 1) << id;
    }
    // Index 1 is the second unit, which is absent: its stored state stays "Disable" despite the
    // "Enable" tallied.
    EXPECT_STREQ(MisPortFxuStatus[1][0].status, "Disable");
    Net_TestReset();
    btn("LOCAL@Misc@Port Enable@FXU@FXU4@GPI");
    // Unit 3 is present and on, so its press sends "Disable"; the press for absent unit 4 before
    // it leaves no line.
    btn("LOCAL@Misc@Port Enable@FXU@FXU3@GPI");
    EXPECT_EQ(lines("put"), std::vector<std::string>{"put Misc@Enable@Port Enable@FXU@FXU3@GPI#Disable"});
}

TEST_F(MiscEnableTest, PlugInEditorGreysThePreviewRowAndButtonWhileTheEditorIsOn)
{
    enter(0x32120000);
    EXPECT_EQ(cell(1, 1, 0), "Disable");
    EXPECT_EQ(cell(1, 1, 1), "Disable");
    tally("Misc@Enable@Plug-In Editor@Editor Enable", "true");
    tally("Misc@Enable@Plug-In Editor@PVW Bus Enable", "true");
    h_.pass();
    EXPECT_EQ(cell(1, 1, 0), "Enable");
    EXPECT_EQ(cell(1, 1, 1), "Enable");
    // Row 1 is the preview bus. It keeps its own value "Enable" and is only greyed while the
    // editor is on.
    EXPECT_EQ(status(1, 0, 1), LST_GREY);
    EXPECT_TRUE(disabled(50));
    // The value is compared with its case: "TRUE" is not "true", so the editor reads as off and
    // the preview row and button come back.
    tally("Misc@Enable@Plug-In Editor@Editor Enable", "TRUE");
    h_.pass();
    EXPECT_EQ(cell(1, 1, 0), "Disable");
    EXPECT_EQ(status(1, 0, 1), LST_NORMAL);
    EXPECT_FALSE(disabled(50));
}

TEST_F(MiscEnableTest, SideFlagsShowTheSubBusesOnlyInMultiProgramTwo)
{
    // The fixture leaves every bank out of multi program 2.
    enter(0x32130000);
    // The banks' buttons start 16 ids apart. The first two of each bank are shown and the next
    // two, the Sub buttons, are cut.
    for (int first : {17, 33, 49, 65}) {
        EXPECT_FALSE(cut(first)) << first;
        EXPECT_FALSE(cut(first + 1)) << first;
        EXPECT_TRUE(cut(first + 2)) << first;
        EXPECT_TRUE(cut(first + 3)) << first;
    }
    // M/E-2 in multi program 2 shows its two Sub buttons, the other banks stay as they were.
    SYS_RefSwrType = 32;
    // Type 3 replaces the 1 set by the fixture for M/E-2 only, whose Sub buttons are 33 + 2 and 33
    // + 3. The page is entered again so that it is built with the new type.
    GL_MEConfigType[2] = 3;
    enter(0x32130000);
    EXPECT_FALSE(cut(35));
    EXPECT_FALSE(cut(36));
    EXPECT_TRUE(cut(19));
    EXPECT_TRUE(cut(67));
}

}  // namespace

namespace {

// A hidden bottom tab leaves the strip's background: tab n (from 1) is sampled inside its face.
bool bottomShown(int n) { return wfix::screen(101 + 86 * (n - 1) + 42, 545) != wfix::screen(96, 545); }

TEST_F(MiscEnableTest, TheSideFlagsTabIsHiddenOnTheModelsWithoutSideFlags)
{
    for (int model : {1, 2, 4, 8, 16, 256}) {
        SYS_RefSwrType = model;
        for (PageId id : {0x32110000u, 0x32120000u}) {
            enter(id);
            h_.pass(2);
            // Tab 2 is there on every model, which shows that the sampling itself works before tab
            // 3 is judged.
            EXPECT_TRUE(bottomShown(2)) << model << " " << std::hex << id;
            // Tab 3 is sampled at x = 101 + 172 + 42 = 315. Models 1, 2, 4 and 8 must show plain
            // background there, 16 and 256 the tab.
            EXPECT_EQ(bottomShown(3), model > 8) << model << " " << std::hex << id;
        }
    }
}

}  // namespace

namespace {

// Leaving removes what the opening added, though the model changed meanwhile.
TEST_F(MiscEnableTest, LeavingRemovesWhatTheOpeningAddedWhateverTheModelSaysBy)
{
    SYS_RefSwrType = 32;
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x32110000), 0);
    std::vector<std::string> added;
    for (const std::string& l : lines("add "))
        if (l.find("Remote Assign@") != std::string::npos || l.find("Port Enable@Switcher@") != std::string::npos ||
            l.find("Port Enable@FXU@") != std::string::npos)
            added.push_back("remove " + l.substr(4));
    // Four remotes, five switcher ports and two ports for each of two units. The count also keeps
    // the last comparison from passing on two empty lists.
    ASSERT_EQ(added.size(), 13u);
    // Model 256 would account for only 9 lines, so the page has to remember what it subscribed
    // instead of working it out again when it closes.
    SYS_RefSwrType = 256;
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    std::vector<std::string> removed;
    for (const std::string& l : lines("remove "))
        if (l.find("Remote Assign@") != std::string::npos || l.find("Port Enable@Switcher@") != std::string::npos ||
            l.find("Port Enable@FXU@") != std::string::npos)
            removed.push_back(l);
    // Compares the order as well as the paths: the lines are removed in the order they were added.
    EXPECT_EQ(removed, added);
}

}  // namespace
