// The DCU serial port tallies both serial port pages read.
#include "pages/setupkit/dcu_serial_tally.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"

namespace DcuSetup {

// The unit is searched for anywhere in the path and the status form is tried first, so only other
// lines need five names. Fields of out are written as checks pass: after false it may already hold
// dcu and status, and after a status line item and port are left as they were.
bool ParseSerialTally(const char* path, const char* value, DcuSerialTally* out)
{
    if (!path || !value || !out)
        return false;
    out->dcu = strstr(path, "DCU1") ? 0 : strstr(path, "DCU2") ? 1 : -1;
    if (out->dcu < 0)
        return false;
    char buf[512];
    out->status = strstr(path, "@Active Status") != nullptr;
    if (out->status) {
        snprintf(buf, sizeof buf, "%s", value);
        char* f[DCUSETUP_PORTS + 1];
        if (SplitVars(buf, f, DCUSETUP_PORTS + 1) != DCUSETUP_PORTS)
            return false;
        for (int k = 0; k < DCUSETUP_PORTS; ++k)
            out->active[k] = atoi(f[k]);
        return true;
    }
    snprintf(buf, sizeof buf, "%s", path);
    char* level[7];
    if (SplitCmds(buf, level, 7) != 5)
        return false;
    char* end = nullptr;
    const long n = strtol(level[4], &end, 10);
    // No digits leaves end at the start and trailing text leaves *end non-zero, so "", "x" and
    // "12a" are refused, as are 0 and 31.
    if (end == level[4] || *end || n < 1 || n > DCUSETUP_PORTS)
        return false;
    snprintf(out->item, sizeof out->item, "%s", level[3]);
    out->port = (int)n;
    return true;
}

int ScuOfValue(const char* value)
{
    static const char* const kScu[] = {"No Assign", "SCU1", "SCU2", "SCU3"};
    for (int i = 0; i < 4; ++i)
        if (value && strcmp(value, kScu[i]) == 0)
            return i;
    return -1;
}

void NameFilter(const char* typed, char* out, int max)
{
    std::string t(typed ? typed : "");
    // The cut comes before the trimming, so leading blanks use up the 31: five blanks and 30
    // letters keep 26 letters.
    t = t.substr(0, 31);
    size_t a = 0, b = t.size();
    while (a < b && (unsigned char)t[a] <= 0x20) ++a;
    while (b > a && (unsigned char)t[b - 1] <= 0x20) --b;
    std::string kept;
    for (size_t i = a; i < b; ++i) {
        const unsigned char c = (unsigned char)t[i];
        if (c >= 0x20 && c < 0x7F)
            kept += (char)c;
    }
    // out must have room for max + 1 bytes, the last for the terminator.
    snprintf(out, (size_t)max + 1, "%s", kept.c_str());
}

}  // namespace DcuSetup
