#pragma once
// Frame-memory backup to and restore from the data disk: the backup folder's file names, the
// switchers' control and folder tables, the translation tables of a restore and the folder
// replay. The tables are shared by both frame-memory generations (the first generation has
// 1024 registers a table, one table and no folder table).
#include <cstdint>
#include <string>
#include <vector>

enum {
    FMCTRL_RECORD = 13,       // name char[12], stored byte
    FMCTRL_NAME = 12,
    FMCTRL_REGS2 = 5667,      // registers of a table, folder generation
    FMCTRL_REGS1 = 1024,      // first generation
    FMCTRL_HEAD = 48,         // file header, not read
    FMFOLDER_IMAGE = 5779,    // .ZFF after its header: 16 bytes, 12 names of 8, 5667 folder bytes
    FMFOLDER_NAMES = 16,      // offset of the names in the image
    FMFOLDER_REGS = 112,      // offset of the folder bytes in the image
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

// The translation rules: every entry of trans is first FM_RESTORE_NONE. Single: each stored
// record keeps its number. Dual: a record of one switcher is put back only when the other's
// table holds a stored record of the same name (9 characters); the first switcher's keeps its
// number, the second's takes the number of the first switcher's record of that name. logTag
// names the table in the log lines ("" for none).
void FmRestore_BuildSingle(const uint8_t* table, int n, uint32_t* trans, const char* logTag);
void FmRestore_BuildDual(const uint8_t* t1, const uint8_t* t2, int n, uint32_t* trans1, uint32_t* trans2);

// A picture file of the backup folder: "FMEM_001.ZFM" (three digits to 999) or "FMEM1000.ZFM"
// (four from 1000), FMEX for the extended area, .ZFM or .ZFA (any case).
struct FmBackupName {
    int number;    // 1-based register number
    int extended;  // FMEX
    char ext[5];   // ".ZFM" or ".ZFA" as found
};
// 0 and the parts of a base name; -1 for anything else (a number of 0 included).
int FmBackup_ParseName(const char* base, FmBackupName* out);
// The base name of register number n (1-based) of an area, with the extension.
std::string FmBackup_FileName(int number, int extended, const char* ext);

// A register name that may become part of a local file name: not empty, no "/", "..", blank,
// comma or control character. 1 fit, 0 refused.
int FmBackup_NameFitsPath(const std::string& name);
// A name that may travel inside a comma-separated command value: no comma, CR, LF or other
// control character. 1 fit, 0 refused.
int FmBackup_NameFitsValue(const std::string& name);

// The folder replay of an area as command lines, in order: folder renames 1..11 (rename 1
// only), then a Move Still and a pause line per restored register. folders is the .ZFF
// image (null: no replay, nothing returned). Names or folder bytes that cannot travel are
// left out and logged.
std::vector<std::string> FmRestore_FolderReplay(const uint8_t* folders, const uint8_t* table, int n,
                                                const uint32_t* trans, int rename);

// ---- The folder generation's page state (tests).
extern uint8_t FmCtrlTable1[], FmCtrlTable2[], FmCtrlTable1_2[], FmCtrlTable2_2[];
extern uint32_t Restore_TransDB1[], Restore_TransDB2[], Restore_TransDB1_2[], Restore_TransDB2_2[];
int restore_createdb_single();
int restore_createdb_dual();
// The backup of every switcher: staged below the staging folder, moved into place when the
// pictures and the normal-area tables arrived. 0 started, 1 not Yes, -1 nothing to do.
int restore_backup_exec(int answer);
// The restore: tables, clearing commands and the find. 0, 1 not Yes, -1 no switcher or a
// table missing (nothing cleared).
int restore_restore_exec(int answer);
int restore_find_tly(int label, int argument, const char* path, const char* extra);
int restore_restore_result(int label, int argument, const char* text, const char* extra);
int restore_backup_result(int label, int argument, const char* text, const char* extra);
// The backup folder of a switcher and the staging folder of a backup (board paths).
std::string FmBackup_Dir(const char* deviceId);
std::string FmBackup_StageDir(const char* deviceId);
// Forgets the state of the last restore (tests).
void FmBackup_Reset();

// ---- First generation: 1024 registers, restore.DEV_0000.ZFC only. Loads the tables of my
// switchers and fills trans1 (and trans2 with two switchers; each 1024 entries) by the same
// rules. 0, or -1 when there is no switcher or a table is missing.
int FmRestore1_CreateDB(uint32_t* trans1, uint32_t* trans2, uint8_t* table1, uint8_t* table2);
