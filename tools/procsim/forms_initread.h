#pragma once
// What the panel answers to the daemon's initial read when the item store holds nothing for a
// read: its own address, resume and start-up modes, system operation mode (Single Proc; a
// seeded Dual Simul has switcher 2 and effects units 3 and 4 read too), the system
// configuration (switchers 1 and 2, effects units 3 to 6), the master panels, every
// processor's status as open (once the configuration was asked for), each switcher's router
// matrix (level 1, 128x128 from source 1 and destination 1), and a healthy
// self-diagnosis report for every item and Ethernet inquiry. The set-up memory is the image of
// forms_sram.h.
#include <cstddef>
#include <cstdint>

#include "hosts.h"

// True when msg (a panel read, from the host byte) got a default answer, or is a processor's
// status read that stays unanswered until the configuration was asked for.
bool InitReadDefault(LinkId link, const uint8_t* msg, size_t len, ItemSink& out);
