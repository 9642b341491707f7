#include "menus/swr/modes.h"

#include "menus/swr/header.h"

namespace {

enum { kMeConfigDsk = 3 };

}  // namespace

int qlx_read_videoformat()
{
    uint8_t given[8] = {QLX_PROTOCOL, 3, QLX_EA_SETUP, 0x10, 6, 0, 0, 0};
    return qlx_read_data1(given);
}

int qlx_read_aspect(int bank)
{
    uint8_t given[8] = {QLX_PROTOCOL, 4, QLX_EA_SETUP, 0x10, 7, (uint8_t)(bank & 3), 0, 0};
    return qlx_read_data1(given);
}

int is_meconfig_dskmode(int me)
{
    uint8_t given[8] = {QLX_PROTOCOL, 4, QLX_EA_SETUP, 0x12, 10, (uint8_t)me, 0, 0};
    return qlx_read_data1(given) == kMeConfigDsk ? 1 : 0;
}
