// The Operation page, Effect Mode and the operation sub-pages: every button shows in a row of
// its page, the rows' rules and cuts, the panel-model and frame-memory forms, the "LOCAL@"
// puts and the Button Tally selection.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "gui/pages/pnlsetup/pnloperation_fixture.h"
#include "pages/pnlsetup/maintenance.h"
#include "pages/pnlsetup/operation.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

namespace {

using Lines = std::vector<std::string>;
// No "@" at the end: the tests add it with each item name, as in OPE + "@Macro".
const std::string OPE = "Engineering Setup@Panel@Operation";

// Holds the fixed starting state of the tests below: both page groups installed, no tally mode
// stored, type "R1", the second frame memory and panel type 1. A test that needs another model or
// memory form sets the global before it enters the page, because the page is built on entry.
class PnlOperationPages : public PnlOperationTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_PnlOperation, PageRows_PnlMaintenance});
        // The globals are handed over before the lines below change them; afterwards their earlier
        // values would be gone.
        keep(SYS_FmemV6, SYS_RefPnlType, CustomButtonNextTransAll, Tly_ButtonTally, system_tallytype);
        memset(CustomButtonNextTransAll, 0, sizeof CustomButtonNextTransAll);
        qlx_strncpy(Tly_ButtonTally, "", sizeof Tly_ButtonTally);
        qlx_strncpy(system_tallytype, "R1", sizeof system_tallytype);
        SYS_FmemV6 = 1;
        SYS_RefPnlType = 1;
    }
    // One string per list row, taken from the setting column. With no column given, cell() reads
    // the setting, while item() asks for column 0, the row's name.
    static std::vector<std::string> cells()
    {
        std::vector<std::string> out;
        for (int r = 0; r < LS_GetNData(1); ++r)
            out.push_back(cell(r));
        return out;
    }
    static std::string item(int row) { return cell(row, 0); }
    static bool grey(int id) { return BT_GetVisible(id) == BTE_DISABLED; }
    void shootPage(const std::string& name)
    {
        // A few passes let a page change or a tally reach the screen before the picture is taken.
        h_.pass(3);
        shoot(name);
    }
};

// ---------------------------------------------------------------- every button has its row

// The daemon's item a button shows: its own path, a "LOCAL@" button's without the prefix, the
// Effect Mode buttons' first region (their puts go to every region).
std::string daemonPath(std::string path)
{
    if (path.rfind("LOCAL@", 0) == 0)
        path = path.substr(6);
    // These buttons carry neither the Operation prefix nor a region. "LOCAL@Rewind&1st KF@GPI"
    // becomes OPE + "@Effect Mode@Rewind&1st KF@GPI@GPI", the trigger serving as its own region;
    // "DDR/VTR" ends in "@DEV1" instead.
    const std::string rewind = "Rewind&1st KF@";
    if (path.rfind(rewind, 0) == 0) {
        const std::string trigger = path.substr(rewind.size());
        return OPE + "@Effect Mode@" + path + "@" + (trigger == "DDR/VTR" ? "DEV1" : trigger);
    }
    // Compared whole, so a path that already names a region passes through unchanged.
    if (path == OPE + "@Effect Mode@Effect Auto Save")
        return path + "@DEV1";
    return path;
}

// On every list page, each button's setting shows in exactly one row of the list: the
// daemon's tally of the button's path (without "LOCAL@") fills one cell.
TEST_F(PnlOperationPages, EveryButtonsSettingFillsOneRow)
{
    for (PageId page : {OPERATION_PAGE, OPERATION_EFFECTMODE_PAGE, OPERATION_WORKPAD_PAGE,
                        OPERATION_CUSTOMBUTTON_PAGE, OPERATION_WBT9444_PAGE, OPERATION_WBT3444_PAGE,
                        OPERATION_SENSITIVITY_PAGE, OPERATION_SEARCHDIAL_PAGE, OPERATION_MACRO_PAGE}) {
        // The WBT-3444 page opens on the small panels only.
        SYS_RefPnlType = page == OPERATION_WBT3444_PAGE ? 8 : 1;
        enter(page);
        // The button table ends at the first entry without a positive id, or at BT_MAX when it is
        // full.
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i) {
            // Only the first slot is tried for each button. Path and value are copied, as both are
            // changed below.
            std::string path = Button[i].slot[0].path;
            std::string value = Button[i].slot[0].value;
            // Jumps and the ten-key open something else and carry no setting of their own that a
            // row could show.
            if (path.empty() || Button[i].type == BTT_JUMP || Button[i].type == BTT_TENKEY)
                continue;
            if (path == OPE + "@Z-Bus Name Link")
                continue;  // the one setting the Operation list does not show
            path = daemonPath(path);
            // "*" means that the button has no fixed value to send, so "true" is tallied to give
            // the row something to display.
            if (value == "*")
                value = "true";
            // The setting column is blanked before each tally, so rows filled by earlier buttons
            // are not counted.
            for (int r = 0; r < LS_GetNData(1); ++r)
                LS_SetData(1, 1, r, "");
            tally(path, value);
            int filled = 0;
            for (const std::string& c : cells())
                filled += !c.empty();
            // Zero means that no row takes the button's path; two or more mean that a path also
            // matches a neighbour's row.
            EXPECT_EQ(filled, 1) << std::hex << page << " button " << std::dec << Button[i].id << " " << path;
        }
    }
}

// ---------------------------------------------------------------- Custom Button

TEST_F(PnlOperationPages, NextTransAllJoinsTheSetItems)
{
    enter(OPERATION_CUSTOMBUTTON_PAGE);
    const std::string NTA = OPE + "@Custom Button@Next Trans All@";
    // The cases run on the same flags. The joined text follows the order of the item table, with a
    // comma and two spaces only between names, so an empty set gives an empty text and a single
    // name stands bare.
    const struct {
        std::vector<std::string> on;
        std::string want;
    } cases[] = {
        {{"Bkgd", "Key2"}, "Bkgd,  Key2"},
        {{"Bkgd", "Key1", "Key2", "Key3", "Key4", "Key Priority"}, "Bkgd,  Key1,  Key2,  Key3,  Key4,  Key Priority"},
        {{}, ""},
        {{"Key Priority"}, "Key Priority"},
    };
    for (const auto& c : cases) {
        // All six items are tallied in every case, "false" included, which clears what the
        // previous case had set. The cell is read only after the last one.
        for (const char* name : CustomButtonNextTransAllStr) {
            bool set = false;
            for (const std::string& o : c.on)
                set |= o == name;
            tally(NTA + name, set ? "true" : "false");
        }
        EXPECT_EQ(cell(0), c.want);
    }
    // The last case left "Key Priority" alone, which is 12 characters.
    EXPECT_EQ(std::string(CustomButton_NextTransAllText()).size(), 12u);
    // An unknown item changes no flag but the text is built again.
    tally(NTA + "Key5", "true");
    tally(NTA + "Bkgd@x", "true");
    EXPECT_EQ(cell(0), "Key Priority");
    // The texts of all six: 47 characters.
    for (const char* name : CustomButtonNextTransAllStr)
        tally(NTA + name, "true");
    // The names make 4 + 4 x 4 + 12 = 32 characters and the five separators of three add 15, which
    // gives 47.
    EXPECT_EQ(cell(0).size(), 47u);
}

TEST_F(PnlOperationPages, CustomButtonRowsTakeOnlyTheirWholePath)
{
    enter(OPERATION_CUSTOMBUTTON_PAGE);
    // "Auto Trans/Take" is the beginning of this longer path. The longer one goes first and must
    // leave row 1 empty; the shorter one then must not touch row 3.
    tally(OPE + "@Custom Button@Auto Trans/Take Key On Stats", "Enable");
    EXPECT_EQ(cell(3), "Enable");
    EXPECT_EQ(cell(1), "");
    tally(OPE + "@Custom Button@Auto Trans/Take", "Cancel");
    EXPECT_EQ(cell(1), "Cancel");
    EXPECT_EQ(cell(3), "Enable");
    // Cut to the rows' buffers.
    tally(OPE + "@Custom Button@Trans Pvw", "HoldHoldHold");
    // The limits differ by row: seven characters remain here, eleven in the Run row below.
    EXPECT_EQ(cell(4), "HoldHol");
    tally(OPE + "@Custom Button@Run", "ContinueContinue");
    EXPECT_EQ(cell(2), "ContinueCon");
}

TEST_F(PnlOperationPages, KeySourceBusRowOnlyOnTheSecondFrameMemory)
{
    const std::string KSB = OPE + "@Custom Button@Key Source Bus";
    // Without the second frame memory the Key Source Bus row is missing and the last row moves up
    // to index 5. Its two buttons are cut off as well.
    SYS_FmemV6 = 0;
    enter(OPERATION_CUSTOMBUTTON_PAGE);
    EXPECT_EQ(LS_GetNData(1), 6);
    EXPECT_EQ(item(5), "Auto Trans/Cut Swap");
    EXPECT_EQ(BT_GetVisible(51), BTE_CUTOFF);
    EXPECT_EQ(BT_GetVisible(52), BTE_CUTOFF);
    tally(KSB, "Key");
    // The tally has no row in this form. Index 5 now belongs to Auto Trans/Cut Swap, so a fixed
    // row number would write into the wrong setting.
    EXPECT_EQ(cells(), (std::vector<std::string>(6, "")));
    tally(OPE + "@Custom Button@Auto Trans/Cut Swap", "true");
    // The row shows a word of its own: "true" from the daemon reads "Enable".
    EXPECT_EQ(cell(5), "Enable");

    // The rows are chosen on entry, so the page is entered again for the new form. Key Source Bus
    // takes index 5 and Auto Trans/Cut Swap goes to 6.
    SYS_FmemV6 = 1;
    enter(OPERATION_CUSTOMBUTTON_PAGE);
    EXPECT_EQ(LS_GetNData(1), 7);
    EXPECT_EQ(item(5), "Key Source Bus Select Mode");
    EXPECT_EQ(item(6), "Auto Trans/Cut Swap");
    // Only "Key" selects the first text; the other values tried, the empty one included, show
    // "Video & Key".
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {{"Key", "Key"}, {"VideoKey", "Video & Key"}, {"", "Video & Key"}};
    for (const auto& c : cases) {
        tally(KSB, c.value);
        EXPECT_EQ(cell(5), c.shown) << c.value;
    }
}

TEST_F(PnlOperationPages, PanelModelButtonOpensItsPage)
{
    // Button 54 is one button with two forms. Models 8 and 4 get the WBT-3444 caption and page,
    // models 1 and 0x100 the other; caption and target must change together.
    const struct {
        int model;
        const char* caption;
        PageId page;
    } cases[] = {
        {8, "WBT-3444\nButton", OPERATION_WBT3444_PAGE},
        {4, "WBT-3444\nButton", OPERATION_WBT3444_PAGE},
        {1, "WBT-1444/\n9444\nButton", OPERATION_WBT9444_PAGE},
        {0x100, "WBT-1444/\n9444\nButton", OPERATION_WBT9444_PAGE},
    };
    for (const auto& c : cases) {
        SYS_RefPnlType = c.model;
        enter(OPERATION_CUSTOMBUTTON_PAGE);
        EXPECT_STREQ(FindButton(54)->caption, c.caption) << c.model;
        if (c.model == 8)
            shootPage("pnl_operation_custombutton_3444.png");
        if (c.model == 1)
            shootPage("pnl_operation_custombutton_9444.png");
        press("LOCAL@Custom Button@WBT-XXXX Button");
        h_.pass(3);
        EXPECT_EQ(GL_NowPage, c.page) << c.model;
        // The press is handled locally as a page change, so nothing under the Operation path may
        // go to the daemon.
        EXPECT_EQ(lines("put " + OPE), Lines{}) << c.model;
    }
    // The last case ended on the WBT-1444/9444 page, which is what this picture shows.
    shootPage("pnl_operation_wbt9444.png");
}

// ---------------------------------------------------------------- Search Dial, Macro

TEST_F(PnlOperationPages, SearchDialPutsAndLightsFromTheEcho)
{
    const std::string SD = OPE + "@Sensitivity@Search Dial";
    enter(OPERATION_SEARCHDIAL_PAGE);
    EXPECT_EQ(lines("add " + OPE), (Lines{"add " + SD + "@Jog Dial Sensitivity@Normal", "add " + SD + "@Jog Dial Sensitivity@Push",
                                    "add " + SD + "@SHTL/VAR Dial Range"}));
    tally(SD + "@Jog Dial Sensitivity@Push", "6");
    EXPECT_EQ(cell(1), "6");
    // Normal and Push have separate button groups. The Push value lights 38 and must leave 22, one
    // of the Normal buttons, dark.
    EXPECT_EQ(BT_GetOnOff(38), 1);
    EXPECT_EQ(BT_GetOnOff(22), 0);
    // A step the dial has not: shown, no button lights.
    tally(SD + "@Jog Dial Sensitivity@Normal", "12");
    EXPECT_EQ(cell(0), "12");
    // Ids 17 to 22 are the Normal buttons.
    for (int id = 17; id <= 22; ++id)
        EXPECT_EQ(BT_GetOnOff(id), 0) << id;
    Net_TestReset();
    press("LOCAL@" + SD + "@Jog Dial Sensitivity@Normal", "1");
    EXPECT_EQ(lines("put "), Lines{"put " + SD + "@Jog Dial Sensitivity@Normal#1"});
    // The button lights only from the daemon's answer.
    EXPECT_EQ(BT_GetOnOff(17), 0);
    shootPage("pnl_operation_searchdial.png");
    enter(OPERATION_SENSITIVITY_PAGE);
    // Leaving gives back the three items subscribed on entry.
    EXPECT_EQ(lines("remove ").size(), 3u);
}

TEST_F(PnlOperationPages, MacroPutsEditModeOnFourBanksAndShowsPP)
{
    const std::string M = OPE + "@Macro";
    enter(OPERATION_MACRO_PAGE);
    // The page's own five, beside the two the Execution Mode buttons hold.
    Lines adds;
    for (const std::string& l : lines("add " + M))
        if (l.find("Macro Execution Mode") == std::string::npos)
            adds.push_back(l);
    EXPECT_EQ(adds, (Lines{"add " + M + "@P/P@Work Pad Edit Mode", "add " + M + "@Attachment Setting Mode",
                           "add " + M + "@Macro 2nd Recall Mode", "add " + M + "@Macro Recall Override",
                           "add " + M + "@Attached Button Indication"}));
    Net_TestReset();
    // One press writes four banks, P/P first and then M/E-1 to M/E-3, so that all of them hold the
    // same mode.
    press("LOCAL@" + M + "@P/P@Work Pad Edit Mode", "Full Editing");
    EXPECT_EQ(lines("put "), (Lines{"put " + M + "@P/P@Work Pad Edit Mode#Full Editing",
                                    "put " + M + "@M/E-1@Work Pad Edit Mode#Full Editing",
                                    "put " + M + "@M/E-2@Work Pad Edit Mode#Full Editing",
                                    "put " + M + "@M/E-3@Work Pad Edit Mode#Full Editing"}));
    // The press alone changes no cell. The row stands for P/P only, so the answer from M/E-1
    // leaves it empty too.
    EXPECT_EQ(cell(1), "");
    tally(M + "@M/E-1@Work Pad Edit Mode", "Full Editing");
    EXPECT_EQ(cell(1), "");
    tally(M + "@P/P@Work Pad Edit Mode", "Full Editing");
    EXPECT_EQ(cell(1), "Full Editing");
    EXPECT_EQ(BT_GetOnOff(20), 1);
    // The indication toggle puts the opposite of its lamp.
    tally(M + "@Attached Button Indication", "true");
    EXPECT_EQ(cell(5), "On");
    EXPECT_EQ(BT_GetOnOff(37), 1);
    Net_TestReset();
    // This button is pressed without a value: what is sent comes from the tallied state, here
    // "true", so "false" goes out. The row and lamp wait for the next tally.
    press("LOCAL@" + M + "@Attached Button Indication");
    EXPECT_EQ(lines("put "), Lines{"put " + M + "@Attached Button Indication#false"});
    tally(M + "@Attached Button Indication", "false");
    EXPECT_EQ(cell(5), "Off");
    // A long value is cut to the row, the button still lights from the whole value.
    tally(M + "@Attachment Setting Mode", "With Button Function");
    EXPECT_EQ(cell(2), "With Button Function");
    EXPECT_EQ(BT_GetOnOff(21), 1);
    shootPage("pnl_operation_macro.png");
}

TEST_F(PnlOperationPages, SetupLockGreysTheSettingsButNotTheJumps)
{
    const struct {
        PageId page;
        std::vector<int> grey, kept;
    } cases[] = {
        {OPERATION_PAGE, {19, 20, 21, 33, 38, 52, 53}, {17, 22, 49, 50, 51, 54}},
        {OPERATION_CUSTOMBUTTON_PAGE, {17, 22, 33, 38, 49, 53}, {54}},
        {OPERATION_SENSITIVITY_PAGE, {17, 38, 51}, {54}},
        {OPERATION_BUTTONTALLY_PAGE, {33, 37, 49, 52, 54}, {}},
        {OPERATION_EFFECTMODE_PAGE, {33, 36, 49, 54}, {}},
    };
    for (const auto& c : cases) {
        // The lock is set before the page is entered, so the buttons are already judged against it
        // when the page is built.
        EngSetupTest_LockPage(c.page);
        enter(c.page);
        for (int id : c.grey)
            EXPECT_TRUE(grey(id)) << std::hex << c.page << std::dec << " " << id;
        for (int id : c.kept)
            EXPECT_FALSE(grey(id)) << std::hex << c.page << std::dec << " " << id;
        EngSetupTest_CloseAll();
        // The lock is taken off again so that it does not carry over to the next page of the
        // table.
        SetupLock.enabled = 0;
    }
}

// ---------------------------------------------------------------- Button Tally

int undecided(int id) { return FindButton(id) ? FindButton(id)->undecided : -1; }

TEST_F(PnlOperationPages, ButtonTallySelectionMarksWhatDiffers)
{
    const std::string TT = OPE + "@Button Tally@Tally Type";
    enter(OPERATION_BUTTONTALLY_PAGE);
    // Two items hold the state: the mode ("System" or "Independ") and the type R1 to R5 that
    // belongs to "System".
    EXPECT_EQ(lines("add " + OPE), (Lines{"add " + OPE + "@Button Tally", "add " + TT}));
    tally(OPE + "@Button Tally", "System");
    tally(TT, "R3");
    EXPECT_EQ(BT_GetOnOff(35), 1);
    // undecided() gives -1 for a button that does not exist, so this check also fails if the
    // button is missing.
    EXPECT_FALSE(undecided(35));
    // The daemon's state stays "System" with R3 through all steps; a press moves only the
    // selection on the panel. R5 differs and is marked, going back to R3 removes the mark, and
    // "Independ" differs in the mode.
    const struct {
        const char* press;
        int lit;
        bool marked;
    } steps[] = {
        {"R5", 49, true},
        {"R3", 35, false},
        {"Independ", 37, true},
    };
    for (const auto& s : steps) {
        press("LOCAL@" + TT, s.press);
        EXPECT_EQ(BT_GetOnOff(s.lit), 1) << s.press;
        EXPECT_EQ(undecided(s.lit), s.marked) << s.press;
    }
    shootPage("pnl_operation_buttontally.png");
    Net_TestReset();
    press("LOCAL@" + TT + "@Execute");
    // Execute sends both items, the type first. The type is still R3, the last one pressed,
    // although "Independ" is the mode selected.
    EXPECT_EQ(lines("put "), (Lines{"put " + TT + "#R3", "put " + OPE + "@Button Tally#Independ"}));
    EXPECT_EQ(GetWindow(), 0);  // the wait is over
    // The stored "Independ" marks every type.
    tally(OPE + "@Button Tally", "Independ");
    // Now that the daemon holds "Independ" its button agrees and loses the mark, while choosing a
    // type, here R2, is a change.
    EXPECT_FALSE(undecided(37));
    press("LOCAL@" + TT, "R2");
    EXPECT_TRUE(undecided(34));
    // A type past two letters keeps two; the statics never overflow.
    tally(TT, "R10");
    EXPECT_STREQ(system_tallytype, "R1");
    // 24 characters are sent and 11 kept.
    tally(OPE + "@Button Tally", "IndependIndependIndepend");
    EXPECT_EQ(strlen(Tly_ButtonTally), 11u);
}

// ---------------------------------------------------------------- the lists' selection

// The sub-pages' lists select one row: row 0 on entry, then the row a finger touches (a touch
// below the last row changes nothing), without a scroll bar. The Operation and Effect Mode
// lists only show.
TEST_F(PnlOperationPages, SubPageListsSelectTheTouchedRowAndTheMainListsOnlyShow)
{
    const struct {
        PageId page;
        bool selects;
    } cases[] = {
        {OPERATION_WORKPAD_PAGE, true},     {OPERATION_CUSTOMBUTTON_PAGE, true}, {OPERATION_WBT9444_PAGE, true},
        {OPERATION_WBT3444_PAGE, true},     {OPERATION_SENSITIVITY_PAGE, true},  {OPERATION_SEARCHDIAL_PAGE, true},
        {OPERATION_MACRO_PAGE, true},       {OPERATION_PAGE, false},             {OPERATION_EFFECTMODE_PAGE, false},
    };
    // A finger down and up at one point, five pixels into the row. Row 0 begins one row height
    // below y 76, hence row + 1.
    auto touchRow = [](int row) {
        SendMessage(MSG_DOWN, 110, 76 + LS_ROW_H * (row + 1) + 5, 0, 0);
        SendMessage(MSG_UP, 110, 76 + LS_ROW_H * (row + 1) + 5, 0, 0);
    };
    for (const auto& c : cases) {
        SYS_RefPnlType = c.page == OPERATION_WBT3444_PAGE ? 8 : 1;
        enter(c.page);
        SCOPED_TRACE(testing::Message() << std::hex << c.page);
        // The record of list 1 is looked up by its id, as its place in the table is not fixed;
        // without it the checks below would have nothing to read.
        const ListRecord* l = nullptr;
        for (int i = 0; i < LS_MAX; ++i)
            if (List[i].id == 1)
                l = &List[i];
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->sb_top, 0);
        EXPECT_EQ(l->sb_bottom, 0);
        const int last = LS_GetNData(1) - 1;
        // At least two rows are needed, or the last row and row 0 would be the same and a moved
        // selection could not be told from one that stayed.
        ASSERT_GE(last, 1);
        EXPECT_EQ(LS_IsSelected(1, 0), c.selects ? 1 : 0);
        touchRow(last);
        EXPECT_EQ(LS_IsSelected(1, last), c.selects ? 1 : 0);
        EXPECT_EQ(LS_IsSelected(1, 0), 0);
        // An empty row can be touched only if the list has room for more rows than it has data; a
        // full list skips this step.
        if (last + 1 < l->rows) {
            touchRow(last + 1);
            EXPECT_EQ(LS_IsSelected(1, last), c.selects ? 1 : 0) << "a touch on no row";
        }
        // Going back to row 0 must also clear the last row, which shows that one row at most is
        // selected.
        touchRow(0);
        EXPECT_EQ(LS_IsSelected(1, 0), c.selects ? 1 : 0);
        EXPECT_EQ(LS_IsSelected(1, last), 0);
    }
}

// ---------------------------------------------------------------- Operation, Effect Mode

TEST_F(PnlOperationPages, OperationRowsShowTheTallies)
{
    enter(OPERATION_PAGE);
    // The cases build on each other. Row 0 joins mode and type: "System" alone shows the starting
    // "R1", and each new type replaces it. Under "Independ" the type is hidden, so the R4 tally
    // changes nothing on screen. "Type+No." is shown as "Type+Num", and the fader text is cut to
    // seven characters.
    const struct {
        std::string path, value;
        int row;
        std::string shown;
    } cases[] = {
        {OPE + "@Button Tally", "System", 0, "System R1"},
        {OPE + "@Button Tally@Tally Type", "R2", 0, "System R2"},
        {OPE + "@Button Tally@Tally Type", "R3", 0, "System R3"},
        {OPE + "@Button Tally", "Independ", 0, "Independ"},
        {OPE + "@Button Tally@Tally Type", "R4", 0, "Independ"},
        {OPE + "@Trans Rate Display", "Timecode", 1, "Timecode"},
        {OPE + "@Source/Dest Name", "Z-Bus Type+No.", 2, "Z-Bus Type+Num"},
        {OPE + "@Source/Dest Name", "Z-Bus Description", 2, "Z-Bus Description"},
        {OPE + "@Name Display Mode", "4 Character", 3, "4 Character"},
        {OPE + "@Main Split Fader", "LeftLeftLeft", 4, "LeftLef"},
    };
    for (const auto& c : cases) {
        tally(c.path, c.value);
        EXPECT_EQ(cell(c.row), c.shown) << c.path << " " << c.value;
    }
    // Name Display Mode only for Z-Bus types and numbers.
    EXPECT_TRUE(grey(36));
    // The last Source/Dest Name tallied in the table was "Z-Bus Description", which rules the mode
    // out; the next tally makes it available again.
    EXPECT_TRUE(grey(38));
    tally(OPE + "@Source/Dest Name", "Z-Bus Type+No.");
    EXPECT_FALSE(grey(36));
    EXPECT_FALSE(grey(38));
    tally(OPE + "@Button Tally", "System");
    shootPage("pnl_operation.png");
}

TEST_F(PnlOperationPages, EffectModeTriggersAndRegions)
{
    const std::string E = OPE + "@Effect Mode";
    enter(OPERATION_EFFECTMODE_PAGE);
    EXPECT_EQ(lines("add " + E + "@Effect Auto Save@").size(), 17u);
    EXPECT_EQ(lines("add " + E + "@Default KF Duration@").size(), 17u);
    // Twelve of the fifteen are DEV1 to DEV12 of DDR/VTR; the other triggers have one region each,
    // named like the trigger.
    EXPECT_EQ(lines("add " + E + "@Rewind&1st KF@").size(), 15u);
    EXPECT_EQ(rewind1stkf_status, 0);
    tally(E + "@Rewind&1st KF@DDR/VTR@DEV1", "true");
    EXPECT_EQ(BT_GetOnOff(53), 1);
    EXPECT_EQ(cell(3), "Enable");
    // Row 3 sums up the triggers: it reads "Enable" as long as one is on. GPI is switched on
    // before DDR/VTR goes off, so the row holds; only when both are off does it read "Disable".
    tally(E + "@Rewind&1st KF@GPI@GPI", "true");
    tally(E + "@Rewind&1st KF@DDR/VTR@DEV1", "false");
    EXPECT_EQ(cell(3), "Enable");
    tally(E + "@Rewind&1st KF@GPI@GPI", "false");
    EXPECT_EQ(cell(3), "Disable");
    // Other regions do not stand for the list.
    tally(E + "@Rewind&1st KF@DDR/VTR@DEV2", "true");
    EXPECT_EQ(rewind1stkf_status, 0);

    // DEV1 is the region that stands for DDR/VTR, so its "true" makes the press send "false", and
    // to all twelve devices, DEV2 included.
    tally(E + "@Rewind&1st KF@DDR/VTR@DEV1", "true");
    Net_TestReset();
    press("LOCAL@Rewind&1st KF@DDR/VTR");
    Lines want;
    for (int d = 1; d <= 12; ++d)
        want.push_back("put " + E + "@Rewind&1st KF@DDR/VTR@DEV" + std::to_string(d) + "#false");
    EXPECT_EQ(lines("put "), want);
    Net_TestReset();
    press("LOCAL@Rewind&1st KF@P-Bus");
    // P-Bus has no "true" tally, so it is switched on, with a single put for its only region.
    EXPECT_EQ(lines("put "), Lines{"put " + E + "@Rewind&1st KF@P-Bus@P-Bus#true"});
    Net_TestReset();
    press("LOCAL@" + E + "@Effect Auto Save");
    const Lines save = lines("put ");
    // Asserted, because front() and back() need a list that is not empty.
    ASSERT_EQ(save.size(), 17u);
    EXPECT_EQ(save.front(), "put " + E + "@Effect Auto Save@QLX#true");
    EXPECT_EQ(save.back(), "put " + E + "@Effect Auto Save@MACRO#true");

    tally(E + "@Default KF Duration@DEV1", "45");
    // The daemon counts frames and the row shows seconds and frames: 45 is one second of 30 and 15
    // more.
    EXPECT_EQ(cell(5), "01:15");
    tally(E + "@Recall Mode", "Recall&Rewind");
    tally(E + "@Edit Enable Auto Off", "true");
    shootPage("pnl_operation_effectmode.png");
}

TEST_F(PnlOperationPages, DurationEntryIsHeldToOneMinute)
{
    const std::string E = OPE + "@Effect Mode@Default KF Duration@";
    const int rate = SYS_FrameRate;
    // Fixed at 30 so that the frame numbers in the table hold; the limit 59:29 is then 59 x 30 +
    // 29 = 1799.
    SYS_FrameRate = 30;
    // A leading "T" adds to the present duration, otherwise the text replaces it. 100 with "T10"
    // gives 110; 5 with "T-10" would be -5 and is held at 0; 1790 with "T1:00" would be 1820 and
    // is held at 1799.
    const struct {
        int before;
        const char* text;
        int want;
    } cases[] = {
        {100, "59:29", 1799},
        {100, "T10", 110},
        {5, "T-10", 0},
        {1790, "T1:00", 1799},
        {100, "0", 0},
    };
    enter(OPERATION_EFFECTMODE_PAGE);
    for (const auto& c : cases) {
        // The duration is set directly before each entry, since the "T" forms start from it and
        // the previous case has changed it.
        kfduration = c.before;
        Net_TestReset();
        EffectMode_DurationEntered(c.text);
        const Lines puts = lines("put ");
        ASSERT_EQ(puts.size(), 17u) << c.text;
        // The same value goes to all 17 regions, and DEV1 is the third of them.
        EXPECT_EQ(puts[2], "put " + E + "DEV1#" + std::to_string(c.want)) << c.text;
    }
    press("LOCAL@Engineering Setup@Panel@Operation@Effect Mode@Default KF Duration");
    EXPECT_EQ(GetWindow(), WIN_NUMINPUT);
    // The number window is closed here so that it does not stay open after the test.
    CloseWindow();
    SYS_FrameRate = rate;
}

}  // namespace
