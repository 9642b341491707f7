// The file calls on the board's places: a planted link is never followed, a FIFO never holds an
// open, and what lies outside the place is left byte for byte as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/boardfs.h"
#include "support/save_faults.h"
#include "support/testroot.h"

namespace {

class BoardFsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.mkdir("/mnt/data/FrameMemory");
        root_.mkdir("/outside");
        for (const char* n : {"a", "b", "c"})
            root_.write(std::string("/outside/") + n, "keep");
    }
    std::string at(const std::string& p) const { return root_.at(p); }
    void link(const std::string& target, const std::string& name) const
    {
        ASSERT_EQ(0, symlink(at(target).c_str(), at(name).c_str()));
    }
    void outsideKept() const
    {
        EXPECT_EQ((std::set<std::string>{"a", "b", "c"}), FolderNames(at("/outside")));
        for (const char* n : {"a", "b", "c"})
            EXPECT_EQ("keep", FileBytes(at(std::string("/outside/") + n)));
    }
    TestRoot root_;
};

TEST_F(BoardFsTest, ClearingAndRemovingNeverDescendThroughALink)
{
    // A link in the folder's own place is refused and left; one inside is removed as the link.
    link("/outside", "/mnt/data/stage");
    EXPECT_EQ(ELOOP, board_clear_folder(at("/mnt/data/stage")));
    outsideKept();

    root_.mkdir("/mnt/data/tree/sub");
    root_.write("/mnt/data/tree/sub/f", "x");
    link("/outside", "/mnt/data/tree/sub/out");
    link("/outside/a", "/mnt/data/tree/file-link");
    EXPECT_EQ(0, board_clear_folder(at("/mnt/data/tree")));
    EXPECT_TRUE(FolderNames(at("/mnt/data/tree")).empty());
    outsideKept();

    // The tree's removal takes a link in its place as the link.
    EXPECT_EQ(0, board_remove_tree(at("/mnt/data/stage")));
    EXPECT_FALSE(root_.exists("/mnt/data/stage"));
    outsideKept();
    EXPECT_EQ(0, board_remove_tree(at("/mnt/data/tree")));
    EXPECT_FALSE(root_.exists("/mnt/data/tree"));
    EXPECT_EQ(0, board_remove_tree(at("/mnt/data/never-there")));

    // A link in place of a folder on the way is never walked through.
    link("/outside", "/mnt/data/via");
    EXPECT_EQ(ELOOP, board_remove(at("/mnt/data/via/a")));
    EXPECT_EQ(ELOOP, board_remove_tree(at("/mnt/data/via/b")));
    EXPECT_EQ(ELOOP, board_rename(at("/mnt/data/via/c"), at("/mnt/data/c")));
    EXPECT_EQ(ENOTDIR, board_rmdir(at("/mnt/data/via")));
    outsideKept();
}

TEST_F(BoardFsTest, ReadsTakePlainFilesOnlyAndAFifoNeverHolds)
{
    root_.write("/mnt/data/plain", "contents");
    std::string got;
    EXPECT_EQ(0, board_read_file(at("/mnt/data/plain"), &got));
    EXPECT_EQ("contents", got);

    ASSERT_EQ(0, mkfifo(at("/mnt/data/fifo").c_str(), 0600));
    EXPECT_EQ(-1, board_open_read(at("/mnt/data/fifo")));
    EXPECT_EQ(EINVAL, errno);
    EXPECT_EQ(EINVAL, board_read_file(at("/mnt/data/fifo"), &got));
    EXPECT_EQ(nullptr, board_fopen_read(at("/mnt/data/fifo")));

    link("/outside/a", "/mnt/data/alink");
    EXPECT_EQ(ELOOP, board_read_file(at("/mnt/data/alink"), &got));
    link("/outside", "/mnt/data/dlink");
    EXPECT_EQ(ELOOP, board_read_file(at("/mnt/data/dlink/a"), &got));
    EXPECT_EQ(EINVAL, board_read_file(at("/mnt/data/FrameMemory"), &got));
    EXPECT_EQ(EFBIG, board_read_file(at("/mnt/data/plain"), &got, 3));
}

TEST_F(BoardFsTest, WritesAndCopiesLandInTheRealFolderOrNowhere)
{
    root_.write("/mnt/data/src", "new");
    // A folder link on the way: the outside file of the copy's name stays.
    link("/outside", "/mnt/data/FrameMemory/SWR1");
    EXPECT_EQ(ELOOP, board_copy_file(at("/mnt/data/src"), at("/mnt/data/FrameMemory/SWR1/a")));
    outsideKept();
    EXPECT_EQ(0, board_copy_file(at("/mnt/data/src"), at("/mnt/data/FrameMemory/copy")));
    EXPECT_EQ("new", FileBytes(at("/mnt/data/FrameMemory/copy")));

    // A truncating write through a link in the file's place truncates nothing.
    root_.mkdir("/var/log2");
    link("/outside/b", "/var/log2/kw4err.log");
    EXPECT_EQ(-1, board_open_write(at("/var/log2/kw4err.log")));
    EXPECT_EQ(ELOOP, errno);
    outsideKept();
    ASSERT_EQ(0, mkfifo(at("/var/log2/fifo").c_str(), 0600));
    // No reader: the open fails at once (ENXIO); with one it would be refused as no plain file.
    EXPECT_EQ(-1, board_open_write(at("/var/log2/fifo")));
    EXPECT_TRUE(errno == ENXIO || errno == EINVAL) << errno;
    root_.write("/var/log2/plain.log", "old old old");
    FILE* f = board_fopen_write(at("/var/log2/plain.log"));
    ASSERT_NE(nullptr, f);
    fputs("new", f);
    fclose(f);
    EXPECT_EQ("new", FileBytes(at("/var/log2/plain.log")));

    // Renames and folders: made and moved inside the place only.
    EXPECT_EQ(0, board_mkdir(at("/mnt/data/made")));
    EXPECT_EQ(0, board_mkdir(at("/mnt/data/made")));
    EXPECT_EQ(EEXIST, board_mkdir(at("/mnt/data/src")));
    EXPECT_EQ(0, board_rename(at("/mnt/data/src"), at("/mnt/data/made/src")));
    EXPECT_EQ("new", FileBytes(at("/mnt/data/made/src")));
    link("/outside", "/mnt/data/made/out");
    EXPECT_EQ(ELOOP, board_mkdir(at("/mnt/data/made/out/x")));
    EXPECT_FALSE(root_.exists("/outside/x"));
    struct stat st;
    EXPECT_EQ(0, board_lstat(at("/mnt/data/made/out"), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

}  // namespace
