// Effects-unit set-up pages: every add has its remove across entry, group switches and exit on
// all ten pages; the crop knob rules of the Input page across group, aspect and visit; the TBC
// Center values and greying; the clip Default lines and the model-5 layout of Output; the
// monitor output choices; the Device Interface protocol cells and GPI jumps; pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/fxusetup/fxu_setup.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/buttons.h"
#include "support/screenshot.h"
#include "tables/pagetable.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

using Lines = std::vector<std::string>;
// Menu path prefixes. The tests append a group and field name to these to build the text they feed
// in with tally() and the text they expect back from lines(), so each one must keep its trailing
// "@".
const std::string IN = "Engineering Setup@FXU@Input@";
const std::string OUT = "Engineering Setup@FXU@Output@";
const std::string DEV = "Engineering Setup@FXU@Device Interface@";

// DP is a bit to be OR-ed into a page id, not a page of its own: kInput | DP gives 0x73410100, the
// dual variant of the Input page. The two variants have their own button numbers, so an id such as
// 34 means different buttons on each.
const PageId kInput = 0x73410000, kTbc = 0x73410001, kOutput = 0x73430000, kMonitor = 0x73430001,
             kDevice = 0x73440000, DP = 0x100;

// Shared ground of all the tests here. A test sets the model and SDI globals first, then enters a
// page, touches buttons or feeds tallies, and compares the recorded network lines, list cells,
// lamps and greying. Page state lives in globals that outlast a page, so the fixture puts it back
// to a known start before and after each test.
class FxuSetupPage : public SwrConfigTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_FxuSetup, PageRows_EngSetupFrame});
        // Comes before the dual link and the model tables are overwritten below, so that what is
        // handed to keep() is still the earlier state.
        keep(GL_FxuModel, GL_FxuSdiIF, GL_FxuModelDP, GL_FxuSdiIFDP, SYS_RefFxuActiveLine, DEV_MySwr[0]);
        DEV_MySwr[0] = nullptr;  // no dual link
        defaults();
        resetPageState();
    }
    // Type 1, every unit of model 2 with its SDI interface.
    static void defaults()
    {
        SYS_TargetSwrType = 1;
        // The comma makes both assignments one loop body. The plain arrays are filled for two
        // groups, the DP ones below for four.
        for (int g = 0; g < 2; ++g) GL_FxuModel[g] = 2, GL_FxuSdiIF[g] = 1;
        for (int g = 0; g < 4; ++g) GL_FxuModelDP[g] = 2, GL_FxuSdiIFDP[g] = 1, SYS_RefFxuActiveLine[g] = 1;
    }
    void TearDown() override
    {
        // The page under test is left before its state is wiped, so its exit code still runs on
        // the state the test built up. The base class is torn down last.
        CreatePage(0x00110000);
        resetPageState();
        SwrConfigTest::TearDown();
    }
    static void resetPageState()
    {
        // These selections survive leaving a page, which the visit tests rely on, so without this
        // reset one test's crop choice would show up in the next. Aspect 0 is 16:9: a crop opened
        // right after a reset binds the 16:9 paths.
        for (int g = 0; g < FXUSETUP_GROUPS; ++g) InputKnobSel[g] = InputKnob[g] = InputAspect[g] = 0;
        InputSysPhaseSel = 0;
        // A single blank, not an empty string, stands for "no value yet". The TBC tests compare
        // with " " to show that a tally was refused.
        for (auto& r : tbccenter_ls_fxu) strcpy(r.value, " ");
        for (auto& r : tbccenter_ls_fxu_dp) strcpy(r.value, " ");
        for (auto& r : tbccenter_ls_ch) strcpy(r.value, " ");
        // Zeroed bytes read as empty text in every cell.
        memset(FxuOutputClip, 0, sizeof FxuOutputClip);
        memset(FxuDeviceProtocol, 0, sizeof FxuDeviceProtocol);
    }
    // A touch on the middle of the button, as the operator gives it.
    // (Passes first, clear of the chattering time of the touch before.)
    void press(int id, bool passAfter = true)
    {
        // ASSERT_NE returns from press() alone. With an unknown id the failure is recorded and the
        // test goes on without the touch.
        ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        h_.pass(20, 10);
        touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
        if (passAfter) h_.pass();
    }
    void leave()
    {
        // The log is emptied first, so lines() afterwards holds what the exit itself sent. The
        // subscription test counts its final removes from that.
        Net_TestReset();
        CreatePage(0x00110000);
    }
    // Joins the paths of the knobs now bound, in knob order, with "|". The walk ends at the first
    // record without a positive id, so no knobs gives an empty string.
    static std::string knobPaths()
    {
        std::string s;
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i) s += std::string(i ? "|" : "") + Knob[i].path;
        return s;
    }
    // Builds the expected text for knobPaths(). The order Top, Left, Right, Bottom is part of the
    // expectation, both for the knobs and for the add lines they are compared with.
    static std::string cropPaths(int g, const std::string& aspect)
    {
        std::string s;
        for (const char* e : {"Top", "Left", "Right", "Bottom"})
            s += (s.empty() ? "" : "|") + IN + "FXU" + std::to_string(g) + " Initial Crop@" + aspect + "@All@" + e;
        return s;
    }
    // Takes the column before the row. A null pointer is turned into "(null)", because building a
    // std::string from null is undefined and would hide which cell failed.
    static std::string cell(int list, int column, int row)
    {
        const char* t = LS_GetData(list, column, row);
        return t ? t : "(null)";
    }
    static Lines withPrefix(const std::string& p)
    {
        Lines out;
        // rfind with position 0 tests for a prefix: it can match at the very start of the line and
        // nowhere else.
        for (const std::string& l : lines())
            if (l.rfind(p, 0) == 0) out.push_back(l);
        return out;
    }
};

// ---------------------------------------------------------------- subscriptions

TEST_F(FxuSetupPage, EveryAddHasItsRemoveAcrossEntryGroupSwitchAndExit)
{
    // Each row is one visit: enter, touch the listed buttons in turn, leave. The touches go back
    // and forth between groups, aspects and knob sets, so that paths are dropped and taken up
    // again within the visit. The locked row has no touches and checks entry and exit alone.
    const struct {
        const char* name;
        PageId page;
        std::vector<int> presses;  // buttons touched in turn while on the page
        bool lockIt;
    } cases[] = {
        {"input", kInput, {34, 37, 50, 17, 50, 53, 51, 36, 34, 35}, false},
        {"input dual", kInput | DP, {2, 34, 1, 50, 5, 51, 37, 18, 19}, false},
        {"input locked", kInput, {}, true},
        {"tbc", kTbc, {49, 53}, false},
        {"tbc dual", kTbc | DP, {50}, false},
        {"output", kOutput, {17, 18, 19, 20}, false},
        {"output dual", kOutput | DP, {33, 34, 35, 36}, false},
        {"monitor", kMonitor, {34, 33, 35}, false},
        {"monitor dual", kMonitor | DP, {36, 34, 33, 37}, false},
        {"device", kDevice, {18, 36}, false},
        {"device dual", kDevice | DP, {2, 51}, false},
    };
    for (const auto& c : cases) {
        if (c.lockIt) lock(c.page);
        enter(c.page);
        Lines all = lines();
        // The log is emptied before each touch and its new lines are appended, so no line is
        // counted twice. The tally is fed in before the lines are collected, so anything it makes
        // the page send is counted as well.
        for (int id : c.presses) {
            Net_TestReset();
            press(id);
            tally(IN + "TBC Center@External Video@Ch2", "1H");
            const Lines l = lines();
            all.insert(all.end(), l.begin(), l.end());
        }
        leave();
        const Lines l = lines();
        all.insert(all.end(), l.begin(), l.end());
        // Keeps a running sum per path. "add " is 4 characters and "remove " is 7, so both substr
        // calls leave the same key. A path added on entry, dropped by a switch, added again and
        // dropped on exit runs 1, 0, 1, 0 and passes; one left subscribed ends at 1.
        std::map<std::string, int> balance;
        int adds = 0;
        for (const std::string& a : all) {
            if (a.rfind("add Engineering Setup@FXU@", 0) == 0) ++balance[a.substr(4)], ++adds;
            if (a.rfind("remove Engineering Setup@FXU@", 0) == 0) --balance[a.substr(7)];
        }
        // Without this a page that subscribed to nothing would pass, since an empty balance has
        // nothing to compare.
        EXPECT_GT(adds, 0) << c.name;
        for (const auto& b : balance) EXPECT_EQ(b.second, 0) << c.name << " " << b.first;
        // The lock and the selections outlast the page, so both are undone before the next row.
        SetupLock.enabled = 0;
        resetPageState();
    }
}

// ---------------------------------------------------------------- Input

TEST_F(FxuSetupPage, InitialCropAtFourThreeBindsTheFourEdgesAndLightsItsButton)
{
    enter(kInput);
    // The aspect is chosen while no knobs are up. The crop button pressed next has to pick up that
    // stored aspect for its title and paths.
    press(37);  // FXU1 4:3
    EXPECT_TRUE(lit(37));
    press(34);
    EXPECT_TRUE(lit(34));
    EXPECT_EQ(std::string(NB_GetTitle()), "Initial Crop\n4:3");
    EXPECT_EQ(knobs(), "Top|Left|Right|Bottom");
    EXPECT_EQ(knobPaths(), cropPaths(1, "4:3"));
    EXPECT_EQ(BT_GetKnobAssign(), 34);
    // Out of bounds the knob holds its range: 4:3 runs -3 to 3 top and bottom, -4 to 4 sideways.
    EXPECT_EQ(Knob[0].min, -3);
    EXPECT_EQ(Knob[1].max, 4);
}

TEST_F(FxuSetupPage, AnotherGroupsCropDarkensTheFirstAndIsShownAgainAfterAVisit)
{
    const struct {
        PageId page;
        int first, second;  // Initial Crop of FXU1 and of FXU2 (dual: FXU4)
        int group;
    } cases[] = {{kInput, 34, 50, 2}, {kInput | DP, 2, 50, 4}};
    // Takes two crops in turn. The second replaces the first, its choice outlasts the visit, and a
    // touch on the button whose knobs are up takes them down.
    for (const auto& c : cases) {
        resetPageState();
        enter(c.page);
        press(c.first);
        press(c.second);
        EXPECT_FALSE(lit(c.first)) << c.page;
        EXPECT_TRUE(lit(c.second)) << c.page;
        EXPECT_EQ(knobPaths(), cropPaths(c.group, "16:9")) << c.page;
        // There is deliberately no resetPageState() here: the choice must be found again in the
        // globals on the second entry.
        leave();
        enter(c.page);
        EXPECT_TRUE(lit(c.second)) << c.page;
        EXPECT_FALSE(lit(c.first)) << c.page;
        EXPECT_EQ(knobPaths(), cropPaths(c.group, "16:9")) << c.page;
        EXPECT_EQ(BT_GetKnobAssign(), c.second) << c.page;
        // A second touch takes them away.
        press(c.second);
        EXPECT_FALSE(lit(c.second)) << c.page;
        EXPECT_EQ(knobs(), "") << c.page;
        leave();
    }
}

TEST_F(FxuSetupPage, CropOfAShownGroupComesBackFromThePhaseKnobsInsteadOfGoingOff)
{
    enter(kInput);
    press(34);
    // The phase knobs take the place of the crop knobs, yet button 34 stays lit: its lamp marks
    // the chosen group, not the knobs now up. That is why the next touch on 34 brings the crop
    // back, where a touch with the crop knobs already up would switch it off.
    press(17);
    EXPECT_EQ(knobPaths(), IN + "System Phase@FXU1 Phase|" + IN + "System Phase@FXU2 Phase");
    EXPECT_TRUE(lit(34));
    press(34);
    EXPECT_TRUE(lit(34));
    EXPECT_EQ(knobPaths(), cropPaths(1, "16:9"));
    EXPECT_EQ(InputSysPhaseSel, 0);
    // The phase knobs are kept across a visit too.
    press(17);
    leave();
    enter(kInput);
    EXPECT_EQ(knobPaths(), IN + "System Phase@FXU1 Phase|" + IN + "System Phase@FXU2 Phase");
    EXPECT_TRUE(lit(34));
}

TEST_F(FxuSetupPage, AspectRebuildsShownKnobsAndOtherwiseOnlySubscribesAgain)
{
    enter(kInput);
    press(37);
    press(34);
    Net_TestReset();
    press(36);  // 16:9 while the crop knobs are up
    EXPECT_EQ(std::string(NB_GetTitle()), "Initial Crop\n16:9");
    EXPECT_EQ(knobPaths(), cropPaths(1, "16:9"));
    // The crop knobs are up at this point, so this touch takes them down. Setting 4:3 next makes
    // the following touch on 36 a real change of aspect with no knobs to rebuild.
    press(34);  // knobs off
    press(37);
    Net_TestReset();
    press(36);
    EXPECT_EQ(knobs(), "");
    Lines adds;
    // Strips "add " and joins the rest in the order sent, so the result can be compared with
    // cropPaths(), order included.
    for (const std::string& l : withPrefix("add ")) adds.push_back(l.substr(4));
    std::string joined;
    for (const std::string& a : adds) joined += (joined.empty() ? "" : "|") + a;
    EXPECT_EQ(joined, cropPaths(1, "16:9"));
    // The list shows the aspect chosen only, whole edge names only, cut to 7 characters.
    tally(IN + "FXU1 Initial Crop@16:9@All@Top", "1.234567890");
    // FXU1 is at 16:9 now, so this 4:3 value must not show and the Left cell stays empty. FXU2 was
    // not touched since the reset and is at 16:9 too, which is why its Bottom value is taken.
    tally(IN + "FXU1 Initial Crop@4:3@All@Left", "2.00");
    tally(IN + "FXU1 Initial Crop@16:9@All@Topx", "3.00");
    tally(IN + "FXU2 Initial Crop@16:9@All@Bottom", "-9.00");
    tally(IN + "System Phase@FXU2 Phase", "95.5");
    // "1.234567890" is cut to its first 7 characters, "1.23456". It also shows that the later
    // "Topx" tally with 3.00 did not land in the Top cell.
    EXPECT_EQ(cell(1, 1, 0), "1.23456");
    EXPECT_EQ(cell(1, 2, 0), "");
    EXPECT_EQ(cell(1, 4, 1), "-9.00");
    EXPECT_EQ(cell(2, 1, 1), "95.5");
    EXPECT_EQ(cell(1, 0, 1), "FXU2");
}

TEST_F(FxuSetupPage, UnityPutsTrueThenSubscribesTheEdgesAgain)
{
    const struct {
        PageId page;
        int aspectButton, unity;
        int group;
        const char* aspect;
    } cases[] = {{kInput, 53, 51, 2, "4:3"}, {kInput | DP, 20, 19, 2, "16:9"}, {kInput | DP, 37, 35, 3, "4:3"}};
    // The whole log is compared, so the put must come first, followed by exactly the four adds for
    // the group and aspect chosen. No crop knobs are opened here; Unity works from the stored
    // aspect.
    for (const auto& c : cases) {
        enter(c.page);
        press(c.aspectButton);
        Net_TestReset();
        press(c.unity);
        const std::string base = IN + "FXU" + std::to_string(c.group) + " Initial Crop@" + c.aspect + "@All@";
        EXPECT_EQ(lines(), (Lines{"put " + base + "Unity#true", "add " + base + "Top", "add " + base + "Left",
                                  "add " + base + "Right", "add " + base + "Bottom"}))
            << c.page;
        leave();
        // The aspect chosen in this row would otherwise still hold in the next.
        resetPageState();
    }
}

TEST_F(FxuSetupPage, TbcCenterButtonNeedsAnSdiUnitOfModelTwoOrFour)
{
    const struct {
        const char* name;
        // Changes the globals away from the defaults. It runs before the pages are entered and
        // after defaults(), so each row starts from model 2 with SDI everywhere and states just
        // its differences.
        std::function<void()> state;
        bool usable, usableDp;
    } cases[] = {
        {"models 2 with SDI", [] {}, true, true},
        {"no SDI flags",
         [] {
             GL_FxuSdiIF[0] = GL_FxuSdiIF[1] = 0;
             // Two entries are enough to switch off all four dual groups: the dual SDI flag goes
             // by pairs, entry 0 for FXU1 and FXU2, entry 1 for FXU3 and FXU4.
             GL_FxuSdiIFDP[0] = GL_FxuSdiIFDP[1] = 0;
         },
         false, false},
        {"models 1 and 3",
         [] {
             GL_FxuModel[0] = 1, GL_FxuModel[1] = 3;
             for (int g = 0; g < 4; ++g) GL_FxuModelDP[g] = g % 2 ? 3 : 1;
         },
         false, false},
        {"model 4 in the second group only",
         [] {
             GL_FxuModel[0] = 0, GL_FxuModel[1] = 4;
             GL_FxuModelDP[0] = GL_FxuModelDP[1] = 0;
             // On the dual page the first pair has model 0 and no flag. FXU3 keeps model 2 from
             // the defaults and FXU4 has model 4, both under flag 1, so the button stays usable.
             GL_FxuModelDP[3] = 4, GL_FxuSdiIFDP[0] = 0;
         },
         true, true},
        {"codes 0 and 9",
         [] {
             GL_FxuModel[0] = 0, GL_FxuModel[1] = 9;
             for (int g = 0; g < 4; ++g) GL_FxuModelDP[g] = g % 2 ? 9 : 0;
         },
         false, false},
    };
    for (const auto& c : cases) {
        defaults();
        c.state();
        enter(kInput);
        EXPECT_EQ(grey(18), !c.usable) << c.name;
        enter(kInput | DP);
        EXPECT_EQ(grey(7), !c.usableDp) << c.name;
        leave();
    }
}

TEST_F(FxuSetupPage, LockedInputPageKeepsOnlyTbcCenterUsable)
{
    lock(kInput);
    enter(kInput);
    // These buttons change values on this page and go grey with the lock. TBC Center, button 18,
    // opens another page and stays usable. Tallies are still shown while the page is locked.
    for (int id : {17, 34, 35, 36, 37, 38, 50, 51, 52, 53, 54}) EXPECT_TRUE(grey(id)) << id;
    EXPECT_FALSE(grey(18));
    tally(IN + "System Phase@FXU1 Phase", "12.00");
    EXPECT_EQ(cell(2, 1, 0), "12.00");
    SetupLock.enabled = 0;
}

// ---------------------------------------------------------------- TBC Center

TEST_F(FxuSetupPage, TbcTalliesTakeOnlyTheThreeValues)
{
    enter(kTbc);
    const struct {
        const char* value;
        const char* stored;
    } cases[] = {{"0.50H", " "}, {"2H", " "}, {"", " "}, {"0.5H", "0.5H"}, {"1H ", "0.5H"}, {"1H", "1H"}};
    // The order of the rows matters, as a refused value leaves the one before it. The first three
    // leave the blank, "0.5H" is taken, "1H " with its trailing space is refused and leaves
    // "0.5H", and "1H" replaces it.
    for (const auto& c : cases) {
        tally(IN + "TBC Center@Video/Key@FXU1", c.value);
        EXPECT_EQ(cell(1, 1, 0), c.stored) << c.value;
    }
    tally(IN + "TBC Center@Video/Key@FXU1", "0.5H");
    EXPECT_TRUE(lit(50));
    EXPECT_FALSE(lit(49));
    // Other groups and channels, and longer names, are no values.
    tally(IN + "TBC Center@Video/Key@FXU3", "1H");
    tally(IN + "TBC Center@Video/Key@FXU12", "1H");
    tally(IN + "TBC Center@External Video@Ch9", "1H");
    tally(IN + "TBC Center@External Video@Ch3", "1H");
    EXPECT_EQ(cell(1, 1, 1), " ");
    EXPECT_EQ(cell(2, 2, 2), "1H");
    EXPECT_FALSE(lit(54));  // channel 1 is the now row
    // A touch on a value sends it for the now row.
    select(1);
    SendMessage(LMSG_LISTSEL, 2, 2, 0, 0);
    LS_SetNowLine(2, 2);
    EXPECT_TRUE(lit(54));
    Net_TestReset();
    press(49);
    press(53);
    EXPECT_EQ(lines(), (Lines{"put " + IN + "TBC Center@Video/Key@FXU2#0H", "put " + IN + "TBC Center@External Video@Ch3#0.5H"}));
}

TEST_F(FxuSetupPage, TbcWithModelFiveInTheFirstGroupShowsFxu2AndItsChannels)
{
    // With model 5 in the first group, the page shows FXU2 alone. Row and channel no longer agree:
    // the channel rows are numbered 1 to 4 but stand for Ch5 to Ch8, and the knob range shrinks to
    // 1 to 4.
    GL_FxuModel[0] = 5;
    enter(kTbc);
    EXPECT_EQ(LS_GetNData(1), 1);
    EXPECT_EQ(cell(1, 0, 0), "FXU2 (Ch5-Ch8)");
    EXPECT_EQ(LS_GetNData(2), 4);
    EXPECT_EQ(cell(2, 0, 0), "1");
    EXPECT_EQ(cell(2, 1, 0), "Ch5");
    EXPECT_EQ(Knob[0].min, 1);
    EXPECT_EQ(Knob[0].max, 4);
    tally(IN + "TBC Center@External Video@Ch1", "1H");  // not shown
    // The std::string on the right makes this a comparison of text; two char pointers would be
    // compared by address.
    EXPECT_EQ(tbccenter_ls_ch[0].value, std::string(" "));
    Net_TestReset();
    press(52);
    press(50);
    EXPECT_EQ(lines(), (Lines{"put " + IN + "TBC Center@External Video@Ch5#0H", "put " + IN + "TBC Center@Video/Key@FXU2#0.5H"}));
    // The knob moves the channel row.
    SendMessage(LMSG_KNOBVAR, 1, 4, 0, 0);
    EXPECT_EQ(LS_GetNowLine(2), 3);
    Net_TestReset();
    press(54);
    EXPECT_EQ(lines(), (Lines{"put " + IN + "TBC Center@External Video@Ch8#1H"}));
}

TEST_F(FxuSetupPage, TbcGreysByModelAndSdiFlag)
{
    const struct {
        int model, sdi;
        bool videoKeyGrey, channelsGrey;
    } cases[] = {{2, 1, false, false}, {4, 1, false, true}, {2, 0, true, true}, {4, 0, true, true},
                 {0, 1, true, true},   {1, 1, true, true},  {3, 1, false, false}};
    for (const auto& c : cases) {
        GL_FxuModel[0] = c.model;
        GL_FxuSdiIF[0] = c.sdi;
        enter(kTbc);
        EXPECT_EQ(listStatus(1, 0, 0) == LST_GREY, c.videoKeyGrey) << c.model << "/" << c.sdi;
        EXPECT_EQ(listStatus(2, 0, 3) == LST_GREY, c.channelsGrey) << c.model << "/" << c.sdi;
        // Row 4 is Ch5 of FXU2, which keeps model 2 and its flag, so it must stay normal whatever
        // the first group is.
        EXPECT_EQ(listStatus(2, 0, 4), LST_NORMAL);
        EXPECT_EQ(grey(49), c.videoKeyGrey);
        EXPECT_EQ(grey(52), c.channelsGrey);
        // Knob value 5 is row 4. Moving onto a usable channel must free the value buttons again,
        // even if the row before had them grey.
        SendMessage(LMSG_KNOBVAR, 1, 5, 0, 0);  // channel 5 of FXU2
        EXPECT_FALSE(grey(52));
        leave();
    }
}

// A flag that flips while the page is shown takes effect at the next entry; the page in between
// keeps what it greyed on entry.
TEST_F(FxuSetupPage, TbcSdiFlagFlippingWhileShownCountsFromTheNextEntry)
{
    enter(kTbc);
    GL_FxuSdiIF[0] = 0;
    // Moving the rows makes the page work out the greying of its buttons again. Even then it has
    // to go by what it found on entry, so the buttons stay usable and the put still goes out.
    select(0);
    SendMessage(LMSG_KNOBVAR, 1, 2, 0, 0);
    EXPECT_FALSE(grey(49) || grey(52));
    Net_TestReset();
    press(50);
    EXPECT_EQ(lines(), (Lines{"put " + IN + "TBC Center@Video/Key@FXU1#0.5H"}));
    leave();
    enter(kTbc);
    EXPECT_TRUE(grey(49) && grey(52));
    EXPECT_EQ(listStatus(1, 0, 0), LST_GREY);
}

TEST_F(FxuSetupPage, DualTbcServesFourGroupsOnItsOwnButtons)
{
    // Entry 1 is the flag of the pair FXU3 and FXU4, while the model on the next line is that of
    // FXU2 alone. So rows 2 and 3 go grey for the flag, row 1 for its model, and row 0 stays
    // normal.
    GL_FxuSdiIFDP[1] = 0;
    GL_FxuModelDP[1] = 1;
    enter(kTbc | DP);
    EXPECT_EQ(LS_GetNData(1), 4);
    EXPECT_EQ(cell(1, 0, 3), "FXU4 (Ch7-Ch8)");
    EXPECT_EQ(listStatus(1, 0, 0), LST_NORMAL);
    EXPECT_EQ(listStatus(1, 0, 1), LST_GREY);
    EXPECT_EQ(listStatus(1, 0, 2), LST_GREY);
    EXPECT_EQ(listStatus(1, 0, 3), LST_GREY);
    tally(IN + "TBC Center@Video/Key@FXU4", "0H");
    tally(IN + "TBC Center@Video/Key@FXU1", "2H");
    EXPECT_EQ(cell(1, 1, 3), "0H");
    EXPECT_EQ(cell(1, 1, 0), " ");
    select(3);
    // Lamp and greying are independent: FXU4 holds 0H, so button 49 is lit and grey at once.
    EXPECT_TRUE(lit(49));
    EXPECT_TRUE(grey(49) && grey(51));
    select(0);
    EXPECT_FALSE(lit(49) || grey(51));
    Net_TestReset();
    press(51);
    EXPECT_EQ(lines(), (Lines{"put " + IN + "TBC Center@Video/Key@FXU1#1H"}));
}

// ---------------------------------------------------------------- Output

TEST_F(FxuSetupPage, DefaultSendsTheThreeClipsInOrder)
{
    const struct {
        PageId page;
        int button, group;
    } cases[] = {{kOutput, 18, 1}, {kOutput, 20, 2}, {kOutput | DP, 34, 3}, {kOutput | DP, 36, 4}};
    for (const auto& c : cases) {
        enter(c.page);
        Net_TestReset();
        press(c.button);
        // One touch sends three lines, White, Dark and Chroma, in this order and for the button's
        // own group. Any extra line would fail the comparison.
        const std::string p = "default " + OUT + "FXU" + std::to_string(c.group) + " Video Clip@";
        EXPECT_EQ(lines(), (Lines{p + "White Clip", p + "Dark Clip", p + "Chroma Clip"})) << c.group;
        leave();
    }
}

TEST_F(FxuSetupPage, ClipTalliesFillTheirGroupsRowAndKnobsTheirPaths)
{
    enter(kOutput | DP);
    tally(OUT + "FXU3 Video Clip@Dark Clip", "-6.8500000000");
    // Neither this nor the next tally may land anywhere: "Dark" is not a whole clip name and there
    // is no FXU5.
    tally(OUT + "FXU3 Video Clip@Dark", "1");
    tally(OUT + "FXU5 Video Clip@Dark Clip", "1");
    // The value sent has 13 characters and is cut to its first 11.
    EXPECT_EQ(cell(1, 2, 2), "-6.85000000");
    EXPECT_EQ(cell(1, 0, 2), "FXU3 (Ch5-Ch6)");
    press(35);
    EXPECT_EQ(knobPaths(), OUT + "FXU4 Video Clip@White Clip|" + OUT + "FXU4 Video Clip@Dark Clip|" + OUT +
                               "FXU4 Video Clip@Chroma Clip");
}

TEST_F(FxuSetupPage, ModelFiveOnType256ShowsFxu2AloneInFxu1sPlace)
{
    SYS_TargetSwrType = 256;
    GL_FxuModel[0] = 5;
    enter(kOutput);
    EXPECT_EQ(LS_GetNData(1), 1);
    EXPECT_EQ(cell(1, 0, 0), "FXU2 (Ch5-Ch8)");
    EXPECT_TRUE(cut(17));
    EXPECT_TRUE(cut(18));
    // With the two FXU1 buttons cut, those of FXU2 must move to these left edges.
    EXPECT_EQ(FindButton(19)->x1, 112);
    EXPECT_EQ(FindButton(20)->x1, 210);
    EXPECT_FALSE(grey(19));
    // Values are stored by group and shown by row, and the two differ here: FXU2 fills row 0,
    // while the FXU1 value goes to entry 0 of FxuOutputClip without reaching the list.
    tally(OUT + "FXU2 Video Clip@White Clip", "101.00");
    tally(OUT + "FXU1 Video Clip@White Clip", "99.00");
    EXPECT_EQ(cell(1, 1, 0), "101.00");
    EXPECT_EQ(std::string(FxuOutputClip[0][0]), "99.00");  // kept, not shown
    leave();
    // FXU2 without its SDI flag: its row and buttons and Monitor Output go grey.
    GL_FxuModel[1] = 4;
    GL_FxuSdiIF[1] = 0;
    enter(kOutput);
    EXPECT_EQ(listStatus(1, 0, 0), LST_GREY);
    EXPECT_TRUE(grey(19) && grey(20) && grey(33));
}

// ---------------------------------------------------------------- Monitor Output

TEST_F(FxuSetupPage, MonitorTalliesShowOnlyTheOutputsOwnChoices)
{
    enter(kMonitor);
    // The first number is the output, counted from 0, as "3,4,2" fills row 3. A combination that
    // the output does not offer, an output such as 5, or a wrong count of numbers changes nothing.
    // The refused rows therefore expect the text left by an earlier row, and the order of the
    // table matters.
    const struct {
        const char* value;
        int output;
        const char* text;
    } cases[] = {
        {"2,1,3", 2, "Ch4 Key"}, {"2,1,0", 2, "Ch4 Key"}, {"0,4,1", 0, "Ch2 Video"}, {"0,4,3", 0, "Ch2 Video"},
        {"5,1,3", 0, "Ch2 Video"}, {"2,9,0", 2, "Ch4 Key"}, {"2,1", 2, "Ch4 Key"}, {"2,1,3,0", 2, "Ch4 Key"},
        {"3,4,2", 3, "Ch3 Video"},
    };
    for (const auto& c : cases) {
        tally(OUT + "Monitor Output@FXU1", c.value);
        EXPECT_EQ(cell(1, 1, c.output), c.text) << c.value;
    }
    tally(OUT + "Monitor Output@FXU2", "1,1,1");  // not the selected group
    EXPECT_EQ(cell(1, 1, 1), "");
    // Output 2 without a matching text: its second choice; then Set sends it.
    SendMessage(LMSG_LISTSEL, 1, 1, 0, 0);
    // monoutid is the position in the choice list, from 0, so 1 is the second choice, here "Ch1
    // Key". Set sends it as "1,1,0", the leading 1 being the second output.
    EXPECT_EQ(monoutid, 1);
    EXPECT_EQ(cell(2, 1, 1), "Ch1 Key");
    Net_TestReset();
    press(35);
    EXPECT_EQ(lines(), (Lines{"put " + OUT + "Monitor Output@FXU1#1,1,0"}));
    // Output 3 shows Ch4 Key as now choice; a tally it does not offer keeps it.
    SendMessage(LMSG_LISTSEL, 1, 2, 0, 0);
    EXPECT_EQ(monoutid, 3);
    tally(OUT + "Monitor Output@FXU1", "2,4,0");
    // The selection stays at the fourth choice, so Set sends "2,1,3" again and not the refused
    // "2,4,0".
    EXPECT_EQ(monoutid, 3);
    Net_TestReset();
    press(35);
    EXPECT_EQ(lines(), (Lines{"put " + OUT + "Monitor Output@FXU1#2,1,3"}));
}

TEST_F(FxuSetupPage, MonitorGroupSwitchClearsAndAsksAgain)
{
    enter(kMonitor | DP);
    tally(OUT + "Monitor Output@FXU1", "0,1,1");
    EXPECT_EQ(cell(1, 1, 0), "Ch2 Key");
    for (int r : {1, 3}) EXPECT_EQ(listStatus(1, 0, r), LST_GREY) << r;
    Net_TestReset();
    press(36);
    EXPECT_TRUE(lit(36));
    EXPECT_FALSE(lit(33));
    EXPECT_EQ(fxuselid, 3);
    // The switch asks for the new group and sends nothing else; no remove goes out at this point.
    // The cell is empty afterwards because the old group's text must not be taken for the new
    // one's.
    EXPECT_EQ(lines(), (Lines{"add " + OUT + "Monitor Output@FXU4"}));
    EXPECT_EQ(cell(1, 1, 0), "");
    // Every output offers channels 1 and 2; outputs 2 and 4 cannot be set.
    tally(OUT + "Monitor Output@FXU4", "2,1,1");
    EXPECT_EQ(cell(1, 1, 2), "Ch2 Key");
    SendMessage(LMSG_LISTSEL, 1, 1, 0, 0);
    EXPECT_TRUE(grey(37));
    SendMessage(LMSG_LISTSEL, 1, 2, 0, 0);
    EXPECT_FALSE(grey(37));
}

TEST_F(FxuSetupPage, MonitorGroupsOfModelsWithoutOutputsCannotBeChosen)
{
    const struct {
        // Model and SDI flag of FXU1, then of FXU2, then the target type. Models 0 and 5 cannot be
        // chosen, while model 2 can be even without its flag. Model 4 without the flag is refused
        // on type 1 but allowed on type 512. Code 9 counts as choosable.
        int m0, s0, m1, s1, target;
        bool fxu1, fxu2;
        int selected;
    } cases[] = {
        {2, 1, 2, 1, 1, true, true, 0},    {0, 1, 2, 1, 1, false, true, 1},    {5, 1, 4, 1, 1, false, true, 1},
        {2, 1, 4, 0, 1, true, false, 0},   {2, 1, 4, 0, 512, true, true, 0},   {2, 0, 5, 1, 1, true, false, 0},
        {9, 1, 2, 0, 1, true, true, 0},
    };
    for (const auto& c : cases) {
        GL_FxuModel[0] = c.m0, GL_FxuSdiIF[0] = c.s0, GL_FxuModel[1] = c.m1, GL_FxuSdiIF[1] = c.s1;
        SYS_TargetSwrType = c.target;
        enter(kMonitor);
        EXPECT_EQ(grey(33), !c.fxu1) << c.m0 << "," << c.m1;
        EXPECT_EQ(grey(34), !c.fxu2) << c.m0 << "," << c.m1;
        // If FXU1 cannot be chosen, entry falls to FXU2. The choice is made anew each time: the
        // third row ends on 1 and the fourth expects 0 again.
        EXPECT_EQ(fxuselid, c.selected) << c.m0 << "," << c.m1;
        // Set follows the selected group. Each row of the table ends on a choosable one, so it is
        // expected usable throughout.
        EXPECT_EQ(grey(35), !(c.selected ? c.fxu2 : c.fxu1)) << c.m0 << "," << c.m1;
        leave();
    }
}

// ---------------------------------------------------------------- Device Interface

TEST_F(FxuSetupPage, ProtocolTallyFillsItsRowAndLightsItsButton)
{
    enter(kDevice);
    EXPECT_EQ(cell(1, 0, 1), "FXU2 Editor");
    tally(DEV + "FXU2 Editor Protocol", "VTR");
    tally(DEV + "FXU1 Editor Protocol", "FXUX");
    EXPECT_EQ(cell(1, 1, 1), "VTR");
    EXPECT_EQ(cell(1, 1, 0), "FXU");
    EXPECT_TRUE(lit(34));
    Net_TestReset();
    press(36);
    // Button 36 belongs to FXU2 as well, but to its port setting, which has a path of its own next
    // to the protocol's.
    EXPECT_EQ(lines(), (Lines{"put " + DEV + "FXU2 Editor Port Setting#Independ"}));
}

TEST_F(FxuSetupPage, LockedDeviceInterfaceStillOpensTheGpiPages)
{
    const struct {
        PageId page;
        std::vector<int> greyed;
        // Button id to the page it must ask for. These buttons change no setting, so the lock
        // leaves them alone.
        std::map<int, PageId> jumps;
    } cases[] = {
        {kDevice, {17, 18, 19, 20, 33, 34, 35, 36}, {{49, 0x73440001}, {50, 0x73440003}, {51, 0x73440004}, {52, 0x73440006}}},
        {kDevice | DP,
         {1, 2, 3, 4, 17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52},
         {{5, 0x73440001}, {6, 0x73440003}, {22, 0x73440006}, {37, 0x73440007}, {54, 0x73440012}}},
    };
    for (const auto& c : cases) {
        // Clears the dual bit: 0x73440100 becomes 0x73440000.
        lock(c.page & ~DP);  // both variants have the one lock entry
        enter(c.page);
        for (int id : c.greyed) EXPECT_TRUE(grey(id)) << id;
        for (const auto& j : c.jumps) {
            EXPECT_FALSE(grey(j.first)) << j.first;
            // Cleared beforehand so that a request left by an earlier button cannot pass for this
            // one's. The touch is made without a pass after it, and the request is cleared again
            // once read, so the test stays on this page for the next button.
            GL_CreatePage = 0;
            press(j.first, false);
            EXPECT_EQ(GL_CreatePage, j.second) << j.first;
            GL_CreatePage = 0;
        }
        SetupLock.enabled = 0;
        leave();
    }
    // Set before entering, since this type takes button 50 off the page while 52 stays.
    SYS_TargetSwrType = 256;
    enter(kDevice);
    EXPECT_TRUE(cut(50));
    EXPECT_FALSE(cut(52));
}

// The buttons served by the button object alone put on the page's own menu path ("~").
TEST_F(FxuSetupPage, ButtonsOfTheirOwnPutOnThePagesMenuPath)
{
    const struct {
        PageId page;
        int button;
        std::string line;
    } cases[] = {
        {kInput, 38, "put " + IN + "FXU1 Matte Illegal Color Limit#true"},
        {kInput | DP, 54, "put " + IN + "FXU4 Matte Illegal Color Limit#true"},
        {kDevice, 17, "put " + DEV + "FXU1 Editor Protocol#FXU"},
        {kDevice, 35, "put " + DEV + "FXU2 Editor Port Setting#Common"},
        {kDevice | DP, 51, "put " + DEV + "FXU4 Editor Port Setting#Common"},
        {kDevice | DP, 18, "put " + DEV + "FXU2 Editor Protocol#VTR"},
    };
    for (const auto& c : cases) {
        enter(c.page);
        Net_TestReset();
        press(c.button);
        // Exactly one line is expected: a second put for the same touch, or a path not filled in
        // from the page, would fail.
        EXPECT_EQ(lines(), Lines{c.line}) << c.button;
        leave();
    }
}

// ---------------------------------------------------------------- page table

TEST_F(FxuSetupPage, TheTenPagesAreInThePageTable)
{
    PageId bad = 0;
    ASSERT_GE(PageTable_Assemble(&bad), 1);
    for (PageId id : {kInput, kTbc, kOutput, kMonitor, kDevice}) {
        for (PageId v : {id, id | DP}) {
            const PageRecord* r = nullptr;
            // The table ends at PAGE_END. An id that is not found leaves r null, which stops the
            // test before its slots are read.
            for (const PageRecord* p = PageTable; p->id != PAGE_END; ++p)
                if (p->id == v) r = p;
            ASSERT_NE(r, nullptr) << std::hex << v;
            bool pc = false;
            for (const ObjectSlot& s : r->slots) pc = pc || s.type == OBJ_PC;
            EXPECT_TRUE(pc) << std::hex << v;
            // This list ends with a zero id. A page found in the table must not be listed here as
            // well.
            for (const PageId* n = PageTable_NotYetBuilt; *n; ++n) EXPECT_NE(*n, v);
        }
    }
}

// ---------------------------------------------------------------- pictures

TEST_F(FxuSetupPage, PicturesOfThePages)
{
    shot::BoardDepthScreen screen;
    // Takes the SDI flag from the pair FXU3 and FXU4, so the dual TBC Center picture shows grey
    // rows beside usable ones.
    GL_FxuSdiIFDP[1] = 0;
    const struct {
        PageId page;
        const char* file;
        // Run after the page is entered, as touches and tallies need the page to be up.
        std::function<void()> fill;
    } cases[] = {
        {kInput, "input.png",
         [this] {
             press(34);
             tally(IN + "FXU1 Initial Crop@16:9@All@Top", "1.50");
             tally(IN + "FXU2 Initial Crop@16:9@All@Right", "-2.25");
             tally(IN + "System Phase@FXU1 Phase", "10.00");
         }},
        {kInput | DP, "input_dp.png", [this] { press(21); }},
        {kTbc, "tbccenter.png", [] { tally(IN + "TBC Center@Video/Key@FXU1", "0.5H"); }},
        {kTbc | DP, "tbccenter_dp.png", [] { tally(IN + "TBC Center@Video/Key@FXU1", "1H"); }},
        {kOutput, "output.png", [] { tally(OUT + "FXU1 Video Clip@White Clip", "100.00"); }},
        {kOutput | DP, "output_dp.png", [this] { press(19); }},
        {kMonitor, "monitor.png", [] { tally(OUT + "Monitor Output@FXU1", "2,1,3"); }},
        {kMonitor | DP, "monitor_dp.png", [] { tally(OUT + "Monitor Output@FXU1", "0,4,0"); }},
        {kDevice, "device.png", [] { tally(DEV + "FXU2 Editor Protocol", "VTR"); }},
        {kDevice | DP, "device_dp.png", [] {}},
    };
    for (const auto& c : cases) {
        // Before entering, because the Input page brings its knobs back from the stored selection;
        // the crop opened for one picture would otherwise appear in the next.
        resetPageState();
        // The title's access lamps belong to no page (an earlier test may leave one lit).
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
        enter(c.page);
        c.fill();
        // Lets the page work through what fill() changed before the screen is compared.
        h_.pass(3);
        EXPECT_EQ(shot::compareWithReference(std::string("gui/pages/fxusetup/data/") + c.file, 0, 0, 800, 600,
                                             "KW4_FXUSETUP_WRITE_REFERENCE"),
                  0)
            << c.file;
        leave();
    }
}

}  // namespace
