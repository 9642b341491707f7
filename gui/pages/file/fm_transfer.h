#pragma once
// Frame-memory transfers of the Frame Memory File page: L to R and R to L save registers as
// files, load files into registers or copy files, per switcher and area, at the lowest free
// numbers of the destination.
#include "pages/file/fm_lists.h"
#include "services/filexfer.h"

// The switchers taken: slot 0 (the first switcher) and slot 1 (the second), each when its
// region slot has an id and is selected.
int fm_switcher_taken(int slot);
// The selected rows of list k: first row and count (the smaller of ListNum and the rows). 0.
int fm_selected_rows(int k, int* first, int* count);
// Builds the transfer list from list src to list dst into *list (l2r: L to R). 0 built (skips
// counted into *skipped); -1 nothing to do; -3 "No Space" (the list is emptied); -4 a selection
// that mixes areas; -5 a name that cannot stand in a path.
int fm_transfer_build(int src, int dst, int l2r, XferNode** list, int* skipped);
// L to R / R to L of the page: -1 when nothing was started, 0 otherwise.
int fm_dual_a2b_sel();
int fm_dual_b2a_sel();
// Evaluates a finished list: errors to the error list, and after a load into a register folder
// the loaded stills are moved there. 1 when errors were listed.
int fm_xferlist_result_display(XferNode* list, int load);
