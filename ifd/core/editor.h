#pragma once
// The plug-in editors' pass-through (TCP 10003): an editor's panel messages go to the panel as
// they are, and the panel's messages for editors go to every connected editor. Items on the
// editor link carry a 16-bit big-endian count.
#include <cstdint>

// Bit n set while editor slot n is connected.
extern uint32_t PIEbitmap;

// The framing buffer holds 2056 bytes: a message of more than 2054 bytes cannot be framed.
enum { PIE_CMDARRAY_SIZE = 2056, PIE_MSG_MAX = PIE_CMDARRAY_SIZE - 2 };

// Reads what editor pie's socket holds into its slot and hands each complete item on;
// 0, or 10001 when the peer has closed.
int recv_pie_command(int sock, int pie);
// One editor message of count bytes: queued, framed, at the end of the panel's normal queue.
// A count of 0 is ignored; a message over 2054 bytes is refused (logged). 0, or -1 refused.
int process_pie_command(int count, const uint8_t* msg);
// A panel message for editors (from its host byte; the length is its count at bytes 2 and 3
// plus 4): a framed copy for every connected editor. 0, or -1 for one over 2054 bytes.
int read_pie_command(const uint8_t* msg);
