// Maintenance Circuit Board (0x63190002), PSU (0x63190003) and Fan (0x63190004): every board,
// power supply and fan of the selected device with its state, value and latest fault time, in
// the device's layout, and the confirmed reset of one power supply's or fan's operation hours.
// The lists show page-owned text rows by pointer and are rebuilt on the tick after a
// self-diagnosis notice changed the maintenance tables.
#include "pages/diag/maint_lists.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/diag/engineering.h"
#include "pages/diag/maint_frame.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

int32_t SetOperationHour = -1;
int32_t Send_Hour = 0;
int32_t SelfDiag_PaneID = 0;

namespace {

const unsigned kWhite = 0xFFFFFF;
const char kBoardDevice[] = "LOCAL@Maintenance@Circuit Board@Device";
const char kPsuFanDevice[] = "LOCAL@Maintenance@PSU & Fan@Device";
const char kSetHours[] = "LOCAL@Maintenance@PSU & Fan@Set Operation Hours";
enum { LIST_MAIN = 1, LIST_FAN = 2, BT_SET_HOURS = 49, BOARD_ROWS_SHOWN = 18 };
enum { RESET_PSU = 0, RESET_FAN = 1 };

// ---- the page-owned rows

struct BoardText {
    char slot[3], name[16], func[6], temp[8], latest[32];
};
struct PsuText {
    char no[3], id[8], name[16], exist[6], ac[6], dc[6], fan[6], hours[32], latest[32], temp[6];
};
struct FanText {
    char no[3], id[8], name[16], speed[8], hours[32], latest[32];
};
BoardText dt_CircuitBoard[MAINT_BOARDS];
PsuText dt_PSU[MAINT_PSUS];
FanText dt_Fan[MAINT_FANS];
int SelfDiag_Fan_Line_Max = 0;

// Row greying and yellow cells, kept beside the rows: the list forgets them when it is cleared.
struct Marks {
    bool grey;
    unsigned yellow;  // bit per column
};
Marks boardMarks[MAINT_BOARDS], psuMarks[MAINT_PSUS], fanMarks[MAINT_FANS];

template <size_t N>
void put(char (&dst)[N], const char* f, ...) __attribute__((format(printf, 2, 3)));
template <size_t N>
void put(char (&dst)[N], const char* f, ...)
{
    va_list ap;
    va_start(ap, f);
    vsnprintf(dst, N, f, ap);
    va_end(ap);
}
template <size_t N>
void text(char (&dst)[N], const char* s)
{
    size_t n = 0;
    for (; s && n + 1 < N && s[n]; ++n)
        dst[n] = s[n];
    dst[n] = 0;
}
template <size_t N>
void latest(char (&dst)[N], long a, long b, long c = 0)
{
    long t = a > b ? a : b;
    t = t > c ? t : c;
    dst[0] = 0;
    if (t > 0)
        TimeToStr((time_t)t, dst, (int)N);
}

bool isUnit(int d) { return d >= MAINT_FXU1 && d < MAINT_PNL; }
bool isSwitcher(int d) { return d == MAINT_SWR1 || d == MAINT_SWR2; }
bool occupied(const CircuitBoardEntry& b) { return b.slot != 0 && !(b.board_id == 0 && SameText(b.state, "EMPTY")); }

int modelOf(int d)
{
    int model = 0;
    if (isSwitcher(d))
        GetMySWRDevToTypeNo(d, &model);
    return model;
}

}  // namespace

int Maint_ListDevice(int device)
{
    if (device < 0 || device >= MAINT_DEVICES)
        return -1;
    const int sel = GetMAC_SelInfo_check(device);
    if (sel == 3 || sel == 4 || sel == 9) {
        int out = -1, out2 = -1;
        GetMAC_Target_Board(device, &out, &out2);
        if (out >= 0)
            return out;
    }
    return device;
}

void MaintLists_Reset()
{
    SetOperationHour = -1;
    Send_Hour = 0;
    SelfDiag_PaneID = 0;
}

namespace {

// ---- Circuit Board

struct BoardFill {
    int next = 0;
    // Rows past the table are dropped: a unit's and a switcher's boards can outnumber it.
    BoardText* row(int r, bool grey)
    {
        if (r < 0 || r >= MAINT_BOARDS)
            return nullptr;
        boardMarks[r].grey = grey;
        return &dt_CircuitBoard[r];
    }
};

// Names without a temperature sensor on the 512 switchers.
bool sensorless512(const char* name)
{
    static const char* const kNames[] = {"RZB-05", "RZB-07A", "WZ-775", "HAZ-08", "HAZ-08A"};
    for (const char* n : kNames)
        if (SameText(name, n))
            return true;
    return false;
}

enum SensorRule { SENSOR_ALL, SENSOR_CPU, SENSOR_ALL_BUT_512 };

void boardRow(BoardFill& fill, int r, const CircuitBoardEntry& b, bool unitNames, SensorRule rule)
{
    BoardText* t = fill.row(r, false);
    if (!t)
        return;
    char name[32];
    if (unitNames)
        GetFXU_CardName2CardID(b.board_id, name, sizeof name);
    else
        GetCardName2CardID(b.board_id, name, sizeof name);
    const bool sensor = rule == SENSOR_ALL || (rule == SENSOR_CPU && Maint_IsCpuBoard(name)) ||
                        (rule == SENSOR_ALL_BUT_512 && !sensorless512(name));
    put(t->slot, "%d", b.slot);
    text(t->name, name);
    text(t->func, b.function != 0 ? "Error" : "OK");
    if (sensor)
        put(t->temp, "%d", b.temperature);
    else
        text(t->temp, "----");
    latest(t->latest, b.board_error_time, b.temp_error_time);
    if (SameText(b.state, "EMPTY")) {
        t->func[0] = t->temp[0] = t->latest[0] = 0;
        boardMarks[r].grey = true;
        return;
    }
    if (SameText(b.state, "NG")) {
        text(t->name, "???");
        text(t->func, "Error");
        t->temp[0] = 0;
    }
    if (!SameText(b.temp_state, "OK") && (sensor || rule == SENSOR_ALL_BUT_512))
        boardMarks[r].yellow |= 1u << 3;
}

// A stand-in row of a unit that is not there: its name, greyed.
void absentRow(BoardFill& fill, int r, const char* slot, const char* name)
{
    if (BoardText* t = fill.row(r, true)) {
        text(t->slot, slot);
        text(t->name, name);
    }
}

// The occupied boards of a device from entry `first` on, into the rows `rowOf` gives.
template <class RowOf>
void boardsOf(BoardFill& fill, int dev, int first, bool unitNames, SensorRule rule, RowOf rowOf)
{
    for (int i = first; dev >= 0 && i < MAINT_BOARDS; ++i)
        if (occupied(GL_CircuitBoard[dev][i]))
            boardRow(fill, rowOf(GL_CircuitBoard[dev][i]), GL_CircuitBoard[dev][i], unitNames, rule);
}

void panelBoards(BoardFill& fill)
{
    for (int i = 0; i < MAINT_BOARDS; ++i) {
        const CircuitBoardEntry& b = GL_CircuitBoard[MAINT_PNL][i];
        if (b.board_id == 0)
            continue;
        const int r = fill.next++;
        BoardText* t = fill.row(r, false);
        if (!t)
            return;
        put(t->slot, "%d", b.board_id);
        text(t->name, b.board_id >= 1 && b.board_id <= 4 ? pnl_tmp_sensorname[b.board_id - 1] : "");
        if (SameText(b.temp_state, "EP"))
            text(t->temp, "Error");
        else
            put(t->temp, "%d", b.temperature);
        latest(t->latest, b.temp_error_time, 0);
        if (!SameText(b.temp_state, "OK"))
            boardMarks[r].yellow |= 1u << 3;
    }
}

void set_data_circuitboard(int device)
{
    memset(dt_CircuitBoard, 0, sizeof dt_CircuitBoard);
    memset(boardMarks, 0, sizeof boardMarks);
    static const char* const kHead[2][3] = {{"Slot", "Board Name", "Func"}, {"No", "JN-61 Board", ""}};
    const bool panel = device == MAINT_PNL;
    for (int c = 0; c < 3; ++c)
        LS_SetHeadStr(LIST_MAIN, c, kHead[panel][c]);
    static const int kGroups[2][5] = {{1, 1, 1, 1, 1}, {1, 2, 1, 1, 0}};
    for (int c = 0; c < 5; ++c)
        LS_SetGrouplin(LIST_MAIN, c, kGroups[panel][c]);

    BoardFill fill;
    auto inOrder = [&fill](const CircuitBoardEntry&) { return fill.next++; };
    if (device >= 0) {
        int out = device, out2 = -1;
        const MaintLayout layout = Maint_Layout(device);
        if (layout == MAINT_LAYOUT_SD || layout == MAINT_LAYOUT_E)
            GetMAC_Target_Board(device, &out, &out2);
        switch (layout) {
        case MAINT_LAYOUT_P: panelBoards(fill); break;
        case MAINT_LAYOUT_G:
            boardsOf(fill, device, 0, false, GetMAC_SelInfo_check(device) == 10 ? SENSOR_ALL_BUT_512 : SENSOR_ALL,
                     inOrder);
            break;
        case MAINT_LAYOUT_S: boardsOf(fill, device, 0, isUnit(device), SENSOR_CPU, inOrder); break;
        case MAINT_LAYOUT_SD:
            if (out2 >= 0) {
                boardsOf(fill, out2, 0, true, SENSOR_CPU, inOrder);
            } else {
                const bool three = GetMAC_SelInfo_check(device) == 3;
                absentRow(fill, fill.next++, three ? "2" : "1", "LKZ-52");
                absentRow(fill, fill.next++, three ? "3" : "2", "JN-22");
            }
            boardsOf(fill, out, 2, false, SENSOR_CPU, inOrder);
            break;
        case MAINT_LAYOUT_E: {
            // The unit's two boards keep rows 3 and 6; the switcher's boards fill the others.
            auto around = [&fill](const CircuitBoardEntry&) {
                while (fill.next == 3 || fill.next == 6)
                    ++fill.next;
                return fill.next++;
            };
            boardsOf(fill, out, 0, false, SENSOR_ALL, around);
            if (out2 >= 0) {
                for (int i = 0; i < MAINT_BOARDS; ++i) {
                    const CircuitBoardEntry& b = GL_CircuitBoard[out2][i];
                    const int r = b.board_id == 0x04FD ? 3 : b.board_id == 0x04FF ? 6 : -1;
                    if (r >= 0 && occupied(b))
                        boardRow(fill, r, b, true, SENSOR_CPU);
                }
            } else {
                absentRow(fill, 3, "", "LKZ-23");
                absentRow(fill, 6, "", "JN-82CF");
            }
            break;
        }
        }
    }
    for (int r = 0; r < BOARD_ROWS_SHOWN; ++r) {
        BoardText& t = dt_CircuitBoard[r];
        const char* const cells[5] = {t.slot, t.name, t.func, t.temp, t.latest};
        for (int c = 0; c < 5; ++c)
            LS_SetData(LIST_MAIN, c, r, cells[c]);
        LS_SetHStatus(LIST_MAIN, r, boardMarks[r].grey ? LST_GREY : LST_NORMAL);
        for (int c = 0; c < 5; ++c)
            if (boardMarks[r].yellow & (1u << c))
                LS_SetStatus(LIST_MAIN, c, r, LST_YELLOW);
    }
    LS_RedrawData(LIST_MAIN);
}

// ---- the two lists and the device buttons shared by PSU and Fan

ListDef ls_selfdiag_board_list[] = {
    LS_ROW(LIST_MAIN, 5, 10, 100, 76, LS_COLS("Slot", "Board Name", "Func", "Temp", "Latest Error"),
           LS_COLS(50, 100, 60, 50, 160), LS_COLS(1, 1, 1, 1, 1), 0, 1, 0, 0, 0, 0),
    LS_END,
};
ListDef ls_selfdiag_psu_list[] = {
    LS_ROW(LIST_MAIN, 7, 4, 100, 100, LS_COLS("No", "PSU ID", "AC", "DC", "Fan", "Hours", "Latest Error"),
           LS_COLS(30, 80, 60, 60, 60, 100, 160), LS_COLS(1, 1, 1, 1, 1, 1, 1), 0, 1, 0, 0, 0, 0),
    LS_END,
};
ListDef ls_selfdiag_psu_list_x[] = {
    LS_ROW(LIST_MAIN, 8, 4, 100, 100,
           LS_COLS("No", "PSU ID", "AC", "DC", "Fan", "Temp", "Hours", "Latest Error"),
           LS_COLS(30, 80, 60, 60, 60, 60, 60, 140), LS_COLS(1, 1, 1, 1, 1, 1, 1, 1), 0, 1, 0, 0, 0, 0),
    LS_END,
};
ListDef ls_selfdiag_fan_list[] = {
    LS_ROW(LIST_FAN, 5, 6, 100, 100, LS_COLS("No", "Fan ID", "Fan Speed", "Hours", "Latest Error"),
           LS_COLS(30, 80, 90, 100, 160), LS_COLS(1, 1, 1, 1, 1), 0, 1, 0, 0, 0, 0),
    LS_END,
};

bool x512(int device) { return device >= 0 && GetMAC_SelInfo_check(device) == 10; }

void selfdiag_psu_list_init()
{
    LS_Create(x512(DEV_np) ? ls_selfdiag_psu_list_x : ls_selfdiag_psu_list, 0);
}

void selfdiag_fan_list_init(int device)
{
    LS_Create(ls_selfdiag_fan_list, 0);
    LS_ClearData(LIST_FAN);
    memset(dt_Fan, 0, sizeof dt_Fan);
    memset(fanMarks, 0, sizeof fanMarks);
    // Sized by the device whose fans the list shows: a unit paired with its switcher has no
    // fan entries of its own.
    const int shown = Maint_ListDevice(device);
    SelfDiag_Fan_Line_Max = shown >= 0 ? GetMAC_FAN_SelInfo_check(shown) : 0;
    const int n = SelfDiag_Fan_Line_Max > MAINT_FANS || SelfDiag_Fan_Line_Max < 0 ? 0 : SelfDiag_Fan_Line_Max;
    for (int r = 0; r < n; ++r) {
        const FanText& t = dt_Fan[r];
        const char* const cells[5] = {t.no, t.name, t.speed, t.hours, t.latest};
        for (int c = 0; c < 5; ++c)
            LS_SetData(LIST_FAN, c, r, cells[c]);
    }
}

int boundFanRows() { return LS_GetNData(LIST_FAN) < 0 ? 0 : LS_GetNData(LIST_FAN); }

void title(const char* what)
{
    TDL_SymbolWS(100, 81, 100, what, 5, kWhite);
}

// ---- PSU

// A row that can be reset: a device other than the panel, a listed supply that is there.
bool psuResettable(int row)
{
    return DEV_np >= 0 && DEV_np != MAINT_PNL && row >= 0 && row < MAINT_PSUS && dt_PSU[row].no[0] &&
           SameText(dt_PSU[row].exist, "OK");
}

void set_data_psu_fan(int device)
{
    const int now = LS_GetNowLine(LIST_MAIN);
    title("PSU");
    selfdiag_psu_list_init();
    memset(dt_PSU, 0, sizeof dt_PSU);
    memset(psuMarks, 0, sizeof psuMarks);
    const int pd = Maint_ListDevice(device);
    const bool x = x512(device);
    const bool panel = pd == MAINT_PNL;
    int r = 0;
    for (int i = 0; pd >= 0 && i < MAINT_PSUS; ++i) {
        const PsuEntry& p = GL_PSU[pd][i];
        if (p.number == -1)
            continue;
        PsuText& t = dt_PSU[r];
        char name[32];
        put(t.no, "%d", r + 1);
        put(t.id, "%02d", p.number);
        text(t.name, isUnit(pd) ? getFXU_PSUNameToID(pd, p.number, name, sizeof name)
                                 : getPSUNameToID(p.number, name, sizeof name));
        text(t.exist, p.exist);
        text(t.ac, SameText(p.ac, "OK") ? "OK" : "Error");
        text(t.dc, SameText(p.dc, "OK") ? "OK" : "Error");
        text(t.fan, isSwitcher(pd) && x512(pd) ? "---" : SameText(p.fan, "OK") ? "OK" : "Error");
        text(t.temp, SameText(p.temperature, "OK") ? "OK" : "Error");
        if (panel)
            text(t.hours, "---");
        else
            put(t.hours, "%ld", (long)p.hours);
        latest(t.latest, p.status_error_time, p.hours_error_time);
        Marks& m = psuMarks[r];
        if (!SameText(p.exist, "OK")) {
            t.ac[0] = t.dc[0] = t.fan[0] = t.hours[0] = t.latest[0] = t.temp[0] = 0;
            m.grey = true;
        } else {
            m.yellow |= (SameText(p.ac, "NG") ? 1u << 2 : 0) | (SameText(p.dc, "NG") ? 1u << 3 : 0) | (SameText(p.fan, "NG") ? 1u << 4 : 0);
            if (!panel && x)
                m.yellow |= (SameText(p.temperature, "NG") ? 1u << 5 : 0) | (SameText(p.hours_state, "NG") ? 1u << 6 : 0);
            else if (!panel)
                m.yellow |= SameText(p.hours_state, "NG") ? 1u << 5 : 0;
        }
        ++r;
    }
    for (int row = 0; row < MAINT_PSUS; ++row) {
        PsuText& t = dt_PSU[row];
        const char* plain[7] = {t.no, t.name, t.ac, t.dc, t.fan, t.hours, t.latest};
        const char* wide[8] = {t.no, t.name, t.ac, t.dc, t.fan, t.temp, t.hours, t.latest};
        for (int c = 0; c < (x ? 8 : 7); ++c)
            LS_SetData(LIST_MAIN, c, row, x ? wide[c] : plain[c]);
        LS_SetHStatus(LIST_MAIN, row, psuMarks[row].grey ? LST_GREY : LST_NORMAL);
        for (int c = 0; c < 8; ++c)
            if (psuMarks[row].yellow & (1u << c))
                LS_SetStatus(LIST_MAIN, c, row, LST_YELLOW);
    }
    LS_RedrawData(LIST_MAIN);
    LS_SetNowLine(LIST_MAIN, now < 0 ? 0 : now);
    BT_SetDisable(BT_SET_HOURS, psuResettable(LS_GetNowLine(LIST_MAIN)) ? 0 : 1);
}

// ---- Fan

enum FanLayout { FAN_G, FAN_S, FAN_D, FAN_X };

FanLayout fanLayout(int device)
{
    if (device == MAINT_PNL)
        return FAN_G;
    const int sel = GetMAC_SelInfo_check(device);
    if (isSwitcher(device))
        return sel == 2 || sel == 5 ? FAN_S : sel == 3 || sel == 4 ? FAN_D : sel == 10 ? FAN_X : FAN_G;
    return sel == 3 || sel == 4 ? FAN_D : sel == 9 ? FAN_G : FAN_S;
}

bool fanResettable(int row)
{
    return DEV_np >= 0 && DEV_np != MAINT_PNL && row >= 0 && row < boundFanRows() && dt_Fan[row].no[0] &&
           !SameText(dt_Fan[row].id, "Z1") && !SameText(dt_Fan[row].hours, "---");
}

void set_data_fan(int device)
{
    const int now = LS_GetNowLine(LIST_FAN);
    selfdiag_fan_list_init(device);
    const int fd = Maint_ListDevice(device);
    const FanLayout layout = device >= 0 ? fanLayout(device) : FAN_G;
    const bool panel = fd == MAINT_PNL;
    const bool unitNames = isUnit(fd) && (layout == FAN_S || layout == FAN_X);
    LS_SetHeadStr(LIST_FAN, 2, layout == FAN_S || layout == FAN_D ? "Function" : "Fan Speed");
    const int entries = layout == FAN_X ? (SelfDiag_Fan_Line_Max > MAINT_FANS ? MAINT_FANS : SelfDiag_Fan_Line_Max) : 6;
    int r = 0;
    for (int i = 0; fd >= 0 && i < entries; ++i) {
        const FanEntry& f = GL_Fan[fd][i];
        if (!f.id[0])
            continue;
        FanText& t = dt_Fan[r];
        Marks& m = fanMarks[r];
        char name[32];
        put(t.no, "%d", r + 1);
        text(t.id, f.id);
        text(t.name, unitNames ? getFXU_FanNameToID(fd, f.id, name, sizeof name)
                               : getFanNameToID(fd, f.id, name, sizeof name));
        const bool speedBad = !SameText(f.speed_state, "OK"), hoursBad = !SameText(f.hours_state, "OK");
        switch (layout) {
        case FAN_G:
            put(t.speed, "%d", f.speed);
            if (panel)
                text(t.hours, "---");
            else
                put(t.hours, "%ld", (long)f.hours);
            latest(t.latest, f.speed_error_time, f.max_speed_error_time, f.hours_error_time);
            m.yellow = (speedBad ? 1u << 2 : 0) | (hoursBad && !panel ? 1u << 3 : 0);
            break;
        case FAN_S:
        case FAN_D:
            text(t.speed, speedBad ? "Error" : "OK");
            put(t.hours, "%ld", (long)f.hours);
            latest(t.latest, f.speed_error_time, f.hours_error_time);
            m.yellow = (speedBad ? 1u << 2 : 0) | (hoursBad ? 1u << 3 : 0);
            break;
        case FAN_X:
            // Every fifth row carries a fan group's hours, the rows between its speeds.
            if (r % 5 == 0) {
                text(t.speed, "---");
                put(t.hours, "%ld", (long)f.hours);
                m.yellow = hoursBad ? 1u << 3 : 0;
            } else {
                put(t.speed, "%d", f.speed);
                text(t.hours, "---");
                m.yellow = speedBad ? 1u << 2 : 0;
            }
            latest(t.latest, f.speed_error_time, f.max_speed_error_time, f.hours_error_time);
            break;
        }
        ++r;
    }
    if (layout == FAN_G && isSwitcher(fd) && modelOf(fd) == 128 && r <= 5) {
        FanText& t = dt_Fan[r];
        put(t.no, "%d", r + 1);
        text(t.id, "Z1");
        text(t.name, "FAN-Z1");
        const int z = GetIndexFANZ1(fd);
        if (z < 0) {
            text(t.speed, "--");
        } else {
            const CircuitBoardEntry& b = GL_CircuitBoard[fd][z];
            text(t.speed, (b.function & 0x8000) || !SameText(b.state, "OK") ? "Error" : "OK");
            latest(t.latest, b.board_error_time, 0);
        }
        text(t.hours, "--");
    }
    const int bound = boundFanRows();
    for (int row = 0; row < bound; ++row)
        for (int c = 0; c < 5; ++c)
            if (fanMarks[row].yellow & (1u << c))
                LS_SetStatus(LIST_FAN, c, row, LST_YELLOW);
    LS_RedrawData(LIST_FAN);
    LS_SetNowLine(LIST_FAN, now < 0 ? 0 : now);
    BT_SetDisable(BT_SET_HOURS, fanResettable(LS_GetNowLine(LIST_FAN)) ? 0 : 1);
}

// ---- the reset

void hoursEntered(double* v)
{
    // The window keeps to 0 to 99999; anything else is kept as a value that is never sent.
    Send_Hour = (*v >= 0 && *v <= 99999) ? (int32_t)*v : 100000;
    SelfDiag_PaneID = PaneYesNo_Create("", 1,
                                       "Service person only !\n"
                                       "\t\t\t\t\tAre you sure you want to reset elapse time ?\n"
                                       "\t\t\t\t\tThis operation will be recorded into service\n"
                                       "\t\t\t\t\tlog file.\n"
                                       "\t\t\t\t\t\n"
                                       "\t\t\t\t\tContinue?");
}

void startReset(int kind)
{
    SetOperationHour = kind;
    CreateWindow(WIN_NUMINPUT, "Operation Hour", (MsgArg) "0", (MsgArg) "99999", 0, (MsgArg)&hoursEntered);
}

// Sends the reset of the selected row to the device whose rows the list shows.
void sendReset()
{
    if (Send_Hour < 0 || Send_Hour > 99999 || DEV_np < 0 || DEV_np >= MAINT_PNL)
        return;
    const int dev = Maint_ListDevice(DEV_np);
    if (dev < 0 || dev >= MAINT_PNL || !GetMaintnanceMenu_check(dev))
        return;
    const bool fanReset = SetOperationHour == RESET_FAN;
    const int row = LS_GetNowLine(fanReset ? LIST_FAN : LIST_MAIN);
    char id[8] = "";
    if (fanReset) {
        if (!fanResettable(row))
            return;
        if (isSwitcher(dev))
            GetFanSpeedIDByHoursID(dt_Fan[row].id, dev, 0, id, sizeof id);
        else
            text(id, dt_Fan[row].id);
    } else {
        if (!psuResettable(row))
            return;
        text(id, dt_PSU[row].id);
    }
    if (!id[0])
        return;
    char line[160];
    snprintf(line, sizeof line, "put Info@Self Diagnosis Notice@%s@%s@%s Operation Hours#%s,%08lX",
             MaintDeviceName[dev], isUnit(dev) ? "FXU Set" : "Set", fanReset ? "Fan" : "PSU", id,
             (unsigned long)Send_Hour);
    Net_SendCommand(line);
    SetOperationHour = -1;
}

// ---- the pages

enum Kind { PAGE_BOARDS, PAGE_PSU, PAGE_FAN };

void refill(Kind kind)
{
    if (kind == PAGE_BOARDS)
        set_data_circuitboard(DEV_np);
    else if (kind == PAGE_PSU)
        set_data_psu_fan(DEV_np);
    else
        set_data_fan(DEV_np);
}

int createWith(int on, Kind kind)
{
    if (!on)
        return 1;
    GL_RedrawMenu6319 = 1;
    const char* path = kPsuFanDevice;
    if (kind == PAGE_BOARDS) {
        LS_Create(ls_selfdiag_board_list, 0);
        set_data_circuitboard(DEV_np);
        MaintenanceMenuSelButton(0);
        path = kBoardDevice;
    } else {
        MaintenanceMenuSelButton(1);
        if (kind == PAGE_PSU) {
            selfdiag_psu_list_init();
        } else {
            selfdiag_fan_list_init(DEV_np);
            title("Fan");
        }
    }
    if (DEV_np >= 0 && DEV_np < MAINT_DEVICES)
        SendDummyTally((std::string(path) + "#" + MaintDeviceName[DEV_np]).c_str());
    if (kind != PAGE_BOARDS)
        BT_SetDisable(BT_SET_HOURS, 1);
    return 0;
}

int procWith(int type, MsgArg ax, MsgArg bx, Kind kind)
{
    const char* path = kind == PAGE_BOARDS ? kBoardDevice : kPsuFanDevice;
    const int list = kind == PAGE_FAN ? LIST_FAN : LIST_MAIN;
    switch (type) {
    case MSG_TICK:
        if (GL_RedrawMenu6319 == 1) {
            refill(kind);
            GL_RedrawMenu6319 = 0;
        }
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, path)) {
            const char* value = (const char*)bx;
            const int d = Maint_DeviceOfName(value);
            if (d < 0)
                break;
            DEV_np = d;
            GL_RedrawMenu6319 = 1;
            SendDummyTally((std::string(path) + "#" + value).c_str());
            if (kind != PAGE_BOARDS)
                LS_SetNowLine(list, 0);
        } else if (kind != PAGE_BOARDS && IsPath(ax, kSetHours)) {
            startReset(kind == PAGE_PSU ? RESET_PSU : RESET_FAN);
        }
        break;
    case LMSG_LISTSEL:
        if (kind != PAGE_BOARDS && (int)ax == list) {
            const int row = (int)bx;
            const bool on = kind == PAGE_PSU ? psuResettable(row) : fanResettable(row);
            BT_SetDisable(BT_SET_HOURS, on ? 0 : 1);
        }
        break;
    case LMSG_PANEQUIT:
        if (kind != PAGE_BOARDS && (int)ax == SelfDiag_PaneID && SelfDiag_PaneID != 0 &&
            SetOperationHour == (kind == PAGE_PSU ? RESET_PSU : RESET_FAN) && (int)bx == 1)
            sendReset();
        break;
    default: break;
    }
    return 0;
}

int pc_seltdiag_circuitboard_menu_create(int on) { return createWith(on, PAGE_BOARDS); }
int pc_seltdiag_circuitboard_menu_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    return procWith(type, ax, bx, PAGE_BOARDS);
}
int pc_seltdiag_psu_menu_create(int on) { return createWith(on, PAGE_PSU); }
int pc_seltdiag_psu_menu_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    return procWith(type, ax, bx, PAGE_PSU);
}
int pc_seltdiag_fan_menu_create(int on) { return createWith(on, PAGE_FAN); }
int pc_seltdiag_fan_menu_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    return procWith(type, ax, bx, PAGE_FAN);
}

ProcDef pc_seltdiag_circuitboard_menu = {pc_seltdiag_circuitboard_menu_proc, pc_seltdiag_circuitboard_menu_create};
ProcDef pc_seltdiag_psu_menu = {pc_seltdiag_psu_menu_proc, pc_seltdiag_psu_menu_create};
ProcDef pc_seltdiag_fan_menu = {pc_seltdiag_fan_menu_proc, pc_seltdiag_fan_menu_create};

#define MAINT_MAIN_BUTTON BT_JUMPTO(54, "Mainte-\n nance\n> Main", nullptr, BT_RECT(602, 448, 686, 513), "63190000")
#define MAINT_PSU_FAN_BUTTONS(value)                                                                                   \
    BT_BUTTON(17, "SWR1", "Device", BTT_SELECT, BT_RECT(112, 272, 196, 337), "LOCAL@Maintenance@PSU & Fan@Device#SWR1"), \
        BT_BUTTON(18, "SWR2", "Device", BTT_SELECT, BT_RECT(210, 272, 294, 337),                                       \
                  "LOCAL@Maintenance@PSU & Fan@Device#SWR2"),                                                          \
        BT_BUTTON(19, "PNL", "Device", BTT_SELECT, BT_RECT(308, 272, 392, 337), "LOCAL@Maintenance@PSU & Fan@Device#PNL"), \
        BT_BUTTON(33, "FXU1", "Device", BTT_SELECT, BT_RECT(112, 360, 196, 425),                                       \
                  "LOCAL@Maintenance@PSU & Fan@Device#FXU1"),                                                          \
        BT_BUTTON(34, "FXU2", "Device", BTT_SELECT, BT_RECT(210, 360, 294, 425),                                       \
                  "LOCAL@Maintenance@PSU & Fan@Device#FXU2"),                                                          \
        BT_BUTTON(35, "FXU3", "Device", BTT_SELECT, BT_RECT(308, 360, 392, 425),                                       \
                  "LOCAL@Maintenance@PSU & Fan@Device#FXU3"),                                                          \
        BT_BUTTON(36, "FXU4", "Device", BTT_SELECT, BT_RECT(406, 360, 490, 425),                                       \
                  "LOCAL@Maintenance@PSU & Fan@Device#FXU4"),                                                          \
        BT_BUTTON(49, "Set\nOperation\nHours", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513),                      \
                  "LOCAL@Maintenance@PSU & Fan@Set Operation Hours#" value),                                           \
        MAINT_MAIN_BUTTON

ButtonDef bt_seltdiag_circuitboard_menu[] = {
    MAINT_DEVICE_BUTTONS("LOCAL@Maintenance@Circuit Board@Device"),
    MAINT_MAIN_BUTTON,
    BT_END,
};
ButtonDef bt_seltdiag_psu_menu[] = {MAINT_PSU_FAN_BUTTONS("PSU"), BT_END};
ButtonDef bt_seltdiag_fan_menu[] = {MAINT_PSU_FAN_BUTTONS("Fan"), BT_END};
KnobDef nb_seltdiag_list_menu[] = {NB_END};

}  // namespace

const PageRecord PageRows_MaintLists[] = {
    PAGE_ROW(0x63190002, PAGE_NAMES("Maintenance", "Circuit Board"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_LS(ls_non), PAGE_BT(bt_seltdiag_circuitboard_menu),
                        PAGE_NB(nb_seltdiag_list_menu), PAGE_PC(pc_seltdiag_circuitboard_menu))),
    PAGE_ROW(0x63190003, PAGE_NAMES("Maintenance", "PSU"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_LS(ls_non), PAGE_BT(bt_seltdiag_psu_menu),
                        PAGE_NB(nb_seltdiag_list_menu), PAGE_PC(pc_seltdiag_psu_menu))),
    PAGE_ROW(0x63190004, PAGE_NAMES("Maintenance", "Fan"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_LS(ls_non), PAGE_BT(bt_seltdiag_fan_menu),
                        PAGE_NB(nb_seltdiag_list_menu), PAGE_PC(pc_seltdiag_fan_menu))),
    PAGE_ROWS_END,
};
