/*
 * The environment is read on each call, so a later setenv shows next time.
 */
#include "common/panel_root.h"

#include <cstdlib>

const char* const kDataDiskRoot = "/mnt/data";

std::string panel_root_from_env()
{
    const char* r = getenv("PANEL_ROOT");
    std::string root = r ? r : "";
    while (!root.empty() && root.back() == '/')
        root.pop_back();
    return root;
}
