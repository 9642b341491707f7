#pragma once
// The key pages' 192 rows as a test page table (without its end mark).
#include <vector>

#include "pages/pagegroups.h"

inline std::vector<PageRecord> meKeyRows()
{
    std::vector<PageRecord> rows;
    for (const PageRecord* r = PageRows_MeKey; r->id != PAGE_END; ++r)
        rows.push_back(*r);
    return rows;
}
