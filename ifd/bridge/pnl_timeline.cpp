#include "bridge/pnl_timeline.h"

#include "core/mirror_hooks.h"
#include "core/timeline.h"

int panel_dec_timeline(int mode, uint8_t* msg)
{
    if (mode != WR_DATA || !msg)
        return -1;
    int length = msg[2] << 8 | msg[3];
    return read_timeline_command(msg + 1, length + 3);
}
