#pragma once
// The unit rows of the Install/Unit Config page, kept across visits; the page lookup reads the
// selected row's name to choose the Unit Config variant.
#include <cstdint>

#include "pages/syssetup/syssetup_hooks.h"  // Install_SelectedName

enum { INSTALL_ROWS = 64 };

struct InstallDevice {
    char name[16];    // "Menu", the panel's name, "DCU1", "DCU2", a switcher's or FXU's name
    char info[256];   // the "Current Information" text
    char file[128];   // unit id, ":" and the version file name; empty for "Menu"
    int32_t label;    // label of the last version-file transfer
};

extern InstallDevice Install[INSTALL_ROWS];
extern int InstallMax;     // rows in use
extern int InstallSelect;  // selected row; -1 only while the table is empty

