/*
 * Shows the parallel input ports of one DCU in list 1 and the GPI inputs in list 2, and lets the
 * user clear a range of ports or bind one port to a GPI input. Touches, knobs and buttons move the
 * local selection and send "put" commands; they do not write the port table. The table changes
 * when a tally reaches DcuInConf_Take, which also updates the GPI input records and the rows on
 * screen. The create handler must blank both tables before it subscribes, so that the tallies fill
 * them again. The handlers hang on kPage, through which the shared DcuPortConf_Proc reaches them.
 */
#include "pages/dcusetup/inputconfig.h"

#include "pages/dcusetup/portconf_kit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

DcuInputPort DCUInput[2][DCUGPIIN_PORTS];
// create leaves these alone, so a page opened again comes back with the same DCU, mode, range and
// selection.
int NowDCU = 1, GPIListSt = 1, DcuFrom[2] = {0, 0}, DcuTo[2] = {0, 0}, DcuPort[2] = {0, 0}, DcuGPIIn = 0;

#define INCONF_LOCAL "LOCAL@Engineering Setup@DCU@Input Config"
// The bottom row: the first three buttons keep the ids 50 to 52 and sit in the places of 49 to 51.

KnobDef nb_engsetup_dcu_inputconfig[] = {
    NB_ROW(1, "From No", NBF_INT, 1, DCUGPIIN_PORTS, "Panel@Common@Knob0", 10),
    NB_ROW(2, "To No", NBF_INT, 1, DCUGPIIN_PORTS, "Panel@Common@Knob1", 10),
    NB_END,
};
// Knob 1 exists in both modes, but the GPI knob has id 3 instead of 2, so knobTurn cannot mistake
// it for "To No" of the range table.
KnobDef nb_engsetup_dcu_inputconfig_gpiinput[] = {
    NB_ROW(1, "Parallel\nInput", NBF_INT, 1, DCUGPIIN_PORTS, "Panel@Common@Knob0", 10),
    NB_ROW(3, "GPI Input", NBF_INT, 1, DCUGPIIN_INPUTS, "Panel@Common@Knob2", 10),
    NB_END,
};

// The paths up to the # are repeated in kMode, kNoAssign, kSet and kDcuSelect below; change both
// together.
ButtonDef bt_engsetup_dcu_inputconfig[] = {
    BT_ROW(50, "GPI Input", "@Parallel Input Assign", BTT_KNOB_TARGET, BT_GRID(49), BT_NORMAL,
           nb_engsetup_dcu_inputconfig_gpiinput, 0, INCONF_LOCAL "@Parallel Input Assign@GPI Input"),
    BT_BUTTON(51, "No Assign", "@Parallel Input Assign", BTT_EXECUTE, BT_GRID(50),
              INCONF_LOCAL "@Parallel Input Assign@No Assign#*"),
    BT_BUTTON(52, "GPI Input\nSet", nullptr, BTT_EXECUTE, BT_GRID(51), INCONF_LOCAL "@GPI Input Set#*"),
    BT_BUTTON(53, "DCU1", "DCU Select", BTT_SELECT, BT_GRID(53), INCONF_LOCAL "@DCU Select#DCU1"),
    BT_BUTTON(54, "DCU2", "DCU Select", BTT_SELECT, BT_GRID(54), INCONF_LOCAL "@DCU Select#DCU2"),
    BT_END,
};

ListDef ls_engsetup_dcu_inputconfig[] = {
    LS_ROW(1, 2, 15, 100, 76, LS_COLS("Port No", "Tally/GPI Input"), LS_COLS(70, 170), LS_COLS(999), 0, 1, 0, 76,
           420, 0),
    LS_ROW(2, 2, 15, 458, 76, LS_COLS("No", "GPI Input"), LS_COLS(50, 140), LS_COLS(999), 0, 1, 0, 76, 420, 0),
    LS_END,
};

namespace {

// Indexed by dcu(). The commands append "@" and the port number counted from 1.
const char* const kPaths[2] = {"Engineering Setup@DCU1@Input Config", "Engineering Setup@DCU2@Input Config"};
const char kMode[] = INCONF_LOCAL "@Parallel Input Assign@GPI Input";
const char kNoAssign[] = INCONF_LOCAL "@Parallel Input Assign@No Assign";
const char kSet[] = INCONF_LOCAL "@GPI Input Set";
const char kDcuSelect[] = INCONF_LOCAL "@DCU Select";
// Declared ahead because the handlers below pass kPage on, while its definition needs the
// addresses of those handlers.
extern const DcuPortConfPage kPage;

// Anything but 2 gives index 0, so the result always fits the two-element arrays.
int dcu() { return NowDCU == 2 ? 1 : 0; }
// Guards the use of an assignment as an index into GPIInput: 1 to 50 pass, while 0, 128, 129 and
// 255 do not.
bool gpiInput(long v) { return v >= 1 && v <= DCUGPIIN_INPUTS; }

// p is a 0-based row of the shown DCU. Assignment 7 shows the title of GPIInput[6], so the titles
// must be set before a bound port is drawn.
void list1Row(int p)
{
    const DcuInputPort& port = DCUInput[dcu()][p];
    LS_SetData(1, 0, p, port.port);
    const int a = port.assignment;
    if (a == DCUINCONF_NOASSIGN)
        LS_SetData(1, 1, p, "No Assign");
    else if (a == DCUINCONF_TALLY)
        LS_SetData(1, 1, p, "Tally Input");
    else if (a == DCUINCONF_TALLY_EXT)
        LS_SetData(1, 1, p, "Tally Input (Ext Box)");
    else if (gpiInput(a))
        LS_SetData(1, 1, p, GPIInput[a - 1].title);
}

void list1Fill()
{
    for (int p = 0; p < DCUGPIIN_PORTS; ++p)
        list1Row(p);
    LS_SetNData(1, DCUGPIIN_PORTS);
}

// List 2 is empty in range mode, so the early return lets DcuInConf_Take call this without looking
// at the mode. The last argument tells whether a valid port carries the input; portDcu 0 makes it
// false.
void list2Row(int g)
{
    if (GPIListSt != 0)
        return;
    const DcuGpiInRecord& r = GPIInput[g];
    DcuPortConf_GpiRow(g, r.number, r.title,
                       (r.portDcu == 1 || r.portDcu == 2) && r.portNo >= 1 && r.portNo <= DCUGPIIN_PORTS);
}

void list2Fill()
{
    if (GPIListSt != 0) {
        LS_ClearData(2);
        LS_SetNData(2, 0);
        return;
    }
    for (int g = 0; g < DCUGPIIN_INPUTS; ++g)
        list2Row(g);
    LS_SetNData(2, DCUGPIIN_INPUTS);
    LS_SetNowLine(2, DcuGPIIn);
}

// The loop only adds marks, so the old ones are removed first. It needs From not above To, which
// knobTurn and list1Touch maintain.
void showRange()
{
    DcuPortConf_Deselect(kPage);
    for (int p = DcuFrom[dcu()]; p <= DcuTo[dcu()]; ++p)
        LS_SetSelected(1, p, 1);
    LS_RedrawData(1);
}

// The knob table of the mode is created before its values are set, since the ids belong to that
// table. Knobs count from 1 and the variables from 0: DcuPort 4 shows as 5.
void refresh()
{
    char title[32];
    if (GPIListSt == 0) {
        BT_SetKnobAssign(50);
        snprintf(title, sizeof title, "DCU%d\nGPI Input", NowDCU);
        NB_Create(nb_engsetup_dcu_inputconfig_gpiinput, title);
        NB_SetVar(1, DcuPort[dcu()] + 1);
        NB_SetVar(3, DcuGPIIn + 1);
    } else {
        BT_SetKnobAssign(-1);
        snprintf(title, sizeof title, "DCU%d", NowDCU);
        NB_Create(nb_engsetup_dcu_inputconfig, title);
        NB_SetVar(1, DcuFrom[dcu()] + 1);
        NB_SetVar(2, DcuTo[dcu()] + 1);
    }
    DcuPortConf_Buttons(kPage, GPIListSt == 0, NowDCU);
}

// Leaving GPI mode shrinks the range of the shown DCU to the port last selected: with DcuPort 11
// both ends become 11, and No Assign would then clear port 12 alone. The other DCU keeps its
// range.
void modeButton()
{
    const int d = dcu();
    DcuPortConf_Deselect(kPage);
    if (GPIListSt == 0) {
        // The mode must change before list2Fill, which reads it to decide between emptying and
        // filling the list.
        GPIListSt = 1;
        DcuFrom[d] = DcuTo[d] = DcuPort[d];
        list2Fill();
        LS_SetNowLine(1, DcuPort[d]);
        showRange();
    } else {
        GPIListSt = 0;
        LS_SetNowLine(1, DcuPort[d]);
        list2Fill();
        LS_RedrawData(1);
    }
    LS_RedrawData(2);
    refresh();
}

// Sends one command per port; the rows change when the tallies come back. From 4 and To 6 address
// ports 5, 6 and 7. 0xFF is DCUINCONF_NOASSIGN.
void noAssign()
{
    if (GPIListSt != 1)
        return;
    for (int p = DcuFrom[dcu()]; p <= DcuTo[dcu()]; ++p)
        Net_SendCommandFormat("put %s@%d#0xFF", kPaths[dcu()], p + 1);
}

// With DCU1, DcuPort 4 and DcuGPIIn 11 this sends "put Engineering Setup@DCU1@Input
// Config@5#0x0C".
void gpiSet()
{
    if (GPIListSt != 0)
        return;
    Net_SendCommandFormat("put %s@%d#0x%02X", kPaths[dcu()], DcuPort[dcu()] + 1, DcuGPIIn + 1);
}

void dcuSelect(const char* b)
{
    if (strcmp(b, "DCU1") != 0 && strcmp(b, "DCU2") != 0)
        return;
    // The comparison above guarantees that b[3] is '1' or '2'. List 2 is not refilled, because the
    // GPI inputs are common to both DCUs.
    NowDCU = b[3] - '0';
    list1Fill();
    if (GPIListSt == 0) {
        LS_SetNowLine(1, DcuPort[dcu()]);
        LS_RedrawData(1);
    } else {
        LS_SetNowLine(1, DcuFrom[dcu()]);
        showRange();
    }
    refresh();
}

// In GPI mode a touch picks the port to bind and leaves the range alone. In range mode it
// collapses the range to the touched row, and both knobs follow.
void list1Touch(int r)
{
    if (r < 0 || r >= DCUGPIIN_PORTS)
        return;
    const int d = dcu();
    if (GPIListSt == 0) {
        DcuPort[d] = r;
        NB_SetVar(1, r + 1);
        return;
    }
    DcuPort[d] = DcuFrom[d] = DcuTo[d] = r;
    DcuPortConf_Deselect(kPage);
    LS_SetNowLine(1, r);
    LS_SetSelected(1, r, 1);
    LS_RedrawData(1);
    NB_SetVar(1, r + 1);
    NB_SetVar(2, r + 1);
}

// k counts from 1. The GPI knob is handled first because its limit is 50, not the 102 ports tested
// after it.
void knobTurn(int id, int k)
{
    const int d = dcu();
    if (id == 3 && GPIListSt == 0) {
        if (k >= 1 && k <= DCUGPIIN_INPUTS) {
            DcuGPIIn = k - 1;
            LS_SetNowLine(2, DcuGPIIn);
            LS_RedrawData(2);
        }
        return;
    }
    if (k < 1 || k > DCUGPIIN_PORTS)
        return;
    if (id == 1 && GPIListSt == 0) {
        DcuPort[d] = k - 1;
        LS_SetNowLine(1, k - 1);
        LS_RedrawData(1);
    } else if (id == 1) {
        DcuFrom[d] = DcuPort[d] = k - 1;
        // From pushes To along so the range cannot turn inside out: with ports 10 to 20, turning
        // From to 25 gives 25 to 25. To does the same to From below.
        if (DcuTo[d] < DcuFrom[d]) {
            DcuTo[d] = k - 1;
            NB_SetVar(2, k);
        }
        LS_SetNowLine(1, DcuFrom[d]);
        showRange();
    } else if (id == 2 && GPIListSt == 1) {
        DcuTo[d] = k - 1;
        if (DcuFrom[d] > DcuTo[d]) {
            DcuFrom[d] = k - 1;
            NB_SetVar(1, k);
        }
        LS_SetNowLine(1, DcuTo[d]);
        showRange();
    }
}

int create(int on)
{
    if (!on) {
        DcuPortConf_Subscribe(kPage, "remove");
        return 1;
    }
    for (int d = 0; d < 2; ++d)
        for (int p = 0; p < DCUGPIIN_PORTS; ++p) {
            // The mask changes nothing for ports 1 to 102; it just bounds the number printed.
            snprintf(DCUInput[d][p].port, sizeof DCUInput[d][p].port, "%d", (p + 1) & 0x7F);
            DCUInput[d][p].assignment = DCUINCONF_NOASSIGN;
        }
    for (int g = 0; g < DCUGPIIN_INPUTS; ++g) {
        DcuGpiInRecord& r = GPIInput[g];
        snprintf(r.number, sizeof r.number, "%d", (g + 1) & 0x3F);
        snprintf(r.title, sizeof r.title, "GPI Input %d", g + 1);
        r.portDcu = r.portNo = 0;
        snprintf(r.portText, sizeof r.portText, " - ");
    }
    list1Fill();
    list2Fill();
    // Subscribing follows the reset, so that values arriving from here on are not overwritten by
    // the blank tables.
    DcuPortConf_Subscribe(kPage, "add");
    LS_SetNowLine(1, GPIListSt == 0 ? DcuPort[dcu()] : DcuFrom[dcu()]);
    if (GPIListSt == 1)
        showRange();
    refresh();
    return 0;
}

void list2Touch(int g)
{
    if (GPIListSt == 0 && g >= 0 && g < DCUGPIIN_INPUTS) {
        DcuGPIIn = g;
        NB_SetVar(3, DcuGPIIn + 1);
    }
}

// Filled by position, so the order must match the members of DcuPortConfPage.
const DcuPortConfPage kPage = {
    {kPaths[0], kPaths[1]}, DCUGPIIN_PORTS, kMode, kNoAssign, kSet, kDcuSelect, DcuInConf_Take, modeButton,
    noAssign, gpiSet, dcuSelect, list1Touch, list2Touch, knobTurn,
};

int proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return DcuPortConf_Proc(kPage, type, ax, bx); }

}  // namespace

// d and p count from 1. A bad index or unreadable value is refused before anything is changed.
bool DcuInConf_Take(int d, int p, const char* value)
{
    long v = 0;
    if (d < 1 || d > 2 || p < 1 || p > DCUGPIIN_PORTS || !DcuPortConf_Value(value, &v))
        return false;
    DcuInputPort& port = DCUInput[d - 1][p - 1];
    const int old = port.assignment;
    port.assignment = (int32_t)v;
    // The table is kept for both DCUs, but list 1 shows one of them, so a tally for the other
    // draws nothing there.
    if (d - 1 == dcu()) {
        list1Row(p - 1);
        LS_RedrawData(1);
    }
    // An input is released only when no port of either DCU still holds it. Moving input 7 from
    // port 3 to port 9 may report port 9 first; its record then reads "1-9", and the later tally
    // of port 3 must not blank it. The new assignment is already stored, so this port does not
    // count as a holder.
    if (gpiInput(old) && old != v) {
        bool held = false;
        for (const auto& dcuPorts : DCUInput)
            for (const DcuInputPort& other : dcuPorts)
                held = held || other.assignment == old;
        if (!held) {
            DcuGpiInRecord& r = GPIInput[old - 1];
            r.portDcu = r.portNo = 0;
            snprintf(r.portText, sizeof r.portText, " - ");
            list2Row(old - 1);
        }
    }
    if (gpiInput(v)) {
        DcuGpiInRecord& r = GPIInput[v - 1];
        r.portDcu = d;
        r.portNo = p;
        snprintf(r.portText, sizeof r.portText, "%d-%d", d & 3, p & 0x7F);
        list2Row((int)v - 1);
    }
    if (GPIListSt == 0)
        LS_RedrawData(2);
    return true;
}

ProcDef pc_engsetup_dcu_inputconfig = {proc, create};

// The row names the range-mode knobs; refresh() installs the GPI table instead when the page opens
// in GPI mode.
const PageRecord PageRows_DcuInputConfig[] = {
    PAGE_GROUP_ROW(DCUINCONF_PAGE, PAGE_NAMES("Engineering Setup", "DCU", "Input Config"), ENGSETUP_DCU_MAIN(1),
                   PAGE_LS(ls_engsetup_dcu_inputconfig), PAGE_BT(bt_engsetup_dcu_inputconfig),
                   PAGE_NB(nb_engsetup_dcu_inputconfig), PAGE_PC(pc_engsetup_dcu_inputconfig)),
    PAGE_ROWS_END,
};
