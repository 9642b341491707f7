#include "menus/syspnl/sysconf.h"

#include <cstring>

#include "core/log.h"

ConnectionInfo_t SysConf[SYSCONF_MAX];
int SysConfCount = 0;
int32_t gPnlOwnHostId = 0;
uint8_t SetupTarget = 3;

enum { kSysConfModule = 1900 };

void menu_encdec_init()
{
    memset(SysConf, 0, sizeof SysConf);
    SysConfCount = 0;
    gPnlOwnHostId = 0;
    SetupTarget = 3;
}

const ConnectionInfo_t* sys_search_my_connection()
{
    for (int i = 0; i < SysConfCount; ++i)
        if (gPnlOwnHostId != 0 && SysConf[i].conn_id == gPnlOwnHostId)
            return &SysConf[i];
    Log_Output(3, kSysConfModule, "sys_search_my_connection: Could not found connection info.");
    return nullptr;
}

int sys_read_setuptarget(int* out)
{
    if (out)
        *out = SetupTarget;
    return SetupTarget;
}
