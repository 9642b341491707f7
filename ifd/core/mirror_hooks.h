#pragma once
// What the daemon core shares with the mirrors: the head every mirror item starts with (its
// counts are the subscriptions' counts), the access modes, and the mirrors' entries that the
// subscriptions walk. The entries are a hook table the bridge fills at start-up, as net.h's are;
// until then every access finds no mirror (-1).
#include <cstdint>

// Head of every mirror item; the item's data follows it directly.
struct BufHead_t {
    int8_t refcount;   // path nodes whose framed read addresses this item
    int8_t sendcount;  // path nodes that still have to send the current value
    uint8_t flag;      // bit 0 inquire, bit 1 need-send, bit 7 plug-in editor inquiry
};
static_assert(sizeof(BufHead_t) == 3, "item head layout");

enum { BUFHEAD_INQUIRE = 0x01, BUFHEAD_NEEDSEND = 0x02, BUFHEAD_PIEINQUIRY = 0x80 };

// One of the item's subscribers had its line (SUB_SENDCOUNT): the need-send mark goes with the
// last of them.
inline void bufhead_sent(BufHead_t* h)
{
    if (h->sendcount - 1 <= 0) {
        h->sendcount = 0;
        h->flag &= (uint8_t)~BUFHEAD_NEEDSEND;
    } else {
        --h->sendcount;
    }
}

enum BufAccessMode_t {
    WR_INQUIREBIT_ON = 0,
    WR_INQUIREBIT_OFF = 1,
    RD_INQUIREBIT = 2,
    WR_NEEDSENDBIT_ON = 3,
    WR_NEEDSENDBIT_OFF = 4,
    RD_NEEDSENDBIT = 5,
    WR_DATA = 6,
    RD_DATA = 7,
    RD_FLAG = 8,
    ADD_REFCOUNT = 9,
    SUB_REFCOUNT = 10,
    SUB_SENDCOUNT = 12,
    WR_PIEINQUIRY_ON = 14,
    WR_PIEINQUIRY_OFF = 15,
    RD_PIEINQUIRY = 16,
};

// Room of a message buffer handed to a mirror: RD_DATA writes the value behind the address.
enum { BRIDGE_MSG_MAX = 1152 };

// While set, every head that an ADD_REFCOUNT access reaches is reported to it (the tally pass
// keeps the heads of each subscribed read, so that it can tell an unchanged read at a glance).
extern void (*gBufHeadSink)(BufHead_t* h);
// Set while gBufHeadSink hears of a head through the bridges' shared head functions: that head's
// need-send marks are all reported to bufhead_marked.
extern bool gBufHeadReported;
// Every need-send mark the bridges set (a write, WR_NEEDSENDBIT_ON, a cache's own mark) is
// reported here, so that the tally pass visits only the subscriptions of items that changed.
void bufhead_marked(BufHead_t* h);
// Raised whenever a mirror frees items: head pointers kept from before are no longer valid.
extern uint32_t gMirrorEpoch;

// A mirror's access: (mode, host message from its host byte) -> the reported flag, or -1.
typedef int (*MirrorAccessFunc)(int mode, uint8_t* msg);
struct MirrorHooks {
    MirrorAccessFunc panel;  // host 0
    MirrorAccessFunc swr;    // hosts 1, 2, 128
    MirrorAccessFunc fxu;    // hosts 3 to 6, 129, 130
};
extern MirrorHooks gMirrorHooks;
// Puts the defaults back (no mirror).
void ifd_reset_mirror_hooks();
