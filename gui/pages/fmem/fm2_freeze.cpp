// Frame Memory / Still / Freeze/Store and Composite (with its Input Adjust, Pattern Adjust and
// Pattern Select pages): the input of the selected output's processor is frozen, adjusted,
// composited and stored as a still under a typed name; Freeze & Store stores every freeze sent
// from the menu under the next default name (the store itself is the status receivers', app/status.cpp).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/globals.h"
#include "draw/window.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_freeze.h"
#include "pages/fmem/fm2_pages.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

Fm2FreezeState Fm2Freeze;

namespace {
int bt_sel_freese_folder_set(ButtonRecord* button);
}

#define FM2_FOLDER_SET_FNS bt_sel_freese_folder_set, bt_drw_normal, bt_tly_normal

KnobDef nb_fmem_edit_freeze_vproc_vproc[] = {
    NB_ROW(0x01, "Video Gain", NBF_2DEC, -200, 200, "LOCAL", 0),
    NB_ROW(0x02, "Y Gain", NBF_2DEC, -200, 200, "LOCAL", 0),
    NB_ROW(0x03, "C Gain", NBF_2DEC, -200, 200, "LOCAL", 0),
    NB_ROW(0x04, "Hue Delay", NBF_2DEC, -180, 180, "LOCAL", 0),
    NB_ROW(0x05, "Black Level", NBF_2DEC, -7.31, 109.59, "LOCAL", 0),
    NB_END,
};
KnobDef nb_fmem_edit_freeze_boxmask[] = {
    NB_ROW(0x01, "Top", NBF_2DEC, -100, 100, "LOCAL", 0),
    NB_ROW(0x02, "Left", NBF_2DEC, -100, 100, "LOCAL", 0),
    NB_ROW(0x03, "Right", NBF_2DEC, -100, 100, "LOCAL", 0),
    NB_ROW(0x04, "Bottom", NBF_2DEC, -100, 100, "LOCAL", 0),
    NB_END,
};
KnobDef nb_fmem_edit_composite_type_frgdcolor[] = {
    NB_HSL_ROWS_AT(0x01, "LOCAL", "LOCAL", "LOCAL", 0),
    NB_END,
};
KnobDef nb_fmem_edit_composite_type_ptrnkey[] = {
    NB_ROW(0x01, "Size", NBF_2DEC, 0, 100, "Frame Mem@Edit@Composite@Type@Ptrn Key@Size", 0),
    NB_ROW(0x02, "Soft", NBF_2DEC, 0, 100, "Frame Mem@Edit@Composite@Type@Ptrn Key@Softness", 0),
    NB_ROW(0x03, "Pattern", NBF_INT, 1, 24, "Frame Mem@Edit@Composite@Type@Ptrn Key@Pattern", 0),
    NB_END,
};
KnobDef nb_fmem_edit_composite_type_extkey[] = {
    NB_ROW(0x01, "Clip", NBF_2DEC, 109.59, -7.31, "LOCAL", 0),
    NB_ROW(0x02, "Gain", NBF_2DEC, -100, 100, "LOCAL", 0),
    NB_END,
};
KnobDef nb_fmem_edit_composite_type_mix[] = {
    NB_ROW(0x01, "Mix Rate", NBF_2DEC, 0, 100, "LOCAL", 0),
    NB_END,
};
KnobDef nb_fmem_edit_composite_ptrnadj_multi[] = {
    NB_ROW(0x01, "H Multi", NBF_INT, 1, 63, "Frame Mem@Edit@Composite@Pattern Adjust@Multi@H Multi", 0),
    NB_ROW(0x02, "V Multi", NBF_INT, 1, 63, "Frame Mem@Edit@Composite@Pattern Adjust@Multi@V Multi", 0),
    NB_ROW(0x03, "Invert Type", NBF_INT, 1, 4, "Frame Mem@Edit@Composite@Pattern Adjust@Multi@Invert Type", 0),
    NB_END,
};
KnobDef nb_fmem_edit_composite_ptrnadj_position[] = {
    NB_ROW(0x01, "Position H", NBF_2DEC, -100, 100, "Frame Mem@Edit@Composite@Pattern Adjust@Position@Position H", 0),
    NB_ROW(0x02, "Position V", NBF_2DEC, -100, 100, "Frame Mem@Edit@Composite@Pattern Adjust@Position@Position V", 0),
    NB_END,
};
KnobDef nb_fmem_edit_composite_ptrnadj_aspect[] = {
    NB_ROW(0x01, "Aspect", NBF_2DEC, -100, 100, "Frame Mem@Edit@Composite@Pattern Adjust@Aspect@Aspect", 0),
    NB_END,
};
KnobDef nb_fmem_edit_composite_ptrnadj_angle[] = {
    NB_ROW(0x01, "Angle", NBF_2DEC, -100, 100, "Frame Mem@Edit@Composite@Pattern Adjust@Rotation Angle@Angle", 0),
    NB_END,
};
KnobDef nb_fmem_edit_composite_ptrnadj_ptrnsel[] = {
    NB_ROW(0x01, "Size", NBF_2DEC, 0, 100, "Frame Mem@Edit@Composite@Type@Ptrn Key@Size", 0),
    NB_ROW(0x02, "Soft", NBF_2DEC, 0, 100, "Frame Mem@Edit@Composite@Type@Ptrn Key@Softness", 0),
    NB_END,
};

// The buttons every page of the group shares: Pair, V/K Mode and the freeze row.
#define FM2_PAIR_BUTTON                                                                        \
    BT_ROW(1, "Pair", nullptr, BTT_TOGGLE, BT_RECT(602, 169, 686, 234), BT_NORMAL, 0, 1,      \
           "Frame Mem@Recall@Recall Thumbnail@Pair#*")
#define FM2_VKMODE_BUTTON \
    BT_BUTTON(18, "V/K Mode", nullptr, BTT_TOGGLE, BT_RECT(210, 272, 294, 337), "Frame Mem@Edit@Freeze@V/K Mode#*")
#define FM2_FREEZE_ROW(store)                                                                        \
    BT_ROW(49, "Frame", "@Freeze", BTT_SELECT, BT_RECT(112, 448, 196, 513), BT_NORMAL, 0, 1, "LOCAL"), \
        BT_ROW(50, "Field", "@Freeze", BTT_SELECT, BT_RECT(210, 448, 294, 513), BT_NORMAL, 0, 1, "LOCAL"), \
        BT_BUTTON(51, "Off", "@Freeze", BTT_EXECUTE, BT_RECT(308, 448, 392, 513), "LOCAL"),             \
        BT_BUTTON(52, "Undo", "@Freeze", BTT_EXECUTE, BT_RECT(406, 448, 490, 513), "LOCAL"),            \
        BT_BUTTON(53, "Store", nullptr, BTT_EXECUTE, BT_RECT(504, 448, 588, 513), store)
#define FM2_COMPOSITE_TOP                                                                            \
    BT_ROW(17, "Edit\nEnable", nullptr, BTT_TOGGLE, BT_RECT(112, 272, 196, 337), FM2_FOLDER_SET_FNS, 0, 1, \
           "LOCAL"),                                                                                 \
        FM2_VKMODE_BUTTON,                                                                           \
        BT_ROW(19, "Frgd\nColor", nullptr, BTT_TOGGLE, BT_RECT(308, 272, 392, 337), BT_NORMAL,        \
               nb_fmem_edit_composite_type_frgdcolor, 1, "LOCAL"),                                   \
        BT_ROW(20, "Bkgd\nBlack", nullptr, BTT_TOGGLE, BT_RECT(406, 272, 490, 337), BT_NORMAL, 0, 1, "LOCAL")

ButtonDef bt_fmem2_still_freeze[] = {
    FM2_PAIR_BUTTON,
    BT_ROW(17, "Freeze\nEnable", nullptr, BTT_TOGGLE, BT_RECT(112, 272, 196, 337), FM2_FOLDER_SET_FNS, 0, 1,
           "LOCAL"),
    FM2_VKMODE_BUTTON,
    BT_ROW(33, "Video\nProcess", "@Video Process", BTT_TOGGLE, BT_RECT(112, 360, 196, 425), BT_NORMAL,
           nb_fmem_edit_freeze_vproc_vproc, 0, "LOCAL"),
    BT_BUTTON(34, "Unity", "@Video Process", BTT_EXECUTE, BT_RECT(210, 360, 294, 425), "LOCAL"),
    BT_ROW(35, "Box Mask", nullptr, BTT_TOGGLE, BT_RECT(308, 360, 392, 425), BT_NORMAL, nb_fmem_edit_freeze_boxmask,
           0, "LOCAL"),
    BT_BUTTON(36, "Mask Link", nullptr, BTT_TOGGLE, BT_RECT(406, 360, 490, 425), "Frame Mem@Edit@Freeze@Mask Link#*"),
    FM2_FREEZE_ROW("LOCAL@Frame Memory@Edit@Freeze@Store#*"),
    BT_BUTTON(54, "Freeze &\nStore", nullptr, BTT_TOGGLE, BT_RECT(602, 448, 686, 513), "LOCAL@Freeze & Store#*"),
    BT_END,
};

ButtonDef bt_fmem2_still_composite[] = {
    FM2_PAIR_BUTTON,
    FM2_COMPOSITE_TOP,
    BT_BUTTON(21, "Input\nAdjust", nullptr, BTT_JUMP, BT_RECT(504, 272, 588, 337), "#25130001"),
    BT_BUTTON(22, "Pattern\nAdjust", nullptr, BTT_JUMP, BT_RECT(602, 272, 686, 337), "#25130002"),
    BT_ROW(33, "Pattern\nKey", "Type", BTT_SELECT_CLEAR, BT_RECT(112, 360, 196, 425), BT_NORMAL,
           nb_fmem_edit_composite_type_ptrnkey, 0, "LOCAL"),
    BT_ROW(34, "Ext Key", "Type", BTT_SELECT_CLEAR, BT_RECT(210, 360, 294, 425), BT_NORMAL,
           nb_fmem_edit_composite_type_extkey, 0, "LOCAL"),
    BT_ROW(35, "Mix", "Type", BTT_SELECT_CLEAR, BT_RECT(308, 360, 392, 425), BT_NORMAL,
           nb_fmem_edit_composite_type_mix, 0, "LOCAL"),
    BT_BUTTON(36, "Nam", "Type", BTT_SELECT_CLEAR, BT_RECT(406, 360, 490, 425), "LOCAL"),
    BT_BUTTON(37, "Key Invert", nullptr, BTT_TOGGLE, BT_RECT(504, 360, 588, 425),
              "Frame Mem@Edit@Composite@Key Invert#*"),
    FM2_FREEZE_ROW("LOCAL@Frame Memory@Edit@Composite@Store#*"),
    BT_END,
};

ButtonDef bt_fmem2_still_composite_inputadj[] = {
    FM2_PAIR_BUTTON,
    FM2_COMPOSITE_TOP,
    BT_ROW(33, "Video\nProcess", "@Video Process", BTT_TOGGLE, BT_RECT(112, 360, 196, 425), BT_NORMAL,
           nb_fmem_edit_freeze_vproc_vproc, 0, "LOCAL"),
    BT_BUTTON(34, "Unity", "@Video Process", BTT_EXECUTE, BT_RECT(210, 360, 294, 425), "LOCAL"),
    BT_ROW(35, "Box Mask", nullptr, BTT_TOGGLE, BT_RECT(308, 360, 392, 425), BT_NORMAL, nb_fmem_edit_freeze_boxmask,
           0, "LOCAL"),
    BT_BUTTON(36, "Mask Link", nullptr, BTT_TOGGLE, BT_RECT(406, 360, 490, 425), "Frame Mem@Edit@Freeze@Mask Link#*"),
    FM2_FREEZE_ROW("LOCAL@Frame Memory@Edit@Composite@Store#*"),
    BT_END,
};

ButtonDef bt_fmem2_still_composite_ptrnadj[] = {
    BT_BUTTON(17, "Pattern\nSelect", nullptr, BTT_JUMP, BT_RECT(112, 272, 196, 337), "#25130003"),
    BT_ROW(22, "Multi", nullptr, BTT_TOGGLE, BT_RECT(602, 272, 686, 337), BT_NORMAL,
           nb_fmem_edit_composite_ptrnadj_multi, 0, "Frame Mem@Edit@Composite@Pattern Adjust@Multi#*"),
    BT_ROW(33, "Position", nullptr, BTT_TOGGLE, BT_RECT(112, 360, 196, 425), BT_NORMAL,
           nb_fmem_edit_composite_ptrnadj_position, 0, "Frame Mem@Edit@Composite@Pattern Adjust@Position#*"),
    BT_ROW(35, "Aspect", nullptr, BTT_TOGGLE, BT_RECT(308, 360, 392, 425), BT_NORMAL,
           nb_fmem_edit_composite_ptrnadj_aspect, 0, "Frame Mem@Edit@Composite@Pattern Adjust@Aspect#*"),
    BT_ROW(36, "Rotation\nAngle", nullptr, BTT_TOGGLE, BT_RECT(406, 360, 490, 425), BT_NORMAL,
           nb_fmem_edit_composite_ptrnadj_angle, 0, "Frame Mem@Edit@Composite@Pattern Adjust@Rotation Angle#*"),
    BT_END,
};

PtnSelectDef ps_fmem_edit_composite_ptrnadj_ptrnsel = {0, "Frame Mem@Edit@Composite@Type@Ptrn Key@Pattern",
                                                       nb_fmem_edit_composite_ptrnadj_ptrnsel, "Pattern\nSelect"};

namespace {

enum Kind { FREEZE, COMPOSITE, INPUTADJ };

// "1" or "2" behind prefix: that processor number; 0 for anything else.
int procOf(const char* path, const char* prefix)
{
    const size_t n = strlen(prefix);
    if (strncmp(path, prefix, n) != 0)
        return -1;
    const char* rest = path + n;
    return !strcmp(rest, "1") ? 1 : !strcmp(rest, "2") ? 2 : 0;
}

Fm2FreezeRec* records(Kind k) { return k == FREEZE ? Fm2Freeze.Freeze : Fm2Freeze.Composite; }
// The record of the current processor: PROC1's in pair mode.
Fm2FreezeRec& current(Kind k) { return records(k)[FM2_IsPair() ? 0 : Fm2Freeze.Proc]; }
// The pair-adjusted processor number and the selected output's own.
int pairProc() { return FM2_IsPair() ? 1 : Fm2Freeze.Proc + 1; }
int ownProc() { return Fm2Freeze.Proc + 1; }
bool dualLink() { return isDualProc_DualLink() || isSingleProc_DualLink(); }

enum Bind { SUBSCRIBED, READ_ONCE, EXECUTE };

// Executes (Unity, Off) hold no state: the daemon serves their puts only.
void bind(int id, Bind how, const char* format, int proc)
{
    char text[160];
    snprintf(text, sizeof text, format, proc);
    if (how == READ_ONCE)
        BT_SetCommand_NoAdd(id, 0, text);
    else if (how == EXECUTE)
        BT_SetCommand_NoRead(id, 0, text);
    else
        BT_SetCommand(id, 0, text);
}

void knobs(const char* const* formats, int n, int proc)
{
    char text[160];
    for (int i = 0; i < n; ++i) {
        snprintf(text, sizeof text, formats[i], proc);
        NB_SetCommand(i + 1, text);
    }
}

const char* const kVideoProcessKnobs[] = {
    "Frame Mem@Edit@Freeze@Video Process@Video Gain@PROC%d", "Frame Mem@Edit@Freeze@Video Process@Y Gain@PROC%d",
    "Frame Mem@Edit@Freeze@Video Process@C Gain@PROC%d", "Frame Mem@Edit@Freeze@Video Process@Hue Delay@PROC%d",
    "Frame Mem@Edit@Freeze@Video Process@Black Level@PROC%d"};
const char* const kBoxMaskKnobs[] = {"Frame Mem@Edit@Freeze@Box Mask@Top@PROC%d", "Frame Mem@Edit@Freeze@Box Mask@Left@PROC%d",
                                     "Frame Mem@Edit@Freeze@Box Mask@Right@PROC%d",
                                     "Frame Mem@Edit@Freeze@Box Mask@Bottom@PROC%d"};
const char* const kFrgdColorKnobs[] = {"Frame Mem@Edit@Composite@Frgd Color@Lum@PROC%d",
                                       "Frame Mem@Edit@Composite@Frgd Color@Sat@PROC%d",
                                       "Frame Mem@Edit@Composite@Frgd Color@Hue@PROC%d"};
const char* const kExtKeyKnobs[] = {"Frame Mem@Edit@Composite@Type@Ext Key@Key Clip@PROC%d",
                                    "Frame Mem@Edit@Composite@Type@Ext Key@Key Gain@PROC%d"};
const char* const kMixKnobs[] = {"Frame Mem@Edit@Composite@Type@Mix@Mix Rate@PROC%d"};

void freezeRow(int a)
{
    bind(49, READ_ONCE, "Frame Mem@Edit@Freeze@Freeze@Frame@PROC%d#true", a);
    bind(50, READ_ONCE, "Frame Mem@Edit@Freeze@Freeze@Field@PROC%d#true", a);
    bind(51, EXECUTE, "Frame Mem@Edit@Freeze@Freeze@Off@PROC%d#*", a);
    bind(52, SUBSCRIBED, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC%d#*", a);
}

void videoProcess(int proc, int maskProc)
{
    bind(33, SUBSCRIBED, "Frame Mem@Edit@Freeze@Video Process@PROC%d#*", proc);
    bind(34, EXECUTE, "Frame Mem@Edit@Freeze@Video Process@Unity@PROC%d#*", proc);
    bind(35, SUBSCRIBED, "Frame Mem@Edit@Freeze@Box Mask@PROC%d#*", maskProc);
}

void compositeTop(int a, int p)
{
    bind(17, READ_ONCE, "Frame Mem@Edit@Composite@Edit Enable@PROC%d#*", a);
    bind(19, READ_ONCE, "Frame Mem@Edit@Composite@Frgd Color@PROC%d#*", p);
    bind(20, READ_ONCE, "Frame Mem@Edit@Composite@Bkgd Black@PROC%d#*", a);
}

void button_assign(Kind k)
{
    const int a = pairProc(), p = ownProc();
    if (k == FREEZE) {
        bind(17, READ_ONCE, "Frame Mem@Edit@Freeze@Freeze Enable@PROC%d#*", a);
        videoProcess(p, Fm2Freeze.FreezeMaskLink ? 1 : p);
    } else if (k == COMPOSITE) {
        if (!Fm2Freeze.StillCompositSupport)
            return;
        compositeTop(a, p);
        bind(33, SUBSCRIBED, "Frame Mem@Edit@Composite@Type@PROC%d#Ptrn Key", a);
        bind(34, SUBSCRIBED, "Frame Mem@Edit@Composite@Type@PROC%d#Ext Key", a);
        bind(35, SUBSCRIBED, "Frame Mem@Edit@Composite@Type@PROC%d#Mix", a);
        bind(36, SUBSCRIBED, "Frame Mem@Edit@Composite@Type@PROC%d#NAM", a);
    } else {
        compositeTop(a, p);
        videoProcess(p, p);
    }
    freezeRow(a);
}

void knob_assign(Kind k)
{
    if (k == COMPOSITE && !Fm2Freeze.StillCompositSupport)
        return;
    const int p = ownProc();
    switch (BT_GetKnobAssign()) {
    case 19:
        if (k != FREEZE)
            knobs(kFrgdColorKnobs, 3, p);
        break;
    case 33:
        if (k != COMPOSITE)
            knobs(kVideoProcessKnobs, 5, p);
        break;
    case 34:
        if (k == COMPOSITE)
            knobs(kExtKeyKnobs, 2, p);
        break;
    case 35:
        if (k == COMPOSITE)
            knobs(kMixKnobs, 1, p);
        else
            knobs(kBoxMaskKnobs, 4, k == FREEZE && Fm2Freeze.FreezeMaskLink ? 1 : p);
        break;
    default: break;
    }
}

void sendFreezeStoreLamp() { SendDummyTally("LOCAL@Freeze & Store", GL_FreezeStore ? "true" : "false"); }

void buttons(Kind k)
{
    if (SYS_MySwrMax < 1 || (k == COMPOSITE && !Fm2Freeze.StillCompositSupport))
        return;
    const Fm2FreezeRec& r = current(k);
    const bool room = freeze_is_store();
    const int line = DEV_MySwr[0] ? DEV_MySwr[0]->active_line : 0;
    const bool progressive = line == 3 || line == 5 || line == 6;
    const bool fs = k == FREEZE && GL_FreezeStore;
    if (k == FREEZE && !room && GL_FreezeStore) {
        GL_FreezeStore = 0;
        sendFreezeStoreLamp();
    }
    if (k != FREEZE)
        BT_SetDisable(19, !r.enable);
    if (k == COMPOSITE)
        BT_SetDisable(34, !FM2_IsPair());
    BT_SetDisable(49, !r.enable);
    BT_SetDisable(50, !r.enable || progressive);
    BT_SetDisable(51, !r.enable || !r.freeze);
    BT_SetDisable(52, !r.enable || !r.undo || fs);
    BT_SetDisable(53, !r.enable || !r.freeze || !room || (k == FREEZE && GL_FreezeStore));
    if (k == FREEZE)
        BT_SetDisable(54, r.freeze != 0 || !room);
}

int bt_sel_freese_folder_set(ButtonRecord* b)
{
    if (!b->slot[0].path[0])
        return 0;
    if (b->state == BTS_ON) {
        Net_SendCommandFormat("put %s#false", b->slot[0].path);
    } else {
        Net_SendCommandFormat("put %s#true", b->slot[0].path);
        freeze_folder_set();
    }
    return 0;
}

// ---- store

struct StoreNames {
    char first[16], second[16];
    int need;
    bool either;  // pair: either name existing asks before overwriting
};

StoreNames storeNames(const char* name)
{
    StoreNames s;
    const bool pair = FM2_IsPair(), dual = dualLink();
    snprintf(s.first, sizeof s.first, dual ? "M%sA" : "M%s", name);
    snprintf(s.second, sizeof s.second, dual ? "S%sA" : "S%s", name);
    s.need = pair ? (dual ? 4 : 2) : (dual ? 2 : 1);
    s.either = pair;
    return s;
}

bool enoughEmpty(int need)
{
    int at = -1;
    for (int i = 0; i < need; ++i)
        if ((at = FMCtrl_EmptyRegNo(at + 1)) < 0)
            return false;
    return true;
}

char g_storeName[40];

int freeze_store_core(MsgArg)
{
    const StoreNames s = storeNames(g_storeName);
    if (!enoughEmpty(s.need)) {
        CreateWindow(WIN_MBOX, "Store", 2, (MsgArg) "Cannot be executed.\nStore Register is full.", 0, 0);
        return 1;
    }
    Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@Single#%s", s.first);
    Net_SendCommand("KW4WAIT#1");
    Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@Single#%s", s.second);
    Net_SendCommand("KW4WAIT#1");
    const bool proc2Single = !FM2_IsPair() && Fm2Freeze.Proc == 1;
    Net_SendCommandFormat(proc2Single ? "put Frame Mem@Edit@Freeze@StoreV3#M%s,,0" : "put Frame Mem@Edit@Freeze@StoreV3#M%s,0,0",
                          g_storeName);
    return 0;
}

void freeze_store_exec(const char* text)
{
    char name[32];
    snprintf(name, sizeof name, "%s", text ? text : "");
    StrRegName(name);
    if (!name[0]) {
        CreateWindow(WIN_MBOX, "Invalid Name", 2, (MsgArg) "Empty...", 0, 0);
        return;
    }
    snprintf(g_storeName, sizeof g_storeName, "%s", name);
    const StoreNames s = storeNames(name);
    const bool exists = FMCtrl2_ExistRegName(s.first) || (s.either && FMCtrl2_ExistRegName(s.second));
    if (exists) {
        CreateWindow(WIN_MBOXYESNO, "Store", 1, (MsgArg) "This operation will overwrite the file.\n\nContinue?",
                     (MsgArg)&freeze_store_core, 0);
        return;
    }
    freeze_store_core(0);
}

char g_defaultName[12];

void freeze_store_sel()
{
    snprintf(g_defaultName, sizeof g_defaultName, "%s", FM2_GetDefaultFname());
    CreateWindow(WIN_KEYBOARD, "File Name", (MsgArg)g_defaultName, (MsgArg)&freeze_store_exec, dualLink() ? 7 : 8, 0);
}

void freeze_freezestore_sel()
{
    GL_FreezeStore = !GL_FreezeStore;
    sendFreezeStoreLamp();
    buttons(FREEZE);
}

// ---- the page procedures

void enter(Kind k)
{
    Fm2Freeze.Select = FM2_GetSelect();
    Fm2Freeze.Proc = Fm2Freeze.Select & 1;
    button_assign(k);
    knob_assign(k);
    if (k == FREEZE) {
        buttons(k);
        sendFreezeStoreLamp();
    }
    Fm2Page.Folder_id = init_folder_id(Fm2Page.Folder_id);
    Fm2Page.Folder_area = FM2_CreateFolderArea(80, Fm2Page.Folder_id);
    if (k != COMPOSITE || Fm2Freeze.StillCompositSupport)
        Net_SendCommand("add Frame Mem@Folder@Freeze Folder Set");
    else
        for (ButtonRecord* b = Button; b->id > 0; ++b)
            BT_SetDisable(b->id, b->id != 1);
}

int leave(Kind k)
{
    FM2_DestoryFolderAreaALL();
    Fm2Page.Folder_area = nullptr;
    if (k != COMPOSITE || Fm2Freeze.StillCompositSupport)
        Net_SendCommand("remove Frame Mem@Folder@Freeze Folder Set");
    return 1;
}

bool tally(Kind k, const char* path, const char* value)
{
    Fm2FreezeRec* rec = records(k);
    const char* enablePrefix =
        k == FREEZE ? "Frame Mem@Edit@Freeze@Freeze Enable@PROC" : "Frame Mem@Edit@Composite@Edit Enable@PROC";
    int n;
    if ((n = procOf(path, enablePrefix)) >= 0) {
        if (!n)
            return true;
        rec[n - 1].enable = IsTrue(value);
        buttons(k);
        if (n == pairProc() && !IsTrue(value) && Fm2Page.Folder_area)
            FM2_SetFolderAreaAmber(Fm2Page.Folder_area, -1);
        return true;
    }
    if ((n = procOf(path, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC")) >= 0) {
        if (n)
            rec[n - 1].undo = IsTrue(value), buttons(k);
        return true;
    }
    static const char* const kinds[] = {"Frame Mem@Edit@Freeze@Freeze@Off@PROC", "Frame Mem@Edit@Freeze@Freeze@Frame@PROC",
                                        "Frame Mem@Edit@Freeze@Freeze@Field@PROC"};
    for (int kind = 0; kind < 3; ++kind) {
        if ((n = procOf(path, kinds[kind])) < 0)
            continue;
        if (!n)
            return true;
        if (IsTrue(value))
            rec[n - 1].freeze = kind;
        else if (rec[n - 1].freeze == kind)
            rec[n - 1].freeze = 0;
        buttons(k);
        return true;
    }
    if (k == FREEZE && !strcmp(path, "Frame Mem@Edit@Freeze@Mask Link")) {
        Fm2Freeze.FreezeMaskLink = !strcmp(value, "true");
        button_assign(k);
        knob_assign(k);
        return true;
    }
    if (!strcmp(path, "Frame Mem@Folder@Freeze Folder Set")) {
        if (SYS_MySwrMax >= 1 && current(k).enable && Fm2Page.Folder_area)
            FM2_SetFolderAreaAmber(Fm2Page.Folder_area, atoi(value));
        return true;
    }
    return false;
}

int proc(Kind k, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx)
            tally(k, (const char*)ax, (const char*)bx);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax,
                   k == FREEZE ? "LOCAL@Frame Memory@Edit@Freeze@Store" : "LOCAL@Frame Memory@Edit@Composite@Store"))
            freeze_store_sel();
        else if (k == FREEZE && IsPath(ax, "LOCAL@Freeze & Store"))
            freeze_freezestore_sel();
        break;
    case LMSG_KNOBCREATE: knob_assign(k); break;
    case LMSG_FMPAIRCHANGE:
        button_assign(k);
        buttons(k);
        break;
    case LMSG_FMSELCHANGE:
        Fm2Freeze.Select = (int)ax;
        Fm2Freeze.Proc = (int)ax & 1;
        NB_CreateBlank();
        BT_SetKnobAssign(-1);
        button_assign(k);
        // The current record follows the processor: the states with it.
        buttons(k);
        break;
    case LMSG_FMFOLDERCHANGE: freeze_folder_change(ax); break;
    default: break;
    }
    return 0;
}

template <Kind K>
int create(int flag)
{
    if (!flag)
        return leave(K);
    if (K == COMPOSITE)
        Fm2Freeze.StillCompositSupport = !RefSwr_9444X();
    enter(K);
    return 0;
}

template <Kind K>
int pageProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    return proc(K, type, ax, bx);
}

}  // namespace

void freeze_folder_set()
{
    FmFolderArea* area = Fm2Page.Folder_area;
    const int id = area ? FMCtrl_GetFolderId(area->selected) : -1;
    if (id >= 0)
        Net_SendCommandFormat("put Frame Mem@Folder@Freeze Folder Set#%d", id);
}

void freeze_folder_change(MsgArg ax)
{
    if (ax == 0)
        Page_AskAgain();
    else if ((FmFolderArea*)ax == Fm2Page.Folder_area)
        Fm2Page.Folder_id = FMCtrl_GetFolderId(Fm2Page.Folder_area->selected);
}

int freeze_is_store()
{
    const bool pair = FM2_IsPair();
    const int need = dualLink() ? (pair ? 4 : 2) : (pair ? 2 : 1);
    return SYS_StoreFree >= need;
}

void Fm2Freeze_Reset() { Fm2Freeze = Fm2FreezeState{}; }

ProcDef pc_fmem2_still_freeze = {pageProc<FREEZE>, create<FREEZE>};
ProcDef pc_fmem2_still_composite = {pageProc<COMPOSITE>, create<COMPOSITE>};
ProcDef pc_fmem2_still_composite_inputadj = {pageProc<INPUTADJ>, create<INPUTADJ>};
