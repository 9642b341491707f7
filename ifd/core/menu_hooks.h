#pragma once
// What the daemon core asks of the menu areas. Core knows lines, links and queues, never the
// areas: they answer through this table, which the daemon's start-up fills (as net.h's hooks).
// The defaults answer as a daemon without menu areas: no connection record, no dual-processor
// mode, no file transfer to drop, no table read running.
#include <cstddef>
#include <cstdint>

struct MenuHooks {
    // Whether this panel's connection record assigns processor host 1 to 6 (the second
    // switcher, effects units 3 and 4 only where the operation mode runs them). The area logs a
    // missing record.
    bool (*host_assigned)(int host);
    // Unit u of this panel's connection record (0, 1 the switchers, 2 to 5 the effects units;
    // any other u only asks for the record): -1 when there is no record (logged by the area),
    // 0 when the unit is not assigned, 1 with its name (*size bytes, not terminated when full).
    int (*unit_name)(int unit, const char** name, size_t* size);
    // True when an effects-unit message for unit 1 or 2 (from its host byte, 7 bytes or more)
    // goes out whatever the unit's status: the units run as dual processors and the message is
    // not one of the dual-processor commands.
    bool (*fxu_passes_closed)(const uint8_t* msg);
    // Drops the panel file-transfer contexts and request queue (the panel link went).
    void (*drop_panel_transfers)();
    // One pass of the whole-table reads of the loop; the reads issued.
    int (*loop_pass)();
    // True when the hosts file names addr (IPv4, host order) as a switcher or effects unit.
    bool (*processor_address)(uint32_t addr);
};
extern MenuHooks gMenuHooks;
// Puts the defaults back.
void ifd_reset_menu_hooks();
