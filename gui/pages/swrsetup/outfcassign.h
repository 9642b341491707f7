#pragma once
// Engineering Setup > Switcher > Output > Output Assign > FC Output Assign (0x73330007): the
// switcher outputs that carry format-converter outputs 1 and 2 (the pair 15 and 16, or any of
// 17 to 22 one at a time), with outputs 3 and 4 shown on 39 and 40. The tables outlive the page.
#include "base/page.h"
#include "pages/swrsetup/output.h"

enum { SWROUT_FCASSIGN_PAGE = 0x73330007, SWROUT_FC_OUTPUTS = 4, SWROUT_FC_CHOICES = 6 };

struct FCOutputRow {
    char number[8];
    char output[8];  // the switcher output carrying it, " " until known
    char name[24];
};
struct FCOutAssignRow {
    char number[8];  // "17" to "22"
    char name[24];
};
extern FCOutputRow FCOutputStatus[SWROUT_FC_OUTPUTS];
extern FCOutAssignRow FCOutAssignStatus[SWROUT_FC_CHOICES];
// 0 while FC Outputs 1 and 2 sit on outputs 15 and 16, 1 otherwise; kept across visits.
extern int FCOutAssign;
extern int FCOutputNowline, FCOutAssignNowline;
extern const char FCAdjustOutPath[];

extern const PageRecord PageRows_SwrOutFcAssign[];
