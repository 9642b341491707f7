#pragma once
// Page lookup: the row to show for a page id.
#include "core/page.h"

PageRecord* SearchPageTable(PageId id);
void SearchPageTable_Free_ALL();
