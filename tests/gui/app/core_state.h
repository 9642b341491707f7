#pragma once
// The menu program's link, devices, start-up sets, tally handlers, status receivers and page
// state as the program starts them, for fixtures that feed tallies to the application floor.
#include "base/device.h"
#include "base/netlink.h"
#include "app/page.h"
#include "app/startup.h"
#include "app/status.h"
#include "app/tally.h"

inline void ResetCoreTallyState()
{
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    Device_Preset();
    Device_ResetMemory();
    Startup_ResetMemory();
    GlobalTally_Reset();
    Status_Reset();
    Page_ResetState();
}
