// Memory, string and descriptor helpers of the daemon.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "core/util.h"

TEST(IfdString, StrncpyCutsAndTerminates)
{
    char dst[16];
    // Filled with a non-zero byte so that a missing terminator shows: the compare would run on
    // into the x's. Size 8 leaves room for seven characters.
    memset(dst, 'x', sizeof dst);
    ifd_strncpy(dst, "0123456789", 8);
    EXPECT_STREQ(dst, "0123456");
    ifd_strncpy(dst, "abc", 8);
    EXPECT_STREQ(dst, "abc");
    ifd_strncpy(dst, "abcdefg", 8);  // exactly size - 1 fits whole
    EXPECT_STREQ(dst, "abcdefg");
}

TEST(IfdString, StrncatAppendsWhatFits)
{
    struct Case {
        const char* have;
        const char* add;
        size_t size;
        const char* want;
    } cases[] = {
        {"abcdef", "12345", 10, "abcdef123"},
        {"ab", "cd", 10, "abcd"},
        {"abcdefghijk", "z", 10, "abcdefghi"},  // terminated at size - 1 first
        {"", "0123456789", 4, "012"},
    };
    for (const Case& c : cases) {
        // The buffer is larger than any size passed, because one row starts with 11 characters
        // against a size of 10. The size is that of the whole destination, not of the room left:
        // "abcdef" in 10 takes three more characters and the terminator.
        char dst[32];
        strcpy(dst, c.have);
        ifd_strncat(dst, c.add, c.size);
        EXPECT_STREQ(dst, c.want) << c.have << " + " << c.add;
    }
}

TEST(IfdAlloc, CountsBlocksAndZeroFills)
{
    // The counter is shared by the whole process, so the checks compare with its value at the
    // start instead of with 0.
    int before = ifd_get_memalloccnt();
    EXPECT_EQ(ifd_malloc(0), nullptr);
    EXPECT_EQ(ifd_calloc(4, 0), nullptr);
    ifd_free(nullptr);
    EXPECT_EQ(ifd_get_memalloccnt(), before);
    unsigned char* a = (unsigned char*)ifd_malloc(64);
    unsigned char* b = (unsigned char*)ifd_calloc(8, 8);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Blocks from ifd_malloc are zero-filled too, unlike those of plain malloc.
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(a[i] | b[i], 0);
    EXPECT_EQ(ifd_get_memalloccnt(), before + 2);
    ifd_free(a);
    ifd_free(b);
    EXPECT_EQ(ifd_get_memalloccnt(), before);
    EXPECT_EQ(ifd_calloc((size_t)-1, 16), nullptr);  // an impossible size is not waited for
}

TEST(IfdFd, ZeroMeansNoDescriptor)
{
    EXPECT_EQ(ifd_close(0), -1);
    EXPECT_EQ(ifd_fclose(nullptr), -1);
    int t[31];
    for (int& v : t)
        v = 5;
    EXPECT_EQ(search_available_fd(t, 31), -1);
    // Two free slots, the higher one set first, show that the lowest index is returned.
    t[7] = 0;
    t[3] = 0;
    EXPECT_EQ(search_available_fd(t, 31), 3);
    EXPECT_EQ(search_available_fd(nullptr, 31), -1);
}

TEST(IfdFd, ReadSetKeepsMaxFd)
{
    fd_set set;
    FD_ZERO(&set);
    int maxfd = 0;
    fd_set_max_set(0, 5, &maxfd, &set);
    fd_set_max_set(0, 9, &maxfd, &set);
    fd_set_max_set(0, 7, &maxfd, &set);
    EXPECT_EQ(maxfd, 9);
    // Removing the highest descriptor has to search down for the next one still in the set: 7, not
    // simply 9 - 1.
    fd_set_max_set(1, 9, &maxfd, &set);
    EXPECT_EQ(maxfd, 7);
    EXPECT_FALSE(FD_ISSET(9, &set));
    fd_set_max_set(1, 5, &maxfd, &set);  // not the highest: max stays
    EXPECT_EQ(maxfd, 7);
    EXPECT_EQ(fd_set_max_set(0, -1, &maxfd, &set), 0);
    // FD_SETSIZE is the first number an fd_set cannot hold; FD_SET on it would write outside the
    // set. A negative descriptor is merely ignored and returns 0.
    EXPECT_EQ(fd_set_max_set(0, FD_SETSIZE, &maxfd, &set), -1);
    EXPECT_EQ(maxfd, 7);
}

TEST(IfdFd, RemoveSocketClosesAndZeroes)
{
    int sv[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
    fd_set set;
    FD_ZERO(&set);
    FD_SET(sv[0], &set);
    int fd = sv[0];
    EXPECT_EQ(remove_socket(&fd, &set), 0);
    EXPECT_EQ(fd, 0);
    // Only the variable fd was zeroed; sv[0] still holds the old number and can be used to look in
    // the set.
    EXPECT_FALSE(FD_ISSET(sv[0], &set));
    char c = 0;
    EXPECT_EQ(read(sv[1], &c, 1), 0);  // the peer sees the close
    close(sv[1]);
    EXPECT_EQ(remove_socket(nullptr, &set), -1);
}

TEST(IfdFd, GuardKeepsStdDescriptorsOpen)
{
    // The duplicate is needed to put standard input back at the end, or the tests that follow in
    // this process would run without it.
    int saved = dup(0);
    close(0);
    ifd_guard_std_fds();
    EXPECT_NE(fcntl(0, F_GETFD), -1);
    int s = socket(AF_INET, SOCK_STREAM, 0);
    // The kernel hands out the lowest free number, so a new socket above 2 shows that 0, 1 and 2
    // are all taken.
    EXPECT_GT(s, 2);
    close(s);
    dup2(saved, 0);
    close(saved);
}

// Clearing writes only the pages that hold data: the clean pages are made read-only, a write to
// them would fault. Cases: dirt at a page's first and last byte, a block that starts and ends
// inside a page, and a block of all clean pages.
TEST(IfdClearWritten, ZeroesDirtyPagesOnlyAndEverything)
{
    const size_t kPage = 4096, kPages = 6;
    struct Case {
        // The block need not be page-aligned. In the second row it covers offsets 4196 to 16483,
        // and the dirt sits on its first and last byte.
        size_t from, len;
        std::vector<size_t> dirt;  // byte offsets in the mapping
    };
    const std::vector<Case> cases = {
        {0, kPages * kPage, {kPage, 3 * kPage + kPage - 1, 5 * kPage + 17}},
        {kPage + 100, 3 * kPage, {kPage + 100, 4 * kPage + 99}},
        {0, kPages * kPage, {}},
        {kPage + 1, 1, {kPage + 1}},
    };
    for (const Case& c : cases) {
        void* m = mmap(nullptr, kPages * kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                       -1, 0);
        ASSERT_NE(m, MAP_FAILED);
        uint8_t* b = (uint8_t*)m;
        std::vector<bool> dirty(kPages);
        for (size_t d : c.dirt) {
            b[d] = 0xA5;
            dirty[d / kPage] = true;
        }
        // Protection comes after the dirt is written, since a dirty page must stay writable for
        // the clearing. mprotect works on whole pages, hence the flag per page.
        for (size_t p = 0; p < kPages; ++p)
            if (!dirty[p]) {
                ASSERT_EQ(mprotect(b + p * kPage, kPage, PROT_READ), 0);
            }
        ifd_clear_written(b + c.from, c.len);
        // The whole mapping is checked: bytes outside the block were zero from the start, as
        // anonymous memory is, and must still be.
        for (size_t i = 0; i < kPages * kPage; ++i)
            ASSERT_EQ(b[i], 0) << "byte " << i << " of case from " << c.from;
        munmap(m, kPages * kPage);
    }
}
