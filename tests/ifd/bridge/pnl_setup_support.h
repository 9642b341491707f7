#pragma once
// Panel messages for the set-up item tests: [0][4][length][aid][command][bytes...], written with
// the write bit and read back as the value bytes the read appends.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "bridge/pnl_bridge.h"

namespace pnltest {

inline std::vector<uint8_t> msg(int aid, int cmd, std::initializer_list<int> bytes)
{
    std::vector<uint8_t> m(BRIDGE_MSG_MAX, 0);
    int n = 8;
    for (int b : bytes) m[(size_t)n++] = (uint8_t)b;
    m[1] = 4;
    m[2] = (uint8_t)((n - 4) >> 8);
    m[3] = (uint8_t)(n - 4);
    m[4] = (uint8_t)(aid >> 8);
    m[5] = (uint8_t)aid;
    m[6] = (uint8_t)(cmd >> 8);
    m[7] = (uint8_t)cmd;
    return m;
}

inline int write(int aid, int cmd, std::initializer_list<int> bytes)
{
    auto m = msg(aid, cmd | 0x8000, bytes);
    return panel_bridgefunc_bufaccess(WR_DATA, m.data());
}

inline int access(int mode, int aid, int cmd, std::initializer_list<int> index)
{
    auto m = msg(aid, cmd, index);
    return panel_bridgefunc_bufaccess(mode, m.data());
}

// The value bytes a read appends behind the index bytes; empty when refused.
inline std::vector<uint8_t> read(int aid, int cmd, std::initializer_list<int> index)
{
    auto m = msg(aid, cmd, index);
    int before = m[2] << 8 | m[3];
    if (panel_bridgefunc_bufaccess(RD_DATA, m.data()) < 0) return {};
    int after = m[2] << 8 | m[3];
    return std::vector<uint8_t>(m.begin() + 4 + before, m.begin() + 4 + after);
}

inline uint16_t host16(const std::vector<uint8_t>& v, size_t at = 0)
{
    return v.size() < at + 2 ? 0xDEAD : (uint16_t)(v[at] | v[at + 1] << 8);
}

using Bytes = std::vector<uint8_t>;

}  // namespace pnltest
