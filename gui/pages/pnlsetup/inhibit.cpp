// The Operation Inhibit pages.
#include "pages/pnlsetup/inhibit.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "pages/pnlsetup/config.h"
#include "pages/setupkit/engsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

const char InhibitBank[8][12] = {ME_BANK_WORDS, ME_BANK_WORDS_WITH(" Sub")};
const char InhibitBankList[8][12] = {ME_BANK_WORDS, ME_BANK_WORDS_WITH("(Sub)")};
char InhibitBus[5][12] = {"Util2 Bus", "Key1", "Key2", "Key3", "Key4"};
char InhibitStatus[8][5][8];
const char InhibitMode[] = "Inhibit";
int InhibitNowline = 1;

const char InhibitJoyTrackPath[] = "Engineering Setup@Panel@Config@FXU Ch Inhibit@";
const char InhibitJoyTrackFxuCH[8][5] = {"FXU1", "FXU2", "FXU3", "FXU4", "FXU5", "FXU6", "FXU7", "FXU8"};
char InhibitJoyTrackTly[8][4];
int InhibitJoyTrackListSel = 0;

#define MEI "LOCAL@M/E Operation Inhibit@"
#define JOYTRACK "LOCAL@Engineering Setup@Panel@Config@Operation Inhibit@JoyTrack@Inhibit"

// ================================================================ tables

ButtonDef bt_engsetup_panel_config_operationinhibit[] = {
    BT_JUMPTO(17, "M/E\nOperation\nInhibit", nullptr, BT_GRID(17), "73210018"),
    BT_JUMPTO(18, "Joystick/\nTrackball\nModule", nullptr, BT_GRID(18), "73210027"),
    BT_END,
};

ListDef ls_engsetup_panel_config_meoperationinhibit[] = {
    LS_ROW(1, 6, 4, 100, 76, LS_COLS("Bank", "Util2 Bus", "Key1", "Key2", "Key3", "Key4"),
           LS_COLS(80, 72, 72, 72, 72, 72), LS_COLS(1, 999), 0, 1, 0, 76, 185, 0),
    LS_END,
};
ListDef ls_engsetup_panel_config_meoperationinhibit2[] = {
    LS_ROW(1, 6, 8, 100, 76, LS_COLS("Bank", "Util2 Bus", "Key1", "Key2", "Key3", "Key4"),
           LS_COLS(80, 72, 72, 72, 72, 72), LS_COLS(1, 999), 0, 1, 0, 76, 273, 0),
    LS_END,
};
ButtonDef bt_engsetup_panel_config_meoperationinhibit[] = {
    BT_BUTTON(17, "Util2 Bus", "M/E Operation Inhibit", BTT_TOGGLE, BT_GRID(17), MEI "Util2 Bus#*"),
    BT_BUTTON(18, "Key1", "M/E Operation Inhibit", BTT_TOGGLE, BT_GRID(18), MEI "Key1#*"),
    BT_BUTTON(19, "Key2", "M/E Operation Inhibit", BTT_TOGGLE, BT_GRID(19), MEI "Key2#*"),
    BT_BUTTON(20, "Key3", "M/E Operation Inhibit", BTT_TOGGLE, BT_GRID(20), MEI "Key3#*"),
    BT_BUTTON(21, "Key4", "M/E Operation Inhibit", BTT_TOGGLE, BT_GRID(21), MEI "Key4#*"),
    BT_END,
};

ListDef ls_engsetup_panel_config_operationinhibit_joysticktrackball[] = {
    LS_ROW(1, 2, 8, 100, 76, LS_COLS("FXU Ch", "Inhibit"), LS_COLS(70, 85), LS_COLS(1, 999), 0, 1, 0, 76, 273, 0),
    LS_END,
};
KnobDef nb_engsetup_panel_config_operationinhibit_joysticktrackball[] = {
    NB_ROW(1, "FXU Ch", NBF_INT, 1, 8, "Panel@Common@Knob0", 15),
    NB_END,
};
ButtonDef bt_engsetup_panel_config_operationinhibit_joysticktrackball[] = {
    BT_BUTTON(33, "Inhibit", nullptr, BTT_TOGGLE, BT_GRID(33), JOYTRACK "#*"),
    BT_END,
};

namespace {

// ================================================================ M/E Operation Inhibit

bool model256() { return SYS_TargetSwrType == 256; }
int nowRow() { return InhibitNowline >= 1 && InhibitNowline <= INHIBIT_BANKS ? InhibitNowline - 1 : 0; }

// The buttons light through their own paths: item 0 is always "Util2 Bus" there.
const char* buttonItem(int i) { return i == 0 ? "Util2 Bus" : InhibitBus[i]; }

void inhibitLines(const char* verb)
{
    for (const auto& b : InhibitBank)
        for (const auto& i : InhibitBus)
            Net_SendCommandFormat("%s %s@M/E Operation Inhibit@%s@%s", verb, PanelConfigPagepath, b, i);
}

void inhibitButtons(int r)
{
    for (int i = 0; i < INHIBIT_ITEMS; ++i) {
        char path[64];
        snprintf(path, sizeof path, MEI "%s", buttonItem(i));
        EngSetup_Light(path, Bool(strcmp(InhibitStatus[r][i], InhibitMode) == 0));
    }
    if (!EngSetup_Locked())
        BT_SetDisable(17, r > 3 ? 1 : 0);
}

void inhibitSelect(int r)
{
    InhibitNowline = r + 1;
    inhibitButtons(r);
}

int indexOfName(const char (*table)[12], int n, const char* text, size_t len)
{
    for (int k = 0; k < n; ++k)
        if (strlen(table[k]) == len && strncmp(table[k], text, len) == 0)
            return k;
    return -1;
}

void inhibitTally(const char* a, const char* b)
{
    if (!a || !b || !strstr(a, "M/E Operation Inhibit") || strstr(a, "LOCAL"))
        return;
    const char* last = strrchr(a, '@');
    if (!last)
        return;
    const int item = indexOfName(InhibitBus, INHIBIT_ITEMS, last + 1, strlen(last + 1));
    const char* before = last;
    while (before > a && before[-1] != '@')
        --before;
    if (before == a)
        return;
    const int bank = indexOfName(InhibitBank, INHIBIT_BANKS, before, (size_t)(last - before));
    if (item < 0 || bank < 0 || (bank > 3 && item == 0))
        return;
    qlx_strncpy(InhibitStatus[bank][item], b[0] == 't' ? InhibitMode : "", sizeof InhibitStatus[0][0]);
    LS_RedrawData(1);
    if (bank == nowRow()) {
        char path[64];
        snprintf(path, sizeof path, MEI "%s", buttonItem(item));
        EngSetup_Light(path, b);
    }
}

void inhibitPress(const char* a)
{
    const char* last = a ? strrchr(a, '@') : nullptr;
    if (!last || strncmp(a, MEI, strlen(MEI)) != 0)
        return;
    const char* name = last + 1;
    const int item = strcmp(name, "Util2 Bus") == 0 ? 0 : indexOfName(InhibitBus, INHIBIT_ITEMS, name, strlen(name));
    if (item < 0)
        return;
    const int r = nowRow();
    Net_SendCommandFormat("put %s@M/E Operation Inhibit@%s@%s#%s", PanelConfigPagepath, InhibitBank[r],
                          InhibitBus[item], strcmp(InhibitStatus[r][item], InhibitMode) == 0 ? "false" : "true");
}

int meinhibit_create(int on)
{
    if (!on) {
        inhibitLines("remove");
        qlx_strncpy(InhibitBus[0], "Util2 Bus", sizeof InhibitBus[0]);
        return 1;
    }
    if (model256())
        qlx_strncpy(InhibitBus[0], "Util1 Bus", sizeof InhibitBus[0]);
    memset(InhibitStatus, 0, sizeof InhibitStatus);
    LS_Create(ls_engsetup_panel_config_meoperationinhibit2, 0);
    for (int b = 0; b < INHIBIT_BANKS; ++b) {
        LS_SetData(1, 0, b, InhibitBankList[b]);
        for (int i = 0; i < INHIBIT_ITEMS; ++i)
            LS_SetData(1, i + 1, b, b > 3 && i == 0 ? "---" : InhibitStatus[b][i]);
    }
    NB_SetMinMax(1, 1, INHIBIT_BANKS);
    inhibitLines("add");
    LS_SetNowLine(1, 0);
    InhibitNowline = 1;
    NB_SetVar(1, 1);
    EngSetup_LockButtons({17, 18, 19, 20, 21});
    if (model256()) {
        BT_SetCaption(17, "Util Bus");
        LS_SetHeadStr(1, 1, "Util Bus");
    }
    return 0;
}

int meinhibit_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: inhibitTally((const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        if (const int row = ListKnob_Take({1, 1, INHIBIT_BANKS, false}, type, ax, bx); row >= 0)
            inhibitSelect(row);
        break;
    case LMSG_BTNSEL: inhibitPress((const char*)ax); break;
    default: break;
    }
    return 0;
}

// ================================================================ JS/TB Module

bool ref256() { return SYS_RefSwrType == 256; }
bool missingChannel(int ch) { return ref256() && (ch == 2 || ch == 3); }

void joySelect(int r)
{
    InhibitJoyTrackListSel = r;
    ListKnob_Show({1, 1, 8, false}, r);
    EngSetup_Light(JOYTRACK, Bool(strcmp(InhibitJoyTrackTly[r], "On") == 0));
    if (ref256() && !EngSetup_Locked())
        BT_SetDisable(33, missingChannel(r) ? 1 : 0);
}

// The channel of a tally path "<InhibitJoyTrackPath>FXU<n>", n 1 to 8; -1 otherwise.
int joyChannel(const char* path)
{
    const size_t n = strlen(InhibitJoyTrackPath);
    if (strncmp(path, InhibitJoyTrackPath, n) != 0 || strncmp(path + n, "FXU", 3) != 0)
        return -1;
    const char* d = path + n + 3;
    return d[0] >= '1' && d[0] <= '8' && !d[1] ? d[0] - '1' : -1;
}

int joy_create(int on)
{
    if (!on) {
        for (const auto& ch : InhibitJoyTrackFxuCH)
            Net_SendCommandFormat("remove %s%s", InhibitJoyTrackPath, ch);
        return 1;
    }
    for (auto& t : InhibitJoyTrackTly)
        qlx_strncpy(t, " ", sizeof t);
    for (const auto& ch : InhibitJoyTrackFxuCH)
        Net_SendCommandFormat("add %s%s", InhibitJoyTrackPath, ch);
    for (int r = 0; r < 8; ++r) {
        if (missingChannel(r))
            qlx_strncpy(InhibitJoyTrackTly[r], "---", sizeof InhibitJoyTrackTly[r]);
        LS_SetData(1, 0, r, InhibitJoyTrackFxuCH[r]);
        LS_SetData(1, 1, r, InhibitJoyTrackTly[r]);
        if (missingChannel(r))
            LS_SetHStatus(1, r, LST_GREY);  // once the row holds data
    }
    if (InhibitJoyTrackListSel < 0 || InhibitJoyTrackListSel > 7)
        InhibitJoyTrackListSel = 0;
    joySelect(InhibitJoyTrackListSel);
    EngSetup_LockButtons({33});
    return 0;
}

int joy_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        const char* path = (const char*)ax;
        const char* value = (const char*)bx;
        if (GL_ScreenSaver_Now || !path || !value || !strstr(path, "FXU Ch Inhibit"))
            break;
        const int ch = joyChannel(path);
        if (ch < 0 || missingChannel(ch))
            break;
        qlx_strncpy(InhibitJoyTrackTly[ch], value[0] == 't' ? "On" : " ", sizeof InhibitJoyTrackTly[ch]);
        LS_RedrawData(1);
        if (ch == InhibitJoyTrackListSel)
            EngSetup_Light(JOYTRACK, value);
        break;
    }
    case LMSG_LISTSEL:
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx < 8)
            joySelect((int)bx);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1 && (int)bx <= 8)
            joySelect((int)bx - 1);
        break;
    case LMSG_BTNSEL:
        if (ax && strstr((const char*)ax, "Operation Inhibit@JoyTrack@Inhibit"))
            Net_SendCommandFormat("put %s%s#%s", InhibitJoyTrackPath, InhibitJoyTrackFxuCH[InhibitJoyTrackListSel],
                                  BT_GetOnOff(33) ? "false" : "true");
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_panel_config_meoperationinhibit = {meinhibit_proc, meinhibit_create};
ProcDef pc_engsetup_panel_config_operationinhibit_joysticktrackball = {joy_proc, joy_create};

const PageRecord PageRows_PanelInhibit[] = {
    PAGE_GROUP_ROW(OPERATIONINHIBIT_PAGE, PAGE_NAMES("Engineering Setup", "Panel", "Config", "Operation Inhibit"),
                   ENGSETUP_PANEL_SUB(PANELCONFIG_PAGE, 1), PAGE_BT(bt_engsetup_panel_config_operationinhibit)),
    PAGE_GROUP_ROW(MEOPERATIONINHIBIT_PAGE,
                   PAGE_NAMES("Engineering Setup", "Panel", "Config", "Operation Inhibit", "M/E Operation Inhibit"),
                   ENGSETUP_PANEL_SUB(OPERATIONINHIBIT_PAGE, 1), PAGE_LS(ls_engsetup_panel_config_meoperationinhibit),
                   PAGE_BT(bt_engsetup_panel_config_meoperationinhibit), PAGE_NB(nb_engsetup_panel_config),
                   PAGE_PC(pc_engsetup_panel_config_meoperationinhibit)),
    PAGE_GROUP_ROW(JSTBINHIBIT_PAGE,
                   PAGE_NAMES("Engineering Setup", "Panel", "Config", "Operation Inhibit", "JS/TB Module"),
                   ENGSETUP_PANEL_SUB(OPERATIONINHIBIT_PAGE, 1),
                   PAGE_LS(ls_engsetup_panel_config_operationinhibit_joysticktrackball),
                   PAGE_BT(bt_engsetup_panel_config_operationinhibit_joysticktrackball),
                   PAGE_NB(nb_engsetup_panel_config_operationinhibit_joysticktrackball),
                   PAGE_PC(pc_engsetup_panel_config_operationinhibit_joysticktrackball)),
    PAGE_ROWS_END,
};
