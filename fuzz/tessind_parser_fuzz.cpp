// Drives the daemon's text command parser with arbitrary lines against the real menu tree,
// with the tally pass and the paced writes after each line (no sockets open). Below a scratch
// PANEL_ROOT, so the File menu's job files land only there; no job outlives its input.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/ini.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/wiring.h"
#include "tessind_fuzz_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        tessind_fuzz_scratch_root("tessind-parser-fuzz");
        return tessind_fuzz_start();
    }();
    (void)ready;
    procstatus_pnl = 129;
    // The first byte picks the client; the rest is split into lines at LF.
    int cid = size ? data[0] % 31 : 0;
    std::string text(reinterpret_cast<const char*>(data) + (size ? 1 : 0), size ? size - 1 : 0);
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        line.resize(strnlen(line.c_str(), line.size()));
        if (line.size() < 16000)
            process_client_command(line.c_str(), cid);
        if (nl == std::string::npos)
            break;
        pos = nl + 1;
    }
    // Panel notices for the rows the lines may have subscribed.
    const uint8_t notice[] = {0, 4, 0, 6, 0, 11, 0x80, 2, (uint8_t)(size % 8), (uint8_t)size};
    gIfdHooks.panel_msg(notice, sizeof notice);
    read_tallydata();
    ++gPnl_VdCount;
    send_paced_links(&sock_set);
    send_client_command(&sock_set);
    if (size % 5 == 0)
        subscribe_forget_client(cid);
    tessind_fuzz_forget_jobs();
    return 0;
}
