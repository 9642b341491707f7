// The device type and frame-memory data port requests; the rest of the version information
// (menu detail texts, device version files) lands with the version pages.
#include "core/version.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/cmdtext.h"
#include "core/device.h"
#include "core/netlink.h"
#include "services/filexfer.h"

int GL_FMDataPortStatus[2];

int GetMenuDetailInfo() { return 0; }

int Get_DeviceType()
{
    static const char* const kDevices[] = {"PNL1", "PNL2", "PNL3", "PNL4", "SWR1",
                                           "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"};
    for (const char* d : kDevices)
        Net_SendCommandFormat("read Engineering Setup@System@Install@License@Model Code ID@%s", d);
    Net_SendCommand("read Engineering Setup@FXU@Model@FXU1");
    Net_SendCommand("read Engineering Setup@FXU@Model@FXU2");
    return 0;
}

int get_fmdataportstatus_result(const char* path, const char* value, int)
{
    if (!path || !value)
        return 0;
    char p[256], v[256];
    snprintf(p, sizeof p, "%s", path);
    snprintf(v, sizeof v, "%s", value);
    char* parts[5];
    if (SplitCmds(p, parts, 5) != 4)
        return 0;
    char* fields[3];
    if (SplitVars(v, fields, 3) != 2)
        return 0;
    for (int i = 0; i < 2 && i < SYS_SwrMax; ++i)
        if (strcmp(DEV_Swr[i].name, parts[3]) == 0)
            GL_FMDataPortStatus[i] = atoi(fields[1]);
    return 0;
}

int Get_FMDataPortStatus()
{
    for (int i = 0; i < SYS_SwrMax && i < DEV_MAX; ++i)
        File_StatusFMDataPort(DEV_Swr[i].name, get_fmdataportstatus_result, i + 1);
    return 0;
}

// The version fetch lands with the version pages; until then none runs.
int Get_DeviceVersion() { return 0; }
