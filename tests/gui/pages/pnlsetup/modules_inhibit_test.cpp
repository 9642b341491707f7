// Xpt Module, Work Pad Module, Extension Panel, the Operation Inhibit pages: their lines, the
// tallies with their bad values, the buttons' rules and the model 256 forms.
#include "gui/pages/pnlsetup/pnlsetup_test.h"

#include "gui/pages/page_jump.h"

namespace {

// Item names are appended straight to these prefixes, so each ends in "@". UNDO and LJS are whole
// paths instead.
const std::string PC = "Engineering Setup@Panel@Config@";
const std::string XPT = PC + "Program Button@Xpt Module@Macro@";
const std::string UNDO = PC + "Program Button@Work Pad Module@UNDO Button Assign@0";
const std::string MEI = PC + "M/E Operation Inhibit@";
const std::string JS = PC + "FXU Ch Inhibit@";
const std::string LJS = "LOCAL@Engineering Setup@Panel@Config@Operation Inhibit@JoyTrack@Inhibit";

using Lines = std::vector<std::string>;
using ModulePages = PanelSetupPages;

// ---------------------------------------------------------------- Xpt Module

TEST_F(ModulePages, XptModuleRowsFollowTheDaemonsBanks)
{
    // The grey rule of button 18 reads the row's M/E: index 1 is set to MP2 here, so row index 0
    // (M/E-1) allows "Main/Sub", while row index 1 (M/E-2) below does not.
    GL_MEConfigType[1] = 3;  // M/E-1 in MP2
    SYS_PnlMFFP = 1;
    enter(XPTMODULE_PAGE);
    EXPECT_EQ(lines("add " + XPT), (Lines{"add " + XPT + "0", "add " + XPT + "1", "add " + XPT + "2", "add " + XPT + "3"}));
    EXPECT_EQ(cells(3, 3), "4|P/P|");
    // Bank numbers are not row indexes. Bank 0 belongs to P/P on the last row, index 3, and bank 1
    // to M/E-1 on index 0, so these two tallies must land at opposite ends of the list.
    tally(XPT + "0", "Inhibit Set");
    tally(XPT + "1", "Main/Sub");
    EXPECT_EQ(cells(3, 3), "4|P/P|Inhibit Set");
    EXPECT_EQ(cells(0, 3), "1|M/E-1|Main/Sub");
    EXPECT_EQ(BT_GetOnOff(18), 1);  // row 1 is current
    // Past the last bank, a leading zero, a sign and an empty number: each must be refused as a
    // bank. The value is one that no row holds, so a write to a wrong row would show.
    for (const char* bad : {"5", "4", "01", "-1", ""}) {
        tally(XPT + bad, "Dual Bkgd Bus");
        for (int r = 0; r < 4; ++r)
            EXPECT_STRNE(XptMod[r].value, "Dual Bkgd Bus") << bad;
    }
    // Main/Sub only on rows whose M/E is in MP2.
    EXPECT_FALSE(grey(18));
    select(1);
    EXPECT_TRUE(grey(18));
    EXPECT_FALSE(BT_GetVisible(22) == BTE_CUTOFF);
    // "Inhibit Set" on the P/P row puts bank 0.
    select(3);
    EXPECT_EQ(BT_GetOnOff(21), 1);
    // The record is cleared before each press, so the puts compared are only those of that press.
    Net_TestReset();
    press("LOCAL@Macro", "Pre Mcro/Post Mcro");
    EXPECT_EQ(lines("put "), Lines{"put " + XPT + "0#Pre Mcro/Post Mcro"});
    // The knob counts rows from 1 while select counts from 0. Knob 2 is therefore the M/E-2 row,
    // and the next press puts to bank 2.
    knob(2);
    Net_TestReset();
    press("LOCAL@Macro", "Utility/Shotbox");
    EXPECT_EQ(lines("put "), Lines{"put " + XPT + "2#Utility/Shotbox"});
    // Leaving and entering again starts on row 1.
    enter(PANELCONFIG_PAGE);
    EXPECT_EQ(lines("remove " + XPT).size(), 4u);
    enter(XPTMODULE_PAGE);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_EQ(XptModSelect, 0);
}

TEST_F(ModulePages, XptModuleHidesAuxWithoutTheMultiFunctionWorkPad)
{
    // This flag alone decides whether button 22 is cut off; with 1 in the test above, it was
    // shown.
    SYS_PnlMFFP = 0;
    enter(XPTMODULE_PAGE);
    EXPECT_EQ(BT_GetVisible(22), BTE_CUTOFF);
    EXPECT_TRUE(grey(18));  // M/E-1 not in MP2
}

// ---------------------------------------------------------------- Work Pad Module, Extension Panel

TEST_F(ModulePages, WorkPadKeepsItsLastSetting)
{
    enter(WORKPADMODULE_PAGE);
    EXPECT_EQ(cells(0, 2), "UNDO Button|");
    std::string value = "MACRO";
    tally(UNDO, value);
    value = "changed";  // the cell keeps its own copy
    // The three paths are one character too long ("@01"), cut before the "@0", and of another
    // page. A match by prefix in either direction would overwrite "MACRO".
    tally(UNDO + "1", "UNDO");
    tally(PC + "Program Button@Work Pad Module@UNDO Button Assign", "UNDO");
    tally("Engineering Setup@Panel@Operation@Prefs", "x");
    EXPECT_EQ(cells(0, 2), "UNDO Button|MACRO");
    EXPECT_EQ(BT_GetOnOff(18), 1);
}

TEST_F(ModulePages, ExtensionPanelSendsOnlyDefault)
{
    // The page opens only on this panel model, so the type must be set before entering.
    SYS_RefPnlType = 0x200;
    enter(EXTENSIONPANEL_PAGE);
    Net_TestReset();
    // Only the exact Default path sends. "Defaults" shares its beginning and Port1 is a real item
    // of the page, yet neither may add a put; the "*" of the button goes out as "true".
    press("LOCAL@Extension Panel@Default", "*");
    press("LOCAL@Extension Panel@Defaults", "*");
    press(PC + "Program Button@Extension Panel@Port1", "M/E2");
    EXPECT_EQ(lines("put "), Lines{"put " + PC + "Program Button@Extension Panel@Default#true"});
    tally(PC + "Program Button@Extension Panel@Port2", "M/E3");
    EXPECT_EQ(BT_GetOnOff(52), 1);
    EXPECT_EQ(BT_GetOnOff(36), 0);
}

TEST_F(ModulePages, ExtensionPanelOnlyOnTheModel512Panel)
{
    enter(PANELCONFIG_PAGE);
    // The tally on "Page" is a request to change page, judged against the panel type when it is
    // handled. With 0x100 the current page stays; the same request with 0x200 goes through.
    SYS_RefPnlType = 0x100;
    tally("Page", "7321.24");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)PANELCONFIG_PAGE);
    SYS_RefPnlType = 0x200;
    tally("Page", "7321.24");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)EXTENSIONPANEL_PAGE);
}

// ---------------------------------------------------------------- M/E Operation Inhibit

TEST_F(ModulePages, MeInhibitSubscribesFortyItemsAndTalliesFillTheirCells)
{
    enter(MEOPERATIONINHIBIT_PAGE);
    const Lines adds = lines("add " + MEI);
    // Eight banks of five items, the utility bus and Key1 to Key4, make 40. The count is asserted
    // because the checks below index entries 0 and 39.
    ASSERT_EQ(adds.size(), 40u);
    EXPECT_EQ(adds[0], "add " + MEI + "M/E-1@Util2 Bus");
    EXPECT_EQ(adds[39], "add " + MEI + "P/P Sub@Key4");
    EXPECT_EQ(LS_GetNData(1), 8);
    // Rows 0 to 3 are the main banks and 4 to 7 their Sub banks, so "M/E-2 Sub" is index 5. The
    // "---" stands in the utility bus column, which a Sub bank does not use.
    EXPECT_EQ(cells(5, 6), "M/E-2(Sub)|---||||");
    tally(MEI + "M/E-2 Sub@Key3", "true");
    EXPECT_EQ(cells(5, 6), "M/E-2(Sub)|---|||Inhibit|");
    tally(MEI + "M/E-1@Util2 Bus", "true");
    EXPECT_EQ(cells(0, 2), "M/E-1|Inhibit");
    EXPECT_EQ(BT_GetOnOff(17), 1);  // the current row
    // Apart from M/E-4, which has no row, the paths aim at rows 7 and 2. Those two rows are
    // compared whole afterwards and must still be empty.
    const struct {
        const char* name;
        std::string path, value;
    } ignored[] = {
        {"the utility bus of a Sub bank", MEI + "P/P Sub@Util2 Bus", "true"},
        {"no such item", MEI + "M/E-3@Key5", "true"},
        {"no such bank", MEI + "M/E-4@Key1", "true"},
        {"under another model's name", MEI + "M/E-3@Util1 Bus", "true"},
        {"local echo", "LOCAL@" + MEI + "M/E-3@Key1", "true"},
    };
    for (const auto& c : ignored)
        tally(c.path, c.value);
    EXPECT_EQ(cells(7, 6), "P/P(Sub)|---||||");
    EXPECT_EQ(cells(2, 6), "M/E-3|||||");
    // Leaving removes the forty.
    enter(PANELCONFIG_PAGE);
    EXPECT_EQ(lines("remove " + MEI).size(), 40u);
}

TEST_F(ModulePages, MeInhibitPressSendsTheOppositeOfTheStatus)
{
    enter(MEOPERATIONINHIBIT_PAGE);
    tally(MEI + "M/E-2@Key1", "true");
    // Only M/E-2 Key1 has been tallied "true", so only its press sends "false"; an item without a
    // tally counts as off and sends "true". Key9 is no item and sends nothing.
    const struct {
        int row;
        std::string item;
        Lines want;
    } cases[] = {
        {1, "Key1", {"put " + MEI + "M/E-2@Key1#false"}},
        {0, "Key1", {"put " + MEI + "M/E-1@Key1#true"}},
        {6, "Key4", {"put " + MEI + "M/E-3 Sub@Key4#true"}},
        {3, "Util2 Bus", {"put " + MEI + "P/P@Util2 Bus#true"}},
        {3, "Key9", {}},
    };
    for (const auto& c : cases) {
        select(c.row);
        Net_TestReset();
        press("LOCAL@M/E Operation Inhibit@" + c.item, "*");
        EXPECT_EQ(lines("put "), c.want) << c.row << " " << c.item;
    }
    // The utility bus button is grey on the Sub rows; the knob takes 1 to 8.
    select(4);
    EXPECT_TRUE(grey(17));
    knob(2);
    // InhibitNowline counts from 1 like the knob. Row 2 is M/E-2, whose Key1 was tallied "true"
    // above, hence button 18 lights.
    EXPECT_EQ(InhibitNowline, 2);
    EXPECT_FALSE(grey(17));
    EXPECT_EQ(BT_GetOnOff(18), 1);
    knob(8);
    EXPECT_EQ(InhibitNowline, 8);
    // A knob value past the eighth row is dropped and the current row stays.
    knob(9);
    EXPECT_EQ(InhibitNowline, 8);
}

TEST_F(ModulePages, MeInhibitOnModel256UsesTheFirstUtilityBus)
{
    // On this model the daemon's item is "Util1 Bus" while the button keeps its "Util2 Bus" path.
    // Subscribing, tallies, puts and removal must all translate the name.
    SYS_TargetSwrType = 256;
    enter(MEOPERATIONINHIBIT_PAGE);
    EXPECT_EQ(lines("add " + MEI)[0], "add " + MEI + "M/E-1@Util1 Bus");
    EXPECT_STREQ(List[0].header[1], "Util Bus");
    tally(MEI + "M/E-1@Util1 Bus", "true");
    EXPECT_EQ(cells(0, 2), "M/E-1|Inhibit");
    EXPECT_EQ(BT_GetOnOff(17), 1);  // through its "Util2 Bus" path
    Net_TestReset();
    press("LOCAL@M/E Operation Inhibit@Util2 Bus", "*");
    EXPECT_EQ(lines("put "), Lines{"put " + MEI + "M/E-1@Util1 Bus#false"});
    enter(PANELCONFIG_PAGE);
    EXPECT_EQ(lines("remove " + MEI)[0], "remove " + MEI + "M/E-1@Util1 Bus");
    // The shared name table reads "Util2 Bus" again after leaving, so the model's name does not
    // carry over to a later entry.
    EXPECT_STREQ(InhibitBus[0], "Util2 Bus");
}

// ---------------------------------------------------------------- JS/TB Module

TEST_F(ModulePages, JsTbChannelsFollowTheirTalliesAndKeepTheSelection)
{
    // This selection outlives the page, as the end of the test shows, so each test that depends on
    // it starts it at 0.
    InhibitJoyTrackListSel = 0;
    enter(JSTBINHIBIT_PAGE);
    EXPECT_EQ(lines("add " + JS).size(), 8u);
    tally(JS + "FXU3", "true");
    EXPECT_EQ(cells(2, 2), "FXU3|On");
    // Channel 9, channel 0, no digit, two digits and another prefix. "FXU31" would reach FXU3 if
    // only the first digit were read.
    for (const char* bad : {"FXU9", "FXU0", "FXU", "FXU31", "XYZ1"})
        tally(JS + bad, "true");
    // The first five characters are the channel name and the separator ("FXU1|"); what remains is
    // the status cell, a single space when off. Row 2 is left out because it was tallied on.
    for (int r : {0, 1, 3, 4, 5, 6, 7})
        EXPECT_EQ(cells(r, 2).substr(5), " ") << r;
    select(2);
    EXPECT_EQ(BT_GetOnOff(33), 1);
    Net_TestReset();
    press(LJS, "*");
    EXPECT_EQ(lines("put "), Lines{"put " + JS + "FXU3#false"});
    // Knob 6 is row index 5, FXU6. It has no "true" tally, so the press sends "true", and index 5
    // is what the page must come back to.
    knob(6);
    Net_TestReset();
    press(LJS, "*");
    EXPECT_EQ(lines("put "), Lines{"put " + JS + "FXU6#true"});
    enter(PANELCONFIG_PAGE);
    EXPECT_EQ(lines("remove " + JS).size(), 8u);
    enter(JSTBINHIBIT_PAGE);
    EXPECT_EQ(LS_GetNowLine(1), 5);
}

TEST_F(ModulePages, JsTbOnModel256HasNoChannels3And4)
{
    // This page follows SYS_RefSwrType, whereas the M/E Operation Inhibit page above takes its
    // model from SYS_TargetSwrType.
    SYS_RefSwrType = 256;
    InhibitJoyTrackListSel = 0;
    enter(JSTBINHIBIT_PAGE);
    EXPECT_EQ(cells(2, 2), "FXU3|---");
    EXPECT_EQ(status(1, 2), LST_GREY);
    EXPECT_EQ(status(1, 4), LST_NORMAL);
    // A tally for a channel the model lacks must not replace its "---".
    tally(JS + "FXU4", "true");
    EXPECT_EQ(cells(3, 2), "FXU4|---");
    select(3);
    EXPECT_TRUE(grey(33));
    select(4);
    EXPECT_FALSE(grey(33));
    // The setup lock greys it on every channel.
    lock(JSTBINHIBIT_PAGE);
    enter(JSTBINHIBIT_PAGE);
    // Row 0 is FXU1, which this model has, so the grey can come only from the lock.
    select(0);
    EXPECT_TRUE(grey(33));
}

TEST_F(ModulePages, OperationInhibitJumpsToBothPages)
{
    enter(OPERATIONINHIBIT_PAGE);
    pagejump::click(h_, 154, 304);  // button 17
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)MEOPERATIONINHIBIT_PAGE);
    // The first jump has left this page, so it is entered again before the second button can be
    // clicked.
    enter(OPERATIONINHIBIT_PAGE);
    pagejump::click(h_, 252, 304);  // button 18
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)JSTBINHIBIT_PAGE);
}

}  // namespace
