#include "core/datapath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/syspath.h"

// /tmp/FMLoad: the drop folders the menu program searches and loads from.
const char* const kDataRoots[] = {"/mnt/data", "/mnt/usb",      "/var/nfs",  "/var/tmp",
                                  "/tmp/FTPIF", "/tmp/MacroEdit", "/tmp/FMLoad"};
const int kDataRootCount = (int)(sizeof kDataRoots / sizeof kDataRoots[0]);

namespace {
const char* const kConvertTools[] = {"tq_setup", "tq_initstat", "tq_snapshot",
                                     "tq_keyframe", "tq_keyss", "tq_wipess",
                                     "tq_fxuss", "tq_keymem", "tq_vprocmem"};
const char kToolDir[] = "/usr/local/sbin/";

bool has_control(const char* s)
{
    for (; *s; ++s)
        if ((unsigned char)*s < 0x20 || *s == 0x7F)
            return true;
    return false;
}

// Calls f for each "/"-separated level; stops at the first one f refuses.
template <class F>
bool each_level(const char* path, F f)
{
    const char* p = path;
    while (*p) {
        while (*p == '/')
            ++p;
        const char* e = p;
        while (*e && *e != '/')
            ++e;
        if (e > p && !f(std::string(p, (size_t)(e - p))))
            return false;
        p = e;
    }
    return true;
}

// Where a host path leads once the links of its existing part are followed; the levels that do
// not exist yet are appended as written. "" when a level that exists cannot be resolved (a
// link that leads nowhere would be created through).
std::string resolved(const std::string& hostpath)
{
    std::string head = hostpath;
    std::string tail;
    for (;;) {
        while (head.size() > 1 && head.back() == '/')
            head.pop_back();
        char buf[PATH_MAX];
        if (realpath(head.c_str(), buf)) {
            std::string r = buf;
            if (!tail.empty())
                r += (r == "/" ? "" : "/") + tail;
            return r;
        }
        struct stat st;
        if (errno != ENOENT || lstat(head.c_str(), &st) == 0)
            return "";
        size_t slash = head.rfind('/');
        if (slash == std::string::npos || head == "/")
            return "";
        std::string level = head.substr(slash + 1);
        tail = tail.empty() ? level : level + "/" + tail;
        head = slash == 0 ? "/" : head.substr(0, slash);
    }
}

bool inside(const std::string& path, const std::string& dir)
{
    if (dir.empty() || path.empty())
        return false;
    if (dir == "/")
        return true;
    return path == dir || (path.size() > dir.size() && path.compare(0, dir.size(), dir) == 0 &&
                           path[dir.size()] == '/');
}

bool lexically_inside(const char* path, const char* dir)
{
    size_t n = strlen(dir);
    return strncmp(path, dir, n) == 0 && (path[n] == '\0' || path[n] == '/');
}
}  // namespace

int datapath_check_host(const char* host)
{
    if (!host)
        return -1;
    size_t n = strlen(host);
    if (n == 0 || n > 15)
        return -1;
    for (const char* p = host; *p; ++p)
        if (!(isalnum((unsigned char)*p) || *p == '_' || *p == '-'))
            return -1;
    return 0;
}

int datapath_check_local(const char* path)
{
    if (!path || path[0] != '/' || has_control(path))
        return -1;
    if (!each_level(path, [](const std::string& l) { return l != "." && l != ".."; }))
        return -1;
    if (lexically_inside(path, DATAPATH_JOBDIR))
        return -1;
    int root = -1;
    for (int i = 0; i < kDataRootCount && root < 0; ++i)
        if (lexically_inside(path, kDataRoots[i]))
            root = i;
    if (root < 0)
        return -1;
    std::string where = resolved(ifd_path(path));
    if (where.empty() || !inside(where, resolved(ifd_path(kDataRoots[root]))) ||
        inside(where, resolved(ifd_path(DATAPATH_JOBDIR))))
        return -1;
    return 0;
}

int datapath_check_remote(const char* path)
{
    if (!path || path[0] == '-' || has_control(path))
        return -1;
    return each_level(path, [](const std::string& l) { return l != ".."; }) ? 0 : -1;
}

int datapath_split_convert(const char* cmd, std::vector<std::string>* argv)
{
    argv->clear();
    if (!cmd)
        return -1;
    std::vector<std::string> words;
    const char* p = cmd;
    for (;;) {
        const char* e = strchr(p, ' ');
        words.emplace_back(p, e ? (size_t)(e - p) : strlen(p));
        if (!e)
            break;
        p = e + 1;
    }
    if (words.size() != 4)
        return -1;
    bool tool = false;
    for (const char* t : kConvertTools)
        tool = tool || words[0] == std::string(kToolDir) + t;
    const std::string& ver = words[1];
    bool version = !ver.empty() && ver.size() <= 63 && ver[0] != '-';
    for (char c : ver)
        version = version && (isalnum((unsigned char)c) || c == '.' || c == '_' || c == '-');
    if (!tool || !version || datapath_check_local(words[2].c_str()) != 0 ||
        datapath_check_local(words[3].c_str()) != 0)
        return -1;
    *argv = words;
    return 0;
}

int datapath_resolves_inside(const std::string& hostpath, const std::string& dir)
{
    return inside(resolved(hostpath), resolved(dir)) ? 0 : -1;
}

std::string datapath_jobdir()
{
    std::string dir = ifd_path(DATAPATH_JOBDIR);
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return "";
    struct stat st;
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return "";
    if ((st.st_mode & 077) && chmod(dir.c_str(), 0700) != 0)
        return "";
    return dir;
}

std::string datapath_reqfile(unsigned long id)
{
    char name[32];
    snprintf(name, sizeof name, "/%08lX.req", id & 0xFFFFFFFFul);
    return ifd_path(DATAPATH_JOBDIR) + name;
}

std::string datapath_statusfile(unsigned long id)
{
    char name[32];
    snprintf(name, sizeof name, "/%08lX.status", id & 0xFFFFFFFFul);
    return ifd_path(DATAPATH_JOBDIR) + name;
}
