#pragma once
// The New Install page's arithmetic: which package fits which unit (model bits by install
// kind) and which package is newest (a version sort key), and the texts it reads from the
// units' version and status files.
#include <cstdint>

// Install kinds of the units and packages.
enum { NI_MENU = 0, NI_SWR = 1, NI_FXU = 2, NI_PNL = 3, NI_DCU = 4 };

// The install kind of a package's TARGET, compared exactly ("MENU" 0, "PNL"/"CTRL" 3, "DCU" 4,
// "SWR"/"QLX" 1, "FXU"/"JOR" 2); -1 for anything else ("Menu" included).
int NewInstall_PackageType(const char* target);
// The sort key of a package: its version text ("V" first or not) and its title's kind
// (upgrade before full before others), summed with 32-bit wrap-around.
int32_t NewInstall_VersionKey(const char* version, const char* title);
// The model bits of a model text or a package title for an install kind; 0 for "--", "N/A"
// or a kind outside 0 to 4.
int NewInstall_ModelCode(const char* text, int kind);
// The current version from a version file's first line: "V" and the characters from the
// line's first digit up to a blank, tab, "(" or the line's end (31 characters at most); "--"
// for a line without a digit.
void NewInstall_VersionText(const char* line, char* out, unsigned size);
// The model text of a status file's text: from its first line beginning "Mainframe:Model:",
// the upper-case letters, "-", then the rest up to the next ":" (one "-" of the file skipped),
// at most 15 characters. False (out "--") without such a line.
bool NewInstall_ModelText(const char* text, char* out, unsigned size);

// ---------------------------------------------------------------- the page (0x73160010)
#include "base/page.h"

enum { NEWINSTALL_ROWS = 10, NEWINSTALL_PACKAGES = 256 };

struct NewInstallRow {
    char version_src[128];
    char status_src[128];
    int32_t version_label;
    int32_t status_label;
    char host[16];
    int32_t type;
    int32_t model_code;
    int32_t package;  // index in NewInstallPackage, -1 none
    char progress[128];
    int32_t active;
    int32_t done;
    int32_t total;
    char device[16];
    char model[16];
    char current[32];
    char install_version[32];
    char flag[8];  // "On", "OK", "Error" or ""
    char title[128];
};

struct NewInstallPackageRow {
    char path[256];
    int32_t key;
    int32_t type;
    int32_t model_code;
    char number[4];
    char target[8];
    char version[32];
    char title[128];
};

extern NewInstallRow NewInstall[NEWINSTALL_ROWS];
extern int NewInstallMax;
extern NewInstallPackageRow NewInstallPackage[NEWINSTALL_PACKAGES];
extern int NewInstallPackageMax;
extern int NewInstall_SortedList2All[NEWINSTALL_PACKAGES];
extern int NewInstall_SortedList2Disp[NEWINSTALL_PACKAGES];
extern int NewInstallList2Max, NewInstall_DispAll;
extern int NewInstall_InstallCount_All, NewInstall_InstallCount_Done;
extern char NewInstall_FILEXFER_Progress[128];
extern int InstFindID, Inst_PaneID, InstFindTimmer;
extern int ContInstall, ContInstallRequest, ContInstallCount;

// One found install.cfg (board path) into the next package row: its index, -1 when the table
// is full or the file cannot be opened.
int NewInstall_AddPackage(const char* path);
// The package indexes sorted by key, largest first (equal keys keep their finding order).
void NewInstall_SortPackages();
// The first package in sorted order that fits the row (same type, a shared model bit), -1.
int NewInstall_Proposal(int row);
// The progress window's text of a run.
void NewInstall_ProgressText(char* out, unsigned size);
// The order the run installs rows 1 and up: from the last row down, DCU1 before DCU2 when
// both are on and DCU1's package holds model bits 1 and 2. The count of rows written.
int NewInstall_RunOrder(int* rows, int room);

// The file-transfer callbacks (tests call them as the file engine does).
int newinstall_versionresult(int label, int argument, const char* text, const char* extra);
int newinstall_statusresult(int label, int argument, const char* text, const char* extra);
int newinstall_execute_result(int label, int row, const char* text, const char* extra);

extern const PageRecord PageRows_NewInstall[];
