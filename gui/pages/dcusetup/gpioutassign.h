#pragma once
// The DCUs' 50 GPI outputs as the DCU pages keep them: the source, trigger and event of each,
// and the parallel output port that carries it (edited on the Output Config page).
// Engineering Setup > DCU > GPI Output Assign (0x73540000) edits one copy of the selected output
// and sends it as one "put" on Action Set; Test Fire fires the selected output once.
#include <cstdint>

#include "base/page.h"
#include "pages/setupkit/gpi_tables.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

enum {
    DCUGPIOUT_PAGE = 0x73540000, DCUGPIOUT_OUTPUTS = 50, DCUGPIOUT_SLOTS = 5, DCUGPIOUT_SLOTPORTS = 54,
    DCUGPIOUT_PORTS = 270
};

struct DcuGpiOutRecord {
    char number[4];    // "1" to "50"
    char title[64];    // "GPI Output %d"
    int32_t portDcu;   // the DCU (1, 2) of the parallel output port carrying it, 0 none
    int32_t portRow;   // that port as row 1 to 270, 0 none
    char portText[7];  // "%d-%d.%d" (DCU, slot, port) or " - "
    char source[5];
    DcuGpiOutputAction* action;
    char actionText[64];
    char trigger[64];
    char value[7];       // register or GPI number, "0x%04X"
    char pulseWidth[4];  // 1 to 60 or " "
    char timing[5];      // "F1", "F2", "-" or " "
};

extern DcuGpiOutRecord GPIOutput[DCUGPIOUT_OUTPUTS];
extern DcuGpiOutRecord TmpGPIOutput;
extern int DcuGpiOutNowline1, DcuGpiOutNowline2, DcuOutActNowNum;
extern DcuGpiOutActCell DcuGPIOutAct[DCU_GPI_ACTCELLS];
extern const KnobDef* DcuGpiOutNowKnob;

// Record n (0-based) back to its number and title with no port, action, width or timing.
void DcuGpiOut_Reset(int n);
// Record n (0-based) carried by port row r (1 to 270) of DCU d (1, 2); d 0 carries it nowhere.
void DcuGpiOut_SetPort(int n, int d, int r);
// A GPI output tally's value (seven hex fields) into record n (0-based): false when it does not
// read (the record unchanged then).
bool DcuGpiOut_Take(int n, const char* value);

extern ButtonDef bt_engsetup_dcu_gpioutputassign[];
extern ListDef ls_engsetup_dcu_gpioutputassign[];
extern KnobDef nb_engsetup_dcu_gpioutputassign_scu_notst[];
extern KnobDef nb_engsetup_dcu_gpioutputassign_scu_notst_ss[];
extern KnobDef nb_engsetup_dcu_gpioutputassign_scu_notst_gpi[];
extern KnobDef nb_engsetup_dcu_gpioutputassign_scu_st[];
extern KnobDef nb_engsetup_dcu_gpioutputassign_scu_st_reg[];
extern KnobDef nb_engsetup_dcu_gpioutputassign_scu_st_gpi[];
extern KnobDef nb_engsetup_dcu_gpioutputassign_dcu_notst[];
extern KnobDef nb_engsetup_dcu_gpioutputassign_dcu_st[];
extern KnobDef nb_engsetup_dcu_gpioutputassign_any[];
extern KnobDef nb_engsetup_dcu_gpioutputassign_any_reg[];
extern KnobDef nb_engsetup_dcu_gpioutputassign_any_gpi[];
extern ProcDef pc_engsetup_dcu_gpioutputassign;
extern const PageRecord PageRows_DcuGpiOutput[];
