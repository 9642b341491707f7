// Frame Memory / External Device / Backup to DDR/VTR and Restore from DDR/VTR: the switcher
// plays the frame memory out to a recorder (and writes the File Name Data) or records it back;
// the pages start, confirm and cancel and follow the preparing, executing and post-processing
// phases.
#include "pages/fmem/fm2_ddr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "base/globals.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "pages/fmem/fm2_values.h"
#include "pages/fmem/fmem_frame.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/fm2.h"
#include "pages/pagegroups.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Runs a backup or a restore as a chain of panes, where a non-zero pane id tells which phase is
// under way. A backup goes from a timed preparing pane to the Yes/No question, then executing,
// then post-processing; a restore begins at the question. Button messages set the options and send
// commands, tallies from the switcher move the progress and open or close panes, and a pane closed
// by the operator while executing leads to a cancel. The create procedures reset the phases and
// subscribe to the tallies. Both pages share BackupDDR_FileNameData and BackupDDR_Select.
int BackupDDR_ClipStill_Btn_Status = 2, BackupDDR_ExtClip_Btn_Status = 2;
int RestoreDDR_ClipStill_Btn_Status = 2, RestoreDDR_ExtClip_Btn_Status = 2, RestoreDDR_Append_Btn_Status = 2,
    RestoreDDR_Replace_Btn_Status = 1;
char BackupDDR_FileNameData[9] = "";
// PreparingWait counts milliseconds while the preparing pane is up; -1 means the clock is stopped.
int BackupDDR_PreparingPaneID = 0, BackupDDR_PreparingWait = -1;

namespace {
// The output taken for the running job. Backup reads it once at the start, so that the preparing
// and executing commands name the same output even if the selection changes between them.
int BackupDDR_Select = 0;
int BackupDDR_YesNoPaneID = 0, BackupDDR_ExecutingPaneID = 0, BackupDDR_PostProcessPaneID = 0;
int RestoreDDR_YesNoPaneID = 0, RestoreDDR_ExecutingPaneID = 0, RestoreDDR_PostProcessPaneID = 0;
// Set when a cancel is sent. The post-processing of a cancelled job also ends in the done
// function, which then stays silent.
int BackupDDR_Cancel = 0, RestoreDDR_Cancel = 0;
// Percent still to do, so 100 is the start of a phase and 0 its end.
int BackupDDR_Remain = 100, RestoreDDR_Remain = 100;
// Set by the create procedures and cleared by the first tick, which draws the arrow and the step
// titles once a visit.
int BackupDDR_BGDraw = 0, RestoreDDR_BGDraw = 0;

// A table of these ends with a null text, not with a special code, and the lookup loops stop on
// that.
struct ErrorText {
    int code;
    const char* text;
};
const ErrorText BackupDDR_Error[] = {
    {-1, "ERROR (-1)."},
    {-2, "External HDD Backup/Restore is\nrunning (-2)."},
    {-3, "FM file auto extraction is running (-3)."},
    {-4, "Clip is recording (-4)."},
    {-5, "FM DDR/VTR Backup/Restore is running (-5)."},
    {-6, "Invalid FM OutCh (-6)."},
    {-7, "Specified FM OutCh was locked (-7)."},
    {-8, "Restore failed, some Clip files cannot be\ndeleted on this board (-8)."},
    {-9, "FM 2nd board not exist (-9)."},
    {-10, "Not enough free register area for Backup\nor Restore process (-10)."},
    {-11, "Prepare failed, not any file was found on\nthis board (-11)."},
    {-12, "Backup failed, not prepared yet (-12)."},
    {-13, "Backup failed, bad Clip id (-13) ."},
    {-14, "Prepare failed, all one Clip create failed\n(-14)."},
    {-15, "Prepare failed, insufficient Clip id (-15)."},
    {-16, "Prepare failed, symbol files create failed\n(-16)."},
    {-17, "Prepare failed, all one Clip recall failed\n(-17)."},
    {-18, "Restore failed, Cannot find symbol files\non this tape (-18)."},
    {-19, "ERROR (-19). Bad register number."},
    {-20, "Restore failed, file name already exist ,\ntry to rename but unsuccessful (-20)."},
    {-21, "Cannot find the File Name Data, please\nload the File Name Data first (-21)."},
    {-22, "Prepare failed, because there is clip\nplaying (-22)."},
    {0, nullptr},
};
// Warnings are negative like the errors, so the tallies handle them on the same path. Being found
// in this table is what changes the icon from 2 to 1.
const ErrorText BackupDDR_Warning[] = {
    {-50, "Success!! But the number of folder\nexceeds the max limit(12) and the files\nexpected for the folders were "
          "restored in\nthe default folder (-50)!"},
    {-51, "Success!! But some still files had been\nrenamed because the same file name\nalready existed (-51)!"},
    {-52, "Success!! But some Clip files had been\nrenamed because the same Clip name\nalready existed (-52)!"},
    {0, nullptr},
};



bool isBtn(MsgArg ax, const char* path)
{
    if (!ax)
        return false;
    const char* p = (const char*)ax;
    const size_t n = strlen(path);
    // The path must end here or go on with '#': "...@Clip/Still#*" matches "...@Clip/Still", but a
    // longer name with the same beginning does not.
    return !strncmp(p, path, n) && (p[n] == 0 || p[n] == '#');
}

// Off is stored as 2, not 0, so a plain truth test on a status would take off for on.
bool on(int status) { return status == 1; }
bool dualAny() { return SYS_DualProc || isSingleProc_DualLink() || isDualProc_DualLink(); }
bool model256() { return RefSwr_Qlx1444(); }

// Ext Clip cannot be used: no second board, or a model or output that has none.
bool noExtClip()
{
    // The answer depends on the selected output for one model, which is why both pages work out
    // their buttons again on LMSG_FMSELCHANGE.
    return RefSwrIs(SWR_TRZ3444) || (RefSwrIs(SWR_QLX9444A) && FM2_GetSelect() > 1) || !FMCtrl2_IsExtendedCapacity();
}

void showStatus(int id, int status)
{
    BT_SetStatus(id, on(status) ? BTS_ON : BTS_OFF);
}

const char* backupddr_text(int code, int* icon);

void showError(const char* title, int code)
{
    int icon;
    const char* text = backupddr_text(code, &icon);
    PaneMessage_Create(title, icon, text);
}

bool quit(int& pane)
{
    // The result tells whether the pane was open, and the tallies use it to find the phase that
    // failed. With the id back at 0, a quit message for this pane no longer matches and cannot
    // start a cancel.
    if (!pane)
        return false;
    Pane_Quit(pane);
    pane = 0;
    return true;
}

void drawArrow(int x, int y, bool right)
{
    // A plain arrow from one step to the other: a shaft and a head narrowing to its tip.
    const int d = right ? 1 : -1, tip = x + d * 20;
    TDL_FillRect(right ? x - 20 : x + 6, y + 10, right ? x - 6 : x + 20, y + 20, 0xFFFFFF);
    // Each step back from the tip draws a column two pixels longer, centred on y + 15: one pixel
    // at k = 0 and 29 at k = 14, from y + 1 to y + 29.
    for (int k = 0; k <= 14; ++k)
        TDL_LineV(tip - d * k, y + 15 - k, 2 * k + 1, 0xFFFFFF);
}
}  // namespace

const char* backupddr_get_error_message(int code, int* icon) { return backupddr_text(code, icon); }

namespace {
const char* backupddr_text(int code, int* icon)
{
    // Holds the text of a code found in neither table, for example "ERROR (-30).". The next
    // unknown code overwrites it, so the returned pointer must be used before then.
    static char text[256];
    *icon = 2;
    for (const ErrorText* e = BackupDDR_Error; e->text; ++e)
        if (e->code == code)
            return e->text;
    for (const ErrorText* e = BackupDDR_Warning; e->text; ++e)
        if (e->code == code) {
            *icon = 1;
            return e->text;
        }
    snprintf(text, sizeof text, "ERROR (%d).", code);
    return text;
}
}  // namespace

// ---------------------------------------------------------------- button rules

void backupddr_set_btn_grayout()
{
    // In a dual mode the whole page is closed, including the jump to the File Name Data page, and
    // the stored statuses stay as they are.
    if (dualAny()) {
        for (int id : {17, 18, 19, 51})
            BT_SetDisable(id, 1);
        return;
    }
    // Everything is enabled first, so the rules below need only disable. Each call thus works out
    // the buttons afresh and leaves nothing over from an earlier output or option.
    for (int id : {17, 18, 19, 51})
        BT_SetDisable(id, 0);
    if (noExtClip()) {
        // Ext Clip may have been on before the output changed, so its status is cleared as well as
        // its button disabled; otherwise a start could still use it.
        BackupDDR_ExtClip_Btn_Status = 2;
        showStatus(18, 2);
        if (!model256())
            BT_SetDisable(18, 1);
    }
    // Comes last because the step above may have turned off the one source that was on. Without a
    // source there is nothing to start.
    if (!on(BackupDDR_ClipStill_Btn_Status) && !on(BackupDDR_ExtClip_Btn_Status))
        BT_SetDisable(19, 1);
}

void restoreddr_set_btn_grayout()
{
    if (dualAny()) {
        // Button ids belong to the page: 19 is the File Name Data jump here but the start button
        // on the backup page. The start button here is 53.
        for (int id : {19, 49, 50, 51, 52, 53})
            BT_SetDisable(id, 1);
        return;
    }
    for (int id : {19, 49, 50, 51, 52, 53})
        BT_SetDisable(id, 0);
    // The sources open once File Name Data is loaded, since a restore needs it.
    if (BackupDDR_FileNameData[0]) {
        if (noExtClip()) {
            RestoreDDR_ExtClip_Btn_Status = 2;
            showStatus(50, 2);
            if (!model256())
                BT_SetDisable(50, 1);
        } else if (on(RestoreDDR_ExtClip_Btn_Status)) {
            // An Ext Clip restore can only append, so Replace is turned off and disabled. Going
            // back to Clip/Still enables Replace again but leaves Append on until the operator
            // changes it.
            RestoreDDR_Append_Btn_Status = 1;
            RestoreDDR_Replace_Btn_Status = 2;
            showStatus(51, 1);
            showStatus(52, 2);
            BT_SetDisable(52, 1);
        }
    } else {
        BT_SetDisable(49, 1);
        if (!model256())
            BT_SetDisable(50, 1);
    }
    // A source can still be on from an earlier visit while the File Name Data is empty. Button 49
    // is disabled in that case, so its state, set above, also holds back the start; this test must
    // stay last.
    if ((!on(RestoreDDR_ClipStill_Btn_Status) && !on(RestoreDDR_ExtClip_Btn_Status)) || BT_GetVisible(49) == BTE_DISABLED)
        BT_SetDisable(53, 1);
}

namespace {
// Clip/Still and Ext Clip: at most one on.
void pairPress(int& pressed, int& other, int pressedId, int otherId)
{
    // Pressing the lit button turns it off and leaves both off. The callers run the grayout rules
    // next, which then disable the start button.
    if (on(pressed)) {
        pressed = 2;
    } else {
        pressed = 1;
        other = 2;
    }
    showStatus(pressedId, pressed);
    showStatus(otherId, other);
}

void showFileNameData()
{
    // The row uses the shared buffer itself, so this has to run after each change of the name.
    LS_SetData(1, 0, 0, BackupDDR_FileNameData);
    LS_SetNData(1, 1);
    LS_RedrawData(1);
}

void fileNameDataTally(const char* value)
{
    // The name follows one leading character; eight characters are kept (the last eight).
    const char* name = value[0] ? value + 1 : value;
    const size_t n = strlen(name);
    // For "/CLIPDATA01" the name has ten characters, so the copy starts two in and keeps
    // "IPDATA01". An empty value empties the buffer.
    qlx_strncpy(BackupDDR_FileNameData, n > 8 ? name + n - 8 : name, sizeof BackupDDR_FileNameData);
    showFileNameData();
}

// ---- Backup page

void backupDone()
{
    // A cancelled backup arrives here too when its post-processing ends, and must not be reported
    // as completed.
    if (!BackupDDR_Cancel) {
        PaneMessage_Create("Backup", 0, "Backup was Completed.\n\nPlease save the 'File Name Data'\n(->Step 2)");
        // Both sources go off, so the grayout call below disables the start button and a new
        // backup needs a fresh choice.
        BackupDDR_ClipStill_Btn_Status = BackupDDR_ExtClip_Btn_Status = 2;
        showStatus(17, 2);
        showStatus(18, 2);
        backupddr_set_btn_grayout();
    }
}

void backupStart()
{
    int free;
    // Each source has its own count of free frames: SYS_StoreFree for Clip/Still and
    // SYS_StoreFree2 for Ext Clip. With neither on, nothing is sent.
    if (on(BackupDDR_ClipStill_Btn_Status))
        free = SYS_StoreFree;
    else if (on(BackupDDR_ExtClip_Btn_Status))
        free = SYS_StoreFree2;
    else
        return;
    if (free < 2) {
        PaneMessage_Create("Backup", 2, "Cannot be executed.\n\nThis function requires two frames of\nframe memory.");
        return;
    }
    BackupDDR_Cancel = 0;
    BackupDDR_Remain = 100;
    BackupDDR_Select = FM2_GetSelect();
    // The fields are the output, 1 for Ext Clip or 0 for Clip/Still, and the phase. Phase 0
    // prepares; the same command with 1 goes out after Yes. Output 1 with Ext Clip sends "1,1,0"
    // and later "1,1,1".
    Net_SendCommandFormat("put 16@Frame Mem@External Device@Backup to DDR/VTR#%d,%d,0", BackupDDR_Select,
                          on(BackupDDR_ExtClip_Btn_Status) ? 1 : 0);
    BackupDDR_PreparingPaneID = PaneProgress_Create("Backup", "Preparing now ...", 0);
    BackupDDR_PreparingWait = 0;
}

void backupCancel()
{
    // The flag is set before the wait pane opens, so the end of post-processing finds it and skips
    // the completed message.
    BackupDDR_Cancel = 1;
    Net_SendCommand("put 16@Frame Mem@External Device@Backup to DDR/VTR Cancel#");
    BackupDDR_PostProcessPaneID = PaneProgress_Create("Backup", "Please wait for a while.", 1);
}

void preparingTick(int ms)
{
    if (BackupDDR_PreparingWait < 0 || !BackupDDR_PreparingPaneID)
        return;
    // Preparing is timed here and not measured: the bar fills over 10 or 20 seconds by signal
    // format, and the question follows. A failure reported in the meantime closes the pane through
    // backup_tally.
    const int limit = SYS_RefSwrSignalFormat ? 10000 : 20000;
    BackupDDR_PreparingWait += ms > 0 ? ms : 0;
    // 5000 ms of a 20000 ms limit shows 25 percent.
    PaneProgress_SetProg(BackupDDR_PreparingPaneID, (int)((long)BackupDDR_PreparingWait * 100 / limit), "");
    if (BackupDDR_PreparingWait > limit) {
        // The clock stops and the id is cleared together, so later pane ticks return at the first
        // test and the question is asked once.
        BackupDDR_PreparingWait = -1;
        Pane_SetQuitFlag(BackupDDR_PreparingPaneID);
        BackupDDR_PreparingPaneID = 0;
        BackupDDR_YesNoPaneID = PaneYesNo_Create(
            "Backup", 1,
            "Are you sure you want to backup?\n\nPlease start recording on DDR/VTR before\npressing 'Yes' button.");
    }
}

// Executing and post-processing progress of either page.
void progress(const char* value, int& remain, int& executing, int& post, const char* title)
{
    const std::vector<std::string> f = fm2_fields(value);
    int r;
    // The second of three fields is the percent remaining. A value of another shape is dropped and
    // the bar stays where it was.
    if (f.size() != 3 || !fm2_number(f[1], &r))
        return;
    remain = r < 0 ? 0 : r > 100 ? 100 : r;
    if (executing) {
        // The switcher counts down and the bar counts up: a remainder of 30 shows 70.
        PaneProgress_SetProg(executing, 100 - remain, "");
        if (remain == 0) {
            quit(executing);
            // Set back to 100 because the post-processing phase uses the same variable for its own
            // countdown.
            remain = 100;
            post = PaneProgress_Create(title, "Please wait for a while.", 1);
        }
    }
}

void postProgress(const char* value, int& remain, int& post, void (*done)())
{
    const std::vector<std::string> f = fm2_fields(value);
    int r;
    if (f.size() != 3 || !fm2_number(f[1], &r))
        return;
    remain = r < 0 ? 0 : r > 100 ? 100 : r;
    // The post-processing path names neither backup nor restore, so the open pane decides whether
    // the tally concerns this page's job.
    if (!post)
        return;
    PaneProgress_SetProg(post, 100 - remain, "");
    if (remain == 0) {
        // The pane is closed before done(), which may open a message of its own.
        quit(post);
        done();
    }
}

int resultOf(const char* value, int count)
{
    const std::vector<std::string> f = fm2_fields(value);
    int r;
    // The result is the last field: "0,1,0,-7" with count 4 gives -7. A value with another number
    // of fields or an unreadable number gives 0, which the callers take as no error.
    if ((int)f.size() != count || !fm2_number(f[count - 1], &r))
        return 0;
    return r;
}

int backup_tally(const char* path, const char* value)
{
    // strstr also finds the plain backup path inside the Cancel path, so Cancel must be tested
    // first. Otherwise its one-field result would be read as a four-field one and lost.
    if (strstr(path, "@Frame Mem@External Device@File Name Data")) {
        fileNameDataTally(value);
    } else if (strstr(path, "@Frame Mem@External Device@Backup to DDR/VTR Cancel")) {
        const int r = resultOf(value, 1);
        if (r < 0) {
            // A refused cancel gets no post-processing to wait for, so the wait pane is closed and
            // the reason shown.
            quit(BackupDDR_PostProcessPaneID);
            showError("Backup", r);
        }
    } else if (strstr(path, "@Frame Mem@External Device@Progress Backup to DDR/VTR")) {
        progress(value, BackupDDR_Remain, BackupDDR_ExecutingPaneID, BackupDDR_PostProcessPaneID, "Backup");
    } else if (strstr(path, "@Frame Mem@External Device@Backup to DDR/VTR")) {
        const int r = resultOf(value, 4);
        if (r >= 0)
            return 0;
        // The clock must stop along with the preparing pane. If neither phase is open, the error
        // belongs to no job of this page and is ignored.
        if (BackupDDR_PreparingPaneID) {
            quit(BackupDDR_PreparingPaneID);
            BackupDDR_PreparingWait = -1;
        } else if (!quit(BackupDDR_ExecutingPaneID)) {
            return 0;
        }
        showError("Backup", r);
    } else if (strstr(path, "@Frame Mem@Progress Post-Process")) {
        postProgress(value, BackupDDR_Remain, BackupDDR_PostProcessPaneID, backupDone);
    }
    return 0;
}

int pc_fmem2_externaldev_backupddr_create(int flag)
{
    // A flag of 0 means the page is being left, and the subscriptions made below are taken back.
    if (!flag) {
        Net_SendCommand("remove 16@Frame Mem@External Device@Backup to DDR/VTR");
        Net_SendCommand("remove 16@Frame Mem@External Device@File Name Data");
        return 1;
    }
    // Phases and the name start afresh on each visit, but the source buttons keep their statuses
    // and are shown as they were left.
    BackupDDR_PreparingPaneID = 0;
    BackupDDR_PreparingWait = -1;
    BackupDDR_YesNoPaneID = BackupDDR_ExecutingPaneID = BackupDDR_PostProcessPaneID = 0;
    BackupDDR_Cancel = 0;
    BackupDDR_FileNameData[0] = 0;
    showStatus(17, BackupDDR_ClipStill_Btn_Status);
    showStatus(18, BackupDDR_ExtClip_Btn_Status);
    backupddr_set_btn_grayout();
    // Subscribed after the name was emptied, so a File Name Data tally that follows is not wiped
    // out.
    Net_SendCommand("add 16@Frame Mem@External Device@Backup to DDR/VTR");
    Net_SendCommand("add 16@Frame Mem@External Device@File Name Data");
    // On this model Clip/Still becomes a single enable button without a group heading, and Ext
    // Clip is cut off.
    if (model256()) {
        BT_SetCaption(17, "Backup\nEnable");
        BT_SetGroup(17, nullptr);
        BT_SetCutoff(18, 1);
    }
    BackupDDR_BGDraw = 1;
    return 0;
}

int pc_fmem2_externaldev_backupddr_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        if (BackupDDR_BGDraw) {
            BackupDDR_BGDraw = 0;
            drawArrow(245, 465, true);
            TDL_Symbol(115, 234, "Step1 : Backup to DDR/VTR", 3, 0xFFFFFF);
            TDL_Symbol(115, 425, "Step2 : Save to memory", 3, 0xFFFFFF);
            TDL_UpdateRect(100, 220, 400, 500);
        }
        break;
    case MSG_PANETICK:
        preparingTick((int)ax);
        break;
    case MSG_TALLY:
        if (ax && bx)
            backup_tally((const char*)ax, (const char*)bx);
        break;
    case LMSG_BTNSEL:
        if (isBtn(ax, "LOCAL@Frame Mem@Ext Dev@Backup DDR@Clip/Still")) {
            pairPress(BackupDDR_ClipStill_Btn_Status, BackupDDR_ExtClip_Btn_Status, 17, 18);
            backupddr_set_btn_grayout();
        } else if (isBtn(ax, "LOCAL@Frame Mem@Ext Dev@Backup DDR@Ext Clip")) {
            pairPress(BackupDDR_ExtClip_Btn_Status, BackupDDR_ClipStill_Btn_Status, 18, 17);
            backupddr_set_btn_grayout();
        } else if (isBtn(ax, "LOCAL@Frame Mem@Ext Dev@Backup DDR@Backup Start")) {
            backupStart();
        }
        break;
    case LMSG_FMSELCHANGE:
        backupddr_set_btn_grayout();
        break;
    case LMSG_PANEQUIT:
        // Ids of 0 are ruled out first, so a pane that is not open never matches.
        if (BackupDDR_YesNoPaneID && (int)ax == BackupDDR_YesNoPaneID) {
            BackupDDR_YesNoPaneID = 0;
            if ((int)bx == 1) {
                Net_SendCommandFormat("put 16@Frame Mem@External Device@Backup to DDR/VTR#%d,%d,1", BackupDDR_Select,
                                      on(BackupDDR_ExtClip_Btn_Status) ? 1 : 0);
                BackupDDR_ExecutingPaneID = PaneProgress_Create("Backup", "Executing now ...", 1);
            } else if ((int)bx == 2) {
                // The switcher has already prepared the backup by the time of the question, so an
                // answer of 2 has to send a cancel and not just close the pane.
                backupCancel();
            }
        } else if (BackupDDR_ExecutingPaneID && (int)ax == BackupDDR_ExecutingPaneID) {
            // Reached when the pane was closed by something other than quit(), which would have
            // cleared the id, so it counts as the operator's cancel.
            BackupDDR_ExecutingPaneID = 0;
            backupCancel();
        } else if (BackupDDR_PostProcessPaneID && (int)ax == BackupDDR_PostProcessPaneID) {
            BackupDDR_PostProcessPaneID = 0;
        }
        break;
    default:
        break;
    }
    return 0;
}

// ---- Restore page

void restoreDone()
{
    // As with the backup, post-processing after a cancel also ends here and must stay silent.
    if (!RestoreDDR_Cancel) {
        PaneMessage_Create("Restore", 0, "Restore was Completed.");
        RestoreDDR_ClipStill_Btn_Status = RestoreDDR_ExtClip_Btn_Status = 2;
        showStatus(49, 2);
        showStatus(50, 2);
        restoreddr_set_btn_grayout();
    }
}

void restoreCancel()
{
    RestoreDDR_Cancel = 1;
    Net_SendCommand("put 16@Frame Mem@External Device@Restore from DDR/VTR Cancel#");
    RestoreDDR_PostProcessPaneID = PaneProgress_Create("Restore", "Please wait for a while.", 1);
}

int restore_tally(const char* path, const char* value)
{
    if (strstr(path, "@Frame Mem@External Device@File Name Data")) {
        fileNameDataTally(value);
        // The sources depend on the name, so its arrival opens them and its clearing closes them.
        restoreddr_set_btn_grayout();
    } else if (strstr(path, "@Frame Mem@External Device@Restore from DDR/VTR Cancel")) {
        const int r = resultOf(value, 1);
        if (r < 0) {
            quit(RestoreDDR_PostProcessPaneID);
            showError("Restore", r);
        }
    } else if (strstr(path, "@Frame Mem@External Device@Progress Restore from DDR/VTR")) {
        progress(value, RestoreDDR_Remain, RestoreDDR_ExecutingPaneID, RestoreDDR_PostProcessPaneID, "Restore");
    } else if (strstr(path, "@Frame Mem@External Device@Restore from DDR/VTR")) {
        const int r = resultOf(value, 4);
        if (r >= 0)
            return 0;
        // The first quit that finds an open pane ends the test, so one pane is closed and the
        // error shown. With neither open the result is ignored.
        if (!quit(RestoreDDR_ExecutingPaneID) && !quit(RestoreDDR_PostProcessPaneID))
            return 0;
        showError("Restore", r);
    } else if (strstr(path, "@Frame Mem@Progress Post-Process")) {
        postProgress(value, RestoreDDR_Remain, RestoreDDR_PostProcessPaneID, restoreDone);
    }
    return 0;
}

int pc_fmem2_externaldev_restoreddr_create(int flag)
{
    if (!flag) {
        Net_SendCommand("remove 16@Frame Mem@External Device@Restore from DDR/VTR");
        Net_SendCommand("remove 16@Frame Mem@External Device@File Name Data");
        return 1;
    }
    RestoreDDR_YesNoPaneID = RestoreDDR_ExecutingPaneID = RestoreDDR_PostProcessPaneID = 0;
    RestoreDDR_Cancel = 0;
    // The backup page uses the same buffer. Emptying it keeps the sources disabled until the
    // switcher reports a name.
    BackupDDR_FileNameData[0] = 0;
    showStatus(49, RestoreDDR_ClipStill_Btn_Status);
    showStatus(50, RestoreDDR_ExtClip_Btn_Status);
    showStatus(51, RestoreDDR_Append_Btn_Status);
    showStatus(52, RestoreDDR_Replace_Btn_Status);
    // Follows the four status calls because the rules may correct them, for example by turning
    // Append on for Ext Clip.
    restoreddr_set_btn_grayout();
    Net_SendCommand("add 16@Frame Mem@External Device@Restore from DDR/VTR");
    Net_SendCommand("add 16@Frame Mem@External Device@File Name Data");
    if (model256()) {
        BT_SetCaption(49, "Restore\nEnable");
        BT_SetGroup(49, nullptr);
        BT_SetCutoff(50, 1);
    }
    RestoreDDR_BGDraw = 1;
    return 0;
}

int pc_fmem2_externaldev_restoreddr_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        if (RestoreDDR_BGDraw) {
            RestoreDDR_BGDraw = 0;
            drawArrow(245, 289, false);
            TDL_Symbol(115, 242, "Step1 : Load from memory", 3, 0xFFFFFF);
            TDL_Symbol(115, 410, "Step2 : Restore from DDR/VTR", 3, 0xFFFFFF);
            TDL_UpdateRect(100, 230, 400, 440);
        }
        break;
    case MSG_TALLY:
        if (ax && bx)
            restore_tally((const char*)ax, (const char*)bx);
        break;
    case LMSG_BTNSEL:
        if (isBtn(ax, "LOCAL@Frame Mem@Ext Dev@Restore DDR@Clip/Still")) {
            pairPress(RestoreDDR_ClipStill_Btn_Status, RestoreDDR_ExtClip_Btn_Status, 49, 50);
            restoreddr_set_btn_grayout();
        } else if (isBtn(ax, "LOCAL@Frame Mem@Ext Dev@Restore DDR@Ext Clip")) {
            pairPress(RestoreDDR_ExtClip_Btn_Status, RestoreDDR_ClipStill_Btn_Status, 50, 49);
            restoreddr_set_btn_grayout();
        } else if (isBtn(ax, "LOCAL@Frame Mem@Ext Dev@Restore DDR@Append")) {
            // Unlike the sources, one of Append and Replace stays on: pressing the lit one changes
            // nothing.
            RestoreDDR_Append_Btn_Status = 1;
            RestoreDDR_Replace_Btn_Status = 2;
            showStatus(51, 1);
            showStatus(52, 2);
        } else if (isBtn(ax, "LOCAL@Frame Mem@Ext Dev@Restore DDR@Replace")) {
            RestoreDDR_Append_Btn_Status = 2;
            RestoreDDR_Replace_Btn_Status = 1;
            showStatus(51, 2);
            showStatus(52, 1);
        } else if (isBtn(ax, "LOCAL@Frame Mem@Ext Dev@Restore DDR@Restore Start")) {
            // The question comes before any command, as a restore has no preparing phase.
            RestoreDDR_YesNoPaneID = PaneYesNo_Create("Restore", 1,
                                                      "Are you sure you want to restore?\n\nPlease start playback on "
                                                      "DDR/VTR\nbefore pressing 'Yes' button.");
            RestoreDDR_Cancel = 0;
            RestoreDDR_Remain = 100;
        }
        break;
    case LMSG_FMSELCHANGE:
        restoreddr_set_btn_grayout();
        break;
    case LMSG_PANEQUIT:
        if (RestoreDDR_YesNoPaneID && (int)ax == RestoreDDR_YesNoPaneID) {
            RestoreDDR_YesNoPaneID = 0;
            // Nothing has been sent yet, so an answer other than Yes needs no cancel.
            if ((int)bx != 1)
                break;
            int area;
            if (on(RestoreDDR_ClipStill_Btn_Status))
                area = 0;
            else if (on(RestoreDDR_ExtClip_Btn_Status))
                area = 1;
            else
                break;
            // The output is taken when Yes is pressed, not when the start button was, so a change
            // of selection in between counts.
            BackupDDR_Select = FM2_GetSelect();
            // The third field differs from the backup command: it is 1 for Append and 0 for
            // Replace. Output 0 with Clip/Still and Replace sends "0,0,0".
            Net_SendCommandFormat("put 16@Frame Mem@External Device@Restore from DDR/VTR#%d,%d,%d", BackupDDR_Select,
                                  area, on(RestoreDDR_Append_Btn_Status) ? 1 : 0);
            RestoreDDR_ExecutingPaneID = PaneProgress_Create("Restore", "Executing now ...", 1);
        } else if (RestoreDDR_ExecutingPaneID && (int)ax == RestoreDDR_ExecutingPaneID) {
            RestoreDDR_ExecutingPaneID = 0;
            restoreCancel();
        } else if (RestoreDDR_PostProcessPaneID && (int)ax == RestoreDDR_PostProcessPaneID) {
            RestoreDDR_PostProcessPaneID = 0;
        }
        break;
    default:
        break;
    }
    return 0;
}
}  // namespace

void FmDdr_Reset()
{
    // Puts the state back to its initial values. Pane ids are forgotten without closing the panes,
    // and no cancel is sent to the switcher.
    BackupDDR_ClipStill_Btn_Status = BackupDDR_ExtClip_Btn_Status = 2;
    RestoreDDR_ClipStill_Btn_Status = RestoreDDR_ExtClip_Btn_Status = RestoreDDR_Append_Btn_Status = 2;
    RestoreDDR_Replace_Btn_Status = 1;
    BackupDDR_FileNameData[0] = 0;
    BackupDDR_Select = 0;
    BackupDDR_PreparingPaneID = 0;
    BackupDDR_PreparingWait = -1;
    BackupDDR_YesNoPaneID = BackupDDR_ExecutingPaneID = BackupDDR_PostProcessPaneID = 0;
    RestoreDDR_YesNoPaneID = RestoreDDR_ExecutingPaneID = RestoreDDR_PostProcessPaneID = 0;
    BackupDDR_Cancel = RestoreDDR_Cancel = 0;
    BackupDDR_Remain = RestoreDDR_Remain = 100;
    BackupDDR_BGDraw = RestoreDDR_BGDraw = 0;
}

// ---------------------------------------------------------------- tables and rows

ButtonDef bt_fmem2_externaldev_backupddr[] = {
    BT_BUTTON(17, "Clip/Still", "Backup Enable", BTT_TOGGLE, BT_RECT(112, 272, 196, 337),
              "LOCAL@Frame Mem@Ext Dev@Backup DDR@Clip/Still#*"),
    BT_BUTTON(18, "Ext Clip", "Backup Enable", BTT_TOGGLE, BT_RECT(210, 272, 294, 337),
              "LOCAL@Frame Mem@Ext Dev@Backup DDR@Ext Clip#*"),
    BT_BUTTON(19, "Backup\nStart", nullptr, BTT_EXECUTE, BT_RECT(308, 272, 392, 337),
              "LOCAL@Frame Mem@Ext Dev@Backup DDR@Backup Start#*"),
    BT_JUMPTO(51, "File >\nFile Name\nData", nullptr, BT_RECT(308, 448, 392, 513), "71530000"),
    BT_END,
};

// The ids must agree with those in the grayout and status calls, and the paths with the texts
// given to isBtn, which accepts the "#*" ending. Replace (52) stands to the left of Append (51) on
// the screen.
ButtonDef bt_fmem2_externaldev_restoreddr[] = {
    BT_JUMPTO(19, "File >\nFile Name\nData", nullptr, BT_RECT(308, 272, 392, 337), "71530000"),
    BT_BUTTON(49, "Clip/Still", "Restore Enable", BTT_TOGGLE, BT_RECT(112, 448, 196, 513),
              "LOCAL@Frame Mem@Ext Dev@Restore DDR@Clip/Still#*"),
    BT_BUTTON(50, "Ext Clip", "Restore Enable", BTT_TOGGLE, BT_RECT(210, 448, 294, 513),
              "LOCAL@Frame Mem@Ext Dev@Restore DDR@Ext Clip#*"),
    BT_BUTTON(51, "Append", "Restore Type", BTT_TOGGLE, BT_RECT(406, 448, 490, 513),
              "LOCAL@Frame Mem@Ext Dev@Restore DDR@Append#*"),
    BT_BUTTON(52, "Replace", "Restore Type", BTT_TOGGLE, BT_RECT(308, 448, 392, 513),
              "LOCAL@Frame Mem@Ext Dev@Restore DDR@Replace#*"),
    BT_BUTTON(53, "Restore\nStart", nullptr, BTT_EXECUTE, BT_RECT(504, 448, 588, 513),
              "LOCAL@Frame Mem@Ext Dev@Restore DDR@Restore Start#*"),
    BT_END,
};

// Id 1 with one row is what showFileNameData writes to. Both pages use that id, so the one
// function serves both lists.
ListDef ls_fmem2_externaldev_backupddr[] = {
    LS_ROW(1, 1, 1, 109, 452, LS_COLS("File Name Data"), LS_COLS(100), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
ListDef ls_fmem2_externaldev_restoreddr[] = {
    LS_ROW(1, 1, 1, 109, 276, LS_COLS("File Name Data"), LS_COLS(100), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

ProcDef pc_fmem2_externaldev_backupddr = {pc_fmem2_externaldev_backupddr_proc, pc_fmem2_externaldev_backupddr_create};
ProcDef pc_fmem2_externaldev_restoreddr = {pc_fmem2_externaldev_restoreddr_proc,
                                           pc_fmem2_externaldev_restoreddr_create};

// Both pages use the same FM2 object; they differ in the position within the External Device menu
// and in their buttons, list and procedures.
const PageRecord PageRows_Fmem2Ddr[] = {
    PAGE_GROUP_ROW(0x25640000, PAGE_NAMES("Frame Memory", "External Device", "Backup to DDR/VTR"),
                   PAGE_MAIN_FRAME(vf_fmem2, 6, hf_fmem2_externaldevice, 4), PAGE_BT(bt_fmem2_externaldev_backupddr),
                   PAGE_SLOT(OBJ_FM2, &fm_fmem2_externaldev_ddr, 0), PAGE_NB(nb_non),
                   PAGE_LS(ls_fmem2_externaldev_backupddr), PAGE_PC(pc_fmem2_externaldev_backupddr)),
    PAGE_GROUP_ROW(0x25650000, PAGE_NAMES("Frame Memory", "External Device", "Restore from DDR/VTR"),
                   PAGE_MAIN_FRAME(vf_fmem2, 6, hf_fmem2_externaldevice, 5), PAGE_BT(bt_fmem2_externaldev_restoreddr),
                   PAGE_SLOT(OBJ_FM2, &fm_fmem2_externaldev_ddr, 0), PAGE_NB(nb_non),
                   PAGE_LS(ls_fmem2_externaldev_restoreddr), PAGE_PC(pc_fmem2_externaldev_restoreddr)),
    PAGE_ROWS_END,
};
