#pragma once
// System configuration as the daemon core needs it: the connection records (which switchers
// and effects units belong to which panel), the set-up target and the start-up preset of the
// set-up caches. The set-up menus that fill them grow around this.
#include <cstdint>

// One connection record of the system configuration: 140 bytes, host order.
struct ConnectionInfo_t {
    int32_t conn_id;
    int32_t host_id[6];  // SWR1, SWR2, FXU1, FXU2, FXU3, FXU4; 0 = not assigned
    char name[7][16];    // panel, SWR1, SWR2, FXU1 to FXU4 (not always terminated)
};
static_assert(sizeof(ConnectionInfo_t) == 140, "connection record layout");

enum { SYSCONF_MAX = 32 };

// The connection list and this panel's own host id (from the panel mirror; 0 until known).
extern ConnectionInfo_t SysConf[SYSCONF_MAX];
extern int SysConfCount;
extern int32_t gPnlOwnHostId;

// The set-up target: 1 switcher 1, 2 switcher 2, 3 both, 0 none.
extern uint8_t SetupTarget;

// Clears and presets the set-up caches at start-up.
void menu_encdec_init();
// This panel's connection record (conn_id equal to the panel's own host id), or null after the
// log line "sys_search_my_connection: Could not found connection info." at level 3.
const ConnectionInfo_t* sys_search_my_connection();
// Writes the set-up target to *out (when out is not null) and returns it.
int sys_read_setuptarget(int* out);
