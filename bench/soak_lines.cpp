#include "soak_lines.h"

LineTally MatchLines(const std::vector<std::string>& want, const std::vector<std::string>& got,
                     bool tailMayBeCut, bool extrasAllowed, std::vector<size_t>* missingAt,
                     bool repeatsAllowed)
{
    LineTally t;
    t.expected = want.size();
    size_t next = 0;
    auto skip = [&](size_t to) {
        for (; next < to; ++next) {
            ++t.missing;
            if (missingAt)
                missingAt->push_back(next);
        }
    };
    for (const std::string& g : got) {
        if (repeatsAllowed && next > 0 && want[next - 1] == g && (next == want.size() || want[next] != g))
            continue;
        size_t j = next;
        while (j < want.size() && want[j] != g)
            ++j;
        if (j < want.size()) {
            skip(j);
            ++next;
            ++t.received;
            continue;
        }
        bool earlier = false;
        for (size_t k = 0; k < next && !earlier; ++k)
            earlier = want[k] == g;
        if (earlier)
            ++t.reordered;
        else if (!extrasAllowed)
            ++t.extra;
    }
    if (!tailMayBeCut)
        skip(want.size());
    return t;
}
