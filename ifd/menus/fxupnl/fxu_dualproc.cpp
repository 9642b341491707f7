#include "menus/fxupnl/fxu_dualproc.h"

#include "menus/fxupnl/pnl_header.h"

namespace {
struct Span {
    int lo, hi;
};
// One group of the command set: cmd1 from c1lo to c1hi, each with the cmd2 spans listed (the
// unused spans stay {0, 0}; no span of the set ends at 0).
struct Group {
    int c1lo, c1hi;
    Span cmd2[6];
};
const Group kDualProcCommands[] = {
    {0x00, 0x00, {{0x03, 0x05}}},
    {0x02, 0x03, {{0x00, 0x03}, {0x09, 0x0B}, {0x10, 0x11}, {0x18, 0x19}}},
    {0x05, 0x07, {{0x00, 0x02}, {0x10, 0x10}}},
    {0x0D, 0x0F, {{0x00, 0x07}}},
    {0x32, 0x33, {{0x18, 0x18}, {0x50, 0x50}}},
    {0x34, 0x35, {{0x20, 0x21}, {0x50, 0x51}}},
    {0x50, 0x52, {{0x20, 0x22}, {0x60, 0x61}}},
    {0x58, 0x5A, {{0x08, 0x0B}}},
    {0x70, 0x70, {{0x05, 0x05}, {0x10, 0x12}, {0x23, 0x24}}},
};
}  // namespace

int is_fxu_dualprocmode() { return is_pnl_dualprocmode() || is_pnl_singleproc3g(); }

int is_fxu_singleproc3g() { return is_pnl_singleproc3g(); }

int fxu_protcol_gui_change_check(const uint8_t* msg)
{
    if (!msg)
        return -1;
    int c1 = msg[4] & 0x7F;
    int c2 = msg[5] << 8 | msg[6];
    for (const Group& g : kDualProcCommands) {
        if (c1 < g.c1lo || c1 > g.c1hi)
            continue;
        for (const Span& s : g.cmd2)
            if (s.hi > 0 && c2 >= s.lo && c2 <= s.hi)
                return 0;
    }
    return -1;
}
