#pragma once
// The page rows of the Snapshot menu's four register families, as the tests install them.
#include <vector>

#include "app/page.h"
#include "pages/pagegroups.h"

const PageRecord* const kSnapshotGroups[] = {PageRows_Snapshot, PageRows_SnapshotWipeSS, PageRows_SnapshotFxuSS,
                                             PageRows_SnapshotKeySS};

inline std::vector<PageRecord> snapshotRows()
{
    std::vector<PageRecord> rows;
    for (const PageRecord* g : kSnapshotGroups)
        for (const PageRecord* r = g; r->id != PAGE_END; ++r)
            rows.push_back(*r);
    return rows;
}
