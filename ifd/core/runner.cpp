#include "core/runner.h"

#include <sys/prctl.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "common/savefile.h"
#include "core/log.h"
#include "core/syspath.h"

namespace {
const int kRunnerModule = 89;

// Splits at white space; a double quote opens a word that runs to the next double quote.
std::vector<std::string> split_cmdline(const char* line)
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

// Signal state a running child needs: SIGINT and SIGQUIT ignored, SIGCHLD blocked, and for
// the time-out variants a SIGALRM handler without restart, so that the wait is interrupted.
struct SavedSignals {
    struct sigaction intr, quit, alrm;
    sigset_t mask;
    bool timed;
};

volatile sig_atomic_t gAlarmFired = 0;

void on_alarm(int) { gAlarmFired = 1; }

int signals_enter(SavedSignals* s, bool timed, const char* who)
{
    struct sigaction ign;
    memset(&ign, 0, sizeof ign);
    ign.sa_handler = SIG_IGN;
    sigemptyset(&ign.sa_mask);
    sigset_t chld;
    sigemptyset(&chld);
    sigaddset(&chld, SIGCHLD);
    s->timed = timed;
    if (sigaction(SIGINT, &ign, &s->intr) < 0)
        goto fail;
    if (sigaction(SIGQUIT, &ign, &s->quit) < 0) {
        sigaction(SIGINT, &s->intr, nullptr);
        goto fail;
    }
    if (sigprocmask(SIG_BLOCK, &chld, &s->mask) < 0) {
        sigaction(SIGINT, &s->intr, nullptr);
        sigaction(SIGQUIT, &s->quit, nullptr);
        goto fail;
    }
    if (timed) {
        struct sigaction al;
        memset(&al, 0, sizeof al);
        al.sa_handler = on_alarm;  // no SA_RESTART: the wait or read must come back
        sigemptyset(&al.sa_mask);
        gAlarmFired = 0;
        if (sigaction(SIGALRM, &al, &s->alrm) < 0) {
            sigaction(SIGINT, &s->intr, nullptr);
            sigaction(SIGQUIT, &s->quit, nullptr);
            sigprocmask(SIG_SETMASK, &s->mask, nullptr);
            goto fail;
        }
    }
    return 0;
fail:
    Log_Output(4, kRunnerModule, "%s : signal setup failed, errno [%d].", who, errno);
    return -1;
}

int signals_leave(const SavedSignals* s, const char* who)
{
    int rc = 0;
    if (s->timed)
        rc |= sigaction(SIGALRM, &s->alrm, nullptr);
    rc |= sigaction(SIGINT, &s->intr, nullptr);
    rc |= sigaction(SIGQUIT, &s->quit, nullptr);
    rc |= sigprocmask(SIG_SETMASK, &s->mask, nullptr);
    if (rc < 0) {
        Log_Output(4, kRunnerModule, "%s : signal restore failed, errno [%d].", who, errno);
        return -1;
    }
    return 0;
}

// In the child, before the program runs: the daemon's own signal state back.
void child_restore(const SavedSignals* s)
{
    if (s->timed)
        sigaction(SIGALRM, &s->alrm, nullptr);
    sigaction(SIGINT, &s->intr, nullptr);
    sigaction(SIGQUIT, &s->quit, nullptr);
    sigprocmask(SIG_SETMASK, &s->mask, nullptr);
}

// Waits for pid; *collected tells whether its status was taken. The raw status, or -1 (wait
// error, or the alarm of a timed run).
int wait_child(pid_t pid, bool timed, bool* collected, const char* who)
{
    *collected = false;
    int status = -1;
    for (;;) {
        if (timed && gAlarmFired) {
            Log_Output(4, kRunnerModule, "[%d] %s : time-out, the wait is interrupted.", (int)pid,
                       who);
            return -1;
        }
        if (waitpid(pid, &status, 0) >= 0) {
            *collected = true;
            return status;
        }
        if (errno == EINTR)
            continue;
        Log_Output(4, kRunnerModule, "[%d] %s : waitpid error, errno [%d].", (int)pid, who, errno);
        return -1;
    }
}

// End of a timed run: the alarm off, and a child whose status was not taken killed and reaped
// (a reaped child's pid may already belong to another process, so it is left alone).
void finish_timed(pid_t pid, bool collected, const char* who)
{
    alarm(0);
    if (collected)
        return;
    if (kill(pid, SIGKILL) == 0) {
        Log_Output(4, kRunnerModule, "[%d] %s : child killed.", (int)pid, who);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    } else {
        Log_Output(4, kRunnerModule, "[%d] %s : child already gone, errno [%d].", (int)pid, who,
                   errno);
    }
}

// Executes words[0] (a board path, mapped below PANEL_ROOT) with the words as its vector, the
// first cut to the part after the last "/". Returns -1 when the exec fails.
int exec_words(std::vector<std::string> words)
{
    std::string path = ifd_path(words[0]);
    size_t slash = words[0].rfind('/');
    if (slash != std::string::npos)
        words[0] = words[0].substr(slash + 1);
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(&w[0]);
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    // Runs in a child, which does not write the daemon log: report on stdout.
    printf("[%d] ifd_exec: ERROR execv(), path is [%s], argv[0] = [%s], errno [%d].\n",
           (int)getpid(), path.c_str(), argv[0], errno);
    fflush(stdout);
    return -1;
}

// Forks a child that runs cmdline (or argv when cmdline is null) with stdout on out_fd, and
// waits (bounded when seconds is not 0; a negative bound means the 5 s default).
int run_and_wait(const char* cmdline, const char* const* argv, int out_fd, bool timed,
                 int seconds, const char* who)
{
    SavedSignals s;
    if (signals_enter(&s, timed, who) < 0)
        return -1;
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        child_restore(&s);
        if (out_fd >= 0 && out_fd != 1) {
            dup2(out_fd, 1);
            close(out_fd);
        }
        if (cmdline) {
            int rc = ifd_exec(cmdline);
            sync();
            _exit(rc & 0xFF);
        }
        std::vector<std::string> words;
        for (const char* const* a = argv; *a; ++a)
            words.push_back(*a);
        exec_words(words);
        sync();
        _exit(255);
    }
    int status = -1;
    if (pid < 0) {
        Log_Output(4, kRunnerModule, "%s : fork error, errno [%d].", who, errno);
    } else {
        if (timed)
            alarm((unsigned)(seconds > 0 ? seconds : IFD_DEFAULT_TIMEOUT));
        bool collected = false;
        status = wait_child(pid, timed, &collected, who);
        if (timed)
            finish_timed(pid, collected, who);
    }
    if (signals_leave(&s, who) < 0)
        return -1;
    return pid < 0 ? -1 : status;
}

// The stream operations: the child of each open stream by descriptor, and the signal state of
// the one stream that may be open.
int* gChildPid = nullptr;
int gChildTableSize = 0;
SavedSignals gStreamSignals;
bool gStreamTimed = false;

FILE* popen_impl(const char* cmdline, const char* mode, bool timed, int seconds, const char* who)
{
    if (!cmdline || !mode || (strcmp(mode, "r") != 0 && strcmp(mode, "w") != 0)) {
        errno = EINVAL;
        return nullptr;
    }
    if (!gChildPid) {
        int n = ifd_open_max();
        if (n <= 0)
            return nullptr;
        gChildPid = new int[n]();
        gChildTableSize = n;
    }
    int pfd[2];
    if (pipe(pfd) < 0) {
        Log_Output(4, kRunnerModule, "%s : pipe error, errno [%d].", who, errno);
        return nullptr;
    }
    if (signals_enter(&gStreamSignals, timed, who) < 0) {
        close(pfd[0]);
        close(pfd[1]);
        return nullptr;
    }
    bool reading = mode[0] == 'r';
    fflush(stdout);
    pid_t pid = fork();
    if (pid < 0) {
        Log_Output(4, kRunnerModule, "%s : fork error, errno [%d].", who, errno);
        close(pfd[0]);
        close(pfd[1]);
        signals_leave(&gStreamSignals, who);
        return nullptr;
    }
    if (pid == 0) {
        if (reading) {
            close(pfd[0]);
            if (pfd[1] != 1) {
                dup2(pfd[1], 1);
                close(pfd[1]);
            }
        } else {
            close(pfd[1]);
            if (pfd[0] != 0) {
                dup2(pfd[0], 0);
                close(pfd[0]);
            }
        }
        for (int fd = 0; fd < gChildTableSize; ++fd)
            if (gChildPid[fd] > 0)
                close(fd);
        child_restore(&gStreamSignals);
        _exit(ifd_exec(cmdline) & 0xFF);
    }
    if (timed)
        alarm((unsigned)(seconds > 0 ? seconds : IFD_DEFAULT_TIMEOUT));
    gStreamTimed = timed;
    FILE* fp;
    if (reading) {
        close(pfd[1]);
        fp = fdopen(pfd[0], "r");
    } else {
        close(pfd[0]);
        fp = fdopen(pfd[1], "w");
    }
    int fd = fp ? fileno(fp) : -1;
    if (!fp || fd >= gChildTableSize) {
        Log_Output(4, kRunnerModule, "%s : stream error, errno [%d].", who, errno);
        if (fp)
            fclose(fp);
        else
            close(reading ? pfd[0] : pfd[1]);
        bool collected = false;
        if (timed) {
            finish_timed(pid, false, who);
        } else {
            wait_child(pid, false, &collected, who);
        }
        signals_leave(&gStreamSignals, who);
        return nullptr;
    }
    gChildPid[fd] = (int)pid;
    return fp;
}

int pclose_impl(FILE* fp, const char* who)
{
    if (!fp || !gChildPid)
        return -1;
    int fd = fileno(fp);
    if (fd < 0 || fd >= gChildTableSize || gChildPid[fd] <= 0)
        return -1;
    pid_t pid = gChildPid[fd];
    gChildPid[fd] = 0;
    bool any = false;
    for (int i = 0; i < gChildTableSize && !any; ++i)
        any = gChildPid[i] > 0;
    if (!any) {
        delete[] gChildPid;
        gChildPid = nullptr;
        gChildTableSize = 0;
    }
    bool timed = gStreamTimed;
    int status = -1;
    bool collected = false;
    if (ferror(fp)) {
        Log_Output(4, kRunnerModule, "[%d] %s: fgets error.", (int)pid, who);
        fclose(fp);
    } else {
        fclose(fp);
        status = wait_child(pid, timed, &collected, who);
    }
    if (timed)
        finish_timed(pid, collected, who);
    // The signal state goes back on every road, the read error included: leaving SIGCHLD
    // blocked would stop the daemon's reaper for good.
    if (signals_leave(&gStreamSignals, who) < 0)
        return -1;
    return status;
}

int redirect_impl(const char* cmdline, const char* outpath, bool timed, int seconds,
                  const char* who)
{
    if (!cmdline || !outpath)
        return -1;
    std::string path = ifd_path(outpath);
    // The output replaces the file whole, never through a link in its place.
    SaveFile out(path, SaveFile::kOwnerOnly);
    if (!out.ok()) {
        if (out.error() == ELOOP)
            Log_Output(4, kRunnerModule, "%s : [%s] is a link; nothing written through it.", who, path.c_str());
        else
            Log_Output(4, kRunnerModule, "%s : file open error [%s], errno [%d].", who, path.c_str(),
                       out.error());
        return -1;
    }
    int status = run_and_wait(cmdline, nullptr, out.fd(), timed, seconds, who);
    if (!out.commit()) {
        Log_Output(4, kRunnerModule, "%s : write error, errno [%d].", who, out.error());
        return -1;
    }
    if (status != 0)
        Log_Output(4, kRunnerModule, "%s : pclose error, status [%d].", who, status);
    return status;
}
}  // namespace

int ifd_exec(const char* cmdline)
{
    if (!cmdline || strlen(cmdline) > IFD_CMDLINE_MAX)
        return -1;
    std::vector<std::string> words = split_cmdline(cmdline);
    if (words.empty())
        return -1;
    return exec_words(words);
}

int ifd_system(const char* cmdline)
{
    if (!cmdline) {
        Log_Output(4, kRunnerModule, "ifd_system : cmd is NULL.");
        return -1;
    }
    return run_and_wait(cmdline, nullptr, -1, false, 0, "ifd_system");
}

int ifd_system_with_timeout(const char* cmdline, int seconds)
{
    if (!cmdline) {
        Log_Output(4, kRunnerModule, "ifd_system_with_timeout : cmd is NULL.");
        return -1;
    }
    return run_and_wait(cmdline, nullptr, -1, true, seconds, "ifd_system_with_timeout");
}

int ifd_run_argv(const char* const* argv, int out_fd, int seconds)
{
    if (!argv || !argv[0] || !argv[0][0]) {
        Log_Output(4, kRunnerModule, "ifd_run_argv : argv is NULL.");
        return -1;
    }
    return run_and_wait(nullptr, argv, out_fd, seconds > 0, seconds, "ifd_run_argv");
}

FILE* ifd_popen(const char* cmdline, const char* mode)
{
    return popen_impl(cmdline, mode, false, 0, "ifd_popen");
}

int ifd_pclose(FILE* fp) { return pclose_impl(fp, "ifd_pclose"); }

FILE* ifd_popen_with_timeout(const char* cmdline, const char* mode, int seconds)
{
    return popen_impl(cmdline, mode, true, seconds, "ifd_popen_with_timeout");
}

int ifd_pclose_with_timeout(FILE* fp) { return pclose_impl(fp, "ifd_pclose_with_timeout"); }

int ifd_system_and_redirect(const char* cmdline, const char* outpath)
{
    return redirect_impl(cmdline, outpath, false, 0, "ifd_system_and_redirect");
}

int ifd_system_and_redirect_with_timeout(const char* cmdline, const char* outpath, int seconds)
{
    return redirect_impl(cmdline, outpath, true, seconds, "ifd_system_and_redirect_with_timeout");
}

int ifd_spawn_argv(const char* const* argv, int delay_seconds)
{
    if (!argv || !argv[0] || !argv[0][0])
        return -1;
    std::vector<std::string> words;
    for (const char* const* a = argv; *a; ++a)
        words.push_back(*a);
    int maxfd = ifd_open_max();
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        for (int fd = 3; fd < maxfd && fd < 4096; ++fd)
            close(fd);
        if (delay_seconds > 0)
            sleep((unsigned)delay_seconds);
        int rc = exec_words(words);
        printf("execl: ret_val = %d.\n", rc);
        fflush(stdout);
        _exit(0);
    }
    if (pid < 0)
        Log_Output(4, kRunnerModule, "ifd_spawn_argv : fork error, errno [%d].", errno);
    return pid < 0 ? -1 : (int)pid;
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
