#pragma once
// The installation state the Misc pages read, saved and set to a known start for each test
// (no bank in multi program 2, the panel on no bank, no independent key transitions, the
// large switcher model with clip transitions), and put back afterwards.
#include <array>
#include <cstring>

#include "base/device.h"
#include "app/status.h"
#include "app/tally.h"

class MiscInstallState {
public:
    MiscInstallState()
    {
        memcpy(config_, GL_MEConfigType, sizeof config_);
        memcpy(assign_, GL_MEAssign, sizeof assign_);
        memcpy(mainSub_, GL_MainSubAssign, sizeof mainSub_);
        ints_ = {SYS_FmemV6, SYS_RefSwrType, SYS_RefSwrActiveLine, GL_AllPageDisplayMode, SYS_KeyTransitionME1,
                 SYS_KeyTransitionME2, SYS_KeyTransitionME3, SYS_KeyTransitionPP};
        for (int i = 0; i < 4; ++i) {
            GL_MEConfigType[i] = 0;
            GL_MEAssign[i] = -1;
            GL_MainSubAssign[i] = 0;
        }
        SYS_FmemV6 = 1;
        SYS_RefSwrType = 1024;
        SYS_RefSwrActiveLine = 0;
        GL_AllPageDisplayMode = 0;
        SYS_KeyTransitionME1 = SYS_KeyTransitionME2 = SYS_KeyTransitionME3 = SYS_KeyTransitionPP = 0;
    }
    ~MiscInstallState()
    {
        memcpy(GL_MEConfigType, config_, sizeof config_);
        memcpy(GL_MEAssign, assign_, sizeof assign_);
        memcpy(GL_MainSubAssign, mainSub_, sizeof mainSub_);
        SYS_FmemV6 = ints_[0];
        SYS_RefSwrType = ints_[1];
        SYS_RefSwrActiveLine = ints_[2];
        GL_AllPageDisplayMode = ints_[3];
        SYS_KeyTransitionME1 = ints_[4];
        SYS_KeyTransitionME2 = ints_[5];
        SYS_KeyTransitionME3 = ints_[6];
        SYS_KeyTransitionPP = ints_[7];
    }

private:
    int config_[4], assign_[4], mainSub_[4];
    std::array<int, 8> ints_{};
};
