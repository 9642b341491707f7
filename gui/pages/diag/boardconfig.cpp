// Maintenance / Board Config (0x63190009). The switcher keeps a board-exist bit mask in its
// EEPROM (bit i: row i of its slot table holds a board); the page reads it, lets the engineer
// set single slots, and compares it with what the switcher and its effects unit detect (auto
// scan). The effects unit's own boards on a switcher of model type 4 or 8 are reported by the
// unit and never stored in the switcher's mask. The device list follows the processors'
// connection states.
#include "pages/diag/boardconfig.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/tdl.h"
#include "pages/diag/maint_frame.h"
#include "pages/diag/versionscan.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

BoardConfigDevice Dev_Status[6] = {{"SWR1", 0, 0}, {"SWR2", 0, 0}, {"FXU1", 0, 0},
                                   {"FXU2", 0, 0}, {"FXU3", 0, 0}, {"FXU4", 0, 0}};
const BoardConfigModel Device_SWR[] = {
    {17, 16, "QLX-9444A", QLX9444A_SLOT},
    {8, 32, "QLX-9444ASF", QLX9444ASF_SLOT},
    {17, 4, "TRZ-3444", TRZ3444_SLOT},
    {8, 8, "TRZ-3444SF", TRZ3444SF_SLOT},
    {-1, 0, nullptr, nullptr},
};
const BoardConfigModel Device_FXU[] = {
    {4, 8, "JOR-9444A", JOR9444A_SLOT},
    {8, 4, "JOR-3444", JOR3444_SLOT},
    {17, 2, "YPHG-3264", TRZ3444_SLOT},
    {-1, 0, nullptr, nullptr},
};
BoardConfigModel CurrDevModel = {0, 0, nullptr, nullptr};
BoardConfigRow dt_Boardconfig[BOARDCONFIG_ROWS];
const char* const Board_Status[3] = {"Not Exist", "Exist", "Empty"};
int32_t BoardConfig_BoardSWR[2][BOARDCONFIG_ROWS][2];
int32_t BoardConfig_BoardFXU[4][8];
int32_t BoardConfig_DevSel = -1, BoardConfig_ListSel, BoardConfig_AutoScan, BoardConfig_InitRead,
        BoardConfig_DrawModel, BoardConfig_DevDelay;

void BoardConfig_ResetMasks()
{
    for (auto& sw : BoardConfig_BoardSWR)
        for (auto& row : sw)
            row[0] = row[1] = -1;
    for (auto& unit : BoardConfig_BoardFXU)
        for (int32_t& bit : unit)
            bit = -1;
}

namespace {

const char kDeviceSelect[] = "LOCAL@Maintenance@Board Config@Device Select";
const char kBoardStatus[] = "LOCAL@Maintenance@Board Config@Board Status";
const char kAutoScan[] = "LOCAL@Maintenance@Board Config@Auto Scan@Auto Scan";
const char kClear[] = "LOCAL@Maintenance@Board Config@Auto Scan@Clear";
const char kExecute[] = "LOCAL@Maintenance@Board Config@Auto Scan@Execute";
const char kAnswer[] = "Info@Board Config@Board Exist Set@";
const char kProcStatus[] = "Info@Processor Status@";

enum { BTN_DEVICE = 33, BTN_EXIST = 49, BTN_NOT_EXIST = 50, BTN_AUTO_SCAN = 51, BTN_CLEAR = 52, BTN_EXECUTE = 53 };
enum { DEV_SWR1 = 0, DEV_SWR2 = 1, DEV_FXU1 = 2, DEV_COUNT = 6 };

bool isSwitcher(int d) { return d == DEV_SWR1 || d == DEV_SWR2; }
bool isUnit(int d) { return d >= DEV_FXU1 && d < DEV_COUNT; }
int typeOf(int d) { return d >= 0 && d < DEV_COUNT ? Dev_Status[d].model_type : 0; }
// FXU1 and FXU2 belong to SWR1, FXU3 and FXU4 to SWR2.
int switcherOfUnit(int d) { return d < DEV_FXU1 + 2 ? DEV_SWR1 : DEV_SWR2; }
bool swrType(int t) { return t == 4 || t == 8 || t == 16 || t == 32; }
bool fxuType(int t) { return t == 2 || t == 4 || t == 8; }
bool pairedSwitcher(int d) { return isSwitcher(d) && (typeOf(d) == 4 || typeOf(d) == 8); }
bool pairedUnit(int d) { return isUnit(d) && typeOf(d) == 2; }
bool named(const BoardConfigRow& r) { return r.name[0] != '\0'; }
bool cpu(const BoardConfigRow& r) { return Maint_IsCpuBoard(r.name); }

int deviceIndex(const char* name)
{
    for (int d = 0; name && d < DEV_COUNT; ++d)
        if (strcmp(name, Dev_Status[d].name) == 0)
            return d;
    return -1;
}

// The unit of model type 2 a switcher of type 4 or 8 works with (the first found), or the
// switcher of such a unit; -1 for every other device.
int boardconfig_get_yphgindex(int d)
{
    if (pairedSwitcher(d)) {
        const int first = DEV_FXU1 + 2 * d;
        for (int u = first; u < first + 2; ++u)
            if (Dev_Status[u].connected && typeOf(u) == 2)
                return u;
        return -1;
    }
    return pairedUnit(d) ? switcherOfUnit(d) : -1;
}

// The switcher whose mask holds the selected device's switcher boards, -1 for a unit of its own.
int maskSwitcher(int d)
{
    if (isSwitcher(d))
        return d;
    return pairedUnit(d) ? switcherOfUnit(d) : -1;
}

// The unit whose scan holds the selected device's effects-unit boards, -1 when there is none.
int scanUnit(int d)
{
    if (isUnit(d))
        return d;
    return pairedSwitcher(d) ? boardconfig_get_yphgindex(d) : -1;
}

void sendf(const char* format, const char* name) { Net_SendCommandFormat(format, name); }

// ---- the device list

bool connectDevice(const char* name)
{
    const int d = deviceIndex(name);
    if (d < 0)
        return false;
    const DeviceRecord* r = Device_Find(isSwitcher(d) ? DEVKIND_SWR : DEVKIND_FXU, name);
    if (!r || !(isSwitcher(d) ? swrType(r->model_type) : fxuType(r->model_type)))
        return false;
    Dev_Status[d].connected = 1;
    Dev_Status[d].model_type = r->model_type;
    return true;
}

const char* processorDevice(int n) { return Diag_DeviceOfProc(n, is1080P_3G_FXU() != 0); }

void deviceButtons()
{
    for (int d = 0; d < DEV_COUNT; ++d)
        BT_SetDisable(BTN_DEVICE + d, !Dev_Status[d].connected);
}

// The connected devices; the one to select first, -1 without any.
int boardconfig_checkdevice()
{
    for (BoardConfigDevice& d : Dev_Status)
        d.connected = 0, d.model_type = 0;
    for (int n = 1; n <= 6; ++n) {
        const char* name = processorDevice(n);
        if (name && *name && GL_ProcStatus[n] == 1)
            connectDevice(name);
    }
    SendDummyTally((std::string(kDeviceSelect) + "#UNKOWN").c_str());
    deviceButtons();
    for (int d = 0; d < DEV_COUNT; ++d)
        if (Dev_Status[d].connected)
            return d;
    return -1;
}

// ---- drawing

void boardconfig_devicemodel_draw()
{
    std::string text = "Model: ";
    const bool known = !BoardConfig_InitRead && CurrDevModel.count > 0 && CurrDevModel.name;
    if (known)
        text += CurrDevModel.name;
    if (text.size() > 24)
        text.resize(24);
    TDL_FillRectS(470, 98, 650, 121, 0x005A6E);
    TDL_SymbolS(475, 105, text.c_str(), 3, known ? 0xFFFFFF : 0x787878);
    TDL_UpdateRect(470, 98, 650, 121);
}

bool anyDifference()
{
    for (int i = 0; i < CurrDevModel.count; ++i)
        if (dt_Boardconfig[i].difference == 1)
            return true;
    return false;
}

void autoScanButtons()
{
    const bool differs = anyDifference();
    BT_SetDisable(BTN_AUTO_SCAN, BoardConfig_DevSel < 0);
    BT_SetDisable(BTN_CLEAR, !differs);
    BT_SetDisable(BTN_EXECUTE, !differs);
}

void statusTally(const char* value) { SendDummyTally((std::string(kBoardStatus) + "#" + value).c_str()); }

void boardconfig_boardstatus_update()
{
    const int row = BoardConfig_ListSel;
    const bool valid = CurrDevModel.count > 0 && BoardConfig_DevSel >= 0 && row >= 0 && row < CurrDevModel.count;
    const BoardConfigRow* r = valid ? &dt_Boardconfig[row] : nullptr;
    if (r && named(*r) && cpu(*r)) {
        statusTally("Exist");
        BT_SetDisable(BTN_EXIST, 1);
        BT_SetDisable(BTN_NOT_EXIST, 1);
        return;
    }
    if (!r || !named(*r) || r->current < 0) {
        statusTally("UNKNOWN");
        BT_SetDisable(BTN_EXIST, 1);
        BT_SetDisable(BTN_NOT_EXIST, 1);
        return;
    }
    const bool undecided = BoardConfig_AutoScan && r->difference == 1;
    const int state = undecided ? r->scanned : r->current;
    const char* text = state >= 0 && state <= 2 ? Board_Status[state] : "Empty";
    BT_UndecidedRequest((std::string(kBoardStatus) + "#" + text).c_str(), undecided ? 1 : 0);
    BT_SetDisable(BTN_EXIST, 0);
    BT_SetDisable(BTN_NOT_EXIST, 0);
}

void boardconfig_knoblist_sel(int row)
{
    if (row < 0 || row >= CurrDevModel.count)
        return;
    BoardConfig_ListSel = row;
    LS_SetNowLine(1, row);
    NB_SetVar(1, row + 1);
    boardconfig_boardstatus_update();
}

void boardconfig_boardlist_draw()
{
    for (int i = 0; i < CurrDevModel.count; ++i) {
        const BoardConfigRow& r = dt_Boardconfig[i];
        if (!named(r))
            continue;
        const char* text = "";
        int status = LST_NORMAL;
        if (cpu(r)) {
            text = Board_Status[1];
        } else if (r.difference == 1 && r.scanned >= 0 && r.scanned <= 2) {
            text = Board_Status[r.scanned];
            status = LST_YELLOW;
        } else if (r.current >= 0 && r.current <= 2) {
            text = Board_Status[r.current];
            status = r.current == 0 ? LST_GREY : LST_NORMAL;
        }
        LS_SetData(1, 2, i, text);
        LS_SetStatus(1, 2, i, status);
    }
    LS_RedrawData(1);
    boardconfig_knoblist_sel(BoardConfig_ListSel);
}

// ---- row states

void boardconfig_set_data()
{
    const int d = BoardConfig_DevSel;
    if (d < 0 || CurrDevModel.count <= 0)
        return;
    const int sw = maskSwitcher(d), unit = scanUnit(d);
    for (int i = 0; i < CurrDevModel.count; ++i) {
        BoardConfigRow& r = dt_Boardconfig[i];
        if (!named(r)) {
            r.current = r.scanned = 0;
        } else if (cpu(r)) {
            r.current = r.scanned = 1;
        } else if (r.code == 0) {
            if (sw >= 0) {
                if (BoardConfig_BoardSWR[sw][i][0] >= 0)
                    r.current = BoardConfig_BoardSWR[sw][i][0];
                if (BoardConfig_BoardSWR[sw][i][1] >= 0)
                    r.scanned = BoardConfig_BoardSWR[sw][i][1];
            }
        } else if (unit >= 0) {
            const int bit = 256 - r.code;
            if (bit >= 0 && bit < 8 && BoardConfig_BoardFXU[unit - DEV_FXU1][bit] >= 0) {
                r.scanned = BoardConfig_BoardFXU[unit - DEV_FXU1][bit];
                r.current = 1;
            }
        }
        if (BoardConfig_AutoScan && r.difference == -1)
            r.difference = r.scanned != r.current ? 1 : 0;
    }
    autoScanButtons();
    boardconfig_boardlist_draw();
}

// The mask of the switcher boards: bit i from row i's state, never a bit of a row that holds
// an effects unit's board (the unit reports those itself).
uint32_t rowMask(bool fromScan)
{
    uint32_t mask = 0;
    for (int i = 0; i < CurrDevModel.count; ++i) {
        const BoardConfigRow& r = dt_Boardconfig[i];
        if (r.code != 0)
            continue;
        const int state = fromScan && r.difference == 1 ? r.scanned : r.current;
        if (state == 1)
            mask |= 1u << i;
    }
    return mask;
}

void readEeprom(int sw)
{
    char text[128];
    snprintf(text, sizeof text, "read %s%s@EEPROM", kAnswer, Dev_Status[sw].name);
    Net_SendCommand(text);
}

// The page holds no subscription of the mask, so the switcher's report of the write never
// reaches it: the read behind the write brings the rows what the switcher stored.
void putMask(int sw, uint32_t mask)
{
    char text[128];
    snprintf(text, sizeof text, "put %s%s@EEPROM#%x", kAnswer, Dev_Status[sw].name, (unsigned)mask);
    Net_SendCommand(text);
    readEeprom(sw);
}

// ---- selection

void resetRows()
{
    for (BoardConfigRow& r : dt_Boardconfig) {
        r.slot = 0, r.code = 0, r.name[0] = '\0';
        r.current = -1, r.scanned = 0, r.difference = -1;
    }
}

BoardConfigModel modelOf(int d)
{
    const BoardConfigModel* table = isSwitcher(d) ? Device_SWR : Device_FXU;
    for (int i = 0; table[i].count >= 0; ++i) {
        if (table[i].type != typeOf(d))
            continue;
        BoardConfigModel m = table[i];
        if (pairedUnit(d)) {
            const int t = typeOf(switcherOfUnit(d));
            if (t == 4)
                m.count = 17, m.slots = TRZ3444_SLOT;
            else if (t == 8)
                m.count = 8, m.slots = TRZ3444SF_SLOT;
        }
        return m;
    }
    return BoardConfigModel{0, 0, nullptr, nullptr};
}

void boardconfig_deviceselect_sel(const char* name, bool force)
{
    const int d = deviceIndex(name);
    if (d < 0 || !Dev_Status[d].connected || (d == BoardConfig_DevSel && !force))
        return;
    BoardConfig_DevSel = d;
    SendDummyTally((std::string(kDeviceSelect) + "#" + name).c_str());
    BoardConfig_ListSel = 0;
    BoardConfig_AutoScan = 0;
    LS_ClearData(1);
    CurrDevModel = modelOf(d);
    if (CurrDevModel.count > BOARDCONFIG_ROWS)
        CurrDevModel.count = BOARDCONFIG_ROWS;
    NB_SetMinMax(1, 1, CurrDevModel.count);
    NB_SetVar(1, 0);
    resetRows();
    BoardConfig_DrawModel = 1;
    autoScanButtons();
    boardconfig_boardstatus_update();
    if (CurrDevModel.count <= 0 || !CurrDevModel.slots)
        return;
    for (int i = 0; i < CurrDevModel.count && CurrDevModel.slots[i].slot >= 0; ++i) {
        BoardConfigRow& r = dt_Boardconfig[i];
        r.slot = CurrDevModel.slots[i].slot;
        r.code = CurrDevModel.slots[i].code;
        qlx_strncpy(r.name, CurrDevModel.slots[i].name, sizeof r.name);
        LS_SetData(1, 0, i, NumStr((unsigned)r.slot));
        LS_SetData(1, 1, i, r.name);
        if (!named(r)) {
            LS_SetData(1, 2, i, "");
            LS_SetHStatus(1, i, LST_GREY);
        }
    }
    LS_SetNData(1, CurrDevModel.count);
    boardconfig_knoblist_sel(0);
    const int sw = maskSwitcher(d);
    if (sw >= 0)
        readEeprom(sw);
}

void boardconfig_initialize()
{
    BoardConfig_ListSel = 0;
    CurrDevModel = BoardConfigModel{0, 0, nullptr, nullptr};
    BoardConfig_DevSel = -1;
    BoardConfig_AutoScan = 0;
    resetRows();
    LS_ClearData(1);
    NB_SetMinMax(1, 1, 0);
    NB_SetVar(1, 0);
    BoardConfig_ResetMasks();
    const int first = boardconfig_checkdevice();
    if (first < 0) {
        BoardConfig_DrawModel = 1;
        for (int id = BTN_DEVICE; id < BTN_DEVICE + DEV_COUNT; ++id)
            BT_SetDisable(id, 1);
        for (int id = BTN_EXIST; id <= BTN_EXECUTE; ++id)
            BT_SetDisable(id, 1);
        statusTally("UNKNOWN");
        return;
    }
    boardconfig_deviceselect_sel(Dev_Status[first].name, true);
}

// ---- buttons

void boardStatusPressed(const char* value)
{
    const int d = BoardConfig_DevSel, row = BoardConfig_ListSel;
    if (d < 0 || CurrDevModel.count <= 0 || row < 0 || row >= CurrDevModel.count)
        return;
    BoardConfigRow& r = dt_Boardconfig[row];
    if (!named(r) || cpu(r))
        return;
    if (BoardConfig_AutoScan)
        r.difference = -2;
    const int sw = maskSwitcher(d);
    const int state = strcmp(value, "Exist") == 0 ? 1 : strcmp(value, "Not Exist") == 0 ? 0 : -1;
    if (sw >= 0 && r.code == 0 && state >= 0) {
        if (state == r.current) {
            readEeprom(sw);
        } else {
            uint32_t mask = rowMask(false);
            if (state)
                mask |= 1u << row;
            else
                mask &= ~(1u << row);
            putMask(sw, mask);
        }
    }
    autoScanButtons();
    boardconfig_boardlist_draw();
}

void autoScanPressed()
{
    const int d = BoardConfig_DevSel;
    if (d < 0 || CurrDevModel.count <= 0)
        return;
    for (BoardConfigRow& r : dt_Boardconfig)
        r.difference = -1;
    BoardConfig_AutoScan = 0;
    const int sw = maskSwitcher(d), unit = scanUnit(d);
    if (sw >= 0)
        sendf("read Info@Board Config@Board Exist Set@%s@Auto Scan", Dev_Status[sw].name);
    if (unit >= 0)
        sendf("read Info@Board Config@Board Exist Set@%s", Dev_Status[unit].name);
    autoScanButtons();
    boardconfig_boardlist_draw();
}

void clearPressed()
{
    for (BoardConfigRow& r : dt_Boardconfig)
        r.difference = -1;
    BoardConfig_AutoScan = 0;
    autoScanButtons();
    boardconfig_boardlist_draw();
}

void executePressed()
{
    BoardConfig_AutoScan = 0;
    autoScanButtons();
    const int sw = maskSwitcher(BoardConfig_DevSel);
    if (sw >= 0 && CurrDevModel.count > 0)
        putMask(sw, rowMask(true));
    clearPressed();
}

// ---- answers and connection changes

// A hexadecimal mask of one to eight digits and nothing else.
bool hexMask(const char* text, uint32_t* mask)
{
    if (!text || !*text || strlen(text) > 8)
        return false;
    for (const char* p = text; *p; ++p)
        if (!((*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'f') || (*p >= 'A' && *p <= 'F')))
            return false;
    *mask = (uint32_t)strtoul(text, nullptr, 16);
    return true;
}

void boardExistAnswer(const char* rest, const char* value)
{
    uint32_t mask;
    if (!hexMask(value, &mask))
        return;
    int d = -1;
    bool scan = false;
    if (strncmp(rest, "SWR", 3) == 0 && (rest[3] == '1' || rest[3] == '2') && rest[4] == '@') {
        d = rest[3] - '1';
        if (strcmp(rest + 5, "EEPROM") == 0)
            scan = false;
        else if (strcmp(rest + 5, "Auto Scan") == 0)
            scan = true;
        else
            return;
        for (int i = 0; i < BOARDCONFIG_ROWS; ++i)
            BoardConfig_BoardSWR[d][i][scan ? 1 : 0] = (mask >> i) & 1;
    } else if (strncmp(rest, "FXU", 3) == 0 && rest[3] >= '1' && rest[3] <= '4' && rest[4] == '\0') {
        d = DEV_FXU1 + rest[3] - '1';
        scan = true;
        for (int i = 0; i < 8; ++i)
            BoardConfig_BoardFXU[d - DEV_FXU1][i] = (mask >> i) & 1;
    } else {
        return;
    }
    const int sel = BoardConfig_DevSel;
    if (sel < 0 || (d != sel && d != boardconfig_get_yphgindex(sel)))
        return;
    if (scan)
        BoardConfig_AutoScan = 1;
    boardconfig_set_data();
}

void boardconfig_processor_status_tly(int n, const char* status)
{
    const char* name = processorDevice(n);
    const int d = deviceIndex(name);
    if (d < 0)
        return;
    const bool up = status && (strcmp(status, "OK") == 0 || strcmp(status, "NG->OK") == 0);
    bool connected = false, disconnected = false;
    if (Dev_Status[d].connected && !up) {
        Dev_Status[d].connected = 0, Dev_Status[d].model_type = 0;
        disconnected = true;
    } else if (!Dev_Status[d].connected && up) {
        connected = connectDevice(name);
    }
    if (connected) {
        if (BoardConfig_DevSel < 0) {
            BoardConfig_InitRead = 1;
            boardconfig_initialize();
            BoardConfig_DevDelay = 100;
        } else {
            deviceButtons();
        }
    } else if (disconnected) {
        if (d == BoardConfig_DevSel || d == boardconfig_get_yphgindex(BoardConfig_DevSel))
            boardconfig_initialize();
        else
            deviceButtons();
    }
}

int pc_selfdiag_boardconfig_menu_create(int flag)
{
    if (!flag)
        return 1;
    BoardConfig_InitRead = 0;
    boardconfig_initialize();
    return 0;
}

int pc_selfdiag_boardconfig_menu_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        if (BoardConfig_InitRead) {
            BoardConfig_DevDelay -= (int32_t)ax;
            if (BoardConfig_DevDelay <= 0) {
                BoardConfig_DevDelay = 0;
                BoardConfig_InitRead = 0;
                BoardConfig_DrawModel = 1;
            }
        }
        if (BoardConfig_DrawModel) {
            BoardConfig_DrawModel = 0;
            boardconfig_devicemodel_draw();
        }
        break;
    case MSG_TALLY: {
        const char* path = (const char*)ax;
        const char* value = (const char*)bx;
        if (!path)
            break;
        if (strncmp(path, kAnswer, sizeof kAnswer - 1) == 0)
            boardExistAnswer(path + sizeof kAnswer - 1, value);
        else if (strncmp(path, kProcStatus, sizeof kProcStatus - 1) == 0) {
            const char* n = path + sizeof kProcStatus - 1;
            if (n[0] >= '1' && n[0] <= '6' && n[1] == '\0')
                boardconfig_processor_status_tly(n[0] - '0', value);
        }
        break;
    }
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            boardconfig_knoblist_sel((int)bx);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            boardconfig_knoblist_sel((int)(intptr_t)bx - 1);
        break;
    case LMSG_BTNSEL: {
        const char* value = (const char*)bx;
        if (IsPath(ax, kDeviceSelect))
            boardconfig_deviceselect_sel(value, false);
        else if (IsPath(ax, kBoardStatus) && value)
            boardStatusPressed(value);
        else if (IsPath(ax, kAutoScan))
            autoScanPressed();
        else if (IsPath(ax, kClear))
            clearPressed();
        else if (IsPath(ax, kExecute))
            executePressed();
        break;
    }
    default: break;
    }
    return 0;
}

#define BOARDCONFIG_DEVICE(id, name, x) \
    BT_BUTTON(id, name, "Device Select", BTT_SELECT, BT_RECT(x, 360, (x) + 84, 425), \
              "LOCAL@Maintenance@Board Config@Device Select#" name)
ButtonDef bt_selfdiag_boardconfig_menu[] = {
    BOARDCONFIG_DEVICE(33, "SWR1", 112),
    BOARDCONFIG_DEVICE(34, "SWR2", 210),
    BOARDCONFIG_DEVICE(35, "FXU1", 308),
    BOARDCONFIG_DEVICE(36, "FXU2", 406),
    BOARDCONFIG_DEVICE(37, "FXU3", 504),
    BOARDCONFIG_DEVICE(38, "FXU4", 602),
    BT_BUTTON(49, "Exist", "Board Status", BTT_SELECT, BT_RECT(112, 448, 196, 513),
              "LOCAL@Maintenance@Board Config@Board Status#Exist"),
    BT_BUTTON(50, "Not Exist", "Board Status", BTT_SELECT, BT_RECT(210, 448, 294, 513),
              "LOCAL@Maintenance@Board Config@Board Status#Not Exist"),
    BT_BUTTON(51, "Auto Scan", "Auto Scan", BTT_EXECUTE, BT_RECT(308, 448, 392, 513),
              "LOCAL@Maintenance@Board Config@Auto Scan@Auto Scan#true"),
    BT_BUTTON(52, "Clear", "Auto Scan", BTT_EXECUTE, BT_RECT(406, 448, 490, 513),
              "LOCAL@Maintenance@Board Config@Auto Scan@Clear#true"),
    BT_BUTTON(53, "Execute", "Auto Scan", BTT_EXECUTE, BT_RECT(504, 448, 588, 513),
              "LOCAL@Maintenance@Board Config@Auto Scan@Execute#true"),
    BT_JUMPTO(54, "Mainte-\n nance\n> Main", nullptr, BT_RECT(602, 448, 686, 513), "63190000"),
    BT_END,
};
#undef BOARDCONFIG_DEVICE

KnobDef nb_selfdiag_boardconfig_menu[] = {
    NB_ROW(1, "Slot No", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_END,
};

ListDef ls_selfdiag_boardconfig_menu[] = {
    LS_ROW(1, 3, 11, 100, 76, LS_COLS("Slot No", "Board Name", "Board Status"), LS_COLS(60, 100, 120),
           LS_COLS(1, 1, 999), 0, 1, 0, 76, 340, 0),
    LS_END,
};

ProcDef pc_selfdiag_boardconfig_menu = {pc_selfdiag_boardconfig_menu_proc, pc_selfdiag_boardconfig_menu_create};

}  // namespace

const PageRecord PageRows_MaintBoardConfig[] = {
    PAGE_ROW(0x63190009, PAGE_NAMES("Maintenance", "Board Config"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_LS(ls_selfdiag_boardconfig_menu),
                        PAGE_BT(bt_selfdiag_boardconfig_menu), PAGE_NB(nb_selfdiag_boardconfig_menu),
                        PAGE_PC(pc_selfdiag_boardconfig_menu))),
    PAGE_ROWS_END,
};
