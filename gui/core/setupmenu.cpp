// Placeholder until the setup menu table lands: the table is not built yet, so only the offer
// state of the switched pages is kept, for the table to take over.
#include "core/setupmenu.h"

static int g_lockable[SETUP_POS_COUNT];

int setupmenu_init() { return 0; }

int SetupMenu_SetLockable(int pos, int on)
{
    if (pos < 0 || pos >= SETUP_POS_COUNT)
        return -1;
    g_lockable[pos] = on ? 1 : 0;
    return 0;
}

int SetupMenu_GetLockable(int pos)
{
    if (pos < 0 || pos >= SETUP_POS_COUNT)
        return -1;
    return g_lockable[pos];
}
