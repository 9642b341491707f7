#pragma once
// The device tables of a diagnostics test, given back when it ends.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "app/status.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "widgets/ba.h"

namespace diagfix {

// The device tables of a test: SWR1, FXU1, PNL1 mine and both DCUs; given back at the end.
struct SavedDevices {
    std::unique_ptr<DeviceRecord[]> swr{new DeviceRecord[DEV_MAX]}, fxu{new DeviceRecord[DEV_MAX]},
        pnl{new DeviceRecord[DEV_MAX]}, dcu{new DeviceRecord[2]};
    DeviceRecord *mySwr[DEV_MAX], *myFxu[DEV_MAX], *myPnl[DEV_MAX];
    int pnlAssign[DEV_NAMES][2], swrAssign[DEV_NAMES][4];
    int pnlMax = SYS_PnlMax, myPnlNumber = SYS_MyPnl;
    int swrMax = SYS_SwrMax, fxuMax = SYS_FxuMax, mySwrMax = SYS_MySwrMax, myFxuMax = SYS_MyFxuMax,
        myPnlMax = SYS_MyPnlMax, refSwr = SYS_RefSwrType, refPnl = SYS_RefPnlType, popup = GL_ErrorPopup, popupOn = GL_ErrorPopup_On,
        errorExist = GL_ErrorExist;
    SavedDevices()
    {
        std::copy(DEV_Swr, DEV_Swr + DEV_MAX, swr.get());
        std::copy(DEV_Fxu, DEV_Fxu + DEV_MAX, fxu.get());
        std::copy(DEV_Pnl, DEV_Pnl + DEV_MAX, pnl.get());
        std::copy(DEV_Dcu, DEV_Dcu + 2, dcu.get());
        memcpy(mySwr, DEV_MySwr, sizeof mySwr);
        memcpy(myFxu, DEV_MyFxu, sizeof myFxu);
        memcpy(myPnl, DEV_MyPnl, sizeof myPnl);
        memcpy(pnlAssign, SYS_PnlAssign, sizeof pnlAssign);
        memcpy(swrAssign, SYS_SwrAssign, sizeof swrAssign);
    }
    ~SavedDevices()
    {
        std::copy(swr.get(), swr.get() + DEV_MAX, DEV_Swr);
        std::copy(fxu.get(), fxu.get() + DEV_MAX, DEV_Fxu);
        std::copy(pnl.get(), pnl.get() + DEV_MAX, DEV_Pnl);
        std::copy(dcu.get(), dcu.get() + 2, DEV_Dcu);
        memcpy(DEV_MySwr, mySwr, sizeof mySwr);
        memcpy(DEV_MyFxu, myFxu, sizeof myFxu);
        memcpy(DEV_MyPnl, myPnl, sizeof myPnl);
        memcpy(SYS_PnlAssign, pnlAssign, sizeof pnlAssign);
        memcpy(SYS_SwrAssign, swrAssign, sizeof swrAssign);
        SYS_PnlMax = pnlMax, SYS_MyPnl = myPnlNumber;
        SYS_SwrMax = swrMax, SYS_FxuMax = fxuMax, SYS_MySwrMax = mySwrMax, SYS_MyFxuMax = myFxuMax;
        SYS_MyPnlMax = myPnlMax, SYS_RefSwrType = refSwr, SYS_RefPnlType = refPnl, GL_ErrorPopup = popup, GL_ErrorPopup_On = popupOn;
        GL_ErrorExist = errorExist;  // the count of the devices given back, not of the test's
    }
};

inline void setDevice(DeviceRecord& d, const char* name, const char* id, int model)
{
    memset(&d, 0, sizeof d);
    strcpy(d.name, name);
    strcpy(d.id, id);
    d.model_type = model;
}

// Closes every window and pane a test left open.
inline void closeAll()
{
    while (GetWindow())
        CloseWindow();
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
}

// The lines waiting on the daemon link that hold part.
inline std::vector<std::string> queued(const char* part)
{
    std::vector<std::string> out;
    for (const std::string& l : Net_PeekTextQueue())
        if (l.find(part) != std::string::npos)
            out.push_back(l);
    return out;
}

}  // namespace diagfix
