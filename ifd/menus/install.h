#pragma once
// The menu areas' answers to the daemon core's questions (core/menu_hooks.h).

// Fills gMenuHooks from the areas: the connection record and operation modes of the system
// configuration, the effects units' dual-processor commands, the panel file transfers and the
// whole-table reads.
void menus_install_hooks();
