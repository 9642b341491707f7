#pragma once
// Engineering Setup > Switcher > Link > GPI Link (0x73360004) and GPI Link Adjust (0x73360005):
// each of the switcher's 8 GPI output ports fires for up to 8 entries (a video source or a panel
// function), after a delay, on the buses enabled for it. The overview lists the 8 ports; the
// Adjust page edits one port. The entries, delays and selections outlive a visit and are shared
// by the two pages; a put changes nothing shown until its tally comes back.
#include <cstdint>

#include "base/page.h"
#include "widgets/bt.h"

enum {
    GPILINK_PAGE = 0x73360004,
    GPILINK_ADJUST_PAGE = 0x73360005,
    GPILINK_PORTS = 8,
    GPILINK_ENTRIES = 8,
    GPILINK_CANDIDATES = 144,  // list form 1 to 128 video sources, 129 to 144 panel functions
    GPILINK_VIDEO = 128,
    GPILINK_WIRE_SHIFT = 8063,  // a panel function's wire form is its list form + this
    GPILINK_BUSES = 118,
    GPILINK_NAMED_BUSES = 114,  // buses named by the external bus names; then 4 fixed names
    GPILINK_DELAY_MAX = 300,
};

struct GPILinkPort {
    int32_t delay;
    int32_t source[GPILINK_ENTRIES];  // list form, 0 empty
    char text[160];                   // the names of the non-empty entries joined by ", "
};
extern GPILinkPort GPILink[GPILINK_PORTS];
extern int GPILinkSel;  // the port less one, shared by both pages
extern int GPILink_ReEntry;
extern const char* GPILink_SourceList[GPILINK_CANDIDATES + 1];
extern int GPILinkAdj_LinkSel, GPILinkAdj_SourceSel, GPILinkAdj_BusSel, GPILinkAdj_KnobDelay;
extern int GPILinkAdj_RedrawPort, GPILinkAdj_RedrawDelay;
extern int GPILinkAdj_BusEnbl[GPILINK_BUSES];  // -1 not reported, 0 disabled, 1 enabled

// Rebuilds GPILink_SourceList from the current source and bus names.
void GPILink_CreateSourceList();
// A Link List tally value taken into port (0 to 7): exactly 8 decimal fields, wire values above
// 8191 turned to list form, values outside 0 to 144 empty. False (nothing changed) otherwise.
bool GPILink_TakeList(int port, const char* value);
// The entries sorted ascending with the empty entries last.
void GPILink_Sort(int32_t entries[GPILINK_ENTRIES]);
// The name of bus n (1 to 118) on the Adjust page; "" outside.
const char* GPILink_BusName(int n);

extern ButtonDef bt_engsetup_switcher_link_gpilink[];
extern ButtonDef bt_engsetup_switcher_link_gpilink_adjust[];
extern const PageRecord PageRows_SwrGpiLink[];
