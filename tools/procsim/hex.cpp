/*
 * Converts blank-separated hex text to bytes and back; what ToHex writes, ParseHex reads again.
 */
#include "hex.h"

#include <cctype>

static int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Without the cast a negative char would be undefined behaviour in tolower.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Each word must hold whole bytes: "0AFF" and "0A FF" both give two, "A FF" fails. Blank text
// succeeds with no bytes. After a failure, out still holds the bytes converted before the bad word
// or pair, so the result must be checked first.
bool ParseHex(const std::string& text, Bytes& out, std::string& why)
{
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t')
            ++i;
        if ((i - start) % 2 != 0) {
            why = "odd number of hex digits in '" + text.substr(start, i - start) + "'";
            return false;
        }
        for (size_t k = start; k < i; k += 2) {
            int hi = HexDigit(text[k]), lo = HexDigit(text[k + 1]);
            if (hi < 0 || lo < 0) {
                why = "not hex: '" + text.substr(start, i - start) + "'";
                return false;
            }
            out.push_back(static_cast<uint8_t>(hi << 4 | lo));
        }
    }
    return true;
}

std::string ToHex(const uint8_t* p, size_t n)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(n * 3);
    for (size_t i = 0; i < n; ++i) {
        if (i)
            s += ' ';
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}
