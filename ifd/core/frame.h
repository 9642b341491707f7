#pragma once
// Receive framing of the daemon's links, kept apart from the sockets so that it can be driven
// from memory (tests, fuzzing). A slot is a fixed receive buffer with a cursor: one for each
// item link, and one all text clients share (each keeps only its unfinished line between receives).
//   Text clients: lines cut at CR or LF.
//   Panel, processor and plug-in editor links: items of a 16-bit big-endian byte count and that
//   many message bytes; binary clients: the same with a little-endian count.
#include <cstdint>

enum { RECV_SLOT_SIZE = 16368 };

struct LineSlot {
    char buf[RECV_SLOT_SIZE];
    int cur;  // where the next receive goes
};

// One complete text line (terminated at line[len]); 0 to go on, -1 to stop (client gone).
typedef int (*LineSink)(void* ctx, char* line, int len);

void lineslot_reset(LineSlot* s);
// Bytes to ask of one receive: the smaller of limit and the room left, less the terminator's
// byte. 0 means the slot is full of one line without CR or LF.
int lineslot_ask(const LineSlot* s, int limit);
// Takes nread bytes just received at the cursor: hands each complete line to sink in order and
// keeps an unfinished rest at the slot's start.
void lineslot_take(LineSlot* s, int nread, LineSink sink, void* ctx);

enum ItemLinkKind { LINK_PANEL, LINK_PROC, LINK_BIN, LINK_PIE };

struct ItemSlot {
    uint8_t buf[RECV_SLOT_SIZE];
    int cur;   // where the next receive goes
    int skip;  // bytes still to drop of an item too large for any slot
};

// One complete item: item points at its count bytes, count is the message length after them.
// -1 marks a bad message: the panel and processor links log it as an error packet and go on
// with the next item.
typedef int (*ItemSink)(void* ctx, const uint8_t* item, int count);

void itemslot_reset(ItemSlot* s);
// Room left at the cursor.
int itemslot_room(const ItemSlot* s);
// Takes nread bytes just received at the cursor for a link of the given kind.
void itemslot_take(ItemSlot* s, int nread, ItemLinkKind kind, ItemSink sink, void* ctx);
