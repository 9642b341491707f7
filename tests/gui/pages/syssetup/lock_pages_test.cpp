// Setup Operation Lock and File Load Lock: the code check (lock code or the whole master
// password), the flag packing, the lock switched by code with the file written only then,
// Lock Item Select over a range, All Clear, the password change, the masked keyboard, the file
// load flags sent under the code, the re-marking on tallies and the setup lock's greying.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <cerrno>

#include "common/savefile.h"

#include "base/globals.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "base/setupmenu.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/lock.h"
#include "support/screenshot.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "util/runner.h"
#include "widgets/ls.h"

using namespace wfix;

namespace {

TEST(SetupLockCode, TheLockCodeCutTo16OrTheWholeMasterPassword)
{
    const SetupLockRecord saved = SetupLock;
    char master[20];
    strcpy(master, GL_SetupLockMasterPassword);
    strcpy(GL_SetupLockMasterPassword, "TRQ5172LUPA");
    struct {
        const char* code;
        const char* typed;
        bool ok;
    } cases[] = {
        {"4711", "4711", true},
        {"4711", "4712", false},
        {"4711", "", false},
        {"", "", true},  // never set: the empty text opens
        {"4711", "TRQ5172LUPA", true},
        {"4711", "TRQ5172LUPAX", false},  // only the whole master password
        {"4711", "trq5172lupa", false},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQ", true},  // cut to 16 before the check
    };
    for (auto& c : cases) {
        qlx_strncpy(SetupLock.code, c.code, sizeof SetupLock.code);
        EXPECT_EQ(SetupLock_CodeAccepted(c.typed), c.ok) << c.code << " / " << c.typed;
    }
    EXPECT_FALSE(SetupLock_CodeAccepted(nullptr));
    // A code without its terminator in the record still compares within its field.
    memset(SetupLock.code, 'A', sizeof SetupLock.code);
    EXPECT_FALSE(SetupLock_CodeAccepted("AAAAAAAAAAAAAAAAAAAA"));
    strcpy(GL_SetupLockMasterPassword, master);
    SetupLock = saved;
}

TEST(FileLoadLockPack, MostSignificantBitFirst)
{
    struct {
        std::vector<int> locked;
        const char* hex;
    } cases[] = {
        {{0}, "80000000"}, {{12}, "00080000"}, {{}, "00000000"}, {{7, 8}, "01800000"},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "FFF80000"},
    };
    for (auto& c : cases) {
        int flags[FILELOADLOCK_ROWS] = {};
        for (int k : c.locked)
            flags[k] = 1;
        char hex[9];
        FileLoadLock_Pack(flags, hex);
        EXPECT_STREQ(hex, c.hex);
    }
}

class LockPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_SetupLock}));
        keep(SetupLock, GL_FileLock);
        memset(GL_FileLock, 0, sizeof GL_FileLock);
        h_.root().mkdir("/mnt/data");
        // The program's set-up pages, no lock file: lock on, empty code, nothing locked.
        Page_SetTable(nullptr);
        setupmenu_init();
        Page_SetTable(table_.data());
        VFGroupSel = 0;
        LockitemListSel = 0;
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        leaveThenRestore();
    }
    static void press(const std::string& path) { PageFixture::press(path, "*"); }
    static void select(int row) { touchRow(1, row); }
    // Types digits into the open keyboard and confirms it.
    void type(const char* caption, const std::string& digits)
    {
        ASSERT_EQ(GetWindow(), WIN_KEYBOARD) << caption;
        EXPECT_STREQ(Window_Caption(), caption);
        EXPECT_STREQ(Window_Input(), "");
        for (char c : digits)
            Kw4Harness::key((SDLKey)c);
        h_.pass(2);
        Kw4Harness::key(SDLK_RETURN);
        h_.pass(30, 10);
    }
    void closeMessage(const char* caption, const char* text)
    {
        ASSERT_EQ(GetWindow(), WIN_MBOX);
        EXPECT_STREQ(Window_Caption(), caption);
        EXPECT_STREQ(Window_BoxText(), text);
        CloseWindow();
    }
    std::string lockFile()
    {
        std::ifstream in(h_.root().at("/mnt/data/.setuplock"), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static std::string lockCells(int rows)
    {
        std::string s;
        for (int r = 0; r < rows; ++r)
            s += std::string(r ? "|" : "") + LS_GetData(1, 3, r);
        return s;
    }
    static int status(int column, int row) { return List[0].status[row][column]; }

};

TEST_F(LockPages, WithoutAFileTheLockIsOnAndTheEmptyCodeSwitchesItOff)
{
    enter(0x73170001);
    ASSERT_GE(LockitemListMax, 3);
    EXPECT_EQ(SetupLock.enabled, 1);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(53), BTE_DISABLED);
    // A Lock Item Select message while locked changes nothing.
    press("LOCAL@SetupOpeLock@Lock Item Select");
    EXPECT_EQ(SetupOpeLock[0].locked, 0);
    // A wrong code: the message, nothing changes, no file.
    press("LOCAL@SetupOpeLock@Lock");
    type("Password", "99");
    closeMessage("Password", "Password Incorrect.");
    EXPECT_EQ(SetupLock.enabled, 1);
    EXPECT_FALSE(h_.root().exists("/mnt/data/.setuplock"));
    press("LOCAL@SetupOpeLock@Lock");
    type("Password", "");
    EXPECT_EQ(SetupLock.enabled, 0);
    EXPECT_EQ(BT_GetVisible(49), BTE_ENABLED);
    EXPECT_EQ(lockFile().size(), 796u);
}

TEST_F(LockPages, LockItemSelectOverARangeTakesTheInverseOfTheFirstRow)
{
    SetupLock.enabled = 0;
    enter(0x73170001);
    const int n = LockitemListMax;
    ASSERT_GE(n, 3);
    select(1);
    press("LOCAL@SetupOpeLock@Lock Item Select");
    EXPECT_EQ(SetupOpeLock[1].locked, 1);
    EXPECT_EQ(lockCells(3), "|_OP_Lock|");
    // "Num" 2 then "No" n keeps the range inside: the last two rows, knob "No" n - 1.
    turn(3, 2);
    turn(1, n);
    EXPECT_EQ(LockitemListSel, n - 2);
    turn(1, n + 1);  // refused
    EXPECT_EQ(LockitemListSel, n - 2);
    // Rows 1 and 2: the first is an item, so both become non-items.
    turn(1, 2);
    press("LOCAL@SetupOpeLock@Lock Item Select");
    EXPECT_EQ(SetupOpeLock[1].locked, 0);
    EXPECT_EQ(SetupOpeLock[2].locked, 0);
    press("LOCAL@SetupOpeLock@Lock Item Select");
    EXPECT_EQ(lockCells(4), "|_OP_Lock|_OP_Lock|");
    // The file holds the ids with the variant byte cleared, in SetupMenu order.
    SetupLockRecord back;
    ASSERT_EQ(SetupLock_Read(&back), 0);
    EXPECT_EQ(back.count, 2);
    EXPECT_EQ(back.locked[0], SetupOpeLock[1].id);
    EXPECT_EQ(back.locked[0] & 0xFF00u, 0u);
    // Locking shows the closed padlock; coming back keeps the group and the first row.
    press("LOCAL@SetupOpeLock@Lock");
    type("Password", "");
    EXPECT_EQ(lockCells(3), "|_CL_Lock|_CL_Lock");
    enter(0x73170002);
    enter(0x73170001);
    EXPECT_EQ(LockitemListSel, 1);
    EXPECT_EQ(LockitemListNum, 1);
}

TEST_F(LockPages, ARecordThatCannotBeSavedOpensTheErrorPage)
{
    SetupLock.enabled = 0;
    enter(0x73170001);
    SaveFile::fault = [](SaveFile::Step step) { return step == SaveFile::STEP_WRITE ? EIO : 0; };
    GL_CreatePage = 0;
    select(0);
    press("LOCAL@SetupOpeLock@Lock Item Select");
    SaveFile::fault = nullptr;
    EXPECT_EQ(GL_CreatePage, 0x99000000u);
    EXPECT_EQ(SetupOpeLock[0].locked, 1);  // the record in memory keeps the change
    EXPECT_FALSE(h_.root().exists("/mnt/data/.setuplock"));
}

TEST_F(LockPages, AllClearAndTheGroupButtons)
{
    SetupLock.enabled = 0;
    enter(0x73170001);
    select(0);
    press("LOCAL@SetupOpeLock@Lock Item Select");
    press("LOCAL@SetupOpeLock@Lock Item All Clear");
    ASSERT_GT(Allclear_PaneID, 0);
    SendMessage(LMSG_PANEQUIT, Allclear_PaneID, 1, 0, 0);
    EXPECT_EQ(SetupOpeLock[0].locked, 0);
    for (int k = 0; k < SetupMenu_Max; ++k)
        EXPECT_EQ(SetupMenu[k].locked, 0);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@SetupOpeLock@VF Group", (MsgArg) "1", 0, 0);
    EXPECT_EQ(VFGroupSel, 1);
    EXPECT_EQ(VFGroup_Start, SetupMenuTbl[1].first);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@SetupOpeLock@VF Group", (MsgArg) "9", 0, 0);
    EXPECT_EQ(VFGroupSel, 1);
}

TEST_F(LockPages, ChangePasswordNeedsTheOldCodeAndTheSameNewCodeTwice)
{
    strcpy(SetupLock.code, "12");
    SetupLock.enabled = 0;
    enter(0x73170001);
    struct {
        const char *oldCode, *first, *second;
        const char* title;
        const char* text;
        const char* code;
    } cases[] = {
        {"13", nullptr, nullptr, "Change Password", "Password Incorrect.", "12"},
        {"12", "345", "346", "Change Password", "Failed.\nThe password was not changed.", "12"},
        {"12", "345", "345", "Change Password", "The password has been successfully\nchanged.", "345"},
    };
    for (auto& c : cases) {
        press("LOCAL@SetupOpeLock@Change Password");
        ASSERT_GT(Password_PaneID, 0);
        SendMessage(LMSG_PANEQUIT, Password_PaneID, 1, 0, 0);
        type("Old Password", c.oldCode);
        if (c.first) {
            type("New Password", c.first);
            type("New Password\n(Confirm)", c.second);
        }
        closeMessage(c.title, c.text);
        EXPECT_STREQ(SetupLock.code, c.code);
    }
    SetupLockRecord back;
    ASSERT_EQ(SetupLock_Read(&back), 0);
    EXPECT_STREQ(back.code, "345");
}

TEST_F(LockPages, FileLoadLockSendsTheFlagsUnderTheCodeAndThenDefine)
{
    strcpy(SetupLock.code, "77");
    enter(0x73170002);
    press("LOCAL@FileLoadLock@Lock");
    EXPECT_EQ(FileLoadLock[0].lock, 1);
    EXPECT_EQ(status(1, 0), LST_YELLOW);
    Net_TestReset();
    press("LOCAL@FileLoadLock@Execute");
    type("Password", "78");
    closeMessage("Password", "Password Incorrect.");
    EXPECT_TRUE(queued("put ").empty());
    press("LOCAL@FileLoadLock@Execute");
    type("Password", "77");
    EXPECT_EQ(queued("put "), (std::vector<std::string>{"put Info@System Setup Data@File Load Lock#80000000",
                                                      "put Engineering Setup@System@Network Config@Define#true"}));
    // The report brings the marks down; a later report re-marks the edits still in place.
    GL_FileLock[0] = 1;
    tally("Info@System Setup Data@File Load Lock", "80000000");
    EXPECT_EQ(status(1, 0), LST_NORMAL);
    turn(1, 12);
    turn(3, 2);
    press("LOCAL@FileLoadLock@Lock");
    EXPECT_EQ(FileLoadLock[11].lock, 1);
    EXPECT_EQ(FileLoadLock[12].lock, 1);
    GL_FileLock[12] = 1;
    tally("Info@System Setup Data@File Load Lock", "80080000");
    EXPECT_EQ(status(1, 12), LST_NORMAL);
    EXPECT_EQ(status(1, 11), LST_YELLOW);
    EXPECT_EQ(FileLoadLock[11].lock, 1);
    // Executing with nothing changed still sends.
    press("LOCAL@FileLoadLock@Clear");
    Net_TestReset();
    press("LOCAL@FileLoadLock@Execute");
    type("Password", "77");
    EXPECT_EQ(queued("File Load Lock#"), (std::vector<std::string>{"put Info@System Setup Data@File Load Lock#80080000"}));
}

TEST_F(LockPages, SetupLockGreysEveryFileLoadLockButton)
{
    int k = 0;
    while (k < SetupMenu_Max && SetupMenu[k].id != 0x73170002u)
        ++k;
    if (k == SetupMenu_Max)
        GTEST_SKIP() << "the page is not offered on the lock page";
    SetupMenu[k].locked = 1;
    SetupMenu[k].lockable = 1;
    SetupLock.enabled = 1;
    enter(0x73170002);
    for (int b : {50, 52, 53, 54})
        EXPECT_EQ(BT_GetVisible(b), BTE_DISABLED) << b;
}

long picture(const char* name)
{
    return shot::compareWithReference(std::string("gui/pages/syssetup/data/") + name, 0, 0, 800, 600,
                                      "KW4_LOCK_WRITE_REFERENCE");
}

TEST_F(LockPages, PicturesOfThePagesAndThePasswordWindow)
{
    BA_SetHDDAccess(0);  // an earlier save may have left the disk lamp lit
    SetupLock.enabled = 0;
    enter(0x73170001);
    select(1);
    press("LOCAL@SetupOpeLock@Lock Item Select");
    h_.pass(5);
    EXPECT_EQ(picture("setupopelock_unlocked.png"), 0);
    press("LOCAL@SetupOpeLock@Lock");
    for (char c : std::string("1234"))
        Kw4Harness::key((SDLKey)c);
    h_.pass(5);
    EXPECT_EQ(picture("setupopelock_password.png"), 0);  // stars, never the digits
    Kw4Harness::key(SDLK_RETURN);
    h_.pass(30, 10);
    closeMessage("Password", "Password Incorrect.");
    SetupLock.enabled = 1;
    enter(0x73170001);
    h_.pass(5);
    EXPECT_EQ(picture("setupopelock_locked.png"), 0);
    GL_FileLock[4] = 1;
    enter(0x73170002);
    turn(1, 2);
    press("LOCAL@FileLoadLock@Lock");
    h_.pass(5);
    EXPECT_EQ(picture("fileloadlock.png"), 0);
}

}  // namespace
