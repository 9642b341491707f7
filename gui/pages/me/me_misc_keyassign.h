#pragma once
// The Key Assign page of the Misc menu of M/E-1, M/E-2, M/E-3 and PGM/PST.
#include <cstdint>

#include "widgets/bt.h"
#include "widgets/pc.h"

// Work area of the page on screen.
struct KeyAssignWork {
    uint8_t notMp2[4];  // per bank: 1 while its M/E Config is not "Multi Program 2"
    char out[4][10];    // per program: "(OUT%d)" or "(N/A)"
    char bkgd[4][16];   // per program: its background from the PGM configuration
};
extern KeyAssignWork key_assign_list_wk;

// One PGM configuration line as the page keeps it.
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
// 1 while "Recall M/E Config" is not "true" (every key button greyed).
extern int Recall_ME_Conf;
// The table is drawn on the next tick.
extern int List_redraw;

extern ButtonDef bt_me_misc_keyassign[];
extern ProcDef pc_me_misc_keyassign;

// Back to the start values (tests).
void KeyAssign_ResetState();
