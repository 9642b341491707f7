#pragma once
// Bus name tables, filled by the standing bus-name tallies; every entry is a heap string
// (an empty one until its name arrives), given back at program end. Pages may keep an entry's
// pointer (in a list cell, say): a new name is written into the entry's own room, and an entry
// that needs more room stays readable, with its old name, until program end.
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
// Sets entry index (0 to size - 1) of a table to name. 0; -1 for an index outside the table or
// when no room can be had (the entry keeps its name).
int BusNames_Set(char** table, int size, int index, const char* name);
