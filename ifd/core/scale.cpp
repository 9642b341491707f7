#include "core/scale.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

const ScvEntry_t scvLib_db[SCV_ID_MAX + 1] = {
    {0, 8000000, 0, 65535, 1, 0x82},  // 0
    {0, 16000000, 0, 65535, 1, 0x82},  // 1
    {0, 32000000, 0, 65535, 1, 0x82},  // 2
    {0, 100000000, 0, 65535, 1, 0x82},  // 3
    {0, 110000000, 0, 65535, 1, 0x82},  // 4
    {0, 114000000, 0, 65535, 1, 0x82},  // 5
    {0, 200000000, 0, 65535, 1, 0x82},  // 6
    {0, 999000000, 0, 999, 1, 0x80},  // 7
    {1, 4000000, 1, 4, 1, 0x80},  // 8
    {1, 8000000, 1, 8, 1, 0x80},  // 9
    {1, 24000000, 1, 24, 1, 0x80},  // 10
    {0, 304000000, 0, 304, 1, 0x80},  // 11
    {0, 63000000, 256, 16128, 1, 0x80},  // 12
    {-2000000, 2000000, 0, 65535, 1, 0x82},  // 13
    {-3000000, 3000000, 0, 65535, 1, 0x82},  // 14
    {-4000000, 4000000, 0, 65535, 1, 0x82},  // 15
    {-32000000, 96000000, 0, 65535, 1, 0x82},  // 16
    {-50000000, 50000000, 0, 65535, 1, 0x82},  // 17
    {-100000000, 100000000, 0, 65535, 1, 0x82},  // 18
    {-100000000, 100000000, 0, 65535, 1, 0x02},  // 19
    {-180000000, 180000000, 0, 65535, 1, 0x82},  // 20
    {-180000000, 180000000, 0, 65535, 1, 0x02},  // 21
    {-200000000, 200000000, 0, 65535, 1, 0x82},  // 22
    {-200000000, 200000000, 0, 65535, 1, 0x02},  // 23
    {-7300000, 10000000, 0, 65535, 1, 0x82},  // 24
    {-7310000, 109590000, 0, 65535, 1, 0x82},  // 25
    {-6850000, 109000000, 256, 65216, 1, 0x82},  // 26
    {0, 113170000, 0, 64896, 1, 0x82},  // 27
    {-6850000, 10000000, 256, 9702, 1, 0x82},  // 28
    {90000000, 109000000, 54554, 65216, 1, 0x82},  // 29
    {90000000, 113170000, 51610, 64896, 1, 0x82},  // 30
    {0, 100000000, 4096, 60160, 1, 0x82},  // 31
    {-100000000, 100000000, 4096, 61440, 1, 0x82},  // 32
    {-9000000, 9000000, 0, 65535, 1, 0x82},  // 33
    {-12000000, 12000000, 0, 65535, 1, 0x82},  // 34
    {-16000000, 16000000, 0, 65535, 1, 0x82},  // 35
    {-18000000, 18000000, 0, 65535, 1, 0x82},  // 36
    {-32000000, 32000000, 0, 65535, 1, 0x82},  // 37
    {-50000000, 150000000, 0, 65535, 1, 0x82},  // 38
    {-100000000, 0, 0, 65535, 1, 0x82},  // 39
    {-999990000, 999990000, 0, 65535, 1, 0x82},  // 40
    {0, 360000000, 0, 65535, 1, 0x82},  // 41
    {0, 100000000, 0, 65535, 3, 0x82},  // 42
    {-7310000, 109590000, 0, 65535, 3, 0x82},  // 43
    {0, 180000000, 0, 65535, 3, 0x82},  // 44
    {0, 359990000, 0, 65535, 3, 0x82},  // 45
    {-116900000, 116900000, 0, 65535, 1, 0x82},  // 46
    {20000000, 75000000, 13107, 49152, 1, 0x82},  // 47
    {15000000, 42500000, 9831, 27852, 1, 0x82},  // 48
    {15000000, 70000000, 9831, 45875, 1, 0x82},  // 49
    {1000000, 100000000, 655, 65535, 1, 0x82},  // 50
    {10000000, 120000000, 34406, 52429, 1, 0x82},  // 51
    {50000000, 150000000, 40960, 57344, 1, 0x82},  // 52
    {-20000000, 90000000, 29491, 47513, 1, 0x82},  // 53
    {-50000000, 50000000, 24576, 40960, 1, 0x82},  // 54
    {-50000000, 150000000, 24576, 57344, 1, 0x82},  // 55
    {-100000000, 100000000, -32768, 32767, 0, 0x82},  // 56
    {-64000000, 64000000, -32768, 32767, 0, 0x82},  // 57
    {-32000000, 32000000, -32768, 32767, 0, 0x82},  // 58
    {-18000000, 18000000, -18432, 18431, 0, 0x82},  // 59
    {-16000000, 16000000, -32768, 32767, 0, 0x82},  // 60
    {-12000000, 12000000, -32768, 32767, 0, 0x82},  // 61
    {-9000000, 9000000, -18432, 18431, 0, 0x82},  // 62
    {-8000000, 8000000, -32768, 32767, 0, 0x82},  // 63
    {-6000000, 6000000, -18432, 18431, 0, 0x82},  // 64
    {-4000000, 4000000, -32768, 32767, 0, 0x82},  // 65
    {-3000000, 3000000, -18432, 18431, 0, 0x82},  // 66
    {-1000000, 1000000, -32768, 32767, 0, 0x82},  // 67
    {-540000000, 540000000, -32768, 32767, 0, 0x81},  // 68
    {-7300000, 109580000, -1196, 17953, 0, 0x82},  // 69
    {-32000000, 96000000, -10486, 31458, 0, 0x82},  // 70
    {0, 2000000, 0, 32767, 0, 0x82},  // 71
    {0, 4000000, 0, 32767, 0, 0x82},  // 72
    {0, 8000000, 0, 32767, 0, 0x82},  // 73
    {0, 16000000, 0, 32767, 0, 0x82},  // 74
    {0, 32000000, 0, 32767, 0, 0x82},  // 75
    {0, 100000000, 0, 32767, 0, 0x82},  // 76
    {0, 200000000, 0, 32767, 0, 0x82},  // 77
    {500000, 16000000, 1023, 32767, 0, 0x82},  // 78
    {-12000000, 12000000, -32768, 32767, 2, 0x82},  // 79
    {-10000000, 110000000, -1638, 18021, 2, 0x82},  // 80
    {0, 359990000, 32767, -32768, 2, 0x82},  // 81
    {1000000, 16000000, 2047, 32767, 0, 0x82},  // 82
    {0, 40000000, 0, 20479, 0, 0x82},  // 83
    {0, 10000000, 0, 20479, 0, 0x82},  // 84
    {0, 2250000, 0, 9215, 0, 0x82},  // 85
    {0, 3000000, 0, 9215, 0, 0x82},  // 86
    {0, 3000000, 0, 24575, 0, 0x82},  // 87
    {0, 4000000, 0, 12287, 0, 0x82},  // 88
    {0, 4000000, 0, 16383, 0, 0x82},  // 89
    {0, 4500000, 0, 18431, 0, 0x82},  // 90
    {0, 6000000, 0, 18431, 0, 0x82},  // 91
    {0, 8000000, 0, 24575, 0, 0x82},  // 92
    {0, 9000000, 0, 9215, 0, 0x82},  // 93
    {0, 12000000, 0, 12287, 0, 0x82},  // 94
    {0, 12000000, 0, 24575, 0, 0x82},  // 95
    {0, 16000000, 0, 16383, 0, 0x82},  // 96
    {0, 18000000, 0, 18431, 0, 0x82},  // 97
    {0, 24000000, 0, 24575, 0, 0x82},  // 98
    {-100000000, 100000000, -16384, 16383, 0, 0x82},  // 99
    {-100000000, 100000000, -9216, 9215, 0, 0x82},  // 100
    {-24000000, 24000000, -24576, 24575, 0, 0x82},  // 101
    {-20000000, 20000000, -20480, 20479, 0, 0x82},  // 102
    {-18000000, 18000000, -18432, 18431, 0, 0x82},  // 103
    {-16000000, 16000000, -16384, 16383, 0, 0x82},  // 104
    {-12000000, 12000000, -24576, 24575, 0, 0x82},  // 105
    {-12000000, 12000000, -16384, 16383, 0, 0x82},  // 106
    {-12000000, 12000000, -12288, 12287, 0, 0x82},  // 107
    {-9000000, 9000000, -16384, 16383, 0, 0x82},  // 108
    {-9000000, 9000000, -9216, 9215, 0, 0x82},  // 109
    {-8000000, 8000000, -24576, 24575, 0, 0x82},  // 110
    {-6000000, 6000000, -18432, 18431, 0, 0x82},  // 111
    {-6000000, 6000000, -24576, 24575, 0, 0x82},  // 112
    {-5000000, 5000000, -20480, 20479, 0, 0x82},  // 113
    {-4500000, 4500000, -18432, 18431, 0, 0x82},  // 114
    {-4000000, 4000000, -12288, 12287, 0, 0x82},  // 115
    {-4000000, 4000000, -16384, 16383, 0, 0x82},  // 116
    {-4000000, 4000000, -4096, 4095, 0, 0x82},  // 117
    {-3000000, 3000000, -9216, 9215, 0, 0x82},  // 118
    {-3000000, 3000000, -24576, 24575, 0, 0x82},  // 119
    {-3000000, 3000000, -3072, 3071, 0, 0x82},  // 120
    {-2250000, 2250000, -9216, 9215, 0, 0x82},  // 121
    {-2250000, 2250000, -2304, 2303, 0, 0x82},  // 122
    {-250000, 250000, -1024, 1023, 0, 0x82},  // 123
    {-500000, 0, -2048, 0, 0, 0x82},  // 124
    {-250000, 0, -1024, 0, 0, 0x82},  // 125
    {0, 300000000, 0, 300, 1, 0x80},  // 126
    {1000000, 4000000, 0, 65535, 1, 0x80},  // 127
    {1000000, 63000000, 0, 65535, 1, 0x80},  // 128
    {1000000, 128000000, 0, 65535, 1, 0x80},  // 129
    {1000000, 255000000, 1, 255, 1, 0x80},  // 130
    {1000000, 36000000, 0, 65535, 1, 0x80},  // 131
    {2000000, 18000000, 0, 65535, 1, 0x80},  // 132
    {2000000, 36000000, 0, 65535, 1, 0x80},  // 133
    {3000000, 64000000, 0, 65535, 1, 0x80},  // 134
    {0, 359000000, 0, 65535, 3, 0x80},  // 135
};

namespace {

const int32_t kMicro = 1000000;

// Truncates toward zero into 16 bits; out-of-range doubles are clamped first so the cast is
// always defined (the 16-bit reduction of the Parts still applies within the 32-bit range).
uint16_t trunc16(double v)
{
    if (!(v == v)) return 0;
    if (v > 2147483647.0) v = 2147483647.0;
    if (v < -2147483648.0) v = -2147483648.0;
    return (uint16_t)(int64_t)v;
}

int32_t read_word(uint16_t w, int32_t type) { return (type == 0 || type == 2) ? (int16_t)w : w; }

const char* skip_blanks(const char* t)
{
    while (*t == ' ' || *t == '\t') t++;
    return t;
}

long decimal_int(const char* t) { return strtol(skip_blanks(t), nullptr, 10); }

// The decimal digits of u at p; the end of them.
char* put_digits(char* p, uint32_t u)
{
    char t[10];
    int n = 0;
    do {
        t[n++] = (char)('0' + u % 10);
        u /= 10;
    } while (u);
    while (n) *p++ = t[--n];
    return p;
}

void put_zero_text(char* text, int decimals, int size)
{
    std::string s = "   0";
    if (decimals > 0) s += "." + std::string((size_t)decimals, '0');
    snprintf(text, (size_t)size, "%s", s.c_str());
}

}  // namespace

int SCV_Word2Long(int32_t* out, uint16_t word, int32_t wmin, int32_t wmax, int32_t dmin,
                  int32_t dmax, int32_t type)
{
    if (type < 0 || type > 3) return 1;
    double w = read_word(word, type);
    double span = (double)wmax - (double)wmin;
    double v = (double)dmin;
    if (span != 0) v += ((double)dmax - (double)dmin) * (w - wmin) / span;
    v += 0.5;
    if (v > 2147483647.0) v = 2147483647.0;
    if (v < -2147483648.0) v = -2147483648.0;
    *out = (int32_t)v;
    return 1;
}

int SCV_Long2Word(uint16_t* out, int32_t value, int32_t wmin, int32_t wmax, int32_t dmin,
                  int32_t dmax, int32_t type)
{
    if (type < 0 || type > 3) return 1;
    double span = (double)dmax - (double)dmin;
    double w = (double)wmin;
    if (span != 0) w += ((double)wmax - (double)wmin) * ((double)value - dmin) / span;
    *out = trunc16(w + 0.5);
    return 1;
}

int SCV_String2Long(const char* text, int32_t* out)
{
    const char* t = skip_blanks(text ? text : "");
    bool sign = (*t == '-' || *t == '+');
    bool neg = (*t == '-');
    size_t len = strlen(t);
    const char* point = strchr(t, '.');
    bool saturate = point ? (size_t)(point - t) > (sign ? 5u : 4u) : len > (sign ? 4u : 3u);
    const char* p = t + (sign ? 1 : 0);
    int64_t ip = 0;
    while (*p >= '0' && *p <= '9' && !saturate) {
        ip = ip * 10 + (*p - '0');
        p++;
    }
    int64_t frac = 0;
    if (!saturate && *p == '.') {
        p++;
        int64_t scale = kMicro / 10;
        while (*p >= '0' && *p <= '9') {
            frac += (*p - '0') * scale;  // digits past the sixth add 0: truncated
            scale /= 10;
            p++;
        }
    }
    int64_t v = ip * kMicro + frac;
    // Four integer digits can pass the digit rule yet leave the 32-bit range: saturate those too.
    if (v > INT32_MAX) saturate = true;
    if (saturate) {
        *out = neg ? -SCV_SATURATE : SCV_SATURATE;
        return 1;
    }
    *out = (int32_t)(neg ? -v : v);
    return 1;
}

int SCV_Long2String(int32_t* value, char* text, int32_t format, int size)
{
    if (size <= 0) return 0;
    text[0] = '\0';
    int e = format & 0x0F;
    if (e > 6) e = 6;
    bool nosign = (format & 0x80) != 0;
    int32_t v = *value;
    // Width class from the value before rounding.
    enum { ZERO, P10, P100, P1000, N10, N100, N1000 } cls;
    if (v == 0) cls = ZERO;
    else if (v > 0 && v < 10 * kMicro) cls = P10;
    else if (v > 0 && v < 100 * kMicro) cls = P100;
    else if (v > 0 && v <= SCV_SATURATE) cls = P1000;
    else if (v < 0 && v > -10 * kMicro) cls = N10;
    else if (v < 0 && v > -100 * kMicro) cls = N100;
    else if (v < 0 && v >= -SCV_SATURATE) cls = N1000;
    else return 0;

    int32_t pow10[7] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    int32_t half = e <= 5 ? 5 * pow10[5 - e] : 0;
    v += v < 0 ? -half : half;
    *value = v;
    int32_t I = v / kMicro;
    int32_t D = std::abs(v % kMicro) / pow10[6 - e];
    if (cls == ZERO || (I == 0 && D == 0)) {
        put_zero_text(text, e, size);
        return 1;
    }
    const char* pad;
    bool negzero = v < 0 && I == 0;
    if (negzero) {
        pad = "  -";
    } else if (nosign) {
        if (cls == P10) pad = "   ";
        else if (cls == P100 || cls == N10) pad = "  ";
        else if (cls == P1000 || cls == N100) pad = " ";
        else pad = "";
    } else {
        if (cls == P10 || cls == N10) pad = "  ";
        else if (cls == P100 || cls == N100) pad = " ";
        else pad = "";
    }
    // The pad, the whole number ("%d", or "%+d" with the sign) and e decimals ("%0*d"), put
    // together by hand: every shown number of a pass comes through here.
    char out[48];
    char* p = out;
    for (const char* q = pad; *q; ++q) *p++ = *q;
    if (negzero) {
        *p++ = '0';
    } else {
        if (I < 0) *p++ = '-';
        else if (!nosign) *p++ = '+';
        p = put_digits(p, (uint32_t)(I < 0 ? -(int64_t)I : I));
    }
    if (e > 0) {
        *p++ = '.';
        for (int k = e - 1; k >= 0; --k, D /= 10) p[k] = (char)('0' + D % 10);
        p += e;
    }
    size_t len = (size_t)(p - out);
    if (len > (size_t)size - 1) len = (size_t)size - 1;
    memcpy(text, out, len);
    text[len] = '\0';
    return 1;
}

int SCV_Word2String(char* text, const uint16_t* word, int32_t dmin, int32_t dmax, int32_t wmin,
                    int32_t wmax, int32_t type, int32_t format, int size)
{
    int32_t v = 0;
    SCV_Word2Long(&v, *word, wmin, wmax, dmin, dmax, type);
    SCV_Long2String(&v, text, format, size);
    return 1;
}

int SCV_String2Word(const char* text, uint16_t* word, int32_t dmin, int32_t dmax, int32_t wmin,
                    int32_t wmax, int32_t type)
{
    int32_t v = 0;
    SCV_String2Long(text, &v);
    SCV_Long2Word(word, v, wmin, wmax, dmin, dmax, type);
    return 1;
}

int scv_para2asc(const uint16_t* word, char* text, int id, int size)
{
    if (id < 0 || id > SCV_ID_MAX || !word || !text || size <= 0) return 0;
    uint16_t w = *word;
    switch (id) {
    case 69:
    case 80: {
        int16_t s = (int16_t)w;
        double f = s < 0 ? s * 400.5587 / 65536.0 : s * 400.0496 / 65536.0;
        snprintf(text, (size_t)size, "%.2f", f);
        return 1;
    }
    case 81: {
        double a = (32768.0 - w) * 360.0 / 65536.0;
        if (a < 0) a += 360.0;
        snprintf(text, (size_t)size, "%.2f", a);
        return 1;
    }
    case 127:
        snprintf(text, (size_t)size, "%d", w <= 0x3FFF ? 1 : w <= 0x7FFF ? 2 : w <= 0xBFFF ? 3 : 4);
        return 1;
    case 128:
    case 129:
    case 132:
    case 133: {
        int step = id == 128 ? 1024 : id == 129 ? 512 : id == 132 ? 3855 : 1872;
        int base = id <= 129 ? 1 : 2;
        int top = id == 128 ? 63 : id == 129 ? 128 : id == 132 ? 18 : 36;
        int n = w / step + base;
        snprintf(text, (size_t)size, "%d", n > top ? top : n);
        return 1;
    }
    default: {
        const ScvEntry_t& r = scvLib_db[id];
        return SCV_Word2String(text, word, r.dmin, r.dmax, r.wmin, r.wmax, r.type, r.format, size);
    }
    }
}

int scv_asc2para(uint16_t* word, const char* text, int id)
{
    if (id < 0 || id > SCV_ID_MAX || !word) return 0;
    if (!text) text = "";
    switch (id) {
    case 22: {
        int32_t v = 0;
        SCV_String2Long(text, &v);
        if (v == -100 * kMicro || v == 0 || v == 100 * kMicro) {
            *word = v < 0 ? 0x4000 : v == 0 ? 0x8000 : 0xC000;
            return 1;
        }
        break;
    }
    case 69:
    case 80: {
        double f = atof(skip_blanks(text));
        *word = f < 0 ? trunc16(f / 400.5587 * 65536.0 - 0.5) : trunc16(f / 400.0496 * 65536.0 + 0.5);
        return 1;
    }
    case 81: {
        double a = atof(skip_blanks(text));
        if (a > 180.0) a -= 360.0;
        *word = trunc16(32768.5 - a * 65536.0 / 360.0);
        return 1;
    }
    case 127:
    case 128:
    case 129:
    case 132:
    case 133: {
        long step = id == 127 ? 0x4000 : id == 128 ? 1024 : id == 129 ? 512 : id == 132 ? 3855 : 1872;
        long base = id <= 129 ? 1 : 2;
        long n = decimal_int(text);
        // Wide inputs wrap like the word does rather than overflowing the product.
        *word = (uint16_t)(((unsigned long)(n - base) * (unsigned long)step) & 0xFFFF);
        return 1;
    }
    default:
        break;
    }
    const ScvEntry_t& r = scvLib_db[id];
    return SCV_String2Word(text, word, r.dmin, r.dmax, r.wmin, r.wmax, r.type);
}

int scv_asc2para_checked(uint16_t* word, const char* text, int id)
{
    if (id < 0 || id > SCV_ID_MAX || !word) return 0;
    if (!text) text = "";
    const ScvEntry_t& r = scvLib_db[id];
    // The range is the row's, widened to what the row shows at the ends of its word range (a
    // row from 0.000001 shows its first word as 0): every text the daemon sends is taken back.
    int32_t lo = r.dmin, hi = r.dmax;
    uint16_t loWord = 0, hiWord = 0;
    bool loEnd = false, hiEnd = false;
    for (int32_t end : {r.wmin, r.wmax}) {
        uint16_t w = (uint16_t)end;
        char buf[64] = "";
        int32_t shown = 0;
        if (!scv_para2asc(&w, buf, id, sizeof buf)) continue;
        SCV_String2Long(buf, &shown);
        if (shown < lo) lo = shown, loWord = w, loEnd = true;
        if (shown > hi) hi = shown, hiWord = w, hiEnd = true;
    }
    int32_t v = 0;
    SCV_String2Long(text, &v);
    if (v < lo || v > hi) return -1;
    // Between a shown end and the row's own edge: that end's word (the conversion of a value
    // outside the row's range would be reduced to 16 bits).
    if (v < r.dmin && loEnd) {
        *word = loWord;
        return 1;
    }
    if (v > r.dmax && hiEnd) {
        *word = hiWord;
        return 1;
    }
    return scv_asc2para(word, text, id);
}

bool scv_is_step(const char* text) { return text && strncmp(text, "diff", 4) == 0; }

int scv_diff_step(const char* text, int32_t lo, int32_t hi, int32_t* step)
{
    if (!scv_is_step(text)) return SCV_STEP_NONE;
    const char* p = skip_blanks(text + 4);
    bool neg = *p == '-';
    if (*p == '-' || *p == '+') p++;
    // The fraction only truncates: the integer part is the step. It is capped once it is past
    // every range, so a long run of digits cannot overflow.
    const int64_t kCap = (int64_t)1 << 40;
    int64_t ip = 0;
    bool digit = false;
    for (; *p >= '0' && *p <= '9'; p++, digit = true)
        if (ip < kCap) ip = ip * 10 + (*p - '0');
    if (*p == '.')
        for (p++; *p >= '0' && *p <= '9'; p++) digit = true;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') p++;
    if (!digit || *p != '\0') return SCV_STEP_REFUSED;
    int64_t v = neg ? -ip : ip;
    if (v < lo || v > hi) return SCV_STEP_REFUSED;
    *step = (int32_t)v;
    return SCV_STEP_OK;
}
