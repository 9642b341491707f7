// The command runner (argument vectors, no shell, board paths below the root), its pipes, and
// the string helpers.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "support/procs.h"
#include "support/testroot.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/runner.h"

namespace {

// Runs qlx_splitargs and copies the words into strings while buf and argv still exist. A refused
// line gives an empty vector, the same as an empty line, so refusals are tested on the return
// value directly.
std::vector<std::string> split(const char* line)
{
    char buf[QLX_CMDLINE_MAX + 1];
    char* argv[QLX_ARGV_MAX];
    int n = qlx_splitargs(line, buf, argv);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back(argv[i]);
    // The slot after the last word must be null, because the exec calls find the end of the vector
    // by it.
    EXPECT_EQ(n < 0 ? nullptr : argv[n], nullptr);
    return out;
}

// The runner returns a raw wait status, in which the exit code is packed. A child that did not
// exit normally gives -1000, which no exit code from 0 to 255 can equal.
int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1000; }

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Installs a SIGINT handler of the test's own for its lifetime; restored() tells whether the
// runner gave the caller's settings back (that handler, SIGCHLD not blocked).
class OwnSigint {
public:
    OwnSigint()
    {
        struct sigaction mine;
        memset(&mine, 0, sizeof mine);
        mine.sa_handler = handler;
        sigemptyset(&mine.sa_mask);
        sigaction(SIGINT, &mine, &old_);
    }
    // Runs even when a failed ASSERT leaves the test early, so the handler does not leak into
    // later tests.
    ~OwnSigint() { sigaction(SIGINT, &old_, nullptr); }
    bool restored() const
    {
        struct sigaction now;
        sigaction(SIGINT, nullptr, &now);
        sigset_t mask;
        // With a null new set, sigprocmask changes nothing and only reports the current mask.
        sigprocmask(SIG_SETMASK, nullptr, &mask);
        return now.sa_handler == handler && !sigismember(&mask, SIGCHLD);
    }

private:
    // Does nothing when called; its address is what restored() looks for.
    static void handler(int) {}
    struct sigaction old_;
};

}  // namespace

TEST(Runner, SplitsLinesIntoArgumentVectors)
{
    using V = std::vector<std::string>;
    // Blanks and tabs separate words and double quotes join them. Empty quotes still make an
    // argument, and an open quote runs to the end of the line. Characters special to a shell are
    // ordinary text.
    struct Case {
        const char* line;
        V args;
    } cases[] = {
        {"/bin/mkdir -p /mnt/data/log", {"/bin/mkdir", "-p", "/mnt/data/log"}},
        {"  /bin/rm\t-f   /var/tmp/x  ", {"/bin/rm", "-f", "/var/tmp/x"}},
        {"/bin/grep \"Recovery\" /proc/cmdline", {"/bin/grep", "Recovery", "/proc/cmdline"}},
        {"/bin/cp \"/mnt/usb/my file.dat\" /mnt/data/",
         {"/bin/cp", "/mnt/usb/my file.dat", "/mnt/data/"}},
        {"/bin/echo \"a b\"tail next", {"/bin/echo", "a b", "next"}},  // after the quote: dropped
        {"/bin/echo \"unclosed rest of line", {"/bin/echo", "unclosed rest of line"}},
        {"/bin/echo \"\" x", {"/bin/echo", "", "x"}},
        {"/bin/echo a;b $(reboot) `halt` >out |x", {"/bin/echo", "a;b", "$(reboot)", "`halt`", ">out", "|x"}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(split(c.line), c.args) << c.line;
}

TEST(Runner, RefusesNullAndOverlongLines)
{
    char buf[QLX_CMDLINE_MAX + 1];
    char* argv[QLX_ARGV_MAX];
    EXPECT_EQ(qlx_splitargs(nullptr, buf, argv), -1);
    // "/bin/x " is 7 characters, so 248 more make exactly 255, the longest line accepted. One more
    // character gives 256 and is refused.
    std::string l255 = "/bin/x " + std::string(255 - 7, 'a');
    ASSERT_EQ(l255.size(), 255u);
    EXPECT_EQ(qlx_splitargs(l255.c_str(), buf, argv), 2);
    std::string l256 = l255 + "a";
    EXPECT_EQ(qlx_splitargs(l256.c_str(), buf, argv), -1);
    // qlx_exec returns (rather than replacing this test) for every line it refuses.
    EXPECT_EQ(qlx_exec(nullptr), -1);
    EXPECT_EQ(qlx_exec(l256.c_str()), -1);
    EXPECT_EQ(qlx_exec(""), -1);
    // Null is refused with a plain -1 and not with a wait status, so exitCode is not used here.
    EXPECT_EQ(qlx_system(nullptr), -1);
}

TEST(Runner, RunsTheBoardToolBelowTheRootWithTheCommandAsWritten)
{
    TestRoot root;
    root.installTool("/bin/mkdir");
    EXPECT_EQ(qlx_system("/bin/mkdir -p /mnt/data/log"), 0);
    EXPECT_TRUE(root.exists("/mnt/data/log"));
    EXPECT_EQ(root.calls(), std::vector<std::string>{"/bin/mkdir -p /mnt/data/log"});
}

TEST(Runner, PassesShellCharactersLiterally)
{
    TestRoot root;
    root.installTool("/usr/bin/tool");
    // The tool named in the injected parts is really there, so if a shell read the lines the files
    // would appear and the test would notice.
    root.installTool("/bin/touch");
    root.mkdir("/tmp");
    const char* lines[] = {
        "/usr/bin/tool a; /bin/touch /tmp/semi",
        "/usr/bin/tool $(/bin/touch /tmp/subst)",
        "/usr/bin/tool `/bin/touch /tmp/tick`",
        "/usr/bin/tool x && /bin/touch /tmp/and",
        "/usr/bin/tool x | /bin/touch /tmp/pipe",
        "/usr/bin/tool > /tmp/redirected",
        "/usr/bin/tool $HOME *",
    };
    for (const char* l : lines)
        EXPECT_EQ(qlx_system(l), 0) << l;
    // One call a line, to the first program only, every word handed over as it stands.
    EXPECT_EQ(root.calls(), std::vector<std::string>(std::begin(lines), std::end(lines)));
    // The name with the closing bracket is what touch would create if it were given the last word
    // of the second line literally.
    for (const char* f : {"/tmp/semi", "/tmp/subst", "/tmp/tick", "/tmp/and", "/tmp/pipe",
                          "/tmp/redirected", "/tmp/subst)"})
        EXPECT_FALSE(root.exists(f)) << f;
}

TEST(Runner, ReturnsTheWaitStatusOfTheTool)
{
    TestRoot root;
    root.installTool("/sbin/hwclock");
    root.answer("hwclock", 7);
    EXPECT_EQ(exitCode(qlx_system("/sbin/hwclock --systohc")), 7);
    root.answer("hwclock", 0);
    EXPECT_EQ(qlx_system("/sbin/hwclock"), 0);
}

// The clock stand-in prints the clock only when asked to read it.
TEST(Runner, ClockStandInPrintsOnlyWhenReading)
{
    TestRoot root;
    root.installTool("/sbin/hwclock");
    root.mkdir("/tmp");
    const struct {
        const char* line;
        bool prints;
    } cases[] = {{"/sbin/hwclock --show", true}, {"/sbin/hwclock", true}, {"/sbin/hwclock --systohc", false},
                 {"/sbin/hwclock --hctosys", false}};
    for (const auto& c : cases) {
        ASSERT_EQ(qlx_system_and_redirect(c.line, "/tmp/clock.out"), 0) << c.line;
        const std::string out = ReadFile(root.at("/tmp/clock.out"));
        // Only the fixed tail of the clock line is looked for, because the date before it varies.
        EXPECT_EQ(out.find(" UTC  -0.000000 seconds\n") != std::string::npos, c.prints) << c.line << ": " << out;
    }
}

TEST(Runner, LineOf255CharactersRunsAnd256IsRefused)
{
    TestRoot root;
    root.installTool("/usr/bin/tool");
    // "/usr/bin/tool " takes 14 characters, which leaves 241 for the argument.
    std::string l255 = "/usr/bin/tool " + std::string(255 - 14, 'a');
    ASSERT_EQ(l255.size(), 255u);
    EXPECT_EQ(qlx_system(l255.c_str()), 0);
    // A line that is too long shows up as a child that exited with 255, unlike the -1 that null
    // gives. The recorded calls confirm that the tool was not started for it.
    EXPECT_EQ(exitCode(qlx_system((l255 + "b").c_str())), 255);
    EXPECT_EQ(root.calls(), std::vector<std::string>{l255});
}

TEST(Runner, MissingProgramNeverFallsBackToTheHost)
{
    TestRoot root;
    // Absolute: only the root's /bin/mkdir would do; there is none.
    EXPECT_EQ(exitCode(qlx_system("/bin/mkdir -p /mnt/data/log")), 255);
    EXPECT_FALSE(root.exists("/mnt/data/log"));
    // Relative: no search of PATH, so the host's mkdir is not found either.
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    // The working directory becomes the root, so that a host mkdir, if it were found, would make
    // its folder exactly where the next check looks.
    ASSERT_EQ(chdir(root.path().c_str()), 0);
    EXPECT_EQ(exitCode(qlx_system("mkdir made-by-host")), 255);
    EXPECT_FALSE(root.exists("/made-by-host"));
    // The working directory belongs to the whole process and has to be put back for the tests that
    // follow.
    ASSERT_EQ(chdir(cwd), 0);
    EXPECT_TRUE(root.calls().empty());
}

TEST(Runner, RestoresTheCallersSignalSettings)
{
    TestRoot root;
    root.installTool("/usr/bin/tool");
    // Must be in place before the command runs, since the runner can only give back the settings
    // it found.
    OwnSigint sigint;
    EXPECT_EQ(qlx_system("/usr/bin/tool"), 0);
    EXPECT_TRUE(sigint.restored());
}

TEST(RunnerVector, EachElementIsOneArgumentWhateverItHolds)
{
    TestRoot root;
    root.installTool("/bin/ping");
    root.installTool("/bin/touch");
    root.mkdir("/tmp");
    // Holds what a command line could not carry unchanged: a blank inside a word, quotes, a
    // semicolon and an empty argument. The null ends the vector.
    const char* argv[] = {"/bin/ping", "-c", "1", "a b", "say \"hi\"", "x; /bin/touch /tmp/semi", "", nullptr};
    EXPECT_EQ(qlx_systemv(argv), 0);
    // The brackets show where each argument begins and ends; joined by blanks alone, "a b" would
    // look like two arguments.
    EXPECT_EQ(readFile(root.at("/platform-argv.log")),
              "[/bin/ping] [-c] [1] [a b] [say \"hi\"] [x; /bin/touch /tmp/semi] []\n");
    EXPECT_FALSE(root.exists("/tmp/semi"));

    root.answer("ping", 3);
    EXPECT_EQ(exitCode(qlx_systemv(argv)), 3);
    EXPECT_EQ(qlx_systemv(nullptr), -1);
    const char* none[] = {nullptr};
    // A vector without a program is a child's failure, 255, while a null vector is refused with
    // -1.
    EXPECT_EQ(exitCode(qlx_systemv(none)), 255);
    const char* missing[] = {"/bin/mkdir", "-p", "/mnt/x", nullptr};  // not below the root
    EXPECT_EQ(exitCode(qlx_systemv(missing)), 255);
    EXPECT_FALSE(root.exists("/mnt/x"));
}

TEST(RunnerVector, PipeReadsTheOutputOfAVector)
{
    TestRoot root;
    root.installTool("/usr/sbin/rpcinfo");
    root.answer("rpcinfo", 0, "100003 3 udp 2049 nfs\n");
    const int before = UsedMemPtr;
    const char* argv[] = {"/usr/sbin/rpcinfo", "-p", "srv one", nullptr};
    FILE* f = qlx_popenv(argv, "r");
    ASSERT_NE(f, nullptr);
    char line[64] = "";
    // One line is all the tool prints; the stream is then closed before the text is compared.
    EXPECT_NE(fgets(line, sizeof line, f), nullptr);
    EXPECT_EQ(qlx_pclose(f), 0);
    EXPECT_STREQ(line, "100003 3 udp 2049 nfs\n");
    EXPECT_EQ(readFile(root.at("/platform-argv.log")), "[/usr/sbin/rpcinfo] [-p] [srv one]\n");
    // A null vector and a mode other than reading or writing give no stream, and neither may leave
    // a counted block behind.
    EXPECT_EQ(qlx_popenv(nullptr, "r"), nullptr);
    EXPECT_EQ(qlx_popenv(argv, "rw"), nullptr);
    EXPECT_EQ(UsedMemPtr, before);
}

// ------------------------------------------------------------------ pipes

TEST(RunnerPipe, ReadsTheToolsOutput)
{
    TestRoot root;
    root.installTool("/usr/local/bin/lister");
    root.answer("lister", 0, "first line\nsecond line\n");
    const int before = UsedMemPtr;
    FILE* f = qlx_popen("/usr/local/bin/lister -l", "r");
    ASSERT_NE(f, nullptr);
    char line[64];
    std::vector<std::string> got;
    // Reads up to the end of the output before closing, so the tool has written everything and its
    // exit status is not disturbed by a closed pipe.
    while (fgets(line, sizeof line, f))
        got.push_back(line);
    EXPECT_EQ(qlx_pclose(f), 0);
    EXPECT_EQ(got, (std::vector<std::string>{"first line\n", "second line\n"}));
    EXPECT_EQ(root.calls(), std::vector<std::string>{"/usr/local/bin/lister -l"});
    EXPECT_EQ(UsedMemPtr, before);  // the pipe table goes with the last pipe
}

TEST(RunnerPipe, WritesTheToolsInput)
{
    TestRoot root;
    root.installTool("/bin/cat");
    // The child's standard output is ours: point it at a file for the time of the test.
    const std::string outPath = root.at("/cat.out");
    // Text still waiting in the buffer would otherwise be written into the file after the switch.
    fflush(stdout);
    // Keeps the real standard output under another number so that it can be put back below.
    int saved = dup(STDOUT_FILENO);
    int fd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    dup2(fd, STDOUT_FILENO);
    close(fd);
    FILE* f = qlx_popen("/bin/cat", "w");
    // Remembered and asserted only after standard output is back; an ASSERT here would leave the
    // test with its output still going to the file.
    bool opened = f != nullptr;
    int status = -2;
    if (f) {
        fputs("to the child\nline 2\n", f);
        // Closing the pipe gives cat its end of input, and the call waits for it to exit. Only
        // then is the output file complete.
        status = qlx_pclose(f);
    }
    fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    ASSERT_TRUE(opened);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(outPath), "to the child\nline 2\n");
}

TEST(RunnerPipe, RefusesOtherModesAndForeignStreams)
{
    TestRoot root;
    root.installTool("/usr/bin/tool");
    // Cleared first, so that EINVAL must come from the call below.
    errno = 0;
    EXPECT_EQ(qlx_popen("/usr/bin/tool", "rw"), nullptr);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(qlx_popen("/usr/bin/tool", "a"), nullptr);
    EXPECT_EQ(qlx_popen(nullptr, "r"), nullptr);
    FILE* other = fopen(root.at("/x").c_str(), "w");
    ASSERT_NE(other, nullptr);
    // A stream the runner did not open is refused and left open, so the fclose that follows is
    // still the test's to do.
    EXPECT_EQ(qlx_pclose(other), -1);
    fclose(other);
    EXPECT_EQ(qlx_pclose(nullptr), -1);
    // The refusals come before any child is started, so the tool has recorded no call.
    EXPECT_TRUE(root.calls().empty());
}

TEST(RunnerPipe, ChildThatCannotStartExitsWith255)
{
    TestRoot root;
    FILE* f = qlx_popen("/usr/bin/absent", "r");
    // The pipe opens even though the program is missing, because that only comes out in the child.
    // The reader sees an empty output and learns the reason from the exit code, 255.
    ASSERT_NE(f, nullptr);
    char buf[16];
    EXPECT_EQ(fread(buf, 1, sizeof buf, f), 0u);
    EXPECT_EQ(exitCode(qlx_pclose(f)), 255);
}

TEST(RunnerPipe, TwoPipesSideBySideGiveTheSignalsBack)
{
    TestRoot root;
    root.installTool("/usr/bin/tool");
    OwnSigint sigint;
    FILE* a = qlx_popen("/usr/bin/tool a", "r");
    FILE* b = qlx_popen("/usr/bin/tool b", "r");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The first pipe opened is closed first. If each pipe saved the signal settings on its own, b
    // would have saved those already changed for a, and closing it last would bring them back.
    EXPECT_EQ(qlx_pclose(a), 0);
    EXPECT_EQ(qlx_pclose(b), 0);
    EXPECT_TRUE(sigint.restored());
}

TEST(RunnerPipe, RedirectWritesTheOutputIntoABoardFile)
{
    TestRoot root;
    root.installTool("/usr/bin/top");
    root.answer("top", 0, "load 0.1\n");
    root.mkdir("/var/log2");
    // Longer than the new output, so a file that was not emptied first would keep a tail of the
    // old text.
    root.write("/var/log2/top.log", "old content that is longer\n");
    EXPECT_EQ(qlx_system_and_redirect("/usr/bin/top -n1 -b", "/var/log2/top.log"), 0);
    EXPECT_EQ(readFile(root.at("/var/log2/top.log")), "load 0.1\n");
    root.answer("top", 4);
    EXPECT_EQ(exitCode(qlx_system_and_redirect("/usr/bin/top", "/var/log2/top.log")), 4);
    // An output file that cannot be opened gives -1 and not a wait status, so it can be told from
    // a failing command.
    EXPECT_EQ(qlx_system_and_redirect("/usr/bin/top", "/no/such/folder/f"), -1);
    EXPECT_EQ(qlx_system_and_redirect(nullptr, "/var/log2/top.log"), -1);
    EXPECT_EQ(qlx_system_and_redirect("/usr/bin/top", nullptr), -1);
}

// A link in place of the output file (to a file elsewhere, a folder, nothing) is never written
// through: the command's output goes nowhere, the target stays, and the log says so once.
TEST(RunnerPipe, RedirectNeverWritesThroughALinkInTheFilesPlace)
{
    TestRoot root;
    root.installTool("/usr/bin/top");
    root.answer("top", 0, "load 0.1\n");
    root.mkdir("/var/log2");
    root.write("/etc/victim", "secret\n");
    root.mkdir("/etc/victimdir");
    // The refusals are reported in the log, so it has to be open before the first round.
    Log_Init("/var/log2/kw4.log", 1000000);
    for (const char* target : {"/etc/victim", "/etc/victimdir", "/etc/nothing"}) {
        SCOPED_TRACE(target);
        ASSERT_EQ(symlink(root.at(target).c_str(), root.at("/var/log2/top.log").c_str()), 0);
        EXPECT_EQ(qlx_system_and_redirect("/usr/bin/top -n1 -b", "/var/log2/top.log"), -1);
        EXPECT_EQ(readFile(root.at("/etc/victim")), "secret\n");
        EXPECT_FALSE(root.exists("/etc/victimdir/top.log"));
        EXPECT_FALSE(root.exists("/etc/nothing"));
        // The next round puts a new link in the same place, and symlink fails if the name still
        // exists.
        unlink(root.at("/var/log2/top.log").c_str());
    }
    const std::string log = readFile(root.at("/var/log2/kw4.log"));
    // Three refused calls give three lines: one for each call, not one for the file.
    EXPECT_EQ(Count(log, "qlx_system_and_redirect: [/var/log2/top.log] is a link; nothing written through it"), 3u)
        << log;
    // The log file lies below root, which is removed when the test ends, so the log is closed
    // first.
    Log_Init(nullptr, 1000000);
}

TEST(Runner, OpenMaxIsCached)
{
    EXPECT_GT(open_max(), 0);
    EXPECT_EQ(open_max(), open_max());
}

// ------------------------------------------------------------------ strings

TEST(BoundedCopy, CutsAndAlwaysTerminates)
{
    char buf[8];
    // Filled with a visible character, so a missing terminator would show in the comparisons.
    memset(buf, 'X', sizeof buf);
    EXPECT_EQ(qlx_strncpy(buf, "abc", sizeof buf), buf);
    EXPECT_STREQ(buf, "abc");
    qlx_strncpy(buf, "abcdefghijk", sizeof buf);
    EXPECT_STREQ(buf, "abcdefg");
    // A size of 1 has room for the terminator only.
    qlx_strncpy(buf, "abc", 1);
    EXPECT_STREQ(buf, "");
    // A selection copied onto itself (a page showing what it holds) stays as it is.
    qlx_strncpy(buf, "R1", sizeof buf);
    qlx_strncpy(buf, buf, sizeof buf);
    EXPECT_STREQ(buf, "R1");

    char cat[8] = "ab";
    qlx_strncat(cat, "cd", sizeof cat);
    EXPECT_STREQ(cat, "abcd");
    // The size is that of the whole buffer, not of the room left: "abcd" plus three characters
    // makes 7, and the eighth byte ends the string.
    qlx_strncat(cat, "efghij", sizeof cat);
    EXPECT_STREQ(cat, "abcdefg");
    char full[8];
    memcpy(full, "ABCDEFGH", 8);  // not terminated within size: cut to size-1 first
    qlx_strncat(full, "x", sizeof full);
    EXPECT_STREQ(full, "ABCDEFG");
    char longer[16] = "0123456789";
    // The text is already longer than the given size, so it is cut to 4 characters and nothing is
    // added.
    qlx_strncat(longer, "x", 5);
    EXPECT_STREQ(longer, "0123");
}

TEST(BoundedCopy, ExactLengthCopies)
{
    char buf[8];
    memset(buf, 'X', sizeof buf);
    // The terminator goes after the counted characters, so the buffer needs one byte more than the
    // count.
    strncpy_close(buf, "abcdef", 3);
    EXPECT_STREQ(buf, "abc");
    strncpy_close(buf, "a", 4);
    // Compares five bytes, since a string comparison would stop at the first zero: "a" is padded
    // to 4 bytes and the terminator is the fifth, where an X stood before.
    EXPECT_EQ(memcmp(buf, "a\0\0\0\0", 5), 0);

    // The smaller limit wins: a count of 20 is held to the 7 characters that fit, while a count of
    // 2 below copies just two.
    EXPECT_EQ(strncpy_secu(buf, "abcdefghij", sizeof buf, 20), buf);
    EXPECT_STREQ(buf, "abcdefg");
    strncpy_secu(buf, "abcdefghij", sizeof buf, 2);
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(strncpy_secu(nullptr, "a", 4, 1), nullptr);
    EXPECT_EQ(strncpy_secu(buf, nullptr, 4, 1), nullptr);
    EXPECT_EQ(strncpy_secu(buf, "a", 0, 1), nullptr);
}

TEST(CaseInsensitive, CompareAndSearch)
{
    EXPECT_EQ(StrICmp("Frame Mem", "FRAME MEM"), 0);
    EXPECT_LT(StrICmp("abc", "ABD"), 0);
    EXPECT_GT(StrICmp("abcd", "ABC"), 0);
    EXPECT_EQ(StrNICmp("Key1", "KEY2", 3), 0);
    EXPECT_NE(StrNICmp("Key1", "KEY2", 4), 0);
    const char* text = "/mnt/USB/usb1/File.PMR";
    // The result points into the searched text: "/mnt/USB/usb1/" is 14 characters long.
    EXPECT_EQ(StrIStr(text, "file.pmr"), text + 14);
    EXPECT_EQ(StrIStr(text, "nothing"), nullptr);
    EXPECT_EQ(StrIStr(text, ""), text);
    // An array and not a pointer to a literal, because StrUpr changes the text in place.
    char up[] = "abc-Def_9z";
    EXPECT_EQ(StrUpr(up), 0);
    EXPECT_STREQ(up, "ABC-DEF_9Z");
}

TEST(NameSanitisers, ReplaceTheirSetsAndCutAtControlCharacters)
{
    // The first three rows use one input to show how the sets differ: StrFatFileName keeps the
    // comma, dot and semicolon, StrRegName keeps the bar, and StrFileName replaces them all.
    struct Case {
        int (*fn)(char*);
        const char* name;
        const char* in;
        const char* out;
        // Tells whether a name is left, not whether it was changed: "ok\x7F" comes back as it was
        // with 1, while a name cut at its first character is empty and gives 0.
        int ret;
    } cases[] = {
        {StrFileName, "file", "a b\"c*d,e.f/g:h;i<j>k?l\\m|n", "a_b_c_d_e_f_g_h_i_j_k_l_m_n", 1},
        {StrFatFileName, "fat", "a b\"c*d,e.f/g:h;i<j>k?l\\m|n", "a_b_c_d,e.f_g_h;i_j_k_l_m_n", 1},
        {StrRegName, "reg", "a b\"c*d,e.f/g:h;i<j>k?l\\m|n", "a_b_c_d_e_f_g_h_i_j_k_l_m|n", 1},
        {StrSourceName, "source", "Cam 1, left.", "Cam 1_ left.", 1},
        {StrFileName, "file", "name\ttail", "name", 1},
        {StrFileName, "file", "name\xC3\xA9tail", "name", 1},
        {StrFileName, "file", "\xE9name", "", 0},
        {StrRegName, "reg", "\x01name", "", 0},
        {StrFileName, "file", "", "", 0},
        {StrSourceName, "source", "ok\x7F", "ok\x7F", 1},
    };
    for (const auto& c : cases) {
        char buf[64];
        // The functions write into their argument, so each case works on a copy.
        strcpy(buf, c.in);
        EXPECT_EQ(c.fn(buf), c.ret) << c.name << " " << c.in;
        EXPECT_STREQ(buf, c.out) << c.name << " " << c.in;
    }
}
