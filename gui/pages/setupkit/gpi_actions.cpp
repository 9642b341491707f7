#include "pages/setupkit/gpi_actions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#define A(code, name, target) {code, name, target, GPI_REG_NONE, 0, 1}
#define R(code, name, target, kind) {code, name, target, kind, 0, 1}
#define HIDDEN(code, target) {code, "", target, GPI_REG_NONE, 0, 0}
#define END {-1, "", 0, 0, 0, 0}

// A bank's rows: background and sub cuts and auto transitions, then its four keys (or DSKs).
#define BANK_ROWS(B, K)                                                                                        \
    A(2, "Cut", B), A(2, "Sub Cut", B + 0x20), A(1, "Auto Trans", B), A(1, "Sub Auto Trans", B + 0x20),         \
        A(2, K "1 CUT", B + 1), A(2, K "2 CUT", B + 2), A(2, K "3 CUT", B + 3), A(2, K "4 CUT", B + 4),         \
        A(1, K "1 Auto Trans", B + 1), A(1, K "2 Auto Trans", B + 2), A(1, K "3 Auto Trans", B + 3),           \
        A(1, K "4 Auto Trans", B + 4), R(17, K "1 SS ? Rcl", B + 1, GPI_REG_KEYSS),                            \
        R(17, K "2 SS ? Rcl", B + 2, GPI_REG_KEYSS), R(17, K "3 SS ? Rcl", B + 3, GPI_REG_KEYSS),              \
        R(17, K "4 SS ? Rcl", B + 4, GPI_REG_KEYSS)

GpiInputAction IN_SCU_ME1_notLevel_MP2[] = {BANK_ROWS(0x210, "K"), A(0, "No Action", 0), END};
GpiInputAction IN_SCU_ME2_notLevel_MP2[] = {BANK_ROWS(0x310, "K"), A(0, "No Action", 0), END};
GpiInputAction IN_SCU_ME3_notLevel_MP2[] = {BANK_ROWS(0x410, "K"), A(0, "No Action", 0), END};
GpiInputAction IN_SCU_PP_notLevel_MP2[] = {
    BANK_ROWS(0x110, "DSK"), A(3, "FTB Auto Trans", 0), A(4, "FTB Cut", 0), A(0, "No Action", 0), END};
#undef BANK_ROWS

GpiInputAction IN_SCU_ME1_Level[] = {A(0, "No Action", 0), END};
GpiInputAction IN_SCU_ME2_Level[] = {A(0, "No Action", 0), END};
GpiInputAction IN_SCU_ME3_Level[] = {A(0, "No Action", 0), END};
GpiInputAction IN_SCU_PP_Level[] = {A(0, "No Action", 0), END};
GpiInputAction IN_SCU_NoAct[] = {A(0, "No Action", 0), END};

// The common rows up to the macros, then (rising and falling only) the aux override.
#define FM_CLIP(n)                                                                                 \
    A(35, "FM" #n " Clip Cueup", 0x720 + n), A(36, "FM" #n " Clip Play", 0x720 + n),               \
        A(37, "FM" #n " Clip Stop ", 0x720 + n)
#define COMMON_HEAD                                                                                      \
    R(26, "Master SS ? Rcl", 0, GPI_REG_99), R(16, "SS ? Rcl", 0, GPI_REG_99),                             \
        R(27, "Master Effect ? Rcl", 0, GPI_REG_99), R(12, "Effect ? Rcl", 0, GPI_REG_EFFECT),             \
        R(13, "Effect ? Rcl & Run", 0, GPI_REG_EFFECT), A(9, "KF Run", 0), A(10, "KF Stop", 0),            \
        A(11, "KF Rewind", 0), HIDDEN(0x1001, 0), HIDDEN(0x1002, 0), HIDDEN(256, 0), HIDDEN(257, 0),       \
        HIDDEN(258, 0), HIDDEN(259, 0), HIDDEN(260, 0), HIDDEN(261, 0), HIDDEN(262, 0), HIDDEN(263, 0),    \
        HIDDEN(264, 0), HIDDEN(265, 0), A(32, "FM Src1 Field Freeze", 0x711),                              \
        A(32, "FM Src2 Field Freeze", 0x712), A(33, "FM Src1 Frame Freeze", 0x711),                        \
        A(33, "FM Src2 Frame Freeze", 0x712), A(34, "FM Src1 Freeze Off", 0x711),                          \
        A(34, "FM Src2 Freeze Off", 0x712), A(38, "FM Src1 Clip Record", 0x711),                           \
        A(39, "FM Src1 Clip Stop", 0x711), A(38, "FM Src2 Clip Record", 0x712),                            \
        A(39, "FM Src2 Clip Stop", 0x712), FM_CLIP(1), FM_CLIP(2), FM_CLIP(3), FM_CLIP(4), FM_CLIP(5),     \
        FM_CLIP(6), FM_CLIP(7), FM_CLIP(8), R(20, "Shotbox ? Rcl", 0, GPI_REG_99), A(28, "Macro Take", 0), \
        R(23, "Macro ? Rcl", 0, GPI_REG_MACRO)
#define COMMON_TAIL R(31, "Prefs Button ?", 0, GPI_REG_PREFS), A(0, "No Action", 0), END

GpiInputAction IN_SCU_CMN_notLevel_any_nop[] = {COMMON_HEAD, COMMON_TAIL};
GpiInputAction IN_SCU_CMN_notLevel_rising_falling[] = {
    COMMON_HEAD, {GPI_ACT_AUXOVERRIDE, "Aux ? O'ride Src ?", GPI_TGT_AUX, GPI_REG_NONE, 1, 1}, COMMON_TAIL};
#undef COMMON_HEAD
#undef COMMON_TAIL
#undef FM_CLIP

GpiInputAction IN_SCU_CMN_Level[] = {
    A(GPI_ACT_FORMAT, "System Format", GPI_TGT_SYSTEM),
    A(GPI_ACT_ASPECT, "System Aspect", GPI_TGT_SYSTEM),
    A(GPI_ACT_SIMUL_HIGH, "Simul", 0),
    A(GPI_ACT_LEVELENABLE, "Level Enable", GPI_TGT_SYSTEM),
    A(0, "No Action", 0),
    HIDDEN(GPI_ACT_FORMAT, 0xF000), HIDDEN(GPI_ACT_ASPECT, 0xF000),
    HIDDEN(GPI_ACT_FORMAT, 0x100F), HIDDEN(GPI_ACT_ASPECT, 0x100F),
    HIDDEN(GPI_ACT_FORMAT, 0x10F0), HIDDEN(GPI_ACT_ASPECT, 0x10F0),
    END,
};
#undef A
#undef R
#undef HIDDEN
#undef END

const GpiTargetTables GpiTargetMatrix[GPI_TARGETS] = {
    {"M/E-1", "M/E-1 ",
     {IN_SCU_ME1_notLevel_MP2, IN_SCU_ME1_Level, IN_SCU_ME1_notLevel_MP2, IN_SCU_ME1_notLevel_MP2, IN_SCU_ME1_notLevel_MP2}},
    {"M/E-2", "M/E-2 ",
     {IN_SCU_ME2_notLevel_MP2, IN_SCU_ME2_Level, IN_SCU_ME2_notLevel_MP2, IN_SCU_ME2_notLevel_MP2, IN_SCU_ME2_notLevel_MP2}},
    {"M/E-3", "M/E-3 ",
     {IN_SCU_ME3_notLevel_MP2, IN_SCU_ME3_Level, IN_SCU_ME3_notLevel_MP2, IN_SCU_ME3_notLevel_MP2, IN_SCU_ME3_notLevel_MP2}},
    {"P/P", "P/P ",
     {IN_SCU_PP_notLevel_MP2, IN_SCU_PP_Level, IN_SCU_PP_notLevel_MP2, IN_SCU_PP_notLevel_MP2, IN_SCU_PP_notLevel_MP2}},
    {"Common/Setup", "",
     {IN_SCU_CMN_notLevel_any_nop, IN_SCU_CMN_Level, IN_SCU_CMN_notLevel_rising_falling,
      IN_SCU_CMN_notLevel_rising_falling, IN_SCU_CMN_notLevel_any_nop}},
};

int GpiAction_RegisterMax(uint32_t regkind)
{
    switch (regkind) {
    case GPI_REG_99: return 99;
    case GPI_REG_KEYSS: return 4;
    case GPI_REG_EFFECT: return 399;
    case GPI_REG_PREFS: return 16;
    case GPI_REG_MACRO: return 250;
    default: return 0;
    }
}

int GpiAction_TargetOf(const GpiInputAction* table)
{
    for (int t = 0; table && t < GPI_TARGETS; ++t)
        for (const GpiInputAction* c : GpiTargetMatrix[t].byTrigger)
            if (c == table)
                return t;
    return -1;
}

namespace {

bool in(unsigned v, unsigned lo, unsigned hi) { return v >= lo && v <= hi; }

// The bank of a target code: 0 P/P, 1 to 3 the M/Es; -1 for none (the background, keys 1 to 4
// and the sub of a bank, or the bank itself).
int bankOf(unsigned target)
{
    const unsigned bank = target >> 8, low = target & 0xFF;
    if (!in(bank, 1, 4) || !(target == bank << 8 || in(low, 0x10, 0x14) || low == 0x30))
        return -1;
    return bank == 1 ? 3 : (int)bank - 2;  // matrix rows: M/E-1, M/E-2, M/E-3, P/P
}

}  // namespace

GpiInputAction* GpiAction_ListFor(unsigned trigger, int code, unsigned target)
{
    if (trigger == 1) {
        if (target == 0x100 || target == 0x200 || target == 0x300 || target == 0x400)
            return GpiTargetMatrix[bankOf(target)].byTrigger[1];
        if (target == 0x100F || target == 0x10F0 || target == 0xF000 || target == GPI_TGT_SYSTEM)
            return IN_SCU_CMN_Level;
        if (target == 0)
            return code == GPI_ACT_SIMUL_LOW || code == GPI_ACT_SIMUL_HIGH ? IN_SCU_CMN_Level : IN_SCU_NoAct;
        return nullptr;
    }
    if (trigger > 4)
        return nullptr;
    if (code == 0)
        return IN_SCU_NoAct;
    if (code == 1 || code == 2 || code == 17) {
        const int bank = bankOf(target);
        return bank < 0 ? nullptr : GpiTargetMatrix[bank].byTrigger[0];
    }
    if (code == 3 || code == 4)
        return IN_SCU_PP_notLevel_MP2;
    const bool common = in((unsigned)code, 9, 13) || code == 16 || code == 20 || code == 23 ||
                        in((unsigned)code, 26, 29) || in((unsigned)code, 31, 39) || in((unsigned)code, 256, 265) ||
                        code == GPI_ACT_SIMUL_HIGH;
    if (!common)
        return nullptr;
    return trigger == 2 || trigger == 3 ? IN_SCU_CMN_notLevel_rising_falling : IN_SCU_CMN_notLevel_any_nop;
}

int GpiAction_KindOf(int code)
{
    if (code == 0x1003 || code == 0x1004)
        return GPI_ACT_ASPECT;
    if (code == 0x1005 || code == 0x1006)
        return GPI_ACT_LEVELENABLE;
    if (in((unsigned)code, 0x1080, 0x1093))
        return GPI_ACT_FORMAT;
    return code;
}

GpiInputAction* GpiAction_Find(GpiInputAction* table, int code, unsigned target)
{
    if (!table)
        return nullptr;
    GpiInputAction* r = table;
    for (; r->code != -1; ++r)
        if (r->shown && r->code == code && r->target == target)
            return r;
    return r;
}

void GpiAction_Name(char* out, int size, const char* prefix, const GpiInputAction* row, int reg, int auxBus,
                    int source)
{
    snprintf(out, (size_t)size, " ");
    if (!row)
        return;
    if (row->code == -1) {  // not found: the prefix alone
        snprintf(out, (size_t)size, "%s", prefix);
        return;
    }
    char name[96];
    if (row->aux || row->regkind) {
        const char* q1 = strchr(row->name, '?');
        const char* q2 = q1 && row->aux ? strchr(q1 + 1, '?') : nullptr;
        if (!q1 || (row->aux && !q2))
            return;
        if (row->aux)
            snprintf(name, sizeof name, "%.*s%d%.*s%d%s", (int)(q1 - row->name), row->name, auxBus,
                     (int)(q2 - q1 - 1), q1 + 1, source, q2 + 1);
        else
            snprintf(name, sizeof name, "%.*s%d%s", (int)(q1 - row->name), row->name, reg, q1 + 1);
    } else {
        snprintf(name, sizeof name, "%s", row->name);
    }
    snprintf(out, (size_t)(size < 64 ? size : 64), "%s%s", prefix, name);
}

void GpiAction_SetSimulShown(int swrType)
{
    for (GpiInputAction* r = IN_SCU_CMN_Level; r->code != -1; ++r)
        if (r->code == GPI_ACT_SIMUL_HIGH && r->target == 0)
            r->shown = swrType == 512 || swrType == 1024 ? 0 : 1;
}

bool GpiAction_ParseHex(const char* s, long* out)
{
    if (!s)
        return false;
    const char* p = s;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    if (!*p)
        return false;
    for (const char* c = p; *c; ++c)
        if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f') || (*c >= 'A' && *c <= 'F')))
            return false;
    if (strlen(p) > 8)
        return false;
    *out = strtol(p, nullptr, 16);
    return true;
}

void GpiAction_Need(char* list, int size, const char* what)
{
    const size_t used = strlen(list);
    snprintf(list + used, (size_t)size - used, "%s%s", used ? ", " : "", what);
}

// ---- GPI output tables

#define O(code, name, target, kind) {code, name, target, kind, 0, 1}
#define END {-1, "", 0, 0, 0, 0}
#define KEY_SS(K, B)                                                                                    \
    O(17, K "1 SS ? Rcl", B + 1, GPI_REG_KEYSS), O(17, K "2 SS ? Rcl", B + 2, GPI_REG_KEYSS),           \
        O(17, K "3 SS ? Rcl", B + 3, GPI_REG_KEYSS), O(17, K "4 SS ? Rcl", B + 4, GPI_REG_KEYSS)
#define KEY_ON(K, B)                                                                                      \
    O(2, K "1 On", B + 1, GPI_REG_NONE), O(2, K "2 On", B + 2, GPI_REG_NONE), O(2, K "3 On", B + 3, GPI_REG_NONE), \
        O(2, K "4 On", B + 4, GPI_REG_NONE)
#define NO_ACTION O(0, "No Action", 0, GPI_REG_NONE)
#define PREFS(n) O(31, "PREFS " #n, 0, GPI_REG_PREFS)

GpiOutputAction OUT_SCU_NoAct[] = {NO_ACTION, END};
GpiOutputAction OUT_SCU_ME1_notStatus[] = {KEY_SS("K", 0x210), NO_ACTION, END};
GpiOutputAction OUT_SCU_ME1_Status[] = {KEY_SS("K", 0x210), KEY_ON("K", 0x210), NO_ACTION, END};
GpiOutputAction OUT_SCU_ME2_notStatus[] = {KEY_SS("K", 0x310), NO_ACTION, END};
GpiOutputAction OUT_SCU_ME2_Status[] = {KEY_SS("K", 0x310), KEY_ON("K", 0x310), NO_ACTION, END};
GpiOutputAction OUT_SCU_ME3_notStatus[] = {KEY_SS("K", 0x410), NO_ACTION, END};
GpiOutputAction OUT_SCU_ME3_Status[] = {KEY_SS("K", 0x410), KEY_ON("K", 0x410), NO_ACTION, END};
GpiOutputAction OUT_SCU_PP_notStatus[] = {KEY_SS("DSK", 0x110), NO_ACTION, END};
GpiOutputAction OUT_SCU_PP_Status[] = {KEY_SS("DSK", 0x110), KEY_ON("DSK", 0x110), NO_ACTION, END};
GpiOutputAction OUT_SCU_CMN_notStatus[] = {O(9, "KF Run", 0, GPI_REG_NONE), NO_ACTION, END};
GpiOutputAction OUT_SCU_CMN_Status[] = {
    O(24, "Error Make", 0, GPI_REG_NONE), O(0x418, "Error Break", 0, GPI_REG_NONE),
    O(25, "Keep Make", 0, GPI_REG_NONE),  O(0x419, "Keep Break", 0, GPI_REG_NONE),
    PREFS(1),  PREFS(2),  PREFS(3),  PREFS(4),  PREFS(5),  PREFS(6),  PREFS(7),  PREFS(8),
    PREFS(9),  PREFS(10), PREFS(11), PREFS(12), PREFS(13), PREFS(14), PREFS(15), PREFS(16),
    O(40, "Device Recording", 0, GPI_REG_NONE), NO_ACTION, END,
};
#undef O
#undef END
#undef KEY_SS
#undef KEY_ON
#undef NO_ACTION
#undef PREFS

const GpiSourceTables GpiOutputSources[GPI_TARGETS] = {
    {"M/E-1", "M/E-1 ", OUT_SCU_ME1_notStatus, OUT_SCU_ME1_Status},
    {"M/E-2", "M/E-2 ", OUT_SCU_ME2_notStatus, OUT_SCU_ME2_Status},
    {"M/E-3", "M/E-3 ", OUT_SCU_ME3_notStatus, OUT_SCU_ME3_Status},
    {"P/P", "P/P ", OUT_SCU_PP_notStatus, OUT_SCU_PP_Status},
    {"Common", "", OUT_SCU_CMN_notStatus, OUT_SCU_CMN_Status},
};

int GpiAction_SourceOf(const GpiOutputAction* table)
{
    for (int s = 0; table && s < GPI_TARGETS; ++s)
        if (GpiOutputSources[s].notStatus == table || GpiOutputSources[s].status == table)
            return s;
    return -1;
}

GpiOutputAction* GpiAction_OutputListFor(unsigned trigger, int code, unsigned target)
{
    if (trigger > GPI_OUT_ANY)
        return nullptr;
    const bool status = trigger == GPI_OUT_STATUS;
    if (target == 0) {
        if (code == 0)
            return OUT_SCU_NoAct;
        if (status)
            return code == 24 || code == 25 || code == 31 || code == 40 || code == 0x418 || code == 0x419
                       ? OUT_SCU_CMN_Status
                       : nullptr;
        return code == 9 ? OUT_SCU_CMN_notStatus : nullptr;
    }
    const unsigned bank = target >> 8;
    if (!in(target & 0xFF, 0x11, 0x14) || !in(bank, 1, 4))
        return nullptr;
    return GpiOutputSources[bankOf(target)].forTrigger(trigger);
}

GpiOutputAction* GpiAction_OutputFind(GpiOutputAction* table, int code, unsigned target)
{
    GpiOutputAction* r = GpiAction_Find(table, code, target);
    return r && r->code != -1 ? r : nullptr;
}

void GpiAction_OutputName(char* out, int size, const GpiOutputAction* table, const GpiOutputAction* row, int reg)
{
    snprintf(out, (size_t)size, " ");
    if (!row)
        return;
    const int s = GpiAction_SourceOf(table);
    GpiOutputAction named = *row;
    named.aux = 0;
    if (row->regkind == GPI_REG_PREFS)
        snprintf(named.name, sizeof named.name, "PREFS ?");
    GpiAction_Name(out, size, s < 0 ? "" : GpiOutputSources[s].prefix, &named, reg, 0, 0);
}
