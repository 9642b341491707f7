// Snapshot > Snapshot: the snapshot registers of every region (M/E banks, Sub programs, user
// regions, effects-unit channels, router). The register list lines become display rows (name,
// lock mark, cross-point hold summary, attributes, group cells, clip cell); the Lock, Delete
// and Rename pages act on a block of registers in every selected region, the Copy, Move and
// Swap pages between two compatible regions. Every change is one "put".
#include "pages/macros/snapshot.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "pages/macros/snapshot_frame.h"
#include "pages/macros/ssfamily.h"
#include "pages/macros/sspages.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt_special.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Both macros turn a 1-based number into one mask bit and one button id. USER(3) gives 0x10 << 2 =
// 0x40 and id 274, and FXU(8) gives 0x1000 << 7 = 0x80000 and id 295, so the user bits end at
// 0x800, just below the first FXU bit.
#define USER(n) {0x10u << ((n)-1), 271 + (n), "User" #n, "User " #n}
#define FXU(n) {0x1000u << ((n)-1), 287 + (n), "FXU" #n, "FXU " #n "ch"}
// The position in this table is the region index used throughout: 0 to 3 main M/E with P/P last, 4
// to 7 the Subs in the same order, 8 to 15 user, 16 to 23 FXU, 24 router. snapshot_region_kind,
// configType and snapshot_region_fits work on these positions, so rows can't be reordered or
// inserted without changing them too.
const SsRegionRow SnapshotRegion[SNAPSHOT_REGIONS + 1] = {
    {0x2, 257, "M/E-1", "M/E-1"},
    {0x4, 258, "M/E-2", "M/E-2"},
    {0x8, 259, "M/E-3", "M/E-3"},
    {0x1, 256, "P/P", "P/P"},
    {0x400000, 261, "M/E-1 Sub", "M/E-1 Sub"},
    {0x800000, 262, "M/E-2 Sub", "M/E-2 Sub"},
    {0x1000000, 263, "M/E-3 Sub", "M/E-3 Sub"},
    {0x200000, 260, "P/P Sub", "P/P Sub"},
    USER(1), USER(2), USER(3), USER(4), USER(5), USER(6), USER(7), USER(8),
    FXU(1), FXU(2), FXU(3), FXU(4), FXU(5), FXU(6), FXU(7), FXU(8),
    {0x100000, 352, "RTR", "RTR"},
    {0xFFFFFFFFu, -1, "", ""},
};
#undef USER
#undef FXU

// Snapshot1 backs list 1 of the single and the dual pages, Snapshot2 backs list 2 of the dual
// pages. bindSingle and bindDual clear the rows they bind, so what an earlier page decoded does
// not survive a new binding.
SnapshotRow Snapshot1[SS_REGS], Snapshot2[SS_REGS];
SsListState SnapshotList;
int SnapshotSingleListType = 0;
int SnapshotMP2AutoCorrect = 1;
int Detail_Redraw = 0;

int snapshot_pane_row() { return GL_FxuModel[0] == 5 ? 15 : 27; }

int snapshot_region_kind(int index)
{
    if (index < 0 || index > SS_ROUTER)
        return -1;
    // The ranges follow the order of SnapshotRegion: index 3 (P/P) gives 0, 7 (P/P Sub) gives 1,
    // 15 (User 8) gives 2 and 24 gives 4.
    return index < 4 ? 0 : index < 8 ? 1 : index < 16 ? 2 : index < 24 ? 3 : 4;
}

// ================================================================ hold strings

namespace {

// The region whose hold string is being decoded; -1: the reference region's.
int gHoldRegion = -1;

// The configuration type of the M/E of a main or Sub region (P/P is M/E 0).
int configType(int region) { return isME_ConfigSelectType((region + 1) % 4); }
// While snapshot_setdata decodes a line, the line's own region decides; a decoder called directly
// falls back to the reference region. Index 0 counts as a set region, hence the test for >= 0.
int holdRegion() { return gHoldRegion >= 0 ? gHoldRegion : SnapshotList.Region1; }

// Overwrites every occurrence of the two-character token; true when there was one.
bool take(char* s, const char* token)
{
    // The token is overwritten with underscores, not removed, so the string keeps its length and
    // the search can go on at p + 2. Blanking it also keeps its digit from being found later as a
    // bus number.
    bool found = false;
    for (char* p = strstr(s, token); p; p = strstr(p + 2, token)) {
        p[0] = p[1] = '_';
        found = true;
    }
    return found;
}

// Value of the n hexadecimal digits of text from at (other characters count 0).
uint32_t hexAt(const char* text, size_t at, int n)
{
    // An incomplete group holds nothing.
    if (strlen(text) < at + n)
        return 0;
    // Each digit shifts the value four bits and fills the low nibble, so the first character is
    // the most significant: "1A" gives 1 << 4 | 10 = 26. Eight digits just fill the 32 bits.
    uint32_t v = 0;
    for (int k = 0; k < n; ++k) {
        const char c = text[at + k];
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 0;
        v = v << 4 | (uint32_t)d;
    }
    return v;
}

// The length test comes first, so a string that ends before the position reads as false and
// nothing past its terminator is touched.
bool charIs(const char* text, size_t at, char c) { return strlen(text) > at && text[at] == c; }

}  // namespace

// Flags 0 to 5 are the buses A, B, 1, 2, 3, 4; flag 6 is U1. Flags 7 and 8 are U2 and D2, but with
// configuration type 3 flag 7 is D2 and there are 8 flags. A null string decodes like an empty
// one.
int snapshot_xpthold_me(const char* hold, uint8_t* flags)
{
    memset(flags, 0, 9);
    char s[16];
    qlx_strncpy(s, hold ? hold : "", sizeof s);
    // configType takes (region + 1) % 4, which brings a region back to its M/E number: M/E-1 (0)
    // and M/E-1 Sub (4) both give 1, P/P (3) gives 0.
    const bool type3 = configType(holdRegion()) == 3;
    flags[6] = take(s, "U1");
    if (type3) {
        // The result is dropped on purpose: this layout has no U2 flag, but the token must still
        // be blanked or its 2 would set the flag of bus 2.
        take(s, "U2");
        flags[7] = take(s, "D2");
    } else {
        flags[7] = take(s, "U2");
        flags[8] = take(s, "D2");
    }
    // U3 has no flag here and is blanked just so that its 3 is not taken for bus 3.
    take(s, "U3");
    static const char kBus[] = "AB1234";
    // The single characters are searched after the two-character tokens are gone. With "A1U2D2"
    // and a type other than 3, the string is "A1____" by now, so A and 1 are set here, U2 and D2
    // are already in flags 7 and 8, and bus 2 stays clear.
    for (int k = 0; k < 6; ++k)
        flags[k] = strchr(s, kBus[k]) != nullptr;
    return type3 ? 8 : 9;
}

// The Sub layout has 7 flags whatever the configuration: buses 2, 3 and 4 in flags 0 to 2, U1 to
// U3 in 3 to 5, D2 in 6. As in the main decoder, the tokens have to be taken before the bus digits
// are searched.
int snapshot_xpthold_me_mp2(const char* hold, uint8_t* flags)
{
    memset(flags, 0, 7);
    char s[16];
    qlx_strncpy(s, hold ? hold : "", sizeof s);
    flags[3] = take(s, "U1");
    flags[4] = take(s, "U2");
    flags[5] = take(s, "U3");
    flags[6] = take(s, "D2");
    for (int k = 0; k < 3; ++k)
        flags[k] = strchr(s, '2' + k) != nullptr;
    return 7;
}

// The string is read by position: characters 0 and 1 the FM marks, 2 and 3 the monitor byte, 4 to
// 11 the second aux word, 12 to 19 the first aux word, 20 and 21 the CCR marks. The FM and CCR
// pairs arrive with number 2 first, so the flags swap them. A string cut short leaves the flags of
// its missing groups at 0.
int snapshot_xpthold_user(const char* hold, uint8_t* flags)
{
    memset(flags, 0, 60);
    const char* s = hold ? hold : "";
    flags[0] = charIs(s, 1, '1');  // FM 1
    flags[1] = charIs(s, 0, '1');  // FM 2
    const uint32_t mon = hexAt(s, 2, 2), aux33 = hexAt(s, 4, 8), aux1 = hexAt(s, 12, 8);
    // The lowest bit comes first: a monitor byte of "05" sets bits 0 and 2, which are flags 2 and
    // 4.
    for (int n = 0; n < 8; ++n)
        flags[2 + n] = mon >> n & 1;
    for (int n = 0; n < 32; ++n)
        flags[10 + n] = aux1 >> n & 1;
    // Of the second aux word just the low 16 bits have flags, 42 to 57, which end right before the
    // CCR flags.
    for (int n = 0; n < 16; ++n)
        flags[42 + n] = aux33 >> n & 1;
    flags[58] = charIs(s, 21, '1');  // CCR 1
    flags[59] = charIs(s, 20, '1');  // CCR 2
    return 60;
}

int snapshot_xpthold_fxu(const char* hold, uint8_t* flags)
{
    memset(flags, 0, 4);
    flags[0] = hold && strstr(hold, "Fv") != nullptr;
    return 4;
}

// Two hexadecimal digits per destination hold its 8 levels, and 128 pairs make the 256 digits of a
// full string. The caller must provide all 1024 flags, since they are cleared before decoding.
int snapshot_xpthold_router(const char* hold, uint8_t* flags)
{
    memset(flags, 0, 1024);
    const char* s = hold ? hold : "";
    for (int p = 0; p < 128; ++p) {
        // The order is reversed: pair 0 fills flags 1016 to 1023 and pair 127 fills flags 0 to 7.
        // A last pair of "03" therefore sets flags 0 and 1, levels 1 and 2 of destination 1.
        const int d = 128 - p;  // the first pair is destination 128
        const uint32_t levels = hexAt(s, (size_t)p * 2, 2);
        for (int n = 0; n < 8; ++n)
            flags[(d - 1) * 8 + n] = levels >> n & 1;
    }
    return 1024;
}

// ================================================================ rows

namespace {

// The hold summary of a decoded string (bounded to 23 characters) and its Xpt mark.
void holdSummary(int region, const char* hold, SnapshotRow& r)
{
    // One static buffer, sized for the router, serves every call, so this function must not be
    // entered twice at once. Each decoder clears just its own part; flags beyond counted may be
    // left from an earlier line and must not be read.
    static uint8_t f[1024];
    std::string sum;
    int counted = 0;
    switch (snapshot_region_kind(region)) {
    case 0: {
        snapshot_xpthold_me(hold, f);
        static const char* const kWord[6] = {" A", " B", " 1", " 2", " 3", " 4"};
        for (int k = 0; k < 6; ++k)
            if (f[k])
                sum += kWord[k];
        if (RefSwr_Qlx1444()) {
            sum += f[6] ? " U" : "";
            sum += f[8] ? " D2" : "";
            counted = 9;
        } else if (configType(region) == 3) {
            // Flag 7 means D2 in this layout and U2 in the next. The decoder picked its layout
            // through holdRegion(), so gHoldRegion must be this same region, which
            // snapshot_setdata sees to.
            sum += f[6] ? " U1" : "";
            sum += f[7] ? " D2" : "";
            counted = 8;
        } else {
            sum += f[6] ? " U1" : "";
            sum += f[7] ? " U2" : "";
            sum += f[8] ? " D2" : "";
            counted = 9;
        }
        break;
    }
    case 1: {
        counted = snapshot_xpthold_me_mp2(hold, f);
        static const char* const kWord[7] = {" 2", " 3", " 4", " U1", " U2", " U3", " D2"};
        for (int k = 0; k < 7; ++k)
            if (f[k])
                sum += kWord[k];
        break;
    }
    case 2: {
        counted = snapshot_xpthold_user(hold, f);
        bool aux = false, mon = false;
        // Flags 10 to 57 join both aux words and 2 to 9 are the monitor byte; one set flag in a
        // range is enough for its word.
        for (int k = 10; k < 58; ++k)
            aux = aux || f[k];
        for (int k = 2; k < 10; ++k)
            mon = mon || f[k];
        sum += aux ? " Aux" : "";
        sum += mon ? " Mon" : "";
        sum += f[0] ? " Fm1" : "";
        sum += f[1] ? " Fm2" : "";
        sum += f[58] ? " Ccr1" : "";
        sum += f[59] ? " Ccr2" : "";
        break;
    }
    case 3:
        counted = snapshot_xpthold_fxu(hold, f);
        if (f[0])
            sum = " Fv Fk Bv Bk";
        break;
    case 4: {
        counted = snapshot_xpthold_router(hold, f);
        bool any = false;
        for (int k = 0; k < counted && !any; ++k)
            any = f[k];
        if (any)
            sum = " RTR";
        break;
    }
    default: break;
    }
    qlx_strncpy(r.summary, sum.c_str(), sizeof r.summary);
    int set = 0;
    for (int k = 0; k < counted; ++k)
        set += f[k] != 0;
    // " X" means that all counted flags are set, " x" that some are, and no mark that none is.
    // Testing counted first keeps a region of no known kind, where 0 == 0 would hold, from being
    // marked as full. The mark starts the attribute text afresh, so it has to be written before
    // appendAttr adds letters.
    const char* mark = counted && set == counted ? " X" : set ? " x" : "";
    qlx_strncpy(r.attr, mark, sizeof r.attr);
}

// Fields 5 to 7: empty or "n..." is not set, else its first three characters.
bool attribute(const char* field, char* out)
{
    // Cleared before the tests, so a field that is no longer set also removes the text of an
    // earlier line.
    out[0] = 0;
    if (!field || !field[0] || field[0] == 'n')
        return false;
    qlx_strncpy(out, field, 4);
    return true;
}

void appendAttr(SnapshotRow& r, const char* word)
{
    // The joined text is built in a string of its own because r.attr is both source and
    // destination.
    std::string a = std::string(r.attr) + word;
    qlx_strncpy(r.attr, a.c_str(), sizeof r.attr);
}


}  // namespace

int snapshot_setdata(int region, char** v, SnapshotRow* rows)
{
    // The register number in the line, not the order of arrival, picks the row: 1 goes to row 0
    // and 99 to row 98. Any other number returns before a row is touched.
    const int n = ss_number(v[0]);
    if (n < 1 || n > SS_REGS)
        return -1;
    SnapshotRow& r = rows[n - 1];
    qlx_strncpy(r.name, v[1], sizeof r.name);
    snprintf(r.le, sizeof r.le, "%s", v[2][0] == 'L' ? "L" : v[2][0] == 'E' ? "E" : "");
    qlx_strncpy(r.hold, v[3], sizeof r.hold);
    r.summary[0] = r.attr[0] = 0;
    // Set just around the summary and put back to -1 afterwards; if it stayed set, later direct
    // calls of the main M/E decoder would keep using this line's region instead of the reference
    // region.
    gHoldRegion = region;
    // The whole field: the row keeps 256 characters, the decoders read all they need.
    holdSummary(region, v[3], r);
    gHoldRegion = -1;
    // The letters follow the hold mark in a fixed order: a partly held register with a dissolve
    // and a GPI but no T field ends up with " x D G".
    if (attribute(v[4], r.diss))
        appendAttr(r, " D");
    if (attribute(v[5], r.at))
        appendAttr(r, " T");
    if (attribute(v[6], r.gpi))
        appendAttr(r, " G");
    clip_event_list_dt(n - 1, rows);
    return n - 1;
}

void snapshot_conv_emptychar(int row, SnapshotRow* rows)
{
    if (row >= 0 && row < SS_REGS)
        ss_conv_emptychar(sspages_snapshot(), rows[row].le, row);
}

int snapshot_exist(int row) { return row >= 0 && row < SS_REGS && ss_stored(sspages_snapshot(), row, true) ? 1 : 0; }

uint32_t snapshot_bitmap() { return ss_bitmap(sspages_snapshot()); }

// The reference region decides here, not the region of the decoded line, and nothing but a user
// region can show "On". The cell is emptied first, so a mark left from another region disappears.
void clip_event_list_dt(int row, SnapshotRow* rows)
{
    if (row < 0 || row >= SS_REGS)
        return;
    SnapshotRow& r = rows[row];
    r.clip[0] = 0;
    const int user = SnapshotList.Region1 - 8;
    if (snapshot_region_kind(SnapshotList.Region1) != 2)
        return;
    for (int o = 0; o < 8; ++o)
        if (ClipEvent_Tally_Event(user, o, row)) {
            snprintf(r.clip, sizeof r.clip, "On");
            return;
        }
}

namespace {
// groupOf returns indexes into this table, and bindSingle uses the same words as column headings,
// so order and count must stay in step with both.
const char* const SSRegionheaderTbl[4] = {"M/E", "USR", "FXU", "RTR"};

// Works on button ids, not on region indexes. Main and Sub regions share group 0 because their ids
// run on from 256 to 263; the id -1 that ends the table gives -1.
int groupOf(int id)
{
    if (id >= 256 && id <= 263)
        return 0;
    if (id >= 272 && id <= 279)
        return 1;
    if (id >= 288 && id <= 295)
        return 2;
    return id == 352 ? 3 : -1;
}
}  // namespace

namespace {
int groupOfRegion(int i) { return groupOf(SnapshotRegion[i].id); }
}  // namespace

void snapshot_region_Info_set(int row)
{
    if (row < 0 || row >= SS_REGS)
        return;
    ss_group_cells(sspages_snapshot(), row, Snapshot1[row].group, 7, groupOfRegion, SSRegionheaderTbl, 4, 4,
                   SnapshotSingleListType == 1);
}

// ================================================================ the family

namespace {

int decode(int list, int region, char** v) { return snapshot_setdata(region, v, list == 1 ? Snapshot1 : Snapshot2); }
char* leOf(int list, int row) { return (list == 1 ? Snapshot1 : Snapshot2)[row].le; }
const char* nameOf(int list, int row) { return (list == 1 ? Snapshot1 : Snapshot2)[row].name; }

// One list has two layouts, chosen by SnapshotSingleListType, which must be set before this runs.
// Type 1 shows the dissolve and seven group cells in columns 3 to 10; otherwise columns 3 to 7
// show hold summary, dissolve, T, GPI and clip.
void bindSingle()
{
    if (SnapshotSingleListType == 1)
        for (int g = 0; g < 4; ++g)
            LS_SetHeadStr(1, 4 + g, SSRegionheaderTbl[g]);
    LS_SetNData(1, SS_REGS);
    for (int j = 0; j < SS_REGS; ++j) {
        SnapshotRow& r = Snapshot1[j];
        // Rows start out empty and fill as lines are decoded, so no register of a previous region
        // shows in between.
        r = SnapshotRow{};
        LS_SetData(1, 0, j, NumStr((unsigned)j + 1));
        LS_SetData(1, 1, j, r.name);
        LS_SetData(1, 2, j, r.le);
        if (SnapshotSingleListType == 1) {
            LS_SetData(1, 3, j, r.diss);
            for (int g = 0; g < 7; ++g)
                LS_SetData(1, 4 + g, j, r.group[g]);
        } else {
            LS_SetData(1, 3, j, r.summary);
            LS_SetData(1, 4, j, r.diss);
            LS_SetData(1, 5, j, r.at);
            LS_SetData(1, 6, j, r.gpi);
            LS_SetData(1, 7, j, r.clip);
        }
    }
}

void bindDual()
{
    for (int list = 1; list <= 2; ++list) {
        SnapshotRow* rows = list == 1 ? Snapshot1 : Snapshot2;
        LS_SetNData(list, SS_REGS);
        for (int j = 0; j < SS_REGS; ++j) {
            rows[j] = SnapshotRow{};
            LS_SetData(list, 0, j, NumStr((unsigned)j + 1));
            LS_SetData(list, 1, j, rows[j].name);
            LS_SetData(list, 2, j, rows[j].le);
            LS_SetData(list, 3, j, rows[j].attr);
        }
    }
}

void rowExtra(int row, bool stored)
{
    // A register that is not stored loses its clip mark without asking for the clip events, but
    // its group cells are worked out either way.
    if (stored)
        clip_event_list_dt(row, Snapshot1);
    else
        Snapshot1[row].clip[0] = 0;
    snapshot_region_Info_set(row);
}

void detail() { snapshot_detail_draw(SnapshotList.ListSel1, Snapshot1[SnapshotList.ListSel1].name, false); }

void dualDefault(SsFamily&)
{
    // With SYS_MySwrMax below 1, regions 0 to 15 (M/E, Sub and user) are replaced by 16, the first
    // effects-unit channel. Both sides move together, so the pair still fits; regions from 16 up
    // are kept.
    if (SYS_MySwrMax < 1 && SnapshotList.Region1 <= 15)
        SnapshotList.Region1 = SnapshotList.Region2 = 16;
}

bool xptHoldPage() { return GL_NowPage == 0x63210001 || GL_NowPage == 0x63210101; }

}  // namespace

// Whether the other region may stay with the chosen one: M/E and Sub regions among themselves,
// a user region or the router alone, effects-unit channels within their half (within their
// pair in dual-processor dual link).
bool snapshot_region_fits(int chosen, int other)
{
    auto in = [](int v, int a, int b) { return v >= a && v <= b; };
    if (in(chosen, 0, 7))
        return in(other, 0, 7);
    if (in(chosen, 16, 23)) {
        // FXU 1 to 4 and FXU 5 to 8 are the halves. FXU 2 (17) and FXU 3 (18) share a half and
        // normally fit, but in dual-processor dual link their pairs differ, (17 - 16) / 2 = 0
        // against (18 - 16) / 2 = 1, and they are refused.
        const int half = chosen < 20 ? 16 : 20;
        if (!in(other, half, half + 3))
            return false;
        return !isDualProc_DualLink() || (other - 16) / 2 == (chosen - 16) / 2;
    }
    return other == chosen;
}

// The region just chosen wins and the other one gives way by becoming equal to it, which fits in
// all cases. With Region2 at 3, choosing user region 9 as Region1 moves Region2 to 9 as well.
void snapshot_region2_check()
{
    if (!snapshot_region_fits(SnapshotList.Region1, SnapshotList.Region2))
        SnapshotList.Region2 = SnapshotList.Region1;
}

void snapshot_region1_check()
{
    if (!snapshot_region_fits(SnapshotList.Region2, SnapshotList.Region1))
        SnapshotList.Region1 = SnapshotList.Region2;
}

namespace {
void compat(SsFamily&, int chosen)
{
    // chosen is the side the operator changed, so the correction must go to the opposite side;
    // otherwise the new choice would be undone.
    if (chosen == 1)
        snapshot_region2_check();
    else
        snapshot_region1_check();
}

char* cachedLine(int region, int j) { return Register_Tally_Snapshot(region, j); }

// The initialisers are positional and must follow the member order of SsFamily. The functions
// listed here are the hooks through which the shared ss_ code reaches the rows of this family.
SsFamily gFamily = {
    "Snapshot", "Snapshot@Snapshot", "Snapshot@Snapshot@Attribute@", "read Snapshot@Snapshot@Attribute@%s@List",
    SnapshotRegion, SNAPSHOT_REGIONS, SS_REGS, 7, CMD_LINE_SIZE, 2, "Snapshot Delete", &SnapshotList,
    snapshot_pane_row, cachedLine, Register_Exist_Snapshot, Register_Lock_Snapshot, decode, leOf, nameOf,
    bindSingle, bindDual, rowExtra, detail, true, dualDefault, compat, xptHoldPage,
};
}  // namespace

// The functions further up use this accessor because gFamily is defined below them.
SsFamily& sspages_snapshot() { return gFamily; }

// ================================================================ tables

#define OP_RECT BT_RECT(112, 448, 196, 513)
#define REGION_RECT BT_RECT(100, 85, 200, 130)
#define TAB_FNS bt_sel_tab, bt_drw_tab, bt_tly_tab
// The page word becomes part of the button paths, so it has to be a string literal: "Lock" yields
// LOCAL@Snapshot@Lock@Region#* and LOCAL@Snapshot@Lock@Lock#*.
#define SINGLE(page, type, caption)                                                            \
    {                                                                                          \
        BT_BUTTON(1, "", nullptr, BTT_TAB, REGION_RECT, "LOCAL@Snapshot@" page "@Region#*"),   \
            BT_BUTTON(49, caption, nullptr, type, OP_RECT, "LOCAL@Snapshot@" page "@" page "#*"), \
            BT_END,                                                                            \
    }
ButtonDef bt_snapshot_snapshot_lock[] = SINGLE("Lock", BTT_TOGGLE, "Lock");
ButtonDef bt_snapshot_snapshot_delete[] = SINGLE("Delete", BTT_EXECUTE, "Delete");
ButtonDef bt_snapshot_snapshot_rename[] = SINGLE("Rename", BTT_KEYBOARD, "Rename");
#undef SINGLE
// The region tabs 1 and 2 stand at x 100 and 420, the same as the two lists of the dual pages, so
// each tab sits above its own list.
#define DUAL_BUTTONS(page)                                                                                   \
    BT_ROW(1, "", nullptr, BTT_TAB, REGION_RECT, TAB_FNS, 0, 0, "LOCAL@Snapshot@" page "@Region 1#*"),        \
        BT_ROW(2, "", nullptr, BTT_TAB, BT_RECT(420, 85, 520, 130), TAB_FNS, 0, 0,                           \
               "LOCAL@Snapshot@" page "@Region 2#*"),                                                        \
        BT_BUTTON(49, page, nullptr, BTT_EXECUTE, OP_RECT, "LOCAL@Snapshot@" page "@" page "#*"),            \
        BT_BUTTON(50, "W/o Name", nullptr, BTT_TOGGLE, BT_RECT(210, 448, 294, 513),                         \
                  "LOCAL@Snapshot@" page "@W/o Name#*")
// Id 52 is the one snapshot_sub_region_check enables and disables.
#define MP2(page)                                                                                            \
    BT_BUTTON(52, "MP2 Auto\nCorrect", nullptr, BTT_TOGGLE, BT_RECT(406, 448, 490, 513),                     \
              "LOCAL@Snapshot@" page "@MP2 Auto Correct#*")
ButtonDef bt_snapshot_snapshot_copy[] = {DUAL_BUTTONS("Copy"), BT_END};
ButtonDef bt_snapshot_snapshot_copy1[] = {DUAL_BUTTONS("Copy"), MP2("Copy"), BT_END};
ButtonDef bt_snapshot_snapshot_move[] = {DUAL_BUTTONS("Move"), BT_END};
ButtonDef bt_snapshot_snapshot_move1[] = {DUAL_BUTTONS("Move"), MP2("Move"), BT_END};
ButtonDef bt_snapshot_snapshot_swap[] = {DUAL_BUTTONS("Swap"), BT_END};
ButtonDef bt_snapshot_snapshot_swap1[] = {DUAL_BUTTONS("Swap"), MP2("Swap"), BT_END};
#undef DUAL_BUTTONS
#undef MP2
#undef OP_RECT
#undef REGION_RECT
#undef TAB_FNS

#define K(n) "Panel@Common@Knob" #n
KnobDef nb_snapshot_snapshot_lock[] = {
    NB_ROW(1, "Register", NBF_INT, 1, 99, K(0), 7), NB_ROW(2, "Num", NBF_INT, 1, 99, K(1), 7), NB_END};
KnobDef nb_snapshot_snapshot_delete[] = {
    NB_ROW(1, "Register", NBF_INT, 1, 99, K(0), 7), NB_ROW(2, "Num", NBF_INT, 1, 99, K(1), 7), NB_END};
KnobDef nb_snapshot_snapshot_rename[] = {NB_ROW(1, "Register", NBF_INT, 1, 99, K(0), 7), NB_END};
// Num is the third knob here, unlike on the single pages, because both sides need a register knob;
// the one count serves both lists.
#define DUAL_KNOBS(a, b)                                                                         \
    {                                                                                            \
        NB_ROW(1, a, NBF_INT, 1, 99, K(0), 7), NB_ROW(2, b, NBF_INT, 1, 99, K(1), 7),            \
            NB_ROW(3, "Num", NBF_INT, 1, 99, K(2), 7), NB_END                                    \
    }
KnobDef nb_snapshot_snapshot_copy[] = DUAL_KNOBS("From Reg", "To Reg");
KnobDef nb_snapshot_snapshot_move[] = DUAL_KNOBS("From Reg", "To Reg");
KnobDef nb_snapshot_snapshot_swap[] = DUAL_KNOBS("Left Reg", "Right Reg");
#undef DUAL_KNOBS
#undef K

// Eleven columns are what the group layout needs: four fixed ones and seven group cells. Their
// headings are blank here, and bindSingle fills in the first four.
#define SINGLE_LIST(single, report, block)                                                         \
    LS_ROW(1, 11, 11, 100, 150, LS_COLS("No", "Name", "L/E", "Eff Diss", "", "", "", "", "", "", ""), \
           LS_COLS(35, 115, 40, 80, 40, 40, 40, 40, 40, 40, 40), LS_COLS(1, 1, 1, 1, 999), 0, single,  \
           report, 150, 418, block)
ListDef ls_snapshot_snapshot_single[] = {SINGLE_LIST(0, 1, 1), LS_END};
ListDef ls_snapshot_snapshot_rename[] = {SINGLE_LIST(1, 0, 0), LS_END};
#undef SINGLE_LIST
#define DUAL_LIST(id, x)                                                                                    \
    LS_ROW(id, 4, 11, x, 130, LS_COLS("No", "Name", "L/E", "Attribute"), LS_COLS(35, 105, 30, 60),         \
           LS_COLS(1, 1, 1, 999), 0, 0, 1, 130, 396, 1)
ListDef ls_snapshot_snapshot_dual[] = {DUAL_LIST(1, 100), DUAL_LIST(2, 420), LS_END};
#undef DUAL_LIST

// ================================================================ pages

namespace {

// Enabled only between exactly one Sub region and a region that is not one.
void snapshot_sub_region_check()
{
    const bool a = snapshot_region_kind(SnapshotList.Region1) == 1;
    const bool b = snapshot_region_kind(SnapshotList.Region2) == 1;
    // The argument is the disable flag, so 0 enables. M/E-1 with M/E-1 Sub enables the button; two
    // Subs, or two regions that are not Subs, disable it.
    BT_SetDisable(52, a != b ? 0 : 1);
}

const char kMP2[] = "Snapshot@Snapshot@MP2 Auto Correct";

template <int Op>
int singleCreate(int on)
{
    // Has to come before the shared create step, since the binding reads the type to choose its
    // columns. Leaving the page does not set it back.
    if (on)
        SnapshotSingleListType = 1;
    return ss_single_create(gFamily, Op, on);
}

template <int Op>
int singleProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    ss_single_proc(gFamily, Op, type, ax, bx);
    return 0;
}

// These tables are the plain ones plus the MP2 button. The page table names the plain ones, and
// dualCreate puts these in their place.
ButtonDef* mp2Buttons(int op)
{
    return op == SSOP_COPY ? bt_snapshot_snapshot_copy1 : op == SSOP_MOVE ? bt_snapshot_snapshot_move1 : bt_snapshot_snapshot_swap1;
}

template <int Op>
int dualCreate(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kMP2);
        return 0;
    }
    BT_Create(mp2Buttons(Op), 0);
    Net_SendCommandFormat("add %s", kMP2);
    ss_dual_create(gFamily, Op, on);
    // Comes last because button 52 must exist by then and the regions must be those left by the
    // shared setup.
    snapshot_sub_region_check();
    return 0;
}

template <int Op>
int dualProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    char lamp[64];
    snprintf(lamp, sizeof lamp, "LOCAL@Snapshot@%s@MP2 Auto Correct", RegOp_Word(Op));
    // The tally is what sets the lamp. A value starting with 't' means on, and a null value is
    // ruled out before its first character is read.
    if (type == MSG_TALLY && bx && IsPath(ax, kMP2)) {
        SnapshotMP2AutoCorrect = ((const char*)bx)[0] == 't' ? 1 : 0;
        SendDummyTally(lamp, Bool(SnapshotMP2AutoCorrect));
        return 0;
    }
    if (type == LMSG_BTNSEL && ss_is(gFamily, ax, RegOp_Word(Op), "MP2 Auto Correct")) {
        // The state flips at once and the new value is sent, but the lamp is left to the tally
        // branch above.
        SnapshotMP2AutoCorrect = !SnapshotMP2AutoCorrect;
        Net_SendCommandFormat("put %s#%s", kMP2, Bool(SnapshotMP2AutoCorrect));
        return 0;
    }
    // The shared handler runs first, as these messages can change a region; the check after it
    // then sees the new pair.
    ss_dual_proc(gFamily, Op, type, ax, bx);
    if (type == LMSG_LISTSEL || type == LMSG_KNOBVAR || type == LMSG_PANEQUIT)
        snapshot_sub_region_check();
    return 0;
}

}  // namespace

ProcDef pc_snapshot_snapshot_lock = {singleProc<SSOP_LOCK>, singleCreate<SSOP_LOCK>};
ProcDef pc_snapshot_snapshot_delete = {singleProc<SSOP_DELETE>, singleCreate<SSOP_DELETE>};
ProcDef pc_snapshot_snapshot_rename = {singleProc<SSOP_RENAME>, singleCreate<SSOP_RENAME>};
ProcDef pc_snapshot_snapshot_copy = {dualProc<SSOP_COPY>, dualCreate<SSOP_COPY>};
ProcDef pc_snapshot_snapshot_move = {dualProc<SSOP_MOVE>, dualCreate<SSOP_MOVE>};
ProcDef pc_snapshot_snapshot_swap = {dualProc<SSOP_SWAP>, dualCreate<SSOP_SWAP>};

void Snapshot_ResetState()
{
    // The fifth value, ListNum, starts at 1, so one register is selected; the regions, rows, pane
    // ids and W/o Name start at 0.
    SnapshotList = SsListState{0, 0, 0, 0, 1, 0, 0, 0};
    WipeSSList = FxuSSList = KeySSList = SnapshotList;
    SnapshotSingleListType = 0;
    SnapshotMP2AutoCorrect = 1;
    Detail_Redraw = 0;
    SSAttri_Knob = SSAttri_TempDur = -1;
    KeySSXpt = KeySSModifier = KeySSTransition = 0;
    for (int j = 0; j < SS_REGS; ++j)
        Snapshot1[j] = Snapshot2[j] = SnapshotRow{};
    sspages_reset_rows();
}

namespace {
struct StartState {
    // Runs during static initialisation, so the count of 1 is in place before a page opens.
    // Whatever the reset calls must therefore not depend on objects of other files that are built
    // at run time.
    StartState() { Snapshot_ResetState(); }
} gStart;
}  // namespace

#define SS(id, tab, name, ls, bt, nb, pc)                                                            \
    PAGE_LIST_ROW(id, PAGE_NAMES("Snapshot", "Snapshot", name), \
        PAGE_MAIN_FRAME(vf_snapshot, 2, hf_snapshot_snapshot, tab), ls, bt, nb, pc)
const PageRecord PageRows_Snapshot[] = {
    SS(0x63210000, 1, "Attribute", ls_snapshot_snapshot_attribute, bt_snapshot_snapshot_attribute,
       nb_snapshot_snapshot_attribute_normal, pc_snapshot_snapshot_attribute),
    SS(0x63220000, 2, "Lock", ls_snapshot_snapshot_single, bt_snapshot_snapshot_lock, nb_snapshot_snapshot_lock,
       pc_snapshot_snapshot_lock),
    SS(0x63230000, 3, "Copy", ls_snapshot_snapshot_dual, bt_snapshot_snapshot_copy, nb_snapshot_snapshot_copy,
       pc_snapshot_snapshot_copy),
    SS(0x63240000, 4, "Move", ls_snapshot_snapshot_dual, bt_snapshot_snapshot_move, nb_snapshot_snapshot_move,
       pc_snapshot_snapshot_move),
    SS(0x63250000, 5, "Swap", ls_snapshot_snapshot_dual, bt_snapshot_snapshot_swap, nb_snapshot_snapshot_swap,
       pc_snapshot_snapshot_swap),
    SS(0x63260000, 6, "Delete", ls_snapshot_snapshot_single, bt_snapshot_snapshot_delete,
       nb_snapshot_snapshot_delete, pc_snapshot_snapshot_delete),
    SS(0x63270000, 7, "Rename", ls_snapshot_snapshot_rename, bt_snapshot_snapshot_rename,
       nb_snapshot_snapshot_rename, pc_snapshot_snapshot_rename),
    PAGE_ROWS_END,
};
#undef SS

void snapshot_detail_draw(int j, const char* name, bool allRegions)
{
    const SsFamily& f = sspages_snapshot();
    // A file-independent switch read by the drawing helpers; it is set for the calls below and
    // cleared after them, so a later drawing does not inherit it.
    SsDetailAllRegions = allRegions ? 1 : 0;
    ss_detail_base(j, name);
    static const char* const MP2SSInfoTbl[9] = {"ME1", "Sub", "ME2", "Sub", "ME3", "Sub", "P/P", "Sub", "RTR"};
    // Parallel to the captions above: each main region is followed by its Sub, hence 0, 4, 1, 5
    // and so on, with the router last. A change in one table needs the same change in the other.
    static const int kRegion[9] = {0, 4, 1, 5, 2, 6, 3, 7, SS_ROUTER};
    ss_detail_me_line(f, j, MP2SSInfoTbl, kRegion, 9, 330, 36, 356);
    ss_detail_numbers(f, j, 8, 8, 360, 15, 118, "USR", 330);
    ss_detail_numbers(f, j, 16, 8, 530, 15, 118, "FXU", 500, "ch", 645);
    SsDetailAllRegions = 0;
    TDL_UpdateRect(310, 80, 697, 146);
    Detail_Redraw = 0;
}
