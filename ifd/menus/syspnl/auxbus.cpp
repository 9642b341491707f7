/*
 * Holds the fixed table that translates between aux bus numbers and the names shown for them, and
 * the request side of the bus name list. The aux router code searches the table by text or by
 * number, and its sys_dec_auxbus() walks it row by row, while the encoder here counts the
 * subscriptions on the shared AuxBus head. The two sides meet in SIC_AuxBusNameCount, the row at
 * which the next page of names starts.
 */
#include "menus/syspnl/auxbus.h"

#include "core/parser.h"
#include "menus/syspnl/setupcache.h"

// Buses 128 to 143 are the first two M/E banks' key buses; the third bank's follow the
// downstream keys.
const ValEntry_t val_auxbussource[AUXBUS_SOURCE_ROWS + 1] = {
    {"EDPVW", 0}, {"AUX1", 1}, {"AUX2", 2}, {"AUX3", 3}, {"AUX4", 4}, {"AUX5", 5}, {"AUX6", 6},
    {"AUX7", 7}, {"AUX8", 8}, {"AUX9", 9}, {"AUX10", 10}, {"AUX11", 11}, {"AUX12", 12},
    {"AUX13", 13}, {"AUX14", 14}, {"AUX15", 15}, {"AUX16", 16}, {"AUX17", 17}, {"AUX18", 18},
    {"AUX19", 19}, {"AUX20", 20}, {"AUX21", 21}, {"AUX22", 22}, {"AUX23", 23}, {"AUX24", 24},
    {"AUX25", 25}, {"AUX26", 26}, {"AUX27", 27}, {"AUX28", 28}, {"AUX29", 29}, {"AUX30", 30},
    {"AUX31", 31}, {"AUX32", 32}, {"AUX33", 33}, {"AUX34", 34}, {"AUX35", 35}, {"AUX36", 36},
    {"AUX37", 37}, {"AUX38", 38}, {"AUX39", 39}, {"AUX40", 40}, {"AUX41", 41}, {"AUX42", 42},
    {"AUX43", 43}, {"AUX44", 44}, {"AUX45", 45}, {"AUX46", 46}, {"AUX47", 47}, {"AUX48", 48},
    {"AUX49", 49}, {"AUX50", 50}, {"AUX51", 51}, {"AUX52", 52}, {"AUX53", 53}, {"AUX54", 54},
    {"AUX55", 55}, {"AUX56", 56}, {"AUX57", 57}, {"AUX58", 58}, {"AUX59", 59}, {"AUX60", 60},
    {"AUX61", 61}, {"AUX62", 62}, {"AUX63", 63}, {"AUX64", 64}, {"MON1", 65}, {"MON2", 66},
    {"MON3", 67}, {"MON4", 68}, {"MON5", 69}, {"MON6", 70}, {"MON7", 71}, {"MON8", 72}, {"FM1", 73},
    {"FM2", 74}, {"FXU1V", 75}, {"FXU1K", 76}, {"FXU2V", 77}, {"FXU2K", 78}, {"FXU3V", 79},
    {"FXU3K", 80}, {"FXU4V", 81}, {"FXU4K", 82}, {"FXU5V", 83}, {"FXU5K", 84}, {"FXU6V", 85},
    {"FXU6K", 86}, {"FXU7V", 87}, {"FXU7K", 88}, {"FXU8V", 89}, {"FXU8K", 90}, {"PP UTIL 1", 91},
    {"PP UTIL 2", 92}, {"ME1 UTIL 1", 93}, {"ME1 UTIL 2", 94}, {"ME2 UTIL 1", 95},
    {"ME2 UTIL 2", 96}, {"ME3 UTIL 1", 97}, {"ME3 UTIL 2", 98}, {"DSK 1 FILL", 99},
    {"DSK 1 SOURCE", 100}, {"DSK 2 FILL", 101}, {"DSK 2 SOURCE", 102}, {"DSK 3 FILL", 103},
    {"DSK 3 SOURCE", 104}, {"DSK 4 FILL", 105}, {"DSK 4 SOURCE", 106}, {"ME1 KEY1 FILL", 128},
    {"ME1 KEY1 SOURCE", 129}, {"ME1 KEY2 FILL", 130}, {"ME1 KEY2 SOURCE", 131},
    {"ME1 KEY3 FILL", 132}, {"ME1 KEY3 SOURCE", 133}, {"ME1 KEY4 FILL", 134},
    {"ME1 KEY4 SOURCE", 135}, {"ME2 KEY1 FILL", 136}, {"ME2 KEY1 SOURCE", 137},
    {"ME2 KEY2 FILL", 138}, {"ME2 KEY2 SOURCE", 139}, {"ME2 KEY3 FILL", 140},
    {"ME2 KEY3 SOURCE", 141}, {"ME2 KEY4 FILL", 142}, {"ME2 KEY4 SOURCE", 143},
    {"ME3 KEY1 FILL", 107}, {"ME3 KEY1 SOURCE", 108}, {"ME3 KEY2 FILL", 109},
    {"ME3 KEY2 SOURCE", 110}, {"ME3 KEY3 FILL", 111}, {"ME3 KEY3 SOURCE", 112},
    {"ME3 KEY4 FILL", 113}, {"ME3 KEY4 SOURCE", 114}, {"PP EXT FXU", 115}, {"ME1 EXT FXU", 116},
    {"ME2 EXT FXU", 117}, {"ME3 EXT FXU", 118}, {"FXU UTIL1", 119}, {"FXU UTIL2", 120},
    {"CCR1", 121}, {"CCR2", 122}, {"", 123}, {"", 124}, {"", 125}, {"", 126}, {"", 127},
    {nullptr, -1},
};

// The message argument stays unnamed because nothing is sent to the panel: the names come from the
// table, so a request changes just the list's own state.
int sys_enc_auxbus(ClientReqData_t* req, CmdData_t**)
{
    if (!req) return -1;
    // A new subscriber or a fresh read must start at row 0. Without the rewind, a list that had
    // already paged on to row 128 would give the newcomer just its last 11 names. Subscribers in
    // the middle of the list start over with it.
    if (req->cmdid == CMD_ADD || req->cmdid == CMD_READ) SIC_AuxBusNameCount = 0;
    return setup_value_enc(&AuxBus, req->cmdid);
}
