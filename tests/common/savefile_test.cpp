// Files replaced whole or not at all: every failure keeps the old file byte for byte and leaves
// nothing behind in its folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "common/savefile.h"
#include "support/save_faults.h"
#include "support/testroot.h"

namespace {

// Fixture holding one existing file, reg.txt, in a folder of its own. A test replaces or fails to
// replace it and then checks three things: the bytes, the mode, and the folder's list of names,
// where a private file left over by a save would show up.
class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.mkdir("/data");
        root_.write("/data/reg.txt", old_);
        // 0640 differs from the 0644 a new file gets under umask 022, so a save that forgot to
        // carry the old mode over is noticed.
        chmod(file().c_str(), 0640);
    }
    std::string dir() const { return root_.at("/data"); }
    std::string file() const { return root_.at("/data/reg.txt"); }
    // Uses lstat, so a link is reported as a link and not as what it points to. A missing path
    // gives 0, which is neither S_ISLNK nor S_ISREG, so the type checks fail on it as well.
    static mode_t modeOf(const std::string& path)
    {
        struct stat st;
        return lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
    }
    // The contents that a failed save must not reach the disk with: well past the size limit.
    const std::string new_ = std::string(20000, 'n') + "\n";
    const std::string old_ = "old contents\nsecond line\n";
    TestRoot root_;
};

TEST_F(SaveFileTest, ReplacesWholeKeepingTheModeAndGivesANewFileTheUsualMode)
{
    EXPECT_EQ(0, save_file_replace(file(), new_.data(), new_.size()));
    EXPECT_EQ(new_, FileBytes(file()));
    // Masking with 07777 drops the file type bits and leaves the permissions to compare.
    EXPECT_EQ(0640u, modeOf(file()) & 07777);
    EXPECT_EQ(std::set<std::string>{"reg.txt"}, FolderNames(dir()));

    // The umask belongs to the whole process and decides a new file's mode: 0666 with 022 taken
    // away is 0644. It is pinned here so the result does not hang on the caller's shell, and put
    // back after the commit.
    const mode_t mask = umask(022);
    SaveFile fresh(root_.at("/data/new.txt"));
    ASSERT_TRUE(fresh.ok());
    ASSERT_NE(nullptr, fresh.stream());
    fprintf(fresh.stream(), "%s,%d\n", "a", 1);
    EXPECT_TRUE(fresh.commit());
    umask(mask);
    EXPECT_EQ("a,1\n", FileBytes(root_.at("/data/new.txt")));
    EXPECT_EQ(0644u, modeOf(root_.at("/data/new.txt")) & 07777);
}

TEST_F(SaveFileTest, EveryFailureKeepsTheOldFileAndLeavesNothingBehind)
{
    struct Case {
        const char* name;
        // The steps are made to fail one by one with the error in err, which the save must hand
        // back unchanged. The disk-full rows expect EFBIG, the error of a write past the file size
        // limit, and not ENOSPC.
        int step;  // a SaveFile::Step made to fail, -1: the disk fills up
        bool stream;
        int err;
    } cases[] = {
        {"disk full, plain writes", -1, false, EFBIG},
        {"disk full, buffered writes", -1, true, EFBIG},
        {"no room for the private file", SaveFile::STEP_OPEN, false, ENOSPC},
        {"write", SaveFile::STEP_WRITE, false, EIO},
        {"flush", SaveFile::STEP_FLUSH, true, ENOSPC},
        {"sync", SaveFile::STEP_SYNC, false, EIO},
        {"close", SaveFile::STEP_CLOSE, true, EDQUOT},
        {"rename", SaveFile::STEP_RENAME, false, EXDEV},
    };
    for (const Case& c : cases) {
        // With step -1 the limit is 4096 bytes and new_ has 20001, so the write breaks off
        // partway. The other rows run without a limit, so only the injected step can fail.
        DiskFullAfter full(c.step < 0 ? 4096 : RLIM_INFINITY);
        SaveFailsAt fails(c.step < 0 ? SaveFile::STEP_OPEN : SaveFile::Step(c.step), c.step < 0 ? 0 : c.err);
        SaveFile save(file());
        // The results of the writes are ignored on purpose: buffered text may meet its error only
        // when it is flushed, and a save that is not ok() still gets its write() call. Whatever
        // went wrong earlier, commit() has to report it.
        if (save.ok() && c.stream)
            fputs(new_.c_str(), save.stream());
        else
            save.write(new_.data(), new_.size());
        EXPECT_FALSE(save.commit()) << c.name;
        EXPECT_EQ(c.err, save.error()) << c.name;
        EXPECT_EQ(old_, FileBytes(file())) << c.name;
        // The save object is still alive here, so the failed commit itself must have removed the
        // private file; the destructor cannot be what tidied up.
        EXPECT_EQ(std::set<std::string>{"reg.txt"}, FolderNames(dir())) << c.name;
    }
}

TEST_F(SaveFileTest, AFolderThatCannotTakeAFileFailsTheSave)
{
    // Stands in for a read-only folder (tests may run as root, for whom modes do not hold).
    root_.write("/flat", "a file, not a folder");
    EXPECT_EQ(ENOTDIR, save_file_replace(root_.at("/flat/reg.txt"), "x", 1));
    // A missing folder is an error for the caller and is not created on the way.
    EXPECT_EQ(ENOENT, save_file_replace(root_.at("/missing/reg.txt"), "x", 1));
    EXPECT_EQ("a file, not a folder", FileBytes(root_.at("/flat")));
}

TEST_F(SaveFileTest, AnUncommittedSaveIsGivenUp)
{
    {
        // Leaving the block without commit() runs the destructor, which must drop the partial
        // contents. The second save gives up through abandon(), after which commit() returns
        // false; the checks at the end cover both.
        SaveFile save(file());
        save.write("partial", 7);
    }
    SaveFile given(file());
    given.write("partial", 7);
    given.abandon();
    EXPECT_FALSE(given.commit());
    EXPECT_EQ(old_, FileBytes(file()));
    EXPECT_EQ(std::set<std::string>{"reg.txt"}, FolderNames(dir()));
}

TEST_F(SaveFileTest, ALinkInTheFilesPlaceIsRefusedOrReplacedAsAsked)
{
    root_.write("/data/target.txt", "target\n");
    const std::string link = root_.at("/data/link.txt");
    ASSERT_EQ(0, symlink(root_.at("/data/target.txt").c_str(), link.c_str()));

    EXPECT_EQ(ELOOP, save_file_replace(link, "refused\n", 8));
    EXPECT_EQ("target\n", FileBytes(root_.at("/data/target.txt")));
    EXPECT_TRUE(S_ISLNK(modeOf(link)));
    EXPECT_EQ((std::set<std::string>{"link.txt", "reg.txt", "target.txt"}), FolderNames(dir()));

    // With kReplaceLink the link itself gives way to a plain file, and its target keeps its
    // contents.
    EXPECT_EQ(0, save_file_replace(link, "replaced\n", 9, SaveFile::kReplaceLink));
    EXPECT_EQ("target\n", FileBytes(root_.at("/data/target.txt")));
    EXPECT_TRUE(S_ISREG(modeOf(link)));
    EXPECT_EQ("replaced\n", FileBytes(link));
    EXPECT_EQ((std::set<std::string>{"link.txt", "reg.txt", "target.txt"}), FolderNames(dir()));
}

TEST_F(SaveFileTest, ALinkPutInTheFilesPlaceWhileItIsWrittenIsRefused)
{
    root_.write("/data/target.txt", "target\n");
    // reg.txt is still a plain file when the save begins, so a check made only at the start would
    // miss the link. The refusal has to come from commit().
    SaveFile save(file());
    ASSERT_TRUE(save.write("late\n", 5));
    ASSERT_EQ(0, unlink(file().c_str()));
    ASSERT_EQ(0, symlink(root_.at("/data/target.txt").c_str(), file().c_str()));
    EXPECT_FALSE(save.commit());
    EXPECT_EQ(ELOOP, save.error());
    EXPECT_EQ("target\n", FileBytes(root_.at("/data/target.txt")));
    EXPECT_TRUE(S_ISLNK(modeOf(file())));
    EXPECT_EQ((std::set<std::string>{"reg.txt", "target.txt"}), FolderNames(dir()));
}

// Below a medium's root (the data disk, a USB medium, the NFS share) a save refuses a link in
// place of the file or of any folder on the way, wherever it points: nothing anywhere is
// written, nothing left behind.
TEST_F(SaveFileTest, BelowAMediumNoLinkOnTheWayIsFollowed)
{
    // One link planted below the medium, and the path then saved. The last row plants none and
    // climbs out with "..": from /mnt/usb/KEY1/dir/sub five steps up reach the test root, so the
    // path names /outside/reg.txt.
    struct Case {
        const char* name;
        const char* link;    // path below the medium replaced by a link ...
        const char* points;  // ... to this board path ("@" is the medium)
        const char* save;    // path below the medium saved
        int err;
    } cases[] = {
        {"the file, to a file outside", "/dir/sub/reg.txt", "/outside/reg.txt", "/dir/sub/reg.txt", ELOOP},
        {"the file, to no file yet", "/dir/sub/reg.txt", "/outside/new.txt", "/dir/sub/reg.txt", ELOOP},
        {"its folder, to a folder outside", "/dir/sub", "/outside", "/dir/sub/reg.txt", ELOOP},
        {"a folder further up", "/dir", "/outside", "/dir/sub/reg.txt", ELOOP},
        {"its folder, to a folder on the medium", "/dir/sub", "@/other", "/dir/sub/reg.txt", ELOOP},
        {"a new file's folder", "/dir/sub", "/outside", "/dir/sub/fresh.txt", ELOOP},
        {"none, but the path climbs out", nullptr, nullptr, "/dir/sub/../../../../../outside/reg.txt", EINVAL},
    };
    for (const std::string medium : {"/mnt/data", "/mnt/usb/KEY1", "/var/nfs"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(medium + ": " + c.name);
            // A fresh root for each case, since a link planted by one row would change the next.
            TestRoot root;
            // /outside/sub/reg.txt is there so that a link in place of /dir leads to an existing
            // file, which a save that followed it would overwrite.
            for (const std::string d : {medium + "/dir/sub", medium + "/other", std::string("/outside/sub")})
                root.write(d + "/reg.txt", "kept in " + d + "\n");
            root.write("/outside/reg.txt", "kept outside\n");
            if (c.link) {
                std::string points = c.points;
                if (points[0] == '@')
                    points = medium + points.substr(1);
                // symlink() fails on a name that is taken, so the file or the whole folder goes
                // first.
                std::filesystem::remove_all(root.at(medium + c.link));
                ASSERT_EQ(0, symlink(root.at(points).c_str(), root.at(medium + c.link).c_str()));
            }
            // Taken after the link is planted, so any difference later comes from the save alone.
            // It spans the whole root, so a file newly made through the dangling link to
            // /outside/new.txt would show too.
            const auto before = TreeSnapshot(root.path());
            EXPECT_EQ(c.err, save_file_replace(root.at(medium + c.save), new_.data(), new_.size()));
            EXPECT_EQ(before, TreeSnapshot(root.path()));
        }
    }
}

TEST_F(SaveFileTest, BelowTheDataDiskASaveStaysInTheFolderItOpened)
{
    root_.write("/mnt/data/dir/reg.txt", old_);
    chmod(root_.at("/mnt/data/dir/reg.txt").c_str(), 0600);
    // The doubled slash counts as one separator and is no reason to refuse the path.
    EXPECT_EQ(0, save_file_replace(root_.at("/mnt/data/dir//reg.txt"), "first\n", 6));
    EXPECT_EQ("first\n", FileBytes(root_.at("/mnt/data/dir/reg.txt")));
    EXPECT_EQ(0600u, modeOf(root_.at("/mnt/data/dir/reg.txt")) & 07777);

    // The folder is moved and a link to one outside put in its place while the save runs: the
    // new file still lands in the real folder, the outside is untouched.
    root_.write("/outside/reg.txt", "kept outside\n");
    SaveFile save(root_.at("/mnt/data/dir/reg.txt"));
    ASSERT_TRUE(save.write("second\n", 7));
    ASSERT_EQ(0, rename(root_.at("/mnt/data/dir").c_str(), root_.at("/mnt/data/moved").c_str()));
    ASSERT_EQ(0, symlink(root_.at("/outside").c_str(), root_.at("/mnt/data/dir").c_str()));
    // The path now leads through a link, yet the commit succeeds, because the save keeps to the
    // folder it opened at the start, wherever that has been moved.
    EXPECT_TRUE(save.commit());
    EXPECT_EQ("second\n", FileBytes(root_.at("/mnt/data/moved/reg.txt")));
    EXPECT_EQ(std::set<std::string>{"reg.txt"}, FolderNames(root_.at("/mnt/data/moved")));
    EXPECT_EQ("kept outside\n", FileBytes(root_.at("/outside/reg.txt")));
    EXPECT_EQ(std::set<std::string>{"reg.txt"}, FolderNames(root_.at("/outside")));
}

// The counterpart of the tests below a medium: /var/linked is under none of them, so a folder link
// on the way is allowed there and the file behind it is replaced.
TEST_F(SaveFileTest, OutsideTheDataDiskAFolderLinkIsStillFollowed)
{
    root_.write("/var/real/reg.txt", old_);
    ASSERT_EQ(0, symlink(root_.at("/var/real").c_str(), root_.at("/var/linked").c_str()));
    EXPECT_EQ(0, save_file_replace(root_.at("/var/linked/reg.txt"), "through\n", 8));
    EXPECT_EQ("through\n", FileBytes(root_.at("/var/real/reg.txt")));
    EXPECT_EQ(std::set<std::string>{"reg.txt"}, FolderNames(root_.at("/var/real")));
}

}  // namespace
