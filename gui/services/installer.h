#pragma once
// Software installer: a package is a folder holding "install.cfg" and the files it names. Its
// steps install programs on the menu panel (package tool, copies, package commands), transfer
// files to the switchers and effects units through the daemon's File menu, or download
// firmware to the control panel and follow its progress and result lines.
//
// Every tool runs as an argument vector through the runner, mapped below PANEL_ROOT. Packages
// are trusted media: nothing in a package is verified beyond the files being present.
#include <string>
#include <vector>

#include "services/filexfer.h"

enum {
    INSTALL_TARGET_MENU = 0,
    INSTALL_TARGET_SWR = 1,
    INSTALL_TARGET_FXU = 2,
    INSTALL_TARGET_CTRL = 3,
    INSTALL_TARGET_DCU = 4,
    INSTALL_LINE_MAX = 1023,     // characters of an install.cfg line
    INSTALL_PARALLEL_MAX = 256,  // parallel transfers recorded
};

extern const char* const target_str[5];

// The parsed package, for one run.
struct InstallCfg {
    std::string title, version;
    int target = 0;
    std::vector<std::string> keys;  // step keywords, file order (TARGET included)
    std::vector<std::string> args;
    std::string dir;                // the folder holding install.cfg (board path)
    std::vector<int> lines;         // install.cfg line of each step
};

// Parallel-mode records, read by the set-up pages.
extern int install_filelist_array;
extern int install_filelist_label[INSTALL_PARALLEL_MAX];
extern char install_filelist_src[INSTALL_PARALLEL_MAX][128];

// 0 all steps done or skipped, -1 an error (box shown, error-list entries), -2 a package
// whose title names another panel model.
int SystemInstall(const char* path, int target, const char* device);
// Target 0: the menu-panel installation's result; 1 to 4: the number of PUT transfers started
// (each counted in *counter); -1 on a failed check or a model mismatch.
int SystemInstall_for_parallel(const char* path, int target, const char* device, FileCallback cb,
                               int arg, int* counter);

// The parsed package, or null when install.cfg cannot be opened or read as a file.
InstallCfg* parse_cfgfile(const char* path, int target);
void clear_cfg_info(InstallCfg* cfg);
int check_cfg_info(const InstallCfg* cfg);
int check_cfg_menu_info(const InstallCfg* cfg);
int install_menu(const InstallCfg* cfg);
int install_proc(const InstallCfg* cfg, const char* device);
int install_ctrl(const InstallCfg* cfg);
int install_proc_for_parallel(const InstallCfg* cfg, const char* device, FileCallback cb, int arg,
                              int* counter);

// Uncompresses the gzip file into a new file (created exclusively, never through a link; a
// partial output is removed). 0, or -1.
int gzip(const char* source, const char* destination);
// "/tmp/<last part>.clf" of a file name; 0, -1 when it does not fit size.
int get_uncompressed_filename(const char* file, char* out, int size);
int is_compressed(const char* file);
// 1 when the text after the name's last dot equals ext (case ignored), else 0.
int strcasecmp_extension(const char* name, const char* ext);
// 0 for an existing regular file (board path), else -1.
int check_file(const char* path);
// Splits "file,status" in place; 0, or -1 without a ",".
int parse_packet(char* value, char** file, char** status);
void wait_sec(int seconds);

// The text of the run's last failure box and of its progress box (tests).
const char* Install_LastBoxText();
const char* Install_LastProgressText();
