// Linked into every test program: a test that reaches a board path or command without a
// TestRoot of its own must land in an empty private folder, never on this machine's /sbin,
// /etc or network. When PANEL_ROOT is not set, the program gets such a folder for its whole
// run, removed when it ends.
#include <ftw.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string gGuardRoot;

int remove_entry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

void remove_guard_root()
{
    if (!gGuardRoot.empty() && getpid() == std::stoi(gGuardRoot.substr(gGuardRoot.rfind('.') + 1)))
        nftw(gGuardRoot.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

__attribute__((constructor)) void guard_panel_root()
{
    const char* root = getenv("PANEL_ROOT");
    if (root && *root)
        return;
    std::string tmpl = "/tmp/panel-guard.XXXXXX";
    if (!mkdtemp(&tmpl[0]))
        return;
    // The owner's pid in the name: a forked child leaves the folder to its parent.
    std::string named = tmpl + "." + std::to_string(getpid());
    if (rename(tmpl.c_str(), named.c_str()) != 0) {
        rmdir(tmpl.c_str());
        return;
    }
    gGuardRoot = named;
    setenv("PANEL_ROOT", gGuardRoot.c_str(), 1);
    atexit(remove_guard_root);
}

}  // namespace
