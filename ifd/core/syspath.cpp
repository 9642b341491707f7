#include "core/syspath.h"

#include "common/panel_root.h"

std::string ifd_path(const std::string& boardPath)
{
    // Read every time: tests switch roots inside one process, and the daemon calls this
    // only on the slow paths (files, commands), never per received byte.
    if (boardPath.empty() || boardPath[0] != '/')
        return boardPath;
    return panel_root_from_env() + boardPath;
}
