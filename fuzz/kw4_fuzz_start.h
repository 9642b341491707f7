#pragma once
// kw4's state as the fuzz targets start it: a private PANEL_ROOT, standard output to a null
// sink, and the daemon links down with nothing connecting, so every line kw4 sends stays queued.
#include <cstdio>
#include <cstdlib>

#include "base/netlink.h"
#include "util/syspath.h"
#include "fuzz_scratch_root.h"

inline bool kw4_fuzz_start(const char* name)
{
    fuzz_scratch_root(name);
    PanelRoot_Reload();
    if (!freopen("/dev/null", "w", stdout))
        abort();
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    return true;
}
