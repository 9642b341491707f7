#pragma once
// The lockable set-up pages and the setup operation lock file.
int setupmenu_init();

// Set-up pages whose offer on the lock page follows the installation (the device model and the
// global tally handlers switch them). SETUP_POS_FXUGPI stands for six consecutive entries.
enum SetupMenuPos {
    SETUP_POS_SIDEFLAGSBTN,      // 0x73220010
    SETUP_POS_MP2MAINSUBASSIGN,  // 0x73210011
    SETUP_POS_MP2XPTMODULE,      // 0x73210012
    SETUP_POS_EXTENSIONPANEL,    // 0x73210024
    SETUP_POS_SIDEFLAGS,         // 0x73310007
    SETUP_POS_REENTRYASSIGN,     // 0x73330008
    SETUP_POS_FXUTYPESETTING,    // 0x73370006
    SETUP_POS_EDITIF,            // 0x73370008
    SETUP_POS_MONITOROUT,        // 0x73430001
    SETUP_POS_FXUGPI,            // 0x73440007 and the five after it
    SETUP_POS_COUNT,
};
// Offers (on non-zero) or withdraws the page on the lock page. 0; -1 for an unknown position.
int SetupMenu_SetLockable(int pos, int on);
// 1 while offered, 0 while not, -1 for an unknown position.
int SetupMenu_GetLockable(int pos);
