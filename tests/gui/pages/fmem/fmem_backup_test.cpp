// What both frame-memory generations' backup pages share: the local copy a restore puts back
// and the translation rules on bare records.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "pages/fmem/fmem_backup.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

// Paths here are those the program uses. The tests hand them as they stand to FmBackup_CopyFile,
// but pass them through root.at() whenever they call the system themselves.
const std::string kDir = "/mnt/data/FrameMemory/SWR001D001";

// Sorted because readdir gives no promised order and callers compare the whole list. Names that
// begin with a dot are left out, and a folder that can't be opened gives an empty list.
std::vector<std::string> namesIn(const TestRoot& root, const std::string& boardDir)
{
    std::vector<std::string> out;
    if (DIR* d = opendir(root.at(boardDir).c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                out.push_back(e->d_name);
        closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(FmemBackupCopy, CopiesWholeReplacesAnOldCopyAndLeavesNoPrivateFile)
{
    TestRoot root;
    std::string picture(200000, '\0');  // more than one read's worth, NULs included
    // As 7 is odd, the bytes run through all 256 values before they repeat: i = 37 gives 259,
    // stored as 3, and i = 256 gives 0 again. A copy that stopped at a NUL would come out short.
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = (char)(i * 7);
    root.write(kDir + "/FMEM_001.ZFM", picture);
    root.write(kDir + "/Mimg.FMEM_001.ZFM", "an older copy");
    ASSERT_TRUE(FmBackup_CopyFile(kDir + "/FMEM_001.ZFM", kDir + "/Mimg.FMEM_001.ZFM"));
    EXPECT_EQ(ReadFile(root.at(kDir + "/Mimg.FMEM_001.ZFM")), picture);
    // Exactly two names: a working file left beside the copy would show up as a third.
    EXPECT_EQ(namesIn(root, kDir), (std::vector<std::string>{"FMEM_001.ZFM", "Mimg.FMEM_001.ZFM"}));
    struct stat st;
    ASSERT_EQ(stat(root.at(kDir + "/Mimg.FMEM_001.ZFM").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u) << "the transfer engine reads it like any backup file";
}

TEST(FmemBackupCopy, AFailedCopyLeavesNothingBehind)
{
    TestRoot root;
    root.write(kDir + "/FMEM_001.ZFM", "picture");
    // The two failures come from opposite ends: here the folder exists and the source doesn't, in
    // the next call the source exists and the destination's folder doesn't.
    EXPECT_FALSE(FmBackup_CopyFile(kDir + "/FMEM_009.ZFM", kDir + "/Mimg.FMEM_009.ZFM")) << "no source";
    EXPECT_FALSE(FmBackup_CopyFile(kDir + "/FMEM_001.ZFM", kDir + "/gone/Mimg.FMEM_001.ZFM")) << "no folder";
    EXPECT_EQ(namesIn(root, kDir), (std::vector<std::string>{"FMEM_001.ZFM"}));
}

TEST(FmemBackupCopy, ALinkAtTheCopysNameIsReplacedNotFollowed)
{
    TestRoot root;
    root.write(kDir + "/FMEM_001.ZFM", "picture");
    root.write("/etc/keep", "outside");
    ASSERT_EQ(symlink(root.at("/etc/keep").c_str(), root.at(kDir + "/Mimg.FMEM_001.ZFM").c_str()), 0);
    ASSERT_TRUE(FmBackup_CopyFile(kDir + "/FMEM_001.ZFM", kDir + "/Mimg.FMEM_001.ZFM"));
    EXPECT_EQ(ReadFile(root.at("/etc/keep")), "outside");
    struct stat st;
    // lstat looks at the name itself. stat would follow a link left in place and report a regular
    // file either way.
    ASSERT_EQ(lstat(root.at(kDir + "/Mimg.FMEM_001.ZFM").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(ReadFile(root.at(kDir + "/Mimg.FMEM_001.ZFM")), "picture");
}

// The backup folder a link to an outside folder: the copy neither reads nor writes through it,
// and an outside file of the copy's name keeps its bytes.
TEST(FmemBackupCopy, AFolderLinkOnTheDataDiskIsNotFollowed)
{
    // In the first case both ends lie behind the link. In the second the source is in a real
    // folder, so the refusal can only come from the destination.
    const struct {
        const char* what;
        std::string from;
    } cases[] = {
        {"source in the linked folder", kDir + "/FMEM_001.ZFM"},
        {"source in a folder of its own", "/mnt/data/FrameMemory/SWR002D001/FMEM_001.ZFM"},
    };
    for (const auto& c : cases) {
        // Each case gets its own root, since symlink fails on a name that already exists.
        TestRoot root;
        root.write("/outside/FMEM_001.ZFM", "picture");
        root.write("/outside/Mimg.FMEM_001.ZFM", "outside");
        root.write("/mnt/data/FrameMemory/SWR002D001/FMEM_001.ZFM", "picture");
        ASSERT_EQ(symlink(root.at("/outside").c_str(), root.at(kDir).c_str()), 0);
        EXPECT_FALSE(FmBackup_CopyFile(c.from, kDir + "/Mimg.FMEM_001.ZFM")) << c.what;
        EXPECT_EQ(ReadFile(root.at("/outside/Mimg.FMEM_001.ZFM")), "outside") << c.what;
        EXPECT_EQ(namesIn(root, "/outside"), (std::vector<std::string>{"FMEM_001.ZFM", "Mimg.FMEM_001.ZFM"}))
            << c.what;
    }
}

// The bare rules set only the entries of the files put back; what the caller set stays.
TEST(FmemBackupRules, BareRulesTouchOnlyTheRestoredEntries)
{
    enum { N = 6 };
    std::vector<uint8_t> r1(FMCTRL_RECORD * N, 0), r2(FMCTRL_RECORD * N, 0);
    // Puts the name at the start of record i and the stored flag at offset FMCTRL_NAME. The name's
    // end isn't written: it relies on the zeros the vectors were filled with.
    auto put = [](std::vector<uint8_t>& r, int i, const char* name, int stored) {
        memcpy(&r[FMCTRL_RECORD * i], name, strlen(name));
        r[FMCTRL_RECORD * i + FMCTRL_NAME] = (uint8_t)stored;
    };
    put(r1, 0, "Ma", 1);
    put(r1, 2, "Mb", 1);
    put(r1, 3, "Mb", 1);  // a second Mb: the second switcher's Mb goes to the first one
    put(r1, 4, "Mc", 0);
    put(r2, 1, "Mb", 1);
    put(r2, 5, "Mc", 1);
    // 77 is no index into the six records, so an entry still at 77 was not written.
    std::vector<uint32_t> t1(N, 77), t2(N, 77);
    // Ma is stored on the first switcher only, so t1[0] stays 77. Mb is on both: its two records
    // on the first get their own indexes, 2 and 3, while t2[1] gets 2, the first match.
    FmRestore_MarkDual(r1.data(), r2.data(), N, t1.data(), t2.data());
    EXPECT_EQ(t1, (std::vector<uint32_t>{77, 77, 2, 3, 77, 77}));
    EXPECT_EQ(t2, (std::vector<uint32_t>{77, 2, 77, 77, 77, 77})) << "Mc is not stored on the first";
    std::vector<uint32_t> s(N, 77);
    // With one switcher no partner is needed: stored records 0, 2 and 3 get their own index, Ma
    // included, and Mc at 4 is skipped because its flag is 0.
    FmRestore_MarkSingle(r1.data(), N, s.data(), FM_BACKUP_LOG, "");
    EXPECT_EQ(s, (std::vector<uint32_t>{0, 77, 2, 3, 77, 77}));
}

}  // namespace
