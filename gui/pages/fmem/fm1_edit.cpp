// Frame Memory / Edit (first generation): Freeze freezes the input of a frame-memory processor,
// adjusts the frozen picture and stores it as a new still; Composite (with its Input Adjust
// sub page) edits the frozen picture against a key and stores it the same way; Pattern Adjust
// and Pattern Select are table pages. The pages bind the processor numbers into their buttons'
// and knobs' paths as the selection and pair mode change.
#include <cstdio>
#include <cstring>

#include "base/device.h"
#include "base/netlink.h"
#include "base/globals.h"
#include "base/tallyparse.h"
#include "draw/window.h"
#include "pages/fmem/fm1_pages.h"
#include "pages/fmem/fm2_pages.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/fm.h"
#include "widgets/pagekit.h"

HFDef hf_fmem_edit[] = {
    HF_ROW(1, "Freeze", 0x21210000),
    HF_ROW(2, "Composite", 0x21220000),
    HF_END,
};

KnobDef fm1::nb_fmem_edit_freeze_vproc_vproc[] = {
    NB_ROW(0x01, "Video Gain", NBF_2DEC, -200, 200, "LOCAL", 10),
    NB_ROW(0x02, "Y Gain", NBF_2DEC, -200, 200, "LOCAL", 10),
    NB_ROW(0x03, "C Gain", NBF_2DEC, -200, 200, "LOCAL", 10),
    NB_ROW(0x04, "Hue Delay", NBF_2DEC, -180, 180, "LOCAL", 10),
    NB_ROW(0x05, "Black Level", NBF_2DEC, -7.31, 109.59, "LOCAL", 10),
    NB_END,
};

KnobDef fm1::nb_fmem_edit_freeze_boxmask[] = {
    NB_ROW(0x01, "Top", NBF_2DEC, -100, 100, "LOCAL", 10),
    NB_ROW(0x02, "Left", NBF_2DEC, -100, 100, "LOCAL", 10),
    NB_ROW(0x03, "Right", NBF_2DEC, -100, 100, "LOCAL", 10),
    NB_ROW(0x04, "Bottom", NBF_2DEC, -100, 100, "LOCAL", 10),
    NB_END,
};

KnobDef fm1::nb_fmem_edit_composite_type_frgdcolor[] = {
    NB_HSL_ROWS_AT(0x01, "LOCAL", "LOCAL", "LOCAL", 10),
    NB_END,
};
KnobDef fm1::nb_fmem_edit_composite_type_ptrnkey[] = {
    NB_ROW(0x01, "Size", NBF_2DEC, 0, 100, "Frame Mem@Edit@Composite@Type@Ptrn Key@Size", 10),
    NB_ROW(0x02, "Soft", NBF_2DEC, 0, 100, "Frame Mem@Edit@Composite@Type@Ptrn Key@Softness", 10),
    NB_ROW(0x03, "Pattern", NBF_INT, 1, 24, "Frame Mem@Edit@Composite@Type@Ptrn Key@Pattern", 10),
    NB_END,
};
KnobDef fm1::nb_fmem_edit_composite_type_extkey[] = {
    NB_ROW(0x01, "Clip", NBF_2DEC, 109.59, -7.31, "LOCAL", 10),
    NB_ROW(0x02, "Gain", NBF_2DEC, -100, 100, "LOCAL", 10),
    NB_END,
};
KnobDef fm1::nb_fmem_edit_composite_type_mix[] = {
    NB_ROW(0x01, "Mix Rate", NBF_2DEC, 0, 100, "LOCAL", 10),
    NB_END,
};

// The row every edit page ends with: the freeze state buttons and Store.
#define FM1_FREEZE_ROW(store)                                                                                  \
    BT_ROW(49, "Frame", "@Freeze", BTT_SELECT, BT_RECT(112, 448, 196, 513), BT_NORMAL, 0, 1, "LOCAL#true"),     \
        BT_ROW(50, "Field", "@Freeze", BTT_SELECT, BT_RECT(210, 448, 294, 513), BT_NORMAL, 0, 1, "LOCAL#true"), \
        BT_BUTTON(51, "Off", "@Freeze", BTT_EXECUTE, BT_RECT(308, 448, 392, 513), "LOCAL#*"),                  \
        BT_BUTTON(52, "Undo", "@Freeze", BTT_EXECUTE, BT_RECT(406, 448, 490, 513), "LOCAL#*"),                 \
        BT_BUTTON(53, "Store", "@Freeze", BTT_EXECUTE, BT_RECT(504, 448, 588, 513), store)
#define FM1_VKMODE_BUTTON \
    BT_BUTTON(18, "V/K Mode", nullptr, BTT_TOGGLE, BT_RECT(210, 272, 294, 337), "Frame Mem@Edit@Freeze@V/K Mode#*")
// Video Process, Unity, Box Mask and Mask Link: the Freeze page's middle row, also on Input Adjust.
#define FM1_VPROC_ROW                                                                                           \
    BT_ROW(33, "Video\nProcess", "@Video Process", BTT_TOGGLE, BT_RECT(112, 360, 196, 425), BT_NORMAL,          \
           fm1::nb_fmem_edit_freeze_vproc_vproc, 0, "LOCAL#*"),                                                 \
        BT_BUTTON(34, "Unity", "@Video Process", BTT_EXECUTE, BT_RECT(210, 360, 294, 425), "LOCAL#*"),          \
        BT_ROW(35, "Box Mask", nullptr, BTT_TOGGLE, BT_RECT(308, 360, 392, 425), BT_NORMAL,                     \
               fm1::nb_fmem_edit_freeze_boxmask, 0, "LOCAL#*"),                                                 \
        BT_BUTTON(36, "Mask Link", nullptr, BTT_TOGGLE, BT_RECT(406, 360, 490, 425), "Frame Mem@Edit@Freeze@Mask Link#*")
// Edit Enable, V/K Mode, Frgd Color and Bkgd Black: the top row of Composite and Input Adjust.
#define FM1_COMPOSITE_TOP                                                                                        \
    BT_ROW(17, "Edit\nEnable", nullptr, BTT_TOGGLE, BT_RECT(112, 272, 196, 337), BT_NORMAL, 0, 1, "LOCAL#*"),    \
        FM1_VKMODE_BUTTON,                                                                                       \
        BT_ROW(19, "Frgd\nColor", nullptr, BTT_TOGGLE, BT_RECT(308, 272, 392, 337), BT_NORMAL,                   \
               fm1::nb_fmem_edit_composite_type_frgdcolor, 1, "LOCAL#*"),                                        \
        BT_ROW(20, "Bkgd\nBlack", nullptr, BTT_TOGGLE, BT_RECT(406, 272, 490, 337), BT_NORMAL, 0, 1, "LOCAL#*")

ButtonDef bt_fmem_edit_freeze[] = {
    FM1_PAIR_BUTTONS,
    BT_ROW(17, "Freeze\nEnable", nullptr, BTT_TOGGLE, BT_RECT(112, 272, 196, 337), BT_NORMAL, 0, 1, "LOCAL#*"),
    FM1_VKMODE_BUTTON,
    FM1_VPROC_ROW,
    FM1_FREEZE_ROW("LOCAL@Frame Memory@Edit@Freeze@Store#*"),
    BT_END,
};

ButtonDef bt_fmem_edit_composite[] = {
    FM1_PAIR_BUTTONS,
    FM1_COMPOSITE_TOP,
    BT_JUMPTO(21, "Input\nAdjust", nullptr, BT_RECT(504, 272, 588, 337), "21220001"),
    BT_JUMPTO(22, "Pattern\nAdjust", nullptr, BT_RECT(602, 272, 686, 337), "21220002"),
    BT_ROW(33, "Pattern\nKey", "Type", BTT_SELECT_CLEAR, BT_RECT(112, 360, 196, 425), BT_NORMAL,
           fm1::nb_fmem_edit_composite_type_ptrnkey, 0, "LOCAL#Ptrn Key"),
    BT_ROW(34, "Ext Key", "Type", BTT_SELECT_CLEAR, BT_RECT(210, 360, 294, 425), BT_NORMAL,
           fm1::nb_fmem_edit_composite_type_extkey, 0, "LOCAL#Ext Key"),
    BT_ROW(35, "Mix", "Type", BTT_SELECT_CLEAR, BT_RECT(308, 360, 392, 425), BT_NORMAL, fm1::nb_fmem_edit_composite_type_mix,
           0, "LOCAL#Mix"),
    BT_BUTTON(36, "Nam", "Type", BTT_SELECT_CLEAR, BT_RECT(406, 360, 490, 425), "LOCAL#NAM"),
    BT_BUTTON(37, "Key Invert", nullptr, BTT_TOGGLE, BT_RECT(504, 360, 588, 425), "Frame Mem@Edit@Composite@Key Invert#*"),
    FM1_FREEZE_ROW("LOCAL@Frame Memory@Edit@Composite@Store#*"),
    BT_END,
};

ButtonDef bt_fmem_edit_composite_inputadj[] = {
    FM1_PAIR_BUTTONS,
    FM1_COMPOSITE_TOP,
    FM1_VPROC_ROW,
    FM1_FREEZE_ROW("LOCAL@Frame Memory@Edit@Composite@Store#*"),
    BT_END,
};

// The folder generation's Pattern Adjust buttons and knobs, with Pattern Select one page of
// this generation on.
ButtonDef bt_fmem_edit_composite_ptrnadj[] = {
    BT_JUMPTO(17, "Pattern\nSelect", nullptr, BT_RECT(112, 272, 196, 337), "21220003"),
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

namespace {

enum Kind { FREEZE, COMPOSITE, INPUTADJ };

struct FreezeRecord {
    int state;  // 0 off, 1 frame, 2 field
    int enable;
    int undo;
};

int Select, Proc;
FreezeRecord Freeze[2];
// Shared by the Composite and Input Adjust pages.
FreezeRecord Composite[2];
int FreezeMaskLink;
char StoreText[40];

int procA() { return FM_IsPair() ? 1 : Proc + 1; }
int procQ() { return Proc + 1; }
// Box Mask: the Freeze page follows the mask link, Input Adjust always the selected processor.
int procMask(Kind k) { return k == FREEZE && FreezeMaskLink ? 1 : procQ(); }
FreezeRecord* records(Kind k) { return k == FREEZE ? Freeze : Composite; }

void bind(int id, const char* fmt, int n, const char* value, bool readOnce)
{
    char path[160];
    snprintf(path, sizeof path, fmt, n);
    char line[176];
    snprintf(line, sizeof line, "%s#%s", path, value);
    if (readOnce)
        BT_SetCommand_NoAdd(id, 0, line);
    else
        BT_SetCommand(id, 0, line);
}

void bindButtons(Kind k)
{
    if (k == FREEZE) {
        bind(17, "Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", procA(), "*", true);
    } else {
        bind(17, "Frame Mem@Edit@Composite@Edit Enable@PROC%d", procA(), "*", true);
        bind(19, "Frame Mem@Edit@Composite@Frgd Color@PROC%d", procQ(), "*", true);
        bind(20, "Frame Mem@Edit@Composite@Bkgd Black@PROC%d", procA(), "*", true);
    }
    if (k == COMPOSITE) {
        bind(33, "Frame Mem@Edit@Composite@Type@PROC%d", procA(), "Ptrn Key", false);
        bind(34, "Frame Mem@Edit@Composite@Type@PROC%d", procA(), "Ext Key", false);
        bind(35, "Frame Mem@Edit@Composite@Type@PROC%d", procA(), "Mix", false);
        bind(36, "Frame Mem@Edit@Composite@Type@PROC%d", procA(), "NAM", false);
    } else {
        bind(33, "Frame Mem@Edit@Freeze@Video Process@PROC%d", procQ(), "*", false);
        bind(34, "Frame Mem@Edit@Freeze@Video Process@Unity@PROC%d", procQ(), "*", false);
        bind(35, "Frame Mem@Edit@Freeze@Box Mask@PROC%d", procMask(k), "*", false);
    }
    bind(49, "Frame Mem@Edit@Freeze@Freeze@Frame@PROC%d", procA(), "true", true);
    bind(50, "Frame Mem@Edit@Freeze@Freeze@Field@PROC%d", procA(), "true", true);
    bind(51, "Frame Mem@Edit@Freeze@Freeze@Off@PROC%d", procA(), "*", false);
    bind(52, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC%d", procA(), "*", false);
}

// The knob paths of one owner button: a path format per knob, the processor number.
void rebind(const char* const* fmts, int count, int n)
{
    char path[160];
    for (int i = 0; i < count; ++i) {
        snprintf(path, sizeof path, fmts[i], n);
        NB_SetCommand(i + 1, path);
    }
}

void bindKnobs(Kind k)
{
    static const char* const kVproc[] = {"Frame Mem@Edit@Freeze@Video Process@Video Gain@PROC%d",
                                         "Frame Mem@Edit@Freeze@Video Process@Y Gain@PROC%d",
                                         "Frame Mem@Edit@Freeze@Video Process@C Gain@PROC%d",
                                         "Frame Mem@Edit@Freeze@Video Process@Hue Delay@PROC%d",
                                         "Frame Mem@Edit@Freeze@Video Process@Black Level@PROC%d"};
    static const char* const kMask[] = {"Frame Mem@Edit@Freeze@Box Mask@Top@PROC%d", "Frame Mem@Edit@Freeze@Box Mask@Left@PROC%d",
                                        "Frame Mem@Edit@Freeze@Box Mask@Right@PROC%d",
                                        "Frame Mem@Edit@Freeze@Box Mask@Bottom@PROC%d"};
    static const char* const kFrgd[] = {"Frame Mem@Edit@Composite@Frgd Color@Lum@PROC%d",
                                        "Frame Mem@Edit@Composite@Frgd Color@Sat@PROC%d",
                                        "Frame Mem@Edit@Composite@Frgd Color@Hue@PROC%d"};
    static const char* const kExt[] = {"Frame Mem@Edit@Composite@Type@Ext Key@Key Clip@PROC%d",
                                       "Frame Mem@Edit@Composite@Type@Ext Key@Key Gain@PROC%d"};
    static const char* const kMix[] = {"Frame Mem@Edit@Composite@Type@Mix@Mix Rate@PROC%d"};
    const int owner = BT_GetKnobAssign();
    if (k != COMPOSITE && owner == 33)
        rebind(kVproc, 5, procQ());
    else if (k != COMPOSITE && owner == 35)
        rebind(kMask, 4, procMask(k));
    else if (k != FREEZE && owner == 19)
        rebind(kFrgd, 3, procQ());
    else if (k == COMPOSITE && owner == 34)
        rebind(kExt, 2, procQ());
    else if (k == COMPOSITE && owner == 35)
        rebind(kMix, 1, procQ());
}

// The first own switcher's line codes 3 and 5 have no field freeze.
bool fieldAllowed()
{
    const int line = SYS_MySwrMax > 0 && DEV_MySwr[0] ? DEV_MySwr[0]->active_line : 0;
    return line != 3 && line != 5;
}

void buttonsRule(Kind k)
{
    const FreezeRecord& r = records(k)[FM_IsPair() ? 0 : Proc];
    if (k != FREEZE)
        BT_SetDisable(19, !r.enable);
    if (k == COMPOSITE)
        BT_SetDisable(34, !FM_IsPair());
    BT_SetDisable(49, !r.enable);
    BT_SetDisable(50, !(r.enable && fieldAllowed()));
    BT_SetDisable(51, !(r.enable && r.state != 0));
    BT_SetDisable(52, !(r.enable && r.undo));
    const bool room = k == INPUTADJ || SYS_StoreFree >= (FM_IsPair() ? 2 : 1);
    BT_SetDisable(53, !(r.enable && r.state != 0 && room));
}

void invalid(const char* text) { CreateWindow(WIN_MBOX, "Invalid Name", 2, (MsgArg)text, 0, 0); }
void full() { CreateWindow(WIN_MBOX, "Store", 2, (MsgArg) "Cannot be executed.\nStore Register is full.", 0, 0); }

void deleteFirst(const char* name)
{
    Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@Single#%s", name);
    Net_SendCommand("KW4WAIT#1");
}

void stored(const char* text)
{
    char name[32];
    snprintf(name, sizeof name, "%.31s", text ? text : "");
    StrRegName(name);
    if (!name[0]) {
        invalid("Empty...");
        return;
    }
    char m[40], s[40];
    snprintf(m, sizeof m, "M%s", name);
    snprintf(s, sizeof s, "S%s", name);
    if (FM_IsPair()) {
        if (FMCtrl_ExistRegName(m) || FMCtrl_ExistRegName(s)) {
            invalid("The file exists already...");
            return;
        }
        const int first = FMCtrl_EmptyRegNo(0);
        if (first < 0 || FMCtrl_EmptyRegNo(first + 1) < 0) {
            full();
            return;
        }
        deleteFirst(m);
        deleteFirst(s);
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@StoreV3#%s,0,0", m);
        return;
    }
    if (FMCtrl_ExistRegName(m)) {
        invalid("The file exists already...");
        return;
    }
    if (FMCtrl_EmptyRegNo(0) < 0) {
        full();
        return;
    }
    deleteFirst(m);
    Net_SendCommandFormat(Proc == 0 ? "put Frame Mem@Edit@Freeze@StoreV3#%s,0,0" : "put Frame Mem@Edit@Freeze@StoreV3#%s,,0", m);
}

void storeDialog()
{
    snprintf(StoreText, sizeof StoreText, "image%03d", FMCtrl_GetDefaultImageNum());
    CreateWindow(WIN_KEYBOARD, "File Name", (MsgArg)StoreText, (MsgArg)&stored, 8, 0);
}

// The processor of a tally path after the prefix, 0 outside 1..2.
int procOf(const char* path, const char* prefix)
{
    const char* rest = tallyparse::after(path, prefix);
    int n = 0;
    return rest && tallyparse::number(rest, 10, &n) && (n == 1 || n == 2) ? n : 0;
}

void editTally(Kind k, const char* path, const char* v)
{
    const bool on = v[0] == 't';
    FreezeRecord* rec = records(k);
    int n;
    if ((n = procOf(path, k == FREEZE ? "Frame Mem@Edit@Freeze@Freeze Enable@PROC" : "Frame Mem@Edit@Composite@Edit Enable@PROC"))) {
        rec[n - 1].enable = on;
    } else if ((n = procOf(path, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC"))) {
        rec[n - 1].undo = on;
    } else {
        static const struct {
            const char* prefix;
            int state;
        } kStates[] = {{"Frame Mem@Edit@Freeze@Freeze@Frame@PROC", 1},
                       {"Frame Mem@Edit@Freeze@Freeze@Field@PROC", 2},
                       {"Frame Mem@Edit@Freeze@Freeze@Off@PROC", 0}};
        int state = -1;
        for (auto& s : kStates)
            if ((n = procOf(path, s.prefix))) {
                state = s.state;
                break;
            }
        if (state < 0) {
            if (k == FREEZE && !strcmp(path, "Frame Mem@Edit@Freeze@Mask Link")) {
                FreezeMaskLink = !strcmp(v, "true");
                bindButtons(k);
                bindKnobs(k);
            }
            return;
        }
        if (on)
            rec[n - 1].state = state;
        else if (rec[n - 1].state == state)
            rec[n - 1].state = 0;
    }
    buttonsRule(k);
}

int editCreate(Kind k, int flag)
{
    if (!flag)
        return 1;
    Select = FM_GetSelect();
    Proc = Select & 1;
    bindButtons(k);
    bindKnobs(k);
    return 0;
}

int editProc(Kind k, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx)
            editTally(k, (const char*)ax, (const char*)bx);
        break;
    case LMSG_BTNSEL:
        if (IsLocalPath(ax, k == FREEZE ? "Frame Memory@Edit@Freeze@Store" : "Frame Memory@Edit@Composite@Store"))
            storeDialog();
        break;
    case LMSG_KNOBCREATE: bindKnobs(k); break;
    case LMSG_FMPAIRCHANGE:
        bindButtons(k);
        buttonsRule(k);
        break;
    case LMSG_FMSELCHANGE:
        Select = (int)ax;
        Proc = Select & 1;
        NB_CreateBlank();
        BT_SetKnobAssign(-1);
        bindButtons(k);
        break;
    default: break;
    }
    return 0;
}

template <Kind K>
int createOf(int flag)
{
    return editCreate(K, flag);
}
template <Kind K>
int procOfKind(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    return editProc(K, type, ax, bx);
}

}  // namespace

ProcDef pc_fmem_edit_freeze = {procOfKind<FREEZE>, createOf<FREEZE>};
ProcDef pc_fmem_edit_composite = {procOfKind<COMPOSITE>, createOf<COMPOSITE>};
ProcDef pc_fmem_edit_composite_inputadj = {procOfKind<INPUTADJ>, createOf<INPUTADJ>};
