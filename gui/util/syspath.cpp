/*
 * Prefixes absolute board paths with a root folder, read from the environment on first use and
 * kept until PanelRoot_Reload reads it again.
 */
#include "util/syspath.h"

#include "common/panel_root.h"

static std::string g_root;
static bool g_rootRead = false;

void PanelRoot_Reload()
{
    g_root = panel_root_from_env();
    g_rootRead = true;
}

const std::string& PanelRoot()
{
    if (!g_rootRead)
        PanelRoot_Reload();
    return g_root;
}

std::string PanelPath(const std::string& boardPath)
{
    if (boardPath.empty() || boardPath[0] != '/')
        return boardPath;
    return PanelRoot() + boardPath;
}
