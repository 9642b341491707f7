#pragma once
// Engineering Setup > Panel > Device Interface > GPI Input > H/L Set (its rows in
// PageRows_PnlGpiInputHL): the actions a LEVEL port of the GPI Input page runs at high and at
// low level. 0x73250002 sets the system item of a format, aspect or level enable port;
// 0x73250102 and 0x73250202 set a format port's system item and its format-converter formats
// (inputs 1-8 and 9-16, or 1-8 only). Every H Set or L Set is sent at once; the lists show what
// the daemon reports. The port rows are those of the GPI Input page (PnlGpiIn).
#include <cstdint>

#include "base/page.h"
#include "pages/pnlsetup/gpi_hlboxes.h"
#include "pages/pnlsetup/gpiinput.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

enum { GPIHL_ITEMS = 21, GPIHL_FC_GROUPS = 2, GPIHL_FRAME_DELAY = 0x109F };

struct PnlGpiInHLEntry {
    char number[4];
    GpiFormatEntry* item;  // null: empty entry
};

// The rows every H/L Set page has (widgets/rows.h): an H Set and L Set pair from button id under
// the page's prefix, the value list, the high and low lists of the plain page and those of the
// format-converter pages.
#define GPIHL_SET_BUTTONS(id, group, prefix)                                                  \
    BT_BUTTON(id, "H Set", group, BTT_EXECUTE, BT_GRID(id), prefix "@H Set#*"),               \
        BT_BUTTON((id) + 1, "L Set", group, BTT_EXECUTE, BT_GRID((id) + 1), prefix "@L Set#*")
#define GPIHL_VALUE_LIST \
    LS_ROW(4, 2, 11, 403, 76, LS_COLS("No", "Item"), LS_COLS(35, 210), LS_COLS(999), 0, 1, 0, 76, 329, 0)
#define GPIHL_SIDE_LIST(id, y) \
    LS_ROW(id, 2, 1, 100, y, LS_COLS("", "Item"), LS_COLS(35, 260), LS_COLS(999), 0, 1, 1, 0, 0, 0)
#define GPIHL_FC_LIST(id, rows, y) \
    LS_ROW(id, 2, rows, 135, y, LS_COLS("Item", ""), LS_COLS(130, 130), LS_COLS(999), 0, 1, 1, 0, 0, 0)

extern GpiFormatEntry IN_SCU_HL_Format[];
extern GpiFormatEntry IN_SCU_HL_Aspect[];
extern GpiFormatEntry IN_SCU_HL_Set[];

extern PanelGpiInRow* TrgtPnlGpiIn;
extern GpiFormatEntry* PnlGpiInHLActList;
extern PnlGpiInHLEntry PnlGpiInHLList4[GPIHL_ITEMS];
extern int PnlGpiInHLActNum;
// Per port and format-converter group (FC1 inputs 1-8, FC2 inputs 9-16): {high, low}, 0 unset.
extern int32_t TrgtFC[GPIINPUT_PORTS][GPIHL_FC_GROUPS][2];
extern GpiHLHeader H_L_header[2];
extern int32_t H_L_hight;
extern int HLDraw;

// The allowed flags of the format items for the switcher type (fcPage: Frame Delay too).
void GpiHL_SetFormatFlags(int swrType, bool fcPage);
// The same on another copy of the format items.
void GpiHL_SetFormatFlagsOf(GpiFormatEntry* table, int swrType, bool fcPage);
// Whether the target switcher's second format converter can delay a frame, and the 1080i
// system formats a Frame Delay on it goes with.
bool GpiHL_FrameDelayType();
bool GpiHL_NearFrameDelay(int code);
// The "H" and "L" boxes left of the high and low lists of a format-converter page: their
// height (the shorter boxes with one converter group), drawn, and the screen brought up to date.
void GpiHL_SetLabelGeometry(bool oneGroup);
void GpiHL_DrawLabels();
void GpiHL_UpdateLabels();
// The first row of table with code, allowed or not; null when absent.
GpiFormatEntry* GpiHL_Find(GpiFormatEntry* table, int code);

extern ButtonDef bt_engsetup_panel_devinterface_gpiinput_hlset[];
extern ButtonDef bt_engsetup_panel_devinterface_gpiinput_hlset_fc[];
extern ButtonDef bt_engsetup_panel_devinterface_gpiinput_hlset_fc_e[];
extern ListDef ls_engsetup_panel_devinterface_gpiinput_hlset[];
extern ListDef ls_engsetup_panel_devinterface_gpiinput_hlset_fc[];
extern ListDef ls_engsetup_panel_devinterface_gpiinput_hlset_fc_e[];
extern KnobDef nb_engsetup_panel_devinterface_gpiinput_hlset[];
extern ProcDef pc_engsetup_panel_devinterface_gpiinput_hlset;
extern ProcDef pc_engsetup_panel_devinterface_gpiinput_hlset_fc;
