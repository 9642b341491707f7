#pragma once
// The effects-unit mirror's address tree: FxuCmd_tbl (keyed by cmd1) and its sub-tables, with
// the fixed item offsets inside a channel of FxuBuf (the active indicators read items by
// number, so the offsets never move). Built once from the table text below the bridge, with the
// item and snapshot decoders of the bridge; the notice decoders and the rows' after-write hooks
// are supplied by the modules that own them, until then those rows have none.
#include "bridge/access.h"

// Number of tables in the tree, the root included.
enum { FXU_TABLE_COUNT = 36 };

// Builds the tree (once) and points FxuCmd_tbl at its root. 0, or -1 when the table text is
// inconsistent (logged).
int fxu_mirror_init();
// Name of the i-th table (0 <= i < FXU_TABLE_COUNT), or null.
const char* fxu_mirror_table_name(int i);
// A table of the tree by name, or null.
const BridgeTblRow_t* fxu_mirror_table(const char* name);
// Supplies a decoder or an after-write hook that the tree names; 0, or -1 for a name the tree
// does not use.
int fxu_mirror_set_decoder(const char* name, BridgeDecFunc dec);
int fxu_mirror_set_hook(const char* name, BridgeHookFunc hook);
// The item offset in a channel and the decoder a walk of the address bytes (cmd1 first)
// reaches; -1 when none.
long fxu_mirror_locate(const uint8_t* addr, int n, BridgeDecFunc* dec);
