// Frame Memory / Edit / Freeze (first generation): freeze the input of a frame-memory
// processor, adjust the frozen picture and store it as a new still. The page binds the
// processor numbers into its buttons' and knobs' paths as the selection and pair mode change.
#include <cstdio>
#include <cstring>

#include "core/device.h"
#include "core/netlink.h"
#include "core/tally.h"
#include "core/tallyparse.h"
#include "draw/window.h"
#include "pages/fmem/fm1_pages.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/fm.h"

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

ButtonDef bt_fmem_edit_freeze[] = {
    FM1_PAIR_BUTTONS,
    BT_ROW(17, "Freeze\nEnable", nullptr, BTT_TOGGLE, BT_RECT(112, 272, 196, 337), BT_NORMAL, 0, 1, "LOCAL#*"),
    BT_BUTTON(18, "V/K Mode", nullptr, BTT_TOGGLE, BT_RECT(210, 272, 294, 337), "Frame Mem@Edit@Freeze@V/K Mode#*"),
    BT_ROW(33, "Video\nProcess", "@Video Process", BTT_TOGGLE, BT_RECT(112, 360, 196, 425), BT_NORMAL,
           fm1::nb_fmem_edit_freeze_vproc_vproc, 0, "LOCAL#*"),
    BT_BUTTON(34, "Unity", "@Video Process", BTT_EXECUTE, BT_RECT(210, 360, 294, 425), "LOCAL#*"),
    BT_ROW(35, "Box Mask", nullptr, BTT_TOGGLE, BT_RECT(308, 360, 392, 425), BT_NORMAL, fm1::nb_fmem_edit_freeze_boxmask, 0,
           "LOCAL#*"),
    BT_BUTTON(36, "Mask Link", nullptr, BTT_TOGGLE, BT_RECT(406, 360, 490, 425), "Frame Mem@Edit@Freeze@Mask Link#*"),
    BT_ROW(49, "Frame", "@Freeze", BTT_SELECT, BT_RECT(112, 448, 196, 513), BT_NORMAL, 0, 1, "LOCAL#true"),
    BT_ROW(50, "Field", "@Freeze", BTT_SELECT, BT_RECT(210, 448, 294, 513), BT_NORMAL, 0, 1, "LOCAL#true"),
    BT_BUTTON(51, "Off", "@Freeze", BTT_EXECUTE, BT_RECT(308, 448, 392, 513), "LOCAL#*"),
    BT_BUTTON(52, "Undo", "@Freeze", BTT_EXECUTE, BT_RECT(406, 448, 490, 513), "LOCAL#*"),
    BT_BUTTON(53, "Store", "@Freeze", BTT_EXECUTE, BT_RECT(504, 448, 588, 513), "LOCAL@Frame Memory@Edit@Freeze@Store#*"),
    BT_END,
};

namespace {

struct FreezeRecord {
    int state;  // 0 off, 1 frame, 2 field
    int enable;
    int undo;
};

int Select, Proc;
FreezeRecord Freeze[2];
int FreezeMaskLink;
char StoreText[40];

int procA() { return FM_IsPair() ? 1 : Proc + 1; }
int procQ() { return Proc + 1; }
int procMask() { return FreezeMaskLink ? 1 : procQ(); }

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

void bindButtons()
{
    bind(17, "Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", procA(), "*", true);
    bind(33, "Frame Mem@Edit@Freeze@Video Process@PROC%d", procQ(), "*", false);
    bind(34, "Frame Mem@Edit@Freeze@Video Process@Unity@PROC%d", procQ(), "*", false);
    bind(35, "Frame Mem@Edit@Freeze@Box Mask@PROC%d", procMask(), "*", false);
    bind(49, "Frame Mem@Edit@Freeze@Freeze@Frame@PROC%d", procA(), "true", true);
    bind(50, "Frame Mem@Edit@Freeze@Freeze@Field@PROC%d", procA(), "true", true);
    bind(51, "Frame Mem@Edit@Freeze@Freeze@Off@PROC%d", procA(), "*", false);
    bind(52, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC%d", procA(), "*", false);
}

void bindKnobs()
{
    static const char* const kVproc[] = {"Video Gain", "Y Gain", "C Gain", "Hue Delay", "Black Level"};
    static const char* const kMask[] = {"Top", "Left", "Right", "Bottom"};
    char path[160];
    const int owner = BT_GetKnobAssign();
    if (owner == 33)
        for (int k = 0; k < 5; ++k) {
            snprintf(path, sizeof path, "Frame Mem@Edit@Freeze@Video Process@%s@PROC%d", kVproc[k], procQ());
            NB_SetCommand(k + 1, path);
        }
    else if (owner == 35)
        for (int k = 0; k < 4; ++k) {
            snprintf(path, sizeof path, "Frame Mem@Edit@Freeze@Box Mask@%s@PROC%d", kMask[k], procMask());
            NB_SetCommand(k + 1, path);
        }
}

// The first own switcher's line codes 3 and 5 have no field freeze.
bool fieldAllowed()
{
    const int line = SYS_MySwrMax > 0 && DEV_MySwr[0] ? DEV_MySwr[0]->active_line : 0;
    return line != 3 && line != 5;
}

void buttonsRule()
{
    const FreezeRecord& r = Freeze[FM_IsPair() ? 0 : Proc];
    BT_SetDisable(49, !r.enable);
    BT_SetDisable(50, !(r.enable && fieldAllowed()));
    BT_SetDisable(51, !(r.enable && r.state != 0));
    BT_SetDisable(52, !(r.enable && r.undo));
    BT_SetDisable(53, !(r.enable && r.state != 0 && SYS_StoreFree >= (FM_IsPair() ? 2 : 1)));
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

void freezeTally(const char* path, const char* v)
{
    const bool on = v[0] == 't';
    int n;
    if ((n = procOf(path, "Frame Mem@Edit@Freeze@Freeze Enable@PROC"))) {
        Freeze[n - 1].enable = on;
    } else if ((n = procOf(path, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC"))) {
        Freeze[n - 1].undo = on;
    } else {
        static const struct {
            const char* prefix;
            int state;
        } kStates[] = {{"Frame Mem@Edit@Freeze@Freeze@Frame@PROC", 1},
                       {"Frame Mem@Edit@Freeze@Freeze@Field@PROC", 2},
                       {"Frame Mem@Edit@Freeze@Freeze@Off@PROC", 0}};
        for (auto& k : kStates)
            if ((n = procOf(path, k.prefix)))
                break;
        if (!n) {
            if (!strcmp(path, "Frame Mem@Edit@Freeze@Mask Link")) {
                FreezeMaskLink = !strcmp(v, "true");
                bindButtons();
                bindKnobs();
            }
            return;
        }
        for (auto& k : kStates)
            if (procOf(path, k.prefix)) {
                if (on)
                    Freeze[n - 1].state = k.state;
                else if (Freeze[n - 1].state == k.state)
                    Freeze[n - 1].state = 0;
            }
    }
    buttonsRule();
}

int freezeCreate(int flag)
{
    if (!flag)
        return 1;
    Select = FM_GetSelect();
    Proc = Select & 1;
    bindButtons();
    bindKnobs();
    return 0;
}

int freezeProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx)
            freezeTally((const char*)ax, (const char*)bx);
        break;
    case LMSG_BTNSEL:
        if (ax && !strcmp((const char*)ax, "LOCAL@Frame Memory@Edit@Freeze@Store"))
            storeDialog();
        break;
    case LMSG_KNOBCREATE: bindKnobs(); break;
    case LMSG_FMPAIRCHANGE:
        bindButtons();
        buttonsRule();
        break;
    case LMSG_FMSELCHANGE:
        Select = (int)ax;
        Proc = Select & 1;
        NB_CreateBlank();
        BT_SetKnobAssign(-1);
        bindButtons();
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_fmem_edit_freeze = {freezeProc, freezeCreate};
