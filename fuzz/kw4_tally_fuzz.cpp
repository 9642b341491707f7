// Tally lines and binary timeline frames from the daemon, through the receivers and the
// dispatcher into the global tally handlers and the key-frame regions, as the main loop hands
// them on. Runs below a scratch PANEL_ROOT, so a handler that writes a file or runs a board
// command touches only that folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/busnames.h"
#include "base/message.h"
#include "base/netlink.h"
#include "util/syspath.h"
#include "kw4_fuzz_start.h"



// Input: [link choice][read size] then the bytes of that link; text lines end at LF.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        kw4_fuzz_start("kw4-tally-fuzz");
        BusNames_Create();
        return true;
    }();
    (void)ready;
    if (size < 2)
        return 0;
    int link = (data[0] & 1) ? NET_BIN : NET_TEXT;
    size_t chunk = (size_t)data[1] + 1;
    data += 2;
    size -= 2;
    for (size_t pos = 0; pos < size; pos += chunk) {
        size_t n = size - pos < chunk ? size - pos : chunk;
        Net_TestFeed(link, data + pos, n);
        ReceiveCommand_Management();
    }
    ReceiveCommand_Management();
    Net_Shutdown();
    Net_TestSetAutoConnect(false);
    return 0;
}
