#pragma once
// Engineering Setup > Panel > Device Interface > GPI Input (0x73250001; its row in
// PageRows_PnlGpiInput): the trigger, target and action of each of the panel's eight GPI inputs.
// The page edits one working row (the selected port) and sends it as one "put" on Action Set;
// the port list shows only what the daemon reports. The port data stay for the H/L Set pages,
// which edit the two level actions of the selected port.
#include <cstdint>

#include "base/page.h"
#include "pages/setupkit/gpi_actions.h"
#include "pages/setupkit/gpi_hlset.h"
#include "pages/setupkit/gpi_page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

enum {
    GPIINPUT_PAGE = 0x73250001, GPIINPUT_HL_PAGE = 0x73250002, GPIINPUT_HL_PAGE_128 = 0x73250102,
    GPIINPUT_HL_PAGE_256 = 0x73250202, GPIINPUT_PORTS = 8, GPIINPUT_OFFERED = 49, GPIINPUT_SOURCES = 80,
    GPIINPUT_NOT_REPORTED = 255
};

// One GPI input port as the page keeps it.
struct PanelGpiInRow {
    char port[4];      // "1" to "8"
    uint32_t trigger;  // 0 NOP, 1 LEVEL, 2 RISING, 3 FALLING, 4 ANY; 255 not reported yet
    int32_t action;    // the action code; for LEVEL the kind code of the high action
    int32_t reg;       // register or Prefs number (0 none)
    uint32_t high, low;  // LEVEL only: the action codes at high and low level
    int32_t target;
    int32_t auxBus;    // aux override only: 1 to 48
    int32_t source;    // aux override only: 1 to 80
    char display[64];  // the action text of the port list
};

struct PnlGpiInActEntry {
    char number[4];
    GpiInputAction* action;  // null: empty entry
};
using PnlGpiInputSrcRow = GpiSourceRow;

extern PanelGpiInRow PnlGpiIn[GPIINPUT_PORTS];
extern PanelGpiInRow TmpPnlGpiIn;
extern GpiInputAction* TmpPnlGpiInActList;
extern PnlGpiInActEntry PnlGpiInAct[GPIINPUT_OFFERED];
extern int PnlGpiInNowLine1, PnlGpiSrcNowNum;
extern const KnobDef* PnlGpiInNowKnob;
extern PnlGpiInputSrcRow PnlGpiInputSrc[GPIINPUT_SOURCES + 1];
extern const char* const PnlGpiInTrigStr[5];

// The value of a port's tally applied to a copy of row: false when it does not read or names
// no table (the row unchanged then).
bool GpiInput_ParsePort(const char* value, PanelGpiInRow* row);
// A port's tally stored in PnlGpiIn: the port's index, or -1 for a tally of no port or one
// that does not read.
int GpiInput_StorePortTally(const char* path, const char* value);
// A tally of the system format list kept for the System Format defaults (the switcher's and its
// effects units' frame and line); any other tally is ignored.
void GpiInput_FormatTally(const char* path, const char* value);
// The display text of a port (the bank prefix and the action's name with its numbers).
void GpiInput_SetName(PanelGpiInRow* row);
// The format code a System Format port sends when neither level is set (0x1088 without a known
// format of the switcher or its effects units, or for a target other than the system).
unsigned GpiInput_DefaultFormat(int target);

// The pieces the panel's GPI pages share:
// the entries of list from the shown rows of table, in order (at most max), with their numbers
// and names; -1 without a table (the entries and the list keep what they had), else the count.
int GpiPage_OfferActions(int list, GpiInputAction* table, PnlGpiInActEntry* entries, int max);
// How many of the entries (at most max) hold an action, counted from the first.
int GpiPage_Offered(const PnlGpiInActEntry* entries, int max);
// A port's value of exactly n hexadecimal fields (n at most 8) read into v; *nop (may be null)
// tells whether the first field is the text "0x00". False when it does not read.
bool GpiPage_ParseValue(const char* value, int n, long* v, bool* nop);
// The port (1 to 8) of a port tally's path "Engineering Setup@Panel@Device Interface@<page>@<n>";
// -1 for any other path (other levels, a local or knob path, a port outside 1 to 8).
int GpiPage_PortOf(const char* path);

extern ButtonDef bt_engsetup_panel_devinterface_gpiinput[];
extern ListDef ls_engsetup_panel_devinterface_gpiinput[];
extern KnobDef nb_engsetup_panel_devinterface_gpiinput_noreg[];
extern KnobDef nb_engsetup_panel_devinterface_gpiinput_reg[];
extern KnobDef nb_engsetup_panel_devinterface_gpiinput_prefs[];
extern KnobDef nb_engsetup_panel_devinterface_gpiinput_aux[];
extern ProcDef pc_engsetup_panel_devinterface_gpiinput;
