#pragma once
// The channel-group selector rows of the user FXU wipe register pages and the dual-link mode,
// set by a test and given back when it ends.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/device.h"
#include "draw/region.h"
#include "gui/page_fixture.h"

namespace effgroups {

class Saved {
public:
    Saved()
    {
        for (int row : kRows) {
            std::vector<int> s;
            for (RegionCell* c = RegionBtn[row].btn; c->id >= 0; ++c)
                s.push_back(c->state);
            states_.push_back(s);
        }
        kept_.keep(GL_FxuModel[0], DEV_MySwr[0], SYS_MySwrMax, DEV_Swr[0].function[26], DEV_Swr[0].function[31]);
        GL_FxuModel[0] = 0;
    }
    ~Saved()
    {
        int i = 0;
        for (int row : kRows) {
            int k = 0;
            for (RegionCell* c = RegionBtn[row].btn; c->id >= 0; ++c)
                c->state = states_[i][k++];
            ++i;
        }
        kept_.restore();
    }

private:
    static constexpr int kRows[8] = {8, 9, 10, 11, 12, 36, 37, 38};
    std::vector<std::vector<int>> states_;
    pagefix::Kept kept_;
};

// Dual-processor dual-link mode on or off.
inline void dualLink(bool on)
{
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = on ? 2 : 1;
    DEV_Swr[0].function[26] = on ? 1 : 0;
    DEV_Swr[0].function[31] = 0;  // not 1080p 3G, which links the units too
    ASSERT_EQ(isDualProc_DualLink(), on ? 1 : 0);
}

// Sets the states of the row's cells by id (the others off).
inline void states(int row, const std::vector<std::pair<int, int>>& s)
{
    for (RegionCell* c = RegionBtn[row].btn; c->id >= 0; ++c) {
        c->state = 0;
        for (auto& x : s)
            if (c->id == x.first)
                c->state = x.second;
    }
}

}  // namespace effgroups
