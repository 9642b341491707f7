#pragma once
// The M/E group's rows built so far (key, processed key, wipe and snapshot grid pages) as a
// test page table (without its end mark), and the ids of the pages this areas add.
#include <vector>

#include "gui/pages/me/me_key_rows.h"
#include "pages/pagegroups.h"

inline void appendRows(std::vector<PageRecord>& rows, const PageRecord* r)
{
    for (; r->id != PAGE_END; ++r)
        rows.push_back(*r);
}

inline std::vector<PageRecord> meGroupRows()
{
    std::vector<PageRecord> rows = meKeyRows();
    appendRows(rows, PageRows_MeProcKey);
    appendRows(rows, PageRows_MeWipe);
    appendRows(rows, PageRows_MeWipeSS);
    return rows;
}

// The processed key, wipe and snapshot grid pages, in table order.
inline std::vector<PageId> meWipeAndProcKeyIds()
{
    std::vector<PageId> ids;
    for (const PageRecord* t : {PageRows_MeProcKey, PageRows_MeWipe, PageRows_MeWipeSS})
        for (const PageRecord* r = t; r->id != PAGE_END; ++r)
            ids.push_back(r->id);
    return ids;
}
