#pragma once
// Engineering Setup > Panel > Device Interface > GPI Output (0x73250003; its row in
// PageRows_PnlGpiOutput): trigger, source, action, pulse width and timing of each of the panel's
// eight GPI outputs, and a test fire of the selected one. Like the GPI Input page it edits one
// working row, sends it as one "put" on Action Set and shows only what the daemon reports.
#include <cstdint>

#include "base/page.h"
#include "pages/setupkit/gpi_actions.h"
#include "pages/pnlsetup/gpiinput.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

enum { GPIOUTPUT_PAGE = 0x73250003, GPIOUTPUT_PORTS = 8, GPIOUTPUT_OFFERED = 22 };

// One GPI output port as the page keeps it.
struct PanelGpiOutRow {
    char port[4];            // "1" to "8"
    uint32_t trigger;        // GPI_OUT_*; 255 not reported yet
    GpiOutputAction* action;  // the port's row in its table (none possible)
    GpiOutputAction* table;   // the port's table (none possible)
    int32_t reg;             // register or Prefs number (0 none)
    char width[8];           // the pulse width in decimal; "0" before the first report
    uint32_t timing;         // 0 F1, 1 F2, 2 "-"; 255 not reported yet
    char display[64];        // the action text of the port list
};

extern PanelGpiOutRow PnlGpiOut[GPIOUTPUT_PORTS];
extern PanelGpiOutRow TmpPnlGpiOut;
extern PnlGpiInActEntry PnlGpiOutAct[GPIOUTPUT_OFFERED];
extern const KnobDef* PnlGpiOutNowKnob;
extern int PnlGpiOutNowLine1;
extern const char* const PnlGpiOutTrigStr[5];
extern const char* const PnlGpiOutTimingStr[3];

// The value of a port's tally (six hexadecimal fields) applied to row: false when it does not
// read (the row unchanged then).
bool GpiOutput_ParsePort(const char* value, PanelGpiOutRow* row);

extern ButtonDef bt_engsetup_panel_devinterface_gpioutput[];
extern ListDef ls_engsetup_panel_devinterface_gpioutput[];
extern KnobDef nb_engsetup_panel_devinterface_gpioutput_noreg[];
extern KnobDef nb_engsetup_panel_devinterface_gpioutput_reg[];
extern KnobDef nb_engsetup_panel_devinterface_gpioutput_noreg_any[];
extern KnobDef nb_engsetup_panel_devinterface_gpioutput_reg_any[];
extern KnobDef nb_engsetup_panel_devinterface_gpioutput_noreg_st[];
extern KnobDef nb_engsetup_panel_devinterface_gpioutput_reg_st[];
extern ProcDef pc_engsetup_panel_devinterface_gpioutput;
