// Linked into every test program: a test that reaches a board path or command without a
// TestRoot of its own must land in an empty private folder, never on this machine's /sbin,
// /etc or network. When PANEL_ROOT is not set, the program gets such a folder for its whole
// run, removed when it ends.
#include <ftw.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Plain storage: this runs before the program's C++ objects are made and after they are gone.
char gGuardRoot[64];
pid_t gOwner;

int remove_entry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

void remove_guard_root()
{
    // A forked child that exits leaves the folder to its parent.
    if (gGuardRoot[0] && getpid() == gOwner)
        nftw(gGuardRoot, remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

__attribute__((constructor)) void guard_panel_root()
{
    const char* root = getenv("PANEL_ROOT");
    if (root && *root)
        return;
    char tmpl[] = "/tmp/panel-guard.XXXXXX";
    if (!mkdtemp(tmpl))
        return;
    snprintf(gGuardRoot, sizeof gGuardRoot, "%s", tmpl);
    gOwner = getpid();
    setenv("PANEL_ROOT", gGuardRoot, 1);
    atexit(remove_guard_root);
}

}  // namespace
