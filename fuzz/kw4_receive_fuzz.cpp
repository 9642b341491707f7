// The text line and binary frame receivers of the daemon links, fed arbitrary bytes in
// arbitrary read sizes. Checks what every handed-out line and frame must satisfy.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/netlink.h"
#include "fuzz_check.h"

namespace {

void takeLines(int calls)
{
    for (int i = 0; i < calls; ++i) {
        char* l = Net_ReceiveCommand();
        if (!l)
            continue;
        size_t n = strlen(l);
        check(n > 0 && n <= NET_LINE_MAX);
        check(!memchr(l, '\r', n) && !memchr(l, '\n', n));
    }
}

void takeFrames(int calls)
{
    for (int i = 0; i < calls; ++i) {
        unsigned char* f = Net_ReceiveBinCommand();
        if (!f)
            continue;
        int length = f[0] | (f[1] << 8);
        check(length >= 5 && length <= NET_BIN_LENGTH_MAX);
    }
}

}  // namespace

// Input: one byte choosing the link and the read size, then the bytes "read" from the link.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool init = [] {
        Net_TestReset();
        Net_TestSetAutoConnect(false);  // no sockets: only the fed bytes arrive
        return true;
    }();
    (void)init;
    if (size < 1)
        return 0;
    int link = (data[0] & 1) ? NET_BIN : NET_TEXT;
    size_t chunk = (data[0] >> 1) + 1;  // 1 to 128 bytes a read
    ++data;
    --size;
    for (size_t pos = 0; pos < size; pos += chunk) {
        size_t n = size - pos < chunk ? size - pos : chunk;
        Net_TestFeed(link, data + pos, n);
        if (link == NET_TEXT)
            takeLines(3);
        else
            takeFrames(3);
    }
    // Whatever is still fed is read and handed out, as later passes would.
    if (link == NET_TEXT)
        takeLines(400);
    else
        takeFrames(400);
    Net_Shutdown();
    return 0;
}
