// The control tables of a frame-memory backup, the translation rules of a restore and its local
// copies, for both generations.
#include "pages/fmem/fmem_backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <unordered_map>

#include "common/boardfs.h"
#include "common/savefile.h"
#include "base/device.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/syspath.h"

namespace {
// Ends in a slash because FmBackup_Dir appends the device id directly; the folder path it returns
// has no slash at its end.
const char kBackupRoot[] = "/mnt/data/FrameMemory/";
}  // namespace

// ---------------------------------------------------------------- table files

int FmTable_Read(const char* boardPath, uint8_t* image, int size)
{
    // Cleared before the open, so that after any failure every record reads as not stored.
    memset(image, 0, size);
    // A table on the data disk: a plain file, never through a link, never blocking.
    const int fd = board_open_read(PanelPath(boardPath));
    if (fd < 0) {
        // A missing file gives -1 without a log line here, which leaves it to the caller to
        // report; other open errors are logged.
        if (errno != ENOENT)
            Log_Output(1, FM_BACKUP_LOG, "%s not read (%s)", boardPath, strerror(errno));
        return -1;
    }
    int got = 0;
    // If the seek fails, the result is 0 bytes, not -1: the file was opened, and the image stays
    // empty.
    if (lseek(fd, FMCTRL_HEAD, SEEK_SET) == FMCTRL_HEAD) {
        // One read may deliver less than asked, so it is repeated until the image is full. End of
        // file and a read error both end the loop and keep what has arrived.
        while (got < size) {
            const ssize_t r = read(fd, image + got, size - got);
            if (r <= 0)
                break;
            got += (int)r;
        }
    }
    close(fd);
    return got;
}

int FmTable_Load(const char* boardPath, uint8_t* image, int size)
{
    return FmTable_Read(boardPath, image, size) < 0 ? -1 : 0;
}

void FmRestore_BuildSingle(const uint8_t* table, int n, uint32_t* trans, const char* logTag)
{
    // The marking writes entries just for files that are put back, so old contents of trans would
    // otherwise survive as false translations.
    for (int i = 0; i < n; ++i)
        trans[i] = FM_RESTORE_NONE;
    FmRestore_MarkSingle(table + 4, n, trans, FM_BACKUP_LOG, logTag);
}

void FmRestore_BuildDual(const uint8_t* t1, const uint8_t* t2, int n, uint32_t* trans1, uint32_t* trans2)
{
    for (int i = 0; i < n; ++i)
        trans1[i] = trans2[i] = FM_RESTORE_NONE;
    FmRestore_MarkDual(t1 + 4, t2 + 4, n, trans1, trans2);
}

namespace {
// Record i of the records after an image's word.
int recStored(const uint8_t* records, int i) { return records[FMCTRL_RECORD * i + FMCTRL_NAME] == 1; }
// A name need not be terminated within its field, hence strnlen. Names that agree in their first 9
// characters count as the same in the dual rule.
std::string recName(const uint8_t* records, int i)
{
    const char* p = (const char*)records + FMCTRL_RECORD * i;
    return std::string(p, strnlen(p, 9));
}
}  // namespace

int FmCtrl_Stored(const uint8_t* image, int i) { return recStored(image + 4, i); }
std::string FmCtrl_Name(const uint8_t* image, int i) { return recName(image + 4, i); }

void FmRestore_MarkSingle(const uint8_t* records, int n, uint32_t* trans, int logModule, const char* logTag)
{
    for (int i = 0; i < n; ++i) {
        // Record 2 starts at byte 26 and has its stored byte at 38. Any value but 1 means not
        // stored.
        const int stored = records[FMCTRL_RECORD * i + FMCTRL_NAME];
        // logTag is read without a null test, so "" has to be passed for silence. Tag "1" logs the
        // plain table names, any other tag the "_2" forms.
        if (*logTag)
            Log_Output(1, logModule, "FMCTRLTABLE%s: %d store=%d fname=%s", strcmp(logTag, "1") ? "_2" : "", i, stored,
                       recName(records, i).c_str());
        if (stored != 1)
            continue;
        trans[i] = i;
        if (*logTag)
            Log_Output(1, logModule, "restore_createdb_single(): Restore_TransDB%s[%d] = %d",
                       strcmp(logTag, "1") ? "1_2" : "1", i, i);
    }
}

// With name A stored at 3 and 7 in the first table and at 5 in the second, trans1[3] is 3,
// trans1[7] is 7 and trans2[5] is 3.
void FmRestore_MarkDual(const uint8_t* t1, const uint8_t* t2, int n, uint32_t* trans1, uint32_t* trans2)
{
    // The first stored record of each name, in each table.
    std::unordered_map<std::string, int> first1, first2;
    // Running downwards lets a lower record overwrite a higher one of the same name, which leaves
    // the lowest number in the map.
    for (int i = n - 1; i >= 0; --i) {
        if (recStored(t1, i))
            first1[recName(t1, i)] = i;
        if (recStored(t2, i))
            first2[recName(t2, i)] = i;
    }
    for (int i = 0; i < n; ++i) {
        if (recStored(t1, i) && first2.count(recName(t1, i)))
            trans1[i] = i;
        // Several records of one name in the second table all get the same number from the first.
        if (recStored(t2, i)) {
            auto j = first1.find(recName(t2, i));
            if (j != first1.end())
                trans2[i] = j->second;
        }
    }
}

// ---------------------------------------------------------------- the local copy

void FmRestoreCopies::removeAll()
{
    for (const std::string& c : paths_)
        board_remove(PanelPath(c));
    // Emptied so that a second call does not remove files made under these names later.
    paths_.clear();
}


bool FmBackup_CopyFile(const std::string& from, const std::string& to)
{
    // A scratch copy put to the switcher and removed after: no sync, and a link at its name is
    // replaced. The private file and its rename are made in the folder reached without following
    // a link.
    const int err = board_copy_file(PanelPath(from), PanelPath(to), SaveFile::kNoSync | SaveFile::kReplaceLink);
    if (err)
        Log_Output(1, FM_BACKUP_LOG, "copy %s: %s", to.c_str(), strerror(err));
    return err == 0;
}

std::string FmBackup_Dir(const char* deviceId) { return std::string(kBackupRoot) + deviceId; }

// ---------------------------------------------------------------- first generation

namespace {
// Held to DEV_MAX so that a larger switcher count cannot index past the device table.
int swrCount() { return SYS_MySwrMax < DEV_MAX ? SYS_MySwrMax : DEV_MAX; }
const char* swrId(int s) { return DEV_MySwr[s] ? DEV_MySwr[s]->id : ""; }
}  // namespace

int FmRestore1_LoadTable(const char* boardPath, uint8_t* image)
{
    const int size = FmCtrlImageSize(FMCTRL_REGS1);
    const int got = FmTable_Read(boardPath, image, size);
    if (got < 0)
        return -1;
    // A short table is a warning, not a failure: its missing records are zero and so count as not
    // stored.
    if (got < size)
        Log_Output(3, FM_LOG, "control table %s holds %d of %d bytes: the missing records stay empty", boardPath, got,
                   size);
    return 0;
}

int FmRestore1_CreateDB(uint32_t* trans1, uint32_t* trans2, uint8_t* table1, uint8_t* table2)
{
    const int size = FmCtrlImageSize(FMCTRL_REGS1);
    // Both translations and both images are reset before the first return, so a caller that gets
    // -1 finds no entry to restore.
    for (int i = 0; i < FMCTRL_REGS1; ++i)
        trans1[i] = trans2[i] = FM_RESTORE_NONE;
    memset(table1, 0, size);
    memset(table2, 0, size);
    const int swr = swrCount();
    if (swr < 1)
        return -1;
    // Two tables at most are used, even when there are more switchers.
    const int tables = swr < 2 ? 1 : 2;
    uint8_t* const image[2] = {table1, table2};
    // All tables are loaded before any rule is applied. If the second is missing, the first image
    // is filled but the translations still hold FM_RESTORE_NONE throughout.
    for (int s = 0; s < tables; ++s) {
        const std::string p = FmBackup_Dir(swrId(s)) + "/restore.DEV_0000.ZFC";
        if (FmRestore1_LoadTable(p.c_str(), image[s]) != 0) {
            Log_Output(3, FM_LOG, "Restore: no control table %s: nothing of that switcher is restored", p.c_str());
            return -1;
        }
    }
    // With one table trans2 keeps FM_RESTORE_NONE in every entry.
    if (tables == 1)
        FmRestore_MarkSingle(table1 + 4, FMCTRL_REGS1, trans1, FM_LOG, "1");
    else
        FmRestore_MarkDual(table1 + 4, table2 + 4, FMCTRL_REGS1, trans1, trans2);
    return 0;
}
