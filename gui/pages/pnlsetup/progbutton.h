#pragma once
// Engineering Setup > Panel > Config > Link/Program Button (0x73210008): the hub that opens one
// page per module of the control panel; buttons of modules the panel lacks are cut off.
#include "base/page.h"

extern const PageRecord PageRows_PnlProgButton[];
