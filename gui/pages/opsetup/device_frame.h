#pragma once
// The Device menu's tab sets.
#include "widgets/hf.h"
#include "widgets/vf.h"

extern VFDef vf_device[];
extern HFDef hf_device_gpitl[];
