#pragma once
// Panel messages of aid 0x1000: the panel's timeline commands, passed on to the binary clients
// that subscribed to their timeline id; the register and label codes (6, 32, 134) go to the
// effect register caches first.
#include <cstdint>

// (mode, panel message from its host byte). Acts on WR_DATA only (the message as it arrived);
// any other mode, or a message without its code byte, gives -1 silently. Else
// read_timeline_command's result.
int panel_dec_timeline(int mode, uint8_t* msg);
