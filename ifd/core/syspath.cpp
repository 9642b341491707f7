#include "core/syspath.h"

#include <cstdlib>

std::string ifd_path(const std::string& boardPath)
{
    // Read every time: tests switch roots inside one process, and the daemon calls this
    // only on the slow paths (files, commands), never per received byte.
    const char* root = getenv("PANEL_ROOT");
    if (!root || !*root || boardPath.empty() || boardPath[0] != '/')
        return boardPath;
    std::string r = root;
    while (!r.empty() && r.back() == '/')
        r.pop_back();
    return r + boardPath;
}
