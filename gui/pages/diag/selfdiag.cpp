// Self-diagnosis status and error log: the notice handlers of switchers, effects units, my
// panel and the DCUs, the status-file fetch and its line rules, the refresh, the error count
// with its popup and the 1024-row log.
#include "pages/diag/selfdiag.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "common/boardfs.h"
#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/globals.h"
#include "base/tallyparse.h"
#include "pages/diag/notice.h"
#include "services/filexfer.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"

// Turns self-diagnosis notices and fetched status files into status entries per device, an error
// count and a log. A notice is split into fields, its device is looked up and a table picks the
// handler; a status file is first copied to a local folder, then read line by line from the
// transfer callback. Both routes change entries through apply, which stamps and logs a change that
// has a text, and end in finish, which recounts the errors. State 0 means not reported, 1 good, 2
// absent, 128 and above an error. A refresh zeroes the entries, then asks for both sources again.
ErrorLogEntry Log[SELFDIAG_LOG_ROWS];
int LogMax = 0;

namespace {

const char* const MonthTable[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
long long g_clock = 0;  // 0: the system clock

// ---- rule tables ------------------------------------------------------------------------------

struct FanRule {
    // number is the fan number a notice carries; stop, speed and hours are indexes into the
    // device's status entries, -1 where the fan has no such entry. FAN-R1 is fan 17, with its stop
    // state in entry 6, its speed in 43 and its hours in 69. A row with a null name ends the
    // table.
    const char* name;
    int number, stop, speed, hours;
};
const FanRule SWR_Fan_Table[] = {
    {"FAN-RF1", 33, 0, -1, -1}, {"FAN-RF2", 34, 1, -1, -1}, {"FAN-RF3", 35, 2, -1, -1},
    {"FAN-RB1", 49, 3, -1, -1}, {"FAN-RB2", 50, 4, -1, -1}, {"FAN-RB3", 51, 5, -1, -1},
    {"FAN-R1", 17, 6, 43, 69},  {"FAN-R2", 18, 7, 44, 70},  {"FAN-R3", 19, 8, 45, 71},
    {"FAN-R4", 20, 9, -1, -1},  {"FAN-R5", 21, 10, -1, -1}, {"FAN-R6", 22, 11, -1, -1},
    {"FAN-L1", 1, 12, 46, 72},  {"FAN-L2", 2, 13, 47, 73},  {"FAN-L3", 3, 14, 48, 74},
    {"FAN-L4", 4, 15, -1, -1},  {"FAN-L5", 5, 16, -1, -1},  {"FAN-L6", 6, 17, -1, -1},
    {nullptr, 0, 0, 0, 0},
};
// Model 512 numbers the same fan differently in its two notices: FAN-A is 65 here and 33 in the
// operation hours table, while both rows name stop entry 18. In SWR_Fan_Table 33 is FAN-RF1, so
// the table has to be chosen by model and by notice.
const FanRule SWR_Fan_Table_9444X_SPEED[] = {
    {"FAN-A", 65, 18, -1, -1},   {"FAN-A2", 66, 19, 49, -1},  {"FAN-A3", 67, 20, 50, -1},
    {"FAN-A4", 68, 21, 51, -1},  {"FAN-A5", 69, 22, 52, -1},  {"FAN-B", 81, 23, -1, -1},
    {"FAN-B2", 82, 24, 53, -1},  {"FAN-B3", 83, 25, 54, -1},  {"FAN-B4", 84, 26, 55, -1},
    {"FAN-B5", 85, 27, 56, -1},  {"FAN-C", 97, 28, -1, -1},   {"FAN-C2", 98, 29, 57, -1},
    {"FAN-C3", 99, 30, 58, -1},  {"FAN-C4", 100, 31, 59, -1}, {"FAN-C5", 101, 32, 60, -1},
    {"FAN-D", 113, 33, -1, -1},  {"FAN-D2", 114, 34, 61, -1}, {"FAN-D3", 115, 35, 62, -1},
    {"FAN-D4", 116, 36, 63, -1}, {"FAN-D5", 117, 37, 64, -1}, {"FAN-E", 129, 38, -1, -1},
    {"FAN-E2", 130, 39, 65, -1}, {"FAN-E3", 131, 40, 66, -1}, {"FAN-E4", 132, 41, 67, -1},
    {"FAN-E5", 133, 42, 68, -1}, {nullptr, 0, 0, 0, 0},
};
const FanRule SWR_Fan_Table_9444X_OPEHOUR[] = {
    {"FAN-A", 33, 18, -1, 75}, {"FAN-B", 34, 23, -1, 76}, {"FAN-C", 35, 28, -1, 77},
    {"FAN-D", 36, 33, -1, 78}, {"FAN-E", 37, 38, -1, 79}, {nullptr, 0, 0, 0, 0},
};
const FanRule FXU_Fan_Table_Non9444A[] = {
    {"FAN-L1", 1, 2, -1, 5}, {"FAN-R1", 17, 0, -1, 4}, {nullptr, 0, 0, 0, 0}};
const FanRule FXU_Fan_Table_9444A[] = {{"FAN-L", 1, 2, -1, 5}, {"FAN-R", 17, 0, -1, 4}, {nullptr, 0, 0, 0, 0}};
const FanRule PNL_Fan_Table[] = {{"FAN-A", 1, 1, -1, -1}, {"FAN-B", 17, 2, -1, -1}, {nullptr, 0, 0, 0, 0}};
const FanRule PNL_Fan_Table_9474B[] = {{"FAN", 1, 1, 16, 18}, {"FAN-2", 17, 2, 17, 19}, {nullptr, 0, 0, 0, 0}};

struct PsuRule {
    // The fields after number are status entry indexes. The fan, AC and DC entries directly follow
    // the exist entry (80, then 81, 82, 83 for the switcher's PowerA); existOf relies on that
    // spacing, so a new row has to keep it.
    const char* name;
    int number, exist, fan, ac, dc, temp, hours;
};
const PsuRule SWR_PSU_Table[] = {
    {"PowerA", 1, 80, 81, 82, 83, 84, 85}, {"PowerB", 2, 86, 87, 88, 89, 90, 91},
    {"PowerC", 3, 92, 93, 94, 95, 96, 97}, {"PowerD", 4, 98, 99, 100, 101, 102, 103},
    {nullptr, 0, 0, 0, 0, 0, 0, 0},
};
const PsuRule FXU_PSU_Table_Non9444A[] = {
    {"PowerA", 1, 6, 7, 8, 9, 10, 0}, {"PowerB", 2, 11, 12, 13, 14, 15, 0}, {nullptr, 0, 0, 0, 0, 0, 0, 0}};
const PsuRule FXU_PSU_Table_9444A[] = {
    {"Power1", 1, 6, 7, 8, 9, 10, 0}, {"Power2", 2, 11, 12, 13, 14, 15, 0}, {nullptr, 0, 0, 0, 0, 0, 0, 0}};
const PsuRule PNL_PSU_Table[] = {
    {"PowerA", 1, 3, 4, 5, 6, -1, 0}, {"PowerB", 2, 7, 8, 9, 10, -1, 0}, {nullptr, 0, 0, 0, 0, 0, 0, 0}};
const PsuRule PNL_PSU_Table_9474B[] = {
    {"PowerA", 1, 3, 4, 5, 6, 20, 0}, {"PowerB", 2, 7, 8, 9, 10, 21, 0}, {nullptr, 0, 0, 0, 0, 0, 0, 0}};

struct BoardRule {
    // number is what a temperature notice carries, slot is the number shown in the messages, and
    // response and temp are status entries. fxuBoardFunc pairs rows with notice fields by
    // position, so the order of the rows matters too.
    const char* name;
    int number, slot, code, response, temp;
};
const BoardRule FXU_BOARD_Table_9264E[] = {
    {"JN-82CF", 0, 7, 256, 28, 34}, {"LKZ-23", 2, 4, 254, 30, 36}, {nullptr, 0, 0, 0, 0, 0}};
const BoardRule FXU_BOARD_Table_3264[] = {
    {"JN-22", 0, 3, 256, 28, 34}, {"LKZ-52", 2, 2, 254, 30, 36}, {nullptr, 0, 0, 0, 0, 0}};
const BoardRule FXU_BOARD_Table_3264SF[] = {
    {"JN-22", 0, 2, 256, 28, 34}, {"LKZ-52", 2, 1, 254, 30, 36}, {nullptr, 0, 0, 0, 0, 0}};
const BoardRule FXU_BOARD_Table_3444[] = {
    {"JN-82", 0, 8, 256, 28, 34},  {"PWQ-59", 1, 2, 255, 29, 35}, {"LKZ-52", 2, 3, 254, 30, 36},
    {"LKZ-52", 3, 4, 253, 31, 37}, {"LKZ-52", 4, 5, 252, 32, 38}, {"LKZ-52", 5, 6, 251, 33, 39},
    {nullptr, 0, 0, 0, 0, 0},
};
const BoardRule FXU_BOARD_Table_9444A[] = {
    {"JN-82", 0, 4, 256, 28, 34},  {"PWQ-05", 1, 1, 255, 29, 35}, {"LKZ-04", 2, 2, 254, 30, 36},
    {"LKZ-04", 3, 3, 253, 31, 37}, {nullptr, 0, 0, 0, 0, 0},
};
const BoardRule PNL_BOARD_Table_9474B[] = {
    {"FRONT", 0, 1, -1, -1, 22}, {"REAR", 1, 2, -1, -1, 23}, {"FPGA#1", 2, 3, -1, -1, 24},
    {"FPGA#2", 3, 4, -1, -1, 25}, {nullptr, 0, 0, 0, 0, 0},
};

struct CommandRule {
    // The texts for a set and a clear bit. As an example, 0x0400 has its non-zero byte in second
    // place, so it means mask 0x04 in the second status word.
    const char* error;
    const char* ok;
    int entry;
    uint32_t bits;  // one non-zero byte: its place the status word (1 to 3), its value the mask
};
#define FXU_COMMANDS(R, L, A, B)                                                               \
    {                                                                                          \
        {R " Stop Error", R " OK", 0, 0x01}, {L " Stop Error", L " OK", 2, 0x02},              \
            {"--", A " Exist", 6, 0x0100}, {A " FAN Error", A " FAN OK", 7, 0x0200},           \
            {A " AC Error", A " AC OK", 8, 0x0400}, {A " DC Error", A " DC OK", 9, 0x0800},    \
            {"--", B " Exist", 11, 0x1000}, {B " FAN Error", B " FAN OK", 12, 0x2000},         \
            {B " AC Error", B " AC OK", 13, 0x4000}, {B " DC Error", B " DC OK", 14, 0x8000},  \
            {"Fuse Error", "Fuse OK", 27, 0x010000}, {"No Reference", "Reference Exist", 24, 0x020000}, \
            {"Reference Error", "Reference OK", 25, 0x040000},                                \
            {"Reference Unlocked", "Reference Locked", 26, 0x080000}, {nullptr, nullptr, 0, 0}, \
    }
const CommandRule FXU_Command_Table_Non9444A[] = FXU_COMMANDS("FAN-R1", "FAN-L1", "PowerA", "PowerB");
const CommandRule FXU_Command_Table_9444A[] = FXU_COMMANDS("FAN-R", "FAN-L", "Power1", "Power2");
#undef FXU_COMMANDS

const char* const CheckSumItem_Name[4] = {"(Setup,Init Status)", "(Key Memory)", "(V Proc Memory)",
                                          "(Snapshot, Key Frame)"};

struct StatusDatRule {
    // A line belongs to a rule when it contains both prefix and key, and the first such row wins.
    // entry is the status entry the line sets; error and ok are the texts for states 128 and 1.
    const char* prefix;
    const char* key;
    int entry;
    const char* error;
    const char* ok;
};
#define FAN_ROW(key, entry, name) {"Mainframe:", key, entry, name " Stop Error", name " OK"}
#define PSU4(prefix, name, e)                                                                     \
    {prefix, ":Exist:", e, "--", name " Exist"}, {prefix, ":Fan:", e + 1, name " FAN Error", name " FAN OK"}, \
        {prefix, ":AC:", e + 2, name " AC Error", name " AC OK"},                                   \
        {prefix, ":DC:", e + 3, name " DC Error", name " DC OK"}
#define PSU5(prefix, name, e) PSU4(prefix, name, e), {prefix, ":Temp:", e + 4, name " Temp Error", name " Temp OK"}
#define REFERENCE(e)                                                              \
    {"Reference:", ":Exist:", e, "No Reference", "Reference Exist"},              \
        {"Reference:", ":Status:", e + 1, "Reference Error", "Reference OK"},     \
        {"Reference:", ":Lock:", e + 2, "Reference Unlocked", "Reference Locked"}
#define FUSE(e) {"Board:", ":Fuse:", e, "Fuse Error", "Fuse OK"}

// Two spellings can share an entry: ":Fan-B1:" and ":Fan-R1:" both set entry 6 and show as FAN-R1,
// and "PowerA:" and "Power1:" both start at entry 80.
const StatusDatRule SWR_StatusDat_Table[] = {
    FAN_ROW(":Fan-RF1:", 0, "FAN-RF1"), FAN_ROW(":Fan-RF2:", 1, "FAN-RF2"), FAN_ROW(":Fan-RF3:", 2, "FAN-RF3"),
    FAN_ROW(":Fan-RB1:", 3, "FAN-RB1"), FAN_ROW(":Fan-RB2:", 4, "FAN-RB2"), FAN_ROW(":Fan-RB3:", 5, "FAN-RB3"),
    FAN_ROW(":Fan-B1:", 6, "FAN-R1"),   FAN_ROW(":Fan-B2:", 7, "FAN-R2"),   FAN_ROW(":Fan-B3:", 8, "FAN-R3"),
    FAN_ROW(":Fan-B4:", 9, "FAN-R4"),   FAN_ROW(":Fan-B5:", 10, "FAN-R5"),  FAN_ROW(":Fan-B6:", 11, "FAN-R6"),
    FAN_ROW(":Fan-R1:", 6, "FAN-R1"),   FAN_ROW(":Fan-R2:", 7, "FAN-R2"),   FAN_ROW(":Fan-R3:", 8, "FAN-R3"),
    FAN_ROW(":Fan-R4:", 9, "FAN-R4"),   FAN_ROW(":Fan-R5:", 10, "FAN-R5"),  FAN_ROW(":Fan-R6:", 11, "FAN-R6"),
    FAN_ROW(":Fan-L1:", 12, "FAN-L1"),  FAN_ROW(":Fan-L2:", 13, "FAN-L2"),  FAN_ROW(":Fan-L3:", 14, "FAN-L3"),
    FAN_ROW(":Fan-L4:", 15, "FAN-L4"),  FAN_ROW(":Fan-L5:", 16, "FAN-L5"),  FAN_ROW(":Fan-L6:", 17, "FAN-L6"),
    PSU5("PowerA:", "PowerA", 80),      PSU5("PowerB:", "PowerB", 86),      PSU5("PowerC:", "PowerC", 92),
    PSU5("PowerD:", "PowerD", 98),      PSU4("Power1:", "PowerA", 80),      PSU4("Power2:", "PowerB", 86),
    PSU4("Power3:", "PowerC", 92),      PSU4("Power4:", "PowerD", 98),      REFERENCE(104),
    FUSE(107),                          {nullptr, nullptr, 0, nullptr, nullptr},
};
const StatusDatRule FXU_StatusDat_Table[] = {
    FAN_ROW(":Fan-RA:", 0, "FAN-RA"), FAN_ROW(":Fan-RB:", 1, "FAN-RB"), FAN_ROW(":Fan-LA:", 2, "FAN-LA"),
    FAN_ROW(":Fan-LB:", 3, "FAN-LB"), PSU4("PowerA:", "PowerA", 6),     PSU4("PowerB:", "PowerB", 11),
    PSU4("PowerC:", "PowerC", 16),    PSU4("PowerD:", "PowerD", 20),    PSU4("Power1:", "PowerA", 6),
    PSU4("Power2:", "PowerB", 11),    PSU4("Power3:", "PowerC", 16),    PSU4("Power4:", "PowerD", 20),
    REFERENCE(24),                    FUSE(27),                         {nullptr, nullptr, 0, nullptr, nullptr},
};
const StatusDatRule PNL_StatusDat_Table[] = {
    FAN_ROW(":Fan:", 0, "FAN"), FAN_ROW(":Fan-A:", 1, "FAN-A"), FAN_ROW(":Fan-B:", 2, "FAN-B"),
    PSU4("PowerA:", "PowerA", 3), PSU4("PowerB:", "PowerB", 7), REFERENCE(11), FUSE(14),
    {nullptr, nullptr, 0, nullptr, nullptr},
};
#undef FAN_ROW
#undef PSU4
#undef PSU5
#undef REFERENCE
#undef FUSE

template <typename R, size_t N>
constexpr size_t rows(const R (&)[N])
{
    // The closing null row is not counted.
    return N - 1;
}
static_assert(rows(SWR_Fan_Table) == 18 && rows(SWR_Fan_Table_9444X_SPEED) == 25 &&
                  rows(SWR_Fan_Table_9444X_OPEHOUR) == 5, "fan tables");
// The switcher's 64 rows are 24 fans, four supplies of 5, four of 4, three reference rows and the
// fuse. A row added or dropped by mistake stops the build here.
static_assert(rows(SWR_StatusDat_Table) == 64 && rows(FXU_StatusDat_Table) == 40 &&
                  rows(PNL_StatusDat_Table) == 15, "status file tables");
static_assert(rows(FXU_Command_Table_Non9444A) == 14 && rows(FXU_Command_Table_9444A) == 14, "command tables");

// ---- one notice ------------------------------------------------------------------------------

// What one notice (or one status file) changes: the device, one time stamp, whether any state
// changed.
struct Batch {
    DeviceRecord* d;
    char time[24];
    bool changed = false;
    // The time is taken once, so all entries changed by one notice or one file carry the same
    // stamp.
    explicit Batch(DeviceRecord* dev) : d(dev) { SelfDiag_TimeText(time); }
};

// The entry takes state; msg null: a silent change (no text, no time, no log row).
void apply(Batch& b, int entry, int state, const char* msg)
{
    DeviceStatusEntry& e = b.d->status[entry];
    // A repeated state leaves the time and text alone and adds no log row, so a device may send
    // the same notice again and again. Callers with a reading store it in value before calling,
    // because after this return it would not be updated.
    if (e.state == state)
        return;
    e.state = state;
    b.changed = true;
    // A silent change leaves the entry's earlier time and message in place; only the state moves.
    if (!msg)
        return;
    qlx_strncpy(e.time, b.time, sizeof e.time);
    qlx_strncpy(e.message, msg, sizeof e.message);
    // Has to follow the two copies above, because the log row is taken from the entry's own time
    // and message.
    SelfDiag_LogAdd(b.d, entry);
}

// "%s<suffix>" with the rule's name.
std::string named(const char* name, const char* suffix) { return std::string(name) + suffix; }

// Runs once after all entries of a notice or file are applied. The recount comes before the
// message so that GL_ErrorExist is already current for whoever handles it.
void finish(Batch& b)
{
    if (!b.changed)
        return;
    check_errorexist();
    SendMessage(LMSG_ERRORSTATUS, 0, 0, 0, 0);
}

// Hexadecimal numbers of the notices are never negative.
bool hexNumber(const char* text, long* out)
{
    // The caller's variable is written only on success, so a failed parse leaves its initial
    // value.
    int v = 0;
    if (!tallyparse::number(text, 16, &v) || v < 0)
        return false;
    *out = v;
    return true;
}

bool decNumber(const char* text, long* out)
{
    int v = 0;
    if (!tallyparse::number(text, 10, &v))
        return false;
    *out = v;
    return true;
}

// "OK" 1, "NG" 128, anything else 0 (the notice ends there).
int okNg(const char* w) { return !strcmp(w, "OK") ? 1 : !strcmp(w, "NG") ? 128 : 0; }

// Serves any rule type with a name and a number. The name is tested before the number, so the
// closing row, whose number is 0, cannot be taken for board 0.
template <typename R>
const R* byNumber(const R* table, long number)
{
    for (const R* r = table; r->name; ++r)
        if (r->number == number)
            return r;
    return nullptr;
}

// The split fields of a notice.
using Fields = NoticeFields<512>;

// These models have their "Fan Speed" notices kept in the speed entries instead of the stop
// entries, and their board temperature messages name the slot.
bool highSpeedFans(int model) { return model == 64 || model == 128 || model == 512 || model == 1024; }

// The "Fan Speed" entries of a rule: speed entry (1/129/130) or stop entry (1/128).
void fanSpeed(Batch& b, const FanRule* r, const char* word, long speed, bool bySpeed)
{
    // An unknown word gives 0 and drops the notice. 129 and 130 keep the two kinds of speed error
    // apart, and both still count as errors because check_errorexist tests for 128 and above.
    const int s = !strcmp(word, "OK") ? 1 : !strcmp(word, "NG(Min)") ? 129 : !strcmp(word, "NG(Max)") ? 130 : 0;
    if (!s)
        return;
    if (bySpeed) {
        if (r->speed < 0)
            return;
        // Stored before apply, so a changed speed is kept even when the state stays the same.
        b.d->status[r->speed].value = (int32_t)speed;
        apply(b, r->speed, s, named(r->name, s == 1 ? " Speed OK" : s == 129 ? " Speed Error" : " Control Function Error").c_str());
    } else {
        // The stop entry knows no speed detail: 129 and 130 both become 128.
        apply(b, r->stop, s == 1 ? 1 : 128, named(r->name, s == 1 ? " OK" : " Stop Error").c_str());
    }
}

// "Fan Speed" (fan number, state word, speed) against a fan table.
void fanSpeedNotice(Batch& b, const Fields& f, const FanRule* table, bool bySpeed)
{
    // The count of 4 includes the device name in field 0. With SWR_Fan_Table, the fields 11, OK,
    // 5DC give fan 0x11 = 17, which is FAN-R1, and speed 0x5DC = 1500. By speed, entry 43 takes
    // value 1500 and state 1; otherwise only stop entry 6 takes state 1.
    long num = 0, v = 0;
    if (f.n != 4 || !hexNumber(f[1], &num) || !hexNumber(f[3], &v))
        return;
    if (const FanRule* r = byNumber(table, num))
        fanSpeed(b, r, f[2], v, bySpeed);
}

// "PSU Status": exist, AC, DC, fan in this order; fanAbsent: the fan entry always takes 2.
void psuStatus(Batch& b, const PsuRule* r, const Fields& f, bool fanAbsent)
{
    const char* exist = f[2];
    if (!strcmp(exist, "OK"))
        apply(b, r->exist, 1, named(r->name, " Exist").c_str());
    else if (!strcmp(exist, "NG"))
        apply(b, r->exist, 2, nullptr);
    else
        return;
    // An absent supply takes its AC, DC and fan entries to 2 as well, so an error they held before
    // is no longer counted. The remaining fields are not read.
    if (!strcmp(exist, "NG")) {
        apply(b, r->ac, 2, nullptr);
        apply(b, r->dc, 2, nullptr);
        apply(b, r->fan, 2, nullptr);
        return;
    }
    const struct {
        int entry;
        const char* field;
        const char* what;
    } parts[] = {{r->ac, f[3], " AC"}, {r->dc, f[4], " DC"}, {r->fan, f[5], " FAN"}};
    // The notice lists AC, DC, fan, while the table lists fan, AC, DC, hence the explicit pairing.
    // A field that is neither OK nor NG ends the loop, but entries already set keep their new
    // state.
    for (const auto& p : parts) {
        const int s = okNg(p.field);
        if (!s)
            return;
        // The fan word still has to be OK or NG to get here, but its value is not used.
        if (p.entry == r->fan && fanAbsent) {
            apply(b, p.entry, 2, nullptr);
            continue;
        }
        apply(b, p.entry, s, named(r->name, (std::string(p.what) + (s == 1 ? " OK" : " Error")).c_str()).c_str());
    }
}

// Operation hours of a fan or a power supply: 1 "%s Operation Hours OK", 128 "...over %s".
void hours(Batch& b, const char* name, int entry, int state, long value, const char* limit)
{
    // The hours are stored even if the state is unchanged, so the reading moves on while the log
    // gets a row only when the state flips.
    b.d->status[entry].value = (int32_t)value;
    apply(b, entry, state,
          named(name, state == 1 ? " Operation Hours OK" : (std::string(" Operation Hours over ") + limit).c_str()).c_str());
}

// "Reference Status" (exist, status, lock from the first entry on; lock only with withLock).
void reference(Batch& b, const Fields& f, int first, bool withLock)
{
    // The second index is s == 1, so column 0 holds the error text and column 1 the good one. With
    // first 104 and the fields OK, NG, OK, entry 104 takes 1, 105 takes 128 with "Reference
    // Error", and 106 takes 1.
    static const char* const texts[3][2] = {{"No Reference", "Reference Exist"},
                                            {"Reference Error", "Reference OK"},
                                            {"Reference Unlocked", "Reference Locked"}};
    for (int i = 0; i < (withLock ? 3 : 2); ++i) {
        const int s = okNg(f[1 + i]);
        if (!s)
            return;
        apply(b, first + i, s, texts[i][s == 1]);
    }
}

void fuse(Batch& b, const char* word, int entry)
{
    const int s = okNg(word);
    if (s)
        apply(b, entry, s, s == 1 ? "Fuse OK" : "Fuse Error");
}

// One buffer shared by all slotText calls: a result lasts until the next call. That is enough for
// apply, which copies the text into the entry before it returns.
char g_text[80];
const char* slotText(const char* form, int slot)
{
    snprintf(g_text, sizeof g_text, form, slot);
    return g_text;
}

DeviceRecord* findByName(DeviceRecord* table, int max, const char* name)
{
    // Rows with an empty name are skipped, so a notice without a device name cannot match an
    // unused row.
    for (int i = 0; i < max && i < DEV_MAX; ++i)
        if (table[i].name[0] && !strcmp(table[i].name, name))
            return &table[i];
    return nullptr;
}

// ---- switcher notices ------------------------------------------------------------------------

using NoticeFn = void (*)(Batch&, const Fields&);
using routes::EXACT;

const char* hoursLimit(int model) { return model == 512 ? "40000h" : "30000h"; }

void swrFanHours(Batch& b, const Fields& f)
{
    const int model = b.d->model_type;
    long num = 0, v = 0;
    if (f.n != 4 || !hexNumber(f[1], &num) || !hexNumber(f[3], &v))
        return;
    // Model 512 sends 33 to 37 here, which the other table would read as FAN-RF1 and its
    // neighbours or not find at all.
    const FanRule* r = byNumber(model == 512 ? SWR_Fan_Table_9444X_OPEHOUR : SWR_Fan_Table, num);
    const int s = okNg(f[2]);
    // Fans without an hours entry carry -1, which must not reach hours() as an index.
    if (r && r->hours >= 0 && s)
        hours(b, r->name, r->hours, s, v, hoursLimit(model));
}

// The power-supply rule a "PSU ..." notice of `fields` fields names, null for none.
const PsuRule* swrPsu(const Fields& f, int fields)
{
    // Null covers a wrong field count, an unreadable number and a supply that is not in the table,
    // so callers need only one test.
    long num = 0;
    return f.n == fields && decNumber(f[1], &num) ? byNumber(SWR_PSU_Table, num) : nullptr;
}

void swrPsuTemperature(Batch& b, const Fields& f)
{
    const PsuRule* r = swrPsu(f, 4);
    if (!r)
        return;
    // Field 2 tells whether the supply is there and field 3 its temperature state. An absent
    // supply takes 2 without a text, whatever field 3 says.
    if (!strcmp(f[2], "NG")) {
        apply(b, r->temp, 2, nullptr);
    } else if (!strcmp(f[2], "OK")) {
        const int s = okNg(f[3]);
        if (s)
            apply(b, r->temp, s, named(r->name, s == 1 ? " Temp OK" : " Temp Error").c_str());
    }
}

void swrPsuHours(Batch& b, const Fields& f)
{
    const PsuRule* r = swrPsu(f, 4);
    long v = 0;
    if (!r || !hexNumber(f[3], &v))
        return;
    const char* w = f[2];
    // Both EMPTY words count as good, so an empty place raises no hours error, though its reading
    // is still stored. Any other word gives 0 and drops the notice.
    const int s = !strcmp(w, "NG") ? 128 : (!strcmp(w, "OK") || !strcmp(w, "EMPTY(OK)") || !strcmp(w, "EMPTY(NG)")) ? 1 : 0;
    if (s)
        hours(b, r->name, r->hours, s, v, hoursLimit(b.d->model_type));
}

void swrBoardId(Batch& b, const Fields& f)
{
    long num = 0, v = 0;
    // The range check keeps 108 + num within 108 to 125, just below the board function entries
    // that start at 126. Slots count from 0 in the notice and from 1 in the messages.
    if (f.n != 4 || !decNumber(f[1], &num) || num < 0 || num > 17 || !hexNumber(f[3], &v))
        return;
    const char* w = f[2];
    const int s = !strcmp(w, "OK") ? 1 : !strcmp(w, "NG") ? 128 : !strcmp(w, "EMPTY") ? 2 : 0;
    if (!s)
        return;
    b.d->status[108 + num].value = (int32_t)v;
    apply(b, 108 + (int)num, s, slotText(s == 128 ? "Slot %d Board Error" : "Slot %d Board OK", (int)num + 1));
}

void swrBoardFunction(Batch& b, const Fields& f)
{
    const int model = b.d->model_type;
    long num = 0, v = 0;
    if (f.n != 3 || !decNumber(f[1], &num) || num < 0 || num > 17 || !hexNumber(f[2], &v))
        return;
    const int slot = (int)num;
    struct Bit {
        long mask;
        int entry;
        const char* error;
        const char* ok;
        int shown;
    };
    // Each mask bit drives one entry, and a clear bit sets it back to 1. For model 256, slot 2 and
    // reading 0x8002, entry 128 takes 1, entry 146 takes 128 with "Slot 3 Board No Response",
    // entry 199 takes 128, and entries 200 to 202 take 1.
    std::vector<Bit> bits = {{0x01, 126 + slot, "Slot %d FPGA Config Error", "Slot %d FPGA Config OK", slot + 1},
                             {0x02, 144 + slot, "Slot %d Board No Response", "Slot %d Board Response OK", slot + 1}};
    if (model == 128 && slot == 2)
        bits.push_back({0x8000, 164, "Slot %d FAN-Z1 Error", "Slot %d FAN-Z1 OK", 3});
    if (model == 256 && slot == 0)
        bits.push_back({0x8000, 198, "Slot %d Firmware-1 Config Error", "Slot %d Firmware-1 Config OK", 1});
    if (model == 256 && slot == 2) {
        bits.push_back({0x8000, 199, "Slot %d Firmware-1 Config Error", "Slot %d Firmware-1 Config OK", 3});
        bits.push_back({0x4000, 200, "Slot %d Firmware-2 Config Error", "Slot %d Firmware-2 Config OK", 3});
        bits.push_back({0x2000, 201, "Slot %d Firmware-3 Config Error", "Slot %d Firmware-3 Config OK", 3});
        bits.push_back({0x1000, 202, "Slot %d Firmware-4 Config Error", "Slot %d Firmware-4 Config OK", 3});
    }
    if (model == 512 && slot == 12) {
        bits.push_back({0x8000, 203, "Slot %d Firmware-1 Config Error", "Slot %d Firmware-1 Config OK", 13});
        bits.push_back({0x4000, 204, "Slot %d Firmware-2 Config Error", "Slot %d Firmware-2 Config OK", 13});
    }
    // The text is rebuilt in the shared buffer for each bit, so apply has to use it before the
    // next round.
    for (const Bit& bit : bits) {
        const bool set = (v & bit.mask) != 0;
        apply(b, bit.entry, set ? 128 : 1, slotText(set ? bit.error : bit.ok, bit.shown));
    }
}

// A "slot, OK/NG, hexadecimal reading" notice with the slot 0 to last: false when it does not
// parse, else the slot, the reading and the state (1 OK, 128 NG).
bool slotReading(const Fields& f, long last, long* slot, long* v, int* s)
{
    // On false some of the outputs may already be written, so callers must not use them.
    if (f.n != 4 || !decNumber(f[1], slot) || *slot < 0 || *slot > last || !hexNumber(f[3], v))
        return false;
    *s = okNg(f[2]);
    return *s != 0;
}

void swrBoardTemperature(Batch& b, const Fields& f)
{
    long num = 0, v = 0;
    int s = 0;
    if (!slotReading(f, 17, &num, &v, &s))
        return;
    // Slots 0 to 17 map to entries 180 to 197. The reading is stored first so that it follows the
    // temperature while the state stays the same.
    b.d->status[180 + num].value = (int32_t)v;
    const char* text = highSpeedFans(b.d->model_type)
                           ? slotText(s == 1 ? "Slot %d Temperature OK" : "Slot %d Temperature Error", (int)num + 1)
                           : (s == 1 ? "Temperature OK" : "Temperature Error");
    apply(b, 180 + (int)num, s, text);
}

void swrCheckSum(Batch& b, const Fields& f)
{
    // num also indexes CheckSumItem_Name, so the upper bound of 3 protects that array as well as
    // entries 205 to 208.
    long num = 0;
    if (f.n != 3 || !decNumber(f[1], &num) || num < 0 || num > 3)
        return;
    const int s = okNg(f[2]);
    if (!s)
        return;
    const std::string text = std::string(s == 1 ? "Memory CheckSum OK " : "Memory CheckSum Error ") + CheckSumItem_Name[num];
    apply(b, 205 + (int)num, s, text.c_str());
}

// The item text is the key and the function gets the split fields. The handlers check the field
// count themselves, so a notice of the wrong length changes nothing. An item that is not listed
// here is ignored.
const NoticeRoute<NoticeFn> kSwrNotices[] = {
    {"Fan Speed", EXACT, [](Batch& b, const Fields& f) {
         const int model = b.d->model_type;
         // Only model 512 has its own speed table. Models 64, 128 and 1024 use the common table by
         // speed, where a fan with speed entry -1, such as FAN-R4, is dropped; the remaining
         // models use the stop entries.
         fanSpeedNotice(b, f, model == 512 ? SWR_Fan_Table_9444X_SPEED : SWR_Fan_Table, highSpeedFans(model));
     }},
    {"Fan Operation Hours", EXACT, swrFanHours},
    {"PSU Status", EXACT, [](Batch& b, const Fields& f) {
         if (const PsuRule* r = swrPsu(f, 6))
             psuStatus(b, r, f, b.d->model_type == 512);
     }},
    {"PSU Temperature Status", EXACT, swrPsuTemperature},
    {"PSU Operation Hours", EXACT, swrPsuHours},
    {"Reference Status", EXACT, [](Batch& b, const Fields& f) {
         if (f.n == 4)
             reference(b, f, 104, true);
     }},
    {"Board Status", EXACT, [](Batch& b, const Fields& f) {
         if (f.n == 2)
             fuse(b, f[1], 107);
     }},
    {"Circuit Board ID", EXACT, swrBoardId},
    {"Circuit Board Function", EXACT, swrBoardFunction},
    {"Circuit Board Temperature", EXACT, swrBoardTemperature},
    {"CheckSum Status", EXACT, swrCheckSum},
};

// ---- effects-unit notices ---------------------------------------------------------------------

const BoardRule* fxuBoards(int model)
{
    // Model 2 has two board layouts, and the reference switcher decides between them. The boards
    // are the same, but their slot numbers differ: 3 and 2 against 2 and 1. An unknown model gives
    // null, which the callers test.
    switch (model) {
    case 2: return RefSwrIs(SWR_TRZ3444) ? FXU_BOARD_Table_3264 : FXU_BOARD_Table_3264SF;
    case 4: return FXU_BOARD_Table_3444;
    case 8: return FXU_BOARD_Table_9444A;
    case 32: return FXU_BOARD_Table_9264E;
    default: return nullptr;
    }
}

void fxuUtility(Batch& b, const Fields& f)
{
    // Index 0 stays unused, so that w[1] to w[3] line up with the notice's fields 1 to 3 and with
    // the word number worked out below.
    long w[4] = {0, 0, 0, 0};
    if (f.n != 4 || !hexNumber(f[1], &w[1]) || !hexNumber(f[2], &w[2]) || !hexNumber(f[3], &w[3]))
        return;
    for (const CommandRule* r = b.d->model_type == 8 ? FXU_Command_Table_9444A : FXU_Command_Table_Non9444A; r->error; ++r) {
        int word = 0;
        long bit = 0;
        // Splits bits into word and mask: 0x0400 gives word 2 and mask 0x04, 0x010000 gives word 3
        // and mask 0x01.
        for (int k = 0; k < 3; ++k)
            if ((r->bits >> (8 * k)) & 0xFF) {
                word = k + 1;
                bit = (r->bits >> (8 * k)) & 0xFF;
            }
        int s;
        // In word 2, bit 0x01 marks the first supply absent and bit 0x10 the second; either takes
        // all four entries of its supply to 2. With w[2] = 0x04 entry 8 takes 128 and entries 6, 7
        // and 9 take 1. With 0x05 entries 6 to 9 all take 2, and the AC bit no longer counts.
        if (word == 2 && bit < 0x10 && (w[2] & 0x01))
            s = 2;
        else if (word == 2 && bit >= 0x10 && (w[2] & 0x10))
            s = 2;
        else
            s = (w[word] & bit) ? 128 : 1;
        // State 2 passes no text, so the "--" placeholders in the table do not reach the log.
        apply(b, r->entry, s, s == 2 ? nullptr : s == 128 ? r->error : r->ok);
    }
}

void fxuBoardFunc(Batch& b, const Fields& f)
{
    const int model = b.d->model_type;
    const BoardRule* t = fxuBoards(model);
    // The device name plus the board fields: six boards make 7 for model 4 and four make 5 for
    // model 8. Models 2 and 32 have two boards but 4 fields, since one field lies between the two
    // states.
    const int want = model == 4 ? 7 : model == 8 ? 5 : 4;
    if (!t || f.n != want)
        return;
    int field = 1;
    for (const BoardRule* r = t; r->name; ++r) {
        const char* w = f[field];
        // For models 2 and 32 the first board is read from field 1 and the second from field 3.
        // The field advances even when a word is not recognized, so the later boards keep their
        // places.
        field += (model == 2 || model == 32) ? 2 : 1;
        const int s = okNg(w);
        if (s)
            apply(b, r->response, s, slotText(s == 1 ? "Slot %d Board Response OK" : "Slot %d Board No Response", r->slot));
    }
}

void fxuBoardTemperature(Batch& b, const Fields& f)
{
    const BoardRule* t = fxuBoards(b.d->model_type);
    long num = 0, v = 0;
    if (!t || f.n != 4 || !decNumber(f[1], &num) || !hexNumber(f[3], &v))
        return;
    // The lookup is by board number, not by slot: number 0 on model 4 is JN-82 in slot 8, with its
    // reading in entry 34.
    const BoardRule* r = byNumber(t, num);
    const int s = okNg(f[2]);
    if (!r || !s)
        return;
    b.d->status[r->temp].value = (int32_t)v;
    apply(b, r->temp, s, s == 1 ? "Temperature OK" : "Temperature Error");
}

void fxuFanHours(Batch& b, const Fields& f)
{
    long num = 0, v = 0;
    if (f.n != 4 || !hexNumber(f[1], &num) || !hexNumber(f[3], &v))
        return;
    // Both tables give each fan an hours entry, so the test for -1 that the switcher's handler
    // needs is not made here. A row added without one would need it.
    const FanRule* r = byNumber(b.d->model_type == 8 ? FXU_Fan_Table_9444A : FXU_Fan_Table_Non9444A, num);
    const int s = okNg(f[2]);
    if (r && s)
        hours(b, r->name, r->hours, s, v, "30000h");
}

// "PSU Operation Hours": the unit's power-supply rows have no hours entry of their own (0 is
// the first fan's), so the notice is dropped rather than written over a fan.
const NoticeRoute<NoticeFn> kFxuNotices[] = {
    {"Utility Status", EXACT, fxuUtility},
    {"Board Func Tally", EXACT, fxuBoardFunc},
    {"Board Temperature", EXACT, fxuBoardTemperature},
    {"FAN Operation Hours", EXACT, fxuFanHours},
};

// ---- panel and DCU notices --------------------------------------------------------------------

void pnlBoardTemperature(Batch& b, const Fields& f)
{
    long num = 0, v = 0;
    int s = 0;
    // The limit of 1 lets through board 0 (FRONT, entry 22) and board 1 (REAR, entry 23). It also
    // keeps num valid as a direct index into the name table below.
    if (!slotReading(f, 1, &num, &v, &s))
        return;
    b.d->status[22 + num].value = (int32_t)v;
    apply(b, 22 + (int)num, s, named(PNL_BOARD_Table_9474B[num].name, s == 1 ? " Temperature OK" : " Temperature Error").c_str());
}

void pnlBoardFunction(Batch& b, const Fields& f)
{
    long num = 0, v = 0;
    // Only board 0 is taken, and any non-zero reading is an error. The single result goes to entry
    // 15 and is shown as slot 1.
    if (f.n != 3 || !decNumber(f[1], &num) || num != 0 || !hexNumber(f[2], &v))
        return;
    apply(b, 15, v ? 128 : 1, slotText(v ? "Slot %d Board Error" : "Slot %d Board OK", 1));
}

// "FAN Operation Hours" and "PSU Operation Hours": the panel's tables have no hours entry
// for them (the power supplies' would be the fan stop entry 0), so both are dropped.
const NoticeRoute<NoticeFn> kPnlNotices[] = {
    {"Fan Speed", EXACT, [](Batch& b, const Fields& f) {
         const int model = b.d->model_type;
         // Model 512 has speed entries (16 and 17), so it goes by speed; the other panels have
         // only the stop entries 1 and 2.
         fanSpeedNotice(b, f, model == 512 ? PNL_Fan_Table_9474B : PNL_Fan_Table, model == 512);
     }},
    {"Board Temperature", EXACT, pnlBoardTemperature},
    {"Circuit Board Function", EXACT, pnlBoardFunction},
    {"PSU Status", EXACT, [](Batch& b, const Fields& f) {
         long num = 0;
         const PsuRule* r = f.n == 6 && decNumber(f[1], &num)
                                ? byNumber(b.d->model_type == 512 ? PNL_PSU_Table_9474B : PNL_PSU_Table, num)
                                : nullptr;
         if (r)
             psuStatus(b, r, f, false);
     }},
    {"Reference Status", EXACT, [](Batch& b, const Fields& f) {
         if (f.n == 4)
             reference(b, f, 11, false);
     }},
    {"Board Status", EXACT, [](Batch& b, const Fields& f) {
         if (f.n == 2)
             fuse(b, f[1], 14);
     }},
};

// ---- status files ----------------------------------------------------------------------------

// Device ids become a folder of the local copy: only letters, digits, '_' and '-'.
bool safeId(const char* id)
{
    // Neither '.' nor '/' is allowed, so an id cannot form ".." or name a folder outside
    // ErrorStatus. Null and empty ids are refused, since an empty one would point at the parent
    // folder itself.
    if (!id || !*id)
        return false;
    for (const char* p = id; *p; ++p)
        if (!((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') || *p == '_' || *p == '-'))
            return false;
    return true;
}

// The transfer's target and the later read both get their path here, so the two cannot drift
// apart.
std::string localCopy(const char* id, const char* file)
{
    return std::string("/var/tmp/ErrorStatus/") + id + "/" + file;
}

// Entries of a power supply that follow its exist entry (fan, AC, DC).
int existOf(const int* exists, int count, int entry)
{
    // Entries 81 to 83 give 80. Entry 84, the temperature, gives -1 and so follows its own line in
    // the file, as does the exist entry itself.
    for (int i = 0; i < count; ++i)
        if (entry > exists[i] && entry <= exists[i] + 3)
            return exists[i];
    return -1;
}

enum Kind { KIND_SWR, KIND_FXU, KIND_PNL };

// Reads the local copy of a status file line by line against the kind's rules. -1 when it
// cannot be opened (a link is refused).
int parseStatusFile(DeviceRecord* d, Kind kind, const std::string& boardPath)
{
    const std::string path = PanelPath(boardPath);
    // The copy's folder and the copy itself must be what they say, not links.
    struct stat st;
    const std::string dir = path.substr(0, path.rfind('/'));
    // lstat does not follow a link, so a link in place of the folder fails the directory test.
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return -1;
    FILE* in = board_fopen_read(path);
    if (!in)
        return -1;
    static const int swrExist[] = {80, 86, 92, 98}, fxuExist[] = {6, 11, 16, 20}, pnlExist[] = {3, 7};
    const StatusDatRule* table = kind == KIND_SWR ? SWR_StatusDat_Table : kind == KIND_FXU ? FXU_StatusDat_Table : PNL_StatusDat_Table;
    const int* exists = kind == KIND_SWR ? swrExist : kind == KIND_FXU ? fxuExist : pnlExist;
    const int existCount = kind == KIND_PNL ? 2 : 4;
    // One batch for the whole file: its changes share a time stamp and lead to a single recount
    // and message.
    Batch b(d);
    char line[128];
    while (fgets(line, sizeof line, in)) {
        const size_t len = strlen(line);
        // A line of 126 characters plus its newline just fills the buffer and is kept. From 127 on
        // the newline does not fit, and the rest is read away so that its tail is not matched as a
        // line of its own.
        if (len == sizeof line - 1 && line[len - 1] != '\n') {
            // Over 127 characters: the rest of the line is skipped, never read as a line.
            int c;
            while ((c = fgetc(in)) != EOF && c != '\n') {
            }
            continue;
        }
        line[strcspn(line, "\r\n")] = 0;
        const StatusDatRule* rule = nullptr;
        // A switcher line "Mainframe:1:Fan-B1:OK" holds the prefix "Mainframe:" and the key
        // ":Fan-B1:", so it sets entry 6 to 1 with "FAN-R1 OK".
        for (const StatusDatRule* r = table; r->prefix; ++r)
            if (strstr(line, r->prefix) && strstr(line, r->key)) {
                rule = r;
                break;
            }
        if (!rule) {
            Log_Output(1, 11, "STATUS.DAT [%s] unknown...", line);
            continue;
        }
        // Only ":OK" counts as good; any other wording is an error, or absence on an exist line.
        const bool ok = strstr(line, ":OK") != nullptr;
        int state = ok ? 1 : 128;
        bool isExist = false;
        for (int i = 0; i < existCount; ++i)
            isExist = isExist || exists[i] == rule->entry;
        // The owner's state is read as it stands at this line. An exist line therefore has to come
        // before the fan, AC and DC lines of its supply to silence them in the same pass.
        const int owner = existOf(exists, existCount, rule->entry);
        if (isExist)
            state = ok ? 1 : 2;
        else if (owner >= 0 && d->status[owner].state == 2)
            state = 2;
        else if (kind == KIND_SWR && d->model_type == 512 && owner >= 0 && rule->entry == owner + 1)
            state = 2;  // the fans of these power supplies are not reported
        apply(b, rule->entry, state, state == 2 ? nullptr : state == 128 ? rule->error : rule->ok);
    }
    fclose(in);
    // The count is brought up to date before the copy is removed. In debug mode the copy stays on
    // disk.
    finish(b);
    if (!GL_DebugMode)
        board_remove(path);
    return 0;
}

int fetch(DeviceRecord* d, const char* remote, const std::string& local, FileCallback cb, int arg)
{
    // Checked before the id goes into a folder name or the remote name.
    if (!safeId(d->id))
        return -1;
    const std::string dir = PanelPath("/var/tmp/ErrorStatus/" + std::string(d->id));
    // The parent folder has to be made before the device's own.
    board_mkdir(PanelPath("/var/tmp/ErrorStatus"));
    board_mkdir(dir);
    char source[64];
    // remote is a format with one %s for the device id, so callers must pass a fixed pattern and
    // not outside text.
    snprintf(source, sizeof source, remote, d->id);
    // A return of 0 means only that the transfer was requested; its outcome goes to cb, which gets
    // arg back to find the device again.
    File_ExecTransfer(source, ("MYHOST:" + local).c_str(), cb, arg);
    return 0;
}

int indexIn(const DeviceRecord* table, const DeviceRecord* d) { return (int)(d - table); }

DeviceRecord* myPanel() { return DEV_MyPnl[0]; }

// The records whose entries are counted and refreshed: my switchers, effects units, panel and
// the DCUs.
template <typename Fn>
void eachMine(Fn fn)
{
    // Runs over the assigned devices, which may have empty places, and not over the full device
    // tables. fn also gets the number of entries valid for the kind, so that it does not go past
    // them; the DCUs share the panel's number.
    for (int i = 0; i < SYS_MySwrMax && i < DEV_MAX; ++i)
        if (DEV_MySwr[i])
            fn(DEV_MySwr[i], (int)DEV_STATUS_SWR);
    for (int i = 0; i < SYS_MyFxuMax && i < DEV_MAX; ++i)
        if (DEV_MyFxu[i])
            fn(DEV_MyFxu[i], (int)DEV_STATUS_FXU);
    if (DeviceRecord* p = myPanel())
        fn(p, (int)DEV_STATUS_PNL);
    for (DeviceRecord& dcu : DEV_Dcu)
        fn(&dcu, (int)DEV_STATUS_PNL);
}

void zero(DeviceRecord* d, int count) { memset(d->status, 0, sizeof(DeviceStatusEntry) * (size_t)count); }

}  // namespace

// ---- entry points ------------------------------------------------------------------------------

void SelfDiag_SetClock(long long unixSeconds) { g_clock = unixSeconds; }

void SelfDiag_TimeText(char out[24])
{
    // A set clock replaces the system time, which makes the stamps predictable; 0 goes back to the
    // system clock. The time is split as UTC.
    time_t t = g_clock ? (time_t)g_clock : time(nullptr);
    struct tm tm;
    gmtime_r(&t, &tm);
    char text[64];
    // The longest usual text is 20 characters: month 3, dot, day 2, dot, year 4, blank and 8 for
    // the time. With its terminator it fits the 24 bytes of out.
    snprintf(text, sizeof text, "%3s.%d.%04d %02d:%02d:%02d", MonthTable[tm.tm_mon], tm.tm_mday,
             tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
    qlx_strncpy(out, text, 24);
}

void SelfDiag_Reset()
{
    for (DeviceRecord* t : {DEV_Pnl, DEV_Swr, DEV_Fxu})
        for (int i = 0; i < DEV_MAX; ++i)
            zero(&t[i], DEV_STATUS_SWR);
    for (DeviceRecord& d : DEV_Dcu)
        zero(&d, DEV_STATUS_SWR);
    memset(Log, 0, sizeof Log);
    LogMax = 0;
    g_clock = 0;
}

namespace {
template <size_t N>
void runNotice(DeviceRecord* d, const char* item, const Fields& f, const NoticeRoute<NoticeFn> (&table)[N])
{
    if (!d || !item)
        return;
    // An item without a handler leaves the batch unchanged, and finish then does nothing.
    Batch b(d);
    if (NoticeFn fn = Notice_Handler(table, item))
        fn(b, f);
    finish(b);
}

// A switcher's or effects unit's status file: -1 for no such device or one that keeps none.
int getStatusDat(DeviceRecord* table, int max, const char* name, FileCallback cb)
{
    DeviceRecord* d = name ? findByName(table, max, name) : nullptr;
    if (!d)
        return -1;
    // 1 tells the caller that the device keeps no status file; 0 means a transfer was requested
    // and -1 that none was.
    if (d->status_file_not_used)
        return 1;
    // The row's index travels through the transfer as arg, and statusDatResult uses it to find the
    // same device again.
    return fetch(d, "%s:STATUS.DAT", localCopy(d->id, "STATUS.DAT"), cb, indexIn(table, d)) == 0 ? 0 : -1;
}

int statusDatResult(DeviceRecord* table, int device, Kind kind, const char* text)
{
    // A result text starting with 'O' stands for success. The index and id are checked again here
    // because the callback arrives separately from the request.
    if (!text || text[0] != 'O' || device < 0 || device >= DEV_MAX || !safeId(table[device].id))
        return -1;
    return parseStatusFile(&table[device], kind, localCopy(table[device].id, "STATUS.DAT"));
}
}  // namespace

int SelfDiag_SWR_Tally(const char* item, const char* value)
{
    // Six fields are enough for the longest switcher notice, "PSU Status": device, supply, exist,
    // AC, DC and fan.
    Fields f(value, 6);
    runNotice(findByName(DEV_Swr, SYS_SwrMax, f[0]), item, f, kSwrNotices);
    return 0;
}

int SelfDiag_FXU_Tally(const char* item, const char* value)
{
    // Seven, because the board notice of model 4 has the device name and six boards.
    Fields f(value, 7);
    runNotice(findByName(DEV_Fxu, SYS_FxuMax, f[0]), item, f, kFxuNotices);
    return 0;
}

int SelfDiag_PNL_Tally(const char* item, const char* value)
{
    Fields f(value, 6);
    const char* dev = f[0];
    if (strcmp(dev, "SCU") && strcmp(dev, "DCU1") && strcmp(dev, "DCU2"))
        return -1;
    // The comparison above leaves only "DCU1" and "DCU2" here, so the fourth character minus '1'
    // gives index 0 or 1. "SCU" goes to the panel's own record, and runNotice ignores the notice
    // if that is null.
    runNotice(!strcmp(dev, "SCU") ? myPanel() : &DEV_Dcu[dev[3] - '1'], item, f, kPnlNotices);
    return 0;
}

int SelfDiag_GetStatusDat_SWR(const char* value) { return getStatusDat(DEV_Swr, SYS_SwrMax, value, getstatusdat_swr_result); }

int SelfDiag_GetStatusDat_FXU(const char* value) { return getStatusDat(DEV_Fxu, SYS_FxuMax, value, getstatusdat_fxu_result); }

int SelfDiag_GetStatusDat_PNL(int which)
{
    DeviceRecord* p = myPanel();
    // which is 0 for the panel itself and 1 or 2 for a DCU.
    if (!p || which < 0 || which > 2)
        return -1;
    if (p->status_file_not_used)
        return 1;
    if (which == 0)
        return fetch(p, "%s:SCU_0000.PES", localCopy(p->id, "STATUS.DAT"), getstatusdat_pnl_result, 0) == 0 ? 0 : -1;
    char remote[24], local[16];
    // The doubled percent sign leaves a %s for fetch to fill with the id: which = 1 gives
    // "%s:DC1_0000.PES".
    snprintf(remote, sizeof remote, "%%s:DC%d_0000.PES", which);
    snprintf(local, sizeof local, "STATUS.DC%d", which);
    return fetch(p, remote, localCopy(p->id, local), getstatusdat_pnl_result, which) == 0 ? 0 : -1;
}

int getstatusdat_swr_result(int, int device, const char* text, const char*) { return statusDatResult(DEV_Swr, device, KIND_SWR, text); }

int getstatusdat_fxu_result(int, int device, const char* text, const char*) { return statusDatResult(DEV_Fxu, device, KIND_FXU, text); }

// Each DCU's file is read into that DCU's entries with the panel's rules (the panel's own file
// into the panel's).
int getstatusdat_pnl_result(int, int which, const char* text, const char*)
{
    // The DCU files lie in the panel's folder, so the panel's id is needed for all three; which -
    // 1 then picks the DCU record.
    DeviceRecord* p = myPanel();
    if (!text || text[0] != 'O' || !p || !safeId(p->id) || which < 0 || which > 2)
        return -1;
    if (which == 0)
        return parseStatusFile(p, KIND_PNL, localCopy(p->id, "STATUS.DAT"));
    char local[16];
    snprintf(local, sizeof local, "STATUS.DC%d", which);
    return parseStatusFile(&DEV_Dcu[which - 1], KIND_PNL, localCopy(p->id, local));
}

namespace {
void refreshKind(DeviceRecord* const* mine, int max, int entries, int (*getStatus)(const char*))
{
    for (int i = 0; i < max && i < DEV_MAX; ++i) {
        DeviceRecord* d = mine[i];
        if (!d)
            continue;
        // Zeroing comes first, so that each state reported afterwards counts as a change and gets
        // a fresh time and text, and a log row too. If it came after the requests, it could wipe
        // out answers.
        zero(d, entries);
        getStatus(d->name);
        Net_SendCommandFormat("put Info@Self Diagnosis Notice@%s#true", d->name);
    }
}
}  // namespace

int SelfDiag_Refresh_SWR()
{
    refreshKind(DEV_MySwr, SYS_MySwrMax, DEV_STATUS_SWR, SelfDiag_GetStatusDat_SWR);
    return 0;
}

int SelfDiag_Refresh_FXU()
{
    refreshKind(DEV_MyFxu, SYS_MyFxuMax, DEV_STATUS_FXU, SelfDiag_GetStatusDat_FXU);
    return 0;
}

int SelfDiag_Refresh_PNL()
{
    // All three records are cleared before the first file is asked for, so no answer can be wiped
    // by a later clear.
    if (DeviceRecord* p = myPanel())
        zero(p, DEV_STATUS_PNL);
    for (DeviceRecord& dcu : DEV_Dcu)
        zero(&dcu, DEV_STATUS_PNL);
    for (int n = 0; n < 3; ++n)
        SelfDiag_GetStatusDat_PNL(n);
    Net_SendCommand("put Info@Self Diagnosis Notice@PNL#true");
    return 0;
}

int SelfDiag_Refresh_All()
{
    SelfDiag_Refresh_SWR();
    SelfDiag_Refresh_FXU();
    SelfDiag_Refresh_PNL();
    // Zeroing does not go through apply, so it sends no message itself; this one lets the cleared
    // entries be shown before any answer comes in.
    SendMessage(LMSG_ERRORSTATUS, 0, 0, 0, 0);
    return 0;
}

int check_errorexist()
{
    int count = 0;
    eachMine([&](DeviceRecord* d, int entries) {
        // Counts entries and not devices: a panel with two stopped fans adds 2. States 128, 129
        // and 130 count; 0, 1 and 2 do not.
        for (int i = 0; i < entries; ++i)
            count += d->status[i].state >= 128;
    });
    GL_ErrorExist = count;
    // The popup needs at least one error, has to be enabled, and is held back on the two pages
    // named here.
    if (count && GL_ErrorPopup && GL_NowPage != 0x74110000u && GL_NowPage != 0x74120000u) {
        // The flag keeps the popup from being drawn again with each new notice; the title is
        // redrawn every time. This function does not clear the flag, even when the count falls to
        // 0.
        if (!GL_ErrorPopup_On) {
            GL_ErrorPopup_On = 1;
            BA_DrawError();
        }
        BA_RedrawTitle();
    }
    return count;
}

int SelfDiag_LogAdd(const DeviceRecord* device, int entry)
{
    if (!device || entry < 0 || entry >= DEV_STATUS_SWR)
        return 0;
    // The newest row is always row 0. Everything moves down one place, and in a full log the
    // oldest row falls off the end.
    memmove(&Log[1], &Log[0], sizeof(ErrorLogEntry) * (SELFDIAG_LOG_ROWS - 1));
    ErrorLogEntry& r = Log[0];
    memset(&r, 0, sizeof r);
    // The row holds its own copies, so later changes to the entry or the device name do not alter
    // the history.
    qlx_strncpy(r.time, device->status[entry].time, sizeof r.time);
    qlx_strncpy(r.device, device->name, sizeof r.device);
    qlx_strncpy(r.message, device->status[entry].message, sizeof r.message);
    if (LogMax < SELFDIAG_LOG_ROWS)
        ++LogMax;
    return 0;
}

int SelfDiag_LogDelete(int row)
{
    if (row < 0 || row >= LogMax)
        return -1;
    // Closes the gap and leaves the last row free to be cleared. For the last row itself the
    // length works out to 0 and nothing is moved.
    memmove(&Log[row], &Log[row + 1], sizeof(ErrorLogEntry) * (size_t)(SELFDIAG_LOG_ROWS - 1 - row));
    memset(&Log[SELFDIAG_LOG_ROWS - 1], 0, sizeof(ErrorLogEntry));
    --LogMax;
    return 0;
}

int SelfDiag_GetLogMax() { return LogMax; }

const char* SelfDiag_GetLog(int row)
{
    // Checked against the size of the array and not LogMax, so a row past the last one in use
    // gives a zeroed entry, not null. The pointer is to the place in the array: a later add or
    // delete puts another entry there.
    if (row < 0 || row >= SELFDIAG_LOG_ROWS)
        return nullptr;
    return reinterpret_cast<const char*>(&Log[row]);
}
