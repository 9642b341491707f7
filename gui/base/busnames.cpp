#include "base/busnames.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <vector>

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

// Room every entry starts with: the names the processors give fit it, and a renamed bus is
// written over its old name where the pointer stays the one the pages hold.
const size_t kNameRoom = 32;

// Entries replaced by a longer name than their room. Pages keep pointers to entries in their
// list cells (LS_SetData stores the text's pointer), so a replaced entry stays readable until
// the tables go at program end.
std::vector<char*> gRetired;
}  // namespace

void BusNames_Free()
{
    for (const Table& t : kTables)
        for (int i = 0; i < t.size; ++i) {
            free(t.entries[i]);
            t.entries[i] = nullptr;
        }
    for (char* p : gRetired)
        free(p);
    gRetired.clear();
    gRetired.shrink_to_fit();
}

void BusNames_Create()
{
    BusNames_Free();
    for (const Table& t : kTables)
        for (int i = 0; i < t.size; ++i)
            t.entries[i] = static_cast<char*>(calloc(1, kNameRoom));
}

int BusNames_Set(char** table, int size, int index, const char* name)
{
    if (!table || index < 0 || index >= size || !name)
        return -1;
    const size_t need = strlen(name) + 1;
    char* old = table[index];
    if (old && need <= malloc_usable_size(old)) {
        memmove(old, name, need);
        return 0;
    }
    char* copy = static_cast<char*>(malloc(need > kNameRoom ? need : kNameRoom));
    if (!copy)
        return -1;
    memcpy(copy, name, need);
    if (old)
        gRetired.push_back(old);
    table[index] = copy;
    return 0;
}
