// Frame Memory / Still / Animation Record: records the live input of the selected processor as
// an animation (a clip of still registers) under a name of four characters and a duration,
// within the room the free registers leave.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/files.h"
#include "base/netlink.h"
#include "base/globals.h"
#include "base/timecode.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/fmem/fm2_animation.h"
#include "pages/fmem/fm2_clip.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_freeze.h"
#include "pages/fmem/fm2_pages.h"
#include "pages/fmem/fmem_animation.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/fm2_anim.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Runs two pages: one records an animation, the other turns an animation into key frames. A button
// press sends commands or opens a window, and tallies and window answers come back through the
// page's proc. Create with a nonzero flag subscribes to tallies and builds the folder area; flag 0
// undoes both and clears the area pointers. The pages share the selection in Fm2Freeze and the
// areas in Fm2Page, while A and K are references to the global state of each page.
Fm2AnimationState Fm2Animation;

ButtonDef bt_fmem2_still_animationrecord[] = {
    BT_BUTTON(33, "Record\nEnable", nullptr, BTT_TOGGLE, BT_RECT(112, 360, 196, 425), "LOCAL@Animation@RecEnable#*"),
    BT_BUTTON(34, "V/K Mode", nullptr, BTT_TOGGLE, BT_RECT(210, 360, 294, 425), "Frame Mem@Edit@Freeze@V/K Mode#*"),
    BT_BUTTON(35, "File Name", nullptr, BTT_KEYBOARD, BT_RECT(308, 360, 392, 425), "LOCAL@Animation@FileName#*"),
    BT_BUTTON(36, "Duration", nullptr, BTT_TENKEY, BT_RECT(406, 360, 490, 425), "LOCAL@Animation@Duration#*"),
    BT_BUTTON(49, "Record", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@Animation@Record#*"),
    BT_BUTTON(50, "Stop", nullptr, BTT_EXECUTE, BT_RECT(210, 448, 294, 513), "LOCAL@Animation@Stop#*"),
    BT_END,
};

namespace {

Fm2AnimationState& A = Fm2Animation;

// Pair mode works through processor 1. pairProc counts from 1 for use in paths and currentRec from
// 0 for indexing A.rec, so with Proc 1 and no pair they give 2 and 1.
int pairProc() { return FM2_IsPair() ? 1 : Fm2Freeze.Proc + 1; }
int currentRec() { return FM2_IsPair() ? 0 : Fm2Freeze.Proc; }
// With the mask link on, the first processor's box mask counts for both, so its record is checked
// whichever processor is selected.
int maskRec() { return Fm2Freeze.FreezeMaskLink ? 0 : Fm2Freeze.Proc; }

// "1" or "2" behind prefix; 0 another number; -1 another path.
int procOf(const char* path, const char* prefix)
{
    // The whole rest of the path is compared, so an ending of "12" gives 0 and does not pass as
    // processor 1. Callers that test for > 0 drop both 0 and -1.
    const size_t n = strlen(prefix);
    if (strncmp(path, prefix, n) != 0)
        return -1;
    return !strcmp(path + n, "1") ? 1 : !strcmp(path + n, "2") ? 2 : 0;
}

void durationText(char* out, size_t size)
{
    snprintf(out, size, "%s", A.AnmFrameNum ? Frame2TC(A.AnmFrameNum, 4) : "Undefined");
}

void drawDuration()
{
    char text[32];
    durationText(text, sizeof text);
    FmAnimation_DrawInfoValue(1, text);
}

void animation_draw_list()
{
    char text[32];
    durationText(text, sizeof text);
    FmAnimation_DrawInfoBox("", text);
}

void clip_filename_draw() { FmAnimation_DrawInfoValue(0, A.AnmFileName); }

void animation_record_stop_grayout()
{
    const int off = !A.RecordEnable || animation_room_blocked();
    BT_SetDisable(49, off);
    BT_SetDisable(50, off);
}

void animation_frzenable_tly(int n, const char* value)
{
    // The state is kept for both processors, but only the current one's tally may move the button.
    // RecordEnable is worked out here alone, from the box mask last stored, so the box mask has to
    // be known before the freeze enable tally arrives.
    A.rec[n - 1].enable = IsTrue(value);
    if (n - 1 != currentRec())
        return;
    if (A.rec[currentRec()].enable && !A.rec[maskRec()].boxmask) {
        SendDummyTally("LOCAL@Animation@RecEnable", "true");
        A.RecordEnable = 1;
    } else {
        SendDummyTally("LOCAL@Animation@RecEnable", "false");
        A.RecordEnable = 0;
        if (Fm2Page.Folder_area)
            FM2_SetFolderAreaAmber(Fm2Page.Folder_area, -1);
    }
    animation_record_stop_grayout();
}

void clip_filename_tly(int n, const char* value)
{
    if (n != pairProc())
        return;
    // The value is const and SplitVars gets a writable buffer, hence the copy. Any count of parts
    // other than two leaves the name as it was.
    char copy[CMD_LINE_SIZE];
    snprintf(copy, sizeof copy, "%s", value);
    char* parts[3];
    if (SplitVars(copy, parts, 3) != 2)
        return;
    // The first character of the register name is not shown: "MABCD" becomes "ABCD", and an empty
    // part leaves an empty name. The flag below hands the drawing to the next tick.
    snprintf(A.AnmFileName, sizeof A.AnmFileName, "%s", parts[1][0] ? parts[1] + 1 : "");
    A.local_clip_filename_draw = 1;
}

void animation_recenable_sel()
{
    // The press toggles the state last tallied. Switching on first clears a box mask that is set,
    // because animation_frzenable_tly does not raise RecordEnable while the stored mask is on; the
    // mask command therefore has to go out before the freeze enable.
    if (A.RecordEnable) {
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@Freeze Enable@PROC%d#false", pairProc());
        return;
    }
    if (A.rec[maskRec()].boxmask)
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@Box Mask@PROC%d#false",
                              Fm2Freeze.FreezeMaskLink ? 1 : Fm2Freeze.Proc + 1);
    Net_SendCommandFormat("put Frame Mem@Edit@Freeze@Freeze Enable@PROC%d#true", pairProc());
    freeze_folder_set();
}

void clip_filename_core(const char* text)
{
    char name[8];
    // A text that clip_record_name_take refuses leaves the old name standing and sends nothing.
    if (!clip_record_name_take(text, name))
        return;
    snprintf(A.AnmFileName, sizeof A.AnmFileName, "%s", name);
    A.local_clip_filename_draw = 1;
    clip_record_name_send(name);
}

void clip_filename_sel() { clip_record_name_ask("File Name", A.AnmFileName, clip_filename_core); }

void animation_duration_sel() { clip_record_duration_ask("Duration", animation_room(), animation_duration_sel_core); }

// Duration 0 means undefined, so the whole room is passed as the length instead. Stop takes the
// same way with record 0.
void animation_record_sel(int record) { clip_record_start(record, A.AnmFrameNum ? A.AnmFrameNum : animation_room()); }

void tally(const char* path, const char* value)
{
    int n;
    // Each procOf result lands in n, and a branch is taken only for 1 or 2, so rec[n - 1] stays
    // within its two entries. The mask link decides through maskRec which box mask counts.
    if (!strcmp(path, "Frame Mem@Edit@Freeze@Mask Link")) {
        Fm2Freeze.FreezeMaskLink = IsTrue(value);
    } else if ((n = procOf(path, "Frame Mem@Edit@Freeze@Freeze Enable@PROC")) > 0) {
        animation_frzenable_tly(n, value);
    } else if ((n = procOf(path, "Frame Mem@Edit@Freeze@Box Mask@PROC")) > 0) {
        A.rec[n - 1].boxmask = IsTrue(value);
    } else if ((n = procOf(path, "Frame Mem@Clip@Rec Name@PROC")) > 0) {
        clip_filename_tly(n, value);
    } else if (!strcmp(path, "Frame Mem@Folder@Freeze Folder Set")) {
        if (A.RecordEnable && Fm2Page.Folder_area)
            FM2_SetFolderAreaAmber(Fm2Page.Folder_area, atoi(value));
    }
}

int pc_fmem2_still_animationrecord_create(int flag)
{
    if (!flag) {
        for (int n = 1; n <= 2; ++n)
            Net_SendCommandFormat("remove Frame Mem@Clip@Rec Name@PROC%d", n);
        FM2_DestoryFolderAreaALL();
        // The null pointer keeps a late tally from colouring a folder area that has been
        // destroyed.
        Fm2Page.Folder_area = nullptr;
        Net_SendCommand("remove Frame Mem@Folder@Freeze Folder Set");
        return 1;
    }
    Fm2Freeze.Select = FM2_GetSelect();
    Fm2Freeze.Proc = Fm2Freeze.Select & 1;
    for (int n = 1; n <= 2; ++n)
        Net_SendCommandFormat("add Frame Mem@Clip@Rec Name@PROC%d", n);
    // The page state outlives the page, so the box opens with the duration and name still held
    // from before.
    animation_draw_list();
    animation_record_stop_grayout();
    Fm2Page.Folder_id = init_folder_id(Fm2Page.Folder_id);
    Fm2Page.Folder_area = FM2_CreateFolderArea(80, Fm2Page.Folder_id);
    Net_SendCommand("add Frame Mem@Folder@Freeze Folder Set");
    return 0;
}

int pc_fmem2_still_animationrecord_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx)
            tally((const char*)ax, (const char*)bx);
        break;
    case MSG_TICK:
        // Name changes only raise the flag. The name is drawn once here, however many changes came
        // since the last tick.
        if (A.local_clip_filename_draw) {
            A.local_clip_filename_draw = 0;
            clip_filename_draw();
        }
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, "LOCAL@Animation@RecEnable"))
            animation_recenable_sel();
        else if (IsPath(ax, "LOCAL@Animation@FileName"))
            clip_filename_sel();
        else if (IsPath(ax, "LOCAL@Animation@Duration"))
            animation_duration_sel();
        else if (IsPath(ax, "LOCAL@Animation@Record"))
            animation_record_sel(1);
        else if (IsPath(ax, "LOCAL@Animation@Stop"))
            animation_record_sel(0);
        break;
    case LMSG_FMSELCHANGE:
        Fm2Freeze.Select = (int)ax;
        Fm2Freeze.Proc = (int)ax & 1;
        // The box mask is asked for ahead of the freeze enable, because only the latter's tally
        // recomputes RecordEnable, and it does so from the stored mask.
        Net_SendCommandFormat("read Frame Mem@Edit@Freeze@Box Mask@PROC%d", Fm2Freeze.Proc + 1);
        Net_SendCommandFormat("read Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", Fm2Freeze.Proc + 1);
        break;
    case LMSG_FMFOLDERCHANGE: freeze_folder_change(ax); break;
    default: break;
    }
    return 0;
}

}  // namespace

int animation_room()
{
    // With 101 free registers, pair mode gives 101 / 2 = 50, and clip skip makes that (50 + 1) / 2
    // = 25. Without pair mode, clip skip turns 101 into 51.
    const int r = SYS_StoreFree / (FM2_IsPair() ? 2 : 1);
    return isClipSkip() ? (r + 1) / 2 : r;
}

int animation_room_blocked()
{
    const int r = SYS_StoreFree / (FM2_IsPair() ? 2 : 1);
    // The halving rounds down here, so with clip skip it takes four registers to unblock recording
    // (4 / 2 = 2), and two without it. In pair mode these counts apply after the division by two.
    return (isClipSkip() ? r / 2 : r) <= 1;
}

void animation_duration_sel_core(const char* text)
{
    const int m = animation_room();
    // A null text changes nothing and sends nothing.
    if (!text)
        return;
    // A leading T adds to the current duration: with 40 frames set, a change of 20 and a room of
    // 50, the sum of 60 is cut to 50. A sum below 0 ends as 0, which is shown as undefined.
    int frames = text[0] == 'T' ? A.AnmFrameNum + TC2Frame(text + 1) : TC2Frame(text);
    // Within 0 ("Undefined") and the room, whichever way the text came.
    if (frames >= m)
        frames = m;
    if (frames < 0)
        frames = 0;
    // A recording holds at least two frames.
    if (frames == 1)
        frames = 2;
    A.AnmFrameNum = frames;
    drawDuration();
    // An undefined duration is sent as the whole room, while AnmFrameNum stays 0 so that the
    // display still says "Undefined". The value in front of the length tells whether pair mode is
    // on.
    Net_SendCommandFormat("put Frame Mem@Clip@Rec Len@PROC%d#%d,%d", pairProc(), FM2_IsPair() ? 1 : 0,
                          A.AnmFrameNum ? A.AnmFrameNum : m);
}

void Fm2Animation_Reset() { A = Fm2AnimationState{}; }

ProcDef pc_fmem2_still_animationrecord = {pc_fmem2_still_animationrecord_proc, pc_fmem2_still_animationrecord_create};

// ---- Frame Memory / Still / Create Key Frame: an animation of the folder becomes key frames of
// a key-frame register of the user region the selected output is assigned to.

ButtonDef bt_fmem2_still_createkeyframe[] = {
    BT_ROW(1, "Pair", nullptr, BTT_TOGGLE, BT_RECT(602, 169, 686, 234), BT_NORMAL, 0, 1,
           "Frame Mem@Recall@Recall Thumbnail@Pair#*"),
    BT_BUTTON(33, "Create\nKey Frame", nullptr, BTT_EXECUTE, BT_RECT(112, 360, 196, 425), "LOCAL@Animation@Create#*"),
    BT_BUTTON(49, "Append\nKey Frame", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@Animation@Append#*"),
    BT_END,
};

KnobDef nb_fmem2_still_createkeyframe[] = {
    NB_ROW(0x01, "Scroll", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(0x03, "Viewer", NBF_TIMECODE, 1, 1, "Panel@Common@Knob2", 10),
    NB_ROW(0x05, "Register", NBF_INT, 1, 99, "Panel@Common@Knob4", 10),
    NB_END,
};

Fm2CreateKfState Fm2CreateKf;

namespace {

Fm2CreateKfState& K = Fm2CreateKf;
const char* const KFSel[2] = {"Create Key Frame", "Append Key Frame"};

// Counts from 0, unlike the FM number in paths. Pair mode drops the low bit, so Select 3 gives 2,
// the first output of its pair.
int kfOutput() { return FM2_IsPair() ? (Fm2Freeze.Select & ~1) : Fm2Freeze.Select; }

void animation_userregion_tly(int user, const char* value) { FmKeyFrame_AssignUser(K.FMUserReg, user, value); }

void animation_regsel(int index, int side, const char* name)
{
    if (!name || index < 0 || index >= Ani_max)
        return;
    snprintf(K.KFName, sizeof K.KFName, "%s", name);
    // This is the number of steps the progress window expects. In pair mode each frame counts
    // twice, so 30 frames give 60.
    K.KFTotal = FM2_GetAniMax(index) * (FM2_IsPair() ? 2 : 1);
    // The old choice is unmarked before the new one is marked, and a negative index means there
    // was none. Pair mode marks with side 2 whichever side was touched.
    const int before = FM2_GetAniSelect();
    if (before >= 0)
        FM2_SetAniSelect(before, 0, 0);
    FM2_SetAniSelect(index, FM2_IsPair() ? 2 : side, 1);
    // An animation of no frames can make no key frames.
    BT_SetDisable(33, K.KFTotal <= 0);
    BT_SetDisable(49, K.KFTotal <= 0);
}

void fileLine(const char* format, int user, int output)
{
    // The format is handed to snprintf as it stands, so it must hold exactly one %s, filled with
    // the name less its first character. Create_PaneID has to be set before the call, since the
    // lines are appended to that window.
    char text[96];
    snprintf(text, sizeof text, "\n\n   Region : User%d (FM%d)", user, output);
    Pane_AppendMessage(K.Create_PaneID, text);
    snprintf(text, sizeof text, "\n   Regiter : %d", K.KFRegNo + 1);
    Pane_AppendMessage(K.Create_PaneID, text);
    snprintf(text, sizeof text, format, K.KFName[0] ? K.KFName + 1 : "");
    Pane_AppendMessage(K.Create_PaneID, text);
}

int animation_createkeyframe_sel(int mode)
{
    const int k = kfOutput();
    // An output with no user region gets a message and -1. No question is opened, so no command
    // follows.
    if (!K.FMUserReg[k]) {
        char text[128];
        snprintf(text, sizeof text, "[%s]cannot be executed.\nFM%d is not assigned to a user region.", KFSel[mode], k + 1);
        PaneMessage_Create(KFSel[mode], 2, text);
        return -1;
    }
    // The mode is kept because the command goes out only when the window is answered, and the
    // progress tallies read it later for their title.
    K.KFClipMode = mode;
    K.Create_PaneID = PaneYesNo_Create(KFSel[mode], 1, mode ? "Append Key Frame." : "All Delete then Create Key Frame.");
    fileLine(K.KFName[0] == 'M' ? "\n   File       : %s -" : "\n   File       : %s(s) -", int(K.FMUserReg[k]), k + 1);
    if (FM2_IsPair() && k + 1 < 8)
        fileLine("\n   File       : %s(s) -", int(K.FMUserReg[k + 1]), k + 2);
    return 0;
}

void animation_createkeyframe_exec()
{
    // The command counts registers from 1, hence KFRegNo + 1, and takes the full name with its
    // first character, unlike the window text.
    Net_SendCommandFormat(K.KFClipMode ? "put Frame Mem@Animation@Create Key Frame@Append@FM%d#%d,%s"
                                       : "put Frame Mem@Animation@Create Key Frame@Create@FM%d#%d,%s",
                          kfOutput() + 1, K.KFRegNo + 1, K.KFName);
}

void closeProgress()
{
    if (K.CreateKF_PaneID)
        Pane_Quit(K.CreateKF_PaneID);
    // Clearing the id lets the next run open a new window.
    K.CreateKF_PaneID = 0;
}

void animation_createkeyframe_tly(const char* value)
{
    const char* T = KFSel[K.KFClipMode];
    const int v = atoi(value);
    // Value 0 starts a run: a window opens unless one is already up, and the step count begins
    // again. Text that is no number also reads as 0 through atoi.
    if (v == 0) {
        if (!K.CreateKF_PaneID) {
            K.CreateKF_PaneID = PaneProgress_Create(T, "", 0);
            PaneProgress_SetProg(K.CreateKF_PaneID, 0, nullptr);
            Pane_AppendMessage(K.CreateKF_PaneID, "Creating now...");
        }
        K.KFClipCnt = 0;
        return;
    }
    if (v == 1) {
        // Each value 1 counts one step. With KFTotal 60 the first gives 100 / 60 = 1 percent, the
        // thirtieth (29 * 100 + 100) / 60 = 50, and the sixtieth 100.
        const int old = K.KFClipCnt++;
        // A chosen animation of no frames shows no progress rather than dividing by zero.
        const int percent = K.KFTotal > 0 ? (old * 100 + 100) / K.KFTotal : 0;
        if (K.CreateKF_PaneID)
            PaneProgress_SetProg(K.CreateKF_PaneID, percent, nullptr);
        return;
    }
    char text[160];
    // Any other value ends the run. If FmKeyFrame_Refusal has a text for it, the text is shown
    // once the progress window is closed; otherwise the window just closes.
    if (FmKeyFrame_Refusal(v, T, K.FMUserReg, kfOutput(), FM2_IsPair(), text, sizeof text)) {
        closeProgress();
        PaneMessage_Create(T, 2, text);
        return;
    }
    closeProgress();
}

void rebuildAnimations()
{
    FM2_AnimationSetData(Fm2Page.Folder_id);
    // With no animation in the folder, the remembered name and length would describe an entry that
    // is gone.
    if (Ani_max == 0)
        K.KFTotal = 0, K.KFName[0] = 0;
}

int pc_fmem2_still_createkeyframe_create(int flag)
{
    if (!flag) {
        for (int n = 1; n <= 8; ++n) {
            Net_SendCommandFormat("remove Engineering Setup@Switcher@Config@User1-8 Config@User%d", n);
            Net_SendCommandFormat("remove Frame Mem@Animation@Create Key Frame@Clip Data@FM%d", n);
        }
        FM2_DestoryFileAreaALL();
        Fm2Page.File_area = nullptr;
        FM2_AnimationDestoryData();
        FM2_DestoryFolderAreaALL();
        Fm2Page.Folder_area = nullptr;
        return 1;
    }
    // Cleared before the subscriptions below, so an output counts as unassigned until a tally
    // gives it a region.
    memset(K.FMUserReg, 0, sizeof K.FMUserReg);
    for (int n = 1; n <= 8; ++n) {
        Net_SendCommandFormat("add Engineering Setup@Switcher@Config@User1-8 Config@User%d", n);
        Net_SendCommandFormat("add Frame Mem@Animation@Create Key Frame@Clip Data@FM%d", n);
    }
    Fm2Freeze.Select = FM2_GetSelect();
    Fm2Freeze.Proc = Fm2Freeze.Select & 1;
    // Index 0 and knob value 1 are the same register, so the two are set together.
    K.KFRegNo = 0;
    NB_SetVar(5, 1);
    FmFileArea* a = FM2_CreateFileArea();
    Fm2Page.File_area = a;
    if (a) {
        set_file_area_common(a);
        a->sb = 1;
        a->sb_x = 640;
        a->sb_y = 313;
        a->sb_h = 204;
        a->columns = 2;
        a->rows = 3;
        a->left = 450;
        a->top = 317;
        a->pitch_y = 73;
        FM2_DispFileArea(a);
    }
    Fm2Page.Folder_id = init_folder_id(Fm2Page.Folder_id);
    rebuildAnimations();
    // Two lines separate the three rows, each 10 above the top of the next row: 317 + 73 - 10 =
    // 380 and 317 + 146 - 10 = 453.
    if (a)
        for (int i = 1; i <= 2; ++i)
            TDL_Line(a->left - 5, a->top + i * a->pitch_y - 10, a->left - 5 + a->pitch_x + 76 - 1,
                     a->top + i * a->pitch_y - 10, 0x3C5096);
    Fm2Page.Folder_area = FM2_CreateFolderArea(80, Fm2Page.Folder_id);
    return 0;
}

int pc_fmem2_still_createkeyframe_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    int n;
    switch (type) {
    case MSG_TALLY:
        if (!ax || !bx)
            break;
        // Only the prefix test of procOf matters here. It gives 0 for users 3 to 8, so the number
        // is read again with atoi.
        if ((n = procOf((const char*)ax, "Engineering Setup@Switcher@Config@User1-8 Config@User")) >= 0) {
            const int user = atoi((const char*)ax + strlen("Engineering Setup@Switcher@Config@User1-8 Config@User"));
            if (user >= 1 && user <= 8)
                animation_userregion_tly(user, (const char*)bx);
        } else if (!strncmp((const char*)ax, "Frame Mem@Animation@Create Key Frame@Clip Data@FM", 49)) {
            // The prefix is 49 characters long. The FM number is only checked for its range;
            // tallies of all eight outputs feed the one progress window.
            const int fm = atoi((const char*)ax + 49);
            if (fm >= 1 && fm <= 8)
                animation_createkeyframe_tly((const char*)bx);
        } else if (strstr((const char*)ax, "Panel@Common@Knob2")) {
            FM2_AnimationViewSel((const char*)bx);
        }
        break;
    case LMSG_FMREGSEL: animation_regsel((int)ax, (int)bx, (const char*)cx); break;
    case LMSG_KNOBVAR:
        // Knob 5 counts registers from 1 and KFRegNo from 0. A value outside 1 to 99 is ignored.
        if ((int)ax == 3 && cx)
            FM2_AnimationViewInput((int)bx);
        else if ((int)ax == 5 && (int)bx >= 1 && (int)bx <= 99)
            K.KFRegNo = (int)bx - 1;
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, "LOCAL@Animation@Create"))
            animation_createkeyframe_sel(0);
        else if (IsPath(ax, "LOCAL@Animation@Append"))
            animation_createkeyframe_sel(1);
        break;
    case LMSG_PANEQUIT:
        // An id of 0 means no window is open and must not match. The id is cleared before the
        // answer is acted on, so one answer sends one command.
        if (K.Create_PaneID && (int)ax == K.Create_PaneID) {
            K.Create_PaneID = 0;
            if ((int)bx == 1)
                animation_createkeyframe_exec();
        } else if (K.CreateKF_PaneID && (int)ax == K.CreateKF_PaneID) {
            // The window is already closing, so its id is only forgotten; otherwise closeProgress
            // would quit it a second time.
            K.CreateKF_PaneID = 0;
        }
        break;
    case LMSG_FMSELCHANGE:
        Fm2Freeze.Select = (int)ax;
        Fm2Freeze.Proc = (int)ax & 1;
        break;
    case LMSG_FMCTRLCHANGE:
        if (bx == 0) {
            Fm2Page.Folder_id = init_folder_id(Fm2Page.Folder_id);
            rebuildAnimations();
        }
        break;
    case LMSG_FMFOLDERCHANGE:
        // ax is either 0 or a pointer to a folder area. With 0 handled first, a null Folder_area
        // cannot match below.
        if (ax == 0) {
            Page_AskAgain();
        } else if ((FmFolderArea*)ax == Fm2Page.Folder_area) {
            Fm2Page.Folder_id = FMCtrl_GetFolderId(Fm2Page.Folder_area->selected);
            rebuildAnimations();
        }
        break;
    default: break;
    }
    return 0;
}

}  // namespace

void Fm2CreateKf_Reset() { K = Fm2CreateKfState{}; }

ProcDef pc_fmem2_still_createkeyframe = {pc_fmem2_still_createkeyframe_proc, pc_fmem2_still_createkeyframe_create};
