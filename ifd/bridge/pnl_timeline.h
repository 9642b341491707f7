#pragma once
// Panel messages of aid 0x1000: the panel's timeline commands, passed on to the binary clients
// that subscribed to their timeline id.
#include <cstdint>

// (mode, panel message from its host byte). Acts on WR_DATA only (the message as it arrived);
// any other mode gives -1 silently. Else read_timeline_command's result.
int panel_dec_timeline(int mode, uint8_t* msg);
