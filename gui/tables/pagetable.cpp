// PageTable: every page of the menu program. Rows are added with their page groups.
#include "core/page.h"
#include "widgets/ba.h"

PageRecord PageTable[] = {
    // The top menu.
    {0x00110000, {"Top"}, {{0, nullptr, 0}}, 0},
    {PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0},
};
