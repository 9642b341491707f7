// Register list cache: subscriptions, list line decoding and accessors.
#include "services/regcache.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/banks.h"
#include "base/device.h"
#include "base/netlink.h"
#include "services/linefault.h"
#include "util/alloc.h"
#include "util/runner.h"

// List lines from the daemon are decoded into fixed tables that the accessors at the end read. The
// Register_Init functions send the subscriptions; each answer enters through RegisterProc, and
// tally picks a decoder and table by its path. The decoder splits the value at commas, checks it
// and overwrites one entry, and report announces the change if status reports are switched on.
// Table rows follow the order of the word lists below, so words, row constants and bit masks must
// stay in step. Entries own a heap copy of their line until the next line for them or
// Register_FreeAll.
RegisterEntry RegEffect[40][250];
// These rows are groups of effects units, not single units: fxuGroup gives the row, and the column
// is the register number less 101, 201 or 301.
RegisterEntry RegEff100[4][99], RegEff200[4][99], RegEff300[4][99];
RegisterEntry RegSnapshot[26][99];
RegisterEntry RegWipeSS[8][10], RegFXUSS[8][10];
RegisterEntry RegKeySS[16][4];
RegisterEntry RegShotbox[1][99];
RegisterEntry RegMacro[1][250];
// Indexed by user, output and clip event number less 1.
ClipEventEntry SSClipEvent[8][8][99];

// A word's position is its row in RegEffect and also its bit in Register_Exist_Effect_AllRegion,
// so the order cannot change alone. The empty last word holds the place of the master timeline
// row, which has a path of its own.
const char* const EffectCmd[40] = {
    ME_BANK_WORDS, ME_BANK_WORDS_WITH(" Sub"),
    "User1", "User2", "User3", "User4", "User5", "User6", "User7", "User8",
    "FXU1", "FXU2", "FXU3", "FXU4", "FXU5", "FXU6", "FXU7", "FXU8",
    "Dev1", "Dev2", "Dev3", "Dev4", "Dev5", "Dev6", "Dev7", "Dev8", "Dev9", "Dev10", "Dev11", "Dev12",
    "P-Bus", "GPI", "MACRO", ""};
// As with the effects, the empty last word stands for the master row, 25 here, and searches cover
// only the 25 words before it.
const char* const SnapshotCmd[26] = {
    ME_BANK_WORDS, ME_BANK_WORDS_WITH(" Sub"),
    "User1", "User2", "User3", "User4", "User5", "User6", "User7", "User8",
    "FXU1", "FXU2", "FXU3", "FXU4", "FXU5", "FXU6", "FXU7", "FXU8", "RTR", ""};
const char* const WipeSSCmd[8] = {ME_BANK_WORDS, ME_BANK_WORDS_WITH(" Sub")};
const char* const FXUSSCmd[8] = {ME_BANK_WORDS, ME_BANK_WORDS_WITH(" Sub")};
// The row is four times the bank plus the key, both from 0: "M/E-2@Key3" is row 1 * 4 + 2 = 6.
const char* const KeySSCmd[16] = {
    "M/E-1@Key1", "M/E-1@Key2", "M/E-1@Key3", "M/E-1@Key4", "M/E-2@Key1", "M/E-2@Key2",
    "M/E-2@Key3", "M/E-2@Key4", "M/E-3@Key1", "M/E-3@Key2", "M/E-3@Key3", "M/E-3@Key4",
    "P/P@Key1",   "P/P@Key2",   "P/P@Key3",   "P/P@Key4"};
const char* const ClipEventCmd[8] = {"User1", "User2", "User3", "User4",
                                     "User5", "User6", "User7", "User8"};

namespace {
// Positions in EffectCmd, except ROW_MASTER_SS, which is the last row of SnapshotCmd and
// RegSnapshot.
enum {
    ROW_FXU1 = 16,
    ROW_DEV1 = 24,
    ROW_PBUS = 36,
    ROW_GPI = 37,
    ROW_MACRO = 38,
    ROW_MASTER_TL = 39,
    ROW_MASTER_SS = 25,
};

int s_statusReport = 0;

bool isSub(const char* name) { return strstr(name, "Sub") != nullptr; }
bool startsWith(const char* s, const char* p) { return strncmp(s, p, strlen(p)) == 0; }

// Field k of the split value, "" beyond the last.
struct Fields {
    std::vector<std::string> f;
    // Starting with one field means that an empty value still has size 1, and a trailing comma
    // adds an empty field: "5,A," has three.
    explicit Fields(const char* value) : f(1)
    {
        for (const char* p = value; *p; p++) {
            if (*p == ',')
                f.emplace_back();
            else
                f.back() += *p;
        }
    }
    size_t size() const { return f.size(); }
    // Never null, so callers may look at the first character of a field that is missing and find
    // the terminator.
    const char* operator[](size_t k) const { return k < f.size() ? f[k].c_str() : ""; }
    // A whole decimal field; -1 for anything else, which no check accepts ("3x" is not 3).
    int number(size_t k) const
    {
        const char* s = (*this)[k];
        // Nine digits are the most that surely fit an int; longer numbers are refused before atoi
        // sees them.
        if (!*s || strlen(s) > 9)
            return -1;
        for (const char* p = s; *p; p++)
            if (*p < '0' || *p > '9')
                return -1;
        return atoi(s);
    }
};

// Row of a region word in a table, -1 when absent. The empty word names no region.
int rowOf(const char* const* table, int n, const std::string& word)
{
    if (word.empty())
        return -1;
    for (int i = 0; i < n; i++)
        if (word == table[i])
            return i;
    return -1;
}

// The text between a prefix and a "@List" ending, or false.
bool regionBetween(const char* path, const char* prefix, std::string* region)
{
    size_t lp = strlen(prefix), n = strlen(path);
    static const char kEnd[] = "@List";
    // The length is tested first, so that prefix and ending cannot overlap and the ending is not
    // looked for before the start of the string.
    if (n < lp + 5 || strncmp(path, prefix, lp) != 0 || strcmp(path + n - 5, kEnd) != 0)
        return false;
    // "Snapshot@Wipe Snapshot@P/P@List" leaves "P/P". An empty region is possible here and is
    // turned away later by rowOf.
    region->assign(path + lp, n - lp - 5);
    return true;
}

// The whole line is kept beside the decoded fields. Freeing the old copy ends the life of any
// pointer Register_Tally_ functions gave out for this entry; without memory for the new one, tally
// is null.
void fill(RegisterEntry& e, bool exists, bool locked, const char* name, const char* value)
{
    e.exists = exists;
    e.locked = locked;
    qlx_strncpy(e.name, name, sizeof e.name);
    GDL_Free(e.tally);
    size_t n = strlen(value) + 1;
    e.tally = (char*)GDL_Malloc(n);
    if (e.tally)
        memcpy(e.tally, value, n);
}

// Kinds 0 to 3 are the effect tables, 4 to 9 the snapshot, wipe, FXU, key, shotbox and macro
// tables, and 10 the clip events. The entry must be filled before this is called, as the receiver
// may read it.
void report(int kind, int row, int index, int extra = 0)
{
    if (s_statusReport)
        SendMessage(LMSG_REGISTER, kind, row, index, extra);
}

int fxuGroup(int fxuRow)
{
    int n = fxuRow - ROW_FXU1;  // 0 for FXU1
    // On a dual link, two units share a group, so FXU5 and FXU6 are group 2. Otherwise four do,
    // and FXU5 to FXU8 are group 1. groupMask must look at the same number of groups, 4 or 2.
    return isDualProc_DualLink() ? n / 2 : n / 4;
}


const char kEffectList[] = "Effect register list";
const char kOutOfRange[] = "with a register number out of range";
const char kFewFields[] = "with too few fields";
const char kUnknownRegion[] = "of a region kw4 does not know";

// The register number decides the table: up to 99 for every region, up to 250 for the devices and
// P-Bus, and 101 to 399 without the even hundreds for the effects units.
void effectLine(const std::string& region, const char* value)
{
    int row = rowOf(EffectCmd, 39, region);
    Fields f(value);
    if (row < 0)
        return ListLine_Refused(kEffectList, kUnknownRegion, value);
    if (f.size() < 6)
        return ListLine_Refused(kEffectList, kFewFields, value);
    int n = f.number(0);
    // A register exists unless its second field begins with "E", so an empty field counts as
    // existing. A lock needs a leading "L" in the fourth.
    bool exists = f[1][0] != 'E', locked = f[3][0] == 'L';
    // Number 0 is ignored without a log entry, unlike a field that is no number, which gives -1
    // and is refused.
    if (n == 0)
        return;
    if (n < 0)
        return ListLine_Refused(kEffectList, "without a register number", value);
    // Tested before the common 1 to 99 range, since these regions continue to 250.
    if (row >= ROW_DEV1 && row <= ROW_PBUS) {
        if (n < 1 || n > 250)
            return ListLine_Refused(kEffectList, kOutOfRange, value);
        fill(RegEffect[row][n - 1], exists, locked, f[2], value);
        report(0, row, n - 1);
        return;
    }
    if (n >= 1 && n <= 99) {
        fill(RegEffect[row][n - 1], exists, locked, f[2], value);
        report(0, row, n - 1);
        return;
    }
    if (row < ROW_FXU1 || row >= ROW_DEV1)  // the 100s belong to the effects units only
        return ListLine_Refused(kEffectList, kOutOfRange, value);
    int kind, base;
    RegisterEntry(*table)[99];
    if (n >= 101 && n <= 199) {
        kind = 1, base = 101, table = RegEff100;
    } else if (n >= 201 && n <= 299) {
        kind = 2, base = 201, table = RegEff200;
    } else if (n >= 301 && n <= 399) {
        kind = 3, base = 301, table = RegEff300;
    } else {
        // Reached by 100, 200, 300 and everything from 400 up.
        return ListLine_Refused(kEffectList, kOutOfRange, value);
    }
    // Example: register 215 of FXU6 without a dual link has row 21, so group 5 / 4 = 1, and goes
    // to RegEff200[1][14].
    int group = fxuGroup(row);
    fill(table[group][n - base], exists, locked, f[2], value);
    report(kind, group, n - base);
}

// One list of 1..max registers: fields (name, exists, lock) as the line's form places them. The
// list's row is null for a region kw4 does not know.
struct LineForm {
    const char* list;
    size_t minFields;
    int max;
    // Positions of the fields in the split line. existField and lockField may be the same, as one
    // word can tell both.
    int nameField, existField, lockField;
};

// Checks the region, the number of fields and then the register number, and changes the entry only
// when all hold. *index is set only when the result is true.
bool simpleLine(const LineForm& form, const char* value, RegisterEntry* row, int* index)
{
    Fields f(value);
    if (!row) {
        ListLine_Refused(form.list, kUnknownRegion, value);
        return false;
    }
    if (f.size() < form.minFields) {
        ListLine_Refused(form.list, kFewFields, value);
        return false;
    }
    int n = f.number(0);
    // A field that is not a whole number arrives as -1 and is refused here as out of range.
    if (n < 1 || n > form.max) {
        ListLine_Refused(form.list, kOutOfRange, value);
        return false;
    }
    // Where one field serves both tests, "E" makes the register absent, "L" makes it present and
    // locked, and anything else present and unlocked.
    fill(row[n - 1], f[form.existField][0] != 'E', f[form.lockField][0] == 'L', f[form.nameField],
         value);
    *index = n - 1;
    return true;
}

void shotboxLine(const char* value)
{
    static const char kList[] = "Shotbox register list";
    Fields f(value);
    if (f.size() < 44)
        return ListLine_Refused(kList, kFewFields, value);
    int n = f.number(0);
    if (n < 1 || n > 99)
        return ListLine_Refused(kList, kOutOfRange, value);
    // This list has no word for existence: the shotbox exists when at least one of its 40 fields
    // from 4 to 43 is filled. The 44 fields demanded above cover the last of them.
    bool exists = false;
    for (size_t k = 4; k <= 43; k++)
        exists = exists || f[k][0] != '\0';
    fill(RegShotbox[0][n - 1], exists, f[2][0] == 'L', f[1], value);
    report(8, 0, n - 1);
}

void clipEventLine(const std::string& user, const char* value)
{
    static const char kList[] = "Snapshot clip event list";
    int u = rowOf(ClipEventCmd, 8, user);
    Fields f(value);
    if (u < 0)
        return ListLine_Refused(kList, "of a user kw4 does not know", value);
    if (f.size() < 8)
        return ListLine_Refused(kList, kFewFields, value);
    static const char* const kOutputs[8] = {"FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8"};
    int out = rowOf(kOutputs, 8, f[0]);
    int n = f.number(1);
    if (out < 0)
        return ListLine_Refused(kList, "of an output kw4 does not know", value);
    if (n < 1 || n > 99)
        return ListLine_Refused(kList, kOutOfRange, value);
    // Both frames are checked before the entry is touched, so a refused line leaves the old clip
    // event whole.
    if (f.number(6) < 0 || f.number(7) < 0)
        return ListLine_Refused(kList, "without its start and stop frames", value);
    ClipEventEntry& e = SSClipEvent[u][out][n - 1];
    // Only the exact word "ON" sets a flag; any other text clears it.
    e.event = strcmp(f[2], "ON") == 0;
    e.auto_play = strcmp(f[3], "ON") == 0;
    e.loop = strcmp(f[4], "ON") == 0;
    qlx_strncpy(e.clip_name, f[5], sizeof e.clip_name);
    e.start = f.number(6);
    e.stop = f.number(7);
    report(10, u, out, n - 1);
}

// Compares the path with each known form and hands the value to the matching decoder. A path that
// matches none is passed over without a log entry.
void tally(const char* path, const char* value)
{
    std::string region;
    int index;
    // The numbers are the least fields, the highest register, then the name, exist and lock
    // fields. In the macro list the name comes after the exist field: "12,S,INTRO,L" is macro 12,
    // present, locked and named INTRO.
    static const LineForm kMasterTL = {"Master timeline list", 42, 99, 1, 2, 3},
                          kMacro = {"Macro register list", 4, 250, 2, 1, 3},
                          kSnapshot = {"Snapshot register list", 7, 99, 1, 2, 2},
                          kMasterSS = {"Master snapshot list", 29, 99, 1, 2, 3},
                          kWipe = {"Wipe snapshot list", 3, 10, 1, 2, 2},
                          kFxu = {"FXU snapshot list", 3, 10, 1, 2, 2},
                          kKey = {"Key snapshot list", 3, 4, 1, 2, 2};
    if (startsWith(path, "Effect@Effect@Attribute@List@")) {
        effectLine(path + strlen("Effect@Effect@Attribute@List@"), value);
    } else if (strcmp(path, "Effect@Master Timeline@Store/Recall@List") == 0) {
        if (simpleLine(kMasterTL, value, RegEffect[ROW_MASTER_TL], &index))
            report(0, ROW_MASTER_TL, index);
    } else if (strcmp(path, "Snapshot@Master Snapshot@Store/Recall@List") == 0) {
        if (simpleLine(kMasterSS, value, RegSnapshot[ROW_MASTER_SS], &index))
            report(4, ROW_MASTER_SS, index);
    } else if (strcmp(path, "Shotbox@Register@Store/Recall@List") == 0) {
        shotboxLine(value);
    } else if (strcmp(path, "Macro@Register@List") == 0) {
        if (simpleLine(kMacro, value, RegMacro[0], &index))
            report(9, 0, index);
    } else if (regionBetween(path, "Snapshot@Snapshot@Clip Event@", &region)) {
        clipEventLine(region, value);
    } else if (regionBetween(path, "Snapshot@Snapshot@Attribute@", &region)) {
        // An unknown region becomes a null row, which simpleLine refuses and logs, so the row -1
        // never reaches report.
        int row = rowOf(SnapshotCmd, 25, region);
        if (simpleLine(kSnapshot, value, row >= 0 ? RegSnapshot[row] : nullptr, &index))
            report(4, row, index);
    } else if (regionBetween(path, "Snapshot@Wipe Snapshot@", &region)) {
        int row = rowOf(WipeSSCmd, 8, region);
        if (simpleLine(kWipe, value, row >= 0 ? RegWipeSS[row] : nullptr, &index))
            report(5, row, index);
    } else if (regionBetween(path, "Snapshot@FXU Snapshot@", &region)) {
        int row = rowOf(FXUSSCmd, 8, region);
        if (simpleLine(kFxu, value, row >= 0 ? RegFXUSS[row] : nullptr, &index))
            report(6, row, index);
    } else if (regionBetween(path, "Snapshot@Key Snapshot@Attribute@", &region)) {
        int row = rowOf(KeySSCmd, 16, region);
        if (simpleLine(kKey, value, row >= 0 ? RegKeySS[row] : nullptr, &index))
            report(7, row, index);
    }
}

// The subscription lines, "add" or "remove": which regions is the caller's choice.
enum Regions { PLAIN = 1, SUB = 2 };

// One routine serves both verbs, so what is removed matches what was added word for word. The
// lists tied to no bank go with PLAIN, which keeps them from being sent twice when SUB is asked
// for separately.
void listLines(const char* verb, int regions)
{
    // Empty words are left out, because they mark the master rows and would make a path without a
    // region.
    auto want = [regions](const char* name) {
        return name[0] && ((regions & PLAIN && !isSub(name)) || (regions & SUB && isSub(name)));
    };
    for (int i = 0; i < 39; i++)
        if (want(EffectCmd[i]))
            Net_SendCommandFormat("%s Effect@Effect@Attribute@List@%s", verb, EffectCmd[i]);
    if (regions & PLAIN)
        Net_SendCommandFormat("%s Effect@Master Timeline@Store/Recall@List", verb);
    for (int i = 0; i < 25; i++)
        if (want(SnapshotCmd[i]))
            Net_SendCommandFormat("%s Snapshot@Snapshot@Attribute@%s@List", verb, SnapshotCmd[i]);
    if (regions & PLAIN)
        Net_SendCommandFormat("%s Snapshot@Master Snapshot@Store/Recall@List", verb);
    for (int i = 0; i < 8; i++)
        if (want(WipeSSCmd[i]))
            Net_SendCommandFormat("%s Snapshot@Wipe Snapshot@%s@List", verb, WipeSSCmd[i]);
    for (int i = 0; i < 8; i++)
        if (want(FXUSSCmd[i]))
            Net_SendCommandFormat("%s Snapshot@FXU Snapshot@%s@List", verb, FXUSSCmd[i]);
    if (regions & PLAIN) {
        for (const char* key : KeySSCmd)
            Net_SendCommandFormat("%s Snapshot@Key Snapshot@Attribute@%s@List", verb, key);
        Net_SendCommandFormat("%s Shotbox@Register@Store/Recall@List", verb);
        Net_SendCommandFormat("%s Macro@Register@List", verb);
    }
}

void clipEventLines(const char* verb)
{
    for (const char* user : ClipEventCmd)
        Net_SendCommandFormat("%s Snapshot@Snapshot@Clip Event@%s@List", verb, user);
}

// Bit g is set when group g holds the register. index counts from 0, so 0 is register 101, 201 or
// 301 depending on the table.
uint8_t groupMask(RegisterEntry (*table)[99], int index)
{
    int groups = isDualProc_DualLink() ? 4 : 2;
    uint8_t m = 0;
    for (int g = 0; g < groups; g++)
        if (table[g][index].exists)
            m |= uint8_t(1 << g);
    return m;
}
}  // namespace

int Register_InitCommand()
{
    listLines("add", PLAIN);
    return 0;
}

int Register_InitCommand_MP2()
{
    listLines("add", SUB);
    return 0;
}

int Register_InitCommand_FmemV6()
{
    clipEventLines("add");
    return 0;
}

// Removes the plain, Sub and clip event lists together, whichever of the three Init functions were
// called. The tables keep their contents until Register_FreeAll.
int Register_DeathCommand()
{
    listLines("remove", PLAIN | SUB);
    clipEventLines("remove");
    return 0;
}

// This gates only the LMSG_REGISTER messages. Lines are decoded into the tables either way, so
// lists that arrive while it is off are not announced later.
int Register_StatusReport(int flag)
{
    s_statusReport = flag ? 1 : 0;
    return 0;
}

// For a tally, ax is the path and bx the value, both as strings; if either is null the message is
// ignored.
int RegisterProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TALLY && ax && bx)
        tally((const char*)ax, (const char*)bx);
    return 0;
}

// Row and index both count from 0 and are not checked, so the caller must keep them within the
// table. Name and tally are pointers into the live entry, and tally is null until a first line has
// filled it.
#define REGISTER_ACCESSORS(Kind, Table)                                                   \
    int Register_Exist_##Kind(int row, int index) { return Table[row][index].exists; }    \
    int Register_Lock_##Kind(int row, int index) { return Table[row][index].locked; }     \
    char* Register_Name_##Kind(int row, int index) { return Table[row][index].name; }     \
    char* Register_Tally_##Kind(int row, int index) { return Table[row][index].tally; }
REGISTER_ACCESSORS(Effect, RegEffect)
REGISTER_ACCESSORS(Eff100, RegEff100)
REGISTER_ACCESSORS(Eff200, RegEff200)
REGISTER_ACCESSORS(Eff300, RegEff300)
REGISTER_ACCESSORS(Snapshot, RegSnapshot)
REGISTER_ACCESSORS(WipeSS, RegWipeSS)
REGISTER_ACCESSORS(FXUSS, RegFXUSS)
REGISTER_ACCESSORS(KeySS, RegKeySS)
REGISTER_ACCESSORS(Shotbox, RegShotbox)
REGISTER_ACCESSORS(Macro, RegMacro)
#undef REGISTER_ACCESSORS

int ClipEvent_Tally_Event(int u, int o, int i) { return SSClipEvent[u][o][i].event; }
int ClipEvent_Tally_AutoPlay(int u, int o, int i) { return SSClipEvent[u][o][i].auto_play; }
int ClipEvent_Tally_Loop(int u, int o, int i) { return SSClipEvent[u][o][i].loop; }
char* ClipEvent_Tally_Name(int u, int o, int i) { return SSClipEvent[u][o][i].clip_name; }

int ClipEvent_Tally_Start_TC(int u, int o, int i)
{
    int v = SSClipEvent[u][o][i].start;
    // With clip skip on, a frame number above 0 is halved and rounded down: 101 gives 50. The
    // table keeps the number as received.
    return (isClipSkip() && v > 0) ? v / 2 : v;
}

int ClipEvent_Tally_Stop_TC(int u, int o, int i)
{
    int v = SSClipEvent[u][o][i].stop;
    return (isClipSkip() && v > 0) ? v / 2 : v;
}

// Byte 0: M/E-1..P/P in bits 0-3, their Sub regions in bits 4-7; byte 1 User1-8; byte 2
// FXU1-8; byte 3 Dev1-8; byte 4 Dev9-12 in bits 0-3; bytes 5, 6, 7: P-Bus, GPI, MACRO.
int Register_Exist_Effect_AllRegion(int index, uint8_t mask[8])
{
    memset(mask, 0, 8);
    // Rows 0 to 35 map straight to bits: Dev4 is row 27, so byte 3, bit 3, and Dev12 is row 35, so
    // byte 4, bit 3.
    for (int r = 0; r < ROW_PBUS; r++)
        if (RegEffect[r][index].exists)
            mask[r / 8] |= uint8_t(1 << (r % 8));
    // The last three regions get a byte each, as whole flags, because row 36 would otherwise
    // continue in byte 4.
    mask[5] = RegEffect[ROW_PBUS][index].exists ? 1 : 0;
    mask[6] = RegEffect[ROW_GPI][index].exists ? 1 : 0;
    mask[7] = RegEffect[ROW_MACRO][index].exists ? 1 : 0;
    for (int k = 0; k < 8; k++)
        if (mask[k])
            return 1;
    return 0;
}

int Register_Exist_Effect_EX_AllRegion(int index, uint8_t mask[8])
{
    // Keeps the byte places of Register_Exist_Effect_AllRegion but fills only devices and P-Bus,
    // the effect regions whose registers go up to 250. The other bytes are 0.
    memset(mask, 0, 8);
    for (int r = ROW_DEV1; r < ROW_PBUS; r++)
        if (RegEffect[r][index].exists)
            mask[r / 8] |= uint8_t(1 << (r % 8));
    mask[5] = RegEffect[ROW_PBUS][index].exists ? 1 : 0;
    return (mask[3] || mask[4] || mask[5]) ? 1 : 0;
}

int Register_Exist_Eff100_AllRegion(int index, uint8_t mask[7])
{
    // Only byte 0 carries groups; the other six are cleared, so the caller may read all seven.
    memset(mask, 0, 7);
    mask[0] = groupMask(RegEff100, index);
    return mask[0] ? 1 : 0;
}

int Register_Exist_Eff200_AllRegion(int index, uint8_t mask[7])
{
    memset(mask, 0, 7);
    mask[0] = groupMask(RegEff200, index);
    return mask[0] ? 1 : 0;
}

int Register_Exist_Eff300_AllRegion(int index, uint8_t mask[7])
{
    memset(mask, 0, 7);
    mask[0] = groupMask(RegEff300, index);
    return mask[0] ? 1 : 0;
}

void Register_FreeAll()
{
    // Zeroing the entry after freeing its text leaves a null tally, so later lines can fill the
    // tables again and a second call frees nothing twice.
    auto clear = [](RegisterEntry* e, size_t n) {
        for (size_t i = 0; i < n; i++) {
            GDL_Free(e[i].tally);
            memset(&e[i], 0, sizeof e[i]);
        }
    };
    // Each table is walked as one flat run of entries, so the products here must follow the
    // dimensions declared at the top.
    clear(&RegEffect[0][0], 40 * 250);
    clear(&RegEff100[0][0], 4 * 99);
    clear(&RegEff200[0][0], 4 * 99);
    clear(&RegEff300[0][0], 4 * 99);
    clear(&RegSnapshot[0][0], 26 * 99);
    clear(&RegWipeSS[0][0], 8 * 10);
    clear(&RegFXUSS[0][0], 8 * 10);
    clear(&RegKeySS[0][0], 16 * 4);
    clear(&RegShotbox[0][0], 99);
    clear(&RegMacro[0][0], 250);
    // Clip events hold their name inside the entry and own no heap text, so clearing the bytes is
    // enough.
    memset(SSClipEvent, 0, sizeof SSClipEvent);
    s_statusReport = 0;
}
