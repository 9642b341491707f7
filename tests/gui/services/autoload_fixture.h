#pragma once
// A started kw4 ready for a power-on auto load from the PWON_LD tree of the test root: no search
// or load left over, the setting on, no category locked, this panel known as PNL001D001 and the
// register data below /mnt/data/.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/device.h"
#include "base/ini.h"
#include "app/status.h"
#include "services/autoload.h"
#include "util/log.h"

namespace alfix {

const std::string kLd = "/mnt/data/user/root/PWON_LD/";

inline void PrepareAutoLoad()
{
    AutoLoad_Reset();
    snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
    GL_AutoLoad = 1;
    memset(GL_FileLock, 0, sizeof GL_FileLock);
    strcpy(DEV_Pnl[0].name, "PNL1");
    strcpy(DEV_Pnl[0].id, "PNL001D001");
    DEV_MyPnl[0] = &DEV_Pnl[0];
    Err_Clear();
}

}  // namespace alfix
