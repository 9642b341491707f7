// kw4 as a real process: its start-up failures and a clean end.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "support/testroot.h"

namespace {
struct ProcRun {
    int status = -1;
    std::string out;
};

// Starts kw4 in `cwd` (with the daemon address as its argument, none when null); after `runFor`
// ms sends it `signo`, and not before `toolsLog` (when given), where the board's tool stand-ins
// record their calls, has stayed as it is for a second: while a tool of the start-up runs,
// SIGINT is ignored as system() ignores it. With
// `startIgnored` kw4 starts with that signal ignored, as a shell leaves SIGINT to a program it
// starts in the background.
ProcRun runKw4(const std::string& cwd, int runForMs, const char* videoDriver = "dummy",
               const char* address = "127.0.0.2", int signo = SIGTERM, bool startIgnored = false,
               const std::string& toolsLog = "")
{
    int pipefd[2];
    if (pipe(pipefd) != 0)
        return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], 1);
        dup2(pipefd[1], 2);
        close(pipefd[0]);
        if (chdir(cwd.c_str()) != 0)
            _exit(120);
        setenv("SDL_VIDEODRIVER", videoDriver, 1);
        if (startIgnored)
            signal(signo, SIG_IGN);
        execl(PANEL_BIN_DIR "/kw4", "kw4", address, (char*)nullptr);
        _exit(121);
    }
    close(pipefd[1]);
    ProcRun r;
    auto start = std::chrono::steady_clock::now();
    bool termSent = false;
    long toolsSize = -2;
    long long toolsSince = 0;
    for (;;) {
        pollfd p = {pipefd[0], POLLIN, 0};
        if (poll(&p, 1, 50) > 0) {
            char buf[4096];
            ssize_t n = read(pipefd[0], buf, sizeof buf);
            if (n <= 0)
                break;
            r.out.append(buf, n);
        }
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        auto ready = [&] {
            if (toolsLog.empty())
                return true;
            struct stat st;
            const long size = stat(toolsLog.c_str(), &st) == 0 ? (long)st.st_size : -1;
            if (size != toolsSize) {
                toolsSize = size;
                toolsSince = ms;
            }
            return ms - toolsSince >= 1000;
        };
        if (!termSent && ms > runForMs && ready()) {
            kill(pid, signo);
            termSent = true;
        }
        if (ms > runForMs + 20000) {
            kill(pid, SIGKILL);
            break;
        }
    }
    close(pipefd[0]);
    waitpid(pid, &r.status, 0);
    return r;
}

size_t occurrences(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

void linkResources(const std::string& dir)
{
    for (const char* name : {"font.dat", "font_ofs.dat", "graphics"}) {
        std::string src = std::string(PANEL_RESOURCE_DIR) + "/" + name;
        if (access(src.c_str(), F_OK) == 0 && symlink(src.c_str(), (dir + "/" + name).c_str()) != 0) {
        }
    }
}
}  // namespace

TEST(Kw4Process, MissingIniIsFatal)
{
    TestRoot root;
    root.mkdir("/work");
    ProcRun r = runKw4(root.at("/work"), 10000);
    ASSERT_TRUE(WIFEXITED(r.status));
    EXPECT_EQ(WEXITSTATUS(r.status), 1);
    EXPECT_NE(r.out.find("Fatal Error: Couldn't load kw4.ini.\n"), std::string::npos) << r.out;
}

// A board root with a working folder kw4 can start in, no daemon at its address.
static void layOutRunnable(TestRoot& root)
{
    root.layOutBoard();
    root.mkdir("/work");
    std::ofstream(root.at("/work/kw4.ini")) << "I/FAddress=127.0.0.2\n";
    linkResources(root.at("/work"));
}

TEST(Kw4Process, RunsWithoutDaemonAndEndsCleanly)
{
    TestRoot root;
    layOutRunnable(root);
    ProcRun r = runKw4(root.at("/work"), 4500);  // past the 3 s start-up wait
    ASSERT_TRUE(WIFEXITED(r.status)) << r.out;
    EXPECT_EQ(WEXITSTATUS(r.status), 0) << r.out;
    EXPECT_NE(r.out.find("UsedMemPtr = 0\n"), std::string::npos) << r.out;
    // Start-up ran the board checks through the stand-ins, never the host's tools.
    std::ifstream calls(root.at("/platform-calls.log"));
    std::string all((std::istreambuf_iterator<char>(calls)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("/sbin/sfdisk -l /dev/hdc"), std::string::npos);
    EXPECT_NE(all.find("/bin/grep Recovery /proc/cmdline"), std::string::npos);
}

// SIGINT ends kw4 as SIGTERM does, also when the shell that started it left the signal ignored:
// the loop ends at its next pass and the program shuts down as on the quit event.
TEST(Kw4Process, InterruptAndTerminateEndItCleanly)
{
    TestRoot root;
    layOutRunnable(root);
    const struct {
        int signo;
        bool startIgnored;
    } kCases[] = {{SIGINT, false}, {SIGINT, true}, {SIGTERM, false}, {SIGTERM, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(strsignal(c.signo)) + (c.startIgnored ? ", started ignored" : ""));
        const auto start = std::chrono::steady_clock::now();
        ProcRun r = runKw4(root.at("/work"), 500, "dummy", "127.0.0.2", c.signo, c.startIgnored,
                           root.at("/platform-calls.log"));
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(WIFEXITED(r.status)) << r.out;
        EXPECT_EQ(WEXITSTATUS(r.status), 0) << r.out;
        EXPECT_NE(r.out.find("UsedMemPtr = 0\n"), std::string::npos) << r.out;
        EXPECT_LT(took, std::chrono::seconds(15)) << "ended only by the test's SIGKILL";
    }
}

TEST(Kw4Process, SdlFailureIsFatal)
{
    TestRoot root;
    root.layOutBoard();
    root.mkdir("/work");
    std::ofstream(root.at("/work/kw4.ini")) << "I/FAddress=127.0.0.2\n";
    ProcRun r = runKw4(root.at("/work"), 10000, "no-such-driver");
    ASSERT_TRUE(WIFEXITED(r.status));
    EXPECT_EQ(WEXITSTATUS(r.status), 1);
    EXPECT_NE(r.out.find("Couldn't initialize SDL: "), std::string::npos) << r.out;
}

// A daemon address that resolves to nothing and a refused setting: each is said once, on
// standard output and in the log, through the retries of the whole run; the program still
// starts and ends as it does without a daemon.
TEST(Kw4Process, UnusableAddressAndRefusedSettingAreSaid)
{
    TestRoot root;
    root.layOutBoard();
    root.mkdir("/work");
    std::ofstream(root.at("/work/kw4.ini"))
        << "I/FAddress=no-such-host.invalid\nLogFileName=\nChatteringTime=abc\n";
    linkResources(root.at("/work"));
    ProcRun r = runKw4(root.at("/work"), 4500, "dummy", nullptr);
    ASSERT_TRUE(WIFEXITED(r.status)) << r.out;
    EXPECT_EQ(WEXITSTATUS(r.status), 0) << r.out;
    const std::string net = "Net: cannot connect to the daemon: the daemon address "
                            "[no-such-host.invalid]";
    const std::string ini =
        "kw4.ini: ChatteringTime = [abc] is not a number; the default 130 is used.";
    EXPECT_EQ(occurrences(r.out, net), 1u) << r.out;
    EXPECT_EQ(occurrences(r.out, ini), 1u) << r.out;
    std::ifstream in(root.at("/var/log2/kw4.log"));
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(occurrences(log, net), 1u) << log;
    EXPECT_EQ(occurrences(log, ini), 1u) << log;
}
