#pragma once
// Shared by the page lookup and page table tests: the configuration the lookup reads put back
// to a clean start, and the count of the log's "no page" lines of an id.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/status.h"
#include "app/tally.h"
#include "base/device.h"
#include "base/globals.h"
#include "pages/syssetup/install.h"
#include "services/filexfer.h"
#include "support/kw4harness.h"
#include "support/procs.h"

inline void LookupTest_CleanConfig()
{
    Device_Preset();
    Device_ResetMemory();
    Status_Reset();
    GlobalTally_Reset();
    File_Reset();
    SYS_MySwrMax = SYS_MyFxuMax = SYS_MyPnlMax = 0;
    SYS_RefSwrType = SYS_TargetSwrType = SYS_RefPnlType = 0;
    SYS_FmemV6 = SYS_3DMode = SYS_FXUReference = 0;
    memset(GL_FxuModel, 0, sizeof GL_FxuModel);
    memset(GL_FxuSdiIF, 0, sizeof GL_FxuSdiIF);
    GL_FCBoard[0] = GL_FCBoard[1] = 0;
    GL_AllPageDisplayMode = 0;
    InstallMax = 0;
    InstallSelect = -1;
}

// How often kw4's log (LogFileName set) says the id has no page.
inline int LookupTest_CantFind(Kw4Harness& h, uint32_t id)
{
    char line[40];
    snprintf(line, sizeof line, "Can't find ID: %Xh", id);
    const std::string log = ReadFile(h.root().at("/var/log2/kw4.log"));
    int n = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        ++n;
    return n;
}
