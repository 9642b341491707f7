#pragma once
// The installation state the Misc pages read, saved and set to a known start for each test
// (no bank in multi program 2, the panel on no bank, no independent key transitions, the
// large switcher model with clip transitions), and put back afterwards.
#include "base/device.h"
#include "app/status.h"
#include "app/tally.h"
#include "gui/page_fixture.h"

class MiscInstallState : public pagefix::Kept {
public:
    MiscInstallState()
        : Kept(GL_MEConfigType, GL_MEAssign, GL_MainSubAssign, SYS_FmemV6, SYS_RefSwrType, SYS_RefSwrActiveLine,
               GL_AllPageDisplayMode, SYS_KeyTransitionME1, SYS_KeyTransitionME2, SYS_KeyTransitionME3,
               SYS_KeyTransitionPP)
    {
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
};
