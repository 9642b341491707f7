#include "util/runner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "common/savefile.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/syspath.h"

// ------------------------------------------------------------------ splitting and exec

namespace {

char CmdBuf[QLX_CMDLINE_MAX + 1];
char* ArgVec[QLX_ARGV_MAX];

// Cuts the copy of a line into arguments in place: white space separates; a double quote opens
// a group that runs unsplit to the next double quote (both dropped), and what follows the
// closing quote up to the next white space belongs to no argument. Returns the count.
int splitArgs(char* buf, char** argv)
{
    enum { GAP, WORD, QUOTED, SKIP } st = GAP;
    int argc = 0;
    for (char* p = buf; *p; ++p) {
        const unsigned char c = (unsigned char)*p;
        const bool space = isspace(c) != 0;
        switch (st) {
        case GAP:
        case WORD:
            if (space) {
                *p = 0;
                st = GAP;
            } else if (c == '"') {
                *p = 0;
                if (argc < QLX_ARGV_MAX - 1)
                    argv[argc++] = p + 1;
                st = QUOTED;
            } else if (st == GAP) {
                if (argc < QLX_ARGV_MAX - 1)
                    argv[argc++] = p;
                st = WORD;
            }
            break;
        case QUOTED:
            if (c == '"') {
                *p = 0;
                st = SKIP;
            }
            break;
        case SKIP:
            if (space) {
                *p = 0;
                st = GAP;
            }
            break;
        }
    }
    argv[argc] = nullptr;
    return argc;
}

// SIGINT and SIGQUIT ignored and SIGCHLD blocked while a child runs, the caller's settings kept.
struct SigState {
    struct sigaction intr, quit;
    sigset_t mask;
};

int sigIgnore(SigState& saved)
{
    struct sigaction ign;
    memset(&ign, 0, sizeof ign);
    ign.sa_handler = SIG_IGN;
    sigemptyset(&ign.sa_mask);
    if (sigaction(SIGINT, &ign, &saved.intr) < 0)
        return -1;
    if (sigaction(SIGQUIT, &ign, &saved.quit) < 0) {
        sigaction(SIGINT, &saved.intr, nullptr);
        return -1;
    }
    sigset_t chld;
    sigemptyset(&chld);
    sigaddset(&chld, SIGCHLD);
    if (sigprocmask(SIG_BLOCK, &chld, &saved.mask) < 0) {
        sigaction(SIGINT, &saved.intr, nullptr);
        sigaction(SIGQUIT, &saved.quit, nullptr);
        return -1;
    }
    return 0;
}

void sigRestore(const SigState& saved)
{
    sigaction(SIGINT, &saved.intr, nullptr);
    sigaction(SIGQUIT, &saved.quit, nullptr);
    sigprocmask(SIG_SETMASK, &saved.mask, nullptr);
}

int waitChild(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return status;
}

}  // namespace

int qlx_splitargs(const char* cmdline, char* buf, char** argv)
{
    if (!cmdline || strlen(cmdline) > QLX_CMDLINE_MAX)
        return -1;
    strcpy(buf, cmdline);
    return splitArgs(buf, argv);
}

int qlx_execv(const char* const* argv)
{
    if (!argv || !argv[0] || !argv[0][0])
        return -1;
    // The child sees the command as written; only the file executed is the board's, mapped.
    const std::string prog = PanelPath(argv[0]);
    execv(prog.c_str(), const_cast<char* const*>(argv));
    return -1;
}

int qlx_exec(const char* cmdline)
{
    if (qlx_splitargs(cmdline, CmdBuf, ArgVec) <= 0)
        return -1;
    return qlx_execv(ArgVec);
}

namespace {

// The child runs either the line or the vector, whichever the caller gave.
int execEither(const char* cmdline, const char* const* argv)
{
    return argv ? qlx_execv(argv) : qlx_exec(cmdline);
}

int systemEither(const char* cmdline, const char* const* argv)
{
    SigState saved;
    if (sigIgnore(saved) < 0)
        return -1;
    int status = -1;
    pid_t pid = fork();
    if (pid == 0) {
        sigRestore(saved);
        int r = execEither(cmdline, argv);
        sync();
        _exit(r);
    }
    if (pid > 0)
        status = waitChild(pid);
    fflush(nullptr);
    sigRestore(saved);
    return status;
}

}  // namespace

int qlx_system(const char* cmdline)
{
    if (!cmdline)
        return -1;
    return systemEither(cmdline, nullptr);
}

int qlx_systemv(const char* const* argv)
{
    if (!argv)
        return -1;
    return systemEither(nullptr, argv);
}

// ------------------------------------------------------------------ pipes

namespace {

pid_t* ChildPid = nullptr;  // child of each open pipe, by descriptor
int MaxFd = 0;
int OpenPipes = 0;
int CachedOpenMax = 0;
// Saved on the first open pipe and given back when the last one closes, so that pipes opened
// side by side cannot leave the signals ignored for good.
SigState PipeSaved;

void dropTableIfUnused()
{
    if (OpenPipes == 0 && ChildPid) {
        GDL_Free(ChildPid);
        ChildPid = nullptr;
        CachedOpenMax = 0;
    }
}

}  // namespace

int open_max()
{
    if (CachedOpenMax == 0) {
        long n = sysconf(_SC_OPEN_MAX);
        CachedOpenMax = (n <= 0 || n > 1 << 20) ? 256 : (int)n;
    }
    return CachedOpenMax;
}

namespace {

FILE* popenEither(const char* cmdline, const char* const* argv, const char* mode)
{
    if (!mode || (strcmp(mode, "r") != 0 && strcmp(mode, "w") != 0)) {
        errno = EINVAL;
        return nullptr;
    }
    const bool reading = mode[0] == 'r';
    if (!ChildPid) {
        MaxFd = open_max();
        ChildPid = (pid_t*)GDL_Calloc(MaxFd, sizeof(pid_t));
        if (!ChildPid)
            return nullptr;
    }
    int pfd[2];
    // Close-on-exec: other children must not keep this pipe open (a writer would never see
    // the end of its reader's input otherwise). dup2 in the child clears the flag again.
    if (pipe2(pfd, O_CLOEXEC) < 0) {
        dropTableIfUnused();
        return nullptr;
    }
    if (OpenPipes == 0 && sigIgnore(PipeSaved) < 0) {
        close(pfd[0]);
        close(pfd[1]);
        dropTableIfUnused();
        return nullptr;
    }
    pid_t pid = fork();
    if (pid == 0) {
        const int mine = reading ? pfd[1] : pfd[0];
        const int target = reading ? STDOUT_FILENO : STDIN_FILENO;
        dup2(mine, target);
        for (int fd = 0; fd < MaxFd; ++fd)
            if (ChildPid[fd] > 0)
                close(fd);
        sigRestore(PipeSaved);
        _exit(execEither(cmdline, argv));
    }
    FILE* fp = nullptr;
    const int keep = reading ? pfd[0] : pfd[1];
    close(reading ? pfd[1] : pfd[0]);
    if (pid > 0 && keep < MaxFd)
        fp = fdopen(keep, mode);
    if (!fp) {
        close(keep);
        if (pid > 0)
            waitChild(pid);
        if (OpenPipes == 0)
            sigRestore(PipeSaved);
        dropTableIfUnused();
        return nullptr;
    }
    ChildPid[keep] = pid;
    OpenPipes++;
    return fp;
}

}  // namespace

FILE* qlx_popen(const char* cmdline, const char* mode)
{
    if (!cmdline) {
        errno = EINVAL;
        return nullptr;
    }
    return popenEither(cmdline, nullptr, mode);
}

FILE* qlx_popenv(const char* const* argv, const char* mode)
{
    if (!argv) {
        errno = EINVAL;
        return nullptr;
    }
    return popenEither(nullptr, argv, mode);
}

int qlx_pclose(FILE* stream)
{
    if (!stream || !ChildPid)
        return -1;
    const int fd = fileno(stream);
    if (fd < 0 || fd >= MaxFd || ChildPid[fd] <= 0)
        return -1;
    const pid_t pid = ChildPid[fd];
    ChildPid[fd] = 0;
    OpenPipes--;
    dropTableIfUnused();
    const bool failed = ferror(stream) != 0;
    fclose(stream);
    // A stream with an error leaves its child to the SIGCHLD handler.
    const int status = failed ? -1 : waitChild(pid);
    if (OpenPipes == 0)
        sigRestore(PipeSaved);
    return status;
}

// The output replaces the file whole once the command has ended, never through a link in its
// place; a failed write leaves the file as it was.
int qlx_system_and_redirect(const char* cmdline, const char* path)
{
    if (!cmdline || !path)
        return -1;
    SaveFile out(PanelPath(path), SaveFile::kNoSync);
    if (!out.ok()) {
        if (out.error() == ELOOP)
            Log_Output(3, -1, "qlx_system_and_redirect: [%s] is a link; nothing written through it", path);
        return -1;
    }
    FILE* in = qlx_popen(cmdline, "r");
    if (!in)
        return -1;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, in)) > 0)
        out.write(buf, n);
    const int status = qlx_pclose(in);
    if (!out.commit()) {
        Log_Output(3, -1, "qlx_system_and_redirect: [%s] not written, errno [%d]", path, out.error());
        return -1;
    }
    return status;
}

// ------------------------------------------------------------------ strings

char* qlx_strncpy(char* dst, const char* src, unsigned size)
{
    if (!dst || size == 0)
        return dst;
    if (!src)
        src = "";
    if (src == dst) {  // a copy onto itself only needs its end
        dst[size - 1] = 0;
        return dst;
    }
    strncpy(dst, src, size - 1);
    dst[size - 1] = 0;
    return dst;
}

char* qlx_strncat(char* dst, const char* src, unsigned size)
{
    if (!dst || size == 0)
        return dst;
    dst[size - 1] = 0;
    const size_t n = strlen(dst);
    if (src && n < size - 1)
        strncat(dst, src, size - 1 - n);
    return dst;
}

char* strncpy_close(char* dst, const char* src, int len)
{
    if (len < 0)
        len = 0;
    strncpy(dst, src, (size_t)len);
    dst[len] = 0;
    return dst;
}

char* strncpy_secu(char* dst, const char* src, unsigned size, unsigned len)
{
    if (!dst || !src || size == 0)
        return nullptr;
    if (len >= size)
        len = size - 1;
    strncpy(dst, src, len);
    dst[len] = 0;
    return dst;
}

int StrICmp(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const int ca = tolower((unsigned char)*a), cb = tolower((unsigned char)*b);
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

int StrNICmp(const char* a, const char* b, int n)
{
    for (; n > 0; --n, ++a, ++b) {
        const int ca = tolower((unsigned char)*a), cb = tolower((unsigned char)*b);
        if (ca != cb || ca == 0)
            return ca - cb;
    }
    return 0;
}

char* StrIStr(const char* text, const char* find)
{
    const size_t n = strlen(find);
    for (const char* p = text;; ++p) {
        if (StrNICmp(p, find, (int)n) == 0)
            return const_cast<char*>(p);
        if (!*p)
            return nullptr;
    }
}

namespace {

bool outsidePrintable(unsigned char c) { return c < 0x20 || c > 0x7F; }

int sanitiseName(char* text, const char* replaced)
{
    if (!text || !*text)
        return 0;
    if (outsidePrintable((unsigned char)text[0])) {
        text[0] = 0;
        return 0;
    }
    for (char* p = text; *p; ++p) {
        if (outsidePrintable((unsigned char)*p)) {
            *p = 0;
            break;
        }
        if (strchr(replaced, *p))
            *p = '_';
    }
    return text[0] != 0;
}

}  // namespace

int StrFileName(char* text) { return sanitiseName(text, " \"*,./:;<>?\\|"); }
int StrFatFileName(char* text) { return sanitiseName(text, " \"*/:<>?\\|"); }
int StrRegName(char* text) { return sanitiseName(text, " \"*,./:;<>?\\"); }
int StrSourceName(char* text) { return sanitiseName(text, ","); }

int StrUpr(char* text)
{
    for (char* p = text; p && *p; ++p)
        if (*p >= 'a' && *p <= 'z')
            *p = (char)(*p - 'a' + 'A');
    return 0;
}
