#pragma once
// The lockable set-up pages and the setup operation lock file.
int setupmenu_init();
