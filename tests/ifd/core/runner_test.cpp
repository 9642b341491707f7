// The process runner: splitting, limits, redirection, streams and time-outs, against the
// stand-in tools of a temporary root.
#include "core/runner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "core/log.h"
#include "support/testroot.h"

namespace {

// A file that is missing or can't be opened reads as an empty string, so comparing the result with
// expected text also fails when nothing was written.
std::string slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Takes a wait status, not an exit code. A child ended by a signal gives -1000, which can't be
// mistaken for a real exit code of 0 to 255.
int exit_code(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1000; }

bool sigchld_blocked()
{
    // With a null new set sigprocmask changes nothing and only reports the current mask.
    sigset_t cur;
    sigprocmask(SIG_BLOCK, nullptr, &cur);
    return sigismember(&cur, SIGCHLD) == 1;
}

TEST(IfdRunner, QuotedWordsAreOneArgument)
{
    TestRoot root;
    root.installTool("/sbin/tool");
    int st = ifd_system("/sbin/tool -a \"x y\" z");
    EXPECT_EQ(exit_code(st), 0);
    ASSERT_EQ(root.calls().size(), 1u);
    EXPECT_EQ(root.calls()[0], "tool -a x y z");
    // The recorded line joins with blanks; the vector itself is checked through the answer.
    root.answer("tool", 3);
    EXPECT_EQ(exit_code(ifd_system("/sbin/tool")), 3);
    EXPECT_FALSE(sigchld_blocked());
}

TEST(IfdRunner, LineLimitAndMissingProgram)
{
    TestRoot root;
    root.installTool("/sbin/tool");
    std::string line = "/sbin/tool ";
    // "/sbin/tool " is 11 characters, so 244 letters bring the line to exactly 255, the longest
    // one accepted.
    line += std::string(255 - line.size(), 'a');
    ASSERT_EQ(line.size(), 255u);
    EXPECT_EQ(exit_code(ifd_system(line.c_str())), 0);
    line += "a";  // 256 characters: refused in the child
    EXPECT_EQ(exit_code(ifd_system(line.c_str())), 255);
    // Still the one call from the 255-character line: the longer line never reached the tool.
    EXPECT_EQ(root.calls().size(), 1u);
    EXPECT_EQ(exit_code(ifd_system("/sbin/missing")), 255);
    EXPECT_EQ(ifd_system(nullptr), -1);
    EXPECT_EQ(ifd_exec(nullptr), -1);
    // The line still holds 256 characters; called directly, the refusal is a plain -1 instead of a
    // child's exit code 255.
    EXPECT_EQ(ifd_exec(line.c_str()), -1);
}

TEST(IfdRunner, ArgumentVectorIsNotSplit)
{
    TestRoot root;
    root.installTool("/usr/local/sbin/rintav");
    const char* argv[] = {"/usr/local/sbin/rintav", "a b", "\"c\"", nullptr};
    EXPECT_EQ(exit_code(ifd_run_argv(argv, -1, 0)), 0);
    ASSERT_EQ(root.calls().size(), 1u);
    // The record joins with blanks, so "a b" alone would look the same if split. The quotes kept
    // around c show that the words were passed on unparsed.
    EXPECT_EQ(root.calls()[0], "rintav a b \"c\"");
    EXPECT_EQ(ifd_run_argv(nullptr, -1, 0), -1);
}

TEST(IfdRunner, RedirectWritesTheOutput)
{
    TestRoot root;
    root.installTool("/sbin/tool");
    root.mkdir("/tmp");
    root.answer("tool", 0, "one\ntwo\n");
    EXPECT_EQ(ifd_system_and_redirect("/sbin/tool", "/tmp/out.txt"), 0);
    EXPECT_EQ(slurp(root.at("/tmp/out.txt")), "one\ntwo\n");
    root.answer("tool", 2, "partial\n");
    EXPECT_NE(ifd_system_and_redirect_with_timeout("/sbin/tool", "/tmp/out.txt", 10), 0);
    // A failing tool's output is kept, and it replaces the earlier text instead of being appended
    // to it.
    EXPECT_EQ(slurp(root.at("/tmp/out.txt")), "partial\n");
    EXPECT_EQ(ifd_system_and_redirect(nullptr, "/tmp/out.txt"), -1);
    EXPECT_EQ(ifd_system_and_redirect("/sbin/tool", nullptr), -1);
    EXPECT_EQ(ifd_system_and_redirect("/sbin/tool", "/no/such/dir/out"), -1);
}

// A link in place of the output file is never written through; the daemon log says so.
TEST(IfdRunner, RedirectNeverWritesThroughALinkInTheFilesPlace)
{
    TestRoot root;
    root.layOutBoard();
    root.installTool("/sbin/tool");
    root.mkdir("/tmp");
    root.answer("tool", 0, "one\n");
    root.write("/etc/victim", "secret\n");
    root.mkdir("/etc/victimdir");
    log_initialize();
    // The link points in turn to a file, a directory and a name that doesn't exist. Following it
    // would overwrite the first, might put a file into the second, or would create the third.
    for (const char* target : {"/etc/victim", "/etc/victimdir", "/etc/nothing"}) {
        SCOPED_TRACE(target);
        ASSERT_EQ(symlink(root.at(target).c_str(), root.at("/tmp/out.txt").c_str()), 0);
        EXPECT_EQ(ifd_system_and_redirect("/sbin/tool", "/tmp/out.txt"), -1);
        EXPECT_EQ(slurp(root.at("/etc/victim")), "secret\n");
        EXPECT_FALSE(root.exists("/etc/victimdir/out.txt"));
        EXPECT_FALSE(root.exists("/etc/nothing"));
        // Frees the name for the next round, where symlink would otherwise fail, and after the
        // last round for the plain write below.
        unlink(root.at("/tmp/out.txt").c_str());
    }
    const std::string log = slurp(root.at("/var/log2/Tessind.log"));
    const std::string line = "ifd_system_and_redirect : [" + root.at("/tmp/out.txt") + "] is a link; nothing written through it.";
    size_t n = 0;
    // Three refused targets must leave three lines, one for each attempt.
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        ++n;
    EXPECT_EQ(n, 3u) << log;
    // The file itself is written again, owner-only as before.
    EXPECT_EQ(ifd_system_and_redirect("/sbin/tool", "/tmp/out.txt"), 0);
    EXPECT_EQ(slurp(root.at("/tmp/out.txt")), "one\n");
    struct stat st;
    ASSERT_EQ(stat(root.at("/tmp/out.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(IfdRunner, StreamsReadTheChildAndGiveTheSignalsBack)
{
    TestRoot root;
    root.installTool("/sbin/tool");
    root.mkdir("/tmp");
    root.answer("tool", 0, "hello\n");
    FILE* fp = ifd_popen("/sbin/tool", "r");
    ASSERT_NE(fp, nullptr);
    // SIGCHLD stays blocked for as long as the stream is open, and ifd_pclose gives it back. A
    // plain fclose would neither restore the mask nor collect the child.
    EXPECT_TRUE(sigchld_blocked());
    char buf[64] = {};
    ASSERT_NE(fgets(buf, sizeof buf, fp), nullptr);
    EXPECT_STREQ(buf, "hello\n");
    EXPECT_EQ(exit_code(ifd_pclose(fp)), 0);
    EXPECT_FALSE(sigchld_blocked());

    errno = 0;
    EXPECT_EQ(ifd_popen("/sbin/tool", "rw"), nullptr);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(ifd_popen(nullptr, "r"), nullptr);
    FILE* other = fopen(root.at("/tmp/x").c_str(), "w");
    ASSERT_NE(other, nullptr);
    // The refused stream must stay open, because the test closes it itself right after.
    EXPECT_EQ(ifd_pclose(other), -1);  // not one of the runner's streams
    fclose(other);
}

TEST(IfdRunner, TimeOutKillsTheChild)
{
    TestRoot root;
    root.installTool("/sbin/tool");
    root.mkdir("/tmp");
    root.write("/.standin/tool", "0 30\nlate\n");  // answers only after 30 s
    EXPECT_EQ(ifd_system_with_timeout("/sbin/tool", 1), -1);
    EXPECT_FALSE(sigchld_blocked());
    const char* argv[] = {"/sbin/tool", nullptr};
    EXPECT_EQ(ifd_run_argv(argv, -1, 1), -1);
    EXPECT_EQ(ifd_system_and_redirect_with_timeout("/sbin/tool", "/tmp/o", 1), -1);

    FILE* fp = ifd_popen_with_timeout("/sbin/tool", "r", 1);
    ASSERT_NE(fp, nullptr);
    char buf[64];
    EXPECT_EQ(fgets(buf, sizeof buf, fp), nullptr);  // the alarm ends the read
    // The close is still needed after a time-out: the mask must be restored and the child
    // collected.
    EXPECT_EQ(ifd_pclose_with_timeout(fp), -1);
    EXPECT_FALSE(sigchld_blocked());
    // No child is left behind.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(IfdRunner, OpenMaxIsPositive) { EXPECT_GT(ifd_open_max(), 0); }

}  // namespace
