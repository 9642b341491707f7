// The tally and aux initial files as they reach the daemon: the file's lines as dravik reads
// them, sent on a text client's connection and taken by the daemon's text receive into the
// command parser, then the tally pass that answers what they subscribed. Below a scratch
// PANEL_ROOT; nothing may be read or written outside a line, a slot or a reply.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "../tools/platform/dravik_lines.h"
#include "core/frame.h"
#include "core/net.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "fuzz_link.h"
#include "tessind_fuzz_start.h"

// Input: [client][file bytes].
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        tessind_fuzz_scratch_root("tessind-initfile-fuzz");
        tessind_fuzz_start();
        procstatus_pnl = 129;
        return true;
    }();
    (void)ready;
    static FuzzLink link;
    if (size < 1)
        return 0;
    const int cid = data[0] % MAX_CLIENTS;
    std::istringstream in(std::string((const char*)data + 1, size - 1));
    // dravik writes each line with a line feed, one after another on one connection.
    std::string sent;
    for (const std::string& line : dravik_lines(in))
        sent += line + "\n";
    link.send((const uint8_t*)sent.data(), sent.size());
    link.drain([&](int fd) { return recv_client_command(fd, cid); });
    read_tallydata();
    send_paced_links(&sock_set);
    send_client_command(&sock_set);
    client_rest_reset(&Clientbuf[cid]);
    subscribe_forget_client(cid);
    remove_all_client_sendqueue(cid);
    remove_all_panel_sendqueue();
    remove_all_proc_sendqueue();
    tessind_fuzz_forget_jobs();
    return 0;
}
