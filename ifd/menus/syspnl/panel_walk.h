#pragma once
// The framed messages of a subscription block ([u16 count][message] ...) as the set-up list
// decoders walk them.
#include "core/bytes.h"
#include "core/subscribe.h"
#include "menus/fxupnl/headers.h"

// Calls f(framed, command) for each panel message of the block (command without the write bit).
template <typename F>
void setup_walk_panel_messages(const ClientReqDataQueue_t* blk, F f)
{
    int at = 0;
    while (at + 2 <= blk->length) {
        int count = be16(blk->cmd_array + at);
        if (count <= 0 || at + 2 + count > blk->length)
            break;
        const uint8_t* framed = blk->cmd_array + at;
        if (count >= 8 && framed[3] == PID_PANEL)
            f(framed, (be16(framed + 8) & 0x7FFF));
        at += 2 + count;
    }
}
