#pragma once
// The tab sets of the Snapshot and Shotbox menus.
#include "widgets/hf.h"
#include "widgets/vf.h"

// Left tabs: Master Snapshot, Snapshot, Wipe Snapshot, FXU Snapshot, Key Snapshot.
extern VFDef vf_snapshot[];
// Bottom tabs of the snapshot pages (Attribute to Rename), of the wipe and FXU snapshot pages
// (Lock to Rename) and of the key snapshot pages (Attribute to Rename).
extern HFDef hf_snapshot_snapshot[], hf_snapshot_wipess[], hf_snapshot_fxuss[], hf_snapshot_keyss[];
// Bottom tabs of the master snapshot pages (Store to Rename).
extern HFDef hf_snapshot_masterss[];
// The Shotbox menu: its left tab (Register) and the register pages' bottom tabs.
extern VFDef vf_shotbox[];
extern HFDef hf_shotbox_register[];
