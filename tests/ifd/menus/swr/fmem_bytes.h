#pragma once
// Byte helpers of the frame-memory row tests: name fields and messages put together.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace fmemtest {

using Bytes = std::vector<uint8_t>;

// A name field: s cut at len characters, padded with pad.
inline Bytes name_bytes(const char* s, int len, uint8_t pad = 0)
{
    Bytes b;
    for (int i = 0; i < len; ++i) b.push_back(i < (int)strlen(s) ? (uint8_t)s[i] : pad);
    return b;
}
inline Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace fmemtest
