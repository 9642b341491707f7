#pragma once
// Tab sets of the Macro menu's menu macro pages and of the favourites pages.
#include "widgets/hf.h"
#include "widgets/vf.h"

extern VFDef vf_macro[];
extern HFDef hf_menu_macro[];
extern HFDef hf_favourites[];
