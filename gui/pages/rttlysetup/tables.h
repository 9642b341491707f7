#pragma once
// Engineering Setup > Router/Tally > Wiring (0x73630000), Tally Enable (0x73640000) and Tally
// Copy (0x73650000), each with its New (…01) and Modify (…02) sub-page: the daemon's tally
// tables listed, sorted (Wiring) and edited. The tables outlive a visit; each entry to a list
// page subscribes its list, whose "KILL" and full list rebuild it.
#include <cstdint>

#include "base/page.h"

enum {
    RTTLY_WIRING_PAGE = 0x73630000, RTTLY_WIRING_NEW_PAGE = 0x73630001, RTTLY_WIRING_MODIFY_PAGE = 0x73630002,
    RTTLY_ENABLE_PAGE = 0x73640000, RTTLY_ENABLE_NEW_PAGE = 0x73640001, RTTLY_ENABLE_MODIFY_PAGE = 0x73640002,
    RTTLY_COPY_PAGE = 0x73650000, RTTLY_COPY_NEW_PAGE = 0x73650001, RTTLY_COPY_MODIFY_PAGE = 0x73650002,
    RTTLY_WIRING_ROWS = 8192, RTTLY_ENABLE_ROWS = 1024, RTTLY_COPY_ROWS = 1024,
};

struct WiringRecord {
    char number[8];  // the row's position when its line last came, 1-based
    int32_t source_address;
    char source_name[16];
    char source_level[4];
    int32_t destination_address;
    char destination_name[16];
    char destination_level[4];
};
extern WiringRecord Wiring[RTTLY_WIRING_ROWS];
extern int WiringMax, WiringSelect;
struct WiringNewRow {
    char caption[16];
    char From[6];
    char To[6];
    char Level[6];
};
struct WiringModifyRow {
    char caption[16];
    char Address[6];
    char Level[6];
};
extern WiringNewRow WiringNew[2];        // Destination, Source
extern WiringModifyRow WiringModify[2];  // Destination, Source

struct TallyEnableRecord {
    char number[6];
    char destination_address[16];
    char destination_name[17];
    char level[4];
    char tally_type[4];
    char enable[16];
    char input_dcu[8];
    char input_port[8];
    char input[16];  // DCU "-" port
};
extern TallyEnableRecord TlyEnbl[RTTLY_ENABLE_ROWS];
extern int TlyEnblMax, TlyEnblSelect;
extern TallyEnableRecord TlyEnblNew, TlyEnblModify;

struct TallyCopyRecord {
    char number[6];
    char from_address[17];
    char from_name[17];
    char to_address[17];
    char to_name[17];
};
extern TallyCopyRecord TlyCopy[RTTLY_COPY_ROWS];
extern int TlyCopyMax, TlyCopySelect;
struct TallyCopyNewRow {
    char caption[16];
    char From[6];
    char To[6];
};
struct TallyCopyModifyRow {
    char caption[16];
    char Address[6];
};
extern TallyCopyNewRow TlyCopyNew[2];        // Copy From, Copy To
extern TallyCopyModifyRow TlyCopyModify[2];  // Copy From, Copy To

// A list line of each table (the list page's tally): the row it went to, -1 for "KILL" or a
// line ignored.
int RtTly_WiringLine(const char* value);
int RtTly_EnableLine(const char* value);
int RtTly_CopyLine(const char* value);
// Wiring's Sort: rows ordered by destination level, then destination address, rows of one
// destination in their former order, each keeping its number text.
void RtTly_WiringSort();
// Every table emptied, the selections back to 0 (tests).
void RtTly_Reset();

extern const PageRecord PageRows_RtTlyTables[];
