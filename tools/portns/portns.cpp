// Runs a test that binds the system's fixed TCP ports (9800, 9801, 9999, 10000, 10001, 10003)
// or the daemon's System V IPC keys apart from every other test on the machine:
//
//   portns COMMAND [ARG...]         run COMMAND in a network and an IPC namespace of its own
//   portns --lock COMMAND [ARG...]  run COMMAND under the machine-wide port lock
//   portns --probe                  exit 0 when such namespaces can be made here, 1 otherwise
//
// The namespaces are made for this one command: a loopback that is up and holds 127.0.0.1,
// no listener but the command's own, and no shared memory or semaphore but its own. They end
// with the last process in them, so many such tests run side by side, and two build folders'
// test runs never meet. As root the namespaces are made directly; as a user, inside a user
// namespace that maps the user to itself (where the machine allows them).
//
// Where no namespace can be made, the command runs under the machine-wide port lock
// (/tmp/panel-ports.lock) instead, one such test at a time across the machine; --lock (the
// build's choice where its configure found no namespace) goes there at once.
// PANEL_PORT_ISOLATION=lock picks the lock too, =namespace fails rather than fall back to it.
// Either way one line on standard error says which form ran.
//
// Listing a test program's tests binds nothing: it runs as it is.
#include <errno.h>
#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
const char kLockPath[] = "/tmp/panel-ports.lock";

bool writeFile(const char* path, const std::string& text)
{
    int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = write(fd, text.data(), text.size()) == (ssize_t)text.size();
    close(fd);
    return ok;
}

// Loopback comes down in a new network namespace; up, it holds 127.0.0.1 and ::1.
bool loopbackUp(std::string& why)
{
    int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) {
        why = std::string("socket: ") + strerror(errno);
        return false;
    }
    ifreq ifr{};
    strncpy(ifr.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ioctl(s, SIOCGIFFLAGS, &ifr) == 0;
    if (ok) {
        ifr.ifr_flags |= IFF_UP | IFF_RUNNING;
        ok = ioctl(s, SIOCSIFFLAGS, &ifr) == 0;
    }
    if (!ok)
        why = std::string("loopback up: ") + strerror(errno);
    close(s);
    return ok;
}

// Moves this process into namespaces of its own; false with the reason when it cannot.
bool enterNamespaces(std::string& why)
{
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (uid == 0) {
        if (unshare(CLONE_NEWNET | CLONE_NEWIPC) != 0) {
            why = std::string("unshare: ") + strerror(errno);
            return false;
        }
    } else {
        // The user is mapped to itself: files made inside belong to the user as before, and
        // the namespace's capabilities are enough to bring its loopback up.
        if (unshare(CLONE_NEWUSER | CLONE_NEWNET | CLONE_NEWIPC) != 0) {
            why = std::string("unshare with a user namespace: ") + strerror(errno);
            return false;
        }
        if (!writeFile("/proc/self/setgroups", "deny") ||
            !writeFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1\n") ||
            !writeFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1\n")) {
            why = std::string("user namespace map: ") + strerror(errno);
            return false;
        }
    }
    return loopbackUp(why);
}

// The probe runs in a child, so that the caller's own namespaces stay as they were.
bool probe(std::string& why)
{
    int pipeFd[2];
    if (pipe(pipeFd) != 0)
        return false;
    pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        close(pipeFd[0]);
        std::string reason;
        bool ok = enterNamespaces(reason);
        if (!ok && write(pipeFd[1], reason.data(), reason.size()) < 0)
            _exit(2);
        _exit(ok ? 0 : 1);
    }
    close(pipeFd[1]);
    char buf[256];
    ssize_t n = read(pipeFd[0], buf, sizeof buf - 1);
    close(pipeFd[0]);
    why.assign(buf, n > 0 ? (size_t)n : 0);
    int st = 0;
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

// Blocks until this run holds the machine-wide lock; the descriptor stays open across exec,
// so the command and every program it starts hold it until the last of them ends.
bool takeLock()
{
    int fd = open(kLockPath, O_RDWR | O_CREAT | O_NOFOLLOW, 0666);
    if (fd < 0) {
        fprintf(stderr, "portns: cannot open %s: %s\n", kLockPath, strerror(errno));
        return false;
    }
    // A lock file made by another user stays usable by every user.
    fchmod(fd, 0666);
    while (flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            fprintf(stderr, "portns: cannot lock %s: %s\n", kLockPath, strerror(errno));
            return false;
        }
    }
    return true;
}

void run(char** argv)
{
    execvp(argv[0], argv);
    fprintf(stderr, "portns: cannot run %s: %s\n", argv[0], strerror(errno));
    _exit(127);
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: portns COMMAND [ARG...] | portns --probe\n");
        return 2;
    }
    std::string why;
    if (strcmp(argv[1], "--probe") == 0) {
        bool ok = probe(why);
        printf("portns: %s\n", ok ? "namespaces can be made" : ("no namespace: " + why).c_str());
        return ok ? 0 : 1;
    }
    char** cmd = argv + 1;
    bool lockAsked = false;
    if (strcmp(*cmd, "--lock") == 0) {
        lockAsked = true;
        ++cmd;
    }
    if (*cmd && strcmp(*cmd, "--") == 0)
        ++cmd;
    if (!*cmd) {
        fprintf(stderr, "portns: no command\n");
        return 2;
    }
    for (char** a = cmd; *a; ++a)
        if (strcmp(*a, "--gtest_list_tests") == 0)
            run(cmd);

    const char* asked = getenv("PANEL_PORT_ISOLATION");
    const std::string form = asked && *asked ? asked : lockAsked ? "lock" : "";
    if (form != "lock") {
        // Tried in a child first: a namespace made but left without its loopback would leave
        // this process neither apart nor able to reach its own programs.
        if (probe(why)) {
            if (!enterNamespaces(why)) {
                fprintf(stderr, "portns: namespaces failed after the probe: %s\n", why.c_str());
                return 126;
            }
            fprintf(stderr, "portns: own network and IPC namespaces\n");
            run(cmd);
        }
        if (form == "namespace") {
            fprintf(stderr, "portns: no namespace (%s), and PANEL_PORT_ISOLATION=namespace\n", why.c_str());
            return 126;
        }
    }
    if (!takeLock())
        return 126;
    if (form == "lock")
        fprintf(stderr, "portns: machine-wide port lock %s (%s)\n", kLockPath,
                lockAsked ? "no namespace at configure" : "PANEL_PORT_ISOLATION=lock");
    else
        fprintf(stderr, "portns: machine-wide port lock %s (no namespace: %s)\n", kLockPath, why.c_str());
    run(cmd);
}
