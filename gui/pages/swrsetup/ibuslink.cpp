// Engineering Setup > Switcher > Link > Internal Bus Link, Link Bus Select, Link Table Select.
#include "pages/swrsetup/ibuslink.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/banks.h"
#include "base/busnames.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/tallyparse.h"
#include "pages/swrsetup/link.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Runs three pages on one shared set of arrays: each create function subscribes to the tallies its
// page needs and fills the lists, and each proc function turns tallies, list and knob moves and
// presses into redraws or puts. Reported links reach IBusLink through IBusLink_Take, and reported
// table entries reach LinkTable through tableTally. IBusLinkSel is common to the pages, so a link
// picked on one is the link the others open on. Bus and table numbers in IBusLink count from 1
// with 0 for none, while the row selections and the contents of LinkTable count from 0.
#define IBL "Engineering Setup@Switcher@Link@Internal Bus Link"
// The prefix marks presses that a proc function handles itself. The IsLocalPath calls below pass
// the path without it, whereas kBusSelect is compared whole and so includes it.
#define LIBL "LOCAL@" IBL

// Indexed by link number less one. It starts as zeros, so a link not yet reported shows "--", "--"
// and "-".
IBusLinkRow IBusLink[IBUSLINK_LINKS];
int IBusLinkSel = 0;
// BusSel_BusSel is a row from 0, but BusSel_LinkTable is a table number from 1, so only the first
// gets + 1 when it is sent.
int BusSel_Target = 0, BusSel_BusSel = 0, BusSel_LinkTable = 1;
int BusSelGrayOut[IBUSLINK_BUSES];
// Both indexes and the stored source count from 0. The tally "2,5,9" stores 8 in LinkTable[1][4],
// and an entry not yet reported is 0, which reads as source 1.
int32_t LinkTable[IBUSLINK_TABLES][IBUSLINK_SOURCES];
int TableSel_LinkTable = 1, TableSel_MainSel = 0, TableSel_SlaveSel = 0, TableSel_VK_mode = 0;

namespace {

const char kAssign[] = IBL "@Link Bus Assign";
const char kTable[] = IBL "@Link Table Assign";
const char kBusSelect[] = LIBL "@Link Bus Select@Bus Select";

// Case-sensitive. Neither argument may be null, which holds for bus names because IBusLink_BusName
// gives "" instead of null.
bool has(const char* text, const char* part) { return strstr(text, part) != nullptr; }

// Internal Bus Link: list 1 and knob 1 name the link. Link Bus Select: list 2 and knob 2 the bus
// (knob 1 names the link alone). Link Table Select: list 2 and knob 4 the main source, list 3
// and knob 5 the linked one.
const ListKnobRow kLinkLink[] = {{{1, 1, IBUSLINK_LINKS, true}, &IBusLinkSel}};
const ListKnobRow kBusLink[] = {{{2, 2, IBUSLINK_BUSES, true}, &BusSel_BusSel}};
const ListKnobRow kSourceLinks[] = {
    {{2, 4, IBUSLINK_SOURCES, true}, &TableSel_MainSel},
    {{3, 5, IBUSLINK_SOURCES, true}, &TableSel_SlaveSel},
};

}  // namespace

// BUS_IntMaster is indexed by the bus number itself, so list rows have to pass r + 1. The result
// is never null and can be searched or compared directly.
const char* IBusLink_BusName(int n)
{
    if (n < 1 || n > IBUSLINK_BUSES || !BUS_IntMaster[n]) return "";
    return BUS_IntMaster[n];
}

// The returned text need not lie in buf. A caller that keeps it must copy it when the pointer
// differs from buf, as bussel_create does.
const char* IBusLink_ShownName(int r, char* buf, int size)
{
    // "… Utility 1 …" is shown cut after "Utility" on the first 68 buses.
    return SwrLink_BusShown(IBusLink_BusName(r + 1), r < 68, buf, size).name;
}

// Grey comes first from SwrLink_BusShown, for which a null buffer is enough because only the flag
// is wanted. Type 256 has no further rule. On other types a bank's Sub Program, Sub Preset and Sub
// Trans PGM are grey unless isMP2SettingME gives 1 for that bank, and its Utility 2 is grey when
// it does.
bool IBusLink_Greyed(int r)
{
    const char* name = IBusLink_BusName(r + 1);
    const int type = SYS_TargetSwrType;
    if (SwrLink_BusShown(name, false, nullptr, 0).greyed) return true;
    if (type == 256) return false;
    // Translates the order of MeBankWords into the argument of isMP2SettingME: the first bank asks
    // for 1, the fourth for 0.
    static const int kMe[4] = {1, 2, 3, 0};
    for (int b = 0; b < 4; ++b) {
        // The comparisons are of whole names, so a bus whose name merely starts with one of these
        // texts is not caught.
        const std::string bank = MeBankWords[b];
        for (const char* sub : {" Sub Program", " Sub Preset", " Sub Trans PGM"})
            if (bank + sub == name) return isMP2SettingME(kMe[b]) != 1;
        if (bank + " Utility 2" == name) return isMP2SettingME(kMe[b]) == 1;
    }
    return false;
}

// All four fields are parsed and checked before the row is written, so a dropped value leaves the
// old link intact. "3,10,0,2" sets IBusLink[2] to {10, 0, 2} and returns 3.
int IBusLink_Take(const char* value)
{
    EngSetupFields f(value, 4);
    int v[4];
    if (!f.ok) return 0;
    for (int i = 0; i < 4; ++i)
        if (!tallyparse::number(f.at(i), 10, &v[i])) return 0;
    // 0 is valid for either bus and for the table, meaning none, but not for the link, since it
    // would index before the array and is also the failure result.
    if (v[0] < 1 || v[0] > IBUSLINK_LINKS || v[1] < 0 || v[1] > IBUSLINK_BUSES || v[2] < 0 ||
        v[2] > IBUSLINK_BUSES || v[3] < 0 || v[3] > IBUSLINK_TABLES)
        return 0;
    IBusLink[v[0] - 1] = {v[1], v[2], v[3]};
    return v[0];
}

// ================================================================ tables

ListDef ls_engsetup_switcher_link_ibuslink[] = {
    LS_ROW(1, 4, 15, 100, 76, LS_COLS("Link No", "Master Bus", "Linked Bus", "Link Table"), LS_COLS(80, 190, 190, 90),
           LS_COLS(999), 0, 1, 0, 76, 428, 0),
    LS_END,
};
// Clear is a local path because the link number is known only at the press; ibuslink_proc adds it
// to the put.
ButtonDef bt_engsetup_switcher_link_ibuslink[] = {
    BT_JUMPTO(49, "Link Bus\nSelect", nullptr, BT_GRID(49), "73360002"),
    BT_JUMPTO(50, "Link Table\nSelect", nullptr, BT_GRID(50), "73360003"),
    BT_BUTTON(52, "Clear", nullptr, BTT_EXECUTE, BT_GRID(52), LIBL "@Clear#*"),
    BT_END,
};
// The upper limit repeats IBUSLINK_LINKS as a literal, so the two must change together. The same
// goes for the bus, table and source limits in the knob tables below.
KnobDef nb_engsetup_switcher_link_ibuslink[] = {
    NB_ROW(1, "Link No", NBF_INT, 1, 64, "Panel@Common@Knob0", 7),
    NB_END,
};

// List 1 has a single row here, filled with the selected link by showLink(IBusLinkSel, 0); list 2
// holds the buses.
ListDef ls_engsetup_switcher_link_ibuslink_bussel[] = {
    LS_ROW(1, 4, 1, 100, 76, LS_COLS("Link No", "Master Bus", "Linked Bus", "Link Table"), LS_COLS(80, 190, 190, 138),
           LS_COLS(999), 1, 1, 1, 76, 120, 0),
    LS_ROW(2, 2, 12, 380, 130, LS_COLS("No", "Internal Bus"), LS_COLS(50, 190), LS_COLS(999), 0, 1, 0, 130, 416, 0),
    LS_END,
};
ButtonDef bt_engsetup_switcher_link_ibuslink_bussel[] = {
    BT_BUTTON(49, "Master\nBus", "Bus Select", BTT_SELECT, BT_GRID(49), LIBL "@Link Bus Select@Bus Select#Master Bus"),
    BT_BUTTON(50, "Linked\nBus", "Bus Select", BTT_SELECT, BT_GRID(50), LIBL "@Link Bus Select@Bus Select#Linked Bus"),
    BT_BUTTON(51, "Bus Set", nullptr, BTT_EXECUTE, BT_GRID(51), LIBL "@Link Bus Select@Bus Set#*"),
    BT_BUTTON(53, "Link Table\nSet", nullptr, BTT_EXECUTE, BT_GRID(53), LIBL "@Link Bus Select@Link Table Set#*"),
    BT_END,
};
// Not named in the page record: bussel_create puts this set up itself.
KnobDef nb_engsetup_switcher_link_ibuslink_bussel_mp2[] = {
    NB_ROW(1, "Link No", NBF_INT, 1, 64, "Panel@Common@Knob0", 7),
    NB_ROW(2, "No", NBF_INT, 1, 202, "Panel@Common@Knob1", 7),
    NB_ROW(3, "Link Table\nNo", NBF_INT, 1, 8, "Panel@Common@Knob2", 15),
    NB_END,
};

// The "Video" headings of lists 2 and 3 are only starting texts; tablesel_complete_tablelist sets
// each to "Key" or "Video" from the buses of the link.
ListDef ls_engsetup_switcher_link_ibuslink_tablesel[] = {
    LS_ROW(1, 4, 1, 100, 76, LS_COLS("Link No", "Master Bus", "Linked Bus", "Link Table"), LS_COLS(80, 190, 190, 138),
           LS_COLS(999), 0, 1, 1, 76, 120, 0),
    LS_ROW(2, 4, 5, 120, 130, LS_COLS("Main", "Video", "No", "Video"), LS_COLS(60, 190, 60, 190), LS_COLS(999), 0, 1,
           0, 130, 262, 0),
    LS_ROW(3, 2, 5, 370, 274, LS_COLS("No", "Video"), LS_COLS(60, 190), LS_COLS(999), 0, 1, 0, 274, 406, 0),
    LS_END,
};
ButtonDef bt_engsetup_switcher_link_ibuslink_tablesel[] = {
    BT_BUTTON(49, "Link Table\nSet", nullptr, BTT_EXECUTE, BT_GRID(49), LIBL "@Link Table Select@Link Table Set#*"),
    BT_BUTTON(51, "Link Src\nSet", nullptr, BTT_EXECUTE, BT_GRID(51), LIBL "@Link Table Select@Link Source Set#*"),
    BT_BUTTON(54, "Init\nLink Table", nullptr, BTT_EXECUTE, BT_GRID(54),
              LIBL "@Link Table Select@Init Link Table#*"),
    BT_END,
};
KnobDef nb_engsetup_switcher_link_ibuslink_tablesel[] = {
    NB_ROW(1, "Link No", NBF_INT, 1, 64, "Panel@Common@Knob0", 7),
    NB_ROW(3, "Link Table\nNo", NBF_INT, 1, 8, "Panel@Common@Knob2", 15),
    NB_ROW(4, "Main No", NBF_INT, 1, 128, "Panel@Common@Knob3", 7),
    NB_ROW(5, "No", NBF_INT, 1, 128, "Panel@Common@Knob4", 7),
    NB_END,
};
// The set for a locked page. Knob 3 is missing, so the table cannot be changed by knob, and
// tablesel_create must not set a value for it.
KnobDef nb_engsetup_switcher_link_ibuslink_tablesel2[] = {
    NB_ROW(1, "Link No", NBF_INT, 1, 64, "Panel@Common@Knob0", 7),
    NB_ROW(4, "Main No", NBF_INT, 1, 128, "Panel@Common@Knob3", 7),
    NB_ROW(5, "No", NBF_INT, 1, 128, "Panel@Common@Knob4", 7),
    NB_END,
};

namespace {

// ---------------------------------------------------------------- shared by the three pages

// The cell texts of a link row: number, master, linked, table.
struct LinkTexts {
    char no[12], table[12];
    const char* master;
    const char* linked;
};
// Kept for the life of the program, so the pointers given to LS_SetData stay valid after showLink
// returns.
LinkTexts Texts[IBUSLINK_LINKS];

// 0 is a link without that bus and shows "--"; a bus number without a name shows an empty cell.
const char* busText(int n) { return n == 0 ? "--" : IBusLink_BusName(n); }

// Link r shown in row row of list 1.
void showLink(int r, int row)
{
    // r picks the link and must be 0 to 63. row is where it appears: equal to r on the full list,
    // 0 on the two pages whose list 1 has one row.
    LinkTexts& t = Texts[r];
    const IBusLinkRow& l = IBusLink[r];
    snprintf(t.no, sizeof t.no, "%d", r + 1);
    if (l.table == 0) snprintf(t.table, sizeof t.table, "-");
    else snprintf(t.table, sizeof t.table, "%d", l.table);
    t.master = busText(l.master);
    t.linked = busText(l.linked);
    LS_SetData(1, 0, row, t.no);
    LS_SetData(1, 1, row, t.master);
    LS_SetData(1, 2, row, t.linked);
    LS_SetData(1, 3, row, t.table);
    LS_RedrawData(1);
}

void clampLink()
{
    // A selection out of range goes back to link 1, not to the nearest valid link.
    if (IBusLinkSel < 0 || IBusLinkSel >= IBUSLINK_LINKS) IBusLinkSel = 0;
}

// The command replaces the link's whole row, so callers must pass the reported values for the
// fields they do not mean to change. With IBusLinkSel 2, putAssign(10, 0, 2) sends "#3,10,0,2".
void putAssign(int master, int linked, int table)
{
    Net_SendCommandFormat("put %s#%d,%d,%d,%d", kAssign, IBusLinkSel + 1, master, linked, table);
}

// The Link Bus Assign tally: the link taken, 0 for another path or a dropped value.
int assignTally(const char* path, const char* value)
{
    // A valid value is stored whichever link it names, so a caller showing one link has to compare
    // the result with its own selection before redrawing.
    return SameText(path, kAssign) ? IBusLink_Take(value) : 0;
}

// ---------------------------------------------------------------- Internal Bus Link

int ibuslink_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kAssign);
        return 1;
    }
    Net_SendCommandFormat("add %s", kAssign);
    for (int r = 0; r < IBUSLINK_LINKS; ++r) showLink(r, r);
    // Must come before ListKnob_ShowRows, which works from IBusLinkSel through kLinkLink.
    clampLink();
    ListKnob_ShowRows(kLinkLink);
    EngSetup_LockButtons({52});
    return 0;
}

int ibuslink_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (!ax) break;
        // 0 covers both another path and a refused value, and neither touches the list. Link n is
        // always in row n - 1 on this page.
        if (const int n = assignTally((const char*)ax, (const char*)bx)) showLink(n - 1, n - 1);
        break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR: ListKnob_TakeRow(kLinkLink, type, ax, bx); break;
    case LMSG_BTNSEL:
        if (IsLocalPath(ax, IBL "@Clear"))
            Net_SendCommandFormat("put %s@Clear#%d", IBL, IBusLinkSel + 1);
        break;
    default: break;
    }
    return 0;
}

// ---------------------------------------------------------------- Link Bus Select

char ShownBus[IBUSLINK_BUSES][40];
char BusNo[IBUSLINK_BUSES][12];

// Brings the link row, the highlighted column, the lit target button and the state of Bus Set in
// line with the current link, bus and target. It has to run after a change to any of them.
void bussel_buttons()
{
    showLink(IBusLinkSel, 0);
    LS_SetSplitSel(1, BusSel_Target == 0 ? 1 : 2);
    EngSetup_Light(kBusSelect, BusSel_Target == 0 ? "Master Bus" : "Linked Bus");
    // While locked, stop here: the last call below could enable Bus Set again after
    // EngSetup_LockButtons greyed it.
    if (EngSetup_Locked()) return;
    const char* name = IBusLink_BusName(BusSel_BusSel + 1);
    // A "Trans PGM" bus cannot be set as the linked bus. A bus with "as Key" but without "Source"
    // in its name cannot be set as the master, though it can be linked.
    const bool refused = BusSel_Target == 1 ? has(name, "Trans PGM") : has(name, "as Key") && !has(name, "Source");
    // The grey flag is looked up by the list's own now line, which is checked against the array
    // before it is used as an index.
    const int now = LS_GetNowLine(2);
    const bool greyed = now >= 0 && now < IBUSLINK_BUSES && BusSelGrayOut[now];
    EngSetup_Disable({51}, refused || greyed ? 1 : 0);
}

int bussel_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kAssign);
        return 1;
    }
    Net_SendCommandFormat("add %s", kAssign);
    for (int r = 0; r < IBUSLINK_BUSES; ++r) {
        snprintf(BusNo[r], sizeof BusNo[r], "%d", r + 1);
        const char* shown = IBusLink_ShownName(r, ShownBus[r], sizeof ShownBus[r]);
        // IBusLink_ShownName may answer with a pointer to other text; copying it makes ShownBus[r]
        // hold the shown name in either case.
        if (shown != ShownBus[r]) snprintf(ShownBus[r], sizeof ShownBus[r], "%s", shown);
        // Kept as well as shown, because bussel_buttons consults it later to refuse a greyed bus.
        // The array must therefore be filled before that call.
        BusSelGrayOut[r] = IBusLink_Greyed(r) ? 1 : 0;
        LS_SetData(2, 0, r, BusNo[r]);
        LS_SetData(2, 1, r, ShownBus[r]);
        LS_SetHStatus(2, r, BusSelGrayOut[r] ? 1 : 0);
    }
    NB_Create(nb_engsetup_switcher_link_ibuslink_bussel_mp2, "");
    clampLink();
    // The bus falls back to row 0 and the table to number 1, each the first valid value in its own
    // counting.
    if (BusSel_BusSel < 0 || BusSel_BusSel >= IBUSLINK_BUSES) BusSel_BusSel = 0;
    if (BusSel_LinkTable < 1 || BusSel_LinkTable > IBUSLINK_TABLES) BusSel_LinkTable = 1;
    NB_SetDispVar(1, IBusLinkSel + 1);
    NB_SetDispVar(3, BusSel_LinkTable);
    ListKnob_ShowRows(kBusLink);
    bussel_buttons();
    // On a locked page the knob table put up above is popped again.
    if (EngSetup_Locked()) NB_PopTable();
    EngSetup_LockButtons({49, 50, 51, 53});
    return 0;
}

// The link and table knobs, which no list follows.
void bussel_knob(int id, int v)
{
    // Values out of range are ignored. A new link needs the row and buttons redrawn; a new table
    // number is only remembered until Link Table Set is pressed.
    if (id == 1 && v >= 1 && v <= IBUSLINK_LINKS) {
        IBusLinkSel = v - 1;
        bussel_buttons();
    } else if (id == 3 && v >= 1 && v <= IBUSLINK_TABLES) {
        BusSel_LinkTable = v;
    }
}

int bussel_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (!ax) break;
        if (assignTally((const char*)ax, (const char*)bx) == IBusLinkSel + 1) bussel_buttons();
        break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        // The list and knob pair for the bus is tried first; a negative result means the message
        // was not for it, which leaves knobs 1 and 3.
        if (ListKnob_TakeRow(kBusLink, type, ax, bx) >= 0) bussel_buttons();
        else if (type == LMSG_KNOBVAR) bussel_knob((int)ax, (int)bx);
        break;
    case LMSG_BTNSEL: {
        if (!ax) break;
        const char* path = (const char*)ax;
        const char* value = bx ? (const char*)bx : "";
        const IBusLinkRow& l = IBusLink[IBusLinkSel];
        if (SameText(path, kBusSelect)) {
            // The first letter tells "Master Bus" from "Linked Bus". An absent value has become
            // "", which selects the linked bus.
            BusSel_Target = value[0] == 'M' ? 0 : 1;
            bussel_buttons();
        } else if (IsLocalPath(path, IBL "@Link Bus Select@Bus Set")) {
            // Only the targeted bus is replaced. For a link reported as 10, 20, 3 with bus row 4
            // chosen, the master target sends 5, 20, 3 and the linked target sends 10, 5, 3.
            if (BusSel_Target == 0) putAssign(BusSel_BusSel + 1, l.linked, l.table);
            else putAssign(l.master, BusSel_BusSel + 1, l.table);
        } else if (IsLocalPath(path, IBL "@Link Bus Select@Link Table Set")) {
            putAssign(l.master, l.linked, BusSel_LinkTable);
        }
        break;
    }
    default: break;
    }
    return 0;
}

// ---------------------------------------------------------------- Link Table Select

char SrcNo[IBUSLINK_SOURCES][12];
char LinkedNo[IBUSLINK_SOURCES][12];

// Goes from source index to crosspoint through the key or video assignment, then from crosspoint
// to name. An index out of range, an unassigned crosspoint or a missing name gives "", so the
// result is never null.
const char* srcName(int i, bool key)
{
    if (i < 0 || i >= IBUSLINK_SOURCES) return "";
    const int x = key ? SYS_XptAssignK[i] : SYS_XptAssignV[i];
    if (x < 0 || x >= BUS_XPTSRC_MAX || !BUS_XptSrc[x]) return "";
    return BUS_XptSrc[x];
}

// Refills lists 2 and 3 from the selected table and the buses of the selected link.
// TableSel_LinkTable must already be 1 to 8, since it is used as an index less one.
void tablesel_complete_tablelist()
{
    const IBusLinkRow& l = IBusLink[IBusLinkSel];
    const char* master = IBusLink_BusName(l.master);
    const char* linked = IBusLink_BusName(l.linked);
    const bool mainKey = has(master, "Key") && has(master, "Source");
    // "as Key" makes a linked bus a key bus, but is not tested for the master.
    const bool linkKey = (has(linked, "Key") && has(linked, "Source")) || has(linked, "as Key");
    TableSel_VK_mode = linkKey ? 1 : 0;
    LS_SetHeadStr(2, 1, mainKey ? "Key" : "Video");
    LS_SetHeadStr(2, 3, linkKey ? "Key" : "Video");
    LS_SetHeadStr(3, 1, linkKey ? "Key" : "Video");
    const int32_t* t = LinkTable[TableSel_LinkTable - 1];
    for (int i = 0; i < IBUSLINK_SOURCES; ++i) {
        // An entry outside the sources is shown as source 1. A stored 8 shows "9" with the name of
        // source index 8.
        const int s = t[i] >= 0 && t[i] < IBUSLINK_SOURCES ? t[i] : 0;
        snprintf(LinkedNo[i], sizeof LinkedNo[i], "%d", s + 1);
        LS_SetData(2, 1, i, srcName(i, mainKey));
        LS_SetData(2, 2, i, LinkedNo[i]);
        LS_SetData(2, 3, i, srcName(s, linkKey));
        LS_SetData(3, 1, i, srcName(i, linkKey));
    }
    LS_RedrawData(2);
    LS_RedrawData(3);
}

// Links each source to itself with one put per source: table 2 gets "2,1,1" up to "2,128,128". The
// table is read when this runs, not when the confirm window opens, and LinkTable changes only as
// the tallies return.
int tablesel_init(MsgArg)
{
    for (int i = 1; i <= IBUSLINK_SOURCES; ++i)
        Net_SendCommandFormat("put %s#%d,%d,%d", kTable, TableSel_LinkTable, i, i);
    return 0;
}

int tablesel_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kAssign);
        Net_SendCommandFormat("remove %s", kTable);
        return 1;
    }
    Net_SendCommandFormat("add %s", kAssign);
    Net_SendCommandFormat("add %s", kTable);
    for (int i = 0; i < IBUSLINK_SOURCES; ++i) {
        snprintf(SrcNo[i], sizeof SrcNo[i], "%d", i + 1);
        LS_SetData(2, 0, i, SrcNo[i]);
        LS_SetData(3, 0, i, SrcNo[i]);
    }
    const bool locked = EngSetup_Locked();
    NB_Create(locked ? nb_engsetup_switcher_link_ibuslink_tablesel2 : nb_engsetup_switcher_link_ibuslink_tablesel, "");
    clampLink();
    NB_SetDispVar(1, IBusLinkSel + 1);
    // The page opens on the table the selected link uses, replacing any earlier choice; a link
    // with no table opens on table 1.
    const int t = IBusLink[IBusLinkSel].table;
    TableSel_LinkTable = t >= 1 && t <= IBUSLINK_TABLES ? t : 1;
    if (!locked) NB_SetDispVar(3, TableSel_LinkTable);
    if (TableSel_MainSel < 0 || TableSel_MainSel >= IBUSLINK_SOURCES) TableSel_MainSel = 0;
    if (TableSel_SlaveSel < 0 || TableSel_SlaveSel >= IBUSLINK_SOURCES) TableSel_SlaveSel = 0;
    ListKnob_ShowRows(kSourceLinks);
    showLink(IBusLinkSel, 0);
    tablesel_complete_tablelist();
    EngSetup_LockButtons({49, 51, 54});
    return 0;
}

void tableTally(const char* value)
{
    // Unlike a link row, no field may be 0 here, as table and sources all become indexes after
    // subtracting one. Entries of other tables are stored too, but only the shown table is
    // redrawn.
    EngSetupFields f(value, 3);
    int v[3];
    if (!f.ok) return;
    for (int i = 0; i < 3; ++i)
        if (!tallyparse::number(f.at(i), 10, &v[i])) return;
    if (v[0] < 1 || v[0] > IBUSLINK_TABLES || v[1] < 1 || v[1] > IBUSLINK_SOURCES || v[2] < 1 ||
        v[2] > IBUSLINK_SOURCES)
        return;
    LinkTable[v[0] - 1][v[1] - 1] = v[2] - 1;
    if (v[0] == TableSel_LinkTable) tablesel_complete_tablelist();
}

int tablesel_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        if (!ax) break;
        const char* path = (const char*)ax;
        if (SameText(path, kTable)) tableTally((const char*)bx);
        else if (assignTally(path, (const char*)bx) == IBusLinkSel + 1) showLink(IBusLinkSel, 0);
        break;
    }
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR: {
        const int k = (int)ax, v = (int)bx;
        // A move of the main or linked source is finished once its row is taken, since the Link
        // Source Set press reads the selections later.
        if (ListKnob_TakeRow(kSourceLinks, type, ax, bx) >= 0 || type != LMSG_KNOBVAR) break;
        // The link and table knobs, which no list follows.
        if (k == 1 && v >= 1 && v <= IBUSLINK_LINKS) {
            IBusLinkSel = v - 1;
            showLink(IBusLinkSel, 0);
        } else if (k == 3 && v >= 1 && v <= IBUSLINK_TABLES) {
            TableSel_LinkTable = v;
            tablesel_complete_tablelist();
        }
        break;
    }
    case LMSG_BTNSEL: {
        if (!ax) break;
        const char* path = (const char*)ax;
        const IBusLinkRow& l = IBusLink[IBusLinkSel];
        if (IsLocalPath(path, IBL "@Link Table Select@Link Table Set"))
            putAssign(l.master, l.linked, TableSel_LinkTable);
        else if (IsLocalPath(path, IBL "@Link Table Select@Link Source Set"))
            Net_SendCommandFormat("put %s#%d,%d,%d", kTable, TableSel_LinkTable, TableSel_MainSel + 1,
                                  TableSel_SlaveSel + 1);
        else if (IsLocalPath(path, IBL "@Link Table Select@Init Link Table"))
            EngSetup_ConfirmWindow("Init Link Table",
                                   "This operation will cause Link Table to be\ninitialized.\n\nContinue?",
                                   tablesel_init);
        break;
    }
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_link_ibuslink = {ibuslink_proc, ibuslink_create};
ProcDef pc_engsetup_switcher_link_ibuslink_bussel = {bussel_proc, bussel_create};
ProcDef pc_engsetup_switcher_link_ibuslink_tablesel = {tablesel_proc, tablesel_create};

// The two sub-pages name nb_non because their create functions choose and create the knob set.
const PageRecord PageRows_SwrIBusLink[] = {
    PAGE_GROUP_ROW(IBUSLINK_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Link", "Internal Bus Link"),
                   ENGSETUP_SWITCHER_SUB(SWRLINK_PAGE, 6), PAGE_LS(ls_engsetup_switcher_link_ibuslink),
                   PAGE_BT(bt_engsetup_switcher_link_ibuslink), PAGE_NB(nb_engsetup_switcher_link_ibuslink),
                   PAGE_PC(pc_engsetup_switcher_link_ibuslink)),
    PAGE_GROUP_ROW(IBUSLINK_BUSSEL_PAGE,
                   PAGE_NAMES("Engineering Setup", "Switcher", "Link", "Internal Bus Link", "Link Bus Select"),
                   ENGSETUP_SWITCHER_SUB(IBUSLINK_PAGE, 6), PAGE_LS(ls_engsetup_switcher_link_ibuslink_bussel),
                   PAGE_BT(bt_engsetup_switcher_link_ibuslink_bussel), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_link_ibuslink_bussel)),
    PAGE_GROUP_ROW(IBUSLINK_TABLESEL_PAGE,
                   PAGE_NAMES("Engineering Setup", "Switcher", "Link", "Internal Bus Link", "Link Table Select"),
                   ENGSETUP_SWITCHER_SUB(IBUSLINK_PAGE, 6), PAGE_LS(ls_engsetup_switcher_link_ibuslink_tablesel),
                   PAGE_BT(bt_engsetup_switcher_link_ibuslink_tablesel), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_link_ibuslink_tablesel)),
    PAGE_ROWS_END,
};
