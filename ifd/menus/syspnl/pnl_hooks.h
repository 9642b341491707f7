#pragma once
// What the set-up caches take from panel items as the panel bridge stores them: the panel's
// address item (aid 9) makes sure this panel has a connection record and lays out the default
// hosts; the system-config item (aid 10, command 8) updates the connection table.
#include <cstdint>

// Off until the daemon's start-up turns it on, so that programs and tests that only use the
// panel mirror do not lay out hosts files.
void syspnl_panel_hooks_enable(bool on);
// Called by the panel bridge after it applied mode to the item msg addresses (result: the
// bridge's result); acts on stored writes only.
void syspnl_panel_item_hook(int mode, const uint8_t* msg, int result);
