#pragma once
// The frame-memory backup on the data disk as both generations read it: the switchers' control
// tables, the translation tables of a restore built from them, and the local copy a restore
// puts back. The first generation has 1024 registers a table, one table and no folder table.
#include <cstdint>
#include <string>
#include <vector>

enum {
    FMCTRL_RECORD = 13,       // name char[12], stored byte
    FMCTRL_NAME = 12,
    FMCTRL_REGS2 = 5667,      // registers of a table, folder generation
    FMCTRL_REGS1 = 1024,      // first generation
    FMCTRL_HEAD = 48,         // file header, not read
    FM_RESTORE_NONE = 0xffff, // translation entry of a file that is not put back
    FM_BACKUP_LOG = 27,       // log module of the tables
};

// The image of a .ZFC after its header: one 32-bit word, then n records.
inline int FmCtrlImageSize(int n) { return 4 + FMCTRL_RECORD * n; }
// Record i of an image: stored (1) or not, and its name (at most 9 characters).
int FmCtrl_Stored(const uint8_t* image, int i);
std::string FmCtrl_Name(const uint8_t* image, int i);

// Reads the image of a table file (after its 48-byte header) into a zeroed buffer of size
// bytes, so a short file leaves the rest empty. 0; -1 when the file cannot be opened.
int FmTable_Load(const char* boardPath, uint8_t* image, int size);
// The same, giving the bytes of the image the file held (0..size), or -1.
int FmTable_Read(const char* boardPath, uint8_t* image, int size);

// The translation rules: every entry of trans is first FM_RESTORE_NONE. Single: each stored
// record keeps its number. Dual: a record of one switcher is put back only when the other's
// table holds a stored record of the same name (9 characters); the first switcher's keeps its
// number, the second's takes the number of the first switcher's record of that name. logTag
// names the table in the log lines ("" for none).
void FmRestore_BuildSingle(const uint8_t* table, int n, uint32_t* trans, const char* logTag);
void FmRestore_BuildDual(const uint8_t* t1, const uint8_t* t2, int n, uint32_t* trans1, uint32_t* trans2);
// The rules themselves on the n 13-byte records (the image after its word): they set the
// entries of the files that are put back and leave every other entry as it is. logModule is
// the log module of the single rule's lines.
void FmRestore_MarkSingle(const uint8_t* records, int n, uint32_t* trans, int logModule, const char* logTag);
void FmRestore_MarkDual(const uint8_t* r1, const uint8_t* r2, int n, uint32_t* trans1, uint32_t* trans2);

// Copies a local file (board paths) through a private file beside the copy, renamed into
// place once whole: a failed copy leaves nothing, and no link at the copy's name is followed.
bool FmBackup_CopyFile(const std::string& from, const std::string& to);

// The local copies a restore made for its put (board paths): removed when the put has ended,
// so that the backup folder keeps only the backup.
class FmRestoreCopies {
public:
    void add(const std::string& boardPath) { paths_.push_back(boardPath); }
    void removeAll();

private:
    std::vector<std::string> paths_;
};

// The backup folder of a switcher (board path).
std::string FmBackup_Dir(const char* deviceId);

// ---- First generation: 1024 registers, restore.DEV_0000.ZFC only. Loads the tables of my
// switchers and fills trans1 (and trans2 with two switchers; each 1024 entries) by the same
// rules, logging in the frame-memory module. 0, or -1 when there is no switcher or a table is
// missing (logged; every entry stays FM_RESTORE_NONE).
int FmRestore1_CreateDB(uint32_t* trans1, uint32_t* trans2, uint8_t* table1, uint8_t* table2);
// Reads a first-generation table into image (FmCtrlImageSize(FMCTRL_REGS1) bytes); a short
// file is logged and leaves the missing records empty. 0, or -1 when it cannot be opened.
int FmRestore1_LoadTable(const char* boardPath, uint8_t* image);
