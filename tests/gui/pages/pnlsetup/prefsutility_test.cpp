// Prefs/Utility, Utility Module Assign and Key2/4 Bus Button Assign: the command tables, entering
// with and without an armed shortcut, the actions and their knobs, the GPI test fire, Action Set,
// Clear and Name, the assignment, label, output and register tallies (and the bad ones), the
// panel knob across the banks, the key bus button counts, the shortcut hand-over and the pages
// drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "gui/page_fixture.h"
#include "gui/pages/register_pages.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/pnlsetup/prefsutility.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "tables/pagetable.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_PREFS_WRITE_REFERENCE";
const std::string kPrefs = "Engineering Setup@Panel@Prefs/Utility@";
const std::string kUtl = kPrefs + "Utility Module Assign@";
const std::string kKey2 = kPrefs + "Key2 Bus Button Assign@";
using Strings = std::vector<std::string>;

// Clears the open keyboard window's entry, types the text and confirms it.
void typeText(const char* text)
{
    for (int i = 0; i < 12; ++i)
        SendMessage(MSG_KEY, 8, 0, 0, 0);
    for (const char* c = text; *c; ++c) {
        const bool shifted = *c >= 'A' && *c <= 'Z';
        if (shifted)
            SendMessage(MSG_KEY, 304, 0, 0, 0);
        SendMessage(MSG_KEY, shifted ? *c - 'A' + 'a' : *c, 0, 0, 0);
    }
    SendMessage(MSG_KEY, 13, 0, 0, 0);
}

TEST(PrefsUtilityTables, CommandTablesHoldTheirRowsInOrder)
{
    int n = 0;
    std::set<int> codes;
    while (UtilityCmd[n].code) codes.insert(UtilityCmd[n++].code);
    EXPECT_EQ(n, UTILITY_CMD_ROWS);
    EXPECT_EQ(codes.size(), (size_t)UTILITY_CMD_ROWS);
    int t = 0;
    std::set<int> tally;
    while (UtilityTally[t].code) tally.insert(UtilityTally[t++].code);
    EXPECT_EQ(t, UTILITY_TALLY_ROWS);
    EXPECT_EQ(tally.size(), (size_t)UTILITY_TALLY_ROWS);
    // Every command but the three GPI groups is a tally code, in the same order.
    int last = -1;
    for (int i = 0; i < UTILITY_CMD_ROWS; ++i) {
        const int c = UtilityCmd[i].code;
        if (strchr(UtilityCmd[i].name, '?')) {
            EXPECT_TRUE(c == 1024 || c == 1032 || c == 1040) << c;
            continue;
        }
        const int at = prefsassign_utility_get_tallyindex(c);
        ASSERT_GE(at, 0) << c;
        EXPECT_GT(at, last) << c;
        last = at;
    }
    // The output ST commands stand at the same places of both tables.
    EXPECT_EQ(prefsassign_utility_get_cmdindex(256), prefsassign_utility_get_tallyindex(256));
    EXPECT_EQ(prefsassign_utility_get_cmdindex(303), prefsassign_utility_get_tallyindex(303));
    EXPECT_STREQ(UtilityTally[prefsassign_utility_get_tallyindex(1089)].name, "DCU GPI50 Test Fire");
    EXPECT_STREQ(UtilityTally[prefsassign_utility_get_tallyindex(1295)].name, "P-Bus Trigger 15");
    EXPECT_EQ(prefsassign_utility_get_tallyindex(518), prefsassign_utility_get_tallyindex(517) + 1);
    EXPECT_EQ(UtilDcuGPICmd[49].code, 1089);
    EXPECT_STREQ(UtilDcuGPICmd[49].name, "DCU GPI50 Test Fire");
    EXPECT_STREQ(UtilDcuGPICmd[8].name, "DCU GPI9 Test Fire");
    EXPECT_EQ(UtilDcuGPICmd[50].code, 0);
    EXPECT_EQ(UtilSwrGPICmd[8].code, 0);
    EXPECT_EQ(UtilPnlGPICmd[7].code, 1039);
    EXPECT_EQ(prefsassign_utility_get_cmdindex(9999), -1);
}

TEST(PrefsUtilityTables, MenuPageTexts)
{
    char t[32];
    prefsassign_menupage_text(t, sizeof t, 0x11100000);
    EXPECT_STREQ(t, "Menu Page1110");
    prefsassign_menupage_text(t, sizeof t, 0x73220005);
    EXPECT_STREQ(t, "Menu Page7322.5");
    prefsassign_menupage_text(t, sizeof t, 0x732200A1);
    EXPECT_STREQ(t, "Menu Page7322.A1");
}

class PrefsUtilityPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_PnlPrefsUtility, PageRows_EngSetupFrame}));
        deep_.reset(new shot::BoardDepthScreen);
        keep(SYS_RefPnlType, SYS_TargetSwrType, GL_XptButtonCount, GL_RegNameDisplay, SYS_3DMode, SetupLock);
        SYS_RefPnlType = 0;
        SYS_TargetSwrType = 64;
        GL_XptButtonCount = 0;
        GL_RegNameDisplay = 0;
        SYS_3DMode = 0;
        reset();
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        leaveThenRestore();
        deep_.reset();
        reset();
    }
    static void reset()
    {
        ActionMode = UtlActionMode = Key2BusActionMode = 0;
        MenuShortCutSelect = UtlMenuShortCutSelect = Key2BusMenuShortCutSelect = 0;
        GL_SelectButtonID = GL_ShortCutMenu = GL_UtlAsgnSelectButtonID = GL_UtlAsgnShortCutMenu = 0;
        GL_XptAsgnSelectButtonID = GL_XptAsgnShortCutMenu = 0;
        memset(OutAssignCmd, 0, sizeof OutAssignCmd);
        OutSourceCmdMax[0] = OutSourceCmdMax[1] = 0;
        for (int i = 0; i < 48; ++i) {
            UtilityCmd[prefsassign_utility_get_cmdindex(256 + i)].name[0] = '\0';
            UtilityTally[prefsassign_utility_get_tallyindex(256 + i)].name[0] = '\0';
        }
    }
    static void local(const std::string& pre, const std::string& what, const char* value = "*")
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)("LOCAL@" + pre + what).c_str(), (MsgArg)value, 0, 0);
    }
    static void knob(int id, int v, int local = 1) { SendMessage(LMSG_KNOBVAR, id, v, local, 0); }
    static Strings lines() { return EngSetupTest_Lines(); }
    static Strings puts()
    {
        Strings out;
        for (const std::string& l : lines())
            if (l.rfind("put ", 0) == 0 && l.find("TopMenu@") == std::string::npos) out.push_back(l);
        return out;
    }
    // The lines of the pages' own paths (not the frame's or the knobs').
    static Strings mine()
    {
        Strings out;
        for (const std::string& l : lines())
            if (l.find("Prefs/Utility@") != std::string::npos) out.push_back(l);
        return out;
    }
    static int knobValue(int id)
    {
        const KnobRecord* k = regpages::knobRec(id);
        return k ? (int)k->value : -1;
    }
    static bool hasKnob(int id) { return regpages::knobRec(id) != nullptr; }
    static int line(const std::string& text)
    {
        for (int r = 0; r < LS_GetNData(2); ++r)
            if (text == LS_GetData(2, 1, r)) return r;
        return -1;
    }
    static bool lit(int id) { return BT_GetOnOff(id) == 1; }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(PrefsUtilityPages, EnteringWithoutShortcutShowsNoActionAndSubscribesEveryRow)
{
    for (const auto& page : {std::make_pair(0x73240000u, kPrefs), std::make_pair(0x73240001u, kUtl),
                             std::make_pair(0x73240002u, kKey2)}) {
        enter(page.first);
        const Strings l = lines();
        const size_t rowsPaths = page.first == 0x73240000 ? 16 : page.first == 0x73240001 ? 2 * 96 : 2 * 160;
        size_t adds = 0;
        for (const std::string& s : l)
            if (s.rfind("add " + page.second + "Set@", 0) == 0 || s.rfind("add " + page.second + "Label@", 0) == 0)
                ++adds;
        EXPECT_EQ(adds, rowsPaths) << std::hex << page.first;
        EXPECT_NE(std::find(l.begin(), l.end(), "add Engineering Setup@Switcher@Output@Source"), l.end());
        EXPECT_EQ(LS_GetNData(2), 0);
        for (int id = 33; id <= 36; ++id) EXPECT_FALSE(lit(id)) << id;
        Net_TestReset();
        local(page.second, "Set");
        EXPECT_TRUE(lines().empty());
    }
    // The Prefs/Utility buttons follow the panel type.
    SYS_RefPnlType = 8;
    enter(0x73240000);
    EXPECT_EQ(BT_GetVisible(50), -1);
    SYS_RefPnlType = 0;
    enter(0x73240000);
    EXPECT_GE(BT_GetVisible(50), 0);
}

TEST_F(PrefsUtilityPages, GpiTestFireTakesItsKnobAndSendsTheGroupsCode)
{
    enter(0x73240001);
    local(kUtl, "Action", "Utility Command");
    EXPECT_TRUE(lit(34));
    const int dcu = line("DCU GPI ? Test Fire");
    ASSERT_GE(dcu, 0);
    EXPECT_FALSE(hasKnob(4));
    touchRow(2, dcu);
    ASSERT_TRUE(hasKnob(4));
    EXPECT_EQ(regpages::knobRec(4)->max, 50);
    knob(4, 50);
    Net_TestReset();
    knob(1, 3);  // bank 3, button 1: row 48
    local(kUtl, "Set");
    EXPECT_EQ(puts(), Strings{"put " + kUtl + "Set@48#2,1089"});
    // Another command takes the knob away again.
    touchRow(2, line("Macro Take"));
    EXPECT_FALSE(hasKnob(4));
    Net_TestReset();
    local(kUtl, "Set");
    EXPECT_EQ(puts(), Strings{"put " + kUtl + "Set@48#2,1543"});
    // Out-of-range GPI numbers change nothing.
    touchRow(2, line("SWR GPI ? Test Fire"));
    knob(4, 9);
    knob(4, 0);
    Net_TestReset();
    local(kUtl, "Set");
    EXPECT_EQ(puts(), Strings{"put " + kUtl + "Set@48#2,1024"});
}

TEST_F(PrefsUtilityPages, CodesOfferedByPageAndSwitcherType)
{
    const struct {
        PageId page;
        int type;
        std::vector<std::string> listed, missing;
    } cases[] = {
        {0x73240000, 64, {"System Manager Enbl", "Inhibit Set", "Inhibit All Clear", "SWR Remote1 Enbl", "SWR Remote3 Enbl"},
         {"FXU3 Editor Port Enbl"}},
        {0x73240001, 64, {"2nd System Enbl"}, {"System Manager Enbl", "Inhibit Set", "Inhibit All Clear"}},
        {0x73240002, 512, {"FXU3 Editor Port Enbl", "FXU4 GPI Enbl"}, {"Inhibit All Clear", "2nd System Enbl"}},
        {0x73240000, 256, {"SWR Remote1 Enbl", "SWR Remote2 Enbl"}, {"SWR Remote3 Enbl", "FXU Mon Key"}},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        const std::string pre = c.page == 0x73240000 ? kPrefs : c.page == 0x73240001 ? kUtl : kKey2;
        enter(c.page);
        local(pre, "Action", "Utility Command");
        for (const std::string& s : c.listed) EXPECT_GE(line(s), 0) << std::hex << c.page << " " << s;
        for (const std::string& s : c.missing) EXPECT_LT(line(s), 0) << std::hex << c.page << " " << s;
    }
    // With type 256 the rows of codes 3 and 4 are the remotes 1 and 2, and list as many.
    SYS_TargetSwrType = 256;
    enter(0x73240000);
    tally(kPrefs + "Set@2", "2,4");
    EXPECT_STREQ(LS_GetData(1, 1, 2), "SWR Remote2 Enbl");
    local(kPrefs, "Action", "Utility Command");
    EXPECT_STREQ(LS_GetData(2, 1, 0), "SWR Remote1 Enbl");
    EXPECT_STREQ(LS_GetData(2, 1, 1), "SWR Remote2 Enbl");
}

TEST_F(PrefsUtilityPages, RestrictedOutputModeListsTheFirst24Outputs)
{
    SYS_TargetSwrType = 256;
    enter(0x73240000);
    tally("Engineering Setup@Switcher@Output@Assign", "24,7,0");
    tally("Engineering Setup@Switcher@Output@Assign", "25,7,0");
    tally("Engineering Setup@Switcher@Output@Source", "KILL");
    tally("Engineering Setup@Switcher@Output@Source", "7,CAM 7,1");
    local(kPrefs, "Action", "Utility Command");
    int st = 0;
    for (int r = 0; r < LS_GetNData(2); ++r)
        if (std::string(LS_GetData(2, 1, r)) == "CAM 7 ST") ++st;
    EXPECT_EQ(st, 1);
    // Output 24's command is the 24th ST row; nothing stands after it.
    const int at = line("CAM 7 ST");
    EXPECT_STREQ(LS_GetData(2, 1, at + 1), "FM Src1 Frame Freeze");
}

TEST_F(PrefsUtilityPages, AssignmentTalliesAndTheBadOnes)
{
    enter(0x73240001);
    tally("Engineering Setup@Switcher@Output@Assign", "3,12,0");
    tally("Engineering Setup@Switcher@Output@Source", "12,VTR 1,0");
    const struct {
        int n;
        const char* value;
        const char* name;
        const char* action;
    } cases[] = {
        {0, "1,0x11100000", "", "Menu Page1110"},
        {1, "2,1543", "", "Macro Take"},
        {2, "2,258", "", "VTR 1 ST"},
        {3, "3,5", "", "Macro 5 Recall"},
        {4, "4,99", "", "Shotbox 99 Recall"},
        {5, "0,0", "NO ASGN", ""},
    };
    for (const auto& c : cases) {
        Net_TestReset();
        tally(kUtl + "Set@" + std::to_string(c.n), c.value);
        EXPECT_STREQ(LS_GetData(1, 2, c.n), c.action) << c.value;
        if (c.name[0]) EXPECT_STREQ(LS_GetData(1, 1, c.n), c.name) << c.value;
        const bool reads = c.value[0] == '1' || c.value[0] == '2';
        EXPECT_EQ(lines(), reads ? Strings{"read " + kUtl + "Label@" + std::to_string(c.n)} : Strings{}) << c.value;
    }
    // A source renaming reaches the button given its output's ST command.
    tally("Engineering Setup@Switcher@Output@Source", "12,DDR 2,0");
    EXPECT_STREQ(LS_GetData(1, 2, 2), "DDR 2 ST");
    // Labels name the rows of kinds 1 and 2 only.
    tally(kUtl + "Label@1", "TAKE");
    tally(kUtl + "Label@3", "NOPE");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "TAKE");
    EXPECT_STRNE(LS_GetData(1, 1, 3), "NOPE");
    // Bad tallies change nothing.
    for (const char* bad : {"5,1", "-1,1", "2,9999", "3,1000", "3,0", "4,100", "2", "1,xyz", "2,12,3", ""}) {
        tally(kUtl + "Set@1", bad);
        EXPECT_STREQ(LS_GetData(1, 2, 1), "Macro Take") << bad;
    }
    tally(kUtl + "Set@96", "2,1543");
    tally(kUtl + "Set@x", "2,1543");
    EXPECT_EQ(LS_GetNData(1), 96);
}

TEST_F(PrefsUtilityPages, RegNameDisplayRebuildsTheListAndRereadsRegisterRows)
{
    enter(0x73240001);
    tally("Macro@Register@List", "5,1,OPENER,0");
    tally(kUtl + "Set@3", "3,5");
    tally(kUtl + "Set@4", "4,2");
    EXPECT_STREQ(LS_GetData(1, 1, 3), "OPENER");
    local(kUtl, "Action", "Macro Recall");
    touchRow(2, 4);
    Net_TestReset();
    local(kUtl, "Reg Name Display");
    EXPECT_EQ(GL_RegNameDisplay, 1);
    EXPECT_STREQ(LS_GetData(2, 1, 4), "Macro OPENER Rcl");
    EXPECT_EQ(LS_GetNowLine(2), 4);
    EXPECT_EQ(lines(), (Strings{"read " + kUtl + "Set@3", "read " + kUtl + "Set@4",
                                "put Info@Operation Setup Data@Reg Name Display#1"}));
    tally(kUtl + "Set@3", "3,5");
    EXPECT_STREQ(LS_GetData(1, 2, 3), "Macro OPENER Rcl");
    local(kUtl, "Reg Name Display");
    EXPECT_STREQ(LS_GetData(2, 1, 4), "Macro 5 Recall");
    Net_TestReset();
    local(kUtl, "Set");
    EXPECT_EQ(puts(), Strings{"put " + kUtl + "Set@0#3,5"});
    // The lit action pressed again switches it off: the bank knobs come back.
    local(kUtl, "Action", "null");
    EXPECT_FALSE(lit(35));
    EXPECT_EQ(LS_GetNData(2), 0);
    EXPECT_FALSE(hasKnob(3));
    EXPECT_EQ(knobValue(2), 1);
}

// A shotbox register's name reaches the rows that recall it, as a macro's does; a Label line
// is taken only by the pages with labels.
TEST_F(PrefsUtilityPages, ShotboxNamesAndLabelsOnlyWhereThePageHasThem)
{
    enter(0x73240001);
    tally(kUtl + "Set@4", "4,2");
    std::string shotbox = "2,CLOSER";
    for (int i = 0; i < 41; ++i) shotbox += ",0";
    tally("Shotbox@Register@Store/Recall@List", shotbox);
    EXPECT_STREQ(LS_GetData(1, 1, 4), "CLOSER");
    tally("Shotbox@Register@Store/Recall@List", "3,SHORT,0");
    EXPECT_STREQ(LS_GetData(1, 1, 4), "CLOSER") << "a line of too few fields";

    enter(0x73240000);
    tally(kPrefs + "Set@1", "2,1543");
    tally(kPrefs + "Label@1", "TAKE");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "Macro Take") << "the action column of a page without labels";
    for (int c = 0; c < 2; ++c) EXPECT_STRNE(LS_GetData(1, c, 1), "TAKE") << c;
}

TEST_F(PrefsUtilityPages, PanelKnobStepsAcrossTheBanks)
{
    enter(0x73240001);
    const struct {
        int from, step, to;
    } cases[] = {{23, 1, 24}, {24, -1, 23}, {95, 1, 95}, {0, -1, 0}, {30, 1, 31}};
    for (const auto& c : cases) {
        touchRow(1, c.from);
        tally("Panel@Common@Knob1", std::to_string(c.step));
        EXPECT_EQ(UtlAssignSelect, c.to) << c.from;
        EXPECT_EQ(knobValue(1), c.to / 24 + 1) << c.from;
        EXPECT_EQ(knobValue(2), c.to % 24 + 1) << c.from;
    }
    tally("Panel@Common@Knob1", "x");
    EXPECT_EQ(UtlAssignSelect, 31);
}

TEST_F(PrefsUtilityPages, Key2BusButtonCountsAndPathNumbers)
{
    const struct {
        int count, perBank;
    } cases[] = {{16, 16}, {24, 24}, {32, 32}, {20, 24}, {0, 24}};
    for (const auto& c : cases) {
        GL_XptButtonCount = c.count;
        enter(0x73240002);
        EXPECT_EQ(LS_GetNData(1), 5 * c.perBank) << c.count;
        EXPECT_EQ(regpages::knobRec(2)->max, c.perBank) << c.count;
        knob(1, 2);
        EXPECT_STREQ(LS_GetData(1, 0, c.perBank), "2-1") << c.count;
        tally(kKey2 + "Set@32", "3,7");
        EXPECT_STREQ(LS_GetData(1, 2, c.perBank), "Macro 7 Recall") << c.count;
        Net_TestReset();
        local(kKey2, "Clear");
        EXPECT_EQ(puts(), Strings{"put " + kKey2 + "Set@32#0,0"}) << c.count;
        // A path number past the bank's buttons names no row.
        tally(kKey2 + "Set@" + std::to_string(c.perBank), "3,9");
        if (c.perBank < 32)
            EXPECT_STRNE(LS_GetData(1, 2, c.perBank), "Macro 9 Recall") << c.count;
    }
}

TEST_F(PrefsUtilityPages, NamesLoseBlanksAndKeepTheirLength)
{
    const struct {
        PageId page;
        std::string pre, typed, sent;
    } cases[] = {
        {0x73240001, kUtl, "A B", "A_B"},
        {0x73240002, kKey2, "A B C D E", "A_B_"},
        {0x73240001, kUtl, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGH"},
    };
    for (const auto& c : cases) {
        enter(c.page);
        tally(c.pre + "Set@0", "2,1543");
        Net_TestReset();
        local(c.pre, "Name");
        ASSERT_EQ(GetWindow(), WIN_KEYBOARD) << c.typed;
        typeText(c.typed.c_str());
        h_.pass(5);
        EXPECT_EQ(puts(), Strings{"put " + c.pre + "Label@0#" + c.sent}) << c.typed;
    }
}

TEST_F(PrefsUtilityPages, ShortcutArmsHandsOverAndDisarms)
{
    enter(0x73240000);
    touchRow(1, 2);
    Net_TestReset();
    local(kPrefs, "Action", "Menu Shortcut");
    EXPECT_TRUE(lit(33));
    EXPECT_EQ(mine(), (Strings{"put " + kPrefs + "Short Cut#1,0", "add " + kPrefs + "Panel Select"}));
    EXPECT_EQ(ActionMode, 1);
    EXPECT_EQ(MenuShortCutSelect, 1);
    // The operator goes to another page; the panel reports button 5 there.
    enter(0x73240001);
    GL_NowPage = 0x11100000;
    tally(kPrefs + "Panel Select", "0,5");
    EXPECT_EQ(GL_SelectButtonID, 5);
    EXPECT_EQ(GL_ShortCutMenu, 0x11100000);
    EXPECT_EQ(GL_CreatePage, 0x73240000u);
    Net_TestReset();
    enter(0x73240000);
    const Strings l = puts();
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], "put " + kPrefs + "Set@5#1,0x11100000");
    EXPECT_EQ(PrefsAssignSelect, 5);
    EXPECT_EQ(LS_GetNowLine(1), 5);
    EXPECT_TRUE(lit(33));
    tally(kPrefs + "Set@5", "1,0x11100000");
    EXPECT_STREQ(LS_GetData(1, 1, 5), "Menu Page1110");
    // Still armed: the next entry hands over again.
    Net_TestReset();
    enter(0x73240000);
    EXPECT_EQ(puts(), Strings{"put " + kPrefs + "Set@5#1,0x11100000"});
    // Utility Command disarms; later entries send no hand-over.
    Net_TestReset();
    local(kPrefs, "Action", "Utility Command");
    EXPECT_EQ(puts(), Strings{"put " + kPrefs + "Short Cut#0,0"});
    Net_TestReset();
    enter(0x73240000);
    EXPECT_TRUE(puts().empty());
    EXPECT_EQ(PrefsAssignSelect, 0);
}

TEST_F(PrefsUtilityPages, ArmingTheModulePagesNamesTheBank)
{
    enter(0x73240001);
    knob(1, 3);
    Net_TestReset();
    local(kUtl, "Action", "Menu Shortcut");
    EXPECT_EQ(mine(), (Strings{"put " + kUtl + "Short Cut#2,3", "add " + kPrefs + "Panel Select"}));
    // Arming another page leaves this one's armed flag, not its action.
    enter(0x73240002);
    knob(1, 5);
    Net_TestReset();
    local(kKey2, "Action", "Menu Shortcut");
    EXPECT_EQ(mine(), (Strings{"put " + kKey2 + "Short Cut#3,5", "add " + kPrefs + "Panel Select"}));
    EXPECT_EQ(UtlActionMode, 0);
    EXPECT_EQ(UtlMenuShortCutSelect, 1);
    // Pressing it again disarms, clearing the preference page's flag too.
    MenuShortCutSelect = 1;
    Net_TestReset();
    local(kKey2, "Action", "Menu Shortcut");
    EXPECT_EQ(puts(), Strings{"put " + kKey2 + "Short Cut#0,0"});
    EXPECT_EQ(Key2BusMenuShortCutSelect, 0);
    EXPECT_EQ(MenuShortCutSelect, 0);
    // The hand-over of a key bus button converts to the page's rows (16 a bank).
    GL_XptButtonCount = 16;
    Key2BusActionMode = Key2BusMenuShortCutSelect = 1;
    GL_XptAsgnSelectButtonID = 32 + 3;  // bank 2 button 4
    GL_XptAsgnShortCutMenu = 0x61100000;
    Net_TestReset();
    enter(0x73240002);
    EXPECT_EQ(puts(), Strings{"put " + kKey2 + "Set@35#1,0x61100000"});
    EXPECT_EQ(Key2BusAssignSelect, 16 + 3);
    // A report for a button past the page's rows is stored without a page change.
    GL_CreatePage = 0;
    tally(kPrefs + "Panel Select", "2,200");
    EXPECT_EQ(GL_XptAsgnSelectButtonID, 200);
    EXPECT_EQ(GL_CreatePage, 0u);
}

TEST_F(PrefsUtilityPages, DrawnWhole)
{
    auto check = [&](const char* name) {
        h_.pass(5);
        const std::string ref = std::string("gui/pages/pnlsetup/data/") + name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    };
    enter(0x73240000);
    tally(kPrefs + "Set@0", "1,0x11100000");
    tally(kPrefs + "Set@1", "2,1543");
    tally(kPrefs + "Set@2", "3,5");
    tally(kPrefs + "Set@3", "4,12");
    check("prefsutility_none");
    local(kPrefs, "Action", "Utility Command");
    check("prefsutility_command");
    local(kPrefs, "Action", "Macro Recall");
    check("prefsutility_macro");
    local(kPrefs, "Action", "Shotbox Recall");
    check("prefsutility_shotbox");
    local(kPrefs, "Action", "Menu Shortcut");
    check("prefsutility_armed");
    local(kPrefs, "Action", "Menu Shortcut");
    enter(0x73240001);
    tally("Macro@Register@List", "5,1,OPENER,0");
    tally(kUtl + "Set@0", "2,1543");
    tally(kUtl + "Label@0", "TAKE");
    tally(kUtl + "Set@1", "3,5");
    check("utilitymoduleassign");
    for (int n : {16, 24}) {
        GL_XptButtonCount = n;
        enter(0x73240002);
        tally(kKey2 + "Set@32", "2,1543");
        tally(kKey2 + "Label@32", "TAKE");
        knob(1, 2);
        check(n == 16 ? "key2busassign_16" : "key2busassign_24");
    }
}

// The pages in the switcher's output modes: dual link, 3D with and without connector pairs, and
// the banks in multi program 2.
class PrefsUtilityModes : public PrefsUtilityPages {
protected:
    void SetUp() override
    {
        PrefsUtilityPages::SetUp();
        keep(SYS_RefPnlActiveLine, SYS_RefSwrActiveLine, SYS_ConnectorPair, SYS_MySwrMax, SYS_RefSwrType,
             GL_AllPageDisplayMode, DEV_Swr[0], DEV_MySwr[0], GL_MEConfigType, LinkB_Mask);
        SYS_RefPnlActiveLine = SYS_RefSwrActiveLine = SYS_ConnectorPair = SYS_RefSwrType = 0;
        GL_AllPageDisplayMode = 0;
        for (int& t : GL_MEConfigType) t = 1;
    }
    enum Mode { NONE, DUAL, THREE_D, PAIRS };
    static void mode(Mode m)
    {
        // Dual link: the panel's and the single-processor switcher's active line 6.
        DEV_Swr[0].function[26] = 0;
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
        SYS_RefSwrActiveLine = SYS_RefPnlActiveLine = m == DUAL ? 6 : 0;
        SYS_3DMode = m == THREE_D || m == PAIRS ? 1 : 0;
        SYS_ConnectorPair = m == PAIRS ? 1 : 0;
    }
    static void assignOutput(int output, const std::string& code, int kind = 0)
    {
        tally("Engineering Setup@Switcher@Output@Assign", std::to_string(output) + "," + code + "," + std::to_string(kind));
    }
    static void source(const std::string& code, const std::string& name, int kind = 0)
    {
        tally("Engineering Setup@Switcher@Output@Source", code + "," + name + "," + std::to_string(kind));
    }
    static int cellStatus(int list, int column, int row)
    {
        for (int i = 0; i < LS_MAX && List[i].id > 0; ++i)
            if (List[i].id == list)
                return List[i].status[row][column];
        return -1;
    }
    static bool greyed(int id) { return BT_GetVisible(id) == BTE_DISABLED; }
    static std::string stName(int output)
    {
        return UtilityCmd[prefsassign_utility_get_cmdindex(255 + output)].name;
    }
};

// Which outputs carry a link-B source, by mode, output, source group, code and mask.
TEST_F(PrefsUtilityModes, LinkBOutputsByModeOutputAndMask)
{
    const struct {
        Mode mode;
        int targetType;
        int output;  // 1-based
        const char* code;
        int kind;
        uint8_t mask;
        int linkB;
    } cases[] = {
        {NONE, 64, 1, "114", 0, 1, 0},     // neither dual link nor 3D
        {NONE, 256, 1, "114", 0, 1, 0},    // restricted output mode alone is no link-B mode
        {DUAL, 64, 1, "114", 0, 1, 1},
        {DUAL, 64, 24, "97", 0, 1, 1},
        {DUAL, 64, 24, "104", 0, 1, 1},
        {DUAL, 64, 25, "114", 0, 1, 0},    // past the first 24 outputs
        {DUAL, 64, 1, "114", 9, 1, 0},     // a source of the second group
        {DUAL, 64, 1, "113", 0, 1, 0},     // not in the link-B table
        {DUAL, 64, 1, "122", 0, 1, 0},
        {DUAL, 64, 1, "125", 0, 1, 1},
        {DUAL, 64, 1, "89", 0, 1, 0},      // mask 2 against mask 1
        {DUAL, 64, 1, "89", 0, 2, 1},
        {DUAL, 64, 1, "114", 0, 2, 0},
        {DUAL, 64, 1, "96", 0, 3, 1},
        {THREE_D, 64, 2, "125", 0, 1, 1},
        {THREE_D, 64, 25, "125", 0, 1, 0},
        {PAIRS, 64, 2, "125", 0, 1, 0},    // connector pairs: even outputs are link A's pair
        {PAIRS, 64, 3, "125", 0, 1, 1},
        {PAIRS, 64, 31, "104", 0, 1, 1},   // and the odd ones past 24 count
        {PAIRS, 64, 48, "104", 0, 1, 0},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.targetType;
        mode(c.mode);
        enter(0x73240001);
        EXPECT_EQ(LinkB_Mask, 1);
        assignOutput(c.output, c.code, c.kind);
        LinkB_Mask = c.mask;
        EXPECT_EQ(isLinkB_PrefsList(c.output - 1), c.linkB)
            << c.mode << " output " << c.output << " " << c.code << " kind " << c.kind << " mask " << (int)c.mask;
        memset(OutAssignCmd, 0, sizeof OutAssignCmd);
    }
    mode(DUAL);
    EXPECT_EQ(isLinkB_PrefsList(-1), 0);
    EXPECT_EQ(isLinkB_PrefsList(48), 0);
}

// A link-B output's ST command: grey in the command list and in the assignment cell, and Action
// Set greyed while its line is current, in dual link and 3D only.
TEST_F(PrefsUtilityModes, LinkBCommandsGreyTheirLinesCellsAndActionSet)
{
    for (Mode m : {DUAL, THREE_D, NONE}) {
        mode(m);
        const bool linkMode = m != NONE;
        enter(0x73240001);
        assignOutput(1, "114");
        assignOutput(2, "12");
        source("114", "CAM B");
        source("12", "VTR 1");
        tally(kUtl + "Set@0", "2,256");
        tally(kUtl + "Set@1", "2,257");
        tally(kUtl + "Set@2", "2,1543");
        EXPECT_STREQ(LS_GetData(1, 2, 0), "CAM B ST") << m;
        EXPECT_EQ(cellStatus(1, 2, 0), linkMode ? 1 : 0) << m;
        EXPECT_EQ(cellStatus(1, 2, 1), 0) << m;
        EXPECT_EQ(cellStatus(1, 2, 2), 0) << m;
        local(kUtl, "Action", "Utility Command");
        const int camB = line("CAM B ST"), vtr = line("VTR 1 ST"), take = line("Macro Take");
        ASSERT_GE(camB, 0) << m;
        EXPECT_EQ(camB, SToffset) << m;
        EXPECT_EQ(vtr, camB + 1) << m;
        EXPECT_EQ(cellStatus(2, 1, camB), linkMode ? 1 : 0) << m;
        EXPECT_EQ(cellStatus(2, 1, vtr), 0) << m;
        EXPECT_EQ(cellStatus(2, 1, take), 0) << m;
        EXPECT_FALSE(greyed(37)) << m;
        touchRow(2, camB);
        EXPECT_EQ(greyed(37), linkMode) << m;
        knob(3, vtr + 1);
        EXPECT_FALSE(greyed(37)) << m;
        knob(3, camB + 1);
        EXPECT_EQ(greyed(37), linkMode) << m;
        touchRow(2, take);
        EXPECT_FALSE(greyed(37)) << m;
        // Another action sets registers: Action Set serves it whatever line was current.
        touchRow(2, camB);
        local(kUtl, "Action", "Macro Recall");
        EXPECT_FALSE(greyed(37)) << m;
        Net_TestReset();
        local(kUtl, "Set");
        EXPECT_EQ(puts(), Strings{"put " + kUtl + "Set@0#3,1"}) << m;
        local(kUtl, "Action", "Utility Command");
        touchRow(2, camB);
        local(kUtl, "Action", "null");
        EXPECT_FALSE(greyed(37)) << m;
        memset(OutAssignCmd, 0, sizeof OutAssignCmd);
    }
}

// Under the set-up lock the pages grey their editing buttons, and no later choice enables them.
TEST_F(PrefsUtilityModes, SetupLockGreysTheEditingButtons)
{
    const struct {
        PageId page;
        std::string pre;
        bool name;
    } cases[] = {{0x73240000, kPrefs, false}, {0x73240001, kUtl, true}, {0x73240002, kKey2, true}};
    for (const auto& c : cases) {
        mode(DUAL);
        enter(c.page);
        for (int id : {33, 34, 35, 36, 37, 38, 51}) EXPECT_FALSE(greyed(id)) << std::hex << c.page << " " << std::dec << id;
        EngSetupTest_LockPage(c.page);
        enter(c.page);
        for (int id : {33, 34, 35, 36, 37, 38, 51}) EXPECT_TRUE(greyed(id)) << std::hex << c.page << " " << std::dec << id;
        // Name on the module pages; on Prefs/Utility 49 is the jump to Utility Module Assign,
        // which the lock leaves.
        EXPECT_EQ(greyed(49), c.name) << std::hex << c.page;
        // An assignment of a menu page on the chosen row would enable Name; a command line that
        // is no link-B output would enable Action Set.
        assignOutput(1, "12");
        source("12", "VTR 1");
        tally(c.pre + "Set@0", "1,0x11100000");
        knob(1, 1);
        touchRow(1, 0);
        local(c.pre, "Action", "Utility Command");
        touchRow(2, line("VTR 1 ST"));
        knob(3, line("Macro Take") + 1);
        for (int id : {37, 38}) EXPECT_TRUE(greyed(id)) << std::hex << c.page << " " << std::dec << id;
        if (c.name) {
            EXPECT_TRUE(greyed(49)) << std::hex << c.page;
        }
        SetupLock.enabled = 0;
        for (int k = 0; k < SetupMenu_Max; ++k) SetupMenu[k].locked = 0;
        local(c.pre, "Action", "null");
    }
}

// Output ST names: a preview bank in multi program 2 is shown as its first preview, and the
// effects monitor source is cut short in dual link and 3D.
TEST_F(PrefsUtilityModes, OutputNamesFollowMultiProgramAndLinkModes)
{
    const struct {
        const char* code;
        const char* name;
        int mp2Bank;      // bank (0 the PGM/PST bank) in multi program 2, -1 none
        int refSwrType;   // 256: no multi program 2
        Mode mode;
        int kind;
        const char* st;
    } cases[] = {
        {"83", "M/E-1 PVW", 1, 0, NONE, 0, "M/E-1 PVW1 ST"},
        {"88", "M/E-1 PVW", 1, 0, NONE, 0, "M/E-1 PVW1 ST"},
        {"82", "M/E-1 PVW", 1, 0, NONE, 0, "M/E-1 PVW ST"},
        {"89", "M/E-1 PVW", 1, 0, NONE, 0, "M/E-1 PVW ST"},
        {"83", "M/E-1 PVW", 2, 0, NONE, 0, "M/E-1 PVW ST"},  // another bank runs it
        {"83", "M/E-1 PVW", -1, 0, NONE, 0, "M/E-1 PVW ST"},
        {"83", "M/E-1 PGM", 1, 0, NONE, 0, "M/E-1 PGM ST"},  // only the preview is renamed
        {"91", "M/E-2 PVW", 2, 0, NONE, 0, "M/E-2 PVW1 ST"},
        {"96", "M/E-2 PVW", 2, 0, NONE, 0, "M/E-2 PVW1 ST"},
        {"91", "M/E-1 PVW", 2, 0, NONE, 0, "M/E-1 PVW ST"},  // another bank's name
        {"99", "M/E-3 PVW", 3, 0, NONE, 0, "M/E-3 PVW1 ST"},
        {"104", "M/E-3 PVW", 3, 0, NONE, 0, "M/E-3 PVW1 ST"},
        {"108", "P/P PVW", 0, 0, NONE, 0, "P/P PVW1 ST"},
        {"113", "P/P PVW", 0, 0, NONE, 0, "P/P PVW1 ST"},
        {"113", "P/P PVW", 1, 0, NONE, 0, "P/P PVW ST"},
        {"83", "M/E-1 PVW", 1, 256, NONE, 0, "M/E-1 PVW ST"},  // no multi program 2 on this model
        {"83", "M/E-1 PVW", 1, 0, NONE, 9, "M/E-1 PVW1 ST"},   // in either group
        {"120", "FXU Monitor Video", -1, 0, DUAL, 0, "FXU Monitor ST"},
        {"120", "FXU Monitor Video", -1, 0, THREE_D, 0, "FXU Monitor ST"},
        {"120", "FXU Monitor Video", -1, 0, NONE, 0, "FXU Monitor Video ST"},
        {"120", "FXU Monitor Video", -1, 0, DUAL, 9, "FXU Monitor Video ST"},
        {"120", "FXU Monitor Video2", -1, 0, DUAL, 0, "FXU Monitor Video2 ST"},
    };
    for (const auto& c : cases) {
        for (int b = 0; b < 4; ++b) GL_MEConfigType[b] = b == c.mp2Bank ? 3 : 1;
        SYS_RefSwrType = c.refSwrType;
        mode(c.mode);
        reset();
        enter(0x73240001);
        assignOutput(3, c.code, c.kind);
        tally(kUtl + "Set@3", "2,258");
        source(c.code, c.name, c.kind);
        const std::string what = std::string(c.code) + " " + c.name + " bank " + std::to_string(c.mp2Bank);
        EXPECT_EQ(stName(3), c.st) << what;
        EXPECT_STREQ(UtilityTally[prefsassign_utility_get_tallyindex(258)].name, c.st) << what;
        // The assignment made before the name came shows it too.
        EXPECT_STREQ(LS_GetData(1, 2, 3), c.st) << what;
    }
}

}  // namespace
