#pragma once
// Page lookup: the row to show for a requested page id in the present configuration. One page
// number stands for several rows that differ in the configuration variant (bits 15 to 8); the
// lookup picks the one that fits the installation, refuses pages the installation does not
// offer, and sends requests to a group's holding page while a background transfer runs.
#include "base/page.h"

// The row to show, or null when the page does not exist or is not offered. A request for the
// error information page 0x99000000 ends the screen saver, found or not. In the all-page
// display mode it is SearchPageTable_Free_ALL.
PageRecord* SearchPageTable(PageId id);
// Exact lookup of the all-page display (the first argument is not used); null for the pages
// the walk must not open.
PageRecord* SearchPageTable_Free_ALL(int unused, PageId id);

// The stages one at a time, for tests and the page-jump window's number check: each takes the
// working id and gives the next one, 0 for a refusal.
PageId PageLookup_Remap(PageId id);      // stage 1
PageId PageLookup_Transfer(PageId id);   // stage 2
PageId PageLookup_Refuse(PageId id);     // stage 3
