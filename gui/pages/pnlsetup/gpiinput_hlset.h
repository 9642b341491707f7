#pragma once
// Engineering Setup > Panel > Device Interface > GPI Input > H/L Set (its rows in
// PageRows_PnlGpiInputHL): the actions a LEVEL port of the GPI Input page runs at high and at
// low level. 0x73250002 sets the system item of a format, aspect or level enable port;
// 0x73250102 and 0x73250202 set a format port's system item and its format-converter formats
// (inputs 1-8 and 9-16, or 1-8 only). Every H Set or L Set is sent at once; the lists show what
// the daemon reports. The port rows are those of the GPI Input page (PnlGpiIn).
#include <cstdint>

#include "base/page.h"
#include "pages/pnlsetup/gpiinput.h"
#include "pages/setupkit/gpi_hlset.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

enum { GPIHL_ITEMS = 21, GPIHL_FC_GROUPS = 2 };

struct PnlGpiInHLEntry {
    char number[4];
    GpiFormatEntry* item;  // null: empty entry
};

extern GpiFormatEntry IN_SCU_HL_Format[];
extern GpiFormatEntry IN_SCU_HL_Aspect[];
extern GpiFormatEntry IN_SCU_HL_Set[];

extern PanelGpiInRow* TrgtPnlGpiIn;
extern GpiFormatEntry* PnlGpiInHLActList;
extern PnlGpiInHLEntry PnlGpiInHLList4[GPIHL_ITEMS];
extern int PnlGpiInHLActNum;
// Per port and format-converter group (FC1 inputs 1-8, FC2 inputs 9-16): {high, low}, 0 unset.
extern int32_t TrgtFC[GPIINPUT_PORTS][GPIHL_FC_GROUPS][2];

// The allowed flags of the format items for the switcher type (fcPage: Frame Delay too).
void GpiHL_SetFormatFlags(int swrType, bool fcPage);

extern ButtonDef bt_engsetup_panel_devinterface_gpiinput_hlset[];
extern ButtonDef bt_engsetup_panel_devinterface_gpiinput_hlset_fc[];
extern ButtonDef bt_engsetup_panel_devinterface_gpiinput_hlset_fc_e[];
extern ListDef ls_engsetup_panel_devinterface_gpiinput_hlset[];
extern ListDef ls_engsetup_panel_devinterface_gpiinput_hlset_fc[];
extern ListDef ls_engsetup_panel_devinterface_gpiinput_hlset_fc_e[];
extern KnobDef nb_engsetup_panel_devinterface_gpiinput_hlset[];
extern ProcDef pc_engsetup_panel_devinterface_gpiinput_hlset;
extern ProcDef pc_engsetup_panel_devinterface_gpiinput_hlset_fc;
