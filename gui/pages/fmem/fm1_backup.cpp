// Frame Memory / File / Backup / Restore (first generation): every still of every own switcher
// is copied to the data disk with the switcher's control table, and put back from there. The
// control table names each register; a restore puts every backed-up still back under the
// register number the tables give.
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/boardfs.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "pages/fmem/fm1_pages.h"
#include "pages/fmem/fmem_backup.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/pagekit.h"

ButtonDef bt_fmem_file_restore[] = {
    BT_BUTTON(17, "Restore", nullptr, BTT_EXECUTE, BT_RECT(112, 272, 196, 337), "LOCAL@Frame Mem@File@Restore@Restore#*"),
    BT_BUTTON(19, "Backup", nullptr, BTT_EXECUTE, BT_RECT(308, 272, 392, 337), "LOCAL@Frame Mem@File@Restore@Backup#*"),
    BT_END,
};

namespace fm1 {

static_assert(sizeof(FmCtrlRecord1) == 13, "a control-table record is 13 bytes");

int ReadControlTable(const char* boardPath, FmCtrlRecord1* table)
{
    static_assert(CTRL_IMAGE == 4 + FMCTRL_RECORD * FMCTRL_REGS1, "the same table layout");
    uint8_t image[CTRL_IMAGE];
    memset(table, 0, sizeof(FmCtrlRecord1) * CTRL_RECORDS);
    if (FmRestore1_LoadTable(boardPath, image) != 0)
        return -1;
    memcpy(table, image + 4, sizeof(FmCtrlRecord1) * CTRL_RECORDS);
    // The name field is the switcher's: it need not end within its 12 bytes.
    for (int i = 0; i < CTRL_RECORDS; ++i)
        table[i].name[sizeof table[i].name - 1] = 0;
    return 0;
}

bool RestorableName(const char* name)
{
    const size_t n = strnlen(name, 12);
    if (n < 2 || n > 9 || (name[0] != 'M' && name[0] != 'S'))
        return false;
    char copy[16];
    snprintf(copy, sizeof copy, "%s", name);
    StrRegName(copy);
    for (size_t i = 0; i < n; ++i)
        if (!isprint((unsigned char)name[i]))
            return false;
    // A name the cleaning changes would carry a separator or a path character into the copy's name.
    return strcmp(copy, name) == 0;
}

void BuildTransSingle(const FmCtrlRecord1* t1, uint32_t* db1)
{
    FmRestore_MarkSingle((const uint8_t*)t1, CTRL_RECORDS, db1, FM_LOG, "1");
}

void BuildTransDual(const FmCtrlRecord1* t1, const FmCtrlRecord1* t2, uint32_t* db1, uint32_t* db2)
{
    FmRestore_MarkDual((const uint8_t*)t1, (const uint8_t*)t2, CTRL_RECORDS, db1, db2);
}

}  // namespace fm1

namespace {

using fm1::CTRL_RECORDS;

constexpr uint32_t kNotRestored = FM_RESTORE_NONE;

uint8_t FmCtrlTable1[fm1::CTRL_IMAGE], FmCtrlTable2[fm1::CTRL_IMAGE];
uint32_t Restore_TransDB1[CTRL_RECORDS], Restore_TransDB2[CTRL_RECORDS];
XferNode* RestoreFileXferList;
FmRestoreCopies RestoreCopies;
int Restore_RestorePaneID, Restore_BackupPaneID;
// A list is in the transfer engine: a second run waits for its end.
bool Running;
// The registers the running backup copies, by switcher: the rest of the old backup goes once
// every copy has arrived.
bool BackedUp[2][CTRL_RECORDS];

int swrCount() { return SYS_MySwrMax < DEV_MAX ? SYS_MySwrMax : DEV_MAX; }
const char* devId(int i) { return DEV_MySwr[i] ? DEV_MySwr[i]->id : ""; }

std::string backupFile(int swr, int n)
{
    char path[160];
    snprintf(path, sizeof path, "/mnt/data/FrameMemory/%s/FMEM_%03d.ZFM", devId(swr), n);
    return path;
}

int backupEnded(int, int, const char*, const char*)
{
    Running = false;
    // An empty list at the end says nothing arrived.
    bool allArrived = RestoreFileXferList != nullptr;
    for (XferNode* n = RestoreFileXferList; n; n = n->next)
        allArrived = allArrived && n->state == XFER_OK;
    if (!allArrived) {
        // The stills that did arrive replaced their old copies; the rest of the old backup stays.
        Log_Output(3, FM_LOG, "Backup: not every file arrived, the old backup's other files are kept");
        return 0;
    }
    const int swrs = swrCount() < 2 ? swrCount() : 2;
    for (int s = 0; s < swrs; ++s)
        for (int r = 0; r < SYS_FmemRegMax && r < CTRL_RECORDS; ++r)
            if (!BackedUp[s][r])
                board_remove(PanelPath(backupFile(s, r + 1)));
    return 0;
}

void backupExec()
{
    if (Running) {
        Log_Output(3, FM_LOG, "Backup: a backup or restore is still running, not started");
        return;
    }
    File_XferList_RemoveAll(&RestoreFileXferList);
    memset(BackedUp, 0, sizeof BackedUp);
    const int swrs = swrCount();
    const int regs = SYS_FmemRegMax < CTRL_RECORDS ? SYS_FmemRegMax : CTRL_RECORDS;
    char src[128], dst[160];
    for (int r = 0; r < regs; ++r) {
        if (!FMCtrl_IsRegStore(r))
            continue;
        for (int s = 0; s < swrs; ++s) {
            snprintf(src, sizeof src, "%s:FMEM_%03d.ZFM", devId(s), r + 1);
            snprintf(dst, sizeof dst, "MYHOST:/mnt/data/FrameMemory/%s/FMEM_%03d.ZFM", devId(s), r + 1);
            if (File_XferList_Add(&RestoreFileXferList, src, dst) == 0 && s < 2)
                BackedUp[s][r] = true;
        }
    }
    for (int s = 0; s < swrs; ++s) {
        snprintf(src, sizeof src, "%s:/DEV_0000.ZFC", devId(s));
        snprintf(dst, sizeof dst, "MYHOST:/mnt/data/FrameMemory/%s/restore.DEV_0000.ZFC", devId(s));
        File_XferList_Add(&RestoreFileXferList, src, dst);
    }
    if (File_ExecTransferList(&RestoreFileXferList, &backupEnded, 0) > 0)
        Running = true;
}

int restoreEnded(int, int, const char*, const char*)
{
    Running = false;
    RestoreCopies.removeAll();
    return 0;
}

// One found backup file; a null path ends the search.
int foundFile(int, int, const char* found, const char*)
{
    if (!found) {
        if (RestoreFileXferList && File_ExecFmPutList(&RestoreFileXferList, &restoreEnded, 0) > 0)
            return 0;
        Running = false;
        RestoreCopies.removeAll();
        return 0;
    }
    std::string path = found;
    if (path.rfind("MYHOST:", 0) == 0)
        path.erase(0, 7);
    const size_t swr = path.find("/SWR");
    const size_t fmem = path.find("/FMEM_");
    if (swr == std::string::npos || fmem == std::string::npos || fmem + 9 > path.size())
        return 0;
    const std::string dev = path.substr(swr + 1, 10);
    // Three digits, four from register 1000 on (the backup names them so), then the extension.
    size_t end = fmem + 6;
    while (end < path.size() && end < fmem + 11 && isdigit((unsigned char)path[end]))
        ++end;
    const std::string digits = path.substr(fmem + 6, end - fmem - 6);
    if (digits.size() < 3 || digits.size() > 4 || end >= path.size() || path[end] != '.')
        return 0;
    const int n = atoi(digits.c_str());
    if (n < 1 || n > CTRL_RECORDS)
        return 0;
    const std::string dir = path.substr(0, fmem), file = path.substr(fmem + 1);
    int s = -1;
    for (int i = 0; i < swrCount() && i < 2; ++i)
        if (dev == devId(i))
            s = i;
    if (s < 0)
        return 0;
    const uint32_t* db = s == 0 ? Restore_TransDB1 : Restore_TransDB2;
    const uint8_t* table = s == 0 ? FmCtrlTable1 : FmCtrlTable2;
    if (db[n - 1] == kNotRestored)
        return 0;
    const std::string name = FmCtrl_Name(table, n - 1);
    if (!fm1::RestorableName(name.c_str())) {
        Log_Output(3, FM_LOG, "Restore: register %d of %s has the name \"%s\", which no file may carry; skipped", n,
                   dev.c_str(), name.c_str());
        return 0;
    }
    const std::string copy = dir + "/" + name + "." + file;
    if (!FmBackup_CopyFile(path, copy)) {
        Log_Output(3, FM_LOG, "Restore: %s could not be copied to %s; skipped", path.c_str(), copy.c_str());
        return 0;
    }
    RestoreCopies.add(copy);
    char src[160], dst[64];
    snprintf(src, sizeof src, "MYHOST:%s", copy.c_str());
    snprintf(dst, sizeof dst, "%s:FMEM_%03u.ZFM", dev.c_str(), db[n - 1] + 1);
    File_XferList_Add(&RestoreFileXferList, src, dst);
    return 0;
}

void restoreExec()
{
    if (swrCount() <= 0)
        return;
    if (Running) {
        Log_Output(3, FM_LOG, "Restore: a backup or restore is still running, not started");
        return;
    }
    File_XferList_RemoveAll(&RestoreFileXferList);
    RestoreCopies.removeAll();
    // A missing table is logged and leaves every entry not restored: nothing of it is put back.
    FmRestore1_CreateDB(Restore_TransDB1, Restore_TransDB2, FmCtrlTable1, FmCtrlTable2);
    Net_SendCommand("put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false");
    Net_SendCommand("put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false");
    Net_SendCommand("put Frame Mem@File@Delete Thumbnail@All#true");
    if (File_ExecFind("MYHOST:/mnt/data/FrameMemory/", "*.ZFM", &foundFile, 0) > 0)
        Running = true;
}

int restoreCreate(int flag) { return flag ? 0 : 1; }

int restoreProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case LMSG_BTNSEL:
        if (IsPath(ax, "LOCAL@Frame Mem@File@Restore@Restore"))
            Restore_RestorePaneID = PaneYesNo_Create("Restore", 1, "Are you sure you want to restore the FM files?");
        else if (IsPath(ax, "LOCAL@Frame Mem@File@Restore@Backup"))
            Restore_BackupPaneID = PaneYesNo_Create("Backup", 1, "Are you sure you want to backup the FM files?");
        break;
    case LMSG_PANEQUIT:
        if (Restore_RestorePaneID && (int)ax == Restore_RestorePaneID) {
            Restore_RestorePaneID = 0;
            if ((int)bx == 1)
                restoreExec();
        } else if (Restore_BackupPaneID && (int)ax == Restore_BackupPaneID) {
            Restore_BackupPaneID = 0;
            if ((int)bx == 1)
                backupExec();
        }
        break;
    default: break;
    }
    return 0;
}

}  // namespace

void Fm1Backup_Reset()
{
    File_XferList_RemoveAll(&RestoreFileXferList);
    RestoreCopies.removeAll();
    Running = false;
    Restore_RestorePaneID = Restore_BackupPaneID = 0;
}

ProcDef pc_fmem_file_restore = {restoreProc, restoreCreate};
