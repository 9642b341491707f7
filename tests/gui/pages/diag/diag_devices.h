#pragma once
// The device tables of a diagnostics test, given back when it ends.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "gui/page_fixture.h"
#include "app/status.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "widgets/ba.h"

namespace diagfix {

// The device tables of a test: SWR1, FXU1, PNL1 mine and both DCUs; given back at the end.
struct SavedDevices : pagefix::Kept {
    SavedDevices()
        : Kept(DEV_Swr, DEV_Fxu, DEV_Pnl, DEV_Dcu, DEV_MySwr, DEV_MyFxu, DEV_MyPnl, SYS_PnlAssign, SYS_SwrAssign,
               SYS_PnlMax, SYS_MyPnl, SYS_SwrMax, SYS_FxuMax, SYS_MySwrMax, SYS_MyFxuMax, SYS_MyPnlMax, SYS_RefSwrType,
               SYS_RefPnlType, GL_ErrorPopup, GL_ErrorPopup_On,
               GL_ErrorExist)  // the count of the devices given back, not of the test's
    {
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
