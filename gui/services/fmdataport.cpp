/*
 * Asks for the data port status of the switcher records by device name and stores the replies in
 * GL_FMDataPortStatus. A reply finds its record by the name in its path, so the order of arrival
 * does not matter.
 */
#include "services/fmdataport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "services/filexfer.h"

int GL_FMDataPortStatus[2];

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
    // Two entries are kept, however many records were asked.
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
