#pragma once
// Small parsers of tally paths and values shared by the tally handlers and status receivers.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"

namespace tallyparse {

inline bool begins(const char* s, const char* prefix) { return strncmp(s, prefix, strlen(prefix)) == 0; }

// The rest of s after prefix, null when s does not begin with it.
inline const char* after(const char* s, const char* prefix) { return begins(s, prefix) ? s + strlen(prefix) : nullptr; }

// A whole number in base (optional sign); false for anything else or outside int.
inline bool number(const char* s, int base, int* out)
{
    if (!s || !*s)
        return false;
    char* end = nullptr;
    errno = 0;
    const long v = strtol(s, &end, base);
    if (*end || errno || v < -2147483647L - 1 || v > 2147483647L)
        return false;
    *out = (int)v;
    return true;
}

// A copy of a value cut at its commas; n is the field count (the last field keeps the rest
// beyond max - 1 commas, so max one above the wanted count detects extra fields).
struct Fields {
    char buf[CMD_LINE_SIZE];
    char* f[12];
    int n;
    Fields(const char* value, int max)
    {
        snprintf(buf, sizeof buf, "%s", value);
        n = SplitVars(buf, f, max < 12 ? max : 12);
    }
};

}  // namespace tallyparse
