// PageTable: every page of the menu program, assembled from the page groups' rows.
#include "tables/pagetable.h"

#include <algorithm>
#include <vector>

#include "pages/pagegroups.h"
#include "widgets/rows.h"

// Empty until init assembles it, so nothing can be found before.
PageRecord PageTable[PAGE_TABLE_ROWS + 1] = {PAGE_ROWS_END};

const PageId PageTable_NotYetBuilt[] = {
    0x61130000,  // the Key Frame Path tab: no page is specified for it
    // The M/E Misc Key Priority and Next Key Priority tabs and panes of every bank, and the key
    // pages' Key Priority button (their bank's Key Priority): no page is specified for them.
    0x11730000, 0x12730000, 0x13730000, 0x14730000,
    0x11740000, 0x12740000, 0x13740000, 0x14740000,
    // The first pages of the Color Bkgd, SP and User Setup top menus: no page is specified for
    // them.
    0x22100000, 0x52110000, 0x72110000,
    // Named only by the set-up lock table (never offered for a lock): no page is specified.
    0x73110099, 0x73160006,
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
