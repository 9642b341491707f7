#pragma once
// Engineering Setup > Switcher > Link > Internal Bus Link (0x73360001), Link Bus Select
// (0x73360002) and Link Table Select (0x73360003): the 64 links that make a linked bus of the
// switcher follow a master bus through one of 8 link tables of 128 sources. The three pages share
// the reported links, the tables and the selections; the lists and selections outlive a visit.
// The pages keep no edited copy: each set sends the link's reported values with the one value
// chosen, and the lists change when the tally comes back.
#include <cstdint>

#include "base/page.h"
#include "widgets/bt.h"

enum {
    IBUSLINK_PAGE = 0x73360001,
    IBUSLINK_BUSSEL_PAGE = 0x73360002,
    IBUSLINK_TABLESEL_PAGE = 0x73360003,
    IBUSLINK_LINKS = 64,
    IBUSLINK_BUSES = 202,
    IBUSLINK_TABLES = 8,
    IBUSLINK_SOURCES = 128,
};

struct IBusLinkRow {
    int32_t master, linked, table;
};

extern IBusLinkRow IBusLink[IBUSLINK_LINKS];
extern int IBusLinkSel;
extern int BusSel_Target;  // 0: Bus Set sets the master bus, 1: the linked bus
extern int BusSel_BusSel, BusSel_LinkTable;
extern int BusSelGrayOut[IBUSLINK_BUSES];
extern int32_t LinkTable[IBUSLINK_TABLES][IBUSLINK_SOURCES];  // source index linked to each
extern int TableSel_LinkTable, TableSel_MainSel, TableSel_SlaveSel, TableSel_VK_mode;

// The name of internal bus n (1 to 202); "" for a bus with no name or out of range.
const char* IBusLink_BusName(int n);
// The name list 2 of Link Bus Select shows for bus row r (0 to 201) on the current target,
// and whether the row is greyed there.
const char* IBusLink_ShownName(int r, char* buf, int size);
bool IBusLink_Greyed(int r);
// A Link Bus Assign value taken: the link 1 to 64, 0 when dropped (field count or a range).
int IBusLink_Take(const char* value);

extern ButtonDef bt_engsetup_switcher_link_ibuslink[];
extern const PageRecord PageRows_SwrIBusLink[];
