#include "base/hooks.h"

#include "util/log.h"

namespace {
// Filled while the program's objects are made, before main: plain storage, zero before any
// constructor runs.
struct Record {
    const char* name;
    bool (*filled)();
};
enum { HOOKS_MAX = 128 };
Record g_hooks[HOOKS_MAX];
int g_count;
}  // namespace

int Hook_Record(const char* name, bool (*filled)())
{
    if (g_count < HOOKS_MAX)
        g_hooks[g_count++] = Record{name, filled};
    return 0;
}

int Hooks_Missing(const char** names, int max)
{
    int n = 0;
    for (int i = 0; i < g_count; ++i) {
        if (g_hooks[i].filled())
            continue;
        if (names && n < max)
            names[n] = g_hooks[i].name;
        ++n;
    }
    return n;
}

int Hooks_ReportMissing()
{
    int n = 0;
    for (int i = 0; i < g_count; ++i)
        if (!g_hooks[i].filled()) {
            Log_Output(3, 16, "hook %s: nothing registered", g_hooks[i].name);
            ++n;
        }
    if (g_count >= HOOKS_MAX)
        Log_Output(3, 16, "hooks: more than %d recorded, the rest not checked", HOOKS_MAX);
    return n;
}
