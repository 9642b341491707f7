// The top menu, page 0x00110000: the first row of PageTable and the page kw4 starts on. Its
// buttons and page procedure land with the top menu page; until then it shows an empty page.
#include "tables/pagegroups.h"
#include "widgets/rows.h"

const PageRecord PageRows_TopMenu[] = {
    PAGE_ROW(0x00110000, PAGE_NAMES("Top"), PAGE_SLOTS()),
    PAGE_ROWS_END,
};
