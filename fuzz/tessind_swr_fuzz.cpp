// Random switcher notices written into the mirror and read back through the standard decoders
// and converters: every text must end inside its buffer, and nothing may read or write outside
// the message buffers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bridge/access.h"
#include "core/subscribe.h"
#include "menus/swr/std.h"
#include "fuzz_check.h"
#include "tessind_fuzz_start.h"

namespace {

void check_text(const char* t, int size) { check(memchr(t, 0, (size_t)size) != nullptr); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = false;
    if (!ready) {
        tessind_fuzz_quiet();
        qlx_bridgefunc_init();
        ready = true;
    }
    if (size < 4)
        return 0;
    TallyMode = data[0] & 1;
    int textsize = 1 + data[1] % 64;
    int16_t scv = (int16_t)(data[2] % 140) - 1;
    data += 3;
    size -= 3;

    // The notice as the processor link delivers it: host, protocol, bc, address bytes, value.
    uint8_t msg[BRIDGE_MSG_MAX] = {0};
    size_t n = size < 64 ? size : 64;
    memcpy(msg, data, n);
    msg[1] = 3;
    if (msg[2] > n - 3 && n >= 3)
        msg[2] = (uint8_t)(n - 3);
    if (n >= 3)
        qlx_bridgefunc_bufaccess(WR_DATA, msg);

    // The same address as a subscription read, through both decoders.
    ClientReqDataQueue_t blk{};
    int bc = n >= 3 ? (msg[2] > 2 ? 3 : msg[2]) : 0;
    blk.cmd_array[0] = 0;
    blk.cmd_array[1] = (uint8_t)(3 + bc);
    blk.cmd_array[2] = msg[0];
    blk.cmd_array[3] = 3;
    blk.cmd_array[4] = (uint8_t)bc;
    memcpy(blk.cmd_array + 5, msg + 3, (size_t)bc);
    blk.length = (uint16_t)(5 + bc);
    blk.scvindex = scv;
    CmdString_t node{};
    char text[64];
    qlx_dec_byte_std(&blk, &node, text, textsize);
    check_text(text, textsize);
    qlx_dec_short_std(&blk, &node, text, textsize);
    check_text(text, textsize);
    qlx_dec_byte_std_setup(blk.length, blk.cmd_array, text, &node, textsize);
    check_text(text, textsize);

    // The raw bytes straight into the converters, both directions.
    uint8_t conv[BRIDGE_MSG_MAX] = {0};
    memcpy(conv, data, n);
    conv[1] = (uint8_t)(conv[1] % 60);
    qlx_convert_byte_std(conv, text, QLX_CONV_TOTEXT, textsize);
    check_text(text, textsize);
    qlx_convert_short_std(conv, text, QLX_CONV_TOTEXT, scv, textsize);
    check_text(text, textsize);
    char value[32];
    size_t vn = n < sizeof value - 1 ? n : sizeof value - 1;
    memcpy(value, data, vn);
    value[vn] = 0;
    qlx_convert_byte_std(conv, value, QLX_CONV_TOBYTE, 0);
    qlx_convert_short_std(conv, value, QLX_CONV_TOBYTE, scv, 0);
    return 0;
}
