#pragma once
// What the Install group's and the Maintenance page's tests share: the device records and my
// device lists kept and put back, and a small installation of my own.
#include <cstdio>
#include <cstring>

#include "base/device.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "services/filexfer.h"
#include "support/kw4harness.h"
#include "util/runner.h"
#include "widgets/ba.h"

// Keeps the device records, my device lists and their counts for its lifetime.
class SavedInstallation : public pagefix::Kept {
public:
    SavedInstallation()
        : Kept(DEV_Pnl, DEV_Swr, DEV_Fxu, DEV_MyPnl, DEV_MySwr, DEV_MyFxu, SYS_MyPnlMax, SYS_MySwrMax, SYS_MyFxuMax)
    {
    }
};

// A device record with its name, id and model type, 1080i.
inline void SetDevice(DeviceRecord& r, const char* name, const char* id, int model = 0)
{
    memset(&r, 0, sizeof r);
    qlx_strncpy(r.name, name, sizeof r.name);
    qlx_strncpy(r.id, id, sizeof r.id);
    r.model_type = model;
    r.active_line = 4;
}

// My installation: PNL1 (PNL001D001) when withPanel, SWR1.. (SWR000D001..) and FXU1..
// (FXU000D001..) of model type 0.
inline void MyInstallation(bool withPanel, int switchers, int fxus)
{
    SetDevice(DEV_Pnl[0], "PNL1", "PNL001D001");
    DEV_MyPnl[0] = &DEV_Pnl[0];
    SYS_MyPnlMax = withPanel ? 1 : 0;
    char name[16], id[16];
    for (int i = 0; i < switchers && i < DEV_MAX; ++i) {
        snprintf(name, sizeof name, "SWR%d", i + 1);
        snprintf(id, sizeof id, "SWR000D%03d", i + 1);
        SetDevice(DEV_Swr[i], name, id);
        DEV_MySwr[i] = &DEV_Swr[i];
    }
    SYS_MySwrMax = switchers;
    for (int i = 0; i < fxus && i < DEV_MAX; ++i) {
        snprintf(name, sizeof name, "FXU%d", i + 1);
        snprintf(id, sizeof id, "FXU000D%03d", i + 1);
        SetDevice(DEV_Fxu[i], name, id);
        DEV_MyFxu[i] = &DEV_Fxu[i];
    }
    SYS_MyFxuMax = fxus;
}

// What a test leaves open goes with it: panes, the window, the clock's actor, the file
// requests nobody answered (they light the access lamp) and the lamp.
inline void InstallTest_CloseAll()
{
    FakeClock::onDelay = nullptr;
    EngSetupTest_CloseAll();
    File_Reset();
    BA_SetUsbAccess(0);
}
