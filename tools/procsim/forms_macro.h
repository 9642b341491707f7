#pragma once
// The panel's macro operation (aid 17) as far as the daemon's tests need it:
// - the event-data inquiry (command 0x000E, the event number after the command) is answered with
//   that event's line of the register being edited, as the panel sends it (register, part 1, a
//   spare byte, the text length, one line, the text "EVENT <n>");
// - the attachment list: "macro attach <block> <button1> <button2> <register> <timing>" keeps an
//   attachment (by block and buttons) and reports it at once (command 0x8002, seven bytes), and a
//   read of the list (command 0x0001) is answered with every attachment kept; "macro clear"
//   forgets them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hosts.h"

// True when msg (one host message from the host byte) is an event-data inquiry or a read of the
// attachment list; answered here.
bool MacroForm(LinkId link, const uint8_t* msg, size_t len, ItemSink& out);
// The control line after "macro". "ok\n" or "error ...\n".
std::string MacroControl(const std::string& rest, ItemSink& out);
