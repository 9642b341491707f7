#pragma once
// Register data file names built from the record the File lists keep: the path of a register
// on its processor or of its file on a disk device, the menu-macro form and the names of
// imported images. The parse back (name2info) lives with the register cache's names in
// services/regname.h.
//
// Names come from the register cache, the processors and directory listings: every component
// that goes into a path is checked first (FileName_ComponentOk), so a built path always lies
// under the root of its device.
#include "services/regname.h"

// The device of a File list.
enum FileDevice {
    FDEV_REGISTER = 0,
    FDEV_HDD = 1,
    FDEV_MEMCARD = 2,
    FDEV_NETWORK = 3,
    FDEV_PANEL = 4,  // another panel
    FDEV_FTP = 5,
};

enum { FILE_NAME_MAX = 15 };

// 1 when text may stand as one component of a path: not empty, at most FILE_NAME_MAX
// characters, no "/", "\", ",", "..", control character; else 0. Empty names pass only when
// allowEmpty is set (a register's name may be empty).
int FileName_ComponentOk(const char* text, int allowEmpty = 0);

// The device's id for a register side path: my panel, switcher or FXU of that kind and index;
// null when there is none.
const char* FileName_DeviceId(int kind, int index);
// Id of the other panel (the first panel that is not mine), null when there is none.
const char* FileName_OtherPanelId();

// The directory path of a category on a disk device: the prefix, directory, category and "/".
// 0; -1 for the register side or a bad device; -2 when directory or category cannot stand in a
// path.
int FileName_DirPath(int device, const char* directory, const char* category, char* out, int size);
// The root every path of a device lies under ("MYHOST:/mnt/data/user/root/" ...); "" for the
// register side.
const char* FileName_Root(int device);

// Path of the register or file that info names on device (FileDevice) in directory, under
// the page's group (RegionGrp) or a given one. 0; -1 for an extension of no device kind (the
// buffer then holds only the prefix); -2 when a component cannot stand in a path (logged; the
// buffer is then empty).
int info2name(const RegisterFileInfo* info, char* buffer, int device, const char* directory, int size);
int info2name_grp(const RegisterFileInfo* info, char* buffer, int device, const char* directory, int size,
                  int group);
// The menu-macro form (group 33): the exchange copy on the register side. Same results.
int mm_info2name(const RegisterFileInfo* info, char* buffer, int device, const char* directory, int size);
// Register name of an imported image file: "S" for a key image (".SUB"), else "M", and the
// first 8 characters of the name up to its first ".", made a register name. 0.
int xport_importfname(char* buffer, const char* fname, int size);
