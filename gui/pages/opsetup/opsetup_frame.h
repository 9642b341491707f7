#pragma once
// The tab sets of the operation set-up pages: Router, Aux and Misc.
#include "widgets/hf.h"
#include "widgets/nb.h"
#include "widgets/vf.h"

extern VFDef vf_router[];
extern HFDef hf_router_routercontrol[];
extern VFDef vf_auxmon[];
// Left tabs of the Misc menu: Enable, Safe Title, Transition.
extern VFDef vf_misc[];
// Bottom tabs of Misc / Enable: Port Enable, Plug-In Editor, Side Flags.
extern HFDef hf_misc_enable[];
// The empty knob column every page group shares.
extern KnobDef nb_non[];
