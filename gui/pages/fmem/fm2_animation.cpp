// Frame Memory / Still / Animation Record: records the live input of the selected processor as
// an animation (a clip of still registers) under a name of four characters and a duration,
// within the room the free registers leave.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/cmdtext.h"
#include "core/device.h"
#include "core/files.h"
#include "core/netlink.h"
#include "core/tally.h"
#include "core/timecode.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/fmem/fm2_animation.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_freeze.h"
#include "pages/fmem/fm2_pages.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/rows.h"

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

bool isPath(MsgArg ax, const char* path) { return ax && !strcmp((const char*)ax, path); }
bool isT(const char* v) { return v && v[0] == 't'; }
int pairProc() { return FM2_IsPair() ? 1 : Fm2Freeze.Proc + 1; }
int currentRec() { return FM2_IsPair() ? 0 : Fm2Freeze.Proc; }
int maskRec() { return Fm2Freeze.FreezeMaskLink ? 0 : Fm2Freeze.Proc; }

// "1" or "2" behind prefix; 0 another number; -1 another path.
int procOf(const char* path, const char* prefix)
{
    const size_t n = strlen(prefix);
    if (strncmp(path, prefix, n) != 0)
        return -1;
    return !strcmp(path + n, "1") ? 1 : !strcmp(path + n, "2") ? 2 : 0;
}

void durationText(char* out, size_t size)
{
    snprintf(out, size, "%s", A.AnmFrameNum ? Frame2TC(A.AnmFrameNum, 4) : "Undefined");
}

void drawDuration(bool update)
{
    char text[32];
    durationText(text, sizeof text);
    TDL_FillRect(205, 306, 390, 334, 0x5A6E);
    TDL_SymbolW(211, 316, 170, text, 3, 0xFFFFFF);
    if (update)
        TDL_UpdateRect(205, 306, 390, 334);
}

void animation_draw_list()
{
    TDL_FillRect(112, 272, 392, 336, 0x5A6E);
    for (auto [x, colour] : {std::pair<int, unsigned>{112, 0x328CA0}, {203, 0x3246}, {204, 0x328CA0}, {392, 0x3246}})
        TDL_Line(x, 272, x, 272 + 64, colour);
    for (auto [y, colour] : {std::pair<int, unsigned>{272, 0x146E82}, {304, 0x465A}, {305, 0x146E82}, {336, 0x465A}})
        TDL_Line(113, y, 113 + 279, y, colour);
    TDL_SymbolW(118, 284, 80, "File Name", 3, 0xB4FFC8);
    TDL_SymbolW(118, 316, 80, "Duration", 3, 0xB4FFC8);
    drawDuration(false);
}

void clip_filename_draw()
{
    TDL_FillRect(205, 274, 390, 302, 0x5A6E);
    TDL_SymbolW(211, 284, 170, A.AnmFileName, 3, 0xFFFFFF);
    TDL_UpdateRect(205, 274, 390, 302);
}

void animation_record_stop_grayout()
{
    const int off = !A.RecordEnable || animation_room_blocked();
    BT_SetDisable(49, off);
    BT_SetDisable(50, off);
}

void animation_frzenable_tly(int n, const char* value)
{
    A.rec[n - 1].enable = isT(value);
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
    char copy[CMD_LINE_SIZE];
    snprintf(copy, sizeof copy, "%s", value);
    char* parts[3];
    if (SplitVars(copy, parts, 3) != 2)
        return;
    snprintf(A.AnmFileName, sizeof A.AnmFileName, "%s", parts[1][0] ? parts[1] + 1 : "");
    A.local_clip_filename_draw = 1;
}

void animation_recenable_sel()
{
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
    snprintf(name, 5, "%s", text ? text : "");
    StrFileName(name);
    if (!name[0]) {
        CreateWindow(WIN_MBOX, "Invalid Name", 2, (MsgArg) "Empty...", 0, 0);
        return;
    }
    snprintf(A.AnmFileName, sizeof A.AnmFileName, "%s", name);
    A.local_clip_filename_draw = 1;
    Net_SendCommandFormat("put Frame Mem@Clip@Rec Name@PROC%d#%d,M%s", pairProc(), FM2_IsPair() ? 1 : 0, name);
}

void clip_filename_sel()
{
    static char text[12];
    snprintf(text, sizeof text, "%s", A.AnmFileName);
    CreateWindow(WIN_KEYBOARD, "File Name", (MsgArg)text, (MsgArg)&clip_filename_core, 4, 0);
}

void animation_duration_sel()
{
    static char maxText[16];
    snprintf(maxText, sizeof maxText, "%d", animation_room());
    RefreshScreen();
    CreateWindow(WIN_NUMINPUT, "Duration", (MsgArg) "0", (MsgArg)maxText, 1, (MsgArg)&animation_duration_sel_core);
}

void animation_record_sel(int record)
{
    if (record && FMCtrl_GetClipNum2() >= (FM2_IsPair() ? 99 : 100)) {
        PaneMessage_Create("Record", 2, "Cannot be executed.\nMaximum number of clips are created.");
        return;
    }
    int f = A.AnmFrameNum;
    if (!f) {
        const int r = SYS_StoreFree / (FM2_IsPair() ? 2 : 1);
        f = isClipSkip() ? (r + 1) / 2 : r;
    }
    const int output = FM2_IsPair() ? (Fm2Freeze.Select & ~1) : Fm2Freeze.Select;
    Net_SendCommandFormat("put Frame Mem@Clip@Rec@PROC%d#%d,%d,%d,%d", pairProc(), FM2_IsPair() ? 1 : 0, output,
                          record ? 1 : 0, f);
}

void tally(const char* path, const char* value)
{
    int n;
    if (!strcmp(path, "Frame Mem@Edit@Freeze@Mask Link")) {
        Fm2Freeze.FreezeMaskLink = isT(value);
    } else if ((n = procOf(path, "Frame Mem@Edit@Freeze@Freeze Enable@PROC")) > 0) {
        animation_frzenable_tly(n, value);
    } else if ((n = procOf(path, "Frame Mem@Edit@Freeze@Box Mask@PROC")) > 0) {
        A.rec[n - 1].boxmask = isT(value);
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
        Fm2Page.Folder_area = nullptr;
        Net_SendCommand("remove Frame Mem@Folder@Freeze Folder Set");
        return 1;
    }
    Fm2Freeze.Select = FM2_GetSelect();
    Fm2Freeze.Proc = Fm2Freeze.Select & 1;
    for (int n = 1; n <= 2; ++n)
        Net_SendCommandFormat("add Frame Mem@Clip@Rec Name@PROC%d", n);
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
        if (A.local_clip_filename_draw) {
            A.local_clip_filename_draw = 0;
            clip_filename_draw();
        }
        break;
    case LMSG_BTNSEL:
        if (isPath(ax, "LOCAL@Animation@RecEnable"))
            animation_recenable_sel();
        else if (isPath(ax, "LOCAL@Animation@FileName"))
            clip_filename_sel();
        else if (isPath(ax, "LOCAL@Animation@Duration"))
            animation_duration_sel();
        else if (isPath(ax, "LOCAL@Animation@Record"))
            animation_record_sel(1);
        else if (isPath(ax, "LOCAL@Animation@Stop"))
            animation_record_sel(0);
        break;
    case LMSG_FMSELCHANGE:
        Fm2Freeze.Select = (int)ax;
        Fm2Freeze.Proc = (int)ax & 1;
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
    const int r = SYS_StoreFree / (FM2_IsPair() ? 2 : 1);
    return isClipSkip() ? (r + 1) / 2 : r;
}

int animation_room_blocked()
{
    const int r = SYS_StoreFree / (FM2_IsPair() ? 2 : 1);
    return (isClipSkip() ? r / 2 : r) <= 1;
}

void animation_duration_sel_core(const char* text)
{
    const int m = animation_room();
    if (!text)
        return;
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
    drawDuration(true);
    Net_SendCommandFormat("put Frame Mem@Clip@Rec Len@PROC%d#%d,%d", pairProc(), FM2_IsPair() ? 1 : 0,
                          A.AnmFrameNum ? A.AnmFrameNum : m);
}

void Fm2Animation_Reset() { A = Fm2AnimationState{}; }

ProcDef pc_fmem2_still_animationrecord = {pc_fmem2_still_animationrecord_proc, pc_fmem2_still_animationrecord_create};
