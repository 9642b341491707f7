#pragma once
// The Diag menu's tab sets.
#include "widgets/hf.h"
#include "widgets/vf.h"

extern VFDef vf_diag[];
extern HFDef hf_diag_errorinfo[];
extern HFDef hf_diag_online_manual[];
extern HFDef hf_diag_system_info_lanstatus[];
