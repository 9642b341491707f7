#include "core/menu_hooks.h"

namespace {
bool no_host(int) { return false; }
int no_record(int, const char**, size_t*) { return -1; }
bool no_dualproc(const uint8_t*) { return false; }
void nothing_to_drop() {}
int no_loop() { return 0; }

const MenuHooks kDefaults = {no_host, no_record, no_dualproc, nothing_to_drop, no_loop};
}  // namespace

MenuHooks gMenuHooks = kDefaults;

void ifd_reset_menu_hooks() { gMenuHooks = kDefaults; }
