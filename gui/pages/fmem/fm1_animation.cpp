// Frame Memory / Animation (first generation): Record records the live input of a processor as
// a run of numbered stills, for a set duration or as long as registers are free; Create Key
// Frame turns a recorded animation into key frames of a key-frame register of the user region
// the selected output is assigned to.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/files.h"
#include "base/netlink.h"
#include "base/globals.h"
#include "base/tallyparse.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/fmem/fm1_pages.h"
#include "pages/fmem/fmem_animation.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "widgets/fm.h"
#include "widgets/pagekit.h"

HFDef hf_fmem_animation[] = {
    HF_ROW(1, "Record", 0x21510000),
    HF_ROW(2, "Create\nKey Frame", 0x21520000),
    HF_END,
};

ButtonDef bt_fmem_animation_record[] = {
    FM1_PAIR_BUTTONS,
    BT_BUTTON(33, "Record\nEnable", nullptr, BTT_TOGGLE, BT_RECT(112, 360, 196, 425), "LOCAL@Animation@RecEnable#*"),
    BT_BUTTON(34, "V/K Mode", nullptr, BTT_TOGGLE, BT_RECT(210, 360, 294, 425), "Frame Mem@Edit@Freeze@V/K Mode#*"),
    BT_BUTTON(35, "Duration", nullptr, BTT_TENKEY, BT_RECT(308, 360, 392, 425), "LOCAL@Animation@Duration#*"),
    BT_BUTTON(49, "Record", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@Animation@Record#*"),
    BT_BUTTON(50, "Stop", nullptr, BTT_EXECUTE, BT_RECT(210, 448, 294, 513), "LOCAL@Animation@Stop#*"),
    BT_END,
};

ButtonDef bt_fmem_animation_createkeyframe[] = {
    FM1_PAIR_BUTTONS,
    BT_BUTTON(33, "Create\nKey Frame", nullptr, BTT_EXECUTE, BT_RECT(112, 360, 196, 425), "LOCAL@Animation@Create#*"),
    BT_BUTTON(49, "Append\nKey Frame", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@Animation@Append#*"),
    BT_END,
};

KnobDef nb_fmem_animation[] = {
    NB_ROW(0x01, "Scroll", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(0x03, "Viewer", NBF_INT, 1, 1, "LOCAL@Panel@Common@Knob2", 10),
    NB_ROW(0x05, "Register", NBF_INT, 1, 99, "Panel@Common@Knob4", 10),
    NB_END,
};

namespace {

int Select, Proc;

// The pair is driven through PROC1; otherwise the selected output's processor.
int procA() { return FM_IsPair() ? 1 : Proc + 1; }
// The output index the commands name: the pair's first output in pair mode.
int outO() { return FM_IsPair() ? (Select & ~1) : Select; }

void takeSelect(int s)
{
    Select = s;
    Proc = s & 1;
}

// The number after prefix (1..max), 0 for anything else or another prefix.
int numberOf(const char* path, const char* prefix, int max)
{
    const char* rest = tallyparse::after(path, prefix);
    int n = 0;
    return rest && tallyparse::number(rest, 10, &n) && n >= 1 && n <= max ? n : 0;
}

// ---- Record.

struct AnimationRec {
    int boxmask;
    int enable;  // freeze enable
};
AnimationRec Animation[2];
int FreezeMaskLink;
int RecordEnable;
char AnmFileName[12];
int AnmFrameNum;  // 0: as many frames as registers are free

// The frames the free registers hold: half of them in pair mode.
int room() { return SYS_StoreFree / (FM_IsPair() ? 2 : 1); }
// The processor whose box mask blocks recording: PROC1 with the mask link.
int maskProc() { return FreezeMaskLink ? 1 : Proc + 1; }

const char* durationText()
{
    static char text[16];
    snprintf(text, sizeof text, "%d", AnmFrameNum);
    return AnmFrameNum ? text : "Undefined";
}

void recordStopRule()
{
    const bool off = !RecordEnable || SYS_StoreFree == 0;
    BT_SetDisable(49, off);
    BT_SetDisable(50, off);
}

void freezeEnableTally(int n, const char* v)
{
    Animation[n - 1].enable = IsTrue(v);
    if (n != procA())
        return;
    RecordEnable = Animation[n - 1].enable && !Animation[maskProc() - 1].boxmask;
    SendDummyTally("LOCAL@Animation@RecEnable", RecordEnable ? "true" : "false");
    recordStopRule();
}

void nameTally(int n, const char* v)
{
    if (n != procA())
        return;
    tallyparse::Fields f(v, 3);
    if (f.n != 2)
        return;
    snprintf(AnmFileName, sizeof AnmFileName, "%s", f.f[1]);
    FmAnimation_DrawInfoValue(0, AnmFileName[0] ? AnmFileName + 1 : "");
}

void recordTally(const char* path, const char* v)
{
    int n;
    if (!strcmp(path, "Frame Mem@Edit@Freeze@Mask Link"))
        FreezeMaskLink = IsTrue(v);
    else if ((n = numberOf(path, "Frame Mem@Edit@Freeze@Box Mask@PROC", 2)))
        Animation[n - 1].boxmask = IsTrue(v);
    else if ((n = numberOf(path, "Frame Mem@Edit@Freeze@Freeze Enable@PROC", 2)))
        freezeEnableTally(n, v);
    else if ((n = numberOf(path, "Frame Mem@Animation@Record@Name@PROC", 2)))
        nameTally(n, v);
}

void recEnableSel()
{
    if (RecordEnable) {
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@Freeze Enable@PROC%d#false", procA());
        return;
    }
    if (Animation[maskProc() - 1].boxmask)
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@Box Mask@PROC%d#false", maskProc());
    Net_SendCommandFormat("put Frame Mem@Edit@Freeze@Freeze Enable@PROC%d#true", procA());
}

void durationEntered(double* value)
{
    if (!value)
        return;
    // The pad keeps to its range; a value from elsewhere is held to it too.
    double v = *value;
    const int hi = room();
    if (v < 0 || v > hi) {
        Log_Output(3, FM_LOG, "Animation Duration: %.2f outside 0..%d, held to the range", v, hi);
        v = v < 0 ? 0 : hi;
    }
    AnmFrameNum = (int)v;
    FmAnimation_DrawInfoValue(1, durationText());
}

void durationSel()
{
    static char hiText[16];
    snprintf(hiText, sizeof hiText, "%d", room());
    RefreshScreen();
    CreateWindow(WIN_NUMINPUT, "Duration", (MsgArg) "0", (MsgArg)hiText, 0, (MsgArg)&durationEntered);
}

void recordSel(bool record)
{
    const int frames = AnmFrameNum ? AnmFrameNum : room();
    Net_SendCommandFormat(record ? "put Frame Mem@Animation@Record@Record@PROC%d#0,%d,%d"
                                 : "put Frame Mem@Animation@Record@Stop@PROC%d#0,%d,%d",
                          procA(), frames, outO());
}

int recordCreate(int flag)
{
    if (!flag) {
        Net_SendCommand("remove Frame Mem@Animation@Record@Name@PROC1");
        Net_SendCommand("remove Frame Mem@Animation@Record@Name@PROC2");
        return 1;
    }
    takeSelect(FM_GetSelect());
    Net_SendCommand("add Frame Mem@Animation@Record@Name@PROC1");
    Net_SendCommand("add Frame Mem@Animation@Record@Name@PROC2");
    FmAnimation_DrawInfoBox(AnmFileName[0] ? AnmFileName + 1 : "", durationText());
    TDL_UpdateRect(112, 272, 392, 336);
    if (SYS_StoreFree == 0) {
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
    }
    return 0;
}

int recordProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx)
            recordTally((const char*)ax, (const char*)bx);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, "LOCAL@Animation@RecEnable"))
            recEnableSel();
        else if (IsPath(ax, "LOCAL@Animation@Duration"))
            durationSel();
        else if (IsPath(ax, "LOCAL@Animation@Record"))
            recordSel(true);
        else if (IsPath(ax, "LOCAL@Animation@Stop"))
            recordSel(false);
        break;
    case LMSG_FMSELCHANGE:
        takeSelect((int)ax);
        // The switcher restates both values of the new processor; the widget holds their
        // subscriptions already, so a read does it without a second one.
        Net_SendCommandFormat("read Frame Mem@Edit@Freeze@Box Mask@PROC%d", Proc + 1);
        Net_SendCommandFormat("read Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", Proc + 1);
        break;
    default: break;
    }
    return 0;
}

// ---- Create Key Frame.

uint32_t FMUserReg[8];  // user region 1..8 of FM1..FM8, 0 none
int KFRegNo;       // 0..98
int KFClipMode;    // 0 create, 1 append
char KFName[12];
int KFTotal, KFClipCnt;
int Create_PaneID, CreateKF_PaneID;
const char* const KFTitle[2] = {"Create Key Frame", "Append Key Frame"};

void regSel(int line, int side, const char* name)
{
    if (!name || line < 0 || line >= FM_GetAniLines())
        return;
    snprintf(KFName, sizeof KFName, "%s", name);
    KFTotal = FM_GetAniMax(line) * (FM_IsPair() ? 2 : 1);
    const int before = FM_GetAniSelect();
    if (before >= 0)
        FM_SetAniSelect(before, 0, 0);
    FM_SetAniSelect(line, FM_IsPair() ? 2 : side, 1);
}

void appendLines(int region, int output, bool sub)
{
    char text[96];
    snprintf(text, sizeof text, "\n\n   Region : User%d (FM%d)", region, output);
    Pane_AppendMessage(Create_PaneID, text);
    snprintf(text, sizeof text, "\n   Regiter : %d", KFRegNo + 1);
    Pane_AppendMessage(Create_PaneID, text);
    snprintf(text, sizeof text, sub ? "\n   File       : %s(s) -" : "\n   File       : %s -", KFName[0] ? KFName + 1 : "");
    Pane_AppendMessage(Create_PaneID, text);
}

void createSel(int mode)
{
    const int o = outO();
    if (!FMUserReg[o]) {
        char text[128];
        snprintf(text, sizeof text, "[%s]cannot be executed.\nFM%d is not assigned to a user region.", KFTitle[mode], o + 1);
        PaneMessage_Create(KFTitle[mode], 2, text);
        return;
    }
    KFClipMode = mode;
    Create_PaneID = PaneYesNo_Create(KFTitle[mode], 1, mode ? "Append Key Frame." : "All Delete then Create Key Frame.");
    appendLines((int)FMUserReg[o], o + 1, KFName[0] != 'M');
    if (FM_IsPair() && o + 1 < 8)
        appendLines((int)FMUserReg[o + 1], o + 2, true);
}

void closeProgress()
{
    if (CreateKF_PaneID)
        Pane_Quit(CreateKF_PaneID);
    CreateKF_PaneID = 0;
}

void clipDataTally(const char* v)
{
    const char* title = KFTitle[KFClipMode];
    int code = 0;
    if (!tallyparse::number(v, 10, &code)) {
        Log_Output(3, FM_LOG, "Create Key Frame: clip data \"%s\" is no number, dropped", v);
        return;
    }
    if (code == 0) {
        if (!CreateKF_PaneID) {
            CreateKF_PaneID = PaneProgress_Create(title, "", 0);
            PaneProgress_SetProg(CreateKF_PaneID, 0, nullptr);
            Pane_AppendMessage(CreateKF_PaneID, "Creating now...");
        }
        KFClipCnt = 0;
        return;
    }
    if (code == 1) {
        // No chosen animation (no frames) shows no progress rather than dividing by zero.
        const int percent = KFTotal > 0 ? (KFClipCnt + 1) * 100 / KFTotal : 0;
        if (CreateKF_PaneID)
            PaneProgress_SetProg(CreateKF_PaneID, percent, nullptr);
        ++KFClipCnt;
        return;
    }
    char text[160];
    if (FmKeyFrame_Refusal(code, title, FMUserReg, outO(), FM_IsPair(), text, sizeof text)) {
        closeProgress();
        PaneMessage_Create(title, 2, text);
        return;
    }
    closeProgress();
}

void kfSubscriptions(const char* verb)
{
    for (int n = 1; n <= 8; ++n) {
        Net_SendCommandFormat("%s Engineering Setup@Switcher@Config@User1-8 Config@User%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Animation@Create Key Frame@Clip Data@FM%d", verb, n);
    }
}

int kfCreate(int flag)
{
    if (!flag) {
        kfSubscriptions("remove");
        return 1;
    }
    memset(FMUserReg, 0, sizeof FMUserReg);
    kfSubscriptions("add");
    takeSelect(FM_GetSelect());
    KFRegNo = 0;
    NB_SetVar(5, 1);
    return 0;
}

int kfProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    int n;
    switch (type) {
    case MSG_TALLY: {
        if (!ax || !bx)
            break;
        const char* path = (const char*)ax;
        if ((n = numberOf(path, "Engineering Setup@Switcher@Config@User1-8 Config@User", 8)))
            FmKeyFrame_AssignUser(FMUserReg, n, (const char*)bx);
        else if ((n = numberOf(path, "Frame Mem@Animation@Create Key Frame@Clip Data@FM", 8)))
            clipDataTally((const char*)bx);
        else if (strstr(path, "Panel@Common@Knob2") && !tallyparse::begins(path, "LOCAL@"))
            // The panel's viewer knob steps; the menu knob's own echo (LOCAL@...) has already
            // been taken as its value.
            FM_AnimationViewSel(atoi((const char*)bx) < 0 ? -1 : 1);
        break;
    }
    case LMSG_FMREGSEL: regSel((int)ax, (int)bx, (const char*)cx); break;
    case LMSG_KNOBVAR:
        if ((int)ax == 3 && cx)
            FM_AnimationViewInput((int)bx);
        else if ((int)ax == 5 && (int)bx >= 1 && (int)bx <= 99)
            KFRegNo = (int)bx - 1;
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, "LOCAL@Animation@Create"))
            createSel(0);
        else if (IsPath(ax, "LOCAL@Animation@Append"))
            createSel(1);
        break;
    case LMSG_PANEQUIT:
        if (Create_PaneID && (int)ax == Create_PaneID) {
            Create_PaneID = 0;
            if ((int)bx == 1)
                Net_SendCommandFormat(KFClipMode ? "put Frame Mem@Animation@Create Key Frame@Append@FM%d#%d,%s"
                                                 : "put Frame Mem@Animation@Create Key Frame@Create@FM%d#%d,%s",
                                      outO() + 1, KFRegNo + 1, KFName);
        } else if (CreateKF_PaneID && (int)ax == CreateKF_PaneID) {
            CreateKF_PaneID = 0;
        }
        break;
    case LMSG_FMSELCHANGE: takeSelect((int)ax); break;
    default: break;
    }
    return 0;
}

}  // namespace

void Fm1Animation_Reset()
{
    memset(Animation, 0, sizeof Animation);
    FreezeMaskLink = RecordEnable = AnmFrameNum = 0;
    AnmFileName[0] = 0;
    memset(FMUserReg, 0, sizeof FMUserReg);
    KFRegNo = KFClipMode = KFTotal = KFClipCnt = 0;
    KFName[0] = 0;
    Create_PaneID = CreateKF_PaneID = 0;
}

ProcDef pc_fmem_animation_record = {recordProc, recordCreate};
ProcDef pc_fmem_animation_createkeyframe = {kfProc, kfCreate};
