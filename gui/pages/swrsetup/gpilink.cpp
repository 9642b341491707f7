// Engineering Setup > Switcher > Link > GPI Link and GPI Link Adjust.
#include "pages/swrsetup/gpilink.h"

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
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/swrsetup/link.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Runs the two GPI link setup pages: a table of all ports with their delay and linked sources, and
// an adjust page for one port's sources, delay and bus enables. Opening a page sends "add" lines
// for the paths it follows, closing it sends matching "remove" lines, and the tallies in between
// fill GPILink and the list cells. Both pages share GPILink and GPILinkSel, so the port chosen on
// one is the port the other opens with. Presses on the adjust page only send "put" lines built
// from a copy of the record; the record itself changes when a tally arrives.
// GPILink_CreateSourceList has to run before entry numbers can be shown as names, and both create
// functions see to that.
#define GL "Engineering Setup@Switcher@Link@GPI Link"
// The LOCAL@ forms name the pages' own buttons and lights; the bare forms are the stems of the
// paths sent to and reported by the switcher. Both procs drop any tally whose path contains LOCAL.
#define LGL "LOCAL@" GL
#define ADJ GL "@GPI Link Adjust"
#define LADJ "LOCAL@" ADJ

// Last reported state of each port. An entry in source is 0 for empty or a 1-based index into
// GPILink_SourceList.
GPILinkPort GPILink[GPILINK_PORTS];
int GPILinkSel = 0;
int GPILink_ReEntry = 0;
// Indexed by entry number: 0 is "-", 1 to GPILINK_VIDEO are the video names, and the numbers after
// that are the button functions. The slots are null until GPILink_CreateSourceList fills them.
const char* GPILink_SourceList[GPILINK_CANDIDATES + 1];
// The three selections are 0-based, while the knobs and the wire count from 1.
// GPILinkAdj_KnobDelay is the value dialled in, which goes out only on Delay Set and can differ
// from the reported delay.
int GPILinkAdj_LinkSel = 0, GPILinkAdj_SourceSel = 0, GPILinkAdj_BusSel = 0, GPILinkAdj_KnobDelay = 0;
int GPILinkAdj_RedrawPort = 0, GPILinkAdj_RedrawDelay = 0;
// Bus states of the chosen port only: 1 enabled, 0 disabled, -1 not reported yet.
int GPILinkAdj_BusEnbl[GPILINK_BUSES];

namespace {

// The order is part of the numbering: element i is entry GPILINK_VIDEO + 1 + i, so "P/P Cut" at
// index 4 is entry GPILINK_VIDEO + 5. Moving a row would change what a stored or sent number
// means.
const char* const kFunctions[GPILINK_CANDIDATES - GPILINK_VIDEO] = {
    "P/P Auto Trans",     "M/E-1 Auto Trans",     "M/E-2 Auto Trans",     "M/E-3 Auto Trans",
    "P/P Cut",            "M/E-1 Cut",            "M/E-2 Cut",            "M/E-3 Cut",
    "P/P Sub Auto Trans", "M/E-1 Sub Auto Trans", "M/E-2 Sub Auto Trans", "M/E-3 Sub Auto Trans",
    "P/P Sub Cut",        "M/E-1 Sub Cut",        "M/E-2 Sub Cut",        "M/E-3 Sub Cut",
};
const char* const kUtility3[GPILINK_BUSES - GPILINK_NAMED_BUSES] = {ME_BANK_WORDS_WITH(" Utility 3")};

// The page's own copy of the video names: the bus name tables may replace an entry at any time.
char VideoNames[GPILINK_VIDEO][64];

// The upper bound is inclusive because the list has one slot more than there are candidates, slot
// 0 being the empty entry.
const char* sourceName(int v)
{
    if (v < 0 || v > GPILINK_CANDIDATES || !GPILink_SourceList[v]) return "";
    return GPILink_SourceList[v];
}

// Rebuilds port's text from its entries.
void joinText(GPILinkPort& p)
{
    std::string text;
    for (int32_t v : p.source) {
        if (v == 0) continue;
        if (!text.empty()) text += ", ";
        text += sourceName(v);
    }
    qlx_strncpy(p.text, text.c_str(), sizeof p.text);
}

}  // namespace

// Video candidate i + 1 takes its name from the crosspoint assigned to position i. An assignment
// outside the name table, or one without a name, gives an empty name, but the candidate keeps its
// number.
void GPILink_CreateSourceList()
{
    GPILink_SourceList[0] = "-";
    for (int i = 0; i < GPILINK_VIDEO; ++i) {
        const int x = SYS_XptAssignV[i];
        const char* name = x >= 0 && x < BUS_XPTSRC_MAX && BUS_XptSrc[x] ? BUS_XptSrc[x] : "";
        qlx_strncpy(VideoNames[i], name, sizeof VideoNames[i]);
        GPILink_SourceList[i + 1] = VideoNames[i];
    }
    for (int i = 0; i < GPILINK_CANDIDATES - GPILINK_VIDEO; ++i) GPILink_SourceList[GPILINK_VIDEO + 1 + i] = kFunctions[i];
}

// Parses the whole list into a local array first, so a missing or unreadable field leaves the
// record and its text as they were. A port of -1, which portOf returns for a foreign path, is
// refused here, so callers can pass its result straight in.
bool GPILink_TakeList(int port, const char* value)
{
    if (port < 0 || port >= GPILINK_PORTS) return false;
    EngSetupFields f(value, GPILINK_ENTRIES);
    if (!f.ok) return false;
    int32_t e[GPILINK_ENTRIES];
    for (int i = 0; i < GPILINK_ENTRIES; ++i) {
        int v = 0;
        if (!tallyparse::number(f.at(i), 10, &v)) return false;
        // Reverses the shift putEntries adds to button functions, so the record holds one
        // continuous range of numbers for videos and functions.
        if (v > 8191) v -= GPILINK_WIRE_SHIFT;
        // An unknown number becomes an empty entry instead of rejecting the list, so the port's
        // other entries still show.
        e[i] = v < 0 || v > GPILINK_CANDIDATES ? 0 : v;
    }
    GPILinkPort& p = GPILink[port];
    memcpy(p.source, e, sizeof e);
    joinText(p);
    return true;
}

// Exchange sort that puts used entries in ascending order and the empty ones last. For example 5,
// 0, 3 becomes 3, 0, 5 in the first pass and 3, 5, 0 in the second. Zero needs its own test, as a
// plain comparison would move empty entries to the front.
void GPILink_Sort(int32_t e[GPILINK_ENTRIES])
{
    for (int i = 0; i < GPILINK_ENTRIES; ++i)
        for (int j = i + 1; j < GPILINK_ENTRIES; ++j)
            if (e[j] != 0 && (e[i] == 0 || e[j] < e[i])) {
                const int32_t t = e[i];
                e[i] = e[j];
                e[j] = t;
            }
}

// n is 1-based. The first GPILINK_NAMED_BUSES names come from BUS_ExtMaster, which is indexed by n
// itself; n = GPILINK_NAMED_BUSES + 1 is the first element of kUtility3. A number out of range or
// a missing name gives an empty string, not null.
const char* GPILink_BusName(int n)
{
    if (n < 1 || n > GPILINK_BUSES) return "";
    if (n > GPILINK_NAMED_BUSES) return kUtility3[n - GPILINK_NAMED_BUSES - 1];
    return BUS_ExtMaster[n] ? BUS_ExtMaster[n] : "";
}

// ================================================================ tables

ListDef ls_engsetup_switcher_link_gpilink[] = {
    LS_ROW(1, 3, 8, 100, 76, LS_COLS("Port", "Delay", "Video / Button"), LS_COLS(40, 50, 460), LS_COLS(999), 0, 1, 0,
           76, 274, 0),
    LS_END,
};
ButtonDef bt_engsetup_switcher_link_gpilink[] = {
    BT_JUMPTO(49, "GPI Link\nAdjust", nullptr, BT_GRID(49), "73360005"),
    BT_BUTTON(50, "Re-Entry\nEnabl", nullptr, BTT_TOGGLE, BT_GRID(50), LGL "@Re-Entry Enable#*"),
    BT_END,
};
KnobDef nb_engsetup_switcher_link_gpilink[] = {
    NB_ROW(1, "GPI Port", NBF_INT, 1, 8, "Panel@Common@Knob0", 15),
    NB_END,
};

// Lists 1, 2 and 3 are the port's entries, the candidates and the buses; kAdjustLinks ties them to
// knobs 2, 3 and 4.
ListDef ls_engsetup_switcher_link_gpilink_adjust[] = {
    LS_ROW(1, 2, 6, 100, 115, LS_COLS("No", "Video / Button"), LS_COLS(40, 190), LS_COLS(999), 0, 1, 0, 115, 269, 0),
    LS_ROW(2, 2, 6, 420, 115, LS_COLS("No", "Video / Button"), LS_COLS(40, 190), LS_COLS(999), 0, 1, 0, 115, 269, 0),
    LS_ROW(3, 3, 5, 100, 290, LS_COLS("No", "Bus", "GPI Link"), LS_COLS(80, 200, 270), LS_COLS(999), 0, 1, 0, 290,
           422, 0),
    LS_END,
};
// Buttons 51 and 52 share one path and differ only in the value after the #. That value is sent on
// by press, and busButtons uses it to choose which of the two to light.
ButtonDef bt_engsetup_switcher_link_gpilink_adjust[] = {
    BT_BUTTON(49, "Select", "@Video / Button", BTT_EXECUTE, BT_GRID(49), LADJ "@Set#*"),
    BT_BUTTON(50, "Clear", "@Video / Button", BTT_EXECUTE, BT_GRID(50), LADJ "@Clear#*"),
    BT_BUTTON(51, "Enable", "@Bus", BTT_SELECT, BT_GRID(51), LADJ "@Bus Enable#Enable"),
    BT_BUTTON(52, "Disable", "@Bus", BTT_SELECT, BT_GRID(52), LADJ "@Bus Enable#Disable"),
    BT_BUTTON(53, "All Enable", "@Bus", BTT_EXECUTE, BT_GRID(53), LADJ "@All Enable#*"),
    BT_BUTTON(54, "Delay Set", nullptr, BTT_EXECUTE, BT_GRID(54), LADJ "@Delay Set#*"),
    BT_END,
};
// These ranges are the 1-based form of the limits used in the code, so they must change together
// with the GPILINK_ constants. Delay is the exception and starts at 0.
KnobDef nb_engsetup_switcher_link_gpilink_adjust_mp2[] = {
    NB_ROW(1, "GPI Port", NBF_INT, 1, 8, "Panel@Common@Knob0", 15),
    NB_ROW(2, "Link No", NBF_INT, 1, 8, "Panel@Common@Knob1", 15),
    NB_ROW(3, "Video/Button\nNo", NBF_INT, 1, 144, "Panel@Common@Knob2", 7),
    NB_ROW(4, "Bus", NBF_INT, 1, 118, "Panel@Common@Knob3", 7),
    NB_ROW(5, "Delay", NBF_INT, 0, 300, "Panel@Common@Knob4", 7),
    NB_END,
};

namespace {

// The first three are prefixes that take a 1-based port number at the end; the re-entry path is
// complete and belongs to no port.
const char kListPath[] = GL "@Link List@";
const char kDelayPath[] = GL "@Delay@";
const char kBusPath[] = GL "@Link Bus Select@";
const char kReEntry[] = GL "@Re-Entry Enable";

// Cell texts live at file scope because tallies rewrite the delay text in place and then only ask
// for a redraw, without setting the cell again.
char PortNo[GPILINK_PORTS][8], DelayText[GPILINK_PORTS][8];
char EntryNo[GPILINK_ENTRIES][8], CandNo[GPILINK_CANDIDATES][8];
char BusNo[GPILINK_BUSES][8], BusShown[GPILINK_BUSES][64];

// The port (0 to 7) of a tally path below prefix ("prefix<n>", n 1 to 8), -1 for none.
int portOf(const char* path, const char* prefix)
{
    const size_t n = strlen(prefix);
    if (strncmp(path, prefix, n) != 0) return -1;
    int port = 0;
    if (!tallyparse::number(path + n, 10, &port) || port < 1 || port > GPILINK_PORTS) return -1;
    return port - 1;
}

// A Delay tally: the port, -1 when dropped.
int takeDelay(const char* path, const char* value)
{
    const int port = portOf(path, kDelayPath);
    int d = 0;
    if (port < 0 || !tallyparse::number(value, 10, &d) || d < 0 || d > GPILINK_DELAY_MAX) return -1;
    GPILink[port].delay = d;
    snprintf(DelayText[port], sizeof DelayText[port], "%d", d);
    return port;
}

// Sends the same verb for a port's list and delay and, for the adjust page, its buses. Each "add"
// needs a "remove" with the same port and the same bus flag.
void portLines(const char* verb, int port, bool bus)
{
    Net_SendCommandFormat("%s %s%d", verb, kListPath, port + 1);
    Net_SendCommandFormat("%s %s%d", verb, kDelayPath, port + 1);
    if (bus) Net_SendCommandFormat("%s %s%d", verb, kBusPath, port + 1);
}

// An index out of range goes back to the first row, not to the nearest one: 150 of 144 gives 0.
int clampSel(int v, int n) { return v < 0 || v >= n ? 0 : v; }

// GPI Link: list 1 and knob 1 name the port.
const ListKnobRow kPortLink[] = {{{1, 1, GPILINK_PORTS, true}, &GPILinkSel}};
// GPI Link Adjust: the entry, the candidate and the bus, each a list and its knob; knob 1 names
// the port alone.
enum { kEntryLink, kSourceLink, kBusLink };
// The row order must match the enum above, since adjust_proc compares the index ListKnob_TakeRow
// returns with kBusLink.
const ListKnobRow kAdjustLinks[] = {
    {{1, 2, GPILINK_ENTRIES, true}, &GPILinkAdj_LinkSel},
    {{2, 3, GPILINK_CANDIDATES, true}, &GPILinkAdj_SourceSel},
    {{3, 4, GPILINK_BUSES, true}, &GPILinkAdj_BusSel},
};

// ---------------------------------------------------------------- GPI Link

void overviewLines(const char* verb)
{
    for (int p = 0; p < GPILINK_PORTS; ++p) portLines(verb, p, false);
    Net_SendCommandFormat("%s %s", verb, kReEntry);
}

int gpilink_create(int on)
{
    if (!on) {
        overviewLines("remove");
        return 1;
    }
    overviewLines("add");
    GPILink_CreateSourceList();
    for (int p = 0; p < GPILINK_PORTS; ++p) {
        snprintf(PortNo[p], sizeof PortNo[p], "%d", p + 1);
        snprintf(DelayText[p], sizeof DelayText[p], "%d", GPILink[p].delay);
        joinText(GPILink[p]);
        LS_SetData(1, 0, p, PortNo[p]);
        LS_SetData(1, 1, p, DelayText[p]);
        LS_SetData(1, 2, p, GPILink[p].text);
    }
    GPILinkSel = clampSel(GPILinkSel, GPILINK_PORTS);
    ListKnob_ShowRows(kPortLink);
    BT_SetCutoff(50, 1);
    return 0;
}

// The tests run as a chain: a path that is not a list path gives port -1, GPILink_TakeList refuses
// it, and takeDelay gets its turn. Only an accepted tally causes a redraw.
int gpilink_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        if (!ax) break;
        const char* path = (const char*)ax;
        const char* value = bx ? (const char*)bx : "";
        if (strstr(path, "LOCAL")) break;
        if (SameText(path, kReEntry)) {
            GPILink_ReEntry = SameText(value, "Enable") ? 1 : 0;
            EngSetup_Light(LGL "@Re-Entry Enable", GPILink_ReEntry ? "true" : "false");
        } else if (GPILink_TakeList(portOf(path, kListPath), value)) {
            LS_RedrawData(1);
        } else if (takeDelay(path, value) >= 0) {
            LS_RedrawData(1);
        }
        break;
    }
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR: ListKnob_TakeRow(kPortLink, type, ax, bx); break;
    default: break;
    }
    return 0;
}

// ---------------------------------------------------------------- GPI Link Adjust

bool greyedForTarget(int bus)
{
    return bus >= 1 && bus <= GPILINK_NAMED_BUSES && SwrLink_BusShown(GPILink_BusName(bus), false, nullptr, 0).greyed;
}

void showEntries()
{
    const GPILinkPort& p = GPILink[GPILinkSel];
    for (int i = 0; i < GPILINK_ENTRIES; ++i) {
        snprintf(EntryNo[i], sizeof EntryNo[i], "%d", i + 1);
        LS_SetData(1, 0, i, EntryNo[i]);
        LS_SetData(1, 1, i, sourceName(p.source[i]));
    }
    LS_RedrawData(1);
}

// Every bus row back to "not reported": an empty GPI Link cell.
void resetBuses()
{
    for (int b = 0; b < GPILINK_BUSES; ++b) {
        GPILinkAdj_BusEnbl[b] = -1;
        LS_SetData(3, 2, b, "");
        LS_SetStatus(3, 2, b, LST_NORMAL);
    }
    LS_RedrawData(3);
}

// The Enable / Disable buttons for the chosen bus.
void busButtons()
{
    const int e = GPILinkAdj_BusEnbl[clampSel(GPILinkAdj_BusSel, GPILINK_BUSES)];
    EngSetup_Light(LADJ "@Bus Enable", e == 1 ? "Enable" : e == 0 ? "Disable" : "null");
    if (EngSetup_Locked()) return;
    const int type = SYS_TargetSwrType;
    if (type != 256 && type != 512 && type != 1024) return;
    EngSetup_Disable({51, 52}, greyedForTarget(GPILinkAdj_BusSel + 1) ? 1 : 0);
}

// The value is a 1-based bus number and a state, of which only the first letter counts: "5,Enable"
// sets GPILinkAdj_BusEnbl[4] to 1. Tallies of other ports are dropped because the array holds one
// port only.
void takeBus(const char* path, const char* value)
{
    const int port = portOf(path, kBusPath);
    if (port < 0 || port != GPILinkSel) return;
    EngSetupFields f(value, 2);
    int bus = 0;
    if (!f.ok || !tallyparse::number(f.at(0), 10, &bus) || bus < 1 || bus > GPILINK_BUSES) return;
    const bool on = f.at(1)[0] == 'E';
    GPILinkAdj_BusEnbl[bus - 1] = on ? 1 : 0;
    const int r = bus - 1;
    const char* text = on ? "Enable" : "Disable";
    // A bus greyed for the target keeps its grey status and, unless the type is 256, shows "--"
    // instead of the state. The reported state is still stored above.
    if (!greyedForTarget(bus)) LS_SetStatus(3, 2, r, on ? LST_NORMAL : LST_GREY);
    else if (SYS_TargetSwrType != 256) text = "--";
    LS_SetData(3, 2, r, text);
    LS_RedrawData(3);
    busButtons();
}

// Closing removes the lines of the current GPILinkSel, so while the page is open the selection may
// move only through changePort, which swaps the lines along with it.
int adjust_create(int on)
{
    if (!on) {
        portLines("remove", GPILinkSel, true);
        return 1;
    }
    GPILinkSel = clampSel(GPILinkSel, GPILINK_PORTS);
    portLines("add", GPILinkSel, true);
    GPILink_CreateSourceList();
    showEntries();
    for (int c = 0; c < GPILINK_CANDIDATES; ++c) {
        snprintf(CandNo[c], sizeof CandNo[c], "%d", c + 1);
        LS_SetData(2, 0, c, CandNo[c]);
        LS_SetData(2, 1, c, sourceName(c + 1));
    }
    for (int b = 0; b < GPILINK_BUSES; ++b) {
        GPILinkAdj_BusEnbl[b] = -1;
        snprintf(BusNo[b], sizeof BusNo[b], "%d", b + 1);
        const char* name = GPILink_BusName(b + 1);
        const SwrLinkBusShown s = b < GPILINK_NAMED_BUSES ? SwrLink_BusShown(name, b < 52, BusShown[b], sizeof BusShown[b])
                                                          : SwrLinkBusShown{name, false};
        // This compares pointers: the returned name may be the buffer itself, already filled, and
        // only a name held elsewhere has to be copied in.
        if (s.name != BusShown[b]) qlx_strncpy(BusShown[b], s.name, sizeof BusShown[b]);
        LS_SetData(3, 0, b, BusNo[b]);
        LS_SetData(3, 1, b, BusShown[b]);
        LS_SetData(3, 2, b, "");
        if (s.greyed) LS_SetHStatus(3, b, LST_GREY);
        else LS_SetStatus(3, 2, b, LST_NORMAL);
    }
    // The page's row names nb_non, so the knob table is made here. It has to exist before the
    // selections and display values are put on the knobs below, and a locked page pops it again at
    // the end.
    NB_Create(nb_engsetup_switcher_link_gpilink_adjust_mp2, "");
    GPILinkAdj_LinkSel = clampSel(GPILinkAdj_LinkSel, GPILINK_ENTRIES);
    GPILinkAdj_SourceSel = clampSel(GPILinkAdj_SourceSel, GPILINK_CANDIDATES);
    GPILinkAdj_BusSel = clampSel(GPILinkAdj_BusSel, GPILINK_BUSES);
    ListKnob_ShowRows(kAdjustLinks);
    NB_SetDispVar(1, GPILinkSel + 1);
    GPILinkAdj_KnobDelay = GPILink[GPILinkSel].delay;
    NB_SetDispVar(5, GPILinkAdj_KnobDelay);
    busButtons();
    GPILinkAdj_RedrawPort = GPILinkAdj_RedrawDelay = 1;
    if (G_hidariya) {
        TDL_PutS(385, 179, G_hidariya);
        TDL_UpdateRect(385, 179, 385 + G_hidariya->w, 179 + G_hidariya->h);
    }
    if (EngSetup_Locked()) NB_PopTable();
    EngSetup_LockButtons({49, 50, 51, 52, 53, 54});
    return 0;
}

void drawLabel(int x1, int x2, const char* caption, int numberX, int value, unsigned colour)
{
    char n[16];
    snprintf(n, sizeof n, "%d", value);
    TDL_FillRect(x1, 76, x2, 97, 0x003241);
    TDL_Symbol(x1 + 5, 82, caption, 3, colour);
    TDL_Symbol(numberX, 80, n, 7, colour);
    TDL_UpdateRect(x1, 76, x2, 97);
}

// Labels are drawn only here, on a tick; other code just raises a flag, so several changes between
// two ticks cost one drawing. The delay shown is the reported one, not the knob's.
void tick()
{
    if (GPILinkAdj_RedrawPort) {
        drawLabel(100, 330, "GPI Output Port:", 220, GPILinkSel + 1, 0x00FFFF);
        GPILinkAdj_RedrawPort = 0;
    }
    if (GPILinkAdj_RedrawDelay) {
        drawLabel(420, 650, "Delay:", 480, GPILink[GPILinkSel].delay, 0xFFFFFF);
        GPILinkAdj_RedrawDelay = 0;
    }
}

// The port's entries with the change made, sorted and put in wire form.
void putEntries(int32_t e[GPILINK_ENTRIES])
{
    GPILink_Sort(e);
    char line[128];
    int n = 0;
    for (int i = 0; i < GPILINK_ENTRIES; ++i)
        n += snprintf(line + n, sizeof line - (size_t)n, "%s%d", i ? "," : "",
                      e[i] > GPILINK_VIDEO ? e[i] + GPILINK_WIRE_SHIFT : e[i]);
    Net_SendCommandFormat("put %s%d#%s", kListPath, GPILinkSel + 1, line);
}

// Fills the first empty entry; only when the port is full does it replace the entry chosen in list
// 1. With 3, 7, 0 and candidate row 4, n is 5, the copy becomes 3, 7, 5 and goes out as 3, 5, 7. A
// candidate already held sends nothing, which keeps entries unique.
void selectEntry()
{
    int32_t e[GPILINK_ENTRIES];
    memcpy(e, GPILink[GPILinkSel].source, sizeof e);
    const int32_t n = GPILinkAdj_SourceSel + 1;
    int empty = -1;
    for (int i = 0; i < GPILINK_ENTRIES; ++i) {
        if (e[i] == n) return;  // the port holds it already
        if (e[i] == 0 && empty < 0) empty = i;
    }
    e[empty >= 0 ? empty : GPILinkAdj_LinkSel] = n;
    putEntries(e);
}

// The sort in putEntries closes the gap: clearing row 1 of 3, 5, 7 sends 3, 7, 0. The chosen row
// stays where it is and then stands on the entry that moved up.
void clearEntry()
{
    int32_t e[GPILINK_ENTRIES];
    memcpy(e, GPILink[GPILinkSel].source, sizeof e);
    e[GPILinkAdj_LinkSel] = 0;
    putEntries(e);
}

// Only Bus Enable uses the button's value; the other commands are built from the selections and
// the delay knob. All Enable carries the port after its own path element instead of directly after
// the prefix.
void press(const char* path, const char* value)
{
    const int port = GPILinkSel + 1;
    if (IsLocalPath(path, ADJ "@Set")) selectEntry();
    else if (IsLocalPath(path, ADJ "@Clear")) clearEntry();
    else if (IsLocalPath(path, ADJ "@Bus Enable"))
        Net_SendCommandFormat("put %s%d#%d,%s", kBusPath, port, GPILinkAdj_BusSel + 1, value);
    else if (IsLocalPath(path, ADJ "@All Enable"))
        Net_SendCommandFormat("put %sAll Enable@%d#true", kBusPath, port);
    else if (IsLocalPath(path, ADJ "@Delay Set"))
        Net_SendCommandFormat("put %s%d#%d", kDelayPath, port, GPILinkAdj_KnobDelay);
}

// The old port's lines must be removed before GPILinkSel changes, as portLines is given the
// current selection. Entries and delay can be shown at once from GPILink, but bus states are not
// kept per port, so they go back to unreported until the new port's tallies arrive.
void changePort(int port)
{
    portLines("remove", GPILinkSel, true);
    GPILinkSel = port;
    portLines("add", GPILinkSel, true);
    showEntries();
    resetBuses();
    busButtons();
    GPILinkAdj_RedrawPort = GPILinkAdj_RedrawDelay = 1;
}

// The port and delay knobs, which no list follows.
void knob(int id, int v)
{
    // The port already chosen is ignored, so its lines are not removed and added again and the bus
    // states stay on show.
    if (id == 1 && v >= 1 && v <= GPILINK_PORTS && v - 1 != GPILinkSel) changePort(v - 1);
    else if (id == 5 && v >= 0 && v <= GPILINK_DELAY_MAX) GPILinkAdj_KnobDelay = v;
}

int adjust_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK: tick(); break;
    case MSG_TALLY: {
        if (!ax) break;
        const char* path = (const char*)ax;
        const char* value = bx ? (const char*)bx : "";
        if (strstr(path, "LOCAL")) break;
        // Only the chosen port's tallies count here.
        const int listPort = portOf(path, kListPath);
        if (listPort >= 0) {
            if (listPort == GPILinkSel && GPILink_TakeList(listPort, value)) showEntries();
        } else if (portOf(path, kDelayPath) == GPILinkSel) {
            if (takeDelay(path, value) >= 0) GPILinkAdj_RedrawDelay = 1;
        } else {
            takeBus(path, value);
        }
        break;
    }
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        if (const int link = ListKnob_TakeRow(kAdjustLinks, type, ax, bx); link == kBusLink) busButtons();
        else if (link < 0 && type == LMSG_KNOBVAR) knob((int)ax, (int)bx);
        break;
    case LMSG_BTNSEL:
        if (ax && !EngSetup_Locked()) press((const char*)ax, bx ? (const char*)bx : "");
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_link_gpilink = {gpilink_proc, gpilink_create};
ProcDef pc_engsetup_switcher_link_gpilink_adjust = {adjust_proc, adjust_create};

// The adjust page is entered below GPILINK_PAGE. Its knob slot is nb_non because adjust_create
// makes the knobs itself.
const PageRecord PageRows_SwrGpiLink[] = {
    PAGE_GROUP_ROW(GPILINK_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Link", "GPI Link"),
                   ENGSETUP_SWITCHER_SUB(SWRLINK_PAGE, 6), PAGE_LS(ls_engsetup_switcher_link_gpilink),
                   PAGE_BT(bt_engsetup_switcher_link_gpilink), PAGE_NB(nb_engsetup_switcher_link_gpilink),
                   PAGE_PC(pc_engsetup_switcher_link_gpilink)),
    PAGE_GROUP_ROW(GPILINK_ADJUST_PAGE,
                   PAGE_NAMES("Engineering Setup", "Switcher", "Link", "GPI Link", "GPI Link Adjust"),
                   ENGSETUP_SWITCHER_SUB(GPILINK_PAGE, 6), PAGE_LS(ls_engsetup_switcher_link_gpilink_adjust),
                   PAGE_BT(bt_engsetup_switcher_link_gpilink_adjust), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_link_gpilink_adjust)),
    PAGE_ROWS_END,
};
