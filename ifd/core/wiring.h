#pragma once
// Where the daemon's layers meet. Core declares hook tables (net.h, mirror_hooks.h,
// menu_hooks.h) and never includes the bridge or the menu areas; this file fills the tables
// from them at start-up, and is the one file of core that may include both.

// Every hook table filled: client lines to the parser, a closed client to the subscriptions,
// link messages and subscription walks to the mirrors, core's questions to the menu areas.
void ifd_install_hooks();

// The mirrors and menu caches cleared, the tree built, the hooks installed and the panel
// items' set-up caches switched on (daemon start-up). 0.
int tallybuf_initialize();
