#pragma once
// Where the value starts in the panel's set-up, tally set-up, device, macro, set-up memory,
// board configuration and router items whose value is not a single byte: the store keeps their
// whole value apart from their address even when it sees the write before any read.
#include <cstddef>
#include <cstdint>

// Address bytes of a panel item body (from the aid on, write bit cleared: aid, command, index),
// or 0 when the item is not one of these.
size_t PanelItemAddressLength(const uint8_t* body, size_t len);
