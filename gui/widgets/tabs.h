#pragma once
// What the two tab folders (hf.cpp, vf.cpp) share; not for other modules.
#include <cstddef>

#define TAB_TEXT_SIZE 1024

// Splits "path#value" at the first "#", expands the path ("~" against the page on screen) into
// path and copies the value; a null command leaves both empty. Both hold TAB_TEXT_SIZE bytes.
void tab_parse_command(const char* command, char* path, char* value);
// The page's second menu name is this text.
bool tab_page_name_is(int level, const char* text);
