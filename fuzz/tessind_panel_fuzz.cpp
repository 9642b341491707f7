// Panel link messages of every aid the panel dispatch knows, written into the panel mirror and
// read back through the same decoders, then a tally pass over a few standing subscriptions of
// panel items: nothing may read or write outside the message or the mirror.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bridge/pnl_bridge.h"
#include "core/ini.h"
#include "core/log.h"
#include "core/mirror_hooks.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/wiring.h"
#include "tessind_fuzz_start.h"

namespace {
// The aids of the dispatch and a few it refuses.
const uint16_t kAids[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                          21, 22, 23, 0x1000, 0xF000, 0x7FFF};
uint8_t gMsg[0x10000 + BRIDGE_MSG_MAX];

void one(int mode, uint16_t aid, const uint8_t* body, size_t n)
{
    gMsg[0] = 0;
    gMsg[1] = 4;
    gMsg[2] = (uint8_t)((n + 2) >> 8);
    gMsg[3] = (uint8_t)(n + 2);
    gMsg[4] = (uint8_t)(aid >> 8);
    gMsg[5] = (uint8_t)aid;
    memcpy(gMsg + 6, body, n);
    // What follows the message is not the message's: a decoder must not read it as a value.
    memset(gMsg + 6 + n, 0xA5, BRIDGE_MSG_MAX);
    panel_bridgefunc_bufaccess(mode, gMsg);
}
}  // namespace

// Input: messages, each [aid choice][mode bit | length][body of that length]; the body starts
// with the command word.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        tessind_fuzz_scratch_root("tessind-panel-fuzz");
        tessind_fuzz_start();
        panel_core_items_init();
        procstatus_pnl = 129;
        // Standing subscriptions of panel rows, so the tally pass decodes what was written.
        const char* lines[] = {"add Panel@Operation@VD Count", "add Panel@Operation@Knob@1",
                               "add Panel@Operation@Version", "add Panel@Panel GPI IN Status",
                               "add Info@Status Report"};
        for (const char* l : lines)
            process_client_command(l, 1);
        return true;
    }();
    (void)ready;
    size_t pos = 0;
    while (pos + 2 <= size) {
        uint16_t aid = kAids[data[pos] % (sizeof kAids / sizeof kAids[0])];
        int mode = (data[pos + 1] & 0x80) ? RD_DATA : WR_DATA;
        size_t n = data[pos + 1] & 0x7F;
        pos += 2;
        if (n > size - pos)
            n = size - pos;
        one(mode, aid, data + pos, n);
        pos += n;
    }
    read_tallydata();
    ++gPnl_VdCount;
    send_client_command(&sock_set);
    remove_all_client_sendqueue(1);
    return 0;
}
