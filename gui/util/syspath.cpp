#include "util/syspath.h"

#include <cstdlib>

static std::string g_root;
static bool g_rootRead = false;

void PanelRoot_Reload()
{
    const char* r = getenv("PANEL_ROOT");
    g_root = (r && *r) ? r : "";
    while (g_root.size() > 1 && g_root.back() == '/')
        g_root.pop_back();
    if (g_root == "/")
        g_root.clear();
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
