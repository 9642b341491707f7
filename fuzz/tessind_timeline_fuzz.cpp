// The binary timeline link (TCP 10000) from both ends: binary clients' bytes through their
// receive slot into the frame dispatch (subscribe, unsubscribe, timeline commands to the panel),
// and the panel's link bytes or timeline messages through the panel receive into the fan-out to
// the subscribed clients. Nothing may be read or written outside a frame, a slot or a message.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/frame.h"
#include "core/net.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/timeline.h"
#include "fuzz_link.h"
#include "tessind_fuzz_start.h"

namespace {
enum { kClients = 31 };

}  // namespace

// Input: parts of [kind and client][length LE 16][that many bytes]; kind 0 and 1 a binary
// client's bytes, 2 panel link bytes, 3 a panel timeline message body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        tessind_fuzz_scratch_root("tessind-timeline-fuzz");
        tessind_fuzz_start();
        procstatus_pnl = 129;
        return true;
    }();
    (void)ready;
    static FuzzLink link;
    size_t pos = 0;
    FuzzPart part;
    while (fuzz_next_part(data, size, &pos, &part)) {
        const int kind = part.kind & 3;
        const int cid = (part.kind >> 2) % kClients;
        const uint8_t* p = part.bytes;
        const size_t n = part.size;
        if (kind <= 1) {
            link.send(p, n);
            link.drain([&](int fd) { return recv_bin_command(fd, cid); });
        } else if (kind == 2) {
            link.send(p, n);
            link.drain([](int fd) { return recv_panel_command(fd); });
        } else {
            std::vector<uint8_t> m = fuzz_panel_item(0x1000, p, n);
            link.send(m.data(), m.size());
            link.drain([](int fd) { return recv_panel_command(fd); });
        }
    }
    for (int cid = 0; cid < kClients; ++cid) {
        itemslot_reset(&BinClientbuf[cid]);
        remove_all_binclient_sendqueue(cid);
    }
    itemslot_reset(&Panelbuf);
    remove_all_panel_sendqueue();
    remove_all_client_sendqueue(1);
    timeline_reset();
    return 0;
}
