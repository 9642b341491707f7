/*
 * Holds the records of the installation's panels, switchers and effects units and works out which
 * of them belong to this panel. Device_Preset lays down a default installation. DeviceStructure
 * then follows the assign tables from panel to switchers to effects units, rebuilds the DEV_My
 * lists and derives the reference values, menu locks and start hooks from them. Many of the small
 * question functions read those results, so their answers are as fresh as its last pass. The lists
 * point into the record arrays and own nothing.
 */
#include "base/device.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/netlink.h"
#include "base/page.h"
#include "base/setupmenu.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "util/log.h"

KW4_HOOK(Device_Mp2StartHook, int (*)());
KW4_HOOK(Device_FmemV6StartHook, int (*)());
KW4_HOOK(Device_DualLinkStartHook, int (*)());
KW4_HOOK(Device_FxuWipePatternsHook, int (*)());

DeviceRecord DEV_Pnl[DEV_MAX], DEV_Swr[DEV_MAX], DEV_Fxu[DEV_MAX], DEV_Dcu[2];
// After a DeviceStructure pass the first SYS_MyPnlMax entries point into DEV_Pnl and the rest are
// null; the switcher and effects-unit lists follow the same rule with their own counts.
DeviceRecord* DEV_MyPnl[DEV_MAX];
DeviceRecord* DEV_MySwr[DEV_MAX];
DeviceRecord* DEV_MyFxu[DEV_MAX];
// Three times DEV_MAX, so the three lists fit together even when all are full.
DeviceRecord* DEV_MyAll[3 * DEV_MAX];
int SYS_PnlMax, SYS_SwrMax, SYS_FxuMax;
int SYS_MyPnlMax, SYS_MySwrMax, SYS_MyFxuMax, SYS_MyAllMax;
int SYS_MyPnl;
// Positions in DEV_MyFxu, not unit numbers; -1 while no unit fills the role.
int SYS_MyFxu1 = -1, SYS_MyFxu2 = -1, SYS_MyFxu1S = -1, SYS_MyFxu2S = -1;
// The row is the panel number; column 0 holds the number of its main switcher, column 1 that of
// its sub switcher, 0 for none.
int SYS_PnlAssign[DEV_NAMES][2];
// The row is the switcher number, the column the role, the value an effects-unit number or 0 for
// none.
int SYS_SwrAssign[DEV_NAMES][4];
char SYS_PnlName[DEV_NAMES][16], SYS_SwrName[DEV_NAMES][16], SYS_FxuName[DEV_NAMES][16];

int SYS_RefPnlType, SYS_RefPnlActiveLine;
int SYS_RefSwrType, SYS_RefSwrActiveLine, SYS_RefSwrSignalFormat;
int SYS_RefSwrScreenAspect[5];
int SYS_RefFxuType, SYS_RefFxuActiveLine[4];
int SYS_SignalFormat, SYS_ScreenAspect, SYS_TargetSwrType;
int SYS_FmemV6, SYS_FmemAncillary, SYS_3DMode, SYS_DualProc, SYS_SetupTarget;
int SYS_FXUReference;
int SYS_PresetSwrFunction[2][256];
int SYS_PresetSwrModelType[2];
int SYS_PresetPnlModelType[4];
int GL_FxuModel[2], GL_FxuSdiIF[2];
int GL_ProcStatus[7];
int GL_MEConfigType[4];
int GL_MP_FREE_Mode;
int GL_AllPageDisplayMode;
int SYS_PnlMFFP;
int GL_FCBoard[2], GL_OutBoard[2];

// Kept between passes of DeviceStructure (see Device_ResetMemory).
static bool g_mp2Queued = false;
static bool g_hadSwitcher = false;
static bool g_fxuWipePtnLoaded = false;

// Default network addresses of the preset devices: the board's two networks.
static const char* const kPresetAddr[3][2] = {
    {"192.168.0.10", "192.168.1.10"},  // panel
    {"192.168.0.20", "192.168.1.20"},  // switcher
    {"192.168.0.30", "192.168.1.30"},  // effects unit
};

// A null id or a negative addr leaves those fields empty, as cleared by Device_Preset; otherwise
// addr picks the row of kPresetAddr.
static void preset(DeviceRecord& r, const char* name, const char* id, int addr)
{
    snprintf(r.name, sizeof r.name, "%s", name);
    if (id)
        snprintf(r.id, sizeof r.id, "%s", id);
    if (addr >= 0) {
        snprintf(r.address1, sizeof r.address1, "%s", kPresetAddr[addr][0]);
        snprintf(r.address2, sizeof r.address2, "%s", kPresetAddr[addr][1]);
    }
}

void Device_Preset()
{
    memset(DEV_Pnl, 0, sizeof DEV_Pnl);
    memset(DEV_Swr, 0, sizeof DEV_Swr);
    memset(DEV_Fxu, 0, sizeof DEV_Fxu);
    memset(DEV_Dcu, 0, sizeof DEV_Dcu);
    memset(DEV_MyPnl, 0, sizeof DEV_MyPnl);
    memset(DEV_MySwr, 0, sizeof DEV_MySwr);
    memset(DEV_MyFxu, 0, sizeof DEV_MyFxu);
    memset(DEV_MyAll, 0, sizeof DEV_MyAll);
    preset(DEV_Pnl[0], "PNL1", "PNL001D001", 0);
    DEV_Pnl[0].model_type = SYS_PresetPnlModelType[0];
    preset(DEV_Swr[0], "SWR1", "SWR001D001", 1);
    memcpy(DEV_Swr[0].function, SYS_PresetSwrFunction[0], sizeof DEV_Swr[0].function);
    DEV_Swr[0].model_type = SYS_PresetSwrModelType[0];
    preset(DEV_Fxu[0], "FXU1", "FXU001D001", 2);
    preset(DEV_Dcu[0], "DCU1", nullptr, -1);
    preset(DEV_Dcu[1], "DCU2", nullptr, -1);
    // The pointer is set while SYS_MyPnlMax is 0: loops over the count see no panel until
    // DeviceStructure has run, but the first entry can already be read.
    DEV_MyPnl[0] = &DEV_Pnl[0];
    SYS_PnlMax = SYS_SwrMax = SYS_FxuMax = 1;
    SYS_MyPnlMax = SYS_MySwrMax = SYS_MyFxuMax = SYS_MyAllMax = 0;
    SYS_MyFxu1 = SYS_MyFxu2 = SYS_MyFxu1S = SYS_MyFxu2S = -1;
    SYS_MyPnl = 1;
    memset(SYS_PnlAssign, 0, sizeof SYS_PnlAssign);
    memset(SYS_SwrAssign, 0, sizeof SYS_SwrAssign);
    strcpy(SYS_PnlName[0], "--");
    strcpy(SYS_SwrName[0], "--");
    strcpy(SYS_FxuName[0], "--");
    // Row 0 keeps "--" for "no device", so a device number can be used directly as the index of
    // its name.
    for (int n = 1; n < DEV_NAMES; ++n) {
        snprintf(SYS_PnlName[n], 16, "PNL%d", n);
        snprintf(SYS_SwrName[n], 16, "SWR%d", n);
        snprintf(SYS_FxuName[n], 16, "FXU%d", n);
    }
}

void Device_ResetMemory()
{
    g_mp2Queued = false;
    g_hadSwitcher = false;
    g_fxuWipePtnLoaded = false;
    // DeviceStructure replaces this type under fixed conditions and does not clear it, so without
    // the reset the type of a unit that has gone could stay.
    SYS_RefFxuType = 0;
    SYS_FmemV6 = 0;
}

// Narrower than Device_ResetMemory: the MP2 and frame-memory start hooks can run again, while the
// SDI I/F reads, the wipe patterns and the chosen effects-unit type are left as they are.
void Device_ClearStartupMarks()
{
    g_mp2Queued = false;
    SYS_FmemV6 = 0;
}

int Device_Number(const DeviceRecord* r)
{
    // The number starts at the eighth character: "SWR001D001" gives "001", so 1. Shorter ids give
    // 0, which the assign tables use for none. The id may fill its field without a NUL, hence
    // strnlen and the terminated copy.
    if (!r || strnlen(r->id, sizeof r->id) < 8)
        return 0;
    char digits[sizeof r->id];
    memcpy(digits, r->id, sizeof digits);
    digits[sizeof digits - 1] = 0;
    return atoi(digits + 7);
}

static DeviceRecord* kindRecords(int kind, int* count)
{
    switch (kind) {
    case DEVKIND_PNL: *count = SYS_PnlMax; return DEV_Pnl;
    case DEVKIND_SWR: *count = SYS_SwrMax; return DEV_Swr;
    case DEVKIND_FXU: *count = SYS_FxuMax; return DEV_Fxu;
    default: *count = 0; return nullptr;
    }
}

DeviceRecord* Device_Find(int kind, const char* name)
{
    int count = 0;
    DeviceRecord* recs = kindRecords(kind, &count);
    if (!recs || !name)
        return nullptr;
    // Records beyond the count are not searched, even if they hold a name; the second bound keeps
    // a count above DEV_MAX inside the array.
    for (int i = 0; i < count && i < DEV_MAX; ++i)
        if (strncmp(recs[i].name, name, sizeof recs[i].name) == 0)
            return &recs[i];
    return nullptr;
}

// ------------------------------------------------------------------ model codes

struct ModelCode {
    int kind;
    const char* prefix;
    // Types of different kinds share the same numbers (2 occurs for all three), so a type has
    // meaning only together with its kind.
    int type;
};

// First matching prefix wins, each compared over its own length: the longer codes of a family
// come before the shorter ones they begin with.
static const ModelCode kModelCodes[] = {
    {DEVKIND_PNL, "HNQ9474A", 2},    {DEVKIND_PNL, "HNQ9474B", 512},  {DEVKIND_PNL, "HNQ9474", 1},
    {DEVKIND_PNL, "HNQ3477A", 16},   {DEVKIND_PNL, "HNQ3477", 4},     {DEVKIND_PNL, "HNQ3475A", 32},
    {DEVKIND_PNL, "HNQ3475", 8},     {DEVKIND_PNL, "HNQ5474", 64},    {DEVKIND_PNL, "HNQ5478", 128},
    {DEVKIND_PNL, "HNQ5476", 256},
    {DEVKIND_SWR, "QLX9444SF", 2},   {DEVKIND_SWR, "TRZ3444SF", 8},   {DEVKIND_SWR, "TRZ3444", 4},
    {DEVKIND_SWR, "QLX9444ASF", 32}, {DEVKIND_SWR, "QLX9444A", 16},   {DEVKIND_SWR, "QLX9444GSF", 128},
    {DEVKIND_SWR, "QLX9444G", 64},   {DEVKIND_SWR, "QLX9444XSF", 1024}, {DEVKIND_SWR, "QLX9444X", 512},
    {DEVKIND_SWR, "QLX1444", 256},   {DEVKIND_SWR, "QLX9444", 1},
    {DEVKIND_FXU, "JOR9444A", 8},    {DEVKIND_FXU, "JOR-9444A", 8},   {DEVKIND_FXU, "JOR9444", 1},
    {DEVKIND_FXU, "JOR-9444", 1},    {DEVKIND_FXU, "YPHG3264", 2},    {DEVKIND_FXU, "YPHG-3264", 2},
    {DEVKIND_FXU, "JOR3444", 4},     {DEVKIND_FXU, "JOR-3444", 4},    {DEVKIND_FXU, "HNQ5264", 16},
    {DEVKIND_FXU, "HNQ-5264", 16},   {DEVKIND_FXU, "HNQ9264E", 32},   {DEVKIND_FXU, "HNQ-9264E", 32},
    {DEVKIND_FXU, "HNQ1264", 32},    {DEVKIND_FXU, "HNQ-1264", 32},
};

// What follows the prefix is ignored: "HNQ9474A" gives 2, while "HNQ9474C" falls through to
// "HNQ9474" and gives 1. A null or unknown code, or one of another kind, gives 0.
int Device_ModelType(int kind, const char* code)
{
    if (!code)
        return 0;
    for (const ModelCode& m : kModelCodes)
        if (m.kind == kind && strncmp(code, m.prefix, strlen(m.prefix)) == 0)
            return m.type;
    return 0;
}

// ------------------------------------------------------------------ lookups

static int nameIndex(char (*names)[16], const char* name)
{
    if (!name)
        return 0;
    // Starts at 1, so "--" is not found and gives 0, just like an unknown name.
    for (int n = 1; n < DEV_NAMES; ++n)
        if (strncmp(names[n], name, 16) == 0)
            return n;
    return 0;
}

int GetPnlID_by_Name(const char* name) { return nameIndex(SYS_PnlName, name); }
int GetSwrID_by_Name(const char* name) { return nameIndex(SYS_SwrName, name); }
int GetFxuID_by_Name(const char* name) { return nameIndex(SYS_FxuName, name); }

int getModel(const char* name)
{
    // Searches the switchers alone, so the name of a panel or an effects unit gives 0 unless a
    // switcher bears it too.
    const DeviceRecord* r = Device_Find(DEVKIND_SWR, name);
    return r ? r->model_type : 0;
}

// Main and sub switcher numbers of my panel, 0 when my panel number is out of the table.
static int mainSwitcher() { return (unsigned)SYS_MyPnl < DEV_NAMES ? SYS_PnlAssign[SYS_MyPnl][0] : 0; }
static int subSwitcher() { return (unsigned)SYS_MyPnl < DEV_NAMES ? SYS_PnlAssign[SYS_MyPnl][1] : 0; }
static int swrRole(int swr, int role)
{
    // The casts turn negative numbers into very large ones, so one comparison guards both ends of
    // each index.
    return (unsigned)swr < DEV_NAMES && (unsigned)role < 4 ? SYS_SwrAssign[swr][role] : 0;
}

// Goes from role to unit number through the main switcher's row, then from number to position. If
// that row holds 3 for the role, the result is the position of my unit whose id ends in "003". The
// position holds until the next DeviceStructure pass.
int getDEV_MyFxuID(int role)
{
    const int unit = swrRole(mainSwitcher(), role);
    if (unit <= 0)
        return -1;
    for (int i = 0; i < SYS_MyFxuMax; ++i)
        if (DEV_MyFxu[i] && Device_Number(DEV_MyFxu[i]) == unit)
            return i;
    return -1;
}

static const DeviceRecord* roleUnit(int role)
{
    const int i = getDEV_MyFxuID(role);
    return i >= 0 ? DEV_MyFxu[i] : nullptr;
}

int isDevFxu(int type)
{
    for (int role = 0; role < 2; ++role)
        if (const DeviceRecord* u = roleUnit(role))
            if (u->model_type == type)
                return 1;
    return 0;
}

int isDevFxuOnly(int type)
{
    int seen = 0;
    for (int role = 0; role < 2; ++role)
        if (const DeviceRecord* u = roleUnit(role)) {
            if (u->model_type != type)
                return 0;
            ++seen;
        }
    // With no unit in either role the answer is 0, so "only this type" also means that at least
    // one such unit is there.
    return seen ? 1 : 0;
}

int getFxuReferenceModel()
{
    if (!(SYS_FXUReference & 0xFF))
        return -1;
    // Bits 0 to 3 stand for the first unit, bits 4 to 7 for the second, and the first wins if both
    // have bits. A reference of 0x20 reads GL_FxuModel[1]; a model of 4 there gives type 8.
    const int model = GL_FxuModel[(SYS_FXUReference & 0x0F) ? 0 : 1];
    static const int kType[] = {1, 2, 4, 16, 8, 32};
    return model >= 0 && model <= 5 ? kType[model] : -1;
}

int isRefPnlWbt3444()
{
    return SYS_RefPnlType == 4 || SYS_RefPnlType == 8 || SYS_RefPnlType == 16 || SYS_RefPnlType == 32;
}

// Types not listed give 1, and so does 0, the value before a panel type is known.
int IsKRB045() { return SYS_RefPnlType == 1 || SYS_RefPnlType == 4 || SYS_RefPnlType == 8 ? 0 : 1; }

static const DeviceRecord* firstSwr() { return SYS_MySwrMax > 0 ? DEV_MySwr[0] : nullptr; }
static const DeviceRecord* firstFxu() { return SYS_MyFxuMax > 0 ? DEV_MyFxu[0] : nullptr; }

int is1080P_3G() { return firstSwr() && firstSwr()->function[31] ? 1 : 0; }

int isSingleProc_DualLink()
{
    return firstSwr() && !firstSwr()->function[26] && SYS_RefSwrActiveLine == 6 ? 1 : 0;
}

int isDualProc_DualLink()
{
    if (!firstSwr())
        return 0;
    // Flag 31 is enough by itself; flag 26 counts only when a second switcher is in my list.
    return is1080P_3G() || (SYS_MySwrMax >= 2 && firstSwr()->function[26]) ? 1 : 0;
}

int isSingleProc_DualLink_FXU()
{
    return firstFxu() && !firstFxu()->function[129] && SYS_RefFxuActiveLine[0] == 6 ? 1 : 0;
}

// Flag of the effects unit of the first processor that is up (3: my first unit; 4 to 6: my
// unit k - 3 counted from 1, so processor 5 reads my second unit), 0 when none is up or that
// unit is not mine.
static int upFxuFlag(int flag)
{
    if (!firstFxu())
        return 0;
    if (GL_ProcStatus[3] == 1)
        return firstFxu()->function[flag] ? 1 : 0;
    // The first processor that is up settles the answer: if its unit is not mine the result is 0,
    // and later processors are not asked.
    for (int k = 4; k <= 6; ++k)
        if (GL_ProcStatus[k] == 1) {
            const int m = k - 4;
            return m < SYS_MyFxuMax && DEV_MyFxu[m] && DEV_MyFxu[m]->function[flag] ? 1 : 0;
        }
    return 0;
}

int isDualProc_DualLink_FXU() { return upFxuFlag(129); }
int is1080P_3G_FXU() { return upFxuFlag(130); }

int isClipSkip() { return SYS_RefSwrActiveLine == 3 || isDualProc_DualLink() || isSingleProc_DualLink() ? 1 : 0; }

int SignalFormat_SD_HD_Get()
{
    // Without a switcher the answer falls back on SYS_SignalFormat, where 0 likewise stands for an
    // active line below 3.
    if (firstSwr())
        return firstSwr()->active_line < 3 ? 1 : 0;
    return SYS_SignalFormat == 0 ? 1 : 0;
}

int Is_ancillary_enable(int type)
{
    switch (type) {
    case 1: case 2: case 4: case 8: case 512: case 1024: return 0;
    default: return 1;
    }
}

int Is_clip_transition_enable() { return SYS_FmemV6; }

static int boardExist(const int flags[2], int n)
{
    // These two types report no board whatever the flags say. Otherwise n of 1 or 2 asks for that
    // board, and another n asks for either.
    if (SYS_RefSwrType == 512 || SYS_RefSwrType == 1024)
        return 0;
    if (n == 1 || n == 2)
        return flags[n - 1] ? 1 : 0;
    return flags[0] || flags[1] ? 1 : 0;
}

int isFCBoardExist(int n) { return boardExist(GL_FCBoard, n); }
int isOutBoardExist(int n) { return boardExist(GL_OutBoard, n); }

int IsMP2Available()
{
    // In all-page display mode the free-mode setting answers in place of the connected switcher.
    // Outside it, type 0, with no switcher known, counts as available.
    if (GL_AllPageDisplayMode)
        return GL_MP_FREE_Mode;
    return SYS_RefSwrType == 256 ? 0 : 1;
}

int isMP2Setting()
{
    if (!IsMP2Available())
        return 0;
    for (int bank = 0; bank < 4; ++bank)
        if (GL_MEConfigType[bank] == 3)
            return 1;
    return 0;
}

int isMP2SettingME(int bank)
{
    if (GL_AllPageDisplayMode)
        return GL_MP_FREE_Mode;
    // An out-of-range bank gives -1, which is also non-zero, so compare with 1 if the bank is not
    // known to be valid. In all-page display mode the bank is not looked at.
    if ((unsigned)bank > 3)
        return -1;
    return IsMP2Available() && GL_MEConfigType[bank] == 3 ? 1 : 0;
}

int isME_ConfigSelectType(int bank) { return (unsigned)bank <= 3 ? GL_MEConfigType[bank] : 0; }

int isMultiFunctionWorkpad() { return SYS_PnlMFFP; }

int isNowPageME(uint32_t id)
{
    // An id of 0 asks about the page on screen. 0x16510000 has group 0x16 and gives 2, a SUB bank
    // page.
    const uint32_t group = (id ? id : GL_NowPage) >> 24;
    if (group >= 0x11 && group <= 0x14)
        return 1;
    if (group >= 0x15 && group <= 0x18)
        return 2;
    return 0;
}

int MainSubBtn_EnableCheck()
{
    if (!IsMP2Available())
        return 0;
    if (GL_NowPage < 0x11000001u || GL_NowPage > 0x18FFFFFFu)
        return 0;
    // Page ids without their group byte, so one list serves all eight M/E groups: 0x12510000 and
    // 0x16510000 both match 0x510000.
    static const uint32_t kLow[] = {0x510000, 0x540000, 0x550000, 0x570000, 0x610000,
                                    0x620000, 0x630000, 0x640000, 0x650000, 0x650001,
                                    0x670000, 0x710000, 0x760000, 0x760001, 0x770000};
    for (uint32_t low : kLow)
        if ((GL_NowPage & 0xFFFFFF) == low)
            return 1;
    return 0;
}

int MainSubStatus(int bank)
{
    if ((unsigned)bank > 3 || GL_MEConfigType[bank] != 3)
        return -1;
    // Collects one bit per kind of assignment found among the bank's rows. Two rows with 0 and 1
    // give bits 3 and so the result 2, as does a single row with 2; no row at all gives -1.
    int bits = 0;
    for (int row = 0; row < 4; ++row)
        if (GL_MEAssign[row] == bank && (unsigned)GL_MainSubAssign[row] <= 2)
            bits |= 1 << GL_MainSubAssign[row];
    if (!bits)
        return -1;
    if (bits == 1)
        return 0;
    if (bits == 2)
        return 1;
    return 2;
}

int MainSubAssign_StatusCheck()
{
    if (!IsMP2Available())
        return 0;
    const char* name = GL_NowTree ? GL_NowTree[0] : nullptr;
    if (!name)
        return -1;
    // The position is the bank number passed to MainSubStatus, with "PGM/PST" as 0. MeBankNames
    // has that name last, so it cannot stand in for this list.
    static const char* const kBank[4] = {"PGM/PST", "M/E-1", "M/E-2", "M/E-3"};
    for (int bank = 0; bank < 4; ++bank)
        if (strcmp(name, kBank[bank]) == 0)
            return MainSubStatus(bank);
    return -1;
}

// ------------------------------------------------------------------ DeviceStructure

static void append(DeviceRecord** list, int* count, int room, DeviceRecord* r)
{
    // A full list drops the record without a report; the count never passes the room.
    if (*count < room)
        list[(*count)++] = r;
}

// Appends every effects-unit record with the unit number of that role of switcher swr;
// *index takes the position of the last one.
static void appendUnits(int swr, int role, int* index)
{
    // Role number 0 means nobody is assigned. Stopping here matters because records without a
    // usable id also have the number 0 and would match. A unit that fills two roles is appended
    // once for each.
    const int unit = swrRole(swr, role);
    if (unit <= 0)
        return;
    for (int i = 0; i < SYS_FxuMax && i < DEV_MAX; ++i)
        if (Device_Number(&DEV_Fxu[i]) == unit && SYS_MyFxuMax < DEV_MAX) {
            *index = SYS_MyFxuMax;
            DEV_MyFxu[SYS_MyFxuMax++] = &DEV_Fxu[i];
        }
}

// Rebuilds my devices from scratch in a fixed order: the panel number leads to the switchers, the
// switchers to the effects units, and the later steps read the finished lists. The panel and
// switcher reference types are not cleared first, so they keep their last value when no record
// matches.
int DeviceStructure()
{
    // Every tally and fetch runs it: what it found is written when it changed, and a report
    // the same as the last is bounded to a few copies a period.
    LogRepeatBlock report("DeviceStructure", kDeviceReportsLogged);
    Log_Output(3, 11, "DeviceStructure() called.");

    // 1.
    SYS_MyPnlMax = SYS_MySwrMax = SYS_MyFxuMax = SYS_MyAllMax = 0;
    SYS_MyFxu1 = SYS_MyFxu2 = SYS_MyFxu1S = SYS_MyFxu2S = -1;
    memset(DEV_MyPnl, 0, sizeof DEV_MyPnl);
    memset(DEV_MySwr, 0, sizeof DEV_MySwr);
    memset(DEV_MyFxu, 0, sizeof DEV_MyFxu);
    memset(DEV_MyAll, 0, sizeof DEV_MyAll);

    // 2. My panel.
    for (int i = 0; i < SYS_PnlMax && i < DEV_MAX; ++i) {
        DeviceRecord* r = &DEV_Pnl[i];
        if (Device_Number(r) != SYS_MyPnl)
            continue;
        append(DEV_MyPnl, &SYS_MyPnlMax, DEV_MAX, r);
        SYS_RefPnlType = r->model_type;
        SYS_RefPnlActiveLine = r->active_line;
        if (r->model_type == 512)
            SetupMenu_SetLockable(SETUP_POS_EXTENSIONPANEL, 1);
    }
    Log_Output(3, 11, "PNL Model Type = %d", SYS_RefPnlType);

    // 3. The main switcher is the reference switcher.
    const int mainSwr = mainSwitcher();
    // The test on mainSwr keeps an unassigned panel, with number 0, from matching records that
    // have no usable id.
    for (int i = 0; mainSwr > 0 && i < SYS_SwrMax && i < DEV_MAX; ++i) {
        DeviceRecord* r = &DEV_Swr[i];
        if (Device_Number(r) != mainSwr)
            continue;
        append(DEV_MySwr, &SYS_MySwrMax, DEV_MAX, r);
        SYS_RefSwrType = r->model_type;
        Log_Output(3, 11, "SWR Model Type = %d", SYS_RefSwrType);
        SYS_RefSwrSignalFormat = r->active_line > 2 ? 1 : 0;
        memcpy(SYS_RefSwrScreenAspect, r->screen_aspect, sizeof SYS_RefSwrScreenAspect);
        SYS_RefSwrActiveLine = r->active_line;
        // The mark is set before the call, so a pass entered from within the hook does not start
        // it again.
        if (!g_mp2Queued) {
            g_mp2Queued = true;
            KW4_CALL(Device_Mp2StartHook, 0);
        }
        if (r->function[8]) {
            // SYS_FmemV6 still holds the last pass's value here, so the hook runs on the change
            // from 0 to 1 and not on each pass. If flag 8 goes and comes back, it runs again.
            if (!SYS_FmemV6)
                KW4_CALL(Device_FmemV6StartHook, 0);
            SYS_FmemV6 = 1;
            SetupMenu_SetLockable(SETUP_POS_EDITIF, 1);
        } else {
            SYS_FmemV6 = 0;
            SetupMenu_SetLockable(SETUP_POS_EDITIF, 0);
        }
        Log_Output(3, 11, "New Frame Memory Mode = %d", SYS_FmemV6);
        switch (r->model_type) {
        case 16: case 32: case 64: case 128: case 512: case 1024:
            SetupMenu_SetLockable(SETUP_POS_SIDEFLAGSBTN, 1);
            SetupMenu_SetLockable(SETUP_POS_SIDEFLAGS, 1);
            break;
        default: break;
        }
    }

    // 4.
    SetupMenu_SetLockable(SETUP_POS_MP2MAINSUBASSIGN, SYS_MySwrMax > 0);
    // Done before the sub switcher is added, so these two entries depend on the main switcher
    // alone.
    SetupMenu_SetLockable(SETUP_POS_MP2XPTMODULE, SYS_MySwrMax > 0);

    // 5. The sub switcher of dual-processor operation.
    const int subSwr = subSwitcher();
    // Appended after the main switcher, so DEV_MySwr[0] is the main one whenever it was found;
    // firstSwr and the questions built on it rely on that order.
    for (int i = 0; SYS_DualProc && subSwr > 0 && i < SYS_SwrMax && i < DEV_MAX; ++i)
        if (Device_Number(&DEV_Swr[i]) == subSwr)
            append(DEV_MySwr, &SYS_MySwrMax, DEV_MAX, &DEV_Swr[i]);

    // 6. Effects units by role.
    int* const roleIndex[4] = {&SYS_MyFxu1, &SYS_MyFxu2, &SYS_MyFxu1S, &SYS_MyFxu2S};
    for (int role = 0; role < 4; ++role)
        appendUnits(mainSwr, role, roleIndex[role]);
    // In dual-processor operation the sub switcher's first two units take over the two S
    // positions. Units found for roles 2 and 3 of the main switcher stay in the list.
    if (SYS_DualProc) {
        appendUnits(subSwr, 0, &SYS_MyFxu1S);
        appendUnits(subSwr, 1, &SYS_MyFxu2S);
    }

    // 7.
    for (int i = 0; i < SYS_MyPnlMax; ++i)
        append(DEV_MyAll, &SYS_MyAllMax, 3 * DEV_MAX, DEV_MyPnl[i]);
    for (int i = 0; i < SYS_MySwrMax; ++i)
        append(DEV_MyAll, &SYS_MyAllMax, 3 * DEV_MAX, DEV_MySwr[i]);
    for (int i = 0; i < SYS_MyFxuMax; ++i)
        append(DEV_MyAll, &SYS_MyAllMax, 3 * DEV_MAX, DEV_MyFxu[i]);
    for (int i = 0; i < SYS_MyAllMax; ++i)
        Log_Output(3, 11, "  [%s]", DEV_MyAll[i]->name);

    // 8. Signal format and aspect of the reference effects-unit channel.
    int k = 0;
    // The lowest set bit of the low byte is the reference channel. With none set k ends at 8, and
    // the signal format and aspect keep their former values.
    while (k < 8 && !(SYS_FXUReference & (1 << k)))
        ++k;
    if (k < 8) {
        if (isDualProc_DualLink_FXU()) {
            // Here each unit has two channels: k = 5 gives p = 2, the name "FXU3" and aspect entry
            // 1.
            const int p = k / 2;
            char name[8];
            snprintf(name, sizeof name, "FXU%d", p + 1);
            const DeviceRecord* pair = Device_Find(DEVKIND_FXU, name);
            const int m = pair ? (int)(pair - DEV_Fxu) : -1;
            if (m >= 0 && m < SYS_MyFxuMax && DEV_MyFxu[m]) {
                SYS_SignalFormat = DEV_MyFxu[m]->active_line > 2 ? 1 : 0;
                SYS_ScreenAspect = DEV_MyFxu[m]->screen_aspect[k - 2 * p];
            }
        } else {
            // Here each unit has four channels: k = 5 gives the second unit and aspect entry 1.
            const int unit = k < 4 ? SYS_MyFxu1 : SYS_MyFxu2;
            if (unit >= 0 && DEV_MyFxu[unit]) {
                SYS_SignalFormat = DEV_MyFxu[unit]->active_line > 2 ? 1 : 0;
                SYS_ScreenAspect = DEV_MyFxu[unit]->screen_aspect[k < 4 ? k : k - 4];
            }
        }
    }

    // 9. Active lines by role and the reference effects-unit model.
    memset(SYS_RefFxuActiveLine, 0, sizeof SYS_RefFxuActiveLine);
    for (int i = 0; i < SYS_MyFxuMax; ++i) {
        const DeviceRecord* u = DEV_MyFxu[i];
        const int number = Device_Number(u);
        // The roles are matched by number, not by position, so one unit can set the active line of
        // several. A role with no unit keeps the 0 from the memset.
        for (int role = 0; role < 4; ++role)
            if (number > 0 && swrRole(mainSwr, role) == number)
                SYS_RefFxuActiveLine[role] = u->active_line;
        const int t = u->model_type;
        // An unset type takes what comes, 1 gives way to any other, and 8 to any but 1; other
        // types stay. Units of type 1, 8 and 4 lead to 4 in whichever order they come, and the
        // choice carries over to the next pass.
        if (t && (SYS_RefFxuType == 0 || (SYS_RefFxuType == 1 && t != 1) ||
                  (SYS_RefFxuType == 8 && t != 1 && t != 8)))
            SYS_RefFxuType = t;
    }
    Log_Output(3, 11, "FXU Model Type = %d", SYS_RefFxuType);

    // 10., 11.
    if (SYS_MySwrMax == 0) {
        // With no switcher to ask, both entries get a fixed 1.
        GL_FxuSdiIF[0] = 1;
        GL_FxuSdiIF[1] = 1;
    }
    if (SYS_MySwrMax > 0 && !g_hadSwitcher) {
        // Sent on the pass where a switcher appears after one without; the mark written below
        // keeps later passes from repeating the reads.
        Net_SendCommand("read Engineering Setup@Switcher@SDI I/F@FXU1");
        Net_SendCommand("read Engineering Setup@Switcher@SDI I/F@FXU2");
    }
    g_hadSwitcher = SYS_MySwrMax > 0;

    // 12. The set-up target switcher.
    if ((SYS_SetupTarget & 1) && SYS_MySwrMax >= 1)
        SYS_TargetSwrType = DEV_MySwr[0]->model_type;
    else if ((SYS_SetupTarget & 2) && SYS_MySwrMax >= 2)
        SYS_TargetSwrType = DEV_MySwr[1]->model_type;
    // Bit 0 of SYS_SetupTarget goes before bit 1. If the switcher asked for is not in the list,
    // the type from before stays and decides the two locks below.
    Log_Output(3, 11, "Setup Target SWR Model Type = %d", SYS_TargetSwrType);
    SetupMenu_SetLockable(SETUP_POS_REENTRYASSIGN, SYS_TargetSwrType == 256);
    SetupMenu_SetLockable(SETUP_POS_FXUTYPESETTING, SYS_TargetSwrType != 256);

    // 13.
    SetupMenu_SetLockable(SETUP_POS_FXUGPI, isDualProc_DualLink());

    // 14. Which devices have a self-diagnosis status file.
    for (int i = 0; i < DEV_MAX; ++i) {
        // Worked out for the whole arrays, unused records included; the log loop below then skips
        // records without a name. Panels are marked as having no status file whatever their flags.
        DEV_Swr[i].status_file_not_used = DEV_Swr[i].function[16] ? 1 : 0;
        DEV_Fxu[i].status_file_not_used = DEV_Fxu[i].function[3] ? 1 : 0;
        DEV_Pnl[i].status_file_not_used = 1;
    }
    for (DeviceRecord* recs : {DEV_Pnl, DEV_Swr, DEV_Fxu})
        for (int i = 0; i < DEV_MAX; ++i)
            if (recs[i].status_file_not_used && recs[i].name[0])
                Log_Output(3, 11, "%s: STATUS.DAT is NOT USED.", recs[i].name);

    // 15.
    if (SYS_RefSwrType == 256 && !g_fxuWipePtnLoaded) {
        // Loaded once, however many passes follow, until Device_ResetMemory clears the mark.
        g_fxuWipePtnLoaded = true;
        KW4_CALL(Device_FxuWipePatternsHook, 0);
    }
    return 0;
}

// Replaces the whole flag set: flags not supplied become 0, a null list clears them all, and
// entries past 256 are ignored. A null record gives -1 and changes nothing.
int Device_SetFunctions(DeviceRecord* r, const int* flags, int n)
{
    if (!r)
        return -1;
    // Must be read before the flags are touched, as the answer comes from the live records and is
    // compared again after the rebuild.
    const int before = isSingleProc_DualLink_FXU();
    memset(r->function, 0, sizeof r->function);
    for (int i = 0; flags && i < n && i < 256; ++i)
        r->function[i] = flags[i];
    // The lists and active lines have to be rebuilt first; the hook and the comparison below work
    // on the new state.
    DeviceStructure();
    if (r == Device_Find(DEVKIND_SWR, "SWR1")) {
        Net_SendCommand("read Engineering Setup@System@System Config@Switcher Assign");
        KW4_CALL(Device_DualLinkStartHook, 0);
        static const PageId kPages[] = {0x31160000, 0x31170000, 0x61170000,
                                        0x62110001, 0x63110001, 0x64110001};
        // Asks for the page on screen to be built anew, and only if it is one of those listed and
        // the dual-link answer has changed; otherwise the operator's page is left alone.
        if (isSingleProc_DualLink_FXU() != before)
            for (PageId p : kPages)
                if (GL_NowPage == p)
                    GL_CreatePage = p;
    }
    return 0;
}
