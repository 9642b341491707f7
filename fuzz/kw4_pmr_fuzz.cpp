// Panel macro files as the off-line editor reads them: whatever the file holds, the list is
// sound and within its limits, every text stays terminated, and a list the writer accepts reads
// back to the same text once written (the form is stable from the first write on).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pages/opkit/pmr.h"
#include "fuzz_check.h"

namespace {
void checkList(const PmrList& l)
{
    int n = 0;
    const PanelMacroEvent* prev = nullptr;
    for (const PanelMacroEvent* e = l.head; e; prev = e, e = e->next, n++) {
        check(e->prev == prev);
        check(!strcmp(e->kind, "Event") || !strcmp(e->kind, "Continue") || !strcmp(e->kind, "#"));
        check(memchr(e->symbol, 0, sizeof e->symbol) != nullptr);
        for (const auto& v : e->values)
            check(memchr(v, 0, sizeof v) != nullptr);
        if (!strcmp(e->kind, "#"))
            check(strlen(e->values[0]) <= PMR_COMMENT);
    }
    check(l.tail == prev);
    check(n == l.count && n <= PMR_ENTRIES_MAX);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PmrList list;
    const int n = read_macro_text(reinterpret_cast<const char*>(data), long(size), list);
    checkList(list);
    check(n == -1 ? list.count == 0 : n == list.count);
    std::string first;
    if (n > 0 && pmr_format(list, 6, 6, &first)) {
        PmrList again;
        if (read_macro_text(first.data(), long(first.size()), again) >= 0) {
            std::string second;
            check(pmr_format(again, 6, 6, &second));
            check(first == second);
        }
        pmr_free(again);
    }
    pmr_free(list);
    return 0;
}
