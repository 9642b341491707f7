#pragma once
// Engineering Setup > DCU > Input Config (0x73510000): what each of the 102 parallel input ports
// of the two DCUs carries (no assignment, a tally input, or one of the 50 GPI inputs of the GPI
// Input Assign page). Range mode clears a range of ports; GPI mode binds one port to a GPI input.
#include <cstdint>

#include "base/page.h"
#include "pages/dcusetup/gpiinassign.h"

enum { DCUINCONF_PAGE = 0x73510000, DCUINCONF_NOASSIGN = 255, DCUINCONF_TALLY = 128, DCUINCONF_TALLY_EXT = 129 };

struct DcuInputPort {
    char port[8];        // the port number in decimal
    int32_t assignment;  // 255 none, 128/129 tally, 1 to 50 a GPI input
};
extern DcuInputPort DCUInput[2][DCUGPIIN_PORTS];
// The DCU shown (1, 2); the mode (0 GPI, 1 range); per DCU the range and the GPI-mode port
// (0-based), and the selected GPI input (0-based).
extern int NowDCU, GPIListSt, DcuFrom[2], DcuTo[2], DcuPort[2], DcuGPIIn;

// A port tally of DCU d (1, 2), port p (1 to 102), value hex text: false when ignored.
bool DcuInConf_Take(int d, int p, const char* value);

extern ButtonDef bt_engsetup_dcu_inputconfig[];
extern ListDef ls_engsetup_dcu_inputconfig[];
extern KnobDef nb_engsetup_dcu_inputconfig[];
extern KnobDef nb_engsetup_dcu_inputconfig_gpiinput[];
extern ProcDef pc_engsetup_dcu_inputconfig;
extern const PageRecord PageRows_DcuInputConfig[];
