#pragma once
// The effects units' self-diagnosis reads (hosts 3 to 6, cmd1 0x70, cmd2 0x00, the item and its
// key byte) when the item store holds nothing for them: a healthy unit's report. Utility
// status 0x14 all clear; Ethernet 0x15 [x] link up; board temperature 0x16 [board] OK at 40
// degrees; PSU 0x17 [n] and fan 0x18 [id] operation hours OK at 10000 h; board function 0x37
// six boards OK. Anything seeded or written first is answered from the store instead.
#include <cstddef>
#include <cstdint>

#include "hosts.h"

// True when msg (one host message from the host byte) is such a read; answered here.
bool UnitSelfDiagDefault(LinkId link, const uint8_t* msg, size_t len, ItemSink& out);
