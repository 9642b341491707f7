// The first-generation Frame Memory File pages and the File Name Data File pages: the Register
// lists from the frame-memory model and from the File Name Data tallies, the tab's choice of
// generation, and the bad File Name Data values.
#include <gtest/gtest.h>

#include "app/pagelookup.h"
#include "gui/pages/file/macrofile_fixture.h"

using namespace macrofix;
using namespace regpages;

namespace {

const char kFname1[] = "16@Frame Mem@External Device@File Name Data";
const char kFname2[] = "32@Frame Mem@External Device@File Name Data";

class Fmem1FilePages : public MacroFilePages {
protected:
    void SetUp() override
    {
        MacroFilePages::SetUp();
        FMCtrl_Quit();
        tally("16@Frame Mem@Status@Max Register", "1024");
        Net_TestReset();
    }
    void TearDown() override
    {
        MacroFilePages::TearDown();
        FMCtrl_Quit();
    }
    static void still(int index, const char* name, int stored = 1)
    {
        FmemReg[index].stored = stored;
        snprintf(FmemReg[index].name, sizeof FmemReg[index].name, "%s", name);
    }
    static std::vector<std::string> names(const FileListRow* rows, int row) { return cells(rows, row); }
};

TEST_F(Fmem1FilePages, TabChoosesTheGeneration)
{
    for (int v6 : {0, 1}) {
        SYS_FmemV6 = v6;
        enter(0x71510000);
        EXPECT_EQ(Page->id, v6 ? 0x71510200u : kFmem) << v6;
        enter(0x71510001);
        EXPECT_EQ(Page->id, v6 ? 0x71510201u : kFmemEdit) << v6;
    }
}

TEST_F(Fmem1FilePages, StoredStillsShowUnderEverySwitcher)
{
    devices(2, 1);
    SYS_FmemRegMax = 1024;
    still(0, "Mlogo");
    still(3, "Skey");
    still(1023, "Mlast");
    still(5, "Mgone", 0);
    DevA = FDEV_REGISTER;
    DevB = FDEV_HDD;
    enter(kFmem);
    EXPECT_EQ(1024, ListMaxA);
    EXPECT_EQ(names(ListA, 0), (std::vector<std::string>{"0/0/0 logo", "0/1/1 logo"}));
    EXPECT_EQ(names(ListA, 3), (std::vector<std::string>{"0/0/0 key (S)", "0/1/1 key (S)"}));
    EXPECT_EQ(names(ListA, 1023), (std::vector<std::string>{"0/0/0 last", "0/1/1 last"}));
    EXPECT_TRUE(names(ListA, 5).empty());
    // A still stored while the page shows A on Register appears there; B on HDD stays as it is.
    still(7, "Mnew");
    SendMessage(LMSG_FMCTRLCHANGE, 0, 0, 0, 0);
    EXPECT_EQ(names(ListA, 7), (std::vector<std::string>{"0/0/0 new", "0/1/1 new"}));
    EXPECT_TRUE(names(ListB, 7).empty());
    // Registers beyond the count are not listed.
    SYS_FmemRegMax = 4;
    enter(kFmem);
    EXPECT_EQ(4, ListMaxA);
}

TEST_F(Fmem1FilePages, FileEditFollowsTheModel)
{
    devices(1, 1);
    SYS_FmemRegMax = 1024;
    open(kFmemEdit);
    EXPECT_TRUE(names(ListC, 2).empty());
    still(2, "Mtwo");
    SendMessage(LMSG_FMCTRLCHANGE, 0, 0, 0, 0);
    EXPECT_EQ(names(ListC, 2), (std::vector<std::string>{"0/0/0 two"}));
    // Rename and Delete stay grey on Register.
    pick(1, 2);
    EXPECT_EQ(1, disabled(3));
    EXPECT_EQ(1, disabled(4));
    // On HDD the model's notices change nothing.
    open(kFmemEdit, FDEV_HDD, "SHOW1");
    still(2, "Mtwo");
    SendMessage(LMSG_FMCTRLCHANGE, 0, 0, 0, 0);
    EXPECT_TRUE(names(ListC, 2).empty());
}

TEST_F(Fmem1FilePages, FileNameDataValues)
{
    struct Case {
        const char* value;
        const char* name;
        int rc;
    } cases[] = {
        {"XSHOW01", "SHOW01", 0},
        {"X", "", 0},
        {"", "", 0},
        {"0123456789012345678901234567890123456789", "12345678", 0},
        {"X../a", "", -1},     // cannot name a file: dropped, logged
        {"XAB/CD", "", -1},
    };
    devices(1, 0);
    DevA = FDEV_REGISTER;
    for (const Case& c : cases) {
        enter(kFname);
        tally(kFname1, "XOLD");
        EXPECT_STREQ("OLD", Fnamedata_name[0]);
        EXPECT_EQ(fnamedata_fnamedata_tly(0, c.value), c.rc) << c.value;
        EXPECT_STREQ(c.name, Fnamedata_name[0]) << c.value;
        EXPECT_STREQ(c.name, ListA[0].name) << c.value;
    }
    EXPECT_EQ(fnamedata_fnamedata_tly(2, "XSHOW"), -1);
    EXPECT_EQ(fnamedata_fnamedata_tly(-1, "XSHOW"), -1);
}

TEST_F(Fmem1FilePages, FileNameDataOfThreeSwitchers)
{
    devices(3, 0);
    DevA = FDEV_REGISTER;
    DevB = FDEV_HDD;
    enter(kFname);
    EXPECT_EQ(lines("File Name Data"), (Lines{std::string("add ") + kFname1, std::string("add ") + kFname2}));
    EXPECT_EQ(1, ListMaxA);
    tally(kFname1, "ASHOW01");
    tally(kFname2, "BSHOW02");
    tally("48@Frame Mem@External Device@File Name Data", "CSHOW03");  // not a path of the page
    EXPECT_EQ(names(ListA, 0), (std::vector<std::string>{"0/0/0 SHOW01", "0/1/1 SHOW02", "0/2/2 -"}));
    EXPECT_STREQ("SHOW01", ListA[0].name);
    // Leaving and coming back clears the names until the tallies come again.
    Net_TestReset();
    enter(0x00110000);
    EXPECT_EQ(lines("File Name Data"), (Lines{std::string("remove ") + kFname1, std::string("remove ") + kFname2}));
    enter(kFname);
    EXPECT_STREQ("", Fnamedata_name[0]);
    EXPECT_STREQ("", Fnamedata_name[1]);
    EXPECT_STREQ("", ListA[0].name);
}

TEST_F(Fmem1FilePages, FileNameDataEditPage)
{
    devices(2, 0);
    DevC = FDEV_HDD;
    snprintf(DirC, sizeof DirC, "PWON_LD");
    GL_AutoLoad = 1;
    enter(kFnameEdit);
    EXPECT_STREQ("SYSTEM", DirC);
    EXPECT_STREQ("SYSTEM", DirC_HDD);
    open(kFnameEdit);
    tally(kFname2, "ZSHOW02");
    EXPECT_STREQ("SHOW02", Fnamedata_name[1]);
    EXPECT_EQ(names(ListC, 0), (std::vector<std::string>{"0/0/0 -", "0/1/1 SHOW02"}));
    // Rename and Delete stay grey on Register.
    EXPECT_EQ(1, disabled(3));
    EXPECT_EQ(1, disabled(4));
}

TEST_F(Fmem1FilePages, FileNameDataPowerOnDirectory)
{
    GL_AutoLoad = 1;
    DevA = FDEV_HDD;
    snprintf(DirA, sizeof DirA, "PWON_LD");
    enter(kFname);
    EXPECT_STREQ("SYSTEM", DirA);
    EXPECT_STREQ("SYSTEM", DirA_HDD);
}

}  // namespace
