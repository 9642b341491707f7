#pragma once
// The panel's set-up memory (aid 18, command 0: offset and size after the command) as one image
// of 16,256 bytes, the system part (3,968) then the operation part (12,288): a write changes its
// bytes and is echoed as any write, a read is answered with the bytes the image holds, whatever
// pieces wrote them. The image starts as zeros (a panel whose memory was written); "sram load
// <file>" takes a file's bytes from offset 0, "sram fill <byte>" sets every byte (FF: a blank
// panel). Seeds of aid 18 write the image too.
//
// Operate device (aid 6, from the daemon: [cmd1][cmd2 16]): the panel reports its progress
// (action 2: one step of one) and that it finished (action 1, status 0).
#include <cstddef>
#include <cstdint>
#include <string>

#include "hosts.h"

// True when msg (one host message from the host byte) is a set-up memory read or write, or an
// operate-device command; answered here. out null: a seed (the image changes, nothing is sent).
bool SramForm(LinkId link, const uint8_t* msg, size_t len, ItemSink* out);
// The control line after "sram": "load <file>" or "fill <byte>". "ok\n" or "error ...\n".
std::string SramControl(const std::string& rest);
