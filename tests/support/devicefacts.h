// The model types and modes kw4 takes from the devices' tallies (or sets for a page walk) live
// in plain globals that a second start in the same process does not clear: a test that feeds
// such a tally, or sets one, keeps one of these and puts the globals back when it ends, so the
// next test finds them as the program starts them.
#pragma once

#include "base/device.h"

class DeviceFactsKeeper {
public:
    DeviceFactsKeeper() { take(); }
    ~DeviceFactsKeeper() { put(); }
    DeviceFactsKeeper(const DeviceFactsKeeper&) = delete;
    DeviceFactsKeeper& operator=(const DeviceFactsKeeper&) = delete;

private:
    static int* const* facts()
    {
        static int* const kFacts[] = {&SYS_RefPnlType, &SYS_RefSwrType,      &SYS_RefFxuType,   &SYS_TargetSwrType,
                                      &SYS_DualProc,   &SYS_FmemAncillary,   &SYS_3DMode,       &GL_MP_FREE_Mode,
                                      &SYS_FmemV6,     &GL_AllPageDisplayMode, nullptr};
        return kFacts;
    }
    void take()
    {
        int n = 0;
        for (int* const* f = facts(); *f; ++f)
            saved_[n++] = **f;
    }
    void put() const
    {
        int n = 0;
        for (int* const* f = facts(); *f; ++f)
            **f = saved_[n++];
    }
    int saved_[16] = {};
};
