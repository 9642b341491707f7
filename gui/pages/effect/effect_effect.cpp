// Effect > Effect 1-99 (Attribute, Lock, Copy/Merge, Move, Swap, Delete, Rename; 0x6221xxxx to
// 0x6227xxxx) and Effect > DEV/PBUS Effect 1-250 (Lock to Rename, 0x6262xxxx to 0x6267xxxx),
// with the Status page's row. One set of controllers serves both families: the single-list
// pages act on a block of registers in every region chosen in the selector, the two-list pages
// between two regions. Every operation is one "put"; the lists follow the register list cache.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/effect/effect_frame.h"
#include "pages/effect/effect_pages.h"
#include "pages/effect/effect_region.h"
#include "services/regcache.h"
#include "pages/file/file_inhibit.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/rows.h"

int EffectWOName = 0;
int EffectMP2AutoCorrect = 1;
int EffAttri_Knob = -1;
int EffAttri_TempDur = -1;

// ================================================================ tables

#define OP_RECT BT_RECT(112, 448, 196, 513)
#define REGION_BTN(page) \
    BT_BUTTON(1, "", nullptr, BTT_TAB, BT_RECT(100, 105, 200, 150), "LOCAL@Effect@" page "@Region#*")
#define DUAL_REGIONS(page)                                                                       \
    BT_BUTTON(1, "", nullptr, BTT_TAB, BT_RECT(100, 85, 200, 130), "LOCAL@Effect@" page "@Region 1#*"), \
        BT_BUTTON(2, "", nullptr, BTT_TAB, BT_RECT(420, 85, 520, 130), "LOCAL@Effect@" page "@Region 2#*")
#define WONAME(page) \
    BT_BUTTON(50, "W/o Name", page, BTT_TOGGLE, BT_RECT(210, 448, 294, 513), "LOCAL@Effect@" page "@W/o Name#*")
#define MP2(page)                                                                           \
    BT_BUTTON(52, "MP2 Auto\nCorrect", nullptr, BTT_TOGGLE, BT_RECT(406, 448, 490, 513), \
              "LOCAL@Effect@" page "@MP2 Auto Correct#*")
#define MERGE BT_BUTTON(51, "Merge", nullptr, BTT_EXECUTE, BT_RECT(308, 448, 392, 513), "LOCAL@Effect@Copy@Merge#*")

ButtonDef bt_effect_effect_attribute[] = {
    REGION_BTN("Attribute"),
    BT_BUTTON(49, "Effect\nDissolve", nullptr, BTT_TOGGLE, OP_RECT, "LOCAL@Effect@Attribute@Effect Dissolve#*"),
    BT_END,
};
ButtonDef bt_effect_effect_lock[] = {
    REGION_BTN("Lock"),
    BT_BUTTON(49, "Lock", nullptr, BTT_TOGGLE, OP_RECT, "LOCAL@Effect@Lock@Lock#*"),
    BT_END,
};
ButtonDef bt_effect_effect_delete[] = {
    REGION_BTN("Delete"),
    BT_BUTTON(49, "Delete", nullptr, BTT_EXECUTE, OP_RECT, "LOCAL@Effect@Delete@Delete#*"),
    BT_END,
};
ButtonDef bt_effect_effect_rename[] = {
    REGION_BTN("Rename"),
    BT_BUTTON(49, "Rename", nullptr, BTT_KEYBOARD, OP_RECT, "LOCAL@Effect@Rename@Rename#*"),
    BT_END,
};
ButtonDef bt_effect_effect_copy[] = {
    DUAL_REGIONS("Copy"),
    BT_BUTTON(49, "Copy", "Copy", BTT_EXECUTE, OP_RECT, "LOCAL@Effect@Copy@Copy#*"),
    WONAME("Copy"), MERGE,
    BT_END,
};
ButtonDef bt_effect_effect_copy1[] = {
    DUAL_REGIONS("Copy"),
    BT_BUTTON(49, "Copy", "Copy", BTT_EXECUTE, OP_RECT, "LOCAL@Effect@Copy@Copy#*"),
    WONAME("Copy"), MERGE, MP2("Copy"),
    BT_END,
};
ButtonDef bt_effect_effect_move[] = {
    DUAL_REGIONS("Move"),
    BT_BUTTON(49, "Move", nullptr, BTT_EXECUTE, OP_RECT, "LOCAL@Effect@Move@Move#*"),
    WONAME("Move"),
    BT_END,
};
ButtonDef bt_effect_effect_move1[] = {
    DUAL_REGIONS("Move"),
    BT_BUTTON(49, "Move", nullptr, BTT_EXECUTE, OP_RECT, "LOCAL@Effect@Move@Move#*"),
    WONAME("Move"), MP2("Move"),
    BT_END,
};
ButtonDef bt_effect_effect_swap[] = {
    DUAL_REGIONS("Swap"),
    BT_BUTTON(49, "Swap", nullptr, BTT_EXECUTE, OP_RECT, "LOCAL@Effect@Swap@Swap#*"),
    WONAME("Swap"),
    BT_END,
};
ButtonDef bt_effect_effect_swap1[] = {
    DUAL_REGIONS("Swap"),
    BT_BUTTON(49, "Swap", nullptr, BTT_EXECUTE, OP_RECT, "LOCAL@Effect@Swap@Swap#*"),
    WONAME("Swap"), MP2("Swap"),
    BT_END,
};
#undef OP_RECT
#undef REGION_BTN
#undef DUAL_REGIONS
#undef WONAME
#undef MP2
#undef MERGE

#define K(id, caption, max) NB_ROW(id, caption, NBF_INT, 1, max, "Panel@Common@Knob" #id, 7)
#define K0(id) "Panel@Common@Knob" #id
KnobDef nb_effect_effect_attribute[] = {
    NB_ROW(1, "Register", NBF_INT, 1, 99, K0(0), 7),
    NB_ROW(3, "Num", NBF_INT, 1, 99, K0(2), 7),
    NB_ROW(5, "Temp Dur", NBF_INT, 0, 999, K0(4), 2),
    NB_END,
};
KnobDef nb_effect_effect_attribute_dur[] = {
    NB_ROW(1, "Register", NBF_INT, 1, 99, K0(0), 7),
    NB_ROW(3, "Num", NBF_INT, 1, 99, K0(2), 7),
    NB_ROW(4, "Eff Diss\nDuration", NBF_INT, 1, 999, K0(3), 7),
    NB_ROW(5, "Temp Dur", NBF_INT, 0, 999, K0(4), 2),
    NB_END,
};
#define REG_NUM(max) \
    NB_ROW(1, "Register", NBF_INT, 1, max, K0(0), 7), NB_ROW(3, "Num", NBF_INT, 1, max, K0(2), 7), NB_END
#define FROM_TO(a, b, max)                                                                   \
    NB_ROW(1, a, NBF_INT, 1, max, K0(0), 7), NB_ROW(2, b, NBF_INT, 1, max, K0(1), 7),     \
        NB_ROW(3, "Num", NBF_INT, 1, max, K0(2), 7), NB_END
KnobDef nb_effect_effect_lock[] = {REG_NUM(99)};
KnobDef nb_effect_effect_delete[] = {REG_NUM(99)};
KnobDef nb_effect_effect_copy[] = {FROM_TO("From Reg", "To Reg", 99)};
KnobDef nb_effect_effect_move[] = {FROM_TO("From Reg", "To Reg", 99)};
KnobDef nb_effect_effect_swap[] = {FROM_TO("Left Reg", "Right Reg", 99)};
KnobDef nb_effect_effect_rename[] = {NB_ROW(1, "Register", NBF_INT, 1, 99, K0(0), 7), NB_END};
KnobDef nb_effect_dp_effect_lock[] = {REG_NUM(250)};
KnobDef nb_effect_dp_effect_delete[] = {REG_NUM(250)};
KnobDef nb_effect_dp_effect_copy[] = {FROM_TO("From Reg", "To Reg", 250)};
KnobDef nb_effect_dp_effect_move[] = {FROM_TO("From Reg", "To Reg", 250)};
KnobDef nb_effect_dp_effect_swap[] = {FROM_TO("Left Reg", "Right Reg", 250)};
KnobDef nb_effect_dp_effect_rename[] = {NB_ROW(1, "Register", NBF_INT, 1, 250, K0(0), 7), NB_END};
#undef REG_NUM
#undef FROM_TO
#undef K
#undef K0

// ================================================================ controllers

namespace {

enum Op { OP_ATTRIBUTE, OP_LOCK, OP_DELETE, OP_RENAME, OP_COPY, OP_MOVE, OP_SWAP };
const char* const kPageWord[] = {"Attribute", "Lock", "Delete", "Rename", "Copy", "Move", "Swap"};
// The daemon's menu word of the two-list operations (and of their MP2 Auto Correct paths).
const char* menuWord(int op) { return op == OP_COPY ? "Copy/Merge" : kPageWord[op]; }

EffectFamily& family(int ex) { return ex ? EffectExFam : EffectFam; }

bool isLocal(MsgArg ax, int op, const char* last)
{
    char want[64];
    snprintf(want, sizeof want, "LOCAL@Effect@%s@%s", kPageWord[op], last);
    return ax && strcmp((const char*)ax, want) == 0;
}

const char* trueFalse(bool b) { return b ? "true" : "false"; }

void sendListRead(int region) { Net_SendCommandFormat("read Effect@Effect@Attribute@List@%s", EffectRegion[region].cmd); }

// ---- single-list pages

void sendLock(EffectFamily& f)
{
    char mask[17];
    effect_bitmap(f, mask);
    const bool locked = strcmp(EffectC[f.ListSelC].state, "L") == 0;
    Net_SendCommandFormat("put Effect@Effect@Lock@Lock#%s,%d,%d,%s", mask, f.ListSelC + 1,
                          f.ListSelC + f.ListNum, trueFalse(!locked));
}

void sendDissolve(EffectFamily& f, bool toggle, int duration)
{
    char mask[17];
    effect_bitmap(f, mask);
    const bool on = EffectC[f.ListSelC].dissolve[0] != 0;
    Net_SendCommandFormat("put Effect@Effect@Attribute@Effect Dissolve#%s,%d,%d,%s,%d", mask,
                          f.ListSelC + 1, f.ListSelC + f.ListNum, trueFalse(toggle ? !on : on), duration);
}

void sendTempDurations(EffectFamily& f, int v)
{
    const int row = effect_selector_row(f);
    for (int i = 0; i < EFFECT_REGIONS; ++i)
        if (PaneRegion_IsSelected(row, EffectRegion[i].id))
            Net_SendCommandFormat("put Effect@Effect@Attribute@Temporary Duration@%s#%d", EffectRegion[i].cmd, v);
}

void tempDurationLine(const char* verb, int region)
{
    Net_SendCommandFormat("%s Effect@Effect@Attribute@Temporary Duration@%s", verb, EffectRegion[region].cmd);
}

void effattri_init(EffectFamily& f)
{
    const bool off = f.RegionC > 23;
    BT_SetDisable(49, off ? 1 : 0);
    LS_HeaderDisable(1, 3, off ? 1 : 0);
}

void effattri_buttons(EffectFamily& f)
{
    const int on = EffectC[f.ListSelC].dissolve[0] ? 1 : 0;
    SendDummyTally("LOCAL@Effect@Attribute@Effect Dissolve", trueFalse(on));
    if (on == EffAttri_Knob)
        return;
    NB_Create(on ? nb_effect_effect_attribute_dur : nb_effect_effect_attribute, "");
    NB_SetVar(1, f.ListSelC + 1);
    NB_SetVar(3, f.ListNum);
    NB_SetVar(4, EffectC[f.ListSelC].duration);
    if (EffAttri_TempDur >= 0)
        NB_SetVar(5, EffAttri_TempDur);
    EffAttri_Knob = on;
}

void efflock_buttons(EffectFamily& f)
{
    SendDummyTally("LOCAL@Effect@Lock@Lock", trueFalse(strcmp(EffectC[f.ListSelC].state, "L") == 0));
}

// The state buttons of a single-list page after a block or list change.
void singleButtons(EffectFamily& f, int op)
{
    if (op == OP_ATTRIBUTE)
        effattri_buttons(f);
    else if (op == OP_LOCK)
        efflock_buttons(f);
}

int deleteYes(MsgArg arg)
{
    EffectFamily& f = *(EffectFamily*)arg;
    char mask[17];
    effect_bitmap(f, mask);
    Net_SendCommandFormat("put Effect@Effect@Delete@Delete#%s,%d,%d", mask, f.ListSelC + 1, f.ListSelC + f.ListNum);
    return 0;
}

EffectFamily* gRenameFamily = &EffectFam;
char gRenamePreset[12];

void renameOk(const char* text)
{
    EffectFamily& f = *gRenameFamily;
    char mask[17];
    effect_bitmap(f, mask);
    effect_send_rename(mask, f.ListSelC + 1, text);
}

int singleCreate(int ex, int op, int on)
{
    EffectFamily& f = family(ex);
    if (!on) {
        Register_StatusReport(0);
        if (op == OP_ATTRIBUTE)
            tempDurationLine("remove", f.RegionC);
        return 0;
    }
    Effect_Detail_Draw = 0;
    effect_single_init(f);
    if (op == OP_ATTRIBUTE)
        effattri_init(f);
    Register_StatusReport(1);
    sendListRead(f.RegionC);
    if (op == OP_ATTRIBUTE)
        tempDurationLine("add", f.RegionC);
    if (op == OP_RENAME) {
        NB_SetVar(1, f.ListSelC + 1);
        LS_SetNowLine(1, f.ListSelC);
        return 0;
    }
    effect_single_open_blocks(f);
    if (op != OP_ATTRIBUTE) {
        NB_SetVar(1, f.ListSelC + 1);
        NB_SetVar(3, f.ListNum);
    } else {
        EffAttri_Knob = -1;
        EffAttri_TempDur = -1;
    }
    singleButtons(f, op);
    return 0;
}

int singleProc(int ex, int op, int type, MsgArg ax, MsgArg bx, MsgArg cx)
{
    EffectFamily& f = family(ex);
    switch (type) {
    case MSG_TICK:
        if (Effect_Detail_Draw) {
            Effect_Detail_Draw = 0;
            effect_region_detail_draw(f, f.ListSelC, EffectC);
        }
        return 0;
    case LMSG_LISTSEL:
        if (ax != 1)
            return 0;
        if (op == OP_RENAME) {
            if (bx >= 0 && bx < f.regs) {
                f.ListSelC = (int)bx;
                NB_SetVar(1, f.ListSelC + 1);
                Effect_Detail_Draw = 1;
            }
            return 0;
        }
        effect_single_list_sel(f, (int)bx);
        singleButtons(f, op);
        return 0;
    case LMSG_KNOBVAR:
        if (ax == 1 && op == OP_RENAME) {
            if (bx - 1 >= 0 && bx - 1 < f.regs) {
                f.ListSelC = (int)bx - 1;
                LS_SetNowLine(1, f.ListSelC);
                Effect_Detail_Draw = 1;
            }
        } else if (ax == 1) {
            effect_single_knob_list(f, (int)bx);
            singleButtons(f, op);
        } else if (ax == 3 && op != OP_RENAME) {
            effect_single_knob_num(f, (int)bx);
            singleButtons(f, op);
        } else if (ax == 4 && op == OP_ATTRIBUTE && bx < 1000) {
            sendDissolve(f, false, (int)bx);
        } else if (ax == 5 && op == OP_ATTRIBUTE) {
            sendTempDurations(f, (int)bx);
        }
        return 0;
    case LMSG_LISTFLASH:
        if (ax == 1 && op != OP_RENAME) {
            effect_single_list_all(f);
            singleButtons(f, op);
        }
        return 0;
    case LMSG_BTNSEL:
        if (isLocal(ax, op, "Region")) {
            f.PaneIDC = PaneRegion_Create(effect_selector_row(f), 0);
        } else if (op == OP_ATTRIBUTE && isLocal(ax, op, "Effect Dissolve")) {
            sendDissolve(f, true, EffectC[f.ListSelC].duration);
        } else if (op == OP_LOCK && isLocal(ax, op, "Lock")) {
            sendLock(f);
        } else if (op == OP_DELETE && isLocal(ax, op, "Delete")) {
            CreateWindow(WIN_MBOXYESNO, ex ? "Effect 1-250 Delete" : "Effect 1-99 Delete", 1,
                         (MsgArg) "This operation will cause the data to be\ndeleted.\n\nContinue?",
                         (MsgArg)&deleteYes, (MsgArg)&f);
        } else if (op == OP_RENAME && isLocal(ax, op, "Rename")) {
            gRenameFamily = &f;
            qlx_strncpy(gRenamePreset, EffectC[f.ListSelC].name, 9);
            CreateWindow(WIN_KEYBOARD, "Name", (MsgArg)gRenamePreset, (MsgArg)&renameOk, 8, 0);
        }
        return 0;
    case LMSG_PANEQUIT:
        if (ax != f.PaneIDC || !f.PaneIDC)
            return 0;
        f.PaneIDC = 0;
        if (op == OP_ATTRIBUTE)
            tempDurationLine("remove", f.RegionC);
        effect_single_init(f);
        if (op == OP_ATTRIBUTE)
            effattri_init(f);
        sendListRead(f.RegionC);
        if (op == OP_ATTRIBUTE) {
            tempDurationLine("add", f.RegionC);
            NB_InvalidVar(5);
            EffAttri_TempDur = -1;
        }
        singleButtons(f, op);
        return 0;
    case LMSG_REGISTER:
        if (ax == 0 && effect_single_list_tly(f, (int)bx, (int)cx))
            singleButtons(f, op);
        return 0;
    case MSG_TALLY: {
        static const char kTemp[] = "Effect@Effect@Attribute@Temporary Duration@";
        const char* path = (const char*)ax;
        if (op != OP_ATTRIBUTE || !path || !bx || strncmp(path, kTemp, sizeof kTemp - 1) != 0)
            return 0;
        const char* word = path + sizeof kTemp - 1;
        if (strcmp(word, EffectRegion[f.RegionC].cmd) != 0)
            return 0;
        const int v = atoi((const char*)bx);
        if (EffAttri_TempDur == -1)
            NB_SetVar(5, v);
        EffAttri_TempDur = v;
        return 0;
    }
    default: return 0;
    }
}

// ---- two-list pages

ButtonDef* dualButtons(int ex, int op)
{
    if (ex)
        return op == OP_COPY ? bt_effect_effect_copy : op == OP_MOVE ? bt_effect_effect_move : bt_effect_effect_swap;
    return op == OP_COPY ? bt_effect_effect_copy1 : op == OP_MOVE ? bt_effect_effect_move1 : bt_effect_effect_swap1;
}

void dualLamps(EffectFamily& f, int op)
{
    char path[48];
    snprintf(path, sizeof path, "LOCAL@Effect@%s@W/o Name", kPageWord[op]);
    SendDummyTally(path, trueFalse(EffectWOName));
    if (op == OP_COPY)
        BT_SetDisable(51, f.ListNum > 1 ? 1 : 0);
}

void eff_sub_region_check(EffectFamily& f)
{
    if (f.ex)
        return;
    const bool a = f.RegionA >= 4 && f.RegionA <= 7, b = f.RegionB >= 4 && f.RegionB <= 7;
    BT_SetDisable(52, a != b ? 0 : 1);
}

void sendDualOp(EffectFamily& f, int op, bool merge)
{
    const char* a = EffectRegion[f.RegionA].cmd;
    const char* b = EffectRegion[f.RegionB].cmd;
    if (merge) {
        Net_SendCommandFormat("put Effect@Effect@Copy/Merge@Merge#%s,%d,%s,%d", a, f.ListSelA + 1, b, f.ListSelB + 1);
        return;
    }
    Net_SendCommandFormat("put Effect@Effect@%s@%s#%s,%d,%d,%s,%d,%s", menuWord(op), kPageWord[op], a,
                          f.ListSelA + 1, f.ListSelA + f.ListNum, b, f.ListSelB + 1, trueFalse(EffectWOName));
}

int dualCreate(int ex, int op, int on)
{
    EffectFamily& f = family(ex);
    if (!on) {
        Register_StatusReport(0);
        if (!ex)
            Net_SendCommandFormat("remove Effect@Effect@%s@MP2 Auto Correct", menuWord(op));
        return 0;
    }
    BT_Create(dualButtons(ex, op), 0);
    if (!ex)
        Net_SendCommandFormat("add Effect@Effect@%s@MP2 Auto Correct", menuWord(op));
    effect_region2_check(f);
    effect_dual_init(f);
    Register_StatusReport(1);
    effect_send_dual_reads(f);
    effect_dual_open_blocks(f);
    NB_SetVar(1, f.ListSelA + 1);
    NB_SetVar(2, f.ListSelB + 1);
    NB_SetVar(3, f.ListNum);
    if (ex) {
        LS_SetHeadStr(1, 3, "");
        LS_SetHeadStr(2, 3, "");
    }
    dualLamps(f, op);
    if (SDL_Surface* arrow = op == OP_SWAP ? G_ryouya : G_migiya)
        TDL_Put(385, 250, arrow);
    eff_sub_region_check(f);
    return 0;
}

int dualProc(int ex, int op, int type, MsgArg ax, MsgArg bx, MsgArg cx)
{
    EffectFamily& f = family(ex);
    switch (type) {
    case LMSG_LISTSEL:
        if (ax == 1)
            effect_dual_list1_sel(f, (int)bx);
        else if (ax == 2)
            effect_dual_list2_sel(f, (int)bx);
        else
            return 0;
        dualLamps(f, op);
        eff_sub_region_check(f);
        return 0;
    case LMSG_KNOBVAR:
        if (ax == 1)
            effect_dual_knob_list1(f, (int)bx);
        else if (ax == 2)
            effect_dual_knob_list2(f, (int)bx);
        else if (ax == 3)
            effect_dual_knob_num(f, (int)bx);
        else
            return 0;
        dualLamps(f, op);
        eff_sub_region_check(f);
        return 0;
    case LMSG_LISTFLASH:
        if (ax == 1 || ax == 2) {
            effect_dual_list_all(f, (int)ax);
            dualLamps(f, op);
        }
        return 0;
    case LMSG_BTNSEL:
        if (isLocal(ax, op, "Region 1")) {
            f.PaneIDA = PaneRegion_Create(effect_selector_row(f), 1);
        } else if (isLocal(ax, op, "Region 2")) {
            f.PaneIDB = PaneRegion_Create(effect_selector_row(f), 1);
        } else if (isLocal(ax, op, "W/o Name")) {
            EffectWOName = !EffectWOName;
            dualLamps(f, op);
        } else if (isLocal(ax, op, kPageWord[op])) {
            sendDualOp(f, op, false);
        } else if (op == OP_COPY && isLocal(ax, op, "Merge")) {
            sendDualOp(f, op, true);
        } else if (!ex && isLocal(ax, op, "MP2 Auto Correct")) {
            EffectMP2AutoCorrect = !EffectMP2AutoCorrect;
            Net_SendCommandFormat("put Effect@Effect@%s@MP2 Auto Correct#%s", menuWord(op),
                                  trueFalse(EffectMP2AutoCorrect));
        }
        return 0;
    case LMSG_PANEQUIT: {
        const int list = ax && ax == f.PaneIDA ? 1 : ax && ax == f.PaneIDB ? 2 : 0;
        if (!list)
            return 0;
        (list == 1 ? f.PaneIDA : f.PaneIDB) = 0;
        if (bx)
            effect_region_change(f, list, (int)bx);
        eff_sub_region_check(f);
        return 0;
    }
    case LMSG_REGISTER:
        if (ax == 0)
            effect_dual_list_tly(f, (int)bx, (int)cx);
        return 0;
    case MSG_TALLY: {
        char want[64];
        snprintf(want, sizeof want, "Effect@Effect@%s@MP2 Auto Correct", menuWord(op));
        if (ex || !ax || !bx || strcmp((const char*)ax, want) != 0)
            return 0;
        EffectMP2AutoCorrect = ((const char*)bx)[0] == 't' ? 1 : 0;
        char lamp[64];
        snprintf(lamp, sizeof lamp, "LOCAL@Effect@%s@MP2 Auto Correct", kPageWord[op]);
        SendDummyTally(lamp, trueFalse(EffectMP2AutoCorrect));
        return 0;
    }
    default: return 0;
    }
}

template <int Ex, int Op>
int pageProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    return Op >= OP_COPY ? dualProc(Ex, Op, type, ax, bx, cx) : singleProc(Ex, Op, type, ax, bx, cx);
}
template <int Ex, int Op>
int pageCreate(int on)
{
    return Op >= OP_COPY ? dualCreate(Ex, Op, on) : singleCreate(Ex, Op, on);
}
#define PROC(Ex, Op) ProcDef{pageProc<Ex, Op>, pageCreate<Ex, Op>}

}  // namespace

ProcDef pc_effect_effect_attribute = PROC(0, OP_ATTRIBUTE), pc_effect_effect_lock = PROC(0, OP_LOCK),
        pc_effect_effect_copy = PROC(0, OP_COPY), pc_effect_effect_move = PROC(0, OP_MOVE),
        pc_effect_effect_swap = PROC(0, OP_SWAP), pc_effect_effect_delete = PROC(0, OP_DELETE),
        pc_effect_effect_rename = PROC(0, OP_RENAME);
ProcDef pc_effect_dp_effect_lock = PROC(1, OP_LOCK), pc_effect_dp_effect_copy = PROC(1, OP_COPY),
        pc_effect_dp_effect_move = PROC(1, OP_MOVE), pc_effect_dp_effect_swap = PROC(1, OP_SWAP),
        pc_effect_dp_effect_delete = PROC(1, OP_DELETE), pc_effect_dp_effect_rename = PROC(1, OP_RENAME);
#undef PROC

// ================================================================ page rows

#define E99(id, tab, name, ls, bt, nb, pc)                                                         \
    PAGE_ROW(id, PAGE_NAMES("Effect", "Effect 1-99", name),                                        \
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_effect, 2),          \
                        PAGE_SLOT(OBJ_HF, hf_effect_effect, tab), PAGE_SLOT(OBJ_BT, bt, 0),         \
                        PAGE_SLOT(OBJ_LS, ls, 0), PAGE_SLOT(OBJ_NB, nb, 0), PAGE_SLOT(OBJ_PC, &pc, 0)))
#define E250(id, tab, name, ls, bt, nb, pc)                                                        \
    PAGE_ROW(id, PAGE_NAMES("Effect", "DEV/PBUS Effect 1-250", name),                              \
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_effect, 6),          \
                        PAGE_SLOT(OBJ_HF, hf_effect_dp_effect, tab), PAGE_SLOT(OBJ_BT, bt, 0),      \
                        PAGE_SLOT(OBJ_LS, ls, 0), PAGE_SLOT(OBJ_NB, nb, 0), PAGE_SLOT(OBJ_PC, &pc, 0)))

const PageRecord PageRows_Effect[] = {
    PAGE_ROW(0x62000000, PAGE_NAMES("Effect", "Status"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_effect, 0),
                        PAGE_SLOT(OBJ_BT, bt_effect_status, 0), PAGE_SLOT(OBJ_NB, nb_effect_status, 0),
                        PAGE_SLOT(OBJ_PC, &pc_effect_status, 0))),
    PAGE_ROW(0x62200000, PAGE_NAMES("Effect", "Effect 1-99"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_effect, 2),
                        PAGE_SLOT(OBJ_HF, hf_effect_effect, 0), PAGE_SLOT(OBJ_PC, &pc_file_bkgdfiletransfer, 0))),
    E99(0x62210000, 1, "Attribute", ls_effect_effect_single, bt_effect_effect_attribute,
        nb_effect_effect_attribute, pc_effect_effect_attribute),
    E99(0x62220000, 2, "Lock", ls_effect_effect_single, bt_effect_effect_lock, nb_effect_effect_lock,
        pc_effect_effect_lock),
    E99(0x62230000, 3, "Copy/Merge", ls_effect_effect_dual, bt_effect_effect_copy, nb_effect_effect_copy,
        pc_effect_effect_copy),
    E99(0x62240000, 4, "Move", ls_effect_effect_dual, bt_effect_effect_move, nb_effect_effect_move,
        pc_effect_effect_move),
    E99(0x62250000, 5, "Swap", ls_effect_effect_dual, bt_effect_effect_swap, nb_effect_effect_swap,
        pc_effect_effect_swap),
    E99(0x62260000, 6, "Delete", ls_effect_effect_single, bt_effect_effect_delete, nb_effect_effect_delete,
        pc_effect_effect_delete),
    E99(0x62270000, 7, "Rename", ls_effect_effect_rename, bt_effect_effect_rename, nb_effect_effect_rename,
        pc_effect_effect_rename),
    PAGE_ROW(0x62600000, PAGE_NAMES("Effect", "DEV/PBUS Effect 1-250"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_effect, 6),
                        PAGE_SLOT(OBJ_HF, hf_effect_dp_effect, 0), PAGE_SLOT(OBJ_PC, &pc_file_bkgdfiletransfer, 0))),
    E250(0x62620000, 2, "Lock", ls_effect_effect_single, bt_effect_effect_lock, nb_effect_dp_effect_lock,
         pc_effect_dp_effect_lock),
    E250(0x62630000, 3, "Copy/Merge", ls_effect_effect_dual, bt_effect_effect_copy, nb_effect_dp_effect_copy,
         pc_effect_dp_effect_copy),
    E250(0x62640000, 4, "Move", ls_effect_effect_dual, bt_effect_effect_move, nb_effect_dp_effect_move,
         pc_effect_dp_effect_move),
    E250(0x62650000, 5, "Swap", ls_effect_effect_dual, bt_effect_effect_swap, nb_effect_dp_effect_swap,
         pc_effect_dp_effect_swap),
    E250(0x62660000, 6, "Delete", ls_effect_effect_single, bt_effect_effect_delete, nb_effect_dp_effect_delete,
         pc_effect_dp_effect_delete),
    E250(0x62670000, 7, "Rename", ls_effect_effect_rename, bt_effect_effect_rename, nb_effect_dp_effect_rename,
         pc_effect_dp_effect_rename),
    PAGE_ROWS_END,
};
#undef E99
#undef E250
