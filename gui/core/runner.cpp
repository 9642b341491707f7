// Placeholder until the runner lands: a minimal argument-vector runner.
#include "core/runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/syspath.h"

int qlx_exec(const char*) { return -1; }

int qlx_system(const char* cmdline)
{
    if (!cmdline)
        return -1;
    std::vector<std::string> args;
    std::string cur;
    bool quoted = false;
    for (const char* p = cmdline; *p; ++p) {
        if (*p == '"') { quoted = !quoted; continue; }
        if (*p == ' ' && !quoted) { if (!cur.empty()) args.push_back(cur); cur.clear(); continue; }
        cur += *p;
    }
    if (!cur.empty())
        args.push_back(cur);
    if (args.empty())
        return -1;
    std::string prog = PanelPath(args[0]);
    pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(prog.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0)
        return -1;
    return status;
}

int qlx_system_and_redirect(const char*, const char*) { return -1; }
FILE* qlx_popen(const char*, const char*) { return nullptr; }
int qlx_pclose(FILE*) { return -1; }
int open_max() { return 256; }

char* qlx_strncpy(char* dst, const char* src, unsigned size)
{
    if (size == 0)
        return dst;
    strncpy(dst, src, size - 1);
    dst[size - 1] = 0;
    return dst;
}

char* qlx_strncat(char* dst, const char* src, unsigned size)
{
    if (size == 0)
        return dst;
    dst[size - 1] = 0;
    size_t n = strlen(dst);
    if (n < size - 1)
        strncat(dst, src, size - 1 - n);
    return dst;
}
