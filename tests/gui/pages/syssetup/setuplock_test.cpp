// The setup operation lock file: byte layout and the round trip through the board path.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "pages/syssetup/install.h"
#include "pages/syssetup/setuplock.h"
#include "support/testroot.h"

namespace {
// The record the encode, write and read tests share. Entry 191, the last slot, is filled although
// count is only 2, so a coder that stopped after the first count entries would fail the checks on
// it.
SetupLockRecord sample()
{
    SetupLockRecord r;
    memset(&r, 0, sizeof r);
    strcpy(r.code, "1234");
    r.enabled = 1;
    r.count = 2;
    r.locked[0] = 0x73110000;
    r.locked[1] = 0x73310002;
    r.locked[191] = 0xA1B2C3D4;
    return r;
}
}  // namespace

TEST(SetupLockTest, LayoutIsFixedLittleEndian)
{
    uint8_t b[SETUPLOCK_FILE_SIZE];
    SetupLock_Encode(sample(), b);
    // The code takes bytes 0 to 19, enabled starts at 20, count at 24 and the 192 page ids at 28,
    // so the size is 28 + 192 * 4 = 796 and entry 191 sits at 28 + 191 * 4 = 792.
    EXPECT_EQ(796, SETUPLOCK_FILE_SIZE);
    EXPECT_EQ(0, memcmp(b, "1234\0", 5));
    const uint8_t enabled[4] = {1, 0, 0, 0}, count[4] = {2, 0, 0, 0};
    const uint8_t first[4] = {0x00, 0x00, 0x11, 0x73}, last[4] = {0xD4, 0xC3, 0xB2, 0xA1};
    EXPECT_EQ(0, memcmp(b + 20, enabled, 4));
    EXPECT_EQ(0, memcmp(b + 24, count, 4));
    EXPECT_EQ(0, memcmp(b + 28, first, 4));
    EXPECT_EQ(0, memcmp(b + 792, last, 4));
}

TEST(SetupLockTest, RoundTripThroughTheBoardFile)
{
    TestRoot root;
    root.mkdir("/mnt/data");
    ASSERT_EQ(0, SetupLock_Write(sample()));

    std::ifstream in(root.at("/mnt/data/.setuplock"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(796u, bytes.size());

    SetupLockRecord back;
    // A non-zero fill keeps a field that the read leaves alone from passing as a stored zero.
    memset(&back, 0x55, sizeof back);
    ASSERT_EQ(0, SetupLock_Read(&back));
    EXPECT_STREQ("1234", back.code);
    EXPECT_EQ(1, back.enabled);
    EXPECT_EQ(2, back.count);
    EXPECT_EQ(0x73110000u, back.locked[0]);
    EXPECT_EQ(0x73310002u, back.locked[1]);
    EXPECT_EQ(0xA1B2C3D4u, back.locked[191]);
}

TEST(SetupLockTest, MissingShortOrUnwritableFileFails)
{
    TestRoot root;
    SetupLockRecord r = sample();
    EXPECT_EQ(-1, SetupLock_Read(&r));  // no file
    EXPECT_EQ(-1, SetupLock_Write(r));  // no /mnt/data folder
    root.write("/mnt/data/.setuplock", "short");
    EXPECT_EQ(-1, SetupLock_Read(&r));
    EXPECT_STREQ("1234", r.code);  // left as it was
}

TEST(SetupLockTest, DamagedCodeComesBackTerminatedAndCountIsBounded)
{
    uint8_t b[SETUPLOCK_FILE_SIZE];
    memset(b, 'A', sizeof b);
    SetupLockRecord r;
    SetupLock_Decode(b, &r);
    // The fill leaves no zero byte among the 20 of the code, so decoding has to give up the last
    // one for the terminator.
    EXPECT_EQ(19u, strlen(r.code));
    r.count = 5000;
    EXPECT_EQ(192, SetupLock_UsedCount(r));
    r.count = -3;
    EXPECT_EQ(0, SetupLock_UsedCount(r));
}

TEST(InstallTableTest, SelectedNameOnlyForARowInUse)
{
    InstallMax = 0;
    InstallSelect = -1;
    EXPECT_STREQ("", Install_SelectedName());
    strcpy(Install[0].name, "Menu");
    strcpy(Install[1].name, "SWR1");
    InstallMax = 2;
    InstallSelect = 1;
    EXPECT_STREQ("SWR1", Install_SelectedName());
    // Row 2 equals InstallMax, one past the last row in use.
    InstallSelect = 2;
    EXPECT_STREQ("", Install_SelectedName());
    // These are globals, so they go back to the empty state for later tests.
    InstallMax = 0;
    InstallSelect = -1;
}
