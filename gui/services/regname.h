#pragma once
// Register data file names: a found file path read back into the record the File lists keep.
// <dir>/<device dir>/[<region dir>/]<name>.<file region>_<number>.<extension>
#include <cstdint>

struct RegisterFileInfo {
    int32_t index;      // 0-based: the number in the name less the group's offset
    char regname[16];
    int32_t main, sub;  // region cell of the group
    int32_t device;     // index into my panels/switchers/FXUs, +256 for a full-id directory
    int32_t lock;
    char name[16];
};

enum RegDeviceKind { REGKIND_NONE = -1, REGKIND_PNL = 0, REGKIND_SWR = 1, REGKIND_FXU = 2 };

// What the parse read besides the record: the group's own spelling of region and extension.
struct RegNameParts {
    char region[16];
    char ext[8];
    int kind;  // RegDeviceKind of the extension
};

// The region group the File page on screen uses (read by name2info).
extern int RegionGrp;

// Parses path (cut in place) under RegionGrp: 0, or -1 .. -10, -100, -200, -300.
int name2info(char* path, RegisterFileInfo* info);
// The same under a given group; parts (may be null) gets the canonical region and extension.
int name2info_grp(char* path, RegisterFileInfo* info, int group, RegNameParts* parts = nullptr);

// Device of a device directory: 0 for "CTRLCPU", my switcher or FXU index for "SWR000Dnnn" /
// "FXU000Dnnn", index + 256 for a full id; -1 for anything else.
int RegName_DeviceOfDir(const char* dir);
// Register count of a group (SYS_FmemRegMax for 23), 0 outside 0-40.
int register_num(int group);
// Number offset of a group (added when writing).
int RegName_Offset(int group);
// 1 when the group's files lie in a region subdirectory.
int RegName_RegionDirExist(int group);
// printf width of the number for an extension (2, 3 or 4).
int RegName_Width(const char* ext);
// RegDeviceKind of an extension (any case).
int RegName_Kind(const char* ext);

// Frame-memory file name to display name and back (static 32-character buffers).
const char* fname2dispname(const char* name);
const char* dispname2fname(const char* name);
