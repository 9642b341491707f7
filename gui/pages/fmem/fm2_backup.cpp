// Frame Memory / File / Backup/Restore: the whole frame memory of my switchers to the data disk
// and back, with the switchers' control and folder tables; the control tables and their rules
// are both generations' (fmem_backup.cpp).
#include "pages/fmem/fm2_backup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "common/boardfs.h"
#include "base/device.h"
#include "base/netlink.h"
#include "services/fmdataport.h"
#include "draw/pane.h"
#include "pages/fmem/fm2_pages.h"
#include "pages/fmem/fmem_frame.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/ba.h"
#include "widgets/fm2.h"
#include "pages/pagegroups.h"
#include "widgets/rows.h"

namespace {
// Outside the backup root, so that a restore's search never sees a backup still arriving.
const char kStageRoot[] = "/mnt/data/FrameMemory.stage/";
// The order carries meaning: entries 0 and 1 are the control tables of the normal and the extended
// area, 2 and 3 the folder tables of the same areas. loadCtrl, restore_restore_result and the
// backup loop pick by index, so a new order would load one kind as the other.
const char* const kTables[4] = {"DEV_0000.ZFC", "DEV_0001.ZFC", "DEV_0000.ZFF", "DEV_0001.ZFF"};
}  // namespace

// Control tables of the first and second switcher; the _2 twins hold their extended areas.
uint8_t FmCtrlTable1[4 + FMCTRL_RECORD * FMCTRL_REGS2], FmCtrlTable2[4 + FMCTRL_RECORD * FMCTRL_REGS2],
    FmCtrlTable1_2[4 + FMCTRL_RECORD * FMCTRL_REGS2], FmCtrlTable2_2[4 + FMCTRL_RECORD * FMCTRL_REGS2];
// Indexed by the register number in the backup less one. The value is the register the picture
// goes back to, also counted from 0, and anything above 0xfffe means it is not restored.
uint32_t Restore_TransDB1[FMCTRL_REGS2], Restore_TransDB2[FMCTRL_REGS2], Restore_TransDB1_2[FMCTRL_REGS2],
    Restore_TransDB2_2[FMCTRL_REGS2];

namespace {
uint8_t FmFolderRegTbl[FMFOLDER_IMAGE];
// Backup and restore share this list, so each empties it before adding its own entries.
XferNode* RestoreFileXferList = nullptr;
int Restore_RestorePaneID = 0, Restore_BackupPaneID = 0, Restore_RestoreWaitPaneID = 0;
FmRestoreCopies RestoreCopies;
// Search hits are taken only while this is set, so one that arrives after the result or a reset
// makes no copy.
bool restoring = false;
// The switchers of the running backup and restore, as they were when it started: the device
// model may be rebuilt meanwhile.
std::vector<std::string> BackupIds, RestoreIds;
}  // namespace

// ---------------------------------------------------------------- table files


// ---------------------------------------------------------------- names

int FmBackup_ParseName(const char* base, FmBackupName* out)
{
    if (!base)
        return -1;
    const size_t len = strlen(base);
    int extended;
    if (!strncmp(base, "FMEM", 4))
        extended = 0;
    else if (!strncmp(base, "FMEX", 4))
        extended = 1;
    else
        return -1;
    const char* digits;
    int count;
    // An underscore means three digits, none means four, so "FMEM_007.ZFM" and "FMEM1000.ZFM" both
    // come to 12 characters. The length is tested before the digits are read, which keeps the loop
    // and the extension inside the string.
    if (base[4] == '_') {
        digits = base + 5;
        count = 3;
    } else {
        digits = base + 4;
        count = 4;
    }
    if (len != (size_t)(digits - base) + count + 4)
        return -1;
    int number = 0;
    for (int i = 0; i < count; ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return -1;
        number = number * 10 + (digits[i] - '0');
    }
    const char* ext = digits + count;
    if (StrICmp(ext, ".ZFM") && StrICmp(ext, ".ZFA"))
        return -1;
    // One name a register: three digits below 1000, four from 1000.
    if (number < 1 || (count == 4) != (number >= 1000))
        return -1;
    // The result is written only after all the tests, so a refused name leaves it untouched. The
    // extension keeps the case it was found in.
    out->number = number;
    out->extended = extended;
    memcpy(out->ext, ext, 4);
    out->ext[4] = 0;
    return 0;
}

std::string FmBackup_FileName(int number, int extended, const char* ext)
{
    char b[32];
    // The inverse of FmBackup_ParseName: 7 gives "FMEM_007.ZFM", and 1000 in the extended area
    // gives "FMEX1000.ZFM".
    snprintf(b, sizeof b, number >= 1000 ? "%s%04d%s" : "%s_%03d%s", extended ? "FMEX" : "FMEM", number, ext);
    return b;
}

int FmBackup_NameFitsPath(const std::string& name)
{
    if (name.empty() || name.find("..") != std::string::npos)
        return 0;
    // The name becomes part of a file path, so a slash or a blank would change what the path
    // means. Reading bytes as unsigned matters: those from 0x80 up are refused by the last test
    // instead of turning negative.
    for (unsigned char c : name)
        if (c <= ' ' || c == '/' || c == ',' || c >= 0x7f)
            return 0;
    return 1;
}

int FmBackup_NameFitsValue(const std::string& name)
{
    // Looser than the path rule: blanks, bytes above 0x7f and an empty name pass. A comma is
    // refused because it would add a field to the command's value.
    for (unsigned char c : name)
        if (c < ' ' || c == ',' || c == 0x7f)
            return 0;
    return 1;
}

std::string FmBackup_StageDir(const char* deviceId) { return std::string(kStageRoot) + deviceId; }

// ---------------------------------------------------------------- folder replay

std::vector<std::string> FmRestore_FolderReplay(const uint8_t* folders, const uint8_t* table, int n,
                                                const uint32_t* trans, int rename)
{
    std::vector<std::string> out;
    if (!folders)
        return out;
    char line[128];
    if (rename) {
        // Folder 0 is not renamed. A name of full length has no terminator within its 8 bytes,
        // hence strnlen.
        for (int f = 1; f < 12; ++f) {
            const char* p = (const char*)folders + FMFOLDER_NAMES + 8 * f;
            const std::string name(p, strnlen(p, 8));
            if (!FmBackup_NameFitsValue(name)) {
                Log_Output(1, FM_BACKUP_LOG, "folder %d: name refused", f);
                continue;
            }
            snprintf(line, sizeof line, "put Frame Mem@Folder@Rename#%d,%s", f, name.c_str());
            out.push_back(line);
        }
    }
    // A pair: another restored register of the same name after its M/S letter.
    std::unordered_map<std::string, int> count;
    for (int i = 0; i < n; ++i)
        if (trans[i] <= 0xfffe)
            ++count[FmCtrl_Name(table, i).substr(1, 8)];
    for (int i = 0; i < n; ++i) {
        if (trans[i] > 0xfffe)
            continue;
        const std::string name = FmCtrl_Name(table, i);
        const int folder = folders[FMFOLDER_REGS + i];
        if (name.empty() || !FmBackup_NameFitsValue(name) || folder > 11) {
            Log_Output(1, FM_BACKUP_LOG, "register %d: not moved (name or folder %d refused)", i, folder);
            continue;
        }
        // "MABCD" and "SABCD" both count under "ABCD", so the count is 2 and the lines of both
        // carry pair 1. The move names the register, not its number, so a changed register number
        // does not matter here.
        const int pair = count[name.substr(1, 8)] > 1;
        snprintf(line, sizeof line, "put Frame Mem@Folder@Move Still#%d,%s,%d", pair, name.c_str(), folder);
        out.push_back(line);
        out.push_back("KW4WAIT#1");
    }
    return out;
}

// ---------------------------------------------------------------- restore

namespace {
// The cap keeps the loops inside DEV_MySwr. An entry with no device gives an empty id.
int swrCount() { return SYS_MySwrMax < DEV_MAX ? SYS_MySwrMax : DEV_MAX; }
const char* swrId(int s) { return DEV_MySwr[s] ? DEV_MySwr[s]->id : ""; }

int loadCtrl(int s, int area, uint8_t* image)
{
    const std::string p = FmBackup_Dir(swrId(s)) + "/restore." + kTables[area];
    return FmTable_Load(p.c_str(), image, FmCtrlImageSize(FMCTRL_REGS2));
}

void clearTables()
{
    for (uint8_t* t : {FmCtrlTable1, FmCtrlTable2, FmCtrlTable1_2, FmCtrlTable2_2})
        memset(t, 0, FmCtrlImageSize(FMCTRL_REGS2));
    // Every register starts as not restored, so an area whose table fails to load is left out
    // instead of having all its registers mapped to 0.
    for (uint32_t* t : {Restore_TransDB1, Restore_TransDB2, Restore_TransDB1_2, Restore_TransDB2_2})
        for (int i = 0; i < FMCTRL_REGS2; ++i)
            t[i] = FM_RESTORE_NONE;
}

bool readable(const std::string& boardPath) { return access(PanelPath(boardPath).c_str(), R_OK) == 0; }

// The tables a restore needs: the normal area's of every switcher, and the extended area's
// when the frame memory has one. Without them the restore would clear what it cannot put back.
bool tablesPresent()
{
    for (int s = 0; s < swrCount() && s < 2; ++s) {
        const std::string dir = FmBackup_Dir(swrId(s)) + "/restore.";
        if (!readable(dir + kTables[0]))
            return false;
        if (FMCtrl2_IsExtendedCapacity() && !readable(dir + kTables[1]))
            return false;
    }
    return true;
}

void removeCopies() { RestoreCopies.removeAll(); }
}  // namespace

int restore_createdb_single()
{
    clearTables();
    if (swrCount() < 1)
        return -1;
    if (loadCtrl(0, 0, FmCtrlTable1) != 0)
        return -1;
    FmRestore_BuildSingle(FmCtrlTable1, FMCTRL_REGS2, Restore_TransDB1, "1");
    // The extended area comes second, so if its table does not load, the normal area's targets
    // built above stay in place although -1 is returned.
    if (loadCtrl(0, 1, FmCtrlTable1_2) != 0)
        return -1;
    FmRestore_BuildSingle(FmCtrlTable1_2, FMCTRL_REGS2, Restore_TransDB1_2, "2");
    return 0;
}

int restore_createdb_dual()
{
    clearTables();
    if (swrCount() < 2)
        return -1;
    // Both switchers' tables must be loaded first, since FmRestore_BuildDual fills the targets of
    // the two from both tables together.
    if (loadCtrl(0, 0, FmCtrlTable1) != 0 || loadCtrl(1, 0, FmCtrlTable2) != 0)
        return -1;
    FmRestore_BuildDual(FmCtrlTable1, FmCtrlTable2, FMCTRL_REGS2, Restore_TransDB1, Restore_TransDB2);
    if (loadCtrl(0, 1, FmCtrlTable1_2) != 0 || loadCtrl(1, 1, FmCtrlTable2_2) != 0)
        return -1;
    FmRestore_BuildDual(FmCtrlTable1_2, FmCtrlTable2_2, FMCTRL_REGS2, Restore_TransDB1_2, Restore_TransDB2_2);
    return 0;
}

int restore_restore_exec(int answer)
{
    if (answer != 1)
        return 1;
    if (swrCount() < 1)
        return -1;
    // This has to come ahead of the delete commands below, which clear the thumbnails and folders
    // 1 to 11.
    if (!tablesPresent()) {
        Log_Output(1, FM_BACKUP_LOG, "restore refused: a control table of the backup is missing");
        PaneMessage_Create("Restore", 2, "The backup has no control table.\n\nNothing was restored.");
        return -1;
    }
    Restore_RestoreWaitPaneID = PaneProgress_Create("Transfer", "", 0);
    PaneProgress_SetProg(Restore_RestoreWaitPaneID, 0, "Just a moment, please...");
    if (swrCount() >= 2)
        restore_createdb_dual();
    else
        restore_createdb_single();
    Net_SendCommand("put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false");
    Net_SendCommand("put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false");
    Net_SendCommand("put Frame Mem@File@Delete Thumbnail@All#true");
    for (int f = 1; f < 12; ++f)
        Net_SendCommandFormat("put Frame Mem@Folder@Delete#%d", f);
    File_XferList_RemoveAll(&RestoreFileXferList);
    removeCopies();
    RestoreIds.clear();
    for (int s = 0; s < swrCount() && s < 2; ++s)
        RestoreIds.push_back(swrId(s));
    // Must be set before the search starts, because restore_find_tly turns hits away while it is
    // false.
    restoring = true;
    File_ExecFind("MYHOST:/mnt/data/FrameMemory/", "*.ZF?", restore_find_tly, 0);
    return 0;
}

int restore_find_tly(int, int, const char* path, const char*)
{
    // A null path marks the end of the search. If no transfer gets started, the result handler is
    // called directly, so the copies are removed and the folders replayed all the same.
    if (!path) {
        if (Restore_RestoreWaitPaneID)
            Pane_Quit(Restore_RestoreWaitPaneID);
        Restore_RestoreWaitPaneID = 0;
        if (RestoreFileXferList && File_ExecFmPutList(&RestoreFileXferList, restore_restore_result, 0) > 0)
            return 0;
        restore_restore_result(0, 0, nullptr, nullptr);
        return 0;
    }
    if (!restoring)
        return -1;
    const std::string full = path;
    const size_t slash = full.find_last_of('/');
    if (slash == std::string::npos || slash == 0)
        return -1;
    // For "/a/b/FMEM_007.ZFM" the base is the file name, dir is "/a/b" and device is "b".
    const std::string base = full.substr(slash + 1), dir = full.substr(0, slash);
    const size_t up = dir.find_last_of('/');
    const std::string device = up == std::string::npos ? "" : dir.substr(up + 1);
    FmBackupName f;
    // The search pattern also finds the tables, such as restore.DEV_0000.ZFC, and they are turned
    // away here by their names.
    if (FmBackup_ParseName(base.c_str(), &f) != 0) {
        Log_Output(1, FM_BACKUP_LOG, "restore: %s skipped (not a picture file name)", path);
        return -1;
    }
    // Only the backup folders of my switchers, directly below the backup root.
    int s = -1;
    for (int k = 0; k < (int)RestoreIds.size(); ++k)
        if (device == RestoreIds[k] && dir == FmBackup_Dir(RestoreIds[k].c_str()))
            s = k;
    if (s < 0) {
        Log_Output(1, FM_BACKUP_LOG, "restore: %s skipped (not a backup folder of my switchers)", path);
        return 0;
    }
    const int i = f.number - 1;
    // Register 1 is index 0. The limit keeps i inside the target tables, which have FMCTRL_REGS2
    // entries.
    if (i >= FMCTRL_REGS2)
        return 0;
    const uint32_t* trans = s == 0 ? (f.extended ? Restore_TransDB1_2 : Restore_TransDB1)
                                   : (f.extended ? Restore_TransDB2_2 : Restore_TransDB2);
    const uint8_t* table = s == 0 ? (f.extended ? FmCtrlTable1_2 : FmCtrlTable1)
                                  : (f.extended ? FmCtrlTable2_2 : FmCtrlTable2);
    if (trans[i] > 0xfffe)
        return 0;
    const std::string name = FmCtrl_Name(table, i);
    if (!FmBackup_NameFitsPath(name)) {
        Log_Output(1, FM_BACKUP_LOG, "restore: %s skipped (register name refused)", path);
        return 0;
    }
    // Register SABCD in FMEM_007.ZFM is copied to SABCD.FMEM_007.ZFM. That is longer than the 12
    // characters FmBackup_ParseName accepts, so a search that comes across the copy does not take
    // it for a picture.
    const std::string copy = dir + "/" + name + "." + base;
    if (!FmBackup_CopyFile(full, copy)) {
        Log_Output(1, FM_BACKUP_LOG, "restore: %s not copied", path);
        return 0;
    }
    // A picture may go to another register than it came from: target 11 gives the number 012 in
    // the new name. Area and extension stay as they were.
    const std::string dest = device + ":" + FmBackup_FileName((int)trans[i] + 1, f.extended, f.ext);
    if (File_XferList_Add(&RestoreFileXferList, ("MYHOST:" + copy).c_str(), dest.c_str()) != 0) {
        Log_Output(1, FM_BACKUP_LOG, "restore: %s refused by the transfer list", copy.c_str());
        // The copy is not yet in RestoreCopies, so removeCopies would miss it.
        board_remove(PanelPath(copy));
        return 0;
    }
    RestoreCopies.add(copy);
    return 0;
}

int restore_restore_result(int, int, const char*, const char*)
{
    // The copies are the sources of the transfer, so they are kept until its result is in.
    removeCopies();
    restoring = false;
    if (RestoreIds.empty())
        return -1;
    const std::string dir = FmBackup_Dir(RestoreIds[0].c_str()) + "/restore.";
    const int area[2] = {2, 3};
    for (int a = 0; a < 2; ++a) {
        // The folder tables come from the first switcher alone, normal area first, and only that
        // round sends the folder names. A table that does not load ends the replay, with the
        // commands of an earlier round already sent.
        if (FmTable_Load((dir + kTables[area[a]]).c_str(), FmFolderRegTbl, sizeof FmFolderRegTbl) != 0)
            return -1;
        for (const std::string& l : FmRestore_FolderReplay(FmFolderRegTbl, a ? FmCtrlTable1_2 : FmCtrlTable1,
                                                           FMCTRL_REGS2, a ? Restore_TransDB1_2 : Restore_TransDB1,
                                                           a == 0))
            Net_SendCommand(l.c_str());
    }
    return 0;
}

// ---------------------------------------------------------------- backup

namespace {
void mkdirs(const std::string& boardDir)
{
    const std::string at = PanelPath(boardDir);
    // "/a/b/c" makes "/a", then "/a/b", then the whole path, for which find gives npos. Results
    // are ignored, as a folder that already exists is no obstacle.
    for (size_t p = at.find('/', 1); ; p = at.find('/', p + 1)) {
        board_mkdir(at.substr(0, p));
        if (p == std::string::npos)
            break;
    }
}

bool backupFile(const char* base)
{
    FmBackupName f;
    // Pictures go by the full name rule, tables by the 15 characters of the prefix, which covers
    // both DEV_0000 and DEV_0001.
    return FmBackup_ParseName(base, &f) == 0 || !strncmp(base, "restore.DEV_000", 15);
}

// The backup files of a folder (pictures and tables), listed without following a link.
std::vector<std::string> backupFiles(const std::string& boardDir)
{
    std::vector<std::string> names;
    if (DIR* d = board_opendir(PanelPath(boardDir))) {
        // The names are gathered and the folder closed before callers remove or rename anything,
        // so no readdir runs over a changing folder. A folder that cannot be opened gives an empty
        // list.
        while (dirent* e = readdir(d))
            if (backupFile(e->d_name))
                names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

// Removes the backup files of a folder (anything else stays); a link in a file's place goes as
// the link.
void clearBackupFiles(const std::string& boardDir)
{
    for (const std::string& n : backupFiles(boardDir))
        board_remove(PanelPath(boardDir + "/" + n));
}

// Removes a switcher's stage folder whole; a link in its place goes as the link, never followed.
void removeStage(const std::string& stage)
{
    if (const int err = board_remove_tree(PanelPath(stage)))
        Log_Output(1, FM_BACKUP_LOG, "backup: %s not removed (%s)", stage.c_str(), strerror(err));
}

bool stagedWhole(XferNode* list)
{
    // One file that did not arrive makes the backup incomplete, whichever switcher it belongs to.
    for (XferNode* n = list; n; n = n->next) {
        if (n->state == XFER_OK)
            continue;
        // A switcher without a second board has no extended-area tables.
        if (strstr(n->source, ":/DEV_0001.ZF"))
            continue;
        return false;
    }
    return true;
}
}  // namespace

int restore_backup_exec(int answer)
{
    if (answer != 1)
        return 1;
    const int swr = swrCount();
    if (swr < 1)
        return -1;
    File_XferList_RemoveAll(&RestoreFileXferList);
    BackupIds.clear();
    for (int s = 0; s < swr; ++s)
        BackupIds.push_back(swrId(s));
    for (int s = 0; s < swr; ++s) {
        // Files left by an earlier run would otherwise move into the backup along with the new
        // ones.
        removeStage(FmBackup_StageDir(swrId(s)));
        mkdirs(FmBackup_StageDir(swrId(s)));
    }
    const char* ext = SYS_FmemAncillary ? ".ZFA" : ".ZFM";
    for (int area = 0; area < 2; ++area)
        for (int j = 0; j < SYS_FmemRegMax; ++j) {
            // Only stored registers are fetched, and each is listed once for every switcher, into
            // that switcher's own stage folder.
            if (!(area ? FMCtrl2_IsRegStore(j) : FMCtrl_IsRegStore(j)))
                continue;
            const std::string base = FmBackup_FileName(j + 1, area, ext);
            for (int s = 0; s < swr; ++s)
                File_XferList_Add(&RestoreFileXferList, (std::string(swrId(s)) + ":" + base).c_str(),
                                  ("MYHOST:" + FmBackup_StageDir(swrId(s)) + "/" + base).c_str());
        }
    for (int pass = 0; pass < 2; ++pass)
        for (int s = 0; s < swr; ++s)
            for (int t = 0; t < 2; ++t) {
                // Pass 0 takes the control tables (0 and 1), pass 1 the folder tables (2 and 3);
                // pass 1 with t 1 gives DEV_0001.ZFF.
                const char* table = kTables[2 * pass + t];
                File_XferList_Add(&RestoreFileXferList, (std::string(swrId(s)) + ":/" + table).c_str(),
                                  ("MYHOST:" + FmBackup_StageDir(swrId(s)) + "/restore." + table).c_str());
            }
    return File_ExecTransferList(&RestoreFileXferList, restore_backup_result, 0) > 0 ? 0 : -1;
}

int restore_backup_result(int, int, const char*, const char*)
{
    // Judged once, before any old backup is touched. A single failed file keeps the previous
    // backup of every switcher, so old and new runs are not mixed between them.
    const bool whole = stagedWhole(RestoreFileXferList);
    for (const std::string& id : BackupIds) {
        const std::string stage = FmBackup_StageDir(id.c_str()), dir = FmBackup_Dir(id.c_str());
        if (whole) {
            // The new backup is complete: it replaces the old one.
            mkdirs(dir);
            // The old files go first, so pictures of registers that are no longer stored do not
            // linger among the new ones.
            clearBackupFiles(dir);
            int err = 0;
            for (const std::string& n : backupFiles(stage))
                if (const int e = board_rename(PanelPath(stage + "/" + n), PanelPath(dir + "/" + n)))
                    err = e;
            if (err)
                Log_Output(1, FM_BACKUP_LOG, "backup: not every file reached %s (%s)", dir.c_str(), strerror(err));
        }
        removeStage(stage);
    }
    // Removing a folder this way works only when it is empty, so a stage folder that could not be
    // removed keeps the root as well.
    board_rmdir(PanelPath(std::string(kStageRoot)));
    BackupIds.clear();
    if (!whole)
        Log_Output(1, FM_BACKUP_LOG, "backup incomplete: the previous backup is kept");
    return 0;
}

void FmBackup_Reset()
{
    // A search still running after this finds the flag down and its hits are dropped. Its end then
    // leaves restore_restore_result at the empty RestoreIds, before any folder command.
    clearTables();
    File_XferList_RemoveAll(&RestoreFileXferList);
    removeCopies();
    restoring = false;
    BackupIds.clear();
    RestoreIds.clear();
    Restore_RestorePaneID = Restore_BackupPaneID = Restore_RestoreWaitPaneID = 0;
}

// ---------------------------------------------------------------- the page

ButtonDef bt_fmem2_file_backuprestore[] = {
    BT_BUTTON(17, "Restore", nullptr, BTT_EXECUTE, BT_GRID(17), "LOCAL@Frame Mem@File@Restore@Restore#*"),
    BT_BUTTON(19, "Backup", nullptr, BTT_EXECUTE, BT_GRID(19), "LOCAL@Frame Mem@File@Restore@Backup#*"),
    BT_END,
};

namespace {
// Only the length of path is compared, so whatever follows it in the message text is ignored.
bool isBtn(MsgArg ax, const char* path) { return ax && !strncmp((const char*)ax, path, strlen(path)); }

int pc_fmem2_file_backuprestore_create(int flag)
{
    if (!flag)
        return 1;
    Get_FMDataPortStatus();
    return 0;
}

int pc_fmem2_file_backuprestore_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == LMSG_BTNSEL) {
        if (isBtn(ax, "LOCAL@Frame Mem@File@Restore@Restore"))
            Restore_RestorePaneID = PaneYesNo_Create(
                "Restore", 1,
                FM2_IsPlay() ? "Files currently used for playback cannot be\n\t\t\trestored.\n\t\t\tAre you sure you want "
                               "to restore the FM files?"
                             : "Are you sure you want to restore the FM files?");
        else if (isBtn(ax, "LOCAL@Frame Mem@File@Restore@Backup"))
            Restore_BackupPaneID = PaneYesNo_Create("Backup", 1, "Are you sure you want to backup the FM files?");
    } else if (type == LMSG_PANEQUIT) {
        // Each id is cleared before its answer is acted on, and 0 means that question is not open.
        // An answer other than 1 is dropped by the exec functions.
        if (Restore_RestorePaneID && (int)ax == Restore_RestorePaneID) {
            Restore_RestorePaneID = 0;
            restore_restore_exec((int)bx);
        } else if (Restore_BackupPaneID && (int)ax == Restore_BackupPaneID) {
            Restore_BackupPaneID = 0;
            restore_backup_exec((int)bx);
        }
    }
    return 0;
}
}  // namespace

ProcDef pc_fmem2_file_backuprestore = {pc_fmem2_file_backuprestore_proc, pc_fmem2_file_backuprestore_create};

const PageRecord PageRows_Fmem2Backup[] = {
    PAGE_GROUP_ROW(0x25470000, PAGE_NAMES("Frame Memory", "File", "Backup / Restore"),
                   PAGE_MAIN_FRAME(vf_fmem2, 4, hf_fmem2_file, 7), PAGE_BT(bt_fmem2_file_backuprestore),
                   PAGE_NB(nb_non), PAGE_SLOT(OBJ_FM2, &fm_non, 0), PAGE_PC(pc_fmem2_file_backuprestore)),
    PAGE_ROWS_END,
};
