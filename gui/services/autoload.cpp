// Power-on auto load entry points; the search and load land with the data services.
#include "services/autoload.h"

#include <cstring>

namespace {
bool knownDevice(const char* device)
{
    static const char* const kDevices[] = {"PNL", "SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"};
    for (const char* d : kDevices)
        if (device && strcmp(device, d) == 0)
            return true;
    return false;
}
}  // namespace

int AutoLoad_DataExist(const char* device) { return knownDevice(device) ? 2 : -1; }
int AutoLoad_Start(const char* device) { return knownDevice(device) ? 0 : -1; }
int AutoLoadFind_Tally(const char*) { return -1; }
int AutoLoadFindEnd_Tally() { return 0; }
int AutoLoad_FindLabel() { return 0; }
