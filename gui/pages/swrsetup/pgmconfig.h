#pragma once
// Engineering Setup > Switcher > Config > PGM Config (0x73310002, 0x73310102 in multi program
// 2): the background and key enables of every program output, one list line per output sorted
// by bank and output number, greyed where the bank output table does not assign the output.
#include "base/page.h"
#include "pages/setupkit/swcnf_pgm.h"

enum {
    SWCNF_PGM_PAGE = 0x73310002,
    SWCNF_PGM_MP2_PAGE = 0x73310102,
    SWCNF_PGM_ROWS = 24,
    SWCNF_PGM_KNOB_ROWS = 16,  // knob 1 reaches rows 1 to 16
};

// The table is SwcnfPgm of pages/setupkit/swcnf_pgm.h, which the Key Assign pages read too;
// beside it each row's rating: 1 enabled, 0 greyed.
extern int SwiConfPgmNowline;
extern int SwiConfPgmNowline_status[SWCNF_PGM_ROWS];

// 1 when the bank output table assigns the output the name stands for to the name's bank.
int Swcnf_OutputAssigned(const char* name);
// A "PGM Config@List" line into the table, rated: the row it went to, -1 when ignored. "KILL"
// empties the table and gives -1.
int SwcnfPgm_Line(const char* value);

// The button set a program or key preview line takes: 3 when the bank its name begins with runs
// multi program 2, else 2 for a name beginning "DSK", else 1.
int Swcnf_LineSet(const char* name);

// The messages of a page with one configuration line list (PGM and K-PVW Config): the lines of
// its list path, a list selection or knob 1 (for the first knobRows lines) moving the now line,
// the button presses; the bank output lines go to the bank output table. 0.
struct SwcnfLineList {
    const char* listPath;
    int knobRows;
    void (*line)(const char* value);
    void (*select)(int row);
    void (*press)(const char* path, const char* value);
};
int Swcnf_LineListProc(const SwcnfLineList& page, int type, MsgArg ax, MsgArg bx);

extern const PageRecord PageRows_SwrPgmConfig[];
