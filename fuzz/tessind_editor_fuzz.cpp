// The plug-in editor link (TCP 10003) from both ends: editors' bytes through their receive slot
// into the pass-through to the panel; the panel's link bytes and editor messages into the
// copies for every connected editor; processor notices of items the editors watch; and steps of
// the all-data notify that reads the mirrors back. Nothing may be read or written outside a
// message, a slot or a mirror.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/editor.h"
#include "core/frame.h"
#include "core/initread.h"
#include "core/mirror_hooks.h"
#include "core/net.h"
#include "core/pie_link.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "fuzz_link.h"
#include "tessind_fuzz_start.h"

namespace {
enum { kEditors = 3 };

}  // namespace

// Input: parts of [kind and editor][length LE 16][that many bytes]; kind 0 an editor's bytes, 1
// panel link bytes, 2 a panel editor message body, 3 a processor item, 4 an all-data notify step
// of the editor (the bytes unused).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        tessind_fuzz_scratch_root("tessind-editor-fuzz");
        tessind_fuzz_start();
        procstatus_pnl = 129;
        // The initial reads are over, so the all-data notify runs; the editors watch their set.
        gInitReadCount_pnl = -1;
        gInitReadCount_qlx[0] = -1;
        pie_data_set_inquiry(WR_PIEINQUIRY_ON);
        return true;
    }();
    (void)ready;
    static FuzzLink link;
    PIEbitmap = (1u << kEditors) - 1;
    for (int pie = 0; pie < kEditors; ++pie)
        pie_comm_status[pie] = PieCommStatus_t{-1, 0, 0};
    size_t pos = 0;
    FuzzPart part;
    while (fuzz_next_part(data, size, &pos, &part)) {
        const int kind = part.kind % 5;
        const int pie = (part.kind / 5) % kEditors;
        const uint8_t* p = part.bytes;
        const size_t n = part.size;
        switch (kind) {
        case 0:
            link.send(p, n);
            link.drain([&](int fd) { return recv_pie_command(fd, pie); });
            break;
        case 1:
            link.send(p, n);
            link.drain([](int fd) { return recv_panel_command(fd); });
            break;
        case 2: {
            std::vector<uint8_t> m = fuzz_panel_item(0xF000, p, n);
            link.send(m.data(), m.size());
            link.drain([](int fd) { return recv_panel_command(fd); });
            break;
        }
        case 3:
            if (n > 0) {
                std::vector<uint8_t> item(p, p + n);  // of its own size
                process_proc_command((int)n, item.data());
            }
            break;
        default:
            pie_alldata_notify(pie);
            break;
        }
    }
    for (int pie = 0; pie < kEditors; ++pie) {
        itemslot_reset(&PIEbuf[pie]);
        remove_all_pie_sendqueue(pie);
    }
    itemslot_reset(&Panelbuf);
    remove_all_panel_sendqueue();
    remove_all_proc_sendqueue();
    return 0;
}
