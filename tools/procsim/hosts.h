#pragma once
// What procsim does with the daemon's messages, host message by host message. A message of the
// panel and processor links is a run of host messages: host 0 (the panel) carries a 16-bit
// big-endian count at bytes 2-3 (count + 4 bytes), the switchers (1, 2, 128) and effects units
// (3 to 6, 129, 130) an 8-bit count at byte 2 (count + 3 bytes).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "hex.h"

enum class LinkId { Panel = 0, Proc = 1 };
const char* LinkName(LinkId link);

enum class HostKind { Panel, Switcher, Effects, Unknown };
HostKind KindOfHost(uint8_t host);

// Hands each host message of `msg` to `fn`. False at the first malformed one (short, count 0,
// beyond the end, unknown host) with the reason; the host messages before it were handed on.
bool SplitByHost(const Bytes& msg, const std::function<void(const uint8_t*, size_t)>& fn, std::string& why);

// Where answers to the daemon go.
class ItemSink {
public:
    virtual ~ItemSink() = default;
    // Queues one item (the count is added) on the link; false when the link is down or full.
    virtual bool sendItem(LinkId link, const Bytes& message) = 0;
};

// Called for every well-formed host message the daemon sent on `link`: writes go into the item
// store and come back as change notices with the write bit (one a switcher for host 0x80, one a
// unit and channel for effects units); reads of stored items are answered.
void OnHostMessage(LinkId link, HostKind kind, const uint8_t* msg, size_t len, ItemSink& out);
// Stores one switcher or effects-unit write (a host message with the write bit) in the item
// store and sends it on `link` as the change notice of each unit it names: for what a
// processor changes by itself, so that reads and subscriptions both find it.
void StoreAndReport(LinkId link, const Bytes& msg, ItemSink& out);
// The value the item store holds for a read (a whole host message without the write bit), as
// the read would be answered; false when nothing holds it.
bool StoredValueOf(const Bytes& read, Bytes* value);
// Stores the host messages of `msg` as if they had been written, without an echo. False with a
// reason for a message that does not split or is too short.
bool SeedHostMessage(const uint8_t* msg, size_t len, std::string& why);
