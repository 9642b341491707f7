// Menu macro register files as the start-up load and the media exchange read them: whatever the
// file holds, the register keeps a chain whose counts are what its texts hold, every command
// ends inside its event, the name stays terminated, and the recorder's filter over the loaded
// register keeps the chain sound.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pages/macros/mmrecord.h"
#include "fuzz_check.h"

namespace {
void checkRegister(int index)
{
    const MenuMacroRegister& r = reg_data[index];
    check(memchr(r.name, 0, sizeof r.name) != nullptr);
    int total = 0;
    const MenuMacroEvent* prev = nullptr;
    for (const MenuMacroEvent* e = r.first; e; prev = e, e = e->next) {
        check(e->prev == prev);
        check(e->text != nullptr || e->length == 0);
        // Every command the count names ends inside the text.
        const char* p = e->text;
        for (int i = 1; i <= e->count; i++) {
            const char* c = mm_event_command(e, i);
            check(c != nullptr && c == p);
            const size_t room = size_t(e->text + e->length - c);
            const size_t n = strnlen(c, room);
            check(n < room);
            p = c + n + 1;
        }
        total += e->count;
    }
    check(total == r.count);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (!f)
        return 0;
    mm_hdd_bk2register_file(f, 4, (size & 1) ? "" : "MEDIA");
    fclose(f);
    checkRegister(4);
    mm_register_filter(4);
    checkRegister(4);
    // The copy a store or a run makes is the same chain again.
    MenuMacroEvent* copy = mm_chain_copy(reg_data[4].first);
    check(mm_chain_count(copy) == reg_data[4].count);
    mm_chain_release(copy);
    mm_register_release(4);
    return 0;
}
