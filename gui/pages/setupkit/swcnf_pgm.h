#pragma once
// The switcher's PGM configuration as the pages keep it, sorted by bank and program: written by
// Engineering Setup > Switcher > Config > PGM Config and read by the Key Assign pages of the
// M/E Misc menus.
#include <cstdint>

// One PGM configuration line as the pages keep it.
struct SwcnfPgmRecord {
    char name[16];        // "M/E-1 PGM1", 15 characters kept
    char background[16];
    char keys[4][8];      // Key1 to Key4: "Enable" or "Disable"
    int32_t key;          // sort key: bank base (0 P/P and DSK, 10, 20, 30) + program; -1 free
};
#define SWCNF_PGM_MAX 24
// The copy, sorted by key; SwcnfPgmMax records in use.
extern SwcnfPgmRecord SwcnfPgm[SWCNF_PGM_MAX];
extern int SwcnfPgmMax;
// The sort key of a program name: "P/P"/"DSK" and the digit at character 8 give 1 to 9,
// "M/E-1".."M/E-3" and the digit at character 10 give 11 to 39; -1 for any other name.
int SwcnfPgm_SortKey(const char* name);
// Every record free.
void SwcnfPgm_Kill();
// The six fields of a line (name, background, Key1 to Key4) into the record of its key, in key
// order, a new key moving the records after it down (and `with`'s entries beside them when not
// null); the record's row, -1 for a name without a key or a new key when all 24 are in use.
int SwcnfPgm_Store(const char* const* f, int* with);
