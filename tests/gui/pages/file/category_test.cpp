// The category File pages on screen: their register lists from the cache, the change notices,
// the disk lists from finds, the selection and knobs, File Load Lock, the directory lists and
// the bad input the lists must withstand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gui/pages/file/file_fixture.h"
#include "base/files.h"
#include "draw/pane_internal.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace filefix;
using namespace regpages;

namespace {

constexpr PageId kSetup = 0x71110000, kKeyMem = 0x71130000, kEffect = 0x71210000, kEff100 = 0x71220000,
                 kEff200 = 0x71230000, kEff300 = 0x71240000, kEffectEx = 0x71250000, kSnapshot = 0x71310000,
                 kWipeSS = 0x71320000, kKeySS = 0x71340000, kMacroAtc = 0x71430000;

using Cells = std::vector<std::string>;

class Category : public FilePages {
protected:
    static int knobValue(int id)
    {
        const KnobRecord* k = knobRec(id);
        return k ? (int)k->value : -1;
    }
    static void onDevices(int a, int b)
    {
        DevA = a;
        DevB = b;
    }
};

TEST_F(Category, SetupListHoldsEveryDeviceAndPanelRegion)
{
    struct Case {
        bool dual;
        Cells cells;
    } cases[] = {
        // Two switchers of a model with format converters: theirs follow each switcher.
        {false, {"0/0/0 SETUP", "0/2/0 SETUP", "0/1/1 SETUP", "0/3/1 SETUP", "1/0/0 SETUP", "2/0/0 SETUP",
                 "2/1/0 SETUP", "3/0/0 SETUP", "3/1/0 SETUP", "3/2/0 SETUP"}},
        {true, {"0/0/0 SETUP", "0/1/1 SETUP", "1/0/0 SETUP", "2/0/0 SETUP", "2/1/0 SETUP", "3/0/0 SETUP",
                "3/1/0 SETUP", "3/2/0 SETUP"}},
    };
    for (const Case& c : cases) {
        devices(2, 1, 128);
        dualLink(c.dual);
        enter(kSetup);
        EXPECT_EQ(ListMaxA, 1);
        Cells got = cells(ListA, 0);
        for (std::string& s : got)
            if (!s.empty() && s.back() == '-')
                s.pop_back();  // hidden by the region selection: still a cell
        EXPECT_EQ(got, c.cells) << (c.dual ? "dual link" : "single");
        if (!c.dual)
            EXPECT_STREQ(FC_SwrName[1], "SWR2FC");
        enter(0x00110000);
    }
}

TEST_F(Category, FixedListsOfTheSetupKindsAndTheAttachment)
{
    devices(2, 2);
    struct Case {
        PageId page;
        Cells cells;
    } cases[] = {
        {0x71120000, {"0/0/0 INITSTAT", "0/1/1 INITSTAT", "1/0/0 INITSTAT", "1/1/1 INITSTAT", "2/0/0 INITSTAT"}},
        {kKeyMem, {"0/0/0 KEYMEM", "0/1/1 KEYMEM"}},
        {0x71140000, {"0/0/0 VPROCMEM", "0/1/1 VPROCMEM"}},
        {kMacroAtc, {"0/0/0 MACROATC"}},  // whatever the panel holds
    };
    for (const Case& c : cases) {
        enter(c.page);
        Cells got = cells(ListA, 0);
        for (std::string& s : got)
            if (!s.empty() && s.back() == '-')
                s.pop_back();
        EXPECT_EQ(got, c.cells) << std::hex << c.page;
        EXPECT_EQ(ListMaxA, 1);
    }
}

// An effect register in region FXU3 sits on both units of the first channel group, or on the
// second unit alone in dual link.
TEST_F(Category, EffectFxuRegionsFollowTheUnitMapping)
{
    struct Case {
        bool dual;
        Cells cells;
    } cases[] = {
        {false, {"2/2/0 FX3", "2/2/2 FX3"}},
        {true, {"2/2/1 FX3"}},
    };
    for (const Case& c : cases) {
        devices(2, 4);
        dualLink(c.dual);
        Register_FreeAll();
        reg(RegEffect[18][6], "FX3");
        select(28, {290});
        enter(kEffect);
        EXPECT_EQ(RegionGrp, 28);
        EXPECT_EQ(cells(ListA, 6), c.cells) << c.dual;
        EXPECT_EQ(ListMaxA, 99);
        enter(0x00110000);
    }
}

TEST_F(Category, ModelFiveGroupsLeaveTheSubRegionsOut)
{
    GL_FxuModel[0] = 5;
    reg(RegEffect[4][0], "SUB");
    reg(RegEffect[0][1], "MAIN");
    reg(RegSnapshot[4][0], "SUB");
    enter(kEffect);
    EXPECT_EQ(RegionGrp, 7);
    EXPECT_TRUE(cells(ListA, 0).empty());
    EXPECT_EQ(cells(ListA, 1).size(), 1u);
    enter(kSnapshot);
    EXPECT_EQ(RegionGrp, 16);
    EXPECT_TRUE(cells(ListA, 0).empty());
}

TEST_F(Category, ChangeNoticesReachOnlyTheListsOnRegister)
{
    enter(kEffect);
    struct Case {
        int a, b;
        size_t inA, inB;
    } cases[] = {
        {FDEV_REGISTER, FDEV_HDD, 1, 0},
        {FDEV_HDD, FDEV_REGISTER, 0, 1},
        {FDEV_HDD, FDEV_MEMCARD, 0, 0},
    };
    int index = 10;
    for (const Case& c : cases) {
        onDevices(c.a, c.b);
        enter(kEffect);
        reg(RegEffect[0][index], "NEW");
        SendMessage(LMSG_REGISTER, 0, 0, index, 0);
        EXPECT_EQ(cells(ListA, index).size(), c.inA) << c.a << c.b;
        EXPECT_EQ(cells(ListB, index).size(), c.inB) << c.a << c.b;
        // The register goes away: its cell with it.
        RegEffect[0][index].exists = 0;
        SendMessage(LMSG_REGISTER, 0, 0, index, 0);
        EXPECT_TRUE(cells(c.a == FDEV_REGISTER ? ListA : ListB, index).empty());
        ++index;
    }
    // A notice of another kind, or a DEV/PBUS region outside 24-36, changes nothing.
    onDevices(FDEV_REGISTER, FDEV_HDD);
    reg(RegEffect[24][3], "DEV1");
    enter(kEffectEx);
    reg(RegEffect[0][3], "ME");
    RegEffect[24][3].exists = 0;
    SendMessage(LMSG_REGISTER, 4, 24, 3, 0);
    SendMessage(LMSG_REGISTER, 0, 0, 3, 0);
    EXPECT_EQ(cells(ListA, 3), Cells{"0/0/0 DEV1"});  // filled on entry
    EXPECT_EQ(effect_ex_register_tly(0, 3), -1);
    EXPECT_EQ(effect_ex_register_tly(37, 3), -1);
}

TEST_F(Category, UserFxuWipeRangesPlaceTheirChannelGroups)
{
    devices(1, 4);
    reg(RegEff200[3][0], "W3");
    reg(RegEff100[0][1], "W0");
    enter(kEff200);
    EXPECT_EQ(ListMinA, 201);
    EXPECT_EQ(RegionGrp, 10);
    // Not dual link: any group above 0 is the second unit and its sub unit, row 1.
    SendMessage(LMSG_REGISTER, 2, 3, 0, 0);
    EXPECT_EQ(cells(ListA, 0), (Cells{"0/1/1 W3", "0/1/3 W3"}));
    // A notice of the 101-199 range does not touch the 201-299 page.
    SendMessage(LMSG_REGISTER, 1, 0, 1, 0);
    EXPECT_TRUE(cells(ListA, 1).empty());
    enter(kEff100);
    EXPECT_EQ(cells(ListA, 1), (Cells{"0/0/0 W0", "0/0/2 W0"}));
    // Touching row 0 shows register 101 on knob 1.
    pick(1, 0);
    EXPECT_EQ(knobValue(1), 101);
}

TEST_F(Category, DiskListsHaveTheirSlotCounts)
{
    struct Case {
        PageId page;
        int a, b;  // ListMax of A (Register) and B (HDD)
        const char* category;
    } cases[] = {
        {kSetup, 1, 10, "SETUP"},
        {kKeySS, 4, 99, "KSNAP"},
        {kWipeSS, 10, 99, "WSNAP"},
        {kEffect, 99, 99, "EFFECT"},
        {kEffectEx, 250, 250, "EFFECT"},
        {0x71420000, 250, 250, "MACRO"},
        {kEff300, 99, 99, "EFFECT"},
    };
    for (const Case& c : cases) {
        Net_TestReset();
        Net_TestSetAutoConnect(false);
        enter(c.page);
        EXPECT_EQ(ListMaxA, c.a) << std::hex << c.page;
        EXPECT_EQ(ListMaxB, c.b) << std::hex << c.page;
        const std::string dir = hdd(std::string("SYSTEM/") + c.category + "/");
        const auto finds = lines("File@Access@Find#");
        ASSERT_FALSE(finds.empty()) << std::hex << c.page;
        EXPECT_NE(finds.back().find("," + dir + ",*.*.*"), std::string::npos) << finds.back();
        EXPECT_NE(FileFindIDB, 0);
        EXPECT_EQ(FileFindIDA, 0);
    }
}

TEST_F(Category, FindResultsFillTheDiskListAndBadOnesAreDropped)
{
    enter(kEffect);
    const std::string d = "/mnt/data/user/root/SYSTEM/EFFECT/";
    struct Case {
        std::string path;
        int row;    // -1: dropped
        int label;  // 0: the list's own
    } cases[] = {
        {d + "SWR000D001/ME1/OPEN.ME1_005.SKF", 4, 0},
        {d + "SWR000D001/ME1/open.me1_006.skf", 5, 0},
        {d + "SWR000D001/ME1/NODOT", -1, 0},
        {d + "SWR000D001/ME1/X.ME1005.SKF", -1, 0},
        {"OPEN.ME1_007.SKF", -1, 0},
        {d + "SWR000D009/ME1/OPEN.ME1_008.SKF", -1, 0},
        {d + "SWR000D001/ME1/OPEN.ME1_100.SKF", -1, 0},  // beyond the list's rows
        {d + "SWR000D001/ME1/A,B.ME1_009.SKF", -1, 0},
        {d + "SWR000D001/ME1/STALE.ME1_010.SKF", -1, 77},  // a result of an earlier find
    };
    for (const Case& c : cases)
        SendMessage(LMSG_FILESTATUS, FREQ_FIND, c.label ? c.label : FileFindIDB, (MsgArg)c.path.c_str(),
                    (MsgArg) "Dec.15.2026 09:32");
    int filled = 0;
    for (int r = 0; r < ListMaxB; r++)
        filled += ListB[r].cells != nullptr;
    EXPECT_EQ(filled, 2);
    EXPECT_EQ(cells(ListB, 4), Cells{"0/0/0 OPEN"});
    EXPECT_STREQ(ListB[4].date, "Dec.15.2026 09:32");
    EXPECT_EQ(cells(ListB, 5), Cells{"0/0/0 open"});

    // On the 101-199 page a number of the next range is not a row.
    enter(kEff100);
    found(1, "/mnt/data/user/root/SYSTEM/EFFECT/FXU000D001/CHF/x.CHF_0200.DKF");
    found(1, "/mnt/data/user/root/SYSTEM/EFFECT/FXU000D001/CHF/x.CHF_0199.DKF");
    EXPECT_EQ(cells(ListB, 98), Cells{"0/0/0 x"});
    for (int r = 0; r < 98; r++)
        EXPECT_EQ(ListB[r].cells, nullptr) << r;
}

TEST_F(Category, FullIdFilesGiveWayToTheShortForm)
{
    enter(kEffect);
    const std::string d = "/mnt/data/user/root/SYSTEM/EFFECT/";
    found(1, d + "SWR001D001/ME1/FULL.ME1_003.SKF");
    EXPECT_EQ(existnum(&ListB[2]), 1);
    found(1, d + "SWR000D001/ME1/SHORT.ME1_003.SKF");
    EXPECT_EQ(cells(ListB, 2), (Cells{"0/0/256 FULL~", "0/0/0 SHORT"}));
    EXPECT_EQ(existnum(&ListB[2]), 1);
    EXPECT_STREQ(ListB[2].name, "SHORT");
    // The short form gone, the full-id file shows again.
    RegisterFileInfo i{};
    i.index = 2;
    ASSERT_EQ(cell_remove(1, &i), 0);
    EXPECT_EQ(cells(ListB, 2), Cells{"0/0/256 FULL"});
    EXPECT_STREQ(ListB[2].name, "FULL");
}

TEST_F(Category, CacheNamesThatCannotStandInAPathMakeNoCell)
{
    const char* bad[] = {"../x", "a,b", "A\rput X#1", "x/y"};
    for (int i = 0; i < 4; i++)
        reg(RegEffect[0][i], bad[i]);
    reg(RegEffect[0][4], "GOOD");
    enter(kEffect);
    for (int i = 0; i < 4; i++)
        EXPECT_TRUE(cells(ListA, i).empty()) << bad[i];
    EXPECT_EQ(cells(ListA, 4), Cells{"0/0/0 GOOD"});
}

TEST_F(Category, SelectionKnobsAndAll)
{
    enter(kEffect);
    pick(1, 97);
    EXPECT_EQ(ListSelA, 97);
    EXPECT_EQ(knobValue(1), 98);
    turn(3, 5);
    EXPECT_EQ(ListNum, 5);
    EXPECT_EQ(ListSelA, 94);
    EXPECT_EQ(knobValue(1), 95);
    // A touch near the end keeps the window whole; a knob value beyond it is held back.
    pick(2, 98);
    EXPECT_EQ(ListSelB, 94);
    turn(2, 99);
    EXPECT_EQ(ListSelB, 94);
    EXPECT_EQ(knobValue(2), 95);
    turn(2, 100);  // outside the list: ignored
    EXPECT_EQ(ListSelB, 94);
    turn(3, 100);
    EXPECT_EQ(ListNum, 5);

    // ALL on a page whose lists have 10 and 99 rows selects 10 on both.
    enter(kWipeSS);
    EXPECT_EQ(ListNumMax, 10);
    LS_SetALL(1, 1);
    SendMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
    EXPECT_EQ(ListNum, 10);
    EXPECT_EQ(ListSelA, 0);
    EXPECT_EQ(ListSelB, 0);
    EXPECT_EQ(LS_GetALL(2), 1);
    LS_SetALL(2, 0);
    SendMessage(LMSG_LISTFLASH, 2, 0, 0, 0);
    EXPECT_EQ(ListNum, 1);
    EXPECT_EQ(LS_GetALL(1), 0);
}

TEST_F(Category, ArrowCaptionsFollowTheDevices)
{
    struct Case {
        int a, b;
        const char *a2b, *b2a;
    } cases[] = {
        {FDEV_REGISTER, FDEV_HDD, "Save", "Load"},
        {FDEV_HDD, FDEV_REGISTER, "Load", "Save"},
        {FDEV_HDD, FDEV_MEMCARD, "Copy", "Copy"},
    };
    for (const Case& c : cases) {
        onDevices(c.a, c.b);
        enter(kSnapshot);
        EXPECT_STREQ(FindButton(5)->caption, c.a2b);
        EXPECT_STREQ(FindButton(6)->caption, c.b2a);
        EXPECT_EQ(disabled(2), c.a == FDEV_REGISTER);
        EXPECT_EQ(disabled(4), c.b == FDEV_REGISTER);
    }
}

// The Effect lock greys, on every Effect page, the arrow that would load into the registers.
TEST_F(Category, FileLoadLockGreysTheLoadArrow)
{
    GL_FileLock[4] = 1;
    struct Case {
        int a, b;
        int a2bGrey, b2aGrey;
    } cases[] = {
        {FDEV_REGISTER, FDEV_HDD, 0, 1},
        {FDEV_HDD, FDEV_REGISTER, 1, 0},
        {FDEV_HDD, FDEV_NETWORK, 0, 0},
    };
    for (PageId page : {kEffect, kEff100, kEff200, kEff300, kEffectEx})
        for (const Case& c : cases) {
            onDevices(c.a, c.b);
            enter(page);
            EXPECT_EQ(disabled(5), c.a2bGrey) << std::hex << page << " " << c.a << c.b;
            EXPECT_EQ(disabled(6), c.b2aGrey) << std::hex << page << " " << c.a << c.b;
        }
    // Another category's lock leaves the arrows alone.
    onDevices(FDEV_REGISTER, FDEV_HDD);
    enter(kSnapshot);
    EXPECT_EQ(disabled(6), 0);
}

// A lock that arrives while the page is shown greys the arrow at the next pass, and a press
// that still arrives is refused: nothing is loaded.
TEST_F(Category, LockArrivingOnScreenIsHonouredAtOnce)
{
    onDevices(FDEV_HDD, FDEV_REGISTER);
    enter(kEffect);
    found(0, "/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/OPEN.ME1_001.SKF");
    EXPECT_EQ(disabled(5), 0);
    GL_FileLock[4] = 1;
    h_.pass();
    EXPECT_EQ(disabled(5), 1);
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    press(FILE_CMD "L to R");
    EXPECT_TRUE(lines("File@Transfer@").empty());
    EXPECT_EQ(FileXferList, nullptr);
    GL_FileLock[4] = 0;
    h_.pass();
    EXPECT_EQ(disabled(5), 0);
}

TEST_F(Category, PowerOnLoadDirectoryOnEntry)
{
    struct Case {
        PageId page;
        int autoLoad;
        const char* dir;
    } cases[] = {
        {kKeyMem, 1, "SYSTEM"},   // the set-up kinds never show it
        {kEffect, 1, "PWON_LD"},  // kept while auto load is on
        {kEffect, 0, "SYSTEM"},   // falls back once it is off
    };
    for (const Case& c : cases) {
        onDevices(FDEV_HDD, FDEV_REGISTER);
        strcpy(DirA, "PWON_LD");
        strcpy(DirA_HDD, "PWON_LD");
        GL_AutoLoad = c.autoLoad;
        enter(c.page);
        EXPECT_STREQ(DirA, c.dir) << std::hex << c.page;
        EXPECT_STREQ(DirA_HDD, c.dir) << std::hex << c.page;
    }
}

TEST_F(Category, DeviceAndDirectoryChoices)
{
    enter(kEffect);
    // B on HDD: A may take Register; Network only while the share is mounted.
    press(FILE_CMD "Device A");
    ASSERT_NE(DevA_PaneID, 0);
    const int pane = DevA_PaneID;
    Pane_Quit(pane);
    SendMessage(LMSG_PANEQUIT, pane, 768, 0, 0);
    EXPECT_EQ(DevA, FDEV_MEMCARD);
    EXPECT_STREQ(DevStrA, "Memory\nCard");
    EXPECT_STREQ(FindButton(5)->caption, "Copy");
    // The HDD directory list from its listing, then a choice from it.
    const std::string root = "MYHOST:/mnt/data/user/root/";
    FileDirList_Result(FDEV_HDD, root.c_str(), (root + "SHOW1/").c_str(), "d");
    press(FILE_CMD "Dir B");
    ASSERT_NE(DirB_PaneID, 0);
    const int dir = DirB_PaneID;
    Pane_Quit(dir);
    SendMessage(LMSG_PANEQUIT, dir, 2, 0, 0);
    EXPECT_STREQ(DirB, "SHOW1");
    EXPECT_STREQ(DirB_HDD, "SHOW1");
    const auto finds = lines("File@Access@Find#");
    ASSERT_FALSE(finds.empty());
    EXPECT_NE(finds.back().find(root + "SHOW1/EFFECT/"), std::string::npos);
    // The next category opens on the same directory.
    enter(kSnapshot);
    EXPECT_STREQ(DirB, "SHOW1");
}

TEST_F(Category, DirectoryListsKeepTheirOrderAndLimit)
{
    enter(kEffect);
    GettingDirListHDD = 0;
    ASSERT_EQ(get_dirlist_hdd(), 0);
    EXPECT_EQ(get_dirlist_hdd(), -1);  // busy
    const std::string root = "MYHOST:/mnt/data/user/root/";
    // 250 directories in a scrambled order, mixed case, and names that do not count.
    std::vector<std::string> names;
    for (int i = 0; i < 250; i++) {
        char n[16];
        snprintf(n, sizeof n, i % 2 ? "dir%03d" : "DIR%03d", (i * 97) % 250);
        names.push_back(n);
    }
    for (const std::string& n : names)
        FileDirList_Result(FDEV_HDD, root.c_str(), (root + n + "/").c_str(), "Dec.15.2026 09:32");
    for (const char* bad : {"a,b/", "x/y/", "PWON_LD/", "file.txt", "../up/", "ABCDEFGHIJKLMNOPQ/"})
        EXPECT_EQ(FileDirList_Result(FDEV_HDD, root.c_str(), (root + bad).c_str(), ""), -1) << bad;
    EXPECT_EQ(FileDirList_Result(FDEV_HDD, root.c_str(), "MYHOST:/elsewhere/X/", ""), -1);
    FileDirList_Result(FDEV_HDD, root.c_str(), nullptr, nullptr);
    EXPECT_EQ(GettingDirListHDD, 0);
    ASSERT_EQ(DirListHDDMax, 200);
    EXPECT_STREQ(DirListHDD[0].name, "SYSTEM");
    for (int i = 2; i < DirListHDDMax; i++)
        EXPECT_LE(strcasecmp(DirListHDD[i - 1].name, DirListHDD[i].name), 0) << i;
    EXPECT_STRCASEEQ(DirListHDD[199].name, "dir198");
}

}  // namespace

namespace {

// The ids the open pull-down offers.
std::vector<int> offered()
{
    std::vector<int> ids;
    const PaneRecord* p = pane_top();
    for (const PaneButton* b = p ? p->buttons : nullptr; b && b->id >= 0; ++b)
        if (b->id > 0 && b->id < 2048)
            ids.push_back(b->id);
    return ids;
}

TEST_F(Category, DevicePullDownOffersRegisterAndNetworkOnlyWhereTheyMayBeChosen)
{
    const int savedNfs = GL_NFS_Mounted;
    struct Case {
        int other, nfs;
        std::vector<int> ids;
    } cases[] = {
        {FDEV_HDD, 0, {256, 512, 768}},
        {FDEV_REGISTER, 0, {512, 768}},  // only one list on the registers
        {FDEV_NETWORK, 1, {256, 512, 768, 1024}},
    };
    for (const Case& c : cases) {
        DevA = FDEV_HDD;
        DevB = c.other;
        GL_NFS_Mounted = c.nfs;
        enter(kEffect);
        press(FILE_CMD "Device A");
        EXPECT_EQ(offered(), c.ids) << c.other << " nfs " << c.nfs;
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
    }
    GL_NFS_Mounted = savedNfs;
}

}  // namespace
