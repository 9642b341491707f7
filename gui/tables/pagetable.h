#pragma once
// PageTable, assembled at start-up from the rows that each page group's area files export.
#include "base/page.h"

// Rows PageTable holds when every page group is in; the end mark follows them.
#define PAGE_TABLE_ROWS 1518

// Copies the groups' rows (each list ends at PAGE_END), in the order given, into out, which
// holds capacity rows and the end mark. The row count; -1 when an id comes twice (*bad = that
// id) or the rows do not fit (*bad = the first row left out), and out is then left empty, so a
// faulty table never shows a page.
int PageTable_AssembleInto(PageRecord* out, int capacity, const PageRecord* const* groups,
                           int count, PageId* bad);
// PageTable from every page group, in subsystem order with the top menu first. The row count,
// or -1 as above. Called by init before the first page is shown.
int PageTable_Assemble(PageId* bad);
// Rows of PageTable as last assembled.
int PageTable_Rows();

struct HFTableRule;
struct VFTableRule;
// Which page groups' tab tables follow which configuration rule (tabrules.cpp).
extern const HFTableRule HF_TableRules[];
extern const VFTableRule VF_TableRules[];

// Pages the program names (a button, tab, pane, top menu or the set-up lock table) that no page
// group builds, since no page is specified for them; each has its line in the README's list of
// what kw4 does not do yet. Ends with 0.
extern const PageId PageTable_NotYetBuilt[];
