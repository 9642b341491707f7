// Bytes as the processor link hands them on: one item split into host messages for the panel,
// the switchers and the effects units, each written into its mirror through its link hook.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/ini.h"
#include "core/log.h"
#include "core/net.h"
#include "core/subscribe.h"
#include "core/wiring.h"
#include "tessind_fuzz_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        tessind_fuzz_scratch_root("tessind-proc-fuzz");
        tessind_fuzz_start();
        return true;
    }();
    (void)ready;
    if (size == 0 || size > 0x10000)
        return 0;
    // An item of its own size, so a read past its end is seen.
    std::vector<uint8_t> item(data, data + size);
    process_proc_command((int)size, item.data());
    read_tallydata();
    return 0;
}
