// Frame Memory / External HDD (first generation): the disk attached to a switcher's frame
// memory. The pages show its model name and partitions, format it, name a partition's backup
// directory, and back the frame memory up into a partition or restore it from there. The
// switchers do the work; the pages send commands prefixed with the device number (16 the first
// own switcher, 32 the second) and follow the answers, which come back with the same prefix.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/clock.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/tallyparse.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/fmem/fm1_pages.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"

HFDef hf_fmem_externalhdd[] = {
    HF_ROW(1, "Format", 0x21610099),
    HF_ROW(2, "Backup/\nRestore", 0x21620099),
    HF_END,
};

// buttonSel recognises a button by words inside its path string, such as "Refresh Status" or
// "Format", so a change to these paths must be matched there.
ButtonDef bt_fmem_externalhdd_format[] = {
    BT_BUTTON(49, "Refresh\nStatus", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@External HDD@Refresh Status#0"),
    BT_BUTTON(51, "5\nPartition", "Format", BTT_EXECUTE, BT_RECT(308, 448, 392, 513), "LOCAL@External HDD@5 Partition Format#*"),
    BT_BUTTON(52, "15\nPartition", "Format", BTT_EXECUTE, BT_RECT(406, 448, 490, 513), "LOCAL@External HDD@15 Partition Format#*"),
    BT_END,
};

ButtonDef bt_fmem_externalhdd_backuprestore[] = {
    BT_BUTTON(49, "Refresh\nStatus", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@External HDD@Refresh Status#1"),
    BT_BUTTON(50, "Rename", nullptr, BTT_KEYBOARD, BT_RECT(210, 448, 294, 513), "LOCAL@External HDD@Rename#*"),
    BT_BUTTON(51, "Replace", "Restore", BTT_EXECUTE, BT_RECT(308, 448, 392, 513), "LOCAL@External HDD@Restore Replace#*"),
    BT_BUTTON(52, "Append", "Restore", BTT_EXECUTE, BT_RECT(406, 448, 490, 513), "LOCAL@External HDD@Restore Append#*"),
    BT_BUTTON(53, "Replace", "Backup", BTT_EXECUTE, BT_RECT(504, 448, 588, 513), "LOCAL@External HDD@Backup Replace#*"),
    BT_BUTTON(54, "Append", "Backup", BTT_EXECUTE, BT_RECT(602, 448, 686, 513), "LOCAL@External HDD@Backup Append#*"),
    BT_END,
};

// List 1 works with rows counted from 0. fillList and partitionName write column 0, the
// partition's name, and column 1, its directory.
ListDef ls_fmem_externalhdd_backuprestore[] = {
    LS_ROW(1, 3, 15, 100, 76, LS_COLS("Partition", "Directory", "Num of Files"), LS_COLS(80, 100, 100), LS_COLS(1, 1), 0, 1, 0,
           76, 430, 0),
    LS_END,
};

// Knob 1 counts partitions from 1 while the list counts rows from 0, so code that passes a value
// between them adds or subtracts one. The range stays 1 to 1 until a partition count is known.
KnobDef nb_fmem_externalhdd_backuprestore[] = {
    NB_ROW(0x01, "Partition", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_END,
};

namespace {

// PARTITIONS is the size of HDDPartition. partitionInfo cuts larger counts down to it, which keeps
// every later index inside the array.
enum { REGION_ROW = 23, SWR_BTN = 896, PARTITIONS = 5 };
// The values index kOpTitle here and kErrDev and kErrAll in resultTally, so the order must be the
// same in all of them.
enum Op { OP_FORMAT, OP_RESTORE, OP_BACKUP };
const char* const kOpTitle[] = {"Format", "Restore", "Backup"};

// Each field holds 11 characters and the terminating zero; partitionName cuts longer answers to
// fit.
struct HDDPartitionRec {
    char name[12];
    char dir[12];  // empty: no backup directory in the partition
};

int HDDSwrMax;
// The last slot holds the device number whose answers fill the model name and partition table. It
// is 0 when there is no reference, and then no switcher matches it.
int HDDdev[5];  // selected flags of switchers 1 and 2, device numbers 16 and 32, the reference's
int HDDMenuID;  // 0 Format, 1 Backup/Restore
// Becomes 1 when the reference's model name arrives. Until then the Backup/Restore buttons stay
// disabled and enter does not refill the list.
int HDDRefreshStatus;
char HDDModelName[84];
HDDPartitionRec HDDPartition[PARTITIONS];
// The count runs from 0 to PARTITIONS. The selection is a row counted from 0, and commands carry
// it plus one.
int HDDPartitionMax, HDDPartitionListSel;
// Per switcher: the percentage still to do, from 100 down to 0, and a mark that it failed during a
// run on both switchers.
int HDDRemain[2], HDDErr[2];
int HDDExecType;  // 0 restore, 1 backup
// 0 means that no such pane is awaited. paneQuit compares the closing pane's id with these to
// learn which question was answered.
int Progress_PaneID, Format_PaneID, Backup_PaneID, Restore_PaneID;
// Lives at file scope because its address goes to the keyboard window and has to stay valid after
// buttonSel returns.
char RenameText[16];

int devNo(int i) { return i == 0 ? 16 : 32; }
bool selected(int i) { return i < HDDSwrMax && HDDdev[i]; }
bool bothSelected() { return selected(0) && selected(1); }
bool anySelected() { return selected(0) || selected(1); }
const char* devName(int i)
{
    return i < SYS_MySwrMax && DEV_MySwr[i] ? DEV_MySwr[i]->name : (i == 0 ? "SWR1" : "SWR2");
}

// One command per selected switcher: the format's %d is the device number, then arg.
void eachSelected(const char* fmt, int arg = 0)
{
    // Formats with a single %d, such as the status read, leave arg unused.
    for (int i = 0; i < 2; ++i)
        if (selected(i))
            Net_SendCommandFormat(fmt, devNo(i), arg);
}

// Works from the current HDDMenuID and selection flags, so "remove" must run before either
// changes; otherwise it would name different tallies from those that were added.
void subscriptions(const char* verb)
{
    // The doubled %% survives this first formatting as %d, which eachSelected then fills. With
    // "add" on the Format page, the second switcher is sent "add 32@Frame Mem@External
    // HDD@Format".
    char fmt[96];
    if (HDDMenuID == 0) {
        snprintf(fmt, sizeof fmt, "%s %%d@Frame Mem@External HDD@Format", verb);
        eachSelected(fmt);
    } else {
        snprintf(fmt, sizeof fmt, "%s %%d@Frame Mem@External HDD@Restore", verb);
        eachSelected(fmt);
        snprintf(fmt, sizeof fmt, "%s %%d@Frame Mem@External HDD@Backup", verb);
        eachSelected(fmt);
    }
}

bool currentHasDirectory()
{
    // The bounds test comes first, so an empty table gives false without being read.
    return HDDPartitionListSel >= 0 && HDDPartitionListSel < HDDPartitionMax && HDDPartition[HDDPartitionListSel].dir[0];
}

void buttonsRule()
{
    const bool any = anySelected();
    BT_SetDisable(49, !any);
    if (HDDMenuID == 0) {
        BT_SetDisable(51, !any);
        return;
    }
    // The model name and the partition count come in separate answers, so both are required.
    // Rename and Restore also need a directory in the chosen partition; Backup does not.
    const bool ready = any && HDDRefreshStatus && HDDPartitionMax > 0;
    BT_SetDisable(50, !(ready && currentHasDirectory()));
    BT_SetDisable(51, !(ready && currentHasDirectory()));
    BT_SetDisable(53, !ready);
}

// Reads the region's buttons into HDDdev and then sets the page's buttons to suit. HDDSwrMax must
// already be set, since it limits which switchers are asked about.
void takeSelection()
{
    HDDdev[0] = HDDdev[1] = 0;
    for (int i = 0; i < HDDSwrMax; ++i)
        HDDdev[i] = PaneRegion_IsSelected(REGION_ROW, SWR_BTN + i) > 0;
    HDDdev[2] = 16;
    HDDdev[3] = 32;
    const int ref = PaneRegion_GetRef(REGION_ROW);
    // An even reference means the first switcher and an odd one the second, in step with their
    // buttons: 896 gives 16 and 897 gives 32.
    HDDdev[4] = ref == 0 ? 0 : (ref % 2 == 0 ? 16 : 32);
    buttonsRule();
}

// The model-name box; on the Backup/Restore page it starts beyond the list's scroll bar.
int boxLeft() { return HDDMenuID == 1 ? 436 : 405; }

void drawModelBody()
{
    const int x = boxLeft();
    TDL_FillRect(x + 2, 108, 693, 154, 0x5A6E);
    TDL_SymbolW(x + 6, 116, 250, HDDModelName, 3, 0xFFFFFF);
    // The updated area starts at 76, above the part filled here, so the heading and lines that
    // drawModelBox draws before calling this are covered too.
    TDL_UpdateRect(x, 76, 695, 156);
}

void drawModelBox()
{
    const int x = boxLeft();
    TDL_FillRect(x, 76, 695, 106, 0x3241);
    TDL_FillRect(x, 106, 695, 156, 0x5A6E);
    TDL_Line(x, 76, x, 76 + 79, 0x3246);
    TDL_Line(695, 76, 695, 76 + 79, 0x3246);
    TDL_Line(x, 106, 694, 106, 0x146E82);
    TDL_Line(x, 156, 694, 156, 0x465A);
    TDL_SymbolW(x + 6, 86, 120, "Model Name", 3, 0xB4FFC8);
    drawModelBody();
}

void fillList()
{
    LS_ClearData(1);
    for (int p = 0; p < HDDPartitionMax; ++p) {
        LS_SetData(1, 0, p, HDDPartition[p].name);
        LS_SetData(1, 1, p, HDDPartition[p].dir);
    }
    LS_SetNData(1, HDDPartitionMax);
    LS_SetNowLine(1, HDDPartitionListSel);
    // The upper limit never drops below 1, so the knob keeps a valid range when there are no
    // partitions.
    NB_SetMinMax(1, 1, HDDPartitionMax > 1 ? HDDPartitionMax : 1);
    NB_SetVar(1, HDDPartitionListSel + 1);
}

// The format must suit the name argument: with a name it takes %s and then %d, with a null name
// only %d.
void message(const char* title, int icon, const char* fmt, const char* name, int code)
{
    char text[160];
    if (name)
        snprintf(text, sizeof text, fmt, name, code);
    else
        snprintf(text, sizeof text, fmt, code);
    PaneMessage_Create(title, icon, text);
}

void closeProgress()
{
    // The id is cleared before the pane is closed. A quit message for this pane then matches
    // nothing in paneQuit, and no cancel command goes out for a run that has already ended.
    const int id = Progress_PaneID;
    Progress_PaneID = 0;
    if (id)
        Pane_Quit(id);
}

// Starts a chain that hddTally carries on: a good status leads to reads of the model name and
// partition count, and the count leads to reads of each partition's name and directory.
void refreshStatus()
{
    eachSelected("read %d@Frame Mem@External HDD@Status");
    // The old partitions are forgotten at once, so that nothing can be restored, backed up or
    // renamed by stale data while the answers are on their way.
    if (HDDMenuID == 1) {
        LS_ClearData(1);
        LS_SetNData(1, 0);
        HDDPartitionListSel = 0;
        HDDRefreshStatus = 0;
        HDDPartitionMax = 0;
    }
    HDDModelName[0] = 0;
    drawModelBody();
    buttonsRule();
}

// ---- the switchers' answers.

// The answering switcher (0 or 1) from the path's device number; -1 for any other prefix.
int switcherOf(const char* path, const char** word)
{
    // There are two kinds of failure: -1 for a path that does not concern the disk, which hddTally
    // passes over silently, and -2 for a disk path with an unusable device number, which it logs.
    const char* at = strstr(path, "@Frame Mem@External HDD@");
    if (!at)
        return -1;
    *word = at + strlen("@Frame Mem@External HDD@");
    char dev[8];
    const size_t n = (size_t)(at - path);
    if (n == 0 || n >= sizeof dev)
        return -2;
    // For "32@Frame Mem@External HDD@Status" n is 2, dev becomes "32", word points at "Status" and
    // the result is 1.
    memcpy(dev, path, n);
    dev[n] = 0;
    int d = 0;
    if (!tallyparse::number(dev, 10, &d) || (d != 16 && d != 32))
        return -2;
    return d == 16 ? 0 : 1;
}

// With both switchers selected, both answer, but there is only one model name and one partition
// table. This test lets just one of them write there.
bool isReference(int i) { return HDDdev[4] == devNo(i); }

// "result,text": false for fewer than two fields or a result that is no number.
bool resultAndText(const char* v, int* r, char* text, size_t size)
{
    tallyparse::Fields f(v, 2);
    if (f.n != 2 || !tallyparse::number(f.f[0], 10, r))
        return false;
    snprintf(text, size, "%s", f.f[1]);
    return true;
}

void partitionInfo(int i, int n)
{
    // Zero partitions counts as an error too, and it is reported for either switcher, before the
    // reference test.
    if (n <= 0) {
        message("Refresh Status", 2, "Partition Info ERROR: %s %d", devName(i), n);
        return;
    }
    if (!isReference(i))
        return;
    if (n > PARTITIONS) {
        // The pages have room for five; the rest stay unread.
        Log_Output(3, FM_LOG, "External HDD: %s reports %d partitions, the first %d kept", devName(i), n, PARTITIONS);
        n = PARTITIONS;
    }
    if (selected(i))
        for (int p = 1; p <= n; ++p) {
            Net_SendCommandFormat("read %d@Frame Mem@External HDD@Partition Name@%d", devNo(i), p);
            Net_SendCommandFormat("read %d@Frame Mem@External HDD@Directory Name@%d@1", devNo(i), p);
        }
    // partitionName drops partitions above this count, so it has to be in place before the answers
    // to the reads above are handled.
    HDDPartitionMax = n;
    if (HDDMenuID == 1) {
        NB_SetMinMax(1, 1, n);
        NB_SetVar(1, 1);
    }
}

void partitionName(int i, const char* rest, const char* v, bool directory)
{
    if (!isReference(i))
        return;
    int p = 0;
    char num[8];
    // Only the digits before the next @ are the partition number. "Directory Name@3@1" with the
    // value "0,SHOW" leaves 3 here and puts SHOW into the third record, index 2.
    snprintf(num, sizeof num, "%.*s", (int)strcspn(rest, "@"), rest);
    int r = 0;
    char name[96];
    if (!tallyparse::number(num, 10, &p) || p < 1 || p > HDDPartitionMax || !resultAndText(v, &r, name, sizeof name) || r < 0)
        return;
    char* field = directory ? HDDPartition[p - 1].dir : HDDPartition[p - 1].name;
    snprintf(field, 12, "%.11s", name);
    if (HDDMenuID == 1) {
        LS_SetData(1, directory ? 1 : 0, p - 1, field);
        // A directory that arrives for the selected row can make Rename and Restore available.
        buttonsRule();
    }
}

void progressTally(int i, Op op, const char* v)
{
    tallyparse::Fields f(v, 4);
    int remain = 0;
    if (f.n != 3 || !tallyparse::number(f.f[1], 10, &remain)) {
        Log_Output(3, FM_LOG, "External HDD: progress \"%s\" is not three fields, dropped", v);
        return;
    }
    // Clamped so that the percentage worked out below stays between 0 and 100.
    HDDRemain[i] = remain < 0 ? 0 : remain > 100 ? 100 : remain;
    // With two switchers the slower one sets the bar: 30 and 60 remaining give left = 60, shown as
    // 40 percent. The run is complete only when both are at 0.
    const int left = bothSelected() ? (HDDRemain[0] > HDDRemain[1] ? HDDRemain[0] : HDDRemain[1]) : HDDRemain[i];
    const int percent = 100 - left;
    if (percent >= 100) {
        closeProgress();
        PaneMessage_Create(kOpTitle[op], 0, "Completed.");
        return;
    }
    if (Progress_PaneID)
        PaneProgress_SetProg(Progress_PaneID, percent, nullptr);
}

// Handles failures only. Zero and positive results are ignored, since success is taken from the
// progress answers, and so are errors that come when no progress pane is open.
void resultTally(int i, Op op, const char* v)
{
    int r = 0;
    if (!tallyparse::number(v, 10, &r) || r >= 0 || !Progress_PaneID)
        return;
    static const char* const kErrDev[] = {"Format ERROR: %s %d", "Restore ERROR: %s %d", "Backup ERROR: %s %d"};
    static const char* const kErrAll[] = {"Format ERROR: %d", "Restore ERROR: %d", "Backup ERROR: %d"};
    // With a single switcher its failure ends the run at once.
    if (!bothSelected()) {
        closeProgress();
        message(kOpTitle[op], 2, kErrDev[op], devName(i), r);
        return;
    }
    HDDErr[i] = 1;
    // A failed switcher counts as having nothing left, so the bar now follows the other one alone.
    // The pane is closed here only when both have failed.
    HDDRemain[i] = 0;
    if (HDDErr[0] && HDDErr[1]) {
        closeProgress();
        message(kOpTitle[op], 2, kErrAll[op], nullptr, r);
        return;
    }
    char text[96];
    snprintf(text, sizeof text, kErrDev[op], devName(i), r);
    Pane_AppendMessage(Progress_PaneID, text);
}

// Handles each answer on its own and sends the next reads from here, so nothing waits for a reply.
// Errors are shown for either switcher, while data is kept from the reference only.
void hddTally(const char* path, const char* v)
{
    const char* word = nullptr;
    const int i = switcherOf(path, &word);
    if (i == -1)
        return;
    if (i < 0) {
        Log_Output(3, FM_LOG, "External HDD: tally of an unknown device \"%s\", dropped", path);
        return;
    }
    int r = 0;
    char text[96];
    const char* rest;
    if (!strcmp(word, "Status")) {
        if (!tallyparse::number(v, 10, &r))
            return;
        if (r < 0)
            message("Refresh Status", 2, "Status ERROR: %s %d", devName(i), r);
        else if (selected(i)) {
            // Only a selected switcher is asked further; a late status from one that has since
            // been deselected ends the chain.
            Net_SendCommandFormat("read %d@Frame Mem@External HDD@Model Name", devNo(i));
            Net_SendCommandFormat("read %d@Frame Mem@External HDD@Partition Info", devNo(i));
        }
    } else if (!strcmp(word, "Model Name")) {
        if (!resultAndText(v, &r, text, sizeof text))
            return;
        if (r < 0) {
            message("Refresh Status", 2, "Model Name ERROR: %s %d", devName(i), r);
        } else if (isReference(i)) {
            HDDRefreshStatus = 1;
            snprintf(HDDModelName, sizeof HDDModelName, "%.83s", text);
            drawModelBody();
            buttonsRule();
        }
    } else if (!strcmp(word, "Partition Info")) {
        if (tallyparse::number(v, 10, &r))
            partitionInfo(i, r);
    } else if ((rest = tallyparse::after(word, "Partition Name@"))) {
        partitionName(i, rest, v, false);
    } else if ((rest = tallyparse::after(word, "Directory Name@"))) {
        partitionName(i, rest, v, true);
    } else {
        // Both pages share this handler, so a run's answer counts only while the page it belongs
        // to is open. Words are compared whole, which keeps "Progress Format" apart from "Format".
        static const struct {
            const char* word;
            Op op;
            bool progress;
            int menu;
        } kRuns[] = {{"Progress Format", OP_FORMAT, true, 0},    {"Format", OP_FORMAT, false, 0},
                     {"Progress Restore", OP_RESTORE, true, 1},  {"Restore", OP_RESTORE, false, 1},
                     {"Progress Backup", OP_BACKUP, true, 1},    {"Backup", OP_BACKUP, false, 1}};
        for (const auto& k : kRuns)
            if (!strcmp(word, k.word) && HDDMenuID == k.menu) {
                if (k.progress)
                    progressTally(i, k.op, v);
                else
                    resultTally(i, k.op, v);
                return;
            }
    }
}

// ---- the operator.

void startRun()
{
    // A switcher that has not reported yet still has everything to do.
    for (int i = 0; i < 2; ++i) {
        // Old values must go before a run starts. If a 0 from the last run stayed for one
        // switcher, the other could complete the run alone. With both selected, a first report of
        // 40 remaining still shows 0 percent, because the other stands at 100.
        HDDRemain[i] = selected(i) ? 100 : 0;
        HDDErr[i] = 0;
    }
}

// The keyboard window is given this function's address in buttonSel. The name is sent for the
// partition selected at the time of the call.
void renamed(const char* text)
{
    char name[16];
    // The size of 9 keeps at most eight characters, the same figure that is passed to the keyboard
    // window. A null text becomes an empty name.
    snprintf(name, 9, "%s", text ? text : "");
    StrFileName(name);
    // Tested after StrFileName, so the check applies to the name as it will be sent.
    if (!name[0]) {
        PaneMessage_Create("Invalid Name", 2, "Empty...");
        return;
    }
    for (int i = 0; i < 2; ++i)
        if (selected(i))
            Net_SendCommandFormat("put %d@Frame Mem@External HDD@Directory Name@%d@1#%s", devNo(i), HDDPartitionListSel + 1,
                                  name);
    // About a second for the switchers to take the new name before it is read back.
    for (int k = 0; k < 10; ++k) {
        // The wait blocks inside this function, so the command queue is called in each pass; ten
        // passes of 98 make 980.
        Net_SendCommandQueue();
        Kw4_Delay(98);
    }
    // Reading everything again also moves the selection back to the first partition on the
    // Backup/Restore page.
    refreshStatus();
}

// Destructive operations only open a question here and store its pane id. The command goes out
// from paneQuit once the operator has agreed.
void buttonSel(const char* path)
{
    if (strstr(path, "Refresh Status")) {
        refreshStatus();
    } else if (strstr(path, "Format")) {
        Format_PaneID = PaneYesNo_Create("Format", 1, "This operation will cause all data to be erased in the HDD.\n\nContinue?");
    } else if (strstr(path, "Rename")) {
        // The row is checked again because it indexes HDDPartition just below.
        if (HDDPartitionListSel < 0 || HDDPartitionListSel >= HDDPartitionMax)
            return;
        snprintf(RenameText, sizeof RenameText, "%s", HDDPartition[HDDPartitionListSel].dir);
        CreateWindow(WIN_KEYBOARD, "Rename", (MsgArg)RenameText, (MsgArg)&renamed, 8, 0);
    } else if (strstr(path, "Restore")) {
        if (currentHasDirectory())
            Restore_PaneID = PaneYesNo_Create("Restore", 1,
                                              "This operation will cause the contents of the frame memory to be cleared before "
                                              "loading files.\n\nContinue?");
    } else if (strstr(path, "Backup")) {
        Backup_PaneID = PaneYesNo_Create("Backup", 1,
                                         "This operation will cause the contents of the selected directory to be cleared "
                                         "before saving files.\n\nContinue?");
    }
}

void paneQuit(int id, int answer)
{
    // Taken when the answer arrives, not when the question was asked, so it follows any change of
    // selection in between. Row 2 goes out as partition 3.
    const int partition = HDDPartitionListSel + 1;
    // The test for a nonzero id keeps an unused slot from matching a quit message whose id is 0.
    if (Format_PaneID && id == Format_PaneID) {
        Format_PaneID = 0;
        if (answer != 1)
            return;
        eachSelected("put %d@Frame Mem@External HDD@Format#0");
        startRun();
        Progress_PaneID = PaneProgress_Create("Format", "Formatting now...", 0);
        PaneProgress_SetProg(Progress_PaneID, 0, nullptr);
    } else if ((Restore_PaneID && id == Restore_PaneID) || (Backup_PaneID && id == Backup_PaneID)) {
        // Must be worked out before the ids are cleared below, since it depends on Restore_PaneID.
        const bool restore = id == Restore_PaneID;
        Restore_PaneID = restore ? 0 : Restore_PaneID;
        Backup_PaneID = restore ? Backup_PaneID : 0;
        if (answer != 1)
            return;
        eachSelected(restore ? "put %d@Frame Mem@External HDD@Restore#%d" : "put %d@Frame Mem@External HDD@Backup#%d", partition);
        startRun();
        // Remembered so that a later cancel names the right operation.
        HDDExecType = restore ? 0 : 1;
        Progress_PaneID = PaneProgress_Create(restore ? "Restore" : "Backup", restore ? "Loading now..." : "Saving now...", 1);
        PaneProgress_SetProg(Progress_PaneID, 0, nullptr);
    } else if (Progress_PaneID && id == Progress_PaneID) {
        // The operator's Cancel only asks; the switchers' answers end the run.
        Progress_PaneID = 0;
        // With the id cleared, later errors of this run are dropped by resultTally, but a progress
        // answer that reaches 0 remaining still shows "Completed."
        eachSelected(HDDExecType == 0 ? "put %d@Frame Mem@External HDD@Restore Cancel#%d"
                                      : "put %d@Frame Mem@External HDD@Backup Cancel#%d",
                     partition);
    }
}

void choosePartition(int row)
{
    // A row outside the table leaves the earlier selection as it is.
    if (row < 0 || row >= HDDPartitionMax)
        return;
    HDDPartitionListSel = row;
    buttonsRule();
}

int enter(int menu)
{
    // The menu number comes first because the button rules, the box position and the subscriptions
    // all depend on it. Likewise the selection has to be read before the subscriptions are added.
    HDDMenuID = menu;
    HDDSwrMax = SYS_MySwrMax < 2 ? SYS_MySwrMax : 2;
    BA_SetRegionGrp(REGION_ROW);
    PaneRegion_InitID(REGION_ROW);
    // Partitions read on an earlier visit are shown again from memory, without asking the
    // switchers.
    if (menu == 1 && HDDRefreshStatus) {
        if (HDDPartitionListSel >= HDDPartitionMax)
            HDDPartitionListSel = 0;
        fillList();
    }
    takeSelection();
    drawModelBox();
    subscriptions("add");
    return 0;
}

// A zero flag means the page is being left: its subscriptions are withdrawn and 1 is returned. The
// disk's data stays in memory for the next visit.
int hddCreate(int menu, int flag)
{
    if (!flag) {
        subscriptions("remove");
        return 1;
    }
    return enter(menu);
}

int hddProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx)
            hddTally((const char*)ax, (const char*)bx);
        break;
    case LMSG_BTNSEL:
        if (ax)
            buttonSel((const char*)ax);
        break;
    case LMSG_PANEQUIT: paneQuit((int)ax, (int)bx); break;
    case LMSG_PANEREGION:
        // A new choice of switchers: the old ones' subscriptions go, the new ones' come.
        subscriptions("remove");
        // Has to stand between the two calls, because subscriptions goes by the flags that this
        // replaces.
        takeSelection();
        subscriptions("add");
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1 && HDDMenuID == 1) {
            choosePartition((int)bx);
            // Set from the stored selection and not from bx, so if the row was refused the knob
            // still shows the partition really selected.
            NB_SetVar(1, HDDPartitionListSel + 1);
        }
        break;
    case LMSG_KNOBVAR:
        // The knob's value is checked in its own count from 1: with three partitions, 3 is
        // accepted and selects row 2, while 4 is ignored.
        if ((int)ax == 1 && HDDMenuID == 1 && (int)bx >= 1 && (int)bx <= HDDPartitionMax) {
            choosePartition((int)bx - 1);
            LS_SetNowLine(1, HDDPartitionListSel);
        }
        break;
    default: break;
    }
    return 0;
}

// The create functions differ only in the menu number they fix; after that HDDMenuID tells the
// shared code which page is open.
int formatCreate(int flag) { return hddCreate(0, flag); }
int formatProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx) { return hddProc(type, ax, bx, cx, dx); }
int backupCreate(int flag) { return hddCreate(1, flag); }

// The External HDD page of models without the disk: the region group and nothing else.
int topCreate(int flag)
{
    if (flag)
        BA_SetRegionGrp(REGION_ROW);
    return flag ? 0 : 1;
}
int topProc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

}  // namespace

// Clears the stored state only. It sends no command and touches no widget, so subscriptions made
// earlier are not withdrawn here.
void Fm1ExternalHDD_Reset()
{
    HDDSwrMax = HDDMenuID = HDDRefreshStatus = HDDPartitionMax = HDDPartitionListSel = HDDExecType = 0;
    memset(HDDdev, 0, sizeof HDDdev);
    memset(HDDPartition, 0, sizeof HDDPartition);
    memset(HDDRemain, 0, sizeof HDDRemain);
    memset(HDDErr, 0, sizeof HDDErr);
    HDDModelName[0] = 0;
    Progress_PaneID = Format_PaneID = Backup_PaneID = Restore_PaneID = 0;
}

ProcDef pc_fmem_externalhdd = {topProc, topCreate};
ProcDef pc_fmem_externalhdd_format = {formatProc, formatCreate};
// Uses formatProc as well, since hddProc tells the pages apart by the HDDMenuID that backupCreate
// has set.
ProcDef pc_fmem_externalhdd_backuprestore = {formatProc, backupCreate};
