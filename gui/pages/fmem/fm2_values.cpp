// Comma fields and numbers of the frame-memory tally values.
#include "pages/fmem/fm2_values.h"

#include <cstdlib>

std::vector<std::string> fm2_fields(const char* value)
{
    std::vector<std::string> out;
    const std::string v = value ? value : "";
    size_t start = 0;
    for (;;) {
        // Empty fields are kept: "a,,b" gives three fields, and "a," ends with an empty one.
        const size_t c = v.find(',', start);
        out.push_back(v.substr(start, c == std::string::npos ? std::string::npos : c - start));
        if (c == std::string::npos)
            return out;
        start = c + 1;
    }
}

bool fm2_number(const std::string& text, int* out)
{
    const char* p = text.c_str();
    while (*p == ' ')
        ++p;
    char* end = nullptr;
    const long v = strtol(p, &end, 10);
    // No digits, or trailing text as in "12x", fails. strtol clamps an overflowing number, so the
    // range test rejects it. *out keeps its value on failure.
    if (end == p || *end || v < -1000000 || v > 1000000)
        return false;
    *out = (int)v;
    return true;
}
