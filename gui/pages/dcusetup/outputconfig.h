#pragma once
// Engineering Setup > DCU > Output Config (0x73530000): what each of the 270 parallel output
// ports of the two DCUs (slots 2 to 6, ports 1 to 54) carries: no assignment, a tally output, or
// one of the 50 GPI outputs. Range mode clears a range of ports; GPI mode binds one port to a GPI
// output.
#include <cstdint>

#include "base/page.h"
#include "pages/dcusetup/gpioutassign.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

enum {
    DCUOUTCONF_PAGE = 0x73530000, DCUOUTCONF_NOASSIGN = 255, DCUOUTCONF_TALLY = 128, DCUOUTCONF_TALLY_EXT = 129,
    DCUOUTCONF_FIRSTSLOT = 2, DCUOUTCONF_LASTSLOT = 6
};

struct DcuOutputPort {
    char slot[2];        // "2" to "6"
    char port[3];        // "1" to "54"
    int32_t assignment;  // 255 none, 128/129 tally, 1 to 50 a GPI output
};
extern DcuOutputPort DCUOutput[2][DCUGPIOUT_PORTS];
// The DCU shown (1, 2); the mode (0 GPI, 1 range); per DCU the range and the GPI-mode port as
// slot (2 to 6) and port (1 to 54); the selected GPI output (0-based).
extern int NowDCUOut, GPIOutListSt, DcuOutFromSlot[2], DcuOutFromPort[2], DcuOutToSlot[2], DcuOutToPort[2],
    DcuOutSlot[2], DcuOutPort[2], DcuGPIOut;

// The port row (1 to 270) of slot and port.
inline int DcuOutConf_Row(int slot, int port) { return (slot - DCUOUTCONF_FIRSTSLOT) * DCUGPIOUT_SLOTPORTS + port; }
// A port tally of DCU d (1, 2), port row r (1 to 270), value hex text: false when ignored.
bool DcuOutConf_Take(int d, int r, const char* value);

extern ButtonDef bt_engsetup_dcu_outputconfig[];
extern ListDef ls_engsetup_dcu_outputconfig[];
extern KnobDef nb_engsetup_dcu_outputconfig[];
extern KnobDef nb_engsetup_dcu_outputconfig_gpioutput[];
extern ProcDef pc_engsetup_dcu_outputconfig;
extern const PageRecord PageRows_DcuOutputConfig[];
