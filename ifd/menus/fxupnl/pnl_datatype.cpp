#include "menus/fxupnl/pnl_datatype.h"

#include <cstdint>
#include <cstdio>

#include "core/qumo_link.h"

namespace {
// A data type's file: a fixed name (base and extension), or (numbered) base, "_", the number
// as four digits and the extension.
struct DataTypeFile {
    uint16_t type;
    const char* base;
    const char* ext;
    bool numbered;
};

const DataTypeFile kFiles[] = {
    {0x0000, "SMA_0000", "CLF", false}, {0x0001, "SCA_0000", "CLF", false},
    {0x0002, "DMA_0000", "CLF", false}, {0x0003, "DCA_0000", "CLF", false},
    {0x1002, "PNL_0000", "PST", false}, {0x1004, "PNL_0000", "PIS", false},
    {0x1005, "TLY_0000", "PST", false}, {0x1009, "RTR_0000", "PST", false},
    {0x100A, "VERSION", "SCU", false},  {0x100B, "VERSION", "DC1", false},
    {0x100C, "VERSION", "DC2", false},  {0x100D, "XLN_0000", "PST", false},
    {0x100E, "SCU_0000", "PES", false}, {0x100F, "DC1_0000", "PES", false},
    {0x1010, "DC2_0000", "PES", false}, {0x1011, "GUI_0000", "PST", false},
    {0x2000, "PNL", "PSB", true},       {0x2001, "PNL", "PMS", true},
    {0x2002, "PNL", "PMT", true},       {0x2005, "PNL", "PRS", true},
    {0x2100, "PBS", "PTL", true},       {0x2110, "DV1", "PTL", true},
    {0x2111, "DV2", "PTL", true},       {0x2112, "DV3", "PTL", true},
    {0x2113, "DV4", "PTL", true},       {0x2114, "DV5", "PTL", true},
    {0x2115, "DV6", "PTL", true},       {0x2116, "DV7", "PTL", true},
    {0x2117, "DV8", "PTL", true},       {0x2118, "DV9", "PTL", true},
    {0x2119, "DVA", "PTL", true},       {0x211A, "DVB", "PTL", true},
    {0x211B, "DVC", "PTL", true},       {0x2120, "GPI", "PTL", true},
    {0x2130, "MTL", "PTL", true},       {0x2800, "PNL", "PMR", true},
    {0x2801, "PNL_0000", "PMA", false},
};
}  // namespace

int mk_datatype_hostpath(int datatype, int number, char* host, char* name, size_t hostsize,
                         size_t namesize)
{
    if (!host || !name || hostsize == 0 || namesize == 0)
        return -1;
    host[0] = 0;
    name[0] = 0;
    const uint16_t type = (uint16_t)datatype;
    for (const DataTypeFile& f : kFiles) {
        if (f.type != type)
            continue;
        snprintf(host, hostsize, "%s", gQumoSet.datalan_name);
        if (f.numbered)
            snprintf(name, namesize, "%s_%04d.%s", f.base, (int)(uint16_t)number, f.ext);
        else
            snprintf(name, namesize, "%s.%s", f.base, f.ext);
        break;
    }
    return 0;
}
