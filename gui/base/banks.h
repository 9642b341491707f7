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

// The same texts as literals, so that a longer table (the banks and "No Assign", the main banks
// and then their sub banks) is built on them at compile time and stays a constant table:
// {ME_BANK_WORDS, "No Assign"}, {ME_BANK_WORDS, ME_BANK_WORDS_WITH(" Sub")}. The fourth bank is
// the one whose menu name and word differ.
#define ME_BANK_TEXTS(fourth, suffix) "M/E-1" suffix, "M/E-2" suffix, "M/E-3" suffix, fourth suffix
#define ME_BANK_NAMES ME_BANK_TEXTS("PGM/PST", "")
#define ME_BANK_WORDS ME_BANK_TEXTS("P/P", "")
#define ME_BANK_WORDS_WITH(suffix) ME_BANK_TEXTS("P/P", suffix)
