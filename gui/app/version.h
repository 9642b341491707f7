#pragma once
// Version and device information: the version texts of the menu program, its siblings, the
// recovery partition, the restore archives and the kernel, the summary file, and the model
// codes, version files and frame-memory data port status of the devices.
#include <cstdio>
#include "services/fmdataport.h"

enum { MENU_DETAIL_TEXTS = 13, MENU_DETAIL_SIZE = 256 };
// 0 menu program, 1 interface daemon, 2 conversion tools, 3 plug-in editor; 4 to 7 the same
// from the recovery partition; 8 to 11 from the restore archives; 12 the kernel.
extern char GL_MenuDetailInfo[MENU_DETAIL_TEXTS][MENU_DETAIL_SIZE];

// Fills GL_MenuDetailInfo (mounting the recovery partition and unpacking the restore archives
// for a moment) and writes /var/tmp/version2/MENU. 0; -1 when the summary cannot be written.
int GetMenuDetailInfo();
// "Version <version> (<date>)" of the plug-in editor on the running system. 0.
int currentinformation_pie(char* buf, int size);
// The menu, conversion-tool and editor texts of the tree under root (a board folder ending
// in "/"). The two are the same and serve the recovery partition and the restore archives.
// 0.
int currentinformation_recovery(const char* root, char* menu, char* conv, char* editor,
                                int menuSize, int convSize, int editorSize);
int currentinformation_restore(const char* root, char* menu, char* conv, char* editor,
                               int menuSize, int convSize, int editorSize);
// Shortens a date line in place as the version texts show it: "Apr 09 2015 02:34:56" becomes
// "Apr 9 2015 2:34" (leading zeros of day and hour and the seconds dropped).
void ShortenVersionDate(char* date);
// "Version <release><build> (<month>.<day>.<year> <hh:mm>)" from "proc/version" under root:
// 0; -1 (buf empty) when the file is missing or its first line does not parse.
int GetProcVersion(const char* root, char* buf, int size);

// Asks the daemon for the model code of the ten devices and the model of effects units 1
// and 2. 0.
int Get_DeviceType();
// Starts the fetch of the devices' version files: 0, -1 while one runs.
int Get_DeviceVersion();
// End of the fetch: the version of every fetched file into its records, then DeviceStructure.
int get_deviceversion_result(int label, int argument, const char* text, const char* extra);
// 1 while a version fetch runs (its list is not empty), else 0.
int DeviceVersion_Running();
// 1 for a device name or id fit for a file name and a transfer line: 1 to 15 of
// [A-Za-z0-9_-] within the 16 bytes; else 0.
int DeviceVersion_NameUsable(const char* name);

// One line of an install configuration file: 0 at its end; else 1 with *word the first word
// and *rest the text after the blanks behind it, both cut at the first control character.
// Both point into one static 257-byte buffer, valid until the next call.
int AnalyzeInstallCFG(FILE* stream, char** word, char** rest);
