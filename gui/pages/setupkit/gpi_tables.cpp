/*
 * Holds the GPI action tables and turns record texts into rows and rows back into text. A trigger
 * with a target or source picks a table, a code and region pick a row in it, and the row with its
 * register text gives the name to show; the cell functions collect the shown rows for a numbered
 * list. Tables are told apart by address, and rows are handed out as pointers into them. The
 * tables are writable shared state: picking the level table of an SCU target rewrites shown flags,
 * so that has to come before cells are made from it.
 */
#include "pages/setupkit/gpi_tables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#define A(code, name, region) {code, name, region, 0, 0, 1}
#define R(code, name, region, kind) {code, name, region, kind, 0, 1}
#define END {-1, "", 0, 0, 0, 0}
#define NOACT A(0, "No Action", 0)

// Cuts and auto transitions of the backgrounds and subs of the banks.
#define BANKS(code, what)                                                                                   \
    A(code, "M/E1 " what, 0x210), A(code, "M/E1 Sub " what, 0x230), A(code, "M/E2 " what, 0x310),          \
        A(code, "M/E2 Sub " what, 0x330), A(code, "M/E3 " what, 0x410), A(code, "M/E3 Sub " what, 0x430), \
        A(code, "P/P " what, 0x110), A(code, "P/P Sub " what, 0x130)
// A bank's four keys: auto transitions, then cuts.
#define KEYS(bank, K, base)                                                                                   \
    A(1, bank " " K "1 Auto Trans", base + 1), A(1, bank " " K "2 Auto Trans", base + 2),                     \
        A(1, bank " " K "3 Auto Trans", base + 3), A(1, bank " " K "4 Auto Trans", base + 4),                 \
        A(2, bank " " K "1 CUT", base + 1), A(2, bank " " K "2 CUT", base + 2), A(2, bank " " K "3 CUT", base + 3), \
        A(2, bank " " K "4 CUT", base + 4)
// The argument is both turned into text for the name and added to the region, so it must be a
// plain digit: FM_CLIP(3) gives "FM3 Clip Cueup" with region 0x723.
#define FM_CLIP(n)                                                                                 \
    A(0x23, "FM" #n " Clip Cueup", 0x720 + n), A(0x24, "FM" #n " Clip Play", 0x720 + n),           \
        A(0x25, "FM" #n " Clip Stop ", 0x720 + n)
// Key snapshot recalls of every bank's keys (register kind 2).
#define KEY_SS(code, kind, what)                                                                                \
    R(code, "M/E1 K1 " what, 0x211, kind), R(code, "M/E1 K2 " what, 0x212, kind),                               \
        R(code, "M/E1 K3 " what, 0x213, kind), R(code, "M/E1 K4 " what, 0x214, kind),                           \
        R(code, "M/E2 K1 " what, 0x311, kind), R(code, "M/E2 K2 " what, 0x312, kind),                           \
        R(code, "M/E2 K3 " what, 0x313, kind), R(code, "M/E2 K4 " what, 0x314, kind),                           \
        R(code, "M/E3 K1 " what, 0x411, kind), R(code, "M/E3 K2 " what, 0x412, kind),                           \
        R(code, "M/E3 K3 " what, 0x413, kind), R(code, "M/E3 K4 " what, 0x414, kind),                           \
        R(code, "P/P DSK1 " what, 0x111, kind), R(code, "P/P DSK2 " what, 0x112, kind),                         \
        R(code, "P/P DSK3 " what, 0x113, kind), R(code, "P/P DSK4 " what, 0x114, kind)

// These are 111 rows; "No Action" and the aux override bring a table to 113, within the 128 of
// DCU_GPI_ACTCELLS. cellsMake would drop shown rows past that limit. Lookups take the first match
// on code and region, so a pair has to stay unique within its table.
#define SCU_EDGE_ROWS                                                                                          \
    BANKS(2, "Cut"), BANKS(1, "Auto Trans"), KEYS("M/E1", "K", 0x210), KEYS("M/E2", "K", 0x310),               \
        KEYS("M/E3", "K", 0x410), KEYS("P/P", "DSK", 0x110), A(3, "FTB Auto Trans", 0), A(4, "FTB Cut", 0),    \
        A(0x20, "FM Src1 Field Freeze", 0x711), A(0x20, "FM Src2 Field Freeze", 0x712),                        \
        A(0x21, "FM Src1 Frame Freeze", 0x711), A(0x21, "FM Src2 Frame Freeze", 0x712),                        \
        A(0x22, "FM Src1 Freeze Off", 0x711), A(0x22, "FM Src2 Freeze Off", 0x712),                            \
        A(0x26, "FM Src1 Clip Record", 0x711), A(0x27, "FM Src1 Clip Stop", 0x711),                            \
        A(0x26, "FM Src2 Clip Record", 0x712), A(0x27, "FM Src2 Clip Stop", 0x712), FM_CLIP(1), FM_CLIP(2),    \
        FM_CLIP(3), FM_CLIP(4), FM_CLIP(5), FM_CLIP(6), FM_CLIP(7), FM_CLIP(8),                                \
        R(0x1A, "Master SS ? Rcl", 0, 1), R(0x10, "SS ? Rcl", 0, 8), KEY_SS(0x11, 2, "SS ? Rcl"),              \
        R(0x1B, "Master Effect ? Rcl", 0, 1), R(0x0C, "Effect ? Rcl", 0, 6), R(0x0D, "Effect ? Rcl & Run", 0, 6), \
        A(9, "KF Run", 0), A(0xA, "KF Stop", 0), A(0xB, "KF Rewind", 0), R(0x14, "Shotbox ? Rcl", 0, 1),       \
        A(0x1C, "Macro Take", 0), R(0x17, "Macro ? Rcl", 0, 10)

GpiInputAction IN_DCU_NoAct[] = {NOACT, END};
GpiInputAction IN_SCU_notLevel_MP2[] = {SCU_EDGE_ROWS, NOACT, END};
// The only table with the aux override, whose aux flag makes its name take two numbers instead of
// a register.
GpiInputAction IN_SCU_notLevel_rising_falling_MP2[] = {
    SCU_EDGE_ROWS, {DCU_GPI_ACT_AUXOVERRIDE, "Aux ? O'ride Src ?", 0x601, 0, 1, 1}, NOACT, END};

#define ASPECT(name, region) A(DCU_GPI_KIND_ASPECT, name, region)
// The code of a level row can be a kind shared by several rows, so the region tells them apart.
// FXU channels are single bits on top of 0x1000: channels 1 to 4 are 0x1001, 0x1002, 0x1004 and
// 0x1008, which combine to 0x100F, the Ch1-Ch4 rows. 0x100F is also DCU_GPI_KIND_ASPECT, but code
// and region are separate fields, compared separately.
GpiInputAction IN_SCU_Level[] = {
    A(DCU_GPI_KIND_SIMUL, "Simul", 0),
    A(0x100, "Custom 1", 0), A(0x101, "Custom 2", 0), A(0x102, "Custom 3", 0), A(0x103, "Custom 4", 0),
    A(0x104, "Custom 5", 0), A(0x105, "Custom 6", 0), A(0x106, "Custom 7", 0), A(0x107, "Custom 8", 0),
    A(0x108, "Custom 9", 0), A(0x109, "Custom 10", 0),
    A(DCU_GPI_KIND_FORMAT, "System Format", 0xF001), A(DCU_GPI_KIND_FORMAT, "SWR Format", 0xF000),
    A(DCU_GPI_KIND_FORMAT, "FXU Ch1-Ch4 Format", 0x100F), A(DCU_GPI_KIND_FORMAT, "FXU Ch5-Ch8 Format", 0x10F0),
    ASPECT("System Aspect", 0xF001), ASPECT("SWR Aspect", 0xF000), ASPECT("M/E1 Aspect", 0x200),
    ASPECT("M/E2 Aspect", 0x300), ASPECT("M/E3 Aspect", 0x400), ASPECT("P/P Aspect", 0x100),
    ASPECT("FXU Ch1-Ch4 Aspect", 0x100F), ASPECT("FXU Ch5-Ch8 Aspect", 0x10F0), ASPECT("FXU Ch1 Aspect", 0x1001),
    ASPECT("FXU Ch2 Aspect", 0x1002), ASPECT("FXU Ch3 Aspect", 0x1004), ASPECT("FXU Ch4 Aspect", 0x1008),
    ASPECT("FXU Ch5 Aspect", 0x1010), ASPECT("FXU Ch6 Aspect", 0x1020), ASPECT("FXU Ch7 Aspect", 0x1040),
    ASPECT("FXU Ch8 Aspect", 0x1080),
    A(DCU_GPI_KIND_LEVELENABLE, "Level Enable", 0xF001),
    NOACT,
    END,
};
#undef ASPECT

// An empty table is still a table: its first row ends a loop at once, and the caller gets a list
// without rows rather than null.
GpiInputAction IN_SWR_notLevel[] = {END};
GpiInputAction IN_SWR_Level[] = {END};
GpiInputAction IN_FXU_notLevel[] = {END};
GpiInputAction IN_FXU_Level[] = {END};

// The last field says whether a value is allowed; hlIn passes over rows with 0, so 0x1084 finds
// nothing though it is listed. The values of the three HL tables must not overlap, because
// dcu_gpiinput_get_hlactpoint tells the kind from the value alone.
GpiFormatEntry IN_SCU_Level_HL_Format[] = {
    {0x1080, "480i/59.94", 1},     {0x1081, "576i/50", 1},        {0x1082, "720P/50", 1},
    {0x1083, "720P/59.94", 1},     {0x1084, "720P/60", 0},        {0x1085, "1035i/59.94", 0},
    {0x1086, "1035i/60", 0},       {0x1087, "1080i/50", 1},       {0x1088, "1080i/59.94", 1},
    {0x1089, "1080i/60", 1},       {0x108A, "1080PsF/23.976", 1}, {0x108B, "1080PsF/24", 1},
    {0x108C, "1080PsF/50", 0},     {0x108D, "1080PsF/59.94", 0},  {0x108E, "1080PsF/60", 0},
    {0x108F, "1080PsF/25", 1},     {0x1090, "1080PsF/29.97", 1},  {0x1091, "1080PsF/30", 1},
    {0x1092, "1080P/50", 0},       {0x1093, "1080P/59.94", 0},    {0x109F, "Frame Delay", 0},
    {-1, "", 0},
};
GpiFormatEntry IN_SCU_Level_HL_Aspect[] = {{0x1003, "4:3", 1}, {0x1004, "16:9", 1}, {-1, "", 0}};
GpiFormatEntry IN_DCU_Level_HL_Set[] = {{0x1006, "Disable", 1}, {0x1005, "Enable", 1}, {-1, "", 0}};

#undef R
#undef A
// Output rows have no aux flag, so A and R now give five fields. KEY_SS and NOACT expand A and R
// where they are used, not where they were defined, and so give output rows from here on. END has
// six fields, hence the separate OUT_END.
#define A(code, name, region) {code, name, region, 0, 1}
#define R(code, name, region, kind) {code, name, region, kind, 1}
#define ON(name, region) A(2, name, region)
#define OUT_END {-1, "", 0, 0, 0}

DcuGpiOutputAction OUT_SCU_notStatus[] = {
    KEY_SS(0x11, 2, "SS ? Rcl"), A(DCU_GPI_ACT_EDITOR, "Editor GPI-??", 0), NOACT, OUT_END};
DcuGpiOutputAction OUT_SCU_Status[] = {
    KEY_SS(0x11, 2, "SS ? Rcl"),
    ON("M/E1 K1 On", 0x211), ON("M/E1 K2 On", 0x212), ON("M/E1 K3 On", 0x213), ON("M/E1 K4 On", 0x214),
    ON("M/E2 K1 On", 0x311), ON("M/E2 K2 On", 0x312), ON("M/E2 K3 On", 0x313), ON("M/E2 K4 On", 0x314),
    ON("M/E3 K1 On", 0x411), ON("M/E3 K2 On", 0x412), ON("M/E3 K3 On", 0x413), ON("M/E3 K4 On", 0x414),
    ON("P/P DSK1 On", 0x111), ON("P/P DSK2 On", 0x112), ON("P/P DSK3 On", 0x113), ON("P/P DSK4 On", 0x114),
    A(0x18, "Error Make", 0), A(0x418, "Error Break", 0), A(0x19, "Keep Make", 0), A(0x419, "Keep Break", 0),
    A(0x28, "Device Recording", 0), NOACT, OUT_END,
};
DcuGpiOutputAction OUT_DCU_notStatus[] = {NOACT, OUT_END};
DcuGpiOutputAction OUT_DCU_Status[] = {A(0x18, "Error Make", 0), A(0x418, "Error Break", 0), NOACT, OUT_END};
DcuGpiOutputAction OUT_SWR_notStatus[] = {OUT_END};
DcuGpiOutputAction OUT_SWR_Status[] = {OUT_END};
DcuGpiOutputAction OUT_FXU_notStatus[] = {OUT_END};
DcuGpiOutputAction OUT_FXU_Status[] = {OUT_END};

#undef ON
#undef OUT_END
#undef R
#undef A
#undef NOACT
#undef END
#undef SCU_EDGE_ROWS
#undef KEY_SS
#undef FM_CLIP
#undef KEYS
#undef BANKS

namespace {

// A null text ends a table; an id of 0 cannot, as "NOP" and "F1" have it.
struct Ident {
    const char* text;
    int id;
};
// DCU1 and DCU2 are in kSources only, so as input targets they come out of kindOf as kNone.
const Ident kTargets[] = {{"SWR1", 0x10}, {"SWR2", 0x11}, {"FXU1", 0x20}, {"FXU2", 0x21}, {"FXU3", 0x22},
                          {"FXU4", 0x23}, {"SCU1", 0x01}, {"SCU2", 0x02}, {"SCU3", 0x03}, {nullptr, 0}};
const Ident kSources[] = {{"SWR1", 0x10}, {"SWR2", 0x11}, {"FXU1", 0x20}, {"FXU2", 0x21},
                          {"FXU3", 0x22}, {"FXU4", 0x23}, {"SCU1", 0x01}, {"SCU2", 0x02},
                          {"SCU3", 0x03}, {"DCU1", 0x30}, {"DCU2", 0x31}, {nullptr, 0}};
const Ident kInTriggers[] = {{"_RISING", 2}, {"_FALLING", 3}, {"_ANY", 4}, {"_LEVEL", 1}, {"NOP", 0}, {nullptr, 0}};
const Ident kOutTriggers[] = {{"_RISING", 2}, {"_FALLING", 3}, {"_ANY", 4}, {"Status", 1}, {"NOP", 0}, {nullptr, 0}};
const Ident kTimings[] = {{"F1", 0}, {"F2", 1}, {"-", 2}, {nullptr, 0}};

int idOf(const Ident* t, const char* text)
{
    for (; text && t->text; ++t)
        if (strcmp(t->text, text) == 0)
            return t->id;
    return -1;
}

long hexOf(const char* text) { return dcu_gpi_hex(text); }

const char* textOf(const Ident* t, const char* hex, bool zeroIsNone)
{
    const long v = hexOf(hex);
    // Zero has to pass for triggers and timings, where it is "NOP" or "F1".
    if (v < 0 || (zeroIsNone && v == 0))
        return nullptr;
    for (; t->text; ++t)
        if (t->id == v)
            return t->text;
    return nullptr;
}

enum Kind { kNone, kSwr, kFxu, kScu, kDcu };
Kind kindOf(const char* text, bool outputs)
{
    const int id = idOf(outputs ? kSources : kTargets, text);
    if (id == 0x10 || id == 0x11)
        return kSwr;
    if (id >= 0x20 && id <= 0x23)
        return kFxu;
    if (id >= 1 && id <= 3)
        return kScu;
    return id == 0x30 || id == 0x31 ? kDcu : kNone;
}

bool oneOf(const char* s, std::initializer_list<const char*> set)
{
    for (const char* t : set)
        if (strcmp(s, t) == 0)
            return true;
    return false;
}

// The level rows a switcher of type 512 or 1024 has no use for.
bool switcherOnly(const GpiInputAction& r)
{
    if (r.code == DCU_GPI_KIND_SIMUL || (r.code >= 0x100 && r.code <= 0x109))
        return true;
    // The System rows (0xF001), the bank rows and the single FXU channels, such as 0x1001, stay
    // shown.
    return (r.code == DCU_GPI_KIND_FORMAT || r.code == DCU_GPI_KIND_ASPECT) &&
           (r.target == 0xF000 || r.target == 0x100F || r.target == 0x10F0);
}

// Compares addresses, not contents. A new input table has to be added here, or
// dcu_gpiinput_get_actpoint finds no row in it.
bool dcuInputTable(const GpiInputAction* t)
{
    return t == IN_DCU_NoAct || t == IN_SCU_notLevel_MP2 || t == IN_SCU_notLevel_rising_falling_MP2 ||
           t == IN_SCU_Level || t == IN_SWR_notLevel || t == IN_SWR_Level || t == IN_FXU_notLevel ||
           t == IN_FXU_Level;
}

GpiFormatEntry* hlIn(GpiFormatEntry* t, long code)
{
    for (; t->code != -1; ++t)
        if (t->code == code && t->allowed)
            return t;
    return nullptr;
}

// The name with its first "?" (or "??") replaced by n; false when it has none.
bool fill(char* text, int size, const char* name, const char* mark, long n)
{
    const char* q = strstr(name, mark);
    if (!q)
        return false;
    // "SS ? Rcl" with 12 gives "SS 12 Rcl". Name and text must be different memory, as the name is
    // still read while text is written.
    snprintf(text, (size_t)size, "%.*s%ld%s", (int)(q - name), name, n, q + strlen(mark));
    return true;
}

// The register guard: a register text other than "0x0000" that reads as 0.
bool unreadable(const char* reg) { return reg && strcmp(reg, "0x0000") != 0 && strtol(reg, nullptr, 16) == 0; }

// The highest number, 128, has three digits and just fits with its end mark. cellsMake leaves the
// numbers alone, so this has to run before a list can show them.
template <typename Cell, typename Row>
void cellsInit(Cell* cells)
{
    for (int i = 0; i < DCU_GPI_ACTCELLS; ++i) {
        snprintf(cells[i].number, sizeof cells[i].number, "%d", i + 1);
        cells[i].row = nullptr;
    }
}

template <typename Cell, typename Row>
int cellsMake(Cell* cells, Row* table)
{
    // The cells are emptied first and then filled without gaps: the searches stop at the first
    // cell without a row, and a leftover row from a longer table would still be found. A null
    // table gives 0 and an empty list.
    int n = 0;
    for (int i = 0; i < DCU_GPI_ACTCELLS; ++i)
        cells[i].row = nullptr;
    for (Row* r = table; r && r->code != -1 && n < DCU_GPI_ACTCELLS; ++r)
        if (r->shown)
            cells[n++].row = r;
    return n;
}

}  // namespace

// The text must be read to its end: "0x0012" and "12" both give 18, while "12h" gives -1 and not
// the 18 read so far.
long dcu_gpi_hex(const char* text)
{
    if (!text || !*text)
        return -1;
    char* end = nullptr;
    const long v = strtol(text, &end, 16);
    return end == text || *end ? -1 : v;
}

int dcu_gpi_regmax(uint32_t kind)
{
    switch (kind) {
    case 1: case 8: return 99;
    case 2: return 4;
    case 6: return 399;
    case 10: return 250;
    default: return 0;
    }
}

int dcu_gpiinput_get_trgtid(const char* text) { return idOf(kTargets, text); }
const char* dcu_gpiinput_get_trgtstr(const char* hex) { return textOf(kTargets, hex, true); }
int dcu_gpiinput_get_trigid(const char* text) { return idOf(kInTriggers, text); }
const char* dcu_gpiinput_get_trigstr(const char* hex) { return textOf(kInTriggers, hex, false); }
int dcu_gpioutput_get_srcid(const char* text) { return idOf(kSources, text); }
const char* dcu_gpioutput_get_srcstr(const char* hex) { return textOf(kSources, hex, true); }
int dcu_gpioutput_get_trigid(const char* text) { return idOf(kOutTriggers, text); }
const char* dcu_gpioutput_get_trigstr(const char* hex) { return textOf(kOutTriggers, hex, false); }
int dcu_gpioutput_get_timingid(const char* text) { return idOf(kTimings, text); }
const char* dcu_gpioutput_get_timingstr(const char* hex) { return textOf(kTimings, hex, false); }

GpiInputAction* dcu_gpiinput_get_actlist(const char* trigger, const char* target, int swrType,
                                         const GpiInputAction* held, const char* heldText)
{
    const bool level = trigger && strcmp(trigger, "_LEVEL") == 0;
    switch (kindOf(target, false)) {
    case kSwr: return level ? IN_SWR_Level : IN_SWR_notLevel;
    case kFxu: return level ? IN_FXU_Level : IN_FXU_notLevel;
    case kScu:
        // The flags last between calls, so both values are written each time: type 512 hides 17 of
        // the 33 rows, and the next call with a type other than 512 or 1024 brings them back.
        // Cells made earlier keep their rows until they are made again.
        if (level) {
            const bool small = swrType == 512 || swrType == 1024;
            for (GpiInputAction* r = IN_SCU_Level; r->code != -1; ++r)
                if (switcherOnly(*r))
                    r->shown = small ? 0 : 1;
            return IN_SCU_Level;
        }
        return trigger && oneOf(trigger, {"_RISING", "_FALLING"}) ? IN_SCU_notLevel_rising_falling_MP2
                                                                  : IN_SCU_notLevel_MP2;
    default:
        // The held row must be the first row of IN_DCU_NoAct itself; a "No Action" row of another
        // table does not count, whatever the text.
        return held == &IN_DCU_NoAct[0] && heldText && strcmp(heldText, "No Action") == 0 ? IN_DCU_NoAct : nullptr;
    }
}

DcuGpiOutputAction* dcu_gpioutput_get_actlist(const char* trigger, const char* source, const char* heldText)
{
    const bool status = trigger && strcmp(trigger, "Status") == 0;
    switch (kindOf(source, true)) {
    case kSwr: return status ? OUT_SWR_Status : OUT_SWR_notStatus;
    case kFxu: return status ? OUT_FXU_Status : OUT_FXU_notStatus;
    case kScu: return status ? OUT_SCU_Status : OUT_SCU_notStatus;
    case kDcu: return status ? OUT_DCU_Status : OUT_DCU_notStatus;
    // Unlike on the input side, the text alone decides, as no held row is passed.
    default: return heldText && strcmp(heldText, "No Action") == 0 ? OUT_DCU_notStatus : nullptr;
    }
}

GpiInputAction* dcu_gpiinput_get_actpoint(const char* code, const char* region, GpiInputAction* table)
{
    const long c = hexOf(code), g = hexOf(region);
    if (!dcuInputTable(table) || c < 0)
        return nullptr;
    for (GpiInputAction* r = table; r->code != -1; ++r) {
        // Code 0 matches whatever the region, and the aux override is compared with its own fixed
        // 0x601, not with the region given. Otherwise both must agree: "0x0002" with "0x0211"
        // gives "M/E1 K1 CUT". The shown flag is not asked, so a hidden row of IN_SCU_Level is
        // still found here, but not by dcu_gpiinput_get_levelactpoint.
        if (c == 0 ? r->code == 0 : r->code == c && (long)r->target == (c == DCU_GPI_ACT_AUXOVERRIDE ? 0x601 : g))
            return r;
    }
    return nullptr;
}

GpiInputAction* dcu_gpiinput_get_levelactpoint(const char* region, GpiInputAction* table, int kind)
{
    const long g = hexOf(region);
    if (table != IN_SWR_Level && table != IN_FXU_Level && table != IN_SCU_Level)
        return nullptr;
    for (GpiInputAction* r = table; r->code != -1; ++r)
        if (r->code == kind && (long)r->target == g && r->shown)
            return r;
    return nullptr;
}

// The value settles the kind without a region: "0x1087" is "1080i/50" and gives
// DCU_GPI_KIND_FORMAT, "0x1003" is "4:3" and gives DCU_GPI_KIND_ASPECT. That kind is the form
// dcu_gpiinput_get_levelactpoint takes. On a null result kind keeps its old value; the pointer
// itself may be null.
GpiFormatEntry* dcu_gpiinput_get_hlactpoint(const char* value, GpiInputAction* table, int* kind)
{
    const long v = hexOf(value);
    if (table != IN_SCU_Level || v < 0)
        return nullptr;
    const struct {
        GpiFormatEntry* entries;
        int kind;
    } sets[] = {{IN_SCU_Level_HL_Format, DCU_GPI_KIND_FORMAT},
                {IN_SCU_Level_HL_Aspect, DCU_GPI_KIND_ASPECT},
                {IN_DCU_Level_HL_Set, DCU_GPI_KIND_LEVELENABLE}};
    for (const auto& s : sets)
        if (GpiFormatEntry* e = hlIn(s.entries, v)) {
            if (kind)
                *kind = s.kind;
            return e;
        }
    return nullptr;
}

DcuGpiOutputAction* dcu_gpioutput_get_actpoint(const char* code, const char* region, DcuGpiOutputAction* table)
{
    const long c = hexOf(code), g = hexOf(region);
    if (!table || c < 0)
        return nullptr;
    // Code 0 ignores region and shown flag; other rows need both, so "0x0002" with "0x0412" gives
    // "M/E3 K2 On" in OUT_SCU_Status.
    for (DcuGpiOutputAction* r = table; r->code != -1; ++r)
        if (c == 0 ? r->code == 0 : r->code == c && (long)r->region == g && r->shown)
            return r;
    return nullptr;
}

void dcu_gpiinput_actdisp_init(DcuGpiInActCell* cells) { cellsInit<DcuGpiInActCell, GpiInputAction>(cells); }
int dcu_gpiinput_actdisp_make(DcuGpiInActCell* cells, GpiInputAction* table) { return cellsMake(cells, table); }
// Compares code and region, not the pointer, so a row from one SCU edge table is found in cells
// made from the other.
DcuGpiInActCell* dcu_gpiinput_search_actdisp(DcuGpiInActCell* cells, const GpiInputAction* row)
{
    for (int i = 0; row && i < DCU_GPI_ACTCELLS && cells[i].row; ++i)
        if (cells[i].row->code == row->code && cells[i].row->target == row->target)
            return &cells[i];
    return nullptr;
}

void dcu_gpioutput_actdisp_init(DcuGpiOutActCell* cells) { cellsInit<DcuGpiOutActCell, DcuGpiOutputAction>(cells); }
int dcu_gpioutput_actdisp_make(DcuGpiOutActCell* cells, DcuGpiOutputAction* table) { return cellsMake(cells, table); }
// Compares the pointer, so the row has to come from the table the cells were made from; an equal
// snapshot row of the other SCU table is not found.
DcuGpiOutActCell* dcu_gpioutput_search_actdisp(DcuGpiOutActCell* cells, const DcuGpiOutputAction* row)
{
    for (int i = 0; row && i < DCU_GPI_ACTCELLS && cells[i].row; ++i)
        if (cells[i].row == row)
            return &cells[i];
    return nullptr;
}

namespace {

// The steps both record kinds share: a blank without a row, the register guard, the register
// fill. True when the text is settled.
template <typename Row>
bool nameByRegister(char* text, int size, const Row* row, const char* reg)
{
    if (!text || size <= 0)
        return true;
    // Settling this case here lets both callers use row afterwards without a null check.
    if (!row) {
        snprintf(text, (size_t)size, " ");
        return true;
    }
    // The text stays as the caller had it, so the buffer has to hold a text before the call.
    if (unreadable(reg))
        return true;
    if (row->regkind) {
        // The register is read as hex and shown in decimal: "0x0010" turns "Macro ? Rcl" into
        // "Macro 16 Rcl".
        fill(text, size, row->name, "?", strtol(reg ? reg : "0", nullptr, 16));
        return true;
    }
    return false;
}

}  // namespace

void dcu_gpiinput_gpiinput_status_actnameset(char* text, int size, const GpiInputAction* row, const char* reg,
                                             const char* aux, const char* src)
{
    // The aux row has register kind 0, so nameByRegister would leave its question marks standing;
    // it is handled first. With an unreadable register it does go on to nameByRegister, which
    // keeps the old text.
    if (row && row->aux && !unreadable(reg) && text && size > 0) {
        char first[64];
        // Each fill replaces the first "?" left, so the bus goes before the source: "0x0002" and
        // "0x000A" give "Aux 2 O'ride Src ?" and then "Aux 2 O'ride Src 10". The text in between
        // needs a buffer of its own.
        if (fill(first, sizeof first, row->name, "?", strtol(aux ? aux : "0", nullptr, 16)))
            fill(text, size, first, "?", strtol(src ? src : "0", nullptr, 16));
        return;
    }
    if (!nameByRegister(text, size, row, reg))
        snprintf(text, (size_t)size, "%s", row->name);
}

void dcu_gpioutput_gpioutput_status_actnameset(char* text, int size, const DcuGpiOutputAction* row, const char* reg,
                                               int gpi)
{
    if (nameByRegister(text, size, row, reg))
        return;
    if (row->code == DCU_GPI_ACT_EDITOR) {
        const char* q = strstr(row->name, "??");
        // The number goes in without padding and ends the text: 7 gives "Editor GPI-7".
        snprintf(text, (size_t)size, "%.*s%d", q ? (int)(q - row->name) : (int)strlen(row->name), row->name, gpi);
        return;
    }
    snprintf(text, (size_t)size, "%s", row->name);
}
