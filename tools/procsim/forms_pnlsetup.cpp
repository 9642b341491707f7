#include "forms_pnlsetup.h"

namespace {
struct Form {
    uint16_t aid;
    uint16_t lo, hi;  // commands lo to hi
    uint8_t index;    // index bytes after the command
};

const Form kForms[] = {
    {2, 0x0000, 0x0000, 1},
    // Set-up: video format, system configuration, crosspoint, aux, DSK fader, GPI, format
    // converter, 10-key, compact key, mixer and router assignments, the multi-byte lists.
    {10, 0x0006, 0x0006, 0}, {10, 0x0008, 0x0008, 2}, {10, 0x1000, 0x1000, 2},
    {10, 0x1003, 0x1003, 2}, {10, 0x1012, 0x1012, 2}, {10, 0x100D, 0x100E, 1},
    {10, 0x105D, 0x105D, 2}, {10, 0x1030, 0x1030, 1}, {10, 0x1058, 0x1058, 1},
    {10, 0x1066, 0x1066, 1}, {10, 0x103A, 0x103A, 2}, {10, 0x103D, 0x103D, 2},
    {10, 0x1040, 0x1040, 2}, {10, 0x1021, 0x1021, 1}, {10, 0x1035, 0x1037, 1},
    {10, 0x1060, 0x1061, 1},
    // Key transition link (bank, key), the effects units' 3D transition mode status, the
    // key-frame region enable flags and reference region.
    {10, 0x1009, 0x1009, 2}, {11, 0x0008, 0x0008, 1}, {11, 0x0015, 0x0016, 1},
    // The shortcut selection and the panel's choice of a button.
    {11, 0x0006, 0x0007, 0},
    // Tally set-up.
    {12, 0x0101, 0x0104, 0}, {12, 0x0111, 0x0114, 0}, {12, 0x0203, 0x0204, 0},
    {12, 0x0213, 0x0214, 0}, {12, 0x0223, 0x0224, 0}, {12, 0x0233, 0x0234, 0},
    {12, 0x4100, 0x4100, 0}, {12, 0x1100, 0x1102, 1}, {12, 0x1200, 0x1200, 3},
    {12, 0x1300, 0x1300, 2}, {12, 0x1400, 0x1401, 3}, {12, 0x5000, 0x5001, 1},
    {12, 0x5002, 0x5002, 3}, {12, 0x2100, 0x2100, 1}, {12, 0x2500, 0x2500, 1},
    {12, 0x2101, 0x2101, 2}, {12, 0x1500, 0x1521, 0}, {12, 0x1530, 0x1530, 3},
    {12, 0x300F, 0x300F, 0}, {12, 0x301F, 0x301F, 0}, {12, 0x3001, 0x3001, 1},
    {12, 0x3011, 0x3011, 1}, {12, 0x3101, 0x3101, 2},
    // The DCUs' parallel input (port byte) and output (16-bit port) configuration.
    {12, 0x2000, 0x2000, 1}, {12, 0x2010, 0x2010, 1}, {12, 0x2400, 0x2400, 2}, {12, 0x2410, 0x2410, 2},
    // Device control.
    {14, 0x0000, 0x0000, 2}, {14, 0x0100, 0x0100, 1}, {14, 0x0F00, 0x0F00, 0},
    {14, 0x1000, 0x1000, 4}, {14, 0x1100, 0x1100, 3}, {14, 0x1200, 0x1205, 3},
    {14, 0x2200, 0x2200, 0}, {14, 0x2201, 0x2201, 1}, {14, 0x2303, 0x2303, 1},
    {14, 0x2307, 0x2307, 1}, {14, 0x0200, 0x0203, 1}, {14, 0x0205, 0x0205, 1},
    {14, 0x0301, 0x0301, 0}, {14, 0x1301, 0x1301, 0},
    // Macro operation and the set-up memory block (offset and size).
    {17, 0x0002, 0x0002, 5}, {17, 0x0003, 0x0003, 0}, {17, 0x0005, 0x0006, 0},
    {17, 0x000A, 0x000A, 0}, {17, 0x000F, 0x000F, 0}, {18, 0x0000, 0x0000, 4},
    // Router snapshots and router control.
    {19, 0x0000, 0x0001, 2}, {19, 0x0002, 0x0002, 3}, {19, 0x0006, 0x0006, 0},
    {19, 0x0007, 0x0007, 4}, {22, 0x0003, 0x0004, 2}, {22, 0x0005, 0x0005, 3},
    {22, 0x0007, 0x0007, 1},
};
}  // namespace

size_t PanelItemAddressLength(const uint8_t* body, size_t len)
{
    if (len < 4)
        return 0;
    const int aid = body[0] << 8 | body[1], cmd = (body[2] << 8 | body[3]) & 0x7FFF;
    for (const Form& f : kForms)
        if (f.aid == aid && cmd >= f.lo && cmd <= f.hi) {
            size_t n = 4u + f.index;
            return n < len ? n : 0;
        }
    return 0;
}
