#pragma once
// The controller of the group top pages that stand in for a group's pages while a File page's
// transfer runs in the background: it shows only the inhibit text.
#include "widgets/pc.h"

extern ProcDef pc_file_bkgdfiletransfer;
#define FILE_INHIBIT_TEXT "Operation in this menu is inhibited\nduring file transfer."
