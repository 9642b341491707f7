#pragma once
// The panel's key-frame timelines (aid 0x1000): a region request (timeline id 0x82, data
// {1, region code, 1, 0}) is answered with that region's effect (0x11) and running (0x10)
// messages, the closing request (0x81) with the reference and selection (0x02). What is answered
// comes from a store the control lines fill; a region with nothing stored answers empty values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hosts.h"

// True when msg (one host message from the host byte) is a panel timeline message; requests
// are answered, any other timeline id is only taken.
bool TimelineForm(LinkId link, const uint8_t* msg, size_t len, ItemSink& out);
// The control line after "timeline": "store <id> <hex>" keeps data (ids 10 and 11 by their
// first byte, the region code; id 02 the one selection), "send <id> <hex>" sends a timeline
// message now, "clear" empties the store. The reply ("ok\n" or "error ...\n").
std::string TimelineControl(const std::string& rest, ItemSink& out);
// A panel timeline message of the id with its data, from the host byte on.
Bytes TimelineMessage(int id, const Bytes& data);
