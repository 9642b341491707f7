// The setup operation lock file: byte layout and the round trip through the board path.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "pages/syssetup/install.h"
#include "base/setuplock.h"
#include "support/fifo_guard.h"
#include "support/procs.h"
#include "support/testroot.h"
#include "util/log.h"

namespace {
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
    memset(&back, 0x55, sizeof back);
    ASSERT_EQ(0, SetupLock_Read(&back));
    EXPECT_STREQ("1234", back.code);
    EXPECT_EQ(1, back.enabled);
    EXPECT_EQ(2, back.count);
    EXPECT_EQ(0x73110000u, back.locked[0]);
    EXPECT_EQ(0x73310002u, back.locked[1]);
    EXPECT_EQ(0xA1B2C3D4u, back.locked[191]);
}

TEST(SetupLockTest, MissingOrUnwritableFileFails)
{
    TestRoot root;
    SetupLockRecord r = sample();
    EXPECT_EQ(-1, SetupLock_Read(&r));  // no file
    EXPECT_STREQ("1234", r.code);       // left as it was
    EXPECT_EQ(-1, SetupLock_Write(r));  // no /mnt/data folder
}

// A FIFO or a link planted for the lock file: the read neither waits on the FIFO nor follows the
// link; it fails as a missing file does (the caller takes the locked defaults) and logs why.
TEST(SetupLockTest, AFifoOrALinkInTheFilesPlaceIsRefusedAtOnce)
{
    TestRoot root;
    root.mkdir("/var/log2");
    Log_Init("/var/log2/kw4.log", 1000000);
    uint8_t image[SETUPLOCK_FILE_SIZE];
    SetupLock_Encode(sample(), image);
    root.write("/outside/lock", std::string((const char*)image, sizeof image));
    const std::string file = root.at("/mnt/data/.setuplock");
    root.mkdir("/mnt/data");
    for (const char* what : {"fifo", "link"}) {
        unlink(file.c_str());
        if (!strcmp(what, "fifo"))
            ASSERT_EQ(0, mkfifo(file.c_str(), 0600));
        else
            ASSERT_EQ(0, symlink(root.at("/outside/lock").c_str(), file.c_str()));
        SetupLockRecord r;
        memset(&r, 0, sizeof r);
        int got = 0;
        EXPECT_TRUE(ReturnsWithoutBlocking(file, [&] { got = SetupLock_Read(&r); })) << what;
        EXPECT_EQ(-1, got) << what;
        EXPECT_STREQ("", r.code) << what;
    }
    const std::string log = ReadRotatedLog(root.at("/var/log2/kw4.log"));
    size_t lines = 0;
    for (size_t at = log.find(".setuplock: not read"); at != std::string::npos; at = log.find(".setuplock: not read", at + 1))
        ++lines;
    EXPECT_EQ(2u, lines) << log;
    Log_Init(nullptr, 1000000);
}

// The decoder of a file image fills the fields the image holds whole and leaves the rest 0;
// count never reaches past the ids the image holds.
TEST(SetupLockTest, ShortImagesDecodeAsFarAsTheyAreWhole)
{
    uint8_t full[SETUPLOCK_FILE_SIZE];
    SetupLockRecord s = sample();
    s.count = 3;
    s.locked[2] = 0x73210000;
    SetupLock_Encode(s, full);
    struct Case {
        size_t size;
        const char* code;
        int enabled, count;
        uint32_t id0, id2;
    } cases[] = {
        {5, "1234", 0, 0, 0, 0},                      // part of the code only
        {22, "1234", 0, 0, 0, 0},                     // half an enabled word counts as none
        {28, "1234", 1, 0, 0, 0},                     // count 3 but no id in the image
        {28 + 4 * 2 + 2, "1234", 1, 2, 0x73110000, 0},  // two whole ids, half a third
        {SETUPLOCK_FILE_SIZE, "1234", 1, 3, 0x73110000, 0x73210000},
    };
    for (const Case& c : cases) {
        SetupLockRecord r;
        memset(&r, 0x55, sizeof r);
        SetupLock_DecodeShort(full, c.size, &r);
        EXPECT_STREQ(c.code, r.code) << c.size;
        EXPECT_EQ(c.enabled, r.enabled) << c.size;
        EXPECT_EQ(c.count, r.count) << c.size;
        EXPECT_EQ(c.id0, r.locked[0]) << c.size;
        EXPECT_EQ(c.id2, r.locked[2]) << c.size;
        EXPECT_EQ(0u, r.locked[100]) << c.size;
    }
}

// A cut-off file must not read as "lock off": below 796 bytes it counts as no file (record
// untouched); a longer one is read for its record, count held to 0..192.
TEST(SetupLockTest, CutOffFilesReadAsMissingAndLongOnesForTheirRecord)
{
    uint8_t full[SETUPLOCK_FILE_SIZE];
    SetupLockRecord s = sample();
    s.enabled = 0;
    SetupLock_Encode(s, full);
    for (size_t size : {size_t(0), size_t(28), size_t(SETUPLOCK_FILE_SIZE - 1)}) {
        TestRoot root;
        root.write("/mnt/data/.setuplock", std::string((const char*)full, size));
        SetupLockRecord r = sample();
        r.enabled = 7;
        EXPECT_EQ(-1, SetupLock_Read(&r)) << size;
        EXPECT_EQ(7, r.enabled) << size;
    }
    struct {
        int32_t count;
        int read;
    } counts[] = {{193, 192}, {5000, 192}, {-1, 0}, {192, 192}};
    for (auto& c : counts) {
        s.count = c.count;
        SetupLock_Encode(s, full);
        TestRoot root;
        root.write("/mnt/data/.setuplock", std::string((const char*)full, sizeof full) + std::string(1, '\xFF'));
        SetupLockRecord r;
        ASSERT_EQ(0, SetupLock_Read(&r)) << c.count;
        EXPECT_EQ(c.read, r.count) << c.count;
        EXPECT_EQ(0, r.enabled);
        EXPECT_EQ(0xA1B2C3D4u, r.locked[191]);
    }
}

TEST(SetupLockTest, SavedFileIsOwnerOnly)
{
    TestRoot root;
    root.mkdir("/mnt/data");
    root.write("/mnt/data/.setuplock", "old");
    chmod(root.at("/mnt/data/.setuplock").c_str(), 0644);
    ASSERT_EQ(0, SetupLock_Write(sample()));
    struct stat st;
    ASSERT_EQ(0, stat(root.at("/mnt/data/.setuplock").c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 07777);
}

TEST(SetupLockTest, DamagedCodeComesBackTerminatedAndCountIsBounded)
{
    uint8_t b[SETUPLOCK_FILE_SIZE];
    memset(b, 'A', sizeof b);
    SetupLockRecord r;
    SetupLock_Decode(b, &r);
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
    InstallSelect = 2;
    EXPECT_STREQ("", Install_SelectedName());
    InstallMax = 0;
    InstallSelect = -1;
}
