// The File menu with hostile lines, then the file-access helper's reply to the first pending job
// and the status file it would have written: below a scratch PANEL_ROOT, so the request and
// status files land only there. Nothing may be read or written outside its buffer, and no path
// outside the data roots may be accepted.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/datapath.h"
#include "core/filemenu.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/syspath.h"
#include "fuzz_scratch_root.h"
#include "tessind_fuzz_start.h"

namespace {
// The next part of the input up to a NUL (or its end).
std::string part(const uint8_t*& p, const uint8_t* end)
{
    const uint8_t* nul = (const uint8_t*)memchr(p, 0, (size_t)(end - p));
    const uint8_t* stop = nul ? nul : end;
    std::string s((const char*)p, (size_t)(stop - p));
    p = nul ? nul + 1 : end;
    return s;
}
}  // namespace

// Input: client lines (LF between them) NUL the helper's reply bytes after its count NUL the
// status file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        tessind_fuzz_scratch_root("tessind-filemenu-fuzz");
        tessind_fuzz_start();
        procstatus_pnl = 129;
        return true;
    }();
    (void)ready;
    const uint8_t* p = data;
    const uint8_t* end = data + size;
    std::string lines = part(p, end);
    std::string reply = part(p, end);
    std::string status((const char*)p, (size_t)(end - p));
    size_t at = 0;
    while (at <= lines.size()) {
        size_t nl = lines.find('\n', at);
        std::string line = lines.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
        if (!line.empty() && line.size() < 4000)
            process_client_command(line.c_str(), 1);
        if (nl == std::string::npos)
            break;
        at = nl + 1;
    }
    if (filequeue_top) {
        // The reply in a buffer of its own size, addressed to the first pending job.
        std::vector<uint8_t> msg(QUMO_INDEXREPLY_SIZE + reply.size());
        qumo_index_head(msg.data(), (int)msg.size(), 9, 1, QUMO_KIND_TRANSFER,
                        filequeue_top->id | (reply.empty() ? 1u : (uint8_t)reply[0] & 1u));
        if (!reply.empty()) {
            memcpy(msg.data() + 5, reply.data() + 1, std::min<size_t>(4, reply.size() - 1));
            memcpy(msg.data() + 13, reply.data(), reply.size());
        }
        if (FILE* f = fopen(datapath_statusfile(filequeue_top->id).c_str(), "wb")) {
            fwrite(status.data(), 1, status.size(), f);
            fclose(f);
        }
        ifd_analyze_qumo_indxcmd_command((int)msg.size() - 2, msg.data(), &sock_set);
    }
    remove_all_client_sendqueue(1);
    tessind_fuzz_forget_jobs();
    return 0;
}
