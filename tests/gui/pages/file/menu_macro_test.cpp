// The Menu Macro File pages: the Register lists from the recorder, the three copy modes of the
// arrows through the exchange files, the File Edit page's enables, its hand-over of the selected
// register to the recorder and the Menu Macro Edit page.
#include <gtest/gtest.h>

#include "draw/pane_internal.h"
#include "gui/pages/file/macrofile_fixture.h"

using namespace macrofix;
using namespace regpages;

namespace {

const std::string kMmDir = "SHOW1/MENUMACRO/CTRLCPU/";

class MenuMacroPages : public MacroFilePages {
protected:
    struct Pair {
        std::string source, destination;
        bool operator==(const Pair& o) const { return source == o.source && destination == o.destination; }
    };
    // The list handed to the engine: every "MYHOST:" pair of the queued copy lines.
    static std::vector<Pair> copied()
    {
        std::vector<Pair> out;
        for (const std::string& l : lines("MYHOST:")) {
            const size_t at = l.find("MYHOST:");
            const size_t comma = l.find(',', at);
            if (at == std::string::npos || comma == std::string::npos)
                continue;
            size_t end = l.find(',', comma + 1);
            out.push_back({l.substr(at, comma - at), l.substr(comma + 1, end == std::string::npos ? end : end - comma - 1)});
        }
        return out;
    }
    static std::string progressTitle()
    {
        int kind = 0, pc = 0;
        const char *t = nullptr, *x = nullptr;
        if (!Pane_Describe(Pane_GetActiveID(), &kind, &t, &x, &pc) || kind != PANE_PROGRESS)
            return "";
        return t ? t : "";
    }
    void dual(int devA, int devB)
    {
        DevA = devA;
        DevB = devB;
        snprintf(DirA, sizeof DirA, "SHOW1");
        snprintf(DirB, sizeof DirB, "SHOW1");
        snprintf(DirA_HDD, sizeof DirA_HDD, "SHOW1");
        snprintf(DirB_HDD, sizeof DirB_HDD, "SHOW1");
        enter(kMenuMacro);
    }
};

TEST_F(MenuMacroPages, RegisterListComesFromTheRecorder)
{
    menuMacro(7, "MACRO7");
    menuMacro(9, "LOCK9", 1);
    dual(FDEV_REGISTER, FDEV_HDD);
    EXPECT_EQ(99, ListMaxA);
    EXPECT_STREQ("MACRO7", ListA[6].name);
    EXPECT_STREQ("LOCK9", ListA[8].name);
    ASSERT_NE(nullptr, ListA[8].cells);
    EXPECT_EQ(1, ListA[8].cells->lock);
    EXPECT_EQ(nullptr, ListA[0].cells);  // an empty register gives no cell
    // A panel macro notice leaves the menu macros alone.
    reg(RegMacro[0][6], "PANEL7");
    SendMessage(LMSG_REGISTER, 9, 0, 6, 0);
    EXPECT_STREQ("MACRO7", ListA[6].name);
}

// Each arrow: a save writes the register into its exchange file first ("Transfer"), a load
// reads the file into the register afterwards ("Transfer"), a copy between disks is a "Copy".
TEST_F(MenuMacroPages, ArrowsUseTheThreeCopyModes)
{
    menuMacro(7, "MACRO7");
    h_.root().write("/mnt/data/user/root/" + kMmDir + "MACRO7.GUI_0007.MMR", "x");
    struct Case {
        int devA, devB;
        bool a2b;
        std::vector<Pair> want;
        const char* title;
    } cases[] = {
        {FDEV_REGISTER, FDEV_HDD, true,
         {{"MYHOST:/var/tmp/MenuMacro/mm_reg07.tmp", hdd(kMmDir + "MACRO7.GUI_0007.MMR")}}, "Transfer"},
        {FDEV_REGISTER, FDEV_HDD, false,
         {{hdd(kMmDir + "MACRO7.GUI_0007.MMR"), "MYHOST:/var/tmp/MenuMacro/mm_reg07.tmp"}}, "Transfer"},
        {FDEV_HDD, FDEV_HDD, true, {}, nullptr},  // the same slot of the same directory
    };
    for (const Case& c : cases) {
        dual(c.devA, c.devB);
        if (c.devA == FDEV_HDD)
            found(0, "/mnt/data/user/root/" + kMmDir + "MACRO7.GUI_0007.MMR");
        if (c.devB == FDEV_HDD)
            found(1, "/mnt/data/user/root/" + kMmDir + "MACRO7.GUI_0007.MMR");
        pick(1, 6);
        pick(2, 6);
        Net_TestReset();
        press(c.a2b ? FILE_CMD "L to R" : FILE_CMD "R to L");
        EXPECT_EQ(copied(), c.want) << c.devA << c.devB << c.a2b;
        if (c.title) {
            EXPECT_EQ(progressTitle(), c.title);
        }
        File_Reset();
        FileXferList = nullptr;
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
    }
    // Between two directories it is a copy.
    DirListHDDMax = 0;
    dual(FDEV_HDD, FDEV_HDD);
    snprintf(DirB, sizeof DirB, "SHOW2");
    found(0, "/mnt/data/user/root/" + kMmDir + "MACRO7.GUI_0007.MMR");
    pick(1, 6);
    Net_TestReset();
    press(FILE_CMD "L to R");
    EXPECT_EQ(copied(), (std::vector<Pair>{{hdd(kMmDir + "MACRO7.GUI_0007.MMR"),
                                            hdd("SHOW2/MENUMACRO/CTRLCPU/MACRO7.GUI_0007.MMR")}}));
    EXPECT_EQ(progressTitle(), "Copy");
}

// A load whose exchange file is not there when the copy ends loads nothing: the register keeps
// what it held and the operator finds the file in the error list.
TEST_F(MenuMacroPages, LoadWithoutItsExchangeFileKeepsTheRegister)
{
    menuMacro(7, "OLD7");
    h_.root().write("/mnt/data/user/root/" + kMmDir + "MACRO7.GUI_0007.MMR", "x");
    dual(FDEV_REGISTER, FDEV_HDD);
    found(1, "/mnt/data/user/root/" + kMmDir + "MACRO7.GUI_0007.MMR");
    pick(1, 6);
    pick(2, 6);
    Net_TestReset();
    press(FILE_CMD "R to L");
    const Lines l = lines("mm_reg07.tmp");
    ASSERT_EQ(1u, l.size());
    h_.root().remove("/var/tmp/MenuMacro/mm_reg07.tmp");
    answer(l[0], 51, "OK");
    h_.pass(3);
    EXPECT_STREQ("OLD7", reg_data[6].name);
    ASSERT_NE(nullptr, reg_data[6].first);
    EXPECT_NE(nullptr, strstr(reg_data[6].first->text, "Test@Menu7"));
    EXPECT_EQ(1, Err_GetMax());
    EXPECT_STREQ("OLD7", ListA[6].name);
}

TEST_F(MenuMacroPages, FileLoadLockGreysTheLoadArrow)
{
    GL_FileLock[12] = 1;
    dual(FDEV_REGISTER, FDEV_HDD);
    EXPECT_EQ(1, disabled(6));
    EXPECT_EQ(0, disabled(5));
    GL_FileLock[12] = 0;
    h_.pass(2);
    EXPECT_EQ(0, disabled(6));
}

TEST_F(MenuMacroPages, PowerOnLoadDirectoryIsNotOffered)
{
    GL_AutoLoad = 1;
    DevA = FDEV_HDD;
    DevB = FDEV_HDD;
    snprintf(DirA, sizeof DirA, "PWON_LD");
    snprintf(DirB, sizeof DirB, "PWON_LD");
    enter(kMenuMacro);
    EXPECT_STREQ("SYSTEM", DirA);
    EXPECT_STREQ("SYSTEM", DirB);
    EXPECT_STREQ("SYSTEM", DirA_HDD);
    EXPECT_STREQ("SYSTEM", DirB_HDD);
}

TEST_F(MenuMacroPages, EditPageEnables)
{
    menuMacro(7, "MACRO7");
    menuMacro(9, "LOCK9", 1);
    menuMacro(12, "EDIT12");
    menuMacro(13, "M13");
    struct Case {
        int dev, row, editing;
        bool rename, edit;
    } cases[] = {
        {FDEV_REGISTER, 6, 0, true, true},
        {FDEV_REGISTER, 8, 0, false, true},    // locked
        {FDEV_REGISTER, 0, 0, false, true},    // empty: no name
        {FDEV_REGISTER, 11, 12, true, true},   // the one being edited
        {FDEV_REGISTER, 12, 12, true, false},  // another one while 12 is edited
        {FDEV_HDD, 8, 0, true, false},         // the locked macro's file
    };
    for (const Case& c : cases) {
        GL_MenuMacro_Edit = c.editing ? 1 : 0;
        GL_MenuMacro_Current_No = c.editing;
        open(kMenuMacroEdit, c.dev, "SHOW1");
        if (c.dev == FDEV_HDD)
            foundC("/mnt/data/user/root/" + kMmDir + "LOCK9.GUI_0009.MMR");
        pick(1, c.row);
        h_.pass(2);
        EXPECT_EQ(disabled(3), c.rename ? 0 : 1) << c.row << " " << c.dev;
        EXPECT_EQ(disabled(4), c.rename ? 0 : 1) << c.row << " " << c.dev;
        EXPECT_EQ(disabled(5), c.edit ? 0 : 1) << c.row << " " << c.dev;
    }
}

TEST_F(MenuMacroPages, SelectionKeepsTheRecordersCurrentRegister)
{
    menuMacro(7, "MACRO7");
    open(kMenuMacroEdit);
    pick(1, 6);
    EXPECT_EQ(7, register_list1);
    turn(1, 20);
    EXPECT_EQ(20, register_list1);
    LS_SetALL(1, 1);
    SendMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
    EXPECT_EQ(1, register_list1);
    // Entering starts on the selected row.
    ListSelC = 30;
    ListNum = 1;
    enter(kMenuMacroEdit);
    EXPECT_EQ(31, register_list1);
}

TEST_F(MenuMacroPages, MenuMacroEditIsReachedThroughItsButton)
{
    menuMacro(7, "MACRO7");
    open(kMenuMacroEdit);
    pick(1, 6);
    enter(0x71440002);
    EXPECT_EQ(kMenuMacroEdit, Page->id);  // no menu macro being edited
    // The button's own request opens it on the selected register.
    enter(0x71440102);
    EXPECT_EQ(0x71440002u, Page->id);
    EXPECT_EQ(7, register_list1);
}

// On Register, Rename and Delete go to the recorder's own windows; on a disk they move or
// remove the exchange-format files.
TEST_F(MenuMacroPages, RenameAndDeleteOfFiles)
{
    open(kMenuMacroEdit, FDEV_HDD, "SHOW1");
    foundC("/mnt/data/user/root/" + kMmDir + "MACRO7.GUI_0007.MMR");
    pick(1, 6);
    Net_TestReset();
    EXPECT_EQ(0, mm_single_rename_exec("NEWNAME"));
    const Lines l = lines("MENUMACRO");
    ASSERT_EQ(1u, l.size());
    EXPECT_NE(std::string::npos,
              l[0].find(hdd(kMmDir + "MACRO7.GUI_0007.MMR") + "," + hdd(kMmDir + "NEWNAME.GUI_0007.MMR")))
        << l[0];
}

}  // namespace
