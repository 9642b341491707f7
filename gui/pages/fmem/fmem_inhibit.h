#pragma once
// The frame-memory top pages while a File transfer runs in the background: the inhibit text.
// They stand in File's page rows, at the place the page table has always held them.
#include "pages/file/file_inhibit.h"

#define FMEM_INHIBIT_ROWS \
    FILE_INHIBIT_ROW(0x21100000, "Frame Memory", "Recall"), \
    FILE_INHIBIT_ROW(0x21200000, "Frame Memory", "Edit"), \
    FILE_INHIBIT_ROW(0x21300000, "Frame Memory", "Reposition / Lock"), \
    FILE_INHIBIT_ROW(0x21400000, "Frame Memory", "File"), \
    FILE_INHIBIT_ROW(0x21500000, "Frame Memory", "Animation"), \
    FILE_INHIBIT_ROW(0x21600001, "Frame Memory", "External HDD"), \
    FILE_INHIBIT_ROW(0x25100000, "Frame Memory", "Still"), \
    FILE_INHIBIT_ROW(0x25200000, "Frame Memory", "Clip"), \
    FILE_INHIBIT_ROW(0x25300000, "Frame Memory", "Reposition/Lock"), \
    FILE_INHIBIT_ROW(0x25400000, "Frame Memory", "File"), \
    FILE_INHIBIT_ROW(0x25500000, "Frame Memory", "Folder"), \
    FILE_INHIBIT_ROW(0x25600001, "Frame Memory", "External Device"),
