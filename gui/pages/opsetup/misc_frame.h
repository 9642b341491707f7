#pragma once
// The left tabs of the Misc menu: Enable, Safe Title and Transition.
#include "widgets/vf.h"

extern VFDef vf_misc[];
