#include "core/runner.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/syspath.h"

static const int kRunnerModule = 89;

// Splits at white space; a double quote opens a word that runs to the next double quote.
static std::vector<std::string> split_cmdline(const char* line)
{
    std::vector<std::string> words;
    const char* p = line;
    while (*p) {
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
            ++p;
        if (!*p)
            break;
        std::string w;
        if (*p == '"') {
            ++p;
            while (*p && *p != '"')
                w += *p++;
            if (*p == '"')
                ++p;
        } else {
            while (*p && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r')
                w += *p++;
        }
        words.push_back(w);
    }
    return words;
}

int ifd_exec(const char* cmdline)
{
    // Runs in a child of the daemon, which does not write the daemon log: report on stdout.
    if (!cmdline || strlen(cmdline) >= 256)
        return -1;
    std::vector<std::string> words = split_cmdline(cmdline);
    if (words.empty())
        return -1;
    std::string path = ifd_path(words[0]);
    size_t slash = words[0].rfind('/');
    words[0] = slash == std::string::npos ? words[0] : words[0].substr(slash + 1);
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(&w[0]);
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    printf("[%d] ifd_exec: ERROR execv(), path is [%s], argv[0] = [%s], errno [%d].\n",
           (int)getpid(), path.c_str(), argv[0], errno);
    fflush(stdout);
    return -1;
}

int ifd_system(const char* cmdline)
{
    if (!cmdline) {
        Log_Output(4, kRunnerModule, "ifd_system : cmd is NULL.");
        return -1;
    }
    struct sigaction ign, oldint, oldquit;
    memset(&ign, 0, sizeof ign);
    ign.sa_handler = SIG_IGN;
    sigemptyset(&ign.sa_mask);
    sigset_t chld, oldmask;
    sigemptyset(&chld);
    sigaddset(&chld, SIGCHLD);
    if (sigaction(SIGINT, &ign, &oldint) < 0 || sigaction(SIGQUIT, &ign, &oldquit) < 0 ||
        sigprocmask(SIG_BLOCK, &chld, &oldmask) < 0) {
        Log_Output(4, kRunnerModule, "ifd_system : signal setup failed, errno [%d].", errno);
        return -1;
    }
    fflush(stdout);
    int status = -1;
    pid_t pid = fork();
    if (pid == 0) {
        sigaction(SIGINT, &oldint, nullptr);
        sigaction(SIGQUIT, &oldquit, nullptr);
        sigprocmask(SIG_SETMASK, &oldmask, nullptr);
        int rc = ifd_exec(cmdline);
        sync();
        _exit(rc & 0xFF);
    }
    if (pid < 0) {
        Log_Output(4, kRunnerModule, "ifd_system : fork error, errno [%d].", errno);
    } else {
        while (waitpid(pid, &status, 0) < 0) {
            if (errno != EINTR) {
                Log_Output(4, kRunnerModule, "[%d] ifd_system : waitpid error, errno [%d].",
                           (int)pid, errno);
                status = -1;
                break;
            }
        }
    }
    int rc = 0;
    rc |= sigaction(SIGINT, &oldint, nullptr);
    rc |= sigaction(SIGQUIT, &oldquit, nullptr);
    rc |= sigprocmask(SIG_SETMASK, &oldmask, nullptr);
    if (rc < 0) {
        Log_Output(4, kRunnerModule, "ifd_system : signal restore failed, errno [%d].", errno);
        return -1;
    }
    return pid < 0 ? -1 : status;
}

int ifd_open_max()
{
    static int cached = 0;
    if (cached)
        return cached;
    errno = 0;
    long n = sysconf(_SC_OPEN_MAX);
    if (n < 0) {
        if (errno != 0) {
            Log_Output(4, kRunnerModule, "ifd_open_max: sysconf error, errno [%d].", errno);
            return (int)n;
        }
        n = 256;
    }
    cached = (int)n;
    return cached;
}
