#pragma once
// Bus name tables, filled by the standing bus-name tallies; every entry is a heap string
// (an empty one until its name arrives), given back at program end.
enum {
    BUS_EXTMASTER_MAX = 203,
    BUS_INTMASTER_MAX = 203,
    BUS_ZBUS_MAX = 1024,
    BUS_XPTSRC_MAX = 128,
};
extern char* BUS_ExtMaster[BUS_EXTMASTER_MAX];
extern char* BUS_IntMaster[BUS_INTMASTER_MAX];
extern char* BUS_ZBusSrc[BUS_ZBUS_MAX];
extern char* BUS_ZBusDst[BUS_ZBUS_MAX];
extern char* BUS_XptSrc[BUS_XPTSRC_MAX];

// Presets every entry of every table to an empty heap string (frees what was there).
void BusNames_Create();
// Gives back every string; the entries become null.
void BusNames_Free();
// Replaces entry index (0 to size - 1) of a table with a heap copy of name. 0; -1 for an index
// outside the table or when no copy can be had (the entry keeps its name).
int BusNames_Set(char** table, int size, int index, const char* name);
