/*
 * Keeps up to 16 distinct, non-null page rules and passes a page id through them as a chain; with
 * no rule added the id comes back unchanged.
 */
#include "base/pagerules.h"

#include "util/log.h"

namespace {
constexpr int kMaxRules = 16;
PageRule g_rules[kMaxRules];
int g_count = 0;
}  // namespace

void PageRules_Add(PageRule rule)
{
    if (!rule)
        return;
    for (int i = 0; i < g_count; ++i)
        if (g_rules[i] == rule)
            return;
    if (g_count >= kMaxRules) {
        Log_Output(1, 16, "Page rule not added: %d rules already", g_count);
        return;
    }
    g_rules[g_count++] = rule;
}

PageId PageRules_Apply(PageId id)
{
    for (int i = 0; i < g_count; ++i)
        id = g_rules[i](id);
    return id;
}
