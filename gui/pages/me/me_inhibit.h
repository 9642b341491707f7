#pragma once
// The M/E groups' top pages while a File transfer runs in the background: the inhibit text.
// They stand in File's page rows, at the place the page table has always held them.
#include "pages/file/file_inhibit.h"

#define ME_INHIBIT_ROWS \
    FILE_INHIBIT_ROW(0x11700000, "M/E-1", "Misc"), \
    FILE_INHIBIT_ROW(0x12700000, "M/E-2", "Misc"), \
    FILE_INHIBIT_ROW(0x13700000, "M/E-3", "Misc"), \
    FILE_INHIBIT_ROW(0x14700000, "PGM/PST", "Misc"), \
    FILE_INHIBIT_ROW(0x15700000, "M/E-1", "Misc"), \
    FILE_INHIBIT_ROW(0x16700000, "M/E-2", "Misc"), \
    FILE_INHIBIT_ROW(0x17700000, "M/E-3", "Misc"), \
    FILE_INHIBIT_ROW(0x18700000, "PGM/PST", "Misc"),
