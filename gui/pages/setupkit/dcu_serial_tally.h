#pragma once
// The DCU serial port tallies, read alike by Engineering Setup > DCU > Serial Port Assign and by
// the panel's own DCU Serial Port Assign page: the tally parse, the SCU values and the name filter.
enum { DCUSETUP_PORTS = 30 };

namespace DcuSetup {

// A tally of a DCU's serial port items: the unit from "DCU1" or "DCU2" in the path; an
// "@Active Status" line with exactly 30 values; otherwise a path of exactly five names whose last
// is a port 1 to 30. False for any other line.
struct DcuSerialTally {
    int dcu;  // 0 DCU1, 1 DCU2
    bool status;
    int active[DCUSETUP_PORTS];
    char item[64];  // "SCU Select", "Device Type Set", "Name Set" ...
    int port;       // 1 to 30
};
bool ParseSerialTally(const char* path, const char* value, DcuSerialTally* out);
// An SCU Select value as its SCU: 0 for "No Assign", 1 to 3 for "SCU1" to "SCU3", -1 otherwise.
int ScuOfValue(const char* value);

// A typed name as the wire takes it: cut to 31 characters, blanks and control characters
// dropped from both ends, every control character and DEL inside dropped too (a CR or LF would
// end the command line early), printable ASCII kept, cut to max characters.
void NameFilter(const char* typed, char* out, int max);

}  // namespace DcuSetup
