// The Misc Transition page: the background, Sub, key and FTB rates of every bank in one table.
// The rate buttons only take the knob column; the page rebinds its knobs to the rate paths of
// the owning button, so that a knob sends its rate straight to the daemon.
#include "pages/opsetup/misc_transition.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/globals.h"
#include "pages/opsetup/opsetup_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

char Misc_TransRateTbl[4][11][12];
char Misc_TransRateFtb[4];
int SYS_KeyTransitionOLD[4];

namespace {
// Path names of the rows and the names the table shows.
const char* const (&kShown)[ME_BANKS] = MeBankWords;
// Cell widths of columns 0 to 10.
const int kWidth[11] = {7, 3, 3, 11, 3, 11, 3, 11, 3, 11, 3};
const char kFtbPath[] = "PGM/PST@Misc@Transition@FTB@Transition Rate";

enum Cell { C_TRANS = 1, C_SUB = 2 };
int keyOnCell(int key) { return 3 + 2 * key; }

void transPath(char* out, size_t size, int bank, bool sub)
{
    snprintf(out, size, "%s%s@Misc@Transition@Transition Type@Mix@Transition Rate", MeBankNames[bank], sub ? " SUB" : "");
}
void keyPath(char* out, size_t size, int bank, int key, bool off)
{
    snprintf(out, size, "%s@Key%d@Transition@%s Transition Type@Mix@Transition Rate", MeBankNames[bank], key + 1,
             off ? "OFF" : "ON");
}

int* keyTransitionFlags()
{
    static int flags[4];
    flags[0] = SYS_KeyTransitionME1;
    flags[1] = SYS_KeyTransitionME2;
    flags[2] = SYS_KeyTransitionME3;
    flags[3] = SYS_KeyTransitionPP;
    return flags;
}
bool anyIndependent(const int* f) { return f[0] || f[1] || f[2] || f[3]; }
// isMP2SettingME numbers PGM/PST 0 and M/E-1 to M/E-3 1 to 3.
bool mp2(int bank) { return isMP2SettingME(bank == 3 ? 0 : bank + 1) == 1; }

void clipSubscriptions(const char* verb)
{
    for (int b = 0; b < 4; ++b) {
        Net_SendCommandFormat("%s %s@Misc@Transition@Clip Transition Type", verb, MeBankNames[b]);
        Net_SendCommandFormat("%s %s SUB@Misc@Transition@Clip Transition Type", verb, MeBankNames[b]);
    }
}

void rateSubscriptions(const char* verb)
{
    char path[128];
    auto send = [&](const char* p) { Net_SendCommandFormat("%s %s", verb, p); };
    for (int b = 0; b < 3; ++b) {
        transPath(path, sizeof path, b, false);
        send(path);
        transPath(path, sizeof path, b, true);
        send(path);
    }
    for (int b = 0; b < 3; ++b)
        for (int k = 0; k < 4; ++k)
            for (bool off : {false, true}) {
                keyPath(path, sizeof path, b, k, off);
                send(path);
            }
    transPath(path, sizeof path, 3, false);
    send(path);
    transPath(path, sizeof path, 3, true);
    send(path);
    send(kFtbPath);
    for (int k = 0; k < 4; ++k)
        for (bool off : {false, true}) {
            keyPath(path, sizeof path, 3, k, off);
            send(path);
        }
}

void setCell(char* cell, int width, const char* value)
{
    if (!value || !value[0])
        value = " ";
    snprintf(cell, (size_t)width + 1, "%.*s", width, value);
}

void writeLists()
{
    LS_SetNData(1, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 11; ++c)
            LS_SetData(1, c, r, Misc_TransRateTbl[r][c]);
    LS_RedrawData(1);
    LS_SetNData(2, 1);
    LS_SetData(2, 0, 0, Misc_TransRateFtb);
    LS_RedrawData(2);
}

void statusInit()
{
    for (int r = 0; r < 4; ++r) {
        setCell(Misc_TransRateTbl[r][0], kWidth[0], kShown[r]);
        for (int c = 1; c < 11; ++c)
            setCell(Misc_TransRateTbl[r][c], kWidth[c], " ");
    }
    setCell(Misc_TransRateFtb, 3, " ");
}

const int kOffButton[4] = {19, 22, 35, 38};
const int kKeyButton[4] = {18, 21, 34, 37};
const int kTransButton[4] = {17, 20, 33, 36};
const int kSubButton[4] = {50, 51, 52, 53};

void initDisplay()
{
    if (isMP2Setting()) {
        LS_SetHeadStr(1, 2, "Sub");
        for (int b = 0; b < 4; ++b)
            BT_SetCutoff(kSubButton[b], mp2(b) ? 0 : 1);
    } else {
        LS_SetHeadStr(1, 2, "");
    }
    const int* f = SYS_KeyTransitionOLD;
    static const char* const kOn[8] = {"K1(On)", "K1(Off)", "K2(On)", "K2(Off)",
                                       "K3(On)", "K3(Off)", "K4(On)", "K4(Off)"};
    static const char* const kOne[8] = {"K1", "", "K2", "", "K3", "", "K4", ""};
    const bool any = anyIndependent(f);
    for (int c = 0; c < 8; ++c)
        LS_SetHeadStr(1, 3 + c, any ? kOn[c] : kOne[c]);
    for (int b = 0; b < 4; ++b) {
        const bool own = any && f[b];
        BT_SetCaption(kKeyButton[b], own ? (b == 3 ? "DSK (On)" : "Key (On)") : (b == 3 ? "DSK" : "Key"));
        BT_SetCutoff(kOffButton[b], own ? 0 : 1);
    }
}

// Row of a rate path, -1 for none.
int rowOf(const char* path)
{
    for (int b = 0; b < 4; ++b) {
        char a[24], s[24];
        snprintf(a, sizeof a, "%s@", MeBankNames[b]);
        snprintf(s, sizeof s, "%s SUB@", MeBankNames[b]);
        if (strstr(path, a) || strstr(path, s))
            return b;
    }
    return -1;
}

// The cell of a rate path: column 1 to 10, 11 the FTB cell, -1 none.
int cellOf(const char* path)
{
    if (strstr(path, "@FTB"))
        return strcmp(path, kFtbPath) == 0 ? 11 : -1;
    if (strstr(path, "@Misc")) {
        if (!strstr(path, "@Transition@Transition Type@") || !strstr(path, "@Transition Rate"))
            return -1;
        return strstr(path, "SUB@Misc") ? C_SUB : C_TRANS;
    }
    for (int k = 0; k < 4; ++k) {
        char key[8];
        snprintf(key, sizeof key, "@Key%d", k + 1);
        if (!strstr(path, key))
            continue;
        if (!strstr(path, "@Transition") || !strstr(path, "Transition Type@") || !strstr(path, "@Transition Rate"))
            return -1;
        return keyOnCell(k) + (strstr(path, "@OFF Transition Type") ? 1 : 0);
    }
    return -1;
}

void rateTally(const char* path, const char* value)
{
    const int row = rowOf(path);
    if (row < 0)
        return;
    const int cell = cellOf(path);
    if (cell < 0)
        return;
    const int* now = keyTransitionFlags();
    if (memcmp(now, SYS_KeyTransitionOLD, sizeof SYS_KeyTransitionOLD) != 0) {
        memcpy(SYS_KeyTransitionOLD, now, sizeof SYS_KeyTransitionOLD);
        initDisplay();
    }
    const int* f = SYS_KeyTransitionOLD;
    if (cell == 11) {
        setCell(Misc_TransRateFtb, 3, value);
    } else if (cell == C_SUB) {
        setCell(Misc_TransRateTbl[row][cell], 3, mp2(row) ? value : " ");
    } else if (cell == C_TRANS) {
        setCell(Misc_TransRateTbl[row][cell], 3, value);
    } else if ((cell - 3) % 2 == 0) {
        if (!anyIndependent(f) || f[row]) {
            setCell(Misc_TransRateTbl[row][cell], 11, value);
        } else {
            // Beside a bank with separate on and off rates, one rate a key stands right-aligned.
            char shown[12];
            snprintf(shown, sizeof shown, "%9.9s", value);
            setCell(Misc_TransRateTbl[row][cell], 11, shown);
        }
    } else {
        setCell(Misc_TransRateTbl[row][cell], 3, f[row] ? value : " ");
    }
    writeLists();
}

// 1 when the path is one of the eight clip transition paths (the button greyed or not).
bool clipTally(const char* path, const char* value)
{
    for (int b = 0; b < 4; ++b)
        for (int s = 0; s < 2; ++s) {
            char want[64];
            snprintf(want, sizeof want, "%s%s@Misc@Transition@Clip Transition Type", MeBankNames[b], s ? " SUB" : "");
            if (strcmp(path, want) == 0) {
                BT_SetDisable(s ? kSubButton[b] : kTransButton[b], value[0] == 'O' ? 0 : 1);
                return true;
            }
        }
    return false;
}

void knobCreate(int owner)
{
    char path[128];
    for (int b = 0; b < 4; ++b) {
        const int base = kTransButton[b];
        if (owner == base) {
            transPath(path, sizeof path, b, false);
            NB_SetCommand_NoAdd(1, path);
        } else if (owner == base + 1 || owner == base + 2) {
            for (int k = 0; k < 4; ++k) {
                keyPath(path, sizeof path, b, k, owner == base + 2);
                NB_SetCommand_NoAdd(1 + k, path);
            }
        } else if (owner == kSubButton[b]) {
            transPath(path, sizeof path, b, true);
            NB_SetCommand_NoAdd(1, path);
        }
    }
    if (owner == 49)
        NB_SetCommand_NoAdd(1, kFtbPath);
}

int pc_misc_transition_create(int on)
{
    if (!on) {
        rateSubscriptions("remove");
        clipSubscriptions("remove");
        return 1;
    }
    clipSubscriptions("add");
    rateSubscriptions("add");
    statusInit();
    if (isMP2Setting())
        BT_Create(bt_misc_transition_mp2, 0);
    memcpy(SYS_KeyTransitionOLD, keyTransitionFlags(), sizeof SYS_KeyTransitionOLD);
    initDisplay();
    writeLists();
    knobCreate(Page_GetKnobAssign());
    return 0;
}

int pc_misc_transition_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TALLY && ax && bx) {
        char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
        qlx_strncpy(path, (const char*)ax, sizeof path);
        qlx_strncpy(value, (const char*)bx, sizeof value);
        if (!clipTally(path, value))
            rateTally(path, value);
    } else if (type == LMSG_KNOBCREATE) {
        knobCreate((int)ax);
    }
    return 0;
}

// ---- knob tables: every rate knob waits on "LOCAL" until the page binds it.
#define ONE_RATE {NB_ROW(0x01, "Transition\nRate", NBF_INT, 0, 999, "LOCAL", 0), NB_END}
#define KEY_RATES                                                                   \
    {                                                                               \
        NB_ROW(0x01, "Key1\nTrans Rate", NBF_INT, 0, 999, "LOCAL", 0),              \
            NB_ROW(0x02, "Key2\nTrans Rate", NBF_INT, 0, 999, "LOCAL", 0),          \
            NB_ROW(0x03, "Key3\nTrans Rate", NBF_INT, 0, 999, "LOCAL", 0),          \
            NB_ROW(0x04, "Key4\nTrans Rate", NBF_INT, 0, 999, "LOCAL", 0), NB_END,  \
    }
#define BANK_KNOBS(b)                                         \
    KnobDef nb_##b##_misc_trans_trans[] = ONE_RATE;           \
    KnobDef nb_##b##_key_trans_ontrans_all[] = KEY_RATES;     \
    KnobDef nb_##b##_key_trans_offtrans_all[] = KEY_RATES;    \
    KnobDef nb_##b##_sub_misc_trans_trans[] = ONE_RATE;
BANK_KNOBS(me1)
BANK_KNOBS(me2)
BANK_KNOBS(me3)
BANK_KNOBS(pp)
KnobDef nb_misc_transition_ftb[] = ONE_RATE;
#undef BANK_KNOBS
#undef KEY_RATES
#undef ONE_RATE
}  // namespace

#define RATE(id, caption, group, knob, x, y) \
    BT_ROW(id, caption, group, BTT_KNOB_TARGET, BT_RECT(x, y, x + 84, y + 65), BT_NORMAL, knob, 0, nullptr)
#define BANK_ROW(b, first, group, key, x, y)                                       \
    RATE(first, "Transition", group, nb_##b##_misc_trans_trans, x, y),              \
        RATE(first + 1, key, group, nb_##b##_key_trans_ontrans_all, x + 98, y),     \
        RATE(first + 2, key " (Off)", group, nb_##b##_key_trans_offtrans_all, x + 196, y)
#define RATE_ROWS                                                                  \
    BANK_ROW(me1, 17, "M/E-1 Transition Rate", "Key", 112, 272),                  \
        BANK_ROW(me2, 20, "M/E-2 Transition Rate", "Key", 406, 272),              \
        BANK_ROW(me3, 33, "M/E-3 Transition Rate", "Key", 112, 360),              \
        BANK_ROW(pp, 36, "P/P Transition Rate", "DSK", 406, 360),                 \
        RATE(49, "FTB", nullptr, nb_misc_transition_ftb, 112, 448)
ButtonDef bt_misc_transition[] = {RATE_ROWS, BT_END};
ButtonDef bt_misc_transition_mp2[] = {
    RATE_ROWS,
    RATE(50, "M/E-1", "Multi Program 2 Sub", nb_me1_sub_misc_trans_trans, 210, 448),
    RATE(51, "M/E-2", "Multi Program 2 Sub", nb_me2_sub_misc_trans_trans, 308, 448),
    RATE(52, "M/E-3", "Multi Program 2 Sub", nb_me3_sub_misc_trans_trans, 406, 448),
    RATE(53, "P/P", "Multi Program 2 Sub", nb_pp_sub_misc_trans_trans, 504, 448),
    BT_END,
};
#undef RATE_ROWS
#undef BANK_ROW
#undef RATE

ListDef ls_misc_transition[] = {
    LS_ROW(1, 11, 4, 100, 76, LS_COLS("Bank", "Trans", "", "", "", "", "", "", "", "", ""),
           LS_COLS(68, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_ROW(2, 1, 1, 100, 195, LS_COLS("FTB"), LS_COLS(68), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

ProcDef pc_misc_transition = {pc_misc_transition_proc, pc_misc_transition_create};

void MiscTransition_ResetState()
{
    memset(Misc_TransRateTbl, 0, sizeof Misc_TransRateTbl);
    memset(Misc_TransRateFtb, 0, sizeof Misc_TransRateFtb);
    memset(SYS_KeyTransitionOLD, 0, sizeof SYS_KeyTransitionOLD);
}

const PageRecord PageRows_MiscTransition[] = {
    PAGE_ROW(0x32310000, PAGE_NAMES("Misc", "Transition"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_misc, 3),
                        PAGE_SLOT(OBJ_BT, bt_misc_transition, 0), PAGE_SLOT(OBJ_LS, ls_misc_transition, 0),
                        PAGE_SLOT(OBJ_NB, nb_non, 0), PAGE_SLOT(OBJ_PC, &pc_misc_transition, 0))),
    PAGE_ROWS_END,
};
