#pragma once
// The controller of the group top pages that stand in for a group's pages while a File page's
// transfer runs in the background: it shows only the inhibit text.
#include "widgets/ba.h"
#include "widgets/pc.h"
#include "widgets/rows.h"

extern ProcDef pc_file_bkgdfiletransfer;
#define FILE_INHIBIT_TEXT "Operation in this menu is inhibited\nduring file transfer."

// A group's top page as it stands while a transfer runs: the frame and the inhibit text.
#define FILE_INHIBIT_ROW(id, ...) \
    PAGE_ROW(id, PAGE_NAMES(__VA_ARGS__), \
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_PC, &pc_file_bkgdfiletransfer, 0)))
