#pragma once
// The frame of the operation set-up pages: the Copy/Swap menu's left tabs and bottom tabs.
#include "widgets/hf.h"
#include "widgets/vf.h"

// Left tabs: 1 "Copy/Swap" (0x31110000) and 2 "Copy" (0x31210000, hidden unless the reference
// switcher is of model type 64, 128 or 256).
extern VFDef vf_copy[];
// Bottom tabs of the Copy/Swap pages: M/E, Key, Wipe, FXU Wipe, Matte, Color and FXU.
extern HFDef hf_copy[];
// Bottom tab of the Copy pages: the format converter.
extern HFDef hf_copy_fc[];
