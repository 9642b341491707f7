// Maintenance tables of the monitored devices: the self-diagnosis notices of the switchers,
// effects units and my panel as raw texts, numbers and error times, one row a board slot, fan
// and power supply; every error also goes to the maintenance log. With the model selectors and
// the slot and fan tables the maintenance pages lay their lists out with.
#include "pages/diag/maintenance.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/tallyparse.h"
#include "pages/diag/notice.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"

// Turns self-diagnosis notices into table rows that the maintenance pages read. Each SD_ entry
// point first resets devices whose model changed, splits the notice into fields, picks a device
// index and runs the handler routed for the item. The handler checks field count, ids and numbers
// before it touches a row, then stores the texts and, on an error, stamps the time and logs a
// line. A true result sets the redraw flag. The model type drives the selector functions, which
// choose the fan ids, slot table and fan count, so handlers and pages must agree on them.
CircuitBoardEntry GL_CircuitBoard[MAINT_DEVICES][MAINT_BOARDS];
FanEntry GL_Fan[MAINT_DEVICES][MAINT_FANS];
PsuEntry GL_PSU[MAINT_DEVICES][MAINT_PSUS];
int GL_RedrawMenu6319;

namespace {
// N is deduced from the array, so the size handed to the copy follows the field's declaration. A
// plain pointer does not bind here, which keeps a wrong size from being passed.
template <size_t N>
void setText(char (&field)[N], const char* text)
{
    qlx_strncpy(field, text, N);
}
}  // namespace

// The position of an entry is also the row in GL_CircuitBoard for effects units, so reordering a
// table moves the stored data. Code 254 stands for board 256 - 254 = 2 and code 256 for board 0;
// code 0 rows are skipped when effects-unit boards are stored. The walks stop at slot -1.
const SlotRule TRZ3444_SLOT[] = {
    {1, 0, ""},        {2, 254, "LKZ-52"}, {3, 256, "JN-22"},       {4, 0, "JN-22/82"},  {5, 0, "GQ-749"},
    {6, 0, "TWL-21"},  {7, 0, "TWL-21"},   {8, 0, "TWL-21"},        {9, 0, "TWL-21"},    {10, 0, ""},
    {11, 0, "RZB-57"}, {12, 0, ""},        {13, 0, "RZB-57"},       {14, 0, "HAZ-51/51A"}, {15, 0, ""},
    {16, 0, "HAZ-51/51A"}, {17, 0, ""},    {-1, 0, nullptr},
};
const SlotRule TRZ3444SF_SLOT[] = {
    {1, 254, "LKZ-52"}, {2, 256, "JN-22"},      {3, 0, "JN-22/28"}, {4, 0, "GQ-749"},
    {5, 0, "HAZ-51/51A"}, {6, 0, "TWL-21"},     {7, 0, "TWL-21"},   {8, 0, "RZB-57"},
    {-1, 0, nullptr},
};
const SlotRule QLX9444A_SLOT[] = {
    {1, 0, "TWL-29"},  {2, 0, ""},         {3, 0, "TWL-29"},  {4, 0, "ZHL-727"}, {5, 0, ""},
    {6, 0, "TWL-29"},  {7, 0, ""},         {8, 0, "TWL-29"},  {9, 0, "RZB-58"},  {10, 0, ""},
    {11, 0, "RZB-58"}, {12, 0, "HAZ-59"},  {13, 0, "XJ-34"},  {14, 0, "HAZ-59"}, {15, 0, "GQ-775"},
    {16, 0, "GQ-775"}, {17, 0, "JN-82"},   {-1, 0, nullptr},
};
const SlotRule QLX9444ASF_SLOT[] = {
    {1, 0, "TWL-29"}, {2, 0, "ZHL-727"}, {3, 0, "TWL-29"}, {4, 0, "RZB-58"},
    {5, 0, "HAZ-59"}, {6, 0, "XJ-34"},   {7, 0, "GQ-775"}, {8, 0, "JN-82"},
    {-1, 0, nullptr},
};
// Codes 256 down to 251 cover boards 0 to 5, which takes a notice with the device name and six
// states, seven fields in all.
const SlotRule JOR3444_SLOT[] = {
    {1, 0, ""},         {2, 255, "PWQ-59"}, {3, 254, "LKZ-52"}, {4, 253, "LKZ-52"},
    {5, 252, "LKZ-52"}, {6, 251, "LKZ-52"}, {7, 0, ""},         {8, 256, "JN-82"},
    {-1, 0, nullptr},
};
const SlotRule JOR9444A_SLOT[] = {
    {1, 255, "PWQ-05"}, {2, 254, "LKZ-04"}, {3, 253, "LKZ-04"}, {4, 256, "JN-82"}, {-1, 0, nullptr}};

namespace {
const SlotRule HNQ9474B_SLOT[] = {
    {1, 0, "Front"}, {2, 0, "Rear"}, {3, 0, "FPGA#1"}, {4, 0, "FPGA#2"}, {-1, 0, nullptr}};
const SlotRule HNQ9264E_SLOT[] = {
    {1, 0, "HAZ-00"}, {2, 0, "RZB-53"}, {3, 0, "TWL-85"},    {4, 254, "LKZ-23"},
    {5, 0, "WZ-743"}, {6, 0, "GQ-772"}, {7, 256, "JN-82CF"}, {8, 0, "JN-82"},
    {-1, 0, nullptr},
};

// The order matters: the ids stand in groups of five, and the first id of group i, at index 5 * i,
// pairs with entry i of kHours9444X. The 25 ids fill the MAINT_FANS rows exactly.
const char* const kSpeedIds9444X[] = {"41", "42", "43", "44", "45", "51", "52", "53", "54", "55",
                                      "61", "62", "63", "64", "65", "71", "72", "73", "74", "75",
                                      "81", "82", "83", "84", "85", ""};
const char* const kHours9444X[] = {"21", "22", "23", "24", "25", ""};  // fan index 5 * i
// The index is the fan row, so "01" is row 0 and "11" is row 3. The empty string ends the list.
const char* const kFanIds[] = {"01", "02", "03", "11", "12", "13", ""};

// The index is the device number used throughout: 0 and 1 switchers, 2 to 5 effects units, 6 the
// panel.
const char* const kDeviceName[MAINT_DEVICES] = {"SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4", "PNL"};

// The loop ends at the list's empty string, so a null, empty or unknown id gives -1.
int listIndex(const char* const* list, const char* id)
{
    for (int i = 0; id && list[i][0]; ++i)
        if (!strcmp(list[i], id))
            return i;
    return -1;
}

// The scan is bounded by both the configured count and DEV_MAX, and null entries are skipped. The
// first record with exactly this name wins.
DeviceRecord* mine(DeviceRecord* const* table, int max, const char* name)
{
    for (int i = 0; i < max && i < DEV_MAX; ++i)
        if (table[i] && !strcmp(table[i]->name, name))
            return table[i];
    return nullptr;
}

// The model type a device counts as: of my record of its name, 0 when it is not mine.
int modelOf(int device)
{
    if (device == 0 || device == 1) {
        DeviceRecord* d = mine(DEV_MySwr, SYS_MySwrMax, kDeviceName[device]);
        return d ? d->model_type : 0;
    }
    if (device >= 2 && device <= 5) {
        DeviceRecord* d = mine(DEV_MyFxu, SYS_MyFxuMax, kDeviceName[device]);
        return d ? d->model_type : 0;
    }
    // The panel is found by the prefix "PNL" over the whole table, not by an exact name as the
    // other devices are.
    if (device == 6)
        for (int i = 0; i < DEV_MAX; ++i)
            if (DEV_MyPnl[i] && !strncmp(DEV_MyPnl[i]->name, "PNL", 3))
                return DEV_MyPnl[i]->model_type;
    return 0;
}

// Succeeds only when the whole text is one hexadecimal number: "1F" gives 31, while "1G", an empty
// text or null fails. On failure *out keeps its value.
bool hex(const char* text, long* out)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a leftover value would
    // make a good number look bad.
    errno = 0;
    long v = strtol(text, &end, 16);
    if (*end || errno)
        return false;
    *out = v;
    return true;
}

// The bounds lo and hi are both allowed. Handlers rely on them to keep a field usable as an array
// index, so they must match the table sizes. On failure *out keeps its value.
bool dec(const char* text, long lo, long hi, long* out)
{
    int v = 0;
    if (!tallyparse::number(text, 10, &v) || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

bool ok(const char* t) { return !strcmp(t, "OK"); }

// One notice: its fields, the device it names and the error bookkeeping.
struct Notice : NoticeFields<256> {
    int device = -1;
    Notice(const char* value, int max) : NoticeFields<256>(value, max) {}
    // The error: time stored, title redrawn, the line logged under the device name.
    template <typename... A>
    void error(int32_t& when, const char* fmt, A... args) const
    {
        // The caller chooses which time field of the row is stamped; it is passed by reference, so
        // this const method still changes the row.
        when = (int32_t)time(nullptr);
        BA_RedrawTitle();
        char line[256];
        // Lines longer than 255 characters are cut. The finished text is then logged through "%s",
        // so a percent sign that came in with a field is not read as a format.
        snprintf(line, sizeof line, fmt, args...);
        SelfDiag_AddLog((*this)[0], "%s", line);
    }
};

// Puts the rows in the state "nothing reported yet": numbers and error times 0, state texts "NG"
// until a notice says otherwise. Only the first `fans` fan rows are touched, and a device outside
// the table is ignored.
void resetRows(int device, int fans)
{
    if (device < 0 || device >= MAINT_DEVICES)
        return;
    for (CircuitBoardEntry& b : GL_CircuitBoard[device]) {
        memset(&b, 0, sizeof b);
        setText(b.state, "NG");
        setText(b.temp_state, "NG");
    }
    for (int i = 0; i < fans && i < MAINT_FANS; ++i) {
        FanEntry& f = GL_Fan[device][i];
        memset(&f, 0, sizeof f);
        setText(f.speed_state, "NG");
        setText(f.hours_state, "NG");
    }
    for (PsuEntry& p : GL_PSU[device]) {
        memset(&p, 0, sizeof p);
        // Set after the memset because 0 would not mark the row as unnumbered; psuRow replaces it
        // with 1 to 4.
        p.number = -1;
        setText(p.hours_state, "NG");
        setText(p.exist, "NG");
        setText(p.ac, "NG");
        setText(p.dc, "NG");
        setText(p.fan, "NG");
        setText(p.temperature, "NG");
    }
}

// The last model type seen for each device, 0 for not seen yet. Only
// SD_Maintenance_BackData_Auto_cls fills it.
int g_model[MAINT_DEVICES];

// Decides whether a switcher's "NG(Min)" and "NG(Max)" are kept apart in fanSpeed or both folded
// into "NG".
bool highSpeedModel(int model) { return model == 64 || model == 128 || model == 256 || model == 512 || model == 1024; }

// "Fan Speed" into the device's fan row.
void fanSpeed(const Notice& n, int device, int fan, bool minMaxApart, const char* idText, const char* state, long speed)
{
    FanEntry& e = GL_Fan[device][fan];
    setText(e.id, idText);
    const bool min = !strcmp(state, "NG(Min)"), max = !strcmp(state, "NG(Max)");
    // With model 16 "NG(Max)" is stored as "NG" and stamps speed_error_time. With model 64 it
    // stays "NG(Max)" and stamps max_speed_error_time, so a later low-speed error does not
    // overwrite it.
    setText(e.speed_state, (min || max) && !minMaxApart ? "NG" : state);
    e.speed = (int32_t)speed;
    if (min || max || !strcmp(state, "NG"))
        n.error(max && minMaxApart ? e.max_speed_error_time : e.speed_error_time, " Fan Speed : id=%s, st=%s, val=%s",
                idText, e.speed_state, n[3]);
}

// The power supply 1 to last a notice of `fields` fields names, 0 for none.
long psuNumber(const Notice& n, int fields, long last)
{
    long no = 0;
    // Valid numbers start at 1, which leaves 0 free to mean a wrong field count or a number out of
    // range.
    return n.n == fields && dec(n[1], 1, last, &no) ? no : 0;
}

// The device's row of power supply no, numbered.
PsuEntry& psuRow(int device, long no)
{
    // There is no range check here: no must come from psuNumber and be non-zero, or the index
    // leaves the table.
    PsuEntry& p = GL_PSU[device][no - 1];
    p.number = (int32_t)no;
    return p;
}

// "PSU Operation Hours" (number 1 to 4, state, hours).
bool psuHours(const Notice& n, int device, const char* line)
{
    const long no = psuNumber(n, 4, 4);
    long hours = 0;
    // Both numbers are parsed before the row is fetched, since psuRow already writes to it. A
    // malformed notice thus changes nothing.
    if (!no || !hex(n[3], &hours))
        return false;
    PsuEntry& p = psuRow(device, no);
    setText(p.hours_state, n[2]);
    p.hours = (int32_t)hours;
    // Only the exact text "NG" counts as an error here, unlike the fan hours, where everything but
    // "OK" does.
    if (!strcmp(n[2], "NG"))
        n.error(p.hours_error_time, line, n[1], n[2], n[3]);
    return true;
}

// ---- switchers

using NoticeFn = bool (*)(const Notice& n, int device);
using routes::EXACT;

bool swrBoardId(const Notice& n, int d)
{
    long idx = 0, v = 0;
    // The notice counts boards from 0, the slot shown from 1: "4" fills row 4 and shows slot 5.
    // The limit 31 is the last of the MAINT_BOARDS rows.
    if (n.n != 4 || !dec(n[1], 0, 31, &idx) || !hex(n[3], &v))
        return false;
    CircuitBoardEntry& b = GL_CircuitBoard[d][idx];
    b.slot = (int32_t)idx + 1;
    b.board_id = (int32_t)v;
    setText(b.state, n[2]);
    // An "EMPTY" slot is normally no error. On model 128 it is one when the id is 0x2200 or
    // 0x2201, where every state but "OK" counts.
    const bool bad = (!ok(n[2]) && strcmp(n[2], "EMPTY")) || (modelOf(d) == 128 && (v == 0x2200 || v == 0x2201) && !ok(n[2]));
    if (bad)
        n.error(b.board_error_time, " Board ID : slot=%s, id=%s, st=%s", n[1], n[3], n[2]);
    return true;
}

// Fans 1, 2, 4 and 5 of a selector-2 switcher are not there.
bool absentFan(int d, int fan) { return GetMAC_FAN_SelInfo_check(d) == 2 && (fan == 1 || fan == 2 || fan == 4 || fan == 5); }

// The id is looked up in the list for the device's model, and an unlisted one gives -1 and is
// refused. A false result also means no redraw, which is what a fan the model does not have gets.
bool swrFanSpeed(const Notice& n, int d)
{
    const int fan = GetFanNoToID(n[1], d);
    long v = 0;
    if (n.n != 4 || fan < 0 || !hex(n[3], &v))
        return false;
    if (absentFan(d, fan))
        return false;
    fanSpeed(n, d, fan, highSpeedModel(modelOf(d)), n[1], n[2], v);
    return true;
}

// "Board Temperature" of the boards 0 to last, the error line naming the board by `line`.
bool boardTemperature(const Notice& n, int d, long last, const char* line)
{
    long idx = 0, v = 0;
    if (n.n != 4 || !dec(n[1], 0, last, &idx) || !hex(n[3], &v))
        return false;
    CircuitBoardEntry& b = GL_CircuitBoard[d][idx];
    b.slot = (int32_t)idx + 1;
    setText(b.temp_state, n[2]);
    // The cast to 16 bits brings back the sign of a negative reading: "FFF6" parses as 65526 and
    // is stored as -10.
    b.temperature = (int16_t)v;
    if (!ok(n[2]))
        n.error(b.temp_error_time, line, n[1], n[2], n[3]);
    return true;
}

// On selector 10 one hours id stands for a group of five speed ids, and its hours go to the
// group's first row. Id "22" is entry 1, so row 5 is filled.
bool swrFanHours(const Notice& n, int d)
{
    const int fan = GetFanNoToHoursID(n[1], d);
    long v = 0;
    if (n.n != 4 || fan < 0 || !hex(n[3], &v))
        return false;
    if (absentFan(d, fan))
        return false;
    FanEntry& e = GL_Fan[d][fan];
    char id[8];
    // The row is labelled with the speed id, the same one fanSpeed writes there: hours id "22"
    // becomes "51". Other models use one id for both. The log line keeps the hours id as received.
    GetFanSpeedIDByHoursID(n[1], d, 1, id, sizeof id);
    setText(e.id, id);
    setText(e.hours_state, n[2]);
    e.hours = (int32_t)v;
    if (!ok(n[2]))
        n.error(e.hours_error_time, " Fan Hours : id=%s, st=%s, val=%s", n[1], n[2], n[3]);
    return true;
}

// Stores only the function value; slot and state come from the board id notice. Any non-zero value
// is an error and stamps the same time field as a bad board id.
bool swrBoardFunction(const Notice& n, int d)
{
    long idx = 0, v = 0;
    if (n.n != 3 || !dec(n[1], 0, 31, &idx) || !hex(n[2], &v))
        return false;
    CircuitBoardEntry& b = GL_CircuitBoard[d][idx];
    b.function = (int32_t)v;
    if (v)
        n.error(b.board_error_time, " Board Func : slot=%s, func=%s", n[1], n[2]);
    return true;
}

// "PSU Status" of the power supplies 1 to last; noFan: their fan is not reported (shown OK
// when the supply is there).
bool psuStatus(const Notice& n, int d, long last, bool noFan)
{
    const long no = psuNumber(n, 6, last);
    if (!no)
        return false;
    PsuEntry& p = psuRow(d, no);
    setText(p.exist, n[2]);
    setText(p.ac, n[3]);
    setText(p.dc, n[4]);
    setText(p.fan, noFan && ok(n[2]) ? "OK" : n[5]);
    // A supply whose exist text is not "OK" raises no error, whatever its other states say.
    // Without a reported fan, the fan field neither triggers an error nor appears in the log.
    if (ok(n[2]) && (!ok(n[3]) || !ok(n[4]) || (!noFan && !ok(n[5])))) {
        if (noFan)
            n.error(p.status_error_time, " PSU Status : id=%s, exist=%s, ac=%s, dc=%s", n[1], n[2], n[3], n[4]);
        else
            n.error(p.status_error_time, " PSU Status : id=%s, exist=%s, ac=%s, dc=%s, fan=%s", n[1], n[2], n[3],
                    n[4], n[5]);
    }
    return true;
}

// Also writes the exist text and shares status_error_time with psuStatus, so the later of the two
// errors is the one shown.
bool swrPsuTemperature(const Notice& n, int d)
{
    const long no = psuNumber(n, 4, 4);
    if (!no)
        return false;
    PsuEntry& p = psuRow(d, no);
    setText(p.exist, n[2]);
    setText(p.temperature, n[3]);
    if (ok(n[2]) && !ok(n[3]))
        n.error(p.status_error_time, " PSU Temperature Status : id=%s, temp=%s", n[1], n[3]);
    return true;
}

// The handlers share one signature and return whether they changed a row. The lambdas only bind
// the limits and log formats; they capture nothing, which lets them convert to plain function
// pointers.
const NoticeRoute<NoticeFn> kSwrNotices[] = {
    {"Circuit Board ID", EXACT, swrBoardId},
    {"Fan Speed", EXACT, swrFanSpeed},
    {"Circuit Board Temperature", EXACT, [](const Notice& n, int d) {
         return boardTemperature(n, d, 31, " Board Temp : slot=%s, st=%s, val=%s");
     }},
    {"PSU Operation Hours", EXACT, [](const Notice& n, int d) { return psuHours(n, d, " PSU Hours : no=%s, st=%s, val=%s"); }},
    {"Fan Operation Hours", EXACT, swrFanHours},
    {"Circuit Board Function", EXACT, swrBoardFunction},
    {"PSU Status", EXACT, [](const Notice& n, int d) { return psuStatus(n, d, 4, GetMAC_SelInfo_check(d) == 10); }},
    {"PSU Temperature Status", EXACT, swrPsuTemperature},
};

// ---- effects units

bool fxuUtility(const Notice& n, int d)
{
    // The first word is decimal and the second hexadecimal, and a set bit means a fault in both.
    long w1 = 0, w2 = 0;
    if (n.n != 4 || !dec(n[1], 0, 0x7FFFFFFF, &w1) || !hex(n[2], &w2))
        return false;
    for (int bit = 0; bit < 2; ++bit) {
        // The bits run opposite to the rows: bit 0 is row 1 and bit 1 is row 0. A first word of 2
        // therefore marks row 0 "NG" and row 1 "OK".
        FanEntry& e = GL_Fan[d][bit == 0 ? 1 : 0];
        const bool bad = (w1 >> bit) & 1;
        setText(e.speed_state, bad ? "NG" : "OK");
        e.speed = 0;
        if (bad)
            n.error(e.speed_error_time, " FXU Fan Speed : id=%d, st=%s", bit, "NG");
    }
    for (int s = 0; s < 2; ++s) {
        PsuEntry& p = GL_PSU[d][s];
        // Each supply owns four bits: exist, fan, ac, dc from the lowest up. With 24 hex, supply 0
        // has the value 4, so its ac is "NG", and supply 1 has 2, so its fan is "NG".
        auto word = [&](int k) { return ((w2 >> (4 * s + k)) & 1) ? "NG" : "OK"; };
        setText(p.exist, word(0));
        setText(p.fan, word(1));
        setText(p.ac, word(2));
        setText(p.dc, word(3));
        if (ok(p.exist) && (!ok(p.fan) || !ok(p.ac) || !ok(p.dc)))
            n.error(p.status_error_time, " FXU PSU Status : id=%d, exist=%s, ac=%s, dc=%s, fan=%s", s, p.exist,
                    p.ac, p.dc, p.fan);
    }
    return true;
}

bool fxuBoardTemperature(const Notice& n, int d)
{
    long board = 0, v = 0;
    if (n.n != 4 || !dec(n[1], 0, 255, &board) || !hex(n[3], &v))
        return false;
    // The row follows the slot table, not the board number: with TRZ3444_SLOT, board 2 is code 254
    // and lands in row 1.
    CircuitBoardEntry& b = GL_CircuitBoard[d][GetFXU_ProtcolNoToListNo(d, (int)board)];
    // Only "NG" counts as a fault here, and every other text is stored as "OK".
    const bool bad = !strcmp(n[2], "NG");
    setText(b.temp_state, bad ? "NG" : "OK");
    b.temperature = (int16_t)v;
    if (bad)
        n.error(b.temp_error_time, " FXU Board Temp : slot=%s, st=%s, val=%s", n[1], n[2], n[3]);
    return true;
}

bool fxuFanHours(const Notice& n, int d)
{
    // These units use rows 0 and 1, as fxuUtility does. The shared id list would put "11" in row
    // 3.
    const int fan = !strcmp(n[1], "01") ? 0 : !strcmp(n[1], "11") ? 1 : -1;
    long v = 0;
    if (n.n != 4 || fan < 0 || !hex(n[3], &v))
        return false;
    FanEntry& e = GL_Fan[d][fan];
    setText(e.id, n[1]);
    setText(e.hours_state, n[2]);
    e.hours = (int32_t)v;
    if (!ok(n[2]))
        n.error(e.hours_error_time, " FXU Fan Hours : no=%s, st=%s, val=%s", n[1], n[2], n[3]);
    return true;
}

bool fxuBoardFunc(const Notice& n, int d)
{
    // Must start as null, because GetMAC_Slot_tbl_Info leaves it alone for selector 10.
    const SlotRule* table = nullptr;
    const int sel = GetMAC_Slot_tbl_Info(d, &table);
    if (!table || (n.n != 7 && n.n != 5 && n.n != 4))
        return false;
    // The base of the board id depends on how many states the notice carries, and with four fields
    // also on the selector.
    const int base = n.n == 5 ? 0x200 : n.n == 7 ? 0x100 : sel == 9 ? 0x400 : 0x300;
    int row = 0;
    for (; table[row].slot >= 0 && row < MAINT_BOARDS; ++row) {
        const SlotRule& r = table[row];
        // k is the board number, and its state is field k + 1 because field 0 is the device name.
        // Code 254 gives k = 2 and field 3; in a seven-field notice its board id is 0x100 + 253 =
        // 0x1FD. Rows without a code, or with a board the notice does not reach, keep their
        // contents.
        const int k = 256 - r.code;
        if (r.code == 0 || k < 0 || k > n.n - 2)
            continue;
        CircuitBoardEntry& b = GL_CircuitBoard[d][row];
        b.slot = r.slot;
        b.board_id = base + r.code - 1;
        if (ok(n[k + 1])) {
            setText(b.state, "OK");
            b.function = 0;
        } else {
            setText(b.state, "NG");
            b.function = 2;
            n.error(b.board_error_time, " FXU Board ID : slot=%d, id=%d, st=%s", r.slot, r.code - 1, n[k + 1]);
        }
    }
    // The loop leaves row on the table's end entry, so the row after the last slot is marked
    // empty. With the 17 slots of TRZ3444_SLOT that is row 17.
    if (row < MAINT_BOARDS) {
        CircuitBoardEntry& b = GL_CircuitBoard[d][row];
        b.slot = 0;
        setText(b.state, "EMPTY");
        b.function = 0;
        b.board_id = 0;
    }
    return true;
}

const NoticeRoute<NoticeFn> kFxuNotices[] = {
    {"Utility Status", EXACT, fxuUtility},
    {"Board Temperature", EXACT, fxuBoardTemperature},
    {"PSU Operation Hours", EXACT, [](const Notice& n, int d) { return psuHours(n, d, " FXU PSU Hours : no=%s, st=%s, val=%s"); }},
    {"FAN Operation Hours", EXACT, fxuFanHours},
    {"Board Func Tally", EXACT, fxuBoardFunc},
};

// ---- my panel

// My panel's rows are device 6.
bool pnlFanSpeed(const Notice& n, int d)
{
    const int fan = GetFanNoToID(n[1], d);
    long v = 0;
    // Only the ids "01" and "11", indexes 0 and 3 of kFanIds, are accepted for the panel.
    if (n.n != 4 || (fan != 0 && fan != 3) || !hex(n[3], &v))
        return false;
    fanSpeed(n, d, fan, true, n[1], n[2], v);
    return true;
}

bool pnlBoardFunction(const Notice& n, int d)
{
    long idx = 0, v = 0;
    // The panel has a single board here, so index 0 is the only one taken. Unlike the switcher's
    // handler, this one also sets slot and state from the value.
    if (n.n != 3 || !dec(n[1], 0, 0, &idx) || !hex(n[2], &v))
        return false;
    CircuitBoardEntry& b = GL_CircuitBoard[d][0];
    b.slot = 1;
    b.function = (int32_t)v;
    setText(b.state, v ? "NG" : "OK");
    if (v)
        n.error(b.board_error_time, " Board Func : slot=%s, func=%s", n[1], n[2]);
    return true;
}

// "PSU Operation Hours", "FAN Operation Hours": nothing.
const NoticeRoute<NoticeFn> kPnlNotices[] = {
    {"Fan Speed", EXACT, pnlFanSpeed},
    {"Board Temperature", EXACT, [](const Notice& n, int d) {
         return boardTemperature(n, d, 1, " Board Temp : ID=%s, st=%s, val=%s");
     }},
    {"Circuit Board Function", EXACT, pnlBoardFunction},
    {"PSU Status", EXACT, [](const Notice& n, int d) { return psuStatus(n, d, 2, false); }},
};

// The notice to the table's handler for its item; whether a row changed.
template <size_t N>
bool runNotice(const NoticeRoute<NoticeFn> (&table)[N], const char* item, const Notice& n, int device)
{
    // A null handler counts as nothing changed, so an item without a route causes no redraw.
    NoticeFn fn = Notice_Handler(table, item);
    return fn && fn(n, device);
}

}  // namespace

void Maintenance_ResetDevice(int device) { resetRows(device, MAINT_FANS); }

// Every board row is preset, all 32: a row left out would show an empty state text.
void Maintenance_Preset()
{
    for (int d = 0; d < MAINT_DEVICES; d++)
        Maintenance_ResetDevice(d);
}

// For the panel only the first six fan rows are reset, as many as kFanIds has ids.
void SD_data_area_part_init(int device) { resetRows(device, device == 6 ? 6 : MAINT_FANS); }

void Maintenance_ResetModels() { memset(g_model, 0, sizeof g_model); }

// The SD_ entry points call this before they store anything, so a notice from a replaced device
// lands in freshly reset rows and is not wiped afterwards.
int SD_Maintenance_BackData_Auto_cls()
{
    auto seen = [](int device, int model) {
        // Model 0 is ignored, so a device that drops out and returns with the same model keeps its
        // rows. The first model seen is only remembered; a change such as 16 to 32 resets the
        // rows.
        if (!model || model == g_model[device])
            return;
        if (g_model[device])
            SD_data_area_part_init(device);
        g_model[device] = model;
    };
    for (int i = 0; i < DEV_MAX; ++i) {
        const DeviceRecord& s = DEV_Swr[i];
        if (!strcmp(s.name, "SWR1") || !strcmp(s.name, "SWR2"))
            seen(s.name[3] - '1', s.model_type);
        const DeviceRecord& f = DEV_Fxu[i];
        for (int u = 0; u < 4; ++u)
            if (!strncmp(f.name, kDeviceName[2 + u], 4))
                seen(2 + u, f.model_type);
        if (!strncmp(DEV_Pnl[i].name, "PNL", 3))
            seen(6, DEV_Pnl[i].model_type);
    }
    return 0;
}

int GetMAC_SelInfo_check(int device)
{
    const int model = modelOf(device);
    if (device == 0 || device == 1) {
        switch (model) {
        case 64:
        case 128: return 1;
        case 16: return 2;
        case 4: return 3;
        case 8: return 4;
        case 32: return 5;
        case 256: return 9;
        case 512: return 10;
        default: return 0;
        }
    }
    if (device >= 2 && device <= 5) {
        // FXU1 and FXU2 are judged by SWR1, FXU3 and FXU4 by SWR2. An FXU3 of model 2 gets
        // selector 4 when SWR2 is model 8, and 0 when SWR2 is not mine.
        const int pair = modelOf(device <= 3 ? 0 : 1);
        switch (model) {
        case 2: return pair == 4 ? 3 : pair == 8 ? 4 : 0;
        case 4: return 6;
        case 8: return 7;
        case 32: return pair == 256 ? 9 : 0;
        default: return 0;
        }
    }
    if (device == 6)
        return model == 512 ? 8 : 0;
    return 0;
}

int GetMaintnanceMenu_check(int device)
{
    const int model = modelOf(device);
    if (device == 0 || device == 1)
        return model != 0 && model != 1 && model != 2;
    if (device >= 2 && device <= 5)
        return model != 0 && model != 1;
    return device == 6 && model == 512;
}

// The result is more than a display count: absentFan drops the notices of fans 1, 2, 4 and 5 on
// switchers where it is 2.
int GetMAC_FAN_SelInfo_check(int device)
{
    const int model = modelOf(device);
    if (device == 0 || device == 1) {
        switch (model) {
        case 4:
        case 16:
        case 64: return 6;
        case 8:
        case 32:
        case 128:
        case 256: return 2;
        case 512: return 25;
        default: return 0;
        }
    }
    if (device >= 2 && device <= 5)
        return model == 4 || model == 8 ? 2 : 0;
    return device == 6 && model == 512 ? 2 : 0;
}

int GetMAC_Slot_tbl_Info(int device, const SlotRule** table)
{
    // Indexed by the selector, so the order must match the return values of GetMAC_SelInfo_check.
    // Selector 10 has no entry and leaves before the lookup.
    static const SlotRule* const kBySelector[] = {nullptr,         nullptr,        QLX9444A_SLOT, TRZ3444_SLOT,
                                                  TRZ3444SF_SLOT,  QLX9444ASF_SLOT, JOR3444_SLOT, JOR9444A_SLOT,
                                                  HNQ9474B_SLOT,   HNQ9264E_SLOT};
    const int sel = GetMAC_SelInfo_check(device);
    if (sel == 10)
        return -1;
    if (table)
        *table = sel >= 0 && sel <= 9 ? kBySelector[sel] : nullptr;
    return sel;
}

int GetFanNoToID(const char* id, int device)
{
    return listIndex(GetMAC_SelInfo_check(device) == 10 ? kSpeedIds9444X : kFanIds, id);
}

int GetFanNoToHoursID(const char* id, int device)
{
    if (GetMAC_SelInfo_check(device) == 10) {
        const int i = listIndex(kHours9444X, id);
        // Each hours id covers five speed rows, so "23", entry 2, gives row 10.
        return i < 0 ? -1 : 5 * i;
    }
    return listIndex(kFanIds, id);
}

int GetFanSpeedIDByHoursID(const char* id, int device, int direction, char* out, int size)
{
    if (!out || size <= 0)
        return -1;
    out[0] = 0;
    if (GetMAC_SelInfo_check(device) != 10) {
        qlx_strncpy(out, id ? id : "", (unsigned)size);
        return 0;
    }
    for (int i = 0; kHours9444X[i][0]; ++i) {
        const char* hours = kHours9444X[i];
        // Only the first speed id of each group has a partner. With direction 0, "51" gives "22",
        // while "52" finds nothing and returns -1 with out empty.
        const char* speed = kSpeedIds9444X[5 * i];
        if (id && !strcmp(id, direction == 1 ? hours : speed)) {
            qlx_strncpy(out, direction == 1 ? speed : hours, (unsigned)size);
            return 0;
        }
    }
    return -1;
}

int GetFXU_ProtcolNoToListNo(int device, int board)
{
    const int sel = GetMAC_SelInfo_check(device);
    // These are the selectors whose slot tables hold non-zero codes; the other tables have nothing
    // to match.
    if (sel != 3 && sel != 4 && sel != 6 && sel != 7 && sel != 9)
        return 0;
    const SlotRule* table = nullptr;
    GetMAC_Slot_tbl_Info(device, &table);
    // The caller limits board to 0 to 255, so the code sought is at least 1 and cannot match the
    // rows with code 0.
    for (int i = 0; table && table[i].slot >= 0; ++i)
        if (table[i].code == 256 - board)
            return i;
    return 0;
}

int SD_SWR_MaintenanceInfo(const char* item, const char* value)
{
    SD_Maintenance_BackData_Auto_cls();
    if (SYS_MySwrMax <= 0 || !item)
        return 0;
    // Six fields are needed for the longest switcher notice, "PSU Status".
    Notice n(value, 6);
    // The length is tested first so that the fourth character is not read past the end of a short
    // name. Names without a '2' there go to device 0.
    const int d = strlen(n[0]) >= 4 && n[0][3] == '2' ? 1 : 0;
    if (runNotice(kSwrNotices, item, n, d))
        GL_RedrawMenu6319 = 1;
    return 0;
}

int SD_FXU_MaintenanceInfo(const char* item, const char* value)
{
    SD_Maintenance_BackData_Auto_cls();
    if (SYS_MyFxuMax <= 0 || !item)
        return 0;
    // "Board Func Tally" can carry a name and six states, hence seven fields.
    Notice n(value, 7);
    for (int u = 0; u < 4; ++u)
        if (!strcmp(n[0], kDeviceName[2 + u])) {
            if (runNotice(kFxuNotices, item, n, 2 + u))
                GL_RedrawMenu6319 = 1;
            break;
        }
    return 0;
}

int SD_PNL_MaintenanceInfo(const char* item, const char* value)
{
    SD_Maintenance_BackData_Auto_cls();
    if (SYS_RefPnlType != 512 || !item)
        return 0;
    Notice n(value, 6);
    // The panel's notices carry the name "SCU", not the "PNL" of its device record, and other
    // names are ignored.
    if (!strcmp(n[0], "SCU") && runNotice(kPnlNotices, item, n, 6))
        GL_RedrawMenu6319 = 1;
    return 0;
}
