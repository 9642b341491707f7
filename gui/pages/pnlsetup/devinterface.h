#pragma once
// Engineering Setup > Panel > Device Interface (0x73250000; its row in PageRows_PnlDevInterface):
// the entry to the panel's device interface settings, with page jumps to GPI Input, GPI Output
// and DCU Serial Port Assign and three panel-wide settings as value buttons (P-Bus control,
// editor port and aux bus override mode).
#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/pc.h"

enum { DEVINTERFACE_PAGE = 0x73250000 };

extern ButtonDef bt_engsetup_panel_devinterface[];
extern ProcDef pc_engsetup_panel_devinterface;
