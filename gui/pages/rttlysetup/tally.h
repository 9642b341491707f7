#pragma once
// Engineering Setup > Router/Tally > Parallel Tally (0x73660000) with its Set sub-page
// (0x73660001): the 270 parallel tally ports of each DCU (slots 2 to 6, ports 1 to 54), one DCU
// shown at a time, each port's router source or destination, level and tally type from the
// daemon's list; Set assigns the selected port, Clear removes its assignment.
#include "base/page.h"

enum {
    RTTLY_PARA_PAGE = 0x73660000, RTTLY_PARA_SET_PAGE = 0x73660001, RTTLY_PARA_DCUS = 2, RTTLY_PARA_ROWS = 270,
};

struct ParallelTallyRecord {
    char slot[2];
    char port[3];
    char src_dest[5];
    char address[8];
    char name[17];
    char level[2];
    char tally_type[4];
};
extern ParallelTallyRecord ParaTly[RTTLY_PARA_DCUS][RTTLY_PARA_ROWS];
extern int ParaTlyDevice, ParaTlySelect;

struct ParallelTallySetRecord {
    char dcu[5];
    char slot[2];
    char port[3];
    char src_dest[8];
    char address[17];
    char level[2];
    char tally_type[4];
};
extern ParallelTallySetRecord ParaTlySet;

// The row of slot and port, held to 0 to 269.
int RtTly_ParaRow(int slot, int port);
// A parallel list line: the DCU's row it went to, -1 for "KILL" or a line ignored.
int RtTly_ParaLine(const char* value);
// Every port unassigned, DCU1 and row 0 shown (tests).
void RtTly_ParaReset();

extern const PageRecord PageRows_RtTlyOut[];
