#include "pages/pnlsetup/compactkey.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/pnlsetup/progmodule.h"
#include "pages/setupkit/engsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

namespace {

const unsigned kWhite = 0xFFFFFF, kBlack = 0x000000, kCyan = 0x00DDD4, kLine = 0xB4B4B4, kBackground = 0x100E18;
const char* const kRowNames[4] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};
const char PanelConf_Command[] = "Engineering Setup@Panel@Config@Compact Key Module Assign";
const char PanelConf_MeCommand[] = "Engineering Setup@Panel@Config@M/E Assign";
const char kMainSubPrefix[] = "Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@";
const char kAssignLocal[] = "LOCAL@Engineering Setup@Panel@Config@Compact Key Trans@Assign";
const char kAssignExLocal[] = "LOCAL@Engineering Setup@Panel@Config@Compact Key Trans Ex@Assign";
const char CompactKeyTransPath[] = "Engineering Setup@Panel@Config@Program Button@Compact Key Transition Module";

void putImage(SDL_Surface* s, int x, int y)
{
    if (s)
        TDL_PutS(x, y, s);
}

// The decimal number that is all of text; -1 for anything else.
long wholeNumber(const char* text)
{
    if (!text || *text < '0' || *text > '9')
        return -1;
    char* end = nullptr;
    const long v = strtol(text, &end, 10);
    return *end ? -1 : v;
}

}  // namespace

// ================================================================ Compact Key Module Assign

const CpChangeRow cmd_change_tbl[6] = {
    {"DSK1,2", "PP Key1", "PP Key2", "DSK1,2"},   {"DSK3,4", "PP Key3", "PP Key4", "DSK3,4"},
    {"Key1,2", "Key1", "Key2", "Key1,2"},         {"Key3,4", "Key3", "Key4", "Key3,4"},
    {"No Assign", "No Assign", "No Assign", "N/A"}, {"Default", "Default", "Default", ""},
};
const CpChangeRow cmd_ex_change_tbl[6] = {
    {"M/E-1 Key1,2", "ME1 Key1", "ME1 Key2", "M/E-1\nKey1,2"}, {"M/E-1 Key3,4", "ME1 Key3", "ME1 Key4", "M/E-1\nKey3,4"},
    {"M/E-2 Key1,2", "ME2 Key1", "ME2 Key2", "M/E-2\nKey1,2"}, {"M/E-2 Key3,4", "ME2 Key3", "ME2 Key4", "M/E-2\nKey3,4"},
    {"M/E-3 Key1,2", "ME3 Key1", "ME3 Key2", "M/E-3\nKey1,2"}, {"M/E-3 Key3,4", "ME3 Key3", "ME3 Key4", "M/E-3\nKey3,4"},
};
#define SQ(t, l) {t, l, l + 46, t + 46}
#define UNIT(t, l) SQ(t, l), SQ(t, l + 50), SQ(t, l + 100), SQ(t, l + 150)
const BtnRect CpTransBtn[16] = {UNIT(132, 241), UNIT(182, 241), UNIT(232, 241), UNIT(282, 241)};
const BtnRect CpTransBtnEx[12] = {UNIT(132, 494), UNIT(182, 494), UNIT(232, 494)};
#undef UNIT
int CpTranslineCnt[7];
int CpTransBtnAssign[4] = {4, 4, 4, 4};
char CpTransBtnData[28][16];
const char* const AssignStrList[5] = {"M/E1", "M/E2", "M/E3", "P/P", " "};
int select_btn = 24, change_btn = 255, now_posi = 0;

namespace {

int Pnl_ReDraw_Disp = 0, Btn_ReDraw_Disp = 0, Btn_ReDraw_AllDisp = 0;
const char* const kMeAssignValues[5] = {ME_BANK_WORDS, "No Assign"};

}  // namespace

#define CK "LOCAL@Engineering Setup@Panel@Config@Compact Key Trans@Assign#"
#define CKX "LOCAL@Engineering Setup@Panel@Config@Compact Key Trans Ex@Assign#"
ButtonDef bt_engsetup_panel_config_compact_key_module_assign[] = {
    BT_BUTTON(49, "DSK1,2", "Module Assign", BTT_SELECT, BT_GRID(49), CK "0"),
    BT_BUTTON(50, "DSK3,4", "Module Assign", BTT_SELECT, BT_GRID(50), CK "1"),
    BT_BUTTON(51, "Key1,2", "Module Assign", BTT_SELECT, BT_GRID(51), CK "2"),
    BT_BUTTON(52, "Key3,4", "Module Assign", BTT_SELECT, BT_GRID(52), CK "3"),
    BT_BUTTON(53, "No\nAssign", "Module Assign", BTT_SELECT, BT_GRID(53), CK "4"),
    BT_BUTTON(54, "Default", "Module Assign", BTT_EXECUTE, BT_GRID(54), CK "5"),
    BT_END,
};
ButtonDef bt_engsetup_panel_config_compact_key_module_assign_ex[] = {
    BT_BUTTON(33, "M/E-1\nKey1,2", "Module Assign", BTT_SELECT, BT_GRID(33), CKX "0"),
    BT_BUTTON(34, "M/E-1\nKey3,4", "Module Assign", BTT_SELECT, BT_GRID(34), CKX "1"),
    BT_BUTTON(35, "M/E-2\nKey1,2", "Module Assign", BTT_SELECT, BT_GRID(35), CKX "2"),
    BT_BUTTON(36, "M/E-2\nKey3,4", "Module Assign", BTT_SELECT, BT_GRID(36), CKX "3"),
    BT_BUTTON(37, "M/E-3\nKey1,2", "Module Assign", BTT_SELECT, BT_GRID(37), CKX "4"),
    BT_BUTTON(38, "M/E-3\nKey3,4", "Module Assign", BTT_SELECT, BT_GRID(38), CKX "5"),
    BT_BUTTON(49, "DSK1,2", "Module Assign", BTT_SELECT, BT_GRID(49), CKX "6"),
    BT_BUTTON(50, "DSK3,4", "Module Assign", BTT_SELECT, BT_GRID(50), CKX "7"),
    BT_BUTTON(51, "Key1,2", "Module Assign", BTT_SELECT, BT_GRID(51), CKX "8"),
    BT_BUTTON(52, "Key3,4", "Module Assign", BTT_SELECT, BT_GRID(52), CKX "9"),
    BT_BUTTON(53, "No\nAssign", "Module Assign", BTT_SELECT, BT_GRID(53), CKX "10"),
    BT_BUTTON(54, "Default", "Module Assign", BTT_EXECUTE, BT_GRID(54), CKX "11"),
    BT_END,
};
#undef CKX
#undef CK

int CompactKey_ModuleCount(const char* value)
{
    if (!value)
        return 0;
    const size_t len = strnlen(value, 16);
    int count = 0;
    for (size_t p = 0; p + 1 < len; p += 2)
        if ((value[p] == '1' && value[p + 1] == '4') || (value[p] == '3' && value[p + 1] == 'A'))
            ++count;
    return count;
}

bool CompactKey_PlaceExists(int place)
{
    return place >= 0 && place < 28 && place % 4 < CpTranslineCnt[place / 4];
}

namespace {

const BtnRect& placeRect(int p) { return p < 16 ? CpTransBtn[p] : CpTransBtnEx[p - 16]; }

}  // namespace

int CompactKey_PlaceAt(int x, int y)
{
    for (int p = 0; p < 28; ++p) {
        const BtnRect& r = placeRect(p);
        if (x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2)
            return p;
    }
    return -1;
}

namespace {

void drawPlace(int p, bool on)
{
    if (!CompactKey_PlaceExists(p))
        return;
    const BtnRect& r = placeRect(p);
    putImage(on ? G_PSELs_on : G_PSELs_off, r.x1, r.y1);
    TDL_SymbolCS(r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1, CpTransBtnData[p], 3, on ? kCyan : kWhite);
    TDL_UpdateRect(r.x1, r.y1, r.x2, r.y2);
}

void localAssign(bool ex, int value)
{
    char line[160];
    snprintf(line, sizeof line, "%s#%d", ex ? kAssignExLocal : kAssignLocal, value);
    SendDummyTally(line);
}

// The value-select button of the shown set that matches the selected place's label goes on.
void btn_select_draw()
{
    if (select_btn < 0 || select_btn >= 28)
        return;
    const bool ex = select_btn >= 16;
    const char* label = CpTransBtnData[select_btn];
    for (int r = 0; r < 6; ++r) {
        if (strcmp(label, cmd_ex_change_tbl[r].label) == 0) {
            localAssign(ex, r);
            return;
        }
        if (strcmp(label, cmd_change_tbl[r].label) == 0) {
            localAssign(ex, ex ? r + 6 : r);
            return;
        }
    }
}

void compact_key_module_assign_disp()
{
    for (int p = 0; p < 28; ++p) {
        const BtnRect& r = placeRect(p);
        TDL_FillRectS(r.x1, r.y1, r.x2 - 1, r.y2 - 1, kBackground);
        drawPlace(p, p == select_btn);
    }
    btn_select_draw();
    TDL_UpdateRect(CpTransBtn[0].x1, CpTransBtn[0].y1, CpTransBtnEx[11].x2, CpTransBtn[15].y2);
    Btn_ReDraw_AllDisp = 0;
}

void lockSet(bool ex)
{
    if (ex)
        EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54});
    else
        EngSetup_LockButtons({49, 50, 51, 52, 53, 54});
}

void btn_assign_draw()
{
    Btn_ReDraw_Disp = 0;
    if (change_btn == select_btn)
        return;
    drawPlace(change_btn, false);
    drawPlace(select_btn, true);
    change_btn = select_btn;
    const bool ex = select_btn >= 16;
    if (ex != (now_posi == 1)) {
        TDL_FillRectS(100, 332, 700, 520, kBackground);
        BT_Create(ex ? bt_engsetup_panel_config_compact_key_module_assign_ex
                     : bt_engsetup_panel_config_compact_key_module_assign,
                  0);
        now_posi = ex ? 1 : 0;
        lockSet(ex);
        TDL_UpdateRect(100, 332, 700, 520);
    }
    btn_select_draw();
}

const BtnRect kBankCells[4] = {{130, 172, 239, 180}, {180, 172, 239, 230}, {230, 172, 239, 280}, {280, 172, 239, 330}};

void pnl_assign_draw()
{
    for (int r = 0; r < 4; ++r) {
        const BtnRect& c = kBankCells[r];
        TDL_FillRectS(c.x1 + 1, c.y1 + 1, c.x2 - 1, c.y2 - 1, kBackground);
        const int bank = CpTransBtnAssign[r] >= 0 && CpTransBtnAssign[r] <= 4 ? CpTransBtnAssign[r] : 4;
        TDL_SymbolCS(c.x1, c.y1, c.x2, c.y2, AssignStrList[bank], 3, kWhite);
    }
    TDL_UpdateRect(kBankCells[0].x1, kBankCells[0].y1, kBankCells[3].x2, kBankCells[3].y2);
    Pnl_ReDraw_Disp = 0;
}

void cell(int top, int left, int right, int bottom, const char* text)
{
    TDL_SymbolCS(left, top, right, bottom, text, 3, kWhite);
}

void pc_engsetup_panel_config_compact_key_init()
{
    TDL_SymbolCS(100, 80, 200, 92, "Main Base", 3, kWhite);
    TDL_SymbolCS(450, 80, 575, 92, "Extension Port", 3, kWhite);
    TDL_RectS(100, 96, 439, 330, kLine);
    for (int y : {128, 130, 180, 230, 280})
        TDL_LineHS(100, y, 339, kLine);
    TDL_LineVS(172, 96, 234, kLine);
    TDL_LineVS(239, 96, 234, kLine);
    cell(96, 100, 172, 128, "Bank");
    cell(96, 172, 239, 128, "Assign");
    cell(96, 239, 439, 128, "Module Assign");
    for (int r = 0; r < 4; ++r)
        cell(130 + 50 * r, 100, 172, 180 + 50 * r, kRowNames[r]);
    TDL_RectS(454, 96, 692, 280, kLine);
    for (int y : {128, 130, 180, 230})
        TDL_LineHS(454, y, 238, kLine);
    TDL_LineVS(492, 96, 184, kLine);
    cell(96, 454, 492, 128, "Ext");
    cell(96, 492, 692, 128, "Module Assign");
    const char* const ext[3] = {"1", "2", "3"};
    for (int r = 0; r < 3; ++r)
        cell(130 + 50 * r, 454, 492, 180 + 50 * r, ext[r]);
    TDL_UpdateRect(96, 76, 700, 334);
}

void panel_conf(const char* verb)
{
    for (int u = 0; u < 7; ++u)
        Net_SendCommandFormat("%s %s@KY Unit Config@%d", verb, PanelConf_Command, u);
    for (int u = 0; u < 7; ++u)
        for (int s = 0; s < 4; ++s)
            Net_SendCommandFormat("%s %s@Module Assign@%02x", verb, PanelConf_Command, u * 16 + s);
}

int compact_key_create(int on)
{
    if (!on) {
        panel_conf("remove");
        return 1;
    }
    panel_conf("add");
    for (const char* row : kRowNames)
        Net_SendCommandFormat("read %s@%s", PanelConf_MeCommand, row);
    Pnl_ReDraw_Disp = Btn_ReDraw_Disp = 0;
    Btn_ReDraw_AllDisp = 1;
    select_btn = 24;
    change_btn = 255;
    now_posi = 0;
    for (auto& label : CpTransBtnData)
        snprintf(label, sizeof label, "%s", "N/A");
    for (int& a : CpTransBtnAssign)
        a = 4;
    memset(CpTranslineCnt, 0, sizeof CpTranslineCnt);
    pc_engsetup_panel_config_compact_key_init();
    lockSet(false);
    return 0;
}

// "Key1,Key2" as its two parts; false unless there are exactly two.
bool splitPair(const char* value, std::string* a, std::string* b)
{
    const char* comma = strchr(value, ',');
    if (!comma || strchr(comma + 1, ','))
        return false;
    a->assign(value, (size_t)(comma - value));
    b->assign(comma + 1);
    return true;
}
bool pairIs(const CpChangeRow& row, const std::string& a, const std::string& b)
{
    return (a == row.first && b == row.second) || (a == row.second && b == row.first);
}

void moduleAssignTally(const char* place, const char* value)
{
    if (strlen(place) != 2 || place[0] < '0' || place[0] > '6' || place[1] < '0' || place[1] > '3')
        return;
    const int u = place[0] - '0', p = u * 4 + (place[1] - '0');
    std::string a, b;
    if (!splitPair(value, &a, &b))
        return;
    int main = -1, ext = -1;
    if (u < 4) {
        for (int r = 0; r < 6 && main < 0; ++r)
            if (pairIs(cmd_change_tbl[r], a, b))
                main = r;
    } else {
        for (int r = 0; r < 6 && main < 0 && ext < 0; ++r) {
            if (pairIs(cmd_ex_change_tbl[r], a, b))
                ext = r;
            else if (pairIs(cmd_change_tbl[r], a, b))
                main = r;
        }
    }
    if (main >= 0)
        snprintf(CpTransBtnData[p], sizeof CpTransBtnData[p], "%s", cmd_change_tbl[main].label);
    else if (ext >= 0)
        snprintf(CpTransBtnData[p], sizeof CpTransBtnData[p], "%s", cmd_ex_change_tbl[ext].label);
    if (p != select_btn)
        return;
    if (u < 4)
        localAssign(false, main >= 0 ? main : 5);
    else if (ext >= 0 || main >= 0)
        localAssign(true, ext >= 0 ? ext : main + 6);
}

void compact_key_tally(const char* path, const char* value)
{
    if (GL_ScreenSaver_Now || !path || !value || strstr(path, "LOCAL"))
        return;
    const std::string unit = std::string(PanelConf_Command) + "@KY Unit Config@";
    const std::string module = std::string(PanelConf_Command) + "@Module Assign@";
    if (strncmp(path, PanelConf_MeCommand, sizeof PanelConf_MeCommand - 1) == 0) {
        int row = -1, bank = -1;
        for (int r = 0; r < 4 && row < 0; ++r)
            if (strstr(path, kRowNames[r]))
                row = r;
        for (int k = 0; k < 5 && bank < 0; ++k)
            if (strstr(value, kMeAssignValues[k]))
                bank = k;
        if (row >= 0 && bank >= 0) {
            CpTransBtnAssign[row] = bank;
            Pnl_ReDraw_Disp = 1;
        }
    } else if (strncmp(path, unit.c_str(), unit.size()) == 0) {
        const long u = wholeNumber(path + unit.size());
        if (u < 0 || u > 6)
            return;
        CpTranslineCnt[u] = CompactKey_ModuleCount(value);
        if (CpTranslineCnt[u] != 0 && select_btn / 4 >= u) {
            select_btn = (int)u * 4;
            Btn_ReDraw_Disp = 1;
        }
    } else if (strncmp(path, module.c_str(), module.size()) == 0) {
        moduleAssignTally(path + module.size(), value);
    } else {
        return;
    }
    Btn_ReDraw_AllDisp = 1;
}

void compact_key_module_assign_send(int n, bool ex)
{
    if (n == 5 && !ex) {
        Net_SendCommandFormat("put %s@Module Assign@FF#%s,%s", PanelConf_Command, "Default", "Default");
        return;
    }
    if (ex && n >= 6) {
        compact_key_module_assign_send(n - 6, false);
        return;
    }
    const CpChangeRow& row = ex ? cmd_ex_change_tbl[n] : cmd_change_tbl[n];
    Net_SendCommandFormat("put %s@Module Assign@%d%d#%s,%s", PanelConf_Command, select_btn / 4, select_btn % 4,
                          row.first, row.second);
}

int compact_key_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        if (Pnl_ReDraw_Disp)
            pnl_assign_draw();
        if (Btn_ReDraw_Disp)
            btn_assign_draw();
        if (Btn_ReDraw_AllDisp)
            compact_key_module_assign_disp();
        return 0;
    case MSG_DOWN: {
        if (EngSetup_Locked())
            return 0;
        const int p = CompactKey_PlaceAt((int)ax, (int)bx);
        if (CompactKey_PlaceExists(p)) {
            select_btn = p;
            Btn_ReDraw_Disp = 1;
        }
        return 0;
    }
    case MSG_TALLY: compact_key_tally((const char*)ax, (const char*)bx); return 0;
    case LMSG_BTNSEL: {
        const char* path = (const char*)ax;
        const long n = wholeNumber((const char*)bx);
        if (!path || n < 0)
            return 0;
        if (strncmp(path, kAssignLocal, sizeof kAssignLocal - 1) == 0 && n <= 5)
            compact_key_module_assign_send((int)n, false);
        else if (strncmp(path, kAssignExLocal, sizeof kAssignExLocal - 1) == 0 && n <= 11)
            compact_key_module_assign_send((int)n, true);
        return 0;
    }
    default: return 0;
    }
}

}  // namespace

ProcDef pc_engsetup_panel_config_compact_key_module_assign = {compact_key_proc, compact_key_create};

// ================================================================ Compact Key Transition Module

CompactBankRecord Compact_BankSelect_BtnNo[7];
CompactModuleRecord Compact_ModuleSelect_BtnNo[4];
CompactKeyTransRecord Compact_KeyTrans_BtnNo[28][8];
const char Compact_KeyTrans_RegName[7][3][15] = {
    {"WIPE", "WIPE", "WIPE"}, {"FXU", "FXU", "FXU"},         {"MIX", "MIX", "MIX"},
    {"CUT", "CUT", "CUT"},    {"K-SS 3/4", "K-SS 3/4", "K-SS\n  3/4"}, {"NO ASSIGN", "NO ASSIGN", ""},
    {"", "", ""},
};
#define MB(l, t) {t, l, l + 64, t + 46}
const BtnRect Compact_BankSelect_Pos[7] = {MB(112, 116), MB(182, 116), MB(252, 116), MB(322, 116),
                                           MB(406, 116), MB(476, 116), MB(546, 116)};
const BtnRect Compact_ModuleSelect_Pos[4] = {MB(112, 202), MB(182, 202), MB(252, 202), MB(322, 202)};
#undef MB
const BtnRect Compact_KeyTrans_Pos[8] = {SQ(284, 112), SQ(284, 170), SQ(354, 112), SQ(354, 170),
                                         SQ(284, 286), SQ(284, 344), SQ(354, 286), SQ(354, 344)};
#undef SQ
int Compact_BankSelect_BtnSel = 0, Compact_ModuleSelect_BtnSel = 0, Compact_KeyTrans_BtnSel = 0,
    Compact_KeyTrans_ListSel = 0;

namespace {

int Compact_BankSelect_BtnOldSel = 0, Compact_ModuleSelect_BtnOldSel = 0, Compact_KeyTrans_BtnOldSel = 0;
const char* const CompactBankCaption[7] = {"1st Row\n", "2nd Row\n", "3rd Row\n", "4th Row\n", "Ext1", "Ext2", "Ext3"};
const char* const CompactModuleCaption[4] = {"1st", "2nd", "3rd", "4th"};
const char kMeAssignPrefix[] = "Engineering Setup@Panel@Config@M/E Assign@";
const char* const kBankTexts[5] = {"M/E1", "M/E2", "M/E3", "P/P", ""};
const char* const MainSubcmd[4] = {"Main", "Sub", "Main&Sub", "No Assign"};
const char* const kMainSubTexts[4] = {" M", " S", "", ""};

int shownModule() { return Compact_ModuleSelect_BtnSel + Compact_BankSelect_BtnSel * 4; }

}  // namespace

std::string CompactKey_BankCaption(int bank)
{
    if (bank < 0 || bank > 6)
        return "";
    const CompactBankRecord& r = Compact_BankSelect_BtnNo[bank];
    const char* caption = CompactBankCaption[bank];
    if (!r.bank[0])
        return caption;
    const bool pp = strcmp(r.bank, "P/P") == 0;
    const int me = pp ? 0 : r.bank[3] - '0';
    char text[128];
    if (!isMP2SettingME(me))
        snprintf(text, sizeof text, pp ? "%s   (%s)" : "%s  (%s)", caption, r.bank);
    else if (pp)
        snprintf(text, sizeof text, "%s (%s%s)", caption, r.bank, r.mainsub);
    else if (r.mainsub[0])
        snprintf(text, sizeof text, "%s(%s%s)", caption, r.bank, r.mainsub);
    else
        snprintf(text, sizeof text, "%s  (%s)", caption, r.bank);
    return std::string(text).substr(0, 89);
}

namespace {

void drawBank(int b, bool on)
{
    if (b < 0 || b > 6)
        return;
    const BtnRect& r = Compact_BankSelect_Pos[b];
    putImage(on ? G_PSELm_on : G_PSELm_off, r.x1, r.y1);
    TDL_SymbolCS(r.x1, r.y1, r.x2 - 2, r.y2 - 1, CompactKey_BankCaption(b).c_str(), 3, on ? kBlack : kWhite);
    TDL_UpdateRect(r.x1, r.y1, r.x2, r.y2);
}

void drawModulePlace(int p, bool on)
{
    if (p < 0 || p > 3)
        return;
    const BtnRect& r = Compact_ModuleSelect_Pos[p];
    putImage(on ? G_PSELm_on : G_PSELm_off, r.x1, r.y1);
    TDL_SymbolCS(r.x1, r.y1, r.x2 - 2, r.y2 - 1, Compact_ModuleSelect_BtnNo[p].caption, 3, on ? kBlack : kWhite);
    TDL_UpdateRect(r.x1, r.y1, r.x2, r.y2);
}

void drawTrans(int b, bool on)
{
    if (b < 0 || b > 7)
        return;
    const BtnRect& r = Compact_KeyTrans_Pos[b];
    putImage(on ? G_PSELs_on : G_PSELs_off, r.x1, r.y1);
    const int s = on ? 2 : 0;
    TDL_SymbolCS(r.x1 + s, r.y1 + s, r.x2 - 2, r.y2 - 1, Compact_KeyTrans_BtnNo[shownModule()][b].label, 3,
                 on ? kCyan : kWhite);
    TDL_UpdateRect(r.x1, r.y1, r.x2, r.y2);
}

void drawAllTrans()
{
    for (int b = 0; b < 8; ++b)
        drawTrans(b, b == Compact_KeyTrans_BtnSel);
}

void subscribeTrans(const char* verb)
{
    for (int m = 0; m < 28; ++m)
        for (int b = 0; b < 8; ++b)
            Net_SendCommandFormat("%s %s@%02d@%d", verb, CompactKeyTransPath, m, b);
}

int compactkeytrans_create(int on)
{
    if (!on) {
        subscribeTrans("remove");
        return 1;
    }
    for (const char* row : kRowNames) {
        Net_SendCommandFormat("read %s%s", kMeAssignPrefix, row);
        Net_SendCommandFormat("read %s%s", kMainSubPrefix, row);
    }
    subscribeTrans("add");
    for (int r = 0; r < 5; ++r) {
        LS_SetData(1, 0, r, NumStr((unsigned)r + 1));
        LS_SetData(1, 1, r, Compact_KeyTrans_RegName[r][0]);
    }
    LS_SetNData(1, 5);
    NB_SetMinMax(1, 1, 5);
    for (int b = 0; b < 7; ++b) {
        CompactBankRecord& r = Compact_BankSelect_BtnNo[b];
        snprintf(r.number, sizeof r.number, "%d", b);
        r.caption = CompactBankCaption[b];
        r.bank[0] = r.mainsub[0] = '\0';
    }
    for (int p = 0; p < 4; ++p) {
        snprintf(Compact_ModuleSelect_BtnNo[p].number, sizeof Compact_ModuleSelect_BtnNo[p].number, "%d", p);
        Compact_ModuleSelect_BtnNo[p].caption = CompactModuleCaption[p];
    }
    for (auto& module : Compact_KeyTrans_BtnNo)
        for (int b = 0; b < 8; ++b) {
            snprintf(module[b].number, sizeof module[b].number, "%d", b);
            module[b].label[0] = '\0';
        }
    for (int b = 0; b < 8; ++b) {
        const BtnRect& r = Compact_KeyTrans_Pos[b];
        TDL_SymbolCS(r.x1 + 2, r.y1 - 14, r.x2, r.y1, NumStr((unsigned)b + 1), 3, kWhite);
    }
    if (Compact_BankSelect_BtnSel < 0 || Compact_BankSelect_BtnSel > 6)
        Compact_BankSelect_BtnSel = 0;
    if (Compact_ModuleSelect_BtnSel < 0 || Compact_ModuleSelect_BtnSel > 3)
        Compact_ModuleSelect_BtnSel = 0;
    if (Compact_KeyTrans_ListSel < 0 || Compact_KeyTrans_ListSel > 4)
        Compact_KeyTrans_ListSel = 0;
    Compact_KeyTrans_BtnSel = Compact_KeyTrans_BtnOldSel = 0;
    drawAllTrans();
    for (int b = 0; b < 7; ++b)
        drawBank(b, false);
    for (int p = 0; p < 4; ++p)
        drawModulePlace(p, false);
    drawBank(Compact_BankSelect_BtnSel, true);
    drawModulePlace(Compact_ModuleSelect_BtnSel, true);
    Compact_BankSelect_BtnOldSel = Compact_BankSelect_BtnSel;
    Compact_ModuleSelect_BtnOldSel = Compact_ModuleSelect_BtnSel;
    LS_SetNowLine(1, Compact_KeyTrans_ListSel);
    NB_SetVar(1, Compact_KeyTrans_ListSel + 1);
    putImage(G_hidariya, 420, 330);
    ProgModule_TitledFrame(Compact_BankSelect_Pos[0], Compact_BankSelect_Pos[6], "Bank Select");
    ProgModule_TitledFrame(Compact_ModuleSelect_Pos[0], Compact_ModuleSelect_Pos[3], "Module Select");
    TDL_RectS(102, 260, 226, 424, kWhite);
    TDL_RectS(276, 260, 400, 424, kWhite);
    TDL_UpdateRect(90, 80, 700, 440);
    EngSetup_LockButtons({49, 50, 51, 53});
    return 0;
}

// The row name after a prefix, cut to 9 characters; the last (or first) row name it contains.
int rowOf(const char* name, bool last)
{
    char cut[10];
    snprintf(cut, sizeof cut, "%s", name);
    int row = -1;
    for (int r = 0; r < 4; ++r)
        if (strstr(cut, kRowNames[r]) && (last || row < 0))
            row = r;
    return row;
}

void compactkeytrans_tally(const char* path, const char* value)
{
    if (GL_ScreenSaver_Now || !path || !value)
        return;
    const std::string prefix = std::string(CompactKeyTransPath) + "@";
    if (strncmp(path, kMeAssignPrefix, sizeof kMeAssignPrefix - 1) == 0) {
        const int row = rowOf(path + sizeof kMeAssignPrefix - 1, true);
        char cut[10];
        snprintf(cut, sizeof cut, "%s", value);
        for (int k = 0; k < 5 && row >= 0; ++k)
            if (strcmp(cut, kMeAssignValues[k]) == 0) {
                snprintf(Compact_BankSelect_BtnNo[row].bank, sizeof Compact_BankSelect_BtnNo[row].bank, "%s",
                         kBankTexts[k]);
                drawBank(row, row == Compact_BankSelect_BtnSel);
                break;
            }
    } else if (strncmp(path, kMainSubPrefix, sizeof kMainSubPrefix - 1) == 0) {
        const int row = rowOf(path + sizeof kMainSubPrefix - 1, false);
        for (int k = 0; k < 4 && row >= 0; ++k)
            if (strcmp(value, MainSubcmd[k]) == 0) {
                snprintf(Compact_BankSelect_BtnNo[row].mainsub, sizeof Compact_BankSelect_BtnNo[row].mainsub, "%s",
                         kMainSubTexts[k]);
                drawBank(row, row == Compact_BankSelect_BtnSel);
                break;
            }
    } else if (strncmp(path, prefix.c_str(), prefix.size()) == 0) {
        const char* m = path + prefix.size();
        if (m[0] < '0' || m[0] > '9' || m[1] < '0' || m[1] > '9' || m[2] != '@')
            return;
        const int module = (m[0] - '0') * 10 + (m[1] - '0');
        const long b = wholeNumber(m + 3);
        if (module > 27 || b < 0 || b > 7)
            return;
        const char* label = "";
        for (int r = 0; r < 6; ++r)
            if (strcmp(value, Compact_KeyTrans_RegName[r][1]) == 0) {
                label = Compact_KeyTrans_RegName[r][2];
                break;
            }
        snprintf(Compact_KeyTrans_BtnNo[module][b].label, sizeof Compact_KeyTrans_BtnNo[module][b].label, "%s", label);
        drawTrans((int)b, b == Compact_KeyTrans_BtnSel);
    }
}

void selectTrans(int b)
{
    Compact_KeyTrans_BtnOldSel = Compact_KeyTrans_BtnSel;
    Compact_KeyTrans_BtnSel = b;
    drawTrans(Compact_KeyTrans_BtnOldSel, false);
    drawTrans(b, true);
}

void compactkeytrans_touch(int x, int y)
{
    if (EngSetup_Locked())
        return;
    const BtnRect& bank0 = Compact_BankSelect_Pos[0];
    const BtnRect& module0 = Compact_ModuleSelect_Pos[0];
    if (y >= bank0.y1 && y < bank0.y2) {
        for (int b = 0; b < 7; ++b) {
            const BtnRect& r = Compact_BankSelect_Pos[b];
            if (x >= r.x1 && x < r.x2 && b != Compact_BankSelect_BtnSel) {
                Compact_BankSelect_BtnOldSel = Compact_BankSelect_BtnSel;
                Compact_BankSelect_BtnSel = b;
                drawBank(Compact_BankSelect_BtnOldSel, false);
                drawBank(b, true);
                drawAllTrans();
            }
        }
    } else if (y >= module0.y1 && y < module0.y2) {
        for (int p = 0; p < 4; ++p) {
            const BtnRect& r = Compact_ModuleSelect_Pos[p];
            if (x >= r.x1 && x < r.x2 && p != Compact_ModuleSelect_BtnSel) {
                Compact_ModuleSelect_BtnOldSel = Compact_ModuleSelect_BtnSel;
                Compact_ModuleSelect_BtnSel = p;
                drawModulePlace(Compact_ModuleSelect_BtnOldSel, false);
                drawModulePlace(p, true);
                drawAllTrans();
            }
        }
    } else {
        for (int b = 0; b < 8; ++b) {
            const BtnRect& r = Compact_KeyTrans_Pos[b];
            if (x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2) {
                if (b != Compact_KeyTrans_BtnSel)
                    selectTrans(b);
                return;
            }
        }
    }
}

void copyToAll()
{
    const CompactKeyTransRecord* shown = Compact_KeyTrans_BtnNo[shownModule()];
    for (int m = 0; m < 28; ++m)
        for (int b = 0; b < 8; ++b)
            for (int r = 0; r < 6; ++r)
                if (strcmp(shown[b].label, Compact_KeyTrans_RegName[r][2]) == 0) {
                    Net_SendCommandFormat("put %s@%02d@%s#%s", CompactKeyTransPath, m, shown[b].number,
                                          Compact_KeyTrans_RegName[r][1]);
                    break;
                }
}

void compactkeytrans_button(const char* path)
{
    if (!path || !strstr(path, "LOCAL"))
        return;
    const int m = shownModule();
    const char* number = Compact_KeyTrans_BtnNo[m][Compact_KeyTrans_BtnSel].number;
    if (strstr(path, "@Set")) {
        Net_SendCommandFormat("put %s@%02d@%s#%s", CompactKeyTransPath, m, number,
                              Compact_KeyTrans_RegName[Compact_KeyTrans_ListSel][1]);
    } else if (strstr(path, "@Clear")) {
        Net_SendCommandFormat("put %s@%02d@%s#NO ASSIGN", CompactKeyTransPath, m, number);
    } else if (strstr(path, "@Default")) {
        Net_SendCommandFormat("put %s@%02d@Default#NO ASSIGN", CompactKeyTransPath, m);
        selectTrans(0);
    } else if (strstr(path, "@Copy To All Module")) {
        copyToAll();
    }
}

void chooseFunction(int row)
{
    if (row >= 0 && row <= 4)
        Compact_KeyTrans_ListSel = row;
}

int compactkeytrans_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_DOWN: compactkeytrans_touch((int)ax, (int)bx); return 0;
    case MSG_TALLY: compactkeytrans_tally((const char*)ax, (const char*)bx); return 0;
    case LMSG_LISTSEL:
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx <= 4) {
            NB_SetVar(1, (int)bx + 1);
            chooseFunction((int)bx);  // the row the list has just made current
        }
        return 0;
    case LMSG_KNOBVAR:
        if ((int)ax == 1) {
            LS_SetNowLine(1, (int)bx - 1);
            chooseFunction(LS_GetNowLine(1));
        }
        return 0;
    case LMSG_BTNSEL: compactkeytrans_button((const char*)ax); return 0;
    default: return 0;
    }
}

}  // namespace

ProcDef pc_engsetup_panel_config_programbutton_compactkeytrans = {compactkeytrans_proc, compactkeytrans_create};

#define CT "LOCAL@Engineering Setup@Panel@Config@Program Button@Compact Key Transition Module@"
ButtonDef bt_engsetup_panel_config_programbutton_compactkeytrans[] = {
    BT_BUTTON(49, "Set", nullptr, BTT_EXECUTE, BT_GRID(49), CT "Set#*"),
    BT_BUTTON(50, "Clear", nullptr, BTT_EXECUTE, BT_GRID(50), CT "Clear#*"),
    BT_BUTTON(51, "Default", nullptr, BTT_EXECUTE, BT_GRID(51), CT "Default#*"),
    BT_BUTTON(53, "Copy To\nAll Module", nullptr, BTT_EXECUTE, BT_GRID(53), CT "Copy To All Module#*"),
    BT_END,
};
#undef CT
ListDef ls_engsetup_panel_config_programbutton_compactkeytrans[] = {
    LS_ROW(1, 2, 5, 490, 284, LS_COLS("No", "Button Assign"), LS_COLS(40, 120), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
KnobDef nb_engsetup_panel_config_programbutton_compactkeytrans[] = {
    NB_ROW(1, "Button\nAssign", NBF_INT, 1, 5, "Panel@Common@Knob0", 1),
    NB_END,
};

const PageRecord PageRows_PnlCompactKey[] = {
    PAGE_GROUP_ROW(0x73210015, PAGE_NAMES("Engineering Setup", "Panel", "Config", "Compact Key Module Assign"),
                   ENGSETUP_PANEL_SUB(0x73210008, 1), PAGE_BT(bt_engsetup_panel_config_compact_key_module_assign),
                   PAGE_PC(pc_engsetup_panel_config_compact_key_module_assign)),
    PAGE_GROUP_ROW(0x73210025,
                   PAGE_NAMES("Engineering Setup", "Panel", "Config", "Link/Program Button",
                              "Compact Key Transition Module"),
                   ENGSETUP_PANEL_SUB(0x73210008, 1), PAGE_LS(ls_engsetup_panel_config_programbutton_compactkeytrans),
                   PAGE_BT(bt_engsetup_panel_config_programbutton_compactkeytrans),
                   PAGE_NB(nb_engsetup_panel_config_programbutton_compactkeytrans),
                   PAGE_PC(pc_engsetup_panel_config_programbutton_compactkeytrans)),
    PAGE_ROWS_END,
};
