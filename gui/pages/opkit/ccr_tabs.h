#pragma once
// The colour corrector menu's tabs: its left tabs lead to the two correctors' section pages
// (pages/ccr/) and to the Copy/Swap pages that the operation set-up group builds with its other
// copy pages (pages/opsetup/copyswap.cpp).
#include "widgets/hf.h"
#include "widgets/vf.h"

// Left tabs: 1 "CCR1", 2 "CCR2", 3 and 5 "Copy/Swap" (one of the two hidden by model).
extern VFDef vf_ccr[];
// Bottom tabs of the seven sections, written for CCR1; each lights with its section switch.
extern HFDef hf_ccr[];
