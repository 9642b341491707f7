#include "base/busnames.h"

#include <cstdlib>
#include <cstring>

char* BUS_ExtMaster[BUS_EXTMASTER_MAX];
char* BUS_IntMaster[BUS_INTMASTER_MAX];
char* BUS_ZBusSrc[BUS_ZBUS_MAX];
char* BUS_ZBusDst[BUS_ZBUS_MAX];
char* BUS_XptSrc[BUS_XPTSRC_MAX];

namespace {
struct Table {
    char** entries;
    int size;
};
const Table kTables[] = {
    {BUS_ExtMaster, BUS_EXTMASTER_MAX}, {BUS_IntMaster, BUS_INTMASTER_MAX},
    {BUS_ZBusSrc, BUS_ZBUS_MAX},        {BUS_ZBusDst, BUS_ZBUS_MAX},
    {BUS_XptSrc, BUS_XPTSRC_MAX},
};
}  // namespace

void BusNames_Free()
{
    for (const Table& t : kTables)
        for (int i = 0; i < t.size; ++i) {
            free(t.entries[i]);
            t.entries[i] = nullptr;
        }
}

void BusNames_Create()
{
    BusNames_Free();
    for (const Table& t : kTables)
        for (int i = 0; i < t.size; ++i)
            t.entries[i] = strdup("");
}

int BusNames_Set(char** table, int size, int index, const char* name)
{
    if (!table || index < 0 || index >= size || !name)
        return -1;
    char* copy = strdup(name);
    if (!copy)
        return -1;
    free(table[index]);
    table[index] = copy;
    return 0;
}
