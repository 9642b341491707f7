/*
 * Holds the crosspoint tables in memory and fills them from comma-separated tally values. Each
 * table tally splits a copy of its value, checks the field count and the numbers, and only then
 * writes the entry, so a refused value leaves the tables as they were. The returned index tells
 * the caller which entry to redraw. Xpt_RowStatus and Xpt_PairMarked derive display states from
 * the same globals, so Xpt_SetShiftBtn and the tallies have to come before them for a current
 * result.
 */
#include "pages/setupkit/xptmodel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/netlink.h"

XptSourceEntry XptSource[XPT_ENTRIES];
XptAssignEntry XptAssign[XPT_ENTRIES];
SubXptAssignEntry SubXptAssign[XPT_SUBTABLES][XPT_ENTRIES];

// Runs parallel to SignalSrcParts: Xpt_OutputAssignTally finds the received word here and takes
// the text to show from the same index there, so both tables have to keep one order.
const char OutputSignal[XPT_OUTPUTSIGNALS][12] = {"PGM1", "PGM2", "PGM3", "PGM4", "PVW", "PVW2",
                                                  "PVW3", "PVW4", "CLEAN", "SUB CLEAN", "K-PVW1", "K-PVW2"};
const char SignalSrcParts[XPT_OUTPUTSIGNALS][12] = {"PGM1", "PGM2", "PGM3", "PGM4", "PVW", "PVW2",
                                                    "PVW3", "PVW4", "Clean", "Sub Clean", "K-PVW1", "K-PVW2"};

int XptAssignMenu = 0;
int Shift_Btn = 24;
int XptShiftMode_XptShiftMode = 255;
// Until a tally arrives, -1 differs from 255 and so counts as side flags off in Xpt_RowStatus.
int SideFlagsAssign_SideFlagsAssign = -1;
int SubXptTableNo = 1;
int SubXptAssignSelect = 0;
int XptAssignSelect = 1;
int XptAssignSet = 0;
int XptSourceSelect = 1;

const char XptSourceCmd[] = "Engineering Setup@Panel@Xpt Assign@Source@List";
const char XptAssignCmd[] = "Engineering Setup@Panel@Xpt Assign@Assign";
const char XptShiftModeCmd[] = "Engineering Setup@Panel@Xpt Assign@Xpt Shift Mode";
const char DisplayShiftModeCmd[] = "Engineering Setup@Panel@Xpt Assign@Display Shift Mode";
const char XptOutputAssignCmd[] = "Engineering Setup@Switcher@Config@M/E Output Assign@List";
const char XptSideFlagsCmd[] = "Engineering Setup@Panel@Xpt Assign@Side Flags Button Assign";
const char XptButtonNoCmd[] = "Engineering Setup@Panel@Xpt Assign@Button No";
// Empty until Xpt_BuildSubCmds runs, and overwritten by its next call.
char SubAssignCmd[1024], SubInhibitCmd[1024], SubAssignInhibitCmd[1024], SubAssignInsertCmd[1024],
    SubAssignDeleteCmd[1024];
char TableName[16];
int Sub_Default_PaneID = 0;

namespace {

template <size_t N>
void put(char (&dst)[N], const char* src, size_t most = N - 1)
{
    // Zeroing first and copying at most N - 1 characters keeps the text terminated, even where
    // strncpy stops at its limit. A null source gives an empty text.
    memset(dst, 0, N);
    strncpy(dst, src ? src : "", most < N - 1 ? most : N - 1);
}

// The value's comma fields into parts (a copy in buf); the count as SplitVars gives it.
int fields(const char* value, char* buf, size_t size, char** parts, int max)
{
    // No caller accepts -1 as a field count, so a null value is refused by the same test as a
    // wrong count. Callers offer one place more than they need, so that a line with an extra field
    // can be told apart.
    if (!value)
        return -1;
    snprintf(buf, size, "%s", value);
    return SplitVars(buf, parts, max);
}

int number(const char* text, int lo, int hi) { return Xpt_Number(text, lo, hi); }

}  // namespace

int Xpt_Number(const char* text, int lo, int hi)
{
    if (!text)
        return -1;
    char* end = nullptr;
    long v = strtol(text, &end, 10);
    // The pointer test refuses trailing characters, as in "12x", and text without digits. The
    // range is checked on the long, before the cast, so an overflowing number is refused too. As
    // -1 means failure, lo should not be negative.
    if (!text[0] || end == text || *end || v < lo || v > hi)
        return -1;
    return (int)v;
}

int Xpt_ShiftFields(const char* value, const char* table, char* mode, size_t size)
{
    char buf[64];
    char* f[3];
    if (fields(value, buf, sizeof buf, f, 3) != 2 || strcmp(f[0], table) != 0)
        return 0;
    snprintf(mode, size, "%s", f[1]);
    return 1;
}

void Xpt_SideFlagsTally(const char* value)
{
    // Text that does not start with a number gives 0, which counts as off; a null value keeps the
    // last state.
    if (value)
        SideFlagsAssign_SideFlagsAssign = atoi(value);
}

void Xpt_PutShiftMode(const char* cmd, const char* table, const char* mode)
{
    // For table "Main" and mode "Off" the command ends in "#Main,Off", the same two fields that
    // Xpt_ShiftFields reads back.
    if (mode)
        Net_SendCommandFormat("put %s#%s,%s", cmd, table, mode);
}

int Xpt_InhibitTally(const char* value)
{
    char buf[64];
    char* f[3];
    if (fields(value, buf, sizeof buf, f, 3) != 2)
        return -1;
    const int p = number(f[0], 1, 128);
    if (p < 0)
        return -1;
    XptAssign[p].inhibit = strcmp(f[1], "true") == 0 ? 1 : 0;
    return p;
}

int Xpt_SetShiftBtn()
{
    if (GL_XptButtonCount != 0)
        Shift_Btn = GL_XptButtonCount;
    else if (SYS_RefPnlType == 4 || SYS_RefPnlType == 8 || SYS_RefPnlType == 16 || SYS_RefPnlType == 32)
        Shift_Btn = 12;
    else
        Shift_Btn = 24;
    return Shift_Btn;
}

int Xpt_RowStatus(int n, bool bad)
{
    // Each of the two states that is on shortens the panel row by one button. With u buttons left,
    // the second layer runs from u + 1 to 2u. For Shift_Btn 24 that is 25 to 48 with both off, 24
    // to 46 with one on and 23 to 44 with both on.
    const int s = Shift_Btn;
    const bool side = SideFlagsAssign_SideFlagsAssign == 255, shift = XptShiftMode_XptShiftMode == 255;
    int lo = s, hi = 2 * s - 2;
    if (side && shift) {
        lo = s - 1;
        hi = 2 * s - 4;
    } else if (!side && !shift) {
        lo = s + 1;
        hi = 2 * s;
    }
    // The two parts add up, so a bad number on the second layer gives 5.
    return (bad ? 1 : 0) + (n >= lo && n <= hi ? 4 : 0);
}

bool Xpt_PairMarked(int pair)
{
    if (pair < 1 || pair > 128)
        return false;
    const XptAssignEntry& a = XptAssign[pair];
    // Source 0 stands for none, so the range test keeps entry 0 from marking a pair.
    auto marked = [](int s) { return s >= 1 && s <= 128 && XptSource[s].outputMark != 0; };
    return marked(a.video) || marked(a.key);
}

void Xpt_BuildSubCmds(int t)
{
    // The table number is baked into the texts, so this has to run again whenever another sub
    // table is shown.
    snprintf(SubAssignCmd, sizeof SubAssignCmd, "Engineering Setup@Panel@Xpt Assign@Table%d Button Assign@Assign", t);
    snprintf(SubInhibitCmd, sizeof SubInhibitCmd, "Engineering Setup@Panel@Xpt Assign@Table%d Button Assign@Inhibit",
             t);
    snprintf(SubAssignInhibitCmd, sizeof SubAssignInhibitCmd,
             "Engineering Setup@Panel@Xpt Assign@Table%d Button Assign@Assign/Inhibit", t);
    snprintf(SubAssignInsertCmd, sizeof SubAssignInsertCmd, "Engineering Setup@Panel@Xpt Assign@Insert@Table%d@Assign",
             t);
    snprintf(SubAssignDeleteCmd, sizeof SubAssignDeleteCmd, "Engineering Setup@Panel@Xpt Assign@Delete@Table%d@Assign",
             t);
    snprintf(TableName, sizeof TableName, "Table%d", t);
}

int Xpt_SourceTally(const char* value, int minSource, bool keepColour)
{
    char buf[256];
    char* f[5];
    if (fields(value, buf, sizeof buf, f, 5) != 4)
        return -1;
    const int n = number(f[0], minSource, 128);
    if (n < 0)
        return -1;
    XptSourceEntry& e = XptSource[n];
    put(e.number, f[0], 3);
    put(e.source, f[1], 31);
    put(e.name, f[2], 16);
    // Without keepColour the earlier colour stays in the entry. outputMark is not touched here
    // either; Xpt_OutputAssignTally sets it.
    if (keepColour)
        put(e.colour, f[3], 15);
    return n;
}

int Xpt_AssignTally(const char* value)
{
    char buf[64];
    char* f[4];
    if (fields(value, buf, sizeof buf, f, 4) != 3)
        return -1;
    // All three numbers are checked before the first write, so "5,12,200" leaves pair 5 unchanged,
    // while "5,12,0" gives it video 12 and no key.
    const int p = number(f[0], 1, 128), v = number(f[1], 0, 128), k = number(f[2], 0, 128);
    if (p < 0 || v < 0 || k < 0)
        return -1;
    XptAssignEntry& a = XptAssign[p];
    a.video = v;
    a.key = k;
    put(a.videoText, f[1], 3);
    put(a.keyText, f[2], 3);
    return p;
}

int Xpt_OutputAssignTally(const char* value)
{
    char buf[256];
    char* f[8];
    if (fields(value, buf, sizeof buf, f, 8) != 7)
        return -1;
    static const char* const kBuses[4] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};
    // First source number of each bus, in the order of kBuses. Six outputs follow from it: P/P
    // fills 121 to 126, M/E-1 fills 97 to 102.
    static const int kBase[4] = {121, 97, 105, 113};
    int bus = 0;
    while (bus < 4 && strcmp(f[0], kBuses[bus]) != 0)
        ++bus;
    if (bus == 4)
        return -1;
    for (int k = 1; k <= 6; ++k) {
        XptSourceEntry& e = XptSource[kBase[bus] + k - 1];
        int j = 0;
        while (j < XPT_OUTPUTSIGNALS && strcmp(OutputSignal[j], f[k]) != 0)
            ++j;
        char text[48];
        // A known signal gives a text such as "M/E-1 PGM1" and clears the mark. An unknown word in
        // the third output field gives "M/E-1 Out 3" and sets it, which Xpt_PairMarked then
        // reports for pairs using that source.
        if (j < XPT_OUTPUTSIGNALS) {
            // Index 4 is plain "PVW"; it is shown as "PVW1" when isMP2SettingME holds for the bus.
            const char* part = j == 4 && isMP2SettingME(bus) ? "PVW1" : SignalSrcParts[j];
            snprintf(text, sizeof text, "%s %s", kBuses[bus], part);
            e.outputMark = 0;
        } else {
            snprintf(text, sizeof text, "%s Out %d", kBuses[bus], k);
            e.outputMark = 1;
        }
        put(e.source, text, 31);
    }
    return bus;
}

int Xpt_SubTableTally(int t, const char* value)
{
    if (t < 1 || t > XPT_SUBTABLES)
        return -1;
    char buf[64];
    char* f[4];
    if (fields(value, buf, sizeof buf, f, 4) != 3)
        return -1;
    const int b = number(f[0], 1, 128), p = number(f[1], 1, 128);
    if (b < 0 || p < 0)
        return -1;
    // Tables count from 1 on the wire and from 0 in the array, while buttons keep their number as
    // index. Unlike the main table's sources, the pair may not be 0.
    SubXptAssignEntry& e = SubXptAssign[t - 1][b];
    e.pair = p;
    // The texts are written from the parsed numbers, so "007" is kept as "7".
    snprintf(e.pairText, sizeof e.pairText, "%d", p);
    snprintf(e.buttonText, sizeof e.buttonText, "%d", b);
    e.inhibit = strcmp(f[2], "true") == 0 ? 1 : 0;
    return b;
}
