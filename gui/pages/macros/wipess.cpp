// Snapshot > Wipe Snapshot: the ten wipe snapshot registers of each M/E region, listed with a
// cell for each region that stores them, and locked, copied, moved, swapped, deleted and
// renamed. The FXU snapshot pages (fxuss.cpp) are the same pages on their own registers; the
// rows, cells and detail area of both are here.
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "draw/tdl.h"
#include "pages/macros/snapshot_frame.h"
#include "pages/macros/ss_smalltables.h"
#include "pages/macros/sspages.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"

// Builds the wipe and FXU snapshot families from one template, whose static functions become the
// callbacks in each SsFamily. A split list line goes through decode into a row of the family's own
// tables, which are bound to the list columns; the region cells and the detail area are then
// worked out per register from the regions that store it. The row helpers at the top take any
// family, with its number of registers read from the family itself.
#define ME_ROWS                                                                                    \
    {0x2, 257, "M/E-1", "M/E-1"}, {0x4, 258, "M/E-2", "M/E-2"}, {0x8, 259, "M/E-3", "M/E-3"},      \
        {0x1, 256, "P/P", "P/P"}, {0x400000, 261, "M/E-1 Sub", "M/E-1 Sub"},                        \
        {0x800000, 262, "M/E-2 Sub", "M/E-2 Sub"}, {0x1000000, 263, "M/E-3 Sub", "M/E-3 Sub"},     \
        {0x200000, 260, "P/P Sub", "P/P Sub"}, {0xFFFFFFFFu, -1, "", ""}
// The row order matters: cellOf and the slot table in detail rely on the four main programs at 0
// to 3 and their Subs, in the same order, at 4 to 7. The ninth row only ends the table and is
// outside the region count of 8.
const SsRegionRow WipeSSRegion[9] = {ME_ROWS};
const SsRegionRow FxuSSRegion[9] = {ME_ROWS};
#undef ME_ROWS

SsSmallRow WipeSS1[10], WipeSS2[10], FxuSS1[10], FxuSS2[10];
SsListState WipeSSList, FxuSSList;

// The rows are cleared in place, so their addresses stay the same. With cells 0 only the number,
// name and L/E columns are bound, as the two list pages need.
void ss_small_bind(int list, SsSmallRow* rows, int n, int cells)
{
    LS_SetNData(list, n);
    for (int j = 0; j < n; ++j) {
        SsSmallRow& r = rows[j];
        r = SsSmallRow{};
        LS_SetData(list, 0, j, NumStr((unsigned)j + 1));
        LS_SetData(list, 1, j, r.name);
        LS_SetData(list, 2, j, r.le);
        for (int c = 0; c < cells; ++c)
            LS_SetData(list, 3 + c, j, r.cell[c]);
    }
}

// Reads v[0] to v[2], so the line must have been split into at least three fields. With ten
// registers, "10" fills row 9, while "11" gives -1 and leaves the rows untouched.
int ss_small_setdata(const SsFamily& f, char** v, SsSmallRow* rows)
{
    const int n = ss_number(v[0]);
    if (n < 1 || n > f.regs)
        return -1;
    SsSmallRow& r = rows[n - 1];
    qlx_strncpy(r.name, v[1], sizeof r.name);
    // Only the first letter of the state counts, and any other letter clears the mark left by an
    // earlier line.
    snprintf(r.le, sizeof r.le, "%s", v[2][0] == 'L' ? "L" : v[2][0] == 'E' ? "E" : "");
    return n - 1;
}

namespace {

// The headers of the region cells (MP2WipeSSInfoTbl, MP2FxuSSInfoTbl) and the cell of each
// region in table order: M/E-1 3, M/E-2 5, M/E-3 7, P/P 9, then their Sub programs.
const char* const kCellWord[8] = {"ME1", "Sub", "ME2", "Sub", "ME3", "Sub", "P/P", "Sub"};
// Main programs take the even cells and Subs the odd ones: region 1 gives cell 2 and region 5
// gives cell 3. The result counts from 0, three less than the list column.
int cellOf(int region) { return region >= 0 && region < 8 ? (region < 4 ? 2 * region : 2 * (region - 4) + 1) : -1; }

// Fxu picks the tables and cache calls at compile time. The members are static so that their
// addresses fit the plain function pointers of SsFamily.
template <int Fxu>
struct Small {
    static SsFamily& fam() { return Fxu ? sspages_fxuss() : sspages_wipess(); }
    static SsSmallRow* rows(int list) { return Fxu ? (list == 1 ? FxuSS1 : FxuSS2) : (list == 1 ? WipeSS1 : WipeSS2); }
    static int decode(int list, int, char** v) { return ss_small_setdata(fam(), v, rows(list)); }
    static char* le(int list, int row) { return rows(list)[row].le; }
    static const char* name(int list, int row) { return rows(list)[row].name; }
    static void bindSingle()
    {
        for (int c = 0; c < 8; ++c)
            LS_SetHeadStr(1, 3 + c, kCellWord[c]);
        ss_small_bind(1, rows(1), 10, 8);
    }
    static void bindDual()
    {
        ss_small_bind(1, rows(1), 10, 0);
        ss_small_bind(2, rows(2), 10, 0);
    }
    // Takes the row as the register index and looks at all regions, so one line refreshes the
    // whole row. The 3 is the first cell column and must match ss_small_bind.
    static void cells(int row, bool)
    {
        ss_group_cells(fam(), row, rows(1)[row].cell, 8, cellOf, kCellWord, 8, 3, true);
    }
    static void detail()
    {
        const int j = fam().st->ListSel1;
        ss_detail_base(j, rows(1)[j].name);
        // The inverse of cellOf, giving the region for each slot: slot 3 is region 5. The last
        // argument below, 380, is one step right of 340, so the "S" text of a main program lands
        // in the place of its Sub.
        static const int kRegion[8] = {0, 4, 1, 5, 2, 6, 3, 7};
        ss_detail_me_line(fam(), j, kCellWord, kRegion, 8, 340, 40, 380);
        TDL_UpdateRect(310, 80, 697, 146);
        Detail_Redraw = 0;
    }
    static int paneRow() { return Fxu ? 31 : 30; }
    static char* cached(int region, int j) { return Fxu ? Register_Tally_FXUSS(region, j) : Register_Tally_WipeSS(region, j); }
    static int exist(int region, int j) { return Fxu ? Register_Exist_FXUSS(region, j) : Register_Exist_WipeSS(region, j); }
    static int lock(int region, int j) { return Fxu ? Register_Lock_FXUSS(region, j) : Register_Lock_WipeSS(region, j); }
    // The values are positional and must follow the field order of SsFamily. The closing false and
    // null pointers are the fields for snapshot registers only.
    static SsFamily make()
    {
        return SsFamily{Fxu ? "FXU Snapshot" : "Wipe Snapshot", Fxu ? "Snapshot@FXU Snapshot" : "Snapshot@Wipe Snapshot",
                        Fxu ? "Snapshot@FXU Snapshot@" : "Snapshot@Wipe Snapshot@",
                        Fxu ? "read Snapshot@FXU Snapshot@%s@List" : "read Snapshot@Wipe Snapshot@%s@List",
                        Fxu ? FxuSSRegion : WipeSSRegion, 8, 10, 3, CMD_LINE_SIZE, 3,
                        Fxu ? "Fxu SS Delete" : "Wipe SS Delete", Fxu ? &FxuSSList : &WipeSSList, paneRow, cached,
                        exist, lock, decode, le, name, bindSingle, bindDual, cells, detail, false, nullptr, nullptr,
                        nullptr};
    }
};

SsFamily gWipe = Small<0>::make(), gFxu = Small<1>::make();

}  // namespace

// The page procedure templates take a function returning the family as their argument, so these
// getters hand out the one shared object by reference.
SsFamily& sspages_wipess() { return gWipe; }
SsFamily& sspages_fxuss() { return gFxu; }

SS_SMALL_TABLES(wipess, "Wipe Snapshot");
SS_SMALL_PROCS(wipess, sspages_wipess);

const PageRecord PageRows_SnapshotWipeSS[] = {
    SS_SMALL_ROWS(3, wipess, "Wipe Snapshot", 3, hf_snapshot_wipess),
    PAGE_ROWS_END,
};
