#pragma once
// Board paths (files and commands) as this process must open them.
// Every absolute path of the board (/mnt/data, /var/log2, /sbin/sfdisk ...) is mapped below the
// folder named by PANEL_ROOT; unset or empty means the board itself ("/").
#include <string>

// The root folder, "" for the board.
const std::string& PanelRoot();
// Maps an absolute board path below the root; a relative path is returned unchanged.
std::string PanelPath(const std::string& boardPath);
// Re-reads PANEL_ROOT (tests change it between cases).
void PanelRoot_Reload();
