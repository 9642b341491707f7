#pragma once
// The folder named by PANEL_ROOT, below which every absolute board path lies. Each program's own
// path mapping and the shared file helpers read it here, so they agree on where the board is.
// Stands on the C and C++ runtime only.
#include <string>

// PANEL_ROOT without trailing slashes; "" for the board itself (unset, empty or "/").
std::string panel_root_from_env();

// The data disk's mount point on the board.
extern const char* const kDataDiskRoot;
