#pragma once
// What the panel's macro items tell the macro menus: an attachment of a block changed (its
// change mark and the whole-list mark are set), or the list was cleared and the panel is asked
// for it again (one initial read of aid 17).
void pnl_macro_attach_changed(int block);
void pnl_macro_reread();
// Fills the panel bridge's macro hook table (false: empties it).
void fxupnl_macro_hooks_enable(bool on);
