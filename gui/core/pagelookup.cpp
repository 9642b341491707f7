// The plain lookup; the configuration remapping of variants comes with the page lookup module.
#include "core/pagelookup.h"

PageRecord* SearchPageTable(PageId id)
{
    for (PageRecord* r = PageTableRows; r->id != PAGE_END; ++r)
        if (r->id == id)
            return r;
    return nullptr;
}

void SearchPageTable_Free_ALL() {}
