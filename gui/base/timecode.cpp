#include "base/timecode.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "base/globals.h"

// The frame rate divides and takes remainders: a rate not yet known (or a bad tally) must not
// bring the program down, so it counts as 30 until a real one arrives.
static int frameRate() { return SYS_FrameRate > 0 ? SYS_FrameRate : 30; }

namespace {
struct Split {
    char buf[16];
    const char* field[4];
    int count = 0;
    bool negative = false;
};

// Cuts the text at ":" into at most four fields. The character after a ":" always starts the
// next field, so "1::2" gives the fields "1" and ":2".
void split(const char* text, Split& s)
{
    snprintf(s.buf, sizeof s.buf, "%s", text ? text : "");
    char* p = s.buf;
    if (*p == '-') {
        s.negative = true;
        ++p;
    }
    s.field[0] = p;
    s.count = 1;
    while (*p) {
        if (*p == ':' && s.count < 4) {
            *p = 0;
            s.field[s.count++] = p + 1;
            if (!p[1])
                break;
            p += 2;
            continue;
        }
        ++p;
    }
}

int readNumber(const char* p, int base)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    int v = 0;
    for (;; ++p) {
        int d;
        if (*p >= '0' && *p <= '9')
            d = *p - '0';
        else if (base == 16 && isxdigit((unsigned char)*p))
            d = tolower((unsigned char)*p) - 'a' + 10;
        else
            break;
        v = v * base + d;
        if (v > 99999999)  // far beyond any field; stop before the int overflows
            break;
    }
    return v;
}
}  // namespace

int TC2Frame(const char* text)
{
    const int kInvalid = 9999999;
    Split s;
    split(text, s);
    int v[4];
    for (int i = 0; i < s.count; ++i)
        v[i] = readNumber(s.field[i], 10);
    const int R = frameRate();
    int result;
    switch (s.count) {
    case 1:
        if (v[0] >= R)
            return kInvalid;
        result = v[0];
        break;
    case 2:
        if (v[0] > 59 || v[1] >= R)
            return kInvalid;
        result = v[0] * R + v[1];
        break;
    case 3:
        if (v[0] > 59 || v[1] > 59 || v[2] >= R)
            return kInvalid;
        result = (v[0] * 60 + v[1]) * R + v[2];
        break;
    default:
        if (v[0] > 23 || v[1] > 59 || v[2] > 59 || v[3] >= R)
            return kInvalid;
        result = ((v[0] * 60 + v[1]) * 60 + v[2]) * R + v[3];
        break;
    }
    return s.negative ? -result : result;
}

const char* Frame2TC(int frames, int fields)
{
    static char text[32];
    const char* sign = "";
    long long count = frames;
    if (count < 0) {
        sign = "-";
        count = -count;
    }
    const long long R = frameRate();
    switch (fields) {
    case 1: snprintf(text, sizeof text, "%s%02lld", sign, count % R); break;
    case 2: snprintf(text, sizeof text, "%s%02lld:%02lld", sign, (count / R) % 60, count % R); break;
    case 3:
        snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", sign, (count / (R * 60)) % 60, (count / R) % 60,
                 count % R);
        break;
    case 4:
        snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld:%02lld", sign, count / (R * 3600),
                 (count / (R * 60)) % 60, (count / R) % 60, count % R);
        break;
    default: break;
    }
    return text;
}

const char* BTC2TC(int bcd, int fields)
{
    static char text[32];
    if (bcd == -1) {
        strcpy(text, "--");
        return text;
    }
    unsigned w = (unsigned)bcd;
    const char* sign = (w & 0x80000000u) ? "-" : "";
    unsigned hh = (w >> 24) & 0x3F, mm = (w >> 16) & 0x7F, ss = (w >> 8) & 0x7F, ff = w & 0x3F;
    switch (fields) {
    case 1: snprintf(text, sizeof text, "%s%02X", sign, ff); break;
    case 2: snprintf(text, sizeof text, "%s%02X:%02X", sign, ss, ff); break;
    case 3: snprintf(text, sizeof text, "%s%02X:%02X:%02X", sign, mm, ss, ff); break;
    case 4: snprintf(text, sizeof text, "%s%02X:%02X:%02X:%02X", sign, hh, mm, ss, ff); break;
    default: break;
    }
    return text;
}

int TC2BTC(const char* text)
{
    Split s;
    split(text, s);
    unsigned v[4];
    for (int i = 0; i < s.count; ++i)
        v[i] = (unsigned)readNumber(s.field[i], 16);
    unsigned w;
    switch (s.count) {
    case 1: w = v[0]; break;
    case 2: w = v[0] << 8 | v[1]; break;
    case 3: w = v[0] << 16 | v[1] << 8 | v[2]; break;
    default: w = v[0] << 24 | v[1] << 16 | v[2] << 8 | v[3]; break;
    }
    if (s.negative)
        w |= 0x80000000u;
    return (int)w;
}
