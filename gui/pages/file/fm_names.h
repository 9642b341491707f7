#pragma once
// Frame-memory file names of the second frame-memory generation: one register a file. A
// register is "<switcher id>:FMEM_001.ZFM" (or FMEX for the extended area), a file
// "<device dir>/<switcher dir>/<name>.FMEM_001.ZFM" under the category "FRAMEMEM" or a folder
// "FMEMFOL/<folder>". Numbers are 0-based here and written + 1: "_%03d" up to 999, "%04d" on.
#include <cstdint>

enum { FM_AREA_NORMAL = 0, FM_AREA_EXTENDED = 1 };
enum { FM_KIND_STILL = 0, FM_KIND_CLIP = 1, FM_KIND_EXTCLIP = 2 };
enum { FM_GROUP = 23 };  // the region group "FRAMEMEM" of these pages

struct FmFileInfo {
    int32_t number;     // 0-based file or register number
    int32_t index;      // register side: still or clip index of the model
    int32_t area;       // FM_AREA_*
    int16_t kind;       // FM_KIND_*
    int16_t pair;
    int32_t ancillary;  // 1 for a ".ZFA" file
    int32_t group, slot;
    int32_t switcher;   // my switcher index, +256 for a directory named by its whole id
    char name[16];      // "M" or "S" and the register name
};

// Main / key image letters, indexed by the side (0 main, 1 key).
extern const char* const RegTypeStr[2];

// The name of info on device (FileDevice) in directory, under list k's folder (k 0 A, 1 B,
// 2 C). 0; -1 for a slot whose extension is not "ZFM", a number outside the register range, a
// bad device or a component that cannot stand in a path (logged; out then holds at most the
// directory part).
int info2name(const FmFileInfo* info, char* out, int device, const char* directory, int k, int size);
// The same under a folder named directly ("DEFAULT" or null: the category directory).
int info2name_folder(const FmFileInfo* info, char* out, int device, const char* directory, const char* folder,
                     int size);
// Reads a frame-memory file name back, cutting path in place. 0; -1 no extension, -2 no
// FMEM/FMEX, -4 no name, -5 no device directory, -6 not one of my switchers, -7 no slot of the
// extension, -8 a number below 1, -9 a name that cannot stand in a path.
int name2info(char* path, FmFileInfo* info);
// ".ZFM" <-> ".ZFA" as the switchers' frame memory handles ancillary data (SYS_FmemAncillary).
int change_framemem_ext(char* name);
// The folder part of a folder's files: "FRAMEMEM" for "DEFAULT", else "FMEMFOL/<folder>". 0;
// -1 for a folder that cannot stand in a path.
int fm_subdir(const char* folder, char* out, int size);
// 1 when folder is the category directory itself ("DEFAULT").
int fm_is_default_folder(const char* folder);
