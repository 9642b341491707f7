#pragma once
// The daemon's view of the board's file system. Every absolute board path (files and commands)
// goes through ifd_path(), which puts it below the folder named by PANEL_ROOT; unset or empty
// PANEL_ROOT means the board itself ("/").
#include <string>

// Host path of a board path: PANEL_ROOT + path for an absolute path, the path itself otherwise.
std::string ifd_path(const std::string& boardPath);
