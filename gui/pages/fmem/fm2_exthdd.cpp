// Frame Memory / External Device / Ext HDD Format and Ext HDD Backup/Restore, and the External
// Device page: the switchers' external disk, its partitions and the backup or restore that may
// outlast the page (the info module follows it meanwhile through the two hooks below).
#include "pages/fmem/fm2_exthdd.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/files.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/routes.h"
#include "base/globals.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/fmem/fm2_values.h"
#include "pages/fmem/fmem_frame.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "pages/pagegroups.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// HDDMenuID is 1 on the Backup/Restore page and 0 on the Format page. It decides where the model
// box is drawn, which buttons are updated, which button table is used and whether a cancelled
// operation is sent to the switchers.
int HDDMenuID = 0, HDDSwrMax = 0, HDDRegionGrp = 32;
// Entries 0 and 1 are the region states of the two switchers: 0 is not selected, and 2 marks the
// one whose disk status is read. Entries 2 and 3 are their device prefixes, 16 and 32. Entry 4 is
// the prefix of the switcher in state 2, or 0 when there is none.
int HDDdev[5] = {};
// Percent still to do for each switcher: 100 when an operation starts, 0 once that switcher has
// finished or failed.
int HDDRemain[2] = {};
char HDDErrMsg[HDD_ERRMSG] = "";
// The icon of each switcher's collected message, 2 for an error and 1 for a warning; 0 means
// nothing was collected.
int HDDMsgType[2] = {};
HDDPartitionRecord HDDPartition[HDD_PARTITIONS];
// HDDPartitionMax is the number of rows that can be selected, which is 5 on the backup page even
// when the disk reports no partition. HDDPartitionExist therefore tells separately whether there
// are real ones. HDDRefreshStatus becomes 1 when the model name has arrived.
int HDDPartitionMax = 0, HDDPartitionExist = 0, HDDPartitionListSel = 0, HDDRefreshStatus = 0;
char HDDModelName[84] = "";
// Pane ids double as state: 0 means that pane is not open. A nonzero Progress_PaneID is also the
// sign that an operation is still being followed, so late results are dropped once it is 0.
int Progress_PaneID = 0, PushOKRefresh_PaneID = 0;
int GL_ExternalHDD_Info = 0;

namespace {
// The page number of Backup/Restore, the same as in its page row below. The background transfer
// mark is set, checked and cleared under this key.
const uint32_t kBackupPage = 0x25620000;
// Set by the model name tally and consumed at the next tick, so the drawing happens in the tick
// and not in the tally handler.
int Is_draw_modelname = 0;
int HDDExecType = 0;
int Format_PaneID = 0, PartitionFormat_PaneID = 0, Backup_PaneID = 0, Restore_PaneID = 0, Backup_Append_PaneID = 0,
    Restoreappend_filenum_PaneID = 0;
// One-shot flag for the next showMessage: when set, closing that message does not start a status
// refresh. showMessage clears it again.
int IsNotBackupRestore = 0;
int Progressbar_Restore_Caption = 0;
char RenameText[16];
const char* const kProgressText[2] = {"Loading now...", "Saving now..."};

// A result code and its text. The tables end at the entry with a null text, so new codes go before
// it.
struct Code {
    int value;
    const char* text;
};
// Each of these texts is used as a format with one argument, the switcher number, so each needs
// exactly one %d.
const Code HDDError[] = {
    {-2, "No external HDD was\nfound (SWR%d : -2)."},
    {-10, "Format operation failed\n(SWR%d : -10)."},
    {-11, "Format operation failed\n(SWR%d : -11)."},
    {-12, "Cannot access the\npartition (SWR%d : -12)."},
    {-20, "Cannot access the\ndirectory (SWR%d : -20)."},
    {-21, "Cannot access the\ndirectory (SWR%d : -21)."},
    {-22, "The external HDD is\nbusy (SWR%d : -22)."},
    {-32, "The external HDD is full\n(SWR%d : -32)."},
    {-33, "Backup operation failed\n(SWR%d : -33)."},
    {-34, "Backup operation failed\n(SWR%d : -34)."},
    {-36, "Backup operation failed\n(SWR%d : -36)."},
    {-40, "No file was found (SWR%d : -40)."},
    {-42, "Restore operation failed\n(SWR%d : -42)."},
    {-43, "Restore operation failed\n(SWR%d : -43)."},
    {-46, "Restore operation failed\n(SWR%d : -46)."},
    {-50, "No directory exists\n(SWR%d : -50)."},
    {-52, "Rename operation failed\n(SWR%d : -52)."},
    {-53, "Rename operation failed\n(SWR%d : -53)."},
    {0, nullptr},
};
// These texts are copied as they are, without a switcher number. The operation did its work, so
// they carry the warning icon.
const Code HDDWarning[] = {
    {-13, "Success!!\n\nBut some partitions cannot be created\nbecause the capacity of the HDD is not\nenough."},
    {-35, "Success!!\n\nBut the number of folder exceeds the limit\n(12) and the files expected for the folders\nwere "
          "backed up in the default folder.\nOr the name was changed because it was\nthe same file name."},
    {-44, "Success!!\n\nBut some files were not restored."},
    {-45, "Success!!\n\nBut the number of folder exceeds the limit\n(12) and the files expected for the folders\nwere "
          "restored in the default folder.\nOr the name was changed because it was\nthe same file name."},
    {0, nullptr},
};

bool model256() { return RefSwr_Qlx1444(); }
bool onBackupPage() { return HDDMenuID == 1; }
bool both() { return HDDdev[0] && HDDdev[1]; }
bool anySelected() { return HDDdev[0] || HDDdev[1]; }


// A whole decimal number (a blank may lead); false otherwise.

// The switcher of a tally (0 or 1) from its device prefix, and that prefix's number.
int tallySwr(const char* path) { return path[0] == '1' ? 0 : 1; }
// atoi stops at the first character that is not a digit, so "16@Frame Mem@..." gives 16.
int tallyDev(const char* path) { return atoi(path); }

int swrNumber(const char* path)
{
    // The switcher number shown to the operator is not always the slot. With a dual processor or
    // dual link, slot 0 is 1 and slot 1 is 2. Otherwise the device record's name decides, so a
    // slot 0 named SWR2 is shown as 2; an absent record or another name gives 0.
    const int s = tallySwr(path);
    if (isDualProc_DualLink())
        return s + 1;
    const DeviceRecord* r = s < SYS_MySwrMax ? DEV_MySwr[s] : nullptr;
    if (r && !strcmp(r->name, "SWR1"))
        return 1;
    if (r && !strcmp(r->name, "SWR2"))
        return 2;
    return 0;
}

void resetPartitions()
{
    // Rows get the default names FMHDD1, FMHDD2 and so on, with an empty directory. A file count
    // of -1 means not reported yet, which keeps it apart from a real count of 0.
    for (int i = 0; i < HDD_PARTITIONS; ++i) {
        HDDPartitionRecord& p = HDDPartition[i];
        memset(&p, 0, sizeof p);
        snprintf(p.name, sizeof p.name, "FMHDD%d", i + 1);
        p.files = p.files_ext = -1;
    }
}

void countText(HDDPartitionRecord& p)
{
    // The cell stays empty until the main count is known. With files 12 and files_ext 3 it reads
    // "12 + 3"; with files_ext 0 or still -1 it reads "12".
    if (p.files < 0 || model256())
        p.count[0] = 0;
    else if (p.files_ext >= 1)
        qlx_strncpy(p.count, (std::to_string(p.files) + " + " + std::to_string(p.files_ext)).c_str(), sizeof p.count);
    else
        qlx_strncpy(p.count, std::to_string(p.files).c_str(), sizeof p.count);
}

// ---------------------------------------------------------------- drawing

int boxX() { return onBackupPage() ? 445 : 405; }

void drawModelName()
{
    const int x0 = boxX();
    // The background is filled first so that a shorter or empty name leaves nothing of the old one
    // behind.
    TDL_FillRect(x0 + 2, 108, 693, 154, 0x005A6E);
    TDL_SymbolB(x0 + 6, 116, 250, 40, HDDModelName, 3, 0xFFFFFF, 0);
    TDL_UpdateRect(x0, 106, 695, 156);
}

void drawModelBox()
{
    const int x0 = boxX();
    TDL_FillRect(x0, 76, 695, 106, 0x003241);
    TDL_FillRect(x0, 106, 695, 156, 0x005A6E);
    TDL_LineV(x0, 76, 80, 0x003246);
    TDL_LineV(695, 76, 80, 0x003246);
    TDL_LineH(x0, 106, 290, 0x146E82);
    TDL_LineH(x0, 156, 290, 0x00465A);
    // Wide enough for the whole caption in our font.
    TDL_SymbolW(x0 + 6, 86, 110, "Model Name", 3, 0xB4FFC8);
    drawModelName();
}

// ---------------------------------------------------------------- buttons, list, knob

void backuprestore_buttons()
{
    // With no switcher selected nothing can be sent, so the whole row is disabled. Buttons 52 and
    // 54 are left alone on the model256 type, where the page cuts them off.
    if (!anySelected()) {
        for (int id = 49; id <= 54; ++id)
            if (!(model256() && (id == 52 || id == 54)))
                BT_SetDisable(id, 1);
        return;
    }
    BT_SetDisable(49, 0);
    // Refresh needs only a selected switcher. Rename and both restores also need a directory name
    // in the selected partition, while the backups need only a finished refresh that reported
    // partitions. This must be called again after a change of selection, directory or refresh
    // state.
    const bool ready = HDDRefreshStatus && HDDPartitionExist;
    const bool dir = ready && HDDPartition[HDDPartitionListSel].dir[0];
    const int ids[5] = {50, 51, 52, 53, 54};
    const bool on[5] = {dir, dir, dir, ready, ready};
    for (int k = 0; k < 5; ++k)
        if (!(model256() && (ids[k] == 52 || ids[k] == 54)))
            BT_SetDisable(ids[k], on[k] ? 0 : 1);
}

void format_buttons()
{
    const int d = anySelected() ? 0 : 1;
    BT_SetDisable(49, d);
    BT_SetDisable(51, d);
    if (!model256())
        BT_SetDisable(52, d);
}

void buttons()
{
    if (onBackupPage())
        backuprestore_buttons();
    else
        format_buttons();
}

void showRow(int i)
{
    const HDDPartitionRecord& p = HDDPartition[i];
    LS_SetData(1, 0, i, p.name);
    LS_SetData(1, 1, i, p.dir);
    LS_SetData(1, 2, i, p.count);
}

void showPartitions()
{
    // The model256 type shows at most 5 rows. The knob counts from 1 and the list from 0, hence
    // the added 1; with no rows both keep their old position.
    const int rows = model256() ? std::min(HDDPartitionMax, 5) : HDDPartitionMax;
    LS_ClearData(1);
    for (int i = 0; i < rows; ++i)
        showRow(i);
    LS_SetNData(1, rows);
    if (rows > 0) {
        LS_SetNowLine(1, HDDPartitionListSel);
        NB_SetMinMax(1, 1, rows);
        NB_SetVar(1, HDDPartitionListSel + 1);
    }
    LS_RedrawData(1);
}

// Reads the selector's states of my switchers.
void externalhdd_dev()
{
    // Clearing first matters: a switcher that is no longer selected, or beyond HDDSwrMax, must not
    // leave its prefix in entry 4. The prefix is 16 * (s + 1), so slot 0 gives 16 and slot 1 gives
    // 32.
    memset(HDDdev, 0, sizeof HDDdev);
    for (int s = 0; s < HDDSwrMax && s < 2; ++s) {
        HDDdev[s] = PaneRegion_IsSelected(HDDRegionGrp, 896 + s);
        HDDdev[2 + s] = 16 * (s + 1);
        if (HDDdev[s] == 2)
            HDDdev[4] = HDDdev[2 + s];
    }
    buttons();
}

void sendSelected(const char* fmt, int p)
{
    // The format takes the device prefix and then the partition number counted from 1. The command
    // goes to both switchers when both are selected.
    for (int s = 0; s < HDDSwrMax && s < 2; ++s)
        if (HDDdev[s])
            Net_SendCommandFormat(fmt, HDDdev[2 + s], p);
}

// ---------------------------------------------------------------- messages

void showMessage(const char* title, int icon, const char* text)
{
    // Unless the one-shot flag was set, the id is kept in PushOKRefresh_PaneID, and paneQuit then
    // refreshes the status when the operator closes the message. This is how the list catches up
    // after a backup or restore.
    const int id = PaneMessage_Create(title, icon, text);
    if (IsNotBackupRestore)
        IsNotBackupRestore = 0;
    else
        PushOKRefresh_PaneID = id;
}

void refreshError(int value, const char* path)
{
    int icon;
    const char* text = externalhdd_error_message(value, swrNumber(path), &icon);
    // Without this flag, closing the error would start another refresh, which could fail with the
    // same error and show it again.
    IsNotBackupRestore = 1;
    showMessage("Refresh Status", icon, text);
}

void endOperation()
{
    // Turns off the access state, drops the background mark and ends the restorable progress
    // display. It belongs after the final message of an operation, not after the first failure of
    // two switchers.
    BA_SetHDDAccess(0);
    BkgdHDDTransfer_Set(kBackupPage, 0);
    PaneProgress_HDD_RestoreQuit();
}

void closeProgress()
{
    if (Progress_PaneID)
        Pane_Quit(Progress_PaneID);
    Progress_PaneID = 0;
}

// A single error among the two collected results makes the common message an error; only warnings
// leave it at 1.
int worstIcon() { return HDDMsgType[0] == 2 || HDDMsgType[1] == 2 ? 2 : 1; }

void appendMessage(int s, int value, const char* path)
{
    int icon;
    // The returned text lies in one static buffer that the next call overwrites, so it is appended
    // to HDDErrMsg right away.
    const char* text = externalhdd_error_message(value, swrNumber(path), &icon);
    qlx_strncat(HDDErrMsg, text, sizeof HDDErrMsg);
    qlx_strncat(HDDErrMsg, "\n\n", sizeof HDDErrMsg);
    HDDMsgType[s] = icon;
}

// A negative result of one switcher: collected while the other runs, else shown. True when a
// message was shown.
bool resultMessage(const char* title, const char* path, int value)
{
    // With both selected, a failed switcher counts as finished with 0 left. If switcher 1 fails
    // while switcher 2 has 40 left, the text is only collected and the progress pane stays open.
    // The message then comes from here if switcher 2 fails too, or from progressTally when its
    // remainder reaches 0.
    const int s = tallySwr(path);
    if (both()) {
        HDDRemain[s] = 0;
        appendMessage(s, value, path);
        if (HDDRemain[1 - s] > 0)
            return false;
        closeProgress();
        showMessage(title, worstIcon(), HDDErrMsg);
        return true;
    }
    closeProgress();
    int icon;
    const char* text = externalhdd_error_message(value, swrNumber(path), &icon);
    showMessage(title, icon, text);
    return true;
}

// ---------------------------------------------------------------- refresh and the status chain

void refresh_status()
{
    // Only the switcher in state 2 is asked, since there is one partition table and one model
    // name. Its Status answer leads to the Model Name and Partition Info reads, and the partition
    // count then leads to the reads of names, directories and file counts.
    for (int s = 0; s < HDDSwrMax && s < 2; ++s)
        if (HDDdev[s] == 2)
            Net_SendCommandFormat("read %d@Frame Mem@External HDD@Status", HDDdev[2 + s]);
    if (onBackupPage()) {
        LS_ClearData(1);
        LS_SetNData(1, 0);
        HDDPartitionListSel = 0;
        // Old partitions must not stay usable while the answers are on their way: with these at 0
        // the backup, restore and rename buttons are disabled until the new model name and
        // partition count have arrived.
        HDDRefreshStatus = HDDPartitionMax = HDDPartitionExist = 0;
        resetPartitions();
        LS_RedrawData(1);
        backuprestore_buttons();
    }
    HDDModelName[0] = 0;
    drawModelName();
}

void partitionInfo(const char* path, int count)
{
    const int dev = tallyDev(path);
    // Five or more partitions become 5 on the model256 type, so a report of 15 asks for partitions
    // 1 to 5 only. The next check keeps the count within the HDDPartition array.
    if (model256() && count > 4)
        count = 5;
    if (count > HDD_PARTITIONS) {
        Log_Output(1, 27, "external HDD: %d partitions reported, %d kept", count, HDD_PARTITIONS);
        count = HDD_PARTITIONS;
    }
    for (int p = 1; p <= count; ++p) {
        Net_SendCommandFormat("read %d@Frame Mem@External HDD@Partition Name@%d", dev, p);
        Net_SendCommandFormat("read %d@Frame Mem@External HDD@Directory Name@%d@1", dev, p);
        if (!model256())
            for (int a = 0; a < 2; ++a)
                Net_SendCommandFormat("read %d@Frame Mem@External HDD@File Num@%d@%d", dev, p, a);
    }
    // Must be set before the answers to the reads above are handled, because nameTally and
    // fileNumTally ignore partition numbers above HDDPartitionMax.
    HDDPartitionMax = count;
    HDDPartitionExist = count > 0;
    if (HDDPartitionListSel >= count)
        HDDPartitionListSel = 0;
    if (onBackupPage()) {
        // With no partition reported, five default rows are still shown and can be selected.
        // HDDPartitionExist stays 0, so the buttons for rename, restore and backup remain
        // disabled.
        if (count == 0) {
            HDDPartitionMax = 5;
            HDDPartitionListSel = 0;
        }
        showPartitions();
    }
}

// "<p>" or "<p>@1" after the item: the partition number, 0 when malformed.
int partitionOf(const char* rest, bool directory)
{
    // A directory item must end in "@1": "3@1" gives 3, while "3" asked as a directory gives 0. A
    // partition name item is the plain number, so "3" gives 3.
    int p = 0;
    const char* at = strchr(rest, '@');
    const std::string num = at ? std::string(rest, at) : std::string(rest);
    if (!fm2_number(num, &p))
        return 0;
    if (directory != (at && !strcmp(at, "@1")))
        return 0;
    return p;
}

void nameTally(const char* rest, const char* value, bool directory)
{
    // The value must hold two fields, a result number that is not negative and the text.
    // Everything else is dropped silently, as is a partition outside 1 to HDDPartitionMax, so the
    // array index p - 1 stays in range.
    const int p = partitionOf(rest, directory);
    const std::vector<std::string> f = fm2_fields(value);
    int r;
    if (f.size() != 2 || !fm2_number(f[0], &r) || r < 0 || p < 1 || p > HDDPartitionMax || p > HDD_PARTITIONS)
        return;
    HDDPartitionRecord& rec = HDDPartition[p - 1];
    char* to = directory ? rec.dir : rec.name;
    qlx_strncpy(to, f[1].c_str(), 12);
    if (onBackupPage()) {
        LS_SetData(1, directory ? 1 : 0, p - 1, to);
        // When the directory of the selected partition arrives, the list cursor and the knob are
        // set to that row again.
        if (directory && p - 1 == HDDPartitionListSel) {
            LS_SetNowLine(1, p - 1);
            NB_SetVar(1, p);
        }
        LS_RedrawData(1);
    }
}

void fileNumTally(const char* rest, const char* value)
{
    if (model256())
        return;
    // The item holds partition and area: "3@0" sets files of partition 3 and "3@1" its files_ext.
    // The two counts arrive as separate tallies, so the cell text is rebuilt after each one.
    int p = 0, area = -1, count;
    if (sscanf(rest, "%d@%d", &p, &area) != 2 || !fm2_number(value, &count) || count < 0 || p < 1 ||
        p > HDDPartitionMax || p > HDD_PARTITIONS || (area != 0 && area != 1))
        return;
    HDDPartitionRecord& rec = HDDPartition[p - 1];
    (area ? rec.files_ext : rec.files) = count;
    countText(rec);
    if (onBackupPage()) {
        LS_SetData(1, 2, p - 1, rec.count);
        LS_RedrawData(1);
    }
}

// ---------------------------------------------------------------- results and progress

const char* resultTitle(const char* item)
{
    // Both format items share one title. Comparing only the first 7 characters lets "Restore
    // Append" count as a restore; what is left is a backup.
    if (!strcmp(item, "Format") || !strcmp(item, "15 Partition Format"))
        return "HDD Format";
    return !strncmp(item, "Restore", 7) ? "Restore" : "Backup";
}

void resultTally(const char* path, const char* item, const char* value)
{
    int v;
    if (!fm2_number(value, &v))
        return;
    // A result that is not negative does not end the operation, it only turns the access state on.
    // The end comes from the progress tally reaching 100 percent or from a negative result.
    if (v >= 0) {
        BA_SetHDDAccess(1);
        return;
    }
    // Without a progress pane the operation was already ended or cancelled, so a late failure is
    // not shown.
    if (!Progress_PaneID)
        return;
    // False means the other switcher is still working, and then the operation must stay marked as
    // running.
    if (!resultMessage(resultTitle(item), path, v))
        return;
    endOperation();
}

int shownPercent()
{
    // With two switchers the slower one counts: 30 and 70 left show as 30 percent. With one, only
    // the selected switcher's entry is read, so the other entry, which also starts at 100, cannot
    // hold the display back.
    const int r = both() ? std::max(HDDRemain[0], HDDRemain[1]) : HDDRemain[HDDdev[0] ? 0 : 1];
    return 100 - r;
}

bool storeRemain(const char* path, const char* value)
{
    // The value has three fields and the second is the percent left, not the percent done. It is
    // clamped to 0 to 100 so that the shown percentage stays in that range too.
    const std::vector<std::string> f = fm2_fields(value);
    int r;
    if (f.size() != 3 || !fm2_number(f[1], &r))
        return false;
    HDDRemain[tallySwr(path)] = std::clamp(r, 0, 100);
    return true;
}

void progressTally(const char* path, const char* item, const char* value)
{
    if (!storeRemain(path, value))
        return;
    const int percent = shownPercent();
    if (Progress_PaneID)
        PaneProgress_SetProg(Progress_PaneID, percent, "");
    PaneProgress_HDD_RestoreSetProg(percent, "");
    // A completed operation is handled once: closeProgress sets the id to 0, so further tallies at
    // 100 percent stop here.
    if (percent < 100 || !Progress_PaneID)
        return;
    closeProgress();
    const char* title = !strcmp(item, "Progress Format") ? "Format" : !strcmp(item, "Progress Restore") ? "Restore" : "Backup";
    // One of two switchers may have failed earlier while this one went on to the end. The
    // collected text is then shown in place of the success message.
    if (both() && HDDErrMsg[0]) {
        showMessage(title, worstIcon(), HDDErrMsg);
        endOperation();
    } else if (onBackupPage()) {
        showMessage(title, 0, "Completed.");
        endOperation();
    } else {
        // A format needs no status refresh when its message is closed, so the flag is set first.
        // The backup branch leaves it clear, and closing "Completed." reads the partitions again.
        IsNotBackupRestore = 1;
        showMessage(title, 0, "Success!!");
        if (both())
            BA_SetHDDAccess(0);
        else
            endOperation();
    }
}

void startOperation(int type, const char* fmt)
{
    // type is 0 for a restore and 1 for a backup, and also picks the progress text. The partition
    // number sent is the selected row plus 1.
    sendSelected(fmt, HDDPartitionListSel + 1);
    for (int s = 0; s < HDDSwrMax && s < 2; ++s)
        HDDRemain[s] = 100;
    HDDErrMsg[0] = 0;
    HDDMsgType[0] = HDDMsgType[1] = 0;
    const char* title = type ? "Backup" : "Restore";
    // The mark lets the operation outlast the page: while it is set, leaving the page keeps the
    // subscriptions. The pane id is handed over once the pane exists.
    BkgdHDDTransfer_Set(kBackupPage, 1);
    Progress_PaneID = PaneProgress_Create(title, kProgressText[type], 1);
    PaneProgress_HDD_RestoreInit(title, kProgressText[type]);
    BkgdHDDTransfer_SetPaneID(Progress_PaneID);
    // Remembered so that closing the progress pane sends the matching cancel command.
    HDDExecType = type;
}

void startFormat(const char* fmt)
{
    // A format concerns the whole disk, so the command carries no partition. Unlike
    // startOperation, this sets no background mark.
    for (int s = 0; s < HDDSwrMax && s < 2; ++s)
        if (HDDdev[s])
            Net_SendCommandFormat(fmt, HDDdev[2 + s]);
    for (int s = 0; s < HDDSwrMax && s < 2; ++s)
        HDDRemain[s] = 100;
    HDDErrMsg[0] = 0;
    HDDMsgType[0] = HDDMsgType[1] = 0;
    Progress_PaneID = PaneProgress_Create("Format", "Formatting now...", 0);
}

// ---------------------------------------------------------------- the tally table

// A tally of the page: its path, the item after the External HDD part, its value and whether
// it is the refreshed device's.
struct HddTally {
    const char* path;
    const char* item;
    const char* value;
    bool ref;
};
using TallyHandler = bool (*)(const char* rest, const HddTally& t);

bool progress(const char*, const HddTally& t)
{
    // The handlers return true even for a tally they ignore, since the item was recognised.
    progressTally(t.path, t.item, t.value);
    return true;
}

bool result(const char*, const HddTally& t)
{
    resultTally(t.path, t.item, t.value);
    return true;
}

// The refreshed device's answer number in text: false, a negative one said as the refresh's
// error, when there is nothing to go on with.
bool answered(const HddTally& t, const std::string& text, int* n)
{
    // Answers of the other switcher are ignored, because the page keeps the data of one disk only.
    if (!t.ref || !fm2_number(text, n))
        return false;
    if (*n < 0) {
        refreshError(*n, t.path);
        return false;
    }
    return true;
}

bool status(const char*, const HddTally& t)
{
    int v;
    if (!answered(t, t.value, &v))
        return true;
    // Both reads are sent only after a status that is not negative; a negative one has already
    // been shown by answered.
    Net_SendCommandFormat("read %d@Frame Mem@External HDD@Model Name", HDDdev[4]);
    Net_SendCommandFormat("read %d@Frame Mem@External HDD@Partition Info", HDDdev[4]);
    return true;
}

bool modelName(const char*, const HddTally& t)
{
    const std::vector<std::string> f = fm2_fields(t.value);
    int r;
    // The field count is checked before f[0] is used, so a malformed value never reaches the
    // index.
    if (!t.ref || f.size() != 2 || !answered(t, f[0], &r))
        return true;
    qlx_strncpy(HDDModelName, f[1].c_str(), sizeof HDDModelName);
    // From here on the refresh counts as done. The partition count arrives separately, and the
    // buttons are updated after each of the two, so their order does not matter.
    HDDRefreshStatus = 1;
    Is_draw_modelname = 1;
    buttons();
    return true;
}

bool partitions(const char*, const HddTally& t)
{
    int count;
    if (!answered(t, t.value, &count))
        return true;
    partitionInfo(t.path, count);
    buttons();
    return true;
}

template <bool Directory>
bool name(const char* partition, const HddTally& t)
{
    // The buttons are updated after the name is stored, because rename and restore depend on
    // whether the selected partition has a directory.
    if (t.ref)
        nameTally(partition, t.value, Directory), buttons();
    return true;
}

bool fileNum(const char* partition, const HddTally& t)
{
    if (t.ref)
        fileNumTally(partition, t.value);
    return true;
}

using routes::EXACT;
using routes::PREFIX;
// Exact matching keeps "Restore" apart from "Restore Append" and "Format" apart from "Progress
// Format". The three prefix entries hand the text after the "@" to their handler, for example
// "3@1" for a directory name.
const routes::Route<TallyHandler> kTallies[] = {
    {"Progress Format", EXACT, progress},
    {"Progress Restore", EXACT, progress},
    {"Progress Backup", EXACT, progress},
    {"Format", EXACT, result},
    {"15 Partition Format", EXACT, result},
    {"Restore", EXACT, result},
    {"Restore Append", EXACT, result},
    {"Backup", EXACT, result},
    {"Backup Append", EXACT, result},
    {"Status", EXACT, status},
    {"Model Name", EXACT, modelName},
    {"Partition Info", EXACT, partitions},
    {"Partition Name@", PREFIX, name<false>},
    {"Directory Name@", PREFIX, name<true>},
    {"File Num@", PREFIX, fileNum},
};

bool tally(const char* path, const char* value)
{
    const char* at = strstr(path, "@Frame Mem@External HDD@");
    if (!at || !value)
        return false;
    const char* item = at + strlen("@Frame Mem@External HDD@");
    // ref also requires a nonzero HDDdev[4], so with no switcher in state 2 no tally counts as the
    // refreshed device's.
    const HddTally t = {path, item, value, tallyDev(path) == HDDdev[4] && HDDdev[4]};
    routes::dispatch(kTallies, item, t);
    return true;
}

// ---------------------------------------------------------------- operator actions

void renameDone(const char* text)
{
    char name[16];
    // The size 9 leaves room for the 8 characters the keyboard is opened for and the terminator.
    // The empty check comes after StrFileName, since that call may change the name.
    qlx_strncpy(name, text ? text : "", 9);
    StrFileName(name);
    if (!name[0]) {
        PaneMessage_Create("Invalid Name", 2, "Empty...");
        return;
    }
    // An unchanged name sends nothing and saves the wait below.
    if (!StrICmp(name, HDDPartition[HDDPartitionListSel].dir))
        return;
    for (int s = 0; s < HDDSwrMax && s < 2; ++s)
        if (HDDdev[s])
            Net_SendCommandFormat("put %d@Frame Mem@External HDD@Directory Name@%d@1#%s", HDDdev[2 + s],
                                  HDDPartitionListSel + 1, name);
    // The switcher renames before it answers the refresh.
    for (int k = 0; k < 10; ++k) {
        // Ten passes of 98 ms hold the caller for about one second. The queue is sent in each pass
        // so that the rename really leaves before the refresh is asked for.
        Net_SendCommandQueue();
        usleep(98000);
    }
    refresh_status();
}

void selectPartition(int row)
{
    // Serves both the list, which counts from 0, and the knob, whose value the caller lowers by 1.
    // Each is set from here so that they stay on the same row, and the buttons follow the new
    // partition's directory.
    if (row < 0 || row >= HDDPartitionMax)
        return;
    HDDPartitionListSel = row;
    LS_SetNowLine(1, row);
    NB_SetVar(1, row + 1);
    LS_RedrawData(1);
    backuprestore_buttons();
}

const HDDPartitionRecord& selected() { return HDDPartition[HDDPartitionListSel]; }

void renameSelected()
{
    // RenameText is a static buffer because the keyboard window is given its address and outlives
    // this function.
    qlx_strncpy(RenameText, selected().dir, sizeof RenameText);
    CreateWindow(WIN_KEYBOARD, "Rename", (MsgArg)RenameText, (MsgArg)&renameDone, 8, 0);
}

void restoreReplace()
{
    const HDDPartitionRecord& p = selected();
    const int R = SYS_FmemRegMax, f1 = p.files, f2 = p.files_ext;
    if (!p.dir[0])
        return;
    // A replacing restore clears the frame memory first, so the counts are compared with the full
    // capacity SYS_FmemRegMax and not with the free space. Unknown counts are -1 and give no
    // capacity warning. Either way the operator is only asked; the restore starts from paneQuit.
    Restore_PaneID = PaneYesNo_Create(
        "Restore", 1,
        f1 > R || f2 > R ? "Remaining memory is not sufficient to\nrestore all files into Frame Memory.\nSome files "
                           "will not be restored.\n\nContinue?"
                         : "This operation will cause the contents of the\nframe memory to be cleared before "
                           "loading\nfiles.\n\nContinue?");
}

void restoreAppend()
{
    const HDDPartitionRecord& p = selected();
    const int f1 = p.files, f2 = p.files_ext;
    if (!p.dir[0])
        return;
    // An append keeps the present contents, so here the counts are compared with the free space.
    // With 50 files and SYS_StoreFree at 40, the operator is warned that some will not be restored
    // but may still go on.
    Restoreappend_filenum_PaneID = PaneYesNo_Create(
        "Restore", 1,
        SYS_StoreFree < f1 || SYS_StoreFree2 < f2
            ? "Remaining memory is not sufficient to\nrestore all append files into Frame Memory.\nSome files will "
              "not be restored.\n\nContinue?"
            : "Are you sure you want to restore the FM files\n?");
}

void backupReplace()
{
    Backup_PaneID = PaneYesNo_Create("Backup", 1,
                                     "This operation will cause the contents of the selected directory to be "
                                     "cleared before saving\nfiles.\n\nContinue?");
}

void backupAppend()
{
    const HDDPartitionRecord& p = selected();
    const int R = SYS_FmemRegMax, f1 = p.files, f2 = p.files_ext;
    // R - SYS_StoreFree is what the frame memory uses, and R - f1 is what the directory can still
    // take. With R 1000, 300 files and 200 free, 800 used does not fit into 700, so the backup is
    // refused. The second pair tests files_ext in the same way.
    if (R - f1 < R - SYS_StoreFree || R - f2 < R - SYS_StoreFree2) {
        PushOKRefresh_PaneID = PaneMessage_Create(
            "Backup", 2, "Can not be executed.\nAmount of FM files exceeds the capacity\nof usable frame memory.");
        return;
    }
    Backup_Append_PaneID = PaneYesNo_Create("Backup", 1, "Are you sure you want to backup the FM files\n?");
}

void format5()
{
    Format_PaneID = PaneYesNo_Create("5 Partition Format", 1,
                                     "This operation will cause all data to be\nerased in the HDD.\n\nContinue?");
}

void format15()
{
    PartitionFormat_PaneID = PaneYesNo_Create("15 Partition Format", 1,
                                              "This operation will cause all data to be\nerased in the HDD.\n\nContinue?");
}

// The buttons of the Backup/Restore page and of the Format page, by the text they hold.
using routes::CONTAINS;
using routes::call;
using Button = routes::Route<bool (*)(const char* rest)>;
// The texts must be found in the command strings of the button table at the end of the file; a
// caption may change freely, a command string only together with its entry here.
const Button kBackupButtons[] = {
    {"Refresh Status", CONTAINS, call<refresh_status>},
    {"Rename", CONTAINS, call<renameSelected>},
    {"Restore Replace", CONTAINS, call<restoreReplace>},
    {"Restore Append", CONTAINS, call<restoreAppend>},
    {"Backup Replace", CONTAINS, call<backupReplace>},
    {"Backup Append", CONTAINS, call<backupAppend>},
};
// The leading "@" is needed: "15 Partition Format" contains "5 Partition Format", so without it
// the 15 button would also match the 5 entry.
const Button kFormatButtons[] = {
    {"Refresh Status", CONTAINS, call<refresh_status>},
    {"@5 Partition Format", CONTAINS, call<format5>},
    {"@15 Partition Format", CONTAINS, call<format15>},
};

// True when the pane was one of the page's.
bool paneQuit(int id, int answer)
{
    // Matches a pane id and clears it in one step, so each pane is handled once. An id of 0 never
    // matches, which keeps unopened panes out.
    auto is = [id](int& pane) {
        if (!pane || pane != id)
            return false;
        pane = 0;
        return true;
    };
    if (is(PushOKRefresh_PaneID)) {
        refresh_status();
    } else if (is(Progress_PaneID)) {
        // The progress pane was closed by hand. A backup or restore is cancelled on the selected
        // switchers; a format gets no cancel command, and only the access state is turned off.
        if (HDDMenuID == 1) {
            sendSelected(HDDExecType ? "put %d@Frame Mem@External HDD@Backup Cancel#%d"
                                     : "put %d@Frame Mem@External HDD@Restore Cancel#%d",
                         HDDPartitionListSel + 1);
            BkgdHDDTransfer_Set(kBackupPage, 0);
            PaneProgress_HDD_RestoreQuit();
        }
        BA_SetHDDAccess(0);
    } else if (is(Format_PaneID)) {
        // Only the answer 1 starts the work; with another answer the pane is just forgotten.
        if (answer == 1)
            startFormat("put %d@Frame Mem@External HDD@Format#0");
    } else if (is(PartitionFormat_PaneID)) {
        if (answer == 1)
            startFormat("put %d@Frame Mem@External HDD@15 Partition Format#0");
    } else if (is(Restore_PaneID)) {
        if (answer == 1)
            startOperation(0, "put %d@Frame Mem@External HDD@Restore#%d");
    } else if (is(Restoreappend_filenum_PaneID)) {
        if (answer == 1)
            startOperation(0, "put %d@Frame Mem@External HDD@Restore Append#%d");
    } else if (is(Backup_PaneID)) {
        if (answer == 1)
            startOperation(1, "put %d@Frame Mem@External HDD@Backup#%d");
    } else if (is(Backup_Append_PaneID)) {
        if (answer == 1)
            startOperation(1, "put %d@Frame Mem@External HDD@Backup Append#%d");
    } else {
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- entering and leaving

void enter(int menu)
{
    Is_draw_modelname = 0;
    // The menu, the switcher count and the region group must be set before externalhdd_dev, which
    // reads the selection with them and updates the buttons of the current page.
    HDDMenuID = menu;
    // On the 9444X type the count is 0, so no switcher can be selected and the page's buttons stay
    // disabled.
    HDDSwrMax = RefSwr_9444X() ? 0 : std::min(SYS_MySwrMax, 2);
    HDDRegionGrp = isDualProc_DualLink() ? 39 : 32;
    BA_SetRegionGrp(HDDRegionGrp);
    externalhdd_dev();
    drawModelBox();
}

void formatSubscribe(const char* verb)
{
    for (int s = 0; s < HDDSwrMax && s < 2; ++s) {
        if (!HDDdev[s])
            continue;
        Net_SendCommandFormat("%s %d@Frame Mem@External HDD@Format", verb, HDDdev[2 + s]);
        if (!model256())
            Net_SendCommandFormat("%s %d@Frame Mem@External HDD@15 Partition Format", verb, HDDdev[2 + s]);
    }
}

// Format subscriptions are those of the switchers selected at entry.
int FormatSubscribed[2];

int pc_fmem2_externalhdd_format_create(int flag)
{
    // A flag of 0 is leaving the page, which returns 1. The prefixes are worked out from the slot,
    // since HDDdev follows the region selection and may have changed since entry.
    if (!flag) {
        for (int s = 0; s < 2; ++s)
            if (FormatSubscribed[s]) {
                Net_SendCommandFormat("remove %d@Frame Mem@External HDD@Format", 16 * (s + 1));
                if (!model256())
                    Net_SendCommandFormat("remove %d@Frame Mem@External HDD@15 Partition Format", 16 * (s + 1));
            }
        return 1;
    }
    enter(0);
    formatSubscribe("add");
    FormatSubscribed[0] = HDDdev[0] != 0;
    FormatSubscribed[1] = HDDdev[1] != 0;
    // This type has a single kind of format: button 51 becomes plain "Format" and button 52 is cut
    // off.
    if (model256()) {
        BT_SetCaption(51, "Format");
        BT_SetGroup(51, nullptr);
        BT_SetCutoff(52, 1);
    }
    return 0;
}

void bkgdexternalhdd_progressbar_restore();

int pc_fmem2_externalhdd_backuprestore_create(int flag)
{
    if (!flag) {
        // While a transfer is marked as running, the subscriptions are kept on leaving, because
        // its results must still come in. backgroundEnd removes them later.
        if (!BkgdHDDTransfer_Check(kBackupPage))
            GL_fmem2_externalhdd_backuprestore_init("remove");
        return 1;
    }
    enter(1);
    LS_SetHeadStr(1, 1, "Directory");
    if (model256()) {
        LS_SetHeadStr(1, 2, "");
        LS_SetGrouplin(1, 0, 999);
    } else {
        LS_SetHeadStr(1, 2, "Num of Files");
    }
    // The partitions of an earlier refresh are kept between visits and shown again; without one
    // the table gets its default names.
    if (HDDRefreshStatus)
        showPartitions();
    else
        resetPartitions();
    GL_fmem2_externalhdd_backuprestore_init("add");
    if (model256()) {
        BT_SetCaption(51, "Restore");
        BT_SetGroup(51, nullptr);
        BT_SetCaption(53, "Backup");
        BT_SetGroup(53, nullptr);
        BT_SetCutoff(52, 1);
        BT_SetCutoff(54, 1);
    }
    backuprestore_buttons();
    // Comes last because it may show messages or create the progress pane again, which needs the
    // selection, the table and the subscriptions set up above.
    bkgdexternalhdd_progressbar_restore();
    return 0;
}

int hdd_proc(int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TICK:
        if (Is_draw_modelname) {
            Is_draw_modelname = 0;
            drawModelName();
        }
        break;
    case MSG_TALLY:
        // Tallies of the cancel commands are not results of an operation and are left out.
        if (ax && !strstr((const char*)ax, " Cancel"))
            tally((const char*)ax, (const char*)bx);
        break;
    case LMSG_BTNSEL:
        if (HDDMenuID == 1)
            routes::dispatchArg(kBackupButtons, ax);
        else
            routes::dispatchArg(kFormatButtons, ax);
        break;
    // Reached for panes of the whole page, including messages and questions; paneQuit sorts them
    // by id.
    case LMSG_PANEQUIT:
        paneQuit((int)ax, (int)bx);
        break;
    case LMSG_PANEREGION:
        externalhdd_dev();
        break;
    case LMSG_LISTSEL:
        if (HDDMenuID == 1 && (int)ax == 1)
            selectPartition((int)bx);
        break;
    case LMSG_KNOBVAR:
        if (HDDMenuID == 1 && (int)ax == 1)
            selectPartition((int)bx - 1);
        break;
    default:
        break;
    }
    return 0;
}

int pc_fmem2_externalhdd_format_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return hdd_proc(type, ax, bx); }
int pc_fmem2_externalhdd_backuprestore_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    return hdd_proc(type, ax, bx);
}

int pc_fmem2_externalhdd_create(int flag)
{
    if (flag) {
        HDDRegionGrp = isDualProc_DualLink() ? 39 : 32;
        BA_SetRegionGrp(HDDRegionGrp);
    }
    // Entering returns 0 and leaving 1, as in the create functions of the other two pages.
    return flag ? 0 : 1;
}

// The result handling of a replayed background tally.
void externalhdd_backuprestore_set(const char* path, const char* value)
{
    const char* at = strstr(path, "@Frame Mem@External HDD@");
    int v;
    if (!at || !fm2_number(value, &v) || v >= 0)
        return;
    const char* title = resultTitle(at + strlen("@Frame Mem@External HDD@"));
    const int s = tallySwr(path);
    // Follows the same rule as resultMessage: with two switchers the text is held back until
    // neither has anything left. There is no progress pane to close here, as the page has just
    // been drawn again.
    if (both()) {
        HDDRemain[s] = 0;
        appendMessage(s, v, path);
        if (HDDRemain[1 - s] > 0)
            return;
        showMessage(title, worstIcon(), HDDErrMsg);
    } else {
        int icon;
        const char* text = externalhdd_error_message(v, swrNumber(path), &icon);
        showMessage(title, icon, text);
    }
    // Tells the caller that a result was shown, so that it ends the operation and does not create
    // the progress pane again.
    GL_ExternalHDD_Info = 1;
}

// Back on the Backup/Restore page while its background operation was marked.
void bkgdexternalhdd_progressbar_restore()
{
    if (!BkgdHDDTransfer_Check(kBackupPage))
        return;
    RefreshScreen();
    const char* title = Progressbar_Restore_Caption ? "Backup" : "Restore";
    // The list is freed after the replay, so whether it held anything is noted first.
    const bool queued = GL_ExtHDDResults != nullptr;
    for (ExtHDDResult* r = GL_ExtHDDResults; r; r = r->next)
        externalhdd_backuprestore_set(r->path, r->value);
    ExtHDDResults_Free();
    // Covers a replay that only collected a text, because one switcher failed while the other
    // still had something left in HDDRemain.
    if (queued && !GL_ExternalHDD_Info && HDDErrMsg[0]) {
        showMessage(title, worstIcon(), HDDErrMsg);
        GL_ExternalHDD_Info = 1;
    }
    // Three ways to go on: a shown failure ends the operation, a finished one gets "Completed.",
    // and a running one gets its progress pane back under a new id, which is registered so that it
    // can be closed and cancelled as before.
    if (GL_ExternalHDD_Info) {
        BkgdHDDTransfer_Set(kBackupPage, 0);
        PaneProgress_HDD_RestoreQuit();
        GL_ExternalHDD_Info = 0;
        Progress_PaneID = 0;
    } else if (GL_Progressbar_Restore_End == 1) {
        closeProgress();
        showMessage(title, 0, "Completed.");
        BkgdHDDTransfer_Set(kBackupPage, 0);
        PaneProgress_HDD_RestoreQuit();
    } else {
        Progress_PaneID = PaneProgress_HDD_RestoreCreate(1);
        BkgdHDDTransfer_SetPaneID(Progress_PaneID);
    }
    // Cleared on each path, so the end of this operation is not reported again on the next visit.
    GL_Progressbar_Restore_End = 0;
}

// The end of a background operation: the page is drawn again to show it.
void backgroundEnd(int caption)
{
    // The caption is 1 for a backup and 0 for a restore; the page uses it as the title when it is
    // drawn again. The end flag must be set before the page is asked for, since the page reads it
    // on entry.
    Progressbar_Restore_Caption = caption;
    GL_Progressbar_Restore_End = 1;
    BA_SetHDDAccess(0);
    Page_AskAgain();
    GL_fmem2_externalhdd_backuprestore_init("remove");
}
}  // namespace

const char* externalhdd_error_message(int value, int n, int* icon)
{
    static char text[256];
    // Errors are searched first, then warnings, and an unknown code gives "ERROR (SWR1 : -99)."
    // with the error icon. The icon is set on each path. The text is in a static buffer, valid
    // until the next call.
    for (const Code* c = HDDError; c->text; ++c)
        if (c->value == value) {
            snprintf(text, sizeof text, c->text, n);
            *icon = 2;
            return text;
        }
    for (const Code* c = HDDWarning; c->text; ++c)
        if (c->value == value) {
            snprintf(text, sizeof text, "%s", c->text);
            *icon = 1;
            return text;
        }
    snprintf(text, sizeof text, "ERROR (SWR%d : %d).", n, value);
    *icon = 2;
    return text;
}

void GL_fmem2_externalhdd_backuprestore_init(const char* verb)
{
    // The plain items stand first because the model256 type takes only the first two and has no
    // append.
    static const char* const items[4] = {"Restore", "Backup", "Restore Append", "Backup Append"};
    // Works on the switchers selected at the time of the call, so HDDSwrMax and HDDdev must
    // already be set. verb is "add" or "remove".
    for (int s = 0; s < HDDSwrMax && s < 2; ++s) {
        if (!HDDdev[s])
            continue;
        for (int k = 0; k < (model256() ? 2 : 4); ++k)
            Net_SendCommandFormat("%s %d@Frame Mem@External HDD@%s", verb, HDDdev[2 + s], items[k]);
    }
}

int GL_ExternalHDD_Progress_Tly_Check(int backup, const char* path, const char* value)
{
    // The counterpart of progressTally for the time when the page is left: it stores the remainder
    // and moves the restorable progress, but shows no message. At 100 percent it only records the
    // end for the page to report.
    if (!path || !storeRemain(path, value))
        return 0;
    const int percent = shownPercent();
    PaneProgress_HDD_RestoreSetProg(percent, "");
    if (percent >= 100 && Progress_PaneID)
        backgroundEnd(backup ? 1 : 0);
    return 0;
}

int GL_ExternalHDD_Error_Tly_Check(const char* path, const char* value)
{
    int v;
    // Only failures matter here. No text is built, as the page makes it from the queued results
    // when it is drawn again.
    if (!path || !fm2_number(value ? value : "", &v) || v >= 0)
        return 0;
    const int s = tallySwr(path);
    // A failed switcher counts as finished, and the operation ends only when the other one has
    // nothing left either.
    if (both()) {
        HDDRemain[s] = 0;
        if (HDDRemain[1 - s] > 0)
            return 0;
    }
    const char* item = strstr(path, "@Frame Mem@External HDD@") + strlen("@Frame Mem@External HDD@");
    backgroundEnd(!strncmp(item, "Backup", 6) ? 1 : 0);
    return 0;
}

void ExtHDD_Reset()
{
    HDDMenuID = HDDSwrMax = 0;
    HDDRegionGrp = 32;
    memset(HDDdev, 0, sizeof HDDdev);
    HDDRemain[0] = HDDRemain[1] = 0;
    HDDErrMsg[0] = 0;
    HDDMsgType[0] = HDDMsgType[1] = 0;
    // The partition records go back to default names and counts of -1, not to plain zeros.
    resetPartitions();
    HDDPartitionMax = HDDPartitionExist = HDDPartitionListSel = HDDRefreshStatus = 0;
    HDDModelName[0] = 0;
    Progress_PaneID = PushOKRefresh_PaneID = 0;
    Format_PaneID = PartitionFormat_PaneID = Backup_PaneID = Restore_PaneID = Backup_Append_PaneID =
        Restoreappend_filenum_PaneID = 0;
    IsNotBackupRestore = Progressbar_Restore_Caption = HDDExecType = Is_draw_modelname = 0;
    GL_ExternalHDD_Info = 0;
    GL_Progressbar_Restore_End = 0;
}

// ---------------------------------------------------------------- tables and rows

ButtonDef bt_fmem2_externalhdd_format[] = {
    BT_BUTTON(49, "Refresh\nStatus", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513),
              "LOCAL@External HDD@Refresh Status#0"),
    BT_BUTTON(51, "5\nPartition", "Format", BTT_EXECUTE, BT_RECT(308, 448, 392, 513),
              "LOCAL@External HDD@5 Partition Format#*"),
    BT_BUTTON(52, "15\nPartition", "Format", BTT_EXECUTE, BT_RECT(406, 448, 490, 513),
              "LOCAL@External HDD@15 Partition Format#*"),
    BT_END,
};

// The ids 50 to 54 are the ones backuprestore_buttons enables and disables, and 52 and 54 are the
// append buttons that the model256 type cuts off.
ButtonDef bt_fmem2_externalhdd_backuprestore[] = {
    BT_BUTTON(49, "Refresh\nStatus", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513),
              "LOCAL@External HDD@Refresh Status#1"),
    BT_BUTTON(50, "Rename", nullptr, BTT_KEYBOARD, BT_RECT(210, 448, 294, 513), "LOCAL@External HDD@Rename#*"),
    BT_BUTTON(51, "Replace", "Restore", BTT_EXECUTE, BT_RECT(308, 448, 392, 513),
              "LOCAL@External HDD@Restore Replace#*"),
    BT_BUTTON(52, "Append", "Restore", BTT_EXECUTE, BT_RECT(406, 448, 490, 513),
              "LOCAL@External HDD@Restore Append#*"),
    BT_BUTTON(53, "Replace", "Backup", BTT_EXECUTE, BT_RECT(504, 448, 588, 513),
              "LOCAL@External HDD@Backup Replace#*"),
    BT_BUTTON(54, "Append", "Backup", BTT_EXECUTE, BT_RECT(602, 448, 686, 513), "LOCAL@External HDD@Backup Append#*"),
    BT_END,
};

// List 1 has 15 rows and three columns, filled by showRow in the order name, directory and file
// count. The first number is the id that the list calls and the selection message use.
ListDef ls_fmem2_externalhdd_backuprestore[] = {
    LS_ROW(1, 3, 15, 100, 76, LS_COLS("Partition", "Directory", "Num of Files"), LS_COLS(80, 100, 100),
           LS_COLS(1, 1, 1), 0, 1, 0, 76, 430, 0),
    LS_END,
};

// The range 1 to 15 is only the starting one; showPartitions narrows it to the rows present.
KnobDef nb_fmem2_externalhdd_backuprestore[] = {
    NB_ROW(0x01, "Partition", NBF_INT, 1, 15, "Panel@Common@Knob0", 10),
    NB_END,
};

// The parent page has no message handler. It only sets up the region group.
ProcDef pc_fmem2_externalhdd = {nullptr, pc_fmem2_externalhdd_create};
ProcDef pc_fmem2_externalhdd_format = {pc_fmem2_externalhdd_format_proc, pc_fmem2_externalhdd_format_create};
ProcDef pc_fmem2_externalhdd_backuprestore = {pc_fmem2_externalhdd_backuprestore_proc,
                                              pc_fmem2_externalhdd_backuprestore_create};

// The number of the third row must stay equal to kBackupPage, or the background transfer would be
// marked under another page.
const PageRecord PageRows_Fmem2ExtHdd[] = {
    PAGE_GROUP_ROW(0x25600000, PAGE_NAMES("Frame Memory", "External Device"),
                   PAGE_FRAME(base_file_main, 0, vf_fmem2, 6, hf_fmem2_externaldevice, 0), PAGE_NB(nb_non),
                   PAGE_PC(pc_fmem2_externalhdd)),
    PAGE_GROUP_ROW(0x25610000, PAGE_NAMES("Frame Memory", "External Device", "Ext HDD Format"),
                   PAGE_FRAME(base_file_main, 0, vf_fmem2, 6, hf_fmem2_externaldevice, 1),
                   PAGE_BT(bt_fmem2_externalhdd_format), PAGE_NB(nb_non), PAGE_PC(pc_fmem2_externalhdd_format)),
    PAGE_GROUP_ROW(0x25620000, PAGE_NAMES("Frame Memory", "External Device", "Ext HDD Backup/Restore"),
                   PAGE_FRAME(base_file_main, 0, vf_fmem2, 6, hf_fmem2_externaldevice, 2),
                   PAGE_BT(bt_fmem2_externalhdd_backuprestore), PAGE_LS(ls_fmem2_externalhdd_backuprestore),
                   PAGE_NB(nb_fmem2_externalhdd_backuprestore), PAGE_PC(pc_fmem2_externalhdd_backuprestore)),
    PAGE_ROWS_END,
};
