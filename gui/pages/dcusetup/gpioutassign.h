#pragma once
// The DCUs' 50 GPI outputs as the DCU pages keep them: the source, trigger and event of each,
// and the parallel output port that carries it (edited on the Output Config page).
#include <cstdint>

#include "pages/dcusetup/gpi_tables.h"

enum { DCUGPIOUT_OUTPUTS = 50, DCUGPIOUT_SLOTS = 5, DCUGPIOUT_SLOTPORTS = 54, DCUGPIOUT_PORTS = 270 };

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

// Record n (0-based) back to its number and title with no port, action, width or timing.
void DcuGpiOut_Reset(int n);
