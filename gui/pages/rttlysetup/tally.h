#pragma once
// Engineering Setup > Router/Tally > Parallel Tally (0x73660000) with its Set sub-page
// (0x73660001): the 270 parallel tally ports of each DCU (slots 2 to 6, ports 1 to 54), one DCU
// shown at a time, each port's router source or destination, level and tally type from the
// daemon's list; Set assigns the selected port, Clear removes its assignment.
// Serial Tally (0x73670000) with its Source Assign sub-page (0x73670001): up to four tally types
// of each of the five serial tally ports, and the router source address of each of a port's 128
// bits.
#include <cstdint>
#include <string>

#include "base/page.h"

enum {
    RTTLY_PARA_PAGE = 0x73660000, RTTLY_PARA_SET_PAGE = 0x73660001, RTTLY_PARA_DCUS = 2, RTTLY_PARA_ROWS = 270,
};

struct ParallelTallyRecord {
    char slot[2];
    char port[3];
    char src_dest[5];
    char address[8];
    char name[17];
    char level[2];
    char tally_type[4];
};
extern ParallelTallyRecord ParaTly[RTTLY_PARA_DCUS][RTTLY_PARA_ROWS];
extern int ParaTlyDevice, ParaTlySelect;

struct ParallelTallySetRecord {
    char dcu[5];
    char slot[2];
    char port[3];
    char src_dest[8];
    char address[17];
    char level[2];
    char tally_type[4];
};
extern ParallelTallySetRecord ParaTlySet;

// The row of slot and port, held to 0 to 269.
int RtTly_ParaRow(int slot, int port);
// A parallel list line: the DCU's row it went to, -1 for "KILL" or a line ignored.
int RtTly_ParaLine(const char* value);
// Every port unassigned, DCU1 and row 0 shown (tests).
void RtTly_ParaReset();

enum {
    RTTLY_SERIAL_PAGE = 0x73670000, RTTLY_SERIAL_SRC_PAGE = 0x73670001, RTTLY_SERIAL_PORTS = 5,
    RTTLY_SERIAL_SLOTS = 4, RTTLY_SERIAL_BITS = 128,
};

extern const char SerialTlyPortlist[RTTLY_SERIAL_PORTS][23];   // "DCU1 Port1" … "SCU Editor Panel Port"
extern const char SerialTlySrcPortCmd[RTTLY_SERIAL_PORTS][64]; // "DCU1@Port1" … "SCU@Editor Panel Port"

// A port's tally types in slot order: names ("-" for a free slot) and indexes 1-16 (0 free).
struct SerialTallyRecord {
    char port[64];
    char type_name[RTTLY_SERIAL_SLOTS][4];
    int32_t type[RTTLY_SERIAL_SLOTS];
};
extern SerialTallyRecord SerialTly[RTTLY_SERIAL_PORTS];

// One bit of a port: its number "1" to "128", its source address (empty for none) and name.
struct SerialTallySrcRecord {
    char bit[4];
    char source[8];
    char name[20];
};
extern SerialTallySrcRecord SerialTlySrc[RTTLY_SERIAL_PORTS][RTTLY_SERIAL_BITS];
// TallyGroup 0: the type buttons stand for R1-R4 and G1-G4, 1: for R5-R8 and G5-G8.
extern int TallyGroup, SerialTlySelect, SerialTlySrcPort, SerialTlySrcSelect, SerialTlySrcAddress;

// A port's four type indexes as the daemon sends them ("0,0,1,4"): the non-zero ones packed from
// the first slot, the rest free. False for another field count (nothing changes) or for an index
// outside 0 to 16 (the slots before it stay written).
bool RtTly_SerialTypes(int port, const char* value);
// A bit line "<bit>,<source>,<name>" of the port whose command the path holds: the bit it
// wrote, -1 for a line ignored.
int RtTly_SerialBitLine(const char* path, const char* value);
// The value of a type toggle of the port: its kept types, the pressed index when it was not one
// of them, zeros up to four numbers. Empty when all four slots hold other types.
std::string RtTly_SerialToggle(int port, int index);
// Every port without types and bits, the selections and TallyGroup back to 0 (tests).
void RtTly_SerialReset();

extern const PageRecord PageRows_RtTlyOut[];
