#pragma once
// Frame-memory backup to and restore from the data disk, folder generation: the backup
// folder's file names, the folder tables and their replay, and the page's state. The control
// tables and their rules are both generations' (fmem_backup.h).
#include <cstdint>
#include <string>
#include <vector>

#include "pages/fmem/fmem_backup.h"

enum {
    FMFOLDER_IMAGE = 5779,    // .ZFF after its header: 16 bytes, 12 names of 8, 5667 folder bytes
    FMFOLDER_NAMES = 16,      // offset of the names in the image
    FMFOLDER_REGS = 112,      // offset of the folder bytes in the image
};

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
// The staging folder of a backup (board path).
std::string FmBackup_StageDir(const char* deviceId);
// Forgets the state of the last restore (tests).
void FmBackup_Reset();
