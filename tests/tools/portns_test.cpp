// portns, the runner of the tests that bind the fixed ports: in its namespaces a test binds a
// port and an IPC key that this machine already holds, reaches itself on loopback, and sees
// none of the machine's segments; in the lock form it waits for the machine-wide lock. One line
// says which form ran.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/procs.h"
#include "support/testroot.h"

namespace {

const char kChildPort[] = "PORTNS_TEST_PORT";
const char kChildKeyFile[] = "PORTNS_TEST_KEY_FILE";

// A listener on 127.0.0.1 at `port` (0: any free one); -1 when it cannot be bound.
int Listen(int port, int* bound = nullptr)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons((uint16_t)port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, (sockaddr*)&a, sizeof a) != 0 || listen(fd, 4) != 0) {
        close(fd);
        return -1;
    }
    socklen_t len = sizeof a;
    getsockname(fd, (sockaddr*)&a, &len);
    if (bound)
        *bound = ntohs(a.sin_port);
    return fd;
}

std::string TestProgram() { return std::string(PANEL_BIN_DIR) + "/tools_tests"; }

bool NamespacesHere(std::string* said)
{
    RunResult r = RunToEnd("/tmp", "portns", {"--probe"});
    *said = r.output;
    return r.exitCode == 0;
}

// Runs inside portns when the test below starts this program again with kChildPort set,
// before any test: the port and the key the machine holds are free here, loopback answers, and
// a segment made here is this namespace's own. Exits 0 when all hold, else names what failed.
int InsideTheNamespaces(const char* port, const char* keyFile)
{
    int failed = 0;
    int bound = 0;
    int fd = Listen(atoi(port), &bound);
    if (fd < 0) {
        fprintf(stderr, "inside: port %s is taken inside the namespace\n", port);
        return 1;
    }
    if (ConnectPort(bound, 1) < 0) {
        fprintf(stderr, "inside: loopback does not answer inside the namespace\n");
        failed = 1;
    }
    key_t key = ftok(keyFile, 1);
    if (key == (key_t)-1 || shmget(key, 0, 0) != -1) {
        fprintf(stderr, "inside: the machine's segment is seen inside the namespace\n");
        failed = 1;
    }
    int own = key == (key_t)-1 ? -1 : shmget(key, 4096, IPC_CREAT | IPC_EXCL | 0600);
    if (own < 0) {
        fprintf(stderr, "inside: no segment of its own, errno %d\n", errno);
        failed = 1;
    } else {
        shmctl(own, IPC_RMID, nullptr);
    }
    close(fd);
    if (!failed)
        printf("inside: apart\n");
    return failed;
}

__attribute__((constructor)) void RunInsideWhenAsked()
{
    const char* port = getenv(kChildPort);
    const char* keyFile = getenv(kChildKeyFile);
    if (port && keyFile) {
        fflush(stdout);
        const int rc = InsideTheNamespaces(port, keyFile);
        fflush(stdout);
        _exit(rc);
    }
}

TEST(Portns, ATestInItsNamespacesTakesThePortAndKeyThisMachineHolds)
{
    std::string said;
    if (!NamespacesHere(&said))
        GTEST_SKIP() << "no namespace can be made here: " << said;
    TestRoot root;
    int port = 0;
    int held = Listen(0, &port);
    ASSERT_GE(held, 0);
    root.write("/keyfile", "");
    key_t key = ftok(root.at("/keyfile").c_str(), 1);
    int seg = shmget(key, 4096, IPC_CREAT | IPC_EXCL | 0600);
    ASSERT_GE(seg, 0) << "errno " << errno;

    setenv(kChildPort, std::to_string(port).c_str(), 1);
    setenv(kChildKeyFile, root.at("/keyfile").c_str(), 1);
    RunResult r = RunToEnd(root.path(), "portns", {TestProgram()});
    unsetenv(kChildPort);
    unsetenv(kChildKeyFile);
    shmctl(seg, IPC_RMID, nullptr);
    close(held);

    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Count(r.output, "portns: own network and IPC namespaces\n"), 1u) << r.output;
    EXPECT_EQ(Count(r.output, "portns:"), 1u) << r.output;
    EXPECT_NE(r.output.find("inside: apart\n"), std::string::npos) << r.output;
}

// Both ways to the lock form: the build's choice (--lock) and the setting.
TEST(Portns, TheLockFormRunsTheCommandOnlyOnceTheMachineWideLockIsFree)
{
    struct Case {
        std::vector<std::string> args;
        bool env;
        const char* reason;
    } cases[] = {
        {{"--lock", "/bin/true"}, false, "(no namespace at configure)"},
        {{"/bin/true"}, true, "(PANEL_PORT_ISOLATION=lock)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        TestRoot root;
        int lock = open("/tmp/panel-ports.lock", O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        ASSERT_GE(lock, 0);
        ASSERT_EQ(flock(lock, LOCK_EX), 0);
        if (c.env)
            setenv("PANEL_PORT_ISOLATION", "lock", 1);
        Proc p(root.path(), "portns", c.args);
        unsetenv("PANEL_PORT_ISOLATION");
        // Held by this test: the command must not have run to its end.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(p.running()) << "the command ran while the lock was held";
        flock(lock, LOCK_UN);
        close(lock);
        ASSERT_TRUE(p.waitExit(kEventWaitMs));
        EXPECT_TRUE(WIFEXITED(p.status()) && WEXITSTATUS(p.status()) == 0);
        const std::string out = p.output();
        EXPECT_EQ(Count(out, "portns: machine-wide port lock /tmp/panel-ports.lock " +
                                 std::string(c.reason) + "\n"), 1u) << out;
    }
}

TEST(Portns, ListingATestProgramsTestsRunsItAsItIs)
{
    TestRoot root;
    RunResult r = RunToEnd(root.path(), "portns", {"/bin/echo", "--gtest_list_tests"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, "--gtest_list_tests\n");
}

TEST(Portns, ACommandThatCannotRunFailsWithTheReason)
{
    TestRoot root;
    RunResult r = RunToEnd(root.path(), "portns", {"/nonexistent/program"});
    EXPECT_EQ(r.exitCode, 127);
    EXPECT_NE(r.output.find("portns: cannot run /nonexistent/program"), std::string::npos) << r.output;
    EXPECT_EQ(RunToEnd(root.path(), "portns", {}).exitCode, 2);
    EXPECT_EQ(RunToEnd(root.path(), "portns", {"--lock"}).exitCode, 2);
}

}  // namespace
