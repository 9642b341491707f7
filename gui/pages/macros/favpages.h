#pragma once
// The favourites pages: what the tests reach of them.
#include <string>

// A Shortcut page button (0 to 14) of the current group pressed: runs its menu macro (its two
// digits reading as 1 to 99) or requests its page; nothing for an empty button.
void fav_shortcut_press(int i);
// The Button Edit page's button (0 to 14) whose selection area holds the point, -1 for none.
int fav_button_edit_at(int x, int y);
// The Group Name Clear question for a group's name, fitted to the window in font 4.
std::string fav_group_clear_text(const char* groupName);
// Puts the pages' copy buffers and the once-a-run message back (tests).
void Favourites_PagesReset();
