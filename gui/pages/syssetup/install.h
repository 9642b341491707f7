#pragma once
// The Install/Unit Config group's first pages: the units with the software version each
// reports (0x73160000), the component versions of the selected unit (0x73160001) and the
// package installer that installs packages from the USB medium one after the other
// (0x73160005). Packages are trusted media: nothing in one is verified beyond its files.
#include <cstdint>
#include <cstdio>

#include "base/page.h"
#include "pages/syssetup/syssetup_hooks.h"  // Install_SelectedName

// The unit of the selected Install row has something Unit Config sets: a switcher of the
// installation with a CCR configuration, a frame-memory data mode or frame-memory ancillary
// data, or the menu panel while the set-up target switcher is of model type 1 or 2. Install's
// Unit Config button follows it.
bool Install_UnitConfigOffered();

enum { INSTALL_ROWS = 64, DETAIL_INFO_ROWS = 256, PACKAGE_ROWS = 100 };

struct InstallDevice {
    char name[16];    // "Menu", the panel's name, "DCU1", "DCU2", a switcher's or FXU's name
    char info[256];   // the "Current Information" text
    char file[128];   // unit id, ":" and the version file name; empty for "Menu"
    int32_t label;    // label of the last version-file transfer
};

extern InstallDevice Install[INSTALL_ROWS];
extern int InstallMax;     // rows in use
extern int InstallSelect;  // selected row; -1 only while the table is empty

struct DetailInfoRow {
    char unit[16];
    char name[256];
    char info[256];
};
extern DetailInfoRow DetailInfo[DETAIL_INFO_ROWS];
extern int DetailInfoMax;

extern const char* const HNQ9474ANormal[13];
extern const char* const HNQ9474ARecovery[13];

struct PackageRow {
    char target[8];
    char version[80];
    char title[80];
    char path[256];
};
extern PackageRow Package[PACKAGE_ROWS];
extern int PackageMax;

// Filled by the composition root: the menu panel's component texts (0 to 12, null when
// unknown) and its version, the refresh of every unit's version for the rest of the program, one line of an
// install.cfg file and the test of a unit name fit for a file name and a transfer line.
extern const char* (*Install_MenuDetailHook)(int index);
extern const char* (*Install_MenuVersionHook)();  // the menu program's version text
extern int (*Install_DeviceVersionHook)();
extern int (*Install_AnalyzeCfgHook)(FILE* stream, char** word, char** rest);
extern int (*Install_NameUsableHook)(const char* name);

// The version folders: emptied in-process (links never followed) and made again owner-only.
// 0, -1 when the folder cannot be made.
int Install_ResetFolder(const char* boardPath);
// A unit's fetched file below a version folder (board path): its first line, at most 254
// characters, line end removed; false when the name is unfit or the file cannot be opened
// (a link is never followed).
bool Install_ReadFirstLine(const char* folder, const char* name, char* out, unsigned size);
// One detail line "name : value": true with the component name (characters above the blank up
// to the first ":") and the value (after blanks, control characters and ":", line end kept);
// false for a line whose name is empty.
bool Install_DetailLine(const char* line, char* name, unsigned nameSize, char* value, unsigned valueSize);
// Reads a fetched detail file (its first line skipped) into DetailInfo for unit. Rows added.
int Install_ReadDetail(FILE* f, const char* unit);
// The keys of an install.cfg file into row (TITLE, VERSION, TARGET, case ignored). Needs the
// AnalyzeCfg hook; 0, -1 when the file cannot be opened.
int Install_ReadPackage(const char* path, PackageRow* row);
// The install kind of a target ("MENU" 0, "SWR"/"QLX" 1, "FXU"/"JOR" 2, "CTRL" 3, "DCU" 4;
// case ignored), -1 for any other.
int Install_PackageKind(const char* target);

// The callbacks of the version transfers (tests call them as the file engine does).
int install_versionresult(int label, int argument, const char* text, const char* extra);
int detailinfo_versionresult(int label, int argument, const char* text, const char* extra);

extern const PageRecord PageRows_Install[];
