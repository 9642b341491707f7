/*
 * Shows the parallel output ports of one DCU in list 1 and the GPI outputs in list 2, and lets the
 * user clear a range of ports or bind one port to a GPI output. The selection is kept as slot and
 * port, while the table, the list and the commands use one running row, so DcuOutConf_Row and its
 * inverse in list1Touch must agree. User actions send "put" commands without writing the port
 * table; DcuOutConf_Take stores the answer and passes the port on to the GPI output records. The
 * create handler resets ports and records before it subscribes. The shared DcuPortConf_Proc
 * reaches the handlers through kPage.
 */
#include "pages/dcusetup/outputconfig.h"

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

// The second index is the port row less 1: slot 4, port 7 is row 2 * 54 + 7 = 115, so index 114.
DcuOutputPort DCUOutput[2][DCUGPIOUT_PORTS];
// Slot 2, port 1 is row 1, the first valid port; zeros would give a row below the table. create
// does not reset these, so the selection outlives the page.
int NowDCUOut = 1, GPIOutListSt = 1, DcuOutFromSlot[2] = {2, 2}, DcuOutFromPort[2] = {1, 1}, DcuOutToSlot[2] = {2, 2},
    DcuOutToPort[2] = {1, 1}, DcuOutSlot[2] = {2, 2}, DcuOutPort[2] = {1, 1}, DcuGPIOut = 0;

#define OUTCONF_LOCAL "LOCAL@Engineering Setup@DCU@Output Config"
// The bottom row: the first three buttons keep the ids 50 to 52 and sit in the places of 49 to 51.

KnobDef nb_engsetup_dcu_outputconfig[] = {
    NB_ROW(1, "From Slot", NBF_INT, DCUOUTCONF_FIRSTSLOT, DCUOUTCONF_LASTSLOT, "Panel@Common@Knob0", 10),
    NB_ROW(2, "From Port", NBF_INT, 1, DCUGPIOUT_SLOTPORTS, "Panel@Common@Knob1", 10),
    NB_ROW(3, "To Slot", NBF_INT, DCUOUTCONF_FIRSTSLOT, DCUOUTCONF_LASTSLOT, "Panel@Common@Knob2", 10),
    NB_ROW(4, "To Port", NBF_INT, 1, DCUGPIOUT_SLOTPORTS, "Panel@Common@Knob3", 10),
    NB_END,
};
// Ids 1 and 2 mean slot and port in both tables, which lets list1Touch set them before it looks at
// the mode. The GPI knob takes id 5, clear of the range knobs 3 and 4.
KnobDef nb_engsetup_dcu_outputconfig_gpioutput[] = {
    NB_ROW(1, "Parallel\nOutput Slot", NBF_INT, DCUOUTCONF_FIRSTSLOT, DCUOUTCONF_LASTSLOT, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Parallel\nOutput Port", NBF_INT, 1, DCUGPIOUT_SLOTPORTS, "Panel@Common@Knob1", 10),
    NB_ROW(5, "GPI Output", NBF_INT, 1, DCUGPIOUT_OUTPUTS, "Panel@Common@Knob4", 10),
    NB_END,
};

// The paths up to the # are repeated in kMode, kNoAssign, kSet and kDcuSelect below; change both
// together.
ButtonDef bt_engsetup_dcu_outputconfig[] = {
    BT_ROW(50, "GPI Output", "@Parallel Output Assign", BTT_KNOB_TARGET, BT_GRID(49), BT_NORMAL,
           nb_engsetup_dcu_outputconfig_gpioutput, 0, OUTCONF_LOCAL "@Parallel Output Assign@GPI Output#*"),
    BT_BUTTON(51, "No Assign", "@Parallel Output Assign", BTT_EXECUTE, BT_GRID(50),
              OUTCONF_LOCAL "@Parallel Output Assign@No Assign#*"),
    BT_BUTTON(52, "GPI Output\nSet", nullptr, BTT_EXECUTE, BT_GRID(51), OUTCONF_LOCAL "@GPI Output Set#*"),
    BT_BUTTON(53, "DCU1", "DCU Select", BTT_SELECT, BT_GRID(53), OUTCONF_LOCAL "@DCU Select#DCU1"),
    BT_BUTTON(54, "DCU2", "DCU Select", BTT_SELECT, BT_GRID(54), OUTCONF_LOCAL "@DCU Select#DCU2"),
    BT_END,
};

ListDef ls_engsetup_dcu_outputconfig[] = {
    LS_ROW(1, 3, 15, 100, 76, LS_COLS("Slot", "Port", "Tally/GPI Output"), LS_COLS(35, 35, 170), LS_COLS(999), 0, 1,
           0, 76, 420, 0),
    LS_ROW(2, 2, 15, 458, 76, LS_COLS("No", "GPI Output"), LS_COLS(50, 140), LS_COLS(999), 0, 1, 0, 76, 420, 0),
    LS_END,
};

namespace {

// Indexed by dcu(). The commands append the running port row, 1 to 270, and not the slot and port.
const char* const kPaths[2] = {"Engineering Setup@DCU1@Output Config", "Engineering Setup@DCU2@Output Config"};
const char kMode[] = OUTCONF_LOCAL "@Parallel Output Assign@GPI Output";
const char kNoAssign[] = OUTCONF_LOCAL "@Parallel Output Assign@No Assign";
const char kSet[] = OUTCONF_LOCAL "@GPI Output Set";
const char kDcuSelect[] = OUTCONF_LOCAL "@DCU Select";
// Declared ahead, since the handlers pass kPage on and its definition in turn names the handlers.
extern const DcuPortConfPage kPage;

int dcu() { return NowDCUOut == 2 ? 1 : 0; }
// Takes the raw tally value, so a number can be tested before it serves as an index. The special
// values 128, 129 and 255 fall outside.
bool gpiOutput(long v) { return v >= 1 && v <= DCUGPIOUT_OUTPUTS; }
// 0-based list rows of the range ends and the GPI-mode port.
int fromRow() { return DcuOutConf_Row(DcuOutFromSlot[dcu()], DcuOutFromPort[dcu()]) - 1; }
int toRow() { return DcuOutConf_Row(DcuOutToSlot[dcu()], DcuOutToPort[dcu()]) - 1; }
int portRow() { return DcuOutConf_Row(DcuOutSlot[dcu()], DcuOutPort[dcu()]) - 1; }

// r is a 0-based row of the shown DCU. Assignment 9 shows the title of GPIOutput[8].
void list1Row(int r)
{
    const DcuOutputPort& port = DCUOutput[dcu()][r];
    LS_SetData(1, 0, r, port.slot);
    LS_SetData(1, 1, r, port.port);
    const int a = port.assignment;
    if (a == DCUOUTCONF_NOASSIGN)
        LS_SetData(1, 2, r, "No Assign");
    else if (a == DCUOUTCONF_TALLY)
        LS_SetData(1, 2, r, "Tally Output");
    else if (a == DCUOUTCONF_TALLY_EXT)
        LS_SetData(1, 2, r, "Tally Output (Ext Box)");
    else if (gpiOutput(a))
        LS_SetData(1, 2, r, GPIOutput[a - 1].title);
}

void list1Fill()
{
    for (int r = 0; r < DCUGPIOUT_PORTS; ++r)
        list1Row(r);
    LS_SetNData(1, DCUGPIOUT_PORTS);
}

// Does nothing in range mode, where list 2 is empty, so DcuOutConf_Take can call it in either
// mode. A record with portDcu 0 counts as carried by no port.
void list2Row(int g)
{
    if (GPIOutListSt != 0)
        return;
    const DcuGpiOutRecord& r = GPIOutput[g];
    DcuPortConf_GpiRow(g, r.number, r.title,
                       (r.portDcu == 1 || r.portDcu == 2) && r.portRow >= 1 && r.portRow <= DCUGPIOUT_PORTS);
}

void list2Fill()
{
    if (GPIOutListSt != 0) {
        LS_ClearData(2);
        LS_SetNData(2, 0);
        return;
    }
    for (int g = 0; g < DCUGPIOUT_OUTPUTS; ++g)
        list2Row(g);
    LS_SetNData(2, DCUGPIOUT_OUTPUTS);
    LS_SetNowLine(2, DcuGPIOut);
}

// Old marks go first, as the loop only adds new ones. The now line is put on the start of the
// range, whichever end was moved.
void showRange()
{
    DcuPortConf_Deselect(kPage);
    for (int r = fromRow(); r <= toRow(); ++r)
        LS_SetSelected(1, r, 1);
    LS_SetNowLine(1, fromRow());
    LS_RedrawData(1);
}

// The values are set after NB_Create because they belong to the table just created. Slots and
// ports are stored as shown; DcuGPIOut is 0-based and needs the + 1.
void refresh()
{
    const int d = dcu();
    char title[32];
    if (GPIOutListSt == 0) {
        BT_SetKnobAssign(50);
        snprintf(title, sizeof title, "DCU%d\nGPI Output", NowDCUOut);
        NB_Create(nb_engsetup_dcu_outputconfig_gpioutput, title);
        NB_SetVar(1, DcuOutSlot[d]);
        NB_SetVar(2, DcuOutPort[d]);
        NB_SetVar(5, DcuGPIOut + 1);
    } else {
        BT_SetKnobAssign(-1);
        snprintf(title, sizeof title, "DCU%d", NowDCUOut);
        NB_Create(nb_engsetup_dcu_outputconfig, title);
        NB_SetVar(1, DcuOutFromSlot[d]);
        NB_SetVar(2, DcuOutFromPort[d]);
        NB_SetVar(3, DcuOutToSlot[d]);
        NB_SetVar(4, DcuOutToPort[d]);
    }
    DcuPortConf_Buttons(kPage, GPIOutListSt == 0, NowDCUOut);
}

// Back in range mode, the range of the shown DCU becomes the single port that GPI mode had
// selected, so No Assign cannot hit an older, wider range by surprise.
void modeButton()
{
    const int d = dcu();
    DcuPortConf_Deselect(kPage);
    if (GPIOutListSt == 0) {
        GPIOutListSt = 1;
        DcuOutFromSlot[d] = DcuOutToSlot[d] = DcuOutSlot[d];
        DcuOutFromPort[d] = DcuOutToPort[d] = DcuOutPort[d];
        list2Fill();
        showRange();
    } else {
        // Set before list2Fill, which fills the list in this mode and empties it in the other.
        GPIOutListSt = 0;
        LS_SetNowLine(1, portRow());
        list2Fill();
        LS_RedrawData(1);
    }
    LS_RedrawData(2);
    refresh();
}

// The range runs across slot borders: slot 2, port 53 to slot 3, port 2 sends rows 53, 54, 55 and
// 56. The list changes when the tallies return.
void noAssign()
{
    if (GPIOutListSt != 1)
        return;
    for (int r = fromRow(); r <= toRow(); ++r)
        Net_SendCommandFormat("put %s@%d#0xFF", kPaths[dcu()], r + 1);
}

// Slot 3, port 1 with DcuGPIOut 9 sends row 55 and value 0x0A.
void gpiSet()
{
    if (GPIOutListSt != 0)
        return;
    Net_SendCommandFormat("put %s@%d#0x%02X", kPaths[dcu()], portRow() + 1, DcuGPIOut + 1);
}

void dcuSelect(const char* b)
{
    if (strcmp(b, "DCU1") != 0 && strcmp(b, "DCU2") != 0)
        return;
    // NowDCUOut must change before the lists are drawn, since dcu() and the row helpers read it.
    // The strings tested above leave '1' or '2' in b[3].
    NowDCUOut = b[3] - '0';
    list1Fill();
    if (GPIOutListSt == 0) {
        LS_SetNowLine(1, portRow());
        LS_RedrawData(1);
    } else {
        showRange();
    }
    refresh();
}

void list1Touch(int r)
{
    if (r < 0 || r >= DCUGPIOUT_PORTS)
        return;
    const int d = dcu();
    // The inverse of DcuOutConf_Row: row 60 gives slot 60 / 54 + 2 = 3 and port 60 % 54 + 1 = 7.
    const int slot = r / DCUGPIOUT_SLOTPORTS + DCUOUTCONF_FIRSTSLOT, port = r % DCUGPIOUT_SLOTPORTS + 1;
    DcuOutSlot[d] = slot;
    DcuOutPort[d] = port;
    NB_SetVar(1, slot);
    NB_SetVar(2, port);
    if (GPIOutListSt == 0)
        return;
    // In range mode a touch makes the port both ends of the range.
    DcuOutFromSlot[d] = DcuOutToSlot[d] = slot;
    DcuOutFromPort[d] = DcuOutToPort[d] = port;
    NB_SetVar(3, slot);
    NB_SetVar(4, port);
    showRange();
}

// A range knob moved: an end before the start follows whichever end the knob did not move.
void rangeKnob(int id, int k)
{
    const int d = dcu();
    // In the order of knob ids 1 to 4; knobTurn has already refused other ids.
    int* const fields[] = {DcuOutFromSlot, DcuOutFromPort, DcuOutToSlot, DcuOutToPort};
    fields[id - 1][d] = k;
    // Compared as rows, because slot and port alone do not tell the order. With slot 2, port 50 to
    // slot 3, port 10, turning From Slot to 4 gives row 158 against 64, so To becomes slot 4, port
    // 50.
    if (toRow() < fromRow()) {
        if (id <= 2) {
            DcuOutToSlot[d] = DcuOutFromSlot[d];
            DcuOutToPort[d] = DcuOutFromPort[d];
            NB_SetVar(3, DcuOutToSlot[d]);
            NB_SetVar(4, DcuOutToPort[d]);
        } else {
            DcuOutFromSlot[d] = DcuOutToSlot[d];
            DcuOutFromPort[d] = DcuOutToPort[d];
            NB_SetVar(1, DcuOutFromSlot[d]);
            NB_SetVar(2, DcuOutFromPort[d]);
        }
    }
    // The GPI-mode port follows the start of the range, so switching modes opens on it.
    DcuOutSlot[d] = DcuOutFromSlot[d];
    DcuOutPort[d] = DcuOutFromPort[d];
    showRange();
}

// k is the value shown on the knob. Slot knobs accept 2 to 6 and port knobs 1 to 54; anything else
// is dropped before it can produce a row outside the table.
void knobTurn(int id, int k)
{
    const int d = dcu();
    const bool slotKnob = id == 1 || id == 3;
    if (id == 5) {
        if (GPIOutListSt == 0 && gpiOutput(k)) {
            DcuGPIOut = k - 1;
            LS_SetNowLine(2, DcuGPIOut);
            LS_RedrawData(2);
        }
        return;
    }
    if (id < 1 || id > 4 || (slotKnob && (k < DCUOUTCONF_FIRSTSLOT || k > DCUOUTCONF_LASTSLOT)) ||
        (!slotKnob && (k < 1 || k > DCUGPIOUT_SLOTPORTS)))
        return;
    if (GPIOutListSt == 1) {
        rangeKnob(id, k);
        return;
    }
    // GPI mode has no range knobs, so ids 3 and 4 change nothing here.
    if (id == 1)
        DcuOutSlot[d] = k;
    else if (id == 2)
        DcuOutPort[d] = k;
    else
        return;
    LS_SetNowLine(1, portRow());
    LS_RedrawData(1);
}

int create(int on)
{
    if (!on) {
        DcuPortConf_Subscribe(kPage, "remove");
        return 1;
    }
    for (int d = 0; d < 2; ++d)
        for (int r = 0; r < DCUGPIOUT_PORTS; ++r) {
            DcuOutputPort& p = DCUOutput[d][r];
            // The remainders leave 2 to 6 and 1 to 54 as they are; they limit the text to one and
            // two digits, which is what slot[2] and port[3] can hold with the terminator.
            snprintf(p.slot, sizeof p.slot, "%d", (r / DCUGPIOUT_SLOTPORTS + DCUOUTCONF_FIRSTSLOT) % 10);
            snprintf(p.port, sizeof p.port, "%d", (r % DCUGPIOUT_SLOTPORTS + 1) % 100);
            p.assignment = DCUOUTCONF_NOASSIGN;
        }
    // Must precede list2Fill, which shows the number and title that the reset writes.
    for (int g = 0; g < DCUGPIOUT_OUTPUTS; ++g)
        DcuGpiOut_Reset(g);
    list1Fill();
    list2Fill();
    // Subscribing comes after the reset, so incoming tallies land on blank tables and are not
    // wiped.
    DcuPortConf_Subscribe(kPage, "add");
    if (GPIOutListSt == 1) {
        showRange();
    } else {
        LS_SetNowLine(1, portRow());
    }
    refresh();
    return 0;
}

void list2Touch(int g)
{
    // g is 0-based, hence g + 1 for the range test.
    if (GPIOutListSt == 0 && gpiOutput(g + 1)) {
        DcuGPIOut = g;
        NB_SetVar(5, DcuGPIOut + 1);
    }
}

// Filled by position, so the order must match the members of DcuPortConfPage.
const DcuPortConfPage kPage = {
    {kPaths[0], kPaths[1]}, DCUGPIOUT_PORTS, kMode, kNoAssign, kSet, kDcuSelect, DcuOutConf_Take, modeButton,
    noAssign, gpiSet, dcuSelect, list1Touch, list2Touch, knobTurn,
};

int proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return DcuPortConf_Proc(kPage, type, ax, bx); }

}  // namespace

// d and r count from 1; a refused tally leaves the tables and lists untouched.
bool DcuOutConf_Take(int d, int r, const char* value)
{
    long v = 0;
    if (d < 1 || d > 2 || r < 1 || r > DCUGPIOUT_PORTS || !DcuPortConf_Value(value, &v))
        return false;
    DcuOutputPort& port = DCUOutput[d - 1][r - 1];
    const int old = port.assignment;
    port.assignment = (int32_t)v;
    if (d - 1 == dcu()) {
        list1Row(r - 1);
        LS_RedrawData(1);
    }
    if (gpiOutput(old) && old != v) {
        DcuGpiOut_SetPort(old - 1, 0, 0);
        list2Row(old - 1);
    }
    // Value 0x09 for row 61 of DCU 2 makes record 8, "GPI Output 9", carried by slot 3, port 7 of
    // that DCU.
    if (gpiOutput(v)) {
        DcuGpiOut_SetPort((int)v - 1, d, r);
        list2Row((int)v - 1);
    }
    // List 2 has rows in GPI mode only, so range mode needs no redraw of it.
    if (GPIOutListSt == 0)
        LS_RedrawData(2);
    return true;
}

ProcDef pc_engsetup_dcu_outputconfig = {proc, create};

// Names the range-mode knobs; refresh() replaces them when the page opens in GPI mode.
const PageRecord PageRows_DcuOutputConfig[] = {
    PAGE_GROUP_ROW(DCUOUTCONF_PAGE, PAGE_NAMES("Engineering Setup", "DCU", "Output Config"), ENGSETUP_DCU_MAIN(3),
                   PAGE_LS(ls_engsetup_dcu_outputconfig), PAGE_BT(bt_engsetup_dcu_outputconfig),
                   PAGE_NB(nb_engsetup_dcu_outputconfig), PAGE_PC(pc_engsetup_dcu_outputconfig)),
    PAGE_ROWS_END,
};
