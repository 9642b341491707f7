/*
 * Gives each gMenuHooks entry a default that ignores its arguments and returns a fixed answer or
 * does nothing, so the table is callable before start-up fills it.
 */
#include "core/menu_hooks.h"

namespace {
bool no_host(int) { return false; }
int no_record(int, const char**, size_t*) { return -1; }
bool no_dualproc(const uint8_t*) { return false; }
void nothing_to_drop() {}
int no_loop() { return 0; }
bool no_processor_address(uint32_t) { return false; }

const MenuHooks kDefaults = {no_host, no_record, no_dualproc, nothing_to_drop, no_loop,
                              no_processor_address};
}  // namespace

MenuHooks gMenuHooks = kDefaults;

void ifd_reset_menu_hooks() { gMenuHooks = kDefaults; }
