#pragma once
// The menu macro pages: what one of them offers the others and the tests.
#include "widgets/pc.h"

// Copies n registers from register from to register to (1-based, each range kept inside the
// 99), pairwise away from an overlap; empty sources and locked destinations are skipped.
void mm_register_copy_range(int from, int to, int n);
// Lock: every used register of n from first (1-based) gets the opposite of first's lock, and
// its file is saved.
void mm_register_lock_range(int first, int n);

extern ProcDef pc_menu_macro_register_exec, pc_menu_macro_register_lock, pc_menu_macro_register_copy,
    pc_menu_macro_register_delete, pc_menu_macro_register_rename, pc_menu_macro_register_setup;
extern ProcDef pc_file_menu_macro_edit;

// The edit page's list 1 window: the first command (from 0) of the at most 256 rows held around
// the selected line s (1-based) of a working copy of n commands.
int mm_edit_block_offset(int s, int n);
