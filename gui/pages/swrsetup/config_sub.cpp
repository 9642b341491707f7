// Engineering Setup > Switcher > Config: User1-8 Config, Logical M/E Assign, FXU Config, Side
// Flags, Switching Timing and 3D Config.
#include "pages/swrsetup/config_sub.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/banks.h"
#include "base/busnames.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "pages/swrsetup/config.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

#define CFG "Engineering Setup@Switcher@Config"
#define USERCFG CFG "@User1-8 Config"
#define LUSERCFG "LOCAL@" USERCFG
#define SIDE CFG "@Side Flags"
#define LSIDE "LOCAL@" SIDE
#define FXU CFG "@FXU Config"
#define LFXU "LOCAL@" FXU

// ================================================================ User1-8 Config tables

#define AUX(n) {"AUX" #n, 45 + (n), 0}
#define AUX8(a, b, c, d, e, f, g, h) AUX(a), AUX(b), AUX(c), AUX(d), AUX(e), AUX(f), AUX(g), AUX(h)
const SwiUserConfRegion Swiuserconfregioninf[SWUSER_REGIONS + 1] = {
    {"Color Bkgd1", 106, 0}, {"Color Bkgd2", 107, 0},
    AUX8(1, 2, 3, 4, 5, 6, 7, 8), AUX8(9, 10, 11, 12, 13, 14, 15, 16), AUX8(17, 18, 19, 20, 21, 22, 23, 24),
    AUX8(25, 26, 27, 28, 29, 30, 31, 32), AUX8(33, 34, 35, 36, 37, 38, 39, 40), AUX8(41, 42, 43, 44, 45, 46, 47, 48),
    {"Monitor1", 94, 0}, {"Monitor2", 95, 0}, {"Monitor3", 96, 0}, {"Monitor4", 97, 0},
    {"Monitor5", 98, 0}, {"Monitor6", 99, 0}, {"Monitor7", 100, 0}, {"Monitor8", 101, 0},
    {"Frame Memory Proc", 102, 0},
    {"Frame Memory 1", 110, 0}, {"Frame Memory 2", 111, 0}, {"Frame Memory 3", 112, 0}, {"Frame Memory 4", 113, 0},
    {"Frame Memory 5", 114, 0}, {"Frame Memory 6", 115, 0}, {"Frame Memory 7", 116, 0}, {"Frame Memory 8", 117, 0},
    {"CCR 1", 104, 0}, {"CCR 2", 105, 0},
    {"\xFF", 0, 0},
};
#undef AUX8
#undef AUX
const SwiUserConfRegion Swiuserconfregion_fmem[3] = {
    {"Frame Memory Proc1", 102, 0},
    {"Frame Memory Proc2", 103, 0},
    {"\xFF", 0, 0},
};
const char Userlist[9][10] = {"No Assign", "User1", "User2", "User3", "User4", "User5", "User6", "User7", "User8"};
const char Userlcmd[9][10] = {"No Assign", "USER1", "USER2", "USER3", "USER4", "USER5", "USER6", "USER7", "USER8"};

SwiUserConfRow SwiUserConf[SWUSER_REGIONS + 1];
SwiUserConfRow SwiUserConf_tly[SWUSER_REGIONS + 1];
int SwiUserConfRegionMax = 0, SwiUserConfNowline = 0;

ListDef ls_engsetup_switcher_config_user[] = {
    LS_ROW(1, 3, 11, 100, 76, LS_COLS("No", "Region", "User Region"), LS_COLS(35, 130, 100), LS_COLS(999), 0, 1, 0,
           76, 340, 0),
    LS_END,
};
KnobDef nb_engsetup_switcher_config_user[] = {
    NB_ROW(1, "Region", NBF_INT, 1, 69, "Panel@Common@Knob0", 15),
    NB_END,
};
#define USERBTN(id, caption, value) \
    BT_BUTTON(id, caption, "User Region Assign", BTT_SELECT, BT_GRID(id), LUSERCFG "#" value)
ButtonDef bt_engsetup_switcher_config_user[] = {
    USERBTN(33, "User1", "USER1"), USERBTN(34, "User2", "USER2"), USERBTN(35, "User3", "USER3"),
    USERBTN(36, "User4", "USER4"), USERBTN(49, "User5", "USER5"), USERBTN(50, "User6", "USER6"),
    USERBTN(51, "User7", "USER7"), USERBTN(52, "User8", "USER8"), USERBTN(53, "No\nAssign", "No Assign"),
    BT_BUTTON(38, "Clear", nullptr, BTT_EXECUTE, BT_GRID(38), LUSERCFG "@Clear#*"),
    BT_BUTTON(54, "Execute", nullptr, BTT_EXECUTE, BT_GRID(54), LUSERCFG "@Execute#*"),
    BT_END,
};
#undef USERBTN

// ================================================================ Logical M/E Assign tables

LogicalMeAssignRow LogicalMeAssignStatus[4];
const char LogicalMeAssignSetting[4][10] = {"default", "case1", "case2", "case3"};
const char LogicalMeAssignList[4][10] = {"-", "M/E-1", "M/E-2", "M/E-3"};

ListDef ls_engsetup_switcher_config_logicalme[] = {
    LS_ROW(1, 2, 4, 100, 76, LS_COLS("Physical M/E", "Logical M/E"), LS_COLS(100, 100), LS_COLS(999), 0, 1, 0, 76,
           185, 0),
    LS_END,
};
#define LOGME(id, caption, value)                                                                           \
    BT_BUTTON(id, caption, "Logical M/E to Physical P/P", BTT_SELECT, BT_GRID(id), CFG "@Logical M/E Assign#" value)
ButtonDef bt_engsetup_switcher_config_logicalme[] = {
    LOGME(49, "P/P", "default"), LOGME(50, "M/E-1", "case1"), LOGME(51, "M/E-2", "case2"),
    LOGME(52, "M/E-3", "case3"),
    BT_END,
};
#undef LOGME

// ================================================================ FXU Config tables

const char* const (&SwFXUcnfTable)[ME_BANKS] = MeBankWords;
const char SwFXUnbrTable[8][3] = {"@1", "@2", "@3", "@4", "@5", "@6", "@7", "@8"};
const char SwFXUchTable[8][4] = {"Ch1", "Ch2", "Ch3", "Ch4", "Ch5", "Ch6", "Ch7", "Ch8"};
SwiCnfFXURow SwiCnfFXU[4];
int SwiCnfChMax = 8, SwiCnfFXUNowline = 0;

ListDef ls_engsetup_switcher_config_fxuconfig[] = {
    LS_ROW(1, 9, 4, 100, 76, LS_COLS("", "Ch1", "Ch2", "Ch3", "Ch4", "Ch5", "Ch6", "Ch7", "Ch8"),
           LS_COLS(60, 60, 60, 60, 60, 60, 60, 60, 60), LS_COLS(1, 999), 0, 1, 0, 76, 185, 0),
    LS_END,
};
ListDef ls_engsetup_switcher_config_fxuconfig_e[] = {
    LS_ROW(1, 3, 4, 100, 76, LS_COLS("", "Ch1", "Ch2"), LS_COLS(60, 60, 60), LS_COLS(1, 999), 0, 1, 0, 76, 185, 0),
    LS_END,
};
#define FXUCH(id, n) BT_BUTTON(id, "Ch" #n, "FXU Channel", BTT_TOGGLE, BT_GRID(id), LFXU "@Ch" #n "#*")
ButtonDef bt_engsetup_switcher_config_fxuconfig[] = {
    FXUCH(17, 1), FXUCH(18, 2), FXUCH(19, 3), FXUCH(20, 4), FXUCH(33, 5), FXUCH(34, 6), FXUCH(35, 7), FXUCH(36, 8),
    BT_END,
};
ButtonDef bt_engsetup_switcher_config_fxuconfig_e[] = {
    FXUCH(17, 1), FXUCH(18, 2),
    BT_END,
};
#undef FXUCH

// ================================================================ Side Flags tables

char SideFlags[SWSIDE_PAIRS][8];
int SideFlags_ListSel = 0, SideFlags_ListNum = 1;

ListDef ls_engsetup_switcher_config_sideflags[] = {
    LS_ROW(1, 3, 9, 100, 76, LS_COLS("V/K", "Video", "Aspect"), LS_COLS(50, 150, 150), LS_COLS(999), 0, 0, 0, 76,
           296, 1),
    LS_END,
};
KnobDef nb_engsetup_switcher_config_sideflags[] = {
    NB_ROW(1, "V/K Pair No", NBF_INT, 1, 128, "Panel@Common@Knob0", 15),
    NB_ROW(2, "Num", NBF_INT, 1, 128, "Panel@Common@Knob1", 15),
    NB_END,
};
KnobDef nb_engsetup_switcher_config_sideflags_width[] = {
    NB_ROW(1, "V/K Pair No", NBF_INT, 1, 128, "Panel@Common@Knob0", 15),
    NB_ROW(2, "Num", NBF_INT, 1, 128, "Panel@Common@Knob1", 15),
    NB_ROW(3, "Left", NBF_2DEC, -100, 100, "LOCAL@Panel@Common@Knob2", 8),
    NB_ROW(4, "Right", NBF_2DEC, -100, 100, "LOCAL@Panel@Common@Knob3", 8),
    NB_ROW(5, "All", NBF_2DEC, -100, 100, "LOCAL@Panel@Common@Knob4", 8),
    NB_END,
};
ButtonDef bt_engsetup_switcher_config_sideflags[] = {
    BT_BUTTON(33, "16:9", "Aspect", BTT_SELECT, BT_GRID(33), LSIDE "@Aspect#16:9"),
    BT_BUTTON(34, "4:3", "Aspect", BTT_SELECT, BT_GRID(34), LSIDE "@Aspect#4:3"),
    BT_BUTTON(35, "Auto\nSide Flags", nullptr, BTT_TOGGLE, BT_GRID(35), SIDE "@Auto#*"),
    BT_BUTTON(36, "Auto Crop", nullptr, BTT_TOGGLE, BT_GRID(36), SIDE "@Auto Crop#*"),
    BT_ROW(49, "Width", nullptr, BTT_KNOB_TARGET, BT_GRID(49), BT_NORMAL, nb_engsetup_switcher_config_sideflags_width,
           0, LSIDE "@Width#*"),
    BT_JUMPTO(53, "Misc >\nEnbl >\nSide Flags", nullptr, BT_GRID(53), "32130000"),
    BT_JUMPTO(54, "Side Flags\nButton\nAssign", nullptr, BT_GRID(54), "73220010"),
    BT_END,
};

// ================================================================ Switching Timing, 3D Config

ButtonDef bt_engsetup_switcher_config_swrtiming[] = {
    BT_BUTTON(17, "Any", "Switching Timing", BTT_SELECT, BT_GRID(17), "~#Any"),
    BT_BUTTON(18, "Field 1", "Switching Timing", BTT_SELECT, BT_GRID(18), "~#Field 1"),
    BT_BUTTON(19, "Field 2", "Switching Timing", BTT_SELECT, BT_GRID(19), "~#Field 2"),
    BT_END,
};
ButtonDef bt_engsetup_switcher_config_3D[] = {
    BT_JUMPTO(17, "InputLink", nullptr, BT_GRID(17), "73310010"),
    BT_JUMPTO(19, "FM Output\nLink", nullptr, BT_GRID(19), "73310012"),
    BT_END,
};

namespace {

bool locked() { return EngSetup_Locked(); }

// ================================================================ User1-8 Config

int userIndex(const char* name)
{
    for (int u = 0; u < 9; ++u)
        if (strcmp(name, Userlist[u]) == 0)
            return u;
    return 0;
}

bool regionHidden(const char* name)
{
    const int t = SYS_TargetSwrType;
    if (t == 256 && strcmp(name, "Color Bkgd2") == 0)
        return true;
    if ((t == 512 || t == 1024) && strstr(name, "Monitor"))
        return true;
    return false;
}

void userShow()
{
    for (int r = 0; r < SwiUserConfRegionMax; ++r) {
        LS_SetData(1, 0, r, SwiUserConf[r].no);
        LS_SetData(1, 1, r, SwiUserConf[r].region);
        LS_SetData(1, 2, r, SwiUserConf[r].user);
        LS_SetStatus(1, 2, r, strcmp(SwiUserConf[r].user, SwiUserConf_tly[r].user) ? LST_YELLOW : LST_NORMAL);
    }
    LS_RedrawData(1);
}

void userLight()
{
    const int r = SwiUserConfNowline;
    if (r < 0 || r >= SwiUserConfRegionMax)
        return;
    const int u = userIndex(SwiUserConf[r].user);
    EngSetup_Undecided(LUSERCFG, Userlcmd[u], strcmp(SwiUserConf[r].user, SwiUserConf_tly[r].user) != 0);
}

void userSetUser(int r, int u)
{
    qlx_strncpy(SwiUserConf[r].user, Userlist[u], sizeof SwiUserConf[r].user);
    qlx_strncpy(SwiUserConf_tly[r].user, Userlist[u], sizeof SwiUserConf_tly[r].user);
}

int userRowOfCode(int code)
{
    for (int r = 0; r < SwiUserConfRegionMax; ++r)
        if (SwiUserConf[r].code == code)
            return r;
    for (int i = 0; Swiuserconfregion_fmem[i].code; ++i)
        if (Swiuserconfregion_fmem[i].code == code) {
            for (int r = 0; r < SwiUserConfRegionMax; ++r)
                if (strcmp(SwiUserConf[r].region, "Frame Memory Proc") == 0)
                    return r;
            return -1;
        }
    return -1;
}

void userTally(const char* a, const char* b)
{
    const char* user = tallyparse::after(a, USERCFG "@");
    if (!user || strstr(a, "LOCAL"))
        return;
    int k = 0;
    for (int u = 1; u <= 8; ++u)
        if (strcmp(user, Userlist[u]) == 0)
            k = u;
    for (int r = 0; r < SwiUserConfRegionMax; ++r)
        if (userIndex(SwiUserConf_tly[r].user) == k)
            userSetUser(r, 0);
    char buf[CMD_LINE_SIZE];
    qlx_strncpy(buf, b, sizeof buf);
    char* f[SWUSER_REGIONS];
    const int n = buf[0] ? SplitVars(buf, f, SWUSER_REGIONS) : 0;
    for (int i = 0; i < n; ++i) {
        const int code = atoi(f[i]);
        if (code == 0)
            break;
        const int r = userRowOfCode(code);
        if (r < 0)
            return;  // an unknown code: the rows assigned so far keep it, the next tally shows all
        userSetUser(r, k);
    }
    userShow();
    userLight();
}

void userSelect(int r)
{
    if (r < 0 || r >= SwiUserConfRegionMax)
        return;
    SwiUserConfNowline = r;
    LS_SetNowLine(1, r);
    userLight();
}

void userExecute()
{
    for (int k = 1; k <= 8; ++k) {
        std::string codes;
        for (int r = 0; r < SwiUserConfRegionMax; ++r) {
            if (userIndex(SwiUserConf[r].user) != k)
                continue;
            codes += (codes.empty() ? "" : ",") + std::to_string(SwiUserConf[r].code);
            if (strcmp(SwiUserConf[r].region, "Frame Memory Proc") == 0)
                codes += "," + std::to_string(Swiuserconfregion_fmem[1].code);
        }
        Net_SendCommandFormat("put %s@%s#%s", USERCFG, Userlist[k], codes.empty() ? "0" : codes.c_str());
    }
}

void userPress(const char* a, const char* b)
{
    if (!a || !b)
        return;
    if (strcmp(a, LUSERCFG) == 0) {
        const int r = SwiUserConfNowline;
        if (r < 0 || r >= SwiUserConfRegionMax)
            return;
        for (int u = 0; u < 9; ++u)
            if (strstr(b, Userlcmd[u])) {
                qlx_strncpy(SwiUserConf[r].user, Userlist[u], sizeof SwiUserConf[r].user);
                break;
            }
        userLight();
        userShow();
    } else if (strcmp(a, LUSERCFG "@Clear") == 0) {
        for (int r = 0; r < SwiUserConfRegionMax; ++r) {
            qlx_strncpy(SwiUserConf[r].region, SwiUserConf_tly[r].region, sizeof SwiUserConf[r].region);
            qlx_strncpy(SwiUserConf[r].user, SwiUserConf_tly[r].user, sizeof SwiUserConf[r].user);
        }
        userLight();
        userShow();
    } else if (strcmp(a, LUSERCFG "@Execute") == 0) {
        userExecute();
    }
}

int user_create(int on)
{
    if (!on) {
        for (int k = 1; k <= 8; ++k)
            Net_SendCommandFormat("remove %s@%s", USERCFG, Userlist[k]);
        return 1;
    }
    for (int r = 0; r <= SWUSER_REGIONS; ++r) {
        SwiUserConfRow& e = SwiUserConf[r];
        snprintf(e.no, sizeof e.no, "%d", r + 1);
        qlx_strncpy(e.region, " ", sizeof e.region);
        qlx_strncpy(e.user, "No Assign", sizeof e.user);
        e.code = 0;
        SwiUserConf_tly[r] = e;
    }
    int n = 0;
    for (int i = 0; (uint8_t)Swiuserconfregioninf[i].name[0] != 0xFF; ++i) {
        const SwiUserConfRegion& g = Swiuserconfregioninf[i];
        if (regionHidden(g.name))
            continue;
        SwiUserConfRow& e = SwiUserConf[n];
        snprintf(e.no, sizeof e.no, "%d", n + 1);
        qlx_strncpy(e.region, g.name, sizeof e.region);
        e.code = g.code;
        SwiUserConf_tly[n] = e;
        ++n;
    }
    SwiUserConfRegionMax = n;
    for (int k = 1; k <= 8; ++k)
        Net_SendCommandFormat("add %s@%s", USERCFG, Userlist[k]);
    userShow();
    SwiUserConfNowline = 0;
    LS_SetNowLine(1, 0);
    NB_SetMinMax(1, 1, n);
    NB_SetVar(1, 1);
    userLight();
    EngSetup_LockButtons({33, 34, 35, 36, 38, 49, 50, 51, 52, 53, 54});
    return 0;
}

int user_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx)
            userTally((const char*)ax, (const char*)bx);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1) {
            userSelect((int)bx);
            userShow();
            NB_SetVar(1, SwiUserConfNowline + 1);
        }
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1 && (int)bx <= SwiUserConfRegionMax)
            userSelect((int)bx - 1);
        break;
    case LMSG_BTNSEL: userPress((const char*)ax, (const char*)bx); break;
    default: break;
    }
    return 0;
}

// ================================================================ Logical M/E Assign

void logmeShow()
{
    for (int r = 0; r < 4; ++r) {
        LS_SetData(1, 0, r, LogicalMeAssignStatus[r].physical);
        LS_SetData(1, 1, r, LogicalMeAssignStatus[r].logical);
    }
    LS_RedrawData(1);
}

int logme_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s@Logical M/E Assign", CFG);
        return 1;
    }
    static const char kPhysical[4][16] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};
    for (int r = 0; r < 4; ++r) {
        qlx_strncpy(LogicalMeAssignStatus[r].physical, kPhysical[r], sizeof LogicalMeAssignStatus[r].physical);
        qlx_strncpy(LogicalMeAssignStatus[r].logical, " ", sizeof LogicalMeAssignStatus[r].logical);
    }
    Net_SendCommandFormat("add %s@Logical M/E Assign", CFG);
    logmeShow();
    if ((SYS_RefSwrActiveLine == 6 && isSingleProc_DualLink()) || SYS_3DMode) {
        EngSetup_Disable({49, 50, 51, 52}, 1);
        for (int r = 0; r < 4; ++r)
            LS_SetHStatus(1, r, LST_GREY);
    } else {
        EngSetup_LockButtons({49, 50, 51, 52});
    }
    return 0;
}

int logme_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type != MSG_TALLY || !bx || !IsPath(ax, CFG "@Logical M/E Assign"))
        return 0;
    for (int a = 0; a < 4; ++a) {
        if (!SameText((const char*)bx, LogicalMeAssignSetting[a]))
            continue;
        qlx_strncpy(LogicalMeAssignStatus[0].logical, LogicalMeAssignList[a], sizeof LogicalMeAssignStatus[0].logical);
        for (int j = 1; j < 4; ++j)
            qlx_strncpy(LogicalMeAssignStatus[j].logical, j == a ? "-" : LogicalMeAssignStatus[j].physical,
                        sizeof LogicalMeAssignStatus[j].logical);
        logmeShow();
        break;
    }
    return 0;
}

// ================================================================ FXU Config

void fxuShowRow(int r)
{
    LS_SetData(1, 0, r, SwiCnfFXU[r].bank);
    for (int c = 0; c < SwiCnfChMax; ++c)
        LS_SetData(1, c + 1, r, SwiCnfFXU[r].ch[c]);
    LS_RedrawData(1);
}

bool fxuOn(int r, int c) { return strcmp(SwiCnfFXU[r].ch[c], "On") == 0; }

void fxuLight(int c)
{
    char path[96];
    snprintf(path, sizeof path, "%s@%s", LFXU, SwFXUchTable[c]);
    SendDummyTally(path, Bool(fxuOn(SwiCnfFXUNowline, c)));
}

void fxuLines(const char* verb)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 1; c <= SwiCnfChMax; ++c)
            Net_SendCommandFormat("%s %s@%s@%d#", verb, FXU, SwFXUcnfTable[r], c);
}

void fxuTally(const char* a, const char* b)
{
    if (!tallyparse::begins(a, FXU "@"))
        return;
    int r = -1, c = -1;
    for (int i = 0; i < 4 && r < 0; ++i)
        if (strstr(a, SwFXUcnfTable[i]))
            r = i;
    for (int i = 0; i < SwiCnfChMax && c < 0; ++i)
        if (strstr(a, SwFXUnbrTable[i]))
            c = i;
    if (r < 0 || c < 0)
        return;
    qlx_strncpy(SwiCnfFXU[r].ch[c], strstr(b, "true") ? "On" : "  ", sizeof SwiCnfFXU[r].ch[c]);
    fxuShowRow(r);
    if (r == SwiCnfFXUNowline)
        fxuLight(c);
}

void fxuPress(const char* a)
{
    const int r = SwiCnfFXUNowline;
    if (!a || r < 0 || r >= 4)
        return;
    for (int c = 0; c < SwiCnfChMax; ++c) {
        if (!strstr(a, SwFXUchTable[c]))
            continue;
        const bool was = fxuOn(r, c);
        qlx_strncpy(SwiCnfFXU[r].ch[c], was ? "  " : "On", sizeof SwiCnfFXU[r].ch[c]);
        fxuShowRow(r);
        Net_SendCommandFormat("put %s@%s@%d#%s", FXU, SwFXUcnfTable[r], c + 1, was ? "false" : "true");
        return;
    }
}

int fxu_create(int on)
{
    if (!on) {
        fxuLines("remove");
        return 1;
    }
    SwiCnfChMax = SYS_TargetSwrType == 256 ? 2 : 8;
    if (SwiCnfFXUNowline < 0 || SwiCnfFXUNowline >= 4)
        SwiCnfFXUNowline = 0;
    for (int r = 0; r < 4; ++r) {
        qlx_strncpy(SwiCnfFXU[r].bank, SwFXUcnfTable[r], sizeof SwiCnfFXU[r].bank);
        for (auto& cell : SwiCnfFXU[r].ch)
            qlx_strncpy(cell, "  ", sizeof cell);
        fxuShowRow(r);
    }
    LS_SetNowLine(1, SwiCnfFXUNowline);
    fxuLines("add");
    EngSetup_LockButtons({17, 18, 19, 20, 33, 34, 35, 36});
    return 0;
}

int fxu_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx && !strstr((const char*)ax, "LOCAL"))
            fxuTally((const char*)ax, (const char*)bx);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx < 4) {
            SwiCnfFXUNowline = (int)bx;
            for (int c = 0; c < SwiCnfChMax; ++c)
                fxuLight(c);
        }
        break;
    case LMSG_BTNSEL: fxuPress((const char*)ax); break;
    default: break;
    }
    return 0;
}

// ================================================================ Side Flags

const char* const kWidthPaths[3] = {SIDE "@Width@Left", SIDE "@Width@Right", SIDE "@Width@All"};

bool sideLockTest() { return locked(); }

void sideButtons()
{
    SendDummyTally(LSIDE "@Aspect", SideFlags[SideFlags_ListSel]);
    if (sideLockTest())
        EngSetup_Disable({33, 34, 35, 36, 49}, 1);
    else
        EngSetup_Disable({33, 34}, 0);
}

void sideSelect()
{
    EngSetup_ClampBlock(&SideFlags_ListSel, &SideFlags_ListNum, SWSIDE_PAIRS);
    LS_SetFromN(1, SideFlags_ListSel, SideFlags_ListNum, 0);
    LS_SetNowLine(1, SideFlags_ListSel);
    NB_SetVar(1, SideFlags_ListSel + 1);
    sideButtons();
}

void sideKnobs()
{
    NB_SetVar(1, SideFlags_ListSel + 1);
    NB_SetVar(2, SideFlags_ListNum);
    if (BT_GetKnobAssign() == 49)
        for (const char* p : kWidthPaths)
            Net_SendCommandFormat("read %s", p);
}

void sideTally(const char* a, const char* b)
{
    if (strcmp(a, SIDE "@Aspect") == 0) {
        EngSetupFields f(b, 2);
        int pair;
        if (!f.ok || !tallyparse::number(f.at(0), 10, &pair) || pair < 1 || pair > SWSIDE_PAIRS)
            return;
        qlx_strncpy(SideFlags[pair - 1], f.at(1), sizeof SideFlags[pair - 1]);
        LS_RedrawData(1);
        sideButtons();
        return;
    }
    for (int i = 0; i < 3; ++i)
        if (strcmp(a, kWidthPaths[i]) == 0) {
            char* end;
            const double v = strtod(b, &end);
            if (end != b)
                NB_SetVar(3 + i, v);
        }
}

void sideWidth(int knob, const char* step, double value)
{
    if (knob < 3 || knob > 5)
        return;
    Net_SendCommandFormat("put %s#%s%.2f", kWidthPaths[knob - 3], step, value);
    Net_SendCommandFormat("read %s", kWidthPaths[knob - 3]);
}

int side_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s@Aspect", SIDE);
        for (const char* p : kWidthPaths)
            Net_SendCommandFormat("remove %s", p);
        return 1;
    }
    Net_SendCommandFormat("add %s@Aspect", SIDE);
    for (const char* p : kWidthPaths)
        Net_SendCommandFormat("add %s", p);
    for (int i = 0; i < SWSIDE_PAIRS; ++i) {
        SideFlags[i][0] = 0;
        const int src = SYS_XptAssignV[i];
        const char* name = src >= 0 && src < BUS_XPTSRC_MAX && BUS_XptSrc[src] ? BUS_XptSrc[src] : "";
        LS_SetData(1, 0, i, NumStr(i + 1));
        LS_SetData(1, 1, i, name);
        LS_SetData(1, 2, i, SideFlags[i]);
    }
    LS_SetNData(1, SWSIDE_PAIRS);
    LS_SetALL(1, SideFlags_ListNum == SWSIDE_PAIRS);
    sideSelect();
    sideKnobs();
    return 0;
}

int side_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx && !strstr((const char*)ax, "LOCAL"))
            sideTally((const char*)ax, (const char*)bx);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx < SWSIDE_PAIRS) {
            SideFlags_ListSel = (int)bx;
            sideSelect();
        }
        break;
    case LMSG_LISTFLASH:
        if ((int)ax != 1)
            break;
        if (LS_GetALL(1)) {
            SideFlags_ListSel = 0;
            SideFlags_ListNum = SWSIDE_PAIRS;
        } else {
            SideFlags_ListNum = 1;
        }
        NB_SetVar(2, SideFlags_ListNum);
        sideSelect();
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1) {
            SideFlags_ListSel = (int)bx - 1;
            sideSelect();
        } else if ((int)ax == 2 && (int)bx >= 1 && (int)bx <= SWSIDE_PAIRS) {
            SideFlags_ListNum = (int)bx;
            LS_SetALL(1, SideFlags_ListNum == SWSIDE_PAIRS);
            sideSelect();
        }
        break;
    case LMSG_KNOBDIFF:
        if (bx)
            sideWidth((int)ax, "diff", *(const double*)bx);
        break;
    case LMSG_KNOBFVAR:
        // A value typed in the knob window (cx 1): sent as it stands.
        if (bx && (int)cx == 1)
            sideWidth((int)ax, "", *(const double*)bx);
        break;
    case LMSG_KNOBCREATE: sideKnobs(); break;
    case LMSG_BTNSEL:
        if (bx && IsPath(ax, LSIDE "@Aspect"))
            for (int p = SideFlags_ListSel; p < SideFlags_ListSel + SideFlags_ListNum && p < SWSIDE_PAIRS; ++p)
                Net_SendCommandFormat("put %s@Aspect#%d,%s", SIDE, p + 1, (const char*)bx);
        break;
    default: break;
    }
    return 0;
}

// ================================================================ Switching Timing, 3D Config

int timing_create(int on)
{
    if (!on)
        return 1;
    if (isSingleProc_DualLink() || locked()) {
        EngSetup_Disable({17, 18, 19}, 1);
        return 0;
    }
    const int line = SYS_MySwrMax > 0 && DEV_MySwr[0] ? DEV_MySwr[0]->active_line : 0;
    if (line == 3 || line == 5)
        EngSetup_Disable({17, 19}, 1);
    if (is1080P_3G())
        EngSetup_Disable({17, 18, 19}, 1);
    return 0;
}

int config3d_create(int on)
{
    if (!on)
        return 1;
    if (locked() || !SYS_3DMode)
        EngSetup_Disable({17, 19}, 1);
    return 0;
}

int no_proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

}  // namespace

ProcDef pc_engsetup_switcher_config_user = {user_proc, user_create};
ProcDef pc_engsetup_switcher_config_logicalme = {logme_proc, logme_create};
ProcDef pc_engsetup_switcher_config_fxuconfig = {fxu_proc, fxu_create};
ProcDef pc_engsetup_switcher_config_sideflags = {side_proc, side_create};
ProcDef pc_engsetup_switcher_config_swrtiming = {no_proc, timing_create};
ProcDef pc_engsetup_switcher_config_3D = {no_proc, config3d_create};

#define CFG_SUB(id, last, ls, bt, nb, pc)                                                              \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Engineering Setup", "Switcher", "Config", last),                    \
                   ENGSETUP_SWITCHER_SUB(SWCNF_PAGE, 1), PAGE_LS(ls), PAGE_BT(bt), PAGE_NB(nb), PAGE_PC(pc))
const PageRecord PageRows_SwrConfigSub[] = {
    CFG_SUB(SWUSER_PAGE, "User1-8 Config", ls_engsetup_switcher_config_user, bt_engsetup_switcher_config_user,
            nb_engsetup_switcher_config_user, pc_engsetup_switcher_config_user),
    CFG_SUB(SWLOGME_PAGE, "Logical M/E Assign", ls_engsetup_switcher_config_logicalme,
            bt_engsetup_switcher_config_logicalme, nb_non, pc_engsetup_switcher_config_logicalme),
    CFG_SUB(SWFXU_PAGE, "FXU Config", ls_engsetup_switcher_config_fxuconfig, bt_engsetup_switcher_config_fxuconfig,
            nb_non, pc_engsetup_switcher_config_fxuconfig),
    CFG_SUB(SWFXU_E_PAGE, "FXU Config", ls_engsetup_switcher_config_fxuconfig_e,
            bt_engsetup_switcher_config_fxuconfig_e, nb_non, pc_engsetup_switcher_config_fxuconfig),
    CFG_SUB(SWSIDE_PAGE, "Side Flags", ls_engsetup_switcher_config_sideflags, bt_engsetup_switcher_config_sideflags,
            nb_engsetup_switcher_config_sideflags, pc_engsetup_switcher_config_sideflags),
    CFG_SUB(SWTIMING_PAGE, "Switching Timing", ls_non, bt_engsetup_switcher_config_swrtiming, nb_non,
            pc_engsetup_switcher_config_swrtiming),
    CFG_SUB(SW3D_PAGE, "3D Config", ls_non, bt_engsetup_switcher_config_3D, nb_non, pc_engsetup_switcher_config_3D),
    PAGE_ROWS_END,
};
#undef CFG_SUB
