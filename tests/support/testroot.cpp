/*
 * Points PANEL_ROOT at a fresh directory under /tmp for the object's lifetime, then restores the
 * variable and removes the directory. Construction and destruction both change the environment
 * first and call PanelRoot_Reload after it. The file helpers turn board paths into host paths
 * through at(). The environment belongs to the whole process, so nested roots must go in reverse
 * order of their making.
 */
#include "support/testroot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "util/syspath.h"

// Makes each prefix in turn: "/a//b" tries "/a/" and then "/a/b/". The result of mkdir is ignored,
// so folders that already exist do no harm.
static void mkdirs(const std::string& path)
{
    std::string cur;
    std::stringstream ss(path);
    std::string part;
    if (!path.empty() && path[0] == '/')
        cur = "/";
    while (std::getline(ss, part, '/')) {
        if (part.empty())
            continue;
        cur += part + "/";
        ::mkdir(cur.c_str(), 0755);
    }
}

static std::string dirOf(const std::string& p)
{
    size_t s = p.rfind('/');
    return s == std::string::npos ? "." : p.substr(0, s);
}

TestRoot::TestRoot()
{
    char tmpl[] = "/tmp/panelroot.XXXXXX";
    // mkdtemp fills in the X's in place, hence a writable array rather than a literal.
    if (!mkdtemp(tmpl))
        throw std::runtime_error("mkdtemp failed");
    root_ = tmpl;
    // hadRoot_ keeps an unset variable apart from one set to an empty string.
    if (const char* old = getenv("PANEL_ROOT")) {
        hadRoot_ = true;
        oldRoot_ = old;
    }
    setenv("PANEL_ROOT", root_.c_str(), 1);
    PanelRoot_Reload();
}

TestRoot::~TestRoot()
{
    if (hadRoot_)
        setenv("PANEL_ROOT", oldRoot_.c_str(), 1);
    else
        unsetenv("PANEL_ROOT");
    PanelRoot_Reload();
    // Any value, even an empty one, keeps the folder.
    if (!getenv("PANEL_KEEP_ROOT")) {
        std::string cmd = "rm -rf '" + root_ + "'";
        if (system(cmd.c_str()) != 0) {
        }
    }
}

// Plain concatenation, so boardPath needs its leading slash.
std::string TestRoot::at(const std::string& boardPath) const { return root_ + boardPath; }

void TestRoot::write(const std::string& boardPath, const std::string& content) const
{
    mkdirs(dirOf(at(boardPath)));
    std::ofstream(at(boardPath), std::ios::binary) << content;
}

bool TestRoot::exists(const std::string& boardPath) const
{
    struct stat st;
    return stat(at(boardPath).c_str(), &st) == 0;
}

void TestRoot::remove(const std::string& boardPath) const { unlink(at(boardPath).c_str()); }

void TestRoot::mkdir(const std::string& boardPath) const { mkdirs(at(boardPath)); }

namespace {
// A link to a program that was not built would make the board's tool "missing" and turn a
// test's check into a disk error or a failed command far from the cause: say it here.
void linkProgram(const char* program, const std::string& link)
{
    // symlink succeeds even when its target does not exist, so the target is checked first.
    if (access(program, X_OK) != 0)
        throw std::runtime_error(std::string("program not built: ") + program);
    if (symlink(program, link.c_str()) != 0)
        throw std::runtime_error("cannot install " + link);
}
}  // namespace

void TestRoot::installTool(const std::string& boardPath) const
{
    mkdirs(dirOf(at(boardPath)));
    // symlink fails on an existing name; unlinking first lets a tool be installed again.
    unlink(at(boardPath).c_str());
    linkProgram(PANEL_BIN_DIR "/standin", at(boardPath));
}

void TestRoot::answer(const std::string& tool, int exitCode, const std::string& output) const
{
    // Exit code 1 with output "x" is stored as "1\nx".
    write("/.standin/" + tool, std::to_string(exitCode) + "\n" + output);
}

std::vector<std::string> TestRoot::calls() const
{
    std::vector<std::string> out;
    std::ifstream in(at("/platform-calls.log"));
    std::string line;
    // Without a log file the first getline fails and the list stays empty.
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

void TestRoot::layOutBoard() const
{
    for (const char* tool : {"/sbin/sfdisk", "/bin/grep", "/bin/rm", "/bin/touch", "/bin/mkdir",
                             "/sbin/modprobe", "/sbin/rmmod", "/usr/local/zelk/bin/wexolt",
                             "/sbin/ifconfig", "/sbin/route"})
        installTool(tool);
    // The initial-read client replays for real: the program itself, not the recording stand-in.
    mkdirs(at("/usr/local/sbin"));
    unlink(at("/usr/local/sbin/dravik").c_str());
    linkProgram(PANEL_BIN_DIR "/dravik", at("/usr/local/sbin/dravik"));
    // The daemon's program file, whose modification time the Engineering Menu shows.
    unlink(at("/usr/local/sbin/Tessind").c_str());
    linkProgram(PANEL_BIN_DIR "/Tessind", at("/usr/local/sbin/Tessind"));
    write("/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0", "");
    write("/proc/cmdline", "root=/dev/hda1 ro quiet\n");
    write("/proc/version", "Linux version 2.6.32 (build@board)\n");
    // The member mkdir, which works inside the root and makes missing parents too.
    mkdir("/var/log2");
    mkdir("/var/tmp");
    mkdir("/mnt/usb/usb1");
}
