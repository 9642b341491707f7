// PageTable: every page of the menu program, assembled from the page groups' rows.
#include "tables/pagetable.h"

#include <algorithm>
#include <vector>

#include "tables/pagegroups.h"
#include "widgets/rows.h"

// Empty until init assembles it, so nothing can be found before.
PageRecord PageTable[PAGE_TABLE_ROWS + 1] = {PAGE_ROWS_END};

const PageId PageTable_NotYetBuilt[] = {
    0x61130000,  // the Key Frame tabs
    0x61140000,
    0x61150000,
    0x61170000,
    // Named by the M/E key pages: Signal Select and key priority, and the Misc tabs of every
    // bank.
    0x11110003,
    0x11730000,
    0x11710000,
    0x12710000,
    0x13710000,
    0x14710000,
    // The colour correctors' Copy/Swap tabs.
    0x24310000,
    0x24510000,
    // The M/E Misc tabs other than Key Assign, and those of the Sub programs.
    0x11720000,
    0x11740000,
    0x11760000,
    0x11770000,
    0x15710000,
    0x15760000,
    0x15770000,
    // The PGM Config set-up page Key Assign's lock names.
    0x73310002,
    // The Snapshot menu's master snapshot, Xpt Hold, clip event and status pages.
    0x63110000,
    0x63210001,
    0x63210101,
    0x63210002,
    0x63000000,
    // The Macro menu's other left tabs and the File menu's Menu Macro pages.
    0x54120000,
    0x54210000,
    0x54410000,
    0x71440000,
    0x71440001,
    // The File menu's Frame Memory, All and Configure pages.
    0x71510000,
    0x71520000,
    0x71530000,
    0x71610000,
    0x71720000,
    0x71730000,
    // The frame-memory tabs other than Still Recall.
    0x25120000,
    0x25130000,
    0x25140000,
    0x25150000,
    0x25170000,
    0x25210000,
    0x25310000,
    0x25410000,
    0x25510000,
    0x25610000,
    0,
};

static int g_rows = 0;

int PageTable_AssembleInto(PageRecord* out, int capacity, const PageRecord* const* groups,
                           int count, PageId* bad)
{
    static const PageRecord kEnd = PAGE_ROWS_END;
    std::vector<PageId> ids;
    int n = 0;
    for (int g = 0; g < count; ++g) {
        for (const PageRecord* r = groups[g]; r->id != PAGE_END; ++r) {
            if (n >= capacity) {
                *bad = r->id;
                out[0] = kEnd;
                return -1;
            }
            out[n++] = *r;
            ids.push_back(r->id);
        }
    }
    out[n] = kEnd;
    // A second row of an id would never be found: the search stops at the first.
    std::sort(ids.begin(), ids.end());
    auto twice = std::adjacent_find(ids.begin(), ids.end());
    if (twice != ids.end()) {
        *bad = *twice;
        out[0] = kEnd;
        return -1;
    }
    return n;
}

int PageTable_Assemble(PageId* bad)
{
#define PAGE_GROUP_ENTRY(rows) rows,
    static const PageRecord* const kGroups[] = {PAGE_GROUPS(PAGE_GROUP_ENTRY)};
#undef PAGE_GROUP_ENTRY
    const int n = PageTable_AssembleInto(PageTable, PAGE_TABLE_ROWS, kGroups,
                                         (int)(sizeof kGroups / sizeof kGroups[0]), bad);
    g_rows = n < 0 ? 0 : n;
    return n;
}

int PageTable_Rows() { return g_rows; }
