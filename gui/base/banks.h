#pragma once
// The M/E banks, 0 to 3: their menu names (top menus and page trees: "M/E-1", "M/E-2", "M/E-3",
// "PGM/PST") and their words in the daemon's paths and lists ("M/E-1", "M/E-2", "M/E-3", "P/P").
enum
{
    ME_BANKS = 4,
    ME_KEYS = 4
};
extern const char* const MeBankNames[ME_BANKS];
extern const char* const MeBankWords[ME_BANKS];
