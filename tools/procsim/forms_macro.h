#pragma once
// The panel's macro event-data inquiry (aid 17, command 0x000E, the event number after the
// command): answered with that event's line of the register being edited, as the panel sends it
// (register, part 1, a spare byte, the text length, one line, the text "EVENT <n>").
#include <cstddef>
#include <cstdint>

#include "hosts.h"

// True when msg (one host message from the host byte) is an event-data inquiry; answered here.
bool MacroForm(LinkId link, const uint8_t* msg, size_t len, ItemSink& out);
