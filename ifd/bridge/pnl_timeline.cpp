#include "bridge/pnl_timeline.h"

#include "bridge/pnl_events.h"
#include "core/mirror_hooks.h"
#include "core/timeline.h"

int panel_dec_timeline(int mode, uint8_t* msg)
{
    if (mode != WR_DATA || !msg)
        return -1;
    int length = msg[2] << 8 | msg[3];
    if (length < 3)
        return -1;  // no timeline command code
    int code = msg[6];
    // The effect register caches follow the register and label changes.
    if (code == 6 || code == 32 || code == 134)
        gPnlEventHooks.timelinecmd_tally(msg + 1);
    return read_timeline_command(msg + 1, length + 3);
}
