// The file-access helper's messages on its notify and request channels (the index replies have
// a target of their own), through the daemon's channel receive into the analysers: ready notices
// that open a process FIFO, forwarded panel and processor messages for the send queues, and
// set-up re-reads. Below a scratch PANEL_ROOT, where the FIFO of process number 1 has a reader;
// nothing may be read or written outside a message or a receive buffer.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/net.h"
#include "core/qumo_link.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/syspath.h"
#include "fuzz_link.h"
#include "tessind_fuzz_start.h"

// Input: parts of [channel][length LE 16][that many bytes]; channel bit 0 picks the request
// channel, else the notify channel.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        tessind_fuzz_scratch_root("tessind-qumo-fuzz");
        tessind_fuzz_start();
        procstatus_pnl = 129;
        // The helper's process 1 reads its FIFO, so its ready notice takes the whole path.
        const std::string fifo = ifd_path(QUMO_MAIN_FIFO_BASE) + ".1.1.0";
        if (mkfifo(fifo.c_str(), 0600) != 0 || open(fifo.c_str(), O_RDONLY | O_NONBLOCK) < 0)
            abort();
        return true;
    }();
    (void)ready;
    static FuzzLink link;
    size_t pos = 0;
    FuzzPart part;
    while (fuzz_next_part(data, size, &pos, &part)) {
        link.send(part.bytes, part.size);
        if (part.kind & 1)
            link.drain([](int fd) {
                return ifd_recv_qumo_intcmd_command(fd, ifd_process_qumo_intcmd, &sock_set);
            });
        else
            link.drain([](int fd) {
                return ifd_recv_qumo_notify_command(fd, ifd_analyze_qumo_notify_command, &sock_set);
            });
    }
    ifd_qumo_reset();
    remove_all_panel_sendqueue();
    remove_all_proc_sendqueue();
    return 0;
}
