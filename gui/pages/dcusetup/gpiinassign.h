#pragma once
// Engineering Setup > DCU > GPI Input Assign (0x73520000): the target device, trigger and action
// of each of the DCUs' 50 GPI inputs, and the parallel input port that feeds each. The page edits
// one copy of the selected input and sends it as one "put" on Action Set; the list shows only
// what the daemon reports. The records stay for the H/L Set pages of the selected input.
#include <cstdint>

#include "base/page.h"
#include "pages/setupkit/gpi_page.h"
#include "pages/setupkit/gpi_tables.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

enum {
    DCUGPIIN_PAGE = 0x73520000, DCUGPIIN_HL_PAGE = 0x73520001, DCUGPIIN_HL_PAGE_FC = 0x73520101,
    DCUGPIIN_HL_PAGE_FC_E = 0x73520201, DCUGPIIN_INPUTS = 50, DCUGPIIN_PORTS = 102, DCUGPIIN_SOURCES = 80
};

// One GPI input as the page keeps it.
struct DcuGpiInRecord {
    char number[4];   // "1" to "50"
    char title[64];   // "GPI Input %d"
    int32_t portDcu;  // the DCU (1, 2) of the parallel input port feeding it, 0 none
    int32_t portNo;   // that port, 1 to 102, 0 none
    char portText[7];  // "%d-%d" or " - "
    char target[5];    // "SCU1" ... or " "
    GpiInputAction* action;
    char actionText[64];
    GpiFormatEntry* high;
    GpiFormatEntry* low;
    char trigger[64];  // "_RISING" ... or " "
    char reg[7];       // "0x%04X", "0x0000" for none
    char aux[7];
    char src[7];
    int32_t actionCode;  // the code of the row last taken from a tally, 0 none
};
using DcuGpiInputSrcRow = GpiSourceRow;

extern DcuGpiInRecord GPIInput[DCUGPIIN_INPUTS];
extern DcuGpiInRecord TmpGPIInput;
extern int DcuGpiNowline1, DcuGpiNowline2, DcuActNowNum, DcuSrcNowNum, DcuAuxNowNum;
extern const KnobDef* DcuGpiInNowKnob;
extern DcuGpiInActCell DcuGPIInAct[DCU_GPI_ACTCELLS];
extern DcuGpiInputSrcRow DcuGpiInputSrc[DCUGPIIN_SOURCES + 1];

// A GPI input tally's value (five hex fields) into record n (0-based): false when it does not
// read (the record unchanged then).
bool DcuGpiIn_Take(int n, const char* value);
// The format code a level Format action sends for region when no value is set; 0 when none can
// be made.
unsigned DcuGpiIn_DefaultFormat(unsigned region);

extern ButtonDef bt_engsetup_dcu_gpiinputassign[];
extern ListDef ls_engsetup_dcu_gpiinputassign[];
extern KnobDef nb_engsetup_dcu_gpiinputassign[];
extern KnobDef nb_engsetup_dcu_gpiinputassign_reg[];
extern KnobDef nb_engsetup_dcu_gpiinputassign_aux[];
extern ProcDef pc_engsetup_dcu_gpiinputassign;
extern const PageRecord PageRows_DcuGpiInput[];
