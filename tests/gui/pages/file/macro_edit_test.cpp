// The Macro File Edit page: the On Line Edit rule and the panel's edit-mode tallies, the hand-over
// to the on-line editor, Off Line Edit of an empty register, of a register and of a file, the
// write-back on entry to the register or the file, and the edit files it refuses.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "gui/pages/file/macrofile_fixture.h"
#include "util/syspath.h"

using namespace macrofix;
using namespace regpages;

namespace {

class MacroEditPage : public MacroFilePages {};

TEST_F(MacroEditPage, OffLineEditOnAnEmptyRegisterStartsANewMacro)
{
    open(kMacroEdit);
    pick(1, 4);
    press("LOCAL@File@Macro@Detail@Off Line Edit");
    EXPECT_EQ("PNL 0001PNL_0005.PMRMCRO5\n", slurp(MacroEditFile));
    EXPECT_STREQ("5  Name: MCRO5", GL_MacroEditNoName);
    EXPECT_STREQ("MCRO5", GL_Macro_Offline_OriginalName);
    EXPECT_EQ(4, GL_Macro_Offline_MacroRegNo);
    struct stat st;
    ASSERT_EQ(0, stat(h_.root().at(MacroEditDir).c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 0777);
    h_.pass(3);
    EXPECT_EQ(kOffline, GL_NowPage);
    EXPECT_EQ(0, MacroOffline_isHDDorMC);
    EXPECT_EQ(0, GL_Macro_Offline_RegStore);
    // Without its edit file the editor is not offered: this page stands in.
    h_.root().remove(MacroEditFile);
    enter(kOffline);
    EXPECT_EQ(kMacroEdit, Page->id);
}

TEST_F(MacroEditPage, OnLineEditRule)
{
    macro(3, "LOCKED", 1);
    macro(7, "SEVEN");
    macro(12, "TWELVE");
    macro(120, "HIGH");
    struct Case {
        int dev, row, editMode, editing;
        bool enabled;
    } cases[] = {
        {FDEV_REGISTER, 119, 0, 0, false},  // registers past 99 are never edited on line
        {FDEV_REGISTER, 11, 1, 7, false},   // the panel edits another register
        {FDEV_REGISTER, 6, 1, 7, true},     // the one the panel edits
        {FDEV_REGISTER, 11, 0, 0, true},
        {FDEV_REGISTER, 2, 0, 0, false},    // locked
        {FDEV_REGISTER, 98, 0, 0, true},    // the last one (empty registers too)
        {FDEV_HDD, 6, 0, 0, false},
    };
    for (const Case& c : cases) {
        open(kMacroEdit, c.dev);
        GL_Macro_Online_EditModeEnable = c.editMode;
        GL_Macro_Online_MacroRegNo = c.editing;
        pick(1, c.row);
        EXPECT_EQ(disabled(5), c.enabled ? 0 : 1) << c.row << " " << c.dev;
        GL_CreatePage = 0;
        EXPECT_EQ(filemacro::macro_online_edit_sel(), c.enabled ? 0 : -1);
        EXPECT_EQ(GL_CreatePage, c.enabled ? kOnline : 0u);
        GL_Macro_Online_TrueOrFalse = 0;
    }
}

TEST_F(MacroEditPage, OnLineEditHandsOverTheRegisterAndTheNames)
{
    macro(1, "ONE");
    macro(99, "LAST");
    macro(100, "PAST");
    open(kMacroEdit);
    pick(1, 0);
    press("LOCAL@File@Single@OnlineEdit");
    EXPECT_EQ(1, GL_Macro_Online_MacroRegNo);
    EXPECT_EQ(1, GL_Macro_Online_TrueOrFalse);
    EXPECT_STREQ("ONE", GL_Macro_Online_MacroRegName[0]);
    EXPECT_STREQ("", GL_Macro_Online_MacroRegName[1]);
    EXPECT_STREQ("LAST", GL_Macro_Online_MacroRegName[98]);
    EXPECT_EQ(kOnline, GL_CreatePage);
    // Coming back clears the flag, so a later request of the editor shows this page.
    enter(kMacroEdit);
    EXPECT_EQ(0, GL_Macro_Online_TrueOrFalse);
    EXPECT_EQ(0, GL_Macro_Online_MacroRegNo);
    enter(kOnline);
    EXPECT_EQ(kMacroEdit, GL_NowPage);
}

TEST_F(MacroEditPage, SubscribesThePanelsEditModeWhileShown)
{
    open(kMacroEdit);
    EXPECT_EQ(lines("Macro@Reg@On Line Edit@"),
              (Lines{"add Macro@Reg@On Line Edit@Macro Edit Mode", "add Macro@Reg@On Line Edit@Recall"}));
    Net_TestReset();
    enter(0x00110000);
    EXPECT_EQ(lines("Macro@Reg@On Line Edit@"),
              (Lines{"remove Macro@Reg@On Line Edit@Recall", "remove Macro@Reg@On Line Edit@Macro Edit Mode"}));
}

TEST_F(MacroEditPage, ListFollowsThePanelsEditOnlyOnRegister)
{
    macro(7, "SEVEN");
    macro(12, "TWELVE");
    open(kMacroEdit);
    pick(1, 11);
    tally("Macro@Reg@On Line Edit@Recall", "7");
    EXPECT_EQ(11, ListSelC);  // not in edit mode: the list stays
    tally("Macro@Reg@On Line Edit@Macro Edit Mode", "true");
    EXPECT_EQ(6, ListSelC);
    ASSERT_NE(nullptr, knobRec(1));
    EXPECT_EQ(7, (int)knobRec(1)->value);
    EXPECT_EQ(0, disabled(5));
    pick(1, 11);
    EXPECT_EQ(1, disabled(5));
    // Values out of range or not numbers are dropped; the list stays.
    for (const char* bad : {"251", "-1", "x", "", "7x"}) {
        EXPECT_EQ(filemacro::macro_proc_tally("Macro@Reg@On Line Edit@Recall", bad), -1) << bad;
        EXPECT_EQ(7, GL_Macro_Online_MacroRegNo) << bad;
    }
    EXPECT_EQ(11, ListSelC);
    tally("Macro@Reg@On Line Edit@Macro Edit Mode", "maybe");  // changes nothing
    EXPECT_EQ(1, GL_Macro_Online_EditModeEnable);
    tally("Macro@Reg@On Line Edit@Recall", "0");  // none: no row to select
    EXPECT_EQ(11, ListSelC);
    EXPECT_EQ(filemacro::macro_proc_tally("Macro@Reg@On Line Edit@Recall2", "3"), -1);
    tally("Macro@Reg@On Line Edit@Macro Edit Mode", "false");
    EXPECT_EQ(0, GL_Macro_Online_EditModeEnable);
    EXPECT_EQ(0, disabled(5));

    // On HDD nothing moves.
    open(kMacroEdit, FDEV_HDD, "SHOW1");
    pick(1, 2);
    tally("Macro@Reg@On Line Edit@Macro Edit Mode", "true");
    tally("Macro@Reg@On Line Edit@Recall", "7");
    EXPECT_EQ(2, ListSelC);
}

TEST_F(MacroEditPage, BackOnRegisterWhileThePanelEditsSelectsItsRegister)
{
    macro(7, "SEVEN");
    open(kMacroEdit, FDEV_HDD, "SHOW1");
    GL_Macro_Online_EditModeEnable = 1;
    GL_Macro_Online_MacroRegNo = 7;
    press("LOCAL@File@Single@Device C");
    ASSERT_NE(0, DevC_PaneID);
    const int pane = DevC_PaneID;
    Pane_Quit(pane);
    SendMessage(LMSG_PANEQUIT, pane, 256, 0, 0);
    EXPECT_EQ(FDEV_REGISTER, DevC);
    EXPECT_EQ(1, f_is_register);
    EXPECT_EQ(6, ListSelC);
    EXPECT_EQ(0, disabled(5));
}

TEST_F(MacroEditPage, OffLineEditOfARegisterCopiesItIntoTheEditFile)
{
    macro(7, "SEVEN");
    open(kMacroEdit);
    pick(1, 6);
    Net_TestReset();
    ASSERT_FALSE(h_.root().exists(MacroEditDir));
    press("LOCAL@File@Macro@Detail@Off Line Edit");
    // The work folder is there, owner-only, before the copy lands in it.
    struct stat st;
    ASSERT_EQ(0, lstat(h_.root().at(MacroEditDir).c_str(), &st));
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(0700u, st.st_mode & 0777);
    const Lines l = lines("MacroEdit.PMR");
    ASSERT_EQ(1u, l.size());
    EXPECT_NE(std::string::npos, l[0].find("PNL001D001:PNL_0007.PMR,MYHOST:/tmp/MacroEdit/MacroEdit.PMR")) << l[0];
    EXPECT_STREQ("7  Name: SEVEN", GL_MacroEditNoName);
    // The copy failed: the operator is told and the page stays.
    answer(l[0], 31, "NG([Error] Transfer Result.)");
    h_.pass(3);
    EXPECT_EQ(kMacroEdit, GL_NowPage);
    std::vector<std::string> texts;
    ASSERT_NE(0, Pane_GetActiveID());
    closePanes();
    EXPECT_EQ(kMacroEdit, GL_NowPage);

    // It arrived: the editor opens on it.
    Net_TestReset();
    press("LOCAL@File@Macro@Detail@Off Line Edit");
    const Lines again = lines("MacroEdit.PMR");
    ASSERT_EQ(1u, again.size());
    editFile("PNL 0001PNL_0007.PMRSEVEN\nEvent?,MECut,ME?,ME1\n");
    answer(again[0], 32, "OK");
    h_.pass(3);
    closePanes();
    h_.pass(3);
    EXPECT_EQ(kOffline, GL_NowPage);
    EXPECT_EQ(0, MacroOffline_isHDDorMC);
}

// The editor stored into register 9 while list C showed HDD SHOW1: the entry writes macro 9 of
// SHOW1 under the stored name and deletes the edit file.
TEST_F(MacroEditPage, EntryWritesTheStoredMacroBackToTheFile)
{
    editFile("PNL 0001PNL_0009.PMRMCRO9\nEvent?,MECut,ME?,ME1\n");
    const std::string dir = "/mnt/data/user/root/SHOW1/MACRO/CTRLCPU/";
    h_.root().write(dir + "OLD.PNL_0009.PMR", "macro 9 before");
    h_.root().write(dir + "OLD.PNL_0008.PMR", "macro 8");
    h_.root().write(dir + "OLD.PNL_00091.PMR", "not a macro of slot 9");
    GL_Macro_Offline_MacroRegNo = 8;
    snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "MCRO9");
    open(kMacroEdit, FDEV_HDD, "SHOW1");
    const Lines l = lines("MYHOST:/tmp/MacroEdit/MacroEdit.PMR,");
    ASSERT_EQ(1u, l.size());
    EXPECT_NE(std::string::npos, l[0].find(hdd("SHOW1/MACRO/CTRLCPU/MCRO9.PNL_0009.PMR"))) << l[0];
    // Not written yet: the slot's old file stays.
    EXPECT_TRUE(h_.root().exists(dir + "OLD.PNL_0009.PMR"));
    answer(l[0], 33, "OK");
    h_.pass(3);
    EXPECT_FALSE(editFileThere());
    EXPECT_EQ(kMacroEdit, GL_NowPage);
    // The stored macro replaced the slot's other file; the other slots keep theirs.
    EXPECT_FALSE(h_.root().exists(dir + "OLD.PNL_0009.PMR"));
    EXPECT_TRUE(h_.root().exists(dir + "OLD.PNL_0008.PMR"));
    EXPECT_TRUE(h_.root().exists(dir + "OLD.PNL_00091.PMR"));
}

// A write-back that fails keeps the file; closing the error pane goes back to the editor on it.
TEST_F(MacroEditPage, FailedWriteBackReturnsToTheEditor)
{
    editFile("PNL 0001PNL_0009.PMRMCRO9\nEvent?,MECut,ME?,ME1\n");
    GL_Macro_Offline_MacroRegNo = 8;
    snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "MCRO9");
    open(kMacroEdit);
    const Lines l = lines("MYHOST:/tmp/MacroEdit/MacroEdit.PMR,PNL001D001:PNL_0009.PMR");
    ASSERT_EQ(1u, l.size());
    answer(l[0], 34, "NG([Error] Transfer Result.)");
    h_.pass(3);
    // The engine's own result pane first, then the page's.
    for (int i = 0; i < 3 && !filemacro::StoreError_PaneID && Pane_GetActiveID(); i++) {
        const int id = Pane_GetActiveID();
        Pane_Quit(id);
        SendMessage(LMSG_PANEQUIT, id, 0, 0, 0);
        h_.pass(2);
    }
    ASSERT_NE(0, filemacro::StoreError_PaneID);
    EXPECT_TRUE(editFileThere());
    EXPECT_EQ(kMacroEdit, GL_NowPage);
    closePanes();
    h_.pass(3);
    EXPECT_EQ(kOffline, GL_NowPage);
    EXPECT_EQ(0, MacroOffline_isHDDorMC);
}

// Edit files the page does not send: a link planted at the file's place (removed, the file it
// points at untouched), files that are no macro (kept for the editor, the operator told), and
// registers outside the macros.
TEST_F(MacroEditPage, EditFilesThatAreNotSent)
{
    struct Case {
        const char* name;
        std::string text;
        int reg;
        bool link, kept, pane;
    } cases[] = {
        {"link", "", 4, true, false, false},
        {"empty", "", 4, false, true, true},
        {"no header", "Event?,MECut,ME?,ME1\n", 4, false, true, true},
        {"register 0 - 1", "PNL 0001PNL_0001.PMRA\n", -1, false, true, true},
        {"register 251", "PNL 0001PNL_0001.PMRA\n", 250, false, true, true},
    };
    const std::string outside = "/var/tmp/outside.PMR";
    for (const Case& c : cases) {
        h_.root().write(outside, "not the operator's");
        if (c.link) {
            h_.root().mkdir(MacroEditDir);
            chmod(h_.root().at(MacroEditDir).c_str(), 0700);
            ASSERT_EQ(0, symlink(h_.root().at(outside).c_str(), h_.root().at(MacroEditFile).c_str()));
        } else {
            editFile(c.text);
        }
        GL_Macro_Offline_MacroRegNo = c.reg;
        snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "A");
        open(kMacroEdit);
        EXPECT_TRUE(lines("MacroEdit.PMR").empty()) << c.name;
        EXPECT_EQ(editFileThere(), c.kept) << c.name;
        EXPECT_EQ(filemacro::StoreError_PaneID != 0, c.pane) << c.name;
        EXPECT_EQ("not the operator's", slurp(outside)) << c.name;
        closePanes();
        filemacro::StoreError_PaneID = 0;
        h_.root().remove(MacroEditFile);
        enter(0x00110000);
    }
    // A link planted before a new macro's file is made is not written through either.
    h_.root().mkdir(MacroEditDir);
    ASSERT_EQ(0, symlink(h_.root().at(outside).c_str(), h_.root().at(MacroEditFile).c_str()));
    open(kMacroEdit);
    pick(1, 4);
    press("LOCAL@File@Macro@Detail@Off Line Edit");
    EXPECT_EQ("not the operator's", slurp(outside));
    EXPECT_EQ("PNL 0001PNL_0005.PMRMCRO5\n", slurp(MacroEditFile));
}

TEST_F(MacroEditPage, EditFileOfAnotherUserIsNotSent)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file away";
    editFile("PNL 0001PNL_0005.PMRMCRO5\n");
    ASSERT_EQ(0, chown(h_.root().at(MacroEditFile).c_str(), 12345, 12345));
    GL_Macro_Offline_MacroRegNo = 4;
    open(kMacroEdit);
    EXPECT_TRUE(lines("MacroEdit.PMR").empty());
    EXPECT_TRUE(editFileThere());
}

// Off Line Edit is grey while the selected register is locked (red mark) or its region is not
// selected (grey mark); the same macro on HDD shows white and may be edited.
TEST_F(MacroEditPage, OffLineEditFollowsTheHeaderMark)
{
    macro(5, "LOCKED", 1);
    open(kMacroEdit);
    pick(1, 4);
    h_.pass(2);
    EXPECT_EQ(1, disabled(6));
    pick(1, 5);  // empty row: a new macro
    h_.pass(2);
    EXPECT_EQ(0, disabled(6));
    open(kMacroEdit, FDEV_HDD, "SHOW1");
    foundC(hdd("SHOW1/MACRO/CTRLCPU/LOCKED.PNL_0005.PMR"));
    pick(1, 4);
    h_.pass(2);
    EXPECT_STREQ("LOCKED", ListC[4].name);
    EXPECT_EQ(0, disabled(6));
    // Off Line Edit of the file copies it; the editor takes it as a file device's.
    Net_TestReset();
    press("LOCAL@File@Macro@Detail@Off Line Edit");
    const Lines l = lines("MacroEdit.PMR");
    ASSERT_EQ(1u, l.size());
    EXPECT_NE(std::string::npos, l[0].find("SHOW1/MACRO/CTRLCPU/LOCKED.PNL_0005.PMR")) << l[0];
}

TEST_F(MacroEditPage, RegisterNoticesKeepListCOnRegisterOnly)
{
    open(kMacroEdit);
    macro(8, "EIGHT");
    SendMessage(LMSG_REGISTER, 9, 0, 7, 0);
    EXPECT_STREQ("EIGHT", ListC[7].name);
    RegMacro[0][7].exists = 0;
    SendMessage(LMSG_REGISTER, 9, 0, 7, 0);
    EXPECT_STREQ("", ListC[7].name);
    EXPECT_EQ(filemacro::macrodetail_register_tly(250), -1);
    EXPECT_EQ(filemacro::macrodetail_register_tly(-1), -1);
    open(kMacroEdit, FDEV_HDD, "SHOW1");
    macro(8, "EIGHT");
    EXPECT_EQ(filemacro::macrodetail_register_tly(7), -1);
    EXPECT_STREQ("", ListC[7].name);
}

}  // namespace
