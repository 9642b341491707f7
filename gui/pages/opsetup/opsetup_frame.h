#pragma once
// The tab sets of the operation set-up pages: Copy/Swap, Router, Aux and Misc.
#include "widgets/hf.h"
#include "widgets/nb.h"
#include "widgets/vf.h"

// Left tabs: 1 "Copy/Swap" (0x31110000) and 2 "Copy" (0x31210000, hidden unless the reference
// switcher is of model type 64, 128 or 256).
extern VFDef vf_copy[];
// Bottom tabs of the Copy/Swap pages: M/E, Key, Wipe, FXU Wipe, Matte, Color and FXU.
extern HFDef hf_copy[];
// Bottom tab of the Copy pages: the format converter.
extern HFDef hf_copy_fc[];

extern VFDef vf_router[];
extern HFDef hf_router_routercontrol[];
extern VFDef vf_auxmon[];
// Left tabs of the Misc menu: Enable, Safe Title, Transition.
extern VFDef vf_misc[];
// Bottom tabs of Misc / Enable: Port Enable, Plug-In Editor, Side Flags.
extern HFDef hf_misc_enable[];
// The empty knob column every page group shares.
extern KnobDef nb_non[];
